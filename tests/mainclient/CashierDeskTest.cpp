// The main client's answers to the cashier's module requests online: the
// tags the cashier reads, in its order, and every refusal of an order.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "mainclient/CardCheck.h"
#include "mainclient/CashierDesk.h"
#include "framework/link/Cents.h"
#include "framework/link/Comm.h"
#include "tests/mainclient/CashierTags.h"
#include "tests/support/TempFolder.h"

namespace {

// Every request is answered at this fixed time, in seconds, so order dates, the 24-hour and 30-day
// windows and card expiry give the same answers on each run.
constexpr std::int64_t kNow = 1'800'000'000;  // 2027-01-15 08:00 UTC
constexpr char kSeedCode[] = "K7Q2M9X";

const TagList kNewCard = {{"cardtype", "VISA"},   {"number", "4111111111111111"}, {"expdate", "1228"},
                          {"name", "Ann Player"}, {"startdate", ""},              {"issueno", ""},
                          {"bankname", "Lake Bank"}, {"bankphone", "555-0100"}};

// Each test gets a fresh account store in its own temporary folder; the expected figures show it
// opens seeded with 1000.00 (100000 cents), no card on file, no orders and kSeedCode as its
// security code.
class CashierDeskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder.Path().empty());
    // A failed open stops the test here, and the store's own error text is printed.
    ASSERT_EQ(store.Open(folder.Path() + "/account.db", ""), 0) << store.Error();
  }
  // Turns the tag list into request text, has the desk answer it at the given time and splits the
  // answer back into tags, so tests compare ordered lists rather than raw text.
  TagList Ask(const TagList& request, std::int64_t now = kNow) {
    return TagsOf(AnswerCashierRequest(store, RequestText(request).c_str(), now, 12345));
  }
  // Leave withCard false once a card is on file: the card tags then come from the store, as the
  // second deposit in the orders test shows.
  static TagList Deposit(const std::string& amount, const std::string& code, bool withCard = true) {
    TagList r = {{"command", "DEPOSIT"}, {"type", "creditcard"}, {"amount", amount}, {"securitycode", code}};
    if (withCard) r.insert(r.end(), kNewCard.begin(), kNewCard.end());
    return r;
  }
  static TagList Withdraw(const std::string& type, const std::string& amount, const std::string& code) {
    return {{"command", "WITHDRAW"}, {"type", type}, {"amount", amount}, {"securitycode", code},
            {"accountno", "12345678"}};
  }
  // Asks, expects "ok", answers the order id.
  std::string Placed(const TagList& request, std::int64_t now = kNow) {
    // A refusal shows up as the errormsg text beside the failed expectation, and the returned id
    // is then whatever TagValue gives for an absent tag.
    const TagList a = Ask(request, now);
    EXPECT_EQ(TagValue(a, "answer"), "ok") << TagValue(a, "errormsg");
    return TagValue(a, "ORDERID");
  }

  TempFolder folder;
  CAccountStore store;
};

