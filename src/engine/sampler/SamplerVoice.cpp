/*
 * Plays one note at a time: the playhead reads the sample at the current pitch, the envelope and
 * the fade shape it, and mix adds it to the output at the zone's pan. Every way of starting a note
 * first turns away one without audio, then has takeNote store the note and point the playhead at
 * it, because the pitch is computed from the stored note. A voice is emptied by kill, either on a
 * hard stop or once a run finds the envelope idle or the fade-out done.
 */
#include "engine/sampler/SamplerVoice.h"

#include "engine/dsp/SampleRate.h"
#include "engine/sampler/Panning.h"
#include "model/records/Numbers.h"

namespace Orvane
{
namespace
{

// Seconds
constexpr double startFadeTime = 0.01, shortestFadeIn = 0.001, shortestFadeOut = 0.005, shortestGlide = 0.03;

/** A retune by more than three semitones up or down, 2^(3/12), would be heard as a jump: the voice keeps its pitch. */
constexpr double largestRetuneRatio = 1.189207115002721;

// Zones come from files unchecked. These bounds are far beyond anything musical.
constexpr float largestZoneVolume = 100.0f, largestZoneCents = 1.0e5f;

// The playhead clamps loop points to the last frame, so it needs a sample of at least one.
bool hasAudio (const VoiceNote& note) noexcept
{
    return note.sample.mono != nullptr && note.sample.mono->getNumSamples() > 0;
}

double semitonesToRatio (double semitones) noexcept
{
    return std::exp2 (semitones / 12.0);
}

} // namespace

void SamplerVoice::setSampleRate (double newRate) noexcept
{
    hostSampleRate = SampleRate::accept (newRate, hostSampleRate);
    // The envelope gets the rate that was kept, not the one passed in, so that both count time
    // alike.
    envelope.setSampleRate (hostSampleRate);
}

void SamplerVoice::startNote (const VoiceNote& newNote) noexcept
{
    if (! hasAudio (newNote))
        return;

    takeNote (newNote);
    // Set after takeNote, which clears it. Notes that take over from another therefore end with a
    // release, even in a one-shot zone.
    stopAtEnd = note.zone.oneShot && ! note.loop;
    age = 0;

    playhead.moveToStart();
    pitch.jumpTo (computeRatio());
    envelope.start();
    fade.startIn (toSamples (startFadeTime));
}

void SamplerVoice::startNoteWithGlide (int fromKey, const VoiceNote& newNote, float glideTime) noexcept
{
    startNote (newNote);

    if (isActive())
        glideIn (fromKey - newNote.key, glideTime);
}

void SamplerVoice::startNoteWithCrossfade (int fromKey, const VoiceNote& newNote, float glideTime,
                                           float fadeTime) noexcept
{
    if (! hasAudio (newNote))
        return;

    takeNote (newNote);
    takeOver (fromKey, glideTime, fadeTime);
    age = 0;
}

void SamplerVoice::legatoTo (const VoiceNote& newNote, float glideTime) noexcept
{
    if (! hasAudio (newNote))
        return;

    // Read before takeNote overwrites the old note; the comparison of the audio below depends on
    // the same order.
    const auto fromKey = note.key;
    const auto isSameAudio = newNote.sample.mono == note.sample.mono;
    const auto time = glideTime >= 0.0f ? glideTime : defaultGlideTime;

    takeNote (newNote);

    // A position in the old sample means nothing in a new one, so the voice moves to the new
    // sample's legato start and fades in there.
    if (! isSameAudio)
        return takeOver (fromKey, time, startFadeTime);

    // The interval counts from where a running glide was heading, or fast playing would end out of tune.
    pitch.glide (pitch.getRatio(), pitch.getTargetRatio() * semitonesToRatio (note.key - fromKey),
                 getGlideLength (time));
    // The audio is the same, but the new zone may loop elsewhere in it, and takeNote leaves the
    // position alone.
    playhead.moveInside();
    envelope.legato();
}

void SamplerVoice::takeNote (const VoiceNote& newNote) noexcept
{
    note = newNote;
    // The bounds are applied to the voice's own copy, so computeRatio and mix can use these values
    // without checking them again.
    note.zone.tuneCents = limitOr (-largestZoneCents, largestZoneCents, note.zone.tuneCents, 0.0f);
    note.zone.volume = limitOr (-largestZoneVolume, largestZoneVolume, note.zone.volume, 0.0f);
    note.zone.pan = limitOr (-1.0f, 1.0f, note.zone.pan, 0.0f);

    playhead.setSource (*note.sample.mono, note.zone, note.loop);
    stopAtEnd = false;
}

void SamplerVoice::takeOver (int fromKey, float glideTime, double fadeTime) noexcept
{
    playhead.moveToLegatoStart();
    // The jump comes first because glideIn takes the current ratio as the glide's goal.
    pitch.jumpTo (computeRatio());
    glideIn (fromKey - note.key, glideTime);
    // The note carries on from another, so it goes without an attack.
    envelope.jumpToSustain();
    fade.startIn (toSamples (std::max (startFadeTime, fadeTime)));
}

void SamplerVoice::glideIn (int fromSemitonesAway, float glideTime) noexcept
{
    // The glide ends at the present ratio and starts the given interval away. From key 60 to key
    // 64 that is -4 semitones, a start at about 0.794 of the goal.
    const auto ratio = pitch.getRatio();
    pitch.glide (ratio * semitonesToRatio (fromSemitonesAway), ratio, getGlideLength (glideTime));
}

void SamplerVoice::startFadeIn (float seconds) noexcept
{
    fade.startIn (toSamples (std::max<double> (shortestFadeIn, seconds)));
}

void SamplerVoice::startFadeOut (float seconds) noexcept
{
    // A time of zero still fades, over 5 ms or 240 samples at 48000 Hz.
    fade.startOut (toSamples (std::max<double> (shortestFadeOut, seconds)));
}

void SamplerVoice::stopNote (bool allowTailOff) noexcept
{
    if (allowTailOff)
        envelope.release();
    else
        kill();
}

void SamplerVoice::kill() noexcept
{
    // With no sample left, a later legatoTo finds different audio and begins afresh through
    // takeOver.
    note.sample = {};
    pitch = {};
    fade.clear();
    envelope.reset();
}

void SamplerVoice::setPitch (const Tuning& tuning) noexcept
{
    if (! isActive())
        return;

    // Stored before the new ratio is computed from it, and kept even when the jump below is
    // refused.
    note.tuning = tuning;
    const auto oldRatio = pitch.getRatio(), newRatio = computeRatio();

    // Compared as ratios, so that a wheel moving in every block takes no logarithm for each voice.
    const auto change = newRatio / oldRatio;

    // The last test is the downward limit without a division. Two semitones up, a change of 1.122,
    // pass; four, a change of 1.26, do not. Differences too small to matter are skipped.
    if (std::abs (newRatio - oldRatio) > 1.0e-9 && change <= largestRetuneRatio && change * largestRetuneRatio >= 1.0)
        pitch.jumpTo (newRatio);
}

void SamplerVoice::setZoneVolume (float volume) noexcept
{
    note.zone.volume = limit (0.0f, 1.0f, volume);
}

double SamplerVoice::computeRatio() const noexcept
{
    // Key 72 over root 60 gives 2^(12/12) = 2. A sample recorded at 44100 Hz and played at 48000
    // Hz brings that to 1.8375. A divisor or a rate that is not above zero is left out of the sum.
    const auto cents = static_cast<double> (note.tuning.cents) + note.zone.tuneCents;
    auto ratio =
        semitonesToRatio (static_cast<double> (note.key) - note.zone.rootNote + cents / 100.0 + note.tuning.pitchBend);

    if (note.tuning.playbackRateDivisor > 0.0f)
        ratio /= note.tuning.playbackRateDivisor;

    if (note.sample.sampleRate > 0.0 && hostSampleRate > 0.0)
        ratio *= note.sample.sampleRate / hostSampleRate;

    return ratio;
}

int SamplerVoice::toSamples (double seconds) const noexcept
{
    // Rounded up and never below one sample, while very long times stop at the largest int.
    return limitToInt (1, std::numeric_limits<int>::max(), std::ceil (seconds * hostSampleRate));
}

int SamplerVoice::getGlideLength (float glideTime) const noexcept
{
    // Zero or less means no glide. Anything shorter than 30 ms is stretched to that, so 0.01
    // seconds become 1440 samples at 48000 Hz.
    return glideTime > 0.0f ? toSamples (std::max<double> (shortestGlide, glideTime)) : 0;
}

bool SamplerVoice::renderNextBlock (juce::AudioBuffer<float>& output, int startSample, int numSamples) noexcept
{
    // A run is never longer than the buffer that renderRun keeps on the stack. Whether the voice
    // is active is asked before each run, since the last one may have ended it.
    for (int done = 0; done < numSamples && isActive();)
        done += renderRun (output, startSample + done, std::min (longestRun, numSamples - done));

    return isActive();
}

/** Each step works on the whole run, and cuts it short where the sample, the release or the fade-out ends. */
int SamplerVoice::renderRun (juce::AudioBuffer<float>& output, int startSample, int numSamples) noexcept
{
    float samples[longestRun];
    auto length = playhead.read (pitch, samples, numSamples);

    // Past the sample's end, a voice that does not stop dead lives out its release in silence.
    if (length == 0)
    {
        // A read that is merely short is played out first; the run after it gets nothing and
        // arrives here. The zeros let the envelope go on counting its release.
        stopNote (! stopAtEnd);
        length = numSamples;
        std::fill_n (samples, length, 0.0f);
    }

    auto gain = static_cast<float> (note.velocity) / 127.0f * note.zone.volume;
    length = envelope.apply (samples, length, gain);
    length = fade.apply (samples, length);
    mix (samples, gain, output, startSample, length);
    age += length;

    // Only after mixing, so that the last samples of a release or a fade-out are still heard.
    if (envelope.isIdle() || fade.hasFadedOut())
        kill();

    return length;
}

void SamplerVoice::mix (const float* samples, float gain, juce::AudioBuffer<float>& output, int startSample,
                        int numSamples) const noexcept
{
    // A pan of 0.5 gives 0.5 on the left and 1 on the right.
    const auto sides = getPanGains (note.zone.pan);
    const auto leftGain = gain * sides[0], rightGain = gain * sides[1];

    if (output.getNumChannels() == 1)
        output.addFrom (0, startSample, samples, numSamples, leftGain);

    if (output.getNumChannels() < 2)
        return;

    auto* left = output.getWritePointer (0, startSample);
    auto* right = output.getWritePointer (1, startSample);

    for (int i = 0; i < numSamples; ++i)
    {
        const auto sample = samples[i];
        // Added rather than assigned, which keeps what the buffer already holds.
        left[i] += sample * leftGain;
        right[i] += sample * rightGain;
    }
}

} // namespace Orvane
