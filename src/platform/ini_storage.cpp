#include "platform/ini_storage.h"

// Our INI files are plain UTF-8 bytes: SimpleIni needs no character conversion.
#define SI_NO_CONVERSION
// Debian keeps the template definitions behind this switch; this is the one file that uses them.
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <system_error>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/number_chars.h"
#include "platform/plain_files.h"

namespace cf {

namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

char lower_char(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower_char(a[i]) != lower_char(b[i])) return false;
  return true;
}

// FNV-1a over the name's letters in lower case, so names that differ only in case meet.
std::uint64_t name_hash(std::string_view s) {
  std::uint64_t h = 14695981039346656037ULL;
  for (char c : s) {
    h ^= static_cast<unsigned char>(lower_char(c));
    h *= 1099511628211ULL;
  }
  return h;
}

// A file started afresh, kept as its lines will be written: sections and keys in the order they
// were first written, a key written again keeping its place, names matched without regard to
// case. It lays out exactly as the INI library does, at a fraction of the cost of its sorted
// trees (a save writes over a thousand keys): the names and values stand one after another in
// one text, and each section finds its keys through a table of their places by hash.
class FreshFile {
 public:
  void set(std::string_view section, std::string_view key, std::string_view value) {
    // A save writes a section's keys one after another: the same section as the last write, named
    // the same way, needs no look-up.
    if (last_section_ >= order_.size() || section != last_section_name_) {
      auto [s, new_section] = sections_.try_emplace(lower(section), order_.size());
      if (new_section) order_.push_back(Section{std::string(section), {}, {}});
      last_section_ = s->second;
      last_section_name_.assign(section);
    }
    Section& sec = order_[last_section_];
    const std::uint64_t h = name_hash(key);
    if (Entry* e = find(sec, key, h)) {
      e->value = put(value);
      return;
    }
    if (2 * (sec.entries.size() + 1) > sec.slots.size()) grow(sec);
    sec.entries.push_back(Entry{put(key), put(value), h});
    place(sec, sec.entries.size() - 1);
  }
  // The value, or nothing for a key not written.
  std::optional<std::string_view> get(std::string_view section, std::string_view key) const {
    const auto s = sections_.find(lower(section));
    if (s == sections_.end()) return std::nullopt;
    const Entry* e = find(order_[s->second], key, name_hash(key));
    if (!e) return std::nullopt;
    return text(e->value);
  }
  std::string layout() const {
    std::string out;
    out.reserve(text_.size() + 8 * order_.size() + 4 * text_.size() / 10);
    for (const Section& sec : order_) {
      if (!out.empty()) out += "\n\n";
      out += '[';
      out += sec.name;
      out += "]\n";
      for (const Entry& e : sec.entries) {
        out += text(e.key);
        out += " = ";
        out += text(e.value);
        out += '\n';
      }
    }
    return out;
  }

 private:
  struct Span {
    std::size_t at = 0, size = 0;  // in text_
  };
  struct Entry {
    Span key, value;
    std::uint64_t hash = 0;
  };
  struct Section {
    std::string name;
    std::vector<Entry> entries;
    std::vector<std::uint32_t> slots;  // a power of two of them, at most half taken: entry + 1, or 0
  };

  Span put(std::string_view s) {
    const Span sp{text_.size(), s.size()};
    text_.append(s);
    return sp;
  }
  std::string_view text(Span sp) const { return std::string_view(text_).substr(sp.at, sp.size); }

