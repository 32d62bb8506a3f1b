/*
 * A test dialog that lists the boxes of one form model, filtered by the radio group. The name in a
 * combo is looked up in kZeznania or kZalaczniki. Its kind and version go to TworcaPitGL or
 * TworcaZalacz, whose creator builds a model. Each position from nr_Pierwsza_Poz to
 * nr_Ostatnia_Poz is read with GetKwotaInfo and becomes a line by the selected filter. Main
 * returns go through liniaZeznania, which also adds check lines; attachments go through a simpler
 * switch with right-justified numbers. The lines fill m, and their count goes into sCount.
 */
#include "shell/TestFrm.h"

#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStringList>
#include <QVBoxLayout>

#include <cstdint>
#include <string_view>

#include "model/TworzPIT.h"
#include "shell/options/OknoOpcji.h"

TTestFrm* TestFrm = nullptr;

namespace {

// The classes the window lists: a combo text and the form kind and version it stands for.
struct Klasa {
    // Compared exactly, case included, with the combo's current text.
    const char* nazwa;
    std::uint8_t rodzaj;
    int wersja;
};
// The combo lists these in this order. A name with no entry here, such as PIT-16A, builds no
// model.
constexpr Klasa kZeznania[] = {
    {"PIT-28", kalvar::form::PIT28, 26},    {"PIT-36", kalvar::form::PIT36, 31},   {"PIT-36L", kalvar::form::PIT36L, 20},
    {"PIT-37", kalvar::form::PIT37, 30},    {"PIT-38", kalvar::form::PIT38, 16},   {"PIT-39", kalvar::form::PIT39, 12},
    {"PIT-28S", kalvar::form::PIT28S, 26},  {"PIT-36S", kalvar::form::PIT36S, 31}, {"PIT-36LS", kalvar::form::PIT36LS, 20},
    {"DSF-1", kalvar::form::DSF1, 2},
};
// The attachment combo lists more names than this table. Choosing PIT/ZG, PIT/Z, PIT/WZ or PIT/WZR
// only clears the listing.
constexpr Klasa kZalaczniki[] = {
    {"PIT/B", kalvar::form::PITB, 20},  {"PIT-28/B", kalvar::form::PIT28B, 20}, {"PIT/BR", kalvar::form::PITBR, 7},
    {"PIT/DS", kalvar::form::PITDS, 6}, {"PIT/D", kalvar::form::PITD, 31},      {"PIT/M", kalvar::form::PITM, 10},
    {"PIT/O", kalvar::form::PITO, 27},  {"PIT/IP", kalvar::form::PITIP, 5},
};

// A linear search that returns the first exact match, or null. On null the click handlers return
// after clearing m, and sCount keeps the previous count.
template <std::size_t N>
const Klasa* znajdz(const Klasa (&tabela)[N], const QString& tekst) {
    for (const Klasa& k : tabela)
        if (tekst == QLatin1String(k.nazwa)) return &k;
    return nullptr;
}

// Kinds other than 0, 1 and 2 give an empty name, so K prints " {} ".
QString nazwaRodzaju(std::uint8_t r) {
    switch (r) {
        case 0: return QStringLiteral("---");
        case 1: return QStringLiteral("POJ");
        case 2: return QStringLiteral("PODW");
        default: return {};
    }
}

QString nazwaTypu(std::uint8_t t) {
    // Bit 7 is masked off, so 0x82 still reads "Zl"; codes 7 to 127 give an empty tag.
    switch (t & 0x7F) {
        case 0: return QStringLiteral("Brak");
        case 1: return QStringLiteral("ZlGr");
        case 2: return QStringLiteral("Zl");
        case 3: return QStringLiteral("INT");
        case 4: return QStringLiteral("%");
        case 5: return QStringLiteral("ROK");
        case 6: return QStringLiteral("Mies");
        default: return {};
    }
}

// Suffix builders for one line. RW appears only when the box is both writable and readable, and
// the star marks a spouse's box, as the dialog's legend says.
QString T(const recKwotaInfo& i) { return QStringLiteral(" [") + nazwaTypu(i.TypPola) + QStringLiteral("]"); }
QString K(const recKwotaInfo& i) { return QStringLiteral(" {") + nazwaRodzaju(i.Rodzaj) + QStringLiteral("} "); }
QString RW(const recKwotaInfo& i) { return i.Zapis && i.Odczyt ? QStringLiteral(" [RW]") : QString(); }
QString S(const recKwotaInfo& i) { return i.PozMal ? QStringLiteral(" *") : QString(); }

// The lines of one listing and the number of the last line a "Wszystkie" or "Pola RW" listing
// of a main return wrote.
struct Listing {
    QStringList linie;
    // Only the "Wszystkie" and "Pola RW" filters move this. The other filters read it but leave it
    // as it was.
    int poprzedni = 0;
    void dodaj(const QString& s) { linie << s; }
};

// One box of a main return, by the filter.
void liniaZeznania(Listing& l, int filtr, int n, const recKwotaInfo& i) {
    const QString N = QString::number(n);
    // Marks a box that directly follows the last one written. Under "Pola RW" with boxes 3, 4 and
    // 7, only box 4 gets " ++". Box 1 gets it too, because the count starts at 0.
    const QString P = n == l.poprzedni + 1 ? QStringLiteral(" ++") : QString();
    // Added after the box's own line: one warning for each box of these markers that is not RW or
    // not a złoty-grosz amount.
    const auto sprawdzRWiZlGr = [&] {
        if (!(i.Zapis && i.Odczyt)) l.dodaj(N + QStringLiteral(" - musi być RW"));
        if (i.TypPola != tpKwota) l.dodaj(N + QStringLiteral(" - musi być ZlGr"));
    };
    switch (filtr) {
        case TTestFrm::Wszystkie:
            l.dodaj(N + T(i) + K(i) + RW(i) + S(i) + P);
            l.poprzedni = n;
            break;
        case TTestFrm::PolaMAL:
            if (i.PozMal) l.dodaj(N + T(i) + RW(i));
            break;
        case TTestFrm::PolaRW:
            if (i.Zapis && i.Odczyt) {
                l.dodaj(N + T(i) + S(i) + P);
                l.poprzedni = n;
            }
            break;
        case TTestFrm::PolaPitD:
            if (i.PolePitD) {
                l.dodaj(N + T(i) + K(i) + RW(i) + S(i) + P);
                sprawdzRWiZlGr();
            }
            break;
        case TTestFrm::PolaPitDS:
            if (i.PolePitDS) {
                l.dodaj(N + T(i) + RW(i) + S(i));
                // Boxes of the PIT/DS marker must have kind 1 (POJ); boxes of the Pole2 marker
                // below must have kind 2 (PODW).
                if (i.Rodzaj != 1) l.dodaj(N + QStringLiteral(" - musi być POJ"));
                sprawdzRWiZlGr();
            }
            break;
        case TTestFrm::PolaPitZG:
            if (i.Pole2) {
                l.dodaj(N + T(i) + RW(i) + S(i));
                if (i.Rodzaj != 2) l.dodaj(N + QStringLiteral(" - musi być PODW"));
                sprawdzRWiZlGr();
            }
            break;
        case TTestFrm::PolaBRAK:
            if (i.Rodzaj == 0) l.dodaj(N + T(i) + RW(i) + S(i));
            break;
        // The typed filters never get here, because the click handlers list them first.
        default: break;
    }
}

// The filters that list boxes of one value type, with that type.
int typFiltra(int filtr) {
    // -1 sends the handlers through the per-filter switch instead of comparing the value type.
    switch (filtr) {
        case TTestFrm::PolaZL: return tpZlote;
        case TTestFrm::PolaZlGr: return tpKwota;
        case TTestFrm::PolaROK: return tpRok;
        case TTestFrm::PolaMIES: return tpMiesiace;
        case TTestFrm::PolaINT: return tpLiczba;
        case TTestFrm::PolaProcent: return tpProcent;
        default: return -1;
    }
}

QComboBox* combo(QWidget* parent, const char* name, const QStringList& items, const QString& tekst) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    // Editable, so a name may be typed. The completer is case-sensitive because znajdz compares
    // exactly.
    c->setEditable(true);
    c->completer()->setCaseSensitivity(Qt::CaseSensitive);  // names count as written
    c->addItems(items);
    c->setCurrentText(tekst);
    return c;
}

}  // namespace

