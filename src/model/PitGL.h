#pragma once
// TPitGL: the base of every main-return model (PIT-16A, PIT-28, PIT-28S, the PIT-36 family,
// PIT-37, PIT-38, PIT-39, PIT-OP, DSF-1).
//
// How a model is made (one way for every model of the system, main returns and attachments):
//
//  * Version traits handed to the base. A version class passes to the base constructor a
//    constant record of its own (TCechyFormy: first and last box, form code, variant, tax
//    code, kind of obligation, system code, schema version). The base constructor therefore
//    knows the box range and the identity of the form before any virtual call would work, and
//    the object is complete when its constructor returns: there is no second initialisation
//    step that a caller could forget. The same traits answer the class-level questions
//    (GetKodFormularza, GetKodSystemowy ...) without an object: TPit37_30::Cechy. The record
//    is a static constant of the class (the base keeps a reference to it); the identity of
//    each form is in model/FormyCechy.h:
//      static constexpr TCechyFormy Cechy = ZPozycjami(Cechy_Pit37_30, 1, 154);
//  * The version constructor then sets the attributes of its boxes from a table
//    (TRegulaPol rows: box range -> storage kind, value type, flags, breakdown list), not from
//    long sequences of calls.
//  * Recompute stays suspended after construction; the version's load ends with its compute,
//    whose BeginUpdate/EndUpdate pair lifts the suspension. From then on every SetPole or
//    SetPole2 that changes a value runs Oblicz exactly once; a write of the value already
//    stored, a refused value, or a write while suspended runs nothing.
//  * Box numbers run from 1 to 600. A reader answers a neutral value for a number outside
//    1..600; a writer ignores such a number (nothing is ever written out of bounds).
//  * Value types (TypPola) on SetPole: 4 percent 0..100, 5 year 0 or 1900..3000, 6 months
//    0..12 (0 stored as empty); years and months rounded half to even; a value outside its
//    type's range is ignored without a message; 1, 2, 3 accept any amount. An amount written
//    from outside a compute (an entry) beyond kMaxKwotaWpisu in magnitude raises
//    KwotaPozaZakresem and is not stored, so that no sum of a form can overflow.
//
// Loading and saving talk to the storage layer (Tdm, Trw, TZest, Tpom). A family's save runs its
// steps inside ZapiszWJednejTransakcji: one transaction, committed once, rolled back whole when
// a step raises; every step writes only the values that differ from the stored ones.

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <span>
#include <string>
#include <vector>

#include "core/Deklar.h"
#include "core/Kwota.h"
#include "core/checks/errModule.h"
#include "core/storage/dm.h"
#include "model/SchemaReader.h"
#include "platform/Date.h"
#include "platform/db/Database.h"
#include "platform/xml/XmlWriter.h"

namespace kalvar {
class ReadScope;
}

// Attribute record of one box.
struct recKwotaInfo {
  std::uint8_t Rodzaj = 0;   // 0 not in use, 1 single value, 2 computed total + typed second value
  bool PozMal = false;       // spouse's column
  std::uint8_t TypPola = 0;  // 0..6, see TTypPola
  bool Zapis = false;        // saved
  bool Odczyt = false;       // loaded
  bool PolePitD = false;     // fed from PIT/D
  bool PolePitDS = false;    // fed from the person's PIT/DS
  bool Pole2 = false;        // uses the second value
  int UwagaKod = 0;
  std::string Uwaga;
  bool UwagaFlaga = false;
  std::uint8_t Lista = 0;  // kind of the amount-breakdown list
};

enum TTypPola : std::uint8_t {
  tpBrak = 0,
  tpKwota = 1,     // złoty and grosze
  tpZlote = 2,     // whole złoty
  tpLiczba = 3,    // whole number (a count)
  tpProcent = 4,   // 0..100
  tpRok = 5,       // 0 or 1900..3000
  tpMiesiace = 6,  // 0..12, 0 stored as empty
};

// Flags of a box rule.
enum TFlagaPola : std::uint8_t {
  fpZapis = 1,
  fpOdczyt = 2,
  fpZapisOdczyt = 3,
  fpPozMal = 4,
  fpPolePitD = 8,
  fpPolePitDS = 16,
  fpPole2 = 32,
};

// One row of a version's box table: boxes Od..Do (Do 0: Od alone) get the given storage kind
// and value type (-1 leaves them), the given flags set and, when Lista is not -1, that list.
struct TRegulaPol {
  int Od = 0;
  int Do = 0;
  int Rodzaj = -1;
  int TypPola = -1;
  std::uint8_t Flagi = 0;
  int Lista = -1;
};

// Identity and box range of one form version, handed by the version to the base.
struct TCechyFormy {
  int PierwszaPoz = 1;
  int OstatniaPoz = -1;
  const char* KodFormularza = "";
  const char* KodPodatku = "";
  const char* RodzajZobowiazania = "";
  const char* WariantFormularza = "";
  // Empty: the base rule KodFormularza + " (" + WariantFormularza + ")".
  const char* KodSystemowy = "";
  const char* WersjaSchemy = "1-0E";
  // From this tax year on the form uses the second edition of its schema: the schema file
  // ends in ")v2.xsd" and the schema version is "2-0E". 0: never.
  int Schemat2OdRoku = 0;
};

std::string KodSystemowy(const TCechyFormy& c);
// The schema file of the form for a tax year (see Schemat2OdRoku).
std::string PlikXsd(const TCechyFormy& c, int rok);
std::string WersjaSchemy(const TCechyFormy& c, int rok);

// The value-type rules of a stored value (main returns and attachments alike): false when the
// value is to be ignored (a percent outside 0..100, a year other than 0 outside 1900..3000, a
// month count outside 0..12); otherwise the value put right (a year or month count rounded
// half to even, a month count of 0 empty, an empty value amount 0).
bool WartoscWgTypu(std::uint8_t typ, recKwota& k);
// Applies a box table to the attribute records 1..maxPoz of `info`.
void UstawRegulyPol(recKwotaInfo* info, int maxPoz, std::span<const TRegulaPol> reguly);
// A box taken out of use: its kind, column, value type and flags cleared (the remark and the
// list kind stay).
void WyczyscRegulyPola(recKwotaInfo& i);
// The texts of a value by its value type: the declaration's, the screen's and the printout's
// (type 0 and unknown types: the empty text).
std::string KwotaXmlWgTypu(std::uint8_t typ, Currency a);
std::string KwotaEkranWgTypu(std::uint8_t typ, Currency a);
std::string KwotaDrukWgTypu(std::uint8_t typ, Currency a);
// A value written to a box of value type `typ` (main returns and attachments alike). An entry
// (`wpis`: written from outside a compute) beyond kMaxKwotaWpisu in magnitude raises
// KwotaPozaZakresem and is not stored; a value the type refuses is ignored; otherwise the value
// put right is stored. True when the box changed.
bool ZapiszWartoscPola(recKwota& pole, std::uint8_t typ, recKwota k, bool wpis);
// A box is filled when it is not empty, or holds an amount above 0.
inline bool PoleWypelnione(const recKwota& k) { return !k.Pusta || k.Kwota.raw() > 0; }
// What a model (main return or attachment) last saw of its form's stored box rows, so that
// its save does not write over a change saved in another window or at another workstation
// after the model loaded the form. Two copies of one form open at once would otherwise each
// write all their boxes, and the second save would silently undo the first.
class TKwotyOdczytane {
 public:
  // `zalacznik`: the message names an attachment ("Załącznik PIT/O"), else a main return
  // ("Zeznanie PIT-37").
  explicit TKwotyOdczytane(bool zalacznik) : FZalacznik(zalacznik) {}
  // At the load, the rows as read. A model that never loaded (a new set) has read no rows.
  void Odczytane(TStanKwot stan) {
    FOdczytane = std::move(stan);
    FZapisane.reset();
  }
  // At the save, inside its transaction, with the rows read again before the first write:
  // raises std::runtime_error, naming the form `symbol`, when they are neither what was loaded
  // nor what this model's own last save wrote (its transaction may have been rolled back, or
  // committed).
  void Sprawdz(const TStanKwot& teraz, const std::string& symbol);
  // Raises the refusal of Sprawdz: a row changed elsewhere was met by the save's writes.
  [[noreturn]] void Odrzuc(const std::string& symbol) const;
  // For tests: run when a save's check has passed, before its writes, as the save of another
  // workstation may land there.
  static inline std::function<void()> PoSprawdzeniu;
  // After the save's writes, the rows as they now stand.
  void Zapisane(TStanKwot stan) { FZapisane = std::move(stan); }
  // The rows as last loaded or checked.
  const TStanKwot& Stan() const { return FOdczytane; }
  // The rows as this model last knew them stored: as its own last save left them, else as
  // loaded or checked.
  const TStanKwot& Znane() const { return FZapisane ? *FZapisane : FOdczytane; }
  // The form's change stamp as the load read it (and this model's own saves moved it on):
  // it covers everything the form stores, its texts, dates, ticks, header columns and side
  // rows as well as its amounts.
  kalvar::ZnacznikFormy& Znacznik() { return FZnacznik; }

