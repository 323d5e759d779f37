/*
 * Turns a widget into the button's face and skin: "All Presets" stands in for an empty label, and
 * the face stays blank and unlabelled until configure runs.
 */
#include "ui/controls/AllPresetsButtonControl.h"

namespace Orvane
{

AllPresetsButtonControl::AllPresetsButtonControl() : SkinnedButton (1.0f)
{
    setFace ({ .label = {}, .fill = {}, .border = {}, .text = {} });
}

juce::String AllPresetsButtonControl::getLabelFor (const Widget& widget)
{
    return widget.label.isEmpty() ? "All Presets" : widget.label;
}

void AllPresetsButtonControl::configure (const juce::Image& image, const Widget& widget)
{
    setFace (makeFace (widget, getLabelFor (widget)));
    setSkin (Filmstrip::forButton (image, widget));
    setPaintingIsUnclipped (widget.colour.isTransparent());
}

} // namespace Orvane
