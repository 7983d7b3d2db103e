// A picture of its own drawn by SDL's software renderer, frame after frame, with the sprites'
// textures kept between frames.

#include <SDL.h>

#include <cstring>
#include <memory>

#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_render.h"

namespace cf::sdl {

// Each member depends on the one above it: the renderer draws into the surface, and the drawer's
// textures belong to the renderer. Members are destroyed in reverse order of declaration, so keep
// this order.
struct OffscreenRenderer::Impl {
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{nullptr, &SDL_FreeSurface};
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{nullptr, &SDL_DestroyRenderer};
  std::unique_ptr<DrawListRenderer> drawer;
  std::string error;
};

// A failed step records its reason and returns with `drawer` still null. The object exists either
// way, so callers ask ok() before relying on it.
OffscreenRenderer::OffscreenRenderer(const SpriteRegistry& sprites, int width, int height)
    : impl_(std::make_unique<Impl>()) {
  if (width <= 0 || height <= 0) {
    impl_->error = "nothing to render into: the picture has no size";
    return;
  }
  impl_->surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!impl_->surface) {
    impl_->error = std::string("cannot make a picture to render into: ") + SDL_GetError();
    return;
  }
  impl_->renderer.reset(SDL_CreateSoftwareRenderer(impl_->surface.get()));
  if (!impl_->renderer) {
    impl_->error = std::string("cannot start the software renderer: ") + SDL_GetError();
    return;
  }
  impl_->drawer = std::make_unique<DrawListRenderer>(impl_->renderer.get(), sprites);
}

OffscreenRenderer::~OffscreenRenderer() {
  // The textures go before the renderer that made them.
  if (impl_) impl_->drawer.reset();
}

// The drawer is made last, so its presence means the surface and the renderer were made too.
bool OffscreenRenderer::ok() const { return impl_->drawer != nullptr; }

const std::string& OffscreenRenderer::error() const { return impl_->error; }

void OffscreenRenderer::render(const World& world) {
  if (!ok()) return;
  const Rgb background = world.room() ? world.room()->background : Rgb{0, 0, 0};
  impl_->drawer->render(world.canvas().commands(), world.fonts(), background);
  // SDL may queue drawing calls; the flush carries them out so that pixel() reads the finished
  // frame from the surface.
  SDL_RenderFlush(impl_->renderer.get());
}

std::uint32_t OffscreenRenderer::pixel(int x, int y) const {
  const SDL_Surface* s = impl_->surface.get();
  // Reads outside the picture, or after the surface could not be made, give 0.
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
  // Rows are `pitch` bytes apart, which can be more than width * 4.
  const auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
  std::uint32_t p = 0;
  std::memcpy(&p, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof p);
  return p;
}

}  // namespace cf::sdl
