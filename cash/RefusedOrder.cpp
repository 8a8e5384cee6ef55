/*
 * Keeps one copy of the last refused order with its kind (deposit or withdrawal); taking it hands
 * the copy back only once and then clears it.
 */
#include "cash/RefusedOrder.h"

namespace {

OrderForm gKept{};
int gKeptKind = -1;  // 0 deposit, 1 withdrawal, -1 none

}  // namespace

void KeepRefusedOrder(const OrderForm& form, int withdraw) {
  gKept = form;
  gKeptKind = withdraw ? 1 : 0;
}

int TakeRefusedOrder(int withdraw, OrderForm* form) {
  if (gKeptKind != (withdraw ? 1 : 0)) return 0;
  *form = gKept;
  gKept = OrderForm{};
  gKeptKind = -1;
  return 1;
}
