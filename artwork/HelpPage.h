// The frame every game's help page shares: the head with its style, the
// closing tags, a table of buttons and keys, and money written as on the
// tables. A page's figures come from its game's own tables; this only
// lays them out.
#pragma once

#include <iterator>
#include <string>
#include <vector>

namespace artwork {

// One control of the screen: what it is called on the screen, its key
// ("" when it has none) and what it does.
struct ControlRow {
  const char* button;
  const char* key;
  const char* does;
};

std::string HelpPageStart(const char* title);
std::string HelpPageEnd();
// "<h2>Buttons and keys</h2>" and a table of the rows.
std::string ControlsTable(const std::vector<ControlRow>& rows);
// "<h2>Options</h2>" and what the options box holds: its switches in order
// (each may carry its own explanation), what Ok and Cancel do, then more.
std::string OptionsSection(const std::vector<std::string>& switches, const std::string& more = "");
// "$1", "$0.25", "$1,000,000": cents shown only when there are any.
std::string Dollars(double amount);
// "$1, $5 or $10": the values of any array as dollars, last joining the
// last two.
template <class Values>
std::string DollarList(const Values& values, const char* last = " or ") {
  std::string text;
  const std::size_t count = std::size(values);
  for (std::size_t i = 0; i < count; ++i) {
    text += i == 0 ? "" : (i + 1 == count ? last : ", ");
    text += Dollars(static_cast<double>(values[i]));
  }
  return text;
}

}  // namespace artwork
