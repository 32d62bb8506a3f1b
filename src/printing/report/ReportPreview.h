#pragma once
// The preview window of prepared pages: zoom, pages, printing (with the duplex option of
// Kalvar.ini set on the printer) and saving as PDF under a proposed file name.
#include <string>

class QWidget;

namespace kalvar::report {

class Report;

// The folder "Zapisz PDF" and "Zapisz XML" propose: the user's documents folder when it exists,
// else the home folder (a folder that is not there would leave the file dialog in the working
// directory).
std::string folderZapisu();

// Shows the preview modally; returns when the user closes it.
void showPreview(const Report& report, const std::string& pdfName, int duplexOption, QWidget* parent = nullptr);

}  // namespace kalvar::report
