// mz_sim --coins C --coin-value V --rounds N --seed S [--strategy optimal|hold-all]
//
// Plays N hands through the real Video Poker server on a scripted link:
// BEGINPLAY, FIRSTDEAL, FINALDEAL holding what mz_optimal's best hold keeps
// (or all five), ENDPLAY. Prints for each hand code its count, its measured
// frequency beside the exact one and its share of the return, then the
// measured return beside the exact one with its z score. Every answer is
// checked against this tool's own scoring and the pay table, and after
// every hand the account must equal its start plus the credits less the
// debits, to the cent.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "bench/mz/DrawOdds.h"
#include "bench/mz/HoldMemo.h"
#include "bench/mz/OptimalPlay.h"
#include "bench/support/CentLedger.h"
#include "bench/support/ScriptedServerLink.h"
#include "framework/link/Db.h"
#include "framework/link/Text.h"
#include "framework/link/ServerRandom.h"
#include "hx/CardTags.h"
#include "mz/VideoPokerProtocol.h"
#include "mz/VideoPokerServer.h"

namespace {

using namespace mz;
using namespace mz::bench;

// Start amount for both the account and g_ledger.
constexpr double kStartBalance = 1e9;

struct Options {
  int coins = 5;
  double coinValue = 1.0;
  long long rounds = 100000;
  // main replaces this with a random_device value before parsing, so a run without --seed still
  // prints the seed it used.
  unsigned long long seed = 0;
  bool holdAll = false;
};

// Ledger is installed as the db money observer in main, so each amount the db books also lands
// here. PlayHand then requires the account to match.
CCentLedger g_ledger(kStartBalance);
void Ledger(int, double amount) { g_ledger.Book(amount); }

int ReadOptions(int argc, char** argv, Options* o) {
  // Flags come in flag/value pairs. An odd count of arguments after the program name makes the
  // final check fail.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    const char* value = argv[i + 1];
    if (arg == "--coins") {
      // atoi gives 0 on non-numeric text, and the coin range check below then rejects it.
      o->coins = std::atoi(value);
    } else if (arg == "--coin-value") {
      o->coinValue = std::atof(value);
    } else if (arg == "--rounds") {
      o->rounds = std::atoll(value);
    } else if (arg == "--seed") {
      // Base 0 also accepts hex with a 0x prefix and octal with a leading 0.
      o->seed = std::strtoull(value, nullptr, 0);
    } else if (arg == "--strategy" && (std::strcmp(value, "optimal") == 0 || std::strcmp(value, "hold-all") == 0)) {
      o->holdAll = std::strcmp(value, "hold-all") == 0;
    } else {
      return 0;
    }
  }
  return argc % 2 == 1 && o->coins >= 1 && o->coins <= kMaxCoins && IsCoinValue(o->coinValue) &&
         o->rounds > 0;
}

// The five cards CARD1..CARD5 of an answer as card indexes, each tag
// followed by its TYPE and VALUE, read in one pass. 1 when all five are
// there and sound.
int ReadHand(const CKeyValueList& answer, int hand[kHandSize]) {
  // -1 and 0 mark a card whose TYPE or VALUE has not been seen. Only the first of each is kept per
  // card.
  int suits[kHandSize] = {-1, -1, -1, -1, -1};
  int values[kHandSize] = {};
  int card = -1;
  for (const CKeyValue* n = answer.head; n != nullptr; n = n->next) {
    if (n->key == nullptr || n->value == nullptr) continue;
    // Clearing bit 0x20 upper-cases an ASCII letter, so keys not starting with T, V or C are
    // skipped without further comparisons.
    const char first = static_cast<char>(n->key[0] & ~0x20);
    if (first != 'T' && first != 'V' && first != 'C') continue;
    // TYPE and VALUE belong to the card tag seen most recently. Any that come before the first
    // card tag are ignored.
    if (StrICmp(n->key, hx::kTypeTag) == 0 && card >= 0 && suits[card] < 0) {
      for (int s = 0; s < 4; ++s) {
        if (std::strcmp(n->value, hx::kSuitWords[s]) == 0) suits[card] = s;
      }
    } else if (StrICmp(n->key, hx::kValueTag) == 0 && card >= 0 && values[card] == 0) {
      values[card] = std::atoi(n->value);
    } else {
      for (int i = 0; i < kHandSize; ++i) {
        if (StrICmp(n->key, kCardTags[i]) == 0) card = i;
      }
    }
  }
  for (int i = 0; i < kHandSize; ++i) {
    // A missing suit or a value outside 1..13 rejects the whole hand.
    if (suits[i] < 0 || values[i] < 1 || values[i] > 13) return 0;
    hand[i] = CardIndex(suits[i], values[i]);
  }
  return 1;
}

