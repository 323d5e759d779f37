/*
 * Checks both ways of arriving at a mix: fixed profiles written into a parameter tree, and
 * settings worked out from sound. The profile tests build a layout, apply a profile to an empty
 * tree and look at which properties appear. The listening tests prepare an analyser, start it,
 * feed it blocks of sine and then take the result, in that order. Their expected values follow
 * from how far the running averages get in one pass of three seconds.
 */
#include "engine/mix/MixAnalyser.h"
#include "model/layout/UiLayout.h"

#include <gtest/gtest.h>

namespace Orvane::Testing
{
namespace
{

// The tree starts empty, so the properties that come back are exactly those the profile wrote for
// these controls.
juce::ValueTree applyProfile (ProcessProfile profile, const juce::StringArray& controls,
                              WidgetType type = WidgetType::Knob)
{
    UiLayout layout;

    for (const auto& id : controls)
    {
        Widget widget;
        widget.type = type;
        widget.paramId = id;
        layout.addWidget (widget);
    }

    juce::ValueTree parameters ("Parameters");
    MixAnalyser::applySettingsToParameters (parameters, layout, MixAnalyser::getDefaultSettings(), (int) profile);
    return parameters;
}

/** Feeds blocks of 10 ms at 48 kHz. */
void feedSine (MixAnalyser& analyser, int numBlocks, double hz, float amplitude)
{
    juce::AudioBuffer<float> block (1, 480);

    for (int i = 0; i < numBlocks * 480; ++i)
    {
        block.setSample (0, i % 480,
                         amplitude * (float) std::sin (juce::MathConstants<double>::twoPi * hz * i / 48000));

        // The analyser gets a block only when its last sample is in. The index runs on across
        // blocks, which keeps the sine continuous within a call, though each call starts again at
        // phase zero.
        if (i % 480 == 479)
            analyser.processListening (block);
    }
}

// 300 blocks of 480 samples are 144000, just the three seconds of a pass at 48 kHz, so the result
// is due with the last block.
MixSettings listenTo (double hz, float amplitude)
{
    MixAnalyser analyser;
    analyser.prepare ({ 48000.0, 480, 1 });
    analyser.startListening (0.5f);
    feedSine (analyser, 300, hz, amplitude);

    MixSettings settings;
    EXPECT_TRUE (analyser.takeResult (settings));
    return settings;
}

} // namespace

TEST (MixProfiles, GiveTheirParameterValues)
{
    using enum ProcessProfile;

    const std::tuple<ProcessProfile, const char*, double> cases[] {
        { voice, "highPassFreq", 112 },    { voice, "eqLow", -2.2 },           { voice, "eqMid", -2.52 },
        { voice, "compMix", 0.88 },        { voice, "compRatio", 7.28 },       { voice, "compThreshold", -29.36 },
        { voice, "stereoWidth", 55.2 },    { voice, "masterVolume", 1 },       { voice, "compMakeup", 2.25 },
        { voice, "limiterThresh", -15.5 }, { voice, "saturation", 0.172 },     { voice, "reverbSize", 0.4784 },
        { mastering, "eqHigh", 4.2924 },   { mastering, "saturation", 0.344 }, { mastering, "limiterThresh", -16 },
        { podcast, "reverbMix", 0.00264 }, { podcast, "compMix", 1 },          { podcast, "eqMid", -2.97 },
    };

    for (const auto& [profile, id, value] : cases)
    {
        const auto parameters = applyProfile (profile, { id });

        EXPECT_NEAR ((double) parameters[id], value, 1e-5) << id;
        // The count shows that a profile leaves out values for which the layout has no control.
        EXPECT_EQ (parameters.getNumProperties(), 1) << id;
    }

    EXPECT_EQ (applyProfile (voice, { "masterVolume", "delayMix" }, WidgetType::Label).getNumProperties(), 0);
}

TEST (MixProfiles, SetTheDelayInTheWayThatTheLayoutOffers)
{
    // The division is the only control on offer, yet the sync switch, the mix and the bypass have
    // to be written with it, or the delay would not play as the profile wants.
    const auto synced = applyProfile (ProcessProfile::voice, { "delaySyncDiv" }, WidgetType::ComboBox);
    EXPECT_EQ (synced["delaySync"], juce::var (true));
    EXPECT_EQ ((int) synced["delaySyncDiv"], 5); // 375 ms is nearest to 360 ms
    EXPECT_NEAR ((double) synced["delayMix"], 0.58 * 0.13, 1e-6);
    EXPECT_TRUE (synced.hasProperty ("bypassDelay"));
    EXPECT_FALSE (synced.hasProperty ("delayTime"));

    const auto free = applyProfile (ProcessProfile::podcast, { "delayTime" });
    // The fallback is true, so a missing property fails here instead of passing for false.
    EXPECT_FALSE (free.getProperty ("delaySync", true));
    EXPECT_NEAR ((double) free["delayTime"], 0.36, 1e-6);
    EXPECT_FALSE (free.hasProperty ("bypassDelay")) << "too faint to switch the delay on";
}

TEST (MixAnalyser, ListensForThreeSecondsAndCountsTheBlocksThatSounded)
{
    MixAnalyser analyser;
    MixSettings settings;
    analyser.prepare ({ 48000.0, 480, 1 });

    analyser.startListening (2.0f);
    EXPECT_EQ (analyser.getStatusText(), "Listening to audio...");

    feedSine (analyser, 100, 1000.0, 0.5f);
    // Silent blocks use up time but are not counted as frames: progress is 150 / 300 = 0.5, while
    // the text stays at 100.
    feedSine (analyser, 50, 1000.0, 0.0f);
    EXPECT_EQ (analyser.getStatusText(), "Listening to audio... (100 frames)");
    EXPECT_FLOAT_EQ (analyser.getProgress(), 0.5f);

    // This makes 299 blocks, one short of the full pass, so there must be no result yet.
    feedSine (analyser, 149, 1000.0, 0.5f);
    EXPECT_FALSE (analyser.takeResult (settings));

    feedSine (analyser, 1, 1000.0, 0.5f);
    EXPECT_EQ (analyser.getStatusText(), "Process complete");
    EXPECT_TRUE (analyser.takeResult (settings));
    // The amount of 2 given at the start has been held at 1.
    EXPECT_FLOAT_EQ (settings.compressor, 1.0f);
    // A result is handed out once, and a second call finds nothing.
    EXPECT_FALSE (analyser.takeResult (settings));

    analyser.startListening (0.5f);
    analyser.cancelListening();
    feedSine (analyser, 300, 1000.0, 0.5f);
    EXPECT_EQ (analyser.getStatusText(), "");
    EXPECT_FALSE (analyser.takeResult (settings));
}

TEST (MixAnalyser, SilenceGivesTheMixForVeryQuietMaterial)
{
    const auto settings = listenTo (1000.0, 0.0f);

    // 85 Hz and 2 dB are the bases to which the next test adds its corrections, so silence must
    // not trigger either of them.
    EXPECT_FLOAT_EQ (settings.hpfHz, 85.0f);
    EXPECT_FLOAT_EQ (settings.presenceBoostDb, 2.0f);
    EXPECT_FLOAT_EQ (settings.peakLimitThresh, -30.0f);
    EXPECT_FLOAT_EQ (settings.outputGainDb, 18.0f);
}

TEST (MixAnalyser, AnswersWhatIsWrongWithTheSound)
{
    // A pass holds 70.3 frames, and a feature closes 12 % of its gap in each. So over the pass a band that
    // has all the energy averages 1 - (1 / 0.12) / 70.3 = 0.88, and an empty one 0.12 of its starting value.
    const auto boomy = listenTo (150.0, 0.5f);
    // The second number in each bracket is a threshold, and only the share beyond it counts: 85 +
    // 40 * 0.66 = 111.4 Hz. Where a lack of energy is what counts, the order is reversed, and 0.06
    // is 0.12 of a starting value of 0.5.
    EXPECT_NEAR (boomy.hpfHz, 85 + 40 * (0.88 - 0.22), 0.5);
    EXPECT_NEAR (boomy.mudCutDb, -1.5 - 4.5 * (0.88 - 0.22), 0.05);
    EXPECT_NEAR (boomy.air, 0.58 + 0.4 * (0.55 - 0.06), 0.005);

    const auto boxy = listenTo (400.0, 0.5f);
    EXPECT_NEAR (boxy.boxCutDb, -1 - 3.8 * (0.88 - 0.18), 0.05);
    EXPECT_NEAR (boxy.presenceBoostDb, 2 + 6.5 * (0.42 - 0.06), 0.05);
    // The low band stays under its threshold of 0.22, so its correction is zero and not negative.
    EXPECT_FLOAT_EQ (boxy.hpfHz, 85.0f);

    const auto sibilant = listenTo (8000.0, 0.5f);
    // No averaged share enters this sum of -5.9 dB, which is why the tolerance can be so small.
    EXPECT_NEAR (sibilant.harshCutDb, -0.5 - 4.2 - 1.2, 1e-4);
    EXPECT_NEAR (sibilant.airBoostDb, 2 + 6 * (0.38 - 0.03) - 1, 0.05);
}

} // namespace Orvane::Testing
