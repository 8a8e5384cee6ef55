/*
 * Runs the modal deposit or withdraw dialog. RunTransactionDialog sets the mode and opens
 * TransactionDlgProc with the player's record. Opening fills the tab control from the mode's list
 * of order types, restores a refused order of the same kind, and subclasses the tab so page texts
 * are painted over it. Switching tabs destroys the old page on TCN_SELCHANGING and builds the new
 * one on TCN_SELCHANGE. OK reads the page into gOrderForm, checks the amount, validates the form
 * and, for deposits, asks for confirmation. All state lives in gRun and gOrderForm, so only one
 * dialog can be open at a time.
 */
#include "cash/TransactionDialog.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "cash/AmountEdit.h"
#include "cash/CardTypeList.h"
#include "cash/CashierClientRecord.h"
#include "cash/CashierMoney.h"
#include "cash/CashierResources.h"
#include "cash/FormatText.h"
#include "cash/GreyBackground.h"
#include "cash/OrderForm.h"
#include "cash/OrderFormBox.h"
#include "cash/OrderPageText.h"
#include "cash/OrderPages.h"
#include "cash/OrderTypes.h"
#include "cash/RefusedOrder.h"
#include "cash/TransactionLayout.h"
#include "framework/shell/HelpPage.h"
#include "framework/shell/ShellGlobals.h"
#include "platform/include/plat/gdi.h"

using namespace plat;

