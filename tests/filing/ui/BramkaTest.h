#pragma once
// What the e-filing window tests share: the gateway double, started once for a suite and
// stopped after it, and the section of Kalvar.ini that sends the production gateway's requests
// to it, trusting its authority.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QTimer>

#include <chrono>

#include <string>

#include "filing/ui/PolaczenieFrm.h"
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

  // Presses "Przerwij" of the connection window as soon as the double has the request the
  // window waits for (the test runs the request while this object lives).
  class PrzerwijPoOdebraniu {
   public:
    PrzerwijPoOdebraniu() : przed_(bramka_->requests().size()) {
      timer_.setInterval(10);
      QObject::connect(&timer_, &QTimer::timeout, [this] {
        auto* okno = qobject_cast<TPolaczenieFrm*>(QApplication::activeModalWidget());
        if (!okno || bramka_->requests().size() == przed_) return;
        timer_.stop();
        komunikat_ = okno->Komunikat()->text();
        nacisniety_ = std::chrono::steady_clock::now();
        QTest::mouseClick(okno->PrzerwijBtn(), Qt::LeftButton);
      });
      timer_.start();
    }
    ~PrzerwijPoOdebraniu() { bramka_->release(); }
    bool Nacisniety() const { return nacisniety_ != std::chrono::steady_clock::time_point{}; }
    std::chrono::steady_clock::time_point Kiedy() const { return nacisniety_; }
    // The text the window showed.
    const QString& Komunikat() const { return komunikat_; }

   private:
    std::size_t przed_;
    QTimer timer_;
    QString komunikat_;
    std::chrono::steady_clock::time_point nacisniety_{};
  };

  static inline GatewayDouble* bramka_ = nullptr;
};

}  // namespace kalvar::test
