/*
 * Computes a sampler voice one output sample at a time. A start method takes over the note, sets
 * position, pitch, envelope level and fades, and renderNextBlock() then draws samples until the
 * voice turns inactive. Each sample wraps the position, checks for the end, steps the envelope,
 * reads and interpolates, steps the glide and applies the fades, in that order. Ratios are frames
 * of the sample per output frame.
 */
#include "engine/sampler/ReferenceVoice.h"

namespace Orvane::Testing
{

// Needs a buffer with at least one frame. Leaves position, level, pitch and fades as they are, so
// that legatoTo() can carry them over; the start methods set them afterwards.
void ReferenceVoice::take (const VoiceNote& newNote)
{
    note = newNote;
    active = true;
    stopAtEnd = false;
    length = note.sample.buffer->getNumSamples();

    const auto zoneEnd = (double) note.zone.loopEnd;
    pointA = std::clamp ((double) note.zone.loopStart, 0.0, length - 1.0);
    // An end below 1 or past the sample means the sample's end, and the loop keeps at least one
    // frame. From 3000 to 1000 thus becomes 3000 to 3001.
    pointB = std::max (zoneEnd < 1.0 || zoneEnd > length ? length : zoneEnd, pointA + 1.0);

    // A region under two frames is dropped and the whole sample loops instead, as with 40 to 41.
    const auto hasRegion = note.loop && pointB - pointA >= 2.0;
    loopStart = hasRegion ? pointA : 0.0;
    loopEnd = hasRegion ? pointB : length;
}

void ReferenceVoice::startNote (const VoiceNote& newNote)
{
    take (newNote);
    stopAtEnd = note.zone.oneShot && ! note.loop;
    // With a loop region the note begins at the region, not at frame 0.
    position = loopStart;
    glide (computeRatio(), computeRatio(), 0.0f);
    level = 0.0;
    stage = attack;
    fadeIn (0.01);
}

void ReferenceVoice::startNoteWithGlide (int fromKey, const VoiceNote& newNote, float glideTime)
{
    startNote (newNote);
    // Relies on startNote() having just set ratio to the key's own pitch. From key 48 to key 60 it
    // starts at half that ratio.
    glide (std::pow (2.0, (fromKey - note.key) / 12.0) * ratio, ratio, glideTime);
}

void ReferenceVoice::startNoteWithCrossfade (int fromKey, const VoiceNote& newNote, float glideTime, float fadeTime)
{
    startNoteWithGlide (fromKey, newNote, glideTime);
    // Overrides startNote(): past its end, even a one-shot goes into its release here instead of
    // being cut off.
    stopAtEnd = false;
    position = getLegatoStart();
    level = adsr.sustain;
    stage = sustain;
    fadeIn (std::max<double> (fadeTime, 0.01));
}

void ReferenceVoice::legatoTo (const VoiceNote& newNote, float glideTime)
{
    // Read before take() replaces the note.
    const auto fromKey = note.key;
    const auto time = glideTime < 0.0f ? defaultGlideTime : glideTime;

    if (newNote.sample.buffer != note.sample.buffer)
        return startNoteWithCrossfade (fromKey, newNote, time, 0.0f);

    take (newNote);
    // The new zone may have another loop, so the old position is brought inside it before anything
    // is read.
    wrap();

    if (! note.loop)
        position = std::min (position, length - 1.0);

    // Starts from the pitch sounding now, even in mid-glide, and moves the old target by the
    // distance in keys. Going from 60 to 72 doubles it.
    glide (ratio, targetRatio * std::pow (2.0, (note.key - fromKey) / 12.0), time);
    level = std::max<double> (level, adsr.sustain);
    stage = sustain;
}

// Skips the onset of the sample. A region from 1000 to 3000 is entered at 1000 + 0.35 * 2000 =
// 1700, a looped sample of 9001 frames at about 4050, and an unlooped one at about 3420. One-shots
// and samples under 128 frames start at 0.
double ReferenceVoice::getLegatoStart() const
{
    if (length < 128.0)
        return 0.0;

    if (note.loop && (pointA > 0.0 || pointB < length))
        return std::max (pointA, std::min (pointB - 1.0, pointA + (pointB - pointA) * 0.35));

    if (note.loop)
        return std::min (length - 1.0, length * 0.45);

    return note.zone.oneShot ? 0.0 : std::min (length - 64.0, length * 0.38);
}

void ReferenceVoice::fadeIn (double seconds)
{
    // The two fades exclude each other, so starting one cancels the other.
    fadeOutLeft = 0;
    fadeInLeft = fadeInTotal = (int) std::ceil (seconds * hostRate);
}

void ReferenceVoice::startFadeOut (float seconds)
{
    fadeInLeft = 0;
    fadeOutLeft = fadeOutTotal = (int) std::ceil (std::max<double> (seconds, 0.005) * hostRate);
}

void ReferenceVoice::stopNote (bool allowTailOff)
{
    active = active && allowTailOff;
    stage = release;
}

double ReferenceVoice::computeRatio() const
{
    const auto cents = (double) note.tuning.cents + note.zone.tuneCents;
    const auto semitones = note.key - note.zone.rootNote + cents / 100.0 + note.tuning.pitchBend;
    // An octave above the root, a 44.1 kHz sample at a 48 kHz host rate gives 2 * 44100 / 48000 =
    // 1.8375.
    return std::pow (2.0, semitones / 12.0) / note.tuning.playbackRateDivisor * note.sample.sampleRate / hostRate;
}

void ReferenceVoice::setPitch (const Tuning& tuning)
{
    note.tuning = tuning;
    const auto newRatio = computeRatio();

    // Jumps of more than three semitones from the current ratio are ignored, though the tuning is
    // stored. An accepted change also ends a running glide.
    if (std::abs (newRatio - ratio) > 1.0e-9 && std::abs (12.0 * std::log2 (newRatio / ratio)) <= 3.0)
        glide (newRatio, newRatio, 0.0f);
}

void ReferenceVoice::glide (double from, double to, float seconds)
{
    const auto glides = seconds > 0.0f && std::abs (to - from) >= 1.0e-6;
    startRatio = from;
    targetRatio = to;
    ratio = glides ? from : to;
    // A glide that happens at all lasts at least 30 ms. Without one the total is 0, and
    // stepGlide() returns before dividing by it.
    glideLeft = glideTotal = glides ? (int) std::ceil (std::max<double> (seconds, 0.03) * hostRate) : 0;
}

void ReferenceVoice::stepGlide()
{
    if (glideLeft < 1)
        return;

    const auto t = (double) (glideTotal - glideLeft + 1) / glideTotal;
    // Interpolates along a smooth curve in semitones, so half the time is half the interval. The
    // last step takes the target itself, which leaves no rounding error behind.
    ratio = --glideLeft < 1 ? targetRatio : startRatio * std::pow (targetRatio / startRatio, (3.0 - 2.0 * t) * t * t);
}

void ReferenceVoice::stepEnvelope()
{
    const auto approach = [this] (double target, float seconds, double closeEnough, Stage next)
    {
        // Covers about 63 % of the distance in the given time. An attack ends within 0.01 of full
        // level, after some 4.6 times its setting. The 1 ms minimum keeps a time of 0 from
        // dividing by zero.
        level += (target - level) * (1.0f - std::exp (-1.0f / (std::max (seconds, 0.001f) * (float) hostRate)));

        if (std::abs (level - target) < closeEnough)
        {
            level = target;
            stage = next;
        }
    };

    const double sustainLevel = std::clamp (adsr.sustain, 0.0f, 1.0f);

    switch (stage)
    {
        case idle: level = 0.0; break;
        case attack: approach (1.0, adsr.attack, 0.01, decay); break;
        case decay: approach (sustainLevel, adsr.decay, 0.001, sustain); break;
        case sustain: level = sustainLevel; break;
        case release: approach (0.0, adsr.release, 0.001, idle); break;
    }
}

void ReferenceVoice::wrap()
{
    const auto span = loopEnd - loopStart;

    // The floor also works for positions before the loop: with 1000 to 3000, position 500 becomes
    // 2500 and 3100 becomes 1100.
    if (note.loop)
        position -= std::floor ((position - loopStart) / span) * span;
}

double ReferenceVoice::readSample()
{
    const auto& audio = *note.sample.buffer;
    const auto frame = (int) position;
    // The frame after the loop's last is its first; without a loop the last frame is held.
    const auto next = frame + 1 < loopEnd ? frame + 1 : note.loop ? (int) loopStart : frame;
    auto sum = 0.0;

    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        sum += std::lerp ((double) audio.getSample (channel, frame), (double) audio.getSample (channel, next),
                          position - frame);

    stepGlide();
    position += ratio;
    return sum / audio.getNumChannels();
}

double ReferenceVoice::nextSample()
{
    wrap();

    if (position >= length)
        stopNote (! stopAtEnd);

    stepEnvelope();
    active = active && stage != idle;

    auto value = active && position < length ? readSample() * level * note.velocity / 127.0 * note.zone.volume : 0.0;

    if (fadeInLeft > 0)
        value *= 1.0 - (double) fadeInLeft-- / fadeInTotal;

    if (fadeOutLeft > 0)
    {
        // The factor runs from 1 down to 1 / total, and the voice ends with that sample.
        value *= (double) fadeOutLeft-- / fadeOutTotal;
        active = active && fadeOutLeft > 0;
    }

    return value;
}

bool ReferenceVoice::renderNextBlock (juce::AudioBuffer<float>& output, int startSample, int numSamples)
{
    for (int i = startSample; i < startSample + numSamples && active; ++i)
    {
        const auto value = (float) nextSample();
        const auto pan = note.zone.pan;
        // Pan lowers the opposite side alone: 0.6 leaves 0.4 on the left and 1 on the right. The
        // output needs two channels, and the voice is added to what they hold.
        output.addSample (0, i, value * (pan > 0.0f ? 1.0f - pan : 1.0f));
        output.addSample (1, i, value * (pan < 0.0f ? 1.0f + pan : 1.0f));
    }

    return active;
}

} // namespace Orvane::Testing
