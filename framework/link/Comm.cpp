/*
 * Implements one link end: a send list built tag by tag and handed to the transport, and a receive
 * list filled by OnDataReceived and read through a cursor until released. sendAllocated and
 * recvAllocated gate each side. A new packet can begin only after the last one was taken, and a
 * new text is accepted only after the waiting one is released. Hooks run around sending and
 * receiving. The trace hook reports sends, waiting packets and empty polls, skipping heartbeat and
 * asyncmsg.
 */
#include "framework/link/Comm.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "framework/link/Text.h"

namespace {

constexpr char kCommandTag[] = "command";
constexpr char kAnswerTag[] = "answer";
constexpr char kErrorMsgTag[] = "errormsg";
constexpr char kUnknownCommand[] = "unknowncommand";
// Formatted command and error texts longer than 159 characters are cut short by snprintf.
constexpr std::size_t kFormattedTextSize = 160;  // 159 characters and the zero

void DefaultHook(CComm&) {}
void DefaultTrace(CComm&, int) {}

// Keep-alive packets are matched ignoring case and are left out of the trace.
bool IsKeepAlive(const char* command) {
  return StrICmp(command, "heartbeat") == 0 || StrICmp(command, "asyncmsg") == 0;
}

}  // namespace

CComm::CComm() { ResetHooks(); }

CComm::~CComm() {
  // The link end owns its transport, so destroying it destroys the transport.
  delete transport;
  transport = nullptr;
  sendList.Clear();
  recvList.Clear();
}

int CComm::Init(const char* outLogName, const char* inLogName) {
  outLog = outLogName;
  inLog = inLogName;
  emptyText = "";
  sendAllocated = kSendFree;
  recvAllocated = kRecvEmpty;
  sendList.Clear();
  recvList.Clear();
  current = nullptr;
  cursor = nullptr;
  recvJustInit = 0;
  wantToSleep = 0;
  ResetHooks();
  return 1;
}

void CComm::ResetHooks() {
  beforeSend = DefaultHook;
  afterSend = DefaultHook;
  trace = DefaultTrace;
  beforeReceive = DefaultHook;
  afterReceive = DefaultHook;
}

// A null hook puts the do-nothing default back, so every hook stays callable without checks.
void CComm::SetBeforeSendHook(CommHook hook) { beforeSend = hook ? hook : DefaultHook; }
void CComm::SetBeforeReceiveHook(CommHook hook) { beforeReceive = hook ? hook : DefaultHook; }

void SetWaitCallback(CComm& comm, CommTraceHook callback) { comm.trace = callback ? callback : DefaultTrace; }
void CComm::SetAfterReceiveHook(CommHook hook) { afterReceive = hook ? hook : DefaultHook; }

void CComm::SetTransport(CTransport* t) {
  delete transport;
  transport = t;
}

void CComm::SetState(int justInit, int send, int recv, int sleep) {
  recvJustInit = justInit;
  sendAllocated = send;
  recvAllocated = recv;
  wantToSleep = sleep;
}

void CComm::Shutdown() {}

int CComm::IsSendFree() {
  if (sendAllocated == kSendFree) return 1;
  // Failing to send sets wantToSleep, telling the frame loop this end is waiting on the transport.
  wantToSleep = 1;
  return 0;
}

int CComm::BeginPacket() {
  if (sendAllocated != kSendFree) return 0;
  sendAllocated = kSendBuilding;
  current = nullptr;
  // The previous packet's tags stay in the send list until here, so they can still be read after a
  // send.
  sendList.Clear();
  return 1;
}

int CComm::AddTag(const char* name) {
  if (sendAllocated != kSendBuilding) return 0;
  CKeyValue* tag = sendList.Add(name, emptyText);
  if (!tag) return 0;
  current = tag;
  return 1;
}

int CComm::SetTagValue(const char* text) {
  if (sendAllocated != kSendBuilding || !current) return 0;
  current->SetValue(text);
  return 1;
}

// These three append in any send state; the caller must have called BeginPacket or the tags join a
// stale list.
int CComm::AddCommand(const char* value) { return sendList.Add(kCommandTag, value) ? 1 : 0; }
int CComm::AddAnswer(const char* value) { return sendList.Add(kAnswerTag, value) ? 1 : 0; }
int CComm::AddErrorMsg(const char* value) { return sendList.Add(kErrorMsgTag, value) ? 1 : 0; }

int CComm::AddWrongCommand(const char* wanted) {
  const char* got = recvList.GetValue(kCommandTag);
  char text[kFormattedTextSize];
  std::snprintf(text, sizeof text, "Got %s wanted %s", got ? got : kUnknownCommand,
                wanted ? wanted : "");
  return AddErrorMsg(text);
}

