/*
 * Sets up a small instrument on disk and runs the plug-in processor on it in place of a host. A
 * fixture's SetUp writes the presets and samples before the test body runs, and a test then makes
 * an Instance, prepares it and renders notes through it. A parameter change travels through the
 * processor to the listener callbacks, which store it by index for shown to read back. All paths
 * lie in the sandbox, so one must be alive throughout.
 */
#pragma once

#include "engine/processor/OrvaneProcessor.h"
#include "model/records/ParameterIds.h"
#include "packs/ExpansionPackArchive.h"
#include "support/BundleFixture.h"
#include "support/MessageLoop.h"
#include "support/PackFixture.h"
#include "support/Signals.h"

#include <thread>

namespace Orvane::Testing
{

inline void onAnotherThread (const std::function<void()>& function)
{
    // The join comes before the return, so the function may capture the caller's locals by
    // reference.
    std::thread (function).join();
}

/** A processor on the sandbox's bundle, with a host that remembers what it was told. */
class Instance final : private juce::AudioProcessorListener
{
public:
    static constexpr double sampleRate = 44100.0;
    static constexpr int blockSize = 512;

    Instance() { processor.addListener (this); }
    // Members die after this body and in reverse order, heard before processor, so the listener
    // has to leave first.
    ~Instance() override { processor.removeListener (this); }

    OrvaneProcessor* operator->() { return &processor; }

    void prepare()
    {
        // Sets what the processor's getSampleRate and getBlockSize return, which prepareToPlay
        // does not do by itself.
        processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
        processor.prepareToPlay (sampleRate, blockSize);
    }

    juce::RangedAudioParameter& parameter (const juce::Identifier& id)
    {
        // The lookup gives null for an unknown id, so the id must belong to a parameter of this
        // processor.
        return *processor.getParameterState().getParameter (id.toString());
    }

    float get (const juce::Identifier& id) { return parameter (id).convertFrom0to1 (parameter (id).getValue()); }

    void set (const juce::Identifier& id, float value)
    {
        parameter (id).setValueNotifyingHost (parameter (id).convertTo0to1 (value));
    }

    /** The value that the host, and so any listener, heard last. */
    float shown (const juce::Identifier& id)
    {
        // Stays at the value for a normalised 0 until the first report, even where get already
        // gives a default.
        return parameter (id).convertFrom0to1 (heard[(size_t) parameter (id).getParameterIndex()]);
    }

    void randomiseParameters (juce::Random& random)
    {
        // A boolean gets exactly 0 or 1, others anything from 0 up to but not including 1. An
        // equal seed gives equal values.
        for (auto* one : processor.getParameters())
            one->setValueNotifyingHost (one->isBoolean() ? (float) random.nextBool() : random.nextFloat());
    }

    std::vector<float> getNormalisedValues()
    {
        std::vector<float> values;

        for (const auto* one : processor.getParameters())
            values.push_back (one->getValue());

        return values;
    }

    /** The messages arrive with the first block. */
    Audio render (const std::vector<juce::MidiMessage>& messages = {}, int numSamples = 8192)
    {
        juce::MidiBuffer midi;

        for (const auto& message : messages)
            midi.addEvent (message, 0);

        // The input is all ones, not silence, so whatever the processor leaves unwritten shows in
        // the result. The default 8192 samples make 16 blocks; 1000 would make one of 512 and one
        // of 488.
        return processInBlocks (constant (1.0, numSamples), blockSize,
                                [&] (Audio& block)
                                {
                                    processor.processBlock (block, midi);
                                    // Otherwise the same messages would arrive again with every
                                    // block and restart the note each 512 samples.
                                    midi.clear();
                                });
    }

    static juce::MidiMessage noteOn (int note = 60) { return juce::MidiMessage::noteOn (1, note, 1.0f); }

    Audio playNote (int numSamples = 8192)
    {
        // Both messages sit at sample 0 and keep their order, so older notes are cut before the
        // new one starts. The default length is about 0.19 s, some 37 cycles at 200 Hz, enough for
        // hear to measure.
        return render ({ juce::MidiMessage::allSoundOff (1), noteOn() }, numSamples);
    }

    /** The pitch of the root note in whole Hz, which tells the test samples apart; 0 for silence. */
    int hear() { return juce::roundToInt (measurePitch (playNote(), sampleRate)); }

    juce::MemoryBlock save()
    {
        juce::MemoryBlock state;
        processor.getStateInformation (state);
        return state;
    }

    void restore (const juce::MemoryBlock& state)
    {
        processor.setStateInformation (state.getData(), (int) state.getSize());
    }

    juce::String listPrograms()
    {
        juce::StringArray names;

        for (int index = 0; index < processor.getNumPrograms(); ++index)
            names.add (processor.getProgramName (index));

        return names.joinIntoString (",");
    }

    // The module file is written before the processor's constructor runs, and the processor
    // receives its path.
    OrvaneProcessor processor { writeTextFile (scratch ("Orvane.vst3/Contents/x86_64-linux/Orvane.so"), "module") };
    std::atomic<int> numProgramReports { 0 };

private:
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override
    {
        heard[(size_t) index] = value;
    }

    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override
    {
        numProgramReports += details.programChanged ? 1 : 0;
    }

    // Normalised values by parameter index, so there may be at most 62 parameters. Atomic because
    // JUCE calls listeners on whichever thread makes the change.
    std::array<std::atomic<float>, 62> heard {};
};

/** A bundle of two presets: "Bass" plays 200 Hz, and "Lead" 400 Hz from a samples folder of its own. */
class ProcessorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The presets differ in volume as well as pitch, so a change of preset can be seen in a
        // parameter without rendering.
        bundle.addPreset ("Bass", { bundle.addSample ({ .frequency = 200.0, .seconds = 1.0 }) },
                          { { ParamId::masterVolume, 0.5 } });
        bundle.addPreset ("Lead", { bundle.addSample ({ .frequency = 400.0, .seconds = 1.0 }, "Presets/Lead/Samples") },
                          { { ParamId::masterVolume, 0.25 } });
        bundle.addWidget (WidgetType::Knob, "masterVolume");
        bundle.addWidget (WidgetType::BypassButton, "bypassDelay");
        bundle.write();
    }

    /** Its one preset, "Cello", plays 300 Hz from a WAV file. */
    juce::File installPack() const
    {
        BundleFixture pack (ExpansionPackArchive::getExpansionsFolder (bundle.name).getChildFile ("Strings"));
        pack.addPreset ("Cello",
                        { pack.addSample ({ .frequency = 300.0, .seconds = 1.0 }, "Presets/Cello/Samples", ".wav") });
        return PackFixture ("Strings", bundle.name).writeFolder (pack.folder);
    }

    static juce::File userFile (const juce::String& name)
    {
        return getApplicationDataFolder().getChildFile ("Orvane VST/Test Instrument/Presets/" + name + ".orvanepreset");
    }

    static void writeUserPreset (const juce::String& name, const juce::String& attributes = {})
    {
        // The attributes go into the XML as they are, so they must already be written as
        // name="value" pairs.
        writeTextFile (userFile (name), "<Preset><Parameters " + attributes + "/></Preset>");
    }

    BundleFixture bundle;
};

} // namespace Orvane::Testing
