#pragma once
// Writing on a printed page by millimetres, for documents drawn directly rather than through
// a report template (the payment order on its background or on the pre-printed form).
//
// TPitPrn works in millimetres from the paper's top left corner throughout and opens and
// closes the print job itself; TPrnExt adds letter-spaced text at the cell pitch of the
// pre-printed form F-120; TPrn converts millimetres but writes at device positions the caller
// has worked out, and spreads a text over a row of cells. A text is placed by its top left
// corner. The two classes round millimetres differently (TPitPrn truncates, TPrn rounds).
#include <QFont>
#include <QPainter>
#include <QString>
#include <cstdint>

class QPagedPaintDevice;

class TPitPrn {
public:
    // Writes on `device` (a printer, a PDF writer), which must outlive the object.
    explicit TPitPrn(QPagedPaintDevice& device);
    virtual ~TPitPrn();
    TPitPrn(const TPitPrn&) = delete;
    TPitPrn& operator=(const TPitPrn&) = delete;

    // Opens the job on the device and reads its resolution and printing offset.
    void Rozpocznij();
    // Closes the job when one is open; otherwise does nothing.
    void Zakoncz();
    bool Drukuje() const { return printing_; }

    // Millimetres to device units: resolution x mm / 25.4, truncated toward zero.
    int MmX(float mm) const;
    int MmY(float mm) const;
    // The text with its top left corner at (x, y) mm from the paper's corner; nothing when a
    // coordinate is negative.
    void Pisz(const QString& text, float x, float y);
    // The tick of a square: "X" at (x, y).
    void ZnakX(float x, float y) { Pisz(QStringLiteral("X"), x, y); }
    // The font of the next texts, for the caller to set family, size and style.
    QFont& Czcionka() { return font_; }

    int RozdzielczoscX() const { return dpiX_; }
    int RozdzielczoscY() const { return dpiY_; }
    int OffsetX() const { return offsetX_; }
    int OffsetY() const { return offsetY_; }

protected:
    QPagedPaintDevice& device_;
    QPainter painter_;
    QFont font_;
    bool printing_ = false;
    int dpiX_ = 0, dpiY_ = 0, offsetX_ = 0, offsetY_ = 0;
};

class TPrnExt : public TPitPrn {
public:
    using TPitPrn::TPitPrn;
    static constexpr float Skok = 4.98f;  // mm between the cells of form F-120

    // Character i of the text (from 0) at (x + i x 4.98 mm, y).
    void PiszRozstrzelone(const QString& text, float x, float y);
};

class TPrn {
public:
    // Writes with a painter the caller has begun on the printer.
    explicit TPrn(QPainter& painter) : painter_(painter) {}

    void UstawDpiX(int dpi) { dpiX_ = dpi; }
    void UstawDpiY(int dpi) { dpiY_ = dpi; }
    // Resolution x mm / 25.4, held in single precision, then to the nearest integer (a half
    // to the even one).
    int MmX(float mm) const;
    int MmY(float mm) const;

    // 0 texts as they are, 1 upper case, 2 lower case.
    std::uint8_t WielkoscLiter = 0;
    QString ZmienWielkosc(const QString& text) const;

    // The text (in the letter case) with its top left corner at device position (x, y).
    void Pisz(int x, int y, const QString& text);
    // The text over a row of `komorek` cells `szerokosc` mm wide: character i at
    // (x + MmX(i x szerokosc / komorek), y); characters past the last cell go on at the same
    // step.
    void PiszWKratkach(int x, int y, const QString& text, float szerokosc, int komorek);

private:
    QPainter& painter_;
    int dpiX_ = 0, dpiY_ = 0;
};
