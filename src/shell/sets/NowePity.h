#pragma once
// "Tworzenie nowych zeznań na podstawie zeszłorocznych": the sets of last year that have no
// counterpart this year are listed; each ticked one becomes a new set of this year with the
// same main form in this year's version, the persons, addresses, office and organisation, and
// the PIT/B, PIT-28/B and PIT/O attachments with what carries over (partnerships' names, NIPs
// and shares; the children). Amounts of the old returns are not carried over.
//
// The new sets are written up to a hundred to a transaction, each set (header, attachments,
// values) behind a savepoint of its own: an error stops the run with its message, leaves
// nothing of that set and keeps the sets made before it.

#include <QDialog>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/Date.h"

namespace kalvar {
class IdBlock;
}

class QListWidget;
class QProgressBar;
class QPushButton;

class TfrmNowePity : public QDialog {
    Q_OBJECT
public:
    // One child row of a PIT/O carried into the new year.
    struct recDziecko {
        std::string Identyfikator, Tekst2, Tekst3;
        kalvar::Date DataUr;
        int MiesPod = 0, MiesMal = 0;
        bool Zazn1 = false, Zazn2 = false;
    };

    // One box of a partnership carried over, by the box routine of each year.
    struct PoleSpolki {
        enum Tabela { Tekst, Kwota } tabela;
        int (*pole)(int rok);
    };

    explicit TfrmNowePity(QWidget* parent = nullptr);
    ~TfrmNowePity() override;

    // Lists the sets of `rokZrodlowy` that the next year lacks and shows the window modally;
    // with nothing to offer, the warning "Brak pozycji do wczytania." instead.
    void Pokaz(int rokZrodlowy);
    // Fills the list anew (the last set of one taxpayer and form is offered, once).
    void WczytajListe();
    // "&Start": a new set for each ticked line.
    void StartBtnClick();
    // "Zaznacz &wszystkich".
    void ZaznaczBtnClick();

    // Makes the set of the target year from the source set, in the running save's transaction
    // (in one of its own when none runs); its id.
    int UtworzZestaw(int staryZestId);

    int RokZrodlowy = 2022;
    int RokDocelowy = 2023;

    QListWidget* EdLista;
    QPushButton* StartBtn;
    QPushButton* CloseBtn;
    QPushButton* ZaznaczBtn;
    QProgressBar* ProgressBar;

private:
    void KopiujPitB(int staryZestId, int nowyZestId);
    void KopiujPit28B(int staryZestId, int nowyZestId);
    void KopiujPitO(int staryZestId, int nowyZestId);
    void KopiujSpolki(int staryZestId, int nowyZestId, const std::string& symbol, std::uint8_t rodzaj,
                      std::span<const PoleSpolki> pola);
    int NowyZalacznik(int nowyZestId, const std::string& symbol, int nrZal, std::uint8_t rodzaj, const std::string& rodz);
    // A new record id: from the run's block while "Start" runs, else one of its own.
    int NoweId();

    // The offered lines (surname, first name, identifier, form) and, at the same positions,
    // the source set ids and the keys that tell the taxpayers' forms apart.
    std::vector<std::string> Linie_, Klucze_;
    std::vector<int> Zestawy_;
    std::unique_ptr<kalvar::IdBlock> Idy_;
};

// The window created at start; null until then.
extern TfrmNowePity* frmNowePity;
