/*
 * Runs a program in a forked child that ends itself with `kKilled` at a scripted point, then
 * checks what a restored run shows against what the child showed. Before dying, the child writes
 * the shown 640×480 picture as raw `COLORREF`s, plus a PNG for a person. A later session reads
 * that file once its restore window has closed and keeps the closest frame over a blink cycle. The
 * layer helpers compare the screen's two layers byte for byte. `RunKilledLegs` chains several
 * killed children, each required to leave a saved game, and folds their kill points into the stage
 * the final run resumes at.
 */
#include "tests/support/KilledRun.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "framework/link/Db.h"
#include "framework/link/RestoreWindow.h"
#include "framework/link/SavedGameKeys.h"
#include "framework/shell/MessageLoop.h"
#include "framework/shell/ShellGlobals.h"
#include "mainclient/SavedGameFile.h"
#include "platform/include/plat/window.h"

// The exit code `kKilled` is how `RunUntilKilled` tells a scripted death apart from `run` simply
// returning.
void DieHere() { _exit(kKilled); }

void RunUntilKilled(const std::function<void()>& run) {
  // Flushing every stdio stream before `fork` stops output buffered in the parent from being
  // written a second time by the child when it flushes its own copy.
  std::fflush(nullptr);
  const pid_t child = fork();
  // `fork` answers -1 when it fails; the `ASSERT` then returns from this function with the test
  // failed.
  ASSERT_GE(child, 0);
  if (child == 0) {
    run();
    _exit(1);  // the kill was never reached
  }
  int status = 0;
  // The parent waits for this one child only. A child ended by a signal, or by the `_exit(1)`
  // above, fails one of these asserts.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), kKilled);
}

int AnswerEveryBox(const plat::headless::MessageBoxRecord& box) {
  // An "INFO" box moves the virtual clock on 4000 ms, as a player's reading would. A box whose
  // type carries every `MB_YESNO` bit gets `IDYES`; every other box gets `IDOK`.
  if (box.caption == "INFO") plat::headless::AdvanceClock(4000);
  return (box.type & plat::MB_YESNO) == plat::MB_YESNO ? plat::IDYES : plat::IDOK;
}

std::vector<std::uint8_t> LayerPixels(const CDib& layer) {
  std::vector<std::uint8_t> pixels;
  // Each row is read through `PixelAddress`, so the result holds exactly `Width` bytes per row
  // with nothing between rows, top row first.
  for (int y = 0; y < layer.Height(); ++y) {
    const plat::BYTE* row = layer.PixelAddress(0, y);
    pixels.insert(pixels.end(), row, row + layer.Width());
  }
  return pixels;
}