 private:
  kalvar::ZnacznikFormy FZnacznik;
  bool FZalacznik;
  TStanKwot FOdczytane;
  std::optional<TStanKwot> FZapisane;
};

struct recPominieta;
struct recSumaCalDzieci;

// Stored amounts a load left out for being beyond the entry range (KwotaZapisana): the step of
// the load that read them says so once, in one warning naming each form and box.
class TKwotyPominiete {
 public:
  // The amount of box n of the form `forma` ("PIT/ZG nr 2"; empty for the main return itself).
  void Dodaj(const std::string& forma, int n, Currency kwota);
  void Dodaj(const std::string& forma, int n, const std::optional<Currency>& kwota) {
    if (kwota) Dodaj(forma, n, *kwota);
  }
  // Shows the warning when anything was left out, and starts over.
  void Zglos();

 private:
  std::string FKomunikat;
};
// The name of an attachment in such a warning: "PIT/ZG nr 2".
std::string NazwaZalacznika(const std::string& symbol, int nrZal);
// Says at once what a reader of an attachment table left out: each amount as the box that
// `pole` gives for its column, on the attachment `symbol` with its row's number.
void ZglosPominiete(const std::vector<recPominieta>& pominiete, const std::string& symbol,
                    const std::function<int(const std::string& kolumna)>& pole);
// The stored revenue of a PIT/DS (a row of PITDS_PRZYCH) counts in its boxes 25 (revenue) and
// 26 (costs): the box a warning names for a column of that row.
int PolePitDS(const std::string& kolumna);
// Revenue or costs of PIT/DS rows: the individual part and the part in a partnership, added as
// a total over many attachments (DodajDoSumy).
Currency SumaPitDS(Currency indyw, Currency spol);

// The boxes in use between od and do_ holding an amount beyond the entry range: only a total
// can (a sum over many attachments), and the verification reports each at its box with the
// text of KwotaPozaZakresem.
std::vector<int> PolaPozaZakresem(const recKwotaInfo* info, const recKwota* kwoty, int od, int do_);

// The box values of the stored form `id` whose attributes are marked loaded (saved) and of a
// single value, between boxes od and do_ (within 1..maxPoz of the arrays). The load keeps the
// form's stored rows in `odczytane`; the save first checks them against it (see
// TKwotyOdczytane: nothing is written, and the error raised, when another window or
// workstation changed them) and then records what it wrote.
// A stored amount beyond the entry range loads as the empty value, and the load says so,
// naming the box of the form `forma` (see TKwotyPominiete).
void WczytajKwotyPol(int id, const recKwotaInfo* info, recKwota* kwoty, int od, int do_, int maxPoz,
                     TKwotyOdczytane& odczytane, const std::string& forma = {});
// Runs the save steps of the form whose stored state `odczytane` holds in one transaction of
// the storage layer, its change stamp checked and moved on before the first write (see
// Tdm::SprawdzZnacznik): a change of the form committed elsewhere since the load refuses the
// save with the message of TKwotyOdczytane naming the form `symbol`, and nothing is written.
void ZapiszFormeSprawdzajac(TKwotyOdczytane& odczytane, const std::string& symbol, const std::function<void()>& kroki);
// `pola2`: the second values (boxes marked Pole2, from `kwoty` holding them) instead of the
// boxes' own values.
void ZapiszKwotyPol(int id, const recKwotaInfo* info, const recKwota* kwoty, int od, int do_, int maxPoz,
                    TKwotyOdczytane& odczytane, const std::string& symbol, bool pola2 = false);

// Arithmetic on the boxes of a model that answers GetKwota(n) (main returns and attachments
// alike).
template <class Model>
class TArytmetykaPol {
 public:
  Currency SumaZakresu(int od, int do_) const {
    Currency s;
    for (int n = od; n <= do_; ++n) s += model().GetKwota(n);
    return s;
  }
  Currency SumaListy(std::initializer_list<int> pola) const {
    return SumaListy(std::span<const int>(pola.begin(), pola.size()));
  }
  Currency SumaListy(std::span<const int> pola) const {
    Currency s;
    for (int n : pola) s += model().GetKwota(n);
    return s;
  }
  // Income of revenue a less costs b, not below 0; the loss is the income of b less a.
  static Currency Dochod(Currency a, Currency b) {
    const std::int64_t d = a.raw() - b.raw();
    return Currency::fromRaw(d < 0 ? 0 : d);
  }
  static Currency Strata(Currency a, Currency b) { return Dochod(b, a); }

 private:
  const Model& model() const { return static_cast<const Model&>(*this); }
};

// The data of one person of the return.
struct TOsoba {
  std::string NipPes;
  std::string Nazwisko;
  std::string Imie;
  kalvar::Date DataUr;
  std::string Kraj;
  std::string Wojew;
  std::string Powiat;
  std::string Gmina;
  std::string Ulica;
  std::string Posesja;
  std::string Lokal;
  std::string Miasto;
  std::string KodPoczt;
};

// What a form changes in the common "Naglowek" of its declaration.
struct TNaglowekXml {
  // "Rok" holds the tax year plus this (a form due in the year after the tax year: 1).
  int PrzesuniecieRoku = 0;
  // "CelZlozenia" names its box in the attribute "poz".
  bool PozCelu = true;
};

// How "Podmiot1" of a declaration presents the person filing.
struct TPodmiot1Xml {
  const char* Rola = "Podatnik";
  // With "AdresZamieszkania".
  bool Adres = true;
  // A form that takes only a NIP: "NIP" with the identifier exactly as stored, whatever its
  // length. Otherwise "NIP" for 10 characters, "PESEL" for 11, digits only, neither for another.
  bool NipJakZapisany = false;
};

// Form ids of the attachments of one kind and person, in NR_ZAL order.
using TListaId = std::vector<std::string>;

class TPitGL : public TArytmetykaPol<TPitGL> {
 public:
  static constexpr int MaxPoz = 600;

  TPitGL();
  // The traits must outlive the model: a version hands a static constant of its own.
  explicit TPitGL(const TCechyFormy& cechy);
  explicit TPitGL(const TCechyFormy&&) = delete;
  virtual ~TPitGL();
  TPitGL(const TPitGL&) = delete;
  TPitGL& operator=(const TPitGL&) = delete;

