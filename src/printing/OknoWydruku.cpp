/*
 * Holds what both print windows share. It routes the report's variable requests to whichever
 * current document is set for the current kind, loads templates from the program's folder,
 * prepares the official receipt, and hands the prepared pages to the replaceable Pokaz step.
 */
#include "printing/OknoWydruku.h"

#include <filesystem>

#include "core/Bledy.h"
#include "core/Globals.h"
#include "core/PrintRecords.h"
#include "core/dictionaries/rokPliki.h"
#include "core/komun.h"
#include "model/PitGL.h"
#include "model/Zalacznik.h"
#include "printing/report/ReportPreview.h"

TOknoWydruku::TOknoWydruku() {
    // Every variable the report asks for during prepare is answered through RapGetValue.
    Rap.onGetValue = [this](const std::string& nazwa, std::string& wartosc) { RapGetValue(nazwa, wartosc); };
    Pokaz = [](const kalvar::report::Report& rap, const std::string& nazwaPdf) {
        kalvar::report::showPreview(rap, nazwaPdf, OpcjaDuplex);
    };
}

TOknoWydruku::~TOknoWydruku() = default;

void TOknoWydruku::RapGetValue(const std::string& nazwa, std::string& wartosc) const {
    // The current-document pointers are non-null only while a TBiezacy holds them, so outside
    // preparation every kind leaves the value unchanged.
    if (FRodzaj >= 1 && FRodzaj <= 12) {
        if (FPit) FPit->GetZmienna(nazwa, wartosc);
    } else if (FRodzaj == RodzajOrdZU) {
        if (FOrdZu) FOrdZu->GetValue(nazwa, wartosc);
    } else if (FRodzaj == RodzajUPO) {
        if (FUpo) FUpo->GetValue(nazwa, wartosc);
    } else if (FZal) {
        FZal->GetZmienna(nazwa, wartosc);
    }
}

std::string TOknoWydruku::AbsolutePath() { return KatalogProgramu(); }
std::string TOknoWydruku::FrName(const std::string& plik) { return AbsolutePath() + plik; }

bool TOknoWydruku::WczytajSzablon(const std::string& plik) {
    const std::string path = FrName(plik);
    std::error_code ec;
    // The error_code overload makes an unreadable path count as missing instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec)) {
        MsgBrakPliku(path);
        return false;
    }
    Rap.loadFromFile(path);
    return true;
}

bool TOknoWydruku::PrzygotujUPO(const std::string& nrRefer, bool clear) {
    FRodzaj = RodzajUPO;
    if (!WczytajSzablon("UPO_6.fr3")) return false;
    TUPO upo;
    // When Load fails, the template is already loaded but no page is prepared.
    if (!upo.Load(nrRefer)) {
        MsgUwaga("Brak urzędowego poświadczenia odbioru (UPO) dokumentu o numerze referencyjnym " + nrRefer);
        return false;
    }
    TBiezacy<TUPO> biezacy(FUpo, &upo);
    Rap.prepare(clear);
    return true;
}

void TOknoWydruku::PokazStrony() {
    // Pokaz is checked because callers may replace it or leave it empty.
    if (!Rap.empty() && Pokaz) Pokaz(Rap, FNazwaPDF);
}

void TOknoWydruku::BrakModelu(const std::string& symbol, const std::string& wersja) {
    MsgUwaga("Formularz " + symbol + " (" + wersja + ") nie zostanie wydrukowany: program nie obsługuje tej wersji formularza");
}
