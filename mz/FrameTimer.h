// The Video Poker program's multimedia frame timer, started with its message
// loop. Its callback runs on the timer thread and touches only the two atomic
// words; nothing in the program reads the fired word (frames are driven by
// the idle tick).
#pragma once

#include <atomic>

#include "platform/include/plat/time.h"
#include "platform/include/plat/types.h"

namespace mz {

struct CFrameTimer {
  using Procedure = int (*)();
  // timeGetDevCaps failing: no timer. Else the period (wPeriodMin, 1 below
  // 2, wPeriodMax at or above it) is begun and a periodic event of delay ms
  // started; active when it got an id.
  void Start(plat::UINT delay, Procedure procedure);
  // Kills the event and ends the period when active.
  void Stop();
  ~CFrameTimer() { Stop(); }

  Procedure procedure = nullptr;
  int active = 0;
  plat::UINT timerId = 0;
  plat::UINT period = 0;
  std::atomic<int> fired{0};
  std::atomic<int> inCallback{0};
};
inline constexpr plat::UINT kMachineFramePeriod = 20;
extern CFrameTimer gMachineTimer;

// Starts gMachineTimer at the frame period (the loop's start).
void StartFrameTimer();

}  // namespace mz
