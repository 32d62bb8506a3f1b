// Report variables, print texts and file names of a main return.
#include <map>

#include "core/Deklar.h"
#include "core/Globals.h"
#include "core/StrFun.h"
#include "model/NipCaption.h"
#include "model/PitGL.h"
#include "model/Zmienne.h"
#include "platform/NumberFormat.h"
#include "platform/Text.h"

namespace {

using Tekst = std::string (*)(const TPitGL&);

// The "s" group.
const std::map<std::string, Tekst>& Teksty() {
  // Built once on first call and shared by every model. Each entry reads one text of the given
  // model; a key with a leading "m" reads Mal() where the plain key reads Pod().
  static const std::map<std::string, Tekst> t = {
      {"nr_dokum",
       [](const TPitGL& m) {
         // Empty unless the print option OpcjaDrukNrRef is set, in which case GetNrRefer fills it.
         std::string nr;
         if (OpcjaDrukNrRef) m.GetNrRefer(nr);
         return nr;
       }},
      {"nip", [](const TPitGL& m) { return m.Pod().NipPes; }},
      {"mnip", [](const TPitGL& m) { return m.Mal().NipPes; }},
      {"nip_caption", [](const TPitGL& m) { return m.GetNipCaptionPod(); }},
      {"mnip_caption", [](const TPitGL& m) { return m.GetNipCaptionMal(); }},
      {"nazwisko", [](const TPitGL& m) { return m.Pod().Nazwisko; }},
      {"mnazwisko", [](const TPitGL& m) { return m.Mal().Nazwisko; }},
      {"imie", [](const TPitGL& m) { return m.Pod().Imie; }},
      {"mimie", [](const TPitGL& m) { return m.Mal().Imie; }},
      {"kraj", [](const TPitGL& m) { return m.Pod().Kraj; }},
      {"mkraj", [](const TPitGL& m) { return m.Mal().Kraj; }},
      {"wojew", [](const TPitGL& m) { return m.Pod().Wojew; }},
      {"mwojew", [](const TPitGL& m) { return m.Mal().Wojew; }},
      {"powiat", [](const TPitGL& m) { return m.Pod().Powiat; }},
      {"mpowiat", [](const TPitGL& m) { return m.Mal().Powiat; }},
      {"gmina", [](const TPitGL& m) { return m.Pod().Gmina; }},
      {"mgmina", [](const TPitGL& m) { return m.Mal().Gmina; }},
      {"ulica", [](const TPitGL& m) { return m.Pod().Ulica; }},
      {"mulica", [](const TPitGL& m) { return m.Mal().Ulica; }},
      {"posesja", [](const TPitGL& m) { return m.Pod().Posesja; }},
      {"mposesja", [](const TPitGL& m) { return m.Mal().Posesja; }},
      {"lokal", [](const TPitGL& m) { return m.Pod().Lokal; }},
      {"mlokal", [](const TPitGL& m) { return m.Mal().Lokal; }},
      {"miasto", [](const TPitGL& m) { return m.Pod().Miasto; }},
      {"mmiasto", [](const TPitGL& m) { return m.Mal().Miasto; }},
      {"kodpoczt", [](const TPitGL& m) { return m.Pod().KodPoczt; }},
      {"mkodpoczt", [](const TPitGL& m) { return m.Mal().KodPoczt; }},
      {"urzad", [](const TPitGL& m) { return m.GetUrzad(); }},
      {"rok", [](const TPitGL& m) { return m.GetRok(); }},
      {"zrodlo_strat", [](const TPitGL& m) { return m.GetZrodloStrat(); }},
      {"tytul_dolicz", [](const TPitGL& m) { return m.GetTytulDolicz(); }},
      {"nrkrs", [](const TPitGL& m) { return m.GetNrKRS(); }},
      {"celszczeg", [](const TPitGL& m) { return m.GetCelSzczeg(); }},
      {"dodatinfo", [](const TPitGL& m) { return m.GetDodatInfo(); }},
      {"pitd_info", [](const TPitGL& m) { return m.GetPitD_Info(); }},
      {"posiad", [](const TPitGL& m) { return m.GetPosiad(); }},
      {"bank_kraj", [](const TPitGL& m) { return m.GetBankKraj(); }},
      {"waluta", [](const TPitGL& m) { return m.GetWaluta(); }},
      {"iban", [](const TPitGL& m) { return m.GetIBAN(); }},
      {"swift", [](const TPitGL& m) { return m.GetSWIFT(); }},
      {"telefon", [](const TPitGL& m) { return m.GetTelefon(); }},
      {"email", [](const TPitGL& m) { return m.GetEmail(); }},
      {"pelnomocnik", [](const TPitGL& m) { return m.GetPelnomocnik(); }},
      {"zarzadca", [](const TPitGL& m) { return m.GetZarzadca(); }},
  };
  return t;
}

using Liczba = int (*)(const TPitGL&);

// The "z" group.
const std::map<std::string, Liczba>& Liczby() {
  // Built once on first call. Each entry returns a count read from the model; "certyf" goes
  // through GetCertyf rather than an attachment count.
  static const std::map<std::string, Liczba> t = {
      {"pitb", [](const TPitGL& m) { return m.LiczbaPitB(); }},
      {"pit28b", [](const TPitGL& m) { return m.LiczbaPit28B(); }},
      {"pitbr", [](const TPitGL& m) { return m.LiczbaPitBR(); }},
      {"pitd", [](const TPitGL& m) { return m.LiczbaPitD(); }},
      {"pit2k", [](const TPitGL& m) { return m.LiczbaPit2K(); }},
      {"pitds", [](const TPitGL& m) { return m.LiczbaPitDS(); }},
      {"pitm", [](const TPitGL& m) { return m.LiczbaPitM(); }},
      {"pito", [](const TPitGL& m) { return m.LiczbaPitO(); }},
      {"pitwz", [](const TPitGL& m) { return m.LiczbaPitWZ(); }},
      {"pitwzr", [](const TPitGL& m) { return m.LiczbaPitWZR(); }},
      {"pitnzi", [](const TPitGL& m) { return m.LiczbaPitNZI(); }},
      {"pitz", [](const TPitGL& m) { return m.LiczbaPitZ(); }},
      {"pitzg", [](const TPitGL& m) { return m.LiczbaPitZG(); }},
      {"pitpm", [](const TPitGL& m) { return m.LiczbaPitPM(); }},
      {"pitmit", [](const TPitGL& m) { return m.LiczbaPitMIT(); }},
      {"pitse", [](const TPitGL& m) { return m.LiczbaPitSE(); }},
      {"pitip", [](const TPitGL& m) { return m.LiczbaPitIP(); }},
      {"certyf", [](const TPitGL& m) { return m.GetCertyf(); }},
  };
  return t;
}

// Characters that cannot stand in a file name on the systems the files travel to.
std::string NazwaPliku(std::string s) {
  for (char& c : s) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' ||
        c == '>' || c == '|')
      c = '_';
  }
  return s;
}

}  // namespace

