/*
 * Defines the names under which trees and their properties are stored, each a juce::Identifier
 * whose text is its own C++ name. The converters use the same constants to write and to read, so
 * renaming one changes the stored format, and values saved under the old name are no longer found.
 */
#pragma once

#include <juce_core/juce_core.h>

/** The vocabulary of the stored trees. The keys of the "Parameters" tree are in ParameterIds.h. */
namespace Orvane::Id
{

// The # operator turns the argument into text, case included: ORVANE_ID (Band) gives Id::Band the
// text "Band". Being inline, each constant is one object in the whole program, however many
// sources include the header.
#define ORVANE_ID(name)                                                                                                \
    inline const juce::Identifier name                                                                                 \
    {                                                                                                                  \
        #name                                                                                                          \
    }

// Tree types
ORVANE_ID (Band);
ORVANE_ID (DemoMidi);
ORVANE_ID (DemoMidis);
ORVANE_ID (ExpansionPack);
ORVANE_ID (Instrument);
ORVANE_ID (Mapping);
ORVANE_ID (Mappings);
ORVANE_ID (OrvaneProject);
ORVANE_ID (PackWork);
ORVANE_ID (Parameters);
ORVANE_ID (Preset);
ORVANE_ID (PresetBank);
ORVANE_ID (Sample);
ORVANE_ID (Samples);
ORVANE_ID (UILayout);
ORVANE_ID (VisualEqBands);
ORVANE_ID (Widget);

// Keys of several trees
ORVANE_ID (created);
ORVANE_ID (id);
ORVANE_ID (name);
ORVANE_ID (originalPath);
ORVANE_ID (version);

// Projects and bundles
ORVANE_ID (activePresetIndex);
ORVANE_ID (manufacturer);
ORVANE_ID (pluginVersion);
ORVANE_ID (presetsLayout);
ORVANE_ID (samplesEncrypted);
ORVANE_ID (samplesFolder);

// Packs
ORVANE_ID (appVersion);
ORVANE_ID (cover);
ORVANE_ID (plugin);
ORVANE_ID (pluginName);

// Presets
ORVANE_ID (author);
ORVANE_ID (category);

// Samples
ORVANE_ID (defaultTune);
ORVANE_ID (embeddedPath);
ORVANE_ID (isVocal);
ORVANE_ID (length);
ORVANE_ID (numChannels);
ORVANE_ID (sampleRate);

// Zones
ORVANE_ID (highNote);
ORVANE_ID (highVelocity);
ORVANE_ID (loopEnd);
ORVANE_ID (loopStart);
ORVANE_ID (lowNote);
ORVANE_ID (lowVelocity);
ORVANE_ID (oneShot);
ORVANE_ID (pan);
ORVANE_ID (rootNote);
ORVANE_ID (sampleId);
ORVANE_ID (tuneCents);
ORVANE_ID (volume);

// Visual EQ bands
ORVANE_ID (enabled);
ORVANE_ID (filterType);
ORVANE_ID (freq);
// In dB, whereas the volume of a zone is a linear factor.
ORVANE_ID (gain);
ORVANE_ID (q);

#undef ORVANE_ID

} // namespace Orvane::Id
