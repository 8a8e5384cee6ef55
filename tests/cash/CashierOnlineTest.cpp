// The whole cashier online on the headless backend against the stand-in
// main client's core in the same process: the start-up requests, credit
// card deposits with a new card and with the card on file, a refused
// deposit, a wire transfer, a new security code and the account log.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "cash/AccountLogDialog.h"
#include "cash/CashierClient.h"
#include "cash/CashierLayout.h"
#include "cash/CashierProgram.h"
#include "cash/OrderTypes.h"
#include "cash/TransactionDialog.h"
#include "cash/TransactionLayout.h"
#include "cash/art/CashierSheet.h"
#include "framework/link/Comm.h"
#include "framework/shell/Buttons.h"
#include "framework/shell/ShellGlobals.h"
#include "mainclient/MainClient.h"
#include "platform/include/plat/headless.h"
#include "platform/include/plat/window.h"
#include "tests/cash/CashierRun.h"
#include "tests/support/MainClientSession.h"
#include "tests/support/TempFolder.h"

namespace {

// The box expected online: unlike an empty charge, the order types here give Western Union Money
// Transfer a $10.00 deposit charge, so the box names that charge in money.
constexpr char kTooLongBox[] =
    "The service charge text of Western Union Money Transfer is too long to show on its page.\n"
    "Its service charge is $10.00 per deposit.";

using R = CashierRun;
using plat::HWND;
namespace headless = plat::headless;

// Kept at namespace scope because LogSent is a plain function with no captures. SetUp clears it
// before each test.
std::vector<std::string> gSent;  // the client end's packets, as sent

// Only calls with code 1 are recorded. Encode hands back a heap string that this callback must
// free; a null result records nothing, and freeing null does nothing.
void LogSent(CComm& comm, int code) {
  if (code != 1) return;
  char* text = comm.sendList.Encode();
  if (text != nullptr) gSent.emplace_back(text);
  std::free(text);
}

// Cuts each packet at its first '&'. A packet without one, such as "command=ENDMODULE", is kept
// whole, since find gives npos and substr(0, npos) takes everything.
std::vector<std::string> SentCommands() {
  std::vector<std::string> commands;
  for (const std::string& p : gSent) commands.push_back(p.substr(0, p.find('&')));
  return commands;
}

std::vector<std::string> Commands(std::initializer_list<const char*> names) {
  std::vector<std::string> out;
  for (const char* n : names) out.push_back(std::string("command=") + n);
  return out;
}

// rfind(..., 0) == 0 is a starts-with test. Because of the &&, nth is only counted down on packets
// that match, so nth 1 is the second DEPOSIT, not the second packet. The pointer points into gSent
// and is only good until gSent changes.
const std::string* SentPacket(const char* command, int nth = 0) {
  for (const std::string& p : gSent) {
    if (p.rfind(std::string("command=") + command, 0) == 0 && nth-- == 0) return &p;
  }
  return nullptr;
}

void Close() { plat::PostMessage(gMainWindow, plat::WM_CLOSE, 0, 0); }
// Either box ends a transaction: kWaitAcknowledge after one that booked, kInfoAcknowledge after a
// refusal. Deposit can therefore acknowledge whichever comes.
bool Acknowledging() { return R::InState(cash::kWaitAcknowledge) || R::InState(cash::kInfoAcknowledge); }

class CashierOnlineTest : public ::testing::Test {
 protected:
  // gSent outlives each test, so it is emptied here.
  void SetUp() override {
    gSent.clear();
    session.online = 1;
    // The packets are logged from the first moment the program idles.
    session.When([] { return gMainWindow != nullptr; }, [] { SetWaitCallback(gClientComm, LogSent); });
  }
  // The transaction dialog acts as script; the deposit confirmation says OK.
  static void Dialogs(std::function<void(HWND)> script) {
    // The script is captured by value, so it outlives the call to Dialogs. Any dialog other than
    // these two is left untouched by this handler.
    headless::SetDialogHandler([script](int id, HWND dialog) {
      if (id == kTransactionDialogId) script(dialog);
      if (id == kDepositConfirmDialogId) headless::ClickControl(dialog, plat::IDOK);
    });
  }
  // Card type item 0 is sent as cardtype=VISA. An empty code is enough for amounts up to $500.
  static void NewCardDeposit(HWND dialog, const char* amount, const char* code) {
    headless::TypeText(dialog, kCardNumberId, "4111111111111111");
    headless::TypeText(dialog, kExpiryDateId, "1229");
    headless::TypeText(dialog, kCardholderId, "Ada Player");
    headless::SelectItem(dialog, kCardTypeId, 0);
    headless::TypeText(dialog, kCardAmountId, amount);
    headless::TypeText(dialog, kSecurityCodeId, code);
    headless::ClickControl(dialog, plat::IDOK);
  }
  // A deposit from the menu to its acknowledged box.
  void Deposit(std::function<void(HWND)> script) {
    // Two script steps: the menu step and the acknowledgement. Calling Deposit twice queues two
    // whole deposits. The handler is set before the click, so it is in place when the transaction
    // dialog opens.
    session.When(R::InMenu, [script] {
      Dialogs(script);
      R::ClickButton(cash::kButtonConfirm);
    });
    session.When(Acknowledging, [] { R::ClickButton(cash::kButtonAcknowledge); });
  }

