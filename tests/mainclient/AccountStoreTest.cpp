// The account store: whole cents over many bookings, a store that cannot be
// used refused with nothing overwritten, the old balance file taken over
// once, and the balance kept across reopening.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "mainclient/AccountStore.h"
#include "mainclient/CashierDesk.h"
#include "framework/link/Cents.h"
#include "mainclient/PlayerAccount.h"
#include "tests/mainclient/CashierTags.h"
#include "tests/support/TempFolder.h"

namespace {

// Opens in binary mode and truncates, so the test's bytes, such as the \x01\x02 below, land
// unchanged. The temporary stream closes at the end of the statement, so the file is complete
// before the next line reads it.
void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Every regular file written by this process fails while one lives.
class CNoFileWrites {
 public:
  // Saves the current file-size limit, then ignores SIGXFSZ so that a write past the limit fails
  // with an error instead of ending the test process. It then lowers only the soft limit to zero,
  // so any regular file write this process makes fails until the destructor runs.
  CNoFileWrites() {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit none = saved_;
    none.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &none);
  }
  // Restores the limit before the handler, so no write can meet a zero limit while SIGXFSZ has its
  // default action again.
  ~CNoFileWrites() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  // The limits in force before the constructor, put back whole by the destructor.
  rlimit saved_{};
  void (*oldHandler_)(int) = nullptr;
};

class AccountStoreTest : public ::testing::Test {
 protected:
  // Both paths lie in a fresh TempFolder per test, so no test sees another's store or old balance
  // file.
  std::string Store() const { return folder.Path() + "/account.db"; }
  std::string OldFile() const { return folder.Path() + "/balance.txt"; }
  TempFolder folder;
};

TEST(Cents, RoundToTheNearestCentAndRefuseWhatIsNoAmount) {
  std::int64_t c = 0;
  // Examples rounded to the nearest cent: 3013.8000001907349 gives 301380, 0.1 + 0.2
  // (0.30000000000000004) gives 30, and -12.345000001 gives -1235. NaN and 1e300 return 0 and
  // count as no amount.
  ASSERT_EQ(CentsOf(3013.8000001907349, &c), 1);
  EXPECT_EQ(c, 301380);
  ASSERT_EQ(CentsOf(0.1 + 0.2, &c), 1);
  EXPECT_EQ(c, 30);
  ASSERT_EQ(CentsOf(-12.345000001, &c), 1);
  EXPECT_EQ(c, -1235);
  EXPECT_EQ(CentsOf(std::nan(""), &c), 0);
  EXPECT_EQ(CentsOf(1e300, &c), 0);
  EXPECT_EQ(MoneyOf(301380), 3013.80);
}

TEST_F(AccountStoreTest, ManyBookingsKeepEveryCentAcrossReopening) {
  // The seed is printed and added to every failure message, so a failing sequence of bookings can
  // be replayed with that seed.
  const unsigned seed = std::random_device{}();
  std::printf("seed %u\n", seed);
  std::mt19937 random(seed);
  std::int64_t expected = kStartBalanceCents;
  {
    CPlayerAccount account;
    ASSERT_EQ(account.Open(Store(), ""), 0) << account.Error();
    // Each change is a whole number of cents from -10000 to 10000. It is added to the balance in
    // doubles, as a game reports it, so Book must recover the exact cents from the difference of
    // two inexact doubles.
    for (int i = 0; i < 400; ++i) {
      // A game adds a win or loss to the money it was given, in doubles.
      const std::int64_t change = static_cast<std::int64_t>(random() % 20001) - 10000;
      const double base = account.MakeRecord().GetMoney();
      const double reported = base + static_cast<double>(change) / 100.0;
      ASSERT_EQ(account.Book(base, reported), 1) << "seed " << seed;
      // The expected balance never goes below zero: a loss larger than the balance leaves 0, not a
      // debt.
      expected = std::max<std::int64_t>(0, expected + change);
      ASSERT_EQ(account.Balance(), MoneyOf(expected)) << "seed " << seed << " booking " << i;
    }
  }
  // The account went out of scope above, so this second store reads only what was written to disk.
  CAccountStore reopened;
  ASSERT_EQ(reopened.Open(Store(), ""), 0) << reopened.Error();
  EXPECT_EQ(reopened.BalanceCents(), expected) << "seed " << seed;
}

