// The whole Craps program (its real WinMain through the shell) on the
// headless backend, played by scripted clicks against a scripted main
// client: rounds, balances, the quit questions and the files it leaves.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "dq/CrapsButtons.h"
#include "dq/CrapsClient.h"
#include "dq/CrapsClientRecord.h"
#include "dq/CrapsTicker.h"
#include "framework/link/Db.h"
#include "framework/shell/ShellGlobals.h"
#include "framework/shell/StatusLine.h"
#include "dq/CrapsTableView.h"
#include "tests/dq/CrapsRun.h"
#include "tests/support/StepScript.h"
#include "platform/include/plat/headless.h"
#include "platform/include/plat/system.h"
#include "dq/CrapsFonts.h"
#include "dq/CrapsTableLayout.h"
#include "artwork/StandardColours.h"

namespace {

using plat::headless::MessageBoxes;

// Returns true when any relayed packet on the channel contains the piece. If none does, it reports
// every packet as a failure so that the mismatch shows what was actually sent.
bool Sent(const CrapsRun& run, int channel, const std::string& piece) {
  for (const RelayedPacket& p : run.packets) {
    if (p.channel == channel && p.text.find(piece) != std::string::npos) return true;
  }
  for (const RelayedPacket& p : run.packets) ADD_FAILURE() << p.channel << ": " << p.text;
  return false;
}

// A come-out 7: the Passline of 5 wins 5 and the Field of 25 is lost.
TEST(CrapsProgram, PlaysARoundByClicksAndSettlesTheBalance) {
  CrapsRun run;
  run.startMoney = 1000.0;
  // 3 and 4 make the come-out 7 that settles the round. diceRanOut at the end shows the run still
  // had dice left.
  run.dice = {3, 4, 1, 1};
  double settled = 0.0;
  float passline = 0.0f;
  plat::COLORREF moneyCorner = 0;
  // At the first betting moment the corner pixel of the balance is read before anything redraws
  // it. Then a click on the Passline places the starting chip, which the next step expects to be
  // 5.
  run.When(CrapsRun::Betting, [&] {
    // The balance's small font leaves its background out.
    moneyCorner = CrapsRun::ScreenPixel(18, 434);
    CrapsRun::ClickBet(dq::kPassline);
  });
  run.When([] { return CrapsRun::Record()->bets[dq::kPassline] == 5.0f; },
           [] { CrapsRun::ClickButton(dq::kButtonChip1 + 2); });
  run.When([] { return CrapsRun::Record()->chipValue == 25; },
           [] { CrapsRun::ClickBet(dq::kField); });
  run.When([] { return CrapsRun::Record()->bets[dq::kField] == 25.0f; },
           [] { CrapsRun::ClickButton(dq::kButtonRoll); });
  // The empty step only waits for the round's end. Without it, the Betting step below could match
  // the betting state of this round instead of the next one.
  run.When([] { return CrapsRun::Record()->state == dq::kClientWaitEndPlay; }, [] {});
  std::string ticker;
  run.When(CrapsRun::Betting, [&] {
    settled = CrapsRun::Record()->balance;
    passline = CrapsRun::Record()->bets[dq::kPassline];
    ticker = dq::gTickerText;
    // Closing through WM_CLOSE brings up the one "Return to main menu?" box checked below.
    plat::PostMessage(gMainWindow, plat::WM_CLOSE, 0, 0);
  });
  EXPECT_EQ(run.Run(), 0);
  // 1000 + 5 won on the Passline − 25 lost on the Field = 980, both on the table and in the
  // account.
  EXPECT_DOUBLE_EQ(settled, 980.0);
  EXPECT_EQ(moneyCorner, ArtworkColour(artwork::kBlack));
  EXPECT_EQ(ticker, "TOTAL WIN:   $10.00   @    PLAYER WON $5.00 ON THE PASSLINE #|");
  // The winning Passline bet is taken off the table before the next round.
  EXPECT_EQ(passline, 0.0f);
  double account = 0.0;
  dbGetBalance(1, &account);
  EXPECT_DOUBLE_EQ(account, 980.0);
  ASSERT_EQ(MessageBoxes().size(), 1u);
  EXPECT_EQ(MessageBoxes()[0].text, "Return to main menu?");
  EXPECT_EQ(MessageBoxes()[0].caption, "Craps");
  EXPECT_TRUE(Sent(run, 1, "command=ROLLDICE&BET=0@5.00$3225.00$#0000"));
  EXPECT_TRUE(Sent(run, 1, "command=CLIENTEXIT"));
  EXPECT_EQ(run.handBacks, 1);
  // Fourteen bytes, the size of seven two-byte words as OptionBytes builds them for the other
  // tests of this file.
  EXPECT_EQ(ReadFile("Craps.cfg").size(), 14u);
  EXPECT_EQ(ReadFile("../../Casino.cfg").size(), 10u);
  EXPECT_FALSE(run.diceRanOut);
}

}  // namespace

