#pragma once
// The fixture of the register's window tests: the long-lived details, child and new-taxpayer
// windows made as start-up makes them, an empty register on the suite's database, taxpayers
// put in directly, and steps run on a window once it is the modal one.
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "core/storage/TaxpayerStore.h"
#include "core/storage/dm.h"
#include "shell/taxpayers/FDzieckoFrm.h"
#include "shell/taxpayers/FNowyPodatFrm.h"
#include "shell/taxpayers/FPodatnikFrm.h"
#include "support/window/WindowTest.h"

namespace kalvar::test {

class TaxpayerWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        database().exec("DELETE FROM DZIECKO");
        database().exec("DELETE FROM PODATNIK");
        dziecko_ = std::make_unique<TDzieckoFrm>();
        DzieckoFrm = dziecko_.get();
        podatnik_ = std::make_unique<TPodatnikFrm>();
        PodatnikFrm = podatnik_.get();
        nowy_ = std::make_unique<TNowyPodatFrm>();
        NowyPodatFrm = nowy_.get();
    }
    void TearDown() override {
        WindowTest::TearDown();
        EXPECT_EQ(oczekiwane_, 0) << "a window the test waited for was never shown";
        NowyPodatFrm = nullptr;
        PodatnikFrm = nullptr;
        DzieckoFrm = nullptr;
        nowy_.reset();
        podatnik_.reset();
        dziecko_.reset();
    }

    // A taxpayer with these names (and the identifier), as the register keeps it.
    int podatnik(const std::string& nazwisko, const std::string& imie, const std::string& nipPes = {}) {
        TaxpayerStore store(dataModule());
        const int id = store.Dodaj(nazwisko, imie);
        if (!nipPes.empty()) {
            recPodatnik p;
            store.Czytaj(id, p);
            p.Nip_Pes_Pod = nipPes;
            store.Zapisz(p);
        }
        return id;
    }
    recPodatnik wiersz(int id) {
        recPodatnik p;
        EXPECT_TRUE(TaxpayerStore(dataModule()).Czytaj(id, p));
        return p;
    }
    std::vector<recDzieckoWpis> dzieci(int id) { return TaxpayerStore(dataModule()).Dzieci(id); }

    // Runs `step` once `window` is the modal window in front; the wait lasts as many turns of
    // the event loop as it takes, and a window never shown is reported when the test ends.
    void gdyOtwarte(QWidget& window, std::function<void()> step) {
        ++oczekiwane_;
        czekaj(QPointer<QWidget>(&window), std::move(step), 0);
    }

    std::unique_ptr<TDzieckoFrm> dziecko_;
    std::unique_ptr<TPodatnikFrm> podatnik_;
    std::unique_ptr<TNowyPodatFrm> nowy_;

private:
    void czekaj(QPointer<QWidget> window, std::function<void()> step, int tura) {
        QTimer::singleShot(0, [this, window, step = std::move(step), tura]() mutable {
            if (!window) return;
            if (QApplication::activeModalWidget() == window.data() && window->isVisible()) {
                --oczekiwane_;
                step();
                // A step that failed half-way leaves its window open: close it, or the test hangs.
                if (::testing::Test::HasFailure() && window && window->isVisible()) window->close();
                return;
            }
            // Nothing modal at all: the entry has returned, the window will not come.
            if (tura > 0 && !QApplication::activeModalWidget()) return;
            czekaj(window, std::move(step), tura + 1);
        });
    }
    int oczekiwane_ = 0;
};

}  // namespace kalvar::test
