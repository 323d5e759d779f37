/*
 * Reads a pack's manifest from an installed folder, from an archive, or from a path that may lead
 * to either. Parsed roots go through toManifest, which turns a null root into a default
 * PackManifest, so callers see empty fields rather than an error. Only the route through an
 * installed folder fills in a missing name.
 */
#include "packs/ExpansionPackArchive.h"

#include "model/files/SafeNames.h"
#include "model/files/SafeXml.h"

namespace Orvane::ExpansionPackArchive
{
namespace
{

constexpr juce::int64 maxManifestBytes = 16 * 1024 * 1024;

std::unique_ptr<juce::XmlElement> parseManifest (const juce::File& packFolder)
{
    return SafeXml::parse (SafeNames::getChild (packFolder, PackManifest::fileName));
}

PackManifest toManifest (const std::unique_ptr<juce::XmlElement>& root)
{
    return root != nullptr ? PackManifest::fromXml (*root) : PackManifest();
}

} // namespace

juce::StringArray getManifestPresetNames (const juce::File& packFolder)
{
    const auto root = parseManifest (packFolder);
    return root != nullptr ? PackManifest::readPresetNames (*root) : juce::StringArray();
}

PackManifest readInstalledManifest (const juce::File& packFolder)
{
    auto manifest = toManifest (parseManifest (packFolder));

    // A manifest that is absent or has no name still yields one here: the folder "Keys" gives
    // "Keys". The other fields stay as they were read.
    if (manifest.name.isEmpty())
        manifest.name = packFolder.getFileNameWithoutExtension();

    return manifest;
}

PackManifest readManifestFromArchiveEntry (ZipEntries::Archive& archive, int entryIndex)
{
    // An entry that is damaged or unpacks to more than 16 MiB comes back as an empty block, so a
    // manifest is not parsed in part.
    const auto bytes = archive.read (entryIndex, maxManifestBytes);
    return toManifest (SafeXml::parse (juce::MemoryInputStream (bytes, false).readEntireStreamAsString()));
}

PackManifest readManifestFromPath (const juce::File& path)
{
    if (isPackFile (path))
    {
        ZipEntries::Archive archive (path);
        return readManifestFromArchive (archive);
    }

    const auto root = findPackRoot (path);
    return root.isDirectory() ? readInstalledManifest (root) : PackManifest();
}

PackManifest readManifestFromArchive (ZipEntries::Archive& archive)
{
    // The name is matched by its end and in any case, so "My Pack/Manifest.XML" counts too. The
    // first match decides, even if it does not parse.
    for (int i = 0; i < archive.getNumEntries(); ++i)
        if (archive.getName (i).endsWithIgnoreCase (PackManifest::fileName))
            return readManifestFromArchiveEntry (archive, i);

    return {};
}

} // namespace Orvane::ExpansionPackArchive
