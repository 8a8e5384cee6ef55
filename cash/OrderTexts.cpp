// The limit and charge sentences of the order pages, and the limits they
// are composed from.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "cash/CashierMoney.h"
#include "cash/FormatText.h"
#include "cash/OrderTypes.h"
#include "framework/link/Comm.h"
#include "framework/link/Text.h"

namespace {

// Keeps the truncation to a whole number defined for any finite limit.
constexpr double kLargestWhole = 9.0e15;

// Clamps to ±kLargestWhole before the cast. A NaN fails the first test and so becomes
// +kLargestWhole. In range, the cast truncates toward zero: 1234.9 gives 1234 and -2.5 gives -2.
long WholePart(double x) {
  if (!(x < kLargestWhole)) return static_cast<long>(kLargestWhole);
  if (!(x > -kLargestWhole)) return -static_cast<long>(kLargestWhole);
  return static_cast<long>(x);
}

// Maps a tag name of the GETORDERTYPEINFO answer to the OrderLimits member it fills;
// ParseOrderTypeInfo matches names ignoring case.
struct LimitTag {
  const char* name;
  double OrderLimits::*value;
};
const LimitTag kLimitTags[] = {
    {"depositservice", &OrderLimits::depositService}, {"mindeposit", &OrderLimits::minDeposit},
    {"maxdeposit", &OrderLimits::maxDeposit},         {"withdrawservice", &OrderLimits::withdrawService},
    {"minwithdraw", &OrderLimits::minWithdraw},       {"maxwithdraw", &OrderLimits::maxWithdraw},
};

struct Marker {
  const char* text;
  double OrderLimits::*value;
};
// Each marker is the marker byte, a short name and the marker byte again; SubstituteMarkers puts
// the member's value in its place.
const Marker kMarkers[] = {
    {CASH_MARKER "depss" CASH_MARKER, &OrderLimits::depositService},
    {CASH_MARKER "mindep" CASH_MARKER, &OrderLimits::minDeposit},
    {CASH_MARKER "maxdep" CASH_MARKER, &OrderLimits::maxDeposit},
    {CASH_MARKER "withss" CASH_MARKER, &OrderLimits::withdrawService},
    {CASH_MARKER "minwith" CASH_MARKER, &OrderLimits::minWithdraw},
    {CASH_MARKER "maxwith" CASH_MARKER, &OrderLimits::maxWithdraw},
};

// When offline, ComposeOrderTexts writes these over the charge texts of the two withdraw types.
const char kOfflineBankDraftCharge[] = "None.";
const char kOfflineWireCharge[] =
    "None. There may be additional fees charged by your local bank. There is usually a 10 USD "
    "fee for receiving a wire transfer, but this can vary.";

}  // namespace

void FormatThousands(double x, char out[kThousandsSize]) {
  const long whole = WholePart(x);
  char digits[kThousandsSize];
  // Formats the magnitude only; the sign is written separately below.
  std::snprintf(digits, sizeof digits, "%lu", static_cast<unsigned long>(whole < 0 ? -whole : whole));
  const std::size_t count = std::strlen(digits);
  std::size_t at = 0;
  if (whole < 0) out[at++] = '-';
  for (std::size_t i = 0; i < count; ++i) {
    // A comma goes before each digit that has a multiple of three digits after it: 1234567 gives
    // count 7, commas before i 1 and 4, so "1,234,567".
    if (i > 0 && (count - i) % 3 == 0) out[at++] = ',';
    out[at++] = digits[i];
  }
  out[at] = 0;
}

int LimitText(char* buffer, const OrderLimits& limits, int type) {
  // The security-code type and any out-of-range type get "-".
  if (type < kOrderCreditCard || type >= kOrderSecurityCode) {
    std::snprintf(buffer, kLimitTextSize, "-");
    return 1;
  }
  // Credit card, bank draft deposit and money transfer use the deposit limits; bank draft withdraw
  // and wire transfer use the withdraw limits.
  const bool deposit = type <= kOrderMoneyTransfer;
  const double minimum = deposit ? limits.minDeposit : limits.minWithdraw;
  const double maximum = deposit ? limits.maxDeposit : limits.maxWithdraw;
  if (minimum == 0 && maximum == 0) {
    std::snprintf(buffer, kLimitTextSize, "There are no minimum or maximum amounts.");
    return 1;
  }
  char low[kThousandsSize];
  char high[kThousandsSize];
  FormatThousands(minimum, low);
  FormatThousands(maximum, high);
  char minimumText[96];
  char maximumText[128];
  if (minimum == 0)
    std::snprintf(minimumText, sizeof minimumText, "No minimum amount is set.");
  else
    std::snprintf(minimumText, sizeof minimumText, "The minimum amount is %s USD.", low);
  if (maximum == 0)
    std::snprintf(maximumText, sizeof maximumText, "No maximum amount is set.");
  else if (deposit)
    std::snprintf(maximumText, sizeof maximumText, "The maximum amount is %s USD per 30 days.", high);
  else
    std::snprintf(maximumText, sizeof maximumText,
                  "The maximum amount is %s USD per 30 days. This does not include deposited money.",
                  high);
  const int length = std::snprintf(buffer, kLimitTextSize, "%s %s", minimumText, maximumText);
  // snprintf reports the full length it would have written, so a text cut at 251 characters still
  // counts as too long, and so does any length from 247 up.
  return length >= 0 && static_cast<std::size_t>(length) < kLimitTextMax;
}

