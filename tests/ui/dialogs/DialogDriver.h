#pragma once

#include "support/UiDriver.h"
#include "support/WindowStack.h"
#include "ui/dialogs/ExpansionPackPickerDialog.h"

#include <gtest/gtest.h>

/** What a user does in the dialogs, for their own tests and for the editor's. */
namespace Orvane::Testing
{

/** A button's shortcut posts a click, and closing a modal window posts its deletion. */
inline void settle()
{
    deliverPostedMessages();
    deliverPostedMessages();
}

inline void clickButton (juce::Component& root, const juce::String& text)
{
    click (get<juce::Button> (root, text));
    settle();
}

inline juce::Point<float> centreOfRow (juce::Component& dialog, int row)
{
    auto& list = get<juce::ListBox> (dialog);
    return (list.getRowPosition (row, true) + list.getPosition()).getCentre().toFloat();
}

inline void clickRow (juce::Component& dialog, int row)
{
    click (dialog, centreOfRow (dialog, row));
}

/** Sends a key to whatever has the focus by default in the window, as the system would. */
inline void typeKey (juce::Component& window, int keyCode)
{
    auto* focused = window.createKeyboardFocusTraverser()->getDefaultComponent (&window);
    pressKey (focused != nullptr ? *focused : window, keyCode);
    settle();
}

inline juce::AlertWindow& getAlert (const juce::String& title)
{
    return getOnDesktop<juce::AlertWindow> (title);
}

/** Moves the mouse through the window's peer, as the system does: unlike the other drivers' events, these reach a
    window that a modal one blocks, and JUCE answers them as it answers the user.
*/
inline void moveInWindow (juce::Component& dialog, std::initializer_list<std::pair<juce::Point<float>, bool>> path)
{
    static auto eventTimeMs = juce::Time::currentTimeMillis();
    auto& window = *dialog.getTopLevelComponent();

    for (const auto& [position, isDown] : path)
    {
        eventTimeMs += 1000;
        window.getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse,
                                            window.getLocalPoint (&dialog, position),
                                            isDown ? leftButton : juce::ModifierKeys(), 0.0f, 0.0f, eventTimeMs);
    }
}

/** Goes through the window, since the MIDI list hears of its rows' events as their listener. */
inline void dragInWindow (juce::Component& dialog, juce::Point<float> from, juce::Point<float> distance)
{
    moveInWindow (dialog, { { from, false }, { from, true }, { from + distance, true }, { from + distance, false } });
}

/** Clicks into a window as the user would, even one that a modal window blocks. */
inline void clickInWindow (juce::Component& dialog, juce::Point<float> position)
{
    moveInWindow (dialog, { { position, false }, { position, true }, { position, false } });
}

/** Waits until the display server stacks the windows in this order, front first, and sends the keys to the first.
    Windows are known by their titles (listWindowsFrontToBack).
*/
inline testing::AssertionResult comeToStand (const juce::StringArray& frontToBack)
{
    const auto standAsTold = [&]
    {
        auto* front = findOnDesktop<juce::Component> (frontToBack[0]);
        return listWindowsFrontToBack() == frontToBack && front != nullptr
            && hasKeyboardFocus (*front->getTopLevelComponent());
    };

    if (runMessageLoopUntil (standAsTold))
        return testing::AssertionSuccess();

    return testing::AssertionFailure() << "the windows stand " << listWindowsFrontToBack().joinIntoString (" > ")
                                       << ", not " << frontToBack.joinIntoString (" > ");
}

inline juce::File getMidiDragFolder()
{
    return juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("OrvaneVST/MidiDrag");
}

inline void enterPresetName (juce::Component& fxPresetsDialog, const juce::String& name)
{
    clickButton (fxPresetsDialog, "New preset");
    auto& alert = getAlert ("New FX preset");

    // The keys go to whatever has the focus, which must be the name's field.
    for (const auto character : name)
        pressKey (*alert.createKeyboardFocusTraverser()->getDefaultComponent (&alert), (int) character, character);

    typeKey (alert, juce::KeyPress::returnKey);
}

/** The pack must be the only one in its folder. */
inline void installThroughPicker (juce::Component& expansionsDialog, const juce::File& pack)
{
    ExpansionPackPickerDialog::rememberFolder (pack);
    clickButton (expansionsDialog, "Install Pack...");

    auto& picker = getOnDesktop<ExpansionPackPickerDialog>();
    clickRow (picker, 1);
    clickButton (picker, "Install");
}

} // namespace Orvane::Testing
