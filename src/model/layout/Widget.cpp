/*
 * Names the widget types for storage, finds a type from a stored name or an old number, and
 * gathers a widget's visual EQ fields into one style. The name table is indexed by the enum's
 * number, so the lookups in both directions depend on the two lists having the same order. No
 * method here changes a widget.
 */
#include "model/layout/Widget.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace Orvane
{
namespace
{

/** In the order of WidgetType. */
constexpr std::array typeNames {
    "Knob",           "ComboBox",     "Slider",          "Button",           "Label",
    "Image",          "Logo",         "SaveButton",      "InfoButton",       "Keyboard",
    "VuMeter",        "Pad",          "VisualEq",        "AllPresetsButton", "ExpansionsButton",
    "MidiListButton", "BypassButton", "FxPresetsButton", "ProcessButton"
};

// Compares only the count up to ProcessButton: a type added after that one needs the assertion
// moved along with a new name, and two swapped names would still compile.
static_assert (typeNames.size() == static_cast<size_t> (WidgetType::ProcessButton) + 1);

} // namespace

VisualEqStyle Widget::getVisualEqStyle() const noexcept
{
    // A field added to VisualEqStyle keeps its own default here until it is copied as well.
    VisualEqStyle style;
    style.panelBg = visualEqPanelBg;
    style.graphBg = visualEqGraphBg;
    style.curveColour = visualEqCurveColour;
    style.gridColour = visualEqGridColour;
    style.zeroLineColour = visualEqZeroLineColour;
    style.textColour = visualEqTextColour;
    style.accentColour = visualEqAccentColour;
    style.showZoneLabels = visualEqShowZoneLabels;
    style.showDbScale = visualEqShowDbScale;
    style.showBandInfo = visualEqShowBandInfo;
    style.showSpectrum = visualEqShowSpectrum;
    style.spectrumColour = visualEqSpectrumColour;
    style.spectrumFillOpacity = visualEqSpectrumFillOpacity;
    style.spectrumLineOpacity = visualEqSpectrumLineOpacity;
    style.spectrumLineWidth = visualEqSpectrumLineWidth;
    style.spectrumFloorDb = visualEqSpectrumFloorDb;
    style.spectrumCeilingDb = visualEqSpectrumCeilingDb;
    style.spectrumPeakScale = visualEqSpectrumPeakScale;
    style.spectrumSmoothing = visualEqSpectrumSmoothing;
    style.spectrumFilled = visualEqSpectrumFilled;
    return style;
}

juce::String Widget::getWidgetTypeName (WidgetType widgetType)
{
    // A negative number turns into a huge size_t, so one test covers both ends: -1 and 19 both
    // give "Knob".
    const auto index = static_cast<size_t> (widgetType);
    return typeNames[index < typeNames.size() ? index : 0];
}

WidgetType Widget::parseWidgetType (const juce::String& name)
{
    const auto found = std::find (typeNames.begin(), typeNames.end(), name);
    return found != typeNames.end() ? static_cast<WidgetType> (found - typeNames.begin()) : WidgetType::Knob;
}

WidgetType Widget::migrateLegacyWidgetType (const juce::ValueTree& tree)
{
    const int number = tree["type"];
    const auto caption = tree["label"].toString();
    const auto hasInfoTexts = tree.hasProperty ("infoPopupTitle") || tree.hasProperty ("infoHeading");
    const auto isCaptionedAsMeter = caption.contains ("VU") || caption.contains ("Meter");

    // These numbers moved as types were inserted; two of them have meant two things.
    switch (number)
    {
        case 8: return hasInfoTexts ? WidgetType::InfoButton : WidgetType::Keyboard;
        // The match is case-sensitive: "VU Left" gives a meter, "Keys" a keyboard.
        case 9: return isCaptionedAsMeter ? WidgetType::VuMeter : WidgetType::Keyboard;
        case 12: return WidgetType::AllPresetsButton;
        case 13: return WidgetType::MidiListButton;
        // Other numbers are taken as the enum stands, 10 as VuMeter, and those past its end become
        // ProcessButton.
        default: return std::min (static_cast<WidgetType> (number), WidgetType::ProcessButton);
    }
}

juce::String Widget::getZoneVolumeLabel (int rootNote)
{
    constexpr int octaveOfMiddleC = 3;
    // getMidiNoteName returns an empty string outside 0 to 127, so the note is clamped first: 200
    // gives "G8 Vol".
    return juce::MidiMessage::getMidiNoteName (std::clamp (rootNote, 0, 127), true, true, octaveOfMiddleC) + " Vol";
}

} // namespace Orvane