TTestFrm::TTestFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TestFrm"));
    setWindowTitle(QStringLiteral("TestFrm"));
    auto* outer = new QHBoxLayout(this);

    auto* lewy = new QVBoxLayout;
    sCount = new QLabel(QStringLiteral("Lab"), this);
    sCount->setObjectName(QStringLiteral("sCount"));
    lewy->addWidget(sCount);
    QStringList zeznania, zalaczniki;
    for (const Klasa& k : kZeznania) zeznania << QLatin1String(k.nazwa);
    // Inserting at index 9 places it before DSF-1, the last of the ten table names.
    zeznania.insert(9, QStringLiteral("PIT-16A"));  // listed, though no class stands behind it
    zalaczniki << QStringLiteral("PIT/B") << QStringLiteral("PIT-28/B") << QStringLiteral("PIT/BR")
               << QStringLiteral("PIT/DS") << QStringLiteral("PIT/D") << QStringLiteral("PIT/M") << QStringLiteral("PIT/O")
               << QStringLiteral("PIT/ZG") << QStringLiteral("PIT/Z") << QStringLiteral("PIT/WZ") << QStringLiteral("PIT/WZR")
               << QStringLiteral("PIT/IP");
    auto* pit = new QHBoxLayout;
    EdPit = combo(this, "EdPit", zeznania, QStringLiteral("PIT-36"));
    PokazPitBtn = new QPushButton(QStringLiteral("Pokaż "), this);
    PokazPitBtn->setObjectName(QStringLiteral("PokazPitBtn"));
    pit->addWidget(EdPit, 1);
    pit->addWidget(PokazPitBtn);
    lewy->addLayout(pit);
    // The handlers compare the selected index with TTestFrm's filter constants, so this order must
    // match those constants.
    WyborBox = new kalvar::TRadioGroup(
        QStringLiteral("Wybór"),
        {QStringLiteral("Wszystkie"), QStringLiteral("Pola MAL"), QStringLiteral("Pola RW"), QStringLiteral("Pola ZL"),
         QStringLiteral("Pola ZlGr"), QStringLiteral("Pola PitD"), QStringLiteral("Pola PitDS"),
         QStringLiteral("Pola PitZG"), QStringLiteral("Pola BRAK"), QStringLiteral("Pola ROK"),
         QStringLiteral("Pola MIES"), QStringLiteral("Pola INT"), QStringLiteral("Pola %")},
        this);
    WyborBox->setObjectName(QStringLiteral("WyborBox"));
    // The first filter, listing every box, is selected at start.
    WyborBox->SetItemIndex(0);
    lewy->addWidget(WyborBox);
    auto* zal = new QHBoxLayout;
    EdZal = combo(this, "EdZal", zalaczniki, QStringLiteral("PIT/B"));
    PokazZalBtn = new QPushButton(QStringLiteral("Pokaż"), this);
    PokazZalBtn->setObjectName(QStringLiteral("PokazZalBtn"));
    zal->addWidget(EdZal, 1);
    zal->addWidget(PokazZalBtn);
    lewy->addLayout(zal);
    auto* rok = new QGroupBox(QStringLiteral("Rok"), this);
    auto* rokL = new QHBoxLayout(rok);
    EdRok = new QSpinBox(rok);
    EdRok->setObjectName(QStringLiteral("EdRok"));
    EdRok->setRange(2020, 2021);
    EdRok->setValue(2021);
    rokL->addWidget(EdRok);
    lewy->addWidget(rok);
    lewy->addStretch(1);
    outer->addLayout(lewy);

    auto* prawy = new QVBoxLayout;
    m = new QPlainTextEdit(this);
    m->setObjectName(QStringLiteral("m"));
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Fixed-width text without wrapping keeps the right-justified numbers of an attachment listing
    // in columns.
    m->setFont(QFont(QStringLiteral("Monospace")));
    m->setMinimumSize(420, 420);
    prawy->addWidget(m, 1);
    auto* dol = new QHBoxLayout;
    dol->addWidget(new QLabel(QStringLiteral("* - pole małżonka"), this));
    dol->addStretch(1);
    PrefiksyBtn = new QPushButton(QStringLiteral("Prefiksy"), this);
    PrefiksyBtn->setObjectName(QStringLiteral("PrefiksyBtn"));
    dol->addWidget(PrefiksyBtn);
    prawy->addLayout(dol);
    m2 = new QPlainTextEdit(this);
    m2->setObjectName(QStringLiteral("m2"));
    m2->setMaximumHeight(80);
    prawy->addWidget(m2);
    outer->addLayout(prawy, 1);

    // Only the two "Pokaż" buttons get handlers here.
    connect(PokazPitBtn, &QPushButton::clicked, this, &TTestFrm::PokazPitBtnClick);
    connect(PokazZalBtn, &QPushButton::clicked, this, &TTestFrm::PokazZalBtnClick);
}

