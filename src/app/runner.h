#pragma once
// The two ways to run the game: headless, a fixed number of frames with an input script, a
// dump and a screenshot; and in a window.

#include <cstdint>
#include <optional>
#include <string>

namespace cf {

struct HeadlessOptions {
  long long frames = 0;
  std::optional<std::uint64_t> seed;
  std::string script;      // empty: none
  std::string dump;        // empty: none
  std::string screenshot;  // empty: none
  std::string save_dir = ".";
  std::string ad_id;
};

struct WindowRunOptions {
  std::optional<std::uint64_t> seed;
  int scale = 0;
  bool fullscreen = false;
  std::string save_dir = ".";
  std::string ad_id;
};

// Both return the process exit code and print their own errors to stderr.
int run_headless(const HeadlessOptions& options);
int run_windowed(const WindowRunOptions& options);

}  // namespace cf
