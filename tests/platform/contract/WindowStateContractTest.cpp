// Window state on every device: classes and creation, frames, showing and
// maximising, activation and focus, finding, closing, subclassing, and
// handles that name no window. What only one device can show ends in its name.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/platform/contract/Contract.h"
#if PLAT_CONTRACT_HEADLESS
#include "platform/include/plat/headless.h"
#endif

namespace {

using namespace plat;

// Fixture over the contract base, whose message log and hook these helpers read and set; each test
// starts from the base's own setup.
class WindowState : public contract::Contract {
 protected:
  // wParam of every msg the window received, in order.
  std::vector<WPARAM> Params(HWND hwnd, UINT msg) const {
    // Scans the whole log on every call, so it sees everything since the last log.clear(). An
    // empty result means the window never got msg, and the tests that call back() on it rely on at
    // least one having arrived.
    std::vector<WPARAM> out;
    for (const contract::Received& r : log) {
      if (r.hwnd == hwnd && r.msg == msg) out.push_back(r.wParam);
    }
    return out;
  }
  // The limits the state tests ask for: a large minimum and a small maximum.
  void AskForLimits() {
    // The hook answers WM_GETMINMAXINFO itself: returning true marks it handled, with *r = 0 as
    // its result. The minimum tracking size of 650x510 is larger than the maximum of 408x287. The
    // headless maximise test expects a 400x259 client area from that maximum, so 8 and 28 are what
    // the frame takes there.
    hook = [](HWND, UINT m, WPARAM, LPARAM l, LRESULT* r) {
      if (m != WM_GETMINMAXINFO) return false;
      auto* mmi = reinterpret_cast<MINMAXINFO*>(l);
      mmi->ptMinTrackSize = POINT{650, 510};
      mmi->ptMaxTrackSize = POINT{400 + 8, 259 + 28};
      *r = 0;
      return true;
    };
  }
};

// One registered class is enough to check that RegisterClass returns 0 for a repeated name, a
// built-in control name, a null name, a null procedure and a null WNDCLASS. CreateWindow of a
// class never registered gives null.
TEST_F(WindowState, ClassesAreUniqueAndComplete) {
  ASSERT_NE(Register("Game"), 0);
  WNDCLASS wc{};
  wc.lpfnWndProc = DefWindowProc;
  wc.lpszClassName = "game";  // class names ignore case
  EXPECT_EQ(RegisterClass(&wc), 0);
  wc.lpszClassName = "BUTTON";
  EXPECT_EQ(RegisterClass(&wc), 0);
  wc.lpszClassName = nullptr;
  EXPECT_EQ(RegisterClass(&wc), 0);
  // A name not yet used, so the null procedure set just below is the only reason this registration
  // can fail.
  wc.lpszClassName = "Other";
  wc.lpfnWndProc = nullptr;
  EXPECT_EQ(RegisterClass(&wc), 0);
  EXPECT_EQ(RegisterClass(nullptr), 0);
  EXPECT_EQ(CreateWindow("Missing", "", 0, 0, 0, 10, 10, nullptr, 0, nullptr, nullptr), nullptr);
}

TEST_F(WindowState, CreationSendsCreateWithTheParamAndMinusOneRefuses) {
  LRESULT createAnswer = 0;
  // createAnswer is captured by reference, so setting it to -1 later changes the answer the hook
  // gives to the second creation.
  hook = [&](HWND, UINT m, WPARAM, LPARAM, LRESULT* r) {
    if (m != WM_CREATE) return false;
    *r = createAnswer;
    return true;
  };
  int token = 0;
  HWND h = Create(WS_POPUP, 0, 0, 100, 50, "Craps", &token);
  ASSERT_NE(h, nullptr);
  // At least WM_GETMINMAXINFO and WM_CREATE must have arrived before their order and the param can
  // be read. The contract wants the WM_CREATE lParam to be the param pointer itself.
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[1].lParam, reinterpret_cast<LPARAM>(&token));
  EXPECT_EQ(log.front().msg, WM_GETMINMAXINFO);
  EXPECT_EQ(log[1].msg, WM_CREATE);
  EXPECT_FALSE(IsWindowVisible(h));
  char title[16];
  // The return is the number of characters copied, without the terminator. With a 3-byte buffer,
  // two characters and the terminator fit, so "Cr" and 2.
  EXPECT_EQ(GetWindowText(h, title, sizeof title), 5);
  EXPECT_STREQ(title, "Craps");
  EXPECT_EQ(GetWindowText(h, title, 3), 2);
  EXPECT_STREQ(title, "Cr");

