/*
 * Runs a CStepScript's steps from the headless backend's idle hook. At each idle moment it calls
 * everyIdle, checks the virtual-time limit, then tests only the next step's condition and runs its
 * action once that holds. Steps therefore run strictly in the order When and Then added them, at
 * most one per idle moment. AfterFrames builds a condition whose clock starts at its first check.
 */
#include "tests/support/StepScript.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/include/plat/headless.h"
#include "platform/include/plat/plat.h"

void CStepScript::When(std::function<bool()> condition, std::function<void()> action) {
  steps_.push_back({std::move(condition), std::move(action)});
}

void CStepScript::Then(std::function<void()> action) {
  steps_.push_back({[] { return true; }, std::move(action)});
}

void CStepScript::Start(plat::HWND* mainWindow) {
  mainWindow_ = mainWindow;
  stepsDone = 0;
  // The hook captures this, so Stop must run before the script is destroyed.
  plat::headless::SetIdleHook([this] { Idle(); });
}

void CStepScript::Stop() { plat::headless::SetIdleHook(nullptr); }

void CStepScript::Idle() {
  if (everyIdle) everyIdle();
  const plat::HWND window = mainWindow_ != nullptr ? *mainWindow_ : nullptr;
  if (plat::headless::Now() > limit) {
    ADD_FAILURE() << "the script stopped at step " << stepsDone << " of " << steps_.size()
                  << (describe ? describe() : std::string());
    steps_.clear();
    if (window != nullptr) plat::DestroyWindow(window);
    return;
  }
  if (stepsDone >= Steps()) return;
  Step& step = steps_[static_cast<std::size_t>(stepsDone)];
  if (!step.condition()) return;
  // Counted before the action runs, so an action that reads stepsDone or Done sees its own step as
  // done.
  ++stepsDone;
  step.action();
}

std::function<bool()> AfterFrames(int frames) {
  auto start = std::make_shared<plat::DWORD>(0);
  auto started = std::make_shared<bool>(false);
  return [=] {
    if (!*started) {
      *started = true;
      *start = plat::headless::Now();
    }
    // 20 units of Now() per frame plus 2: AfterFrames(2) holds once 42 units have passed since the
    // first check.
    return plat::headless::Now() - *start >= static_cast<plat::DWORD>(20 * frames + 2);
  };
}
