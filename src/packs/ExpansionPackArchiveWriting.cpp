/*
 * Writes the files that make up a pack: presets as blobs, a cover fitted to a fixed size, and the
 * archive itself. zipFolder first queues the files through addFolderToZip; the builder reads and
 * compresses them later, in writeToStream, so they must stay in place until zipFolder returns.
 */
#include "packs/ExpansionPackExport.h"

#include "model/files/BlobFileCodec.h"
#include "model/files/SafeFiles.h"
#include "model/layout/AssetStore.h"

namespace Orvane::ExpansionPackArchive
{
namespace
{

constexpr int coverSize = 256;
constexpr int compressionLevel = 9;

/** Beyond these the fields of a zip archive overflow, which juce::ZipFile::Builder does not notice. */
constexpr juce::int64 maxArchiveBytes = std::numeric_limits<juce::uint32>::max();
constexpr int maxArchiveEntries = std::numeric_limits<juce::uint16>::max();

} // namespace

bool convertPresetFile (const juce::File& source, const juce::File& target)
{
    const auto xml = PresetLibrary::readPresetXml (source);
    return xml != nullptr && BlobFileCodec::writeXml (*xml, target);
}

bool writeFittedCover (const juce::File& source, const juce::File& target)
{
    if (! source.existsAsFile())
        return true;

    const auto image = fitImage (loadImageFile (source), coverSize);
    return image.isValid() && AssetStore::writePngFile (image, target);
}

bool addFolderToZip (juce::ZipFile::Builder& builder, const juce::File& folder, const juce::String& prefix)
{
    if (! folder.isDirectory())
        return false;

    auto files = folder.findChildFiles (juce::File::findFiles, true);
    // Sorting makes the order of the entries independent of the order in which the file system
    // lists them.
    files.sort();

    for (const auto& file : files)
    {
        // On Windows the relative path has backslashes, but zip names use slashes. With the prefix
        // "Extra", "A\b.wav" becomes "Extra/A/b.wav".
        const auto path = file.getRelativePathFrom (folder).replaceCharacter ('\\', '/');
        builder.addFile (file, compressionLevel, prefix.isEmpty() ? path : prefix + "/" + path);
    }

    // 65535 files pass and one more fails, in which case zipFolder writes no archive.
    return files.size() <= maxArchiveEntries;
}

bool zipFolder (const juce::File& folder, const juce::File& target)
{
    juce::ZipFile::Builder builder;

    // The compressed size is known only after writing, so the position is checked last: 4294967295
    // bytes pass, one more makes the writer report failure.
    const auto writeArchive = [&] (juce::OutputStream& stream)
    { return builder.writeToStream (stream, nullptr) && stream.getPosition() <= maxArchiveBytes; };

    return addFolderToZip (builder, folder, {}) && SafeFiles::write (target, writeArchive);
}

} // namespace Orvane::ExpansionPackArchive
