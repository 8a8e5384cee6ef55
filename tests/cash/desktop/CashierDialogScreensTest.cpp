// The person check of the cashier's dialogs: every page of both dialogs,
// online and offline, the deposit confirmation and the account log shown on
// the desktop and saved as screenshots for a person to look at. And the
// amount edit under real keys and clicks: Enter and OK treat it alike.
#include <QLineEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

#include "cash/AccountLogDialog.h"
#include "cash/CashierClientRecord.h"
#include "cash/CashierResources.h"
#include "cash/OrderForm.h"
#include "cash/OrderTypes.h"
#include "cash/TransactionDialog.h"
#include "cash/TransactionLayout.h"
#include "cash/art/CashierDialogArt.h"
#include "framework/link/Comm.h"
#include "framework/shell/ShellGlobals.h"
#include "platform/desktop/WindowTable.h"
#include "platform/include/plat/plat.h"
#include "tests/platform/contract/Pump.h"
#include "tests/platform/contract/RealInput.h"
#include "tests/support/CaptureTransport.h"
#include "tests/support/TempFolder.h"

using namespace plat;

namespace {

constexpr UINT kShoot = WM_USER + 300;
constexpr DWORD kSettle = 400;

std::string gShotName;
DLGPROC gInner = nullptr;
int gHeaderInk = -1;  // dark pixels under the account log's two header markers
std::vector<std::string> gCutCells;  // account log texts wider than their column

template <class W>
W* WidgetOf(HWND dialog, int id) {
  desktop::CWindow* w = desktop::Windows().Find(GetDlgItem(dialog, id));
  return w ? static_cast<W*>(w->widget) : nullptr;
}

// The list view's headers and cells that do not fit their columns, as the
// view draws them: the text with the cell's margins.
std::vector<std::string> CutCells(HWND dialog) {
  std::vector<std::string> cut;
  auto* view = WidgetOf<QTreeWidget>(dialog, kAccountLogListId);
  if (!view) return {"no list view"};
  const QFontMetrics metrics(view->font());
  const auto fits = [&](const QString& text, int column) {
    return metrics.horizontalAdvance(text) + 12 <= view->columnWidth(column);
  };
  for (int c = 0; c < view->columnCount(); ++c) {
    if (!fits(view->headerItem()->text(c), c)) cut.push_back(view->headerItem()->text(c).toStdString());
    for (int r = 0; r < view->topLevelItemCount(); ++r) {
      if (!fits(view->topLevelItem(r)->text(c), c)) cut.push_back(view->topLevelItem(r)->text(c).toStdString());
    }
  }
  return cut;
}

// The dark pixels the dialog shows from the marker control's top left to
// its bottom right, moved down and right by the header's offset.
int BlackPixelsNear(HWND dialog, int markerId) {
  RECT r{};
  HWND marker = GetDlgItem(dialog, markerId);
  if (!GetClientRect(marker, &r) || !MapWindowRect(marker, dialog, &r)) return 0;
  HDC hdc = GetDC(dialog);
  int black = 0;
  for (int y = r.top; y < r.bottom + 11; ++y) {
    for (int x = r.left; x < r.right + 10; ++x) {
      const COLORREF c = GetPixel(hdc, x, y);
      black += c != CLR_INVALID && GetRValue(c) + GetGValue(c) + GetBValue(c) < 200;
    }
  }
  ReleaseDC(dialog, hdc);
  return black;
}

// The screen area of the dialog saved as a PNG in the build's screen folder.
bool SaveDialog(HWND dialog, const std::string& name) {
  RECT r;
  if (!GetWindowRect(dialog, &r)) return false;
  const std::string path = std::string(CASH_SCREEN_DIR) + "/" + name + ".png";
  const std::string command = "import -window root -crop " + std::to_string(r.right - r.left) + "x" +
                              std::to_string(r.bottom - r.top) + "+" + std::to_string(r.left) + "+" +
                              std::to_string(r.top) + " +repage png:" + path + " 2>/dev/null";
  return std::system(command.c_str()) == 0 && FileExists(path);
}

// Forwards to the dialog's own procedure; on the posted shot it lets the
// display settle, saves the dialog and cancels it.
INT_PTR ShootingProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == kShoot) {
    contract::PumpFor(kSettle);
    EXPECT_TRUE(SaveDialog(dialog, gShotName)) << gShotName;
    if (gInner == AccountLogDlgProc) {
      gHeaderInk = std::min(BlackPixelsNear(dialog, kLogUserId), BlackPixelsNear(dialog, kLogBalanceId));
      gCutCells = CutCells(dialog);
    }
    PostMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    return TRUE;
  }
  const INT_PTR result = gInner(dialog, msg, wParam, lParam);
  if (msg == WM_INITDIALOG) PostMessage(dialog, kShoot, 0, 0);
  return result;
}

