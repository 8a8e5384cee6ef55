// A dialog that paints its own background keeps its labels whatever makes
// it paint again: a message box over it, a new title.
#include "tests/platform/contract/Contract.h"
#include "tests/platform/contract/User.h"

namespace {

using namespace plat;

constexpr int kTemplateId = 430;
constexpr int kLabel = 40;
constexpr int kCardLabel = 41;
constexpr UINT kCheck = WM_USER + 11;

const DLGITEMTEMPLATE kItems[] = {
    {CTL_STATIC, kLabel, "Amount:", 10, 10, 120, 20, 0},
    {CTL_DEFPUSHBUTTON, IDOK, "OK", 140, 60, 60, 24, 0},
};
const DLGTEMPLATE kTemplate = {"Labels", 220, 100, "Arial", 13, TRUE, kItems, 2};

// The dialog's background is black; its labels ask for a white one.
struct Looks {
  COLORREF first = 0, afterBox = 0, afterTitle = 0, cardAfterBox = 0;
  int boxAnswer = 0;
};
Looks g_looks;

// Every message that waits (paints too) has been handled.
void Settle() {
  MSG m;
  EXPECT_TRUE(contract::PumpUntil([&] { return !PeekMessage(&m, nullptr, 0, 0, PM_NOREMOVE); }));
}

COLORREF LabelPixel(HWND dialog, int id) {
  RECT r{};
  HWND label = GetDlgItem(dialog, id);
  GetClientRect(label, &r);
  MapWindowRect(label, dialog, &r);
  HDC dc = GetDC(dialog);
  const COLORREF c = GetPixel(dc, r.right - 2, r.bottom - 2);  // past the text, inside the label
  ReleaseDC(dialog, dc);
  return c;
}

INT_PTR LabelsProc(HWND dialog, UINT msg, WPARAM, LPARAM) {
  switch (msg) {
    case WM_INITDIALOG:
      // A label made at run time, as a page's are.
      CreateWindow("STATIC", "Card:", WS_CHILD | WS_VISIBLE, 10, 40, 100, 20, dialog, kCardLabel, nullptr, nullptr);
      PostMessage(dialog, kCheck, 0, 0);
      return TRUE;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC hdc = BeginPaint(dialog, &ps);
      RECT r;
      GetClientRect(dialog, &r);
      FillRect(hdc, &r, GetStockBrush(BLACK_BRUSH));
      EndPaint(dialog, &ps);
      return TRUE;
    }
    case WM_CTLCOLORSTATIC:
      return reinterpret_cast<INT_PTR>(GetStockBrush(WHITE_BRUSH));
    case kCheck: {
      Settle();
      g_looks.first = LabelPixel(dialog, kLabel);
      contract::user::AnswerNextMessageBox([] { return IDOK; });
      g_looks.boxAnswer = MessageBox(dialog, "The amount is missing.", "Malformed amount", MB_OK);
      Settle();
      g_looks.afterBox = LabelPixel(dialog, kLabel);
      g_looks.cardAfterBox = LabelPixel(dialog, kCardLabel);
      SetWindowText(dialog, "Labels again");
      Settle();
      g_looks.afterTitle = LabelPixel(dialog, kLabel);
      EndDialog(dialog, 1);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

class DialogRepaint : public contract::Contract {};

TEST_F(DialogRepaint, LabelsShowAgainAfterAMessageBoxAndANewTitle) {
  RegisterDialogResource(kTemplateId, &kTemplate);
  g_looks = Looks{};
  ASSERT_EQ(DialogBoxParam(GetModuleInstance(), kTemplateId, nullptr, LabelsProc, 0), 1);
  const COLORREF white = RGB(255, 255, 255);
  EXPECT_EQ(g_looks.first, white);
  EXPECT_EQ(g_looks.boxAnswer, IDOK);
  EXPECT_EQ(g_looks.afterBox, white) << "the dialog's background covered its label";
  EXPECT_EQ(g_looks.cardAfterBox, white) << "a label made at run time was covered";
  EXPECT_EQ(g_looks.afterTitle, white);
}

}  // namespace
