// Where Qt waits in glib's main context (its usual loop on Linux), a bounded
// wait for events ends through a source of that context that is ready at the
// end: no timer of Qt's is set, fired as an event and killed on every idle
// frame of a program.
#pragma once

namespace plat::desktop {

// Attaches the source; false where Qt does not wait in glib.
bool OpenWaitEnd();
void CloseWaitEnd();
// The next wait for events ends at the latest after ms; then, or once the
// wait is over, ForgetWaitEnd.
void SetWaitEnd(int ms);
void ForgetWaitEnd();

}  // namespace plat::desktop
