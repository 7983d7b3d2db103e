#pragma once
// What is drawn over what, for everything in the room. The world draws the greatest depth first,
// so a smaller depth stands in front of a larger one. The floor's figures (agents, chairs, the
// guide with its page closed) take their own depth from where they stand (-y: the lower on the
// floor, the nearer); what belongs to another thing (a button to its screen, a bubble to its
// speaker, a pop-up to its desk) stands one step in front of its owner.

namespace cf::depths {

// The office's sky, behind the picture: only its windows show it.
inline constexpr double kSky = 2000;
// Birds and clouds pass between the sky and the office picture, so they show only through the
// windows.
inline constexpr double kSkyPass = 1500;
// The office picture, behind everything on the floor.
inline constexpr double kPicture = 1000;
// The door on the back wall: behind the desks and the agents.
inline constexpr double kDoor = 2;
// The desks: behind everything that stands on the floor.
inline constexpr double kDesk = 1;
// The top bar stands over the floor.
inline constexpr double kTopBar = -900;
// The MENU button, over the floor and the top bar.
inline constexpr double kMenuButton = -1000;
// The MENU button's entries, over the button.
inline constexpr double kMenuEntry = -1100;
// The management screens, the campaigns' outcomes and the yearly report: over the floor, the top
// bar and the MENU button.
inline constexpr double kScreen = -2000;
// The guide with its page open: over the floor and the screens.
inline constexpr double kGuidePage = -2500;
// The small info panel, over the screens and the guide's page.
inline constexpr double kInfo = -3000;
// The title screen: everything of the front end stands over the floor, the menus and the guide.
inline constexpr double kTitle = -4000;
// The title's slots, the settings' rows and buttons, over the title.
inline constexpr double kTitleSlot = -4010;
// The credits, over the title and its slots.
inline constexpr double kCredits = -4020;

// The order the room relies on.
static_assert(kSky > kSkyPass && kSkyPass > kPicture && kPicture > kDoor && kDoor > kDesk);
static_assert(kDesk > 0, "the floor's figures stand in front of the desks from y = 0 down");
static_assert(kTopBar < -384, "the top bar stands over every figure on the 384-pixel floor");
static_assert(kTopBar > kMenuButton && kMenuButton > kMenuEntry && kMenuEntry > kScreen);
static_assert(kScreen > kGuidePage && kGuidePage > kInfo && kInfo > kTitle);
static_assert(kTitle > kTitleSlot && kTitleSlot > kCredits);

}  // namespace cf::depths