TEST_F(CashierDeskTest, TheSeededAccountIsAnsweredWithTheTagsInTheCashiersOrder) {
  TagList a = Ask({{"command", "GETUSER"}});
  EXPECT_EQ(NamesOf(a), (std::vector<std::string>{"command", "answer", "pin", "name", "address1", "address2",
                                                  "address3", "zipcode", "town", "state", "country"}));
  EXPECT_EQ(TagValue(a, "command"), "GETUSER");
  EXPECT_EQ(TagValue(a, "answer"), "ok");
  // Within the cashier's field sizes (with their terminating zero).
  const std::pair<const char*, std::size_t> sizes[] = {{"pin", 10},     {"name", 31}, {"address1", 31},
                                                       {"zipcode", 11}, {"town", 21}, {"state", 3},
                                                       {"country", 21}};
  // Each size counts the terminating zero, so a value must be strictly shorter: a 10-byte pin
  // field holds at most 9 characters.
  for (const auto& [tag, size] : sizes) {
    EXPECT_FALSE(TagValue(a, tag).empty()) << tag;
    EXPECT_LT(TagValue(a, tag).size(), size) << tag;
  }

  a = Ask({{"command", "GETVALIDCARDS"}});
  EXPECT_EQ(a, (TagList{{"command", "GETVALIDCARDS"}, {"answer", "ok"}, {"type", "VISA"}, {"type", "MasterCard"},
                        {"type", "AmericanExpress"}}));

  a = Ask({{"command", "GETACCOUNTINFO"}});
  EXPECT_EQ(a, (TagList{{"command", "GETACCOUNTINFO"}, {"answer", "ok"}, {"ACCOUNTSUM", "1000.00"},
                        {"securitylimit", "500.00"}, {"currentsecuritylimit", "500.00"},
                        {"maxdepositper30days", "5000.00"}, {"maxwithdrawper30days", "10000.00"},
                        {"maxdeposit", "2500.00"}, {"maxwithdraw", "5000.00"}, {"max24hourcarddeposit", "1000.00"},
                        {"max24hourcarddepositcount", "3"}}));

  a = Ask({{"command", "GETORDERTYPEINFO"}});
  // Two leading tags (command, answer) plus five order types of seven tags each: 2 + 5 * 7 = 37.
  ASSERT_EQ(a.size(), 2u + 5 * 7);
  std::vector<std::string> types;
  // Each group starts at 2 + 7k, with its type name first, so a[i].second is that group's type.
  for (std::size_t i = 2; i < a.size(); i += 7) {
    types.push_back(a[i].second);
    EXPECT_EQ(NamesOf(TagList(a.begin() + static_cast<long>(i), a.begin() + static_cast<long>(i) + 7)),
              (std::vector<std::string>{"type", "depositservice", "mindeposit", "maxdeposit", "withdrawservice",
                                        "minwithdraw", "maxwithdraw"}));
  }
  EXPECT_EQ(types, (std::vector<std::string>{"creditcard", "bankdraft", "WUMoneyTransfer", "wiretransfer", "security"}));
  // Tags 9 to 15 are the second group, bankdraft: 2 + 7 = 9.
  EXPECT_EQ(TagList(a.begin() + 9, a.begin() + 16),
            (TagList{{"type", "bankdraft"}, {"depositservice", "0.00"}, {"mindeposit", "100.00"},
                     {"maxdeposit", "0.00"}, {"withdrawservice", "15.00"}, {"minwithdraw", "50.00"},
                     {"maxwithdraw", "2000.00"}}));

  a = Ask({{"command", "GETCREDITCARDINFO"}});
  // With no card on file the four card tags are still sent, each empty.
  EXPECT_EQ(a, (TagList{{"command", "GETCREDITCARDINFO"}, {"answer", "ok"}, {"CARDTYPE", ""}, {"NUMBER", ""},
                        {"EXPDATE", ""}, {"NAME", ""}}));
  a = Ask({{"command", "GETORDERLOG"}});
  EXPECT_EQ(a, (TagList{{"command", "GETORDERLOG"}, {"answer", "ok"}}));
  // The command is matched without regard to case, and the answer gives it back in capitals.
  EXPECT_EQ(Ask({{"command", "endmodule"}}), (TagList{{"command", "ENDMODULE"}, {"answer", "ok"}}));
}

