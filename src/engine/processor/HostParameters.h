#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <deque>

namespace Orvane
{

/** One host parameter in its own units; a choice is its index, a switch 0 or 1. Any thread.

    Setting a value and announcing it are separate steps, so that the first can happen under a lock.
*/
class HostParameter
{
public:
    explicit HostParameter (juce::RangedAudioParameter& parameterToUse);

    const juce::Identifier& getId() const noexcept { return id; }

    /** The value that the host's normalised one stands for; the default in place of a NaN. */
    float get() const noexcept;
    int getIndex() const noexcept { return juce::roundToInt (get()); }
    bool isOn() const noexcept { return get() >= 0.5f; }

    /** The value to write to a file: setting it gives this very state again, to the last bit. */
    float getForStorage() const noexcept;

    /** Takes any number, and tells nobody. */
    void set (double value) noexcept;

    void markUnannounced() noexcept { unannounced = true; }

    /** Tells the host and the listeners of the present value, if it changed since they last heard. */
    void announce();

private:
    float findNormalised (float value) const noexcept;

    juce::RangedAudioParameter& parameter;
    const juce::AudioParameterFloat* const asFloat;
    const juce::Identifier id;
    const float defaultValue;
    std::atomic<bool> unannounced { false };
};

/** All host parameters, in the host's order. Any thread. */
class HostParameters
{
public:
    explicit HostParameters (juce::AudioProcessorValueTreeState& state);

    bool contains (const juce::Identifier& id) const noexcept;

    /** The ID has to be a host parameter's. These search, so whoever asks in every block keeps the result. */
    const HostParameter& operator[] (const juce::Identifier& id) const noexcept;
    HostParameter& operator[] (const juce::Identifier& id) noexcept;

    /** Sets those that a Parameters tree names. */
    void setFromTree (const juce::ValueTree& tree, bool includePresetIndex);

    /** Writes the fourteen section switches as bools. */
    void writeSwitches (juce::ValueTree& tree) const;

    void markAllUnannounced() noexcept;

    /** No lock may be held: the host and the listeners call back. */
    void announceChanges();

private:
    size_t indexOf (const juce::Identifier& id) const noexcept;

    std::deque<HostParameter> all;
};

} // namespace Orvane
