/*
 * Runs the picker: moving between folders, selecting a pack and handing it over. Each move goes
 * through navigateTo, which remembers the folder and rebuilds the rows, and each change of
 * selection ends in showSelection, which sets the file label and the Install button. A pack leaves
 * through deliver, whether it came from the list or from the system's file chooser. The rows in
 * entries and the list box must stay in step, since row numbers index straight into entries.
 */
#include "ui/dialogs/ExpansionPackPickerDialog.h"

#include "ui/dialogs/FramelessDialogWindow.h"
#include "ui/dialogs/ModalWindows.h"
#include "ui/look/Fonts.h"

namespace Orvane
{
namespace
{

constexpr auto noFileText = "No file selected";

} // namespace

ExpansionPackPickerDialog* ExpansionPackPickerDialog::show (juce::Component* parent, PackCallback onPackChosen,
                                                            const juce::String& title)
{
    auto picker = std::make_unique<ExpansionPackPickerDialog> (std::move (onPackChosen), title);
    return FramelessDialogWindow::open (std::move (picker), parent, false);
}

ExpansionPackPickerDialog::ExpansionPackPickerDialog (PackCallback onChosen, const juce::String& title)
    : PopupDialog ({ .height = 48, .margin = 22, .crossSize = 30, .fontHeight = 16.0f }),
      onPackChosen (std::move (onChosen))
{
    addLabels (title);
    addControls();
    setSize (540, 500);
    // Comes last, because listing a folder already writes to the list, the path bar and the parent
    // button.
    navigateTo (getLastFolder());
}

void ExpansionPackPickerDialog::addLabels (const juce::String& title)
{
    titleLabel.setText (textOr (title, defaultTitle), juce::dontSendNotification);
    titleLabel.setColour (juce::Label::textColourId, Palette::text);

    addLabel (captionLabel, Fonts::bold (10.5f), juce::Justification::centredLeft);
    captionLabel.setText ("Selected file", juce::dontSendNotification);
    captionLabel.setColour (juce::Label::textColourId, Palette::faintText);

    // Its colour before any folder is listed, which a picker that found none keeps.
    addLabel (fileLabel, Fonts::bold (12.5f), juce::Justification::centredLeft);
    fileLabel.setText (noFileText, juce::dontSendNotification);
    fileLabel.setColour (juce::Label::textColourId, Palette::lightGold);
}

void ExpansionPackPickerDialog::addControls()
{
    addButton (parentButton, [this] { goToParent(); });
    addButton (browseButton, [this] { browseForFolder(); });
    addButton (pathBar, [this] { browseForFolder(); });
    addList (list, 44);
    addButton (openPackButton, [this] { browseForPackFile(); });
    addButton (cancelButton, [this] { closeDialog(); });
    addButton (installButton, [this] { installSelected(); });
    installButton.setEnabled (false);

    closeButton.setStyle ({ .cross = Palette::secondaryText,
                            .activeCross = Palette::text,
                            .highlightedFill = Palette::control.withAlpha (0.35f),
                            .downFill = Palette::control.withAlpha (0.55f),
                            .corner = 5.0f });
}

void ExpansionPackPickerDialog::navigateTo (const juce::File& folder)
{
    // Also catches an empty file, as from a cancelled chooser, and a folder deleted since it was
    // listed; the picker then stays where it is.
    if (! folder.isDirectory())
        return;

    currentFolder = folder;
    rememberFolder (currentFolder);
    refreshListing();
}

void ExpansionPackPickerDialog::goToParent()
{
    // At a root the parent is the root itself, so this merely lists it again.
    navigateTo (currentFolder.getParentDirectory());
}

void ExpansionPackPickerDialog::refreshListing()
{
    // Cleared before the entries change, or the old row number would point at an unrelated entry
    // of the new folder.
    list.deselectAllRows();
    entries = listEntries (currentFolder);
    list.updateContent();
    list.setVerticalPosition (0.0);
    list.repaint();

    pathBar.setButtonText (currentFolder.getFullPathName());
    // listEntries puts the parent folder first if there is one. With no rows at all, getFirst
    // gives a default entry, whose kind is folder, and the button is disabled.
    parentButton.setEnabled (entries.getFirst().kind == Entry::Kind::parentFolder);
    showSelection(); // the list says nothing when there was no selection to clear
}

bool ExpansionPackPickerDialog::isPackRow (int row) const
{
    // With no selection the row is -1. The array returns a default entry for an index out of
    // range, and its kind is folder, so the answer is false.
    return entries[row].kind == Entry::Kind::pack;
}

void ExpansionPackPickerDialog::showSelection()
{
    const auto row = list.getSelectedRow();
    const auto isPack = isPackRow (row);

    fileLabel.setText (isPack ? getNameForRow (row) : noFileText, juce::dontSendNotification);
    fileLabel.setColour (juce::Label::textColourId, isPack ? Palette::lightGold : Palette::secondaryText);
    installButton.setEnabled (isPack);
}

void ExpansionPackPickerDialog::activateRow (int row)
{
    if (isPackRow (row))
        list.selectRow (row);
    else
        navigateTo (entries[row].file);
}

void ExpansionPackPickerDialog::installSelected()
{
    if (const auto row = list.getSelectedRow(); isPackRow (row))
        deliver (entries[row].file);
}

/** Closes first, so that whatever the pack brings up, such as a warning, opens above the window that the picker leaves
    once JUCE has restacked the windows that the picker blocked.
*/
void ExpansionPackPickerDialog::deliver (const juce::File& pack)
{
    // The file and the callback are moved to locals because nothing here may rely on the picker's
    // members once it has closed. The exchange also leaves the member null, so a second delivery
    // would report nothing.
    const auto chosen = pack;
    const auto report = std::exchange (onPackChosen, nullptr);
    closeDialog();

    if (report != nullptr)
        report (chosen);
}

void ExpansionPackPickerDialog::browseForFolder()
{
    launchChooser ("Select a folder to browse", {}, juce::FileBrowserComponent::canSelectDirectories,
                   [this] (const juce::File& folder) { navigateTo (folder); });
}

void ExpansionPackPickerDialog::browseForPackFile()
{
    const auto useFile = [this] (const juce::File& file)
    {
        // A cancelled chooser gives an empty file, which ends here.
        if (! file.existsAsFile())
            return;

        // The wildcard does not settle the choice, so the file is tested again. Another kind of
        // file only moves the list to its folder.
        if (isPackFile (file))
            deliver (file);
        else
            navigateTo (file.getParentDirectory());
    };

    launchChooser ("Select expansion pack", getPackWildcard(), juce::FileBrowserComponent::canSelectFiles, useFile);
}

/** The chooser is a member, so that it closes with the picker and then reports nothing. Once it has closed, the picker
    comes to the front again.
*/
void ExpansionPackPickerDialog::launchChooser (const juce::String& title, const juce::String& pattern,
                                               int selectionFlag, std::function<void (const juce::File&)> onResult)
{
    // The current folder may have been deleted while the picker was open.
    const auto startFolder = currentFolder.isDirectory() ? currentFolder : getLastFolder();
    chooser = std::make_unique<juce::FileChooser> (title, startFolder, pattern);
    chooser->launchAsync (juce::FileBrowserComponent::openMode | selectionFlag,
                          [report = std::move (onResult)] (const juce::FileChooser& finished)
                          {
                              // Comes before the report, which may close the picker.
                              ModalWindows::bringToFront();
                              report (finished.getResult());
                          });
}

int ExpansionPackPickerDialog::getNumRows()
{
    return entries.size();
}

juce::String ExpansionPackPickerDialog::getNameForRow (int row)
{
    const auto entry = entries[row];
    return entry.kind == Entry::Kind::parentFolder ? "Parent Folder" : entry.file.getFileName();
}

void ExpansionPackPickerDialog::selectedRowsChanged (int)
{
    showSelection();
}

void ExpansionPackPickerDialog::listBoxItemClicked (int row, const juce::MouseEvent& event)
{
    // The second click of a double click arrives here too, with a count of 2. Acting on it could
    // open a folder that the first click has just brought under the pointer.
    if (event.getNumberOfClicks() > 1)
        return;

    // Noted before the row is activated, since opening a folder replaces the entries and the row
    // number would then mean something else.
    firstClickOpenedFolder = ! isPackRow (row);
    activateRow (row);
}

void ExpansionPackPickerDialog::listBoxItemDoubleClicked (int row, const juce::MouseEvent&)
{
    // The row now belongs to the folder that the first click opened. Clearing the selection undoes
    // any that the second click made, which also disables Install.
    if (firstClickOpenedFolder)
    {
        list.deselectAllRows();
        return;
    }

    // installSelected reads the list's selection, so the row has to be selected first.
    activateRow (row);
    installSelected();
}

} // namespace Orvane
