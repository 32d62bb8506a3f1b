#pragma once
// Runs `co` once, at the next save's check of its boxes that passes: where a save of another
// workstation may land before this save writes.
#include <functional>
#include <utility>

#include "model/PitGL.h"

namespace kalvar::test {

class PoSprawdzeniu {
 public:
  explicit PoSprawdzeniu(std::function<void()> co) : FCo(std::move(co)) {
    TKwotyOdczytane::PoSprawdzeniu = [this] {
      if (FZrobione) return;
      FZrobione = true;
      FCo();
    };
  }
  ~PoSprawdzeniu() { TKwotyOdczytane::PoSprawdzeniu = nullptr; }
  PoSprawdzeniu(const PoSprawdzeniu&) = delete;
  PoSprawdzeniu& operator=(const PoSprawdzeniu&) = delete;
  bool Zrobione() const { return FZrobione; }

 private:
  std::function<void()> FCo;
  bool FZrobione = false;
};

}  // namespace kalvar::test
