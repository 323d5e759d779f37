/*
 * Creates, opens and saves the work folder of a pack, whose path is kept in packWorkFolder. That
 * field changes only after the needed writes have succeeded, so a failure leaves the former folder
 * in place. Before another folder is created or opened, exitPackSession saves the running session,
 * and it does so into the folder that packWorkFolder still names.
 */
#include "model/project/ProjectStore.h"

#include "model/files/SafeFolders.h"
#include "model/files/SafeNames.h"
#include "model/project/PackFolder.h"

namespace Orvane
{
namespace
{

// Numbering starts at 2: if the folder for "Drums" exists, "Drums 2" is tried and then "Drums 3",
// each followed by the work folder suffix. The folder is only named here, not created.
juce::File findFreeWorkFolder (const juce::File& parent, const juce::String& baseName)
{
    auto folder = SafeNames::getChild (parent, baseName + PackFolder::workFolderSuffix);

    for (int number = 2; folder.exists(); ++number)
        folder = SafeNames::getChild (parent, baseName + " " + juce::String (number) + PackFolder::workFolderSuffix);

    return folder;
}

} // namespace

// A folder that is no work folder itself may still stand for one, if PackFolder finds exactly one
// inside it.
juce::File ProjectStore::findPackWorkFolder (const juce::File& folder)
{
    return PackFolder::isWorkFolder (folder) ? folder : PackFolder::findOnlyWorkFolderIn (folder);
}

bool ProjectStore::createPackWork (const juce::String& packName, const juce::File& parentFolder)
{
    const auto parent = parentFolder.isDirectory() ? parentFolder : getPackProjectsFolder();
    const auto folder = findFreeWorkFolder (parent, PackFolder::makeBaseName (packName));

    // The running pack is saved first, so nothing is created on disk if that fails.
    if (! exitPackSession (true) || ! SafeFolders::create (PackFolder::getPresetsFolder (folder))
        || ! PackFolder::writeMeta (folder, packName.trim(), getProjectDisplayName ({})))
        return false;

    packWorkFolder = folder;
    return true;
}

bool ProjectStore::adoptPackWorkFolder (const juce::File& folder)
{
    const auto root = PackFolder::normaliseLayout (folder);

    // Adopting the folder already in use leaves its session running; any other folder ends it
    // first.
    if (! PackFolder::isWorkFolder (root) || (root != packWorkFolder && ! exitPackSession (true)))
        return false;

    // A folder without metadata gets some, named after the folder; existing metadata is not
    // touched.
    if (! PackFolder::getMetaFile (root).existsAsFile()
        && ! PackFolder::writeMeta (root, PackFolder::getPackName (root), getProjectDisplayName ({})))
        return false;

    packWorkFolder = root;
    SafeFolders::create (PackFolder::getPresetsFolder (root));
    return true;
}

bool ProjectStore::openPackWork (const juce::File& folder)
{
    const auto workFolder = findPackWorkFolder (folder);
    // The session is closed here even if the same folder is opened again. Otherwise
    // adoptPackWorkFolder would leave it running, and enterPackSession would return early without
    // reading the folder.
    return workFolder.isDirectory() && exitPackSession (true) && adoptPackWorkFolder (workFolder) && enterPackSession();
}

// Both results are cleared first, so nothing from an earlier pack remains. A missing cover is no
// failure: it leaves an empty File.
bool ProjectStore::readPackWorkMeta (juce::String& packName, juce::File& cover) const
{
    packName.clear();
    cover = juce::File();

    if (juce::String pluginName; ! PackFolder::readMeta (packWorkFolder, packName, pluginName))
        return false;

    if (const auto file = packWorkFolder.getChildFile (PackFolder::coverFileName); file.existsAsFile())
        cover = file;

    return true;
}

bool ProjectStore::savePackWork (const juce::String& packName, const juce::File& cover)
{
    return packWorkFolder.isDirectory() && savePackWorkTo (packWorkFolder, packName, cover);
}

bool ProjectStore::savePackWorkAs (const juce::File& target, const juce::String& packName, const juce::File& cover)
{
    const auto folder = PackFolder::resolveSaveTarget (target, packName);
    // An empty File means that no target could be settled on, and nothing is written.
    return folder != juce::File() && savePackWorkTo (folder, packName, cover);
}

bool ProjectStore::savePackWorkTo (const juce::File& folder, const juce::String& packName, const juce::File& cover)
{
    // Modified presets are resaved first, so that the folder receives their latest state.
    if ((packSessionActive && ! resaveModifiedPresets())
        || ! PackFolder::writePackWork (folder, *this, packName, cover))
        return false;

    // Outside a pack session the marks are the instrument's.
    if (packSessionActive)
        modifiedPresetNames.clear();

    // After saving under another name, work goes on in the new folder and later saves go there.
    packWorkFolder = folder;
    return true;
}

} // namespace Orvane
