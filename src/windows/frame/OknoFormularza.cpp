#include "windows/frame/OknoFormularza.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QBoxLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedLayout>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <exception>

#include "core/Bledy.h"
#include "core/StrFun.h"
#include "core/checks/errModule.h"
#include "core/komun.h"
#include "core/storage/dm.h"
#include "shell/Application.h"
#include "shell/Edytor.h"
#include "shell/FKwotyFrm.h"
#include "shell/NotesText.h"
#include "shell/QtText.h"
#include "shell/TWindow.h"
#include "shell/kit/BoxProcedures.h"
#include "shell/kit/FormKit.h"
#include "widgets/ComboEdit.h"
#include "widgets/DateEdit.h"
#include "widgets/FocusLeave.h"
#include "widgets/MaskedEdit.h"
#include "widgets/TypedText.h"
#include "widgets/zz_EditCalc.h"

namespace kalvar {

bool Zawiera(const Numery& numery, int n) {
    for (const BoxRange& r : numery)
        if (n >= r.from && n <= r.to) return true;
    return false;
}

std::vector<int> Rozwin(const Numery& numery) {
    std::vector<int> out;
    for (const BoxRange& r : numery)
        for (int n = r.from; n <= r.to; ++n) out.push_back(n);
    return out;
}

Numery Zwin(std::vector<int> numery) {
    std::sort(numery.begin(), numery.end());
    numery.erase(std::unique(numery.begin(), numery.end()), numery.end());
    Numery out;
    for (int x : numery) {
        if (x <= 0) continue;
        if (!out.empty() && out.back().to + 1 == x)
            out.back().to = x;
        else
            out.push_back({x, x});
    }
    return out;
}

OpisOkna ListyZTabeli(OpisOkna o) {
    const WyjatkiList& w = o.wyjatki;
    std::vector<int> wprowadzane, kwoty, kropki, ramki, pokazywane;
    o.stale.clear();
    std::vector<int> zWpisem;
    for (const BoxDef& d : o.tabela->boxes) {
        if (d.nr < 1) continue;
        const bool wlasnaNazwa = controlName(d) == "F" + std::to_string(d.nr);
        if (isAmount(d.kind) && wlasnaNazwa) kwoty.push_back(d.nr);
        if (d.dots) kropki.push_back(d.nr);
        if (d.frameClick) ramki.push_back(d.nr);
        if ((isAmount(d.kind) || d.kind == BoxKind::Computed) && wlasnaNazwa && !d.spouse) pokazywane.push_back(d.nr);
        if (!isEditable(d.kind)) continue;
        const bool regula = std::any_of(o.reguly.begin(), o.reguly.end(),
                                        [&d](const RegulaPol& r) { return Zawiera(r.pola, d.nr); });
        if (d.kind != BoxKind::Tick && !d.spouse && !regula) wprowadzane.push_back(d.nr);
        if (isAmount(d.kind) || Zawiera(w.bezWpisu, d.nr)) continue;
        if (std::find(zWpisem.begin(), zWpisem.end(), d.nr) != zWpisem.end()) continue;
        zWpisem.push_back(d.nr);
        o.stale.push_back({d.nr, d.kind == BoxKind::Tick ? tickNames(d).front() : controlName(d)});
    }
    const auto bez = [](std::vector<int> v, const Numery& bez) {
        v.erase(std::remove_if(v.begin(), v.end(), [&bez](int n) { return Zawiera(bez, n); }), v.end());
        return v;
    };
    const auto z = [](std::vector<int> v, const Numery& dodane) {
        for (int n : Rozwin(dodane)) v.push_back(n);
        return v;
    };
    o.wprowadzane = Zwin(z(bez(wprowadzane, w.szare), w.biale));
    o.kwoty = Zwin(kwoty);
    o.kropki = Zwin(kropki);
    o.ramki = Zwin(ramki);
    o.pokazywane = Zwin(z(bez(pokazywane, w.bezPokazu), w.pokaz));
    return o;
}

void PokazUwage(QWidget* kontrolka, int kod, const std::string& tekst, bool flaga) {
    if (!kontrolka) return;
    QPalette p = kontrolka->palette();
    const QColor kolor = kod == 255 ? QColor(Qt::red) : QApplication::palette(kontrolka).color(QPalette::Text);
    p.setColor(QPalette::Text, kolor);
    p.setColor(QPalette::WindowText, kod == 255 ? QColor(Qt::red)
                                                : QApplication::palette(kontrolka).color(QPalette::WindowText));
    kontrolka->setPalette(p);
    // The models break a remark's lines with a carriage return.
    kontrolka->setToolTip(flaga ? qs(tekst).replace(QLatin1Char('\r'), QLatin1Char('\n')) : QString());
}

QString TekstKontrolki(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* m = qobject_cast<const QPlainTextEdit*>(w)) return m->toPlainText();
    return {};
}

