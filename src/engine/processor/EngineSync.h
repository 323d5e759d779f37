#pragma once

#include "engine/dsp/DelayDivisions.h"
#include "model/project/EffectSectionTable.h"
#include "model/records/VisualEqBandState.h"

#include <vector>

namespace Orvane
{

class HostParameter;
class HostParameters;

/** Whether the delay follows the tempo, and by which note value. */
struct DelaySync
{
    bool isOn = false;
    int division = DelayDivisions::defaultIndex;

    static DelaySync fromTree (const juce::ValueTree& parameters);

    /** The delay time in seconds, given the one that holds while it does not follow the tempo. */
    float getSeconds (float freeSeconds, float hostBpm) const noexcept;
};

/** What a block needs of the layout and the Parameters tree, as plain values, so that it touches neither. */
struct ProjectSettings
{
    EffectSectionTable::BypassRules bypassRules {};
    VisualEqBandSlots bands;
    int numBands = 0;
    DelaySync delaySync;

    static ProjectSettings read (const UiLayout& layout, const juce::ValueTree& parameters);
};

/** Carries the host parameters and the project's settings into the engine. Needs the engine's lock. */
class EngineSync
{
public:
    explicit EngineSync (const HostParameters& parameters);

    void setProjectSettings (const ProjectSettings& newSettings) noexcept { settings = newSettings; }

    /** Allocates nothing. */
    void push (SoundEngine& engine, float hostBpm) const noexcept;

private:
    struct Link
    {
        const HostParameter* parameter;
        void (*apply) (SoundEngine&, float);
    };

    void pushSwitches (SoundEngine& engine) const noexcept;

    ProjectSettings settings;
    std::vector<Link> links;
    std::array<const HostParameter*, EffectSectionTable::numSections> switches {};
    const HostParameter &attack, &decay, &sustain, &release, &delayTime;
    const HostParameter &autotuneKey, &autotuneScale, &autotuneMode, &autotuneAmount, &autotuneSpeed;
};

} // namespace Orvane
