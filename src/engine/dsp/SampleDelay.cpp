/*
 * Delays a signal by swapping it with a circular line that is exactly as long as the delay.
 * Alongside, it counts how many silent samples have come in last, which tells whether the line
 * still holds sound. process() uses that count to leave a cleared buffer untouched.
 */
#include "engine/dsp/SampleDelay.h"

namespace Orvane
{
namespace
{

/** How many samples at the end of the buffer are zero in every channel. */
int countTrailingSilence (const juce::AudioBuffer<float>& buffer) noexcept
{
    // The scan runs backwards and stops at the first sound: if the last non-zero sample of 8 is at
    // index 5, end is 6 and the result is 2.
    auto end = buffer.getNumSamples();

    for (; end > 0; --end)
        for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
            if (std::abs (buffer.getSample (channel, end - 1)) > 0.0f)
                return buffer.getNumSamples() - end;

    return buffer.getNumSamples();
}

} // namespace

void SampleDelay::prepare (int longestDelay)
{
    lines.setSize (maxBusChannels, std::max (0, longestDelay));
    setDelay (lines.getNumSamples());
}

void SampleDelay::setDelay (int numSamples) noexcept
{
    delay = std::clamp (numSamples, 0, lines.getNumSamples());
    reset();
}

void SampleDelay::reset() noexcept
{
    lines.clear();
    position = 0;
    // An empty line counts as endless silence, so holdsSound() is false straight after a reset.
    silentInput = std::numeric_limits<int>::max();
}

void SampleDelay::process (juce::AudioBuffer<float>& buffer) noexcept
{
    // This is asked before the new input is counted, because the line still holds only the earlier
    // input.
    const auto wasSilent = ! holdsSound();
    followSilence (buffer);

    if (delay == 0 || (wasSilent && buffer.hasBeenCleared()))
        return;

    // The line holds the last samples in, in the order of the positions from the one that comes out next.
    for (int start = 0; start < buffer.getNumSamples();)
    {
        const auto count = std::min (buffer.getNumSamples() - start, delay - position);

        for (int channel = 0; channel < std::min (buffer.getNumChannels(), maxBusChannels); ++channel)
        {
            auto* samples = buffer.getWritePointer (channel, start);
            // The swap takes out the old samples and stores the new ones in one step. With a delay
            // of 3 and input a b c d, the first run gives three zeros and stores a b c; the second
            // gives a and stores d.
            std::swap_ranges (samples, samples + count, lines.getWritePointer (channel, position));
        }

        start += count;
        position = (position + count) % delay;
    }
}

void SampleDelay::followSilence (const juce::AudioBuffer<float>& buffer) noexcept
{
    const auto numSamples = buffer.getNumSamples();
    const auto trailing = buffer.hasBeenCleared() ? numSamples : countTrailingSilence (buffer);
    constexpr juce::int64 longest = std::numeric_limits<int>::max();

    // Any sound restarts the count from the silence after it, while a wholly silent buffer adds
    // its length. The sum is made in 64 bits, so it stops at the largest int and does not
    // overflow.
    silentInput = trailing < numSamples ? trailing
                                        : static_cast<int> (std::min (longest, juce::int64 { silentInput } + trailing));
}

} // namespace Orvane
