// Button tags, the record hooks of both link ends, the playback client and
// the loading of saved logs with their error boxes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "framework/link/BtnLog.h"
#include "framework/link/Comm.h"
#include "tests/framework/link/DbFile.h"
#include "tests/support/CaptureTransport.h"
#include "framework/link/PlaybackClient.h"
#include "tests/framework/link/PlaybackReset.h"
#include "framework/link/PlaybackServer.h"
#include "tests/support/TempFolderFixture.h"
#include "platform/include/plat/headless.h"

namespace {

// Buttons pressed by the shell hook, with the press kinds in the same order; gDisabled lists the
// buttons Enabled reports as off.
std::vector<int> gPressed;
std::vector<int> gPressKinds;
std::vector<int> gDisabled;

void Press(int button, int kind) {
  gPressed.push_back(button);
  gPressKinds.push_back(kind);
}
int Enabled(int button) {
  for (int b : gDisabled) {
    if (b == button) return 0;
  }
  return 1;
}

class PlaybackTest : public TempFolderTest {
 protected:
  // Each test starts from an empty temp folder, no message boxes, reset playback globals and fresh
  // hooks. Both ends get capture transports before InstallPlaybackHooks ties them together under
  // the game name "TY", which the tests use when writing saved logs.
  void SetUp() override {
    TempFolderTest::SetUp();
    plat::headless::Reset();
    ResetPlaybackState();
    gPressed.clear();
    gPressKinds.clear();
    gDisabled.clear();
    ShellHooks hooks{};
    hooks.pressButton = Press;
    hooks.isButtonEnabled = Enabled;
    SetShellHooks(hooks);
    client.Init("clientout.log", "clientin.log");
    server.Init("serverout.log", "serverin.log");
    client.SetTransport(clientWire = new CCaptureTransport);
    server.SetTransport(serverWire = new CCaptureTransport);
    InstallPlaybackHooks(server, client, GameServerHooks{"TY", nullptr, nullptr});
  }
  int Receive(CComm& end, const char* text) { return end.OnDataReceived(text, std::strlen(text) + 1); }
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : plat::headless::MessageBoxes()) texts.push_back(box.text);
    return texts;
  }
  // Returns the single box text, or "<n boxes>", so a wrong number of boxes shows up in the
  // failure message.
  std::string OnlyBox() const {
    auto texts = BoxTexts();
    return texts.size() == 1 ? texts[0] : "<" + std::to_string(texts.size()) + " boxes>";
  }

  CComm client;
  CComm server;
  CCaptureTransport* clientWire = nullptr;
  CCaptureTransport* serverWire = nullptr;
};

// Drops the zero byte that each sent packet carries at its end.
std::string Sent(const CCaptureTransport* wire, std::size_t i) {
  const std::string& s = wire->sent.at(i);
  return s.substr(0, s.size() - 1);
}

std::vector<btnLog> Entries(const CPtrList& list) {
  std::vector<btnLog> out;
  for (CPtrNode* n = list.head; n; n = n->next) out.push_back(*static_cast<btnLog*>(n->data));
  return out;
}

// Builds a 12-byte record of button, state and the bit pattern of the float value, each written by
// Int32Bytes, as the loader reads it.
std::string BtnLogBytes(int button, int state, float value) {
  std::string s = Int32Bytes(button) + Int32Bytes(state);
  std::uint32_t bits;
  std::memcpy(&bits, &value, 4);
  return s + Int32Bytes(static_cast<std::int32_t>(bits));
}

}  // namespace

