/*
 * Checks which effect sections run for a given layout. The widgets on a bundle's layout decide
 * whether a section is in use, applyLayoutBypass() writes the outcome into the parameter tree as
 * bypass values, and listRunningSections() reads it back as a line of names. A second source, the
 * host's parameter state, can be passed in and overrides the tree under certain conditions.
 */
#include "model/project/EffectSectionTable.h"

#include "support/BundleFixture.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace Orvane::Testing
{
namespace
{

juce::String listRunningSections (const juce::ValueTree& parameters)
{
    juce::StringArray running;

    // The names follow the table's order, not that of the widgets, so expected texts must do the
    // same.
    for (unsigned index = 0; index < EffectSectionTable::numSections; ++index)
        if (! EffectSectionTable::readSectionBypass (parameters, index))
            running.add (EffectSectionTable::getSectionName (index));

    return running.joinIntoString (" ");
}

} // namespace

TEST (EffectSectionTable, ReadsBoolsOfEveryKind)
{
    // Numbers count as true above one half, so 0.5 is still false, and -1 is true. Text is trimmed
    // and compared without regard to case, but "yes" is not among the accepted words.
    const std::pair<juce::var, bool> cases[] {
        { true, true }, { -1, true },  { 0, false },   { 0.5, false },   { 0.51, true },         { " TRUE ", true },
        { "On", true }, { "1", true }, { "0", false }, { "yes", false }, { juce::var(), false },
    };

    for (const auto& [value, expected] : cases)
        EXPECT_EQ (EffectSectionTable::readBoolParameter ({ "Tree", { { "key", value } } }, "key"), expected)
            << value.toString();
}

TEST (EffectSectionTable, TheLayoutDecidesWhichSectionsRun)
{
    BundleFixture bundle;
    bundle.addWidget (WidgetType::Knob, "reverbMix");
    bundle.addWidget (WidgetType::Slider, "glideTime");
    bundle.addWidget (WidgetType::ComboBox, "autotuneKey");
    bundle.addWidget (WidgetType::VisualEq);
    bundle.addWidget (WidgetType::BypassButton, "bypassDelay");
    // These last three widgets bring no section to life: a label controls nothing, and a bypass id
    // on a Knob does not make it a bypass button.
    bundle.addWidget (WidgetType::Label, "masterVolume");
    bundle.addWidget (WidgetType::Knob, "limiterThresh");
    bundle.addWidget (WidgetType::Knob, "bypassChorus");

    for (const auto switchedOff : { false, true })
    {
        // Both switches change together, but only Delay has a button. Reverb runs either way
        // because its knob is on the layout and no button could switch it back on.
        juce::ValueTree parameters (Id::Parameters,
                                    { { "bypassDelay", switchedOff }, { "bypassReverb", switchedOff } });
        EffectSectionTable::applyLayoutBypass (bundle.layout, parameters);

        EXPECT_EQ (listRunningSections (parameters),
                   switchedOff ? "Reverb EQ Autotune Portamento" : "Reverb Delay EQ Autotune Portamento");
    }

    EXPECT_STREQ (EffectSectionTable::getBypassParameterId (20), "bypassFilter");
}

TEST (EffectSectionTable, OnlyASectionWithABypassButtonFollowsTheHostsSwitch)
{
    BundleFixture bundle;
    bundle.addWidget (WidgetType::Knob, "reverbMix");

    for (const auto* id : { "bypassDelay", "bypassChorus", "bypassPhaser", "bypassFlanger" })
        bundle.addWidget (WidgetType::BypassButton, id);

    // The host turns Delay off and Chorus on. Its value for Reverb is ignored for want of a
    // button, and Filter stays off because no widget uses it.
    juce::AudioProcessorValueTreeState::ParameterLayout hostParameters;
    hostParameters.add (std::make_unique<juce::AudioParameterBool> ("bypassDelay", "", true),
                        std::make_unique<juce::AudioParameterBool> ("bypassChorus", "", false),
                        std::make_unique<juce::AudioParameterBool> ("bypassReverb", "", true),
                        std::make_unique<juce::AudioParameterBool> ("bypassFilter", "", false),
                        std::make_unique<juce::AudioParameterFloat> ("bypassPhaser", "", 0.0f, 1.0f, 0.0f));

    // The state needs some processor to hold its parameters. It is declared first so that it
    // outlives the state.
    juce::AudioProcessorGraph anyProcessor;
    juce::AudioProcessorValueTreeState state (anyProcessor, nullptr, "State", std::move (hostParameters));
    // Chorus is bypassed here but not in the host, so its running shows that the host's value
    // wins.
    juce::ValueTree parameters (Id::Parameters,
                                { { "bypassChorus", true }, { "bypassPhaser", true }, { "bypassFlanger", true } });
    EffectSectionTable::applyLayoutBypass (bundle.layout, parameters, &state);

    // The phaser's parameter is no switch and the flanger has none, so those two stay as the tree had them.
    EXPECT_EQ (listRunningSections (parameters), "Reverb Chorus");
}

} // namespace Orvane::Testing
