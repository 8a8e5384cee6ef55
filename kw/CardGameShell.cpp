/*
 * Runs the parts the card games share around a per-game CardGameTable: the options in
 * gCardGameOptions, read from the game's settings file, the window procedure that routes close,
 * help, key and character messages, and the options dialog built from kItems. KeyDown and KeyUp
 * work as a pair through gContinueKeyDown, so that the round's end goes on only when a key pressed
 * while it waited is released. The Carry functions pass a round's last bet, new-game mark and
 * jitter seed through CarryLoggedValue, so a replay gets back the values the round had.
 */
#include "kw/CardGameShell.h"

#include "framework/link/PlaybackClient.h"
#include "framework/link/ShellHooks.h"
#include "framework/shell/Buttons.h"
#include "framework/shell/CasinoCfg.h"
#include "framework/shell/HelpPage.h"
#include "framework/shell/KeyButtons.h"
#include "framework/shell/OptionsDialog.h"
#include "framework/shell/QuitQuestion.h"
#include "framework/shell/SettingsFile.h"
#include "framework/shell/ShellGlobals.h"
#include "framework/shell/ShellMessages.h"
#include "framework/shell/Window.h"
#include "kw/CardGameDefinition.h"
#include "kw/ChipPiles.h"
#include "platform/include/plat/dialog.h"
#include "platform/include/plat/window.h"

