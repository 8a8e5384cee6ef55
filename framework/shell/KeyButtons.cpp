/*
 * Maps typed characters to game buttons through a per-game table searched in order. It also tracks
 * Escape so that its release closes the window only after a press seen in this window.
 * gEscapePressed carries that press between messages, and ResetEscapeKey clears it.
 */
#include "framework/shell/KeyButtons.h"

#include "framework/shell/Buttons.h"
#include "platform/include/plat/window.h"

namespace {

int gEscapePressed = 0;

}  // namespace

// The first matching entry wins, so a duplicate key presses only the earlier button.
int ButtonOfKey(const KeyButton* table, int count, char key) {
  for (int i = 0; i < count; ++i) {
    if (table[i].key == key) return table[i].button;
  }
  return 0;
}

void PressKeyButton(const KeyButton* table, int count, plat::WPARAM character,
                    plat::LPARAM keyData) {
  if (keyData & plat::KEY_REPEAT_FLAG) return;
  const int button = ButtonOfKey(table, count, static_cast<char>(character));
  if (button != 0) PressButton(button, kPressLeft);
}

int EscapeCloses(plat::UINT message, plat::WPARAM key) {
  if (key != plat::VK_ESCAPE) return 0;
  if (message == plat::WM_KEYDOWN) gEscapePressed = 1;
  if (message != plat::WM_KEYUP) return 0;
  const int closes = gEscapePressed;
  gEscapePressed = 0;
  return closes;
}

void ResetEscapeKey() { gEscapePressed = 0; }
