#pragma once
// The game's sound effects, each rendered as floats at its natural level; add_sounds sets
// the final level.

#include <vector>

namespace cf::snd {

std::vector<float> button();                // a soft press
std::vector<float> turn_page(int variant);  // five swishes, 0 to 4
std::vector<float> stamp();                 // the hire stamp: a thump and a paper slap
std::vector<float> money_inc();             // one tick of money counting up, once a frame
std::vector<float> stat_gain();             // a chime, played higher for each sale counted
std::vector<float> pop(int variant);        // four bubbly bursts, 0 to 3
std::vector<float> training_progress();     // ticks while a progress bar fills
std::vector<float> talk(int voice);         // a blip per letter: 0 the slower voice, 1 the faster

}  // namespace cf::snd
