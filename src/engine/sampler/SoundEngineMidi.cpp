/*
 * Sorts MIDI messages into key, pedal and pitch wheel changes, and decides which voices start or
 * end. The held keys, the releases that the pedal defers and the last velocity are the state that
 * these steps share. A key's release either waits for the pedal or goes straight to the voices,
 * where the play mode decides what it means.
 */
#include "engine/sampler/SoundEngine.h"

namespace Orvane
{
namespace
{

/** A MidiMessage does not check its data bytes. */
int getKey (const juce::MidiMessage& message) noexcept
{
    // The key is also a position in deferredNoteOff, whose set and reset throw when it is out of
    // range.
    return std::min (message.getNoteNumber(), static_cast<int> (HeldKeys::numKeys) - 1);
}

} // namespace

void SoundEngine::handleMidiEvent (const juce::MidiMessage& message)
{
    // JUCE counts a note-on of velocity 0 as a note-off, so it ends the note.
    if (message.isNoteOn())
    {
        noteOn (getKey (message), message.getVelocity());
    }
    else if (message.isNoteOff())
    {
        noteOff (getKey (message));
    }
    else if (message.isSustainPedalOn() || message.isSustainPedalOff())
    {
        setSustainPedal (message.isSustainPedalOn());
    }
    else if (message.isPitchWheel())
    {
        retune (tuning.pitchBend, pitchWheelToSemitones (message.getPitchWheelValue()));
    }
    else if (message.isAllNotesOff() || message.isAllSoundOff())
    {
        stopAllVoices();
        effects.reset();
        eq3.reset();
    }
}

float SoundEngine::pitchWheelToSemitones (int wheelValue) noexcept
{
    constexpr float centre = 8192.0f, range = 2.0f;
    // The wheel's 0 gives -2 semitones, 8192 gives 0 and 16383 just under 2.
    return std::clamp (range * (static_cast<float> (wheelValue) - centre) / centre, -range, range);
}

void SoundEngine::stopAllVoices() noexcept
{
    stopVoices (false);
    autotune.reset();
    settleAutotuneSwitch();
    heldNotes.clear();
    deferredNoteOff.reset();
    sustainPedalDown = false;
    lastNote.reset();
}

void SoundEngine::noteOn (int key, int velocity)
{
    readTuneProvider();
    deferredNoteOff.reset (static_cast<size_t> (key));
    lastVelocity = velocity;
    heldNotes.press (key);
    startVoiceForNote (key, velocity);
}

void SoundEngine::noteOff (int key)
{
    // Asked before the release, which would already have made another key the newest.
    const auto wasTopNote = getTopHeldNote() == key;
    heldNotes.release (key);

    if (sustainPedalDown)
        deferredNoteOff.set (static_cast<size_t> (key));
    else
        releaseVoiceForNote (key, true, wasTopNote);
}

void SoundEngine::releaseVoiceForNote (int key, bool allowTailOff, bool wasTopNote)
{
    const auto stillHeld = getTopHeldNote();

    // The last key ends every voice: a cross-fade sounds on several, and another play mode may have left some.
    if (! stillHeld)
        stopVoices (allowTailOff);
    else if (playMode == PlayMode::poly)
        stopVoicePlaying (key, allowTailOff);
    else if (wasTopNote)
        returnToHeldNote (*stillHeld, lastVelocity);
}

void SoundEngine::returnToHeldNote (int key, int velocity)
{
    readTuneProvider();
    startVoiceForNote (key, velocity);
}

void SoundEngine::setSustainPedal (bool isDown) noexcept
{
    // Only the step from down to up releases notes; a repeated pedal-up does nothing.
    if (std::exchange (sustainPedalDown, isDown) && ! isDown)
        releaseSustainedNotes();
}

void SoundEngine::releaseSustainedNotes() noexcept
{
    if (! getTopHeldNote())
        stopVoices (true);

    if (playMode != PlayMode::poly)
    {
        deferredNoteOff.reset();
        return;
    }

    for (size_t key = 0; key < deferredNoteOff.size(); ++key)
    {
        // A key that was pressed again under the pedal is still held, so its voice plays on.
        if (deferredNoteOff[key] && ! heldNotes.isDown (static_cast<int> (key)))
        {
            deferredNoteOff.reset (key);
            stopVoicePlaying (static_cast<int> (key), true);
        }
    }
}

} // namespace Orvane
