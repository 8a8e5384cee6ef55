/*
 * Defines the Keno options dialog: a template of five checkboxes with OK and Cancel, and a dialog
 * procedure that passes every message to OptionsDialogStep. The hooks here read and write only the
 * New Game button and bowl settings. ShowKenoOptions runs the dialog modally and shows an error
 * box when the call returns -1.
 */
#include "pd/KenoOptionsDialog.h"

#include "framework/shell/OptionsDialog.h"
#include "framework/shell/ShellGlobals.h"
#include "pd/KenoClient.h"
#include "pd/KenoLayout.h"
#include "pd/KenoOptions.h"
#include "platform/include/plat/window.h"

namespace pd {
namespace {

constexpr plat::DLGITEMTEMPLATE kItems[] = {
    {plat::CTL_STATICFRAME, -1, nullptr, 10, 10, 200, 150, 0},
    {plat::CTL_CHECKBOX, kControlNewGameButton, "Use &New Game button", 20, 20, 185, 22, plat::CS_GROUP},
    {plat::CTL_CHECKBOX, kControlBowl, "Animate the &bowl", 20, 46, 185, 22, 0},
    {plat::CTL_CHECKBOX, kControlAnimations, "Show &animations", 20, 72, 185, 22, 0},
    {plat::CTL_CHECKBOX, kControlSoundEffects, "Play &sound effects", 20, 98, 185, 22, 0},
    {plat::CTL_CHECKBOX, kControlMusic, "Play &midi music", 20, 124, 185, 22, 0},
    {plat::CTL_DEFPUSHBUTTON, plat::IDOK, "&Ok", 220, 20, 70, 28, plat::CS_GROUP},
    {plat::CTL_PUSHBUTTON, plat::IDCANCEL, "&Cancel", 220, 56, 70, 28, 0},
};

void InitOptions(plat::HWND dialog) {
  CheckOption(dialog, kControlNewGameButton, gKenoOptions.newGameButton);
  CheckOption(dialog, kControlBowl, gKenoOptions.bowl);
}

void TakeOptions(plat::HWND dialog) {
  gKenoOptions.bowl = IsOptionChecked(dialog, kControlBowl) ? 1 : 0;
  // With the bowl turned off, the bowl area is restored on screen, so the last ball sprite drawn
  // there does not stay.
  if (!gKenoOptions.bowl) gScreen.Restore(kBowlArea.x, kBowlArea.y, kBowlArea.width, kBowlArea.height);
  gKenoOptions.newGameButton = IsOptionChecked(dialog, kControlNewGameButton) ? 1 : 0;
  // Setting prompt makes WaitNextGame show the prompt again for whichever mode was chosen.
  gKenoFlags.prompt = 1;
}

constexpr OptionsDialogHooks kHooks{InitOptions, TakeOptions};

}  // namespace

const plat::DLGTEMPLATE kKenoConfigDialog = {
    "Keno Configuration", 300, 170, nullptr, 0, plat::FALSE, kItems, static_cast<int>(sizeof kItems / sizeof kItems[0])};

plat::INT_PTR ConfigDlgProc(plat::HWND dialog, plat::UINT message, plat::WPARAM wParam, plat::LPARAM) {
  return OptionsDialogStep(kHooks, dialog, message, wParam);
}

void ShowKenoOptions() {
  // -1 from DialogBoxParam means the dialog could not be shown at all.
  if (plat::DialogBoxParam(gInstance, kOptionsDialogResource, gMainWindow, ConfigDlgProc, 0) == -1) {
    plat::MessageBox(gMainWindow, "Unable to show the config dialog", "Keno", plat::MB_OK | plat::MB_ICONSTOP);
  }
}

}  // namespace pd
