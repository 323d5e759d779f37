#pragma once

#include "model/records/Numbers.h"

namespace Orvane
{

/** Makes a line width from a layout safe to stroke with. 0 stands for no line. */
constexpr float limitLineWidth (float width) noexcept
{
    constexpr float widest = 100.0f;
    return limit (0.0f, widest, width);
}

} // namespace Orvane