TEST_F(PlaybackTest, ButtonTagsInAndOut) {
  client.BeginPacket();
  // VAL is written with six decimals, and negative and large numbers pass unchanged.
  EXPECT_EQ(AddBtnTags(client, 12, 3, 0.0f), 1);
  EXPECT_EQ(AddBtnTags(client, -1, 1000000, 2.5f), 1);
  char* text = client.sendList.Encode();
  EXPECT_STREQ(text, "BTN=12&STE=3&VAL=0.000000&BTN=-1&STE=1000000&VAL=2.500000");
  std::free(text);

  // An unrelated tag between BTN and STE does not break the triple. A triple lacking VAL yields no
  // entry, yet the read still answers 1.
  Receive(server, "BTN=4&x=1&STE=5&VAL=1.5&BTN=6&STE=7");  // the second triple lacks VAL
  server.RewindReceived();
  CPtrList list;
  EXPECT_EQ(ReadBtnTags(list, server), 1);
  auto e = Entries(list);
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].button, 4);
  EXPECT_EQ(e[0].state, 5);
  EXPECT_EQ(e[0].value, 1.5f);
  list.DeleteAll();

  server.ReleaseReceived();
  Receive(server, "BTN=99999999999&STE=1&VAL=0");
  server.RewindReceived();
  int b, s;
  float v;
  // A BTN value beyond the int range, or one that is not a number, makes ReadBtnTag answer 0.
  EXPECT_EQ(ReadBtnTag(server, &b, &s, &v), 0);
  server.ReleaseReceived();
  Receive(server, "BTN=x&STE=1&VAL=0");
  server.RewindReceived();
  EXPECT_EQ(ReadBtnTag(server, &b, &s, &v), 0);
}

// Queued client presses are added to the packet as it is sent. The refused first attempt does not
// add them a second time, the queue empties on success, and the next packet carries none.
TEST_F(PlaybackTest, ClientPacketCarriesQueuedPressesOnce) {
  gBtnLogClient.Add(5, 2);
  gBtnLogClient.Add(7, 3);
  client.BeginPacket();
  client.AddCommand("ROLL");
  clientWire->accept = 0;
  EXPECT_EQ(client.SendPacket(), 0);
  clientWire->accept = 1;
  EXPECT_EQ(client.SendPacket(), 1);
  EXPECT_EQ(Sent(clientWire, 0), "command=ROLL&BTN=5&STE=2&VAL=0.000000&BTN=7&STE=3&VAL=0.000000");
  EXPECT_EQ(gBtnLogClient.list.head, nullptr);
  client.BeginPacket();
  client.AddCommand("NEXT");
  client.SendPacket();
  EXPECT_EQ(Sent(clientWire, 1), "command=NEXT");
}

// A press queued with kBtnValueRight travels as VAL=2.000000. Replaying the answer at step 4 gives
// a right press and then a left press.
TEST_F(PlaybackTest, ARightReleaseTravelsAsValueTwoAndIsReplayedAsARightPress) {
  gBtnLogClient.Add(11, 4, kBtnValueRight);
  gBtnLogClient.Add(11, 4);
  client.BeginPacket();
  client.AddCommand("ROLL");
  ASSERT_EQ(client.SendPacket(), 1);
  EXPECT_EQ(Sent(clientWire, 0), "command=ROLL&BTN=11&STE=4&VAL=2.000000&BTN=11&STE=4&VAL=0.000000");
  Receive(client, "command=ROLLANSWER&BTN=11&STE=4&VAL=2.000000&BTN=11&STE=4&VAL=0.000000");
  gPlaybackClient.Step(4);
  EXPECT_EQ(gPressed, (std::vector<int>{11, 11}));
  EXPECT_EQ(gPressKinds, (std::vector<int>{kPressRight, kPressLeft}));
}

// A received server packet's triples go into gBtnLogServer. Each answer packet is logged once even
// though its first send was refused. PacketBlockLength counts the zero byte.
TEST_F(PlaybackTest, ServerCollectsTriplesAndRecordsEachPacketOnce) {
  Receive(server, "command=ROLL&BTN=5&STE=2&VAL=0.000000");
  auto e = Entries(gBtnLogServer.list);
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].button, 5);

  for (const char* command : {"CLIENTINITanswer", "BEGINPLAYanswer", "ROLLanswer"}) {
    server.BeginPacket();
    server.AddCommand(command);
    serverWire->accept = 0;
    server.SendPacket();
    serverWire->accept = 1;
    ASSERT_EQ(server.SendPacket(), 1);
  }
  std::vector<std::string> logged;
  for (CPtrNode* n = gPacketLogServer.list.head; n; n = n->next) {
    logged.push_back(PacketBlockText(n->data));
    EXPECT_EQ(PacketBlockLength(n->data), std::strlen(PacketBlockText(n->data)) + 1);
  }
  EXPECT_EQ(logged, (std::vector<std::string>{"command=CLIENTINITanswer", "command=BEGINPLAYanswer",
                                              "command=ROLLanswer"}));

  // ResetPlaybackLists empties the button log and keeps only the first logged packet.
  ResetPlaybackLists();
  EXPECT_EQ(gBtnLogServer.list.head, nullptr);
  ASSERT_NE(gPacketLogServer.list.head, nullptr);
  EXPECT_EQ(gPacketLogServer.list.head, gPacketLogServer.list.tail);
  EXPECT_STREQ(PacketBlockText(gPacketLogServer.list.head->data), "command=CLIENTINITanswer");
}