TEST_F(CashierDeskTest, OrdersMoveTheBalanceAndAreListedOldestFirst) {
  // Order ids start at 1, and "250.5" is taken as 250.50, that is 25050 cents.
  EXPECT_EQ(Placed(Deposit("250.5", kSeedCode)), "1");
  // The card went on file: shown masked, and the next deposit needs no card tags.
  EXPECT_EQ(Ask({{"command", "GETCREDITCARDINFO"}}),
            (TagList{{"command", "GETCREDITCARDINFO"}, {"answer", "ok"}, {"CARDTYPE", "VISA"},
                     {"NUMBER", "************1111"}, {"EXPDATE", "1228"}, {"NAME", "Ann Player"},
                     {"startdate", ""}, {"issueno", ""}, {"bankname", "Lake Bank"}, {"bankphone", "555-0100"}}));
  // Each order gets its own time so the log's dates and its oldest-first order can be told apart.
  EXPECT_EQ(Placed(Deposit("20", "", false), kNow + 60), "2");
  EXPECT_EQ(Placed(Withdraw("wiretransfer", "300", kSeedCode), kNow + 120), "3");
  // 100000 + 25050 + 2000 - 30000 = 97050 cents, that is 970.50; the 25.00 wiretransfer service
  // shown in the log is not taken from the balance.
  EXPECT_EQ(store.Online().balance, 100000 + 25050 + 2000 - 30000);
  const TagList info = Ask({{"command", "GETACCOUNTINFO"}});
  EXPECT_EQ(TagValue(info, "ACCOUNTSUM"), "970.50");
  EXPECT_EQ(TagValue(info, "currentsecuritylimit"), "229.50");  // 500 - 250.50 - 20

  const TagList log = Ask({{"command", "GETORDERLOG"}});
  // Three orders of seven tags after command and answer: 23 tags, with the third order starting at
  // 2 + 2 * 7 = 16.
  ASSERT_EQ(log.size(), 2u + 3 * 7);
  EXPECT_EQ(TagList(log.begin() + 2, log.begin() + 9),
            (TagList{{"orderid", "1"}, {"date", "2027-01-15 08:00"}, {"type", "creditcard"}, {"state", "accepted"},
                     {"amount", "250.50"}, {"service", "0.00"}, {"comment", "VISA ending 1111"}}));
  // A withdrawal is logged with a negative amount.
  EXPECT_EQ(TagValue(TagList(log.begin() + 16, log.end()), "amount"), "-300.00");
  EXPECT_EQ(TagValue(TagList(log.begin() + 16, log.end()), "service"), "25.00");
  EXPECT_EQ(TagValue(TagList(log.begin() + 16, log.end()), "orderid"), "3");

  // Everything was committed: a reopened store answers the same.
  store.Close();
  // Reopening reads everything back from the file, so what follows only passes if each order and
  // the card were committed.
  ASSERT_EQ(store.Open(folder.Path() + "/account.db", ""), 0);
  EXPECT_EQ(Ask({{"command", "GETORDERLOG"}}), log);
  // The store keeps the full card number even though the cashier is only ever shown its last four
  // digits.
  EXPECT_EQ(store.Online().card.number, "4111111111111111");
}

TEST_F(CashierDeskTest, EveryRefusalLeavesBalanceAndOrdersAsTheyWere) {
  // Malformed amounts, unknown or missing types, bad card tags, amounts beyond a type's bounds or
  // the balance, and missing or wrong security codes; the lowercase form of the seed code is
  // refused too.
  const TagList refused[] = {
      Deposit("abc", kSeedCode),
      Deposit("nan", kSeedCode),
      Deposit("inf", kSeedCode),
      Deposit("-50", kSeedCode),
      Deposit("0", kSeedCode),
      Deposit("0.004", kSeedCode),
      {{"command", "DEPOSIT"}, {"type", "bankdraft"}, {"amount", "200"}, {"securitycode", kSeedCode}},
      {{"command", "DEPOSIT"}, {"amount", "200"}, {"securitycode", kSeedCode}},
      {{"command", "DEPOSIT"}, {"type", "creditcard"}, {"amount", "100"}, {"securitycode", kSeedCode},
       {"cardtype", "JCB"}, {"number", "3530111333300000"}},
      {{"command", "DEPOSIT"}, {"type", "creditcard"}, {"amount", "100"}, {"securitycode", kSeedCode},
       {"cardtype", "VISA"}, {"number", "4111 1111 1111 1111"}, {"expdate", "1228"}, {"name", "Ann Player"}},
      {{"command", "DEPOSIT"}, {"type", "creditcard"}, {"amount", "100"}, {"securitycode", kSeedCode},
       {"cardtype", "VISA"}, {"number", ""}},
      Deposit("19.99", kSeedCode),
      Deposit("500.01", ""),
      Deposit("500.01", "K7Q2M9Y"),
      Withdraw("bankdraft", "100", ""),
      Withdraw("bankdraft", "100", "k7q2m9x"),
      Withdraw("creditcard", "100", kSeedCode),
      Withdraw("WUMoneyTransfer", "100", kSeedCode),
      Withdraw("bankdraft", "49.99", kSeedCode),
      Withdraw("bankdraft", "1000.01", kSeedCode),  // within the type's 2000, above the balance
      Withdraw("wiretransfer", "1e300", kSeedCode),
  };
  // A snapshot of the empty log, compared byte for byte after reopening to prove nothing was
  // written to the file.
  const std::string before = AnswerCashierRequest(store, "command=GETORDERLOG", kNow, 1);
  for (const TagList& request : refused) {
    const TagList a = Ask(request);
    // A refusal still echoes the command it answers.
    EXPECT_EQ(TagValue(a, "command"), request[0].second) << RequestText(request);
    EXPECT_EQ(TagValue(a, "answer"), "fail") << RequestText(request);
    EXPECT_NE(TagValue(a, "errormsg"), "(missing)") << RequestText(request);
    // 100000 cents is the seeded 1000.00, so no refused order may have moved it even partly.
    EXPECT_EQ(store.Online().balance, 100000) << RequestText(request);
    EXPECT_TRUE(store.Online().orders.empty()) << RequestText(request);
    // Several refused deposits carry valid card tags, and none of them may leave the card on file.
    EXPECT_FALSE(store.Online().hasCard) << RequestText(request);
  }
  EXPECT_EQ(TagValue(Ask(Withdraw("bankdraft", "1000.01", kSeedCode)), "errormsg"), kRefuseBalance);
  // 500.01 is a cent over the 500.00 security limit, and without a code this reason is given.
  EXPECT_EQ(TagValue(Ask(Deposit("500.01", "")), "errormsg"), kRefuseSecurityCode);
  EXPECT_EQ(TagValue(Ask(Deposit("19.99", "")), "errormsg"), "The minimum amount for this order type is $20.00.");
  store.Close();
  ASSERT_EQ(store.Open(folder.Path() + "/account.db", ""), 0);
  EXPECT_EQ(AnswerCashierRequest(store, "command=GETORDERLOG", kNow, 1), before);
}