double Number(const CKeyValueList& answer, const char* tag) {
  const char* text = answer.GetValue(tag);
  // A missing tag yields NaN. NaN compares unequal to every code, so the WONNR checks fault.
  return text != nullptr ? std::atof(text) : std::nan("");
}

struct Tally {
  long long hands = 0;
  long long codes[kHandCodes] = {};
  // Pay summed in coins. Report divides it by coins and hands to get the return per coin.
  double paidCoins = 0;
};

// Returns 0 so that callers can return Fault(...) directly.
int Fault(const char* what) {
  std::fprintf(stderr, "mz_sim: %s\n", what);
  return 0;
}

// One hand. 0 after printing what went wrong.
int PlayHand(CScriptedServerLink& link, CHoldMemo& memo, const Options& o, Tally* t) {
  if (!link.ExchangeOk("command=BEGINPLAY")) return 0;
  char packet[128];
  std::snprintf(packet, sizeof(packet), "command=FIRSTDEAL&BET=%d&COINVALUE=%f", o.coins, o.coinValue);
  CKeyValueList* answer = link.Exchange(packet);
  int dealt[kHandSize], final[kHandSize];
  if (answer == nullptr) return 0;
  if (!ReadHand(*answer, dealt)) return Fault("unreadable FIRSTDEALANSWER cards");
  if (Number(*answer, kWonNrTag) != ScoreHand(dealt)) return Fault("WONNR of the deal is not its code");
  // hold-all holds all five cards, so every HOLD tag is sent as yes.
  const int mask = o.holdAll ? kHolds - 1 : memo.BestMask(dealt);
  // at accumulates each snprintf length, so each tag is appended after the last.
  int at = std::snprintf(packet, sizeof(packet), "command=FINALDEAL");
  for (int i = 0; i < kHandSize; ++i) {
    at += std::snprintf(packet + at, sizeof(packet) - at, "&%s=%s", kHoldTags[i], mask >> i & 1 ? "yes" : "no");
  }
  answer = link.Exchange(packet);
  if (answer == nullptr) return 0;
  if (!ReadHand(*answer, final)) return Fault("unreadable FINALDEALANSWER cards");
  for (int i = 0; i < kHandSize; ++i) {
    // A held card must come back unchanged in the same position.
    if (mask >> i & 1 && final[i] != dealt[i]) return Fault("a held card was replaced");
  }
  const int code = ScoreHand(final);
  if (Number(*answer, kWonNrTag) != code) return Fault("WONNR of the final hand is not its code");
  // Pay in coins from the pay table times the coin value, matched to within half a cent below.
  const double won = PayCoins(o.coins, code) * o.coinValue;
  if (std::fabs(Number(*answer, kMoneyWonTag) - won) > 0.005) return Fault("MONEYWON is not the pay table's");
  ++t->hands;
  ++t->codes[code];
  t->paidCoins += static_cast<double>(PayCoins(o.coins, code));
  double balance = 0;
  dbGetBalance(1, &balance);
  // The ledger is compared right after FINALDEAL, before ENDPLAY, so the hand's credit must
  // already be booked by then.
  if (!g_ledger.Holds(balance)) {
    std::fprintf(stderr, "mz_sim: balance %.2f, ledger %.2f\n", balance, g_ledger.Balance());
    return 0;
  }
  if (std::fabs(Number(*answer, kMoneyLeftTag) - balance) > 0.005) return Fault("MONEYLEFT is not the balance");
  return link.ExchangeOk("command=ENDPLAY");
}

