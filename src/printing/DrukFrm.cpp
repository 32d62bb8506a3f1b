/*
 * Implements the entries of the return-set print window. Each entry clears the report's pages,
 * obtains a model from the model factory (warning and stopping when no class serves the stored
 * form), prepares that model's pages and shows them. The whole-set entry first prepares the main
 * return, which clears the pages, then walks the kGrupy table and appends each attachment's pages
 * with clear set to false, then appends the receipt. TBiezacy points the window's current-document
 * field at the model only while Rap.prepare runs, so RapGetValue can answer only during
 * preparation.
 */
#include "printing/DrukFrm.h"

#include <algorithm>
#include <charconv>

#include "core/PrintRecords.h"
#include "core/storage/dm.h"
#include "model/TworzPIT.h"
#include "printing/ZmienneSkryptu.h"
#include "platform/Text.h"

TDrukFrm* DrukFrm = nullptr;

namespace {

// One group of the whole set: the attachments of one kind and person, in NR_ZAL order. A
// counted group takes as many as the set header counts (no more than exist); any other takes
// the first one when the header says it is there.
struct TGrupa {
    // Member pointer to this group's count in the set header's TLiczbyZal, read as
    // liczby.*licznik.
    int TPitGL::TLiczbyZal::*licznik;
    bool liczona;
    // Gives the model's list of attachment id texts for this group, in the order they are printed.
    const TListaId& (*lista)(const TPitGL&);
};

template <TxlZalacz X>
const TListaId& Lista(const TPitGL& m) {
    // Fallback passed to GetListaIdZal; because it is static, a reference to it stays valid after
    // the call returns.
    static const TListaId brak;
    return m.GetListaIdZal(X, brak);
}
const TListaId& ListaZGPod(const TPitGL& m) { return m.ListaPitZG_Pod(); }
const TListaId& ListaZGMal(const TPitGL& m) { return m.ListaPitZG_Mal(); }
const TListaId& ListaNZIPod(const TPitGL& m) { return m.ListaPitNZI_Pod(); }
const TListaId& ListaNZIMal(const TPitGL& m) { return m.ListaPitNZI_Mal(); }

using L = TPitGL::TLiczbyZal;
// Every attachment the declaration files: PIT/BR follows the PIT/B it draws on, PIT/Z the
// PIT/ZG, as the return lists them.
const TGrupa kGrupy[] = {
    {&L::Pit28B, true, Lista<xlPit28B>},     {&L::PitWZR, true, Lista<xlPitWZR>},
    {&L::PitB_Pod, true, Lista<xlPitB>},     {&L::PitB_Mal, true, Lista<xlPitBM>},
    {&L::PitBR_Pod, true, Lista<xlPitBR>},   {&L::PitBR_Mal, true, Lista<xlPitBRM>},
    {&L::PitD, false, Lista<xlPitD>},        {&L::Pit2K, false, Lista<xlPit2K>},
    {&L::PitDS_Pod, true, Lista<xlPitDS>},   {&L::PitDS_Mal, true, Lista<xlPitDSM>},
    {&L::PitM_Pod, false, Lista<xlPitM>},    {&L::PitM_Mal, false, Lista<xlPitMM>},
    {&L::PitO, true, Lista<xlPitO>},         {&L::PitZG_Pod, true, ListaZGPod},
    {&L::PitZG_Mal, true, ListaZGMal},       {&L::PitZ_Pod, false, Lista<xlPitZ>},
    {&L::PitZ_Mal, false, Lista<xlPitZM>},   {&L::PitIP_Pod, false, Lista<xlPitIP>},
    {&L::PitIP_Mal, false, Lista<xlPitIPM>}, {&L::PitSE_Pod, true, Lista<xlPitSE>},
    {&L::PitSE_Mal, true, Lista<xlPitSEM>},  {&L::PitPM_Pod, true, Lista<xlPitPM>},
    {&L::PitPM_Mal, true, Lista<xlPitPMM>},  {&L::PitMIT_Pod, true, Lista<xlPitMIT>},
    {&L::PitMIT_Mal, true, Lista<xlPitMITM>}, {&L::PitNZI_Pod, true, ListaNZIPod},
    {&L::PitNZI_Mal, true, ListaNZIMal},     {&L::PitWZ_Pod, true, Lista<xlPitWZ>},
    {&L::PitWZ_Mal, true, Lista<xlPitWZM>},
};

// The main-return model of a set; a form no class serves gives the warning and nothing.
std::unique_ptr<TPitGL> ModelPit(int zestId) {
    std::unique_ptr<TPitGL> model = TworzPitGL(zestId);
    if (!model) {
        const auto z = dm().Zestaw_Info(zestId);
        TOknoWydruku::BrakModelu(z ? kalvar::trim(z->getString("GLOWNY")) : std::string(),
                                       z ? kalvar::trim(z->getString("WERSJA")) : std::string());
    }
    return model;
}

}  // namespace

