// The last order the server refused, kept so that the dialog the player
// opens next shows what was typed instead of an empty form.
#pragma once

#include "cash/OrderForm.h"

// Keeps form as the refused deposit (withdraw 0) or withdrawal (withdraw 1),
// in place of any kept before.
void KeepRefusedOrder(const OrderForm& form, int withdraw);
// 1 with the kept order of that kind copied to form, which is then
// forgotten; 0 when none is kept.
int TakeRefusedOrder(int withdraw, OrderForm* form);
