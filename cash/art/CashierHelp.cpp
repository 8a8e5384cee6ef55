/*
 * Builds the cashier's help page as one HTML string, rebuilt on every call with no state kept
 * between calls. Three fixed sections (head, screen, dialog) are joined first, then tables of
 * order types and their fields are appended through Row. Order names and times are read from
 * gOrderTypes, field lengths from the sizes of OrderForm's members through TAKES, card prefixes
 * from gCardTypes and the offline cap from kOfflineBalanceCapCents through Money. A change to
 * those tables or fields therefore shows on the page without editing its text.
 */
#include "cash/art/CashierHelp.h"

#include <cstdint>

#include "cash/CardTypes.h"
#include "cash/OfflineServer.h"
#include "cash/OrderForm.h"
#include "cash/OrderTypes.h"

namespace cash::art {
namespace {

// Characters a form field takes, its terminating zero left out.
#define TAKES(field) std::to_string(sizeof(OrderForm::field) - 1)

// Truncating division splits off whole dollars for FormatThousands, which fills a buffer of
// kThousandsSize chars, and the remainder becomes the cents. Cents under 10 get a leading zero:
// 100005 gives whole 1000 and rest 5, so the result ends in ".05", while 50 cents ends in ".50".
std::string Money(std::int64_t cents) {
  char whole[kThousandsSize];
  FormatThousands(static_cast<double>(cents / 100), whole);
  const int rest = static_cast<int>(cents % 100);
  return std::string("$") + whole + "." + (rest < 10 ? "0" : "") + std::to_string(rest);
}

// Each cell is pasted as it stands, so markup inside a cell is kept and characters such as < are
// not escaped.
std::string Row(std::initializer_list<std::string> cells) {
  std::string row = "<tr>";
  for (const std::string& cell : cells) row += "<td>" + cell + "</td>";
  return row + "</tr>\n";
}

// Indexes gOrderTypes without a range check, so type must be a valid index of that table.
std::string Name(int type) { return gOrderTypes[type].name; }

// Builds one clause per gCardTypes row and puts ", " only between clauses, so one row gives no
// separator and an empty table gives an empty string.
std::string CardDigits() {
  std::string text;
  for (const CardTypeRow& card : gCardTypes) {
    if (!text.empty()) text += ", ";
    text += std::string(card.displayName) + " numbers start with " + card.leadingDigit;
  }
  return text;
}

// Opens html and body; CashierHelpPage appends every other section after it and closes both tags
// at its end.
constexpr char kHead[] =
    "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Cashier help</title>\n"
    "<style>body{font-family:sans-serif;max-width:60em;margin:1em auto;padding:0 1em}"
    "table{border-collapse:collapse}th,td{border:1px solid #888;padding:2px 8px;text-align:left}"
    "th{background:#063}th{color:#fff}</style></head><body>\n<h1>Cashier</h1>\n"
    "<p>The cashier moves money into your casino account (a deposit) and out of it (a withdrawal). "
    "Online it works on your real account through the main client; offline it only changes your local "
    "play-for-fun balance, and no real money is transferred.</p>\n";

// Fixed text for the main screen's buttons, keys and result box; no figures in it come from
// tables.
constexpr char kScreen[] =
    "<h2>The cashier's screen</h2>\n<ul>\n"
    "<li>Your name and balance stand at the top.</li>\n"
    "<li>DEPOSIT (or D) and WITHDRAW (or W) choose what CONTINUE does; the text under them tells how the "
    "money moves.</li>\n"
    "<li>CONTINUE opens the deposit or withdraw dialog for the choice.</li>\n"
    "<li>VIEW LOG (or V) opens the account log; online only.</li>\n"
    "<li>QUIT (or Esc) closes the cashier. F1 shows this page.</li>\n"
    "</ul>\n"
    "<p>While an order is on its way the globe turns. Its result then shows in the box on the screen: "
    "online with a TransactionID to quote if you contact the casino about it. Press OK beside the box to go "
    "on. An order the casino refuses shows the reason in an INFO box; the next time you open the dialog, "
    "everything you typed for that order is there again, to mend and send.</p>\n";

// Fixed text for the dialog and the amount rules that every amount row below refers to with "as
// above".
constexpr char kDialog[] =
    "<h2>The deposit and withdraw dialog</h2>\n"
    "<p>Each tab is one order type. The panel on the left shows your name and balance and, for the chosen "
    "type, <b>Amount</b> (its limits), <b>Time</b> (how long the money takes) and <b>Service Charge</b>; "
    "online the credit card also shows <b>Important</b>: how many card deposits and how much a day your "
    "account takes. OK (or Enter) sends the order of the credit card, bank draft and wire transfer pages; "
    "the other pages only tell you what to do, and OK closes them (on the Security Code page after asking for "
    "a new code when you ticked it). Cancel (or Esc) closes the dialog without "
    "sending anything. Changing tabs clears what was typed on the tab you leave. Help opens this page.</p>\n"
    "<h3>Amounts</h3>\n"
    "<p>Every amount field takes whole US dollars in digits only, for example 150 or 1000: no cents, points, "
    "commas, signs or blanks. OK and Enter treat the field alike: an amount such as 150.75, 1,000 or -500, or "
    "an empty field, is refused with a message saying what the field takes, and the dialog stays open with "
    "what you typed. An amount is never read as some other sum.</p>\n";

}  // namespace

// The order of the appends is the order on the page. kHead must come first and the closing tags
// last, because kHead opens body and the last append closes it.
std::string CashierHelpPage() {
  std::string page = kHead;
  page += kScreen;
  page += kDialog;

  // Each deposit row takes its Time cell from the same gOrderTypes entry as its name; the security
  // code row has no time and shows "-".
  page += "<h3>Deposit</h3>\n<table>\n<tr><th>Order type</th><th>What it does</th><th>Time</th></tr>\n";
  page += Row({Name(kOrderCreditCard), "The money is taken from your credit card at once.",
               gOrderTypes[kOrderCreditCard].timeText});
  page += Row({Name(kOrderBankDraftDeposit),
               "Instructions: send a bank draft or personal check in US dollars by registered mail, with your "
               "name, address and PIN. The page shows your PIN. Nothing is sent from the dialog.",
               gOrderTypes[kOrderBankDraftDeposit].timeText});
  page += Row({Name(kOrderMoneyTransfer),
               "Instructions: make a money transfer payable to the casino at a Kestrup office and write your "
               "PIN in its message field. The page shows your PIN. Nothing is sent from the dialog.",
               gOrderTypes[kOrderMoneyTransfer].timeText});
  page += Row({Name(kOrderSecurityCode), "What the security code is for, and the request for a new one.", "-"});
  page += "</table>\n";

  // The heading uses the order type's own name, so a renamed type renames the heading too.
  page += "<h3>" + Name(kOrderCreditCard) + " fields</h3>\n<table>\n<tr><th>Field</th><th>What it takes</th></tr>\n";
  page += Row({"1. Enter deposit amount", "Whole US dollars, as above."});
  page += Row({"2. Credit Card Type", "One of the cards your account accepts, picked from the list."});
  // TAKES gives sizeof of the OrderForm member minus its terminating zero, so a char[20]
  // cardNumber would print "19". The card prefixes follow from CardDigits.
  page += Row({"Credit Card No.", "The card's number in digits only, no blanks: more than 9 and at most " +
                                      TAKES(cardNumber) + " digits. " + CardDigits() + "."});
  page += Row({"Date of Expiry", "Month and year as four digits, mmyy: 0927 is September 2027. The month is 01 "
                                 "to 12, and a card that has expired is refused."});
  page += Row({"Start date (if available)", "Month and year, mmyy, when your card shows one; it must not lie in "
                                            "the future."});
  page += Row({"Cardholder (name)", "Your name as on the card: at least 3 and at most " + TAKES(cardholder) +
                                        " characters."});
  page += Row({"Issue No. (if available)", "At most " + TAKES(issueNo) + " characters, when your card has one."});
  page += Row({"3. Name of Issuing Bank", "At most " + TAKES(bankName) + " characters, from the back of your card."});
  page += Row({"Telephone Number", "The bank's number, at most " + TAKES(bankPhone) + " characters."});
  page += Row({"4. Enter Security Code", "Your " + TAKES(securityCode) +
                                             "-character security code, needed when a deposit is above your "
                                             "security limit; the page says how much more you can deposit "
                                             "without it."});
  // Fixed text about the card on file; nothing here is read from the form.
  page += "</table>\n<p>After your first card deposit the card is kept on file: later deposits show it and "
          "cannot change it, and only the amount and the security code are typed. A card number is checked "
          "as a card service checks it, so a mistyped digit is refused.</p>\n";

  // The withdraw table is built like the deposit table, with times from gOrderTypes.
  page += "<h3>Withdraw</h3>\n<table>\n<tr><th>Order type</th><th>What it does</th><th>Time</th></tr>\n";
  page += Row({Name(kOrderBankDraftWithdraw),
               "A bank draft in US dollars sent by registered mail to the address of your user info, shown on "
               "the page. Fields: the amount and your security code, which every withdrawal needs.",
               gOrderTypes[kOrderBankDraftWithdraw].timeText});
  page += Row({Name(kOrderWireTransfer), "The money wired to your bank account. Fields below.",
               gOrderTypes[kOrderWireTransfer].timeText});
  page += Row({Name(kOrderSecurityCode), "As on the deposit dialog.", "-"});
  page += "</table>\n";

  page += "<h3>" + Name(kOrderWireTransfer) + " fields</h3>\n<table>\n<tr><th>Field</th><th>What it takes</th></tr>\n";
  // The balance bound is only stated here; this function does not check any amount.
  page += Row({"1. Amount", "Whole US dollars, as above; never more than your balance."});
  page += Row({"2. SWIFT, ROUTING No. or ABA No.", "Choose the kind of code, then type it: a SWIFT code of at most " +
                                                       TAKES(swift) +
                                                       " characters, or (in the USA) a ROUTING or ABA number of "
                                                       "exactly 9 digits. One of them is needed."});
  // The 20 here is written into the text and is not taken from OrderForm, unlike the other
  // lengths.
  page += Row({"3. Account", "Your account number, digits only, at most 20."});
  page += Row({"Name", "The account's name, at most " + TAKES(accountName) + " characters."});
  // The size of bankAddress1 is given for all three address lines.
  page += Row({"4. Name and Address of your bank",
               "The bank's name and up to three address lines of at most " + TAKES(bankAddress1) +
                   " characters each; the name and the first line are needed."});
  // Four TAKES values, in the order zip code, town, state, country, matching the row's title.
  page += Row({"Zip Code, City, State, Country",
               "At most " + TAKES(bankZipCode) + ", " + TAKES(bankTown) + ", " + TAKES(bankState) + " and " +
                   TAKES(bankCountry) + " characters; the city and the country are needed."});
  page += Row({"5. Enter Security Code", "Your " + TAKES(securityCode) + "-character security code."});
  page += "</table>\n";

  // The heading is the security code type's name; the paragraph after it is fixed.
  page += "<h3>" + Name(kOrderSecurityCode) +
          "</h3>\n<p>The security code guards your account: every withdrawal needs it, and so does a card "
          "deposit above your security limit, the sum you can deposit by card without it. The code is sent by "
          "regular mail. Tick <i>Yes, send me a Security Code</i> and confirm to ask for a new one: your old "
          "code is invalid at once, and the new one takes up to three weeks to arrive, so only ask when you have "
          "lost the old one or think someone else knows it.</p>\n";

  // Names the limits but gives no figures; the figures come from the account and are shown in the
  // dialog.
  page += "<h2>Limits</h2>\n<p>Each order type has a minimum and a maximum, shown under <b>Amount</b> on the "
          "panel. Your account adds its own limits: the most per order, the most per 30 days (a withdrawal's "
          "does not count money you deposited), how many card deposits and how much by card per 24 hours, and "
          "the security limit. A withdrawal is never more than your balance. An order beyond a limit is refused "
          "with the limit it passed.</p>\n"
          "<p>The figures are your account's own, set by the casino: the panel shows each order type's minimum, "
          "maximum and service charge, and the deposit page how much more you can deposit without the security "
          "code.</p>\n";

  page += "<h2>Service charge</h2>\n<p><b>Service Charge</b> on the panel is what the casino charges for an "
          "order of that type, in US dollars; None means nothing. Your own bank may charge as well: receiving "
          "a wire transfer usually costs about 10 USD. The charge of each order is listed in the account log's "
          "Charge column; the amount you enter is what moves on your casino balance. Offline nothing is "
          "charged.</p>\n";

  page += "<h2>Account log</h2>\n<p>VIEW LOG lists your orders, the newest first, under your name and current "
          "balance. Its columns: <b>Date</b> (UTC), <b>Id#</b> (the TransactionID), <b>Type</b> (the order "
          "type), <b>State</b>, <b>Amount</b> (a withdrawal with a minus), <b>Charge</b> (the service charge) "
          "and <b>Comment</b> (the card or the account the money went to). The log is kept by the main client "
          "and is only there online.</p>\n";

  // The offline cap is the only number on the page computed at run time, formatted by Money from
  // cents.
  page += "<h2>Online and offline</h2>\n<p><b>Online</b> the main client keeps your account: it answers each "
          "order, checks it against every limit and your security code, and books it at once.</p>\n"
          "<p><b>Offline</b> (play for fun) the dialog titles say so, and "
          "deposits and withdrawals change only your local play balance: no card, bank or code is asked for, "
          "and no limit or charge applies, but the play balance can hold at most " +
          Money(kOfflineBalanceCapCents) +
          ": a deposit that would pass it leaves the balance as it was. You cannot withdraw more than the "
          "balance, and there is no account log.</p>\n";
  // Closes the body and html elements that kHead opened.
  page += "</body></html>\n";
  return page;
}

#undef TAKES

}  // namespace cash::art
