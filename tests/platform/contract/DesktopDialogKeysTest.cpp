// What a desktop user expects of a dialog's keys and texts: Enter presses
// the default button from wherever the keyboard is, a password edit hides
// what is typed, and a message box shows its caption and lines whole.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include <string>
#include <vector>

#include "platform/desktop/WindowTable.h"
#include "tests/platform/contract/Contract.h"
#include "tests/platform/contract/User.h"

namespace {

using namespace plat;

enum : int { kAmount = 10, kCode = 11, kCheck = 12, kView = 13, kCards = 14, kRadio = 15, kTabs = 16, kHelp = 9 };
constexpr int kTemplateId = 440;
constexpr UINT kAct = WM_USER + 12;

const DLGITEMTEMPLATE kItems[] = {
    {CTL_EDIT, kAmount, "20", 10, 10, 80, 22, CS_BORDER | CS_GROUP},
    {CTL_EDIT, kCode, "", 10, 40, 80, 22, CS_BORDER | CS_PASSWORD},
    {CTL_CHECKBOX, kCheck, "Send me a code", 10, 70, 150, 18, 0},
    {CTL_LISTVIEW, kView, "", 10, 95, 200, 60, CS_BORDER},
    {CTL_COMBOBOX, kCards, "", 100, 10, 110, 120, CS_OWNERDRAW},
    {CTL_RADIOBUTTON, kRadio, "SWIFT", 100, 40, 100, 18, CS_GROUP},
    {CTL_TABCONTROL, kTabs, "", 10, 160, 200, 30, 0},
    {CTL_DEFPUSHBUTTON, IDOK, "OK", 220, 10, 70, 24, CS_GROUP},
    {CTL_PUSHBUTTON, IDCANCEL, "Cancel", 220, 40, 70, 24, 0},
    {CTL_PUSHBUTTON, kHelp, "Help", 220, 70, 70, 24, 0},
};
const DLGTEMPLATE kTemplate = {"Keys", 300, 200, "Arial", 13, TRUE, kItems,
                               static_cast<int>(sizeof kItems / sizeof kItems[0])};

QWidget* WidgetOf(HWND dialog, int id) {
  desktop::CWindow* w = desktop::Windows().Find(GetDlgItem(dialog, id));
  return w ? w->widget : nullptr;
}

// The Return key pressed and let go on the control, as the keyboard gives it.
void PressReturn(HWND dialog, int id) {
  QWidget* w = WidgetOf(dialog, id);
  ASSERT_NE(w, nullptr);
  // The user's hand makes the dialog active first, however late the X
  // server's own activation comes.
  if (!w->window()->isActiveWindow()) QApplication::setActiveWindow(w->window());
  w->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(w, &release);
  QApplication::processEvents();
}

struct Heard {
  std::vector<int> commands;
  std::string code;
  QString shownCode;
};
Heard g_heard;
int g_from = 0;  // the control Return is pressed on

INT_PTR KeysProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
  if (msg == WM_INITDIALOG) {
    PostMessage(dialog, kAct, 0, 0);
    return TRUE;
  }
  if (msg == kAct) {
    if (g_from == kCode) {
      contract::user::Type(dialog, kCode, "4321");
      char code[16] = "";
      GetDlgItemText(dialog, kCode, code, sizeof code);
      g_heard.code = code;
      g_heard.shownCode = static_cast<QLineEdit*>(WidgetOf(dialog, kCode))->displayText();
    }
    PressReturn(dialog, g_from);
    EndDialog(dialog, 7);  // when Return ended nothing
    return TRUE;
  }
  if (msg == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
    g_heard.commands.push_back(LOWORD(wParam));
    if (LOWORD(wParam) == IDOK || LOWORD(wParam) == kHelp) EndDialog(dialog, LOWORD(wParam));
    return TRUE;
  }
  return FALSE;
}

