/*
 * Draws a chip pile as a stack of chip pictures, picked greedily from the largest value down, with
 * an optional fraction chip on top, each chip shifted sideways by a per-pile jitter table. The
 * jitter comes either from the shared random source or from a seed, so a replayed round can redraw
 * its piles as they stood. The Pai Gow entry points pass in the style built from its chip sprites.
 */
#include "kw/ChipPiles.h"

#include "framework/shell/Random.h"
#include "framework/shell/ShellGlobals.h"
#include "framework/sound/Dib.h"
#include "kw/PaiGowButtons.h"

namespace kw {
namespace {

// The sideways shift of each chip of each pile, -1, 0 or 1 after a shuffle. ChipJitter reuses it
// cyclically for chips past kJitterChips.
signed char gJitter[kJitterPiles][kJitterChips];

// Each chip's picture from the bottom up: the largest values first, then a
// fraction chip for a remainder below one dollar. The count.
int PileSprites(const ChipPileStyle& style, float amount, Point* sprites, int room) {
  int n = 0;
  double left = amount;
  for (int chip = kChipCount - 1; chip >= 0; --chip) {
    // Each value is taken for as long as it still fits. The room limit keeps the caller's array
    // from overrunning, so any amount beyond 64 chips is left undrawn.
    while (left >= kChipValues[chip] && n < room) {
      left -= kChipValues[chip];
      sprites[n++] = {style.faceX[chip], style.faceY[chip]};
    }
  }
  // Only a remainder strictly between 0 and 1 gets the fraction chip, and only when the style has
  // one.
  if (style.fractionX >= 0 && left > 0.0 && left < 1.0 && n < room) sprites[n++] = {style.fractionX, style.fractionY};
  return n;
}

constexpr ChipPileStyle MakePaiGowStyle() {
  ChipPileStyle style{};
  for (int chip = 0; chip < kChipCount; ++chip) {
    style.faceX[chip] = ChipSprite(chip).x;
    style.faceY[chip] = ChipSprite(chip).y;
  }
  style.fractionX = kFractionChipSprite.x;
  style.fractionY = kFractionChipSprite.y;
  return style;
}
constexpr ChipPileStyle kPaiGowChips = MakePaiGowStyle();

constexpr int kMostChips = 64;

}  // namespace

int ChipJitter(int pile, int n) { return gJitter[pile][n % kJitterChips]; }

void DrawChipPile(int pile, float amount, int x, int y) { DrawChipPile(kPaiGowChips, pile, amount, x, y); }

void DrawChipPileTo(CDib* bitmap, int pile, float amount, int x, int y) {
  DrawChipPileTo(kPaiGowChips, bitmap, pile, amount, x, y);
}

void DrawChipPile(const ChipPileStyle& style, int pile, float amount, int x, int y) {
  if (amount <= 0.0f) return;
  Point sprites[kMostChips];
  const int count = PileSprites(style, amount, sprites, kMostChips);
  for (int n = 0; n < count; ++n) {
    gScreen.Blit(x + ChipJitter(pile, n), y - kPileChipStep * n, &gPicture, sprites[n].x, sprites[n].y, kChipWidth,
                 kChipHeight, gTransparentIndex);
  }
}

void DrawChipPileTo(const ChipPileStyle& style, CDib* bitmap, int pile, float amount, int x, int y) {
  // The area is cleared even for an empty pile, so redrawing a pile at 0 erases it.
  bitmap->Fill(x - 1, y, kChipWidth + 2, kChipHeight + kPileRise, gTransparentIndex);
  if (amount <= 0.0f) return;
  Point sprites[kMostChips];
  const int count = PileSprites(style, amount, sprites, kMostChips);
  for (int n = 0; n < count; ++n) {
    gPicture.Blit(bitmap, x + ChipJitter(pile, n), y + kPileRise - kPileChipStep * n, sprites[n].x, sprites[n].y,
                  kChipWidth, kChipHeight, gTransparentIndex);
  }
}

void ShuffleChipJitter() {
  for (auto& pile : gJitter) {
    for (signed char& chip : pile) chip = static_cast<signed char>(RandomNumber() % 3 - 1);
  }
}

void ShuffleChipJitterFrom(int seed) {
  CRandomStream stream;
  stream.state = static_cast<std::uint32_t>(seed);
  for (auto& pile : gJitter) {
    for (signed char& chip : pile) chip = static_cast<signed char>(stream.Next() % 3 - 1);
  }
}

int NewJitterSeed() { return RandomNumber() % kJitterSeeds; }

}  // namespace kw
