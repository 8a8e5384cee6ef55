// Making windows of registered classes, their default procedure and user
// data, finding them and their text.
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "platform/common/Controls.h"
#include "platform/common/Device.h"
#include "platform/common/Gdi.h"
#include "platform/common/WindowState.h"

namespace plat {
namespace common {

// A child window keeps parent as its parent and takes the id; any other window takes parent as its
// owner and its id is left as it was. A null title is stored as an empty string.
void SetIdentity(CWindowCore& window, const char* title, DWORD style, HWND parent, int id) {
  window.title = title ? title : "";
  window.style = style;
  if (style & WS_CHILD) {
    window.parent = parent;
    window.id = id;
  } else {
    window.owner = parent;
  }
}

// Runs after SetIdentity, because the client size comes from ViewOf, which needs the style for
// border and caption. With all four values CW_USEDEFAULT on a 1920 x 1080 screen, the frame is
// 1440 x 810 at (240, 135). A negative width or height gives an empty extent.
void InitFrame(CWindowCore& window, int x, int y, int width, int height) {
  const SIZE screen = ScreenSize();
  if (width == CW_USEDEFAULT) width = screen.cx * 3 / 4;
  if (height == CW_USEDEFAULT) height = screen.cy * 3 / 4;
  if (x == CW_USEDEFAULT) x = (screen.cx - width) / 2;
  if (y == CW_USEDEFAULT) y = (screen.cy - height) / 2;
  window.rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
  // The first restore after a minimise or maximise returns to this frame.
  window.restored = window.rect;
  window.enabled = (window.style & WS_DISABLED) == 0;
  window.client = SizeOf(ViewOf(window));
}

// Skips child windows and windows whose destruction has begun. Answers the first match in the
// order All gives.
HWND FindLocalWindow(const char* className, const char* title) {
  if (!className) return nullptr;
  for (const CWindowCore* w : WindowTable().All()) {
    if (w->destroying || w->parent || w->destroyStarted) continue;
    if (!SameClassName(w->className, className)) continue;
    if (title && !SameClassName(w->title, title)) continue;
    return w->handle;
  }
  return nullptr;
}

}  // namespace common

using common::CWindowCore;
using common::FindCore;

// Built-in control classes take their own path. It needs WS_CHILD and a live parent, and it uses
// x, y, width and height as they are. The low 16 bits go as the control's own style and the rest
// as the window style.
HWND CreateWindow(const char* className, const char* title, DWORD style, int x, int y, int width,
                  int height, HWND parent, int controlId, HINSTANCE, void* createParam) {
  ControlKind kind;
  if (common::ControlKindOfClass(className, style & 0xFFFF, &kind)) {
    if (!(style & WS_CHILD) || !FindCore(parent)) return nullptr;
    return common::MakeControlWindow(parent, kind, controlId, title, RECT{x, y, x + width, y + height},
                                     style & 0xFFFF, style & ~0xFFFFu);
  }
  const common::CWindowClass* c = common::FindWindowClass(className);
  const bool child = (style & WS_CHILD) != 0;
  // Fails for an unknown class, a parent that is given but not live, or a child without a parent.
  if (!c || (parent && !FindCore(parent)) || (child && !parent)) return nullptr;
  CWindowCore* w = common::NewWindowRecord(child);
  if (!w) return nullptr;
  // Copies the class part into the record, so it keeps its procedure, cursor and brush even if the
  // class is unregistered later.
  static_cast<common::CWindowClass&>(*w) = *c;
  common::SetIdentity(*w, title, style, parent, controlId);
  common::InitFrame(*w, x, y, width, height);
  // The native window is made before StartWindow places it, shows it and sends WM_CREATE.
  common::MakeNative(*w);
  return common::StartWindow(*w, createParam, true);
}

BOOL IsWindow(HWND hwnd) {
  if (FindCore(hwnd)) return TRUE;
  return common::ForeignWindowOp(hwnd, common::ForeignOp::kIsWindow, 0) ? TRUE : FALSE;
}

BOOL WatchWindow(HWND window, HWND notify, UINT message) {
  CWindowCore* w = FindCore(window);
  if (!w) return common::WatchForeignWindow(window, notify, message) ? TRUE : FALSE;
  // A pair added twice is posted twice when the window is destroyed.
  w->watchers.emplace_back(notify, message);
  return TRUE;
}

HWND FindWindow(const char* className, const char* title) {
  if (!className) return nullptr;
  if (HWND local = common::FindLocalWindow(className, title)) return local;
  // The dialog class is never looked for among other processes' windows.
  if (common::SameClassName(common::kDialogClassName, className)) return nullptr;
  return common::FindForeignWindow(className, title);
}

DWORD GetWindowThreadProcessId(HWND hwnd, DWORD* processId) {
  const DWORD process = FindCore(hwnd) ? static_cast<DWORD>(::getpid()) : common::ForeignWindowProcess(hwnd);
  if (!process) return 0;
  if (processId) *processId = process;
  return process;  // one thread per program: its id is the process's
}

// Answers the number of characters copied, without the terminator. With the title "Hello" and
// maxCount 4, the buffer gets "Hel" and the answer is 3.
int GetWindowText(HWND hwnd, char* buffer, int maxCount) {
  const CWindowCore* w = FindCore(hwnd);
  if (!buffer || maxCount <= 0) return 0;
  std::string text;
  if (w) {
    text = w->title;
    // For a control, ControlText may replace the stored title with the control's own text.
    common::ControlText(hwnd, &text);
  } else if (!common::ForeignWindowText(hwnd, &text)) {
    buffer[0] = 0;
    return 0;
  }
  const int n = std::min<int>(static_cast<int>(text.size()), maxCount - 1);
  std::copy_n(text.data(), n, buffer);
  buffer[n] = 0;
  return n;
}

LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  CWindowCore* w = FindCore(hwnd);
  if (!w) return 0;
  switch (msg) {
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      if (BeginPaint(hwnd, &ps)) EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND: {
      // Without a brush nothing is erased, and the answer says so.
      if (!common::FindGdi(w->classBrush, common::GdiKind::kBrush)) return 0;
      RECT r;
      GetClientRect(hwnd, &r);
      // Here wParam carries the device context to fill.
      FillRect(reinterpret_cast<HDC>(wParam), &r, w->classBrush);
      return 1;
    }
    case WM_SETTEXT:
      w->title = lParam ? reinterpret_cast<const char*>(lParam) : "";
      common::MarkForPaint(*w);
      common::TitleNative(*w);
      return TRUE;
    case WM_SETFONT:
      w->font = reinterpret_cast<HFONT>(wParam);
      return 0;
    case WM_SETCURSOR:
      if (w->classCursor) {
        SetCursor(w->classCursor);
        return TRUE;
      }
      // A child without a class cursor passes the message up to its parent, so the nearest
      // ancestor with a cursor sets it.
      return (w->style & WS_CHILD) ? SendMessage(w->parent, WM_SETCURSOR, wParam, lParam) : FALSE;
    case WM_ACTIVATE:
      // An activated window takes the focus unless it already holds it inside.
      if (LOWORD(wParam) != 0 && !common::IsInside(GetFocus(), hwnd)) SetFocus(hwnd);
      return 0;
    default:
      return 0;
  }
}

WNDPROC SubclassWindow(HWND hwnd, WNDPROC proc) {
  CWindowCore* w = FindCore(hwnd);
  // A null proc leaves the procedure unchanged and answers null. Otherwise the answer is the
  // previous procedure, for CallWindowProc.
  return w && proc ? std::exchange(w->proc, proc) : nullptr;
}

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return proc ? proc(hwnd, msg, wParam, lParam) : 0;
}

LPARAM GetWindowUserData(HWND hwnd) {
  const CWindowCore* w = FindCore(hwnd);
  return w ? w->userData : 0;
}

void SetWindowUserData(HWND hwnd, LPARAM data) {
  if (CWindowCore* w = FindCore(hwnd)) w->userData = data;
}

}  // namespace plat
