// kalvar-bramka: runs the local gateway double until Ctrl-C. It answers a send with status 301
// and a new reference number, the first status check of that number with 301 and every later
// one with 200 and a receipt. It prints the lines of Kalvar.ini that send the program to it.
#include <cstdio>
#include <exception>
#include <string>

#include "platform/Signals.h"
#include "support/net/GatewayDouble.h"

int main(int argc, char**) {
    if (argc != 1) {
        std::fprintf(stderr,
                     "Użycie: kalvar-bramka\n"
                     "Uruchamia lokalną bramkę e-Deklaracji do prób wysyłki (do Ctrl-C).\n");
        return 2;
    }
    // Blocked before the server's threads start, so that only sigwait below receives them.
    kalvar::blockTerminationSignals();
    const sigset_t set = kalvar::terminationSignals();
    try {
        kalvar::test::GatewayDouble bramka;
        std::printf(
            "Bramka e-Deklaracji do prób: %s\n"
            "Urząd certyfikacji bramki: %s (usuwany po zakończeniu)\n\n"
            "W pliku Kalvar.ini obok programu:\n"
            "[Bramka]\nProdukcja=%s\nTest=%s\nCA=%s\n\n"
            "Ctrl-C kończy.\n",
            bramka.url().c_str(), bramka.caFile().c_str(), bramka.url().c_str(), bramka.url().c_str(),
            bramka.caFile().c_str());
        std::fflush(stdout);
        int sig = 0;
        while (sigwait(&set, &sig) != 0) {
        }
        std::printf("Zakończono (%zu zapytań).\n", bramka.requests().size());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Nie można uruchomić bramki: %s\n", e.what());
        return 1;
    }
    return 0;
}
