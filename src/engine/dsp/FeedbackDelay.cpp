/*
 * Mixes a signal with its own echoes through one circular line per channel. process() reads a
 * fixed distance behind the write position, and both channels share that position, which moves on
 * after each run.
 */
#include "engine/dsp/FeedbackDelay.h"

#include "engine/dsp/Bus.h"
#include "engine/dsp/SampleRate.h"

namespace Orvane
{

void FeedbackDelay::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = SampleRate::accept (spec.sampleRate, sampleRate);
    // The extra sample lets the distance reach the full two seconds, as it can be at most the
    // length less one: 96000 of 96001 at 48 kHz.
    lines.setSize (maxBusChannels, static_cast<int> (longestSeconds * sampleRate) + 1);
    reset();
}

void FeedbackDelay::reset() noexcept
{
    lines.clear();
    writePosition = 0;
}

void FeedbackDelay::process (juce::AudioBuffer<float>& buffer, float seconds, float feedback, float mix) noexcept
{
    const auto length = lines.getNumSamples();

    // Without prepared lines the length is 0, and the remainders below would divide by zero.
    if (length < 2)
        return;

    const auto distance = std::clamp (static_cast<int> (seconds * sampleRate), 1, length - 1);

    // In runs within which neither position wraps round.
    for (int start = 0; start < buffer.getNumSamples();)
    {
        // With a length of 10, a write position of 2 and a distance of 3, reading starts at 9.
        // That run is one sample long, and the next reads from 0.
        const auto readPosition = (writePosition + length - distance) % length;
        const auto count = std::min ({ buffer.getNumSamples() - start, length - readPosition, length - writePosition });

        for (int channel = 0; channel < std::min (buffer.getNumChannels(), maxBusChannels); ++channel)
        {
            auto* samples = buffer.getWritePointer (channel, start);
            auto* line = lines.getWritePointer (channel);

            for (int i = 0; i < count; ++i)
            {
                const auto input = samples[i], echo = line[readPosition + i];
                // When the distance is shorter than the run, later steps read what earlier ones
                // wrote here, so the loop must go forward sample by sample.
                line[writePosition + i] = echo * feedback + input;
                samples[i] = echo * mix + input * (1.0f - mix);
            }
        }

        start += count;
        writePosition = (writePosition + count) % length;
    }
}

} // namespace Orvane
