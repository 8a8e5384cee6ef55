// keno_sim [--count C | --all] [--stake 1|5|10] [--rounds N] [--seed S]
//
// Plays N rounds for each count and stake through the real Keno server,
// with fresh distinct picks each round, and prints the measured return per
// dollar and win frequency beside the exact ones, then for each count the
// frequency of every number of matches beside the exact one, with z
// scores. The exact values come from the hypergeometric odds (20 of 80
// drawn) and the pay table, not from the server. After every round the
// account must equal its start plus the credits less the debits.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "bench/support/CentLedger.h"
#include "bench/support/ScriptedServerLink.h"
#include "framework/link/Db.h"
#include "framework/link/ServerRandom.h"
#include "pd/KenoPayTable.h"
#include "pd/KenoServer.h"

namespace {

using namespace pd;

// Start amount for both the account and g_ledger.
constexpr double kStartBalance = 1e12;

struct Options {
  int firstCount = 3, lastCount = 10;
  // Every count in the range is played at each stake in this list. --stake replaces it with a
  // single entry.
  std::vector<int> stakes = {1, 5, 10};
  long long rounds = 100000;
  unsigned long long seed = 0;
};

CCentLedger g_ledger(kStartBalance);
// Installed as the db money observer in main, so the ledger books each amount the db moves.
void Ledger(int, double amount) { g_ledger.Book(amount); }

double Choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  double c = 1;
  // Each step stays a whole number. For example, C(5,2) goes 1 to 4 to 4 x 5 / 2 = 10.
  for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
  return c;
}
double MatchChance(int count, int k) {
  // Hypergeometric chance that k of count picks are among the 20 numbers drawn from 80.
  return Choose(kKenoDrawn, k) * Choose(kKenoNumbers - kKenoDrawn, count - k) /
         Choose(kKenoNumbers, count);
}

int ReadOptions(int argc, char** argv, Options* o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    // Flags are read left to right, so a later flag overrides an earlier one.
    if (arg == "--all") {
      o->firstCount = 3;
      o->lastCount = 10;
    } else if (arg == "--count" && value) {
      o->firstCount = o->lastCount = std::atoi(value);
      ++i;
    } else if (arg == "--stake" && value) {
      o->stakes = {std::atoi(value)};
      ++i;
    } else if (arg == "--rounds" && value) {
      o->rounds = std::atoll(value);
      ++i;
    } else if (arg == "--seed" && value) {
      o->seed = std::strtoull(value, nullptr, 0);
      ++i;
    } else {
      return 0;
    }
  }
  // Only stakes[0] is checked against the pay table. A count outside the allowed picks rejects the
  // options.
  return o->firstCount >= kKenoMinPicks && o->lastCount <= kKenoMaxPicks &&
         KenoStakeIndex(o->stakes[0]) >= 0 && o->rounds > 0;
}

// Reads the WINLIST: 20 numbers, the win flag, the return. 1 when sound.
int ReadWinList(const char* text, int drawn[kKenoDrawn], int* winFlag, int* returned) {
  const char* at = text;
  for (int i = 0; i < kKenoDrawn + 2; ++i) {
    char* end = nullptr;
    const long value = std::strtol(at, &end, 10);
    // The first 21 numbers must each be followed by a comma. Text after the last number is not
    // checked.
    if (end == at || (i < kKenoDrawn + 1 && *end != ',')) return 0;
    if (i < kKenoDrawn) drawn[i] = static_cast<int>(value);
    if (i == kKenoDrawn) *winFlag = static_cast<int>(value);
    if (i == kKenoDrawn + 1) *returned = static_cast<int>(value);
    // Skips the comma, so the next strtol starts at the next number.
    at = end + 1;
  }
  return 1;
}

struct Tally {
  long long rounds = 0, wins = 0;
  double returned = 0;
  std::vector<long long> matches = std::vector<long long>(kKenoMaxPicks + 1, 0);
};

