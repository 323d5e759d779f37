#include "packs/ExpansionPackArchive.h"

#include "model/files/SafeFiles.h"
#include "model/files/SafeFolders.h"
#include "model/files/SafeNames.h"
#include "packs/ZipEntries.h"

namespace Orvane::ExpansionPackArchive
{
namespace
{

constexpr int maxEntryNameLength = 1024;
constexpr juce::int64 maxUnpackedBytes = juce::int64 (16) * 1024 * 1024 * 1024;

/** Deflating can do no better than this, so an archive that claims more lies, or its entries share their data. */
constexpr juce::int64 maxCompressionRatio = 1032;

bool hasPlausibleSizes (const ZipEntries::Archive& archive, juce::int64 archiveBytes)
{
    juce::int64 unpackedBytes = 0;

    for (const auto& entry : archive.getEntries())
    {
        if (entry.name.length() > maxEntryNameLength)
            return false;

        unpackedBytes += entry.unpackedSize;
    }

    return unpackedBytes <= std::min (maxUnpackedBytes, archiveBytes * maxCompressionRatio);
}

/** Whether a file stands where the archive wants a folder, or a folder where it wants a file. */
bool clashes (const juce::File& file, const juce::File& targetFolder)
{
    for (auto folder = file.getParentDirectory(); folder.isAChildOf (targetFolder);
         folder = folder.getParentDirectory())
        if (folder.exists() && ! folder.isDirectory())
            return true;

    return file.isDirectory();
}

/** An entry that stands for a link becomes an ordinary file, so no later entry can be led astray by it. */
ZipEntries::Unpacked extractEntry (ZipEntries::Archive& archive, int index, const juce::File& targetFolder)
{
    const auto name = archive.getName (index);
    const auto file = resolveEntryTarget (targetFolder, name);

    if (name.endsWithChar ('/') || file == juce::File())
        return ZipEntries::Unpacked::whole;

    if (clashes (file, targetFolder))
        return ZipEntries::Unpacked::damaged;

    auto unpacked = ZipEntries::Unpacked::unwritable;
    const auto unpack = [&] (juce::OutputStream& output)
    { return (unpacked = archive.unpack (index, output)) == ZipEntries::Unpacked::whole; };

    if (! SafeFolders::create (file.getParentDirectory()))
        return ZipEntries::Unpacked::unwritable;

    if (SafeFiles::write (file, unpack))
        return ZipEntries::Unpacked::whole;

    // The entry came out whole, so the write failed.
    return unpacked == ZipEntries::Unpacked::whole ? ZipEntries::Unpacked::unwritable : unpacked;
}

} // namespace

ZipEntries::Unpacked unpackArchive (const juce::File& archiveFile, const juce::File& targetFolder)
{
    ZipEntries::Archive archive (archiveFile);

    if (archive.getNumEntries() == 0 || ! hasPlausibleSizes (archive, archiveFile.getSize()))
        return ZipEntries::Unpacked::damaged;

    if (! SafeFolders::recreate (targetFolder))
        return ZipEntries::Unpacked::unwritable;

    for (int i = 0; i < archive.getNumEntries(); ++i)
        if (const auto unpacked = extractEntry (archive, i, targetFolder); unpacked != ZipEntries::Unpacked::whole)
            return unpacked;

    return findPackRoot (targetFolder).isDirectory() ? ZipEntries::Unpacked::whole : ZipEntries::Unpacked::damaged;
}

bool extractArchive (const juce::File& archiveFile, const juce::File& targetFolder)
{
    return unpackArchive (archiveFile, targetFolder) == ZipEntries::Unpacked::whole;
}

juce::File resolveEntryTarget (const juce::File& targetFolder, const juce::String& entryName)
{
    auto file = targetFolder;

    for (const auto& step : juce::StringArray::fromTokens (entryName.trim(), "/\\", {}))
    {
        if (step == ".." && file == targetFolder)
            return {};

        if (step == "..")
            file = file.getParentDirectory();
        else if (step.isNotEmpty() && step != ".")
            file = SafeNames::getChild (file, step);
    }

    return file.isAChildOf (targetFolder) ? file : juce::File();
}

} // namespace Orvane::ExpansionPackArchive
