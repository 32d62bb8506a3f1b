/*
 * Draws text onto a paged Qt device at positions given in millimetres. TPitPrn converts them by
 * truncation and subtracts the device offsets that Rozpocznij reads, while TPrn converts by
 * rounding and applies the letter-case setting. Rozpocznij must run before drawing; otherwise
 * TPitPrn::Pisz draws nothing.
 */
#include "printing/PitPrn.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <cmath>
#include <stdexcept>

#include "printing/report/Device.h"

namespace {

// Truncates toward zero: 300 dpi and 10 mm give 118.11, which becomes 118.
int Obciete(int dpi, float mm) { return static_cast<int>(std::trunc(static_cast<double>(dpi) * mm / 25.4)); }

// The product is first narrowed to float; then 118.6 gives 119 where Obciete would give 118.
int Zaokraglone(int dpi, float mm) {
    const float v = static_cast<float>(static_cast<double>(dpi) * mm / 25.4);
    return static_cast<int>(std::nearbyint(v));  // the default rounding: a half to the even one
}

// Writes with the text's top left corner at the device position.
void NaRogu(QPainter& p, const QFont& font, double x, double y, const QString& text) {
    p.setFont(font);
    p.setPen(Qt::black);
    // drawText places the baseline at the point, so the ascent is added to put the text's top at
    // y.
    p.drawText(QPointF(x, y + QFontMetricsF(font, p.device()).ascent()), text);
}

}  // namespace

TPitPrn::TPitPrn(QPagedPaintDevice& device) : device_(device), font_(QStringLiteral("DejaVu Sans"), 10) {}

// Ends any painting still open, so the page is finished when the object goes.
TPitPrn::~TPitPrn() { Zakoncz(); }

void TPitPrn::Rozpocznij() {
    if (printing_) return;
    if (!painter_.begin(&device_)) throw std::runtime_error("Nie można rozpocząć wydruku");
    printing_ = true;
    // Resolution and offsets are read only after begin has succeeded on the device.
    const kalvar::report::DeviceMetrics m = kalvar::report::deviceMetrics(device_);
    dpiX_ = m.dpiX;
    dpiY_ = m.dpiY;
    offsetX_ = m.offsetX;
    offsetY_ = m.offsetY;
}

void TPitPrn::Zakoncz() {
    if (!printing_) return;
    painter_.end();
    printing_ = false;
}

int TPitPrn::MmX(float mm) const { return Obciete(dpiX_, mm); }
int TPitPrn::MmY(float mm) const { return Obciete(dpiY_, mm); }

void TPitPrn::Pisz(const QString& text, float x, float y) {
    // Negative coordinates, and calls made before Rozpocznij or after Zakoncz, draw nothing.
    if (x < 0 || y < 0 || !printing_) return;
    NaRogu(painter_, font_, MmX(x) - offsetX_, MmY(y) - offsetY_, text);
}

void TPrnExt::PiszRozstrzelone(const QString& text, float x, float y) {
    const QList<uint> znaki = text.toUcs4();
    // toUcs4 keeps a character outside the BMP as one code point, so it takes one step and is not
    // split.
    for (qsizetype i = 0; i < znaki.size(); ++i) {
        const char32_t c = znaki[i];
        // The i-th code point goes at x plus i times Skok millimetres.
        Pisz(QString::fromUcs4(&c, 1), x + static_cast<float>(i) * Skok, y);
    }
}

int TPrn::MmX(float mm) const { return Zaokraglone(dpiX_, mm); }
int TPrn::MmY(float mm) const { return Zaokraglone(dpiY_, mm); }

QString TPrn::ZmienWielkosc(const QString& text) const {
    switch (WielkoscLiter) {
        case 1: return text.toUpper();
        case 2: return text.toLower();
        default: return text;
    }
}

void TPrn::Pisz(int x, int y, const QString& text) { NaRogu(painter_, painter_.font(), x, y, ZmienWielkosc(text)); }

void TPrn::PiszWKratkach(int x, int y, const QString& text, float szerokosc, int komorek) {
    if (komorek <= 0) return;
    // Each cell's width in millimetres; each character's offset is converted on its own, so
    // rounding does not build up across the cells.
    const float krok = szerokosc / static_cast<float>(komorek);
    const QList<uint> znaki = ZmienWielkosc(text).toUcs4();
    for (qsizetype i = 0; i < znaki.size(); ++i) {
        const char32_t c = znaki[i];
        NaRogu(painter_, painter_.font(), x + MmX(static_cast<float>(i) * krok), y, QString::fromUcs4(&c, 1));
    }
}
