#pragma once

#include "engine/sampler/Playhead.h"
#include "engine/sampler/VoiceEnvelope.h"
#include "engine/sampler/VoiceFade.h"
#include "engine/sampler/VoiceNote.h"

namespace Orvane
{

/** Plays one note from the mono mix of one sample, which it borrows until it stops sounding.

    Times are in seconds. A note without audio starts nothing. Audio thread.
*/
class SamplerVoice
{
public:
    void setSampleRate (double newRate) noexcept;
    void setEnvelope (const Adsr& adsr) noexcept { envelope.setAdsr (adsr); }

    /** The time that legatoTo takes when it is given a negative one. */
    void setGlideTime (float seconds) noexcept { defaultGlideTime = seconds; }

    void startNote (const VoiceNote& newNote) noexcept;
    void startNoteWithGlide (int fromKey, const VoiceNote& newNote, float glideTime) noexcept;

    /** Fades in at the sustain level and past the sample's onset, to take over from a voice that fades out. */
    void startNoteWithCrossfade (int fromKey, const VoiceNote& newNote, float glideTime, float fadeTime) noexcept;

    /** Glides to another note without starting again. */
    void legatoTo (const VoiceNote& newNote, float glideTime) noexcept;

    void startFadeIn (float seconds) noexcept;

    /** The voice stops when the fade is over. */
    void startFadeOut (float seconds) noexcept;

    void stopNote (bool allowTailOff) noexcept;
    void kill() noexcept;

    /** Retunes the sounding note and ends its glide. A step of more than three semitones is ignored. */
    void setPitch (const Tuning& tuning) noexcept;

    void setZoneVolume (float volume) noexcept;
    void setVocal (bool isVocal) noexcept { note.sample.isVocal = isVocal; }

    /** Adds the voice to the buffer's first two channels. False when it has ended, after what it still had to add. */
    bool renderNextBlock (juce::AudioBuffer<float>& output, int startSample, int numSamples) noexcept;

    bool isActive() const noexcept { return note.sample.mono != nullptr; }
    bool isGliding() const noexcept { return pitch.isGliding(); }
    bool isFadingOut() const noexcept { return fade.isFadingOut(); }
    const VoiceNote& getNote() const noexcept { return note; }

    /** Samples rendered since the note started. A legato move does not count as a start. */
    juce::int64 getAge() const noexcept { return age; }

private:
    static constexpr int longestRun = 256;

    void takeNote (const VoiceNote& newNote) noexcept;
    void takeOver (int fromKey, float glideTime, double fadeTime) noexcept;
    void glideIn (int fromSemitonesAway, float glideTime) noexcept;
    double computeRatio() const noexcept;
    int toSamples (double seconds) const noexcept;
    int getGlideLength (float glideTime) const noexcept;

    int renderRun (juce::AudioBuffer<float>& output, int startSample, int numSamples) noexcept;
    void mix (const float* samples, float gain, juce::AudioBuffer<float>& output, int startSample,
              int numSamples) const noexcept;

    VoiceNote note;
    Playhead playhead;
    VoicePitch pitch;
    VoiceEnvelope envelope;
    VoiceFade fade;
    double hostSampleRate = 44100.0;
    float defaultGlideTime = 0.0f;
    bool stopAtEnd = false;
    juce::int64 age = 0;
};

} // namespace Orvane