  template <typename S>
  static auto* find_in(S& sec, const FreshFile& f, std::string_view key, std::uint64_t h) {
    using E = std::conditional_t<std::is_const_v<S>, const Entry, Entry>;
    E* none = nullptr;
    if (sec.slots.empty()) return none;
    const std::size_t mask = sec.slots.size() - 1;
    for (std::size_t k = static_cast<std::size_t>(h) & mask;; k = (k + 1) & mask) {
      const std::uint32_t slot = sec.slots[k];
      if (slot == 0) return none;
      E& e = sec.entries[slot - 1];
      if (e.hash == h && same_name(f.text(e.key), key)) return &e;
    }
  }
  Entry* find(Section& sec, std::string_view key, std::uint64_t h) const {
    return find_in(sec, *this, key, h);
  }
  const Entry* find(const Section& sec, std::string_view key, std::uint64_t h) const {
    return find_in(sec, *this, key, h);
  }
  static void place(Section& sec, std::size_t entry) {
    const std::size_t mask = sec.slots.size() - 1;
    std::size_t k = static_cast<std::size_t>(sec.entries[entry].hash) & mask;
    while (sec.slots[k] != 0) k = (k + 1) & mask;
    sec.slots[k] = static_cast<std::uint32_t>(entry + 1);
  }
  static void grow(Section& sec) {
    sec.slots.assign(std::max<std::size_t>(16, 2 * sec.slots.size()), 0);
    for (std::size_t i = 0; i < sec.entries.size(); ++i) place(sec, i);
  }

  std::string text_;  // every name and value written, one after another
  std::vector<Section> order_;
  std::unordered_map<std::string, std::size_t> sections_;
  std::size_t last_section_ = static_cast<std::size_t>(-1);  // where the last write went
  std::string last_section_name_;                            // and under which name
};

}  // namespace

struct IniStorage::Impl {
  CSimpleIniA ini{/*isUtf8=*/true, /*multiKey=*/false, /*multiLine=*/false};
  std::optional<FreshFile> fresh;  // set by open_new: nothing is read from the disk
  std::filesystem::path path;
  bool dirty = false;
  std::optional<std::string> backup;  // the name the file being replaced is kept under

  void set(std::string_view section, std::string_view key, std::string_view value) {
    if (fresh)
      fresh->set(section, key, value);
    else
      ini.SetValue(std::string(section).c_str(), std::string(key).c_str(), std::string(value).c_str());
    dirty = true;
  }
  std::optional<std::string_view> get(std::string_view section, std::string_view key) const {
    if (fresh) return fresh->get(section, key);
    const char* v = ini.GetValue(std::string(section).c_str(), std::string(key).c_str(), nullptr);
    if (!v) return std::nullopt;
    return std::string_view(v);
  }
};

IniStorage::IniStorage(std::filesystem::path directory) : dir_(std::move(directory)) {
  // Two storages of one process (games side by side in a test or an autoplay batch) still name
  // their new files apart.
  std::random_device entropy;
  char hex[17];
  std::snprintf(hex, sizeof hex, "%08x%08x", entropy(), entropy());
  token_ = hex;
}
IniStorage::~IniStorage() {
  if (lock_fd_ < 0) return;
  // Unlinked while still held: a game that opened the file just before must find it gone from its
  // name once it has the lock, and takes the folder's lock anew (claim_folder checks for that).
  if (made_lock_) ::unlink((dir_ / kLockFile).c_str());
  ::close(lock_fd_);  // the lock goes with the descriptor
}

namespace {

// Why a lock file could not be opened, in a player's words.
std::string lock_trouble(int err) {
  switch (err) {
    case ELOOP:
      return "is a link";
    case EISDIR:
      return "is a folder";
    default:
      return std::string("cannot be opened (") + std::strerror(err) + ")";
  }
}

}  // namespace

