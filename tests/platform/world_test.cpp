// The runtime's contract: the order of one frame, alarms, input dispatch, creation and
// destruction inside a phase, drawing order, rooms and persistence.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads.h"
#include "platform/headless/recording_audio.h"
#include "platform/ini_storage.h"
#include "platform/world.h"

namespace cf {
namespace {

// A world with one 10x10 sprite and a log every probe writes to.
struct Fixture {
  SpriteRegistry sprites;
  SoundRegistry sounds;
  RecordingAudio audio{sounds};
  IniStorage storage{std::filesystem::temp_directory_path()};
  NullAdService ads;
  World world{Services{sprites, sounds, audio, storage, ads}, 7};
  std::vector<std::string> log;
  int box = -1;
  Fixture() {
    box = sprites.add("spr_box", {Image(10, 10, argb(255, 255, 255))}, 0, 0);
    world.add_room(Room{"rm_a", 256, 384, {}, nullptr});
    world.add_room(Room{"rm_b", 256, 384, {}, nullptr});
    world.start("rm_a");
  }
};

class probe : public Instance {
 public:
  static constexpr TypeInfo kType{"probe"};
  probe(Fixture& f, std::string name) : Instance(kType), f_(f), name_(std::move(name)) {}
  std::function<void(probe&)> on_begin, on_step, on_draw_step, on_alarm_fn;
  int alarm_runs = 0;
  void on_create() override { f_.log.push_back(name_ + ":create"); }
  void on_destroy() override { f_.log.push_back(name_ + ":destroy"); }
  void begin_step() override {
    f_.log.push_back(name_ + ":begin");
    if (on_begin) on_begin(*this);
  }
  void on_alarm(int n) override {
    ++alarm_runs;
    f_.log.push_back(name_ + ":alarm" + std::to_string(n) + "@" + std::to_string(world().frame_count()));
    if (on_alarm_fn) on_alarm_fn(*this);
  }
  void on_key(int code) override { f_.log.push_back(name_ + ":key" + std::to_string(code)); }
  void on_press() override { f_.log.push_back(name_ + ":press"); }
  void on_global_press() override { f_.log.push_back(name_ + ":global"); }
  void step() override {
    f_.log.push_back(name_ + ":step");
    if (on_step) on_step(*this);
  }
  void end_step() override { f_.log.push_back(name_ + ":end"); }
  void draw_step() override {
    f_.log.push_back(name_ + ":draw-step");
    if (on_draw_step) on_draw_step(*this);
  }
  void draw(Canvas& c) const override {
    f_.log.push_back(name_ + ":draw");
    draw_self(c);
  }
  const std::string& name() const { return name_; }

