#pragma once
// TTworzXmlFrm: the builder of the ministry's declaration document of one return set: the main
// return, its attachments (in the order of the form's schema, or of the form without it), the
// explanation ORD-ZU of a correction, "Pouczenia", then the validation against the form's
// schema in "Pliki_XSD". A declaration that does not carry every attachment its counts name
// is not built.
//
// The models write their own elements; the builder decides the order of the parts, which
// attachments are written and how often, stops at the first form whose verification finds
// errors, and validates. It opens no window: every builder answers what stopped it (TWynikXml),
// and the filing windows show that (PokazWynik, filing/ui/WynikXml.h). Nothing is ever thrown out of a
// builder: a failure of the database or of a model becomes a result with its message.
//
// One routine serves every form: the builders named after a form and version (TworzPit37_30 ...)
// take that form's row of the builders' table (which attachments the family decides, whether
// the prefix table is taken, whether "Pouczenia" is appended) and create the model through the
// model factory. A family plugs in by registering its version classes with the factory
// (model/TworzPIT.h); a form whose class is not registered fails with a message naming it.
#include <cstdint>
#include <functional>
#include <string>

#include "core/Deklar.h"
#include "model/PitGL.h"
#include "platform/xml/XmlWriter.h"

// What a build ended with.
struct TWynikXml {
  enum class TPowod {
    Brak,         // the document is built and valid (or validation is switched off)
    Weryfikacja,  // a form of the set has errors: they are in the error table (err().BledyTbl)
    BrakPliku,    // the schema, or a file it imports, is not in "Pliki_XSD"
    Schemat,      // the schema rejects the document (it stays in Doc to be shown)
    Blad,         // any other failure, with its message
  };
  TPowod Powod = TPowod::Brak;
  // Weryfikacja: the kind of the form with errors and its person's first name and surname.
  std::uint8_t Rodzaj = 0;
  std::string Osoba;
  // BrakPliku: "Brak pliku: " + the path; Schemat: the validator's messages; Blad: the reason.
  std::string Komunikat;

  bool Poprawny() const { return Powod == TPowod::Brak; }
  explicit operator bool() const { return Poprawny(); }
};

class TTworzXmlFrm {
 public:
  // The document of the last build; after a failure it holds nothing, except when the schema
  // rejected it (the error window shows it).
  kalvar::XmlDocument Doc;
  // The main return's prefix table, copied by the last build that takes it.
  TPrefArray Prefiksy{};
  // Progress texts while the schema is read and the document validated; the empty text when
  // that is over. The e-filing window shows them in its message label.
  std::function<void(const std::string&)> Komun;

  // ---- the builders, by main form and version (the set id, ZEST_ID) --------------------------
  TWynikXml TworzPit16A_13(int zestId);
  TWynikXml TworzPit28_25(int zestId);
  TWynikXml TworzPit28_26(int zestId);
  TWynikXml TworzPit28S_25(int zestId);
  TWynikXml TworzPit28S_26(int zestId);
  TWynikXml TworzPit36_30(int zestId);
  TWynikXml TworzPit36_31(int zestId);
  TWynikXml TworzPit36S_30(int zestId);
  TWynikXml TworzPit36S_31(int zestId);
  TWynikXml TworzPit36L_19(int zestId);
  TWynikXml TworzPit36L_20(int zestId);
  TWynikXml TworzPit36LS_19(int zestId);
  TWynikXml TworzPit36LS_20(int zestId);
  TWynikXml TworzPit37_29(int zestId);
  TWynikXml TworzPit37_30(int zestId);
  TWynikXml TworzPit38_16(int zestId);
  TWynikXml TworzPit39_12(int zestId);
  TWynikXml TworzPitOP_2(int zestId);
  TWynikXml TworzPitOP_3(int zestId);
  TWynikXml TworzDSF1_2(int zestId);
  // The builder of a main form kind and its version as stored with the set ("30"); a kind or
  // version without a builder fails with a message naming the form.
  TWynikXml Tworz(std::uint8_t rodzaj, const std::string& wersja, int zestId);

  // ---- the steps of a build ------------------------------------------------------------------
  // Starts Doc afresh (version "1.0", UTF-8, no root yet).
  void NowyDokument();
  // The set's attachments under "Zalaczniki", in the order of the main form's schema, or
  // without it in the order the form lists them (TPitGL::KolejnoscZal); stops at the first
  // attachment that fails.
  TWynikXml DodajZalaczniki(const TPitGL& model, kalvar::XmlElement zalaczniki);
  // The attachments the set's counts call for against those written under "Zalaczniki" (which
  // may be absent): a failure naming the first kind whose numbers differ, so that a declaration
  // that counts an attachment it does not carry is never signed or sent.
  static TWynikXml SprawdzLiczbyZalacznikow(const TPitGL& model, kalvar::XmlElement zalaczniki);
  // One attachment (its PIT_ID): created, given the prefix table, verified and written.
  TWynikXml DodajZalacznik(int pitId, kalvar::XmlElement node);
  // One attachment created and verified only.
  TWynikXml SprawdzZalacznik(int pitId);
  // The explanation ORD-ZU of a correction, in the "zzu" namespace of the main form's schema.
  void DodajOrdZU(kalvar::XmlElement zalaczniki, const std::string& zzu, const std::string& przyczyna);
  // Validates Doc against the schema file (its name, in "Pliki_XSD"); at once valid when the
  // option not to validate is set.
  TWynikXml Weryfikuj(const std::string& plikXsd);

  // ---- saving the document -------------------------------------------------------------------
  // The proposed file name: the taxpayer's first name, surname and the set's main form
  // ("ANNA NOWAK PIT-37.xml").
  static std::string NazwaPliku(int zestId);
  // Writes Doc to the file as built (UTF-8); false when the file cannot be written.
  bool Zapisz(const std::string& sciezka) const;

 private:
  // Which attachments a family's declaration carries.
  enum class TZal : std::uint8_t {
    Brak,        // none
    TylkoOrdZU,  // only the explanation of a correction, when the return has one
    Rodziny,     // the family decides (MaZalaczniki): the set's attachments, then the explanation
  };
  // One row of the builders' table: what differs between the main forms.
  struct TBudowa {
    std::uint8_t Rodzaj;
    int Wersja;
    TZal Zal;
    bool Prefiksy;   // the main return's prefix table is taken for the attachments
    bool Pouczenia;  // "Pouczenia" appended by the builder (others write it in their own part)
  };
  static const TBudowa* Budowa(std::uint8_t rodzaj, int wersja);
  TWynikXml Buduj(const TBudowa& b, int zestId);
  TWynikXml Zalaczniki(const TPitGL& model, kalvar::XmlElement zalaczniki);
  void Postep(const std::string& tekst) const;
};
