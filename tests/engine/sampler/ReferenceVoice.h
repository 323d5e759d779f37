/*
 * Declares a slow, plain model of a sampler voice for tests to compare with. The setters can be
 * called while a note sounds, since rendering reads the envelope and zone volume anew for each
 * sample. A start method must come before rendering, which returns whether the voice is still
 * active.
 */
#pragma once

#include "engine/sampler/Adsr.h"
#include "engine/sampler/VoiceNote.h"

namespace Orvane::Testing
{

/** What a SamplerVoice does, worked out plainly: one sample at a time, in floating point, from all channels. */
class ReferenceVoice
{
public:
    void setSampleRate (double newRate) { hostRate = newRate; }
    void setEnvelope (const Adsr& newAdsr) { adsr = newAdsr; }
    // Used by legatoTo() when its own glide time is negative.
    void setGlideTime (float seconds) { defaultGlideTime = seconds; }

    void startNote (const VoiceNote& newNote);
    void startNoteWithGlide (int fromKey, const VoiceNote& newNote, float glideTime);
    void startNoteWithCrossfade (int fromKey, const VoiceNote& newNote, float glideTime, float fadeTime);
    void legatoTo (const VoiceNote& newNote, float glideTime);
    void startFadeIn (float seconds) { fadeIn (std::max<double> (seconds, 0.001)); }
    void startFadeOut (float seconds);
    void stopNote (bool allowTailOff);
    void setPitch (const Tuning& tuning);
    void setZoneVolume (float volume) { note.zone.volume = std::clamp (volume, 0.0f, 1.0f); }
    bool renderNextBlock (juce::AudioBuffer<float>& output, int startSample, int numSamples);

private:
    enum Stage
    {
        idle,
        attack,
        decay,
        sustain,
        release
    };

    void take (const VoiceNote& newNote);
    void fadeIn (double seconds);
    void glide (double from, double to, float seconds);
    double computeRatio() const;
    double getLegatoStart() const;
    void wrap();
    void stepEnvelope();
    void stepGlide();
    double readSample();
    double nextSample();

    VoiceNote note;
    Adsr adsr;
    Stage stage = idle;
    // A voice can be active while silent, as when its sample has run out during the release.
    bool active = false, stopAtEnd = false;
    float defaultGlideTime = 0.0f;
    double hostRate = 44100.0, level = 0.0, position = 0.0;
    // The points are the zone's loop after clamping; loopStart and loopEnd are what is really
    // looped, the whole sample if the region is unusable.
    double length = 0.0, pointA = 0.0, pointB = 0.0, loopStart = 0.0, loopEnd = 0.0;
    double ratio = 1.0, startRatio = 1.0, targetRatio = 1.0;
    // Counters in output samples. The totals keep the starting length as a divisor.
    int glideLeft = 0, glideTotal = 0, fadeInLeft = 0, fadeInTotal = 0, fadeOutLeft = 0, fadeOutTotal = 0;
};

} // namespace Orvane::Testing
