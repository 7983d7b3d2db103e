#pragma once
// Where a run keeps its save. A player's game (the window) saves in the per-user data folder, so
// a game started from a desktop menu, whose working directory is the home folder or "/", neither
// litters the home folder nor fails to save; the headless runner, the tool of tests and bug
// reports, saves in the working directory. --save-dir names the folder for either.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/comfort_settings.h"

namespace cf {

struct SaveHome {
  std::filesystem::path dir;
  std::string note;  // what the player is told about it: why it is not the data folder; empty: nothing
};

// `asked` is --save-dir (empty when not given). A player's game without it saves in the data
// folder, made when `make` is set (--check-save only reads); where there is none (neither
// XDG_DATA_HOME nor HOME names one) or it cannot be made, in the working directory, and `note`
// says so.
SaveHome choose_save_home(const std::string& asked, bool players_game, bool make, const EnvLookup& env);

// Judges a file as a load would: nothing when it loads, else why not.
using SaveJudge = std::function<std::optional<std::string>(const std::filesystem::path& file)>;

// A Save.ini an earlier build left in `old_dir` (the working directory) comes along to `home` once:
// when home has none, it is copied there (the original stays where it was), if the copy is a save
// `judge` finds loadable. Returns what to tell the player: the copy made, or why there is none (an
// old save that is a link, is not a plain file, cannot be read or would not load); nothing when
// there was nothing to bring. Never replaces a file in home; the caller holds home's claim
// (IniStorage::claim_folder).
std::optional<std::string> bring_old_save(const std::filesystem::path& old_dir,
                                          const std::filesystem::path& home, const SaveJudge& judge);

}  // namespace cf
