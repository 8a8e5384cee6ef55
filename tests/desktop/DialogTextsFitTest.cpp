// Every program's options dialog on the desktop shows each of its texts
// whole: the caption beside the window's buttons, each check box, button
// and group title inside its control, each control inside the dialog.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dq/CrapsConfigDialog.h"
#include "gz/CaribbeanOptions.h"
#include "kw/CardGameShell.h"
#include "mz/MachineShell.h"
#include "pd/KenoOptionsDialog.h"
#include "platform/desktop/WindowTable.h"
#include "platform/include/plat/plat.h"
#include "sq/BaccaratOptions.h"

namespace {

using namespace plat;

// Each template is registered under this same id right before it is shown, so one id serves every
// dialog in turn.
constexpr int kTemplateId = 460;
// Posted from WM_INITDIALOG, so the checks run only after that message has returned and the dialog
// and its children exist.
constexpr UINT kLook = WM_USER + 13;

std::string Name(const QString& text) { return text.toStdString(); }

// The caption needs its text's width plus room for four title-bar buttons, each as wide as the
// title font's height plus 12, and 24 more pixels. For example, a 20-pixel-high title font needs
// the text plus 4 × 32 + 24 = 152 pixels.
void LookAtControls(HWND dialog) {
  RECT client;
  GetClientRect(dialog, &client);
  desktop::CWindow* d = desktop::Windows().Find(dialog);
  ASSERT_NE(d, nullptr);
  // A window manager's caption font is bold and a size larger than a dialog's.
  QFont bold = d->widget->font();
  bold.setBold(true);
  // Qt gives a pixel size of -1 for a font set in points, so the font is scaled by the same factor
  // in whichever unit it uses.
  if (bold.pixelSize() > 0) {
    bold.setPixelSize(bold.pixelSize() * 6 / 5);
  } else {
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
  }
  const QFontMetrics title(bold);
  const QString caption = d->widget->windowTitle();
  EXPECT_GE(client.right, title.horizontalAdvance(caption) + 4 * (title.height() + 12) + 24)
      << "caption cut: " << Name(caption);
  // The loop runs over a copy of the child list.
  for (HWND h : std::vector<HWND>(d->children)) {
    desktop::CWindow* c = desktop::Windows().Find(h);
    ASSERT_TRUE(c && c->widget);
    QWidget* w = c->widget;
    EXPECT_LE(w->geometry().right(), client.right) << Name(caption) << ": control " << GetDlgCtrlID(h) << " spills over";
    EXPECT_LE(w->geometry().bottom(), client.bottom) << Name(caption) << ": control " << GetDlgCtrlID(h);
    // QPushButton is tested before QAbstractButton because a push button is also an abstract
    // button. Check boxes and other buttons are held to their size hint.
    if (auto* push = qobject_cast<QPushButton*>(w)) {
      // The style's least width for a push button is no text's need.
      QString text = push->text();
      // The ampersand only marks the mnemonic and is not drawn, so it is left out of the measured
      // width.
      text.remove(QLatin1Char('&'));
      EXPECT_LE(QFontMetrics(push->font()).horizontalAdvance(text) + 12, push->width())
          << Name(caption) << ": cut " << Name(push->text());
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      EXPECT_LE(button->sizeHint().width(), button->width()) << Name(caption) << ": cut " << Name(button->text());
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
      EXPECT_LE(QFontMetrics(group->font()).horizontalAdvance(group->title()) + 16, group->width())
          << Name(caption) << ": cut " << Name(group->title());
    }
  }
}

// Ends the dialog with 1, the result ExpectTextsFit expects. Every other message is left
// unhandled.
INT_PTR LookProc(HWND dialog, UINT msg, WPARAM, LPARAM) {
  if (msg == WM_INITDIALOG) {
    PostMessage(dialog, kLook, 0, 0);
    return TRUE;
  }
  if (msg == kLook) {
    LookAtControls(dialog);
    EndDialog(dialog, 1);
    return TRUE;
  }
  return FALSE;
}

void ExpectTextsFit(const DLGTEMPLATE& t) {
  // Failures are labelled with the template's title.
  SCOPED_TRACE(t.title);
  RegisterDialogResource(kTemplateId, &t);
  EXPECT_EQ(DialogBoxParam(GetModuleInstance(), kTemplateId, nullptr, LookProc, 0), 1);
}

TEST(DialogTextsFit, EveryGamesOptionsDialogShowsItsTextsWhole) {
  ExpectTextsFit(dq::kCrapsConfigDialog);
  ExpectTextsFit(kw::kCardGameConfigDialog);
  ExpectTextsFit(kw::CardGameConfigDialog("Black Jack Configuration"));
  ExpectTextsFit(gz::CaribbeanConfigDialog());
  ExpectTextsFit(pd::kKenoConfigDialog);
  ExpectTextsFit(sq::BaccaratConfigDialog());
  // The machine dialog is built once for each caption, since the caption check depends on the
  // caption's text.
  for (const char* caption : {"Video Poker Configuration", "Roulette Configuration", "Slot Configuration"}) {
    ExpectTextsFit(mz::MachineConfigDialog(caption));
  }
}

}  // namespace
