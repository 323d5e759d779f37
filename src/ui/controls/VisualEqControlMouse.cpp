/*
 * Turns mouse gestures and menu choices into edits of the bands. An edit made here changes the
 * band first, then calls reportBand, and finishEdit closes the gesture: at the release after a
 * drag, or at once for a double click or a turn of the wheel. The menus are asynchronous, so their
 * choices arrive later in handleMenuResult. pressedBand and pressing carry a press from mouseDown
 * to mouseUp.
 */
#include "ui/controls/VisualEqControl.h"

#include "model/records/EqBandModel.h"
#include "model/records/Numbers.h"

namespace Orvane
{
namespace
{

constexpr int removeItem = 1;
constexpr int addItem = 2;
// Filter types are added to this, so type 3 is item 13. A new fixed item must stay below 10, and
// must not be 0, which a dismissed menu returns.
constexpr int firstTypeItem = 10;
constexpr auto addItemText = "Add Band Here";

} // namespace

void VisualEqControl::mouseDown (const juce::MouseEvent& event)
{
    const auto index = hitTestBand (event.position);

    // Tested before the Alt key, so a popup click opens a menu even with Alt held.
    if (event.mods.isPopupMenu())
    {
        if (index == noBand)
            showAddBandMenu (event.position);
        else
            showBandMenu (index, event.position);
    }
    else if (! (event.mods.isAltDown() && hookTakesPress (event)))
    {
        pressedBand = index;
        pressing = index != noBand;
        // A press on empty graph passes the present selection on, so it is kept.
        selectBand (pressing ? index : selectedBand);
    }
}

void VisualEqControl::mouseDrag (const juce::MouseEvent& event)
{
    if (event.mods.isAltDown() && onMouseDownHook)
    {
        runDragHook (event);
    }
    else if (pressing && hasBand (pressedBand))
    {
        getBand (pressedBand).freq = xToFrequency (event.position.x);
        getBand (pressedBand).gain = yToGain (event.position.y);
        reportBand (pressedBand);
    }
}

void VisualEqControl::mouseUp (const juce::MouseEvent& event)
{
    if (event.mods.isAltDown())
        runUpHook (event);

    // Cleared before finishEdit, so whatever that sets off finds the press over. The repaint takes
    // away the info box and the pressed highlight.
    pressing = false;
    pressedBand = noBand;
    bandsLayer.repaint();
    finishEdit();
}

void VisualEqControl::mouseDoubleClick (const juce::MouseEvent& event)
{
    if (event.mods.isAltDown() && hookTakesPress (event))
        return;

    if (const auto index = hitTestBand (event.position); index != noBand)
    {
        // Only the gain goes back to 0 dB; frequency and Q stay.
        getBand (index).gain = 0.0f;
        selectBand (index);
        reportBand (index);
        finishEdit();
    }
    else
    {
        addBandAndFinish (event.position);
    }
}

void VisualEqControl::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    constexpr float qPerTurn = 0.12f;
    const auto index = hitTestBand (event.position);

    if (index == noBand)
        return;

    // Half a turn upwards (deltaY 0.5) takes a Q of 1 to 1.06.
    getBand (index).q = limitOr (0.25f, 10.0f, getBand (index).q + qPerTurn * wheel.deltaY, 1.0f);
    // Makes the info box show without a press; pressing stays false.
    pressedBand = index;
    selectBand (index);
    reportBand (index);
    finishEdit();
}

void VisualEqControl::showBandMenu (int index, juce::Point<float> position)
{
    selectBand (index);

    juce::PopupMenu curves;

    for (auto type = 0; type < VisualEqBandState::numFilterTypes; ++type)
        curves.addItem (firstTypeItem + type, EqBandModel::getBandTypeName (type), true,
                        type == getBand (index).filterType);

    juce::PopupMenu menu;
    menu.addSubMenu ("Curve", curves);

    if (hasRoomForBand())
        menu.addItem (addItem, addItemText);

    if (bandCount > 1)
        menu.addItem (removeItem, "Remove");

    showMenu (menu, index, position);
}

void VisualEqControl::showAddBandMenu (juce::Point<float> position)
{
    if (! hasRoomForBand())
        return;

    juce::PopupMenu menu;
    menu.addItem (addItem, addItemText);
    showMenu (menu, noBand, position);
}

void VisualEqControl::showMenu (juce::PopupMenu& menu, int index, juce::Point<float> position)
{
    menuIsOpen = true;
    menu.setLookAndFeel (&getLookAndFeel());
    // Returns before a choice is made. The control may be gone by then, hence the SafePointer, and
    // position is still that of the click.
    menu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (this),
                        [control = SafePointer<VisualEqControl> (this), index, position] (int result)
                        {
                            if (control != nullptr)
                                control->handleMenuResult (result, index, position);
                        });
}

void VisualEqControl::handleMenuResult (int result, int index, juce::Point<float> position)
{
    menuIsOpen = false;

    // A dismissed menu matches no branch, and only menuIsOpen changes.
    if (result == removeItem)
        removeBand (index);
    else if (result == addItem)
        addBandAndFinish (position);
    else if (result >= firstTypeItem)
        setBandType (index, result - firstTypeItem);
}

} // namespace Orvane
