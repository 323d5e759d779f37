#pragma once

#include "engine/dsp/Bus.h"
#include "support/Signals.h"

#include <gtest/gtest.h>
#include <juce_dsp/juce_dsp.h>

namespace Orvane::Testing
{

constexpr double hostRates[] { 8000.0, 11025.0, 22050.0, 32000.0, 44100.0, 96000.0, 192000.0 };

constexpr float absurdValues[] { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity(), 1.0e30f, -1.0e30f };

template <typename Section>
std::unique_ptr<Section> prepared (double sampleRate = 48000.0, juce::uint32 blockSize = 512)
{
    auto section = std::make_unique<Section>();
    section->prepare ({ sampleRate, blockSize, 2 });
    return section;
}

/** What is left of a click after four seconds. A stable filter leaves next to nothing. */
template <typename Section>
double ringingOf (Section& section, double sampleRate)
{
    return peak (secondHalf (runThrough (section, impulse (static_cast<int> (8.0 * sampleRate)))));
}

/** A burst on the vocal bus must come out alike at any block size, and whatever the main bus carries meanwhile. */
template <typename Section>
void expectBusesAreIndependent (Section& section)
{
    auto burst = noise (20000);
    burst.clear (1000, 15000);
    const auto alone = runThrough (section, burst);
    ASSERT_GT (maxDifference (alone, burst), 0.01);

    for (const auto blockSize : { 1, 64, 480 })
    {
        const auto processBoth = [&] (Audio& vocal)
        {
            auto other = constant (0.9, vocal.getNumSamples());
            section.process (other, Bus::main);
            section.process (vocal, Bus::vocal);
        };

        section.reset();
        EXPECT_LT (maxDifference (processInBlocks (burst, blockSize, processBoth), alone), 1.0e-5) << blockSize;
    }
}

} // namespace Orvane::Testing
