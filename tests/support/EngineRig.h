#pragma once

#include "engine/sampler/SoundEngine.h"
#include "model/project/EffectSectionTable.h"
#include "model/project/ZoneMap.h"
#include "support/Signals.h"

namespace Orvane::Testing
{

/** A prepared engine with a pool and zones of its own, and with every section bypassed. */
struct EngineRig
{
    explicit EngineRig (double hostRate = 48000.0, int hostBlockSize = 256) : rate (hostRate), blockSize (hostBlockSize)
    {
        engine.prepareToPlay (rate, blockSize);
        bypassAll (true);
    }

    void bypassAll (bool bypassed)
    {
        for (unsigned section = 0; section < EffectSectionTable::numSections; ++section)
            engine.setSectionBypassed (section, bypassed);
    }

    /** Switches every section on, at settings that leave none of them idle. */
    void useEverySection()
    {
        bypassAll (false);
        useToneSections();

        for (auto* compressor : { &engine.mainCompressor, &engine.vocalCompressor })
            compressor->setMix (0.8f);

        engine.effects.setSaturation (0.2f);
        engine.effects.setChorusMix (0.3f);
        engine.effects.setPhaserMix (0.3f);
        engine.effects.setFlangerMix (0.3f);
        engine.effects.setDelayMix (0.3f);
        engine.effects.setReverbMix (0.3f);
        engine.effects.setLimiterThreshold (-3.0f);
        engine.width.setWidth (70.0f);
    }

    /** Both filters, the three-band EQ and all bands of the visual EQ. */
    void useToneSections()
    {
        engine.setFilterBypassed (false);
        engine.filter.setHighPassFrequency (60.0f);
        engine.filter.setLowPassFrequency (9000.0f);
        engine.filter.setResonance (0.1f);

        engine.setEqBypassed (false);
        engine.eq3.setLowGain (3.0f);
        engine.eq3.setMidGain (-2.0f);
        engine.eq3.setHighGain (4.0f);
        setVisualEqGain (2.0f);
    }

    void setVisualEqGain (float gainDb)
    {
        VisualEqBandSlots bands;

        for (size_t i = 0; i < bands.size(); ++i)
            bands[i] = { .freq = (float) (150 << i), .gain = i % 2 == 0 ? gainDb : -gainDb };

        engine.visualEq.setBands (bands.data(), maxVisualEqBands);
    }

    /** Adds audio to the pool, recorded at the host's rate unless another is given, and maps it. Returns its id. */
    juce::Uuid addZone (Audio audio, Mapping zone = {}, std::optional<double> fileRate = {})
    {
        zone.sampleId = pool.addSample ("Sample", {}, std::move (audio), fileRate.value_or (rate));

        auto mappings = zones.toValueTree();
        mappings.appendChild (Mapping::toValueTree (zone), nullptr);
        zones.fromValueTree (mappings);
        return zone.sampleId;
    }

    // These queue a message for the next block, at its start unless the position says otherwise.
    void send (const juce::MidiMessage& message, int position = 0) { midi.addEvent (message, position); }
    void press (int key, int velocity = 127) { send (juce::MidiMessage::noteOn (1, key, (juce::uint8) velocity)); }
    void release (int key) { send (juce::MidiMessage::noteOff (1, key)); }
    void pedal (bool isDown) { send (juce::MidiMessage::controllerEvent (1, 64, isDown ? 64 : 63)); }

    void process (Audio& block)
    {
        engine.processBlock (block, midi);
        midi.clear();
    }

    /** The buffer that the engine is given holds something, as a host's may. */
    Audio render (int numSamples, int numChannels = 2)
    {
        return runThrough (*this, constant (0.123, numSamples, numChannels), blockSize);
    }

    double rate;
    int blockSize;
    SamplePool pool;
    ZoneMap zones;
    SoundEngine engine { pool, zones };
    juce::MidiBuffer midi;
};

} // namespace Orvane::Testing
