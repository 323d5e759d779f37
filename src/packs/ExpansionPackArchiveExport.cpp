/*
 * Exports chosen presets as one pack archive. The project is brought up to date first, then the
 * names are looked up among the exportable files, and only then is the pack put together in a
 * temporary folder and zipped. Adding the presets gathers the samples and names that the later
 * steps use, so the order of the steps is fixed. The first failure ends the export with a message.
 */
#include "packs/ExpansionPackExport.h"

#include "model/files/SafeFolders.h"
#include "model/files/SafeNames.h"
#include "model/files/TemporaryFolders.h"
#include "model/project/FolderNames.h"
#include "model/project/PackFolder.h"
#include "model/project/PresetFolder.h"
#include "model/records/Ids.h"

namespace Orvane::ExpansionPackArchive
{
namespace
{

// Gives the first match, or an empty file when there is none, which both callers test for.
juce::File findByName (const juce::Array<juce::File>& presetFiles, const juce::String& name)
{
    for (const auto& file : presetFiles)
        if (PresetFolder::isNamed (file, name))
            return file;

    return {};
}

juce::String describePresetFailure (const juce::File& presetFile)
{
    return "Failed to encrypt preset: " + presetFile.getFileNameWithoutExtension();
}

juce::String describeSampleFailure (const juce::ValueTree& sample)
{
    return "Failed to export sample \"" + Sample::getDisplayName (Sample::fromValueTree (sample))
         + "\" for expansion pack: " + sample[Id::id].toString()
         + ".\n\nOpen each preset in Instrument, verify samples play, save the project, then export again.";
}

/** Puts a pack together in a temporary folder, which lasts as long as this does. */
class PackAssembly
{
public:
    explicit PackAssembly (ProjectStore& storeToExport) : store (storeToExport)
    {
        // Without a project file on disk the member stays an empty file, and the sample searches
        // below receive it as such.
        if (store.getProjectFile().existsAsFile())
            projectSamplesFolder = store.getProjectFile().getSiblingFile (FolderNames::samples);

        // Emptied where it stands: made again, it would be open to whoever took its name first.
        SafeFolders::empty (root);
    }

    // The assembly in writePack is a temporary, so this runs as soon as write has returned, after
    // a success and a failure alike.
    ~PackAssembly() { SafeFolders::remove (root); }

    // Meant for one call per object: presetNames and allSamples are not cleared, and a preset
    // written before would fail on its own file. The zip comes last because it takes in what the
    // folder holds by then.
    juce::Result write (const juce::Array<juce::File>& presetFiles, const juce::String& packName,
                        const juce::File& cover, const juce::File& archive)
    {
        for (const auto& file : presetFiles)
            if (! addPreset (file))
                return juce::Result::fail (describePresetFailure (file));

        if (const auto result = addSamples(); result.failed())
            return result;

        if (! writeFittedCover (cover, root.getChildFile (PackFolder::coverFileName)))
            return juce::Result::fail ("Failed to process pack cover image.");

        if (! addManifest (packName))
            return juce::Result::fail ("Failed to write pack manifest.");

        if (! zipFolder (root, archive))
            return juce::Result::fail ("Failed to create .orvanepack archive.");

        return juce::Result::ok();
    }

private:
    bool addPreset (const juce::File& file)
    {
        const auto name = file.getFileNameWithoutExtension();
        const auto safeName = PresetLibrary::makeSafePresetFileName (name);
        const auto target =
            SafeNames::getChild (PackFolder::getPresetsFolder (root), safeName + PresetLibrary::blobExtension);

        // Two presets whose names become the same safe name would share a target. The second one
        // then fails the export instead of replacing the first.
        if (target.exists() || ! convertPresetFile (file, target))
            return false;

        const auto samples = getPresetSamplesTree (store.getPresetLibrary().loadPreset (file));

        // The store is offered three places in turn: this preset's samples folder among the active
        // presets, the one among the project's presets, and the samples folder beside the project
        // file. What reaches the pool here needs no search for a file in addSamples.
        for (const auto& folder : { PresetFolder::getSamplesFolder (presetsFolder, name),
                                    PresetFolder::getSamplesFolder (projectPresetsFolder, name), projectSamplesFolder })
            store.loadMissingSamplesFromFolder (folder, samples, false);

        // The samples of all presets are gathered in one tree, because addSamples exports them
        // together after the last preset.
        for (const auto& sample : samples)
            addSampleTreeIfMissing (allSamples, sample);

        // The preset's own name is kept, not the safe one: the manifest records it and the search
        // for sample files uses it.
        presetNames.add (name);
        return true;
    }

