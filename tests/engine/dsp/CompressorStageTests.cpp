/*
 * Feeds levels, bursts and silence to a compressor and checks its static curve, its recovery and
 * its bounds. Every case starts from a newly prepared stage, because the gain reduction carries
 * over from block to block.
 */
#include "engine/dsp/CompressorStage.h"

#include "engine/dsp/Sections.h"

namespace Orvane::Testing
{

TEST (CompressorStage, FollowsItsCurveAndMixesInTheDrySignal)
{
    struct Case
    {
        float threshold, ratio, makeup, mix;
        double expectedDb;
    };

    // The input stands at -20 dB.
    const Case cases[] {
        { -10, 4, 0, 1, -20 },  { -40, 4, 0, 1, -35 }, { -80, 2, 0, 1, -40 },
        { -40, 4, 30, 1, -11 }, { -40, 4, 6, 0, -20 }, { -60, 2, 0, 0.5f, decibels (0.055) },
    };

    // At threshold -40 and ratio 4, the input is 20 dB over and comes out 5 dB over, at -35. A
    // threshold of -80 acts like -60: 40 dB over become 20, at -40. Makeup stops at 24 dB, hence
    // -11. Half a mix averages 0.1 and 0.01 to 0.055.
    for (const auto& c : cases)
    {
        auto compressor = prepared<CompressorStage>();
        compressor->setThreshold (c.threshold);
        compressor->setRatio (c.ratio);
        compressor->setMakeup (c.makeup);
        compressor->setMix (c.mix);
        EXPECT_NEAR (decibels (rms (secondHalf (runThrough (*compressor, constant (0.1, 9600))))), c.expectedDb, 0.01);
    }
}

TEST (CompressorStage, RecoversDuringSilence)
{
    auto compressor = prepared<CompressorStage>();
    EXPECT_TRUE (compressor->isIdle());
    compressor->setMix (1.0f);
    compressor->setRelease (2000.0f);

    const auto first = runThrough (*compressor, noise (4800));
    // Ten seconds are five times the release. The gain has to recover while nothing sounds, or the
    // repeated burst would start quieter than the first.
    runThrough (*compressor, constant (0.0, 10 * 48000));
    EXPECT_LT (maxDifference (runThrough (*compressor, noise (4800)), first), 1.0e-6);
}

TEST (CompressorStage, StaysFiniteWithAnyValue)
{
    for (const auto value : absurdValues)
    {
        auto compressor = prepared<CompressorStage>();
        compressor->setMix (1.0f);

        for (const auto set : { &CompressorStage::setThreshold, &CompressorStage::setRatio, &CompressorStage::setAttack,
                                &CompressorStage::setRelease, &CompressorStage::setMakeup })
            (*compressor.*set) (value);

        // The largest makeup, 24 dB, is a factor of 15.8, which takes a peak of 0.5 to 7.9.
        EXPECT_LT (peak (runThrough (*compressor, noise (2000))), 8.0) << value;
    }
}

} // namespace Orvane::Testing