void TTestFrm::PokazPitBtnClick() {
    // Cleared first, so a name without a model leaves the listing empty.
    m->clear();
    const Klasa* k = znajdz(kZeznania, EdPit->currentText());
    // Null when the name is not in the table or no creator exists for that kind and version;
    // either way nothing is listed.
    const TTworzPitGL tworz = k ? TworcaPitGL(k->rodzaj, k->wersja) : nullptr;
    if (!tworz) return;
    // The model lives only for this one listing.
    const std::unique_ptr<TPitGL> model = tworz();
    const int filtr = WyborBox->ItemIndex();
    const int typ = typFiltra(filtr);
    Listing l;
    // Both ends are included.
    for (int n = model->nr_Pierwsza_Poz(); n <= model->nr_Ostatnia_Poz(); ++n) {
        recKwotaInfo i;
        model->GetKwotaInfo(n, i);
        if (typ >= 0) {
            // Every box listed here has the filter's type, so the type tag is left out of the
            // line.
            if (i.TypPola == typ) l.dodaj(QString::number(n) + K(i) + RW(i) + S(i));
        } else {
            liniaZeznania(l, filtr, n, i);
        }
    }
    m->setPlainText(l.linie.join(QLatin1Char('\n')));
    sCount->setText(QString::number(l.linie.size()));
}

