/*
 * Reads the size from a PNG or JPEG header and refuses the data before a decoder can allocate
 * memory for it. The readers consume a view of the bytes from the front and stop at its end, so
 * truncated data yields a small or zero size instead of a read past the end. Only data that passes
 * goes on to the system's codecs on Linux, or to JUCE elsewhere.
 */
#include "model/layout/SafeImages.h"

#include "model/layout/SystemImageCodecs.h"

#include <string_view>

namespace Orvane::SafeImages
{
namespace
{

using Bytes = std::string_view;
using Size = juce::Point<juce::int64>;

// The length is given because the text contains zero bytes, at which a plain conversion would
// stop. The width follows directly after these 16 bytes.
constexpr Bytes pngStart { "\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16 };
constexpr Bytes jpegStart { "\xff\xd8" };

/** Takes a big-endian number off the front, or as much of it as there is. */
juce::int64 takeNumber (Bytes& rest, int numBytes) noexcept
{
    juce::int64 number = 0;

    for (; numBytes > 0 && ! rest.empty(); --numBytes, rest.remove_prefix (1))
        number = number * 256 + static_cast<juce::uint8> (rest.front());

    return number;
}

void skip (Bytes& rest, size_t numBytes) noexcept
{
    // Also takes the npos of a failed search, which empties the view and so ends the caller's
    // loop.
    rest.remove_prefix (std::min (numBytes, rest.size()));
}

Size readPngSize (Bytes rest) noexcept
{
    skip (rest, pngStart.size());
    const auto width = takeNumber (rest, 4);
    return { width, takeNumber (rest, 4) };
}

/** Walks the segments, as a decoder does, to the first frame header. */
Size readJpegSize (Bytes rest) noexcept
{
    while (! rest.empty())
    {
        skip (rest, rest.find ('\xff'));
        skip (rest, rest.find_first_not_of ('\xff'));

        const auto marker = takeNumber (rest, 1);
        // 0xc4 and 0xcc lie in the range of frame headers but start tables, which hold no size.
        const auto startsFrame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xcc;
        const auto standsAlone = marker <= 0x01 || (marker >= 0xd0 && marker <= 0xd9);

        if (startsFrame)
        {
            skip (rest, 3); // the segment's length and the bit depth
            // JPEG stores the height before the width.
            const auto height = takeNumber (rest, 2);
            return { takeNumber (rest, 2), height };
        }

        // The length includes its own two bytes, so 16 skips 14 more. Lengths of 0 and 1 must not
        // go negative, since the cast would make them huge.
        if (! standsAlone)
            skip (rest, static_cast<size_t> (std::max<juce::int64> (takeNumber (rest, 2) - 2, 0)));
    }

    // A size of 0x0, which isReasonableSize refuses.
    return {};
}

} // namespace

bool isReasonableSize (juce::int64 width, juce::int64 height) noexcept
{
    constexpr juce::int64 maxSide = 1'000'000;
    constexpr juce::int64 maxPixels = 64 * 1024 * 1024;

    // The sides are tested first, which keeps the product far below the 64-bit limit.
    return std::min (width, height) >= 1 && std::max (width, height) <= maxSide && width * height <= maxPixels;
}

juce::Image decode (const void* data, size_t numBytes)
{
    const Bytes bytes (static_cast<const char*> (data), numBytes);
    const auto isPng = bytes.starts_with (pngStart);

    if (! isPng && ! bytes.starts_with (jpegStart))
        return {};

    const auto size = isPng ? readPngSize (bytes) : readJpegSize (bytes);

    if (! isReasonableSize (size.x, size.y))
        return {};

#if JUCE_LINUX
    const auto decodeWithSystem = isPng ? SystemImageCodecs::decodePng : SystemImageCodecs::decodeJpeg;
    return decodeWithSystem (bytes, static_cast<int> (size.x), static_cast<int> (size.y));
#else
    return juce::ImageFileFormat::loadFrom (data, numBytes);
#endif
}

} // namespace Orvane::SafeImages
