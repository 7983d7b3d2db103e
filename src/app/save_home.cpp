#include "app/save_home.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "persist/save_file.h"
#include "platform/ini_storage.h"
#include "platform/plain_files.h"

namespace cf {

namespace fs = std::filesystem;

namespace {

constexpr const char* kInWorkingFolder = ": the game saves in the working folder";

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

std::optional<std::string> bring_old_save(const fs::path& old_dir, const fs::path& home,
                                          const SaveJudge& judge) {
  std::error_code ec;
  const fs::path from = old_dir / kSaveFile, to = home / kSaveFile;
  const fs::file_status old = fs::symlink_status(from, ec);
  // Only into a folder that has no save yet, and not from the folder itself.
  if (!fs::exists(old) || fs::exists(fs::symlink_status(to, ec)) || fs::equivalent(old_dir, home, ec))
    return {};
  const std::string not_copied = "the save in the working folder was not copied to " + home.string() + ": ";
  // A link could lead anywhere: only a plain file of the working folder is the old game's save.
  if (fs::is_symlink(old)) return not_copied + "it is a link";
  const PlainRead read = read_plain_file(from, IniStorage::kMaxFileSize);
  if (!read.bytes) return not_copied + read.error;
  // Written under a name of its own, judged there as a load would judge it, then renamed into
  // place, so neither a copy cut short nor a file no game could load is ever taken for a save. The
  // caller holds the folder's claim: no other game writes a save into it meanwhile.
  const fs::path part = temp_name_for(to, "copy");
  const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return not_copied + std::strerror(errno);
  const bool written = write_all(fd, *read.bytes) && ::fsync(fd) == 0;
  const int write_errno = errno;
  ::close(fd);
  if (!written) {
    ::unlink(part.c_str());
    return not_copied + std::strerror(write_errno);
  }
  if (const std::optional<std::string> why = judge(part)) {
    ::unlink(part.c_str());
    return not_copied + *why;
  }
  const bool placed = !fs::exists(fs::symlink_status(to, ec)) && ::rename(part.c_str(), to.c_str()) == 0;
  const int place_errno = errno;
  if (!placed) {
    ::unlink(part.c_str());
    return not_copied + std::strerror(place_errno);
  }
  return "the save in the working folder was copied to " + home.string() +
         ", where the game saves now; the old one stays where it was";
}

}  // namespace cf
