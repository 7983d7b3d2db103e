// The mixer: SDL_mixer channels playing the game's synthesised sounds, summed on an effects bus
// of our own with the music and held under full scale by a limiter.

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iostream>
#include <memory>

#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_detail.h"
#include "platform/sdl/sdl_mixing.h"

namespace cf::sdl {

namespace {

// The device always runs at CD rate, 16-bit, stereo, whatever the hardware likes (SDL converts):
// the tools that record the game's output read the mix as s16:44100:2.
constexpr int kRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kMixChannels = 32;
constexpr int kMostMixChannels = 128;  // more than this many sounds at once are not worth hearing
constexpr std::size_t kMostPitchedCopies = 64;

// A sound made ready for the mixer: the stereo samples and the chunk that plays them.
struct Chunk {
  std::vector<std::int16_t> pcm;
  Mix_Chunk* chunk = nullptr;

  explicit Chunk(const std::vector<std::int16_t>& mono) : pcm(mono.size() * 2) {
    for (std::size_t i = 0; i < mono.size(); ++i) pcm[2 * i] = pcm[2 * i + 1] = mono[i];
    chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pcm.data()),
                              static_cast<Uint32>(pcm.size() * sizeof(std::int16_t)));
  }
  ~Chunk() {
    if (chunk) Mix_FreeChunk(chunk);  // stops any channel still playing it first
  }
  Chunk(const Chunk&) = delete;
  Chunk& operator=(const Chunk&) = delete;
};

// The music track playing, streamed by the mixer's music hook straight from the track's own
// mono samples: no stereo copy of a whole track is ever made, however many rooms are visited.
// The main thread changes it only while the hook is off (setting the hook takes the mixer's lock).
struct MusicStream {
  Samples track;        // held while it plays
  double position = 0;  // in the track's samples
  double step = 1;      // the track's samples per device sample
};

void SDLCALL stream_music(void* data, Uint8* stream, int bytes) {
  auto* m = static_cast<MusicStream*>(data);
  auto* out = reinterpret_cast<std::int16_t*>(stream);
  const int frames = bytes / static_cast<int>(kOutputChannels * sizeof(std::int16_t));
  const std::vector<std::int16_t>& in = *m->track;
  const double length = static_cast<double>(in.size());
  // The music volume is the mixer's own, so Mix_VolumeMusic rules the streamed track too.
  const int volume = std::clamp(Mix_VolumeMusic(-1), 0, MIX_MAX_VOLUME);
  for (int i = 0; i < frames; ++i) {
    const auto at = static_cast<std::size_t>(m->position);
    const double frac = m->position - static_cast<double>(at);
    const double a = in[at], b = in[at + 1 < in.size() ? at + 1 : 0];
    const double v = (a + (b - a) * frac) * volume / MIX_MAX_VOLUME;
    out[2 * i] = out[2 * i + 1] = static_cast<std::int16_t>(std::lround(v));
    m->position += m->step;
    if (m->position >= length) m->position -= length;
  }
}

// The effects bus. SDL_mixer adds each channel into the stream on its own, clipping every sum at
// full scale, so a few loud sounds at once would clip before anything could hold them. Instead
// each channel hands its samples, at its volume, to this bus through an effect of its own and
// leaves silence in the stream; the postmix hook adds the bus to the music already there, at
// 32 bits, and the limiter brings the whole to 16 bits under its ceiling. Only the audio
// thread touches it once the hooks are set.
struct EffectsBus {
  std::vector<std::int32_t> sum = std::vector<std::int32_t>(static_cast<std::size_t>(kBufferFrames) * 2, 0);
  // How many bytes each channel has put on the bus in this device buffer: a looping channel
  // hands its samples over in more than one piece.
  std::array<int, kMostMixChannels> filled{};
  PeakLimiter limiter{kRate};
};

void SDLCALL put_on_bus(int channel, void* stream, int bytes, void* data) {
  auto* bus = static_cast<EffectsBus*>(data);
  auto* in = static_cast<std::int16_t*>(stream);
  if (channel < 0 || channel >= kMostMixChannels) return;
  const std::size_t from = static_cast<std::size_t>(bus->filled[static_cast<std::size_t>(channel)]) / 2;
  const std::size_t count = static_cast<std::size_t>(bytes) / 2;
  if (bus->sum.size() < from + count) bus->sum.resize(from + count, 0);  // a larger device buffer: once
  // The volume the mixer would have mixed this channel at.
  const Mix_Chunk* chunk = Mix_GetChunk(channel);
  const int volume = Mix_MasterVolume(-1) * Mix_Volume(channel, -1) *
                     (chunk ? chunk->volume : MIX_MAX_VOLUME) / (MIX_MAX_VOLUME * MIX_MAX_VOLUME);
  for (std::size_t i = 0; i < count; ++i) bus->sum[from + i] += in[i] * volume / MIX_MAX_VOLUME;
  bus->filled[static_cast<std::size_t>(channel)] += bytes;
  std::memset(stream, 0, static_cast<std::size_t>(bytes));
}

