/*
 * Carries parameter values between the project's tree, the host parameters and the engine.
 * syncEngineFromParameters copies host values into the tree and ends in refreshEngine, which hands
 * the result to the engine, while pushParametersToHost goes from the tree to the host. projectLock
 * guards the tree here and processLock the engine. Where both are held, projectLock is taken
 * first.
 */
#include "engine/processor/OrvaneProcessor.h"

#include "engine/processor/ParameterTable.h"
#include "engine/sampler/SoundEngine.h"
#include "model/records/Ids.h"
#include "model/records/Numbers.h"

namespace Orvane
{

void OrvaneProcessor::syncEngineFromParameters()
{
    const juce::ScopedLock lock (projectLock);

    // The tree's preset number names the loaded program, which the host's parameter may have left.
    // Copying it would erase the difference that createStateTree saves.
    for (const auto& row : ParameterTable::rows)
        if (row.id != ParamId::presetIndex)
            copyParameterToTree (row.id, row.defaultValue);

    refreshEngine();
}

void OrvaneProcessor::copyParameterToTree (const juce::Identifier& id, float fallback)
{
    if (EffectSectionTable::isBypassParameterId (id.toString()))
        return;

    const double value = hostParameters.contains (id) ? hostParameters[id].getForStorage() : fallback;
    project.getParameters().setProperty (id, value, nullptr);
}

void OrvaneProcessor::applyLayoutBypass()
{
    EffectSectionTable::applyLayoutBypass (project.getUiLayout(), project.getParameters());
    EffectSectionTable::normaliseBypassParameters (project.getParameters());
}

/** Follows every change to the layout, and to those keys of the tree that are no host parameter. */
void OrvaneProcessor::refreshEngine()
{
    // Read before processLock is taken, which shortens the time for which it is held.
    const auto settings = ProjectSettings::read (project.getUiLayout(), project.getParameters());

    const juce::ScopedLock lock (processLock);
    engineSync.setProjectSettings (settings);
    pushParametersToEngine();
}

// Both callers here hold processLock. The latency is only noted, and reportLatency passes it to
// the host later.
void OrvaneProcessor::pushParametersToEngine()
{
    engineSync.push (*engine, hostBpm);
    engineLatency = engine->getLatencySamples();
}

void OrvaneProcessor::applyTuneParameter()
{
    engine->setTune (hostParameters[ParamId::tune].get());
}

/** Blocks would pick these up too, but a host that is not playing still has to learn of another latency. */
void OrvaneProcessor::parameterChanged (const juce::String& parameterId, float)
{
    const juce::ScopedLock lock (processLock);

    if (parameterId == ParamId::tune.toString())
        applyTuneParameter();
    else
        pushParametersToEngine();
}

void OrvaneProcessor::pushParametersToHost (bool includePresetIndex, bool notifyHost)
{
    {
        const juce::ScopedLock lock (projectLock);
        EffectSectionTable::normaliseBypassParameters (project.getParameters());
        hostParameters.setFromTree (project.getParameters(), includePresetIndex);
    }

    // After the lock is released, as the host may call back while it is being told.
    if (notifyHost)
        publishChanges();
}

float OrvaneProcessor::getDelaySyncTime (const juce::ValueTree& tree, float bpm)
{
    // The same value as the table's default for delayTime.
    constexpr auto defaultSeconds = 0.5;
    const auto seconds =
        limit<double> (0.0, DelayDivisions::longestSeconds, tree.getProperty (ParamId::delayTime, defaultSeconds));
    return DelaySync::fromTree (tree).getSeconds (static_cast<float> (seconds), bpm);
}

int OrvaneProcessor::readProcessProfile() const
{
    return MixAnalyser::clampProfileIndex (hostParameters[ParamId::processProfile].getIndex());
}

void OrvaneProcessor::applyProcessProfile()
{
    applyMixSettings (MixAnalyser::getDefaultSettings());
}

void OrvaneProcessor::applyMixSettings (const MixSettings& settings)
{
    {
        const juce::ScopedLock lock (projectLock);
        juce::ValueTree changes (Id::Parameters);
        MixAnalyser::applySettingsToParameters (changes, project.getUiLayout(), settings, readProcessProfile());
        hostParameters.setFromTree (changes, false);

        // These two keys have no row in the table, so the sync below would not bring them over.
        // They have to be in the tree before it, as refreshEngine reads the project settings from
        // there.
        for (const auto& key : { ParamId::delaySync, ParamId::delaySyncDiv })
            if (changes.hasProperty (key))
                project.getParameters().setProperty (key, changes[key], nullptr);

        syncEngineFromParameters();
    }

    publishChanges();
    notifyStateChanged();
}

} // namespace Orvane
