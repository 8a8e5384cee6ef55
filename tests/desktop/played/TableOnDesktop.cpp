/*
 * Drives one game's table on a real desktop through CDesktopPlayer and checks the screen against
 * the game's own picture, rendered once from its artwork sheet in the constructor. Start launches
 * the program through the main client and waits until the status line is drawn. OnScreen,
 * Generated and Shows compare areas and button faces, while Key and Leave send input. Each wait
 * goes through WaitFor, which polls the given state every 20 ms and gives up after 30 seconds, so
 * the bound only separates a slow table from a hung one.
 */
#include "tests/desktop/played/TableOnDesktop.h"

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "artwork/Generator.h"
#include "framework/shell/CasinoCfg.h"

CTableOnDesktop::CTableOnDesktop(const char* program, const char* title, const artwork::Sheet& sheet,
                                 const ButtonEntry* buttons, int status)
    : player_(program, title), program_(program), title_(title), buttons_(buttons), status_(status) {
  // The picture is rendered before any screen is read, because Start, Generated and Shows all
  // compare against it.
  artwork::RenderPicture(sheet, picture_);
}

// Static, so tests also use it for states that only look at CDesktopPlayer. The state is checked
// once before the first sleep, so a state that already holds returns 1 at once.
int CTableOnDesktop::WaitFor(const std::function<bool()>& state) {
  const auto hang = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!state()) {
    if (std::chrono::steady_clock::now() >= hang) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return 1;
}

int CTableOnDesktop::AnimationsOff() {
  // The file lies two folders above the program's, where the program looks.
  std::error_code error;
  const std::filesystem::path here = std::filesystem::current_path(error);
  // The shared settings file is written relative to the working directory, so the directory is
  // switched to the program's folder under games and then set back. A failed switch leaves error
  // set, and nothing is written.
  std::filesystem::current_path(player_.Folder() + "/games/" + program_, error);
  const CasinoCfg cfg{1, 0, 1, 1, 0};
  const int written = !error && WriteCasinoCfg(&cfg, kCasinoCfgShared);
  std::filesystem::current_path(here, error);
  return written;
}

int CTableOnDesktop::Start() {
  if (!player_.Ready() || !player_.StartMainClient()) return 0;
  // The status line is a button entry of the table, so its place and size come from the buttons
  // array at the index given to the constructor.
  const ButtonEntry& line = buttons_[status_];
  // The status area as the bare picture has it. The line only counts as drawn once the screen
  // differs from this.
  const std::vector<std::uint32_t> blank = Generated(line.x, line.y, line.width, line.height);
  // OnScreen returns nothing until the game window exists, so this wait comes first and keeps the
  // pixel wait below from running against no window.
  if (!WaitFor([this] { return player_.GameWindow().id != 0; })) return 0;
  player_.MoveAway();
  std::vector<std::uint32_t> last;
  return WaitFor([&] {
    std::vector<std::uint32_t> now = OnScreen(line.x, line.y, line.width, line.height);
    // last starts empty, so the first poll never passes. The same look on two polls 20 ms apart
    // means the prompt has finished drawing.
    const bool drawn = !now.empty() && now != blank && now == last;
    last = std::move(now);
    return drawn;
  });
}

std::vector<std::uint32_t> CTableOnDesktop::OnScreen(int x, int y, int width, int height) {
  ScreenShot shot;
  const WindowPlace place = player_.GameWindow();
  // An empty vector means no window or no screenshot. Every caller treats that as "not yet".
  if (!place.id || !player_.TakeScreen(&shot)) return {};
  return CDesktopPlayer::AreaPixels(shot, place, x, y, width, height);
}

std::vector<std::uint32_t> CTableOnDesktop::Generated(int x, int y, int width, int height) const {
  std::vector<std::uint32_t> pixels;
  for (int row = y; row < y + height; ++row) {
    for (int column = x; column < x + width; ++column) {
      const artwork::Rgb c = picture_.palette[picture_.At(column, row)];
      // Packed as 0xRRGGBB from the palette entry of the pixel's index, the same form OnScreen
      // returns, so the two vectors compare element by element.
      pixels.push_back((std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b);
    }
  }
  return pixels;
}

bool CTableOnDesktop::Shows(const ButtonEntry& button, int state) {
  ScreenShot shot;
  const WindowPlace place = player_.GameWindow();
  return place.id && player_.TakeScreen(&shot) &&
         CDesktopPlayer::ShowsFace(shot, place, picture_, button, state);
}

int CTableOnDesktop::Key(const char* key) { return player_.AnswerBox(player_.GameWindow().id, key); }

int CTableOnDesktop::Leave(int exitButton) {
  // The table's id is taken before the click, so any other window with the title's prefix can be
  // told apart from it as the program's question.
  const unsigned long table = player_.GameWindow().id;
  if (!player_.ClickButton(buttons_[exitButton])) return 0;
  // Each poll answers every such box with its default, then checks without waiting whether the
  // main client has ended.
  return WaitFor([&] {
    for (unsigned long box : player_.VisibleWindows("^" + title_)) {
      if (box != table) player_.AnswerBox(box);
    }
    return player_.WaitMainClientEnd(0) == 1;
  });
}
