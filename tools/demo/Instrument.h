#pragma once

#include "model/records/Sample.h"
#include "Sounds.h"

#include <functional>

/** Writes sounds the way the module reads them. Every failure throws a std::runtime_error that says why. */
namespace Orvane::Demo
{

/** Songs refer to samples by id, so every build has to give the same ones. Ids sort by their rank. */
juce::Uuid makeId (const juce::String& name, int rank = 0);

/** The default parameters, with the delay in note values and the autotune off, and then the changes. */
juce::ValueTree makeParameters (const juce::NamedValueSet& changes);

/** Throws "Cannot write <file>" unless it was written. */
void require (bool written, const juce::File& file);

/** Stores the zone's audio as it is, with its rate and all its channels, in a sample file named by its id. */
Sample writeSample (const Zone& zone, const juce::File& folder);

/** The sound as a preset in "Presets", and its samples in "Samples". Bundles and packs keep their sounds alike. */
void writeSound (const Sound& sound, const juce::File& root);

/** Has the folder written afresh beside it and then put in its place, so that a failure leaves it as it was. */
void replaceFolder (const juce::File& folder, const std::function<void (const juce::File& root)>& write);

} // namespace Orvane::Demo
