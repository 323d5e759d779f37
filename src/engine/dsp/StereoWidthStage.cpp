/*
 * Turns a percentage into a gain for the side signal, so 75 gives 1.5, and skips the work within
 * about one percent of neutral.
 */
#include "engine/dsp/StereoWidthStage.h"

#include "engine/dsp/Buffers.h"
#include "model/records/Numbers.h"

namespace Orvane
{

void StereoWidthStage::setWidth (float percent) noexcept
{
    constexpr auto neutralPercent = 50.0f;
    width = limitOr (0.0f, 100.0f, percent, neutralPercent) / neutralPercent;
}

void StereoWidthStage::process (juce::AudioBuffer<float>& buffer) const noexcept
{
    if (std::abs (width - 1.0f) >= 0.02f)
        scaleSideSignal (buffer, width);
}

} // namespace Orvane