namespace {

// The left edge of character i of a text drawn with the table font at x.
int TableTextX(const char* text, int i, int x) {
  // Reads the third of three bytes per character, counted from the space character at offset 2, as
  // the glyph's width, and adds one pixel between characters. For i = 11 in "Total bet $5.00" it
  // sums "Total bet $", so the result is the left edge of the '5'.
  for (int c = 0; c < i; ++c) x += dq::kTableFont[2 + 3 * (text[c] - 32) + 2] + 1;
  return x;
}

// Only the WAVE records are kept, in the order the headless backend logged them.
std::vector<std::string> SoundNames() {
  std::vector<std::string> names;
  for (const auto& s : plat::headless::Sounds()) {
    if (s.kind == plat::headless::SoundRecord::WAVE) names.push_back(s.name);
  }
  return names;
}

// Greedy subsequence match: other names may come in between, but the wanted ones must appear in
// this order. An empty list always matches.
bool HasInOrder(const std::vector<std::string>& all, const std::vector<std::string>& wanted) {
  std::size_t next = 0;
  for (const std::string& name : all) {
    if (next < wanted.size() && name == wanted[next]) ++next;
  }
  return next == wanted.size();
}

// Pixels at fixed spots of the table, taken the same way before and after a round so the two can
// be compared field by field.
struct TableProbe {
  plat::COLORREF passlineChip;
  plat::COLORREF puckAtFour;
  plat::COLORREF puckOffPlace;
  plat::COLORREF totalDigit;  // first digit of the total on the total-bet line
  std::string ticker;
};

TableProbe ProbeTable() {
  TableProbe p;
  const dq::Point spot = dq::kBetSpots[dq::kPassline];
  p.passlineChip = CrapsRun::ScreenPixel(spot.x - 8, spot.y);
  const dq::Point four = dq::PuckPlace(4);
  // The puck's place for 4 and its off place are read at the same offset (4, 13) into the puck, so
  // the same pixel of each face is compared.
  p.puckAtFour = CrapsRun::ScreenPixel(four.x + 4, four.y + 13);
  p.puckOffPlace = CrapsRun::ScreenPixel(dq::kPuckOffPlace.x + 4, dq::kPuckOffPlace.y + 13);
  const char* line = "Total bet $5.00";
  // One pixel right of and below the top-left of the '5' in "Total bet $5.00".
  p.totalDigit = CrapsRun::ScreenPixel(TableTextX(line, 11, dq::kTotalBetArea.x) + 1,
                                       dq::kTotalBetArea.y + 1);
  p.ticker = dq::gTickerText;
  return p;
}

}  // namespace

// A come-out 2-2 makes 4 the point: the Passline chip stays, the puck stands
// ON at the 4, the total-bet line reads $5.00. Quitting now asks about the
// bets; No keeps the game, Yes forfeits the Passline.
TEST(CrapsProgram, PointRoundDrawsPileAndPuckAndQuitForfeitsAfterYes) {
  CrapsRun run;
  // 2 + 2 on the come-out makes 4 the point. The 6 and 6 are never rolled, since the game is quit
  // in the next betting phase.
  run.dice = {2, 2, 6, 6};
  TableProbe before{}, after{};
  // The first bets question gets No. The handler answers OK to every box without Yes and No
  // buttons.
  int yesNoAnswer = plat::IDNO;
  plat::headless::SetMessageBoxHandler([&](const plat::headless::MessageBoxRecord& box) {
    return (box.type & plat::MB_YESNO) ? yesNoAnswer : plat::IDOK;
  });
  run.When(CrapsRun::Betting, [&] {
    before = ProbeTable();
    CrapsRun::ClickBet(dq::kPassline);
  });
  run.When([] { return CrapsRun::Record()->bets[dq::kPassline] == 5.0f; },
           [] { CrapsRun::ClickButton(dq::kButtonRoll); });
  run.When([] { return CrapsRun::Record()->state == dq::kClientWaitEndPlay; }, [] {});
  run.When(CrapsRun::Betting, [&] {
    after = ProbeTable();
    // A press followed by its release, so the Escape starts and ends in the window.
    plat::headless::PostKey(gMainWindow, plat::VK_ESCAPE, plat::TRUE, plat::FALSE);
    plat::headless::PostKey(gMainWindow, plat::VK_ESCAPE, plat::FALSE, plat::FALSE);
  });
  // Once the first question has been answered No, the game must still be betting with no quit
  // request pending. The answer is then switched to Yes and the window closed, which asks a second
  // time.
  run.When([] { return MessageBoxes().size() == 1; }, [&] {
    EXPECT_EQ(CrapsRun::Record()->quitRequest, 0);
    EXPECT_EQ(CrapsRun::Record()->state, dq::kClientBetting);
    yesNoAnswer = plat::IDYES;
    plat::PostMessage(gMainWindow, plat::WM_CLOSE, 0, 0);
  });
  EXPECT_EQ(run.Run(), 0);

  EXPECT_NE(before.passlineChip, ArtworkColour(artwork::kRed));
  EXPECT_EQ(after.passlineChip, ArtworkColour(artwork::kRed));
  EXPECT_NE(before.puckAtFour, ArtworkColour(artwork::kWhite));
  EXPECT_EQ(after.puckAtFour, ArtworkColour(artwork::kWhite));
  EXPECT_EQ(before.puckOffPlace, ArtworkColour(artwork::kBlack));
  // Bare felt shows the puck has left its off place.
  EXPECT_EQ(after.puckOffPlace, ArtworkColour(artwork::kFeltDark));  // bare felt, no mark left
  EXPECT_EQ(before.totalDigit, ArtworkColour(artwork::kBlack));  // "$0.00": the 0 leaves its corner dark
  EXPECT_EQ(after.totalDigit, ArtworkColour(artwork::kYellow));  // "$5.00": the 5 inks it
  EXPECT_EQ(after.ticker, "HARD FOUR THE POINT IS FOUR#|");

  // Both quit attempts showed the same bets question: one from Escape and one from WM_CLOSE.
  ASSERT_EQ(MessageBoxes().size(), 2u);
  for (const auto& box : MessageBoxes()) {
    EXPECT_EQ(box.text,
              "You still have bets on the table, if you quit now some of your bets will be lost! "
              "\n \n Do you really want to quit?");
    EXPECT_EQ(box.type, plat::MB_YESNO | plat::MB_ICONQUESTION | plat::MB_DEFBUTTON2);
  }
  // QUITFLAG=1 shows the quit after Yes reached the server with the Passline still standing.
  EXPECT_TRUE(Sent(run, 1, "command=ENDPLAY&QUITFLAG=1"));
  double account = 0.0;
  dbGetBalance(1, &account);
  // 995 is what the account holds once the forfeited Passline of 5 is taken.
  EXPECT_DOUBLE_EQ(account, 995.0);
  EXPECT_TRUE(HasInOrder(SoundNames(), {"../wav/dq_come.wav", "../wav/c_4.wav", "../wav/dq_h4.wav",
                                        "../wav/dq_point.wav", "../wav/c_4.wav"}));
}