TEST_F(PlaybackTest, PlaybackClientQueuesAndFollowsTheTags) {
  // Playback counts as active until a first packet shows whether one runs.
  EXPECT_EQ(gPlaybackClient.IsActive(), 1);  // before the first packet
  EXPECT_EQ(gPlaybackClient.Finished(), 0);
  // "PLAYBACK=" starts playing and queues the one triple. After the hook the cursor is back on the
  // first tag.
  Receive(client, "command=A&BTN=1&STE=0&VAL=0&PLAYBACK=&playbackdone=");
  EXPECT_EQ(gPlaybackClient.seenPacket, 1);
  EXPECT_EQ(gPlaybackClient.playing, 1);  // only the exact name ends it
  EXPECT_EQ(gPlaybackClient.changed, 1);
  EXPECT_EQ(Entries(gPlaybackClient.list).size(), 1u);
  EXPECT_STREQ(client.cursor->key, "command");
  EXPECT_EQ(gPlaybackClient.IsActive(), 1);
  EXPECT_EQ(gPlaybackClient.Finished(), 0);
}

// A first packet without PLAYBACK finishes playback at once, and Finished keeps answering 1.
TEST_F(PlaybackTest, NoPlaybackFinishesAtTheFirstPacket) {
  Receive(client, "command=CLIENTINITanswer");
  EXPECT_EQ(gPlaybackClient.IsActive(), 0);
  EXPECT_EQ(gPlaybackClient.Finished(), 1);
  EXPECT_EQ(gPlaybackClient.Finished(), 1);
}

// The grace is counted in frames; asking (the user's input asks on every
// mouse message) uses none of it.
TEST_F(PlaybackTest, GraceOf151CallsAfterThePlayback) {
  // The end of play starts a grace period: 151 frames in which Finished answers 0, however often
  // IsActive is asked. The next Finished answers 1 and clears changed.
  Receive(client, "command=A&PLAYBACK");
  client.ReleaseReceived();
  Receive(client, "command=B&PLAYBACKDONE");
  EXPECT_EQ(gPlaybackClient.playing, 0);
  for (int frame = 0; frame < 151; ++frame) {
    for (int ask = 0; ask < 10; ++ask) ASSERT_EQ(gPlaybackClient.IsActive(), 1) << frame;
    ASSERT_EQ(gPlaybackClient.Finished(), 0) << frame;
  }
  EXPECT_EQ(gPlaybackClient.IsActive(), 0);
  EXPECT_EQ(gPlaybackClient.Finished(), 1);
  EXPECT_EQ(gPlaybackClient.changed, 0);
  EXPECT_EQ(gPlaybackClient.Finished(), 1);
}

// The grace does not start while playing, nor while a queued press waits. It starts only after
// Step(9) presses the last entry, and then lasts the same 151 frames.
TEST_F(PlaybackTest, NoGraceIsUsedWhilePlayingOrWhilePressesWait) {
  Receive(client, "command=A&PLAYBACK&BTN=4&STE=9&VAL=0");
  client.ReleaseReceived();
  for (int frame = 0; frame < 300; ++frame) ASSERT_EQ(gPlaybackClient.Finished(), 0);
  Receive(client, "command=B&PLAYBACKDONE");
  client.ReleaseReceived();
  for (int frame = 0; frame < 300; ++frame) ASSERT_EQ(gPlaybackClient.Finished(), 0);  // the press still waits
  gPlaybackClient.Step(9);
  int frames = 0;
  while (!gPlaybackClient.Finished()) ++frames;
  EXPECT_EQ(frames, 151);
}

// PLAYBACKDONE without an earlier PLAYBACK still costs the full grace.
TEST_F(PlaybackTest, FinishedWaitsForTheGrace) {
  Receive(client, "command=B&PLAYBACKDONE");
  int frames = 0;
  while (!gPlaybackClient.Finished()) ++frames;
  EXPECT_EQ(frames, 151);
}

