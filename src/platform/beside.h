#pragma once
// Work that runs beside the caller: on a thread of its own where the platform has threads, at
// once on the caller's thread where it has none (the page built without them), so the same code
// starts up on both and only takes longer on the second.

#include <thread>
#include <utility>

namespace cf {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kHaveThreads = false;
#else
inline constexpr bool kHaveThreads = true;
#endif

class Beside {
 public:
  template <class Work>
  explicit Beside(Work&& work) {
    if constexpr (kHaveThreads)
      thread_ = std::thread(std::forward<Work>(work));
    else
      work();
  }
  ~Beside() { join(); }
  Beside(const Beside&) = delete;
  Beside& operator=(const Beside&) = delete;

  // Waits for the work to be done (done already without threads).
  void join() {
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::thread thread_;
};

}  // namespace cf
