#pragma once

#include <juce_dsp/juce_dsp.h>

namespace Orvane
{

/** The squared magnitudes of a real signal's Fourier transform, at less than half the cost of JUCE's own way. */
class PowerSpectrum
{
public:
    /** For frames of 2 ^ order samples. */
    explicit PowerSpectrum (int order);

    /** Returns the bins from 0 Hz up to and including half the sample rate, valid until the next call. Audio thread. */
    const float* measure (const float* frame) noexcept;

private:
    juce::dsp::FFT fft;
    std::vector<std::complex<float>> pairs, transform, twiddles;
    std::vector<float> powers;
};

} // namespace Orvane
