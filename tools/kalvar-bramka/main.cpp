// kalvar-bramka: runs the local gateway double until Ctrl-C. It answers a send with status 301
// and a new reference number, the first status check of that number with 301 and every later
// one with 200 and a receipt of the document sent. It prints the lines of Kalvar.ini that send
// the program to it.
//
// With --port N it always listens on port N, and its certificate authority is always written
// to the same file of the user's data folder (${XDG_DATA_HOME:-~/.local/share}/kalvar/
// bramka-ca.pem, a new authority at every start): the [Bramka] section, written once, stays
// right for every later start.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

#include "platform/Signals.h"
#include "support/net/GatewayDouble.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "Użycie: kalvar-bramka [--port N]\n"
                 "Uruchamia lokalną bramkę e-Deklaracji do prób wysyłki (do Ctrl-C), na porcie N\n"
                 "adresu 127.0.0.1 (bez --port: na wolnym porcie).\n");
    return 2;
}

std::filesystem::path DataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return std::filesystem::path(xdg) / "kalvar";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : "") / ".local/share/kalvar";
}

}  // namespace

int main(int argc, char** argv) {
    int port = 0;
    if (argc == 3 && std::string(argv[1]) == "--port") {
        char* end = nullptr;
        const long n = std::strtol(argv[2], &end, 10);
        if (!end || *end != '\0' || n < 1 || n > 65535) return Usage();
        port = static_cast<int>(n);
    } else if (argc != 1) {
        return Usage();
    }
    // Blocked before the server's threads start, so that only sigwait below receives them.
    kalvar::blockTerminationSignals();
    const sigset_t set = kalvar::terminationSignals();
    try {
        kalvar::test::GatewayDouble bramka(port);
        const std::filesystem::path ca = DataFolder() / "bramka-ca.pem";
        std::filesystem::create_directories(ca.parent_path());
        std::filesystem::copy_file(bramka.caFile(), ca, std::filesystem::copy_options::overwrite_existing);
        std::printf(
            "Bramka e-Deklaracji do prób: %s\n"
            "Urząd certyfikacji bramki: %s\n\n"
            "W pliku Kalvar.ini obok programu:\n"
            "[Bramka]\nProdukcja=%s\nTest=%s\nCA=%s\n\n"
            "Ctrl-C kończy.\n",
            bramka.url().c_str(), ca.c_str(), bramka.url().c_str(), bramka.url().c_str(), ca.c_str());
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
