// The saved game the main client writes while it relays a scripted round:
// read back with the programs' own record readers, and restored by the
// programs' own playback.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>

#include "framework/link/Db.h"
#include "tests/mainclient/MainClientFixture.h"
#include "framework/link/PlaybackClient.h"
#include "framework/link/PlaybackServer.h"
#include "framework/link/Restore.h"
#include "framework/link/SavePointSender.h"
#include "mainclient/SavedGameFile.h"
#include "framework/link/MainClientName.h"
#include "framework/link/SavePoint.h"
#include "tests/support/ScriptedProgram.h"

namespace {

using P = CScriptedProgram;

// The game key that the save point, dbRead and the saved-game name all use; LoadRecord reads the
// "XXDATA" entry under it.
constexpr char kGame[] = "XX";
// The exact relayed texts of the two answers, matched against what the client end takes and what
// the packet log holds.
constexpr char kClientInitAnswer[] = "command=CLIENTINITanswer&answer=ok&MONEYAMOUNT=3000.000000";
constexpr char kBeginPlayAnswer[] = "command=BEGINPLAYANSWER&answer=ok&MONEYAMOUNT=3000.000000";

// The game server's record as an opaque 64-byte block. SetUp fills it with i * 7 + 1, so any
// shifted or truncated copy fails the memcmp checks.
struct ServerRecord {
  unsigned char bytes[64];
};

// The load hook for playback. It returns dbRead's own nonzero answer when the entry is missing, -1
// when the size is not exactly 64 bytes, and 0 after the copy. The buffer is freed on both of the
// latter paths.
int LoadRecord(void* record, int userId, const char* game) {
  void* data = nullptr;
  std::uint32_t size = 0;
  const int answer = dbRead(userId, game, "XXDATA", 0, &data, &size);
  if (answer != 0) return answer;
  const int ok = size == sizeof(ServerRecord);
  if (ok) std::memcpy(record, data, size);
  std::free(data);
  return ok ? 0 : -1;
}

class SavedGameTest : public MainClientTest {
 protected:
  // The fixture's SetUp runs first, because programFolder lies under its folder. The global press
  // and packet logs are cleared, since an earlier test in the same process may have filled them.
  void SetUp() override {
    MainClientTest::SetUp();
    programFolder = folder.Path() + "/games/xx";
    std::filesystem::create_directories(programFolder);
    // The programs' readers open "db_savef" in their working folder.
    previous = std::filesystem::current_path();
    // From here on, "db_savef" names the file in programFolder, both for the test's reads and for
    // HasSavedGame.
    std::filesystem::current_path(programFolder);
    for (int i = 0; i < 64; ++i) record.bytes[i] = static_cast<unsigned char>(i * 7 + 1);
    gBtnLogClient.Clear();
    gPlaybackClient.Clear();
    gBtnLogServer.Clear();
    gPacketLogServer.Clear();
    gBtnPlaybackServer.Clear();
    gPacketPlaybackServer.Clear();
  }
  // The working folder is restored before the fixture tears down its folder.
  void TearDown() override {
    std::filesystem::current_path(previous);
    MainClientTest::TearDown();
  }

  // CLIENTINIT and its answer, then BEGINPLAY up to the save point with the
  // answer built but not sent; presses ride on both client packets.
  void PlayToSavePoint(P& program) {
    // The program is expected as "xx" in programFolder, so its saved game is written into that
    // folder.
    mainClient.ExpectProgram("xx", programFolder, 0);
    ASSERT_EQ(program.Connect(), 1);
    ASSERT_EQ(P::Send(program.client, {{"command", "CLIENTINIT"}, {"BTN", "1"}, {"STE", "1"}, {"VAL", "0.000000"}}), 1);
    Pump(mainClient);
    ASSERT_EQ(P::Take(program.server), "command=CLIENTINIT&BTN=1&STE=1&VAL=0.000000");
    ASSERT_EQ(P::Send(program.server, {{"command", "CLIENTINITanswer"}, {"answer", "ok"}, {"MONEYAMOUNT", "3000.000000"}}), 1);
    Pump(mainClient);
    ASSERT_EQ(P::Take(program.client), kClientInitAnswer);
    ASSERT_EQ(P::Send(program.client, {{"command", "BEGINPLAY"}, {"BTN", "2"}, {"STE", "0"}, {"VAL", "0.000000"}}), 1);
    Pump(mainClient);
    ASSERT_EQ(P::Take(program.server), "command=BEGINPLAY&BTN=2&STE=0&VAL=0.000000");
    ASSERT_EQ(P::Build(program.server, {{"command", "BEGINPLAYANSWER"}, {"answer", "ok"}, {"MONEYAMOUNT", "3000.000000"}}), 1);
  }

