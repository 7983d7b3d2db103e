#pragma once
// The state dump: one JSON object with the frame, the room, every global, every ga_ table,
// every instance with its own fields, what the last frame drew, the sounds, and the assets.

#include <string>

namespace cf {

class Game;
class RecordingAudio;

// save_failed: the reason the run's last failed save gave, under "save_failed" (left out when no
// save failed, so a run that saved well dumps as it always has).
std::string make_dump(const Game& game, const RecordingAudio& audio, const std::string& save_failed = "");

}  // namespace cf
