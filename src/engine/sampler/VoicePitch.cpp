/*
 * Eases a playback ratio to its target by shrinking the logarithm of their quotient to zero.
 * glide() sets the starting offset and the length, and the reading methods work from samplesLeft,
 * which advance() counts down.
 */
#include "engine/sampler/VoicePitch.h"

#include "model/records/Numbers.h"

#include <cmath>

namespace Orvane
{
namespace
{

constexpr double highestRatio = 1 << 20, lowestRatio = 1.0 / highestRatio;
constexpr double smallestGlide = 1.0e-6;

double limitRatio (double ratio) noexcept
{
    return limitOr (lowestRatio, highestRatio, ratio, 1.0);
}

} // namespace

void VoicePitch::jumpTo (double newRatio) noexcept
{
    targetRatio = limitRatio (newRatio);
    samplesLeft = 0;
}

void VoicePitch::glide (double from, double to, int numSamples) noexcept
{
    jumpTo (to);
    from = limitRatio (from);

    if (std::abs (targetRatio - from) < smallestGlide)
        return;

    startLogOffset = std::log (from / targetRatio);
    samplesLeft = totalSamples = numSamples;
}

double VoicePitch::getRatio() const noexcept
{
    return isGliding() ? targetRatio * std::exp (getLogOffset (0)) : targetRatio;
}

GlideCurve VoicePitch::getCurve() const noexcept
{
    const auto a = getLogOffset (0), b = getLogOffset (1), c = getLogOffset (2), d = getLogOffset (3);
    // These are the first, second and third differences of the logarithm, turned into factors. The
    // first next() thus gives the ratio one sample ahead.
    return { getRatio(), std::exp (b - a), std::exp (c - 2.0 * b + a), std::exp (d - 3.0 * (c - b) - a) };
}

double VoicePitch::getLogOffset (int samplesAhead) const noexcept
{
    const auto shareLeft = static_cast<double> (samplesLeft - samplesAhead) / totalSamples;
    // With a quarter of the time left, 2.5 * 0.0625 = 0.156 of the offset remains.
    return startLogOffset * (3.0 - 2.0 * shareLeft) * shareLeft * shareLeft;
}

} // namespace Orvane
