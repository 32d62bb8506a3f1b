/*
 * Builds the return-set editor: twelve main forms in one radio group, four filing methods in
 * another, and a grid of attachment cells. Each cell holds either a spin box for a count from 0 to
 * 99 or a tick box, and is filed under its control name in `liczniki_` or `znaczniki_`, with its
 * frame in `komorki_`. `Stan` reads the controls back into a `StanZestawu` by walking
 * `ZalacznikiZestawu()` and looking up each row's two control names; `PokazDane` does the reverse
 * from `WczytajStan` and keeps the change stamp it read. A form or method click reruns
 * `UstawSposob` and then `UstawZalaczniki`, which enable, hide or clear cells by `Dozwolony` and
 * `Wspolnie`. "Zapisz" checks with `Sprawdz`, asks before a changed main form, then calls
 * `ZapiszZestaw`.
 */
#include "shell/sets/ZestawFrm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <exception>

#include "core/komun.h"
#include "core/storage/dm.h"
#include "shell/PickerDialog.h"
#include "shell/QtText.h"
#include "widgets/Krata.h"

TZestaw2022Frm* Zestaw2022Frm = nullptr;
TZestaw2023Frm* Zestaw2023Frm = nullptr;

using kalvar::qs;
namespace form = kalvar::form;

namespace {

// The radio group shows these labels in this order, while `Stan` turns the checked index into a
// kind through `FormularzeZestawu()[index]` and `PokazDane` finds the index through
// `IndeksFormularza`. Both lists must agree entry for entry, twelve of each (index 0 to 11).
const char* const kFormularze[] = {"PIT-28", "PIT-36", "PIT-36L", "PIT-37", "PIT-38", "PIT-39",
                                   "PIT-28S", "PIT-36S", "PIT-36LS", "PIT-16A", "DSF-1", "PIT-OP"};
// The checked index is stored as the set's method as it stands (0 to 3). `Wspolnie` treats index 1
// and index 2 as joint filing, so only these two show the spouse's cells.
const char* const kSposoby[] = {
    "1. indywidualnie",
    "2. wspólnie z małżonkiem, zgodnie z wnioskiem, o którym mowa w art.6 ust.2",
    "3. w sposób przewidziany dla wdów i wdowców",
    "4. w sposób przewidziany dla osób samotnie wychowujących dzieci",
};

// The light green of the headers of the business attachments.
const QColor kZielony(127, 255, 127);

// Where the cells stand: the set-wide first row, the person's two rows, the bottom panel.
const std::uint8_t kPierwszyWiersz[] = {form::PITO, form::PITD, form::PIT2K};
// The same two rows of six kinds are laid out twice, once in the taxpayer's box and once in the
// spouse's box. The `malzonek` flag picks which control name each cell takes.
const std::uint8_t kOsoba[2][6] = {{form::PITB, form::PITBR, form::PITDS, form::PITIP, form::PITZG, form::PITWZ},
                                   {form::PITM, form::PITZ, form::PITSE, form::PITMIT, form::PITPM, form::PITNZI}};
const std::uint8_t kDolnyPanel[] = {form::PIT28B, form::PITWZR};

}  // namespace

