#pragma once
// The one saved game, "Save.ini" in the working directory: written whole at every month change,
// read back by the title screen's load slot.

#include <optional>
#include <string>
#include <string_view>

namespace cf {

class Game;
class IniStorage;
namespace save {
struct Format;
}

inline constexpr const char* kSaveFile = "Save.ini";

// Writes the whole game. The file is replaced in one step, so a crash or a full disk leaves the
// previous save as it was; a failure is said in one line on standard error and play goes on.
// Returns whether the save was written.
bool savegame(Game& g);

// Reads the saved game back: tables, counters, calendar, running campaign and settings; the
// agents walk in anew. Every value is checked: one that is missing, not a number, or out of its
// range leaves what the game held; the rows of a table that grew since the file's version was
// written are as a new game builds them. Returns false (and changes nothing) when there is no
// save, or it is of a later version than this build's, or its version cannot be read.
bool loadgame(Game& g);
// The same from a save file anywhere (a backup, a file named on the command line): `file` in the
// folder of `from`; and as a format of the file other than this build's reads it.
bool loadgame(Game& g, IniStorage& from, std::string_view file);
bool loadgame(Game& g, IniStorage& from, std::string_view file, const save::Format& format);

bool save_exists(const Game& g);

// A save file that a save would replace and that is not the company in play's is first kept beside
// it as "Save.old-DATE_TIME.ini" (the company a new one was started over) or
// "Save.refused-DATE_TIME.ini" (a file LOAD refuses), never over another file.
inline constexpr const char* kOldSaveStem = "Save.old-";
inline constexpr const char* kRefusedSaveStem = "Save.refused-";

// What the player is told of a save a later build wrote: it is never loaded, and a save of this
// build keeps it aside before it replaces it.
inline constexpr std::string_view kNewerSave = "the saved game is from a newer version of Callfloor";

// Why the saved file cannot be loaded whole, or nothing: it cannot be read, it is of a later
// version than this build's (kNewerSave), a key every save of its version writes is missing, a
// value is not one the game writes, or values are impossible together (more agents than the
// office allows, one agent in two slots, an agent in a slot not marked hired or a row marked hired
// in no slot, a filled slot holding a vacant slot's cell or a vacant one an agent's, energy or mood
// beyond their maximum, the room of one office with the rent of another, a running campaign
// without a deadline). A damaged file is told in the player's words with the key found
// wrong: "the saved game is damaged: staff02 is not a value the game writes". The title's load,
// --load and --check-save all ask it. Changes nothing.
std::optional<std::string> why_not_loadable(Game& g);
std::optional<std::string> why_not_loadable(const Game& g, IniStorage& from, std::string_view file);
std::optional<std::string> why_not_loadable(const Game& g, IniStorage& from, std::string_view file,
                                            const save::Format& format);

}  // namespace cf
