#pragma once
// The advances by month as every form of the PIT-36 family prints them: four quantities (the
// advance due, the tax of art. 30g due, that tax paid, the advance paid) by the twelve months,
// each a column the version's model anchors, with "Zapłac. = Należ." above the months. The
// forms differ in the table's title, the names of its buttons and whose advances they are.
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/kit/MonthlyTable.h"

class TPitGL;

namespace kalvar::pit36 {

struct TabelaZaliczek {
    std::string_view naglowek;
    // The button "Zapłac. = Należ." and the further buttons on its row (name, text).
    std::string_view zaplacone = "WstawZaplZaliczBtn";
    std::vector<std::pair<std::string_view, std::string_view>> przyciski = {};
    // The spouse's advances.
    bool malzonek = false;
};

// The table of the four columns, in the form's order, whose months take the unit their model
// keeps them in.
MonthlyTable Zaliczki(const TPitGL& model, const std::array<TKolumnaMiesieczna, 4>& kolumny, const TabelaZaliczek& z);

// The same over the model's anchors of the four columns (a person's for PIT-36: `osoba`).
template <class Model, class... Osoba>
MonthlyTable Zaliczki(const Model& m, const TabelaZaliczek& z, Osoba... osoba) {
    return Zaliczki(m,
                    {m.Zaliczki(Model::zNalZalicz, osoba...), m.Zaliczki(Model::zNalPodatek30g, osoba...),
                     m.Zaliczki(Model::zZaplPodatek30g, osoba...), m.Zaliczki(Model::zZaplZalicz, osoba...)},
                    z);
}

}  // namespace kalvar::pit36
