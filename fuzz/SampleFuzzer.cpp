/*
 * Turns each input into a scratch file, loads it into the rig's pool and plays it, requiring that
 * the rendered audio is finite. The first bytes choose the path: a known audio signature sends the
 * file to the importer, while anything else is taken as a sample container and loaded through the
 * folder listing. The containers among the seeds are kept with their payloads unscrambled, and the
 * scrambling is put back just before loading. The pool is cleared after every run, as the listed
 * sample keeps one id throughout.
 */
#include "Instrument.h"
#include "support/EngineRig.h"

namespace Orvane::Testing
{
namespace
{

const char* chooseExtension (const juce::MemoryBlock& input)
{
    const std::pair<const char*, const char*> kinds[] {
        { "RIFF", ".wav" }, { "RF64", ".wav" }, { "FORM", ".aiff" }, { "fLaC", ".flac" }
    };

    for (const auto& [magic, extension] : kinds)
        if (startsWith (input, magic))
            return extension;

    return SampleFileCodec::fileExtension;
}

// Used in both directions, on a written seed and on an input about to be loaded, so it relies on
// scrambling twice giving back the same bytes. The header is left alone, and a container no longer
// than its header comes back unchanged.
juce::MemoryBlock togglePayloadScramble (juce::MemoryBlock container)
{
    if (constexpr auto start = SampleFileCodec::headerSize; container.getSize() > start)
        SampleFileCodec::scramblePayload (container.begin() + start, container.getSize() - start);

    return container;
}

juce::MemoryBlock makeContainer (SampleFileCodec::Mode mode, int length, const juce::MemoryBlock& payload)
{
    const auto file = scratch ("seed.osmp");
    require (SampleFileCodec::writeEncodedSampleFile ({}, 1, length, mode, payload, file), "a seed can be written");
    return togglePayloadScramble (toBytes (file));
}

juce::MemoryBlock compress (const juce::MemoryBlock& bytes)
{
    juce::MemoryOutputStream result;
    // The compressor is a temporary: its destruction at the end of this statement finishes the
    // stream, so the result must not be read before then.
    juce::GZIPCompressorOutputStream (result, 9, juce::GZIPCompressorOutputStream::windowBitsGZIP)
        .write (bytes.getData(), bytes.getSize());
    return result.getMemoryBlock();
}

/** An input is a sample container with its payload unscrambled or, if it starts like one, a WAV, AIFF or FLAC file. */
class SampleFuzzer final : public Fuzzer
{
public:
    /** Without the limiter, which would hide an overflow. */
    SampleFuzzer() { rig.useToneSections(); }

    std::vector<juce::MemoryBlock> makeSeeds() override
    {
        const auto audio = Instrument::makeAudio (2);
        const auto length = audio.getNumSamples();
        const juce::MemoryBlock channel (audio.getReadPointer (0), (size_t) length * sizeof (float));

        // The compressed seed reuses the float bytes as 16-bit samples. Four bytes make two of
        // them, so 100 floats give a length of 200.
        std::vector seeds { makeContainer (SampleFileCodec::Mode::float32, length, channel),
                            makeContainer (SampleFileCodec::Mode::compressedInt16, 2 * length, compress (channel)),
                            toBytes (writeAudioFile (scratch ("seed.wav"), audio, sampleRate, 32)),
                            toBytes (writeAudioFile (scratch ("seed.wav"), Instrument::makeAudio (3))) };

        for (const auto* name : { "seed.wav", "seed.aiff", "seed.flac" })
            seeds.push_back (toBytes (writeAudioFile (scratch (name), audio, sampleRate, 16)));

        return seeds;
    }

    void run (const juce::MemoryBlock& input) override
    {
        if (const auto id = load (input); rig.pool.getSampleBuffer (id) != nullptr)
            play (id);

        rig.pool.clear();
    }

private:
    juce::Uuid load (const juce::MemoryBlock& input)
    {
        const auto file = scratch ("Samples/" + listed.id.toString() + chooseExtension (input));

        // The importer gives the sample an id of its own, so the caller must use the returned id,
        // not the listed one.
        if (! SampleFileCodec::hasSampleFileExtension (file))
            return rig.pool.importSampleFile (writeBinaryFile (file, input));

        writeBinaryFile (file, togglePayloadScramble (input));
        rig.pool.loadSamplesFromFolder (file.getParentDirectory(),
                                        { Id::Samples, {}, { Sample::toValueTree (listed) } }, true);
        return listed.id;
    }

    void play (const juce::Uuid& id)
    {
        // Two zones split the keyboard over the same sample: key 55 plays the one with the early
        // loop end, keys 60 and 127 the other.
        rig.zones.fromValueTree (makeMappingsTree (
            { { .sampleId = id, .highNote = 59, .oneShot = false, .loopEnd = 9 }, { .sampleId = id, .lowNote = 60 } }));
        for (const auto key : { 55, 60, 127 })
            rig.press (key);

        requireFinite (rig.render (2 * blockSize));
        rig.engine.stopAllVoices();
    }

    const Sample listed;
    EngineRig rig { sampleRate, blockSize };
};

} // namespace

std::unique_ptr<Fuzzer> Fuzzer::create()
{
    return std::make_unique<SampleFuzzer>();
}

} // namespace Orvane::Testing
