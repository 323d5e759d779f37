/*
 * Covers buttons drawn from a filmstrip or, without one, in the widget's colour. Presses are
 * simulated on small buttons, and shownFrame or a single pixel tells what is drawn. The bypass
 * button is also bound to a property of a ValueTree, which it reads for its picture and writes on
 * a click.
 */
#include "support/Snapshots.h"
#include "support/UiDriver.h"
#include "ui/controls/AllPresetsButtonControl.h"
#include "ui/controls/DspBypassButtonControl.h"
#include "ui/controls/SavePresetButtonControl.h"

#include <gtest/gtest.h>

namespace Orvane::Testing
{

TEST (SkinnedButton, ClicksOnlyWhenReleasedInsideAndShowsItsLastFrameMeanwhile)
{
    auto clicks = 0;

    // The widget's hundred frames would be slivers, so the strip's three are detected.
    AllPresetsButtonControl button;
    button.configure (makeStrip (3), {});
    button.setSize (16, 16);
    button.onClick = [&] { ++clicks; };

    MousePress press (button, { 8, 8 });
    EXPECT_EQ (shownFrame (button), 2);
    // On a button 16 pixels wide, x 16 is the first position outside, so this release must not
    // count as a click.
    press.dragTo ({ 16, 8 }).release();
    EXPECT_EQ (shownFrame (button), 0);
    EXPECT_EQ (clicks, 0);

    drag (button, { 8, 8 }, { 0, 0 });
    EXPECT_EQ (clicks, 1);
}

TEST (SkinnedButton, WithoutASkinIsDrawnInTheWidgetsColour)
{
    Widget widget;
    widget.colour = juce::Colours::red;

    SavePresetButtonControl button;
    button.configure ({}, widget);
    button.setSize (120, 40);
    EXPECT_EQ (textOf (button), "Save");
    EXPECT_EQ (colourAt (button, { 10, 20 }), juce::Colours::red);

    // A fully transparent colour leaves the background undrawn, with no default colour in its
    // place.
    widget.colour = juce::Colours::transparentBlack;
    button.configure ({}, widget);
    EXPECT_TRUE (colourAt (button, { 10, 20 }).isTransparent());
}

TEST (DspBypassButtonControl, FlipsAPropertyOfATreeAndShowsIt)
{
    // The property starts as the text "on", which has to be read as true and show frame 1.
    juce::ValueTree tree ("Parameters", { { "bypassDelay", "on" } });
    auto toggles = 0;

    DspBypassButtonControl button;
    button.configure (makeStrip (3), {});
    button.setSize (16, 16);
    button.bindToTree (&tree, "bypassDelay", [&] { ++toggles; });
    EXPECT_EQ (shownFrame (button), 1);

    click (button);
    // The comparison includes the type: the click must store a real boolean, not a text such as
    // "off".
    EXPECT_TRUE (tree["bypassDelay"].equalsWithSameType (false));
    EXPECT_EQ (shownFrame (button), 0);
    EXPECT_EQ (toggles, 1);
}

} // namespace Orvane::Testing
