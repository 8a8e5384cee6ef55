/*
 * Runs a periodic multimedia timer for gMachineTimer. Start first stops any running event. It then
 * picks a resolution from the device caps, begins it, and sets the event with the timer object
 * itself as the user value. Stop undoes both, but only while active.
 */
#include "mz/FrameTimer.h"

#include <cstdint>

namespace mz {

CFrameTimer gMachineTimer;

namespace {

int IdleTickProcedure() { return 0; }

void TimerCallback(plat::UINT, plat::UINT, std::uintptr_t user, std::uintptr_t, std::uintptr_t) {
  auto* timer = reinterpret_cast<CFrameTimer*>(user);
  // exchange returns the old value, so a callback that arrives while another is still inside
  // returns at once.
  if (timer->inCallback.exchange(1)) return;
  // The procedure is only looked at: frames run on the window thread.
  [[maybe_unused]] CFrameTimer::Procedure procedure = timer->procedure;
  timer->inCallback.store(0);
  timer->fired.store(1);
}

}  // namespace

void StartFrameTimer() { gMachineTimer.Start(kMachineFramePeriod, IdleTickProcedure); }

void CFrameTimer::Start(plat::UINT delay, Procedure proc) {
  Stop();
  plat::TIMECAPS caps{};
  if (plat::timeGetDevCaps(&caps, sizeof caps) != plat::TIMERR_NOERROR) return;
  // A wPeriodMin of 0 or 1 gives 1, while 5 gives 5; the result is then capped at wPeriodMax.
  period = caps.wPeriodMin < 2 ? 1 : caps.wPeriodMin;
  if (period >= caps.wPeriodMax) period = caps.wPeriodMax;
  plat::timeBeginPeriod(period);
  procedure = proc;
  fired.store(0);
  timerId = plat::timeSetEvent(delay, period, TimerCallback, reinterpret_cast<std::uintptr_t>(this),
                               plat::TIME_PERIODIC);
  if (timerId != 0) {
    active = 1;
  } else {
    // Stop does nothing while active is 0, so the period begun above has to be ended here when no
    // event was set.
    plat::timeEndPeriod(period);
  }
}

void CFrameTimer::Stop() {
  if (!active) return;
  plat::timeKillEvent(timerId);
  plat::timeEndPeriod(period);
  active = 0;
  timerId = 0;
  procedure = nullptr;
}

}  // namespace mz
