#pragma once
// TZalacznik: the base of every attachment model (PIT/B, PIT/BR, PIT/D, PIT/O, PIT/ZG ...).
//
// Made the same way as the main-return models (see model/PitGL.h): a version class hands the
// base constructor a static constant record of its traits (first and last position, form code,
// variant, system code, schema version), so the object is complete when its constructor
// returns and the class-level questions are answered without an object:
//   static constexpr TCechyFormy Cechy{.PierwszaPoz = 1, .OstatniaPoz = 64,
//                                      .KodFormularza = "PIT/ZG", .WariantFormularza = "7"};
// The version constructor then sets the attributes of its positions (UstawPola).
//
// Positions run from 1 to 200. Readers answer the empty value for a position outside the
// version's first..last or outside 1..200; writers ignore a number outside 1..200.
// Value types on SetPole: 4 percent 0..100, 5 year 0 or 1900..3000, 6 months 0..12 (0 stored
// as empty); years and months rounded half to even; a value outside its type's range is
// ignored without a message. An amount written outside a compute (an entry) beyond
// kMaxKwotaWpisu in magnitude raises KwotaPozaZakresem and is not stored.
//
// Dates: the date 0 means "no date" and is never written to a declaration (the element is
// left out); the families verify that a date the declaration needs is there.
//
// Printing and filing reach an attachment through IZalacznik. Ownership is plain: whoever
// creates the model (the factory's caller, a window) owns it and frees it.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "core/Bledy.h"
#include "core/Deklar.h"
#include "core/Kwota.h"
#include "core/checks/errModule.h"
#include "model/PitGL.h"
#include "platform/Date.h"
#include "platform/xml/XmlWriter.h"

// What the declaration builder and printing use of any attachment.
class IZalacznik {
 public:
  virtual ~IZalacznik() = default;
  virtual std::uint8_t GetRodzaj() const = 0;
  virtual void Weryfikuj() = 0;
  virtual std::string GetImieNazwisko() const = 0;
  virtual void Wczytaj(int id) = 0;
  virtual void SetPrefiksy(const TPrefArray& tabela) = 0;
  virtual void XmlZalacznik(kalvar::XmlElement parent) = 0;
};

class TZalacznik : public IZalacznik, public TArytmetykaPol<TZalacznik> {
 public:
  static constexpr int MaxPoz = 200;

  // The traits must outlive the model: a version hands a static constant of its own.
  explicit TZalacznik(const TCechyFormy& cechy);
  explicit TZalacznik(const TCechyFormy&&) = delete;
  ~TZalacznik() override = default;
  TZalacznik(const TZalacznik&) = delete;
  TZalacznik& operator=(const TZalacznik&) = delete;

  // ---- IZalacznik and the other virtual operations ------------------------------------
  std::uint8_t GetRodzaj() const override { return 0; }
  // Start of a verification: empties the error and warning tables. Versions call it first.
  void Weryfikuj() override;
  std::string GetImieNazwisko() const override;
  // Header and person of the attachment; the family or version loads its values after it.
  void Wczytaj(int id) override;
  void SetPrefiksy(const TPrefArray& tabela) override;
  // The family's attachment element: GetElementXml (or a fixed name) under parent, in
  // Namespace, with the header, the person(s) and the positions.
  void XmlZalacznik(kalvar::XmlElement parent) override = 0;

