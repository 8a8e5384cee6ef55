// The main client online: the programs play with the online account, and
// the cashier's module requests are answered to its client end while every
// other packet is relayed as offline.
#include "mainclient/CashierDesk.h"
#include "tests/mainclient/CashierTags.h"
#include "tests/mainclient/MainClientFixture.h"
#include "tests/support/ScriptedProgram.h"

namespace {

using P = CScriptedProgram;

// Online, the program's record says ONLINE and carries the online balance of 100000 cents as
// 1000.0. A balance of 1012.25 reported after BETDATA is kept as 101225 cents, while the 300000
// offline cents stay as they were.
TEST_F(MainClientTest, OnlineTheProgramsPlayWithTheOnlineAccount) {
  mainClient.GoOnline();
  P cashier("TestCashier");
  ASSERT_EQ(cashier.Connect(), 1);
  Pump(mainClient);
  EXPECT_STREQ(cashier.record.GetText(), "ONLINE");
  EXPECT_EQ(cashier.record.GetMoney(), 1000.0);
  cashier.balance = 1012.25;
  // A packet on the server end makes the main client ask for the program's balance, which is how
  // 1012.25 reaches Balance().
  ASSERT_EQ(P::Send(cashier.server, {{"command", "BETDATA"}}), 1);
  Pump(mainClient);
  EXPECT_EQ(mainClient.Balance(), 1012.25);
  // The store is read back only after Destroy, from the same StoreFile.
  mainClient.Destroy();
  CAccountStore store;
  ASSERT_EQ(store.Open(StoreFile(), ""), 0) << store.Error();
  EXPECT_EQ(store.Online().balance, 101225);
  EXPECT_EQ(store.BalanceCents(), 300000);  // the play-for-fun balance is untouched
}

// Offline, the DEPOSIT goes through to the server end as plain text, and the main client's balance
// follows the program's 3100.0. The online account keeps its 100000 cents and records no order.
TEST_F(MainClientTest, OfflineNothingIsBookedOnlineAndTheCashiersRequestsAreRelayed) {
  P cashier("TestCashier");
  ASSERT_EQ(cashier.Connect(), 1);
  Pump(mainClient);
  EXPECT_STREQ(cashier.record.GetText(), "OFFLINE");
  cashier.balance = 3100.0;
  ASSERT_EQ(P::Send(cashier.client, {{"command", "DEPOSIT"}, {"AMOUNT", "100"}}), 1);
  ASSERT_EQ(P::Send(cashier.server, {{"command", "DEPOSIT"}, {"answer", "ok"}}), 1);
  Pump(mainClient);
  EXPECT_EQ(P::Take(cashier.server), "command=DEPOSIT&AMOUNT=100");
  EXPECT_EQ(mainClient.Balance(), 3100.0);
  mainClient.Destroy();
  CAccountStore store;
  ASSERT_EQ(store.Open(StoreFile(), ""), 0) << store.Error();
  EXPECT_EQ(store.Online().balance, 100000);
  EXPECT_TRUE(store.Online().orders.empty());
}

// Online, GETACCOUNTINFO is answered on the client end from the online account. A withdrawal of
// 100 then becomes order 1 and lowers the balance from 1000.0 to 900.0.
TEST_F(MainClientTest, OnlineTheCashiersRequestsAreAnsweredToItsClientEnd) {
  mainClient.GoOnline();
  P cashier("TestCashier");
  ASSERT_EQ(cashier.Connect(), 1);
  ASSERT_EQ(P::Send(cashier.client, {{"command", "GETACCOUNTINFO"}}), 1);
  Pump(mainClient);
  const TagList info = TagsOf(P::Take(cashier.client));
  EXPECT_EQ(TagValue(info, "command"), "GETACCOUNTINFO");
  EXPECT_EQ(TagValue(info, "ACCOUNTSUM"), "1000.00");
  ASSERT_EQ(P::Send(cashier.client, {{"command", "WITHDRAW"},
                                     {"type", "bankdraft"},
                                     {"amount", "100"},
                                     {"securitycode", "K7Q2M9X"}}),
            1);
  Pump(mainClient);
  const TagList placed = TagsOf(P::Take(cashier.client));
  // The answer's tags must come in exactly this order.
  EXPECT_EQ(NamesOf(placed), (std::vector<std::string>{"command", "answer", "MESSAGE", "ORDERID"}));
  EXPECT_EQ(TagValue(placed, "ORDERID"), "1");
  EXPECT_EQ(mainClient.Balance(), 900.0);
  // Nothing of it reached the server end; other packets still do.
  EXPECT_EQ(P::Take(cashier.server), "");
  ASSERT_EQ(P::Send(cashier.client, {{"command", "CLIENTINIT"}}), 1);
  Pump(mainClient);
  EXPECT_EQ(P::Take(cashier.server), "command=CLIENTINIT");
}

// Both requests are queued before any pump.
TEST_F(MainClientTest, OnlineAnAnswerWaitsForTheClientEndAndIsMadeOnce) {
  mainClient.GoOnline();
  P cashier("TestCashier");
  ASSERT_EQ(cashier.Connect(), 1);
  // The client end holds the first answer unread, so it refuses the second.
  ASSERT_EQ(P::Send(cashier.client, {{"command", "GETUSER"}}), 1);
  ASSERT_EQ(P::Send(cashier.client, {{"command", "DEPOSIT"},
                                     {"type", "creditcard"},
                                     {"amount", "25"},
                                     {"cardtype", "MasterCard"},
                                     {"number", "5500000000000004"},
                                     {"expdate", "1299"},
                                     {"name", "Ann Player"}}),
            1);
  // Three pumps while the GETUSER answer stays unread must not book the deposit twice, nor answer
  // it early.
  for (int i = 0; i < 3; ++i) Pump(mainClient);
  EXPECT_EQ(TagValue(TagsOf(P::Take(cashier.client)), "command"), "GETUSER");
  Pump(mainClient);
  // The deposit is answered only after the client end has been emptied, as the first order.
  EXPECT_EQ(TagValue(TagsOf(P::Take(cashier.client)), "ORDERID"), "1");
  Pump(mainClient);
  EXPECT_EQ(P::Take(cashier.client), "");
  // One order, and a balance of 1000 + 25 = 1025.
  EXPECT_EQ(mainClient.OnlineFigures().orders.size(), 1u);
  EXPECT_EQ(mainClient.Balance(), 1025.0);
}

}  // namespace
