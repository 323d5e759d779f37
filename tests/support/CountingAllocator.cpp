/*
 * Replaces the C allocation functions with ones that update two per-thread tallies and then
 * forward to glibc's own entry points. The measuring functions compare or reset those tallies
 * around a callback, so memory that other threads use meanwhile does not show. Where the
 * replacements are compiled out, the tallies stay at zero and both measurements return 0.
 */
#include "support/CountingAllocator.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#ifndef __has_feature
    // Gives compilers without this check a 0 for each feature, so that the condition below still
    // parses.
    #define __has_feature(feature) 0
#endif

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || __has_feature(address_sanitizer)                  \
    || __has_feature(thread_sanitizer) || ! defined(__GLIBC__)
    #define ORVANE_COUNTS_ALLOCATIONS 0
#else
    #define ORVANE_COUNTS_ALLOCATIONS 1
#endif

namespace
{

thread_local unsigned numCalls = 0;
thread_local size_t largestBlock = 0;

} // namespace

#if ORVANE_COUNTS_ALLOCATIONS

namespace
{

void count (size_t size) noexcept
{
    // Nothing here may allocate, since that would call back into the functions below.
    ++numCalls;
    largestBlock = std::max (largestBlock, size);
}

} // namespace

// The program's own definitions win over glibc's in every library, and operator new ends up in them too.
extern "C"
{
    void* __libc_malloc (size_t);
    void* __libc_calloc (size_t, size_t);
    void* __libc_realloc (void*, size_t);
    void* __libc_memalign (size_t, size_t);
    void __libc_free (void*);

    [[gnu::visibility ("default")]] void* malloc (size_t size) noexcept
    {
        count (size);
        return __libc_malloc (size);
    }

    [[gnu::visibility ("default")]] void* calloc (size_t numItems, size_t size) noexcept
    {
        count (numItems * size);
        return __libc_calloc (numItems, size);
    }

    [[gnu::visibility ("default")]] void* realloc (void* memory, size_t size) noexcept
    {
        count (size);
        return __libc_realloc (memory, size);
    }

    [[gnu::visibility ("default")]] void* aligned_alloc (size_t alignment, size_t size) noexcept
    {
        count (size);
        return __libc_memalign (alignment, size);
    }

    [[gnu::visibility ("default")]] int posix_memalign (void** memory, size_t alignment, size_t size) noexcept
    {
        *memory = aligned_alloc (alignment, size);
        // The call was counted once, inside aligned_alloc(), and failure is reported through the
        // result.
        return *memory != nullptr ? 0 : ENOMEM;
    }

    [[gnu::visibility ("default")]] void free (void* memory) noexcept
    {
        // Freeing null releases nothing and is not counted.
        numCalls += memory != nullptr ? 1 : 0;
        __libc_free (memory);
    }
}

#endif

namespace Orvane::Testing
{

bool canCountAllocations() noexcept
{
    return ORVANE_COUNTS_ALLOCATIONS;
}

int countAllocations (const std::function<void()>& function)
{
    const auto before = numCalls;
    function();
    return (int) (numCalls - before);
}

size_t measureLargestAllocation (const std::function<void()>& function)
{
    // Starting from 0 and keeping the larger value afterwards lets measurements nest: with 4096
    // before and 256 inside, this returns 256 and leaves 4096.
    const auto before = std::exchange (largestBlock, 0);
    function();
    const auto largest = largestBlock;
    largestBlock = std::max (before, largest);
    return largest;
}

} // namespace Orvane::Testing
