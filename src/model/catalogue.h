#pragma once
// The campaign catalogue ga_camp: 34 jobs. Rows 0-8 are the story campaigns, one per stage;
// rows 9-33 the side campaigns, three a stage from 0 to 7 and one at stage 8. Every number of a
// row comes from five base values and the modifiers of its stage and place.

#include <array>
#include <string>
#include <vector>

#include "platform/table.h"

namespace cf {

// The story's stages, each with its story campaign; winning the last leaves the company past them all.
inline constexpr int kMaxStages = 9;  // G_MAX_STAGES's value

namespace camp {
inline constexpr int kRows = 34;
inline constexpr int kColumns = 38;
inline constexpr int kStoryRows = kMaxStages;  // one story campaign a stage
inline constexpr int name = 0;
inline constexpr int blurb = 10;
inline constexpr int counter = 11;
inline constexpr int stage = 12;
inline constexpr int story = 13;
inline constexpr int plan = 14;
inline constexpr int available = 15;
inline constexpr int deadline = 19;  // frames
inline constexpr int bonus = 20;
inline constexpr int months_shown = 21;  // the deadline in the calendar's months, rounded
inline constexpr int per_sale = 22;
inline constexpr int target = 23;
inline constexpr int complaint_limit = 25;
inline constexpr int available_again = 26;  // a value of total_days_passed
inline constexpr int first_mix = 30;        // chance of customer type 30, ... 37
inline constexpr int last_mix = 37;
// The largest deadline (frames), sales target and complaint limit of any row (catalogue.cpp checks
// them against its modifiers).
inline constexpr int kMostDeadline = 15000;
inline constexpr int kMostTarget = 55;
inline constexpr int kMostComplaintLimit = 5;
}  // namespace camp

// The five base values: deadline, bonus, money per sale, sales target, complaint limit.
inline constexpr std::array<double, 5> a_camp_base_stats{10000, 100, 10, 10, 5};

struct ClientEntry {
  std::string name;
  std::string blurb;
};
std::vector<ClientEntry> build_client_list();  // a_bio

// Builds every row, every campaign offered and none waiting.
Table build_catalogue(const std::vector<ClientEntry>& a_bio, double g_max_stages, double g_days_in_a_month);

// At every month change: side campaigns whose cooldown has passed are offered again.
void check_campaigns(Table& ga_camp, double total_days_passed);

// At a take: the rows offered beside the taken one stay available; the taken one is not offered
// again while it runs.
void mark_offers_after_take(Table& ga_camp, const std::vector<double>& offered, int taken);

}  // namespace cf
