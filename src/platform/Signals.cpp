/*
 * Builds the signal set from SIGTERM, SIGINT and SIGHUP; blocking adds that set to the calling
 * thread's mask with pthread_sigmask and leaves other blocked signals as they are.
 */
#include "platform/Signals.h"

#include <pthread.h>

namespace kalvar {

sigset_t terminationSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGHUP);
    return set;
}

void blockTerminationSignals() {
    const sigset_t set = terminationSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

}  // namespace kalvar