  // ---- boxes: values --------------------------------------------------------------
  void GetPole(int n, recKwota& k) const;
  Currency GetKwota(int n) const;
  bool GetPusta(int n) const;
  bool GetWypelniona(int n) const;
  void SetPole(int n, recKwota k);
  void SetKwota(int n, Currency a);
  bool PoleZmienione(int n, const recKwota& k) const;
  void ClearKwoty(int od, int do_);
  void GetPole2(int n, recKwota& k) const;
  Currency GetKwota2(int n) const;
  void SetPole2(int n, recKwota k);
  void SetKwota2(int n, Currency a);
  std::string GetKwotaEkran(int n) const;

  // The tax paid abroad that may be deducted: at most the share of the tax on the whole income
  // that falls on the foreign income, podatek × dochodZagr / dochod rounded to grosze (half away
  // from zero); unlimited when the whole income is 0.
  static Currency OdliczeniePodatkuZagr(Currency zaplacony, Currency podatek, Currency dochod, Currency dochodZagr);
  static void PoprawPole(recKwota& k);

  // ---- boxes: attributes ----------------------------------------------------------
  std::uint8_t GetTypPola(int n) const;
  bool GetRodzajPola(int n) const;  // PolePitDS
  bool GetPozMal(int n) const;      // Pole2
  std::uint8_t GetRodzajListy(int n) const;
  void GetKwotaInfo(int n, recKwotaInfo& info) const;
  const recKwotaInfo& KwotaInfo(int n) const;
  void ClearKwotaInfo(int n);
  void SetZapisOdczyt(int n);
  void SetZapisOdczytMal(int n);
  void SetZapisOdczytZl(int n);
  bool GetZapisOdczyt(int n) const;
  // Applies a version's box table in order (a number outside 1..600 is skipped).
  void UstawPola(std::span<const TRegulaPol> reguly);
  void UstawPola(std::initializer_list<TRegulaPol> reguly);

  // ---- spouse boxes ---------------------------------------------------------------
  bool PoleMalzonka(int n) const;
  bool PoleAktywne(int n) const;
  // Box n is typed (loaded and stored, or the typed part of a double value) and holds an amount
  // (value type 1, 2 or 3): the form has it at 0 or above, and its schema refuses a negative one.
  // Computed boxes are not: a result that may fall below 0 is the form's own business.
  bool PoleNieujemne(int n) const;
  void WyczyscPolaMalzonka();

  // ---- recompute control ----------------------------------------------------------
  void BeginUpdate() { FUpdating = true; }
  // Lifts the suspension; the first time after a load, that load's reads are over too.
  void EndUpdate();
  bool Updating() const { return FUpdating; }
  // Suspends recompute while it lives: a compute's box writes run inside one, and recompute
  // resumes at its end, also when a step raises.
  class TWstrzymanie {
   public:
    explicit TWstrzymanie(TPitGL& m) : FModel(m) { m.BeginUpdate(); }
    ~TWstrzymanie() { FModel.EndUpdate(); }
    TWstrzymanie(const TWstrzymanie&) = delete;
    TWstrzymanie& operator=(const TWstrzymanie&) = delete;

   private:
    TPitGL& FModel;
  };

  // ---- virtual operations (defaults of the base) -----------------------------------
  virtual bool NipWymaganyPod() const;
  virtual bool NipWymaganyMal() const;
  virtual void Oblicz() {}
  virtual Currency MaxOdDochPod() const { return Currency(); }
  virtual Currency MaxOdDochMal() const { return Currency(); }
  virtual Currency MaxOdPodat() const { return Currency(); }
  virtual std::uint8_t GetRodzaj() const { return 0; }
  virtual bool GetDruk(int /*n*/) const { return false; }
  virtual bool GetXml(int /*n*/) const { return false; }
  // The declaration's rule of the payment boxes: the overpayment (nr_Nadplata) when above 0, the
  // amount to pay (nr_Do_Zaplaty) when above 0 or when nothing is overpaid, so a return with
  // nothing to pay writes 0 to pay; any other box as GetDruk.
  bool GetXmlPlatnosci(int n) const;
  virtual int nr_PitD_Kto() const { return -1; }
  virtual int nr_PitD_Form() const { return -1; }
  virtual int nr_Urzad() const { return -1; }
  virtual int nr_Cel_Zlozenia() const { return -1; }
  virtual int nr_Rodz_Korekty() const { return -1; }
  virtual int nr_KRS() const { return -1; }
  virtual int nr_Kwota_OPP() const { return -1; }
  virtual int nr_Podatek_Nalezny() const { return -1; }
  virtual Currency PodatekNalezny() const;
  virtual int nr_Cel_Szczeg() const { return -1; }
  virtual int nr_Zgoda_OPP() const { return -1; }
  virtual int nr_Dodat_Info() const { return -1; }
  virtual int nr_Posiad() const { return -1; }
  virtual int nr_Bank_Kraj() const { return -1; }
  virtual int nr_Waluta() const { return -1; }
  virtual int nr_IBAN() const { return -1; }
  virtual int nr_SWIFT() const { return -1; }
  virtual int nr_Telefon() const { return -1; }
  virtual int nr_Email() const { return -1; }
  virtual int nr_Do_Zaplaty() const { return -1; }
  virtual int nr_Nadplata() const { return -1; }
  virtual int nr_Kwota_Podpis() const { return -1; }
  virtual int nr_Zrodlo_Strat() const { return -1; }
  virtual int nr_Straty_Pod() const { return -1; }
  virtual int nr_Straty_Mal() const { return -1; }
  virtual int nr_Doliczenia_Tytul() const { return -1; }
  virtual int nr_Doliczenia_Kwota() const { return -1; }
  virtual int nr_Certyfikaty() const { return 0; }
  virtual bool GetKwadrat(int /*n*/) const { return false; }
  // A tick of the printed form by its name in the print templates: "bCel_Zloz_1" .. "_2",
  // "bRodz_Kor_1" .. "_2", "bZgodaOPP", "bKDR", "bKDR_1" .. "_2", "bPitD_Kto_1" .. "_2",
  // "bPitD_Form_1" .. "_3", "bRozl_Sposob_1" .. "_4", "bUnia_1" .. "_2", "bOsobaZgl_1" .. "_2"
  // and "b" + box number (GetKwadrat). False for a name the return does not know; a family
  // with ticks of its own answers their names and hands every other name to this one.
  virtual bool GetZnacznik(const std::string& nazwa) const;
  virtual int nr_Nip_Pod() const { return 1; }
  virtual int nr_Nazwisko_Pod() const { return -1; }
  virtual int nr_Imie_Pod() const { return Nastepny(nr_Nazwisko_Pod(), 1); }
  virtual int nr_DataUr_Pod() const { return Nastepny(nr_Nazwisko_Pod(), 2); }
  virtual int nr_Kraj_Pod() const { return -1; }
  virtual int nr_Wojew_Pod() const { return Nastepny(nr_Kraj_Pod(), 1); }
  virtual int nr_Powiat_Pod() const { return Nastepny(nr_Kraj_Pod(), 2); }
  virtual int nr_Gmina_Pod() const { return Nastepny(nr_Kraj_Pod(), 3); }
  virtual int nr_Ulica_Pod() const { return Nastepny(nr_Kraj_Pod(), 4); }
  virtual int nr_Posesja_Pod() const { return Nastepny(nr_Kraj_Pod(), 5); }
  virtual int nr_Lokal_Pod() const { return Nastepny(nr_Kraj_Pod(), 6); }
  virtual int nr_Miasto_Pod() const { return Nastepny(nr_Kraj_Pod(), 7); }
  virtual int nr_KodPoczt_Pod() const { return Nastepny(nr_Kraj_Pod(), 8); }
  virtual int nr_Nip_Mal() const { return 2; }
  virtual int nr_Nazwisko_Mal() const { return -1; }
  virtual int nr_Imie_Mal() const { return Nastepny(nr_Nazwisko_Mal(), 1); }
  virtual int nr_DataUr_Mal() const { return Nastepny(nr_Nazwisko_Mal(), 2); }
  virtual int nr_Kraj_Mal() const { return -1; }
  virtual int nr_Wojew_Mal() const { return Nastepny(nr_Kraj_Mal(), 1); }
  virtual int nr_Powiat_Mal() const { return Nastepny(nr_Kraj_Mal(), 2); }
  virtual int nr_Gmina_Mal() const { return Nastepny(nr_Kraj_Mal(), 3); }
  virtual int nr_Ulica_Mal() const { return Nastepny(nr_Kraj_Mal(), 4); }
  virtual int nr_Posesja_Mal() const { return Nastepny(nr_Kraj_Mal(), 5); }
  virtual int nr_Lokal_Mal() const { return Nastepny(nr_Kraj_Mal(), 6); }
  virtual int nr_Miasto_Mal() const { return Nastepny(nr_Kraj_Mal(), 7); }
  virtual int nr_KodPoczt_Mal() const { return Nastepny(nr_Kraj_Mal(), 8); }
  virtual Currency GetKwotaPodpis() const;
  int nr_Pierwsza_Poz() const { return FCechy->PierwszaPoz; }
  int nr_Ostatnia_Poz() const { return FCechy->OstatniaPoz; }
  virtual Currency LimitPitD_Kwota1() const { return Currency(); }
  virtual Currency LimitPitD_Kwota2() const { return Currency(); }
  virtual Currency LimitPitD_Kwota3() const { return Currency(); }
  virtual void Wczytaj(int id);
  virtual Currency LimitZaplSpolPod() const { return Currency(); }
  virtual Currency LimitZaplSpolMal() const { return Currency(); }
  virtual std::string GetSymbol() const;
  virtual std::string GetPlikXsd() const;
  virtual std::string GetWersjaSchemy() const;
  virtual int nr_Zapl_Spol_Pod() const { return -1; }
  virtual int nr_Zapl_Spol_Mal() const { return -1; }
  virtual int nr_Zapl_Zdrow_Pod() const { return -1; }
  virtual int nr_Zapl_Zdrow_Mal() const { return -1; }
  virtual int GetFontSize() const { return 11; }

