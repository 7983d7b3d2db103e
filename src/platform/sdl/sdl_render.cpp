/*
 * Turns a list of draw commands into SDL calls, either on a renderer the caller owns or, through
 * render_to_image, into a plain picture in memory. A full render clears the target and passes the
 * list to draw_over, which sends each command to the draw overload for its kind. Sprites and text
 * both take their pixels from sheet(), which builds a sprite's texture at first use and discards
 * all textures when the registry's revision changes. Textures are shared between draws, so each
 * draw sets the tint and alpha it needs before copying. The renderer must outlive the textures.
 */
#include "platform/sdl/sdl_render.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "platform/sdl/sdl_detail.h"

namespace cf::sdl {

namespace {

// The clamp keeps an alpha outside 0 to 1 from wrapping round in the byte; 0.5 gives 127.5 and
// rounds to 128.
Uint8 alpha_byte(double alpha) { return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)); }

// Floor, not a plain cast, so positions left of or above zero move the same way as the others:
// -0.5 becomes -1, where a cast would give 0.
int snap(double v) { return static_cast<int>(std::floor(v)); }

void fill(SDL_Renderer* r, int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) return;
  const SDL_Rect rect{x, y, w, h};
  SDL_RenderFillRect(r, &rect);
}

// How far a rounded rectangle's corners are cut: two pixels on a box big enough to show it, one
// on a small one, none on a line.
int corner_cut(int w, int h) {
  // The shorter side decides, so a bar of 100 by 6 gets a cut of one pixel.
  const int m = std::min(w, h);
  return m >= 8 ? 2 : m >= 3 ? 1 : 0;
}

}  // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, const SpriteRegistry& sprites)
    : renderer_(renderer), sprites_(sprites) {
  SDL_RendererInfo info{};
  // If the query fails the width stays 0, which sheet() takes as no limit.
  if (SDL_GetRendererInfo(renderer_, &info) == 0) max_texture_width_ = info.max_texture_width;
}

DrawListRenderer::~DrawListRenderer() { release(); }

// Clearing the list also forgets which sprites were tried, so each is built again when next drawn.
// The renderer must still be alive here.
void DrawListRenderer::release() {
  for (Sheet& s : sheets_)
    if (s.texture) SDL_DestroyTexture(s.texture);
  sheets_.clear();
}

// Gives the sprite's texture, or null when there is nothing to draw. The pointer leads into
// `sheets_`, which a later call may resize or clear, so use it before asking for another sheet.
DrawListRenderer::Sheet* DrawListRenderer::sheet(int sprite) {
  // A sprite can be replaced under the same id, so an old texture could show the wrong picture;
  // any change in the registry drops them all.
  if (revision_ != sprites_.revision()) {
    release();
    revision_ = sprites_.revision();
  }
  const Sprite* s = sprites_.get(sprite);
  if (!s || s->frame_count() == 0 || s->width <= 0 || s->height <= 0) return nullptr;
  if (sheets_.size() <= static_cast<std::size_t>(sprite))
    sheets_.resize(static_cast<std::size_t>(sprite) + 1);
  Sheet& sh = sheets_[static_cast<std::size_t>(sprite)];
  // The attempt is noted before the texture is made, so one that fails is not tried again on every
  // frame, only after the registry changes.
  if (sh.tried) return sh.texture ? &sh : nullptr;
  sh.tried = true;

  const int n = s->frame_count();
  // With a limit of 4096, a sprite 300 wide fits 13 columns, and 20 frames take two rows of 13 and
  // 7. At least one column is kept even for a sprite wider than the limit, as the row count
  // divides by it.
  const int limit = max_texture_width_ > 0 ? std::max(1, max_texture_width_ / s->width) : n;
  sh.columns = std::min(n, limit);
  const int rows = (n + sh.columns - 1) / sh.columns;
  const int w = sh.columns * s->width, h = rows * s->height;
  // Starts fully transparent, so a frame smaller than the sprite's size leaves clear pixels around
  // it.
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
  for (int f = 0; f < n; ++f) {
    const Image& img = s->frames[static_cast<std::size_t>(f)];
    const int ox = (f % sh.columns) * s->width, oy = (f / sh.columns) * s->height;
    // Only the part shared by the frame and its cell is copied, so an oversized frame cannot spill
    // into its neighbour.
    for (int y = 0; y < std::min(img.height, s->height); ++y)
      std::memcpy(&pixels[static_cast<std::size_t>(oy + y) * static_cast<std::size_t>(w) +
                          static_cast<std::size_t>(ox)],
                  &img.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width)],
                  static_cast<std::size_t>(std::min(img.width, s->width)) * sizeof(std::uint32_t));
  }
  sh.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!sh.texture) return nullptr;
  SDL_UpdateTexture(sh.texture, nullptr, pixels.data(), w * static_cast<int>(sizeof(std::uint32_t)));
  SDL_SetTextureBlendMode(sh.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(sh.texture, SDL_ScaleModeNearest);
  return &sh;
}

