/*
 * Answers cashier requests locally against the account store's online account, in place of a
 * cashier service. AnswerCashierRequest decodes the key-value request and dispatches on its
 * command. Queries encode figures, the card on file, the user, order types or the order log.
 * DEPOSIT and WITHDRAW check the amount, the order type, the limits, the card and the security
 * code in a fixed order, and the first failure becomes the refusal. Only then does PlaceOrder
 * commit the order and the balance change together. Every answer starts with command and answer
 * tags; a refusal adds errormsg.
 */
#include "mainclient/CashierDesk.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <utility>

#include "framework/game/ProtocolNames.h"
#include "mainclient/CardCheck.h"
#include "framework/link/Comm.h"
#include "framework/link/KeyValueList.h"
#include "framework/link/Text.h"
#include "framework/link/Cents.h"

namespace {

// The commands IsCashierRequest accepts; AnswerCashierRequest answers any command it does not
// match with ENDMODULE.
constexpr const char* kRequests[] = {"GETUSER",  "GETVALIDCARDS", "GETACCOUNTINFO",      "GETORDERTYPEINFO",
                                     "GETCREDITCARDINFO", "DEPOSIT", "WITHDRAW", "REQUESTSECURITYCODE",
                                     "GETORDERLOG", "ENDMODULE"};
constexpr std::int64_t kDay = 24 * 60 * 60;
// 32 symbols, so each letter of a security code uses one base-32 digit of the random value.
constexpr char kCodeLetters[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

// Works on the magnitude so the remainder is never negative, then adds the sign: -12345 gives
// "-123.45", 5 gives "0.05".
std::string Money(std::int64_t cents) {
  const std::int64_t whole = cents < 0 ? -cents : cents;
  char text[40];
  std::snprintf(text, sizeof text, "%s%lld.%02lld", cents < 0 ? "-" : "", static_cast<long long>(whole / 100),
                static_cast<long long>(whole % 100));
  return text;
}

// snprintf cuts a result longer than 199 characters.
std::string Fill(const char* format, const std::string& value) {
  char text[200];
  std::snprintf(text, sizeof text, format, value.c_str());
  return text;
}

// A missing tag reads as "", so later comparisons and sscanf never get null.
const char* Value(const CKeyValueList& request, const char* tag) {
  const char* v = request.GetValue(tag);
  return v ? v : "";
}

// The answer under construction.
class CAnswer {
 public:
  CAnswer(const char* command, const char* answer) {
    tags_.Add("command", command);
    tags_.Add("answer", answer);
  }
  void Add(const char* tag, const std::string& value) { tags_.Add(tag, value.c_str()); }
  // Encode's buffer is released here with free; a null result becomes "".
  std::string Text() const {
    char* text = tags_.Encode();
    std::string out = text ? text : "";
    std::free(text);
    return out;
  }

 private:
  CKeyValueList tags_;
};

std::string Refuse(const char* command, const std::string& why) {
  CAnswer a(command, game::kAnswerFail);
  a.Add("errormsg", why);
  return a.Text();
}

// The first type whose protocol id matches, ignoring case; nullptr when none does.
const OnlineOrderType* FindType(const OnlineAccount& account, const char* protocolId) {
  for (const OnlineOrderType& t : account.orderTypes) {
    if (StrICmp(t.protocolId.c_str(), protocolId) == 0) return &t;
  }
  return nullptr;
}

// The amount as the cashier reads it, in cents; 0 when it is no sum above 0.
int ReadAmount(const CKeyValueList& request, std::int64_t* cents) {
  double amount = 0.0;
  // sscanf takes the leading number and ignores trailing text, so "12.5x" reads as 12.5. NaN,
  // infinity, zero and negative amounts are refused.
  if (std::sscanf(Value(request, "amount"), "%lf", &amount) != 1 || !std::isfinite(amount) || !(amount > 0.0)) {
    return 0;
  }
  // A positive amount that CentsOf turns into 0 cents is still refused.
  return CentsOf(amount, cents) && *cents > 0 ? 1 : 0;
}

// The sums stop at kMaxCents, the most any figure they are held against can
// be; an order is no more than that either, so no sum overflows.
std::int64_t CardDepositsSince(const OnlineAccount& a, std::int64_t since, std::int64_t* count) {
  std::int64_t sum = 0;
  *count = 0;
  // Counts only positive credit-card orders placed strictly after since; INT64_MIN covers every
  // order.
  for (const OnlineOrder& o : a.orders) {
    if (o.placedAt > since && o.amount > 0 && StrICmp(o.type.c_str(), "creditcard") == 0) {
      sum = std::min(sum + o.amount, kMaxCents);
      ++*count;
    }
  }
  return sum;
}

// Deposits (sign 1) or withdrawals (sign -1) of the last 30 days, as a sum above 0.
std::int64_t MovedSince(const OnlineAccount& a, std::int64_t since, int sign) {
  std::int64_t sum = 0;
  for (const OnlineOrder& o : a.orders) {
    // Multiplying by sign turns a stored withdrawal of -5000 into 5000 for the -1 sum; orders of
    // the other direction are skipped.
    if (o.placedAt > since && o.amount * sign > 0) sum = std::min(sum + o.amount * sign, kMaxCents);
  }
  return sum;
}

std::int64_t CurrentSecurityLimit(const OnlineAccount& a) {
  std::int64_t count = 0;
  // Limit minus all card deposits ever made: a limit of 100000 with deposits of 30000 and 50000
  // leaves 20000. The result is never below 0.
  const std::int64_t left = a.figures.securityLimit - CardDepositsSince(a, INT64_MIN, &count);
  return left > 0 ? left : 0;
}

// The refusal text of an amount outside [minimum, maximum] (0: none), or "".
std::string OutsideLimits(std::int64_t amount, std::int64_t minimum, std::int64_t maximum, const char* maxText) {
  // A bound of 0 is no bound.
  if (minimum && amount < minimum) return Fill(kRefuseTypeMinimum, Money(minimum));
  if (maximum && amount > maximum) return Fill(maxText, Money(maximum));
  return "";
}

// The refusal of an amount against the type's bounds, the account's
// maximum per order and its 30-day figure, or "". sign: 1 deposit, -1
// withdrawal.
std::string OutsideAllLimits(const OnlineAccount& a, const OnlineOrderType& type, std::int64_t amount,
                             std::int64_t now, int sign) {
  const bool deposit = sign > 0;
  // The order type's own bounds are checked first, then the account's maximum per order, then the
  // 30-day figure; the first refusal wins.
  std::string why = OutsideLimits(amount, deposit ? type.minDeposit : type.minWithdraw,
                                  deposit ? type.maxDeposit : type.maxWithdraw, kRefuseTypeMaximum);
  if (why.empty()) {
    why = OutsideLimits(amount, 0, deposit ? a.figures.maxDeposit : a.figures.maxWithdraw, kRefuseOrderMaximum);
  }
  const std::int64_t month = deposit ? a.figures.maxDepositPer30Days : a.figures.maxWithdrawPer30Days;
  // The new amount counts toward the window: with a figure of 100000 and 80000 already moved,
  // 30000 gives 110000 and is refused.
  if (why.empty() && month && MovedSince(a, now - 30 * kDay, sign) + amount > month) {
    why = Fill(kRefuse30Days, Money(month));
  }
  return why;
}

std::string Placed(CAccountStore& store, const char* command, const OnlineOrder& order, const OnlineCard* card,
                   const char* message) {
  std::int64_t id = 0;
  // Any store failure becomes the generic store refusal. The message shows the magnitude because
  // withdrawals are stored negative.
  if (!store.PlaceOrder(order, card, &id)) return Refuse(command, kRefuseStore);
  CAnswer a(command, game::kAnswerOk);
  a.Add("MESSAGE", Fill(message, Money(order.amount < 0 ? -order.amount : order.amount)));
  a.Add("ORDERID", std::to_string(id));
  return a.Text();
}

std::string Deposit(CAccountStore& store, const CKeyValueList& request, std::int64_t now) {
  constexpr const char* kCommand = "DEPOSIT";
  const OnlineAccount& a = store.Online();
  std::int64_t amount = 0;
  if (!ReadAmount(request, &amount)) return Refuse(kCommand, kRefuseAmount);
  const OnlineOrderType* type = FindType(a, Value(request, "type"));
  // Only the creditcard type takes deposits.
  if (!type || StrICmp(type->protocolId.c_str(), "creditcard") != 0) return Refuse(kCommand, kRefuseDepositType);
  const std::string why = OutsideAllLimits(a, *type, amount, now, 1);
  if (!why.empty()) return Refuse(kCommand, why);
  std::int64_t count = 0;
  // The 24-hour count is checked before the 24-hour sum; with a count limit of 3 and three card
  // deposits in the last day, a fourth is refused.
  const std::int64_t day = CardDepositsSince(a, now - kDay, &count);
  if (a.figures.max24HourCardDepositCount && count >= a.figures.max24HourCardDepositCount) {
    return Refuse(kCommand, Fill(kRefuse24HourCount, std::to_string(a.figures.max24HourCardDepositCount)));
  }
  if (a.figures.max24HourCardDeposit && day + amount > a.figures.max24HourCardDeposit) {
    return Refuse(kCommand, Fill(kRefuse24HourSum, Money(a.figures.max24HourCardDeposit)));
  }
  // A card on file is used as it is. Without one, the card comes from the request and must be one
  // of the accepted types and pass CardRefusal. It is then handed to Placed to be put on file with
  // the order.
  OnlineCard card = a.card;
  if (!a.hasCard) {
    card = {Value(request, "cardtype"), Value(request, "number"),   Value(request, "expdate"),
            Value(request, "name"),     Value(request, "startdate"), Value(request, "issueno"),
            Value(request, "bankname"), Value(request, "bankphone")};
    bool accepted = false;
    for (const std::string& t : a.cardTypes) accepted = accepted || StrICmp(t.c_str(), card.cardType.c_str()) == 0;
    if (!accepted) return Refuse(kCommand, kRefuseCardType);
    const std::string why = CardRefusal(card, now);
    if (!why.empty()) return Refuse(kCommand, why);
  }
  // The security code is asked for only when the amount exceeds what remains of the security
  // limit.
  if (amount > CurrentSecurityLimit(a) && a.securityCode != Value(request, "securitycode")) {
    return Refuse(kCommand, kRefuseSecurityCode);
  }
  // The comment keeps the last four digits; a number of four digits or fewer is kept whole.
  const std::string last4 = card.number.size() > 4 ? card.number.substr(card.number.size() - 4) : card.number;
  // The id 0 is a placeholder; PlaceOrder makes the real id.
  const OnlineOrder order{0, now, type->protocolId, kOrderAccepted, amount, type->depositService,
                          card.cardType + " ending " + last4};
  return Placed(store, kCommand, order, a.hasCard ? nullptr : &card, "Your deposit of $%s has been booked.");
}

std::string Withdraw(CAccountStore& store, const CKeyValueList& request, std::int64_t now) {
  constexpr const char* kCommand = "WITHDRAW";
  const OnlineAccount& a = store.Online();
  std::int64_t amount = 0;
  if (!ReadAmount(request, &amount)) return Refuse(kCommand, kRefuseAmount);
  const OnlineOrderType* type = FindType(a, Value(request, "type"));
  const bool wire = type && StrICmp(type->protocolId.c_str(), "wiretransfer") == 0;
  // Only wire transfers and bank drafts take withdrawals.
  if (!type || (!wire && StrICmp(type->protocolId.c_str(), "bankdraft") != 0)) {
    return Refuse(kCommand, kRefuseWithdrawType);
  }
  const std::string why = OutsideAllLimits(a, *type, amount, now, -1);
  if (!why.empty()) return Refuse(kCommand, why);
  // Unlike a deposit, a withdrawal always needs the security code, and it is checked before the
  // balance.
  if (a.securityCode != Value(request, "securitycode")) return Refuse(kCommand, kRefuseSecurityCode);
  if (amount > a.balance) return Refuse(kCommand, kRefuseBalance);
  const std::string account = Value(request, "accountno");
  const std::string comment = wire ? "Wire transfer to account " + account : "Bank draft to the address on file";
  // Withdrawals are stored as negative amounts, which MovedSince and Money rely on.
  const OnlineOrder order{0, now, type->protocolId, kOrderAccepted, -amount, type->withdrawService, comment};
  return Placed(store, kCommand, order, nullptr, "Your withdrawal of $%s has been booked.");
}

std::string NewSecurityCode(CAccountStore& store, std::uint64_t random) {
  std::string code;
  // Takes the lowest base-32 digit of random for each letter, so the same random always gives the
  // same code.
  for (int i = 0; i < kSecurityCodeLength; ++i) {
    code += kCodeLetters[random % (sizeof kCodeLetters - 1)];
    random /= sizeof kCodeLetters - 1;
  }
  // If the store cannot be written, SetSecurityCode keeps the old code and the refusal says the
  // store failed.
  if (!store.SetSecurityCode(code)) return Refuse("REQUESTSECURITYCODE", kRefuseStore);
  CAnswer a("REQUESTSECURITYCODE", game::kAnswerOk);
  a.Add("MESSAGE", "A new security code has been made; your old code is no longer valid.");
  return a.Text();
}

void AddOrder(CAnswer& a, const OnlineOrder& o) {
  const std::time_t at = static_cast<std::time_t>(o.placedAt);
  std::tm when{};
  char date[32] = "";
  // The date is UTC; it stays "" when gmtime_r fails.
  if (gmtime_r(&at, &when)) std::strftime(date, sizeof date, "%Y-%m-%d %H:%M", &when);
  // Each order adds the same seven tags, so a log answer repeats them once per order.
  a.Add("orderid", std::to_string(o.id));
  a.Add("date", date);
  a.Add("type", o.type);
  a.Add("state", o.state);
  a.Add("amount", Money(o.amount));
  a.Add("service", Money(o.service));
  a.Add("comment", o.comment);
}

}  // namespace

std::string OrderLog(const OnlineAccount& account) {
  // A packet longer than a link end takes is never delivered: a long
  // account's log keeps its newest orders that fit, with room to spare
  // for the relay's own tags.
  std::size_t room = kMaxPacketText / 2;
  // Walks back from the newest order, measuring each one encoded on its own plus one byte. It
  // stops at the first order that does not fit in half a packet. With room 4000 and orders of 1501
  // bytes, two fit (4000, 2499, 998) and the third does not. The kept orders are then sent oldest
  // first.
  std::size_t first = account.orders.size();
  while (first > 0) {
    CAnswer one("", "");
    AddOrder(one, account.orders[first - 1]);
    const std::size_t size = one.Text().size() + 1;
    if (size > room) break;
    room -= size;
    --first;
  }
  CAnswer a("GETORDERLOG", game::kAnswerOk);
  for (std::size_t i = first; i < account.orders.size(); ++i) AddOrder(a, account.orders[i]);
  return a.Text();
}

namespace {

std::string AccountInfo(const OnlineAccount& account) {
  const OnlineFigures& f = account.figures;
  CAnswer a("GETACCOUNTINFO", game::kAnswerOk);
  a.Add("ACCOUNTSUM", Money(account.balance));
  a.Add("securitylimit", Money(f.securityLimit));
  // What may still be deposited by card before a security code is needed.
  a.Add("currentsecuritylimit", Money(CurrentSecurityLimit(account)));
  a.Add("maxdepositper30days", Money(f.maxDepositPer30Days));
  a.Add("maxwithdrawper30days", Money(f.maxWithdrawPer30Days));
  a.Add("maxdeposit", Money(f.maxDeposit));
  a.Add("maxwithdraw", Money(f.maxWithdraw));
  a.Add("max24hourcarddeposit", Money(f.max24HourCardDeposit));
  a.Add("max24hourcarddepositcount", std::to_string(f.max24HourCardDepositCount));
  return a.Text();
}

std::string CardInfo(const OnlineAccount& account) {
  CAnswer a("GETCREDITCARDINFO", game::kAnswerOk);
  // Without a card on file, only the four main tags are sent, all empty.
  if (!account.hasCard) {
    for (const char* tag : {"CARDTYPE", "NUMBER", "EXPDATE", "NAME"}) a.Add(tag, "");
    return a.Text();
  }
  static constexpr std::pair<const char*, std::string OnlineCard::*> kCardTags[] = {
      {"CARDTYPE", &OnlineCard::cardType},   {"NUMBER", &OnlineCard::number},
      {"EXPDATE", &OnlineCard::expDate},     {"NAME", &OnlineCard::name},
      {"startdate", &OnlineCard::startDate}, {"issueno", &OnlineCard::issueNo},
      {"bankname", &OnlineCard::bankName},   {"bankphone", &OnlineCard::bankPhone}};
  OnlineCard shown = account.card;
  // All but the last four digits stay with the main client.
  for (std::size_t i = 0; i + 4 < shown.number.size(); ++i) shown.number[i] = '*';
  // The table pairs each tag with a pointer to a member, so the tags and fields are listed once
  // and read in that order.
  for (const auto& [tag, field] : kCardTags) a.Add(tag, shown.*field);
  return a.Text();
}

std::string User(const OnlineUser& u) {
  static constexpr std::pair<const char*, std::string OnlineUser::*> kUserTags[] = {
      {"pin", &OnlineUser::pin},         {"name", &OnlineUser::name},         {"address1", &OnlineUser::address1},
      {"address2", &OnlineUser::address2}, {"address3", &OnlineUser::address3}, {"zipcode", &OnlineUser::zipcode},
      {"town", &OnlineUser::town},       {"state", &OnlineUser::state},       {"country", &OnlineUser::country}};
  CAnswer a("GETUSER", game::kAnswerOk);
  for (const auto& [tag, field] : kUserTags) a.Add(tag, u.*field);
  return a.Text();
}

std::string OrderTypes(const OnlineAccount& account) {
  CAnswer a("GETORDERTYPEINFO", game::kAnswerOk);
  // Seven tags are repeated for each order type, in the account's order.
  for (const OnlineOrderType& t : account.orderTypes) {
    a.Add("type", t.protocolId);
    a.Add("depositservice", Money(t.depositService));
    a.Add("mindeposit", Money(t.minDeposit));
    a.Add("maxdeposit", Money(t.maxDeposit));
    a.Add("withdrawservice", Money(t.withdrawService));
    a.Add("minwithdraw", Money(t.minWithdraw));
    a.Add("maxwithdraw", Money(t.maxWithdraw));
  }
  return a.Text();
}

}  // namespace

int IsCashierRequest(const char* packet) {
  CKeyValueList list;
  list.Decode(packet);
  const char* command = list.GetValue("command");
  // 0 when the packet has no command tag or its command is not one of kRequests; the match ignores
  // case.
  if (!command) return 0;
  for (const char* name : kRequests) {
    if (StrICmp(command, name) == 0) return 1;
  }
  return 0;
}

// The caller supplies now and random, so the clock and the code letters come from outside. Every
// command is matched ignoring case.
std::string AnswerCashierRequest(CAccountStore& store, const char* request, std::int64_t now, std::uint64_t random) {
  CKeyValueList list;
  list.Decode(request);
  const std::string command = Value(list, "command");
  const OnlineAccount& account = store.Online();
  auto is = [&](const char* name) { return StrICmp(command.c_str(), name) == 0; };
  if (is("GETUSER")) return User(account.user);
  if (is("GETVALIDCARDS")) {
    CAnswer a("GETVALIDCARDS", game::kAnswerOk);
    for (const std::string& t : account.cardTypes) a.Add("type", t);
    return a.Text();
  }
  if (is("GETACCOUNTINFO")) return AccountInfo(account);
  if (is("GETORDERTYPEINFO")) return OrderTypes(account);
  if (is("GETCREDITCARDINFO")) return CardInfo(account);
  if (is("DEPOSIT")) return Deposit(store, list, now);
  if (is("WITHDRAW")) return Withdraw(store, list, now);
  if (is("REQUESTSECURITYCODE")) return NewSecurityCode(store, random);
  if (is("GETORDERLOG")) return OrderLog(account);
  return CAnswer("ENDMODULE", game::kAnswerOk).Text();
}
