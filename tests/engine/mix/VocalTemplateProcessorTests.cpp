/*
 * Follows the vocal template from listening through applying to idle, and checks what it writes
 * into the project's parameter tree and reads back from it. The fixture connects the processor to
 * the parameters and widgets of a real project store, so tests act on the tree directly and see
 * the effect in the processor. Phases advance by the samples played, which lets the tests stop one
 * sample before a change. The later tests cover restored states, presets, migration of older
 * layouts and the parameter list.
 */
#include "engine/mix/VocalTemplateProcessor.h"

#include "model/project/ProjectStore.h"
#include "support/Signals.h"

#include <gtest/gtest.h>

namespace Orvane::Testing
{
namespace
{

using Phase = VocalTemplateProcessor::Phase;

Widget widgetOf (WidgetType type, const juce::String& paramId = {})
{
    Widget widget;
    widget.type = type;
    widget.paramId = paramId;
    return widget;
}

// The processor is given pointers to the store's own tree and widget list before it is prepared.
// The callback counts how often settings are applied.
struct VocalTemplate : testing::Test
{
    VocalTemplate()
    {
        vocal.setProject (&tree, &widgets);
        vocal.prepare ({ 48000.0, 480, 2 });
        vocal.onSettingsApplied = [this] { ++timesApplied; };
    }

    Audio play (double hertz, int numSamples) { return runThrough (vocal, sine (hertz, 48000.0, numSamples), 480); }
    double valueOf (const char* id) const { return tree[id]; }

    // 120000 samples are the 2.5 seconds of a pass at 48 kHz, so the answer is in the tree when
    // this returns. The reset matters from the second call on, as the template is then still
    // applying the previous answer.
    void listenTo (double hertz)
    {
        // Sibilance is a share of the treble, so there must be a trace of treble for it to be 0 of.
        auto voice = sine (hertz, 48000.0, 120000, 0.5, 1);
        voice.addFrom (0, 0, sine (15000.0, 48000.0, 120000, 0.001), 0, 0, 120000);

        vocal.reset();
        vocal.startListening();
        runThrough (vocal, voice, 480);
    }

