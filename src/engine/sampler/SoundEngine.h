#pragma once

#include "engine/autotune/AutotuneProcessor.h"
#include "engine/dsp/CompressorStage.h"
#include "engine/dsp/EffectsRack.h"
#include "engine/dsp/FilterSection.h"
#include "engine/dsp/SampleDelay.h"
#include "engine/dsp/SpectrumAnalyser.h"
#include "engine/dsp/StereoWidthStage.h"
#include "engine/dsp/SwitchFade.h"
#include "engine/dsp/ThreeBandEq.h"
#include "engine/dsp/VisualEqProcessor.h"
#include "engine/sampler/EventCursor.h"
#include "engine/sampler/HeldKeys.h"
#include "engine/sampler/PlayMode.h"
#include "engine/sampler/SamplerVoice.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <bitset>

namespace Orvane
{

class ZoneMap;

/** The five autotune parameters, in the units that the host sees. */
struct AutotuneControls
{
    int key = 0, scale = 0, mode = 0;      // choice indices
    float amount = 100.0f, speed = 100.0f; // percent
};

/** Turns MIDI into the instrument's audio: voices, two buses, the processing sections, gain and meters.

    The engine has no lock. Whoever calls it while blocks may run holds the block callback's; only getOutputLevel and
    the spectrum's levels are free of that. Nothing allocates unless it says so, and a setter whose value has not
    changed costs next to nothing. Voices borrow the pool's audio: stop them before the pool drops a sample.
*/
class SoundEngine
{
public:
    SoundEngine (const SamplePool& poolToPlay, ZoneMap& zonesToPlay);

    /** Allocates. Until the first call, blocks are silent. The rate is taken as SampleRate::accept says. */
    void prepareToPlay (double newSampleRate, int blockSize);

    /** Empties the sections. Voices play on. */
    void reset();

    /** Renders a block of any length over the buffer's contents. Each event takes effect at its sample position;
        one at or beyond the block's end after the block. The whole output is as late as getLatencySamples says.
    */
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi);

    /** Runs the sections, autotune included, over audio that is already in the buffer. */
    void processEffectsOnly (juce::AudioBuffer<float>& buffer);

    /** Filter, EQs and compressor of one bus, over no more than the prepared block size. */
    void processBusChain (juce::AudioBuffer<float>& buffer, bool isVocalBus);

    void handleMidiEvent (const juce::MidiMessage& message);

    /** Cuts every voice off, with what the autotune holds of them, and forgets the keys and the pedal. */
    void stopAllVoices() noexcept;

    /** 1 to 128. A change allocates, and ends every note. */
    void setNumVoices (int count);
    int countActiveVoices() const noexcept;

    /** The autotune's latency while it runs, else 0. The main bus is delayed by as much, so that it stays in time
        with the vocal bus. A change is faded out and back in.
    */
    int getLatencySamples() const noexcept;

    /** The smoothed peak, 0 to 1, of the left (1), the right (2) or the louder (anything else) side. Any thread. */
    float getOutputLevel (int channel) const noexcept;

    /** Moves the meters on by one block. */
    void measureOutput (const juce::AudioBuffer<float>& buffer, int numSamples) noexcept;

    void setOutputLevel (float gain) noexcept;
    void setPan (float newPan) noexcept;
    void setTune (float cents) noexcept;

    /** Asked for the tune, on the audio thread, whenever a note is about to start. */
    void setTuneProvider (std::function<float()> provider);

    /** Times in seconds; the sustain level is 0 to 1. */
    void setAdsr (float attack, float decay, float sustain, float release) noexcept;

    /** Takes the value of a PlayMode. */
    void setPlayMode (int index) noexcept;

    void setGlideTime (float seconds) noexcept;
    float getEffectiveGlideTime() const noexcept { return portamentoBypassed ? 0.0f : glideTime; }

    /** Slows every voice down by this factor, 0.25 to 4. */
    void setPlaybackRateDivisor (float divisor) noexcept;

    /** Switches any of the fourteen sections, by its index in the EffectSectionTable. */
    void setSectionBypassed (unsigned sectionIndex, bool bypassed) noexcept;

    void setAdsrBypassed (bool bypassed) noexcept;
    void setOutputBypassed (bool bypassed) noexcept { outputBypassed = bypassed; }
    void setFilterBypassed (bool bypassed) noexcept { filterBypassed = bypassed; }
    void setEqBypassed (bool bypassed) noexcept { eqBypassed = bypassed; }
    void setCompressorBypassed (bool bypassed) noexcept { compressorBypassed = bypassed; }
    void setAutotuneBypassed (bool bypassed) noexcept;
    void setStereoBypassed (bool bypassed) noexcept { stereoBypassed = bypassed; }
    void setPortamentoBypassed (bool bypassed) noexcept;

    void setAutotuneControls (const AutotuneControls& controls) noexcept;

    /** setAutotuneControls with the host's values, or the tree's where the host has no such parameter.
        Not for the audio thread.
    */
    void updateAutotuneParameters (const juce::AudioProcessorValueTreeState& state, const juce::ValueTree& parameters);
    void updateAutotuneParametersFromTree (const juce::ValueTree& parameters);