// The first letter of the name picks the group: n is an amount by box number, s a text, z a whole
// number, d a date. An empty name, an unknown letter or an unknown key gives false and leaves
// wartosc as it was.
bool TPitGL::GetZmienna(const std::string& nazwa, std::string& wartosc) const {
  if (nazwa.empty()) return false;
  // Indexing nazwa[0] is only reached after the empty check above.
  switch (nazwa[0]) {
    case 'n': {
      const int n = NrPolaZmiennej(nazwa);
      // Only box numbers 1 to 599 are accepted; anything else NrPolaZmiennej returns, including a
      // negative value, gives false.
      if (n < 1 || n > 599) return false;
      wartosc = GetKwotaDruk(n);
      return true;
    }
    case 's': {
      const auto it = Teksty().find(KluczZmiennej(nazwa));
      if (it == Teksty().end()) return false;
      wartosc = it->second(*this);
      return true;
    }
    case 'z': {
      // The key is cut to its first 10 characters before lookup. Every entry is at most six
      // characters long, so a key longer than 10 characters matches nothing.
      const auto it = Liczby().find(KluczZmiennej(nazwa).substr(0, 10));
      if (it == Liczby().end()) return false;
      wartosc = IntToStrPusty(it->second(*this));
      return true;
    }
    case 'd': {
      const std::string k = KluczZmiennej(nazwa);
      // Only two keys exist in this group: "dataur" formats FPod.DataUr and "mdataur" formats
      // FMal.DataUr, both through DataStr.
      if (k == "dataur")
        wartosc = DataStr(FPod.DataUr);
      else if (k == "mdataur")
        wartosc = DataStr(FMal.DataUr);
      else
        return false;
      return true;
    }
    default:
      return false;
  }
}

std::string TPitGL::GetKwotaDruk(int n) const {
  const std::uint8_t t = GetTypPola(n);
  // A box that is not to be printed gives the empty text. Percent boxes (tpProcent) are the
  // exception and are formatted even when GetDruk is false. The same type t then picks the format
  // in KwotaDrukWgTypu.
  if (t != tpProcent && !GetDruk(n)) return std::string();
  return KwotaDrukWgTypu(t, GetKwota(n));
}

int TPitGL::GetCertyf() const {
  // The count is stored as an amount in box nr_Certyfikaty(). Its raw value is rounded by
  // kalvar::roundHalfEven before the cast, so the int is never truncated from an unrounded value.
  return static_cast<int>(kalvar::roundHalfEven(GetKwota(nr_Certyfikaty()).raw(), 4));
}

