#pragma once
// The preview window of prepared pages: zoom, pages, printing (with the duplex option of
// Kalvar.ini set on the printer) and saving as PDF under a proposed file name.
#include <string>

class QWidget;

namespace kalvar::report {

class Report;

// Shows the preview modally; returns when the user closes it.
void showPreview(const Report& report, const std::string& pdfName, int duplexOption, QWidget* parent = nullptr);

}  // namespace kalvar::report
