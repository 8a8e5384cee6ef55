/*
 * Builds the video poker art sheet as a list of items, each a draw function with a rectangle, a
 * value, an optional caption and a colour, painted onto one indexed image. BuildItems starts with
 * the whole background screen at the origin. It then adds the sprites the program copies from
 * elsewhere on the sheet: card faces and back, the hold lamp, the highlighted pay table, coin
 * lamps, marquee and cash-out frames, the coin, button states, the lag strip and two marker
 * pixels. BuildHitAreas maps button rectangles and card places to button numbers. VideoPokerSheet
 * builds both lists once, and the sheet is handed to the registry during static initialisation.
 */
#include "mz/art/VideoPokerSheet.h"

#include <cstdio>
#include <string>
#include <vector>

#include "artwork/ButtonFace.h"
#include "artwork/Card.h"
#include "artwork/SheetItems.h"
#include "artwork/SheetRegistry.h"
#include "artwork/StandardColours.h"
#include "artwork/Text.h"
#include "mz/VideoPokerButtons.h"
#include "mz/VideoPokerFiles.h"
#include "mz/VideoPokerLayout.h"
#include "mz/VideoPokerPayTable.h"
#include "mz/art/VideoPokerHelp.h"

namespace mz::art {

using namespace artwork;

namespace {

static_assert(kPictureKey == kKey, "the program leaves out the index the sprites are painted around");

// The small font and the text-colour marker pixel both use this value, so the ink the font is
// drawn with and the ink the marker reports stay the same.
constexpr std::uint8_t kTextInk = kYellow;
// Copies a layout Area into a drawing Rect field by field (x, y, width to w, height to h).
constexpr Rect RectOf(Area a) { return {a.x, a.y, a.width, a.height}; }

// Indexed by pay code minus 1, so code 1 is "JACKS OR BETTER" and code 9 is "ROYAL FLUSH".
constexpr const char* kHandNames[9] = {"JACKS OR BETTER", "TWO PAIR", "THREE OF A KIND", "STRAIGHT", "FLUSH",
                                       "FULL HOUSE", "FOUR OF A KIND", "STRAIGHT FLUSH", "ROYAL FLUSH"};

// The pay table at (x, y): value 0 plain, 1 highlighted.
void DrawPayTable(IndexedImage& image, const SheetItem& item) {
  const Rect& r = item.area;
  // The highlighted copy swaps to a yellow ground with dark red ink, so a lit row reads as
  // inverted against the plain table.
  const std::uint8_t ground = item.value ? kYellow : kDarkBlue;
  const std::uint8_t ink = item.value ? kDarkRed : kYellow;
  FillRect(image, r, ground);
  // Codes run 1..9 and index the pay table's second dimension directly, so column 0 of each coin
  // row is never read here.
  for (int code = 1; code <= 9; ++code) {
    const int row = code - 1;
    // Hand names sit 3 px below the row top, while the amounts are centred in the row's height.
    DrawText(image, r.x + 2, r.y + kPayRowY[row] + 3, kHandNames[row], {ink, kBlack, 1, 0});
    for (int coins = 1; coins <= 5; ++coins) {
      const Area& c = kPayColumns[coins - 1];
      char text[8];
      // An 8-byte buffer holds up to seven digits; snprintf truncates anything longer instead of
      // overrunning.
      std::snprintf(text, sizeof text, "%d", static_cast<int>(VideoPokerPayTable[coins - 1][code]));
      DrawTextCentred(image, {r.x + c.x, r.y + kPayRowY[row], c.width, kPayRowHeight[row]}, text, {ink, kBlack, 1, 0});
    }
  }
  // After the text, a 1 px gold divider is drawn just left of each coin column, so it lies over
  // any text that reaches it.
  for (int coins = 1; coins <= 5; ++coins) {
    const Area& c = kPayColumns[coins - 1];
    FillRect(image, {r.x + c.x - 1, r.y + c.y, 1, c.height}, kGold);
  }
}

// The turning blit writes every pixel of its sprite, the key included: the
// corners round a card carry the felt the cards lie on.
// The face of card value (1 ace .. 13 king) of suit at the area.
void DrawFaceItem(IndexedImage& image, const SheetItem& item) {
  // The item value packs suit and rank as suit*13 + rank-1. For example, 25 gives rank 25%13+1 =
  // 13 (king) of suit 1. An ace (rank 1) is passed to DrawCard as 14.
  const int value = item.value % 13 + 1, suit = item.value / 13;
  FillRect(image, item.area, kFeltDark);
  DrawCard(image, item.area, value == 1 ? 14 : value, suit);
}

// Felt goes down first, as for the faces, so the back's rounded corners show the table colour.
void DrawBackItem(IndexedImage& image, const SheetItem& item) {
  FillRect(image, item.area, kFeltDark);
  DrawCardBackItem(image, item);
}

void DrawHoldLamp(IndexedImage& image, const SheetItem& item) {
  FillRoundRect(image, item.area, 3, kRed);
  DrawTextCentred(image, item.area, "HOLD", {kWhite, kBlack, 1, 0});
}

void DrawCoinLamp(IndexedImage& image, const SheetItem& item) {
  FillEllipse(image, item.area, item.colour);
  // The inner ellipse is inset 3 px on every side, leaving a coloured ring around a white centre.
  FillEllipse(image, {item.area.x + 3, item.area.y + 3, item.area.w - 6, item.area.h - 6}, kWhite);
}

// Frame value of 9: lit bulbs moving round the "VIDEO POKER" sign.
void DrawMarquee(IndexedImage& image, const SheetItem& item) {
  const Rect& r = item.area;
  FillRect(image, r, kBlack);
  FillRoundRect(image, r, 6, kDarkRed);
  DrawTextCentred(image, {r.x, r.y + 14, r.w, 34}, "VIDEO POKER", {kYellow, kBlack, 1, 1});
  // Twenty bulbs are spaced across the width inside a 4 px margin. Top bulbs are lit where
  // (k+frame)%3 is 0 and bottom bulbs where it is 1, so each frame moves the lit bulbs one place.
  // Frame 1 lights top bulbs 2, 5, 8…
  for (int k = 0; k < 20; ++k) {
    const int x = r.x + 4 + k * (r.w - 8) / 20;
    Plot(image, x, r.y + 3, (k + item.value) % 3 == 0 ? kYellow : kGreyDark);
    Plot(image, x, r.y + r.h - 4, (k + item.value) % 3 == 1 ? kYellow : kGreyDark);
  }
}

// Frame value of 20: coins falling into the tray.
void DrawCashOutFrame(IndexedImage& image, const SheetItem& item) {
  const Rect& r = item.area;
  FillRect(image, r, kBlack);
  FillRect(image, {r.x, r.y + r.h - 10, r.w, 10}, kGreyDark);
  for (int k = 0; k < 4; ++k) {
    // Each coin drops 3 px per frame and the four coins are 11 px apart. The modulo wraps a coin
    // back to the top before it reaches the tray. Frame 5, coin 2: 15+22 = 37 px below the top,
    // when the height allows.
    const int y = r.y + (item.value * 3 + k * 11) % (r.h - 14);
    FillEllipse(image, {r.x + 10 + 16 * k, y, 12, 8}, kGold);
  }
}

void DrawCoin(IndexedImage& image, const SheetItem& item) {
  // The key colour fills the square first, so the corners outside the coin's ellipse carry the key
  // index.
  FillRect(image, item.area, kKey);
  FillEllipse(image, item.area, kGold);
  FillEllipse(image, {item.area.x + 4, item.area.y + 4, item.area.w - 8, item.area.h - 8}, kYellow);
}

void DrawLagStrip(IndexedImage& image, const SheetItem& item) {
  const Rect& r = item.area;
  FillRect(image, r, kBlack);
  // The six bars are 5 px wide, 7 px apart, and run from green through yellow and orange to red.
  constexpr std::uint8_t kLevels[] = {kChipGreen, kChipGreen, kYellow, kYellow, kOrange, kRed};
  for (int level = 0; level < 6; ++level) FillRect(image, {r.x + 7 * level, r.y, 5, r.h}, kLevels[level]);
}

void DrawTextButtonItem(IndexedImage& image, const SheetItem& item) {
  // A nonzero value draws the lit form, black text on yellow; zero draws white text on dark grey.
  FillRect(image, item.area, item.value ? kYellow : kGreyDark);
  DrawTextCentred(image, item.area, item.text, {item.value ? std::uint8_t{kBlack} : std::uint8_t{kWhite}, kBlack, 1, 0});
}

// Ties a button number from the button table to its caption and its face colour.
struct Label {
  int button;
  const char* text;
  std::uint8_t face;
};
constexpr Label kFacedButtons[] = {
    {kButtonInsert1, "$1", kChipGreen},      {kButtonInsert1 + 1, "$5", kChipGreen},
    {kButtonInsert1 + 2, "$25", kChipGreen}, {kButtonInsert1 + 3, "$100", kChipGreen},
    {kButtonInsert1 + 4, "$500", kChipGreen}, {kButtonCashOut, "CASH OUT", kOrange},
    {kButtonBetOne, "BET 1", kBlue},          {kButtonDeal, "DEAL", kRed},
    {kButtonBetMax, "BET MAX", kBlue},        {kButtonHold1, "HOLD", kGrey},
    {kButtonHold1 + 1, "HOLD", kGrey},        {kButtonHold1 + 2, "HOLD", kGrey},
    {kButtonHold1 + 3, "HOLD", kGrey},        {kButtonHold1 + 4, "HOLD", kGrey},
    {kButtonCoinQuarter, "$0.25", kPurple},   {kButtonCoinDollar, "$1", kPurple},
    {kButtonCoinFive, "$5", kPurple}};
// These buttons have face 0 because DrawTextButtonItem ignores the colour field.
constexpr Label kTextButtons[] = {{kButtonHelp, "HELP", 0}, {kButtonOptions, "OPTIONS", 0}, {kButtonExit, "EXIT", 0}};

// A row with zero width or height gives an empty rect, which BuildHitAreas skips.
Rect ButtonArea(int button) {
  const ButtonEntry& row = kVideoPokerButtonTable[button];
  return {row.x, row.y, row.width, row.height};
}

// The background ignores its item and paints the full screen. Later steps overdraw earlier ones:
// ground, top band, marquee frame 0, gold frame, plain pay table, felt card strip, meters, lamps,
// labels, buttons, the black areas, and the gold rule above the status bar.
void DrawScreen(IndexedImage& image, const SheetItem&) {
  FillRect(image, {0, 0, kScreenWidth, kScreenHeight}, kDarkBlue);
  FillRect(image, {0, 0, kScreenWidth, 66}, kBlack);
  // SheetItem is built positionally as {draw function, area, value, caption, colour}. Value 0
  // gives the marquee's first bulb pattern.
  DrawMarquee(image, {nullptr, {kMarqueePlace.x, kMarqueePlace.y, kMarqueeWidth, kMarqueeHeight}, 0, nullptr, 0});
  FillRoundRect(image, {140, 96, 360, 148}, 8, kGold);
  DrawPayTable(image, {nullptr, RectOf(kPayTableArea), 0, nullptr, 0});
  // The card places stay bare felt: a turning card is drawn over the
  // place restored from here, and the program draws the backs itself.
  FillRoundRect(image, {145, 236, 350, 84}, 6, kFeltDark);
  // Each meter's name stands left of it: the row above the meters is the
  // cards' place.
  const Area meters[] = {kWonMeter, kCreditsMeter, kBetMeter, kMoneyMeter};
  const char* names[] = {"WIN", "CREDITS", "BET", "MONEY"};
  const TextStyle label{kYellow, kBlack, 1, 0};
  for (int k = 0; k < 4; ++k) {
    const Rect r = RectOf(meters[k]);
    // The gold border comes from filling a rect 1 px larger on each side, then blacking out the
    // meter itself.
    FillRect(image, {r.x - 1, r.y - 1, r.w + 2, r.h + 2}, kGold);
    FillRect(image, r, kBlack);
    // The label is right-aligned so that it ends 5 px left of its meter.
    DrawText(image, r.x - 5 - TextWidth(names[k], label), r.y + 3, names[k], label);
  }
  // The lamps are painted unlit here; the lit lamp sprites are separate orange items in
  // BuildItems.
  for (int k = 0; k < 3; ++k) FillEllipse(image, {LampPlace(k).x, LampPlace(k).y, kLampSize, kLampSize}, kGreyDark);
  DrawText(image, 20, 84, "INSERT", {kYellow, kBlack, 1, 0});
  DrawText(image, 556, 104, "COIN VALUE", {kYellow, kBlack, 1, 0});
  // The background shows every faced button in its normal state; the enabled and pressed faces are
  // separate items.
  for (const Label& b : kFacedButtons) DrawButtonFace(image, ButtonArea(b.button), b.text, kButtonNormal, kGreyDark);
  FillRect(image, RectOf(kUserArea), kBlack);
  FillRect(image, RectOf(kLagMeterArea), kBlack);
  FillRect(image, {0, 465, kScreenWidth, 1}, kGold);
  FillRect(image, {0, 466, kScreenWidth, 14}, kBlack);
  for (const Label& b : kTextButtons) DrawTextButtonItem(image, {nullptr, ButtonArea(b.button), 0, b.text, 0});
}

constexpr GlyphFont kFonts[] = {{kSmallFontLayout, kTextInk, kBlack}, {kMeterFontLayout, kYellow, kDarkRed}};

std::vector<SheetItem> BuildItems() {
  std::vector<SheetItem> items;
  items.push_back({DrawScreen, {0, 0, kScreenWidth, kScreenHeight}, 0, nullptr, 0});
  for (int suit = 0; suit < 4; ++suit) {
    for (int value = 1; value <= 13; ++value) {
      const Point p = CardSource(suit, value);
      // This packs suit and rank the way DrawFaceItem unpacks them. Suit 2, rank 11 gives 36, and
      // 36%13+1 = 11, 36/13 = 2.
      items.push_back({DrawFaceItem, {p.x, p.y, kCardWidth, kCardHeight}, suit * 13 + value - 1, nullptr, 0});
    }
  }
  items.push_back({DrawBackItem, {kCardBackSource.x, kCardBackSource.y, kCardWidth, kCardHeight}, 0, nullptr, 0});
  items.push_back({DrawHoldLamp, {kHoldLampSource.x, kHoldLampSource.y, kHoldLampWidth, kHoldLampHeight}, 0, nullptr, 0});
  const Area& pay = kPayTableArea;
  // The highlighted pay table is drawn at an offset from the real one, with value 1 for the
  // inverted colours.
  items.push_back({DrawPayTable, {pay.x + kHighlightOffset.x, pay.y + kHighlightOffset.y, pay.width, pay.height}, 1,
                   nullptr, 0});
  for (int k = 0; k < 3; ++k) {
    // DrawCoinLamp uses only the area and the colour, so every lamp gets the same orange lit face;
    // the value k is not drawn.
    items.push_back({DrawCoinLamp, {LampSource(k).x, LampSource(k).y, kLampSize, kLampSize}, k, nullptr, kOrange});
  }
  for (int f = 0; f < kMarqueeFrames; ++f) {
    const Point p = MarqueeFrame(f);
    items.push_back({DrawMarquee, {p.x, p.y, kMarqueeWidth, kMarqueeHeight}, f, nullptr, 0});
  }
  for (int f = 0; f < kCashOutFrames; ++f) {
    const Point p = CashOutFrame(f);
    items.push_back({DrawCashOutFrame, {p.x, p.y, kCashOutWidth, kCashOutHeight}, f, nullptr, 0});
  }
  items.push_back({DrawCoin, {kCoinSource.x, kCoinSource.y, kCoinSize, kCoinSize}, 0, nullptr, 0});
  for (const Label& b : kFacedButtons) {
    const ButtonEntry& row = kVideoPokerButtonTable[b.button];
    // Each faced button gets two sprites, enabled and pressed, at the sources its table row gives.
    // The state is passed as the value to DrawButtonItem.
    for (int state : {kButtonStateEnabled, kButtonStatePressed}) {
      const ButtonSource s = row.source[state];
      items.push_back({DrawButtonItem, {s.x, s.y, row.width, row.height}, state, b.text, b.face});
    }
  }
  for (const Label& b : kTextButtons) {
    const ButtonEntry& row = kVideoPokerButtonTable[b.button];
    // Text buttons get only their pressed, lit sprite; their unlit look is the one DrawScreen
    // paints.
    const ButtonSource s = row.source[kButtonStatePressed];
    items.push_back({DrawTextButtonItem, {s.x, s.y, row.width, row.height}, 1, b.text, 0});
  }
  items.push_back({DrawLagStrip, {kLagMeterSource.x, kLagMeterSource.y, kLagMeterArea.width, kLagMeterArea.height}, 0,
                   nullptr, 0});
  // One-pixel markers, coloured with the text ink and the key index, at fixed places on the sheet.
  items.push_back({DrawMarkerItem, {kTextColourPixel.x, kTextColourPixel.y, 1, 1}, 0, nullptr, kTextInk});
  items.push_back({DrawMarkerItem, {kTransparentPixel.x, kTransparentPixel.y, 1, 1}, 0, nullptr, kKey});
  return items;
}

// Every button with an area; a HOLD button also takes its card above it.
std::vector<HitArea> BuildHitAreas() {
  std::vector<HitArea> areas;
  // Starts at 1, so button 0 never gets a hit area. Buttons with an empty rect are left out.
  for (int b = 1; b < kVideoPokerButtonCount; ++b) {
    const Rect r = ButtonArea(b);
    if (r.w > 0 && r.h > 0) areas.push_back({r, b});
  }
  // Each card place maps to its HOLD button, so a click on a card counts as pressing HOLD for that
  // card.
  for (int n = 0; n < kHandCards; ++n) {
    areas.push_back({{CardPlace(n).x, CardPlace(n).y, kCardWidth, kCardHeight}, kButtonHold1 + n});
  }
  return areas;
}

constexpr SoundRecipe kSounds[] = {
    {kSoundFlip, SoundKind::kNoise, 5000, 0, 200},
    {kSoundHold, SoundKind::kClick, 1800, 0, 60},
    {kSoundMachineButton, SoundKind::kClick, 1100, 0, 60},
};

// The variable exists only so that RegisterSheet runs when this file's statics are initialised.
[[maybe_unused]] const int kRegistered = RegisterSheet(VideoPokerSheet);

}  // namespace

const Sheet& VideoPokerSheet() {
  // Function-local statics are built once, on the first call; later calls return the same sheet.
  static const std::vector<SheetItem> items = BuildItems();
  static const std::vector<HitArea> areas = BuildHitAreas();
  static const Sheet sheet{kProgram, kPictureWidth, kPictureHeight, kKey,      items,    kFonts,
                           kHitMapFile, areas,       kSounds,        kHelpPage, VideoPokerHelpPage};
  return sheet;
}

}  // namespace mz::art