  // The presses of the round, after the save point's answer.
  void PlayRound(P& program) {
    // A PlayRound caller must have let the BEGINPLAYANSWER out and pumped it through first.
    ASSERT_EQ(P::Take(program.client), kBeginPlayAnswer);
    // Two presses, 7/3 and 10001/25, ride on the round's first client packet after the save point.
    ASSERT_EQ(P::Send(program.client, {{"command", "ROLLDICE"}, {"BET", "0@5.00$#0000"}, {"BTN", "7"}, {"STE", "3"},
                                       {"VAL", "0.000000"}, {"BTN", "10001"}, {"STE", "25"}, {"VAL", "0.000000"}}),
              1);
    Pump(mainClient);
  }

  // Reads entry index of key under user 1 and kGame. It returns -1000 when the entry is missing
  // and -2000 when the entry is not 4 bytes, so both are told apart from stored values.
  static int ReadInt(const char* key, int index) {
    void* data = nullptr;
    std::uint32_t size = 0;
    if (dbRead(1, kGame, key, index, &data, &size) != 0) return -1000;
    int value = -2000;
    if (size == 4) std::memcpy(&value, data, 4);
    std::free(data);
    return value;
  }
  // With lengthPrefix, the first 4 bytes hold the text length including its terminator, and they
  // must be 4 less than the size. For example, "ab" is stored as size 7 with length 3. Without it,
  // the size itself counts the terminator. It returns "<missing>" or "<bad size>" when the entry
  // does not fit.
  static std::string ReadText(const char* key, int index, int lengthPrefix) {
    void* data = nullptr;
    std::uint32_t size = 0;
    if (dbRead(1, kGame, key, index, &data, &size) != 0) return "<missing>";
    const char* text = static_cast<const char*>(data) + (lengthPrefix ? 4 : 0);
    std::uint32_t length = size;
    if (lengthPrefix) std::memcpy(&length, data, 4);
    std::string out = (lengthPrefix ? length + 4 == size : true) && text[std::strlen(text)] == 0 &&
                              std::strlen(text) + 1 == (lengthPrefix ? length : size)
                          ? std::string(text)
                          : "<bad size>";
    std::free(data);
    return out;
  }
  // A missing entry, or one of the wrong size, comes back as button -1, state -1, value -1.0.
  static btnLog ReadPress(int index) {
    void* data = nullptr;
    std::uint32_t size = 0;
    btnLog press{-1, -1, -1.0f};
    if (dbRead(1, kGame, kKeyBtnLog, index, &data, &size) == 0 && size == sizeof press) std::memcpy(&press, data, size);
    std::free(data);
    return press;
  }

