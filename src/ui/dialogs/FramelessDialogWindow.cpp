#include "ui/dialogs/FramelessDialogWindow.h"

#include "ui/look/Palette.h"

namespace Orvane
{
namespace
{

/** Transparent. On a desktop without transparent windows JUCE makes it opaque, and then it must not be black. */
juce::Colour getBackdrop()
{
    return Palette::panel.withAlpha (0.0f);
}

float getScaleOf (const juce::Component* parent)
{
    return parent != nullptr ? juce::Component::getApproximateScaleFactorForComponent (parent) : 1.0f;
}

juce::Rectangle<int> getWorkAreaAround (juce::Rectangle<int> screenBounds)
{
    const auto& displays = juce::Desktop::getInstance().getDisplays();
    const auto* display = displays.getDisplayForRect (screenBounds);
    return display != nullptr ? display->userArea : displays.getTotalBounds (true);
}

} // namespace

FramelessDialogWindow::FramelessDialogWindow (std::unique_ptr<juce::Component> dialog, juce::Component* parent,
                                              bool shouldBeModal)
    : DialogWindow ({}, getBackdrop(), true, true, getScaleOf (parent)),
      Dependant (parent),
      isModal (shouldBeModal)
{
    setLookAndFeel (&look);
    setTitleBarButtonsRequired (0, false);
    setTitleBarHeight (0);
    setUsingNativeTitleBar (false);
    setContentOwned (dialog.release(), true);
    setAlwaysOnTop (true);
}

FramelessDialogWindow::~FramelessDialogWindow()
{
    clearContentComponent();
    setLookAndFeel (nullptr);
}

juce::Rectangle<int> FramelessDialogWindow::placeBeside (juce::Rectangle<int> window, juce::Rectangle<int> parent,
                                                         juce::Rectangle<int> workArea)
{
    constexpr auto gap = 12;
    constexpr auto drop = 24;

    const auto rightmost = workArea.getRight() - window.getWidth();
    const auto lowest = workArea.getBottom() - window.getHeight();
    const auto fitsOnTheRight = parent.getRight() + gap <= rightmost;
    const auto x = fitsOnTheRight ? parent.getRight() + gap : parent.getX() - gap - window.getWidth();

    return window.withPosition (std::max (workArea.getX(), std::min (x, rightmost)),
                                std::max (workArea.getY(), std::min (parent.getY() + drop, lowest)));
}

void FramelessDialogWindow::centreOnParent()
{
    centreAroundComponent (getOwner(), getWidth(), getHeight());
}

void FramelessDialogWindow::moveBeside (const juce::Component& parent)
{
    const auto scale = getScaleOf (&parent);
    const auto parentBounds = parent.getScreenBounds();
    setBounds (placeBeside (getBounds(), parentBounds / scale, getWorkAreaAround (parentBounds) / scale));
}

void FramelessDialogWindow::showAt (Placement placement)
{
    if (placement == Placement::besideParent && getOwner() != nullptr)
        moveBeside (*getOwner());
    else
        centreOnParent();

    if (isModal)
        enterModalState (true, nullptr, true);
    else
        setVisible (true);
}

void FramelessDialogWindow::closeButtonPressed()
{
    if (isModal)
    {
        exitModalState (0);
        ModalWindows::bringToFront();
    }
    else
    {
        delete this;
    }
}

/** The base class would only hide the window. */
bool FramelessDialogWindow::escapeKeyPressed()
{
    closeButtonPressed();
    return true;
}

} // namespace Orvane
