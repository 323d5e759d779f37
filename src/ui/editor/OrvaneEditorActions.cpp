/*
 * Carries out what the layout's buttons ask for: it opens dialogs and hands them callbacks that
 * pass the user's choices to the processor. The widget found by index is given to the dialog, and
 * an unknown index opens nothing. Changes to FX presets and packs end in refreshFromState, which
 * updates the controls. Only the MIDI list is remembered while it is open, along with the widget
 * that opened it, so that a second click can close it.
 */
#include "ui/editor/OrvaneEditor.h"

#include "engine/processor/OrvaneProcessor.h"
#include "ui/dialogs/Alerts.h"
#include "ui/dialogs/AllPresetsPopupDialog.h"
#include "ui/dialogs/ExpansionsPopupDialog.h"
#include "ui/dialogs/FxPresetsPopupDialog.h"
#include "ui/dialogs/InfoPopupDialog.h"
#include "ui/dialogs/MidiListPopupDialog.h"

namespace Orvane
{
namespace
{

// Names for the last argument of the dialogs' show functions, where true asks for a window that
// does not block the editor.
constexpr bool modal = false;
constexpr bool nonModal = true;

} // namespace

void OrvaneEditor::confirmSaveCurrentPreset()
{
    // Runs only if the dialog calls it, and asks for the reason of a failure right after the save
    // that failed.
    const auto save = [this]
    {
        if (! instrument.saveCurrentPreset())
            Alerts::showSaveFailure (*this, instrument.getPresetSaveFailure());
    };

    Alerts::confirmSavePreset (*this, instrument.getCurrentPresetName(), save);
}

void OrvaneEditor::openAboutDialog (int widgetIndex)
{
    if (const auto* widget = findWidget (widgetIndex))
        InfoPopupDialog::show (this, *widget, modal);
}

void OrvaneEditor::openAllPresetsDialog (int widgetIndex)
{
    const auto* widget = findWidget (widgetIndex);

    if (widget == nullptr)
        return;

    // Must come before the list is fetched, so that an outdated one is not shown. The selected row
    // is worked out from the size of that same list.
    instrument.markProgramListDirty();
    const auto programs = instrument.getProgramList();

    AllPresetsPopupDialog::show (
        this, *widget, AllPresetsPopupDialog::buildListData (programs), getSelectedProgram (programs.size()),
        [this] (int index) { instrument.selectProgram (index); }, modal);
}

void OrvaneEditor::openFxPresetsDialog (int widgetIndex)
{
    const auto* widget = findWidget (widgetIndex);

    if (widget == nullptr)
        return;

    // Used twice: for the dialog's first contents and, as getSnapshot, whenever the dialog wants
    // the list anew.
    const auto takeSnapshot = [this]
    {
        instrument.markProgramListDirty();
        return instrument.getFxPresetsSnapshot();
    };

    // Also when the preset could not be read: the list may have changed since the editor last showed it.
    const auto select = [this] (int index)
    {
        instrument.selectProgram (index);
        refreshFromState();
    };

    // Creating, saving and deleting return whether they succeeded; the reason for a failed save is
    // fetched separately through getSaveFailure.
    const FxPresetsPopupDialog::Callbacks callbacks {
        .getSnapshot = takeSnapshot,
        .onSelect = select,
        .onNewPreset = [this] (const juce::String& name) { return refreshIf (instrument.saveAsNewUserPreset (name)); },
        .onSavePreset = [this] (int index) { return refreshIf (instrument.savePresetToProgram (index)); },
        .onDeletePreset = [this] (int index) { return refreshIf (instrument.deleteUserPreset (index)); },
        .getSaveFailure = [this] { return instrument.getPresetSaveFailure(); },
    };

    FxPresetsPopupDialog::show (this, *widget, takeSnapshot(), callbacks, modal);
}

bool OrvaneEditor::refreshIf (bool succeeded)
{
    // After a failure the controls stay as they are, and the dialog learns of it from the result.
    if (succeeded)
        refreshFromState();

    return succeeded;
}

void OrvaneEditor::openExpansionsDialog (int widgetIndex)
{
    if (const auto* widget = findWidget (widgetIndex))
        ExpansionsPopupDialog::show (
            this, *widget, instrument.getProjectDisplayName(), [this] { handlePacksChanged(); }, modal);
}

void OrvaneEditor::handlePacksChanged()
{
    // The processor has to catch up first, since the refresh reads its state.
    instrument.followPackChanges();
    refreshFromState();
}

void OrvaneEditor::toggleMidiListDialog (int widgetIndex)
{
    // Decided before closeMidiListDialog resets both members; afterwards it would be false each
    // time and the list would open again. With widget 4's list open, a click on 4 just closes it,
    // while a click on 7 closes it and opens 7's.
    const auto closesOwnList = midiListDialog != nullptr && midiListWidgetIndex == widgetIndex;
    const auto* widget = findWidget (widgetIndex);
    closeMidiListDialog();

    if (closesOwnList || widget == nullptr)
        return;

    const MidiListPopupDialog::Callbacks callbacks {
        .onPlay = [this] (int row) { instrument.loadMidiDemo (row); },
        .onStop = [this] { instrument.stopMidiDemo(); },
        .getMidiFileForRow = [this] (int row) { return getDemoMidiFile (row); },
        .onLoopChanged = [this] (bool shouldLoop) { instrument.setDemoLooping (shouldLoop); },
        .isLooping = [this] { return instrument.isDemoLooping(); },
    };

    midiListDialog = MidiListPopupDialog::show (this, *widget, instrument.getDemoMidiNames(), 0, callbacks, nonModal);
    // If the user closes the list, the SafePointer becomes null but this index stays, which is why
    // the test above looks at the pointer as well.
    midiListWidgetIndex = widgetIndex;
}

void OrvaneEditor::closeMidiListDialog()
{
    // The pointer is already null if the dialog has been deleted, so calling this with no list
    // open does no harm.
    if (midiListDialog != nullptr)
        midiListDialog->closeDialog();

    midiListDialog = nullptr;
    midiListWidgetIndex = -1;
}

juce::File OrvaneEditor::getDemoMidiFile (int row) const
{
    return instrument.getDemoMidiFile (row);
}

} // namespace Orvane
