/*
 * Describes the cashier to the shell as one GameDefinition, built at static initialisation, which
 * CashierMain hands to RunProgram. Its hooks reset the cashier's globals for each run and read the
 * shared casino settings. They also pick a temporary file, reread colour indices after palette
 * remapping, and route the client and play-for-fun server runs. The window procedure turns closing
 * into the client's quit flag and maps Escape, Enter, F1 and letter keys to cashier actions before
 * default handling.
 */
#include "cash/CashierProgram.h"

#include "cash/CardTypes.h"
#include "cash/CashierClient.h"
#include "cash/CashierClientRecord.h"
#include "cash/CashierFiles.h"
#include "cash/CashierInput.h"
#include "cash/CashierLayout.h"
#include "cash/CashierResources.h"
#include "cash/CashierScreen.h"
#include "cash/OfflineServer.h"
#include "cash/OrderForm.h"
#include "cash/OrderTypes.h"
#include "cash/TempFilePath.h"
#include "framework/link/MainClientTransport.h"
#include "framework/shell/CasinoCfg.h"
#include "framework/shell/GameHooks.h"
#include "framework/shell/HelpPage.h"
#include "framework/shell/KeyButtons.h"
#include "framework/shell/Program.h"
#include "framework/shell/ShellGlobals.h"
#include "framework/shell/ShellMessages.h"
#include "platform/include/plat/system.h"
#include "platform/include/plat/window.h"

