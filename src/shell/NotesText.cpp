/*
 * Moves notes between their stored text and a Qt text view: showNotes chooses RTF, rich or plain
 * display, and notesToStore writes the document's HTML back for storing.
 */
#include "shell/NotesText.h"

#include <QTextDocument>
#include <QTextEdit>

#include "platform/RtfText.h"
#include "platform/Text.h"

namespace kalvar {

void showNotes(QTextEdit& view, const std::string& stored) {
    const QString text = QString::fromStdString(stored);
    if (isRtf(stored))
        view.setPlainText(QString::fromStdString(rtfToText(stored)));
    else if (Qt::mightBeRichText(text))
        view.setHtml(text);
    else
        view.setPlainText(text);
    view.document()->clearUndoRedoStacks();
    view.document()->setModified(false);
}

std::string notesToStore(const QTextDocument& document) {
    const QString html = document.toHtml();
    std::string out;
    out.reserve(static_cast<std::size_t>(html.size()));
    for (const char32_t cp : html.toUcs4()) {
        const std::string ch = utf8Of(cp);
        // ASCII and any character that fitsWin1250 accepts stay as UTF-8; any other code point,
        // say 20013, is written as "&#20013;".
        if (cp < 0x80 || fitsWin1250(ch))
            out += ch;
        else
            out += "&#" + std::to_string(static_cast<unsigned long>(cp)) + ";";
    }
    return out;
}

}  // namespace kalvar
