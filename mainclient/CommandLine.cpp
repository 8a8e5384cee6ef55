/*
 * Reads the main client's command line into a MainClientCommand and writes its usage text. Both
 * name the staged programs through NameList, so an error and the help list them the same way.
 * Arguments are checked one at a time, and reading stops at the first unknown option or unstaged
 * name.
 */
#include "mainclient/CommandLine.h"

#include <algorithm>

namespace {

// Joins the names with ", ": {"a", "b"} gives "a, b". An empty list gives a notice instead.
std::string NameList(const std::vector<std::string>& staged) {
  if (staged.empty()) return "(none has been built)";
  std::string list;
  for (const std::string& name : staged) list += (list.empty() ? "" : ", ") + name;
  return list;
}

}  // namespace

// *out is reset first. After a refusal it still holds whatever was read before the bad argument.
int ReadMainClientCommand(const std::vector<std::string>& arguments, const std::vector<std::string>& staged,
                          MainClientCommand* out, std::string* error) {
  *out = MainClientCommand{};
  // Options and names may come in any order. A lone "-" counts as an unknown option.
  for (const std::string& a : arguments) {
    if (a == "--help" || a == "-h") {
      out->help = 1;
    } else if (a == "--online") {
      out->online = 1;
    } else if (!a.empty() && a[0] == '-') {
      *error = "unknown option \"" + a + "\" (see mainclient --help)";
      return 0;
    } else if (std::find(staged.begin(), staged.end(), a) == staged.end()) {
      *error = "\"" + a + "\" is not a program; the programs are: " + NameList(staged);
      return 0;
    } else {
      // Names are kept in the given order, and a duplicate is kept too, so that program starts
      // twice.
      out->programs.push_back(a);
    }
  }
  return 1;
}

std::string MainClientUsage(const std::vector<std::string>& staged) {
  return "Usage: mainclient [--online] [program ...]\n"
         "\n"
         "The casino's main client: keeps the player's balance in mainclient-account.db\n"
         "beside it and relays the play of one program at a time.\n"
         "\n"
         "With programs named, starts each in turn, the next once the one before has\n"
         "ended, and ends after the last. With none, waits in its window for a program\n"
         "started by hand from games/<program>/; close the window to end it once no\n"
         "program plays.\n"
         "\n"
         "  --online   play with the online account instead of play money\n"
         "  --help     show this text\n"
         "\n"
         "Programs: " +
         NameList(staged) + "\n";
}
