/*
 * Drives whole games through the title screen with simulated presses and keys, then checks what
 * stands in the world, what the last frame drew, which sounds play and what the save file holds. A
 * FrontGame starts with the title up; play_new_game leads into play, and Escape brings the title
 * back over it. click_slot finds a slot by role, presses the middle of its box and runs one frame,
 * so checks right after it see that frame. If no such slot stands it does nothing and runs no
 * frame, so a test has to be on the title menu before using it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>

#include "app/dump.h"
#include "calendar/campaign.h"
#include "calendar/yearly_report.h"
#include "floor/bubble.h"
#include "floor/call.h"
#include "floor/popups.h"
#include "floor/worker.h"
#include "frontend/credits.h"
#include "frontend/front_fixture.h"
#include "frontend/new_company.h"
#include "frontend/settings.h"
#include "frontend/title_hooks.h"
#include "game/rooms.h"
#include "model/catalogue.h"
#include "model/company.h"
#include "model/training_plans.h"
#include "persist/save_file.h"
#include "support/shell.h"

namespace cf {
namespace {

using test::FrontGame;

TEST(TitleScreen, FirstStartOffersNewGameLoadSettingsAndCreditsButNotContinue) {
  FrontGame t;
  Game& g = t.game();
  // The fixture's constructor has already run two frames, so the move out of the title room is
  // over by now.
  EXPECT_EQ(t.world().room_name(), "rm_00") << "the title room passes on at once";
  EXPECT_TRUE(title_screen_open(g));
  EXPECT_EQ(g.g.g_pause, 1);
  EXPECT_TRUE(t.playing("snd_INTRO"));
  EXPECT_FALSE(t.playing("snd_music06"));

  // The slots are stacked one sprite height apart: slot 0 at kTitleSlotTop, slot 5 five heights
  // below it. Since ys is filled in the order each() visits the buttons, the loop below also fixes
  // that order as top to bottom.
  const double h = g.assets.sprites.get("spr_title_options")->height;
  std::vector<double> ys;
  t.world().each<title_button>([&](title_button& b) {
    EXPECT_EQ(b.x, kTitleSlotX);
    ys.push_back(b.y);
  });
  ASSERT_EQ(ys.size(), 6u);
  for (int f = 0; f < 6; ++f) EXPECT_EQ(ys[static_cast<std::size_t>(f)], kTitleSlotTop + f * h) << f;
  // A slot's frame number is its role, so the missing 0 is the continue slot. All six buttons
  // exist, but only five are drawn.
  EXPECT_EQ(t.title_frames_drawn(), (std::vector<int>{1, 2, 3, 4, 5}));

  // With no save the load slot is greyed; the others are drawn as they are.
  for (const DrawSpriteCmd& s : t.sprites_drawn("spr_title_options"))
    EXPECT_EQ(s.blend == (Rgb{128, 128, 128}), s.frame == title_slot::load) << s.frame;

  // The hidden continue slot only clicks.
  const int before = t.times_played("snd_button_00");
  // click() passes silently over an instance that has no box, so the sound count is what proves
  // that the press reached the undrawn slot.
  t.click_slot(title_slot::continue_game);
  EXPECT_EQ(t.times_played("snd_button_00"), before + 1);
  EXPECT_TRUE(title_screen_open(g));
  EXPECT_EQ(t.world().count<title_button>(), 6);
  t.run(1);
  EXPECT_EQ(g.g.g_pause, 1);
}

// QUIT ends the run where it is offered, at the title over a fresh start and over a game under
// way alike; a browser's page offers none: the sixth slot stands empty and only clicks.
TEST(TitleScreen, QuitEndsTheRunWhereItIsOffered) {
  // The same press is tried with and without a game beneath, because Escape over play also makes
  // the continue slot available and must not change what QUIT does.
  for (const bool over_play : {false, true}) {
    SCOPED_TRACE(over_play ? "over a game" : "at the start");
    FrontGame t;
    if (over_play) {
      t.play_new_game();
      t.key(kKeyEscape);
      t.run(1);
    }
    ASSERT_TRUE(title_screen_open(t.game()));
    t.click_slot(title_slot::quit);
    EXPECT_TRUE(t.world().ended());
  }

  FrontGame page;
  page.game().options.offers_quit = false;
  // The option is changed after the fixture has drawn its frames, and title_frames_drawn reads
  // only the last one, so a new frame is needed before the list can drop from 1 to 5 down to 1 to
  // 4.
  page.run(1);
  EXPECT_EQ(page.title_frames_drawn(), (std::vector<int>{1, 2, 3, 4}));
  const int before = page.times_played("snd_button_00");
  page.click_slot(title_slot::quit);
  EXPECT_EQ(page.times_played("snd_button_00"), before + 1);
  EXPECT_FALSE(page.world().ended());
  EXPECT_TRUE(title_screen_open(page.game()));
}

// Opened over a game under way the title dims the room beneath, screens and all; at the start,
// over the first office, it does not.
TEST(TitleScreen, OverAGameTheTitleDimsTheRoomBeneath) {
  FrontGame t;
  t.run(1);
  EXPECT_TRUE(t.sprites_drawn("spr_bk_trans").empty());
  t.play_new_game();
  t.key(kKeyEscape);
  t.run(1);
  ASSERT_TRUE(title_screen_open(t.game()));
  // The screens' layer twice (a screen left open is under one of its own), beneath the sign and the
  // slots and over everything else the frame drew.
  const std::vector<DrawSpriteCmd> dims = t.sprites_drawn("spr_bk_trans");
  ASSERT_EQ(dims.size(), 2u);
  // i counts every draw command, texts included, and both marks keep the last match. If the dims
  // are commands 40 and 57, the sign has to be 58: anything drawn between the upper dim and the
  // sign breaks the equality. Were neither sprite drawn, both marks would stay 0 and the check
  // would fail as well.
  std::size_t dim_at = 0, sign_at = 0, i = 0;
  for (const DrawCommand& c : t.game().world.canvas().commands()) {
    if (const auto* s = std::get_if<DrawSpriteCmd>(&c)) {
      if (s->sprite == t.game().spr("spr_bk_trans")) dim_at = i;
      if (s->sprite == t.game().spr("spr_title_screen")) sign_at = i;
    }
    ++i;
  }
  EXPECT_EQ(sign_at, dim_at + 1);
}

TEST(TitleScreen, WhatAPressInTheTitleRoomsOneFrameOpensOutlastsTheMoveToTheShed) {
  // The title room passes on to the shed at the end of the first frame; what a press in that
  // frame opens on the title screen must still be there after it, or the screen has no way on.
  // NEW GAME over a save the title's LOAD would load asks its question there.
  std::string saved;
  {
    // The first game serves only to write a real save. Its text is kept in memory, because the
    // games below each read from their own directory.
    FrontGame first;
    first.play_new_game();
    ASSERT_TRUE(savegame(first.game()));
    std::ifstream in(first.dir() / kSaveFile, std::ios::binary);
    saved.assign(std::istreambuf_iterator<char>(in), {});
  }
  struct Case {
    int role;
    const char* back;  // the button that leads back to the title menu
  };
  for (const Case c : {Case{title_slot::settings, "settings_back"}, Case{title_slot::credits, "CREDIT_back"},
                       Case{title_slot::new_game, "new_company_yesno"}}) {
    SCOPED_TRACE(c.back);
    // FrontGame will not do here, as its constructor has run two frames and the title room is
    // behind it. A plain TestGame with start_game called by hand leaves the very first frame to
    // the press.
    test::TestGame t(1, false, true);
    // The temporary stream closes at the end of this statement, so the whole save is on disk
    // before the game starts.
    if (c.role == title_slot::new_game) std::ofstream(t.dir() / kSaveFile, std::ios::binary) << saved;
    start_game(t.game());
    const Instance* b = nullptr;
    t.world().each<title_button>([&](const title_button& s) {
      if (s.role() == c.role) b = &s;
    });
    ASSERT_NE(b, nullptr);
    BBox box{};
    ASSERT_TRUE(b->bbox(box));
    t.press((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    t.run(1);
    ASSERT_EQ(t.world().room_name(), "rm_00");
    // The press may have removed the slot that b pointed to, so the pointer is cleared and the way
    // back is looked up afresh among the live instances.
    b = nullptr;
    for (Instance* i : t.world().live())
      if (i->object_name() == c.back &&
          (c.role != title_slot::new_game || !static_cast<new_company_yesno*>(i)->yes()))
        b = i;
    ASSERT_NE(b, nullptr) << c.back;
    if (c.role == title_slot::settings) {
      // Two settings rows, each with an on and an off button, make the four.
      EXPECT_EQ(t.world().count<settings_tutorial>() + t.world().count<settings_music>(), 2);
      EXPECT_EQ(t.world().count<on>() + t.world().count<off>(), 4);
    } else if (c.role == title_slot::credits) {
      EXPECT_TRUE(t.world().exists<CREDIT_MANAGER>());
      EXPECT_TRUE(t.world().exists_named("credit_00"));
    } else {
      EXPECT_TRUE(t.world().exists<new_company_question>());
    }
    // The box is read again because it still holds the slot pressed before, not the button that
    // leads back.
    ASSERT_TRUE(b->bbox(box));
    t.press((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    t.run(1);
    EXPECT_EQ(t.world().count<title_button>(), 6) << c.back << " leads back to the title menu";
  }
}

TEST(TitleScreen, EscapeDuringPlayThenContinueResumesTheSameGame) {
  FrontGame t;
  Game& g = t.game();
  t.play_new_game();
  ASSERT_FALSE(title_screen_open(g));
  ASSERT_EQ(g.g.g_pause, 0);
  t.hire(0);
  g.running.take(g.ga_camp, 0);
  // Waiting until the agent is at work makes sure that Escape interrupts real play, with a
  // campaign taken and its clock in use.
  ASSERT_TRUE(
      t.run_until([&] { return agent_of_slot(g, 0) && agent_of_slot(g, 0)->state == kWorking; }, 600));
  // A new company starts with 500, so 777 still there after Continue shows that nothing was
  // started over.
  g.ga_player.set(player::money, 777);

  const int agent = agent_of_slot(g, 0)->id;
  // Taken before the key, so that the frame of the key press is covered too: the timer may not
  // move even in the frame that opens the title.
  const double timer = g.running.campTimer, day = g.calendar.day;
  const auto temp = g.running.a_tempCamp;
  t.key(kKeyEscape);
  t.run(1);
  EXPECT_TRUE(title_screen_open(g));
  EXPECT_EQ(g.g.g_continue, 1);
  EXPECT_EQ(g.g.g_pause, 1) << "play stops with the screen";
  // The title stays up for 40 frames, long enough for a clock that still ran beneath it to show in
  // the timer or the day.
  t.run(40);
  // Frame 0 has joined the list, because g_continue is now 1 and the continue slot is drawn.
  EXPECT_EQ(t.title_frames_drawn(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_TRUE(t.sprites_drawn("spr_button").empty()) << "the MENU button waits unseen behind the sign";
  EXPECT_TRUE(t.playing("snd_INTRO"));
  EXPECT_EQ(g.running.campTimer, timer);
  EXPECT_EQ(g.calendar.day, day);

  t.click_slot(title_slot::continue_game);
  EXPECT_FALSE(title_screen_open(g));
  EXPECT_EQ(t.world().count<title_button>(), 0);
  EXPECT_EQ(g.g.g_pause, 0);
  EXPECT_TRUE(t.playing("snd_music06")) << "the office track is back";
  EXPECT_FALSE(t.playing("snd_INTRO"));
  EXPECT_EQ(g.money(), 777);
  EXPECT_TRUE(g.running.active());
  EXPECT_EQ(g.running.a_tempCamp, temp);
  // click_slot runs exactly one frame, and that frame must already count as play: a timer of 300
  // at Escape reads 299 here. A pause lifted only in the next frame would leave it at 300.
  EXPECT_EQ(g.running.campTimer, timer - 1) << "the clock runs again from the frame of the press";
  ASSERT_NE(agent_of_slot(g, 0), nullptr);
  EXPECT_EQ(agent_of_slot(g, 0)->id, agent) << "the same agent, not a new one";
  t.run(1);
  EXPECT_EQ(t.sprites_drawn("spr_button").size(), 1u);
}

TEST(TitleScreen, NewGameAfterAGameDiscardsItAndResetsEverythingButTheSettings) {
  FrontGame t;
  Game& g = t.game();
  t.play_new_game();
  t.hire(0);
  t.hire(9);
  g.running.take(g.ga_camp, 0);
  ASSERT_TRUE(t.run_until([&] { return t.world().count<cx>() > 0; }, 2000));
  // From here to the key, the old company is given values a new one does not have, such as month 9
  // against 4 and money 12345 against 500, so that a field the reset forgets shows up below. The
  // music setting is the opposite case: it has to come through unchanged.
  say(g, *agent_of_slot(g, 0), "Hello!", 1, 40, 200);
  ASSERT_GT(t.world().count<text>(), 0);
  g.ga_player.set(player::money, 12345);
  g.g.g_stage = 4;
  g.g.g_success = 3;
  g.g.g_fail = 2;
  g.g.g_critFail = 1;
  g.ga_training.set(0, training::unlocked, 1);
  g.g.g_setting_music = 0;
  g.calendar.month = 9;
  g.calendar.year = 2001;
  g.calendar.total_days_passed = 50000;
  // 50300 lies 300 past the day count set above. Once the count starts again from nothing, the
  // same number left behind would be tens of thousands of days ahead.
  g.ga_camp.set(12, camp::available_again, 50300);  // a side campaign the old company lost
  g.ga_yr_report.set(yr_report::income, 900);
  make_sale_popup(g, 100, 200, -200, 3, 40);  // a sale of the old company, not yet counted

  t.key(kKeyEscape);
  t.run(1);
  t.click_slot(title_slot::new_game);
  // Checked before any further frame: the old floor has to be cleared within the frame of the
  // press itself.
  EXPECT_EQ(t.world().count<cx>(), 0);
  EXPECT_EQ(t.world().count<worker>(), 0);
  EXPECT_EQ(t.world().count<text>(), 0);
  EXPECT_FALSE(title_screen_open(g));
  EXPECT_EQ(t.world().count<title_button>(), 0);
  EXPECT_EQ(g.g.g_pause, 0);
  EXPECT_EQ(g.g.g_continue, 0);
  t.run(2);

  EXPECT_EQ(t.world().room_name(), "rm_00");
  // Read two frames later than the press, so a popup of the old company that survived would have
  // had time to add to the new company's money.
  EXPECT_EQ(g.money(), 500);
  EXPECT_EQ(g.ga_player.num(player::staff_count), 0);
  EXPECT_EQ(filled_slot_count(g.ga_staff), 0);
  for (int r = 0; r < roster::kRows; ++r)
    EXPECT_EQ(g.ga_worker.num(r, staff::status), roster::status_free) << r;
  for (int p = 0; p < training::kPlans; ++p) EXPECT_EQ(g.ga_training.num(p, training::unlocked), 0) << p;
  EXPECT_FALSE(g.running.active());
  EXPECT_EQ(g.running.camp, g.running.noCamp);
  EXPECT_EQ(g.calendar.week, 1);
  EXPECT_EQ(g.calendar.month, 4);
  EXPECT_EQ(g.calendar.year, 1999);
  EXPECT_EQ(g.g.g_stage, 0);
  EXPECT_EQ(g.g.g_success + g.g.g_fail + g.g.g_critFail + g.g.g_critSuccess, 0);
  EXPECT_EQ(g.g.g_setting_music, 0) << "the settings stay";
  EXPECT_EQ(g.g.g_setting_tutorial, 1);
  EXPECT_EQ(t.world().count<mrTutorial>(), 1);
  EXPECT_EQ(t.world().count<worker>(), 0) << "nobody to bring in";
  EXPECT_FALSE(t.world().exists<fun_sale>());
  for (int i = 0; i < 5; ++i) EXPECT_EQ(g.ga_yr_report.num(i), 0) << "the old year is gone, " << i;
  // click_slot ran one frame and run(2) two more, which gives the 3.
  EXPECT_EQ(g.calendar.total_days_passed, 3) << "counted afresh from the new game's frame";
  EXPECT_EQ(g.ga_camp.num(12, camp::available_again), 0) << "the old company's waiting times are gone";

  // With no campaign the deadline is held from the first frame of the new company, and stays.
  EXPECT_EQ(g.running.state, kStatePaused);
  EXPECT_EQ(g.running.campTimer, 0);
  // An open page of the guide would hold the game and the calendar would not move, so it is closed
  // before the long run.
  if (TUT_red_cross* c = t.cross()) t.click(*c);
  // Enough frames to carry the calendar over the end of April. A deadline that was released at any
  // point in between would have moved away from 0.
  t.run(1300);
  EXPECT_EQ(g.g.g_pause, 0);
  EXPECT_EQ(g.running.state, kStatePaused);
  EXPECT_EQ(g.running.campTimer, 0) << "the deadline stands";
  EXPECT_EQ(g.calendar.week, 1) << "while the calendar runs on into May";
  EXPECT_EQ(g.calendar.month, 5);
  // This test never calls savegame, so the file read here was written by the game itself during
  // the run.
  IniStorage saved(t.dir());
  ASSERT_TRUE(saved.open(kSaveFile));
  // The default of -1 tells a missing key from a stored 0.
  EXPECT_EQ(saved.read_real("obj_campaign", "campTimer", -1), 0);
  EXPECT_EQ(saved.read_string("obj_campaign", "state", ""), kStatePaused);
}

// Escape and Backspace end the run from the title menu only; Backspace also leaves the settings.
TEST(TitleScreen, KeysOnTheFrontEnd) {
  enum class Where { menu, settings, credits };
  struct Case {
    Where where;
    int key;
    bool ends;
    int slots_after;
  };
  // The last two columns are whether the run ends and how many title slots stand afterwards. On a
  // page the slots are gone, so 0 means the page stayed open and 6 means the key led back to the
  // menu.
  for (Case c : {Case{Where::menu, kKeyEscape, true, 6}, Case{Where::menu, kKeyBackspace, true, 6},
                 Case{Where::settings, kKeyEscape, false, 0}, Case{Where::settings, kKeyBackspace, false, 6},
                 Case{Where::credits, kKeyEscape, false, 0}, Case{Where::credits, kKeyBackspace, false, 0}}) {
    FrontGame t;
    if (c.where == Where::settings) t.click_slot(title_slot::settings);
    if (c.where == Where::credits) t.click_slot(title_slot::credits);
    // Counted after the page was opened, so the press on the slot that led there is not taken for
    // a sound of the key.
    const int clicks = t.times_played("snd_button_00");
    t.key(c.key);
    t.run(1);
    // A scoped enum has no stream output of its own, so it is turned into an int for the failure
    // messages.
    const int where = static_cast<int>(c.where);
    EXPECT_EQ(t.world().ended(), c.ends) << where << " " << c.key;
    EXPECT_EQ(t.world().count<title_button>(), c.slots_after) << where << " " << c.key;
    EXPECT_TRUE(title_screen_open(t.game()));
    if (c.where == Where::settings) {
      EXPECT_EQ(t.world().exists<settings_back>(), c.key != kKeyBackspace);
      EXPECT_EQ(t.times_played("snd_button_00"), clicks + (c.key == kKeyBackspace ? 1 : 0));
    }
    if (c.where == Where::credits) {
      EXPECT_TRUE(t.world().exists<CREDIT_MANAGER>());
    }
  }
}

TEST(TitleScreen, LoadWithoutASaveLeavesTheGameAsItIs) {
  FrontGame t;
  Game& g = t.game();
  t.play_new_game();
  t.hire(0);
  ASSERT_TRUE(t.run_until([&] { return agent_of_slot(g, 0) != nullptr; }, 300));
  // The agent is remembered by id, which a replacement in the same slot would not share.
  const int agent = agent_of_slot(g, 0)->id;
  t.key(kKeyEscape);
  t.run(1);
  const int clicks = t.times_played("snd_button_00");
  t.click_slot(title_slot::load);
  // The press reached the slot and was answered with its sound; the checks below show that nothing
  // else came of it.
  EXPECT_EQ(t.times_played("snd_button_00"), clicks + 1);
  EXPECT_TRUE(title_screen_open(g));
  EXPECT_EQ(t.world().count<title_button>(), 6);
  EXPECT_TRUE(t.world().exists(agent)) << "no agent is sent away for a load that cannot happen";
  t.run(1);
  EXPECT_EQ(g.g.g_pause, 1);
}

TEST(TitleScreen, LoadWithASaveClearsTheFloorAndClosesTheScreen) {
  FrontGame t;
  Game& g = t.game();
  t.play_new_game();
  t.hire(0);
  ASSERT_TRUE(t.run_until([&] { return agent_of_slot(g, 0) != nullptr; }, 300));
  const int agent = agent_of_slot(g, 0)->id;
  ASSERT_TRUE(savegame(g));
  t.key(kKeyEscape);
  t.run(1);
  // White is the tint that leaves a sprite's colours as they are, against the grey the load slot
  // has when there is no save.
  for (const DrawSpriteCmd& s : t.sprites_drawn("spr_title_options"))
    EXPECT_EQ(s.blend, (Rgb{255, 255, 255})) << "load is offered now, frame " << s.frame;
  t.click_slot(title_slot::load);
  EXPECT_FALSE(title_screen_open(g));
  EXPECT_EQ(t.world().count<title_button>(), 0);
  // Asked by id, so an agent the load itself brings in cannot be mistaken for the one that stood
  // there before.
  EXPECT_FALSE(t.world().exists(agent));
}

// A load is all or nothing: a file the game cannot load whole (cut short, a value the game never
// writes, values impossible together) is left byte for byte, the game goes on as it was under the
// title screen, and the title says why until the next press.
TEST(TitleScreen, AFileThatCannotBeLoadedWholeIsRefusedAndLeftAsItIs) {
  struct Case {
    const char* what;
    // spoil edits the text of a good save in place, and says is a part of the expected refusal,
    // not necessarily all of it.
    std::function<void(std::string&)> spoil;
    const char* says;
  };
  // Changes the first match only. ASSERT_NE leaves just the lambda, and only because the lambda
  // returns nothing; if the save's wording changes, the failure names the text that was not found.
  const auto replace = [](std::string& text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
  };
  // Most cases change one spot and leave the rest of the save as the game wrote it. With rm_03 as
  // the room, for instance, player3 still holds the shed's value, and it is the disagreement of
  // the two that gets the file refused.
  const std::vector<Case> cases{
      {"cut short", [](std::string& text) { text.resize(text.size() / 2); }, "is missing"},
      {"money not a number", [&](std::string& text) { replace(text, "player0 = ", "player0 = x"); },
       "the saved game is damaged: player0 is not a value the game writes"},
      {"two agents more, from no roster row",
       [&](std::string& text) {
         // Only the names of slots 1 and 2 are filled in. The field after the first name, staff11,
         // is still empty, and that is the one the refusal names.
         replace(text, "staff10 = \"\"", "staff10 = \"Extra\"");
         replace(text, "staff20 = \"\"", "staff20 = \"Extra\"");
       },
       "the saved game is damaged: staff11 is empty in a filled slot"},
      {"the station's room at the shed's rent",
       [&](std::string& text) { replace(text, "roomname = \"rm_00\"", "roomname = \"rm_03\""); },
       "the saved game is damaged: roomname is not the office in player3"},
      {"no clock", [&](std::string& text) { replace(text, "[obj_campaign]", "[obj_elsewhere]"); },
       "the saved game is damaged: camp is missing"},
      {"a later build's", [&](std::string& text) { replace(text, "version = 1\n", "version = 2\n"); },
       "the saved game is from a newer version of Callfloor"},
  };
  for (const Case& c : cases) {
    FrontGame t;
    Game& g = t.game();
    t.play_new_game();
    t.hire(0);
    ASSERT_TRUE(t.run_until([&] { return agent_of_slot(g, 0) != nullptr; }, 300));
    ASSERT_TRUE(savegame(g));
    std::string text = test::slurp(t.dir() / kSaveFile);
    c.spoil(text);
    { std::ofstream(t.dir() / kSaveFile, std::ios::binary) << text; }
    const int agent = agent_of_slot(g, 0)->id;
    // Set after the save was written, so the file holds another sum: a load that got even partly
    // through before refusing would replace the 777.
    g.ga_player.set(player::money, 777);
    t.key(kKeyEscape);
    t.run(1);
    t.click_slot(title_slot::load);
    // The refusal is looked for among the drawn texts below, so one more frame is run after the
    // press to have it drawn.
    t.run(1);
    EXPECT_TRUE(title_screen_open(g)) << c.what;
    EXPECT_TRUE(t.world().exists(agent)) << c.what << ": the floor is as it was";
    EXPECT_EQ(g.money(), 777) << c.what;
    // Compared with the spoiled text, not with the good save: the refusal must neither mend nor
    // remove the file.
    EXPECT_EQ(test::slurp(t.dir() / kSaveFile), text) << c.what << ": the file is left as it is";
    const title_screen* s = t.world().first<title_screen>();
    ASSERT_NE(s, nullptr);
    EXPECT_NE(s->refusal.find(c.says), std::string::npos) << c.what << ": " << s->refusal;
    // The drawn text has to equal the whole refusal, while the check above needs only the case's
    // own part of it.
    bool said = false;
    for (const DrawCommand& d : t.world().canvas().commands())
      if (const auto* x = std::get_if<DrawTextCmd>(&d)) said = said || x->text == s->refusal;
    EXPECT_TRUE(said) << c.what << ": the title shows why";
  }
}

TEST(TitleScreen, LoadingASaveMadeAtTheTurnOfTheYearShowsTheReportInTheSavedRoom) {
  FrontGame t;
  Game& g = t.game();
  t.play_new_game();
  // The month's save at the turn of the year holds the report's countdown at 0.
  Calendar* c = &g.calendar;
  c->reportTimer = 0;
  savegame(g);
  // The live countdown is moved away from 0 after saving, so the 0 that brings up the report can
  // only have come from the file.
  c->reportTimer = 12;
  t.key(kKeyEscape);
  t.run(1);
  t.click_slot(title_slot::load);
  t.run(2);
  EXPECT_EQ(t.world().room_name(), "rm_00");
  ASSERT_TRUE(t.world().exists<yearly_report>()) << "the report survives the load's change of room";
  EXPECT_EQ(g.g.g_pause, 1);
  // The countdown has passed from the saved 0 to -1, so it no longer stands at the value that
  // called up the report.
  EXPECT_EQ(c->reportTimer, -1);
}

TEST(TitleScreen, TheFrontEndsFieldsAppearInTheDump) {
  FrontGame t;
  t.click_slot(title_slot::settings);
  auto fields_of = [&](std::string_view object) {
    // The dump is made anew on each call, so the fields are those of that moment, listed in the
    // order the dump gives its instances.
    const auto d = nlohmann::json::parse(make_dump(t.game(), t.audio()));
    std::vector<nlohmann::json> out;
    for (const auto& i : d["instances"])
      if (i["object"] == object) out.push_back(i["fields"]);
    return out;
  };
  const auto guide = fields_of("mrTutorial");
  ASSERT_EQ(guide.size(), 1u);
  EXPECT_EQ(guide[0]["tutorialOn"], 1);
  EXPECT_EQ(guide[0]["viewing"], 0);
  EXPECT_EQ(guide[0]["maxVal"], 13);
  const auto cross = fields_of("TUT_red_cross");
  ASSERT_EQ(cross.size(), 1u);
  // The cross is tied to its guide by instance id, not by position or name.
  EXPECT_EQ(cross[0]["owner"], t.guide()->id);
  for (const char* button : {"on", "off"}) {
    const auto b = fields_of(button);
    ASSERT_EQ(b.size(), 2u) << button;
    // The order matters: the tutorial row's button comes before the music row's in the dump, for
    // on and for off alike.
    EXPECT_EQ(b[0]["value"], "TUT");
    EXPECT_EQ(b[1]["value"], "MUS");
  }
  // The credits slot stands only on the title menu, so the settings have to be left first;
  // otherwise click_slot would find nothing to press.
  t.key(kKeyBackspace);
  t.run(1);
  t.click_slot(title_slot::credits);
  const auto line = fields_of("credit_00");
  ASSERT_EQ(line.size(), 1u);
  // Read right after the one frame of the press, while the first line has not yet brought in the
  // next.
  EXPECT_EQ(line[0]["END_POINT"], 30);
  EXPECT_EQ(line[0]["spawnedNext"], 0);
}

}  // namespace
}  // namespace cf
