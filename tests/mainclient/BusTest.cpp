// The main client and scripted programs as separate processes on a session
// bus of their own (so tests running beside it cannot take the main
// client's name): the main client starts two from a staged tree, one after
// the other, relays their sessions and keeps a saved game for each; started
// with no names, it serves one program started by hand at a time.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "framework/link/Db.h"
#include "framework/link/ServerRandom.h"
#include "mainclient/AccountStore.h"
#include "tests/mainclient/BusProgram.h"
#include "tests/support/TempFolder.h"
#include "platform/include/plat/system.h"

namespace {

namespace fs = std::filesystem;

std::string ReadLine(const fs::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  return line;
}

TEST(MainClientOverTheBus, RelaysForTwoProgramsAndKeepsTheirSavedGames) {
  constexpr char kBusRunner[] = "/usr/bin/dbus-run-session";
  if (!std::getenv("DISPLAY") || !fs::exists(kBusRunner)) GTEST_SKIP() << "needs a display and dbus-run-session";
  TempFolder folder;
  const fs::path stage = fs::path(folder.Path()) / "stage";
  fs::create_directories(stage);
  fs::create_symlink(MAINCLIENT_BINARY, stage / "mainclient");
  for (const char* name : {"busa", "busb"}) {
    fs::create_directories(stage / "games" / name);
    fs::create_symlink(BUS_PROGRAM_BINARY, stage / "games" / name / name);
  }
  const std::string mainClient = (stage / "mainclient").string();
  const char* const arguments[] = {"--", mainClient.c_str(), "busa", "busb", nullptr};
  const plat::DWORD id = plat::StartProgram(kBusRunner, arguments, stage.c_str());
  ASSERT_NE(id, 0u);
  // Both programs end their scripts within seconds, then the main client ends.
  while (plat::IsProgramRunning(id)) std::this_thread::sleep_for(std::chrono::milliseconds(20));

  const fs::path previous = fs::current_path();
  for (const char* name : {"busa", "busb"}) {
    const fs::path dir = stage / "games" / name;
    EXPECT_EQ(ReadLine(dir / "result.txt"), "ok") << name;
    fs::current_path(dir);
    void* data = nullptr;
    std::uint32_t size = 0;
    ASSERT_EQ(dbRead(1, "BT", "BTDATA", 0, &data, &size), 0) << name;
    EXPECT_EQ(size, 32u);
    EXPECT_STREQ(static_cast<const char*>(data), "the server record of this round");
    std::free(data);
    ASSERT_EQ(dbRead(1, "BT", kKeyServerRandom, 0, &data, &size), 0) << name;
    ASSERT_EQ(size, 4u);
    EXPECT_EQ(DbGetU32(data), kBusRandomState);
    std::free(data);
    ASSERT_EQ(dbRead(1, "BT", "BTNLOG", 0, &data, &size), 0) << name;
    int button = 0;
    std::memcpy(&button, data, 4);
    EXPECT_EQ(button, 7);
    std::free(data);
    fs::current_path(previous);
  }
}

// The account moved only by what each program played while it was served:
// the second program, started while the first played, spent nothing.
TEST(MainClientOverTheBus, AProgramStartedByHandWhileAnotherPlaysIsRefusedAndNothingIsSpentTwice) {
  constexpr char kBusRunner[] = "/usr/bin/dbus-run-session";
  if (!std::getenv("DISPLAY") || !fs::exists(kBusRunner)) GTEST_SKIP() << "needs a display and dbus-run-session";
  TempFolder folder;
  const fs::path stage = fs::path(folder.Path()) / "stage";
  fs::create_directories(stage);
  fs::create_symlink(MAINCLIENT_BINARY, stage / "mainclient");
  for (const char* name : {"hold", "second"}) {
    fs::create_directories(stage / "games" / name);
    fs::create_symlink(BUS_PROGRAM_BINARY, stage / "games" / name / name);
  }
  const std::string stageText = stage.string();
  const char* const arguments[] = {"--", BUS_PROGRAM_BINARY, "drive", stageText.c_str(), nullptr};
  const plat::DWORD id = plat::StartProgram(kBusRunner, arguments, stage.c_str());
  ASSERT_NE(id, 0u);
  while (plat::IsProgramRunning(id)) std::this_thread::sleep_for(std::chrono::milliseconds(20));

  EXPECT_EQ(ReadLine(stage / "result.txt"), "ok");
  CAccountStore store;
  ASSERT_EQ(store.Open((stage / "mainclient-account.db").string(), ""), 0) << store.Error();
  EXPECT_EQ(store.BalanceCents(), 300000 - 100000 - 50000);
}

}  // namespace
