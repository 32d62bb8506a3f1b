/*
 * Prints the payment order in its two layouts. Pola turns the order into one list of entries (the
 * upper-case text, its table entry, and whether it is written whole or spread over cells), and
 * both layouts use this list. DrukujCaly draws the form's picture and uses TPrn to write the
 * entries at device positions. DrukujNaFormularzu uses TPrnExt to write the same entries in
 * millimetres, shifted by the kept margins. Each layout writes the list twice, once for each part
 * of the form, and marks the operation in each part.
 */
#include "printing/przelew/Przelew.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QStandardPaths>
#include <stdexcept>
#include <vector>

#include "core/Globals.h"
#include "core/IniFile.h"
#include "core/StrFun.h"
#include "core/dictionaries/rokPliki.h"
#include "core/komun.h"
#include "platform/NumberFormat.h"
#include "platform/Text.h"
#include "printing/PitPrn.h"
#include "printing/report/Device.h"

// Entry 4 is all zeros; Pola never produces an entry 4.
const std::array<TWspPrzelewu, 13> WspCaly = {{
    {3.0f, 1.5f},   {3.0f, 9.5f},   {3.0f, 17.5f},  {0.0f, 0.0f},   {80.0f, 24.9f},
    {3.0f, 33.5f},  {3.0f, 41.0f},  {3.0f, 49.5f},  {3.0f, 58.0f},  {80.0f, 58.0f},
    {101.0f, 58.0f}, {3.0f, 66.0f}, {39.5f, 66.0f},
}};

const std::array<TWspPrzelewu, 16> WspF120 = {{
    {4.5f, 2.5f},   {4.5f, 11.0f},  {4.5f, 19.0f},  {0.0f, 0.0f},   {79.0f, 27.5f},  {4.5f, 36.0f},
    {4.5f, 45.0f},  {4.5f, 53.0f},  {4.5f, 61.5f},  {79.0f, 61.5f}, {99.0f, 61.5f},  {4.5f, 70.0f},
    {34.0f, 70.0f}, {4.5f, 27.0f},  {43.0f, 27.5f}, {48.5f, 27.7f},
}};

// The width divided by the cell count gives the pitch: 138 / 27 ≈ 5.11 mm for a name line and 61 /
// 12 ≈ 5.08 mm for the amount.
const std::array<TKratki, 13> KratkiCaly = {{
    {27, 138.0f}, {27, 138.0f}, {26, 133.0f}, {0, 0.0f}, {12, 61.0f}, {26, 133.0f}, {27, 138.0f},
    {27, 138.0f}, {14, 72.0f}, {1, 5.0f}, {7, 35.0f}, {7, 35.0f}, {20, 102.0f},
}};

std::string PlikTlaPrzelewu() { return KatalogProgramu() + "przelewUS.bmp"; }

std::string PlikMarginesow() {
    // The folder comes from Qt's per-application configuration location, and the path is rebuilt
    // on each call.
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString() + "/Kalvar.ini";
}

void TPrzelew::SetKwota(Currency k) {
    // An amount equal to the current one, or a negative one, leaves the stored amount unchanged.
    if (k.raw() != kwota_.raw() && k.raw() >= 0) kwota_ = k;
}

void TPrzelew::SetIdentyfikator(const std::string& id) { identyfikator_ = BezKresek(BezSpacji(id)); }

std::string TPrzelew::KwotaTekst() const {
    // Two decimals, a half away from zero; the amount is never negative.
    const std::int64_t grosze = (kwota_.raw() + 50) / 100;
    std::string tekst = "**";
    // Only digits, the comma and the dot are kept, so any other grouping separator is dropped and
    // the text has no inner blanks.
    for (char c : kalvar::formatFixed(grosze, 2, 2, kalvar::polishGrouped()))
        if ((c >= '0' && c <= '9') || c == ',' || c == '.') tekst += c;
    const std::size_t dlugosc = kalvar::charCount(tekst);
    // The text is padded on the left to 12 characters, counted as characters and not bytes, and a
    // longer text is not cut. For example, "**1234,56" has 9 characters, so 3 blanks go in front.
    return dlugosc < 12 ? std::string(12 - dlugosc, ' ') + tekst : tekst;
}