  virtual bool GetDruk(int /*n*/) const { return false; }
  virtual bool GetXml(int n) const { return GetDruk(n); }
  virtual void Oblicz() {}
  virtual std::string GetKodFormularza() const { return FCechy->KodFormularza; }
  // The traits' own system code, else GetKodFormularza + " (" + GetWariantFormularza + ")".
  virtual std::string GetKodSystemowy() const;
  virtual std::string GetKodPodatku() const { return FCechy->KodPodatku; }
  // The traits' schema version; "2-0E" from the tax year the traits name (Schemat2OdRoku).
  virtual std::string GetWersjaSchemy() const { return WersjaSchemy(*FCechy, Rok); }
  virtual std::string GetWariantFormularza() const { return FCechy->WariantFormularza; }
  // "Naglowek": "KodFormularza" with kodSystemowy, kodPodatku (when the form has one) and
  // wersjaSchemy, then "WariantFormularza".
  virtual void XmlNaglowek(kalvar::XmlElement node);
  // "Podmiot1" with NIP (10 characters) or else PESEL, digits only, the names and the birth
  // date (left out when there is none).
  virtual void XmlPodmiot1(kalvar::XmlElement node);
  virtual void XmlPodmiot2(kalvar::XmlElement /*node*/) {}
  virtual void XmlPozycjeSzczegolowe(kalvar::XmlElement /*node*/) {}
  virtual int RozmiarWiersza1() const { return 0; }
  virtual int RozmiarWiersza2() const { return 0; }
  virtual int RozmiarWiersza3() const { return 0; }
  virtual int nr_Nip_Pod() const { return 1; }
  virtual int nr_Nazwisko_Pod() const { return -1; }
  virtual int nr_Imie_Pod() const { return nr_Nazwisko_Pod() + 1; }
  virtual int nr_DataUr_Pod() const { return nr_Nazwisko_Pod() + 2; }
  virtual int nr_Nip_Mal() const { return 2; }
  virtual int nr_Nazwisko_Mal() const { return -1; }
  virtual int nr_Imie_Mal() const { return nr_Nazwisko_Mal() + 1; }
  virtual int nr_DataUr_Mal() const { return nr_Nazwisko_Mal() + 2; }
  virtual int GetFontSize() const { return 11; }
  // The box number a position is printed and shown with: the second row of a repeated part
  // carries the first row's numbers.
  virtual int NrDruku(int n) const { return n; }
  // Report variable by name; a family's override asks the base first.
  virtual bool GetZmienna(const std::string& nazwa, std::string& wartosc) const;
  // A tick of the printed attachment by its name in the print templates ("b15", "bRodz_Inw_1",
  // "b1Ulga4Pod" ...); false for a name the attachment does not know. Families with ticks
  // override it.
  virtual bool GetZnacznik(const std::string& /*nazwa*/) const { return false; }

  // Identity of the version (its traits).
  const TCechyFormy& Cechy() const { return *FCechy; }
  int nr_Pierwsza_Poz() const { return FCechy->PierwszaPoz; }
  int nr_Ostatnia_Poz() const { return FCechy->OstatniaPoz; }

  // ---- values -------------------------------------------------------------------------
  recKwota GetPole(int n) const;
  Currency GetKwota(int n) const;
  bool GetPusta(int n) const;
  std::uint8_t GetTypPola(int n) const;
  bool GetWypelniona(int n) const;
  void SetPole(int n, recKwota k);
  void SetKwota(int n, Currency a);
  void ClearKwota(int n);
  void ClearKwoty(int od, int do_);
  void BeginUpdate() { FUpdating = true; }
  void EndUpdate() { FUpdating = false; }
  bool Updating() const { return FUpdating; }
  // Empties every position of the version and both persons; attributes and header stay.
  void Resetuj();

  // ---- arithmetic on positions ----------------------------------------------------------
  Currency MaxZakresu(int od, int do_) const;
  bool DodatniaLubZero(int a, int b) const;
  bool ZakresPusty(int od, int do_) const;
  bool ListaPusta(std::initializer_list<int> pola) const;
  int PozWiersza1(int a, int r) const { return PozWiersza(a, r, RozmiarWiersza1()); }
  int PozWiersza2(int a, int r) const { return PozWiersza(a, r, RozmiarWiersza2()); }
  int PozWiersza3(int a, int r) const { return PozWiersza(a, r, RozmiarWiersza3()); }

  // ---- attributes and remarks ------------------------------------------------------------
  void UstawPola(std::span<const TRegulaPol> reguly);
  void UstawPola(std::initializer_list<TRegulaPol> reguly);
  void SetZapisOdczyt(int n);
  void ClearKwotaInfo(int n);
  recKwotaInfo GetKwotaInfo(int n) const;
  bool GetPozMal(int n) const;
  void SetUwaga(int n, const std::string& tekst);
  void ClearUwaga(int n);
  int GetUwagaKod(int n) const;
  std::string GetUwaga(int n) const;
  bool GetUwagaFlaga(int n) const;

  // ---- header and persons ----------------------------------------------------------------
  int GetId() const { return Id; }
  int GetZestId() const { return Zest_Id; }
  std::uint8_t GetGlowny() const { return Glowny; }
  std::uint8_t GetSposob() const { return Sposob; }
  int GetRokPodatkowy() const { return Rok; }
  bool GetMalzonek() const { return Malzonek; }
  TxlZalacz GetXmlIndeks() const { return XmlIndeks; }
  const TListaId& GetListaZal() const { return ListaZal; }
  const std::string& GetNipPes() const { return NipPes; }
  const std::string& GetNazwisko() const { return Nazwisko; }
  const std::string& GetImie() const { return Imie; }
  kalvar::Date GetDataUrData() const { return DataUr; }
  const std::string& GetNipPesMal() const { return NipPesMal; }
  const std::string& GetNazwiskoMal() const { return NazwiskoMal; }
  const std::string& GetImieMal() const { return ImieMal; }

