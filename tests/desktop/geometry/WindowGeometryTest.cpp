// The main window on a screen of the game's own size and on a larger one,
// each a real X server of that size with a window manager: on 640 x 480
// the window is a 640 x 480 pop-up at 0,0 without a frame; on 800 x 600 it
// is framed and centred, its client area 640 x 480.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

pid_t Spawn(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return 0;
  return pid;
}

void Stop(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
}

std::string Run(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
  pclose(pipe);
  return out;
}

// An X server of the given size on a free display, with openbox managing it.
class Screen {
 public:
  explicit Screen(const std::string& size) {
    int fds[2];
    if (pipe(fds) != 0) return;
    server_ = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", size + "x24", "-nolisten", "tcp"});
    close(fds[1]);
    std::string number;
    char c = 0;
    while (server_ && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) return;
    display_ = ":" + number;
    setenv("DISPLAY", display_.c_str(), 1);
    manager_ = Spawn({"openbox"});
    // Ready once openbox has claimed the screen.
    for (int tries = 0; tries < 200 && !Managed(); ++tries) Run("sleep 0.05");
  }
  ~Screen() {
    Stop(manager_);
    Stop(server_);
  }
  bool Managed() const { return Run("xprop -root _NET_SUPPORTING_WM_CHECK").find("window id") != std::string::npos; }

 private:
  pid_t server_ = 0;
  pid_t manager_ = 0;
  std::string display_;
};

// "name value..." lines of the probe, the frame extents as "frame l r t b".
std::map<std::string, std::vector<long>> Probe() {
  std::map<std::string, std::vector<long>> values;
  std::istringstream lines(Run(std::string(GEOMETRY_PROBE) + " 2>/dev/null"));
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("_NET_FRAME_EXTENTS", 0) == 0) {
      line = "frame " + line.substr(line.find('=') + 1);
      for (char& c : line) c = c == ',' ? ' ' : c;
    }
    std::istringstream words(line);
    std::string name;
    words >> name;
    long v = 0;
    while (words >> v) values[name].push_back(v);
  }
  return values;
}

class WindowGeometry : public testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    saved_ = display ? display : "";
  }
  void TearDown() override { setenv("DISPLAY", saved_.c_str(), 1); }
  std::string saved_;
};

TEST_F(WindowGeometry, On640x480TheWindowIsAPopUpFillingTheScreen) {
  Screen screen("640x480");
  ASSERT_TRUE(screen.Managed()) << "Xvfb and openbox are needed (scripts/setup)";
  auto v = Probe();
  EXPECT_EQ(v["screen"], (std::vector<long>{640, 480}));
  EXPECT_EQ(v["X"], std::vector<long>{0});
  EXPECT_EQ(v["Y"], std::vector<long>{0});
  EXPECT_EQ(v["Width"], std::vector<long>{640});
  EXPECT_EQ(v["Height"], std::vector<long>{480});
  EXPECT_EQ(v["frame"], (std::vector<long>{0, 0, 0, 0}));
  EXPECT_EQ(v["client"], (std::vector<long>{640, 480}));
}

TEST_F(WindowGeometry, On800x600TheWindowIsFramedAndCentred) {
  Screen screen("800x600");
  ASSERT_TRUE(screen.Managed()) << "Xvfb and openbox are needed (scripts/setup)";
  auto v = Probe();
  EXPECT_EQ(v["screen"], (std::vector<long>{800, 600}));
  EXPECT_EQ(v["client"], (std::vector<long>{640, 480}));
  const std::vector<long> frame = v["frame"];
  ASSERT_EQ(frame.size(), 4u);
  EXPECT_GT(frame[2], 0) << "a title bar";
  ASSERT_EQ(v["X"].size(), 1u);
  ASSERT_EQ(v["Y"].size(), 1u);
  ASSERT_EQ(v["Width"].size(), 1u);
  ASSERT_EQ(v["Height"].size(), 1u);
  // The whole picture fits: the window is no smaller than the screen of
  // the game (the minimum tracking size may make it a little larger).
  const long width = v["Width"][0];
  const long height = v["Height"][0];
  EXPECT_GE(width, 640);
  EXPECT_GE(height, 480);
  const long left = v["X"][0] - frame[0];
  const long right = 800 - (v["X"][0] + width + frame[1]);
  const long top = v["Y"][0] - frame[2];
  const long bottom = 600 - (v["Y"][0] + height + frame[3]);
  EXPECT_GT(left, 0);
  EXPECT_GT(top, 0);
  EXPECT_LE(std::labs(left - right), 8) << left << " " << right;
  EXPECT_LE(std::labs(top - bottom), 8) << top << " " << bottom;
}

}  // namespace
