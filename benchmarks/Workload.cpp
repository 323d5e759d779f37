/*
 * Supplies the sample, the notes and the timing loop for the sampler benchmarks. A benchmark
 * passes pressKeys() to warmUp, then gives the same process to timeBlocks, which relies on the
 * notes still being held and sends no MIDI of its own.
 */
#include "Workload.h"

#include "support/Signals.h"

#include <stdexcept>

namespace Orvane::Benchmarks::Workload
{

const juce::AudioBuffer<float>& getSample()
{
    static const auto sample = []
    {
        auto audio = Testing::noise (20 * (int) fileRate, 0.1);
        // Turns the second channel around, so that the two differ.
        audio.reverse (1, 0, audio.getNumSamples());
        return audio;
    }();

    return sample;
}

juce::MidiBuffer pressKeys (int count)
{
    juce::MidiBuffer midi;

    for (int key = lowestKey; key < lowestKey + count; ++key)
        midi.addEvent (juce::MidiMessage::noteOn (1, key, 0.8f), 0);

    return midi;
}

float warmUp (const Process& process, juce::MidiBuffer midi)
{
    juce::AudioBuffer<float> buffer (2, blockSize);

    for (int block = 0; block < 16; ++block)
    {
        buffer.clear();
        process (buffer, midi);
        // The notes are struck in the first block alone; the other 15 let them sound, 4096 samples
        // in all.
        midi.clear();
    }

    return buffer.getMagnitude (0, blockSize);
}

void timeBlocks (benchmark::State& state, const Process& process)
{
    const juce::ScopedNoDenormals noDenormals;
    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;

    for ([[maybe_unused]] auto iteration : state)
    {
        // Nothing here clears the buffer between iterations, so process has to clear or overwrite
        // it.
        process (buffer, midi);
        benchmark::ClobberMemory();
    }
}

void require (bool condition, const char* message)
{
    if (! condition)
        throw std::runtime_error (message);
}

} // namespace Orvane::Benchmarks::Workload
