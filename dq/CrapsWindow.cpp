/*
 * Handles the Craps main window's messages: the shell's shared handler goes first, then close,
 * help, key and character messages, and everything else goes to the default window procedure.
 * Closing runs the quit question against the current client record. The question's outcome lands
 * in the record's quitRequest, which the client machine reads to leave.
 */
#include "dq/CrapsWindow.h"

#include "framework/shell/Buttons.h"
#include "dq/CrapsBetting.h"
#include "dq/CrapsButtons.h"
#include "dq/CrapsClient.h"
#include "dq/CrapsInput.h"
#include "dq/CrapsReplay.h"
#include "dq/CrapsStartup.h"
#include "framework/shell/ShellGlobals.h"
#include "framework/shell/HelpPage.h"
#include "framework/shell/KeyButtons.h"
#include "framework/shell/QuitQuestion.h"
#include "framework/shell/ShellMessages.h"
#include "dq/TableRules.h"
#include "platform/include/plat/dialog.h"
#include "platform/include/plat/window.h"

namespace dq {
namespace {

constexpr char kCrapsTitle[] = "Craps";
constexpr char kBetsLostText[] =
    "You still have bets on the table, if you quit now some of your bets will be lost! \n \n Do "
    "you really want to quit?";

// Between rolls with no contract bet the player may leave; with contract
// bets only while betting is open, forfeiting them. The client machine
// leaves when it sees the quit request.
void AskToQuit(plat::HWND window, CrapsClientRecord* record) {
  // Computed once, so both branches judge the same bets and come-out flag.
  const int free = CanQuitNow(record->bets, record->comeOut);
  if (IsButtonEnabled(kButtonExit) && free) {
    // Cleared before asking, so a request left from earlier cannot act while the dialog is open;
    // it becomes 1 only on a yes.
    record->quitRequest = 0;  // none while the question is open
    if (AskReturnToMainMenu(window, kCrapsTitle)) record->quitRequest = 1;
  } else if (!free && gBettingOpen && !ReplayRunning()) {
    // The answer is stored twice: as the request the client machine acts on, and as the recorded
    // answer to the losing-bets question.
    record->quitAnswer = AskQuitLosingBets(window, kCrapsTitle, kBetsLostText);
    record->quitRequest = record->quitAnswer;
  } else {
    SayCannotQuitNow(window, kCrapsTitle);
  }
}

// The character keys press buttons as left clicks.
constexpr KeyButton kCrapsKeys[] = {
    {'1', kButtonChip1},     {'2', kButtonChip1 + 1}, {'3', kButtonChip1 + 2},
    {'4', kButtonChip1 + 3}, {'5', kButtonChip1 + 4}, {'O', kButtonOptions},
    {'o', kButtonOptions},   {'R', kButtonRoll},      {'r', kButtonRoll},
    {'p', kButtonHelp},
};
constexpr int kCrapsKeyCount = static_cast<int>(sizeof kCrapsKeys / sizeof kCrapsKeys[0]);

}  // namespace

plat::LRESULT MainWndProc(plat::HWND window, plat::UINT message, plat::WPARAM wParam,
                          plat::LPARAM lParam) {
  plat::LRESULT answer = 0;
  // Shell messages are answered first; when the shell takes one, its answer is returned and no
  // Craps handling runs.
  if (HandleShellMessage(window, message, wParam, lParam, &answer)) return answer;
  CrapsClientRecord* record = CrapsClientHooks::Current();
  switch (message) {
    case plat::WM_CLOSE:
      // Without a current record there is nothing to ask about, so closing is swallowed and the
      // window stays.
      if (record != nullptr) AskToQuit(window, record);
      return 0;
    case plat::WM_COMMAND:
      // Only the help command is handled here; any other command falls through to the default
      // procedure.
      if (plat::LOWORD(wParam) != kHelpCommand) break;
      OpenHelpPage(kCrapsHelpPage);
      return 0;
    case plat::WM_KEYDOWN:
      EscapeCloses(message, wParam);
      break;
    case plat::WM_KEYUP:
      // Escape is acted on at key release, by posting WM_CLOSE, so closing goes through the same
      // quit question as the close box.
      if (EscapeCloses(message, wParam)) plat::PostMessage(window, plat::WM_CLOSE, 0, 0);
      if (wParam == plat::VK_HOME) gCreditsRequest = 1;
      return 0;
    case plat::WM_CHAR:
      // Only the listed characters press buttons; help answers to lowercase 'p' alone.
      PressKeyButton(kCrapsKeys, kCrapsKeyCount, wParam, lParam);
      return 0;
    default: break;
  }
  return plat::DefWindowProc(window, message, wParam, lParam);
}

}  // namespace dq
