#pragma once

#include "model/layout/Widget.h"
#include "ui/dialogs/DialogDriver.h"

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

    static int countOpenedWindows()
    {
        settle();
        return countWindows() - 1;
    }

    static juce::StringArray listRows (juce::ListBoxModel& model)
    {
        juce::StringArray names;

        for (auto row = 0; row < model.getNumRows(); ++row)
            names.add (model.getNameForRow (row));

        return names;
    }

    std::unique_ptr<juce::Component> parent = std::make_unique<juce::Component>();
    Widget widget;
};

} // namespace Orvane::Testing
