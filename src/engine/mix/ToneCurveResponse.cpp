/*
 * Computes the curve that a graph shows by simple formulas instead of from filter coefficients.
 * The total is the sum of the bands' decibels, and each band is sent to the formula for its type,
 * with off and unknown types adding nothing.
 */
#include "engine/mix/ToneCurve.h"

#include "model/records/Numbers.h"

namespace Orvane::VocalTemplateEngine
{
namespace
{

constexpr auto leastGainDb = 0.01f;
constexpr auto cutDepthDb = -24.0f;

float ratioToBand (const ToneBand& band, float freq) noexcept
{
    // The lower limit of 1 Hz keeps a band at 0 Hz from dividing by zero.
    return freq / std::max (band.freq, 1.0f);
}

/** A straight line, from 0 at half the band's frequency to 1 at two and a half times it. */
float wayAcrossSlope (const ToneBand& band, float freq) noexcept
{
    return limit (0.0f, 1.0f, (ratioToBand (band, freq) - 0.5f) / 2.0f);
}

} // namespace

float curveResponseDb (const ToneCurve& bands, float freq) noexcept
{
    auto sum = 0.0f;

    for (const auto& band : bands)
        sum += bandResponseDb (band, freq);

    return sum;
}

float bandResponseDb (const ToneBand& band, float freq) noexcept
{
    switch (band.type)
    {
        case ToneBand::bell: return bellResponseDb (band, freq);
        case ToneBand::lowShelf:
        case ToneBand::highShelf: return shelfResponseDb (band, freq);
        case ToneBand::highPass: return highPassResponseDb (band, freq);
        case ToneBand::lowPass: return lowPassResponseDb (band, freq);
        default: return 0.0f;
    }
}

float bellResponseDb (const ToneBand& band, float freq) noexcept
{
    if (std::abs (band.gainDb) < leastGainDb)
        return 0.0f;

    const auto octaves = std::log2 (ratioToBand (band, freq));
    const auto width = 1.0f / std::max (band.q, 0.2f);
    // A Gaussian over octaves. With a q of 1, half an octave from the centre leaves exp (-1), or
    // about 37% of the gain.
    return band.gainDb * std::exp (-octaves * octaves / (0.25f * width * width + 1.0e-6f));
}

float shelfResponseDb (const ToneBand& band, float freq) noexcept
{
    if (std::abs (band.gainDb) < leastGainDb)
        return 0.0f;

    // The ratio is turned over for a low shelf, so that it grows towards the side that the shelf
    // lifts.
    const auto ratio = band.type == ToneBand::lowShelf ? band.freq / freq : ratioToBand (band, freq);
    // Half the gain at the band's frequency, all of it from a ratio of about 1.77 and none below
    // about 0.23.
    return band.gainDb * limit (0.0f, 1.0f, (ratio - 1.0f) * 0.65f + 0.5f);
}

float highPassResponseDb (const ToneBand& band, float freq) noexcept
{
    // The full -24 dB up to half the band's frequency, -18 dB at that frequency, and 0 dB from two
    // and a half times it.
    return cutDepthDb * (1.0f - wayAcrossSlope (band, freq));
}

float lowPassResponseDb (const ToneBand& band, float freq) noexcept
{
    return cutDepthDb * wayAcrossSlope (band, freq);
}

} // namespace Orvane::VocalTemplateEngine
