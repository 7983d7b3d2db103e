#pragma once
// The command line's options, the keys of the window and the files the game keeps, written down
// once for --help.

#include <CLI/CLI.hpp>
#include <array>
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

// clang-format off
inline constexpr std::array<TermRow, 10> kKeyRows{{
    {"left mouse button", "everything in the game: hire, take campaigns, train, move"},
    {"Escape, Backspace", "open the title screen"},
    {"1",                 "every agent says what is on their mind"},
    {"Space, P",          "pause and resume (the game takes no input while paused)"},
    {"F1, F2, F3",        "run at 1x, 2x or 4x"},
    {"F11, Alt+Enter",    "toggle fullscreen"},
    {"F5, F6",            "music volume down, up"},
    {"F7, F8",            "effects volume down, up"},
    {"M",                 "mute everything, or sound again"},
    {"F12",               "a screenshot of the room at the current scale, as a PNG in the pictures folder"},
}};

inline constexpr std::array<TermRow, 4> kFileRows{{
    {"Save.ini",
     "the saved game, in the working folder or in --save-dir DIR; written whole at every month change"},
    {"Save.ini.tmp",
     "a save being written, beside Save.ini; it takes Save.ini's place only once it is whole, so a "
     "save cut short leaves the last one as it was"},
    {"$XDG_CONFIG_HOME/callfloor/callfloor.ini",
     "the window's scale, fullscreen, volumes and speed (~/.config/callfloor/callfloor.ini where "
     "XDG_CONFIG_HOME is not set)"},
    {"$XDG_PICTURES_DIR/callfloor-DATE_TIME.png",
     "the screenshots F12 takes, in the pictures folder ($XDG_PICTURES_DIR, else the one "
     "user-dirs.dirs in the config folder names, else the working folder)"},
}};

// clang-format on

inline constexpr std::string_view kCopyright = "Copyright 2026 The Callfloor Team";
inline constexpr std::string_view kLicence =
    "Free software under the MIT License: use, copy, change and share it as you like; it comes without "
    "any warranty. The licence is in LICENSE, beside the README.";

// The option groups, in the order --help lists them.
inline constexpr std::string_view kPlayGroup = "Play";
inline constexpr std::string_view kFilesGroup = "Saves and files";
inline constexpr std::string_view kToolsGroup = "Testing and tools";
// Options --help does not list (CLI11's own hidden group, "", would also leave their names out
// of its error messages).
inline constexpr std::string_view kUnlistedGroup = "Unlisted";

// The groups --help lists, in their order.
std::vector<std::string> listed_groups(const CLI::App& app);

// Puts every option into `app`, bound to the fields of `line`.
void add_options(CLI::App& app, CommandLine& line);

// Text broken at its spaces into lines of at most `width` characters (a longer word stands on a
// line of its own), joined by newlines.
std::string wrap_text(std::string_view text, std::size_t width);

// What --version prints: the version, the copyright and the licence.
std::string version_text();

}  // namespace cf