void UstawTekstKontrolki(QWidget* w, const std::string& t) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (e->text() != qs(t)) e->setText(qs(t));
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        if (m->toPlainText() != qs(t)) m->setPlainText(qs(t));
    }
}

void PokazUwage(QWidget* kontrolka, const TPoleEx& uwaga) {
    PokazUwage(kontrolka, uwaga.UwagaKod, uwaga.Uwaga, uwaga.UwagaFlaga);
}

namespace {

// A status panel over a grid of findings ("Pozycja", "Opis").
void panelBledow(QWidget* parent, const QString& tekst, const QString& nazwaPanelu, const QString& nazwaSiatki,
                 QLabel*& panel, QTableWidget*& g) {
    auto* w = new QWidget(parent);
    panel = new QLabel(tekst, w);
    panel->setObjectName(nazwaPanelu);
    panel->setFrameShape(QFrame::StyledPanel);
    g = new QTableWidget(0, 2, w);
    g->setObjectName(nazwaSiatki);
    g->setHorizontalHeaderLabels({QStringLiteral("Pozycja"), QStringLiteral("Opis")});
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->setVisible(false);
    g->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    g->setColumnWidth(0, 90);
    g->setWordWrap(false);
    auto* u = new QVBoxLayout(w);
    u->setContentsMargins(0, 0, 0, 0);
    u->addWidget(panel);
    u->addWidget(g, 1);
}

// The rows of a findings table in its grid; each row keeps its box number.
void wypelnij(QTableWidget& g, const MemTable<TBladWiersz>& tabela) {
    const auto& wiersze = tabela.rows();
    g.clearContents();
    g.setRowCount(static_cast<int>(wiersze.size()));
    for (int r = 0; r < static_cast<int>(wiersze.size()); ++r) {
        const TBladWiersz& b = wiersze[static_cast<std::size_t>(r)];
        auto* nr = new QTableWidgetItem(qs(b.OpisNR));
        nr->setData(Qt::UserRole, b.NrPola);
        g.setItem(r, 0, nr);
        g.setItem(r, 1, new QTableWidgetItem(qs(b.OpisBL)));
    }
    // A position named by its part ("Część B.2. poz.14") is read whole.
    g.resizeColumnToContents(0);
    g.setColumnWidth(0, std::max(90, g.columnWidth(0)));
    if (!wiersze.empty()) g.selectRow(0);
}

int nrPolaWiersza(const QTableWidget& g) {
    const int r = g.currentRow();
    const QTableWidgetItem* i = r >= 0 ? g.item(r, 0) : nullptr;
    return i ? i->data(Qt::UserRole).toInt() : 0;
}

}  // namespace