void SDLCALL finish_mix(void* data, Uint8* stream, int bytes) {
  auto* bus = static_cast<EffectsBus*>(data);
  auto* out = reinterpret_cast<std::int16_t*>(stream);
  const std::size_t count = static_cast<std::size_t>(bytes) / 2;
  if (bus->sum.size() < count) bus->sum.resize(count, 0);
  for (std::size_t i = 0; i < count; ++i) bus->sum[i] += out[i];  // the music, streamed in first
  bus->limiter.process(bus->sum.data(), out, count / kOutputChannels);
  std::fill(bus->sum.begin(), bus->sum.begin() + static_cast<std::ptrdiff_t>(count), 0);
  bus->filled.fill(0);
}

}  // namespace

struct SdlAudio::Impl {
  const SoundRegistry& sounds;
  std::vector<std::unique_ptr<Chunk>> plain;  // by sound id, at the sound's own pitch
  struct Pitched {
    int sound;
    int key;
    std::unique_ptr<Chunk> chunk;
    long long last_used;
  };
  std::vector<Pitched> pitched;
  std::vector<int> channel_sound;  // what each channel was last started with
  EffectsBus bus;
  DisplayFrameStarts display_frame;
  long long uses = 0;
  int music_volume = MIX_MAX_VOLUME, effects_volume = MIX_MAX_VOLUME;

  int volume_of(int sound) const {
    const SoundData* snd = sounds.get(sound);
    return snd && snd->music ? music_volume : effects_volume;
  }

  MusicStream music;
  int music_sound = -1;  // the track asked for: streaming, or waiting for its samples
  bool streaming = false;

  void stop_music() {
    if (streaming) Mix_HookMusic(nullptr, nullptr);  // returns once the mixer is out of the hook
    streaming = false;
    music_sound = -1;
    music.track.reset();  // a track made on demand is dropped once nobody holds it
  }

  // Streams the track asked for once its samples are there.
  void start_music_when_ready() {
    if (music_sound < 0 || streaming) return;
    const SoundData* snd = sounds.get(music_sound);
    Samples track = sounds.acquire(music_sound);  // asks for it to be made when it is not there
    if (snd && !track && snd->on_demand) return;  // being made: tried again next frame
    if (!snd || !track || track->empty() || snd->sample_rate <= 0) {
      music_sound = -1;
      return;
    }
    music = MusicStream{std::move(track), 0.0, static_cast<double>(snd->sample_rate) / kRate};
    streaming = true;
    Mix_HookMusic(stream_music, &music);
  }

  Impl(const SoundRegistry& s, int channels)
      : sounds(s), channel_sound(static_cast<std::size_t>(channels), -1) {}

  bool chunk_playing(const Mix_Chunk* c) const {
    for (int ch = 0; ch < static_cast<int>(channel_sound.size()); ++ch)
      if (Mix_Playing(ch) && Mix_GetChunk(ch) == c) return true;
    return false;
  }

  // Samples at the device rate, with the sound's own rate folded into the pitch.
  std::unique_ptr<Chunk> make(const SoundData& snd, double pitch) const {
    const double ratio = pitch * snd.sample_rate / kRate;
    auto c = std::make_unique<Chunk>(std::abs(ratio - 1) < 1e-9 ? snd.samples
                                                                : resample_linear(snd.samples, ratio));
    return c->chunk ? std::move(c) : nullptr;
  }

  Mix_Chunk* plain_chunk(const SoundData& snd) {
    const auto id = static_cast<std::size_t>(snd.id);
    if (plain.size() <= id) plain.resize(id + 1);
    if (!plain[id]) plain[id] = make(snd, 1.0);
    return plain[id] ? plain[id]->chunk : nullptr;
  }

  Mix_Chunk* pitched_chunk(const SoundData& snd, int key) {
    ++uses;
    for (Pitched& p : pitched)
      if (p.sound == snd.id && p.key == key) {
        p.last_used = uses;
        return p.chunk->chunk;
      }
    if (pitched.size() >= kMostPitchedCopies) {
      // Forget the copy heard longest ago, unless it is still sounding; when every one is, the
      // cache grows for a moment rather than cut a sound short.
      auto oldest = pitched.end();
      for (auto it = pitched.begin(); it != pitched.end(); ++it)
        if (!chunk_playing(it->chunk->chunk) &&
            (oldest == pitched.end() || it->last_used < oldest->last_used))
          oldest = it;
      if (oldest != pitched.end()) pitched.erase(oldest);
    }
    std::unique_ptr<Chunk> c = make(snd, key / 100.0);
    if (!c) return nullptr;
    Mix_Chunk* raw = c->chunk;
    pitched.push_back({snd.id, key, std::move(c), uses});
    return raw;
  }

  // A free channel, opening more when every one is busy; -1 when there are already as many as
  // are worth hearing.
  int free_channel() {
    for (int ch = 0; ch < static_cast<int>(channel_sound.size()); ++ch)
      if (!Mix_Playing(ch)) return ch;
    if (static_cast<int>(channel_sound.size()) >= kMostMixChannels) return -1;
    const int had = static_cast<int>(channel_sound.size());
    const int more = std::min(kMostMixChannels, had + 16);
    channel_sound.resize(static_cast<std::size_t>(Mix_AllocateChannels(more)), -1);
    return static_cast<int>(channel_sound.size()) > had ? had : -1;
  }

