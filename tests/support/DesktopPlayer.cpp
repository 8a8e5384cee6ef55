/*
 * Plays the casino on a real X desktop for tests. The installed tree is staged into a temporary
 * folder, the main client or a game is spawned from it, and the player acts through xdotool and
 * Xlib. A game's process is found by its working directory under /proc and its window by a title
 * pattern. Button positions go from picture coordinates to the window's view through
 * PictureToView, sized by the current program's picture. Screens are read back as 0xRRGGBB pixels
 * and compared with sheet pictures; the balance comes from the main client's database and the save
 * file's modification time. The destructor kills whatever is still running.
 */
#include "tests/support/DesktopPlayer.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "artwork/Sheet.h"
#include "platform/common/WindowState.h"

// Passed to posix_spawnp so each child gets the test's environment, display and session bus
// included.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// How often a state is looked at while waiting for it.
constexpr auto kPoll = std::chrono::milliseconds(20);

// The staged tree with everything linked but the settings files, which a
// game may write (a game's own copied, the shared one left out: a new
// player's defaults), and the main client, which finds the tree from its path.
int LinkStage(const fs::path& from, const fs::path& to) {
  std::error_code error;
  // Any failure is left in error; the loop runs only while error is clear, and the function
  // returns 0 if an error remains at the end.
  fs::create_directories(to, error);
  for (auto it = fs::recursive_directory_iterator(from, error); !error && it != fs::recursive_directory_iterator();
       it.increment(error)) {
    const fs::path target = to / fs::relative(it->path(), from);
    // Directories are recreated and other files are symlinked back into from. The files matched
    // below are left out, except .INI files, which are copied so that a game writes its own copy.
    if (it->is_directory()) {
      fs::create_directories(target, error);
    } else if (it->path().extension() == ".INI" || it->path().filename() == "db_savef" ||
               it->path().filename() == "Casino.cfg" ||
               it->path().filename().string().rfind("mainclient-", 0) == 0) {
      if (it->path().extension() == ".INI") fs::copy_file(it->path(), target, error);
    } else {
      fs::create_symlink(it->path(), target, error);
    }
  }
  return error ? 0 : 1;
}

// argv is turned into a null-terminated char* array; the strings must outlive the call. Returns
// the child's pid, or 0 when it could not start, so 0 doubles as "not running".
int Spawn(const std::vector<std::string>& argv, int outFd, int errFd = -1) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // A negative descriptor leaves the child's stdout or stderr as the parent's.
  if (outFd >= 0) posix_spawn_file_actions_adddup2(&actions, outFd, 1);
  if (errFd >= 0) posix_spawn_file_actions_adddup2(&actions, errFd, 2);
  pid_t pid = 0;
  const int failed = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return failed ? 0 : pid;
}

// Signal 0 only asks whether the process can still be signalled; a failure is taken as the process
// being gone.
bool Gone(int pid) { return ::kill(pid, 0) != 0; }

// A window may go between finding it and asking about it (a killed game's):
// the question then fails instead of ending the player.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

Display* OpenDisplay() {
  // The static initializer installs the error handler once, on the first call, for every display
  // opened after it.
  static const bool handled = (XSetErrorHandler(IgnoreXError), true);
  (void)handled;
  return XOpenDisplay(nullptr);
}

}  // namespace

int RunTool(const std::vector<std::string>& argv, std::string* out) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return -1;
  // The parent closes its write end before reading, so read sees end of file once the child has
  // exited. If the spawn failed, the read ends at once.
  const int pid = Spawn(argv, pipeFds[1]);
  ::close(pipeFds[1]);
  std::string text;
  char buffer[4096];
  // All output is read before waitpid, so a tool whose output fills the pipe cannot block on it.
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  ::close(pipeFds[0]);
  if (!pid) return -1;
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (out) *out = text;
  // -1 for a failed pipe or spawn and for a child that did not exit normally; otherwise the tool's
  // own exit code.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int WaitUntil(const std::function<bool()>& state, double seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    // The state is checked before the deadline, so a state already true returns 1 even with zero
    // seconds; otherwise it is polled every kPoll.
    if (state()) return 1;
    if (std::chrono::steady_clock::now() >= until) return 0;
    std::this_thread::sleep_for(kPoll);
  }
}

