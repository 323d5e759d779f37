#include "model/files/SafeAudio.h"

#include "support/BundleFixture.h"
#include "support/Signals.h"

namespace Orvane::Testing
{
namespace
{

std::optional<SafeAudio::DecodedAudio> decode (const juce::File& file)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    return SafeAudio::read (formats, file);
}

juce::MemoryBlock bytesOf (const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData (bytes);
    return bytes;
}

} // namespace

TEST (SafeAudio, ReadsWholeFilesAndRefusesThoseCutShort)
{
    for (const auto* name : { "a.wav", "a.aiff", JUCE_USE_FLAC ? "a.flac" : "a.aif" })
    {
        for (const auto length : { 10, 4096, 70000 })
        {
            SCOPED_TRACE (name + juce::String (length));
            const auto audio = noise (length);
            const auto file = writeAudioFile (scratch (name), audio, 48000.0);

            const auto decoded = decode (file);
            ASSERT_TRUE (decoded);
            EXPECT_EQ (decoded->sampleRate, 48000.0);
            EXPECT_LT (maxDifference (decoded->buffer, audio), 1.0e-6);

            auto bytes = bytesOf (file);
            bytes.setSize (bytes.getSize() - 5);
            EXPECT_FALSE (decode (writeBinaryFile (file, bytes)));
        }
    }
}

TEST (SafeAudio, RefusesAbsurdHeaders)
{
    const std::pair<const char*, const char*> cases[] {
        { "4 GB of audio", "0100 0100 44ac0000 88580100 0200 1000 64617461 f0ffffff" },
        { "1 GB of audio", "0100 0100 44ac0000 88580100 0200 1000 64617461 00000030" },
        { "no audio", "0100 0100 44ac0000 88580100 0200 1000 64617461 00000000" },
        { "no rate", "0100 0100 00000000 88580100 0200 1000 64617461 04000000" },
        { "12 bits", "0100 0200 44ac0000 88580100 0300 0c00 64617461 03000000" },
        { "frames larger than the reader's buffer", "0100 0010 44ac0000 88580100 0020 1000 64617461 00200000" },
    };

    for (const auto& [what, format] : cases)
    {
        juce::MemoryBlock bytes;
        bytes.loadFromHexString (juce::String ("52494646 ffffff7f 57415645 666d7420 10000000") + format);
        bytes.ensureSize (10000, true);
        EXPECT_FALSE (decode (writeBinaryFile (scratch ("a.wav"), bytes))) << what;
    }
}

TEST (SafeAudio, ReadsNonFiniteValuesAsZero)
{
    auto audio = constant (0.25, 3, 1);
    audio.setSample (0, 0, std::numeric_limits<float>::quiet_NaN());
    audio.setSample (0, 1, std::numeric_limits<float>::infinity());

    const auto decoded = decode (writeAudioFile (scratch ("a.wav"), audio, 44100.0, 32));

    ASSERT_TRUE (decoded);
    const auto* values = decoded->buffer.getReadPointer (0);
    EXPECT_EQ (std::vector (values, values + 3), (std::vector { 0.0f, 0.0f, 0.25f }));
}

} // namespace Orvane::Testing
