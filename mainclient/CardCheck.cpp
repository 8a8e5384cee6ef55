#include "mainclient/CardCheck.h"

#include <cstdio>
#include <ctime>

#include "framework/link/Text.h"

namespace {

constexpr std::size_t kMaxCardNumber = 30;

// The first digit of each card type's numbers.
struct CardDigit {
  const char* cardType;
  char digit;
};
constexpr CardDigit kCardDigits[] = {{"VISA", '4'}, {"MasterCard", '5'}, {"AmericanExpress", '3'}, {"JCB", '3'}};

int IsDigits(const std::string& text) {
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
  }
  return 1;
}

// The month of an mmyy date as year * 12 + month - 1; -1 when it is not four
// digits, -2 when the month does not exist.
int MonthOf(const std::string& mmyy) {
  if (mmyy.size() != 4 || !IsDigits(mmyy)) return -1;
  const int month = (mmyy[0] - '0') * 10 + (mmyy[1] - '0');
  const int year = 2000 + (mmyy[2] - '0') * 10 + (mmyy[3] - '0');
  if (month < 1 || month > 12) return -2;
  return year * 12 + month - 1;
}

std::string Shown(const std::string& mmyy) { return mmyy.substr(0, 2) + "/" + mmyy.substr(2); }

std::string Fill(const char* format, const std::string& value) {
  char text[160];
  std::snprintf(text, sizeof text, format, value.c_str());
  return text;
}

// The Luhn sum every card number's last digit completes to a multiple of 10.
int CheckDigitHolds(const std::string& number) {
  int sum = 0;
  bool twice = false;
  for (auto at = number.rbegin(); at != number.rend(); ++at) {
    int d = *at - '0';
    if (twice) d = d * 2 > 9 ? d * 2 - 9 : d * 2;
    sum += d;
    twice = !twice;
  }
  return sum % 10 == 0;
}

}  // namespace

std::string CardRefusal(const OnlineCard& card, std::int64_t now) {
  // As the cashier's form: date, name, number, digits, type.
  if (card.expDate.size() != 4) return kRefuseExpiryFormat;
  if (card.name.size() <= 2) return kRefuseCardholder;
  if (card.number.size() <= 9) return kRefuseCardNumberShort;
  if (card.number.size() > kMaxCardNumber || !IsDigits(card.number)) return kRefuseCardDigits;
  for (const CardDigit& c : kCardDigits) {
    if (StrICmp(c.cardType, card.cardType.c_str()) == 0 && card.number[0] != c.digit) return kRefuseCardTypeDigit;
  }
  // As a card service.
  const std::time_t at = static_cast<std::time_t>(now);
  std::tm today{};
  if (!gmtime_r(&at, &today)) return kRefuseCardExpired;
  const int thisMonth = (today.tm_year + 1900) * 12 + today.tm_mon;
  const int expiry = MonthOf(card.expDate);
  if (expiry == -1) return kRefuseExpiryFormat;
  if (expiry == -2) return kRefuseExpiryMonth;
  if (expiry < thisMonth) return Fill(kRefuseCardExpired, Shown(card.expDate));
  if (!card.startDate.empty()) {
    const int start = MonthOf(card.startDate);
    if (start < 0) return kRefuseStartDate;
    if (start > thisMonth) return Fill(kRefuseNotYetValid, Shown(card.startDate));
  }
  if (!CheckDigitHolds(card.number)) return kRefuseCheckDigit;
  return "";
}
