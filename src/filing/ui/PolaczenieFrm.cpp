/*
 * Shows an application-modal busy window while a gateway request runs in the GUI thread, and turns
 * a press of its button into a flag that the request reads. Trwa shows the window on the first
 * call, runs pending events so the button can be pressed, and returns false once reject has set
 * przerwane_.
 */
#include "filing/ui/PolaczenieFrm.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TPolaczenieFrm::TPolaczenieFrm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("PolaczenieFrm"));
  setWindowTitle(QStringLiteral("e-Deklaracje"));
  setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) & ~Qt::WindowContextHelpButtonHint);
  setWindowModality(Qt::ApplicationModal);

  komunikat_ = new QLabel(QStringLiteral("Trwa połączenie z bramką…"), this);
  komunikat_->setObjectName(QStringLiteral("Komunikat"));
  // No measure of how long the gateway takes: the bar only shows that the program waits.
  auto* pasek = new QProgressBar(this);
  pasek->setRange(0, 0);
  pasek->setTextVisible(false);
  przerwijBtn_ = new QPushButton(QStringLiteral("Przerwij"), this);
  przerwijBtn_->setObjectName(QStringLiteral("PrzerwijBtn"));
  // Not auto-default, so pressing Enter while the window has focus does not stop the wait.
  przerwijBtn_->setAutoDefault(false);
  connect(przerwijBtn_, &QPushButton::clicked, this, &TPolaczenieFrm::reject);

  auto* przyciski = new QHBoxLayout;
  przyciski->addStretch(1);
  przyciski->addWidget(przerwijBtn_);
  auto* uklad = new QVBoxLayout(this);
  uklad->addWidget(komunikat_);
  uklad->addWidget(pasek);
  uklad->addLayout(przyciski);
  setMinimumWidth(360);
}

TPolaczenieFrm::~TPolaczenieFrm() = default;

bool TPolaczenieFrm::Trwa() {
  // After a stop the window is not shown again, even if it was hidden in the meantime.
  if (!przerwane_ && !isVisible()) {
    show();
    activateWindow();
  }
  // The window is application-modal: only its own button takes a click meanwhile.
  QApplication::processEvents();
  return !przerwane_;
}

// Overrides QDialog::reject without calling it, so Esc, the close box and the button only set the
// flag and update the button and the text; the window stays open until its owner destroys it.
void TPolaczenieFrm::reject() {
  przerwane_ = true;
  przerwijBtn_->setEnabled(false);
  komunikat_->setText(QStringLiteral("Przerywanie połączenia z bramką…"));
}
