/*
 * Converts a widget to a tree and back. One list of keys and fields serves both directions:
 * forEachField walks it with a Writer to store and a Reader to load, so a key cannot differ
 * between the two. The type and the EQ bands stand outside that list and are handled by
 * toValueTree, fromValueTree and readBands. Loading has a fixed order: type and special defaults
 * first, then the fields, then the bands and corrections, which need the loaded values.
 */
#include "model/layout/Widget.h"

#include "model/layout/FilmstripLayout.h"
#include "model/records/EqBandModel.h"
#include "model/records/Ids.h"
#include "model/records/TreeFields.h"

namespace Orvane
{
namespace
{

// Limits the two root notes on reading; keyboardLowNote and keyboardHighNote are not held to it.
constexpr int highestNote = 127;

// Record is const Widget when storing and Widget when loading, which is why these helpers are
// templates. The strings are the stored keys: after a rename here, the value under the old key is
// no longer read.
template <typename Record, typename Visitor>
void forEachCommonField (Record& widget, Visitor& visit)
{
    visit ("paramId", widget.paramId);
    visit ("zoneRootNote", widget.zoneRootNote);
    visit ("label", widget.label);
    visit ("imagePath", widget.imagePath);
    visit ("filmstripFrames", widget.filmstripFrames);
    visit ("filmstripLayout", widget.filmstripLayout);
    visit ("filmstripFrameWidth", widget.filmstripFrameWidth);
    visit ("filmstripFrameHeight", widget.filmstripFrameHeight);
    visit ("filmstripGridColumns", widget.filmstripGridColumns);
    visit ("filmstripVertical", widget.filmstripVertical);
    visit ("x", widget.x);
    visit ("y", widget.y);
    visit ("width", widget.width);
    visit ("height", widget.height);
    visit ("colour", widget.colour);
}

// Nothing here looks at the widget's type, so a knob passes through the combo box, keyboard and
// pad fields too.
template <typename Record, typename Visitor>
void forEachControlField (Record& widget, Visitor& visit)
{
    visit ("comboBorderColour", widget.comboBorderColour);
    visit ("comboTextColour", widget.comboTextColour);
    visit ("comboBorderWidth", widget.comboBorderWidth);
    visit ("comboCentredText", widget.comboCentredText);
    visit ("comboNavButtons", widget.comboNavButtons);
    visit ("comboShowDropdownArrow", widget.comboShowDropdownArrow);
    visit ("comboNavArrowColour", widget.comboNavArrowColour);
    visit ("labelFontSize", widget.labelFontSize);
    visit ("knobShowLinkedLabel", widget.knobShowLinkedLabel);
    visit ("linkedLabelWidgetIndex", widget.linkedLabelWidgetIndex);
    visit ("linkedParentWidgetIndex", widget.linkedParentWidgetIndex);
    visit ("keyboardLowNote", widget.keyboardLowNote);
    visit ("keyboardHighNote", widget.keyboardHighNote);
    visit ("keyboardBlackColour", widget.keyboardBlackColour);
    visit ("keyboardDownColour", widget.keyboardDownColour);
    visit ("keyboardHoverColour", widget.keyboardHoverColour);
    visit ("keyboardShowLabels", widget.keyboardShowLabels);
    visit ("keyboardScrollButtons", widget.keyboardScrollButtons);
    visit ("vuMeterChannel", widget.vuMeterChannel);
    visit ("vuMeterVertical", widget.vuMeterVertical);
    visit ("padRootNote", widget.padRootNote);
    visit ("padPressedColour", widget.padPressedColour);
    visit ("padShowLabel", widget.padShowLabel);
}

template <typename Record, typename Visitor>
void forEachVisualEqField (Record& widget, Visitor& visit)
{
    // Loaded as it stands in the tree; readBands limits it afterwards. The bands themselves are
    // not visited here, as they are stored in a child tree.
    visit ("visualEqBandCount", widget.visualEqBandCount);
    visit ("visualEqPanelBg", widget.visualEqPanelBg);
    visit ("visualEqGraphBg", widget.visualEqGraphBg);
    visit ("visualEqCurveColour", widget.visualEqCurveColour);
    visit ("visualEqGridColour", widget.visualEqGridColour);
    visit ("visualEqZeroLineColour", widget.visualEqZeroLineColour);
    visit ("visualEqTextColour", widget.visualEqTextColour);
    visit ("visualEqAccentColour", widget.visualEqAccentColour);
    visit ("visualEqShowZoneLabels", widget.visualEqShowZoneLabels);
    visit ("visualEqShowDbScale", widget.visualEqShowDbScale);
    visit ("visualEqShowBandInfo", widget.visualEqShowBandInfo);
    visit ("visualEqShowSpectrum", widget.visualEqShowSpectrum);
    visit ("visualEqSpectrumColour", widget.visualEqSpectrumColour);
    visit ("visualEqSpectrumFillOpacity", widget.visualEqSpectrumFillOpacity);
    visit ("visualEqSpectrumLineOpacity", widget.visualEqSpectrumLineOpacity);
    visit ("visualEqSpectrumLineWidth", widget.visualEqSpectrumLineWidth);
    visit ("visualEqSpectrumFloorDb", widget.visualEqSpectrumFloorDb);
    visit ("visualEqSpectrumCeilingDb", widget.visualEqSpectrumCeilingDb);
    visit ("visualEqSpectrumPeakScale", widget.visualEqSpectrumPeakScale);
    visit ("visualEqSpectrumSmoothing", widget.visualEqSpectrumSmoothing);
    visit ("visualEqSpectrumFilled", widget.visualEqSpectrumFilled);
}

// Visited for every type, so these texts survive storing a widget whose type has no use for them.
template <typename Record, typename Visitor>
void forEachButtonField (Record& widget, Visitor& visit)
{
    visit ("infoPopupTitle", widget.infoPopupTitle);
    visit ("infoHeading", widget.infoHeading);
    visit ("infoCompany", widget.infoCompany);
    visit ("infoBody", widget.infoBody);
    visit ("infoWebsiteUrl", widget.infoWebsiteUrl);
    visit ("infoWebsiteLabel", widget.infoWebsiteLabel);
    visit ("infoEmail", widget.infoEmail);
    visit ("processStatusListening", widget.processStatusListening);
    visit ("processStatusWaiting", widget.processStatusWaiting);
    visit ("processStatusApplying", widget.processStatusApplying);
    visit ("processStatusDone", widget.processStatusDone);
    visit ("bypassOffFill", widget.bypassOffFill);
    visit ("bypassOffBorder", widget.bypassOffBorder);
    visit ("bypassOffText", widget.bypassOffText);
}

// Builds each key from the prefix and a fixed ending, so both popup themes share one list without
// a clash: "presetsPopup" and "Bg" give "presetsPopupBg", "panelPopup" gives "panelPopupBg".
template <typename Theme, typename Visitor>
void forEachThemeField (const juce::String& prefix, Theme& theme, Visitor& visit)
{
    // Theme is const when storing. Without remove_const_t the presets theme would then fail this
    // test and take the branch for the panel theme.
    constexpr auto isPresetsTheme = std::is_same_v<std::remove_const_t<Theme>, PresetsPopupTheme>;

    visit (prefix + "Bg", theme.bg);
    visit (prefix + "Border", theme.border);
    visit (prefix + "TitleBar", theme.titleBar);
    visit (prefix + "TitleText", theme.titleText);
    visit (prefix + "ListCard", theme.listCard);

    // The branch not taken is never instantiated, so a theme needs only the text member that its
    // own branch names.
    if constexpr (isPresetsTheme)
        visit (prefix + "PresetText", theme.presetText);
    else
        visit (prefix + "ItemText", theme.itemText);

    visit (prefix + "Highlight", theme.highlight);
    visit (prefix + "Accent", theme.accent);
    visit (prefix + "Width", theme.width);
    visit (prefix + "Corner", theme.corner);
    visit (prefix + "BorderW", theme.borderW);
    visit (prefix + "Rows", theme.rows);

    // The panel theme has no keys for these two sizes.
    if constexpr (isPresetsTheme)
    {
        visit (prefix + "GalleryH", theme.galleryH);
        visit (prefix + "TileSize", theme.tileSize);
    }
}

/** Every key after the two of the type, in the order in which they are stored. */
template <typename Record, typename Visitor>
void forEachField (Record& widget, Visitor&& visit)
{
    // The visitor has a name here and is therefore an lvalue, so a temporary Writer or Reader can
    // be passed on to helpers that take a plain reference.
    forEachCommonField (widget, visit);
    forEachControlField (widget, visit);
    forEachVisualEqField (widget, visit);
    forEachButtonField (widget, visit);
    forEachThemeField ("presetsPopup", widget.presetsPopup, visit);
    forEachThemeField ("panelPopup", widget.panelPopup, visit);
}

// Expects the type and the count to be loaded already. A bands child wins, even an empty one.
// Without it, only a visual EQ whose count is 0 gets the default bands; any other widget keeps the
// bands it was constructed with.
void readBands (const juce::ValueTree& tree, Widget& widget)
{
    // The count may be any number from the tree, so it is limited before it is used together with
    // the band slots.
    widget.visualEqBandCount = VisualEqBandState::limitCount (widget.visualEqBandCount);

    if (const auto bands = tree.getChildWithName (Id::VisualEqBands); bands.isValid())
        VisualEqBandState::fromBandsTree (bands, widget.visualEqBands, widget.visualEqBandCount);
    else if (widget.type == WidgetType::VisualEq && widget.visualEqBandCount == 0)
        EqBandModel::makeDefaultBands (widget.visualEqBands, widget.visualEqBandCount);
}

} // namespace

juce::ValueTree Widget::toValueTree (const Widget& widget)
{
    juce::ValueTree tree (Id::Widget);
    tree.setProperty ("type", static_cast<int> (widget.type), nullptr);
    // A type outside the enum is named "Knob" while its number is stored unchanged; as the name is
    // preferred on loading, it comes back as a knob.
    tree.setProperty ("typeName", getWidgetTypeName (widget.type), nullptr);
    forEachField (widget, TreeFields::Writer { tree });
    tree.appendChild (VisualEqBandState::toBandsTree (widget.visualEqBands, widget.visualEqBandCount), nullptr);
    return tree;
}

Widget Widget::fromValueTree (const juce::ValueTree& tree)
{
    Widget widget;
    // The number counts only when there is no name at all: an unknown name gives a knob without a
    // look at the number.
    widget.type = tree.hasProperty ("typeName") ? parseWidgetType (tree["typeName"]) : migrateLegacyWidgetType (tree);
    // Set before the fields are read, because a missing key leaves a field as it is. Done later,
    // these two lines would overwrite the stored colours.
    widget.visualEqGraphBg = VisualEqStyle().graphBg;
    widget.visualEqTextColour = VisualEqStyle().textColour;

    forEachField (widget, TreeFields::Reader { tree });
    readBands (tree, widget);

    // Has to follow the field pass, which loads the raw numbers: -5 becomes 0 and 200 becomes 127.
    widget.zoneRootNote = std::clamp (widget.zoneRootNote, 0, highestNote);
    widget.padRootNote = std::clamp (widget.padRootNote, 0, highestNote);

    // The flag changes only the horizontal mode; any other stored layout number takes precedence
    // over it.
    if (widget.filmstripVertical && widget.filmstripLayout == static_cast<int> (FilmstripLayout::Mode::horizontal))
        widget.filmstripLayout = static_cast<int> (FilmstripLayout::Mode::vertical);

    return widget;
}

} // namespace Orvane
