// The authorising data appended to a declaration, and what stops them.
#include "filing/DaneAutoryzujace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

kalvar::XmlDocument Deklaracja() {
  return kalvar::XmlDocument::parse(
      "<Deklaracja xmlns=\"http://crd.gov.pl/wzor/test/\"><Naglowek/><Pouczenia>1</Pouczenia></Deklaracja>");
}

// A taxpayer born on a leap day, with Polish letters and an ampersand that needs escaping, and an
// amount with four decimal places to show the rounding.
TDaneAutoryzujace Dane(const std::string& id) {
  TDaneAutoryzujace d;
  d.NipPes = id;
  d.Imie = "ŁUKASZ";
  d.Nazwisko = "ŻÓŁĆ & SYN";
  d.DataUr = *kalvar::Date::fromYmd(1980, 2, 29);
  // Written as 1234.57 below: rounded to two places, with a dot.
  d.Kwota = {Currency::fromRaw(12345678), false};  // 1234,5678 zł
  return d;
}

// Each child as prefix:name=text, so one comparison checks order, prefix and content together.
std::vector<std::string> Dzieci(kalvar::XmlElement e) {
  std::vector<std::string> w;
  for (kalvar::XmlElement c = e.firstChild(); c; c = c.nextSibling()) w.push_back(c.prefix() + ":" + c.name() + "=" + c.text());
  return w;
}

TEST(DaneAutoryzujace, AppendedLastToTheRootInTheSignatureNamespace) {
  struct Przypadek {
    std::string id;
    std::string element;
  };
  // The 11-digit identifier is expected under PESEL and the 10-digit one under NIP.
  for (const Przypadek& p : {Przypadek{"44051401359", "PESEL"}, Przypadek{"5260250995", "NIP"}}) {
    SCOPED_TRACE(p.id);
    const kalvar::XmlDocument zrodlo = Deklaracja();
    const kalvar::XmlDocument doc = DolaczDaneAutoryzujace(zrodlo, Dane(p.id));
    const kalvar::XmlElement root = doc.root();
    kalvar::XmlElement ostatni;
    // Keeps the last child, since the element must close the root.
    for (kalvar::XmlElement c = root.firstChild(); c; c = c.nextSibling()) ostatni = c;
    EXPECT_EQ(ostatni.name(), "DaneAutoryzujace");
    EXPECT_EQ(ostatni.prefix(), "podp");
    EXPECT_EQ(ostatni.namespaceUri(), "http://e-deklaracje.mf.gov.pl/Repozytorium/Definicje/Podpis/");
    EXPECT_EQ(Dzieci(ostatni), (std::vector<std::string>{"podp:" + p.element + "=" + p.id, "podp:ImiePierwsze=ŁUKASZ",
                                                         "podp:Nazwisko=ŻÓŁĆ & SYN", "podp:DataUrodzenia=1980-02-29",
                                                         "podp:Kwota=1234.57"}));
    for (kalvar::XmlElement c = ostatni.firstChild(); c; c = c.nextSibling())
      EXPECT_EQ(c.namespaceUri(), "http://e-deklaracje.mf.gov.pl/Repozytorium/Definicje/Podpis/");
    // The declaration given stays as it was.
    EXPECT_EQ(zrodlo.toString().find("DaneAutoryzujace"), std::string::npos);
    // The prefix is declared on the element itself.
    EXPECT_NE(doc.toString().find("<podp:DaneAutoryzujace xmlns:podp="), std::string::npos);
  }
}

TEST(DaneAutoryzujace, WhatStopsThem) {
  struct Przypadek {
    recKwota kwota;
    int rokUr;  // 0: no birth date
    const char* komunikat;
  };
  // A zero amount with the flag set must be given; Currency(-1) and fromRaw(-1) are both negative;
  // zero and positive amounts pass with an empty message.
  const Przypadek przypadki[] = {
      {{Currency(), true}, 1980, "Kwota przychodu musi być podana."},
      {{Currency(-1), false}, 1980, "Kwota przychodu nie może być wartością ujemną."},
      {{Currency::fromRaw(-1), false}, 1980, "Kwota przychodu nie może być wartością ujemną."},
      {{Currency(), false}, 0, "Data urodzenia podatnika musi być podana."},
      // 0 zł is the amount of one who filed nothing that year.
      {{Currency(), false}, 1980, ""},
      {{Currency(52000), false}, 1980, ""},
  };
  for (const Przypadek& p : przypadki) {
    TDaneAutoryzujace d = Dane("44051401359");
    d.Kwota = p.kwota;
    // A default-constructed Date stands for no birth date.
    if (!p.rokUr) d.DataUr = kalvar::Date();
    EXPECT_EQ(SprawdzDaneAutoryzujace(d), p.komunikat) << p.kwota.Kwota.raw();
  }
  // The amount's year is two years before the given one.
  EXPECT_EQ(TDaneAutoryzujace::RokKwoty(2024), 2022);
}

}  // namespace
