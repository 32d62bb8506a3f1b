// kalvar-newdb PATH: creates an empty Kalvar database at PATH (a file for the embedded engine,
// or host:/path on a Firebird server) with the whole schema and the one row of the id counter.
// The file takes its name only when it is whole: interrupted (Ctrl-C, SIGTERM, even SIGKILL),
// the tool leaves no database under PATH, so a later start never takes a half-made one.
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <thread>

#include "core/storage/NewDatabase.h"
#include "platform/Signals.h"

extern const char* const kKalvarSchema;

namespace {

// The file being made, while there is one; removed when the tool is asked to stop.
std::atomic<const char*> g_temporary{nullptr};

void StopOnTerminationSignals() {
    // Blocked before the database engine starts its threads, so only ours receives them.
    kalvar::blockTerminationSignals();
    std::thread([set = kalvar::terminationSignals()] {
        int sig = 0;
        while (sigwait(&set, &sig) != 0) {
        }
        if (const char* temp = g_temporary.load()) ::unlink(temp);
        std::fprintf(stderr, "Przerwano: baza nie została utworzona.\n");
        std::_Exit(128 + sig);
    }).detach();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Użycie: kalvar-newdb ŚCIEŻKA\nTworzy pustą bazę danych programu Kalvar.\n");
        return 2;
    }
    StopOnTerminationSignals();
    const std::string path = argv[1];
    const std::string temporary = kalvar::temporaryDatabasePath(path);
    try {
        if (path.find(':') == std::string::npos) g_temporary = temporary.c_str();
        kalvar::createDatabaseFile(path, kKalvarSchema);
        g_temporary = nullptr;
    } catch (const std::exception& e) {
        g_temporary = nullptr;
        std::fprintf(stderr, "Nie można utworzyć bazy %s:\n%s\n", path.c_str(), e.what());
        return 1;
    }
    std::printf("Utworzono bazę %s\n", path.c_str());
    return 0;
}
