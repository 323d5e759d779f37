/*
 * Checks a layout of widgets: reading it from a tree, keeping edits on the canvas, filling in skin
 * defaults and handling the bands of a VisualEq. The fixture registers itself as a listener and
 * counts the changes, so the tests also pin down which calls stay silent. Counts add up over a
 * whole test, so a call added in the middle can shift the numbers expected later.
 */
#include "model/layout/UiLayout.h"

#include <gtest/gtest.h>

namespace Orvane::Testing
{

struct UiLayoutTest : testing::Test, UiLayout::Listener
{
    UiLayoutTest() { layout.addListener (this); }

    void layoutChanged() override { ++numChanges; }
    void read (const juce::String& xml) { layout.fromValueTree (juce::ValueTree::fromXml (xml)); }

    juce::Rectangle<float> getFirstBounds() const
    {
        const auto& widget = layout.widgets.getReference (0);
        return { widget.x, widget.y, widget.width, widget.height };
    }

    UiLayout layout;
    int numChanges = 0;
};

TEST_F (UiLayoutTest, ATreeReplacesTheWholeLayout)
{
    // The child named Other still becomes a widget, so the element's name does not matter. Reading
    // the layout's own output back afterwards puts the same values through toValueTree() as well.
    read ("<UILayout width='1000' background='ff102030' canvasGridSize='1000' defaultKnobSkin='a.png'>"
          "<Widget label='first'/><Other typeName='Pad'/></UILayout>");
    read (layout.toValueTree().toXmlString());

    EXPECT_EQ (std::tuple (layout.width, layout.canvasGridSize, layout.background.getARGB()),
               std::tuple (1000, 256, 0xff102030u));
    ASSERT_EQ (layout.widgets.size(), 2);
    EXPECT_EQ (layout.widgets[0].label, "first");
    EXPECT_EQ (layout.widgets[1].type, WidgetType::Pad);

    // Attributes that are missing return to their defaults instead of keeping the previous values,
    // and a grid size of 2 is raised to 4, as 1000 was lowered to 256.
    read ("<UILayout canvasGridSize='2'/>");
    EXPECT_EQ (std::tuple (layout.width, layout.canvasGridSize, layout.background.getARGB()),
               std::tuple (800, 4, 0xff1a1a1au));
    EXPECT_TRUE (layout.widgets.isEmpty() && layout.defaultKnobSkin.isEmpty());

    layout.reset();
    EXPECT_EQ (layout.canvasGridSize, 20);
    // Three reads and one reset, each reported once.
    EXPECT_EQ (numChanges, 4);
}

TEST_F (UiLayoutTest, EditsKeepWidgetsOnTheCanvas)
{
    layout.addWidget ({});

    // The canvas is 800x600. A width of 10 is raised to 20, and y 590 with height 100 moves up to
    // 500. A widget wider than the canvas is aligned with the right edge, so 900 gives x = 800 -
    // 900 = -100.
    const std::pair<juce::Rectangle<float>, juce::Rectangle<float>> cases[] {
        { { -10, 590, 10, 100 }, { 0, 500, 20, 100 } },
        { { 30, 40, 900, 50 }, { -100, 40, 900, 50 } },
        { { 790, 0, 50, 50 }, { 750, 0, 50, 50 } },
    };

    for (const auto& [asked, stored] : cases)
    {
        layout.setWidgetBounds (0, asked.getX(), asked.getY(), asked.getWidth(), asked.getHeight());
        EXPECT_EQ (getFirstBounds(), stored) << asked.toString();
    }

    // Indexes outside the list are ignored without a report.
    layout.removeWidget (-1);
    layout.removeWidget (1);
    layout.setWidgetPosition (1, 0.0f, 0.0f, true);
    EXPECT_EQ (numChanges, 1);

    layout.setWidgetPosition (0, -1.0f, 1000.0f, true);
    EXPECT_EQ (getFirstBounds(), juce::Rectangle<float> (0, 550, 50, 50));

    layout.setWidgetBounds (0, 0.0f, 0.0f, 1000.0f, 50.0f);
    layout.setWidgetPosition (0, 10.0f, 0.0f, false);
    EXPECT_EQ (getFirstBounds(), juce::Rectangle<float> (-200, 0, 1000, 50));

    layout.removeWidget (0);
    EXPECT_TRUE (layout.widgets.isEmpty());
    EXPECT_EQ (numChanges, 3);
}

TEST_F (UiLayoutTest, SkinDefaultsFillOnlyWhatAWidgetLacks)
{
    layout.setDefaultKnobFilmstrip (31, 1, 64, 48, -2);
    // Without a default skin the strip's settings are not handed out either.
    EXPECT_EQ (layout.applySkinDefaults ({}).filmstripFrameWidth, 0);

    layout.defaultKnobSkin = "default.png";
    EXPECT_EQ (layout.applySkinDefaults ({}).imagePath, "default.png");

    Widget widget;
    widget.imagePath = "own.png";
    widget.filmstripFrameHeight = 10;
    widget = layout.applySkinDefaults (widget);
    EXPECT_EQ (widget.imagePath, "own.png");
    // The frame count stays at 100 because a new widget already has one; the width was 0 and is
    // filled in, and the height of 10 is the widget's own.
    EXPECT_EQ (std::tuple (widget.filmstripFrames, widget.filmstripFrameWidth, widget.filmstripFrameHeight),
               std::tuple (100, 64, 10));

    // Unlike applySkinDefaults(), this overwrites what the widget already has.
    layout.applyDefaultKnobSkin (widget);
    EXPECT_EQ (std::tuple (widget.filmstripFrames, widget.filmstripFrameHeight, widget.filmstripVertical),
               std::tuple (31, 48, true));
}

TEST_F (UiLayoutTest, TheBandsAreThoseOfTheFirstVisualEq)
{
    VisualEqBandSlots bands;
    // Starts at 3 to show that a failed search sets the count to 0.
    auto count = 3;
    EXPECT_FALSE (layout.findVisualEqBands (bands, count));
    EXPECT_EQ (count, 0);
    EXPECT_FALSE (layout.makeVisualEqBandsTree().isValid());

    read (
        "<UILayout><Widget/><Widget typeName='VisualEq'/><Widget typeName='VisualEq' visualEqBandCount='2'/></UILayout>");
    bands[6].gain = 5.0f;
    layout.setVisualEqBands (bands, 0);
    EXPECT_EQ (layout.makeVisualEqBandsTree().getNumChildren(), 1);

    // Counts are held between 1 and 7: the 0 above left one band, and 9 becomes 7. The second
    // VisualEq keeps its 2.
    layout.setVisualEqBands (bands, 9);
    VisualEqBandSlots found;
    EXPECT_TRUE (layout.findVisualEqBands (found, count));
    EXPECT_EQ (std::tuple (found, count, layout.widgets[2].visualEqBandCount), std::tuple (bands, 7, 2));

    layout.normaliseVisualEqBands();
    EXPECT_EQ (layout.widgets[1].visualEqBands[6].gain, 0.0f);
    EXPECT_EQ (layout.widgets[2].visualEqBands[0].freq, 80.0f);
    // The one change is the read; setting and normalising the bands report nothing.
    EXPECT_EQ (numChanges, 1);
}

} // namespace Orvane::Testing
