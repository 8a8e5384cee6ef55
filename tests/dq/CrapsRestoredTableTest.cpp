// A Craps table killed while it waits for the player, at each of the
// player's moves over three rolls, comes back from its restore showing
// exactly what it showed before the kill: bets, puck, dice, the chosen chip.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dq/BetModel.h"
#include "dq/CrapsButtons.h"
#include "dq/CrapsClient.h"
#include "dq/CrapsProgram.h"
#include "dq/CrapsTableLayout.h"
#include "dq/CrapsTicker.h"
#include "framework/link/RestoreWindow.h"
#include "framework/shell/ShellGlobals.h"
#include "platform/include/plat/window.h"
#include "tests/dq/CrapsSession.h"
#include "tests/support/KilledRun.h"
#include "tests/support/TempFolder.h"

namespace {

using S = CrapsSession;

// Each roll's dice: a seven wins the come-out; a four sets the point; a
// five misses it.
const std::vector<int> kDice = {3, 4, 2, 2, 4, 1};
constexpr int kDiceOfARoll = 2;

dq::CrapsClientRecord* Record() { return S::Record(); }
bool BettingWith(float passline) { return S::Betting() && Record()->bets[dq::kPassline] == passline; }

// The $25 chip chosen in the first round stays chosen in the next ones:
// its press went out before their save points. The ticker scrolls on its
// own clock and starts a restored program with its welcome text.
TEST(CrapsRestoredTable, LooksAsItDidBeforeEachKill) {
  const std::vector<PlayerMove> moves = {
      {"the table open", 0, [] { return BettingWith(0) && Record()->selectedChip == 1; },
       [] { S::ClickButton(dq::kButtonChip1 + 2); }},
      {"the $25 chip chosen", 0, [] { return BettingWith(0) && Record()->selectedChip == 2; },
       [] { S::ClickBet(dq::kPassline); }, true},
      {"a pass line bet", 0, [] { return BettingWith(25); }, [] { S::ClickButton(dq::kButtonRoll); }, true},
      {"the seven won", 1, [] { return BettingWith(0) && Record()->dice[0] == 3; },
       [] { S::ClickBet(dq::kPassline); }},
      {"a pass line bet again", 1, [] { return BettingWith(25) && Record()->dice[0] == 3; },
       [] { S::ClickButton(dq::kButtonRoll); }, true},
      {"the point set", 2, [] { return BettingWith(25) && Record()->dice[0] == 2; },
       [] { S::ClickButton(dq::kButtonRoll); }},
      {"the point missed", 3, [] { return BettingWith(25) && Record()->dice[0] == 4; }, [] {}},
  };
  ExpectEachKillRestoresTheTable<CrapsSession>(
      moves,
      [](CrapsSession& s, int round) {
        s.boxAnswers = AnswerEveryBox;
        s.dice.assign(kDice.begin() + std::min<std::size_t>(kDice.size(), round * kDiceOfARoll), kDice.end());
      },
      {LagMeterArea(dq::kCrapsGame),
       {dq::kTickerStrip.x, dq::kTickerStrip.y, dq::kTickerStrip.width, dq::kTickerStrip.height}});
}

// The ticker scrolls each text once, on its own clock, so the comparison
// leaves its strip out; a restored table puts no welcome text in it, as a
// new visit does.
TEST(CrapsRestoredTable, ShowsNoWelcomeText) {
  TempFolder root;
  RunUntilKilled([&] {
    CrapsSession killed(root.Path());
    killed.boxAnswers = AnswerEveryBox;
    killed.dice = kDice;
    killed.When([] { return BettingWith(0); }, [] { S::ClickBet(dq::kPassline); });
    killed.When([] { return BettingWith(5); }, [] { S::ClickButton(dq::kButtonRoll); });
    killed.When([] { return BettingWith(0) && Record()->dice[0] == 3; }, DieHere);
    killed.Run(0);
  });
  CrapsSession back(root.Path());
  back.boxAnswers = AnswerEveryBox;
  back.dice.assign(kDice.begin() + kDiceOfARoll, kDice.end());
  std::string shown = "none";
  back.When([] { return S::Betting() && !IsRestoring(); }, [&] {
    shown = dq::gTickerText;
    plat::DestroyWindow(gMainWindow);
  });
  EXPECT_EQ(back.Run(1), 0);
  EXPECT_EQ(shown, "");
}

}  // namespace