namespace {

struct Box {
  std::string text;
  std::string caption;
};

// Plain copies of text and caption, so a list of boxes can be checked without the rest of each
// record.
std::vector<Box> Boxes() {
  std::vector<Box> boxes;
  for (const auto& b : MessageBoxes()) boxes.push_back({b.text, b.caption});
  return boxes;
}

// An exact count, so each step that waits on it fires only at its own box and not again at later
// ones.
bool Boxed(std::size_t count) { return MessageBoxes().size() == count; }

}  // namespace

// The total-bet line is a button among the bet areas but holds no bet: a
// right click there takes no chip from anywhere.
TEST(CrapsProgram, RightClickOnTheTotalBetLineTakesNothing) {
  CrapsRun run;
  run.startMoney = 1000.0;
  run.dice = {3, 4};
  bool clicked = false;
  float passline = 0.0f;
  std::vector<std::string> sounds;
  run.When(CrapsRun::Betting, [] { CrapsRun::ClickBet(dq::kPassline); });
  run.When([] { return CrapsRun::Record()->bets[dq::kPassline] == 5.0f; }, [&] {
    // Sounds are cleared just before the right click, so the check below only sees what the click
    // played.
    plat::headless::ClearSounds();
    // The centre of the total-bet area, which lies inside it whatever its size.
    CrapsRun::RightClickScreen(dq::kTotalBetArea.x + dq::kTotalBetArea.width / 2,
                               dq::kTotalBetArea.y + dq::kTotalBetArea.height / 2);
    clicked = true;
  });
  // clicked is set in the step that makes the click, so the readings here come after the click.
  run.When([&] { return clicked; }, [&] {
    passline = CrapsRun::Record()->bets[dq::kPassline];
    sounds = SoundNames();
    plat::PostMessage(gMainWindow, plat::WM_CLOSE, 0, 0);
  });
  EXPECT_EQ(run.Run(), 0);
  EXPECT_EQ(passline, 5.0f);
  // No chip sound at all after the right click.
  EXPECT_FALSE(HasInOrder(sounds, {"../wav/c_chip.wav"}));
}

// Every refusal the player can meet shows its box, and the table stays as it
// was.
TEST(CrapsProgram, EveryRefusalShowsItsBox) {
  CrapsRun run;
  run.startMoney = 3000.0;
  run.dice = {3, 3, 1, 2, 4, 4};
  // A result of 2 makes opening the help page fail, which gives the browser box.
  plat::headless::SetShellExecuteResult(2);
  // Every Yes/No question is answered Yes and every other box OK, so no box holds the run.
  plat::headless::SetMessageBoxHandler([](const plat::headless::MessageBoxRecord& box) {
    return (box.type & plat::MB_YESNO) ? plat::IDYES : plat::IDOK;
  });
  auto record = [] { return CrapsRun::Record(); };
  // The chip four places after the first is the 500 the next step waits for.
  run.When(CrapsRun::Betting, [] { CrapsRun::ClickButton(dq::kButtonChip1 + 4); });
  run.When([&] { return record()->chipValue == 500; }, [] { CrapsRun::ClickBet(dq::kPassline); });
  // A second 500 on the Passline is over the player's maximum. This shows the first box.
  run.When([&] { return record()->bets[dq::kPassline] == 500.0f; },
           [] { CrapsRun::ClickBet(dq::kPassline); });
  // The Field with the same 500 chip is over the table's maximum of 500. This shows the second
  // box.
  run.When([] { return Boxed(1); }, [] { CrapsRun::ClickBet(dq::kField); });
  run.When([] { return Boxed(2); }, [&] {
    EXPECT_EQ(record()->bets[dq::kField], 0.0f);
    EXPECT_EQ(record()->tableTotal, 500.0f);
    // The Passline's 500 comes off, so the table starts again from nothing.
    CrapsRun::RightClickBet(dq::kPassline);
  });
  run.When([&] { return record()->bets[dq::kPassline] == 0.0f; },
           [] { CrapsRun::ClickButton(dq::kButtonChip1); });
  run.When([&] { return record()->chipValue == 1; }, [] { CrapsRun::ClickBet(dq::kPassline); });
  // A Passline of 1 is below the minimum of 5, so the roll is refused with the third box and the
  // game stays betting.
  run.When([&] { return record()->bets[dq::kPassline] == 1.0f; },
           [] { CrapsRun::ClickButton(dq::kButtonRoll); });
  run.When([] { return Boxed(3); }, [&] {
    EXPECT_EQ(record()->state, dq::kClientBetting);
    CrapsRun::ClickButton(dq::kButtonChip1 + 1);
  });
  // 1 + 5 makes the Passline 6, which the next step waits for.
  run.When([&] { return record()->chipValue == 5; }, [] { CrapsRun::ClickBet(dq::kPassline); });
  // 3 and 3 make 6 the point.
  run.When([&] { return record()->bets[dq::kPassline] == 6.0f; },
           [] { CrapsRun::ClickButton(dq::kButtonRoll); });
  run.When([&] { return record()->state == dq::kClientWaitEndPlay; }, [] {});
  run.When(CrapsRun::Betting, [] { CrapsRun::ClickButton(dq::kButtonChip1 + 2); });
  // 25 of odds is more than three times the Passline of 6, which allows at most 18. This shows the
  // fourth box.
  run.When([&] { return record()->chipValue == 25; },
           [] { CrapsRun::ClickBet(dq::kPasslineOdds); });
  run.When([] { return Boxed(4); }, [&] {
    EXPECT_EQ(record()->bets[dq::kPasslineOdds], 0.0f);
    // Only the lower-case 'p' opens help. With the shell result set to fail, the fifth box shows.
    plat::headless::PostChar(gMainWindow, 'P', plat::FALSE);  // capital P does nothing
    plat::headless::PostChar(gMainWindow, 'p', plat::FALSE);
  });
  run.When([] { return Boxed(5); }, [] { CrapsRun::ClickButton(dq::kButtonRoll); });
  // A close during the roll is refused with the sixth box.
  run.When([&] { return record()->state >= dq::kClientBuildRoll; },
           [] { plat::PostMessage(gMainWindow, plat::WM_CLOSE, 0, 0); });
  run.When([] { return Boxed(6); }, [] {});
  // Back in betting, the seventh box comes from this close, whose question the handler answers
  // Yes.
  run.When(CrapsRun::Betting, [] { plat::PostMessage(gMainWindow, plat::WM_CLOSE, 0, 0); });
  EXPECT_EQ(run.Run(), 0);

  const std::vector<Box> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 7u);
  EXPECT_EQ(boxes[0].text, "You have bet your maximum");
  EXPECT_EQ(boxes[0].caption, "BET ERROR");
  EXPECT_EQ(boxes[1].text, "The tables maximum is 500 dollars");
  EXPECT_EQ(boxes[1].caption, "BET ERROR");
  EXPECT_EQ(boxes[2].text, "Minimum bet is $5 on the Passline ");
  EXPECT_EQ(boxes[2].caption, "Craps");
  EXPECT_EQ(boxes[3].text, "The maximum odds bet is 3 times your original bet");
  EXPECT_EQ(boxes[3].caption, "BET ERROR");
  EXPECT_EQ(boxes[4].text.rfind("Your www browser is not associated with .htm files please direct "
                                "your browser to ",
                                0),
            0u);
  EXPECT_EQ(boxes[4].caption, "ERROR");
  EXPECT_EQ(boxes[5].text, "You can't quit at this point");
  EXPECT_EQ(boxes[5].caption, "Craps");
  EXPECT_EQ(boxes[6].caption, "Craps");
  ASSERT_EQ(plat::headless::ShellOpens().size(), 1u);
  const std::string page = plat::headless::ShellOpens()[0];
  // The last 11 characters of the opened path are the help page's name.
  EXPECT_EQ(page.substr(page.size() - 11), "help\\dq.htm");
  // Each refused bet played its own sound, in the order the bets were refused.
  EXPECT_TRUE(HasInOrder(SoundNames(), {"../wav/c_max.wav", "../wav/c_maxtab.wav", "../wav/c_500.wav"}));
}