namespace {

// Tab index to order type, in tab order. The security-code page is the last deposit tab and the
// first withdraw tab. TabToOrderType maps the current selection back through these same arrays.
constexpr int kDepositTabs[] = {kOrderCreditCard, kOrderBankDraftDeposit, kOrderMoneyTransfer, kOrderSecurityCode};
constexpr int kWithdrawTabs[] = {kOrderSecurityCode, kOrderBankDraftWithdraw, kOrderWireTransfer};

constexpr char kHelpPage[] = "trans.htm";
// Offline, the record's security limit is overwritten with this amount when the dialog opens.
constexpr double kOfflineSecurityLimit = 500;

// The box is as wide as its longest line: the rest is broken no longer than
// the first, so its lines stand flush rather than ragged.
constexpr char kCodeRequestText[] =
    "IMPORTANT!\n\nBy requesting a new security code your old security code will immediately\n"
    "be invalid. You cannot deposit more than the security limit or withdraw\n"
    "any money until the new code has reached you: it is sent by regular mail\n"
    "and takes 10 to 21 days to arrive.\n\n"
    "Only request a new security code when you have lost the old one or\n"
    "believe that someone else knows it.";
constexpr char kCodeRequestCaption[] = "Security Code Request";

// The open dialog's state: one dialog at a time.
struct TransactionRun {
  // The lParam of WM_INITDIALOG; it is cleared on WM_DESTROY, so TabPaintProc and DrawInfo do
  // nothing once the dialog is gone.
  CashierClientRecord* record = nullptr;
  int mode = kDepositDialog;
  // The tab control's display area in dialog coordinates; every BuildOrderPage call lays out its
  // page inside it.
  RECT page{};
  // The tab's previous window procedure, which TabPaintProc calls before anything else.
  WNDPROC tabProc = nullptr;
  HFONT tabFont = nullptr;
};
TransactionRun gRun;
// The confirm dialog's label font, created on its WM_INITDIALOG and deleted on its WM_DESTROY.
HFONT gConfirmFont = nullptr;

HWND TabOf(HWND dialog) { return GetDlgItem(dialog, kTabControlId); }

// Draws the part of the background picture that lies under area of the
// client area, the picture stretched over the whole client area.
void PaintBackground(HWND dialog, HDC hdc, const RECT& area) {
  const CDib& picture = gCashierBackground;
  RECT client;
  // Returns before dividing by a zero client width or height, or when no picture is loaded.
  if (!picture.Info() || !GetClientRect(dialog, &client) || client.right <= 0 || client.bottom <= 0) return;
  const int w = picture.Width();
  const int h = picture.Height();
  // Client coordinates are scaled to picture coordinates, e.g. a 600-pixel-wide client over a
  // 300-pixel picture maps area.left 100 to srcLeft 50.
  const int srcLeft = area.left * w / client.right;
  const int srcTop = area.top * h / client.bottom;
  const int srcWidth = (area.right - area.left) * w / client.right;
  const int srcHeight = (area.bottom - area.top) * h / client.bottom;
  // For a bottom-up picture StretchDIBits counts source rows from the bottom, hence h - srcTop -
  // srcHeight.
  StretchDIBits(hdc, area.left, area.top, area.right - area.left, area.bottom - area.top, srcLeft,
                h - srcTop - srcHeight, srcWidth, srcHeight, picture.Bits(), picture.Info(), DIB_RGB_COLORS,
                SRCCOPY);
}

void DrawInfo(HDC hdc) {
  const int type = gOrderForm.orderType;
  // Skips drawing for an out-of-range order type or after WM_DESTROY has cleared the record.
  if (type < 0 || type >= kOrderTypeCount || !gRun.record) return;
  DrawOrderInfo(hdc, kInfoPanel, gOrderTypes[type], gPlayerRecord.GetName(), *gRun.record);
}

void RedrawInfoPanel(HWND dialog) {
  HDC hdc = GetDC(dialog);
  if (!hdc) return;
  // Runs from just above the name line down to the panel's bottom; the background is repainted
  // first so the previous type's texts are erased.
  const RECT area{0, kNameAt.y - 2, kInfoPanel.right, kInfoPanel.bottom};
  PaintBackground(dialog, hdc, area);
  DrawInfo(hdc);
  ReleaseDC(dialog, hdc);
}

// After the tab control's own painting the page texts go over it again.
LRESULT TabPaintProc(HWND tab, UINT msg, WPARAM wParam, LPARAM lParam) {
  // The original paint runs first, so the page texts land on top of the tab's own drawing.
  const LRESULT result = CallWindowProc(gRun.tabProc, tab, msg, wParam, lParam);
  if (msg == WM_PAINT && gRun.record) {
    BuildOrderPage(GetParent(tab), &gOrderForm, kPagePaint, gRun.page, gRun.record);
  }
  return result;
}

// Builds the page of the form's order type; a page that cannot be built
// (a card logo missing) ends the dialog as one that could not be shown.
void BuildPage(HWND dialog) {
  if (BuildOrderPage(dialog, &gOrderForm, kPageCreate, gRun.page, gRun.record)) return;
  // Destroys whatever controls the failed create had already made before ending the dialog with
  // -1.
  BuildOrderPage(dialog, &gOrderForm, kPageDestroy, gRun.page, gRun.record);
  EndDialog(dialog, -1);
}

void SetTitle(HWND dialog) {
  const bool deposit = gRun.mode == kDepositDialog;
  const char* title = deposit ? "DEPOSIT" : "WITHDRAW";
  if (gCashierMode == kModeOffline) {
    title = deposit ? "DEPOSIT (You are now playing offline - no real money will be transferred.)"
                    : "WITHDRAW (You are now playing offline - no real money will be transferred.)";
  }
  SetWindowText(dialog, title);
}

INT_PTR OpenDialog(HWND dialog, LPARAM lParam) {
  gRun.record = reinterpret_cast<CashierClientRecord*>(lParam);
  SetForegroundWindow(dialog);
  SetTitle(dialog);
  if (gCashierMode == kModeOffline) gRun.record->securityLimit = kOfflineSecurityLimit;
  HWND tab = TabOf(dialog);
  gRun.tabFont = CreateFont(13, 0, FW_NORMAL, "Arial");
  SendMessage(tab, WM_SETFONT, reinterpret_cast<WPARAM>(gRun.tabFont), 0);
  const bool deposit = gRun.mode == kDepositDialog;
  const int* tabs = deposit ? kDepositTabs : kWithdrawTabs;
  const int count = deposit ? static_cast<int>(std::size(kDepositTabs)) : static_cast<int>(std::size(kWithdrawTabs));
  // Tab i is labelled with the name of order type tabs[i].
  for (int i = 0; i < count; ++i) TabCtrl_InsertItem(tab, i, gOrderTypes[tabs[i]].name);
  // A refused order comes back on its own page with what the player typed.
  OrderForm typed{};
  // A kept order is returned only when its kind matches this dialog's mode.
  const int refused = TakeRefusedOrder(deposit ? 0 : 1, &typed);
  int first = 0;
  for (int i = 0; refused && i < count; ++i) {
    // Selects the tab of the refused order's type; if that type is not in this dialog's list,
    // first stays 0 and the fill below is skipped.
    if (tabs[i] == typed.orderType) first = i;
  }
  TabCtrl_SetCurSel(tab, first);
  gOrderForm.orderType = tabs[first];
  // The page rectangle must be set before BuildPage and before the subclassed tab paints, since
  // both use it.
  TabCtrl_GetDisplayRect(tab, &gRun.page);
  MapWindowRect(tab, dialog, &gRun.page);
  gRun.tabProc = SubclassWindow(tab, TabPaintProc);
  BuildPage(dialog);
  // Fills the page only when the refused order's type is the page actually built.
  if (refused && typed.orderType == gOrderForm.orderType) FillOrderPage(dialog, gOrderForm, typed);
  // The amount is what the player types first: keys typed straight away go
  // there, never leaving Enter to book the amount shown before.
  if (const int amountEdit = AmountEditOf(gOrderForm.orderType)) {
    SetFocus(GetDlgItem(dialog, amountEdit));
    // FALSE tells the dialog manager that focus was set here. TRUE lets it focus the default
    // control.
    return FALSE;
  }
  return TRUE;
}

void CloseDialog(HWND dialog, INT_PTR result) {
  // The page's controls are destroyed before the dialog ends.
  BuildOrderPage(dialog, &gOrderForm, kPageDestroy, gRun.page, gRun.record);
  EndDialog(dialog, result);
}

void ChangeTab(HWND dialog, int code) {
  // While TCN_SELCHANGING is handled the old tab is still selected, so the old page is the one
  // destroyed. TCN_SELCHANGE then sees the new selection, redraws the info panel for it and builds
  // its page.
  if (code == TCN_SELCHANGING) {
    gOrderForm.orderType = TabToOrderType(dialog);
    BuildOrderPage(dialog, &gOrderForm, kPageDestroy, gRun.page, gRun.record);
    return;
  }
  gOrderForm.orderType = TabToOrderType(dialog);
  RedrawInfoPanel(dialog);
  BuildPage(dialog);
}

void ToggleCodeRequest(HWND dialog) {
  // The click has already checked the box; it stays checked only on OK.
  if (IsDlgButtonChecked(dialog, kRequestCodeId) != BST_CHECKED) return;
  const int answer = MessageBox(dialog, kCodeRequestText, kCodeRequestCaption, MB_OKCANCEL | MB_ICONEXCLAMATION);
  // Cancel or closing the box unchecks the box again.
  if (answer != IDOK) CheckDlgButton(dialog, kRequestCodeId, BST_UNCHECKED);
}

void Confirm(HWND dialog) {
  // Re-derived from the selected tab so the form reads the page actually shown.
  gOrderForm.orderType = TabToOrderType(dialog);
  BuildOrderPage(dialog, &gOrderForm, kPageRead, gRun.page, gRun.record);
  const int amountEdit = AmountEditOf(gOrderForm.orderType);
  if (!amountEdit) {  // an instruction or security-code page: nothing to send
    // Pages without an amount end the dialog with 0, the same as Cancel.
    CloseDialog(dialog, 0);
    return;
  }
  // OK and Enter both come here with the text as typed: an amount that is
  // not whole dollars is refused, never read as some other sum.
  const AmountCheck amount = CheckAmountText(gOrderForm.amount);
  if (!amount.taken) {
    MessageBox(dialog, amount.message, kAmountCaption, MB_OK | MB_ICONEXCLAMATION);
    SetFocus(GetDlgItem(dialog, amountEdit));
    return;
  }
  // The amount text is replaced by the whole-dollar value CheckAmountText returned, so later steps
  // and the confirm dialog read that number.
  std::snprintf(gOrderForm.amount, sizeof gOrderForm.amount, "%lld", static_cast<long long>(amount.dollars));
  if (gCashierMode == kModeOffline) {
    // Offline, the dialog ends with 1 without validating the form.
    CloseDialog(dialog, 1);
    return;
  }
  const int checked = ValidateOrderForm(dialog, *gRun.record);
  // A negative result from ValidateOrderForm keeps the dialog open for correction.
  if (checked < 0) return;
  // When validation gives 1 in a deposit dialog, the confirm box must answer 1 (OK). Its 2
  // (Cancel) leaves this dialog open. Otherwise the validation result becomes the dialog's result.
  if (checked == 1 && gRun.mode == kDepositDialog &&
      DialogBoxParam(nullptr, kDepositConfirmDialogId, dialog, DepositConfirmDlgProc, 0) != 1) {
    return;
  }
  CloseDialog(dialog, checked);
}

void Paint(HWND dialog) {
  PAINTSTRUCT ps;
  HDC hdc = BeginPaint(dialog, &ps);
  if (!hdc) return;
  RECT client;
  GetClientRect(dialog, &client);
  PaintBackground(dialog, hdc, client);
  // Only the background and the info panel are drawn here; the page texts are drawn by
  // TabPaintProc.
  DrawInfo(hdc);
  EndPaint(dialog, &ps);
}

void RealisePalette(HWND dialog) {
  HPALETTE palette = gScreen.Palette().Handle();
  if (!palette) return;
  HDC hdc = GetDC(dialog);
  if (!hdc) return;
  HPALETTE old = SelectPalette(hdc, palette, FALSE);
  RealizePalette(hdc);
  // The previous palette is selected back before the DC is released.
  SelectPalette(hdc, old, FALSE);
  ReleaseDC(dialog, hdc);
}

INT_PTR Command(HWND dialog, WPARAM wParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  switch (id) {
    case IDOK:
      Confirm(dialog);
      return TRUE;
    case IDCANCEL:
      CloseDialog(dialog, 0);
      return TRUE;
    case kHelpButtonId:
    case kHelpCommandId:
      OpenHelpPage(kHelpPage);
      return TRUE;
    case kRequestCodeId:
      // The checkbox is acted on only for clicks while the security-code page is shown.
      if (code == BN_CLICKED && gOrderForm.orderType == kOrderSecurityCode) ToggleCodeRequest(dialog);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

int TabToOrderType(HWND dialog) {
  const int tab = TabCtrl_GetCurSel(TabOf(dialog));
  if (gRun.mode == kDepositDialog) {
    // An invalid selection (-1 when no tab is selected) falls back to the first type in the mode's
    // list.
    return tab >= 0 && tab < static_cast<int>(std::size(kDepositTabs)) ? kDepositTabs[tab] : kOrderCreditCard;
  }
  return tab >= 0 && tab < static_cast<int>(std::size(kWithdrawTabs)) ? kWithdrawTabs[tab] : kOrderSecurityCode;
}

INT_PTR TransactionDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_INITDIALOG:
      return OpenDialog(dialog, lParam);
    case WM_PAINT:
      Paint(dialog);
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
      // Notifications from other controls are left to default handling.
      if (!header || header->idFrom != kTabControlId) return FALSE;
      if (header->code == TCN_SELCHANGING || header->code == TCN_SELCHANGE) ChangeTab(dialog, header->code);
      return TRUE;
    }
    case WM_MEASUREITEM: {
      auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (item->controlId != kCardTypeId) return FALSE;
      // The item height is raised to at least kCardItemHeight and never lowered.
      if (item->itemHeight < kCardItemHeight) item->itemHeight = kCardItemHeight;
      return TRUE;
    }
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item->controlId != kCardTypeId) return FALSE;
      DrawCardTypeItem(*item);
      return TRUE;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORDLG:
      return GreyBackground(reinterpret_cast<HDC>(wParam));
    case WM_QUERYNEWPALETTE:
    case WM_PALETTECHANGED:
      RealisePalette(dialog);
      return TRUE;
    case WM_COMMAND:
      return Command(dialog, wParam);
    case WM_DESTROY:
      if (gRun.tabFont) DeleteObject(ToObject(gRun.tabFont));
      gRun.tabFont = nullptr;
      // Clearing the record stops any later tab paint or info draw.
      gRun.record = nullptr;
      return FALSE;
    default:
      return FALSE;
  }
}

