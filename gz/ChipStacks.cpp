/*
 * Turns a dollar amount into a stack of chip sprites and draws it, either onto the screen or into
 * a work bitmap. StackChips picks chips greedily from $500 down to $1 and adds a fraction chip
 * when the remainder reaches the style's fractionFrom. Each drawing routine places chip n 4 pixels
 * above the one before and shifts it sideways by an entry of a shared 20-entry jitter table. That
 * table is refilled either from RandomNumber or from a seeded stream, so a given seed always
 * yields the same stacks.
 */
#include "gz/ChipStacks.h"

#include "framework/shell/Random.h"
#include "framework/shell/ShellGlobals.h"
#include "framework/sound/Dib.h"

namespace gz {
namespace {

// Sideways offsets in pixels, shared by every stack and filled by the JitterChipStacks functions.
int gJitter[kJitterEntries];

// The greedy thresholds sit a hair under each value, so an amount that a
// sum of doubles left a little short still takes the chip.
constexpr double kThresholds[] = {0.99999, 4.9999, 24.9999, 99.9999, 499.9999};
constexpr double kChipValues[] = {1.0, 5.0, 25.0, 100.0, 500.0};
constexpr int kHalfDollar = 5;
// The chip buffer size. A stack needing more chips than this is cut at 128.
constexpr int kMostChips = 128;

// Index 5 (kHalfDollar) selects the style's fraction sprite; 0..4 select the chips from $1 to
// $500.
ButtonSource Sprite(const ChipStackStyle& style, int chip) {
  return chip == kHalfDollar ? style.halfDollar : style.chips[chip];
}

}  // namespace

// Greedy from the largest chip down. Example: 37.5 with fractionFrom 0.49999 takes $25 (rest
// 12.5), $5 twice (rest 2.5), $1 twice (rest 0.5), then the half dollar, because 0.5 >= 0.49999.
// The result is chips {2,1,1,0,0,5} and an answer of 6. Once room is reached, no more chips are
// taken.
int StackChips(double amount, double fractionFrom, int* chips, int room) {
  int n = 0;
  double rest = amount;
  for (int chip = 4; chip >= 0; --chip) {
    while (rest >= kThresholds[chip] && n < room) {
      rest -= kChipValues[chip];
      chips[n++] = chip;
    }
  }
  if (rest >= fractionFrom && n < room) chips[n++] = kHalfDollar;
  return n;
}

int CountChips(double amount) {
  int chips[kMostChips];
  return StackChips(amount, kHalfDollarRest, chips, kMostChips);
}

// row * 20 is a multiple of 20, so chip n of any row takes entry n mod 20, and the offsets repeat
// every 20 chips.
int StackJitter(int row, int n) { return gJitter[(row * kJitterEntries + n) % kJitterEntries]; }

void DrawChipStack(const ChipStackStyle& style, int row, double amount, int x, int y) {
  int chips[kMostChips];
  const int count = StackChips(amount, style.fractionFrom, chips, kMostChips);
  for (int n = 0; n < count; ++n) {
    const ButtonSource s = Sprite(style, chips[n]);
    gScreen.Blit(x + StackJitter(row, n), y - kStackChipStep * n, &gPicture, s.x, s.y, style.width, style.height,
                 gTransparentIndex);
  }
}

void DrawChipStackTo(const ChipStackStyle& style, CDib* bitmap, int row, double amount, int x, int y) {
  // The cleared rectangle is one pixel wider on each side than a chip, which covers the jitter
  // shift to either side.
  bitmap->Fill(x - 1, y, style.width + 2, style.height + kStackRise, gTransparentIndex);
  int chips[kMostChips];
  const int count = StackChips(amount, style.fractionFrom, chips, kMostChips);
  for (int n = 0; n < count; ++n) {
    const ButtonSource s = Sprite(style, chips[n]);
    gPicture.Blit(bitmap, x + StackJitter(row, n), y + kStackRise - kStackChipStep * n, s.x, s.y, style.width,
                  style.height, gTransparentIndex);
  }
}

void JitterChipStacks() {
  for (int& j : gJitter) j = static_cast<int>(RandomNumber() % 3) - 1;
}

// Seeds a private stream instead of the shared RandomNumber, so the same seed refills the table
// identically without disturbing other draws.
void JitterChipStacksFrom(int seed) {
  CRandomStream stream;
  stream.state = static_cast<std::uint32_t>(seed);
  for (int& j : gJitter) j = static_cast<int>(stream.Next() % 3) - 1;
}

int NewStackJitterSeed() { return RandomNumber() % kStackJitterSeeds; }

}  // namespace gz
