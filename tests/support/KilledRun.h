// Killing a program in the middle of a round and checking its restore: the
// run goes in a child process that dies at a chosen point, as a program
// killed by the user would, leaving the main client's saved game behind.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/shell/GameDefinition.h"
#include "framework/sound/Dib.h"
#include "platform/include/plat/headless.h"
#include "tests/support/MainClientSession.h"
#include "tests/support/SavedServer.h"
#include "tests/support/TempFolder.h"

// The exit code of a child killed where its script says.
inline constexpr int kKilled = 77;
// Ends the child process at once, as a kill would: nothing is flushed or closed.
[[noreturn]] void DieHere();
// Runs run in a child process that must end by DieHere; fails the test when
// it ends otherwise.
void RunUntilKilled(const std::function<void()>& run);

// A player reads each "INFO" box of a restore for a few seconds; every box
// is answered yes or OK.
int AnswerEveryBox(const plat::headless::MessageBoxRecord& box);

// A layer of the screen, row by row from the top.
std::vector<std::uint8_t> LayerPixels(const CDib& layer);
// Fails with the count and the bounding box of the pixels that differ.
void ExpectSameLayer(const std::vector<std::uint8_t>& got, const std::vector<std::uint8_t>& want, const char* name);

// Both layers of the screen at one moment.
struct ScreenLayers {
  std::vector<std::uint8_t> background;
  std::vector<std::uint8_t> front;
};
ScreenLayers TakeScreenLayers();
// An area of got as want shows it, in both layers: a part a restore may
// rightly show otherwise.
void CopyLayerArea(const ScreenLayers& want, ScreenLayers* got, int x, int y, int width, int height);
void ExpectSameLayers(const ScreenLayers& got, const ScreenLayers& want);

// ---- The table a player sees before a kill and after its restore ----------------

// Every pixel of the program's picture as its main window shows it, row by row.
std::vector<plat::COLORREF> ShownPicture();
// In a run to be killed: writes the picture shown to path (and a PNG of the
// window beside it, for a person looking into a failure), then dies.
[[noreturn]] void DieShowing(const std::string& path);

// A player's move in a round: act runs once ready holds, the table then
// waiting for it. A press travels to the saved game only with the next
// packet, so a table killed with presses not yet sent (a bet made, a card
// held) comes back as at its last packet: no kill is made there.
struct PlayerMove {
  const char* name;
  int round;  // from 0: the round a restore at this move replays
  std::function<bool()> ready;
  std::function<void()> act;
  bool pressesUnsent = false;
};
// Scripts the moves before kill; once the move numbered kill is ready, the
// pointer leaves the buttons, the table settles (a status text's timeout,
// longer than a restore's closing grace) and the run dies showing it
// (DieShowing to path).
void ScriptMovesToKill(CMainClientSession& session, const std::vector<PlayerMove>& moves, std::size_t kill,
                       const std::string& path);

// An area of the picture that rightly differs after a restore.
struct PictureArea {
  int x, y, width, height;
};
// The lag meter's strip: it shows how long ago the last packet came, so the
// restore's own packets move it.
PictureArea LagMeterArea(const GameDefinition& game);

// The restored table beside the picture taken before the kill.
struct PictureBack {
  bool taken = false;
  int differing = -1;  // pixels, in the frame closest to the picture
  PictureArea box{};   // around them
};
// From the first frame after the session's restore window closed, and for a
// blink's cycle, sets *back to the frame closest to the picture DieShowing
// wrote to path (a PNG of it beside path), then ends the program. Blinking
// lamps and rows come back in their own phase, so one frame of the cycle
// must match.
void WatchPictureBack(CMainClientSession& session, const std::string& path,
                      const std::vector<PictureArea>& rightlyOtherwise, PictureBack* back);
// Fails with the count and bounding box of the pixels that differ; both
// pictures are kept under the test's and the kill's names.
void ExpectShownAsBeforeTheKill(const PictureBack& back, const std::string& path, const char* kill);

// The virtual time a restored program starts at.
inline constexpr plat::DWORD kRestartClock = 5 * 60 * 1000;
// Kills a run at each move whose presses have all been sent and expects the
// restored table to show what it showed then. prepare readies a session
// (its box answers, the server's draws from the given round on: a restored
// server draws its round again from its saved random state).
template <class Session>
void ExpectEachKillRestoresTheTable(const std::vector<PlayerMove>& moves,
                                    const std::function<void(Session&, int round)>& prepare,
                                    const std::vector<PictureArea>& rightlyOtherwise) {
  for (std::size_t kill = 0; kill < moves.size(); ++kill) {
    if (moves[kill].pressesUnsent) continue;
    SCOPED_TRACE(moves[kill].name);
    TempFolder root;
    const std::string shot = root.Path() + "/killed";
    RunUntilKilled([&] {
      Session killed(root.Path());
      prepare(killed, 0);
      ScriptMovesToKill(killed, moves, kill, shot);
      killed.Run(0);
    });
    Session back(root.Path());
    prepare(back, moves[kill].round);
    // Started later, as a player restarts it: the program's own random
    // numbers (the chips' jitter) run otherwise.
    back.startClock = kRestartClock;
    PictureBack shown;
    WatchPictureBack(back, shot, rightlyOtherwise, &shown);
    EXPECT_EQ(back.Run(1), 0);
    ExpectShownAsBeforeTheKill(shown, shot, moves[kill].name);
  }
}

// ---- Chains of killed rounds ----------------------------------------------------

// The main client's account balance as its saved-game store holds it.
double SavedAccountBalance();

// A card table at one moment: the client record, the account and both
// layers of the screen.
template <class Record>
struct TakenTable {
  bool taken = false;
  Record record{};
  double account = 0;
  ScreenLayers layers;
};
template <class Record>
TakenTable<Record> TakeTable(const Record& record) {
  return {true, record, SavedAccountBalance(), TakeScreenLayers()};
}

// One run of a chain: the stage a restored run picks up at (the test's
// "no kill" value for a new game) and where it dies (the same value: it
// plays to the end).
struct KilledLeg {
  int resume;
  int kill;
};
// Runs each leg in a child process killed where it says (runLeg scripts and
// runs it); each must leave a saved game in savedGame. Answers the stage the
// last, restored run picks up at: resumeAfter of each leg's kill, from
// newGame.
int RunKilledLegs(const std::vector<KilledLeg>& legs, int newGame,
                  const std::function<void(const KilledLeg&)>& runLeg, const std::string& savedGame,
                  int (*resumeAfter)(int kill, int resumed));
// Sets *hidden, once the session's program restores, to whether its window
// hides behind the restore window.
void WatchHiddenWhileRestoring(CMainClientSession& session, bool* hidden);
