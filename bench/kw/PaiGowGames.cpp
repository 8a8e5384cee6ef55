/*
 * Plays a seeded batch of Pai Gow rounds against the real server over a scripted link and checks
 * the account against an independent ledger after each one. RunPaiGowGames seeds the random
 * source, sets the account and the ledger to the same start, sends CLIENTINIT, and then calls
 * PlayGame once per game until one fails. PlayGame reads the player's seven cards, splits them by
 * the dealer's house way, scores the dealer's answer and books the stake and any credit in the
 * ledger. After the games a closing BEGINPLAY, ENDPLAY and CLIENTEXIT must succeed, and Print
 * turns the Tally into frequencies and a mean return with its standard error.
 */
#include "bench/kw/PaiGowGames.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "bench/support/CentLedger.h"
#include "bench/support/ScriptedServerLink.h"
#include "framework/game/ServerFrame.h"
#include "framework/link/Db.h"
#include "framework/link/ServerRandom.h"
#include "kw/Cards.h"
#include "kw/HouseWay.h"
#include "kw/PaiGowServer.h"
#include "kw/Showdown.h"

namespace kw {
namespace {

// The account and the expected ledger both start from this amount in RunPaiGowGames.
constexpr double kStartBalance = 1.0e9;
constexpr double kBet = 10.0;  // its win credit 19.50 keeps the cents in play
// Account id read and written through dbGetBalance and dbSetBalance.
constexpr int kUser = 1;

// Counts for a whole run. net and netSquares sum each round's unitNet and its square, so Print can
// get the mean and the variance without keeping every round.
struct Tally {
  long long games = 0;
  // Cardfails are also counted in losses, so wins + pushes + losses equals games.
  long long wins = 0, pushes = 0, losses = 0, cardFails = 0;
  // Rounds whose dealer split fails the checks in PlayGame. Such a round is still scored as usual.
  long long dealerRefused = 0;
  long long jokerDeals = 0;
  long long balanceMisses = 0;
  double net = 0, netSquares = 0;  // per unit bet
};

// The comma-separated whole numbers of a tag value: how many were read
// (at most max); -1 when the text holds anything else.
int ReadNumbers(const char* text, int max, int* out) {
  if (text == nullptr) return -1;
  int n = 0;
  // strtol skips leading blanks. A trailing comma ends the loop without error, so "1,2," reads 2
  // numbers, and an empty text reads 0.
  while (*text != '\0') {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // Reading an extra number once max are stored gives -1, so a caller that demands exactly max
    // numbers rejects longer lists.
    if (end == text || n == max || (*end != ',' && *end != '\0')) return -1;
    out[n++] = static_cast<int>(value);
    text = *end == ',' ? end + 1 : end;
  }
  return n;
}

bool AreCards(const int* ids, int count) {
  for (int i = 0; i < count; ++i) {
    // Valid ids are 0 to kDeckWithJoker - 1.
    if (ids[i] < 0 || ids[i] >= kDeckWithJoker) return false;
  }
  return true;
}

// The seven cards as a side of a record: both sides hold them, so the house
// way (dealer side) and the split check (player side) read the same hand.
PaiGowServerRecord HandRecord(const int ids[kHandCards]) {
  PaiGowServerRecord r{};
  for (int i = 0; i < kHandCards; ++i) {
    r.cards[i] = ids[i];
    r.cards[kHandCards + i] = ids[i];
  }
  DecodeCards(r.cards, &r);
  return r;
}

// Compares account kUser with the ledger's expected balance. How close the two must be is decided
// by CCentLedger::Holds.
bool BalanceIs(const CCentLedger& expected) {
  double balance = 0;
  dbGetBalance(kUser, &balance);
  return expected.Holds(balance);
}

// One round: BEGINPLAY, FIRSTDEAL, PLAYERDONE split by the house way,
// ENDPLAY. 0 when a packet went wrong.
int PlayGame(CScriptedServerLink& session, Tally* t, CCentLedger* expected) {
  if (session.Exchange("command=BEGINPLAY") == nullptr) return 0;
  char packet[96];
  std::snprintf(packet, sizeof(packet), "command=FIRSTDEAL&BET=%.2f", kBet);
  const CKeyValueList* dealt = session.Exchange(packet);
  int player[kHandCards];
  // The round is dropped before any booking unless the deal holds exactly seven valid ids.
  if (dealt == nullptr || ReadNumbers(dealt->GetValue(kFirstCardsTag), kHandCards, player) != kHandCards ||
      !AreCards(player, kHandCards)) {
    return 0;
  }
  // The expected balance drops by the stake once the deal is read. Wins and pushes add money back
  // further down.
  expected->Book(-kBet);

  PaiGowServerRecord own = HandRecord(player);
  // The tens digit and the units digit are two 0-based positions, and both are sent 1-based. For
  // example, 25 is sent as "3,6".
  const int houseWay = DealerHouseWay(&own);
  std::snprintf(packet, sizeof(packet), "command=PLAYERDONE&%s=%i,%i", kSecondCardsTag,
                houseWay / 10 + 1, houseWay % 10 + 1);
  // A cardfail answer is not a failed exchange here. It comes back as an outcome and is scored as
  // a loss below.
  const CKeyValueList* done = session.Exchange(packet, kAnswerCardFail);
  if (done == nullptr) return 0;
  const bool cardFail = std::strcmp(done->GetValue("answer"), kAnswerCardFail) == 0;
  // The dealer's 7 ids, then result, b, a, won-high, won-low; or b, a.
  int dealer[kHandCards + 5];
  // A cardfail answer holds 9 numbers (seven ids, then b and a). Any other answer holds 12 (seven
  // ids, result, b, a, won-high, won-low).
  const int count = cardFail ? kHandCards + 2 : kHandCards + 5;
  if (ReadNumbers(done->GetValue(kDealerCardsTag), count, dealer) != count ||
      !AreCards(dealer, kHandCards)) {
    std::fprintf(stderr, "paigow_sim: unreadable %s\n", kDealerCardsTag);
    return 0;
  }
  const int* values = dealer + kHandCards;

  // The dealer's 2-card hand at positions b and a, checked as a split.
  const int b = cardFail ? values[0] : values[1];
  const int a = cardFail ? values[1] : values[2];
  PaiGowServerRecord dealerHand = HandRecord(dealer);
  // Positions must be distinct and within 0..6 before IsValidSplit is asked. A refusal is only
  // counted.
  if (a < 0 || a >= kHandCards || b < 0 || b >= kHandCards || a == b ||
      !IsValidSplit(b, a, &dealerHand)) {
    ++t->dealerRefused;
  }
  bool joker = false;
  // A round counts once however many of its 14 cards are jokers.
  for (int i = 0; i < kHandCards; ++i) joker = joker || player[i] == kJokerId || dealer[i] == kJokerId;
  if (joker) ++t->jokerDeals;

  // A loss or a cardfail costs the whole stake (-1). A win nets 0.95, since 1.95 comes back on a
  // stake of 1. A push nets 0.
  double unitNet = -1.0;
  if (cardFail) {
    ++t->cardFails;
    ++t->losses;
  } else if (values[0] == kPlayerWins) {
    ++t->wins;
    // Books 1.95 x 10 = 19.50, which is the stake back plus the 9.50 won.
    expected->Book(kBet * 1.95);
    unitNet = 0.95;
  } else if (values[0] == kPush) {
    ++t->pushes;
    expected->Book(kBet);
    unitNet = 0.0;
  } else {
    ++t->losses;
  }
  t->net += unitNet;
  t->netSquares += unitNet * unitNet;
  ++t->games;
  // The balance is checked only after ENDPLAY. A mismatch is counted and does not stop the run.
  if (session.Exchange("command=ENDPLAY") == nullptr) return 0;
  if (!BalanceIs(*expected)) ++t->balanceMisses;
  return 1;
}

void Print(const Tally& t, unsigned seed, double seconds) {
  const double n = static_cast<double>(t.games);
  // Print is only called with games > 0, so n is never zero. The variance is E[x^2] - mean^2 and
  // the error is sqrt(variance / n).
  const double mean = t.net / n;
  const double variance = t.netSquares / n - mean * mean;
  const double error = std::sqrt(variance / n);
  std::printf("seed                      %u\n", seed);
  std::printf("games                     %lld (bet %.2f each)\n", t.games, kBet);
  std::printf("player wins               %.6f\n", t.wins / n);
  std::printf("pushes                    %.6f\n", t.pushes / n);
  std::printf("dealer wins               %.6f (cardfails included)\n", t.losses / n);
  std::printf("return per unit bet       %+.6f +- %.6f (standard error)\n", mean, error);
  std::printf("player cardfails          %lld\n", t.cardFails);
  std::printf("dealer splits refused     %lld (by IsValidSplit)\n", t.dealerRefused);
  std::printf("joker among the 14 dealt  %.6f (14/53 = %.6f)\n", t.jokerDeals / n, 14.0 / 53.0);
  std::printf("balance check             %s (%lld of %lld games off by a cent or more)\n",
              t.balanceMisses == 0 ? "ok" : "FAILED", t.balanceMisses, t.games);
  std::printf("games per second          %.0f\n", seconds > 0 ? n / seconds : 0.0);
}

}  // namespace

// Returns 0 only when every exchange succeeded and no balance missed. It returns 1 on a bad count,
// a failed packet or any miss.
int RunPaiGowGames(long long games, unsigned seed) {
  if (games <= 0) {
    std::fprintf(stderr, "paigow_sim: --games needs a count above 0\n");
    return 1;
  }
  SeedServerRandom(seed);
  game::SetServerRandomSource(nullptr);
  dbSetBalance(kUser, kStartBalance);
  // The ledger starts from the same amount that was just written to the account.
  CCentLedger expected(kStartBalance);
  Tally tally;
  const auto start = std::chrono::steady_clock::now();
  int played = 0;
  PaiGowServerRecord* record = PaiGowServerShell::New(kPaiGowGameCode);
  {
    // The session lives in its own block, so it is destroyed before the record is freed below.
    CScriptedServerLink session("paigow_sim", PaiGowServerShell::RunHook<GameServerRun>, record);
    played = session.Exchange("command=CLIENTINIT") != nullptr;
    // PlayGame returning 0 stops the loop, and played stays 0.
    for (long long g = 0; played && g < games; ++g) played = PlayGame(session, &tally, &expected);
    // After the games, an empty BEGINPLAY/ENDPLAY pair and CLIENTEXIT must succeed. Step must then
    // return -1 for the run to count as complete.
    played = played && session.Exchange("command=BEGINPLAY") != nullptr &&
             session.Exchange("command=ENDPLAY") != nullptr &&
             session.Exchange("command=CLIENTEXIT") != nullptr &&
             session.Step() == -1;
  }
  PaiGowServerShell::Free(record);
  // The timing includes the server record setup, CLIENTINIT and the closing packets.
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (tally.games > 0) Print(tally, seed, seconds);
  // The count reported is the number of games fully scored before the stop.
  if (!played) std::fprintf(stderr, "paigow_sim: stopped after %lld games\n", tally.games);
  return played && tally.balanceMisses == 0 ? 0 : 1;
}

}  // namespace kw
