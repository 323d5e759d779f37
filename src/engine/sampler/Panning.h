#pragma once

#include <algorithm>
#include <array>

namespace Orvane
{

/** The left and the right gain for a pan of -1 to 1: the far side is turned down, the near side stays at 1. */
constexpr std::array<float, 2> getPanGains (float pan) noexcept
{
    return { std::min (1.0f, 1.0f - pan), std::min (1.0f, 1.0f + pan) };
}

} // namespace Orvane
