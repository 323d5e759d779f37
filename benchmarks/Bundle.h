#pragma once

#include "model/records/Mapping.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <vector>

namespace Orvane::Benchmarks
{

/** Writes an instrument into the sandbox. Its layout has no widgets, which bypasses every section. */
struct Bundle
{
    /** Instruments of different names share no packs. */
    explicit Bundle (const juce::String& instrumentName);

    /** The audio is at the workload's file rate. Returns the sample's id. */
    juce::Uuid addSample (const juce::AudioBuffer<float>& audio) const;
    void addPreset (const juce::String& name, const std::vector<Mapping>& zones) const;

    juce::File getSamplesFolder() const;

    /** The demo instrument, as the build has written it. */
    static juce::File getDemoFolder();

    const juce::File folder, resources;
};

juce::ValueTree makeMappings (const std::vector<Mapping>& zones);

} // namespace Orvane::Benchmarks
