#include "engine/dsp/PowerSpectrum.h"

namespace Orvane
{

PowerSpectrum::PowerSpectrum (int order)
    : fft (order - 1),
      pairs (static_cast<size_t> (fft.getSize())),
      transform (pairs.size()),
      powers (pairs.size() + 1)
{
    // Each also holds the division by i that frees the odd samples from the imaginary part.
    for (int bin = 0; bin <= fft.getSize(); ++bin)
        twiddles.emplace_back (
            std::polar (1.0, -juce::MathConstants<double>::pi * (0.5 + bin / double (fft.getSize()))));
}

// The even samples ride in the real part of a transform of half the size and the odd ones in the imaginary part.
// The transforms of real signals are symmetrical, which tells the two apart again.
const float* PowerSpectrum::measure (const float* frame) noexcept
{
    for (size_t i = 0; i < pairs.size(); ++i)
        pairs[i] = { frame[2 * i], frame[2 * i + 1] };

    fft.perform (pairs.data(), transform.data(), false);
    const auto wrap = transform.size() - 1;

    for (size_t bin = 0; bin < powers.size(); ++bin)
    {
        const auto value = transform[bin & wrap];
        const auto mirrored = std::conj (transform[(transform.size() - bin) & wrap]);
        const auto twice = (value + mirrored) + (value - mirrored) * twiddles[bin];
        powers[bin] = 0.25f * (twice.real() * twice.real() + twice.imag() * twice.imag());
    }

    return powers.data();
}

} // namespace Orvane
