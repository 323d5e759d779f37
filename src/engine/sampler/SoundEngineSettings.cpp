/*
 * Limits or compares incoming settings, stores them and hands changes on to the voices. The values
 * that voices keep for themselves (tuning, envelope, glide) are swapped into their members with
 * std::exchange, and the old value decides whether the voices are told. Output level, pan and play
 * mode stay in the engine.
 */
#include "engine/sampler/SoundEngine.h"
#include "model/records/Numbers.h"

namespace Orvane
{

void SoundEngine::setOutputLevel (float gain) noexcept
{
    outputLevel = limit (0.0f, 1.0f, gain);
}

void SoundEngine::setPan (float newPan) noexcept
{
    pan = limitOr (-1.0f, 1.0f, newPan, 0.0f);
}

void SoundEngine::setPlayMode (int index) noexcept
{
    const auto mode = static_cast<PlayMode> (std::clamp (index, 0, static_cast<int> (playModeNames.size()) - 1));

    // lastNote is where the next glide starts, so a change of mode forgets it and the next note
    // starts on its own key.
    if (std::exchange (playMode, mode) != mode)
        lastNote.reset();
}

void SoundEngine::setTune (float cents) noexcept
{
    // A stored NaN would make this comparison in retune and the next one false, so the voices
    // would miss a real change.
    retune (tuning.cents, std::isfinite (cents) ? cents : 0.0f);
}

void SoundEngine::setPlaybackRateDivisor (float divisor) noexcept
{
    retune (tuning.playbackRateDivisor, limitOr (0.25f, 4.0f, divisor, 1.0f));
}

void SoundEngine::setTuneProvider (std::function<float()> provider)
{
    tuneProvider = std::move (provider);
}

void SoundEngine::readTuneProvider()
{
    if (tuneProvider)
        setTune (tuneProvider());
}

void SoundEngine::retune (float& setting, float value) noexcept
{
    constexpr float smallestChange = 1.0e-5f;

    if (std::abs (value - std::exchange (setting, value)) > smallestChange)
        updateVoicePitches();
}

void SoundEngine::updateVoicePitches() noexcept
{
    for (auto& voice : voices)
    {
        // The samples due before this moment are rendered at the old pitch first.
        catchUp (voice);
        voice.setPitch (tuning);
    }
}

void SoundEngine::setAdsr (float attack, float decay, float sustain, float release) noexcept
{
    if (const Adsr newAdsr { attack, decay, sustain, release }; std::exchange (adsr, newAdsr) != newAdsr)
        applyAdsrToVoices();
}

void SoundEngine::setAdsrBypassed (bool bypassed) noexcept
{
    if (std::exchange (adsrBypassed, bypassed) != bypassed)
        applyAdsrToVoices();
}

void SoundEngine::applyAdsrToVoices() noexcept
{
    constexpr Adsr gate { 0.001f, 0.001f, 1.0f, 0.001f };

    for (auto& voice : voices)
        voice.setEnvelope (adsrBypassed ? gate : adsr);
}

void SoundEngine::setGlideTime (float seconds) noexcept
{
    // With 0.0f as the first argument, std::max turns NaN into 0 as well as negative times.
    const auto time = std::max (0.0f, seconds);

    if (! juce::approximatelyEqual (std::exchange (glideTime, time), time))
        applyGlideToVoices();
}

void SoundEngine::setPortamentoBypassed (bool bypassed) noexcept
{
    if (std::exchange (portamentoBypassed, bypassed) != bypassed)
        applyGlideToVoices();
}

void SoundEngine::applyGlideToVoices() noexcept
{
    for (auto& voice : voices)
        voice.setGlideTime (getEffectiveGlideTime());
}

} // namespace Orvane
