/*
 * Turns each block's peaks into two smoothed meter readings, kept in atomics so that another
 * thread can read them while blocks run.
 */
#include "engine/sampler/SoundEngine.h"
#include "model/records/Numbers.h"

namespace Orvane
{

void SoundEngine::measureOutput (const juce::AudioBuffer<float>& buffer, int numSamples) noexcept
{
    numSamples = std::min (numSamples, buffer.getNumSamples());

    if (buffer.getNumChannels() < 1 || numSamples < 1)
        return;

    measureLevel (buffer.getMagnitude (0, 0, numSamples), meterLeft);
    measureLevel (buffer.getMagnitude (buffer.getNumChannels() > 1 ? 1 : 0, 0, numSamples), meterRight);
}

void SoundEngine::measureLevel (float peak, std::atomic<float>& meter) noexcept
{
    constexpr float quietestPeak = 0.002f, lowestReading = 0.0008f;
    constexpr float keptWhenRising = 0.5f, keptWhenFalling = 0.9f;

    const auto target = peak < quietestPeak ? 0.0f : limit (0.0f, 1.0f, peak);
    const auto previous = meter.load (std::memory_order_relaxed);
    // A rise closes half the gap in each block, a fall a tenth: from 0, a peak of 1 reads 0.5,
    // then 0.75; silence after that reads 0.675.
    const auto kept = target > previous ? keptWhenRising : keptWhenFalling;
    const auto reading = (1.0f - kept) * target + kept * previous;

    // Shrinking by a tenth would only creep towards 0, so a small remainder is cut off.
    meter.store (reading < lowestReading ? 0.0f : reading, std::memory_order_relaxed);
}

float SoundEngine::getOutputLevel (int channel) const noexcept
{
    const float left = meterLeft, right = meterRight;
    return channel == 1 ? left : channel == 2 ? right : std::max (left, right);
}

} // namespace Orvane
