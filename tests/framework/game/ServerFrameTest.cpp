// The server side of the protocol frame through a capture transport: each
// answer as the client reads it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "framework/game/ServerFrame.h"
#include "framework/link/Db.h"
#include "framework/link/KeyValueList.h"
#include "platform/include/plat/headless.h"
#include "tests/support/CaptureTransport.h"

namespace game {
namespace {

// Each test gets a fresh CComm wired to a capture transport, and player 1's balance set to 250.5.
// The balance tests read that balance back as "250.500000", which is the "%f" form.
class ServerFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    comm.Init("serverout.log", "serverin.log");
    // The fixture keeps this pointer so tests can read every sent packet through sent and refuse
    // sends by clearing accept.
    transport = new CCaptureTransport;
    comm.SetTransport(transport);
    dbSetBalance(1, 250.5);
  }

  void Receive(const char* text) {
    // The length plus one passes the terminating NUL along with the text, and the call must report
    // 1 for a packet it took.
    ASSERT_EQ(comm.OnDataReceived(text, std::char_traits<char>::length(text) + 1), 1);
  }

  // Sends the built answer and reads it back as the client does.
  const CKeyValueList& Sent() {
    // The state starts at 0 and must become 7. ServerSendAnswer moves to the given next state only
    // once the transport took the packet, as the retry test shows.
    int state = 0;
    EXPECT_EQ(ServerSendAnswer(comm, &state, 7), 1);
    EXPECT_EQ(state, 7);
    // Cleared so each decode starts from an empty list.
    answer_.Clear();
    EXPECT_TRUE(answer_.Decode(transport->sent.back().c_str()));
    // This returns a reference to one shared member, so the next Sent() call overwrites it. Each
    // test finishes reading an answer before building the next.
    return answer_;
  }

  static std::string Value(const CKeyValueList& list, const char* key) {
    const char* value = list.GetValue(key);
    return value != nullptr ? value : "<none>";
  }

  CComm comm;
  CCaptureTransport* transport = nullptr;

 private:
  CKeyValueList answer_;
};

TEST_F(ServerFrame, AWaitingStateActsOnlyWithAPacketAndAFreeSendSide) {
  EXPECT_EQ(ServerCanAnswer(comm), 0);
  Receive("command=BEGINPLAY");
  EXPECT_EQ(ServerCanAnswer(comm), 1);
  // A begun packet that is not yet sent occupies the send side, so the server may not answer
  // again.
  ASSERT_EQ(comm.BeginPacket(), 1);  // an answer still unsent
  EXPECT_EQ(ServerCanAnswer(comm), 0);
}

TEST_F(ServerFrame, CommandsCompareIgnoringCaseAndMayBeAskedAgain) {
  // The command comes in lowercase and the tag in uppercase. The lookups below use the opposite
  // case and may repeat.
  Receive("command=rolldice&BET=1");
  EXPECT_EQ(ServerGotCommand(comm, "ENDPLAY"), 0);
  EXPECT_EQ(ServerGotCommand(comm, "ROLLDICE"), 1);
  EXPECT_EQ(std::string(ServerTagValue(comm, "bet")), "1");
  EXPECT_EQ(ServerTagValue(comm, "QUITFLAG"), nullptr);
}

TEST_F(ServerFrame, AWrongCommandIsAnsweredWithBothNamesAndReleased) {
  Receive("command=CLIENTEXIT");
  ASSERT_EQ(AnswerWrongCommand(comm, kBeginPlay), 1);
  // kRecvEmpty means the received packet was released as part of the answer.
  EXPECT_EQ(comm.recvAllocated, kRecvEmpty);
  const CKeyValueList& answer = Sent();
  // The answer's command is the received command plus a lowercase "answer" suffix; the error text
  // names both commands.
  EXPECT_EQ(Value(answer, "command"), "CLIENTEXITanswer");
  EXPECT_EQ(Value(answer, "answer"), "fail");
  EXPECT_EQ(Value(answer, "errormsg"), "Got CLIENTEXIT wanted BEGINPLAY");
}

TEST_F(ServerFrame, APacketWithoutCommandIsAnsweredAsUnknown) {
  Receive("BET=1");
  ASSERT_EQ(AnswerUnexpected(comm, "Expected ROLLDICE/ENDPLAY command at this point"), 1);
  const CKeyValueList& answer = Sent();
  EXPECT_EQ(Value(answer, "command"), "unknowncommand");
  EXPECT_EQ(Value(answer, "errormsg"), "Expected ROLLDICE/ENDPLAY command at this point");
}