  // log is cleared so that the checks below see only the refused creation: a -1 from WM_CREATE
  // makes Create return null, and WM_DESTROY is the last message the half-made window gets.
  createAnswer = -1;
  log.clear();
  EXPECT_EQ(Create(WS_POPUP, 0, 0, 10, 10, ""), nullptr);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().msg, WM_DESTROY);
}

// The window is sized as a 640x480 client area plus a frame on each side and a caption on top.
// With fw 4 and ch 20, for example, that is 648x508 at (100,50), and the client origin is on
// screen at (104,74).
TEST_F(WindowState, FramedClientAreaAndGeometry) {
  const int fw = GetSystemMetrics(SM_CXFRAME), ch = GetSystemMetrics(SM_CYCAPTION);
  HWND h = Create(WS_OVERLAPPEDWINDOW, 100, 50, 640 + 2 * fw, 480 + 2 * fw + ch);
  RECT r;
  ASSERT_TRUE(GetClientRect(h, &r));
  EXPECT_EQ(r.right, 640);
  EXPECT_EQ(r.bottom, 480);
  ASSERT_TRUE(GetWindowRect(h, &r));
  EXPECT_EQ(r.left, 100);
  EXPECT_EQ(r.top, 50);
  POINT p{0, 0};
  ClientToScreen(h, &p);
  EXPECT_EQ(p.x, 100 + fw);
  EXPECT_EQ(p.y, 50 + fw + ch);
  // ScreenToClient undoes ClientToScreen, so the point comes back to (0,0).
  ScreenToClient(h, &p);
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.y, 0);
}

TEST_F(WindowState, ShowMaximiseRestoreAndMinimiseAreReported) {
  AskForLimits();
  HWND h = Create(WS_OVERLAPPEDWINDOW, 0, 0, 300, 200);
  // ShowWindow returns whether the window was visible before the call: false here, since Create
  // left it hidden, and true at the restore below.
  EXPECT_FALSE(ShowWindow(h, SW_SHOWMAXIMIZED));
  EXPECT_TRUE(IsWindowVisible(h));
  EXPECT_TRUE(IsZoomed(h));
  // Params(...).back() is the wParam of the last WM_SIZE, so each check reads the state change
  // just made.
  EXPECT_EQ(Params(h, WM_SIZE).back(), static_cast<WPARAM>(SIZE_MAXIMIZED));
  EXPECT_TRUE(ShowWindow(h, SW_RESTORE));
  EXPECT_FALSE(IsZoomed(h));
  ShowWindow(h, SW_MINIMIZE);
  EXPECT_TRUE(IsIconic(h));
  EXPECT_EQ(Params(h, WM_SIZE).back(), static_cast<WPARAM>(SIZE_MINIMIZED));
  ShowWindow(h, SW_HIDE);
  EXPECT_FALSE(IsWindowVisible(h));
}

// The maximised size is what maximising gives; it does not bound the
// sizes the window may take otherwise (the tracking size does).
TEST_F(WindowState, TheMaximisedSizeDoesNotLimitOtherSizes) {
  // Only ptMaxSize is set; the tracking sizes keep their defaults, so MoveWindow can take the
  // window past 300x200.
  hook = [](HWND, UINT m, WPARAM, LPARAM l, LRESULT* r) {
    if (m != WM_GETMINMAXINFO) return false;
    reinterpret_cast<MINMAXINFO*>(l)->ptMaxSize = POINT{300, 200};
    *r = 0;
    return true;
  };
  HWND h = Create(WS_OVERLAPPEDWINDOW, 0, 0, 200, 150);
  ShowWindow(h, SW_SHOW);
  ASSERT_TRUE(MoveWindow(h, 0, 0, 500, 400, TRUE));
  RECT r;
  GetWindowRect(h, &r);
  EXPECT_EQ(r.right - r.left, 500);
  EXPECT_EQ(r.bottom - r.top, 400);
  ShowWindow(h, SW_SHOWMAXIMIZED);
  GetWindowRect(h, &r);
  EXPECT_EQ(r.right - r.left, 300);
  EXPECT_EQ(r.bottom - r.top, 200);
}

