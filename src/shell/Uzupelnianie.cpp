#include "shell/Uzupelnianie.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>

#include "core/dictionaries/defListy.h"
#include "core/dictionaries/dicModule.h"
#include "shell/QtText.h"
#include "widgets/ComboEdit.h"

namespace kalvar {

namespace {

template <class Row, class Key>
Slownik slownik(const MemTable<Row>& tabela, Key klucz) {
    return [&tabela, klucz](const QString& poczatek) -> std::optional<QString> {
        for (const Row& r : tabela.rows()) {
            const QString v = qs(klucz(r));
            if (v.startsWith(poczatek, Qt::CaseInsensitive)) return v;
        }
        return std::nullopt;
    };
}

const std::string& sam(const std::string& s) { return s; }

// The completion of one edit. `dotad` is where the caret stood after the last change (or the
// length of the text when a plain edit was entered): the text was typed forward when the caret
// now stands beyond it.
class Uzupelniacz : public QObject {
public:
    Uzupelniacz(QLineEdit& edit, Slownik slownik) : QObject(&edit), edit_(edit), slownik_(std::move(slownik)) {
        // An edit with a picker button keeps where its caret stood; a plain one counts from the
        // end of its text whenever it is entered.
        zwykla_ = qobject_cast<TComboEdit*>(&edit) == nullptr;
        edit.installEventFilter(this);
        connect(&edit, &QLineEdit::textEdited, this, [this] { zmiana(); });
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::FocusIn && zwykla_) dotad_ = static_cast<int>(edit_.text().size());
        return false;
    }

private:
    void zmiana() {
        if (QApplication::focusWidget() != &edit_) return;
        const int a = edit_.cursorPosition();
        const QString tekst = edit_.text();
        if (dotad_ < a && tekst.size() >= a) {
            if (const std::optional<QString> v = slownik_(tekst)) {
                if (v->size() > tekst.size()) edit_.setText(*v);
                edit_.setSelection(a, static_cast<int>(edit_.text().size()) - a);
            }
        }
        dotad_ = edit_.hasSelectedText() ? edit_.selectionStart() : edit_.cursorPosition();
    }

    QLineEdit& edit_;
    Slownik slownik_;
    bool zwykla_ = true;
    int dotad_ = 0;
};

}  // namespace

Slownik SlownikImion() { return slownik(dic().Imiona, [](const TImieWiersz& r) -> const std::string& { return r.Imie; }); }
Slownik SlownikWojewodztw() {
    return slownik(dic().Wojew, [](const TWojewWiersz& r) -> const std::string& { return r.Wojew; });
}
Slownik SlownikPowiatow() { return slownik(dic().Powiaty, sam); }
Slownik SlownikGmin() { return slownik(dic().Gminy, sam); }
Slownik SlownikUlic() { return slownik(dic().Ulice, sam); }
Slownik SlownikMiast() { return slownik(dic().Miasta, sam); }
namespace {

// A code list itself: its names are whole there (the dictionary table keeps only their first
// characters, and a cut name is no country of the list).
Slownik slownikListy(const CodeList& lista) {
    return [&lista](const QString& poczatek) -> std::optional<QString> {
        for (const CodeEntry& e : lista) {
            const QString v = qs(e.Nazwa);
            if (v.startsWith(poczatek, Qt::CaseInsensitive)) return v;
        }
        return std::nullopt;
    };
}

}  // namespace

Slownik SlownikKrajow() { return slownikListy(ListaKrajow); }
Slownik SlownikKrajowZagr() { return slownikListy(ListaKrajowZagr); }

void Uzupelniaj(QLineEdit& edit, Slownik slownik) { new Uzupelniacz(edit, std::move(slownik)); }

}  // namespace kalvar
