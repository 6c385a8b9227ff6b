// The end of the program's session by a signal, as the end of a Windows session ends a
// program: SIGTERM (the desktop session ends, kill, a service manager), SIGHUP (its terminal
// closed) and SIGINT (Ctrl+C in its terminal).
//
// The signal handler only notes the signal (a byte into a pipe). The next loop that runs takes
// it: every open modal run (dialog, message box, file dialog) ends as Cancel ends it, innermost
// first, and so does every modal run that begins from then on. Once the main message loop is
// back at its top, with no window procedure running, it calls the session-end handler and then
// ends; RunMessageLoop answers the code given to PostQuitMessage, 0 when none was given. A
// message box that opens while the session ends also writes its caption and text to standard
// error, since nobody may be there to read it. A second signal, from the first one on, ends
// the process at once by that signal.
#pragma once

#include <functional>

using SessionEndHandler = std::function<void()>;

// Installs the handler. While a handler is installed the three signals are caught; null
// restores the dispositions they had before and forgets a signal taken. Answers the previous
// handler.
SessionEndHandler SetSessionEndHandler(SessionEndHandler handler);

// True from the moment a loop took the first signal until the handler is removed.
bool SessionEnding();
