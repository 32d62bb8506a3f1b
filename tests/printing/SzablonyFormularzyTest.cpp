// The report templates of the forms, each printed through the print window from a stored set
// or attachment in which every entered box holds an amount of its own: every box the model
// prints appears inside the frame of its box, every tick is crossed exactly when the model
// answers it, and the template names no box the model does not print.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>

#include "model/TworzPIT.h"
#include "model/attachments/pitb/custPit28B.h"
#include "model/attachments/pit2k/custPit2K.h"
#include "model/attachments/dlugi/DlugiZalacznika.h"
#include "model/attachments/pitb/custPitB.h"
#include "model/attachments/pitbr/custPitBR.h"
#include "model/attachments/pitd/custPitD.h"
#include "model/attachments/pitip/custPitIP.h"
#include "model/attachments/pitm/custPitM.h"
#include "model/attachments/pitse/custPitSE.h"
#include "model/attachments/pitds/custPitDS.h"
#include "model/attachments/majatek/custPitMIT.h"
#include "model/attachments/majatek/custPitNZI.h"
#include "model/attachments/pito/custPitO.h"
#include "model/attachments/majatek/custPitPM.h"
#include "model/attachments/pitz/custPitZ.h"
#include "model/attachments/pitzg/custPitZG.h"
#include "model/basic/custDSF.h"
#include "model/basic/custPit16A.h"
#include "model/basic/custPit38.h"
#include "model/basic/custPit39.h"
#include "model/basic/custPitOP.h"
#include "model/lumpsum/custPit28.h"
#include "model/lumpsum/custPit28S.h"
#include "model/pit36/custPit36.h"
#include "model/pit36/custPit36L.h"
#include "model/pit36/custPit36Spadek.h"
#include "platform/Text.h"
#include "printing/DrukFrm.h"
#include "printing/PdfText.h"
#include "printing/WydrukFrm.h"
#include "printing/report/Report.h"
#include "printing/report/ReportTemplate.h"
#include "core/storage/ColumnWidths.h"
#include "core/storage/dm.h"
#include "support/RecordingMessages.h"
#include "support/StorageFixture.h"
#include "support/model/WypelnijPola.h"
#include "support/qt/ProgramFolder.h"

namespace fs = std::filesystem;
namespace rep = kalvar::report;
using kalvar::test::PdfWord;
using kalvar::test::WpiszPola;