bool IniStorage::claim_folder() {
  if (lock_fd_ >= 0) return true;
  if (!refusal_.empty()) return false;
  const std::filesystem::path p = dir_ / kLockFile;
  const auto refuse = [&](const std::string& why) {
    refusal_ = "the lock file " + p.string() + " " + why + ", so this game does not save in " + dir_.string();
    return false;
  };
  // A few times round: a lock file removed by the game that held it between our open and our lock
  // is no lock, and the next one is tried.
  constexpr int kAttempts = 4;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    bool made = true;
    int fd = ::open(p.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) {
      made = false;
      // Never through a link, and never waiting on a FIFO put in its place.
      fd = ::open(p.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
      if (fd < 0 && errno == ENOENT) continue;
    }
    if (fd < 0) return refuse(lock_trouble(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      ::close(fd);
      return refuse("is not a plain file");
    }
    if (st.st_uid != ::geteuid()) {
      ::close(fd);
      return refuse("belongs to another user");
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int err = errno;
      ::close(fd);
      if (err == EWOULDBLOCK) {
        refusal_ = "another game is playing from " + dir_.string() + ", so this one does not save there";
        return false;
      }
      return refuse(std::string("cannot be locked (") + std::strerror(err) + ")");
    }
    struct stat now {};
    if (::lstat(p.c_str(), &now) != 0 || now.st_ino != st.st_ino || now.st_dev != st.st_dev) {
      ::close(fd);  // it left its name while we took it
      continue;
    }
    lock_fd_ = fd;
    made_lock_ = made;
    // No live game writes in a folder another holds: what its saves cut short left is ours to clear.
    remove_leftover_temps(dir_);
    return true;
  }
  return refuse("keeps changing under the game");
}

std::filesystem::path IniStorage::resolve(std::string_view file) const {
  // Only a plain file name inside the storage directory: no separators, no "..".
  std::filesystem::path p{std::string(file)};
  return dir_ / p.filename();
}

bool IniStorage::exists(std::string_view file) const {
  std::error_code ec;
  return std::filesystem::is_regular_file(resolve(file), ec);
}

bool IniStorage::taken(std::string_view file) const {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(resolve(file), ec));
}

bool IniStorage::remove(std::string_view file) {
  std::error_code ec;
  return std::filesystem::remove(resolve(file), ec);
}

std::optional<std::string> IniStorage::keep_aside(std::string_view file, std::string_view stem,
                                                  std::string_view ext) {
  namespace fs = std::filesystem;
  last_error_.clear();
  const fs::path from = resolve(file);
  constexpr int kNames = 1000;
  for (int n = 1; n <= kNames; ++n) {
    const std::string name = std::string(stem) + (n > 1 ? "-" + std::to_string(n) : "") + std::string(ext);
    const fs::path to = dir_ / name;
    // A second name, which a link is never given over another file's; the file keeps its own until
    // a save replaces it whole.
    if (::link(from.c_str(), to.c_str()) == 0) return name;
    if (errno == EEXIST) continue;
    // Where links cannot be made, a copy, which is never made over another file either.
    std::error_code ec;
    if (fs::exists(fs::symlink_status(to, ec))) continue;
    if (fs::copy_file(from, to, fs::copy_options::none, ec)) return name;
    if (ec == std::errc::file_exists) continue;
    last_error_ = "cannot keep " + from.string() + " as " + name + " (" + ec.message() + ")";
    fs::remove(to, ec);  // a copy cut short
    return std::nullopt;
  }
  last_error_ = "no free name beside " + from.string();
  return std::nullopt;
}

void IniStorage::open_new(std::string_view file) {
  impl_ = std::make_unique<Impl>();
  impl_->fresh.emplace();
  impl_->path = resolve(file);
}

bool IniStorage::open(std::string_view file) {
  impl_ = std::make_unique<Impl>();
  impl_->path = resolve(file);
  const PlainRead read = read_plain_file(impl_->path, kMaxFileSize);
  if (read.missing) return true;
  if (!read.bytes) return false;
  return impl_->ini.LoadData(read.bytes->data(), read.bytes->size()) >= 0;
}

bool IniStorage::is_open() const { return impl_ != nullptr; }

void IniStorage::back_up_as(long long year, int month) {
  if (impl_) impl_->backup = backup_name(impl_->path.filename().string(), year, month);
}

std::filesystem::path IniStorage::backup_dir() const { return dir_ / kBackupDir; }

std::string IniStorage::backup_name(std::string_view file, long long year, int month) {
  const std::filesystem::path f{std::string(file)};
  char date[48];
  std::snprintf(date, sizeof date, "-%04lld-%02d", year, month);
  return f.stem().string() + date + f.extension().string();
}

