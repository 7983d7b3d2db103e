/*
 * Drives the tutorial guide through a whole simulated front end and checks what a player would
 * see: the instance's state, the sprites and texts drawn, the pause flag and the sounds played.
 * Tests press widgets by click, run frames so that the game can react, then look the widgets up
 * again, since the cross and arrows exist only while the page is open. The guide itself outlives
 * its page and remembers the page number. The last tests measure the texts against the page's
 * layout and check the order of words on one of them.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/tutorial_texts.h"
#include "frontend/front_fixture.h"
#include "frontend/title_hooks.h"
#include "ui/widgets.h"

namespace cf {
namespace {

// In play, with the guide's page open over the shed.
struct Guided : test::FrontGame {
  // The press leaves the title screen, and the two frames after it come before any test looks up
  // the page's widgets.
  Guided() {
    click_slot(title_slot::new_game);
    run(2);
  }
};

TEST(Tutorial, TheGuideStartsOverTheTitleScreenWithItsFirstPageThatCannotBeClosedThere) {
  test::FrontGame t;
  mrTutorial* guide = t.guide();
  ASSERT_NE(guide, nullptr);
  EXPECT_EQ(guide->x, 40);
  EXPECT_EQ(guide->y, 272);
  EXPECT_EQ(guide->tutorialOn, 1);
  EXPECT_EQ(guide->viewing, 0);
  EXPECT_EQ(guide->maxVal, 13);
  EXPECT_EQ(guide->frame_drawn(), 1);
  ASSERT_NE(t.cross(), nullptr);
  EXPECT_EQ(t.guide_arrows(), 2);
  EXPECT_TRUE(t.sprites_drawn("spr_tut_page_00").empty()) << "the page waits behind the title screen";

  // The title screen takes every press: the page's cross and arrows beneath it answer none.
  const int clicks = t.times_played("snd_button_00");
  // Both figures are taken before the presses, so a press that got through would show as one more
  // click sound or a changed page.
  const double page = guide->viewing;
  t.click(*t.cross());
  t.click(*t.guide_arrow(1));
  EXPECT_EQ(t.times_played("snd_button_00"), clicks);
  EXPECT_EQ(guide->viewing, page);
  EXPECT_EQ(guide->tutorialOn, 1);
  EXPECT_NE(t.cross(), nullptr);
  EXPECT_EQ(t.guide_arrows(), 2);
}

TEST(Tutorial, ThePageFurnitureSitsOnThePageAndThePageShowsItsText) {
  Guided t;
  Game& g = t.game();
  const PageBox b = page_box(g);
  const TUT_red_cross* c = t.cross();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->x, kRoomCentreX + b.width / 2 - 9);
  EXPECT_EQ(c->y, kRoomCentreY - b.height / 2 + 8);
  EXPECT_EQ(c->depth, t.guide()->depth - 1);
  // Both arrows are dereferenced below, so a missing one has to end the test here.
  ASSERT_TRUE(t.guide_arrow(-1) && t.guide_arrow(1));
  EXPECT_EQ(t.guide_arrow(-1)->x, b.left + 20);
  EXPECT_EQ(t.guide_arrow(1)->x, b.left + b.width - 21);
  EXPECT_EQ(t.guide_arrow(-1)->y, b.height + 14);
  EXPECT_EQ(t.guide_arrow(1)->y, b.height + 14);

  EXPECT_EQ(g.g.g_pause, 1) << "the open page holds the pause";
  const auto pages = t.sprites_drawn("spr_tut_page_00");
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].frame, 0);
  // Page texts lie in row 0 with the page as column; the counter is viewing + 1 over maxVal, so
  // page 0 reads 1/13.
  EXPECT_NE(t.text_drawn(g.ga_tutorial.text(0, 0)), nullptr);
  EXPECT_NE(t.text_drawn("1/13"), nullptr);
}

TEST(Tutorial, ArrowsWrapFromTheLastPageToTheFirstAndBack) {
  Guided t;
  mrTutorial& guide = *t.guide();
  t.click(*t.guide_arrow(-1));
  EXPECT_EQ(guide.viewing, 12) << "left from the first shows the last";
  EXPECT_NE(t.text_drawn("13/13"), nullptr);
  EXPECT_NE(t.text_drawn(t.game().ga_tutorial.text(0, 12)), nullptr);
  t.click(*t.guide_arrow(1));
  EXPECT_EQ(guide.viewing, 0) << "right from the last shows the first";
  t.click(*t.guide_arrow(1));
  EXPECT_EQ(guide.viewing, 1);
}

TEST(Tutorial, ClosingResumesTheGameAndAPressOnTheGuideReopensThePageLastShown) {
  Guided t;
  Game& g = t.game();
  mrTutorial& guide = *t.guide();
  // Four presses to the right take viewing from 0 to 4, which is why the reopened page must read
  // 5/13.
  for (int i = 0; i < 4; ++i) t.click(*t.guide_arrow(1));
  t.click(*t.cross());
  EXPECT_EQ(guide.tutorialOn, 0);
  EXPECT_EQ(g.g.g_pause, 0);
  EXPECT_EQ(t.cross(), nullptr);
  EXPECT_EQ(t.guide_arrows(), 0);
  // Further frames show that the closed page does not take the pause back.
  t.run(5);
  EXPECT_EQ(g.g.g_pause, 0);
  EXPECT_TRUE(t.sprites_drawn("spr_tut_page_00").empty());

  t.click(guide);
  EXPECT_EQ(guide.tutorialOn, 1);
  EXPECT_EQ(g.g.g_pause, 1);
  // The flag and the pause change with the press itself; the cross and arrows are looked for one
  // frame later.
  t.run(1);
  EXPECT_NE(t.cross(), nullptr);
  EXPECT_EQ(t.guide_arrows(), 2);
  EXPECT_EQ(guide.viewing, 4);
  EXPECT_NE(t.text_drawn("5/13"), nullptr);
}

TEST(Tutorial, APressOnTheGuideWhileAnotherScreenHoldsThePauseDoesNothing) {
  Guided t;
  Game& g = t.game();
  mrTutorial& guide = *t.guide();
  // The guide's own page is closed first, so the pause checked below comes from the info screen
  // alone.
  t.click(*t.cross());
  show_info(g, 0);
  t.run(1);
  ASSERT_EQ(g.g.g_pause, 1);
  t.click(guide);
  EXPECT_EQ(guide.tutorialOn, 0);
  t.run(2);
  EXPECT_EQ(t.cross(), nullptr);
  EXPECT_EQ(t.guide_arrows(), 0);
}

TEST(Tutorial, TheGuideMovesWithTheCompanyKeepingItsPage) {
  struct Case {
    const char* room;
    double x, y;
  };
  for (bool open : {false, true}) {
    for (Case c : {Case{"rm_01", 40, 304}, Case{"rm_02", 32, 320}, Case{"rm_03", 208, 336}}) {
      // A fresh game for each room and page state keeps one move from affecting the next.
      Guided t;
      mrTutorial& guide = *t.guide();
      const int id = guide.id;
      // Page 3 differs from the 0 a new guide starts with, so a guide made anew or reset by the
      // room change would be noticed.
      for (int i = 0; i < 3; ++i) t.click(*t.guide_arrow(1));
      if (!open) t.click(*t.cross());
      t.world().goto_room(c.room);
      t.run(2);
      // The same address and id prove that the instance was carried over; the assertion comes
      // before the reads through the old reference.
      ASSERT_EQ(t.guide(), &guide) << c.room;
      EXPECT_EQ(guide.id, id);
      EXPECT_EQ(guide.x, c.x) << c.room;
      EXPECT_EQ(guide.y, c.y) << c.room;
      EXPECT_EQ(guide.viewing, 3);
      EXPECT_EQ(guide.tutorialOn, open ? 1 : 0);
      EXPECT_EQ(t.cross() != nullptr, open) << c.room;
      EXPECT_EQ(t.guide_arrows(), open ? 2 : 0) << c.room;
    }
  }
}

TEST(Tutorial, ANewGameMakesAGuideWhenThereIsNoneAndItGoesAtOnceIfTheTutorialIsOff) {
  for (double setting : {1.0, 0.0}) {
    test::FrontGame t;
    Game& g = t.game();
    // Switching the setting off and running a frame removes the guide the game started with, so
    // one found later must come from NEW GAME.
    g.g.g_setting_tutorial = 0;
    t.run(1);
    ASSERT_EQ(t.guide(), nullptr);
    g.g.g_setting_tutorial = setting;
    t.click_slot(title_slot::new_game);
    // The reset made one; with the tutorial off it removes itself at its first begin step.
    t.run(1);
    EXPECT_EQ(t.guide() != nullptr, setting == 1) << setting;
    if (setting == 1) {
      EXPECT_EQ(t.guide()->tutorialOn, 1);
      EXPECT_EQ(t.guide()->viewing, 0);
    } else {
      EXPECT_EQ(g.g.g_pause, 0);
    }
  }
}

TEST(Tutorial, ThirteenPagesEachFittingAboveThePageArrows) {
  test::FrontGame t;
  Game& g = t.game();
  ASSERT_EQ(g.ga_tutorial.rows(), 1);
  ASSERT_EQ(g.ga_tutorial.cols(), 13);
  const PageBox b = page_box(g);
  Canvas& canvas = t.world().canvas();
  for (int p = 0; p < 13; ++p) {
    const std::string& text = g.ga_tutorial.text(0, p);
    EXPECT_EQ(text, kTutorialPages[static_cast<std::size_t>(p)].text);
    // Set again on each pass, because the heading check at the end of the loop leaves the other
    // font selected and measuring depends on the current font.
    canvas.set_font(g.fnt("fnt_mario"));
    const int h = canvas.string_height_ext(text, b.line_spacing, static_cast<int>(b.text_width));
    EXPECT_LE(b.text_top + h, b.text_bottom) << "page " << p;
    EXPECT_LE(canvas.string_width_ext(text, b.line_spacing, static_cast<int>(b.text_width)), b.text_width)
        << p;
    canvas.set_font(g.fnt("fnt_luigi"));
    // The heading is measured as a single unwrapped line and must leave 16 of the page's width
    // free.
    EXPECT_LE(canvas.string_width(kTutorialPages[static_cast<std::size_t>(p)].heading), b.width - 16) << p;
  }
}

// The job page reads the chooser's figures as they stand: down the left column, then the right.
TEST(Tutorial, TheJobPageDescribesTheFiguresAsTheyAreLaidOut) {
  const std::string page(kTutorialPages[9].text);
  std::size_t at = 0;
  for (const char* said :
       {"left", "bonus", "each sale", "sales you need", "right", "months", "BONUS", "complaints"}) {
    // Each search starts where the last phrase was found, so a phrase that occurs only earlier
    // fails. Case counts: "bonus" and "BONUS" are separate finds.
    const std::size_t found = page.find(said, at);
    ASSERT_NE(found, std::string::npos) << "\"" << said << "\" in its place: " << page;
    at = found;
  }
}

}  // namespace
}  // namespace cf
