#pragma once

#include <juce_data_structures/juce_data_structures.h>
#include <juce_graphics/juce_graphics.h>

#include <type_traits>

/** The visitors that turn a record's one table of keys and fields into its writer and its reader. */
namespace Orvane::TreeFields
{

/** Sets a property for each field. Ids and colours are stored as their texts, floats as doubles. */
struct Writer
{
    template <typename Field>
    void operator() (const juce::Identifier& key, const Field& field) const
    {
        if constexpr (std::is_same_v<Field, juce::Uuid> || std::is_same_v<Field, juce::Colour>)
            tree.setProperty (key, field.toString(), nullptr);
        else if constexpr (std::is_same_v<Field, float>)
            tree.setProperty (key, static_cast<double> (field), nullptr);
        else
            tree.setProperty (key, field, nullptr);
    }

    juce::ValueTree& tree;
};

/** Fills each field from its property. Without one a field keeps its value, except that an id becomes null. */
struct Reader
{
    template <typename Field>
    void operator() (const juce::Identifier& key, Field& field) const
    {
        if (const auto* value = tree.getPropertyPointer (key))
        {
            if constexpr (std::is_same_v<Field, juce::Colour>)
                field = juce::Colour::fromString (value->toString());
            else
                field = juce::VariantConverter<Field>::fromVar (*value);
        }
    }

    void operator() (const juce::Identifier& key, juce::Uuid& id) const { id = juce::Uuid (tree[key].toString()); }

    const juce::ValueTree& tree;
};

} // namespace Orvane::TreeFields
