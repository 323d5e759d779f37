#pragma once

#include <array>

namespace Orvane
{

/** Voices whose sample is marked as vocal feed the vocal bus, all others the main bus. */
enum class Bus
{
    main,
    vocal
};

/** A bus is mono or stereo. */
constexpr int maxBusChannels = 2;

/** One of something for each bus. */
template <typename Item>
class PerBus
{
public:
    Item& operator[] (Bus bus) noexcept { return bus == Bus::main ? items.front() : items.back(); }

    auto begin() noexcept { return items.begin(); }
    auto end() noexcept { return items.end(); }

private:
    std::array<Item, 2> items {};
};

} // namespace Orvane