// A new card is checked as the cashier's form checks it and as a card
// service would: each refusal names its reason and books nothing; a card
// valid through this month is taken.
TEST_F(CashierDeskTest, ACardNoCardServiceTakesIsRefusedWithItsReason) {
  // Copies a valid deposit of 100 with one tag replaced, so each case below differs from an
  // accepted order by that one tag.
  auto with = [](const char* tag, const char* value) {
    TagList r = Deposit("100", kSeedCode);
    for (auto& [name, v] : r) {
      if (name == tag) v = value;
    }
    return r;
  };
  const std::pair<TagList, std::string> refused[] = {
      {with("expdate", ""), kRefuseExpiryFormat},
      {with("expdate", "122"), kRefuseExpiryFormat},
      {with("expdate", "12/9"), kRefuseExpiryFormat},
      {with("expdate", "1327"), kRefuseExpiryMonth},
      {with("expdate", "0028"), kRefuseExpiryMonth},
      {with("expdate", "1226"), "This card expired at the end of 12/26."},  // a month before kNow's
      {with("startdate", "0227"), "This card is not valid before 02/27."},
      {with("startdate", "1325"), kRefuseStartDate},
      {with("name", "Al"), kRefuseCardholder},
      {with("number", "411111111"), kRefuseCardNumberShort},
      {with("number", "4111 1111 1111"), kRefuseCardDigits},
      {with("number", "5500000000000004"), kRefuseCardTypeDigit},  // a MasterCard number as VISA
      {with("number", "4111111111111112"), kRefuseCheckDigit},
  };
  // The reason is compared exactly, so each card rule must give its own message.
  for (const auto& [request, why] : refused) {
    const TagList a = Ask(request);
    EXPECT_EQ(TagValue(a, "answer"), "fail") << RequestText(request);
    EXPECT_EQ(TagValue(a, "errormsg"), why) << RequestText(request);
  }
  EXPECT_EQ(store.Online().balance, 100000);
  EXPECT_TRUE(store.Online().orders.empty());
  EXPECT_FALSE(store.Online().hasCard);
  // Expiry and start date are both the current month, the edge case on each side that must still
  // be taken.
  TagList lastMonth = with("expdate", "0127");
  for (auto& [name, v] : lastMonth) {
    if (name == "startdate") v = "0127";
  }
  EXPECT_EQ(Placed(lastMonth), "1");
  EXPECT_TRUE(store.Online().hasCard);
}

