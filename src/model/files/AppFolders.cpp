/*
 * Builds the user's folder paths from the locations JUCE reports, and puts the instrument's own
 * folder name below application data. Temporary folders are left to TemporaryFolders to choose.
 */
#include "model/files/AppFolders.h"

#include "model/files/TemporaryFolders.h"

namespace Orvane::AppFolders
{
namespace
{

constexpr auto ownFolderName = "Orvane VST";

juce::File getUserFolder (juce::File::SpecialLocationType location, [[maybe_unused]] const char* nameInHome)
{
#if JUCE_WINDOWS
    // Only an absolute path takes over. An unset variable or a relative path falls through to the
    // real location.
    if (const auto home = juce::SystemStats::getEnvironmentVariable (homeVariable, {});
        juce::File::isAbsolutePath (home))
        return juce::File (home).getChildFile (nameInHome);
#endif

    return juce::File::getSpecialLocation (location);
}

} // namespace

juce::File getUserData()
{
    return getUserFolder (juce::File::userApplicationDataDirectory, "AppData").getChildFile (ownFolderName);
}

juce::File getTemporary (const juce::StringArray& pathsBelow)
{
    return TemporaryFolders::choose (ownFolderName, pathsBelow);
}

juce::File getDocuments()
{
    return getUserFolder (juce::File::userDocumentsDirectory, "Documents");
}

juce::File getDesktop()
{
    return getUserFolder (juce::File::userDesktopDirectory, "Desktop");
}

} // namespace Orvane::AppFolders
