#include "engine/processor/OrvaneProcessor.h"

#include "engine/sampler/SoundEngine.h"
#include "model/project/FolderNames.h"

namespace Orvane
{

juce::StringArray OrvaneProcessor::getDemoMidiNames() const
{
    const juce::ScopedLock lock (projectLock);
    return project.getDemoMidiLibrary().getSortedNames();
}

juce::File OrvaneProcessor::getDemoMidiFile (int index) const
{
    const juce::ScopedLock lock (projectLock);
    const auto& library = project.getDemoMidiLibrary();
    const auto ids = library.getSortedIds();

    if (! juce::isPositiveAndBelow (index, ids.size()))
        return {};

    const auto shipped = library.getMidiFile (ids[index], getProjectRootFolder().getChildFile (FolderNames::midi));
    return shipped.existsAsFile() ? shipped : library.getMidiFile (ids[index], project.getMidiFolder());
}

void OrvaneProcessor::loadMidiDemo (int index)
{
    const auto file = getDemoMidiFile (index);
    const auto exists = file.existsAsFile();

    // Read before the lock is taken, and the old sequence is freed after it.
    auto sequence = exists ? DemoMidiPlayer::readSequence (file) : juce::MidiMessageSequence();

    // The note-offs for the keys that the last demo holds will never come.
    getKeyboardState().allNotesOff (0);

    const juce::ScopedLock lock (processLock);
    engine->stopAllVoices();

    // A host may change the rate without preparing again.
    if (const auto rate = getSampleRate(); rate > 0.0)
        demoPlayer.setSampleRate (rate);

    if (exists && demoPlayer.swapSequence (sequence))
        demoPlayer.start();
}

void OrvaneProcessor::stopMidiDemo()
{
    const juce::ScopedLock lock (processLock);
    demoPlayer.stop();
}

} // namespace Orvane