TEST_F(CashierDeskTest, LimitsPassAtTheirEdgeAndRefuseACentOver) {
  // Without a code up to the security limit, to the cent.
  EXPECT_EQ(TagValue(Ask(Deposit("500.00", "")), "answer"), "ok");
  // The first 500.00 used the whole security limit: 500 - 500 leaves 0, so even 20.00 now needs
  // the code.
  EXPECT_EQ(TagValue(Ask(Deposit("20.00", "", false), kNow + 1), "errormsg"), kRefuseSecurityCode);
  // Type maximum 2000 and 24-hour card maximum 1000: 500 + 500 passes, a cent more does not.
  EXPECT_EQ(TagValue(Ask(Deposit("2000.01", kSeedCode, false), kNow + 1), "errormsg"),
            "The maximum amount for this order type is $2000.00.");
  EXPECT_EQ(TagValue(Ask(Deposit("500.01", kSeedCode, false), kNow + 1), "errormsg"),
            "This deposit would pass the card limit of $1000.00 per 24 hours.");
  // 500.00 + 500.00 is exactly the 1000.00 card limit, which passes.
  EXPECT_EQ(TagValue(Ask(Deposit("500.00", kSeedCode, false), kNow + 1), "answer"), "ok");
  // A day later the 24-hour figures start again; the third deposit of a day is the last.
  const std::int64_t day = 24 * 60 * 60;
  // The deposit at kNow + 1 is exactly 24 hours old here and no longer counts: had it counted, the
  // deposit at day + 3 would be the fourth in the window and would be refused.
  EXPECT_EQ(TagValue(Ask(Deposit("20", kSeedCode, false), kNow + day + 1), "answer"), "ok");
  EXPECT_EQ(TagValue(Ask(Deposit("20", kSeedCode, false), kNow + day + 2), "answer"), "ok");
  EXPECT_EQ(TagValue(Ask(Deposit("20", kSeedCode, false), kNow + day + 3), "answer"), "ok");
  EXPECT_EQ(TagValue(Ask(Deposit("20", kSeedCode, false), kNow + day + 4), "errormsg"),
            "No more than 3 card deposits are taken per 24 hours.");
  // These deposits carry the code because the security limit was used up on the first day.
  EXPECT_EQ(store.Online().balance, 100000 + 50000 + 50000 + 3 * 2000);  // 2060.00

  // Withdrawal: the type's bounds, then exactly the balance.
  EXPECT_EQ(TagValue(Ask(Withdraw("bankdraft", "50.00", kSeedCode)), "answer"), "ok");
  // Bankdraft's maximum is 2000.00 even though the balance is 2010.00 after the 50.00.
  EXPECT_EQ(TagValue(Ask(Withdraw("bankdraft", "2000.01", kSeedCode)), "errormsg"),
            "The maximum amount for this order type is $2000.00.");
  EXPECT_EQ(TagValue(Ask(Withdraw("wiretransfer", "199.99", kSeedCode)), "errormsg"),
            "The minimum amount for this order type is $200.00.");
  // 2010.01 is a cent above the balance of 2010.00.
  EXPECT_EQ(TagValue(Ask(Withdraw("wiretransfer", "2010.01", kSeedCode)), "errormsg"), kRefuseBalance);
  EXPECT_EQ(TagValue(Ask(Withdraw("wiretransfer", "2010.00", kSeedCode)), "answer"), "ok");
  // Withdrawing the whole balance leaves exactly 0; the wiretransfer service is not taken on top
  // of it.
  EXPECT_EQ(store.Online().balance, 0);
}

// Only the first deposit carries the card; the later ones use the card on file.
TEST_F(CashierDeskTest, The30DayFiguresCountTheOrdersOfThe30DaysBefore) {
  const std::int64_t day = 24 * 60 * 60;
  // 5000 per 30 days at 1000 per card day: five days of 1000, then the smallest deposit refuses.
  for (int d = 0; d < 5; ++d) {
    EXPECT_EQ(TagValue(Ask(Deposit("1000", kSeedCode, d == 0), kNow + d * day), "answer"), "ok") << d;
  }
  // Day 5's 24-hour window is empty, so the refusal must come from the 30-day sum of 5 * 1000 =
  // 5000.
  EXPECT_EQ(TagValue(Ask(Deposit("20", kSeedCode, false), kNow + 5 * day), "errormsg"),
            "This order would pass the limit of $5000.00 per 30 days.");
  // Thirty days after the first, it no longer counts.
  EXPECT_EQ(TagValue(Ask(Deposit("1000", kSeedCode, false), kNow + 30 * day), "answer"), "ok");
}

