#pragma once
// What every management screen shares: the pager protocol and its arrows, the close cross, the
// close routine that removes a screen with its widgets, the info panel, and the two interface
// sounds. The MENU button and its four entries open the screens.

#include <array>
#include <string_view>
#include <vector>

#include "model/game_instance.h"

namespace cf {

inline constexpr double kRoomCentreX = 128;
inline constexpr double kRoomCentreY = 192;

// A screen that pages: the arrows change only `viewing` (0-based), wrapping within `maxVal`.
class Pager {
 public:
  virtual ~Pager() = default;
  double viewing = 0;
  double maxVal = 0;
};

// A modal screen: holds the game while it is up (from the frame after it came up, or from the
// moment it holds it: hold_from_now) and hands it over when it is destroyed.
class Screen : public GameInstance, public HoldsTheGame {
 public:
  explicit Screen(const TypeInfo& type)
      : GameInstance(type), HoldsTheGame(static_cast<GameInstance&>(*this)) {}
  void on_destroy() override;
  // Holds the game from this moment, not only from the next frame's reckoning.
  void hold_from_now() { settle_the_pause(game()); }
  // A screen that the game opens over whatever the player has open (a campaign's outcome, the
  // yearly report). It and the screen below must not take each other apart: its close removes
  // only its own widgets, another screen's close leaves its widgets alone, and it lets the pause
  // go only when no other screen is left to hold it.
  virtual bool overlay() const { return false; }
  // The right button or Enter over a screen on top with no close control of its own standing:
  // whether it closed. Most screens wait for their cross.
  virtual bool close_by_hand() { return false; }
};

class arrow;
class red_cross;

// When a management screen starts to hold the game: from the next frame's reckoning, as every
// screen does (its own hold is not needed first), from the moment it opens, or from the moment
// its widgets stand.
enum class HoldFrom { next_frame, opening, widgets };

// How a management screen opens: its panel, when its widgets stand and when it holds the game.
struct ScreenOpening {
  const char* panel = "";
  // Frames after it opens that its widgets stand; 0 makes them as it opens. A screen opened by a
  // press waits at least a frame when the press's close routine would otherwise take them.
  int widget_delay = 0;
  HoldFrom hold = HoldFrom::next_frame;
  // Whether it holds the game only once its widgets stand (the frame's reckoning passes it over
  // until then).
  bool holds_once_widgets_stand = false;
};

// A management screen: its panel at the screens' depth over the floor, the game held while it is
// up, and its widgets (buttons, arrows, its close cross, in the order the screen makes them)
// made as it opens or by an alarm a given number of frames later. A new screen gives its opening,
// its own set-up (`on_open`) and its widgets (`place_widgets`).
class ManagementScreen : public Screen {
 public:
  static constexpr int kWidgetAlarm = 0;
  ManagementScreen(const TypeInfo& type, const ScreenOpening& opening) : Screen(type), opening_(opening) {}
  void on_create() final;
  void on_alarm(int n) final;
  bool widgets_placed() const { return alarm[kWidgetAlarm] < 0; }
  bool holds() const override { return !opening_.holds_once_widgets_stand || widgets_placed(); }

 protected:
  // Its own set-up as it opens, after its panel and depth and before it holds the game.
  virtual void on_open() {}
  // Its widgets, in the order they stand (their ids and order of creation show in the dump).
  virtual void place_widgets() {}
  // A widget of this screen: owned by it and drawn just in front of it.
  template <typename W>
  W& add_widget(double wx, double wy) {
    W& w = game().world.create<W>(wx, wy);
    w.owner = id;
    w.depth = depth - 1;
    return w;
  }
  arrow& add_arrow(int val, double ax, double ay);
  red_cross& add_cross();

