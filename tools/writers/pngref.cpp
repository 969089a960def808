// The libpng reference decoder.
#include "tools/writers/pngref.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

namespace {

// Decodes a PNG held in memory to 8-bit RGBA with libpng. libpng pulls its input through
// readBytes, which moves along the SOURCE, and decode sets up the conversions and reads all rows
// into one buffer. Errors inside libpng jump back to the setjmp in decode, which frees everything
// and reports failure. pngRefDecode copies the buffer into the caller's vector and deletes it.
struct SOURCE {
    const u8* data;
    size_t size;
    size_t pos;
};

void readBytes(png_structp png, png_bytep out, png_size_t n) {
    SOURCE* s = static_cast<SOURCE*>(png_get_io_ptr(png));
    // pos never passes size, so the subtraction cannot wrap. png_error does not return.
    if (n > s->size - s->pos) png_error(png, "read past the end");
    std::memcpy(out, s->data + s->pos, n);
    s->pos += n;
}

void quiet(png_structp, png_const_charp) {}

// Everything here is plain data, so the jump out of libpng leaves nothing
// undestroyed; the rows go to a buffer allocated before the jump point.
bool decode(const u8* data, size_t size, u32* width, u32* height, u8** pixels) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, quiet);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    SOURCE src{data, size, 0};
    // Both pointers are assigned after setjmp; without volatile their values would be
    // indeterminate after the jump, and the deletes there need them.
    u8* volatile buf = nullptr;
    png_bytep* volatile rows = nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        delete[] buf;
        delete[] rows;
        return false;
    }
    png_set_read_fn(png, &src, readBytes);
    // Chunks with a wrong CRC are used without a warning instead of stopping the decoding.
    png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
    png_read_info(png, info);
    png_uint_32 w = png_get_image_width(png, info);
    png_uint_32 h = png_get_image_height(png, info);
    int ct = png_get_color_type(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    if (ct == PNG_COLOR_TYPE_GRAY || ct == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    // Adds an opaque alpha byte only where the file brings no alpha; a tRNS chunk already becomes
    // alpha through png_set_expand.
    if (!(ct & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // The buffer below has four bytes per pixel, so any other row size must stop here.
    if (png_get_rowbytes(png, info) != static_cast<size_t>(w) * 4) png_error(png, "not RGBA");
    buf = new u8[static_cast<size_t>(w) * h * 4];
    rows = new png_bytep[h];
    for (png_uint_32 y = 0; y < h; ++y) rows[y] = buf + static_cast<size_t>(y) * w * 4;
    png_read_image(png, rows);
    png_destroy_read_struct(&png, &info, nullptr);
    delete[] rows;
    *width = w;
    *height = h;
    *pixels = buf;
    return true;
}

} // namespace

bool pngRefDecode(const u8* data, size_t size, u32* width, u32* height, std::vector<u8>* rgba) {
    u8* pixels = nullptr;
    u32 w = 0, h = 0;
    // On failure the vector is left empty, and width and height keep their old values.
    rgba->clear();
    if (!decode(data, size, &w, &h, &pixels)) return false;
    rgba->assign(pixels, pixels + static_cast<size_t>(w) * h * 4);
    delete[] pixels;
    *width = w;
    *height = h;
    return true;
}
