/*
 * Builds the pieces of a help page as HTML strings that a game's page concatenates: the head with
 * its inline style and heading, a controls table, an options paragraph, the closing tags, and
 * amounts as dollars.
 */
#include "artwork/HelpPage.h"

#include <cmath>
#include <cstdio>

namespace artwork {

std::string HelpPageStart(const char* title) {
  // The title appears twice: in the window title followed by " help", and as the page's h1.
  return std::string("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>") + title +
         " help</title>\n"
         "<style>body{font-family:sans-serif;max-width:60em;margin:1em auto;padding:0 1em}"
         "table{border-collapse:collapse;margin:0.5em 0}th,td{border:1px solid #888;padding:2px 8px;text-align:left}"
         "th{background:#063;color:#fff}</style></head><body>\n<h1>" +
         title + "</h1>\n";
}

std::string HelpPageEnd() { return "</body></html>\n"; }

std::string ControlsTable(const std::vector<ControlRow>& rows) {
  std::string table = "<h2>Buttons and keys</h2>\n<table>\n<tr><th>Button</th><th>Key</th><th>What it does</th></tr>\n";
  for (const ControlRow& row : rows) {
    table += std::string("<tr><td>") + row.button + "</td><td>" + row.key + "</td><td>" + row.does + "</td></tr>\n";
  }
  return table + "</table>\n";
}

std::string OptionsSection(const std::vector<std::string>& switches, const std::string& more) {
  static const char* const kCounts[] = {"no", "one", "two", "three", "four", "five", "six", "seven"};
  const std::size_t n = switches.size();
  std::string text = "<h2>Options</h2>\n<p>OPTIONS opens a box with ";
  // Counts up to seven are spelled out; from eight on, digits are used.
  text += n < std::size(kCounts) ? kCounts[n] : std::to_string(n);
  text += n == 1 ? " switch: " : " switches: ";
  // The separator joins "and" before the last switch and commas before the others, so
  // {"A","B","C"} gives "A, B and C".
  for (std::size_t i = 0; i < n; ++i) text += (i == 0 ? "" : i + 1 == n ? " and " : ", ") + switches[i];
  text += ". Ok keeps the choice, Cancel leaves the options as they were.";
  if (!more.empty()) text += " " + more;
  return text + "</p>\n";
}

std::string Dollars(double amount) {
  // Rounds to whole cents first. For example, 1234567.5 gives 123456750 cents, the digits
  // "1234567" and the text "$1,234,567.50".
  const long long cents = std::llround(amount * 100.0);
  const std::string digits = std::to_string(cents / 100);
  std::string text = "$";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before digit i when the digits from i to the end number a multiple of three.
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  if (cents % 100 != 0) {
    char part[8];
    // %02lld pads single-digit cents, so 5 cents shows as ".05".
    std::snprintf(part, sizeof part, ".%02lld", cents % 100);
    text += part;
  }
  return text;
}

}  // namespace artwork
