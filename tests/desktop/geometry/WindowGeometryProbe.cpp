// The toy game's main window as the shell sets it up, shown on the display
// it is started on (with its window manager), then what the window system
// made of it: the rectangles the platform answers, and the X server's own
// view once the window manager has taken the window (its frame extents).
// Started by WindowGeometryTest, once for each screen size.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "framework/shell/CasinoCfg.h"
#include "framework/shell/Program.h"
#include "framework/shell/ShellGlobals.h"
#include "framework/shell/Startup.h"
#include "framework/shell/SystemInfo.h"
#include "platform/include/plat/plat.h"
#include "tests/platform/contract/Pump.h"
#include "tests/support/TemplateGame.h"

int main(int argc, char** argv) {
  if (!plat::InitBackend(argc, argv)) return 2;
  InstallGame(ToyGameDefinition());
  ReadSystemInfo(&gSystemInfo);
  gCasinoCfg.maximised = 0;
  if (!SetupWindows()) return 3;
  plat::ShowWindow(gMainWindow, plat::SW_SHOWNORMAL);
  if (!contract::PumpUntil([] { return plat::IsWindowVisible(gMainWindow) != 0; })) return 4;
  // The X window titled "Toy" and what the shell appends to titles.
  std::string id;
  if (FILE* list = popen("xwininfo -root -tree | awk '/\"Toy/ { print $1; exit }'", "r")) {
    char line[64] = {};
    if (std::fgets(line, sizeof line, list)) id = std::string(line, std::strcspn(line, "\n"));
    pclose(list);
  }
  if (id.empty()) return 5;
  // The window manager has taken the window once it has said how wide its
  // frame is (0 for a pop-up).
  for (int tries = 0; tries < 200; ++tries) {
    if (std::system(("xprop -id " + id + " _NET_FRAME_EXTENTS | grep -q =").c_str()) == 0) break;
    contract::PumpFor(50);
  }
  plat::RECT window{};
  plat::RECT client{};
  plat::GetWindowRect(gMainWindow, &window);
  plat::GetClientRect(gMainWindow, &client);
  std::printf("screen %d %d\nwindow %ld %ld %ld %ld\nclient %ld %ld\n", gSystemInfo.screenWidth,
              gSystemInfo.screenHeight, static_cast<long>(window.left), static_cast<long>(window.top),
              static_cast<long>(window.right), static_cast<long>(window.bottom), static_cast<long>(client.right),
              static_cast<long>(client.bottom));
  std::fflush(stdout);
  const int rc = std::system(
      ("xwininfo -id " + id + " | sed -n 's/^ *Absolute upper-left \\([XY]\\): *\\(-*[0-9]*\\)/\\1 \\2/p;"
      "s/^ *\\(Width\\|Height\\): *\\([0-9]*\\)/\\1 \\2/p'; xprop -id " + id + " _NET_FRAME_EXTENTS")
          .c_str());
  plat::DestroyWindow(gMainWindow);
  plat::ShutdownBackend();
  return rc == 0 ? 0 : 6;
}
