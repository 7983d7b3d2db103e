#pragma once
// What a player sees: the instances on screen, by their type's game name, with their boxes and
// the frame they show, and each one's own fields the way the state dump lists them. The view
// only reads; the bot acts on what it sees by pressing, like anyone at the screen.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sprites.h"
#include "platform/world.h"

namespace cf::autoplay {

struct Seen {
  int id = kNoInstance;
  std::string_view object;
  BBox box{};
  bool pressable = false;  // it has a box to press in
  int frame = 0;           // the picture frame it shows
  double x = 0, y = 0;
};

// One instance's own fields, by their game names.
struct SeenFields {
  std::map<std::string, double, std::less<>> numbers;
  std::map<std::string, std::string, std::less<>> texts;
  std::map<std::string, std::vector<double>, std::less<>> lists;

  double num(std::string_view name, double fallback = 0) const;
  std::string_view text(std::string_view name) const;
  const std::vector<double>& list(std::string_view name) const;
};

class ScreenView {
 public:
  // With look false the view holds nothing: a glance that saw no screen.
  explicit ScreenView(const World& world, bool look = true);
  // Looks again, at this world or another, in the storage of the last look.
  void look_again(const World& world, bool look = true);

  const std::vector<Seen>& all() const;
  // The first instance of a type on screen (creation order), or nullptr.
  const Seen* first(std::string_view object) const;
  std::vector<const Seen*> every(std::string_view object) const;
  bool has(std::string_view object) const { return first(object) != nullptr; }
  // The fields of one instance on screen.
  SeenFields fields(const Seen& s) const;
  const World& world() const { return *world_; }
  bool looked() const { return looked_; }

 private:
  // The box and the frame shown are worked out for an instance when the view first hands it out:
  // a glance mostly asks after a few types of what is on screen.
  const Seen& complete(std::size_t k) const;

  // A bit for each type name on screen (by name_bit): most looks ask after a type that is not
  // there, and the bit tells without a walk.
  static std::uint64_t name_bit(std::string_view object) {
    const std::size_t n = object.size();
    if (n == 0) return 1;
    const auto c = [&](std::size_t k) { return static_cast<unsigned char>(object[k]); };
    return std::uint64_t{1} << ((n * 7 + c(0) + c(n / 2) * 3 + c(n - 1) * 5) & 63);
  }

  const World* world_;
  bool looked_ = false;
  std::uint64_t names_ = 0;
  mutable std::vector<Seen> seen_;
  mutable std::vector<const Instance*> unfinished_;  // per entry; nullptr once complete
};

// The point a player presses to hit an instance: the middle of its box.
struct Point {
  double x = 0, y = 0;
};
Point middle(const Seen& s);

}  // namespace cf::autoplay
