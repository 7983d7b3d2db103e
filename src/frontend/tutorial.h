#pragma once
// The tutorial guide: a figure on the office floor whose page of explanations opens by itself
// when it is made and pauses the game. Two arrows turn the pages, the page's own cross closes it
// (not while the title screen is up), and a press on the guide opens it again at the page last
// shown. It goes when the tutorial is switched off, and it follows the company from office to
// office with its page as it was.

#include <array>
#include <string_view>

#include "model/game_instance.h"
#include "platform/table.h"
#include "ui/widgets.h"

namespace cf {

inline constexpr double kGuideStartX = 40;
inline constexpr double kGuideStartY = 272;

class mrTutorial final : public GameInstance, public Pager, public HoldsTheGame {
 public:
  static constexpr TypeInfo kType{"mrTutorial"};
  static constexpr int kFurnitureAlarm = 0;
  static constexpr int kFigureFrame = 1;
  mrTutorial();

  double tutorialOn = 1;  // 1 while the page is open
  bool page_open() const { return tutorialOn == 1; }
  bool holding() const override;

  void on_create() override;
  void begin_step() override;
  void on_alarm(int n) override;
  void on_press() override;
  void draw_step() override;
  void draw(Canvas& canvas) const override;
  void dump_fields(FieldSink& out) const override;

  // Closes the page from its cross.
  void close_page();

 private:
  void make_furniture();
  void remove_furniture();
  void settle_depth();
  void show_furniture(bool shown);
  void draw_page(Canvas& canvas) const;
};

// The page's close cross.
class TUT_red_cross final : public Widget {
 public:
  static constexpr TypeInfo kType{"TUT_red_cross"};
  TUT_red_cross();
  void on_create() override;
  void on_alarm(int n) override;
  void on_press() override;
  bool closes_owner() const override { return true; }
};

// The pages' texts, one row of 13, built at start-up.
Table make_tutorial_table();

mrTutorial* the_guide(Game& g);
const mrTutorial* the_guide(const Game& g);
mrTutorial& create_tutorial_guide(Game& g);

// The page: the one page picture, centred on the room, and the part of it the text may fill
// (above the arrows' line).
struct PageBox {
  double left, top, width, height;
  double text_left, text_top, text_width, text_bottom;
  int line_spacing;
};
PageBox page_box(const Game& g);

}  // namespace cf
