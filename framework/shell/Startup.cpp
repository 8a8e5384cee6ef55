/*
 * Brings a game up and runs it to its end. WinMain checks the game's table, resets per-run state
 * and runs StartupInit for the instance check, config, window, bitmaps and palette. It then
 * creates the client record and its link, then the server record and its link, runs the message
 * loop, and tears down in reverse order. The steps pass their results through shell globals such
 * as gMainWindow, gDeviceContext, gPicture and gScreen, so their order matters: the window must
 * exist before its DC, and the data picture must be loaded before the screen and palette are built
 * from it.
 */
#include "framework/shell/Startup.h"

#include <cstdio>

#include "framework/shell/ErrorBox.h"
#include "framework/shell/KeyButtons.h"
#include "framework/shell/LagMeter.h"
#include "framework/shell/MessageLoop.h"
#include "framework/shell/Random.h"
#include "framework/link/Restore.h"
#include "framework/link/RestoreWindow.h"
#include "framework/shell/ShellGlobals.h"
#include "framework/shell/Shutdown.h"
#include "framework/shell/SoundFlags.h"
#include "framework/shell/StatusLine.h"
#include "framework/shell/Ticker.h"
#include "framework/shell/Window.h"
#include "platform/include/plat/dialog.h"
#include "platform/include/plat/gdi.h"
#include "platform/include/plat/system.h"
#include "platform/include/plat/window.h"

namespace {

// Only a stored value of exactly 1 maximises; any other value shows the window normally.
void ShowWindowAsSet() {
  plat::ShowWindow(gMainWindow, gCasinoCfg.maximised == 1 ? plat::SW_SHOWMAXIMIZED
                                                          : plat::SW_SHOWNORMAL);
}

// Clears every per-run global and module state so nothing from an earlier run in the same process
// carries into this one; the game's own ResetRun, when given, runs last.
void ResetRunState() {
  gMainWindow = nullptr;
  gDeviceContext = nullptr;
  gClientRecord = nullptr;
  gServerRecord = nullptr;
  gActive = 0;
  gLinkReady = 0;
  gErrorText[0] = '\0';
  ForgetSettings();
  ResetStatusLine();
  ResetEscapeKey();
  ResetLagMeter();
  ResetFramePump();
  RestartTicker();
  if (gGame->ResetRun) gGame->ResetRun();
}

void LinkFailed(const char* text) {
  plat::MessageBox(gMainWindow, text, "FATAL ERROR",
                   plat::MB_OK | plat::MB_ICONSTOP | plat::MB_SETFOREGROUND);
}

}  // namespace

// Returns 0 on any startup failure, else the message loop's result. A missing game hook stops
// before any state is touched, with the box owned by no window.
int WinMain(plat::HINSTANCE instance, plat::HINSTANCE previous, const char* commandLine,
            int showCommand) {
  (void)previous;
  if (const char* missing = MissingGameHook(*gGame)) {
    char text[kErrorTextSize];
    std::snprintf(text, sizeof text, "The game's table lacks %s; the program cannot start.",
                  missing);
    plat::MessageBox(nullptr, text, "ERROR", plat::MB_OK | plat::MB_ICONSTOP);
    return 0;
  }
  // Must come before StartupInit, which fills the globals this clears.
  ResetRunState();
  gInstance = instance;
  plat::SetCursor(plat::LoadCursor(nullptr, plat::IDC_WAIT));
  if (!StartupInit(commandLine)) {
    ShowPendingError();
    ShutdownApp();
    return 0;
  }
  plat::SetCursor(plat::LoadCursor(nullptr, plat::IDC_ARROW));
  gClientRecord = gGame->CreateClientRecord();
  // Without a client record no link exists yet, so only the program resources are released.
  if (!gClientRecord) {
    ReleaseProgramResources();
    return 0;
  }

  int result = 0;
  gClientComm.Init("clientout.log", "clientin.log");
  gClientTransport = new CMainClientTransport();
  gClientTransport->Reset();
  gClientTransport->RegisterMessages(kChannelClient);
  gClientComm.SetTransport(gClientTransport);
  // Set before Connect and cleared again on any failure; the loop and frame code test it to decide
  // whether to run the client and server.
  gLinkReady = 1;
  // Connected before the first paint: the main client answers while the
  // window is mapped and painted.
  const char* linkError = gClientTransport->Connect(gMainWindow);
  ShowStartWindow(showCommand);
  // A failed connect shows its text as a fatal box after the window is shown, and skips the server
  // and message loop, going straight to the client teardown below.
  if (linkError) {
    gLinkReady = 0;
    LinkFailed(linkError);
  } else if ((gServerRecord = gGame->ServerInit(gGame->code)) != nullptr) {
    gServerComm.Init("serverout.log", "serverin.log");
    gServerTransport = new CMainClientTransport();
    gServerTransport->Reset();
    gServerTransport->RegisterMessages(kChannelServer);
    gServerComm.SetTransport(gServerTransport);
    gServerTransport->Attach(gClientTransport->mainWnd, gMainWindow);
    // A program without restores (Roulette) still has its wait callback.
    if (gGame->ClientWaitCallback) SetWaitCallback(gClientComm, gGame->ClientWaitCallback);
    if (gGame->restoresGames) {
      InstallPlaybackHooks(gServerComm, gClientComm,
                           GameServerHooks{gGame->code, gGame->GameServerLoad,
                                           gGame->GameServerOnRemove});
      // With restores, the saved game is loaded into the server record before the first frame
      // runs.
      LoadSavedGame(gServerRecord, gServerComm, kSavedGameUser);
    }
    result = RunMessageLoop();
    // The server is shut down and freed before the client, the reverse of setup order.
    gServerComm.Shutdown();
    gGame->ServerFree(gServerRecord);
    gServerRecord = nullptr;
  }
  gLinkReady = 0;
  gClientComm.Shutdown();
  gGame->DestroyClientRecord(gClientRecord);
  gClientRecord = nullptr;
  ReleaseProgramResources();
  return result;
}

