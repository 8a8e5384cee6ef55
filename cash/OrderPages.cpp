/*
 * Builds, reads, refills, paints and removes the controls of one order type's page on the
 * transaction dialog, all driven by the kPageControls table. Each row gives a control's order
 * type, id, role, place, typing limit and the OrderForm field it reads into, addressed by byte
 * offset. BuildOrderPage picks the step by mode, and FillOrderPage puts earlier typed values back
 * into a built page. Offline forms, or forms with a card on file, get read-only fields in place of
 * typed ones.
 */
#include "cash/OrderPages.h"

#include <cstddef>
#include <cstring>

#include "cash/CardTypeList.h"
#include "cash/CardTypes.h"
#include "cash/CashierClientRecord.h"
#include "cash/OrderForm.h"
#include "cash/OrderPageText.h"
#include "cash/OrderTypes.h"
#include "cash/TransactionLayout.h"
#include "platform/include/plat/dialog.h"
#include "platform/include/plat/gdi.h"

using namespace plat;

namespace {

enum ControlRole : int {
  kEdit,          // typed by the player
  kAmountEdit,    // kEdit of the order's amount
  kCardEdit,      // the form's card on file, read-only with one or offline
  kSecurityEdit,  // read-only and empty offline
  kPinEdit,       // read-only: the PIN, "OFFLINE" offline
  kCardTypeBox,   // the card-type list, or a read-only edit of the form's card type
  kBankCodeEdit,  // goes to the field of the checked radio button
  kRadio,
  kCheckBox,
};

// Marks rows with no form field; the default branch of ReadControl skips them.
constexpr std::size_t kNoField = static_cast<std::size_t>(-1);

struct PageControl {
  int orderType;
  int id;
  ControlRole role;
  int fromPage;  // 1: offsets from P, 0: from T
  int x, y, width, height;
  int limit;           // typed characters, 0: none
  std::size_t field;   // offset in OrderForm, kNoField: none
  // The size passed to GetDlgItemText, so it counts the terminating zero: a card number limited to
  // 30 characters reads 31 bytes.
  int readSize;        // bytes read into the field with its zero
};

#define FIELD(name) offsetof(OrderForm, name)

// Every step visits these rows in order. The card-type row's height of 150 serves as the list's
// dropped height; the read-only edit that replaces the list uses 20.
constexpr PageControl kPageControls[] = {
    {kOrderCreditCard, kCardAmountId, kAmountEdit, 0, 264, 48, 64, 20, 0, FIELD(amount), 21},
    {kOrderCreditCard, kCardTypeId, kCardTypeBox, 0, 138, 77, 190, 150, 0, kNoField, 0},
    {kOrderCreditCard, kCardNumberId, kCardEdit, 0, 138, 105, 190, 20, 30, FIELD(cardNumber), 31},
    {kOrderCreditCard, kStartDateId, kCardEdit, 0, 138, 128, 48, 20, 8, FIELD(startDate), 9},
    {kOrderCreditCard, kExpiryDateId, kCardEdit, 0, 280, 128, 48, 20, 8, FIELD(expiryDate), 9},
    {kOrderCreditCard, kCardholderId, kCardEdit, 0, 138, 151, 190, 20, 30, FIELD(cardholder), 31},
    {kOrderCreditCard, kIssueNoId, kCardEdit, 0, 138, 174, 48, 20, 2, FIELD(issueNo), 3},
    {kOrderCreditCard, kBankNameId, kCardEdit, 0, 138, 219, 190, 20, 30, FIELD(bankName), 31},
    {kOrderCreditCard, kBankPhoneId, kCardEdit, 0, 138, 242, 190, 20, 24, FIELD(bankPhone), 25},
    {kOrderCreditCard, kSecurityCodeId, kSecurityEdit, 0, 178, 287, 64, 20, 7, FIELD(securityCode), 8},
    {kOrderBankDraftDeposit, kPinEditId, kPinEdit, 1, 100, 227, 120, 20, 0, kNoField, 0},
    {kOrderMoneyTransfer, kPinEditId, kPinEdit, 1, 100, 265, 120, 20, 0, kNoField, 0},
    {kOrderBankDraftWithdraw, kWithdrawAmountId, kAmountEdit, 1, 245, 70, 64, 20, 0, FIELD(amount), 21},
    {kOrderBankDraftWithdraw, kSecurityCodeId, kSecurityEdit, 0, 178, 125, 64, 20, 7, FIELD(securityCode), 8},
    {kOrderWireTransfer, kWithdrawAmountId, kAmountEdit, 1, 250, 57, 64, 20, 0, FIELD(amount), 21},
    {kOrderWireTransfer, kBankCodeId, kBankCodeEdit, 1, 250, 110, 80, 20, 0, kNoField, 0},
    {kOrderWireTransfer, kSwiftRadioId, kRadio, 1, 33, 112, 13, 13, 0, kNoField, 0},
    {kOrderWireTransfer, kRoutingRadioId, kRadio, 1, 100, 112, 13, 13, 0, kNoField, 0},
    {kOrderWireTransfer, kAbaRadioId, kRadio, 1, 183, 112, 13, 13, 0, kNoField, 0},
    {kOrderWireTransfer, kAccountNoId, kEdit, 1, 76, 157, 80, 20, 20, FIELD(accountNo), 25},
    {kOrderWireTransfer, kAccountNameId, kEdit, 1, 230, 157, 110, 20, 30, FIELD(accountName), 31},
    {kOrderWireTransfer, kBankNameId, kEdit, 1, 76, 205, 95, 20, 30, FIELD(bankName), 31},
    {kOrderWireTransfer, kBankAddress1Id, kEdit, 1, 76, 225, 95, 20, 30, FIELD(bankAddress1), 31},
    {kOrderWireTransfer, kBankAddress2Id, kEdit, 1, 76, 245, 95, 20, 30, FIELD(bankAddress2), 31},
    {kOrderWireTransfer, kBankAddress3Id, kEdit, 1, 76, 265, 95, 20, 30, FIELD(bankAddress3), 31},
    {kOrderWireTransfer, kBankZipCodeId, kEdit, 1, 230, 205, 110, 20, 10, FIELD(bankZipCode), 11},
    {kOrderWireTransfer, kBankTownId, kEdit, 1, 230, 225, 110, 20, 20, FIELD(bankTown), 21},
    {kOrderWireTransfer, kBankStateId, kEdit, 1, 230, 245, 40, 20, 2, FIELD(bankState), 3},
    {kOrderWireTransfer, kBankCountryId, kEdit, 1, 230, 265, 110, 20, 20, FIELD(bankCountry), 21},
    {kOrderWireTransfer, kSecurityCodeId, kSecurityEdit, 0, 178, 304, 64, 20, 7, FIELD(securityCode), 8},
    {kOrderSecurityCode, kRequestCodeId, kCheckBox, 0, 20, 173, 12, 12, 0, kNoField, 0},
};

#undef FIELD

// Where the bank code goes by the checked radio button, with its read size;
// the fields of the other two are cleared so that no code typed earlier
// stays behind.
struct BankCodeTarget {
  int radioId;
  std::size_t field;
  std::size_t size;
  int readSize;
};
// readSize caps the code read for each target: 10 characters for ABA and routing, 25 for Swift,
// each plus its zero.
constexpr BankCodeTarget kBankCodeTargets[] = {
    {kAbaRadioId, offsetof(OrderForm, aba), sizeof(OrderForm::aba), 11},
    {kRoutingRadioId, offsetof(OrderForm, routing), sizeof(OrderForm::routing), 11},
    {kSwiftRadioId, offsetof(OrderForm, swift), sizeof(OrderForm::swift), 26},
};

constexpr char kPlayForFun[] = "PLAY FOR FUN MODE";
constexpr char kOfflinePin[] = "OFFLINE";
constexpr int kPageFontHeight = 11;

// Shared by every control of the current page; made on kPageCreate and deleted on kPageDestroy.
HFONT gPageFont = nullptr;

// The address of a field inside the form, from its offsetof value; only offsets taken from the
// tables are passed in.
char* FieldOf(OrderForm* form, std::size_t offset) { return reinterpret_cast<char*>(form) + offset; }
const char* FieldOf(const OrderForm* form, std::size_t offset) {
  return reinterpret_cast<const char*>(form) + offset;
}

bool Offline() { return gCashierMode == kModeOffline; }

HWND MakeControl(HWND dialog, const char* className, const char* text, DWORD style, const RECT& at,
                 const PageControl& c) {
  // Positions in the table are relative to the chosen rectangle, and the control's id is its table
  // id.
  const int left = at.left + c.x;
  const int top = at.top + c.y;
  HWND control = CreateWindow(className, text, WS_CHILD | WS_VISIBLE | style, left, top, c.width, c.height,
                              dialog, c.id, nullptr, nullptr);
  // A control gets the page font only when one exists; otherwise it keeps its default font.
  if (control && gPageFont) SendMessage(control, WM_SETFONT, reinterpret_cast<WPARAM>(gPageFont), 0);
  return control;
}

HWND MakeEdit(HWND dialog, const RECT& at, const PageControl& c, const char* text, bool readOnly, DWORD style = 0) {
  HWND edit = MakeControl(dialog, "EDIT", text, CS_BORDER | (readOnly ? CS_READONLY : 0) | style, at, c);
  // A limit of 0 leaves the edit with no typing limit.
  if (edit && c.limit > 0) Edit_LimitText(edit, c.limit);
  return edit;
}

// 1, or 0 when the card-type list could not be filled.
int CreateControl(HWND dialog, const OrderForm& form, const PageControl& c, const RECT& page, const RECT& text) {
  const RECT& at = c.fromPage ? page : text;
  const bool cardOnFile = form.cardOnFile != 0;
  switch (c.role) {
    case kEdit:
      MakeEdit(dialog, at, c, "", false);
      return 1;
    case kAmountEdit:
      // A credit-card deposit starts with 20 in the amount; every other amount starts empty.
      MakeEdit(dialog, at, c, c.orderType == kOrderCreditCard ? "20" : "", false);
      return 1;
    case kCardEdit: {
      // The stored card is shown only online. Offline the fields are empty and read-only, and with
      // a card on file they are read-only too.
      const char* value = cardOnFile && !Offline() ? FieldOf(&form, c.field) : "";
      MakeEdit(dialog, at, c, value, cardOnFile || Offline());
      return 1;
    }
    case kSecurityEdit:
      // A secret: shown as it is typed, it could be read over the player's shoulder.
      MakeEdit(dialog, at, c, "", Offline(), CS_PASSWORD);
      return 1;
    case kPinEdit:
      // Online the PIN comes from the user info; offline it shows the fixed OFFLINE text.
      MakeEdit(dialog, at, c, Offline() ? kOfflinePin : gCashierUser.pin, true);
      return 1;
    case kCardTypeBox:
      // A list is built only when a new card may be chosen online. Otherwise a read-only edit
      // shows the stored card type, or the play-for-fun text offline.
      if (!cardOnFile && !Offline()) {
        HWND list = MakeControl(dialog, "COMBOBOX", "", CS_OWNERDRAW, at, c);
        // A list that could not be created still counts as success; only a failing
        // FillCardTypeList stops the page.
        if (!list) return 1;
        ComboBox_SetDroppedHeight(list, c.height);
        return FillCardTypeList(list);
      } else {
        PageControl edit = c;
        edit.height = 20;
        MakeEdit(dialog, at, edit, Offline() ? kPlayForFun : form.cardType, true);
      }
      return 1;
    case kBankCodeEdit:
      MakeEdit(dialog, at, c, "", false);
      return 1;
    case kRadio: {
      // The Swift button opens the radio group and is checked when it is made. CheckRadioButton
      // covers the ids from kSwiftRadioId to kAbaRadioId, so the routing id must lie between them.
      const DWORD group = c.id == kSwiftRadioId ? CS_GROUP : 0;
      MakeControl(dialog, "BUTTON", "", CS_BUTTON_RADIO | group, at, c);
      if (c.id == kSwiftRadioId) CheckRadioButton(dialog, kSwiftRadioId, kAbaRadioId, kSwiftRadioId);
      return 1;
    }
    case kCheckBox: {
      HWND box = MakeControl(dialog, "BUTTON", "", CS_BUTTON_CHECKBOX | CS_GROUP, at, c);
      if (!box) return 1;
      CheckDlgButton(dialog, c.id, form.requestCode ? BST_CHECKED : BST_UNCHECKED);
      // Offline the request-code box still shows the form's value, but it cannot be changed.
      if (Offline()) EnableWindow(box, FALSE);
      return 1;
    }
  }
  return 1;
}

void ReadControl(HWND dialog, OrderForm* form, const PageControl& c) {
  switch (c.role) {
    case kCardTypeBox: {
      HWND box = GetDlgItem(dialog, c.id);
      if (ComboBox_GetCount(box) < 0) {  // the read-only edit of a card on file
        char text[sizeof form->cardType];
        GetDlgItemText(dialog, c.id, text, sizeof text);
        CopyField(form->cardType, text);
        return;
      }
      const int row = SelectedCardRow(box);
      // With no row selected, the card type is left empty.
      CopyField(form->cardType, row < 0 ? "" : gCardTypes[row].protocolName);
      return;
    }
    case kBankCodeEdit: {
      char text[sizeof form->swift];
      // Swift is used when no radio reads as checked.
      const BankCodeTarget* chosen = &kBankCodeTargets[2];
      for (const BankCodeTarget& target : kBankCodeTargets) {
        if (IsDlgButtonChecked(dialog, target.radioId) == BST_CHECKED) {
          chosen = &target;
          break;
        }
      }
      for (const BankCodeTarget& target : kBankCodeTargets) FieldOf(form, target.field)[0] = 0;
      // Reading stops at the chosen target's readSize; the buffer is sized for the Swift field,
      // the largest read.
      GetDlgItemText(dialog, c.id, text, chosen->readSize);
      CopyField(FieldOf(form, chosen->field), chosen->size, text);
      return;
    }
    case kCheckBox:
      form->requestCode = IsDlgButtonChecked(dialog, c.id) == BST_CHECKED ? 1 : 0;
      return;
    default:
      // Rows without a field, such as the PIN and the radios, are not read.
      if (c.field == kNoField) return;
      GetDlgItemText(dialog, c.id, FieldOf(form, c.field), c.readSize);
      return;
  }
}

void PaintPage(HWND dialog, const RECT& text, int orderType, const CashierClientRecord& record) {
  HDC hdc = GetDC(dialog);
  if (!hdc) return;
  DrawOrderPage(hdc, text, orderType, record);
  ReleaseDC(dialog, hdc);
}

void ClearPage(HWND dialog, const RECT& page, const RECT& text) {
  HDC hdc = GetDC(dialog);
  if (!hdc) return;
  // The fill colour is sampled just outside the text rectangle's top-left corner; if it cannot be
  // read, RGB(192, 192, 192) is used.
  const COLORREF colour = GetPixel(hdc, text.left - 1, text.top - 1);
  HBRUSH brush = CreateSolidBrush(colour == CLR_INVALID ? RGB(192, 192, 192) : colour);
  FillRect(hdc, &page, brush);
  DeleteObject(ToObject(brush));
  ReleaseDC(dialog, hdc);
}

}  // namespace