// With less than the minimum bet the player is warned at every round.
TEST(CrapsProgram, LowBalanceIsOnlyAWarning) {
  CrapsRun run;
  // Three is below the Passline minimum of 5.
  run.startMoney = 3.0;
  run.dice = {1, 1};
  run.When(CrapsRun::Betting, [] {
    // The balance cannot cover a bet, so Roll stays disabled and the chip drops to 1. The
    // low-balance box still came first.
    EXPECT_EQ(dq::gCrapsButtons[dq::kButtonRoll].enabled, 0);
    EXPECT_EQ(CrapsRun::Record()->chipValue, 1);
    plat::PostMessage(gMainWindow, plat::WM_CLOSE, 0, 0);
  });
  EXPECT_EQ(run.Run(), 0);
  const std::vector<Box> boxes = Boxes();
  // The low-balance warning, then the quit question from WM_CLOSE.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "Your credit balance is low.");
  EXPECT_EQ(boxes[0].caption, "Craps");
  EXPECT_EQ(boxes[1].text, "Return to main menu?");
}

namespace {

// A packet of the server changed on its way to the client, and the box the
// client then shows before it ends.
struct FatalCase {
  // The test name the case shows under, also what PrintTo prints.
  const char* name;
  const char* packet;   // the command of the server packet to change
  const char* find;     // what to replace in it
  // An empty replace deletes the found text.
  std::string replace;
  std::string box;      // the whole "FATAL ERROR" text
  bool roll;            // the client must roll to meet the packet
};

// Keeps the case's bytes (and their addresses) out of the listed test names.
void PrintTo(const FatalCase& c, std::ostream* out) { *out << c.name; }

class CrapsFatal : public ::testing::TestWithParam<FatalCase> {};

// Longer than the box text can hold, so the expected text of the cut case is its first 159
// characters.
const std::string kLongServerText(300, 'x');

// Each case breaks one server packet in one way and names the fatal text the client must show for
// it.
const FatalCase kFatalCases[] = {
    {"RefusedBets", "command=BETANSWER", "answer=ok", "answer=fail&errormsg=Bets+refused",
     "CLIENT: WAITBETCHECKANSWER: Invalid Bet on Craps Table\nSERVER: Bets refused", true},
    {"LongServerTextIsCut", "command=BETANSWER", "answer=ok", "answer=fail&errormsg=" + kLongServerText,
     ("CLIENT: WAITBETCHECKANSWER: Invalid Bet on Craps Table\nSERVER: " + kLongServerText).substr(0, 159),
     true},
    {"MissingMinBetProp", "command=CLIENTINITANSWER", "&MINBETPROP=1.000000", "",
     "CLIENT: WAITCLIENTINITANSWER: Can't find tag MINBETPROP", false},
    {"BadMinBet", "command=CLIENTINITANSWER", "MINBET=5.000000", "MINBET=five",
     "CLIENT: WAITCLIENTINITANSWER: Can't get minBet", false},
    {"ResultIndexOutOfRange", "command=BETDATA", "RESULT=0@", "RESULT=99",
     "CLIENT: CONVERTING: Couldnt convert Bet result from server", true},
    {"ResultListCutShort", "command=BETDATA", "RESULT=0@10.000000$", "RESULT=0@10.0",
     "CLIENT: CONVERTING: Couldnt convert Bet result from server", true},
    {"ResultNotFinite", "command=BETDATA", "RESULT=0@10.000000$", "RESULT=0@1e999$",
     "CLIENT: CONVERTING: Couldnt convert Bet result from server", true},
    {"ResultNoMark", "command=BETDATA", "RESULT=0@10.000000$", "RESULT=0@-5.000000$",
     "CLIENT: CONVERTING: Couldnt convert Bet result from server", true},
    {"DieOutOfRange", "command=BETDATA", "$#3,4,", "$#9,4,",
     "CLIENT: CONVERTING: Couldnt convert Dice,ComePoints from server", true},
    {"TooFewNumbers", "command=BETDATA", "$#3,4,0,1,", "$#3,4",
     "CLIENT: CONVERTING: Couldnt convert Dice,ComePoints from server", true},
    {"DatabaseError", "command=BETDATA", "answer=ok&RESULT=", "answer=dberror&errormsg=DB_NOT_ENOUGH_MONEY_ERR&X=",
     "CLIENT: WAITRESULTDATA: Couldn't update Database\nSERVER: DB_NOT_ENOUGH_MONEY_ERR", true},
    {"WrongCommand", "command=BETANSWER", "command=BETANSWER", "command=BEGINPLAYANSWER",
     "CLIENT: WAITBETCHECKANSWER: Can't find command BETANSWER", true},
};

}  // namespace