  // Form identity (the version's traits).
  const TCechyFormy& Cechy() const { return *FCechy; }
  std::string GetKodFormularza() const { return FCechy->KodFormularza; }
  std::string GetKodPodatku() const { return FCechy->KodPodatku; }
  std::string GetRodzajZobowiazania() const { return FCechy->RodzajZobowiazania; }
  std::string GetWariantFormularza() const { return FCechy->WariantFormularza; }
  std::string GetKodSystemowy() const { return KodSystemowy(*FCechy); }

  // ---- identity of the loaded return -------------------------------------------------
  int GetId() const { return FId; }
  int GetRokPodatkowy() const { return FRok; }
  std::string GetRok() const { return std::to_string(FRok); }
  std::uint8_t GetRodzajPIT() const { return FRodzajPIT; }
  std::uint8_t GetSposobRozliczenia() const { return FSposob; }
  void SetSposob(std::uint8_t s) { FSposob = s; }

  // ---- persons and header: setters -------------------------------------------------
  void SetNazwisko(int osoba, const std::string& s);
  void SetImie(int osoba, const std::string& s);
  void SetDataUr(int osoba, kalvar::Date d);
  void SetKraj(int osoba, const std::string& s);
  void SetWojew(int osoba, const std::string& s);
  void SetPowiat(int osoba, const std::string& s);
  void SetGmina(int osoba, const std::string& s);
  void SetUlica(int osoba, const std::string& s);
  void SetPosesja(int osoba, const std::string& s);
  void SetLokal(int osoba, const std::string& s);
  void SetMiasto(int osoba, const std::string& s);
  void SetKodPoczt(int osoba, const std::string& s);
  void SetNipPesPod(const std::string& s);
  void SetNipPesMal(const std::string& s);
  void SetUrzad(const std::string& s);
  void SetCelSzczeg(const std::string& s);
  void SetDodatInfo(const std::string& s);
  void SetPelnomocnik(const std::string& s);
  void SetZarzadca(const std::string& s);
  void SetZrodloStrat(int osoba, const std::string& s);
  void SetPosiad(const std::string& s);
  void SetBankKraj(const std::string& s);
  void SetWaluta(const std::string& s);
  void SetPitD_Info(const std::string& s);
  void SetTytulDolicz(const std::string& s);
  void SetTelefon(const std::string& s) { FTelefon = s; }
  void SetEmail(const std::string& s) { FEmail = s; }
  void SetNrKRS(const std::string& s);
  void SetIBAN(const std::string& s);
  void SetSWIFT(const std::string& s);
  void SetCelZloz(int k, bool zaznaczony);
  void SetRodzKorekty(int k, bool zaznaczony);
  void SetPitD_Kto(int k, bool zaznaczony);
  void SetPitD_Form(int k, bool zaznaczony);
  void SetZaplSpolPod(recKwota k);
  void SetZaplSpolMal(recKwota k);
  void SetZaplZdrowPod(recKwota k);
  void SetZaplZdrowMal(recKwota k);
  void Resetuj();

  // ---- persons and header: readers -------------------------------------------------
  const TOsoba& Osoba(int osoba) const { return osoba == 2 ? FMal : FPod; }
  const TOsoba& Pod() const { return FPod; }
  const TOsoba& Mal() const { return FMal; }
  const std::string& GetUrzad() const { return FUrzad; }
  const std::vector<std::string>& GetPrzyczyna() const { return FPrzyczyna; }
  void SetPrzyczyna(std::vector<std::string> linie) { FPrzyczyna = std::move(linie); }
  const std::string& GetNrKRS() const { return FNrKRS; }
  const std::string& GetNazwaOPP() const { return FNazwaOPP; }
  const std::string& GetCelSzczeg() const { return FCelSzczeg; }
  const std::string& GetDodatInfo() const { return FDodatInfo; }
  const std::string& GetPitD_Info() const { return FPitD_Info; }
  const std::string& GetPosiad() const { return FPosiad; }
  const std::string& GetBankKraj() const { return FBankKraj; }
  const std::string& GetIBAN() const { return FIBAN; }
  const std::string& GetSWIFT() const { return FSWIFT; }
  const std::string& GetWaluta() const { return FWaluta; }
  const std::string& GetPelnomocnik() const { return FPelnomocnik; }
  const std::string& GetZarzadca() const { return FZarzadca; }
  const std::string& GetZrodloStratOsoby(int osoba) const { return osoba == 2 ? FZrodloStratMal : FZrodloStratPod; }
  const std::string& GetTytulDolicz() const { return FTytulDolicz; }
  const std::string& GetTelefon() const { return FTelefon; }
  const std::string& GetEmail() const { return FEmail; }
  bool CelPierwsze() const { return FCelPierwsze; }
  bool CelKorekta() const { return FCelKorekta; }
  bool RodzKorekty1() const { return FRodzKorekty[0]; }
  bool RodzKorekty2() const { return FRodzKorekty[1]; }
  const recKwota& GetZaplSpolPod() const { return FZaplSpolPod; }
  const recKwota& GetZaplSpolMal() const { return FZaplSpolMal; }
  const recKwota& GetZaplZdrowPod() const { return FZaplZdrowPod; }
  const recKwota& GetZaplZdrowMal() const { return FZaplZdrowMal; }
  const TPoleEx& UwagaNipPod() const { return FUwagaNipPod; }
  const TPoleEx& UwagaNipMal() const { return FUwagaNipMal; }
  const TPoleEx& UwagaKRS() const { return FUwagaKRS; }
  const TPoleEx& UwagaIBAN() const { return FUwagaIBAN; }
  const TPoleEx& UwagaSWIFT() const { return FUwagaSWIFT; }
  // Remark of the OPP amount box: the verification's OPP check sets it on every compute.
  TPoleEx UwagaKwotaOPP;