// Step(n) presses, in queue order, each entry whose state is at most n, and keeps the rest: steps
// 2, 4 and 5 release states 2 and 2, then 3, then 5.
TEST_F(PlaybackTest, StepPressesByClientStepInQueueOrder) {
  Receive(client, "BTN=1&STE=5&VAL=0&BTN=2&STE=2&VAL=0&BTN=3&STE=3&VAL=0&BTN=4&STE=2&VAL=0");
  gPlaybackClient.Step(1);
  EXPECT_TRUE(gPressed.empty());
  gPlaybackClient.Step(2);
  EXPECT_EQ(gPressed, (std::vector<int>{2, 4}));
  gPlaybackClient.Step(4);
  EXPECT_EQ(gPressed, (std::vector<int>{2, 4, 3}));
  EXPECT_EQ(gPlaybackClient.IsActive(), 1);  // an entry still waits
  gPlaybackClient.Step(5);
  EXPECT_EQ(gPressed, (std::vector<int>{2, 4, 3, 1}));
  EXPECT_EQ(gPlaybackClient.list.head, nullptr);
}

// Pressing stops at the first disabled entry, so button 9 waits behind button 8 even though 9 is
// enabled.
TEST_F(PlaybackTest, DisabledButtonHoldsTheRest) {
  Receive(client, "BTN=8&STE=1&VAL=0&BTN=9&STE=1&VAL=0");
  gDisabled = {8};
  gPlaybackClient.Step(1);
  EXPECT_TRUE(gPressed.empty());
  gDisabled.clear();
  gPlaybackClient.Step(1);
  EXPECT_EQ(gPressed, (std::vector<int>{8, 9}));
}

namespace {
// Removes entry 10001 from the queue during a press and rewinds the cursor. Its state of 1000000
// would otherwise keep it waiting past Step(0), so an empty queue afterwards shows that Step copes
// with the change.
void PressAndTakeEvent(int button, int) {
  gPressed.push_back(button);
  // What an event lookup does during a press: take an entry out, rewind.
  CPtrList& list = gPlaybackClient.list;
  for (list.First(); list.HasCurrent(); list.Next()) {
    auto* e = static_cast<btnLog*>(list.Current());
    if (e->button == 10001) {
      list.RemoveCurrent();
      std::free(e);
      break;
    }
  }
  list.First();
}
}  // namespace

TEST_F(PlaybackTest, PressMayTouchTheQueue) {
  ShellHooks hooks = GetShellHooks();
  hooks.pressButton = PressAndTakeEvent;
  SetShellHooks(hooks);
  Receive(client, "BTN=1&STE=0&VAL=0&BTN=10001&STE=1000000&VAL=25&BTN=2&STE=0&VAL=0");
  gPlaybackClient.Step(0);
  EXPECT_EQ(gPressed, (std::vector<int>{1, 2}));
  EXPECT_EQ(gPlaybackClient.list.head, nullptr);
}

TEST_F(PlaybackTest, LoadedButtonsTravelWithTheFirstServerPacket) {
  // Saved logs hold a NUMBTNS count, then one 12-byte BTNLOG record per index.
  WriteInt(1, "TY", "NUMBTNS", 0, 2);
  std::string b0 = BtnLogBytes(7, 2, 0.0f), b1 = BtnLogBytes(10001, 1000000, 25.0f);
  dbWrite(1, "TY", "BTNLOG", 0, b0.data(), 12);
  dbWrite(1, "TY", "BTNLOG", 1, b1.data(), 12);
  ASSERT_EQ(gBtnPlaybackServer.Load(1, "TY"), 0);
  server.BeginPacket();
  server.AddCommand("CLIENTINITanswer");
  ASSERT_EQ(server.SendPacket(), 1);
  // Loaded buttons ride only on the first server packet. The packet log keeps that packet without
  // its button tags.
  EXPECT_EQ(Sent(serverWire, 0),
            "command=CLIENTINITanswer&BTN=7&STE=2&VAL=0.000000&BTN=10001&STE=1000000&VAL=25.000000");
  server.BeginPacket();
  server.AddCommand("NEXT");
  server.SendPacket();
  EXPECT_EQ(Sent(serverWire, 1), "command=NEXT");
  EXPECT_STREQ(PacketBlockText(gPacketLogServer.list.head->data), "command=CLIENTINITanswer");
}