CDesktopPlayer::CDesktopPlayer(std::string program, std::string title)
    : program_(std::move(program)),
      title_(std::move(title)),
      pictureWidth_(artwork::kScreenWidth),
      pictureHeight_(artwork::kScreenHeight) {
  // Without a temporary folder, no stage is named or linked, and ready_ is not set here.
  if (folder_.Path().empty()) return;
  stage_ = folder_.Path() + "/stage";
  ready_ = LinkStage(CASINO_STAGE_DIR, stage_);
}

CDesktopPlayer::~CDesktopPlayer() {
  // Programs started by hand are killed and reaped first.
  for (int pid : byHand_) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
  }
  // A zero wait checks the main client once. If it is still running, the game found by its working
  // directory is killed before the main client itself.
  if (mainClient_ && !WaitMainClientEnd(0)) {
    const int game = GamePid();
    if (game) ::kill(game, SIGKILL);
    ::kill(mainClient_, SIGKILL);
    ::waitpid(mainClient_, nullptr, 0);
  }
}

int CDesktopPlayer::StartMainClient() {
  // Refuses when the stage is not ready or a main client is already running, so a player has one
  // at a time.
  if (!ready_ || mainClient_) return 0;
  mainClient_ = Launch({"./mainclient", program_});
  return mainClient_ ? 1 : 0;
}

int CDesktopPlayer::StartMainClientAlone() {
  if (!ready_ || mainClient_) return 0;
  mainClient_ = Launch({"./mainclient"});
  return mainClient_ ? 1 : 0;
}

int CDesktopPlayer::Launch(const std::vector<std::string>& argv) {
  // Started from its folder, as a player types ./mainclient there; it
  // joins the session bus of the test. Its terminal is a file beside it.
  const std::string log = folder_.Path() + "/mainclient.log";
  const int logFd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  std::error_code error;
  const fs::path here = fs::current_path(error);
  // The test process's working directory moves to the stage only for the spawn, so that
  // ./mainclient resolves there and the child starts in it; the old directory is then restored.
  fs::current_path(stage_, error);
  // Only stderr goes to the log; if open failed, logFd is -1 and stderr is left as the parent's.
  const int pid = Spawn(argv, -1, logFd);
  fs::current_path(here, error);
  if (logFd >= 0) ::close(logFd);
  return pid;
}

std::string CDesktopPlayer::MainClientLog() const {
  std::ifstream in(folder_.Path() + "/mainclient.log");
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int CDesktopPlayer::StartByHand(const std::string& program) {
  if (!ready_) return 0;
  std::error_code error;
  const fs::path here = fs::current_path(error);
  // The game starts in its own folder, which is also the working directory GamePid matches.
  fs::current_path(fs::path(stage_) / "games" / program, error);
  const int pid = error ? 0 : Spawn({"./" + program}, -1);
  fs::current_path(here, error);
  // Recorded so that WaitProgramEnd can reap it and the destructor can kill it.
  if (pid) byHand_.push_back(pid);
  return pid;
}

int CDesktopPlayer::WaitProgramEnd(int pid, double seconds) {
  const auto mine = std::find(byHand_.begin(), byHand_.end(), pid);
  // A pid not started by hand, or already reaped, counts as ended.
  if (mine == byHand_.end()) return 1;
  // A WNOHANG poll reaps the child only once it has exited; only then is it dropped from the list.
  if (!WaitUntil([pid] { return ::waitpid(pid, nullptr, WNOHANG) == pid; }, seconds)) return 0;
  byHand_.erase(mine);
  return 1;
}

// Later searches find this program's process and window, and mouse positions are scaled from this
// picture size.
void CDesktopPlayer::TurnTo(std::string program, std::string title, int pictureWidth, int pictureHeight) {
  program_ = std::move(program);
  title_ = std::move(title);
  pictureWidth_ = pictureWidth;
  pictureHeight_ = pictureHeight;
}

int CDesktopPlayer::WaitMainClientEnd(double seconds) {
  if (!mainClient_) return 1;
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    // Once reaped, mainClient_ returns to 0, so the destructor leaves it alone and a new main
    // client may start.
    if (::waitpid(mainClient_, nullptr, WNOHANG) == mainClient_) {
      mainClient_ = 0;
      return 1;
    }
    if (std::chrono::steady_clock::now() >= until) return 0;
    std::this_thread::sleep_for(kPoll);
  }
}

