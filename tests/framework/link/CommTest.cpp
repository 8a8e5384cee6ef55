// The link end: send and receive states, hooks, keep-alive packets, answers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "framework/link/Comm.h"
#include "tests/support/CaptureTransport.h"

namespace {

// Codes the trace hook reports, in order. As the tests below expect, a sent packet records 1, a
// received keep-alive records -1 and an ordinary received packet records 0.
std::vector<int> gTrace;
// Counts calls of the before-send hook, so a test can tell whether a refused send ran it again.
int gBeforeSend = 0;

// Free-function hooks cannot hold per-test state, so they write to these globals and SetUp clears
// them before each test.
void RecordTrace(CComm&, int code) { gTrace.push_back(code); }
void CountBeforeSend(CComm&) { ++gBeforeSend; }

class CommTest : public ::testing::Test {
 protected:
  // Init runs before the trace hook and transport are set. Re-running Init later keeps the
  // transport, as InitFreesBothSides checks.
  void SetUp() override {
    gTrace.clear();
    gBeforeSend = 0;
    comm.Init("clientout.log", "clientin.log");
    comm.trace = RecordTrace;
    // SetTransport takes ownership (see TransportIsOwned), so the fixture keeps only a raw pointer
    // for reading the capture and never deletes it.
    comm.SetTransport(transport = new CCaptureTransport);
  }
  // The length counts the zero byte, so each received block looks like one sent by SendPacket,
  // which also carries its zero.
  int Receive(const char* text) { return comm.OnDataReceived(text, std::strlen(text) + 1); }

  CComm comm;
  CCaptureTransport* transport = nullptr;
};

}  // namespace

// Init on a busy end frees both sides, empties the received list and clears wantToSleep, but
// leaves the transport in place.
TEST_F(CommTest, InitFreesBothSides) {
  EXPECT_EQ(comm.sendAllocated, kSendFree);
  EXPECT_EQ(comm.recvAllocated, kRecvEmpty);
  EXPECT_STREQ(comm.outLog, "clientout.log");
  EXPECT_STREQ(comm.inLog, "clientin.log");
  comm.BeginPacket();
  Receive("command=X");
  comm.wantToSleep = 1;
  EXPECT_EQ(comm.Init("serverout.log", "serverin.log"), 1);
  EXPECT_EQ(comm.sendAllocated, kSendFree);
  EXPECT_EQ(comm.recvAllocated, kRecvEmpty);
  EXPECT_EQ(comm.recvList.head, nullptr);
  EXPECT_EQ(comm.wantToSleep, 0);
  EXPECT_EQ(comm.transport, transport);
}

// AddTag fails before BeginPacket. SetTagValue needs a tag just added, and fails again once the
// packet is sent and the send side is free.
TEST_F(CommTest, BuildingOnlyInTheRightState) {
  EXPECT_EQ(comm.AddTag("x"), 0);
  EXPECT_EQ(comm.IsSendFree(), 1);
  ASSERT_EQ(comm.BeginPacket(), 1);
  EXPECT_EQ(comm.SetTagValue("v"), 0);  // no tag yet
  EXPECT_EQ(comm.AddCommand("CLIENTINIT"), 1);
  EXPECT_EQ(comm.AddTag("MONEY"), 1);
  EXPECT_EQ(comm.SetTagValue("5.000000"), 1);
  EXPECT_EQ(comm.BeginPacket(), 0);  // unsent packet kept
  EXPECT_EQ(comm.IsSendFree(), 0);
  EXPECT_EQ(comm.wantToSleep, 1);
  ASSERT_EQ(comm.SendPacket(), 1);
  ASSERT_EQ(transport->sent.size(), 1u);
  // The 33 visible characters plus the trailing zero byte give the length of 34.
  EXPECT_EQ(transport->sent[0], std::string("command=CLIENTINIT&MONEY=5.000000", 34));
  EXPECT_EQ(comm.sendAllocated, kSendFree);
  EXPECT_EQ(gTrace, std::vector<int>{1});
  EXPECT_NE(comm.sendList.head, nullptr);  // kept until the next BeginPacket
  // The sent nodes still exist, but the send side is free, so no value can be set on them.
  EXPECT_EQ(comm.SetTagValue("late"), 0);
}

