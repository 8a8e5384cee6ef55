/*
 * Draws the craps table from sprites: chip piles with their markers, the puck, the dice, the total
 * bet, the chip selector, and which bet buttons are enabled. Each drawing is a blit from gPicture
 * onto gScreen, and erasing restores that area of the background with gScreen.Restore. gTableView
 * holds the state the client and the puck animation share: pile heights, the point under the ON
 * puck, the resting dice, the working-marker flag and the won and lost lists.
 */
#include "dq/CrapsTableView.h"

#include <cmath>
#include <cstdio>

#include "framework/shell/Buttons.h"
#include "dq/CrapsButtons.h"
#include "dq/CrapsFonts.h"
#include "dq/CrapsOptions.h"
#include "dq/CrapsStartup.h"
#include "framework/shell/ShellGlobals.h"

namespace dq {

TableViewState gTableView;

namespace {

// A run is six consecutive bet kinds, one for each box number.
bool InRun(int kind, int first) { return kind >= first && kind < first + 6; }

// The marker a pile carries on top of its chips, or null.
const Point* MarkerOf(const CrapsClientRecord& record, int kind) {
  // On/off markers appear only when the table flag and the option are both 1 and no point is set.
  const bool onOffShown = gTableView.workingMarkersShown == 1 &&
                          gCrapsOptions.onOffMarker == 1 && record.point == 0;
  if (InRun(kind, kLay4)) return &kLayMarkerSprite;
  if (InRun(kind, kBuy4)) {
    if (!onOffShown) return &kBuyMarkerSprite;
    return record.workingBuy == 1 ? &kOnMarkerSprite : &kOffMarkerSprite;
  }
  int working = -1;
  if (InRun(kind, kPlaceWin4)) working = record.workingPlace;
  if (InRun(kind, kComePointOdds4)) working = record.workingComeOdds;
  // Counts on every hardway kind lying between kHardway6 and kHardway4.
  if (kind >= kHardway6 && kind <= kHardway4) working = record.workingHardways;
  if (working < 0 || !onOffShown) return nullptr;
  return working == 1 ? &kOnMarkerSprite : &kOffMarkerSprite;
}

}  // namespace

void ResetTableView() {
  gTableView = TableViewState{};
  gTableView.workingMarkersShown = 1;
  // Each list starts with its end mark, so both begin empty.
  gTableView.lists.won[0] = kBetListEnd;
  gTableView.lists.lost[0] = kBetListEnd;
}

// With countFraction 0 the amount is floored first, so 12.5 counts the chips of 12.
int ChipCount(float amount, int countFraction) {
  // Every chip is whole dollars, so the whole part splits into the same chips.
  return ForEachPileChip(countFraction ? amount : std::floor(amount), [](int, Point) {});
}

void DrawSprite(int x, int y, Point source, int width, int height) {
  gScreen.Blit(x, y, &gPicture, source.x, source.y, width, height, gTransparentIndex);
}

void DrawSpriteTop(int x, int y, Point source, int width, int height) {
  gScreen.BlitTop(x, y, &gPicture, source.x, source.y, width, height, gTransparentIndex);
}

void DrawTotalBet(double total) {
  gScreen.Restore(kTotalBetArea.x, kTotalBetArea.y, kTotalBetArea.width, kTotalBetArea.height);
  char text[64];
  std::snprintf(text, sizeof text, "Total bet $%.2f", total);
  gScreen.DrawText(&gPicture, kTableFont.data(), text, kTotalBetArea.x, kTotalBetArea.y,
                   gTableTextColour);
}

// Stacks each chip kPileChipStep higher than the one below, with a cycling jitter, then puts the
// marker on top as one more level.
void DrawChipPile(const CrapsClientRecord& record, float amount, int x, int y, int kind) {
  auto place = [&](int n, Point sprite) {
    DrawSprite(x + kPileJitter[n % kPileJitterCount] - kChipWidth / 2,
               y - kChipHeight / 2 - kPileChipStep * n, sprite, kChipWidth, kChipHeight);
  };
  int n = ForEachPileChip(amount, place);
  // A kind out of range still gets its chips drawn but no marker and no recorded height.
  if (kind < 0 || kind >= kCrapsBetKinds) return;
  if (const Point* marker = MarkerOf(record, kind)) place(n++, *marker);
  // The recorded height includes the marker; the puck animation compares it with each column's
  // cover heights.
  gTableView.pileHeight[kind] = n;
}

int EraseBetPile(const float* bets, int kind) {
  const float whole = std::trunc(bets[kind]);
  // One level more than the chips leaves room for a marker; a zero bet still clears one level.
  const int levels = (whole > 0.0f ? ChipCount(whole, 0) : 0) + 1;
  const Point spot = kBetSpots[kind];
  int top = spot.y - kChipHeight / 2 - kPileChipStep * levels;
  // The top is clamped at 0 so tall piles near the top edge do not restore above the screen.
  if (top < 0) top = 0;
  gScreen.Restore(spot.x - 12, top, 24, kChipHeight + kPileChipStep * levels);
  return levels;
}

void RedrawAllBets(const CrapsClientRecord& record) {
  // After a come-out, the working-bet piles are erased first, because their on/off markers may
  // have changed.
  if (record.previousComeOut == 1) {
    for (int i = 0; i < 6; ++i) {
      EraseBetPile(record.bets, kComePointOdds4 + i);
      EraseBetPile(record.bets, kPlaceWin4 + i);
    }
    for (int kind = kHardway6; kind <= kHardway4; ++kind) EraseBetPile(record.bets, kind);
  }
  for (int i = 0; kBetDrawOrder[i] != kBetDrawOrderEnd; ++i) {
    const int kind = kBetDrawOrder[i];
    const float amount = record.bets[kind];
    if (amount != 0.0f) {
      DrawChipPile(record, amount, kBetSpots[kind].x, kBetSpots[kind].y, kind);
    } else {
      // Empty spots record height 0, so they never count as covering the puck.
      gTableView.pileHeight[kind] = 0;
    }
  }
  // The resting ON puck stays in sight above any pile standing in front of it.
  if (gTableView.puckOnPoint != 0) DrawPuckOn(gTableView.puckOnPoint);
}

void EraseWorkingBetPiles(const CrapsClientRecord& record) {
  for (int i = 0; i < 6; ++i) {
    EraseBetPile(record.bets, kComePointOdds4 + i);
    EraseBetPile(record.bets, kPlaceWin4 + i);
    EraseBetPile(record.bets, kBuy4 + i);
  }
  for (int kind = kHardway6; kind <= kHardway4; ++kind) EraseBetPile(record.bets, kind);
}

// Enables each bet button from the come-out flag and the bets already placed.
void UpdateBetButtons(const CrapsClientRecord& record) {
  const float* bets = record.bets;
  const bool comeOut = record.comeOut == 1;
  for (int button = kFirstBetButton; button < kCrapsButtonCount; ++button) {
    const int kind = BetKindOfButton(button);
    if (kind < 0) continue;
    bool enabled = true;
    switch (kind) {
      case kPassline: enabled = comeOut; break;
      case kPasslineOdds:
        // Line odds need a line bet of at least the table minimum.
        enabled = !comeOut && bets[kPassline] > 0.0f && bets[kPassline] >= record.minBet;
        break;
      case kDontPass: enabled = comeOut || bets[kDontPass] > 0.0f; break;
      case kDontPassOdds:
        enabled = !comeOut && bets[kDontPass] > 0.0f && bets[kDontPass] >= record.minBet;
        break;
      case kComeBet:
      case kDontComeBet: enabled = !comeOut; break;
      default:
        if (InRun(kind, kComePointOdds4) || InRun(kind, kDontComePointOdds4)) {
          // Odds runs come six kinds after their base runs, so kind - 6 is the same box's base
          // bet.
          enabled = bets[kind - 6] > 0.0f;
        }
        break;
    }
    gCrapsButtons[button].enabled = enabled ? 1 : 0;
  }
  RedrawButtons();
}

void ProcessRollResults(CrapsClientRecord* record) {
  SettleRollOnRecord(record, &gTableView.lists);
  if (record->point != 0) DrawPuckOn(record->point);
  // A total of seven draws the puck OFF, after any ON puck drawn above.
  if (record->dice[0] + record->dice[1] == 7) DrawPuckOff();
  // Clears previousComeOut so later redraws do not erase the working piles again.
  record->previousComeOut = 0;
  RedrawAllBets(*record);
}

void DrawDice(int die1, int die2) {
  const int dice[2] = {die1, die2};
  for (int d = 0; d < 2; ++d) {
    // Values outside 1 to 6 are skipped, so zeroed dice draw nothing.
    if (dice[d] < 1 || dice[d] > 6) continue;
    gScreen.Blit(kLargeDiePlaces[d].x, kLargeDiePlaces[d].y, &gPicture,
                 kLargeDieFaces[dice[d] - 1].x, kLargeDieFaces[dice[d] - 1].y, kLargeDieWidth,
                 kLargeDieHeight, gTransparentIndex);
  }
}

void DrawRestingDice(const CrapsClientRecord& record) {
  if (gTableView.diceOnTable != 1) return;
  for (int d = 0; d < 2; ++d) DrawTableDie(gTableView.diePlaces[d], record.dice[d]);
}

void DrawTableDie(Point at, int value) {
  if (value < 1 || value > 6) return;
  // The shadow is drawn first so the face covers it.
  DrawSprite(at.x + kDieShadowOffset.x, at.y + kDieShadowOffset.y, TableDieShadow(value),
             kTableDieWidth, kTableDieHeight);
  DrawSprite(at.x, at.y, TableDieFace(value), kTableDieWidth, kTableDieHeight);
}

void EraseTableDie(Point at) {
  gScreen.Restore(at.x, at.y, kTableDieWidth, kTableDieHeight);
  gScreen.Restore(at.x + kDieShadowOffset.x, at.y + kDieShadowOffset.y, kTableDieWidth,
                  kTableDieHeight);
}

void DrawPuckOn(int point) {
  const Point at = PuckPlace(point);
  DrawSprite(at.x, at.y, kPuckOnSprite, kPuckWidth, kPuckHeight);
  // Recorded so that RedrawAllBets can draw the puck again over the piles.
  gTableView.puckOnPoint = point;
}

void DrawPuckOff() {
  DrawSprite(kPuckOffPlace.x, kPuckOffPlace.y, kPuckOffSprite, kPuckWidth, kPuckHeight);
  gTableView.puckOnPoint = 0;
}

void DrawChipSelector(int selection) {
  if (selection < 0 || selection >= kChipCount) return;
  DrawSprite(kSelectorPlaces[selection].x, kSelectorPlaces[selection].y, kSelectorSprite,
             kSelectorSize, kSelectorSize);
}

void EraseChipSelector(int selection) {
  if (selection < 0 || selection >= kChipCount) return;
  gScreen.Restore(kSelectorPlaces[selection].x, kSelectorPlaces[selection].y, kSelectorSize,
                  kSelectorSize);
}

}  // namespace dq
