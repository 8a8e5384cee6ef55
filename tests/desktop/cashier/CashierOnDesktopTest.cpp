// The cashier and the main client on a real desktop, as a player meets
// them: programs started by hand beside a main client started with no
// names, amounts typed with real keys, boxes read as a player copies them,
// and the money checked to the cent in the account store once the main
// client has ended.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "artwork/Generator.h"
#include "cash/CashierLayout.h"
#include "dq/CrapsButtons.h"
#include "dq/art/CrapsSheet.h"
#include "framework/shell/ButtonEntry.h"
#include "tests/support/DesktopPlayer.h"

namespace {

// Bounds only to tell a hang; every wait is for a state.
constexpr double kHang = 30;

constexpr char kMainClientWindow[] = "^Casino main client$";
constexpr char kDepositForm[] = "^DEPOSIT \\(";
constexpr char kAmountBox[] = "^Amount$";
// The form's OK button: the centre of its place in the form.
constexpr int kFormOkX = 445 + 75 / 2;
constexpr int kFormOkY = 445 + 25 / 2;
constexpr std::int64_t kFreshAccountCents = 300000;

class CashierOnDesktop : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(player_.Ready());
    artwork::RenderPicture(dq::art::CrapsSheet(), crapsPicture_);
  }

  unsigned long WaitWindow(const std::string& pattern) {
    unsigned long id = 0;
    WaitUntil([&] { return (id = player_.VisibleWindow(pattern)) != 0; }, kHang);
    return id;
  }
  // A window that shows within a moment of a click, 0 when none did.
  unsigned long WaitWindowBriefly(const std::string& pattern) {
    unsigned long id = 0;
    WaitUntil([&] { return (id = player_.VisibleWindow(pattern)) != 0; }, 1);
    return id;
  }
  int WaitGone(const std::string& pattern) {
    return WaitUntil([&] { return player_.VisibleWindow(pattern) == 0; }, kHang);
  }
  void LookAtCraps() { player_.TurnTo("craps", "Craps", artwork::kScreenWidth, artwork::kScreenHeight); }
  void LookAtCashier() { player_.TurnTo("cashier", "Cashier", cash::kScreenWidth, cash::kScreenHeight); }
  // Whether a button of the Craps table shows its enabled face.
  bool ShowsEnabled(const ButtonEntry& button) {
    ScreenShot shot;
    return player_.TakeScreen(&shot) &&
           CDesktopPlayer::ShowsFace(shot, player_.GameWindow(), crapsPicture_, button, kButtonStateEnabled);
  }
  // The Craps table's total bet as it shows.
  std::vector<std::uint32_t> TotalBet() {
    ScreenShot shot;
    const WindowPlace place = player_.GameWindow();
    if (!place.id || !player_.TakeScreen(&shot)) return {};
    const ButtonEntry& area = dq::kCrapsButtonTable.rows[dq::kButtonInfoMenu];
    return CDesktopPlayer::AreaPixels(shot, place, area.x, area.y, area.width, area.height);
  }
  // Clicks a button of the Craps table once it shows enabled.
  int ClickWhenEnabled(const ButtonEntry& button) {
    return WaitUntil([&] { return ShowsEnabled(button); }, kHang) && player_.ClickButton(button);
  }
  // Opens the deposit form from the cashier's first screen once it is served.
  unsigned long OpenDepositForm() {
    // Its buttons have no faces of their own to tell when they take clicks:
    // CONTINUE is clicked until the form shows.
    unsigned long form = 0;
    WaitUntil(
        [&] {
          player_.ClickButton(cash::kCashierButtonTable[cash::kButtonConfirm]);
          return (form = WaitWindowBriefly(kDepositForm)) != 0;
        },
        kHang);
    return form;
  }
  // Types the whole amount afresh into the form's amount field.
  void TypeAmount(unsigned long form, const std::string& amount) {
    player_.AnswerBox(form, "ctrl+a");
    player_.Type(form, amount);
  }
  // The amount field's text as it stands, copied as a player copies it.
  std::string FieldText(unsigned long form) { return player_.Copied(form, {"ctrl+a", "ctrl+c"}); }
  // 1 when the Amount box shows after the confirmation; it is answered
  // and the form is shown again.
  int AmountRefused() {
    const unsigned long box = WaitWindow(kAmountBox);
    if (!box) return 0;
    player_.AnswerBox(box, "Return");
    return WaitGone(kAmountBox);
  }
  // Books the form's amount with Enter, acknowledges the booking and
  // leaves the cashier by QUIT; 1 when the program has ended.
  int BookByEnterAndQuit(unsigned long form, const std::function<bool()>& ended) {
    player_.AnswerBox(form, "Return");
    if (!WaitGone(kDepositForm)) return 0;
    // The booking's OK, then QUIT on the first screen, until the program
    // ends (each click lies on nothing of the other screen).
    return WaitUntil(
        [&] {
          player_.ClickButton(cash::kCashierButtonTable[cash::kButtonAcknowledge]);
          player_.ClickButton(cash::kCashierButtonTable[cash::kButtonQuit]);
          return WaitUntil(ended, 1) == 1;
        },
        kHang);
  }
  std::string StorePath() const { return player_.Folder() + "/mainclient-account.db"; }

  CDesktopPlayer player_{"cashier", "Cashier"};
  artwork::IndexedImage crapsPicture_;
};