TEST_P(CrapsFatal, ShowsTheFatalBoxAndHandsBack) {
  const FatalCase& c = GetParam();
  CrapsRun run;
  run.dice = {3, 4};
  // Only packets on channel 2 that begin with the case's command are changed, and only the first
  // occurrence of find. A packet without find passes through unchanged.
  run.tamper = [&c](int channel, std::string& text) {
    if (channel != 2 || text.rfind(c.packet, 0) != 0) return;
    const std::size_t at = text.find(c.find);
    if (at != std::string::npos) text.replace(at, std::strlen(c.find), c.replace);
  };
  // Cases on packets that only follow a roll bet the Passline and roll. The others already fail
  // during the start-up exchange.
  if (c.roll) {
    run.When(CrapsRun::Betting, [] { CrapsRun::ClickBet(dq::kPassline); });
    run.When([] { return CrapsRun::Record()->bets[dq::kPassline] == 5.0f; },
             [] { CrapsRun::ClickButton(dq::kButtonRoll); });
  }
  EXPECT_EQ(run.Run(), 0);
  ASSERT_FALSE(MessageBoxes().empty());
  // The last box is checked, since the fatal box is the one the client shows before it ends.
  const auto& box = MessageBoxes().back();
  EXPECT_EQ(box.caption, "FATAL ERROR");
  EXPECT_EQ(box.text, c.box);
  // Every fatal text starts with "CLIENT: " and the client's error text, whatever the case.
  EXPECT_EQ(box.text.rfind(std::string("CLIENT: ") + dq::ClientErrorText(), 0), 0u);
  EXPECT_EQ(run.handBacks, 1);
  // The shared settings file is still written, the same 10 bytes as after a normal end.
  EXPECT_EQ(ReadFile("../../Casino.cfg").size(), 10u);
}

INSTANTIATE_TEST_SUITE_P(CrapsProgram, CrapsFatal, ::testing::ValuesIn(kFatalCases),
                         [](const ::testing::TestParamInfo<FatalCase>& info) {
                           return std::string(info.param.name);
                         });

namespace {

// Each value becomes two bytes, low byte first. For example, 1 gives 01 00 and 256 gives 00 01.
// Seven values make the 14 bytes of a full "Craps.cfg".
std::string OptionBytes(std::initializer_list<int> words) {
  std::string bytes;
  for (int w : words) {
    bytes.push_back(static_cast<char>(w & 0xFF));
    bytes.push_back(static_cast<char>(w >> 8));
  }
  return bytes;
}

}  // namespace

// The options dialog, driven as a player would: voice off, Place bets
// working, no ON/OFF marker. The choices work at once (the next roll sends
// the Place flag) and "Craps.cfg" keeps them.
TEST(CrapsProgram, OptionsDialogChangesTheGameAndIsSavedInCrapsCfg) {
  CrapsRun run;
  run.dice = {5, 6, 1, 1};
  int templateId = 0;
  // Runs when the dialog opens. It checks the two controls' starting states, flips three controls
  // and confirms with OK, recording which template was used.
  plat::headless::SetDialogHandler([&](int id, plat::HWND dialog) {
    templateId = id;
    EXPECT_EQ(plat::IsDlgButtonChecked(dialog, 105), plat::BST_CHECKED);
    EXPECT_EQ(plat::IsDlgButtonChecked(dialog, 1012), plat::BST_UNCHECKED);
    plat::headless::ClickControl(dialog, 105);
    plat::headless::ClickControl(dialog, 1012);
    plat::headless::ClickControl(dialog, 1016);
    plat::headless::ClickControl(dialog, plat::IDOK);
  });
  // The 'o' key opens the options dialog.
  run.When(CrapsRun::Betting, [] { plat::headless::PostChar(gMainWindow, 'o', plat::FALSE); });
  run.When([] { return plat::headless::Dialogs().size() == 1; }, [] {
    // The dialog has closed with its choices applied: Place bets now work before any roll.
    EXPECT_EQ(CrapsRun::Record()->workingPlace, 1);
    // The '3' key picks the chip of 25 the next step waits for.
    plat::headless::PostChar(gMainWindow, '3', plat::FALSE);
  });
  run.When([] { return CrapsRun::Record()->chipValue == 25; },
           [] { CrapsRun::ClickBet(dq::kPassline); });
  run.When([] { return CrapsRun::Record()->bets[dq::kPassline] == 25.0f; },
           [] { CrapsRun::ClickButton(dq::kButtonRoll); });
  run.When([] { return CrapsRun::Record()->state == dq::kClientWaitEndPlay; }, [] {});
  run.When(CrapsRun::Betting, [] { plat::PostMessage(gMainWindow, plat::WM_CLOSE, 0, 0); });
  EXPECT_EQ(run.Run(), 0);

  EXPECT_EQ(templateId, 106);
  ASSERT_EQ(plat::headless::Dialogs().size(), 1u);
  EXPECT_EQ(plat::headless::Dialogs()[0].title, "Craps Configuration");
  EXPECT_EQ(plat::headless::Dialogs()[0].result, plat::IDOK);
  // This roll's packet carries the changed Place flag.
  EXPECT_TRUE(Sent(run, 1, "BET=0@25.00$#1000"));
  // The file holds the seven words as the dialog left them.
  EXPECT_EQ(ReadFile("Craps.cfg"), OptionBytes({0, 1, 0, 0, 0, 1, 0}));
  // A come-out 11 with the voice off: no call of the roll is heard.
  EXPECT_FALSE(HasInOrder(SoundNames(), {"../wav/dq_yo11.wav"}));
}

