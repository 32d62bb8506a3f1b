// Every registered version window of both tax years, opened over a stored form: its lists are
// what its box table gives (with the window's departures), every box of the table has its
// controls under the table's names, a jump reaches every page that has boxes to jump to, and
// where "&Zapisz" is the default button Enter in a box saves the form with what was typed.
#include "windows/frame/WersjaOkna.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <set>
#include <string>

#include "core/Deklar.h"
#include "shell/kit/FormKit.h"
#include "core/StrFun.h"
#include "widgets/Krata.h"
#include "widgets/zz_EditCalc.h"
#include "widgets/Krata.h"
#include "widgets/zz_EditCalc.h"
#include "support/window/WindowTest.h"
#include "windows/frame/OknoFormularza.h"

namespace {

using namespace kalvar;

bool zalacznik(std::uint8_t rodzaj) { return rodzaj >= 13; }

class WersjeOkna : public test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        dataModule();
    }

    static inline int ostatni = 70000;
};

// The names of the controls a box of the table makes.
std::vector<std::string> nazwy(const BoxDef& d) {
    std::vector<std::string> n;
    if (d.nr > 0) n.push_back("b" + std::to_string(d.nr));
    if (d.kind == BoxKind::Tick) {
        for (const std::string& t : tickNames(d)) n.push_back(t);
    } else if (d.kind != BoxKind::Heading || !d.name.empty()) {
        n.push_back(controlName(d));
    }
    if (d.dots) n.push_back("btn" + std::to_string(d.nr));
    return n;
}

// A box of the page's ranges whose control takes the jump now (shown and enabled) leads there.
bool stronaOsiagalna(TOknoFormularza& okno, int k) {
    for (const BoxRange& r : okno.opis().tabela->pages[static_cast<std::size_t>(k - 1)].ranges)
        for (int n = r.from; n <= r.to; ++n)
            if (okno.IdzDoPola(n)) return okno.PageControl->currentIndex() == k - 1;
    return false;
}

TEST_F(WersjeOkna, EveryWindowIsItsTableAndReachesEveryPageAndSaves) {
    int otwarte = 0;
    for (const int rok : {2022, 2023}) {
        for (const WersjaOkna& w : kalvar::WersjeOkien()) {
            const bool bezKomunikatow = messages.empty();
            const std::string wersja = Wersja_PIT(w.rodzaj, rok);
            if (wersja.empty()) {
                // A kind filed in the other year only (PIT/WZ, PIT/WZR: 2022): the question of its
                // version may say so; nothing else was said before it.
                EXPECT_TRUE(bezKomunikatow) << Symbol_PIT(w.rodzaj) << " " << rok;
                messages.clear();
                continue;
            }
            if (wersja != std::to_string(w.wersja)) continue;
            SCOPED_TRACE(Symbol_PIT(w.rodzaj) + " (" + std::to_string(w.wersja) + "), " + std::to_string(rok));
            const int id = test::storeForm(database(), w.rodzaj, rok, w.wersja, ostatni += 10);
            auto okno = w.utworz();
            okno->Przygotuj(id);
            activate(*okno);
            ++otwarte;
            const OpisOkna& o = okno->opis();
            ASSERT_NE(o.tabela, nullptr);
            EXPECT_EQ(o.tabela->kind, w.rodzaj);
            EXPECT_EQ(o.tabela->version, w.wersja);

            // The lists are the table's, departures included: none is written beside it.
            const OpisOkna z = ListyZTabeli(o);
            EXPECT_EQ(Rozwin(o.kwoty), Rozwin(z.kwoty));
            EXPECT_EQ(Rozwin(o.kropki), Rozwin(z.kropki));
            EXPECT_EQ(Rozwin(o.pokazywane), Rozwin(z.pokazywane));
            EXPECT_EQ(Rozwin(o.wprowadzane), Rozwin(z.wprowadzane));
            ASSERT_EQ(o.stale.size(), z.stale.size());
            for (std::size_t i = 0; i < o.stale.size(); ++i) {
                EXPECT_EQ(o.stale[i].nr, z.stale[i].nr);
                EXPECT_EQ(o.stale[i].nazwa, z.stale[i].nazwa);
            }

            // Every box has its controls under the table's names; every amount edit is its box's
            // entry in the table of box controls.
            for (const BoxDef& d : o.tabela->boxes)
                for (const std::string& n : nazwy(d)) EXPECT_NE(okno->Kontrolka(n), nullptr) << n;
            for (int n : Rozwin(o.kwoty)) {
                EXPECT_NE(okno->kit().control<TGSkEditCalc>(NazwaF(n)), nullptr) << n;
                EXPECT_EQ(okno->Pole(n), okno->Kontrolka(NazwaF(n))) << n;
            }
            for (int n : Rozwin(o.wprowadzane)) EXPECT_NE(okno->kit().control<TKrata>(NazwaB(n)), nullptr) << n;

            // A jump reaches every page that has boxes the user edits in its ranges (a box whose
            // control a rule of the window hides for the loaded form is none).
            const auto naStronie = [&](const QWidget* c, int n) {
                const QWidget* s = okno->kit().page(o.tabela->pageOf(n));
                return s && c->isVisibleTo(s);
            };
            std::set<int> strony;
            for (const BoxDef& d : o.tabela->boxes) {
                if (!isEditable(d.kind) || d.nr <= 0) continue;
                if (const QWidget* c = okno->Pole(d.nr); c && !naStronie(c, d.nr)) continue;
                strony.insert(o.tabela->pageOf(d.nr));
            }
            strony.erase(0);
            for (int k : strony) EXPECT_TRUE(stronaOsiagalna(*okno, k)) << "page " << k;

            // "&Zapisz" is the default button of every attachment's window but PIT/SE's; where it
            // is, Enter in a box saves and closes, what was typed included.
            if (zalacznik(w.rodzaj)) {
                EXPECT_EQ(okno->PostBtn->isDefault(), w.rodzaj != form::PITSE);
            }
            if (!okno->PostBtn->isDefault()) continue;
            TGSkEditCalc* pole = nullptr;
            int nr = 0;
            for (int n : Rozwin(o.kwoty)) {
                auto* e = okno->kit().control<TGSkEditCalc>(NazwaF(n));
                if (naStronie(e, n) && e->isEnabled() && !e->isReadOnly() && e->maxLength() > 2) {
                    pole = e;
                    nr = n;
                    break;
                }
            }
            ASSERT_NE(pole, nullptr);
            ASSERT_TRUE(okno->IdzDoPola(nr));  // its page in front
            type(pole, "12");
            QTest::keyClick(pole, Qt::Key_Return);
            EXPECT_EQ(okno->result(), QDialog::Accepted);
            EXPECT_FALSE(okno->isVisible());
            auto ponownie = w.utworz();
            ponownie->Przygotuj(id);
            EXPECT_EQ(ponownie->kit().control<TGSkEditCalc>(NazwaF(nr))->Value().raw(), 12 * 10000) << nr;
        }
    }
    EXPECT_TRUE(messages.empty());
    EXPECT_GE(otwarte, 2 * 9) << "a window of each kind of both years";
}

}  // namespace