int CDesktopPlayer::GamePid() const {
  const fs::path folder = fs::path(stage_) / "games" / program_;
  std::error_code error;
  // Names under /proc that are not numbers, such as self, give 0 from atoi and are skipped.
  for (const auto& entry : fs::directory_iterator("/proc", error)) {
    const int pid = std::atoi(entry.path().filename().c_str());
    if (pid <= 0) continue;
    std::error_code unreadable;
    // Working directories that cannot be read give an empty path, which never equals folder. The
    // first process found in the game's folder is returned.
    if (fs::read_symlink(entry.path() / "cwd", unreadable) == folder) return pid;
  }
  return 0;
}

int CDesktopPlayer::KillGame() {
  const int pid = GamePid();
  // 0 if no game is found or the kill fails; otherwise the loop waits, with no limit, until the
  // process can no longer be signalled.
  if (!pid || ::kill(pid, SIGKILL) != 0) return 0;
  while (!Gone(pid)) std::this_thread::sleep_for(kPoll);
  // The main client ends once it sees its only program gone.
  return WaitMainClientEnd(60);
}

std::vector<unsigned long> CDesktopPlayer::VisibleWindows(const std::string& pattern) const {
  std::string out;
  RunTool({"xdotool", "search", "--onlyvisible", "--name", pattern}, &out);
  std::vector<unsigned long> found;
  // xdotool prints decimal window ids on separate lines; strtoul skips the newlines, and parsing
  // stops at the first text that is not a number. The tool's exit code is ignored, so no match
  // gives an empty list.
  for (const char* p = out.c_str(); *p;) {
    char* end = nullptr;
    const unsigned long id = std::strtoul(p, &end, 10);
    if (end == p) break;
    found.push_back(id);
    p = end;
  }
  return found;
}

unsigned long CDesktopPlayer::VisibleWindow(const std::string& pattern) const {
  const std::vector<unsigned long> found = VisibleWindows(pattern);
  return found.empty() ? 0 : found.front();
}

WindowPlace CDesktopPlayer::GameWindow() const {
  WindowPlace best;
  Display* display = OpenDisplay();
  if (!display) return best;
  // The pattern is anchored at the start of the title. Among the visible matches, the largest by
  // area wins.
  for (unsigned long id : VisibleWindows("^" + title_)) {
    WindowPlace place;
    place.id = id;
    XWindowAttributes attributes;
    Window child = 0;
    if (!XGetWindowAttributes(display, id, &attributes) ||
        !XTranslateCoordinates(display, id, DefaultRootWindow(display), 0, 0, &place.x, &place.y, &child)) {
      continue;
    }
    place.width = attributes.width;
    place.height = attributes.height;
    if (place.width * place.height > best.width * best.height) best = place;
  }
  XCloseDisplay(display);
  return best;
}

int CDesktopPlayer::AnswerBox(unsigned long box, const char* key) const {
  const std::string id = std::to_string(box);
  // --clearmodifiers keeps held modifier keys from changing the key sent. Returns 1 only when
  // xdotool exits 0.
  return RunTool({"xdotool", "windowfocus", "--sync", id, "key", "--clearmodifiers", key}, nullptr) == 0;
}

int CDesktopPlayer::MouseOnButton(const ButtonEntry& button, const char* action) const {
  const WindowPlace place = GameWindow();
  if (!place.id) return 0;
  // The button's centre in picture coordinates is mapped into the window's view and then moved by
  // the window's place on screen.
  const plat::POINT at = plat::common::PictureToView(
      plat::SIZE{place.width, place.height}, plat::SIZE{pictureWidth_, pictureHeight_},
      plat::POINT{button.x + button.width / 2, button.y + button.height / 2});
  return RunTool({"xdotool", "mousemove", "--sync", std::to_string(place.x + at.x), std::to_string(place.y + at.y),
                  action, "1"},
                 nullptr) == 0;
}

int CDesktopPlayer::ClickButton(const ButtonEntry& button) const { return MouseOnButton(button, "click"); }

int CDesktopPlayer::PressButton(const ButtonEntry& button, bool down) const {
  return MouseOnButton(button, down ? "mousedown" : "mouseup");
}

int CDesktopPlayer::ClickAt(unsigned long window, int x, int y) const {
  Display* display = OpenDisplay();
  if (!display) return 0;
  int left = 0;
  int top = 0;
  Window child = 0;
  // Here x and y are taken relative to the window's origin and are not scaled from a picture.
  const bool placed = XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &left, &top, &child);
  XCloseDisplay(display);
  return placed && RunTool({"xdotool", "mousemove", "--sync", std::to_string(left + x), std::to_string(top + y),
                            "click", "1"},
                           nullptr) == 0;
}

