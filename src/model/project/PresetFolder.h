#pragma once

#include <juce_core/juce_core.h>

/** A folder of presets, as sessions, projects and pack work folders have them: for each preset a file, and a folder
    of the same name with its samples in "Samples". Names are compared without regard to case.

    No copy here puts a preset file that cannot be read in the place of one that can.
*/
namespace Orvane::PresetFolder
{

/** Whether a preset file or folder is the one saved under this name, which may hold characters that no file name
    can: "a/b" finds "a_b".
*/
bool isNamed (const juce::File& fileOrFolder, const juce::String& name);

/** The preset file of either kind with this name; no file when there is none. */
juce::File findPresetFile (const juce::File& folder, const juce::String& name);

/** Where a plain preset file of this name belongs. */
juce::File getPlainPresetFile (const juce::File& folder, const juce::String& name);

/** The folder of a preset's samples, whether it exists or not. */
juce::File getSamplesFolder (const juce::File& folder, const juce::String& name);
juce::File getSamplesFolder (const juce::File& presetFile);

/** Takes the extension with its dot. */
bool isSampleFileExtension (const juce::String& extension);

/** Whether copying the preset file into the folder would replace a readable preset by an unreadable one. */
bool wouldDamage (const juce::File& presetFile, const juce::File& targetFolder);

/** These replace presets of the same name, with their samples. Other presets stay. */
[[nodiscard]] bool copyPreset (const juce::File& presetFile, const juce::File& targetFolder);
[[nodiscard]] bool copyAllPresets (const juce::File& folder, const juce::File& targetFolder);

/** These copy only the files that the target lacks or has older copies of. */
[[nodiscard]] bool importPreset (const juce::File& presetFile, const juce::File& targetFolder);
[[nodiscard]] bool importFiles (const juce::File& folder, const juce::File& targetFolder);

/** Copies the samples of the named presets, or with no names of all, into one folder. The first of a name wins. */
[[nodiscard]] bool gatherSamples (const juce::File& folder, const juce::StringArray& names,
                                  const juce::File& targetFolder);

/** Deletes the files and then the folders of this name. True when none is left. */
bool deletePreset (const juce::File& folder, const juce::String& name);

} // namespace Orvane::PresetFolder
