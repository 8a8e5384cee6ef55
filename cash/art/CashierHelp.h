// The cashier's help page: the screen, each order type with its fields, the
// limits, the service charge, the account log, offline and online. Names,
// times, field sizes and the figures of a new account come from the
// program's and the main client's own tables, so the page cannot disagree
// with them.
#pragma once

#include <string>

namespace cash::art {

// The whole page as HTML.
std::string CashierHelpPage();

}  // namespace cash::art
