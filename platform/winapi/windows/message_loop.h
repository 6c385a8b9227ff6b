// The message loop. Qt's event loop is the loop: posted messages, timers, painting and input all
// come out of it, and every nested loop (modal dialogs, message boxes) dispatches them too.
#pragma once

#include <functional>

#include "platform/winapi/messages.h"

// Runs the loop until PostQuitMessage; answers the exit code given there.
int RunMessageLoop();
void PostQuitMessage(int exitCode);

// Handles every posted and input message that is waiting, then returns.
void ProcessPendingMessages();

// Input messages (keys, mouse) pass this filter before they reach their window procedure; an
// answer of true means the filter dealt with the message (accelerators are translated here).
// The class library's application installs it. Answers the filter it replaces.
using MessageFilter = std::function<bool(MSG&)>;
MessageFilter SetMessageFilter(MessageFilter filter);

// Called each time a loop has nothing more to do and is about to wait (idle time), in any loop.
// Answers the previous handler.
using IdleHandler = std::function<void()>;
IdleHandler SetIdleHandler(IdleHandler handler);

// Hands a message to its window procedure.
LRESULT DispatchMessage(const MSG* msg);