TEST_F(ServerFrame, AFailureCarriesItsTextOnlyWhenGiven) {
  Receive("command=ROLLDICE");
  // A null text leaves the errormsg key out entirely, and kAnswerFail is sent as "fail".
  ASSERT_EQ(AnswerFailure(comm, "BETANSWER", kAnswerFail, nullptr), 1);
  const CKeyValueList& refused = Sent();
  EXPECT_EQ(Value(refused, "command"), "BETANSWER");
  EXPECT_EQ(Value(refused, "answer"), "fail");
  EXPECT_EQ(Value(refused, "errormsg"), "<none>");

  // kAnswerDbError is sent as "dberror", and its text is kept as given.
  ASSERT_EQ(AnswerFailure(comm, "BETDATA", kAnswerDbError, "DB_NOTENOUGHMONEY"), 1);
  const CKeyValueList& dbFailed = Sent();
  EXPECT_EQ(Value(dbFailed, "answer"), "dberror");
  EXPECT_EQ(Value(dbFailed, "errormsg"), "DB_NOTENOUGHMONEY");
}

TEST_F(ServerFrame, ARefusalAnswersFailReleasesThePacketAndEntersTheFailState) {
  Receive("command=FIRSTDEAL&BET=x");
  int state = 4;
  // AnswerRefusal sets the fail state directly (4 becomes 22) and releases the packet. The queued
  // answer goes out only when Sent() sends it.
  AnswerRefusal(comm, &state, "FIRSTDEALANSWER", "Can't get bet data", 22);
  EXPECT_EQ(state, 22);
  EXPECT_EQ(comm.recvAllocated, kRecvEmpty);
  const CKeyValueList& answer = Sent();
  EXPECT_EQ(Value(answer, "command"), "FIRSTDEALANSWER");
  EXPECT_EQ(Value(answer, "answer"), "fail");
  EXPECT_EQ(Value(answer, "errormsg"), "Can't get bet data");
}

// A round's start: the game's command stays for the next state, ENDPLAY
// leaves, anything else ends the server.
TEST_F(ServerFrame, ARoundStartsWithTheGamesCommandOrEndsWithENDPLAY) {
  const char kWrong[] = "Expected SHOOT/ENDPLAY command at this point";
  int state = 4;
  // The arguments are the game's command, the play state 5, the quit state 10, the text for a
  // wrong command, and the fail state 14.
  ServerWaitPlayOrQuit(comm, &state, "SHOOT", 5, 10, kWrong, 14);
  EXPECT_EQ(state, 4);  // nothing arrived
  Receive("command=shoot&BETLIST=3");
  ServerWaitPlayOrQuit(comm, &state, "SHOOT", 5, 10, kWrong, 14);
  EXPECT_EQ(state, 5);
  // The SHOOT packet stays received (kRecvWaiting) so that state 5 can still read its tags, such
  // as BETLIST.
  EXPECT_EQ(comm.recvAllocated, kRecvWaiting);
  EXPECT_EQ(std::string(ServerTagValue(comm, "BETLIST")), "3");
  comm.ReleaseReceived();

  state = 4;
  Receive("command=ENDPLAY");
  ServerWaitPlayOrQuit(comm, &state, "SHOOT", 5, 10, kWrong, 14);
  // ENDPLAY moves to the quit state, releases the packet and queues "ENDPLAYANSWER".
  EXPECT_EQ(state, 10);
  EXPECT_EQ(comm.recvAllocated, kRecvEmpty);
  EXPECT_EQ(Value(Sent(), "command"), "ENDPLAYANSWER");

  state = 4;
  Receive("command=BEGINPLAY");
  ServerWaitPlayOrQuit(comm, &state, "SHOOT", 5, 10, kWrong, 14);
  EXPECT_EQ(state, 14);
  const CKeyValueList& refused = Sent();
  // Any other command is refused the way AnswerWrongCommand refuses it, so the name keeps the
  // lowercase "answer" suffix.
  EXPECT_EQ(Value(refused, "command"), "BEGINPLAYanswer");
  EXPECT_EQ(Value(refused, "answer"), "fail");
  EXPECT_EQ(Value(refused, "errormsg"), kWrong);
}

TEST_F(ServerFrame, ClientInitSendsTheBalanceAndEveryLimitInTableOrder) {
  // Each entry pairs the tag sent to the client with the limit name looked up.
  const ServerLimitTag limits[] = {{"MINBET", "minBetCraps"}, {"MAXBET", "maxBetCraps"}};
  double values[2] = {};
  Receive("command=CLIENTINIT");
  ASSERT_EQ(AnswerClientInit(comm, 1, limits, 2, values), 1);
  EXPECT_EQ(comm.recvAllocated, kRecvEmpty);
  const CKeyValueList& answer = Sent();
  // rfind(prefix, 0) == 0 is a prefix test. MINBET's value is not fixed here, only the order:
  // balance first, then the limits in table order.
  EXPECT_EQ(transport->sent.back().rfind("command=CLIENTINITANSWER&answer=ok&MONEYAMOUNT=250.500000&MINBET=", 0), 0u)
      << transport->sent.back();
  EXPECT_NE(answer.GetValue("MAXBET"), nullptr);
  // The looked-up limits are also written into values, in table order.
  EXPECT_GT(values[1], values[0]);
}

