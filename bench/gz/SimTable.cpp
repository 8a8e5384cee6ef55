/*
 * Plays Caribbean Poker hands through the real server on a scripted link and settles each one
 * again with the exact-odds oracle and SettleCall. Play resets the account and the server's random
 * source, sends CLIENTINIT, then runs PlayHand once per hand. PlayHand chooses to call or
 * surrender (always call, or by CallReturn when best_ is set), books its own net in a CCentLedger,
 * and ends the run when the account or the balance the server reports differs from it. Play sums
 * each net per ante and its square for the tally's mean and standard error.
 */
#include "bench/gz/SimTable.h"

#include <cstdio>
#include <cstdlib>

#include "framework/game/ServerFrame.h"
#include "framework/link/Db.h"
#include "gz/CaribbeanProtocol.h"
#include "gz/CaribbeanServer.h"
#include "gz/Settlement.h"

namespace gz::sim {

namespace {

// Enough for any run: the balance never limits the ante.
constexpr double kStartBalance = 1e9;

// Account 1 is both the one Play funds and the one each hand is checked against.
double Account() {
  double balance = 0;
  dbGetBalance(1, &balance);
  return balance;
}

// count comma-separated ints, then (when money is given) one double.
bool ReadNumbers(const char* text, std::int32_t* ints, int count, double* money) {
  if (text == nullptr) return false;
  char* end = nullptr;
  for (int i = 0; i < count; ++i) {
    ints[i] = static_cast<std::int32_t>(std::strtol(text, &end, 10));
    if (end == text) return false;
    // Skips one comma after each number, so "3,17,40" reads as three ints.
    text = *end == ',' ? end + 1 : end;
  }
  // Without money the last int must end the text exactly; trailing characters make the read fail.
  if (money == nullptr) return *end == '\0';
  *money = std::strtod(text, &end);
  return end != text && *end == '\0';
}

}  // namespace

SimTable::SimTable(const CExactOdds& odds, bool best)
    : odds_(odds),
      best_(best),
      record_(CaribbeanServerShell::New(kCaribbeanGameCode)),
      link_("caribbean_sim", CaribbeanServerShell::RunHook<GameServerRun>, record_) {}

SimTable::~SimTable() { CaribbeanServerShell::Free(record_); }

int SimTable::PlayHand(double ante, CCentLedger* expected, double* net, bool* qualified) {
  if (!link_.ExchangeOk("command=BEGINPLAY")) return 0;
  CKeyValueList* first = link_.Exchange(firstDeal_);
  std::int32_t cards[kDealtCards];
  double money = 0;
  // Six ids: the player's five, then the dealer's up card at cards[5], which CountDealerHands
  // takes as upCard.
  if (first == nullptr || !ReadNumbers(first->GetValue(kFirstCardsTag), cards, 6, nullptr)) {
    std::fprintf(stderr, "caribbean_sim: unreadable first cards %s\n", link_.LastText().c_str());
    return 0;
  }
  const int category = odds_.Category(cards);
  // CallReturn is measured per unit of ante, like kSurrenderReturn (-1), so a call is made
  // whenever its expectation is no worse than surrendering. A tie also goes to the call.
  const bool call =
      !best_ || CallReturn(category, odds_.CountDealerHands(cards, cards[5]), ante) >= kSurrenderReturn;
  CKeyValueList* second = link_.Exchange(call ? "command=PLAYERBET" : "command=PLAYERSUR");
  // After a call the answer holds five numbers and the balance. After a surrender it holds four
  // numbers and no balance, so the money check below is made only on a call.
  const bool read = second != nullptr &&
                    (call ? ReadNumbers(second->GetValue(kSecondCardsTag), cards + 6, 5, &money)
                          : ReadNumbers(second->GetValue(kSecondCardsTag), cards + 6, 4, nullptr));
  if (!read) {
    std::fprintf(stderr, "caribbean_sim: unreadable second cards %s\n", link_.LastText().c_str());
    return 0;
  }
  // The dealer's hand is the up card plus the four ids read next, cards[5..9].
  const std::int32_t* dealer = cards + 5;
  // The strengths come from the oracle's own ranking, worked once.
  const int house = odds_.Strength(dealer);
  *qualified = house >= odds_.QualifyingStrength();
  // On a surrender only this ante is debited, which gives a net of exactly -1 per ante.
  double credit = 0, debit = ante;  // the ante goes first
  if (call) {
    int result = kDealerNotQualifiedResult;
    if (*qualified) {
      const int player = odds_.Strength(cards);
      // The oracle decides the winner. The result carries the player's category on a win, the
      // dealer's negated category on a loss, or kTie.
      result = player > house ? category : player < house ? -odds_.Category(dealer) : kTie;
    }
    const CaribbeanSettlement s = SettleCall(result, ante);
    credit += s.credit;
    debit += s.debit;
  }
  expected->Book(credit - debit);
  *net = (credit - debit) / ante;
  // Holds compares the ledger with a balance; the account and the server's own figure must both
  // match it.
  if (!expected->Holds(Account()) || (call && !expected->Holds(money))) {
    std::printf("balance: account %.2f, server says %.2f, expected %.2f\n", Account(), money,
                expected->Balance());
    return 0;
  }
  return link_.ExchangeOk("command=ENDPLAY");
}

SimTally SimTable::Play(long long hands, double ante, int (*random)()) {
  SimTally tally;
  dbSetBalance(1, kStartBalance);
  game::SetServerRandomSource(random);
  CCentLedger expected(kStartBalance);
  // Built once per run, since every hand sends the same FIRSTDEAL at this ante.
  std::snprintf(firstDeal_, sizeof(firstDeal_), "command=%s&%s=%.2f", kFirstDeal, kAnteTag, ante);
  // If CLIENTINIT fails, no hands are played.
  if (!link_.ExchangeOk("command=CLIENTINIT")) hands = 0;
  for (long long hand = 0; hand < hands; ++hand) {
    double net = 0;
    bool qualified = false;
    if (!PlayHand(ante, &expected, &net, &qualified)) {
      tally.balanced = false;
      break;
    }
    ++tally.hands;
    tally.sum += net;
    tally.squares += net * net;
    tally.qualified += qualified;
  }
  // Clears the random source so that later runs do not draw from this run's generator.
  game::SetServerRandomSource(nullptr);
  return tally;
}

}  // namespace gz::sim
