/*
 * Builds and fills the dialog that lists verification findings. A bold framed header holds a
 * warning icon, the form-and-person line and the OK button, above a two-column table of error rows
 * and a status bar. Wypelnij copies the rows that err().BledyTbl holds when it runs, so it must
 * follow the verification that filled that table.
 */
#include "filing/ui/WeryfRaport.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/Deklar.h"
#include "core/checks/errModule.h"

namespace {
// Reads the std::string as UTF-8.
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

TWeryfRaport::TWeryfRaport(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("WeryfRaport"));
  setWindowTitle(QStringLiteral("Raport weryfikacji"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

  auto* klient = new QFrame(this);
  klient->setObjectName(QStringLiteral("Klient"));
  klient->setFrameShape(QFrame::StyledPanel);
  // The bold font is set on the frame, so each label created inside it takes it as well.
  QFont pogrubiona = klient->font();
  pogrubiona.setBold(true);
  klient->setFont(pogrubiona);
  auto* ikona = new QLabel(klient);
  // The icon is scaled to the style's message-box icon size, so it matches standard warning boxes.
  const int rozmiar = style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
  ikona->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(rozmiar, rozmiar));
  auto* naglowek = new QLabel(QStringLiteral("Zeznanie zawiera błędy. Popraw dane i spróbuj ponownie!"), klient);
  zeznanieLbl_ = new QLabel(klient);
  zeznanieLbl_->setObjectName(QStringLiteral("ZeznanieLbl"));
  okBtn_ = new QPushButton(QStringLiteral("OK"), klient);
  okBtn_->setObjectName(QStringLiteral("OkBtn"));
  okBtn_->setDefault(true);
  connect(okBtn_, &QPushButton::clicked, this, &QDialog::accept);

  auto* teksty = new QVBoxLayout;
  teksty->addWidget(naglowek);
  teksty->addWidget(zeznanieLbl_);
  auto* gora = new QHBoxLayout(klient);
  gora->addWidget(ikona, 0, Qt::AlignTop);
  gora->addLayout(teksty, 1);
  gora->addWidget(okBtn_, 0, Qt::AlignVCenter);

  bledyGrid_ = new QTableWidget(0, 2, this);
  bledyGrid_->setObjectName(QStringLiteral("BledyGrid"));
  bledyGrid_->setHorizontalHeaderLabels({QStringLiteral("Pozycja"), QStringLiteral("Opis")});
  bledyGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  bledyGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  bledyGrid_->setSelectionMode(QAbstractItemView::SingleSelection);
  bledyGrid_->verticalHeader()->setVisible(false);
  bledyGrid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Interactive);
  bledyGrid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  // The position column starts 80 pixels wide and stays resizable by the user; the description
  // column takes the remaining width.
  bledyGrid_->setColumnWidth(0, 80);
  bledyGrid_->setWordWrap(false);

  statusBar_ = new QStatusBar(this);
  statusBar_->setSizeGripEnabled(false);

  auto* uklad = new QVBoxLayout(this);
  uklad->addWidget(klient);
  uklad->addWidget(bledyGrid_, 1);
  uklad->addWidget(statusBar_);
  // The dialog cannot be resized, and with word wrap off each description stays on one line.
  setFixedSize(720, 420);
}

void TWeryfRaport::Wypelnij(std::uint8_t rodzaj, const std::string& osoba) {
  zeznanieLbl_->setText(Q(" " + Symbol_PIT(rodzaj) + " " + osoba));
  const auto& wiersze = err().BledyTbl.rows();
  // clearContents deletes the old items but keeps the rows. setRowCount then resizes the table to
  // the current rows, so a second fill leaves no stale rows.
  bledyGrid_->clearContents();
  bledyGrid_->setRowCount(static_cast<int>(wiersze.size()));
  for (int r = 0; r < static_cast<int>(wiersze.size()); ++r) {
    const TBladWiersz& b = wiersze[static_cast<std::size_t>(r)];
    bledyGrid_->setItem(r, 0, new QTableWidgetItem(Q(b.OpisNR)));
    bledyGrid_->setItem(r, 1, new QTableWidgetItem(Q(b.OpisBL)));
  }
  // The first finding starts selected; an empty table selects nothing.
  if (!wiersze.empty()) bledyGrid_->selectRow(0);
  statusBar_->showMessage(Q(BledyInfo()));
}

int TWeryfRaport::Pokaz(std::uint8_t rodzaj, const std::string& osoba) {
  Wypelnij(rodzaj, osoba);
  return exec();
}
