// Where the keyboard is, told to the activation model: which window of the
// program has it, and whether another program took it.
#pragma once

namespace plat::desktop {

// From the start of the backend until the application object goes.
void WatchKeyboard();

}  // namespace plat::desktop