namespace {

// The texts of the header and of the closing parts that every main return may print.
void Teksty(TPitGL& m) {
    // Purpose 1 is the default that the expected ticks assume (bCel_Zloz_1); entries that file a
    // correction choose purpose 2 again in their own save step.
    m.SetCelZloz(1, true);
    m.SetNrKRS("0000012345");
    m.SetCelSzczeg("HOSPICJUM DLA DZIECI");
    m.SetDodatInfo("ZGODA NA KONTAKT");
    m.SetPosiad("ANNA ŻÓŁKIEWSKA");
    m.SetBankKraj("NIEMCY");
    m.SetWaluta("EUR");
    m.SetIBAN("DE89370400440532013000");
    m.SetSWIFT("COBADEFFXXX");
    m.SetTelefon("600100200");
    m.SetEmail("anna@example.com");
    m.SetPelnomocnik("JAN PEŁNOMOCNY");
    m.SetZarzadca("PIOTR ZARZĄDCA SUKCESYJNY");
    m.SetPitD_Info("NOWAK JAN 75010112346");
    // This consent is why most main returns expect bZgodaOPP crossed; the PIT-OP (3) entry clears
    // it again and expects only bCofniecie.
    m.OppZgoda = true;
}

// The attachment's persons: the spouse and the texts of its rows.
void Malzonek(TZalacznik& z) {
    // Only attachments get these; main returns go through Teksty instead.
    z.SetNipPesMal("75010112346");
    z.SetNazwiskoMal("NOWAK");
    z.SetImieMal("JAN");
    z.SetDataUrMal(*kalvar::Date::fromYmd(1975, 1, 1));
}

// glowny, wersja and rok only build the set. zalacznik both chooses the test's branch and is
// stored as the attachment's symbol.
struct TForma {
    const char* nazwa;   // for the messages
    const char* glowny;  // the set's main form and its version
    const char* wersja;
    int rok;
    const char* zalacznik;  // the attachment printed, or none: the main return
    const char* wersjaZal;
    // The family's own data (ticks, rows) and its save; the boxes and texts are set before.
    std::function<void(TPitGL*, TZalacznik*)> zapisz;
    // The ticks that are crossed on the printout.
    std::set<std::string> znaczniki;
    // Printed by the print window of the fixed templates (by kind), not by its template name.
    bool staly = false;
};

// Every debt row named, numbered and dated, so that every field prints.
void Dlugi(TZalacznik* z) {
    // Only tables whose attachment is a TZalacznikDlugow may use this; another class makes the
    // cast throw.
    auto& d = dynamic_cast<TZalacznikDlugow&>(*z);
    for (int k = 0; k < d.LiczbaSekcji(); ++k)
        for (int r = 1; r <= 2; ++r) {
            // Rows are numbered on through the sections, section k holding rows 2k+1 and 2k+2. The
            // same number is the issue date's day, so every row's name, number and date differ.
            const std::string i = std::to_string(2 * k + r);
            d.SetNazwa(k, r, "FIRMA " + i);
            // Row 1 gets a ten-digit number and row 2 an eleven-digit one, so both identifier
            // lengths print.
            d.SetNip(k, r, r == 1 ? "5261040828" : "44051401359");
            d.SetNumer(k, r, "FV " + i);
            d.SetDataWyst(k, r, *kalvar::Date::fromYmd(2022, 1, 2 * k + r));
        }
    d.Zapisz();
}

// Every row of parts B, D and E with its texts and dates, and part F's permit.
void WierszeSE(TZalacznik* z) {
    auto& m = dynamic_cast<TCustPitSE&>(*z);
    // Two rows of each part, each text carrying its row number, so a box showing another row's
    // value fails its frame check.
    for (int r = 1; r <= 2; ++r) {
        const std::string i = std::to_string(r);
        TPrzedsiebiorca& b = m.GetPrzedsiebiorca(r);
        b.SetNrZezw("ZEZW/B" + i);
        b.DataWyd = *kalvar::Date::fromYmd(2020, 1, r);
        b.DataRozp = *kalvar::Date::fromYmd(2020, 2, r);
        b.SetNazwa("SPÓŁKA " + i);
        b.SetNip("5261040828");
        TBeneficjent& d = m.GetBeneficjent(r);
        d.SetNrZezw("ZEZW/D" + i);
        d.DataWyd = *kalvar::Date::fromYmd(2021, 3, r);
        d.SetNazwa("BENEFICJENT " + i);
        d.SetNip("5261040828");
        m.GetCofnieteZezw(r).SetNrZezw("ZEZW/E" + i);
        m.GetCofnieteZezw(r).DataCofn = *kalvar::Date::fromYmd(2022, 4, r);
    }
    m.SetNrZezwKoszty("ZEZW/F");
    m.Zapisz();
}

// The box number a position is printed with: a repeated row's second row carries the first's.
int NrDruku(const TZalacznik* z, int n) { return z ? z->NrDruku(n) : n; }

template <class T>
T& Jako(TPitGL* m) {
    // A reference dynamic_cast throws std::bad_cast when the model is of another class, so a table
    // entry paired with the wrong type fails the test instead of writing elsewhere.
    return dynamic_cast<T&>(*m);
}
template <class T>
T& JakoZal(TZalacznik* z) {
    return dynamic_cast<T&>(*z);
}

void ZapiszZG(TPitGL*, TZalacznik* z) {
    auto& g = JakoZal<TCustPitZG>(z);
    g.SetKraj("NIEMCY");
    g.Zapisz();
}

// PIT/B and PIT-28/B: both partnerships named, the suspension periods described.
template <class T>
void ZapiszSpolki(TPitGL*, TZalacznik* z) {
    auto& b = JakoZal<T>(z);
    b.SetNazwaSpolki(1, "SPÓŁKA JAWNA KOWALSCY");
    b.SetNipSpolki(1, "5261040828");
    b.SetNazwaSpolki(2, "SPÓŁKA CYWILNA NOWAK");
    b.SetNipSpolki(2, "7010000008");
    b.ZawieszInfo = {"OD 1 MARCA", "DO 30 CZERWCA"};
    b.Zapisz();
}

// PIT/MIT: every asset named.
void ZapiszMIT(TPitGL*, TZalacznik* z) {
    auto& m = JakoZal<TCustPitMIT>(z);
    // Names carry the asset's index, so each row's box holds a different text.
    for (int i = 1; i <= TCustPitMIT::LiczbaSrodkow; ++i) m.SetNazwa(i, "KOPARKA NR " + std::to_string(i));
    m.Zapisz();
}

// PIT/PM: every row with its country, kind and three dates.
void ZapiszPM(TPitGL*, TZalacznik* z) {
    auto& m = JakoZal<TCustPitPM>(z);
    for (int r = 1; r <= TCustPitPM::LiczbaSkladnikow; ++r) {
        TSkladnik_MAJ& s = m.GetSkladnik(r);
        // Countries alternate by row and the month follows the row number, so the rows differ in
        // text and date.
        s.SetKraj(r % 2 ? "NIEMCY" : "CZECHY");
        s.SetRodzaj("MASZYNA " + std::to_string(r));
        s.DataPrzeniesienia = *kalvar::Date::fromYmd(2023, r, 1);
        s.DataPowrotu = *kalvar::Date::fromYmd(2023, r, 10);
        s.DataPrzewidywana = *kalvar::Date::fromYmd(2024, r, 20);
    }
    m.Zapisz();
}

// PIT/NZI: the state and every row with its texts and one answer of each box.
void ZapiszNZI(TPitGL*, TZalacznik* z) {
    auto& m = JakoZal<TCustPitNZI>(z);
    m.SetKraj("NIEMCY");
    for (int r = 1; r <= TCustPitNZI::LiczbaSkladnikow; ++r) {
        TSkladnik_NZI& s = m.GetSkladnik(r);
        s.SetRodzaj("UDZIAŁY " + std::to_string(r));
        s.SetMetoda("METODA " + std::to_string(r));
        // Odd rows answer 2 and even rows 1; rows 1–2 confirm with 1 and the rest with 2. The
        // expected ticks read answer 1 as Tak and 2 as Nie: row 1 gives bNieOrganOkresl1 and
        // bTakOrganPotw1, and row 3 gives bNieOrganOkresl3 and bNieOrganPotw3.
        s.SetOkreslona(r % 2 ? 2 : 1, true);
        s.SetPotwierdzona(r < 3 ? 1 : 2, true);
    }
    m.Zapisz();
}

// PIT/BR: the centre's period and ticks, the partnership and every research unit.
void ZapiszBR(TPitGL*, TZalacznik* z) {
    auto& m = JakoZal<TCustPitBR>(z);
    // Each call crosses one tick, named b<box>_<answer> in the expected list; box 81 is answered
    // twice, and both of its ticks are expected crossed.
    m.SetZazn9(1, true);
    m.SetData(10, *kalvar::Date::fromYmd(2023, 2, 1));
    m.SetData(11, *kalvar::Date::fromYmd(2026, 1, 31));
    m.SetZazn12(2, true);
    m.NazwaSpolki = "SPÓŁKA BADAWCZA";
    m.NipSpolki = "5261040828";
    m.SetZazn74(1, true);
    m.SetZazn79(1, true);
    m.SetZazn80(2, true);
    m.SetZazn81(1, true);
    m.SetZazn81(2, true);
    const char* pola[] = {"INSTYTUT", "POLSKA", "ŁÓDZKIE", "ŁÓDŹ", "ŁÓDŹ", "PIOTRKOWSKA", "1", "2", "ŁÓDŹ", "90-001"};
    // The ten texts go to the unit's fields in order, and only the first field gets the unit's
    // number, e.g. "INSTYTUT 2" for unit 2.
    for (int k = 1; k <= TCustPitBR::LiczbaJedn; ++k)
        for (int i = 0; i < TJednNauk::LiczbaPol; ++i) m.GetJednNauk(k).Set(i, pola[i] + std::string(i == 0 ? " " + std::to_string(k) : ""));
    m.Zapisz();
}

// PIT/DS: every unit of both parts named.
void ZapiszDS(TPitGL*, TZalacznik* z) {
    auto& m = JakoZal<TCustPitDS>(z);
    // Each k fills both the individual and the joint unit with the same texts.
    for (int k = 1; k <= TCustPitDS::LiczbaDzialow; ++k)
        for (TDzial_Spec* d : {&m.GetDzialIndyw(k), &m.GetDzialWspol(k)}) {
            d->SetMiejsce("WOLA " + std::to_string(k));
            d->SetRodzaj("PIECZARKI");
            // The leading zero makes the number two digits, the length NajdluzszyTekst allows for
            // inumer and wnumer.
            d->SetNumer("0" + std::to_string(k));
        }
    m.Zapisz();
}

// Built once and shared by every run of the test. Each entry names the set's main form, the
// attachment if any, the save step and the exact set of ticks expected crossed. The test compares
// that set with equality, so a tick missing or extra on either side fails.
const std::vector<TForma>& Formy() {
    static const std::vector<TForma> formy = {
        {"PIT-16A (13)", "PIT-16A", "13", 2023, nullptr, nullptr,
         [](TPitGL* m, TZalacznik*) { Jako<TCustPit16A>(m).Zapisz(); }, {"bCel_Zloz_1"}},
        {"DSF-1 (2)", "DSF-1", "2", 2022, nullptr, nullptr,
         [](TPitGL* m, TZalacznik*) {
             // Purpose 2 with kind 2 crosses bCel_Zloz_2 and bRodz_Kor_2 in place of bCel_Zloz_1.
             // DSF-1 expects no bZgodaOPP, though Teksty sets the consent.
             m->SetCelZloz(2, true);
             m->SetRodzKorekty(2, true);
             Jako<TCustDSF>(m).Zapisz();
         },
         {"bCel_Zloz_2", "bRodz_Kor_2"}},
        {"PIT-OP (2)", "PIT-OP", "2", 2022, nullptr, nullptr,
         [](TPitGL* m, TZalacznik*) { Jako<TCustPitOP>(m).Zapisz(); }, {"bZgodaOPP"}},
        {"PIT-OP (3)", "PIT-OP", "3", 2023, nullptr, nullptr,
         [](TPitGL* m, TZalacznik*) {
             // With the consent cleared and Wycofanie set, bCofniecie is the only tick expected.
             m->OppZgoda = false;
             Jako<TCustPitOP>(m).Wycofanie = true;
             Jako<TCustPitOP>(m).Zapisz();
         },
         {"bCofniecie"}},
        {"PIT-38 (16)", "PIT-38", "16", 2023, nullptr, nullptr,
         [](TPitGL* m, TZalacznik*) {
             m->KdrPod = true;
             Jako<TCustPit38>(m).Zapisz();
         },
         {"bCel_Zloz_1", "bZgodaOPP", "bKDR"}},
        {"PIT-39 (12)", "PIT-39", "12", 2022, nullptr, nullptr,
         [](TPitGL* m, TZalacznik*) { Jako<TCustPit39>(m).Zapisz(); }, {"bCel_Zloz_1", "bZgodaOPP"}},
        {"PIT-28 (25)", "PIT-28", "25", 2022, nullptr, nullptr,
         [](TPitGL* m, TZalacznik*) {
             auto& p = Jako<TCustPit28>(m);
             // In these entries relief n is expected as tick b(17 + 2n): Ulga2 as b21 here, and
             // Ulga1 and Ulga3 as b19 and b23 in version 26.
             p.Ulga2 = true;
             p.SetZwol(3, true);
             p.DodInfo1 = true;
             p.SetPitD_Kto(2, true);
             p.SetPitD_Form(1, true);
             p.KdrPod = true;
             p.Zapisz();
         },
         {"bCel_Zloz_1", "bZgodaOPP", "b21", "bZwol_3", "bDod_Info_1", "bPitD_Kto_2", "bPitD_Form_1", "bKDR"}},
        {"PIT-28 (26)", "PIT-28", "26", 2023, nullptr, nullptr,
         [](TPitGL* m, TZalacznik*) {
             auto& p = Jako<TCustPit28>(m);
             p.Ulga1 = true;
             p.Ulga3 = true;
             p.SetZwol(2, true);
             p.DodInfo2 = true;
             p.SetPitD_Kto(1, true);
             p.SetPitD_Form(3, true);
             p.Zapisz();
         },
         {"bCel_Zloz_1", "bZgodaOPP", "b19", "b23", "bZwol_2", "bDod_Info_2", "bPitD_Kto_1", "bPitD_Form_3"}},
        {"PIT-28S (25)", "PIT-28S", "25", 2022, nullptr, nullptr,
         [](TPitGL* m, TZalacznik*) {
             Jako<TCustPit28S>(m).DodInfo2 = true;
             Jako<TCustPit28S>(m).Zapisz();
         },
         {"bCel_Zloz_1", "bZgodaOPP", "bDod_Info_2"}},
        {"PIT-28S (26)", "PIT-28S", "26", 2023, nullptr, nullptr,
         [](TPitGL* m, TZalacznik*) {
             m->SetCelZloz(2, true);
             m->SetRodzKorekty(1, true);
             Jako<TCustPit28S>(m).DodInfo1 = true;
             Jako<TCustPit28S>(m).Zapisz();
         },
         {"bCel_Zloz_2", "bRodz_Kor_1", "bZgodaOPP", "bDod_Info_1"}},
        {"PIT-36L (19)", "PIT-36L", "19", 2022, nullptr, nullptr,
         [](TPitGL* m, TZalacznik*) {
             auto& p = Jako<TCustPit36L>(m);
             // SetKwadrat(n) crosses the tick named bn; the purpose and consent ticks come from
             // Teksty.
             for (int n : {11, 14, 22}) p.SetKwadrat(n, true);
             p.KdrPod = true;
             p.Zapisz();
         },
         {"bCel_Zloz_1", "bZgodaOPP", "b11", "b14", "b22", "bKDR"}},
        {"PIT-36L (20)", "PIT-36L", "20", 2023, nullptr, nullptr,
         [](TPitGL* m, TZalacznik*) {
             m->SetCelZloz(2, true);
             m->SetRodzKorekty(2, true);
             auto& p = Jako<TCustPit36L>(m);
             for (int n : {15, 20, 26}) p.SetKwadrat(n, true);
             p.Zapisz();
         },
         {"bCel_Zloz_2", "bRodz_Kor_2", "bZgodaOPP", "b15", "b20", "b26"}},
        // A 2022 PIT-36S draws ticks 19 and 20 too.
        {"PIT-36S (30)", "PIT-36S", "30", 2022, nullptr, nullptr,
         [](TPitGL* m, TZalacznik*) {
             auto& p = Jako<TCustPit36Spadek>(m);
             // Only ticks 11 and 20 are set, and only they are expected among the numbered ones.
             for (int n : {11, 20}) p.SetKwadrat(n, true);
             p.Zapisz();
         },
         {"bCel_Zloz_1", "bZgodaOPP", "b11", "b20"}},
        {"PIT-36S (31)", "PIT-36S", "31", 2023, nullptr, nullptr,
         [](TPitGL* m, TZalacznik*) {
             m->SetCelZloz(2, true);
             m->SetRodzKorekty(1, true);
             auto& p = Jako<TCustPit36Spadek>(m);
             for (int n : {13, 18}) p.SetKwadrat(n, true);
             p.Zapisz();
         },
         {"bCel_Zloz_2", "bRodz_Kor_1", "bZgodaOPP", "b13", "b18"}},
        {"PIT-36LS (19)", "PIT-36LS", "19", 2022, nullptr, nullptr,
         [](TPitGL* m, TZalacznik*) {
             auto& p = Jako<TCustPit36Spadek>(m);
             for (int n : {12, 17}) p.SetKwadrat(n, true);
             p.Zapisz();
         },
         {"bCel_Zloz_1", "bZgodaOPP", "b12", "b17"}},
        {"PIT-36LS (20)", "PIT-36LS", "20", 2023, nullptr, nullptr,
         [](TPitGL* m, TZalacznik*) {
             auto& p = Jako<TCustPit36Spadek>(m);
             for (int n : {11, 14}) p.SetKwadrat(n, true);
             p.Zapisz();
         },
         {"bCel_Zloz_1", "bZgodaOPP", "b11", "b14"}},
        {"PIT/O (27)", "PIT-37", "29", 2022, "PIT/O", "27",
         [](TPitGL*, TZalacznik* z) {
             auto& o = JakoZal<TCustPitO>(z);
             Malzonek(o);
             o.OpisInneOdDoch = {"ULGA MIESZKANIOWA", "DRUGA LINIA"};
             o.OpisInneOdPodat = {"ULGA ODSETKOWA"};
             // Seven recipients here, eight in version 28.
             for (int j = 1; j <= 7; ++j) {
                 o.GetObdarowany(j).SetNazwa("FUNDACJA NUMER " + std::to_string(j));
                 o.SetObdarKraj(j, "POLSKA");
             }
             for (int k = 1; k <= 8; ++k) {
                 o.SetDzieckoImie(k, "DZIECKO" + std::to_string(k));
                 o.SetDzieckoNazwisko(k, "NOWAK");
                 o.SetDzieckoDataUr(k, *kalvar::Date::fromYmd(2010, 1, k));
             }
             o.SetDzieckoPesel(1, "10210112345");
             // Tick names put the child's number first: child 3's Ulga4Pod gives b3Ulga4Pod, and
             // child 8's Ulga4Mal gives b8Ulga4Mal.
             o.GetDziecko(3).Ulga4Pod = true;
             o.GetDziecko(8).Ulga4Mal = true;
             o.Zapisz();
         },
         {"b3Ulga4Pod", "b8Ulga4Mal"}},
        {"PIT/O (28)", "PIT-37", "30", 2023, "PIT/O", "28",
         [](TPitGL*, TZalacznik* z) {
             auto& o = JakoZal<TCustPitO>(z);
             Malzonek(o);
             o.OpisInneOdDoch = {"ULGA NA ZABYTKI"};
             o.OpisInneOdPodat = {"ULGA ODSETKOWA", "DRUGA LINIA"};
             for (int j = 1; j <= 8; ++j) {
                 o.GetObdarowany(j).SetNazwa("STOWARZYSZENIE " + std::to_string(j));
                 o.SetObdarKraj(j, "NIEMCY");
             }
             // Appending k to ten digits gives each child its own eleven-digit PESEL.
             for (int k = 1; k <= 8; ++k) o.SetDzieckoPesel(k, "1021011234" + std::to_string(k));
             o.GetDziecko(1).Ulga4Pod = true;
             o.GetDziecko(1).Ulga4Mal = true;
             o.Zapisz();
         },
         {"b1Ulga4Pod", "b1Ulga4Mal"}},
        {"PIT/D (30)", "PIT-37", "29", 2022, "PIT/D", "30",
         [](TPitGL*, TZalacznik* z) {
             auto& d = JakoZal<TCustPitD>(z);
             Malzonek(d);
             d.RodzajeWydatkow = {"BUDOWA DOMU", "ZAKUP DZIAŁKI"};
             d.Zapisz();
         },
         {}},
        {"PIT/D (31)", "PIT-37", "30", 2023, "PIT/D", "31",
         [](TPitGL*, TZalacznik* z) {
             auto& d = JakoZal<TCustPitD>(z);
             Malzonek(d);
             d.RodzajeWydatkow = {"REMONT"};
             d.Zapisz();
         },
         {}},
        {"PIT/WZ (2)", "PIT-36", "30", 2022, "PIT/WZ", "2", [](TPitGL*, TZalacznik* z) { Dlugi(z); }, {}, true},
        {"PIT/WZR (2)", "PIT-28", "25", 2022, "PIT/WZR", "2", [](TPitGL*, TZalacznik* z) { Dlugi(z); }, {}, true},
        {"PIT/IP (4)", "PIT-36", "30", 2022, "PIT/IP", "4",
         [](TPitGL*, TZalacznik* z) {
             auto& ip = JakoZal<TCustPitIP>(z);
             ip.Znacznik15 = true;
             ip.Zapisz();
         },
         {"b15"}},
        {"PIT/IP (5)", "PIT-36", "31", 2023, "PIT/IP", "5", [](TPitGL*, TZalacznik* z) { JakoZal<TCustPitIP>(z).Zapisz(); },
         {}},
        {"PIT/SE (3)", "PIT-36", "30", 2022, "PIT/SE", "3", [](TPitGL*, TZalacznik* z) { WierszeSE(z); }, {}},
        {"PIT/SE (4)", "PIT-36", "31", 2023, "PIT/SE", "4", [](TPitGL*, TZalacznik* z) { WierszeSE(z); }, {}},
        {"PIT/M (9)", "PIT-36", "30", 2022, "PIT/M", "9", [](TPitGL*, TZalacznik* z) { JakoZal<TCustPitM>(z).Zapisz(); },
         {}},
        {"PIT/M (10)", "PIT-36", "31", 2023, "PIT/M", "10",
         [](TPitGL*, TZalacznik* z) { JakoZal<TCustPitM>(z).Zapisz(); }, {}},
        {"PIT-2K (9)", "PIT-37", "30", 2023, "PIT-2K", "9",
         [](TPitGL*, TZalacznik* z) {
             auto& k = JakoZal<TCustPit2K>(z);
             Malzonek(k);
             k.SetRodzInw(3, true);
             k.Zapisz();
         },
         {"bRodz_Inw_3"}},
        // Each main return prints its own section of PIT/ZG.
        {"PIT/ZG (7) PIT-36", "PIT-36", "30", 2022, "PIT/ZG", "7", ZapiszZG, {}},
        {"PIT/ZG (7) PIT-39", "PIT-39", "12", 2022, "PIT/ZG", "7", ZapiszZG, {}},
        {"PIT/ZG (8) PIT-36", "PIT-36", "31", 2023, "PIT/ZG", "8", ZapiszZG, {}},
        {"PIT/ZG (8) PIT-38", "PIT-38", "16", 2023, "PIT/ZG", "8", ZapiszZG, {}},
        {"PIT/B (20)", "PIT-36", "30", 2022, "PIT/B", "20", ZapiszSpolki<TCustPitB>, {}},
        {"PIT/B (21)", "PIT-36", "31", 2023, "PIT/B", "21", ZapiszSpolki<TCustPitB>, {}},
        {"PIT-28/B (19)", "PIT-28", "25", 2022, "PIT-28/B", "19", ZapiszSpolki<TCustPit28B>, {}},
        {"PIT-28/B (20)", "PIT-28", "26", 2023, "PIT-28/B", "20", ZapiszSpolki<TCustPit28B>, {}},
        // Part B under a PIT-36, part C under a PIT-36L.
        {"PIT/Z (11) PIT-36", "PIT-36", "31", 2023, "PIT/Z", "11",
         [](TPitGL*, TZalacznik* z) { JakoZal<TCustPitZ>(z).Zapisz(); }, {}},
        {"PIT/Z (11) PIT-36L", "PIT-36L", "19", 2022, "PIT/Z", "11",
         [](TPitGL*, TZalacznik* z) { JakoZal<TCustPitZ>(z).Zapisz(); }, {}},
        {"PIT/MIT (2)", "PIT-36", "31", 2023, "PIT/MIT", "2", ZapiszMIT, {}},
        {"PIT/PM (1)", "PIT-36", "30", 2022, "PIT/PM", "1", ZapiszPM, {}},
        {"PIT/NZI (1)", "PIT-36L", "20", 2023, "PIT/NZI", "1", ZapiszNZI,
         {"bNieOrganOkresl1", "bTakOrganOkresl2", "bNieOrganOkresl3", "bTakOrganOkresl4", "bTakOrganPotw1",
          "bTakOrganPotw2", "bNieOrganPotw3", "bNieOrganPotw4"}},
        {"PIT/BR (7)", "PIT-36", "31", 2023, "PIT/BR", "7", ZapiszBR,
         {"b9_1", "b12_2", "b74_1", "b79_1", "b80_2", "b81_1", "b81_2"}},
        {"PIT/DS (6)", "PIT-36L", "19", 2022, "PIT/DS", "6", ZapiszDS, {}},
        // Filed jointly: a tick of each person in parts C and D, the account and the cards.
        {"PIT-36 (30)", "PIT-36", "30", 2022, nullptr, nullptr,
         [](TPitGL* m, TZalacznik*) {
             // UstawKwadrat crosses bn. OsobaZglPod gives bOsobaZgl_1 and KdrMal gives bKDR_2,
             // while bRozl_Sposob_2 comes from the jointly filed set.
             auto& p = Jako<TCustPit36>(m);
             p.UstawKwadrat(44, true);
             p.UstawKwadrat(71, true);
             p.UstawKwadrat(78, true);
             p.OsobaZglPod = true;
             p.KdrMal = true;
             p.SetPitD_Kto(1, true);
             p.SetPitD_Form(2, true);
             p.Zapisz();
         },
         {"bRozl_Sposob_2", "bCel_Zloz_1", "bZgodaOPP", "b44", "b71", "b78", "bOsobaZgl_1", "bKDR_2", "bPitD_Kto_1",
          "bPitD_Form_2"}},
        {"PIT-36 (31)", "PIT-36", "31", 2023, nullptr, nullptr,
         [](TPitGL* m, TZalacznik*) {
             auto& p = Jako<TCustPit36>(m);
             p.UstawKwadrat(47, true);
             p.UstawKwadrat(60, true);
             p.UstawKwadrat(65, true);
             // KdrPod gives bKDR_1 and Art29Mal gives bUnia_2.
             p.KdrPod = true;
             p.Art29Mal = true;
             p.Zapisz();
         },
         {"bRozl_Sposob_2", "bCel_Zloz_1", "bZgodaOPP", "b47", "b60", "b65", "bKDR_1", "bUnia_2"}},
    };
    return formy;
}

// Words whose middle lies inside a rectangle of a page, in reading order, joined by blanks.
std::string TekstW(const std::vector<PdfWord>& words, int page, double x, double y, double w, double h) {
    // A word counts when the middle of its box lies strictly inside the rectangle. A word 10–14 mm
    // wide (middle 12) counts in a frame from 10 to 20 mm, and a word straddling an edge goes to
    // the side holding its middle.
    std::vector<const PdfWord*> in;
    for (const PdfWord& wd : words) {
        const double cx = (wd.xMin + wd.xMax) / 2, cy = (wd.yMin + wd.yMax) / 2;
        if (wd.page == page && cx > x && cx < x + w && cy > y && cy < y + h) in.push_back(&wd);
    }
    std::stable_sort(in.begin(), in.end(), [](const PdfWord* a, const PdfWord* b) {
        // Tops more than 1 mm apart are different lines; closer ones form one line read by x, and
        // stable_sort keeps pdftotext's order among equal words.
        if (std::abs(a->yMin - b->yMin) > 1) return a->yMin < b->yMin;
        return a->xMin < b->xMin;
    });
    std::string out;
    // Words are joined by single blanks, matching how Proste shapes the expected value.
    for (const PdfWord* wd : in) out += (out.empty() ? "" : " ") + wd->text;
    return out;
}

// Blanks, no-break spaces and line ends as single blanks (pdftotext prints no-break spaces
// as blanks and breaks lines into words).
std::string Proste(std::string s) {
    // The stream read below splits on any whitespace, so two blanks, A, a no-break space, a blank,
    // B and a line end become "A B": runs collapse and blanks at either end go.
    s = kalvar::replaceAll(s, "\u00A0", " ");
    std::istringstream in(s);
    std::string w, out;
    while (in >> w) out += (out.empty() ? "" : " ") + w;
    return out;
}

// The longest text a text variable of the templates may hold, by its key (after the letter, the
// numbers of rows and persons taken out): the width of the column that stores it, or the length
// the form itself gives (identifiers, codes, counts). Nothing for the texts of captions, of the
// receipt and of the memos, which no column limits.
std::optional<int> NajdluzszyTekst(const std::string& klucz) {
    // Digits are dropped wherever they stand, so a key such as "obd3nazwa" becomes "obdnazwa".
    // That is why the key 73 is tested whole further down, as nothing of it remains once its
    // digits are dropped.
    std::string k;
    for (char c : klucz)
        if (c < '0' || c > '9') k += c;
    // Both lookups are lambdas, so storage is queried only for the branch that matches.
    const auto zestaw = [](const char* kolumna) { return kalvar::ColumnWidth(dm(), "ZESTAW", kolumna); };
    const auto tekst = [] { return kalvar::ColumnWidth(dm(), "TEKSTY", "TEKST"); };
    // The main return's header, both persons' (an "m" before the key: the spouse's).
    static const std::pair<const char*, const char*> naglowek[] = {
        {"nazwisko", "NAZWISKO_POD"}, {"imie", "IMIE_POD"},     {"kraj", "KRAJ_POD"},   {"wojew", "WOJEW_POD"},
        {"powiat", "POWIAT_POD"},     {"gmina", "GMINA_POD"},   {"ulica", "ULICA_POD"}, {"posesja", "POSESJA_POD"},
        {"lokal", "LOKAL_POD"},       {"miasto", "MIASTO_POD"}, {"kodpoczt", "KOD_POCZT_POD"},
        {"urzad", "URZAD"},           {"celszczeg", "OPP_CEL_SZCZEG"}, {"dodatinfo", "OPP_DODAT_INFO"},
        {"pitd_info", "PITD_INFO"},   {"iban", "NR_IBAN"},      {"swift", "KOD_SWIFT"}, {"pelnomocnik", "PELNOMOCNIK"},
        {"zarzadca", "ZARZADCA"},     {"nr_dokum", "NR_REFER"}, {"bank_kraj", "BANK_KRAJ"}};
    // A key matches its entry alone or with a leading m, so "nazwisko" and "mnazwisko" both take
    // NAZWISKO_POD's width.
    for (const auto& [klucz2, kolumna] : naglowek)
        if (k == klucz2 || k == std::string("m") + klucz2) return zestaw(kolumna);
    // The account holder as its box takes it.
    if (k == "posiad") return 70;
    // Both persons' sources of losses, one after the other.
    if (k == "zrodlo_strat") return 2 * 80 + 1;
    // Identifiers: a PESEL's eleven digits (a NIP has ten); the KRS number's ten; a country's
    // code; the year, numbers and counts of attachments.
    if (k.ends_with("nip") || k.ends_with("pesel") || klucz == "73") return 11;
    if (k == "nrkrs") return 10;
    if (k.starts_with("kod_kraj")) return 2;
    // Four characters cover a year and the attachments' numbers and counts.
    if (k == "rok" || k == "nr_zal" || k == "nrzal" || k == "licz_zal" || k == "liczzal") return 4;
    if (k == "waluta") return 3;                    // a currency's code
    if (k == "inumer" || k == "wnumer") return 2;   // a branch of special production (PIT/DS)
    // The texts the models cut to their own lengths.
    if (k == "obdnazwa") return static_cast<int>(TObdarowany::MaxNazwa);
    // These limits come from the model classes themselves, so the test follows them if they
    // change.
    if (k == "obdkraj") return static_cast<int>(TObdarowany::MaxKraj);
    if (k == "dzimie") return static_cast<int>(TDziecko::MaxImie);
    if (k == "dznazwisko") return static_cast<int>(TDziecko::MaxNazwisko);
    if (k == "kraj_zg") return TCustPitZG::MaxKraj;
    if (k == "kraj_nzi") return TCustPitNZI::MaxKraj;
    if (k.ends_with("caption") || k.ends_with("_nip_cap") || k == "kresl_dsf") return std::nullopt;
    static const char* memo[] = {"powod", "zawiesz_info", "rodz_wydat", "rodz_ulgi_oddoch", "rodz_ulgi_odpodat"};
    // Memo keys have no limit; any key not named so far takes the width of the texts' table
    // column.
    for (const char* m : memo)
        if (k == m) return std::nullopt;
    // Every other text of a form: a row of the texts' table.
    return tekst();
}

// A text of n characters as long words of wide capitals are written, or digits.
std::string DlugiTekst(std::size_t n, bool cyfry) {
    // The phrase is taken as code points, so n counts characters, not UTF-8 bytes: n = 5 gives
    // "ŻÓŁKI", five characters in eight bytes.
    static const std::string slowa = "ŻÓŁKIEWSKIEGO WSCHODNIA MAŁOPOLSKIE ";
    const std::u32string u = QString::fromStdString(slowa).toStdU32String();
    std::u32string t;
    // Digits cycle from 0, so n = 11 gives "01234567890".
    for (std::size_t i = 0; i < n; ++i) t += cyfry ? U'0' + static_cast<char32_t>(i % 10) : u[i % u.size()];
    // A blank falling last is turned into W, so the text ends in a printed letter. t is not empty
    // here, because the caller asserts n > 0 first.
    if (!cyfry && t.back() == U' ') t.back() = U'W';
    return QString::fromStdU32String(t).toStdString();
}

class SzablonyFormularzyTest : public StorageTest {
  protected:
    // Runs after the storage fixture and stops at once when that fixture skipped the test.
    void SetUp() override {
        StorageTest::SetUp();
        if (IsSkipped()) return;
        kalvar::test::resetOptionGlobals();
        // Each shipped template is linked into the program folder, where the print windows and
        // loadTemplate below look it up.
        for (const auto& e : fs::directory_iterator(KALVAR_DATA_DIR))
            if (e.path().extension() == ".fr3")
                fs::create_symlink(e.path(), fs::path(folder_.path()) / e.path().filename());
        // Both print windows' display hooks are replaced. Each display adds one to the count and
        // writes the report to the same PDF, overwriting the last one; with KALVAR_KEEP_PDF_DIR
        // set, it also copies the PDF there as <count>.pdf.
        wydruk_.Pokaz = druk_.Pokaz = [this](const rep::Report& rap, const std::string&) {
            ++pokazy_;
            rap.exportPdf(pdf_);
            if (const char* keep = std::getenv("KALVAR_KEEP_PDF_DIR"))
                fs::copy_file(pdf_, fs::path(keep) / (std::to_string(pokazy_) + ".pdf"),
                                            fs::copy_options::overwrite_existing);
        };
    }