// Every window of the process is one program: a window of another class
// and owner chain is no other program.
TEST_F(WindowState, ShowingActivatesAndSendsActivateApp) {
  ASSERT_NE(Register("Main Client"), 0);
  HWND other = CreateOf("Main Client", WS_POPUP, 0, 0, 640, 480);
  HWND h = Create(WS_POPUP, 0, 0, 640, 480, "");
  // Showing the window activates the program, so both of its windows, including the one never
  // shown, get WM_ACTIVATEAPP 1.
  ShowWindow(h, SW_SHOWNORMAL);
  EXPECT_EQ(GetFocus(), h);
  EXPECT_EQ(Params(h, WM_ACTIVATEAPP), std::vector<WPARAM>{1});
  EXPECT_EQ(Params(other, WM_ACTIVATEAPP), std::vector<WPARAM>{1});
  // Moving activation within the program deactivates h (WM_ACTIVATE 1 then 0) and sends no further
  // WM_ACTIVATEAPP.
  SetForegroundWindow(other);
  EXPECT_EQ(Params(h, WM_ACTIVATEAPP), std::vector<WPARAM>{1});
  EXPECT_EQ(Params(h, WM_ACTIVATE), (std::vector<WPARAM>{1, 0}));
  SetForegroundWindow(h);
  ShowWindow(h, SW_HIDE);  // nothing of the program is shown: another one is in front
  // After the hide, each window holds exactly one 1 and one 0: the program was activated once and
  // deactivated once.
  EXPECT_EQ(Params(h, WM_ACTIVATEAPP), (std::vector<WPARAM>{1, 0}));
  EXPECT_EQ(Params(other, WM_ACTIVATEAPP), (std::vector<WPARAM>{1, 0}));
}

TEST_F(WindowState, FindWindowByClassAndTitle) {
  ASSERT_NE(Register("Craps"), 0);
  ASSERT_NE(Register("Main Client"), 0);
  HWND a = CreateOf("Craps", WS_POPUP, 0, 0, 640, 480, "Craps");
  HWND b = CreateOf("Main Client", WS_POPUP, 0, 0, 640, 480, "Relay");
  // A null title matches any title, and a class name matches in any case. A title that is given
  // must match, and a null class finds nothing.
  EXPECT_EQ(FindWindow("Craps", nullptr), a);
  EXPECT_EQ(FindWindow("craps", "Craps"), a);
  EXPECT_EQ(FindWindow("Craps", "Other"), nullptr);
  EXPECT_EQ(FindWindow("Main Client", nullptr), b);
  EXPECT_EQ(FindWindow("Nobody", nullptr), nullptr);
  EXPECT_EQ(FindWindow(nullptr, nullptr), nullptr);
  DestroyWindow(a);
  // A destroyed window is no longer found under its class.
  EXPECT_EQ(FindWindow("Craps", nullptr), nullptr);
}

TEST_F(WindowState, CloseDestroysByDefault) {
  HWND h = Create(WS_POPUP, 0, 0, 640, 480);
  // No hook handles WM_CLOSE, so default processing destroys the window within the SendMessage
  // call.
  SendMessage(h, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(h));
}

// The procedure SubclassWindow replaced is kept in this global, because CountPaints, a plain
// function, has no other way to reach it; g_painted counts the WM_PAINTs that pass through.
WNDPROC g_editProc = nullptr;
int g_painted = 0;

LRESULT CountPaints(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_PAINT) ++g_painted;
  // Every message, WM_PAINT included, is passed on to the edit's own procedure, so the control
  // keeps working.
  return CallWindowProc(g_editProc, w, m, wp, lp);
}

