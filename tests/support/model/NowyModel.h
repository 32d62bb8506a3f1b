#pragma once
// Main-return models made in memory for the tests of their computes and checks, and the
// findings of a check as those tests compare them.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/checks/errModule.h"
#include "model/PitGL.h"

// The model of the version of a family whose form variant is `wersja`, one of Wersje.
template <class Rodzina, class... Wersje>
std::unique_ptr<Rodzina> ModelWersji(int wersja) {
  std::unique_ptr<Rodzina> m;
  const std::string wariant = std::to_string(wersja);
  ((!m && wariant == std::string_view(Wersje::Cechy.WariantFormularza) ? void(m = std::make_unique<Wersje>())
                                                                        : void()),
   ...);
  if (!m) throw std::invalid_argument("no version " + wariant + " of the family");
  return m;
}

// A version model with the given filing method, its recompute running.
template <class T>
std::unique_ptr<T> ModelSposobu(std::uint8_t sposob) {
  auto m = std::make_unique<T>();
  m->SetSposob(sposob);
  m->Oblicz();
  return m;
}

// The rows of a table of findings (errors or warnings) as "label: message".
inline std::vector<std::string> WierszeUstalen(const kalvar::MemTable<TBladWiersz>& t) {
  std::vector<std::string> w;
  for (const TBladWiersz& b : t.rows()) w.push_back(b.OpisNR + ": " + b.OpisBL);
  return w;
}