  // Flags the windows set directly.
  bool OppZgoda = false;
  bool KdrPod = false;
  bool KdrMal = false;
  bool OsobaZglPod = false;
  bool OsobaZglMal = false;
  bool Art29Pod = false;
  bool Art29Mal = false;

  std::string GetImieNazwisko() const;
  bool JestPolska() const;
  bool JestPolskaMal() const;
  bool AdresMalPusty() const;
  bool NipPesPodPoprawny() const;
  bool NipPesMalPoprawny() const;
  kalvar::Date Pod_DataZPesel() const;
  kalvar::Date Mal_DataZPesel() const;
  bool GetWspolnie() const { return FSposob == 1 || FSposob == 2; }
  bool SposobIndywidualnie() const { return FSposob == 0; }
  bool SposobWdowa() const { return FSposob == 2; }
  bool SposobSamotnie() const { return FSposob == 3; }
  bool Sposob_1() const { return FSposob == 0; }
  bool Sposob_2() const { return FSposob == 1; }
  bool Sposob_3() const { return FSposob == 2; }
  bool Sposob_4() const { return FSposob == 3; }
  int GetSposob() const;
  bool JestKorekta() const { return FCelKorekta; }
  int GetCelZloz() const { return FCelKorekta ? 2 : 1; }
  int GetRodzKorekty() const;
  bool PrzyczynaPodana() const;
  bool JestOrdZU() const { return JestKorekta() && PrzyczynaPodana(); }
  int GetPitD_Kto() const;
  int GetPitD_Form() const;
  bool PitD_KtoPodany() const { return GetPitD_Kto() > 0; }
  bool PitD_FormPodany() const { return GetPitD_Form() > 0; }
  bool PitD_InfoPodane() const { return !FPitD_Info.empty(); }
  bool PitD_Podane() const { return GetPitD_Kto() > 0 || GetPitD_Form() > 0 || !FPitD_Info.empty(); }
  bool JestOPP() const;
  Currency KwotaOPP() const { return GetKwota(nr_Kwota_OPP()); }
  Currency MaxKwotaOPP() const { return Oblicz15Proc(PodatekNalezny()); }
  static Currency Oblicz15Proc(Currency x);
  bool RachunekPodany() const;
  Currency KwotaDoZaplaty() const;
  Currency KwotaNadplaty() const { return GetKwota(nr_Nadplata()); }
  Currency KwotaStratPod() const { return GetKwota(nr_Straty_Pod()); }
  Currency KwotaStratMal() const { return GetKwota(nr_Straty_Mal()); }
  bool StratyPod() const;
  bool StratyMal() const;
  std::string GetZrodloStrat() const;
  int RokStratOd() const { return FRok - 5; }
  int RokStratDo() const { return FRok - 1; }
  bool JestDoliczenie() const;
  Currency ZaplSkladkiPod() const { return Currency::fromRaw(FZaplSpolPod.Kwota.raw() + FZaplZdrowPod.Kwota.raw()); }
  Currency ZaplSkladkiMal() const { return Currency::fromRaw(FZaplSpolMal.Kwota.raw() + FZaplZdrowMal.Kwota.raw()); }

  // ---- attachments of the set -------------------------------------------------------
  struct TLiczbyZal {
    int PitB_Pod = 0, PitB_Mal = 0, PitBR_Pod = 0, PitBR_Mal = 0, PitDS_Pod = 0, PitDS_Mal = 0;
    int PitIP_Pod = 0, PitIP_Mal = 0, PitM_Pod = 0, PitM_Mal = 0, PitZ_Pod = 0, PitZ_Mal = 0;
    int PitZG_Pod = 0, PitZG_Mal = 0, PitMIT_Pod = 0, PitMIT_Mal = 0, PitPM_Pod = 0, PitPM_Mal = 0;
    int PitNZI_Pod = 0, PitNZI_Mal = 0, PitWZ_Pod = 0, PitWZ_Mal = 0, PitSE_Pod = 0, PitSE_Mal = 0;
    int PitO = 0, PitD = 0, Pit2K = 0, Pit28B = 0, PitWZR = 0;
  };
  const TLiczbyZal& LiczbyZal() const { return FLiczby; }

  int LiczbaPitB() const { return FLiczby.PitB_Pod + FLiczby.PitB_Mal; }
  int LiczbaPitBR() const { return FLiczby.PitBR_Pod + FLiczby.PitBR_Mal; }
  int LiczbaPitDS() const { return FLiczby.PitDS_Pod + FLiczby.PitDS_Mal; }
  int LiczbaPitIP() const { return FLiczby.PitIP_Pod + FLiczby.PitIP_Mal; }
  int LiczbaPitM() const { return FLiczby.PitM_Pod + FLiczby.PitM_Mal; }
  int LiczbaPitMIT() const { return FLiczby.PitMIT_Pod + FLiczby.PitMIT_Mal; }
  int LiczbaPitNZI() const { return FLiczby.PitNZI_Pod + FLiczby.PitNZI_Mal; }
  int LiczbaPitPM() const { return FLiczby.PitPM_Pod + FLiczby.PitPM_Mal; }
  int LiczbaPitSE() const { return FLiczby.PitSE_Pod + FLiczby.PitSE_Mal; }
  int LiczbaPitWZ() const { return FLiczby.PitWZ_Pod + FLiczby.PitWZ_Mal; }
  int LiczbaPitZ() const { return FLiczby.PitZ_Pod + FLiczby.PitZ_Mal; }
  int LiczbaPitZG() const { return FLiczby.PitZG_Pod + FLiczby.PitZG_Mal; }
  int LiczbaPitD() const { return FLiczby.PitD; }
  int LiczbaPit2K() const { return FLiczby.Pit2K; }
  int LiczbaPitO() const { return FLiczby.PitO; }
  int LiczbaPit28B() const { return FLiczby.Pit28B; }
  int LiczbaPitWZR() const { return FLiczby.PitWZR; }

  std::string GetLiczbaPitB() const { return LiczbaTekst(LiczbaPitB()); }
  std::string GetLiczbaPitBR() const { return LiczbaTekst(LiczbaPitBR()); }
  std::string GetLiczbaPitD() const { return LiczbaTekst(LiczbaPitD()); }
  std::string GetLiczbaPitDS() const { return LiczbaTekst(LiczbaPitDS()); }
  std::string GetLiczbaPitIP() const { return LiczbaTekst(LiczbaPitIP()); }
  std::string GetLiczbaPitM() const { return LiczbaTekst(LiczbaPitM()); }
  std::string GetLiczbaPitMIT() const { return LiczbaTekst(LiczbaPitMIT()); }
  std::string GetLiczbaPitNZI() const { return LiczbaTekst(LiczbaPitNZI()); }
  std::string GetLiczbaPitO() const { return LiczbaTekst(LiczbaPitO()); }
  std::string GetLiczbaPitPM() const { return LiczbaTekst(LiczbaPitPM()); }
  std::string GetLiczbaPitZ() const { return LiczbaTekst(LiczbaPitZ()); }
  std::string GetLiczbaPitZG() const { return LiczbaTekst(LiczbaPitZG()); }
  std::string GetLiczbaPitSE() const { return LiczbaTekst(LiczbaPitSE()); }
  std::string GetLiczbaPitWZ() const { return LiczbaTekst(LiczbaPitWZ()); }
  std::string GetLiczbaPitWZR() const { return LiczbaTekst(LiczbaPitWZR()); }
  std::string GetLiczbaPit2K() const { return LiczbaTekst(LiczbaPit2K()); }
  std::string GetLiczbaPit28B() const { return LiczbaTekst(LiczbaPit28B()); }

