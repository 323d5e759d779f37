#include "engine/processor/OrvaneProcessor.h"

namespace Orvane
{
namespace
{

constexpr int maxSearchLevels = 12;

juce::Array<juce::File> getResourcesCandidates (const juce::File& level)
{
    juce::Array<juce::File> candidates { level.getChildFile ("Contents/Resources"), level.getChildFile ("Resources") };

    if (level.hasFileExtension (".vst3") && level.existsAsFile())
        candidates.add (level.getParentDirectory().getSiblingFile ("Resources"));

    return candidates;
}

} // namespace

bool OrvaneProcessor::ensureProjectLoaded()
{
    auto gainedLayout = false;

    {
        const juce::ScopedLock lock (projectLock);

        if (! loadBundleIfNeeded())
            return false;

        gainedLayout = loadLayoutIfEmpty();
    }

    finishLoad (gainedLayout);
    return true;
}

/** For a host that asks for audio first. One try for each preparation, and none while the project is in use. */
void OrvaneProcessor::loadBundleFromBlock()
{
    if (! blockMayLoadBundle.exchange (false))
        return;

    const juce::ScopedTryLock lock (projectLock);

    if (lock.isLocked() && loadBundleIfNeeded())
        blockAnnouncesParameters = true;
}

/** A project that is loaded stays, even without a name or widgets: loading again would undo the user's settings. */
bool OrvaneProcessor::loadBundleIfNeeded()
{
    if (projectLoaded)
        return true;

    const auto root = getProjectRootFolder();

    // The pool is empty until a project is loaded, so no voice can be sounding.
    if (! isProjectRootFolder (root) || ! project.loadInstrumentBundle (root, false))
        return false;

    applyLayoutBypass();
    pushParametersToHost (true, false);
    refreshEngine();
    markProgramListDirty();
    projectLoaded = true;
    return true;
}

/** True when this brought widgets. The host's values stay: the tree may lag behind them. */
bool OrvaneProcessor::loadLayoutIfEmpty()
{
    if (! project.getUiLayout().widgets.isEmpty() || ! project.loadBundleLayout (getProjectRootFolder()))
        return false;

    project.migrateLegacyParameters();
    refreshEngine();
    return true;
}

int OrvaneProcessor::loadBundleSampleFilesOnce()
{
    const juce::ScopedLock lock (projectLock);

    if (bundleSamplesScanned || ! loadBundleIfNeeded())
        return 0;

    bundleSamplesScanned = true;
    return project.loadBundleSampleFiles (getProjectRootFolder());
}

juce::File OrvaneProcessor::getPluginModuleFile()
{
    // Inside a plug-in, JUCE's executable is the module.
    for (const auto location :
         { juce::File::currentExecutableFile, juce::File::currentApplicationFile, juce::File::invokedExecutableFile })
        if (const auto file = juce::File::getSpecialLocation (location); file.existsAsFile())
            return file;

    return {};
}

juce::File OrvaneProcessor::findProjectRootFolder (const juce::File& pluginModule)
{
    juce::Array<juce::File> starts { pluginModule };

    for (const auto location : { juce::File::currentApplicationFile, juce::File::invokedExecutableFile })
        if (const auto file = juce::File::getSpecialLocation (location); file.existsAsFile())
            starts.addIfNotAlreadyThere (file);

    for (const auto& start : starts)
        if (const auto folder = findBundleResourcesFolder (start); folder != juce::File())
            return folder;

    return {};
}

juce::File OrvaneProcessor::findBundleResourcesFolder (const juce::File& start)
{
    if (! start.exists())
        return {};

    auto level = start;

    for (int count = 0; count < maxSearchLevels; ++count, level = level.getParentDirectory())
        for (const auto& candidate : getResourcesCandidates (level))
            if (isProjectRootFolder (candidate))
                return candidate;

    return {};
}

bool OrvaneProcessor::isProjectRootFolder (const juce::File& folder)
{
    return folder.isDirectory()
        && (folder.getChildFile (ProjectStore::bundleBlobFileName).existsAsFile()
            || folder.getChildFile (ProjectStore::bundleXmlFileName).existsAsFile());
}

} // namespace Orvane