// The exact frequency of each final code under the strategy; the memo
// learns the best hold of every suit pattern on the way.
void ExactFrequencies(const CDrawTables& tables, const Options& o, CHoldMemo* memo, double exact[kHandCodes]) {
  // Under hold-all the final hand is the dealt hand, so each frequency is the dealt count of that
  // code over C(52,5).
  if (o.holdAll) {
    for (int code = 0; code < kHandCodes; ++code) {
      exact[code] = static_cast<double>(tables.DealtCounts()[code]) / static_cast<double>(Choose(kDeckCards, kHandSize));
    }
    return;
  }
  // The callback lets the memo learn every pattern's best hold. BestMask then rarely has to count
  // holds during play, except for tied patterns.
  const OptimalPlay play =
      PlayOptimally(tables, [memo](const int* hand, const HoldCounts& holds) { memo->Learn(hand, holds); });
  for (int code = 0; code < kHandCodes; ++code) {
    // byCoins is indexed by coins - 1.
    exact[code] = static_cast<double>(play.byCoins[o.coins - 1].codeNumerator[code]) /
                  static_cast<double>(FrequencyDenominator());
  }
}

void Report(const Options& o, const Tally& t, const double exact[kHandCodes]) {
  const double n = static_cast<double>(t.hands);
  double exactReturn = 0, second = 0;
  std::printf("code   count        measured   exact      z        return share\n");
  // Codes are printed from the highest down. Each z score uses the binomial spread sqrt(p(1-p)/n).
  for (int code = kHandCodes - 1; code >= 0; --code) {
    const double perCoin = static_cast<double>(PayCoins(o.coins, code)) / o.coins;
    const double measured = static_cast<double>(t.codes[code]) / n;
    const double sd = std::sqrt(exact[code] * (1 - exact[code]) / n);
    std::printf("%d  %10lld  %.7f  %.7f  %+6.2f  %.6f (exact %.6f)\n", code, t.codes[code], measured,
                exact[code], sd > 0 ? (measured - exact[code]) / sd : 0.0, measured * perCoin,
                exact[code] * perCoin);
    exactReturn += exact[code] * perCoin;
    // The sum of squared per-coin pay, weighted by exact frequency, gives the variance of one
    // hand's return. The standard error below comes from it.
    second += exact[code] * perCoin * perCoin;
  }
  // Measured return per coin bet: coins paid over coins per hand over hands.
  const double measuredReturn = t.paidCoins / o.coins / n;
  const double error = std::sqrt((second - exactReturn * exactReturn) / n);
  std::printf("return %.6f exact %.6f (z %+.2f) over %lld hands of %d coins at $%.2f\n", measuredReturn,
              exactReturn, (measuredReturn - exactReturn) / error, t.hands, o.coins, o.coinValue);
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  o.seed = std::random_device{}();
  if (!ReadOptions(argc, argv, &o)) {
    std::fprintf(stderr,
                 "usage: mz_sim --coins 1..5 --coin-value 0.25|1|5 --rounds N --seed S "
                 "[--strategy optimal|hold-all]\n");
    return 2;
  }
  std::printf("seed %llu, %lld hands of %d coins at $%.2f, strategy %s\n", o.seed, o.rounds, o.coins,
              o.coinValue, o.holdAll ? "hold-all" : "optimal");
  // memo keeps a reference to tables, so tables must outlive it. Both live until main returns.
  const CDrawTables tables;
  double exact[kHandCodes];
  CHoldMemo memo(tables, o.coins);
  // The exact frequencies are worked before play, so the timing below leaves them out.
  ExactFrequencies(tables, o, &memo, exact);

  // The server random source gets only the low 32 bits of the printed seed.
  SeedServerRandom(static_cast<std::uint32_t>(o.seed));
  dbSetBalance(1, kStartBalance);
  // The observer goes in after the balance is set. g_ledger already starts from kStartBalance.
  SetDbMoneyObserver(Ledger);
  VideoPokerServerRecord* record = VideoPokerServerShell::New(kVideoPokerGameCode);
  int ok = 1;
  Tally t;
  double seconds = 0;
  {
    // The link is scoped so it is destroyed before the record is freed.
    CScriptedServerLink link("mz_sim", VideoPokerServerShell::RunHook<GameServerRun>, record);
    ok = link.ExchangeOk("command=CLIENTINIT");
    const auto start = std::chrono::steady_clock::now();
    for (long long r = 0; ok && r < o.rounds; ++r) ok = PlayHand(link, memo, o, &t);
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  if (ok) Report(o, t, exact);
  // The timing line is printed even after a failed hand.
  std::printf("%lld hands in %.1f s: %.0f hands a second\n", t.hands, seconds, t.hands / seconds);
  SetDbMoneyObserver(nullptr);
  VideoPokerServerShell::Free(record);
  return ok ? 0 : 1;
}
