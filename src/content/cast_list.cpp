/*
 * Builds the roster as one compile-time table: named colours first, then 32 CastMember rows that
 * combine those colours with build, hair, clothing and accessory choices. A row's position is its
 * identity, since sprite names carry the roster row as NN, so moving a row gives its look to
 * another number. Fields are filled by position and many neighbours share the type Rgb, so two
 * swapped colours still compile and only show up in the picture. Accessory slots left out of a row
 * become Acc::none, the enum's zero value. Callers reach the table only through cast_list, as a
 * read-only view.
 */
#include <array>

#include "content/cast_parts.h"

namespace cf::cast {

namespace {

// The game's text colours, which the whole cast is dressed around.
constexpr Rgb title_brown{149, 59, 24};
// A warm brown-black, used for the trousers under the khaki suit in row 22. The cloth colour black
// below is darker and cooler, so the two are not interchangeable.
constexpr Rgb desc_black{77, 60, 52};
constexpr Rgb pink{255, 166, 166};
// In the inner column of the clown's row this becomes the stripes on a purple tee, because the
// striped pattern takes its second colour from inner.
constexpr Rgb yellow{235, 246, 30};
// Blue is only 166 here against 255 green, so this draws as a pale yellow-green. Neutral white
// cloth uses shirt_white instead.
constexpr Rgb white{229, 255, 166};
constexpr Rgb blue{27, 117, 167};
// The second beginner repeats it for top, inner and tie. A plain tee does this so that the v and t
// cells of the body grid blend into the cloth and no centre line shows.
constexpr Rgb green{60, 129, 22};
// Text colours also serve as hair dye: red here in row 27, pink on the afro in row 5, green on the
// mohawk in row 6 and title_brown on the ponytail in row 11.
constexpr Rgb red{148, 26, 37};

// Skin.
constexpr Rgb porcelain{255, 226, 200};
constexpr Rgb fair{246, 204, 166};
constexpr Rgb peach{232, 180, 136};
constexpr Rgb tan{208, 150, 100};
constexpr Rgb olive{184, 134, 86};
constexpr Rgb brown{146, 94, 58};
constexpr Rgb deep{104, 66, 44};
// Goes in the ordinary skin column, so the alien's hands on the body grids turn green together
// with its head.
constexpr Rgb alien_green{126, 204, 72};
// The clown's skin colour rather than an overlay, which is why the hands are painted as well as
// the face.
constexpr Rgb greasepaint{250, 248, 240};
// Used three times in the robot's row, as skin, inner and legs, so head, casing trim and legs look
// like one metal. Changing it recolours all of them.
constexpr Rgb tin{184, 192, 206};

// Hair.
constexpr Rgb jet{56, 46, 58};
constexpr Rgb dark_brown{92, 58, 36};
constexpr Rgb chestnut{132, 80, 42};
constexpr Rgb ginger{214, 112, 44};
constexpr Rgb blonde{236, 200, 96};
constexpr Rgb platinum{244, 236, 204};
constexpr Rgb silver{178, 178, 188};
// Colours the sage's beard as well as his hair, because beard overlays are drawn with the hair
// keys. For the same reason the bald man in row 21 still needs a real hair colour.
constexpr Rgb snow{242, 242, 236};
constexpr Rgb flame{236, 84, 36};

// Cloth.
constexpr Rgb shirt_white{238, 238, 228};
constexpr Rgb marl{150, 150, 162};
constexpr Rgb charcoal{72, 72, 86};
// Kept slightly above zero and tinted, at 46, 42, 52, so black cloth is not a pure black area.
constexpr Rgb black{46, 42, 52};
constexpr Rgb navy{40, 54, 100};
constexpr Rgb denim{72, 102, 152};
constexpr Rgb sky{136, 184, 226};
constexpr Rgb khaki{178, 158, 110};
constexpr Rgb orange{226, 122, 40};
constexpr Rgb purple{114, 62, 152};
constexpr Rgb lilac{196, 168, 226};
constexpr Rgb plum{88, 36, 110};
constexpr Rgb teal{38, 132, 132};
constexpr Rgb mustard{204, 168, 52};
constexpr Rgb burgundy{118, 30, 52};
// Fills top, inner, tie and legs in row 25, so the dress and its skirt read as one piece with no
// seam or centre line.
constexpr Rgb magenta{206, 54, 142};
// Cloth gold only. Chains and the wings of the star shades use the grids' fixed gold key, so
// changing this value leaves them as they are.
constexpr Rgb gold{236, 186, 44};
// Paired with the sequins pattern in both rows that use it as a top, 27 and 29.
constexpr Rgb steel{206, 210, 222};
constexpr Rgb sandal{150, 104, 62};

using enum Build;
using enum Height;
using enum HeadKind;
using enum Hair;
using enum Top;
using enum Legs;
using enum Pattern;
using A = Acc;

// clang-format off
constexpr std::array<CastMember, kCastCount> kCast{{
//   build  height head   skin         hair           hair colour  top     top colour   inner        tie          legs      legs colour  shoes        accent       pattern   accessories
    // Beginners: hoodies and T-shirts.
    {slim,  tall,  human, fair,        messy,         chestnut,    hoodie, marl,        charcoal,    shirt_white, trousers, denim,       shirt_white, red,         plain,    {A::none}},
    {slim,  low,   human, peach,       pigtails,      ginger,      tee,    green,       green,       green,       shorts,   denim,       red,         pink,        plain,    {A::freckles}},
    {broad, mid,   human, brown,       buzz,          jet,         tee,    red,         red,         red,         trousers, khaki,       black,       red,         plain,    {A::stubble}},
    {slim,  mid,   human, tan,         long_straight, jet,         hoodie, purple,      plum,        pink,        trousers, charcoal,    shirt_white, pink,        plain,    {A::glasses}},
    {slim,  tall,  human, porcelain,   crop,          blonde,      tee,    white,       white,       white,       trousers, denim,       orange,      blue,        plain,    {A::cap}},
    {slim,  low,   human, deep,        afro,          pink,        hoodie, orange,      mustard,     white,       trousers, black,       shirt_white, yellow,      plain,    {A::earrings}},
    {slim,  tall,  human, porcelain,   mohawk,        green,       tee,    black,       black,       black,      trousers, charcoal,    black,       green,       plain,    {A::earrings}},
    {broad, mid,   human, fair,        long_straight, blonde,      tee,    pink,        shirt_white, pink,        trousers, denim,       title_brown, teal,        stripes,  {A::beanie}},
    // Juniors: pressed shirts, neat hair, the odd tie.
    {slim,  tall,  human, fair,        parted,        chestnut,    shirt,  sky,         shirt_white, navy,        trousers, charcoal,    black,       navy,        plain,    {A::glasses}},
    {slim,  mid,   human, porcelain,   bob,           jet,         shirt,  pink,        shirt_white, pink,        skirt,    navy,        black,       red,         plain,    {A::earrings, A::lipstick}},
    {broad, tall,  human, brown,       crop,          jet,         shirt,  green,       white,       green,       trousers, khaki,       title_brown, green,       plain,    {A::beard, A::headset}},
    {slim,  low,   human, fair,        ponytail,      title_brown, vest,   blue,        shirt_white, shirt_white, skirt,    charcoal,    black,       red,         plain,    {A::blush}},
    {broad, mid,   human, peach,       curly,         ginger,      vest,   mustard,     shirt_white, title_brown, trousers, title_brown, black,       red,         plain,    {A::freckles}},
    {slim,  tall,  human, olive,       slick,         jet,         shirt,  teal,        shirt_white, burgundy,    trousers, navy,        black,       red,         plain,    {A::beard}},
    {slim,  mid,   human, fair,        bun,           blonde,      shirt,  lilac,       shirt_white, white,       skirt,    marl,        navy,        blue,        plain,    {A::glasses, A::earrings}},
    {broad, tall,  human, peach,       spiky,         dark_brown,  shirt,  shirt_white, shirt_white, green,       trousers, navy,        black,       green,       plain,    {A::headset}},
    // Professionals: suits and blazers.
    {slim,  tall,  human, fair,        bob,           platinum,    suit,   charcoal,    shirt_white, shirt_white, skirt,    charcoal,    red,         red,         plain,    {A::earrings, A::lipstick}},
    {slim,  tall,  human, tan,         slick,         jet,         suit,   navy,        shirt_white, red,         trousers, navy,        black,       red,         plain,    {A::moustache}},
    {broad, mid,   human, deep,        bun,           jet,         suit,   red,         shirt_white, black,       trousers, black,       black,       red,         plain,    {A::glasses, A::earrings}},
    {broad, tall,  human, olive,       parted,        dark_brown,  suit,   title_brown, sky,         sky,         trousers, khaki,       title_brown, blue,        plain,    {A::beard}},
    {slim,  tall,  human, porcelain,   long_straight, blonde,      suit,   green,       shirt_white, shirt_white, skirt,    green,       black,       green,       plain,    {A::earrings}},
    {broad, tall,  human, deep,        bald,          jet,         suit,   blue,        shirt_white, yellow,      trousers, blue,        black,       yellow,      plain,    {A::beard}},
    {slim,  mid,   human, fair,        parted,        silver,      suit,   khaki,       shirt_white, shirt_white, trousers, desc_black,  title_brown, red,         plain,    {A::bowtie, A::glasses}},
    {slim,  mid,   human, brown,       ponytail,      jet,         suit,   shirt_white,       pink,        pink,        trousers, shirt_white, pink,        pink,        plain,    {A::earrings, A::lipstick}},
    // Stars: gold, shades and sequins.
    {broad, tall,  human, fair,        slick,         blonde,      suit,   gold,        black,       black,       trousers, black,       black,       yellow,      plain,    {A::shades, A::chain}},
    {slim,  tall,  human, tan,         big,           dark_brown,  dress,  magenta,     magenta,     magenta,     skirt,    magenta,     gold,        pink,        sequins,  {A::star_shades, A::lipstick}},
    {broad, tall,  human, deep,        buzz,          jet,         suit,   plum,        gold,        gold,        trousers, plum,        black,       purple,      plain,    {A::top_hat, A::shades, A::chain}},
    {slim,  mid,   human, porcelain,   long_straight, red,         suit,   steel,       pink,        pink,       skirt,    black,       steel,       yellow,      sequins,  {A::shades, A::earrings, A::lipstick}},
    // The four who speak for themselves: a robot, an alien, a sage and a clown.
    {broad, tall,  robot, tin,         bald,          jet,         plate,  blue,        tin,         yellow,      trousers, tin,         charcoal,    yellow,      plain,    {A::none}},
    {slim,  tall,  alien, alien_green, bald,          jet,         suit,   steel,       purple,      purple,      trousers, steel,       purple,      yellow,      sequins,  {A::none}},
    {slim,  mid,   human, tan,         sage,          snow,        gi,     orange,      orange,      black,       trousers, orange,      sandal,      red,         plain,    {A::sage_beard, A::headband}},
    {slim,  mid,   human, greasepaint, wild,          flame,       tee,    purple,      yellow,      purple,      trousers, purple,      red,         red,         stripes,  {A::ruff, A::red_nose, A::clown_paint}},
}};
// clang-format on

}  // namespace

// The span views a constexpr array with static storage, so it stays valid for the whole run and
// callers may keep it. Index it with the roster row, 0 to 31.
std::span<const CastMember> cast_list() { return kCast; }

}  // namespace cf::cast