// A refused send keeps the packet in the building state, and the before-send hook runs on every
// attempt. Two attempts give a hook count of 2 and an offered count of 2, with one packet actually
// sent.
TEST_F(CommTest, RefusedSendKeepsPacketAndRunsBeforeSendAgain) {
  comm.SetBeforeSendHook(CountBeforeSend);
  comm.BeginPacket();
  comm.AddCommand("BEGINPLAY");
  transport->accept = 0;
  EXPECT_EQ(comm.SendPacket(), 0);
  EXPECT_EQ(comm.sendAllocated, kSendBuilding);
  transport->accept = 1;
  EXPECT_EQ(comm.SendPacket(), 1);
  EXPECT_EQ(gBeforeSend, 2);
  EXPECT_EQ(transport->offered, 2);
  EXPECT_EQ(transport->sent.size(), 1u);
  EXPECT_EQ(comm.SendPacket(), 0);  // nothing being built: no send, no hook
  EXPECT_EQ(gBeforeSend, 2);
  EXPECT_EQ(transport->offered, 2);
}

// With no transport, sending answers 0 as for a refusal, and HandBack answers 0.
TEST_F(CommTest, NoTransportRefusesAndHandBackFails) {
  comm.SetTransport(nullptr);
  comm.BeginPacket();
  comm.AddCommand("X");
  EXPECT_EQ(comm.SendPacket(), 0);
  EXPECT_EQ(comm.HandBack(), 0);
}

// Keep-alive commands match whatever their case: "HeartBeat" is sent and "heartbeat" is received.
// Neither is traced when sent.
TEST_F(CommTest, KeepAlivePacketsAreNotTraced) {
  comm.BeginPacket();
  comm.AddCommand("HeartBeat");
  EXPECT_EQ(comm.SendPacket(), 1);
  comm.BeginPacket();
  comm.AddCommand("asyncmsg");
  EXPECT_EQ(comm.SendPacket(), 1);
  EXPECT_TRUE(gTrace.empty());

  // A received heartbeat is consumed at once: nothing waits, and it is traced with -1.
  EXPECT_EQ(Receive("command=heartbeat"), 1);
  EXPECT_EQ(comm.recvAllocated, kRecvEmpty);
  EXPECT_EQ(comm.IsReceived(), 0);
  EXPECT_EQ(gTrace, std::vector<int>{-1});
  EXPECT_EQ(comm.wantToSleep, 1);

  gTrace.clear();
  // An asyncmsg waits like a normal packet but records no trace. The ordinary packet after it
  // traces 0.
  EXPECT_EQ(Receive("command=asyncmsg&text=hi"), 1);
  EXPECT_EQ(comm.recvAllocated, kRecvWaiting);
  EXPECT_EQ(comm.IsReceived(), 1);
  EXPECT_TRUE(gTrace.empty());
  comm.ReleaseReceived();
  Receive("command=OTHER");
  EXPECT_EQ(comm.IsReceived(), 1);
  EXPECT_EQ(gTrace, std::vector<int>{0});
}

// Only one received packet waits at a time. The second is refused and the first stays whole until
// ReleaseReceived.
TEST_F(CommTest, SecondPacketRefusedWhileOneWaits) {
  EXPECT_EQ(Receive("command=A&x=1"), 1);
  EXPECT_EQ(Receive("command=B"), 0);
  EXPECT_STREQ(comm.recvList.GetValue("command"), "A");
  EXPECT_STREQ(comm.recvList.GetValue("x"), "1");
  comm.ReleaseReceived();
  EXPECT_EQ(Receive("command=B"), 1);
  EXPECT_STREQ(comm.recvList.GetValue("command"), "B");
  // After release, B decodes into an emptied list, so none of A's pairs remain.
  EXPECT_EQ(comm.recvList.head->next, nullptr);
}

