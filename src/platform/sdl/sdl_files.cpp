// Pictures and sounds written to disk: screenshots of a frame and the export of every asset.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_detail.h"
#include "platform/sdl/sdl_render.h"

namespace cf::sdl {

namespace {

namespace fs = std::filesystem;

// Last step of every picture this code writes: screenshots, single images, sprite strips and the
// contact sheet. On failure `error` names the path and the reason; on success it is left
// untouched.
bool write_png(const Image& img, const fs::path& path, std::string& error) {
  if (img.width <= 0 || img.height <= 0) {
    error = "cannot write \"" + path.string() + "\": the picture is empty";
    return false;
  }
  // SDL only reads the pixels; the surface borrows them for the call.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(img.pixels.data()), img.width, img.height,
                                         32, img.width * static_cast<int>(sizeof(std::uint32_t)),
                                         SDL_PIXELFORMAT_ARGB8888),
      &SDL_FreeSurface);
  if (!surface) {
    error = "cannot write \"" + path.string() + "\": " + SDL_GetError();
    return false;
  }
  if (IMG_SavePNG(surface.get(), path.string().c_str()) != 0) {
    error = "cannot write \"" + path.string() + "\": " + IMG_GetError();
    return false;
  }
  return true;
}

// Nearest-neighbour enlargement: each source pixel becomes a block of `scale` by `scale`. At scale
// 3, output columns 0 to 2 read source column 0 and columns 3 to 5 read column 1. Callers check
// that the scale is 1 or more, which the divisions below depend on.
Image scaled(const Image& src, int scale) {
  if (scale == 1) return src;
  Image out(src.width * scale, src.height * scale);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x)
      out.pixels[static_cast<std::size_t>(y) * out.width + x] = src.at(x / scale, y / scale);
  return out;
}

// Lays a frame over an opaque picture, mixing by the frame's alpha.
void composite(Image& dst, const Image& src, int ox, int oy) {
  for (int y = 0; y < src.height; ++y)
    for (int x = 0; x < src.width; ++x) {
      const std::uint32_t s = src.at(x, y);
      const unsigned a = alpha_of(s);
      // Besides skipping clear pixels, this clips a frame that reaches past the picture's edge, so
      // the reads and writes below stay inside it.
      if (a == 0 || !dst.contains(ox + x, oy + y)) continue;
      const std::uint32_t d = dst.at(ox + x, oy + y);
      auto mix = [a](std::uint32_t sp, std::uint32_t dp, int shift) {
        const unsigned sc = (sp >> shift) & 0xFF, dc = (dp >> shift) & 0xFF;
        // Adding 127 rounds to the nearest. With a = 128, 255 over 112 sums to 46864, about 183.8
        // times 255, and gives 184 where plain division would give 183. At a = 255 the result is
        // exactly the frame's own value.
        return static_cast<std::uint8_t>((sc * a + dc * (255 - a) + 127) / 255);
      };
      dst.set(ox + x, oy + y, argb(mix(s, d, 16), mix(s, d, 8), mix(s, d, 0)));
    }
}

// Frame f starts at column f * width, so every cell has the sprite's size: three frames 16 wide
// make a strip of 48, the last one starting at 32. A frame larger than the sprite's size is cut to
// its cell.
Image strip_of(const Sprite& s) {
  Image strip(s.width * s.frame_count(), s.height);
  for (int f = 0; f < s.frame_count(); ++f) {
    const Image& img = s.frames[static_cast<std::size_t>(f)];
    for (int y = 0; y < std::min(img.height, s.height); ++y)
      for (int x = 0; x < std::min(img.width, s.width); ++x) strip.set(f * s.width + x, y, img.at(x, y));
  }
  return strip;
}

// Every sprite's first frame, row after row, on a grey that neither dark nor light art gets
// lost against.
Image contact_sheet(const SpriteRegistry& sprites) {
  constexpr int kGap = 4;
  constexpr int kRowWidth = 1024;
  constexpr std::uint32_t kBackground = argb(112, 112, 120);
  struct Spot {
    const Image* frame;
    int x, y;
  };
  // Places are settled first and pixels drawn afterwards, because the sheet's size is known only
  // once the last frame has its spot. The spots point at the frames instead of copying them.
  std::vector<Spot> spots;
  int x = kGap, y = kGap, row_height = 0, width = kGap;
  for (const Sprite& s : sprites.all()) {
    if (s.frame_count() == 0) continue;
    const Image& f = s.frames.front();
    // A frame 32 wide at x = 1000 would need 1036 pixels, so it starts a new row. The test on kGap
    // stops a frame wider than the whole row from wrapping when it is already first; it gets
    // placed there and the sheet widens to fit it.
    if (x > kGap && x + f.width + kGap > kRowWidth) {
      x = kGap;
      y += row_height + kGap;
      row_height = 0;
    }
    spots.push_back({&f, x, y});
    x += f.width + kGap;
    width = std::max(width, x);
    row_height = std::max(row_height, f.height);
  }
  // With no frames at all this still makes a picture of 4 by 8 pixels, which write_png accepts.
  Image sheet(width, y + row_height + kGap, kBackground);
  for (const Spot& s : spots) composite(sheet, *s.frame, s.x, s.y);
  return sheet;
}

