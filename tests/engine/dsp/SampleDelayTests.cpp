/*
 * Sends noise and then silence through a delay line, and checks each sample as well as the line's
 * own account of whether it still holds sound.
 */
#include "engine/dsp/SampleDelay.h"

#include "engine/dsp/Sections.h"

namespace Orvane::Testing
{

TEST (SampleDelay, DelaysByWholeSamplesAndSleepsOnceItHasPlayedOut)
{
    // The delays are longer than a block, shorter than one, a single sample and none. With none,
    // the slices of held sound are empty and the line never holds any.
    for (const auto& [delay, blockSize] : { std::pair { 576, 256 }, { 576, 1024 }, { 1, 32 }, { 0, 64 } })
    {
        SampleDelay line;
        line.prepare (576);
        line.setDelay (delay);

        const auto input = noise (2000);
        const auto output = runThrough (line, input, blockSize);
        const auto where = juce::String (delay) + " in blocks of " + juce::String (blockSize);
        EXPECT_EQ (peak (slice (output, 0, delay)), 0.0) << where;
        EXPECT_EQ (maxDifference (slice (output, delay, 2000 - delay), slice (input, 0, 2000 - delay)), 0.0) << where;
        EXPECT_EQ (line.holdsSound(), delay > 0) << where;

        // Then silence, marked as such: first what the line still held comes out.
        Audio silence (2, delay + 1);
        silence.clear();
        line.process (silence);
        EXPECT_EQ (maxDifference (slice (silence, 0, delay), slice (input, 2000 - delay, delay)), 0.0) << where;
        EXPECT_FALSE (line.holdsSound()) << where;

        // Marked silent again, because the previous call wrote the held samples into it. This time
        // the mark must survive, so the empty line leaves the buffer alone.
        silence.clear();
        line.process (silence);
        EXPECT_TRUE (silence.hasBeenCleared()) << where;
        EXPECT_EQ (peak (silence), 0.0) << where;
    }
}

} // namespace Orvane::Testing