    // The set of a form: both persons with their addresses, filed jointly.
    void Zestaw(int zest, const TForma& f) { db().exec(kalvar::test::ZestawFormy(zest, f.rok, f.glowny, f.wersja)); }

    kalvar::test::ProgramFolder folder_;
    QTemporaryDir dir_;
    // Declared after dir_, so the temporary directory exists when this path is built from it.
    std::string pdf_ = dir_.filePath("druk.pdf").toStdString();
    kalvar::test::RecordingMessages messages_;
    TDrukFrm druk_;
    TWydrukFrm wydruk_;
    // Compared before and after each print to prove that exactly one display happened.
    int pokazy_ = 0;
};

}  // namespace

TEST_P(SzablonyFormularzyTest, EveryFormPrintsEveryBoxInItsFrameAndEveryTickItsModelAnswers) {
    KALVAR_NEEDS_PDF_TOOLS();
    // Each form gets its own set id from 701 on and an attachment id 100 higher, so no entry's
    // rows meet another's in the shared storage.
    int zest = 700;
    for (const TForma& f : Formy()) {
        SCOPED_TRACE(f.nazwa);
        ++zest;
        const int pit = zest + 100;
        Zestaw(zest, f);
        std::unique_ptr<TPitGL> glowny;
        std::unique_ptr<TZalacznik> zal;
        if (f.zalacznik) {
            // The attachment is stored as number 1 of the set, with kind 'P', before the model is
            // created from it.
            db().exec("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (" +
                      std::to_string(zest) + ", " + std::to_string(pit) + ", 1, '" + f.zalacznik + "', '" +
                      f.wersjaZal + "', 'P')");
            zal = TworzZalacz(pit);
            ASSERT_TRUE(zal);
            // Every entered box gets an amount of its own, so a box printing another's value shows
            // up as text missing from its frame.
            WpiszPola(*zal);
        } else {
            // Main returns are created from the set id, and only they get Teksty.
            glowny = TworzPitGL(zest);
            ASSERT_TRUE(glowny);
            WpiszPola(*glowny);
            Teksty(*glowny);
        }
        // The entry's own step runs after the generic texts, so it can override them, as the
        // correction entries do with the purpose.
        f.zapisz(glowny.get(), zal.get());

        const int przed = pokazy_;
        // Fixed templates are picked by attachment kind through the other window; other
        // attachments print by their id, and main returns by set id.
        if (f.staly)
            wydruk_.Drukuj(Rodzaj_PIT(f.zalacznik), pit);
        else if (f.zalacznik)
            druk_.DrukujZalacz(pit);
        else
            druk_.DrukujPit(zest);
        // The first recorded message, if any, explains why no display happened.
        ASSERT_EQ(pokazy_, przed + 1) << (messages_.empty() ? "" : messages_.texts().front());
        EXPECT_TRUE(messages_.empty()) << messages_.texts().front();

        // The stored form as the print window read it.
        std::function<bool(const std::string&, std::string&)> zmienna;
        std::function<bool(const std::string&)> znacznik;
        std::string plik;
        int od = 0, do_ = 0;
        if (f.zalacznik) {
            // The model is created again from storage, so the checks read the saved values as the
            // print window did, not the in-memory object.
            zal = TworzZalacz(pit);
            zmienna = [&](const std::string& n, std::string& v) { return zal->GetZmienna(n, v); };
            znacznik = [&](const std::string& n) { return zal->GetZnacznik(n); };
            plik = zal->GetNazwaSzablonu();
            od = zal->nr_Pierwsza_Poz(), do_ = zal->nr_Ostatnia_Poz();
        } else {
            glowny = TworzPitGL(zest);
            zmienna = [&](const std::string& n, std::string& v) { return glowny->GetZmienna(n, v); };
            znacznik = [&](const std::string& n) { return glowny->GetZnacznik(n); };
            plik = glowny->GetNazwaSzablonu();
            od = glowny->nr_Pierwsza_Poz(), do_ = glowny->nr_Ostatnia_Poz();
        }
        // The template the model names is loaded from the program folder, where SetUp linked it.
        const rep::Template szablon = rep::loadTemplate(folder_.path() + plik);
        const std::vector<PdfWord> words = kalvar::test::pdfWords(pdf_);

        int drukowane = 0;
        // pola gathers every box the template places, for the check at the end that no printed
        // position is left out.
        std::set<std::string> pola, skrzyzowane;
        for (std::size_t p = 0; p < szablon.pages.size(); ++p)
            for (const rep::Item& item : szablon.pages[p].items) {
                const int strona = static_cast<int>(p) + 1;
                if (item.kind == rep::Item::Tick) {
                    // A tick counts as crossed only when its frame holds exactly the word X and
                    // nothing else.
                    const bool x = TekstW(words, strona, item.x, item.y, item.w, item.h) == "X";
                    EXPECT_EQ(x, znacznik(item.variable)) << item.where;
                    if (x) skrzyzowane.insert(item.variable);
                    continue;
                }
                if (item.kind != rep::Item::Box) continue;
                pola.insert(item.variable);
                // Boxes named n<number> must carry the printed label the model gives that
                // position; for a repeated row's second row, NrDruku returns the first row's
                // number.
                if (item.variable[0] == 'n') {
                    EXPECT_EQ("n" + item.number, "n" + std::to_string(NrDruku(zal.get(), std::stoi(item.variable.substr(1)))))
                        << item.where << ": the box prints another box's value";
                }
                std::string v;
                // The result is not checked; a box whose value comes back empty is skipped below.
                zmienna(item.variable, v);
                v = Proste(v);
                if (v.empty()) continue;
                ++drukowane;
                const std::string w = TekstW(words, strona, item.x, item.y, item.w, item.h);
                // Containment is enough, so other words inside the frame do not matter.
                EXPECT_NE(w.find(v), std::string::npos)
                    << item.where << " \"" << v << "\" not in its frame: \"" << w << "\"";
            }
        // Equality catches both a tick the model answers that is not crossed and a crossed tick
        // the entry does not expect.
        EXPECT_EQ(skrzyzowane, f.znaczniki);
        // At least six checked boxes per form, so a template whose boxes print nothing cannot
        // pass.
        EXPECT_GE(drukowane, 6);

        // No box that the model prints is missing from the template.
        for (int n = od; n <= do_; ++n) {
            // Positions run from the model's first to its last; any not placed in the template
            // must have an empty value.
            if (pola.count("n" + std::to_string(n))) continue;
            std::string v;
            zmienna("n" + std::to_string(n), v);
            EXPECT_EQ(v, "") << "box " << n << " is printed by the model but has no place on " << plik;
        }
        // Messages are cleared for each form, so the next form's expectations see only its own.
        messages_.clear();
    }
}

