/*
 * Puts sharing and logging in to the player as a panel with two answers. The share methods reduce
 * their content to one text and whether there is a picture, and pass both to offer(). offer() and
 * logIn() open the panel through ask(), whose buttons remove it and report the outcome. When an
 * offer is confirmed, the system gets the text before the caller hears.
 */
#include "platform/services/own_social.h"

#include <utility>

namespace brellik {

void OwnSocial::initialiseNetwork(const std::string& /*application*/, const std::string& /*variant*/,
                                  Listener listener) {
  listener_ = std::move(listener);
}

void OwnSocial::logIn(const std::string& /*permission*/) {
  if (!listener_) return;
  ask("login", [this](Outcome outcome) {
    loggedIn_ = outcome == Outcome::Finished;
    listener_(loggedIn_ ? Event::LoggedIn : Event::LoginCancelled);
  });
}

void OwnSocial::openShareDialog(const Story& story, Report report) {
  offer("story", story.title + "\n" + story.message + "\n" + story.link, !story.pictureLink.empty(),
        std::move(report));
}

void OwnSocial::openInviteDialog(const std::string& appLink, const std::string& pictureLink, Report report) {
  offer("invite", appLink, !pictureLink.empty(), std::move(report));
}

void OwnSocial::openTweetSheet(const std::string& text, const Bytes& image, Report report) {
  offer("tweet", text, !image.empty(), std::move(report));
}

void OwnSocial::openShareSheet(const Message& message, Report report) {
  // Text "Hi" and link "L" give two lines; an image-only message gives just "L".
  offer("message", message.imageOnly ? message.link : message.text + "\n" + message.link,
        !message.image.empty(), std::move(report));
}

Clip& OwnSocial::ask(std::string_view label, const Report& report) {
  Clip& panel = layer_.addChild(layer_.package(), "socialPanel");
  Clip& dialog = panel.at("social");
  dialog.gotoAndStop(label);
  const auto answer = [&](std::string_view button, Outcome outcome) {
    // The tap comes after ask() has returned, so the handler keeps copies of `report` and
    // `outcome`.
    dialog.at(button).arm(Pointer::Tap, "answer", [&panel, report, outcome](const PointerEvent&) {
      // Removed first, so that `report` may open another panel.
      panel.remove();
      report(outcome);
    });
  };
  answer("confirm_bt", Outcome::Finished);
  answer("cancel_bt", Outcome::Cancelled);
  return dialog;
}

void OwnSocial::offer(std::string_view label, const std::string& text, bool withPicture, Report report) {
  Clip& dialog = ask(label, [this, text, tell = std::move(report)](Outcome outcome) {
    if (outcome == Outcome::Finished) platform_.system().share(text);
    tell(outcome);
  });
  dialog.at("txt").setText(text);
  // Only whether there is a picture gets this far; share() receives the text alone.
  dialog.at("picture").setVisible(withPicture);
}

}  // namespace brellik
