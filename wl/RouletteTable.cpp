/*
 * Draws the Roulette table into gScreen from gPicture: chip stacks, the win marker, the selection
 * ring, information lines and the last-numbers column. Stacks break each amount greedily into
 * chips and draw them bottom to top. A partial redraw restores the table under a clip area, then
 * redraws in kChipDrawOrder each stack whose area meets the clip, so overlapping neighbours stay
 * layered. CollectLostChips clears one lost slot per call and keeps its place in gCollectFrom,
 * while PayWinners pays every win in one call. ResetTable restores the selected chip, the
 * collection cursor and the recent numbers.
 */
#include "wl/RouletteTable.h"

#include <algorithm>
#include <cstdio>

#include "framework/shell/Buttons.h"
#include "framework/shell/Money.h"
#include "framework/shell/ShellGlobals.h"
#include "framework/shell/StatusLine.h"
#include "framework/sound/GameSound.h"
#include "wl/RouletteButtons.h"

namespace wl {
namespace {

// The most chips a stack shows: more would stand above the screen.
constexpr int kMaxShownChips = 480 / kChipStep + 1;
// How far above the table a stack or the marker may reach.
constexpr int kAboveTable = 38;
// The table grown by half a chip left and right, by kAboveTable upward and by half a chip
// downward, so stacks on the edge slots fall inside it.
constexpr Area kChipsArea = {kTableArea.x - kChipWidth / 2, kTableArea.y - kAboveTable,
                             kTableArea.width + kChipWidth, kTableArea.height + kAboveTable + kChipHeight / 2};

// Index 0..4 into kChipValues of the selected chip.
int gSelected = 0;
// Next slot CollectLostChips looks at; kFirstBetSlot when no collection is under way.
int gCollectFrom = kFirstBetSlot;
// Newest first; kNoNumber marks an empty row.
int gLastNumbers[kLastNumberRows];

// Blits a sprite of the picture, cut to clip, with the transparent index.
void BlitClipped(int x, int y, Point source, int width, int height, const Area& clip) {
  // Intersects the sprite with clip and moves the source by the part cut away: a sprite at x 10
  // with the clip starting at 14 blits from source.x + 4 and is four pixels narrower.
  const int left = std::max(x, clip.x), top = std::max(y, clip.y);
  const int right = std::min(x + width, clip.x + clip.width), bottom = std::min(y + height, clip.y + clip.height);
  if (right <= left || bottom <= top) return;
  gScreen.Blit(left, top, &gPicture, source.x + left - x, source.y + top - y, right - left, bottom - top,
               gTransparentIndex);
}

// The full 640 by 480 screen, for stacks drawn without a tighter clip.
constexpr Area kWholeScreen = {0, 0, 640, 480};

// The chips' kinds bottom to top into kinds (at most kMaxShownChips); answers how many.
int StackKinds(int amount, int kinds[kMaxShownChips]) {
  int n = 0;
  // Greedy from $500 down, capped at kMaxShownChips (161 with a 3-pixel step): 37 gives kinds 2,
  // 1, 1, 0, 0 and answers 5.
  for (int kind = 4; kind >= 0 && n < kMaxShownChips; --kind) {
    for (; amount >= kChipValues[kind] && n < kMaxShownChips; amount -= kChipValues[kind]) kinds[n++] = kind;
  }
  return n;
}

// Chips past the 32nd stand straight.
int Jitter(int i) { return i < 32 ? kStackJitter[i] : 0; }

// Answers the y of the top chip's top edge.
int DrawStackClipped(int amount, int x, int y, const Area& clip) {
  int kinds[kMaxShownChips];
  const int n = StackKinds(amount, kinds);
  // An empty stack leaves top one step below where a first chip's top would be, so a marker on an
  // empty slot still stands at the slot.
  int top = y - kChipHeight / 2 + kChipStep;
  for (int i = 0; i < n; ++i) {
    // Each chip rises kChipStep pixels: with y 200 the third chip (i 2) has its top at 200 - 8 - 6
    // = 186.
    top = y - kChipHeight / 2 - kChipStep * i;
    BlitClipped(x + Jitter(i) - kChipWidth / 2, top, ChipSource(kinds[i]), kChipWidth, kChipHeight, clip);
  }
  return top;
}

void DrawMarkerClipped(int x, int top, const Area& clip) {
  // The marker's top sits 26 pixels above the top chip's top edge.
  BlitClipped(x - kMarkerWidth / 2, top - 26, kMarkerSource, kMarkerWidth, kMarkerHeight, clip);
}

int ShownChips(int amount) { return std::min(ChipCount(amount), kMaxShownChips); }

// The area a stack of chips chips covers at the slot, taller by extra.
Area StackArea(int slot, int chips, int extra) {
  // The height is the shown chips' steps plus 16 plus extra; the width of 24 covers the 22-pixel
  // chip and its one-pixel jitter. Five chips at a point with y 200 give height 31 and a top at
  // 200 + 8 - 31 = 177.
  const Point p = SlotPosition(slot);
  const int height = kChipStep * chips + 16 + extra;
  return {p.x - kChipWidth / 2, p.y + kChipHeight / 2 - height, 24, height};
}

bool Overlap(const Area& a, const Area& b) {
  // Strict comparisons: areas that only touch don't overlap.
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The table under clip, then every stack reaching into it; markedSlot (0:
// none) with the marker on top.
void RedrawClip(const int bets[kRouletteSlots], const Area& clip, int markedSlot) {
  // The table first, then the stacks in draw order, so lower stacks cover the ones behind them;
  // the marked slot is drawn even without a bet.
  gScreen.Restore(clip.x, clip.y, clip.width, clip.height);
  for (int i = 0; kChipDrawOrder[i] != 0; ++i) {
    const int slot = kChipDrawOrder[i];
    if (bets[slot] == 0 && slot != markedSlot) continue;
    const int extra = slot == markedSlot ? kMarkerHeight : 0;
    // Stacks clear of the clip are skipped; stacks partly inside it are cut to it.
    if (!Overlap(StackArea(slot, ShownChips(bets[slot]), extra), clip)) continue;
    const Point p = SlotPosition(slot);
    const int top = DrawStackClipped(bets[slot], p.x, p.y, clip);
    if (slot == markedSlot) DrawMarkerClipped(p.x, top, clip);
  }
}

void DrawLine(const Area& line, const char* text) {
  gScreen.Restore(line.x, line.y, line.width, line.height);
  DrawStatusText(line.x, line.y, line.width, text);
}

void DrawLastNumbers() {
  const Area& a = kLastNumbersArea;
  gScreen.Restore(a.x, a.y, a.width, a.height);
  for (int row = 0; row < kLastNumberRows; ++row) {
    const int number = gLastNumbers[row];
    // Rows holding kNoNumber, or any value out of range, stay blank.
    if (number < 0 || number >= kRouletteNumbers) continue;
    for (int column = 0; column < 5; ++column) {
      const Point glyph = kLastNumberGlyphs[number][column];
      // {0, 0} marks a glyph column with nothing in it.
      if (glyph.x == 0 && glyph.y == 0) continue;
      BlitClipped(kLastNumberColumnX[column], LastNumberRowY(row), glyph, kGlyphWidth, kGlyphHeight, a);
    }
  }
}

}  // namespace

int ChipCount(int amount) {
  int n = 0;
  for (int kind = 4; kind >= 0; --kind) {
    // No cap here, unlike StackKinds: $1,000,000 counts 2000 chips.
    n += amount / kChipValues[kind];
    amount %= kChipValues[kind];
  }
  return n;
}

void DrawChipStack(int amount, int x, int y) { DrawStackClipped(amount, x, y, kWholeScreen); }

void DrawChipStackAt(int amount, int x, int y) {
  // The marker stands on the top edge the stack drawing answers.
  DrawMarkerClipped(x, DrawStackClipped(amount, x, y, kWholeScreen), kWholeScreen);
}

void CountSlotChips(const int bets[kRouletteSlots], int slot, int* count) {
  *count = ChipCount(bets[slot]);
  // Counts every chip but restores only the shown height, since nothing is drawn above it.
  const Area a = StackArea(slot, std::min(*count, kMaxShownChips), 0);
  gScreen.Restore(a.x, a.y, a.width, a.height);
}

void DrawSlotChips(const int bets[kRouletteSlots], int slot, int minimum) {
  // minimum is the stack's old height, so the area of a stack that got lower is restored too: $4
  // in four chips turning into $5 in one keeps the clip four chips tall.
  RedrawClip(bets, StackArea(slot, std::max(ShownChips(bets[slot]), std::min(minimum, kMaxShownChips)), 0), 0);
}

void DrawSlotChipsMarked(const int bets[kRouletteSlots], int slot, int number, int minimum) {
  const int chips = std::max(ShownChips(bets[slot]), std::min(minimum, kMaxShownChips));
  // The clip is grown by the marker's height, and the marker goes on number's straight slot.
  RedrawClip(bets, StackArea(slot, chips, kMarkerHeight), MarkerSlot(number));
}

void DrawAllChips(const int bets[kRouletteSlots]) { RedrawClip(bets, kChipsArea, 0); }

void SelectChip(int index) {
  // The old ring goes with the table under it; the chip's face comes back over that.
  const int old = kButtonChip1 + gSelected;
  // The old ring area goes back to the table, and that chip button is drawn again in its enabled
  // or normal state after currentState is set to -1.
  gScreen.Restore(gRouletteButtons[old].x, gRouletteButtons[old].y, kRingWidth, kRingHeight);
  gRouletteButtons[old].currentState = -1;
  DrawButton(&gPicture, old, gRouletteButtons[old].enabled == 1 ? kButtonStateEnabled : kButtonStateNormal);
  // Out-of-range indices are clamped: SelectChip(7) picks the $500 chip.
  gSelected = std::clamp(index, 0, 4);
  DrawSelectionRing();
}

void DrawSelectionRing() {
  const ButtonEntry& chip = gRouletteButtons[kButtonChip1 + gSelected];
  gScreen.Blit(chip.x, chip.y, &gPicture, kRingSource.x, kRingSource.y, kRingWidth, kRingHeight, gTransparentIndex);
}

int SelectedChip() { return gSelected; }

int CollectLostChips(int bets[kRouletteSlots], const int wins[kRouletteSlots], int number) {
  // Resumes from gCollectFrom and answers 0 after clearing a single slot.
  for (int slot = gCollectFrom; slot <= kLastBetSlot; ++slot) {
    if (bets[slot] == 0 || wins[slot] != 0) continue;
    int chips = 0;
    // Counted before the bet is zeroed, so the old stack's whole shown height is cleared.
    CountSlotChips(bets, slot, &chips);
    bets[slot] = 0;
    const Area a = StackArea(slot, std::min(chips, kMaxShownChips), 0);
    RedrawClip(bets, a, 0);
    const int marked = MarkerSlot(number);
    const Area m = StackArea(marked, ShownChips(bets[marked]), kMarkerHeight);
    // When the cleared area meets the winning number's stack, that stack and its marker are drawn
    // again.
    if (Overlap(a, m)) RedrawClip(bets, m, marked);
    gCollectFrom = slot + 1;
    return 0;
  }
  // No lost slot is left, so the cursor rewinds for the next round and 1 reports done.
  gCollectFrom = kFirstBetSlot;
  return 1;
}

int PayWinners(const int wins[kRouletteSlots], double* money) {
  // The money and the running sum are doubles; each win redraws the money, the wins line and the
  // pile.
  double sum = 0;
  for (int slot = kFirstBetSlot; slot <= kLastBetSlot; ++slot) {
    if (wins[slot] == 0) continue;
    *money += wins[slot];
    sum += wins[slot];
    DrawMoney(*money);
    DrawPlayerWins(sum);
    const Area& a = kPayPileArea;
    gScreen.Restore(a.x, a.y, a.width, a.height);
    // The pile shows what fits its area: the sum may be any int.
    DrawStackClipped(sum > 2147483647.0 ? 2147483647 : static_cast<int>(sum), kPayPile.x, kPayPile.y, a);
  }
  return 1;
}

void DrawPlayerWins(double sum) {
  char text[64] = "";
  // A zero sum blanks the line.
  if (sum != 0) std::snprintf(text, sizeof text, "Player wins $%.2f", sum);
  DrawLine(kPlayerWinsLine, text);
}

void DrawTotalBet(double total) {
  char text[64];
  std::snprintf(text, sizeof text, "Total Bet $%.2f", total);
  DrawLine(kTotalBetLine, text);
}

void DrawNumberName(int number) {
  // Numbers out of range draw nothing.
  if (number < 0 || number >= kRouletteNumbers) return;
  DrawLine(kNumberNameLine, kNumberNames[number].data());
}

void AnnounceNumber(int number) {
  if (number < 0 || number >= kRouletteNumbers) return;
  for (const CallOutName& name : kCallOuts[number]) {
    // Empty call-out names are skipped.
    if (name[0] != '\0') PlayGameSound(name.data(), 1, kSoundEffect);
  }
}

void PushLastNumber(int number) {
  // Moves every row down one; the oldest, in the last row, drops out.
  for (int row = kLastNumberRows - 1; row > 0; --row) gLastNumbers[row] = gLastNumbers[row - 1];
  gLastNumbers[0] = number;
  DrawLastNumbers();
}

// Rows outside 0..kLastNumberRows - 1 answer kNoNumber.
int LastNumber(int row) { return row >= 0 && row < kLastNumberRows ? gLastNumbers[row] : kNoNumber; }

void RedrawTableAreas(const int bets[kRouletteSlots], int markedSlot) {
  // A tall stack, and the marker on it, stand above the chips area.
  for (int slot = kFirstBetSlot; slot <= kLastBetSlot; ++slot) {
    // Slots with no bet and no marker are skipped.
    if (bets[slot] == 0 && slot != markedSlot) continue;
    const Area a = StackArea(slot, ShownChips(bets[slot]), slot == markedSlot ? kMarkerHeight : 0);
    // Only the part of a stack above the chips area is restored here; the chips area itself is
    // restored next, in one piece.
    if (a.y < kChipsArea.y) gScreen.Restore(a.x, a.y, a.width, kChipsArea.y - a.y);
  }
  gScreen.Restore(kChipsArea.x, kChipsArea.y, kChipsArea.width, kChipsArea.height);
  gScreen.Restore(kPayPileArea.x, kPayPileArea.y, kPayPileArea.width, kPayPileArea.height);
}

void RedrawInfoArea() { gScreen.Restore(kInfoArea.x, kInfoArea.y, kInfoArea.width, kInfoArea.height); }

void ResetTable() {
  // Back to the $1 chip, collection from the first bet slot, and every row empty.
  gSelected = 0;
  gCollectFrom = kFirstBetSlot;
  for (int& n : gLastNumbers) n = kNoNumber;
}

}  // namespace wl
