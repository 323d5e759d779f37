/*
 * Keeps a window of controls in line with the processor's layout. buildWidgets copies the layout
 * and makes the entries; after that refreshFromState runs their refresh functions and the timer
 * their ticks. Entries point to widgets by index, so the layout may only be replaced together with
 * them, or by one that needs the same controls. Computer keys are passed on to the keyboard
 * control that has the focus.
 */
#include "ui/editor/OrvaneEditor.h"

#include "engine/processor/OrvaneProcessor.h"
#include "model/records/Numbers.h"
#include "ui/controls/InstrumentKeyboardControl.h"
#include "ui/controls/WidgetComboBox.h"

#include <algorithm>

namespace Orvane
{
namespace
{

constexpr int smallestWidth = 300;
constexpr int smallestHeight = 220;
constexpr int timerRateHz = 30;
constexpr int comboBoxInset = 2;

juce::Rectangle<int> getWidgetBounds (const Widget& widget)
{
    constexpr auto largest = OrvaneEditor::largestSize;

    return { limitToInt (-largest, largest, widget.x), limitToInt (-largest, largest, widget.y),
             limitToInt (0, largest, widget.width), limitToInt (0, largest, widget.height) };
}

/** The bands of a visual EQ do not count: they change with every preset, and a refresh shows them. */
bool needSameControl (Widget widget, const Widget& other)
{
    // The widget is a copy, so giving it the other's bands leaves only the remaining members to
    // decide the comparison.
    widget.visualEqBands = other.visualEqBands;
    widget.visualEqBandCount = other.visualEqBandCount;
    return widget == other;
}

bool needSameControls (const UiLayout& a, const UiLayout& b)
{
    // The casts compare the canvas settings alone; the widgets are compared apart, and a different
    // number of them also gives false.
    return static_cast<const CanvasSettings&> (a) == static_cast<const CanvasSettings&> (b)
        && std::equal (a.widgets.begin(), a.widgets.end(), b.widgets.begin(), b.widgets.end(), needSameControl);
}

} // namespace

OrvaneEditor::OrvaneEditor (OrvaneProcessor& owner) : AudioProcessorEditor (owner), instrument (owner)
{
    setWantsKeyboardFocus (true);
    setLookAndFeel (&look);

    instrument.ensureProgramLoaded();
    instrument.syncEngineFromParameters();
    // Set after the two calls above, so that nothing they change can refresh an editor that has no
    // controls yet.
    instrument.stateChangedCallback = [this] { refreshFromState(); };

    buildWidgets();
}

OrvaneEditor::~OrvaneEditor()
{
    // The callback holds this editor, and the processor outlives it.
    instrument.stateChangedCallback = nullptr;
    removeControls();
    // The look is a member and is destroyed before the base class, which must not point to it by
    // then.
    setLookAndFeel (nullptr);
}

void OrvaneEditor::buildWidgets()
{
    cancelPendingUpdate();

    // Removing controls also turns off all notes, so a first build, with no entries, leaves
    // sounding notes alone.
    if (! entries.empty())
        removeControls();

    instrument.copyUiLayout (layout);
    // Replacing the object empties its skin cache, so skins are looked up again for the current
    // project.
    images = { instrument.getProjectFile(), instrument.getProjectRootFolder() };

    for (auto index = 0; index < layout.widgets.size(); ++index)
        addWidget (index);

    // The timer runs only if some tick does more than repaint; once it runs, it calls the other
    // ticks too.
    if (std::any_of (entries.begin(), entries.end(),
                     [] (const auto& entry) { return entry->tick != nullptr && ! entry->tickOnlyRepaints; }))
        startTimerHz (timerRateHz);

    setSize (juce::jlimit (smallestWidth, largestSize, layout.width),
             juce::jlimit (smallestHeight, largestSize, layout.height));
    // setSize does not call this when the size stays the same, and the new controls would then
    // have no bounds.
    resized();
    repaint();
}

void OrvaneEditor::removeControls()
{
    closeMidiListDialog();
    stopTimer();
    // Comes before the controls are deleted, as a key held on one of them might otherwise never be
    // released.
    releaseHeldNotes();
    entries.clear();
}

void OrvaneEditor::refreshFromState()
{
    UiLayout latest;
    instrument.copyUiLayout (latest);

    // Swapping the widgets in lets the refreshes below see new EQ bands. Otherwise the old layout
    // stays until the rebuild, so that the entries' indices still fit.
    if (needSameControls (layout, latest))
        layout.widgets.swapWith (latest.widgets);
    else
        triggerAsyncUpdate();

    for (const auto& entry : entries)
        if (entry->refresh)
            entry->refresh();
}

void OrvaneEditor::timerCallback()
{
    for (const auto& entry : entries)
        if (entry->tick)
            entry->tick();
}

juce::Component* OrvaneEditor::getControl (int widgetIndex) const
{
    // Positions in the list can differ from widget indices: if widget 1 is not shown, widget 2 may
    // be the second entry.
    for (const auto& entry : entries)
        if (entry->widgetIndex == widgetIndex)
            return entry->control.get();

    return nullptr;
}

const Widget* OrvaneEditor::findWidget (int index) const noexcept
{
    // The pointer holds only until the layout is next replaced or swapped.
    return juce::isPositiveAndBelow (index, layout.widgets.size()) ? &layout.widgets.getReference (index) : nullptr;
}

void OrvaneEditor::paint (juce::Graphics& g)
{
    const auto& background = images.getBackground (layout.backgroundImage, std::min (layout.width, largestSize),
                                                   std::min (layout.height, largestSize));
    if (background.isValid())
        g.drawImageAt (background, 0, 0);
    else
        g.fillAll (layout.background);
}

void OrvaneEditor::resized()
{
    for (const auto& entry : entries)
    {
        const auto bounds = getWidgetBounds (layout.widgets.getReference (entry->widgetIndex));
        const auto isComboBox = dynamic_cast<WidgetComboBox*> (entry->control.get()) != nullptr;
        // A combo box 100 wide at x 10 becomes 96 wide at x 12.
        entry->control->setBounds (isComboBox ? bounds.reduced (comboBoxInset, 0) : bounds);
    }
}

void OrvaneEditor::visibilityChanged()
{
    if (! isShowing())
        releaseHeldNotes();
}

void OrvaneEditor::releaseHeldNotes()
{
    constexpr int allChannels = 0;
    instrument.getKeyboardState().allNotesOff (allChannels);
}

bool OrvaneEditor::keyPressed (const juce::KeyPress& key)
{
    return forwardKeyToKeyboards ([&] (auto& keyboard) { return keyboard.forwardKeyPressed (key); });
}

bool OrvaneEditor::keyStateChanged (bool isKeyDown)
{
    return forwardKeyToKeyboards ([=] (auto& keyboard) { return keyboard.forwardKeyStateChanged (isKeyDown); });
}

bool OrvaneEditor::forwardKeyToKeyboards (const std::function<bool (InstrumentKeyboardControl&)>& forward)
{
    for (const auto& entry : entries)
        if (auto* keyboard = dynamic_cast<InstrumentKeyboardControl*> (entry->control.get()))
            if (keyboard->isComputerKeyboardEnabled() && keyboard->keyboardHasFocus() && forward (*keyboard))
                return true;

    return false;
}

} // namespace Orvane