// Craps and the cashier started by hand beside one main client: the
// cashier is refused while Craps plays, and served with what Craps left
// once Craps has ended.
TEST_F(CashierOnDesktop, OneProgramAtATimeAndTheCashierBooksOnWhatTheGameLeft) {
  ASSERT_TRUE(player_.StartMainClientAlone());
  const unsigned long mainClient = WaitWindow(kMainClientWindow);
  ASSERT_NE(mainClient, 0u) << "the main client's window did not show";

  LookAtCraps();
  const int craps = player_.StartByHand("craps");
  ASSERT_NE(craps, 0);
  // $5 on the pass line (the $5 chip is chosen at the start) once the
  // table shows; the click is made again only while the total bet shows
  // what it showed before.
  ASSERT_TRUE(WaitUntil([&] { return ShowsEnabled(dq::kCrapsButtonTable.rows[dq::kButtonOptions]); }, kHang));
  const std::vector<std::uint32_t> noBet = TotalBet();
  ASSERT_TRUE(WaitUntil(
      [&] {
        player_.ClickButton(dq::kCrapsButtonTable.rows[dq::kButtonPassline]);
        return WaitUntil([&] { return TotalBet() != noBet; }, 1) == 1;
      },
      kHang))
      << "the bet was not taken";

  const int refused = player_.StartByHand("cashier");
  ASSERT_NE(refused, 0);
  const unsigned long box = WaitWindow("^FATAL ERROR$");
  ASSERT_NE(box, 0u) << "the cashier was not refused";
  ASSERT_TRUE(WaitUntil([&] { return player_.MainClientLog().find("Cashier was not started") != std::string::npos; },
                        kHang));
  EXPECT_NE(player_.MainClientLog().find("is serving Craps. End Craps, then start Cashier again."), std::string::npos)
      << player_.MainClientLog();
  player_.AnswerBox(box, "Return");
  ASSERT_TRUE(player_.WaitProgramEnd(refused, kHang)) << "the refused cashier did not end";

  // Craps plays on: the roll, then EXIT (a bet left on a point is lost).
  ASSERT_TRUE(ClickWhenEnabled(dq::kCrapsButtonTable.rows[dq::kButtonRoll])) << "Craps stopped playing";
  // EXIT may show enabled a moment before the roll takes it away: it is
  // clicked whenever it shows so until Craps ends.
  ASSERT_TRUE(WaitUntil(
      [&] {
        if (const unsigned long quit = player_.VisibleWindow("^Craps$")) {
          // Yes to losing a bet left on a point, or OK to leaving.
          player_.AnswerBox(quit, "y");
          if (!WaitUntil([&] { return player_.VisibleWindow("^Craps$") == 0; }, 1)) player_.AnswerBox(quit, "Return");
        } else if (ShowsEnabled(dq::kCrapsButtonTable.rows[dq::kButtonExit])) {
          // From off the button, as a hand comes to it.
          player_.MoveAway();
          player_.ClickButton(dq::kCrapsButtonTable.rows[dq::kButtonExit]);
          WaitWindowBriefly("^Craps$");
        }
        return player_.WaitProgramEnd(craps, 0) == 1;
      },
      kHang))
      << "Craps did not end";

  LookAtCashier();
  const int cashier = player_.StartByHand("cashier");
  ASSERT_NE(cashier, 0);
  const unsigned long form = OpenDepositForm();
  ASSERT_NE(form, 0u) << "the cashier was not served";
  EXPECT_EQ(player_.VisibleWindow("^FATAL ERROR$"), 0u);
  TypeAmount(form, "25");
  ASSERT_TRUE(BookByEnterAndQuit(form, [&] { return player_.WaitProgramEnd(cashier, 0) == 1; }));

  ASSERT_TRUE(player_.CloseWindow(mainClient));
  ASSERT_TRUE(player_.WaitMainClientEnd(kHang)) << "the main client did not end";
  // Craps left $2995.00 or $3005.00; the cashier's $25 came on top of that,
  // never on the $3000.00 the account had when Craps started.
  const std::int64_t left = player_.AccountCents() - 2500;
  EXPECT_TRUE(left == kFreshAccountCents - 500 || left == kFreshAccountCents + 500) << player_.AccountCents();
}

