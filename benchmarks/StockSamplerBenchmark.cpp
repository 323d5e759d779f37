/*
 * Measures JUCE's own sampler on the shared workload. SampleReader serves the sample from memory,
 * and SamplerSound copies it while it is constructed. The benchmark then holds one voice per key
 * through warmUp and timeBlocks.
 */
#include "Workload.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace Orvane::Benchmarks
{
namespace
{

using namespace Workload;

/** A SamplerSound takes its audio from a reader only. */
class SampleReader final : public juce::AudioFormatReader
{
public:
    SampleReader() : AudioFormatReader (nullptr, "Workload")
    {
        sampleRate = fileRate;
        bitsPerSample = 32;
        // The int pointers given to readSamples then carry float bits, which JUCE takes as they
        // are.
        usesFloatingPointData = true;
        lengthInSamples = getSample().getNumSamples();
        numChannels = (unsigned) getSample().getNumChannels();
    }

    bool readSamples (int* const* channels, int numToFill, int offset, juce::int64 start, int count) override
    {
        // Zeroes the target and shortens count where a read runs past the end, so memcpy stays
        // inside the sample.
        clearSamplesBeyondAvailableLength (channels, numToFill, offset, start, count, lengthInSamples);

        for (int channel = 0; channel < numToFill; ++channel)
            std::memcpy (channels[channel] + offset, getSample().getReadPointer (channel, (int) start),
                         (size_t) count * sizeof (float));

        return true;
    }
};

/** JUCE's Synthesiser with its SamplerVoice: the yardstick. */
void stockSampler (benchmark::State& state)
{
    SampleReader reader;
    juce::Synthesiser synth;
    juce::BigInteger allKeys;
    allKeys.setRange (0, 128, true);
    synth.addSound (new juce::SamplerSound ("Workload", reader, allKeys, rootKey, 0.001, 0.001, 60.0));

    for (int i = 0; i < numVoices; ++i)
        synth.addVoice (new juce::SamplerVoice);

    synth.setCurrentPlaybackSampleRate (hostRate);

    const auto process = [&] (auto& buffer, auto& midi)
    {
        // SamplerVoice adds to the buffer, so without this the blocks would pile up.
        buffer.clear();
        synth.renderNextBlock (buffer, midi, 0, buffer.getNumSamples());
    };

    warmUp (process, pressKeys());
    timeBlocks (state, process);
    // Key 95 has the last voice and uses up the sample fastest: 416 blocks of 256, at about 6.94
    // source samples per output sample, take some 739,000 of 882,000.
    require (synth.getVoice (numVoices - 1)->isVoiceActive(), "The stock sampler lost a voice");
}

ORVANE_BLOCK_BENCHMARK (stockSampler);

} // namespace
} // namespace Orvane::Benchmarks
