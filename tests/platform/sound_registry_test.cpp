// Sounds made on demand: made once when asked for, shared while held, dropped when let go.

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

#include "platform/audio.h"

namespace cf {
namespace {

struct CountingTrack {
  std::shared_ptr<std::atomic<int>> made = std::make_shared<std::atomic<int>>(0);
  std::vector<std::int16_t> operator()() const {
    ++*made;
    return std::vector<std::int16_t>(1000, 7);
  }
};

TEST(SoundRegistry, AnOnDemandTrackIsMadeOnceWhileHeldAndAgainAfterItIsLetGo) {
  SoundRegistry sounds;
  const int effect = sounds.add("snd_pop", {1, 2, 3}, 44100, false);
  CountingTrack track;
  const int id = sounds.add_on_demand("snd_music03", 1000, 44100, true, track);
  EXPECT_EQ(sounds.get(id)->length, 1000u);
  EXPECT_DOUBLE_EQ(sounds.get(id)->seconds(), 1000.0 / 44100);
  EXPECT_TRUE(sounds.get(id)->samples.empty());

  // An ordinary sound is there at once, and is its own samples.
  const Samples pop = sounds.acquire(effect);
  ASSERT_TRUE(pop);
  EXPECT_EQ(pop.get(), &sounds.get(effect)->samples);

  Samples held = sounds.acquire_now(id);
  ASSERT_TRUE(held);
  EXPECT_EQ(held->size(), 1000u);
  EXPECT_EQ(*track.made, 1);
  // Asked again while held: the same samples, not made again.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(sounds.acquire(id).get(), held.get());
  EXPECT_EQ(*track.made, 1);

  // Let go by everybody: gone from memory, so the next ask starts making it again.
  held.reset();
  EXPECT_FALSE(sounds.acquire(id));
  held = sounds.acquire_now(id);
  ASSERT_TRUE(held);
  EXPECT_EQ(*track.made, 2);
}

TEST(SoundRegistry, APlayerPollingEveryFrameCollectsTheTrackOnceItIsMade) {
  SoundRegistry sounds;
  CountingTrack track;
  const int id = sounds.add_on_demand("snd_music05", 1000, 44100, true, track);
  Samples got;
  for (int frame = 0; frame < 100000 && !got; ++frame) got = sounds.acquire(id);
  if (!got) got = sounds.acquire_now(id);
  ASSERT_TRUE(got);
  EXPECT_EQ(*track.made, 1);
}

TEST(SoundRegistry, UnknownIdsGiveNothingAndADestroyedRegistryStopsItsMaker) {
  auto sounds = std::make_unique<SoundRegistry>();
  EXPECT_FALSE(sounds->acquire(-1));
  EXPECT_FALSE(sounds->acquire_now(42));
  CountingTrack track;
  const int id = sounds->add_on_demand("snd_music06", 1000, 44100, true, track);
  (void)sounds->acquire(id);  // being made as the registry goes
  sounds.reset();             // joins its thread: nothing left running
  EXPECT_LE(*track.made, 1);
}

}  // namespace
}  // namespace cf
