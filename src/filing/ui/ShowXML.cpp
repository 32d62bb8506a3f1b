/*
 * A read-only viewer for an XML text. Wypelnij picks what to show: indented XML, a byte-level
 * UTF-8 re-encoding, or the raw bytes. It also sets the caption, and Pokaz adds the modal run.
 * DekodujUtf8 is the fallback when the text is not valid UTF-8.
 */
#include "filing/ui/ShowXML.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Text.h"
#include "platform/xml/XmlWriter.h"

TShowXML::TShowXML(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ShowXML"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  okBtn_ = new QPushButton(QStringLiteral("&Zamknij"), this);
  okBtn_->setObjectName(QStringLiteral("OkBtn"));
  okBtn_->setDefault(true);
  connect(okBtn_, &QPushButton::clicked, this, &QDialog::accept);
  mXml_ = new QPlainTextEdit(this);
  mXml_->setObjectName(QStringLiteral("mXml"));
  mXml_->setReadOnly(true);
  // No wrapping and a fixed-width system font keep each indented XML line aligned.
  mXml_->setLineWrapMode(QPlainTextEdit::NoWrap);
  mXml_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  auto* gora = new QHBoxLayout;
  gora->addWidget(okBtn_);
  gora->addStretch(1);
  auto* uklad = new QVBoxLayout(this);
  uklad->addLayout(gora);
  uklad->addWidget(mXml_, 1);
  resize(900, 620);
}

void TShowXML::Wypelnij(const std::string& tytul, const std::string& xml) {
  std::string tekst;
  // Only valid UTF-8 is handed to the parser, so invalid bytes never reach it; toString(true)
  // gives the indented form.
  if (!xml.empty() && kalvar::isValidUtf8(xml)) tekst = kalvar::XmlDocument::parse(xml).toString(true);
  if (tekst.empty()) tekst = DekodujUtf8(xml);
  if (tekst.empty()) tekst = xml;
  setWindowTitle(QString::fromStdString(tytul));
  mXml_->setPlainText(QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size())));
}

int TShowXML::Pokaz(const std::string& tytul, const std::string& xml) {
  Wypelnij(tytul, xml);
  return exec();
}

std::string TShowXML::DekodujUtf8(std::string_view t) {
  std::string w;
  std::size_t i = 0;
  while (i < t.size()) {
    const auto b = static_cast<unsigned char>(t[i]);
    if (b < 0x80) {
      w.push_back(static_cast<char>(b));
      ++i;
      continue;
    }
    // The length comes from bit 5 alone: 0xC5 gives 2 and 0xE2 gives 3. The lead byte keeps its
    // low 5 or 4 bits as the first payload bits.
    const std::size_t n = (b & 0x20) ? 3 : 2;
    if (i + n > t.size()) break;
    char32_t c = n == 3 ? (b & 0x0F) : (b & 0x1F);
    bool dobry = true;
    for (std::size_t k = 1; k < n; ++k) {
      const auto d = static_cast<unsigned char>(t[i + k]);
      if ((d & 0xC0) != 0x80) {
        dobry = false;
        break;
      }
      c = (c << 6) | (d & 0x3F);
    }
    if (!dobry) break;
    i += n;
    // Code points D800 to DFFF are UTF-16 surrogate halves, which UTF-8 may not encode, so each
    // becomes '?'.
    if (c >= 0xD800 && c <= 0xDFFF) {
      w.push_back('?');
    } else if (c < 0x80) {
      w.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      w.push_back(static_cast<char>(0xC0 | (c >> 6)));
      w.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      w.push_back(static_cast<char>(0xE0 | (c >> 12)));
      w.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      w.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return w;
}
