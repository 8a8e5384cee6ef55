// The program's activation as a whole: every window of the process, owned or
// not, shown or hidden, hears WM_ACTIVATEAPP(1) when the program comes to the
// front and (0) when another program takes it, and nothing while the
// foreground moves between its own windows (boxes, dialogs, pop-ups, an
// ownerless progress window), whoever moves it and however late.
#include <string>
#include <vector>

#include "tests/platform/contract/Contract.h"
#include "tests/platform/contract/User.h"
#if PLAT_CONTRACT_HEADLESS
#include "platform/include/plat/headless.h"
#else
#include "tests/platform/contract/PeerProcess.h"
#include "tests/platform/contract/PeerProtocol.h"
#include "tests/platform/contract/RealInput.h"
#endif

namespace {

using namespace plat;

constexpr int kTemplateId = 421;
const DLGITEMTEMPLATE kItems[] = {{CTL_DEFPUSHBUTTON, IDOK, "OK", 10, 10, 60, 24, 0}};
const DLGTEMPLATE kTemplate = {"Options", 200, 80, nullptr, 0, TRUE, kItems, 1};

// Ends on a message it posted to itself, so that it has been shown and active.
INT_PTR EndsOnceRunning(HWND dialog, UINT msg, WPARAM, LPARAM) {
  if (msg == WM_INITDIALOG) {
    PostMessage(dialog, WM_USER, 0, 0);
    return TRUE;
  }
  if (msg != WM_USER) return FALSE;
  EndDialog(dialog, IDOK);
  return TRUE;
}

class ProgramActivation : public contract::Contract {
 protected:
  void SetUp() override {
    Contract::SetUp();
    RegisterDialogResource(kTemplateId, &kTemplate);
  }
  void TearDown() override {
#if PLAT_CONTRACT_DESKTOP
    other.Stop();
#endif
    Contract::TearDown();
  }
  std::vector<WPARAM> ActivateApp(HWND hwnd) const {
    std::vector<WPARAM> out;
    for (const contract::Received& r : log) {
      if (r.hwnd == hwnd && r.msg == WM_ACTIVATEAPP) out.push_back(r.wParam);
    }
    return out;
  }
  // 1 or 0 as the window last heard, 2 before it heard any.
  WPARAM LastActivateApp(HWND hwnd) const {
    const std::vector<WPARAM> all = ActivateApp(hwnd);
    return all.empty() ? 2 : all.back();
  }
  bool HeardProgramLeft() const {
    for (const contract::Received& r : log) {
      if (r.msg == WM_ACTIVATEAPP && r.wParam == 0) return true;
    }
    return false;
  }
  // The last WM_ACTIVATE the window heard said it is active.
  bool LastActivationOn(HWND hwnd) const {
    for (auto r = log.rbegin(); r != log.rend(); ++r) {
      if (r->hwnd == hwnd && r->msg == WM_ACTIVATE) return LOWORD(r->wParam) != 0;
    }
    return false;
  }
  // A game's start: the main window made hidden, then the ownerless
  // "Restoring" window shown over it.
  void StartHiddenWithProgressWindow() {
    main = Create(WS_OVERLAPPED | WS_CAPTION, 40, 40, 400, 300, "Game");
    ASSERT_NE(main, nullptr);
    progress = Create(WS_POPUP | WS_DLGFRAME | WS_VISIBLE, 200, 200, 300, 150, "Restoring");
    ASSERT_NE(progress, nullptr);
  }
  // The user activates the window, and the program has heard of it.
  void UserActivates(HWND hwnd) {
    contract::user::Activate(hwnd);
    ASSERT_TRUE(contract::PumpUntil([&] { return LastActivationOn(hwnd) && LastActivateApp(hwnd) != 0; }));
  }
  // Another program takes the keyboard, and this one has heard of it.
  void SwitchToAnotherProgram(HWND watched) {
#if PLAT_CONTRACT_HEADLESS
    headless::SetAppActive(FALSE);
#else
    if (!peer) {
      hook = [this](HWND, UINT m, WPARAM w, LPARAM, LRESULT* r) {
        if (m != contract::ReadyMessage()) return false;
        peer = WParamToHandle(w);
        *r = 1;
        return true;
      };
      ASSERT_TRUE(other.Start("serve", watched));
      ASSERT_TRUE(contract::PumpUntil([this] { return peer != nullptr; })) << "the other program did not start";
      ShowWindow(peer, SW_SHOWNORMAL);
    }
    // A window manager still busy with windows shown just before may keep
    // the keyboard with one of those: the person clicks again.
    const std::string name = std::string("'^") + contract::kPeerTitle + "$'";
    for (int attempt = 0; attempt < 5 && LastActivateApp(watched) != 0; ++attempt) {
      contract::Xdotool("search --sync --name " + name + " windowactivate --sync 2>/dev/null || " +
                        "timeout 10 xdotool search --name " + name + " windowfocus --sync");
      contract::PumpUntil([&] { return LastActivateApp(watched) == 0; }, 2000);
    }
#endif
    ASSERT_EQ(LastActivateApp(watched), 0u) << "the program never heard";
  }