  std::string GetRok() const { return std::to_string(Rok); }
  std::string GetNrZal() const { return std::to_string(Nr_Zal); }
  int LiczbaZal() const { return static_cast<int>(ListaZal.size()); }
  std::string GetLiczbaZal() const { return std::to_string(LiczbaZal()); }
  std::string GetRodzPM() const { return Malzonek ? "M" : "P"; }
  bool GetWspolnie() const { return Sposob == 1 || Sposob == 2; }
  std::string GetSymbol() const;
  std::string GetSymbolWersja() const;
  int GetNrWersji() const;
  std::string GetTytul() const;
  std::string GetDataUr() const;
  std::string GetDataUrMal() const;
  void SetNipPesMal(const std::string& s);
  void SetImieMal(const std::string& s);
  void SetNazwiskoMal(const std::string& s);
  void SetDataUrMal(kalvar::Date d) { DataUrMal = d; }
  kalvar::Date GetDataUrMalData() const { return DataUrMal; }
  // The spouse's identifier, surname or first name is given, or the birth date.
  bool MalzonekPodany() const;
  // The spouse of a jointly filed PIT-36 or PIT-37 is the set's (columns of ZESTAW); any other
  // attachment keeps the spouse it names in its own texts and date (positions nr_Nip_Mal,
  // nr_Nazwisko_Mal, nr_Imie_Mal, nr_DataUr_Mal). The set's spouse is written by the
  // attachment's save only where its window changed it, and only over the set as the
  // attachment read it: a change of the set saved elsewhere since refuses the save.
  bool MalzonekZZestawu() const;
  void WczytajDaneMalzonka();
  void ZapiszDaneMalzonka();
  std::string GetNipCaptionPod() const;
  std::string GetNipCaptionMal() const;
  std::string GetNazwaSzablonu() const;

  // ---- value texts ------------------------------------------------------------------------
  std::string GetKwotaXml(int n) const;
  std::string GetKwotaEkran(int n) const;
  std::string GetKwotaDruk(int n) const;

  // ---- storage ----------------------------------------------------------------------------
  // Runs the save steps of this form in one transaction, its change stamp checked (see
  // ZapiszFormeSprawdzajac).
  void ZapiszSprawdzajac(const std::function<void()>& kroki);
  void ZapiszKwoty();
  void WczytajKwoty();
  void OpenTeksty() { OpenTekstyId(Id); }
  void OpenTekstyId(int id);
  void WriteTekst(int n, const std::string& t) { WriteTekstId(Id, n, t); }
  void WriteTekstId(int id, int n, const std::string& t);
  std::string ReadTekst(int n) { return ReadTekstId(Id, n); }
  std::string ReadTekstId(int id, int n);
  void CloseTeksty();
  void OpenDaty() { OpenDatyId(Id); }
  void OpenDatyId(int id);
  void WriteData(int n, kalvar::Date d) { WriteDataId(Id, n, d); }
  void WriteDataId(int id, int n, kalvar::Date d);
  kalvar::Date ReadData(int n) { return ReadDataId(Id, n); }
  kalvar::Date ReadDataId(int id, int n);
  void CloseDaty();
  // Memo nr of the attachment (OPISY) as its lines, and lines stored as memo nr.
  std::vector<std::string> WczytajOpis(int nr);
  void ZapiszOpis(int nr, const std::vector<std::string>& linie);

