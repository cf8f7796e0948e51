/*
 * Runs the four social offers and pays for them. Construction frees the offers used on another
 * day, and run() then opens the dialog for one offer. The outcome comes back through a callback,
 * where reward marks the offer as used, adds the coins and saves the record. run() does not check
 * whether the offer is already used, so the caller must.
 */
#include "shell/sharing.h"

#include "shell/coins.h"

namespace brellik::shell {
namespace {

constexpr int kShareReward = 25;
constexpr int kLargestImageSide = 800;

constexpr const char* kStoryTitle = "morvelin";
constexpr const char* kStory = "Congrats...If you feel excited in playing our games share this game.";
constexpr const char* kTweet = "This is ZUVO Games Twiter post!  ";
constexpr const char* kMessage = "morvelin Brellik Intersting Game";

}  // namespace

Sharing::Sharing(const Context& shell, Social& social) : shell_(shell), social_(social) {
  if (social_.supported() && social_.networkSupported()) {
    social_.initialiseNetwork(shell_.setting("social_application"), "", [](Social::Event) {});
  }
  checkshare();
  shell_.platform.files().fetch("icon.png", [image = bitmapData_](std::optional<Bytes> bytes) {
    if (bytes) *image = std::move(*bytes);
  });
}

void Sharing::checkshare() {
  for (Progress::OfferUse& use : shell_.progress.offers) {
    // An offer last used on the 14th is freed on the 15th. An empty day equals no number, so that
    // offer is marked free too.
    if (use.day != shell_.today) use.usedToday = false;
  }
  shell_.progress.storeobject1();
}

bool Sharing::run(Offer offer, const Script& paid) {
  // False is kept for a missing dialog on a device that has social support, so this case returns
  // true.
  if (!social_.supported()) return true;
  const std::string& storeLink = shell_.setting("app_url");
  const std::string& pictureLink = shell_.setting("picture_url");
  const std::string& inviteLink = shell_.setting("invite_url");
  // `paid` is copied because the outcome can arrive after run() has returned.
  const auto payIfFinished = [this, offer, paid](Social::Outcome outcome) {
    if (outcome != Social::Outcome::Finished) return;
    reward(offer);
    paid();
  };

  switch (offer) {
    case Offer::Story:
      if (loggedIn()) social_.openShareDialog({kStoryTitle, kStory, storeLink, pictureLink}, payIfFinished);
      break;
    case Offer::Invite:
      // The login comes before the availability test, so a logged-out player is asked to log in
      // and run() returns true.
      if (!loggedIn()) break;
      if (!social_.inviteAvailable()) return false;
      social_.openInviteDialog(inviteLink, pictureLink, payIfFinished);
      break;
    case Offer::Tweet:
      if (!social_.tweetAvailable()) return false;
      social_.openTweetSheet(kTweet + inviteLink, *bitmapData_, payIfFinished);
      break;
    case Offer::ShareSheet:
      if (!social_.shareSheetAvailable()) return false;
      // A share sheet cannot be trusted to say whether anything was sent, so any report pays.
      social_.openShareSheet({kMessage, storeLink, false, *bitmapData_, kLargestImageSide, kLargestImageSide},
                             [this](Social::Outcome) { reward(Offer::ShareSheet); });
      break;
  }
  return true;
}

bool Sharing::loggedIn() {
  if (social_.loggedIn()) return true;
  social_.logIn("public_profile");
  return false;
}

void Sharing::reward(Offer offer) {
  shell_.progress.use(offer) = {true, shell_.today};
  addCoins(shell_, kShareReward);
  shell_.progress.storeobject1();
}

}  // namespace brellik::shell
