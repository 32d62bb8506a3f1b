#pragma once
// What the window tests of the lump-sum returns share: a window of either version over a stored
// set of the suite's database (each test with sets of its own), the model of the set as stored,
// the dialogs the windows open, and the user's ways of reaching boxes and buttons.
#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/StrFun.h"
#include "shell/FKwotyFrm.h"
#include "shell/kit/FormKit.h"
#include "widgets/zz_EditCalc.h"
#include "support/window/WindowTest.h"
#include "windows/main/lumpsum/FRyczMiesFrm.h"
#include "windows/main/lumpsum/FWstawKwoteFrm.h"

namespace kalvar::test {

constexpr std::int64_t kZl = 10000;

// Okno: the family's window; Model: the family's model. The parameter is the form version.
template <class Okno, class Model>
class OknoRyczaltuTest : public WindowTest, public ::testing::WithParamInterface<int> {
protected:
    OknoRyczaltuTest(const char* symbol, int pierwszyZestaw) : zest(pierwszyZestaw), symbol_(symbol) {}

    void SetUp() override {
        WindowTest::SetUp();
        dataModule();
        RyczMiesFrm = &mies;
        WstawKwoteFrm = &zakres;
        KwotyFrm = &kwoty;
        zest += ++numer_ * 100;
    }
    void TearDown() override {
        okno.reset();
        RyczMiesFrm = nullptr;
        WstawKwoteFrm = nullptr;
        KwotyFrm = nullptr;
        WindowTest::TearDown();
    }

    int wersja() const { return GetParam(); }
    bool v25() const { return GetParam() == 25; }
    // The window and the model of this version.
    virtual std::unique_ptr<Okno> noweOkno() const = 0;
    virtual std::unique_ptr<Model> nowyModel() const = 0;

    // The stored set of this version, with a PIT/D carrying the amounts given (PIT/D box ->
    // amount) when there are any.
    void zestaw(const std::map<int, const char*>& pitD = {}) {
        database().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, PITD, NAZWISKO_POD) VALUES (" +
                        std::to_string(zest) + ", " + (v25() ? "2022" : "2023") + ", '" + symbol_ + "', '" +
                        std::to_string(wersja()) + "', 0, '" + (pitD.empty() ? "N" : "T") + "', 'NOWAK')");
        if (!pitD.empty()) storePitD(zest, pitD);
    }
    // A further set of the test.
    void nastepnyZestaw() { ++zest; }
    Okno& otworz() {
        okno = noweOkno();
        okno->Przygotuj(zest);
        activate(*okno);
        o_ = okno.get();
        return *okno;
    }
    // The set's return as stored.
    std::unique_ptr<Model> zapisany() const {
        std::unique_ptr<Model> m = nowyModel();
        m->Wczytaj(zest);
        return m;
    }

    TGSkEditCalc* F(int n) const { return o_->kit().template control<TGSkEditCalc>(NazwaF(n)); }
    QString L(int n) const { return o_->kit().template control<QLabel>(NazwaF(n))->text(); }
    template <class T = QWidget>
    T* K(const std::string& nazwa) const {
        return o_->kit().template control<T>(std::string_view(nazwa));
    }
    int strona() const { return o_->PageControl->currentIndex() + 1; }
    void kliknij(const std::string& przycisk) const {
        QTest::mouseClick(K<QAbstractButton>(przycisk), Qt::LeftButton);
    }
    // The button opens a dialog; `krok` runs while it is shown.
    void dialog(const std::string& przycisk, const std::function<void(QWidget&)>& krok) const {
        runModal(
            [&] {
                kliknij(przycisk);
                return 0;
            },
            krok);
    }
    // "Wstaw kwoty ->" with the range and the amount given.
    void wstawKwoty(int od, int doM, const char* ile) const {
        dialog("WstawKwotyBtn", [&](QWidget&) {
            zakres.Grupa->EdOd->setValue(od);
            zakres.Grupa->EdDo->setValue(doM);
            type(zakres.Grupa->EdKwota, QString::fromUtf8(ile));
            QTest::mouseClick(zakres.PostBtn, Qt::LeftButton);
        });
    }
    long long wierszyMiesiecy(int n) {
        return database().scalar("SELECT COUNT(*) FROM KWOTY_MIES WHERE PIT_ID = " + std::to_string(zest) +
                                 " AND NR_POLA = " + std::to_string(n));
    }

    TRyczMiesFrm mies;
    TWstawKwoteFrm zakres;
    TKwotyFrm kwoty;
    std::unique_ptr<Okno> okno;
    Okno* o_ = nullptr;  // the window the helpers act on
    int zest;

private:
    std::string symbol_;
    static inline int numer_ = 0;
};

}  // namespace kalvar::test
