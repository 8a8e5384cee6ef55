// A game's table on the desktop as the tests of single moments look at it:
// the player, the game's generated picture to know each button's faces by,
// and waits for a state with an upper bound that only tells a hang.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "artwork/Sheet.h"
#include "framework/shell/ButtonEntry.h"
#include "tests/support/DesktopPlayer.h"

class CTableOnDesktop {
 public:
  // status: the status line's button, whose first prompt tells that the
  // table takes input.
  CTableOnDesktop(const char* program, const char* title, const artwork::Sheet& sheet, const ButtonEntry* buttons,
                  int status);

  CDesktopPlayer& Player() { return player_; }
  // Writes the settings every program shares with animations off, so that
  // rounds play at once; before Start.
  int AnimationsOff();
  // Starts the program through the main client; 1 once its status line
  // shows a prompt (the same look twice in a row: drawn whole).
  int Start();
  // 1 once the state holds; 0 when it did not come in 30 seconds.
  static int WaitFor(const std::function<bool()>& state);
  // The button's face of that state shows on the screen now.
  bool Shows(int button, int state) { return Shows(buttons_[button], state); }
  bool Shows(const ButtonEntry& button, int state);
  // The picture's area as the screen shows it now, a colour a picture
  // pixel, and as the generated picture has it (nothing drawn over it).
  std::vector<std::uint32_t> OnScreen(int x, int y, int width, int height);
  std::vector<std::uint32_t> Generated(int x, int y, int width, int height) const;
  // Presses the key on the game's window with X input.
  int Key(const char* key);
  // Leaves by the exit button, answering the program's question with its
  // default button; 1 once the main client has ended with it.
  int Leave(int exitButton);

 private:
  CDesktopPlayer player_;
  std::string program_;
  std::string title_;
  const ButtonEntry* buttons_;
  int status_;
  artwork::IndexedImage picture_;
};
