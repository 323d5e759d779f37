#pragma once

#include "model/project/ProjectStore.h"

/** Lists for the preset dialogs that are taken from a project being authored, in place of the processor's programs. */
namespace Orvane::ProjectPrograms
{

/** The active presets, all of which may be deleted. */
FxPresetsListSnapshot buildSnapshotFromProject (const ProjectStore& store);

/** The active presets, numbered as a bundle's are. */
juce::Array<ProgramEntry> buildProgramEntriesFromProject (const ProjectStore& store);

/** The presets of the pack being worked on, then those of the installed packs that are not a copy of it. */
juce::Array<ProgramEntry> buildPackProgramEntries (const ProjectStore& store);

/** Appends the presets of a pack's folder, unless they are listed already. */
void addPackPrograms (juce::Array<ProgramEntry>& programs, const juce::File& folder);

/** The folder's name without the suffix of a work folder. */
juce::String getPackWorkDisplayName (const juce::File& folder);

/** The name of the pack being worked on; empty when there is none. */
juce::String getCurrentPackName (const ProjectStore& store);

/** Whether the folder holds the pack being worked on, which has this name, or a copy of it. */
bool isCurrentPackSessionPack (const ProjectStore& store, const juce::File& packFolder, const juce::String& packName);

} // namespace Orvane::ProjectPrograms
