#pragma once

#include "model/project/ProjectStore.h"
#include "packs/ExpansionPackArchive.h"

/** The authoring side of ExpansionPackArchive: turns presets of a project into a pack file. */
namespace Orvane::ExpansionPackArchive
{

// Exporting: ExpansionPackArchiveExport.cpp

/** Re-saves the project's presets, then writes the named ones, their samples and the cover (if that is a file)
    into an archive. The destination gets the pack extension; a file there stays until the new one is whole.
*/
PackOperationResult exportPack (ProjectStore& store, const juce::StringArray& presetNames, const juce::String& packName,
                                const juce::File& destination, const juce::File& cover);

/** Brings the presets up to date, in the session and in the project. False when one could not be re-saved. */
bool syncPresetsForExport (ProjectStore& store);

/** The active folder's presets, then those that only the project has. */
juce::Array<juce::File> listExportablePresetFiles (const ProjectStore& store);

// The files of a pack: ExpansionPackArchiveWriting.cpp

/** Writes a preset file of either kind as a blob. */
[[nodiscard]] bool convertPresetFile (const juce::File& source, const juce::File& target);

/** Writes the image as a small PNG. Without a source file there is nothing to do, which is no failure. */
[[nodiscard]] bool writeFittedCover (const juce::File& source, const juce::File& target);

/** Queues all files below the folder under their relative paths, inside a folder named by the prefix if any. */
[[nodiscard]] bool addFolderToZip (juce::ZipFile::Builder& builder, const juce::File& folder,
                                   const juce::String& prefix);

[[nodiscard]] bool zipFolder (const juce::File& folder, const juce::File& target);

// Listing and writing samples: ExpansionPackArchiveSamples.cpp

/** The samples that the preset lists, and placeholders for those that only its zones name. */
juce::ValueTree getPresetSamplesTree (const Preset& preset);
juce::ValueTree buildSamplesTreeFromMappings (const juce::ValueTree& mappings);
void addMissingSampleEntries (juce::ValueTree& samples, const juce::ValueTree& mappings);
void addSampleTreeIfMissing (juce::ValueTree& samples, const juce::ValueTree& sample);

bool copySampleFromPool (const ProjectStore& store, const juce::String& id, Sample& sample,
                         juce::AudioBuffer<float>& buffer);

/** Writes a sample as a container file, from the pool or else from the source, unless its id is among the done. */
[[nodiscard]] bool exportSample (const juce::String& id, const juce::File& source, const juce::File& samplesFolder,
                                 const ProjectStore& store, juce::StringArray& done);

[[nodiscard]] bool convertAudioFileToSampleFile (const juce::File& audioFile, const juce::File& target,
                                                 const juce::String& idText);

// Finding the files of samples: ExpansionPackArchiveSampleSearch.cpp

bool isSampleFileExtension (const juce::String& extension);
juce::String normaliseSampleId (const juce::String& id);

/** Adds the folders in which a project keeps samples, the named preset's first, unless they are listed. */
void collectSampleSearchFolders (juce::Array<juce::File>& folders, const juce::File& presetsFolder,
                                 const juce::File& samplesFolder, const juce::File& projectPresetsFolder,
                                 const juce::String& presetName);

/** Prefers a WAV or container file that is named exactly by the id to what findSampleFileById finds. */
juce::File findSampleFileInFolders (const juce::String& id, const juce::File& presetsFolder,
                                    const juce::File& samplesFolder, const juce::File& extraFolder);

/** The first audio file that is named by the id, in any spelling of it. */
juce::File findSampleFileById (const juce::String& id, const juce::Array<juce::File>& folders);

/** Looks in the session, in the project, and last where the sample was imported from. */
juce::File resolveSampleSource (const juce::ValueTree& sample, const juce::File& presetsFolder,
                                const juce::File& samplesFolder, const juce::File& projectPresetsFolder,
                                const juce::StringArray& exported, const juce::Array<juce::File>& searchFolders);

} // namespace Orvane::ExpansionPackArchive
