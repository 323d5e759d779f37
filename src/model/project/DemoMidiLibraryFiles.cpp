/*
 * Keeps the MIDI files behind the library's entries on disk, each stored under its id. Loading
 * restores entries from a tree, points them at their stored copies in the folder, and scans the
 * folder itself when no entry came of that. Single and folder imports both end in importAs, which
 * checks a file, copies it and records the entry. Syncing goes the other way and makes a folder
 * match the entries. The entries are shared state, so the code here takes the lock wherever it
 * touches the map directly.
 */
#include "model/project/DemoMidiLibrary.h"

#include "model/files/SafeFiles.h"
#include "model/files/SafeFolders.h"
#include "model/files/SafeMidi.h"
#include "model/records/Sample.h"

#include <algorithm>
#include <set>

namespace Orvane
{
namespace
{

// Separated by a semicolon because hasFileExtension tests every part, so one call accepts both
// spellings.
constexpr auto midiExtensions = ".mid;.midi";

juce::Array<juce::File> listMidiFiles (const juce::File& folder)
{
    auto files = SafeFolders::listFiles (folder);
    files.removeIf ([] (const juce::File& file) { return ! file.hasFileExtension (midiExtensions); });
    return files;
}

juce::File getStoredFile (const juce::File& folder, const juce::Uuid& id)
{
    return folder.getChildFile (DemoMidiLibrary::getStoredFileName (id));
}

// An empty File means that there is no stored copy; relinkFiles relies on that to leave an entry
// alone.
juce::File findStoredFile (const juce::File& folder, const juce::Uuid& id)
{
    const auto file = getStoredFile (folder, id);
    return folder.isDirectory() && file.existsAsFile() ? file : juce::File();
}

// A target that already has the content counts as stored, so a repeated scan or sync does not
// write it again.
bool store (const juce::File& source, const juce::File& target)
{
    return SafeFiles::haveSameContent (source, target) || SafeFiles::copy (source, target);
}

bool isCopyOfAny (const juce::File& file, const juce::Array<juce::File>& others)
{
    return std::any_of (others.begin(), others.end(),
                        [&] (const auto& other) { return SafeFiles::haveSameContent (file, other); });
}

/** The id under which a file is stored; the null id for a file with an ordinary name. */
juce::Uuid getIdInName (const juce::File& file)
{
    // The name is tested first because the Uuid constructor does not reject ordinary text.
    const auto name = file.getFileNameWithoutExtension();
    return Sample::isBareIdText (name) ? juce::Uuid (name) : juce::Uuid::null();
}

/** The same on every load and every machine, so that a scan recognises the copies of earlier scans. */
juce::Uuid deriveIdFromName (const juce::File& file)
{
    // Seeding with the hash of the file name makes the 16 bytes repeatable. The folder plays no
    // part, so two files called "loop.mid" in different folders derive the same id; chooseIdFor
    // resolves that clash.
    juce::Random generator (file.getFileName().hashCode64());
    juce::uint8 bytes[16] {};

    for (auto& byte : bytes)
        byte = static_cast<juce::uint8> (generator.nextInt (256));

    return juce::Uuid (bytes);
}

} // namespace

juce::String DemoMidiLibrary::getStoredFileName (const juce::Uuid& id)
{
    return id.toString() + ".mid";
}

juce::File DemoMidiLibrary::getMidiFile (const juce::Uuid& id, const juce::File& folder) const
{
    const juce::ScopedLock scopedLock (lock);

    // The entry's own file comes first. If it has gone, or the id has no entry, a stored copy in
    // the folder still serves.
    if (const auto found = entries.find (id); found != entries.end() && found->second.file.existsAsFile())
        return found->second.file;

    return findStoredFile (folder, id);
}

void DemoMidiLibrary::loadFromTreeAndFolder (const juce::File& folder, const juce::ValueTree& demoMidis)
{
    // The order matters: relinking changes only entries that exist already, and the scan runs only
    // when the tree gave none, so loose files are not added to a restored library.
    fromValueTree (demoMidis);
    relinkFiles (folder);

    if (isEmpty())
        importFolder (folder);

    notifyDemoMidisChanged();
}

bool DemoMidiLibrary::tryLoadFromTreeAndFolder (const juce::File& folder, const juce::ValueTree& demoMidis)
{
    loadFromTreeAndFolder (folder, demoMidis);
    // Tells whether there was a source to load from, not whether anything was found: an existing
    // folder without MIDI files gives true.
    return folder.isDirectory() || demoMidis.getNumChildren() > 0;
}

std::optional<juce::Uuid> DemoMidiLibrary::importFile (const juce::File& file, const juce::File& storageFolder)
{
    // A default Uuid is random, so importing the same file twice this way makes two entries,
    // unlike a folder scan.
    const juce::Uuid id;
    return importAs (id, file, storageFolder) ? std::optional (id) : std::nullopt;
}

void DemoMidiLibrary::importFolder (const juce::File& folder)
{
    juce::Array<juce::File> namedFiles, storedFiles;

    // The folder is both source and storage, so "song.mid" soon lies beside its own copy named by
    // id. Listing everything before the first import keeps new copies out of this scan.
    for (const auto& file : listMidiFiles (folder))
        (getIdInName (file).isNull() ? namedFiles : storedFiles).add (file);

    for (const auto& file : namedFiles)
        importAs (chooseIdFor (file), file, folder);

    // Named files had their turn first, so a copy from an earlier scan is recognised here by its
    // id having an entry, or by sharing its content with a named file. Importing it would show the
    // same MIDI twice.
    for (const auto& file : storedFiles)
        if (const auto id = getIdInName (file); ! getDemoMidi (id) && ! isCopyOfAny (file, namedFiles))
            importAs (id, file, folder);
}

bool DemoMidiLibrary::importAs (const juce::Uuid& id, const juce::File& file, const juce::File& storageFolder)
{
    if (! file.hasFileExtension (midiExtensions) || ! SafeMidi::read (file))
        return false;

    const auto storedFile = getStoredFile (storageFolder, id);
    // Failing to store is no failure to import: the entry then refers to the source file.
    const auto isStored = SafeFolders::create (storageFolder) && store (file, storedFile);
    const DemoMidi info { id, file.getFileNameWithoutExtension(), file.getFullPathName() };

    {
        // The lock covers just the map change and is released before the notification. An existing
        // entry with this id is replaced.
        const juce::ScopedLock scopedLock (lock);
        entries.insert_or_assign (id, DemoMidiEntry { info, isStored ? storedFile : file });
    }

    notifyDemoMidisChanged();
    return true;
}

juce::Uuid DemoMidiLibrary::chooseIdFor (const juce::File& file) const
{
    const juce::ScopedLock scopedLock (lock);

    // A path that was imported before keeps its id, so scanning again replaces the entry rather
    // than adding one.
    for (const auto& [id, entry] : entries)
        if (entry.info.originalPath == file.getFullPathName())
            return id;

    const auto derivedId = deriveIdFromName (file);
    return entries.contains (derivedId) ? juce::Uuid() : derivedId;
}

bool DemoMidiLibrary::syncToFolder (const juce::File& folder) const
{
    if (! SafeFolders::create (folder))
        return false;

    std::set<juce::File> storedFiles;

    for (const auto& [id, entry] : copyEntries())
    {
        const auto storedFile = getStoredFile (folder, id);
        // Noted before the file is checked, so that an entry whose current file is missing still
        // protects its stored copy from the clean-up below.
        storedFiles.insert (storedFile);

        if (entry.file.existsAsFile() && ! store (entry.file, storedFile))
            return false;
    }

    // Reached only when every store has succeeded. Whatever MIDI file belongs to no entry is
    // deleted, ordinary names included, so the folder has to be one that the library may manage.
    for (const auto& file : listMidiFiles (folder))
        if (! storedFiles.contains (file))
            file.deleteFile();

    return true;
}

void DemoMidiLibrary::relinkFiles (const juce::File& folder)
{
    const juce::ScopedLock scopedLock (lock);

    // Entries without a stored copy keep the file they had.
    for (auto& [id, entry] : entries)
        if (const auto storedFile = findStoredFile (folder, id); storedFile != juce::File())
            entry.file = storedFile;
}

} // namespace Orvane