// The counts and records are larger than the limit, yet the load stops at 999 entries without an
// error box.
TEST_F(PlaybackTest, ButtonLoadCapsAt999) {
  WriteInt(1, "TY", "NUMBTNS", 0, 2000);
  std::string bytes = BtnLogBytes(1, 1, 0.0f);
  for (int i = 0; i < 1000; ++i) dbWrite(1, "TY", "BTNLOG", i, bytes.data(), 12);
  EXPECT_EQ(gBtnPlaybackServer.Load(1, "TY"), 0);
  EXPECT_EQ(Entries(gBtnPlaybackServer.list).size(), 999u);
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(PlaybackTest, PacketLoadCapsAt999) {
  WriteInt(1, "TY", "NUMPCKS", 0, 5000);
  std::string text = "command=X";
  // A packet record is an int32 length that counts the zero byte, then the text and its zero.
  std::string record = Int32Bytes(static_cast<std::int32_t>(text.size() + 1)) + text + '\0';
  for (int i = 0; i < 1000; ++i) dbWrite(1, "TY", "PKTLOG", i, record.data(), record.size());
  EXPECT_EQ(gPacketPlaybackServer.Load(1, "TY"), 0);
  EXPECT_EQ(gPacketPlaybackServer.state, kPlaybackSendNext);
  int count = 0;
  for (CPtrNode* n = gPacketPlaybackServer.list.head; n; n = n->next) ++count;
  EXPECT_EQ(count, 999);
}

struct LoadErrorCase {
  const char* name;
  void (*write)();
  const char* box;
};

// Each writer sets up one broken saved log: no count, a count of 2 bytes, fewer records than the
// count, or a record 13 bytes long.
void NoNumBtns() {}
void ShortNumBtns() { dbWrite(1, "TY", "NUMBTNS", 0, "ab", 2); }
void MissingBtnLog() {
  WriteInt(1, "TY", "NUMBTNS", 0, 2);
  std::string b = BtnLogBytes(1, 1, 0.0f);
  dbWrite(1, "TY", "BTNLOG", 0, b.data(), 12);
}
void LongBtnLog() {
  WriteInt(1, "TY", "NUMBTNS", 0, 1);
  std::string b = BtnLogBytes(1, 1, 0.0f) + "x";
  dbWrite(1, "TY", "BTNLOG", 0, b.data(), 13);
}

// Every broken load answers -1 and shows exactly one "INFO" box. The error number is -18 where a
// record is absent and 0 where its size is wrong, and dbindex names the record that failed.
TEST_F(PlaybackTest, ButtonLoadErrors) {
  const LoadErrorCase cases[] = {
      {"no count", NoNumBtns,
       "Playback error: error: -18 Userid: 1 Game: TY, dbindex: 0\n"
       "CBtnPlaybackServer::Load: dbRead returned error (number of button log)"},
      {"short count", ShortNumBtns,
       "Playback error: error: 0 Userid: 1 Game: TY, dbindex: 0\n"
       "CBtnPlaybackServer::Load: dbRead read in a invalid amount of data, should be sizeof (int) (button "
       "playback)"},
      {"missing entry", MissingBtnLog,
       "Playback error: error: -18 Userid: 1 Game: TY, dbindex: 1\n"
       "CBtnPlaybackServer::Load: dbRead retuned error (button playback)"},
      {"long entry", LongBtnLog,
       "Playback error: error: 0 Userid: 1 Game: TY, dbindex: 0\n"
       "CBtnPlaybackServer::Load: dbRead read in a invalid amount of data, should be sizeof (btnLog) "
       "(button playback)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Deleting the database file makes each case start from no saved data.
    std::remove(kDbFileName);
    plat::headless::ClearMessageBoxes();
    c.write();
    EXPECT_EQ(gBtnPlaybackServer.Load(1, "TY"), -1);
    EXPECT_EQ(OnlyBox(), c.box);
    const auto& box = plat::headless::MessageBoxes().back();
    EXPECT_EQ(box.caption, "INFO");
  }
}

// The packet writers give no count, a 0-byte count, a count with no record, a record shorter than
// 4 bytes, and a second record whose length field says 1000000.
void NoNumPcks() {}
void ShortNumPcks() { dbWrite(1, "TY", "NUMPCKS", 0, "", 0); }
void MissingPkt() { WriteInt(1, "TY", "NUMPCKS", 0, 1); }
void TinyPkt() {
  WriteInt(1, "TY", "NUMPCKS", 0, 1);
  dbWrite(1, "TY", "PKTLOG", 0, "abc", 3);
}
void LyingPkt() {
  WriteInt(1, "TY", "NUMPCKS", 0, 2);
  std::string ok = Int32Bytes(4) + "a=1" + '\0';
  dbWrite(1, "TY", "PKTLOG", 0, ok.data(), ok.size());
  std::string lie = Int32Bytes(1000000) + "a=1" + '\0';
  dbWrite(1, "TY", "PKTLOG", 1, lie.data(), lie.size());
}

TEST_F(PlaybackTest, PacketLoadErrors) {
  const LoadErrorCase cases[] = {
      {"no count", NoNumPcks,
       "Playback error: error: -18 Userid: 1 Game: TY, dbindex: 0\n"
       "CPacketPlaybackServer::Load: dbRead returned error (num packets)"},
      {"short count", ShortNumPcks,
       "Playback error: error: 0 Userid: 1 Game: TY, dbindex: 0\n"
       "CPacketPlaybackServer::Load: dbRead read in a invalid amount of data, should be sizeof (int) (num "
       "packets)"},
      {"missing packet", MissingPkt,
       "Playback error: error: -18 Userid: 1 Game: TY, dbindex: 0\n"
       "CPacketPlaybackServer::Load: dbRead returned error (packetlog)"},
      {"tiny packet", TinyPkt,
       "Playback error: error: 0 Userid: 1 Game: TY, dbindex: 0\n"
       "CPacketPlaybackServer::Load: dbRead read less than 4 bytes (packetlog)"},
      {"lying length", LyingPkt,
       "Playback error: error: 0 Userid: 1 Game: TY, dbindex: 1\n"
       "CPacketPlaybackServer::Load: dbRead read an invalid amount of memory (amount specified in packet != "
       "real amount)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::remove(kDbFileName);
    plat::headless::ClearMessageBoxes();
    // Clear empties what an earlier case loaded, such as LyingPkt's good first record, before the
    // next load.
    gPacketPlaybackServer.Clear();
    c.write();
    EXPECT_EQ(gPacketPlaybackServer.Load(1, "TY"), -1);
    // A failed packet load leaves the state at kPlaybackIdle, so SendNext has nothing to send.
    EXPECT_EQ(gPacketPlaybackServer.state, kPlaybackIdle);
    EXPECT_EQ(OnlyBox(), c.box);
  }
}

TEST_F(PlaybackTest, StoredPacketWithoutItsZeroStaysInside) {
  WriteInt(1, "TY", "NUMPCKS", 0, 1);
  // The length 9 covers only the text, and decoding stays within it.
  std::string record = Int32Bytes(9) + "command=X";  // the zero byte is missing
  dbWrite(1, "TY", "PKTLOG", 0, record.data(), record.size());
  ASSERT_EQ(gPacketPlaybackServer.Load(1, "TY"), 0);
  server.BeginPacket();
  // SendNext adds the stored packet's tags and marks the last one with PLAYBACKDONE. Once none
  // remain, it answers 0.
  ASSERT_EQ(gPacketPlaybackServer.SendNext(server), 1);
  EXPECT_STREQ(server.sendList.GetValue("command"), "X");
  EXPECT_NE(server.sendList.Find("PLAYBACKDONE", nullptr), nullptr);
  EXPECT_EQ(gPacketPlaybackServer.SendNext(server), 0);
}

// An info box prints user and game before the message, and an error box prints the error, user,
// game and dbindex. A null game prints as empty.
TEST_F(PlaybackTest, InfoAndErrorTexts) {
  PlaybackInfo("Event data loaded (part 1)", 1, "DQ");
  PlaybackError("ServerInit: gameName inputstring to long", 0, nullptr, 0, 0);
  auto texts = BoxTexts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], "Playback info: Userid: 1 Game: DQ\nEvent data loaded (part 1)");
  EXPECT_EQ(texts[1], "Playback error: error: 0 Userid: 0 Game: , dbindex: 0\nServerInit: gameName inputstring to long");
  EXPECT_EQ(plat::headless::MessageBoxes()[0].caption, "INFO");
}
