/*
 * Checks the amount text digit by digit, building whole dollars and refusing empty text, any
 * non-digit, a running value above kMaxReadableAmount, or zero, each refusal giving a reason
 * followed by kTakes.
 */
#include "cash/AmountEdit.h"

#include <cstdio>
#include <string>

#include "cash/CashierMoney.h"
#include "cash/FormatText.h"

namespace {

constexpr char kTakes[] =
    "The amount field takes whole US dollars in digits only, for example 150 or 1000: "
    "no cents, points, commas, signs or blanks.";

AmountCheck Refused(const std::string& why) {
  AmountCheck check{};
  // The message is cut to fit the buffer.
  std::snprintf(check.message, sizeof check.message, "%s\n\n%s", why.c_str(), kTakes);
  return check;
}

}  // namespace

AmountCheck CheckAmountText(const char* text) {
  if (!text || !*text) return Refused("Please enter an amount.");
  std::int64_t dollars = 0;
  for (const char* at = text; *at; ++at) {
    if (*at < '0' || *at > '9') return Refused(FormatText("\"%s\" is not an amount in whole dollars.", text));
    dollars = dollars * 10 + (*at - '0');
    // The check after every digit stops the sum before it can overflow.
    if (dollars > static_cast<std::int64_t>(kMaxReadableAmount))
      return Refused(FormatText("\"%s\" is more than any account can hold.", text));
  }
  // Leading zeros are accepted, so "0150" gives 150, but "000" is refused.
  if (dollars == 0) return Refused(FormatText("\"%s\" is no amount to move: the least is 1 dollar.", text));
  AmountCheck check{};
  check.taken = 1;
  check.dollars = dollars;
  return check;
}
