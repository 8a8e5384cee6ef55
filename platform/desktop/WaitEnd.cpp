#include "platform/desktop/WaitEnd.h"

#include <glib.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

namespace plat::desktop {
namespace {

GSource* g_end = nullptr;
// When the wait ends, on glib's monotonic clock (µs); 0: no end. Kept here,
// not as the source's ready time: setting that wakes the context up.
gint64 g_endTime = 0;

gboolean Prepare(GSource* source, gint* timeout) {
  if (!g_endTime) {
    *timeout = -1;
    return FALSE;
  }
  const gint64 left = g_endTime - g_source_get_time(source);
  // In whole milliseconds, rounded up: the wait never ends early.
  *timeout = left > 0 ? static_cast<gint>((left + 999) / 1000) : 0;
  return left <= 0;
}

gboolean Check(GSource* source) { return g_endTime && g_source_get_time(source) >= g_endTime; }

gboolean Ended(GSource*, GSourceFunc, gpointer) {
  g_endTime = 0;
  return G_SOURCE_CONTINUE;
}

GSourceFuncs g_endFuncs = {Prepare, Check, Ended, nullptr, nullptr, nullptr};

}  // namespace

bool OpenWaitEnd() {
  const QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread());
  // The main thread's glib dispatcher waits in the default context.
  if (!d || !d->inherits("QEventDispatcherGlib")) return false;
  g_end = g_source_new(&g_endFuncs, sizeof(GSource));
  g_source_attach(g_end, g_main_context_default());
  return true;
}

void CloseWaitEnd() {
  if (!g_end) return;
  g_source_destroy(g_end);
  g_source_unref(g_end);
  g_end = nullptr;
}

void SetWaitEnd(int ms) { g_endTime = g_get_monotonic_time() + gint64{ms} * 1000; }

void ForgetWaitEnd() { g_endTime = 0; }

}  // namespace plat::desktop
