/*
 * Gives a game's definition the machine parameters, shows prompts, and builds and registers the
 * three-checkbox options dialog. It also steps the client's ending states. The registered template
 * points into gCaption's buffer, so RegisterMachineConfigDialog must run before
 * ShowMachineOptions. StepMachineEnding handles one state per call: each settings write only adds
 * 1 to the state, so endHandBack must come right after endWrite, and fatalBox right after
 * fatalWrite.
 */
#include "mz/MachineShell.h"

#include <string>

#include "framework/game/ClientFrame.h"
#include "framework/shell/OptionsDialog.h"
#include "framework/shell/ShellGlobals.h"
#include "framework/shell/StatusLine.h"
#include "platform/include/plat/resource.h"
#include "platform/include/plat/window.h"

namespace mz {
namespace {

// A frame, the three shared checkboxes (the first starts a group), OK as the default button
// starting a second group, and Cancel.
constexpr plat::DLGITEMTEMPLATE kItems[] = {
    {plat::CTL_STATICFRAME, -1, nullptr, 10, 10, 200, 98, 0},
    {plat::CTL_CHECKBOX, kControlAnimations, "Show &animations", 20, 20, 185, 22, plat::CS_GROUP},
    {plat::CTL_CHECKBOX, kControlSoundEffects, "Play &sound effects", 20, 46, 185, 22, 0},
    {plat::CTL_CHECKBOX, kControlMusic, "Play &midi music", 20, 72, 185, 22, 0},
    {plat::CTL_DEFPUSHBUTTON, plat::IDOK, "&Ok", 230, 20, 70, 28, plat::CS_GROUP},
    {plat::CTL_PUSHBUTTON, plat::IDCANCEL, "&Cancel", 230, 56, 70, 28, 0},
};

// Both hooks do nothing, because the machine dialog has no boxes of its own beyond the shared
// three.
void NoGameBoxes(plat::HWND) {}
constexpr OptionsDialogHooks kHooks{NoGameBoxes, NoGameBoxes};

std::string gCaption;
plat::DLGTEMPLATE gDialog{};

}  // namespace

void ApplyMachineShell(GameDefinition& game) {
  game.alivePeriod = 5000;
  game.idleSleep = 6;
  game.catchUpLateFrames = 1;
  game.errorReport = kErrorStoreText;
  game.linkLostTitle = "ERROR";
  game.serverFatalTitle = "INFO";
  game.statusEmptyFrames = -1;  // a count never reached
}

void ShowPrompt(const char* text) {
  // The text becomes the status line's default text and is also printed at once.
  SetStatusText("%s", text);
  PrintStatusMsg("%s", text);
}

plat::INT_PTR MachineConfigDlgProc(plat::HWND dialog, plat::UINT message, plat::WPARAM wParam, plat::LPARAM) {
  return OptionsDialogStep(kHooks, dialog, message, wParam);
}

plat::DLGTEMPLATE MachineConfigDialog(const char* caption) {
  // The item count comes from the array itself, so it follows any change to kItems.
  return {caption, 320, 118, nullptr, 0, plat::FALSE, kItems, static_cast<int>(sizeof kItems / sizeof kItems[0])};
}

void RegisterMachineConfigDialog(const char* name) {
  gCaption = std::string(name) + " Configuration";
  // The template keeps gCaption's character pointer, which is why the caption is held in a global
  // that outlives this call.
  gDialog = MachineConfigDialog(gCaption.c_str());
  plat::RegisterDialogResource(kOptionsDialogResource, &gDialog);
}

void ShowMachineOptions(const char* name) {
  // Only -1, meaning the dialog could not be made, shows the box; OK and Cancel return other
  // values.
  if (plat::DialogBoxParam(gInstance, kOptionsDialogResource, gMainWindow, MachineConfigDlgProc, 0) == -1) {
    plat::MessageBox(gMainWindow, "Unable to show the config dialog", name, plat::MB_OK | plat::MB_ICONSTOP);
  }
}

int StepMachineEnding(CComm& comm, int* state, const char* message, const MachineEndStates& ends, int* result) {
  *result = 0;
  // Writes the settings and moves on to the next state in order, which is the hand-back or the
  // fatal box.
  if (*state == ends.endWrite || *state == ends.fatalWrite) {
    game::ClientWriteSettings();
    ++*state;
  } else if (*state == ends.fatalBox) {
    char text[512];
    game::ClientFatalText(comm, message, text, sizeof text);
    // The received packet is released once the fatal text has been built from it, before the box
    // blocks.
    comm.ReleaseReceived();
    // After the box, the next frame hands back with -2.
    game::ShowClientFatalBox(text);
    *state = ends.fatalHandBack;
  } else if (*state == ends.endHandBack) {
    *result = game::ClientHandBack(comm, -1);
  } else if (*state == ends.fatalHandBack) {
    *result = game::ClientHandBack(comm, -2);
  } else {
    // Not an ending state, so the caller runs its normal step.
    return 0;
  }
  return 1;
}

}  // namespace mz
