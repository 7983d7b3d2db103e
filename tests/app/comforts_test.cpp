// The window's comforts without a window: the keys, the pacing of game frames at each speed and
// in the pause, the volumes, the marks over the room, the settings file and the folders it
// finds, and a recorded session replayed headless to the same state.

#include <SDL_filesystem.h>
#include <SDL_keycode.h>
#include <SDL_mixer.h>
#include <SDL_stdinc.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include "app/runner.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/comfort_settings.h"
#include "app/dump.h"
#include "app/script.h"
#include "game/quit.h"
#include "persist/save_file.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_comforts.h"
#include "support/shell.h"
#include "support/test_game.h"

namespace cf {
namespace {

namespace fs = std::filesystem;
using sdl::ComfortAction;

// One folder per test and process: several checkouts may run these tests at once.
fs::path fresh_dir(const std::string& name) {
  const fs::path d =
      fs::temp_directory_path() / ("callfloor-comforts-" + name + "-" + std::to_string(::getpid()));
  // Whatever an earlier run with the same process id left behind goes first, so the test starts in
  // an empty folder.
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

using test::slurp;

// The action hangs on the key and its modifiers together. Return and Q show it: Return gives
// fullscreen with either Alt and none without, and Q gives quit with either Ctrl and none without,
// so a plain Return still reaches the game.
TEST(ComfortKeys, EachKeyHasOneMeaningAndTheGameKeepsItsOwn) {
  struct Case {
    std::int32_t key;
    std::uint16_t mods;
    ComfortAction action;
  };
  for (const Case& c : {
           Case{SDLK_SPACE, 0, ComfortAction::pause},
           Case{SDLK_p, 0, ComfortAction::pause},
           Case{SDLK_F1, 0, ComfortAction::speed_1},
           Case{SDLK_F2, 0, ComfortAction::speed_2},
           Case{SDLK_F3, 0, ComfortAction::speed_4},
           Case{SDLK_F11, 0, ComfortAction::fullscreen},
           Case{SDLK_RETURN, KMOD_LALT, ComfortAction::fullscreen},
           Case{SDLK_RETURN, KMOD_RALT, ComfortAction::fullscreen},
           Case{SDLK_F5, 0, ComfortAction::music_down},
           Case{SDLK_F6, 0, ComfortAction::music_up},
           Case{SDLK_F7, 0, ComfortAction::effects_down},
           Case{SDLK_F8, 0, ComfortAction::effects_up},
           Case{SDLK_m, 0, ComfortAction::mute},
           Case{SDLK_F12, 0, ComfortAction::screenshot},
           Case{SDLK_q, KMOD_LCTRL, ComfortAction::quit},
           Case{SDLK_q, KMOD_RCTRL, ComfortAction::quit},
           Case{SDLK_q, 0, ComfortAction::none},
           // The game's keys pass through untouched.
           Case{SDLK_RETURN, 0, ComfortAction::none},
           Case{SDLK_ESCAPE, 0, ComfortAction::none},
           Case{SDLK_BACKSPACE, 0, ComfortAction::none},
           Case{SDLK_1, 0, ComfortAction::none},
           Case{SDLK_KP_1, 0, ComfortAction::none},
       })
    EXPECT_EQ(sdl::comfort_action(c.key, c.mods), c.action) << "key " << c.key << " mods " << c.mods;
}

// The owed value is time carried over from the previous call and elapsed is the time since then.
// The frames that come back are game frames: the display frames due, multiplied by the speed.
TEST(ComfortPace, EachDisplayFrameRunsTheSpeedsFrames) {
  constexpr double f = sdl::kFrameSeconds;
  struct Case {
    double owed, elapsed;
    int speed;
    int frames;
  };
  for (const Case& c : {
           // Traced through the rows: half a frame owed plus half a frame elapsed makes one
           // display frame, which at speed 2 is two game frames. A whole second is held to four
           // display frames, so speed 1 runs 4 game frames and speed 4 runs 16.
           Case{0, f, 1, 1},
           Case{0, f, 2, 2},
           Case{0, f, 4, 4},
           Case{0, f + 0.0003, 1, 1},  // vsync jitter counts as one frame
           Case{0, f - 0.0003, 1, 1},
           Case{0, f / 2, 4, 0},  // not yet due
           Case{f / 2, f / 2, 2, 2},
           Case{0, 1.0, 1, 4},  // a stall catches up four display frames at most
           Case{0, 1.0, 4, 16},
       }) {
    const sdl::Pace p = sdl::pace_frames(c.owed, c.elapsed, c.speed);
    EXPECT_EQ(p.frames, c.frames) << c.owed << " + " << c.elapsed << " at " << c.speed << "x";
    // What is carried over stays within zero and one display frame. An elapsed time of f - 0.0003
    // already counts as a full frame, and plain subtraction would then leave -0.0003, so the
    // remainder has to be held at zero or above.
    EXPECT_GE(p.owed, 0);
    EXPECT_LT(p.owed, f);
  }
  // A second of play runs sixty display frames' worth at any speed, and nothing is lost or
  // gained over many uneven passes.
  for (int speed : sdl::kSpeeds) {
    // Three passes last 1.5f + 0.75f + 0.75f = 3f. The first runs one display frame and carries
    // f/2, the second has 1.25f and carries f/4, the third has exactly f and carries nothing. 600
    // passes therefore come to 600 display frames.
    double owed = 0;
    long long frames = 0;
    for (int i = 0; i < 600; ++i) {
      const sdl::Pace p = sdl::pace_frames(owed, i % 3 == 0 ? f * 1.5 : f * 0.75, speed);
      // The remainder has to be handed to the next call. Without it the passes of 0.75f would fall
      // short of a frame and their time would be lost.
      owed = p.owed;
      frames += p.frames;
    }
    // The tolerance is one display frame's worth of game frames, because rounding may leave the
    // last frame still owed when the loop stops.
    EXPECT_NEAR(static_cast<double>(frames), 600 * speed, speed) << speed << "x";
  }
}

TEST(ComfortVolumes, StepWithinTheRangeAndReachTheMixerFromSilenceToFull) {
  // The second argument counts steps, not percent: one step down from 100 gives 90. Results are
  // clamped to the range, so 5 less one step is 0 rather than -5, and a step up from 100 stays at
  // 100.
  EXPECT_EQ(sdl::stepped_volume(100, 1), 100);
  EXPECT_EQ(sdl::stepped_volume(100, -1), 90);
  EXPECT_EQ(sdl::stepped_volume(5, -1), 0);
  EXPECT_EQ(sdl::stepped_volume(0, -3), 0);
  // SDL_mixer's own scale runs from 0 to 128, so 100 percent maps to 128. Percentages outside 0 to
  // 100 are clamped before they reach the mixer.
  EXPECT_EQ(sdl::mixer_volume(0), 0);
  EXPECT_EQ(sdl::mixer_volume(100), 128);
  EXPECT_EQ(sdl::mixer_volume(150), 128);
  EXPECT_EQ(sdl::mixer_volume(-5), 0);
  // Starting at -1 lets volume 0, which maps to 0, pass the strict comparison on the first round.
  int last = -1;
  for (int v = 0; v <= 100; v += sdl::kVolumeStep) {
    EXPECT_GT(sdl::mixer_volume(v), last) << "every step down is quieter: " << v;
    last = sdl::mixer_volume(v);
  }
}

// The dummy driver mixes into nothing at the real pace, so the channels behave as on a sound card.
TEST(ComfortVolumes, MusicAndEffectsEachTakeTheirOwnVolumeNowAndWhenStartedLater) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Declared before the audio object, the registry is also destroyed after it.
  SoundRegistry sounds;
  const int music = sounds.add("snd_loop", std::vector<std::int16_t>(44100, 1000), 44100, true);
  // Both sounds hold 44100 samples at 44100 per second, which is one second of sound. They must
  // still be sounding when the channels are read, because finished channels drop out of the list.
  const int effect = sounds.add("snd_blip", std::vector<std::int16_t>(44100, 1000), 44100, false);
  sdl::SdlAudio audio(sounds);
  if (!audio.ok()) GTEST_SKIP() << "no dummy audio driver";
  audio.play(music, true, 1.0);
  audio.play(effect, false, 1.0);
  audio.play(effect, false, 1.5);
  // Passing -1 to these mixer calls asks for the current value without changing it. Channels that
  // are not playing are left out, so the length of the list also tells how many effects are
  // sounding.
  auto channel_volumes = [] {
    std::vector<int> v;
    for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
      if (Mix_Playing(ch)) v.push_back(Mix_Volume(ch, -1));
    return v;
  };
  // The music streams through the mixer's music hook, under the mixer's music volume; the
  // effects play on channels of their own.
  EXPECT_EQ(channel_volumes(), (std::vector<int>{128, 128}));
  EXPECT_EQ(Mix_VolumeMusic(-1), 128);
  EXPECT_TRUE(audio.is_playing(music));
  // The music's volume comes first, the effects' second. Both effects already sounding change at
  // once, and at volume 0 they still hold their channels, which is why the list has two zeros
  // instead of being empty.
  audio.set_volumes(50, 0);
  EXPECT_EQ(channel_volumes(), (std::vector<int>{0, 0}));
  EXPECT_EQ(Mix_VolumeMusic(-1), sdl::mixer_volume(50));
  audio.stop_all();
  EXPECT_FALSE(audio.is_playing(music));
  audio.play(effect, false, 1.0);  // started after the change: takes the effects' volume
  audio.play(music, true, 1.0);
  // There is one entry and not three, because stop_all ended the two earlier effects. The new one
  // starts at 0, so the volume set before it was kept for later sounds.
  EXPECT_EQ(channel_volumes(), (std::vector<int>{0}));
  EXPECT_EQ(Mix_VolumeMusic(-1), sdl::mixer_volume(50));
  audio.set_volumes(100, 100);
  EXPECT_EQ(channel_volumes(), (std::vector<int>{128}));
  EXPECT_EQ(Mix_VolumeMusic(-1), 128);
  audio.stop_all();
}

// Picks the text commands out of the list in drawing order and passes over rectangles and other
// kinds, so a test can compare the words alone.
std::vector<std::string> texts_of(const std::vector<DrawCommand>& cmds) {
  std::vector<std::string> out;
  for (const DrawCommand& c : cmds)
    if (const auto* t = std::get_if<DrawTextCmd>(&c)) out.push_back(t->text);
  return out;
}

TEST(ComfortOverlay, ShowsThePauseASpeedAbove1xAndMessagesInTheRoomInTheGamesFont) {
  test::TestGame g;
  const int id = g.world().fonts().find("fnt_mario");
  const Font* font = g.world().fonts().get(id);
  // The draw commands carry the id while measuring needs the font itself. A failed lookup stops
  // the test here, before the font is dereferenced below.
  ASSERT_NE(font, nullptr);
  struct Case {
    bool paused;
    int speed;
    const char* message;
    std::vector<std::string> texts;
  };
  // The rows fix the order of the texts as well: the pause mark, then the speed, then the message.
  // Speed 1 has no mark, so play at normal speed without a message draws no text.
  for (const Case& c : {
           Case{false, 1, "", {}},
           Case{true, 1, "", {"PAUSED"}},
           Case{false, 2, "", {"2x"}},
           Case{true, 4, "", {"PAUSED", "4x"}},
           Case{false, 1, "MUSIC 60%", {"MUSIC 60%"}},
           Case{true, 4, "EFFECTS 100%", {"PAUSED", "4x", "EFFECTS 100%"}},
           Case{false, 1, "SCREENSHOT SAVED", {"SCREENSHOT SAVED"}},
           Case{false, 1, "SCREENSHOT FAILED", {"SCREENSHOT FAILED"}},
           Case{false, 1, "MUTED", {"MUTED"}},
           Case{false, 1, "SOUND ON", {"SOUND ON"}},
       }) {
    // The last two arguments are the width and height of the room, 256 by 384, and the rectangle
    // limits below follow from them.
    const auto cmds = sdl::comfort_overlay({c.paused, c.speed, c.message}, font, id, 256, 384);
    EXPECT_EQ(texts_of(cmds), c.texts);
    for (const DrawCommand& cmd : cmds) {
      if (const auto* t = std::get_if<DrawTextCmd>(&cmd)) {
        // The font may lack characters, so a new message has to keep to letters, digits and signs
        // it has. A space is let through without a glyph.
        for (char ch : t->text)
          EXPECT_TRUE(ch == ' ' || font->has_glyph(static_cast<unsigned char>(ch))) << ch;
        EXPECT_EQ(t->font, id);
      } else if (const auto* r = std::get_if<DrawRectCmd>(&cmd)) {
        // Rectangle corners are inclusive pixels, so the largest allowed values are 255 and 383,
        // one less than the room's size.
        EXPECT_GE(r->x1, 0);
        EXPECT_LE(r->x2, 255);
        EXPECT_GE(r->y1, 0);
        EXPECT_LE(r->y2, 383);
      }
    }
  }
  // With no font the result is an empty list, without even a rectangle, although the pause, the
  // speed and a message are all set.
  EXPECT_TRUE(sdl::comfort_overlay({true, 4, "MUTED"}, nullptr, -1, 256, 384).empty());
}

TEST(ComfortScreenshot, NamedByDateAndTimeWithoutOverwritingAShotOfTheSameSecond) {
  // The year in std::tm counts from 1900 and the month from 0, so month 11 comes out as 12 in the
  // name. One-digit fields are padded with a zero, which keeps the names in order of time when
  // sorted as text.
  std::tm t{};
  t.tm_year = 2026 - 1900;
  t.tm_mon = 11;
  t.tm_mday = 3;
  t.tm_hour = 7;
  t.tm_min = 5;
  t.tm_sec = 9;
  // The second argument is the number of the try: the first has no suffix, the second ends in -2
  // before the extension.
  EXPECT_EQ(sdl::screenshot_file_name(t, 1), "callfloor-2026-12-03_07-05-09.png");
  EXPECT_EQ(sdl::screenshot_file_name(t, 2), "callfloor-2026-12-03_07-05-09-2.png");
}

// F12 says where the picture went: the folder (home as "~") and the file, every line inside the
// room, a long folder broken at its "/".
TEST(ComfortScreenshot, TheMessageSaysWhereThePictureWent) {
  struct Case {
    std::string path, home, said;
  };
  // The "#" parts the lines of the message. Home is shortened only as a whole folder name:
  // /home/ab under home /home/a keeps its full path and does not become "~b". In the long path,
  // /srv/pictures and the next folder would make 39 characters together and are split, while the
  // 36 characters of ~/.local/share/callfloor/screenshots stay on one line.
  for (const Case& c : {
           Case{"/home/a/Pictures/callfloor-2026-12-03_07-05-09.png", "/home/a",
                "SCREENSHOT SAVED IN#~/Pictures#callfloor-2026-12-03_07-05-09.png"},
           Case{"/home/a/.local/share/callfloor/screenshots/callfloor-2026-12-03_07-05-09-2.png", "/home/a",
                "SCREENSHOT SAVED "
                "IN#~/.local/share/callfloor/screenshots#callfloor-2026-12-03_07-05-09-2.png"},
           Case{"/home/ab/x.png", "/home/a", "SCREENSHOT SAVED IN#/home/ab#x.png"},
           Case{"/srv/pictures/a-rather-long-folder-name/of-the-player/shots/x.png", "",
                "SCREENSHOT SAVED IN#/srv/pictures#/a-rather-long-folder-name#/of-the-player/shots#x.png"},
           Case{"screenshots/x.png", "/home/a", "SCREENSHOT SAVED IN#screenshots#x.png"},
       })
    EXPECT_EQ(sdl::screenshot_saved_message(c.path, c.home), c.said);

  test::TestGame g;
  const int id = g.world().fonts().find("fnt_mario");
  const Font* font = g.world().fonts().get(id);
  ASSERT_NE(font, nullptr);
  // Builds one folder that fills a line to the last allowed character, slash included, with the
  // wide letter W and no inner "/" to break at. With home empty nothing is shortened either. If
  // kMessageLineChars grows too far for the font, this is where it shows.
  const std::string widest = sdl::screenshot_saved_message(
      "/" + std::string(sdl::kMessageLineChars - 1, 'W') + "/callfloor-2026-12-03_07-05-09-2.png", "");
  for (const DrawCommand& cmd : sdl::comfort_overlay({false, 1, widest}, font, id, 256, 384)) {
    const auto* t = std::get_if<DrawTextCmd>(&cmd);
    if (!t) continue;
    // The text is laid out with the command's own spacing and wrap width, so what is measured are
    // the lines as the command asks for them.
    for (const TextLine& line : layout_text(*font, t->text, t->line_spacing, t->wrap_width).lines)
      EXPECT_LE(t->x + line.width, 256) << line.text;
  }
}

// Stands in for the process environment. The lambda keeps its own copy of the map, so the lookup
// stays valid after the argument is gone, and a name not in the map gives nullopt, which differs
// from one set to an empty string.
EnvLookup env_of(std::map<std::string, std::string> vars) {
  return [vars](const char* name) -> std::optional<std::string> {
    auto it = vars.find(name);
    return it == vars.end() ? std::nullopt : std::optional<std::string>(it->second);
  };
}

TEST(ComfortFolders, ConfigAndPicturesFollowTheUsersFolders) {
  // The XDG variable wins over HOME, but only when it is an absolute path: "rel/cfg" is passed
  // over and the folder under HOME is taken.
  EXPECT_EQ(comfort_config_dir(env_of({{"XDG_CONFIG_HOME", "/x/cfg"}, {"HOME", "/home/a"}})),
            "/x/cfg/callfloor");
  EXPECT_EQ(comfort_config_dir(env_of({{"HOME", "/home/a"}})), "/home/a/.config/callfloor");
  EXPECT_EQ(comfort_config_dir(env_of({{"XDG_CONFIG_HOME", "rel/cfg"}, {"HOME", "/home/a"}})),
            "/home/a/.config/callfloor");
  // With neither variable there is no folder to name, and the answer is an empty path.
  // save_comfort_file reports an error when given one.
  EXPECT_EQ(comfort_config_dir(env_of({})), fs::path());
  // The save's folder follows the data home the same way.
  EXPECT_EQ(save_data_dir(env_of({{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/home/a"}})), "/x/data/callfloor");
  EXPECT_EQ(save_data_dir(env_of({{"HOME", "/home/a"}})), "/home/a/.local/share/callfloor");
  EXPECT_EQ(save_data_dir(env_of({{"XDG_DATA_HOME", "rel/data"}, {"HOME", "/home/a"}})),
            "/home/a/.local/share/callfloor");
  EXPECT_EQ(save_data_dir(env_of({{"HOME", "home/a"}})), fs::path()) << "a relative HOME names nothing";
  EXPECT_EQ(save_data_dir(env_of({})), fs::path());

  // This part needs real folders, because a pictures folder counts only if it exists.
  const fs::path home = fresh_dir("home");
  fs::create_directories(home / ".config");
  fs::create_directories(home / "Bilder");
  fs::create_directories(home / "shots");
  const std::string h = home.string();
  // Nothing set up: no pictures folder, and the shots go beside the save, never the working one.
  EXPECT_EQ(pictures_dir(env_of({{"HOME", h}})), fs::path());
  // The second argument is the data folder. Without a pictures folder the shots go to
  // "screenshots" inside it.
  EXPECT_EQ(screenshot_dir(env_of({{"HOME", h}}), "/data/callfloor"), "/data/callfloor/screenshots");
  {
    // The stream is a temporary, closed and flushed at the end of the statement, so the lookup
    // below reads the complete file. The $HOME in the quoted value is filled in from the same
    // lookup.
    std::ofstream(home / ".config" / "user-dirs.dirs")
        << "# written by xdg-user-dirs\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  }
  EXPECT_EQ(pictures_dir(env_of({{"HOME", h}})), home / "Bilder");
  // A pictures folder named in the environment goes before the one in user-dirs.dirs, which still
  // says Bilder here.
  EXPECT_EQ(pictures_dir(env_of({{"HOME", h}, {"XDG_PICTURES_DIR", (home / "shots").string()}})),
            home / "shots");
  EXPECT_EQ(screenshot_dir(env_of({{"HOME", h}}), "/data/callfloor"), home / "Bilder");
  // A folder that is not there is not made: the shot goes to the working directory.
  EXPECT_EQ(pictures_dir(env_of({{"HOME", h}, {"XDG_PICTURES_DIR", (home / "gone").string()}})),
            home / "Bilder");
  { std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/\"\n"; }
  EXPECT_EQ(pictures_dir(env_of({{"HOME", h}})), fs::path())
      << "a pictures folder of $HOME itself is turned off";
  fs::remove_all(home);
}

// The data folder is worked out without SDL; SDL's own answer for the same environment is the same
// folder (it ends in a slash, and makes the folder).
TEST(ComfortFolders, TheDataFolderIsTheOneSdlNames) {
  const fs::path home = fresh_dir("prefhome");
  // The test changes the environment of the test process itself, which later tests share, so both
  // values are kept to be put back.
  const std::optional<std::string> old_home = process_environment()("HOME");
  const std::optional<std::string> old_xdg = process_environment()("XDG_DATA_HOME");
  // A variable that was unset before is removed again rather than set to an empty string.
  auto restore = [](const char* name, const std::optional<std::string>& v) {
    if (v)
      ::setenv(name, v->c_str(), 1);
    else
      ::unsetenv(name);
  };
  for (const bool with_xdg : {false, true}) {
    SCOPED_TRACE(with_xdg ? "XDG_DATA_HOME set" : "HOME alone");
    ::setenv("HOME", home.string().c_str(), 1);
    if (with_xdg)
      ::setenv("XDG_DATA_HOME", (home / "xdg").string().c_str(), 1);
    else
      ::unsetenv("XDG_DATA_HOME");
    char* sdl = SDL_GetPrefPath("", "callfloor");
    ASSERT_NE(sdl, nullptr) << SDL_GetError();
    // The path is copied out before the buffer goes back through SDL_free, since SDL allocated it
    // and leaves freeing it to the caller.
    const std::string sdl_dir(sdl);
    SDL_free(sdl);
    // Joining an empty name adds the trailing slash that SDL's answer has. Paths with and without
    // one do not compare equal.
    EXPECT_EQ(fs::path(sdl_dir), save_data_dir(process_environment()) / "");
  }
  restore("HOME", old_home);
  restore("XDG_DATA_HOME", old_xdg);
  fs::remove_all(home);
}

TEST(ComfortFile, KeepsEverySettingAndFallsBackSettingBySetting) {
  // Neither of the two inner folders exists yet. Loading must therefore cope with a missing folder
  // and give the defaults, and saving must make the whole chain.
  const fs::path dir = fresh_dir("file") / "nested" / "callfloor";
  const ComfortFile none = load_comfort_file(dir);
  EXPECT_EQ(none.scale, 0);
  EXPECT_FALSE(none.fullscreen);
  EXPECT_EQ(none.comforts.speed, 1);
  EXPECT_EQ(none.comforts.music_volume, 100);

  ComfortFile f;
  f.scale = 3;
  f.fullscreen = true;
  // The values are given by position: speed, music, effects, muted. Swapping the two volume fields
  // in the struct would still compile, and the separate checks of 30 and 70 below are there to
  // notice.
  f.comforts = sdl::Comforts{4, 30, 70, true};
  std::string error;
  ASSERT_TRUE(save_comfort_file(dir, f, error)) << error;
  const ComfortFile back = load_comfort_file(dir);
  EXPECT_EQ(back.scale, 3);
  EXPECT_TRUE(back.fullscreen);
  EXPECT_EQ(back.comforts.speed, 4);
  EXPECT_EQ(back.comforts.music_volume, 30);
  EXPECT_EQ(back.comforts.effects_volume, 70);
  EXPECT_TRUE(back.comforts.muted);
  // The settings file must be the one thing in the folder after a save, so no temporary file may
  // be left beside it.
  for (const auto& e : fs::directory_iterator(dir)) EXPECT_EQ(e.path().filename(), kComfortFileName);

  // A hand-edited file: each bad value falls back alone.
  {
    // Scale 99, effects -4, muted yes and speed 3 are refused, while fullscreen 1 and music 55 are
    // taken. A bad value goes to its default and not to the nearest limit: effects -4 becomes 100,
    // not 0.
    std::ofstream(dir / kComfortFileName) << "[window]\nscale = 99\nfullscreen = 1\n[sound]\nmusic = 55\n"
                                             "effects = -4\nmuted = yes\n[play]\nspeed = 3\n";
  }
  const ComfortFile edited = load_comfort_file(dir);
  EXPECT_EQ(edited.scale, 0);
  EXPECT_TRUE(edited.fullscreen);
  EXPECT_EQ(edited.comforts.music_volume, 55);
  EXPECT_EQ(edited.comforts.effects_volume, 100);
  EXPECT_FALSE(edited.comforts.muted);
  EXPECT_EQ(edited.comforts.speed, 1);

  // A folder that cannot be made is an error, not a silent loss.
  const fs::path blocked = dir / "blocked";
  { std::ofstream(blocked) << "a file where the folder would go"; }
  // A plain file stands where the parent folder is needed, so making the folder fails whatever the
  // user's permissions are.
  EXPECT_FALSE(save_comfort_file(blocked / "callfloor", f, error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(save_comfort_file(fs::path(), f, error));
  // The settings folder lies two levels below the one fresh_dir made, so two steps up remove
  // everything.
  fs::remove_all(dir.parent_path().parent_path());
}

TEST(ScriptRecording, ReadsBackAsTheSameEventsAndEnd) {
  std::ostringstream out;
  // The recorder writes into the stream given here. The seed and the file name go into the replay
  // command that the recording carries.
  ScriptRecorder rec(out, 42, "bug.txt");
  ScriptEvent k;
  k.frame = 3;
  k.kind = ScriptEvent::Kind::key;
  k.code = 27;
  ScriptEvent c;
  c.frame = 3;
  c.kind = ScriptEvent::Kind::click;
  c.x = 112;
  c.y = 216;
  // The click is recorded before the key although both fall on frame 3. Events of one frame must
  // come back in the order they were written.
  rec.event(c);
  // A note is for the human reader: the parser must skip it, so two events are expected below and
  // not three.
  rec.note(5, "speed 4");
  rec.event(k);
  rec.end(90);
  EXPECT_NE(out.str().find("--seed 42 --script bug.txt"), std::string::npos) << out.str();
  std::istringstream in(out.str());
  const ScriptResult r = parse_script(in);
  ASSERT_TRUE(r.ok()) << r.error;
  ASSERT_EQ(r.events.size(), 2u);
  EXPECT_EQ(r.events[0].kind, ScriptEvent::Kind::click);
  EXPECT_EQ(r.events[0].x, 112);
  EXPECT_EQ(r.events[0].y, 216);
  EXPECT_EQ(r.events[1].code, 27);
  EXPECT_EQ(r.end_frame, 90);

  // Frame 0 is a valid end, for a window closed before its first frame. An input on frame 0 is
  // refused below, because the first frame that can take one is 1.
  std::istringstream closed_at_once("0 end\n");
  EXPECT_EQ(parse_script(closed_at_once).end_frame, 0);
  EXPECT_TRUE(parse_script(closed_at_once).ok());
  std::istringstream quit("5 key 27\n90 quit\n90 end\n");
  const ScriptResult q = parse_script(quit);
  EXPECT_EQ(q.quit_frame, 90);
  EXPECT_EQ(q.end_frame, 90);
  // The refused lines are words after end or quit, a negative frame, an input on frame 0, and a
  // frame number just over a thousand million.
  for (const char* bad :
       {"4 end now", "-1 end", "0 key 27", "4 quit now", "1000000001 end", "1000000001 key 27"}) {
    std::istringstream b(bad);
    EXPECT_FALSE(parse_script(b).ok()) << bad;
  }
}

// Runs the program through the shell from inside the given folder, so relative paths in the
// arguments and files written without a folder land there. Both output streams go to out.txt,
// which the next run in the same folder overwrites. The result is the exit code, or -1 if the
// program did not exit normally.
int run_binary(const fs::path& dir, const std::string& args) {
  const std::string cmd = "cd '" + dir.string() + "' && '" CALLFLOOR_BINARY "' " + args + " > out.txt 2>&1";
  const int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A session played the way the window plays it: display frames of one, two or four game frames,
// the player's pause on and off between them, and each input handed over between display frames,
// numbered with the frame that takes it. Its recording, replayed headless, lands on the same state.
TEST(ScriptRecording, ARecordedSessionReplaysHeadlessToTheSameStateEveryTime) {
  // The same seed is written out as --seed 11 in the replay command below, and the two must be
  // changed together.
  constexpr std::uint64_t kSeed = 11;
  const ScriptResult plan = load_script(CALLFLOOR_FIXTURES "/hire_and_take.txt");
  ASSERT_TRUE(plan.ok()) << plan.error;

  test::TestGame g(kSeed, true, /*with_title=*/true);
  World& w = g.world();
  std::ostringstream recording;
  ScriptRecorder rec(recording, kSeed, "session.txt");
  // Speeds of successive display frames, 0 for one at which the player pauses or resumes.
  constexpr std::array<int, 12> kSchedule{1, 1, 2, 4, 0, 1, 4, 2, 1, 0, 4, 4};
  bool paused = false;
  std::size_t next = 0;
  for (int pass = 0; w.frame_count() < 700 && !w.ended(); ++pass) {
    const int speed = kSchedule[static_cast<std::size_t>(pass) % kSchedule.size()];
    if (speed == 0) {
      paused = !paused;
      ScriptEvent p;
      // The input is handed over before the next frame runs, so it carries that frame's number,
      // one more than the count so far.
      p.frame = w.frame_count() + 1;
      p.kind = paused ? ScriptEvent::Kind::pause : ScriptEvent::Kind::resume;
      give_script_event(g.game(), p);
      // The game and the recorder get the same event, number included, so the recording says
      // exactly what the session was given.
      rec.event(p);
    }
    // One input a display frame (a player clicks one thing at a time), paused or not; the plan's
    // frames are the earliest the player acts.
    if (next < plan.events.size() && plan.events[next].frame <= w.frame_count() + 1) {
      // The planned frame is replaced by the one that really takes the input. With several game
      // frames to a pass, and one input at most in each, an input can come later than planned, and
      // the replay has to use the later number.
      ScriptEvent e = plan.events[next++];
      e.frame = w.frame_count() + 1;
      give_script_event(g.game(), e);
      rec.event(e);
    }
    // The flag is true for the last game frame of the display frame and false for those before it:
    // at speed 4 the calls get false, false, false, true. The end of the world is checked between
    // them, so a fast pass does not run on past it.
    for (int i = 0; i < std::max(1, speed) && !w.ended(); ++i) w.frame(i == std::max(1, speed) - 1);
  }
  // Without the end line the replay would stop at its last event, short of the frame at which the
  // session's state is taken.
  rec.end(w.frame_count());
  ASSERT_EQ(next, plan.events.size()) << "every planned input was handed over";
  const std::string session = make_dump(g.game(), g.audio());

  std::vector<std::string> replays;
  // Two runs in separate processes and folders: equal to each other they show that a replay
  // repeats itself, and equal to the session that it is also the right one.
  for (const char* name : {"replay-a", "replay-b"}) {
    const fs::path dir = fresh_dir(name);
    { std::ofstream(dir / "session.txt") << recording.str(); }
    ASSERT_EQ(run_binary(dir, "--headless --seed 11 --script session.txt --dump state.json"), 0)
        << slurp(dir / "out.txt");
    replays.push_back(slurp(dir / "state.json"));
    fs::remove_all(dir);
  }
  EXPECT_EQ(replays[0], replays[1]);
  // Comparing inside EXPECT_TRUE keeps a failure to the message alone. EXPECT_EQ would print both
  // dumps in full.
  EXPECT_TRUE(replays[0] == session) << "the replay's state differs from the session's";
  EXPECT_NE(session.find("\"WORKING\""), std::string::npos) << "the session got as far as an agent at work";
}

// A session the player quit mid-month saved as it stood; its recording says so ("FRAME quit"), and
// the replay, reaching that frame, saves the same file byte for byte.
TEST(ScriptRecording, AQuitSessionsReplaySavesTheSameFile) {
  constexpr std::uint64_t kSeed = 11;
  const ScriptResult plan = load_script(CALLFLOOR_FIXTURES "/hire_and_take.txt");
  ASSERT_TRUE(plan.ok()) << plan.error;
  test::TestGame g(kSeed, true, /*with_title=*/true);
  World& w = g.world();
  std::ostringstream recording;
  ScriptRecorder rec(recording, kSeed, "session.txt");
  std::size_t next = 0;
  while (w.frame_count() < 700 && !w.ended()) {
    // Here every planned input due on the coming frame is handed over, at exactly its planned
    // frame, so nothing needs renumbering. Whatever is not a key is queued as a press, so the plan
    // may hold only keys and clicks.
    for (; next < plan.events.size() && plan.events[next].frame == w.frame_count() + 1; ++next) {
      const ScriptEvent& e = plan.events[next];
      if (e.kind == ScriptEvent::Kind::key)
        w.queue_key(e.code);
      else
        w.queue_press(e.x, e.y);
      rec.event(e);
    }
    w.frame(false);
  }
  // The save has to come before the file is read below, and the answer must be "saved" or there
  // would be nothing to compare.
  ASSERT_EQ(save_on_quit(g.game()), QuitSave::saved) << "in play, away from the title";
  // The quit line comes before the end line and bears the same frame, so the replay reaches the
  // quit before it finishes.
  rec.quit(w.frame_count());
  rec.end(w.frame_count());
  const std::string saved = slurp(g.dir() / kSaveFile);
  ASSERT_FALSE(saved.empty());

  const fs::path dir = fresh_dir("replay-quit");
  { std::ofstream(dir / "session.txt") << recording.str(); }
  // No saves folder is given, so the program saves into the folder it runs in.
  ASSERT_EQ(run_binary(dir, "--headless --seed 11 --script session.txt"), 0) << slurp(dir / "out.txt");
  EXPECT_TRUE(slurp(dir / "Save.ini") == saved) << "the replay's save differs from the session's";
  // The same session without its quit line replays without a save: none is due before the month.
  std::string unquit = recording.str();
  // "700 quit" and its line break are 9 characters. The line is there because the loop above runs
  // to frame 700. Were it missing, erase would throw instead of quietly testing the wrong thing.
  // The end line stays, so both replays run equally long.
  unquit.erase(unquit.find("700 quit\n"), 9);
  { std::ofstream(dir / "session.txt") << unquit; }
  // The first replay's save must go, or the check below would find that one.
  fs::remove(dir / "Save.ini");
  ASSERT_EQ(run_binary(dir, "--headless --seed 11 --script session.txt"), 0) << slurp(dir / "out.txt");
  EXPECT_FALSE(fs::exists(dir / "Save.ini"));
  fs::remove_all(dir);
}

// A window's recording replays only from the saves folder as it stood (LOAD loads its file, NEW
// GAME asks over it): a save there at the start is kept beside the recording, which says how to
// replay it; a folder without a save leaves no copy.
TEST(ScriptRecording, AWindowsRecordingKeepsTheSaveItStartedOver) {
  const fs::path dir = fresh_dir("record-over-a-save");
  fs::create_directories(dir / "saves");
  // Assignments in front of a command apply to that command alone, so the drivers are set for the
  // program and not for the test process.
  const std::string window = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ";
  const std::string run = "--timings --seed 3 --save-dir saves --record session.txt";
  // Runs the program with its window, without --headless. run_binary cannot do it, as it has no
  // place for the variables in front of the program's name. Called twice with the same arguments,
  // it differs only by what the saves folder holds.
  auto play = [&] {
    const std::string cmd =
        "cd '" + dir.string() + "' && " + window + "'" CALLFLOOR_BINARY "' " + run + " > out.txt 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  // The first run starts with an empty saves folder.
  const int without = play();
  // A failure that mentions video is taken as a machine without the dummy driver and skips the
  // test. Other failures fall through to the check below.
  if (without != 0 && slurp(dir / "out.txt").find("video") != std::string::npos)
    GTEST_SKIP() << "no dummy video driver: " << slurp(dir / "out.txt");
  ASSERT_EQ(without, 0) << slurp(dir / "out.txt");
  EXPECT_FALSE(fs::exists(dir / "session.txt.Save.ini"));
  EXPECT_EQ(slurp(dir / "session.txt").find("held a save"), std::string::npos);

  const std::string save = "[obj_campaign]\nday=\"3\"\n";  // any file: it is kept, not judged
  { std::ofstream(dir / "saves" / kSaveFile, std::ios::binary) << save; }
  // The second run records to the same name, so session.txt is now about this run.
  ASSERT_EQ(play(), 0) << slurp(dir / "out.txt");
  EXPECT_EQ(slurp(dir / "session.txt.Save.ini"), save);
  // The line starts with "#", which makes it a comment to the script parser, so the recording can
  // still be replayed as it is.
  EXPECT_NE(slurp(dir / "session.txt").find("# 0 the saves folder held a save, kept as session.txt.Save.ini"),
            std::string::npos)
      << slurp(dir / "session.txt");
  EXPECT_EQ(slurp(dir / "saves" / kSaveFile), save) << "the save itself is untouched";
  fs::remove_all(dir);
}

TEST(ComfortCommandLine, HelpListsEveryComfortOptionAndKey) {
  const fs::path dir = fresh_dir("help");
  ASSERT_EQ(run_binary(dir, "--help"), 0);
  const std::string help = slurp(dir / "out.txt");
  for (const char* word :
       {"--record", "--save-dir", "--mute-unfocused", "--fullscreen", "--scale", "Space", "F1", "F2", "F3",
        "F5", "F6", "F7", "F8", "F11", "Alt+Enter", "F12", "callfloor.ini"})
    EXPECT_NE(help.find(word), std::string::npos) << word;
  fs::remove_all(dir);
}

TEST(ComfortCommandLine, AScriptWithoutFramesRunsToItsEndLineElseToItsLastEvent) {
  const fs::path dir = fresh_dir("script-end");
  { std::ofstream(dir / "ended.txt") << "3 click 112 216\n40 end\n"; }
  { std::ofstream(dir / "open.txt") << "3 click 112 216\n17 key 49\n"; }
  // Neither run is given --frames. In the first script the end line on frame 40 counts, not the
  // click on 3. The second has no end line and stops at its last event, on frame 17.
  for (const auto& [script, frames] : {std::pair{"ended.txt", 40}, std::pair{"open.txt", 17}}) {
    ASSERT_EQ(run_binary(dir, std::string("--headless --script ") + script + " --dump f.json"), 0) << script;
    EXPECT_EQ(nlohmann::json::parse(slurp(dir / "f.json"))["frame"], frames) << script;
  }
  fs::remove_all(dir);
}

TEST(ComfortCommandLine, TheSaveGoesToTheSavesFolderAndABadFolderIsRefused) {
  const fs::path dir = fresh_dir("save-dir");
  // The folder is two levels deep and does not exist yet, so the program has to make both. The
  // fixture's path is pasted between string literals and set in single quotes for the shell.
  ASSERT_EQ(
      run_binary(dir, "--headless --frames 1300 --seed 5 --save-dir saves/here --script '" CALLFLOOR_FIXTURES
                      "/campaign_loop.txt'"),
      0)
      << slurp(dir / "out.txt");
  EXPECT_TRUE(fs::exists(dir / "saves" / "here" / "Save.ini"));
  EXPECT_FALSE(fs::exists(dir / "Save.ini"));

  { std::ofstream(dir / "plain-file") << "not a folder"; }
  { std::ofstream(dir / "none.txt") << "# nothing but a comment\n"; }
  struct Case {
    const char* args;
    const char* message;
  };
  // The cases are a saves folder that is a plain file, a script with neither an event nor an end
  // to give a length, and a recording asked for without a window. The message has to name what is
  // wrong.
  for (const Case& c : {
           Case{"--headless --frames 5 --save-dir plain-file --dump d.json", "saves folder"},
           Case{"--headless --script none.txt --dump d.json", "--frames"},
           Case{"--headless --frames 5 --record r.txt --dump d.json", "window"},
       }) {
    // Exit code 2 marks a refused command line, and the missing d.json shows that the run stopped
    // before it wrote a dump.
    EXPECT_EQ(run_binary(dir, c.args), 2) << c.args;
    EXPECT_NE(slurp(dir / "out.txt").find(c.message), std::string::npos) << c.args << slurp(dir / "out.txt");
    EXPECT_FALSE(fs::exists(dir / "d.json")) << c.args;
  }
  fs::remove_all(dir);
}

// A save that failed, or a copied save, is said over the room in lines that fit it, in the game's
// own font: a heading, then the reason, however long the folder's name.
TEST(SaveFailedNotice, SaysWhyInLinesThatFitTheRoom) {
  test::TestGame g;
  const int id = g.world().fonts().find("fnt_mario");
  const Font* font = g.world().fonts().get(id);
  ASSERT_NE(font, nullptr);
  // The third notice is the hard one: 400 and then 300 characters with a single space, so there is
  // no place to wrap inside a word and far too much text for the room.
  for (const std::string& n :
       {save_failed_notice("cannot create a new file in /home/someone/.local/share/callfloor/"
                           "a-very-long-folder-name-indeed (Read-only file system)"),
        room_notice("YOUR SAVE",
                    "the save in the working folder was copied to "
                    "/tmp/h1/.local/share/callfloor, where the game saves now; the old "
                    "one stays where it was"),
        save_failed_notice(std::string(400, 'W') + " " + std::string(300, 'x')),
        quit_unsaved_notice("cannot create a new file in /home/someone/.local/share/callfloor/"
                            "a-very-long-folder-name-indeed (No space left on device)")}) {
    // rfind with position 0 looks only at the start, so the heading must open the notice and be
    // followed by its "#".
    EXPECT_TRUE(n.rfind("NOT SAVED: the last save is kept#", 0) == 0 || n.rfind("YOUR SAVE#", 0) == 0 ||
                n.rfind("NOT SAVED: quit again to leave without saving#", 0) == 0)
        << n;
    const auto cmds = sdl::comfort_overlay({false, 1, n}, font, id, 256, 384);
    // The whole notice is one text command, and its lines are found by laying it out.
    ASSERT_EQ(texts_of(cmds).size(), 1u);
    for (const DrawCommand& cmd : cmds) {
      if (const auto* r = std::get_if<DrawRectCmd>(&cmd)) {
        EXPECT_GE(r->x1, 0) << n;
        EXPECT_LE(r->x2, 255) << n;
        EXPECT_GE(r->y1, 0) << n;
      } else if (const auto* t = std::get_if<DrawTextCmd>(&cmd)) {
        const TextLayout lines = layout_text(*font, t->text, t->line_spacing, t->wrap_width);
        // Two lines are the least, a heading and a reason. Six are the most, so a very long reason
        // has to be cut: 700 characters on the five lines after the heading would be 140 to a line
        // of 256 pixels.
        EXPECT_GE(lines.lines.size(), 2u) << n;
        EXPECT_LE(lines.lines.size(), 6u) << n;
        for (const TextLine& line : lines.lines) EXPECT_LE(t->x + line.width, 256) << line.text;
      }
    }
  }
  // A short reason keeps its cause in brackets, the part that tells the player what to do about
  // it.
  EXPECT_NE(save_failed_notice("no room (Read-only file system)").find("Read-only"), std::string::npos);
}

// The keys the settings list are the window's: each row's first key does what the row says.
TEST(ComfortKeys, TheSettingsListTheKeysTheWindowHas) {
  // Pairs the text of a row with what the window really does for the row's first key. The names
  // must match the rows' text exactly, or the row is taken for one of the game's own.
  const std::map<std::string_view, sdl::ComfortAction> kWindowKeys{
      {"Space, P", sdl::comfort_action(SDLK_SPACE, 0)}, {"F1 F2 F3", sdl::comfort_action(SDLK_F1, 0)},
      {"F11", sdl::comfort_action(SDLK_F11, 0)},        {"F5, F6", sdl::comfort_action(SDLK_F5, 0)},
      {"F7, F8", sdl::comfort_action(SDLK_F7, 0)},      {"M", sdl::comfort_action(SDLK_m, 0)},
      {"F12", sdl::comfort_action(SDLK_F12, 0)},        {"Ctrl+Q", sdl::comfort_action(SDLK_q, KMOD_LCTRL)},
  };
  // Holds what each row promises. A new window key needs an entry in both maps: a row found in the
  // first but not here makes at() throw.
  const std::map<std::string_view, sdl::ComfortAction> kExpected{
      {"Space, P", sdl::ComfortAction::pause},      {"F1 F2 F3", sdl::ComfortAction::speed_1},
      {"F11", sdl::ComfortAction::fullscreen},      {"F5, F6", sdl::ComfortAction::music_down},
      {"F7, F8", sdl::ComfortAction::effects_down}, {"M", sdl::ComfortAction::mute},
      {"F12", sdl::ComfortAction::screenshot},      {"Ctrl+Q", sdl::ComfortAction::quit},
  };
  // Counting the rows catches the opposite fault, a key the window has but the settings list has
  // lost, which the loop alone would pass over.
  int window_rows = 0;
  for (const ComfortKey& k : kComfortKeys) {
    const auto it = kWindowKeys.find(k.keys);
    if (it == kWindowKeys.end()) {
      // The game's own keys and the mouse: Escape, 1, the wheel and the right button.
      EXPECT_TRUE(k.keys == "Esc" || k.keys == "1" || k.keys == "Wheel" || k.keys == "Right click") << k.keys;
      continue;
    }
    ++window_rows;
    EXPECT_EQ(it->second, kExpected.at(k.keys)) << k.keys;
  }
  EXPECT_EQ(window_rows, static_cast<int>(kWindowKeys.size())) << "a window key is missing from the list";
}

}  // namespace
}  // namespace cf