void SelectTab(HWND dialog, int index) {
  HWND tab = GetDlgItem(dialog, kTabControlId);
  NMHDR header{tab, kTabControlId, TCN_SELCHANGING};
  SendMessage(dialog, WM_NOTIFY, kTabControlId, reinterpret_cast<LPARAM>(&header));
  TabCtrl_SetCurSel(tab, index);
  header.code = TCN_SELCHANGE;
  SendMessage(dialog, WM_NOTIFY, kTabControlId, reinterpret_cast<LPARAM>(&header));
}

int gTab = 0;
INT_PTR TabProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  const INT_PTR result = TransactionDlgProc(dialog, msg, wParam, lParam);
  if (msg == WM_INITDIALOG && gTab > 0) SelectTab(dialog, gTab);
  return result;
}

// The amount dialog under real input. A refusal box runs its own loop, so a
// watcher outside the program waits for it, answers it with a real Enter and
// notes it in the boxes file, one line a box.
constexpr UINT kPlay = WM_USER + 301;
constexpr DWORD kInputWait = 20000;  // real input through a loaded X server
std::string gBoxesFile;

std::string AmountText(HWND dialog) {
  char text[64];
  GetDlgItemText(dialog, kCardAmountId, text, sizeof text);
  return text;
}

int BoxesAnswered() {
  std::FILE* f = std::fopen(gBoxesFile.c_str(), "r");
  if (!f) return 0;
  int lines = 0;
  for (int c; (c = std::fgetc(f)) != EOF;) lines += c == '\n';
  std::fclose(f);
  return lines;
}

void AnswerTheNextBox() {
  // Activated through a window manager, or given the focus without one.
  const std::string script = gBoxesFile + ".sh";
  std::FILE* f = std::fopen(script.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fprintf(f,
               "id=$(timeout --foreground 60 xdotool search --sync --onlyvisible --name '^Amount$' | head -1) "
               "|| exit 1\n"
               "xdotool windowactivate --sync \"$id\" || xdotool windowfocus --sync \"$id\" || exit 1\n"
               "xdotool key Return && echo box >> '%s'\n",
               gBoxesFile.c_str());
  std::fclose(f);
  // In a session of its own, so that the test can end it with its children.
  const std::string pids = gBoxesFile + ".pids";
  ASSERT_EQ(std::system(("setsid sh '" + script + "' >/dev/null 2>&1 & echo $! >> '" + pids + "'").c_str()), 0);
}

// Ends the watchers still waiting: a box that never came must not leave one
// behind to answer another test's box.
void EndWatchers() {
  std::FILE* f = std::fopen((gBoxesFile + ".pids").c_str(), "r");
  if (!f) return;
  for (long pid = 0; std::fscanf(f, "%ld", &pid) == 1;) {
    if (pid > 1) kill(static_cast<pid_t>(-pid), SIGTERM);
  }
  std::fclose(f);
}

void PointAt(HWND control, const char* then) {
  RECT r;
  GetWindowRect(control, &r);
  contract::Xdotool("mousemove " + std::to_string((r.left + r.right) / 2) + " " +
                    std::to_string((r.top + r.bottom) / 2) + " " + then);
}

// Clicks into the amount edit, empties it and types text with real keys.
bool TypeAmount(HWND dialog, const char* text) {
  PointAt(GetDlgItem(dialog, kCardAmountId), "click 1");
  SetDlgItemText(dialog, kCardAmountId, "");
  contract::Xdotool(std::string("type -- '") + text + "'");
  return contract::PumpUntil([&] { return AmountText(dialog) == text; }, kInputWait);
}

bool Refused(HWND dialog, int boxes) {
  return contract::PumpUntil([&] { return BoxesAnswered() == boxes && IsWindowEnabled(dialog); }, kInputWait);
}

void PlayAmounts(HWND dialog) {
  ASSERT_TRUE(TypeAmount(dialog, "150.75"));
  AnswerTheNextBox();
  contract::Xdotool("key Return");
  ASSERT_TRUE(Refused(dialog, 1));
  EXPECT_EQ(AmountText(dialog), "150.75");
  ASSERT_TRUE(TypeAmount(dialog, "1,000"));
  AnswerTheNextBox();
  PointAt(GetDlgItem(dialog, IDOK), "click 1");
  ASSERT_TRUE(Refused(dialog, 2));
  EXPECT_EQ(AmountText(dialog), "1,000");
  ASSERT_TRUE(TypeAmount(dialog, "150"));
  contract::Xdotool("key Return");  // books: the dialog ends
}

INT_PTR AmountKeysProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == kPlay) {
    PlayAmounts(dialog);
    if (BoxesAnswered() < 2) EndDialog(dialog, -2);
    return TRUE;
  }
  const INT_PTR result = TransactionDlgProc(dialog, msg, wParam, lParam);
  if (msg == WM_INITDIALOG) PostMessage(dialog, kPlay, 0, 0);
  return result;
}

