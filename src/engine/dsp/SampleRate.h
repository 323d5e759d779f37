#pragma once

#include <algorithm>
#include <limits>

/** The rule for the sample rate that a host prepares with. Every part that takes a rate goes through it. */
namespace Orvane::SampleRate
{

/** Hz. Every part runs at any rate in between, and a rate outside is held to them. */
constexpr double lowest = 8000.0, highest = 768000.0;

/** Hz: the rate a part runs at until it is first prepared. */
constexpr double standard = 44100.0;

/** True for a finite rate above 0. */
constexpr bool isUsable (double hertz) noexcept
{
    return hertz > 0.0 && hertz <= std::numeric_limits<double>::max();
}

/** The rate in Hz to run at when a host offers this one. A rate that is not finite or not positive (some hosts
    prepare with 0 before they know their device) leaves the last good one in force; any other is held to the range.
*/
constexpr double accept (double offered, double lastGood) noexcept
{
    if (isUsable (offered))
        return std::clamp (offered, lowest, highest);

    return isUsable (lastGood) ? std::clamp (lastGood, lowest, highest) : standard;
}

} // namespace Orvane::SampleRate
