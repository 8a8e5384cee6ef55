// Killed rounds on a real desktop, as a player meets them: a game is started
// through the main client, a bet placed and a round started with clicks,
// the game killed with kill -9 at a random moment, started again through the
// main client, the restore's boxes answered after random delays, and the
// round played on from the table. The money is checked to the cent against
// the account store each time the main client has ended. Shared by the
// desktop tests and the soak tool; everything random comes from one seed.
#pragma once

#include <chrono>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "artwork/Sheet.h"
#include "framework/shell/ButtonEntry.h"
#include "tests/support/DesktopPlayer.h"

// How a game is played, as buttons of its own table.
struct DesktopGame {
  const char* program;  // folder under games/
  const char* title;    // the window's title
  const artwork::Sheet& (*sheet)();
  const ButtonEntry* buttons;
  int status;             // the status line, which asks for bets when the table takes them
                          // (not read for a table that clears itself)
  std::vector<int> bet;   // clicked in order once each shows its enabled face (a bet area at once)
  int start;              // begins the round (the round's save point follows)
  std::vector<int> play;  // clicked in order once each shows enabled, unless the round ended;
                          // areas before a button are clicked until it shows enabled
  int over;               // shows enabled once the round has ended; clears the table for the next
  int exit;               // ends the program
  std::int64_t stake;     // cents the round takes from the balance
  std::vector<std::int64_t> pays;  // every sum in cents a round may pay back
  // A box the round may ask (a title pattern; null: none) and the key that
  // answers it as this player does.
  const char* question = nullptr;
  const char* answer = nullptr;
  // A table that clears itself: `over` shows enabled exactly while the
  // table takes bets and is never clicked, and the round's save point is
  // written before the bets, so a round has begun once `over` has gone
  // after the start.
  bool clearsItself = false;
};

// The restoring games played here, each from a file of its own (their
// button headers do not mix).
DesktopGame PaiGowAtTheTable();
DesktopGame BlackJackAtTheTable();
DesktopGame CaribbeanAtTheTable();
DesktopGame BaccaratAtTheTable();
DesktopGame KenoAtTheTable();
DesktopGame CrapsAtTheTable();
DesktopGame VideoPokerAtTheTable();
const std::vector<DesktopGame>& RestoringGames();

struct DesktopTally {
  int kills = 0;
  int restored = 0;
  int hung = 0;
  int moneyMismatches = 0;
  std::vector<double> toTable;  // seconds from the last box answered to the table
  std::string faults;           // one line a fault
};

class CDesktopRestoreRun {
 public:
  // seed: the kill moments and the delays before each box is answered.
  CDesktopRestoreRun(const DesktopGame& game, std::uint32_t seed);

  // Starts the game afresh; 1 when its table shows.
  int Start();
  // One kill at a random moment of the round (a new one is bet and begun
  // when none runs, else the running one is played on), then the restart
  // through the main client and the restore; 1 when the table came back.
  int KillAndRestore(DesktopTally* tally);
  // Plays the running round to its end and leaves the program by its exit
  // button; 1 when the round ended and the main client with the program.
  int Finish(DesktopTally* tally);

 private:
  bool RoundOver();
  std::vector<std::uint32_t> StatusLine();
  // Waits until the status line asks for bets as it did at the start.
  int WaitForBets();
  // Answers the round's question when it shows; 1 when it did.
  int AnswerQuestion();
  bool ShowsEnabled(int button);
  bool HasNoFace(int button) const;
  // Clicks the button once it shows enabled, or not at all once the round
  // is over or the moment comes; clicks the areas meanwhile at every look.
  // 1 when it was clicked.
  int ClickWhenEnabled(int button, std::chrono::steady_clock::time_point until, bool unlessOver,
                       const std::vector<int>& meanwhile = {});
  int BeginRound(std::chrono::steady_clock::time_point until);
  // Plays the round until the moment (or until it ends when the moment is the far future).
  void PlayOn(std::chrono::steady_clock::time_point until);
  int Restore(DesktopTally* tally);
  void CheckMoney(DesktopTally* tally, bool sessionEnded);
  void Fault(DesktopTally* tally, const std::string& what);

  const DesktopGame& game_;
  std::uint32_t seed_;
  std::mt19937 random_;
  CDesktopPlayer player_;
  artwork::IndexedImage picture_;
  ScreenShot shot_;
  std::vector<std::uint32_t> asksForBets_;  // the status line of a table that takes bets
  WindowPlace place_;
  bool roundRuns_ = false;
  std::int64_t stamp_ = 0;  // the saved game's stamp at the last save point seen
  // The rounds begun, and what the store may have booked so far: each a
  // balance with its place in the run's events (2r - 1: after round r's
  // stake, 2r: after its pay).
  int rounds_ = 0;
  std::set<std::pair<std::int64_t, int>> money_;
};

// The median of the values (0 when none).
double Median(std::vector<double> values);
