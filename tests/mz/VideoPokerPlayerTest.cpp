// The Video Poker program where players meet trouble: Help and Options by
// button and key, the result shown only once the cards show it, animations
// off, a second HOLD press, Bet max on credits for fewer coins, an Insert the
// money does not cover, the texts of a bad MONEYWON or MONEYLEFT and a
// missing button-data file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/shell/Buttons.h"
#include "framework/shell/ShellGlobals.h"
#include "mz/VideoPokerButtons.h"
#include "mz/VideoPokerClient.h"
#include "mz/VideoPokerLayout.h"
#include "mz/VideoPokerMachine.h"
#include "platform/include/plat/headless.h"
#include "platform/include/plat/window.h"
#include "tests/mz/VideoPokerRun.h"
#include "tests/support/StackedDeck.h"
#include "tests/support/TempFolder.h"

namespace {

using R = VideoPokerRun;
using plat::headless::MessageBoxes;
using namespace mz;

std::vector<plat::COLORREF> Pixels(const Area& a) {
  std::vector<plat::COLORREF> pixels;
  for (int y = a.y; y < a.y + a.height; ++y) {
    for (int x = a.x; x < a.x + a.width; ++x) pixels.push_back(R::ScreenPixel(x, y));
  }
  return pixels;
}

// The client packets of this command, in order.
std::vector<std::string> Sent(const R& run, const std::string& command) {
  std::vector<std::string> found;
  for (const auto& p : run.packets) {
    if (p.channel == 1 && p.text.find("command=" + command + "&") != std::string::npos) found.push_back(p.text);
  }
  return found;
}

int SoundsNamed(const std::string& name) {
  int n = 0;
  for (const auto& s : plat::headless::Sounds()) n += s.name.find(name) != std::string::npos ? 1 : 0;
  return n;
}

void WriteCasinoCfg(int animations) {
  // maximised 0, animations, sound effects 1, music 0, reserved 0
  const char cfg[10] = {0, 0, static_cast<char>(animations), 0, 1, 0, 0, 0, 0, 0};
  WriteFile("../../Casino.cfg", std::string(cfg, sizeof cfg));
}

void Char(char c) { plat::headless::PostChar(gMainWindow, c, plat::FALSE); }

// Help and Options answer their buttons and the 'p' and 'o' keys in every
// state; the machine's loop runs its frame timer, and its hand cursor is
// resource 132.
TEST(VideoPokerPlayer, HelpAndOptionsAnswerButtonsAndKeys) {
  R run;
  hx::QueueDeck("2S 7H 9D JC KS");
  hx::QueueDeck("2S 7H 9D JC KS");
  int timers = 0, cursor = 0, otherCursor = 1;
  run.When(R::Choosing, [&] {
    timers = plat::headless::RunningTimers();
    cursor = plat::LoadCursor(gInstance, 132) != nullptr;
    otherCursor = plat::LoadCursor(gInstance, 106) != nullptr;
    R::ClickButton(kButtonHelp);
    Char('p');
    R::ClickButton(kButtonOptions);
    Char('o');
    R::ClickButton(kButtonInsert1 + 1);
  });
  run.When([] { return R::Record()->credits == 5; }, [] { R::ClickButton(kButtonBetOne); });
  run.When([] { return R::Record()->coinsBet == 1; }, [] { R::ClickButton(kButtonDeal); });
  run.When(R::Holding, [] {
    R::ClickButton(kButtonOptions);
    Char('p');
    R::ClickButton(kButtonDeal);
  });
  run.When(R::Choosing, [] { R::Quit(); });
  EXPECT_EQ(run.Run(), 0);
  EXPECT_EQ(timers, 1);
  EXPECT_EQ(cursor, 1);
  EXPECT_EQ(otherCursor, 0);
  ASSERT_EQ(plat::headless::ShellOpens().size(), 3u);
  for (const auto& page : plat::headless::ShellOpens()) EXPECT_NE(page.find("dp.htm"), std::string::npos);
  ASSERT_EQ(plat::headless::Dialogs().size(), 3u);
  for (const auto& d : plat::headless::Dialogs()) EXPECT_EQ(d.title, "Video Poker Configuration");
}

// Escape that cancels the options dialog is let go over the machine: that
// release asks nothing; an Escape pressed and let go in the window asks
// "Return to main menu?", and OK leaves.
TEST(VideoPokerPlayer, OnlyAnEscapePressedInTheWindowAsksToQuit) {
  R run;
  hx::QueueDeck("2S 7H 9D JC KS");
  std::size_t boxesAfterDialog = 99;
  run.When(R::Choosing, [] {
    Char('o');
    plat::headless::PostKey(gMainWindow, plat::VK_ESCAPE, plat::FALSE, plat::FALSE);
  });
  run.When(R::AfterFrames(3), [&] {
    boxesAfterDialog = MessageBoxes().size();
    plat::headless::PostKey(gMainWindow, plat::VK_ESCAPE, plat::TRUE, plat::FALSE);
    plat::headless::PostKey(gMainWindow, plat::VK_ESCAPE, plat::FALSE, plat::FALSE);
  });
  EXPECT_EQ(run.Run(), 0);
  EXPECT_EQ(plat::headless::Dialogs().size(), 1u);
  EXPECT_EQ(boxesAfterDialog, 0u);
  ASSERT_FALSE(MessageBoxes().empty());
  EXPECT_EQ(MessageBoxes()[0].text, "Return to main menu?");
  EXPECT_EQ(run.handBacks, 1);
}

// Four aces held, a two drawn: while the new card turns, WIN and CREDITS
// still show what they showed before the draw; once it lies face up they
// show the $100 won and $120 of credits.
TEST(VideoPokerPlayer, WinAndCreditsWaitForTheCards) {
  R run;
  hx::QueueDeck("AS AH AD AC KS 2C");
  hx::QueueDeck("2S 7H 9D JC KS");
  std::vector<plat::COLORREF> wonBefore, creditsBefore, wonTurning, creditsTurning, wonAfter, creditsAfter;
  double wonKnown = 0;
  run.When(R::Choosing, [] { R::ClickButton(kButtonInsert1 + 2); });
  run.When([] { return R::Record()->credits == 25; }, [] { R::ClickButton(kButtonBetMax); });
  run.When(R::Holding, [] {
    for (int n = 0; n < 4; ++n) R::ClickButton(kButtonHold1 + n);
  });
  run.When([] { return R::Record()->hand[3].hold == 1; }, [&] {
    wonBefore = Pixels(kWonMeter);
    creditsBefore = Pixels(kCreditsMeter);
    R::ClickButton(kButtonDeal);
  });
  run.When([] { return R::InState(kFlipFinal) && R::Record()->flipPhase[4] > 300; }, [&] {
    wonKnown = R::Record()->moneyWon;
    wonTurning = Pixels(kWonMeter);
    creditsTurning = Pixels(kCreditsMeter);
  });
  run.When(R::Choosing, [&] {
    wonAfter = Pixels(kWonMeter);
    creditsAfter = Pixels(kCreditsMeter);
    R::Quit();
  });
  EXPECT_EQ(run.Run(), 0);
  EXPECT_DOUBLE_EQ(wonKnown, 100.0);
  EXPECT_EQ(wonTurning, wonBefore);
  EXPECT_EQ(creditsTurning, creditsBefore);
  EXPECT_NE(wonAfter, wonBefore);
  EXPECT_NE(creditsAfter, creditsBefore);
}

// Card n shows the face of suit and value (a line down its middle).
bool ShowsCard(int n, int suit, int value) {
  const Point place = CardPlace(n), source = CardSource(suit, value);
  for (int dy = 10; dy < kCardHeight - 10; ++dy) {
    const int dx = kCardWidth / 2;
    if (R::ScreenPixel(place.x + dx, place.y + dy) != R::PictureColour(source.x + dx, source.y + dy)) return false;
  }
  return true;
}

// With animations off the cards lie face up as soon as each answer is in,
// and no flip sound plays (with them on, the turning alone takes over 40
// frames).
TEST(VideoPokerPlayer, AnimationsOffShowTheCardsAtOnce) {
  R run;
  WriteCasinoCfg(0);
  hx::QueueDeck("2S 7H 9D JC KS 3D");
  hx::QueueDeck("2S 7H 9D JC KS");
  plat::DWORD dealt = 0, drawn = 0;
  int framesToHold = -1, framesToChoose = -1, firstShown = 0, drawnShown = 0;
  run.When(R::Choosing, [] { R::ClickButton(kButtonInsert1 + 1); });
  run.When([] { return R::Record()->credits == 5; }, [] { R::ClickButton(kButtonBetOne); });
  run.When([] { return R::Record()->coinsBet == 1; }, [&] {
    plat::headless::ClearSounds();
    dealt = plat::headless::Now();
    R::ClickButton(kButtonDeal);
  });
  run.When(R::Holding, [&] {
    framesToHold = static_cast<int>((plat::headless::Now() - dealt) / 20);
    firstShown = ShowsCard(0, 3, 2);
    R::ClickButton(kButtonHold1 + 1);
    R::ClickButton(kButtonHold1 + 2);
    R::ClickButton(kButtonHold1 + 3);
    R::ClickButton(kButtonHold1 + 4);
  });
  run.When([] { return R::Record()->hand[4].hold == 1; }, [&] {
    drawn = plat::headless::Now();
    R::ClickButton(kButtonDeal);
  });
  run.When(R::Choosing, [&] {
    framesToChoose = static_cast<int>((plat::headless::Now() - drawn) / 20);
    drawnShown = ShowsCard(0, 0, 3);
    R::Quit();
  });
  EXPECT_EQ(run.Run(), 0);
  EXPECT_GE(framesToHold, 0);
  EXPECT_LE(framesToHold, 12);
  EXPECT_GE(framesToChoose, 0);
  EXPECT_LE(framesToChoose, 30);
  EXPECT_EQ(firstShown, 1);
  EXPECT_EQ(drawnShown, 1);
  EXPECT_EQ(SoundsNamed("mz_Flip.wav"), 0);
}

// A second press of a HOLD button releases the hold: FINALDEAL holds only
// the cards pressed once.
TEST(VideoPokerPlayer, ASecondHoldPressReleasesTheCard) {
  R run;
  hx::QueueDeck("2S 7H 9D JC KS 3D 4D 5D 6D");
  hx::QueueDeck("2S 7H 9D JC KS");
  int heldAfterTwo = -1;
  run.When(R::Choosing, [] { R::ClickButton(kButtonInsert1 + 1); });
  run.When([] { return R::Record()->credits == 5; }, [] { R::ClickButton(kButtonBetOne); });
  run.When([] { return R::Record()->coinsBet == 1; }, [] { R::ClickButton(kButtonDeal); });
  run.When(R::Holding, [] {
    R::ClickButton(kButtonHold1);
    R::ClickButton(kButtonHold1 + 2);
  });
  run.When([] { return R::Record()->hand[2].hold == 1; }, [] { R::ClickButton(kButtonHold1); });
  run.When([] { return R::Record()->hand[0].hold == 0; }, [&] {
    heldAfterTwo = R::Record()->hand[0].hold;
    R::ClickButton(kButtonDeal);
  });
  run.When(R::Choosing, [] { R::Quit(); });
  EXPECT_EQ(run.Run(), 0);
  EXPECT_EQ(heldAfterTwo, 0);
  const auto draws = Sent(run, "FINALDEAL");
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_NE(draws[0].find("HOLD1=no"), std::string::npos) << draws[0];
  EXPECT_NE(draws[0].find("HOLD3=yes"), std::string::npos) << draws[0];
}

// Bet max with $3 of credits at $1: the button is off (it needs five
// coins' worth) and its press changes nothing; the machine's Bet max itself
// bets the 3 coins the credits cover and deals them. Insert $100 with $80
// outside the machine is off too and, pressed all the same, only starts the
// coin-in animation.
TEST(VideoPokerPlayer, MoneyShortOfTheButton) {
  R run;
  run.startMoney = 83;
  hx::QueueDeck("2S 7H 9D JC KS");
  hx::QueueDeck("2S 7H 9D JC KS");
  double coins = -1, credits = -1, money = -1, creditsAfterInsert = -1, moneyAfterInsert = -1;
  double coinsAfterPress = -1;
  int betMaxEnabled = -1, hundredEnabled = -1, coinInSounds = -1;
  run.When(R::Choosing, [] {
    R::ClickButton(kButtonInsert1);
    R::ClickButton(kButtonInsert1);
    R::ClickButton(kButtonInsert1);
  });
  run.When([] { return R::Record()->credits == 3; }, [&] {
    betMaxEnabled = IsButtonEnabled(kButtonBetMax);
    R::ClickButton(kButtonBetMax);
    Char('m');
  });
  run.When(R::AfterFrames(2), [&] {
    coinsAfterPress = R::Record()->coinsBet;
    BetCoins(R::Record(), 5);
    ClientPressKey(R::Record(), 'D');
  });
  run.When(R::Holding, [&] {
    coins = R::Record()->coinsBet;
    credits = R::Record()->credits;
    R::ClickButton(kButtonDeal);
  });
  run.When(R::Choosing, [&] {
    money = R::Record()->money;
    hundredEnabled = IsButtonEnabled(kButtonInsert1 + 3);
    plat::headless::ClearSounds();
    const double creditsBefore = R::Record()->credits;
    InsertCredits(R::Record(), 100);
    creditsAfterInsert = R::Record()->credits - creditsBefore;
    moneyAfterInsert = R::Record()->money;
    coinInSounds = SoundsNamed("c_CoinIn.wav");
    R::Quit();
  });
  EXPECT_EQ(run.Run(), 0);
  EXPECT_EQ(betMaxEnabled, 0);
  EXPECT_DOUBLE_EQ(coinsAfterPress, 0.0);
  EXPECT_DOUBLE_EQ(coins, 3.0);
  EXPECT_DOUBLE_EQ(credits, 0.0);
  EXPECT_DOUBLE_EQ(money, 80.0);
  EXPECT_EQ(hundredEnabled, 0);
  EXPECT_DOUBLE_EQ(creditsAfterInsert, 0.0);
  EXPECT_DOUBLE_EQ(moneyAfterInsert, 80.0);
  EXPECT_EQ(coinInSounds, 1);
  const auto deals = Sent(run, "FIRSTDEAL");
  ASSERT_EQ(deals.size(), 1u);
  EXPECT_NE(deals[0].find("BET=3.000000"), std::string::npos) << deals[0];
}

// Each fault of MONEYWON and MONEYLEFT in the draw's answer ends the game
// with its own text.
TEST(VideoPokerPlayer, ABadMoneyWonOrMoneyLeftEndsWithItsText) {
  struct Case {
    const char* tag;
    bool drop;  // the tag is missing, else its value is not a number
    const char* text;
  };
  const Case cases[] = {
      {"MONEYWON", true, "CLIENT: WAITFINALDEALANSWER: Can't find tag MONEYWON"},
      {"MONEYWON", false, "CLIENT: WAITFINALDEALANSWER: Can't get moneyWon"},
      {"MONEYLEFT", true, "CLIENT: WAITFINALDEALANSWER: Can't find tag MONEYLEFT"},
      {"MONEYLEFT", false, "CLIENT: WAITFINALDEALANSWER: Can't get moneyAmount"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    R run;
    hx::QueueDeck("2S 7H 9D JC KS");
    bool changed = false;
    TheScriptedMainClient().filter = [&c, &changed](int, std::string& text) {
      const std::string tag = std::string("&") + c.tag + "=";
      const std::size_t at = text.find(tag);
      if (!changed && text.find("command=FINALDEALANSWER") != std::string::npos && at != std::string::npos) {
        changed = true;
        if (c.drop) {
          text.replace(at + 1, 1, "X");
        } else {
          text.insert(at + tag.size(), "x");
        }
      }
      return static_cast<int>(kRelayPass);
    };
    run.When(R::Choosing, [] { R::ClickButton(kButtonInsert1 + 1); });
    run.When([] { return R::Record()->credits == 5; }, [] { R::ClickButton(kButtonBetOne); });
    run.When([] { return R::Record()->coinsBet == 1; }, [] { R::ClickButton(kButtonDeal); });
    run.When(R::Holding, [] { R::ClickButton(kButtonDeal); });
    run.Run();
    EXPECT_TRUE(changed);
    int fatal = 0;
    for (const auto& box : MessageBoxes()) fatal += box.caption == "FATAL ERROR" && box.text == c.text ? 1 : 0;
    EXPECT_EQ(fatal, 1);
  }
}

// Without its button-data file the machine does not start: the box says
// which file, titled with the game's name, and the main client is never
// asked.
TEST(VideoPokerPlayer, AMissingButtonDataFileIsNamed) {
  R run;
  ASSERT_TRUE(std::filesystem::remove(run.Root() + "/games/videopoker/res/BtnData.dat"));
  EXPECT_EQ(run.Run(), 0);
  ASSERT_EQ(MessageBoxes().size(), 1u);
  EXPECT_EQ(MessageBoxes()[0].text, "Error:\nFailed to load the \"res\\BtnData.dat\" file!");
  EXPECT_EQ(MessageBoxes()[0].caption, "Video Poker");
  EXPECT_EQ(TheScriptedMainClient().connects, 0);
}

}  // namespace
