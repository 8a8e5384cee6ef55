#include "platform/desktop/KeyboardWatch.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>

#include "platform/common/WindowState.h"
#include "platform/desktop/App.h"
#include "platform/desktop/Pump.h"
#include "platform/desktop/WindowTable.h"

namespace plat::desktop {
namespace {

// Qt's word on the keyboard comes from our own windows' focus events: none
// comes when the keyboard moves on from nobody (a window of ours closed) to
// another program, so the program also looks now and then.
constexpr int kLookEveryMs = 200;

enum class Holder { kNobody, kThisProgram, kOtherProgram };

struct Look {
  xcb_window_t window = XCB_NONE;
  Holder holder = Holder::kNobody;
};

xcb_window_t g_lastSeen = XCB_NONE;
// No window has this id: the next look counts as a change.
constexpr xcb_window_t kLookAgain = 0xFFFFFFFFu;

xcb_atom_t AtomOf(xcb_connection_t* c, const char* name, std::uint16_t length) {
  xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, length, name), nullptr);
  const xcb_atom_t atom = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  std::free(r);
  return atom;
}

// With a window manager its active window (none while it focuses nothing),
// else the X input focus.
xcb_window_t KeyboardWindow(xcb_connection_t* c, xcb_window_t root) {
  if (!WindowManagerRunning()) {
    xcb_get_input_focus_reply_t* f = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const xcb_window_t focus = f ? f->focus : XCB_NONE;
    std::free(f);
    return focus == XCB_INPUT_FOCUS_POINTER_ROOT ? XCB_NONE : focus;
  }
  static const char kActive[] = "_NET_ACTIVE_WINDOW";
  static const xcb_atom_t active = AtomOf(c, kActive, sizeof kActive - 1);
  if (active == XCB_ATOM_NONE) return XCB_NONE;
  xcb_get_property_reply_t* p =
      xcb_get_property_reply(c, xcb_get_property(c, 0, root, active, XCB_ATOM_WINDOW, 0, 1), nullptr);
  xcb_window_t window = XCB_NONE;
  if (p && xcb_get_property_value_length(p) >= 4) window = *static_cast<xcb_window_t*>(xcb_get_property_value(p));
  std::free(p);
  return window;
}

// Every window this program made carries its connection's id base, those
// already gone too; another program's window that is gone has nobody's keyboard.
Look LookNow() {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) return Look{XCB_NONE, QApplication::activeWindow() ? Holder::kThisProgram : Holder::kOtherProgram};
  xcb_connection_t* c = x11->connection();
  const xcb_setup_t* setup = xcb_get_setup(c);
  const xcb_window_t root = xcb_setup_roots_iterator(setup).data->root;
  const xcb_window_t window = KeyboardWindow(c, root);
  if (window == XCB_NONE || window == root) return Look{window, Holder::kNobody};
  if ((window & ~setup->resource_id_mask) == setup->resource_id_base) return Look{window, Holder::kThisProgram};
  // A window manager names the window that had the keyboard until it has
  // heard that the window is gone.
  xcb_get_window_attributes_reply_t* a =
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
  const bool exists = a != nullptr;
  std::free(a);
  return Look{window, exists ? Holder::kOtherProgram : Holder::kNobody};
}

// Nobody's keyboard leaves the program as it is: in front when it was.
void Follow(const Look& look) {
  if (look.holder == Holder::kOtherProgram) {
    common::SetAppActive(false);
  } else if (look.holder == Holder::kThisProgram && !common::ProgramActive()) {
    // A window manager may still name a window of ours that is gone.
    if (const HWND h = WindowOfWidget(QWidget::find(look.window))) {
      common::ActivatedByDevice(h, WindowOfWidget(QApplication::focusWidget()));
    }
  }
}

}  // namespace

void WatchKeyboard() {
  g_lastSeen = LookNow().window;
  // A window's own activation tells the model which one is active; this
  // tells it that a window of the program took the keyboard (a message box
  // has no activation of its own), or that another program took it. Without
  // a window of its own the program does not come to the front.
  QObject::connect(qApp, &QGuiApplication::applicationStateChanged, qApp, [](Qt::ApplicationState state) {
    // While another program's answer is awaited only sent messages may
    // reach window procedures: the next look tells the change.
    if (InsideSendWait()) {
      g_lastSeen = kLookAgain;
      return;
    }
    CQtEntry entry;
    if (state == Qt::ApplicationActive) {
      if (const HWND h = WindowOfWidget(QApplication::activeWindow())) {
        common::ActivatedByDevice(h, WindowOfWidget(QApplication::focusWidget()));
      }
      return;
    }
    const Look look = LookNow();
    g_lastSeen = look.window;
    if (look.holder == Holder::kOtherProgram) common::SetAppActive(false);
  });
  auto* timer = new QTimer(qApp);
  QObject::connect(timer, &QTimer::timeout, qApp, [] {
    if (InsideSendWait()) return;
    CQtEntry entry;
    const Look look = LookNow();
    if (look.window == g_lastSeen) return;
    g_lastSeen = look.window;
    Follow(look);
  });
  timer->start(kLookEveryMs);
}

}  // namespace plat::desktop
