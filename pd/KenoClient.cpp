/*
 * Runs the Keno client as a state machine: Step switches on record->state, and each handler either
 * returns to retry on a later frame or moves the state on. Build/Send/Wait triples exchange the
 * init, BEGINPLAY and SHOOT packets with the server. Picking, the ball draw, the result pause, the
 * win and the wait for the next game follow, and ending and fatal states go to RunClientEnding.
 * The globals gKenoFlags, gClientStep and gKenoBall are shared with other files and are reset by
 * ResetClientMachine before a run.
 */
#include "pd/KenoClient.h"

#include <cstdlib>
#include <cstring>

#include "framework/game/ClientEnding.h"
#include "framework/game/ClientFrame.h"
#include "framework/link/PlaybackClient.h"
#include "framework/link/RestoreWindow.h"
#include "framework/shell/Buttons.h"
#include "framework/shell/LagMeter.h"
#include "framework/shell/Money.h"
#include "framework/shell/ShellGlobals.h"
#include "framework/shell/StatusLine.h"
#include "framework/sound/GameSound.h"
#include "pd/KenoBoard.h"
#include "pd/KenoButtons.h"
#include "pd/KenoCredit.h"
#include "pd/KenoFiles.h"
#include "pd/KenoInput.h"
#include "pd/KenoOptions.h"
#include "pd/KenoPanel.h"
#include "pd/KenoServer.h"
#include "platform/include/plat/dialog.h"

