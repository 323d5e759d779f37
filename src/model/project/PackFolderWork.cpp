/*
 * Names, finds, writes and tidies the work folders in which packs are edited. resolveSaveTarget
 * turns a chosen place and a pack name into a work folder, and writePackWork fills that with
 * presets, metadata and cover. normaliseLayout deals with one work folder lying inside another by
 * moving the inner pack up. The metadata is a small XML file holding the pack's name and the
 * plug-in's name.
 */
#include "model/project/PackFolder.h"

#include "model/files/SafeFiles.h"
#include "model/files/SafeFolders.h"
#include "model/files/SafeNames.h"
#include "model/files/SafeXml.h"
#include "model/project/FolderNames.h"
#include "model/project/PresetFolder.h"
#include "model/project/ProjectStore.h"
#include "model/records/Ids.h"

namespace Orvane::PackFolder
{
namespace
{

juce::File getCoverFile (const juce::File& folder)
{
    return SafeNames::getChild (folder, coverFileName);
}

// A missing file counts as success, which makes the cover optional; an empty File can be passed to
// skip the copy on purpose.
bool copyIfPresent (const juce::File& file, const juce::File& target)
{
    return ! file.existsAsFile() || SafeFiles::copy (file, target);
}

/** Returns the folder that has the whole pack: the inner one stays unless all of it could be copied. */
juce::File moveUp (const juce::File& inner, const juce::File& cover)
{
    const auto outer = inner.getParentDirectory();
    const auto presets = getPresetsFolder (inner);

    // The steps stop at the first failure, and the inner folder is removed only after the last
    // one. A failure may leave some files in the outer folder, but the inner pack is still whole.
    if (! SafeFolders::create (getPresetsFolder (outer))
        || (presets.isDirectory() && ! SafeFolders::copyContents (presets, getPresetsFolder (outer)))
        || ! copyIfPresent (getMetaFile (inner), getMetaFile (outer)) || ! copyIfPresent (cover, getCoverFile (outer)))
        return inner;

    SafeFolders::remove (inner);
    return outer;
}

} // namespace

juce::File getPresetsFolder (const juce::File& folder)
{
    return SafeNames::getChild (folder, FolderNames::presets);
}

juce::File getMetaFile (const juce::File& folder)
{
    return SafeNames::getChild (folder, metaFileName);
}

bool hasWorkFolderSuffix (const juce::File& folder)
{
    return folder.getFileName().endsWithIgnoreCase (workFolderSuffix);
}

bool isWorkFolder (const juce::File& folder)
{
    // A folder without the suffix still counts if it holds the metadata; a plain file with the
    // suffix does not.
    return folder.isDirectory() && (hasWorkFolderSuffix (folder) || getMetaFile (folder).existsAsFile());
}

juce::File findOnlyWorkFolderIn (const juce::File& folder)
{
    auto candidates = SafeFolders::listSubFolders (folder);
    // Only the suffix counts here, not the metadata. With none or several candidates there is no
    // clear choice, so the result is an empty File.
    candidates.removeIf ([] (const juce::File& candidate) { return ! hasWorkFolderSuffix (candidate); });
    return candidates.size() == 1 ? candidates.getFirst() : juce::File();
}

juce::String getPackName (const juce::File& folder)
{
    // The suffix is cut in any case, just as it is recognised in any case:
    // "Drums.v2.orvanepackwork" gives "Drums.v2". Without the suffix, "Drums.v2" gives "Drums".
    return hasWorkFolderSuffix (folder) ? folder.getFileName().upToLastOccurrenceOf (workFolderSuffix, false, true)
                                        : folder.getFileNameWithoutExtension();
}

juce::String makeBaseName (const juce::String& packName)
{
    const auto baseName = juce::File::createLegalFileName (packName.trim());
    return baseName.isEmpty() ? "Untitled Pack" : baseName;
}

bool writeMeta (const juce::File& folder, const juce::String& name, const juce::String& pluginName)
{
    juce::XmlElement root (Id::PackWork);
    root.setAttribute (Id::name, name);
    root.setAttribute (Id::pluginName, pluginName);
    return SafeFiles::writeXml (getMetaFile (folder), root);
}

bool readMeta (const juce::File& folder, juce::String& name, juce::String& pluginName)
{
    const auto root = SafeXml::parse (getMetaFile (folder));

    if (root == nullptr)
        return false;

    // A missing attribute gives an empty text and still counts as success.
    name = root->getStringAttribute (Id::name);
    pluginName = root->getStringAttribute (Id::pluginName);
    return true;
}

bool hasPresetFiles (const juce::File& folder)
{
    return ! PresetLibrary::listPresetFiles (folder).isEmpty();
}

bool recreateFolder (const juce::File& folder)
{
    return SafeFolders::recreate (folder);
}

juce::File resolveSaveTarget (const juce::File& target, const juce::String& name)
{
    // An empty target stays empty, and a target that is already a work folder is used as it is,
    // whatever the pack's name.
    if (target == juce::File() || hasWorkFolderSuffix (target))
        return target;

    // With the name "Drums", an existing folder "Music" gives "Music/Drums.orvanepackwork". A
    // target that is no existing folder, say "Music/old.txt", gives the same, since its parent is
    // taken.
    return SafeNames::getChild (target.isDirectory() ? target : target.getParentDirectory(),
                                makeBaseName (name) + workFolderSuffix);
}

juce::File normaliseLayout (const juce::File& folder)
{
    if (! folder.isDirectory())
        return folder;

    if (const auto parent = folder.getParentDirectory();
        hasWorkFolderSuffix (parent) && getMetaFile (parent).existsAsFile())
    {
        // Inside a work folder, a nested pack is moved up into it. Any other sub-folder, the
        // presets folder above all, merely means that the pack around it was chosen, so the parent
        // is returned.
        const auto isNestedPack = isWorkFolder (folder) && folder != getPresetsFolder (parent);
        return isNestedPack ? moveUp (folder, getCoverFile (folder)) : parent;
    }

    const auto inner = findOnlyWorkFolderIn (folder);

    // The inner pack moves up only into a work folder that has no presets of its own, so no
    // presets are mixed or overwritten.
    if (! isWorkFolder (folder) || hasPresetFiles (getPresetsFolder (folder))
        || ! hasPresetFiles (getPresetsFolder (inner)))
        return folder;

    // A cover that the outer folder already has wins; the empty File makes copyIfPresent leave it
    // alone.
    return moveUp (inner, getCoverFile (folder).existsAsFile() ? juce::File() : getCoverFile (inner));
}

bool writePackWork (const juce::File& folder, const ProjectStore& store, const juce::String& name,
                    const juce::File& cover)
{
    // During a pack session the presets come from the session's folder, otherwise from the store's
    // work folder.
    const auto presets = store.isPackSessionActive() ? ProjectStore::getPackSessionPresetsFolder()
                                                     : getPresetsFolder (store.getPackWorkFolder());

    // Each step runs only if the one before succeeded, so metadata and cover are not touched when
    // copying the presets fails.
    return PresetFolder::copyAllPresets (presets, getPresetsFolder (folder))
        && writeMeta (folder, name.trim(), store.getProjectDisplayName ({}))
        && copyIfPresent (cover, getCoverFile (folder));
}

} // namespace Orvane::PackFolder
