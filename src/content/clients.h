/*
 * A compile-time table of plain text, with no functions and no state that can change. An entry
 * carries no id or stage of its own: its position in the array is the only link to a campaign, so
 * code that reads the table has to index it by catalogue row. Inserting, removing or swapping an
 * entry therefore shifts the text of the campaigns after it without any compile error.
 */
#pragma once
// The clients of the 34 campaigns and their one-sentence briefs, in catalogue row order:
// nine story campaigns (rows 0-8) that take the company from the high street to the stars,
// then the side campaigns, three a stage. Some clients come back with a new brief.

#include <array>
#include <string_view>

namespace cf {

// Both members are views of string literals, which live as long as the program, so a Client can be
// copied freely and owns nothing.
struct Client {
  // Not a unique key: "Pete's Pizza" stands in rows 0 and 18, so a search by name would stop at
  // the first brief. A returning client repeats its name letter for letter.
  std::string_view name;
  // A complete sentence with its own capital and full stop, different in each row even where the
  // name comes back.
  std::string_view blurb;
};

// Side campaigns of stages 0 to 7 start at row 9 + 3 * stage: stage 3 starts at 9 + 9 = 18, the
// second Pete's Pizza. Stage 8 has a single one, row 33, the last. The size is written out, so an
// extra entry fails to compile, but a forgotten one leaves the last row with an empty name and
// blurb.
inline constexpr std::array<Client, 34> kClients{{
    // Story campaigns.
    {"Pete's Pizza", "A local pizzeria wants more people to know about its two-for-one Tuesdays."},
    {"Brightside Gyms", "A chain of gyms needs new members signed up before the summer rush begins."},
    {"Hollow Oak Bank", "A cautious old bank wants to offer its savings accounts to younger customers."},
    {"TeleNova", "A mobile network is switching its customers to its shiny new unlimited plans."},
    {"Gridline Energy", "An energy supplier wants households to switch to its greener tariff today."},
    {"Crestway Motors", "A car maker is booking test drives for its first electric family saloon."},
    {"Aurum Insurance", "A big insurer wants its life cover pitched to every household in the land."},
    {"Orbital Holidays", "The first holiday firm in orbit needs its launch week filled with tourists."},
    {"Galactic Senate", "The Galactic Senate needs every planet to vote yes on its new trade treaty."},
    // Side campaigns, stage 0.
    {"Bob's Windows", "Bob fits double glazing and would like the whole street to hear about it."},
    {"Sunny Side Cafe", "A corner cafe is offering loyalty cards and needs regulars signed up fast."},
    {"Fleet Couriers", "A courier firm wants local shops to try its same-day delivery service."},
    // Stage 1.
    {"PawPal Vets", "A vet practice wants pet owners booked in for their yearly check-ups."},
    {"Quill & Ink", "A bookshop is selling subscriptions to its book-of-the-month club."},
    {"Clearview Optics", "An optician wants people booked for free eye tests before the offer ends."},
    // Stage 2.
    {"Homestead Lets", "A letting agency needs landlords to hand over their properties to manage."},
    {"Zing Broadband", "A broadband provider wants whole towns moved onto its new fibre lines."},
    {"Evergreen Solar", "A solar panel firm is booking roof surveys for homes across the region."},
    // Stage 3.
    {"Pete's Pizza", "Pete's Pizza is back, this time with a family meal deal to shout about."},
    {"TeleNova", "TeleNova now wants its loyal customers upgraded to the latest handsets."},
    {"Monarch Airways", "An airline wants frequent flyers signed up to its premium lounge club."},
    // Stage 4.
    {"Vantage Realty", "A property firm is selling new-build flats before the foundations are dry."},
    {"Summit Pharma", "A drug company wants surgeries to stock its new hay fever tablets."},
    {"Clearview Optics", "Clearview Optics wants its glasses wearers switched to contact lenses."},
    // Stage 5.
    {"Evergreen Solar", "Evergreen Solar now wants home batteries sold to all its panel owners."},
    {"PawPal Vets", "PawPal Vets has launched pet insurance and needs owners signed up."},
    {"Aurum Insurance", "Aurum Insurance wants small businesses covered against floods and fires."},
    // Stage 6.
    {"Fleet Couriers", "Fleet Couriers is going international and wants exporters on board."},
    {"Lunar Mining Co", "A mining firm on the Moon is selling shares to investors back on Earth."},
    {"Nebula Freight", "A cargo line wants factories to ship their goods between the planets."},
    // Stage 7.
    {"Cosmo Cola", "A fizzy drink brand wants its zero-gravity cans in every space station."},
    {"Zing Broadband", "Zing Broadband now offers interplanetary internet and needs subscribers."},
    {"Summit Pharma", "Summit Pharma wants every space crew stocked with its anti-nausea pills."},
    // Stage 8.
    {"Gridline Energy", "Gridline Energy is selling solar power beamed down to Earth from orbit."},
}};

}  // namespace cf
