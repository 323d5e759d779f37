#include "model/files/BlobFileCodec.h"
#include "model/files/SafeFiles.h"
#include "model/files/SampleFileCodec.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>
#include <numeric>

namespace Orvane::Testing
{
namespace
{

using Bytes = std::string;
using Audio = std::unique_ptr<juce::AudioBuffer<float>>;

constexpr auto idText = "00112233445566778899aabbccddeeff";
constexpr auto infinity = std::numeric_limits<float>::infinity();

Bytes littleEndian (juce::uint64 value, int size)
{
    Bytes bytes;

    for (int i = 0; i < size; ++i)
        bytes += static_cast<char> (value >> (8 * i));

    return bytes;
}

Bytes floats (const std::vector<float>& values)
{
    Bytes bytes;

    for (const auto value : values)
        bytes += littleEndian (std::bit_cast<juce::uint32> (value), 4);

    return bytes;
}

/** A gzip stream with one uncompressed block. */
Bytes gzip (const Bytes& content)
{
    auto crc = ~0u;

    for (const auto byte : content)
    {
        crc ^= static_cast<juce::uint8> (byte);

        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ ((crc & 1) * 0xedb88320u);
    }

    return Bytes ("\x1f\x8b\x08\0\0\0\0\0\0\x03\x01", 11) + littleEndian (content.size(), 2)
         + littleEndian (~content.size(), 2) + content + littleEndian (~crc, 4) + littleEndian (content.size(), 4);
}

Bytes scrambled (Bytes payload)
{
#ifdef ORVANE_SCRAMBLE_KEY_BYTES
    constexpr juce::uint8 key[32] { ORVANE_SCRAMBLE_KEY_BYTES };
#else
    // Instruments and packs that are out in the world only load under this key.
    constexpr char key[] = "orvane-container-scramble-key-01";
#endif

    for (size_t i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<char> (payload[i] ^ key[i % 32]);

    return payload;
}

Bytes header (int mode, double rate, juce::uint64 channels, juce::uint64 length, Bytes id = idText)
{
    id.resize (36);
    return "ORVZ" + Bytes (1, (char) mode) + littleEndian (std::bit_cast<juce::uint64> (rate), 8)
         + littleEndian (channels, 2) + littleEndian (length, 8) + id;
}

juce::File store (const Bytes& bytes)
{
    return writeBinaryFile (scratch ("Kick 1.osmp"), { bytes.data(), bytes.size() });
}

Bytes load (const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData (bytes);
    return { bytes.begin(), bytes.end() };
}

std::vector<float> readValues (const Bytes& container)
{
    Sample info;
    Audio audio;
    std::vector<float> values;

    if (SampleFileCodec::readSampleFile (store (container), info, audio))
        for (int channel = 0; channel < audio->getNumChannels(); ++channel)
            values.insert (values.end(), audio->getReadPointer (channel),
                           audio->getReadPointer (channel) + audio->getNumSamples());

    return values;
}

Sample describe (double rate, int channels, int length)
{
    Sample info;
    info.id = juce::String (idText);
    info.sampleRate = rate;
    info.numChannels = channels;
    info.length = length;
    return info;
}

} // namespace

TEST (SampleFileCodec, ReadsFloatsLaidOutByHand)
{
    const auto container = header (1, 48000.0, 2, 3, idText + Bytes ("  "))
                         + scrambled (floats ({ 0.5f, -2.0f, std::nanf (""), infinity, -3.0e38f, 0.25f }) + "trailing");
    Sample info;
    info.isVocal = true;
    Audio audio;

    ASSERT_TRUE (SampleFileCodec::readSampleFile (store (container), info, audio));
    EXPECT_EQ (info.id.toString(), idText);
    EXPECT_EQ (info.name, "Kick 1");
    EXPECT_EQ (std::tuple (info.sampleRate, info.numChannels, info.length, info.isVocal),
               std::tuple (48000.0, 2, 3, true));
    EXPECT_EQ (readValues (container), (std::vector { 0.5f, -2.0f, 0.0f, 0.0f, 0.0f, 0.25f }));
}

TEST (SampleFileCodec, ReadsCompressedIntegersLaidOutByHand)
{
    const auto payload = gzip (Bytes ("\xff\x7f\x00\x80\x00\x00\x01\x00", 8));
    const auto container = header (2, 44100.0, 2, 2) + scrambled (payload);

    EXPECT_EQ (readValues (container), (std::vector { 1.0f, -32768.0f / 32767.0f, 0.0f, 1.0f / 32767.0f }));

    ASSERT_TRUE (SampleFileCodec::writeEncodedSampleFile (describe (44100.0, 0, 0), 2, 2,
                                                          SampleFileCodec::Mode::compressedInt16,
                                                          { payload.data(), payload.size() }, scratch ("written")));
    EXPECT_EQ (load (scratch ("written")), container);
}

TEST (SampleFileCodec, TheKeyRunsOnAcrossPiecesAndChannels)
{
    constexpr int length = 70'001;
    std::vector<float> values (3 * length);
    std::iota (values.begin(), values.end(), 0.0f);

    float* channels[] { &values[0], &values[length], &values[2 * length] };
    const auto container = header (1, 96000.0, 3, length) + scrambled (floats (values));
    const auto file = scratch ("new folder/a.osmp");

    ASSERT_TRUE (SampleFileCodec::writeSampleFile (describe (96000.0, 3, length), { channels, 3, length }, file));
    EXPECT_TRUE (load (file) == container);
    EXPECT_TRUE (readValues (container) == values);
}

TEST (SampleFileCodec, ARefusedFileChangesNothing)
{
    const auto silence = scrambled (Bytes (400, '\0'));
    auto badChecksum = gzip ("abcd");
    badChecksum[15] = 'x';

    const std::pair<const char*, Bytes> cases[] {
        { "empty", "" },
        { "short header", header (1, 44100.0, 1, 1).substr (0, 58) },
        { "foreign", "ORVB" + header (1, 44100.0, 1, 1).substr (4) + silence },
        { "mode 3", header (3, 44100.0, 1, 1) + silence },
        { "no rate", header (1, 0.0, 1, 1) + silence },
        { "infinite rate", header (1, infinity, 1, 1) + silence },
        { "NaN rate", header (1, std::nan (""), 1, 1) + silence },
        { "no channels", header (1, 44100.0, 0, 1) + silence },
        { "65 channels", header (1, 44100.0, 65, 1) + silence },
        { "no length", header (1, 44100.0, 1, 0) + silence },
        { "size that wraps round", header (1, 44100.0, 1, (1ull << 62) + 1) + silence },
        { "length that looks negative", header (1, 44100.0, 1, ~0ull) + silence },
        { "one byte short", header (1, 44100.0, 2, 50) + silence.substr (0, 399) },
        { "more than memory holds", header (2, 44100.0, 64, 691'200'000) + scrambled (gzip ("abcd")) },
        { "no stream", header (2, 44100.0, 1, 2) },
        { "not gzip", header (2, 44100.0, 1, 2) + silence },
        { "inflates to less", header (2, 44100.0, 1, 2) + scrambled (gzip ("abc")) },
        { "inflates to more", header (2, 44100.0, 1, 2) + scrambled (gzip ("abcde")) },
        { "bad checksum", header (2, 44100.0, 1, 2) + scrambled (badChecksum) },
    };

    for (const auto& [fault, container] : cases)
    {
        auto info = describe (8000.0, 7, 9);
        auto audio = std::make_unique<juce::AudioBuffer<float>> (7, 9);

        EXPECT_FALSE (SampleFileCodec::readSampleFile (store (container), info, audio)) << fault;
        EXPECT_TRUE (Sample::toValueTree (info).isEquivalentTo (Sample::toValueTree (describe (8000.0, 7, 9))))
            << fault;
        EXPECT_EQ (audio->getNumChannels(), 7) << fault;
    }
}

TEST (SampleFileCodec, TheProbeNeedsAnIdButNoPayload)
{
    const auto withoutId = header (1, 44100.0, 1, 1, "") + scrambled (floats ({ 1.0f }));
    Sample info;

    EXPECT_FALSE (SampleFileCodec::readSampleHeader (scratch ("missing"), info));
    EXPECT_FALSE (SampleFileCodec::readSampleHeader (store (withoutId), info));
    EXPECT_EQ (readValues (withoutId), std::vector { 1.0f });

    EXPECT_FALSE (SampleFileCodec::readSampleHeader (store (header (2, 44100.0, 64, 691'200'001)), info));
    EXPECT_TRUE (SampleFileCodec::readSampleHeader (store (header (2, 44100.0, 64, 691'200'000)), info));
    EXPECT_EQ (info.length, 691'200'000);
}

TEST (SampleFileCodec, WritesNothingUnlessTheRecordDescribesTheAudio)
{
    const juce::AudioBuffer<float> audio (2, 10);

    for (const auto& info :
         { describe (0.0, 2, 10), describe (infinity, 2, 10), describe (44100.0, 1, 10), describe (44100.0, 2, 11) })
        EXPECT_FALSE (SampleFileCodec::writeSampleFile (info, audio, scratch ("folder/a.osmp")));

    EXPECT_EQ (listFolder (scratch()), "");
}

TEST (BlobFileCodec, ReadsAndWritesBytesLaidOutByHand)
{
    const Bytes xml = "<Instrument name=\"Fl\xc3\xbcgel, longer than the key\"/>";
    const auto container = "ORVB\x01" + scrambled (xml);
    const auto root = BlobFileCodec::readXml (store (container));

    ASSERT_NE (root, nullptr);
    EXPECT_EQ (root->getStringAttribute ("name")[2], 0xfc);

    ASSERT_TRUE (BlobFileCodec::writeText (juce::String (xml), scratch ("new folder/blob")));
    EXPECT_EQ (load (scratch ("new folder/blob")), container);
}

TEST (BlobFileCodec, RefusesWhatIsEmptyForeignOrTooDeep)
{
    for (const auto& container :
         { Bytes(), Bytes ("ORV"), Bytes ("ORVB\x01"), Bytes ("ORVB\x02xyz"), Bytes ("ORVZ\x01xyz") })
    {
        juce::MemoryBlock payload (7);

        EXPECT_FALSE (BlobFileCodec::readBytes (store (container), payload)) << container;
        EXPECT_EQ (payload.getSize(), 7u);
        EXPECT_EQ (BlobFileCodec::isBlobFile (store (container)), container.starts_with ("ORVB"));
    }

    for (const auto& text :
         { juce::String::repeatedString ("<a>", 200'000).toStdString(), Bytes ("<a>\xf0"), Bytes ("\xef\xbb\xbf") })
        EXPECT_EQ (BlobFileCodec::readXml (store ("ORVB\x01" + scrambled (text))), nullptr);

    EXPECT_FALSE (BlobFileCodec::writeText ({}, scratch ("empty")));
    EXPECT_FALSE (scratch ("empty").exists());
}

TEST (Containers, APayloadOver256MiBIsRefusedThoughTheFileHoldsIt)
{
    constexpr juce::uint64 payloadSize = 256 * 1024 * 1024 + 4;

    const auto storeOversized = [&] (const Bytes& start)
    {
        const auto file = store (start);
        std::filesystem::resize_file (SafeFiles::toPath (file), start.size() + payloadSize);
        return file;
    };

    Sample info;
    Audio audio;
    juce::MemoryBlock payload;

    EXPECT_FALSE (
        SampleFileCodec::readSampleFile (storeOversized (header (1, 44100.0, 1, payloadSize / 4)), info, audio));
    EXPECT_FALSE (BlobFileCodec::readBytes (storeOversized ("ORVB\x01"), payload));
}

} // namespace Orvane::Testing
