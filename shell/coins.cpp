/*
 * Keeps the coin balance and its texts on the page in step: addCoins() changes the number, then
 * Updatefun() shows and saves it.
 */
#include "shell/coins.h"

#include <algorithm>

namespace brellik::shell {
namespace {

void showBalance(const Context& shell) {
  for (const char* path : {"totalcoins", "purchasepanel.totalcoins", "walkpanel.totalcoins"}) {
    if (Clip* text = shell.root.find(path)) text->setText(std::to_string(shell.progress.coinPoint));
  }
}

}  // namespace

void Updatefun(const Context& shell) {
  showBalance(shell);
  shell.progress.storeobject();
}

void addCoins(const Context& shell, int amount) {
  // Only the top is clamped: 5 coins below kMostCoins, a reward of 10 adds 5.
  shell.progress.coinPoint = std::min(shell.progress.coinPoint + amount, Progress::kMostCoins);
  Updatefun(shell);
}

void setUpCoinTotal(const Context& shell) {
  showBalance(shell);
  for (const char* name : {"totalcoins", "mc1"}) {
    shell.root.at(name).setVisible(!shell.progress.alllevelCompleted);
  }
}

}  // namespace brellik::shell