TOknoFormularza::TOknoFormularza(OpisOkna opis, std::unique_ptr<ModelOkna> model, OpcjeOkna opcje, QWidget* parent)
    : QDialog(parent), opis_(std::move(opis)), model_(std::move(model)), opcje_(std::move(opcje)) {
    setObjectName(qs(std::string(opis_.klasa)));
    setWindowFlags((windowFlags() | Qt::WindowMinMaxButtonsHint) & ~Qt::WindowContextHelpButtonHint);
    resize(opis_.szerokosc, opis_.wysokosc);

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    PostBtn = new QPushButton(QStringLiteral("&Zapisz"), Panel2);
    PostBtn->setObjectName(QStringLiteral("PostBtn"));
    CancelBtn = new QPushButton(QStringLiteral("&Anuluj"), Panel2);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    // Enter in a box saves the return only in a window whose "&Zapisz" is its default button
    // (and then with the box's value handed on first, as for every action).
    for (QPushButton* b : {PostBtn, CancelBtn}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    PostBtn->setDefault(opcje_.zapiszDomyslny);
    auto* gora = new QHBoxLayout(Panel2);
    gora->setContentsMargins(6, 4, 6, 4);
    gora->addWidget(PostBtn);
    gora->addWidget(CancelBtn);
    gora->addStretch();

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    kit_ = new FormKit(*opis_.tabela, *PageControl);

    TabNotatki = new QWidget;
    TabNotatki->setObjectName(QStringLiteral("TabNotatki"));
    Panel1 = new QPushButton(QStringLiteral("Edycja"), TabNotatki);
    Panel1->setObjectName(qs(std::string(opcje_.edycja)));
    Editor = new QTextEdit(TabNotatki);
    Editor->setObjectName(QStringLiteral("Editor"));
    Editor->setReadOnly(true);
    auto* notatki = new QVBoxLayout(TabNotatki);
    notatki->addWidget(Panel1);
    notatki->addWidget(Editor, 1);
    PageControl->addTab(TabNotatki, QStringLiteral("&Notatki"));

    TabWeryf = new QWidget;
    TabWeryf->setObjectName(QStringLiteral("TabWeryf"));
    auto* podzial = new QSplitter(Qt::Vertical, TabWeryf);
    panelBledow(podzial, QString(), QStringLiteral("BladPan"), QStringLiteral("BledyGrid"), BladPan, BledyGrid);
    panelBledow(podzial, QStringLiteral(" Ostrzeżenia"), QStringLiteral("OstPan"), QStringLiteral("OstGrid"), OstPan,
                OstGrid);
    podzial->setStretchFactor(0, 3);
    podzial->setStretchFactor(1, 2);
    auto* uw = new QVBoxLayout(TabWeryf);
    uw->addWidget(podzial);
    PageControl->addTab(TabWeryf, QStringLiteral("&Weryfikacja"));

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(Panel2);
    uklad->addWidget(PageControl, 1);
    kit_->reindex();
    for (int n : Rozwin(opcje_.pola2)) Podloz(n);
    // An income-source box's label stands in its edit's place, made where the table has none.
    for (const RegulaPol& r : opis_.reguly)
        if (r.regula == RegulaPola::ZrodloZG || r.regula == RegulaPola::ZrodloDS)
            for (int n : Rozwin(r.pola)) kit_->stackLabel(n, true);
    // A NIP in a box for a NIP or a PESEL is shown under the mask of a NIP.
    for (QLineEdit* e : findChildren<QLineEdit*>()) identifierMask(*e);

    PageControl->setCurrentIndex(0);
    for (int n : Rozwin(opis_.wprowadzane)) Kolor(n, true);
    WypelnijTabelePol();

    // Bindings: every route of the kit reaches the window's step for it.
    kit_->onAmountLeft = [this](int n, Currency v, bool pusta) { KwotaOpuszczona(n, recKwota{v, pusta}); };
    kit_->amountNonNegative = [this](int n) { return model_->PoleNieujemne(n); };
    kit_->onTextLeft = [this](QWidget* w) { TekstOpuszczony(w); };
    kit_->onDateLeft = [this](QWidget* w) { DataOpuszczona(w); };
    kit_->onMemoLeft = [this](QWidget* w) { MemoOpuszczone(w); };
    kit_->onTickClicked = [this](QCheckBox* c) { ZnacznikKlikniety(c); };
    kit_->onPicker = [this](QWidget* w) {
        if (auto* c = qobject_cast<TComboEdit*>(w)) WyborZListy(c);
    };
    // The "..." of a box, or a click on a frame the table routes like it.
    kit_->onDots = [this](int n) { Kropki(n); };
    // The keys of boxes the description routes.
    for (const KlawiszPola& k : opis_.klawisze)
        for (int n : Rozwin(k.pola)) kit_->routeKeys(n);
    kit_->onKey = [this](int n, const QKeyEvent& e) {
        const bool alt = e.modifiers() & Qt::AltModifier;
        Klawisz klawisz;
        if (e.key() == Qt::Key_Up && alt)
            klawisz = Klawisz::AltGora;
        else if ((e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter) && !alt)
            klawisz = Klawisz::Enter;
        else
            return false;
        for (const KlawiszPola& k : opis_.klawisze) {
            if (k.klawisz != klawisz || !Zawiera(k.pola, n)) continue;
            if (k.akcja) return k.akcja(*this, n);
            if (kit_->commitFocused()) Kropki(n);
            return true;
        }
        return false;
    };
    for (int n : Rozwin(opis_.kropki))
        if (!Kontrolka(NazwaBtn(n))) MsgBrakKomponentu(NazwaBtn(n));
    kit_->bindAction(PostBtn, [this] { Zapisz(); });
    // "&Anuluj" drops the edits without a question: that is what it is for. It takes the focus
    // from no box, so a text a box refuses never keeps the window open.
    closesWithoutLeave(*CancelBtn);
    connect(CancelBtn, &QPushButton::clicked, this, [this] { QDialog::reject(); });
    kit_->bindAction(Panel1, [this] { EdycjaNotatek(); });
    connect(PageControl, &QTabWidget::currentChanged, this, &TOknoFormularza::PageControlChange);
    connect(BledyGrid, &QTableWidget::cellDoubleClicked, this, [this] {
        if (const int n = nrPolaWiersza(*BledyGrid); n > 0) IdzDoPola(n);
    });
    if (opcje_.ostrzezenia)
        connect(OstGrid, &QTableWidget::cellDoubleClicked, this, [this] {
            if (const int n = nrPolaWiersza(*OstGrid); n > 0) IdzDoPola(n);
        });
    for (int k = 1; kit_->scrollBox(k); ++k) kit_->scrollBox(k)->viewport()->installEventFilter(this);

    loadWindowGeometry(*this);
}

TOknoFormularza::~TOknoFormularza() = default;

// The label "lbl" + n the table gives takes the place of the edit "F" + n, beneath it (the
// redisplay reports a missing label).
void TOknoFormularza::Podloz(int n) { kit_->stackLabel(n, false); }

QWidget* TOknoFormularza::Pole(int n) const { return kit_->Pole(n); }

QWidget* TOknoFormularza::Kontrolka(std::string_view nazwa) const { return kit_->control(nazwa); }

void TOknoFormularza::Kolor(int n, bool wprowadzane) { UstawKolorBox(*kit_, n, wprowadzane); }

void TOknoFormularza::WpisyNaglowka(std::vector<QWidget*>&) const {}

void TOknoFormularza::WypelnijTabelePol() {
    std::vector<QWidget*> pola(static_cast<std::size_t>(std::max(opis_.ostatniePole, 0)) + 1, nullptr);
    const auto wpisz = [&pola](int n, QWidget* w) {
        if (n >= 1 && n < static_cast<int>(pola.size())) pola[static_cast<std::size_t>(n)] = w;
    };
    WpisyNaglowka(pola);
    // The header's entries stand at the model's numbers of its boxes, which may differ from the
    // printed ones: a header control keeps its entry, and an entry of the header stays.
    const std::vector<QWidget*> naglowek(pola.begin(), pola.end());
    for (const StalePole& s : opis_.stale) {
        QWidget* w = Kontrolka(s.nazwa);
        const bool zajete = s.nr >= 1 && s.nr < static_cast<int>(naglowek.size()) && naglowek[static_cast<std::size_t>(s.nr)];
        if (w && !zajete && std::find(naglowek.begin(), naglowek.end(), w) == naglowek.end()) wpisz(s.nr, w);
    }
    for (int n : Rozwin(opis_.kwoty))
        if (QWidget* w = Kontrolka(NazwaF(n))) wpisz(n, w);
    kit_->UstawPola(std::move(pola));
}

void TOknoFormularza::Wczytaj(int id) { model_->Wczytaj(id); }

void TOknoFormularza::LimitTekstow() {
    // The length of a one-line text (its box's, or its column's) refuses typing and pasting
    // beyond it where they happen, instead of cutting a paste unseen.
    for (int k = 1; QWidget* strona = kit_->page(k); ++k)
        for (QLineEdit* e : strona->findChildren<QLineEdit*>()) {
            const int limit = e->maxLength();
            if (limit >= 32767 || qobject_cast<TGSkEditCalc*>(e) || qobject_cast<TDateEdit*>(e) ||
                !e->inputMask().isEmpty() || e->validator())
                continue;
            e->setMaxLength(32767);
            typedText(*e, limit, false);
        }
}

void TOknoFormularza::Przygotuj(int id) {
    // Once the window and the frames over it have set the lengths.
    if (!limity_) {
        LimitTekstow();
        limity_ = true;
    }
    Wczytaj(id);
    PoWczytaniu();
    OtworzSlowniki();
    PokazDane();
    stan_ = Stan();
}

void TOknoFormularza::Edit(int id) {
    Przygotuj(id);
    exec();
}

void TOknoFormularza::PokazDane() {
    setWindowTitle(qs(model_->Tytul()));
    if (auto* rok = qobject_cast<QLabel*>(Kontrolka("FRok"))) rok->setText(qs(model_->Rok()));
    PokazKwoty();
    PokazNotatki();
}

void TOknoFormularza::PokazKwoty() {
    for (int n : Rozwin(opis_.pokazywane))
        if (!Zawiera(opcje_.pola2, n) && !RegulaZrodla(n)) model_->PokazWartosc(*kit_, n);
    // An own part in the edit, the box's whole value in the label beneath it.
    for (int n : Rozwin(opcje_.pola2)) {
        if (auto* e = kit_->control<TGSkEditCalc>(NazwaF(n))) {
            const recKwota k = model_->GetPole2(n);
            e->SetValue(k.Kwota);
            e->SetIsEmpty(k.Pusta);
        }
        const std::string lbl = "lbl" + std::to_string(n);
        if (auto* l = kit_->control<QLabel>(lbl))
            l->setText(qs(model_->GetKwotaEkran(n)));
        else
            MsgBrakKomponentu(lbl);
    }
    PokazReguly();
}

std::optional<RegulaPola> TOknoFormularza::RegulaZrodla(int n) const {
    for (const RegulaPol& r : opis_.reguly)
        if ((r.regula == RegulaPola::ZrodloZG || r.regula == RegulaPola::ZrodloDS) && Zawiera(r.pola, n)) return r.regula;
    return std::nullopt;
}

void TOknoFormularza::PokazZrodlo(int n, RegulaPola regula) {
    const bool aktywne = model_->PoleAktywne(n);
    const bool zg = regula == RegulaPola::ZrodloZG;
    const bool przeniesione = aktywne && (zg ? model_->OsobaMaPitZG(n) : model_->OsobaMaPitDS(n));
    auto* e = kit_->control<TGSkEditCalc>(NazwaF(n));
    auto* l = kit_->control<QLabel>("lbl" + std::to_string(n));
    if (!e || !l) {
        MsgBrakKomponentu(!e ? NazwaF(n) : "lbl" + std::to_string(n));
        return;
    }
    // The values: the whole in the label while carried; otherwise the own part (PIT/ZG) or the
    // box's value (PIT/DS) in the edit.
    if (przeniesione) {
        l->setText(qs(model_->GetKwotaEkran(n)));
    } else if (aktywne && zg) {
        const recKwota k = model_->GetPole2(n);
        e->SetValue(k.Kwota);
        e->SetIsEmpty(k.Pusta);
    } else if (aktywne) {
        model_->PokazWartosc(*kit_, n);
    }
    // The frame is white while the user may type here or open the box's dialog.
    UstawKolorBox(*kit_, n, aktywne && (zg || !przeniesione));
    e->setVisible(aktywne && !przeniesione);
    l->setVisible(przeniesione);
    if (Zawiera(opis_.kropki, n)) PokazBtn(*kit_, n, aktywne && (zg || !przeniesione));
}

void TOknoFormularza::PokazReguly() {
    for (const RegulaPol& r : opis_.reguly)
        for (int n : Rozwin(r.pola)) switch (r.regula) {
                case RegulaPola::Aktywne: PokazPoleBox(*kit_, n, model_->PoleAktywne(n)); break;
                case RegulaPola::AktywneZKropkami: PokazPoleBoxBtn(*kit_, n, model_->PoleAktywne(n)); break;
                case RegulaPola::TylkoPole: PokazPole(*kit_, n, model_->PoleAktywne(n)); break;
                case RegulaPola::ZPitZG: UstawPoleAktywne(*kit_, n, !model_->JestPitZG()); break;
                case RegulaPola::ZPitDS: UstawPoleAktywne(*kit_, n, !model_->JestPitDS()); break;
                case RegulaPola::ZPitD: UstawPoleAktywne(*kit_, n, !model_->JestPitD()); break;
                case RegulaPola::ZrodloZG:
                case RegulaPola::ZrodloDS: PokazZrodlo(n, r.regula); break;
            }
}

void TOknoFormularza::PokazNotatki() { showNotes(*Editor, dm().ReadNotatki(model_->ZestId())); }

void TOknoFormularza::KwotaOpuszczona(int n, const recKwota& k) {
    if (Zawiera(opcje_.pola2, n) || RegulaZrodla(n) == RegulaPola::ZrodloZG) {
        model_->SetPole2(n, k);
        PokazKwoty();
        return;
    }
    const bool zmienione = !opcje_.tylkoZmienione || model_->PoleZmienione(n, k);
    model_->SetPole(n, k);
    if (zmienione) PokazKwoty();
}

void TOknoFormularza::Kropki(int n) {
    for (const DialogPola& d : opis_.dialogi) {
        if (!Zawiera(d.pola, n)) continue;
        if (const std::optional<Currency> kwota = d.dialog(*this, n)) WstawKwote(n, *kwota, d.fokus);
        return;
    }
    if (Zawiera(opis_.kropki, n) || Zawiera(opis_.ramki, n)) PokazListe(n);
}

void TOknoFormularza::PokazListe(int n) { WstawSumePozycji(*kit_, model_->Id(), n, model_->RodzajListy(n)); }

void TOknoFormularza::TekstOpuszczony(QWidget*) {}
void TOknoFormularza::DataOpuszczona(QWidget*) {}
void TOknoFormularza::MemoOpuszczone(QWidget*) {}
void TOknoFormularza::ZnacznikKlikniety(QCheckBox*) {}
void TOknoFormularza::WyborZListy(TComboEdit*) {}

void TOknoFormularza::PodlaczPrzycisk(std::string_view nazwa, std::function<void()> akcja) {
    if (auto* b = kit_->control<QAbstractButton>(nazwa)) kit_->bindAction(b, std::move(akcja));
}

void TOknoFormularza::WstawKwote(int n, Currency kwota, bool fokus) {
    auto* e = kit_->control<TGSkEditCalc>(NazwaF(n));
    if (!e) {
        MsgBrakKomponentu(NazwaF(n));
        return;
    }
    e->SetValue(kwota);
    e->SetIsEmpty(false);
    kit_->amountLeave(n);
    if (fokus) e->setFocus(Qt::OtherFocusReason);
}

void TOknoFormularza::UstawZnaczniki(const std::vector<Znacznik>& znaczniki) {
    OdlaczCheckBoxy(*kit_);
    for (const Znacznik& z : znaczniki) {
        auto* c = kit_->control<QCheckBox>(z.nazwa);
        if (!c) continue;
        c->setChecked(z.czytaj && z.czytaj());
        if (!z.ustaw) c->setEnabled(false);
    }
    PodlaczCheckBoxy(*kit_, [this](QCheckBox* c) { ZnacznikKlikniety(c); });
}

void TOknoFormularza::KliknietyZnacznik(const std::vector<Znacznik>& znaczniki, const QCheckBox& box) {
    const QString nazwa = box.objectName();
    for (const Znacznik& z : znaczniki)
        if (z.ustaw && nazwa.compare(qs(z.nazwa), Qt::CaseInsensitive) == 0) z.ustaw(box.isChecked());
}

bool TOknoFormularza::IdzDoPola(int n) { return kit_->IdzDoPola(n); }

void TOknoFormularza::Weryfikuj() {
    model_->Weryfikuj();
    BladPan->setText(qs(BledyInfo()));
    PokazBledy();
}

void TOknoFormularza::PokazBledy() {
    wypelnij(*BledyGrid, err().BledyTbl);
    if (opcje_.ostrzezenia) wypelnij(*OstGrid, err().OstrzezTbl);
}

void TOknoFormularza::PageControlChange(int index) {
    const int poprzednia = poprzedniaStrona_;
    poprzedniaStrona_ = index;
    if (PageControl->widget(index) != TabWeryf) return;
    // What was typed in the box just left counts in the verification; a box that refuses its
    // text keeps the user on its page.
    if (!kit_->commitFocused()) {
        const QSignalBlocker cicho(PageControl);
        PageControl->setCurrentIndex(poprzednia);
        poprzedniaStrona_ = poprzednia;
        return;
    }
    Weryfikuj();
}

void TOknoFormularza::Zapisz() {
    // A save the database refuses leaves the window open with every edit still in the model.
    try {
        model_->Zapisz();
    } catch (const std::exception& e) {
        MsgBlad(e);
        return;
    }
    accept();
}

void TOknoFormularza::EdycjaNotatek() {
    {
        TEditorFrm editor(this);
        editor.EditZestaw(model_->ZestId());
    }
    PokazNotatki();
}

QString TOknoFormularza::Stan() const {
    // The window shows every box, text and tick from the model and nothing else, so what it
    // shows changes exactly when the user changed the form. Amounts count by value: the same
    // amount typed anew is no change.
    QString s;
    for (int k = 1; QWidget* strona = kit_->page(k); ++k) {
        for (QWidget* w : strona->findChildren<QWidget*>()) {
            if (auto* e = qobject_cast<TGSkEditCalc*>(w))
                s += e->IsEmpty() ? QStringLiteral("|") : QStringLiteral("|%1").arg(e->ValueReal().raw());
            else if (auto* l = qobject_cast<QLineEdit*>(w))
                s += QLatin1Char('|') + l->text();
            else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
                s += QLatin1Char('|') + m->toPlainText();
            else if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable())
                s += b->isChecked() ? QStringLiteral("|1") : QStringLiteral("|0");
            else if (auto* t = qobject_cast<QLabel*>(w))
                s += QLatin1Char('|') + t->text();
        }
    }
    return s;
}

