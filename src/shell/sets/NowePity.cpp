/*
 * Builds a modal list of last year's sets that have no set in the next year yet, and turns each
 * ticked one into a new set of that year. Pokaz fixes both years before WczytajListe reads them.
 * The list rows and Linie_, Klucze_ and Zestawy_ share positions, so row i names set Zestawy_[i].
 * StartBtnClick calls UtworzZestaw for each ticked row; it inserts the header and hands the
 * attachments to KopiujSpolki and KopiujPitO, which create rows through NowyZalacznik. Idy_ exists
 * only for one Start run and feeds NoweId.
 */
#include "shell/sets/NowePity.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <QElapsedTimer>

#include <array>
#include <exception>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "core/Deklar.h"
#include "core/Kwota.h"
#include "core/dictionaries/Pozycje.h"
#include "core/komun.h"
#include "core/storage/dm.h"
#include "core/storage/rw.h"
#include "model/attachments/pito/TypyPitO.h"
#include "platform/Text.h"
#include "shell/QtText.h"

// Starts null; nothing in this unit sets it.
TfrmNowePity* frmNowePity = nullptr;

using kalvar::db::Row;
using kalvar::db::Statement;
using kalvar::db::Transaction;

namespace {

// Header columns the new set takes over from last year's: filing method, office, both persons
// with their addresses, the organisation, and the counts of the attachments that carry over.
constexpr const char* kKopiowane[] = {
    "SPOSOB",        "URZAD",
    "NIP_PES_POD",   "NAZWISKO_POD", "IMIE_POD",    "DATAUR_POD",     "KRAJ_POD",  "WOJEW_POD", "POWIAT_POD",
    "GMINA_POD",     "ULICA_POD",    "POSESJA_POD", "LOKAL_POD",      "MIASTO_POD", "KOD_POCZT_POD",
    "NIP_PES_MAL",   "NAZWISKO_MAL", "IMIE_MAL",    "DATAUR_MAL",     "KRAJ_MAL",  "WOJEW_MAL", "POWIAT_MAL",
    "GMINA_MAL",     "ULICA_MAL",    "POSESJA_MAL", "LOKAL_MAL",      "MIASTO_MAL", "KOD_POCZT_MAL",
    "OPP_KRS",       "OPP_CEL_SZCZEG", "PITB_POD",  "PITB_MAL",       "PIT28B",
};

// Parses the leading integer of the text as std::stoi does, so "12abc" gives 12; an empty,
// non-numeric or out-of-range text gives 0 instead of throwing.
int liczba(const std::string& tekst) {
    try {
        return std::stoi(tekst);
    } catch (...) {
        return 0;
    }
}

// A month count kept as an amount, rounded to whole months.
long miesiace(const recKwota& k) { return static_cast<long>(Zaokraglij(static_cast<long double>(k.Kwota.raw()) / 10000.0L, 0)); }

// The partnerships of PIT/B and PIT-28/B: NIPs and names, shares (amounts), each in the box of
// that name in the edition of each year.
constexpr TfrmNowePity::PoleSpolki kPolaPitB[] = {
    {TfrmNowePity::PoleSpolki::Tekst, poz_PitB_Nip_1},    {TfrmNowePity::PoleSpolki::Tekst, poz_PitB_Nip_2},
    {TfrmNowePity::PoleSpolki::Tekst, poz_PitB_Nazwa_1},  {TfrmNowePity::PoleSpolki::Tekst, poz_PitB_Nazwa_2},
    {TfrmNowePity::PoleSpolki::Kwota, poz_PitB_Udzial_1}, {TfrmNowePity::PoleSpolki::Kwota, poz_PitB_Udzial_2},
};
constexpr TfrmNowePity::PoleSpolki kPolaPit28B[] = {
    {TfrmNowePity::PoleSpolki::Tekst, poz_Pit28B_Nip_1},    {TfrmNowePity::PoleSpolki::Tekst, poz_Pit28B_Nip_2},
    {TfrmNowePity::PoleSpolki::Tekst, poz_Pit28B_Nazwa_1},  {TfrmNowePity::PoleSpolki::Tekst, poz_Pit28B_Nazwa_2},
    {TfrmNowePity::PoleSpolki::Kwota, poz_Pit28B_Udzial_1}, {TfrmNowePity::PoleSpolki::Kwota, poz_Pit28B_Udzial_2},
};

// Sets per transaction: with 250 ticked and no error, commits come after the 100th, after the
// 200th and, at the end, after the last 50.
constexpr int kSetyNaZapis = 100;

recKwota kwota(int zl) {
    recKwota k;
    k.Kwota = Currency(zl);
    k.Pusta = false;
    return k;
}

}  // namespace

