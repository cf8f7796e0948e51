#pragma once

#include <filesystem>
#include <utility>
#include <vector>

#include "platform/device.h"
#include "platform/disk/folder_files.h"

namespace brellik {

/// Does nothing that the game asks of the system, and writes it all down.
class RecordingSystem final : public System {
 public:
  RecordingSystem(std::filesystem::path levels, int today, std::uint32_t seed)
      : day(today), levels_(std::move(levels)), seed_(seed) {}

  std::vector<std::string> links;  ///< The game's own pages are there as file:// addresses.
  std::vector<std::string> shared;
  std::vector<std::string> reports;
  bool hasQuit = false;
  int day;

  void openWebAddress(const std::string& address) override { links.push_back(address); }
  void openOwnPage(const std::string& name) override { links.push_back(fileUrl(levels_ / name)); }
  void share(const std::string& text) override { shared.push_back(text); }
  void report(const std::string& problem) override { reports.push_back(problem); }
  void quit() override { hasQuit = true; }
  int dayOfMonth() override { return day; }
  std::uint32_t randomSeed() override { return seed_; }

 private:
  std::filesystem::path levels_;
  std::uint32_t seed_;
};

}  // namespace brellik
