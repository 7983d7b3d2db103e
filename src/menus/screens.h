#pragma once
// The screens the menu's entries open.

namespace cf {

class Game;

void open_hiring_methods(Game& g);    // Hire
void open_campaign_chooser(Game& g);  // Jobs
void open_staff_screen(Game& g);      // Train
void open_office_screen(Game& g);     // Office

}  // namespace cf
