/*
 * Paints the Roulette picture sheet and describes its click areas, sounds and help page.
 * BuildItems lists SheetItems, each a draw function plus a rectangle, a value, text and a colour.
 * Together they give the screen background, one wheel frame and one close-up frame per wheel
 * position, chips, lit and pressed button faces, balls, digit glyphs, a lag strip and two
 * one-pixel items. BuildHitAreas turns the button table and the table's slot map into rectangles.
 * RouletteSheet builds both lists once on first call and bundles them with fonts, sounds and the
 * help page. A namespace-scope initialiser hands RouletteSheet to RegisterSheet before main runs.
 */
#include "wl/art/RouletteSheet.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "artwork/ButtonFace.h"
#include "artwork/Chip.h"
#include "artwork/SheetItems.h"
#include "artwork/SheetRegistry.h"
#include "artwork/StandardColours.h"
#include "artwork/Text.h"
#include "wl/RouletteButtons.h"
#include "wl/RouletteFiles.h"
#include "wl/RouletteTableLayout.h"
#include "wl/art/RouletteHelp.h"

namespace wl::art {

using namespace artwork;

namespace {

// Sprites are painted on kKey and the program treats kPictureKey as see-through, so the two must
// be the same index.
static_assert(kPictureKey == kKey, "the program leaves out the index the sprites are painted around");

constexpr double kPi = 3.14159265358979323846;
constexpr std::uint8_t kTextInk = kYellow;
constexpr std::uint8_t kGreen = kChipGreen;
constexpr TextStyle kOutlined = {kWhite, kBlack, 1, 1};

// Copies a layout Area into the drawing Rect type field for field.
constexpr Rect RectOf(Area a) { return {a.x, a.y, a.width, a.height}; }

// 0 and 00 are green; every other number is red or black as IsRed says.
std::uint8_t NumberColour(int number) {
  if (number == 0 || number == kDoubleZero) return kGreen;
  return IsRed(number) ? kRed : kBlack;
}

// Four bytes hold at most two digits and the terminator, enough for "36" and "00".
void NumberText(int number, char text[4]) {
  if (number == kDoubleZero) {
    std::snprintf(text, 4, "00");
  } else {
    std::snprintf(text, 4, "%d", number);
  }
}

// ---- The table ----

void DrawBox(IndexedImage& image, const Rect& r, std::uint8_t fill, const char* text) {
  // A white one-pixel frame with the fill inside; callers add 1 to width and height so that
  // neighbouring boxes share one frame line.
  FillRect(image, r, kWhite);
  FillRect(image, {r.x + 1, r.y + 1, r.w - 2, r.h - 2}, fill);
  if (text != nullptr) DrawTextCentred(image, r, text, kOutlined);
}

void DrawTable(IndexedImage& image) {
  for (int row = 0; row < kInsideRows; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Each row is a street of three, so row 0 holds 1, 2, 3 and row 11 holds 34, 35, 36; the row
      // moves along x and the column along y.
      const int number = 3 * row + column + 1;
      char text[4];
      NumberText(number, text);
      DrawBox(image, {RowLeft(row), CellTop(column), kCellWidth + 1, kCellHeight + 1}, NumberColour(number), text);
    }
  }
  // Half the height of the three cells: 00 fills the upper half beside the grid and 0 the lower
  // half.
  const int half = kGridY + 3 * kCellHeight / 2;
  DrawBox(image, {kZeroX, kGridY, kGridX - kZeroX + 1, half - kGridY + 1}, kGreen, "00");
  DrawBox(image, {kZeroX, half, kGridX - kZeroX + 1, kGridBottom - half + 1}, kGreen, "0");
  for (int column = 0; column < 3; ++column) {
    DrawBox(image, {kGridRight, CellTop(column), kColumnRight - kGridRight, kCellHeight + 1}, kFelt, "2:1");
  }
  const char* dozens[3] = {"1st 12", "2nd 12", "3rd 12"};
  for (int k = 0; k < 3; ++k) {
    // Each dozen spans four rows of three cells, which is twelve numbers.
    DrawBox(image, {kGridX + 4 * kCellWidth * k, kGridBottom, 4 * kCellWidth + 1, kDozenBottom - kGridBottom + 1},
            kFelt, dozens[k]);
  }
  // Six boxes two rows wide; slots 2 and 3 have no label and get a red and a black diamond
  // instead.
  const char* chances[6] = {"1-18", "EVEN", nullptr, nullptr, "ODD", "19-36"};
  for (int k = 0; k < 6; ++k) {
    const Rect r = {kGridX + 2 * kCellWidth * k, kDozenBottom, 2 * kCellWidth + 1, kChanceBottom - kDozenBottom};
    DrawBox(image, r, kFelt, chances[k]);
    if (chances[k] == nullptr) {
      // A diamond of the colour.
      const std::uint8_t colour = k == 2 ? kRed : kBlack;
      const int cx = r.x + r.w / 2, cy = r.y + r.h / 2;
      for (int dy = -8; dy <= 8; ++dy) {
        // Half-width shrinks linearly with distance from the middle row: dy 0 gives 14, dy 4 gives
        // 14 - 56/8 = 7, and dy 8 gives 0, a one-pixel tip.
        const int w = 14 - 14 * (dy < 0 ? -dy : dy) / 8;
        FillRect(image, {cx - w, cy + dy, 2 * w + 1, 1}, colour);
      }
    }
  }
}

// ---- The wheel ----

struct WheelShape {
  // Radii as fractions of the half size: pockets from 0.58 to 0.8, a wood track to 0.95, then a
  // dark rim to 1.0.
  double pocketInner = 0.58, pocketOuter = 0.8, trackOuter = 0.95;
};
constexpr WheelShape kShape;

// The wheel with the pocket kWheelOrder[frame] at the mark (the top).
void DrawWheelFrame(IndexedImage& image, const SheetItem& item) {
  const Rect& r = item.area;
  const double ax = r.w / 2.0, ay = r.h / 2.0;
  for (int y = 0; y < r.h; ++y) {
    for (int x = 0; x < r.w; ++x) {
      // Pixel centres are normalised so the wheel edge sits at distance 1 on both axes, even when
      // the area is not square.
      const double dx = (x + 0.5 - ax) / ax, dy = (y + 0.5 - ay) / ay;
      const double d = std::sqrt(dx * dx + dy * dy);
      // Angle from the top, growing towards the right (clockwise on screen), scaled so one unit is
      // one pocket and 0 is the pocket under the mark.
      double turn = std::atan2(dx, -dy) / (2 * kPi) * kRouletteNumbers;
      std::uint8_t c = kFelt;
      if (d > 1.0) {
        c = kFelt;
      } else if (d > kShape.trackOuter) {
        c = kWoodDark;
      } else if (d > kShape.pocketOuter) {
        c = kWood;
      } else if (d > kShape.pocketInner) {
        // pocket rounds turn to the nearest whole pocket. edge is the distance from that pocket's
        // centre: 0 in the middle, near 0.5 at a boundary, so values above 0.42 draw the gold
        // dividers.
        const int pocket = static_cast<int>(std::floor(turn + 0.5));
        const double edge = std::fabs(turn + 0.5 - std::floor(turn + 0.5) - 0.5);
        // The double modulo keeps the index in range for pockets left of the top: with value 0,
        // pocket -1 becomes kRouletteNumbers - 1.
        const int index = ((item.value + pocket) % kRouletteNumbers + kRouletteNumbers) % kRouletteNumbers;
        c = edge > 0.42 ? std::uint8_t{kGold} : NumberColour(kWheelOrder[index]);
      } else if (d > 0.2) {
        // The hub alternates gold and wood in sectors 4.75 pockets wide.
        c = (static_cast<int>(std::floor(turn / 4.75)) % 2) ? kGold : kWood;
      } else {
        c = d > 0.1 ? kGold : kYellow;
      }
      image.At(r.x + x, r.y + y) = c;
    }
  }
  // The mark above the pocket at the top.
  for (int k = 0; k < 5; ++k) FillRect(image, {r.x + r.w / 2 - 4 + k, r.y + k, 9 - 2 * k, 1}, kYellow);
}

// The pockets at the mark, five at a time, the middle one kWheelOrder[frame].
void DrawCloseUpFrame(IndexedImage& image, const SheetItem& item) {
  const Rect& r = item.area;
  // A wood ground, a dark strip across the top ten rows and a gold band from row 88 below the
  // pockets.
  FillRect(image, r, kWood);
  FillRect(image, {r.x, r.y, r.w, 10}, kWoodDark);
  FillRect(image, {r.x, r.y + 88, r.w, 17}, kGold);
  constexpr int kPocket = 28;
  // Seven offsets are tried so the strip stays filled to both edges. Columns outside the area are
  // skipped one by one, and a label is drawn only when its 20-pixel span fits.
  for (int o = -3; o <= 3; ++o) {
    const int number = kWheelOrder[((item.value + o) % kRouletteNumbers + kRouletteNumbers) % kRouletteNumbers];
    // Offset 0 is centred under the mark, and each offset moves one pocket width.
    const int left = r.x + r.w / 2 - kPocket / 2 + kPocket * o;
    for (int x = left; x < left + kPocket; ++x) {
      if (x < r.x || x >= r.x + r.w) continue;
      // Each pocket's first column is a gold divider and the rest take the number's colour.
      FillRect(image, {x, r.y + 44, 1, 44}, x == left ? std::uint8_t{kGold} : NumberColour(number));
    }
    char text[4];
    NumberText(number, text);
    const int textX = left + 4;
    if (textX >= r.x && textX + 20 <= r.x + r.w) DrawTextCentred(image, {left, r.y + 46, kPocket, 14}, text, kOutlined);
  }
  FillRect(image, {r.x + r.w / 2 - 1, r.y, 3, 8}, kYellow);
}

void DrawBall(IndexedImage& image, const SheetItem& item) {
  const Rect& r = item.area;
  // Key first so the corners outside the ellipse stay see-through. A grey ellipse is drawn under a
  // white one that is one pixel in and three pixels smaller.
  FillRect(image, r, kKey);
  FillEllipse(image, r, kGreyLight);
  FillEllipse(image, {r.x + 1, r.y + 1, r.w - 3, r.h - 3}, kWhite);
}

// ---- Sprites ----

void DrawChipSprite(IndexedImage& image, const SheetItem& item) {
  FillRect(image, item.area, kKey);
  DrawChip(image, item.area, item.value);
}

void DrawRing(IndexedImage& image, const SheetItem& item) {
  const Rect& r = item.area;
  FillRect(image, r, kKey);
  FillEllipse(image, r, kYellow);
  // The key ellipse inset by 2 hollows the yellow one into a ring two pixels thick.
  FillEllipse(image, {r.x + 2, r.y + 2, r.w - 4, r.h - 4}, kKey);
}

// A pin that points down at the winning number.
void DrawMarker(IndexedImage& image, const SheetItem& item) {
  const Rect& r = item.area;
  FillRect(image, r, kKey);
  // The head is a circle of diameter r.w at the top, with a gold rim around a yellow centre.
  FillEllipse(image, {r.x, r.y, r.w, r.w}, kGold);
  FillEllipse(image, {r.x + 3, r.y + 3, r.w - 6, r.w - 6}, kYellow);
  for (int y = r.w; y < r.h; ++y) {
    // The shaft narrows linearly from r.w/2 where it meets the head towards zero at the bottom,
    // with at least one pixel per row.
    const int w = (r.h - y) * r.w / 2 / (r.h - r.w);
    FillRect(image, {r.x + r.w / 2 - w / 2, r.y + y, w > 0 ? w : 1, 1}, kGold);
  }
}

void DrawGlyph(IndexedImage& image, const SheetItem& item) {
  FillRect(image, item.area, kBlack);
  DrawTextCentred(image, item.area, item.text, {item.colour, kBlack, 1, 0});
}

void DrawLagStrip(IndexedImage& image, const SheetItem& item) {
  const Rect& r = item.area;
  FillRect(image, r, kBlack);
  constexpr std::uint8_t kLevels[] = {kChipGreen, kChipGreen, kYellow, kYellow, kOrange, kRed};
  // Six 5-pixel bars on a 7-pixel pitch, from green through yellow and orange to red.
  for (int level = 0; level < 6; ++level) FillRect(image, {r.x + 7 * level, r.y, 5, r.h}, kLevels[level]);
}

// A chip button face: value, state colour (0 greyed on the table, 1 lit, 2 pressed).
void DrawChipButton(IndexedImage& image, const SheetItem& item) {
  const Rect& r = item.area;
  // State 0 is painted onto the felt background, while states 1 and 2 are sprites on the key.
  FillRect(image, r, item.colour == 0 ? kFelt : kKey);
  // A pressed face is moved one pixel right and down.
  const int shift = item.colour == 2 ? 1 : 0;
  const Rect chip = {r.x + 2 + shift, r.y + 1 + shift, r.w - 4, r.h - 3};
  if (item.colour == 0) {
    FillEllipse(image, chip, kGreyDark);
    DrawTextCentred(image, chip, item.text, {kGrey, kBlack, 1, 0});
  } else {
    DrawChip(image, chip, item.value);
  }
}

void DrawSpinButton(IndexedImage& image, const SheetItem& item) {
  const Rect& r = item.area;
  FillRect(image, r, item.value == 0 ? kFelt : kKey);
  // Value 0 is the greyed face on the felt, 1 the lit red face and 2 the pressed dark red face,
  // shifted by one pixel.
  const std::uint8_t face = item.value == 0 ? kGreyDark : item.value == 1 ? kRed : kDarkRed;
  const int shift = item.value == 2 ? 1 : 0;
  FillRoundRect(image, {r.x + shift, r.y + shift, r.w - 1, r.h - 1}, 8, face);
  DrawTextCentred(image, {r.x + shift, r.y + shift, r.w - 1, r.h - 1}, "SPIN",
                  {item.value == 0 ? std::uint8_t{kGrey} : std::uint8_t{kWhite}, kBlack, 2, 0});
}

void DrawTextButton(IndexedImage& image, const SheetItem& item) {
  // A non-zero value swaps the colours to black text on yellow.
  FillRect(image, item.area, item.value ? kYellow : kBlack);
  DrawTextCentred(image, item.area, item.text,
                  {item.value ? std::uint8_t{kBlack} : std::uint8_t{kYellow}, kBlack, 1, 0});
}

struct TextButton {
  int button;
  const char* text;
  // Where in the sheet this button's pressed face is painted.
  Point pressed;
};
constexpr TextButton kTextButtons[] = {
    {kButtonHelp, "HELP", kHelpFace}, {kButtonOptions, "OPTIONS", kOptionsFace}, {kButtonQuit, "QUIT", kQuitFace}};
constexpr const char* kChipLabels[5] = {"$1", "$5", "$25", "$100", "$500"};

Rect ButtonArea(int button) {
  // Button numbers index kRouletteButtonTable directly.
  const ButtonEntry& row = kRouletteButtonTable[button];
  return {row.x, row.y, row.width, row.height};
}

void DrawScreen(IndexedImage& image, const SheetItem&) {
  FillRect(image, {0, 0, kScreenWidth, kScreenHeight}, kFelt);
  FillRect(image, {8, 20, 188, 132}, kFeltDark);
  // A temporary item with value 0 draws the wheel with kWheelOrder[0] at the mark.
  DrawWheelFrame(image, {nullptr, RectOf(kWheelArea), 0, nullptr, 0});
  DrawTable(image);
  FillRoundRect(image, {kInfoArea.x - 4, kInfoArea.y - 2, kInfoArea.width + 12, kInfoArea.height + 6}, 4, kGold);
  FillRect(image, RectOf(kInfoArea), kFeltDark);
  DrawText(image, kTotalBetLine.x, 20, "ROULETTE", {kYellow, kBlack, 2, 1});
  FillRect(image, {kLastNumbersArea.x - 2, kLastNumbersArea.y - 2, kLastNumbersArea.width + 4,
                   kLastNumbersArea.height + 4}, kGold);
  FillRect(image, RectOf(kLastNumbersArea), kBlack);
  for (int k = 0; k < 5; ++k) {
    // The greyed chip faces (state 0) are part of the background; the lit and pressed ones are
    // separate items.
    DrawChipButton(image, {nullptr, ButtonArea(kButtonChip1 + k), kChipValues[k], kChipLabels[k], 0});
  }
  DrawSpinButton(image, {nullptr, ButtonArea(kButtonSpin), 0, nullptr, 0});
  DrawText(image, kMoneyArea.x, kMoneyArea.y - 12, "MONEY", {kYellow, kBlack, 1, 0});
  FillRect(image, RectOf(kMoneyArea), kFeltDark);
  // A gold line at y 465 over a black bar to the bottom, where the text buttons sit.
  FillRect(image, {0, 465, kScreenWidth, 1}, kGold);
  FillRect(image, {0, 466, kScreenWidth, 14}, kBlack);
  for (const TextButton& b : kTextButtons) DrawTextButton(image, {nullptr, ButtonArea(b.button), 0, b.text, 0});
}

constexpr GlyphFont kFonts[] = {{kSmallFontLayout, kTextInk, kBlack}};

std::vector<SheetItem> BuildItems() {
  static const char* const kDigits[10] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  std::vector<SheetItem> items;
  // The first item is the whole background screen.
  items.push_back({DrawScreen, {0, 0, kScreenWidth, kScreenHeight}, 0, nullptr, 0});
  for (int k = 0; k < kRouletteNumbers; ++k) {
    const Point w = WheelFrame(k), c = CloseUpFrame(k);
    // The value k is the wheel-order index that sits at the mark in this frame and the matching
    // close-up.
    items.push_back({DrawWheelFrame, {w.x, w.y, kWheelArea.width, kWheelArea.height}, k, nullptr, 0});
    items.push_back({DrawCloseUpFrame, {c.x, c.y, kInfoArea.width, kInfoArea.height}, k, nullptr, 0});
  }
  for (int k = 0; k < 5; ++k) {
    const Point p = ChipSource(k);
    items.push_back({DrawChipSprite, {p.x, p.y, kChipWidth, kChipHeight}, kChipValues[k], nullptr, 0});
    for (int pressed = 0; pressed < 2; ++pressed) {
      const Point f = ChipButtonFace(k, pressed);
      // Colour 1 is the lit face and 2 the pressed face.
      items.push_back({DrawChipButton, {f.x, f.y, kChipButtonWidth, kChipButtonHeight}, kChipValues[k],
                       kChipLabels[k], static_cast<std::uint8_t>(1 + pressed)});
    }
  }
  items.push_back({DrawRing, {kRingSource.x, kRingSource.y, kRingWidth, kRingHeight}, 0, nullptr, 0});
  items.push_back({DrawMarker, {kMarkerSource.x, kMarkerSource.y, kMarkerWidth, kMarkerHeight}, 0, nullptr, 0});
  items.push_back({DrawBall, {kSmallBallSource.x, kSmallBallSource.y, kSmallBall, kSmallBall}, 0, nullptr, 0});
  items.push_back({DrawBall, {kCloseUpBallSource.x, kCloseUpBallSource.y, kCloseUpBall, kCloseUpBall}, 0, nullptr, 0});
  for (int pressed = 0; pressed < 2; ++pressed) {
    // Value 1 is lit and 2 is pressed, at a fixed 57 by 36 size.
    items.push_back({DrawSpinButton, {kSpinFaces[pressed].x, kSpinFaces[pressed].y, 57, 36}, 1 + pressed, nullptr, 0});
  }
  // A face ends where the next begins: the Help face's last column is drawn
  // as the Options face's first, the plain fill both share.
  for (const TextButton& b : kTextButtons) {
    const Rect area = ButtonArea(b.button);
    // The Help face is widened to reach the Options face.
    const int width = b.button == kButtonHelp ? kOptionsFace.x - kHelpFace.x : area.w;
    items.push_back({DrawTextButton, {b.pressed.x, b.pressed.y, width, area.h}, 1, b.text, 0});
  }
  for (int ink = 0; ink < 2; ++ink) {
    for (int digit = 0; digit < 10; ++digit) {
      const Point g = GlyphSource(ink, digit);
      // Ink 0 gives red digits and ink 1 white digits; ink 2 has only a green 0, and 00 has its
      // own spot.
      items.push_back({DrawGlyph, {g.x, g.y, kGlyphWidth, kGlyphHeight}, 0, kDigits[digit], ink == 0 ? kRed : kWhite});
    }
  }
  const Point zero = GlyphSource(2, 0);
  items.push_back({DrawGlyph, {zero.x, zero.y, kGlyphWidth, kGlyphHeight}, 0, "0", kGreen});
  items.push_back({DrawGlyph, {kDoubleZeroGlyph.x, kDoubleZeroGlyph.y, kGlyphWidth, kGlyphHeight}, 0, "00", kGreen});
  items.push_back({DrawLagStrip, {kLagMeterSource.x, kLagMeterSource.y, kLagMeterArea.width, kLagMeterArea.height},
                   0, nullptr, 0});
  // One-pixel items whose colour field carries kTextInk and kKey.
  items.push_back({DrawMarkerItem, {kTextColourPixel.x, kTextColourPixel.y, 1, 1}, 0, nullptr, kTextInk});
  items.push_back({DrawMarkerItem, {kTransparentPixel.x, kTransparentPixel.y, 1, 1}, 0, nullptr, kKey});
  return items;
}

// The buttons' areas, then the table by map pixels: the runs of one slot
// along a map row, runs that repeat row after row joined into one area.
std::vector<HitArea> BuildHitAreas() {
  std::vector<HitArea> areas;
  // Button 0 is skipped, and so is any button with no width or height.
  for (int b = 1; b < kRouletteButtonCount; ++b) {
    const Rect r = ButtonArea(b);
    if (r.w > 0 && r.h > 0) areas.push_back({r, b});
  }
  // The prompt asks to press on the wheel: the wheel is a second Spin button.
  areas.push_back({{kWheelArea.x, kWheelArea.y, kWheelArea.width, kWheelArea.height}, kButtonSpin});
  std::vector<std::size_t> open;  // the areas the last row's runs extend
  // Rows and columns are sampled every 2 pixels from even coordinates, since & ~1 rounds down.
  // Every area therefore starts on an even pixel and is a multiple of 2 high.
  for (int y = kTableArea.y & ~1; y < kTableArea.y + kTableArea.height; y += 2) {
    std::vector<std::size_t> now;
    for (int x = kTableArea.x & ~1; x < kTableArea.x + kTableArea.width;) {
      const int slot = SlotAtPoint(x, y);
      int end = x + 2;
      while (end < kTableArea.x + kTableArea.width && SlotAtPoint(end, y) == slot) end += 2;
      // Slot 0 gets no area.
      if (slot != 0) {
        std::size_t found = areas.size();
        for (std::size_t i : open) {
          const HitArea& a = areas[i];
          // A run continues an area only if that area was extended or started on the previous row,
          // has the same slot, x and width, and ends exactly at this y.
          if (a.button == slot && a.screen.x == x && a.screen.w == end - x && a.screen.y + a.screen.h == y) found = i;
        }
        if (found == areas.size()) {
          // For example, a slot 5 run from x 100 to 140 at y 200 starts {100, 200, 40, 2}; the
          // same run at y 202 makes it 4 high.
          areas.push_back({{x, y, end - x, 2}, slot});
        } else {
          areas[found].screen.h += 2;
        }
        // For a new area, found still holds the old size, which is the index of the area just
        // pushed.
        now.push_back(found);
      }
      x = end;
    }
    // Only areas touched on this row stay open, so a shape broken by a different row starts a new
    // area.
    open = now;
  }
  return areas;
}

constexpr SoundRecipe kSounds[] = {
    {kSoundBounce, SoundKind::kClick, 2600, 0, 90},   {kSoundRoll, SoundKind::kRattle, 3000, 0, 1200},
    {kSoundRed, SoundKind::kChime, 659, 523, 400},    {kSoundBlack, SoundKind::kChime, 392, 330, 400},
    {kSoundOdd, SoundKind::kTone, 587, 0, 250},       {kSoundEven, SoundKind::kTone, 494, 0, 250},
};

// Runs at static initialisation so the sheet is known to the registry; the stored value itself is
// not read.
[[maybe_unused]] const int kRegistered = RegisterSheet(RouletteSheet);

}  // namespace

const Sheet& RouletteSheet() {
  // Function-local statics, so both lists are built on the first call only and last for the rest
  // of the program.
  static const std::vector<SheetItem> items = BuildItems();
  static const std::vector<HitArea> areas = BuildHitAreas();
  static const Sheet sheet{kProgram, kPictureWidth, kPictureHeight, kKey,      items,    kFonts,
                           kHitMapFile, areas,       kSounds,        kHelpPage, RouletteHelpPage,
                           nullptr,     kDataFile};
  return sheet;
}

}  // namespace wl::art