  std::string programFolder;
  std::filesystem::path previous;
  ServerRecord record;
};

// Here the save point is sent while the answer is only built. The saved game must hold the link
// words as they were, the pending answer as comm text, and a packet log with only the CLIENTINIT
// answer.
TEST_F(SavedGameTest, ARoundSavedBeforeItsAnswerWentOutReadsBackWhole) {
  P craps("TestCraps");
  PlayToSavePoint(craps);
  // The link words are taken before SendSavePoint and SendPacket change them; the saved copies at
  // comm indices 2 to 5 must match these.
  const int words[4] = {craps.server.recvJustInit, craps.server.sendAllocated, craps.server.recvAllocated,
                        craps.server.wantToSleep};
  ASSERT_EQ(SendSavePoint(craps.server, kGame, &record, sizeof record), 1);
  ASSERT_EQ(craps.server.SendPacket(), 1);
  Pump(mainClient);
  PlayRound(craps);

  char name[kDbNameSize];
  ASSERT_EQ(dbGetSavedGameName(1, name), 0);
  EXPECT_STREQ(name, kGame);
  EXPECT_EQ(ReadInt(kKeyExistanceFlag, 0), 1);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ReadInt(kKeyComm, 2 + i), words[i]) << "link word " << i;
  EXPECT_EQ(words[1], kSendBuilding);
  EXPECT_EQ(ReadText(kKeyComm, 0, 0), kBeginPlayAnswer);
  EXPECT_EQ(ReadText(kKeyComm, 1, 0), "<missing>");
  // Only the first packet is replayed; the answer goes out from the restored state.
  EXPECT_EQ(ReadInt(kKeyNumPcks, 0), 1);
  EXPECT_EQ(ReadText(kKeyPktLog, 0, 1), kClientInitAnswer);
  // Presses before the save point are not part of the round.
  ASSERT_EQ(ReadInt(kKeyNumBtns, 0), 2);
  const btnLog first = ReadPress(0);
  const btnLog second = ReadPress(1);
  EXPECT_EQ(first.button, 7);
  EXPECT_EQ(first.state, 3);
  EXPECT_EQ(first.value, 0.0f);
  EXPECT_EQ(second.button, 10001);
  EXPECT_EQ(second.state, 25);
  void* data = nullptr;
  std::uint32_t size = 0;
  // The stored server record must be byte for byte the one passed to SendSavePoint.
  ASSERT_EQ(dbRead(1, kGame, "XXDATA", 0, &data, &size), 0);
  ASSERT_EQ(size, sizeof record);
  EXPECT_EQ(std::memcmp(data, &record, size), 0);
  std::free(data);

  // A later press joins the log; the end of the session removes it all.
  ASSERT_EQ(P::Take(craps.server).rfind("command=ROLLDICE", 0), 0u);
  ASSERT_EQ(P::Send(craps.client, {{"command", "SENDRESULT"}, {"BTN", "8"}, {"STE", "9"}, {"VAL", "0.000000"}}), 1);
  Pump(mainClient);
  EXPECT_EQ(ReadInt(kKeyNumBtns, 0), 3);
  EXPECT_EQ(ReadPress(2).button, 8);
  // The server end collects presses from keep-alive packets too.
  ASSERT_EQ(P::Send(craps.client, {{"command", "heartbeat"}, {"BTN", "9"}, {"STE", "11"}, {"VAL", "0.000000"}}), 1);
  Pump(mainClient);
  EXPECT_EQ(ReadInt(kKeyNumBtns, 0), 4);
  EXPECT_EQ(ReadPress(3).button, 9);
  // The exit answer ends the session, so the file holds no saved game and its existence flag reads
  // as missing (-1000).
  ASSERT_EQ(P::Send(craps.server, {{"command", "CLIENTEXITanswer"}, {"answer", "ok"}}), 1);
  Pump(mainClient);
  EXPECT_EQ(HasSavedGame("db_savef", 1), 0);
  EXPECT_EQ(ReadInt(kKeyExistanceFlag, 0), -1000);
}

// A value the client logs on BEGINPLAY (its last stakes) is the round's
// from the start: a kill before any other packet of the round keeps it.
// A press on that packet is not the round's.
TEST_F(SavedGameTest, ValuesLoggedOnTheRoundsFirstPacketBeginItsLog) {
  // BEGINPLAY carries two presses, 2/0 and 10001/10025. At the save point only 10001/10025 is in
  // the log, while CLIENTINIT's 10002 press is gone.
  P craps("TestCraps");
  mainClient.ExpectProgram("xx", programFolder, 0);
  ASSERT_EQ(craps.Connect(), 1);
  ASSERT_EQ(P::Send(craps.client, {{"command", "CLIENTINIT"}, {"BTN", "10002"}, {"STE", "10007"}, {"VAL", "0.000000"}}), 1);
  Pump(mainClient);
  ASSERT_EQ(P::Take(craps.server).rfind("command=CLIENTINIT", 0), 0u);
  ASSERT_EQ(P::Send(craps.server, {{"command", "CLIENTINITanswer"}, {"answer", "ok"}, {"MONEYAMOUNT", "3000.000000"}}), 1);
  Pump(mainClient);
  ASSERT_EQ(P::Take(craps.client), kClientInitAnswer);
  ASSERT_EQ(P::Send(craps.client, {{"command", "BEGINPLAY"}, {"BTN", "2"}, {"STE", "0"}, {"VAL", "0.000000"},
                                   {"BTN", "10001"}, {"STE", "10025"}, {"VAL", "0.000000"}}),
            1);
  Pump(mainClient);
  ASSERT_EQ(P::Take(craps.server).rfind("command=BEGINPLAY", 0), 0u);
  ASSERT_EQ(P::Build(craps.server, {{"command", "BEGINPLAYANSWER"}, {"answer", "ok"}, {"MONEYAMOUNT", "3000.000000"}}), 1);
  ASSERT_EQ(SendSavePoint(craps.server, kGame, &record, sizeof record), 1);
  ASSERT_EQ(ReadInt(kKeyNumBtns, 0), 1);
  EXPECT_EQ(ReadPress(0).button, 10001);
  EXPECT_EQ(ReadPress(0).state, 10025);
}