  TempFolder root;
  // Members are built in declaration order, so root exists before the session takes its path.
  CMainClientSession session{root.Path(), cash::kCashierGame, cash::art::kProgram, cash::art::CashierSheet()};
};

TEST_F(CashierOnlineTest, TheStartUpAsksForUserCardsFiguresOrderTypesAndTheCardOnFile) {
  double balance = -1;
  std::string name;
  int viewLog = 0;
  session.When(R::InMenu, [&] {
    balance = R::Record()->accountSum;
    name = gCashierUser.name;
    // Online the View log button is enabled, unlike offline, where the log is refused.
    viewLog = IsButtonEnabled(cash::kButtonViewLog);
    Close();
  });
  EXPECT_EQ(session.Run(0), 0);
  // The five start-up requests in this order, then only ENDMODULE from the Close: reaching the
  // menu sends nothing more.
  EXPECT_EQ(SentCommands(), Commands({"GETUSER", "GETVALIDCARDS", "GETACCOUNTINFO", "GETORDERTYPEINFO",
                                      "GETCREDITCARDINFO", "ENDMODULE"}));
  EXPECT_EQ(balance, 1000.0);
  EXPECT_EQ(name, "Player");
  EXPECT_EQ(viewLog, 1);
}

// The order types arrive with a charge template too long to compose: its
// box shows once and the menu comes up as ever.
TEST_F(CashierOnlineTest, ATooLongChargeTemplateShowsOneBoxAndTheMenuFollows) {
  // The table keeps only tooLong's c_str pointer, so the string must stay alive through Run. It is
  // set once the window exists.
  const std::string tooLong(kChargeTemplateMax + 1, 'x');
  session.When([] { return gMainWindow != nullptr; },
               [&] { gOrderTypes[kOrderMoneyTransfer].chargeTemplate = tooLong.c_str(); });
  int boxes = -1;
  session.When(R::InMenu, [&] {
    boxes = R::Boxes(kTooLongBox, kChargeTemplateTooLongCaption);
    Close();
  });
  EXPECT_EQ(session.Run(0), 0);
  // gOrderTypes is global and still points into tooLong; resetting it keeps that pointer out of
  // later tests.
  ResetOrderTypes();
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(SentCommands(), Commands({"GETUSER", "GETVALIDCARDS", "GETACCOUNTINFO", "GETORDERTYPEINFO",
                                      "GETCREDITCARDINFO", "ENDMODULE"}));
}

// $100 with a new card (its tags sent and kept by the main client), then
// $50 with the card on file (no card tags): $1150.
TEST_F(CashierOnlineTest, ACardDepositWithANewCardThenWithTheCardOnFile) {
  Deposit([](HWND dialog) { NewCardDeposit(dialog, "100", ""); });
  // Only the amount is typed; the card on file supplies the rest, so no card tags are sent
  // (checked at the end).
  Deposit([](HWND dialog) {
    headless::TypeText(dialog, kCardAmountId, "50");
    headless::ClickControl(dialog, plat::IDOK);
  });
  double balance = -1;
  session.When(R::InMenu, [&] {
    balance = R::Record()->accountSum;
    Close();
  });
  EXPECT_EQ(session.Run(0), 0);
  const std::string* first = SentPacket("DEPOSIT", 0);
  const std::string* second = SentPacket("DEPOSIT", 1);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // The space in the cardholder's name goes out as '+'.
  EXPECT_NE(first->find("&cardtype=VISA&number=4111111111111111&expdate=1229&name=Ada+Player"), std::string::npos)
      << *first;
  EXPECT_EQ(second->find("cardtype"), std::string::npos) << *second;
  EXPECT_EQ(second->find("number="), std::string::npos) << *second;
  // 1000 + 100 + 50 = 1150, both in the cashier's record and in the session's finalBalance.
  EXPECT_EQ(balance, 1150.0);
  EXPECT_EQ(session.finalBalance, 1150.0);
}

// $600 is above the $500 that goes without the code; a wrong code is
// refused by the main client: INFO, the acknowledgement, and the menu
// without the figures.
TEST_F(CashierOnlineTest, ARefusedDepositShowsInfoAndReturnsWithoutTheFigures) {
  session.When(R::InMenu, [] {
    Dialogs([](HWND dialog) { NewCardDeposit(dialog, "600", "WRONG12"); });
    R::ClickButton(cash::kButtonConfirm);
  });
  bool infoShown = false;
  session.When([] { return R::InState(cash::kInfoAcknowledge); }, [&] {
    infoShown = R::Drawn(cash::kInfoBox);
    R::ClickButton(cash::kButtonAcknowledge);
  });
  double balance = -1;
  session.When(R::InMenu, [&] {
    balance = R::Record()->accountSum;
    Close();
  });
  EXPECT_EQ(session.Run(0), 0);
  const std::vector<std::string> commands = SentCommands();
  ASSERT_GE(commands.size(), 3u);
  // No GETACCOUNTINFO follows the refused DEPOSIT, so the figures are not reloaded and the balance
  // stays at 1000.
  EXPECT_EQ(std::vector<std::string>(commands.end() - 3, commands.end()),
            Commands({"GETCREDITCARDINFO", "DEPOSIT", "ENDMODULE"}));
  EXPECT_EQ(balance, 1000.0);
  EXPECT_TRUE(infoShown);
}

// The main client refuses an expired card (the calendar stands at January
// 2024): the INFO box, and the next deposit dialog comes back with all that
// was typed; the expiry date mended, the same order books.
TEST_F(CashierOnlineTest, ARefusedCardComesBackInTheNextDialogAndBooksOnceMended) {
  session.When(R::InMenu, [] {
    Dialogs([](HWND dialog) {
      headless::TypeText(dialog, kCardNumberId, "4111111111111111");
      // 1223 lies before the January 2024 calendar, so the main client refuses the card. No card
      // type is chosen here.
      headless::TypeText(dialog, kExpiryDateId, "1223");
      headless::TypeText(dialog, kCardholderId, "Ada Player");
      headless::TypeText(dialog, kBankPhoneId, "555-0100");
      headless::TypeText(dialog, kCardAmountId, "100");
      headless::ClickControl(dialog, plat::IDOK);
    });
    R::ClickButton(cash::kButtonConfirm);
  });
  std::size_t ordersAtRefusal = 99;
  session.When([] { return R::InState(cash::kInfoAcknowledge); }, [&] {
    // Zero orders at the refusal shows that the main client booked nothing.
    ordersAtRefusal = CMainClientSession::MainClient()->OnlineFigures().orders.size();
    R::ClickButton(cash::kButtonAcknowledge);
  });
  std::vector<std::string> shown;
  // The second dialog reads back the five fields typed before, then changes only the expiry date.
  Deposit([&](HWND dialog) {
    for (int id : {kCardAmountId, kCardNumberId, kExpiryDateId, kCardholderId, kBankPhoneId}) {
      char text[64];
      plat::GetDlgItemText(dialog, id, text, sizeof text);
      shown.push_back(text);
    }
    headless::TypeText(dialog, kExpiryDateId, "1229");
    headless::ClickControl(dialog, plat::IDOK);
  });
  double balance = -1;
  session.When(R::InMenu, [&] {
    balance = R::Record()->accountSum;
    Close();
  });
  EXPECT_EQ(session.Run(0), 0);
  EXPECT_EQ(ordersAtRefusal, 0u);
  EXPECT_EQ(shown, (std::vector<std::string>{"100", "4111111111111111", "1223", "Ada Player", "555-0100"}));
  const std::string* second = SentPacket("DEPOSIT", 1);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second->find("&expdate=1229&"), std::string::npos) << *second;
  // 1000 + 100 = 1100: only the mended order booked.
  EXPECT_EQ(balance, 1100.0);
}

