// The amount as the dialog's amount edits take it: whole US dollars in
// digits only. Any other text is refused with a message saying so, never
// turned into another amount, so that OK and Enter book the same sum.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr char kAmountCaption[] = "Amount";
inline constexpr std::size_t kAmountMessageSize = 256;

struct AmountCheck {
  int taken;                 // 1 the text is an amount; 0 refused
  std::int64_t dollars;      // taken only
  char message[kAmountMessageSize];  // refused only: what the field takes
};

// The text of an amount edit: digits only, above 0 and within what the
// cashier reads as money.
AmountCheck CheckAmountText(const char* text);
