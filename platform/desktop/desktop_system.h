/*
 * Declares the desktop's System, which keeps nothing but the levels folder.
 */
#pragma once

#include <filesystem>
#include <utility>

#include "platform/device.h"

namespace brellik {

class DesktopSystem final : public System {
 public:
  explicit DesktopSystem(std::filesystem::path levels) : levels_(std::move(levels)) {}

  void openWebAddress(const std::string& address) override;
  void openOwnPage(const std::string& name) override;
  void share(const std::string& text) override;
  void report(const std::string& problem) override;
  /// Closes the window.
  void quit() override;
  int dayOfMonth() override;
  std::uint32_t randomSeed() override;

 private:
  // The folder in which openOwnPage looks up page names, which it turns into file addresses for
  // the browser.
  std::filesystem::path levels_;
};

}  // namespace brellik