  bool JestPitBPod() const { return FLiczby.PitB_Pod > 0; }
  bool JestPitBMal() const { return FLiczby.PitB_Mal > 0; }
  bool JestPitBRPod() const { return FLiczby.PitBR_Pod > 0; }
  bool JestPitBRMal() const { return FLiczby.PitBR_Mal > 0; }
  bool JestPitDSPod() const { return FLiczby.PitDS_Pod > 0; }
  bool JestPitDSMal() const { return FLiczby.PitDS_Mal > 0; }
  bool JestPitIPPod() const { return FLiczby.PitIP_Pod > 0; }
  bool JestPitIPMal() const { return FLiczby.PitIP_Mal > 0; }
  bool JestPitMPod() const { return FLiczby.PitM_Pod > 0; }
  bool JestPitMMal() const { return FLiczby.PitM_Mal > 0; }
  bool JestPitMITPod() const { return FLiczby.PitMIT_Pod > 0; }
  bool JestPitMITMal() const { return FLiczby.PitMIT_Mal > 0; }
  bool JestPitNZIPod() const { return FLiczby.PitNZI_Pod > 0; }
  bool JestPitNZIMal() const { return FLiczby.PitNZI_Mal > 0; }
  bool JestPitPMPod() const { return FLiczby.PitPM_Pod > 0; }
  bool JestPitPMMal() const { return FLiczby.PitPM_Mal > 0; }
  bool JestPitSEPod() const { return FLiczby.PitSE_Pod > 0; }
  bool JestPitSEMal() const { return FLiczby.PitSE_Mal > 0; }
  bool JestPitWZPod() const { return FLiczby.PitWZ_Pod > 0; }
  bool JestPitWZMal() const { return FLiczby.PitWZ_Mal > 0; }
  bool JestPitZPod() const { return FLiczby.PitZ_Pod > 0; }
  bool JestPitZMal() const { return FLiczby.PitZ_Mal > 0; }
  bool JestPitZGPod() const { return FLiczby.PitZG_Pod > 0; }
  bool JestPitZGMal() const { return FLiczby.PitZG_Mal > 0; }
  bool JestPitB() const { return JestPitBPod() || JestPitBMal(); }
  bool JestPitBR() const { return JestPitBRPod() || JestPitBRMal(); }
  bool JestPitDS() const { return JestPitDSPod() || JestPitDSMal(); }
  bool JestPitIP() const { return JestPitIPPod() || JestPitIPMal(); }
  bool JestPitM() const { return JestPitMPod() || JestPitMMal(); }
  bool JestPitMIT() const { return JestPitMITPod() || JestPitMITMal(); }
  bool JestPitNZI() const { return JestPitNZIPod() || JestPitNZIMal(); }
  bool JestPitPM() const { return JestPitPMPod() || JestPitPMMal(); }
  bool JestPitSE() const { return JestPitSEPod() || JestPitSEMal(); }
  bool JestPitWZ() const { return JestPitWZPod() || JestPitWZMal(); }
  bool JestPitZ() const { return JestPitZPod() || JestPitZMal(); }
  bool JestPitZG() const { return JestPitZGPod() || JestPitZGMal(); }
  bool JestPitD() const { return FLiczby.PitD > 0; }
  bool JestPit2K() const { return FLiczby.Pit2K > 0; }
  bool JestPitO() const { return FLiczby.PitO > 0; }
  bool JestPit28B() const { return FLiczby.Pit28B > 0; }
  bool JestPitWZR() const { return FLiczby.PitWZR > 0; }
  void SetLiczbaPitBPod(int n) { FLiczby.PitB_Pod = n; }
  void SetLiczbaPitBMal(int n) { FLiczby.PitB_Mal = n; }

  // The list of one attachment element (xlPitB .. xlPitWZR); `domyslna` for any other kind.
  const TListaId& GetListaIdZal(TxlZalacz rodzaj, const TListaId& domyslna) const;
  bool JestZalacznik(TxlZalacz rodzaj) const;
  // Per-person lists, as the declaration builder of 2023 reads them.
  const TListaId& ListaPitZG_Pod() const { return FListy[lZGPod]; }
  const TListaId& ListaPitZG_Mal() const { return FListy[lZGMal]; }
  const TListaId& ListaPitNZI_Pod() const { return FListy[lNZIPod]; }
  const TListaId& ListaPitNZI_Mal() const { return FListy[lNZIMal]; }

  // Amounts read from the attachments.
  Currency PitD_Kwota1() const { return FPitD_Kwota[0]; }
  Currency PitD_Kwota2() const { return FPitD_Kwota[1]; }
  Currency PitD_Kwota3() const { return FPitD_Kwota[2]; }
  void SetPitD_Kwota1(Currency a) { FPitD_Kwota[0] = a; }
  void SetPitD_Kwota2(Currency a) { FPitD_Kwota[1] = a; }
  void SetPitD_Kwota3(Currency a) { FPitD_Kwota[2] = a; }
  Currency PitO_OdDochPod() const { return FPitO_OdDochPod; }
  Currency PitO_OdDochMal() const { return FPitO_OdDochMal; }
  Currency PitO_OdPodatPod() const { return FPitO_OdPodatPod; }
  Currency PitO_OdPodatMal() const { return FPitO_OdPodatMal; }
  Currency PitDS_PrzychPod() const { return FPitDS_PrzychPod; }
  Currency PitDS_KosztyPod() const { return FPitDS_KosztyPod; }
  Currency PitDS_PrzychMal() const { return FPitDS_PrzychMal; }
  Currency PitDS_KosztyMal() const { return FPitDS_KosztyMal; }

  Currency KwotaPitO(int n) const;
  // Whether the set's first PIT/O declares exactly one child (false without a PIT/O).
  bool JednoDziecko() const;
  // Totals of the child relief over the set's PIT/O up to number maxNrZal: taxpayer, spouse.
  std::pair<Currency, Currency> SumaCalDzieci(int maxNrZal) const;
  Currency PitIP_PodatekPod() const;
  Currency PitIP_PodatekMal() const;
  Currency PitBR_KosztyPod() const;
  Currency PitBR_KosztyMal() const;
  // A stored amount beyond the entry range reads as 0 and, when `pominiete` is given, is noted
  // there naming the attachment and its box.
  static Currency PrzychodZG(int pitId, int n, TKwotyPominiete* pominiete = nullptr);
  static Currency KosztyZG(int pitId, int n, TKwotyPominiete* pominiete = nullptr);
  static Currency AmortyzZG(int pitId, int n, TKwotyPominiete* pominiete = nullptr);
  static Currency WczytajKwote(int pitId, int n, TKwotyPominiete* pominiete = nullptr);
  void WczytajKwotyPitO();
  void WczytajSumyPitDS();
  // The three PIT/D amounts (PitD_Kwota1..3) from the set's PIT/D of the taxpayer: PIT/D carries
  // each in a group of six positions, and `wybierz` makes the amount of the return from the
  // group, reading position i (0..5) through the function it is handed. All three 0 without a
  // PIT/D or for a tax year the position maps do not serve.
  using TPozycjaPitD = std::function<Currency(int i)>;
  void WczytajKwotyPitD(const std::function<Currency(const TPozycjaPitD& pozycja)>& wybierz);

