// Real input through the X server, made with xdotool: only the desktop's
// tests can use it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace contract {

// Runs xdotool with the arguments; a failure fails the test.
inline void Xdotool(const std::string& arguments) {
  ASSERT_EQ(std::system(("xdotool " + arguments).c_str()), 0) << "xdotool " << arguments;
}

// Gives the X window the keyboard as a person would: through the window
// manager when one runs, else straight from the X server.
inline void ActivateXWindow(const std::string& id) {
  Xdotool("windowactivate --sync " + id + " 2>/dev/null || timeout 10 xdotool windowfocus --sync " + id);
}

}  // namespace contract
