// Reading a generated help page back: its table rows as cells, so a test
// compares the figures a player reads with the game's own tables.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

using HelpRow = std::vector<std::string>;

// Every <tr> of the page with <td> cells, the cells' text as written.
inline std::vector<HelpRow> HelpTableRows(const std::string& page) {
  std::vector<HelpRow> rows;
  for (std::size_t at = page.find("<tr>"); at != std::string::npos; at = page.find("<tr>", at + 1)) {
    const std::size_t end = page.find("</tr>", at);
    HelpRow row;
    for (std::size_t cell = page.find("<td>", at); cell < end; cell = page.find("<td>", cell + 1)) {
      const std::size_t close = page.find("</td>", cell);
      row.push_back(page.substr(cell + 4, close - cell - 4));
    }
    if (!row.empty()) rows.push_back(row);
  }
  return rows;
}

// The first row whose first cell is first; empty when there is none.
inline HelpRow HelpRowOf(const std::string& page, const std::string& first) {
  for (const HelpRow& row : HelpTableRows(page)) {
    if (row[0] == first) return row;
  }
  return {};
}

// 1 when the buttons-and-keys table has a row of this button and key.
inline int HasControl(const std::string& page, const std::string& button, const std::string& key) {
  return page.find("<tr><td>" + button + "</td><td>" + key + "</td>") != std::string::npos;
}

}  // namespace testsupport
