#include "model/layout/AssetStore.h"

#include "model/files/AppFolders.h"
#include "model/files/SafeFiles.h"
#include "model/files/SafeFolders.h"
#include "model/files/SafeNames.h"
#include "model/records/PathText.h"

#include <vector>

namespace Orvane::AssetStore
{
namespace
{

constexpr auto assetsName = "Assets";
constexpr auto knobsName = "Knobs";
constexpr auto resourcesName = "Resources";

/** A reference may lead anywhere: layouts name images by absolute paths too. */
juce::File follow (const juce::File& folder, const juce::String& reference)
{
    return folder == juce::File() ? juce::File() : folder.getChildFile (reference.replaceCharacter ('\\', '/'));
}

std::vector<juce::File> listCandidates (const juce::String& reference, const juce::File& projectFile,
                                        const juce::File& bundleRoot)
{
    const auto byPath = [&] (const juce::File& folder) { return follow (folder, reference); };
    const auto byName = [name = PathText::getFileName (reference)] (const juce::File& folder)
    { return SafeNames::getChild (folder, name); };

    const auto project = getAssetsFolderFor (projectFile);
    const auto user = getUserAssetsFolder();

    std::vector<juce::File> files { byPath (juce::File::getCurrentWorkingDirectory()),
                                    byPath (project),
                                    byPath (user),
                                    byName (project),
                                    byName (user),
                                    byName (getUserKnobsFolder()),
                                    byName (getModuleKnobsFolder()) };

    if (bundleRoot.isDirectory())
    {
        const auto assets = getBundleAssetsFolder (bundleRoot);
        files.insert (files.end(), { byPath (assets), byName (assets), byPath (bundleRoot), byName (bundleRoot),
                                     getExportedFile (reference, assets) });
    }
    else
    {
        const auto resources = getModuleResourcesFolder();
        const auto assets = SafeNames::getChild (resources, assetsName);
        files.insert (files.end(), { byPath (resources), byName (resources), byPath (assets), byName (assets) });
    }

    return files;
}

} // namespace

juce::File resolveAssetFile (const juce::String& reference, const juce::File& projectFile, const juce::File& bundleRoot)
{
    if (reference.isNotEmpty())
        for (const auto& candidate : listCandidates (reference, projectFile, bundleRoot))
            if (candidate.existsAsFile())
                return candidate;

    return {};
}

juce::File getExportedFile (const juce::String& reference, const juce::File& folder)
{
    return SafeNames::getChild (folder, PathText::getFileNameWithoutExtension (reference) + ".oimg");
}

juce::File getUserAssetsFolder()
{
    return AppFolders::getDocuments().getChildFile ("ORVANE VST").getChildFile (assetsName);
}

juce::File getUserKnobsFolder()
{
    return AppFolders::getUserData().getChildFile (resourcesName).getChildFile (knobsName);
}

juce::File getBundleAssetsFolder (const juce::File& bundleRoot)
{
    return SafeNames::getChild (bundleRoot, assetsName);
}

juce::File getAssetsFolderFor (const juce::File& projectFile)
{
    return projectFile.existsAsFile() ? projectFile.getSiblingFile (assetsName) : getUserAssetsFolder();
}

juce::File getModuleResourcesFolder()
{
    const auto moduleFolder = juce::File::getSpecialLocation (juce::File::currentExecutableFile).getParentDirectory();

    for (const auto& parent : { moduleFolder, juce::File::getCurrentWorkingDirectory() })
        if (auto folder = parent.getChildFile (resourcesName); folder.isDirectory())
            return folder;

    return {};
}

juce::File getModuleKnobsFolder()
{
    return SafeNames::getChild (getModuleResourcesFolder(), knobsName);
}

juce::File getWritableKnobsFolder()
{
    if (auto folder = getModuleKnobsFolder(); isFolderWritable (folder))
        return folder;

    SafeFolders::create (getUserKnobsFolder());
    return getUserKnobsFolder();
}

juce::File getSkinFolder (bool vuMeters, const juce::File& baseFolder)
{
    auto folder = SafeNames::getChild (baseFolder, vuMeters ? "VUMeters" : knobsName);
    SafeFolders::create (folder);
    return folder;
}

bool isFolderWritable (const juce::File& folder)
{
    if (! SafeFolders::create (folder))
        return false;

    const auto probe = folder.getNonexistentChildFile ("write_test_", ".tmp", false);
    const char zero = 0;
    const auto written = SafeFiles::writeBytes (probe, &zero, 1);
    probe.deleteFile();
    return written;
}

} // namespace Orvane::AssetStore