int TPrzelew::Margines(int ktory) {
    // Any other argument gives 0 without reading the file; otherwise the file is read on every
    // call, and a missing key gives the default 0.
    if (ktory != 1 && ktory != 2) return 0;
    kalvar::IniFile ini;
    ini.load(PlikMarginesow());
    return ini.readInteger("Marginesy", ktory == 1 ? "Lewy" : "Gorny", 0);
}

namespace {

// One text of the form: its entry in the tables and whether it is written whole or spread
// over cells.
struct PoleDruku {
    // The entry number, counted from 1, which selects the row in the position and cell tables.
    int wpis;
    QString tekst;
    // True means the text is written as one string at the entry's origin; false means one
    // character per cell.
    bool wCalosci;
};

// The text is read as UTF-8 before upper-casing, so Polish letters are upper-cased too.
QString Duze(const std::string& s) { return QString::fromStdString(s).toUpper(); }

// Lengths are counted after upper-casing. Entry 6 (words or the payer's account) is spread over
// its cells unless it is longer than 26 characters. Entry 10 (the identifier type) is always
// written whole, and the other entries are always spread.
std::vector<PoleDruku> Pola(const TPrzelew& p, const std::string& kwotaTekst) {
    const QString odb1 = Duze(p.Odbiorca1), odb2 = Duze(p.Odbiorca2);
    const QString nad1 = Duze(p.Nadawca1), nad2 = Duze(p.Nadawca2);
    // A pair of name lines too long for its 27 cells is written whole, both lines alike.
    const bool odbDluga = odb1.size() > 27 || odb2.size() > 27;
    const bool nadDluga = nad1.size() > 27 || nad2.size() > 27;
    // An account typed with two leading blanks keeps them in front of its digits.
    std::string slownie = BezKresek(BezSpacji(p.SlownieLubRachunek));
    if (kalvar::charCount(p.SlownieLubRachunek) > 2 && p.SlownieLubRachunek.rfind("  ", 0) == 0)
        slownie = "  " + slownie;
    const QString sl = Duze(slownie);
    return {
        {1, odb1, odbDluga},
        {2, odb2, odbDluga},
        {3, Duze(p.RachunekOdb), false},
        {5, QString::fromStdString(kwotaTekst), false},
        {6, sl, sl.size() > 26},
        {7, nad1, nadDluga},
        {8, nad2, nadDluga},
        {9, Duze(p.Identyfikator()), false},
        {10, Duze(p.TypId), true},
        {11, Duze(p.Okres), false},
        {12, Duze(p.Symbol), false},
        {13, Duze(p.IdentZobowiazania), false},
    };
}

// The job's title and a portrait page, before the job begins.
void UstawZadanie(QPagedPaintDevice& drukarka) {
    // This is set before painting begins. A QPrinter gets a document name, a QPdfWriter gets a
    // title, and any other device gets only the orientation.
    drukarka.setPageOrientation(QPageLayout::Portrait);
    if (auto* printer = dynamic_cast<QPrinter*>(&drukarka))
        printer->setDocName(QStringLiteral("Przelew"));
    else if (auto* pdf = dynamic_cast<QPdfWriter*>(&drukarka))
        pdf->setTitle(QStringLiteral("Przelew"));
}

}  // namespace

