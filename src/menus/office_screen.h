#pragma once
// The office screen: shows the four offices one at a time with their deposit, rent and
// recruitment rating. Its RENT button asks to confirm a move to the office in view, if that
// office is offered and the deposit can be paid; yes pays the deposit and moves the company into
// the new room, where the agents come in again at their new desks. Moving goes one way only: the
// new office and every cheaper one are no longer offered.

#include "ui/pointer.h"
#include "ui/widgets.h"

namespace cf {

inline constexpr const char* kOfficeUnavailable = "This office is unavailable at this time.";
inline constexpr const char* kConfirmMove = "Confirm you want to move to the new premises.";
class office_browse;
office_browse& open_office_browse(Game& g);

class office_browse final : public ManagementScreen, public Pager, public Explains {
 public:
  static constexpr TypeInfo kType{"office_browse"};
  // The widgets wait a frame, so that the close routine of the press that opened this screen
  // cannot take them; it holds the game once they stand.
  static constexpr ScreenOpening kOpening{"spr_office_bk", 1, HoldFrom::widgets, true};
  office_browse() : ManagementScreen(kType, kOpening) { image_speed = 0; }

  int office_in_view() const { return static_cast<int>(viewing); }

  void draw(Canvas& canvas) const override;
  void dump_fields(FieldSink& out) const override;
  // The office in view, over its picture: its desks, deposit and rent.
  bool explain(double px, double py, TipText& out) const override;

 private:
  void on_open() override;
  void place_widgets() override;
};

// RENT: frame 0, or frame 1, its disabled look, while the office in view cannot be moved into.
class button_office final : public Widget, public Explains {
 public:
  static constexpr TypeInfo kType{"button_office"};
  button_office() : Widget(kType) { image_speed = 0; }
  void on_create() override;
  void on_press() override;
  void draw_step() override;
  bool looks_enabled() const override { return static_cast<int>(image_index) == 0; }
  bool explain(double px, double py, TipText& out) const override;  // why it cannot move

 private:
  int office() const;  // the office in view, or -1
};

// "Confirm you want to move to the new premises." with a yes and a no button.
class office_confirmation final : public ManagementScreen {
 public:
  static constexpr TypeInfo kType{"office_confirmation"};
  // Its buttons stand a frame after it came up, and it holds the game once they do.
  static constexpr ScreenOpening kOpening{"spr_office_confirmation_bk", 1, HoldFrom::widgets, true};
  office_confirmation() : ManagementScreen(kType, kOpening) { image_speed = 0; }

  double viewing = 0;  // the office chosen

  void draw(Canvas& canvas) const override;
  void dump_fields(FieldSink& out) const override;

 private:
  void place_widgets() override;
};

// Yes (frame 0) or no (frame 1) on the move's confirmation.
class confirm final : public Widget {
 public:
  static constexpr TypeInfo kType{"confirm"};
  confirm() : Widget(kType) { image_speed = 0; }

  double viewing = 0;  // the office chosen
  bool yes() const { return static_cast<int>(image_index) == 0; }

  void on_create() override;
  void on_press() override;
  void dump_fields(FieldSink& out) const override;
};

}  // namespace cf
