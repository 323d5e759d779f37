#include "model/files/BlobFileCodec.h"

#include "model/files/PayloadScramble.h"
#include "model/files/SafeFiles.h"
#include "model/files/SafeFolders.h"
#include "model/files/SafeReads.h"
#include "model/files/SafeXml.h"

namespace Orvane::BlobFileCodec
{
namespace
{

constexpr auto magic = static_cast<int> (juce::ByteOrder::makeInt ('O', 'R', 'V', 'B'));
constexpr char version = 1;
constexpr juce::int64 headerSize = 5;

bool readMagic (juce::InputStream* stream)
{
    return stream != nullptr && stream->readInt() == magic;
}

} // namespace

bool writeBytes (const void* data, size_t numBytes, const juce::File& file)
{
    if (data == nullptr || numBytes == 0 || numBytes > static_cast<size_t> (maxPayloadBytes))
        return false;

    const auto writeContainer = [&] (juce::OutputStream& stream) {
        return stream.writeInt (magic) && stream.writeByte (version) && PayloadScramble::write (stream, data, numBytes);
    };

    return SafeFolders::create (file.getParentDirectory()) && SafeFiles::write (file, writeContainer);
}

bool writeText (const juce::String& text, const juce::File& file)
{
    return writeBytes (text.toRawUTF8(), text.getNumBytesAsUTF8(), file);
}

bool writeXml (const juce::XmlElement& xml, const juce::File& file)
{
    return writeText (xml.toString(), file);
}

bool readBytes (const juce::File& file, juce::MemoryBlock& payload)
{
    const auto stream = SafeReads::open (file, headerSize + maxPayloadBytes);
    return readMagic (stream.get()) && stream->readByte() == version
        && PayloadScramble::readRest (*stream, maxPayloadBytes, payload);
}

juce::String readText (const juce::File& file)
{
    // A stream copes with bytes that are no text, as under another key, and with a byte-order mark that ends them.
    juce::MemoryBlock payload;
    return readBytes (file, payload) ? juce::MemoryInputStream (payload, false).readEntireStreamAsString()
                                     : juce::String();
}

std::unique_ptr<juce::XmlElement> readXml (const juce::File& file)
{
    return SafeXml::parse (readText (file));
}

bool isBlobFile (const juce::File& file)
{
    return readMagic (SafeReads::open (file, std::numeric_limits<juce::int64>::max()).get());
}

} // namespace Orvane::BlobFileCodec
