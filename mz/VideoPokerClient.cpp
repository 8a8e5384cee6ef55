/*
 * Drives one Video Poker client as a state machine over a VideoPokerClientRecord. Each ClientRun
 * polls the link and lets StepMachineEnding take the ending states. Otherwise it runs one Step and
 * counts any state change in gClientStep. A round goes init, BEGINPLAY, then choosing (waiting for
 * a deal or quit request), FIRSTDEAL with bet and coin value, the flips, holding, and FINALDEAL
 * with the hold flags. It then flips, draws the meters, sends ENDPLAY and returns to BEGINPLAY.
 * Build states return until the packet is built, and wait states until an answer has arrived. A
 * bad answer goes through Fail to kFatalWrite, and key presses only set flags that the states read
 * and clear.
 */
#include "mz/VideoPokerClient.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "framework/game/ClientEnding.h"
#include "framework/game/ClientFrame.h"
#include "framework/shell/Buttons.h"
#include "framework/shell/LagMeter.h"
#include "framework/shell/ShellGlobals.h"
#include "hx/CardTags.h"
#include "mz/MachineShell.h"
#include "mz/VideoPokerButtons.h"
#include "mz/VideoPokerMachine.h"
#include "mz/VideoPokerProtocol.h"
#include "pd/KenoCredit.h"