    // The store has to come first: the two references are bound to its contents, and members are
    // destroyed in reverse order, so the processor goes before the data it points to.
    ProjectStore project;
    juce::ValueTree& tree = project.getParameters();
    juce::Array<Widget>& widgets = project.getUiLayout().widgets;
    VocalTemplateProcessor vocal;
    int timesApplied = 0;
};

} // namespace

TEST_F (VocalTemplate, ListensAndAppliesForTheirNumberOfSamples)
{
    const auto voice = sine (1000.0, 48000.0, 60000);
    // The difference must be exactly zero, so an inactive template may not even round the samples.
    EXPECT_EQ (maxDifference (play (1000.0, 60000), voice), 0.0) << "not active yet";

    vocal.startListening();
    EXPECT_EQ (vocal.getStatusText(), "Play vocal now - analyzing...");
    // The voice also passes unchanged during listening, and the mix is heard only later.
    EXPECT_EQ (maxDifference (play (1000.0, 60000), voice), 0.0);
    EXPECT_EQ (vocal.getStatusText(), "Listening to vocal...");
    EXPECT_FLOAT_EQ (vocal.getProgress(), 0.5f);

    // Together with the 60000 above this is one sample short of the pass.
    play (1000.0, 59999);
    EXPECT_EQ (vocal.getPhase(), Phase::listening);
    EXPECT_EQ (timesApplied, 0);

    // The last sample ends the listening and applies the settings for the first time.
    play (1000.0, 1);
    EXPECT_EQ (vocal.getStatusText(), "Applying KOVRA mix...");
    EXPECT_EQ (timesApplied, 1);

    // The sample that ended the listening counts here too: 1 + 28798 + 1 = 28800 samples, or 0.6
    // seconds of applying.
    play (1000.0, 28798);
    EXPECT_EQ (vocal.getPhase(), Phase::applying);

    play (1000.0, 1);
    EXPECT_EQ (vocal.getPhase(), Phase::idle);
    EXPECT_EQ (vocal.getStatusText(), "");
    // The settings are applied a second time when this phase ends.
    EXPECT_EQ (timesApplied, 2);
    EXPECT_GT (maxDifference (play (1000.0, 60000), voice), 0.1);

    vocal.startListening();
    EXPECT_EQ (vocal.getStatusText(), "Listening to vocal...") << "the voice is already there";
}

TEST_F (VocalTemplate, GoesIdleLeavingTheProgressAndAListeningAnalyserAlone)
{
    const std::pair<const char*, std::function<void()>> cases[] {
        { "reset", [this] { vocal.reset(); } },
        { "prepare",
          [this] {
              vocal.prepare ({ 48000.0, 480, 2 });
          } },
        { "defaults", [this] { vocal.applyDefaultSettings(); } },
    };

    // The cases share one processor, so each has to work on what the one before it left behind.
    for (const auto& [name, goIdle] : cases)
    {
        vocal.startListening();
        play (1000.0, 60000);
        goIdle();
        EXPECT_EQ (vocal.getPhase(), Phase::idle) << name;
        EXPECT_EQ (vocal.getStatusText(), "") << name;
        EXPECT_FLOAT_EQ (vocal.getProgress(), 0.5f) << name;

        // Only an analyser that still listens hears the voice while the template is off.
        tree.setProperty ("processDspActive", 0, nullptr);
        play (1000.0, 4800);
        vocal.startListening();
        EXPECT_EQ (vocal.getStatusText(), "Listening to vocal...") << name;
        // Neither the blocks played while idle nor the new start has touched the progress, which
        // still shows the half pass from above.
        EXPECT_FLOAT_EQ (vocal.getProgress(), 0.5f) << name;
    }
}

TEST_F (VocalTemplate, AnswersBoomyDullAndSibilantVoices)
{
    // A pass holds 58.6 frames, and a feature closes 12 % of its gap in each. So over the pass a band that
    // has all the energy averages 1 - (1 / 0.12) / 58.6 = 0.858, and an empty one 0.142 of its starting value.
    listenTo (150.0);
    EXPECT_NEAR (valueOf ("hpfHz"), 85 + 40 * (0.858 - 0.22), 0.5);
    EXPECT_NEAR (valueOf ("eq1Gain"), -1.5 - 4.5 * (0.858 - 0.22), 0.05);

    listenTo (1000.0);
    // Here the low band keeps only 0.142 of its starting value, under the threshold of 0.22, so
    // the high-pass stays at its base of 85 Hz. Band 0 of the equaliser carries the same
    // frequency.
    EXPECT_EQ (valueOf ("eq0Freq"), 85.0);
    // 0.071 is 0.142 of a starting value of 0.5. A lack of presence raises the boost: 2 + 6.5 *
    // 0.349 = 4.27 dB.
    EXPECT_NEAR (valueOf ("presenceBoostDb"), 2 + 6.5 * (0.42 - 0.071), 0.05);
    EXPECT_NEAR (valueOf ("airBoostDb"), 2 + 6 * (0.55 - 0.071), 0.05);

    listenTo (8000.0);
    EXPECT_NEAR (valueOf ("eq3Gain"), -0.5 - 4.2 - 1.2, 1.0e-4);
    EXPECT_NEAR (valueOf ("airBoostDb"), 2 + 6 * (0.38 - 0.036) - 1, 0.05);
}

TEST_F (VocalTemplate, PlaysWhatItWrote)
{
    auto mix = VocalTemplateEngine::getDefaultSettings();
    // This value is in the tree before the mix is applied and is expected back as 0.25 below.
    // Applying the defaults then brings it to 0.
    tree.setProperty ("compressor", 0.25, nullptr);
    vocal.applySettings (mix, false);

    VocalTemplateEngine::Settings expected { {},   0.75f, 0.72f, 0.522f, 0.432f, 0.25f, 9.0f,   0.126f,
                                             0.6f, 0.5f,  30.0f, 0.081f, 340.0f, 0.34f, -14.0f, -6.0f };
    // The curve left empty above is built from the gains the template is expected to write.
    VocalTemplateEngine::makeToneCurve (expected.bands, 100.0f, -3.5f, -2.0f, -3.0f, 4.5f, 5.0f);
    // The settings are read back from the tree and compared as a whole, so one differing field is
    // enough to fail.
    EXPECT_TRUE (vocal.getCurrentSettings() == expected);

    vocal.startListening();
    vocal.applyDefaultSettings();
    expected.reverbAmount = expected.delayAmount = 0.3f;
    expected.compressor = 0.0f;
    expected.outputGainDb = 16.0f;
    EXPECT_TRUE (vocal.getCurrentSettings() == expected);
    EXPECT_EQ (vocal.getPhase(), Phase::idle);
}

TEST_F (VocalTemplate, DoesNothingWithoutATree)
{
    vocal.setProject (nullptr, nullptr);
    vocal.startListening();
    vocal.applyDefaultSettings();
    vocal.writeFloat ("air", 1.0f);

    EXPECT_EQ (vocal.getPhase(), Phase::idle);
    EXPECT_EQ (timesApplied, 0);
    // With no tree to read, the caller's fallback comes back, and the value written above is lost
    // without an error.
    EXPECT_EQ (vocal.readFloat ("air", 0.25f), 0.25f);
    // 320 ms is the parameter's own default, whereas an applied default mix sets 340 ms.
    EXPECT_EQ (vocal.getCurrentSettings().delayTimeMs, 320.0f);
    EXPECT_EQ (vocal.formatAppliedText (vocal.getStatusTexts(), 16.0f), "KOVRA applied  |  OUT +16 dB");
}

TEST_F (VocalTemplate, FollowsARestoredStateAndAPreset)
{
    auto label = widgetOf (WidgetType::Label, "processStatusWidget");
    label.processStatusListening = "Heard {frames}";
    label.processStatusDone = "{outDb} and {dB}";
    UiLayout layout;
    // The knob has the same id and comes first, so a search by id alone would stop at it and miss
    // the label's texts.
    layout.widgets = { widgetOf (WidgetType::Knob, "processStatusWidget"), label };

    // The processor is not connected again after this, so it has to see the new values through the
    // pointers it got in the fixture. The same holds for the preset below.
    project.restoreProjectStateTree (
        { "OrvaneProject", {}, { juce::ValueTree ("Parameters", { { "air", 0.5 } }), layout.toValueTree() } });
    EXPECT_EQ (vocal.getCurrentSettings().air, 0.5f);
    EXPECT_EQ (vocal.formatAppliedText (vocal.getStatusTexts(), 2.5f), "2.5 and 2.5");

    Preset preset;
    preset.parameters = juce::ValueTree ("Parameters", { { "air", 0.75 } });
    project.applyPreset (preset, nullptr, false);
    EXPECT_EQ (vocal.getCurrentSettings().air, 0.75f);

    vocal.startListening();
    // Neither the restored state nor the preset carried this switch. Starting to listen turns it
    // on.
    EXPECT_EQ (static_cast<int> (project.getParameters()["processDspActive"]), 1);
    EXPECT_EQ (vocal.getStatusText(), "Play vocal now - analyzing...");
    // Each of the three blocks sounds and is counted, and the number takes the place of {frames}
    // in the label's text.
    play (1000.0, 3 * 480);
    EXPECT_EQ (vocal.getStatusText(), "Heard 3");
}

TEST_F (VocalTemplate, MigratesOnlyALayoutThatHasItsControls)
{
    tree.setProperty ("outputGain", 3.0, nullptr);
    widgets = { widgetOf (WidgetType::Knob, "outputGain"), widgetOf (WidgetType::Knob, "presence") };
    // A plain copy of a ValueTree shares its data and would change along with the original, so the
    // comparison needs a deep copy.
    const auto before = tree.createCopy();
    vocal.migrateTemplateParameters (tree, widgets);
    EXPECT_TRUE (tree.isEquivalentTo (before));
    EXPECT_FALSE (vocal.shouldProcessTemplate (tree, widgets));

    // The process button is what marks a layout as a template, and without it the migration above
    // left everything alone.
    widgets.add (widgetOf (WidgetType::ProcessButton));
    vocal.migrateTemplateParameters (tree, widgets);
    // The widget list is empty, so the answer now has to come from the mark that the migration
    // left in the tree.
    EXPECT_TRUE (vocal.shouldProcessTemplate (tree, {}));
    // The old id gives way to ktOutputGain in the tree and on the knob. Its value of 3 is not
    // carried over in this case, as the new property is expected to be 0.
    EXPECT_FALSE (tree.hasProperty ("outputGain"));
    EXPECT_EQ (widgets[0].paramId, "ktOutputGain");
    EXPECT_EQ (vocal.createStateTree (tree).getNumProperties(), 87);

    for (const auto& [id, value] : { std::pair { "processDspActive", 0.0 },
                                     { "presence", 0.0 },
                                     { "ktOutputGain", 0.0 },
                                     { "ktDelayTimeMs", 340.0 },
                                     { "eq5Gain", 2.75 },
                                     { "eq5Type", 3.0 } })
        EXPECT_NEAR (valueOf (id), value, 1.0e-6) << id;
}

TEST_F (VocalTemplate, MigrationKeepsWhatAProjectHasSet)
{
    widgets = { widgetOf (WidgetType::ProcessButton), widgetOf (WidgetType::Knob, "presence") };
    // This state already carries the template mark, as text and not as a number. Migration then
    // fills gaps but keeps values, so the old output gain of 3 moves to the new id.
    vocal.restoreStateTree (
        tree,
        { "State",
          { { "processTemplate", "1" }, { "processDspActive", 1 }, { "presence", 0.5 }, { "outputGain", 3.0 } } });
    vocal.migrateTemplateParameters (tree, widgets);
    EXPECT_EQ (valueOf ("ktOutputGain"), 3.0);

    // Once the new id has a value, a later outputGain is neither copied over it nor removed, so
    // migrating twice does no harm.
    tree.setProperty ("outputGain", 7.0, nullptr);
    vocal.migrateTemplateParameters (tree, widgets);

    for (const auto& [id, value] :
         { std::pair { "processDspActive", 1.0 }, { "presence", 0.5 }, { "ktOutputGain", 3.0 }, { "outputGain", 7.0 } })
        EXPECT_EQ (valueOf (id), value) << id;
}

TEST_F (VocalTemplate, HasItsParametersAndCopiesThemToATree)
{
    VocalTemplateProcessor::ParameterList list;
    vocal.createParameters (list);
    ASSERT_EQ (list.size(), 87u);

    // The 16 bands come last with four parameters each, after 23 others: 23 + 16 * 4 = 87. Band 5
    // thus starts at 23 + 5 * 4 = 43, and the type is the last of each four.
    const std::tuple<size_t, const char*, const char*, float, float, float> cases[] {
        { 1, "processDspActive", "Process DSP Active", 0, 1, 0 },
        { 7, "ktOutputGain", "Output Gain", -24, 24, 0 },
        { 8, "hpfHz", "HPF", 60, 200, 100 },
        { 22, "peakLimitCeil", "Peak Limit Ceil", -12, -3, -7.5f },
        { 43, "eq5Freq", "EQ 5 Freq", 20, 20000, 9000 },
        { 86, "eq15Type", "EQ 15 Type", 0, 5, 0 },
    };

    for (const auto& [index, id, name, lowest, highest, defaultValue] : cases)
    {
        const auto& parameter = *list[index];
        EXPECT_EQ (vocal.getParameterIds()[static_cast<int> (index)], id);
        EXPECT_EQ (parameter.name, name);
        EXPECT_EQ (parameter.getNormalisableRange().getRange(), juce::Range (lowest, highest)) << id;
        EXPECT_NEAR (parameter.convertFrom0to1 (parameter.getDefaultValue()), defaultValue, 1.0e-4) << id;
        // Only the first eight are open to automation, and the others are marked as meta
        // parameters, so the order of the list matters.
        EXPECT_EQ (parameter.isAutomatable(), index < 8) << id;
        EXPECT_EQ (parameter.isMetaParameter(), index >= 8) << id;
    }

    juce::AudioProcessorGraph owner;
    // The state takes the parameters out of the list, so the checks on the list have to come
    // before this. The graph is declared first because the state refers to it until it is
    // destroyed.
    juce::AudioProcessorValueTreeState state (owner, nullptr, "State", { list.begin(), list.end() });
    juce::ValueTree copy ("Parameters");
    vocal.copyParametersToTree (state, copy);
    // Two of the 87 parameters are left out of the copy.
    EXPECT_EQ (copy.getNumProperties(), 85);
    EXPECT_NEAR (static_cast<double> (copy["ktDelayTimeMs"]), 320.0, 1.0e-3);
}

} // namespace Orvane::Testing
