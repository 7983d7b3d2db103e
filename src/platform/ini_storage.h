#pragma once
// INI-file storage: test whether a file exists, delete it, open it, write and read numbers and
// texts under a section and key (a read takes a default for a missing key), close it.
// Writing is crash-safe: the open file lives in memory and close() replaces the file on disk in
// one rename, so a crash leaves either the old file or the new one, never half of either.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace cf {

class IniStorage {
 public:
  explicit IniStorage(std::filesystem::path directory = ".");
  ~IniStorage();
  IniStorage(const IniStorage&) = delete;
  IniStorage& operator=(const IniStorage&) = delete;

  bool exists(std::string_view file) const;  // a plain file (or a link to one) has the name
  bool taken(std::string_view file) const;   // anything at all has it: a plain file, a link, a FIFO
  bool remove(std::string_view file);
  // Keeps a file of the folder under a second name of its own there (a link, else a copy), never one
  // another file has: `stem` and `ext`, with "-2", "-3"... between them when that is taken. The
  // name given, or nothing, with the reason in last_error().
  std::optional<std::string> keep_aside(std::string_view file, std::string_view stem, std::string_view ext);
  // Opens a file for reading and writing; a missing or unreadable file opens empty.
  // Returns false when the file exists but could not be read (or is far too big to be ours).
  bool open(std::string_view file);
  // Starts a file afresh: nothing of what the file on disk holds is kept.
  void open_new(std::string_view file);
  // The file on disk that the next close() replaces is first kept in the backups folder beside it,
  // named by its game date: "Save-1999-05.ini" for Save.ini of May 1999. Of the backups of that
  // name and pattern the kBackups latest by their dates stay (and always the one just kept); any
  // other file in the folder is left alone.
  void back_up_as(long long year, int month);
  std::filesystem::path backup_dir() const;
  static constexpr const char* kBackupDir = "backups";
  // The name of a backup of `file` (a plain name) for a game date.
  static std::string backup_name(std::string_view file, long long year, int month);
  // The game date of a backup of `file` by its name, as year * 12 + month - 1; nothing for a name
  // that is not one.
  static std::optional<long long> backup_date(std::string_view file, std::string_view name);

  // One game at a time writes into a folder: the first to claim it holds an advisory lock on a
  // file in it for as long as this storage lives. A storage that did not get the claim writes
  // nothing (close() fails with the reason) and reads as usual: false when another game holds
  // the folder, and as well when the lock cannot be taken at all (its name is a folder, a link,
  // another user's file, or cannot be opened), since a game without it could not tell another
  // from itself. refusal() says why. The claim removes what saves cut short left in the folder; a
  // lock file the claim made goes with it.
  bool claim_folder();
  bool claimed() const { return lock_fd_ >= 0; }
  bool refused() const { return !refusal_.empty(); }
  const std::string& refusal() const { return refusal_; }
  static constexpr const char* kLockFile = ".callfloor.lock";
  static constexpr std::size_t kBackups = 12;  // a year of monthly saves
  bool is_open() const;
  // Writes the file if anything was written since open, then forgets it. False when writing failed
  // (the file on disk is then as it was), with the reason in last_error().
  bool close();
  const std::string& last_error() const { return last_error_; }
  // Called between writing the new file beside the old one and putting it in its place (tests
  // use it to stop a save half-way).
  void set_before_replace(std::function<void()> hook) { before_replace_ = std::move(hook); }
  // Called once a file written by close() is in its place (a page writes its folder through to
  // the browser's storage there).
  void set_after_replace(std::function<void()> hook) { after_replace_ = std::move(hook); }
  // Leaves out the flushes to the disk, so the rest of a save can be timed on its own. Only the
  // benchmarks and autoplay's scratch saves (thrown away with the game) set it: a save of the
  // game a person plays always waits for the disk.
  void set_skip_fsync(bool skip) { skip_fsync_ = skip; }

  void write_real(std::string_view section, std::string_view key, double value);
  void write_string(std::string_view section, std::string_view key, std::string_view value);
  // A missing key gives the default; a value that does not read as a number gives the default.
  double read_real(std::string_view section, std::string_view key, double def) const;
  std::string read_string(std::string_view section, std::string_view key, std::string_view def) const;
  bool has_key(std::string_view section, std::string_view key) const;
  // A number, or nothing when the key is missing or its value is not a finite number.
  std::optional<double> read_number(std::string_view section, std::string_view key) const;
  std::optional<std::string> read_text(std::string_view section, std::string_view key) const;

  static constexpr std::uintmax_t kMaxFileSize = 8u << 20;  // far beyond any save of ours

  const std::filesystem::path& directory() const { return dir_; }

  // The text form used for numbers: the shortest that reads back as the same double.
  static std::string format_real(double v);
  // Texts are stored quoted with \" \\ \n escapes, so any text reads back unchanged.
  static std::string quote(std::string_view s);
  static std::string unquote(std::string_view s);

 private:
  struct Impl;
  std::filesystem::path resolve(std::string_view file) const;
  void keep_backup(const std::filesystem::path& file, const std::string& name);
  std::filesystem::path dir_;
  std::unique_ptr<Impl> impl_;
  std::string last_error_;
  std::function<void()> before_replace_;
  std::function<void()> after_replace_;
  bool skip_fsync_ = false;
  static constexpr int kTempAttempts = 8;  // names tried when one is taken
  std::string token_;                      // this storage's own part of its new files' names
  unsigned long long temp_count_ = 0;
  int lock_fd_ = -1;
  bool made_lock_ = false;  // the claim made the lock file: it removes it again
  std::string refusal_;     // why this storage does not write: the claim was refused
};

}  // namespace cf
