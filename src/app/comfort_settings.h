#pragma once
// The player's own files outside the saves: the comfort settings file (window scale,
// fullscreen, volumes, muting while away, speed) in the user's config folder, and the folder screenshots go
// to. The game's own settings stay in its save; nothing here is read by a rule of the game.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/sdl/sdl_comforts.h"

namespace cf {

// A variable of the environment, or nothing when it is unset.
using EnvLookup = std::function<std::optional<std::string>(const char* name)>;
EnvLookup process_environment();

// $XDG_CONFIG_HOME/callfloor, else $HOME/.config/callfloor; empty when neither is known. A
// relative XDG_CONFIG_HOME is ignored, as the base directory rules ask.
std::filesystem::path comfort_config_dir(const EnvLookup& env);

// The user's pictures folder: $XDG_PICTURES_DIR, else the one named in user-dirs.dirs of the
// config home; used only when it exists. Otherwise nothing (an empty path).
std::filesystem::path pictures_dir(const EnvLookup& env);
// Where F12 puts its pictures: the pictures folder, else screenshots/ beside the save (made by the
// first shot), never the working directory.
std::filesystem::path screenshot_dir(const EnvLookup& env, const std::filesystem::path& save_dir);

// The per-user data folder a player's game saves in: $XDG_DATA_HOME/callfloor, else
// $HOME/.local/share/callfloor (what SDL_GetPrefPath("", "callfloor") names); empty when neither
// is known. A relative XDG_DATA_HOME is ignored, as the base directory rules ask.
std::filesystem::path save_data_dir(const EnvLookup& env);

inline constexpr const char* kComfortFileName = "callfloor.ini";

struct ComfortFile {
  sdl::Comforts comforts;
  int scale = 0;  // 0: the largest that fits
  bool fullscreen = false;
  bool mute_unfocused = false;  // silent while another window has the focus
};

// A missing file, a missing key or a value out of range gives the default of that setting.
ComfortFile load_comfort_file(const std::filesystem::path& dir);
// Writes the file atomically (the old one stays whole if writing fails), making the folder
// first. False with the reason in `error`.
bool save_comfort_file(const std::filesystem::path& dir, const ComfortFile& file, std::string& error);

}  // namespace cf
