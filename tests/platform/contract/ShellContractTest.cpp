// Opening help pages and files.
#include "tests/platform/contract/Contract.h"
#if PLAT_CONTRACT_HEADLESS
#include "platform/include/plat/headless.h"
#endif
#if PLAT_CONTRACT_DESKTOP
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "tests/platform/contract/Pump.h"
#include "tests/support/TempFolder.h"
#endif

namespace {

using namespace plat;

class Shell : public contract::Contract {};

#if PLAT_CONTRACT_HEADLESS

TEST_F(Shell, ShellOpensAreLoggedHeadless) {
  // Before any result is set, headless ShellExecute answers 42, and it records every target in
  // call order.
  EXPECT_EQ(ShellExecute(nullptr, "open", "C:\\casino\\help\\trans.htm", nullptr, nullptr, SW_SHOWNORMAL), 42);
  // From here on, calls answer 2, as the second expectation shows.
  headless::SetShellExecuteResult(2);
  EXPECT_EQ(ShellExecute(nullptr, "open", "other.htm", nullptr, nullptr, SW_SHOWNORMAL), 2);
  EXPECT_EQ(headless::ShellOpens(), (std::vector<std::string>{"C:\\casino\\help\\trans.htm", "other.htm"}));
  // HELP_QUIT succeeds here without any help file being opened.
  EXPECT_TRUE(WinHelp(nullptr, "..\\..\\ORVANTA.HLP", HELP_QUIT, 0));
}

#endif

#if PLAT_CONTRACT_DESKTOP

// The desktop's handler: a stand-in xdg-open records what it was asked to
// open.
class ShellHandler : public contract::Contract {
 protected:
  // Builds a temporary folder with bin/xdg-open, a shell script that writes its first argument to
  // folder/opened, and help/dq.htm as a file to open. The tests then put bin at the front of PATH.
  void SetUp() override {
    Contract::SetUp();
    // First, so that TearDown gives it back even when a step below fails.
    const char* path = std::getenv("PATH");
    savedPath = path ? path : "";
    ASSERT_EQ(temp.Make("bin"), 1);
    ASSERT_EQ(temp.Make("help"), 1);
    folder = temp.Path();
    tools = folder + "/bin";
    const std::string handler = tools + "/xdg-open";
    // echo adds a newline, which is why every expected Opened() text ends in "\n".
    ASSERT_EQ(WriteFile(handler, "#!/bin/sh\necho \"$1\" > \"" + folder + "/opened\"\n"), 1);
    std::error_code error;
    // Adds owner execute permission, so the script can be run as a program once it is found on
    // PATH.
    std::filesystem::permissions(handler, std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add, error);
    ASSERT_FALSE(error) << error.message();
    ASSERT_EQ(WriteFile(folder + "/help/dq.htm", "<html></html>\n"), 1);
  }
  // Tests change PATH with setenv, so it is put back here whatever a test did.
  void TearDown() override {
    setenv("PATH", savedPath.c_str(), 1);
    Contract::TearDown();
  }
  // Polls through PumpUntil until the handler's file has text, then returns the last text read.
  std::string Opened() {
    std::string text;
    contract::PumpUntil([&] {
      text = ReadFile(folder + "/opened");
      return !text.empty();
    });
    return text;
  }
  TempFolder temp;
  std::string folder, tools, savedPath;
};

TEST_F(ShellHandler, AFileIsOpenedByTheDesktopHandlerOnDesktop) {
  setenv("PATH", (tools + ":" + savedPath).c_str(), 1);
  // A Windows-style relative name, in another case.
  const INT_PTR r = ShellExecute(nullptr, "open", "HELP\\DQ.htm", nullptr, folder.c_str(), SW_SHOWNORMAL);
  // Results above 32 mean success, following ShellExecute's convention.
  EXPECT_GT(r, 32);
  EXPECT_EQ(Opened(), "file://" + folder + "/help/dq.htm\n");
}

TEST_F(ShellHandler, AddressesPassAsTheyAreOnDesktop) {
  setenv("PATH", (tools + ":" + savedPath).c_str(), 1);
  // An address is passed unchanged, and the directory "." is not joined to it.
  EXPECT_GT(ShellExecute(nullptr, "open", "https://casino.invalid/help", nullptr, ".", SW_SHOW), 32);
  EXPECT_EQ(Opened(), "https://casino.invalid/help\n");
}

// The handler's own answer decides: one that finds no browser (xdg-open's
// status 3) is reported, so the game can show its box; one still running
// the browser has the page.
TEST_F(ShellHandler, AHandlerThatFindsNoBrowserIsReportedOnDesktop) {
  ASSERT_EQ(WriteFile(tools + "/xdg-open", "#!/bin/sh\necho \"$1\" > \"" + folder + "/opened\"\nexit 3\n"), 1);
  setenv("PATH", (tools + ":" + savedPath).c_str(), 1);
  // The script ran and recorded the page, but its exit status 3 turns the result into 31.
  EXPECT_EQ(ShellExecute(nullptr, "open", "help\\dq.htm", nullptr, folder.c_str(), SW_SHOW), 31);
  EXPECT_EQ(Opened(), "file://" + folder + "/help/dq.htm\n");
}

TEST_F(ShellHandler, AHandlerStillRunningTheBrowserHasOpenedThePageOnDesktop) {
  ASSERT_EQ(WriteFile(tools + "/xdg-open", "#!/bin/sh\necho \"$1\" > \"" + folder + "/opened\"\nsleep 3\n"), 1);
  setenv("PATH", (tools + ":" + savedPath).c_str(), 1);
  // The script still sleeps after writing, and the call counts as a success.
  EXPECT_GT(ShellExecute(nullptr, "open", "help\\dq.htm", nullptr, folder.c_str(), SW_SHOW), 32);
  EXPECT_EQ(Opened(), "file://" + folder + "/help/dq.htm\n");
}

TEST_F(ShellHandler, MissingFilesAndMissingHandlersAreReportedOnDesktop) {
  setenv("PATH", (tools + ":" + savedPath).c_str(), 1);
  // A name that resolves to no file gives 2.
  EXPECT_EQ(ShellExecute(nullptr, "open", "help\\none.htm", nullptr, folder.c_str(), SW_SHOW), 2);
  EXPECT_EQ(ShellExecute(nullptr, "open", "Error: Can't find orvanta.inihelp\\dq.htm", nullptr, ".", SW_SHOW), 2);
  // A verb other than "open" gives 31.
  EXPECT_EQ(ShellExecute(nullptr, "print", "help\\dq.htm", nullptr, folder.c_str(), SW_SHOW), 31);
  // With PATH holding only the folder, no handler can be found, and the result is 31.
  setenv("PATH", folder.c_str(), 1);  // no xdg-open there
  EXPECT_EQ(ShellExecute(nullptr, "open", "help\\dq.htm", nullptr, folder.c_str(), SW_SHOW), 31);
  EXPECT_TRUE(WinHelp(nullptr, "..\\..\\Orvanta.hlp", HELP_QUIT, 0));
}

#endif

}  // namespace