TEST_F(CommTest, ReceivedTextIsBoundedAndHugeOnesRefused) {
  const char block[] = {'c', 'o', 'm', 'm', 'a', 'n', 'd', '=', 'A', 'B'};  // no zero byte
  // The length bounds the text: 9 bytes give "command=A", and the 'B' past them is never read.
  EXPECT_EQ(comm.OnDataReceived(block, 9), 1);
  EXPECT_STREQ(comm.recvList.GetValue("command"), "A");
  comm.ReleaseReceived();

  // The 14-character prefix plus kMaxPacketText pad characters goes past the limit. The whole
  // packet is refused and nothing is decoded.
  std::string huge = "command=X&pad=" + std::string(kMaxPacketText, 'p');
  EXPECT_EQ(comm.OnDataReceived(huge.c_str(), huge.size() + 1), 0);
  EXPECT_EQ(comm.recvAllocated, kRecvEmpty);
  EXPECT_EQ(comm.recvList.head, nullptr);
  // The longest text taken.
  std::string longest = "command=Y&pad=" + std::string(kMaxPacketText - 14, 'p');
  EXPECT_EQ(comm.OnDataReceived(longest.c_str(), longest.size() + 1), 1);
  EXPECT_STREQ(comm.recvList.GetValue("command"), "Y");
  comm.ReleaseReceived();

  EXPECT_EQ(comm.OnDataReceived(nullptr, 0), 1);  // an empty packet waits like any other
  EXPECT_EQ(comm.recvAllocated, kRecvWaiting);
  // A null block of length 0 still fills the received side, with no tags, so IsCommand finds
  // nothing.
  EXPECT_EQ(comm.IsCommand("X"), 0);
}

// IsCommand reads the tag at the cursor and moves past it. So a second call on the same packet
// fails even when its name matches, and only a rewind makes a match possible again. The match
// ignores case.
TEST_F(CommTest, IsCommandMovesTheCursor) {
  Receive("x=1");
  comm.RewindReceived();
  EXPECT_EQ(comm.IsCommand("x"), 0);
  comm.ReleaseReceived();

  Receive("command=B");
  comm.RewindReceived();
  EXPECT_EQ(comm.IsCommand("A"), 0);
  EXPECT_EQ(comm.IsCommand("B"), 0);
  comm.RewindReceived();
  EXPECT_EQ(comm.IsCommand("b"), 1);
  comm.ReleaseReceived();
  EXPECT_EQ(comm.IsCommand("B"), 0);
}

// IsCommand and then IsAnswer succeed in turn because each consumes one tag. FindNextTag matches
// names without regard to case, so "v" finds v and then V. Once it misses, the cursor is null and
// later searches fail even for tags that are present.
TEST_F(CommTest, AnswerAndTagReading) {
  Receive("command=ROLL&answer=OK&v=1&V=2&w=3");
  ASSERT_EQ(comm.IsReceived(), 1);
  comm.RewindReceived();
  EXPECT_EQ(comm.IsCommand("roll"), 1);
  EXPECT_EQ(comm.IsAnswer("ok"), 1);
  ASSERT_EQ(comm.FindNextTag("v"), 1);
  EXPECT_STREQ(comm.TagValue(), "1");
  ASSERT_EQ(comm.FindNextTag("v"), 1);
  EXPECT_STREQ(comm.TagValue(), "2");
  EXPECT_EQ(comm.FindNextTag("v"), 0);
  EXPECT_EQ(comm.TagName(), nullptr);
  EXPECT_EQ(comm.FindNextTag("w"), 0);  // the cursor is gone

  comm.RewindReceived();
  // The search starts at the cursor's own tag, not the one after it.
  ASSERT_EQ(comm.FindNextTag("command"), 1);  // the first tag itself
  std::vector<std::string> names;
  for (comm.FirstTag(); comm.HasTag(); comm.NextTag()) names.push_back(comm.TagName());
  EXPECT_EQ(names, (std::vector<std::string>{"command", "answer", "v", "V", "w"}));
  // Releasing also drops the cursor, so HasTag answers 0.
  EXPECT_EQ(comm.ReleaseReceived(), 1);
  EXPECT_EQ(comm.HasTag(), 0);
}

