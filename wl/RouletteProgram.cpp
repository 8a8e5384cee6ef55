/*
 * Builds the Roulette program's GameDefinition and hands it to RunProgram. The definition connects
 * the shell to the table's screen layout, the button table, the client and server hooks, the input
 * handler and the window procedure. kRouletteGame is built during static initialisation by
 * MakeRouletteGame, which reads gSmallFont's data. Because both are defined in this file,
 * gSmallFont is initialised first. ResetRun resets each part of the game at the start of a run.
 * RemapBitmaps maps the picture to the screen palette and reads the transparent index from a
 * reference pixel.
 */
#include "wl/RouletteProgram.h"

#include "framework/shell/CasinoCfg.h"
#include "framework/shell/HelpPage.h"
#include "framework/shell/KeyButtons.h"
#include "framework/shell/Program.h"
#include "framework/shell/QuitQuestion.h"
#include "framework/shell/ShellGlobals.h"
#include "framework/shell/ShellMessages.h"
#include "kw/CardGameShell.h"
#include "mz/MachineShell.h"
#include "platform/include/plat/window.h"
#include "wl/RouletteButtons.h"
#include "wl/RouletteClient.h"
#include "wl/RouletteFiles.h"
#include "wl/RouletteInput.h"
#include "wl/RouletteServer.h"
#include "wl/RouletteTable.h"
#include "wl/RouletteWheel.h"

