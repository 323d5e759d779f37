/*
 * Builds a tiny bundle on disk and exercises processors that load from it. The constructor writes
 * samples, a description, a preset and a demo from the same helpers and fixed ids, so that the
 * references between them hold. The trees are built afresh on each call, so a caller may change
 * its own. Of the free functions, loads() tells whether an action brought a new sound, and the
 * other two check the processor's output and saved state.
 */
#include "Instrument.h"

#include "model/files/SafeXml.h"
#include "model/project/EffectSectionTable.h"
#include "model/records/ParameterIds.h"

namespace Orvane
{

/** The fuzzers are built without the editor. */
juce::AudioProcessorEditor* OrvaneProcessor::createEditor()
{
    return nullptr;
}

} // namespace Orvane

namespace Orvane::Testing
{
namespace
{

constexpr int sampleLength = 48;
// One key for each zone of makeZones: 48 lies in the looped zone, which ends at 59, and 72 in the
// one that starts at 60.
constexpr int lowKey = 48, highKey = 72;

Sample describeSample (const juce::String& id)
{
    return { .id = id, .name = "Sine", .length = sampleLength, .isVocal = id == Instrument::vocalSampleId };
}

juce::ValueTree makeSamples()
{
    return { Id::Samples,
             {},
             { Sample::toValueTree (describeSample (Instrument::plainSampleId)),
               Sample::toValueTree (describeSample (Instrument::vocalSampleId)) } };
}

juce::ValueTree makeZones()
{
    // The loop from 8 to 40 has to stay inside the 48 samples.
    const Mapping looped { .sampleId = juce::Uuid (Instrument::plainSampleId),
                           .rootNote = lowKey,
                           .highNote = 59,
                           .oneShot = false,
                           .loopStart = 8,
                           .loopEnd = 40 };

    return makeMappingsTree ({ looped, { .sampleId = juce::Uuid (Instrument::vocalSampleId), .lowNote = 60 } });
}

juce::ValueTree makeParameters()
{
    auto parameters = ProjectStore::createDefaultParameters();

    for (unsigned section = 0; section < EffectSectionTable::numSections; ++section)
        parameters.setProperty (EffectSectionTable::getBypassKey (section), false, nullptr);

    // Set to the middle, so that the effects have something to do whatever the defaults are.
    for (const auto& key :
         { ParamId::reverbMix, ParamId::delayMix, ParamId::chorusMix, ParamId::phaserMix, ParamId::flangerMix,
           ParamId::saturation, ParamId::compMix, ParamId::glideTime, ParamId::outputGain })
        parameters.setProperty (key, 0.5, nullptr);

    return parameters;
}

/** Widgets have a hundred attributes, which take most of an input's time. So only the first keeps them all. */
juce::ValueTree makeLayout()
{
    UiLayout layout;
    layout.addWidget ({ .type = WidgetType::VisualEq });

    auto tree = layout.toValueTree();
    // Appended as a bare tree with two attributes, since UiLayout would write them all. Its type
    // is copied from the first widget, which must therefore be there.
    tree.appendChild (
        { tree.getChild (0).getType(), { { "paramId", Widget::zoneVolumeParamId }, { "zoneRootNote", lowKey } } },
        nullptr);
    return tree;
}

} // namespace

Instrument::Instrument()
{
    // The files are named by the ids under which the description lists the samples.
    for (const juce::String id : { plainSampleId, vocalSampleId })
        require (SampleFileCodec::writeSampleFile (describeSample (id), makeAudio (1),
                                                   folder.getChildFile ("Samples/" + id + ".osmp")),
                 "the instrument can be written");

    writeBinaryFile (folder.getChildFile (ProjectStore::bundleXmlFileName), toBytes (makeDescription()));
    writeBinaryFile (folder.getChildFile ("Presets/Sine.orvanepreset"), toBytes (makePreset()));
    writeMidiFile (folder.getChildFile ("Midi/" + DemoMidiLibrary::getStoredFileName (juce::Uuid (demoId))));
}

// Rewrites the description file with a bypass button for each section; the object itself stays as
// it is.
void Instrument::addSectionSwitches() const
{
    UiLayout layout;
    layout.addWidget ({ .type = WidgetType::VisualEq });

    for (unsigned section = 0; section < EffectSectionTable::numSections; ++section)
        layout.addWidget (
            { .type = WidgetType::BypassButton, .paramId = EffectSectionTable::getBypassParameterId (section) });

    const auto description = makeDescription();
    // The const tree is a handle to shared data, so this replaces the widgets inside the
    // description itself.
    description.getChildWithName (Id::UILayout).copyPropertiesAndChildrenFrom (layout.toValueTree(), nullptr);
    writeBinaryFile (folder.getChildFile (ProjectStore::bundleXmlFileName), toBytes (description));
}

juce::ValueTree Instrument::makePreset()
{
    return Preset::toValueTree ({ .name = "Sine",
                                  .category = "Bank",
                                  .parameters = makeParameters(),
                                  .mappings = makeZones(),
                                  .samples = makeSamples(),
                                  .visualEqBands = VisualEqBandState::toBandsTree ({ { { .gain = 6.0f } } }, 2) });
}

juce::ValueTree Instrument::makeDescription()
{
    const juce::ValueTree demos { Id::DemoMidis, {}, { DemoMidi::toValueTree ({ juce::Uuid (demoId), "Demo", {} }) } };

    return { Id::Instrument,
             { { Id::name, name }, { Id::samplesEncrypted, false }, { Id::samplesFolder, "Samples" } },
             { makeParameters(), makeZones(), makeLayout(), makeSamples(), demos } };
}

juce::AudioBuffer<float> Instrument::makeAudio (int numChannels)
{
    // Dividing by the sine's own rate gives 48 samples whatever that rate is: at 48000 Hz they
    // last 0.001 seconds.
    return Sine { .seconds = sampleLength / Sine().sampleRate, .numChannels = numChannels }.render();
}

bool loads (OrvaneProcessor& processor, const std::function<void()>& action)
{
    auto hasLoaded = false;
    // Replaces any callback set before, and notices a change only while the action runs.
    processor.stateChangedCallback = [&hasLoaded] { hasLoaded = true; };
    action();
    // The callback refers to a local variable, so it must go before this returns.
    processor.stateChangedCallback = nullptr;
    return hasLoaded;
}

void play (OrvaneProcessor& processor)
{
    // One message opens each block of 32 samples: the lower key is struck, then the upper one,
    // then the lower is released while the upper is held.
    const juce::MidiMessage messages[] { juce::MidiMessage::noteOn (1, lowKey, 1.0f),
                                         juce::MidiMessage::noteOn (1, highKey, 0.5f),
                                         juce::MidiMessage::noteOff (1, lowKey) };

    juce::AudioBuffer<float> block (2, Fuzzer::blockSize);

    for (const auto& message : messages)
    {
        juce::MidiBuffer midi (message);
        processor.processBlock (block, midi);
        requireFinite (block);
    }
}

void requireReadableState (OrvaneProcessor& processor)
{
    constexpr int stateHeaderSize = 8;
    juce::MemoryBlock state;
    processor.getStateInformation (state);

    const auto* text = state.begin() + stateHeaderSize;
    // The UTF-8 check comes first, as building a String needs valid text. fromUTF8 gets no length
    // and reads up to a zero byte, which the state has to hold after its XML.
    require (juce::CharPointer_UTF8::isValidString (text, (int) state.getSize() - stateHeaderSize)
                 && SafeXml::parse (juce::String::fromUTF8 (text)) != nullptr,
             "a saved state can be read");
}

} // namespace Orvane::Testing