int CComm::AnswerCommand() {
  // The rewind makes the lookup start from the received packet's first tag.
  RewindReceived();
  const char* got = recvList.GetValue(kCommandTag);
  if (!got) return AddCommand(kUnknownCommand);
  char text[kFormattedTextSize];
  std::snprintf(text, sizeof text, "%sanswer", got);
  return AddCommand(text);
}

int CComm::SendPacket() {
  // The hook runs on every attempt while building, so a packet retried over several frames passes
  // through it each time.
  if (sendAllocated == kSendBuilding) beforeSend(*this);
  char* text = sendList.Encode();
  if (!text) return 0;
  const std::size_t length = std::strlen(text);
  int taken = 0;
  // Only a packet being built, with a transport and within the size limit, is handed over, and its
  // zero byte goes with it.
  if (sendAllocated == kSendBuilding && transport && length <= kMaxPacketText) {
    taken = transport->SendData(text, length + 1);
  }
  std::free(text);
  if (!taken) return 0;
  // The send side is freed only after the transport took the text; otherwise the packet stays
  // built for a retry.
  sendAllocated = kSendFree;
  afterSend(*this);
  if (!IsKeepAlive(sendList.GetValue(kCommandTag))) trace(*this, 1);
  return 1;
}

void CComm::PollTransport() {
  if (transport) transport->Poll();
}

int CComm::HandBack() { return transport && transport->HandBack() ? 1 : 0; }

int CComm::OnDataReceived(const char* text, std::size_t length) {
  if (recvAllocated != kRecvEmpty) return 0;
  // The length counts up to the first zero byte within length, so an unterminated text is never
  // read past its bound.
  std::size_t n = text ? strnlen(text, length) : 0;
  if (n > kMaxPacketText) return 0;
  recvList.Clear();
  cursor = recvList.head;
  beforeReceive(*this);
  // The cursor is put back at the list's start after the hook, in case the hook moved it.
  cursor = recvList.head;
  recvList.Decode(text, n);
  cursor = nullptr;
  recvAllocated = kRecvWaiting;
  // Rewinding marks the packet waiting and lets the first FindNextTag look at the first tag
  // itself.
  RewindReceived();
  afterReceive(*this);
  cursor = recvList.head;
  // Heartbeats are released at once, so they never block a real packet or reach a state machine.
  if (StrICmp(recvList.GetValue(kCommandTag), "heartbeat") == 0) ReleaseReceived();
  return 1;
}

int CComm::IsReceived() {
  if (recvAllocated == kRecvWaiting) {
    if (!IsKeepAlive(recvList.GetValue(kCommandTag))) trace(*this, 0);
    return 1;
  }
  // An empty poll is traced and sets wantToSleep, like a busy send side.
  trace(*this, -1);
  wantToSleep = 1;
  return 0;
}

void CComm::RewindReceived() {
  recvAllocated = kRecvWaiting;
  recvJustInit = 1;
  cursor = recvList.head;
}

int CComm::FindNextTag(const char* name) {
  if (!cursor) return 0;
  CKeyValue* start = cursor;
  // Right after a rewind the search includes the cursor's own tag; afterwards it starts past it,
  // so repeated calls step through same-named tags.
  if (recvJustInit == 1) {
    recvJustInit = 0;
  } else {
    start = cursor->next;
  }
  // Running off the end leaves the cursor null, so later walks and reads find nothing until a
  // rewind.
  cursor = start ? recvList.Find(name, start) : nullptr;
  return cursor ? 1 : 0;
}

int CComm::IsCommand(const char* value) {
  if (recvAllocated != kRecvWaiting || !FindNextTag(kCommandTag)) return 0;
  // The value test ignores case, as IsAnswer does.
  return cursor->ValueIs(value);
}

int CComm::IsAnswer(const char* value) {
  if (recvAllocated != kRecvWaiting || !FindNextTag(kAnswerTag)) return 0;
  return cursor->ValueIs(value);
}

void CComm::FirstTag() { cursor = recvList.head; }

int CComm::HasTag() const { return recvAllocated == kRecvWaiting && cursor ? 1 : 0; }

void CComm::NextTag() {
  if (cursor) cursor = cursor->next;
}

const char* CComm::TagName() const { return cursor ? cursor->key : nullptr; }

const char* CComm::TagValue() const { return cursor ? cursor->value : nullptr; }

int CComm::ReleaseReceived() {
  recvList.Clear();
  cursor = nullptr;
  recvAllocated = kRecvEmpty;
  return 1;
}

CKeyValue* CComm::AddYesNoTag(const char* name, int flag) {
  return sendList.Add(name, flag ? "yes" : "no");
}

int CComm::GetYesNoTag(const char* name) const {
  // Searches from the list's head and leaves the read cursor where it was.
  CKeyValue* tag = recvList.Find(name, nullptr);
  if (!tag) return -1;
  return tag->ValueIs("yes");
}
