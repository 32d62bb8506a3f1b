#pragma once
// The signals that ask the program (or a tool) to end: SIGINT, SIGTERM and SIGHUP. They are
// blocked first thing in main(), before any thread starts, and one thread of ours waits for
// them with sigwait(): the embedded database engine installs handlers of its own that swallow
// those signals, and a signal that lands in one of its threads breaks the engine's shutdown.
#include <csignal>

namespace kalvar {

sigset_t terminationSignals();
// Blocks them in the calling thread and so in every thread it starts afterwards.
void blockTerminationSignals();

}  // namespace kalvar
