#pragma once
// What an agent says and when: a greeting when it walks in, a remark after a sale or a hang-up,
// a complaint remark, and its goodbye when it tires.

#include <string>
#include <string_view>

namespace cf {

class Game;
class worker;

// 0..3 for "ViViS", "Xxrstvilt~tchk", "Jackie", "Penny"; -1 for everyone else.
int special_character(const std::string& name);
int mood_level(double mood, double mood_max);

void greet(Game& g, worker& w);
void after_call_remark(Game& g, worker& w);  // by w.speak: 1 after a sale, 0 after a hang-up
void complaint_remark(Game& g, worker& w);
void goodbye(Game& g, worker& w);

// The texts themselves, for a level and a character (special -1 for an ordinary agent). The
// ordinary greeting takes `pick` as its index; the hang-up remark of levels 5 to 0 takes the
// level-6 text when `coin` is 1.
std::string_view greeting_text(int level, int special, int pick);
int greeting_count(int level);
std::string_view sale_text(int level, int special);
std::string_view hangup_text(int level, int special, int coin);
std::string_view complaint_text(int draw, int special);

}  // namespace cf
