#include "app/save_home.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "persist/save_file.h"
#include "platform/ini_storage.h"

namespace cf {

namespace fs = std::filesystem;

namespace {

constexpr const char* kInWorkingFolder = ": the game saves in the working folder";

// Writes all of `bytes` to fd; false on an error.
bool write_all(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

SaveHome choose_save_home(const std::string& asked, bool players_game, bool make, const EnvLookup& env) {
  if (!asked.empty()) return {fs::path(asked), ""};
  if (!players_game) return {fs::path("."), ""};
  const fs::path data = save_data_dir(env);
  if (data.empty())
    return {fs::path("."), std::string("neither XDG_DATA_HOME nor HOME names a folder") + kInWorkingFolder};
  if (!make) return {data, ""};
  // The folders above it as the system's defaults make them; the game's own for its player alone,
  // as SDL_GetPrefPath makes it.
  std::error_code ec;
  if (!fs::is_directory(data, ec)) {
    fs::create_directories(data.parent_path(), ec);
    if (::mkdir(data.c_str(), 0700) != 0 && errno != EEXIST)
      ec = std::error_code(errno, std::generic_category());
  }
  if (!fs::is_directory(data, ec))
    return {fs::path("."), "the data folder " + data.string() + " cannot be made" +
                               (ec ? " (" + ec.message() + ")" : std::string()) + kInWorkingFolder};
  return {data, ""};
}

std::optional<std::string> bring_old_save(const fs::path& old_dir, const fs::path& home) {
  std::error_code ec;
  const fs::path from = old_dir / kSaveFile, to = home / kSaveFile;
  // Only a plain file of the working directory, and only into a folder that has no save yet.
  if (!fs::is_regular_file(fs::symlink_status(from, ec)) || fs::exists(fs::symlink_status(to, ec))) return {};
  if (fs::equivalent(old_dir, home, ec)) return {};
  const std::uintmax_t size = fs::file_size(from, ec);
  if (ec || size > IniStorage::kMaxFileSize) return {};
  std::ifstream in(from, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (!in && !in.eof()) return {};
  // Written under a name of its own, then renamed into place, so a copy cut short is never taken
  // for a save. The caller holds the folder's claim: no other game writes a save into it meanwhile.
  const fs::path part = home / (".Save.ini.copy-" + std::to_string(::getpid()) + ".tmp");
  const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0)
    return "the save in the working folder could not be copied to " + home.string() + ": " +
           std::strerror(errno);
  const bool written = write_all(fd, bytes.str()) && ::fsync(fd) == 0;
  const int write_errno = errno;
  ::close(fd);
  const bool placed =
      written && !fs::exists(fs::symlink_status(to, ec)) && ::rename(part.c_str(), to.c_str()) == 0;
  const int place_errno = errno;
  if (!placed) ::unlink(part.c_str());
  if (!placed)
    return "the save in the working folder could not be copied to " + home.string() + ": " +
           std::strerror(written ? place_errno : write_errno);
  return "the save in the working folder was copied to " + home.string() +
         ", where the game saves now; the old one stays where it was";
}

}  // namespace cf
