#pragma once
// TMemoBox: a block of text lines in a frame, as the printed form shows its longer captions (a
// box title in bold followed by an explanation in plain text). With Html set, four-character
// tags switch styles in the middle of a line: "<+b>"/"<-b>" bold, "i" italic, "u" underline,
// "p" strike-out, "s" smaller text; they act across line ends until switched off. A "<" that
// does not start such a tag is drawn as it stands. Lines are not wrapped.
//
// Where every piece of text goes (its position, style and size) is worked out apart from the
// painting (Runs), so that the layout can be checked without a screen.
#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

enum THAlignment { haLeft, haCenter, haRight };
enum TVAlignment { vaTop, vaCenter, vaBottom, vaJustify };
enum TFrameLine : unsigned { flLeft = 1, flRight = 2, flTop = 4, flBottom = 8 };
Q_DECLARE_FLAGS(TFrameLines, TFrameLine)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFrameLines)

// A piece of one line drawn in one style: its text, the top-left corner of its first character,
// the style and the size in points.
struct TMemoRun {
    QString text;
    QPoint pos;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int size = 0;
    friend bool operator==(const TMemoRun&, const TMemoRun&) = default;
};

class TMemoBox : public QWidget {
    Q_OBJECT
public:
    explicit TMemoBox(QWidget* parent = nullptr);

    QStringList Lines() const { return lines_; }
    void SetLines(const QStringList& l);
    int GapX() const { return gapX_; }
    void SetGapX(int v);
    int GapY() const { return gapY_; }
    void SetGapY(int v);
    bool ThickTop() const { return thickTop_; }
    void SetThickTop(bool v);
    bool ThickBottom() const { return thickBottom_; }
    void SetThickBottom(bool v);
    bool Indent() const { return indent_; }
    void SetIndent(bool v);
    THAlignment HorAlignment() const { return horAlignment_; }
    void SetHorAlignment(THAlignment v);
    TVAlignment VertAlignment() const { return vertAlignment_; }
    void SetVertAlignment(TVAlignment v);
    QColor Color() const { return color_; }
    void SetColor(const QColor& c);
    TFrameLines Frame() const { return frame_; }
    void SetFrame(TFrameLines f);
    bool Html() const { return html_; }
    void SetHtml(bool v);
    // The text font is the widget's font ("Arial", 8 points after construction).

    // The pieces of text as painted, line after line.
    std::vector<TMemoRun> Runs() const;
    // The size of the smaller text for a font of n points.
    static int SmallSize(int n);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QStringList lines_;
    int gapX_ = 4;
    int gapY_ = 1;
    bool thickTop_ = false;
    bool thickBottom_ = false;
    bool indent_ = false;
    THAlignment horAlignment_ = haLeft;
    TVAlignment vertAlignment_ = vaTop;
    QColor color_;
    TFrameLines frame_ = flLeft | flRight | flTop | flBottom;
    bool html_ = false;
};
