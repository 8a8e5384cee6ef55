/*
 * Plays Baccarat coups through the server over a scripted link and checks each one against the
 * dealer's rules and the account. Play installs the money observer and the server's random source,
 * sends CLIENTINIT, then calls PlayCoup once per coup, resetting the account, g_ledger and the
 * expected ledger at every session boundary, and removes both hooks when it ends. PlayCoup deals
 * the stakes, reads the CARDS text with ReadReport, checks it with CheckReport, books the expected
 * net and compares the account with the expected ledger, MONEYLEFT and g_ledger, to the cent.
 */
#include "bench/sq/SimTable.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "framework/game/ServerFrame.h"
#include "framework/link/Db.h"
#include "sq/BaccaratProtocol.h"
#include "sq/BaccaratServer.h"
#include "tests/support/BaccaratOracle.h"

namespace sq::sim {

namespace {

// Every session of kSessionCoups starts afresh at kStartBalance (a new
// player record from the main client), which no session can lose whole.
constexpr double kStartBalance = 1e7;
constexpr long long kSessionCoups = 100000;
// The id in slots 4 and 5 of the report for a third card not drawn; it lies outside the card ids
// 0..51.
constexpr int kNotDrawnMark = 100;

// What the server moved in the account, as the account saw it.
CCentLedger g_ledger(kStartBalance);
// Installed by Play as the db money observer, so it books every move of the account; the first
// argument is ignored.
void Ledger(int, double amount) { g_ledger.Book(amount); }

double Account() {
  double balance = 0;
  dbGetBalance(1, &balance);
  return balance;
}

// The CARDS text: six ids, six points, result, win, winner.
struct CoupReport {
  int ids[6];
  int points[6];
  int result;
  double win;
  int winner;
};

// Takes 13 comma-terminated integers (six ids, six points, the result), then the win as a double,
// then the winner, which must end the text.
bool ReadReport(const char* text, CoupReport* out) {
  if (text == nullptr) return false;
  char* end = nullptr;
  int ints[13];
  for (int& value : ints) {
    value = static_cast<int>(std::strtol(text, &end, 10));
    // A missing number or any separator other than a comma refuses the whole report.
    if (end == text || *end != ',') return false;
    text = end + 1;
  }
  out->win = std::strtod(text, &end);
  if (end == text || *end != ',') return false;
  text = end + 1;
  out->winner = static_cast<int>(std::strtol(text, &end, 10));
  if (end == text || *end != '\0') return false;
  for (int i = 0; i < 6; ++i) {
    out->ids[i] = ints[i];
    out->points[i] = ints[6 + i];
  }
  out->result = ints[12];
  return true;
}

// The point value of a card id: rank = id mod 13 + 2, tens and faces 0,
// the ace (14) 1.
int PointOfId(int id) {
  // For example, id 12 gives rank 14 and 1 point, id 8 gives rank 10 and 0 points, and id 0 gives
  // rank 2 and 2 points.
  const int rank = id % 13 + 2;
  return rank == 14 ? 1 : rank >= 10 ? 0 : rank;
}

// The result and win the table owes on this winner.
void Owed(const double stakes[kBetKinds], int winner, int* result, double* win) {
  // The winner indexes the stakes directly: 0 Player, 1 Banker, 2 tie.
  const double staked = stakes[winner];
  const double payout[kBetKinds] = {2.0, 1.95, 9.0};
  *result = staked != 0 ? winner : 3;
  *win = staked != 0 ? staked * payout[winner] : 0;
  // A tie with nothing on the tie returns the Player and Banker stakes: stakes {10, 5, 0} give
  // result 3 and a win of 15.
  if (winner == 2 && staked == 0) *win = stakes[kBetPlayer] + stakes[kBetBanker];
}

// "" when the report is the coup the rules play, else what differs.
const char* CheckReport(const CoupReport& r, const double stakes[kBetKinds]) {
  // Each id may appear once; the points of an undrawn third card are not checked.
  bool seen[52] = {};
  for (int i = 0; i < 6; ++i) {
    const int id = r.ids[i];
    if (i >= 4 && id == kNotDrawnMark) continue;
    if (id < 0 || id > 51 || seen[id]) return "card ids";
    seen[id] = true;
    if (PointOfId(id) != r.points[i]) return "point values";
  }
  const test::RuleCoup c = test::PlayByRule(r.points);
  if ((r.ids[4] != kNotDrawnMark) != c.playerDraws) return "the Player's third card";
  if ((r.ids[5] != kNotDrawnMark) != c.bankerDraws) return "the Banker's third card";
  // Equal totals make the winner 2, the tie.
  const int winner = c.playerTotal > c.bankerTotal ? 0 : c.bankerTotal > c.playerTotal ? 1 : 2;
  if (r.winner != winner) return "the winner";
  int result = 0;
  double win = 0;
  Owed(stakes, winner, &result, &win);
  // The win is compared in whole cents, not as raw doubles.
  if (r.result != result || !SameCents(r.win, win)) return "result or win";
  return "";
}

}  // namespace

// record_ is declared before link_, so it exists when link_ is given it.
SimTable::SimTable()
    : record_(BaccaratServerShell::New(kBaccaratGameCode)),
      link_("baccarat_sim", BaccaratServerShell::RunHook<GameServerRun>, record_) {}

SimTable::~SimTable() { BaccaratServerShell::Free(record_); }

int SimTable::PlayCoup(const double stakes[kBetKinds], CCentLedger* expected, int* winner) {
  char packet[128];
  // Stakes {10, 0, 1} make the bets value "10.00,0.00,1.00".
  std::snprintf(packet, sizeof(packet), "command=%s&%s=%.2f,%.2f,%.2f", kDeal, kBetsTag,
                stakes[0], stakes[1], stakes[2]);
  if (!link_.ExchangeOk("command=BEGINPLAY")) return 0;
  const CKeyValueList* answer = link_.Exchange(packet);
  CoupReport report;
  // The answer points at the link's own buffer, which the next exchange overwrites, so every value
  // is read before ENDPLAY.
  if (answer == nullptr || !ReadReport(answer->GetValue(kCardsTag), &report)) {
    std::fprintf(stderr, "baccarat_sim: unreadable coup %s\n", link_.LastText().c_str());
    return 0;
  }
  const char* wrong = CheckReport(report, stakes);
  if (*wrong != '\0') {
    std::printf("coup: %s differ from the rules in %s\n", wrong, link_.LastText().c_str());
    return 0;
  }
  *winner = report.winner;
  double net = 0;
  for (int kind = 0; kind < kBetKinds; ++kind) net += stakes[kind] * UnitNet(kind, report.winner);
  expected->Book(net);
  const char* moneyText = answer->GetValue(kMoneyLeftTag);
  // An absent MONEYLEFT reads as -1.
  const double moneyLeft = moneyText != nullptr ? std::strtod(moneyText, nullptr) : -1;
  const double account = Account();
  // The coup fails unless all three views of the balance agree to the cent.
  if (!expected->Holds(account) || !SameCents(moneyLeft, account) || !g_ledger.Holds(account)) {
    std::printf("balance: account %.6f, MONEYLEFT %.6f, expected %.6f, ledger %.6f\n", account,
                moneyLeft, expected->Balance(), g_ledger.Balance());
    return 0;
  }
  return link_.ExchangeOk("command=ENDPLAY");
}

SimTally SimTable::Play(long long coups, const double stakes[kBetKinds], int (*random)()) {
  SimTally tally;
  SetDbMoneyObserver(Ledger);
  game::SetServerRandomSource(random);
  CCentLedger expected(kStartBalance);
  // A refused CLIENTINIT skips the loop, leaving a tally of no coups that is still sound.
  if (!link_.ExchangeOk("command=CLIENTINIT")) coups = 0;
  for (long long coup = 0; coup < coups; ++coup) {
    // Coup 0 also resets, so the first session starts at kStartBalance too.
    if (coup % kSessionCoups == 0) {
      dbSetBalance(1, kStartBalance);
      g_ledger.Reset(kStartBalance);
      expected.Reset(kStartBalance);
    }
    int winner = 0;
    // The failing coup is not counted; break still reaches the lines that remove both hooks.
    if (!PlayCoup(stakes, &expected, &winner)) {
      tally.sound = false;
      break;
    }
    ++tally.coups;
    ++tally.wins[winner];
    for (int kind = 0; kind < kBetKinds; ++kind) tally.net[kind] += UnitNet(kind, winner);
  }
  game::SetServerRandomSource(nullptr);
  SetDbMoneyObserver(nullptr);
  return tally;
}

}  // namespace sq::sim
