#include "ui/dialogs/ExpansionsPopupDialog.h"

#include "model/records/Numbers.h"
#include "ui/dialogs/FramelessDialogWindow.h"
#include "ui/dialogs/PackInstallCards.h"

namespace Orvane
{
namespace
{

constexpr auto mismatchFadeMs = 320.0;
constexpr auto installedCardMs = 1800.0;
constexpr auto framesPerSecond = 60;

} // namespace

void ExpansionsPopupDialog::addOverlayLayer()
{
    installAnywayButton.onClick = [this] { installPendingFile(); };
    cancelButton.onClick = [this] { hideOverlay(); };

    overlayLayer.setInterceptsMouseClicks (false, true);
    overlayLayer.addChildComponent (installAnywayButton);
    overlayLayer.addChildComponent (cancelButton);
    addChildComponent (overlayLayer);
}

void ExpansionsPopupDialog::showMismatchOverlay (const juce::File& file, const juce::String& message)
{
    pendingFile = file;
    mismatchMessage = message;
    showOverlay (OverlayState::Mismatch);
}

void ExpansionsPopupDialog::showInstalledOverlay (const juce::String& name)
{
    installedName = name;
    showOverlay (OverlayState::Installed);
}

void ExpansionsPopupDialog::hideOverlay()
{
    pendingFile = juce::File();
    mismatchMessage.clear();
    installedName.clear();
    showOverlay (OverlayState::None);
}

void ExpansionsPopupDialog::showOverlay (OverlayState state)
{
    overlayState = state;
    overlayStartMs = juce::Time::getMillisecondCounterHiRes();

    updateVisibility();
    resizeForOverlay (state);
    layoutOverlay();
    setInterceptsMouseClicks (state == OverlayState::None, true);

    if (state == OverlayState::None)
        stopTimer();
    else
        startTimerHz (framesPerSecond);

    repaint();
}

void ExpansionsPopupDialog::updateVisibility()
{
    const auto showsList = overlayState == OverlayState::None;

    for (auto* control :
         std::initializer_list<juce::Component*> { &titleLabel, &closeButton, &installButton, &removeButton })
        control->setVisible (showsList);

    list.setVisible (showsList && ! packs.empty());
    emptyLabel.setVisible (showsList && packs.empty());

    overlayLayer.setVisible (! showsList);
    installAnywayButton.setVisible (overlayState == OverlayState::Mismatch);
    cancelButton.setVisible (overlayState == OverlayState::Mismatch);
}

void ExpansionsPopupDialog::resizeForOverlay (OverlayState state)
{
    if (state == OverlayState::Mismatch)
    {
        setSize (400, 236);
        centreWindow();
    }
    else if (state == OverlayState::None)
    {
        restoreSize();
    }
}

void ExpansionsPopupDialog::restoreSize()
{
    updateSize();
    centreWindow();
}

void ExpansionsPopupDialog::centreWindow()
{
    if (auto* window = findWindow(); window != nullptr && window->getOwner() != nullptr)
        window->centreOnParent();
}

void ExpansionsPopupDialog::layoutOverlay()
{
    constexpr auto roomForShadow = 8;

    const auto installedCard =
        getLocalBounds().withSizeKeepingCentre (380, 200).getIntersection (getLocalBounds().reduced (roomForShadow));
    overlayCard = overlayState == OverlayState::Mismatch ? getLocalBounds() : installedCard;
    layoutOverlayLayer();
}

void ExpansionsPopupDialog::layoutOverlayLayer()
{
    constexpr auto gap = 12;

    overlayLayer.setBounds (getLocalBounds());

    auto row = overlayCard.reduced (PackInstallCards::sideMargin, PackInstallCards::topMargin).removeFromBottom (40);
    cancelButton.setBounds (row.removeFromLeft ((row.getWidth() - gap) / 2));
    installAnywayButton.setBounds (row.withTrimmedLeft (gap));
}

/** How far the card's animation has come, from 0 to 1. */
float ExpansionsPopupDialog::getOverlayProgress() const
{
    const auto durationMs = overlayState == OverlayState::Installed ? installedCardMs : mismatchFadeMs;
    const auto ageMs = juce::Time::getMillisecondCounterHiRes() - overlayStartMs;
    return static_cast<float> (limit (0.0, 1.0, ageMs / durationMs));
}

void ExpansionsPopupDialog::paintOverlay (juce::Graphics& g) const
{
    if (overlayState == OverlayState::Installed)
        PackInstallCards::paintInstalledCard (g, overlayCard, installedName, getOverlayProgress());
    else if (overlayState == OverlayState::Mismatch)
        PackInstallCards::paintMismatchCard (g, overlayCard, mismatchMessage, getOverlayProgress());
}

void ExpansionsPopupDialog::timerCallback()
{
    repaint();

    if (getOverlayProgress() < 1.0f)
        return;

    stopTimer();

    if (overlayState == OverlayState::Installed)
        closeDialog();
}

} // namespace Orvane
