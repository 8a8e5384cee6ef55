/*
 * Drives a headless card-table program for tests. The constructor resets the headless device,
 * stages the game folder with its sheet, and starts a scripted main client that sends the player
 * record on connect when sendRecord is set. On every idle, the script makes the program active
 * again while a main window exists, and reapplies the server's random source. When and Then queue
 * script steps; Run runs the program and then copies out the client's packets and hand-backs.
 * Clicks go to a button's centre shifted by the window offset, and pixels are compared with the
 * sheet's rendered picture.
 */
#include "tests/support/CardTableRun.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include "artwork/Generator.h"
#include "framework/link/PlayerRecord.h"
#include "framework/shell/ShellGlobals.h"
#include "platform/include/plat/headless.h"

namespace {

// The last sheet rendered and its picture, shared by every run. A sheet is told apart by its
// address, so asking about the same object again reuses the picture, while any other object is
// rendered anew.
artwork::IndexedImage gSheetPicture;
const artwork::Sheet* gPictureSheet = nullptr;

}  // namespace

CCardTableRun::CCardTableRun(const GameDefinition& game, const artwork::Sheet& sheet, const char* program,
                             game::RandomSource draw)
    : program_(game) {
  plat::headless::Reset();
  const std::string folder = std::string("games/") + program;
  // Without a staged folder holding the sheet, no step of the run can work, so the process stops.
  if (!folder_.Make(folder) || !artwork::WriteSheet(folder_.Path(), sheet) || !folder_.Enter(folder)) std::abort();
  std::error_code error;
  // Removes the staged games/wav folder; a failure is left in error and ignored.
  std::filesystem::remove_all(folder_.Path() + "/games/wav", error);
  ScriptedMainClient& mainClient = StartScriptedMainClient();
  mainClient.onConnect = [this] {
    if (sendRecord) SendPlayerRecord();
  };
  program_.script.everyIdle = [draw] {
    // The program is made active again whenever it has a main window but lost activation, and the
    // same random source is set before each idle's work.
    if (gMainWindow != nullptr && !gActive) plat::headless::SetAppActive(plat::TRUE);
    game::SetServerRandomSource(draw);
  };
}

CCardTableRun::~CCardTableRun() = default;

void CCardTableRun::SendPlayerRecord() const {
  CPlayerRecord record;
  record.SetName(playerName.c_str());
  record.SetText(playerText.c_str());
  record.SetMoney(startMoney);
  TheScriptedMainClient().SendRecord(record);
}

void CCardTableRun::When(std::function<bool()> condition, std::function<void()> action) {
  program_.script.When(std::move(condition), std::move(action));
}

void CCardTableRun::Then(std::function<void()> action) { program_.script.Then(std::move(action)); }

int CCardTableRun::Run() {
  const int code = program_.Run();
  ScriptedMainClient& mainClient = TheScriptedMainClient();
  packets = mainClient.Taken();
  handBacks = mainClient.handBacks;
  return code;
}

void CCardTableRun::Click(const ButtonEntry& b) {
  // The button's centre in picture coordinates, moved by the window offset: a button at x 100 that
  // is 50 wide is clicked at gOffsetX + 125.
  plat::headless::Click(gMainWindow, gOffsetX + b.x + b.width / 2, gOffsetY + b.y + b.height / 2);
}

void CCardTableRun::RightClick(const ButtonEntry& b) {
  plat::headless::RightClick(gMainWindow, gOffsetX + b.x + b.width / 2, gOffsetY + b.y + b.height / 2);
}

void CCardTableRun::PointAt(const ButtonEntry& b) {
  plat::headless::PostMouse(gMainWindow, plat::WM_MOUSEMOVE, gOffsetX + b.x + b.width / 2,
                            gOffsetY + b.y + b.height / 2, 0);
}

std::function<bool()> CCardTableRun::AfterFrames(int frames) { return ::AfterFrames(frames); }

plat::COLORREF CCardTableRun::ScreenPixel(int x, int y) {
  return plat::headless::Pixel(gMainWindow, gOffsetX + x, gOffsetY + y);
}

plat::COLORREF CCardTableRun::SheetColour(const artwork::Sheet& sheet, int x, int y) {
  if (gPictureSheet != &sheet) {
    artwork::RenderPicture(sheet, gSheetPicture);
    gPictureSheet = &sheet;
  }
  // The sheet picture uses the same coordinates as ScreenPixel before the offset, so (x, y) names
  // the same point in both.
  const artwork::Rgb c = gSheetPicture.palette[gSheetPicture.At(x, y)];
  return plat::RGB(c.r, c.g, c.b);
}

bool CCardTableRun::ShowsSheet(const artwork::Sheet& sheet, int x, int y, int width, int height) {
  for (int row = y; row < y + height; ++row) {
    for (int column = x; column < x + width; ++column) {
      // The first pixel that differs ends the check; an area of zero width or height shows
      // trivially.
      if (ScreenPixel(column, row) != SheetColour(sheet, column, row)) return false;
    }
  }
  return true;
}
