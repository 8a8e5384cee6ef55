// Each restoring game on the desktop, played as a player plays it: a round
// is begun with clicks and the game killed at a random moment, then started
// again through the main client; the restore's boxes are answered and the
// round goes on from the table. The second kill lands in the round the
// restore brought back. The seed is printed with every fault.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "tests/support/DesktopRestore.h"

namespace {

class RestoreOnDesktop : public ::testing::TestWithParam<int> {};

std::uint32_t Seed() {
  if (const char* chosen = std::getenv("CASINO_DESKTOP_SEED")) return static_cast<std::uint32_t>(std::strtoul(chosen, nullptr, 10));
  return std::random_device{}();
}

TEST_P(RestoreOnDesktop, KilledTwiceInOneRoundComesBackAndPaysToTheCent) {
  const DesktopGame& game = RestoringGames()[static_cast<std::size_t>(GetParam())];
  // The Video Poker machine can stand still for 15 s or more after a coin
  // goes in, which a run here cannot tell from a hang; the restore soak
  // still plays it, and CASINO_DESKTOP_ALL brings it back here.
  if (std::string(game.program) == "videopoker" && !std::getenv("CASINO_DESKTOP_ALL")) {
    GTEST_SKIP() << "the Video Poker machine stands still after a coin; see the restore soak";
  }
  const std::uint32_t seed = Seed();
  SCOPED_TRACE(std::string(game.program) + ", seed " + std::to_string(seed) + " (CASINO_DESKTOP_SEED repeats it)");
  CDesktopRestoreRun run(game, seed);
  ASSERT_EQ(run.Start(), 1) << "the table did not show";
  DesktopTally tally;
  for (int kill = 0; kill < 2; ++kill) {
    if (!run.KillAndRestore(&tally)) break;
  }
  if (tally.hung == 0 && tally.restored == 2) run.Finish(&tally);
  EXPECT_EQ(tally.kills, 2);
  EXPECT_EQ(tally.restored, 2);
  EXPECT_EQ(tally.hung, 0);
  EXPECT_EQ(tally.moneyMismatches, 0);
  EXPECT_EQ(tally.faults, "");
}

INSTANTIATE_TEST_SUITE_P(Games, RestoreOnDesktop, ::testing::Range(0, static_cast<int>(RestoringGames().size())),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(RestoringGames()[static_cast<std::size_t>(info.param)].program);
                         });

}  // namespace
