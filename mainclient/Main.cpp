// mainclient [--online] [program ...]: the stand-in main client of the
// staged tree it lies in (see RunMainClient and MainClientUsage).
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "mainclient/CommandLine.h"
#include "mainclient/ProgramLauncher.h"
#include "mainclient/Run.h"
#include "platform/include/plat/plat.h"

namespace {

// The folder the executable lies in, in full: the root of the staged tree,
// named so in every message about its files.
std::string StageOf(const char* self) {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::path(self ? self : "").parent_path();
  const std::filesystem::path full = std::filesystem::absolute(folder.empty() ? "." : folder, error);
  return error ? folder.string() : full.lexically_normal().string();
}

}  // namespace

int main(int argc, char** argv) {
  std::string stage = StageOf(argv[0]);
  if (stage.size() > 1 && stage.back() == '/') stage.pop_back();
  const std::vector<std::string> staged = StagedProgramNames(stage);
  MainClientCommand command;
  std::string error;
  if (!ReadMainClientCommand(std::vector<std::string>(argv + 1, argv + argc), staged, &command, &error)) {
    std::fprintf(stderr, "mainclient: %s\n", error.c_str());
    return 2;
  }
  if (command.help) {
    std::fputs(MainClientUsage(staged).c_str(), stdout);
    return 0;
  }
  if (!plat::InitBackend(argc, argv)) {
    std::fprintf(stderr, "mainclient: no display or session bus to run on\n");
    return 1;
  }
  const int exitCode = RunMainClient(stage, command.programs, command.online);
  plat::ShutdownBackend();
  return exitCode;
}
