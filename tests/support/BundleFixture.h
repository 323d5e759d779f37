#pragma once

#include "model/files/AudioEncoding.h"
#include "model/files/BlobFileCodec.h"
#include "model/files/SampleFileCodec.h"
#include "model/project/ProjectStore.h"
#include "model/records/Ids.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

namespace Orvane::Testing
{

/** A test sample. Every channel holds the same sine. */
struct Sine
{
    double frequency = 440.0;
    double seconds = 0.25;
    double sampleRate = 44100.0;
    int numChannels = 1;
    float amplitude = 0.5f;
    bool isVocal = false;
    double phase = 0.0; // in radians: a quarter turn at 0 Hz is a constant

    juce::AudioBuffer<float> render() const
    {
        juce::AudioBuffer<float> buffer (numChannels, juce::roundToInt (seconds * sampleRate));
        const auto step = juce::MathConstants<double>::twoPi * frequency / sampleRate;

        for (int channel = 0; channel < numChannels; ++channel)
            for (int i = 0; i < buffer.getNumSamples(); ++i)
                buffer.setSample (channel, i, amplitude * (float) std::sin (step * i + phase));

        return buffer;
    }
};

/** Writes a WAV, AIFF or FLAC file, as the extension says, with its folders. A WAV file of 32 bits holds floats. */
inline juce::File writeAudioFile (const juce::File& file, const juce::AudioBuffer<float>& audio,
                                  double sampleRate = 44100.0, int bitsPerSample = 24)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    const auto bytes = AudioEncoding::encode (*formats.findFormatForFileExtension (file.getFileExtension()), audio,
                                              sampleRate, bitsPerSample);
    EXPECT_TRUE (bytes.has_value());
    return writeBinaryFile (file, bytes.value_or (juce::MemoryBlock()));
}

/** Writes a MIDI file, with its folders, that holds one note from 0 s to 0.5 s and ends at 1 s. */
inline juce::File writeMidiFile (const juce::File& file, int note = 60)
{
    constexpr int ticksPerHalfSecond = 480;

    juce::MidiMessageSequence track;
    track.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 100));
    track.addEvent (juce::MidiMessage::noteOff (1, note), ticksPerHalfSecond);
    track.addEvent (juce::MidiMessage::endOfTrack(), 2 * ticksPerHalfSecond);

    juce::MidiFile midiFile;
    midiFile.setTicksPerQuarterNote (ticksPerHalfSecond);
    midiFile.addTrack (track);

    juce::MemoryOutputStream bytes;
    midiFile.writeTo (bytes);
    return writeBinaryFile (file, bytes.getMemoryBlock());
}

inline juce::ValueTree makeMappingsTree (const std::vector<Mapping>& zones)
{
    juce::ValueTree mappings (Id::Mappings);

    for (const auto& zone : zones)
        mappings.appendChild (Mapping::toValueTree (zone), nullptr);

    return mappings;
}

/** Writes a small instrument bundle. Samples, presets and demos reach the disk as they are added, the description
    with write(). With a "manifest.xml" in place of the description, the folder is a pack.

        BundleFixture bundle;
        bundle.addPreset ("Lead", { bundle.addSample ({ .frequency = 220.0 }) }, { { ParamId::reverbMix, 0.5 } });
        bundle.addWidget (WidgetType::Knob, "reverbMix");
        store.loadInstrumentBundle (bundle.write(), false);
*/
class BundleFixture
{
public:
    explicit BundleFixture (const juce::File& resourcesFolder = scratch ("Orvane.vst3/Contents/Resources"))
        : folder (resourcesFolder)
    {
    }