 private:
  Fixture& f_;
  std::string name_;
};

std::vector<std::string> only(const std::vector<std::string>& log, const std::string& what) {
  std::vector<std::string> out;
  for (const auto& l : log)
    if (l.find(what) != std::string::npos) out.push_back(l);
  return out;
}

// The entries of one handler, "b:draw" but not "b:draw-step".
std::vector<std::string> handler(const std::vector<std::string>& log, const std::string& name) {
  std::vector<std::string> out;
  for (const auto& l : log)
    if (l.ends_with(":" + name)) out.push_back(l);
  return out;
}

TEST(World, IdsStartAt100001AndPhasesRunInOrder) {
  Fixture f;
  probe& a = f.world.create<probe>(0, 0, f, "a");
  EXPECT_EQ(a.id, 100001);
  EXPECT_EQ(f.world.create<probe>(0, 0, f, "b").id, 100002);
  f.log.clear();
  f.world.queue_key(49);
  f.world.frame();
  EXPECT_EQ(f.log,
            (std::vector<std::string>{"a:begin", "b:begin", "a:key49", "b:key49", "a:step", "b:step", "a:end",
                                      "b:end", "a:draw-step", "b:draw-step", "a:draw", "b:draw"}));
  EXPECT_EQ(f.world.find(12345), nullptr);
  EXPECT_EQ(f.world.find(kNoInstance), nullptr);
  EXPECT_EQ(f.world.find(100003), nullptr) << "not given out yet";
  probe& c = f.world.create<probe>(0, 0, f, "c");
  EXPECT_EQ(f.world.find(100003), &c) << "the newest of all";
  EXPECT_EQ(f.world.find(100001), &a);
}

// The begin step's reckoning runs once, just before the begin step of the instance it named (or the
// first after it, where that one has none or has gone), and after the last begin step when it names
// none or one past the end.
TEST(World, TheBeginStepReckoningRunsOnceAtItsPlace) {
  struct Case {
    int place;  // 0, 1, 2: the probes a, b, c by creation; -1: none; 3: past the last
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases{
      {0, {"reckon", "a:begin", "b:begin", "c:begin"}}, {1, {"a:begin", "reckon", "b:begin", "c:begin"}},
      {2, {"a:begin", "b:begin", "reckon", "c:begin"}}, {-1, {"a:begin", "b:begin", "c:begin", "reckon"}},
      {3, {"a:begin", "b:begin", "c:begin", "reckon"}},
  };
  for (const Case& k : cases) {
    Fixture f;
    std::vector<int> ids;
    for (const char* name : {"a", "b", "c"}) ids.push_back(f.world.create<probe>(0, 0, f, name).id);
    const int place = k.place < 0   ? kNoInstance
                      : k.place < 3 ? ids[static_cast<std::size_t>(k.place)]
                                    : ids.back() + 1;
    f.world.set_begin_step_reckoning(
        {[place](const World&) { return place; }, [&f](World&, int) { f.log.push_back("reckon"); }});
    f.log.clear();
    f.world.frame();
    std::vector<std::string> seen;
    for (const std::string& l : f.log)
      if (l == "reckon" || l.ends_with(":begin")) seen.push_back(l);
    EXPECT_EQ(seen, k.expected) << k.place;
  }
}

// A look-up by id answers for the instance alive now: not for one gone, even just after it was
// asked for, and not for another whose id comes the same way round.
TEST(World, ALookUpByIdFollowsTheComingAndGoing) {
  Fixture f;
  std::vector<probe*> made;
  for (int i = 0; i < 200; ++i) made.push_back(&f.world.create<probe>(0, 0, f, "p"));
  // The ids are kept apart from the instances: a destroyed one's memory is not ours to read.
  std::vector<int> ids;
  for (probe* p : made) ids.push_back(p->id);
  for (std::size_t i = 0; i < made.size(); ++i) ASSERT_EQ(f.world.find(ids[i]), made[i]);
  f.world.destroy(*made[3]);
  EXPECT_EQ(f.world.find(ids[3]), nullptr) << "gone at once";
  EXPECT_EQ(f.world.find(ids[3 + 64]), made[3 + 64]);
  f.world.frame();
  EXPECT_EQ(f.world.find(ids[3]), nullptr);
  EXPECT_EQ(f.world.find(ids[3 + 128]), made[3 + 128]);
  f.world.goto_room("rm_b");
  f.world.frame();
  for (int id : ids) EXPECT_EQ(f.world.find(id), nullptr) << "gone with the room";
  probe& next = f.world.create<probe>(0, 0, f, "next");
  EXPECT_EQ(f.world.find(next.id), &next);
}

TEST(World, AlarmTiming) {
  struct Case {
    const char* where;
    int set_to;
    long long expect_frame;  // the frame its handler runs in; the setting happens in frame 1
  };
  for (Case c : {Case{"step", 1, 2}, Case{"step", 5, 6}, Case{"draw step", 1, 2}, Case{"draw step", 3, 4},
                 Case{"begin", 1, 1}, Case{"begin", 2, 2}}) {
    Fixture f;
    probe& p = f.world.create<probe>(0, 0, f, "p");
    bool done = false;
    auto set = [&](probe& self) {
      if (!done) self.alarm[0] = c.set_to;
      done = true;
    };
    if (std::string(c.where) == "step") p.on_step = set;
    if (std::string(c.where) == "draw step") p.on_draw_step = set;
    if (std::string(c.where) == "begin") p.on_begin = set;
    for (int i = 0; i < 8; ++i) f.world.frame();
    EXPECT_EQ(only(f.log, "alarm"), std::vector<std::string>{"p:alarm0@" + std::to_string(c.expect_frame)})
        << c.where << " " << c.set_to;
    EXPECT_EQ(p.alarm[0], -1) << "an alarm that ran is off";
  }
}

// Each of the twelve alarms counts and runs on its own, whatever the others hold (off, 0, the
// most negative and the largest numbers an alarm can hold among them).
TEST(World, EveryAlarmCountsWhateverTheOthersHold) {
  for (int a = 0; a < kAlarmCount; ++a) {
    Fixture f;
    probe& p = f.world.create<probe>(0, 0, f, "p");
    const std::array<int, 4> others{-1, 0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    for (int o = 0; o < kAlarmCount; ++o)
      p.alarm[static_cast<std::size_t>(o)] = others[static_cast<std::size_t>(o % 4)];
    p.alarm[static_cast<std::size_t>(a)] = 3;
    for (int i = 0; i < 5; ++i) f.world.frame();
    const std::vector<std::string> ran = only(f.log, "alarm");
    EXPECT_EQ(ran, std::vector<std::string>{"p:alarm" + std::to_string(a) + "@3"}) << "alarm " << a;
    for (int o = 0; o < kAlarmCount; ++o)
      if (o != a && o % 4 == 3) {
        EXPECT_EQ(p.alarm[static_cast<std::size_t>(o)], std::numeric_limits<int>::max() - 5);
      }
  }
}

// An alarm's handler sets another alarm to 3 in frame 2: it runs in frame 5, whichever alarm and
// whichever instance it is, before or after the setter in the phase's order.
TEST(World, AnAlarmSetDuringTheAlarmPhaseRunsAsManyFramesLater) {
  struct Case {
    const char* what;
    int setter_alarm;
    bool other;        // set on the other instance
    bool other_first;  // the other instance comes first in creation order
    int target_alarm;
  };
  for (Case c : {Case{"a higher alarm of its own", 0, false, false, 5},
                 Case{"a lower alarm of its own", 7, false, false, 2},
                 Case{"an alarm of a later instance", 4, true, false, 1},
                 Case{"an alarm of an earlier instance", 4, true, true, 9}}) {
    Fixture f;
    probe* early = c.other_first ? &f.world.create<probe>(0, 0, f, "o") : nullptr;
    probe& setter = f.world.create<probe>(0, 0, f, "s");
    probe& target = !c.other ? setter : (early ? *early : f.world.create<probe>(0, 0, f, "o"));
    setter.alarm[static_cast<std::size_t>(c.setter_alarm)] = 2;
    const int target_alarm = c.target_alarm;
    setter.on_alarm_fn = [&target, target_alarm](probe& self) {
      if (self.alarm_runs == 1) target.alarm[static_cast<std::size_t>(target_alarm)] = 3;
    };
    for (int i = 0; i < 8; ++i) f.world.frame();
    const std::string name = c.other ? "o" : "s";
    EXPECT_EQ(only(f.log, name + ":alarm" + std::to_string(c.target_alarm) + "@"),
              std::vector<std::string>{name + ":alarm" + std::to_string(c.target_alarm) + "@5"})
        << c.what;
  }
}

// A handler that sets another alarm which was due in the same frame replaces it: it runs once,
// as many frames later as the new setting says.
TEST(World, SettingADueAlarmAnewReplacesIt) {
  Fixture f;
  probe& p = f.world.create<probe>(0, 0, f, "p");
  p.alarm[0] = 2;
  p.alarm[1] = 2;
  p.on_alarm_fn = [](probe& self) {
    if (self.alarm_runs == 1) self.alarm[1] = 4;
  };
  for (int i = 0; i < 10; ++i) f.world.frame();
  EXPECT_EQ(only(f.log, "alarm"), (std::vector<std::string>{"p:alarm0@2", "p:alarm1@6"}));
}

TEST(World, AnAlarmHandlerMaySetItsOwnAlarmAgain) {
  Fixture f;
  probe& p = f.world.create<probe>(0, 0, f, "p");
  p.alarm[3] = 2;
  p.on_alarm_fn = [](probe& self) {
    if (self.alarm_runs < 3) self.alarm[3] = 2;
  };
  for (int i = 0; i < 10; ++i) f.world.frame();
  EXPECT_EQ(only(f.log, "alarm"), (std::vector<std::string>{"p:alarm3@2", "p:alarm3@4", "p:alarm3@6"}));
}

TEST(World, CreatedDuringAPhaseJoinsFromTheNextDestroyedIsSkippedAtOnce) {
  Fixture f;
  probe& a = f.world.create<probe>(0, 0, f, "a");
  probe& b = f.world.create<probe>(0, 0, f, "b");
  const int b_id = b.id;
  a.on_begin = [&](probe&) {
    if (f.world.frame_count() == 1) {
      f.world.create<probe>(0, 0, f, "c");
      f.world.destroy(b);
    }
  };
  f.log.clear();
  f.world.frame();
  EXPECT_EQ(f.log, (std::vector<std::string>{"a:begin", "c:create", "b:destroy", "a:step", "c:step", "a:end",
                                             "c:end", "a:draw-step", "c:draw-step", "a:draw", "c:draw"}));
  EXPECT_FALSE(f.world.exists(b_id));
  EXPECT_EQ(f.world.count<probe>(), 2);
}

TEST(World, PressesGoToInstancesUnderThePointInCreationOrderThenToEveryGlobalHandler) {
  Fixture f;
  probe& a = f.world.create<probe>(0, 0, f, "a");
  a.sprite_index = f.box;
  probe& b = f.world.create<probe>(50, 50, f, "b");
  b.sprite_index = f.box;
  probe& c = f.world.create<probe>(5, 5, f, "c");
  c.sprite_index = f.box;
  f.log.clear();
  f.world.queue_press(7, 7);
  f.world.frame();
  EXPECT_EQ(only(f.log, "press"), (std::vector<std::string>{"a:press", "c:press"}));
  EXPECT_EQ(only(f.log, "global"), (std::vector<std::string>{"a:global", "b:global", "c:global"}));
  const auto all = only(f.log, "ress");  // presses before globals
  ASSERT_EQ(all.size(), 2u);
  auto first_global = std::find_if(
      f.log.begin(), f.log.end(), [](const std::string& s) { return s.find("global") != std::string::npos; });
  auto last_press = std::find(f.log.begin(), f.log.end(), "c:press");
  EXPECT_LT(last_press, first_global);
}

TEST(World, DrawsFromTheLargestDepthEqualDepthsInCreationOrder) {
  Fixture f;
  f.world.create<probe>(0, 0, f, "front").depth = -10;
  f.world.create<probe>(0, 0, f, "back").depth = 10;
  f.world.create<probe>(0, 0, f, "mid1").depth = 0;
  f.world.create<probe>(0, 0, f, "mid2").depth = 0;
  f.log.clear();
  f.world.frame();
  EXPECT_EQ(handler(f.log, "draw"),
            (std::vector<std::string>{"back:draw", "mid1:draw", "mid2:draw", "front:draw"}));
}

// The draw steps of the visible instances run in drawing order, every one before the first
// draw; what they do shows in this frame's drawing as far as the order taken at the start allows.
// Frame after frame, with depths changing, instances coming, going, hiding and showing again,
// the drawing order is always the one worked out afresh: by depth, then creation order.
TEST(World, TheDrawingOrderStaysRightAsDepthsAndInstancesChange) {
  Fixture f;
  Random pick(99);
  std::vector<probe*> all;
  int made = 0;
  auto make = [&] {
    probe& p = f.world.create<probe>(0, 0, f, "p" + std::to_string(made++));
    p.depth = pick.irandom_range(0, 3);
    all.push_back(&p);
  };
  for (int i = 0; i < 12; ++i) make();
  for (int frame = 0; frame < 200; ++frame) {
    // Some change of depth or visibility every frame, and now and then a birth or a death.
    for (probe* p : all) {
      const int roll = pick.irandom_range(0, 19);
      if (roll == 0) p->depth = pick.irandom_range(0, 3);
      if (roll == 1) p->visible = !p->visible;
    }
    if (frame % 7 == 3) make();
    if (frame % 11 == 5 && all.size() > 3) {
      const auto k = static_cast<std::size_t>(pick.irandom_range(0, static_cast<int>(all.size()) - 1));
      f.world.destroy(*all[k]);
      all.erase(all.begin() + static_cast<std::ptrdiff_t>(k));
    }
    std::vector<const probe*> expected;
    for (const probe* p : all)
      if (p->visible) expected.push_back(p);
    std::stable_sort(expected.begin(), expected.end(),
                     [](const probe* a, const probe* b) { return a->depth > b->depth; });
    std::vector<std::string> want;
    for (const probe* p : expected) want.push_back(std::string(p->name()) + ":draw");
    f.log.clear();
    f.world.frame();
    ASSERT_EQ(handler(f.log, "draw"), want) << "frame " << frame;
  }
}

TEST(World, DrawStepsRunInDrawingOrderForTheVisibleBeforeAnyDraw) {
  Fixture f;
  probe& front = f.world.create<probe>(0, 0, f, "front");
  front.depth = -10;
  probe& hidden = f.world.create<probe>(0, 0, f, "hidden");
  hidden.visible = false;
  probe& back = f.world.create<probe>(0, 0, f, "back");
  back.depth = 10;
  probe& mid = f.world.create<probe>(0, 0, f, "mid");
  // The front one's draw step takes the back one away (drawn no more this frame), moves the middle
  // one to the front (its place in this frame's order stays) and makes a new one (from the next
  // frame on).
  front.on_draw_step = [&](probe&) {
    if (f.world.frame_count() != 1) return;
    f.world.destroy(back);
    mid.depth = -20;
    f.world.create<probe>(0, 0, f, "new").depth = 5;
  };
  f.log.clear();
  f.world.frame();
  EXPECT_EQ(only(f.log, ":draw"), (std::vector<std::string>{"back:draw-step", "mid:draw-step",
                                                            "front:draw-step", "mid:draw", "front:draw"}));
  f.log.clear();
  f.world.frame();
  EXPECT_EQ(only(f.log, ":draw"),
            (std::vector<std::string>{"new:draw-step", "front:draw-step", "mid:draw-step", "new:draw",
                                      "front:draw", "mid:draw"}));
}

// A frame nobody looks at runs every rule, draw steps included, and draws nothing; the next
// recorded frame draws from the same pen as if every frame had been drawn.
TEST(World, AFrameWithoutRecordingRunsTheDrawStepsAndDrawsNothing) {
  Fixture f;
  probe& p = f.world.create<probe>(0, 0, f, "p");
  p.sprite_index = f.box;
  int steps = 0;
  p.on_draw_step = [&](probe& self) {
    ++steps;
    self.x += 1;
  };
  f.log.clear();
  f.world.frame(false);
  EXPECT_EQ(only(f.log, ":draw"), std::vector<std::string>{"p:draw-step"});
  EXPECT_TRUE(f.world.canvas().commands().empty());
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(p.x, 1);

  f.world.canvas().set_font(3);  // as a draw of an earlier frame might have left it
  f.world.canvas().set_halign(HAlign::right);
  f.log.clear();
  f.world.frame(true);
  EXPECT_EQ(only(f.log, ":draw"), (std::vector<std::string>{"p:draw-step", "p:draw"}));
  ASSERT_EQ(f.world.canvas().commands().size(), 1u);
  const auto* drawn = std::get_if<DrawSpriteCmd>(&f.world.canvas().commands()[0]);
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->x, 2) << "drawn where this frame's draw step put it";
  EXPECT_EQ(f.world.canvas().font(), -1);
  EXPECT_EQ(f.world.canvas().halign(), HAlign::left);
}

TEST(World, RoomChangeAtTheEndOfTheFrameRemovesNonPersistentWithoutDestroyHandlers) {
  Fixture f;
  probe& keep = f.world.create<probe>(0, 0, f, "keep");
  keep.persistent = true;
  probe& go = f.world.create<probe>(0, 0, f, "go");
  const int go_id = go.id;
  go.on_step = [&](probe&) { f.world.goto_room("rm_b"); };
  f.log.clear();
  f.world.frame();
  EXPECT_EQ(f.world.room_name(), "rm_b");
  EXPECT_TRUE(only(f.log, "destroy").empty());
  EXPECT_EQ(handler(f.log, "draw").size(), 2u) << "the change waits for the end of the frame";
  EXPECT_FALSE(f.world.exists(go_id));
  EXPECT_TRUE(f.world.exists(keep.id));
}

TEST(World, GoingToTheCurrentRoomRestartsIt) {
  Fixture f;
  int starts = 0;
  f.world.add_room(Room{"rm_c", 256, 384, {}, [&](World& w) {
                          ++starts;
                          w.create<probe>(0, 0, f, "layout");
                        }});
  f.world.goto_room("rm_c");
  f.world.frame();
  f.world.goto_room("rm_c");
  f.world.frame();
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(f.world.count<probe>(), 1);
}

TEST(World, MovementAnimationAndBoundingBoxes) {
  Fixture f;
  probe& p = f.world.create<probe>(10, 10, f, "p");
  p.move_towards_point(10, 0, 2);  // straight up
  p.sprite_index =
      f.sprites.add("spr_three", {Image(4, 4, 1u << 24), Image(4, 4, 1u << 24), Image(4, 4, 1u << 24)}, 2, 2);
  p.image_speed = 0.5;
  for (int i = 0; i < 7; ++i) f.world.frame();
  EXPECT_NEAR(p.x, 10, 1e-9);
  EXPECT_NEAR(p.y, -4, 1e-9);
  EXPECT_NEAR(p.image_index, 0.5, 1e-9) << "3.5 wraps to 0.5";
  BBox b;
  ASSERT_TRUE(p.bbox(b));
  EXPECT_EQ(b.left, 8);
  EXPECT_EQ(b.top, -6);
  EXPECT_EQ(b.right, 11);
  EXPECT_EQ(b.bottom, -3);
}

class toucher : public Instance {
 public:
  static constexpr TypeInfo kType{"toucher"};
  toucher() : Instance(kType) {}
  int touches = 0;
  const std::vector<const TypeInfo*>& collision_types() const override {
    static const std::vector<const TypeInfo*> kTypes{&probe::kType};
    return kTypes;
  }
  void on_collision(Instance&) override { ++touches; }
};

TEST(World, CollisionsOnlyForDeclaredTypesWithOverlappingBoxes) {
  Fixture f;
  toucher& t = f.world.create<toucher>(0, 0);
  t.sprite_index = f.box;
  f.world.create<probe>(9, 9, f, "near").sprite_index = f.box;
  f.world.create<probe>(10, 0, f, "apart").sprite_index = f.box;
  f.world.create<toucher>(1, 1).sprite_index = f.box;  // not a declared type for t
  f.world.frame();
  EXPECT_EQ(t.touches, 1);
}

// Types with few handlers of their own, some of them through a class in between.
struct plain : Instance {
  static constexpr TypeInfo kType{"plain"};
  plain() : Instance(kType) {}
};
struct stepper_base : Instance {
  explicit stepper_base(const TypeInfo& t, std::vector<std::string>& log) : Instance(t), log_(log) {}
  void step() override { log_.push_back(std::string(object_name()) + ":step"); }
  std::vector<std::string>& log_;
};
struct inherits_step : stepper_base {
  static constexpr TypeInfo kType{"inherits_step"};
  explicit inherits_step(std::vector<std::string>& log) : stepper_base(kType, log) {}
  void draw_step() override { log_.push_back("inherits_step:draw-step"); }
};

TEST(World, EachTypeKnowsTheHandlersItHasOfItsOwn) {
  EXPECT_EQ(handlers_of<plain>(), 0);
  EXPECT_EQ(handlers_of<inherits_step>(), handler::step | handler::draw_step) << "the one between counts";
  EXPECT_EQ(handlers_of<probe>(), handler::all & ~handler::collision);
  EXPECT_EQ(handlers_of<toucher>(), handler::collision);
  Fixture f;
  EXPECT_EQ(f.world.create<toucher>(0, 0).handlers(), handler::collision);
}

TEST(World, AnInstanceWithoutAHandlerIsPassedOverAndStillCountsMovesAndAnimates) {
  Fixture f;
  f.world.create<probe>(0, 0, f, "a");
  plain& p = f.world.create<plain>(0, 0);
  p.alarm[3] = 2;
  p.speed = 2;
  p.sprite_index = f.box;
  p.image_speed = 0.5;
  f.world.create<inherits_step>(0, 0, f.log);
  f.world.create<probe>(0, 0, f, "b");
  f.log.clear();
  f.world.queue_key(49);
  f.world.queue_press(5, 5);
  f.world.frame();
  EXPECT_EQ(only(f.log, "step"),
            (std::vector<std::string>{"a:step", "inherits_step:step", "b:step", "a:draw-step",
                                      "inherits_step:draw-step", "b:draw-step"}));
  EXPECT_EQ(only(f.log, "key"), (std::vector<std::string>{"a:key49", "b:key49"}));
  EXPECT_EQ(p.alarm[3], 1);
  EXPECT_EQ(p.x, 2);
  EXPECT_EQ(p.image_index, 0.5);
  f.world.frame();
  EXPECT_EQ(p.alarm[3], -1) << "run out, with no handler to run";
}

struct watcher : Instance {
  static constexpr TypeInfo kType{"watcher"};
  explicit watcher(int& out) : Instance(kType), out_(out) {}
  void on_destroy() override { out_ = world().count<watcher>(); }
  int& out_;
};

// The looks for a type (first, count, each, exists) follow every way an instance comes and goes:
// creation, destruction (its own handler still sees it), a room change, a persistent one kept.
TEST(World, LooksForATypeFollowEveryComingAndGoing) {
  Fixture f;
  auto seen = [&] {
    int each = 0;
    f.world.each<plain>([&](plain&) { ++each; });
    EXPECT_EQ(each, f.world.count<plain>());
    EXPECT_EQ(f.world.exists<plain>(), each > 0);
    return each;
  };
  EXPECT_EQ(seen(), 0);
  EXPECT_EQ(f.world.first<plain>(), nullptr);
  plain& a = f.world.create<plain>(0, 0);
  plain& b = f.world.create<plain>(0, 0);
  b.persistent = true;
  f.world.create<probe>(0, 0, f, "p");
  EXPECT_EQ(seen(), 2);
  EXPECT_EQ(f.world.first<plain>(), &a);
  f.world.destroy(a);
  EXPECT_EQ(seen(), 1) << "gone at once, before the frame ends";
  EXPECT_EQ(f.world.first<plain>(), &b);
  f.world.destroy(a);  // twice changes nothing
  EXPECT_EQ(seen(), 1);
  f.world.frame();
  f.world.create<plain>(0, 0);
  EXPECT_EQ(seen(), 2);
  f.world.goto_room("rm_b");
  f.world.frame();
  EXPECT_EQ(seen(), 1) << "the persistent one stays";
  EXPECT_EQ(f.world.first<plain>(), &b);
  f.world.destroy(b);
  EXPECT_EQ(seen(), 0);
  EXPECT_EQ(f.world.first<plain>(), nullptr);
  EXPECT_EQ(f.world.count<probe>(), 0) << "the probe was not persistent";
  // Seen from inside a destruction handler, the instance going is still there.
  probe& last = f.world.create<probe>(0, 0, f, "last");
  int during = -1;
  watcher& w = f.world.create<watcher>(0, 0, during);
  f.world.destroy(w);
  EXPECT_EQ(during, 1);
  EXPECT_EQ(f.world.count<watcher>(), 0);
  EXPECT_EQ(f.world.first<probe>(), &last);
}

template <int N>
struct kind : Instance {
  static constexpr TypeInfo kType{"kind"};
  kind() : Instance(kType) {}
};

// A world of many types (more than its first table of them holds) still counts and finds each.
TEST(World, LooksForATypeHoldForManyTypes) {
  Fixture f;
  std::vector<Instance*> firsts;
  [&]<int... N>(std::integer_sequence<int, N...>) {
    ((firsts.push_back(&f.world.create<kind<N>>(0, 0)), f.world.create<kind<N>>(0, 0)), ...);
    EXPECT_TRUE(((f.world.count<kind<N>>() == 2) && ...));
    EXPECT_TRUE(((f.world.first<kind<N>>() == firsts[N]) && ...));
    (f.world.destroy(*firsts[N]), ...);
    EXPECT_TRUE(((f.world.count<kind<N>>() == 1) && ...));
    EXPECT_TRUE(((f.world.first<kind<N>>() != nullptr && f.world.first<kind<N>>() != firsts[N]) && ...));
  }
  (std::make_integer_sequence<int, 100>{});
  EXPECT_EQ(f.world.instance_count(), 100);
}

struct ender : Instance {
  static constexpr TypeInfo kType{"ender"};
  int* n;
  explicit ender(int* c) : Instance(kType), n(c) {}
  void on_game_end() override { ++*n; }
};

TEST(World, EndOfRunRunsEveryGameEndHandlerOnce) {
  Fixture f;
  int n = 0;
  f.world.create<ender>(0, 0, &n);
  f.world.end_run();
  f.world.end_run();
  EXPECT_EQ(n, 1);
  EXPECT_TRUE(f.world.ended());
}

}  // namespace
}  // namespace cf
