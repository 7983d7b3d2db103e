// In a file of its own, so that no caller is compiled with these inlined.

#include "counting_allocator.h"

#include <execinfo.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// Globals, because the allocation functions they serve are.
std::atomic<long long> g_allocations{0};
std::atomic<bool> g_tracing{false};

void note_allocation() {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  // The flag is down while the callers are printed, so an allocation that the backtrace calls
  // themselves make finds it false and is only counted; otherwise this could call itself without
  // end.
  if (g_tracing.exchange(false)) {
    std::array<void*, 8> frames{};
    const int n = ::backtrace(frames.data(), static_cast<int>(frames.size()));
    ::backtrace_symbols_fd(frames.data(), n, 2);  // straight to the file: no allocation of its own
    static constexpr char kRule[] = "--\n";
    (void)!::write(2, kRule, sizeof kRule - 1);
    g_tracing = true;
  }
}

// Up to the default alignment malloc is enough. A size of 0 becomes 1, since malloc(0) may return
// null, which would be thrown as bad_alloc. Above it aligned_alloc is given a multiple of the
// alignment: 100 bytes at 64 become (100 + 63) / 64 * 64 = 128.
void* allocate(std::size_t n, std::size_t align) {
  note_allocation();
  void* p = align <= alignof(std::max_align_t) ? std::malloc(n == 0 ? 1 : n)
                                               : std::aligned_alloc(align, (n + align - 1) / align * align);
  if (!p) throw std::bad_alloc();
  return p;
}

}  // namespace

namespace cf::test {

// Freeing does not lower the count, so a caller measures a stretch by the difference of two
// readings.
long long allocations() { return g_allocations.load(std::memory_order_relaxed); }

void trace_allocations(bool on) {
  if (on) {
    std::array<void*, 2> warm{};
    ::backtrace(warm.data(), 2);  // the first call loads what unwinding needs
  }
  g_tracing = on;
}

}  // namespace cf::test

void* operator new(std::size_t n) { return allocate(n, alignof(std::max_align_t)); }
void* operator new[](std::size_t n) { return allocate(n, alignof(std::max_align_t)); }
void* operator new(std::size_t n, std::align_val_t a) { return allocate(n, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t n, std::align_val_t a) { return allocate(n, static_cast<std::size_t>(a)); }
// Memory from malloc and from aligned_alloc alike goes back through free, so the forms that are
// told a size or an alignment ignore it. Null is fine: free does nothing with it.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
