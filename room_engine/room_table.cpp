/*
 * Supplies the default links and the later rooms' settings, and works out where a back button
 * leads.
 */
#include "room_engine/room_table.h"

#include <charconv>

namespace brellik {

std::vector<LinkButton> sharedHudLinks() {
  return {{.clip = "commentMc", .setting = "hint_url", .acts = Pointer::Tap},
          {.clip = "zuvogamesbtn", .setting = "site_url"},
          {.clip = "facebook_btn", .setting = "social_url"},
          {.clip = "Google_play", .setting = "app_url"}};
}

RoomSettings laterForm(std::string store) {
  return {.store = std::move(store),
          .dialCoins = CoinPolicy::Both,
          .sequenceCoins = CoinPolicy::Both,
          .musicAtStart = true,
          .backs = {{1, "main1"},
                    {7, "main2"},
                    {16, "main3"},
                    {22, "main4"},
                    {24, "main6"},
                    {26, "main7"},
                    {31, "main1"}}};
}

std::string RoomTable::backOf(const std::string& label) const {
  const auto view = views.find(label);
  if (view != views.end() && !view->second.back.empty()) return view->second.back;
  constexpr std::string_view closeUp = "zoom";
  int number = 0;
  // The number is read up to the first character that is not a digit, so "zoom12b" counts as 12. A
  // label with no number after "zoom" leads nowhere.
  if (!label.starts_with(closeUp) ||
      std::from_chars(label.data() + closeUp.size(), label.data() + label.size(), number).ec != std::errc()) {
    return {};
  }
  // Finds the last entry not above the number. With laterForm's entries, zoom9 finds 16 as the
  // next one up and steps back to 7, giving "main2". A number below the first entry, or an empty
  // map, gives an empty string.
  const auto run = settings.backs.upper_bound(number);
  return run == settings.backs.begin() ? std::string() : std::prev(run)->second;
}

}  // namespace brellik
