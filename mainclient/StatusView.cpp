/*
 * Paints the main client's window from CMainClient's read-only state. It draws a fixed line of
 * text, then the balance (the online balance with its security code, or the play-for-fun one).
 * Below that it shows either the failure text when stopped, or the programs being served followed
 * by the last refusal notice. Line and Wrapped both move a shared y cursor down, so the order of
 * their calls sets the layout from top to bottom.
 */
#include "mainclient/StatusView.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "mainclient/MainClient.h"
#include "platform/include/plat/gdi.h"

namespace {

// Each Line call moves y down by this many pixels. kMargin is the left inset, and also the right
// and bottom inset of wrapped text.
constexpr int kLine = 18;
constexpr int kMargin = 10;

// Draws one unwrapped line at the left margin; text wider than the window is clipped, not wrapped.
void Line(plat::HDC dc, int* y, const std::string& text) {
  plat::TextOut(dc, kMargin, *y, text.c_str(), static_cast<int>(text.size()));
  *y += kLine;
}

// A text that may need several lines, below *y, which moves past it.
void Wrapped(plat::HDC dc, int* y, const plat::RECT& area, const std::string& text) {
  // The box runs from the current y to the bottom of the client area, less the margins. DrawText
  // returns the height it drew, and 6 pixels are added as a gap.
  plat::RECT box{kMargin, *y, area.right - kMargin, area.bottom - kMargin};
  *y += plat::DrawText(dc, text.c_str(), -1, &box, plat::DT_WORDBREAK) + 6;
}

}  // namespace

void PaintStatus(plat::HWND window, const CMainClient& client) {
  plat::PAINTSTRUCT ps;
  plat::HDC dc = plat::BeginPaint(window, &ps);
  // Without a device context nothing is drawn and EndPaint is not called.
  if (!dc) return;
  plat::RECT area;
  plat::GetClientRect(window, &area);
  plat::FillRect(dc, &area, plat::GetStockBrush(plat::WHITE_BRUSH));
  plat::SetBkMode(dc, plat::TRANSPARENT);
  plat::SetTextColor(dc, plat::RGB(0, 0, 0));
  int y = 8;
  Wrapped(dc, &y, area, "Keeps the player's balance and relays the play of one casino program at a time.");
  // snprintf truncates anything longer than 159 characters.
  char line[160];
  if (client.Online()) {
    // There is no post: the player reads a new security code here.
    std::snprintf(line, sizeof line, "Online balance: $%.2f", client.Balance());
    Line(dc, &y, line);
    Line(dc, &y, "Security code: " + client.OnlineFigures().securityCode);
  } else {
    std::snprintf(line, sizeof line, "Balance (play for fun): $%.2f", client.Balance());
    Line(dc, &y, line);
  }
  y += 6;
  if (client.Stopped()) {
    // Stopped: only why, so nobody takes the programs' play for booked.
    Wrapped(dc, &y, area, client.FailureText());
    // The paint is ended here because this branch returns before the common EndPaint below.
    plat::EndPaint(window, &ps);
    return;
  }
  if (client.ProgramCount() == 0) {
    Wrapped(dc, &y, area, "Serving no program. Start a game or the cashier from its folder under games/.");
  }
  for (int i = 0; i < client.ProgramCount(); ++i) {
    const ConnectedProgram& p = client.Program(i);
    // The suffix shows while the program's recorder is recording.
    Line(dc, &y, "Serving: " + p.name + (p.recorder.Recording() ? "  (its round is saved)" : ""));
  }
  if (!client.Notice().empty()) {
    // Red is set last, so it colours only the notice.
    plat::SetTextColor(dc, plat::RGB(176, 0, 0));
    Wrapped(dc, &y, area, client.Notice());
  }
  plat::EndPaint(window, &ps);
}
