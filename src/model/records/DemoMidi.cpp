/*
 * Turns a demo MIDI record into a tree and back, and picks the text to show for it. Both
 * conversions run the one table in forEachField, so a field added there is written and read alike.
 */
#include "model/records/DemoMidi.h"

#include "model/records/Ids.h"
#include "model/records/PathText.h"
#include "model/records/TreeFields.h"

namespace Orvane
{
namespace
{

// Record is deduced as const for the writer and as non-const for the reader, so one table serves
// both.
template <typename Record, typename Visitor>
void forEachField (Record& demo, Visitor&& visit)
{
    visit (Id::id, demo.id);
    visit (Id::name, demo.name);
    visit (Id::originalPath, demo.originalPath);
}

} // namespace

juce::ValueTree DemoMidi::toValueTree (const DemoMidi& demo)
{
    juce::ValueTree tree (Id::DemoMidi);
    forEachField (demo, TreeFields::Writer { tree });
    return tree;
}

DemoMidi DemoMidi::fromValueTree (const juce::ValueTree& tree)
{
    DemoMidi demo;
    forEachField (demo, TreeFields::Reader { tree });
    return demo;
}

juce::String DemoMidi::getDisplayName (const DemoMidi& demo)
{
    if (demo.name.isNotEmpty())
        return demo.name;

    // With no name, "loops/Groove.mid" is shown as "Groove".
    return demo.originalPath.isEmpty() ? "MIDI" : PathText::getFileNameWithoutExtension (demo.originalPath);
}

} // namespace Orvane