std::optional<long long> IniStorage::backup_date(std::string_view file, std::string_view name) {
  const std::filesystem::path f{std::string(file)};
  const std::string stem = f.stem().string() + "-", ext = f.extension().string();
  if (name.size() < stem.size() + ext.size() || name.substr(0, stem.size()) != stem ||
      name.substr(name.size() - ext.size()) != ext)
    return std::nullopt;
  // YYYY-MM: four digits or more for the year (no more than a date can hold), two for the month.
  const std::string_view date = name.substr(stem.size(), name.size() - stem.size() - ext.size());
  constexpr std::size_t kMonthPart = 3, kMostYearDigits = 16;
  if (date.size() < 4 + kMonthPart || date.size() > kMostYearDigits + kMonthPart) return std::nullopt;
  const std::string_view y = date.substr(0, date.size() - kMonthPart), m = date.substr(date.size() - 2);
  if (date[date.size() - kMonthPart] != '-') return std::nullopt;
  long long year = 0;
  int month = 0;
  const auto ry = std::from_chars(y.data(), y.data() + y.size(), year);
  const auto rm = std::from_chars(m.data(), m.data() + m.size(), month);
  if (ry.ec != std::errc() || ry.ptr != y.data() + y.size() || rm.ec != std::errc() ||
      rm.ptr != m.data() + m.size() || y.front() < '0' || y.front() > '9' || m.front() < '0' ||
      m.front() > '9' || month < 1 || month > 12)
    return std::nullopt;
  return year * 12 + month - 1;
}

// The file about to be replaced gets a second name in the backups folder (a hard link: no copy,
// and the rename that follows leaves it whole), or, where links cannot be made, a copy. A backup
// that cannot be made never stops the save. Of the backups of this file only the latest kBackups
// by the game dates in their names stay, and always the one just kept (a month played again after
// a load from an old backup): the folder's other files, the player's own copies among them, are
// never touched, whatever their times say.
void IniStorage::keep_backup(const std::filesystem::path& file, const std::string& name) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_regular_file(fs::symlink_status(file, ec))) return;  // nothing to keep, or not ours
  const fs::path dir = backup_dir();
  if (!fs::exists(fs::symlink_status(dir, ec))) fs::create_directory(dir, ec);
  if (!fs::is_directory(fs::symlink_status(dir, ec))) return;  // a link or a file in its place
  const fs::path kept = dir / name;
  if (fs::is_regular_file(fs::symlink_status(kept, ec))) fs::remove(kept, ec);  // a month played again
  if (fs::exists(fs::symlink_status(kept, ec))) return;
  if (::link(file.c_str(), kept.c_str()) != 0) fs::copy_file(file, kept, ec);
  const std::string of = file.filename().string();
  std::vector<std::pair<long long, fs::path>> all;
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    const std::string n = e.path().filename().string();
    const std::optional<long long> date = backup_date(of, n);
    if (date && n != name && e.is_regular_file(ec) && !e.is_symlink(ec)) all.emplace_back(*date, e.path());
  }
  if (all.size() < kBackups) return;
  // The earliest go: by the game date in their names (a date's one file per name).
  std::sort(all.begin(), all.end());
  for (std::size_t i = 0; i + kBackups - 1 < all.size(); ++i) fs::remove(all[i].second, ec);
}

