#include "model/files/FileLock.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace Orvane::Testing
{

TEST (FileLock, ExcludesEveryOtherHolderUntilReleased)
{
    const auto file = scratch ("a.lock");
    EXPECT_EQ (FileLock::tryExisting (file), nullptr) << "no file yet";

    auto first = FileLock::waitFor (file);
    ASSERT_NE (first, nullptr);
    EXPECT_EQ (FileLock::tryExisting (file), nullptr) << "held by another holder of this thread";

    std::atomic<bool> taken { false };
    std::thread ([&] { taken = FileLock::tryExisting (file) != nullptr; }).join();
    EXPECT_FALSE (taken) << "held by a holder of another thread";

    std::thread other ([&] { taken = FileLock::waitFor (file) != nullptr; });

    first.reset();
    other.join();
    EXPECT_TRUE (taken);
    EXPECT_NE (FileLock::tryExisting (file), nullptr);
}

TEST (FileLock, TakesOnlyARegularFile)
{
    const auto folder = scratch ("folder");
    ASSERT_TRUE (folder.createDirectory());
    EXPECT_EQ (FileLock::waitFor (folder), nullptr);
    EXPECT_EQ (FileLock::tryExisting (folder), nullptr);

#if ! JUCE_WINDOWS
    const auto target = writeTextFile (scratch ("target"), "x");
    const auto link = scratch ("link");
    ASSERT_TRUE (target.createSymbolicLink (link, false));
    EXPECT_EQ (FileLock::waitFor (link), nullptr);
    EXPECT_EQ (FileLock::tryExisting (link), nullptr);
    EXPECT_NE (FileLock::tryExisting (target), nullptr);
#endif
}

} // namespace Orvane::Testing
