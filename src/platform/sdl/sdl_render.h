#pragma once
// Rendering a frame's draw list with an SDL renderer: the window's and the screenshot's alike,
// so both show the same pixels.

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/image.h"
#include "platform/sprites.h"

namespace cf::sdl {

class DrawListRenderer {
 public:
  DrawListRenderer(SDL_Renderer* renderer, const SpriteRegistry& sprites);
  ~DrawListRenderer();
  DrawListRenderer(const DrawListRenderer&) = delete;
  DrawListRenderer& operator=(const DrawListRenderer&) = delete;

  // Clears the current target to the background and draws the commands in order, in room
  // pixels from the target's top-left corner.
  void render(const std::vector<DrawCommand>& commands, const FontRegistry& fonts, Rgb background);
  // Draws the commands over what the target holds.
  void draw_over(const std::vector<DrawCommand>& commands, const FontRegistry& fonts);

 private:
  // One texture per sprite: its frames side by side, wrapping into rows only when a strip
  // would be wider than the renderer allows.
  struct Sheet {
    SDL_Texture* texture = nullptr;
    int columns = 1;
    bool tried = false;
  };
  Sheet* sheet(int sprite);
  SDL_Rect frame_rect(const Sprite& s, const Sheet& sh, int frame) const;
  void release();

  void draw(const DrawSpriteCmd& c);
  void draw(const DrawTextCmd& c, const FontRegistry& fonts);
  void draw(const DrawRectCmd& c);

  SDL_Renderer* renderer_;
  const SpriteRegistry& sprites_;
  std::vector<Sheet> sheets_;
  int revision_ = -1;
  int max_texture_width_ = 0;
};

// Renders commands into a picture of the given size with SDL's software renderer (no window).
bool render_to_image(const std::vector<DrawCommand>& commands, const SpriteRegistry& sprites,
                     const FontRegistry& fonts, Rgb background, int width, int height, Image& out,
                     std::string& error);

}  // namespace cf::sdl
