#pragma once

#include <cstddef>
#include <functional>

namespace Orvane::Testing
{

/** False under the sanitizers, which bring their own allocator, and without glibc. Tests that count skip then. */
bool canCountAllocations() noexcept;

/** How often the calling thread allocated or freed memory while the function ran: through new and delete, through
    malloc and its relatives, and in loaded modules too.
*/
int countAllocations (const std::function<void()>& function);

/** The size of the largest block of memory, in bytes, that the calling thread asked for while the function ran. */
size_t measureLargestAllocation (const std::function<void()>& function);

} // namespace Orvane::Testing
