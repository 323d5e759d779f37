/*
 * Looks up the container or WAV file of a sample by its id, trying the exact name first and, for
 * containers, falling back on a listing by normalised name.
 */
#include "model/project/SampleFileFinder.h"

#include "model/files/SafeNames.h"
#include "model/files/SampleFileCodec.h"
#include "model/project/SamplePool.h"

namespace Orvane
{

juce::File SampleFileFinder::findContainer (const juce::String& idText)
{
    return find (idText + SampleFileCodec::fileExtension);
}

juce::File SampleFileFinder::findWav (const juce::String& idText) const
{
    const auto exact = SafeNames::getChild (folder, idText + wavExtension);
    return exact.existsAsFile() ? exact : juce::File();
}

juce::File SampleFileFinder::find (const juce::String& fileName)
{
    const auto key = SamplePool::normaliseIdText (fileName);

    // Once the listing exists, a name it lacks is answered without asking the disk, so files added
    // later are not found by the same finder.
    if (listing && ! listing->contains (key))
        return {};

    if (const auto exact = SafeNames::getChild (folder, fileName); exact.existsAsFile())
        return exact;

    if (! listing)
    {
        // Created even if the folder does not exist, so that it is not searched again. Of two
        // names that normalise alike, the first one listed is kept.
        listing.emplace();

        if (folder.isDirectory())
            for (const auto& file : folder.findChildFiles (juce::File::findFiles, false))
                listing->emplace (SamplePool::normaliseIdText (file.getFileName()), file);
    }

    const auto found = listing->find (key);
    return found != listing->end() ? found->second : juce::File();
}

} // namespace Orvane
