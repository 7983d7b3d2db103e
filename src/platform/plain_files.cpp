/*
 * Reads whole plain files up to a size limit, and replaces files by writing a temporary one in the
 * same folder and renaming it over the target. The temporary name carries the writer's process id,
 * which the clean-up later parses back out to tell a dead writer's leftovers from a file still
 * being written. The name builder and the name parser must therefore agree on one pattern.
 * Failures come back as values with a message, taken from errno where a system call set it.
 */
#include "platform/plain_files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <system_error>

namespace cf {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTempEnd = ".tmp";
constexpr std::string_view kOldCopy = "copy-";  // an older build's copy of an old save
constexpr std::size_t kMostDigits = 18;         // a pid, with room to spare

bool all_digits(std::string_view s) {
  if (s.empty() || s.size() > kMostDigits) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

bool tag_chars(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || c == '-')) return false;
  return true;
}

// A process that still runs, or one this process may not ask about (another user's: it runs).
bool running(long long pid) {
  // Zero and negative ids mean process groups to kill, so they are never probed and their file
  // stays.
  if (pid <= 0) return true;
  if (pid == ::getpid()) return true;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

}  // namespace

PlainRead read_plain_file(const fs::path& path, std::uintmax_t most) {
  PlainRead r;
  // Without blocking: a FIFO opened for reading would wait for a writer for ever.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    r.missing = errno == ENOENT;
    r.error = r.missing ? "there is no file " + path.string()
                        : path.string() + " cannot be opened (" + std::strerror(errno) + ")";
    return r;
  }
  struct stat st {};
  // The check is made on the open descriptor, not the path, so the file judged is the very one
  // read even if the name changes hands in between.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    r.error = path.string() + " is not a plain file";
    return r;
  }
  if (static_cast<std::uintmax_t>(st.st_size) > most) {
    ::close(fd);
    r.error = path.string() + " is far too big to be a file of the game's";
    return r;
  }
  std::string bytes;
  char buf[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      r.error = path.string() + " cannot be read (" + std::strerror(errno) + ")";
      ::close(fd);
      return r;
    }
    if (n == 0) break;
    bytes.append(buf, static_cast<std::size_t>(n));
    // Checked again as the bytes arrive, since the file can grow after its size was taken.
    if (bytes.size() > most) {
      r.error = path.string() + " is far too big to be a file of the game's";
      ::close(fd);
      return r;
    }
  }
  ::close(fd);
  r.bytes = std::move(bytes);
  return r;
}

fs::path temp_name_for(const fs::path& target, std::string_view tag) {
  return target.parent_path() / ("." + target.filename().string() + "." + std::to_string(::getpid()) + "-" +
                                 std::string(tag) + std::string(kTempEnd));
}

std::optional<long long> temp_file_maker(std::string_view name) {
  if (name.size() < 2 + kTempEnd.size() || name.front() != '.' ||
      name.substr(name.size() - kTempEnd.size()) != kTempEnd)
    return std::nullopt;
  const std::string_view middle = name.substr(1, name.size() - 1 - kTempEnd.size());
  // The last dot, because the target's own name may hold dots: ".a.json.412-w0f.tmp" leaves
  // "a.json.412-w0f" here, then "412-w0f", and so process 412.
  const std::size_t dot = middle.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  std::string_view own = middle.substr(dot + 1);
  std::string_view pid;
  if (own.substr(0, kOldCopy.size()) == kOldCopy) {
    pid = own.substr(kOldCopy.size());
  } else {
    const std::size_t dash = own.find('-');
    if (dash == std::string_view::npos || !tag_chars(own.substr(dash + 1))) return std::nullopt;
    pid = own.substr(0, dash);
  }
  if (!all_digits(pid)) return std::nullopt;
  // At most 18 digits get this far, which a long long holds, so stoll cannot throw.
  return std::stoll(std::string(pid));
}

void remove_leftover_temps(const fs::path& dir) {
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir.empty() ? fs::path(".") : dir, ec)) {
    const std::optional<long long> maker = temp_file_maker(e.path().filename().string());
    if (!maker || running(*maker)) continue;
    std::error_code kind;
    // symlink_status looks at the link itself, so a link with a matching name is left alone.
    if (!fs::is_regular_file(fs::symlink_status(e.path(), kind))) continue;  // not a file of ours
    fs::remove(e.path(), kind);
  }
}

bool write_all(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A write of nothing counts as failure, or the loop could spin for ever.
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool write_file_whole(const fs::path& path, std::string_view bytes, std::string& error) {
  std::random_device entropy;
  fs::path tmp;
  int fd = -1;
  for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
    char tag[24];
    std::snprintf(tag, sizeof tag, "w%08x", entropy());
    tmp = temp_name_for(path, tag);
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    // Only a name already taken is worth another random tag; any other error would come back each
    // time.
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    error = "cannot make a new file beside " + path.string() + " (" + std::strerror(errno) + ")";
    return false;
  }
  // Flushed before the rename, so the target's name is not given to bytes that may not have
  // reached the disk.
  const bool written = write_all(fd, bytes) && ::fsync(fd) == 0;
  // Kept now because close may overwrite errno before the message is made.
  const int write_errno = errno;
  ::close(fd);
  if (!written || ::rename(tmp.c_str(), path.c_str()) != 0) {
    const int why = written ? errno : write_errno;
    ::unlink(tmp.c_str());
    error = "cannot write " + path.string() + " (" + std::strerror(why) + ")";
    return false;
  }
  return true;
}

}  // namespace cf