    /** Returns a zone that plays the sample on all keys, with root 60. The file is a container or a ".wav". */
    Mapping addSample (const Sine& sine = {}, const juce::String& subFolder = "Samples",
                       const juce::String& extension = SampleFileCodec::fileExtension)
    {
        const auto audio = sine.render();

        Sample info;
        info.name = "Sine " + juce::String (sine.frequency);
        info.sampleRate = sine.sampleRate;
        info.numChannels = sine.numChannels;
        info.length = audio.getNumSamples();
        info.isVocal = sine.isVocal;
        samples.appendChild (Sample::toValueTree (info), nullptr);

        const auto file = folder.getChildFile (subFolder).getChildFile (info.id.toString() + extension);

        if (SampleFileCodec::hasSampleFileExtension (file))
            EXPECT_TRUE (SampleFileCodec::writeSampleFile (info, audio, file));
        else
            writeAudioFile (file, audio, sine.sampleRate);

        return { .sampleId = info.id };
    }

    /** A preset of these zones, with the default parameters but for the given values. */
    Preset makePreset (const juce::String& presetName, const std::vector<Mapping>& presetZones,
                       const juce::NamedValueSet& values = {}) const
    {
        Preset preset;
        preset.name = presetName;
        preset.category = "Bank";
        preset.parameters = ProjectStore::createDefaultParameters();
        preset.mappings = makeMappingsTree (presetZones);
        preset.samples = ProjectStore::listSamplesOfZones (samples, preset.mappings);

        for (const auto& value : values)
            preset.parameters.setProperty (value.name, value.value, nullptr);

        return preset;
    }

    juce::File addPreset (const juce::String& presetName, const std::vector<Mapping>& presetZones,
                          const juce::NamedValueSet& values = {}) const
    {
        const auto file = folder.getChildFile ("Presets").getChildFile (presetName + PresetLibrary::plainExtension);
        EXPECT_TRUE (PresetLibrary::savePreset (makePreset (presetName, presetZones, values), file));
        return file;
    }

    /** Places the widget in the next cell of a grid. The reference holds until another is added. */
    Widget& addWidget (WidgetType type, const juce::String& paramId = {})
    {
        constexpr int columns = 8, cellSize = 100;
        const auto index = layout.widgets.size();

        Widget widget;
        widget.type = type;
        widget.paramId = paramId;
        widget.x = (float) (index % columns * cellSize);
        widget.y = (float) (index / columns * cellSize);
        layout.addWidget (widget);
        return layout.widgets.getReference (index);
    }

    /** Demos are listed by id, which here is the order of adding. */
    juce::Uuid addDemoMidi (const juce::String& demoName, int note = 60)
    {
        const auto id = juce::String (demoMidis.getNumChildren() + 1).paddedLeft ('0', 32);
        const DemoMidi demo { juce::Uuid (id), demoName, {} };
        writeMidiFile (folder.getChildFile ("Midi").getChildFile (DemoMidiLibrary::getStoredFileName (demo.id)), note);
        demoMidis.appendChild (DemoMidi::toValueTree (demo), nullptr);
        return demo.id;
    }

    juce::ValueTree makeDescription() const
    {
        return { Id::Instrument,
                 { { Id::name, name }, { Id::samplesEncrypted, samplesEncrypted } },
                 { parameters.createCopy(), makeMappingsTree (zones), layout.toValueTree(), samples.createCopy(),
                   demoMidis.createCopy() } };
    }

    /** These write the description, as XML or as a blob, and return the bundle's folder. */
    juce::File write() const
    {
        writeTextFile (folder.getChildFile (ProjectStore::bundleXmlFileName), makeDescription().toXmlString());
        return folder;
    }

    juce::File writeAsBlob() const
    {
        EXPECT_TRUE (BlobFileCodec::writeXml (*makeDescription().createXml(),
                                              folder.getChildFile (ProjectStore::bundleBlobFileName)));
        return folder;
    }

    const juce::File folder;

    // The description
    juce::String name = "Test Instrument";
    bool samplesEncrypted = false;
    juce::ValueTree parameters = ProjectStore::createDefaultParameters();
    std::vector<Mapping> zones;
    UiLayout layout;
    juce::ValueTree samples { Id::Samples };
    juce::ValueTree demoMidis { Id::DemoMidis };
};

} // namespace Orvane::Testing