// A short "Craps.cfg" changes only its first words; Cancel keeps everything.
TEST(CrapsProgram, ShortCrapsCfgKeepsTheDefaultsForTheRest) {
  CrapsRun run;
  {
    std::FILE* f = std::fopen("Craps.cfg", "wb");
    // Two zero bytes, one word, so only the first setting is read from the file.
    std::fwrite("\0\0", 1, 2, f);
    std::fclose(f);
  }
  plat::headless::SetDialogHandler([](int, plat::HWND dialog) {
    EXPECT_EQ(plat::IsDlgButtonChecked(dialog, 105), plat::BST_UNCHECKED);
    EXPECT_EQ(plat::IsDlgButtonChecked(dialog, 1011), plat::BST_CHECKED);
    EXPECT_EQ(plat::IsDlgButtonChecked(dialog, 1016), plat::BST_CHECKED);
    EXPECT_EQ(plat::IsDlgButtonChecked(dialog, 1010), plat::BST_UNCHECKED);
    plat::headless::ClickControl(dialog, 105);
    plat::headless::ClickControl(dialog, plat::IDCANCEL);
  });
  run.When(CrapsRun::Betting, [] { CrapsRun::ClickButton(dq::kButtonOptions); });
  run.When([] { return plat::headless::Dialogs().size() == 1; },
           [] { plat::PostMessage(gMainWindow, plat::WM_CLOSE, 0, 0); });
  EXPECT_EQ(run.Run(), 0);
  EXPECT_EQ(plat::headless::Dialogs()[0].result, plat::IDCANCEL);
  // The file now holds all seven words: the first taken from the short file, the rest the
  // defaults, unchanged by Cancel.
  EXPECT_EQ(ReadFile("Craps.cfg"), OptionBytes({0, 0, 0, 0, 0, 1, 1}));
}

namespace {

// The snapshot file read back without the program's own reader.
bool ReadSnapshotFile(dq::CrapsClientRecord* record) {
  const std::string stored = ReadFile("dqdata.dat");
  // A file of any other size than the record is refused, not read in part.
  if (stored.size() != sizeof *record) return false;
  auto* plain = reinterpret_cast<unsigned char*>(record);
  for (std::size_t i = 0; i < stored.size(); ++i) {
    const unsigned v = static_cast<unsigned char>(~static_cast<unsigned char>(stored[i]));
    // Each byte is inverted, then rotated left by three within eight bits. For example, a stored
    // 0xFE inverts to 0x01 and becomes 0x08.
    plain[i] = static_cast<unsigned char>(((v >> 5) | (v << 3)) & 0xFF);
  }
  return true;
}

}  // namespace

// Two rounds: a point of 8 with Passline, Don't Pass and a Lay bet; then the
// Don't Pass comes off with its odds in one right click, and a Come Bet
// walks onto the 6. The snapshot holds the table as the second round began,
// before any of its presses.
TEST(CrapsProgram, ComeBetMovesOntoItsNumberAndTheSnapshotHoldsTheRoundStart) {
  CrapsRun run;
  // 4 and 4 make 8 the point. 3 and 3 then carry the Come Bet to the 6. The 1 and 1 are never
  // rolled.
  run.dice = {4, 4, 3, 3, 1, 1};
  plat::COLORREF layMarker = 0, comePointChip = 0;
  dq::CrapsClientRecord saved{};
  bool snapshotRead = false;
  auto r = [] { return CrapsRun::Record(); };
  run.When(CrapsRun::Betting, [] {
    CrapsRun::ClickBet(dq::kPassline);
    CrapsRun::ClickBet(dq::kDontPass);
    // The Lay 4 is clicked by its screen position, not through ClickBet.
    CrapsRun::ClickScreen(dq::kBetSpots[dq::kLay4].x, dq::kBetSpots[dq::kLay4].y);
  });
  run.When([&] { return r()->bets[dq::kLay4] == 5.0f; }, [] { CrapsRun::ClickButton(dq::kButtonRoll); });
  run.When([&] { return r()->state == dq::kClientWaitEndPlay; }, [] {});
  run.When(CrapsRun::Betting, [&] {
    EXPECT_EQ(r()->point, 8);
    // Nine pixels above the Lay 4 spot, where the marker must show cyan.
    layMarker = CrapsRun::ScreenPixel(dq::kBetSpots[dq::kLay4].x, dq::kBetSpots[dq::kLay4].y - 9);
    CrapsRun::ClickBet(dq::kDontPassOdds);
  });
  run.When([&] { return r()->bets[dq::kDontPassOdds] == 5.0f; }, [] {
    CrapsRun::ClickBet(dq::kDontPass);  // nothing in the point phase
    // One right click on the Don't Pass removes the bet and its odds. The next step checks both.
    CrapsRun::RightClickBet(dq::kDontPass);
  });
  run.When([&] { return r()->bets[dq::kDontPass] == 0.0f; }, [&] {
    EXPECT_EQ(r()->bets[dq::kDontPassOdds], 0.0f);
    CrapsRun::ClickBet(dq::kComeBet);
  });
  run.When([&] { return r()->bets[dq::kComeBet] == 5.0f; },
           [] { CrapsRun::ClickButton(dq::kButtonRoll); });
  // While the second roll waits for its result, the snapshot on disk must already hold the round
  // as it began, not its presses.
  run.When([&] { return r()->state == dq::kClientWaitResult; },
           [&] { snapshotRead = ReadSnapshotFile(&saved); });
  run.When([&] { return r()->state == dq::kClientWaitEndPlay; }, [] {});
  run.When(CrapsRun::Betting, [&] {
    EXPECT_EQ(r()->bets[dq::kComeBet], 0.0f);
    // The Come Bet of 5 now stands on the third come-point, the one for 6.
    EXPECT_EQ(r()->bets[dq::kComePoint4 + 2], 5.0f);
    EXPECT_EQ(r()->comePoints[5], 1);
    const dq::Point six = dq::kBetSpots[dq::kComePoint4 + 2];
    comePointChip = CrapsRun::ScreenPixel(six.x - 8, six.y);
    plat::PostMessage(gMainWindow, plat::WM_CLOSE, 0, 0);
  });
  // The handler is set before Run, so the bets question at the close is answered Yes.
  plat::headless::SetMessageBoxHandler([](const plat::headless::MessageBoxRecord&) { return plat::IDYES; });
  EXPECT_EQ(run.Run(), 0);

  EXPECT_EQ(layMarker, ArtworkColour(artwork::kCyan));
  EXPECT_EQ(comePointChip, ArtworkColour(artwork::kRed));
  ASSERT_TRUE(snapshotRead);
  EXPECT_EQ(saved.state, dq::kClientWaitBeginPlay);
  EXPECT_EQ(saved.bets[dq::kPassline], 5.0f);
  EXPECT_EQ(saved.bets[dq::kDontPass], 5.0f);
  EXPECT_EQ(saved.bets[dq::kDontPassOdds], 0.0f);
  EXPECT_EQ(saved.bets[dq::kComeBet], 0.0f);
  EXPECT_EQ(saved.bets[dq::kLay4], 5.0f);
  EXPECT_EQ(saved.point, 8);
  // The dice kept are the 8 of the first round.
  EXPECT_EQ(saved.dice[0] + saved.dice[1], 8);
}

