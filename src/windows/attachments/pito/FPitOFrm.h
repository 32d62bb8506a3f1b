#pragma once
// TPitOFrm: the window of a PIT/O attachment (reliefs), one for both form versions. Each version
// unit (FPitO_27Frm, FPitO_28Frm) gives the layout of its form (UkladPitO), from which its box
// table and its lists are made; the positions of the parts come from the model's version record.
//
// What PIT/O adds to the frame of an attachment:
//  * the parts shown for the main return and the attachment's number: parts B and C only on the
//    person's first PIT/O and only the positions the model keeps active; the children's months
//    and relief amounts where the main return claims the child relief; the spouse's columns
//    while the set is filed jointly;
//  * the donees (name and country, completed from the year's countries; "PL" and Enter in an
//    empty country give Poland) and the children (PESEL with its remark, names completed from
//    the first names, birth date, the family 4+ marks);
//  * "..." of the rehabilitation row opens the rehabilitation expenses (TOdlRehabFrm) and takes
//    their total; the others open the breakdown list;
//  * "»" of a child proposes the relief for its months (the n-th child counted over all PIT/O of
//    the person); "»" of the child relief takes the model's proposal while child row 1 is filled;
//    "Wstaw" copies ticked children of the register (TWyborDzieckaFrm) into rows 1, 2, ...;
//  * the labels of the limits the main return left: the part B totals above the limit of
//    deductions from income, the part C totals above that of deductions from tax. They only
//    inform: nothing is capped.
#include <QPushButton>
#include <string_view>
#include <vector>

#include "windows/attachments/OknoZalacznika.h"

class TCustPitO;
struct TCechyPitO;
struct TDzieckoWyboru;

namespace kalvar {

// The layout of one PIT/O version's printed form.
struct UkladPitO {
    int wersja = 0;  // 27, 28
    std::string_view klasa;  // the window's class name
    const TCechyPitO* cechy = nullptr;
    // Rows of part B up to the shares row: the taxpayer's box (the spouse's follows) and the
    // row's description.
    std::vector<std::pair<int, std::string_view>> wierszeB;
    // The taxpayer's box of the rehabilitation row.
    int rehabilitacja = 0;
    // Part B's other reliefs and its total stand on page 1 (else at the top of page 2).
    bool inneBNaStronie1 = true;
    // How many donee rows page 2 takes (the others go to page 3), how many child rows page 4
    // (row 1 is on page 3, the rest on page 5).
    int obdarowaniNaStronie2 = 0;
    int dzieciNaStronie4 = 0;
    // The pages with the ranges of positions a jump leads to, and those the mouse wheel scrolls.
    std::vector<PageDef> strony;
    std::vector<int> stronyKolka;
};

BoxTable TabelaPitO(const UkladPitO& uklad);

class TPitOFrm : public TOknoZalacznika {
    Q_OBJECT
public:
    TCustPitO& FPit;

    // The parts by the main return, the attachment's number and the filing method; once, after
    // loading.
    void PokazSekcje();
    void PokazKwoty() override;

protected:
    // The window of the version, over its registered box table.
    TPitOFrm(const UkladPitO& uklad, std::unique_ptr<ModelOkna> model, QWidget* parent);
    void PoWczytaniu() override { PokazSekcje(); }
    void PoTekscie(QWidget* kontrolka) override;

private:
    void WstawOdlNaDziecko(int k, bool malzonek);
    void WstawUlgeNaDzieci(bool malzonek);
    void WstawDzieci();
    void WpiszDziecko(int k, const TDzieckoWyboru& d);
    void Polska(int j);
    void Widoczna(std::string_view nazwa, bool widoczna);

    const UkladPitO& uklad_;
};

}  // namespace kalvar
