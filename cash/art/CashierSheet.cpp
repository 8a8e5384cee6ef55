/*
 * Paints the cashier's artwork into one indexed picture and describes it as a Sheet. BuildItems
 * lists the pieces, each a draw function with the area it paints: the idle screen, the pressed and
 * extra button faces below it, the strip with the info panel, one item per globe frame and two
 * one-pixel marker items. CashierSheet builds that list once on its first call and keeps it in a
 * static Sheet together with the font, the click sound, the help page builder and the dialog art
 * writer. RegisterSheet runs while statics are set up, so the sheet is known before any other code
 * asks for it.
 */
#include "cash/art/CashierSheet.h"

#include <string>
#include <vector>

#include "artwork/ButtonFace.h"
#include "artwork/SheetItems.h"
#include "artwork/SheetRegistry.h"
#include "artwork/StandardColours.h"
#include "artwork/Text.h"
#include "cash/CashierFiles.h"
#include "cash/CashierLayout.h"
#include "cash/art/CashierDialogArt.h"
#include "cash/art/CashierHelp.h"

namespace cash::art {

using namespace artwork;

namespace {

// The build fails if the picture's key index and kKey differ.
static_assert(kPictureKey == kKey, "the program leaves out the index the font is painted around");

constexpr std::uint8_t kPanel = kDarkBlue;
constexpr std::uint8_t kTextInk = kWhite;
constexpr TextStyle kLabel{kYellow, kBlack, 1, 0};
constexpr TextStyle kTitle{kGold, kDarkRed, 2, 1};

Rect RectOf(const Area& a) { return {a.x, a.y, a.width, a.height}; }

// Where the button sits on the screen, taken from kCashierButtonTable.
Rect RowArea(int row) {
  const ButtonEntry& b = kCashierButtonTable[row];
  return {b.x, b.y, b.width, b.height};
}

// Where the button's face for state sits on the picture: the same width and height, at that
// state's source position.
Rect FaceArea(int row, int state) {
  const ButtonEntry& b = kCashierButtonTable[row];
  return {b.source[state].x, b.source[state].y, b.width, b.height};
}

// A transfer selector: a card with an arrow into or out of the account,
// above the mode text's box, which takes the area's last rows.
void DrawSelector(IndexedImage& image, const Rect& area, const char* label, int selected, int deposit) {
  // The height runs from the deposit button's top to one pixel above kModeTextBox, so both
  // selectors share this height and the mode text box is left undrawn.
  const Rect r{area.x, area.y, area.w, kModeTextBox.y - kCashierButtonTable[kButtonDeposit].y - 1};
  // Gold and yellow mark a selected face, grey an idle one; the inner fill is inset 4 pixels on
  // each side.
  FillRoundRect(image, r, 6, selected ? kGold : kGreyDark);
  FillRoundRect(image, {r.x + 4, r.y + 4, r.w - 8, r.h - 8}, 4, selected ? kYellow : kGrey);
  // The label sits in a 16-pixel band that starts 22 pixels above the bottom of the card.
  DrawTextCentred(image, {r.x, r.y + r.h - 22, r.w, 16}, label, {kBlack, kBlack, 1, 0});
  // The arrow is an 8-by-26 shaft on the centre line, with a ten-row head whose row k is 20 − 2k
  // wide and starts at cx − 10 + k, so each row stays centred.
  const int cx = r.x + r.w / 2, top = r.y + 12;
  FillRect(image, {cx - 4, top, 8, 26}, deposit ? kFelt : kRed);
  for (int k = 0; k < 10; ++k) {
    // For a deposit the head sits below the shaft and narrows downward (row 0 at top + 26, 20
    // wide). For a withdrawal row k is at top + 9 − k, so the 2-pixel row lands at top and the
    // arrow points up, over the top of the shaft.
    const int y = deposit ? top + 26 + k : top - 1 - k + 10;
    FillRect(image, {cx - 10 + k, y, 20 - 2 * k, 1}, deposit ? kFelt : kRed);
  }
}

// The panel the information box stands on.
void DrawInfoPanel(IndexedImage& image, const Rect& r) {
  FillRoundRect(image, r, 6, kGreyDark);
  FrameRoundRect(image, r, 6, kGold);
}

// One strip-height band of panel colour with a 2-pixel gold line along its top.
void DrawBody(IndexedImage& image, int y) {
  FillRect(image, {0, y, kScreenWidth, kStripSource.height}, kPanel);
  FillRect(image, {0, y, kScreenWidth, 2}, kGold);
}

// The idle screen: both selectors are drawn unselected, and VIEW LOG and OK are not drawn here, so
// their faces come only from DrawFaces.
void DrawScreen(IndexedImage& image, const SheetItem&) {
  FillRect(image, {0, 0, kScreenWidth, kScreenHeight}, kBlack);
  DrawTextCentred(image, {0, 8, kScreenWidth, 34}, "CASHIER", kTitle);
  DrawBody(image, kStripPlace.y);
  // Fills from the bottom of the strip to the bottom of the screen, so the strip and this fill
  // together cover everything below kStripPlace.y.
  FillRect(image, {0, kStripPlace.y + kStripSource.height, kScreenWidth, kScreenHeight - kStripPlace.y - kStripSource.height},
           kPanel);
  DrawText(image, kNameBox.x - 40, kNameBox.y + 3, "Name:", kLabel);
  DrawText(image, kBalanceBox.x - 52, kBalanceBox.y + 3, "Balance:", kLabel);
  DrawSelector(image, RowArea(kButtonDeposit), "DEPOSIT", 0, 1);
  DrawSelector(image, RowArea(kButtonWithdraw), "WITHDRAW", 0, 0);
  DrawButtonFace(image, RowArea(kButtonConfirm), "CONTINUE", kButtonEnabled, kFelt);
  DrawButtonFace(image, RowArea(kButtonQuit), "QUIT", kButtonEnabled, kRed);
  DrawTextCentred(image, {0, kScreenHeight - 14, kScreenWidth, 12}, "Press F1 for help", kLabel);
}

// Fills the band between the screen and the strip, then paints the faces that are blitted on
// demand: the pressed states of the four screen buttons, and both states of VIEW LOG and OK.
void DrawFaces(IndexedImage& image, const SheetItem&) {
  FillRect(image, {0, kScreenHeight, kPictureWidth, kStripSource.y - kScreenHeight}, kPanel);
  DrawSelector(image, FaceArea(kButtonDeposit, kButtonPressed), "DEPOSIT", 1, 1);
  DrawSelector(image, FaceArea(kButtonWithdraw, kButtonPressed), "WITHDRAW", 1, 0);
  DrawButtonFace(image, FaceArea(kButtonConfirm, kButtonPressed), "CONTINUE", kButtonPressed, kFelt);
  DrawButtonFace(image, FaceArea(kButtonQuit, kButtonPressed), "QUIT", kButtonPressed, kRed);
  DrawButtonFace(image, FaceArea(kButtonViewLog, kButtonEnabled), "VIEW LOG", kButtonEnabled, kBlue);
  DrawButtonFace(image, FaceArea(kButtonViewLog, kButtonPressed), "VIEW LOG", kButtonPressed, kBlue);
  DrawButtonFace(image, FaceArea(kButtonAcknowledge, kButtonEnabled), "OK", kButtonEnabled, kFelt);
  DrawButtonFace(image, FaceArea(kButtonAcknowledge, kButtonPressed), "OK", kButtonPressed, kFelt);
}

// The strip under the please-wait box: the body without its pieces, and the
// information box's panel where the box stands.
void DrawStrip(IndexedImage& image, const SheetItem& item) {
  // The strip's body is drawn at the item's own y, with a black line just under it that ends the
  // strip.
  DrawBody(image, item.area.y);
  FillRect(image, {0, item.area.y + item.area.h, kPictureWidth, 1}, kBlack);
  // The panel is placed at kInfoBoxSource but sized by kInfoBox.
  DrawInfoPanel(image, {kInfoBoxSource.x, kInfoBoxSource.y, kInfoBox.width, kInfoBox.height});
}

// Globe frame value: a sphere with its meridians turned by an eighth.
void DrawGlobe(IndexedImage& image, const SheetItem& item) {
  // item.value is the frame number. Each frame moves the three meridians 5 pixels, they stand 14
  // apart, and their positions wrap at 38.
  const Rect& r = item.area;
  FillRect(image, r, kPanel);
  FillEllipse(image, r, kBlue);
  FillEllipse(image, {r.x + 6, r.y + 6, 14, 10}, kFelt);
  for (int m = 0; m < 3; ++m) {
    const int x = r.x + 4 + ((item.value * 5 + m * 14) % 38);
    const int half = r.w / 2;
    const int dx = x - (r.x + half);
    // The loop finds h as the integer square root of half² − dx², the meridian's half-height at
    // that x. With half 20 and dx 12 the span is 256 and h is 16. A negative span leaves h at 0,
    // which draws nothing.
    int span = half * half - dx * dx;
    int h = 0;
    while ((h + 1) * (h + 1) <= span) ++h;
    FillRect(image, {x, r.y + half - h, 2, 2 * h}, kCyan);
  }
  // The equator is one pixel high and inset 4 pixels on each side.
  FillRect(image, {r.x + 4, r.y + r.h / 2, r.w - 8, 1}, kCyan);
}

// A single font drawn in kTextInk.
constexpr GlyphFont kFonts[] = {{kFontLayout, kTextInk, kBlack}};

// The screen comes first, then the faces, the strip and one globe item per frame carrying f as its
// value. Last come the one-pixel items at kTextColourPixel and kTransparentPixel, carrying
// kTextInk and kKey.
std::vector<SheetItem> BuildItems() {
  std::vector<SheetItem> items;
  items.push_back({DrawScreen, {0, 0, kScreenWidth, kScreenHeight}, 0, nullptr, 0});
  items.push_back({DrawFaces, {0, kScreenHeight, kPictureWidth, kStripSource.y - kScreenHeight}, 0, nullptr, 0});
  items.push_back({DrawStrip, RectOf(kStripSource), 0, nullptr, 0});
  for (int f = 0; f < kGlobeFrames; ++f) {
    items.push_back({DrawGlobe, {GlobeFrame(f).x, GlobeFrame(f).y, kGlobeSize, kGlobeSize}, f, nullptr, 0});
  }
  items.push_back({DrawMarkerItem, {kTextColourPixel.x, kTextColourPixel.y, 1, 1}, 0, nullptr, kTextInk});
  items.push_back({DrawMarkerItem, {kTransparentPixel.x, kTransparentPixel.y, 1, 1}, 0, nullptr, kKey});
  return items;
}

// The single click sound under kButtonSound.
constexpr SoundRecipe kSounds[] = {{kButtonSound, SoundKind::kClick, 1300, 0, 50}};

// The value is kept only so the call runs during static setup.
[[maybe_unused]] const int kRegistered = RegisterSheet(CashierSheet);

}  // namespace

// Both statics are built on the first call and kept for the program's life. items is built before
// sheet, which refers to it.
const Sheet& CashierSheet() {
  static const std::vector<SheetItem> items = BuildItems();
  static const Sheet sheet{kProgram, kPictureWidth, kPictureHeight, kKey,      items,    kFonts,
                           nullptr,  {},            kSounds,        kHelpPage, CashierHelpPage, WriteCashierDialogArt};
  return sheet;
}

}  // namespace cash::art
