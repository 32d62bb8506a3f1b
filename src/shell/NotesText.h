#pragma once
// Notes of sets and taxpayers as they are stored (column NOTATKI): rich text as Qt writes it.
// Every view of notes, editable or read-only, is filled by showNotes, so that older notes
// stored as RTF and notes of plain text show the same everywhere.
#include <string>

class QTextDocument;
class QTextEdit;

namespace kalvar {

// Fills the view: rich text as rich text, an RTF note as its plain text, anything else as
// plain text. The view's undo history starts afresh and it counts as unmodified.
void showNotes(QTextEdit& view, const std::string& stored);

// The document as it is stored: Qt's rich text, every character that the database's code page
// cannot hold written as a character reference, so that nothing typed is lost.
std::string notesToStore(const QTextDocument& document);

}  // namespace kalvar
