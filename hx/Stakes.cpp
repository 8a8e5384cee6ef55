/*
 * Keeps a round's stakes in the record as holds against the balance the database reports, and
 * moves money only when a stake is won or lost. FreeBalance subtracts the sum of every held stake
 * from the balance, and StakeSet and StakeSetDouble test a new amount against that remainder.
 * StakeWin, StakeLose and ForfeitAllStakes clear a stake only after the account call answered
 * kDbOk, so a failed call leaves the hold in place.
 */
#include "hx/Stakes.h"

#include "framework/link/Db.h"

namespace hx {
namespace {

// Adds every entry of r.stakes, hands and insurances alike.
double HeldStakes(const BlackJackServerRecord& r) {
  double held = 0;
  for (double stake : r.stakes) held += stake;
  return held;
}

bool IsHand(StakeKind kind) { return kind == kStakeFirstHand || kind == kStakeSecondHand; }

}  // namespace

int FreeBalance(const BlackJackServerRecord& r, int userId, double* free) {
  double balance = 0;
  const int code = dbGetBalance(userId, &balance);
  if (code != kDbOk) return code;
  *free = balance - HeldStakes(r);
  return kDbOk;
}

int CanAfford(const BlackJackServerRecord& r, int userId, double amount) {
  double free = 0;
  // A failed balance read answers 0 here, not the database's error code; free 30 against amount 30
  // gives 0 >= 0, so 1.
  return FreeBalance(r, userId, &free) == kDbOk && free - amount >= 0;
}

double StakeGet(const BlackJackServerRecord& r, StakeKind kind) { return r.stakes[kind]; }

int StakeSet(BlackJackServerRecord& r, int userId, StakeKind kind, double amount) {
  if (!CanAfford(r, userId, amount)) return kDbNotEnoughMoney;
  r.stakes[kind] = amount;
  return kDbOk;
}

int StakeSetDouble(BlackJackServerRecord& r, int userId, StakeKind kind, double amount) {
  double free = 0;
  const int code = FreeBalance(r, userId, &free);
  if (code != kDbOk) return code;
  // The stake being raised is already in the held sum, so its old value is added back: free 5, old
  // stake 10, amount 20 gives 5 + 10 - 20 = -5, refused.
  if (free + r.stakes[kind] - amount < 0) return kDbNotEnoughMoney;
  r.stakes[kind] = amount;
  return kDbOk;
}

int StakeWin(BlackJackServerRecord& r, int userId, StakeKind kind, double factor) {
  // A hand was never debited, so only the gain is credited: factor 2.5 on a stake of 10 credits
  // 15. Insurance ignores factor.
  const double credit = IsHand(kind) ? (factor - 1) * r.stakes[kind] : kInsurancePays * r.stakes[kind];
  const int code = dbAddMoney(userId, credit);
  if (code == kDbOk) r.stakes[kind] = 0;
  return code;
}

int StakeLose(BlackJackServerRecord& r, int userId, StakeKind kind) {
  const int code = dbSubtractMoney(userId, HandLossAmount(r, kind));
  if (code == kDbOk) r.stakes[kind] = 0;
  return code;
}

int ForfeitAllStakes(BlackJackServerRecord& r, int userId) {
  int first = kDbOk;
  for (int kind = kStakeFirstHand; kind < kStakeKinds; ++kind) {
    const int code = StakeLose(r, userId, static_cast<StakeKind>(kind));
    // Later stakes are still tried after an error; only the first non-OK code is kept.
    if (first == kDbOk) first = code;
  }
  return first;
}

double HandLossAmount(const BlackJackServerRecord& r, StakeKind kind) {
  const double stake = r.stakes[kind];
  // Example: bet 10 and stake 20 count as doubled; a dealer of K then A has a ten up and a
  // natural, so the loss is 20 / 2 = 10.
  const bool doubled = IsHand(kind) && stake > r.bet;
  const bool tenUpNatural = r.dealer.count > 0 && IsTenValued(r.dealer.cards[0].value) &&
                            IsNatural(r.dealer);
  return doubled && tenUpNatural ? stake / 2 : stake;
}

}  // namespace hx
