/*
 * Handles chip selection and bet placement for a craps record. PlaceBet wraps the record in a
 * CrapsBetBoard for ChangeBet, then acts on the outcome: it plays sounds, shows a message box
 * unless a replay is running, and redraws the piles, the money left and the table total.
 * gBettingOpen is passed to every board, and gDrawnChip remembers which selector to erase;
 * ResetBetting clears both.
 */
#include "dq/CrapsBetting.h"

#include <cstring>

#include "dq/CrapsTableView.h"
#include "framework/sound/GameSound.h"
#include "framework/shell/Money.h"
#include "dq/CrapsReplay.h"
#include "framework/shell/ShellGlobals.h"
#include "dq/TableRules.h"
#include "platform/include/plat/dialog.h"

namespace dq {

int gBettingOpen = 0;

namespace {

// The chip whose selector is on screen, erased before the next one is drawn.
int gDrawnChip = kNoChip;

constexpr char kBetErrorTitle[] = "BET ERROR";

void ShowBetError(int code) {
  // During a replay errors are silent, so no message box halts it.
  if (ReplayRunning()) return;
  plat::MessageBox(gMainWindow, BetErrorText(code), kBetErrorTitle,
                   plat::MB_OK | plat::MB_ICONEXCLAMATION);
}

// The board points into the record's arrays and totals, so the record must outlive it. The dice
// sum is dice[0] + dice[1].
CrapsBetBoard BoardOf(CrapsClientRecord* record) {
  return CrapsBetBoard{record->bets,
                       &record->tableTotal,
                       record->betSnapshot,
                       record->dice[0] + record->dice[1],
                       record->comeOut,
                       record->balance,
                       {record->minBet, record->maxBet, record->maxTable, record->maxOdds,
                        record->minBetProp},
                       gBettingOpen};
}

}  // namespace

void ResetBetting() {
  gBettingOpen = 0;
  gDrawnChip = kNoChip;
}

void SelectChip(CrapsClientRecord* record) {
  EraseChipSelector(gDrawnChip);
  // The chip is stepped down against the money not yet on the table, balance − tableTotal. The
  // negated value is stored alongside the chip value.
  record->selectedChip = StepDownChip(record->selectedChip, record->balance - record->tableTotal);
  record->chipValue = ChipValue(record->selectedChip);
  record->negativeChipValue = -record->chipValue;
  if (record->selectedChip != kNoChip) {
    DrawChipSelector(record->selectedChip);
    gDrawnChip = record->selectedChip;
  }
}

int PlaceBet(CrapsClientRecord* record, int amount, int kind) {
  // A copy is taken before ChangeBet may alter bets, so the old pile's height can be erased even
  // after the amount changed.
  float before[kCrapsBetSlots];
  std::memcpy(before, record->bets, sizeof before);
  CrapsBetBoard board = BoardOf(record);
  const CrapsBetChange change = ChangeBet(board, amount, kind);
  // kBetChangeAtMaximum returns 0 after its sound and message. Outcomes other than done or
  // broke-rule return BetChangeAnswer without redrawing.
  switch (change.outcome) {
    case kBetChangeAtMaximum:
      PlayGameSound("../wav/c_max.wav", 0, kSoundEffect);
      ShowBetError(kRuleMaxBet);
      return 0;
    case kBetChangeDone:
    case kBetChangeBrokeRule:
      break;
    default:
      return BetChangeAnswer(change);
  }
  // Only a spot that held a bet has a pile to erase.
  if (before[kind] != 0.0f) record->pileHeight = EraseBetPile(before, kind);
  SelectChip(record);
  // A broken rule still redraws the bets and money as ChangeBet left them, but returns 0 and skips
  // the dice and total redraws.
  if (change.outcome == kBetChangeBrokeRule) {
    if (change.ruleCode == kRuleMaxBet) PlayGameSound("../wav/c_max.wav", 0, kSoundVoice);
    if (change.ruleCode == kRuleMaxTable) {
      PlayGameSound("../wav/c_maxtab.wav", 1, kSoundVoice);
      PlayGameSound("../wav/c_500.wav", 0, kSoundVoice);
    }
    ShowBetError(change.ruleCode);
    RedrawAllBets(*record);
    DrawMoney(record->balance - record->tableTotal);
    return 0;
  }
  DrawRestingDice(*record);
  RedrawAllBets(*record);
  DrawMoney(record->balance - record->tableTotal);
  // The bet buttons are updated only when a removal emptied this spot.
  if (change.applied < 0.0f && record->bets[kind] == 0.0f) UpdateBetButtons(*record);
  DrawTotalBet(record->tableTotal);
  return 1;
}

}  // namespace dq