TEST_F(WindowState, SubclassingAndUserData) {
  HWND h = Create(WS_POPUP, 0, 0, 640, 480);
  HWND edit = CreateWindow("EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, h, 5, nullptr, nullptr);
  ASSERT_NE(edit, nullptr);
  g_painted = 0;
  g_editProc = SubclassWindow(edit, CountPaints);
  ASSERT_NE(g_editProc, nullptr);
  // Invalidating and then updating delivers exactly one WM_PAINT through the subclass procedure.
  InvalidateRect(edit, nullptr, TRUE);
  UpdateWindow(edit);
  EXPECT_EQ(g_painted, 1);
  SetWindowText(edit, "typed");  // still reaches the control's own procedure
  char buf[16];
  GetWindowText(edit, buf, sizeof buf);
  EXPECT_STREQ(buf, "typed");
  // User data set on a window reads back unchanged.
  SetWindowUserData(h, 1234);
  EXPECT_EQ(GetWindowUserData(h), 1234);
}

TEST_F(WindowState, NullAndUnknownHandlesFail) {
  HWND bogus = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(0xDEAD0));
  // Every call is made with both a null handle and a handle to no window, and each must report
  // failure (FALSE, 0 or null) rather than act.
  for (HWND h : {static_cast<HWND>(nullptr), bogus}) {
    EXPECT_FALSE(IsWindow(h));
    EXPECT_FALSE(DestroyWindow(h));
    EXPECT_FALSE(ShowWindow(h, SW_SHOW));
    EXPECT_FALSE(UpdateWindow(h));
    EXPECT_FALSE(InvalidateRect(h, nullptr, TRUE));
    EXPECT_FALSE(IsWindowVisible(h));
    EXPECT_FALSE(SetForegroundWindow(h));
    EXPECT_FALSE(EnableWindow(h, TRUE));
    EXPECT_FALSE(SetWindowText(h, "x"));
    char buf[4] = "abc";
    EXPECT_EQ(GetWindowText(h, buf, sizeof buf), 0);
    RECT r;
    EXPECT_FALSE(GetClientRect(h, &r));
    EXPECT_FALSE(GetWindowRect(h, &r));
    EXPECT_FALSE(MoveWindow(h, 0, 0, 1, 1, TRUE));
    POINT p{};
    EXPECT_FALSE(ScreenToClient(h, &p));
    EXPECT_EQ(SendMessage(h, WM_USER, 1, 2), 0);
    EXPECT_EQ(GetParent(h), nullptr);
    EXPECT_EQ(SubclassWindow(h, DefWindowProc), nullptr);
    EXPECT_EQ(GetWindowUserData(h), 0);
    // The call has no result to check; the test only makes it with a handle that names no window.
    SetWindowUserData(h, 5);
    EXPECT_EQ(DefWindowProc(h, WM_CLOSE, 0, 0), 0);
    EXPECT_EQ(CreateWindow("EDIT", "", WS_CHILD, 0, 0, 1, 1, h, 1, nullptr, nullptr), nullptr);
    EXPECT_EQ(GetDC(bogus), nullptr);
    EXPECT_EQ(ReleaseDC(h, reinterpret_cast<HDC>(bogus)), 0);
    EXPECT_EQ(GetDlgItem(h, 1), nullptr);
  }
  // After the loop, the queue, accelerator and cursor calls get a handle that names no window or
  // null pointers, and each returns failure.
  MSG m{};
  EXPECT_FALSE(PostMessage(bogus, WM_USER, 0, 0));
  EXPECT_FALSE(PeekMessage(&m, bogus, 0, 0, PM_REMOVE));
  EXPECT_FALSE(PeekMessage(nullptr, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(DispatchMessage(nullptr), 0);
  EXPECT_FALSE(TranslateMessage(nullptr));
  EXPECT_EQ(TranslateAccelerator(bogus, nullptr, &m), 0);
  EXPECT_FALSE(DestroyAcceleratorTable(reinterpret_cast<HACCEL>(bogus)));
  EXPECT_EQ(SetCursor(reinterpret_cast<HCURSOR>(bogus)), nullptr);
}

#if PLAT_CONTRACT_HEADLESS
// Without scaling, a maximised window's client area grows to the limit.
TEST_F(WindowState, AMaximisedClientAreaGrowsToTheLimitHeadless) {
  AskForLimits();
  HWND h = Create(WS_OVERLAPPEDWINDOW, 0, 0, 300, 200);
  ShowWindow(h, SW_SHOWMAXIMIZED);
  RECT r;
  GetClientRect(h, &r);
  // Maximising is capped by the 408x287 maximum tracking size, not the larger minimum, which
  // leaves a 400x259 client area.
  EXPECT_EQ(r.right, 400);  // limited by the maximum tracking size
  EXPECT_EQ(r.bottom, 259);
  ShowWindow(h, SW_RESTORE);
  GetWindowRect(h, &r);
  // Restoring brings back the 300-wide window size it had before the maximise.
  EXPECT_EQ(r.right - r.left, 300);
}

TEST_F(WindowState, TheScriptedUserActivatesHeadless) {
  ASSERT_NE(Register("Main Client"), 0);
  HWND other = CreateOf("Main Client", WS_POPUP, 0, 0, 640, 480);
  HWND h = Create(WS_POPUP, 0, 0, 640, 480, "");
  ShowWindow(h, SW_SHOWNORMAL);
  // The headless device's foreground window follows both ShowWindow and SetForegroundWindow.
  EXPECT_EQ(headless::ForegroundWindow(), h);
  SetForegroundWindow(other);
  EXPECT_EQ(headless::ForegroundWindow(), other);
  // SetAppActive stands in for the user switching programs; each call sends WM_ACTIVATEAPP with
  // its flag.
  headless::SetAppActive(TRUE);
  EXPECT_EQ(Params(h, WM_ACTIVATEAPP).back(), 1u);
  headless::SetAppActive(FALSE);
  EXPECT_EQ(Params(h, WM_ACTIVATEAPP).back(), 0u);
}

// Only the in-memory device makes child windows of a program's classes.
TEST_F(WindowState, DestroySendsDestroyToTheWindowAndItsChildrenHeadless) {
  ASSERT_NE(Register("Child"), 0);
  HWND h = Create(WS_POPUP, 0, 0, 640, 480);
  // A child of a class the program registered, with control id 7, which GetDlgItem and
  // GetDlgCtrlID must map both ways.
  HWND c = CreateWindow("Child", "", WS_CHILD | WS_VISIBLE, 10, 10, 20, 20, h, 7, nullptr, nullptr);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(GetParent(c), h);
  EXPECT_EQ(GetDlgItem(h, 7), c);
  EXPECT_EQ(GetDlgCtrlID(c), 7);
  EXPECT_TRUE(DestroyWindow(h));
  EXPECT_FALSE(IsWindow(h));
  EXPECT_FALSE(IsWindow(c));
  // The WM_DESTROY messages are collected in the order received, so the parent must hear of its
  // destruction before its child.
  std::vector<std::string> order;
  for (const contract::Received& r : log) {
    if (r.msg == WM_DESTROY) order.push_back(r.hwnd == h ? "parent" : r.hwnd == c ? "child" : "other");
  }
  EXPECT_EQ(order, (std::vector<std::string>{"parent", "child"}));
  // Once destroyed, the handle names no window, so a second DestroyWindow fails.
  EXPECT_FALSE(DestroyWindow(h));
}

// A message box for a window that is none would wait for a real user.
TEST_F(WindowState, UnknownHandlesHaveNoPictureAndNoMessageBoxHeadless) {
  HWND bogus = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(0xDEAD0));
  for (HWND h : {static_cast<HWND>(nullptr), bogus}) {
    // Neither a pixel nor a PNG can be had for a handle that names no window: Pixel returns
    // CLR_INVALID and SavePng fails.
    EXPECT_EQ(headless::Pixel(h, 0, 0), CLR_INVALID);
    EXPECT_FALSE(headless::SavePng(h, "/tmp/never.png"));
    EXPECT_EQ(MessageBox(bogus, "x", "y", MB_OK), 0);
  }
}

// Three entries: F1 as a virtual key gives command 104, Ctrl+Q as a virtual key gives 105, and 'x'
// without FVIRTKEY matches the character and gives 106.
const ACCEL kAccel[] = {{FVIRTKEY, static_cast<WORD>(VK_F1), 104}, {FVIRTKEY | FCONTROL, 'Q', 105}, {0, 'x', 106}};

TEST_F(WindowState, AcceleratorsOfScriptedKeysSendCommandsHeadless) {
  // The table is registered under resource id 103; id 999 is never registered, so loading it gives
  // null.
  RegisterAcceleratorResource(103, kAccel, 3);
  HWND h = Create(WS_POPUP, 0, 0, 640, 480);
  HACCEL acc = LoadAccelerators(GetModuleInstance(), 103);
  ASSERT_NE(acc, nullptr);
  EXPECT_EQ(LoadAccelerators(GetModuleInstance(), 999), nullptr);
  headless::PostKey(h, VK_F1, TRUE, FALSE);
  headless::PostKey(h, 'Q', TRUE, FALSE);  // without control: no match
  // Ctrl is held down between these posts and released after, so only the second 'Q' carries the
  // control state.
  headless::PostKey(h, VK_CONTROL, TRUE, FALSE);
  headless::PostKey(h, 'Q', TRUE, FALSE);
  headless::PostKey(h, VK_CONTROL, FALSE, FALSE);
  headless::PostChar(h, 'x', FALSE);
  MSG m;
  int translated = 0;
  while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) translated += TranslateAccelerator(h, acc, &m);
  // F1, Ctrl+Q and the 'x' character translate; the plain 'Q' and the Ctrl key events themselves
  // do not.
  EXPECT_EQ(translated, 3);
  // The high word 1 of each WM_COMMAND wParam marks a command that came from an accelerator.
  EXPECT_EQ(Params(h, WM_COMMAND), (std::vector<WPARAM>{MAKEWPARAM(104, 1), MAKEWPARAM(105, 1), MAKEWPARAM(106, 1)}));
  EXPECT_TRUE(DestroyAcceleratorTable(acc));
  // Once the table is destroyed, translating with it returns 0.
  EXPECT_EQ(TranslateAccelerator(h, acc, &m), 0);
}