// Returns 1 only when every step succeeds; each failure returns 0, most after an ErrorBox, so
// WinMain shows pending errors and shuts down. commandLine is not used.
int StartupInit(const char* commandLine) {
  (void)commandLine;
  // A window already registered under the game's name, the class SetupWindows registers, means a
  // copy is running. It is restored if minimised and brought forward, and this start gives up.
  if (plat::HWND running = plat::FindWindow(gGame->name, nullptr)) {
    if (plat::IsIconic(running)) plat::ShowWindow(running, plat::SW_RESTORE);
    plat::SetForegroundWindow(running);
    return 0;
  }
  ReadSystemInfo(&gSystemInfo);
  InstallSoundSwitches();
  // A game that asks for the colour test refuses to start below 8 bits per pixel, with its own
  // text.
  if (gGame->colourTest && gSystemInfo.bitsPerPixel < 8) {
    plat::MessageBox(nullptr, gGame->colourText, gGame->name,
                     plat::MB_OK | plat::MB_ICONSTOP | plat::MB_SETFOREGROUND);
    return 0;
  }
  // The config is read before SetupWindows, whose style and maximise choice come from gCasinoCfg.
  gGame->LoadGameConfig();
  KeepSettings();
  if (!SetupApplication()) {
    ErrorBox(__FILE__, __LINE__, "Failed to setup application!");
    return 0;
  }
  if (!SetupWindows()) {
    ErrorBox(__FILE__, __LINE__, "Failed to setup the windows!");
    return 0;
  }
  // No box is shown here when CreateWorkBitmaps fails.
  if (!gGame->CreateWorkBitmaps()) return 0;
  if (!LoadDataFile()) {
    if (gGame->dataFileError) {
      ErrorBox(__FILE__, __LINE__, "%s", gGame->dataFileError);
    } else {
      ErrorBox(__FILE__, __LINE__, "Failed to load the \"%s\" file!", gGame->dataFile);
    }
    return 0;
  }
  // The background and hit map are optional: a null file name skips the load.
  if (gGame->backgroundFile && !gGame->backgroundPicture->LoadFile(gGame->backgroundFile)) {
    ErrorBox(__FILE__, __LINE__, "Failed to load the \"%s\" file!", gGame->backgroundFile);
    return 0;
  }
  if (gGame->hitMapFile && !(gHitMap = LoadHitMap(gGame->hitMapFile))) {
    // Said for every program: a start that ends without a word leaves the
    // player no clue.
    ErrorBox(__FILE__, __LINE__, "Failed to load the \"%s\" file!", gGame->hitMapFile);
    return 0;
  }
  // The screen is built on gPicture, loaded from the data file above, at the game's size.
  if (!gScreen.Init(gDeviceContext, &gPicture, gGame->screenWidth, gGame->screenHeight)) {
    ErrorBox(__FILE__, __LINE__, "Failed to setup buffers!");
    return 0;
  }
  CPalette& palette = gScreen.Palette();
  // The palette is taken from the data picture, made an identity palette and realised in the
  // window's DC before the game remaps its bitmaps to it.
  if (!palette.CreateFromDib(gPicture)) {
    ErrorBox(__FILE__, __LINE__, "Unable to create the palette!");
    return 0;
  }
  palette.MakeIdentity(gDeviceContext);
  plat::SelectPalette(gDeviceContext, palette.Handle(), plat::FALSE);
  plat::RealizePalette(gDeviceContext);
  if (!gGame->RemapBitmaps()) {
    ErrorBox(__FILE__, __LINE__, "Unable to remap bitmaps!");
    return 0;
  }
  gCasinoCfg.reserved = 0;
  return 1;
}

