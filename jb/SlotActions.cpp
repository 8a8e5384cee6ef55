/*
 * Button handlers for the slot machine client. Each one changes the client record through the
 * SlotMoney helpers, redraws only the readouts it touched, sets the buttons it affects and finally
 * calls RedrawButtons once. The handlers share globals with SlotClient. gMachineValue scales every
 * readout, gCoinIn and gCashOut start the animations that StepAnimations runs, and gSpinPending
 * blocks a machine change while a spin is under way.
 */
#include "jb/SlotActions.h"

#include "framework/shell/Buttons.h"
#include "framework/shell/Money.h"
#include "framework/sound/GameSound.h"
#include "jb/SlotButtons.h"
#include "jb/SlotClient.h"
#include "jb/SlotFiles.h"
#include "jb/SlotMoney.h"
#include "jb/SlotPresentation.h"
#include "mz/MachineShell.h"

namespace jb {

void EnableBetting(const SlotClientRecord* r) {
  // Bet one needs one credit and room below kMaxBetCoins; bet three needs kMaxBetCoins credits and
  // likewise no full bet yet.
  SetSlotButton(kButtonCashOut, r->credits > 0 || r->betCoins > 0);
  SetSlotButton(kButtonBetOne, r->credits >= 1 && r->betCoins < kMaxBetCoins);
  SetSlotButton(kButtonBetThree, r->credits >= kMaxBetCoins && r->betCoins < kMaxBetCoins);
}

void DrawReadouts(const SlotClientRecord* r) {
  DrawMoney(r->money);
  DrawCreditReadout(r->credits, gMachineValue);
  DrawBetReadout(r->betCoins, gMachineValue);
  DrawPaidReadout(r->win, gMachineValue);
}

void InsertCoins(SlotClientRecord* r, int k) {
  PlayGameSound(kSoundCoinIn, 0, kSoundEffect);
  // The coin sound plays even when InsertMoney refuses; nothing is redrawn then.
  if (!InsertMoney(*r, kInsertDollars[k], gMachineValue)) return;
  DrawMoney(r->money);
  DrawCreditReadout(r->credits, gMachineValue);
  gCoinIn = 1;
  if (r->credits > 0) {
    EnableBetting(r);
    mz::ShowPrompt("Press bet");
  }
  RedrawButtons();
}

void CashOut(SlotClientRecord* r) {
  gCashOutCoins = CashOutMoney(*r, gMachineValue);
  DisableAllButNeutral();
  DrawReadouts(r);
  // Only the neutral buttons and the machine-value buttons stay usable while the cash-out drop
  // runs.
  for (int k = 0; k < kMachineValueButtons; ++k) SetSlotButton(kButtonQuarterMachine + k, 1);
  RedrawButtons();
  gCashOut = 1;
  mz::ShowPrompt("Insert coins please");
}

void BetOne(SlotClientRecord* r) {
  if (!BetOneCoin(*r)) return;
  DrawCreditReadout(r->credits, gMachineValue);
  DrawBetReadout(r->betCoins, gMachineValue);
  EnableBetting(r);
  SetSlotButton(kButtonSpin, 1);
  SetSlotButton(kButtonLever, 1);
  RedrawButtons();
}

void BetThree(SlotClientRecord* r, int spin) {
  if (!BetThreeCoins(*r)) return;
  DrawCreditReadout(r->credits, gMachineValue);
  DrawBetReadout(r->betCoins, gMachineValue);
  SetSlotButton(kButtonBetThree, 0);
  SetSlotButton(kButtonBetOne, 0);
  // A spin along with bet three leaves Spin and the lever off and requests the spin at once;
  // otherwise the player starts it.
  SetSlotButton(kButtonSpin, !spin);
  SetSlotButton(kButtonLever, !spin);
  RedrawButtons();
  if (spin) RequestSpin(r);
}

void ChangeMachine(SlotClientRecord* r, int k) {
  const double value = kMachineValues[k];
  // Picking the current value, or any value while a spin is pending, does nothing.
  if (value == gMachineValue || gSpinPending) return;
  ChangeMachineValue(*r, gMachineValue, value);
  // The last win was paid at the old value: the paid readout would misstate it.
  r->win = 0;
  gMachineValue = value;
  gMachineValueCopy = static_cast<float>(value);
  DisableAllButNeutral();
  DrawReadouts(r);
  ShowDenomination(value);
  EnableBetting(r);
  for (int b = 0; b < kMachineValueButtons; ++b) SetSlotButton(kButtonQuarterMachine + b, 1);
  RedrawButtons();
}

void PullLever(SlotClientRecord* r) {
  PlayGameSound(kSoundLever, 0, kSoundEffect);
  gSpinPending = 1;
  gReelsTurning = 1;
  // No command is posted here: StepAnimations turns the lever's animation into a spin request.
  r->leverRequest = 1;
}

void RequestSpin(SlotClientRecord* r) {
  // Only sets spinRequest; the Step loop sends the spin once a bet of at least one coin is placed.
  PostClientCommand(r, 'S');
  gSpinPending = 1;
  gReelsTurning = 1;
}

}  // namespace jb
