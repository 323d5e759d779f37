/*
 * Writes small audio files to a scratch folder, spoils them in different ways and checks what
 * SafeAudio::read makes of them. Most tests go through decode, which registers JUCE's basic
 * formats and returns an empty optional for a refusal. The test of a file that shrinks during
 * decoding swaps in a format whose stream does the cutting, and runs on a second thread so that an
 * endless decode is noticed. The headers that no writer would produce are spelled out as
 * hexadecimal text.
 */
#include "model/files/SafeAudio.h"
#include "model/files/SafeFiles.h"

#include "support/BundleFixture.h"
#include "support/Signals.h"

#include <filesystem>
#include <future>
#include <iostream>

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

/** Passes its source on, and cuts the file short to a quarter once a reader has read half of it, as when another
    program truncates the file while it is being decoded.
*/
class CuttingStream final : public juce::InputStream
{
public:
    // Takes ownership of the source. The size is noted here, before any cut, so the halfway mark
    // and the quarter both refer to the full file.
    CuttingStream (juce::InputStream* sourceToOwn, const juce::File& fileToCut)
        : source (sourceToOwn),
          file (fileToCut),
          size (fileToCut.getSize())
    {
    }

    juce::int64 getTotalLength() override { return source->getTotalLength(); }
    bool isExhausted() override { return source->isExhausted(); }
    juce::int64 getPosition() override { return source->getPosition(); }
    bool setPosition (juce::int64 position) override { return source->setPosition (position); }

    int read (void* destination, int numBytes) override
    {
        // The test comes before the read, so the read that crosses the middle still succeeds and
        // the next one finds the file cut. With 1000 bytes, the first read that starts at 500 or
        // later shrinks the file to 250, which leaves the position behind the new end.
        if (! isCut && getPosition() >= size / 2)
        {
            std::filesystem::resize_file (SafeFiles::toPath (file), static_cast<std::uintmax_t> (size / 4));
            // Cutting once is enough. Without the flag each later read would resize the file
            // again.
            isCut = true;
        }

        return source->read (destination, numBytes);
    }

private:
    std::unique_ptr<juce::InputStream> source;
    const juce::File file;
    const juce::int64 size;
    bool isCut = false;
};

/** A format whose readers read through a CuttingStream. */
template <typename Format>
class CuttingFormat final : public Format
{
public:
    explicit CuttingFormat (const juce::File& fileToCut) : file (fileToCut) {}

    // The reader gets the wrapper in place of the source. Once opened, it owns the wrapper, which
    // in turn owns the source, so deleting the reader frees both.
    juce::AudioFormatReader* createReaderFor (juce::InputStream* source, bool deleteStreamIfOpeningFails) override
    {
        return Format::createReaderFor (new CuttingStream (source, file), deleteStreamIfOpeningFails);
    }

private:
    const juce::File file;
};

/** Decodes on another thread, and ends the program should the decoding not return within a minute. */
template <typename Format>
std::optional<SafeAudio::DecodedAudio> decodeWhileCutting (const juce::File& file)
{
    juce::AudioFormatManager formats;
    // The manager owns the format. It is the only one registered, so no other format can open the
    // file without going through the cutting stream.
    formats.registerFormat (new CuttingFormat<Format> (file), true);
    const auto sizeBefore = file.getSize();

    // The launch policy matters: a deferred task would not start until get() and wait_for would
    // never report it as ready. The captured references stay valid because this function does not
    // return before the task has ended.
    auto decoding = std::async (std::launch::async, [&] { return SafeAudio::read (formats, file); });

    if (decoding.wait_for (std::chrono::minutes (1)) != std::future_status::ready)
    {
        std::cerr << "Decoding " << file.getFileName() << " never returned" << std::endl;
        // Returning would hang, since the destructor of a future from std::async waits for its
        // task. Leaving at once also skips static destructors, which would otherwise run while the
        // other thread is still decoding.
        std::_Exit (EXIT_FAILURE);
    }

    // Shows that the reader got as far as the middle. Without it, a file refused at its header
    // would pass the test although nothing had been cut.
    EXPECT_LT (file.getSize(), sizeBefore) << "the file was cut while it was read";
    return decoding.get();
}

} // namespace

TEST (SafeAudio, ReadsWholeFilesAndRefusesThoseCutShort)
{
    // Without FLAC the third name is another AIFF extension, so the list has three entries in
    // either build.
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
            // The header still claims the full length, so the file has to be refused for the five
            // bytes that are missing at its end.
            bytes.setSize (bytes.getSize() - 5);
            EXPECT_FALSE (decode (writeBinaryFile (file, bytes)));
        }
    }
}

TEST (SafeAudio, RefusesAFileCutShortWhileItIsDecoded)
{
    // Long enough to be read in many pieces. If one read fetched the whole file, none would start
    // beyond the middle and the cut would not happen.
    const auto audio = noise (1'000'000);

    EXPECT_FALSE (decodeWhileCutting<juce::WavAudioFormat> (writeAudioFile (scratch ("a.wav"), audio)));
    EXPECT_FALSE (decodeWhileCutting<juce::AiffAudioFormat> (writeAudioFile (scratch ("a.aiff"), audio)));
#if JUCE_USE_FLAC
    EXPECT_FALSE (decodeWhileCutting<juce::FlacAudioFormat> (writeAudioFile (scratch ("a.flac"), audio)));
#endif
}

