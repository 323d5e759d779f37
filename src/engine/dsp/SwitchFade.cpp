/*
 * Moves a level between silence and full in steps of one sample, across block borders. The caller
 * fades out, processes until hasFadedOut is true, makes its change and then calls fadeInAfter.
 */
#include "engine/dsp/SwitchFade.h"

namespace Orvane
{
namespace
{

constexpr double fadeSeconds = 0.005;

} // namespace

void SwitchFade::prepare (double sampleRate) noexcept
{
    fadeLength = std::max (1, juce::roundToInt (fadeSeconds * sampleRate));
    reset();
}

void SwitchFade::reset() noexcept
{
    silenceLeft = 0;
    stepsIn = fadeLength;
    fadingIn = true;
}

void SwitchFade::fadeInAfter (int silentSamples) noexcept
{
    silenceLeft = std::max (0, silentSamples);
    fadingIn = true;
}

void SwitchFade::process (juce::AudioBuffer<float>& buffer) noexcept
{
    const auto numSamples = buffer.getNumSamples();
    auto start = std::min (numSamples, silenceLeft);
    buffer.clear (0, start);
    silenceLeft -= start;

    const auto targetSteps = fadingIn ? fadeLength : 0;

    if (start < numSamples && stepsIn != targetSteps)
    {
        // A fade that is reversed halfway carries on from the level reached, so there is no jump.
        const auto count = std::min (numSamples - start, std::abs (targetSteps - stepsIn));
        const auto next = fadingIn ? stepsIn + count : stepsIn - count;

        buffer.applyGainRamp (start, count, getLevel (stepsIn), getLevel (next));
        stepsIn = next;
        start += count;
    }

    // Silences what follows a completed fade-out, in this block and in later ones.
    if (stepsIn == 0)
        buffer.clear (start, numSamples - start);
}

} // namespace Orvane
