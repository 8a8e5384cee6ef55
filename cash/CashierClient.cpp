/*
 * Runs the cashier's conversation with the server as a state machine. ClientRun advances it one
 * step per call and keeps its place in r->state. Most requests take three states: Send starts the
 * packet once the link's send side is free, Sent waits until the packet goes out, and Answer
 * checks the reply's command and its "ok" before parsing it. Online start-up chains GETUSER,
 * GETVALIDCARDS, GETACCOUNTINFO, GETORDERTYPEINFO and GETCREDITCARDINFO before the menu appears. A
 * protocol failure passes through kFatal to a message box and then kFailed, after which the link
 * is handed back.
 */
#include "cash/CashierClient.h"

#include <cstdio>

#include "cash/AccountLogDialog.h"
#include "cash/CashierLayout.h"
#include "cash/CashierReaders.h"
#include "cash/CashierScreen.h"
#include "cash/OrderForm.h"
#include "cash/OrderFormBox.h"
#include "cash/OrderRequest.h"
#include "cash/OrderTypes.h"
#include "cash/RefusedOrder.h"
#include "cash/TransactionDialog.h"
#include "framework/link/Comm.h"
#include "framework/shell/ShellGlobals.h"
#include "platform/include/plat/dialog.h"

namespace cash {

// Set to 1 when the play-for-fun server's run returns -2, and cleared again by ResetRun. While it
// is set, ClientRun ends at once on quit instead of waiting for an ENDMODULE answer.
int gOfflineServerFailed = 0;

namespace {

// The requests' Send, Sent and Answer triples, plus the dialog, result and end states. They share
// r->state and ClientRun's switch with kMenu, kFatal and the other states declared outside this
// list, so a number used twice would not compile as a case label.
enum State : int {
  kSendDeposit = 1,
  kSentDeposit = 2,
  kDepositAnswer = 3,
  kSendLog = 4,
  kSentLog = 5,
  kLogAnswer = 6,
  kSendUser = 7,
  kSentUser = 8,
  kUserAnswer = 9,
  kSendAccount = 10,
  kSentAccount = 11,
  kAccountAnswer = 12,
  kSendCards = 13,
  kSentCards = 14,
  kCardsAnswer = 15,
  kSendEnd = 17,
  kSentEnd = 18,
  kEndAnswer = 19,
  kSendOrderTypes = 20,
  kSentOrderTypes = 21,
  kOrderTypesAnswer = 22,
  kSendCodeRequest = 23,
  kSentCodeRequest = 24,
  kCodeRequestAnswer = 25,
  kSendCardInfo = 30,
  kSentCardInfo = 31,
  kCardInfoAnswer = 32,
  kSendWithdraw = 33,
  kSentWithdraw = 34,
  kWithdrawAnswer = 35,
  kOpenDeposit = 36,
  kOpenWithdraw = 39,
  kShowResult = 40,
  kWaitShowing = 43,
  kEnded = 47,
  kFailed = 48,
  kRefused = 49,
};

const char kPleaseWait[] = "\n\n\n\n   PLEASE WAIT";

// Only kModeOnline counts: while the mode is still kModeUnknown this is false, just as it is
// offline.
bool Online() { return gCashierMode == kModeOnline; }

// Begins a request when the send side is free; 0 while it is not.
int BeginRequest(CComm& comm, const char* command) {
  if (!comm.IsSendFree() || !comm.BeginPacket()) return 0;
  comm.AddCommand(command);
  return 1;
}

// The state stays unchanged when the request could not begin, so the same Send state retries on
// the next ClientRun call.
void Send(CashierClientRecord* r, const char* command, int next, CComm& comm) {
  if (BeginRequest(comm, command)) r->state = next;
}

// The state advances only once SendPacket succeeds; until then the Sent state keeps retrying.
void Sent(CashierClientRecord* r, int next, CComm& comm) {
  if (comm.SendPacket()) r->state = next;
}

// Records the client-side text for ShowFatal, which runs on the next call. The received packet is
// not released here, so its errormsg can still be added.
void Fail(CashierClientRecord* r, const char* message) {
  r->message = message;
  r->state = kFatal;
}

// An answer waits, names command and says "ok". 1 to read it; 0 with the
// state moved to the fatal box (the packet kept for its errormsg) or, when
// nothing waits, nothing done.
int AnswerOk(CashierClientRecord* r, CComm& comm, const char* command, const char* wrongCommand,
             const char* notOk) {
  // Nothing has been received yet, so the Answer state stays where it is and waits.
  if (!comm.IsReceived()) return 0;
  // Each check reads from the start of the packet, so the packet is rewound before every test and
  // once more before the caller parses it.
  comm.RewindReceived();
  if (!comm.IsCommand(command)) {
    Fail(r, wrongCommand);
    return 0;
  }
  comm.RewindReceived();
  if (!comm.IsAnswer("ok")) {
    Fail(r, notOk);
    return 0;
  }
  comm.RewindReceived();
  return 1;
}

// The panel is cleared in both modes, but only online shows the please-wait box.
void StartPleaseWait(const char* text) {
  RedrawPanel(kPanelClear, 1);
  if (Online()) ShowInfoBox(kPleaseWait, text);
}

// Leaves the acknowledge button as the only marked button and redraws the button row.
void ShowAcknowledge() {
  ResetButtonMarks();
  MarkButton(kButtonAcknowledge);
  DrawMenuButtons();
}

// DEPOSIT (withdraw 0) or WITHDRAW of the confirmed form, after the please-wait box.
void SendOrder(CashierClientRecord* r, CComm& comm, int withdraw) {
  // Checked before the please-wait box is drawn, so the box is not redrawn on every retry while
  // the link is busy.
  if (!comm.IsSendFree()) return;
  StartPleaseWait(withdraw ? "\n\n\n\n  SENDING WITHDRAW REQUEST TO SERVER" : "\n\n\n\n   SENDING DEPOSIT REQUEST TO SERVER");
  // If BeginOrderRequest fails, the state stays at kSendDeposit or kSendWithdraw and the whole
  // step, box included, repeats on the next call.
  if (BeginOrderRequest(comm, gOrderForm, withdraw, Online())) r->state = withdraw ? kSentWithdraw : kSentDeposit;
}

// The fatal texts for one order kind; ReadOrderAnswer picks the set for a deposit or a withdrawal.
struct OrderTexts {
  const char* wrongCommand;
  const char* noMessage;
  const char* badMessage;
  const char* noOrderId;
  const char* badOrderId;
};
constexpr OrderTexts kDepositTexts{
    "WAITCCARDANSWERT: Invalid answerstring: wanted DEPOSIT/WITHDRAW", "WAITDEPOSITWANSWER: Can't find tag MESSAGE",
    "WAITDEPOSITWANSWER: Couldn't get the MESSAGE!", "WAITDEPOSITWANSWER: Can't find tag ORDERID",
    "WAITDEPOSITANSWER: Couldn't get the ORDERID!"};
constexpr OrderTexts kWithdrawTexts{
    "WAITWITHDRAWANSWER: Invalid answerstring: wanted WITHDRAW", "WAITWITHDRAWANSWER: Can't find tag MESSAGE",
    "WAITWITHDRAWANSWER: Couldn't get the MESSAGE!", "WAITWITHDRAWANSWER: Can't find tag ORDERID",
    "WAITWITHDRAWANSWER: Couldn't get the ORDERID!"};

// The answer to DEPOSIT (withdraw 0) or WITHDRAW: the result box, or the
// refusal's INFO box (state 49), or the fatal box. 1 when the result was shown.
int ReadOrderAnswer(CashierClientRecord* r, CComm& comm, int withdraw) {
  const OrderTexts& texts = withdraw ? kWithdrawTexts : kDepositTexts;
  comm.RewindReceived();
  // A deposit answer may name either DEPOSIT or WITHDRAW; a withdrawal answer must name WITHDRAW.
  int named = comm.IsCommand("WITHDRAW");
  if (!withdraw && !named) {
    comm.RewindReceived();
    named = comm.IsCommand("DEPOSIT");
  }
  if (!named) {
    Fail(r, texts.wrongCommand);
    return 0;
  }
  comm.RewindReceived();
  // A non-ok answer is a refusal rather than a fatal error. KeepRefusedOrder keeps the form, and
  // the packet stays unreleased so ShowRefusal can read its errormsg.
  if (!comm.IsAnswer("ok")) {
    KeepRefusedOrder(gOrderForm, withdraw);
    r->state = kRefused;
    return 0;
  }
  comm.RewindReceived();
  if (!comm.FindNextTag("MESSAGE")) return Fail(r, texts.noMessage), 0;
  const char* message = comm.TagValue();
  if (message == nullptr) return Fail(r, texts.badMessage), 0;
  char info[kInfoTextSize];
  // Offline, the message is pushed down two lines to match the offline caption's two leading
  // newlines. snprintf cuts the result to kInfoTextSize.
  std::snprintf(info, sizeof info, "%s%s", Online() ? "" : "\n\n", message);
  comm.RewindReceived();
  if (!comm.FindNextTag("ORDERID")) return Fail(r, texts.noOrderId), 0;
  double orderId = 0;
  // The ORDERID text is kept exactly as sent for the TransactionID line, but ReadDoubleTag must
  // still read it as a number, or the answer is fatal.
  const char* orderText = comm.TagValue();
  if (!ReadDoubleTag(comm, &orderId)) return Fail(r, texts.badOrderId), 0;
  if (Online()) {
    ShowInfoBox(withdraw ? "TRANSACTION INFORMATION" : "TRANSFER INFORMATION", info);
    char idText[kInfoTextSize];
    std::snprintf(idText, sizeof idText,
                  "TransactionID# = %s.\nPlease refer to this number if you contact\nthe casino about this "
                  "transaction.",
                  orderText);
    // The ID text is wrapped within kInfoTextWidth, 5 pixels right of kTransactionIdPlace.
    DrawWrappedText(idText, kTransactionIdPlace.x + 5, kTransactionIdPlace.y, kInfoTextWidth);
  } else {
    ShowInfoBox("\n\nTRANSFER INFORMATION", info);
  }
  // The packet is released only on success; every failing path above leaves it for ShowFatal or
  // ShowRefusal.
  comm.ReleaseReceived();
  return 1;
}

// Shows the server's refusal text, then waits in kInfoAcknowledge until the player acknowledges,
// after which the menu returns.
void ShowRefusal(CashierClientRecord* r, CComm& comm) {
  RedrawPanel(kPanelStopGlobe, 0);
  ClearClientFlags(r);
  comm.RewindReceived();
  const char* error = comm.FindNextTag("errormsg") ? comm.TagValue() : nullptr;
  char text[kInfoTextSize];
  // A missing or empty errormsg gives the fixed fallback text.
  std::snprintf(text, sizeof text, "%s", error && *error ? error : "Unknow error");
  comm.ReleaseReceived();
  ShowInfoBox("INFO", text);
  ShowAcknowledge();
  r->state = kInfoAcknowledge;
}

// Builds the box from r->message and, when a packet is waiting, from its errormsg. The packet is
// released only after FatalText has written that text into the local buffer.
void ShowFatal(CashierClientRecord* r, CComm& comm) {
  char text[kFatalTextSize];
  const char* server = nullptr;
  const int received = comm.IsReceived();
  if (received) {
    comm.RewindReceived();
    if (comm.FindNextTag("errormsg")) server = comm.TagValue();
  }
  FatalText(r->message, server, text);
  if (received) comm.ReleaseReceived();
  plat::MessageBox(gMainWindow, text, "FATAL ERROR", plat::MB_OK | plat::MB_ICONSTOP | plat::MB_SETFOREGROUND);
  // From kFailed, the following ClientRun calls hand the link back and return -2.
  r->state = kFailed;
}

// The dialog of a deposit or a withdrawal, and where its answer leads.
void RunOrderDialog(CashierClientRecord* r, int withdraw) {
  const plat::INT_PTR result =
      RunTransactionDialog(gMainWindow, withdraw ? kWithdrawDialog : kDepositDialog, r);
  r->state = kMenu;
  // A negative result means the dialog could not be shown; the state stays kMenu and no code
  // request follows.
  if (result < 0) {
    plat::MessageBox(gMainWindow, withdraw ? "Unable to show the withdraw dialog" : "Unable to show the deposit dialog",
                     "Cashier", plat::MB_OK | plat::MB_ICONSTOP);
    return;
  }
  if (result == 1) {
    const int type = gOrderForm.orderType;
    // Only a credit-card deposit, or a bank-draft or wire-transfer withdrawal, is sent from here.
    if (!withdraw && type == kOrderCreditCard) r->state = kSendDeposit;
    if (withdraw && (type == kOrderBankDraftWithdraw || type == kOrderWireTransfer)) r->state = kSendWithdraw;
  }
  // A requested security code is fetched for any non-negative result, and the state just chosen
  // becomes the one REQUESTSECURITYCODE returns to. For example, a confirmed credit-card deposit
  // goes to kSendCodeRequest and, after the message box, to kSendDeposit.
  if (Online() && gOrderForm.requestCode) {
    r->returnState = r->state;
    r->state = kSendCodeRequest;
  }
}

// Redraws the menu and moves to kMenuIdle, so this runs once per return to the menu rather than on
// every call.
void ShowMenu(CashierClientRecord* r) {
  RedrawPanel(kPanelStopGlobe, 0);
  RestoreMenuScreen();
  // Offline, the balance shown is the player record's money; online, the value already in
  // r->accountSum is drawn.
  if (!Online()) r->accountSum = gPlayerRecord.GetMoney();
  DrawBalance(r->accountSum);
  SelectTransferMode(kTransferNone, 1);
  ClearClientFlags(r);
  ResetButtonMarks();
  // View log is marked only online; offline, its key still reaches the message in Act.
  if (Online()) MarkButton(kButtonViewLog);
  for (int row : {kButtonDeposit, kButtonWithdraw, kButtonConfirm, kButtonQuit, kButtonHelp}) MarkButton(row);
  DrawMenuButtons();
  r->state = kMenuIdle;
}

// Checks the player's flags in a fixed order: deposit, withdrawal, view log, quit. The first one
// set wins.
void MenuIdle(CashierClientRecord* r) {
  int next = -1;
  // Deposit and withdrawal both refresh the card on file first; GETCREDITCARDINFO then returns to
  // the state that opens the matching dialog.
  if (r->deposit) {
    next = kSendCardInfo;
    r->returnState = kOpenDeposit;
  } else if (r->withdraw) {
    next = kSendCardInfo;
    r->returnState = kOpenWithdraw;
  } else if (r->viewLog) {
    next = kSendLog;
  } else if (r->quit) {
    // Quit leaves the flags and buttons as they are and starts ENDMODULE directly.
    r->state = kSendEnd;
    return;
  }
  if (next < 0) return;
  // Flags are cleared and all button marks dropped, so nothing can be pressed again while the
  // request runs.
  ClearClientFlags(r);
  ResetButtonMarks();
  DrawMenuButtons();
  r->state = next;
}

}  // namespace

// Writes "CLIENT: message" into out, which must hold kFatalTextSize bytes, and adds the server
// text after it when there is room.
void FatalText(const char* message, const char* serverText, char* out) {
  const int n = std::snprintf(out, kFatalTextSize, "CLIENT: %s", message);
  // An encoding error leaves out empty. When the client part alone fills the buffer (n of
  // kFatalTextSize - 1 or more), the server text is dropped. Otherwise it is appended and cut at
  // the end of out, and an error while appending keeps just the client part.
  if (n < 0) {
    out[0] = '\0';
  } else if (serverText != nullptr && n < kFatalTextSize - 1) {
    // Cut to the box's text size: a server text may be of any length.
    if (std::snprintf(out + n, static_cast<std::size_t>(kFatalTextSize - n), "\nSERVER: %s", serverText) < 0) out[n] = '\0';
  }
}

// Each call polls the link and runs one step of the current state. It returns 0, or -1 once an
// ended session has been handed back, or -2 after a failure.
int ClientRun(CashierClientRecord* r, CComm& comm) {
  comm.PollTransport();
  // With the play-for-fun server failed no answer comes: closing must not wait.
  if (r->quit && gOfflineServerFailed && r->state != kFailed) r->state = kEnded;
  switch (r->state) {
    // Waits with no button marked until the cashier mode is known. Offline skips every server
    // request and goes straight to the menu after composing the order texts in their offline form.
    case kWaitMode:
      ResetButtonMarks();
      DrawMenuButtons();
      if (gCashierMode == kModeUnknown) return 0;
      if (gCashierMode == kModeOffline) {
        ComposeOrderTextsShown(gMainWindow, 1);
        r->state = kMenu;
      } else {
        r->state = kSendUser;
      }
      return 0;
    case kSendDeposit: SendOrder(r, comm, 0); return 0;
    case kSentDeposit: Sent(r, kDepositAnswer, comm); return 0;
    case kDepositAnswer:
      if (!comm.IsReceived()) return 0;
      // The deposit result is shown first; gPendingState then makes the acknowledge step fetch
      // GETACCOUNTINFO, which returns to the menu.
      if (ReadOrderAnswer(r, comm, 0)) {
        gPendingState = kSendAccount;
        r->returnState = kMenu;
        r->state = kShowResult;
      }
      return 0;
    case kSendLog: Send(r, "GETORDERLOG", kSentLog, comm); return 0;
    case kSentLog: Sent(r, kLogAnswer, comm); return 0;
    case kLogAnswer:
      if (!AnswerOk(r, comm, "GETORDERLOG", "WAITVIEWLOG: Invalid answerstring: wanted GETORDERLOG",
                    "WAITVIEWLOG: Answer != ok"))
        return 0;
      // The log dialog reads from the answer packet, so the packet is released only after the
      // dialog closes.
      RunAccountLogDialog(gMainWindow, comm, *r);
      comm.ReleaseReceived();
      r->state = kMenu;
      return 0;
    case kSendUser: Send(r, "GETUSER", kSentUser, comm); return 0;
    case kSentUser: Sent(r, kUserAnswer, comm); return 0;
    case kUserAnswer:
      if (!AnswerOk(r, comm, "GETUSER", "WAITGETUSERINFO: Invalid answerstring: wanted GETUSER",
                    "WAITGETUSERINFO: Answer != ok"))
        return 0;
      if (!ParseUserInfo(comm)) return Fail(r, "WAITGETUSERINFO: Unable to get the address info"), 0;
      comm.ReleaseReceived();
      // Start-up chain: GETUSER, then GETVALIDCARDS, then GETACCOUNTINFO, whose returnState leads
      // on to GETORDERTYPEINFO.
      r->returnState = kSendOrderTypes;
      r->state = kSendCards;
      return 0;
    case kSendAccount: Send(r, "GETACCOUNTINFO", kSentAccount, comm); return 0;
    case kSentAccount: Sent(r, kAccountAnswer, comm); return 0;
    case kAccountAnswer:
      if (!AnswerOk(r, comm, "GETACCOUNTINFO", "WAITGETACCOUNTINFO: Invalid answerstring: wanted WAITGETACCOUNTINFO",
                    "WAITGETACCOUNTINFO: Answer != ok"))
        return 0;
      if (!ParseAccountInfo(comm, r)) return Fail(r, "WAITGETACCOUNTINFO: Unable to get the account info"), 0;
      comm.ReleaseReceived();
      // GETACCOUNTINFO is shared by start-up, deposits and withdrawals; returnState decides where
      // each of them goes next.
      r->state = r->returnState;
      return 0;
    case kSendCards: Send(r, "GETVALIDCARDS", kSentCards, comm); return 0;
    case kSentCards: Sent(r, kCardsAnswer, comm); return 0;
    case kCardsAnswer:
      if (!AnswerOk(r, comm, "GETVALIDCARDS", "WAITGETVALIDCARDS: Invalid answerstring: wanted WAITGETVALIDCARDS",
                    "WAITGETVALIDCARDS: Answer != ok"))
        return 0;
      ParseValidCards(comm);
      comm.ReleaseReceived();
      r->state = kSendAccount;
      return 0;
    case kSendEnd: Send(r, "ENDMODULE", kSentEnd, comm); return 0;
    case kSentEnd: Sent(r, kEndAnswer, comm); return 0;
    case kEndAnswer:
      if (!AnswerOk(r, comm, "ENDMODULE", "WAITENDMODULEANSWER: Invalid answerstring: wanted ENDMODULE",
                    "WAITENDMODULEANSWER: Answer != ok"))
        return 0;
      comm.ReleaseReceived();
      r->state = kEnded;
      return 0;
    case kSendOrderTypes:
      // Offline there is no order-type request; the menu follows directly.
      if (!Online()) {
        r->state = kMenu;
        return 0;
      }
      Send(r, "GETORDERTYPEINFO", kSentOrderTypes, comm);
      return 0;
    case kSentOrderTypes: Sent(r, kOrderTypesAnswer, comm); return 0;
    case kOrderTypesAnswer:
      if (!AnswerOk(r, comm, "GETORDERTYPEINFO", "WAITGETLIMITS: Invalid answerstring: wanted GETORDERTYPEINFO",
                    "WAITGETLIMITS: Answer != ok"))
        return 0;
      if (!ParseOrderTypeInfo(comm)) return Fail(r, "WAITGETLIMITS: Unable to get the order type info"), 0;
      comm.ReleaseReceived();
      // The order texts are composed in their online form once the order-type info is parsed, and
      // the last start-up request fetches the card on file before the menu.
      ComposeOrderTextsShown(gMainWindow, 0);
      r->returnState = kMenu;
      r->state = kSendCardInfo;
      return 0;
    case kSendCodeRequest: Send(r, "REQUESTSECURITYCODE", kSentCodeRequest, comm); return 0;
    case kSentCodeRequest: Sent(r, kCodeRequestAnswer, comm); return 0;
    case kCodeRequestAnswer: {
      if (!AnswerOk(r, comm, "REQUESTSECURITYCODE", "WAITREQSECCODE: Invalid answerstring: wanted REQUESTSECURITYCODE",
                    "WAITREQSECCODE: Answer != ok"))
        return 0;
      // The server's MESSAGE is shown as sent, cut to kInfoTextSize, before the saved order step
      // resumes.
      if (!comm.FindNextTag("MESSAGE")) return Fail(r, "WAITREQSECODE: Can't find tag MESSAGE"), 0;
      if (comm.TagValue() == nullptr) return Fail(r, "WAITREQSECCODE: Couldn't get the MESSAGE!"), 0;
      char text[kInfoTextSize];
      std::snprintf(text, sizeof text, "%s", comm.TagValue());
      comm.ReleaseReceived();
      plat::MessageBox(gMainWindow, text, "Message", plat::MB_OK);
      r->state = r->returnState;
      return 0;
    }
    case kSendCardInfo: Send(r, "GETCREDITCARDINFO", kSentCardInfo, comm); return 0;
    case kSentCardInfo: Sent(r, kCardInfoAnswer, comm); return 0;
    case kCardInfoAnswer:
      if (!comm.IsReceived()) return 0;
      comm.RewindReceived();
      if (!comm.IsCommand("GETCREDITCARDINFO"))
        return Fail(r, "WAITGETCCINFO: Invalid answerstring: wanted GETCREDICARDINFO"), 0;
      comm.RewindReceived();
      // A non-ok answer is not fatal here. It is taken as "no card on file", so the form's card
      // fields are emptied and the dialog starts blank.
      if (comm.IsAnswer("ok")) {
        if (!ParseCreditCardInfo(comm)) return Fail(r, "WAITGETCCINFO: Unable to get the credit card info"), 0;
      } else {
        gOrderForm.cardOnFile = 0;
        gOrderForm.cardType[0] = gOrderForm.cardNumber[0] = gOrderForm.expiryDate[0] = gOrderForm.cardholder[0] = 0;
      }
      comm.ReleaseReceived();
      // Goes back to kOpenDeposit, kOpenWithdraw or kMenu, whichever state asked for the card.
      r->state = r->returnState;
      return 0;
    case kSendWithdraw: SendOrder(r, comm, 1); return 0;
    // After the withdrawal is sent, the showing-time panel plays out before the answer is read.
    case kSentWithdraw: Sent(r, kWaitShowing, comm); return 0;
    case kWaitShowing:
      // A RedrawPanel result of 0 or less ends the wait.
      if (RedrawPanel(kPanelShowingTime, 0) <= 0) r->state = kWithdrawAnswer;
      return 0;
    case kWithdrawAnswer:
      if (!comm.IsReceived()) return 0;
      // The figures first, then the result box and its acknowledgement.
      if (ReadOrderAnswer(r, comm, 1)) {
        // gPendingState is not set here, so after GETACCOUNTINFO returns to kShowResult, the
        // acknowledgement leads to the menu.
        r->returnState = kShowResult;
        r->state = kSendAccount;
      }
      return 0;
    case kOpenDeposit: RunOrderDialog(r, 0); return 0;
    case kInfoAcknowledge:
      // Waits for the acknowledge flag after the INFO box of a refusal.
      if (r->acknowledge) r->state = kMenu;
      return 0;
    case kOpenWithdraw: RunOrderDialog(r, 1); return 0;
    case kShowResult:
      // The result box is up: the globe stops and only the acknowledge button is marked.
      RedrawPanel(kPanelStopGlobe, 0);
      ClearClientFlags(r);
      ShowAcknowledge();
      r->state = kWaitAcknowledge;
      return 0;
    case kWaitAcknowledge:
      if (!r->acknowledge) return 0;
      ClearClientFlags(r);
      // A pending state is used once and then cleared, so later acknowledgements lead to the menu.
      r->state = gPendingState != kNoPendingState ? gPendingState : kMenu;
      gPendingState = kNoPendingState;
      return 0;
    case kMenuIdle: MenuIdle(r); return 0;
    case kMenu: ShowMenu(r); return 0;
    case kFatal: ShowFatal(r, comm); return 0;
    // The session ends only when HandBack succeeds; until then the state repeats and 0 is
    // returned.
    case kEnded: return comm.HandBack() ? -1 : 0;
    case kFailed: return comm.HandBack() ? -2 : 0;
    case kRefused: ShowRefusal(r, comm); return 0;
    default: return 0;
  }
}

}  // namespace cash
