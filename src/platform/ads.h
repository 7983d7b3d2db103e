#pragma once
// The advertising service. The desktop build has none: NullAdService answers with a banner of
// no size and never reports a loaded advert. The identifier is a setting, empty by default.

#include <string>

namespace cf {

class AdService {
 public:
  virtual ~AdService() = default;
  virtual void init(const std::string& app_id) = 0;
  virtual void add_banner(int x, int y) = 0;
  virtual void move_banner(int x, int y) = 0;
  virtual int banner_width() const = 0;
  virtual int banner_height() const = 0;
};

class NullAdService final : public AdService {
 public:
  void init(const std::string& /*app_id*/) override {}
  void add_banner(int /*x*/, int /*y*/) override {}
  void move_banner(int /*x*/, int /*y*/) override {}
  int banner_width() const override { return 0; }
  int banner_height() const override { return 0; }
};

}  // namespace cf
