// Starting the main client: its command line, the programs it names when a
// name is wrong, and a store that exists but cannot be read, which stops it
// with the file named and left as it is.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "mainclient/CommandLine.h"
#include "mainclient/ProgramLauncher.h"
#include "mainclient/Run.h"
#include "tests/support/TempFolder.h"
#include "platform/include/plat/headless.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kStaged = {"cashier", "craps", "paigow"};

TEST(MainClientCommandLine, NamesOptionsAndHelpAreRead) {
  MainClientCommand c;
  std::string error;
  // A read returns 1 and fills the command, or returns 0 and fills error. Options may sit among
  // names, and the names keep their command-line order, so craps comes before cashier.
  ASSERT_EQ(ReadMainClientCommand({"craps", "--online", "cashier"}, kStaged, &c, &error), 1) << error;
  EXPECT_EQ(c.online, 1);
  EXPECT_EQ(c.help, 0);
  EXPECT_EQ(c.programs, (std::vector<std::string>{"craps", "cashier"}));
  ASSERT_EQ(ReadMainClientCommand({"--help"}, kStaged, &c, &error), 1);
  EXPECT_EQ(c.help, 1);
  ASSERT_EQ(ReadMainClientCommand({"-h"}, kStaged, &c, &error), 1);
  EXPECT_EQ(c.help, 1);
  // The command object is reused across reads, so an empty programs list here shows the names from
  // the first read are not carried over.
  ASSERT_EQ(ReadMainClientCommand({}, kStaged, &c, &error), 1);
  EXPECT_TRUE(c.programs.empty());
}

TEST(MainClientCommandLine, AMisspeltNameIsRefusedWithTheNamesThereAre) {
  MainClientCommand c;
  std::string error;
  // Refused before anything is started, even after a good name.
  EXPECT_EQ(ReadMainClientCommand({"craps", "crap"}, kStaged, &c, &error), 0);
  EXPECT_EQ(error, "\"crap\" is not a program; the programs are: cashier, craps, paigow");
  EXPECT_EQ(ReadMainClientCommand({"Craps"}, kStaged, &c, &error), 0);
  EXPECT_EQ(ReadMainClientCommand({"--onlien"}, kStaged, &c, &error), 0);
  EXPECT_EQ(error, "unknown option \"--onlien\" (see mainclient --help)");
  // With nothing staged, the message still names the program but says none has been built.
  EXPECT_EQ(ReadMainClientCommand({"craps"}, {}, &c, &error), 0);
  EXPECT_EQ(error, "\"craps\" is not a program; the programs are: (none has been built)");
  const std::string usage = MainClientUsage(kStaged);
  // rfind with position 0 finds only a match at the start, so this checks that the usage text
  // begins with this line.
  EXPECT_EQ(usage.rfind("Usage: mainclient [--online] [program ...]\n", 0), 0u) << usage;
  EXPECT_NE(usage.find("\nPrograms: cashier, craps, paigow\n"), std::string::npos) << usage;
}

TEST(MainClientCommandLine, TheStagedProgramsAreTheFoldersHoldingTheirProgram) {
  TempFolder folder;
  const fs::path games = fs::path(folder.Path()) / "games";
  // Only a folder under games that holds a file of its own name counts. "empty" holds another file
  // and "loose" is a plain file, so both are left out. "Upper" holds its file and is still not
  // listed.
  for (const char* name : {"slot", "keno", "empty", "Upper"}) fs::create_directories(games / name);
  for (const char* name : {"slot", "keno", "Upper"}) std::ofstream(games / name / name) << "x";
  std::ofstream(games / "empty" / "other") << "x";
  std::ofstream(games / "loose") << "x";
  // Created as slot then keno, expected as keno then slot.
  EXPECT_EQ(StagedProgramNames(folder.Path()), (std::vector<std::string>{"keno", "slot"}));
  // A missing root gives an empty list, not a failure.
  EXPECT_TRUE(StagedProgramNames(folder.Path() + "/missing").empty());
}

// istreambuf_iterator reads every byte without skipping whitespace, so the comparison is exact.
std::vector<std::uint8_t> Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(MainClientStart, AStoreThatCannotBeReadStopsItWithTheFileNamedAndLeftAsItIs) {
  // An empty store and a store with content both must stop the run the same way.
  for (const std::string& contents : {std::string(), std::string("balance 3000\n")}) {
    // Headless state is cleared each round so the single message box counted below belongs to this
    // round.
    plat::headless::Reset();
    plat::headless::ClearMessageBoxes();
    TempFolder folder;
    const std::string store = folder.Path() + "/" + kAccountStoreName;
    std::ofstream(store, std::ios::binary) << contents;
    testing::internal::CaptureStderr();
    // RunMainClient must return 1 for this refusal.
    EXPECT_EQ(RunMainClient(folder.Path(), {}, 0), 1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("mainclient: The account store " + store + " "), std::string::npos) << err;
    const auto& boxes = plat::headless::MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find(store), std::string::npos) << boxes[0].text;
    EXPECT_NE(boxes[0].text.find("left as it is"), std::string::npos) << boxes[0].text;
    // The store's bytes must be unchanged after the failed start.
    EXPECT_EQ(Bytes(store), std::vector<std::uint8_t>(contents.begin(), contents.end()));
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(folder.Path())) files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1u);  // no journal or fresh store beside it
  }
}

}  // namespace
