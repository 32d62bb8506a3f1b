#pragma once
// The model factory: the loaded model of a stored form, of the class that serves the form's
// kind and version, without the caller knowing the form.
//
// Every version class registers itself from its own unit, under its form kind and version:
//
//   namespace {
//   const bool zarejestrowany = RejestrujPitGL(kalvar::form::PIT37, 30, TworzModel<TPit37_30>);
//   }
//
// The model library is linked whole into every program and test (see CMakeLists.txt), so a
// registration runs even when nothing else refers to the version's unit.
#include <cstdint>
#include <memory>

#include "model/PitGL.h"
#include "model/Zalacznik.h"

using TTworzPitGL = std::unique_ptr<TPitGL> (*)();
using TTworzZalacz = std::unique_ptr<TZalacznik> (*)();

// A new object of the class T: the creator a version class registers.
template <class T>
std::unique_ptr<typename std::conditional_t<std::is_base_of_v<TPitGL, T>, TPitGL, TZalacznik>> TworzModel() {
  return std::make_unique<T>();
}

// Registers the class of a main-return kind (1 to 12) and version, or of an attachment kind
// (13 to 30) and version. A second registration of the same kind and version replaces the
// first; a null creator removes it. Answers true, so that it can initialise a constant of the
// registering unit.
bool RejestrujPitGL(std::uint8_t rodzaj, int wersja, TTworzPitGL tworz);
bool RejestrujZalacz(std::uint8_t rodzaj, int wersja, TTworzZalacz tworz);
// The registered creator of a kind and version; null when none.
TTworzPitGL TworcaPitGL(std::uint8_t rodzaj, int wersja);
TTworzZalacz TworcaZalacz(std::uint8_t rodzaj, int wersja);

// The main-return model of the return set `id`, loaded with the set; the caller owns it.
// The class follows the set's form kind (GLOWNY) and the version that serves that kind in the
// set's tax year (ROK); the version stored with the set is not read. Nothing when no class
// serves that kind and version (a main-return kind: no message; any other kind: the error
// box "Błąd ustalenia wersji: ..."). A tax year without a version for the kind: the version
// error box, then std::invalid_argument (the version text is not a number). An error of the
// load reaches the caller, and the object is freed.
std::unique_ptr<TPitGL> TworzPitGL(int id);

// Stores the amount to pay of set `zestId` as its stored forms make it now (the list of sets
// does after a window of the set closes): the main return is loaded anew, and its amount is
// written only when it differs from the stored one and no form of the set changed between the
// load and the write; a change meanwhile loads it again (a few times). The write is no change
// of the return: it refuses no window of the set open elsewhere.
void ZapiszDoZaplatyZestawu(int zestId);

// The attachment model of the form `id` (PIT_ID of its ZALACZ row), loaded; the caller owns
// it. The class follows the stored symbol and version. Nothing when no class serves them (an
// attachment kind: no message; any other kind: the error box "Błąd tworzenia: ..."). A stored
// version that is not a number: std::invalid_argument. An error of the load reaches the caller,
// and the object is freed.
std::unique_ptr<TZalacznik> TworzZalacz(int id);
