#pragma once
// A small map from addresses to values, for look-ups made many times a frame by a key that is an
// object's own address (a type's description, a name written in the code): an open table of a
// power-of-two size, at most half full, found from the address by one multiplication. Entries are
// never removed; a value's address holds until the next insertion.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace cf {

template <typename Key, typename Value>
class PointerMap {
 public:
  // The key's value, or nullptr for a key never inserted.
  Value* find(const Key* key) {
    for (std::size_t k = slot_of(key);; k = (k + 1) & (slots_.size() - 1)) {
      Slot& s = slots_[k];
      if (s.key == key) return &s.value;
      if (!s.key) return nullptr;
    }
  }
  const Value* find(const Key* key) const { return const_cast<PointerMap*>(this)->find(key); }
  // The key's value, made from Value{} when the key is new.
  Value& operator[](const Key* key) {
    for (std::size_t k = slot_of(key);; k = (k + 1) & (slots_.size() - 1)) {
      Slot& s = slots_[k];
      if (s.key == key) return s.value;
      if (s.key) continue;
      if (2 * (count_ + 1) <= slots_.size()) {
        s.key = key;
        ++count_;
        return s.value;
      }
      // Full enough: the table doubles and every entry finds its new place.
      std::vector<Slot> old(slots_.size() * 2);
      old.swap(slots_);
      count_ = 0;
      for (const Slot& o : old)
        if (o.key) (*this)[o.key] = o.value;
      return (*this)[key];
    }
  }
  std::size_t size() const { return count_; }

 private:
  struct Slot {
    const Key* key = nullptr;
    Value value{};
  };
  std::size_t slot_of(const Key* key) const {
    const auto a = reinterpret_cast<std::uintptr_t>(key);
    return static_cast<std::size_t>((static_cast<std::uint64_t>(a) >> 3) * 0x9E3779B97F4A7C15ULL >> 40) &
           (slots_.size() - 1);
  }
  std::vector<Slot> slots_ = std::vector<Slot>(32);
  std::size_t count_ = 0;
};

}  // namespace cf
