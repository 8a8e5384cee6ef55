// The limit and charge sentences of the order pages and the limits read
// from the GETORDERTYPEINFO answer.
#include <gtest/gtest.h>

#include <string>

#include "cash/OrderTypes.h"
#include "tests/cash/CashierPackets.h"

namespace {

// Returns what FormatThousands writes into a buffer of kThousandsSize; the expected values show
// the fraction is cut off, not rounded, for both signs: 999.99 gives "999" and -1234567.9 gives
// "-1,234,567".
std::string Thousands(double x) {
  char out[kThousandsSize];
  FormatThousands(x, out);
  return out;
}

// Gives the deposit and withdraw sides the same minimum and maximum, so the sentence is the same
// whichever side LimitText reads for the given type; it also checks that LimitText reports success
// with 1.
std::string Limits(double minimum, double maximum, int type) {
  OrderLimits limits{};
  limits.minDeposit = limits.minWithdraw = minimum;
  limits.maxDeposit = limits.maxWithdraw = maximum;
  char buffer[kLimitTextSize];
  EXPECT_EQ(LimitText(buffer, limits, type), 1);
  return buffer;
}

// Fails the calling test unless SubstituteMarkers reports success with 1; the substituted text is
// returned even then.
std::string Charge(const char* chargeTemplate, const OrderLimits& limits) {
  char out[kChargeTextSize];
  EXPECT_EQ(SubstituteMarkers(chargeTemplate, limits, out), 1);
  return out;
}

// Commas go every three digits from the right of the whole part: 20500.7 becomes "20,500" and
// 1234567 becomes "1,234,567".
TEST(FormatThousands, EveryThreeDigitsGrouped) {
  EXPECT_EQ(Thousands(0), "0");
  EXPECT_EQ(Thousands(999.99), "999");
  EXPECT_EQ(Thousands(1000), "1,000");
  EXPECT_EQ(Thousands(5000), "5,000");
  EXPECT_EQ(Thousands(20500.7), "20,500");
  EXPECT_EQ(Thousands(999999), "999,999");
  EXPECT_EQ(Thousands(1234567), "1,234,567");
  EXPECT_EQ(Thousands(100000000), "100,000,000");
  EXPECT_EQ(Thousands(-25), "-25");
  EXPECT_EQ(Thousands(-1234567.9), "-1,234,567");
  // The largest whole a limit is shown as, still within the buffer.
  EXPECT_EQ(Thousands(1e300), "9,000,000,000,000,000");
}

// A limit of zero reads as no limit. Min 20 and max 0 gives "No maximum amount is set.", and both
// zero merge into one sentence. The maximum is grouped by thousands. The wire transfer adds the
// deposited-money sentence, and the security-code type gets "-".
TEST(LimitText, SentencesOfEachKind) {
  EXPECT_EQ(Limits(0, 0, kOrderCreditCard), "There are no minimum or maximum amounts.");
  EXPECT_EQ(Limits(20, 5000, kOrderCreditCard),
            "The minimum amount is 20 USD. The maximum amount is 5,000 USD per 30 days.");
  EXPECT_EQ(Limits(20, 0, kOrderMoneyTransfer), "The minimum amount is 20 USD. No maximum amount is set.");
  EXPECT_EQ(Limits(0, 1234567, kOrderBankDraftDeposit),
            "No minimum amount is set. The maximum amount is 1,234,567 USD per 30 days.");
  EXPECT_EQ(Limits(50, 2000, kOrderWireTransfer),
            "The minimum amount is 50 USD. The maximum amount is 2,000 USD per 30 days. This does not "
            "include deposited money.");
  EXPECT_EQ(Limits(50, 2000, kOrderSecurityCode), "-");
}

TEST(SubstituteMarkers, EachMarkerZeroAsNoneAndStrayMarkersKept) {
  // The expected texts show the field order: deposit charge 25, deposit 20 to 5000, withdraw
  // charge 0, withdraw 50 to 1999.6. A zero charge reads "None", and 1999.6 is shown as "2000",
  // rounded and without thousands commas.
  OrderLimits limits{25, 20, 5000, 0, 50, 1999.6};
  EXPECT_EQ(Charge("\xA4" "depss\xA4", limits), "25");
  EXPECT_EQ(Charge("\xA4" "withss\xA4 USD", limits), "None USD");
  EXPECT_EQ(Charge("\xA4mindep\xA4-\xA4maxdep\xA4/\xA4minwith\xA4-\xA4maxwith\xA4", limits),
            "20-5000/50-2000");
  // A marker needs a known name between two \xA4 bytes; " and " is not one and the last name has
  // no closing byte, so the whole text comes out unchanged.
  EXPECT_EQ(Charge("10 \xA4 and \xA4" "depss", limits), "10 \xA4 and \xA4" "depss");
  // The result is longer than its template.
  EXPECT_EQ(Charge("\xA4" "depss\xA4", OrderLimits{123456789, 0, 0, 0, 0, 0}), "123456789");
}

// A template one byte over kChargeTemplateMax is refused with 0 and leaves out empty.
TEST(SubstituteMarkers, LongTemplatesAreRefusedAndResultsStayInTheirBuffer) {
  char out[kChargeTextSize];
  const std::string tooLong(kChargeTemplateMax + 1, 'x');
  EXPECT_EQ(SubstituteMarkers(tooLong.c_str(), OrderLimits{}, out), 0);
  EXPECT_STREQ(out, "");
  std::string markers;
  while (markers.size() + 7 <= kChargeTemplateMax) markers += "\xA4" "depss\xA4";
  // Each 7-byte marker expands to the 21 digits of 1e20, so the result outgrows out; it is cut to
  // kChargeTextSize - 1 characters and still counts as success.
  EXPECT_EQ(SubstituteMarkers(markers.c_str(), OrderLimits{1e20, 0, 0, 0, 0, 0}, out), 1);
  EXPECT_EQ(std::strlen(out), kChargeTextSize - 1);
}

// ResetOrderTypes restores the default limits and texts before two charges are changed: a zero
// deposit charge composes to "None" and a withdraw charge of 5 to "5 USD".
TEST(ComposeOrderTexts, OfflineWithdrawalsChargeNothing) {
  ResetOrderTypes();
  gOrderLimits[kOrderCreditCard].depositService = 0;
  gOrderLimits[kOrderBankDraftWithdraw].withdrawService = 5;
  EXPECT_EQ(ComposeOrderTexts(0), 1);
  EXPECT_STREQ(gOrderTypes[kOrderCreditCard].chargeText, "None");
  EXPECT_STREQ(gOrderTypes[kOrderBankDraftWithdraw].chargeText, "5 USD");
  EXPECT_STREQ(gOrderTypes[kOrderMoneyTransfer].chargeText, "Check with your local Western Union office.");
  EXPECT_STREQ(gOrderTypes[kOrderCreditCard].limitText, "There are no minimum or maximum amounts.");
  // Composed with 1, the offline case by the test name, the bank draft withdrawal charges "None.",
  // and the wire transfer adds the bank-fee note.
  EXPECT_EQ(ComposeOrderTexts(1), 1);
  EXPECT_STREQ(gOrderTypes[kOrderBankDraftWithdraw].chargeText, "None.");
  EXPECT_STREQ(gOrderTypes[kOrderWireTransfer].chargeText,
               "None. There may be additional fees charged by your local bank. There is usually a 10 USD "
               "fee for receiving a wire transfer, but this can vary.");
  // The template survives for the next composition.
  EXPECT_EQ(ComposeOrderTexts(0), 1);
  EXPECT_STREQ(gOrderTypes[kOrderBankDraftWithdraw].chargeText, "5 USD");
}

// Tag names and type values match regardless of case. BANKDRAFT fills both bank draft types;
// maxdeposit=7 comes before any type, and mindeposit=99 follows the unknown "nothing" type.
TEST(ParseOrderTypeInfo, BankDraftValuesReachBothBankDraftTypes) {
  ResetOrderTypes();
  CComm comm;
  Arrive(comm,
         "command=GETORDERTYPEINFO&answer=ok&maxdeposit=7&type=BANKDRAFT&maxwithdraw=2000&"
         "type=creditcard&MinDeposit=20&maxdeposit=5000&depositservice=25&type=nothing&mindeposit=99");
  EXPECT_EQ(ParseOrderTypeInfo(comm), 1);
  EXPECT_EQ(gOrderLimits[kOrderBankDraftDeposit].maxWithdraw, 2000);
  EXPECT_EQ(gOrderLimits[kOrderBankDraftWithdraw].maxWithdraw, 2000);
  EXPECT_EQ(gOrderLimits[kOrderCreditCard].minDeposit, 20);
  EXPECT_EQ(gOrderLimits[kOrderCreditCard].maxDeposit, 5000);
  EXPECT_EQ(gOrderLimits[kOrderCreditCard].depositService, 25);
  // Tags before the first type and after an unknown one are ignored.
  EXPECT_EQ(gOrderLimits[kOrderBankDraftDeposit].maxDeposit, 0);
  EXPECT_EQ(gOrderLimits[kOrderCreditCard].minDeposit, 20);
  for (int type : {kOrderMoneyTransfer, kOrderWireTransfer, kOrderSecurityCode})
    EXPECT_EQ(gOrderLimits[type].minDeposit, 0) << type;
}

// Text that is not a finite number fails the parse with 0; that covers letters, nan, inf, a value
// overflowing a double and an empty value.
TEST(ParseOrderTypeInfo, UnreadableValuesFailTheParse) {
  CComm comm;
  for (const char* bad : {"abc", "nan", "inf", "1e999", ""}) {
    const std::string text = std::string("command=GETORDERTYPEINFO&answer=ok&type=creditcard&mindeposit=") + bad;
    Arrive(comm, text.c_str());
    EXPECT_EQ(ParseOrderTypeInfo(comm), 0) << bad;
  }
}

}  // namespace
