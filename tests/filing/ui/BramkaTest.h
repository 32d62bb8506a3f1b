#pragma once
// What the e-filing window tests share: the gateway double, started once for a suite and
// stopped after it, and the section of Kalvar.ini that sends the production gateway's requests
// to it, trusting its authority.
#include <QString>

#include <string>

#include "support/net/GatewayDouble.h"
#include "support/window/WindowTest.h"

namespace kalvar::test {

class BramkaTest : public WindowTest {
 protected:
  static void SetUpTestSuite() { bramka_ = new GatewayDouble; }
  static void TearDownTestSuite() {
    delete bramka_;
    bramka_ = nullptr;
    WindowTest::TearDownTestSuite();
  }

  // "[Bramka]" with "Produkcja" and "CA", each line ended.
  static std::string SekcjaBramki() {
    return "[Bramka]\nProdukcja=" + bramka_->url() + "\nCA=" + bramka_->caFile() + "\n";
  }
  static std::string T(const QString& s) { return s.toStdString(); }

  static inline GatewayDouble* bramka_ = nullptr;
};

}  // namespace kalvar::test
