/*
 * Works out which samples a set of zones uses and builds the Samples trees that list them. The ids
 * come from collectDistinctSamples; trees are then narrowed down to those ids, completed with
 * placeholders for ids that have no record, or filled from what the pool knows.
 */
#include "model/project/ProjectStore.h"

#include "model/records/Ids.h"

#include <unordered_set>

namespace Orvane
{
namespace
{

juce::Array<juce::Uuid> collectDistinctSamples (const juce::Array<Mapping>& zones)
{
    // With the null id in the set from the start, zones without a sample are passed over. Any
    // other id is inserted successfully just once, so zones using A, B and A give A, B in that
    // order.
    std::unordered_set<juce::Uuid> seen { juce::Uuid::null() };
    juce::Array<juce::Uuid> ids;

    for (const auto& zone : zones)
        if (seen.insert (zone.sampleId).second)
            ids.add (zone.sampleId);

    return ids;
}

juce::Array<juce::Uuid> collectDistinctSamples (const juce::ValueTree& mappings)
{
    juce::Array<Mapping> zones;

    for (const auto& child : mappings)
        zones.add (Mapping::fromValueTree (child));

    return collectDistinctSamples (zones);
}

// Stands for a sample that a zone uses but no record describes; all but its id and name are the
// defaults of Sample.
juce::ValueTree makePlaceholder (const juce::Uuid& id)
{
    Sample placeholder;
    placeholder.id = id;
    placeholder.name = "Sample";
    return Sample::toValueTree (placeholder);
}

} // namespace

juce::StringArray ProjectStore::collectUsedSampleIds (const juce::ValueTree& mappings)
{
    juce::StringArray idTexts;

    for (const auto& id : collectDistinctSamples (mappings))
        idTexts.add (id.toString());

    return idTexts;
}

juce::Array<juce::Uuid> ProjectStore::collectUsedSampleUuids (const ZoneMap& zones)
{
    return collectDistinctSamples (zones.getMappings());
}

juce::ValueTree ProjectStore::buildSamplesTreeFromMappings (const juce::ValueTree& mappings)
{
    juce::ValueTree samples (Id::Samples);
    addMissingSampleEntries (samples, mappings);
    return samples;
}

void ProjectStore::addMissingSampleEntries (juce::ValueTree& samples, const juce::ValueTree& mappings)
{
    std::unordered_set<juce::Uuid> listed;

    // Ids are compared as Uuids here, not as text, so one written with dashes or capitals does not
    // get a second entry.
    for (const auto& child : samples)
        listed.emplace (child[Id::id].toString());

    for (const auto& id : collectDistinctSamples (mappings))
        if (! listed.contains (id))
            samples.appendChild (makePlaceholder (id), nullptr);
}

juce::ValueTree ProjectStore::filterSamplesTree (const juce::ValueTree& samples, const juce::StringArray& ids)
{
    // Here ids are compared as text, so both sides must spell them alike. Matches are copied, as a
    // ValueTree can have only one parent.
    const std::unordered_set<juce::String> wanted (ids.begin(), ids.end());
    juce::ValueTree filtered (Id::Samples);

    for (const auto& child : samples)
        if (wanted.contains (child[Id::id].toString()))
            filtered.appendChild (child.createCopy(), nullptr);

    return filtered;
}

juce::ValueTree ProjectStore::samplesTreeOrFromMappings (const juce::ValueTree& samples,
                                                         const juce::ValueTree& mappings)
{
    // A list with entries is taken as it is, even if the zones use samples it lacks; the mappings
    // count only when it is empty.
    if (samples.getNumChildren() > 0)
        return samples.createCopy();

    return mappings.isValid() ? buildSamplesTreeFromMappings (mappings) : juce::ValueTree();
}

juce::ValueTree ProjectStore::listSamplesOfZones (const juce::ValueTree& samples, const juce::ValueTree& mappings)
{
    // Rewriting the records spells their ids the way the filter expects them.
    juce::ValueTree complete (Id::Samples);

    for (const auto& child : samples)
        complete.appendChild (Sample::toValueTree (Sample::fromValueTree (child)), nullptr);

    addMissingSampleEntries (complete, mappings);
    return filterSamplesTree (complete, collectUsedSampleIds (mappings));
}

juce::ValueTree ProjectStore::describeSamples (const juce::Array<juce::Uuid>& ids) const
{
    juce::ValueTree samples (Id::Samples);

    // Ids that the pool does not hold are left out, so the result can be shorter than the list.
    for (const auto& id : ids)
        if (const auto info = samplePool.getSampleInfo (id))
            samples.appendChild (Sample::toValueTree (*info), nullptr);

    return samples;
}

} // namespace Orvane