class DialogKeys : public contract::Contract {
 protected:
  INT_PTR ReturnOn(int id) {
    RegisterDialogResource(kTemplateId, &kTemplate);
    g_heard = Heard{};
    g_from = id;
    return DialogBoxParam(GetModuleInstance(), kTemplateId, nullptr, KeysProc, 0);
  }
};

TEST_F(DialogKeys, ReturnPressesTheDefaultButtonFromAnyControlButAnotherButtonOnDesktop) {
  for (const int id : {int{kAmount}, int{kCode}, int{kCheck}, int{kView}, int{kCards}, int{kRadio}, int{kTabs},
                       int{IDOK}}) {
    EXPECT_EQ(ReturnOn(id), IDOK) << "Return on control " << id;
    EXPECT_EQ(g_heard.commands, std::vector<int>{IDOK}) << "Return on control " << id;
  }
  // On another push button Return presses that one.
  EXPECT_EQ(ReturnOn(kHelp), kHelp);
  EXPECT_EQ(g_heard.commands, std::vector<int>{kHelp});
}

TEST_F(DialogKeys, APasswordEditShowsNoneOfWhatWasTypedButReadsItBackOnDesktop) {
  EXPECT_EQ(ReturnOn(kCode), IDOK);
  EXPECT_EQ(g_heard.code, "4321");
  EXPECT_EQ(g_heard.shownCode.size(), 4);
  EXPECT_FALSE(g_heard.shownCode.contains(QStringLiteral("4")));
  EXPECT_FALSE(g_heard.shownCode.contains(QStringLiteral("1")));
}

// What the open box shows: the width its text label has and needs.
struct BoxLook {
  int boxWidth = 0, labelWidth = 0, longestLine = 0, captionWidth = 0;
  bool wraps = true;
};

BoxLook LookAtOpenBox(const char* caption) {
  BoxLook look;
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  auto* label = box ? box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")) : nullptr;
  if (!label) return look;
  look.boxWidth = box->width();
  look.labelWidth = label->width();
  const QFontMetrics metrics(label->font());
  for (const QString& line : label->text().split(QLatin1Char('\n'))) {
    look.longestLine = std::max(look.longestLine, metrics.horizontalAdvance(line));
  }
  QFont bold = box->font();
  bold.setBold(true);
  look.captionWidth = QFontMetrics(bold).horizontalAdvance(QString::fromLatin1(caption));
  // A wrapping label's height tells: one row per line of the text.
  const int rows = static_cast<int>(label->text().count(QLatin1Char('\n'))) + 1;
  look.wraps = label->height() > rows * metrics.lineSpacing() + metrics.lineSpacing() / 2;
  return look;
}

TEST_F(DialogKeys, AMessageBoxShowsItsCaptionAndEachOfItsLinesWholeOnDesktop) {
  HWND owner = Create(WS_POPUP | WS_CAPTION | WS_VISIBLE, 40, 40, 320, 240);
  ASSERT_NE(owner, nullptr);
  const char* longLines =
      "IMPORTANT!\n\nBy requesting a new security code your old security code will immediately\n"
      "be invalid. You cannot deposit more than the security limit or withdraw any money until the\n"
      "new code has reached you.";
  BoxLook look;
  contract::user::AnswerNextMessageBox([&] {
    look = LookAtOpenBox("Security Code Request");
    return IDOK;
  });
  EXPECT_EQ(MessageBox(owner, longLines, "Security Code Request", MB_OKCANCEL | MB_ICONEXCLAMATION), IDOK);
  EXPECT_GE(look.labelWidth, look.longestLine);
  EXPECT_FALSE(look.wraps) << "a line of the text was broken in two";

  // A short text under a long caption: the box is wide enough for the
  // caption with the window's buttons beside it.
  contract::user::AnswerNextMessageBox([&] {
    look = LookAtOpenBox("Malformed cardholder data");
    return IDOK;
  });
  EXPECT_EQ(MessageBox(owner, "The cardholders name is missing.\n", "Malformed cardholder data", MB_OK), IDOK);
  EXPECT_GE(look.boxWidth, look.captionWidth + 100);
}

}  // namespace