bool TDrukFrm::PrzygotujPit(const TPitGL& model) {
    FRodzaj = model.GetRodzaj();
    FNazwaPDF = model.GetNazwaPDF();
    if (!WczytajSzablon(model.GetNazwaSzablonu())) return false;
    UstawZmienneSkryptu(Rap, model);
    TBiezacy<TPitGL> biezacy(FPit, &model);
    Rap.prepare(true);
    return true;
}

bool TDrukFrm::PrzygotujZalacz(const TZalacznik& model, bool clear) {
    FRodzaj = model.GetRodzaj();
    if (!WczytajSzablon(model.GetNazwaSzablonu())) return false;
    UstawZmienneSkryptu(Rap, model);
    TBiezacy<TZalacznik> biezacy(FZal, &model);
    Rap.prepare(clear);
    return true;
}

bool TDrukFrm::PrzygotujOrdZu(int zestId, bool clear) {
    FRodzaj = RodzajOrdZU;
    if (!WczytajSzablon("ORD_ZU.fr3")) return false;
    TOrdZU ordZu;
    ordZu.Load(zestId);
    TBiezacy<TOrdZU> biezacy(FOrdZu, &ordZu);
    Rap.prepare(clear);
    return true;
}

namespace {
// The attachment model of a form id; a form no class serves gives the warning and nothing.
std::unique_ptr<TZalacznik> ModelZalacz(int pitId) {
    std::unique_ptr<TZalacznik> model = TworzZalacz(pitId);
    if (!model) {
        recZalacz zal;
        dm().GetZalacz(pitId, zal);
        TOknoWydruku::BrakModelu(kalvar::trim(zal.Symbol), kalvar::trim(zal.Wersja));
    }
    return model;
}
}  // namespace

void TDrukFrm::DodajZalacznik(const std::string& idTekst) {
    int id = 0;
    const auto [p, ec] = std::from_chars(idTekst.data(), idTekst.data() + idTekst.size(), id);
    // The whole text must be a number above 0: "12a" fails because p stops before the end, ""
    // fails with an error code, "0" and "-3" fail the id check, and a value too large for int
    // fails as out of range.
    if (ec != std::errc() || p != idTekst.data() + idTekst.size() || id <= 0) return;
    // Passing false to clear appends these pages to the ones already prepared instead of replacing
    // them.
    if (const auto model = ModelZalacz(id)) PrzygotujZalacz(*model, false);
}

bool TDrukFrm::JestUPO(int zestId) {
    const auto z = dm().Zestaw_Info(zestId);
    return z && JestUPODla(kalvar::trim(z->getString("NR_REFER")));
}

void TDrukFrm::DrukujPit(int zestId) {
    // Cleared first so that a missing model or template leaves no pages and PokazStrony opens
    // nothing.
    Rap.clearPages();
    const auto model = ModelPit(zestId);
    if (!model) return;
    PrzygotujPit(*model);
    PokazStrony();
}

void TDrukFrm::DrukujZalacz(int pitId) {
    Rap.clearPages();
    const auto model = ModelZalacz(pitId);
    if (!model) return;
    PrzygotujZalacz(*model, true);
    PokazStrony();
}

void TDrukFrm::DrukujZestaw(int zestId) {
    Rap.clearPages();
    const auto model = ModelPit(zestId);
    if (!model) return;
    PrzygotujPit(*model);
    const TPitGL::TLiczbyZal& liczby = model->LiczbyZal();
    for (const TGrupa& g : kGrupy) {
        const int licznik = liczby.*g.licznik;
        if (licznik <= 0) continue;
        const TListaId& lista = g.lista(*model);
        // For example, a counted group whose count is 3 with only 2 ids in its list takes 2; an
        // uncounted group whose count is 5 takes min(1, size), so 1, or 0 when its list is empty.
        const std::size_t ile = std::min<std::size_t>(g.liczona ? static_cast<std::size_t>(licznik) : 1, lista.size());
        for (std::size_t i = 0; i < ile; ++i) DodajZalacznik(lista[i]);
    }
    // The receipt goes after every attachment and, like them, is appended with clear set to false.
    if (JestUPO(zestId)) {
        std::string nr;
        model->GetNrRefer(nr);
        PrzygotujUPO(nr, false);
    }
    PokazStrony();
}

void TDrukFrm::DrukujOrdZu(int zestId) {
    Rap.clearPages();
    PrzygotujOrdZu(zestId, true);
    PokazStrony();
}
