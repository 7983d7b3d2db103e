/*
 * Holds the agents' spoken lines as three constant tables with one row per mood, and hands them
 * out by reference. A greeting row views a whole list of lines for ordinary agents, while a sale
 * or hang-up row has a single ordinary line; each row of either kind also carries four lines for
 * the special characters. A row's position is its mood, so rows must stay in order from 0 to 10.
 * Choosing the row, drawing a greeting and swapping in the mood-6 hang-up line are all left to the
 * caller.
 */
#include "content/remarks.h"

namespace cf {

namespace {

// The special characters' lines are always in roster order: ViViS, Xxrstvilt~tchk, Jackie, Penny.
// ViViS only ever shouts in capitals; at moods 0 and 1 its lines crash onto a second line ("#").

// What an ordinary agent says walking in, one list per mood level: a greeting is drawn from its
// level's list.
constexpr std::array<std::string_view, 5> kHello0{
    // 0: miserable.
    "Just leave me alone...",
    "I can't do this anymore...",
    "Sigh... hello, I suppose.",
    "Is it home time yet? No? Oh.",
    "The phones are staring at me again...",
};
// The size is written by hand. One string too many fails to compile, but one too few still builds
// and leaves an empty string at the end, which a draw over the whole list could pick as a blank
// greeting.
constexpr std::array<std::string_view, 5> kHello1{
    // 1: wretched.
    "Why do I even bother...",      "I dreamt about phones ringing. Again.", "Hello... if anyone cares.",
    "I'd rather be anywhere else.", "Everything hurts. Even my headset.",
};
// Four lines where most lists have five. The span in kGreetings carries the length, so a draw has
// to use its size(): a fixed range of 0 to 4 would read past the end at this mood.
constexpr std::array<std::string_view, 4> kHello2{
    // 2: unhappy.
    "Oh no, not the phones again...",
    "I nearly stayed in bed today.",
    "Hi. I hate Mondays. And Tuesdays.",
    "Another day of being hung up on...",
};
// None of the ordinary greetings contains '#', the mark that breaks a line in ViViS's low-mood
// text, so each one is written as a single unbroken line.
constexpr std::array<std::string_view, 5> kHello3{
    // 3: glum.
    "Ugh. Hello.",
    "Do I have to be here today?",
    "Hi... the bus was late. Again.",
    "Morning. Nobody talk to me yet.",
    "Hello. My coffee's cold already.",
};
// The columns are only layout: the order runs across and then down, so index 1 is "Hi. Is it
// Friday yet?" and index 3 is "Hey. Didn't sleep much."
constexpr std::array<std::string_view, 5> kHello4{
    // 4: flat.
    "Morning... I suppose.",   "Hi. Is it Friday yet?",  "Hello. Let's get this over with.",
    "Hey. Didn't sleep much.", "Oh. Hello. Back again.",
};
// The longest list, with indexes 0 to 8. Index 7 is "Afternoon, everyone." here but lies past the
// end of every other list, so an index drawn for this mood cannot be reused for another.
constexpr std::array<std::string_view, 9> kHello5{
    // 5: neither here nor there.
    "Hello.",
    "Hi, everyone.",
    "Morning.",
    "Good morning.",
    "Hey there.",
    "Hello, all. I'm in.",
    "Hi. What's on today?",
    "Afternoon, everyone.",
    "Hello again.",
};
// The scale is centred on 5, and from here up the lines turn positive. A line moved between this
// list and one below 5 would clash with the mood it is meant to show.
constexpr std::array<std::string_view, 5> kHello6{
    // 6: fine.
    "Morning. Not a bad day, this.",   "Hi all. Let's get going, then.",      "Hello! Kettle on, anyone?",
    "Hey. Feeling pretty good today.", "Morning! Right, where's my headset?",
};
// Mind the commas when editing: two neighbouring strings without one between them join into a
// single literal. Five entries would then become four, and the fifth would be left empty with no
// compile error.
constexpr std::array<std::string_view, 5> kHello7{
    // 7: pleasant.
    "Morning all! Nice to see you.",        "Hello there! Ready when you are.",
    "Hi! Let's see what today brings.",     "Good morning! Lovely day for a sale.",
    "Hey team! Another day, another deal.",
};
// Each entry is a view of a string literal, which lives as long as the program. Nothing here owns
// or frees text, and a caller may keep a view for as long as it likes.
constexpr std::array<std::string_view, 5> kHello8{
    // 8: cheerful.
    "Good morning, team! Let's have a great one.", "Hi everyone! Headset on, smile on.",
    "Hello! I've got a good feeling about today.", "Morning! Who's ready to make some calls?",
    "Hiya! Coffee's in, let's get dialling.",
};
// The lists sit at namespace scope, ahead of kGreetings, because that constexpr table stores spans
// pointing at them. A constant may only point at objects with static storage, so a list moved into
// a function as a plain local would not compile there.
constexpr std::array<std::string_view, 5> kHello9{
    // 9: raring to go.
    "Morning! Let's smash those targets!",   "I can feel a record day coming on!",
    "Out of my way, I've got calls to win!", "Top of the morning! Let me at those phones!",
    "Big day today. I can smell the sales!",
};
// The last level, index 10 of 11. Raising kMoodLevels alone would still compile, but each of the
// three tables would gain a blank row: empty strings everywhere and, for greetings, an empty span
// with nothing to draw from. A new level needs a list here and a row in every table.
constexpr std::array<std::string_view, 5> kHello10{
    // 10: on top of the world.
    "Stand back, the legend has arrived!",     "Morning! Today I sell the whole phone book.",
    "Who's ready to watch a master at work?",  "I'm on fire today. Somebody get a bucket!",
    "Hello, fans! Autographs after my shift.",
};

// Ties each list to its mood purely by position: row 3 is what mood 3 gets, whatever the list is
// called. The four special lines are also matched by position to vivis, alien, jackie and penny,
// so swapping two of them compiles and gives one character another's words. At moods 0 and 1 the
// first of the four contains '#': "ERR0R 404:#WILL T0 W0RK N0T F0UND" shows "ERR0R 404:" above the
// rest. Those lines also use the digit 0 for the letter O on purpose, as part of the crash.
constexpr std::array<GreetingLevel, kMoodLevels> kGreetings{{
    // 0: miserable.
    {kHello0,
     {
         "ERR0R 404:#WILL T0 W0RK N0T F0UND",
         "The mothership left without me...",
         "The broken reed still greets the wind. Barely.",
         "Even the sewer rats ignore me~...",
     }},
    // 1: wretched.
    {kHello1,
     {
         "GR33TING.EXE HAS#ST0PPED W0RKING",
         "Nobody here wants to be abducted...",
         "Today the master would rather sleep.",
         "My balloons have all gone flat...",
     }},
    // 2: unhappy.
    {kHello2,
     {
         "RUNNING ON BACKUP POWER. HELLO?",
         "My leader says I am the worst invader.",
         "The bamboo bends. It is bending a lot.",
         "Nobody wants to float with me today~",
     }},
    // 3: glum.
    {kHello3,
     {
         "WARNING: MORALE BELOW THRESHOLD.",
         "Your planet's mornings are too bright.",
         "The river flows slowly today. So do I.",
         "Hello... the storm drain was lonely~",
     }},
    // 4: flat.
    {kHello4,
     {
         "UNIT ONLINE. BATTERY AT 40 PERCENT.",
         "Greetings. The mothership has not called.",
         "The mountain too has grey mornings.",
         "Morning~! Nobody took a balloon yesterday.",
     }},
    // 5: neither here nor there.
    {kHello5,
     {
         "HELLO. THIS IS A GREETING.",
         "Greetings, earthlings.",
         "Good morning. The dojo is open.",
         "Hello~! Don't mind the smell.",
     }},
    // 6: fine.
    {kHello6,
     {
         "UNIT ONLINE. ALL SYSTEMS NOMINAL.",
         "Hello, earthlings. Phase two begins today.",
         "The journey of a thousand calls begins now.",
         "Hiya~! Lovely weather for the drains.",
     }},
    // 7: pleasant.
    {kHello7,
     {
         "GREETING PROTOCOL ENGAGED. HELLO.",
         "Greetings. I parked the saucer outside.",
         "Each morning is a new belt to earn.",
         "Hello, friends! Who wants a balloon~?",
     }},
    // 8: cheerful.
    {kHello8,
     {
         "GOOD MORNING, HUMAN UNITS. DIALLING.",
         "Hello, earthlings! Our leader sends regards.",
         "A calm mind dials with a steady hand.",
         "Good morning! The sewers say hello too~!",
     }},
    // 9: raring to go.
    {kHello9,
     {
         "BOOT COMPLETE. SALES PROTOCOL: MAXIMUM.",
         "Greetings! The invasion goes splendidly.",
         "The eager crane catches the first fish.",
         "Hiya! I brought balloons! Red ones~!",
     }},
    // 10: on top of the world.
    {kHello10,
     {
         "SALES UNIT AT 110 PERCENT. WITNESS ME.",
         "Tremble, earthlings! Your phones are mine!",
         "The tiger does not boast. Today, it might.",
         "Balloons for everyone! Come down and see~!",
     }},
}};

// After a sale: from relieved at the bottom to triumphant at the top.
constexpr std::array<RemarkLevel, kMoodLevels> kSaleRemarks{{
    // 0: miserable.
    {"A sale... maybe I'm not hopeless after all.",
     {
         "SYS...SALE? SALE!#REB00TING H0PE...",
         "A sale... I may yet earn my saucer back.",
         "The fallen warrior rises. Slowly.",
         "Phew... the sewer feels less lonely~",
     }},
    // 1: wretched.
    {"Phew... I really needed that one.",
     {
         "SALE L0GGED. J0Y.EXE#N0T RESP0NDING",
         "At last. Something to tell the leader.",
         "One firefly lights the whole night.",
         "Someone still floats with me~...",
     }},
    // 2: unhappy.
    {"Finally, something went right.",
     {
         "SALE REGISTERED. POWER UP 2 PERCENT.",
         "Success? On this planet? Remarkable.",
         "A single drop proves the well is not dry.",
         "One little balloon, floating again~",
     }},
    // 3: glum.
    {"A sale? Oh. A sale!",
     {
         "SALE... UNEXPECTED BUT ACCEPTED.",
         "A sale! Maybe the leader won't recall me.",
         "The bent branch still bears fruit.",
         "Oh! Someone said yes to Penny~",
     }},
    // 4: flat.
    {"Oh good, a sale. That helps.",
     {
         "SALE DETECTED. RECALIBRATING MOOD.",
         "Earthling trade is strange. But yes.",
         "Slow water still reaches the sea.",
         "A sale! My balloons perked up a bit~",
     }},
    // 5: neither here nor there.
    {"Great, that's a sale.",
     {
         "SALE CONFIRMED. UPLOADING.",
         "A sale. Noted for the invasion report.",
         "Drip by drip, even the stone gives way.",
         "Sold~! Mind the drain on the way out.",
     }},
    // 6: fine.
    {"Sold. That's the way.",
     {
         "SALE RECORDED IN DATABASE.",
         "The leader will be pleased. Mildly.",
         "Small steps climb the highest mountain.",
         "A sale! And a balloon for the road~",
     }},
    // 7: pleasant.
    {"Sale! Nice one, me.",
     {
         "DEAL PROTOCOL SUCCESSFUL.",
         "Contract signed. Abduction optional.",
         "The willing student finds the open door.",
         "Sold! Come visit me downstairs~!",
     }},
    // 8: cheerful.
    {"Got another one! Easy peasy.",
     {
         "CUSTOMER CONVERTED. SALES PLUS ONE.",
         "One more human for the mothership list.",
         "Patience is the sharpest sword.",
         "Here, have a balloon! A red one~!",
     }},
    // 9: raring to go.
    {"Yes! Sold it! Ring the bell!",
     {
         "SALE LOGGED. EFFICIENCY: OPTIMAL.",
         "Splendid! This one will sign anything.",
         "One clean strike, and the deal is done.",
         "Another friend for the sewers~!",
     }},
    // 10: on top of the world.
    {"Boom! Another one! I'm unstoppable!",
     {
         "TRANSACTION COMPLETE. I AM SUPERIOR.",
         "Another earthling conquered! Hail the leader!",
         "The tiger who waits eats the finest meal.",
         "They'll float! They'll ALL float~!",
     }},
}};

// After a hung-up call: from fed up at the bottom to confident at the top. Below mood 6 a coin
// can swap in the mood-6 line, so that one has to suit a low mood too.
constexpr std::array<RemarkLevel, kMoodLevels> kHangupRemarks{{
    // 0: miserable.
    {"That's it. I'm done with phones.",
     {
         "FATAL ERR0R: HUMANS#HAVE N0 PR0T0C0L",
         "I quit. Earth can invade itself.",
         "The wise one knows when to leave the dojo.",
         "Down in the drain, all alone~...",
     }},
    // 1: wretched.
    {"I'm so sick of this...",
     {
         "C0NNECTI0N L0ST#AND S0 AM I",
         "Invasion cancelled. Earth is too rude.",
         "My cup of patience is empty.",
         "The drain's gone quiet. Like my phone~",
     }},
    // 2: unhappy.
    {"Nobody wants to talk to me today...",
     {
         "HANG-UP COUNT EXCEEDS MEMORY.",
         "I did not cross the galaxy for this.",
         "A short thread soon snaps. Mine is short.",
         "Why won't anyone come and float~?",
     }},
    // 3: glum.
    {"Again? Why does everyone hang up?",
     {
         "ANOTHER DISCONNECT. MORALE -1.",
         "My leader will hear about this planet.",
         "The patient tiger grows tired of waiting.",
         "Another balloon popped...",
     }},
    // 4: flat.
    {"Rude. They just hung up.",
     {
         "SIGNAL LOST. AGAIN.",
         "Even the cows I abduct are friendlier.",
         "The tiger too misses its prey.",
         "Hmph. I know where they live~!",
     }},
    // 5: neither here nor there.
    {"Hm. They hung up.",
     {
         "HANG-UP DETECTED. RECORDING.",
         "Another human who fears the mothership.",
         "A closed door is still a door.",
         "Nobody wants to see the sewers today~",
     }},
    // 6: fine, and still true on a bad day.
    {"Oh well, can't win them all.",
     {
         "CALL ENDED. RESULT: NEGATIVE.",
         "The earthling fled. They always do.",
         "The tree does not weep for a fallen leaf.",
         "Aw, I'll save their balloon for later~",
     }},
    // 7: pleasant.
    {"Hung up? Fine. Moving on.",
     {
         "CUSTOMER OFFLINE. NO DATA LOST.",
         "Earthlings are a rude species.",
         "Not every fish bites the hook.",
         "They'll float another day~!",
     }},
    // 8: cheerful.
    {"Ah well, plenty more numbers to call.",
     {
         "LINE DROPPED. REDIALLING NEXT NUMBER.",
         "Noted. That one goes on the invasion list.",
         "The bamboo that bends does not break.",
         "No balloon for you, then~!",
     }},
    // 9: raring to go.
    {"No worries, the next one's mine.",
     {
         "DISCONNECT LOGGED. RETRY IN 0.2 SECONDS.",
         "That one will be abducted first.",
         "A missed strike teaches the next one.",
         "Oh, they'll come down eventually~!",
     }},
    // 10: on top of the world.
    {"Their loss! Next!",
     {
         "CALL TERMINATED. THEIR LOSS. NEXT.",
         "Flee while you can, earthling. I'll be back.",
         "The mountain does not chase the wind.",
         "Run along! I'll see you in your dreams~!",
     }},
}};

}  // namespace

// Returns a reference to the constant table, so nothing is copied and the result stays valid for
// the whole run. Plain indexing is not range checked: a mood must be brought into 0 to 10 before
// it is used as an index.
const std::array<GreetingLevel, kMoodLevels>& greetings() { return kGreetings; }
// Unlike a greeting, ordinary is one line here rather than a list, so the same mood gives an
// ordinary agent the same words after each sale. Mood 5, for instance, has "Great, that's a sale."
const std::array<RemarkLevel, kMoodLevels>& sale_remarks() { return kSaleRemarks; }
// Gives the table as it stands, without the coin toss described above it. A caller making that
// swap reads row 6, so that row has to keep its place as well as its mild tone. For an ordinary
// agent at mood 2 the choice is between "Nobody wants to talk to me today..." and "Oh well, can't
// win them all."
const std::array<RemarkLevel, kMoodLevels>& hangup_remarks() { return kHangupRemarks; }

}  // namespace cf
