// The foreground window and the keyboard focus, and the program's activation.
// Activation belongs to the program as a whole: every window of this thread,
// owned or not, shown or hidden, is one program; WM_ACTIVATEAPP reaches all of
// its top-level windows whenever the program gains or loses the foreground.
#include <vector>

#include "platform/common/Device.h"
#include "platform/common/WindowState.h"

namespace plat {
namespace common {
namespace {

HWND g_foreground = nullptr;  // null while the program is inactive, or active without a window
HWND g_focus = nullptr;
bool g_programActive = false;

std::vector<HWND> TopLevelWindows() {
  std::vector<HWND> tops;
  for (CWindowCore* w : WindowTable().All()) {
    if (!w->destroying && !w->parent) tops.push_back(w->handle);
  }
  return tops;
}

void TellEveryTopLevel(bool active) {
  for (HWND h : TopLevelWindows()) {
    if (FindCore(h)) SendMessage(h, WM_ACTIVATEAPP, active ? 1 : 0, 0);
  }
}

bool CanTakeOver(const CWindowCore* w, HWND leaving) {
  return w && w->handle != leaving && !w->destroying && !w->parent && w->visible && !w->minimised;
}

// The window that is active once leaving is hidden or minimised: its owner
// when shown, else another shown window of the program; null when none is.
HWND NextActive(HWND leaving) {
  const CWindowCore* gone = WindowTable().FindAny(leaving);
  if (gone && CanTakeOver(FindCore(gone->owner), leaving)) return FindCore(gone->owner)->handle;
  for (CWindowCore* w : WindowTable().All()) {
    if (CanTakeOver(w, leaving)) return w->handle;
  }
  return nullptr;
}

// The foreground window left (hidden, minimised or gone): another shown
// window of the program takes its place; with none, another program is in
// front. Nothing when its procedure activated one meanwhile.
void HandOver(HWND leaving) {
  if (g_foreground || !g_programActive) return;
  if (const HWND next = NextActive(leaving)) {
    ActivateWindow(next);
  } else {
    SetAppActive(false);
  }
}

// WM_KILLFOCUS to the window that had it, WM_SETFOCUS to the one that has it.
HWND MoveFocus(HWND hwnd, bool toDevice) {
  if (toDevice) FocusNative(FindCore(hwnd));
  const HWND old = g_focus;
  if (old == hwnd) return old;
  g_focus = hwnd;
  if (old && FindCore(old)) SendMessage(old, WM_KILLFOCUS, HandleToWParam(hwnd), 0);
  if (hwnd && FindCore(hwnd) && g_focus == hwnd) SendMessage(hwnd, WM_SETFOCUS, HandleToWParam(old), 0);
  return old;
}

}  // namespace

void ActivateWindow(HWND hwnd, bool raise) {
  const HWND top = TopLevelOf(hwnd);
  CWindowCore* w = FindCore(top);
  if (!w || (g_programActive && g_foreground == top)) return;
  const HWND old = g_foreground;
  const bool programWasInactive = !g_programActive;
  g_foreground = top;
  g_programActive = true;
  if (raise) RaiseNative(*w);
  if (old && old != top && FindCore(old)) SendMessage(old, WM_ACTIVATE, 0, HandleToLParam(top));
  if (programWasInactive) TellEveryTopLevel(true);
  if (FindCore(top) && g_foreground == top) SendMessage(top, WM_ACTIVATE, 1, HandleToLParam(old));
}

HWND Foreground() { return g_foreground; }

HWND ShownWindowOf(HWND hwnd) {
  const HWND top = TopLevelOf(hwnd);
  if (CanTakeOver(FindCore(top), nullptr)) return top;
  const HWND next = NextActive(top);
  return next ? next : top;
}

bool ProgramActive() { return g_programActive; }

void SetAppActive(bool active) {
  if (active == g_programActive) return;
  g_programActive = active;
  if (!active) {
    const HWND old = g_foreground;
    g_foreground = nullptr;
    if (old && FindCore(old)) SendMessage(old, WM_ACTIVATE, 0, 0);
  }
  TellEveryTopLevel(active);
}

void LoseForeground(HWND hwnd) {
  if (g_foreground != hwnd) return;
  g_foreground = nullptr;
  HandOver(hwnd);
}

void Deactivate(HWND hwnd) {
  if (g_foreground != hwnd) return;
  g_foreground = nullptr;
  if (FindCore(hwnd)) SendMessage(hwnd, WM_ACTIVATE, 0, 0);
  HandOver(hwnd);
}

void LoseFocus(HWND hwnd) {
  if (g_focus == hwnd) g_focus = nullptr;
}

void ResetWindowState() {
  g_foreground = nullptr;
  g_focus = nullptr;
  g_programActive = false;
}

// The focus goes first, so that WM_ACTIVATE finds it inside the window.
void ActivatedByDevice(HWND hwnd, HWND focus) {
  if (focus && IsInside(focus, TopLevelOf(hwnd))) MoveFocus(focus, false);
  ActivateWindow(hwnd, false);
}

void FocusFromDevice(HWND hwnd) {
  if (FindCore(hwnd)) MoveFocus(hwnd, false);
}

}  // namespace common

BOOL SetForegroundWindow(HWND hwnd) {
  if (!common::FindCore(hwnd)) {
    return common::ForeignWindowOp(hwnd, common::ForeignOp::kSetForeground, 0) ? TRUE : FALSE;
  }
  const HWND top = common::TopLevelOf(hwnd);
  if (common::ProgramActive() && common::Foreground() == top) {
    common::RaiseNative(*common::FindCore(top));
  } else {
    common::ActivateWindow(hwnd);
  }
  return TRUE;
}

HWND SetFocus(HWND hwnd) {
  if (hwnd && !common::FindCore(hwnd)) return nullptr;
  return common::MoveFocus(hwnd, true);
}

HWND GetFocus() { return common::g_focus; }

}  // namespace plat
