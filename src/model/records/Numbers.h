#pragma once

#include <concepts>

namespace Orvane
{

/** Clamps a number that came from a file or a host: unlike with juce::jlimit, a NaN gives the fallback. */
template <std::floating_point Number>
constexpr Number limitOr (Number lowest, Number highest, Number value, Number fallback) noexcept
{
    if (value >= lowest)
        return value <= highest ? value : highest;

    return value < lowest ? lowest : fallback;
}

/** As limitOr, with a NaN giving the lowest value. */
template <std::floating_point Number>
constexpr Number limit (Number lowest, Number highest, Number value) noexcept
{
    return limitOr (lowest, highest, value, lowest);
}

/** Truncates towards zero within the given bounds; defined for every value, which a plain cast is not. */
constexpr int limitToInt (int lowest, int highest, double value) noexcept
{
    return static_cast<int> (limit<double> (lowest, highest, value));
}

} // namespace Orvane
