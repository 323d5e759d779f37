/*
 * Joins the project's own programs and those of its installed packs into one list, then has
 * buildListData sort it into banks, whose items refer to programs by their position in that list.
 */
#include "ui/dialogs/AllPresetsPopupDialog.h"

#include "packs/ExpansionPackArchive.h"
#include "ui/dialogs/ProjectPrograms.h"

namespace Orvane
{

AllPresetsPopupDialog::ListData AllPresetsPopupDialog::buildListDataFromProject (const ProjectStore& store,
                                                                                 const juce::String& fallbackName)
{
    auto programs = ProjectPrograms::buildProgramEntriesFromProject (store);

    for (const auto& folder : ExpansionPackArchive::listInstalledPacks (store.getProjectDisplayName (fallbackName)))
        ProjectPrograms::addPackPrograms (programs, folder);

    return buildListData (programs);
}

} // namespace Orvane
