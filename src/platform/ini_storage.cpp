#include "platform/ini_storage.h"

// Our INI files are plain UTF-8 bytes: SimpleIni needs no character conversion.
#define SI_NO_CONVERSION
// Debian keeps the template definitions behind this switch; this is the one file that uses them.
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace cf {

struct IniStorage::Impl {
  CSimpleIniA ini{/*isUtf8=*/true, /*multiKey=*/false, /*multiLine=*/false};
  std::filesystem::path path;
  bool dirty = false;
};

IniStorage::IniStorage(std::filesystem::path directory) : dir_(std::move(directory)) {}
IniStorage::~IniStorage() = default;

std::filesystem::path IniStorage::resolve(std::string_view file) const {
  // Only a plain file name inside the storage directory: no separators, no "..".
  std::filesystem::path p{std::string(file)};
  return dir_ / p.filename();
}

bool IniStorage::exists(std::string_view file) const {
  std::error_code ec;
  return std::filesystem::is_regular_file(resolve(file), ec);
}

bool IniStorage::remove(std::string_view file) {
  std::error_code ec;
  return std::filesystem::remove(resolve(file), ec);
}

void IniStorage::open_new(std::string_view file) {
  impl_ = std::make_unique<Impl>();
  impl_->path = resolve(file);
}

bool IniStorage::open(std::string_view file) {
  impl_ = std::make_unique<Impl>();
  impl_->path = resolve(file);
  std::error_code ec;
  if (!std::filesystem::exists(impl_->path, ec)) return true;
  if (!std::filesystem::is_regular_file(impl_->path, ec)) return false;
  const std::uintmax_t size = std::filesystem::file_size(impl_->path, ec);
  if (ec || size > kMaxFileSize) return false;
  std::ifstream in(impl_->path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buf;
  buf << in.rdbuf();
  const std::string data = buf.str();
  return impl_->ini.LoadData(data.data(), data.size()) >= 0;
}

bool IniStorage::is_open() const { return impl_ != nullptr; }

bool IniStorage::close() {
  last_error_.clear();
  if (!impl_) return true;
  std::unique_ptr<Impl> impl = std::move(impl_);
  if (!impl->dirty) return true;
  std::string data;
  if (impl->ini.Save(data) < 0) {
    last_error_ = "could not lay out the file";
    return false;
  }

  // Write a sibling file, flush it to the disk, then rename it over the old one.
  const std::filesystem::path tmp = impl->path.string() + ".tmp";
  auto fail = [&](const std::string& why) {
    last_error_ = why + " (" + std::strerror(errno) + ")";
    std::error_code ec;
    std::filesystem::remove(tmp, ec);
    return false;
  };
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("cannot create " + tmp.string());
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n <= 0) {
      ::close(fd);
      return fail("cannot write " + tmp.string());
    }
    done += static_cast<std::size_t>(n);
  }
  if (!skip_fsync_ && ::fsync(fd) != 0) {
    ::close(fd);
    return fail("cannot flush " + tmp.string());
  }
  ::close(fd);
  if (before_replace_) before_replace_();
  if (::rename(tmp.c_str(), impl->path.c_str()) != 0) return fail("cannot replace " + impl->path.string());
  // Make the rename itself durable.
  const int dfd = ::open(impl->path.parent_path().empty() ? "." : impl->path.parent_path().c_str(),
                         O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    if (!skip_fsync_) ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

std::string IniStorage::format_real(double v) {
  if (std::isnan(v)) return "0";
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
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
  impl_->ini.SetValue(std::string(section).c_str(), std::string(key).c_str(), format_real(value).c_str());
  impl_->dirty = true;
}

void IniStorage::write_string(std::string_view section, std::string_view key, std::string_view value) {
  if (!impl_) return;
  impl_->ini.SetValue(std::string(section).c_str(), std::string(key).c_str(), quote(value).c_str());
  impl_->dirty = true;
}

bool IniStorage::has_key(std::string_view section, std::string_view key) const {
  if (!impl_) return false;
  return impl_->ini.GetValue(std::string(section).c_str(), std::string(key).c_str(), nullptr) != nullptr;
}

double IniStorage::read_real(std::string_view section, std::string_view key, double def) const {
  if (!impl_) return def;
  const char* v = impl_->ini.GetValue(std::string(section).c_str(), std::string(key).c_str(), nullptr);
  if (!v) return def;
  std::string s = unquote(v);
  double out = 0;
  const char* b = s.data();
  const char* e = s.data() + s.size();
  while (b < e && *b == ' ') ++b;
  if (b < e && *b == '+') ++b;
  while (e > b && *(e - 1) == ' ') --e;
  auto res = std::from_chars(b, e, out);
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
  const char* v = impl_->ini.GetValue(std::string(section).c_str(), std::string(key).c_str(), nullptr);
  if (!v) return std::string(def);
  return unquote(v);
}

}  // namespace cf
