#pragma once
// The attachment counts the windows of the PIT-36 family show: one list of every attachment a
// form of the family counts, with the model's count of it. Each row of counts is two labels,
// "lbl" + the attachment's name with the row's text and the name itself with the count; PIT-36
// and PIT-36L word the text "Liczba załączników PIT/B:", the estate forms (PIT-36S, PIT-36LS)
// put the number of the declaration's element before it.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/pit36/custPit36Spadek.h"
#include "shell/kit/BoxTable.h"

class TPitGL;

namespace kalvar::pit36 {

struct Zalacznik {
    std::string_view nazwa;   // "PitB": the count's label
    std::string_view symbol;  // "PIT/B", as the forms print it
    std::string (TPitGL::*liczba)() const;
    // The attachment in the estate model's terms; PIT/D, PIT-2K, PIT/M and PIT/DS are none of
    // theirs (`spadku` false).
    TZalSpadek spadek = TZalSpadek::PitB;
    bool spadku = false;
};

// Every attachment counted, in the order of PIT-36's part U (PIT/WZ last).
std::span<const Zalacznik> Zalaczniki();

// The attachments PIT-36 counts: all of them, PIT/WZ only where the version has it.
std::vector<std::string_view> LicznikiPit36(bool pitWZ);

// The rows of the attachments named, in that order ("Liczba załączników PIT/B:").
std::vector<CountRow> WierszeLicznikow(BoxTable& t, const std::vector<std::string_view>& nazwy);
// The rows of an estate form's attachments, in that order, each with the number of its element
// ("n. Liczba załączników PIT/B:").
std::vector<CountRow> WierszeLicznikowSpadku(BoxTable& t, const std::vector<TZalSpadekPoz>& zalaczniki);
// The name of an estate form's attachment ("PitB").
std::string_view NazwaLicznika(TZalSpadek z);

// The window's counts of the attachments named (DaneZeznania::liczniki), read from the model
// `pit` gives once the window exists.
std::vector<std::pair<std::string_view, std::function<std::string()>>> Liczniki(
    const std::function<const TPitGL&()>& pit, const std::vector<std::string_view>& nazwy);

}  // namespace kalvar::pit36
