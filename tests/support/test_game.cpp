/*
 * Gives each test a game of its own, with recorded sound and saves in a temporary directory
 * removed at the end. Tests advance it by whole frames, or run a function inside one frame's step
 * phase through a short-lived instance.
 */
#include "support/test_game.h"

#include "game/rooms.h"

#include <unistd.h>
#include <atomic>

#include "content/assets.h"

namespace cf::test {

namespace {
std::filesystem::path fresh_dir() {
  static std::atomic<int> counter{0};
  // The process id keeps parallel test programs apart, the counter the games within one.
  auto p = std::filesystem::temp_directory_path() /
           ("callfloor-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(p);
  std::filesystem::create_directories(p);
  return p;
}
}  // namespace

TestGame::TestGame(std::uint64_t seed, bool start, bool with_title)
    : dir_(fresh_dir()), audio_(shared_assets().sounds) {
  storage_ = std::make_unique<IniStorage>(dir_);
  GameOptions o;
  o.seed = seed;
  o.skip_title = !with_title;
  game_ = std::make_unique<Game>(shared_assets(), audio_, *storage_, ads_, o);
  if (start) start_game(*game_);
}

TestGame::~TestGame() {
  game_.reset();
  // With an error code, a failed removal doesn't throw out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

void TestGame::run(int n) {
  for (int i = 0; i < n; ++i) world().frame(true);
}

namespace {
class stepper final : public Instance {
 public:
  static constexpr TypeInfo kType{"stepper"};
  explicit stepper(std::function<void()> f) : Instance(kType), f_(std::move(f)) {}
  void step() override {
    f_();
    // Gone after one step, so later frames don't call the function again.
    world().destroy(*this);
  }

 private:
  std::function<void()> f_;
};
}  // namespace

void TestGame::run_in_step(std::function<void()> f) {
  // Created before the frame starts, so it steps in that very frame.
  world().create<stepper>(0, 0, std::move(f));
  run(1);
}

int TestGame::times_played(const std::string& name) const {
  const int id = shared_assets().sounds.find(name);
  int n = 0;
  for (const PlayedSound& p : audio_.played())
    if (p.sound == id) ++n;
  return n;
}

}  // namespace cf::test
