#include "ui/dialogs/ExpansionsPopupDialog.h"

#include "packs/ExpansionPackArchive.h"
#include "ui/dialogs/Alerts.h"
#include "ui/dialogs/ExpansionPackPickerDialog.h"

namespace Orvane
{

void ExpansionsPopupDialog::openPackPicker()
{
    const auto install = [this] (const juce::File& file) { installFromFile (file); };
    ExpansionPackPickerDialog::show (this, install, pickerTitle);
}

void ExpansionsPopupDialog::installFromFile (const juce::File& file)
{
    handleInstall (file, false);
}

void ExpansionsPopupDialog::installPendingFile()
{
    const auto file = pendingFile;
    hideOverlay();
    handleInstall (file, true);
}

void ExpansionsPopupDialog::handleInstall (const juce::File& file, bool ignorePluginMismatch)
{
    const auto result = ExpansionPackArchive::installPack (file, instrumentName, ignorePluginMismatch);

    if (result.pluginMismatch)
    {
        showMismatchOverlay (file, result.message);
    }
    else if (result.success)
    {
        packsChanged();
        showInstalledOverlay (textOr (result.packName, file.getFileNameWithoutExtension()));
    }
    else
    {
        Alerts::showWarning (*this, "Install Failed", result.message);
    }
}

void ExpansionsPopupDialog::removeSelectedPack()
{
    const auto* pack = findPack (list.getSelectedRow());

    if (pack == nullptr)
        return;

    const auto remove = [this, folder = pack->folder]
    {
        ExpansionPackArchive::removeInstalledPack (folder);
        packsChanged();
    };

    const Alerts::Question question { .icon = juce::MessageBoxIconType::WarningIcon,
                                      .title = "Remove Expansion Pack",
                                      .message =
                                          "Remove \"" + Alerts::fitName (pack->name) + "\" from this instrument?",
                                      .confirmText = "Remove" };
    Alerts::confirm (*this, question, remove);
}

void ExpansionsPopupDialog::packsChanged()
{
    refresh();

    if (onPacksChanged != nullptr)
        onPacksChanged();
}

} // namespace Orvane
