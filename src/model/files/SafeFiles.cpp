#include "model/files/SafeFiles.h"

#include "model/files/SafeReads.h"

namespace Orvane::SafeFiles
{
namespace
{

bool fill (const juce::File& file, const std::function<bool (juce::OutputStream&)>& writer)
{
    juce::FileOutputStream stream (file);

    if (! stream.openedOk() || ! writer (stream))
        return false;

    // A write that a full disk cut short sets no error, but shows in the size.
    stream.flush();
    return stream.getStatus().wasOk() && file.getSize() >= stream.getPosition();
}

} // namespace

bool write (const juce::File& target, const std::function<bool (juce::OutputStream&)>& writer)
{
    if (target == juce::File() || target.isDirectory())
        return false;

    const auto partial = target.getSiblingFile ("." + juce::Uuid().toString() + ".partial");

    if (fill (partial, writer) && move (partial, target))
        return true;

    partial.deleteFile();
    return false;
}

bool writeBytes (const juce::File& target, const void* data, size_t numBytes)
{
    return write (target, [&] (juce::OutputStream& stream) { return numBytes == 0 || stream.write (data, numBytes); });
}

bool writeXml (const juce::File& target, const juce::XmlElement& xml)
{
    const auto text = xml.toString();
    return writeBytes (target, text.toRawUTF8(), text.getNumBytesAsUTF8());
}

bool copy (const juce::File& source, const juce::File& target)
{
    const auto input = SafeReads::open (source, maxCopyBytes);

    if (input == nullptr || source == target)
        return input != nullptr;

    const auto copyAll = [&] (juce::OutputStream& output)
    { return output.writeFromInputStream (*input, -1) == input->getTotalLength(); };

    return write (target, copyAll);
}

bool haveSameContent (const juce::File& a, const juce::File& b)
{
    return SafeReads::haveSameContent (a, b, maxCopyBytes);
}

bool move (const juce::File& source, const juce::File& target)
{
    std::error_code error;
    std::filesystem::rename (toPath (source), toPath (target), error);
    return ! error;
}

std::filesystem::path toPath (const juce::File& file)
{
#if JUCE_WINDOWS
    return file.getFullPathName().toWideCharPointer();
#else
    return file.getFullPathName().toRawUTF8();
#endif
}

} // namespace Orvane::SafeFiles