  // ---- schema --------------------------------------------------------------------
  void WczytajSchemat();
  // The same from a given schema file (the load passes the form's file in the XSD folder).
  void WczytajSchemat(const std::string& plik);
  // Fills the tables from what the schema reader found.
  void UstawSchemat(const kalvar::FormSchema& schemat);
  TPrefArray GetPrefiksy() const { return FPrefiksy; }
  const std::vector<TxlZalacz>& ZalacznikiXml() const { return FZalacznikiXml; }
  // The order of the attachment elements of the declaration: the schema's, when the form's
  // schema was read and lists them (it validates the document), else the order the form
  // lists its attachments in (KolejnoscZalacznikow), so that it is known without the schema.
  std::vector<TxlZalacz> KolejnoscZal() const;
  const std::string& GetNamespace() const { return FNamespace; }
  const std::string& GetNamespaceEtd() const { return FNamespaceEtd; }
  const std::string& GetNamespaceZzu() const { return FNamespaceZzu; }

  // ---- verification: the common checks ----------------------------------------------
  // A check never raises and never changes a box: it appends findings to the error table of
  // the process (err()). WeryfikujStart empties both tables; findings then accumulate in the
  // order the version calls the checks.
  virtual void Weryfikuj() {}
  // Empties both tables, then the findings every return shares: the attachments the set lacks,
  // and a negative amount stored in a box that holds none (older data; the windows refuse one
  // where it is typed) at its box.
  void WeryfikujStart();
  void WeryfikujUjemne();
  void WeryfikujZalaczniki();
  void WeryfikujPodatnika();
  void WeryfikujNipPod();
  void WeryfikujNipMal();
  void WeryfikujDanePod();
  void WeryfikujDaneMal();
  void WeryfikujAdresPod();
  void WeryfikujAdresMal();
  void WeryfikujUrzad();
  void WeryfikujOPP();
  void WeryfikujRachunek();
  void WeryfikujStraty();
  // Only for versions that have the addition's amount box (see JestDoliczenie).
  void WeryfikujDoliczenie();
  // Costs in box n may not exceed the revenue in box b while box a is above 0.
  void WeryfikujKosztyUlgi(int a, int b, int n);
  // A tick box n and its amount box m (0: n + 1).
  void WeryfikujKwadratKwota(int n, bool zaznaczony, int m = 0);
  // A ticked box n that needs PIT/O in the set.
  void WeryfikujPitO(int n, bool zaznaczony);
  // An exempt-revenue box of a relief and the kind ticks (GetKwadrat) that allow it; no kind
  // given: the box is checked against the limit only.
  struct TKwotaZwolniona {
    int Pole = 0;
    std::array<int, 4> Rodzaje{};  // the allowed kinds, the unused ones 0
  };
  // Box n above the limit of exempt revenue: one finding at n.
  void WeryfikujLimitZwolnienia(int n, Currency limit);
  // The limits of exempt revenue: box by box (the taxpayer's box, then the spouse's of the same
  // place), each against the limit and, when filled, against its allowed kinds; then each
  // person's sum (four or five boxes) above the limit while no box of that person is, reported
  // at the person's last box. A box exactly at the limit does not excuse the sum. The spouse's
  // boxes only when the spouse part is in use.
  void WeryfikujLimityZwolnien(std::span<const TKwotaZwolniona> pod, std::span<const TKwotaZwolniona> mal,
                               Currency limit);
  // Sets or clears the remark of the OPP amount (UwagaKwotaOPP); the computes call it.
  void SprawdzKwotaOPP();

  // The family's declaration part: namespaces on the root, header, persons and boxes.
  virtual void TworzXml(kalvar::XmlElement /*root*/) const {}
  // Whether the family's declaration gets a "Zalaczniki" element (attachments of the set or
  // the explanation ORD-ZU); a family without attachments keeps the base's answer.
  virtual bool MaZalaczniki() const { return false; }

  // ---- declaration XML: the common elements -----------------------------------------
  // Every writer appends to the element it is given. Elements are written in Namespace (the
  // person elements in NamespaceEtd); attributes carry no namespace.
  void XmlNamespaces(kalvar::XmlElement root) const;
  virtual void XmlNaglowek(kalvar::XmlElement parent) const;
  void XmlNaglowekWg(kalvar::XmlElement parent, const TNaglowekXml& jak) const;
  // The taxpayer with the address, NIP or PESEL by length.
  virtual void XmlPodmiot1(kalvar::XmlElement parent) const;
  // The taxpayer without an address, "NIP" as stored (forms that take only a NIP).
  void XmlPodmiot1BezAdresu(kalvar::XmlElement parent) const;
  void XmlPodmiot1Wg(kalvar::XmlElement parent, const TPodmiot1Xml& jak) const;
  virtual void XmlPodmiot2(kalvar::XmlElement parent) const;
  virtual void XmlPozycjeSzczegolowe(kalvar::XmlElement /*parent*/) const {}
  // Box writers; a box number below 1 (a box the version lacks) writes nothing.
  void XmlPozycja(int n, kalvar::XmlElement parent) const;
  void XmlPozycjaTekst(int n, const std::string& tekst, kalvar::XmlElement parent) const;
  void XmlZaznacz(int n, kalvar::XmlElement parent) const;
  void XmlZaznaczGdy(int n, bool flaga, kalvar::XmlElement parent) const;
  void XmlOPP(kalvar::XmlElement parent) const;
  // The refund account by the version's boxes: the holder (nr_Posiad); for a foreign account
  // (bank country or SWIFT given) "P_<nr_Bank_Kraj>A" with the country's code (empty when the
  // country is not on the list) and "P_<nr_IBAN>_2" with the SWIFT code; the currency
  // (nr_Waluta) when given; "P_<nr_IBAN>_1" with the account number, always, even empty.
  // The caller decides whether the account is written at all (RachunekPodany).
  void XmlRachunek(kalvar::XmlElement parent) const;
  void XmlRodzKorekty(kalvar::XmlElement parent) const;
  void XmlDoliczenie(kalvar::XmlElement parent) const;
  void XmlPouczenia(kalvar::XmlElement parent) const;
  void XmlPouczenie(kalvar::XmlElement parent) const;
  void XmlOswiadczenie(kalvar::XmlElement parent) const;
  std::string GetKwotaXml(int n) const;
  virtual std::string GetPozCelZlozenia() const;
  std::string GetCelZlozZnak() const { return JestKorekta() ? "2" : "1"; }
  std::string GetRodzKorektyStr() const;
  std::string GetPitD_KtoStr() const { return std::to_string(GetPitD_Kto()); }
  std::string GetPitD_FormStr() const { return std::to_string(GetPitD_Form()); }
  std::string GetSposobStr() const { return std::to_string(GetSposob()); }
  bool JestNipPod() const;
  bool JestPeselPod() const;
  bool JestNipMal() const;
  bool JestPeselMal() const;
  // Namespace prefix choosers: the first entry of the prefix table, among those the
  // attachment's schemas use, that the form's schema declares; 0 when none.
  int PrefiksPitB() const;
  int PrefiksPitBR() const;
  int PrefiksPitDS() const;
  int PrefiksPitO() const;
  int PrefiksPitWZ() const;
  int PrefiksPitSE() const;
  int PrefiksPitPM() const;
  int PrefiksPitIP() const;
  int PrefiksPitZ() const;
  int PrefiksPitZG() const;
  int PrefiksPitMIT() const;
  int PrefiksPitNZI() const;
  // Codes of the ministry's lists: the person's country ("PL" for POLSKA) and the tax office;
  // empty when the name is not on the list.
  std::string GetKodKrajuPod() const;
  std::string GetKodKrajuMal() const;
  std::string GetKodUrzedu() const;

