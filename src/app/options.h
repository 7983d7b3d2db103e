#pragma once
// The command line's options, the keys of the window and the files the game keeps, written down
// once: --help and the manual page are both made from them, so the two never disagree.

#include <CLI/CLI.hpp>
#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli.h"

namespace cf {

// One line of a two-column list: a term and what it means.
struct TermRow {
  std::string_view term, text;
};

inline constexpr std::string_view kSummary =
    "found a telesales company in a garden shed and take it to space";

// What the game is, a paragraph a line, for the manual page.
inline constexpr std::array<std::string_view, 3> kAbout{
    "Callfloor is a single-player pixel-art management game. You found a telesales company in a garden "
    "shed with a little money, hire agents who walk in and work their calls on their own, take sales "
    "campaigns with deadlines, train your staff and move to bigger offices, up to a space station.",
    "A calendar runs in the top bar: rent is due every month, the game saves itself every month, and "
    "once a year a report sums up what you earned and spent.",
    "Without options the game opens a window. The same program runs without one for tests, benchmarks "
    "and bug reports (--headless), and lets a bot play whole games (--autoplay).",
};

// The lines of an input script (--script, --record), a paragraph a line.
inline constexpr std::array<std::string_view, 2> kScriptAbout{
    "An input script holds one event per line: FRAME click X Y, a left press at room pixel X, Y (the "
    "room is 256 by 384); FRAME key CODE, a key press (27 Escape, 8 Backspace, 49 the key 1); FRAME wheel "
    "STEPS, the mouse wheel turned (1 a page on, -1 a page back); FRAME rclick X Y, a right press; "
    "FRAME move X Y, the pointer moved there (it changes only what is drawn: a lit button, a tooltip); "
    "or FRAME pause and FRAME resume, the pause of Space in the window. Frames count from 1; several "
    "events on one frame apply in the file's order; # starts a comment.",
    "A recording (--record FILE) is such a script: its first lines name the seed and the command that "
    "plays it again, and it ends with FRAME end, the frame the window was closed after; without --frames "
    "a headless run goes to it. A session the player quit has FRAME quit before it: the game was saved as "
    "it stood, and a replay that reaches that frame saves too. Frames go up to 10^9. The same seed and "
    "script give the same --dump and the same save, byte for byte.",
};

// clang-format off
inline constexpr std::array<TermRow, 13> kKeyRows{{
    {"left mouse button", "everything in the game: hire, take campaigns, train, move"},
    {"mouse wheel",       "turn the pages of the screen on top, as its arrows do"},
    {"right mouse button, Enter", "close the screen on top, as its cross or its OK does"},
    {"Escape, Backspace", "open the title screen; on its menu, quit as its QUIT does"},
    {"1",                 "every agent says what is on their mind"},
    {"Space, P",          "pause and resume (time stands; the menus still answer)"},
    {"F1, F2, F3",        "run at 1x, 2x or 4x"},
    {"F11, Alt+Enter",    "toggle fullscreen"},
    {"F5, F6",            "music volume down, up"},
    {"F7, F8",            "effects volume down, up"},
    {"M",                 "mute everything, or sound again"},
    {"F12",               "a screenshot of the room at the current scale, as a PNG in the pictures folder"},
    {"Ctrl+Q",            "quit, keeping the game in play as it stands (closing the window, and QUIT, Escape or "
                          "Backspace on the title, do the same); a save that fails keeps the window open: quit "
                          "again to leave without it"},
}};

inline constexpr std::array<TermRow, 8> kFileRows{{
    {"$XDG_DATA_HOME/callfloor/Save.ini",
     "the saved game (~/.local/share/callfloor/Save.ini where XDG_DATA_HOME is not set; with --headless "
     "the working folder; --save-dir DIR for either): written whole at every month change and when the "
     "player quits. A Save.ini an earlier build left in the working folder is copied here once, if it "
     "loads (the game says why not otherwise); without "
     "HOME or XDG_DATA_HOME the game saves in the working folder and says so"},
    {"Save.old-DATE_TIME.ini, Save.refused-DATE_TIME.ini",
     "beside Save.ini: the saved company a new one was started over, or a Save.ini that LOAD refused "
     "(a damaged one, or one a newer version of Callfloor wrote), kept under a name of its own by the "
     "first save that replaces it (NEW GAME's question says so)"},
    {".Save.ini.*.tmp",
     "a save being written, beside Save.ini under a name of its own; it takes Save.ini's place only once "
     "it is whole, so a save cut short leaves the last one as it was; the next game to take the folder "
     "removes those whose game is no longer running"},
    {"backups/Save-YYYY-MM.ini",
     "in a window's game, the save each month replaces, kept in backups/ beside Save.ini under its game "
     "date; the twelve latest by that date (callfloor --load FILE plays on from one). Other files there "
     "are never removed"},
    {".callfloor.lock",
     "beside Save.ini, held by the game that plays from the folder, and removed when it ends; a second "
     "game started there plays on but does not save, and neither does a game that cannot take the lock "
     "(a folder, a link or another user's file at its name)"},
    {"$XDG_CONFIG_HOME/callfloor/callfloor.ini",
     "the window's scale, fullscreen, volumes and speed (~/.config/callfloor/callfloor.ini where "
     "XDG_CONFIG_HOME is not set)"},
    {"$XDG_PICTURES_DIR/callfloor-DATE_TIME.png",
     "the screenshots F12 takes, in the pictures folder ($XDG_PICTURES_DIR, else the one "
     "user-dirs.dirs in the config folder names)"},
    {"screenshots/callfloor-DATE_TIME.png",
     "the screenshots, beside Save.ini, where there is no pictures folder"},
}};

inline constexpr std::array<TermRow, 5> kExitRows{{
    {"0", "the game or the run ended as asked; --help, --version; --check-save found the save whole"},
    {"1", "something failed: no video to open a window on, a save that is not whole (--check-save, "
          "--load), a file that could not be written, the text of --help or --version that could not be written out"},
    {"2", "a usage error: an option unknown, a value out of its range (more than 10^9 frames, a seed that is not a whole number from 0 to 2^64-1, an empty file name), options that do not go together, "
          "an input script that cannot be read or has a bad line, or a file named on the command line "
          "that cannot be written or would overwrite the save, the script or the --load file (all "
          "judged before the run starts)"},
    {"3", "--monkey or --check-invariants: a rule of the game was broken (the frame and what broke are "
          "printed)"},
    {"4", "--headless: the run played as asked, but a save failed (its reason is on standard error and "
          "under save_failed in the --dump)"},
}};
// clang-format on

inline constexpr std::array<TermRow, 4> kExampleRows{{
    {"callfloor --scale 3", "play in a window three times the room's size"},
    {"callfloor --headless --frames 600 --seed 1 --screenshot shot.png",
     "ten seconds of the game, no window, and a picture of its last frame"},
    {"callfloor --headless --seed SEED --script bug.txt --dump state.json",
     "replay a --record and write the state it ends in"},
    {"callfloor --autoplay 10 --games 100", "let the bot play a hundred games of ten years and sum them up"},
}};

inline constexpr std::string_view kCopyright = "Copyright 2026 The Callfloor Team";
inline constexpr std::string_view kLicence =
    "Free software under the MIT License: use, copy, change and share it as you like; it comes without "
    "any warranty. The licence is in LICENSE, beside the README.";

// The option groups, in the order --help and the manual list them.
inline constexpr std::string_view kPlayGroup = "Play";
inline constexpr std::string_view kFilesGroup = "Saves and files";
inline constexpr std::string_view kToolsGroup = "Testing and tools";
// Options neither --help nor the manual lists (CLI11's own hidden group, "", would also leave
// their names out of its error messages).
inline constexpr std::string_view kUnlistedGroup = "Unlisted";

// The groups --help and the manual list, in their order.
std::vector<std::string> listed_groups(const CLI::App& app);

// Puts every option into `app`, bound to the fields of `line`.
void add_options(CLI::App& app, CommandLine& line);

// Text broken at its spaces into lines of at most `width` characters (a longer word stands on a
// line of its own), joined by newlines.
std::string wrap_text(std::string_view text, std::size_t width);

// What --version prints: the version, the copyright and the licence.
std::string version_text();

// The manual page, callfloor(6), in roff: the options as --help lists them, then the keys, the
// files and the exit codes. `date` is the release's, as YYYY-MM-DD.
void write_manual_page(std::ostream& out, std::string_view date);

}  // namespace cf
