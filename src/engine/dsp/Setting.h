#pragma once

#include "model/records/Numbers.h"

#include <juce_core/juce_core.h>

namespace Orvane
{

/** A section's value that keeps to its range. A NaN gives the initial value. */
class Setting
{
public:
    constexpr Setting (float lowestValue, float highestValue, float initialValue) noexcept
        : lowest (lowestValue),
          highest (highestValue),
          initial (initialValue),
          value (initialValue)
    {
    }

    /** True when this changed the value. Every value is set before every block, and nearly always to what it was. */
    bool set (float newValue) noexcept
    {
        const auto limited = limitOr (lowest, highest, newValue, initial);

        if (juce::approximatelyEqual (limited, value))
            return false;

        value = limited;
        return true;
    }

    constexpr operator float() const noexcept { return value; }

private:
    float lowest, highest, initial, value;
};

} // namespace Orvane
