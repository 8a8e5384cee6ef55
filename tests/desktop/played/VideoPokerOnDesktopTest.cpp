// Video Poker on the desktop: its options dialog is reached by the OPTIONS
// button and by the 'o' key, each time, and the table plays on after it.
#include <gtest/gtest.h>

#include "mz/VideoPokerButtons.h"
#include "mz/art/VideoPokerSheet.h"
#include "tests/desktop/played/TableOnDesktop.h"

namespace {

TEST(VideoPokerOnDesktop, OptionsButtonAndKeyOpenTheOptionsDialog) {
  CTableOnDesktop table("videopoker", "Video Poker", mz::art::VideoPokerSheet(), mz::kVideoPokerButtonTable.data(), mz::kButtonStatusBar);
  ASSERT_EQ(table.Start(), 1) << "the machine did not show";
  CDesktopPlayer& player = table.Player();
  const char* kDialog = "^Video Poker Configuration$";
  unsigned long dialog = 0;
  const auto opened = [&] { return (dialog = player.VisibleWindow(kDialog)) != 0; };
  const auto closed = [&] { return player.VisibleWindow(kDialog) == 0; };

  ASSERT_EQ(player.ClickButton(mz::kVideoPokerButtonTable[mz::kButtonOptions]), 1);
  ASSERT_EQ(table.WaitFor(opened), 1) << "OPTIONS opened no dialog";
  player.AnswerBox(dialog, "Escape");
  ASSERT_EQ(table.WaitFor(closed), 1);

  ASSERT_EQ(table.Key("o"), 1);
  ASSERT_EQ(table.WaitFor(opened), 1) << "the 'o' key opened no dialog";
  player.AnswerBox(dialog, "Return");
  ASSERT_EQ(table.WaitFor(closed), 1);

  // Only the first coin inserted lights Bet 1: the machine still takes input.
  player.MoveAway();
  ASSERT_EQ(player.ClickButton(mz::kVideoPokerButtonTable[mz::kButtonInsert1 + 1]), 1);
  EXPECT_EQ(table.WaitFor([&] { return table.Shows(mz::kButtonBetOne, kButtonStateEnabled); }), 1);
  EXPECT_EQ(table.Leave(mz::kButtonExit), 1);
}

}  // namespace