// The help page lies under the casino's installed path; the longest path
// the settings hold (80 characters) still gets its page name.
TEST(CrapsProgram, HelpOpensThePageUnderTheInstalledPath) {
  CrapsRun run;
  // "/opt/casino/" is 12 characters, plus 68 makes 80.
  const std::string path = "/opt/casino/" + std::string(68, 'h');
  ASSERT_EQ(path.size(), 80u);
  {
    std::FILE* f = std::fopen("ORVANTA.INI", "wb");
    // The file's path is longer than 80 characters. The opens checked below show it cut at 80,
    // with the page name still added.
    std::fprintf(f, "[Orvanta]\nPATH=%s\n", (path + "-and-more-that-is-cut").c_str());
    std::fclose(f);
  }
  run.When(CrapsRun::Betting, [] { CrapsRun::ClickButton(dq::kButtonHelp); });
  run.When([] { return !plat::headless::ShellOpens().empty(); }, [] {
    // F1 pressed and released opens the same page a second time.
    plat::headless::PostKey(gMainWindow, plat::VK_F1, plat::TRUE, plat::FALSE);  // the accelerator
    plat::headless::PostKey(gMainWindow, plat::VK_F1, plat::FALSE, plat::FALSE);
  });
  run.When([] { return plat::headless::ShellOpens().size() == 2; },
           [] { plat::PostMessage(gMainWindow, plat::WM_CLOSE, 0, 0); });
  EXPECT_EQ(run.Run(), 0);
  ASSERT_EQ(plat::headless::ShellOpens().size(), 2u);
  EXPECT_EQ(plat::headless::ShellOpens()[0], path + "help\\dq.htm");
  EXPECT_EQ(plat::headless::ShellOpens()[1], path + "help\\dq.htm");
  ASSERT_EQ(MessageBoxes().size(), 1u);  // only the question when leaving
}

// With the staged artwork alone (its "ORVANTA.INI" and help page), HELP
// opens a page that exists and holds the pay table of the game.
TEST(CrapsProgram, HelpOpensTheStagedPage) {
  CrapsRun run;
  run.When(CrapsRun::Betting, [] { CrapsRun::ClickButton(dq::kButtonHelp); });
  run.When([] { return !plat::headless::ShellOpens().empty(); },
           [] { plat::PostMessage(gMainWindow, plat::WM_CLOSE, 0, 0); });
  EXPECT_EQ(run.Run(), 0);
  ASSERT_EQ(plat::headless::ShellOpens().size(), 1u);
  char resolved[4096];
  // The opened path is resolved to a real file before it is read.
  ASSERT_TRUE(plat::ResolvePath(plat::headless::ShellOpens()[0].c_str(), resolved, sizeof resolved));
  std::FILE* f = std::fopen(resolved, "rb");
  ASSERT_NE(f, nullptr) << plat::headless::ShellOpens()[0];
  // Up to 64 KiB of the page is read, then trimmed to what was read.
  std::string page(1 << 16, '\0');
  page.resize(std::fread(page.data(), 1, page.size(), f));
  std::fclose(f);
  EXPECT_NE(page.find("<h2>Pay table</h2>"), std::string::npos);
  EXPECT_NE(page.find("<td>Lay Bet 4</td>"), std::string::npos);
}