// A whole set prints every attachment its declaration files, PIT/BR and PIT/Z too, each
// after the main return in the order the return lists them.
TEST_P(SzablonyFormularzyTest, AWholeSetPrintsItsResearchAndExemptionAttachments) {
    KALVAR_NEEDS_PDF_TOOLS();
    const int zest = 900;
    db().exec(kalvar::test::ZestawFormy(zest, 2023, "PIT-36", "31"));
    // These flags make the set file PIT/BR, PIT/Z and PIT/B with the return; the attachments then
    // go in as ids 901 to 903, in an order unlike the printed one.
    db().exec("UPDATE ZESTAW SET PITBR_POD = 1, PITZ_POD = 'T', PITB_POD = 1 WHERE ZEST_ID = 900");
    const char* zalaczniki[][2] = {{"PIT/Z", "11"}, {"PIT/BR", "7"}, {"PIT/B", "21"}};
    for (int i = 0; i < 3; ++i)
        db().exec("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (900, " +
                  std::to_string(901 + i) + ", 1, '" + zalaczniki[i][0] + "', '" + zalaczniki[i][1] + "', 'P')");

    // The whole set goes out as one report, so there is one display.
    druk_.DrukujZestaw(zest);
    ASSERT_EQ(pokazy_, 1);
    EXPECT_TRUE(messages_.empty()) << messages_.texts().front();
    std::size_t strony = 0;
    // The expected page count is the sum of the four templates' pages.
    for (const char* plik : {"Pit36_31.fr3", "PitB_21.fr3", "PitBR_7.fr3", "PitZ_11.fr3"})
        strony += rep::loadTemplate(folder_.path() + plik).pages.size();
    EXPECT_EQ(druk_.Rap.pages().size(), strony);

    // The forms' titles in the order of the pages.
    std::vector<std::string> tytuly;
    // A title counts only in the top 25 mm and when it differs from the last one taken, so a form
    // with several pages appears once.
    for (const PdfWord& w : kalvar::test::pdfWords(pdf_))
        if ((w.text == "PIT/B" || w.text == "PIT/BR" || w.text == "PIT/Z" || w.text == "PIT-36") &&
            (tytuly.empty() || tytuly.back() != w.text) && w.yMin < 25)
            tytuly.push_back(w.text);
    // The printed order (B, BR, Z after the return) differs from the insert order Z, BR, B.
    EXPECT_EQ(tytuly, (std::vector<std::string>{"PIT-36", "PIT/B", "PIT/BR", "PIT/Z"}));
    const std::string text = kalvar::test::pdfText(pdf_);
    // Proste joins pdftotext's lines, so a title broken across lines still matches.
    for (const char* tytul : {"INFORMACJA O WYSOKOŚCI ODLICZEŃ KOSZTÓW KWALIFIKOWANYCH",
                              "OBJĘTEJ ZWOLNIENIEM ORAZ O DOLICZENIU DOCHODU"})
        EXPECT_NE(Proste(text).find(tytul), std::string::npos) << tytul;
}