// Here the answer went out before the save point. The flag is 2, the send word is free, no comm
// text is held, and the log replays both answers.
TEST_F(SavedGameTest, ARoundSavedAfterItsAnswerWentOutReplaysTheAnswer) {
  P craps("TestCraps");
  PlayToSavePoint(craps);
  ASSERT_EQ(craps.server.SendPacket(), 1);
  ASSERT_EQ(SendSavePoint(craps.server, kGame, &record, sizeof record), 1);
  Pump(mainClient);
  PlayRound(craps);
  EXPECT_EQ(ReadInt(kKeyExistanceFlag, 0), 2);
  EXPECT_EQ(ReadInt(kKeyComm, 3), kSendFree);
  EXPECT_EQ(ReadText(kKeyComm, 0, 0), "<missing>");
  EXPECT_EQ(ReadInt(kKeyNumPcks, 0), 2);
  EXPECT_EQ(ReadText(kKeyPktLog, 0, 1), kClientInitAnswer);
  EXPECT_EQ(ReadText(kKeyPktLog, 1, 1), kBeginPlayAnswer);
}

// A round saved before its answer, then the program vanishes. A new program restores the round
// through the playback, the round is saved again once it is back, and the presses the client then
// replays are kept once.
TEST_F(SavedGameTest, ThePlaybackOfTheProgramsRestoresTheSavedRoundAndItIsSavedAgain) {
  {
    P crashed("TestCraps");
    PlayToSavePoint(crashed);
    ASSERT_EQ(SendSavePoint(crashed.server, kGame, &record, sizeof record), 1);
    ASSERT_EQ(crashed.server.SendPacket(), 1);
    Pump(mainClient);
    PlayRound(crashed);
    crashed.Vanish();
    Pump(mainClient);
  }
  // The vanish must leave the saved game in place.
  ASSERT_EQ(HasSavedGame("db_savef", 1), 1);
  P restored("TestCraps");
  mainClient.ExpectProgram("xx", programFolder, 0);
  ASSERT_EQ(restored.Connect(), 1);
  // Only LoadRecord is given; the third hook is null.
  const GameServerHooks hooks{kGame, &LoadRecord, nullptr};
  InstallPlaybackHooks(restored.server, restored.client, hooks);
  ServerRecord live{};
  ASSERT_EQ(LoadSavedGame(&live, restored.server, 1), 0);
  ASSERT_EQ(gPacketPlaybackServer.IsActive(), 1);

  // As a game does: once the round is back, its save point goes out again.
  int savedAgain = 0;
  // Steps the playback at most count times while it is active, pumping after each. When Step
  // returns nonzero, the old saved game must already be gone, and the save point goes out again,
  // counted in savedAgain.
  auto frames = [&](int count) {
    for (int i = 0; i < count && gPacketPlaybackServer.IsActive(); ++i) {
      if (gPacketPlaybackServer.Step(restored.server, &live, 1, kGame)) {
        EXPECT_EQ(HasSavedGame("db_savef", 1), 0);
        savedAgain += SendSavePoint(restored.server, kGame, &live, sizeof live);
      }
      Pump(mainClient);
    }
  };
  ASSERT_EQ(P::Send(restored.client, {{"command", "CLIENTINIT"}}), 1);
  Pump(mainClient);
  frames(5);
  const std::string replayed = P::Take(restored.client);
  EXPECT_EQ(replayed.rfind(kClientInitAnswer, 0), 0u) << replayed;
  // The replay must carry the CLIENTINIT answer first and mark its end with PLAYBACKDONE.
  EXPECT_NE(replayed.find("PLAYBACKDONE"), std::string::npos);
  // The round's presses reached the client's playback queue.
  EXPECT_EQ(gPlaybackClient.list.First(), 1);
  EXPECT_EQ(static_cast<btnLog*>(gPlaybackClient.list.Current())->button, 7);

  ASSERT_EQ(P::Send(restored.client, {{"command", "BEGINPLAY"}}), 1);
  Pump(mainClient);
  frames(10);
  // After ten more frames the playback is over. The record is back, and the link stands as at the
  // save point: answer building and nothing received.
  ASSERT_EQ(gPacketPlaybackServer.IsActive(), 0);
  EXPECT_EQ(std::memcmp(&live, &record, sizeof record), 0);
  EXPECT_EQ(restored.server.sendAllocated, kSendBuilding);
  EXPECT_EQ(restored.server.recvAllocated, kRecvEmpty);
  // The save point must be sent again exactly once.
  ASSERT_EQ(savedAgain, 1);
  ASSERT_EQ(restored.server.SendPacket(), 1);
  Pump(mainClient);
  EXPECT_EQ(P::Take(restored.client), kBeginPlayAnswer);

  // The round is saved as it was, with the presses the client has still to
  // make: a kill now restores it again.
  EXPECT_EQ(ReadInt(kKeyExistanceFlag, 0), 1);
  EXPECT_EQ(ReadInt(kKeyNumPcks, 0), 1);
  EXPECT_EQ(ReadText(kKeyPktLog, 0, 1), kClientInitAnswer);
  EXPECT_EQ(ReadText(kKeyComm, 0, 0), kBeginPlayAnswer);
  ASSERT_EQ(ReadInt(kKeyNumBtns, 0), 2);
  EXPECT_EQ(ReadPress(0).button, 7);
  EXPECT_EQ(ReadPress(1).button, 10001);
  // The client sends the replayed presses once more as it makes them; they
  // are kept once, and a press of its own joins them.
  ASSERT_EQ(P::Send(restored.client, {{"command", "ROLLDICE"}, {"BTN", "7"}, {"STE", "3"}, {"VAL", "0.000000"},
                                      {"BTN", "10001"}, {"STE", "25"}, {"VAL", "0.000000"}, {"BTN", "12"},
                                      {"STE", "26"}, {"VAL", "0.000000"}}),
            1);
  Pump(mainClient);
  ASSERT_EQ(ReadInt(kKeyNumBtns, 0), 3);
  EXPECT_EQ(ReadPress(0).button, 7);
  EXPECT_EQ(ReadPress(1).button, 10001);
  EXPECT_EQ(ReadPress(2).button, 12);
  EXPECT_EQ(ReadPress(2).state, 26);
  // The next round's save point starts a log of its own.
  ASSERT_EQ(P::Take(restored.server).rfind("command=ROLLDICE", 0), 0u);
  // A new round and save point, after which only the one press sent afterwards is in the log.
  ASSERT_EQ(P::Send(restored.client, {{"command", "BEGINPLAY"}}), 1);
  Pump(mainClient);
  ASSERT_EQ(P::Take(restored.server), "command=BEGINPLAY");
  ASSERT_EQ(P::Build(restored.server, {{"command", "BEGINPLAYANSWER"}, {"answer", "ok"}}), 1);
  ASSERT_EQ(SendSavePoint(restored.server, kGame, &live, sizeof live), 1);
  ASSERT_EQ(P::Send(restored.client, {{"command", "ROLLDICE"}, {"BTN", "7"}, {"STE", "3"}, {"VAL", "0.000000"}}), 1);
  Pump(mainClient);
  ASSERT_EQ(ReadInt(kKeyNumBtns, 0), 1);
  EXPECT_EQ(ReadPress(0).button, 7);
}

}  // namespace

