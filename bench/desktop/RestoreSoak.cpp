// restore_soak [--kills N] [--seed S] [--wm on|off|both] [game ...]: kills
// each restoring game N times (default 50) at random moments of its rounds
// on the desktop, restarts it through the main client and answers the
// restore's boxes as a player would, with openbox running and without it;
// prints a line a game: kills, restored, hung, money mismatches, and the
// median and worst time from the last box answered to the table. Needs a
// display (Xvfb) and a session bus; see the README.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/DesktopRestore.h"

extern char** environ;

namespace {

bool WindowManagerRuns() {
  std::string out;
  RunTool({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}, &out);
  return out.find("window id") != std::string::npos;
}

// Starts openbox and waits until it has taken the screen; its pid or 0.
int StartWindowManager() {
  char name[] = "openbox";
  char* argv[] = {name, nullptr};
  pid_t pid = 0;
  if (::posix_spawnp(&pid, name, nullptr, nullptr, argv, environ) != 0) return 0;
  for (int i = 0; i < 500 && !WindowManagerRuns(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  return WindowManagerRuns() ? pid : 0;
}

void StopWindowManager(int pid) {
  ::kill(pid, SIGTERM);
  ::waitpid(pid, nullptr, 0);
  // Its check window goes with it; a root property may stay behind.
  RunTool({"xprop", "-root", "-remove", "_NET_SUPPORTING_WM_CHECK"}, nullptr);
}

void Soak(const DesktopGame& game, int kills, std::uint32_t seed, const char* wm) {
  DesktopTally tally;
  std::mt19937 seeds(seed);
  while (tally.kills < kills) {
    // A run that failed goes on in a fresh folder with a fresh balance.
    CDesktopRestoreRun run(game, seeds());
    if (!run.Start()) {
      tally.faults += std::string(game.program) + ": the table did not show\n";
      break;
    }
    const int before = tally.kills;
    while (tally.kills < kills && run.KillAndRestore(&tally)) {
    }
    if (tally.kills >= kills) run.Finish(&tally);
    // A run that came to no kill (no round could be begun) would be met
    // again by every fresh one.
    if (tally.kills == before) break;
  }
  double worst = 0;
  for (double t : tally.toTable) worst = std::max(worst, t);
  std::printf("%-10s wm=%-3s kills %3d  restored %3d  hung %3d  money mismatches %3d  to table: median %.2f s, worst %.2f s\n",
              game.program, wm, tally.kills, tally.restored, tally.hung, tally.moneyMismatches, Median(tally.toTable),
              worst);
  if (!tally.faults.empty()) std::fprintf(stderr, "%s", tally.faults.c_str());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  int kills = 50;
  std::uint32_t seed = std::random_device{}();
  std::string wm = "both";
  std::vector<std::string> names;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--kills" && i + 1 < argc) {
      kills = std::atoi(argv[++i]);
    } else if (a == "--seed" && i + 1 < argc) {
      seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
    } else if (a == "--wm" && i + 1 < argc) {
      wm = argv[++i];
    } else {
      names.push_back(a);
    }
  }
  if (!std::getenv("DISPLAY") || WindowManagerRuns()) {
    std::fprintf(stderr, "restore_soak: needs a display of its own without a window manager (Xvfb)\n");
    return 1;
  }
  std::printf("seed %u\n", seed);
  for (const char* mode : {"on", "off"}) {
    if (wm != "both" && wm != mode) continue;
    const int manager = std::strcmp(mode, "on") == 0 ? StartWindowManager() : 0;
    if (std::strcmp(mode, "on") == 0 && !manager) {
      std::fprintf(stderr, "restore_soak: openbox did not start\n");
      return 1;
    }
    for (const DesktopGame& game : RestoringGames()) {
      if (names.empty() || std::find(names.begin(), names.end(), game.program) != names.end()) {
        Soak(game, kills, seed, mode);
      }
    }
    if (manager) StopWindowManager(manager);
  }
  return 0;
}
