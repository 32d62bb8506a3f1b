// The print setup of the payment order: the copies kept from one use to the next, the printer
// shown and changed, the margins dialog it opens.
#include "printing/przelew/UstawWydruk.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPrintDialog>
#include <QPushButton>
#include <QSpinBox>

#include "printing/przelew/MarginesyFrm.h"
#include "support/qt/Modal.h"
#include "support/qt/ConfigFolder.h"

using kalvar::test::runModal;

// Copies are bounded to 1..99 and start at 1. A value accepted with the print button is what Kopie
// reports afterwards, and it is what the next Pokaz opens on; Cancel makes Pokaz return Rejected.
TEST(UstawWydruk, CopiesChosenStayForTheNextUseAndCancelIsNotOk) {
    TUstawWydruk ustaw;
    EXPECT_EQ(ustaw.windowTitle(), "Wydruk przelew/wpłata");
    EXPECT_EQ(ustaw.EdKopie()->minimum(), 1);
    EXPECT_EQ(ustaw.EdKopie()->maximum(), 99);
    EXPECT_EQ(ustaw.Kopie(), 1);
    EXPECT_EQ(runModal([&] { return ustaw.Pokaz(); }, [&](QWidget&) {
                  EXPECT_EQ(ustaw.EdKopie()->value(), 1);
                  ustaw.EdKopie()->setValue(3);
                  ustaw.PrintBtn()->click();
              }),
              QDialog::Accepted);
    EXPECT_EQ(ustaw.Kopie(), 3);
    // The second showing must open on the 3 kept from the accepted run. Cancelling it leaves that
    // value in place.
    EXPECT_EQ(runModal([&] { return ustaw.Pokaz(); }, [&](QWidget&) {
                  EXPECT_EQ(ustaw.EdKopie()->value(), 3);
                  ustaw.CancelBtn()->click();
              }),
              QDialog::Rejected);
}

TEST(UstawWydruk, PrinterButtonShowsThePrinterNowCurrent) {
    TUstawWydruk ustaw;
    // The platform's dialog opens on the setup's printer.
    runModal([&] { return ustaw.Pokaz(); }, [&](QWidget&) {
        // The label shows some printer from the start, so "unchanged" below compares against a
        // real text.
        const QString przed = ustaw.CurrentPrinterLbl()->text();
        EXPECT_FALSE(przed.isEmpty());
        // This is a nested modal: the click opens the platform's print dialog inside the running
        // setup dialog, and the inner callback receives that dialog. Closing it without accepting
        // counts as a cancel.
        runModal([&] { ustaw.PrinterSetupBtn()->click(); return 0; }, [&](QWidget& dialog) {
            auto* druk = qobject_cast<QPrintDialog*>(&dialog);
            ASSERT_NE(druk, nullptr);
            EXPECT_EQ(druk->printer(), &ustaw.Drukarka());
            dialog.close();
        });
        EXPECT_EQ(ustaw.CurrentPrinterLbl()->text(), przed) << "a cancelled printer dialog changes nothing";

        // The stub stands in for the platform dialog: it switches the setup's printer to PDF
        // output and reports acceptance. The label can then be checked for a changed printer
        // without a real dialog.
        ustaw.UstawieniaDrukarki = [](QPrinter& p, QWidget*) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(QStringLiteral("/tmp/przelew.pdf"));
            return true;
        };
        ustaw.PrinterSetupBtn()->click();
        // A PDF target is shown as "Plik PDF: " followed by the output path, in bold.
        EXPECT_EQ(ustaw.CurrentPrinterLbl()->text(), "Plik PDF: /tmp/przelew.pdf");
        EXPECT_TRUE(ustaw.CurrentPrinterLbl()->font().bold());
        ustaw.CancelBtn()->click();
    });
}

TEST(UstawWydruk, MarginsButtonOpensTheMarginsDialog) {
    kalvar::test::ConfigFolder config;
    TMarginesyFrm marginesy;
    // The setup is handed the margins dialog by pointer. The inner callback compares the widget
    // that opens with that same object.
    TUstawWydruk ustaw(nullptr, &marginesy);
    bool otwarte = false;
    runModal([&] { return ustaw.Pokaz(); }, [&](QWidget&) {
        runModal([&] { ustaw.MarginBtn()->click(); return 0; }, [&](QWidget& dialog) {
            otwarte = &dialog == &marginesy;
            marginesy.CancelBtn()->click();
        });
        ustaw.CancelBtn()->click();
    });
    EXPECT_TRUE(otwarte);
}
