// What the main client is asked to do on its command line:
//   mainclient [--online] [program ...]
#pragma once

#include <string>
#include <vector>

struct MainClientCommand {
  int help = 0;    // --help or -h: show the usage and end
  int online = 0;  // --online
  std::vector<std::string> programs;
};

// Reads the arguments after the program's own name. staged: the names of
// the programs the staged tree holds (see StagedProgramNames). 1, or 0 with
// *error saying what is wrong (an unknown option, or a name that is no
// staged program, with the names there are).
int ReadMainClientCommand(const std::vector<std::string>& arguments, const std::vector<std::string>& staged,
                          MainClientCommand* out, std::string* error);
// How to start the main client, with the programs it can start.
std::string MainClientUsage(const std::vector<std::string>& staged);
