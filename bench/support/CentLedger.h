// What the account should hold, kept in whole cents as the account keeps
// it: each booking is rounded to the cent when it is made, so a run of
// millions of rounds never drifts off the cent as a sum of doubles does.
#pragma once

#include <cstdint>

class CCentLedger {
 public:
  explicit CCentLedger(double start);

  // Starts the book again at start, with nothing booked.
  void Reset(double start);
  // One move of the account, rounded to the cent: a credit when positive,
  // a debit when negative. 0 for an amount the account could not hold.
  int Book(double amount);
  // The net of every booking so far, in cents.
  std::int64_t NetCents() const { return net_; }
  // The balance the bookings leave.
  double Balance() const;
  // 1 when the account holds the ledger's balance to the cent.
  int Holds(double account) const;

 private:
  std::int64_t start_ = 0;
  std::int64_t net_ = 0;
};

// 1 when two amounts are the same number of cents.
int SameCents(double a, double b);
