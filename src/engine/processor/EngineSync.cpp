/*
 * Each push copies the present parameter values and the stored ProjectSettings into a SoundEngine.
 * Most parameters go through a table that pairs an ID with a plain function; the constructor looks
 * each ID up once, so that push only walks finished pointers. Values that an engine call takes
 * together, or that depend on the project, are passed on separately in push. ProjectSettings::read
 * does the work on the layout and the tree beforehand, and setProjectSettings puts its result
 * where the next push finds it.
 */
#include "engine/processor/EngineSync.h"

#include "engine/processor/HostParameters.h"
#include "engine/sampler/SoundEngine.h"
#include "model/layout/UiLayout.h"
#include "model/records/Numbers.h"
#include "model/records/ParameterIds.h"

namespace Orvane
{
namespace
{

// The setter is a template argument rather than a captured value, so each instance is an ordinary
// function whose address fits Destination::apply.
template <auto setter>
void toEngine (SoundEngine& engine, float value)
{
    (engine.*setter) (value);
}

// Here section points to a data member of the engine and setter to a method of that member, hence
// the two steps of dereferencing.
template <auto section, auto setter>
void toSection (SoundEngine& engine, float value)
{
    ((engine.*section).*setter) (value);
}

template <auto setter>
constexpr auto toFilter = toSection<&SoundEngine::filter, setter>;

template <auto setter>
constexpr auto toEq = toSection<&SoundEngine::eq3, setter>;

template <auto setter>
constexpr auto toEffects = toSection<&SoundEngine::effects, setter>;

// Both compressors take the same value, so one set of host parameters keeps them alike.
template <auto setter>
void toCompressors (SoundEngine& engine, float value)
{
    (engine.mainCompressor.*setter) (value);
    (engine.vocalCompressor.*setter) (value);
}

void toPlayMode (SoundEngine& engine, float value)
{
    // The value arrives as a float that was converted from a normalised one. Rounding makes 1.9999
    // mode 2, where a cast would make it 1.
    engine.setPlayMode (juce::roundToInt (value));
}

struct Destination
{
    // A reference, because a juce::Identifier cannot itself be a compile-time constant. The
    // identifier has to have static storage for the table to be constexpr.
    const juce::Identifier& id;
    void (*apply) (SoundEngine&, float);
};

/** The parameters that each have a setter to themselves. */
constexpr Destination destinations[] {
    { ParamId::masterVolume, toEngine<&SoundEngine::setOutputLevel> },
    { ParamId::masterPan, toEngine<&SoundEngine::setPan> },
    { ParamId::tune, toEngine<&SoundEngine::setTune> },
    { ParamId::playMode, toPlayMode },
    { ParamId::glideTime, toEngine<&SoundEngine::setGlideTime> },
    { ParamId::lowPassFreq, toFilter<&FilterSection::setLowPassFrequency> },
    { ParamId::highPassFreq, toFilter<&FilterSection::setHighPassFrequency> },
    { ParamId::resonance, toFilter<&FilterSection::setResonance> },
    { ParamId::eqLow, toEq<&ThreeBandEq::setLowGain> },
    { ParamId::eqMid, toEq<&ThreeBandEq::setMidGain> },
    { ParamId::eqHigh, toEq<&ThreeBandEq::setHighGain> },
    { ParamId::eqLowFreq, toEq<&ThreeBandEq::setLowFrequency> },
    { ParamId::eqMidFreq, toEq<&ThreeBandEq::setMidFrequency> },
    { ParamId::eqHighFreq, toEq<&ThreeBandEq::setHighFrequency> },
    { ParamId::eqLowQ, toEq<&ThreeBandEq::setLowQ> },
    { ParamId::eqMidQ, toEq<&ThreeBandEq::setMidQ> },
    { ParamId::eqHighQ, toEq<&ThreeBandEq::setHighQ> },
    { ParamId::reverbSize, toEffects<&EffectsRack::setReverbSize> },
    { ParamId::reverbMix, toEffects<&EffectsRack::setReverbMix> },
    { ParamId::delayMix, toEffects<&EffectsRack::setDelayMix> },
    { ParamId::delayFeedback, toEffects<&EffectsRack::setDelayFeedback> },
    { ParamId::chorusMix, toEffects<&EffectsRack::setChorusMix> },
    { ParamId::chorusRate, toEffects<&EffectsRack::setChorusRate> },
    { ParamId::phaserMix, toEffects<&EffectsRack::setPhaserMix> },
    { ParamId::phaserRate, toEffects<&EffectsRack::setPhaserRate> },
    { ParamId::flangerMix, toEffects<&EffectsRack::setFlangerMix> },
    { ParamId::flangerRate, toEffects<&EffectsRack::setFlangerRate> },
    { ParamId::saturation, toEffects<&EffectsRack::setSaturation> },
    { ParamId::limiterThresh, toEffects<&EffectsRack::setLimiterThreshold> },
    { ParamId::compThreshold, toCompressors<&CompressorStage::setThreshold> },
    { ParamId::compRatio, toCompressors<&CompressorStage::setRatio> },
    { ParamId::compAttack, toCompressors<&CompressorStage::setAttack> },
    { ParamId::compRelease, toCompressors<&CompressorStage::setRelease> },
    { ParamId::compMakeup, toCompressors<&CompressorStage::setMakeup> },
    { ParamId::compMix, toCompressors<&CompressorStage::setMix> },
    { ParamId::stereoWidth, toSection<&SoundEngine::width, &StereoWidthStage::setWidth> },
};

} // namespace

DelaySync DelaySync::fromTree (const juce::ValueTree& parameters)
{
    // A tree without the property gives the default division, while a missing switch below reads
    // as 0, which means off.
    const double storedDivision = parameters.getProperty (ParamId::delaySyncDiv, DelayDivisions::defaultIndex);
    const double storedSwitch = parameters[ParamId::delaySync];

    // Only a magnitude of at least 1 counts as on: -1 is on, 0.7 is off, and a NaN is off because
    // the comparison fails. The division is an index, so its upper bound is count - 1.
    return { std::abs (storedSwitch) >= 1.0, limitToInt (0, DelayDivisions::count - 1, storedDivision) };
}

float DelaySync::getSeconds (float freeSeconds, float hostBpm) const noexcept
{
    using namespace DelayDivisions;

    // The test is written so that a NaN tempo, like one at or below slowestBpm, ends up at
    // fallbackBpm.
    if (isOn)
        return DelayDivisions::getSeconds (division, hostBpm > slowestBpm ? hostBpm : fallbackBpm);

    return limit (shortestSeconds, longestSeconds, freeSeconds);
}

ProjectSettings ProjectSettings::read (const UiLayout& layout, const juce::ValueTree& parameters)
{
    ProjectSettings result;
    result.bypassRules = EffectSectionTable::getBypassRules (layout);
    result.delaySync = DelaySync::fromTree (parameters);
    // The bands and their number are filled in together and passed on together by push; numBands
    // tells how many slots count.
    layout.findVisualEqBands (result.bands, result.numBands);
    return result;
}

// The members are references and pointers into the HostParameters object, which therefore has to
// outlive this one.
EngineSync::EngineSync (const HostParameters& parameters)
    : attack (parameters[ParamId::attack]),
      decay (parameters[ParamId::decay]),
      sustain (parameters[ParamId::sustain]),
      release (parameters[ParamId::release]),
      delayTime (parameters[ParamId::delayTime]),
      autotuneKey (parameters[ParamId::autotuneKey]),
      autotuneScale (parameters[ParamId::autotuneScale]),
      autotuneMode (parameters[ParamId::autotuneMode]),
      autotuneAmount (parameters[ParamId::autotuneAmount]),
      autotuneSpeed (parameters[ParamId::autotuneSpeed])
{
    for (const auto& destination : destinations)
        links.push_back ({ &parameters[destination.id], destination.apply });

    // The position in the array is the section number. pushSwitches uses the same number for the
    // bypass rule and for the engine, so the three have to stay in step.
    for (unsigned section = 0; section < switches.size(); ++section)
        switches[section] = &parameters[EffectSectionTable::getBypassKey (section)];
}

void EngineSync::push (SoundEngine& engine, float hostBpm) const noexcept
{
    // Every linked value is sent each time, changed or not, so a push brings a newly prepared
    // engine fully up to date.
    for (const auto& link : links)
        link.apply (engine, link.parameter->get());

    // One call takes all four envelope values, which is why they have no row in the table.
    engine.setAdsr (attack.get(), decay.get(), sustain.get(), release.get());
    // The parameter's own time matters only while the sync is off; otherwise the division and the
    // tempo decide.
    engine.effects.setDelayTime (settings.delaySync.getSeconds (delayTime.get(), hostBpm));
    engine.visualEq.setBands (settings.bands.data(), settings.numBands);
    pushSwitches (engine);
    engine.setAutotuneControls ({ .key = autotuneKey.getIndex(),
                                  .scale = autotuneScale.getIndex(),
                                  .mode = autotuneMode.getIndex(),
                                  .amount = autotuneAmount.get(),
                                  .speed = autotuneSpeed.get() });
}

void EngineSync::pushSwitches (SoundEngine& engine) const noexcept
{
    for (unsigned section = 0; section < switches.size(); ++section)
    {
        // The switch alone does not decide: the layout's rule for the section is weighed with it.
        const auto bypassed = EffectSectionTable::isBypassed (settings.bypassRules[section], switches[section]->isOn());
        engine.setSectionBypassed (section, bypassed);
    }
}

} // namespace Orvane
