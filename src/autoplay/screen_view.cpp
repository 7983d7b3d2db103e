/*
 * Takes a snapshot of a world's live instances and answers questions about it by type name. A look
 * copies names and positions at once and keeps a pointer to each instance; box and frame are read
 * through that pointer when an entry is first handed out. The world must therefore stay unchanged
 * until the next look.
 */
#include "autoplay/screen_view.h"

#include <cmath>

namespace cf::autoplay {

namespace {

class CollectFields final : public FieldSink {
 public:
  // Holds a reference, so the fields must outlive the sink.
  explicit CollectFields(SeenFields& out) : out_(out) {}
  void field(std::string_view name, double v) override { out_.numbers[std::string(name)] = v; }
  void field(std::string_view name, std::string_view v) override {
    out_.texts[std::string(name)] = std::string(v);
  }
  void field(std::string_view name, const std::vector<double>& v) override {
    out_.lists[std::string(name)] = v;
  }
  // Fields made of rows of cells are dropped; SeenFields has no place for them.
  void field(std::string_view /*name*/, const std::vector<std::vector<Cell>>& /*rows*/) override {}

 private:
  SeenFields& out_;
};

}  // namespace

double SeenFields::num(std::string_view name, double fallback) const {
  auto it = numbers.find(name);
  return it == numbers.end() ? fallback : it->second;
}

// The view points into the map, so it lasts no longer than these fields. A missing name reads like
// an empty text.
std::string_view SeenFields::text(std::string_view name) const {
  auto it = texts.find(name);
  return it == texts.end() ? std::string_view() : std::string_view(it->second);
}

const std::vector<double>& SeenFields::list(std::string_view name) const {
  // Static, so that the reference returned for a missing name stays valid.
  static const std::vector<double> none;
  auto it = lists.find(name);
  return it == lists.end() ? none : it->second;
}

ScreenView::ScreenView(const World& world, bool look) : world_(&world) { look_again(world, look); }

void ScreenView::look_again(const World& world, bool look) {
  world_ = &world;
  looked_ = look;
  names_ = 0;
  // Clearing empties the entries that first and every handed out pointers to; those must not be
  // used after a new look.
  seen_.clear();
  unfinished_.clear();
  if (!look) return;
  world.each_live([this](const Instance& i) {
    Seen s;
    s.id = i.id;
    s.object = i.object_name();
    s.x = i.x;
    s.y = i.y;
    names_ |= name_bit(s.object);
    seen_.push_back(s);
    // Kept in step with seen_: the same index means the same instance.
    unfinished_.push_back(&i);
  });
}

const Seen& ScreenView::complete(std::size_t k) const {
  Seen& s = seen_[k];
  if (const Instance* i = unfinished_[k]) {
    // Nothing moves while the view is in use: it is looked at between two frames.
    s.pressable = i->bbox(s.box);
    s.frame = i->frame_drawn();
    unfinished_[k] = nullptr;
  }
  return s;
}

const std::vector<Seen>& ScreenView::all() const {
  for (std::size_t k = 0; k < seen_.size(); ++k) complete(k);
  return seen_;
}

const Seen* ScreenView::first(std::string_view object) const {
  // A clear bit proves the type absent. A set bit may belong to another name that shares it, so
  // the walk still compares names.
  if ((names_ & name_bit(object)) == 0) return nullptr;
  for (std::size_t k = 0; k < seen_.size(); ++k)
    if (seen_[k].object == object) return &complete(k);
  return nullptr;
}

std::vector<const Seen*> ScreenView::every(std::string_view object) const {
  std::vector<const Seen*> out;
  if ((names_ & name_bit(object)) == 0) return out;
  for (std::size_t k = 0; k < seen_.size(); ++k)
    if (seen_[k].object == object) out.push_back(&complete(k));
  return out;
}

SeenFields ScreenView::fields(const Seen& s) const {
  SeenFields f;
  // Found again by id; an instance that is gone gives empty fields.
  if (const Instance* i = world_->find(s.id)) {
    CollectFields sink(f);
    i->dump_fields(sink);
  }
  return f;
}

// A box from 10 to 15 gives 12.
Point middle(const Seen& s) {
  // Whole pixels, as a pointer lands; the box's right and bottom edges are inside it.
  return {std::floor((s.box.left + s.box.right) / 2), std::floor((s.box.top + s.box.bottom) / 2)};
}

}  // namespace cf::autoplay