TZestawFrm::TZestawFrm(const kalvar::CechyRoku& cechy, QWidget* parent) : QDialog(parent), cechy_(&cechy) {
    setWindowTitle(QStringLiteral("Zestaw"));
    QFont f = font();
    f.setFamily(QStringLiteral("Verdana"));
    setFont(f);

    // ---- main form
    QStringList formularze;
    for (const char* f : kFormularze) formularze << QString::fromUtf8(f);
    EdForm = new kalvar::TRadioGroup(QStringLiteral("Formularz"), formularze, this);
    EdForm->setObjectName(QStringLiteral("EdForm"));
    static_cast<QVBoxLayout*>(EdForm->layout())->addStretch(1);

    // ---- filing method
    QStringList sposoby;
    for (const char* f : kSposoby) sposoby << QString::fromUtf8(f);
    EdSposob = new kalvar::TRadioGroup(QStringLiteral("Wybór sposobu opodatkowania "), sposoby, this);
    EdSposob->setObjectName(QStringLiteral("EdSposob"));

    // ---- attachments
    ZalacznikiBox = new QGroupBox(QStringLiteral("Załączniki"), this);
    ZalacznikiBox->setObjectName(QStringLiteral("ZalacznikiBox"));
    auto* zl = new QVBoxLayout(ZalacznikiBox);
    // The column advances even for a kind the year does not offer. That cell is left out and its
    // column stays empty, so the other cells never shift between the two years' dialogs. Every
    // offered kind listed here needs a row from `ZalacznikZestawuRodzaju`, because the result is
    // used without a check.
    const auto siatka = [this](QWidget* parent, std::span<const std::uint8_t> rodzaje, bool malzonek, QGridLayout* g,
                               int wiersz) {
        int kol = 0;
        for (std::uint8_t k : rodzaje) {
            const kalvar::ZalacznikZestawu* z = kalvar::ZalacznikZestawuRodzaju(k);
            if (cechy_->oferuje(k)) g->addWidget(Komorka(parent, *z, malzonek), wiersz, kol);
            ++kol;
        }
    };
    auto* pierwszy = new QWidget(ZalacznikiBox);
    auto* pg = new QGridLayout(pierwszy);
    pg->setContentsMargins(0, 0, 0, 0);
    siatka(pierwszy, kPierwszyWiersz, false, pg, 0);
    // The first row uses at most columns 0 to 2. Stretching column 6 puts the spare width past the
    // sixth column, so these cells keep their natural width and line up at the left.
    pg->setColumnStretch(6, 1);
    zl->addWidget(pierwszy);
    PodatnikBox = new QGroupBox(QStringLiteral("Załączniki podatnika"), ZalacznikiBox);
    MalzonekBox = new QGroupBox(QStringLiteral("Załączniki małżonka"), ZalacznikiBox);
    // `m` 0 builds the taxpayer's box and `m` 1 the spouse's box. Each box gets the same two rows
    // of kinds, so a spouse cell sits exactly under the taxpayer's cell of the same kind.
    for (int m = 0; m < 2; ++m) {
        QGroupBox* box = m ? MalzonekBox : PodatnikBox;
        auto* g = new QGridLayout(box);
        siatka(box, kOsoba[0], m == 1, g, 0);
        siatka(box, kOsoba[1], m == 1, g, 1);
        zl->addWidget(box);
    }
    auto* dolny = new QWidget(ZalacznikiBox);
    dolny->setObjectName(QStringLiteral("DolnyPanel"));
    auto* dg = new QGridLayout(dolny);
    dg->setContentsMargins(0, 0, 0, 0);
    siatka(dolny, kDolnyPanel, false, dg, 0);
    dg->setColumnStretch(6, 1);
    zl->addWidget(dolny);
    zl->addStretch(1);

    // ---- buttons
    ZapiszBtn = new QPushButton(QStringLiteral("&Zapisz"), this);
    ZapiszBtn->setObjectName(QStringLiteral("ZapiszBtn"));
    ZapiszBtn->setDefault(true);
    Button1 = new QPushButton(QStringLiteral("&Anuluj"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    auto* bl = new QVBoxLayout;
    bl->addWidget(ZapiszBtn);
    bl->addWidget(Button1);
    bl->addStretch(1);

    auto* srodek = new QVBoxLayout;
    srodek->addWidget(ZalacznikiBox, 1);
    srodek->addWidget(EdSposob);
    auto* main = new QHBoxLayout(this);
    main->addWidget(EdForm);
    main->addLayout(srodek, 1);
    main->addLayout(bl);

    // Only a user's click comes through `clicked`. When code changes the choice,
    // `WybierzFormularz` and `WybierzSposob` set the index and then run the same handlers
    // themselves.
    for (int i = 0; i < EdForm->Count(); ++i) connect(EdForm->Item(i), &QRadioButton::clicked, this, [this] { EdFormClick(); });
    for (int i = 0; i < EdSposob->Count(); ++i)
        connect(EdSposob->Item(i), &QRadioButton::clicked, this, [this] { EdSposobClick(); });
    connect(ZapiszBtn, &QPushButton::clicked, this, &TZestawFrm::ZapiszBtnClick);
    // Cancel closes with `mrCancel`, and nothing has been written at that point.
    connect(Button1, &QPushButton::clicked, this, [this] { done(kalvar::mrCancel); });
}

// Creates one cell for the taxpayer's or spouse's control of an attachment and files the control
// and the frame under that control name. A name used twice would replace the earlier map entry,
// and lookups would then reach only the newer control.
QWidget* TZestawFrm::Komorka(QWidget* parent, const kalvar::ZalacznikZestawu& z, bool malzonek) {
    const QString nazwa = qs(std::string(malzonek ? z.kontrolkaMal : z.kontrolkaPod));
    auto* komorka = new QWidget(parent);
    komorka->setObjectName(QStringLiteral("kom") + nazwa);
    // A hidden cell keeps its place: the others never move.
    QSizePolicy sp = komorka->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    komorka->setSizePolicy(sp);
    auto* l = new QVBoxLayout(komorka);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    auto* naglowek = new QLabel(qs(std::string(z.etykieta)), komorka);
    naglowek->setAlignment(Qt::AlignCenter);
    naglowek->setAutoFillBackground(true);
    QPalette p = naglowek->palette();
    // Green marks the business attachments. Every other header takes the palette's button colour,
    // so it looks like a plain header.
    p.setColor(QPalette::Window, z.zielony ? kZielony : p.color(QPalette::Button));
    naglowek->setPalette(p);
    naglowek->setFrameShape(QFrame::Box);
    auto* krata = new TKrata(komorka);
    krata->setMinimumSize(82, 32);
    auto* kl = new QHBoxLayout(krata);
    kl->setContentsMargins(5, 4, 5, 4);
    // A ticked attachment shows its symbol as the tick box's text. A counted one gets a bare spin
    // box limited to the 0 to 99 a count may hold.
    if (z.zaznaczany) {
        auto* c = new QCheckBox(qs(std::string(z.symbol)), krata);
        c->setObjectName(nazwa);
        kl->addWidget(c);
        znaczniki_[nazwa] = c;
    } else {
        auto* s = new QSpinBox(krata);
        s->setObjectName(nazwa);
        s->setRange(0, 99);
        kl->addWidget(s);
        liczniki_[nazwa] = s;
    }
    l->addWidget(naglowek);
    l->addWidget(krata);
    komorki_[nazwa] = komorka;
    return komorka;
}

QSpinBox* TZestawFrm::Licznik(const QString& name) const {
    auto it = liczniki_.find(name);
    return it == liczniki_.end() ? nullptr : it->second;
}

QCheckBox* TZestawFrm::Znacznik(const QString& name) const {
    auto it = znaczniki_.find(name);
    return it == znaczniki_.end() ? nullptr : it->second;
}

QWidget* TZestawFrm::Komorka(const QString& name) const {
    auto it = komorki_.find(name);
    return it == komorki_.end() ? nullptr : it->second;
}

// ---------------------------------------------------------------------------------------------

kalvar::StanZestawu TZestawFrm::Stan() const {
    // With no form checked (index -1, as after an unknown stored symbol), the main form falls back
    // to PIT-28. For example, index 3 gives `FormularzeZestawu()[3]`. The method may be -1 when no
    // method button is checked.
    kalvar::StanZestawu s;
    const int f = EdForm->ItemIndex();
    s.glowny = f >= 0 ? kalvar::FormularzeZestawu()[static_cast<std::size_t>(f)] : form::PIT28;
    s.sposob = EdSposob->ItemIndex();
    const auto zaz = kalvar::ZalacznikiZestawu();
    for (std::size_t i = 0; i < zaz.size(); ++i) {
        // An empty name (the spouse's column of a set-wide attachment) and a name with no control
        // (a kind the year does not offer) both give 0. A tick counts as 1.
        const auto wartosc = [&](std::string_view nazwa) {
            if (nazwa.empty()) return 0;
            const QString n = qs(std::string(nazwa));
            if (QSpinBox* sp = Licznik(n)) return sp->value();
            if (QCheckBox* c = Znacznik(n)) return c->isChecked() ? 1 : 0;
            return 0;  // not offered in this year
        };
        // Index `i` here is the row `i` of `ZalacznikiZestawu()`, which is how `StanZestawu`
        // orders `pod` and `mal`. Hidden cells still report their values; the save keeps only what
        // `ZapisywanyPod` and `ZapisywanyMal` allow.
        s.pod[i] = wartosc(zaz[i].kontrolkaPod);
        s.mal[i] = wartosc(zaz[i].kontrolkaMal);
    }
    return s;
}

void TZestawFrm::WybierzFormularz(int index) {
    EdForm->SetItemIndex(index);
    EdFormClick();
}

void TZestawFrm::WybierzSposob(int index) {
    EdSposob->SetItemIndex(index);
    EdSposobClick();
}

// `UstawSposob` must run first, because `UstawZalaczniki` reads the method to decide whether the
// filing is joint.
void TZestawFrm::EdFormClick() {
    UstawSposob();
    UstawZalaczniki();
}

void TZestawFrm::EdSposobClick() { UstawZalaczniki(); }

// For a form whose method cannot be chosen, the method is forced to index 0 and locked. That way
// `Stan` never reports joint filing for it.
void TZestawFrm::UstawSposob() {
    const std::uint8_t glowny = Stan().glowny;
    if (kalvar::SposobDoWyboru(glowny)) {
        EdSposob->setEnabled(true);
    } else {
        EdSposob->SetItemIndex(0);
        EdSposob->setEnabled(false);
    }
}

// Counted cells are hidden when the main form does not allow them. Ticked cells stay in sight but
// are disabled and unticked. A spouse cell shows only when the form allows the kind and the filing
// is joint.
void TZestawFrm::UstawZalaczniki() {
    const kalvar::StanZestawu s = Stan();
    const bool wspolnie = kalvar::Wspolnie(s.glowny, s.sposob);
    for (const kalvar::ZalacznikZestawu& z : kalvar::ZalacznikiZestawu()) {
        const bool dozwolony = kalvar::Dozwolony(s.glowny, z.rodzaj);
        const QString pod = qs(std::string(z.kontrolkaPod));
        if (QWidget* k = Komorka(pod)) {
            if (z.zaznaczany) {
                // A tick of the taxpayer or the set stays in sight, usable when allowed.
                QCheckBox* c = Znacznik(pod);
                c->setEnabled(dozwolony);
                // Unticking here means a tick box that becomes allowed again starts cleared,
                // rather than bringing back an old choice.
                if (!dozwolony) c->setChecked(false);
            } else {
                k->setVisible(dozwolony);
            }
        }
        if (z.kontrolkaMal.empty()) continue;
        if (QWidget* k = Komorka(qs(std::string(z.kontrolkaMal)))) k->setVisible(dozwolony && wspolnie);
    }
    // This also covers the path in `PokazDane` for an unknown symbol, which skips `UstawSposob`.
    // There the fallback to PIT-28 cannot choose a method, so the group is disabled.
    EdSposob->setEnabled(kalvar::SposobDoWyboru(s.glowny));
}

// Counts and ticks are zeroed before the form is chosen, so the handlers that `WybierzFormularz`
// runs lay out the cells from a clean state.
void TZestawFrm::Wyczysc() {
    for (auto& [n, s] : liczniki_) s->setValue(0);
    for (auto& [n, c] : znaczniki_) c->setChecked(false);
    WybierzFormularz(0);  // PIT-28
    WybierzSposob(0);
}

// Keeps the stored symbol for comparison when saving, and the change stamp for the save's conflict
// check. All controls are zeroed first, so no value of a previously shown set stays behind in a
// cell the new set does not fill.
void TZestawFrm::PokazDane() {
    std::string symbol;
    int znacznik = 0;
    const kalvar::StanZestawu s = kalvar::WczytajStan(dm(), *cechy_, zestId_, &symbol, &znacznik);
    symbol_ = symbol;
    znacznik_ = znacznik;
    for (auto& [n, sp] : liczniki_) sp->setValue(0);
    for (auto& [n, c] : znaczniki_) c->setChecked(false);
    if (s.glowny == 0) {
        MsgBlad("Nieznany rodzaj deklaracji: " + symbol);
        EdForm->SetItemIndex(-1);
        UstawZalaczniki();
        return;
    }
    const auto zaz = kalvar::ZalacznikiZestawu();
    for (std::size_t i = 0; i < zaz.size(); ++i) {
        const auto wstaw = [&](std::string_view nazwa, int v) {
            if (nazwa.empty()) return;
            const QString n = qs(std::string(nazwa));
            if (QSpinBox* sp = Licznik(n)) sp->setValue(v);
            // Any positive stored value ticks the box.
            if (QCheckBox* c = Znacznik(n)) c->setChecked(v > 0);
        };
        wstaw(zaz[i].kontrolkaPod, s.pod[i]);
        wstaw(zaz[i].kontrolkaMal, s.mal[i]);
    }
    // `UstawSposob` runs with the new form before the stored method is set. It may force index 0
    // for a fixed-method form, and the stored method, or -1 when none, then takes the group.
    EdForm->SetItemIndex(kalvar::IndeksFormularza(s.glowny));
    UstawSposob();
    EdSposob->SetItemIndex(s.sposob);
    UstawZalaczniki();
}

// ---------------------------------------------------------------------------------------------
// Entries

void TZestawFrm::PrzygotujNowy() {
    // `zestId` 0 makes `ZapiszZestaw` create a set. `nowy_` also stops the save from comparing
    // with a stored symbol and from passing a change stamp.
    nowy_ = true;
    zestId_ = 0;
    symbol_.clear();
    Wyczysc();
}

void TZestawFrm::PrzygotujPopraw(int zestId) {
    nowy_ = false;
    zestId_ = zestId;
    PokazDane();
}

int TZestawFrm::Nowy() {
    PrzygotujNowy();
    return exec();
}

int TZestawFrm::Popraw(int zestId) {
    PrzygotujPopraw(zestId);
    return exec();
}

void TZestawFrm::ZapiszBtnClick() {
    const kalvar::StanZestawu s = Stan();
    if (auto blad = kalvar::Sprawdz(*cechy_, s)) {
        MsgInformacja(*blad);
        return;
    }
    // The old main form's values would be read by the new form's model as its own boxes.
    const bool zmiana = !nowy_ && Symbol_PIT(s.glowny) != symbol_;
    if (zmiana && !MsgPytanieNie("Zmiana formularza usunie dane wpisane w zeznaniu " + symbol_ + ". Kontynuować?"))
        return;
    try {
        // An existing set passes the stamp read by `PokazDane`. If the set was saved elsewhere
        // meanwhile, `ZapiszZestaw` raises and writes nothing; the message is shown and the dialog
        // stays open.
        zestId_ = kalvar::ZapiszZestaw(dm(), *cechy_, nowy_ ? 0 : zestId_, s, zmiana,
                                       nowy_ ? std::nullopt : std::optional<int>(znacznik_));
    } catch (const std::exception& e) {
        MsgBlad(e);
        return;
    }
    // After a successful save the dialog counts as editing this set: `GetZestId` returns its id
    // and the stored symbol matches the chosen form.
    nowy_ = false;
    symbol_ = Symbol_PIT(s.glowny);
    done(kalvar::mrOk);
}

// Each year's dialog binds its traits for its whole life. `cechy_` keeps only their address, so
// the traits must outlive the dialog.
TZestaw2022Frm::TZestaw2022Frm(QWidget* parent) : TZestawFrm(kalvar::Cechy2022(), parent) {
    setObjectName(QStringLiteral("Zestaw2022Frm"));
}

TZestaw2023Frm::TZestaw2023Frm(QWidget* parent) : TZestawFrm(kalvar::Cechy2023(), parent) {
    setObjectName(QStringLiteral("Zestaw2023Frm"));
}
