/*
 * Runs the machine's money and its drawing. InsertCredits, BetCoins, CashOut and SetCoinValue act
 * only while gWaiting is set, change the record, then refresh the buttons through
 * UpdateMachineButtons and the meters through DrawMeters. The drawing helpers copy pieces of
 * gPicture into gScreen; the pay-table highlight (column, row, blink countdown) and the lit lamp
 * live in file statics that ResetMachine clears. SaveMeters appends keyed float records to
 * gBtnLogClient.list, and RestoreMeters takes them back out of gPlaybackClient.list, checking each
 * before use.
 */
#include "mz/VideoPokerMachine.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "framework/link/BtnLog.h"
#include "framework/link/PlaybackClient.h"
#include "framework/shell/Buttons.h"
#include "framework/shell/CasinoCfg.h"
#include "framework/shell/ShellGlobals.h"
#include "framework/sound/GameSound.h"
#include "framework/sound/GlyphTable.h"
#include "mz/CardFlip.h"
#include "mz/VideoPokerButtons.h"
#include "mz/VideoPokerClient.h"
#include "mz/VideoPokerFiles.h"
#include "mz/VideoPokerLayout.h"
#include "mz/VideoPokerPayTable.h"

namespace mz {

// Entry 1 is passed to DrawText as its colour. RemapBitmaps sets it, and ResetMachine's rebuild
// from kMeterFontLayout replaces it again.
GlyphTable gMeterFont = MakeGlyphTable(kMeterFontLayout);

namespace {

int gPayColumn = 0;  // coins highlighted, 0 none
int gPayRow = -1;    // hand code - 1 highlighted, -1 none
// Blink countdown for the lit row: set to 50, each tick lights the row at 49..26, restores it at
// 25..1, then rearms at 50, a 49-tick cycle; 0 stops blinking.
int gBlink = 0;
double gLampValue = 0;

// Areas are relative to kPayTableArea; the lit look is copied from gPicture at the same spot
// shifted by kHighlightOffset.
void RestorePayArea(const Area& r) {
  gScreen.Restore(kPayTableArea.x + r.x, kPayTableArea.y + r.y, r.width, r.height);
}
void HighlightPayArea(const Area& r) {
  const int x = kPayTableArea.x + r.x, y = kPayTableArea.y + r.y;
  gScreen.Blit(x, y, &gPicture, x + kHighlightOffset.x, y + kHighlightOffset.y, r.width, r.height, -1);
}
Area RowArea(int row) { return {0, kPayRowY[row], kPayRowWidth[row], kPayRowHeight[row]}; }

// The background is restored first, so a shorter amount leaves no old digits; 12.5 prints as
// $12.50.
void DrawMeter(const Area& a, double dollars) {
  char text[32];
  std::snprintf(text, sizeof text, "$%.2f", dollars);
  gScreen.Restore(a.x, a.y, a.width, a.height);
  gScreen.DrawText(&gPicture, gMeterFont.data(), text, a.x, a.y, gMeterFont[1]);
}

// Exact comparison against the first three coin values; any other value gives -1 and lights no
// lamp.
int LampIndex(double value) {
  for (int k = 0; k < 3; ++k) {
    if (value == kCoinValues[k]) return k;
  }
  return -1;
}

}  // namespace

// On and off are compared by truth value, so the button is redrawn only when that state really
// changes.
void SetButtonEnabled(int button, int on) {
  if ((gVideoPokerButtons[button].enabled != 0) == (on != 0)) return;
  gVideoPokerButtons[button].enabled = on ? 1 : 0;
  DrawButton(&gPicture, button, on ? 1 : 0);
}

// Outside gWaiting the buttons keep their state. BET MAX needs the rest of the five coins to fit
// the credits: with 2 coins bet at a coin value of 5, it needs 15.
void UpdateMachineButtons(const VideoPokerClientRecord* r) {
  if (!gWaiting) return;
  const double coin = gCoinValue;
  SetButtonEnabled(kButtonDeal, r->coinsBet > 0);
  SetButtonEnabled(kButtonBetOne, r->credits > 0 && r->coinsBet < 5 && r->credits >= coin);
  SetButtonEnabled(kButtonBetMax, r->credits > 0 && r->coinsBet < 5 && (5 - r->coinsBet) * coin <= r->credits);
  SetButtonEnabled(kButtonCashOut, r->credits > 0);
  SetButtonEnabled(kButtonExit, 1);
}

// Insert buttons are cleared every time and re-enabled only while waiting, each when money covers
// its amount; coin-value buttons are switched on while waiting but never off here. The flags are
// set directly, so RedrawButtons is what shows them.
void DrawMeters(const VideoPokerClientRecord* r) {
  DrawMeter(kMoneyMeter, r->money);
  DrawMeter(kWonMeter, r->moneyWon);
  DrawMeter(kCreditsMeter, r->credits);
  DrawMeter(kBetMeter, r->coinsBet * gCoinValue);
  for (int k = 0; k < 5; ++k) gVideoPokerButtons[kButtonInsert1 + k].enabled = 0;
  if (gWaiting) {
    for (int k = 0; k < 3; ++k) gVideoPokerButtons[kButtonCoinQuarter + k].enabled = 1;
    for (int k = 0; k < 5; ++k) gVideoPokerButtons[kButtonInsert1 + k].enabled = r->money >= kInsertDollars[k];
  }
  RedrawButtons();
  HighlightPayTable(static_cast<int>(r->coinsBet), -1, 0);
}

// The tick path only steps an existing blink. The set path restores the old column and row before
// lighting new ones; coins outside 1..5 leave no column lit, and hand codes 1..9 map to rows 0..8,
// while any other code but -1, such as 0, clears the row.
void HighlightPayTable(int coins, int handCode, int tick) {
  if (tick) {
    if (gBlink <= 0 || gPayRow < 0) return;
    --gBlink;
    if (gBlink > 25) {
      HighlightPayArea(RowArea(gPayRow));
    } else {
      RestorePayArea(RowArea(gPayRow));
    }
    if (gBlink <= 1) gBlink = 50;
    return;
  }
  if (gPayColumn >= 1) RestorePayArea(kPayColumns[gPayColumn - 1]);
  gPayColumn = coins >= 1 && coins <= 5 ? coins : 0;
  if (gPayColumn) HighlightPayArea(kPayColumns[gPayColumn - 1]);
  if (gPayRow >= 0) RestorePayArea(RowArea(gPayRow));
  if (handCode != -1) gPayRow = handCode >= 1 && handCode <= 9 ? handCode - 1 : -1;
  // A kept row goes on blinking: the meters are redrawn while a win is shown.
  gBlink = gPayRow >= 0 ? 50 : 0;
}

void DrawCoinValueLamp(double value) {
  const int old = LampIndex(gLampValue);
  if (old >= 0) gScreen.Restore(LampPlace(old).x, LampPlace(old).y, kLampSize, kLampSize);
  const int k = LampIndex(value);
  if (k >= 0) gScreen.Blit(LampPlace(k).x, LampPlace(k).y, &gPicture, LampSource(k).x, LampSource(k).y, kLampSize, kLampSize, -1);
  gLampValue = value;
}

void DrawCard(const VideoPokerClientRecord* r, int n) {
  const HandCard& c = r->hand[n];
  const Point place = CardPlace(n);
  const Point source = c.value >= 1 && c.value <= 13 && c.suit >= 0 && c.suit <= 3 ? CardSource(c.suit, c.value) : kCardBackSource;
  gScreen.Blit(place.x, place.y, &gPicture, source.x, source.y, kCardWidth, kCardHeight, gTransparentIndex);
  if (c.hold) {
    const Point lamp = HoldLampPlace(n);
    gScreen.Blit(lamp.x, lamp.y, &gPicture, kHoldLampSource.x, kHoldLampSource.y, kHoldLampWidth, kHoldLampHeight, -1);
  }
}

void DrawFlippingCard(const VideoPokerClientRecord* r, int n, int phase, int showBack) {
  const HandCard& c = r->hand[n];
  const Point source = !showBack && c.value >= 1 && c.value <= 13 ? CardSource(c.suit, c.value) : kCardBackSource;
  const Point place = FlipPlace(n);
  BlitRotated(place.x, place.y, source.x, source.y, kCardWidth, kCardHeight, 0, phase, 0);
}

// Every card place is painted face down whatever the hand holds; callers that want the hand shown
// draw it afterwards.
void RedrawMachine(const VideoPokerClientRecord* r) {
  DrawCoinValueLamp(gCoinValue);
  for (int n = 0; n < kHandCards; ++n) {
    const Point place = CardPlace(n);
    gScreen.Blit(place.x, place.y, &gPicture, kCardBackSource.x, kCardBackSource.y, kCardWidth, kCardHeight,
                 gTransparentIndex);
  }
  RedrawButtons();
  DrawMeters(r);
}

// A card wholly off the front bitmap is skipped, and nothing is drawn when ProjectRotatedQuad
// fails. Only a non-empty box from FillTexturedQuad is queued as a dirty sprite area.
void BlitRotated(int x, int y, int sourceX, int sourceY, int width, int height, int angle1, int angle2, int angle3) {
  CDib& front = gScreen.Front();
  if (x >= front.Width() || y >= front.Height() || x + width <= 0 || y + height <= 0) return;
  const PixelRows source{gPicture.Bits(), gPicture.Width(), gPicture.Height(), gPicture.Stride(),
                         gPicture.Info() ? gPicture.Info()->bmiHeader.biBitCount : 0};
  const PixelRows target{front.Bits(), front.Width(), front.Height(), front.Stride(),
                         front.Info() ? front.Info()->bmiHeader.biBitCount : 0};
  Quad quad;
  if (!ProjectRotatedQuad(source, target, x, y, sourceX, sourceY, width, height, angle1, angle2, angle3, &quad)) return;
  Box box;
  FillTexturedQuad(source, quad, target, &box);
  if (box.right > box.left) {
    gScreen.AddDirty(box.left, box.top, box.right - box.left, box.bottom - box.top, CScreen::kDirtySprite);
  }
}

// ---- Money ----

void InsertCredits(VideoPokerClientRecord* r, int dollars) {
  // A negative amount returns before anything happens; an amount above money returns after the
  // coin-in animation has started, moving nothing.
  if (!gWaiting || dollars < 0) return;
  AnimateCoinIn(0);
  if (dollars > r->money) return;
  r->credits += dollars;
  r->money -= dollars;
  UpdateMachineButtons(r);
  DrawMeters(r);
}

void BetCoins(VideoPokerClientRecord* r, int coins) {
  if (!gWaiting || coins <= 0) return;
  while (coins > 0 && r->credits < coins * gCoinValue) --coins;
  // The loop above lowers coins until they fit the credits, then the count is capped at five in
  // all. With 3.50 in credits at a coin value of 1, a request for 5 becomes 3; with 4 already bet
  // it becomes 1.
  if (coins == 0) return;
  if (r->coinsBet + coins > 5) coins = 5 - static_cast<int>(r->coinsBet);
  if (coins <= 0) return;
  r->coinsBet += coins;
  r->credits = std::round((r->credits - coins * gCoinValue) * 100.0) / 100.0;
  UpdateMachineButtons(r);
  DrawMeters(r);
}

void CashOut(VideoPokerClientRecord* r) {
  if (!gWaiting) return;
  if (r->credits > 0 && gCasinoCfg.showAnimations) AnimateCashOut(0);
  r->money += r->credits;
  r->credits = 0;
  UpdateMachineButtons(r);
  DrawMeters(r);
}

void SetCoinValue(VideoPokerClientRecord* r, double value) {
  if (!gWaiting) return;
  // Coins bet are refunded at the old value before it changes: 3 coins at 5 return 15 to the
  // credits.
  r->credits += r->coinsBet * gCoinValue;
  r->coinsBet = 0;
  gCoinValue = value;
  RedrawMachine(r);
  UpdateMachineButtons(r);
}

// ---- Meter records ----

void AddMeterRecord(CPtrList& list, int key, float value) {
  // The malloc'd record is tagged with kMeterState, which TakeMeterRecord checks; the list owns it
  // once appended, and it is freed at once if the append fails.
  auto* entry = static_cast<btnLog*>(std::malloc(sizeof(btnLog)));
  if (entry == nullptr) return;
  *entry = {key, kMeterState, value};
  if (!list.Append(entry)) std::free(entry);
}

// The first match in list order is taken, so with duplicate keys each call takes the earliest one
// left; it is removed, freed, and the cursor rewound.
int TakeMeterRecord(CPtrList& list, int key, float* value) {
  for (list.First(); list.HasCurrent(); list.Next()) {
    btnLog* entry = static_cast<btnLog*>(list.Current());
    if (entry->button != key || entry->state != kMeterState) continue;
    *value = entry->value;
    list.RemoveCurrent();
    std::free(entry);
    list.First();
    return 1;
  }
  return 0;
}

// Values go out as float, and RestoreMeters rounds money back to cents. Cards are coded suit * 16
// + value: suit 2, value 12 gives 44; a card not face up is saved as 0.
void SaveMeters(const VideoPokerClientRecord* r) {
  AddMeterRecord(gBtnLogClient.list, kMeterCoinsBet, static_cast<float>(r->coinsBet));
  AddMeterRecord(gBtnLogClient.list, kMeterCredits, static_cast<float>(r->credits));
  AddMeterRecord(gBtnLogClient.list, kMeterCoinValue, static_cast<float>(gCoinValue));
  AddMeterRecord(gBtnLogClient.list, kMeterMoney, static_cast<float>(r->money));
  AddMeterRecord(gBtnLogClient.list, kMeterWon, static_cast<float>(r->moneyWon));
  AddMeterRecord(gBtnLogClient.list, kMeterHandCode, static_cast<float>(r->handCode));
  for (int n = 0; n < kHandCards; ++n) {
    const HandCard& c = r->hand[n];
    const int faceUp = c.value >= 1 && c.value <= 13 && c.suit >= 0 && c.suit <= 3;
    AddMeterRecord(gBtnLogClient.list, kMeterFirstCard + n, faceUp ? static_cast<float>(c.suit * 16 + c.value) : 0.0f);
  }
}

namespace {

// The last hand back on a restored machine, as it was left: face up, its
// row blinking, its win on the meter.
void RestoreLastHand(VideoPokerClientRecord* r) {
  float v = 0;
  int shown = 0;
  for (int n = 0; n < kHandCards; ++n) {
    if (!TakeMeterRecord(gPlaybackClient.list, kMeterFirstCard + n, &v)) continue;
    const int code = static_cast<int>(v);
    // Accepts codes 1..61 whose code % 16 is 1..13; 44 becomes suit 2, value 12, not held. A 0 or
    // bad code leaves that card as it was.
    if (code < 1 || code > 3 * 16 + 13 || code % 16 < 1 || code % 16 > 13) continue;
    r->hand[n] = {code / 16, code % 16, 0};
    shown = 1;
  }
  // The win and hand code are stored even when no card came back, but drawn only when one did.
  if (TakeMeterRecord(gPlaybackClient.list, kMeterWon, &v) && v >= 0) {
    r->moneyWon = std::round(static_cast<double>(v) * 100.0) / 100.0;
  }
  if (TakeMeterRecord(gPlaybackClient.list, kMeterHandCode, &v) && v >= 0 && v <= 9) r->handCode = static_cast<int>(v);
  if (!shown) return;
  for (int n = 0; n < kHandCards; ++n) DrawCard(r, n);
  DrawMeters(r);
  HighlightPayTable(static_cast<int>(r->coinsBet), r->handCode, 0);
}

}  // namespace

// Each record is taken out whether or not its value passes the check, so a bad one is dropped from
// the playback list. RestoreLastHand runs after the redraw, so its cards land on top of the
// face-down backs RedrawMachine paints.
void RestoreMeters(VideoPokerClientRecord* r) {
  const auto cents = [](float v) { return std::round(static_cast<double>(v) * 100.0) / 100.0; };
  int taken = 0;
  float v = 0;
  // A present record restores its value, 0 included: a balance of $0 is a balance.
  if (TakeMeterRecord(gPlaybackClient.list, kMeterCoinsBet, &v) && v >= 0 && v <= 5) {
    r->coinsBet = std::round(v);
    taken = 1;
  }
  if (TakeMeterRecord(gPlaybackClient.list, kMeterCredits, &v) && v >= 0) {
    r->credits = cents(v);
    taken = 1;
  }
  if (TakeMeterRecord(gPlaybackClient.list, kMeterCoinValue, &v) && IsCoinValue(v)) {
    gCoinValue = v;
    taken = 1;
  }
  if (TakeMeterRecord(gPlaybackClient.list, kMeterMoney, &v) && v >= 0) {
    r->money = cents(v);
    taken = 1;
  }
  if (taken) RedrawMachine(r);
  RestoreLastHand(r);
}

void ResetMachine() {
  gPayColumn = 0;
  gPayRow = -1;
  gBlink = 0;
  gLampValue = 0;
  gMeterFont = MakeGlyphTable(kMeterFontLayout);
}

}  // namespace mz