namespace cash {
namespace {

using ClientHooks = CClientHooks<CashierClientRecord>;

constexpr int kHelpCommand = 104;
constexpr char kCasinoCfgFile[] = "..\\..\\Casino.cfg";
constexpr plat::DWORD kAlivePeriod = 1000;
// A display this high or less gets the cashier as a popup over all of it.
constexpr int kPopupDisplayHeight = 480;

constexpr plat::ACCEL kAccelerators[] = {{plat::FVIRTKEY, static_cast<plat::WORD>(plat::VK_F1), kHelpCommand}};

// Both cases of each letter press the same button.
constexpr KeyButton kKeys[] = {{'D', kButtonDeposit}, {'d', kButtonDeposit}, {'V', kButtonViewLog},
                               {'v', kButtonViewLog}, {'W', kButtonWithdraw}, {'w', kButtonWithdraw}};

// Path of the run's temporary file; when it is empty, FreeWorkBitmaps deletes nothing.
char gTempFile[kTempPathSize];

void EnvironmentValue(const char* name, char* out, plat::DWORD size) {
  const plat::DWORD n = plat::GetEnvironmentVariable(name, out, size);
  // GetEnvironmentVariable returns 0 for a missing name, and the needed size when the buffer is
  // too small; both cases leave an empty string.
  if (n == 0 || n >= size) out[0] = '\0';
}

void LoadGameConfig() {
  ReadCasinoCfg(&gCasinoCfg, kCasinoCfgShared);
  char temp[kTempPathSize];
  char tmp[kTempPathSize];
  EnvironmentValue("TEMP", temp, sizeof temp);
  EnvironmentValue("TMP", tmp, sizeof tmp);
  // Both values go to TempFilePath; either may be empty if it is unset or too long.
  TempFilePath(temp, tmp, gTempFile, sizeof gTempFile);
}

int CreateWorkBitmaps() { return 1; }

// The end of the run: the temporary file goes with it.
void FreeWorkBitmaps() {
  if (gTempFile[0]) plat::DeleteFile(gTempFile);
}

int RemapBitmaps() {
  // Remapping to the screen palette changes the picture's indices, so the text colour and the
  // transparent index are read again from two fixed pixels. The function returns 0 if the remap
  // fails or either pixel address is null.
  if (!gPicture.RemapToPalette(gScreen.Palette().Handle())) return 0;
  const plat::BYTE* ink = gPicture.PixelAddress(kTextColourPixel.x, kTextColourPixel.y);
  const plat::BYTE* key = gPicture.PixelAddress(kTransparentPixel.x, kTransparentPixel.y);
  if (ink == nullptr || key == nullptr) return 0;
  gCashierTextColour = *ink;
  gTransparentIndex = *key;
  // The whole picture is refreshed and flushed so the remapped colours show at once.
  gScreen.Refresh(CScreen::kRefreshPicture);
  gScreen.Flush(gDeviceContext, gOffsetX, gOffsetY, CScreen::kFlushWhole);
  return 1;
}

// Clears everything a previous run could leave behind: the form, the pending state, the
// offline-server failure flag, the temporary path and the mouse tracker.
void ResetRun() {
  RegisterCashierResources();
  ResetCashierScreen();
  ResetCardTypes();
  ResetOrderTypes();
  gOrderForm = OrderForm{};
  gPendingState = kNoPendingState;
  gOfflineServerFailed = 0;
  gTempFile[0] = '\0';
  ResetInput();
}

// Each loop starts in deposit mode.
void LoopStarting() { SelectTransferMode(kTransferDeposit, 0); }

int RunClient(CashierClientRecord* record, CComm& comm, int) { return ClientRun(record, comm); }

void* ServerInit(const char*) { return OfflineServerInit(); }
void ServerFree(void* record) { OfflineServerFree(static_cast<CashierServerRecord*>(record)); }
int ServerRun(void* record, CComm& comm, int userId) {
  const int result = OfflineServerRun(static_cast<CashierServerRecord*>(record), comm, userId, gPlayerRecord);
  // A -2 from the offline server is remembered, so ClientRun ends at once when the player quits.
  if (result == -2) gOfflineServerFailed = 1;
  return result;
}

void IdleFrameStep() { RedrawPanel(kPanelFrame, 0); }

plat::LRESULT MainWndProc(plat::HWND window, plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) {
  switch (message) {
    case plat::WM_GETMINMAXINFO:
      // Maximised, the window still shows the whole screen and no more.
      if (auto* info = reinterpret_cast<plat::MINMAXINFO*>(lParam)) {
        // The width adds a sizing frame on each side; the height adds both frames and the caption.
        info->ptMaxSize = plat::POINT{kScreenWidth + 2 * plat::GetSystemMetrics(plat::SM_CXFRAME),
                                      kScreenHeight + 2 * plat::GetSystemMetrics(plat::SM_CYFRAME) +
                                          plat::GetSystemMetrics(plat::SM_CYCAPTION)};
      }
      return 0;
    case plat::WM_CLOSE:
      // Closing does not destroy the window: returning here skips DefWindowProc, and the quit flag
      // lets ClientRun end the session first.
      if (CashierClientRecord* r = ClientHooks::Current()) r->quit = 1;
      return 0;
    case plat::WM_DESTROY:
      // The maximised state is stored in gCasinoCfg, the block given to the shell as this game's
      // settings.
      gCasinoCfg.maximised = plat::IsZoomed(window) ? 1 : 0;
      break;
    default: break;
  }
  plat::LRESULT answer = 0;
  if (HandleShellMessage(window, message, wParam, lParam, &answer)) {
    const auto* data = reinterpret_cast<const plat::COPYDATASTRUCT*>(lParam);
    // After the shell has handled the message, a player-record WM_COPYDATA that arrives over a
    // ready link is also passed to TakeModeFromPlayerRecord.
    if (message == plat::WM_COPYDATA && gLinkReady && data && data->dwData == kDataPlayerRecord) {
      TakeModeFromPlayerRecord(gPlayerRecord);
    }
    return answer;
  }
  switch (message) {
    case plat::WM_KEYDOWN:
      if (wParam == plat::VK_ESCAPE) plat::PostMessage(window, plat::WM_CLOSE, 0, 0);
      // Auto-repeat of a held Enter is ignored, so one press triggers one default button.
      if (wParam == plat::VK_RETURN && !(lParam & plat::KEY_REPEAT_FLAG)) PressDefaultButton();
      return 0;
    case plat::WM_CHAR:
      PressKeyButton(kKeys, static_cast<int>(sizeof kKeys / sizeof kKeys[0]), wParam, lParam);
      return 0;
    case plat::WM_COMMAND:
      // F1 arrives through the accelerator table as kHelpCommand; any other command goes to
      // DefWindowProc.
      if (plat::LOWORD(wParam) != kHelpCommand) break;
      OpenHelpPage(kHelpPage);
      return 0;
    default: break;
  }
  return plat::DefWindowProc(window, message, wParam, lParam);
}

GameDefinition MakeCashierGame() {
  GameDefinition game;
  game.name = kCashierName;
  game.code = "CA";
  // The cashier has no settings of its own: it writes the shared ones back.
  game.settingsFile = kCasinoCfgFile;
  game.settings = &gCasinoCfg;
  game.settingsSize = sizeof gCasinoCfg;
  game.hitMapFile = nullptr;
  game.backgroundFile = kBackgroundPictureFile;
  game.backgroundPicture = &gCashierBackground;
  game.alivePeriod = kAlivePeriod;
  game.catchUpLateFrames = 0;
  game.restoresGames = 0;
  game.errorReport = kErrorModuleText;
  game.colourText =
      "This program requires 256 colors or more!\nChange to display mode that has at least 256 colors and try again.";
  game.commonControls = 1;
  game.serverFatalTitle = "INFO";
  game.screenWidth = kScreenWidth;
  game.screenHeight = kScreenHeight;
  game.popupDisplayHeight = kPopupDisplayHeight;
  game.buttons = gCashierButtons;
  game.buttonCount = kCashierButtonCount;
  game.ranges = ButtonRanges{kCashierButtonCount, 0, kCashierButtonCount, kCashierButtonCount};
  game.handCursor = 131;
  game.accelerators = kAccelerators;
  game.acceleratorCount = static_cast<int>(sizeof kAccelerators / sizeof kAccelerators[0]);
  game.ResetRun = ResetRun;
  game.LoadGameConfig = LoadGameConfig;
  game.CreateWorkBitmaps = CreateWorkBitmaps;
  game.FreeWorkBitmaps = FreeWorkBitmaps;
  game.RemapBitmaps = RemapBitmaps;
  game.CreateClientRecord = ClientHooks::CreateHook<CreateClientRecord>;
  game.DestroyClientRecord = ClientHooks::DestroyHook<DestroyClientRecord>;
  game.ClientRun = ClientHooks::RunHook<RunClient>;
  game.ServerInit = ServerInit;
  game.ServerFree = ServerFree;
  game.GameServerRun = ServerRun;
  game.HandleButtonInput = HandleButtonInput;
  game.MainWndProc = MainWndProc;
  game.IdleFrameStep = IdleFrameStep;
  game.LoopStarting = LoopStarting;
  return game;
}

}  // namespace

// Built once, at static initialisation, as a namespace-scope constant.
const GameDefinition kCashierGame = MakeCashierGame();

int CashierMain(int argc, char** argv) { return RunProgram(argc, argv, kCashierGame); }

}  // namespace cash
