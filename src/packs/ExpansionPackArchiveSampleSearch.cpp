/*
 * Finds the file that holds a sample's audio, given the sample's id. The widest search,
 * resolveSampleSource, tries the session's folders, then the exported presets' folders in the
 * project and those of the caller, and last the path stored with the sample. The order of the
 * folders decides which of several matches wins, and a default juce::File means that nothing was
 * found.
 */
#include "packs/ExpansionPackExport.h"

#include "model/files/SafeFolders.h"
#include "model/files/SafeNames.h"
#include "model/files/SampleFileCodec.h"
#include "model/project/FolderNames.h"
#include "model/project/PresetFolder.h"
#include "model/project/SampleFileFinder.h"
#include "model/records/Ids.h"

namespace Orvane::ExpansionPackArchive
{

bool isSampleFileExtension (const juce::String& extension)
{
    return PresetFolder::isSampleFileExtension (extension);
}

juce::String normaliseSampleId (const juce::String& id)
{
    return SamplePool::normaliseIdText (id);
}

void collectSampleSearchFolders (juce::Array<juce::File>& folders, const juce::File& presetsFolder,
                                 const juce::File& samplesFolder, const juce::File& projectPresetsFolder,
                                 const juce::String& presetName)
{
    // The named preset's folder goes first because the searches stop at their first match.
    // findSampleFileInFolders passes no name, so its list starts with samplesFolder, if that
    // exists.
    if (presetName.isNotEmpty())
    {
        folders.addIfNotAlreadyThere (PresetFolder::getSamplesFolder (presetsFolder, presetName));

        if (projectPresetsFolder.isDirectory())
            folders.addIfNotAlreadyThere (PresetFolder::getSamplesFolder (projectPresetsFolder, presetName));
    }

    if (samplesFolder.isDirectory())
        folders.addIfNotAlreadyThere (samplesFolder);

    // Adds the sample folder of each preset's own folder, whether or not it exists. One that is
    // listed already keeps its earlier place.
    for (const auto& parent : { presetsFolder, projectPresetsFolder })
        for (const auto& ownFolder : SafeFolders::listSubFolders (parent))
            folders.addIfNotAlreadyThere (ownFolder.getChildFile (FolderNames::samples));
}

juce::File findSampleFileInFolders (const juce::String& id, const juce::File& presetsFolder,
                                    const juce::File& samplesFolder, const juce::File& extraFolder)
{
    juce::Array<juce::File> folders;
    collectSampleSearchFolders (folders, presetsFolder, samplesFolder, extraFolder, {});

    // Exact names are tried in the whole list before ids are compared in normalised form, so an
    // exact name in the last folder beats another spelling in the first. Within a folder the WAV
    // file wins.
    for (const auto& folder : folders)
        for (const auto* extension : { SampleFileFinder::wavExtension, SampleFileCodec::fileExtension })
            if (const auto file = SafeNames::getChild (folder, id + extension); file.existsAsFile())
                return file;

    return findSampleFileById (id, folders);
}

juce::File findSampleFileById (const juce::String& id, const juce::Array<juce::File>& folders)
{
    const auto key = normaliseSampleId (id);

    // An empty key would equal that of a file whose name also normalises to nothing, so it is not
    // searched for.
    if (key.isEmpty())
        return {};

    for (const auto& folder : folders)
        for (const auto& file : SafeFolders::listFiles (folder))
            if (normaliseSampleId (file.getFileNameWithoutExtension()) == key
                && isSampleFileExtension (file.getFileExtension()))
                return file;

    return {};
}

juce::File resolveSampleSource (const juce::ValueTree& sample, const juce::File& presetsFolder,
                                const juce::File& samplesFolder, const juce::File& projectPresetsFolder,
                                const juce::StringArray& exported, const juce::Array<juce::File>& searchFolders)
{
    const auto id = sample[Id::id].toString();

    if (id.isEmpty())
        return {};

    // The empty last argument keeps the project's folders out of this step; they have their turn
    // below.
    if (const auto file = findSampleFileInFolders (id, presetsFolder, samplesFolder, {}); file.existsAsFile())
        return file;

    juce::Array<juce::File> folders;

    // Folders may be listed twice here. The search stops at its first match, so a repeat cannot
    // change the result.
    for (const auto& presetName : exported)
        folders.add (PresetFolder::getSamplesFolder (projectPresetsFolder, presetName));

    folders.addArray (searchFolders);

    if (const auto file = findSampleFileById (id, folders); file.existsAsFile())
        return file;

    // juce::File expects an absolute path, so the text is checked before a File is made of it. A
    // path whose file is gone gives an empty File.
    const auto path = sample[Id::originalPath].toString();
    return juce::File::isAbsolutePath (path) && juce::File (path).existsAsFile() ? juce::File (path) : juce::File();
}

} // namespace Orvane::ExpansionPackArchive
