#pragma once
// The state dump: one JSON object with the frame, the room, every global, every ga_ table,
// every instance with its own fields, what the last frame drew, the sounds, and the assets.

#include <string>

namespace cf {

class Game;
class RecordingAudio;

std::string make_dump(const Game& game, const RecordingAudio& audio);

}  // namespace cf
