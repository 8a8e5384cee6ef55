/*
 * Shows the cashier's account log as a modal dialog. RunAccountLogDialog passes the comm and
 * record through DialogBoxParam; WM_INITDIALOG keeps the record in gLogRecord and fills the list
 * view from the comm's tags; WM_PAINT fills the client grey and draws the User and Current balance
 * headers near their controls; WM_DESTROY clears gLogRecord. The source lives on
 * RunAccountLogDialog's stack, which lasts until the modal dialog ends.
 */
#include "cash/AccountLogDialog.h"

#include <string>

#include "cash/CashierClientRecord.h"
#include "cash/FormatText.h"
#include "cash/GreyBackground.h"
#include "cash/TransactionLayout.h"
#include "framework/link/Comm.h"
#include "framework/link/Text.h"
#include "framework/shell/HelpPage.h"
#include "framework/shell/ShellGlobals.h"
#include "platform/include/plat/gdi.h"

using namespace plat;

namespace {

struct LogColumn {
  const char* title;
  int width;  // -1 ends the table
  const char* tag;
  int money;  // 1: shown in dollars
};

// Wide enough for a date with its time, a four-figure withdrawal and its
// charge in the dialog's font; together they fill the list's 580 pixels.
constexpr LogColumn kLogColumns[] = {
    {"Date", 120, "date", 0},     {"Id#", 45, "orderid", 0},    {"Type", 80, "type", 0},
    {"State", 70, "state", 0},    {"Amount", 75, "amount", 1},  {"Charge", 60, "service", 1},
    {"Comment", 130, "comment", 0}, {nullptr, -1, nullptr, 0},
};
// The index of the "orderid" entry in kLogColumns; a tag of this column starts a new row.
constexpr int kOrderIdColumn = 1;

constexpr char kHelpPage[] = "trans.htm";
// Header text is drawn 10 pixels right of and 11 pixels below its control's client rectangle.
constexpr int kHeaderShiftX = 10;
constexpr int kHeaderShiftY = 11;
// The value starts this many pixels right of where its label starts.
constexpr int kUserGap = 35;
constexpr int kBalanceGap = 97;

// Set in WM_INITDIALOG and cleared in WM_DESTROY; Paint shows a balance of 0 while it is null.
const CashierClientRecord* gLogRecord = nullptr;

int ColumnOfTag(const char* tag) {
  // Tags are matched without regard to case; the entry with width -1 ends the search, and unknown
  // tags give -1.
  for (int i = 0; kLogColumns[i].width != -1; ++i) {
    if (StrICmp(kLogColumns[i].tag, tag) == 0) return i;
  }
  return -1;
}

// "$" before an amount, and the minus before the dollar sign.
std::string MoneyCell(const char* value) {
  // "-12.50" becomes "-$12.50" and "40" becomes "$40"; an empty value becomes "$".
  if (value[0] == '-') return std::string("-$") + (value + 1);
  return std::string("$") + value;
}

void FillLog(HWND view, CComm& comm) {
  for (int i = 0; kLogColumns[i].width != -1; ++i) {
    ListView_InsertColumn(view, i, kLogColumns[i].title, kLogColumns[i].width, LVCFMT_LEFT);
  }
  bool haveRow = false;
  for (; comm.HasTag(); comm.NextTag()) {
    const int column = ColumnOfTag(comm.TagName());
    if (column < 0) continue;
    const char* value = comm.TagValue() ? comm.TagValue() : "";
    // Every orderid inserts a row at index 0, so later orders are listed above earlier ones, and
    // an order's other tags must follow its orderid to reach its row.
    if (column == kOrderIdColumn) {
      ListView_InsertItem(view, 0, "");
      haveRow = true;
    }
    // Tags before the first orderid are dropped.
    if (!haveRow) continue;  // nothing to put it in before the first order
    ListView_SetItemText(view, 0, column, kLogColumns[column].money ? MoneyCell(value).c_str() : value);
  }
}

RECT HeaderRect(HWND dialog, int id) {
  RECT r{};
  HWND control = GetDlgItem(dialog, id);
  GetClientRect(control, &r);
  // Maps the control's rectangle into the dialog's coordinates before the shift is added.
  MapWindowRect(control, dialog, &r);
  r.left += kHeaderShiftX;
  r.right += kHeaderShiftX;
  r.top += kHeaderShiftY;
  r.bottom += kHeaderShiftY;
  return r;
}

void DrawHeader(HDC hdc, const RECT& at, const char* label, int gap, const std::string& value) {
  HFONT bold = CreateFont(14, 5, FW_BOLD, "Arial");
  HFONT normal = CreateFont(14, 5, FW_NORMAL, "Arial");
  HFONT old = SelectFont(hdc, bold);
  RECT r = at;
  DrawText(hdc, label, -1, &r, DT_LEFT | DT_SINGLELINE);
  SelectFont(hdc, normal);
  r = at;
  r.left += gap;
  DrawText(hdc, value.c_str(), -1, &r, DT_LEFT | DT_SINGLELINE);
  // The old font is selected back in before both fonts are deleted, so neither is still selected
  // when it is deleted.
  SelectFont(hdc, old);
  DeleteObject(ToObject(bold));
  DeleteObject(ToObject(normal));
}

void Paint(HWND dialog) {
  PAINTSTRUCT ps;
  HDC hdc = BeginPaint(dialog, &ps);
  if (!hdc) return;
  RECT client;
  GetClientRect(dialog, &client);
  // The whole client area is painted grey before any text is drawn, and the transparent mode keeps
  // that grey behind the text.
  FillRect(hdc, &client, GetStockBrush(LTGRAY_BRUSH));
  SetBkMode(hdc, TRANSPARENT);
  SetTextColor(hdc, RGB(0, 0, 0));
  DrawHeader(hdc, HeaderRect(dialog, kLogUserId), "User: ", kUserGap, gPlayerRecord.GetName());
  const double balance = gLogRecord ? gLogRecord->accountSum : 0;
  DrawHeader(hdc, HeaderRect(dialog, kLogBalanceId), "Current balance: ", kBalanceGap, FormatText("$%.2f", balance));
  EndPaint(dialog, &ps);
}

}  // namespace

INT_PTR AccountLogDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_INITDIALOG: {
      const auto* source = reinterpret_cast<const AccountLogSource*>(lParam);
      gLogRecord = source ? source->record : nullptr;
      if (source && source->comm) FillLog(GetDlgItem(dialog, kAccountLogListId), *source->comm);
      return TRUE;
    }
    case WM_PAINT:
      Paint(dialog);
      return TRUE;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORDLG:
      // Static controls and the dialog take their background from GreyBackground, matching the
      // grey Paint uses.
      return GreyBackground(reinterpret_cast<HDC>(wParam));
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          // OK ends the dialog with 1 and Cancel with 0, which RunAccountLogDialog returns.
          EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
        case kHelpButtonId:
        case kHelpCommandId:
          OpenHelpPage(kHelpPage);
          return TRUE;
        default:
          return FALSE;
      }
    case WM_DESTROY:
      gLogRecord = nullptr;
      return FALSE;
    default:
      return FALSE;
  }
}

INT_PTR RunAccountLogDialog(HWND owner, CComm& comm, const CashierClientRecord& record) {
  AccountLogSource source{&comm, &record};
  return DialogBoxParam(nullptr, kAccountLogDialogId, owner, AccountLogDlgProc, reinterpret_cast<LPARAM>(&source));
}
