#pragma once

#include "model/records/ProgramEntry.h"

/** Which preset files are programs, and in which order. Any thread. */
namespace Orvane::ProgramList
{

/** The bundle's presets, then the user's, then those of the instrument's installed packs. */
juce::Array<ProgramEntry> build (const juce::File& projectRoot, const juce::File& userPresetsFolder,
                                 const juce::String& instrumentName);

juce::Array<juce::File> listBundlePresets (const juce::File& projectRoot);

/** The position of the first program of this name, in any case; -1 when there is none. */
int indexOfName (const juce::Array<ProgramEntry>& programs, const juce::String& name);

/** -1 when the file is no program. */
int indexOfFile (const juce::Array<ProgramEntry>& programs, const juce::File& presetFile);

/** The name under which the user's changed copy of a bundle preset is kept, such as "preset_3". */
juce::String getChangedCopyName (int bundleIndex);
bool isChangedCopyName (const juce::String& name);

/** The plain preset file of this name in a folder, the name made safe. */
juce::File getPresetFile (const juce::File& folder, const juce::String& name);

} // namespace Orvane::ProgramList
