#pragma once

#include "model/layout/Widget.h"
#include "ui/look/Palette.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Orvane
{

/** The flat text button of the popup dialogs. */
class DarkPopupButton final : public juce::Button
{
public:
    struct Colours
    {
        juce::Colour fill = Palette::control;
        juce::Colour text = juce::Colours::white;
    };

    /** The colours of the widget that opened the dialog. */
    static Colours widgetColours (const Widget& widget);

    /** Gold for a dialog's main action, grey for the others. */
    static Colours primaryButtonColours();
    static Colours secondaryButtonColours();

    DarkPopupButton (const juce::String& buttonText, Colours buttonColours);

private:
    Colours getColoursFor (bool isHighlighted, bool isDown) const;
    void paintButton (juce::Graphics&, bool isHighlighted, bool isDown) override;

    const Colours colours;
};

} // namespace Orvane
