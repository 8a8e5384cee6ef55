/*
 * Forwards each simulated user action (click, typing, list or tab choice, activation) straight to
 * the headless platform's helpers. AnswerNextMessageBox installs a message-box handler whose
 * result answers the box.
 */
#include "platform/include/plat/headless.h"
#include "tests/platform/contract/User.h"

namespace contract::user {

void Click(plat::HWND dialog, int id) { plat::headless::ClickControl(dialog, id); }
void Type(plat::HWND dialog, int id, const char* text) { plat::headless::TypeText(dialog, id, text); }
void Choose(plat::HWND dialog, int id, int index) { plat::headless::SelectItem(dialog, id, index); }
void ChooseTab(plat::HWND dialog, int id, int index) { plat::headless::SelectTab(dialog, id, index); }

void Activate(plat::HWND hwnd) { plat::headless::ActivateByUser(hwnd); }

void AnswerNextMessageBox(std::function<int()> whileOpen) {
  plat::headless::SetMessageBoxHandler([whileOpen](const plat::headless::MessageBoxRecord&) {
    // The handler clears itself before running whileOpen, so it answers only the next box, and a
    // box opened from inside whileOpen is not answered by it.
    plat::headless::SetMessageBoxHandler(nullptr);
    return whileOpen();
  });
}

}  // namespace contract::user