TEST_F(ServerFrame, ClientInitWithAnUnknownLimitFailsWithTheErrorName) {
  const ServerLimitTag limits[] = {{"MINBET", "minBetCraps"}, {"NOSUCH", "noSuchLimit"}};
  double values[2] = {};
  Receive("command=CLIENTINIT");
  // An unknown limit returns 0 but still queues a fail answer.
  ASSERT_EQ(AnswerClientInit(comm, 1, limits, 2, values), 0);
  const CKeyValueList& answer = Sent();
  EXPECT_EQ(Value(answer, "answer"), "fail");
  EXPECT_EQ(Value(answer, "errormsg"), DbErrorName(kDbNoSuchLimit));
}

TEST_F(ServerFrame, ClientInitNamesTheProgramsExtraCode) {
  const ServerLimitTag limits[] = {{"NOSUCH", "noSuchLimit"}};
  double values[1] = {};
  Receive("command=CLIENTINIT");
  // The extra code passed here decides the error text instead of the no-such-limit name.
  ASSERT_EQ(AnswerClientInit(comm, 1, limits, 1, values, kDbNoPropertyName), 0);
  EXPECT_EQ(Value(Sent(), "errormsg"), "DB_NO_PROPERTY_ERR");
}

TEST_F(ServerFrame, BeginPlayAnswersTheBalance) {
  double balance = 0;
  Receive("command=BEGINPLAY");
  ASSERT_EQ(AnswerBeginPlay(comm, 1, &balance), 1);
  EXPECT_EQ(balance, 250.5);
  EXPECT_EQ(Value(Sent(), "MONEYAMOUNT"), "250.500000");
}

TEST_F(ServerFrame, ASendStateRetriesUntilTheTransportTakesThePacket) {
  Receive("command=ENDPLAY");
  ASSERT_EQ(AnswerDone(comm, kEndPlayAnswer), 1);
  // With accept cleared the transport refuses the packet. The send returns 0, the state stays at
  // 12, and the packet waits for the next try.
  transport->accept = 0;
  int state = 12;
  EXPECT_EQ(ServerSendAnswer(comm, &state, 13), 0);
  EXPECT_EQ(state, 12);
  transport->accept = 1;
  EXPECT_EQ(ServerSendAnswer(comm, &state, 13), 1);
  EXPECT_EQ(state, 13);
  // The sent bytes end with the NUL terminator.
  EXPECT_EQ(transport->sent.back(), std::string("command=ENDPLAYANSWER&answer=ok") + '\0');
}

int Seven() { return 7; }

TEST_F(ServerFrame, AnInstalledSourceFixesTheDrawAndNullGivesTheServerStreamBack) {
  SetServerRandomSource(Seven);
  EXPECT_EQ(ServerRandomNumber(), 7);
  SetServerRandomSource(nullptr);
  bool other = false;
  for (int i = 0; i < 8; ++i) {
    const int draw = ServerRandomNumber();
    EXPECT_GE(draw, 0);
    // The range is checked for each draw. At least one of eight draws must differ from 7, which
    // shows that Seven is no longer installed.
    EXPECT_LE(draw, 32767);
    other = other || draw != 7;
  }
  EXPECT_TRUE(other);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// This gives the reference text, written by the general "%f" formatter.
std::string Printed(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%f", value);
  return text;
}

std::string Formatted(double value) {
  char text[64];
  const int length = FormatMoney(value, text, sizeof text);
  // FormatMoney returns the written length, which must match the string's length.
  EXPECT_EQ(length, static_cast<int>(std::char_traits<char>::length(text)));
  return text;
}

// The quick path must write what "%f" writes for every amount: whole cents
// of both signs, sums of doubles just off the cent, and what is no amount.
TEST(MoneyText, EveryAmountReadsAsTheGeneralFormatterWritesIt) {
  // This covers every whole cent from -2000.00 to 2000.00, which is 400001 values.
  for (int cents = -200000; cents <= 200000; ++cents) {
    const double value = cents / 100.0;
    ASSERT_EQ(Formatted(value), Printed(value)) << cents;
  }
  // A fixed seed makes any failing value repeat on every run.
  std::mt19937_64 random(20261213);
  std::uniform_real_distribution<double> any(-2e10, 2e10);
  for (int i = 0; i < 200000; ++i) {
    // Odd steps use raw doubles up to ±2e10. Even steps round to whole units and divide by 100,
    // giving cent amounts up to ±2e8.
    const double value = i % 2 ? any(random) : std::round(any(random)) / 100.0;
    ASSERT_EQ(Formatted(value), Printed(value)) << value;
  }
  // The edge cases are sums that land just off a cent, half cents, tiny and huge amounts, large
  // values of both signs, NaN and both infinities.
  const double edges[] = {0.0, -0.0, 16.65 + 12.35, 0.1 + 0.2, 0.005, -0.005, 1e-9, -1e-9,
                          9999999.99, -9999999.99, 1e7, 1e12, 123456789.125, 1e9 + 0.01,
                          7999999999.99, 8589934591.99, -8589934592.01, 0.0078125,
                          std::nan(""), HUGE_VAL, -HUGE_VAL, 0.0049999999, 2.675};
  for (double value : edges) EXPECT_EQ(Formatted(value), Printed(value)) << value;
}

}  // namespace
}  // namespace game