namespace {

// The file's bytes; an empty vector when it cannot be opened.
std::vector<std::uint8_t> FileBytes(const char* path) {
  std::vector<std::uint8_t> bytes;
  if (std::FILE* f = std::fopen(path, "rb")) {
    int c;
    while ((c = std::fgetc(f)) != EOF) bytes.push_back(static_cast<std::uint8_t>(c));
    std::fclose(f);
  }
  return bytes;
}

// 3000 random WM_COPYDATA messages and three 3 MiB ones must leave the saved file unchanged, the
// alive answer at -3, and the balance at 3000. After Craps vanishes, a new program must still be
// served.
TEST_F(SavedGameTest, GarbageAndHugeMessagesLeaveTheMainClientAndTheSavedGameWhole) {
  P craps("TestCraps");
  PlayToSavePoint(craps);
  ASSERT_EQ(SendSavePoint(craps.server, kGame, &record, sizeof record), 1);
  ASSERT_EQ(craps.server.SendPacket(), 1);
  Pump(mainClient);
  PlayRound(craps);
  const std::vector<std::uint8_t> saved = FileBytes("db_savef");
  ASSERT_FALSE(saved.empty());
  P other("TestOther");
  ASSERT_EQ(other.Connect(), 0);  // refused: Craps is served

  const unsigned seed = static_cast<unsigned>(std::random_device{}());
  std::printf("garbage seed %u\n", seed);
  std::mt19937 random(seed);
  // The served program, a refused one, no window, and a window that does not exist.
  const plat::HWND senders[] = {craps.Window(), other.Window(), nullptr, reinterpret_cast<plat::HWND>(0x1234)};
  // Kinds 0 to 5, and 99 and 0xFFFFFFFF beyond them.
  const std::uintptr_t kinds[] = {0, 1, 2, 3, 4, 5, 99, 0xFFFFFFFF};
  std::vector<std::uint8_t> payload;
  for (int i = 0; i < 3000; ++i) {
    // Each payload is 0 to 299 random bytes.
    payload.resize(random() % 300);
    for (std::uint8_t& b : payload) b = static_cast<std::uint8_t>(random());
    // Every seventh payload that is large enough starts with the game name and its terminator, so
    // it looks like a save point for this game. This includes i = 0.
    if (i % 7 == 0 && payload.size() >= sizeof(SavePointHead)) std::memcpy(payload.data(), "XX\0", 3);
    const plat::COPYDATASTRUCT data{kinds[random() % std::size(kinds)], static_cast<plat::DWORD>(payload.size()),
                                    (i % 50 == 0) ? nullptr : payload.data()};
    plat::SendMessage(mainClient.Window(), plat::WM_COPYDATA, plat::HandleToWParam(senders[random() % 4]),
                      reinterpret_cast<plat::LPARAM>(&data));
    if (i % 100 == 0) {
      // Every hundredth round, whatever reached the server end is thrown away, so it does not stay
      // full and refuse what follows.
      P::Take(craps.server);
      Pump(mainClient);
    }
  }
  // Far beyond any packet: refused, never relayed or kept.
  std::vector<std::uint8_t> huge(3u << 20, 'a');
  for (std::uintptr_t kind : {1u, 2u, 4u}) {
    const plat::COPYDATASTRUCT data{kind, static_cast<plat::DWORD>(huge.size()), huge.data()};
    EXPECT_EQ(plat::SendMessage(mainClient.Window(), plat::WM_COPYDATA, plat::HandleToWParam(craps.Window()),
                                reinterpret_cast<plat::LPARAM>(&data)),
              plat::FALSE)
        << kind;
  }
  Pump(mainClient);

  // The saved game file must be byte for byte what it was before the garbage.
  EXPECT_EQ(FileBytes("db_savef"), saved);
  EXPECT_EQ(plat::SendMessage(mainClient.Window(), plat::RegisterWindowMessage(kSingleMessageName), 5, 0), -3);
  EXPECT_EQ(mainClient.Balance(), 3000.0);
  craps.Vanish();
  Pump(mainClient);
  P late("TestLate");
  ASSERT_EQ(late.Connect(), 1);
  ASSERT_EQ(P::Send(late.client, {{"command", "CLIENTINIT"}}), 1);
  Pump(mainClient);
  EXPECT_EQ(P::Take(late.server), "command=CLIENTINIT");
}

}  // namespace
