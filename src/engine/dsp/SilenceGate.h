#pragma once

#include "engine/dsp/Buffers.h"

namespace Orvane
{

/** Lets a processor sleep through silence, once its tail has died away. Audio thread.

    It falls asleep and wakes on the very sample, wherever the blocks happen to be cut.
*/
class SilenceGate
{
public:
    /** -160 dB. An input below this counts as none. */
    static constexpr float inaudible = 1.0e-8f;

    /** The processor sleeps when it has had no input, and no output above the floor, for the hold time.
        What is left of its output by then is faded out.
    */
    void prepare (double sampleRate, double holdSeconds, float floorGain = inaudible) noexcept;

    /** For a processor whose state has just been cleared: it sleeps until the next sound. */
    void reset() noexcept { samplesUntilSleep = 0; }

    /** Keeps the processor running for the hold time, sound or not. */
    void wake() noexcept { samplesUntilSleep = holdSamples; }

    bool isAwake() const noexcept { return samplesUntilSleep > 0; }

    /** Calls processPiece with each stretch of the buffer that the processor is awake for, and onSleep in between. */
    template <typename Process, typename OnSleep>
    void process (juce::AudioBuffer<float>& buffer, Process&& processPiece, OnSleep&& onSleep) noexcept
    {
        for (auto start = skipSleep (buffer, 0); start < buffer.getNumSamples(); start = skipSleep (buffer, start))
        {
            const auto length = std::min (samplesUntilSleep, buffer.getNumSamples() - start);
            auto piece = getPiece (buffer, buffer.getNumChannels(), start, length);
            const auto endOfInput = findEndOfSound (piece, inaudible);

            processPiece (piece);
            countDown (piece, endOfInput);
            start += length;

            if (samplesUntilSleep == 0)
                onSleep();
        }
    }

    template <typename Process>
    void process (juce::AudioBuffer<float>& buffer, Process&& processPiece) noexcept
    {
        process (buffer, processPiece, [] {});
    }

private:
    /** The first sample from the start on for which the processor is awake, else the buffer's length. */
    int skipSleep (const juce::AudioBuffer<float>& buffer, int start) noexcept;

    void countDown (juce::AudioBuffer<float>& output, int endOfInput) noexcept;
    void fadeTowardsSleep (juce::AudioBuffer<float>& output) const noexcept;
    static int findEndOfSound (const juce::AudioBuffer<float>& buffer, float floorGain) noexcept;

    int holdSamples = 1;
    int samplesUntilSleep = 0;
    float floor = 0.0f;
};

} // namespace Orvane