int CDesktopPlayer::Type(unsigned long window, const std::string& text) const {
  // The keys are typed 20 ms apart into the focused window.
  return RunTool({"xdotool", "windowfocus", "--sync", std::to_string(window), "type", "--delay", "20", text},
                 nullptr) == 0;
}

std::string CDesktopPlayer::Copied(unsigned long window, const std::vector<std::string>& keys) const {
  Display* display = OpenDisplay();
  if (!display) return "";
  const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  const Atom into = XInternAtom(display, "CASINO_COPIED", False);
  // A 1x1 window of the test's own, which receives the selection and holds the property it is
  // written to.
  const Window mine = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  // The clipboard is emptied first, so that only what these keys copy is read.
  XSetSelectionOwner(display, clipboard, mine, CurrentTime);
  XSetSelectionOwner(display, clipboard, None, CurrentTime);
  // The release must reach the server before the keys are sent.
  XSync(display, False);
  std::vector<std::string> press = {"xdotool", "windowfocus", "--sync", std::to_string(window), "key",
                                    "--clearmodifiers"};
  press.insert(press.end(), keys.begin(), keys.end());
  std::string text;
  if (RunTool(press, nullptr) == 0) {
    WaitUntil(
        [&] {
          // Asks the clipboard owner to write UTF-8 text into the window's property, then waits up
          // to 2 s for the reply. A None property means there is nothing yet, and the outer wait
          // asks again, for up to 10 s in all.
          XConvertSelection(display, clipboard, utf8, into, mine, CurrentTime);
          XEvent event;
          // The server answers None while no program owns the clipboard;
          // an owner that never answers is asked again.
          if (!WaitUntil([&] { return XCheckTypedWindowEvent(display, mine, SelectionNotify, &event) != 0; }, 2) ||
              event.xselection.property == None) {
            return false;
          }
          Atom type = 0;
          int format = 0;
          unsigned long count = 0;
          unsigned long after = 0;
          unsigned char* data = nullptr;
          // The length is counted in 32-bit units, so up to 4 MiB is read. Deleting the property
          // after reading keeps an old copy from being read in the next round.
          if (XGetWindowProperty(display, mine, into, 0, 1 << 20, True, AnyPropertyType, &type, &format, &count,
                                 &after, &data) == Success &&
              data) {
            text.assign(reinterpret_cast<const char*>(data), count);
            XFree(data);
          }
          return !text.empty();
        },
        10);
  }
  XDestroyWindow(display, mine);
  XCloseDisplay(display);
  return text;
}

int CDesktopPlayer::CloseWindow(unsigned long window) const {
  Display* display = OpenDisplay();
  if (!display) return 0;
  XEvent event{};
  // The same WM_DELETE_WINDOW request a window manager's close button sends. The result says only
  // that the event was sent, not that the window closed.
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
  XSync(display, False);
  XCloseDisplay(display);
  return sent ? 1 : 0;
}

int CDesktopPlayer::MoveAway() const {
  const WindowPlace place = GameWindow();
  if (!place.id) return 0;
  // Picture point (1,1) is next to the top-left corner, which moves the pointer off the buttons.
  const plat::POINT at = plat::common::PictureToView(plat::SIZE{place.width, place.height},
                                                     plat::SIZE{pictureWidth_, pictureHeight_}, plat::POINT{1, 1});
  return RunTool({"xdotool", "mousemove", "--sync", std::to_string(place.x + at.x), std::to_string(place.y + at.y)},
                 nullptr) == 0;
}

int CDesktopPlayer::TakeScreen(ScreenShot* shot) const {
  Display* display = OpenDisplay();
  if (!display) return 0;
  const Window root = DefaultRootWindow(display);
  XWindowAttributes attributes;
  XGetWindowAttributes(display, root, &attributes);
  // Takes the whole root window, so window places from GameWindow index it directly. If this
  // fails, shot is left untouched and 0 is returned.
  XImage* image = XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (image) {
    shot->width = attributes.width;
    shot->height = attributes.height;
    shot->pixels.resize(static_cast<std::size_t>(shot->width) * shot->height);
    for (int y = 0; y < shot->height; ++y) {
      for (int x = 0; x < shot->width; ++x) {
        // Only the low 24 bits are kept, in the same 0xRRGGBB layout ShowsFace builds its wanted
        // colour in.
        shot->pixels[static_cast<std::size_t>(y) * shot->width + x] = XGetPixel(image, x, y) & 0xFFFFFF;
      }
    }
    XDestroyImage(image);
  }
  XCloseDisplay(display);
  return image ? 1 : 0;
}

