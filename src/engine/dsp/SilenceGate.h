#pragma once

#include "engine/dsp/Buffers.h"

namespace Orvane
{

/** Lets a processor sleep through silence, once its tail has died away. Audio thread. */
class SilenceGate
{
public:
    /** -160 dB. An input below this counts as none. */
    static constexpr float inaudible = 1.0e-8f;

    /** The processor sleeps when it has had no input, and no output above the floor, for the hold time. */
    void prepare (double sampleRate, double holdSeconds, float floorGain = inaudible) noexcept;

    /** For a processor whose state has just been cleared: it sleeps until the next sound. */
    void reset() noexcept { samplesUntilSleep = 0; }

    /** Keeps the processor running for the hold time, sound or not. */
    void wake() noexcept { samplesUntilSleep = holdSamples; }

    /** Calls the function that processes the buffer in place, unless it would only turn silence into silence. */
    template <typename Process>
    void process (const juce::AudioBuffer<float>& buffer, Process&& processBuffer) noexcept
    {
        const auto hasInput = ! isSilent (buffer, inaudible);

        if (buffer.getNumSamples() == 0 || (! hasInput && samplesUntilSleep <= 0))
            return;

        processBuffer();

        if (hasInput || ! isSilent (buffer, floor))
            wake();
        else
            samplesUntilSleep -= buffer.getNumSamples();
    }

private:
    int holdSamples = 0;
    int samplesUntilSleep = 0;
    float floor = 0.0f;
};

} // namespace Orvane
