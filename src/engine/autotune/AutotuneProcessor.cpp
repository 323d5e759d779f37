/*
 * Corrects the pitch of a voice, or adds a harmony to it, one block at a time. Each block is mixed
 * to mono for the pitch detector, copied to a wet buffer that one of two shifters transposes, and
 * delayed in place as the dry signal; the two are then summed. The tracked note, the harmony's
 * glide and the random octave carry over from block to block. Parameter changes therefore compare
 * the old settings with the new and clear just the state that has gone stale. prepare() must come
 * before any audio, as it sizes the buffers and the delay.
 */
#include "engine/autotune/AutotuneProcessor.h"

#include "engine/dsp/Buffers.h"
#include "engine/dsp/SampleRate.h"
#include "model/records/Numbers.h"

namespace Orvane
{
namespace
{

constexpr auto octave = 12.0f;

/** Between a minor and a major third, so that the scale decides which it is. */
constexpr auto neutralThird = 3.5f;

constexpr auto harmonyTrackingSeconds = 0.01, harmonyGlideSeconds = 0.012;

float shiftBetween (float note, float target) noexcept
{
    // Keeps the shift within two octaves either way, so that the ratio stays between 0.25 and 4.
    return std::clamp (target - note, -2.0f * octave, 2.0f * octave);
}

/** How much of the way to its target a value goes in a number of samples. */
float approachFactor (int numSamples, double timeConstantInSamples) noexcept
{
    // An exponential approach: after one time constant about 63 % of the way is done. At 48 kHz,
    // 10 ms are 480 samples, so a block of 480 gives 0.63 and one of 48 about 0.1.
    return static_cast<float> (1.0 - std::exp (-numSamples / timeConstantInSamples));
}

} // namespace

void AutotuneProcessor::prepare (const juce::dsp::ProcessSpec& spec)
{
    const auto blockSize = std::max (1, static_cast<int> (spec.maximumBlockSize));
    sampleRate = SampleRate::accept (spec.sampleRate, sampleRate);

    detector.prepare (sampleRate);
    // Both shifters are made ready whatever the mode, as a parameter change can switch between
    // them without another prepare().
    shifter.prepare (sampleRate, blockSize, maxBusChannels);
    harmonyShifter.prepare (sampleRate, blockSize, maxBusChannels);
    monoBuffer.setSize (1, blockSize);
    wetBuffer.setSize (maxBusChannels, blockSize);
    dryDelay.prepare (getLatencySamples());

    // Nothing is held once all has been silent for as far as the shifter's taps reach back: a grain, and the two
    // samples beyond that their interpolation reads.
    const auto heldSamples = shifter.getGrainSize() + 3;
    playOutGate.prepare (sampleRate, heldSamples / sampleRate);
    reset();
}

void AutotuneProcessor::reset() noexcept
{
    forgetPitch();
    dryDelay.reset();
    playOutGate.reset();
}

// Leaves the dry delay alone, so that the voice runs on unbroken when only the correction starts
// afresh. With hasPitch false, no shifted sound is mixed in until a note is found, and a countdown
// of zero makes the next random octave a new draw.
void AutotuneProcessor::forgetPitch() noexcept
{
    detector.reset();
    currentNote = PitchDetector::initialNote;
    hasPitch = false;

    shifter.reset();
    harmonyShifter.reset();
    harmonyShift = 0.0f;
    randomCountdown = randomOffset = 0;
}

void AutotuneProcessor::setParameters (const AutotuneParameters& newParameters) noexcept
{
    const auto before = parameters;
    parameters = newParameters;
    parameters.key = std::clamp (parameters.key, 0, 11);
    parameters.amount = limit (0.0f, 1.0f, parameters.amount);
    forgetStaleSound (before);
}

void AutotuneProcessor::setBypassed (bool shouldBypass) noexcept
{
    const auto before = parameters;
    parameters.bypassed = shouldBypass;
    forgetStaleSound (before);
}

void AutotuneProcessor::process (juce::AudioBuffer<float>& bus) noexcept
{
    if (! takes (bus))
        return;

    // Fresh input wakes the gate here, whereas playOut() leaves it to the gate which pieces still
    // reach correct().
    playOutGate.wake();
    correct (bus);
}

void AutotuneProcessor::playOut (juce::AudioBuffer<float>& bus) noexcept
{
    if (takes (bus))
        playOutGate.process (bus, [this] (auto& piece) { correct (piece); });
}

bool AutotuneProcessor::isCorrecting (const AutotuneParameters& settings) noexcept
{
    return ! settings.bypassed && settings.amount > 0.01f;
}

bool AutotuneProcessor::takes (const juce::AudioBuffer<float>& bus) const noexcept
{
    // While bypassed, the bus passes untouched and undelayed, and neither the delay nor the
    // detector moves on. Their contents age meanwhile, hence the full reset on switching back.
    return ! parameters.bypassed && bus.getNumSamples() > 0 && bus.getNumChannels() > 0;
}

/** Switched on, it holds sound of long ago. Starting to correct, it follows a pitch of long ago, but the voice that
    it delays meanwhile goes on.
*/
void AutotuneProcessor::forgetStaleSound (const AutotuneParameters& before) noexcept
{
    if (parameters.bypassed)
        return;

    // Only one shifter runs in a given mode. Crossing between harmony and the other modes clears
    // the one about to take over, which still holds sound from its last use; changes among the
    // other modes keep the running shifter as it is.
    const auto harmony = parameters.mode == AutotuneMode::harmony;

    if (before.bypassed)
    {
        reset();
    }
    else if (! isCorrecting (parameters))
    {
        return;
    }
    else if (! isCorrecting (before))
    {
        forgetPitch();
    }
    else if (harmony != (before.mode == AutotuneMode::harmony))
    {
        (harmony ? harmonyShifter : shifter).reset();
        harmonyShift = 0.0f;
    }
}

void AutotuneProcessor::correct (juce::AudioBuffer<float>& bus) noexcept
{
    // The delay runs even without correction, so the voice does not jump in time when the amount
    // crosses the threshold.
    if (! isCorrecting (parameters))
        return dryDelay.process (bus);

    trackPitch (bus);
    // The copy must be taken before the delay overwrites the bus, since the shifter needs the
    // undelayed input. It allocates only if the bus outgrows the prepared size.
    wetBuffer.makeCopyOf (bus, true);
    dryDelay.process (bus);

    if (! hasPitch)
        return;

    if (parameters.mode == AutotuneMode::harmony)
    {
        makeHarmony();
    }
    else
    {
        correctVoice();
        // The corrected voice replaces the dry one in part: an amount of 0.25 leaves 0.75 of the
        // dry. A harmony is added on top of the full dry voice instead.
        bus.applyGain (1.0f - parameters.amount);
    }

    for (int channel = 0; channel < bus.getNumChannels(); ++channel)
        bus.addFrom (channel, 0, wetBuffer, channel, 0, bus.getNumSamples(), parameters.amount);
}

void AutotuneProcessor::trackPitch (const juce::AudioBuffer<float>& bus) noexcept
{
    const auto numSamples = bus.getNumSamples();
    monoBuffer.setSize (1, numSamples, false, false, true);
    mixToMono (bus, 0, numSamples, monoBuffer.getWritePointer (0));
    detector.detect (monoBuffer.getReadPointer (0), numSamples);

    const auto note = detector.getNote();
    // Until a first note is held, half the confidence is enough and the level is not looked at, so
    // correction can start early in a phrase.
    const auto isVoiced = detector.getConfidence() > 0.02f && detector.getRms() > 4.0e-5f;
    const auto isFirstHint = ! hasPitch && detector.getConfidence() > 0.01f;

    // The correction holds through consonants and breaths.
    if (note <= 24.0f || ! (isVoiced || isFirstHint))
        return;

    // Harmony eases towards the detected note, so that jitter does not shake the added voice. The
    // other modes, and a first hint, take the note at once.
    if (isVoiced && parameters.mode == AutotuneMode::harmony)
        currentNote += (note - currentNote) * approachFactor (numSamples, harmonyTrackingSeconds * sampleRate);
    else
        currentNote = note;

    hasPitch = true;
}

void AutotuneProcessor::correctVoice() noexcept
{
    // Twelve semitones up give a ratio of 2, twelve down 0.5. The target is asked for once a
    // block, which also makes the random octave's countdown run in blocks.
    const auto ratio = std::exp2 (shiftBetween (currentNote, getTargetNote (currentNote)) / octave);
    shifter.setSmoothing (std::max (0.8f, parameters.correctionTime * 0.5f));
    shifter.process (wetBuffer, [ratio] (int) { return ratio; });
}

void AutotuneProcessor::makeHarmony() noexcept
{
    // Measured from the unsnapped note, so the harmony lands on the scale even when the voice is
    // off it. With 60, 62, 64, 65 and 67 in the scale, a note of 60.3 snaps to 60, aims at 63.5
    // and gets 64: a shift of 3.7. From 62 it aims at 65.5 and gets 65.
    const auto target = shiftBetween (currentNote, snap (snap (currentNote) + neutralThird));
    const auto glide = approachFactor (1, harmonyGlideSeconds * sampleRate);

    // Small enough for a std::function to hold without allocating.
    const auto nextRatio = [this, target, glide] (int)
    {
        // The shift is a member, so the glide goes on smoothly across blocks when the target
        // changes.
        harmonyShift += (target - harmonyShift) * glide;
        return std::exp2 (harmonyShift / octave);
    };

    harmonyShifter.setSmoothing (std::max (3.0f, parameters.correctionTime));
    harmonyShifter.process (wetBuffer, nextRatio);
}

float AutotuneProcessor::getTargetNote (float note) noexcept
{
    const auto key = static_cast<float> (parameters.key);

    switch (parameters.mode)
    {
        case AutotuneMode::octaveUp: return snap (note) + octave;
        case AutotuneMode::octaveDown: return snap (note) - octave;
        // Finds the key's nearest octave: for key 9 and note 60, 51 / 12 rounds to 4, giving 9 +
        // 48 = 57.
        case AutotuneMode::keyNote: return key + std::round ((note - key) / octave) * octave;
        case AutotuneMode::randomOctave: return snap (note) + static_cast<float> (nextRandomOffset());
        default: return snap (note);
    }
}

float AutotuneProcessor::snap (float note) const noexcept
{
    return static_cast<float> (AutotuneScales::nearestScaleNote (note, parameters.key, parameters.scale));
}

int AutotuneProcessor::nextRandomOffset() noexcept
{
    // Each draw holds for 2 to 15 calls and is an octave down, none or an octave up; the same may
    // come twice running.
    if (--randomCountdown <= 0)
    {
        randomCountdown = 2 + random.nextInt (14);
        randomOffset = 12 * (random.nextInt (3) - 1);
    }

    return randomOffset;
}

} // namespace Orvane