namespace mz {

// The coin value sent with every FIRSTDEAL; ResetClientMachine sets it back to 1.
double gCoinValue = 1.0;
int gWaiting = 0;
// Counts state changes since BEGINPLAY was last built, and is fed to gPlaybackClient.Step on each
// ClientRun.
int gClientStep = 0;

namespace {

using R = VideoPokerClientRecord;
// Makes kChoose update the buttons and draw the meters only on its first frame after StartChoose.
int gChooseEntered = 0;

// The message is truncated to the record's buffer. kFatalWrite then leads StepMachineEnding
// through the settings write and the fatal box showing this message, to a hand-back with -2.
void Fail(R* r, const char* text) {
  std::snprintf(r->message, sizeof r->message, "%s", text);
  r->state = kFatalWrite;
}

// Clears the enabled flags of button 9 (Cash Out) through 22, leaving the status bar, Help,
// Options and the insert buttons as they were.
void DisableMachineButtons() {
  for (int b = kButtonCashOut; b < kVideoPokerButtonCount; ++b) gVideoPokerButtons[b].enabled = 0;
}

void AddNumber(CComm& comm, const char* name, double value) {
  char text[64];
  // "%lf" writes six decimals: a bet of 5 goes out as "5.000000".
  std::snprintf(text, sizeof text, "%lf", value);
  game::ClientAddTag(comm, name, text);
}

// WONNR: 1 and *code in 0..9, else 0.
int ReadHandCode(CComm& comm, int* code) {
  // Rewinding makes the tag found wherever it lies, whatever earlier reads have passed.
  comm.RewindReceived();
  if (!comm.FindNextTag(kWonNrTag)) return 0;
  long value = -1;
  // A tag that is present but unreadable or outside 0..9 gives -1; callers treat every answer but
  // 1 as a failure.
  if (hx::GetTagLong(comm, &value) != 1 || value < 0 || value > 9) return -1;
  *code = static_cast<int>(value);
  return 1;
}

// Cards are written in order, so cards before a failing one are already overwritten. ReadCardTag
// has already failed the record, so callers only return.
int ReadHand(R* r, CComm& comm) {
  for (int n = 0; n < kHandCards; ++n) {
    int suit = 0, value = 0;
    if (!ReadCardTag(r, comm, &suit, &value, n)) return 0;
    r->hand[n].suit = suit;
    r->hand[n].value = value;
  }
  return 1;
}

void StartChoose(R* r) {
  ClientClearKeys(r);
  DisableMachineButtons();
  gWaiting = 1;
  gChooseEntered = 0;
  RedrawButtons();
  UpdateMachineButtons(r);
  ShowPrompt("Choose!");
}

void WaitFirstDeal(R* r, CComm& comm) {
  if (!game::ClientArrived(comm)) return;
  if (!game::ClientGotCommand(comm, kFirstDealAnswer)) return Fail(r, "WAITFIRSTDEAL: Invalid answerstring: wanted FIRSTDEALANSWER");
  if (!game::ClientGotAnswer(comm, "ok")) return Fail(r, "WAITFIRSTDEAL: Answer != ok");
  int code = 0;
  if (ReadHandCode(comm, &code) != 1) return Fail(r, "WAITFIRSTDEAL: Can't find tag WONNR");
  // Reading the code before the hand is harmless, since each read rewinds the packet first.
  if (!ReadHand(r, comm)) return;
  r->handCode = code;
  comm.ReleaseReceived();
  r->state = kFlipFirstStart;
}

void WaitFinalDeal(R* r, CComm& comm) {
  if (!game::ClientArrived(comm)) return;
  if (!game::ClientGotCommand(comm, kFinalDealAnswer)) {
    return Fail(r, "WAITFINALDEALANSWER: Invalid answerstring: wanted FINALDEALANSWER");
  }
  if (!game::ClientGotAnswer(comm, "ok")) return Fail(r, "WAITFINALDEALANSWER: Answer != ok");
  if (!ReadHand(r, comm)) return;
  int code = 0;
  if (ReadHandCode(comm, &code) != 1) return Fail(r, "WAITFINALDEALANSWER: Can't find tag WONNR");
  double won = 0, left = 0;
  switch (game::ClientReadDouble(comm, kMoneyWonTag, &won)) {
    case game::kTagMissing: return Fail(r, "WAITFINALDEALANSWER: Can't find tag MONEYWON");
    case game::kTagBad: return Fail(r, "WAITFINALDEALANSWER: Can't get moneyWon");
    default: break;
  }
  switch (game::ClientReadDouble(comm, kMoneyLeftTag, &left)) {
    case game::kTagMissing: return Fail(r, "WAITFINALDEALANSWER: Can't find tag MONEYLEFT");
    case game::kTagBad: return Fail(r, "WAITFINALDEALANSWER: Can't get moneyAmount");
    default: break;
  }
  comm.ReleaseReceived();
  r->handCode = code;
  r->moneyWon = won;
  // The win goes onto the credit meter, and money is the rest of the balance outside it. With
  // credits 3, a win of 10 and 100 left, credits become 13 and money 87.
  r->credits += won;
  r->money = left - r->credits;
  r->state = kFlipFinalStart;
}

// RunClientLeave runs these quit and exit states before the switch, and answers nonzero when it
// handled the state. The exit path ends at kEndWrite.
constexpr game::ClientLeaveStates kLeave{kBuildQuitEnd, kSendQuitEnd, kWaitQuitEnd, kBuildExit,
                                         kSendExit,     kWaitExit,    kEndWrite};

void Step(R* r, CComm& comm) {
  // A leave state is handled entirely there, so the switch never sees it.
  if (game::RunClientLeave(kLeave, r, comm, Fail)) return;
  switch (r->state) {
    case kBuildInit:
      if (!game::ClientBuild(comm, game::kClientInit)) return;
      r->coinsBet = r->lastCoinsBet = r->moneyWon = 0;
      r->handCode = 0;
      pd::DrawCredit();  // flushed at once, as the Keno credit field
      r->state = kSendInit;
      return;
    case kSendInit: game::ClientSend(comm, &r->state, kWaitInit); return;
    case kWaitInit: {
      if (!game::ClientArrived(comm)) return;
      double money = 0;
      if (const char* error = game::ClientReadMoneyAnswer(comm, game::kClientInitMoney, &money)) return Fail(r, error);
      comm.ReleaseReceived();
      r->money = money;
      r->state = kBuildBeginPlay;
      return;
    }
    case kBuildBeginPlay:
      if (!game::ClientBuild(comm, game::kBeginPlay)) return;
      // The step count restarts at every BEGINPLAY, so it is counted from the start of the hand.
      gClientStep = 0;
      r->lastCoinsBet = r->coinsBet;
      r->coinsBet = 0;
      // The meters go out on BEGINPLAY, the packet the hand's save point
      // answers: coins put in before the deal are replayed from them.
      RestoreMeters(r);
      SaveMeters(r);
      r->state = kSendBeginPlay;
      return;
    case kSendBeginPlay:
      // Link activity is stamped only when ClientSend reports that the packet went out.
      if (game::ClientSend(comm, &r->state, kWaitBeginPlay)) StampLinkActivity();
      return;
    case kWaitBeginPlay:
      if (!game::ClientArrived(comm)) return;
      if (const char* error = game::ClientCheckAnswer(comm, game::kBeginPlayAnswer, "WAITBEGINPLAY: Invalid answerstring: wanted BEGINPLAYANSWER", "WAITBEGINPLAY: Answer != ok")) {
        return Fail(r, error);
      }
      comm.ReleaseReceived();
      DrawLagMeter();
      gWaiting = 1;
      r->state = kStartChoose;
      return;
    case kStartChoose: StartChoose(r); r->state = kChoose; return;
    case kChoose:
      if (!gChooseEntered) {
        gChooseEntered = 1;
        UpdateMachineButtons(r);
        DrawMeters(r);
      }
      // When both flags are set, a deal wins over a quit.
      if (r->dealRequest) {
        ResetCardsForNewRound(r, 1, 0);
        r->moneyWon = 0;
        r->handCode = 0;
        DrawMeters(r);
        gWaiting = 0;
        DisableMachineButtons();
        RedrawButtons();
        ClientClearKeys(r);
        r->state = kBuildFirstDeal;
      } else if (r->quitRequest) {
        gWaiting = 0;
        r->state = kBuildQuitEnd;
      }
      return;
    case kBuildFirstDeal:
      // Bet and coin value go out as numbers, such as "5.000000" and "1.000000".
      if (!game::ClientBuild(comm, kFirstDeal)) return;
      AddNumber(comm, kBetTag, r->coinsBet);
      AddNumber(comm, kCoinValueTag, gCoinValue);
      r->state = kSendFirstDeal;
      return;
    case kSendFirstDeal: game::ClientSend(comm, &r->state, kWaitFirstDeal); return;
    case kWaitFirstDeal: WaitFirstDeal(r, comm); return;
    case kFlipFirstStart:
      DisableChipButtons();
      // Hold flags from the last hand are cleared before the new cards are flipped.
      for (int n = 0; n < kHandCards; ++n) r->hand[n].hold = 0;
      StartFlips(r, 0);
      r->state = kFlipFirst;
      return;
    case kFlipFirst:
      if (!StepFlips(r, 0)) return;
      HighlightPayTable(static_cast<int>(r->coinsBet), r->handCode, 0);
      r->state = kStartHold;
      return;
    case kStartHold:
      ClientClearKeys(r);
      DisableMachineButtons();
      // Only the five HOLD buttons and Deal are enabled while holding.
      for (int n = 0; n < kHandCards; ++n) gVideoPokerButtons[kButtonHold1 + n].enabled = 1;
      gVideoPokerButtons[kButtonDeal].enabled = 1;
      RedrawButtons();
      ShowPrompt("Hold and Deal...");
      r->state = kHolding;
      return;
    case kHolding:
      for (int n = 0; n < kHandCards; ++n) {
        // Each press toggles the card's hold. The card's background is restored before it is
        // redrawn, so the old hold mark does not remain.
        if (!r->holdRequest[n]) continue;
        r->holdRequest[n] = 0;
        r->hand[n].hold = !r->hand[n].hold;
        const Point place = CardPlace(n);
        gScreen.Restore(place.x, place.y, kCardWidth, kCardHeight);
        DrawCard(r, n);
      }
      if (!r->dealRequest) return;
      DisableMachineButtons();
      r->state = kFlipBackStart;
      return;
    case kFlipBackStart:
      DisableMachineButtons();
      RedrawButtons();
      DrawMeters(r);
      StartFlips(r, 1);
      r->state = kFlipBack;
      return;
    case kFlipBack:
      ClientTrace("FINALDEALANIMBACK");
      // StepFlips answers nonzero once the flips are done, and only then is FINALDEAL built.
      if (StepFlips(r, 1)) r->state = kBuildFinalDeal;
      return;
    case kBuildFinalDeal:
      if (!game::ClientBuild(comm, kFinalDeal)) return;
      // Each card's hold flag goes out as a yes/no tag, in card order.
      for (int n = 0; n < kHandCards; ++n) comm.AddYesNoTag(kHoldTags[n], r->hand[n].hold);
      r->state = kSendFinalDeal;
      return;
    case kSendFinalDeal: game::ClientSend(comm, &r->state, kWaitFinalDeal); return;
    case kWaitFinalDeal: WaitFinalDeal(r, comm); return;
    case kFlipFinalStart:
      StartFlips(r, 1);
      r->state = kFlipFinal;
      return;
    case kFlipFinal:
      if (!StepFlips(r, 0)) return;
      for (int n = 0; n < kHandCards; ++n) {
        // Held cards lose their hold after the final deal and are redrawn without the mark.
        if (!r->hand[n].hold) continue;
        r->hand[n].hold = 0;
        const Point place = CardPlace(n);
        gScreen.Restore(place.x, place.y, kCardWidth, kCardHeight);
        DrawCard(r, n);
      }
      // The win and the credits it made show once the cards that made it do.
      DrawMeters(r);
      HighlightPayTable(static_cast<int>(r->coinsBet), r->handCode, 0);
      // The cash-out animation runs only when the hand won something.
      if (r->moneyWon != 0) AnimateCashOut(0);
      r->state = kBuildEndPlay;
      return;
    case kBuildEndPlay:
      if (game::ClientBuild(comm, game::kEndPlay)) r->state = kSendEndPlay;
      return;
    case kSendEndPlay: game::ClientSend(comm, &r->state, kWaitEndPlay); return;
    case kWaitEndPlay:
      // An ok ENDPLAY answer leads back to kBuildBeginPlay for the next hand.
      return game::WaitPlainRecord(r, comm, game::kEndPlayAnswer,
                                   "WAITENDPLAYANSWER: Invalid answerstring: wanted ENDPLAYANSWER",
                                   "WAITENDPLAYANSWER: Answer != ok", kBuildBeginPlay, Fail);
    default: return;
  }
}

constexpr MachineEndStates kEnds{kEndWrite, kEndHandBack, kFatalWrite, kFatalBox, kFatalHandBack};

}  // namespace

R* CreateClientRecord() {
  // calloc zeroes the whole record, and null is returned when it cannot be allocated. Every byte
  // of hand is then set to 0x01.
  auto* r = static_cast<R*>(std::calloc(1, sizeof(R)));
  if (r == nullptr) return nullptr;
  std::memset(r->hand, 0x01, sizeof r->hand);
  // Every client starts by building the init packet.
  r->state = kBuildInit;
  std::snprintf(r->message, sizeof r->message, "No error");
  return r;
}

// free matches the calloc in CreateClientRecord.
void DestroyClientRecord(R* r) { std::free(r); }

int ClientRun(R* r, CComm& comm, int) {
  comm.PollTransport();
  gPlaybackClient.Step(gClientStep);
  int result = 0;
  // Ending states take priority over Step; result stays 0 until the hand-back gives its answer.
  if (StepMachineEnding(comm, &r->state, r->message, kEnds, &result)) return result;
  const int before = r->state;
  Step(r, comm);
  // A frame that leaves the state unchanged does not count as a step.
  if (r->state != before) ++gClientStep;
  return 0;
}

void ClientPressKey(R* r, int key) {
  // Keys '1' to '5' request holds for cards 0 to 4, and 'D' requests a deal. Other keys, including
  // lower-case 'd', are ignored.
  if (key >= '1' && key <= '5') r->holdRequest[key - '1'] = 1;
  if (key == 'D') r->dealRequest = 1;
}

void ClientClearKeys(R* r) {
  r->dealRequest = 0;
  for (int& h : r->holdRequest) h = 0;
}

int ReadCardTag(R* r, CComm& comm, int* suit, int* value, int index) {
  comm.RewindReceived();
  // index picks the card tag, from 0 to kHandCards - 1.
  if (!comm.FindNextTag(kCardTags[index])) {
    Fail(r, "Can't find tag CARDx");
    return 0;
  }
  if (!hx::ReadCardTags(comm, suit, value)) {
    Fail(r, "Can't get CARDx data");
    return 0;
  }
  return 1;
}

void ClientTrace(const char*) {}

// Sets the module's globals back to their starting values for a new run.
void ResetClientMachine() {
  gCoinValue = 1.0;
  gWaiting = 0;
  gClientStep = 0;
  gChooseEntered = 0;
}

}  // namespace mz
