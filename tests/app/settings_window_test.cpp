// The settings' second page against a real window (SDL's dummy video driver) and the settings
// file: a press on its arrows changes the window at once, the file holds the change, and the next
// start opens with it.

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/comfort_settings.h"
#include "frontend/settings.h"
#include "frontend/title_screen.h"
#include "platform/sdl/sdl_backend.h"
#include "support/test_game.h"

namespace cf {
namespace {

namespace fs = std::filesystem;

struct SettingsWindow : ::testing::Test {
  void SetUp() override {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    dir = fs::temp_directory_path() / ("callfloor-settings-window-" + std::to_string(::getpid()));
    fs::remove_all(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

// A press on the middle of the comfort button that steps this way.
void press(test::TestGame& t, Comfort c, int val) {
  comfort_button* found = nullptr;
  t.world().each<comfort_button>([&](comfort_button& b) {
    if (b.comfort == c && b.val == val) found = &b;
  });
  ASSERT_NE(found, nullptr);
  BBox b;
  ASSERT_TRUE(found->bbox(b));
  t.press((b.left + b.right) / 2, (b.top + b.bottom) / 2);
  t.run(1);
}

TEST_F(SettingsWindow, TheSecondPageChangesTheWindowAndTheFileKeepsItForTheNextStart) {
  const ComfortFile first = load_comfort_file(dir);
  sdl::WindowOptions options;
  options.scale = 2;  // asked for: the dummy display's 768 rows fit the room only once with a frame
  options.comforts = first.comforts;
  test::TestGame t(1, true, true);
  std::optional<sdl::WindowSession> session;
  sdl::WindowSession& window = session.emplace(options);
  if (!window.open(t.world().room_width(), t.world().room_height()))
    GTEST_SKIP() << "no dummy video driver: " << SDL_GetError();
  ASSERT_EQ(window.comfort_values().scale, 2);
  t.game().use_comforts(window);
  int kept = 0;
  window.set_on_kept([&](const sdl::WindowSession::Kept& k) {
    std::string error;
    EXPECT_TRUE(
        save_comfort_file(dir, ComfortFile{k.comforts, k.scale, k.fullscreen, k.mute_unfocused}, error))
        << error;
    ++kept;
  });

  t.run(2);
  ASSERT_TRUE(press_title_slot(t.game(), title_slot::settings));
  t.run(1);
  settings_arrow* next = nullptr;
  t.world().each<settings_arrow>([&](settings_arrow& a) {
    if (a.val > 0) next = &a;
  });
  ASSERT_NE(next, nullptr);
  BBox b;
  ASSERT_TRUE(next->bbox(b));
  t.press(b.left + 2, b.top + 2);
  t.run(1);
  ASSERT_EQ(t.world().count<settings_comforts>(), 1) << "the arrow did not turn to the second page";

  press(t, Comfort::music, -1);
  press(t, Comfort::music, -1);
  press(t, Comfort::scale, -1);
  press(t, Comfort::mute_unfocused, 1);
  EXPECT_EQ(kept, 4);
  const ComfortValues now = window.comfort_values();
  EXPECT_EQ(now.music_volume, 80);
  EXPECT_EQ(now.scale, 1) << "the window, as its renderer draws it, is not the room's size";
  EXPECT_TRUE(now.mute_unfocused);

  // The next start, as the runner makes it from the file.
  const ComfortFile again = load_comfort_file(dir);
  EXPECT_EQ(again.comforts.music_volume, 80);
  EXPECT_EQ(again.comforts.effects_volume, 100);
  EXPECT_EQ(again.scale, 1);
  EXPECT_TRUE(again.mute_unfocused);
  sdl::WindowOptions restarted;
  restarted.scale = again.scale;
  restarted.comforts = again.comforts;
  restarted.mute_unfocused = again.mute_unfocused;
  t.game().use_comforts(t.game().comfort_store);
  session.reset();
  sdl::WindowSession& next_start = session.emplace(restarted);
  ASSERT_TRUE(next_start.open(t.world().room_width(), t.world().room_height()));
  EXPECT_EQ(next_start.comfort_values(), now);
}

}  // namespace
}  // namespace cf