bool IniStorage::close() {
  last_error_.clear();
  if (!impl_) return true;
  std::unique_ptr<Impl> impl = std::move(impl_);
  if (!impl->dirty) return true;
  if (refused()) {
    last_error_ = refusal_;
    return false;
  }
  std::string data;
  if (impl->fresh)
    data = impl->fresh->layout();
  else if (impl->ini.Save(data) < 0) {
    last_error_ = "could not lay out the file";
    return false;
  }

  // Write a sibling file, flush it to the disk, then rename it over the old one. The sibling is
  // made new under a name of this storage's own (the process, a token drawn when the storage was
  // made, a count): it never opens, follows or empties a file that is already there, be it
  // another game's half-written save or a link someone left in its place, and a failed save
  // removes only the file it made.
  std::string tmp;
  int fd = -1;
  for (int attempt = 0; attempt < kTempAttempts && fd < 0; ++attempt) {
    tmp = temp_name_for(impl->path, token_ + "-" + std::to_string(temp_count_++)).string();
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    last_error_ = "cannot create a new file in " + dir_.string() + " (" + std::strerror(errno) + ")";
    return false;
  }
  auto fail = [&](const std::string& why) {
    last_error_ = why + " (" + std::strerror(errno) + ")";
    ::unlink(tmp.c_str());
    return false;
  };
  if (!write_all(fd, data)) {
    ::close(fd);
    return fail("cannot write " + tmp);
  }
  if (!skip_fsync_ && ::fsync(fd) != 0) {
    ::close(fd);
    return fail("cannot flush " + tmp);
  }
  ::close(fd);
  if (before_replace_) before_replace_();
  if (impl->backup) keep_backup(impl->path, *impl->backup);
  if (::rename(tmp.c_str(), impl->path.c_str()) != 0) return fail("cannot replace " + impl->path.string());
  // Make the rename itself durable.
  if (!skip_fsync_) {
    const int dfd = ::open(impl->path.parent_path().empty() ? "." : impl->path.parent_path().c_str(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
      ::fsync(dfd);
      ::close(dfd);
    }
  }
  if (after_replace_) after_replace_();
  return true;
}

std::string IniStorage::format_real(double v) {
  if (std::isnan(v)) return "0";
  return format_double(v);
}

std::string IniStorage::quote(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
  out += '"';
  return out;
}

std::string IniStorage::unquote(std::string_view s) {
  if (s.size() < 2 || s.front() != '"' || s.back() != '"') return std::string(s);
  std::string out;
  for (std::size_t i = 1; i + 1 < s.size(); ++i) {
    char c = s[i];
    if (c == '\\' && i + 2 < s.size()) {
      char n = s[++i];
      out += n == 'n' ? '\n' : n == 'r' ? '\r' : n;
    } else {
      out += c;
    }
  }
  return out;
}

void IniStorage::write_real(std::string_view section, std::string_view key, double value) {
  if (!impl_) return;
  impl_->set(section, key, format_real(value));
}

void IniStorage::write_string(std::string_view section, std::string_view key, std::string_view value) {
  if (!impl_) return;
  impl_->set(section, key, quote(value));
}

bool IniStorage::has_key(std::string_view section, std::string_view key) const {
  if (!impl_) return false;
  return impl_->get(section, key).has_value();
}

double IniStorage::read_real(std::string_view section, std::string_view key, double def) const {
  if (!impl_) return def;
  const std::optional<std::string_view> v = impl_->get(section, key);
  if (!v) return def;
  std::string s = unquote(*v);
  double out = 0;
  const char* b = s.data();
  const char* e = s.data() + s.size();
  while (b < e && *b == ' ') ++b;
  if (b < e && *b == '+') ++b;
  while (e > b && *(e - 1) == ' ') --e;
  auto res = parse_double(b, e, out);
  if (res.ec != std::errc() || res.ptr != e || !std::isfinite(out)) return def;
  return out;
}

std::optional<double> IniStorage::read_number(std::string_view section, std::string_view key) const {
  if (!has_key(section, key)) return std::nullopt;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double v = read_real(section, key, nan);
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<std::string> IniStorage::read_text(std::string_view section, std::string_view key) const {
  if (!has_key(section, key)) return std::nullopt;
  return read_string(section, key, "");
}

std::string IniStorage::read_string(std::string_view section, std::string_view key,
                                    std::string_view def) const {
  if (!impl_) return std::string(def);
  const std::optional<std::string_view> v = impl_->get(section, key);
  if (!v) return std::string(def);
  return unquote(*v);
}

}  // namespace cf