  HWND main = nullptr;
  HWND progress = nullptr;
#if PLAT_CONTRACT_DESKTOP
  contract::CPeerProcess other;
  HWND peer = nullptr;
#endif
};

TEST_F(ProgramActivation, TheFirstWindowShownBringsTheProgramToTheFrontForEveryWindowHiddenOnesToo) {
  StartHiddenWithProgressWindow();
  // At once: the window manager may give the keyboard late, or never.
  EXPECT_EQ(ActivateApp(main), std::vector<WPARAM>{1});
  EXPECT_EQ(ActivateApp(progress), std::vector<WPARAM>{1});
  EXPECT_TRUE(LastActivationOn(progress));
  EXPECT_FALSE(IsWindowVisible(main));
}

TEST_F(ProgramActivation, BoxesAndDialogsOverAHiddenOwnerAreWindowsOfTheProgram) {
  StartHiddenWithProgressWindow();
  for (int box = 0; box < 2; ++box) {
    contract::user::AnswerNextMessageBox([] { return IDOK; });
    EXPECT_EQ(MessageBox(main, "Playback info", "INFO", MB_OK | MB_SETFOREGROUND), IDOK);
  }
  EXPECT_EQ(DialogBoxParam(GetModuleInstance(), kTemplateId, main, EndsOnceRunning, 0), IDOK);
  EXPECT_EQ(DialogBoxParam(GetModuleInstance(), kTemplateId, nullptr, EndsOnceRunning, 0), IDOK);
  UserActivates(progress);  // where the window manager puts the keyboard once they are gone
  EXPECT_FALSE(HeardProgramLeft());
  EXPECT_EQ(LastActivateApp(main), 1u);
  EXPECT_TRUE(LastActivationOn(progress));
}

TEST_F(ProgramActivation, AWindowManagerActivatingAnOwnerlessWindowIsNoSwitchOfProgram) {
  StartHiddenWithProgressWindow();
  HWND popup = Create(WS_POPUP | WS_VISIBLE, 60, 60, 200, 100, "Popup");
  ASSERT_NE(popup, nullptr);
  UserActivates(progress);
  UserActivates(popup);
  UserActivates(progress);
  EXPECT_FALSE(HeardProgramLeft());
  EXPECT_EQ(ActivateApp(main), std::vector<WPARAM>{1});
  EXPECT_TRUE(LastActivationOn(progress));
  EXPECT_FALSE(LastActivationOn(popup));
}

TEST_F(ProgramActivation, KeyboardArrivingLateChangesNothingAndTheEndOfTheRestoreKeepsTheFront) {
  StartHiddenWithProgressWindow();
  ShowWindow(main, SW_SHOWNORMAL);  // the restore ends: the table comes, the progress window goes
  DestroyWindow(progress);
  EXPECT_TRUE(LastActivationOn(main));
  UserActivates(main);
  EXPECT_EQ(ActivateApp(main), std::vector<WPARAM>{1});
}

TEST_F(ProgramActivation, APopupOverTheWindowComesAndGoesWithinTheProgram) {
  main = Create(WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 40, 40, 400, 300, "Game");
  ASSERT_NE(main, nullptr);
  HWND popup = CreateWindow("Contract0", "Popup", WS_POPUP, 60, 60, 200, 100, main, 0, GetModuleInstance(), nullptr);
  ASSERT_NE(popup, nullptr);
  ShowWindow(popup, SW_SHOW);
  EXPECT_TRUE(LastActivationOn(popup));
  DestroyWindow(popup);
  EXPECT_TRUE(LastActivationOn(main));  // the owner takes the front back
  EXPECT_EQ(ActivateApp(main), std::vector<WPARAM>{1});
}

TEST_F(ProgramActivation, MinimisingTheLastShownWindowLeavesTheFrontAndRestoringTakesItBack) {
  StartHiddenWithProgressWindow();
  ShowWindow(main, SW_SHOWNORMAL);
  ShowWindow(main, SW_MINIMIZE);  // the progress window is still shown: the program stays
  EXPECT_FALSE(HeardProgramLeft());
  EXPECT_TRUE(LastActivationOn(progress));
  DestroyWindow(progress);  // nothing of the program is shown now
  EXPECT_EQ(ActivateApp(main), (std::vector<WPARAM>{1, 0}));
  ShowWindow(main, SW_RESTORE);
  EXPECT_EQ(ActivateApp(main), (std::vector<WPARAM>{1, 0, 1}));
  ShowWindow(main, SW_MINIMIZE);
  EXPECT_EQ(ActivateApp(main), (std::vector<WPARAM>{1, 0, 1, 0}));
  ShowWindow(main, SW_RESTORE);
  EXPECT_EQ(ActivateApp(main), (std::vector<WPARAM>{1, 0, 1, 0, 1}));
  EXPECT_TRUE(LastActivationOn(main));
}

TEST_F(ProgramActivation, AnotherProgramTakingTheFrontTellsEveryWindowAndComingBackToo) {
  StartHiddenWithProgressWindow();
  SwitchToAnotherProgram(main);
  EXPECT_EQ(ActivateApp(main), (std::vector<WPARAM>{1, 0}));
  EXPECT_EQ(ActivateApp(progress), (std::vector<WPARAM>{1, 0}));
  EXPECT_FALSE(LastActivationOn(progress));
  UserActivates(progress);
  EXPECT_EQ(ActivateApp(main), (std::vector<WPARAM>{1, 0, 1}));
  EXPECT_EQ(ActivateApp(progress), (std::vector<WPARAM>{1, 0, 1}));
  EXPECT_TRUE(LastActivationOn(progress));
  // Twice, with the table shown.
  ShowWindow(main, SW_SHOWNORMAL);
  DestroyWindow(progress);
  UserActivates(main);
  SwitchToAnotherProgram(main);
  UserActivates(main);
  EXPECT_EQ(ActivateApp(main), (std::vector<WPARAM>{1, 0, 1, 0, 1}));
}

}  // namespace