TEST (SafeAudio, RefusesAbsurdHeaders)
{
    // Each pair names the claim and gives the rest of the header, which the loop appends to an
    // opening that all cases share.
    const std::pair<const char*, const char*> cases[] {
        { "4 GB of audio", "0100 0100 44ac0000 88580100 0200 1000 64617461 f0ffffff" },
        { "1 GB of audio", "0100 0100 44ac0000 88580100 0200 1000 64617461 00000030" },
        { "no audio", "0100 0100 44ac0000 88580100 0200 1000 64617461 00000000" },
        { "no rate", "0100 0100 00000000 88580100 0200 1000 64617461 04000000" },
        { "12 bits", "0100 0200 44ac0000 88580100 0300 0c00 64617461 03000000" },
        { "frames larger than the reader's buffer", "0100 0010 44ac0000 88580100 0020 1000 64617461 00200000" },
        { "a depth that the reader works out, wrongly", "0100 0100 01000000 02000020 0200 4100 64617461 02000020" },
        { "a rate that the reader divides by", "0100 0100 ffffffff 00000080 0200 4100 64617461 04000000" },
    };

    for (const auto& [what, format] : cases)
    {
        juce::MemoryBlock bytes;
        bytes.loadFromHexString (juce::String ("52494646 ffffff7f 57415645 666d7420 10000000") + format);
        // Zeros fill the file up to 10000 bytes, so it does not simply end after the header.
        bytes.ensureSize (10000, true);
        EXPECT_FALSE (decode (writeBinaryFile (scratch ("a.wav"), bytes))) << what;
    }
}

TEST (SafeAudio, FindsTheAudioWhateverTheMetadataClaims)
{
    const juce::String wav = "52494646 ffffff7f 57415645", aiff = "464f524d 7fffffff 41494646";
    const juce::String wavFormat = "666d7420 10000000 0100 0100 44ac0000 88580100 0200 1000";
    // This audio and the AIFF one below hold the same two samples, which is why one set of
    // expectations serves all cases.
    const auto wavAudio = wavFormat + "64617461 04000000 0040 00c0";
    const auto aiffAudio = "434f4d4d 00000012 0001 00000002 0010 400eac44000000000000"
                           "53534e44 0000000c 00000000 00000000 4000 c000";

    // The first string is also the file name, so it has to end in the right extension. Some
    // metadata stands before the audio and has to be skipped, some after it.
    const std::pair<const char*, juce::String> cases[] {
        { "labels without end.wav", wav + wavAudio + "4c495354 f0ffffff 6164746c" },
        { "4 GB of loops.wav", wav + wavAudio + "736d706c f0ffffff" },
        { "deeply nested XML.wav",
          wav + "61786d6c c0270900" + juce::String::repeatedString ("3c613e", 200'000) + wavAudio },
        { "a chunk of odd size.wav", wav + "6e6f7465 01000000 4100" + wavAudio },
        { "64-bit sizes.wav", "52463634 ffffffff 57415645 64733634 1c000000 4c00000000000000 0400000000000000"
                              "0200000000000000 00000000"
                                  + wavFormat + "64617461 ffffffff 0040 00c0" },
        { "4 GB of instrument.aiff", aiff + aiffAudio + "494e5354 fffffff0" },
    };

    for (const auto& [name, hex] : cases)
    {
        juce::MemoryBlock bytes;
        bytes.loadFromHexString (hex);

        const auto decoded = decode (writeBinaryFile (scratch (name), bytes));
        ASSERT_TRUE (decoded) << name;
        // Stops the test on a wrong length, as getSample must not be asked for a sample outside
        // the buffer.
        ASSERT_EQ (decoded->buffer.getNumSamples(), 2) << name;
        EXPECT_NEAR (decoded->buffer.getSample (0, 0), 0.5f, 1.0e-6f) << name;
        EXPECT_NEAR (decoded->buffer.getSample (0, 1), -0.5f, 1.0e-6f) << name;
    }
}

#if JUCE_USE_FLAC
TEST (SafeAudio, BelievesOnlyALengthThatACompressedFileCouldHold)
{
    // Silence compresses to very little, so a limit on the length that is drawn from the file size
    // must still allow a million samples here.
    EXPECT_TRUE (decode (writeAudioFile (scratch ("silence.flac"), constant (0.0, 1'000'000, 1))));

    // 64 million samples, then metadata on which the decoder gives up without having reached the end.
    juce::MemoryBlock bytes;
    // These are 146 bytes in all, far too few for the length they claim.
    bytes.loadFromHexString ("664c6143 00000022 1000 1000 000000 000000 0ac440f0 04000000"
                             + juce::String::repeatedString ("00", 16) + "84000028"
                             + juce::String::repeatedString ("ff", 100));
    EXPECT_FALSE (decode (writeBinaryFile (scratch ("a.flac"), bytes)));
}
#endif

TEST (SafeAudio, ReadsAbsurdValuesAsZero)
{
    auto audio = constant (0.25, 4, 1);
    audio.setSample (0, 0, std::numeric_limits<float>::quiet_NaN());
    audio.setSample (0, 1, std::numeric_limits<float>::infinity());
    // This value is finite, as a float reaches about 3.4e38, so a check for NaN and infinity alone
    // would let it through.
    audio.setSample (0, 2, -3.0e38f);

    // JUCE writes 32-bit WAV files as floating point. Integer samples could not carry these three
    // values.
    const auto decoded = decode (writeAudioFile (scratch ("a.wav"), audio, 44100.0, 32));

    ASSERT_TRUE (decoded);
    const auto* values = decoded->buffer.getReadPointer (0);
    EXPECT_EQ (std::vector (values, values + 4), (std::vector { 0.0f, 0.0f, 0.0f, 0.25f }));
}

} // namespace Orvane::Testing
