#pragma once

#include "model/layout/Widget.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>

namespace Orvane::Testing
{

/** A window that stands where the editor would, and the widget that opens the dialog. */
struct DialogFixture : public testing::Test
{
    DialogFixture()
    {
        parent->setBounds (100, 100, 600, 400);
        parent->addToDesktop (0);
        parent->setVisible (true);
    }

    /** Whatever a test has left open must go with the parent, without a turn of the message loop. */
    ~DialogFixture() override
    {
        parent.reset();
        EXPECT_EQ (countWindows(), 0);
        deliverPostedMessages();
    }

    /** A button's shortcut posts a click, and closing a modal window posts its deletion. */
    static void settle()
    {
        deliverPostedMessages();
        deliverPostedMessages();
    }

    static int countOpenedWindows()
    {
        settle();
        return countWindows() - 1;
    }

    static void clickButton (juce::Component& root, const juce::String& text)
    {
        click (get<juce::Button> (root, text));
        settle();
    }

    static juce::Point<float> centreOfRow (juce::Component& dialog, int row)
    {
        auto& list = get<juce::ListBox> (dialog);
        return (list.getRowPosition (row, true) + list.getPosition()).getCentre().toFloat();
    }

    static void clickRow (juce::Component& dialog, int row) { click (dialog, centreOfRow (dialog, row)); }

    static juce::StringArray listRows (juce::ListBoxModel& model)
    {
        juce::StringArray names;

        for (auto row = 0; row < model.getNumRows(); ++row)
            names.add (model.getNameForRow (row));

        return names;
    }

    /** Sends a key to whatever has the focus by default in the window, as the system would. */
    static void typeKey (juce::Component& window, int keyCode)
    {
        auto* focused = window.createKeyboardFocusTraverser()->getDefaultComponent (&window);
        pressKey (focused != nullptr ? *focused : window, keyCode);
        settle();
    }

    static juce::AlertWindow& getAlert (const juce::String& title) { return getOnDesktop<juce::AlertWindow> (title); }

    std::unique_ptr<juce::Component> parent = std::make_unique<juce::Component>();
    Widget widget;
};

} // namespace Orvane::Testing