int SubstituteMarkers(const char* chargeTemplate, const OrderLimits& limits, char* out) {
  out[0] = 0;
  // A null template also gives 0 with an empty out.
  if (!chargeTemplate || std::strlen(chargeTemplate) > kChargeTemplateMax) return 0;
  std::size_t used = 0;
  // Copies at most up to kChargeTextSize - 1 bytes, keeping room for the terminating zero.
  // Anything beyond is dropped, and the function still returns 1.
  auto append = [&](const char* text, std::size_t length) {
    const std::size_t room = kChargeTextSize - 1 - used;
    if (length > room) length = room;
    std::memcpy(out + used, text, length);
    used += length;
  };
  for (const char* at = chargeTemplate; *at;) {
    const Marker* found = nullptr;
    // Only positions starting with the marker byte are compared; a marker byte that begins no
    // known marker is copied as is.
    if (*at == CASH_MARKER[0]) {
      for (const Marker& marker : kMarkers)
        if (std::strncmp(at, marker.text, std::strlen(marker.text)) == 0) found = &marker;
    }
    if (!found) {
      append(at, 1);
      ++at;
      continue;
    }
    const double value = limits.*(found->value);
    char number[48];
    // A zero limit reads "None"; others are rounded to a whole number, e.g. 12.6 gives "13".
    if (value == 0)
      std::snprintf(number, sizeof number, "None");
    else
      std::snprintf(number, sizeof number, "%.0f", value);
    append(number, std::strlen(number));
    // Skips the whole marker, both marker bytes included.
    at += std::strlen(found->text);
  }
  out[used] = 0;
  return 1;
}

std::string ChargeTemplateTooLongText() {
  std::string text;
  for (int type = 0; type < kOrderTypeCount; ++type) {
    const OrderTypeRow& row = gOrderTypes[type];
    // Only types whose template is over kChargeTemplateMax get a paragraph, so the result is empty
    // when every template fits.
    if (!row.chargeTemplate || std::strlen(row.chargeTemplate) <= kChargeTemplateMax) continue;
    const bool deposit = type <= kOrderMoneyTransfer;
    const double charge = deposit ? gOrderLimits[type].depositService : gOrderLimits[type].withdrawService;
    if (!text.empty()) text += "\n\n";
    text += FormatText("The service charge text of %s is too long to show on its page.\n", row.name);
    const char* per = deposit ? "deposit" : "withdrawal";
    // With charge 2.5 on a deposit type this reads "Its service charge is $2.50 per deposit."
    text += charge == 0 ? std::string("It has no service charge.")
                        : FormatText("Its service charge is $%.2f per %s.", charge, per);
  }
  return text;
}

int ComposeOrderTexts(int offline) {
  int limitsFit = 1;
  int templatesFit = 1;
  // Every type is composed even after a failure, so every text that fits is up to date.
  for (int type = 0; type < kOrderTypeCount; ++type) {
    OrderTypeRow& row = gOrderTypes[type];
    if (!LimitText(row.limitText, gOrderLimits[type], type)) limitsFit = 0;
    if (!SubstituteMarkers(row.chargeTemplate, gOrderLimits[type], row.chargeText)) templatesFit = 0;
  }
  // Runs after composing, so the offline texts replace the composed ones even where the template
  // was too long.
  if (offline) {
    std::snprintf(gOrderTypes[kOrderBankDraftWithdraw].chargeText, kChargeTextSize, "%s",
                  kOfflineBankDraftCharge);
    std::snprintf(gOrderTypes[kOrderWireTransfer].chargeText, kChargeTextSize, "%s",
                  kOfflineWireCharge);
  }
  if (!templatesFit) return kChargeTemplateTooLong;
  return limitsFit ? kOrderTextsComposed : kLimitTextTooLong;
}

int ParseOrderTypeInfo(CComm& comm) {
  // Limits missing from the answer stay 0.
  for (OrderLimits& limits : gOrderLimits) limits = OrderLimits{};
  int current = -1;
  comm.RewindReceived();
  for (comm.FirstTag(); comm.HasTag(); comm.NextTag()) {
    const char* name = comm.TagName();
    // A "type" tag selects the first row whose protocolId matches its value. An unknown type
    // selects none, so its following limit tags are skipped, as are tags before any type tag.
    if (StrICmp(name, "type") == 0) {
      current = -1;
      for (int type = 0; type < kOrderTypeCount && current < 0; ++type)
        if (StrICmp(gOrderTypes[type].protocolId, comm.TagValue()) == 0) current = type;
      continue;
    }
    if (current < 0) continue;
    for (const LimitTag& tag : kLimitTags)
      if (StrICmp(name, tag.name) == 0 && !ReadNumber(comm.TagValue(), &(gOrderLimits[current].*tag.value)))
        return 0;
  }
  // Because a "type" tag only ever selects the first row with that protocolId, later rows sharing
  // it copy that row's limits here.
  for (int j = 0; j < kOrderTypeCount; ++j)
    for (int i = 0; i < j; ++i)
      if (StrICmp(gOrderTypes[i].protocolId, gOrderTypes[j].protocolId) == 0) {
        gOrderLimits[j] = gOrderLimits[i];
        break;
      }
  return 1;
}
