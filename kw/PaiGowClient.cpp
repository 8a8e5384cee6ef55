/*
 * Runs the Pai Gow client as a state machine over PaiGowClientRecord. Step is driven through
 * RunClientFrame and dispatches on record->state; each handler either returns and waits (for a
 * packet, an animation or a request) or moves the state on. A round goes through BEGINPLAY,
 * betting, FIRSTDEAL, moving two row cards into the second hand, PLAYERDONE, turning and scoring
 * the hands, the new-game wait, payout, sweep and ENDPLAY. Input reaches the machine only as
 * request flags, set by ClientKeyCommand and cleared by ClearClientRequests, and every failure
 * goes through Fail.
 */
#include "kw/PaiGowClient.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "framework/game/ClientEnding.h"
#include "framework/game/ClientFrame.h"
#include "framework/link/BtnLog.h"
#include "framework/link/PlaybackClient.h"
#include "framework/shell/Buttons.h"
#include "framework/shell/LagMeter.h"
#include "framework/shell/Money.h"
#include "framework/shell/ShellGlobals.h"
#include "framework/shell/StatusLine.h"
#include "framework/sound/GameSound.h"
#include "kw/CardGameShell.h"
#include "kw/ChipPiles.h"
#include "kw/DisplayOrder.h"
#include "kw/PaiGowBetting.h"
#include "kw/PaiGowButtons.h"
#include "kw/PaiGowFiles.h"
#include "kw/PaiGowTable.h"
#include "kw/PaiGowWire.h"
#include "platform/include/plat/dialog.h"

