/*
 * Checks the parameters from both sides: as the host sees them, with their order, defaults and
 * ranges, and as they arrive in the sound after a preset, the layout or the process button has had
 * its say. The tests set values through an Instance and read them back as stored values, as shown
 * values or as pitch and level. Widgets have to be in the bundle before it is written and the
 * instance prepared, because the layout decides which bypass settings count.
 */
#include "support/ProcessorFixture.h"

namespace Orvane::Testing
{

using ProcessorParameters = ProcessorTest;

TEST_F (ProcessorParameters, AreSixtyTwoWithTheDefaultsOfTheTree)
{
    Instance instance;
    const auto& all = instance->getParameters();
    ASSERT_EQ (all.size(), 62);
    // First, last and one place in between are pinned, so a parameter inserted or moved among them
    // is noticed.
    EXPECT_EQ (all.getFirst(), &instance.parameter (ParamId::masterVolume));
    EXPECT_EQ (all[47], &instance.parameter (ParamId::presetIndex));
    EXPECT_EQ (all.getLast(), &instance.parameter (ParamId::bypassAutotune));
    EXPECT_EQ (instance.parameter (ParamId::playMode).getAllValueStrings().joinIntoString (","),
               "Poly,Mono,Mono Glide,Legato");

    const auto defaults = ProjectStore::createDefaultParameters();

    for (auto* one : all)
    {
        const auto& ranged = dynamic_cast<juce::RangedAudioParameter&> (*one);
        ASSERT_TRUE (defaults.hasProperty (ranged.paramID)) << ranged.paramID;
        EXPECT_EQ (ranged.getVersionHint(), 1);
        // The parameter gives its default normalised while the tree holds the plain value, so the
        // tree's side is converted with the parameter's own range.
        EXPECT_FLOAT_EQ (ranged.getDefaultValue(), ranged.convertTo0to1 (defaults[ranged.paramID])) << ranged.paramID;
    }
}

TEST_F (ProcessorParameters, MapTheEnvelopeAndGlideTimes)
{
    // The expected envelope values fit (1000 n - 1) / (longest - 1), with 800, 2000 and 3000 as
    // the longest for attack, decay and release. Attack at 0.5 gives 499 / 799; at 0.9 it would be
    // 899 / 799 and is held at 1, and at 0 it stops at 0.001.
    const std::tuple<juce::Identifier, float, float> cases[] {
        { ParamId::attack, 0.0f, 0.001f },
        { ParamId::attack, 0.5f, 499.0f / 799.0f },
        { ParamId::attack, 0.9f, 1.0f },
        { ParamId::decay, 1.0f, 999.0f / 1999.0f },
        { ParamId::release, 1.0f, 999.0f / 2999.0f },
        { ParamId::glideTime, 0.5f, 0.25f },
    };

    Instance instance;

    for (const auto& [id, normalised, seconds] : cases)
    {
        instance.parameter (id).setValue (normalised);
        EXPECT_NEAR (instance.get (id), seconds, 1.0e-6) << id.toString();
    }
}

TEST_F (ProcessorParameters, AllArriveFromAPresetHoweverItSpellsThem)
{
    // Text is trimmed and read regardless of case, numbers beyond a range stop at its end, and a
    // choice drops its fraction, so 2.9 becomes 2.
    const std::tuple<juce::Identifier, juce::var, float> cases[] {
        { ParamId::bypassDelay, " On ", 1.0f },
        { ParamId::stereoWidth, 80, 80.0f },
        { ParamId::attack, 3.0, 1.0f },
        { ParamId::autotuneMode, 4, 1.0f },
        { ParamId::autotuneKey, 2.9, 2.0f },
        { ParamId::playMode, 2, 2.0f },
        { ParamId::eqLow, 1.0e300, 12.0f },
        { ParamId::tune, "nan", 0.0f },

        // The layout has the last word on sections without a bypass button.
        { ParamId::bypassOutput, true, 0.0f },
        { ParamId::bypassReverb, false, 1.0f },
    };

    juce::NamedValueSet values;

    for (const auto& [id, stored, expected] : cases)
        values.set (id, stored);

    bundle.addPreset ("Odd", {}, values);

    Instance instance;
    instance.prepare();
    // Moves the tune away from 0 first. Otherwise the "nan" row would pass even if the preset left
    // the old value in place.
    instance.set (ParamId::tune, 50.0f);
    instance->setCurrentProgram (2);

    for (const auto& [id, stored, expected] : cases)
    {
        EXPECT_NEAR (instance.get (id), expected, 1.0e-4) << id.toString();
        EXPECT_NEAR (instance.shown (id), expected, 1.0e-4) << id.toString();
    }
}

TEST_F (ProcessorParameters, ReachTheSoundOnlyWhereTheLayoutLetsThem)
{
    Instance instance;
    instance.prepare();
    const auto before = rms (instance.playNote());

    // Of these settings only the last volume may be heard. Bypassing the output, or a 20 Hz
    // low-pass on a 200 Hz note, would change the level by something other than the half expected
    // below.
    instance.parameter (ParamId::masterVolume).setValue (1.0f);
    instance.set (ParamId::bypassOutput, 1.0f);
    instance.set (ParamId::masterVolume, 0.25f);
    instance.set (ParamId::bypassFilter, 0.0f);
    instance.set (ParamId::lowPassFreq, 20.0f);
    instance.render();
    EXPECT_NEAR (rms (instance.playNote()), before / 2.0, 1.0e-3);

    // The top of the range is one semitone up: 200 * 2^(1/12) = 211.9, heard as 212. A value that
    // is not a number plays untuned.
    instance.parameter (ParamId::tune).setValue (1.0f);
    EXPECT_EQ (instance.hear(), 212);
    instance.parameter (ParamId::tune).setValue (std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ (instance.hear(), 200);
}

TEST_F (ProcessorParameters, ReportTheAutotunesLatencyWhileItRuns)
{
    bundle.addWidget (WidgetType::BypassButton, "bypassAutotune");
    bundle.write();

    Instance instance;
    onAnotherThread ([&] { instance.prepare(); });
    EXPECT_GT (instance->getLatencySamples(), 0);

    instance.set (ParamId::bypassAutotune, 1.0f);
    // The new latency does not have to be there when the parameter is set; it arrives through the
    // message loop, which therefore has to run.
    EXPECT_TRUE (runMessageLoopUntil ([&] { return instance->getLatencySamples() == 0; }));
}

TEST (DelaySyncTime, FollowsTheTempoWithinTheDelayLine)
{
    // At 120 a beat lasts 0.5 s. A tempo of 10 is not believed, so division 5 gives 0.375 s, three
    // quarters of a beat at 120. At 20.5 a beat takes 2.9 s, and the result is held at 4 s.
    // Unsynced times have a floor of 0.01 s.
    const std::tuple<const char*, float, float> cases[] {
        { R"(delaySync="1")", 120.0f, 0.25f },
        { R"(delaySync="1" delaySyncDiv="5")", 10.0f, 0.375f },
        { R"(delaySync="1" delaySyncDiv="-3")", 20.5f, 4.0f },
        { R"(delaySync="0" delayTime="0.001")", 120.0f, 0.01f },
        { "", 120.0f, 0.5f },
    };

    for (const auto& [attributes, bpm, seconds] : cases)
    {
        const auto tree = juce::ValueTree::fromXml ("<Parameters " + juce::String (attributes) + "/>");
        EXPECT_FLOAT_EQ (OrvaneProcessor::getDelaySyncTime (tree, bpm), seconds) << attributes;
    }
}

TEST_F (ProcessorParameters, ChangeWithTheProcessButtonOnlyWhereItsProfileSetsThem)
{
    bundle.addWidget (WidgetType::Knob, "compRatio");
    bundle.addWidget (WidgetType::ComboBox, "delaySyncDiv");
    bundle.write();

    Instance instance;
    instance.prepare();
    juce::Random random (2);
    // Random starting values make it visible if the button resets a setting that it should leave
    // alone.
    instance.randomiseParameters (random);
    instance.set (ParamId::processProfile, 0.0f);
    instance.set (ParamId::bypassDelay, 1.0f);

    auto numRefreshes = 0;
    instance->stateChangedCallback = [&] { ++numRefreshes; };
    auto expected = instance.getNormalisedValues();
    instance->applyProcessProfile();

    const std::pair<juce::Identifier, float> changes[] {
        { ParamId::masterVolume, 1.0f },   { ParamId::compRatio, 7.28f },  { ParamId::delayMix, 0.58f * 0.13f },
        { ParamId::delayFeedback, 0.32f }, { ParamId::bypassDelay, 0.0f },
    };

    for (const auto& [id, value] : changes)
    {
        EXPECT_NEAR (instance.shown (id), value, 1.0e-4) << id.toString();
        // Only the five listed settings get new values in the expected list, so the comparison
        // after the loop proves that the others stayed where they were.
        expected[(size_t) instance.parameter (id).getParameterIndex()] = instance.parameter (id).getValue();
    }

    EXPECT_EQ (instance.getNormalisedValues(), expected);
    EXPECT_EQ (instance->getDelayDivision(), 5);
    // One refresh for the whole profile, however many settings it changes.
    EXPECT_EQ (numRefreshes, 1);
}

} // namespace Orvane::Testing
