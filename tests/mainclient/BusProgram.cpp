// A scripted program for the tests over the real bus: started by the main
// client from a staged tree, it plays both link ends of a short session
// through the main client and writes "ok", or what went wrong, into
// result.txt in its working folder. Named "hold" or "second" it plays the
// part of a program started by hand (PlayHolder, PlaySecond); with the
// arguments "drive <stage>" it starts the main client and those programs by
// hand, as a player would (Drive).
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "tests/mainclient/BusProgram.h"
#include "framework/link/MainClientName.h"
#include "framework/link/SavePointSender.h"
#include "framework/link/ServerRandom.h"
#include "tests/support/ScriptedProgram.h"
#include "platform/include/plat/plat.h"

namespace {

using P = CScriptedProgram;

constexpr plat::DWORD kPatienceMs = 20000;

std::string gFailure;

// Handles messages until done answers true; false after patienceMs.
bool WaitFor(const std::function<bool()>& done, plat::DWORD patienceMs = kPatienceMs) {
  const plat::DWORD start = plat::GetTickCount();
  while (!done()) {
    if (plat::GetTickCount() - start > patienceMs) return false;
    plat::MSG msg;
    while (plat::PeekMessage(&msg, nullptr, 0, 0, plat::PM_REMOVE)) plat::DispatchMessage(&msg);
  }
  return true;
}

bool Expect(bool ok, const std::string& what) {
  if (!ok && gFailure.empty()) gFailure = what;
  return ok;
}

bool SendFrom(CComm& end, P::Tags tags, const char* what) {
  if (!P::Build(end, tags)) return Expect(false, std::string("build ") + what);
  return Expect(WaitFor([&] { return end.SendPacket() == 1; }), std::string("send ") + what);
}

bool Receive(CComm& end, const std::string& text) {
  std::string got;
  if (!Expect(WaitFor([&] { return end.recvAllocated == kRecvWaiting; }), "no packet: wanted " + text)) return false;
  got = P::Take(end);
  return Expect(got == text, "got " + got + " wanted " + text);
}

bool Script(P& program, const std::string& name) {
  if (!Expect(program.Connect() == 1, "connect")) return false;
  if (!Expect(WaitFor([&] { return program.recordsReceived > 0; }), "no player record")) return false;
  if (!Expect(std::strcmp(program.record.GetName(), "Player") == 0, "record name")) return false;
  const std::string init = "command=CLIENTINIT&from=" + name;
  if (!SendFrom(program.client, {{"command", "CLIENTINIT"}, {"from", name.c_str()}}, "init") ||
      !Receive(program.server, init) ||
      !SendFrom(program.server, {{"command", "CLIENTINITanswer"}, {"from", name.c_str()}}, "init answer") ||
      !Receive(program.client, "command=CLIENTINITanswer&from=" + name)) {
    return false;
  }
  // Three packets while the server end holds the first: the rest must come later, in order.
  for (const char* n : {"1", "2", "3"}) {
    if (!SendFrom(program.client, {{"command", "STEP"}, {"n", n}}, "step")) return false;
  }
  for (const char* n : {"1", "2", "3"}) {
    if (!Receive(program.server, std::string("command=STEP&n=") + n)) return false;
  }
  if (!SendFrom(program.client, {{"command", "BEGINPLAY"}}, "beginplay") ||
      !Receive(program.server, "command=BEGINPLAY")) {
    return false;
  }
  const char record[32] = "the server record of this round";
  SetServerRandomState(kBusRandomState);
  if (!P::Build(program.server, {{"command", "BEGINPLAYANSWER"}, {"answer", "ok"}}) ||
      !Expect(SendSavePoint(program.server, "BT", record, sizeof record) == 1, "save point")) {
    return false;
  }
  if (!Expect(WaitFor([&] { return program.server.SendPacket() == 1; }), "send answer") ||
      !Receive(program.client, "command=BEGINPLAYANSWER&answer=ok")) {
    return false;
  }
  if (!SendFrom(program.client, {{"command", "ROLLDICE"}, {"BTN", "7"}, {"STE", "3"}, {"VAL", "0.000000"}}, "roll") ||
      !Receive(program.server, "command=ROLLDICE&BTN=7&STE=3&VAL=0.000000")) {
    return false;
  }
  return Expect(program.client.HandBack() == 1, "hand back");
}

bool FileThere(const std::string& path) { return plat::FileExists(path.c_str()) != 0; }

void Touch(const std::string& path) {
  if (std::FILE* f = std::fopen(path.c_str(), "w")) std::fclose(f);
}

// Plays a round that loses 1000, says so in "playing" and plays on until
// "release" appears.
bool PlayHolder(P& program) {
  if (!Expect(program.Connect() == 1, "connect")) return false;
  if (!Expect(WaitFor([&] { return program.recordsReceived > 0; }), "no player record")) return false;
  program.balance = program.record.GetMoney() - 1000.0;
  // The answer makes the main client ask for the balance before it is relayed.
  if (!SendFrom(program.server, {{"command", "BETDATAanswer"}}, "answer") ||
      !Receive(program.client, "command=BETDATAanswer")) {
    return false;
  }
  Touch("playing");
  return Expect(WaitFor([] { return FileThere("release"); }, 600000), "never released");
}

// Refused while another program plays: "refused"; else "served <money>",
// after withdrawing 500 as the cashier would.
bool PlaySecond(P& program, std::string* outcome) {
  if (program.Connect() != 1) {
    *outcome = "refused";
    return true;
  }
  if (!Expect(WaitFor([&] { return program.recordsReceived > 0; }), "no player record")) return false;
  char money[64];
  std::snprintf(money, sizeof money, "served %.2f", program.record.GetMoney());
  *outcome = money;
  program.balance = program.record.GetMoney() - 500.0;
  return SendFrom(program.server, {{"command", "WITHDRAWanswer"}}, "answer") &&
         Receive(program.client, "command=WITHDRAWanswer");
}

bool WaitForEnd(plat::DWORD id, const char* what) {
  return Expect(WaitFor([&] { return !plat::IsProgramRunning(id); }), std::string(what) + " did not end");
}

std::string FirstLine(const std::string& path) {
  char line[128] = "";
  if (std::FILE* f = std::fopen(path.c_str(), "r")) {
    if (!std::fgets(line, sizeof line, f)) line[0] = 0;
    std::fclose(f);
  }
  std::string text = line;
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

// The main client started with no names; a program started by hand plays,
// a second one started meanwhile must be refused, and started again once
// the first has ended it must be served with what the first left.
bool Drive(const std::string& stage) {
  const char* const none[] = {nullptr};
  const std::string hold = stage + "/games/hold", second = stage + "/games/second";
  const plat::DWORD mainClient = plat::StartProgram((stage + "/mainclient").c_str(), none, stage.c_str());
  if (!Expect(mainClient != 0, "start the main client") ||
      !Expect(WaitFor([] { return plat::FindWindow(kMainClientClassName, nullptr) != nullptr; }), "no main client")) {
    return false;
  }
  const plat::DWORD holder = plat::StartProgram((hold + "/hold").c_str(), none, hold.c_str());
  if (!Expect(holder != 0, "start hold") ||
      !Expect(WaitFor([&] { return FileThere(hold + "/playing"); }), "hold never played")) {
    return false;
  }
  plat::DWORD id = plat::StartProgram((second + "/second").c_str(), none, second.c_str());
  if (!Expect(id != 0, "start second") || !WaitForEnd(id, "second") ||
      !Expect(FirstLine(second + "/result.txt") == "refused", "second while hold plays: " +
                                                                   FirstLine(second + "/result.txt"))) {
    return false;
  }
  Touch(hold + "/release");
  if (!WaitForEnd(holder, "hold") || !Expect(FirstLine(hold + "/result.txt") == "ok", "hold: " +
                                                                                          FirstLine(hold + "/result.txt"))) {
    return false;
  }
  id = plat::StartProgram((second + "/second").c_str(), none, second.c_str());
  if (!Expect(id != 0, "start second again") || !WaitForEnd(id, "second") ||
      !Expect(FirstLine(second + "/result.txt") == "served 2000.00", "second after hold: " +
                                                                         FirstLine(second + "/result.txt"))) {
    return false;
  }
  plat::PostMessage(plat::FindWindow(kMainClientClassName, nullptr), plat::WM_CLOSE, 0, 0);
  return WaitForEnd(mainClient, "the main client");
}

}  // namespace

int main(int argc, char** argv) {
  if (!plat::InitBackend(argc, argv)) return 2;
  std::string name = argv[0];
  name = name.substr(name.rfind('/') + 1);
  int answer = 1;
  std::string outcome = "ok";
  if (argc == 3 && std::strcmp(argv[1], "drive") == 0) {
    if (Drive(argv[2])) answer = 0;
  } else {
    P program("CasinoBusTest " + name);
    const bool done = name == "hold"     ? PlayHolder(program)
                      : name == "second" ? PlaySecond(program, &outcome)
                                         : Script(program, name);
    if (done) answer = 0;
  }
  if (std::FILE* f = std::fopen("result.txt", "w")) {
    std::fprintf(f, "%s\n", answer == 0 ? outcome.c_str() : gFailure.c_str());
    std::fclose(f);
  }
  plat::ShutdownBackend();
  return answer;
}