namespace kw {

// Both options start on: voice samples are played, and the round's end waits for the New Game
// button.
CardGameOptions gCardGameOptions{1, 1};

// F1 sends this command id, and the window procedure turns it into the game's help page.
constexpr int kHelpCommand = 104;
const plat::ACCEL kCardGameAccelerators[1] = {
    {plat::FVIRTKEY, static_cast<plat::WORD>(plat::VK_F1), kHelpCommand},
};

namespace {

// 1 while the link end waits for an answer. OnCommWait acts only when this changes, and
// ResetCardGameShell clears it.
int gWaiting = 0;

constexpr plat::DLGITEMTEMPLATE kItems[] = {
    {plat::CTL_STATICFRAME, -1, nullptr, 10, 10, 230, 150, 0},
    {plat::CTL_CHECKBOX, kControlAnimations, "Show &animations", 20, 20, 210, 22, plat::CS_GROUP},
    {plat::CTL_CHECKBOX, kControlSoundEffects, "Play &sound effects", 20, 46, 210, 22, 0},
    {plat::CTL_CHECKBOX, kControlMusic, "Play &midi music", 20, 72, 210, 22, 0},
    {plat::CTL_CHECKBOX, kControlVoice, "Play &voice samples", 20, 98, 210, 22, 0},
    {plat::CTL_CHECKBOX, kControlNewGameButton, "Use &New Game button", 20, 124, 210, 22, 0},
    {plat::CTL_DEFPUSHBUTTON, plat::IDOK, "&Ok", 260, 20, 70, 28, plat::CS_GROUP},
    {plat::CTL_PUSHBUTTON, plat::IDCANCEL, "&Cancel", 260, 56, 70, 28, 0},
};

// Only the two card-game boxes are set here and read back in TakeOptions. A checked box stores 1
// and an unchecked one stores 0.
void InitOptions(plat::HWND dialog) {
  CheckOption(dialog, kControlVoice, gCardGameOptions.voice);
  CheckOption(dialog, kControlNewGameButton, gCardGameOptions.newGameButton);
}

void TakeOptions(plat::HWND dialog) {
  gCardGameOptions.voice = IsOptionChecked(dialog, kControlVoice) ? 1 : 0;
  gCardGameOptions.newGameButton = IsOptionChecked(dialog, kControlNewGameButton) ? 1 : 0;
}

constexpr OptionsDialogHooks kHooks{InitOptions, TakeOptions};

void Close(const CardGameTable& game, plat::HWND window) {
  // While the exit button is disabled the game cannot be left, and only a notice is shown.
  // Otherwise the request is cleared first, so a declined question leaves no request pending.
  if (!IsButtonEnabled(game.exitButton)) return SayCannotQuitNow(window, game.name);
  game.setExitRequest(0);
  if (AskReturnToMainMenu(window, game.name)) game.setExitRequest(1);
}

// Set by a key that goes down while the round's end waits: only its release
// goes on. The release of the key that ended the round (Done, Stand) would
// otherwise sweep the result away before it could be read.
int gContinueKeyDown = 0;

void KeyDown(const CardGameTable& game, plat::WPARAM key, plat::LPARAM lParam) {
  EscapeCloses(plat::WM_KEYDOWN, key);
  // Auto-repeats are skipped, so holding a key down never changes what its first press recorded.
  if ((lParam & plat::KEY_REPEAT_FLAG) == 0) gContinueKeyDown = game.waitingForNewGame();
}

void KeyUp(const CardGameTable& game, plat::HWND window, plat::WPARAM key) {
  if (gContinueKeyDown) {
    if (IsButtonEnabled(game.newGameButton)) PressButton(game.newGameButton, kPressLeft);
    if (!gCardGameOptions.newGameButton) game.setNewGameMark();
  }
  gContinueKeyDown = 0;
  if (EscapeCloses(plat::WM_KEYUP, key)) plat::PostMessage(window, plat::WM_CLOSE, 0, 0);
  // Through the button, so the repeat reaches the saved-game log.
  if (key == plat::VK_SPACE) PressButton(game.repeatBetButton, kPressLeft);
}

}  // namespace

const plat::DLGTEMPLATE kCardGameConfigDialog = {
    "Pai Gow Poker Configuration", 350, 170, nullptr, 0, plat::FALSE, kItems,
    static_cast<int>(sizeof kItems / sizeof kItems[0])};

plat::DLGTEMPLATE CardGameConfigDialog(const char* caption) {
  plat::DLGTEMPLATE dialog = kCardGameConfigDialog;
  dialog.title = caption;
  return dialog;
}

// The defaults go in before the read, so they stand wherever the read leaves the options
// untouched.
void LoadCardGameConfig(const CardGameTable& game) {
  ReadCasinoCfg(&gCasinoCfg, kCasinoCfgShared);
  gCardGameOptions = CardGameOptions{1, 1};
  ReadWholeSettingsFile(game.settingsFile, &gCardGameOptions, sizeof gCardGameOptions);
}

plat::LRESULT CardGameWindowMessage(const CardGameTable& game, plat::HWND window, plat::UINT message,
                                    plat::WPARAM wParam, plat::LPARAM lParam) {
  plat::LRESULT answer = 0;
  // The shell's shared messages come first, and a message the shell handles never reaches the
  // switch.
  if (HandleShellMessage(window, message, wParam, lParam, &answer)) return answer;
  switch (message) {
    case plat::WM_CLOSE: Close(game, window); return 0;
    case plat::WM_COMMAND:
      // Commands other than help fall through to DefWindowProc.
      if (plat::LOWORD(wParam) != kHelpCommand) break;
      OpenHelpPage(game.helpPage);
      return 0;
    case plat::WM_KEYDOWN: KeyDown(game, wParam, lParam); return 0;
    case plat::WM_KEYUP: KeyUp(game, window, wParam); return 0;
    case plat::WM_CHAR: PressKeyButton(game.keys, game.keyCount, wParam, lParam); return 0;
    default: break;
  }
  return plat::DefWindowProc(window, message, wParam, lParam);
}

plat::INT_PTR CardGameConfigDlgProc(plat::HWND dialog, plat::UINT message, plat::WPARAM wParam, plat::LPARAM) {
  return OptionsDialogStep(kHooks, dialog, message, wParam);
}

// Code 1 starts a wait and code 0 ends it. Only the end of a wait touches the window, clearing its
// title status, and a repeated code does nothing.
void OnCommWait(CComm&, int code) {
  if (code == 1 && !gWaiting) {
    gWaiting = 1;
  } else if (code == 0 && gWaiting) {
    gWaiting = 0;
    SetTitleStatus(gMainWindow, "%s", "");
  }
}

double CarryLastBet(double lastBet, double maxBet) { return CarryLoggedValue(kLastBetEvent, 0.0, maxBet, lastBet); }

int CarryNewGameMark(int mark) { return static_cast<int>(CarryLoggedValue(kNewGameMarkEvent, 0, 1, mark)); }

void CarryChipJitter() {
  ShuffleChipJitterFrom(static_cast<int>(CarryLoggedValue(kJitterSeedEvent, 0, kJitterSeeds - 1, NewJitterSeed())));
}

void ResetCardGameShell() {
  gCardGameOptions = CardGameOptions{1, 1};
  gWaiting = 0;
}

}  // namespace kw