void TOknoFormularza::reject() {
    // Ended from outside, or not shown at all: nobody is there to answer.
    if (!isVisible() || terminationRequested()) {
        QDialog::reject();
        return;
    }
    // The value typed into the focused box counts. A text the box refuses is dropped with the
    // window (the model never took it): the box shows the model again, and only a valid change
    // asks before it is lost.
    if (!kit_->focusedAcceptable()) {
        kit_->revertFocused();
        PokazDane();
    } else if (!kit_->commitFocused()) {
        return;
    }
    if (Stan() != stan_) {
        switch (MsgPytanieAnuluj("Zapisać wprowadzone zmiany?")) {
        case Odpowiedz::Tak:
            Zapisz();  // closes once saved; a refused save keeps the window
            return;
        case Odpowiedz::Nie:
            break;
        case Odpowiedz::Anuluj:
            return;
        }
    }
    QDialog::reject();
}

void TOknoFormularza::done(int r) {
    saveWindowGeometry(*this);
    QDialog::done(r);
}

void TOknoFormularza::Kolko(int krokow) {
    const int k = PageControl->currentIndex() + 1;
    QScrollArea* s = kit_->scrollBox(k);
    if (!s) return;
    if (!opis_.stronyKolka.empty() &&
        std::find(opis_.stronyKolka.begin(), opis_.stronyKolka.end(), k) == opis_.stronyKolka.end())
        return;
    QScrollBar* b = s->verticalScrollBar();
    b->setValue(b->value() - krokow * b->singleStep());
}

// One line a notch, the way the printed form's pages scroll, wherever the wheel turns in the
// window: over a box of the page or over the buttons above it.
void TOknoFormularza::wheelEvent(QWheelEvent* e) {
    Kolko(e->angleDelta().y() / 120);
    e->accept();
}

bool TOknoFormularza::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel) {
        Kolko(static_cast<QWheelEvent*>(event)->angleDelta().y() / 120);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace kalvar