namespace wl {
namespace {

// Command id sent by the F1 accelerator; the WM_COMMAND case opens the help page on it.
constexpr int kHelpCommand = 104;
// Maximised, the window keeps the framed size of the table.
constexpr plat::POINT kMaximisedSize{650, 510};
// The small font's glyph table; RemapBitmaps writes the transparent index into its element 1.
GlyphTable gSmallFont = MakeGlyphTable(kSmallFontLayout);

// The status, credit, money and lag-meter areas come from the table layout; every ticker field is
// zero.
constexpr ScreenLayout kLayout{
    .statusX = kStatusArea.x, .statusY = kStatusArea.y, .statusWidth = kStatusArea.width,
    .statusHeight = kStatusArea.height,
    .userX = kCreditArea.x, .userY = kCreditArea.y, .userWidth = kCreditArea.width, .userHeight = kCreditArea.height,
    .moneyX = kMoneyArea.x, .moneyY = kMoneyArea.y, .moneyWidth = kMoneyArea.width, .moneyHeight = kMoneyArea.height,
    .lagX = kLagMeterArea.x, .lagY = kLagMeterArea.y, .lagWidth = kLagMeterArea.width,
    .lagHeight = kLagMeterArea.height,
    .lagSourceX = kLagMeterSource.x, .lagSourceY = kLagMeterSource.y,
    .tickerX = 0, .tickerY = 0, .tickerOnX = 0, .tickerOnY = 0, .tickerOffX = 0, .tickerOffY = 0,
};

// The chips $1..$500 follow the money; the shell's other ranges start past
// the table so it touches none of the game's buttons.
constexpr ButtonRanges kRanges{.firstChipRow = kButtonChip1, .chipRowCount = 5,
                               .firstBetRow = kRouletteButtonCount, .firstGameRow = kRouletteButtonCount};

// F1 as a virtual key sends kHelpCommand.
constexpr plat::ACCEL kAccelerators[] = {{plat::FVIRTKEY, static_cast<plat::WORD>(plat::VK_F1), kHelpCommand}};

// Reads the shared casino configuration into gCasinoCfg.
void LoadGameConfig() { ReadCasinoCfg(&gCasinoCfg, kCasinoCfgShared); }

// No work bitmaps are made; 1 reports success.
int CreateWorkBitmaps() { return 1; }

int RemapBitmaps() {
  // Answers 0 when the picture can't be mapped to the screen palette; the reference pixels are
  // read only after the remap, so they hold remapped values.
  if (!gPicture.RemapToPalette(gScreen.Palette().Handle())) return 0;
  const plat::BYTE* ink = gPicture.PixelAddress(kTextColourPixel.x, kTextColourPixel.y);
  const plat::BYTE* key = gPicture.PixelAddress(kTransparentPixel.x, kTransparentPixel.y);
  // A missing reference pixel fails this step.
  if (ink == nullptr || key == nullptr) return 0;
  gTransparentIndex = *key;
  gSmallFont[1] = *key;
  // Redraws the whole picture and flushes it to the window at the shell's offset.
  gScreen.Refresh(CScreen::kRefreshPicture);
  gScreen.Flush(gDeviceContext, gOffsetX, gOffsetY, CScreen::kFlushWhole);
  return 1;
}

void ResetRun() {
  mz::RegisterMachineConfigDialog(kGameName);
  kw::ResetCardGameShell();
  // Rebuilt from its layout at the start of each run.
  gSmallFont = MakeGlyphTable(kSmallFontLayout);
  ResetRouletteButtons();
  ResetClientMachine();
  ResetTable();
  ResetWheel();
  ResetInput();
}

void Close(plat::HWND window) {
  RouletteClientRecord* r = RouletteClientHooks::Current();
  // Cleared first, so a declined question leaves no earlier request behind; it becomes 1 only on
  // the player's confirmation.
  if (r != nullptr) r->quitRequested = 0;
  if (AskReturnToMainMenu(window, kGameName) && r != nullptr) r->quitRequested = 1;
}

plat::LRESULT MainWndProc(plat::HWND window, plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) {
  if (message == plat::WM_GETMINMAXINFO) {
    // Caps the maximised size; the message still goes on to the shell and then DefWindowProc.
    if (auto* info = reinterpret_cast<plat::MINMAXINFO*>(lParam)) info->ptMaxSize = kMaximisedSize;
  }
  plat::LRESULT answer = 0;
  // The shell handles its messages first; only the ones it leaves reach the cases below.
  if (HandleShellMessage(window, message, wParam, lParam, &answer)) return answer;
  switch (message) {
    case plat::WM_CLOSE: Close(window); return 0;
    case plat::WM_KEYDOWN:
      // The answer on key down is ignored; only the key-up case posts WM_CLOSE when EscapeCloses
      // answers nonzero.
      EscapeCloses(message, wParam);
      // Bit 30 of lParam is set when the key was already down, so auto-repeat does not call
      // KeyDown again.
      if ((lParam & (plat::LPARAM{1} << 30)) == 0) KeyDown(wParam);
      return 0;
    case plat::WM_KEYUP:
      if (EscapeCloses(message, wParam)) plat::PostMessage(window, plat::WM_CLOSE, 0, 0);
      KeyUp(wParam);
      return 0;
    case plat::WM_COMMAND:
      // Any other command falls through to DefWindowProc.
      if (plat::LOWORD(wParam) != kHelpCommand) break;
      OpenHelpPage(kHelpPage);
      return 0;
    default: break;
  }
  return plat::DefWindowProc(window, message, wParam, lParam);
}

// The money enables every chip it covers, also while a spin runs.
int BettingOpen() { return 1; }

// The basic fields come first and mz::ApplyMachineShell runs next, so the fields assigned after it
// keep the values set here.
GameDefinition MakeRouletteGame() {
  GameDefinition game;
  game.name = kGameName;
  game.code = kRouletteGameCode;
  game.dataFile = kDataFile;
  game.dataFileError = kBitmapDataError;
  game.hitMapFile = kHitMapFile;
  game.musicFile = kMusicFile;
  game.colourTest = 0;
  game.restoresGames = 0;
  mz::ApplyMachineShell(game);
  game.smallFont = gSmallFont.data();
  game.layout = kLayout;
  // A hint gives way to the prompt of the round's state after 15 frames.
  game.statusDefaultFrames = 15;
  game.ranges = kRanges;
  game.buttons = gRouletteButtons;
  game.buttonCount = kRouletteButtonCount;
  game.handCursor = 118;
  game.accelerators = kAccelerators;
  game.acceleratorCount = static_cast<int>(sizeof kAccelerators / sizeof kAccelerators[0]);
  game.ResetRun = ResetRun;
  game.LoadGameConfig = LoadGameConfig;
  game.CreateWorkBitmaps = CreateWorkBitmaps;
  game.RemapBitmaps = RemapBitmaps;
  // The client hooks are RouletteClientHooks templates over the client functions; the server hooks
  // come from RouletteServerShell in the same way.
  game.CreateClientRecord = RouletteClientHooks::CreateHook<CreateClientRecord>;
  game.DestroyClientRecord = RouletteClientHooks::DestroyHook<DestroyClientRecord>;
  game.ClientRun = RouletteClientHooks::RunHook<ClientRun>;
  game.ServerInit = RouletteServerShell::Init;
  game.ServerFree = RouletteServerShell::Free;
  game.GameServerRun = RouletteServerShell::RunHook<GameServerRun>;
  game.GameServerOnRemove = RouletteServerShell::RemoveHook<GameServerOnRemove>;
  game.HandleButtonInput = HandleButtonInput;
  game.MainWndProc = MainWndProc;
  game.BettingOpen = BettingOpen;
  game.ClientWaitCallback = kw::OnCommWait;
  return game;
}

}  // namespace

// Built once during static initialisation, after gSmallFont above it.
const GameDefinition kRouletteGame = MakeRouletteGame();

// Runs the shell with the Roulette definition and returns its result.
int RouletteMain(int argc, char** argv) { return RunProgram(argc, argv, kRouletteGame); }

}  // namespace wl
