/*
 * Builds the Black Jack game's description for a shared card-game shell and passes it to the
 * program runner. A single GameDefinition is assembled from constants (screen layout, button
 * ranges, keyboard shortcuts, file names) and from callbacks that reset subsystems, load settings,
 * manage the chip bitmap and remap the picture to the screen palette. The card-game table sends
 * window messages through the shared shell and lets it set the current client record's exit flag
 * or query its wait state. BlackJackMain hands the finished definition to RunProgram along with
 * the command-line arguments.
 */
#include "hx/BlackJackProgram.h"

#include "framework/shell/Buttons.h"
#include "framework/shell/Program.h"
#include "framework/shell/ShellGlobals.h"
#include "hx/BlackJackButtons.h"
#include "hx/BlackJackClient.h"
#include "hx/BlackJackFiles.h"
#include "hx/BlackJackFonts.h"
#include "hx/BlackJackInput.h"
#include "hx/BlackJackServer.h"
#include "hx/BlackJackTable.h"
#include "kw/CardGameDefinition.h"
#include "kw/CardGameShell.h"
#include "platform/include/plat/window.h"

namespace hx {
namespace {

constexpr char kBlackJackName[] = "Black Jack";

// The ticker position fields are all zero, while the status bar, money readout and lag strip take
// their positions from shared constants.
constexpr ScreenLayout kBlackJackScreenLayout{
    .statusX = kStatusBarArea.x, .statusY = kStatusBarArea.y, .statusWidth = kStatusBarArea.width,
    .statusHeight = kStatusBarArea.height,
    .userX = 590, .userY = 467, .userWidth = 50, .userHeight = 13,
    .moneyX = kMoneyPlace.x, .moneyY = kMoneyPlace.y, .moneyWidth = 80, .moneyHeight = 13,
    .lagX = 0, .lagY = 458, .lagWidth = kLagStripWidth, .lagHeight = kLagStripHeight,
    .lagSourceX = kLagStrip.x, .lagSourceY = kLagStrip.y,
    .tickerX = 0, .tickerY = 0, .tickerOnX = 0, .tickerOnY = 0, .tickerOffX = 0, .tickerOffY = 0,
};

// The chip rows and the bet rows start at the same button, kButtonBet1, and the game-action rows
// start at kButtonSplit.
constexpr ButtonRanges kBlackJackButtonRanges{
    .firstChipRow = kButtonBet1, .chipRowCount = kChipCount, .firstBetRow = kButtonBet1, .firstGameRow = kButtonSplit};

// Each letter shortcut is listed in both upper and lower case, so case does not matter; '!' for
// help is the only symbol key.
constexpr KeyButton kBlackJackKeys[] = {
    {'!', kButtonHelp},    {'D', kButtonDeal},   {'d', kButtonDeal},    {'H', kButtonHit},    {'h', kButtonHit},
    {'O', kButtonOptions}, {'o', kButtonOptions}, {'P', kButtonSplit},  {'p', kButtonSplit},  {'S', kButtonStand},
    {'s', kButtonStand},   {'U', kButtonDouble},  {'u', kButtonDouble},
};

// Does nothing when there is no current client record.
void SetExitRequest(int on) {
  if (BlackJackClientRecord* record = BlackJackClientHooks::Current()) record->exitFlag = on;
}
void SetContinueFlag() { gContinueFlag = 1; }
// Returns 1 only when a current record exists and its state is kWaitContinue; otherwise it returns
// 0.
int WaitingForNewGame() {
  const BlackJackClientRecord* record = BlackJackClientHooks::Current();
  return record != nullptr && record->state == kWaitContinue ? 1 : 0;
}

// The key count is taken from the array's size, so adding a shortcut to kBlackJackKeys needs no
// other edit.
constexpr kw::CardGameTable kBlackJackCardGame{
    kBlackJackName, kSettingsFile, kHelpPage, kBlackJackKeys,
    static_cast<int>(sizeof kBlackJackKeys / sizeof kBlackJackKeys[0]),
    kButtonExit, kButtonNewGame, kButtonRebet, SetExitRequest, SetContinueFlag, WaitingForNewGame};

// This is a mutable copy of kSmallFont because RemapBitmaps writes its element 1 after remapping.
GlyphTable gSmallFontGlyphs = kSmallFont;

void LoadGameConfig() { kw::LoadCardGameConfig(kBlackJackCardGame); }

int BuildCardSpriteTable() { return gChipBitmap.Create(kChipBitmapWidth, kChipBitmapHeight); }

void FreeWorkBitmaps() { gChipBitmap.Free(); }

// Returns 0 if the remap fails or if any key pixel address is null, and in that case no global has
// been written yet. On success, it stores the remapped palette index of each key pixel and
// repaints the whole screen. It then clears the chip bitmap to the transparent index.
int RemapBitmaps() {
  const CPalette& palette = gScreen.Palette();
  if (!gPicture.RemapToPalette(palette.Handle())) return 0;
  const plat::BYTE* key = gPicture.PixelAddress(kChipKeyPixel.x, kChipKeyPixel.y);
  const plat::BYTE* pointerKey = gPicture.PixelAddress(kPointerKeyPixel.x, kPointerKeyPixel.y);
  const plat::BYTE* smallKey = gPicture.PixelAddress(kSmallFontLayout.x, kSmallFontLayout.y);
  const plat::BYTE* tableKey = gPicture.PixelAddress(kTableFontLayout.x, kTableFontLayout.y);
  if (key == nullptr || pointerKey == nullptr || smallKey == nullptr || tableKey == nullptr) return 0;
  gTransparentIndex = *key;
  gPointerKey = *pointerKey;
  gSmallFontGlyphs[1] = *smallKey;
  gTableGlyphs[1] = *tableKey;
  gScreen.Refresh(CScreen::kRefreshPicture);
  gScreen.Flush(gDeviceContext, gOffsetX, gOffsetY, CScreen::kFlushWhole);
  gChipBitmap.Fill(0, 0, kChipBitmapWidth, kChipBitmapHeight, gTransparentIndex);
  return 1;
}

void ResetRun() {
  RegisterBlackJackDialog();
  ResetBlackJackButtons();
  ResetClientMachine();
  ResetInput();
  kw::ResetCardGameShell();
}

plat::LRESULT MainWndProc(plat::HWND window, plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) {
  return kw::CardGameWindowMessage(kBlackJackCardGame, window, message, wParam, lParam);
}

std::uint16_t* VoiceSwitch() { return &kw::gCardGameOptions.voice; }

// The shared fields are filled from the template arguments first, so the assignments below take
// precedence for any field that both set.
GameDefinition MakeBlackJackGame() {
  GameDefinition game;
  kw::FillCardGameDefinition<BlackJackClientHooks, CreateClientRecord, DestroyClientRecord, ClientRun,
                             BlackJackServerShell, GameServerRun, GameServerOnRemove>(game);
  game.name = kBlackJackName;
  game.code = kBlackJackGameCode;
  game.settingsFile = kSettingsFile;
  game.settings = &kw::gCardGameOptions;
  game.settingsSize = sizeof(kw::CardGameOptions);
  game.dataFile = kDataFile;
  game.hitMapFile = kHitMapFile;
  game.musicFile = kMusicFile;
  game.alivePeriod = 5000;
  game.idleSleep = 6;
  // These pointers refer to the mutable glyph tables, so the indices stored by RemapBitmaps are
  // visible through them.
  game.smallFont = gSmallFontGlyphs.data();
  game.moneyFont = gTableGlyphs.data();
  game.layout = kBlackJackScreenLayout;
  game.ranges = kBlackJackButtonRanges;
  game.buttons = gBlackJackButtons;
  game.buttonCount = kBlackJackButtonCount;
  game.ResetRun = ResetRun;
  game.LoadGameConfig = LoadGameConfig;
  game.CreateWorkBitmaps = BuildCardSpriteTable;
  game.FreeWorkBitmaps = FreeWorkBitmaps;
  game.RemapBitmaps = RemapBitmaps;
  game.HandleButtonInput = HandleButtonInput;
  game.ButtonInPlace = ButtonInPlace;
  game.MainWndProc = MainWndProc;
  game.VoiceSwitch = VoiceSwitch;
  game.BettingOpen = BettingOpen;
  game.ExtraFrameStep = AnimateHandPointer;
  return game;
}

}  // namespace

// This is built once, during the dynamic initialization of namespace-scope objects, before
// BlackJackMain can run.
const GameDefinition kBlackJackGame = MakeBlackJackGame();

int BlackJackMain(int argc, char** argv) { return RunProgram(argc, argv, kBlackJackGame); }

}  // namespace hx
