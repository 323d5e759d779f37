#include "ui/controls/PresetSelectorControl.h"

#include "support/UiDriver.h"

#include <gtest/gtest.h>

namespace Orvane::Testing
{

TEST (PresetSelectorControl, StepsAroundItsListAndReportsOnlyTheUsersChoices)
{
    const juce::Point<float> previous (10, 15), next (190, 15);
    std::vector<int> reports;

    PresetSelectorControl selector;
    selector.setSize (200, 30);
    selector.setVisible (true);
    selector.onPresetSelected = [&] (int index) { reports.push_back (index); };
    auto& box = get<juce::ComboBox> (selector);
    EXPECT_EQ (box.getBounds(), juce::Rectangle (30, 1, 140, 28));

    selector.setPresetNames ({});
    selector.setSelectedPresetIndex (3, juce::sendNotificationSync);
    click (selector, next);
    EXPECT_EQ (box.getText(), "No presets");
    EXPECT_FALSE (box.isEnabled());

    selector.setPresetNames ({ "A", "B", "C" });
    selector.setSelectedPresetIndex (99, juce::dontSendNotification);
    EXPECT_EQ (box.getText(), "C");

    for (const auto arrow : { next, previous, previous })
        click (selector, arrow);

    deliverPostedMessages();
    EXPECT_EQ (reports, (std::vector { 0, 2, 1 }));
}

} // namespace Orvane::Testing
