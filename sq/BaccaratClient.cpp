/*
 * Runs the client side of a baccarat coup as a state machine that Step advances once per frame. It
 * builds, sends and waits for the CLIENTINIT, BEGINPLAY and DEAL packets, then drives the deal,
 * totals, third-card, result, payout and clear animations; the animation states move on only when
 * their function reports done. Any state outside the switch goes to RunClientEnding, which uses
 * the kEndStates table for end of play, quitting, exiting and fatal errors. File-scope flags
 * persist across frames and coups until ResetClientMachine zeroes them. CreateClientRecord
 * allocates the record with calloc and DestroyClientRecord frees it with free, so it is handled as
 * plain data.
 */
#include "sq/BaccaratClient.h"

#include <cstdio>
#include <cstdlib>

#include "framework/game/ClientEnding.h"
#include "framework/game/ClientFrame.h"
#include "framework/link/PlaybackClient.h"
#include "framework/shell/Buttons.h"
#include "framework/shell/LagMeter.h"
#include "framework/shell/Money.h"
#include "framework/shell/ShellGlobals.h"
#include "framework/shell/StatusLine.h"
#include "framework/sound/GameSound.h"
#include "kw/CardGameShell.h"
#include "platform/include/plat/dialog.h"
#include "sq/BaccaratBetting.h"
#include "sq/BaccaratButtons.h"
#include "sq/BaccaratFiles.h"
#include "sq/BaccaratInput.h"
#include "sq/BaccaratProtocol.h"
#include "sq/BaccaratTable.h"