namespace kw {

using namespace game;

// Passed to RunClientFrame by ClientRun. It is reset to 0 at each BEGINPLAY build and by
// ResetClientMachine.
int gClientStep = 0;
// AskNewGame clears this and WaitNewGame waits for it. StartArranging shows "Choose..." only while
// it is set, and CarryRoundLooks carries it through the log.
int gNewGameMark = 0;

namespace {

constexpr char kNoError[] = "No error";
constexpr char kTitle[] = "Pai Gow Poker";
// Frames of a flight by row place.
constexpr int kFlightSteps[] = {10, 8, 6, 6, 6, 8, 10};

constexpr auto Fail = FailRecord<PaiGowClientRecord, kFatalConfig>;

constexpr auto Send = SendRecord<PaiGowClientRecord>;

// A failed build is retried on a later step, because the state moves on only once the build
// succeeds.
void Build(PaiGowClientRecord* record, CComm& comm, const char* command, int next) {
  if (!ClientBuild(comm, command)) return;
  record->state = next;
}

// The build of the round's ENDPLAY is the machine's own (it clears the
// round's amounts first).
constexpr ClientEndStates kEndStates{
    kBuildEndPlay, kSendEndPlay, kWaitEndPlay, kBuildBeginPlay, kBuildQuitEnd, kSendQuitEnd, kWaitQuitEnd,
    kBuildExit,    kSendExit,    kWaitExit,    kEndConfig,      kEndHandBack,  kFatalConfig, kFatalBox,
    kFatalHandBack, nullptr,
};

// ---- The session ----

constexpr ClientNumberTag kInitTags[] = {
    {kMoneyAmountTag, "WAITCLIENTINITANSWER: Can't find tag MONEYAMOUNT", "WAITCLIENTINITANSWER: Can't get moneyamount"},
    {"MINBET", "WAITCLIENTINITANSWER: Can't find tag MINBET", "WAITCLIENTINITANSWER: Can't get minBet"},
    {"MAXBET", "WAITCLIENTINITANSWER: Can't find tag MAXBET", "WAITCLIENTINITANSWER: Can't get maxBet"},
};

// Everything in the record is zeroed except errorText, so nothing from before the session
// survives. The three limits are then stored in kInitTags order: money, minimum bet and maximum
// bet.
void WaitInit(PaiGowClientRecord* record, CComm& comm) {
  if (!ClientArrived(comm)) return;
  const char* error = ClientCheckAnswer(comm, kClientInitAnswer,
                                        "CLIENTINITANSWER: Invalid answerstring: wanted CLIENTINITANSWER",
                                        "WAITCLIENTINIT: Answer != ok");
  double values[3] = {};
  if (error == nullptr) error = ClientReadNumbers(comm, kInitTags, 3, values);
  if (error != nullptr) return Fail(record, comm, error);
  const PaiGowClientRecord kept = *record;
  std::memset(record, 0, sizeof *record);
  record->errorText = kept.errorText;
  record->money = values[0];
  record->minBet = values[1];
  record->maxBet = values[2];
  comm.ReleaseReceived();
  record->state = kBuildBeginPlay;
}

// What the round shows of the rounds before it rides on its BEGINPLAY
// packet, the one packet of the round that goes out before its bet: the
// deck design about to be swapped in (the swap then lands on it), the
// new-game mark its "Choose..." follows, and its chip jitter.
void CarryRoundLooks() {
  // Example: with the blue design showing and nothing logged, next and design are both red and
  // gDeckDesign is set back to blue, so the swap at kSwapDeck is the step that lands on red.
  const int next = gDeckDesign == kDeckDesignBlue ? kDeckDesignRed : kDeckDesignBlue;
  const int design = static_cast<int>(CarryLoggedValue(kDeckDesignEvent, kDeckDesignBlue, kDeckDesignRed, next));
  gDeckDesign = design == kDeckDesignBlue ? kDeckDesignRed : kDeckDesignBlue;
  gNewGameMark = CarryNewGameMark(gNewGameMark);
  CarryChipJitter();
}

void WaitBeginPlay(PaiGowClientRecord* record, CComm& comm) {
  if (!ClientArrived(comm)) return;
  double money = 0.0;
  if (const char* error = ClientReadMoneyAnswer(comm, kBeginPlayMoney, &money)) return Fail(record, comm, error);
  comm.ReleaseReceived();
  record->money = money;
  // The low-credit box is not shown while playback is active.
  if (money <= 0.0 && !gPlaybackClient.IsActive()) {
    plat::MessageBox(gMainWindow, "Your credit balance is low.", kTitle, plat::MB_OK | plat::MB_ICONEXCLAMATION);
  }
  record->moneyAtStart = money;
  DrawMoney(money);
  record->state = kSwapDeck;
}

void StartBetting(PaiGowClientRecord* record) {
  ClearClientRequests(record);
  RedrawBetChips(record->bet);
  // Deal is enabled only when the record already holds a bet, and Betting still checks that bet
  // against minBet.
  if (record->bet > 0.0) EnableButton(kButtonDeal);
  EnableButton(kButtonBetArea);
  EnableButton(kButtonExit);
  record->state = kBetting;
  ShowBetMoney(record);
  SetStatusText("Place your bet please");
  PrintStatusMsg(nullptr);
  // The place-bet sound is skipped once exit has been asked for, since ClearClientRequests never
  // clears exitRequest.
  if (!record->exitRequest) PlayGameSound(kSoundPlaceBet, 0, kSoundEffect);
}

void Betting(PaiGowClientRecord* record) {
  // A deal request below minBet is ignored but stays set. Exit is checked only when there is no
  // valid deal to go ahead with.
  if (record->dealRequest && record->bet >= record->minBet) {
    ClearClientRequests(record);
    ClearStatusLine();
    DisableGameButtons();
    DisableChipButtons();
    record->state = kBuildFirstDeal;
  } else if (record->exitRequest) {
    record->state = kBuildQuitEnd;
  }
}

void BuildFirstDeal(PaiGowClientRecord* record, CComm& comm) {
  if (!ClientBuild(comm, "FIRSTDEAL")) return;
  char bet[64];
  // The bet goes out as %f text, so a bet of 5 is sent as 5.000000.
  std::snprintf(bet, sizeof bet, "%f", record->bet);
  ClientAddTag(comm, "BET", bet);
  record->state = kSendFirstDeal;
}

void WaitFirstDeal(PaiGowClientRecord* record, CComm& comm) {
  if (!ClientArrived(comm)) return;
  if (!ClientGotCommand(comm, "FIRSTDEALANSWER")) {
    return Fail(record, comm, "WAITFIRSTDEAL: Invalid answerstring: wanted FIRSTDEALANSWER");
  }
  if (!ClientGotAnswer(comm, kAnswerOk)) return Fail(record, comm, "WAITFIRSTDEAL: Answer != ok");
  const char* cards = ClientTagValue(comm, "FIRSTCARDS");
  if (cards == nullptr) return Fail(record, comm, "WAITFIRSTDEAL: Can't find tag FIRSTCARDS");
  if (!ParseFirstCards(cards, record->playerCards)) return Fail(record, comm, "CONVERTING: FIRSTCARDS");
  // MONEYLEFT overwrites the record's money. A missing value and an unreadable one each fail with
  // their own text.
  const ClientTagRead read = ClientReadDouble(comm, "MONEYLEFT", &record->money);
  if (read == kTagMissing) return Fail(record, comm, "WAITFIRSTDEAL: Can't find tag MONEYLEFT");
  if (read == kTagBad) return Fail(record, comm, "WAITFIRSTDEAL: Can't get MONEYLEFT data");
  comm.ReleaseReceived();
  DrawMoney(record->money);
  record->state = kDeal;
}

void EnableCardButtons(const PaiGowClientRecord* record) {
  for (int k = 0; k < kRowCards; ++k) {
    const int place = k + 1;
    // Slots hold 1-based row places, with 0 for an empty slot, so a card sitting in either slot
    // gets its button disabled.
    const bool inSlot = record->slots[0] == place || record->slots[1] == place;
    gPaiGowButtons[kButtonRowCard1 + k].enabled = inSlot ? 0 : 1;
  }
  RedrawButtons();
}

void DisableCardButtons() {
  for (int k = 0; k < kRowCards; ++k) gPaiGowButtons[kButtonRowCard1 + k].enabled = 0;
  RedrawButtons();
}

void StartArranging(PaiGowClientRecord* record) {
  // Both slots are emptied and the row map is set back to places 1 upward before the card buttons
  // are enabled.
  record->slots[0] = record->slots[1] = 0;
  for (int k = 0; k < kRowCards; ++k) record->rowMap[k] = k + 1;
  EnableCardButtons(record);
  if (gNewGameMark) SetStatusText("Choose...");
  PrintStatusMsg(nullptr);
  record->state = kArranging;
}

void Arranging(PaiGowClientRecord* record) {
  // The order matters: a full second hand wins over any request, then a move, then a back. For
  // example, moveRequest 3 goes to kMoveFirst + 2, which the default case of Step hands to
  // MoveToSecondHand as place 3.
  if (record->slots[0] != 0 && record->slots[1] != 0) {
    record->state = kSecondHandFull;
  } else if (record->moveRequest >= 1 && record->moveRequest <= kRowCards) {
    record->state = kMoveFirst + record->moveRequest - 1;
  } else if (record->backRequest == 1) {
    record->state = kBackSlot1;
  } else if (record->backRequest == 2) {
    record->state = kBackSlot2;
  }
}

void MoveToSecondHand(PaiGowClientRecord* record) {
  const int place = record->state - kMoveFirst + 1;
  // Takes the first free slot, or -1 when both slots are taken.
  const int slot = record->slots[0] == 0 ? 0 : (record->slots[1] == 0 ? 1 : -1);
  // A row card already in the 2nd hand, or no free slot, does nothing.
  if (slot < 0 || record->slots[0] == place || record->slots[1] == place) {
    ClearClientRequests(record);
    record->state = kArranging;
    return;
  }
  const int id = record->playerCards[place - 1];
  // While the flight is still running the state stays put and this runs again on the next step;
  // requests are cleared only after the card lands. A card from place 1 flies for 10 frames and
  // one from place 4 for 6.
  if (!AnimateToSecondHand(slot, id, place - 1, kFlightSteps[place - 1])) return;
  ClearClientRequests(record);
  record->slots[slot] = place;
  gPaiGowButtons[kButtonRowCard1 + place - 1].enabled = 0;
  EnableButton(kButtonSlot1 + slot);
  RedrawButtons();
  record->state = kArranging;
}

void MoveBack(PaiGowClientRecord* record) {
  // The state is kBackSlot1 or kBackSlot2, so slot is 0 or 1. An empty slot just goes back to
  // arranging.
  const int slot = record->state - kBackSlot1;
  const int place = record->slots[slot];
  if (place == 0) {
    ClearClientRequests(record);
    record->state = kArranging;
    return;
  }
  const int id = record->playerCards[place - 1];
  if (!AnimateBackToHighest(slot, id, place - 1, kFlightSteps[place - 1])) return;
  ClearClientRequests(record);
  record->slots[slot] = 0;
  gPaiGowButtons[kButtonSlot1 + slot].enabled = 0;
  // With a slot free again, Done is disabled and the row buttons are enabled again according to
  // the slots.
  gPaiGowButtons[kButtonDone].enabled = 0;
  EnableCardButtons(record);
  record->state = kArranging;
}

void BuildDone(PaiGowClientRecord* record, CComm& comm) {
  if (!ClientBuild(comm, "PLAYERDONE")) return;
  char cards[32];
  // Sends the places of the two chosen cards: slots 2 and 5 go out as "2,5".
  std::snprintf(cards, sizeof cards, "%i,%i", record->slots[0], record->slots[1]);
  ClientAddTag(comm, "SECONDCARDS", cards);
  record->state = kSendDone;
}

// The hands as the answer makes them: the player's from the slots, the
// dealer's from positions b and a.
void SplitHands(PaiGowClientRecord* record) {
  // Player places are 1-based while the dealer's low positions are 0-based. Example: with slots 2
  // and 5, the high hand takes places 1, 3, 4, 6 and 7 in row order and the low hand takes places
  // 2 then 5; the dealer's high hand takes every position not named as low.
  int high = 0;
  for (int place = 1; place <= kRowCards; ++place) {
    if (place == record->slots[0] || place == record->slots[1]) continue;
    record->playerHigh[high++] = record->playerCards[place - 1];
  }
  record->playerLow[0] = record->playerCards[record->slots[0] - 1];
  record->playerLow[1] = record->playerCards[record->slots[1] - 1];
  high = 0;
  for (int k = 0; k < kRowCards; ++k) {
    if (k == record->dealerLowPositions[0] || k == record->dealerLowPositions[1]) continue;
    record->dealerHigh[high++] = record->dealerCards[k];
  }
  record->dealerLow[0] = record->dealerCards[record->dealerLowPositions[0]];
  record->dealerLow[1] = record->dealerCards[record->dealerLowPositions[1]];
}

void WaitDone(PaiGowClientRecord* record, CComm& comm) {
  if (!ClientArrived(comm)) return;
  if (!ClientGotCommand(comm, "PLAYERDONEANSWER")) {
    return Fail(record, comm, "WAITDONEANSWER: Invalid answerstring: wanted PLAYERDONEANSWER");
  }
  // An ok answer means a showdown and cardfail means an invalid hand. Either answer still carries
  // the dealer's cards, which ParseDealerCards reads as the showdown flag tells it.
  const int showdown = ClientGotAnswer(comm, kAnswerOk);
  if (!showdown && !ClientGotAnswer(comm, "cardfail")) {
    return Fail(record, comm, "WAITDONEANSWER: Wanted answed ok/cardfail");
  }
  const char* text = ClientTagValue(comm, "DEALERCARDS");
  if (text == nullptr) {
    return Fail(record, comm,
                showdown ? "WAITDONEANSWER: Can't find tag SECONDCARDS" : "WAITDONEANSWER: Wanted answed dealercards");
  }
  // The two answers' own texts name a dealer's list that cannot be read.
  DealerCards cards{};
  if (!ParseDealerCards(text, showdown, &cards)) {
    return Fail(record, comm,
                showdown ? "WAITDONEANSWER: Wanted PLAYERDONEANSWER" : "WAITDONEANSWER: Wanted answed cardfail");
  }
  comm.ReleaseReceived();
  std::memcpy(record->dealerCards, cards.ids, sizeof cards.ids);
  record->result = cards.result;
  record->dealerLowPositions[0] = cards.low[0];
  record->dealerLowPositions[1] = cards.low[1];
  record->wonHigh = cards.wonHigh;
  record->wonLow = cards.wonLow;
  record->invalidHand = showdown ? 0 : 1;
  SplitHands(record);
  record->state = kOrderHands;
}

void ShowResult(PaiGowClientRecord* record) {
  if (record->invalidHand) {
    // An invalid hand is scored as a dealer win (result 1), so the payout treats the bet as lost.
    record->result = 1;
    PrintTextBox(kPaiGowTextBox, kInvalidHandTextPlace.x, kInvalidHandTextPlace.y, "Invalid hand, bet is lost!");
  } else {
    PlayGameSound(record->wonHigh ? kSoundHighWon : kSoundHighLost, 0, kSoundEffect);
    PlayGameSound(record->wonLow ? kSoundLowWon : kSoundLowLost, 0, kSoundEffect);
    if (record->result == 0) {
      // A win pays 0.95 of the bet and returns the bet too: a bet of 10 shows 9.5 and adds 19.5 to
      // money. Result 1 adds nothing, and any other result gives the bet back.
      record->winShown = record->bet * 0.95;
      ShowPlayerWins(record->winShown);
      record->money += record->winShown + record->bet;
      PlayGameSound(kSoundPlayerWins, 0, kSoundEffect);
    } else if (record->result == 1) {
      PlayGameSound(kSoundDealerWins, 0, kSoundEffect);
    } else {
      record->money += record->bet;
      PlayGameSound(kSoundPush, 0, kSoundEffect);
    }
  }
  DrawMoney(record->money);
  record->state = kAskNewGame;
}

void AskNewGame(PaiGowClientRecord* record) {
  // Cleared here so that only a press made from now on lets the round go on.
  gNewGameMark = 0;
  EnableButton(kButtonExit);
  if (gCardGameOptions.newGameButton) {
    EnableButton(kButtonNewGame);
    SetStatusText("Press new game to continue");
  } else {
    SetStatusText("Press anywhere to continue");
  }
  RedrawButtons();
  PrintStatusMsg(nullptr);
  record->state = kWaitNewGame;
}

void WaitNewGame(PaiGowClientRecord* record) {
  // Only the new-game mark or an exit request moves the round on. The invalid-hand text area is
  // restored before the payout.
  if (!gNewGameMark && !record->exitRequest) return;
  ClearStatusLine();
  if (record->invalidHand) {
    gScreen.Restore(kInvalidHandArea.x, kInvalidHandArea.y, kInvalidHandArea.width, kInvalidHandArea.height);
  }
  gPaiGowButtons[kButtonNewGame].enabled = 0;
  RedrawButtons();
  record->state = kPayout;
}

void Sweep(PaiGowClientRecord* record) {
  std::int32_t ids[14];
  // Fourteen ids, each hand reversed, in this order: player high, player low, dealer low, then
  // dealer high.
  for (int k = 0; k < 5; ++k) ids[k] = record->playerHigh[4 - k];
  ids[5] = record->playerLow[1];
  ids[6] = record->playerLow[0];
  ids[7] = record->dealerLow[1];
  ids[8] = record->dealerLow[0];
  for (int k = 0; k < 5; ++k) ids[9 + k] = record->dealerHigh[4 - k];
  if (AnimateSweepTable(ids)) record->state = kBuildEndPlay;
}

void Step(PaiGowClientRecord* record, CComm& comm) {
  switch (record->state) {
    case kBuildInit:
      // winShown is cleared before the user field is drawn for the session.
      record->winShown = 0.0;
      DrawUserField();
      return Build(record, comm, kClientInit, kSendInit);
    case kSendInit: return Send(record, comm, kWaitInit);
    case kWaitInit: return WaitInit(record, comm);
    case kBuildBeginPlay:
      if (!ClientBuild(comm, kBeginPlay)) return;
      // These steps run only after the build has succeeded, so the round's looks and last bet are
      // carried once for each BEGINPLAY packet built, with the step count restarted.
      gClientStep = 0;
      CarryRoundLooks();
      // On BEGINPLAY, the one packet of the round that goes out before its
      // bet: a round killed before its deal still repeats the last bet.
      record->lastBet = CarryLastBet(record->lastBet, record->maxBet);
      record->state = kSendBeginPlay;
      return;
    case kSendBeginPlay:
      // Link activity is stamped only when the packet actually went out.
      if (ClientSend(comm, &record->state, kWaitBeginPlay)) StampLinkActivity();
      return;
    case kWaitBeginPlay: return WaitBeginPlay(record, comm);
    case kSwapDeck:
      if (SwapDeckDesign()) record->state = kStartBetting;
      return;
    case kStartBetting: return StartBetting(record);
    case kBetting: return Betting(record);
    case kBuildFirstDeal: return BuildFirstDeal(record, comm);
    case kSendFirstDeal: return Send(record, comm, kWaitFirstDeal);
    case kWaitFirstDeal: return WaitFirstDeal(record, comm);
    case kDeal:
      if (AnimateDeal(record->playerCards, record->bet)) record->state = kStartArranging;
      return;
    case kStartArranging: return StartArranging(record);
    case kArranging: return Arranging(record);
    case kBackSlot1:
    case kBackSlot2: return MoveBack(record);
    case kSecondHandFull:
      // Reached once both slots hold a card: the row is locked, and only Done or a back request is
      // left.
      DisableCardButtons();
      EnableButton(kButtonDone);
      RedrawButtons();
      record->state = kReadyForDone;
      return;
    case kReadyForDone:
      // A back request takes priority over Done.
      if (record->backRequest == 1 || record->backRequest == 2) {
        record->state = kBackSlot1 + record->backRequest - 1;
      } else if (record->doneRequest) {
        ClearClientRequests(record);
        DisableGameButtons();
        record->state = kBuildDone;
      }
      return;
    case kBuildDone: return BuildDone(record, comm);
    case kSendDone: return Send(record, comm, kWaitDone);
    case kWaitDone: return WaitDone(record, comm);
    case kOrderHands:
      // Only the two high hands and the dealer's low hand are reordered for display; the player's
      // low hand stays in slot order.
      OrderHandForDisplay(record->playerHigh);
      OrderHandForDisplay(record->dealerHigh);
      OrderLowHandForDisplay(record->dealerLow);
      record->state = kTurnPlayer;
      return;
    case kTurnPlayer:
      if (AnimateTurnCards5(record->playerHigh)) record->state = kTurnDealer;
      return;
    case kTurnDealer:
      if (AnimateTurnCards7(record->dealerHigh, record->dealerLow)) record->state = kShowResult;
      return;
    case kShowResult: return ShowResult(record);
    case kAskNewGame: return AskNewGame(record);
    case kWaitNewGame: return WaitNewGame(record);
    case kPayout:
      if (AnimatePayout(record->result, record->bet, record->winShown)) record->state = kSweep;
      return;
    case kSweep: return Sweep(record);
    case kBuildEndPlay:
      // The round's amounts are cleared before ENDPLAY is built, so the next round starts with no
      // bet.
      record->winShown = 0.0;
      record->bet = 0.0;
      return Build(record, comm, kEndPlay, kSendEndPlay);
    default:
      // The shared ending states are tried first. Any state left over is a move state from
      // kMoveFirst on, and every other state is ignored.
      if (RunClientEnding(kEndStates, record, comm, record->statusText, Fail)) return;
      if (record->state >= kMoveFirst && record->state < kMoveFirst + kRowCards) return MoveToSecondHand(record);
      return;
  }
}

}  // namespace

PaiGowClientRecord* CreateClientRecord() {
  // calloc zeroes every field and request. The jitter is shuffled from the random source rather
  // than from a logged seed.
  auto* record = static_cast<PaiGowClientRecord*>(std::calloc(1, sizeof(PaiGowClientRecord)));
  if (record == nullptr) return nullptr;
  record->errorText = kNoError;
  ShuffleChipJitter();
  return record;
}

void DestroyClientRecord(PaiGowClientRecord* record) { std::free(record); }

// The third argument is not used.
int ClientRun(PaiGowClientRecord* record, CComm& comm, int) {
  return RunClientFrame(record, comm, &gClientStep, kEndStates.HandBacks(), Step);
}

void ClientKeyCommand(PaiGowClientRecord* record, int code) {
  switch (code) {
    case kRequestDeal: record->dealRequest = 1; return;
    case kRequestExit: record->exitRequest = 1; return;
    case kRequestDone: record->doneRequest = 1; return;
    case kRequestNewGame: record->newGameRequest = 1; return;
    case kRequestBackSlot1: record->backRequest = 1; return;
    case kRequestBackSlot2: record->backRequest = 2; return;
    default: break;
  }
  if (code >= kRequestMoveFirst && code < kRequestMoveFirst + kRowCards) {
    // Move codes map to 1-based row places, so kRequestMoveFirst gives place 1.
    record->moveRequest = code - kRequestMoveFirst + 1;
  }
}

void ClearClientRequests(PaiGowClientRecord* record) {
  // exitRequest is left alone, so an exit request survives the clears made as the states change.
  record->dealRequest = record->newGameRequest = record->doneRequest = 0;
  record->moveRequest = record->backRequest = 0;
}

int BettingOpen() {
  const PaiGowClientRecord* record = PaiGowClientHooks::Current();
  // Returns 1 only while there is a current record and it is in the betting state.
  return record != nullptr && record->state == kBetting;
}

// Clears the client's globals and its animations for a fresh run.
void ResetClientMachine() {
  gClientStep = 0;
  gNewGameMark = 0;
  ResetPaiGowAnimations();
}

}  // namespace kw
