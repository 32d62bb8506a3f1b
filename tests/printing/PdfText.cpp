/*
 * Reads a PDF back for tests. The text and the word boxes come from poppler's pdftotext, the
 * creator from pdfinfo, and the mapped characters from the file's own streams. A shared runner
 * starts a tool, waits up to a minute and hands back its standard output. pdfWords parses the
 * -bbox output line by line, counting pages and turning each box from points into millimetres.
 * pdfCharacters inflates each stream and collects the Unicode targets of its ToUnicode entries.
 */
#include "printing/PdfText.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <fstream>
#include <regex>
#include <sstream>

namespace kalvar::test {
namespace {

// Output is read whatever the exit status, so a tool that cannot start yields an empty string.
std::string Run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return p.readAllStandardOutput().toStdString();
}

// PDF points are 1/72 inch: 72 pt becomes 25.4 mm, and 10 pt about 3.53 mm.
double Mm(const std::string& pt) { return std::stod(pt) * 25.4 / 72.0; }

std::string Unescape(std::string s) {
    // &amp; comes last, so the ampersands it yields are not read again by the earlier entities'
    // passes.
    static const std::pair<const char*, const char*> ents[] = {{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""},
                                                               {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [e, c] : ents)
        for (std::size_t i; (i = s.find(e)) != std::string::npos;) s.replace(i, std::strlen(e), c);
    return s;
}

}  // namespace

std::optional<std::string> pdfToolsMissing() {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty() || QStandardPaths::findExecutable("pdfinfo").isEmpty())
        return std::string("pdftotext and pdfinfo (poppler-utils) are not installed");
    return std::nullopt;
}

std::string pdfText(const std::string& path) {
    return Run("pdftotext", {"-enc", "UTF-8", QString::fromStdString(path), "-"});
}

std::vector<PdfWord> pdfWords(const std::string& path) {
    const std::string html = Run("pdftotext", {"-bbox", "-enc", "UTF-8", QString::fromStdString(path), "-"});
    std::vector<PdfWord> words;
    static const std::regex page("<page ");
    static const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    std::istringstream in(html);
    std::string line;
    int pageNo = 0;
    while (std::getline(in, line)) {
        // The counter rises before words are matched, so the words of the first page get 1.
        if (std::regex_search(line, page)) ++pageNo;
        std::smatch m;
        if (std::regex_search(line, m, word))
            words.push_back({pageNo, Mm(m[1]), Mm(m[2]), Mm(m[3]), Mm(m[4]), Unescape(m[5])});
    }
    return words;
}

std::set<char32_t> pdfCharacters(const std::string& path) {
    QFile f(QString::fromStdString(path));
    f.open(QIODevice::ReadOnly);
    const QByteArray pdf = f.readAll();
    std::set<char32_t> out;
    static const QRegularExpression hex("<([0-9A-Fa-f]{4})>");
    // at += 7 steps past "stream\n"; the data runs up to the next "endstream".
    for (qsizetype at = 0; (at = pdf.indexOf("stream\n", at)) >= 0;) {
        at += 7;
        const qsizetype end = pdf.indexOf("endstream", at);
        if (end < 0) break;
        // qUncompress wants the size first; it grows its buffer past a small guess.
        QByteArray packed("\x00\x01\x00\x00", 4);
        packed += pdf.mid(at, end - at);
        const QByteArray data = qUncompress(packed);
        // A stream that does not inflate is read as it stands, which covers uncompressed ones.
        const QString text = QString::fromLatin1(data.isEmpty() ? pdf.mid(at, end - at) : data);
        if (!text.contains("beginbf")) continue;
        for (const QString& line : text.split('\n')) {
            // "<from> <to> [<u> ...]" and "<from> <to> <u>" of a range, "<glyph> <u>" of a char.
            auto tokens = hex.globalMatch(line);
            std::vector<char32_t> codes;
            while (tokens.hasNext()) codes.push_back(tokens.next().captured(1).toUInt(nullptr, 16));
            // Three or more codes on a line are a range whose first two are source codes, so
            // "<0003> <0005> <0041>" adds only 0x41; with fewer, the first code is the glyph.
            const std::size_t skip = codes.size() >= 3 ? 2 : 1;
            for (std::size_t i = skip; i < codes.size(); ++i) out.insert(codes[i]);
        }
    }
    return out;
}

std::string pdfCreator(const std::string& path) {
    std::istringstream in(Run("pdfinfo", {QString::fromStdString(path)}));
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("Creator:", 0) == 0) {
            // Skips the padding after the eight-character label; a label with nothing after it
            // gives an empty string.
            const auto p = line.find_first_not_of(' ', 8);
            return p == std::string::npos ? std::string() : line.substr(p);
        }
    return {};
}

}  // namespace kalvar::test