// The player types an amount as soon as the dialog shows, with no click
// into the edit first, and presses Enter.
INT_PTR TypeStraightAwayProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == kPlay) {
    QWidget* top = desktop::Windows().Find(dialog)->widget;
    contract::Xdotool("windowactivate --sync " + std::to_string(top->winId()) + " || xdotool windowfocus --sync " +
                      std::to_string(top->winId()));
    if (!contract::PumpUntil([&] { return top->isActiveWindow(); }, kInputWait)) EndDialog(dialog, -2);
    contract::Xdotool("type -- 150");
    contract::PumpUntil([&] { return AmountText(dialog) == "150"; }, kInputWait);
    contract::Xdotool("key Return");
    return TRUE;
  }
  const INT_PTR result = TransactionDlgProc(dialog, msg, wParam, lParam);
  if (msg == WM_INITDIALOG) PostMessage(dialog, kPlay, 0, 0);
  return result;
}

class CashierDialogScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder.Path().empty());
    ASSERT_EQ(cash::art::WriteCashierDialogArt(folder.Path(), "cashier"), 1);
    ASSERT_EQ(folder.Enter("games/cashier"), 1);
    ASSERT_EQ(gCashierBackground.LoadFile(kBackgroundPictureFile), 1);
    RegisterCashierResources();
    gPlayerRecord.SetName("Ada");
    CopyField(gCashierUser.pin, sizeof gCashierUser.pin, "123456");
    CopyField(gCashierUser.name, sizeof gCashierUser.name, "Ada Player");
    CopyField(gCashierUser.address1, sizeof gCashierUser.address1, "Mill Lane 4");
    CopyField(gCashierUser.zipcode, sizeof gCashierUser.zipcode, "12345");
    CopyField(gCashierUser.town, sizeof gCashierUser.town, "Brookfield");
    CopyField(gCashierUser.country, sizeof gCashierUser.country, "Freeland");
    gOrderLimits[kOrderCreditCard] = OrderLimits{0, 20, 2000, 0, 0, 0};
    gOrderLimits[kOrderWireTransfer] = OrderLimits{0, 0, 0, 25, 100, 5000};
    gOrderLimits[kOrderBankDraftWithdraw] = OrderLimits{0, 0, 0, 10, 50, 2000};
    record.accountSum = 1234.5;
    record.securityLimit = 100;
    record.currentSecurityLimit = 80;
    record.max24HourCardDeposit = 2500;
    record.max24HourCardDepositCount = 3;
  }
  void TearDown() override { gCashierBackground.Free(); }

  void ShootPage(int mode, int tab, const std::string& name) {
    ASSERT_EQ(ComposeOrderTexts(gCashierMode == kModeOffline), 1);
    SetTransactionMode(mode);
    gTab = tab;
    gInner = TabProc;
    gShotName = name;
    EXPECT_EQ(DialogBoxParam(nullptr, kTransactionDialogId, nullptr, ShootingProc, reinterpret_cast<LPARAM>(&record)),
              0);
  }

  CashierClientRecord record{};
  TempFolder folder;
};

TEST_F(CashierDialogScreens, EveryPageOnlineAndOffline) {
  for (const int mode : {kModeOnline, kModeOffline}) {
    gCashierMode = mode;
    const std::string where = mode == kModeOnline ? "online" : "offline";
    for (int tab = 0; tab < 4; ++tab) ShootPage(kDepositDialog, tab, "deposit-" + where + "-" + std::to_string(tab));
    for (int tab = 0; tab < 3; ++tab) ShootPage(kWithdrawDialog, tab, "withdraw-" + where + "-" + std::to_string(tab));
  }
}

