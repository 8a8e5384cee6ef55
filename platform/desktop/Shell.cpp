#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <strings.h>

#include <algorithm>
#include <vector>

#include "platform/include/plat/system.h"

namespace plat {
namespace {

constexpr INT_PTR kOpened = 42;
constexpr INT_PTR kFileNotFound = 2;
constexpr INT_PTR kNoAssociation = 31;

bool IsUrl(const char* file) {
  return strncasecmp(file, "http://", 7) == 0 || strncasecmp(file, "https://", 8) == 0 ||
         strncasecmp(file, "mailto:", 7) == 0 || strncasecmp(file, "file:", 5) == 0;
}

bool IsAbsolute(const char* file) {
  return file[0] == '/' || file[0] == '\\' || (file[0] && file[1] == ':');
}

// xdg-open answers once it has handed the page to a browser, or found none;
// one that runs the browser itself is still running after this wait, which
// means a browser has the page.
constexpr int kOpenerWaitMs = 1500;

// Never destroyed: an opener still running when the program ends is left
// to run, and stays known until then.
std::vector<QProcess*>& RunningOpeners() {
  static auto* running = new std::vector<QProcess*>;
  return *running;
}

// xdg-open's own status: 0 opened, 2 no such file, anything else no handler.
INT_PTR RunOpener(const QString& opener, const QString& target) {
  auto* process = new QProcess;
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  process->start(opener, {target});
  if (!process->waitForStarted()) {
    delete process;
    return kNoAssociation;
  }
  if (!process->waitForFinished(kOpenerWaitMs)) {
    // Left to run, and held here until it ends: destroying it would end the
    // browser with it, and a program may end first.
    std::vector<QProcess*>& running = RunningOpeners();
    running.push_back(process);
    QObject::connect(process, &QProcess::finished, process, [process] {
      std::vector<QProcess*>& list = RunningOpeners();
      list.erase(std::remove(list.begin(), list.end(), process), list.end());
      process->deleteLater();
    });
    return kOpened;
  }
  const bool normal = process->exitStatus() == QProcess::NormalExit;
  const int code = process->exitCode();
  delete process;
  if (normal && code == 0) return kOpened;
  return normal && code == 2 ? kFileNotFound : kNoAssociation;
}

}  // namespace

INT_PTR ShellExecute(HWND, const char* verb, const char* file, const char*, const char* folder,
                     int) {
  if (!file || !*file) return kFileNotFound;
  if (verb && *verb && strcasecmp(verb, "open") != 0) return kNoAssociation;
  QString target;
  if (IsUrl(file)) {
    target = QString::fromLatin1(file);
  } else {
    std::string name = file;
    if (folder && *folder && !IsAbsolute(file)) name = std::string(folder) + "/" + file;
    char resolved[4096];
    if (!ResolvePath(name.c_str(), resolved, sizeof resolved) || !FileExists(resolved)) {
      return kFileNotFound;
    }
    target = QUrl::fromLocalFile(QFileInfo(QString::fromLocal8Bit(resolved)).absoluteFilePath())
                 .toString();
  }
  const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (opener.isEmpty()) return kNoAssociation;
  return RunOpener(opener, target);
}

}  // namespace plat
