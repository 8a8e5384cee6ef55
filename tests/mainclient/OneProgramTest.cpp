// The main client serves one program at a time: a second program is
// refused while the first plays, told why, and once the first has ended it
// is served with the balance the first left, so no money is spent twice.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "mainclient/AccountStore.h"
#include "tests/mainclient/MainClientFixture.h"
#include "tests/support/ScriptedProgram.h"

namespace {

using P = CScriptedProgram;

TEST_F(MainClientTest, ASecondProgramIsRefusedUntilTheFirstEndsAndThenGetsWhatTheFirstLeft) {
  {
    P craps("TestCraps");
    ASSERT_EQ(craps.Connect(), 1);
    Pump(mainClient);
    craps.balance = 2000.0;  // lost 1000
    ASSERT_EQ(P::Send(craps.server, {{"command", "BETDATA"}}), 1);
    Pump(mainClient);
    ASSERT_EQ(mainClient.Balance(), 2000.0);
    {
      P cashier("TestCashier");
      testing::internal::CaptureStderr();
      EXPECT_EQ(cashier.Connect(), 0);
      const std::string err = testing::internal::GetCapturedStderr();
      Pump(mainClient);
      EXPECT_EQ(cashier.recordsReceived, 0);
      EXPECT_EQ(mainClient.ProgramCount(), 1);
      const std::string why =
          "TestCashier was not started: the main client serves one program at a time and is serving TestCraps. "
          "End TestCraps, then start TestCashier again.";
      EXPECT_EQ(mainClient.Notice(), why);
      EXPECT_EQ(err, "mainclient: " + why + "\n");
      // Nothing it sends is taken.
      EXPECT_EQ(P::Send(cashier.server, {{"command", "WITHDRAWanswer"}}), 0);
    }
    // The first plays on as before.
    ASSERT_EQ(P::Send(craps.client, {{"command", "ROLLDICE"}}), 1);
    Pump(mainClient);
    EXPECT_EQ(P::Take(craps.server), "command=ROLLDICE");
    EXPECT_EQ(mainClient.Balance(), 2000.0);
  }
  Pump(mainClient);
  EXPECT_EQ(mainClient.Notice(), "");
  P cashier("TestCashier");
  ASSERT_EQ(cashier.Connect(), 1);
  Pump(mainClient);
  ASSERT_EQ(cashier.recordsReceived, 1);
  EXPECT_EQ(cashier.record.GetMoney(), 2000.0);
  cashier.balance = 500.0;  // withdrew 1500
  ASSERT_EQ(P::Send(cashier.server, {{"command", "WITHDRAWanswer"}}), 1);
  Pump(mainClient);
  mainClient.Destroy();
  CAccountStore store;
  ASSERT_EQ(store.Open(StoreFile(), ""), 0) << store.Error();
  EXPECT_EQ(store.BalanceCents(), 50000);
}

TEST_F(MainClientTest, AServedProgramThatEndedBeforeItsEndWasToldDoesNotKeepTheNextOut) {
  P craps(" TestCraps  ");  // named by its title, without the blanks
  ASSERT_EQ(craps.Connect(), 1);
  Pump(mainClient);
  EXPECT_EQ(mainClient.Program(0).name, "TestCraps");
  craps.Vanish();  // the notice of its end still waits in the queue
  P keno("TestKeno");
  ASSERT_EQ(keno.Connect(), 1);
  Pump(mainClient);
  EXPECT_EQ(mainClient.ProgramCount(), 1);
  EXPECT_EQ(keno.recordsReceived, 1);
  EXPECT_EQ(mainClient.Program(0).name, "TestKeno");
}

// A program started by hand while one the main client started has yet to
// connect is not taken for it: it would record its rounds into the other
// program's saved game.
TEST_F(MainClientTest, AProgramStartedByHandIsNotTakenForTheOneStartedHere) {
  mainClient.ExpectProgram("craps", folder.Path(), static_cast<plat::DWORD>(::getpid()) + 1);
  P byHand("TestKeno");
  ASSERT_EQ(byHand.Connect(), 1);
  Pump(mainClient);
  EXPECT_EQ(mainClient.Program(0).name, "TestKeno");
  EXPECT_EQ(mainClient.Program(0).processId, 0u);
  EXPECT_EQ(mainClient.Idle(), 0);  // craps is still awaited
}

// Closed while a program plays, the main client stays and says why: the
// program would go on showing a balance no one keeps.
TEST_F(MainClientTest, ItIsNotClosedUnderAProgramThatPlays) {
  const auto quitWaits = [] {
    plat::MSG msg;
    return plat::PeekMessage(&msg, nullptr, plat::WM_QUIT, plat::WM_QUIT, plat::PM_REMOVE) != 0;
  };
  P craps("TestCraps");
  ASSERT_EQ(craps.Connect(), 1);
  Pump(mainClient);
  plat::SendMessage(mainClient.Window(), plat::WM_CLOSE, 0, 0);
  EXPECT_FALSE(quitWaits());
  EXPECT_NE(mainClient.Notice().find("End TestCraps, then close the main client."), std::string::npos)
      << mainClient.Notice();
  craps.Vanish();
  Pump(mainClient);
  EXPECT_EQ(mainClient.Notice(), "");
  plat::SendMessage(mainClient.Window(), plat::WM_CLOSE, 0, 0);
  EXPECT_TRUE(quitWaits());
}

}  // namespace