TEST_F(AccountStoreTest, ALossOfMoreThanTheAccountHoldsEmptiesIt) {
  CPlayerAccount account;
  ASSERT_EQ(account.Open(Store(), ""), 0);
  // Booking from 5000.0 to 0.0 loses more than the account holds, so the balance stops at 0. A NaN
  // result is refused with 0 and leaves the balance alone.
  EXPECT_EQ(account.Book(5000.0, 0.0), 1);
  EXPECT_EQ(account.Balance(), 0.0);
  EXPECT_EQ(account.Book(0.0, std::nan("")), 0);
  EXPECT_EQ(account.Balance(), 0.0);
}

TEST_F(AccountStoreTest, FilesThatAreNoStoreAreRefusedAndLeftAsTheyAre) {
  // Garbage, a database of something else, and one of ours without a balance.
  WriteText(Store(), std::string("not a database at all\n\x01\x02", 24));
  // The 24 bytes are read back after the refused Open to prove it did not touch the file. The
  // error text must also name the path.
  const auto garbage = ReadBytes(Store());
  CAccountStore store;
  EXPECT_EQ(store.Open(Store(), ""), kStoreFailed);
  EXPECT_NE(store.Error().find(Store()), std::string::npos) << store.Error();
  EXPECT_EQ(ReadBytes(Store()), garbage);

  std::filesystem::remove(Store());
  // The first script makes an unrelated database. The second sets the application id and version
  // and makes an account table with no row. Each is refused with its bytes unchanged, then removed
  // so the next case starts with no file.
  for (const char* sql : {"CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('mine');",
                          "PRAGMA application_id = 1129533007; PRAGMA user_version = 1;"
                          "CREATE TABLE account (kind TEXT PRIMARY KEY, balance_cents INTEGER);"}) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Store().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    const auto before = ReadBytes(Store());
    EXPECT_EQ(store.Open(Store(), ""), kStoreFailed) << sql;
    EXPECT_EQ(ReadBytes(Store()), before) << sql;
    std::filesystem::remove(Store());
  }

  // A directory at the store path is also refused.
  std::filesystem::create_directory(Store());
  EXPECT_EQ(store.Open(Store(), ""), kStoreFailed);
}

// Only a missing store starts a fresh account: an empty file, a store cut
// short, an empty database of something else and one of ours without its
// tables are refused, named, and left byte for byte as they were.
TEST_F(AccountStoreTest, AStoreThatExistsButCannotBeReadIsNeverMadeAfresh) {
  {
    CPlayerAccount account;
    ASSERT_EQ(account.Open(Store(), ""), 0) << account.Error();
    // Leaves a real store holding 123456 cents, which the end of this test reopens.
    ASSERT_EQ(account.Book(3000.0, 1234.56), 1);
  }
  const auto whole = ReadBytes(Store());
  // More than 8192 bytes makes the 4096-byte cut and the half cut two different truncations.
  ASSERT_GT(whole.size(), 8192u);
  std::vector<std::vector<std::uint8_t>> files = {
      {},
      std::vector<std::uint8_t>(whole.begin(), whole.begin() + 4096),
      std::vector<std::uint8_t>(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2)),
      std::vector<std::uint8_t>(whole.begin(), whole.end() - 100),
  };
  // Two more files come from scratch databases: one that only sets user_version 0, and one with
  // the application id, version 2 and an account row but none of the other tables. VACUUM compacts
  // each before its bytes are copied.
  for (const char* sql : {"PRAGMA user_version = 0;", "PRAGMA application_id = 1129533007; PRAGMA user_version = 2;"
                                                       "CREATE TABLE account (kind TEXT PRIMARY KEY, balance_cents INTEGER);"
                                                       "INSERT INTO account VALUES ('offline', 5);"}) {
    const std::string other = folder.Path() + "/other.db";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_exec(db, "VACUUM", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    files.push_back(ReadBytes(other));
    std::filesystem::remove(other);
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    std::filesystem::remove(Store());
    WriteText(Store(), std::string(files[i].begin(), files[i].end()));
    CAccountStore store;
    EXPECT_EQ(store.Open(Store(), ""), kStoreFailed) << i;
    // rfind at position 0 checks that the message starts with the store's name and path.
    EXPECT_EQ(store.Error().rfind("The account store " + Store() + " ", 0), 0u) << store.Error();
    EXPECT_NE(store.Error().find("It is left as it is, and the main client stops."), std::string::npos) << store.Error();
    EXPECT_EQ(ReadBytes(Store()), files[i]) << i;
    // A refused Open must not leave a journal or a half-made replacement beside the store.
    EXPECT_FALSE(std::filesystem::exists(Store() + "-journal")) << i;
    EXPECT_FALSE(std::filesystem::exists(Store() + ".new")) << i;
  }
  // The whole store still opens with its balance.
  WriteText(Store(), std::string(whole.begin(), whole.end()));
  CAccountStore store;
  ASSERT_EQ(store.Open(Store(), ""), 0) << store.Error();
  EXPECT_EQ(store.BalanceCents(), 123456);
}