std::string TPitGL::GetSymbolWersja() const { return GetKodFormularza() + " (" + GetWariantFormularza() + ")"; }

std::string TPitGL::GetTytul() const {
  // For Nazwisko "Nowak" and Imie "Anna" the title is "Nowak Anna - " followed by the symbol and
  // version. Trimming removes the lone space when either part is empty. When both are empty only
  // GetSymbolWersja remains, with no dash.
  const std::string n = kalvar::trim(FPod.Nazwisko + " " + FPod.Imie);
  return n.empty() ? GetSymbolWersja() : n + " - " + GetSymbolWersja();
}

// The whole name, year included, passes through NazwaPliku, so a slash or colon in a surname or
// form code cannot split the path.
std::string TPitGL::GetNazwaPDF() const { return NazwaPliku(GetTytul() + " " + GetRok() + ".pdf"); }

std::string TPitGL::GetNazwaSzablonu() const {
  // The template name is the kind's class, an underscore, the form variant and ".fr3"; the year
  // does not enter it except through the variant.
  return Klasa_PIT(GetRodzaj()) + "_" + GetWariantFormularza() + ".fr3";
}

std::string TPitGL::GetNipCaptionPod() const { return NipCaptionWgRoku(1, FPod.NipPes, 0, GetRodzaj(), FRok); }
std::string TPitGL::GetNipCaptionMal() const { return NipCaptionWgRoku(2, FMal.NipPes, 1, GetRodzaj(), FRok); }

bool TPitGL::GetZnacznik(const std::string& nazwa) const {
  // Named flags are looked up first. Both "bKDR" and "bKDR_1" read KdrPod. The table is built once
  // and shared by every model.
  static const std::map<std::string, bool (*)(const TPitGL&)> znaczniki = {
      {"bCel_Zloz_1", [](const TPitGL& m) { return m.FCelPierwsze; }},
      {"bCel_Zloz_2", [](const TPitGL& m) { return m.FCelKorekta; }},
      {"bRodz_Kor_1", [](const TPitGL& m) { return m.FRodzKorekty[0]; }},
      {"bRodz_Kor_2", [](const TPitGL& m) { return m.FRodzKorekty[1]; }},
      {"bZgodaOPP", [](const TPitGL& m) { return m.OppZgoda; }},
      {"bKDR", [](const TPitGL& m) { return m.KdrPod; }},
      {"bKDR_1", [](const TPitGL& m) { return m.KdrPod; }},
      {"bKDR_2", [](const TPitGL& m) { return m.KdrMal; }},
      {"bPitD_Kto_1", [](const TPitGL& m) { return m.FPitD_Kto[0]; }},
      {"bPitD_Kto_2", [](const TPitGL& m) { return m.FPitD_Kto[1]; }},
      {"bPitD_Form_1", [](const TPitGL& m) { return m.FPitD_Form[0]; }},
      {"bPitD_Form_2", [](const TPitGL& m) { return m.FPitD_Form[1]; }},
      {"bPitD_Form_3", [](const TPitGL& m) { return m.FPitD_Form[2]; }},
      {"bRozl_Sposob_1", [](const TPitGL& m) { return m.Sposob_1(); }},
      {"bRozl_Sposob_2", [](const TPitGL& m) { return m.Sposob_2(); }},
      {"bRozl_Sposob_3", [](const TPitGL& m) { return m.Sposob_3(); }},
      {"bRozl_Sposob_4", [](const TPitGL& m) { return m.Sposob_4(); }},
      {"bUnia_1", [](const TPitGL& m) { return m.Art29Pod; }},
      {"bUnia_2", [](const TPitGL& m) { return m.Art29Mal; }},
      {"bOsobaZgl_1", [](const TPitGL& m) { return m.OsobaZglPod; }},
      {"bOsobaZgl_2", [](const TPitGL& m) { return m.OsobaZglMal; }},
  };
  if (const auto it = znaczniki.find(nazwa); it != znaczniki.end()) return it->second(*this);
  // "b" + box number: the version's tick box.
  if (nazwa.size() < 2 || nazwa.size() > 4 || nazwa[0] != 'b') return false;
  int n = 0;
  for (std::size_t i = 1; i < nazwa.size(); ++i) {
    if (nazwa[i] < '0' || nazwa[i] > '9') return false;
    // At most three digits, so n stays within 0 to 999 and cannot overflow. "b0" yields n = 0,
    // which is left to Poprawny to refuse.
    n = n * 10 + (nazwa[i] - '0');
  }
  return Poprawny(n) && GetKwadrat(n);
}
