/*
 * Shows a report in Qt's print preview dialog on a high-resolution A4 printer set to paint from
 * the paper's corner, with the duplex option applied before the dialog opens. The dialog asks for
 * its pages through paintRequested, which Report::print fills. An action added to the dialog's
 * toolbar writes the same report through Report::exportPdf into a file the user picks, starting in
 * the folder folderZapisu returns. Failures of either become message boxes instead of leaving the
 * slot.
 */
#include "printing/report/ReportPreview.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QToolBar>

#include "printing/report/Report.h"

namespace kalvar::report {

std::string folderZapisu() {
    const QString dokumenty = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A documents path that is empty or no longer exists falls back to the home folder.
    return (!dokumenty.isEmpty() && QDir(dokumenty).exists() ? dokumenty : QDir::homePath()).toStdString();
}

void showPreview(const Report& report, const std::string& pdfName, int duplexOption, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true);
    applyDuplexOption(printer, duplexOption);

    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Podgląd wydruku"));
    dialog.resize(1000, 760);
    // Capturing the report by reference holds because exec below blocks until the dialog closes,
    // so the report outlives every repaint.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&report](QPrinter* p) {
        try {
            report.print(*p);
        } catch (const std::exception& e) {
            QMessageBox::critical(nullptr, QStringLiteral("Błąd"), QString::fromStdString(e.what()));
        }
    });

    // Saving as PDF, with the proposed name in the user's documents folder (see folderZapisu).
    if (QToolBar* bar = dialog.findChild<QToolBar*>()) {
        bar->addSeparator();
        QAction* save = bar->addAction(QStringLiteral("Zapisz PDF"));
        save->setToolTip(QStringLiteral("Zapisz wydruk jako plik PDF"));
        QObject::connect(save, &QAction::triggered, &dialog, [&report, &dialog, pdfName] {
            const QString folder = QString::fromStdString(folderZapisu());
            // With no pdfName the file dialog gets no proposed name and opens wherever it chooses.
            const QString proposed = pdfName.empty() ? QString() : folder + "/" + QString::fromStdString(pdfName);
            const QString path = QFileDialog::getSaveFileName(&dialog, QStringLiteral("Zapisz PDF"), proposed,
                                                              QStringLiteral("Pliki PDF (*.pdf)"));
            if (path.isEmpty()) return;
            try {
                report.exportPdf(path.toStdString(), pdfName);
            } catch (const std::exception& e) {
                QMessageBox::critical(&dialog, QStringLiteral("Błąd"), QString::fromStdString(e.what()));
            }
        });
    }
    dialog.exec();
}

}  // namespace kalvar::report
