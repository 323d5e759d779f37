#pragma once

#include "model/layout/PopupThemes.h"
#include "model/records/VisualEqBandState.h"
#include "model/records/VisualEqStyle.h"

namespace Orvane
{

/** Layouts store these numbers, so the order is fixed. */
enum class WidgetType
{
    Knob,
    ComboBox,
    Slider,
    Button,
    Label,
    Image,
    Logo,
    SaveButton,
    InfoButton,
    Keyboard,
    VuMeter,
    Pad,
    VisualEq,
    AllPresetsButton,
    ExpansionsButton,
    MidiListButton,
    BypassButton,
    FxPresetsButton,
    ProcessButton
};

/** One placed control of a layout, with the options of every type. Each field is named like its key in the tree.
    The reader checks only the two root notes and the band count; any other number may be absurd, or a NaN.
*/
struct Widget
{
    /** In place of a parameter's ID: binds a knob to the volume of the zones whose root is zoneRootNote. */
    static constexpr auto zoneVolumeParamId = "__zoneVolume__";

    /** Likewise: makes a label show the status of the Process button. */
    static constexpr auto processStatusParamId = "processStatusWidget";

    WidgetType type = WidgetType::Knob;
    juce::String paramId;
    int zoneRootNote = 48;
    juce::String label;
    juce::String imagePath; /**< A reference for the AssetStore. */

    int filmstripFrames = 100;
    int filmstripLayout = 0;     /**< The number of a FilmstripLayout::Mode. */
    int filmstripFrameWidth = 0; /**< 0 is unset, also in the next two. */
    int filmstripFrameHeight = 0;
    int filmstripGridColumns = 0;
    bool filmstripVertical = false;

    float x = 0.0f; /**< In canvas pixels. */
    float y = 0.0f;
    float width = 80.0f;
    float height = 80.0f;

    juce::Colour colour { DefaultColours::gold };
    juce::Colour comboBorderColour { DefaultColours::border };
    juce::Colour comboTextColour { DefaultColours::text };
    float comboBorderWidth = 0.0f;
    bool comboCentredText = true;
    bool comboNavButtons = true;
    bool comboShowDropdownArrow = true;
    juce::Colour comboNavArrowColour { DefaultColours::brightGold };

    float labelFontSize = 14.0f;
    bool knobShowLinkedLabel = false;
    int linkedLabelWidgetIndex = -1;
    int linkedParentWidgetIndex = -1;

    int keyboardLowNote = 48;
    int keyboardHighNote = 84;
    juce::Colour keyboardBlackColour { DefaultColours::background };
    juce::Colour keyboardDownColour = DefaultColours::withAlpha (DefaultColours::gold, 0.45f);
    juce::Colour keyboardHoverColour = DefaultColours::withAlpha (DefaultColours::white, 0.08f);
    bool keyboardShowLabels = true;
    bool keyboardScrollButtons = true;

    int vuMeterChannel = 0;
    bool vuMeterVertical = true;
    int padRootNote = 60;
    juce::Colour padPressedColour = DefaultColours::withAlpha (DefaultColours::gold, 0.65f);
    bool padShowLabel = true;

    int visualEqBandCount = 4;
    VisualEqBandSlots visualEqBands;
    juce::Colour visualEqPanelBg = VisualEqStyle().panelBg;
    juce::Colour visualEqGraphBg { 0xff141414 }; /**< A tree without the key gets VisualEqStyle's. */
    juce::Colour visualEqCurveColour = VisualEqStyle().curveColour;
    juce::Colour visualEqGridColour = VisualEqStyle().gridColour;
    juce::Colour visualEqZeroLineColour = VisualEqStyle().zeroLineColour;
    juce::Colour visualEqTextColour { 0xb0909090 }; /**< A tree without the key gets VisualEqStyle's. */
    juce::Colour visualEqAccentColour = VisualEqStyle().accentColour;
    bool visualEqShowZoneLabels = VisualEqStyle().showZoneLabels;
    bool visualEqShowDbScale = VisualEqStyle().showDbScale;
    bool visualEqShowBandInfo = VisualEqStyle().showBandInfo;
    bool visualEqShowSpectrum = VisualEqStyle().showSpectrum;
    juce::Colour visualEqSpectrumColour = VisualEqStyle().spectrumColour;
    float visualEqSpectrumFillOpacity = VisualEqStyle().spectrumFillOpacity;
    float visualEqSpectrumLineOpacity = VisualEqStyle().spectrumLineOpacity;
    float visualEqSpectrumLineWidth = VisualEqStyle().spectrumLineWidth;
    float visualEqSpectrumFloorDb = VisualEqStyle().spectrumFloorDb;
    float visualEqSpectrumCeilingDb = VisualEqStyle().spectrumCeilingDb;
    float visualEqSpectrumPeakScale = VisualEqStyle().spectrumPeakScale;
    float visualEqSpectrumSmoothing = VisualEqStyle().spectrumSmoothing;
    bool visualEqSpectrumFilled = VisualEqStyle().spectrumFilled;

    juce::String infoPopupTitle;
    juce::String infoHeading;
    juce::String infoCompany;
    juce::String infoBody;
    juce::String infoWebsiteUrl;
    juce::String infoWebsiteLabel;
    juce::String infoEmail;

    juce::String processStatusListening;
    juce::String processStatusWaiting;
    juce::String processStatusApplying;
    juce::String processStatusDone;

    juce::Colour bypassOffFill { DefaultColours::background };
    juce::Colour bypassOffBorder { DefaultColours::border };
    juce::Colour bypassOffText { DefaultColours::dimText };

    PresetsPopupTheme presetsPopup;
    PanelPopupTheme panelPopup;

    /** The widget's visual EQ colours and options, gathered for the control. */
    VisualEqStyle getVisualEqStyle() const noexcept;

    /** Does not allocate. */
    bool isZoneVolumeKnob() const noexcept { return type == WidgetType::Knob && paramId == zoneVolumeParamId; }

    static juce::ValueTree toValueTree (const Widget& widget);
    static Widget fromValueTree (const juce::ValueTree& tree);

    /** An unknown type or name is a knob. */
    static juce::String getWidgetTypeName (WidgetType widgetType);
    static WidgetType parseWidgetType (const juce::String& name);

    /** The type of a tree that has only a number, from the time before types were stored by name. */
    static WidgetType migrateLegacyWidgetType (const juce::ValueTree& tree);

    /** "C3 Vol" for note 60. */
    static juce::String getZoneVolumeLabel (int rootNote);

    bool operator== (const Widget&) const = default;
};

} // namespace Orvane