// AnswerCommand takes the request's command value and appends "answer". The result compares equal
// to the upper-case form because ValueIs ignores case. Without a command tag, the value is
// "unknowncommand".
TEST_F(CommTest, AnswerCommandNamesTheRequest) {
  Receive("command=BEGINPLAY");
  comm.BeginPacket();
  EXPECT_EQ(comm.AnswerCommand(), 1);
  EXPECT_STREQ(comm.sendList.GetValue("command"), "BEGINPLAYanswer");
  EXPECT_EQ(comm.sendList.Find("command", nullptr)->ValueIs("BEGINPLAYANSWER"), 1);
  comm.ReleaseReceived();
  comm.SendPacket();

  Receive("x=1");
  comm.BeginPacket();
  comm.AnswerCommand();
  EXPECT_STREQ(comm.sendList.GetValue("command"), "unknowncommand");
}

// The errormsg has the form "Got <received command> wanted <expected>". A missing command reads as
// "unknowncommand".
TEST_F(CommTest, WrongCommandText) {
  Receive("command=CLIENTEXIT");
  comm.BeginPacket();
  comm.AddWrongCommand("BEGINPLAY");
  EXPECT_STREQ(comm.sendList.GetValue("errormsg"), "Got CLIENTEXIT wanted BEGINPLAY");
  comm.ReleaseReceived();
  comm.SendPacket();

  Receive("x=1");
  comm.BeginPacket();
  comm.AddWrongCommand("ROLL");
  EXPECT_STREQ(comm.sendList.GetValue("errormsg"), "Got unknowncommand wanted ROLL");
  comm.ReleaseReceived();
  comm.SendPacket();

  std::string longCommand = "command=" + std::string(300, 'C');
  Receive(longCommand.c_str());
  comm.BeginPacket();
  comm.AddWrongCommand("X");
  comm.AnswerCommand();
  // A 300-character command is cut short: both the error text and the answer command come out at
  // 159 characters.
  EXPECT_EQ(std::strlen(comm.sendList.GetValue("errormsg")), 159u);
  EXPECT_EQ(std::strlen(comm.sendList.GetValue("command")), 159u);
}

// AddYesNoTag returns the node it added, with the value "yes" or "no".
TEST_F(CommTest, YesNoTags) {
  comm.BeginPacket();
  CKeyValue* tag = comm.AddYesNoTag("HOLD1", 1);
  ASSERT_NE(tag, nullptr);
  EXPECT_STREQ(tag->value, "yes");
  EXPECT_STREQ(comm.AddYesNoTag("HOLD2", 0)->value, "no");

  Receive("a=YES&b=no&c=maybe&A=no");
  // GetYesNoTag reads the first tag whose name matches without regard to case ("a=YES"), and reads
  // the value without regard to case too. Any value other than yes gives 0, and a missing tag
  // gives -1.
  EXPECT_EQ(comm.GetYesNoTag("A"), 1);  // the first of the name
  EXPECT_EQ(comm.GetYesNoTag("b"), 0);
  EXPECT_EQ(comm.GetYesNoTag("c"), 0);
  EXPECT_EQ(comm.GetYesNoTag("d"), -1);
}