void ExpectSameLayer(const std::vector<std::uint8_t>& got, const std::vector<std::uint8_t>& want, const char* name) {
  // The fixed width turns an index back into x and y; for example, index 1300 is (20, 2).
  constexpr int kWidth = 640;
  ASSERT_EQ(got.size(), want.size()) << name;
  int count = 0;
  // The bounds start inverted so the first differing byte sets all four of them; they are only
  // printed, and mean nothing when `count` stays 0.
  int left = kWidth, top = 1 << 20, right = -1, bottom = -1;
  for (std::size_t i = 0; i < got.size(); ++i) {
    if (got[i] == want[i]) continue;
    const int x = static_cast<int>(i % kWidth);
    const int y = static_cast<int>(i / kWidth);
    ++count;
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  EXPECT_EQ(count, 0) << name << " differs in (" << left << "," << top << ")-(" << right << "," << bottom << ")";
}

ScreenLayers TakeScreenLayers() { return {LayerPixels(gScreen.Background()), LayerPixels(gScreen.Front())}; }

void CopyLayerArea(const ScreenLayers& want, ScreenLayers* got, int x, int y, int width, int height) {
  constexpr int kWidth = 640;
  // The same 640-wide indexing is used as in `ExpectSameLayer`; the area must lie inside both
  // layers of both sides.
  for (int row = y; row < y + height; ++row) {
    for (int column = x; column < x + width; ++column) {
      const std::size_t i = static_cast<std::size_t>(row) * kWidth + static_cast<std::size_t>(column);
      got->background[i] = want.background[i];
      got->front[i] = want.front[i];
    }
  }
}

void ExpectSameLayers(const ScreenLayers& got, const ScreenLayers& want) {
  ExpectSameLayer(got.background, want.background, "background");
  ExpectSameLayer(got.front, want.front, "front");
}

namespace {

// The restoring games' picture.
constexpr int kPictureWidth = 640;
constexpr int kPictureHeight = 480;
// A status text's timeout runs 50 frames, a restore's closing grace 151.
constexpr plat::DWORD kSettle = 4000;
// The slowest blink's cycle, in virtual time.
constexpr plat::DWORD kBlinkCycle = 2000;

// Reads exactly 640×480 `COLORREF`s. A missing or short file gives an empty vector, which callers
// take as no picture having been written.
std::vector<plat::COLORREF> ReadPicture(const std::string& path) {
  std::vector<plat::COLORREF> picture(static_cast<std::size_t>(kPictureWidth) * kPictureHeight);
  std::ifstream in(path, std::ios::binary);
  in.read(reinterpret_cast<char*>(picture.data()), static_cast<std::streamsize>(picture.size() * sizeof(plat::COLORREF)));
  if (!in.good()) picture.clear();
  return picture;
}

// Counts the pixels that differ outside every area in `rightlyOtherwise` and boxes them. Only the
// overlap of the two lengths is compared, so an empty `want` counts no difference.
PictureBack Compare(const std::vector<plat::COLORREF>& got, const std::vector<plat::COLORREF>& want,
                    const std::vector<PictureArea>& rightlyOtherwise) {
  PictureBack back;
  back.taken = true;
  back.differing = 0;
  int left = kPictureWidth, top = kPictureHeight, right = -1, bottom = -1;
  for (std::size_t i = 0; i < got.size() && i < want.size(); ++i) {
    if (got[i] == want[i]) continue;
    const int x = static_cast<int>(i % kPictureWidth);
    const int y = static_cast<int>(i / kPictureWidth);
    const auto within = [x, y](const PictureArea& a) {
      return x >= a.x && x < a.x + a.width && y >= a.y && y < a.y + a.height;
    };
    if (std::any_of(rightlyOtherwise.begin(), rightlyOtherwise.end(), within)) continue;
    ++back.differing;
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  // Differences at (10,5) and (12,9) give the box {10, 5, 3, 5}; with none, `box` keeps its zero
  // value.
  if (back.differing > 0) back.box = {left, top, right - left + 1, bottom - top + 1};
  return back;
}

}  // namespace

// Reads only the table's 640×480 area at the window's offset, in the row-major order `Compare` and
// `ReadPicture` use.
std::vector<plat::COLORREF> ShownPicture() {
  std::vector<plat::COLORREF> picture;
  picture.reserve(static_cast<std::size_t>(kPictureWidth) * kPictureHeight);
  for (int y = 0; y < kPictureHeight; ++y) {
    for (int x = 0; x < kPictureWidth; ++x) picture.push_back(plat::headless::Pixel(gMainWindow, gOffsetX + x, gOffsetY + y));
  }
  return picture;
}

// The raw file is what the restored run compares against. `close` is needed before `DieHere`,
// since `_exit` would drop the stream's unwritten buffer.
void DieShowing(const std::string& path) {
  const std::vector<plat::COLORREF> picture = ShownPicture();
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(picture.data()),
            static_cast<std::streamsize>(picture.size() * sizeof(plat::COLORREF)));
  out.close();
  plat::headless::SavePng(gMainWindow, (path + ".png").c_str());
  DieHere();
}

void ScriptMovesToKill(CMainClientSession& session, const std::vector<PlayerMove>& moves, std::size_t kill,
                       const std::string& path) {
  // Every move before the kill becomes a script step with its own `ready` and `act`.
  for (std::size_t n = 0; n < kill; ++n) session.When(moves[n].ready, moves[n].act);
  // A restored program shows no pointer's hover text until the pointer moves.
  auto moved = std::make_shared<plat::DWORD>(0);
  session.When(moves[kill].ready, [moved] {
    plat::headless::PostMouse(gMainWindow, plat::WM_MOUSEMOVE, gOffsetX, gOffsetY, 0);
    *moved = plat::headless::Now();
  });
  const std::function<bool()> ready = moves[kill].ready;
  // Dies only once `kSettle` ms have passed since that move and the move is still ready; a pointer
  // moved at 10000 lets it die at 14000 at the earliest.
  session.When([ready, moved] { return plat::headless::Now() - *moved >= kSettle && ready(); },
               [path] { DieShowing(path); });
}

PictureArea LagMeterArea(const GameDefinition& game) {
  const ScreenLayout& l = game.layout;
  return {l.lagX, l.lagY, l.lagWidth, l.lagHeight};
}

void WatchPictureBack(CMainClientSession& session, const std::string& path,
                      const std::vector<PictureArea>& rightlyOtherwise, PictureBack* back) {
  // Filled by the second step below, then read by the third, which may run long after this call
  // returns.
  auto want = std::make_shared<std::vector<plat::COLORREF>>();
  auto since = std::make_shared<plat::DWORD>(0);
  // A step with no action: it holds the following steps until the restored program's window exists
  // and it is restoring.
  session.When([] { return gMainWindow != nullptr && IsRestoring(); }, [] {});
  // Once the restore ends, loads the picture from before the kill and starts the blink-cycle
  // window.
  session.When([] { return !IsRestoring(); }, [=] {
    *want = ReadPicture(path);
    *since = plat::headless::Now();
  });
  auto looked = std::make_shared<plat::DWORD>(0);
  session.When(
      [=] {
        // Once a frame: the picture changes only when one is flushed.
        if (back->taken && plat::headless::Now() - *looked < kFramePeriod) return false;
        *looked = plat::headless::Now();
        const PictureBack frame = Compare(ShownPicture(), *want, rightlyOtherwise);
        // The first frame is always kept because `taken` is still false; after that, only a frame
        // with fewer differing pixels replaces it, and its PNG overwrites the last one.
        if (!back->taken || frame.differing < back->differing) {
          *back = frame;
          plat::headless::SavePng(gMainWindow, (path + ".back.png").c_str());
        }
        // The step ends when there is no picture to compare with, when a frame matches exactly, or
        // when more than 2000 virtual ms have passed since the restore ended.
        return want->empty() || back->differing == 0 || plat::headless::Now() - *since > kBlinkCycle;
      },
      // Mid-round the program refuses to close, as a player would be told.
      [] { plat::DestroyWindow(gMainWindow); });
}

void ExpectShownAsBeforeTheKill(const PictureBack& back, const std::string& path, const char* kill) {
  ASSERT_TRUE(back.taken) << "the restored table was never shown";
  ASSERT_FALSE(ReadPicture(path).empty()) << "no picture taken before the kill in " << path;
  if (back.differing == 0) return;
  // Both pictures outlive the temporary folder, for a person to look at.
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // Names the copies like "Suite.Test.kill", with spaces turned to underscores, in the current
  // directory.
  std::string kept = std::string(test->test_suite_name()) + "." + test->name() + "." + kill;
  std::replace(kept.begin(), kept.end(), ' ', '_');
  // Copy errors are ignored, so a missing PNG cannot hide the pixel failure reported below.
  std::error_code ignored;
  std::filesystem::copy_file(path + ".png", kept + ".killed.png", std::filesystem::copy_options::overwrite_existing,
                             ignored);
  std::filesystem::copy_file(path + ".back.png", kept + ".back.png", std::filesystem::copy_options::overwrite_existing,
                             ignored);
  // The box is printed with inclusive right and bottom edges.
  ADD_FAILURE() << back.differing << " pixels of the restored table differ in (" << back.box.x << "," << back.box.y
                << ")-(" << back.box.x + back.box.width - 1 << "," << back.box.y + back.box.height - 1 << "); see "
                << std::filesystem::absolute(kept + ".killed.png") << " and .back.png";
}

double SavedAccountBalance() {
  // The answer is 0 if `dbGetBalance` leaves `balance` unwritten; its own result is not looked at.
  double balance = 0;
  dbGetBalance(kSavedGameUser, &balance);
  return balance;
}

int RunKilledLegs(const std::vector<KilledLeg>& legs, int newGame,
                  const std::function<void(const KilledLeg&)>& runLeg, const std::string& savedGame,
                  int (*resumeAfter)(int kill, int resumed)) {
  // Each leg must start at the stage the legs before it lead to, beginning with `newGame`.
  int resume = newGame;
  for (const KilledLeg& leg : legs) {
    EXPECT_EQ(leg.resume, resume);
    // The leg runs in a child; the parent then requires that the kill left the saved game behind.
    RunUntilKilled([&] { runLeg(leg); });
    EXPECT_EQ(HasSavedGame(savedGame, kSavedGameUser), 1);
    resume = resumeAfter(leg.kill, resume);
  }
  return resume;
}

void WatchHiddenWhileRestoring(CMainClientSession& session, bool* hidden) {
  // Sets `*hidden` at the first idle where the window exists while restoring: true only when that
  // window is invisible and a window of the restore class exists.
  session.When([] { return gMainWindow != nullptr && IsRestoring(); }, [hidden] {
    *hidden = !plat::IsWindowVisible(gMainWindow) && plat::FindWindow(kRestoreClassName, nullptr) != nullptr;
  });
}
