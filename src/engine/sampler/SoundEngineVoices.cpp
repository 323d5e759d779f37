/*
 * Decides which voice plays a note and how the sounding ones give way. A key and velocity become a
 * VoiceNote in findNote, and startVoiceForNote then takes a free or the oldest voice, bends the
 * one already sounding, or restarts the first, depending on the play mode. Voices can lag behind
 * the piece being rendered, so they are caught up before they are stopped or compared by age.
 */
#include "engine/sampler/SoundEngine.h"
#include "model/project/ZoneMap.h"

namespace Orvane
{
namespace
{

constexpr int maxNumVoices = 128;
constexpr float legatoCrossfadeTime = 0.032f;

} // namespace

void SoundEngine::setNumVoices (int count)
{
    // A count of 0 becomes 1, so that voices.front() in startVoiceForNote has a voice to refer to;
    // 500 becomes 128.
    const auto numVoices = static_cast<size_t> (std::clamp (count, 1, maxNumVoices));

    // Replacing the voices drops whatever they were playing, so an unchanged count must not get
    // that far.
    if (numVoices == voices.size())
        return;

    SamplerVoice voice;
    voice.setSampleRate (sampleRate);
    voices.assign (numVoices, voice);
    renderedTo.assign (numVoices, 0);
    applyAdsrToVoices();
    applyGlideToVoices();
}

int SoundEngine::countActiveVoices() const noexcept
{
    return static_cast<int> (std::count_if (voices.begin(), voices.end(), std::mem_fn (&SamplerVoice::isActive)));
}

std::optional<VoiceNote> SoundEngine::findNote (int key, int velocity) const noexcept
{
    if (const auto zone = zones.findZone (key, velocity))
        if (const auto sample = pool.findPlayableSample (zone->sampleId))
            return VoiceNote { key, velocity, *sample, *zone, tuning, ! zone->oneShot };

    return {};
}

void SoundEngine::startVoiceForNote (int key, int velocity) noexcept
{
    const auto note = findNote (key, velocity);

    // A key without a zone or a playable sample returns before anything is stopped, so sounding
    // notes go on.
    if (! note)
        return;

    if (playMode == PlayMode::poly)
    {
        stopVoicePlaying (key, false);
        // With no voice spared and at least one in the list, the result is not null.
        findVoiceToStart()->startNote (*note);
    }
    else if (auto* lead = playMode == PlayMode::legato ? findLeadVoice() : nullptr)
    {
        legatoToNote (*lead, *note);
    }
    else
    {
        stopVoices (false);
        // Mono starts on pitch. Every other mode that gets here, legato without a lead voice
        // included, slides from the last key.
        const auto glide = playMode == PlayMode::mono ? 0.0f : getEffectiveGlideTime();
        voices.front().startNoteWithGlide (lastNote.value_or (key), *note, glide);
        lastNote = key;
    }
}

void SoundEngine::legatoToNote (SamplerVoice& voice, const VoiceNote& note) noexcept
{
    constexpr float shortestChosenGlide = 0.001f;
    const auto fromKey = voice.getNote().key;

    // A repeat of a key that has settled changes nothing, even if its velocity would pick another
    // zone.
    if (fromKey == note.key && ! voice.isGliding())
        return;

    const auto chosenGlide = getEffectiveGlideTime();
    const auto glide = chosenGlide > shortestChosenGlide ? chosenGlide : getAutoGlideTime (fromKey, note.key);
    lastNote = note.key;

    // One voice can bend on only while both notes read the same audio. Otherwise the line moves to
    // a second voice, and the two overlap for 32 ms.
    if (note.sample.mono == voice.getNote().sample.mono)
        return voice.legatoTo (note, glide);

    voice.startFadeOut (legatoCrossfadeTime);

    if (auto* successor = findVoiceToStart (&voice))
        successor->startNoteWithCrossfade (fromKey, note, glide, legatoCrossfadeTime);
}

float SoundEngine::getAutoGlideTime (int fromKey, int toKey) noexcept
{
    constexpr float base = 0.018f, perSemitone = 0.012f, longest = 0.2f;
    // From key 60 to 67 this gives 0.018 + 7 * 0.012 = 0.102 s. From 16 semitones on, the sum
    // passes 0.2 s and is cut to it.
    return fromKey == toKey ? 0.0f
                            : std::min (longest, base + perSemitone * static_cast<float> (std::abs (toKey - fromKey)));
}

void SoundEngine::stopVoices (bool allowTailOff) noexcept
{
    for (auto& voice : voices)
    {
        catchUp (voice);
        voice.stopNote (allowTailOff);
    }
}

void SoundEngine::stopVoicePlaying (int key, bool allowTailOff) noexcept
{
    for (auto& voice : voices)
    {
        // The key is compared first, so voices on other keys are not rendered early. Idle or
        // fading voices on this key are passed over, and the search goes on to one that still
        // sounds.
        if (voice.getNote().key != key)
            continue;

        catchUp (voice);

        if (voice.isActive() && ! voice.isFadingOut())
            return voice.stopNote (allowTailOff);
    }
}

/** The voice that carries a legato line. One that is fading out has already handed it on. */
SamplerVoice* SoundEngine::findLeadVoice() noexcept
{
    catchUpAll();

    for (auto& voice : voices)
        if (voice.isActive() && ! voice.isFadingOut())
            return &voice;

    return nullptr;
}

/** A free voice, else the one that has played longest. Null only when the spared voice is all there is.

    A voice that looks busy may have ended since the piece began; any voice that is free will do, but the longest
    played is chosen from all of them once they have come as far as the piece.
*/
SamplerVoice* SoundEngine::findVoiceToStart (const SamplerVoice* spared) noexcept
{
    for (auto& voice : voices)
    {
        if (! voice.isActive())
        {
            // An idle voice is brought up to the present too before a note starts in it.
            catchUp (voice);
            return &voice;
        }
    }

    catchUpAll();
    SamplerVoice* oldest = nullptr;

    for (auto& voice : voices)
    {
        if (! voice.isActive())
            return &voice;

        if (&voice != spared && (oldest == nullptr || voice.getAge() > oldest->getAge()))
            oldest = &voice;
    }

    return oldest;
}

void SoundEngine::refreshVocalFlags() noexcept
{
    // The scan below runs only when the pool's revision differs from the one seen last.
    if (const auto revision = pool.getVocalRevision(); std::exchange (vocalRevision, revision) == revision)
        return;

    for (auto& voice : voices)
        if (const auto sample = pool.findPlayableSample (voice.getNote().zone.sampleId))
            voice.setVocal (sample->isVocal);
}

bool SoundEngine::setZoneVolume (int rootNote, float volume)
{
    if (! zones.setRootVolume (rootNote, volume))
        return false;

    // Each voice's note holds its own copy of the zone, so a change in the map alone would not
    // reach notes already playing.
    for (auto& voice : voices)
        if (voice.getNote().zone.rootNote == rootNote)
            voice.setZoneVolume (volume);

    return true;
}

bool SoundEngine::setZoneVolumeForSample (int rootNote, const juce::Uuid& sampleId, float volume)
{
    if (! zones.setZoneVolume (rootNote, sampleId, volume))
        return false;

    // Zones with different samples can share a root note, so both must match.
    for (auto& voice : voices)
        if (const auto& zone = voice.getNote().zone; zone.rootNote == rootNote && zone.sampleId == sampleId)
            voice.setZoneVolume (volume);

    return true;
}

} // namespace Orvane
