// orvane-recordings PROJECT PACK RECORDING...
//
// Makes a pack of one preset from recordings named like "Soft C3.wav" (WAV, AIFF or FLAC, any rate and channels),
// and keeps the work in a project file. Every key of the keyboard, 0 to 127, plays the recording whose root is
// nearest, and the higher one where two are equally near. Recordings of one root are its velocity layers, the
// softest first, in the order given.

#include "Arguments.h"
#include "model/records/Ids.h"
#include "packs/ExpansionPackExport.h"

#include <iostream>
#include <set>

namespace Orvane::Recordings
{
namespace
{

/** A pack is for one instrument: the name of the instrument in its bundle. The demo's is "Orvane". */
constexpr auto instrumentName = "Orvane";
constexpr auto presetName = "Felt Piano";
constexpr auto packName = "Felt";

/** Gives each key to the nearest root, the lowest root all keys below and the highest all keys above. */
void spreadOverKeyboard (ZoneMap& zoneMap)
{
    constexpr int lowestKey = 0, highestKey = 127;
    std::set<int> roots;

    for (const auto& zone : zoneMap.getMappings())
        roots.insert (zone.rootNote);

    juce::ValueTree spread (Id::Mappings);

    for (auto zone : zoneMap.getMappings())
    {
        const auto root = roots.find (zone.rootNote);
        const auto above = std::next (root);
        const auto halfwayUp = [] (int low, int high) { return low + (high - low + 1) / 2; };

        zone.lowNote = root == roots.begin() ? lowestKey : halfwayUp (*std::prev (root), zone.rootNote);
        zone.highNote = above == roots.end() ? highestKey : halfwayUp (zone.rootNote, *above) - 1;
        spread.appendChild (Mapping::toValueTree (zone), nullptr);
    }

    zoneMap.fromValueTree (spread);
}

juce::Result writePack (const juce::File& project, const juce::File& pack, const juce::Array<juce::File>& recordings)
{
    ProjectStore store;
    store.setName (instrumentName); // else the project's file name would name the instrument

    if (! store.saveProjectAs (project))
        return juce::Result::fail ("Cannot write " + project.getFullPathName());

    auto& pool = store.getSamplePool();
    juce::Array<juce::Uuid> ids;

    for (const auto& recording : recordings)
    {
        const auto id = pool.importSampleFile (recording);

        if (id.isNull() || ! ZoneMap::parseRootNote (recording.getFileNameWithoutExtension()))
            return juce::Result::fail ("Cannot read " + recording.getFullPathName()
                                       + ", or its name has no root note such as C3");
        ids.add (id);
    }

    store.getZoneMap().autoMapSamples (
        ids, [&] (const juce::Uuid& id) { return pool.getSampleInfo (id); }, true);
    spreadOverKeyboard (store.getZoneMap());

    if (! store.savePresetAs (presetName, ProjectStore::bankCategory))
        return juce::Result::fail (store.getPresetSaveFailure());

    if (! store.saveProject())
        return juce::Result::fail ("Cannot write " + project.getFullPathName());

    const auto exported = ExpansionPackArchive::exportPack (store, { presetName }, packName, pack, {});
    return exported.success ? juce::Result::ok() : juce::Result::fail (exported.message);
}

} // namespace
} // namespace Orvane::Recordings

int main (int argc, char** argv)
{
    const auto arguments = Orvane::getArguments (argc, argv);

    if (arguments.size() < 3)
    {
        std::cerr << "Usage: orvane-recordings PROJECT PACK RECORDING..." << std::endl;
        return 2;
    }

    const auto fileAt = [] (const juce::String& path)
    { return juce::File::getCurrentWorkingDirectory().getChildFile (path); };

    juce::Array<juce::File> recordings;

    for (int i = 2; i < arguments.size(); ++i)
        recordings.add (fileAt (arguments[i]));

    const auto written = Orvane::Recordings::writePack (fileAt (arguments[0]), fileAt (arguments[1]), recordings);

    if (written.failed())
    {
        std::cerr << "orvane-recordings: " << written.getErrorMessage() << std::endl;
        return 1;
    }

    std::cout << "Wrote " << fileAt (arguments[1]).withFileExtension (".orvanepack").getFullPathName() << std::endl;
    return 0;
}
