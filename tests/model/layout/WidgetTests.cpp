/*
 * Checks how a widget is read from a tree and written back. Most tests turn a line of XML
 * attributes into a widget through read() and look at the resulting fields, which shows the
 * limits, the defaults and the rules for older numeric types. The first test instead starts from
 * the tree of a default widget and changes its values key by key.
 */
#include "model/layout/Widget.h"

#include <gtest/gtest.h>

namespace Orvane::Testing
{
namespace
{

Widget read (const juce::String& attributes, const juce::String& children = {})
{
    return Widget::fromValueTree (juce::ValueTree::fromXml ("<Widget " + attributes + ">" + children + "</Widget>"));
}

} // namespace

TEST (Widget, EveryKeyHasAFieldOfItsOwn)
{
    auto tree = Widget::toValueTree ({});
    ASSERT_EQ (tree.getNumProperties(), 101);

    // Numbers get their index and texts a colour made from it, such as ff000142 for index 42, so
    // two such keys sharing a field would give one of them back wrong. The indexes end at 100,
    // below the note limit of 127. The band count is left alone because reading limits it to 7.
    for (int index = 2; index < tree.getNumProperties(); ++index)
    {
        const auto key = tree.getPropertyName (index);
        const auto value = tree[key];

        if (value.isBool())
            tree.setProperty (key, ! (bool) value, nullptr);
        else if (key != juce::Identifier ("visualEqBandCount"))
            tree.setProperty (
                key, value.isString() ? juce::var ("ff000" + juce::String (100 + index)) : juce::var (index), nullptr);
    }

    const auto written = Widget::toValueTree (Widget::fromValueTree (juce::ValueTree::fromXml (tree.toXmlString())));

    for (int index = 0; index < tree.getNumProperties(); ++index)
        EXPECT_TRUE (written[tree.getPropertyName (index)] == tree[tree.getPropertyName (index)])
            << tree.getPropertyName (index).toString();
}

TEST (Widget, TheTypeComesFromItsNameOrElseFromALegacyNumber)
{
    // A type name wins over the number even when it is unknown: "pad" in lower case gives a Knob,
    // not the Pad of number 11. Numbers 8 and 9 depend on other attributes; an infoHeading decides
    // by being there, even if empty.
    const std::pair<const char*, WidgetType> cases[] {
        { "typeName='VisualEq' type='12'", WidgetType::VisualEq },
        { "typeName='ProcessButton'", WidgetType::ProcessButton },
        { "typeName='pad' type='11'", WidgetType::Knob },
        { "", WidgetType::Knob },
        { "type='7'", WidgetType::SaveButton },
        { "type='8'", WidgetType::Keyboard },
        { "type='8' infoHeading=''", WidgetType::InfoButton },
        { "type='9' label='Main VU'", WidgetType::VuMeter },
        { "type='9' label='meter'", WidgetType::Keyboard },
        { "type='11'", WidgetType::Pad },
        { "type='12'", WidgetType::AllPresetsButton },
        { "type='13'", WidgetType::MidiListButton },
        { "type='14'", WidgetType::ExpansionsButton },
        { "type='25'", WidgetType::ProcessButton },
    };

    for (const auto& [attributes, type] : cases)
        EXPECT_EQ (read (attributes).type, type) << attributes;

    // An unknown number is kept for writing, although the widget acts as a Knob.
    const auto unknown = Widget::toValueTree (read ("type='-3'"));
    EXPECT_EQ (unknown["type"].toString() + unknown["typeName"].toString(), "-3Knob");
}

TEST (Widget, ReadingLimitsAndCompletesSomeValues)
{
    const auto widget =
        read ("zoneRootNote='200' padRootNote='-5' visualEqBandCount='12' filmstripVertical='1' colour='ff00ff'");

    EXPECT_EQ (std::tuple (widget.zoneRootNote, widget.padRootNote, widget.visualEqBandCount), std::tuple (127, 0, 7));
    EXPECT_EQ (widget.filmstripLayout, 1);
    // An explicit layout takes precedence over the older vertical flag, which alone gives 1.
    EXPECT_EQ (read ("filmstripVertical='1' filmstripLayout='2'").filmstripLayout, 2);
    // Six digits leave the alpha at 00, so this colour is fully transparent.
    EXPECT_EQ (widget.colour.getARGB(), 0x00ff00ffu);
    EXPECT_EQ (widget.getVisualEqStyle().graphBg.getARGB(), 0xff161616u);
    EXPECT_EQ (widget.getVisualEqStyle().textColour.getARGB(), 0xff909090u);
    EXPECT_EQ (widget.panelPopup.titleBar.getARGB(), 0xa61a1a1au);
    // Note 60 counts as C3 here, so 61 is C#3.
    EXPECT_EQ (Widget::getZoneVolumeLabel (61), "C#3 Vol");
}

TEST (Widget, OnlyAVisualEqThatSaysNothingOfItsBandsGetsTheDefaultOnes)
{
    // A count of 0 in the attribute does not count as a statement about the bands. An empty
    // VisualEqBands child does, and leaves the widget with none.
    const auto silent = read ("typeName='VisualEq' visualEqBandCount='0'");
    EXPECT_EQ (silent.visualEqBandCount, 4);
    EXPECT_EQ (silent.visualEqBands[3].freq, 8000.0f);

    EXPECT_EQ (read ("typeName='Knob' visualEqBandCount='0'").visualEqBandCount, 0);
    EXPECT_EQ (read ("typeName='VisualEq'", "<VisualEqBands/>").visualEqBandCount, 0);
    EXPECT_EQ (read ("typeName='VisualEq'", "<VisualEqBands><Band/></VisualEqBands>").visualEqBandCount, 1);
}

} // namespace Orvane::Testing
