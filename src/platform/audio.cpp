#include "platform/audio.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/beside.h"

namespace cf {

// The thread that makes sounds on demand, started by the first one asked for (without threads,
// each is made when it is asked for).
struct SoundRegistry::Maker {
  struct Entry {
    std::function<std::vector<std::int16_t>()> make;
    std::weak_ptr<const std::vector<std::int16_t>> held;
    bool queued = false;
  };
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<Entry> entries;  // by sound id; empty functions for the other sounds
  std::deque<int> queue;
  bool stop = false;
  std::thread thread;

  ~Maker() {
    {
      std::lock_guard lock(mutex);
      stop = true;
    }
    changed.notify_all();
    if (thread.joinable()) thread.join();
  }

  // Under the lock: the samples if held, else queued to be made.
  Samples find_or_queue(int id) {
    Entry& e = entries[static_cast<std::size_t>(id)];
    if (Samples s = e.held.lock()) return s;
    if constexpr (!kHaveThreads) {
      // No thread to make it on: it is made here and now, on the asker's, which waits for it.
      Samples made = std::make_shared<const std::vector<std::int16_t>>(e.make());
      e.held = made;
      return made;
    }
    if (!e.queued) {
      e.queued = true;
      queue.push_back(id);
      if (!thread.joinable()) thread = std::thread([this] { run(); });
      changed.notify_all();
    }
    return nullptr;
  }

  void run() {
    std::unique_lock lock(mutex);
    while (true) {
      changed.wait(lock, [this] { return stop || !queue.empty(); });
      if (stop) return;
      const int id = queue.front();
      queue.pop_front();
      const std::function<std::vector<std::int16_t>()> make = entries[static_cast<std::size_t>(id)].make;
      lock.unlock();
      auto made = std::make_shared<const std::vector<std::int16_t>>(make());
      lock.lock();
      Entry& e = entries[static_cast<std::size_t>(id)];
      e.queued = false;
      // Kept for whoever asks next; dropped when the last holder lets go (the one made here
      // is let go at the end of this step, so an unwanted track does not stay).
      e.held = made;
      pending_made = made;  // one strong hold until the asker collects it
      changed.notify_all();
    }
  }
  Samples pending_made;  // the last one made, held until it is collected or replaced
};

SoundRegistry::SoundRegistry() : maker_(std::make_unique<Maker>()) {}
SoundRegistry::~SoundRegistry() = default;
SoundRegistry::SoundRegistry(SoundRegistry&&) noexcept = default;
SoundRegistry& SoundRegistry::operator=(SoundRegistry&&) noexcept = default;

int SoundRegistry::add(std::string_view name, std::vector<std::int16_t> samples, int sample_rate,
                       bool music) {
  SoundData s;
  s.name = std::string(name);
  s.length = samples.size();
  s.samples = std::move(samples);
  s.sample_rate = sample_rate;
  s.music = music;
  if (auto it = by_name_.find(s.name); it != by_name_.end()) {
    s.id = it->second;
    sounds_[static_cast<std::size_t>(s.id)] = std::move(s);
    if (maker_->entries.size() > static_cast<std::size_t>(it->second))
      maker_->entries[static_cast<std::size_t>(it->second)] = {};
    return it->second;
  }
  s.id = static_cast<int>(sounds_.size());
  by_name_.emplace(s.name, s.id);
  sounds_.push_back(std::move(s));
  return sounds_.back().id;
}

int SoundRegistry::add_on_demand(std::string_view name, std::size_t length, int sample_rate, bool music,
                                 std::function<std::vector<std::int16_t>()> make) {
  const int id = add(name, {}, sample_rate, music);
  SoundData& s = sounds_[static_cast<std::size_t>(id)];
  s.length = length;
  s.on_demand = true;
  if (maker_->entries.size() <= static_cast<std::size_t>(id))
    maker_->entries.resize(static_cast<std::size_t>(id) + 1);
  maker_->entries[static_cast<std::size_t>(id)].make = std::move(make);
  return id;
}

Samples SoundRegistry::acquire(int id) const {
  const SoundData* s = get(id);
  if (!s) return nullptr;
  // Samples that live as long as the registry: a pointer that owns nothing.
  if (!s->on_demand) return Samples(Samples(), &s->samples);
  std::lock_guard lock(maker_->mutex);
  Samples found = maker_->find_or_queue(id);
  if (found && maker_->pending_made == found) maker_->pending_made.reset();  // collected
  return found;
}

Samples SoundRegistry::acquire_now(int id) const {
  Samples s = acquire(id);
  if (s || !get(id)) return s;
  std::unique_lock lock(maker_->mutex);
  maker_->changed.wait(lock, [&] {
    s = maker_->entries[static_cast<std::size_t>(id)].held.lock();
    return s != nullptr || maker_->stop;
  });
  if (maker_->pending_made == s) maker_->pending_made.reset();
  return s;
}

int SoundRegistry::find(std::string_view name) const {
  auto it = by_name_.find(name);
  return it == by_name_.end() ? -1 : it->second;
}

}  // namespace cf
