/*
 * Sorts a flat program list into the banks that the browser shows, bundled presets in the factory
 * bank and the others by source folder. Each item keeps its program's index in the flat list, and
 * findRow and findBankOfProgram search by that index, not by row. Folder banks come out in the
 * order in which their folders first appear, behind the factory bank. Banks are made only for
 * programs that exist, so empty input gives no bank.
 */
#include "ui/dialogs/AllPresetsPopupDialog.h"

#include "packs/ExpansionPackArchive.h"
#include "ui/dialogs/ProjectPrograms.h"

#include <algorithm>

namespace Orvane
{
namespace
{

using Bank = AllPresetsPopupDialog::Bank;

Bank makeFactoryBank()
{
    return { {}, "Factory", {}, {} };
}

Bank makeFolderBank (const juce::File& folder)
{
    // Runs once for each new folder, not for each program, since it reads the manifest and cover.
    // A pack without a name is shown by its folder's name.
    const auto packName = ExpansionPackArchive::readInstalledManifest (folder).name;
    return { folder.getFullPathName(),
             packName.isNotEmpty() ? packName : folder.getFileName(),
             ExpansionPackArchive::loadCoverImage (folder),
             {} };
}

Bank& getOrAddFolderBank (juce::Array<Bank>& banks, const juce::File& folder)
{
    // From the end, since a folder's programs follow each other.
    for (auto index = banks.size(); --index >= 0;)
        if (auto& bank = banks.getReference (index); bank.key == folder.getFullPathName())
            return bank;

    banks.add (makeFolderBank (folder));
    return banks.getReference (banks.size() - 1);
}

} // namespace

AllPresetsPopupDialog::ListData AllPresetsPopupDialog::buildListData (const juce::Array<ProgramEntry>& programs)
{
    auto factory = makeFactoryBank();
    juce::Array<Bank> banks;

    for (auto index = 0; index < programs.size(); ++index)
    {
        const auto& program = programs.getReference (index);
        // The reference is fetched anew on each turn, because adding a bank may move the array's
        // storage. Bundled, A, A, bundled, B gives the factory bank indices 0 and 3, A 1 and 2, B
        // 4.
        auto& bank = program.isBundlePreset() ? factory : getOrAddFolderBank (banks, program.sourceFolder);
        bank.items.add ({ index, program.getName() });
    }

    // The factory bank is held apart until here, so that it leads whatever the input order, and is
    // left out when it has no items.
    if (! factory.items.isEmpty())
        banks.insert (0, factory);

    return { std::move (banks), programs };
}

AllPresetsPopupDialog::ListData AllPresetsPopupDialog::buildListDataFromNames (const juce::StringArray& names)
{
    auto factory = makeFactoryBank();

    for (auto index = 0; index < names.size(); ++index)
        factory.items.add ({ index, names[index] });

    ListData listData;

    // Only the banks are filled. The program array stays empty, so here the item indices refer to
    // the names passed in.
    if (! names.isEmpty())
        listData.banks.add (std::move (factory));

    return listData;
}

AllPresetsPopupDialog::ListData AllPresetsPopupDialog::buildListDataFromProject (const ProjectStore& store,
                                                                                 const juce::String& fallbackName)
{
    auto programs = ProjectPrograms::buildProgramEntriesFromProject (store);

    // Packs are added behind the project's own programs, whose indices therefore stay the same.
    for (const auto& folder : ExpansionPackArchive::listInstalledPacks (store.getProjectDisplayName (fallbackName)))
        for (const auto& file : ExpansionPackArchive::getPackPresetFiles (folder))
            programs.add ({ file, folder, ProgramEntry::packPresetIndex });

    return buildListData (programs);
}

int AllPresetsPopupDialog::countItems (const juce::Array<Bank>& banks)
{
    auto count = 0;

    for (const auto& bank : banks)
        count += bank.items.size();

    return count;
}

bool AllPresetsPopupDialog::hasFolderBanks (const juce::Array<Bank>& banks)
{
    return std::any_of (banks.begin(), banks.end(), [] (const Bank& bank) { return bank.key.isNotEmpty(); });
}

int AllPresetsPopupDialog::findBankOfProgram (const juce::Array<Bank>& banks, int programIndex)
{
    for (auto index = 0; index < banks.size(); ++index)
        if (banks.getReference (index).findRow (programIndex) >= 0)
            return index;

    // A hit in the first bank gives 0 too, so this result alone does not show that the program was
    // found.
    return 0;
}

int AllPresetsPopupDialog::Bank::findRow (int programIndex) const
{
    for (auto row = 0; row < items.size(); ++row)
        if (items.getReference (row).programIndex == programIndex)
            return row;

    return -1;
}

} // namespace Orvane
