#pragma once

#include "model/layout/PopupThemes.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Orvane
{

/** The cross in a dialog's title bar. */
class TitleCloseButton final : public juce::Button
{
public:
    /** The fills and the active cross show while the mouse is over the button or holds it down. */
    struct Style
    {
        juce::Colour cross, activeCross, highlightedFill, downFill;
        float corner = 4.0f;
    };

    static Style styleFor (const PopupTheme& theme, float corner = 4.0f);

    TitleCloseButton();

    void setStyle (const Style& newStyle);

private:
    void paintButton (juce::Graphics&, bool isHighlighted, bool isDown) override;

    Style style;
};

} // namespace Orvane
