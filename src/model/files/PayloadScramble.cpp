#include "model/files/PayloadScramble.h"

#include <array>
#include <cstring>

namespace Orvane::PayloadScramble
{
namespace
{

constexpr size_t keySize = 32;

/** The key twice over, so that a whole turn of it can be taken from any starting point. */
constexpr std::array<juce::uint8, 2 * keySize> repeatedKey { ORVANE_SCRAMBLE_KEY_BYTES, ORVANE_SCRAMBLE_KEY_BYTES };

} // namespace

void apply (void* data, size_t numBytes, size_t offset) noexcept
{
    const auto* key = repeatedKey.data() + offset % keySize;
    auto* bytes = static_cast<juce::uint8*> (data);

    std::array<juce::uint64, keySize / sizeof (juce::uint64)> keyWords {};
    std::memcpy (keyWords.data(), key, keySize);

    for (; numBytes >= keySize; numBytes -= keySize)
    {
        for (const auto keyWord : keyWords)
        {
            juce::writeUnaligned (bytes, juce::readUnaligned<juce::uint64> (bytes) ^ keyWord);
            bytes += sizeof (keyWord);
        }
    }

    for (size_t i = 0; i < numBytes; ++i)
        bytes[i] ^= key[i];
}

bool write (juce::OutputStream& stream, const void* data, size_t numBytes, size_t offset)
{
    std::array<char, 16 * 1024> piece {};

    for (size_t done = 0; done < numBytes; done += piece.size())
    {
        const auto size = std::min (piece.size(), numBytes - done);
        std::memcpy (piece.data(), static_cast<const char*> (data) + done, size);
        apply (piece.data(), size, offset + done);

        if (! stream.write (piece.data(), size))
            return false;
    }

    return true;
}

bool readRest (juce::InputStream& stream, juce::int64 maxBytes, juce::MemoryBlock& payload)
{
    const auto size = stream.getNumBytesRemaining();

    if (size < 1 || size > maxBytes)
        return false;

    try
    {
        juce::MemoryBlock bytes (static_cast<size_t> (size));

        if (stream.read (bytes.getData(), static_cast<int> (size)) != size)
            return false;

        apply (bytes.getData(), bytes.getSize());
        payload.swapWith (bytes);
        return true;
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }
}

} // namespace Orvane::PayloadScramble