// One round: BEGINPLAY, SHOOT with fresh picks, ENDPLAY. 0 after printing
// what went wrong.
int PlayRound(CScriptedServerLink& link, std::mt19937_64& engine, int count, int stake,
              Tally* tally) {
  int board[kKenoNumbers];
  for (int i = 0; i < kKenoNumbers; ++i) board[i] = i + 1;
  // A partial shuffle leaves count distinct numbers from 1..80 in board[0..count-1].
  for (int i = 0; i < count; ++i) {
    std::uniform_int_distribution<int> pick(i, kKenoNumbers - 1);
    std::swap(board[i], board[pick(engine)]);
  }
  char packet[128];
  // For example, count 3 at stake 5 sends "3,5" followed by the three picks and then 0 in each
  // unused slot.
  int at = std::snprintf(packet, sizeof(packet), "command=SHOOT&BETLIST=%i,%i", count, stake);
  for (int i = 0; i < kKenoPickSlots; ++i) {
    at += std::snprintf(packet + at, sizeof(packet) - at, ",%i", i < count ? board[i] : 0);
  }
  // The picks are drawn before BEGINPLAY, so the engine's sequence does not depend on the server's
  // answers.
  if (!link.ExchangeOk("command=BEGINPLAY")) return 0;
  CKeyValueList* answer = link.Exchange(packet);
  if (answer == nullptr) return 0;
  const char* winList = answer->GetValue(kWinListTag);
  int drawn[kKenoDrawn], winFlag = 0, returned = 0;
  if (winList == nullptr || !ReadWinList(winList, drawn, &winFlag, &returned)) {
    std::fprintf(stderr, "keno_sim: unreadable WINLIST\n");
    return 0;
  }
  int matches = 0;
  for (int d = 0; d < kKenoDrawn; ++d) {
    for (int i = 0; i < count; ++i) matches += drawn[d] == board[i];
  }
  // The returned amount must equal the pay table for the matches counted here. The win flag must
  // be 1 exactly when something was returned.
  if (returned != KenoReturn(stake, count, matches) || winFlag != (returned != 0)) {
    std::fprintf(stderr, "keno_sim: %s returned %i for %i matches\n", packet, returned, matches);
    return 0;
  }
  ++tally->rounds;
  tally->returned += returned;
  tally->wins += returned != 0;
  ++tally->matches[matches];
  // The balance is checked after ENDPLAY, so the round's debit and any credit must both be booked
  // by then.
  if (!link.ExchangeOk("command=ENDPLAY")) return 0;
  double balance = 0;
  dbGetBalance(1, &balance);
  if (!g_ledger.Holds(balance)) {
    std::fprintf(stderr, "keno_sim: balance %.2f, ledger %.2f\n", balance, g_ledger.Balance());
    return 0;
  }
  return 1;
}

void PrintReturn(int count, int stake, const Tally& t) {
  double exact = 0, winChance = 0, second = 0;
  for (int k = 0; k <= count; ++k) {
    const double p = MatchChance(count, k);
    // Returns are divided by the stake, so the results of different stakes compare per dollar.
    const double perDollar = static_cast<double>(KenoReturn(stake, count, k)) / stake;
    exact += p * perDollar;
    second += p * perDollar * perDollar;
    if (KenoReturn(stake, count, k) != 0) winChance += p;
  }
  const double n = static_cast<double>(t.rounds);
  const double measured = t.returned / stake / n;
  // The standard error of the mean return comes from the exact second moment minus the squared
  // mean, over n rounds.
  const double error = std::sqrt((second - exact * exact) / n);
  const double wins = static_cast<double>(t.wins) / n;
  std::printf("%2d numbers $%-2d  return %.5f exact %.5f (z %+6.2f)   wins %.5f exact %.5f (z %+6.2f)\n",
              count, stake, measured, exact, (measured - exact) / error, wins, winChance,
              (wins - winChance) / std::sqrt(winChance * (1 - winChance) / n));
}

// Receives the matches of all stakes for one count, since the number matched does not depend on
// the stake.
void PrintMatches(int count, const Tally& t) {
  const double n = static_cast<double>(t.rounds);
  for (int k = 0; k <= count; ++k) {
    const double p = MatchChance(count, k);
    const double measured = static_cast<double>(t.matches[k]) / n;
    std::printf("   %2d of %2d  %.7f exact %.7f (z %+6.2f)\n", k, count, measured, p,
                (measured - p) / std::sqrt(p * (1 - p) / n));
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  o.seed = std::random_device{}();
  if (!ReadOptions(argc, argv, &o)) {
    std::fprintf(stderr,
                 "usage: keno_sim [--count C | --all] [--stake 1|5|10] [--rounds N] [--seed S]\n");
    return 2;
  }
  std::printf("seed %llu, %lld rounds a count and stake\n", o.seed, o.rounds);
  // The picks use the full 64-bit seed, while the server random source gets its low 32 bits.
  std::mt19937_64 engine(o.seed);
  SeedServerRandom(static_cast<std::uint32_t>(o.seed));
  dbSetBalance(1, kStartBalance);
  SetDbMoneyObserver(Ledger);
  KenoServerRecord* record = KenoServerShell::New(kKenoGameCode);
  CScriptedServerLink link("keno_sim", KenoServerShell::RunHook<GameServerRun>, record);
  int ok = link.ExchangeOk("command=CLIENTINIT");
  long long played = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int count = o.firstCount; ok && count <= o.lastCount; ++count) {
    Tally all;
    for (int stake : o.stakes) {
      Tally t;
      for (long long r = 0; ok && r < o.rounds; ++r) ok = PlayRound(link, engine, count, stake, &t);
      // On failure the block is not printed, and its rounds are left out of played.
      if (!ok) break;
      PrintReturn(count, stake, t);
      played += t.rounds;
      all.rounds += t.rounds;
      // Pools the matches over every stake for PrintMatches.
      for (int k = 0; k <= kKenoMaxPicks; ++k) all.matches[k] += t.matches[k];
    }
    if (ok) PrintMatches(count, all);
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Timing starts after CLIENTINIT and counts only the rounds of completed blocks.
  std::printf("%lld rounds in %.1f s: %.0f rounds a second\n", played, seconds, played / seconds);
  SetDbMoneyObserver(nullptr);
  KenoServerShell::Free(record);
  return ok ? 0 : 1;
}
