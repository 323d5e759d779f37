/*
 * Sends a signal on the left channel alone through the width stage and reads both channels, then
 * checks that mono passes unchanged.
 */
#include "engine/dsp/StereoWidthStage.h"

#include "support/Signals.h"

#include <gtest/gtest.h>

namespace Orvane::Testing
{

TEST (StereoWidthStage, ScalesTheSideSignal)
{
    // Middle and side are both 0.5 here, and the side is scaled by percent / 50: 25 gives 0.5 ±
    // 0.25. A width of 49.5 already counts as neutral, as does NaN.
    const std::tuple<float, float, float> cases[] {
        { 0.0f, 0.5f, 0.5f },    { 25.0f, 0.75f, 0.25f },  { 49.5f, 1.0f, 0.0f },
        { 100.0f, 1.5f, -0.5f }, { 1.0e30f, 1.5f, -0.5f }, { std::nanf (""), 1.0f, 0.0f },
    };

    for (const auto& [percent, left, right] : cases)
    {
        StereoWidthStage width;
        width.setWidth (percent);
        auto hardLeft = constant (1.0, 4);
        hardLeft.clear (1, 0, 4);
        width.process (hardLeft);

        EXPECT_EQ (hardLeft.getSample (0, 3), left) << percent;
        EXPECT_EQ (hardLeft.getSample (1, 3), right) << percent;
        EXPECT_EQ (rms (runThrough (width, constant (1.0, 4, 1))), 1.0);
    }
}

} // namespace Orvane::Testing
