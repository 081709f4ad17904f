/*
 * Converts between picture files and bitmaps through GdkPixbuf. A bitmap holds premultiplied ARGB
 * in one 32-bit number per pixel, while GdkPixbuf holds separate bytes with plain colours, so each
 * direction has a loop that multiplies or divides by alpha. Unreadable input gives an empty result
 * when decoding, whereas encoding throws.
 */
#include "render/codec.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <stdexcept>

#include "render/raster.h"

namespace saporia {
namespace {

// Pictures come from the network, so only these decoders ever see them. They would show half a file as half a
// picture, so its end marker has to be there.
const char* formatOf(std::string_view bytes) {
  // The end marker may stand anywhere, so extra bytes after it do not make a picture fail.
  if (bytes.starts_with("\x89PNG") && bytes.rfind("IEND") != bytes.npos) return "png";
  if (bytes.starts_with("\xFF\xD8") && bytes.rfind("\xFF\xD9") != bytes.npos) return "jpeg";
  return bytes.starts_with("GIF8") ? "gif" : nullptr;
}

// Called once the header is read, before any pixels are allocated. A size of nothing ends the decoding.
void refuseIfAbsurd(GdkPixbufLoader* loader, int width, int height, bool* refused) {
  *refused = width > kLongestPictureSide || height > kLongestPictureSide;
  if (*refused) gdk_pixbuf_loader_set_size(loader, 0, 0);
}

Bitmap toBitmap(const GdkPixbuf* picture) {
  Bitmap bitmap{gdk_pixbuf_get_width(picture), gdk_pixbuf_get_height(picture)};
  bitmap.pixels.reserve(static_cast<std::size_t>(bitmap.width) * bitmap.height);
  const int channels = gdk_pixbuf_get_n_channels(picture);
  for (long row = 0; row < bitmap.height; ++row) {
    // Rows may be padded, so each start is worked out from the rowstride instead of running on
    // from the row before.
    const guint8* in = gdk_pixbuf_read_pixels(picture) + row * gdk_pixbuf_get_rowstride(picture);
    for (int column = 0; column < bitmap.width; ++column, in += channels) {
      const std::uint32_t alpha = channels == 4 ? in[3] : 255;
      const auto faded = [alpha](std::uint32_t channel) { return (channel * alpha + 127) / 255; };
      bitmap.pixels.push_back(alpha << 24 | faded(in[0]) << 16 | faded(in[1]) << 8 | faded(in[2]));
    }
  }
  return bitmap;
}

Owned<GdkPixbuf> toPixbuf(const Bitmap& bitmap, bool withAlpha) {
  // The loop below takes one span of `width` pixels per row, so the count has to match exactly.
  // The 1L keeps the product from overflowing an int.
  if (bitmap.width <= 0 || bitmap.height <= 0 || std::ssize(bitmap.pixels) != 1L * bitmap.width * bitmap.height) {
    throw std::runtime_error("the picture has no pixels");
  }
  Owned<GdkPixbuf> picture(gdk_pixbuf_new(GDK_COLORSPACE_RGB, withAlpha, 8, bitmap.width, bitmap.height));
  if (!picture) throw std::bad_alloc();
  for (long row = 0; row < bitmap.height; ++row) {
    guint8* out = gdk_pixbuf_get_pixels(picture.get()) + row * gdk_pixbuf_get_rowstride(picture.get());
    for (const std::uint32_t pixel : std::span(bitmap.pixels).subspan(row * bitmap.width, bitmap.width)) {
      const std::uint32_t alpha = withAlpha ? pixel >> 24 : 255;
      // Undoes the premultiplying, with rounding. A channel of 200 at alpha 128 is stored as 100
      // and comes back as 199, so clear pixels may lose a little. Without an alpha channel the
      // stored value passes unchanged, as if laid over black.
      for (const int shift : {16, 8, 0}) *out++ = alpha ? ((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha : 0;
      if (withAlpha) *out++ = alpha;
    }
  }
  return picture;
}

std::string encode(const Owned<GdkPixbuf>& picture, const char* format, const char* option, int value) {
  char* bytes = nullptr;
  gsize size = 0;
  if (!gdk_pixbuf_save_to_buffer(picture.get(), &bytes, &size, format, nullptr, option, std::to_string(value).c_str(),
                                 nullptr)) {
    throw std::runtime_error(std::string("cannot encode the picture as ") + format);
  }
  const Owned<char, g_free> owned(bytes);
  // The size is passed along because the file may contain zero bytes. The string copies them
  // before `owned` frees the buffer.
  return {bytes, size};
}

}  // namespace

std::optional<Bitmap> decodePicture(std::string_view bytes) {
  const char* format = formatOf(bytes);
  const Owned<GdkPixbufLoader> loader(format ? gdk_pixbuf_loader_new_with_type(format, nullptr) : nullptr);
  if (!loader) return std::nullopt;

  bool refused = false;
  g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(refuseIfAbsurd), &refused);
  const bool written =
      gdk_pixbuf_loader_write(loader.get(), reinterpret_cast<const guchar*>(bytes.data()), bytes.size(), nullptr);
  // A loader has to be closed before it is let go, even after a failed write. The loader owns the
  // picture, so its pixels are copied out while it still lives.
  const bool closed = gdk_pixbuf_loader_close(loader.get(), nullptr);
  const GdkPixbuf* picture = written && closed && !refused ? gdk_pixbuf_loader_get_pixbuf(loader.get()) : nullptr;
  return picture ? std::optional(toBitmap(picture)) : std::nullopt;
}

std::string encodePng(const Bitmap& bitmap) {
  constexpr int kQuickCompression = 2;
  // Alpha is the top byte, so any smaller number is not fully opaque. A solid bitmap is saved
  // without an alpha channel.
  const bool seeThrough = std::ranges::any_of(bitmap.pixels, [](std::uint32_t pixel) { return pixel < 0xFF000000; });
  return encode(toPixbuf(bitmap, seeThrough), "png", "compression", kQuickCompression);
}

std::string encodeJpeg(const Bitmap& bitmap, int quality) {
  return encode(toPixbuf(bitmap, false), "jpeg", "quality", std::clamp(quality, 0, 100));
}

}  // namespace saporia