TEST_F(CashierDialogScreens, TheConfirmationAndTheAccountLog) {
  CopyField(gOrderForm.amount, "75");
  gInner = DepositConfirmDlgProc;
  gShotName = "confirmation";
  EXPECT_EQ(DialogBoxParam(nullptr, kDepositConfirmDialogId, nullptr, ShootingProc, 0), 2);
  CComm comm;
  comm.Init("clientout.log", "clientin.log");
  comm.SetTransport(new CCaptureTransport);
  // The main client's widest texts: its date format, the longest order type,
  // a withdrawal of four figures with a charge of two, and its comments on
  // a card and on a wire to the longest account number.
  const char answer[] =
      "command=GETORDERLOG&answer=ok&orderid=7&date=2024-03-01 09:15&type=creditcard&state=accepted&"
      "amount=25.00&service=0&comment=American Express ending 0005&orderid=9&date=2024-03-02 10:00&"
      "type=bankdraft&state=accepted&amount=-50.00&service=-15.00&comment=Bank draft to the address on file&"
      "orderid=1088&date=2024-12-28 23:58&type=wiretransfer&state=accepted&amount=-2500.00&service=-25.00&"
      "comment=Wire transfer to account 12345678901234567890";
  comm.OnDataReceived(answer, sizeof answer);
  comm.RewindReceived();
  AccountLogSource source{&comm, &record};
  gInner = AccountLogDlgProc;
  gShotName = "account-log";
  EXPECT_EQ(DialogBoxParam(nullptr, kAccountLogDialogId, nullptr, ShootingProc, reinterpret_cast<LPARAM>(&source)),
            0);
  // "User:" and the balance are drawn, not left to the grey background.
  EXPECT_GT(gHeaderInk, 20);
  EXPECT_EQ(gCutCells, std::vector<std::string>{}) << "texts cut in the account log";
}

// The pages with a security code, and whether each hid what is typed there.
std::vector<int> gCodeTabs;
std::vector<int> gCodeHidden;

INT_PTR CodePagesProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  const INT_PTR result = TabProc(dialog, msg, wParam, lParam);
  if (msg != WM_INITDIALOG) return result;
  for (const int tab : gCodeTabs) {
    SelectTab(dialog, tab);
    auto* code = WidgetOf<QLineEdit>(dialog, kSecurityCodeId);
    gCodeHidden.push_back(code && code->echoMode() == QLineEdit::Password ? 1 : 0);
  }
  EndDialog(dialog, 0);
  return result;
}

// What the player types as the card's security code is hidden on screen.
TEST_F(CashierDialogScreens, TheSecurityCodeIsTypedUnseen) {
  gCashierMode = kModeOnline;
  ASSERT_EQ(ComposeOrderTexts(false), 1);
  gCodeHidden.clear();
  gTab = 0;
  const std::pair<int, std::vector<int>> dialogs[] = {{kDepositDialog, {0}}, {kWithdrawDialog, {1, 2}}};
  for (const auto& [mode, tabs] : dialogs) {
    SetTransactionMode(mode);
    gCodeTabs = tabs;
    EXPECT_EQ(DialogBoxParam(nullptr, kTransactionDialogId, nullptr, CodePagesProc, reinterpret_cast<LPARAM>(&record)),
              0);
  }
  EXPECT_EQ(gCodeHidden, (std::vector<int>{1, 1, 1}));
}

// Offline, an amount that is not whole dollars is refused whether the
// player presses Enter in the edit (the focus stays) or clicks OK (it
// leaves), and the edit keeps the text; whole dollars by Enter then book.
TEST_F(CashierDialogScreens, EnterAndOkRefuseTheSameAmountAndKeepItOnDesktop) {
  ASSERT_EQ(std::system("command -v xdotool >/dev/null"), 0) << "scripts/setup installs xdotool";
  gCashierMode = kModeOffline;
  ASSERT_EQ(ComposeOrderTexts(1), 1);
  SetTransactionMode(kDepositDialog);
  gOrderForm = OrderForm{};
  gBoxesFile = folder.Path() + "/boxes";
  EXPECT_EQ(DialogBoxParam(nullptr, kTransactionDialogId, nullptr, AmountKeysProc, reinterpret_cast<LPARAM>(&record)),
            1);
  EndWatchers();
  EXPECT_EQ(BoxesAnswered(), 2);
  EXPECT_STREQ(gOrderForm.amount, "150");
}

// The amount shown as the dialog opens is replaced by what is typed, not
// booked by the Enter that follows it.
TEST_F(CashierDialogScreens, AnAmountTypedAsTheDialogOpensIsTheOneBooked) {
  ASSERT_EQ(std::system("command -v xdotool >/dev/null"), 0) << "scripts/setup installs xdotool";
  gCashierMode = kModeOffline;
  ASSERT_EQ(ComposeOrderTexts(1), 1);
  SetTransactionMode(kDepositDialog);
  gOrderForm = OrderForm{};
  EXPECT_EQ(
      DialogBoxParam(nullptr, kTransactionDialogId, nullptr, TypeStraightAwayProc, reinterpret_cast<LPARAM>(&record)),
      1);
  EXPECT_STREQ(gOrderForm.amount, "150");
}

}  // namespace
