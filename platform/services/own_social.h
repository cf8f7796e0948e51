#pragma once

#include "platform/platform.h"
#include "platform/services/social.h"

namespace brellik {

/// Sharing with no network behind it: a panel shows what would be shared, and confirming hands that to the
/// system. The login lasts for the run.
///
/// The panel is the library clip `socialPanel` of the package that the layer belongs to. The layer must be
/// removed before this object goes.
class OwnSocial final : public Social {
 public:
  OwnSocial(Platform& platform, Clip& layer) : platform_(platform), layer_(layer) {}

  bool supported() const override { return platform_.settings().flag("social_supported"); }

  bool networkSupported() const override { return platform_.settings().flag("social_network_supported"); }
  void initialiseNetwork(const std::string& application, const std::string& variant,
                         Listener listener) override;
  bool loggedIn() const override { return loggedIn_; }
  void logIn(const std::string& permission) override;
  void openShareDialog(const Story& story, Report report) override;

  bool inviteAvailable() const override { return platform_.settings().flag("invite_available"); }
  void openInviteDialog(const std::string& appLink, const std::string& pictureLink, Report report) override;

  bool tweetAvailable() const override { return platform_.settings().flag("tweet_available"); }
  void openTweetSheet(const std::string& text, const Bytes& image, Report report) override;

  bool shareSheetAvailable() const override { return platform_.settings().flag("share_sheet_available"); }
  void openShareSheet(const Message& message, Report report) override;

 private:
  /// Shows the panel's labelled frame until the player confirms or cancels.
  Clip& ask(std::string_view label, const Report& report);
  void offer(std::string_view label, const std::string& text, bool withPicture, Report report);

  Platform& platform_;
  Clip& layer_;
  Listener listener_;  ///< None while the network is not set up, and then nobody can log in.
  bool loggedIn_ = false;
};

}  // namespace brellik