  // Plays a chunk on a free channel whose samples go to the bus. The mixer drops a channel's
  // effects when it stops, so each start registers it again, before the channel plays.
  int start(Mix_Chunk* chunk, int loops, int volume) {
    const int ch = free_channel();
    if (ch < 0) return -1;
    Mix_UnregisterAllEffects(ch);
    if (Mix_RegisterEffect(ch, put_on_bus, nullptr, &bus) == 0) return -1;
    Mix_Volume(ch, volume);
    if (Mix_PlayChannel(ch, chunk, loops) < 0) {
      Mix_UnregisterAllEffects(ch);
      return -1;
    }
    return ch;
  }

  void start_now(int sound, bool loop, double pitch) {
    const SoundData* snd = sounds.get(sound);
    if (!snd) return;
    const int key = std::clamp(pitch_key(pitch), 5, 2000);  // beyond these nothing is audible anyway
    Mix_Chunk* chunk = loop || key == 100 ? plain_chunk(*snd) : pitched_chunk(*snd, key);
    if (!chunk) return;
    const int ch = start(chunk, loop ? -1 : 0, volume_of(sound));
    if (ch >= 0 && ch < static_cast<int>(channel_sound.size()))
      channel_sound[static_cast<std::size_t>(ch)] = sound;
  }
};

SdlAudio::SdlAudio(const SoundRegistry& sounds) {
  // Without a sound device the game plays on in silence, and says so once.
  auto silent = [] {
    std::cerr << "callfloor: no sound, the game plays on silently: " << SDL_GetError() << "\n";
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    silent();
    return;
  }
  if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kOutputChannels, kBufferFrames, nullptr, 0) != 0) {
    silent();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  impl_ = new Impl(sounds, Mix_AllocateChannels(kMixChannels));
  Mix_SetPostMix(finish_mix, &impl_->bus);
  ok_ = true;
}

SdlAudio::~SdlAudio() {
  if (!ok_) return;
  impl_->stop_music();
  Mix_HaltChannel(-1);  // drops every channel's effect, and with it the last use of the bus
  Mix_SetPostMix(nullptr, nullptr);
  delete impl_;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::play(int sound, bool loop, double pitch) {
  if (!ok_) return;
  const SoundData* snd = impl_->sounds.get(sound);
  if (!snd) return;
  if (loop && snd->music) {
    impl_->stop_music();
    impl_->music_sound = sound;
    impl_->start_music_when_ready();
    return;
  }
  if (snd->on_demand || snd->samples.empty() || snd->sample_rate <= 0) return;
  if (impl_->display_frame.is_open())
    impl_->display_frame.hold(sound, loop, pitch);
  else
    impl_->start_now(sound, loop, pitch);
}

void SdlAudio::begin_display_frame() {
  if (ok_) impl_->display_frame.open();
}

void SdlAudio::end_display_frame() {
  if (!ok_) return;
  for (const DisplayFrameStarts::Start& s : impl_->display_frame.close())
    impl_->start_now(s.sound, s.loop, s.pitch);
}

void SdlAudio::set_volumes(int music_percent, int effects_percent) {
  if (!ok_) return;
  impl_->music_volume = mixer_volume(music_percent);
  impl_->effects_volume = mixer_volume(effects_percent);
  Mix_VolumeMusic(impl_->music_volume);  // the streamed track reads it as it plays
  for (int ch = 0; ch < static_cast<int>(impl_->channel_sound.size()); ++ch)
    if (const int sound = impl_->channel_sound[static_cast<std::size_t>(ch)]; sound >= 0)
      Mix_Volume(ch, impl_->volume_of(sound));
}

void SdlAudio::stop(int sound) {
  if (!ok_) return;
  if (sound == impl_->music_sound) impl_->stop_music();
  impl_->display_frame.drop(sound);
  for (int ch = 0; ch < static_cast<int>(impl_->channel_sound.size()); ++ch)
    if (impl_->channel_sound[static_cast<std::size_t>(ch)] == sound && Mix_Playing(ch)) Mix_HaltChannel(ch);
}

void SdlAudio::stop_all() {
  if (!ok_) return;
  impl_->stop_music();
  impl_->display_frame.drop_all();
  Mix_HaltChannel(-1);
}

bool SdlAudio::is_playing(int sound) const {
  if (!ok_) return false;
  if (sound >= 0 && sound == impl_->music_sound) return true;
  if (impl_->display_frame.holds(sound)) return true;
  for (int ch = 0; ch < static_cast<int>(impl_->channel_sound.size()); ++ch)
    if (impl_->channel_sound[static_cast<std::size_t>(ch)] == sound && Mix_Playing(ch)) return true;
  return false;
}

void SdlAudio::on_frame(long long /*frame*/) {
  if (ok_) impl_->start_music_when_ready();
}

}  // namespace cf::sdl
