#pragma once
// The repeated rows of an attachment's window bound to its model by the rows' description
// (RowRecord): per field of the row a getter and a setter of the model taking the row's number,
// from which the frame's bindings of every row are made (PoleTekstu, PoleDaty, Znacznik), under
// the names the description gives the controls. The amounts of the rows need no binding: they
// are the model's boxes, handed on by number like every amount.
//
//   WiazWiersze<TCustPitWZ>(dane, dlug(), 1, 24, [this]() -> TCustPitWZ& { return FPit; },
//       {TekstWiersza<TCustPitWZ>("w{r}Nazwa", [](TCustPitWZ& m, int r) { return m.Dlug(r).Nazwa; },
//                                 [](TCustPitWZ& m, int r, const std::string& s) { m.SetNazwa(r, s); }),
//        DataWiersza<TCustPitWZ>("w{r}Data", ...), ZnacznikWiersza<TCustPitWZ>("w{r}Ulga", ...)});
//
// A binding whose name is no field of the description, or a field of another kind, is a fault of
// the window: it is refused (std::logic_error) when the window is made.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Date.h"
#include "shell/kit/RowRecords.h"
#include "windows/attachments/OknoZalacznika.h"

class TPoleEx;

namespace kalvar {

template <class M>
struct WiazanieWiersza {
    std::string_view nazwa;  // the field's name pattern in the description
    std::function<std::string(M&, int r)> tekst = {};
    std::function<void(M&, int r, const std::string&)> ustawTekst = {};
    std::function<const TPoleEx*(M&, int r)> uwaga = {};
    std::function<Date(M&, int r)> data = {};
    std::function<void(M&, int r, Date)> ustawDate = {};
    std::function<bool(M&, int r)> znacznik = {};
    std::function<void(M&, int r, bool)> ustawZnacznik = {};  // none: the tick only shows
};

template <class M>
WiazanieWiersza<M> TekstWiersza(std::string_view nazwa, std::function<std::string(M&, int)> czytaj,
                                std::function<void(M&, int, const std::string&)> ustaw,
                                std::function<const TPoleEx*(M&, int)> uwaga = {}) {
    return {.nazwa = nazwa, .tekst = std::move(czytaj), .ustawTekst = std::move(ustaw), .uwaga = std::move(uwaga)};
}
template <class M>
WiazanieWiersza<M> DataWiersza(std::string_view nazwa, std::function<Date(M&, int)> czytaj,
                               std::function<void(M&, int, Date)> ustaw) {
    return {.nazwa = nazwa, .data = std::move(czytaj), .ustawDate = std::move(ustaw)};
}
template <class M>
WiazanieWiersza<M> ZnacznikWiersza(std::string_view nazwa, std::function<bool(M&, int)> czytaj,
                                   std::function<void(M&, int, bool)> ustaw = {}) {
    return {.nazwa = nazwa, .znacznik = std::move(czytaj), .ustawZnacznik = std::move(ustaw)};
}

// Appends the bindings of rows od..do_ to the window's data: for each row, each binding in turn.
template <class M>
void WiazWiersze(DaneZalacznika& dane, const RowRecord& rekord, int od, int do_, std::function<M&()> model,
                 const std::vector<WiazanieWiersza<M>>& wiazania) {
    for (const WiazanieWiersza<M>& w : wiazania) {
        const RowField* f = rekord.field(w.nazwa);
        const bool tekst = f && (f->kind == BoxKind::Text || f->kind == BoxKind::Masked || f->kind == BoxKind::Combo ||
                                 f->kind == BoxKind::Memo);
        const bool dobry = f && (w.tekst ? tekst && w.ustawTekst
                                 : w.data ? f->kind == BoxKind::Date && w.ustawDate
                                          : w.znacznik && f->kind == BoxKind::Tick);
        if (!dobry) throw std::logic_error("row binding without its field: " + std::string(w.nazwa));
    }
    for (int r = od; r <= do_; ++r)
        for (const WiazanieWiersza<M>& w : wiazania) {
            const std::string nazwa = rekord.field(w.nazwa)->nameOf(r);
            if (w.tekst) {
                PoleTekstu p{nazwa, [model, w, r] { return w.tekst(model(), r); },
                             [model, w, r](const std::string& s) { w.ustawTekst(model(), r, s); }};
                if (w.uwaga) p.uwaga = [model, w, r] { return w.uwaga(model(), r); };
                dane.teksty.push_back(std::move(p));
            } else if (w.data) {
                dane.daty.push_back(
                    {nazwa, [model, w, r] { return w.data(model(), r); }, [model, w, r](Date d) { w.ustawDate(model(), r, d); }});
            } else {
                Znacznik z{nazwa, [model, w, r] { return w.znacznik(model(), r); }, {}};
                if (w.ustawZnacznik) z.ustaw = [model, w, r](bool c) { w.ustawZnacznik(model(), r, c); };
                dane.znaczniki.push_back(std::move(z));
            }
        }
}

}  // namespace kalvar
