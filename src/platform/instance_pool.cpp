/*
 * Recycles raw instance memory in bins, one for each exact block size. take() reuses a returned
 * block before asking the heap, and InstanceRecycler destroys the object, then gives its block
 * back. The pool must outlive the instances whose recycler points to it.
 */
#include "platform/instance_pool.h"

#include <algorithm>
#include <new>

namespace cf {

InstancePool::~InstancePool() {
  for (Bin& b : bins_)
    for (void* block : b.free) ::operator delete(block);
}

InstancePool::Bin* InstancePool::bin(std::size_t size) {
  for (Bin& b : bins_)
    if (b.size == size) return &b;
  return nullptr;
}

void* InstancePool::take(std::size_t size) {
  Bin* b = bin(size);
  if (!b) {
    if (bins_.size() == bins_.capacity()) ++heap_requests_;
    b = &bins_.emplace_back(Bin{size, {}, 0});
  }
  if (!b->free.empty()) {
    void* block = b->free.back();
    b->free.pop_back();
    return block;
  }
  // Reserving here, where throwing is allowed, keeps give_back() from allocating: the ninth block
  // finds room for 8 and reserves 18.
  if (b->free.capacity() < b->made + 1) {
    b->free.reserve(std::max<std::size_t>(8, 2 * (b->made + 1)));
    ++heap_requests_;
  }
  void* block = ::operator new(size);
  ++heap_requests_;
  ++b->made;
  return block;
}

void InstancePool::give_back(void* block, std::size_t size) noexcept {
  Bin* b = bin(size);
  // Every block came from take(), which made room for it in its bin's list.
  if (b && b->free.size() < b->free.capacity())
    b->free.push_back(block);
  else
    ::operator delete(block);
}

void InstanceRecycler::operator()(Instance* inst) const noexcept {
  if (!inst) return;
  // Must come before the destructor, as the cast needs a live object.
  void* block = dynamic_cast<void*>(inst);  // where the whole object starts
  inst->~Instance();
  if (pool)
    pool->give_back(block, size);
  else
    ::operator delete(block);
}

}  // namespace cf
