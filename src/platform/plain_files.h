#pragma once
// The files the game reads and writes beside its saves, handled so that a name cannot be turned
// against it: a file is written first under a name of its own beside its place (made new, never
// through a link or over something already there), then renamed into place, so a link at the name
// is replaced, not followed; a file is read only when it is a plain file, without waiting on what
// is not one (a FIFO, a device).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace cf {

struct PlainRead {
  std::optional<std::string> bytes;  // the whole file; nothing when it could not be read
  bool missing = false;              // nothing at all has the name
  std::string error;                 // why not, in a player's words
};
// Reads the whole file at `path` (a link to a plain file is read through). Refuses anything but a
// plain file, and one larger than `most` bytes.
PlainRead read_plain_file(const std::filesystem::path& path, std::uintmax_t most);

// The name a new file for `target` is first written under: ".NAME.PID-TAG.tmp" beside it. TAG is
// the writer's own (letters, digits and '-'), so two writers of one process never meet.
std::filesystem::path temp_name_for(const std::filesystem::path& target, std::string_view tag);
// The process a temporary file of that pattern was made by, or nothing for any other name (also
// the ".NAME.copy-PID.tmp" of older builds).
std::optional<long long> temp_file_maker(std::string_view file_name);
// Removes the plain files of the temporary pattern in `dir` whose maker is no longer running: what
// saves cut short by a crash or a kill left. The caller holds the folder's claim, so no live game
// writes there; a file whose maker is still alive (or cannot be told) stays all the same.
void remove_leftover_temps(const std::filesystem::path& dir);

// Writes all of `bytes` to the open descriptor; false on an error (errno tells).
bool write_all(int fd, std::string_view bytes);

// Writes `bytes` as the whole file at `path`, through a temporary file beside it, flushed, then
// renamed over it. False with the reason in `error`; the file at `path` is then as it was.
bool write_file_whole(const std::filesystem::path& path, std::string_view bytes, std::string& error);

}  // namespace cf
