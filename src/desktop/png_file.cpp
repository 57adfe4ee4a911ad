// PNG reading and writing.
#include "desktop/png_file.h"

#include <csetjmp>
#include <cstdio>
#include <memory>

#include <png.h>

namespace Desktop {
namespace {

// unique_ptr calls its deleter for non-null pointers only, so a failed fopen does not reach
// fclose.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// libpng reports errors by long-jumping out; the message is kept for the caller.
void OnError(png_structp png, png_const_charp message) {
    // This is the caller's `error` string, handed to libpng when the read or write struct was
    // created.
    auto* error = static_cast<std::string*>(png_get_error_ptr(png));
    if (error)
        *error = message;
    // libpng does not allow an error handler to return. The jump lands at the setjmp in Read or
    // Write, which frees the structs.
    png_longjmp(png, 1);
}
// Warnings are dropped, so they neither stop the work nor overwrite `error`.
void OnWarning(png_structp, png_const_charp) {}

} // namespace

// On failure `image` may already have its new size and part of its pixels, so callers should use
// it only when this returns true.
bool PngFile::Read(const std::filesystem::path& path, RgbaImage& image, std::string& error) {
    FilePtr file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        error = "cannot open " + path.string();
        return false;
    }
    png_byte signature[8];
    // A file shorter than eight bytes fails here as well, before libpng is set up.
    if (std::fread(signature, 1, sizeof signature, file.get()) != sizeof signature ||
        png_sig_cmp(signature, 0, sizeof signature) != 0) {
        error = path.string() + " is not a PNG file";
        return false;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, OnError, OnWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // `info` is null when either struct could not be made, so one test covers both.
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        error = "out of memory reading " + path.string();
        return false;
    }
    // Declared before setjmp so that a jump does not pass over its construction; it is then
    // destroyed normally on either return.
    std::vector<png_bytep> rows;
    // Errors raised below, the size check's included, resume here with a non-zero result. OnError
    // has filled `error` by then, and the path is put in front of it.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        error = path.string() + ": " + error;
        return false;
    }
    png_init_io(png, file.get());
    // The eight signature bytes are already consumed. Without this libpng would look for them
    // again at the wrong place in the file.
    png_set_sig_bytes(png, sizeof signature);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    // Checked before the pixel buffer is allocated: the largest accepted picture, 8192 by 8192,
    // takes 268,435,456 bytes.
    if (width == 0 || height == 0 || width > MaxSide || height > MaxSide)
        png_error(png, "image size out of range");
    // Palettes become RGB, low-depth greys become 8-bit and transparency entries become alpha.
    // With the next three settings, each pixel ends up as four bytes.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    // Applies to pictures that have no alpha of their own, which become fully opaque.
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Fixes the row layout from the conversions requested above, so they must all come before it.
    png_read_update_info(png, info);
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    // The cast comes first so the product is computed in size_t and not in 32 bits.
    image.pixels.assign(static_cast<std::size_t>(width) * height * 4, 0);
    rows.resize(height);
    // The row pointers lead straight into `image.pixels`, which must not be resized until reading
    // is done.
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = image.pixels.data() + static_cast<std::size_t>(y) * width * 4;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

bool PngFile::Write(const std::filesystem::path& path, const RgbaImage& image, std::string& error) {
    // The buffer must match the size exactly: a picture of 2 by 3 needs 24 bytes. At relies on
    // this in the loop below.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        error = "no picture to write";
        return false;
    }
    FilePtr file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        error = "cannot write " + path.string();
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, OnError, OnWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        error = "out of memory writing " + path.string();
        return false;
    }
    // Holds one row without alpha and is reused for the whole picture. Like `rows` in Read, it is
    // made before setjmp.
    std::vector<png_byte> row(static_cast<std::size_t>(image.width) * 3);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        error = path.string() + ": " + error;
        return false;
    }
    png_init_io(png, file.get());
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Copies channels 0 to 2 and leaves out channel 3: the pixel at x = 2 comes from bytes 8 to 10
    // of its source row and goes to bytes 6 to 8 here.
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x)
            for (int c = 0; c < 3; ++c)
                row[static_cast<std::size_t>(x) * 3 + c] = image.At(x, y)[c];
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Output still buffered may fail to reach the disk, and the closer ignores what fclose
    // returns, so the flush is what reports a full disk.
    if (std::fflush(file.get()) != 0) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

} // namespace Desktop