// Returns the id of the order type's first amount edit, or 0 for types with none, such as the
// bank-draft deposit, money-transfer and security-code pages.
int AmountEditOf(int orderType) {
  for (const PageControl& c : kPageControls) {
    if (c.orderType == orderType && c.role == kAmountEdit) return c.id;
  }
  return 0;
}

void FillOrderPage(HWND dialog, const OrderForm& built, const OrderForm& typed) {
  // Card fields and the card type are not restored when the card is fixed by a stored card or by
  // offline mode, and the security code is not restored offline.
  const bool cardFixed = built.cardOnFile || Offline();
  for (const PageControl& c : kPageControls) {
    if (c.orderType != built.orderType) continue;
    switch (c.role) {
      case kCardEdit:
        if (cardFixed) break;
        [[fallthrough]];
      case kEdit:
      case kAmountEdit:
        SetDlgItemText(dialog, c.id, FieldOf(&typed, c.field));
        break;
      case kSecurityEdit:
        if (!Offline()) SetDlgItemText(dialog, c.id, typed.securityCode);
        break;
      case kCardTypeBox:
        if (cardFixed) break;
        for (const CardTypeRow& card : gCardTypes) {
          // The list row is chosen by protocol name among accepted card types; with no match, the
          // selection stays as it was.
          if (card.accepted && std::strcmp(card.protocolName, typed.cardType) == 0)
            ComboBox_SetCurSel(GetDlgItem(dialog, c.id), card.listIndex);
        }
        break;
      case kBankCodeEdit:
        // Each non-empty code field checks its radio and fills the edit, so when more than one is
        // filled, the last in table order, Swift, wins.
        for (const BankCodeTarget& target : kBankCodeTargets) {
          const char* code = FieldOf(&typed, target.field);
          if (!code[0]) continue;
          CheckRadioButton(dialog, kSwiftRadioId, kAbaRadioId, target.radioId);
          SetDlgItemText(dialog, c.id, code);
        }
        break;
      default:
        break;
    }
  }
}