TEST_F(AccountStoreTest, AMissingStoreIsMadeWholeEvenAfterAStartCutShort) {
  // What a start killed while it made the store left beside it.
  WriteText(Store() + ".new", "half a store");
  WriteText(Store() + ".new-journal", "half a journal");
  CAccountStore store;
  ASSERT_EQ(store.Open(Store(), ""), 0) << store.Error();
  EXPECT_EQ(store.BalanceCents(), kStartBalanceCents);
  EXPECT_FALSE(std::filesystem::exists(Store() + ".new"));
  EXPECT_FALSE(std::filesystem::exists(Store() + ".new-journal"));
  store.Close();
  CAccountStore reopened;
  ASSERT_EQ(reopened.Open(Store(), ""), 0) << reopened.Error();
  // The online data written when the store was made is read back after reopening.
  EXPECT_EQ(reopened.Online().securityCode, "K7Q2M9X");
}

// A store altered to hold amounts the main client never writes would
// overflow the cashier's sums of cents: it is refused and left as it is.
TEST_F(AccountStoreTest, AStoreHoldingOnlineAmountsOutOfRangeIsRefused) {
  {
    CAccountStore store;
    ASSERT_EQ(store.Open(Store(), ""), 0) << store.Error();
  }
  // The values are the smallest 64-bit integer, a credit-card maximum deposit of 10^15 + 1, and an
  // order of -(10^15 + 1) cents. Each is applied to a fresh copy of the untouched store, which
  // overwrite_existing makes possible.
  for (const char* sql : {"UPDATE online_user SET security_limit = -9223372036854775808",
                          "UPDATE order_type SET max_deposit = 1000000000000001 WHERE protocol_id = 'creditcard'",
                          "INSERT INTO orders (placed_at, type, state, amount_cents, service_cents, comment)"
                          " VALUES (0, 'creditcard', 'done', -1000000000000001, 0, '')"}) {
    const std::string copy = folder.Path() + "/altered.db";
    std::filesystem::copy_file(Store(), copy, std::filesystem::copy_options::overwrite_existing);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(copy.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
    const auto before = ReadBytes(copy);
    CAccountStore store;
    EXPECT_EQ(store.Open(copy, ""), kStoreFailed) << sql;
    EXPECT_NE(store.Error().find("holds amounts out of range"), std::string::npos) << store.Error();
    EXPECT_EQ(ReadBytes(copy), before) << sql;
  }
}

TEST_F(AccountStoreTest, AStoreHeldElsewhereIsInUse) {
  CAccountStore first;
  ASSERT_EQ(first.Open(Store(), ""), 0);
  CAccountStore second;
  // While the first store is open, a second Open reports kStoreInUse. After Close, the same object
  // opens, so a refused Open leaves it usable.
  EXPECT_EQ(second.Open(Store(), ""), kStoreInUse) << second.Error();
  first.Close();
  EXPECT_EQ(second.Open(Store(), ""), 0) << second.Error();
}

TEST_F(AccountStoreTest, ABookingThatCannotBeWrittenChangesNothing) {
  CPlayerAccount account;
  ASSERT_EQ(account.Open(Store(), ""), 0);
  ASSERT_EQ(account.Book(3000.0, 3012.5), 1);
  {
    CNoFileWrites full;
    // The booking fails with kBookStoreFailed. Both the in-memory balance and the reopened file
    // keep the 3012.50 from before.
    EXPECT_EQ(account.Book(3012.5, 4000.0), kBookStoreFailed);
  }
  EXPECT_EQ(account.Balance(), 3012.5);
  EXPECT_NE(account.Error().find("cannot be written"), std::string::npos) << account.Error();
  account.Close();
  CAccountStore reopened;
  ASSERT_EQ(reopened.Open(Store(), ""), 0) << reopened.Error();
  EXPECT_EQ(reopened.BalanceCents(), 301250);
}

TEST_F(AccountStoreTest, ACashierOrderThatCannotBeWrittenIsRefusedAndChangesNothing) {
  CAccountStore store;
  ASSERT_EQ(store.Open(Store(), ""), 0);
  const char* request = "command=DEPOSIT&type=creditcard&amount=40&cardtype=VISA&number=4111111111111111&expdate=1299&name=Ann+Player";
  {
    CNoFileWrites full;
    // With writes blocked, a deposit and a security-code request both fail. The online balance,
    // orders, card and code stay as they were, in memory and after reopening.
    EXPECT_EQ(TagsOf(AnswerCashierRequest(store, request, 0, 0)),
              (TagList{{"command", "DEPOSIT"}, {"answer", "fail"}, {"errormsg", kRefuseStore}}));
    EXPECT_NE(AnswerCashierRequest(store, "command=REQUESTSECURITYCODE", 0, 99).find("answer=fail"), std::string::npos);
  }
  EXPECT_EQ(store.Online().balance, 100000);
  EXPECT_TRUE(store.Online().orders.empty());
  EXPECT_FALSE(store.Online().hasCard);
  EXPECT_EQ(store.Online().securityCode, "K7Q2M9X");
  store.Close();
  ASSERT_EQ(store.Open(Store(), ""), 0) << store.Error();
  EXPECT_EQ(store.Online().balance, 100000);
  EXPECT_TRUE(store.Online().orders.empty());
  EXPECT_EQ(store.Online().securityCode, "K7Q2M9X");
  // Written again, the same order is taken.
  EXPECT_NE(AnswerCashierRequest(store, request, 0, 0).find("ORDERID=1"), std::string::npos);
}

TEST_F(AccountStoreTest, AStoreThatCannotBeWrittenIsNotOpened) {
  { CAccountStore made; ASSERT_EQ(made.Open(Store(), ""), 0); }
  const auto before = ReadBytes(Store());
  CAccountStore store;
  {
    CNoFileWrites full;
    // Even an existing, sound store is refused when it cannot be written, and its bytes stay as
    // they were.
    EXPECT_EQ(store.Open(Store(), ""), kStoreFailed);
  }
  EXPECT_EQ(ReadBytes(Store()), before);
}

TEST_F(AccountStoreTest, TheOldBalanceFileIsTakenOverOnce) {
  WriteText(OldFile(), "3013.8000001907349\n");
  {
    CPlayerAccount account;
    ASSERT_EQ(account.Open(Store(), OldFile()), 0) << account.Error();
    // 3013.8000001907349 in the old file rounds to 3013.80.
    EXPECT_EQ(account.Balance(), 3013.80);
    ASSERT_EQ(account.Book(3013.80, 3000.0), 1);
  }
  // The old file is left as it was and never read again.
  std::ifstream in(OldFile());
  std::string text;
  std::getline(in, text);
  EXPECT_EQ(text, "3013.8000001907349");
  // The old file's new value of 99999 is ignored because the store already exists, and the balance
  // read is the booked 3000.00.
  WriteText(OldFile(), "99999\n");
  CAccountStore reopened;
  ASSERT_EQ(reopened.Open(Store(), OldFile()), 0);
  EXPECT_EQ(reopened.BalanceCents(), 300000);
}

TEST_F(AccountStoreTest, AnOldBalanceFileThatIsNoBalanceMakesNoStore) {
  // Empty text, letters, trailing junk, a negative amount, nan, inf and an overflowing exponent
  // are each refused. The error names the old file, no store is made, and the old file is left as
  // it was.
  for (const char* text : {"", "abc", "12x", "-5", "nan", "inf", "1e999"}) {
    WriteText(OldFile(), text);
    CAccountStore store;
    EXPECT_EQ(store.Open(Store(), OldFile()), kStoreFailed) << text;
    EXPECT_NE(store.Error().find(OldFile()), std::string::npos) << store.Error();
    EXPECT_FALSE(std::filesystem::exists(Store())) << text;
    std::ifstream in(OldFile());
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, text);
  }
}

}  // namespace