// Mirrors the layout made in sheet(): with 13 columns of width 300, frame 15 is at x = 600 in the
// second row. The frame must already be within the sprite's count.
SDL_Rect DrawListRenderer::frame_rect(const Sprite& s, const Sheet& sh, int frame) const {
  return SDL_Rect{(frame % sh.columns) * s.width, (frame / sh.columns) * s.height, s.width, s.height};
}

void DrawListRenderer::render(const std::vector<DrawCommand>& commands, const FontRegistry& fonts,
                              Rgb background) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
  SDL_RenderClear(renderer_);
  draw_over(commands, fonts);
}

void DrawListRenderer::draw_over(const std::vector<DrawCommand>& commands, const FontRegistry& fonts) {
  // This mode governs the filled rectangles; textures carry their own, set in sheet().
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const DrawCommand& cmd : commands) {
    if (const auto* sp = std::get_if<DrawSpriteCmd>(&cmd))
      draw(*sp);
    else if (const auto* tx = std::get_if<DrawTextCmd>(&cmd))
      draw(*tx, fonts);
    else if (const auto* rc = std::get_if<DrawRectCmd>(&cmd))
      draw(*rc);
  }
}

void DrawListRenderer::draw(const DrawSpriteCmd& c) {
  if (c.alpha <= 0) return;
  const Sprite* s = sprites_.get(c.sprite);
  Sheet* sh = sheet(c.sprite);
  if (!s || !sh) return;
  const SpritePlacement p =
      place_sprite(s->width, s->height, s->xorigin, s->yorigin, c.x, c.y, c.xscale, c.yscale);
  if (p.width <= 0 || p.height <= 0) return;
  // A frame number out of range shows the nearest end: frame 9 of a four-frame sprite draws frame
  // 3.
  const SDL_Rect src = frame_rect(*s, *sh, std::clamp(c.frame, 0, s->frame_count() - 1));
  SDL_SetTextureColorMod(sh->texture, c.blend.r, c.blend.g, c.blend.b);
  SDL_SetTextureAlphaMod(sh->texture, alpha_byte(c.alpha));
  const SDL_Rect dst{p.left, p.top, p.width, p.height};
  if (c.angle == 0 && !p.flip_x && !p.flip_y) {
    SDL_RenderCopy(renderer_, sh->texture, &src, &dst);
    // A lit face: the picture once more, added as grey over itself, so only its own pixels lighten.
    if (c.lighten > 0) {
      const auto add = static_cast<Uint8>(std::clamp(c.lighten, 0.0, 1.0) * 255);
      SDL_SetTextureColorMod(sh->texture, add, add, add);
      SDL_SetTextureBlendMode(sh->texture, SDL_BLENDMODE_ADD);
      SDL_RenderCopy(renderer_, sh->texture, &src, &dst);
      // The blend mode stays with the shared texture, so without this the sprite's next draw would
      // be added too. The colour needs no restoring, since each draw sets it.
      SDL_SetTextureBlendMode(sh->texture, SDL_BLENDMODE_BLEND);
    }
    return;
  }
  const int flip = (p.flip_x ? SDL_FLIP_HORIZONTAL : 0) | (p.flip_y ? SDL_FLIP_VERTICAL : 0);
  const SDL_FRect fdst{static_cast<float>(p.left), static_cast<float>(p.top), static_cast<float>(p.width),
                       static_cast<float>(p.height)};
  // SDL measures the turning point from the top-left corner of the destination, not of the target.
  const SDL_FPoint centre{static_cast<float>(p.origin_x), static_cast<float>(p.origin_y)};
  // SDL turns clockwise; the game's angles turn counter-clockwise.
  SDL_RenderCopyExF(renderer_, sh->texture, &src, &fdst, -c.angle, &centre,
                    static_cast<SDL_RendererFlip>(flip));
}

