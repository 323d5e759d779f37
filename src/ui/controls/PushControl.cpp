#include "ui/controls/PushControl.h"

namespace Orvane
{

void PushControl::mouseEnter (const juce::MouseEvent&)
{
    hovered = true;
    repaint();
}

void PushControl::mouseExit (const juce::MouseEvent&)
{
    hovered = false;
    setPressed (false);
}

void PushControl::mouseDown (const juce::MouseEvent&)
{
    setPressed (true);
}

void PushControl::mouseDrag (const juce::MouseEvent& event)
{
    if (! event.mods.isAnyMouseButtonDown())
        setPressed (false);
}

void PushControl::mouseUp (const juce::MouseEvent& event)
{
    const auto isClick = pressed && getLocalBounds().contains (event.getPosition());
    setPressed (false);

    if (isClick && onClick)
        onClick();
}

void PushControl::setPressed (bool shouldBePressed)
{
    pressed = shouldBePressed;
    repaint();
}

} // namespace Orvane