namespace sq {

using namespace game;

// Step counter handed to RunClientFrame; BuildBeginPlay sets it back to 0 at the start of each
// coup.
int gClientStep = 0;
// WaitNewGame holds until this or the record's exitRequest is set; AskNewGame clears it first, so
// a request made earlier does not skip the wait.
int gContinueRequest = 0;

namespace {

// The New Game button stands on the table, in its disabled look between coups.
int gNewGameShown = 0;

constexpr char kNoError[] = "No error";
constexpr char kTitle[] = "Baccarat";
// Read through BettingOpen(). OpenBetting sets it, and dealing, exiting and the CloseBetting hook
// in kEndStates clear it.
int gBettingOpen = 0;
// Frames counted in Announce while voice is off.
int gTotalsPause = 0;
int gChipPressDue = 0;  // the selected chip is still to be pressed for the log

// Fail and Send fix the record type, and for Fail also kFatalConfig, on the framework's shared
// helpers.
constexpr auto Fail = FailRecord<BaccaratClientRecord, kFatalConfig>;

constexpr auto Send = SendRecord<BaccaratClientRecord>;

// The state moves on only when ClientBuild succeeds; otherwise it stays, and the next frame's Step
// calls the build again.
void Build(BaccaratClientRecord* record, CComm& comm, const char* command, int next) {
  if (ClientBuild(comm, command)) record->state = next;
}

void CloseBetting() { gBettingOpen = 0; }

// State numbers the shared ending machine moves between, plus the hook it calls to close the
// betting.
constexpr ClientEndStates kEndStates{
    kBuildEndPlay, kSendEndPlay, kWaitEndPlay, kBuildBeginPlay, kBuildQuitEnd, kSendQuitEnd, kWaitQuitEnd,
    kBuildExit,    kSendExit,    kWaitExit,    kEndConfig,      kEndHandBack,  kFatalConfig, kFatalBox,
    kFatalHandBack, CloseBetting,
};

// The order sets values[] in WaitInit: money, minBet, maxBet, maxTable.
constexpr ClientNumberTag kInitTags[] = {
    {kMoneyAmountTag, "WAITCLIENTINITANSWER: Can't find tag MONEYAMOUNT", "WAITCLIENTINITANSWER: Can't get moneyamount"},
    {kMinBetTag, "WAITCLIENTINITANSWER: Can't find tag MINBET", "WAITCLIENTINITANSWER: Can't get minBet"},
    {kMaxBetTag, "WAITCLIENTINITANSWER: Can't find tag MAXBET", "WAITCLIENTINITANSWER: Can't get maxBet"},
    {kMaxTableTag, "WAITCLIENTINITANSWER: Can't find tag MAXTABLE", "WAITCLIENTINITANSWER: Can't get maxTable"},
};

void WaitInit(BaccaratClientRecord* record, CComm& comm) {
  if (!ClientArrived(comm)) return;
  // The first error found wins; the numbers are read only when the answer itself checked out.
  const char* error = ClientCheckAnswer(comm, kClientInitAnswer,
                                        "CLIENTINITANSWER: Invalid answerstring: wanted CLIENTINITANSWER",
                                        "WAITCLIENTINIT: Answer != ok");
  double values[4] = {};
  if (error == nullptr) error = ClientReadNumbers(comm, kInitTags, 4, values);
  if (error != nullptr) return Fail(record, comm, error);
  comm.ReleaseReceived();
  // The record goes back to its zero state for the new session, but an exit request made while
  // waiting is kept.
  const int exitRequest = record->exitRequest;
  *record = BaccaratClientRecord{};
  record->errorText = kNoError;
  record->exitRequest = exitRequest;
  record->money = values[0];
  record->minBet = values[1];
  record->maxBet = values[2];
  record->maxTable = values[3];
  record->chipSelection = kNoChip;
  // Default chip by balance: 5.0 or more selects chip 1, 1.0 or more chip 0, and less leaves
  // kNoChip (money 3.0 gives chip 0).
  if (record->money >= 5.0) {
    SelectChip(record, 1);
  } else if (record->money >= 1.0) {
    SelectChip(record, 0);
  }
  record->state = kBuildBeginPlay;
}

// The last stakes across a restore: taken from the replayed log when it
// holds them (the newest when a round was logged twice), then logged again
// on the BEGINPLAY packet, the one packet of the coup that goes out before
// its stakes are made.
void CarryLastBets(BaccaratClientRecord* record) {
  for (int area = 0; area < kBetAreas; ++area) {
    // Each area takes its logged stake, with 0 and maxBet passed alongside, or keeps the current
    // value.
    record->lastBets[area] = CarryLoggedValue(kLastBetEvents[area], 0.0, record->maxBet, record->lastBets[area]);
  }
}

// The chip chosen and the New Game button, carried the same way (the
// stacks' jitter is too).
void CarryTableLooks(BaccaratClientRecord* record) {
  const int chip = static_cast<int>(CarryLoggedValue(kChipSelectionEvent, 0, kNoChip, record->chipSelection));
  // A logged chip is applied only when it differs, names a real chip and the balance covers its
  // value.
  if (chip != record->chipSelection && chip < kChipCount && record->money >= kChipValues[chip]) SelectChip(record, chip);
  const int shown = static_cast<int>(CarryLoggedValue(kNewGameShownEvent, 0, 1, gNewGameShown));
  // Drawn only when the flag turns on here, not when it was already set.
  if (shown && !gNewGameShown) {
    // Drawn in its disabled look, as a coup's end leaves it.
    gBaccaratButtons[kButtonNewGame].currentState = -1;
    DrawButton(&gPicture, kButtonNewGame, kButtonStateNormal);
  }
  gNewGameShown = shown;
}

void BuildBeginPlay(BaccaratClientRecord* record, CComm& comm) {
  if (!ClientBuild(comm, kBeginPlay)) return;
  gClientStep = 0;
  // The stack jitter seed comes from the log when present, limited to 0..kStackJitterSeeds-1;
  // otherwise a new seed is drawn.
  JitterChipStacksFrom(static_cast<int>(CarryLoggedValue(kStackJitterEvent, 0, kStackJitterSeeds - 1, NewStackJitterSeed())));
  record->bets[0] = record->bets[1] = record->bets[2] = 0.0;
  record->betsOnTable = 0.0;
  record->coup = CoupCards{};
  // No result until the deal answer brings one.
  record->coup.result = kNoStakeWon;
  CarryLastBets(record);
  CarryTableLooks(record);
  // The place-bets call is not played when an exit is already pending.
  if (!record->exitRequest) PlayGameSound(kSoundPlaceBets, 0, kSoundVoice);
  record->state = kSendBeginPlay;
}

void WaitBeginPlay(BaccaratClientRecord* record, CComm& comm) {
  if (!ClientArrived(comm)) return;
  DrawLagMeter();
  double money = 0.0;
  if (const char* error = ClientReadMoneyAnswer(comm, kBeginPlayMoney, &money)) return Fail(record, comm, error);
  comm.ReleaseReceived();
  record->money = money;
  // The low-credit box appears only outside playback.
  if (record->minBet > money && !gPlaybackClient.IsActive()) {
    plat::MessageBox(gMainWindow, "Your credit balance is low.", kTitle, plat::MB_OK | plat::MB_ICONEXCLAMATION);
  }
  record->moneyAtBegin = money;
  DrawMoney(money);
  record->state = kOpenBetting;
}

// The selected chip is pressed for the log so that a replay selects it too.
// The press comes in the first step of the betting, not in the frame that
// opens it: a replay presses it at the step it was logged at, and only then
// are the chip buttons enabled, so it is logged again at the same step and
// the main client knows it as the same press.
void PressSelectedChip(BaccaratClientRecord* record) {
  // Cleared first so the press is attempted once per opening, even when it is skipped below.
  gChipPressDue = 0;
  if (gPlaybackClient.IsActive() || record->chipSelection >= kChipCount) return;
  const int chip = kButtonChip1 + record->chipSelection;
  const int enabled = gBaccaratButtons[chip].enabled;
  // The chip button is enabled just for the logged press, with autoPress raised around it, then
  // put back as it was.
  gBaccaratButtons[chip].enabled = 1;
  record->autoPress = 1;
  PressChipForLog(chip);
  record->autoPress = 0;
  gBaccaratButtons[chip].enabled = enabled;
  ShowStakesMoney(record);
}

// The betting opens in the frame state 7 begins in, so a replayed press
// logged there finds it open.
void OpenBetting(BaccaratClientRecord* record) {
  // A deal key pressed before betting opened cannot deal at once.
  ClientClearKeys(record);
  DisableBetButtons();
  EnableButton(kButtonPlayer);
  EnableButton(kButtonBanker);
  EnableButton(kButtonTie);
  EnableButton(kButtonExit);
  SetStatusText("Place your bets please");
  PrintStatusMsg(nullptr);
  gBettingOpen = 1;
  gChipPressDue = 1;
  ShowStakesMoney(record);
  record->state = kBetting;
}

void Betting(BaccaratClientRecord* record) {
  if (gChipPressDue) PressSelectedChip(record);
  // A deal request with stakes outside the limits stays set, so the deal goes ahead on the first
  // frame the stakes fit; an exit is checked only when no deal happens this frame.
  if (record->dealRequest && AreBetsWithinLimits(*record)) {
    gBettingOpen = 0;
    record->dealRequest = 0;
    SetStatusText("%s", "");
    PrintStatusMsg("%s", "");
    DisableBetButtons();
    RedrawButtons();
    EraseChipSelector();
    record->state = kBuildDeal;
  } else if (record->exitRequest) {
    gBettingOpen = 0;
    record->state = kBuildQuitEnd;
  }
}

void BuildDeal(BaccaratClientRecord* record, CComm& comm) {
  if (!ClientBuild(comm, kDeal)) return;
  char bets[128];
  // Three stakes joined by commas, e.g. 10, 0 and 5 give "10.000000,0.000000,5.000000".
  const int n = std::snprintf(bets, sizeof bets, "%lf,%lf,%lf", record->bets[0], record->bets[1], record->bets[2]);
  // A negative count or a cut-off text fails the coup.
  if (n < 0 || n >= static_cast<int>(sizeof bets)) return Fail(record, comm, "INITDEAL: Can't convert betamount");
  ClientAddTag(comm, kBetsTag, bets);
  // The stakes dealt become the last bets that CarryLastBets brings into the next coup.
  for (int area = 0; area < kBetAreas; ++area) record->lastBets[area] = record->bets[area];
  record->state = kSendDeal;
}

void WaitDeal(BaccaratClientRecord* record, CComm& comm) {
  if (!ClientArrived(comm)) return;
  if (!ClientGotCommand(comm, kDealAnswer)) return Fail(record, comm, "WAITDEAL: Invalid answerstring: wanted DEALANSWER");
  if (!ClientGotAnswer(comm, kAnswerOk)) return Fail(record, comm, "WAITDEAL: Answer != ok");
  const char* text = ClientTagValue(comm, kCardsTag);
  if (text == nullptr) return Fail(record, comm, "WAITFIRSTDEAL: Can't find tag CARDS");
  // The record takes the coup and the balance only after every tag has been read.
  CoupCards coup{};
  if (!ParseCoupCards(text, &coup)) return Fail(record, comm, "WAITDEALANSWER: Can't convert cards and winamount");
  double money = 0.0;
  const ClientTagRead read = ClientReadDouble(comm, kMoneyLeftTag, &money);
  if (read == kTagMissing) return Fail(record, comm, "WAITDEAL: Can't find tag MONEYLEFT");
  if (read == kTagBad) return Fail(record, comm, "WAITDEAL: Can't get MONEYLEFT data");
  comm.ReleaseReceived();
  record->coup = coup;
  record->money = money;
  record->state = kDealCards;
}

void ShowResult(BaccaratClientRecord* record) {
  ShowHandTotals(record->coup, 1);
  static constexpr const char* kCalls[] = {kSoundPlayerWins, kSoundBankerWins, kSoundTieWins};
  // Indexed by winner: 0 player, 1 banker, 2 tie.
  PlayGameSound(kCalls[record->coup.winner], 0, kSoundVoice);
  ShowWinMessage(*record);
  DrawMoney(record->money);
  record->state = kAskNewGame;
}

void AskNewGame(BaccaratClientRecord* record) {
  gContinueRequest = 0;
  ClientClearKeys(record);
  EnableButton(kButtonExit);
  // The prompt and New Game button appear only when the coup won no stake; otherwise the status is
  // left as it stands.
  if (record->coup.result == kNoStakeWon) {
    if (kw::gCardGameOptions.newGameButton) {
      EnableButton(kButtonNewGame);
      SetStatusText("Press new game to continue");
    } else {
      SetStatusText("Press anywhere to continue");
    }
  }
  RedrawButtons();
  PrintStatusMsg(nullptr);
  record->state = kWaitNewGame;
}

void WaitNewGame(BaccaratClientRecord* record) {
  if (!gContinueRequest && !record->exitRequest) return;
  SetStatusText("%s", "");
  PrintStatusMsg("%s", "");
  gBaccaratButtons[kButtonNewGame].enabled = 0;
  RedrawButtons();
  // CarryTableLooks reads this flag when the next coup begins.
  if (kw::gCardGameOptions.newGameButton) gNewGameShown = 1;
  record->state = kPayout;
}

void Announce(BaccaratClientRecord* record) {
  if (kw::gCardGameOptions.voice) {
    // With voice on, wait until AnnounceTotals finishes; otherwise wait out kTotalsPauseFrames
    // calls, moving on in the call where the count reaches it.
    if (!AnnounceTotals(record->coup)) return;
  } else if (++gTotalsPause < kTotalsPauseFrames) {
    return;
  }
  gTotalsPause = 0;
  EraseHandTotals(record->coup, 0);
  record->state = kThirdCards;
}

void Step(BaccaratClientRecord* record, CComm& comm) {
  switch (record->state) {
    case kBuildInit:
      DrawUserField();
      return Build(record, comm, kClientInit, kSendInit);
    case kSendInit: return Send(record, comm, kWaitInit);
    case kWaitInit: return WaitInit(record, comm);
    case kBuildBeginPlay: return BuildBeginPlay(record, comm);
    case kSendBeginPlay:
      // Link activity is stamped only once the send went through.
      if (ClientSend(comm, &record->state, kWaitBeginPlay)) StampLinkActivity();
      return;
    case kWaitBeginPlay: return WaitBeginPlay(record, comm);
    case kOpenBetting: return OpenBetting(record);
    case kBetting: return Betting(record);
    case kBuildDeal: return BuildDeal(record, comm);
    case kSendDeal: return Send(record, comm, kWaitDeal);
    case kWaitDeal: return WaitDeal(record, comm);
    case kDealCards:
      if (AnimateDeal(record->coup)) record->state = kShowTotals;
      return;
    case kShowTotals:
      ShowHandTotals(record->coup, 0);
      record->state = kAnnounce;
      return;
    case kAnnounce: return Announce(record);
    case kThirdCards:
      if (AnimateThirdCards(record->coup)) record->state = kShowResult;
      return;
    case kShowResult: return ShowResult(record);
    case kAskNewGame: return AskNewGame(record);
    case kWaitNewGame: return WaitNewGame(record);
    case kPayout:
      if (!AnimatePayout(*record)) return;
      EraseHandTotals(record->coup, 1);
      record->state = kClearCards;
      return;
    case kClearCards:
      if (AnimateClearCards(record->coup)) record->state = kBuildEndPlay;
      return;
    default: RunClientEnding(kEndStates, record, comm, record->statusText, Fail); return;
  }
}

}  // namespace

BaccaratClientRecord* CreateClientRecord() {
  // calloc zeroes every field; only the error text and the empty chip selection need setting.
  auto* record = static_cast<BaccaratClientRecord*>(std::calloc(1, sizeof(BaccaratClientRecord)));
  if (record == nullptr) return nullptr;
  record->errorText = kNoError;
  record->chipSelection = kNoChip;
  JitterChipStacks();
  return record;
}

void DestroyClientRecord(BaccaratClientRecord* record) { std::free(record); }

// The third argument is not used.
int ClientRun(BaccaratClientRecord* record, CComm& comm, int) {
  return RunClientFrame(record, comm, &gClientStep, kEndStates.HandBacks(), Step);
}

// Only 'D' and 'E' have an effect; other letters are ignored.
void ClientPressKey(BaccaratClientRecord* record, int letter) {
  if (letter == 'D') record->dealRequest = 1;
  if (letter == 'E') record->exitRequest = 1;
}

// Only the deal request is cleared; an exit request stays pending.
void ClientClearKeys(BaccaratClientRecord* record) { record->dealRequest = 0; }

int BettingOpen() { return gBettingOpen; }

// Puts the file's flags and the table back to their starting values, for a fresh run of the
// machine.
void ResetClientMachine() {
  gNewGameShown = 0;
  gClientStep = 0;
  gContinueRequest = 0;
  gBettingOpen = 0;
  gTotalsPause = 0;
  gChipPressDue = 0;
  ResetBaccaratTable();
}

}  // namespace sq