// $250 by wire transfer with the account's code: $750 left.
TEST_F(CashierOnlineTest, AWireTransferWithdrawal) {
  session.When(R::InMenu, [] {
    Dialogs([](HWND dialog) {
      // Tab 2 holds the wire transfer fields typed next. The code K7Q2M9X is the account's own
      // (see the security code test).
      headless::SelectTab(dialog, kTabControlId, 2);
      headless::TypeText(dialog, kWithdrawAmountId, "250");
      headless::TypeText(dialog, kBankCodeId, "DEUTDEFF");
      headless::TypeText(dialog, kAccountNoId, "12345678");
      headless::TypeText(dialog, kAccountNameId, "Ada Player");
      headless::TypeText(dialog, kBankNameId, "Harbour Bank");
      headless::TypeText(dialog, kBankAddress1Id, "1 Quay");
      headless::TypeText(dialog, kBankTownId, "Lakeside");
      headless::TypeText(dialog, kBankCountryId, "USA");
      headless::TypeText(dialog, kSecurityCodeId, "K7Q2M9X");
      headless::ClickControl(dialog, plat::IDOK);
    });
    // Withdraw is chosen before Confirm, so the transaction opens as a withdrawal.
    R::ClickButton(cash::kButtonWithdraw);
    R::ClickButton(cash::kButtonConfirm);
  });
  std::vector<std::string> beforeAcknowledge;
  session.When(Acknowledging, [&] {
    beforeAcknowledge = SentCommands();
    R::ClickButton(cash::kButtonAcknowledge);
  });
  double balance = -1;
  session.When(R::InMenu, [&] {
    balance = R::Record()->accountSum;
    Close();
  });
  EXPECT_EQ(session.Run(0), 0);
  ASSERT_GE(beforeAcknowledge.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(beforeAcknowledge.end() - 3, beforeAcknowledge.end()),
            Commands({"GETCREDITCARDINFO", "WITHDRAW", "GETACCOUNTINFO"}));
  const std::string* withdraw = SentPacket("WITHDRAW");
  ASSERT_NE(withdraw, nullptr);
  // Type, amount and security code come first and in this order.
  EXPECT_EQ(withdraw->rfind("command=WITHDRAW&type=wiretransfer&amount=250&securitycode=K7Q2M9X", 0), 0u) << *withdraw;
  EXPECT_EQ(balance, 750.0);
}

