#pragma once
// The credits: a black backdrop and six lines that walk in from the right one after another.
// Each line is a figure of the cast with its role heading; once it has arrived it shows its
// credited text and sends the next line on its way.

#include <array>
#include <string_view>

#include "frontend/title_hooks.h"
#include "model/game_instance.h"
#include "ui/palette.h"

namespace cf {

// One line of the roll.
struct CreditRow {
  std::string_view object;   // its object type
  double y;                  // the height it walks in at
  double speed;              // pixels per frame
  std::string_view heading;  // its role, drawn while it walks; "" for none
  Rgb colour;                // of its heading and its texts
  int cast;                  // the roster row whose walking figure it is
  std::string_view name;     // the heading font, once arrived
  std::string_view contact;  // the body font, 16 pixels under the name
};

// clang-format off
inline constexpr std::array<CreditRow, 6> kCreditRows{{
    //  object      y    speed  heading        colour          cast  name                     contact
    {"credit_00",  60,  2,     "PROGRAMMING", colour::blue,   3,    "The Callfloor Team",    ""},
    {"credit_01",  130, 2,     "GRAPHICS",    colour::yellow, 12,   "Callfloor Studio Art",  ""},
    {"credit_02",  200, 3,     "MUSIC",       colour::red,    21,   "Callfloor Sound Desk",  ""},
    {"credit_03",  240, 3,     "",            colour::red,    7,    "MIT License",           "free to share and change"},
    {"credit_04",  280, 3,     "",            colour::red,    26,   "Callfloor Playtesters", ""},
    {"credit_05",  320, 3,     "",            colour::red,    16,   "",                      ""},
}};
// clang-format on

// The last line credits a piece of music: its title followed by "by", its author, and the
// author's handle in parentheses, in the body font, 12 pixels apart.
inline constexpr std::array<std::string_view, 3> kMusicCredit{"Shed Shuffle by", "The Callfloor Team",
                                                              "(callfloor)"};

class CREDIT_MANAGER final : public GameInstance {
 public:
  static constexpr TypeInfo kType{"CREDIT_MANAGER"};
  CREDIT_MANAGER();
  void on_create() override;
  void draw(Canvas& canvas) const override;
};

// What the six lines share; each line is its own object type below.
class credit_line : public GameInstance {
 public:
  static constexpr double kEndPoint = 30;
  credit_line(const TypeInfo& type, int line);
  double END_POINT = kEndPoint;  // the x at which it stops
  double spawnedNext = 0;        // 1 once it has sent the next line
  int line() const { return line_; }
  const CreditRow& row() const { return kCreditRows[static_cast<std::size_t>(line_)]; }
  void on_create() override;
  void draw_step() override;
  void draw(Canvas& canvas) const override;
  void dump_fields(FieldSink& out) const override;

 private:
  void draw_credited(Canvas& canvas) const;
  int line_;
};

template <int N>
class credit_n final : public credit_line {
 public:
  static constexpr TypeInfo kType{kCreditRows[N].object};
  credit_n() : credit_line(kType, N) {}
};

using credit_00 = credit_n<0>;
using credit_01 = credit_n<1>;
using credit_02 = credit_n<2>;
using credit_03 = credit_n<3>;
using credit_04 = credit_n<4>;
using credit_05 = credit_n<5>;

class CREDIT_back final : public GameInstance {
 public:
  static constexpr TypeInfo kType{"CREDIT_back"};
  CREDIT_back();
  int input_layer() const override { return kTitleInputLayer; }
  void on_create() override;
  void on_press() override;
  bool lit() const override;
  void draw(Canvas& canvas) const override;
};

// Line n (0 to 5) just beyond the right edge of the room, at its height.
credit_line* create_credit_line(Game& g, int n);
void destroy_credit_lines(Game& g);
// The backdrop, which starts the roll, and the back button in the bottom-right corner.
void open_credits(Game& g);

}  // namespace cf