// Lays out the list above a row with Start, tick-all, the progress group and Close; Close accepts
// the dialog, which ends exec() in Pokaz.
TfrmNowePity::TfrmNowePity(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmNowePity"));
    setWindowTitle(QStringLiteral("Tworzenie nowych zeznań na podstawie zeszłorocznych"));
    setMinimumSize(600, 425);
    auto* outer = new QVBoxLayout(this);
    EdLista = new QListWidget(this);
    EdLista->setObjectName(QStringLiteral("EdLista"));
    EdLista->setUniformItemSizes(true);
    outer->addWidget(EdLista, 1);
    auto* dol = new QHBoxLayout;
    StartBtn = new QPushButton(QStringLiteral("&Start"), this);
    StartBtn->setObjectName(QStringLiteral("StartBtn"));
    ZaznaczBtn = new QPushButton(QStringLiteral("Zaznacz &wszystkich"), this);
    ZaznaczBtn->setObjectName(QStringLiteral("ZaznaczBtn"));
    auto* zaawansowanie = new QGroupBox(QStringLiteral("Zaawansowanie"), this);
    auto* z = new QHBoxLayout(zaawansowanie);
    ProgressBar = new QProgressBar(zaawansowanie);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setRange(1, 1);
    ProgressBar->reset();
    z->addWidget(ProgressBar);
    CloseBtn = new QPushButton(QStringLiteral("&Zamknij"), this);
    CloseBtn->setObjectName(QStringLiteral("CloseBtn"));
    dol->addWidget(StartBtn);
    dol->addWidget(ZaznaczBtn);
    dol->addWidget(zaawansowanie, 1);
    dol->addWidget(CloseBtn);
    outer->addLayout(dol);
    resize(640, 460);
    connect(StartBtn, &QPushButton::clicked, this, &TfrmNowePity::StartBtnClick);
    connect(ZaznaczBtn, &QPushButton::clicked, this, &TfrmNowePity::ZaznaczBtnClick);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::accept);
}

TfrmNowePity::~TfrmNowePity() = default;

// During a Start run the 64-id block hands out the ids; a call of UtworzZestaw outside a run takes
// each id from dm().NextId().
int TfrmNowePity::NoweId() { return Idy_ ? Idy_->Next() : dm().NextId(); }

void TfrmNowePity::Pokaz(int rokZrodlowy) {
    RokZrodlowy = rokZrodlowy;
    RokDocelowy = rokZrodlowy + 1;
    WczytajListe();
    if (Linie_.empty()) {
        MsgUwaga("Brak pozycji do wczytania.");
        return;
    }
    exec();
}