RECT PageTextRect(const RECT& page) {
  return RECT{page.left + kTextShiftX, page.top + kTextShiftY, page.right - kTextCutRight,
              page.bottom - kTextCutBottom};
}

// Runs one step on the page of form->orderType, chosen by mode. It returns 0 for an unknown mode
// or when a control fails to build, and in that case any controls already made stay in place.
int BuildOrderPage(HWND dialog, OrderForm* form, int mode, const RECT& page, CashierClientRecord* record) {
  const int type = form->orderType;
  const RECT text = PageTextRect(page);
  switch (mode) {
    case kPageCreate:
      // The font is made only if none exists, so a page created again before being destroyed
      // reuses the same font.
      if (!gPageFont) gPageFont = CreateFont(kPageFontHeight, 0, FW_NORMAL, "Arial");
      for (const PageControl& c : kPageControls) {
        if (c.orderType == type && !CreateControl(dialog, *form, c, page, text)) return 0;
      }
      PaintPage(dialog, text, type, *record);
      return 1;
    case kPageDestroy:
      for (const PageControl& c : kPageControls) {
        if (c.orderType == type) DestroyWindow(GetDlgItem(dialog, c.id));
      }
      // The card-type bitmaps belong to the credit-card list and are freed with its page.
      if (type == kOrderCreditCard) FreeCardTypeBitmaps();
      if (gPageFont) DeleteObject(ToObject(gPageFont));
      gPageFont = nullptr;
      // The emptied area is painted over so no drawing from the old page remains.
      ClearPage(dialog, page, text);
      return 1;
    case kPageRead:
      for (const PageControl& c : kPageControls) {
        if (c.orderType == type) ReadControl(dialog, form, c);
      }
      return 1;
    case kPagePaint:
      PaintPage(dialog, text, type, *record);
      return 1;
    default:
      return 0;
  }
}