    /** Sets the volume of the zones of a root note and of the voices that play them. False without such a zone. */
    bool setZoneVolume (int rootNote, float volume);
    bool setZoneVolumeForSample (int rootNote, const juce::Uuid& sampleId, float volume);

    // The engine prepares, resets and runs the sections; their settings are its owner's business.
    FilterSection filter;
    ThreeBandEq eq3;
    VisualEqProcessor visualEq;
    CompressorStage mainCompressor, vocalCompressor;
    StereoWidthStage width;
    AutotuneProcessor autotune;
    SpectrumAnalyser spectrum;
    EffectsRack effects;

private:
    // Settings
    void applyAdsrToVoices() noexcept;
    void applyGlideToVoices() noexcept;
    void retune (float& setting, float value) noexcept;
    void updateVoicePitches() noexcept;
    void readTuneProvider();

    // Audio
    void renderPiece (juce::AudioBuffer<float>& piece, int pieceStart, EventCursor& events);
    void processEffectsPiece (juce::AudioBuffer<float>& piece);
    bool renderVoices (juce::AudioBuffer<float>& mainPiece, juce::AudioBuffer<float>& vocalPiece, int pieceStart,
                       EventCursor& events);
    void catchUp (SamplerVoice& voice) noexcept;
    void catchUpAll() noexcept;
    void takeEvents (EventCursor& events, int position);
    void mixBuses (juce::AudioBuffer<float>& mainPiece, juce::AudioBuffer<float>& vocalPiece,
                   bool vocalSounded) noexcept;
    void applyEffectsAndWidth (juce::AudioBuffer<float>& piece) noexcept;
    void applyOutputGain (juce::AudioBuffer<float>& buffer) const noexcept;
    static void measureLevel (float peak, std::atomic<float>& meter) noexcept;

    // The autotune's switch, which moves the latency
    void followAutotuneSwitch() noexcept;
    void finishAutotuneSwitch() noexcept;
    void switchAutotune (bool shouldRun) noexcept;
    void settleAutotuneSwitch() noexcept;
    bool holdsDelayableSound() const noexcept;

    // Keys and controllers
    void noteOn (int key, int velocity);
    void noteOff (int key);
    void setSustainPedal (bool isDown) noexcept;
    void releaseSustainedNotes() noexcept;
    void releaseVoiceForNote (int key, bool allowTailOff, bool wasTopNote);
    void returnToHeldNote (int key, int velocity);
    std::optional<int> getTopHeldNote() const noexcept { return heldNotes.getNewest(); }
    static float pitchWheelToSemitones (int wheelValue) noexcept;

    // Voices
    std::optional<VoiceNote> findNote (int key, int velocity) const noexcept;
    void startVoiceForNote (int key, int velocity) noexcept;
    void legatoToNote (SamplerVoice& voice, const VoiceNote& note) noexcept;
    static float getAutoGlideTime (int fromKey, int toKey) noexcept;
    void refreshVocalFlags() noexcept;
    void stopVoices (bool allowTailOff) noexcept;
    void stopVoicePlaying (int key, bool allowTailOff) noexcept;
    SamplerVoice* findLeadVoice() noexcept;
    SamplerVoice* findVoiceToStart (const SamplerVoice* spared = nullptr) noexcept;

    const SamplePool& pool;
    ZoneMap& zones;
    std::vector<SamplerVoice> voices;

    /** While a piece renders: where its voices are to be, and how far each has come. A voice renders up to an event
        only when the event concerns it, so that one note costs the others nothing.
    */
    struct VoiceRun
    {
        juce::AudioBuffer<float>*mainPiece = nullptr, *vocalPiece = nullptr;
        int position = 0;
        bool vocalSounded = false;
    };

    VoiceRun run;
    std::vector<int> renderedTo; // by voice, within the piece
    unsigned vocalRevision = 0;  // of the pool, when the voices last took their vocal flags from it

    double sampleRate = 44100.0;
    juce::AudioBuffer<float> vocalBus; // as long as the longest piece that the sections take
    SampleDelay mainDelay;             // by the latency while the autotune runs; else it only listens for silence
    SwitchFade latencyFade;
    std::atomic<float> meterLeft { 0.0f }, meterRight { 0.0f };

    float outputLevel = 0.7f, pan = 0.0f, glideTime = 0.0f;
    Adsr adsr;
    Tuning tuning;
    std::function<float()> tuneProvider;
    PlayMode playMode = PlayMode::poly;
    bool adsrBypassed = false, outputBypassed = false, filterBypassed = false, eqBypassed = false;
    bool compressorBypassed = false, autotuneBypassed = false, stereoBypassed = false, portamentoBypassed = false;
    bool autotuneRunning = true; // follows autotuneBypassed once the change can be made without a click

    HeldKeys heldNotes;
    std::bitset<HeldKeys::numKeys> deferredNoteOff; // held back by the pedal
    bool sustainPedalDown = false;
    int lastVelocity = 100;
    std::optional<int> lastNote; // where the next glide starts

    JUCE_DECLARE_NON_COPYABLE (SoundEngine)
};

} // namespace Orvane
