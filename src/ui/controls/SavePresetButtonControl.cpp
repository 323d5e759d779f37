#include "ui/controls/SavePresetButtonControl.h"

namespace Orvane
{
namespace
{

constexpr auto defaultLabel = "Save";

} // namespace

SavePresetButtonControl::SavePresetButtonControl()
{
    setInterceptsMouseClicks (true, false);
    setStyle ({ .label = defaultLabel });
}

SavePresetButtonControl::Style SavePresetButtonControl::makeStyle (const Widget& widget)
{
    return makeFace (widget, defaultLabel);
}

void SavePresetButtonControl::setStyle (const Style& style)
{
    setFace (style);
    setSkin ({});
}

void SavePresetButtonControl::configure (const juce::Image& image, const Widget& widget)
{
    setStyle (makeStyle (widget));
    setSkin (Filmstrip::forButton (image, widget));
}

void SavePresetButtonControl::mouseDown (const juce::MouseEvent& event)
{
    if (! hookTakesPress (event))
        SkinnedButton::mouseDown (event);
}

void SavePresetButtonControl::mouseDrag (const juce::MouseEvent& event)
{
    if (! runDragHook (event))
        SkinnedButton::mouseDrag (event);
}

void SavePresetButtonControl::mouseUp (const juce::MouseEvent& event)
{
    if (runUpHook (event))
        setPressed (false);
    else
        SkinnedButton::mouseUp (event);
}

} // namespace Orvane