// All three vectors and the widget are rebuilt from scratch, so a call after a run drops the sets
// that now have a counterpart.
void TfrmNowePity::WczytajListe() {
    Linie_.clear();
    Klucze_.clear();
    Zestawy_.clear();
    Tdm& d = dm();
    // One read transaction; the target year's sets come as a set of keys in one query, so that
    // each of last year's sets is checked without going back to the database.
    const kalvar::ReadScope odczyt(d);
    const std::unordered_set<std::string> docelowe = d.KluczeZestawow(RokDocelowy);
    std::unordered_map<std::string, std::size_t> pozycje;
    for (const recZestawy& z : d.OpenZestawy(RokZrodlowy)) {
        if (docelowe.contains(Tdm::KluczZestawu(z.Glowny, z.Nazwisko_Pod, z.Imie_Pod, z.Nip_Pes_Pod))) continue;
        const std::string klucz = kalvar::upperPl(z.Nip_Pes_Pod + z.Nazwisko_Pod + z.Imie_Pod + z.Glowny);
        const std::string linia = z.Nazwisko_Pod + " " + z.Imie_Pod + " " + z.Nip_Pes_Pod + " " + z.Glowny;
        // Of several sets of one taxpayer and form (a return and its corrections) the last one
        // is offered: the list comes in set-id order.
        const auto [it, nowy] = pozycje.try_emplace(klucz, Klucze_.size());
        if (!nowy) {
            Linie_[it->second] = linia;
            Zestawy_[it->second] = z.Zest_Id;
        } else {
            Linie_.push_back(linia);
            Klucze_.push_back(klucz);
            Zestawy_.push_back(z.Zest_Id);
        }
    }
    // Rows are added in the order of Linie_, all unticked, so row i matches position i of
    // Zestawy_.
    EdLista->clear();
    for (const std::string& l : Linie_) {
        auto* item = new QListWidgetItem(kalvar::qs(l), EdLista);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void TfrmNowePity::ZaznaczBtnClick() {
    for (int i = 0; i < EdLista->count(); ++i) EdLista->item(i)->setCheckState(Qt::Checked);
}

void TfrmNowePity::StartBtnClick() {
    bool cos = false;
    for (int i = 0; i < EdLista->count(); ++i) cos = cos || EdLista->item(i)->checkState() == Qt::Checked;
    if (!cos) {
        MsgUwaga("Nie zaznaczono pozycji do wczytania.");
        return;
    }
    // While the run lets the window repaint, nothing else in it may be clicked.
    for (QWidget* w : std::initializer_list<QWidget*>{StartBtn, ZaznaczBtn, CloseBtn, EdLista}) w->setEnabled(false);
    const int n = EdLista->count();
    ProgressBar->setRange(1, n);
    int ile = 0;
    bool blad = false;
    Tdm& d = dm();
    // Ids a block at a time for the whole run; the window repaints at most every 50 ms.
    Idy_ = std::make_unique<kalvar::IdBlock>(d, 64);
    // The sets are written kSetyNaZapis to a transaction: a commit waits for the disk, one per
    // set would cost more than the set itself. Each set has a savepoint of its own, so that one
    // failing leaves nothing of itself and the sets before it are still committed.
    std::optional<kalvar::SaveScope> zapis;
    // Counts the sets made in the open transaction; a failed commit takes them back off ile.
    int wZapisie = 0;
    std::string komunikat;
    // Commits the open transaction if there is one; on failure it marks the run failed and keeps
    // the first message. It always drops the scope and zeroes wZapisie, so the next ticked set
    // opens a new transaction.
    const auto zatwierdz = [&] {
        if (!zapis) return;
        try {
            zapis->Commit();
        } catch (const std::exception& e) {
            // None of the sets of this transaction was kept.
            ile -= wZapisie;
            // When a set has failed, its message was stored first, and the failed commit of the
            // sets before it adds nothing.
            if (komunikat.empty()) komunikat = e.what();
            blad = true;
        }
        zapis.reset();
        wZapisie = 0;
    };
    QElapsedTimer odswiezenie;
    odswiezenie.start();
    for (int i = 0; i < n && !blad; ++i) {
        // Repaints on the first row, on the last row, and otherwise once 50 ms have passed since
        // the last repaint.
        if (i == 0 || i + 1 == n || odswiezenie.elapsed() >= 50) {
            ProgressBar->setValue(i + 1);
            QApplication::processEvents();
            odswiezenie.restart();
        }
        if (EdLista->item(i)->checkState() != Qt::Checked) continue;
        try {
            // The transaction opens only at the first ticked row after a commit, so unticked rows
            // never open one.
            if (!zapis) zapis.emplace(d);
            // When UtworzZestaw throws, Done is skipped and neither ile nor wZapisie is counted
            // up.
            kalvar::SaveStep krok(d);
            UtworzZestaw(Zestawy_[static_cast<std::size_t>(i)]);
            krok.Done();
            ++ile;
            ++wZapisie;
        } catch (const std::exception& e) {
            komunikat = e.what();
            blad = true;
        }
        // A failure commits the sets already made in this transaction; a full batch is committed
        // before the next set.
        if (blad || wZapisie >= kSetyNaZapis) zatwierdz();
    }
    zatwierdz();
    if (blad) MsgBlad(komunikat);
    Idy_.reset();
    ProgressBar->reset();
    for (QWidget* w : std::initializer_list<QWidget*>{StartBtn, ZaznaczBtn, CloseBtn, EdLista}) w->setEnabled(true);
    if (!blad) MsgUwaga("Liczba wczytanych zestawów: " + std::to_string(ile) + " ");
    // The list is reloaded so the sets just made drop out; when none remain, the dialog closes.
    WczytajListe();
    if (Linie_.empty()) {
        MsgUwaga("Brak pozycji do wczytania.");
        accept();
    }
}

// Reads the source header, requires a target-year version of its form, inserts the new header,
// then copies the attachments whose counts are positive, all under one save scope; a throw skips
// its Commit.
int TfrmNowePity::UtworzZestaw(int staryZestId) {
    Tdm& d = dm();
    kalvar::SaveScope zapis(d);
    Transaction& tr = *d.SaveTransaction();
    const auto stary = d.Prepared("SELECT * FROM ZESTAW WHERE ZEST_ID = ?").setInt(0, staryZestId).first(tr);
    if (!stary) throw kalvar::db::Error("Nie ma zestawu o identyfikatorze " + std::to_string(staryZestId));
    const std::string symbol = stary->getString("GLOWNY");
    const std::string wersja = Wersja_PIT(Rodzaj_PIT(symbol), RokDocelowy);
    if (wersja.empty())
        throw std::runtime_error("Formularz " + symbol + " nie ma wersji na rok " + std::to_string(RokDocelowy));

    const int nowy = NoweId();
    std::string kolumny = "ZEST_ID, ROK, GLOWNY, WERSJA, CEL_ZLOZ", znaki = "?, ?, ?, ?, ?";
    for (const char* k : kKopiowane) {
        kolumny += std::string(", ") + k;
        znaki += ", ?";
    }
    Statement& ins = d.Prepared("INSERT INTO ZESTAW (" + kolumny + ") VALUES (" + znaki + ")");
    // Positions 0 to 4 hold the fixed columns; from 5 on, the kKopiowane columns follow in the
    // same order as in the column list, e.g. SPOSOB at 5 and URZAD at 6.
    ins.setInt(0, nowy).setInt(1, RokDocelowy).setString(2, symbol).setString(3, wersja).setInt(4, 1);
    unsigned p = 5;
    for (const char* k : kKopiowane) ins.setFrom(p++, *stary, stary->index(k));
    ins.execute(tr);

    // The PIT/B and PIT-28/B counts came over with the header; PITO is not among the copied
    // columns and is written by KopiujPitO.
    if (stary->getInt("PITB_POD") > 0 || stary->getInt("PITB_MAL") > 0) KopiujPitB(staryZestId, nowy);
    if (stary->getInt("PITO") > 0) KopiujPitO(staryZestId, nowy);
    if (stary->getInt("PIT28B") > 0) KopiujPit28B(staryZestId, nowy);
    zapis.Commit();
    return nowy;
}

// Inserts one ZALACZ row in the target-year version of the kind and returns its fresh PIT_ID,
// which keys the values written for it.
int TfrmNowePity::NowyZalacznik(int nowyZestId, const std::string& symbol, int nrZal, std::uint8_t rodzaj,
                                const std::string& rodz) {
    Tdm& d = dm();
    const int id = NoweId();
    d.Prepared("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (?, ?, ?, ?, ?, ?)")
        .setInt(0, nowyZestId)
        .setInt(1, id)
        .setInt(2, nrZal)
        .setString(3, symbol)
        .setString(4, Wersja_PIT(rodzaj, RokDocelowy))
        .setString(5, rodz)
        .execute(*d.SaveTransaction());
    return id;
}

void TfrmNowePity::KopiujPitB(int staryZestId, int nowyZestId) {
    KopiujSpolki(staryZestId, nowyZestId, "PIT/B", kalvar::form::PITB, kPolaPitB);
}

void TfrmNowePity::KopiujPit28B(int staryZestId, int nowyZestId) {
    KopiujSpolki(staryZestId, nowyZestId, "PIT-28/B", kalvar::form::PIT28B, kPolaPit28B);
}

// For each source attachment of the symbol, a new one with the same number and person code is
// made; then every box in pola is read from the old attachment and written to the new one.
void TfrmNowePity::KopiujSpolki(int staryZestId, int nowyZestId, const std::string& symbol, std::uint8_t rodzaj,
                                std::span<const PoleSpolki> pola) {
    Trw& r = rw();
    for (const recZalaczRow& z : dm().OpenZalacz(staryZestId)) {
        if (z.Symbol != symbol) continue;
        const int id = NowyZalacznik(nowyZestId, symbol, z.Nr_Zal, rodzaj, z.Rodz);
        for (const PoleSpolki& p : pola) {
            // The same box may have a different number in each year's edition, so the source and
            // target numbers are looked up separately.
            const int stare = p.pole(RokZrodlowy), nowe = p.pole(RokDocelowy);
            switch (p.tabela) {
                case PoleSpolki::Tekst: {
                    // The text table is open for the source id only around the read, and it is
                    // closed before the value is stored under the new id.
                    r.OpenTeksty(z.Pit_Id);
                    const std::string t = r.ReadTekst(z.Pit_Id, stare);
                    r.CloseTeksty();
                    r.StoreTekst(id, nowe, t);
                    break;
                }
                case PoleSpolki::Kwota: {
                    r.OpenKwoty(z.Pit_Id);
                    const recKwota k = r.ReadKwota(z.Pit_Id, stare);
                    r.CloseKwoty();
                    r.OpenKwoty(id);
                    r.WriteKwota(id, nowe, k);
                    r.CloseKwoty();
                    break;
                }
            }
        }
    }
}

// Gathers the children of every source PIT/O in attachment order, then spreads them over as many
// target-version PIT/O attachments as are needed, filling each slot by slot, and writes that count
// to the new header.
void TfrmNowePity::KopiujPitO(int staryZestId, int nowyZestId) {
    Trw& r = rw();
    std::vector<recDziecko> dzieci;
    std::string rodz = "P";
    bool pierwszy = true;
    for (const recZalaczRow& z : dm().OpenZalacz(staryZestId)) {
        if (z.Symbol != "PIT/O") continue;
        // The person code of the first PIT/O is used for every new one.
        if (pierwszy) rodz = z.Rodz;
        pierwszy = false;
        // Each source attachment is read by its own version number; a version that does not parse
        // gives 0.
        const int wersja = liczba(z.Wersja);
        r.OpenTekstyDatyLogiczneKwoty(z.Pit_Id);
        for (int k = 1; k <= Ilosc_Dzieci_NaPit(wersja); ++k) {
            std::array<int, 10> p{};
            // p receives the ten box numbers of child k in that version; indices 6 and 7 are not
            // read here.
            poz_PitO_Dziecko(k, wersja, p);
            recDziecko d;
            d.Identyfikator = kalvar::trim(r.ReadTekst(z.Pit_Id, p[0]));
            // The two other text boxes are read only when the identifier is empty; a row with
            // neither an identifier nor Tekst3 is skipped.
            if (d.Identyfikator.empty()) {
                d.Tekst2 = kalvar::trim(r.ReadTekst(z.Pit_Id, p[1]));
                d.Tekst3 = kalvar::trim(r.ReadTekst(z.Pit_Id, p[2]));
            }
            if (d.Identyfikator.empty() && d.Tekst3.empty()) continue;
            if (!d.Tekst3.empty()) d.DataUr = r.ReadData(z.Pit_Id, p[3]);
            d.MiesPod = static_cast<int>(miesiace(r.ReadKwota(z.Pit_Id, p[4])));
            d.MiesMal = static_cast<int>(miesiace(r.ReadKwota(z.Pit_Id, p[5])));
            d.Zazn1 = r.ReadZazn(z.Pit_Id, p[8], 0);
            d.Zazn2 = r.ReadZazn(z.Pit_Id, p[9], 0);
            dzieci.push_back(std::move(d));
        }
        r.CloseTekstyDatyLogiczneKwoty();
    }
    // With no children, no PIT/O is made and the PITO count is not written.
    if (dzieci.empty()) return;

    const int wersja = liczba(Wersja_PIT(kalvar::form::PITO, RokDocelowy));
    const int naPit = Ilosc_Dzieci_NaPit(wersja);
    if (naPit <= 0) return;
    // Rounds up; dzieci is not empty here, so size - 1 cannot wrap. Example: 7 children with 4 per
    // form give (6 / 4) + 1 = 2.
    const int ilePitO = static_cast<int>((dzieci.size() - 1) / static_cast<std::size_t>(naPit)) + 1;
    Tdm& dmod = dm();
    dmod.Prepared("UPDATE ZESTAW SET PITO = ? WHERE ZEST_ID = ?")
        .setInt(0, ilePitO)
        .setInt(1, nowyZestId)
        .execute(*dmod.SaveTransaction());

    // nast runs on across attachments, so the second form continues where the first stopped: 7
    // children with 4 per form fill 4 slots and then 3.
    std::size_t nast = 0;
    for (int q = 1; q <= ilePitO; ++q) {
        const int id = NowyZalacznik(nowyZestId, "PIT/O", q, kalvar::form::PITO, rodz);
        r.OpenTekstyDatyLogiczneKwoty(id);
        for (int slot = 1; slot <= naPit && nast < dzieci.size(); ++slot, ++nast) {
            const recDziecko& d = dzieci[nast];
            std::array<int, 10> p{};
            poz_PitO_Dziecko(slot, wersja, p);
            r.WriteTekst(id, p[0], d.Identyfikator);
            r.WriteTekst(id, p[1], d.Tekst2);
            r.WriteTekst(id, p[2], d.Tekst3);
            if (!d.DataUr.isZero()) r.WriteData(id, p[3], d.DataUr);
            r.WriteZazn(id, p[8], 0, d.Zazn1);
            r.WriteZazn(id, p[9], 0, d.Zazn2);
            // A child who was there last year is there the whole of this one.
            if (d.MiesPod > 0) r.WriteKwota(id, p[4], kwota(12));
            if (d.MiesMal > 0) r.WriteKwota(id, p[5], kwota(12));
        }
        r.CloseTekstyDatyLogiczneKwoty();
    }
}
