// The main client between scripted programs on the headless bus: connect,
// alive, player record, hand-back, relaying, redelivery and the balance.
#include <cmath>

#include "tests/mainclient/MainClientFixture.h"
#include "framework/link/MainClientName.h"
#include "tests/support/ScriptedProgram.h"

namespace {

using P = CScriptedProgram;

// Sends the main client's registered single message with a code and a parameter, and returns what
// the window answers.
plat::LRESULT Single(plat::HWND to, plat::WPARAM code, plat::LPARAM param) {
  return plat::SendMessage(to, plat::RegisterWindowMessage(kSingleMessageName), code, param);
}

TEST_F(MainClientTest, AProgramConnectsAndGetsThePlayerRecordBeforeAnyPacket) {
  P craps("TestCraps");
  ASSERT_EQ(craps.Connect(), 1);
  ASSERT_EQ(P::Send(craps.client, {{"command", "CLIENTINIT"}}), 1);
  Pump(mainClient);
  EXPECT_EQ(craps.recordsReceived, 1);
  EXPECT_STREQ(craps.record.GetName(), "Player");
  EXPECT_STREQ(craps.record.GetText(), "OFFLINE");
  EXPECT_EQ(craps.record.GetMoney(), 3000.0);
  EXPECT_EQ(P::Take(craps.server), "command=CLIENTINIT");
  EXPECT_EQ(mainClient.ProgramCount(), 1);
}

TEST_F(MainClientTest, AnswersTheAliveQueryAndRefusesABadConnect) {
  // Code 5 is the alive query and must answer -3.
  EXPECT_EQ(Single(mainClient.Window(), 5, 0), -3);
  EXPECT_EQ(Single(mainClient.Window(), 3, 0), 0);
  EXPECT_EQ(Single(mainClient.Window(), 3, 12345), 0);
  EXPECT_EQ(Single(mainClient.Window(), 3, plat::HandleToLParam(mainClient.Window())), 0);
  EXPECT_EQ(mainClient.ProgramCount(), 0);
}

TEST_F(MainClientTest, TakesTheFocusWhenAProgramHandsBack) {
  P craps("TestCraps");
  ASSERT_EQ(craps.Connect(), 1);
  plat::ShowWindow(mainClient.Window(), plat::SW_SHOWNORMAL);
  plat::SetForegroundWindow(craps.Window());
  // A hand-back from the program must move the foreground to the main client's window.
  EXPECT_EQ(craps.client.HandBack(), 1);
  EXPECT_EQ(plat::headless::ForegroundWindow(), mainClient.Window());
}

TEST_F(MainClientTest, RelaysEachProgramsPacketsBetweenItsOwnEndsOnly) {
  P craps("TestCraps");
  P keno("TestKeno");
  ASSERT_EQ(craps.Connect(), 1);
  EXPECT_EQ(keno.Connect(), 0);  // refused while Craps is served
  ASSERT_EQ(P::Send(craps.client, {{"command", "ROLLDICE"}}), 1);
  EXPECT_EQ(P::Send(keno.client, {{"command", "SHOOT"}}), 0);
  Pump(mainClient);
  EXPECT_EQ(P::Take(craps.server), "command=ROLLDICE");
  EXPECT_EQ(P::Take(keno.server), "");
  // Craps' own packet must not come back to its client end.
  EXPECT_EQ(P::Take(craps.client), "");
  ASSERT_EQ(P::Send(craps.server, {{"command", "BETANSWER"}, {"answer", "fail"}}), 1);
  Pump(mainClient);
  EXPECT_EQ(P::Take(craps.client), "command=BETANSWER&answer=fail");
  // After Craps vanishes and a pump, the slot is free, so keno2 connects and is relayed both ways.
  craps.Vanish();
  Pump(mainClient);
  P keno2("TestKeno2");
  ASSERT_EQ(keno2.Connect(), 1);
  ASSERT_EQ(P::Send(keno2.client, {{"command", "SHOOT"}}), 1);
  Pump(mainClient);
  EXPECT_EQ(P::Take(keno2.server), "command=SHOOT");
  ASSERT_EQ(P::Send(keno2.server, {{"command", "SHOOTanswer"}, {"answer", "ok"}}), 1);
  Pump(mainClient);
  EXPECT_EQ(P::Take(keno2.client), "command=SHOOTanswer&answer=ok");
  EXPECT_EQ(P::Take(keno2.server), "");
}

// Four packets are sent before a pump. The server end takes one at a time, so the others wait in
// the main client and come out one per Take and Pump.
TEST_F(MainClientTest, PacketsARefusingEndCouldNotTakeArriveLaterInTheirOrder) {
  P craps("TestCraps");
  ASSERT_EQ(craps.Connect(), 1);
  for (const char* n : {"1", "2", "3", "4"}) ASSERT_EQ(P::Send(craps.client, {{"command", "STEP"}, {"n", n}}), 1);
  Pump(mainClient);
  // The server end holds the first unread, so it refused the others.
  for (const char* n : {"1", "2", "3", "4"}) {
    EXPECT_EQ(P::Take(craps.server), std::string("command=STEP&n=") + n);
    if (std::string(n) == "2") {
      // A fifth packet sent while the earlier ones still wait must queue behind them; it arrives
      // only after n=4.
      ASSERT_EQ(P::Send(craps.client, {{"command", "STEP"}, {"n", "5"}}), 1);
    }
    Pump(mainClient);
  }
  EXPECT_EQ(P::Take(craps.server), "command=STEP&n=5");
  EXPECT_EQ(P::Take(craps.server), "");
}

TEST_F(MainClientTest, AProgramThatVanishesIsForgottenAndTheNextOneIsServed) {
  P craps("TestCraps");
  ASSERT_EQ(craps.Connect(), 1);
  // Three STEP packets reach the main client before the vanish, and it must drop them, not pass
  // them to the next program.
  for (int i = 0; i < 3; ++i) ASSERT_EQ(P::Send(craps.client, {{"command", "STEP"}}), 1);
  Pump(mainClient);
  craps.Vanish();
  Pump(mainClient);
  EXPECT_EQ(mainClient.ProgramCount(), 0);
  P keno("TestKeno");
  ASSERT_EQ(keno.Connect(), 1);
  ASSERT_EQ(P::Send(keno.client, {{"command", "SHOOT"}}), 1);
  Pump(mainClient);
  EXPECT_EQ(P::Take(keno.server), "command=SHOOT");
}

// Craps reports 3100, Keno starts from it and reports 3050. A restarted main client on the same
// StoreFile must hand 3050 to the next program.
TEST_F(MainClientTest, TheBalanceIsBookedFromTheProgramsAndKeptAcrossRestarts) {
  {
    P craps("TestCraps");
    ASSERT_EQ(craps.Connect(), 1);
    Pump(mainClient);
    // An answer makes the main client ask for the program's balance.
    craps.balance = 3100.0;
    ASSERT_EQ(P::Send(craps.server, {{"command", "BETDATA"}}), 1);
    Pump(mainClient);
    EXPECT_EQ(mainClient.Balance(), 3100.0);
  }
  Pump(mainClient);
  {
    P keno("TestKeno");
    ASSERT_EQ(keno.Connect(), 1);
    Pump(mainClient);
    EXPECT_EQ(keno.record.GetMoney(), 3100.0);
    keno.balance = 3050.0;
    ASSERT_EQ(P::Send(keno.server, {{"command", "WINLIST"}}), 1);
    Pump(mainClient);
    EXPECT_EQ(mainClient.Balance(), 3050.0);
  }
  mainClient.Destroy();
  // A second main client on the same store, created after the first was destroyed.
  CMainClient restarted;
  ASSERT_EQ(restarted.Create(StoreFile(), ""), 1) << restarted.FailureText();
  EXPECT_EQ(restarted.Balance(), 3050.0);
  P craps("TestCraps");
  ASSERT_EQ(craps.Connect(), 1);
  Pump(restarted);
  EXPECT_EQ(craps.record.GetMoney(), 3050.0);
  restarted.Destroy();
}

TEST_F(MainClientTest, AReportedMoneyThatIsNoNumberIsRefused) {
  P craps("TestCraps");
  ASSERT_EQ(craps.Connect(), 1);
  Pump(mainClient);
  // A NaN report is ignored, so the balance stays at the starting 3000.0.
  craps.balance = std::nan("");
  ASSERT_EQ(P::Send(craps.server, {{"command", "BETDATA"}}), 1);
  Pump(mainClient);
  EXPECT_EQ(mainClient.Balance(), 3000.0);
}

}  // namespace
