/*
 * Runs a program in-process against a real `CMainClient` whose account store lives under `root`,
 * so separate `Run` calls share a balance and a saved game. That includes a run after a killed
 * child. The constructor stages the games folder from the sheet once and installs idle hooks.
 * `Run` resets the headless backend, creates the main client and switches into the program's
 * folder. It then runs the program, flushes, and records the final balance. Two file-scope
 * pointers let the capture-less hooks reach the running session and main client; they are set only
 * inside `Run`.
 */
#include "tests/support/MainClientSession.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "artwork/Generator.h"
#include "framework/link/MainClientName.h"
#include "framework/link/Restore.h"
#include "framework/shell/ShellGlobals.h"
#include "mainclient/MainClient.h"
#include "platform/include/plat/plat.h"

namespace {

// Null outside `Run`, which is why each hook checks them before use.
CMainClientSession* gSession = nullptr;
CMainClient* gMainClient = nullptr;

}  // namespace

CMainClientSession::CMainClientSession(std::string root, const GameDefinition& game, std::string program,
                                       const artwork::Sheet& sheet)
    : root_(std::move(root)), program_name_(std::move(program)), program_(game) {
  // On each idle: makes the program active when its window exists and is inactive, reinstalls this
  // session's server random source, and flushes the main client so what the program sent is booked
  // as the run goes.
  program_.script.everyIdle = [] {
    if (gMainWindow != nullptr && !gActive) plat::headless::SetAppActive(plat::TRUE);
    if (gSession != nullptr) game::SetServerRandomSource(gSession->serverRandom);
    if (gMainClient != nullptr) gMainClient->Flush();
  };
  program_.script.describe = [] {
    return gSession != nullptr && gSession->describe ? gSession->describe() : std::string();
  };
  folder_ = root_ + "/games/" + program_name_;
  std::error_code error;
  // A folder that already has `res` is reused untouched, so sessions on one root share the staged
  // artwork. Failing to stage aborts, since nothing can run without it.
  if (std::filesystem::exists(folder_ + "/res", error)) return;
  std::filesystem::create_directories(folder_, error);
  if (error || !artwork::WriteSheet(root_, sheet)) std::abort();
  // Without the wave files every sound is played, and logged, by its name.
  std::filesystem::remove_all(root_ + "/games/wav", error);
}

void CMainClientSession::When(std::function<bool()> condition, std::function<void()> action) {
  program_.script.When(std::move(condition), std::move(action));
}

void CMainClientSession::Then(std::function<void()> action) { program_.script.Then(std::move(action)); }

int CMainClientSession::Run(int hidden) {
  // The reset comes first so that `startClock` and the box handler apply to the fresh backend; a
  // `startClock` of 0 keeps the backend's own start.
  plat::headless::Reset();
  if (startClock != 0) plat::headless::SetClock(startClock);
  // A program starts in a process of its own, with no saved-game logs.
  ResetPlaybackObjects();
  plat::headless::SetMessageBoxHandler(boxAnswers);
  gSession = this;
  CMainClient mainClient;
  EXPECT_EQ(mainClient.Create(root_ + "/account.db", ""), 1);
  if (online) mainClient.GoOnline();
  mainClient.ExpectProgram(program_name_, folder_, 0);
  gMainClient = &mainClient;
  std::error_code error;
  // The program runs with its folder as the current directory. The `error_code` overloads do not
  // throw, so the old directory is restored even when switching failed.
  const std::filesystem::path previous = std::filesystem::current_path(error);
  std::filesystem::current_path(folder_, error);
  EXPECT_FALSE(error);
  const int code = program_.Run(hidden ? std::vector<std::string>{kHiddenOption} : std::vector<std::string>{});
  // What the program sent last (its record at the end) is booked now.
  for (int i = 0; i < 4; ++i) mainClient.Flush();
  finalBalance = mainClient.Balance();
  gMainClient = nullptr;
  gSession = nullptr;
  // Cleared so that code running after this session does not draw from its random source.
  game::SetServerRandomSource(nullptr);
  mainClient.Destroy();
  std::filesystem::current_path(previous, error);
  return code;
}

CMainClient* CMainClientSession::MainClient() { return gMainClient; }