TEST_F(WindowState, TheCursorSetIsTheOneShownHeadless) {
  // Resource 106 is registered as the hand cursor; 107 and the system id 12345 are not known, so
  // loading them gives null.
  RegisterCursorResource(106, IDC_HAND);
  HCURSOR hand = LoadCursor(GetModuleInstance(), 106);
  HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
  ASSERT_NE(hand, nullptr);
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(LoadCursor(GetModuleInstance(), 107), nullptr);
  EXPECT_EQ(LoadCursor(nullptr, 12345), nullptr);
  EXPECT_EQ(headless::CurrentCursor(), IDC_ARROW);  // the pointer starts as the arrow
  // SetCursor returns the cursor shown before it, and the headless device reports the one shown
  // now.
  EXPECT_EQ(SetCursor(hand), arrow);
  EXPECT_EQ(headless::CurrentCursor(), IDC_HAND);
  EXPECT_EQ(SetCursor(arrow), hand);
  EXPECT_EQ(headless::CurrentCursor(), IDC_ARROW);
  EXPECT_NE(LoadIcon(GetModuleInstance(), 133), nullptr);
}

TEST_F(WindowState, ScreenMetricsFollowTheScriptedScreenHeadless) {
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
  // The scripted screen replaces the starting 1024x768. Its depth of 8 shows in the screen DC's
  // BITSPIXEL, while RC_PALETTE stays unset.
  headless::SetScreen(640, 480, 8);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 640);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 480);
  HDC screen = GetDC(nullptr);
  EXPECT_EQ(GetDeviceCaps(screen, BITSPIXEL), 8);
  EXPECT_EQ(GetDeviceCaps(screen, RASTERCAPS) & RC_PALETTE, 0);
  ReleaseDC(nullptr, screen);
}
#endif

