/*
 * Stores the used slots of a visual EQ as child trees in slot order and reads them back through
 * the table in forEachField. Both directions bound the count, so neither reaches past the array.
 */
#include "model/records/VisualEqBandState.h"

#include "model/records/Ids.h"
#include "model/records/TreeFields.h"

namespace Orvane
{
namespace
{

template <typename Record, typename Visitor>
void forEachField (Record& band, Visitor&& visit)
{
    visit (Id::freq, band.freq);
    visit (Id::gain, band.gain);
    visit (Id::q, band.q);
    visit (Id::enabled, band.enabled);
    visit (Id::filterType, band.filterType);
}

} // namespace

juce::ValueTree VisualEqBandState::toBandsTree (const VisualEqBandSlots& bands, int count)
{
    juce::ValueTree tree (Id::VisualEqBands);

    for (int slot = 0; slot < limitCount (count); ++slot)
    {
        juce::ValueTree child (Id::Band);
        forEachField (bands[static_cast<size_t> (slot)], TreeFields::Writer { child });
        tree.appendChild (child, nullptr);
    }

    return tree;
}

bool VisualEqBandState::fromBandsTree (const juce::ValueTree& tree, VisualEqBandSlots& bands, int& count)
{
    count = 0;

    if (! tree.hasType (Id::VisualEqBands))
        return false;

    for (const auto& child : tree)
    {
        // A child of another type takes up no slot, and bands after the seventh are dropped.
        if (! child.hasType (Id::Band) || count == maxVisualEqBands)
            continue;

        // A fresh band each time, so an absent key gives the default and not what the slot held
        // before.
        VisualEqBandState band;
        forEachField (band, TreeFields::Reader { child });
        // Reader does not check ranges: a stored 9 becomes 5, a notch, and -2 becomes 0, a bell.
        band.filterType = std::clamp (band.filterType, 0, numFilterTypes - 1);
        bands[static_cast<size_t> (count++)] = band;
    }

    return count > 0;
}

} // namespace Orvane