namespace {

std::vector<std::string> gHookLog;

void LogBeforeReceive(CComm& c) {
  // Prints "-" for a null cursor. The before hook sees no cursor because the packet is not yet
  // decoded.
  gHookLog.push_back(std::string("before:") + (c.cursor ? c.cursor->key : "-"));
}

// Records the cursor key, recvAllocated and recvJustInit as the after hook sees them. The test
// expects "first", 4 and 1.
void LogAfterReceive(CComm& c) {
  gHookLog.push_back(std::string("after:") + (c.cursor ? c.cursor->key : "-") +
                     std::to_string(c.recvAllocated) + std::to_string(c.recvJustInit));
  c.cursor = nullptr;  // the hook may wander; the link end puts the cursor back
}

}  // namespace

// After the after hook nulls the cursor, the end puts it back on the first tag. ResetHooks removes
// both hooks, so the next packet adds nothing to the log.
TEST_F(CommTest, ReceiveHooksSeeTheDecodedPacket) {
  gHookLog.clear();
  comm.SetBeforeReceiveHook(LogBeforeReceive);
  comm.SetAfterReceiveHook(LogAfterReceive);
  Receive("first=1&second=2");
  EXPECT_EQ(gHookLog, (std::vector<std::string>{"before:-", "after:first41"}));
  EXPECT_STREQ(comm.cursor->key, "first");

  comm.ResetHooks();
  comm.ReleaseReceived();
  Receive("x=1");
  EXPECT_EQ(gHookLog.size(), 2u);
}

// Replacing the transport destroys the old one, and destroying the end destroys its current one:
// the count rises to 1, then to 2. PollTransport polls the current transport once.
TEST_F(CommTest, TransportIsOwned) {
  int destroyed = 0;
  comm.SetTransport(new CCaptureTransport(&destroyed));
  comm.SetTransport(new CCaptureTransport(&destroyed));
  EXPECT_EQ(destroyed, 1);
  comm.PollTransport();
  EXPECT_EQ(static_cast<CCaptureTransport*>(comm.transport)->polls, 1);
  {
    CComm other;
    other.SetTransport(new CCaptureTransport(&destroyed));
  }
  EXPECT_EQ(destroyed, 2);
}

// SetState's arguments are recvJustInit, sendAllocated, recvAllocated and wantToSleep, in that
// order. With a received packet waiting and a packet being built, both Receive and BeginPacket
// refuse.
TEST_F(CommTest, SetStateStoresTheWords) {
  comm.SetState(1, kSendBuilding, kRecvWaiting, 1);
  EXPECT_EQ(comm.recvJustInit, 1);
  EXPECT_EQ(comm.sendAllocated, kSendBuilding);
  EXPECT_EQ(comm.recvAllocated, kRecvWaiting);
  EXPECT_EQ(comm.wantToSleep, 1);
  EXPECT_EQ(Receive("command=X"), 0);
  EXPECT_EQ(comm.BeginPacket(), 0);
}

// A packet no receiving end takes is never handed over: the send side keeps
// it and answers 0, as for a refusal; the longest one goes.
TEST_F(CommTest, PacketLongerThanAnyReceiverTakesIsNotSent) {
  ASSERT_EQ(comm.BeginPacket(), 1);
  comm.AddCommand("X");
  comm.AddTag("pad");
  // The prefix "command=X&pad=" plus kMaxPacketText pad characters is too long. Unlike a refusal,
  // the packet is never offered to the transport, so offered stays 0.
  comm.SetTagValue(std::string(kMaxPacketText, 'p').c_str());
  EXPECT_EQ(comm.SendPacket(), 0);
  EXPECT_EQ(comm.sendAllocated, kSendBuilding);
  EXPECT_EQ(transport->offered, 0);

  comm.SetTagValue(std::string(kMaxPacketText - 14, 'p').c_str());  // "command=X&pad=" and the pad
  EXPECT_EQ(comm.SendPacket(), 1);
  ASSERT_EQ(transport->sent.size(), 1u);
  EXPECT_EQ(transport->sent[0].size(), kMaxPacketText + 1);  // with its zero byte
}