bool TPrzelew::DrukujCaly(QPagedPaintDevice& drukarka) const {
    // The picture is checked and loaded before the job starts, so a missing or unreadable file
    // leaves no empty page behind.
    const std::string plik = PlikTlaPrzelewu();
    if (!QFileInfo::exists(QString::fromStdString(plik))) {
        MsgBlad("Brak pliku: " + plik);
        return false;
    }
    const QImage tlo(QString::fromStdString(plik));
    if (tlo.isNull()) {
        MsgBlad("Nie można odczytać pliku: " + plik);
        return false;
    }
    UstawZadanie(drukarka);
    // The resolution and printing offset are read before the painter begins the job.
    const kalvar::report::DeviceMetrics m = kalvar::report::deviceMetrics(drukarka);
    QPainter painter;
    if (!painter.begin(&drukarka)) throw std::runtime_error("Nie można rozpocząć wydruku");
    // The painter ends the job when it goes, also when an error passes.
    QFont czcionka(QString::fromStdString(CzcionkaNazwa));
    czcionka.setPointSize(CzcionkaRozmiar > 0 ? CzcionkaRozmiar : 10);
    painter.setFont(czcionka);
    TPrn prn(painter);
    prn.UstawDpiX(m.dpiX);
    prn.UstawDpiY(m.dpiY);

    // The picture sits 10 mm in from the paper's corner, and subtracting the device offset places
    // it relative to the paper rather than the printable area.
    const int lewy = prn.MmX(10) - m.offsetX, gorny = prn.MmY(10) - m.offsetY;
    painter.drawImage(QRect(lewy, gorny, prn.MmX(155), prn.MmY(206)), tlo);

    // Texts start 7 mm right of and 5 mm below the picture's corner. Each MmX or MmY call rounds
    // on its own, so the sum can differ by one unit from MmX(17).
    const int x0 = prn.MmX(10) + prn.MmX(7) - m.offsetX;
    const int y0 = prn.MmY(10) + prn.MmY(5) - m.offsetY;
    // The copy part lies 102.8 mm below the order, and the second pass of the loop shifts every
    // text and the cross down by this amount.
    const int kopia = prn.MmY(102.8f);
    const std::vector<PoleDruku> pola = Pola(*this, KwotaTekst());
    QPen pioro(Qt::black);
    // At 600 dpi, 600 x 0.2 / 25.4 = 4.72, which rounds to a pen 5 units wide.
    pioro.setWidth(prn.MmX(0.2f));
    for (const int dy : {0, kopia}) {
        for (const PoleDruku& p : pola) {
            // wpis counts from 1, while the tables are indexed from 0.
            const auto k = static_cast<std::size_t>(p.wpis - 1);
            const int x = x0 + prn.MmX(WspCaly[k].x), y = y0 + prn.MmY(WspCaly[k].y) + dy;
            if (p.wCalosci)
                prn.Pisz(x, y, p.tekst);
            else
                prn.PiszWKratkach(x, y, p.tekst, KratkiCaly[k].szerokosc, KratkiCaly[k].komorek);
        }
        // The operation's square crossed by its two diagonals.
        const int x = x0 + prn.MmX(Wplata ? 48.0f : 43.0f), y = y0 + prn.MmY(25.0f) + dy;
        // The cross covers 5 x 4.5 mm from its corner, at 48 mm for a deposit or 43 mm for a
        // transfer, 25 mm down.
        const int szer = prn.MmX(5.0f), wys = prn.MmY(4.5f);
        painter.setPen(pioro);
        painter.drawLine(x, y, x + szer, y + wys);
        painter.drawLine(x + szer, y, x, y + wys);
    }
    painter.end();
    return true;
}

void TPrzelew::DrukujNaFormularzu(QPagedPaintDevice& drukarka) const {
    // The margins are read once for each job, in whole millimetres.
    const float lewy = static_cast<float>(Margines(1)), gorny = static_cast<float>(Margines(2));
    UstawZadanie(drukarka);
    TPrnExt prn(drukarka);  // its destructor ends the job, also when an error passes
    prn.Rozpocznij();
    prn.Czcionka() = QFont(QStringLiteral("Arial"));
    prn.Czcionka().setPointSize(10);
    const std::vector<PoleDruku> pola = Pola(*this, KwotaTekst());
    for (const float dy : {0.0f, 106.5f}) {
        for (const PoleDruku& p : pola) {
            const TWspPrzelewu& w = WspF120[static_cast<std::size_t>(p.wpis - 1)];
            // Texts are offset 65 mm right and 87 mm down from the paper's corner plus the
            // margins, and the copy is 106.5 mm lower. With zero margins, entry 1 is at (69.5,
            // 89.5) mm and its copy at (69.5, 196) mm.
            const float x = lewy + w.x + 65.0f, y = gorny + w.y + 87.0f + dy;
            if (p.wCalosci)
                prn.Pisz(p.tekst, x, y);
            else
                prn.PiszRozstrzelone(p.tekst, x, y);
        }
        const TWspPrzelewu& znak = WspF120[Wplata ? 15 : 14];
        // The X is written at 14 pt, then the size returns to 10 pt so the next pass writes its
        // texts at 10 pt.
        prn.Czcionka().setPointSize(14);
        prn.ZnakX(lewy + znak.x + 65.0f, gorny + znak.y + 87.0f + dy);
        prn.Czcionka().setPointSize(10);
    }
    prn.Zakoncz();
}
