#include "model/project/EffectSectionTable.h"

#include "support/BundleFixture.h"

namespace Orvane::Testing
{

TEST (EffectSectionTable, ReadsBoolsOfEveryKind)
{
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
    bundle.addWidget (WidgetType::Label, "masterVolume");
    bundle.addWidget (WidgetType::Knob, "limiterThresh");
    bundle.addWidget (WidgetType::Knob, "bypassChorus");

    for (const auto switchedOff : { false, true })
    {
        juce::ValueTree parameters (Id::Parameters,
                                    { { "bypassDelay", switchedOff }, { "bypassReverb", switchedOff } });
        EffectSectionTable::applyLayoutBypass (bundle.layout, parameters);

        juce::StringArray running;

        for (unsigned index = 0; index < EffectSectionTable::numSections; ++index)
            if (! EffectSectionTable::readSectionBypass (parameters, index))
                running.add (EffectSectionTable::getSectionName (index));

        EXPECT_EQ (running.joinIntoString (" "),
                   switchedOff ? "Reverb EQ Autotune Portamento" : "Reverb Delay EQ Autotune Portamento");
    }

    EXPECT_STREQ (EffectSectionTable::getBypassParameterId (20), "bypassFilter");
}

} // namespace Orvane::Testing
