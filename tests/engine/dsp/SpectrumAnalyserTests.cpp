/*
 * Pushes tones, noise and silence into an analyser and reads back one level per band. Levels
 * change only when a frame of 2048 samples is full, so the tests count samples exactly, and
 * successive pushes to one analyser continue the same frame.
 */
#include "engine/dsp/SpectrumAnalyser.h"

#include "support/Signals.h"

#include <gtest/gtest.h>

namespace Orvane::Testing
{
namespace
{

auto levelsAfter (SpectrumAnalyser& analyser, const Audio& audio)
{
    // Blocks of 1000 do not divide a frame, so a frame is put together from parts of several
    // blocks.
    processInBlocks (audio, 1000, [&] (Audio& block) { analyser.pushBlock (block, block.getNumSamples()); });
    std::array<float, SpectrumAnalyser::numBands> levels {};
    analyser.copyLevels (levels.data());
    return levels;
}

} // namespace

TEST (SpectrumAnalyser, ShowsAToneInItsBandAfterAFullFrameAndThenFalls)
{
    for (const auto bin : { 10, 43, 512, 701 })
    {
        const auto hertz = bin * 48000.0 / 2048.0;
        // The 128 bands are evenly spaced in pitch from 30 Hz to 600 times that, 18 kHz. Bin 43 is
        // 1008 Hz and falls in band 70.
        const auto band = static_cast<size_t> (128.0 * std::log (hertz / 30.0) / std::log (600.0));

        // On one channel of two, the tone has a magnitude of 512 times its amplitude: -36 dB, or half the range.
        auto tone = sine (hertz, 48000.0, 2048, std::pow (10.0, -36.0 / 20.0) / 512.0);
        tone.clear (0, 0, 2048);

        SpectrumAnalyser analyser;
        analyser.prepare (48000.0);
        EXPECT_EQ (levelsAfter (analyser, slice (tone, 0, 2047))[band], 0.0f);

        const auto levels = levelsAfter (analyser, slice (tone, 2047, 1));
        EXPECT_NEAR (levels[band], 0.5, 0.001) << bin;
        EXPECT_EQ (std::accumulate (levels.begin(), levels.begin() + 20, levels.back()), 0.0f) << bin;
        // Two silent frames each keep 0.82 of the level: 0.5 becomes 0.336.
        EXPECT_NEAR (levelsAfter (analyser, constant (0.0, 4096))[band], 0.5 * 0.82 * 0.82, 0.001);

        analyser.reset();
        EXPECT_EQ (levelsAfter (analyser, constant (0.0, 2048))[band], 0.0f);
    }
}

TEST (SpectrumAnalyser, ShowsNothingBeforeItIsPreparedOrAboveHalfTheRate)
{
    SpectrumAnalyser analyser;
    EXPECT_EQ (levelsAfter (analyser, noise (2048))[64], 0.0f);

    analyser.prepare (8000.0);
    const auto levels = levelsAfter (analyser, noise (2048));
    // Band 97 starts at 3823 Hz, just under half the rate.
    EXPECT_EQ (levels[97], 1.0f);
    EXPECT_EQ (levels[98], 0.0f); // starts at 4019 Hz
}

} // namespace Orvane::Testing
