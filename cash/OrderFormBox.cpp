/*
 * Shows a message box for the outcomes of order checking and order-text composing that the player
 * must be told about, and passes each result on unchanged.
 */
#include "cash/OrderFormBox.h"

#include "cash/OrderForm.h"
#include "cash/OrderTypes.h"
#include "cash/OrderValidation.h"
#include "platform/include/plat/dialog.h"

int ValidateOrderForm(plat::HWND dialog, const CashierClientRecord& record) {
  const OrderCheck check = CheckOrderForm(gOrderForm, record);
  if (check.result == kOrderRefused) plat::MessageBox(dialog, check.text, check.caption, plat::MB_OK);
  return check.result;
}

int ComposeOrderTextsShown(plat::HWND owner, int offline) {
  const int composed = ComposeOrderTexts(offline);
  // Only kChargeTemplateTooLong is reported; every other result returns silently.
  if (composed == kChargeTemplateTooLong)
    plat::MessageBox(owner, ChargeTemplateTooLongText().c_str(), kChargeTemplateTooLongCaption, plat::MB_OK);
  return composed;
}
