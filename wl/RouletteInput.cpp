/*
 * Turns mouse and key input on the Roulette screen into bets, chip selection and spin requests for
 * the current client record. HandleButtonInput takes the hit-map value under the pointer. On bet
 * slots the button tracker is given 0 and SlotMouse runs: a left release places the selected chip,
 * and a right press and release on the same slot takes one back. Other values go to the tracker,
 * whose Press and Release callbacks play sounds and run Act. Each bet change updates bets, money
 * and totalBet together and redraws them. SpinCheck checks the whole table before it posts the
 * spin request and locks betting.
 */
#include "wl/RouletteInput.h"

#include "framework/shell/ButtonTracker.h"
#include "framework/shell/Buttons.h"
#include "framework/shell/HelpPage.h"
#include "framework/shell/Money.h"
#include "framework/shell/ShellGlobals.h"
#include "framework/shell/StatusLine.h"
#include "framework/sound/GameSound.h"
#include "mz/MachineShell.h"
#include "platform/include/plat/window.h"
#include "wl/RouletteButtons.h"
#include "wl/RouletteClient.h"
#include "wl/RouletteFiles.h"
#include "wl/RouletteLimits.h"
#include "wl/RouletteTable.h"

namespace wl {
namespace {

// Press and release state for the game's buttons; ResetInput clears it.
CButtonTracker gTracker;
// Slot where the right button went down; the take-back happens only when the right button is
// released on that same slot.
int gRightSlot = 0;
int gPointedValue = 0;  // the hit-map value of the last mouse move

// May be null; every public entry below returns early when it is.
RouletteClientRecord* Record() { return RouletteClientHooks::Current(); }

// Only these three limit codes refuse a chip; any other code lets it through.
int IsRefusal(int code) { return code == kAboveMaxTable || code == kAboveMaxNr || code == kAboveMaxExtern; }

// Asks whether adding chip on slot keeps the bets inside r->limits; SpinCheck passes 0 and 0 to
// test the table as it stands.
int ChipCheck(const RouletteClientRecord* r, int chip, int slot) {
  return CheckChipLimits(r->bets, r->totalBet, r->limits, chip, slot);
}

void ShowLimitBox(const RouletteClientRecord* r, int code) {
  char text[128];
  LimitText(code, r->limits, text, sizeof text);
  plat::MessageBox(gMainWindow, text, kGameName, plat::MB_OK | plat::MB_ICONEXCLAMATION);
}

// The largest chip the money covers, when it is smaller than the selected one.
void FollowMoney(const RouletteClientRecord* r) {
  int index = 0;
  // Scans from $500 down to $5; when none is covered index stays 0, the $1 chip. Example: money 30
  // gives index 2 ($25), so a $100 selection moves down to $25 while a $5 selection stays.
  for (int k = 4; k > 0; --k) {
    if (r->money >= kChipValues[k]) {
      index = k;
      break;
    }
  }
  if (index < SelectedChip()) SelectChip(index);
}

void PlaceChip(RouletteClientRecord* r, int slot) {
  const int chip = kChipValues[SelectedChip()];
  // A chip larger than the money is ignored with no box or sound.
  if (chip > r->money) return;
  const int code = ChipCheck(r, chip, slot);
  if (IsRefusal(code)) {
    ShowLimitBox(r, code);
    PlayGameSound(kSoundTableMax, 1, kSoundEffect);
    // kSoundTableMaxAmount follows for a table-total refusal, kSoundSlotMax for the other two
    // codes.
    PlayGameSound(code == kAboveMaxTable ? kSoundTableMaxAmount : kSoundSlotMax, 0, kSoundEffect);
    return;
  }
  // A larger chip may make the stack lower ($4 in four chips, $5 in one):
  // the old height is cleared too.
  const int before = ChipCount(r->bets[slot]);
  r->bets[slot] += chip;
  r->money -= chip;
  r->totalBet += chip;
  DrawMoney(r->money);
  DrawTotalBet(r->totalBet);
  DrawSlotChips(r->bets, slot, before);
  // Once the money has dropped, the selection may move down to a chip the rest still covers.
  FollowMoney(r);
}

void TakeBackChip(RouletteClientRecord* r, int slot) {
  // An empty slot gives nothing back.
  if (r->bets[slot] <= 0) return;
  const int chip = kChipValues[SelectedChip()];
  // The selected chip's value, or the whole bet when it is smaller: a $3 bet with $5 selected
  // returns $3 and empties the slot.
  const int taken = r->bets[slot] < chip ? r->bets[slot] : chip;
  // The old chip count, so a stack that shrinks is cleared at its former height.
  const int before = ChipCount(r->bets[slot]);
  r->bets[slot] -= taken;
  r->money += taken;
  r->totalBet -= taken;
  DrawSlotChips(r->bets, slot, before);
  DrawMoney(r->money);
  DrawTotalBet(r->totalBet);
}

void SlotMouse(RouletteClientRecord* r, int slot, plat::UINT message) {
  switch (message) {
    case plat::WM_LBUTTONDOWN:
      // A left press only plays the chip sound, and only when placing would pass the money and
      // limit tests; the chip is placed on the release.
      if (r->money >= 1 && !IsRefusal(ChipCheck(r, kChipValues[SelectedChip()], slot))) {
        PlayGameSound(kSoundChip, 0, kSoundEffect);
      }
      return;
    case plat::WM_LBUTTONUP: PlaceChip(r, slot); return;
    case plat::WM_RBUTTONDOWN:
      gRightSlot = slot;
      if (r->bets[slot] > 0) PlayGameSound(kSoundChip, 0, kSoundEffect);
      return;
    case plat::WM_RBUTTONUP:
      if (slot == gRightSlot) TakeBackChip(r, slot);
      // Cleared after every right release, so a release over another slot cancels the take-back.
      gRightSlot = 0;
      return;
    default: return;
  }
}

void Act(int b) {
  // The five chip buttons are consecutive values from kButtonChip1; the offset is the chip index
  // 0..4.
  if (b >= kButtonChip1 && b < kButtonChip1 + 5) return SelectChip(b - kButtonChip1);
  switch (b) {
    case kButtonHelp: return OpenHelpPage(kHelpPage);
    case kButtonOptions: return mz::ShowMachineOptions(kGameName);
    case kButtonSpin: return SpinCheck();
    // Posted rather than handled here, so the window procedure's WM_CLOSE case asks the quit
    // question.
    case kButtonQuit: plat::PostMessage(gMainWindow, plat::WM_CLOSE, 0, 0); return;
    default: return;
  }
}

// The action runs before the button is drawn released.
void Release(int b) {
  Act(b);
  DrawButtonReleased(b);
  // The chip's face comes back under the ring that now stands around it.
  if (b >= kButtonChip1 && b < kButtonChip1 + 5) DrawSelectionRing();
}

void Press(int b) {
  // Text buttons click on press; chip buttons give the chip sound only while Spin is enabled.
  if (b == kButtonHelp || b == kButtonOptions || b == kButtonQuit) {
    PlayGameSound(kSoundButton, 0, kSoundEffect);
  } else if (b >= kButtonChip1 && b < kButtonChip1 + 5 && IsButtonEnabled(kButtonSpin)) {
    PlayGameSound(kSoundChip, 0, kSoundEffect);
  }
}

// Callbacks handed to the tracker: Press on button down, Release on button up, no third callback,
// and ButtonHoverText for hints.
constexpr ButtonActions kActions{Press, Release, nullptr, kRouletteButtonCount, ButtonHoverText};

}  // namespace

void HandleButtonInput(int x, int y, plat::UINT message, plat::WPARAM keys, int button) {
  RouletteClientRecord* r = Record();
  if (r == nullptr) return;
  // A value other than -1 releases that button directly, but only for a value from 1 up to the
  // button count that is enabled.
  if (button != -1) {
    if (button > 0 && button < kRouletteButtonCount && IsButtonEnabled(button)) Release(button);
    return;
  }
  // Any mouse button press counts as a key for gAnyKey.
  if (message == plat::WM_LBUTTONDOWN || message == plat::WM_RBUTTONDOWN) gAnyKey = 1;
  const int value = ButtonAt(x, y);
  // The column and the information area name themselves though never enabled.
  if (message == plat::WM_MOUSEMOVE && value != gPointedValue && (value == kButtonLastNumbers || value == kButtonInfo)) {
    PrintStatusMsg("%s", ButtonHoverText(value));
  }
  // Remembered on every move, so a hover text prints once on entering an area and not on every
  // move inside it.
  if (message == plat::WM_MOUSEMOVE) gPointedValue = value;
  if (IsBetSlot(value)) {
    // The tracker sees no button over a bet slot; chips then move only while betting is not
    // locked.
    gTracker.OnMouse(kActions, 0, message, keys);
    if (!gBettingLocked) SlotMouse(r, value, message);
    return;
  }
  // Hit-map values past the button table count as no button.
  gTracker.OnMouse(kActions, value < kRouletteButtonCount ? value : 0, message, keys);
}

void SpinCheck() {
  RouletteClientRecord* r = Record();
  if (r == nullptr) return;
  // A limit breach shows its box and sends no spin request.
  const int code = ChipCheck(r, 0, 0);
  if (code != kLimitsKept) return ShowLimitBox(r, code);
  PostClientCommand(r, kSpinRequest);
  // Locks the slots and the space-key rebet once the request is posted.
  gBettingLocked = 1;
}

void KeyDown(plat::WPARAM key) {
  gAnyKey = 1;
  RouletteClientRecord* r = Record();
  if (r == nullptr) return;
  // Enter spins only while the Spin button is enabled.
  if (key == plat::VK_RETURN && IsButtonEnabled(kButtonSpin)) SpinCheck();
  if (key == plat::VK_SPACE) {
    // gRebetKey is set on every space press; the rebet itself also needs unlocked betting and
    // money covering the last round's total bet.
    gRebetKey = 1;
    if (!gBettingLocked && r->lastTotalBet <= r->money) Rebet(r);
  }
}

void KeyUp(plat::WPARAM key) {
  // The chip sound plays on each space release, whether or not a rebet happened.
  if (key == plat::VK_SPACE) PlayGameSound(kSoundChip, 0, kSoundEffect);
}

// Clears the tracker and both pointer states for a new run.
void ResetInput() {
  gTracker.Reset();
  gRightSlot = 0;
  gPointedValue = 0;
}

}  // namespace wl
