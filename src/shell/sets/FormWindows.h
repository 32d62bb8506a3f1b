#pragma once
// Which window edits a stored form: the list of return sets reads the form's symbol and
// version text and opens the window of that version for one id (the set id of a main
// return, the attachment's PIT_ID of an attachment).
//
// The tables below are the program's whole list of form windows, by kind and version text.
// Each window unit registers its class for its row, like the models:
//
//   const bool zarejestrowane = kalvar::RejestrujOkno<TPit37_30Frm>(kalvar::form::PIT37, "30");
//
// The class needs a default constructor and `Edit(int id)`, which loads the model for the id,
// fills the window and shows it modally, returning when the window closes.
//
// Opening: a listed and registered window is created, its Edit called with the id and the
// window freed when Edit returns, also when it raised (the error then goes on to the caller).
// A listed window that no unit has registered yet says so in an information box. A kind or a
// version that is not listed opens nothing and says nothing: the comparison is of whole
// version texts ("26" matches only "26").
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace kalvar {

// A form window the list opens for one id.
class OknoFormularza {
public:
    virtual ~OknoFormularza() = default;
    virtual void Edit(int id) = 0;
};

using TworcaOkna = std::function<std::unique_ptr<OknoFormularza>()>;

// One row of the tables: a form kind, a version text and the name of its window class.
struct WierszOkna {
    std::uint8_t rodzaj;
    std::string_view wersja;
    std::string_view klasa;
};

// The main returns' windows (kinds 1-12) and the attachments' windows (kinds 13-30), each
// kind's newer version first.
std::span<const WierszOkna> OknaZeznan();
std::span<const WierszOkna> OknaZalacznikow();

// The listed row of a kind and version text, or nullptr.
const WierszOkna* ZnajdzOkno(std::uint8_t rodzaj, std::string_view wersja);

// Registers the creator of the listed window of the kind and version; a later registration
// of the same row replaces the earlier one. A kind and version that the tables do not list is
// a programming error: std::invalid_argument. Returns true, so that a unit can register from
// the initialiser of a constant.
bool RejestrujOkno(std::uint8_t rodzaj, std::string_view wersja, TworcaOkna tworca);
// Forgets the registration (tests put back what they registered).
void WyrejestrujOkno(std::uint8_t rodzaj, std::string_view wersja);
bool JestZarejestrowane(std::uint8_t rodzaj, std::string_view wersja);

template <class Okno>
struct OknoKlasy final : OknoFormularza {
    Okno okno;
    void Edit(int id) override { okno.Edit(id); }
};

template <class Okno>
bool RejestrujOkno(std::uint8_t rodzaj, std::string_view wersja) {
    return RejestrujOkno(rodzaj, wersja, [] { return std::make_unique<OknoKlasy<Okno>>(); });
}

// What an opening did.
enum class Otwarcie {
    Otwarte,      // the window was created, shown and freed
    Niedostepne,  // listed, but no window is registered yet: the information box was shown
    Brak,         // not listed: nothing happened
};

// "&Wypełnij" of a set: the window of the main return `symbol` in version `wersja` for the
// set `zestId`. Only main-return kinds (1-12) open.
Otwarcie OtworzOknoZeznania(const std::string& symbol, const std::string& wersja, int zestId);
// "Wypełnij" of an attachment: only attachment kinds (13-30) open.
Otwarcie OtworzOknoZalacznika(const std::string& symbol, const std::string& wersja, int pitId);

// The text of the information box for a listed window that is not registered.
std::string TekstOknoNiedostepne(std::string_view symbol, std::string_view wersja);

}  // namespace kalvar