// A hidden start shows nothing only when the game restores games and the platform is not Win32s;
// the restore window then opens instead. Any other start shows the window as the settings ask.
void ShowStartWindow(int showCommand) {
  bool hidden = showCommand == plat::SW_HIDE;
  // A hidden start without a saved game to replay would leave no window at all.
  if (!hidden || gSystemInfo.platformId == plat::VER_PLATFORM_WIN32s || !gGame->restoresGames) {
    ShowWindowAsSet();
  }
  plat::UpdateWindow(gMainWindow);
  if (hidden && gGame->restoresGames) OpenRestoreWindow();
}

// Fails only when the accelerator resource cannot be loaded.
int SetupApplication() {
  gAccelerators = plat::LoadAccelerators(gInstance, kAcceleratorResource);
  if (!gAccelerators) return 0;
  SeedRandom();
  if (gGame->commonControls) plat::InitCommonControls();
  return 1;
}

int SetupWindows() {
  plat::WNDCLASS wc{};
  wc.style = plat::CS_HREDRAW | plat::CS_VREDRAW | plat::CS_OWNDC;
  wc.lpfnWndProc = gGame->MainWndProc;
  wc.hInstance = gInstance;
  wc.hIcon = plat::LoadIcon(gInstance, kIconResource);
  wc.hCursor = nullptr;
  wc.hbrBackground = plat::GetStockBrush(plat::BLACK_BRUSH);
  wc.lpszClassName = gGame->name;
  if (!plat::RegisterClass(&wc)) return 0;

  // The outer size adds two frame borders each way plus a caption. If that does not fit on the
  // screen, the bare game size is used: e.g. a 640x480 game with frames 4 and caption 19 gives
  // 648x507, which on a 640x480 screen falls back to 640x480.
  int screenWidth = gSystemInfo.screenWidth;
  int screenHeight = gSystemInfo.screenHeight;
  int width = gGame->screenWidth + 2 * plat::GetSystemMetrics(plat::SM_CXFRAME);
  int height = gGame->screenHeight + 2 * plat::GetSystemMetrics(plat::SM_CYFRAME) +
               plat::GetSystemMetrics(plat::SM_CYCAPTION);
  if (screenWidth <= width || screenHeight <= height) {
    width = gGame->screenWidth;
    height = gGame->screenHeight;
  }
  // Centred; in the fallback on a screen the game's size this is 0,0.
  int x = (screenWidth - width) / 2;
  int y = (screenHeight - height) / 2;
  plat::DWORD style = plat::WS_CLIPCHILDREN;
  if (gCasinoCfg.maximised == 1) style |= plat::WS_MAXIMIZE;
  // A screen no taller than popupDisplayHeight gets a full-screen popup at 0,0. Otherwise the
  // window has a normal frame only when the screen is taller than the game, e.g. a 480-high game
  // on a 480-high screen gets WS_POPUP.
  if (gGame->popupDisplayHeight > 0 && screenHeight <= gGame->popupDisplayHeight) {
    style |= plat::WS_POPUP;
    x = y = 0;
    width = screenWidth;
    height = screenHeight;
  } else {
    style |= screenHeight > gGame->screenHeight ? plat::WS_OVERLAPPEDWINDOW : plat::WS_POPUP;
  }

  gMainWindow = plat::CreateWindow(gGame->name, gGame->name, style, x, y, width, height, nullptr, 0,
                                   gInstance, nullptr);
  if (!gMainWindow) return 0;
  SetWindowTitle(gMainWindow, "%s", gGame->name);
  CentreOffsets(gMainWindow, nullptr, nullptr, gGame->screenWidth, gGame->screenHeight);
  // CS_OWNDC in the class gives the window a private DC, taken once here into gDeviceContext.
  gDeviceContext = plat::GetDC(gMainWindow);
  return gDeviceContext ? 1 : 0;
}

// Returns LoadFile's result; StartupInit picks the error text.
int LoadDataFile() { return gPicture.LoadFile(gGame->dataFile); }
