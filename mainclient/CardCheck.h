// The card service the main client stands in for: what it refuses of a new
// card, with the reason the cashier shows. It checks what the cashier's form
// checks, and what no card service takes: a month that does not exist, a
// card that has expired or is not yet valid, a number whose check digit is
// wrong.
#pragma once

#include <cstdint>
#include <string>

#include "mainclient/OnlineAccount.h"

inline constexpr char kRefuseExpiryFormat[] = "The card's expiry date must be given as month and year, mmyy.";
inline constexpr char kRefuseExpiryMonth[] = "The card's expiry month must be 01 to 12.";
inline constexpr char kRefuseCardExpired[] = "This card expired at the end of %s.";
inline constexpr char kRefuseStartDate[] =
    "The card's start date must be given as month and year, mmyy, with a month of 01 to 12.";
inline constexpr char kRefuseNotYetValid[] = "This card is not valid before %s.";
inline constexpr char kRefuseCardholder[] = "The cardholder's name is missing.";
inline constexpr char kRefuseCardNumberShort[] = "The card number is missing or too short.";
inline constexpr char kRefuseCardDigits[] = "The card number must hold digits only.";
inline constexpr char kRefuseCardTypeDigit[] = "The card number does not match the card type.";
inline constexpr char kRefuseCheckDigit[] = "The card number is not valid: please check it for a mistyped digit.";

// "" when the card is taken at now (calendar seconds, UTC); else the reason.
std::string CardRefusal(const OnlineCard& card, std::int64_t now);
