#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Orvane
{

/** The keys that are down, in the order they were struck. A key struck twice takes two releases.
    Allocates only when it is constructed. Keys are 0 to 127.
*/
class HeldKeys
{
public:
    static constexpr size_t numKeys = 128;

    HeldKeys();

    void press (int key) noexcept;
    void release (int key) noexcept;
    void clear() noexcept;

    bool isDown (int key) const noexcept { return pressCounts[static_cast<size_t> (key)] > 0; }
    std::optional<int> getNewest() const noexcept;

private:
    static constexpr size_t maxPressesPerKey = 255;

    std::array<std::uint8_t, numKeys> pressCounts {};
    std::vector<std::uint8_t> presses; // newest last
};

} // namespace Orvane