  // ---- report variables and file names -----------------------------------------------
  // A report variable by name: "n" + box number (1..599) the box's print text; "s" + name a
  // text of the return; "z" + name an attachment count; "d" + name a date. The first character
  // is compared exactly, the rest without regard to case. False, and the value untouched, for
  // a name the return does not know. A version that answers names of its own answers them
  // first and hands every other name to this one. A name "n" whose next characters are not a
  // number throws std::invalid_argument.
  virtual bool GetZmienna(const std::string& nazwa, std::string& wartosc) const;
  // The print text of box n by its value type: a percent always, any other type only when
  // GetDruk(n).
  std::string GetKwotaDruk(int n) const;
  std::string GetNazwaSzablonu() const;
  // The title, the tax year and ".pdf"; characters a file name cannot hold become "_".
  std::string GetNazwaPDF() const;
  virtual std::string GetTytul() const;
  std::string GetSymbolWersja() const;
  std::string GetNipCaptionPod() const;
  std::string GetNipCaptionMal() const;
  // The value of box nr_Certyfikaty rounded to a whole number (a half to the even one).
  int GetCertyf() const;

  // ---- load and save steps ---------------------------------------------------------
  void GetNrRefer(std::string& nr) const;
  void WczytajDaneMal();
  void WczytajAdresMal();
  void WczytajUrzad();
  void WczytajKwoty();
  void WczytajPola2();
  void WczytajZapl();
  void WczytajOPP();
  void WczytajPitD();
  void WczytajKDR();
  void WczytajRachunek();
  void WczytajPelnomocnik();
  void WczytajZarzadca();
  void WczytajTytulDolicz();
  void WczytajZrodloStratPod();
  void WczytajZrodloStratMal();
  void WczytajTelefon();
  void WczytajEmail();
  void WczytajArt29();

  void ZapiszDanePod();
  void ZapiszAdresPod();
  void ZapiszDaneMal();
  void ZapiszAdresMal();
  void ZapiszUrzad();
  void ZapiszCelZloz();
  void ZapiszRodzKorekty();
  void ZapiszKwoty();
  void ZapiszPola2();
  void ZapiszZapl();
  void ZapiszOPP();
  void ZapiszPitD();
  void ZapiszKDR();
  void ZapiszRachunek();
  void ZapiszPelnomocnik();
  void ZapiszZarzadca();
  void ZapiszTytulDolicz();
  void ZapiszZrodloStratPod();
  void ZapiszZrodloStratMal();
  void ZapiszTelefon();
  void ZapiszEmail();
  void ZapiszArt29();
  void ZapiszDoZaplaty();
  void ZapiszDlaPitO();
  void ZapiszNaglowek();
  // The header steps of a return of two persons: the header, art. 29, the taxpayer's address
  // and, when filing jointly, the spouse's data and address.
  void ZapiszNaglowekOsob();
  void DodajPodatnika();
  void ZapiszKwotePodpis();
  // Runs the save steps of one form in one transaction of the storage layer: all of them are
  // committed together, or, when one raises, none (the error reaches the caller).
  static void ZapiszWJednejTransakcji(const std::function<void()>& kroki);
  // The same for the save of this form: nothing is written over a change of it committed
  // elsewhere since the load (see ZapiszFormeSprawdzajac).
  void ZapiszSprawdzajac(const std::function<void()>& kroki);

 protected:
  // A header box that follows another on the form: none when that one is missing.
  static int Nastepny(int n, int o) { return n < 1 ? -1 : n + o; }
  // The text of a number for the attachment counts: empty for 0.
  static std::string LiczbaTekst(int n) { return n == 0 ? std::string() : std::to_string(n); }
  static bool Poprawny(int n) { return n >= 1 && n <= MaxPoz; }
  // Box n of the set's attachment number 1 of the symbol and person ("P", "M"), as a box of
  // that form reads (0 when there is none); read once per load and kept while nothing is
  // written on the connection.
  Currency KwotaFormyZestawu(const char* symbol, const char* rodz, int n) const;
  // The form's stored box rows as the load read them.
  const TStanKwot& StanKwotWczytany() const { return FKwotyOdczytane.Stan(); }

  // Scratch finding of the checks: filled and handed to the error table.
  TBlad Blad;
  // A finding at box n (label: n in decimal), and one without a box.
  void DodajBlad(int n, const std::string& tekst);
  void DodajBladBezPola(const std::string& tekst);

  recKwota Kwoty[MaxPoz + 1];
  recKwota Kwoty2[MaxPoz + 1];
  recKwotaInfo Info[MaxPoz + 1];

 private:
  TKwotyOdczytane FKwotyOdczytane{false};
  enum TLista {
    lBPod, lBMal, lBRPod, lBRMal, lD, l2K, lDSPod, lDSMal, lO, lMPod, lMMal, lIPPod, lIPMal,
    lWZPod, lWZMal, lZPod, lZMal, lZGPod, lZGMal, lMITPod, lMITMal, lPMPod, lPMMal, lSEPod,
    lSEMal, lNZIPod, lNZIMal, l28B, lWZR, lZG, lNZI, lLiczbaList
  };
  void Inicjuj();
  void WeryfikujAdres(const TOsoba& o, const std::string& kodKraju, const std::array<int, 9>& pola);
  void WeryfikujWalute();
  void BladTytulDolicz();
  void BladKwotaDolicz();
  void WypelnijListy();
  bool NipPoprawny(const std::string& nip, bool tylkoNip) const;

  const TCechyFormy* FCechy;
  bool FUpdating = true;
  // The reads of the load in progress, in one transaction, until its compute lifts the
  // suspension (or the model goes).
  std::shared_ptr<kalvar::ReadScope> FOdczyt;
  // The set's header row as the load read it, for the load's steps.
  std::optional<kalvar::db::Row> FNaglowek;
  const std::optional<kalvar::db::Row>& Naglowek();
  // What the compute reads of the set's attachments: read once, kept while nothing is written
  // on the connection, so that a recompute sends no statement.
  struct TOdczytZal;
  mutable std::shared_ptr<TOdczytZal> FOdczytZal;
  TOdczytZal& OdczytZal() const;
  const recSumaCalDzieci& SumyCalDzieci(int maxNrZal) const;
  // The load's check of the stored PIT/O child-relief rows (see TKwotyPominiete).
  void SprawdzPitOOdlicz();

  int FId = 0;
  int FRok = 0;
  std::uint8_t FRodzajPIT = 0;
  std::uint8_t FSposob = 0;

  TOsoba FPod, FMal;
  std::string FUrzad;
  bool FCelPierwsze = true;
  bool FCelKorekta = false;
  bool FRodzKorekty[2] = {false, false};
  std::vector<std::string> FPrzyczyna;
  std::string FNrKRS, FNazwaOPP, FCelSzczeg, FDodatInfo;
  bool FPitD_Kto[2] = {false, false};
  bool FPitD_Form[3] = {false, false, false};
  std::string FPitD_Info;
  std::string FPosiad, FBankKraj, FIBAN, FSWIFT, FWaluta;
  std::string FPelnomocnik, FZarzadca;
  std::string FZrodloStratPod, FZrodloStratMal, FTytulDolicz, FTelefon, FEmail;
  recKwota FZaplSpolPod, FZaplSpolMal, FZaplZdrowPod, FZaplZdrowMal;
  TPoleEx FUwagaNipPod, FUwagaNipMal, FUwagaKRS, FUwagaIBAN, FUwagaSWIFT;

  TLiczbyZal FLiczby;
  std::array<TListaId, lLiczbaList> FListy;
  Currency FPitD_Kwota[3];
  Currency FPitO_OdDochPod, FPitO_OdDochMal, FPitO_OdPodatPod, FPitO_OdPodatMal;
  Currency FPitDS_PrzychPod, FPitDS_KosztyPod, FPitDS_PrzychMal, FPitDS_KosztyMal;

  TPrefArray FPrefiksy{};
  std::vector<TxlZalacz> FZalacznikiXml;
  std::string FNamespace, FNamespaceEtd, FNamespaceZzu;
};
