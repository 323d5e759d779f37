/*
 * Supplies the picker's rows and the folder it starts in. listEntries gives the parent folder,
 * then the subfolders that hold packs, then the folder's own packs, the last two groups sorted by
 * name. The last folder is one static value shared by all pickers: getLastFolder checks it on each
 * call, and rememberFolder writes through the reference it returns.
 */
#include "ui/dialogs/ExpansionPackPickerDialog.h"

#include "model/files/AppFolders.h"
#include "model/files/FileComparators.h"
#include "model/files/SafeReads.h"
#include "packs/ExpansionPackArchive.h"

namespace Orvane
{
namespace
{

juce::Array<juce::File> listSorted (juce::Array<juce::File> files)
{
    FileNameComparator byName;
    files.sort (byName, true);
    return files;
}

/** Only what could be installed: a pipe, a device, a broken link or a loop of links may bear the name as well. */
juce::Array<juce::File> listPackFiles (const juce::File& folder)
{
    auto files = folder.findChildFiles (juce::File::findFiles, false, ExpansionPackPickerDialog::getPackWildcard());
    files.removeIf ([] (const juce::File& file) { return ! SafeReads::isRegularFile (file); });
    return files;
}

} // namespace

juce::File& ExpansionPackPickerDialog::getLastFolder()
{
    static auto folder = AppFolders::getDesktop();

    if (! folder.isDirectory())
        folder = AppFolders::getDocuments();

    return folder;
}

void ExpansionPackPickerDialog::rememberFolder (const juce::File& fileOrFolder)
{
    // A path that is not an existing folder counts as a file, so its parent is taken; if that is
    // missing too, the old folder stays.
    const auto folder = fileOrFolder.isDirectory() ? fileOrFolder : fileOrFolder.getParentDirectory();

    if (folder.isDirectory())
        getLastFolder() = folder;
}

bool ExpansionPackPickerDialog::isPackFile (const juce::File& file)
{
    return ExpansionPackArchive::isPackFile (file);
}

juce::String ExpansionPackPickerDialog::getPackWildcard()
{
    return juce::String ("*") + ExpansionPackArchive::packFileExtension;
}

bool ExpansionPackPickerDialog::folderContainsPacks (const juce::File& folder)
{
    return folder.isDirectory() && ! listPackFiles (folder).isEmpty();
}

juce::String ExpansionPackPickerDialog::formatFileSize (juce::int64 bytes)
{
    if (bytes <= 0)
        return {};

    // For example, 2,621,440 bytes are 2,560 KB or 2.5 MB and show as "2.5 MB", while 512,000
    // bytes are about 0.49 MB and so are given in KB.
    const auto kilobytes = static_cast<double> (bytes) / 1024.0;
    const auto megabytes = kilobytes / 1024.0;
    return megabytes >= 1.0 ? juce::String (megabytes, 1) + " MB" : juce::String (kilobytes, 0) + " KB";
}

juce::Array<ExpansionPackPickerDialog::Entry> ExpansionPackPickerDialog::listEntries (const juce::File& folder)
{
    // The parent must stay the first row, as refreshListing looks only there to enable the parent
    // button.
    juce::Array<Entry> rows;

    // A root is its own parent.
    if (const auto parent = folder.getParentDirectory(); parent != folder && parent.isDirectory())
        rows.add ({ Entry::Kind::parentFolder, parent, {}, {} });

    // The search does not go deeper, so a subfolder whose packs all lie further down is not
    // listed.
    for (const auto& child : listSorted (folder.findChildFiles (juce::File::findDirectories, false, "*")))
        if (folderContainsPacks (child))
            rows.add ({ Entry::Kind::folder, child, {}, {} });

    for (const auto& pack : listSorted (listPackFiles (folder)))
        rows.add ({ Entry::Kind::pack, pack, formatFileSize (pack.getSize()),
                    ExpansionPackArchive::loadCoverImageFromPath (pack) });

    return rows;
}

} // namespace Orvane
