#pragma once
// The written content of the cast: each character's first name and the line they say about
// themselves on the interview card, in roster row order. Rows 0-7 are beginners, 8-15 juniors,
// 16-23 professionals and 24-31 the stars; the last four have voices of their own.

#include <array>
#include <string_view>

namespace cf {

struct Person {
  std::string_view name;
  std::string_view bio;
};

inline constexpr std::array<Person, 32> kPeople{{
    // Beginners.
    {"Dougie", "I once sold ice to a snowman. Sort of."},
    {"Marnie", "My mum says I have a lovely phone voice."},
    {"Kev", "Fast talker. Slow thinker. Very fast."},
    {"Priya", "I read the whole manual. Twice."},
    {"Tobias", "I'm great with people who can't see me."},
    {"Shaz", "Ask me anything. I'll make it up."},
    {"Wendell", "Is this the job with free biscuits?"},
    {"Bryony", "I quit three jobs to be here. Honest!"},
    // Juniors.
    {"Felix", "Two years on a helpdesk. I've seen things."},
    {"Imogen", "I never hang up first. Never."},
    {"Rashid", "Scripts are for actors. I improvise."},
    {"Colette", "I smile on the phone. You can hear it."},
    {"Barnaby", "Up at five. Dialling by six. Every day."},
    {"Yusuf", "Objections are just questions in disguise."},
    {"Tamsin", "I take notes on everything. Even this."},
    {"Declan", "My handshake is firm, even over the phone."},
    // Professionals.
    {"Veronica", "Ten years in sales. I close in my sleep."},
    {"Augustin", "I don't sell. I help people buy."},
    {"Harriet", "My quarterly targets fear me."},
    {"Mateo", "Give me a lead and a coffee. That's all."},
    {"Ingrid", "I once sold a lift to a bungalow."},
    {"Oluwaseun", "Every no is a yes that needs a minute."},
    {"Cornelius", "I wear a tie to work from home."},
    {"Delphine", "Numbers don't lie. Mine just brag."},
    // Stars.
    {"Maximilian", "They call me The Closer. I asked them to."},
    {"Esperanza", "I've sold more than you've ever dialled."},
    {"Thaddeus", "I don't make calls. Calls make me."},
    {"Seraphina", "Legends don't cold call. They warm call."},
    {"ViViS", "BEEP. SALES UNIT READY. PLEASE HIRE."},
    {"Xxrstvilt~tchk", "I come in peace. And with offers."},
    {"Jackie", "The quiet phone hears the loudest no."},
    {"Penny", "We all sell down here. You'll sell too~!"},
}};

}  // namespace cf
