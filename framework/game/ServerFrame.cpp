/*
 * Implements the server's protocol frame helpers: the random and save-point seams, the
 * waiting-state checks on the received packet, the answer builders and money formatting. The seams
 * fall back to the server's own stream and SendSavePoint while nothing is installed. Waiting
 * helpers test ServerCanAnswer before building, so the BeginPacket inside each answer finds the
 * send side free. Answers that end a request release the received packet so the next one can
 * arrive. A send state moves on only once ServerSendAnswer sees the transport take the packet.
 */
#include "framework/game/ServerFrame.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "framework/link/Db.h"
#include "framework/link/SavePointSender.h"
#include "framework/link/ServerRandom.h"

namespace game {
namespace {

// Both seams start unset, so the defaults apply until a test installs its own.
RandomSource g_randomSource = nullptr;
SavePointSender g_savePointSender = nullptr;

int BeginAnswer(CComm& comm, const char* answerName, const char* answer) {
  if (!comm.BeginPacket()) return 0;
  comm.AddCommand(answerName);
  comm.AddAnswer(answer);
  return 1;
}

// The answer to a packet the state did not expect: its own command +
// "answer", and "fail".
int BeginUnexpectedAnswer(CComm& comm) {
  if (!comm.BeginPacket()) return 0;
  comm.AnswerCommand();
  comm.AddAnswer(kAnswerFail);
  return 1;
}

}  // namespace

void SetServerRandomSource(RandomSource source) { g_randomSource = source; }

int ServerRandomNumber() {
  return g_randomSource != nullptr ? g_randomSource() : NextServerRandom();
}

void SetSavePointSender(SavePointSender sender) { g_savePointSender = sender; }

int SendServerSavePoint(CComm& serverEnd, const char* game, const void* record,
                        std::uint32_t recordSize) {
  const SavePointSender sender = g_savePointSender != nullptr ? g_savePointSender : SendSavePoint;
  return sender(serverEnd, game, record, recordSize);
}

int ServerCanAnswer(CComm& comm) { return comm.IsSendFree() && comm.IsReceived(); }

int ServerGotCommand(CComm& comm, const char* command) {
  // The rewind lets several commands be tried against one packet in turn, as ServerWaitPlayOrQuit
  // does.
  comm.RewindReceived();
  return comm.IsCommand(command);
}

int ServerTakeCommand(CComm& comm, int* state, const char* command, int failState) {
  if (!ServerCanAnswer(comm)) return 0;
  if (ServerGotCommand(comm, command)) return 1;
  // Reached only after ServerCanAnswer held, so the answer's BeginPacket finds the send side free.
  // The wrong packet is answered and released here, and the caller only sees 0.
  AnswerWrongCommand(comm, command);
  *state = failState;
  return 0;
}

void ServerWaitDone(CComm& comm, int* state, const char* command, const char* answerName, int next,
                    int failState) {
  // A 0 covers both nothing arrived yet (state unchanged) and a refused command (state already
  // failState).
  if (!ServerTakeCommand(comm, state, command, failState)) return;
  AnswerDone(comm, answerName);
  *state = next;
}

void ServerWaitPlayOrQuit(CComm& comm, int* state, const char* command, int playState,
                          int quitState, const char* wrongText, int failState) {
  if (!ServerCanAnswer(comm)) return;
  // The game command's packet is neither answered nor released, so playState can read its tags.
  if (ServerGotCommand(comm, command)) {
    *state = playState;
  } else if (ServerGotCommand(comm, kEndPlay)) {
    AnswerDone(comm, kEndPlayAnswer);
    *state = quitState;
  } else {
    AnswerUnexpected(comm, wrongText);
    *state = failState;
  }
}

const char* ServerTagValue(CComm& comm, const char* name) {
  comm.RewindReceived();
  // Rewinding first makes the search start at the packet's first tag wherever earlier reads left
  // the cursor.
  return comm.FindNextTag(name) ? comm.TagValue() : nullptr;
}

int AnswerOk(CComm& comm, const char* answerName) {
  return BeginAnswer(comm, answerName, kAnswerOk);
}

int AnswerFailure(CComm& comm, const char* answerName, const char* answer,
                  const char* errorText) {
  if (!BeginAnswer(comm, answerName, answer)) return 0;
  if (errorText != nullptr) comm.AddErrorMsg(errorText);
  return 1;
}

void AnswerRefusal(CComm& comm, int* state, const char* answerName, const char* errorText,
                   int failState) {
  AnswerFailure(comm, answerName, kAnswerFail, errorText);
  // The packet is released even when the answer could not be begun, and the state moves to
  // failState either way.
  comm.ReleaseReceived();
  *state = failState;
}

int AnswerWrongCommand(CComm& comm, const char* wanted) {
  if (!BeginUnexpectedAnswer(comm)) return 0;
  comm.AddWrongCommand(wanted);
  comm.ReleaseReceived();
  return 1;
}

int AnswerUnexpected(CComm& comm, const char* errorText) {
  if (!BeginUnexpectedAnswer(comm)) return 0;
  comm.AddErrorMsg(errorText);
  comm.ReleaseReceived();
  return 1;
}

int FormatMoney(double value, char* text, std::size_t size) {
  // The double nearest to a whole number of cents (as the account keeps
  // money) lies within half a millionth of it below 2^33, so "%f" writes
  // those cents and four zeros: a server sends several amounts a round, and
  // the general formatter costs more than the rest of a packet.
  constexpr double kLargest = 8e9;
  const double cents = std::round(value * 100.0);
  // The fast path needs room for the longest text, a value below 8e9, an exact whole number of
  // cents, and not negative zero. Negative zero is left to "%f" so it keeps its minus sign.
  if (size >= 32 && std::fabs(value) < kLargest && cents / 100.0 == value && !(cents == 0 && std::signbit(value))) {
    long long whole = static_cast<long long>(std::fabs(cents));
    char digits[24];
    int n = 0;
    do {
      digits[n++] = static_cast<char>('0' + whole % 10);
      whole /= 10;
    } while (whole > 0 || n < 3);
    char* out = text;
    if (cents < 0) *out++ = '-';
    while (n > 2) *out++ = digits[--n];
    *out++ = '.';
    *out++ = digits[1];
    *out++ = digits[0];
    // Five bytes copy the four zeros and the terminating zero, completing six decimals: 0.05
    // becomes "0.050000".
    std::memcpy(out, "0000", 5);
    return static_cast<int>(out + 4 - text);
  }
  // Anything the fast path refuses is written by the general formatter, whose answer is the length
  // it wrote or would have written.
  return std::snprintf(text, size, "%f", value);
}

int AddMoneyTag(CComm& comm, const char* tag, double value) {
  char text[64];
  FormatMoney(value, text, sizeof(text));
  return AddTextTag(comm, tag, text);
}

int AddTextTag(CComm& comm, const char* tag, const char* value) {
  return comm.AddTag(tag) && comm.SetTagValue(value);
}

int AnswerClientInit(CComm& comm, int userId, const ServerLimitTag* limits, int count,
                     double* values, const DbExtraErrorName& extra) {
  double balance = 0;
  int code = dbGetBalance(userId, &balance);
  // Reading stops at the first failed lookup, so code holds that read's error and later limits
  // stay unread.
  for (int i = 0; code == kDbOk && i < count; ++i) {
    code = GetCasinoLimit(userId, limits[i].key, &values[i]);
  }
  if (code != kDbOk) {
    AnswerFailure(comm, kClientInitAnswer, kAnswerFail, DbErrorName(code, extra));
    comm.ReleaseReceived();
    return 0;
  }
  AnswerOk(comm, kClientInitAnswer);
  AddMoneyTag(comm, kMoneyAmountTag, balance);
  for (int i = 0; i < count; ++i) AddMoneyTag(comm, limits[i].tag, values[i]);
  comm.ReleaseReceived();
  return 1;
}

int AnswerBeginPlay(CComm& comm, int userId, double* balance, const DbExtraErrorName& extra) {
  int code = dbGetBalance(userId, balance);
  if (code != kDbOk) {
    AnswerFailure(comm, kBeginPlayAnswer, kAnswerFail, DbErrorName(code, extra));
    comm.ReleaseReceived();
    return 0;
  }
  AnswerOk(comm, kBeginPlayAnswer);
  AddMoneyTag(comm, kMoneyAmountTag, *balance);
  comm.ReleaseReceived();
  return 1;
}

int ServerWaitClientInit(CComm& comm, int* state, int userId, const ServerLimitTag* limits,
                         int count, double* values, int failState,
                         const DbExtraErrorName& extra) {
  if (!ServerTakeCommand(comm, state, kClientInit, failState)) return 0;
  // A failed database read has already been answered "fail" and released, so only the state
  // remains to set.
  if (AnswerClientInit(comm, userId, limits, count, values, extra)) return 1;
  *state = failState;
  return 0;
}

int ServerWaitBeginPlay(CComm& comm, int* state, int userId, double* balance, int failState,
                        const DbExtraErrorName& extra) {
  if (!ServerTakeCommand(comm, state, kBeginPlay, failState)) return 0;
  if (AnswerBeginPlay(comm, userId, balance, extra)) return 1;
  *state = failState;
  return 0;
}

int AnswerDone(CComm& comm, const char* answerName) {
  int answered = AnswerOk(comm, answerName);
  comm.ReleaseReceived();
  return answered;
}

int ServerSendAnswer(CComm& comm, int* state, int next) {
  // On 0 the state stays put and the same packet is offered again on the next frame.
  if (!comm.SendPacket()) return 0;
  *state = next;
  return 1;
}

}  // namespace game
