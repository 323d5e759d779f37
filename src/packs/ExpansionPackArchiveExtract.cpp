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

bool hasPlausibleSizes (const juce::ZipFile& archive, juce::int64 archiveBytes)
{
    juce::int64 unpackedBytes = 0;

    for (int i = 0; i < archive.getNumEntries(); ++i)
    {
        if (ZipEntries::getName (archive, i).length() > maxEntryNameLength)
            return false;

        unpackedBytes += archive.getEntry (i)->uncompressedSize;
    }

    return unpackedBytes <= std::min (maxUnpackedBytes, archiveBytes * maxCompressionRatio);
}

/** An entry that stands for a link becomes an ordinary file, so no later entry can be led astray by it. */
bool extractEntry (juce::ZipFile& archive, int index, juce::uint32 checksum, const juce::File& targetFolder)
{
    const auto name = ZipEntries::getName (archive, index);
    const auto file = resolveEntryTarget (targetFolder, name);

    if (name.endsWithChar ('/') || file == juce::File())
        return true;

    const auto unpack = [&] (juce::OutputStream& output)
    { return ZipEntries::unpack (archive, index, output) == checksum; };

    return SafeFolders::create (file.getParentDirectory()) && SafeFiles::write (file, unpack);
}

} // namespace

bool extractArchive (const juce::File& archiveFile, const juce::File& targetFolder)
{
    juce::ZipFile archive (archiveFile);
    const auto checksums = ZipEntries::readChecksums (archiveFile);

    if (checksums.empty() || static_cast<int> (checksums.size()) != archive.getNumEntries()
        || ! hasPlausibleSizes (archive, archiveFile.getSize()) || ! SafeFolders::recreate (targetFolder))
        return false;

    for (int i = 0; i < archive.getNumEntries(); ++i)
        if (! extractEntry (archive, i, checksums[static_cast<size_t> (i)], targetFolder))
            return false;

    return findPackRoot (targetFolder).isDirectory();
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
