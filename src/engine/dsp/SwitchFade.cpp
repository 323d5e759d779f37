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
    level = target = 1.0f;
}

void SwitchFade::fadeInAfter (int silentSamples) noexcept
{
    silenceLeft = std::max (0, silentSamples);
    target = 1.0f;
}

void SwitchFade::process (juce::AudioBuffer<float>& buffer) noexcept
{
    const auto numSamples = buffer.getNumSamples();
    auto start = std::min (numSamples, silenceLeft);
    buffer.clear (0, start);
    silenceLeft -= start;

    if (start < numSamples && level != target)
    {
        const auto stepsLeft =
            static_cast<int> (std::ceil (std::abs (target - level) * static_cast<float> (fadeLength)));
        const auto count = std::min (numSamples - start, stepsLeft);
        const auto step = static_cast<float> (count) / static_cast<float> (fadeLength);
        const auto next = target > level ? std::min (target, level + step) : std::max (target, level - step);

        buffer.applyGainRamp (start, count, level, next);
        level = next;
        start += count;
    }

    if (level == 0.0f)
        buffer.clear (start, numSamples - start);
}

} // namespace Orvane
