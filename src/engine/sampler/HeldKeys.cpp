/*
 * Keeps a count for each key, which answers isDown, in step with a list of presses in order, whose
 * last entry is the newest key.
 */
#include "engine/sampler/HeldKeys.h"

#include <algorithm>

namespace Orvane
{

HeldKeys::HeldKeys()
{
    presses.reserve (numKeys * maxPressesPerKey);
}

void HeldKeys::press (int key) noexcept
{
    // Some pads never send a note-off. The oldest press then makes room.
    if (auto& count = pressCounts[static_cast<size_t> (key)]; count < maxPressesPerKey)
        ++count;
    else
        presses.erase (std::find (presses.begin(), presses.end(), key));

    presses.push_back (static_cast<std::uint8_t> (key));
}

void HeldKeys::release (int key) noexcept
{
    if (! isDown (key))
        return;

    --pressCounts[static_cast<size_t> (key)];
    // The search from the back drops the key's newest press: 60, 64, 60 becomes 60, 64. A reverse
    // iterator's base lies one past its element.
    presses.erase (std::find (presses.rbegin(), presses.rend(), key).base() - 1);
}

void HeldKeys::clear() noexcept
{
    pressCounts.fill (0);
    presses.clear();
}

std::optional<int> HeldKeys::getNewest() const noexcept
{
    if (presses.empty())
        return {};

    return presses.back();
}

} // namespace Orvane
