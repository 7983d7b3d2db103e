#pragma once
// The interview screen: opened by a bought recruitment method, it draws applicants of the
// method's levels from the roster, shows them one at a time on the agent card, and its HIRE
// button takes the applicant shown into the lowest free staff slot for the applicant's fee.
// Closing it returns the applicants not hired to the roster and brings the new agents in.

#include <array>
#include <functional>

#include "ui/pointer.h"
#include "ui/widgets.h"

namespace cf {

inline constexpr int kMaxApplicants = 6;
using ApplicantList = std::array<double, kMaxApplicants>;  // roster rows, -1 for an empty entry

// One purchase's draw: for each attempt, while fewer than the method's most are listed, a roll
// of 1..100 gives the level and a second roll one row of that level's block; a free row joins
// the list (status 2), a taken one yields nothing. `roll(a, b)` is a whole number from a to b.
// Returns how many were listed.
int draw_applicants(Table& ga_worker, const Table& ga_hiring_pre, int method, ApplicantList& list,
                    const std::function<int(int, int)>& roll);

// Opens the interview screen for a bought method at the room centre.
class hiring;
hiring& open_interviews(Game& g, int method);

class hiring final : public ManagementScreen, public Pager, public Explains {
 public:
  static constexpr TypeInfo kType{"hiring"};
  // The applicants are drawn and the widgets stand a frame after it opens: the method button that
  // opened it runs the close routine in the same frame, and it must not take this screen's
  // widgets with it. It holds the game from then on.
  static constexpr ScreenOpening kOpening{"spr_hiring_bk", 1, HoldFrom::widgets, true};
  hiring() : ManagementScreen(kType, kOpening) { image_speed = 0; }

  double hr = 0;  // the recruitment method bought
  ApplicantList a_hiring{-1, -1, -1, -1, -1, -1};
  double interviewing = 0;

  // The roster row of the entry in view, or -1 when it is empty.
  int applicant_in_view() const;
  // Whether the applicants have been drawn (one frame after creation).
  bool applicants_drawn() const { return widgets_placed(); }

  // The listed applicants not hired go back to the roster (status free). Its close does it, and
  // so does the save on quit: a file never keeps an interview's list, which no recruitment would
  // draw from again.
  void free_the_unhired();

  void on_destroy() override;
  void begin_step() override;
  void draw(Canvas& canvas) const override;
  void dump_fields(FieldSink& out) const override;
  bool explain(double px, double py, TipText& out) const override;  // the applicant's bars

 private:
  void place_widgets() override;
};

// The HIRE button between the interview screen's arrows.
class button final : public Widget, public Explains {
 public:
  static constexpr TypeInfo kType{"button"};
  // Frame 1 while the applicant in view can be hired; frame 0 is its disabled look.
  bool looks_enabled() const override { return static_cast<int>(image_index) == 1; }
  button() : Widget(kType) { image_speed = 0; }
  void on_create() override;
  void on_press() override;
  void draw_step() override;
  bool explain(double px, double py, TipText& out) const override;  // why it cannot hire

 private:
  int applicant() const;  // the roster row in view, or -1
};

}  // namespace cf
