/*
 * Turns a preset into a tree and back, its texts through the table in forEachText and its subtrees
 * as deep copies. A juce::ValueTree is a handle to shared data and can have only one parent, so
 * the preset's own trees must not be appended themselves.
 */
#include "model/records/Preset.h"

#include "model/records/Ids.h"
#include "model/records/TreeFields.h"

namespace Orvane
{
namespace
{

template <typename Record, typename Visitor>
void forEachText (Record& preset, Visitor&& visit)
{
    visit (Id::name, preset.name);
    visit (Id::author, preset.author);
    visit (Id::category, preset.category);
}

juce::ValueTree copyLastChild (const juce::ValueTree& tree, const juce::Identifier& type,
                               const juce::ValueTree& fallback = {})
{
    // Runs backwards, so the last child wins where several have the type.
    for (auto index = tree.getNumChildren(); --index >= 0;)
        if (const auto child = tree.getChild (index); child.hasType (type))
            return child.createCopy();

    return fallback.createCopy();
}

} // namespace

juce::ValueTree Preset::toValueTree (const Preset& preset)
{
    juce::ValueTree tree (Id::Preset);
    forEachText (preset, TreeFields::Writer { tree });
    tree.setProperty (Id::created, preset.created.toISO8601 (true), nullptr);

    for (const auto& child : { preset.parameters, preset.mappings, preset.samples })
        if (child.isValid())
            tree.appendChild (child.createCopy(), nullptr);

    // A band tree without children is left out, and so reads back as an invalid tree.
    if (preset.visualEqBands.getNumChildren() > 0)
        tree.appendChild (preset.visualEqBands.createCopy(), nullptr);

    return tree;
}

Preset Preset::fromValueTree (const juce::ValueTree& tree)
{
    Preset preset;
    forEachText (preset, TreeFields::Reader { tree });
    preset.created = juce::Time::fromISO8601 (tree[Id::created].toString());
    preset.parameters = copyLastChild (tree, Id::Parameters, tree.getChild (0));
    preset.mappings = copyLastChild (tree, Id::Mappings, tree.getChild (1));
    preset.samples = copyLastChild (tree, Id::Samples);
    preset.visualEqBands = copyLastChild (tree, Id::VisualEqBands);
    return preset;
}

} // namespace Orvane
