/*
 * Implements the attachment frame and two layout helpers. The constructor puts the spouse bindings
 * before the family's texts and dates, fills the table of box controls, then attaches completion
 * dictionaries to whichever named edits exist. PokazGlowe, PokazKwoty and PokazTeksty copy the
 * person, count, remarks and bound texts from the model into the controls. When the user leaves a
 * bound control, TekstOpuszczony finds its PoleTekstu, hands the text to the setter, redisplays
 * every text and calls PoTekscie; a country picked from a list goes the same way. DodajGlowe and
 * DodajWiersz append boxes to a BoxTable.
 */
#include "windows/attachments/OknoZalacznika.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "core/StrFun.h"
#include "core/checks/NumeryPol.h"
#include "core/checks/errModule.h"
#include "core/dictionaries/dicModule.h"
#include "model/Zalacznik.h"
#include "platform/Text.h"
#include "shell/QtText.h"
#include "shell/Uzupelnianie.h"
#include "shell/Wybory.h"
#include "shell/kit/FormKit.h"
#include "widgets/ComboEdit.h"
#include "widgets/DateEdit.h"

namespace kalvar {

namespace {

// The identifier fails its check: a NIP of 10 characters, a PESEL of 11, nothing else.
bool ZlyIdentyfikator(const std::string& id) {
    // The NIP test comes before the PESEL test; any other non-empty string counts as failing,
    // while an empty one is not flagged.
    if (JestNIP(id)) return !SprawdzNIP(id);
    if (JestPESEL(id)) return !SprawdzPESEL(id);
    return !id.empty();
}

// "&Zapisz" is the default button of every attachment's window.
OpcjeOkna zZapisemDomyslnym(OpcjeOkna o) {
    // Set whatever the caller passed, so no attachment window can turn it off.
    o.zapiszDomyslny = true;
    return o;
}

}  // namespace

// Any "\r\n" in the joined lines becomes "\n", so the memo gets line feeds only.
std::string LinieMemo(const std::vector<std::string>& linie) { return replaceAll(TekstLinii(linie), "\r\n", "\n"); }

TOknoZalacznika::TOknoZalacznika(OpisOkna opis, std::unique_ptr<ModelOkna> model, DaneZalacznika dane,
                                 OpcjeOkna opcje, QWidget* parent)
    // The frame takes the dates and the ticks; the rest stays the window's.
    : TOknoDanych(std::move(opis), std::move(model), std::move(static_cast<WiazaniaOkna&>(dane)),
                  zZapisemDomyslnym(std::move(opcje)), parent),
      zal_(*modelOkna().Zalacznik()),
      dane_(std::move(dane)) {
    // The spouse's texts and date go to the model's spouse setters, before the family's own.
    TZalacznik& z = zal_;
    // Inserted at the front, so Tekst finds these entries before a family entry of the same name.
    dane_.teksty.insert(dane_.teksty.begin(),
                        {{std::string(dane_.malNip), [&z] { return z.GetNipPesMal(); },
                          [&z](const std::string& s) { z.SetNipPesMal(s); }},
                         {"Mal_Nazwisko", [&z] { return z.GetNazwiskoMal(); },
                          [&z](const std::string& s) { z.SetNazwiskoMal(s); }},
                         {"Mal_Imie", [&z] { return z.GetImieMal(); }, [&z](const std::string& s) { z.SetImieMal(s); }}});
    // The birth date goes into the frame's date bindings, since dane's dates went to the frame.
    wiazania_.daty.insert(wiazania_.daty.begin(),
                          {"Mal_DataUr", [&z] { return z.GetDataUrMalData(); }, [&z](Date d) { z.SetDataUrMal(d); }});
    WypelnijTabelePol();

    // A copy, so "Mal_Imie" is completed from first names without being added to dane_.imiona.
    std::vector<std::string> imiona = dane_.imiona;
    imiona.emplace_back("Mal_Imie");
    // A name the window has no QLineEdit for gets null and is passed over.
    for (const std::string& n : imiona)
        if (auto* e = kit().control<QLineEdit>(n)) Uzupelniaj(*e, SlownikImion());
    for (const std::string& n : dane_.kraje)
        if (auto* e = kit().control<QLineEdit>(n)) Uzupelniaj(*e, SlownikKrajow());
    for (const KrajZWyborem& k : dane_.krajeZWyborem)
        if (auto* e = kit().control<QLineEdit>(k.nazwa)) Uzupelniaj(*e, k.slownik);
    for (const auto& [nazwa, slownik] : dane_.uzupelniane)
        if (auto* e = kit().control<QLineEdit>(nazwa)) Uzupelniaj(*e, slownik);
}

// With nrRoku 0 the year is the label "FRok" in column 1 after "Rok:"; otherwise box nrRoku spans
// columns 0–1. The person's rows are box 1 across six columns, then nrNazwiska to nrNazwiska + 2
// spanning 5+4+3 columns.
void DodajGlowe(BoxTable& t, TableRows& wiersze, int strona, const GlowaZalacznika& g) {
    const auto etykieta = [&t](int n, std::string_view opis) { return tekst(t, std::to_string(n) + ". " + std::string(opis)); };
    auto& b = t.boxes;
    b.push_back(Naglowek(strona, wiersze(strona), g.tytul));
    int r = wiersze(strona);
    if (g.nrRoku > 0) {
        b.push_back(Wyliczone(g.nrRoku, strona, r, 0, etykieta(g.nrRoku, "Rok")).Nazwa("FRok").Span(2));
    } else {
        b.push_back(Etykieta("lblRok", strona, r, 0, "Rok:"));
        b.push_back(Etykieta("FRok", strona, r, 1, ""));
    }
    if (g.nrLiczby > 0) b.push_back(Wyliczone(g.nrLiczby, strona, r, 2, g.liczba).Nazwa(g.nazwaLiczby).Span(6));
    if (!g.przyRoku.empty()) b.push_back(Etykieta("lblPrzyRoku", strona, r, 2, g.przyRoku).Span(4));
    b.push_back(Naglowek(strona, wiersze(strona), "A. DANE IDENTYFIKACYJNE PODATNIKA"));
    r = wiersze(strona);
    b.push_back(Wyliczone(1, strona, r, 0, "1. Identyfikator podatkowy NIP / numer PESEL podatnika").Nazwa("lblNip").Span(6));
    r = wiersze(strona);
    const int n = g.nrNazwiska;
    b.push_back(Wyliczone(n, strona, r, 0, etykieta(n, "Nazwisko")).Nazwa("lblNazwisko").Span(5));
    b.push_back(Wyliczone(n + 1, strona, r, 5, etykieta(n + 1, "Pierwsze imię")).Nazwa("lblImie").Span(4));
    b.push_back(Wyliczone(n + 2, strona, r, 9, etykieta(n + 2, "Data urodzenia")).Nazwa("lblDataUr").Span(3));
}

void TOknoZalacznika::WpisyNaglowka(std::vector<QWidget*>& pola) const {
    const std::pair<int, std::string_view> malzonek[] = {
        {zal_.nr_Nip_Mal(), dane_.malNip},
        {zal_.nr_Nazwisko_Mal(), "Mal_Nazwisko"},
        {zal_.nr_Imie_Mal(), "Mal_Imie"},
        {zal_.nr_DataUr_Mal(), "Mal_DataUr"},
    };
    // Positions below 1 or past the end of pola are skipped, as is a spouse control the window
    // lacks.
    for (const auto& [n, nazwa] : malzonek)
        if (n >= 1 && n < static_cast<int>(pola.size()))
            if (QWidget* w = Kontrolka(nazwa)) pola[static_cast<std::size_t>(n)] = w;
}

void TOknoZalacznika::OtworzSlowniki() { dic().OpenImiona(); }

// kol adds up the spans: with szer 3 and boxes of widths 0, 4, 0, they start at columns 0, 3 and
// 7.
void DodajWiersz(BoxTable& t, int strona, int r, int szer, std::initializer_list<PoleWiersza> pola) {
    int kol = 0;
    for (const PoleWiersza& p : pola) {
        const int s = p.szer > 0 ? p.szer : szer;
        const std::string_view l = tekst(t, std::to_string(p.nr) + ". " + std::string(p.opis));
        t.boxes.push_back(Pole(p.rodzaj, p.nr, strona, r, kol, l).Span(s));
        kol += s;
    }
}

// ---- redisplays ------------------------------------------------------------------------------

void TOknoZalacznika::PokazGlowe() {
    setWindowTitle(qs(zal_.GetTytul()));
    // Both names are tried; only the control the window has is set.
    for (const char* rok : {"FRok", "RokLbl"})
        if (auto* l = kit().control<QLabel>(rok)) l->setText(qs(zal_.GetRok()));
    if (auto* l = kit().control<QLabel>("FNrZal")) l->setText(qs(zal_.GetNrZal()));
    // With nrZLiczba, number "2" and count "3" show as "2/3"; otherwise only "3".
    const std::string liczba = dane_.nrZLiczba ? zal_.GetNrZal() + "/" + zal_.GetLiczbaZal() : zal_.GetLiczbaZal();
    for (const char* nazwa : {"LiczZal", "FLiczZal"})
        if (auto* l = kit().control<QLabel>(nazwa)) l->setText(qs(liczba));
    const std::pair<const char*, std::string> osoba[] = {
        {"lblNip", zal_.GetNipPes()},
        {"lblNazwisko", zal_.GetNazwisko()},
        {"lblImie", zal_.GetImie()},
        {"lblDataUr", zal_.GetDataUr()},
    };
    for (const auto& [nazwa, tekst] : osoba)
        if (auto* l = kit().control<QLabel>(nazwa)) l->setText(qs(tekst));
    // 255 is passed when ZlyIdentyfikator rejects the identifier, 0 otherwise.
    PokazUwage(Kontrolka("lblNip"), ZlyIdentyfikator(zal_.GetNipPes()) ? 255 : 0, {}, false);
    PokazTeksty();
}

void TOknoZalacznika::PokazKwoty() {
    // The base fills the amounts first; remarks for the positions Rozwin gives from dane_.uwagi
    // are laid over them.
    TOknoFormularza::PokazKwoty();
    for (int n : Rozwin(dane_.uwagi))
        PokazUwage(Kontrolka(NazwaF(n)), zal_.GetUwagaKod(n), zal_.GetUwaga(n), zal_.GetUwagaFlaga(n));
}

void TOknoZalacznika::PokazTeksty() {
    for (const PoleTekstu& t : dane_.teksty) {
        QWidget* w = Kontrolka(t.nazwa);
        if (!w) continue;
        // A label is only shown its text; other controls go through UstawTekstKontrolki.
        if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(qs(t.czytaj()));
        else
            UstawTekstKontrolki(w, t.czytaj());
        // The remark is shown only when the binding has one and it returns a non-null TPoleEx.
        if (t.uwaga)
            if (const TPoleEx* u = t.uwaga()) PokazUwage(w, *u);
    }
}

// ---- what the user does ------------------------------------------------------------------------

const PoleTekstu* TOknoZalacznika::Tekst(const QWidget* kontrolka) const {
    // Linear search; the first binding whose control is this one wins.
    if (!kontrolka) return nullptr;
    for (const PoleTekstu& t : dane_.teksty)
        if (Kontrolka(t.nazwa) == kontrolka) return &t;
    return nullptr;
}

void TOknoZalacznika::TekstOpuszczony(QWidget* kontrolka) {
    const PoleTekstu* t = Tekst(kontrolka);
    // Unbound controls and show-only bindings without a setter are ignored.
    if (!t || !t->ustaw) return;
    t->ustaw(ss(TekstKontrolki(kontrolka)));
    // All texts are shown again so each control shows the value as the model kept it, not as
    // typed.
    PokazTeksty();
    PoTekscie(kontrolka);
}

void TOknoZalacznika::MemoOpuszczone(QWidget* kontrolka) { TekstOpuszczony(kontrolka); }

void TOknoZalacznika::WyborZListy(TComboEdit* kontrolka) {
    for (const KrajZWyborem& k : dane_.krajeZWyborem) {
        if (Kontrolka(k.nazwa) != kontrolka) continue;
        CodeListPicker* lista = k.lista ? k.lista() : nullptr;
        // With no picker, or when the pick does not return mrOk, the edit is left as it stands.
        if (!lista || lista->Wybierz(kontrolka->text()) != mrOk) return;
        // The picked name goes into the edit and is then handed on as if it had been typed.
        kontrolka->setText(lista->WybranaNazwa);
        TekstOpuszczony(kontrolka);
        return;
    }
}

}  // namespace kalvar
