/*
 * Keeps the start and the net of all bookings as cents from CentsOf, compares an account by
 * converting it the same way, and turns cents back into money only for Balance.
 */
#include "bench/support/CentLedger.h"

#include "framework/link/Cents.h"

CCentLedger::CCentLedger(double start) { Reset(start); }

void CCentLedger::Reset(double start) {
  start_ = 0;
  net_ = 0;
  CentsOf(start, &start_);
}

int CCentLedger::Book(double amount) {
  std::int64_t cents = 0;
  // An amount CentsOf refuses is not booked and leaves net_ unchanged.
  if (!CentsOf(amount, &cents)) return 0;
  net_ += cents;
  return 1;
}

double CCentLedger::Balance() const { return MoneyOf(start_ + net_); }

int CCentLedger::Holds(double account) const {
  std::int64_t cents = 0;
  return CentsOf(account, &cents) && cents == start_ + net_ ? 1 : 0;
}

int SameCents(double a, double b) {
  std::int64_t x = 0, y = 0;
  return CentsOf(a, &x) && CentsOf(b, &y) && x == y ? 1 : 0;
}
