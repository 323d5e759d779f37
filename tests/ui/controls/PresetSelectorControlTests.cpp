/*
 * Tests the preset selector, a combo box between two arrows, with real clicks and a real popup
 * menu. The first test collects the indices passed to onPresetSelected and compares them once at
 * the end, so a report from any earlier step would spoil the list. The second opens the menu on
 * the desktop and measures it against the screen.
 */
#include "ui/controls/PresetSelectorControl.h"

#include "support/UiDriver.h"
#include "support/WindowStack.h"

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
    // With no presets, neither this selection nor the click on the arrow may report anything, even
    // though a notification is asked for.
    selector.setSelectedPresetIndex (3, juce::sendNotificationSync);
    click (selector, next);
    EXPECT_EQ (box.getText(), "No presets");
    EXPECT_FALSE (box.isEnabled());

    selector.setPresetNames ({ "A", "B", "C" });
    // An index past the end selects the last preset, C.
    selector.setSelectedPresetIndex (99, juce::dontSendNotification);
    EXPECT_EQ (box.getText(), "C");

    // From C at index 2, next wraps to 0, previous wraps back to 2, and another previous gives 1.
    for (const auto arrow : { next, previous, previous })
        click (selector, arrow);

    // Delivering what is still queued first makes a late or doubled report visible in the
    // comparison.
    deliverPostedMessages();
    EXPECT_EQ (reports, (std::vector { 0, 2, 1 }));
}

TEST (PresetSelectorControl, ItsMenuShortensANameTooLongForTheScreen)
{
    PresetSelectorControl selector;
    selector.setBounds (100, 100, 200, 30);
    showInWindow (selector);
    selector.setPresetNames ({ "Short", juce::String::repeatedString ("Long", 30) });
    selector.setSelectedPresetIndex (1, juce::dontSendNotification);

    get<juce::ComboBox> (selector).showPopup();
    deliverPostedMessages();
    auto& menu = getOnDesktop ("menu");
    const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect (menu.getScreenBounds());

    // An item is as wide as the box, or up to 400 pixels for its name, and the menu has a border around them.
    EXPECT_LE (menu.getWidth(), 420);
    EXPECT_TRUE (display->userArea.contains (menu.getScreenBounds())) << menu.getScreenBounds().toString();
    saveScreenshot ("preset-menu-long-name");

    // The menu is a window of its own, so it is closed and its messages are delivered while the
    // selector still exists.
    juce::PopupMenu::dismissAllActiveMenus();
    deliverPostedMessages();
}

} // namespace Orvane::Testing
