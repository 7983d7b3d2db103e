/*
 * Holds the tutorial's wording as a compile-time table of heading and text pairs, with no code of
 * its own to run. The position in the table is the page number, counted from 0, so moving an entry
 * changes the page order and puts the numbered notes beside the entries out of step. The pages on
 * hiring, jobs, staff and offices quote the menu's words (MENU, HIRE, JOBS, TRAIN, OFFICE), which
 * the button sprites letter separately, so a renamed button needs its page changed by hand.
 */
#pragma once
// The guide's pages: a heading and a text each, in the order the player turns them. "#" starts
// a new line. Every text fits one page at the body font (a test holds it to that).

#include <array>
#include <string_view>

namespace cf {

// A plain aggregate filled by position, heading first. Both fields have the same type, so a
// swapped pair still compiles. The table's length is written out as 13: a fourteenth entry without
// raising it fails to compile, while one entry too few compiles and leaves a last page with both
// views empty.
struct TutorialPage {
  // A view, not a copy: it points into a string literal, which lives as long as the program. A
  // page built from a temporary string would be left dangling.
  std::string_view heading;
  // The compiler joins the adjacent literals with nothing between them, so each piece that breaks
  // off between words must keep its trailing space. Two "#" in a row leave an empty line between
  // paragraphs: "$500.##To get going" puts one blank line after the sum, while "from the top:#-
  // the bonus" goes straight to the next line.
  std::string_view text;
};

// clang-format off
inline constexpr std::array<TutorialPage, 13> kTutorialPages{{
    // 0: welcome
    {"WELCOME!",
     "Congratulations! You have just founded your very own telesales company. For now it is "
     "you, a garden shed and $500.##To get going you need staff to work the phones and a first "
     "job to sell for. These pages show you how.##Turn them with the arrows below, and close "
     "them with the cross when you are ready."},
    // 1: switching the guide off and on
    {"ABOUT ME",
     "I stand on the office floor for as long as the tutorial is on. Tap me at any time and "
     "these pages open again where you left them.##Know your way around already? Press Escape "
     "to bring up the title screen, choose SETTINGS and switch the TUTORIAL off.##Missing me? "
     "Switch it on again the same way and I will be right back."},
    // 2: hiring
    {"HIRING STAFF",
     "Agents are the heart of the business. To find some, press MENU at the top left, then "
     "HIRE, and pick a recruitment method.##The dearer methods cost more, but they bring in "
     "better applicants. A cheap one is fine to start with while money is tight."},
    // 3: the interview screen
    {"INTERVIEWS",
     "Your applicants come to the interview screen. Each one has a card with a name, a short "
     "story and a row of statistics.##For every statistic, higher is better. Compare the cards "
     "and hire the agents you like best. Each one needs a desk, so choose with care."},
    // 4: WOR
    {"WOR - WORK RATE",
     "WOR is the work rate: how dedicated an agent is.##A hard worker picks up the phone again "
     "soon after every call, so more calls are made in a day, and more calls mean more "
     "chances of a sale."},
    // 5: INT
    {"INT - INTRODUCTION",
     "INT is the introduction, the first part of every call.##A friendly opening keeps the "
     "customer on the line long enough to hear what you are selling. A clumsy one and they "
     "may hang up before the pitch even starts."},
    // 6: PIT
    {"PIT - PITCH",
     "PIT is the pitch, the main part of a call, where the agent tells the customer all about "
     "the product.##A strong pitch warms the customer up. A weak one tries their patience, and "
     "an annoyed customer may even complain."},
    // 7: CLO
    {"CLO - CLOSE",
     "CLO is the close, the final part of a call.##This is where the sale is made or lost. A "
     "good closer turns a warm customer into money in the bank."},
    // 8: NRG
    {"NRG - ENERGY",
     "NRG is energy: how long an agent lasts.##Every call and every training session tires an "
     "agent a little. When the energy runs out the agent goes home to rest, and comes back "
     "fresh a while later. Keep an eye on it!"},
    // 9: the job screen
    {"TAKING A JOB",
     "Press MENU, then JOBS, to see the work clients offer. A job's figures stand in two "
     "columns.##On the left, from the top:#- the bonus for finishing it#- the money for each "
     "sale#- the sales you need##On the right:#- the months before it fails#- BONUS if it "
     "unlocks a plan#- the complaints that end it"},
    // 10: the staff screen
    {"YOUR STAFF",
     "Press MENU, then TRAIN, to see your staff.##Winning story jobs unlocks training plans. "
     "Use them to train your agents and raise their statistics.##If the office is full, or "
     "an agent just is not working out, you can fire them here to make room for someone new."},
    // 11: offices
    {"OFFICES",
     "The garden shed will not hold you for long!##Press MENU, then OFFICE, to look at bigger "
     "premises. A new office has room for more staff, and it opens up better recruitment "
     "methods too."},
    // 12: the office screen's terms
    {"OFFICE TERMS",
     "Three figures tell you what an office costs and what it offers:##DEPOSIT is paid once, "
     "when you move in.##RENT is a monthly cost, payable at the end of the fiscal year in "
     "April.##POTENTIAL is the quality of the recruitment methods it opens.##Good luck!"},
}};
// clang-format on

}  // namespace cf
