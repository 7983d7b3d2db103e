/*
 * Checks the office screen from browsing to the move, and what a move does to agents, a running
 * campaign and sales on the floor. The Offices fixture pages to an office, presses RENT and
 * answers the question. RENT leads to the question when the office is on offer and the money
 * covers the deposit. A yes checks the money again, pays, changes the room and sets the alarm for
 * the new desks, while a no brings back the office screen.
 */
#include "menus/office_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "calendar/campaign.h"
#include "floor/desk.h"
#include "floor/popups.h"
#include "menus/management_fixture.h"
#include "model/actions.h"
#include "model/company.h"
#include "ui/agent_card.h"
#include "ui/palette.h"
#include "ui/pointer.h"

namespace cf {
namespace {

struct Offices : test::ManagementGame {
  // Pages forward from the first office. The office must be one the arrows can reach, or the loop
  // does not end.
  office_browse& open(int office) {
    office_browse& s = open_office_browse(game());
    run(1);
    while (s.viewing != office) click(arrow_by(1));
    return s;
  }
  // RENT on the office in view, then yes or no once the confirmation's buttons stand.
  void rent(bool yes) {
    click(only<button_office>());
    // A refused press opens no question. That is not a failure here, so the caller has to check
    // what came of it.
    if (!world().exists<office_confirmation>()) return;
    run(1);
    // Returns straight after the click, because the answer removes both buttons and the other
    // pointers in this list would dangle.
    for (confirm* b : all<confirm>())
      if (b->yes() == yes) return click(*b);
  }
  void move_to(int office, double money) {
    open(office);
    set_money(money);
    rent(true);
  }
  // One entry per office in table order, 1 where it is on offer. A new game gives {0, 1, 1, 1},
  // since the first office is the one already held.
  std::vector<double> offered() {
    std::vector<double> out;
    for (int r = 0; r < office::kRows; ++r) out.push_back(game().ga_office.num(r, office::available));
    return out;
  }
};

TEST(OfficeScreen, MovingPaysTheDepositAndLeavesNoCheaperOfficeOnOffer) {
  Offices t;
  Game& g = t.game();
  t.open(2);
  t.set_money(60000);
  t.run(1);
  EXPECT_TRUE(t.only<button_office>().looks_enabled());
  // Closed because move_to opens a screen of its own, and only() expects a single RENT button.
  t.click(*t.world().first<red_cross>());
  t.move_to(2, 60000);
  EXPECT_EQ(t.money(), 50000);
  EXPECT_EQ(g.ga_yr_report.num(yr_report::misc), 10000);
  EXPECT_EQ(g.ga_player.num(player::office), 2);
  // Taking office 2 withdraws office 1 along with it, so only the dearer office 3 remains.
  EXPECT_EQ(t.offered(), (std::vector<double>{0, 0, 0, 1}));
  EXPECT_EQ(t.world().room_name(), "rm_02");
  // The desks are not handed out at once: the control instance of the new room counts down to
  // that.
  EXPECT_EQ(t.world().first<control>()->alarm[control::kDeskAlarm], kDesksAfterMove);
  EXPECT_EQ(g.g.g_pause, 0);
  EXPECT_EQ(g.g.maxStaff, 6);
  EXPECT_EQ(t.world().count<office_confirmation>() + t.world().count<confirm>(), 0);

  // The deposit of office 3 equals the money left, which is enough and brings it to exactly 0.
  t.move_to(3, 50000);
  EXPECT_EQ(t.money(), 0);
  EXPECT_EQ(t.offered(), (std::vector<double>{0, 0, 0, 0}));
  EXPECT_EQ(t.world().room_name(), "rm_03");
}

TEST(OfficeScreen, AnOfficeNotOfferedOrADepositAboveTheMoneyRefusesTheMove) {
  // RENT shows its disabled look where it does nothing, and says why.
  struct Case {
    int office;
    double money;
    Rgb deposit, rent;
    std::string why;
  };
  // 2499 falls short of the deposit but covers the rent; 200 covers neither, so the rent turns red
  // too. Office 0 is well within 5000 and is refused purely for not being on offer.
  for (const Case& c : {Case{1, 2499, colour::red, colour::white, "The deposit is more than your money"},
                        Case{1, 200, colour::red, colour::pure_red, "The deposit is more than your money"},
                        Case{0, 5000, colour::white, colour::white, "This office is not on offer"}}) {
    Offices t;
    Game& g = t.game();
    t.open(c.office);
    t.set_money(c.money);
    t.run(1);
    const std::string deposit = "$" + number_text(g.ga_office.num(c.office, office::deposit));
    const std::string rent = "$" + number_text(g.ga_office.num(c.office, office::rent));
    ASSERT_TRUE(t.text(deposit) && t.text(rent));
    EXPECT_EQ(t.text(deposit)->color, c.deposit) << c.office << " " << c.money;
    EXPECT_EQ(t.text(rent)->color, c.rent) << c.office << " " << c.money;
    // The label keeps its colour whatever the money; just the figure changes.
    EXPECT_EQ(t.text("Deposit:")->color, colour::pink);
    EXPECT_EQ(t.text(kOfficeUnavailable).has_value(), c.office == 0);
    EXPECT_EQ(t.sprites_drawn("spr_office_unavailable").size(), c.office == 0 ? 1u : 0u);
    const button_office& b = t.only<button_office>();
    EXPECT_FALSE(b.looks_enabled()) << c.office << " " << c.money;
    t.world().set_pointer(Pointer{true, b.x, b.y, Pointer::kRestTicks});
    EXPECT_EQ(std::string(tooltip_now(g).text.view()), c.why);
    const int sounds = t.times_played("snd_button_00");
    t.rent(true);
    // The press is still heard, though nothing opens, nothing is paid and the room stays.
    EXPECT_EQ(t.times_played("snd_button_00"), sounds + 1);
    EXPECT_EQ(t.world().count<office_confirmation>(), 0);
    EXPECT_EQ(t.world().count<office_browse>(), 1);
    EXPECT_EQ(t.money(), c.money);
    EXPECT_EQ(t.world().room_name(), "rm_00");
  }
}

// A figure beyond the money is drawn in red on a pale chip under the whole figure; one the money
// covers has no chip.
TEST(OfficeScreen, AFigureBeyondTheMoneyStandsOnAPaleChip) {
  struct Case {
    double money;
    int chips;
  };
  // The luxury office: deposit 10000, rent 1000.
  for (Case c : {Case{20000, 0}, Case{5000, 1}, Case{500, 2}}) {
    Offices t;
    t.set_money(c.money);
    t.open(2);
    t.run(1);
    std::vector<DrawRectCmd> chips;
    // A chip is told from other rectangles by being filled and white.
    for (const DrawCommand& d : t.world().canvas().commands())
      if (const auto* r = std::get_if<DrawRectCmd>(&d); r && !r->outline && r->color == colour::white)
        chips.push_back(*r);
    ASSERT_EQ(static_cast<int>(chips.size()), c.chips) << c.money;
    for (const char* figure : {"$10000", "$1000"}) {
      const auto text = t.text(figure);
      ASSERT_TRUE(text) << figure;
      // White text marks a figure the money covers, and that one needs no chip.
      if (text->color == colour::white) continue;
      const Font& f = *t.world().fonts().get(text->font);
      const double w = text_width(f, figure), h = f.height;
      bool under = false;
      // The text ends at x and is centred on y, so it spans x - w to x and y - h / 2 to y + h / 2.
      // The chip has to begin left of the first glyph and reach the last pixel row, hence the - 1.
      for (const DrawRectCmd& r : chips)
        under = under || (r.x1 < text->x - w && r.x2 >= text->x && r.y1 <= text->y - h / 2 &&
                          r.y2 >= text->y + h / 2 - 1);
      EXPECT_TRUE(under) << figure << " at money " << c.money;
    }
  }
}

// The question restates the terms of the office chosen: the deposit now and the rent after.
TEST(OfficeScreen, TheQuestionRestatesTheDepositAndTheRent) {
  // Starts at 1 because the first office is not on offer and would never reach the question.
  for (int office = 1; office < office::kRows; ++office) {
    Offices t;
    t.open(office);
    t.set_money(100000);
    t.click(t.only<button_office>());
    t.run(1);
    const OfficeInfo& o = office_info(office);
    // The casts drop the decimals: std::to_string of a double would give 10000.000000 instead of
    // 10000.
    const std::string terms = "Deposit $" + std::to_string(static_cast<long long>(o.deposit)) + ", rent $" +
                              std::to_string(static_cast<long long>(o.rent)) + "/mth";
    EXPECT_TRUE(t.text(std::string(kConfirmMove) + "#" + terms)) << terms;
  }
}

TEST(OfficeScreen, NoReopensTheScreenAtTheFirstOffice) {
  Offices t;
  t.open(2);
  t.set_money(20000);
  t.rent(false);
  EXPECT_EQ(t.world().count<office_confirmation>() + t.world().count<confirm>(), 0);
  ASSERT_EQ(t.world().count<office_browse>(), 1);
  // Office 2 was in view before the question, so 0 shows that the screen starts afresh instead of
  // resuming.
  EXPECT_EQ(t.world().first<office_browse>()->viewing, 0);
  EXPECT_EQ(t.money(), 20000);
  EXPECT_EQ(t.offered(), (std::vector<double>{0, 1, 1, 1}));
  t.run(1);
  EXPECT_EQ(t.game().g.g_pause, 1);
}

// Yes answers for the deposit: money gone while the question was up makes it a no, not a debt.
TEST(OfficeScreen, YesWithTheDepositNoLongerInHandIsANo) {
  Offices t;
  Game& g = t.game();
  t.open(1);
  // Enough for the question to open; the later 2499 is one short of the deposit.
  t.set_money(3000);
  t.click(t.only<button_office>());
  ASSERT_TRUE(t.world().exists<office_confirmation>());
  t.run(1);
  t.set_money(2499);
  // The buttons are searched here instead of through rent(), because the money has to drop between
  // the question and the answer.
  confirm* yes = nullptr;
  for (confirm* b : t.all<confirm>())
    if (b->yes()) yes = b;
  ASSERT_NE(yes, nullptr);
  t.click(*yes);
  EXPECT_EQ(t.money(), 2499);
  EXPECT_EQ(g.ga_yr_report.num(yr_report::misc), 0);
  EXPECT_EQ(g.ga_player.num(player::office), 0);
  EXPECT_EQ(t.offered(), (std::vector<double>{0, 1, 1, 1}));
  EXPECT_EQ(t.world().room_name(), "rm_00");
  EXPECT_EQ(t.world().count<office_confirmation>() + t.world().count<confirm>(), 0);
  EXPECT_EQ(t.world().count<office_browse>(), 1) << "back on the office screen, as after a no";
}

TEST(OfficeScreen, TheAgentsWalkInOnTheNewFloorToItsDesksAndTheCampaignCarriesOn) {
  Offices t;
  Game& g = t.game();
  t.hire({0, 1});
  ASSERT_TRUE(t.seat_everyone());
  Game& clock = g;
  clock.running.take(clock.ga_camp, 9);
  // Lets the campaign clock run a little, so the value kept next comes from a campaign under way.
  t.run(10);
  const double left = clock.running.campTimer;
  t.move_to(1, 3000);
  EXPECT_EQ(t.world().count<worker>(), 0) << "the old floor has gone";
  // The agents get their desks when this alarm runs out, so the desk columns are read after it.
  t.run(kDesksAfterMove);
  std::vector<double> desks;
  t.world().each<desk>([&](desk& d) { desks.push_back(d.id); });
  ASSERT_EQ(desks.size(), 4u);
  // Slots take the new desks in order, the first slot the first desk.
  EXPECT_EQ(t.staff(0, staff::desk), desks[0]);
  EXPECT_EQ(t.staff(1, staff::desk), desks[1]);
  ASSERT_TRUE(t.seat_everyone());
  EXPECT_EQ(agent_of_slot(g, 0)->desk_id, desks[0]);
  EXPECT_EQ(agent_of_slot(g, 1)->desk_id, desks[1]);
  EXPECT_TRUE(clock.running.active());
  EXPECT_EQ(clock.running.row(), 9);
  // Lower than before the move, so the clock went on from where it was and did not restart.
  EXPECT_LT(clock.running.campTimer, left);
}

// A sale pop-up still on the floor when the company moves is counted and paid as its end would,
// into the campaign it was made for: made ten frames before the RENT press, or in the very frame
// the move is asked for (a call's sale in that frame's drawing), it goes with the old room paid.
TEST(OfficeScreen, AMoveCountsAndPaysEverySaleStillOnTheFloor) {
  for (const bool same_frame : {false, true}) {
    Offices t;
    Game& g = t.game();
    t.hire({0});
    ASSERT_TRUE(t.seat_everyone());
    Game& clock = g;
    clock.running.take(clock.ga_camp, 9);
    // Keeps the two sales from completing the campaign, which would disturb the count and the
    // money checked below.
    clock.running.a_tempCamp[2] = 50;  // far from the target
    const double deposit = g.ga_office.num(1, office::deposit);
    double money = 0;
    if (same_frame) {
      t.set_money(3000);
      money = 3000 - deposit;
      // Asks for the move inside a step, without the screen, and makes the pop-up after it. The
      // old room is still up until the frame ends, so the sale belongs to the old floor.
      t.run_in_step([&] {
        EXPECT_EQ(move_office(g, 1), Refusal::none);
        make_sale_popup(g, 100, 200, -200, 2, 30);
      });
    } else {
      make_sale_popup(g, 100, 200, -200, 2, 30);
      t.run(10);
      t.move_to(1, 3000);
      money = 3000 - deposit;
    }
    t.run(1);
    EXPECT_EQ(g.world.room_name(), "rm_01") << same_frame;
    EXPECT_FALSE(t.world().exists<fun_sale>()) << same_frame;
    // One pop-up worth 2 sales at 30 each adds 60 to what the deposit left.
    EXPECT_EQ(g.money(), money + 2 * 30) << same_frame << ": both sales paid";
    EXPECT_EQ(clock.running.a_tempCamp[0], 2) << same_frame << ": and counted towards the target";
  }
}

}  // namespace
}  // namespace cf
