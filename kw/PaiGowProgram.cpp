/*
 * Builds the Pai Gow Poker game definition that the shared card-game shell runs, and starts the
 * program with it. The definition links the client state machine, the server, the buttons, the
 * configuration, the work bitmaps and the window procedure into the shell's callbacks. Three small
 * callbacks give the shell access to the current client record: the exit request, the new-game
 * mark and whether the machine waits for a new game. After the picture is remapped to the screen
 * palette, the transparent index and the two font colours are read back from reference pixels.
 */
#include "kw/PaiGowProgram.h"

#include "framework/shell/Buttons.h"
#include "framework/shell/OptionsDialog.h"
#include "framework/shell/Program.h"
#include "framework/shell/ShellGlobals.h"
#include "kw/CardGameDefinition.h"
#include "kw/CardGameShell.h"
#include "kw/PaiGowButtons.h"
#include "kw/PaiGowClient.h"
#include "kw/PaiGowFiles.h"
#include "kw/PaiGowFonts.h"
#include "kw/PaiGowInput.h"
#include "kw/PaiGowServer.h"
#include "kw/PaiGowTable.h"
#include "platform/include/plat/resource.h"
#include "platform/include/plat/window.h"

namespace kw {
namespace {

constexpr char kPaiGowName[] = "Pai Gow Poker";

constexpr ScreenLayout kPaiGowScreenLayout{
    .statusX = kInfoBarArea.x, .statusY = kInfoBarArea.y, .statusWidth = kInfoBarArea.width,
    .statusHeight = kInfoBarArea.height,
    .userX = 590, .userY = 467, .userWidth = 50, .userHeight = 13,
    .moneyX = 18, .moneyY = 434, .moneyWidth = 80, .moneyHeight = 13,
    .lagX = 0, .lagY = 458, .lagWidth = 0, .lagHeight = 0,
    .lagSourceX = 0, .lagSourceY = 0,
    .tickerX = 0, .tickerY = 0, .tickerOnX = 0, .tickerOnY = 0, .tickerOffX = 0, .tickerOffY = 0,
};

constexpr ButtonRanges kPaiGowButtonRanges{
    .firstChipRow = kButtonBet1, .chipRowCount = kChipCount, .firstBetRow = kButtonBet1, .firstGameRow = kButtonDeal};

constexpr KeyButton kPaiGowKeys[] = {
    {'D', kButtonDeal}, {'d', kButtonDeal}, {'N', kButtonDone}, {'n', kButtonDone},
    {'O', kButtonOptions}, {'o', kButtonOptions}, {'p', kButtonHelp},
};

// A request made while no client record is current is dropped.
void SetExitRequest(int on) {
  if (PaiGowClientRecord* record = PaiGowClientHooks::Current()) record->exitRequest = on;
}
void SetNewGameMark() { gNewGameMark = 1; }

// 1 only while a record exists and its machine sits in kWaitNewGame; otherwise 0, including when
// no record is current.
int WaitingForNewGame() {
  const PaiGowClientRecord* record = PaiGowClientHooks::Current();
  return record != nullptr && record->state == kWaitNewGame ? 1 : 0;
}

// Fields are positional and must follow CardGameTable's order; the key count comes from the array
// size, 7 here.
constexpr CardGameTable kPaiGowCardGame{
    kPaiGowName, "Paigow.cfg", kHelpPage, kPaiGowKeys, static_cast<int>(sizeof kPaiGowKeys / sizeof kPaiGowKeys[0]),
    kButtonExit, kButtonNewGame, kButtonBetArea, SetExitRequest, SetNewGameMark, WaitingForNewGame};

// A writable copy of kSmallFont, because RemapBitmaps stores the remapped colour in entry 1 and
// game.smallFont points into this copy.
GlyphTable gSmallFontGlyphs = kSmallFont;

void LoadGameConfig() { LoadCardGameConfig(kPaiGowCardGame); }

// One bitmap of each size: the dealer's backs are drawn into it in the deck
// design of the moment when their flight starts.
int CreateWorkBitmaps() {
  // 1 only when all three bitmaps were created; && stops at the first that fails.
  return gPileBitmap.Create(kPileBitmapWidth, kPileBitmapHeight) && gFiveBacks.Create(kFiveBacksWidth, kCardHeight) &&
         gTwoBacks.Create(kTwoBacksWidth, kCardHeight);
}

void FreeWorkBitmaps() {
  gPileBitmap.Free();
  gFiveBacks.Free();
  gTwoBacks.Free();
}

// Remapping changes pixel values, so the transparent index and the font colours are read from
// their reference pixels only after it. The function answers 0 when the remap fails or any
// reference pixel has no address, and then nothing is stored or flushed.
int RemapBitmaps() {
  const CPalette& palette = gScreen.Palette();
  if (!gPicture.RemapToPalette(palette.Handle())) return 0;
  const plat::BYTE* key = gPicture.PixelAddress(kTransparentPixel.x, kTransparentPixel.y);
  const plat::BYTE* smallKey = gPicture.PixelAddress(kSmallFontLayout.x, kSmallFontLayout.y);
  const plat::BYTE* boxKey = gPicture.PixelAddress(kTextBoxFontLayout.x, kTextBoxFontLayout.y);
  if (key == nullptr || smallKey == nullptr || boxKey == nullptr) return 0;
  gTransparentIndex = *key;
  gSmallFontGlyphs[1] = *smallKey;
  gTextBoxGlyphs[1] = *boxKey;
  gScreen.Refresh(CScreen::kRefreshPicture);
  gScreen.Flush(gDeviceContext, gOffsetX, gOffsetY, CScreen::kFlushWhole);
  return 1;
}

// Brings the options dialog resource, buttons, client machine, input and shell back to their start
// for a new run.
void ResetRun() {
  plat::RegisterDialogResource(kOptionsDialogResource, &kCardGameConfigDialog);
  ResetPaiGowButtons();
  ResetClientMachine();
  ResetInput();
  ResetCardGameShell();
}

plat::LRESULT MainWndProc(plat::HWND window, plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) {
  return CardGameWindowMessage(kPaiGowCardGame, window, message, wParam, lParam);
}

// Hands out the option's address so the shell can switch the voice in place.
std::uint16_t* VoiceSwitch() { return &gCardGameOptions.voice; }

// The template arguments bind the client record hooks, its create, destroy and run functions, and
// the server entry points in one step. The fields set after that are this game's own.
GameDefinition MakePaiGowGame() {
  GameDefinition game;
  FillCardGameDefinition<PaiGowClientHooks, CreateClientRecord, DestroyClientRecord, ClientRun,
                         PaiGowServerShell, GameServerRun, GameServerOnRemove>(game);
  game.name = kPaiGowName;
  game.code = "KW";
  game.settingsFile = kPaiGowCardGame.settingsFile;
  game.settings = &gCardGameOptions;
  game.settingsSize = sizeof(CardGameOptions);
  game.hitMapFile = kHitMapFile;
  game.musicFile = kMusicFile;
  game.alivePeriod = 5000;
  game.idleSleep = 6;
  game.smallFont = gSmallFontGlyphs.data();
  game.layout = kPaiGowScreenLayout;
  game.ranges = kPaiGowButtonRanges;
  game.buttons = gPaiGowButtons;
  game.buttonCount = kPaiGowButtonCount;
  game.ResetRun = ResetRun;
  game.LoadGameConfig = LoadGameConfig;
  game.CreateWorkBitmaps = CreateWorkBitmaps;
  game.FreeWorkBitmaps = FreeWorkBitmaps;
  game.RemapBitmaps = RemapBitmaps;
  game.HandleButtonInput = HandleButtonInput;
  game.MainWndProc = MainWndProc;
  game.VoiceSwitch = VoiceSwitch;
  game.BettingOpen = BettingOpen;
  return game;
}

}  // namespace

// Built once during static initialisation. gSmallFontGlyphs is defined earlier in this file, so
// the pointer in smallFont refers to a global that stays alive.
const GameDefinition kPaiGowGame = MakePaiGowGame();

int PaiGowMain(int argc, char** argv) { return RunProgram(argc, argv, kPaiGowGame); }

}  // namespace kw
