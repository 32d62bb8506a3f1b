// Draws the picture of the whole payment order: the two parts of the bank form (the order and
// its copy), 155 x 206 mm, with a frame and a caption for every row of cells the whole-form
// layout writes into. The cells come from the layout's own tables, so the texts fall into them.
//   przelew-tlo data/przelewUS.bmp
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "printing/przelew/Przelew.h"

namespace {

constexpr double kDpi = 200.0;
constexpr double kSzer = 155.0, kWys = 206.0;
// Where the layout's text origin lies on the picture, and the distance of the copy.
constexpr double kX0 = 7.0, kY0 = 5.0, kKopia = 102.8;

double Px(double mm) { return mm * kDpi / 25.4; }
QRectF Prost(double x, double y, double w, double h) { return {Px(x), Px(y), Px(w), Px(h)}; }

void Napis(QPainter& p, double x, double y, const QString& tekst, double pt = 5.5, bool gruby = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(pt);
    f.setBold(gruby);
    p.setFont(f);
    p.drawText(QPointF(Px(x), Px(y)), tekst);
}

// A row of `n` cells over `w` mm whose first character is written at (x, y): each cell
// begins 1.2 mm left of its character and the row is as tall as a line of 10 pt text.
void Kratki(QPainter& p, double x, double y, int n, double w, const QString& podpis) {
    const double krok = w / n, lewo = x - 1.2, gora = y - 0.8, wys = 5.4;
    p.drawRect(Prost(lewo, gora, w, wys));
    for (int i = 1; i < n; ++i) p.drawLine(QPointF(Px(lewo + i * krok), Px(gora + wys - 1.6)), QPointF(Px(lewo + i * krok), Px(gora + wys)));
    if (!podpis.isEmpty()) Napis(p, lewo, gora - 0.4, podpis);
}

void Czesc(QPainter& p, double dy, const QString& odcinek) {
    const auto pole = [&](int wpis, const QString& podpis) {
        const auto k = static_cast<std::size_t>(wpis - 1);
        Kratki(p, kX0 + WspCaly[k].x, kY0 + WspCaly[k].y + dy, KratkiCaly[k].komorek, KratkiCaly[k].szerokosc, podpis);
    };
    QPen gruba(Qt::black, Px(0.35));
    p.setPen(gruba);
    p.drawRect(Prost(2.0, dy + 0.8, kSzer - 4.0, kKopia - 2.4));
    p.setPen(QPen(Qt::black, Px(0.2)));
    pole(1, QStringLiteral("nazwa odbiorcy"));
    pole(2, QStringLiteral("nazwa odbiorcy cd."));
    pole(3, QStringLiteral("nr rachunku odbiorcy"));
    pole(5, QStringLiteral("kwota"));
    pole(6, QStringLiteral("nr rachunku zleceniodawcy (przelew) / kwota słownie (wpłata)"));
    pole(7, QStringLiteral("nazwa zleceniodawcy"));
    pole(8, QStringLiteral("nazwa zleceniodawcy cd."));
    pole(9, QStringLiteral("NIP lub PESEL zobowiązanego"));
    pole(10, QStringLiteral("typ"));
    pole(11, QStringLiteral("okres"));
    pole(12, QStringLiteral("symbol formularza"));
    pole(13, QStringLiteral("identyfikacja zobowiązania"));
    // The squares of the operation, where the layout puts its cross, and the currency.
    const double y = kY0 + 25.0 + dy;
    p.drawRect(Prost(kX0 + 43.0, y, 5.0, 4.5));
    p.drawRect(Prost(kX0 + 48.0, y, 5.0, 4.5));
    Napis(p, kX0 + 43.0, y - 0.4, QStringLiteral("P"));
    Napis(p, kX0 + 48.0, y - 0.4, QStringLiteral("W"));
    Napis(p, kX0 + 3.0, y + 2.4, QStringLiteral("PRZELEW (P) / WPŁATA (W)"), 6.5, true);
    Napis(p, kX0 + 3.0, y + 4.6, QStringLiteral("zaznacz rodzaj operacji"));
    Napis(p, kX0 + 58.0, y + 3.5, QStringLiteral("PLN"), 9.0, true);
    // Signature and stamp.
    p.drawRect(Prost(8.0, dy + 80.0, 68.0, 18.0));
    Napis(p, 9.0, dy + 97.0, QStringLiteral("pieczęć, data i podpis(y) zleceniodawcy"));
    p.drawRect(Prost(80.0, dy + 80.0, 68.0, 18.0));
    Napis(p, 81.0, dy + 97.0, QStringLiteral("stempel banku / poczty"));
    Napis(p, 9.0, dy + 78.6, QStringLiteral("POLECENIE PRZELEWU / WPŁATA GOTÓWKOWA  -  PODATKI"), 6.0, true);
    Napis(p, 110.0, dy + 78.6, odcinek, 6.0, true);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "użycie: przelew-tlo PLIK.bmp\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    QImage obraz(static_cast<int>(Px(kSzer) + 0.5), static_cast<int>(Px(kWys) + 0.5), QImage::Format_RGB32);
    obraz.fill(Qt::white);
    obraz.setDotsPerMeterX(static_cast<int>(kDpi / 0.0254 + 0.5));
    obraz.setDotsPerMeterY(static_cast<int>(kDpi / 0.0254 + 0.5));
    {
        QPainter p(&obraz);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        Czesc(p, 0.0, QStringLiteral("odcinek dla banku"));
        Czesc(p, kKopia, QStringLiteral("odcinek dla zleceniodawcy"));
        // Where the two parts are cut apart.
        p.setPen(QPen(Qt::black, Px(0.2), Qt::DashLine));
        p.drawLine(QPointF(0, Px(kKopia)), QPointF(Px(kSzer), Px(kKopia)));
    }
    const QImage mono = obraz.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    if (!mono.save(QString::fromLocal8Bit(argv[1]), "BMP")) {
        std::fprintf(stderr, "nie można zapisać %s\n", argv[1]);
        return 1;
    }
    return 0;
}
