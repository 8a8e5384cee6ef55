// A player at a real desktop: starts a game through the staged main client
// in a folder of its own (its own account store and saved games), or the
// main client with no names and programs by hand from their folders, finds
// the program's windows, clicks with real X input (xdotool), looks at the
// screen, reads the account store between main client runs and kills the
// game as a user with kill -9 would. Needs DISPLAY; every wait is for a
// state, bounded only to tell a hang.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "artwork/BitmapWriter.h"
#include "framework/shell/ButtonEntry.h"
#include "tests/support/TempFolder.h"

// The whole screen, 0xRRGGBB a pixel.
struct ScreenShot {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

// Where the game's window shows on the screen.
struct WindowPlace {
  unsigned long id = 0;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

class CDesktopPlayer {
 public:
  // program: its folder under games/; title: its window's title.
  CDesktopPlayer(std::string program, std::string title);
  // Ends the main client this player started, if it still runs.
  ~CDesktopPlayer();
  CDesktopPlayer(const CDesktopPlayer&) = delete;
  CDesktopPlayer& operator=(const CDesktopPlayer&) = delete;

  // 1 when the staged tree was linked into the folder.
  int Ready() const { return ready_; }
  // Starts `mainclient <program>` as a player would; 1 or 0.
  int StartMainClient();
  // Starts `mainclient` with no names: it waits for programs started by hand.
  int StartMainClientAlone();
  // Starts a program by hand from its folder under games/, as a player
  // types ./craps there; its process id, 0 when it could not be started.
  int StartByHand(const std::string& program);
  // Waits until a program started by hand has ended; 1, or 0 when it still
  // runs after seconds.
  int WaitProgramEnd(int pid, double seconds);
  // What the main client wrote to its terminal so far.
  std::string MainClientLog() const;
  // The program the player now plays in the same folder (one started by
  // hand beside the main client): its folder, its window's title and its
  // picture's size.
  void TurnTo(std::string program, std::string title, int pictureWidth, int pictureHeight);
  // Waits until the main client has ended (it ends with its game); 1, or 0
  // when it still runs after seconds.
  int WaitMainClientEnd(double seconds);
  // Kills the game with SIGKILL and waits until it and the main client are
  // gone; 1 or 0 (no game was running).
  int KillGame();

  // The visible window whose title matches the pattern (xdotool's regular
  // expression); 0 when none shows.
  unsigned long VisibleWindow(const std::string& pattern) const;
  // Every visible window whose title matches.
  std::vector<unsigned long> VisibleWindows(const std::string& pattern) const;
  // The game's window as it shows now (the largest of its title: its
  // boxes may bear the same); id 0 when it does not show.
  WindowPlace GameWindow() const;
  // Brings the box forward and presses the key (Enter: its default button)
  // on it with X input; 1 or 0.
  int AnswerBox(unsigned long box, const char* key = "Return") const;
  // Clicks the centre of the button's area in the game's picture; 1 or 0.
  int ClickButton(const ButtonEntry& button) const;
  // Presses (down) or lets go of the left mouse button over the centre of
  // the button's area; 1 or 0.
  int PressButton(const ButtonEntry& button, bool down) const;
  // Clicks a point of a window's inside (a dialog's button at its place in
  // the dialog); 1 or 0.
  int ClickAt(unsigned long window, int x, int y) const;
  // Types the text into the window's focused field with X key presses.
  int Type(unsigned long window, const std::string& text) const;
  // Presses the keys on the window (xdotool key names, e.g. ctrl+a ctrl+c)
  // and answers what they copied to the clipboard, "" when nothing came.
  std::string Copied(unsigned long window, const std::vector<std::string>& keys) const;
  // Closes the window as its close box does; 1 or 0.
  int CloseWindow(unsigned long window) const;
  // Rests the pointer on the picture's corner, over no button (a button
  // under it may show its hint on the status line).
  int MoveAway() const;
  int TakeScreen(ScreenShot* shot) const;
  // 1 when the button's area on the screen shows its face of that state
  // from picture (the game's generated picture), at nine of ten points.
  static int ShowsFace(const ScreenShot& shot, const WindowPlace& place, const artwork::IndexedImage& picture,
                       const ButtonEntry& button, int state);

  // The colours of a picture area as the screen shows it, a sample a
  // picture pixel.
  static std::vector<std::uint32_t> AreaPixels(const ScreenShot& shot, const WindowPlace& place, int x, int y,
                                               int width, int height);

  // The offline balance in the account store in cents; -1 when it cannot
  // be read (the main client holds it while it runs).
  std::int64_t AccountCents() const;
  // The main client's saved game of the program: when it was last written
  // (0 when there is none).
  std::int64_t SavedGameStamp() const;

  const std::string& Folder() const { return stage_; }

 private:
  int GamePid() const;
  // Moves the pointer onto the centre of the button's area and acts there
  // (an xdotool mouse action on the left button).
  int MouseOnButton(const ButtonEntry& button, const char* action) const;
  int Launch(const std::vector<std::string>& argv);

  std::string program_;
  std::string title_;
  int pictureWidth_;
  int pictureHeight_;
  TempFolder folder_;
  std::string stage_;
  int ready_ = 0;
  int mainClient_ = 0;  // the pid of the runner started, 0 when none
  std::vector<int> byHand_;  // programs started by hand that may still run
};

// Waits until the state holds, looking at it often; 1, or 0 when it does
// not after seconds.
int WaitUntil(const std::function<bool()>& state, double seconds);

// Runs a tool with these arguments; answers its exit code (-1 when it could
// not be run) and what it wrote to stdout in *out (may be null).
int RunTool(const std::vector<std::string>& argv, std::string* out);