// Dollars and cents typed with real keys are refused by Enter and by OK
// alike, the text stays in the field, and whole dollars book to the cent.
TEST_F(CashierOnDesktop, TypedCentsAreRefusedEitherWayAndWholeDollarsBookToTheCent) {
  LookAtCashier();
  ASSERT_TRUE(player_.StartMainClient());
  const unsigned long form = OpenDepositForm();
  ASSERT_NE(form, 0u);
  TypeAmount(form, "150.75");
  player_.AnswerBox(form, "Return");
  EXPECT_TRUE(AmountRefused());
  EXPECT_EQ(FieldText(form), "150.75");
  ASSERT_TRUE(player_.ClickAt(form, kFormOkX, kFormOkY));
  EXPECT_TRUE(AmountRefused());
  EXPECT_EQ(FieldText(form), "150.75");

  TypeAmount(form, "150");
  ASSERT_TRUE(BookByEnterAndQuit(form, [&] { return player_.WaitMainClientEnd(0) == 1; }))
      << "the main client did not end with the cashier";
  EXPECT_EQ(player_.AccountCents(), kFreshAccountCents + 15000);
}

// An empty account store stops the main client with a box naming the file,
// and the file is left as it was.
TEST_F(CashierOnDesktop, EmptyStoreStopsTheMainClientAndStaysEmpty) {
  { std::ofstream empty(StorePath()); }
  ASSERT_TRUE(player_.StartMainClientAlone());
  const unsigned long box = WaitWindow(kMainClientWindow);
  ASSERT_NE(box, 0u) << "no box";
  ASSERT_TRUE(WaitUntil([&] { return player_.MainClientLog().find(StorePath()) != std::string::npos; }, kHang))
      << player_.MainClientLog();
  player_.AnswerBox(box, "Return");
  ASSERT_TRUE(player_.WaitMainClientEnd(kHang)) << "the main client did not stop";
  struct stat info{};
  ASSERT_EQ(::stat(StorePath().c_str(), &info), 0);
  EXPECT_EQ(info.st_size, 0);
}

}  // namespace