  // ---- XML and verification helpers --------------------------------------------------------
  const std::string& GetNamespace() const { return Namespace; }
  const std::string& GetNamespaceEtd() const { return NamespaceEtd; }
  std::string GetElementXml() const { return std::string(kalvar::attachmentElement(XmlIndeks)); }
  void XmlPozycja(int n, kalvar::XmlElement node) const;
  void XmlPozycjaTekst(int n, const std::string& tekst, kalvar::XmlElement node) const;
  // A person element ("Podmiot1", "Podmiot2") with the attribute "rola" (none for a null or
  // empty role): "NIP" for an identifier of 10 characters, "PESEL" for 11, neither for another
  // length (as stored), then "ImiePierwsze", "Nazwisko" and "DataUrodzenia" (left out for the
  // date 0).
  void XmlOsoba(kalvar::XmlElement node, const char* element, const char* rola, const std::string& nipPes,
                const std::string& imie, const std::string& nazwisko, kalvar::Date dataUr) const;
  // "Podmiot1" without a role naming the person by "NIP" whatever the identifier's length,
  // as stored: for the forms whose person must have a NIP (PIT/B, PIT/BR, PIT/Z, PIT/IP,
  // PIT/WZ).
  void XmlPodmiot1Nip(kalvar::XmlElement node) const;
  // For families that name both persons by role: "Podmiot1" rola "Podatnik" with the person,
  // or (malzonek) "Podmiot2" rola "Małżonek" with the spouse.
  void XmlPodmiotRola(kalvar::XmlElement node, bool malzonek) const;
  // Their element: `element` in the attachment's namespace with "Naglowek", "Podmiot1",
  // "Podmiot2" when a spouse is named, and "PozycjeSzczegolowe".
  kalvar::XmlElement XmlZalacznikOsob(kalvar::XmlElement parent, const char* element);
  // The element of an attachment of the PIT-36 family: `element` in the attachment's namespace
  // with "Naglowek", "Podmiot1" only when the main return is a PIT-36, and
  // "PozycjeSzczegolowe".
  kalvar::XmlElement XmlZalacznikPit36(kalvar::XmlElement parent, const std::string& element);
  // One repeated row of a part: "P_" + letter with the attribute typ="G" ...
  kalvar::XmlElement XmlWiersz(kalvar::XmlElement node, char litera) const;
  // ... holding its fields, named by ElementP_B ... ElementP_M (core/XmlText.h).
  void XmlPoleWiersza(kalvar::XmlElement wiersz, const std::string& element, const std::string& tekst) const;
  void DodajBlad(const TBlad& blad) const;
  // A finding at position n labelled by its number.
  void DodajBlad(int n, const std::string& tekst) const;
  void DodajBlad(int n, const std::string& opisNr, const std::string& tekst) const;
  void DodajOstrzezenie(int n, const std::string& tekst) const;
  // Error "Data urodzenia małżonka nie podana" at nr_DataUr_Mal when the spouse is named
  // without a birth date (the declaration's spouse element needs it).
  void WeryfikujDateUrMalzonka();
  // GetDruk of a position the version does not handle: the warning "<symbol (version)> GetDruk
  // brak obsługi poz.<n>", and false.
  bool BrakObslugiDruku(int n) const;

  // ---- attachments of the same kind -------------------------------------------------------
  // This attachment is the first of its same-kind list (or the list is empty): the one whose
  // element the declaration carries for the whole group.
  bool PierwszyZListy() const;
  // Each attachment of the same-kind list in NR_ZAL order as a model of this version, loaded
  // and given this model's namespaces, handed to f and freed again. Nothing when the version
  // has no registered class.
  void DlaKazdegoZListy(const std::function<void(const TZalacznik&)>& f) const;

 protected:
  static bool Poprawny(int n) { return n >= 1 && n <= MaxPoz; }
  bool WZakresie(int n) const { return Poprawny(n) && n >= nr_Pierwsza_Poz() && n <= nr_Ostatnia_Poz(); }

  int Id = 0;
  int Zest_Id = 0;
  std::uint8_t Glowny = 0;
  TxlZalacz XmlIndeks = xlNone;
  bool Malzonek = false;
  TListaId ListaZal;
  std::uint8_t Sposob = 0;
  int Rok = 0;
  std::string Namespace;
  std::string NamespaceEtd;
  std::string NipPes, Nazwisko, Imie;
  kalvar::Date DataUr;
  std::string NipPesMal, NazwiskoMal, ImieMal;
  kalvar::Date DataUrMal;
  int Nr_Zal = 0;
  recKwotaInfo Info[MaxPoz + 1];
  recKwota Kwoty[MaxPoz + 1];
  TBlad Blad;

 private:
  const TCechyFormy* FCechy;
  bool FUpdating = false;
  TKwotyOdczytane FKwotyOdczytane{true};
  // The set's change stamp and its spouse as WczytajDaneMalzonka read them from the set.
  kalvar::ZnacznikFormy FZnacznikZestawu;
  recNID FMalzonekZestawu;
};