bool write_wav(const SoundData& sound, const std::vector<std::int16_t>& samples, const fs::path& path,
               std::string& error) {
  std::ofstream out(path, std::ios::binary);
  const std::vector<std::uint8_t> header = wav_header(sound.sample_rate, samples.size());
  out.write(reinterpret_cast<const char*>(header.data()), static_cast<std::streamsize>(header.size()));
  std::vector<std::uint8_t> data;
  data.reserve(samples.size() * 2);
  for (std::int16_t v : samples) {
    // WAV stores 16-bit samples low byte first, so the bytes are split by hand whatever the
    // machine's own order. A sample of -2 is 0xFFFE and goes out as FE, then FF.
    const auto u = static_cast<std::uint16_t>(v);
    data.push_back(static_cast<std::uint8_t>(u));
    data.push_back(static_cast<std::uint8_t>(u >> 8));
  }
  out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
  // A failed open is noticed here too: the stream stays in its failed state and the writes above
  // do nothing.
  if (!out) {
    error = "cannot write \"" + path.string() + "\"";
    return false;
  }
  return true;
}

}  // namespace

// Draws the world's current draw list afresh at room size instead of reading a window back. The
// enlargement comes after rendering, so each room pixel turns into an exact block.
bool save_screenshot(const World& world, const std::string& path, int scale, std::string& error) {
  if (scale < 1) {
    error = "the screenshot scale must be 1 or more";
    return false;
  }
  const Rgb background = world.room() ? world.room()->background : Rgb{0, 0, 0};
  Image frame;
  if (!render_to_image(world.canvas().commands(), world.sprites(), world.fonts(), background,
                       world.room_width(), world.room_height(), frame, error)) {
    error = "cannot take the screenshot: " + error;
    return false;
  }
  // The room is opaque: blending over it leaves the alpha channel short of full, which is not a
  // property of the picture.
  for (std::uint32_t& p : frame.pixels) p |= 0xFF000000u;
  return write_png(scaled(frame, scale), path, error);
}

// The image's own alpha is written as it stands, unlike in save_screenshot and save_drawing, which
// force it to full.
bool save_png(const Image& image, const std::string& path, int scale, std::string& error) {
  if (scale < 1) {
    error = "the picture's scale must be 1 or more";
    return false;
  }
  return write_png(scaled(image, scale), path, error);
}

// The same steps as save_screenshot for a canvas without a world: the sprites and fonts come from
// the canvas, the size and background from the caller.
bool save_drawing(const Canvas& canvas, Rgb background, int width, int height, const std::string& path,
                  int scale, std::string& error) {
  if (scale < 1 || width < 1 || height < 1) {
    error = "the picture needs a size and a scale of 1 or more";
    return false;
  }
  Image picture;
  if (!render_to_image(canvas.commands(), canvas.sprites(), canvas.fonts(), background, width, height,
                       picture, error)) {
    error = "cannot draw the picture: " + error;
    return false;
  }
  for (std::uint32_t& p : picture.pixels) p |= 0xFF000000u;
  return write_png(scaled(picture, scale), path, error);
}

// Stops at the first failure and leaves the files already written in place. The contact sheet
// comes last, so it is written only when every strip and sound before it succeeded.
bool export_assets(const SpriteRegistry& sprites, const SoundRegistry& sounds, const std::string& dir,
                   std::string& error) {
  const fs::path root(dir);
  std::error_code ec;
  fs::create_directories(root, ec);
  // A folder that already exists is no error to create_directories, so exporting into the same
  // place again works.
  if (ec || !fs::is_directory(root)) {
    error = "cannot make the folder \"" + dir + "\"" + (ec ? ": " + ec.message() : std::string());
    return false;
  }
  for (const Sprite& s : sprites.all()) {
    if (s.frame_count() == 0 || s.width <= 0 || s.height <= 0) continue;
    if (!write_png(strip_of(s), root / (safe_file_stem(s.name, s.id) + ".png"), error)) return false;
  }
  for (const SoundData& snd : sounds.all()) {
    const Samples samples = sounds.acquire_now(snd.id);  // a track made on demand is made here
    if (!samples || !write_wav(snd, *samples, root / (safe_file_stem(snd.name, snd.id) + ".wav"), error))
      return false;
  }
  return write_png(contact_sheet(sprites), root / "contact_sheet.png", error);
}

}  // namespace cf::sdl