int CDesktopPlayer::ShowsFace(const ScreenShot& shot, const WindowPlace& place, const artwork::IndexedImage& picture,
                              const ButtonEntry& button, int state) {
  const ButtonSource face = button.source[state];
  // Buttons under 6 pixels have no sample inside the 2-pixel margin, and a state without a source
  // face cannot be checked; both give 0.
  if (!place.id || face.x == kNoSource || button.width < 6 || button.height < 6) return 0;
  // A drawn-through face leaves its corner's colour out: what shows there is the table.
  const std::uint8_t see = picture.At(face.x, face.y);
  int looked = 0;
  int matched = 0;
  // Every second pixel inside the margin is sampled. Each sample's screen point is the midpoint of
  // its mapped corners, so it stays inside the scaled pixel.
  for (int dy = 2; dy < button.height - 2; dy += 2) {
    for (int dx = 2; dx < button.width - 2; dx += 2) {
      const std::uint8_t index = picture.At(face.x + dx, face.y + dy);
      if (button.kind == kButtonTransparent && index == see) continue;
      // Mapped from the full picture size, not pictureWidth_, since this method is static.
      const plat::SIZE view{place.width, place.height};
      const plat::SIZE size{artwork::kScreenWidth, artwork::kScreenHeight};
      const plat::POINT a = plat::common::PictureToView(view, size, plat::POINT{button.x + dx, button.y + dy});
      const plat::POINT b = plat::common::PictureToView(view, size, plat::POINT{button.x + dx + 1, button.y + dy + 1});
      const int x = place.x + (a.x + b.x) / 2;
      const int y = place.y + (a.y + b.y) / 2;
      if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) continue;
      const artwork::Rgb c = picture.palette[index];
      const std::uint32_t want = (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
      ++looked;
      matched += shot.pixels[static_cast<std::size_t>(y) * shot.width + x] == want;
    }
  }
  // At least 90% must match: 40 looked at and 36 matched passes (360 >= 360); 35 fails. Samples
  // that fall off screen are not counted.
  return looked > 0 && matched * 10 >= looked * 9 ? 1 : 0;
}

std::vector<std::uint32_t> CDesktopPlayer::AreaPixels(const ScreenShot& shot, const WindowPlace& place, int x, int y,
                                                      int width, int height) {
  std::vector<std::uint32_t> pixels;
  const plat::SIZE view{place.width, place.height};
  const plat::SIZE size{artwork::kScreenWidth, artwork::kScreenHeight};
  for (int row = y; row < y + height; ++row) {
    for (int column = x; column < x + width; ++column) {
      const plat::POINT a = plat::common::PictureToView(view, size, plat::POINT{column, row});
      const plat::POINT b = plat::common::PictureToView(view, size, plat::POINT{column + 1, row + 1});
      const int sx = place.x + (a.x + b.x) / 2;
      const int sy = place.y + (a.y + b.y) / 2;
      const bool inside = sx >= 0 && sy >= 0 && sx < shot.width && sy < shot.height;
      // Off-screen points give 0, so the result always has width × height entries.
      pixels.push_back(inside ? shot.pixels[static_cast<std::size_t>(sy) * shot.width + sx] : 0);
    }
  }
  return pixels;
}

std::int64_t CDesktopPlayer::AccountCents() const {
  sqlite3* db = nullptr;
  // -1 means the database could not be opened or holds no offline account row.
  std::int64_t cents = -1;
  const std::string path = stage_ + "/mainclient-account.db";
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* query = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT balance_cents FROM account WHERE kind = 'offline'", -1, &query, nullptr) ==
            SQLITE_OK &&
        sqlite3_step(query) == SQLITE_ROW) {
      cents = sqlite3_column_int64(query, 0);
    }
    sqlite3_finalize(query);
  }
  // Called even when the open failed, since sqlite3_open_v2 may still hand back a handle, and
  // closing a null handle does nothing.
  sqlite3_close(db);
  return cents;
}

std::int64_t CDesktopPlayer::SavedGameStamp() const {
  struct stat info;
  const std::string path = stage_ + "/games/" + program_ + "/db_savef";
  if (::stat(path.c_str(), &info) != 0) return 0;
  // The modification time in nanoseconds, e.g. 12 s and 5 ns gives 12000000005; a missing save
  // file gives 0, so a later save always compares larger.
  return static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}