namespace pd {

using namespace game;

KenoFlags gKenoFlags{};
int gClientStep = 0;

namespace {

constexpr char kNoError[] = "No error";
constexpr char kPlaceBets[] = "Place your bets please and press on Shoot to play.";

// Stores the text for the status line and a bounded copy in the record's fatal buffer, then enters
// kFatalStop. The same function is passed to RunClientEnding for its own failures.
void Fail(KenoClientRecord* record, CComm& comm, const char* text) {
  record->statusText = text;
  ClientFatalText(comm, text, record->fatalText, sizeof record->fatalText);
  record->state = kFatalStop;
}

constexpr auto Send = SendRecord<KenoClientRecord>;

// The text is passed through "%s", so a '%' in a status message is never read as a format.
void ShowStatus(const char* text) {
  SetStatusText("%s", text);
  PrintStatusMsg(nullptr);
}

// 1 with the balance in the record once the answer has come and passed its
// checks; 0 while it has not come or when it failed (the fatal path).
int TakeMoneyAnswer(KenoClientRecord* record, CComm& comm, const ClientMoneyAnswer& answer) {
  // Returning 0 while nothing has arrived leaves the state unchanged, so the same wait runs again
  // on the next frame.
  if (!ClientArrived(comm)) return 0;
  double money = 0.0;
  if (const char* error = ClientReadMoneyAnswer(comm, answer, &money)) {
    Fail(record, comm, error);
    return 0;
  }
  // The received packet is released only on success; on failure the fatal path has already taken
  // over.
  comm.ReleaseReceived();
  record->money = money;
  return 1;
}

void WaitInit(KenoClientRecord* record, CComm& comm) {
  if (!TakeMoneyAnswer(record, comm, kClientInitMoney)) return;
  record->shootRequest = 0;
  record->stake = 5;
  DrawStatusPanel();
  if (!gPlaybackClient.IsActive()) DrawWelcomeMarquee();
  ShowStatus(kPlaceBets);
  record->state = kBuildBeginPlay;
}

void BuildBeginPlay(KenoClientRecord* record, CComm& comm) {
  // If the packet can't be built yet, the state stays and the build is retried next frame.
  if (!ClientBuild(comm, kBeginPlay)) return;
  gClientStep = 0;
  // On BEGINPLAY, the one packet of the game that goes out before its picks.
  record->lastStake = static_cast<int>(CarryLoggedValue(kLastStakeEvent, 0.0, 10.0, record->lastStake));
  std::memset(record->board, 0, sizeof record->board);
  record->count = record->winFlag = record->winReturn = 0;
  DrawTotalBet(record->stake);
  DrawPlayerWins(0);
  gKenoFlags.busy = gKenoFlags.shootArmed = gKenoFlags.prompt = 1;
  ClearClientRequests(record);
  // While BEGINPLAY is outstanding, every button except the status bar is off and no cells are
  // enabled.
  EnableOnly({}, 0);
  record->state = kSendBeginPlay;
}

void WaitBeginPlay(KenoClientRecord* record, CComm& comm) {
  if (!TakeMoneyAnswer(record, comm, kBeginPlayMoney)) return;
  const double money = record->money;
  DrawLagMeter();
  DrawMoney(money);
  DrawTotalNumbers(record->count);
  DrawTotalBet(record->stake);
  // The low-balance box is skipped during playback, so a replay is not held up by a modal dialog.
  if (money <= 0.0 && !gPlaybackClient.IsActive()) {
    plat::MessageBox(gMainWindow, "Your credit balance is low.", "Keno", plat::MB_OK | plat::MB_ICONEXCLAMATION);
  }
  record->state = kStartPicking;
}

void StartPicking(KenoClientRecord* record) {
  ClearClientRequests(record);
  EnableOnly({kButtonHelp, kButtonOptions, kButtonQuit, kButtonPaytable, kButtonStake1, kButtonStake5,
              kButtonStake10},
             1);
  gKenoFlags.busy = 0;
  // No rebet on the first game of a run.
  gKenoFlags.rebetAllowed = gKenoFlags.firstGame ? 0 : 1;
  gKenoFlags.firstGame = 0;
  // The game's own press, not the player's: a restore must not drop it, or
  // the restored board shows no stake chip.
  if (record->money > 5.0) {
    PlaybackPressButton(kButtonStake5, kPressLeft);
    if (record->lastStake == 1) PlaybackPressButton(kButtonStake1, kPressLeft);
    if (record->lastStake == 10) PlaybackPressButton(kButtonStake10, kPressLeft);
  } else if (record->money >= 1.0 && record->money < 5.0) {
    PlaybackPressButton(kButtonStake1, kPressLeft);
  }
  ShowStatus(kPlaceBets);
  // The space that ended the last game also asked for its bet again, which
  // only an open board can take.
  if (gKenoFlags.space) {
    gKenoFlags.space = 0;
    RebetLastBet();
  }
  record->state = kPicking;
}

void Picking(KenoClientRecord* record) {
  UpdateMarquee();
  if (record->quitRequest) {
    record->state = kBuildQuitEnd;
    return;
  }
  // shootArmed makes this run once as the count reaches 3 with a stake, enabling SHOOT; dropping
  // below 3 re-arms it and removes SHOOT again.
  if (record->count >= 3 && gKenoFlags.shootArmed && record->stake > 0) {
    gKenoFlags.shootArmed = 0;
    for (int b : {kButtonShoot, kButtonPaytable, kButtonStake1, kButtonStake5, kButtonStake10}) EnableButton(b);
    RedrawButtons();
  }
  if (record->count < 3 && !gKenoFlags.shootArmed) {
    gKenoFlags.shootArmed = 1;
    EnableOnly({kButtonPaytable, kButtonQuit, kButtonStake1, kButtonStake5, kButtonStake10}, 1);
  }
  // At exactly 1.0 neither branch runs and moneyArmed keeps its value. Below 1.0 the board locks
  // to PAYTABLE and QUIT, with no cells.
  if (record->money > 1.0) {
    gKenoFlags.moneyArmed = 1;
  } else if (record->money < 1.0 && gKenoFlags.moneyArmed) {
    gKenoFlags.moneyArmed = 0;
    EnableOnly({kButtonPaytable, kButtonQuit}, 0);
  }
  if (record->shootRequest) {
    ClearClientRequests(record);
    ShowStatus("Shooting, please wait.");
    EnableOnly({}, 0);
    DrawStakeChip(record->stake);
    gKenoFlags.busy = 1;
    record->state = kBuildShoot;
  }
}

void BuildShoot(KenoClientRecord* record, CComm& comm) {
  if (!ClientBuild(comm, kShoot)) return;
  char list[128];
  // The bet list is written into a 128-byte buffer before it is tagged onto the packet.
  FormatKenoBetList(record->board, record->count, record->stake, list, sizeof list, record->lastBet);
  ClientAddTag(comm, kBetListTag, list);
  record->state = kSendShoot;
}

void WaitShoot(KenoClientRecord* record, CComm& comm) {
  if (!ClientArrived(comm)) return;
  // The checks run in order: command, answer ok, WINLIST tag, parse. The first failure goes fatal
  // with its own text, and nothing is released.
  if (!ClientGotCommand(comm, kShootAnswer)) {
    return Fail(record, comm, "WAITSHOOTANSWER: Invalid answerstring: wanted SHOOTANSWER");
  }
  if (!ClientGotAnswer(comm, kAnswerOk)) return Fail(record, comm, "WAITSHOOTANSWER: Answer != ok");
  const char* list = ClientTagValue(comm, kWinListTag);
  if (list == nullptr) return Fail(record, comm, "WAITSHOOTANSWER: Can't find tag WINLIST");
  if (!ReadKenoWinList(list, record->drawn, &record->winFlag, &record->winReturn)) {
    return Fail(record, comm, "WAITSHOOTANSWER: Can't get WINLIST data");
  }
  comm.ReleaseReceived();
  // Ball index 0 starts the draw at the first drawn number.
  gKenoBall = 0;
  record->state = kDrawing;
}

void Drawing(KenoClientRecord* record) {
  UpdateMarquee();
  if (IsRestoring()) {
    // A replayed draw was seen before the kill: its marks go on at once, so
    // the restored board comes back at its result instead of drawing again.
    for (; gKenoBall < kKenoDrawn; ++gKenoBall) {
      // Each ball's hit check is called repeatedly until it reports done, so the whole draw
      // settles within one frame.
      while (!CheckHitAnimation(record->board, record->drawn[gKenoBall])) {
      }
    }
    record->state = kDrawEnded;
    return;
  }
  const int number = record->drawn[gKenoBall];
  if (gCasinoCfg.showAnimations) {
    // && short-circuits, so a ball moves to its cell only after its roll reports done, and the
    // index advances only when both have finished.
    if (AnimateBallRoll() && AnimateBallToCell(record->board, number)) ++gKenoBall;
  } else if (CheckHitAnimation(record->board, number)) {
    ++gKenoBall;
  }
  if (gKenoBall >= kKenoDrawn) record->state = kDrawEnded;
}

void ShowWin(KenoClientRecord* record) {
  DrawTotalBet(record->stake);
  DrawTotalNumbers(record->count);
  // Keeps this game's count and stake for the next game's stake choice and rebet.
  record->lastCount = record->count;
  record->lastStake = record->stake;
  if (record->winFlag) {
    PlayGameSound(kSoundWin, 0, kSoundEffect);
    DrawPlayerWins(record->winReturn);
  }
  record->state = kArmNextGame;
}

void WaitNextGame(KenoClientRecord* record) {
  UpdateMarquee();
  if (record->quitRequest) {
    record->state = kEndGame;
    return;
  }
  // In New Game button mode, the prompt is shown once, then only newGameRequest ends the wait;
  // keyOrClick is not checked.
  if (gKenoOptions.newGameButton) {
    if (gKenoFlags.prompt) {
      gKenoFlags.prompt = 0;
      EnableButton(kButtonQuit);
      EnableButton(kButtonNewGame);
      ShowStatus("Press new game to continue or space to bet last bet again");
      RedrawButtons();
    } else if (record->newGameRequest) {
      record->state = kEndGame;
    }
    return;
  }
  if (gKenoFlags.prompt) {
    gKenoFlags.prompt = 0;
    EnableButton(kButtonQuit);
    ShowStatus("Press any key, or space to bet last bet again.");
    RedrawButtons();
  }
  if (gKenoFlags.keyOrClick || record->newGameRequest) {
    if (record->newGameRequest) {
      ClearClientRequests(record);
      EnableOnly({}, 0);
    }
    record->state = kEndGame;
  }
}

void EndGame(KenoClientRecord* record) {
  SetStatusText("%s", "Place your bets please and press on Shoot to start.");
  PrintStatusMsg(nullptr);
  InvalidateBoard();
  DrawStakeChip(0);
  // Clearing the stake and chip before END PLAY means the next board starts with no stake until
  // StartPicking presses one.
  record->stake = 0;
  record->state = kBuildEndPlay;
}

// Maps the shared ending code's roles to this machine's state numbers; the final entry is nullptr.
constexpr ClientEndStates kEndStates{
    kBuildEndPlay, kSendEndPlay, kWaitEndPlay, kBuildBeginPlay, kBuildQuitEnd, kSendQuitEnd, kWaitQuitEnd,
    kBuildExit,    kSendExit,    kWaitExit,    kEndStop,        kEndHandBack,  kFatalStop,   kFatalBox,
    kFatalHandBack, nullptr,
};

void Step(KenoClientRecord* record, CComm& comm) {
  switch (record->state) {
    case kBuildInit:
      if (!ClientBuild(comm, kClientInit)) return;
      DrawCredit();
      record->state = kSendInit;
      return;
    case kSendInit: return Send(record, comm, kWaitInit);
    case kWaitInit: return WaitInit(record, comm);
    case kBuildBeginPlay: return BuildBeginPlay(record, comm);
    case kSendBeginPlay:
      // BEGINPLAY is sent through ClientSend directly so that link activity is stamped when the
      // send succeeds.
      if (ClientSend(comm, &record->state, kWaitBeginPlay)) StampLinkActivity();
      return;
    case kWaitBeginPlay: return WaitBeginPlay(record, comm);
    case kStartPicking: return StartPicking(record);
    case kPicking: return Picking(record);
    case kBuildShoot: return BuildShoot(record, comm);
    case kSendShoot: return Send(record, comm, kWaitShoot);
    case kWaitShoot: return WaitShoot(record, comm);
    case kDrawing: return Drawing(record);
    case kDrawEnded:
      DrawStatusPanel();
      DrawResultMarquee(CountBoardMatches(record->board, record->drawn), record->count, record->winFlag,
                        record->winReturn);
      record->state = kResultPause;
      return;
    case kResultPause:
      // The result stays on screen until TickDivider reports true.
      if (TickDivider()) record->state = kShowWin;
      return;
    case kShowWin: return ShowWin(record);
    case kArmNextGame:
      gKenoFlags.busy = 1;
      // Key and space flags are cleared here, so only input after the result counts toward the
      // next game.
      gKenoFlags.keyOrClick = gKenoFlags.space = 0;
      record->state = kWaitNextGame;
      return;
    case kWaitNextGame: return WaitNextGame(record);
    case kEndGame: return EndGame(record);
    // Every state not listed above, from END PLAY through the fatal states, is handled by the
    // shared ending code.
    default: RunClientEnding(kEndStates, record, comm, record->fatalText, Fail); return;
  }
}

// The bowl's ball turns in every frame of the machine.
void StepWithBall(KenoClientRecord* record, CComm& comm) {
  Step(record, comm);
  // The ball sprite cycles after every step, in any state, while the bowl option is on.
  if (gKenoOptions.bowl) CycleBallSprite();
}

}  // namespace

int gKenoBall = 0;

KenoClientRecord* CreateClientRecord() {
  // calloc zeroes the record, so it starts in state 0 (kBuildInit) with every request clear. It
  // returns null if allocation fails.
  auto* record = static_cast<KenoClientRecord*>(std::calloc(1, sizeof(KenoClientRecord)));
  if (record != nullptr) record->statusText = kNoError;
  return record;
}

// Pairs with the calloc in CreateClientRecord.
void DestroyClientRecord(KenoClientRecord* record) { std::free(record); }

int ClientRun(KenoClientRecord* record, CComm& comm, int) {
  return RunClientFrame(record, comm, &gClientStep, kEndStates.HandBacks(), StepWithBall);
}

void ClientKeyCommand(KenoClientRecord* record, int letter) {
  // Only uppercase 'N' and 'S' are matched.
  if (letter == 'N') record->newGameRequest = 1;
  if (letter == 'S') record->shootRequest = 1;
}

void ClearClientRequests(KenoClientRecord* record) { record->newGameRequest = record->shootRequest = 0; }

void EnableOnly(std::initializer_list<int> buttons, int withCells) {
  for (ButtonEntry& row : gKenoButtons) row.enabled = 0;
  // The status bar is re-enabled every time, so it never stays off.
  gKenoButtons[kButtonStatusBar].enabled = 1;
  for (int b : buttons) gKenoButtons[b].enabled = 1;
  if (withCells) {
    for (int n = 0; n < kNumbers; ++n) gKenoButtons[kButtonCell1 + n].enabled = 1;
  }
  RedrawButtons();
}

void ResetClientMachine() {
  // firstGame set to 1 blocks rebet on the first game. moneyArmed set to 1 lets the first drop
  // below $1 lock the board.
  gKenoFlags = KenoFlags{};
  gKenoFlags.firstGame = 1;
  gKenoFlags.moneyArmed = 1;
  gClientStep = 0;
  gKenoBall = 0;
  ResetBoardAnimations();
  ResetMarquee();
}

}  // namespace pd
