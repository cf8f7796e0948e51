#pragma once

#include "shell/context.h"

namespace brellik::shell {

/// Shows the balance in every coin text that is on the page, and saves it.
void Updatefun(const Context& shell);

/// Changes the balance. A charge is a negative amount, which the balance must cover.
void addCoins(const Context& shell, int amount);

/// Fills in the coin total of the page just entered, or hides it once there is nothing left to buy.
void setUpCoinTotal(const Context& shell);

}  // namespace brellik::shell
