#pragma once

#include "ui/look/WidgetComboLookAndFeel.h"

namespace Orvane
{

/** A combo box that carries its own look-and-feel, in the style of a widget. */
class WidgetComboBox final : public juce::ComboBox
{
public:
    explicit WidgetComboBox (const Widget& widget) { WidgetComboLookAndFeel::applyComboStyle (*this, look, widget); }

    ~WidgetComboBox() override
    {
        hidePopup(); // an open list holds the look-and-feel too
        setLookAndFeel (nullptr);
    }

private:
    WidgetComboLookAndFeel look;
};

} // namespace Orvane
