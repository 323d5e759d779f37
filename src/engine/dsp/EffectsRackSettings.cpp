#include "engine/dsp/EffectsRack.h"

namespace Orvane
{

// A change wakes the rack, so that the effects glide to it during a silence and not at the start of the next note.
bool EffectsRack::change (Setting& setting, float value) noexcept
{
    const auto hasChanged = setting.set (value);

    if (hasChanged)
        gate.wake();

    return hasChanged;
}

void EffectsRack::change (bool& flag, bool value) noexcept
{
    if (std::exchange (flag, value) != value)
        gate.wake();
}

void EffectsRack::setChorusMix (float mix) noexcept
{
    if (change (chorusLevel.amount, mix))
        chorus.setMix (chorusLevel.amount);
}

void EffectsRack::setChorusRate (float hertz) noexcept
{
    if (change (chorusRate, hertz))
        chorus.setRate (chorusRate);
}

void EffectsRack::setPhaserMix (float mix) noexcept
{
    if (change (phaserLevel.amount, mix))
        phaser.setMix (phaserLevel.amount);
}

void EffectsRack::setPhaserRate (float hertz) noexcept
{
    if (change (phaserRate, hertz))
        phaser.setRate (phaserRate);
}

void EffectsRack::setFlangerMix (float mix) noexcept
{
    if (change (flangerLevel.amount, mix))
        flanger.setMix (flangerLevel.amount);
}

void EffectsRack::setFlangerRate (float hertz) noexcept
{
    if (change (flangerRate, hertz))
        flanger.setRate (flangerRate);
}

void EffectsRack::setReverbSize (float size) noexcept
{
    if (change (reverbSize, size))
        applyReverbSettings();
}

void EffectsRack::applyReverbSettings() noexcept
{
    juce::Reverb::Parameters parameters;
    parameters.roomSize = reverbSize;
    parameters.wetLevel = 1.0f;
    parameters.dryLevel = 0.0f;
    reverb.setParameters (parameters);
    reverbGate.wake();
}

void EffectsRack::setLimiterThreshold (float decibels) noexcept
{
    const auto wasOn = isLimiterOn();

    if (! change (limiterThreshold, decibels))
        return;

    limiter.setThreshold (limiterThreshold);

    // Otherwise it would open with a click, gliding down from the 34 dB of make-up gain of its off position.
    if (! wasOn)
        limiter.reset();
}

} // namespace Orvane
