// A main client killed while it places the cashier's orders: the reopened
// store holds every order that was answered, none twice, and a balance
// that matches its orders to the cent.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>

#include "mainclient/CashierDesk.h"
#include "tests/mainclient/CashierTags.h"
#include "tests/support/TempFolder.h"

namespace {

// Each round forks a child that places orders, kills it at a random moment, and then checks the
// reopened store, so 200 kills land at 200 different points of an order.
constexpr int kKills = 200;
// The fixed time given to every AnswerCashierRequest call, so each child's orders are answered as
// if at the same moment.
constexpr std::int64_t kNow = 1'800'000'000;

// Orders without end, each answered one reported on out as "id cents".
[[noreturn]] void PlaceOrders(const std::string& path, int out, unsigned seed) {
  // Exit codes 2, 3 and 4 tell a failed open, a refused order and a short report apart; any of
  // them makes the parent's WIFSIGNALED assertion fail and print the status.
  CAccountStore store;
  if (store.Open(path, "") != 0) _exit(2);
  std::mt19937 random(seed);
  for (;;) {
    const OnlineAccount& a = store.Online();
    // A withdrawal is tried only above 100000 cents, and it is at most 100000 cents, so the
    // balance stays above zero; for example, 100001 less 100000 leaves 1.
    const bool withdraw = a.balance > 100000 && random() % 2;
    // A withdrawal is 5000 to 100000 cents and a deposit is 2000 to 200000 cents, since random() %
    // 95001 gives 0 to 95000.
    const std::int64_t cents = withdraw ? 5000 + random() % 95001 : 2000 + random() % 198001;
    char amount[32];
    // Turns the positive cents into the decimal text the request carries; for example, 12345
    // becomes "123.45" and 2000 becomes "20.00".
    std::snprintf(amount, sizeof amount, "%lld.%02lld", static_cast<long long>(cents / 100),
                  static_cast<long long>(cents % 100));
    TagList request = {{"command", withdraw ? "WITHDRAW" : "DEPOSIT"},
                       {"type", withdraw ? "bankdraft" : "creditcard"},
                       {"amount", amount},
                       {"securitycode", a.securityCode}};
    // Card details are added only while the account has no card on file, so later deposits ride on
    // the stored card.
    if (!a.hasCard) request.insert(request.end(), {{"cardtype", "VISA"}, {"number", "4111111111111111"}, {"expdate", "1299"}, {"name", "Ann Player"}});
    const TagList answer = TagsOf(AnswerCashierRequest(store, RequestText(request).c_str(), kNow, 0));
    if (TagValue(answer, "answer") != "ok") _exit(3);
    char line[64];
    // The report is signed, so a withdrawal of 5000 under order 17 is written as "17 -5000". It
    // matches the sign that OnlineOrder amounts carry in the parent's sum.
    const int n = std::snprintf(line, sizeof line, "%s %lld\n", TagValue(answer, "ORDERID").c_str(),
                                static_cast<long long>(withdraw ? -cents : cents));
    // The line is written only after the store answered ok. A kill between the store's booking and
    // this write leaves one stored order that was never reported.
    if (write(out, line, static_cast<std::size_t>(n)) != n) _exit(4);
  }
}

TEST(CashierKilledOrder, EveryAnsweredOrderSurvivesAKillAndNoneIsBookedTwice) {
  TempFolder folder;
  ASSERT_FALSE(folder.Path().empty());
  const std::string path = folder.Path() + "/account.db";
  {
    CAccountStore store;
    ASSERT_EQ(store.Open(path, ""), 0) << store.Error();
  }
  // No account-wide figures, so the orders go on for as long as the child lives.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "UPDATE online_user SET security_limit = 0, max_deposit_30_days = 0,"
                         " max_withdraw_30_days = 0, max_deposit = 0, max_withdraw = 0,"
                         " max_24_hour_card_deposit = 0, max_24_hour_card_count = 0",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);

  // The seed is printed so a failing run can be repeated. Child round r uses seed + r, and the
  // parent's own generator only picks the sleep before each kill.
  const unsigned seed = std::random_device{}();
  std::printf("seed %u\n", seed);
  std::mt19937 random(seed);
  // Kept across rounds, so an order reported in an earlier round must still be there after every
  // later kill.
  std::map<std::int64_t, std::int64_t> reported;  // order id -> signed cents
  // The online balance a fresh store starts with, in cents; the balance check adds every stored
  // order's amount to it.
  const std::int64_t seedBalance = 100000;
  for (int round = 0; round < kKills; ++round) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeEnds[0]);
      PlaceOrders(path, pipeEnds[1], seed + static_cast<unsigned>(round));
    }
    close(pipeEnds[1]);
    // Waits 0 to 29999 microseconds, so the kill can land before the child opens the store, in the
    // middle of an order, or between two orders.
    usleep(static_cast<useconds_t>(random() % 30000));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself, status " << status << ", seed " << seed;
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    std::size_t start = 0;
    // Only lines ended by '\n' are parsed; a tail that the kill cut short is dropped.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
      long long id = 0, cents = 0;
      ASSERT_EQ(std::sscanf(text.c_str() + start, "%lld %lld", &id, &cents), 2);
      // Fails on an id already seen in any round, which catches an order id that was answered
      // twice.
      ASSERT_TRUE(reported.emplace(id, cents).second) << "order " << id << " answered twice, seed " << seed;
    }

    // The store must open after every kill, even one that struck in the middle of a write.
    CAccountStore store;
    ASSERT_EQ(store.Open(path, ""), 0) << store.Error() << ", seed " << seed;
    const OnlineAccount& a = store.Online();
    std::map<std::int64_t, std::int64_t> stored;
    std::int64_t sum = seedBalance;
    // Each stored order must appear once, and its amount goes into the expected balance.
    for (const OnlineOrder& o : a.orders) {
      ASSERT_TRUE(stored.emplace(o.id, o.amount).second) << "order " << o.id << " stored twice";
      sum += o.amount;
    }
    // Each answered order must be stored with the very amount that was reported.
    for (const auto& [id, cents] : reported) {
      ASSERT_EQ(stored.count(id), 1u) << "answered order " << id << " lost, seed " << seed;
      ASSERT_EQ(stored[id], cents) << "order " << id << ", seed " << seed;
    }
    // At most the one order whose answer the kill cut off is stored unreported.
    ASSERT_LE(stored.size(), reported.size() + 1) << "seed " << seed;
    // The balance must equal the starting 100000 plus all stored amounts; for example, a deposit
    // of 5000 and a withdrawal of 2000 give 103000.
    ASSERT_EQ(a.balance, sum) << "seed " << seed;
    // What is stored counts from now on, reported or not.
    reported = stored;
  }
  // The count of orders stored over all rounds.
  std::printf("%zu orders over %d kills\n", reported.size(), kKills);
}

}  // namespace
