// Caribbean Poker on the desktop, for the card games' window: Escape that
// closes the options dialog asks nothing more, and the table takes a bet
// after it.
#include <gtest/gtest.h>

#include "gz/CaribbeanButtons.h"
#include "gz/art/CaribbeanSheet.h"
#include "tests/desktop/played/TableOnDesktop.h"

namespace {

using namespace gz;

TEST(CaribbeanOnDesktop, EscapeClosesTheOptionsDialogAndAsksNothing) {
  CTableOnDesktop table("caribbean", "Caribbean Poker", art::CaribbeanSheet(), kCaribbeanButtonTable,
                        kButtonInfoBar);
  ASSERT_EQ(table.Start(), 1) << "the table did not show";
  CDesktopPlayer& player = table.Player();
  const unsigned long window = player.GameWindow().id;
  const char* kDialog = "^Caribbean Poker Configuration$";
  unsigned long dialog = 0;
  ASSERT_EQ(player.ClickButton(kCaribbeanButtonTable[kButtonOptions]), 1);
  ASSERT_EQ(table.WaitFor([&] { return (dialog = player.VisibleWindow(kDialog)) != 0; }), 1);
  player.AnswerBox(dialog, "Escape");
  ASSERT_EQ(table.WaitFor([&] { return player.VisibleWindow(kDialog) == 0; }), 1);

  // The chip's bet lights DEAL: by then the window has had the Escape's release.
  player.MoveAway();
  ASSERT_EQ(player.ClickButton(kCaribbeanButtonTable[kButtonChip1 + 1]), 1);
  ASSERT_EQ(table.WaitFor([&] { return table.Shows(kButtonDeal, kButtonStateEnabled); }), 1);
  for (unsigned long shown : player.VisibleWindows("^Caribbean Poker")) {
    EXPECT_EQ(shown, window) << "a box asks after the dialog was closed with Escape";
  }
  EXPECT_EQ(table.Leave(kButtonExit), 1);
}

}  // namespace