    juce::Result addSamples()
    {
        juce::Array<juce::File> searchFolders;
        collectSampleSearchFolders (searchFolders, presetsFolder, projectSamplesFolder, projectPresetsFolder, {});
        // Stands outside the loop so that exportSample gets the same list for each sample.
        juce::StringArray done;

        for (const auto& sample : allSamples)
        {
            const auto id = sample[Id::id].toString();
            // A sample in the pool is exported with an empty source. Only for the others is a file
            // looked up, in the folders gathered above.
            const auto isInPool = store.getSamplePool().getSampleBuffer (juce::Uuid (id)) != nullptr;
            const auto source = isInPool ? juce::File()
                                         : resolveSampleSource (sample, presetsFolder, projectSamplesFolder,
                                                                projectPresetsFolder, presetNames, searchFolders);

            // A sample without an id is passed over. Any other that cannot be exported stops the
            // whole export, so the user hears of it before a pack is made.
            if (id.isNotEmpty() && ! exportSample (id, source, root.getChildFile (FolderNames::samples), store, done))
                return juce::Result::fail (describeSampleFailure (sample));
        }

        return juce::Result::ok();
    }

    bool addManifest (const juce::String& packName) const
    {
        // The file in the folder decides, not whether a cover was asked for, so the manifest names
        // a cover only if the pack holds one. That is why write deals with the cover first.
        const auto hasCover = root.getChildFile (PackFolder::coverFileName).existsAsFile();

        const PackManifest manifest { .name = sanitisePackName (packName),
                                      .plugin = store.getName().isNotEmpty() ? store.getName()
                                                                             : ProjectStore::untitledProjectName,
                                      .appVersion = Product::version,
                                      .cover = hasCover ? PackFolder::coverFileName : "",
                                      .created = juce::Time::getCurrentTime() };

        return PackManifest::writeToFolder (root, manifest, presetNames);
    }

    // Must stay above the folders: members are initialised in the order of their declaration, and
    // the next two call the store.
    ProjectStore& store;
    const juce::File presetsFolder = store.getActivePresetsFolder();
    const juce::File projectPresetsFolder = store.getProjectPresetsFolder();
    juce::File projectSamplesFolder;

    // The random number makes it unlikely that two exports meet in one folder. The path is chosen
    // once, so the constructor, the steps and the destructor all work on the same folder.
    const juce::File root =
        TemporaryFolders::choose ("orvane_pack_" + juce::String (juce::Random::getSystemRandom().nextInt64()));
    juce::StringArray presetNames;
    juce::ValueTree allSamples { Id::Samples };

    JUCE_DECLARE_NON_COPYABLE (PackAssembly)
};

PackOperationResult writePack (ProjectStore& store, const juce::Array<juce::File>& presetFiles,
                               const juce::String& packName, const juce::File& destination, const juce::File& cover)
{
    // An extension that is already there is replaced: "Keys.zip" becomes "Keys.orvanepack". The
    // test ignores case, so "Keys.ORVANEPACK" stays as it is.
    const auto archive = destination.hasFileExtension (packFileExtension)
                           ? destination
                           : destination.withFileExtension (packFileExtension);

    if (const auto written = PackAssembly (store).write (presetFiles, packName, cover, archive); written.failed())
        return PackOperationResult::failure (written.getErrorMessage());

    PackOperationResult result;
    result.success = true;
    result.message = "Exported " + juce::String (presetFiles.size()) + " preset(s) to\n" + archive.getFullPathName();
    return result;
}

} // namespace

PackOperationResult exportPack (ProjectStore& store, const juce::StringArray& presetNames, const juce::String& packName,
                                const juce::File& destination, const juce::File& cover)
{
    if (presetNames.isEmpty())
        return PackOperationResult::failure ("Select at least one preset to export.");

    // The files are listed after the sync, so that the list shows them as the sync left them.
    const auto isUpToDate = syncPresetsForExport (store);
    const auto exportable = listExportablePresetFiles (store);
    juce::Array<juce::File> selected;

    for (const auto& name : presetNames)
    {
        const auto file = findByName (exportable, name);

        if (file == juce::File())
            return PackOperationResult::failure ("Preset not found: " + name);

        // A name given twice must yield one file, or its second turn in addPreset would find the
        // target taken and fail the export. The count in the final message is therefore that of
        // files, not of names.
        selected.addIfNotAlreadyThere (file);
    }

    // Only the current preset can have changes that its file lacks.
    if (const auto current = store.getCurrentPresetFile(); ! isUpToDate && selected.contains (current))
        return PackOperationResult::failure (describePresetFailure (current));

    return writePack (store, selected, packName, destination, cover);
}

// The result tells only whether the presets were saved again; exportPack weighs it against the
// current preset.
bool syncPresetsForExport (ProjectStore& store)
{
    store.refreshPresetList (-1);
    const auto imported = store.importProjectPresets();
    const auto resaved = store.resaveAllPresets();

    // A preset that did not come into the session would be gone from the project afterwards.
    if (imported)
        store.saveSessionPresetsToProject();

    store.copyAllPresetSamplesToProject();
    return resaved;
}

// Active files win over the project's files of the same name. With Bass and Lead active and Lead
// and Pad in the project, the list is Bass, Lead and Pad, with Lead from the active ones.
juce::Array<juce::File> listExportablePresetFiles (const ProjectStore& store)
{
    auto files = store.getActivePresetFiles();

    for (const auto& file : PresetLibrary::listPresetFiles (store.getProjectPresetsFolder()))
        if (findByName (files, file.getFileNameWithoutExtension()) == juce::File())
            files.add (file);

    return files;
}

} // namespace Orvane::ExpansionPackArchive
