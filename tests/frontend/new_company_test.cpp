// NEW GAME over a saved company asks first; without a save it starts at once.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "floor/worker.h"
#include "frontend/front_fixture.h"
#include "frontend/new_company.h"
#include "frontend/title_hooks.h"
#include "model/keys.h"
#include "persist/save_file.h"

namespace cf {
namespace {

using test::FrontGame;

// Reads in binary so that two results can be compared byte for byte. With no file the stream
// inserts nothing and the result is empty.
std::string file_of(const FrontGame& t) {
  std::ifstream f(t.dir() / kSaveFile, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Null while no question is open, so callers check for the question, or have just opened it,
// before they dereference this.
new_company_yesno* answer(FrontGame& t, bool yes) {
  new_company_yesno* found = nullptr;
  t.world().each<new_company_yesno>([&](new_company_yesno& b) {
    if (b.yes() == yes) found = &b;
  });
  return found;
}

// A company with an agent and money of its own, saved, and the title over it.
void saved_company_under_the_title(FrontGame& t) {
  // A failed ASSERT in here leaves this helper but not the test that called it.
  Game& g = t.game();
  t.play_new_game();
  t.hire(0);
  // Hiring only fills the slot and sets an alarm; the agent itself turns up some frames later and
  // has to be there before the save.
  ASSERT_TRUE(t.run_until([&] { return agent_of_slot(g, 0) != nullptr; }, 300));
  // An amount that differs from a new company's 500, so that the money alone tells which company
  // is running.
  g.ga_player.set(player::money, 4321);
  ASSERT_TRUE(savegame(g));
  t.key(kKeyEscape);
  t.run(1);
  ASSERT_TRUE(title_screen_open(g));
}

// The files kept aside beside the save, by name, with what they hold.
std::map<std::string, std::string> kept_aside(const FrontGame& t) {
  std::map<std::string, std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(t.dir())) {
    const std::string name = e.path().filename().string();
    if (name.rfind(kOldSaveStem, 0) == 0 || name.rfind(kRefusedSaveStem, 0) == 0) {
      std::ifstream f(e.path(), std::ios::binary);
      out[name].assign(std::istreambuf_iterator<char>(f), {});
    }
  }
  return out;
}

TEST(NewCompany, AsksWheneverASaveIsThereAndSaysWhereItGoes) {
  struct Case {
    const char* what;
    const char* file;  // nullptr: none; "": the game's own save
    const char* question;
  };
  for (const Case& c : {Case{"no save", nullptr, nullptr},
                        Case{"a file LOAD refuses", "[Office]\n", kNewCompanyOverRefusedQuestion},
                        Case{"the game's own save", "", kNewCompanyQuestion}}) {
    SCOPED_TRACE(c.what);
    FrontGame t;
    Game& g = t.game();
    if (c.file && *c.file) std::ofstream(t.dir() / kSaveFile, std::ios::binary) << c.file;
    if (c.file && !*c.file) saved_company_under_the_title(t);
    t.click_slot(title_slot::new_game);
    EXPECT_EQ(t.world().exists<new_company_question>(), c.question != nullptr);
    EXPECT_EQ(title_screen_open(g), c.question != nullptr)
        << "without a question the new company starts at once";
    EXPECT_FALSE(t.world().ended());
    if (!c.question) continue;
    t.run(1);
    EXPECT_NE(t.text_drawn(c.question), nullptr);
  }
}

// YES over a save: the file stays until the new company is first saved, which keeps it aside under
// a name of its own, as the question says; a second new company keeps the first one's file beside
// it, never over it.
TEST(NewCompany, TheFileANewCompanyStartsOverIsKeptAsideAtItsFirstSave) {
  for (const bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "a file LOAD refuses" : "a saved company");
    FrontGame t;
    Game& g = t.game();
    if (refused)
      std::ofstream(t.dir() / kSaveFile, std::ios::binary) << "[Office]\nroomname = \"rm_00\"\n";
    else
      saved_company_under_the_title(t);
    const std::string first = file_of(t);
    t.click_slot(title_slot::new_game);
    t.click(*answer(t, true));
    t.run(2);
    EXPECT_EQ(file_of(t), first) << "nothing is replaced before the new company's save";
    EXPECT_TRUE(kept_aside(t).empty());
    ASSERT_TRUE(savegame(g));
    const std::map<std::string, std::string> kept = kept_aside(t);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept.begin()->first.rfind(refused ? kRefusedSaveStem : kOldSaveStem, 0), 0u)
        << kept.begin()->first;
    EXPECT_EQ(kept.begin()->second, first);
    EXPECT_EQ(why_not_loadable(g), std::nullopt) << "the new company's save";
    ASSERT_TRUE(savegame(g));
    EXPECT_EQ(kept_aside(t), kept) << "the new company's own saves replace its file as before";

    // Another new company over this one's save, in the same second.
    const std::string second = file_of(t);
    t.key(kKeyEscape);
    t.run(1);
    t.click_slot(title_slot::new_game);
    t.click(*answer(t, true));
    t.run(2);
    ASSERT_TRUE(savegame(g));
    std::map<std::string, std::string> both = kept_aside(t);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[kept.begin()->first], first);
    both.erase(kept.begin()->first);
    EXPECT_EQ(both.begin()->second, second);
  }
}

TEST(NewCompany, NoOrEscapeKeepsEverythingAndYesStartsTheNewCompany) {
  for (const bool by_key : {false, true}) {
    SCOPED_TRACE(by_key ? "Escape" : "NO");
    FrontGame t;
    Game& g = t.game();
    saved_company_under_the_title(t);
    const std::string saved = file_of(t);
    // Kept as an id and not a pointer, so the check after the answer can ask whether this very
    // agent is still alive.
    const int agent = agent_of_slot(g, 0)->id;
    t.click_slot(title_slot::new_game);
    ASSERT_TRUE(t.world().exists<new_company_question>());
    EXPECT_EQ(t.world().count<title_button>(), 0) << "only the question reads";
    t.run(1);
    EXPECT_NE(t.text_drawn(kNewCompanyQuestion), nullptr);

    if (by_key) {
      t.key(kKeyEscape);
      t.run(1);
    } else {
      t.click(*answer(t, false));
    }
    EXPECT_FALSE(t.world().ended()) << "the key answers the question and does not end the run";
    EXPECT_FALSE(t.world().exists<new_company_question>());
    EXPECT_EQ(t.world().count<new_company_yesno>(), 0);
    EXPECT_EQ(t.world().count<title_button>(), 6);
    EXPECT_TRUE(title_screen_open(g));
    EXPECT_EQ(g.g.g_pause, 1);
    EXPECT_EQ(g.money(), 4321);
    EXPECT_TRUE(t.world().exists(agent));
    // Neither opening the question nor refusing it may write to the save.
    EXPECT_EQ(file_of(t), saved);

    // Asked again, yes: the new company, and the saved one stays on disk until the new one's save.
    t.click_slot(title_slot::new_game);
    t.click(*answer(t, true));
    EXPECT_FALSE(title_screen_open(g));
    EXPECT_EQ(t.world().count<new_company_question>() + t.world().count<new_company_yesno>(), 0);
    // The world is read after two more frames, once the new company has its starting money and an
    // empty floor.
    t.run(2);
    EXPECT_EQ(g.money(), 500);
    EXPECT_EQ(g.ga_player.num(player::staff_count), 0);
    EXPECT_EQ(t.world().count<worker>(), 0);
    EXPECT_EQ(file_of(t), saved);
  }
}

}  // namespace
}  // namespace cf
