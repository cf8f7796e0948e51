/*
 * Separates sharing from whatever service carries it out; the operations are pure virtual, so an
 * implementation supplies them all. Login changes and opened invitations go to the one Listener
 * given to initialiseNetwork, while each dialog or sheet takes a Report of its own for its
 * outcome. Support for the network, invitations, tweets and the share sheet is asked for
 * separately, so one can be present without another.
 */
#pragma once

#include <functional>
#include <string>

#include "platform/package/package.h"

namespace brellik {

/// A sharing service: a social network with a login and two dialogs, a tweet sheet and a general share sheet.
class Social {
 public:
  enum class Event { LoggedIn, LoggedOut, LoginCancelled, LoginFailed, InviteOpened };
  enum class Outcome { Finished, Cancelled, Failed };
  using Listener = std::function<void(Event)>;
  using Report = std::function<void(Outcome)>;

  struct Story {
    std::string title;
    std::string message;
    std::string link;
    std::string pictureLink;
  };
  struct Message {
    std::string text;
    std::string link;
    bool imageOnly = false;
    Bytes image;  ///< A PNG file; empty for none.
    int largestWidth = 0;
    int largestHeight = 0;
  };

  virtual ~Social() = default;

  virtual bool supported() const = 0;

  virtual bool networkSupported() const = 0;
  virtual void initialiseNetwork(const std::string& application, const std::string& variant,
                                 Listener listener) = 0;
  virtual bool loggedIn() const = 0;
  // Takes no Report: LoggedIn, LoginCancelled and LoginFailed are the listener's events for the
  // result.
  virtual void logIn(const std::string& permission) = 0;
  virtual void openShareDialog(const Story& story, Report report) = 0;

  virtual bool inviteAvailable() const = 0;
  virtual void openInviteDialog(const std::string& appLink, const std::string& pictureLink,
                                Report report) = 0;

  virtual bool tweetAvailable() const = 0;
  virtual void openTweetSheet(const std::string& text, const Bytes& image, Report report) = 0;

  virtual bool shareSheetAvailable() const = 0;
  virtual void openShareSheet(const Message& message, Report report) = 0;
};

}  // namespace brellik