INT_PTR DepositConfirmDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
  switch (msg) {
    case WM_INITDIALOG: {
      double amount = 0;
      // An unreadable or zero amount ends the box at once with 1, the same result as OK.
      if (!ReadNumber(gOrderForm.amount, &amount) || amount == 0) {
        EndDialog(dialog, 1);
        return TRUE;
      }
      const std::string text =
          FormatText("The amount of $%.0f will be deposited to your Kestrup account.", amount);
      RECT client;
      GetClientRect(dialog, &client);
      // The label sits the caption height plus 29 pixels down, spans the client width and is 20
      // pixels tall.
      HWND label = CreateWindow("STATIC", text.c_str(), WS_CHILD | WS_VISIBLE | CS_CENTER, 0,
                                GetSystemMetrics(SM_CYCAPTION) + 29, client.right, 20, dialog, kConfirmTextId,
                                nullptr, nullptr);
      gConfirmFont = CreateFont(13, 0, FW_NORMAL, "Arial");
      if (label) SendMessage(label, WM_SETFONT, reinterpret_cast<WPARAM>(gConfirmFont), 0);
      return TRUE;
    }
    case WM_DESTROY:
      if (gConfirmFont) DeleteObject(ToObject(gConfirmFont));
      gConfirmFont = nullptr;
      return FALSE;
    case WM_COMMAND:
      // OK answers 1 and Cancel answers 2; Confirm goes on only on 1.
      if (LOWORD(wParam) == IDOK) EndDialog(dialog, 1);
      if (LOWORD(wParam) == IDCANCEL) EndDialog(dialog, 2);
      return TRUE;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORDLG:
      return GreyBackground(reinterpret_cast<HDC>(wParam));
    default:
      return FALSE;
  }
}

// Any mode other than kWithdrawDialog is treated as a deposit.
void SetTransactionMode(int mode) { gRun.mode = mode == kWithdrawDialog ? kWithdrawDialog : kDepositDialog; }

INT_PTR RunTransactionDialog(HWND owner, int mode, CashierClientRecord* record) {
  SetTransactionMode(mode);
  // Cleared before each run so a code request from an earlier dialog is not carried into this one.
  gOrderForm.requestCode = 0;
  return DialogBoxParam(nullptr, kTransactionDialogId, owner, TransactionDlgProc, reinterpret_cast<LPARAM>(record));
}