// A store altered to hold 10,000 card deposits of the most an order can be,
// more than 64 bits can sum: the 30-day sum stops at that most, and refuses.
TEST_F(CashierDeskTest, OrdersOfTheMostCentsSumWithoutOverflow) {
  // The store is closed so the rows are written straight into its file and read back on reopening.
  store.Close();
  const std::string path = folder.Path() + "/account.db";
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  // Each row is placed a minute before kNow, well inside the 30-day window.
  const std::string insert = "INSERT INTO orders (placed_at, type, state, amount_cents, service_cents, comment)"
                             " VALUES (" + std::to_string(kNow - 60) + ", 'creditcard', 'done', " +
                             std::to_string(kMaxCents) + ", 0, '')";
  // One transaction around the 10000 inserts, so they commit together.
  ASSERT_EQ(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
  for (int i = 0; i < 10000; ++i) ASSERT_EQ(sqlite3_exec(db, insert.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  ASSERT_EQ(store.Open(path, ""), 0) << store.Error();
  // With the sum held at its most, a 20.00 deposit must still be refused by the 30-day limit
  // rather than pass on a wrapped-around total.
  EXPECT_EQ(TagValue(Ask(Deposit("20", kSeedCode, false)), "errormsg"),
            "This order would pass the limit of $5000.00 per 30 days.");
}

TEST_F(CashierDeskTest, ANewSecurityCodeReplacesTheOldAtOnce) {
  const TagList a = Ask({{"command", "REQUESTSECURITYCODE"}});
  // The answer carries a MESSAGE tag and does not contain the new code.
  EXPECT_EQ(NamesOf(a), (std::vector<std::string>{"command", "answer", "MESSAGE"}));
  const std::string code = store.Online().securityCode;
  EXPECT_EQ(code.size(), 7u);
  EXPECT_NE(code, kSeedCode);
  // The seed code is refused at once, with no grace period.
  EXPECT_EQ(TagValue(Ask(Withdraw("bankdraft", "100", kSeedCode)), "errormsg"), kRefuseSecurityCode);
  EXPECT_EQ(TagValue(Ask(Withdraw("bankdraft", "100", code)), "answer"), "ok");
  store.Close();
  ASSERT_EQ(store.Open(folder.Path() + "/account.db", ""), 0);
  // The new code was committed, not just kept in memory.
  EXPECT_EQ(store.Online().securityCode, code);
}

// A log longer than a packet could never reach the cashier: it keeps the
// newest orders that fit, in their order, and stays a packet a link end
// takes.
TEST(CashierOrderLog, ALongLogKeepsItsNewestOrdersThatFitInAPacket) {
  OnlineAccount account;
  // 20000 orders with 40-character padded comments are far more than one packet of text can hold.
  for (int id = 1; id <= 20000; ++id) {
    account.orders.push_back({id, kNow, "creditcard", "accepted", 2500, 0, "VISA ending 1111 " + std::string(40, 'x')});
  }
  const std::string text = OrderLog(account);
  // The log stays within half of kMaxPacketText plus a little slack for the leading tags.
  EXPECT_LE(text.size(), kMaxPacketText / 2 + 64);
  const TagList log = TagsOf(text);
  ASSERT_GT(log.size(), 2u + 7);
  EXPECT_EQ(TagValue(log, "answer"), "ok");
  // The kept orders are the newest and oldest first: if 100 fit, (log.size() - 2) / 7 = 100 and
  // the first id is 20000 - 100 + 1 = 19901.
  EXPECT_EQ(log[2], (std::pair<std::string, std::string>{"orderid", std::to_string(20000 - (log.size() - 2) / 7 + 1)}));
  EXPECT_EQ(log[log.size() - 7].second, "20000");
  account.orders.resize(3);
  // A short log is sent whole: 2 + 3 * 7 = 23 tags.
  EXPECT_EQ(TagsOf(OrderLog(account)).size(), 2u + 3 * 7);
}

TEST_F(CashierDeskTest, OnlyTheModuleRequestsAreTheCashiers) {
  for (const char* r : {"command=GETUSER", "command=deposit&amount=1", "command=ENDMODULE", "command=GetOrderLog"}) {
    // The command name is matched without regard to case, and a request with extra tags still
    // counts.
    EXPECT_EQ(IsCashierRequest(r), 1) << r;
  }
  for (const char* r : {"command=CLIENTINIT", "", "amount=1", "command=GETUSERS", "command="}) {
    // An empty command, a missing command tag or a longer name that only starts with a module
    // request is not the cashier's.
    EXPECT_EQ(IsCashierRequest(r), 0) << r;
  }
}

}  // namespace
