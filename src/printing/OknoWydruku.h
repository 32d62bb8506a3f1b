#pragma once
// What both print windows share: the report `Rap`, the document whose pages are being
// prepared (its kind and its model or record), the report-variable callback that routes by
// that kind, the file name proposed for the PDF, and the step that shows the prepared pages.
// Neither window is ever shown itself; the step shows the preview (tests put their own).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "printing/report/Report.h"

class TPitGL;
class TZalacznik;
class TUPO;
class TOrdZU;

class TOknoWydruku {
public:
    static constexpr std::uint8_t RodzajOrdZU = 32;
    static constexpr std::uint8_t RodzajUPO = 33;

    TOknoWydruku();
    virtual ~TOknoWydruku();
    TOknoWydruku(const TOknoWydruku&) = delete;
    TOknoWydruku& operator=(const TOknoWydruku&) = delete;

    kalvar::report::Report Rap;

    // Shows the prepared pages and returns when the user is done with them; by default the
    // preview window (printing with the duplex option, saving as PDF under NazwaPDF).
    std::function<void(const kalvar::report::Report&, const std::string& nazwaPdf)> Pokaz;

    // The file name the PDF export proposes: the last main return prepared (empty before).
    const std::string& NazwaPDF() const { return FNazwaPDF; }
    std::uint8_t BiezacyRodzaj() const { return FRodzaj; }

    // The report asks for a variable: the current document answers by its kind (1-12 the
    // main return, 32 the explanation, 33 the receipt, any other the attachment); a name it
    // does not know leaves the value as it came.
    void RapGetValue(const std::string& nazwa, std::string& wartosc) const;

    // The program's folder, with its trailing separator, and a file in it.
    static std::string AbsolutePath();
    static std::string FrName(const std::string& plik);

    // The warning for a stored form that no model class serves.
    static void BrakModelu(const std::string& symbol, const std::string& wersja);

protected:
    // Loads the template from the program's folder; a missing file gives the warning
    // "Brak pliku: " + path + " " and false (nothing loaded, nothing prepared).
    bool WczytajSzablon(const std::string& plik);
    // The receipt of a reference number: current kind 33, the "UPO_6.fr3" template.
    // False when there is no template or no stored receipt (with a warning), adding nothing.
    bool PrzygotujUPO(const std::string& nrRefer, bool clear);
    // Shows the pages when there are any.
    void PokazStrony();
    std::uint8_t FRodzaj = 0;
    const TPitGL* FPit = nullptr;
    const TZalacznik* FZal = nullptr;
    const TUPO* FUpo = nullptr;
    const TOrdZU* FOrdZu = nullptr;
    std::string FNazwaPDF;
};

// Puts a current-document pointer back to none when the preparation ends, also by an error.
template <class T>
class TBiezacy {
public:
    TBiezacy(const T*& pole, const T* wartosc) : pole_(pole) { pole_ = wartosc; }
    ~TBiezacy() { pole_ = nullptr; }
    TBiezacy(const TBiezacy&) = delete;
    TBiezacy& operator=(const TBiezacy&) = delete;

private:
    const T*& pole_;
};
