/*
 * Reads the saved progress into plain fields at construction and writes it back in two groups.
 * Changing a field saves nothing by itself: storeobject must follow a change to the level or the
 * balance, and storeobject1 a change to the gift day, the offers or the level flags. The key
 * strings are the saved format, so altering one makes its old value read as absent.
 */
#include "shell/progress.h"

#include <string>

namespace brellik::shell {
namespace {

constexpr int kLongestMonth = 31;

struct OfferKeys {
  const char* usedToday;
  const char* day;
};

// In the order of Offer. Whatever its name suggests, a flag is true when the offer is used up.
constexpr std::array<OfferKeys, 4> kOfferKeys{{
    {"isFacebookAvaiable", "lastFbShare"},
    {"isFacebookAvaiable1", "lastFbInvite"},
    {"isTwitterAvaiable", "lastTwShare"},
    {"commanShare", "lastcommanShare"},
}};

std::string walkthroughKey(int level) { return "Walkthrough_" + std::to_string(level); }
std::string completedKey(int level) { return "levelCompletedPoints_" + std::to_string(level); }

}  // namespace

Progress::Progress(Store& store) : store_(store) {
  // A stored 25 is outside 7 to 20, so `Index` falls back to 7.
  Index = store.number("Index", kFirstLevel, kLastLevel).value_or(Index);
  // An absent value compares unequal to 1 and so counts as unpaid.
  mycoinvar = store.number("mycoinvar", 0, 1) == 1;
  coinPoint = store.number("coinPoint", 0, kMostCoins).value_or(coinPoint);
  giftDay = store.number("giftDay", 1, kLongestMonth).value_or(giftDay);
  for (std::size_t i = 0; i < offers.size(); ++i) {
    // The day stays empty for an offer that has never been used, and Sharing::checkshare then
    // finds it equal to no date.
    offers[i] = {store.flag(kOfferKeys[i].usedToday).value_or(false),
                 store.number(kOfferKeys[i].day, 1, kLongestMonth)};
  }
  // Levels count from 1, so entry 0 of the flag arrays is neither loaded nor saved.
  for (int level = 1; level <= kLevelsKept; ++level) {
    Walkthrough[level] = store.flag(walkthroughKey(level)).value_or(false);
    levelCompletedPoints[level] = store.flag(completedKey(level)).value_or(false);
  }
  alllevelCompleted = store.flag("alllevelCompleted").value_or(false);
}

void Progress::storeobject() {
  store_.setNumber("Index", Index);
  store_.setNumber("mycoinvar", mycoinvar ? 1 : 0);
  store_.setNumber("coinPoint", coinPoint);
}

void Progress::storeobject1() {
  store_.setNumber("giftDay", giftDay);
  for (std::size_t i = 0; i < offers.size(); ++i) {
    store_.setNumber(kOfferKeys[i].day, offers[i].day);
    store_.setFlag(kOfferKeys[i].usedToday, offers[i].usedToday);
  }
  for (int level = 1; level <= kLevelsKept; ++level) {
    store_.setFlag(walkthroughKey(level), Walkthrough[level]);
    store_.setFlag(completedKey(level), levelCompletedPoints[level]);
  }
  store_.setFlag("alllevelCompleted", alllevelCompleted);
}

}  // namespace brellik::shell
