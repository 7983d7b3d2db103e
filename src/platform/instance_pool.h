#pragma once
// Memory for instances, kept when they go so that the next one of the same size takes it: a
// busy floor makes and removes calls, pop-ups and bubbles all the time without the heap.

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/instance.h"

namespace cf {

class InstancePool {
 public:
  InstancePool() = default;
  ~InstancePool();
  InstancePool(const InstancePool&) = delete;
  InstancePool& operator=(const InstancePool&) = delete;

  void* take(std::size_t size);
  void give_back(void* block, std::size_t size) noexcept;
  // How often the pool itself has asked the heap for memory: it grows to the most instances
  // alive at once and then stops.
  long long heap_requests() const { return heap_requests_; }

 private:
  struct Bin {
    std::size_t size;
    std::vector<void*> free;  // room for every block of this size, so giving back never allocates
    std::size_t made = 0;
  };
  Bin* bin(std::size_t size);
  std::vector<Bin> bins_;
  long long heap_requests_ = 0;
};

// Ends an instance and hands its memory back to the pool it came from.
struct InstanceRecycler {
  InstancePool* pool = nullptr;
  std::size_t size = 0;
  void operator()(Instance* inst) const noexcept;
};

using InstancePtr = std::unique_ptr<Instance, InstanceRecycler>;

}  // namespace cf