void DrawListRenderer::draw(const DrawTextCmd& c, const FontRegistry& fonts) {
  if (c.alpha <= 0 || c.text.empty()) return;
  const Font* font = fonts.get(c.font);
  if (!font) return;
  const Sprite* s = sprites_.get(font->sprite);
  Sheet* sh = sheet(font->sprite);
  if (!s || !sh) return;
  // The tint multiplies the glyph's pixels, so white glyphs take exactly the text's colour.
  SDL_SetTextureColorMod(sh->texture, c.color.r, c.color.g, c.color.b);
  SDL_SetTextureAlphaMod(sh->texture, alpha_byte(c.alpha));

  // Measured with the same wrap width as the loop below, because the whole block's height must be
  // known before its first line is placed. A block 30 high at y = 100 starts at 85 when centred
  // and at 70 when bottom-aligned.
  const TextExtent extent = measure_text(*font, c.text, c.line_spacing, c.wrap_width);
  const double block_top = c.valign == VAlign::middle   ? c.y - extent.height / 2.0
                           : c.valign == VAlign::bottom ? c.y - extent.height
                                                        : c.y;
  int row = 0;
  for_each_line(*font, c.text, c.wrap_width, [&](std::string_view line, int width) {
    const double left = c.halign == HAlign::center  ? c.x - width / 2.0
                        : c.halign == HAlign::right ? c.x - width
                                                    : c.x;
    int pen = snap(left);
    const int top = snap(block_top + static_cast<double>(row++) * extent.line_height);
    for (char ch : line) {
      // Through unsigned char, since codes above 127 would be negative where char is signed and
      // could not index the glyphs.
      const auto code = static_cast<unsigned char>(ch);
      if (code != ' ' && font->has_glyph(code)) {
        const Glyph& g = font->glyphs[code];
        SDL_Rect src = frame_rect(*s, *sh, g.frame);
        // A glyph may fill only some columns of its frame; the source is narrowed to those, while
        // the full height is kept so lines share a baseline.
        src.x += g.x0;
        src.w = g.width;
        const SDL_Rect dst{pen, top, g.width, s->height};
        SDL_RenderCopy(renderer_, sh->texture, &src, &dst);
      }
      // Spaces and characters without a glyph draw nothing but still move the pen.
      pen += font->advance(code);
    }
  });
}

void DrawListRenderer::draw(const DrawRectCmd& c) {
  if (c.alpha <= 0) return;
  // The corners may come in either order and both ends are included: x from 2 to 5 is four pixels
  // wide.
  const int l = snap(std::min(c.x1, c.x2)), r = snap(std::max(c.x1, c.x2));
  const int t = snap(std::min(c.y1, c.y2)), b = snap(std::max(c.y1, c.y2));
  const int w = r - l + 1, h = b - t + 1;
  SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, alpha_byte(c.alpha));
  const int cut = c.rounded ? corner_cut(w, h) : 0;
  // Every pixel is filled once, so a translucent box has no darker seams or corners.
  if (!c.outline || w <= 2 || h <= 2) {
    // With a cut of 2, a box 10 wide gets end rows of 6 and then 8 pixels, and the body below
    // fills the full 10.
    for (int k = 0; k < cut; ++k) {
      const int inset = cut - k;
      fill(renderer_, l + inset, t + k, w - 2 * inset, 1);
      fill(renderer_, l + inset, b - k, w - 2 * inset, 1);
    }
    fill(renderer_, l, t + cut, w, h - 2 * cut);
    return;
  }
  fill(renderer_, l + cut, t, w - 2 * cut, 1);
  fill(renderer_, l + cut, b, w - 2 * cut, 1);
  // Even with square corners the sides skip one pixel at each end, as the top and bottom edges
  // already cover the corners.
  const int side = std::max(cut, 1);  // the sides start below the top edge and end above the bottom one
  fill(renderer_, l, t + side, 1, h - 2 * side);
  fill(renderer_, r, t + side, 1, h - 2 * side);
  // The diagonal steps of a corner cut deeper than one pixel (filled like the edges, as points
  // blend with a rounding of their own).
  for (int k = 1; k < cut; ++k) {
    // For a cut of 2 this is the single pixel at (l + 1, t + 1), joining the top edge, which
    // starts at l + 2, to the side, which starts at t + 2.
    fill(renderer_, l + cut - k, t + k, 1, 1);
    fill(renderer_, r - cut + k, t + k, 1, 1);
    fill(renderer_, l + cut - k, b - k, 1, 1);
    fill(renderer_, r - cut + k, b - k, 1, 1);
  }
}

// A one-off rendering: surface, renderer and textures are made for this call and freed at its end.
// `out` is replaced only on success.
bool render_to_image(const std::vector<DrawCommand>& commands, const SpriteRegistry& sprites,
                     const FontRegistry& fonts, Rgb background, int width, int height, Image& out,
                     std::string& error) {
  if (width <= 0 || height <= 0) {
    error = "nothing to render: the room has no size";
    return false;
  }
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface);
  if (!surface) {
    error = std::string("cannot make a picture to render into: ") + SDL_GetError();
    return false;
  }
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
      SDL_CreateSoftwareRenderer(surface.get()), &SDL_DestroyRenderer);
  if (!renderer) {
    error = std::string("cannot start the software renderer: ") + SDL_GetError();
    return false;
  }
  {
    // The inner scope destroys the drawer, and its textures, before the renderer goes.
    DrawListRenderer r(renderer.get(), sprites);
    r.render(commands, fonts, background);
    SDL_RenderFlush(renderer.get());
  }
  out = Image(width, height);
  SDL_LockSurface(surface.get());
  const auto* base = static_cast<const std::uint8_t*>(surface->pixels);
  // Copied row by row, because the surface's rows may be padded while the image's are not.
  for (int y = 0; y < height; ++y)
    std::memcpy(&out.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)],
                base + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                static_cast<std::size_t>(width) * sizeof(std::uint32_t));
  SDL_UnlockSurface(surface.get());
  return true;
}

}  // namespace cf::sdl
