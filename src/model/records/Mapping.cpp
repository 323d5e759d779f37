/*
 * Stores a key and velocity zone as a tree and reads it back. Keys and fields are paired only in
 * forEachField, which both directions run, so they cannot drift apart.
 */
#include "model/records/Mapping.h"

#include "model/records/Ids.h"
#include "model/records/TreeFields.h"

namespace Orvane
{
namespace
{

template <typename Record, typename Visitor>
void forEachField (Record& zone, Visitor&& visit)
{
    visit (Id::sampleId, zone.sampleId);
    visit (Id::rootNote, zone.rootNote);
    visit (Id::lowNote, zone.lowNote);
    visit (Id::highNote, zone.highNote);
    visit (Id::lowVelocity, zone.lowVelocity);
    visit (Id::highVelocity, zone.highVelocity);
    visit (Id::tuneCents, zone.tuneCents);
    visit (Id::volume, zone.volume);
    visit (Id::pan, zone.pan);
    visit (Id::oneShot, zone.oneShot);
    visit (Id::loopStart, zone.loopStart);
    visit (Id::loopEnd, zone.loopEnd);
}

} // namespace

juce::ValueTree Mapping::toValueTree (const Mapping& zone, const juce::String& treeType)
{
    juce::ValueTree tree (treeType);
    forEachField (zone, TreeFields::Writer { tree });
    return tree;
}

Mapping Mapping::fromValueTree (const juce::ValueTree& tree)
{
    // Starts from the defaults, which Reader leaves in place for absent keys. It sets an absent
    // sampleId to null, which is the default here as well.
    Mapping zone;
    forEachField (zone, TreeFields::Reader { tree });
    return zone;
}

} // namespace Orvane
