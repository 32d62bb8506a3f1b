/*
 * Fetches the update server's text files over HTTPS with this run's settings, and compares the
 * server's version with the built-in one, opening the download window when the user asks for it.
 */
#include "shell/update/Aktualizacja.h"

#include <QStandardPaths>

#include "core/StrFun.h"
#include "core/komun.h"
#include "platform/Text.h"
#include "platform/net/Https.h"
#include "shell/QtText.h"
#include "shell/Wersja.h"
#include "shell/update/PobierzFrm.h"

namespace kalvar::aktualizacja {

TUstawienia& Ustawienia() {
    // One shared instance, created on the first call; every function here reads the server and the
    // CA file from it.
    static TUstawienia u;
    return u;
}

std::string FolderPobierania() {
    if (!Ustawienia().FolderPobierania.empty()) return Ustawienia().FolderPobierania;
    QString f = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    // Without a download folder the home folder is used; the result can still be empty when
    // neither is known.
    if (f.isEmpty()) f = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    return ss(f);
}

std::string PobierzTekst(const std::string& plik) {
    if (Ustawienia().Serwer.empty()) return {};
    net::HttpsOptions o;
    o.caFile = Ustawienia().PlikCA;
    o.timeoutSeconds = 60;
    o.maxBytes = 1 << 20;  // a version file or a change list, never more
    const net::HttpsResponse r = net::httpsGet(net::joinUrl(Ustawienia().Serwer, plik), o);
    if (!r.ok()) return {};
    return isValidUtf8(r.body) ? r.body : cp1250ToUtf8(r.body);
}

void SprawdzNowaWersje() {
    const int wbudowana = WersjaToInt(WERSJA_PROGRAMU);
    const std::string tekst = PobierzTekst(PLIK_WERSJI);
    // Blank or whitespace-only text comes from no server or a failed request, so nothing is said.
    if (trim(tekst).empty()) return;
    // The file holds exactly the version text; anything more (a line break too) is no version.
    if (WersjaToInt(tekst) <= wbudowana) {
        MsgUwaga("Nie ma nowszej wersji programu.");
        return;
    }
    if (!MsgPytanie("Jest nowsza wersja programu.\rPobrać plik aktualizacji?")) return;
    TPobierzFrm okno;
    okno.Pokaz();
}

}  // namespace kalvar::aktualizacja