// Every text box of every template holds the longest text its variable may have inside its
// frame: a smaller type or more lines, never past the frame into the next box or off the page.
TEST_P(SzablonyFormularzyTest, EveryTextBoxHoldsItsLongestTextInsideItsFrame) {
    KALVAR_NEEDS_PDF_TOOLS();
    int sprawdzone = 0;
    for (const auto& e : fs::directory_iterator(KALVAR_DATA_DIR)) {
        if (e.path().extension() != ".fr3" || e.path().filename() == "UPO_6.fr3") continue;
        SCOPED_TRACE(e.path().filename().string());
        rep::Report rap;
        rap.loadFromFile(e.path().string());
        // Maps each variable to the text it is given; it later also decides which items are
        // checked.
        std::map<std::string, std::string> teksty;
        for (const rep::Page& page : rap.currentTemplate().pages)
            for (const rep::Item& item : page.items) {
                if (item.kind == rep::Item::Tick) rap.setVariable(item.variable, false);
                // Only boxes and values whose variable has a letter and at least one more
                // character carry a key to size.
                if ((item.kind != rep::Item::Box && item.kind != rep::Item::Value) || item.variable.size() < 2) continue;
                const std::string klucz = item.variable.substr(1);
                // Variables starting with d get a fixed date and are checked like the texts; those
                // starting with s get their longest text; the rest are left alone.
                if (item.variable[0] == 'd') teksty[item.variable] = "31-12-2023";
                if (item.variable[0] != 's') continue;
                const std::optional<int> n = NajdluzszyTekst(klucz);
                // Keys with no limit (captions, receipt, memos) are neither filled nor checked.
                if (!n) continue;
                ASSERT_GT(*n, 0) << item.where;
                // Identifiers, codes and numbers get a text of digits; every other key gets
                // capitals.
                const bool cyfry = klucz.ends_with("nip") || klucz.ends_with("pesel") || klucz == "73" ||
                                   klucz == "iban" || klucz == "nrkrs" || klucz == "rok" || klucz.ends_with("zal") ||
                                   klucz == "kodpoczt" || klucz == "mkodpoczt" || klucz.ends_with("numer");
                teksty[item.variable] = DlugiTekst(static_cast<std::size_t>(*n), cyfry);
            }
        rap.setVariable("FontSize", 11);
        // Names not in the map keep the value the report passed in.
        rap.onGetValue = [&teksty](const std::string& name, std::string& value) {
            if (const auto it = teksty.find(name); it != teksty.end()) value = it->second;
        };
        rap.prepare(true);
        rap.exportPdf(pdf_);
        if (const char* keep = std::getenv("KALVAR_KEEP_PDF_DIR"))
            fs::copy_file(pdf_, fs::path(keep) / e.path().filename().replace_extension(".pdf"),
                          fs::copy_options::overwrite_existing);
        const std::vector<PdfWord> words = kalvar::test::pdfWords(pdf_);

        const auto bezOdstepow = [](std::string t) {
            std::erase(t, ' ');
            return t;
        };
        for (std::size_t p = 0; p < rap.currentTemplate().pages.size(); ++p)
            for (const rep::Item& item : rap.currentTemplate().pages[p].items) {
                const auto it = teksty.find(item.variable);
                if (it == teksty.end() || (item.kind != rep::Item::Box && item.kind != rep::Item::Value)) continue;
                // A frameless item may hold at most four bytes.
                if (item.w <= 0 || item.h <= 0) {
                    // Only the year stands free, beside its words.
                    if (it->second.size() > 4) ADD_FAILURE() << item.where << ": a text without its frame";
                    continue;
                }
                ++sprawdzone;
                const std::string w = TekstW(words, static_cast<int>(p) + 1, item.x, item.y, item.w, item.h);
                // Blanks are removed on both sides, since a smaller type or a line break can split
                // the text where it had none, and the phrase itself has blanks.
                EXPECT_NE(bezOdstepow(w).find(bezOdstepow(it->second)), std::string::npos)
                    << item.where << ": " << it->second.size() << " bytes, in the frame: \"" << w << "\"";
            }
    }
    // Across all templates, at least 500 framed items must have been checked, so a run that finds
    // few keys fails.
    EXPECT_GE(sprawdzone, 500);
}

TEST(SzablonyFormularzy, EveryShippedTemplateLoads) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(KALVAR_DATA_DIR)) {
        if (e.path().extension() != ".fr3") continue;
        ++n;
        // Only loading is checked here, so neither storage nor the PDF tools are needed.
        EXPECT_NO_THROW(rep::loadTemplate(e.path().string())) << e.path();
    }
    // At least 19 templates must be found, so an empty or wrong data folder fails.
    EXPECT_GE(n, 19);
}

// Only the embedded storage backend is run, named in the test output by backendName.
INSTANTIATE_TEST_SUITE_P(Backends, SzablonyFormularzyTest, ::testing::Values(kalvar::test::Backend::Embedded),
                                                  kalvar::test::backendName);