#if PLAT_CONTRACT_DESKTOP
// The program hears from the display server that it lost the keyboard.
TEST_F(WindowState, ActivationIsReportedBothWaysOnDesktop) {
  HWND hwnd = Create(WS_POPUP, 0, 0, 320, 240);
  ASSERT_NE(hwnd, nullptr);
  ShowWindow(hwnd, SW_SHOWMAXIMIZED);
  // Gives the display server time to map and maximise the window before the test looks at
  // activation.
  contract::PumpFor(300);
  auto lastActiveApp = [&] {
    const std::vector<WPARAM> all = Params(hwnd, WM_ACTIVATEAPP);
    // 2 is neither activation flag, so an empty log can satisfy neither wait below.
    return all.empty() ? WPARAM{2} : all.back();
  };
  ShowWindow(hwnd, SW_HIDE);
  // Hiding the program's only shown window must bring WM_ACTIVATEAPP 0 from the display server,
  // and showing it again 1, each within the pump's limit.
  ASSERT_TRUE(contract::PumpUntil([&] { return lastActiveApp() == 0; }));
  ShowWindow(hwnd, SW_SHOWNORMAL);
  ASSERT_TRUE(contract::PumpUntil([&] { return lastActiveApp() == 1; }));
}
#endif

}  // namespace
