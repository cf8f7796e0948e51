#pragma once

#include <map>
#include <set>
#include <vector>

#include "platform/device.h"

namespace brellik {

/// Makes no sound, but knows what would be heard at each moment of a clock that it is told about.
class RecordingAudio final : public Audio {
 public:
  struct Playing {
    const Package* package;
    std::string sound;
    Playback playback;  ///< As it was started.
    double positionMs;
    double lengthMs;
  };

  /// The names of the sounds started, oldest first. One that its package lacks is not among them.
  std::vector<std::string> started;

  /// What is playing now, oldest first: everything, or the sounds of one name.
  std::vector<Playing> playing(std::string_view sound = {}) const;
  void advance(double ms);

  void prepare(const std::shared_ptr<const Package>& package) override { prepared_.insert(package.get()); }
  void release(const Package& package) override;
  Channel play(const Package& package, std::string_view sound, Playback playback) override;
  std::optional<double> positionMs(Channel channel) override;
  void stop(Channel channel) override { channels_.erase(channel); }
  void stopAll() override { channels_.clear(); }

 private:
  std::set<const Package*> prepared_;
  std::map<Channel, Playing> channels_;
  Channel lastChannel_ = 0;
};

}  // namespace brellik