void TTestFrm::PokazZalBtnClick() {
    m->clear();
    const Klasa* k = znajdz(kZalaczniki, EdZal->currentText());
    const TTworzZalacz tworz = k ? TworcaZalacz(k->rodzaj, k->wersja) : nullptr;
    if (!tworz) return;
    const std::unique_ptr<TZalacznik> model = tworz();
    const int filtr = WyborBox->ItemIndex();
    const int typ = typFiltra(filtr);
    // The width is the digit count of the last position. With a last box of 120, box 7 is written
    // as "  7".
    const int szer = static_cast<int>(QString::number(model->nr_Ostatnia_Poz()).size());
    QStringList linie;
    for (int n = model->nr_Pierwsza_Poz(); n <= model->nr_Ostatnia_Poz(); ++n) {
        const recKwotaInfo i = model->GetKwotaInfo(n);
        const QString N = QString::number(n).rightJustified(szer, QLatin1Char(' '));
        if (typ >= 0) {
            if (i.TypPola == typ) linie << N + K(i) + RW(i) + S(i);
            // The per-filter switch is skipped for typed filters.
            continue;
        }
        // Unlike main returns, this listing has no " ++" marks and no check lines, and "Pola MAL"
        // also shows the kind.
        switch (filtr) {
            case Wszystkie: linie << N + T(i) + K(i) + RW(i) + S(i); break;
            case PolaMAL:
                if (i.PozMal) linie << N + T(i) + K(i) + RW(i) + S(i);
                break;
            case PolaRW:
                if (i.Zapis && i.Odczyt) linie << N + T(i) + K(i) + S(i);
                break;
            case PolaBRAK:
                if (i.Rodzaj == 0) linie << N + T(i) + RW(i) + S(i);
                break;
            default: break;  // the PIT/D, PIT/DS and PIT/ZG markers belong to main returns
        }
    }
    m->setPlainText(linie.join(QLatin1Char('\n')));
    sCount->setText(QString::number(linie.size()));
}