// The security code page's request: REQUESTSECURITYCODE and the main
// client's message in a "Message" box; the code it made is the account's.
TEST_F(CashierOnlineTest, ANewSecurityCodeIsRequestedAndItsMessageShown) {
  std::string before;
  session.When(R::InMenu, [&] {
    before = CMainClientSession::MainClient()->OnlineFigures().securityCode;
    Dialogs([](HWND dialog) {
      // Tab 3 holds the request button. OK then closes the dialog after the request.
      headless::SelectTab(dialog, kTabControlId, 3);
      headless::ClickControl(dialog, kRequestCodeId);
      headless::ClickControl(dialog, plat::IDOK);
    });
    R::ClickButton(cash::kButtonConfirm);
  });
  std::string after;
  session.When([] { return R::Boxes("A new security code has been made; your old code is no longer valid.", "Message") == 1; },
               [&] { after = CMainClientSession::MainClient()->OnlineFigures().securityCode; });
  session.When(R::InMenu, Close);
  EXPECT_EQ(session.Run(0), 0);
  // end()[-2] is the second-to-last packet; the last is the ENDMODULE sent by Close.
  EXPECT_EQ(SentCommands().end()[-2], "command=REQUESTSECURITYCODE");
  EXPECT_EQ(before, "K7Q2M9X");
  // The new code has the same seven characters as the old one, but differs from it.
  EXPECT_EQ(after.size(), 7u);
  EXPECT_NE(after, before);
}

// Two deposits, then View log: the newest order first.
TEST_F(CashierOnlineTest, TheAccountLogListsTheNewestOrderFirst) {
  Deposit([](HWND dialog) { NewCardDeposit(dialog, "100", ""); });
  Deposit([](HWND dialog) {
    headless::TypeText(dialog, kCardAmountId, "40");
    headless::ClickControl(dialog, plat::IDOK);
  });
  std::vector<std::string> ids, amounts;
  session.When(R::InMenu, [&] {
    // This handler replaces the one Dialogs set up. Column 1 holds the order id, column 4 the
    // amount.
    headless::SetDialogHandler([&](int id, HWND dialog) {
      if (id != kAccountLogDialogId) return;
      HWND list = plat::GetDlgItem(dialog, kAccountLogListId);
      char text[64];
      for (int row = 0; row < plat::ListView_GetItemCount(list); ++row) {
        plat::ListView_GetItemText(list, row, 1, text, sizeof text);
        ids.push_back(text);
        plat::ListView_GetItemText(list, row, 4, text, sizeof text);
        amounts.push_back(text);
      }
      headless::ClickControl(dialog, plat::IDOK);
    });
    R::ClickButton(cash::kButtonViewLog);
  });
  // InMenu alone would already be true before View log opens. The ids check holds the Close until
  // the log has been read.
  session.When([&] { return !ids.empty() && R::InMenu(); }, Close);
  EXPECT_EQ(session.Run(0), 0);
  // Ids 2 and 1: the $40 deposit, made second, is listed first.
  EXPECT_EQ(ids, (std::vector<std::string>{"2", "1"}));
  EXPECT_EQ(amounts, (std::vector<std::string>{"$40.00", "$100.00"}));
}

}  // namespace
