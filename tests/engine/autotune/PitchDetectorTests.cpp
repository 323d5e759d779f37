/*
 * Plays sines, silence and noise to a detector block by block and reads its frequency, note and
 * confidence afterwards. The state builds up over successive blocks, so each scenario prepares its
 * own detector, and the order in which it hears things matters.
 */
#include "engine/autotune/PitchDetector.h"

#include "support/Signals.h"

#include <gtest/gtest.h>

namespace Orvane::Testing
{
namespace
{

// Only the first channel is heard. The block size matters to the results, since confidence falls
// once per block without a pitch.
void listen (PitchDetector& detector, const Audio& audio, int blockSize = 256)
{
    processInBlocks (audio, blockSize,
                     [&] (Audio& block) { detector.detect (block.getReadPointer (0), block.getNumSamples()); });
}

} // namespace

TEST (PitchDetector, FindsTheFrequencyAndFoldsTheNoteTowardsTheLastOne)
{
    const std::tuple<double, int, double, double> cases[] {
        { 44100.0, 256, 57.0, 69.0 },
        { 48000.0, 64, 66.3, 66.3 },
        { 48000.0, 4096, 48.0, 72.0 },
        { 192000.0, 512, 76.5, 64.5 },
        { 22050.0, 256, 42.0, 66.0 },
        // Above 96 kHz, down to the lowest pitch that it follows at 96 kHz.
        { 96000.0, 256, 45.5, 69.5 },
        { 192000.0, 256, 45.5, 69.5 },
        { 384000.0, 1024, 45.5, 69.5 },
        { 768000.0, 4096, 47.0, 71.0 },
        { 176400.0, 512, 46.0, 70.0 },
    };

    for (const auto& [rate, blockSize, sung, folded] : cases)
    {
        PitchDetector detector;
        detector.prepare (rate);
        listen (detector, sine (noteToHertz (sung), rate, 100 * blockSize), blockSize);

        EXPECT_NEAR (centsBetween (detector.getFrequency(), noteToHertz (sung)), 0.0, 2.0) << sung;
        // The remainder ignores whole octaves: 57 and 69 both pass for a sung 57. The next check
        // then limits the octave to within twelve semitones of 69.
        EXPECT_NEAR (std::remainder (detector.getNote() - folded, 12.0), 0.0, 0.02) << sung;
        EXPECT_NEAR (detector.getNote(), 69.0, 12.0) << sung;
        EXPECT_GT (detector.getConfidence(), 0.99f) << sung;
    }
}

TEST (PitchDetector, HoldsItsNoteAndLosesConfidenceWithoutAPitch)
{
    PitchDetector detector;
    detector.prepare (48000.0);
    // One sample short of a block of 256, so there is no estimate yet.
    listen (detector, sine (noteToHertz (67.0), 48000.0, 255));
    EXPECT_EQ (detector.getConfidence(), 0.0f) << "too little to go by";

    listen (detector, sine (noteToHertz (67.0), 48000.0, 12800));
    // Two silent blocks of 256 each keep 0.9 of the confidence, which leaves 0.81.
    listen (detector, constant (0.0, 512));
    EXPECT_NEAR (detector.getConfidence(), 0.9 * 0.9, 0.005);

    // Passed as a single block, so that the factor for unpitched sound, 0.88, applies once: 0.81
    // becomes 0.713. The note stays at the last one sung.
    listen (detector, noise (1024), 1024);
    EXPECT_NEAR (detector.getConfidence(), 0.9 * 0.9 * 0.88, 0.005);
    EXPECT_NEAR (detector.getNote(), 67.0, 0.02);

    detector.reset();
    EXPECT_EQ (detector.getConfidence(), 0.0f);
}

} // namespace Orvane::Testing