namespace {

// Every pixel the ON face of the puck shows stands at the point's place.
bool PuckShowsOn(int point) {
  // Transparent pixels of the ON sprite are skipped, so a pile drawn there does not count against
  // it. Every other pixel must match on screen at the point's puck place.
  const dq::Point at = dq::PuckPlace(point);
  for (int dy = 0; dy < dq::kPuckHeight; ++dy) {
    for (int dx = 0; dx < dq::kPuckWidth; ++dx) {
      const int index = *gPicture.PixelAddress(dq::kPuckOnSprite.x + dx, dq::kPuckOnSprite.y + dy);
      if (index == gTransparentIndex) continue;
      if (CrapsRun::ScreenPixel(at.x + dx, at.y + dy) != ArtworkColour(index)) return false;
    }
  }
  return true;
}

// The status line shows only the picture beneath it.
bool StatusLineEmpty() {
  // Every pixel of the status area must equal the picture's own pixel at the same place.
  const ScreenLayout& l = gGame->layout;
  for (int y = l.statusY; y < l.statusY + l.statusHeight; ++y) {
    for (int x = l.statusX; x < l.statusX + l.statusWidth; ++x) {
      if (CrapsRun::ScreenPixel(x, y) != ArtworkColour(*gPicture.PixelAddress(x, y))) return false;
    }
  }
  return true;
}

bool Throwing() {
  const int state = CrapsRun::Record()->state;
  return state == dq::kClientThrow1 || state == dq::kClientThrow2 || state == dq::kClientThrow3;
}

}  // namespace

// The betting prompt leaves the status line while the dice roll and comes
// back with the next round; a Lay 4 pile in front of the point's place
// leaves the ON puck in sight, through betting and the next roll.
TEST(CrapsProgram, RollEmptiesTheStatusLineAndLayPilesLeaveThePuckInSight) {
  CrapsRun run;
  // 2 + 2 makes 4 the point. The 3 and 3 then roll without a decision, so the point and the Lay 4
  // stay. The 1 and 1 are never rolled.
  run.dice = {2, 2, 3, 3, 1, 1};
  plat::headless::SetMessageBoxHandler([](const plat::headless::MessageBoxRecord& box) {
    return (box.type & plat::MB_YESNO) ? plat::IDYES : plat::IDOK;
  });
  std::string promptBefore, promptRolling, promptAfter;
  bool emptyWhileRolling = false;
  run.When(CrapsRun::Betting, [&] {
    promptBefore = StatusDefaultText();
    CrapsRun::ClickBet(dq::kPassline);
  });
  run.When([] { return CrapsRun::Record()->bets[dq::kPassline] == 5.0f; },
           [] { CrapsRun::ClickButton(dq::kButtonRoll); });
  // Waits only for the dice to start their throw, so the frame count below starts there.
  run.When(Throwing, [] {});
  // Past the frames after which the line shows its default text again.
  run.When(AfterFrames(60), [&] {
    // The reading must still fall inside the throw.
    EXPECT_TRUE(Throwing());
    promptRolling = StatusDefaultText();
    emptyWhileRolling = StatusLineEmpty();
  });
  run.When([] { return CrapsRun::Record()->state == dq::kClientWaitEndPlay; }, [] {});
  run.When(CrapsRun::Betting, [&] {
    promptAfter = StatusDefaultText();
    EXPECT_TRUE(PuckShowsOn(4));
  });
  // Eight clicks, each waiting for the bet the one before left: 0, 5, … 35, which ends at 40.
  for (int chip = 1; chip <= 8; ++chip) {
    run.When([chip] { return CrapsRun::Record()->bets[dq::kLay4] == 5.0f * (chip - 1); },
             [] { CrapsRun::ClickBet(dq::kLay4); });
  }
  run.When([] { return CrapsRun::Record()->bets[dq::kLay4] == 40.0f; }, [] {
    EXPECT_GE(dq::gTableView.pileHeight[dq::kLay4], 5);  // 25, 5, 5, 5 and the Lay marker
    EXPECT_TRUE(PuckShowsOn(4));
    CrapsRun::ClickButton(dq::kButtonRoll);
  });
  run.When([] { return CrapsRun::Record()->state == dq::kClientWaitEndPlay; }, [] {});
  run.When(CrapsRun::Betting, [] {
    // The 6 rolled decided nothing, so 4 is still the point and the puck is still ON at it.
    EXPECT_EQ(CrapsRun::Record()->point, 4);
    EXPECT_TRUE(PuckShowsOn(4));
    plat::PostMessage(gMainWindow, plat::WM_CLOSE, 0, 0);
  });
  EXPECT_EQ(run.Run(), 0);
  EXPECT_EQ(promptBefore, "Place your bet please");
  EXPECT_EQ(promptRolling, "");
  EXPECT_TRUE(emptyWhileRolling);
  EXPECT_EQ(promptAfter, "Place your bet please");
}

// The release of an Escape that cancelled the options dialog asks
// nothing; Escape pressed and let go in the window asks to leave.
TEST(CrapsProgram, OnlyAnEscapePressedInTheWindowAsksToQuit) {
  CrapsRun run;
  // 99 is never a real count here, so a step that never ran fails the check below.
  std::size_t boxesAfterDialog = 99;
  run.When(CrapsRun::Betting, [] {
    CrapsRun::ClickButton(dq::kButtonOptions);
    // Only a release reaches the window, as if the key that closed the dialog were let go over the
    // table.
    plat::headless::PostKey(gMainWindow, plat::VK_ESCAPE, plat::FALSE, plat::FALSE);
  });
  // Three frames later no box may have come. Then a full press and release in the window asks the
  // one question.
  run.When(AfterFrames(3), [&] {
    boxesAfterDialog = MessageBoxes().size();
    plat::headless::PostKey(gMainWindow, plat::VK_ESCAPE, plat::TRUE, plat::FALSE);
    plat::headless::PostKey(gMainWindow, plat::VK_ESCAPE, plat::FALSE, plat::FALSE);
  });
  EXPECT_EQ(run.Run(), 0);
  EXPECT_EQ(plat::headless::Dialogs().size(), 1u);
  EXPECT_EQ(boxesAfterDialog, 0u);
  ASSERT_EQ(MessageBoxes().size(), 1u);
  EXPECT_EQ(MessageBoxes()[0].text, "Return to main menu?");
}
