/*
 * Puts the Slot program together as one GameDefinition that is handed to RunProgram. It supplies
 * config loading, palette remapping, per-run resets, window messages, the client hooks and the
 * server shell. The definition is built during static initialisation into kSlotGame. gSmallFont is
 * defined above it in this file, so it is built before the definition takes its data pointer.
 * Every WM_CLOSE goes through Close, so turning reels can delay the quit question.
 */
#include "jb/SlotProgram.h"

#include "framework/shell/CasinoCfg.h"
#include "framework/shell/HelpPage.h"
#include "framework/shell/Program.h"
#include "framework/shell/QuitQuestion.h"
#include "framework/shell/SettingsFile.h"
#include "framework/shell/ShellGlobals.h"
#include "framework/shell/ShellMessages.h"
#include "jb/SlotActions.h"
#include "jb/SlotButtons.h"
#include "jb/SlotClient.h"
#include "jb/SlotFiles.h"
#include "jb/SlotInput.h"
#include "jb/SlotMoney.h"
#include "jb/SlotPresentation.h"
#include "jb/SlotServer.h"
#include "mz/MachineShell.h"
#include "platform/include/plat/window.h"

namespace jb {
namespace {

// kAccelerators maps F1 to this command, and MainWndProc answers it by opening the help page.
constexpr int kHelpCommand = 104;
GlyphTable gSmallFont = MakeGlyphTable(kSmallFontLayout);

// The Slot screen has no ticker, so every ticker coordinate is 0.
constexpr ScreenLayout kLayout{
    .statusX = kStatusArea.x, .statusY = kStatusArea.y, .statusWidth = kStatusArea.width,
    .statusHeight = kStatusArea.height,
    .userX = kUserArea.x, .userY = kUserArea.y, .userWidth = kUserArea.width, .userHeight = kUserArea.height,
    .moneyX = kMoneyReadout.x, .moneyY = kMoneyReadout.y, .moneyWidth = kMoneyReadout.width,
    .moneyHeight = kMoneyReadout.height,
    .lagX = kLagMeterArea.x, .lagY = kLagMeterArea.y, .lagWidth = kLagMeterArea.width,
    .lagHeight = kLagMeterArea.height,
    .lagSourceX = kLagMeterSource.x, .lagSourceY = kLagMeterSource.y,
    .tickerX = 0, .tickerY = 0, .tickerOnX = 0, .tickerOnY = 0, .tickerOffX = 0, .tickerOffY = 0,
};

// Insert $1..$500 follow the money readout; the shell's other ranges start
// past the table so it touches none of the machine's buttons.
constexpr ButtonRanges kRanges{.firstChipRow = kButtonInsert1, .chipRowCount = kInsertButtons,
                               .firstBetRow = kSlotButtonCount, .firstGameRow = kSlotButtonCount};

constexpr plat::ACCEL kAccelerators[] = {{plat::FVIRTKEY, static_cast<plat::WORD>(plat::VK_F1), kHelpCommand}};

// A value that is not one of the machine's would end every spin as an
// invalid bet, or divide by zero: it is read as $1.
void LoadGameConfig() {
  ReadCasinoCfg(&gCasinoCfg, kCasinoCfgShared);
  float value = 1.0f;
  // The float is read straight from the whole settings file; a failed read or a value that is no
  // machine value gives 1.0. Example: a file holding 5.0 gives 5, one holding 2.0 gives 1.
  gMachineValueCopy = ReadWholeSettingsFile(kSettingsFile, &value, sizeof value) && IsMachineValue(value) ? value : 1.0f;
  // The double the game uses follows the float, so both start equal here.
  gMachineValue = gMachineValueCopy;
}

// The picture needs no extra work bitmaps, so this only reports success.
int CreateWorkBitmaps() { return 1; }

int RemapBitmaps() {
  if (!gPicture.RemapToPalette(gScreen.Palette().Handle())) return 0;
  // The sheet paints both marker pixels into the picture; after the remap, the key pixel holds the
  // palette index of the transparent colour. Either marker outside the picture fails the remap
  // with 0.
  const plat::BYTE* ink = gPicture.PixelAddress(kTextColourPixel.x, kTextColourPixel.y);
  const plat::BYTE* key = gPicture.PixelAddress(kTransparentPixel.x, kTransparentPixel.y);
  if (ink == nullptr || key == nullptr) return 0;
  gTransparentIndex = *key;
  // Entry 1 of both glyph tables takes that index as well.
  gSmallFont[1] = *key;
  gReadoutFont[1] = *key;
  // The remapped picture is pushed to the whole window at once.
  gScreen.Refresh(CScreen::kRefreshPicture);
  gScreen.Flush(gDeviceContext, gOffsetX, gOffsetY, CScreen::kFlushWhole);
  return 1;
}

void ResetRun() {
  mz::RegisterMachineConfigDialog(kGameName);
  gSmallFont = MakeGlyphTable(kSmallFontLayout);
  ResetSlotButtons();
  ResetClientMachine();
  ResetReels();
  ResetAnimations();
  ResetReadouts();
  ResetInput();
}

void LoopStarting() {
  RandomReelStart();
  ShowDenomination(gMachineValue);
}

void Close(plat::HWND window) {
  // Before the first round and between rounds the question comes at once:
  // only turning reels make it wait, so a machine whose round never opens
  // can still be closed.
  if (gReelsTurning) {
    gCloseWaiting = 1;
    return;
  }
  SlotClientRecord* r = SlotClientHooks::Current();
  // The question is asked even without a record; the answer is stored as quitRequest only when one
  // exists.
  const int quit = AskReturnToMainMenu(window, kGameName);
  if (r != nullptr) r->quitRequest = quit;
}

plat::LRESULT MainWndProc(plat::HWND window, plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) {
  plat::LRESULT answer = 0;
  // The shell sees every message first; only what it leaves unhandled reaches the cases below.
  if (HandleShellMessage(window, message, wParam, lParam, &answer)) return answer;
  switch (message) {
    case plat::WM_CLOSE: Close(window); return 0;
    case plat::WM_KEYDOWN: HandleKeyDown(wParam); return 0;
    case plat::WM_COMMAND:
      // Commands other than help fall through to DefWindowProc.
      if (plat::LOWORD(wParam) != kHelpCommand) break;
      OpenHelpPage(kHelpPage);
      return 0;
    default: break;
  }
  return plat::DefWindowProc(window, message, wParam, lParam);
}

// The money readout enables every Insert the money reaches.
int BettingOpen() { return 1; }

GameDefinition MakeSlotGame() {
  GameDefinition game;
  game.name = kGameName;
  game.code = kSlotGameCode;
  game.settingsFile = kSettingsFile;
  // The shell gets the float copy and its size as the settings block for kSettingsFile.
  game.settings = &gMachineValueCopy;
  game.settingsSize = sizeof gMachineValueCopy;
  game.dataFile = kDataFile;
  game.dataFileError = kBitmapDataError;
  game.hitMapFile = kHitMapFile;
  game.musicFile = kMusicFile;
  game.colourTest = 0;
  game.restoresGames = 0;
  // Fields set after this call replace any the machine shell set, so LoopStarting and the hooks
  // below are the ones in force.
  mz::ApplyMachineShell(game);
  game.LoopStarting = LoopStarting;
  // The pointer is taken once, from the table built earlier in this file's static initialisation.
  game.smallFont = gSmallFont.data();
  game.layout = kLayout;
  game.ranges = kRanges;
  game.buttons = gSlotButtons;
  game.buttonCount = kSlotButtonCount;
  game.handCursor = 118;
  game.accelerators = kAccelerators;
  game.acceleratorCount = static_cast<int>(sizeof kAccelerators / sizeof kAccelerators[0]);
  game.ResetRun = ResetRun;
  game.LoadGameConfig = LoadGameConfig;
  game.CreateWorkBitmaps = CreateWorkBitmaps;
  game.RemapBitmaps = RemapBitmaps;
  game.CreateClientRecord = SlotClientHooks::CreateHook<CreateClientRecord>;
  game.DestroyClientRecord = SlotClientHooks::DestroyHook<DestroyClientRecord>;
  game.ClientRun = SlotClientHooks::RunHook<ClientRun>;
  game.ServerInit = SlotServerShell::Init;
  game.ServerFree = SlotServerShell::Free;
  game.GameServerRun = SlotServerShell::RunHook<GameServerRun>;
  game.GameServerOnRemove = SlotServerShell::RemoveHook<GameServerOnRemove>;
  game.HandleButtonInput = HandleButtonInput;
  game.MainWndProc = MainWndProc;
  game.BettingOpen = BettingOpen;
  return game;
}

}  // namespace

const GameDefinition kSlotGame = MakeSlotGame();

int SlotMain(int argc, char** argv) { return RunProgram(argc, argv, kSlotGame); }

}  // namespace jb