 private:
  void stand_widgets();
  ScreenOpening opening_;
};

// A widget owned by a screen.
class Widget : public GameInstance {
 public:
  using GameInstance::GameInstance;
  double owner = kNoInstance;
  Instance* owner_instance() { return game().world.find(static_cast<int>(owner)); }
  const Instance* owner_instance() const { return game().world.find(static_cast<int>(owner)); }
  void dump_fields(FieldSink& out) const override { out.field("owner", owner); }
  // Whether a screen's close takes it (the buttons, arrows and crosses of the screens); a widget
  // that keeps to a front-end panel of its own stays out of it.
  virtual bool goes_with_a_close() const { return true; }
  // A widget is a button: lit while the pointer stands on it, unless it shows its disabled look.
  bool lit() const override;
  virtual bool looks_enabled() const { return true; }
  // Whether a press on it closes its owner (a close cross): the right button presses it.
  virtual bool closes_owner() const { return false; }
  // The pages a press on it turns its owner by (a page arrow: -1 or +1), 0 for none: the wheel
  // presses it.
  virtual int page_step() const { return 0; }
};

// The screen stack: every screen up and everything else that holds the game, from the first up
// to the one on top (the order they came up in).
std::vector<const Instance*> screens_up(const Game& g);
// Whether anything but `self` holds the game.
bool another_holds_the_game(const Game& g, const Instance& self);

// Whether a screen (or the menu, a training, the guide's page) holds the game, as against only the
// player's pause: the MENU button and the guide open nothing over a screen, but open under it.
bool a_screen_holds_the_game(const Game& g);

void snd_button(Game& g);
void snd_turn_page(Game& g);

// The close routine: removes every widget that goes with a close, in the order they were made,
// then the owner of the pressed widget (the screen itself). An overlay's widgets go only with the
// overlay, and an overlay's close takes only its own.
void destroy_objects(Game& g, double owner);

// One step of the pager from an arrow's press.
void pager_step(Game& g, Instance* owner, int step);

class arrow final : public Widget {
 public:
  static constexpr TypeInfo kType{"arrow"};
  arrow() : Widget(kType) { image_speed = 0; }
  double val = 1;  // -1 left, +1 right
  int page_step() const override { return static_cast<int>(val); }
  void on_create() override;
  void on_press() override;
  void dump_fields(FieldSink& out) const override;
};

class red_cross final : public Widget {
 public:
  static constexpr TypeInfo kType{"red_cross"};
  red_cross() : Widget(kType) { image_speed = 0; }
  void on_create() override;
  void on_alarm(int n) override;
  void begin_step() override;
  void on_press() override;
  void draw_step() override;
  bool closes_owner() const override { return true; }

 private:
  void place();
};

// A small modal message from ga_info; any press dismisses it once it has stood 10 frames.
class info final : public Screen {
 public:
  static constexpr TypeInfo kType{"info"};
  static constexpr int kGuardFrames = 10;
  info() : Screen(kType) { image_speed = 0; }
  double message = 0;  // "text": the index into ga_info
  double canBeDestroyed = 0;
  void on_create() override;
  void on_alarm(int n) override;
  void on_global_press() override;
  void draw_step() override;
  void draw(Canvas& canvas) const override;
  void dump_fields(FieldSink& out) const override;

 private:
  // A screen that takes every press (the title screen) stands over it: it waits unseen.
  bool covered() const { return world().held_input_layer() > input_layer(); }
};

info& show_info(Game& g, int message, double x = kRoomCentreX, double y = kRoomCentreY);

// Makes an arrow or a close cross for a screen.
arrow& make_arrow(Game& g, Instance& owner, int val, double x, double y);
red_cross& make_cross(Game& g, Instance& owner);

// A yes-or-no panel's two buttons: yes (frame 0) `dx` left of the panel's centre and no (frame 1)
// `dx` right, both `dy` below it, owned by the panel and drawn just over it; yes first.
template <typename Button>
std::array<Button*, 2> make_yes_no(Game& g, const Instance& panel, double dx, double dy) {
  std::array<Button*, 2> made{};
  for (int frame = 0; frame < 2; ++frame) {
    Button& b = g.world.create<Button>(panel.x + (frame == 0 ? -dx : dx), panel.y + dy);
    b.image_index = frame;
    b.owner = panel.id;
    b.depth = panel.depth - 1;
    made[static_cast<std::size_t>(frame)] = &b;
  }
  return made;
}

// A yes-or-no panel's look: the dimming layer, the panel, and the question in the body font,
// centred `below` pixels under the panel's centre and wrapped.
void draw_question_panel(const Game& g, const Instance& panel, Canvas& canvas, std::string_view question,
                         double below, int line_spacing, int wrap_width);

// The size of an instance's picture as drawn.
double drawn_width(const Instance& i);
double drawn_height(const Instance& i);

}  // namespace cf
