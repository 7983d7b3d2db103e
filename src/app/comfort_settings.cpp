/*
 * Finds the player's folders from environment variables, and reads and writes the comfort settings
 * as an ini file. The path functions take their variables through the EnvLookup they are given, so
 * they can run against a made-up environment; process_environment supplies the real one. An empty
 * path means "no such folder": load_comfort_file answers it with the defaults, save_comfort_file
 * with an error. Loading and saving share no state but the file itself, so section and key names
 * must match in both.
 */
#include "app/comfort_settings.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "platform/ini_storage.h"

namespace cf {

namespace fs = std::filesystem;

EnvLookup process_environment() {
  return [](const char* name) -> std::optional<std::string> {
    const char* v = std::getenv(name);
    // A variable set to the empty string counts as unset, so callers move on to their next choice.
    if (!v || !*v) return std::nullopt;
    return std::string(v);
  };
}

namespace {

std::optional<fs::path> absolute_var(const EnvLookup& env, const char* name) {
  const std::optional<std::string> v = env(name);
  // This holds for HOME as well: a relative HOME gives no folder at all, not one below the working
  // directory.
  if (!v || !fs::path(*v).is_absolute()) return std::nullopt;
  return fs::path(*v);
}

std::optional<fs::path> config_home(const EnvLookup& env) {
  if (auto xdg = absolute_var(env, "XDG_CONFIG_HOME")) return xdg;
  if (auto home = absolute_var(env, "HOME")) return *home / ".config";
  return std::nullopt;
}

bool is_dir(const fs::path& p) {
  std::error_code ec;
  // With the error code overload a path that cannot be examined gives false instead of throwing.
  return fs::is_directory(p, ec);
}

// The XDG_PICTURES_DIR line of user-dirs.dirs: "$HOME/Pictures" or an absolute path, quoted.
std::optional<fs::path> pictures_from_user_dirs(const fs::path& file, const EnvLookup& env) {
  // If the file cannot be opened the loop never runs and the answer is nothing.
  std::ifstream in(file);
  std::string line;
  const std::string key = "XDG_PICTURES_DIR=";
  while (std::getline(in, line)) {
    // The key must start the line, so a line commented out with # is passed over. The first match
    // decides, since each path below it returns.
    if (line.rfind(key, 0) != 0) continue;
    std::string v = line.substr(key.size());
    // A lone quote mark is both front and back; the size test keeps it from passing for a pair.
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    const std::string home_prefix = "$HOME";
    if (v.rfind(home_prefix, 0) == 0) {
      const std::optional<fs::path> home = absolute_var(env, "HOME");
      if (!home) return std::nullopt;
      std::string rest = v.substr(home_prefix.size());
      // A pictures folder of $HOME itself means the user turned it off.
      if (rest.empty() || rest == "/") return std::nullopt;
      // Joining a path with an absolute one drops the left side, so the slash has to go: with
      // HOME=/home/u, "$HOME/Pictures" leaves "/Pictures", then "Pictures", and gives
      // /home/u/Pictures.
      if (rest.front() == '/') rest.erase(0, 1);
      return *home / rest;
    }
    if (fs::path(v).is_absolute()) return fs::path(v);
    return std::nullopt;
  }
  return std::nullopt;
}

bool whole_in(const IniStorage& ini, const char* section, const char* key, int lo, int hi, int& out) {
  const std::optional<double> v = ini.read_number(section, key);
  // A fraction is refused, not rounded, and `out` is then left alone. The range is tested before
  // the cast because converting a double that does not fit an int is undefined.
  if (!v || *v != std::floor(*v) || *v < lo || *v > hi) return false;
  out = static_cast<int>(*v);
  return true;
}

}  // namespace

fs::path comfort_config_dir(const EnvLookup& env) {
  const std::optional<fs::path> home = config_home(env);
  return home ? *home / "callfloor" : fs::path();
}

fs::path pictures_dir(const EnvLookup& env) {
  // A folder that is named here but does not exist does not end the search: user-dirs.dirs still
  // gets its turn.
  if (auto p = absolute_var(env, "XDG_PICTURES_DIR"); p && is_dir(*p)) return *p;
  if (const std::optional<fs::path> home = config_home(env))
    if (auto p = pictures_from_user_dirs(*home / "user-dirs.dirs", env); p && is_dir(*p)) return *p;
  return fs::path();
}

fs::path screenshot_dir(const EnvLookup& env, const fs::path& save_dir) {
  const fs::path pictures = pictures_dir(env);
  return pictures.empty() ? save_dir / "screenshots" : pictures;
}

fs::path save_data_dir(const EnvLookup& env) {
  if (auto xdg = absolute_var(env, "XDG_DATA_HOME")) return *xdg / "callfloor";
  if (auto home = absolute_var(env, "HOME")) return *home / ".local" / "share" / "callfloor";
  return fs::path();
}

ComfortFile load_comfort_file(const fs::path& dir) {
  ComfortFile f;
  if (dir.empty()) return f;
  IniStorage ini(dir);
  if (!ini.exists(kComfortFileName) || !ini.open(kComfortFileName)) return f;
  int v = 0;
  if (whole_in(ini, "window", "scale", 0, 16, v)) f.scale = v;
  if (whole_in(ini, "window", "fullscreen", 0, 1, v)) f.fullscreen = v == 1;
  if (whole_in(ini, "sound", "music", 0, 100, v)) f.comforts.music_volume = v;
  if (whole_in(ini, "sound", "effects", 0, 100, v)) f.comforts.effects_volume = v;
  if (whole_in(ini, "sound", "muted", 0, 1, v)) f.comforts.muted = v == 1;
  if (whole_in(ini, "sound", "unfocused", 0, 1, v)) f.mute_unfocused = v == 1;
  // Being within 1 to 4 is not enough: the number must also pass is_speed, or the default speed
  // stays.
  if (whole_in(ini, "play", "speed", 1, 4, v) && sdl::is_speed(v)) f.comforts.speed = v;
  ini.close();
  return f;
}

bool save_comfort_file(const fs::path& dir, const ComfortFile& f, std::string& error) {
  if (dir.empty()) {
    error = "no config folder: neither XDG_CONFIG_HOME nor HOME is set";
    return false;
  }
  std::error_code ec;
  fs::create_directories(dir, ec);
  // What counts is whether the folder is there now, so one that existed before is fine; `ec` only
  // adds the reason to the message.
  if (!is_dir(dir)) {
    error = "cannot make the folder \"" + dir.string() + "\"" + (ec ? ": " + ec.message() : std::string());
    return false;
  }
  IniStorage ini(dir);
  ini.open_new(kComfortFileName);
  // Values go out as they are. One outside the range that load_comfort_file accepts would come
  // back as the default, so the two must change together.
  ini.write_real("window", "scale", f.scale);
  ini.write_real("window", "fullscreen", f.fullscreen ? 1 : 0);
  ini.write_real("sound", "music", f.comforts.music_volume);
  ini.write_real("sound", "effects", f.comforts.effects_volume);
  ini.write_real("sound", "muted", f.comforts.muted ? 1 : 0);
  ini.write_real("sound", "unfocused", f.mute_unfocused ? 1 : 0);  // added after the first files
  ini.write_real("play", "speed", f.comforts.speed);
  // Success is judged here, after the last write; none of the calls before it is checked.
  if (!ini.close()) {
    error = ini.last_error();
    return false;
  }
  return true;
}

}  // namespace cf
