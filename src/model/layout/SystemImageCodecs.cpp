/*
 * Decodes PNG and JPEG data straight into the pixels of a JUCE image of a size known beforehand.
 * Library errors leave through longjmp, so each decoder is split in two: the outer function owns
 * the image and the library's structures, and the inner one calls setjmp and reads the rows.
 * Control returns to the outer function on success and failure alike, and it frees the structures
 * in both cases.
 */
#include "model/layout/SystemImageCodecs.h"

#if JUCE_LINUX

    #include <csetjmp>
    #include <cstdio>

    #include <jpeglib.h>
    #include <png.h>

namespace Orvane::SystemImageCodecs
{
namespace
{

using Bitmap = juce::Image::BitmapData;

static_assert (juce::PixelARGB::indexB == 0 && juce::PixelARGB::indexA == 3 && juce::PixelRGB::indexB == 0,
               "Rows are decoded straight into the image, blue first");

void takePngBytes (png_structp png, png_bytep destination, size_t numBytes)
{
    // The view belongs to decodePng, which registers its address; each call takes its bytes off
    // the front. png_error does not return.
    auto& rest = *static_cast<std::string_view*> (png_get_io_ptr (png));

    if (numBytes > rest.size())
        png_error (png, "Truncated");

    rest.remove_prefix (rest.copy (reinterpret_cast<char*> (destination), numBytes));
}

/** An error jumps back to the top, so nothing that is made in here may have a destructor. */
bool readPngRows (png_structp png, png_infop info, const Bitmap& bitmap)
{
    if (setjmp (png_jmpbuf (png)) != 0)
        return false;

    png_read_info (png, info);
    // These settings turn every PNG format into four bytes a pixel, in the order blue, green, red,
    // alpha. Palettes and low bit depths are expanded, 16 bits become 8, and an opaque alpha is
    // added where there is none.
    png_set_expand (png);
    png_set_strip_16 (png);
    png_set_gray_to_rgb (png);
    png_set_bgr (png);
    png_set_add_alpha (png, 0xff, PNG_FILLER_AFTER);
    const auto numPasses = png_set_interlace_handling (png);
    png_read_update_info (png, info);

    // The row size is valid only after the update above. A longer row would be written past the
    // end of the image's line.
    if (png_get_rowbytes (png, info) != static_cast<size_t> (bitmap.width) * sizeof (juce::PixelARGB)
        || png_get_image_height (png, info) != static_cast<png_uint_32> (bitmap.height))
        return false;

    for (int row = 0; row < numPasses * bitmap.height; ++row)
        png_read_row (png, bitmap.getLinePointer (row % bitmap.height), nullptr);

    return true;
}

void premultiply (const Bitmap& bitmap)
{
    // PNG stores colours independent of alpha, whereas JUCE's ARGB pixels hold them already
    // multiplied by it.
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            reinterpret_cast<juce::PixelARGB*> (bitmap.getPixelPointer (x, y))->premultiply();
}

/** As for readPngRows. */
bool readJpegRows (jpeg_decompress_struct& jpeg, std::jmp_buf& onError, std::string_view bytes, const Bitmap& bitmap)
{
    if (setjmp (onError) != 0)
        return false;

    // Keeps err and client_data, which the caller has set, so a failure in here can already jump.
    jpeg_create_decompress (&jpeg);
    jpeg_mem_src (&jpeg, reinterpret_cast<const unsigned char*> (bytes.data()), bytes.size());
    jpeg_read_header (&jpeg, TRUE);

    if (jpeg.image_width != (JDIMENSION) bitmap.width || jpeg.image_height != (JDIMENSION) bitmap.height)
        return false;

    // Must come after the header is read, which sets the default colour space, and before
    // decompression starts.
    jpeg.out_color_space = JCS_EXT_BGR;
    jpeg_start_decompress (&jpeg);

    for (int y = 0; y < bitmap.height; ++y)
        if (auto* row = bitmap.getLinePointer (y); jpeg_read_scanlines (&jpeg, &row, 1) != 1)
            return false;

    return true;
}

} // namespace

juce::Image decodePng (std::string_view bytes, int width, int height)
{
    juce::Image image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
    const Bitmap bitmap (image, Bitmap::readWrite);

    const auto onError = [] (png_structp failed, png_const_charp) { png_longjmp (failed, 1); };
    const auto onWarning = [] (png_structp, png_const_charp) {};

    auto* png = png_create_read_struct (PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
    auto* info = png_create_info_struct (png);
    png_set_read_fn (png, &bytes, takePngBytes);

    // A failed png_create_read_struct also ends here, as it leaves info null.
    const auto decoded = info != nullptr && readPngRows (png, info, bitmap);
    png_destroy_read_struct (&png, &info, nullptr);

    if (! decoded)
        return {};

    premultiply (bitmap);
    return image;
}

juce::Image decodeJpeg (std::string_view bytes, int width, int height)
{
    juce::Image image (juce::Image::RGB, width, height, true, juce::SoftwareImageType());
    const Bitmap bitmap (image, Bitmap::readWrite);

    // These live outside the function that calls setjmp, so they are still valid after a jump and
    // can be cleaned up.
    std::jmp_buf onError;
    jpeg_error_mgr errors {};
    jpeg_decompress_struct jpeg {};
    jpeg.client_data = &onError;
    jpeg.err = jpeg_std_error (&errors);
    // libjpeg's own handler would end the process.
    errors.error_exit = [] (j_common_ptr failed)
    { std::longjmp (*static_cast<std::jmp_buf*> (failed->client_data), 1); };
    errors.output_message = [] (j_common_ptr) {};

    const auto decoded = readJpegRows (jpeg, onError, bytes, bitmap);
    jpeg_destroy_decompress (&jpeg);
    return decoded ? image : juce::Image();
}

} // namespace Orvane::SystemImageCodecs

#endif
