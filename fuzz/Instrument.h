#pragma once

#include "engine/processor/OrvaneProcessor.h"
#include "Fuzzer.h"
#include "support/BundleFixture.h"

namespace Orvane::Testing
{

/** A tiny bundle in the sandbox that has one of everything. Its ids are fixed, so a corpus fits it on the next run. */
class Instrument
{
public:
    static constexpr auto name = "Fuzzed";
    static constexpr auto plainSampleId = "11111111111111111111111111111111";
    static constexpr auto vocalSampleId = "22222222222222222222222222222222";
    static constexpr auto demoId = "33333333333333333333333333333333";

    Instrument();

    /** A section runs under a preset only if the layout has a control for it. */
    void addSectionSwitches() const;

    /** With every section on. */
    static juce::ValueTree makePreset();
    static juce::ValueTree makeDescription();

    /** A few dozen samples. */
    static juce::AudioBuffer<float> makeAudio (int numChannels);

    const juce::File folder = scratch ("Orvane.vst3/Contents/Resources");
    const juce::File module = writeTextFile (scratch ("Orvane.vst3/Contents/x86_64-linux/Orvane.so"), "module");
};

/** Whether the action made the processor take a new sound. */
bool loads (OrvaneProcessor& processor, const std::function<void()>& action);

/** Strikes and releases keys of every zone, and requires that what is heard is finite. */
void play (OrvaneProcessor& processor);

/** Requires that what the processor gives its host to keep can be read again. */
void requireReadableState (OrvaneProcessor& processor);

} // namespace Orvane::Testing
