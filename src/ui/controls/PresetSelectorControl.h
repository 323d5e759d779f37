#pragma once

#include "ui/controls/PushControl.h"
#include "ui/look/Palette.h"
#include "ui/look/WidgetComboLookAndFeel.h"

namespace Orvane
{

/** A drop-down list of names between two arrows that step through it, wrapping around. */
class PresetSelectorControl : public juce::Component
{
public:
    struct Style
    {
        juce::Colour background = Palette::control;
        juce::Colour border = Palette::gold;
        juce::Colour text = Palette::text;
        float borderWidth = 2.0f;
        bool centredText = true;
        bool showNavButtons = true;
        bool showDropdownArrow = true;
        juce::Colour navArrowColour = Palette::lightGold;
    };

    /** Gets the zero-based index of the name that the user chose. If it selects another, an arrow steps further. */
    std::function<void (int)> onPresetSelected;

    PresetSelectorControl();
    ~PresetSelectorControl() override;

    static Style makeStyle (const Widget& widget);
    void setStyle (const Style& newStyle);

    /** Clears the selection. */
    void setPresetNames (const juce::StringArray& newNames);

    /** An index outside the list selects its nearer end. */
    void setSelectedPresetIndex (int index, juce::NotificationType notification);

    /** Lists names with ids from 1, or disables the box and says that there are none. */
    static void fillWithNames (juce::ComboBox& box, const juce::StringArray& presetNames);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    class NavButton : public PushControl
    {
    public:
        NavButton (const Style& selectorStyle, bool pointsLeft) : style (selectorStyle), isPrevious (pointsLeft) {}

        void paint (juce::Graphics&) override;

    private:
        const Style& style;
        const bool isPrevious;
    };

    void updateNavButtons();
    void step (int delta);
    void reportSelection();

    Style style;
    juce::StringArray names;
    WidgetComboLookAndFeel comboLookAndFeel;
    NavButton previousButton { style, true };
    NavButton nextButton { style, false };
    juce::ComboBox combo;
};

} // namespace Orvane
