/*
 * Counts down the samples a processor may still run without sound, where 0 means asleep. The
 * process template alternates between skipSleep, which finds where sound starts, and countDown,
 * which follows each processed piece and either restarts the hold time or fades the output.
 */
#include "engine/dsp/SilenceGate.h"

namespace Orvane
{
namespace
{

constexpr auto fadedShareOfHold = 0.1;

bool soundsAt (const juce::AudioBuffer<float>& buffer, int index, float floor) noexcept
{
    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        if (std::abs (buffer.getSample (channel, index)) > floor)
            return true;

    return false;
}

} // namespace

void SilenceGate::prepare (double sampleRate, double holdSeconds, float floorGain) noexcept
{
    holdSamples = std::max (1, juce::roundToInt (sampleRate * holdSeconds));
    floor = floorGain;
    reset();
}

int SilenceGate::skipSleep (const juce::AudioBuffer<float>& buffer, int start) noexcept
{
    if (samplesUntilSleep > 0)
        return start;

    if (isSilent (buffer, inaudible))
        return buffer.getNumSamples();

    while (start < buffer.getNumSamples() && ! soundsAt (buffer, start, inaudible))
        ++start;

    if (start < buffer.getNumSamples())
        wake();

    return start;
}

void SilenceGate::countDown (juce::AudioBuffer<float>& output, int endOfInput) noexcept
{
    // The input's end is measured before processing, because the piece is processed in place.
    const auto endOfSound = std::max (endOfInput, findEndOfSound (output, floor));

    if (endOfSound > 0)
        wake();
    else
        fadeTowardsSleep (output);

    // Only samples after the last sound count: with a hold of 1000 and sound ending at 60 of 100,
    // 960 are left.
    samplesUntilSleep -= output.getNumSamples() - endOfSound;
}

void SilenceGate::fadeTowardsSleep (juce::AudioBuffer<float>& output) const noexcept
{
    // A hold of 1000 gives 101 steps. With 150 left, a piece of 100 fades from sample 49 on, from
    // 1 down to 50/101, where the next piece carries on.
    const auto fadeLength = 1 + static_cast<int> (holdSamples * fadedShareOfHold);
    const auto start = std::max (0, samplesUntilSleep - fadeLength), end = output.getNumSamples();
    const auto gainAt = [&] (int index)
    { return static_cast<float> (samplesUntilSleep - index) / static_cast<float> (fadeLength); };

    if (start < end)
        output.applyGainRamp (start, end - start, gainAt (start), gainAt (end));
}

int SilenceGate::findEndOfSound (const juce::AudioBuffer<float>& buffer, float floorGain) noexcept
{
    auto end = isSilent (buffer, floorGain) ? 0 : buffer.getNumSamples();

    while (end > 0 && ! soundsAt (buffer, end - 1, floorGain))
        --end;

    return end;
}

} // namespace Orvane
