/*
 * Guesses how an image is cut into frames when no settings say so. Hints in the file name are
 * tried first and count only if they agree with the image's size. Otherwise the proportions decide
 * between a horizontal strip, a vertical strip and a grid. An empty optional means that a step has
 * no answer, and detect then moves on, ending with a plain horizontal strip of the default frame
 * count.
 */
#include "model/layout/FilmstripLayout.h"

#include "model/layout/Widget.h"
#include "model/records/Numbers.h"
#include "model/records/PathText.h"

#include <limits>
#include <optional>

namespace Orvane
{
namespace
{

using Mode = FilmstripLayout::Mode;
using Guess = std::optional<FilmstripLayout>;

constexpr int minFrameSize = 4;
constexpr auto digits = "0123456789";

int toSize (const juce::String& number)
{
    // Read as a double so that a long row of digits ends at the int limit. No digits read as 0,
    // which means no hint.
    return limitToInt (0, std::numeric_limits<int>::max(), number.getDoubleValue());
}

int readNumberBefore (const juce::String& text, int position)
{
    // The length left after trimming the digits is where the number starts: "knob_64" trims to 5
    // characters, so "64" is read. A position of -1, from a failed search, gives an empty text and
    // so 0.
    const auto before = text.substring (0, position);
    return toSize (before.substring (before.trimCharactersAtEnd (digits).length()));
}

int readNumberAfter (const juce::String& text, int position)
{
    return toSize (text.substring (position + 1).initialSectionContainingOnly (digits));
}

Guess guessFromName (const juce::String& fileName, int width, int height)
{
    int frameWidth = 0, frameHeight = 0, frames = 0;
    FilmstripLayout::parseSizeHints (fileName, frameWidth, frameHeight, frames);

    if (frameWidth < 1 || frameHeight < 1 || frames < 1)
        return {};

    const auto horizontal = FilmstripLayout::makeHorizontal (width, height, frameWidth, frameHeight, frames);
    const auto vertical = FilmstripLayout::makeVertical (width, height, frameWidth, frameHeight, frames);

    if (horizontal.fits (width, height))
        return horizontal;

    if (vertical.fits (width, height))
        return vertical;

    // Reached when neither strip fits fully, for example when the frames are too tall. A name with
    // 64x64 and 10 frames on a 640x50 image still counts as horizontal, since 640 / 10 is 64.
    if (width / frames >= frameWidth)
        return horizontal;

    return height / frames >= frameHeight ? Guess (vertical) : Guess();
}

/** Square frames if the strip divides into them, else as near the usual count as divides it; 0 when none does. */
int guessFrameLength (int length, int breadth)
{
    constexpr int usualFrameCount = 128;

    if (length % breadth == 0)
        return breadth;

    auto best = 0;

    // A strip 1000 long and 300 broad is not divisible into squares; of the counts that divide
    // 1000, 125 is nearest to 128, so frames are 8 long. On a tie the smaller count stays.
    for (int count = 2; count <= std::min (FilmstripLayout::maxFrames, length / minFrameSize); ++count)
        if (length % count == 0
            && (best == 0 || std::abs (count - usualFrameCount) < std::abs (best - usualFrameCount)))
            best = count;

    return best > 0 ? length / best : 0;
}

Guess guessGrid (int width, int height)
{
    // Assumes about as many cells along the shorter side as each cell has pixels: 1024x1024 gives
    // 32 columns of 32x32 frames, 1024 in all. A shorter side below 16 gives no guess.
    const auto cellSize = static_cast<int> (std::sqrt (std::min (width, height)));

    if (cellSize < minFrameSize)
        return {};

    const auto columns = width / cellSize;
    const auto frameWidth = width / columns;
    const auto frameHeight = height / (height / cellSize);

    return FilmstripLayout { Mode::grid, (height / frameHeight) * (width / frameWidth), frameWidth, frameHeight,
                             columns };
}

Guess guessFromProportions (int width, int height)
{
    if (width / 2 >= height)
    {
        // The count of 0 below makes makeHorizontal derive it from the frame width.
        const auto frameWidth = guessFrameLength (width, height);
        return frameWidth > 0 ? FilmstripLayout::makeHorizontal (width, height, frameWidth, height, 0) : Guess();
    }

    if (const auto frameHeight = height / 2 >= width ? guessFrameLength (height, width) : 0; frameHeight > 0)
        return FilmstripLayout::makeVertical (width, height, width, frameHeight, 0);

    return guessGrid (width, height);
}

} // namespace

FilmstripLayout FilmstripLayout::detect (const juce::Image& image, const juce::String& fileName)
{
    const auto width = image.getWidth();
    const auto height = image.getHeight();

    if (width < 1 || height < 1)
        return {};

    if (const auto hinted = guessFromName (fileName, width, height))
        return *hinted;

    return guessFromProportions (width, height)
        .value_or (makeHorizontal (width, height, 0, 0, FilmstripLayout().frames));
}

FilmstripLayout FilmstripLayout::detect (const juce::Image& image, const Widget& widget)
{
    return detect (image, PathText::getFileName (widget.imagePath));
}

void FilmstripLayout::parseSizeHints (const juce::String& fileName, int& hintedWidth, int& hintedHeight,
                                      int& hintedFrames)
{
    hintedWidth = hintedHeight = hintedFrames = 0;
    const auto name = PathText::getFileNameWithoutExtension (fileName).toLowerCase();

    // In knob_64x64_128f the digits on both sides of the x give the size, and those before the f
    // give the count.
    if (const auto cross = name.indexOfChar ('x'); cross > 0)
    {
        hintedWidth = readNumberBefore (name, cross);
        hintedHeight = readNumberAfter (name, cross);
        hintedFrames = readNumberBefore (name, name.indexOfChar ('f'));
    }
}

} // namespace Orvane
