/*
 * Opens the panel of coin offers and routes its taps: the wheel entry to Wheel, the video entry to
 * Advertising and the social entries to Sharing. The constructor arms the buttons once and keeps a
 * reference to the panel clip. Both the wheel and a share are given checkMyAllOffer() as a
 * callback, which redraws the used marks.
 */
#include "shell/earn_panel.h"

#include "shell/coins.h"

namespace brellik::shell {
namespace {

constexpr std::string_view kWheelEntry = "mc1";
constexpr std::string_view kVideoEntry = "mc2";
constexpr std::string_view kUsedNotice = "giftnotget";
constexpr std::string_view kUnsupportedNotice = "notsup";

struct SocialEntry {
  std::string_view name;
  Offer offer;
};

constexpr std::array<SocialEntry, 4> kSocialEntries{{
    {"mc3", Offer::Story},
    {"mc4", Offer::Invite},
    {"mc10", Offer::Tweet},
    {"mc11", Offer::ShareSheet},
}};

}  // namespace

EarnPanel::EarnPanel(const Context& shell, Advertising& advertising, Sharing& sharing, Script closed)
    : shell_(shell),
      advertising_(advertising),
      sharing_(sharing),
      panel_(shell.root.at("purchasepanel")),
      wheel_(shell, [this] { checkMyAllOffer(); }) {
  hide();
  for (const std::string_view notice : {kUsedNotice, kUnsupportedNotice}) {
    panel_.at(notice).setVisible(false);
    armClose(panel_.at(notice));
  }
  // Hides the panel before telling the owner, so `closed` finds it already hidden.
  arm(panel_.at("close_bt"), Pointer::Press, [this, tell = std::move(closed)] {
    hide();
    tell();
  });
  arm(panel_.at(kWheelEntry), Pointer::Tap, [this] { tapWheel(); });
  arm(panel_.at(kVideoEntry), Pointer::Tap, [this] { advertising_.showRewardedVideoAd(); });
  for (const SocialEntry& entry : kSocialEntries) {
    arm(panel_.at(entry.name), Pointer::Tap, [this, offer = entry.offer] { tapOffer(offer); });
  }
}

void EarnPanel::purchaseEarn() {
  checkMyAllOffer();
  Updatefun(shell_);
  panel_.setVisible(true);
}

void EarnPanel::checkMyAllOffer() {
  // A callback may arrive after the player has moved on, so other pages are left alone;
  // purchaseEarn() marks the entries again on the next opening.
  if (!shell_.shows(page::kLevelSelect) && !shell_.shows(page::kGame)) return;
  const auto mark = [this](std::string_view entry, bool used) { panel_.at(entry).gotoAndStop(used ? 2 : 1); };
  mark(kWheelEntry, wheel_.usedToday());
  for (const SocialEntry& entry : kSocialEntries)
    mark(entry.name, shell_.progress.use(entry.offer).usedToday);
}

void EarnPanel::tapWheel() {
  if (wheel_.usedToday()) {
    showNotice(kUsedNotice);
  } else {
    wheel_.doGiftBoxAction();
  }
}

void EarnPanel::tapOffer(Offer offer) {
  // Frame 2 is only a mark, so the tap itself has to test the day's use.
  if (shell_.progress.use(offer).usedToday) {
    showNotice(kUsedNotice);
  } else if (!sharing_.run(offer, [this] { checkMyAllOffer(); })) {
    showNotice(kUnsupportedNotice);
  }
}

void EarnPanel::showNotice(std::string_view name) { panel_.at(name).setVisible(true); }

}  // namespace brellik::shell
