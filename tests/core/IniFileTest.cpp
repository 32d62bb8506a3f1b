/*
 * Checks the ini reader and writer. Section and key names match without regard to case, values are
 * trimmed, and missing or non-numeric values fall back to the defaults. Writing changes lines in
 * place, appends new keys at the end of their section and new sections at the end of the text, and
 * keeps comments and order. Text read from any mix of UTF-8 lines, code page 1250 lines and byte
 * order marks must read the same, and is written back as UTF-8 that stays stable over further
 * saves.
 */
#include "core/IniFile.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

using kalvar::IniFile;

namespace {

// The folder name joins the run's random seed and the test's name, so different tests and repeated
// runs each get their own file.
std::filesystem::path TempFile(const char* name) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("kalvar-ini-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::create_directories(dir);
  return dir / name;
}

}  // namespace

TEST(IniFile, ReadsKeysWithoutRegardToCaseAndGivesDefaults) {
  IniFile ini;
  // The input mixes CRLF and LF line ends, a value with blanks around it, and a value that is not
  // a number.
  ini.parse("[Baza]\r\nPlik = /data/kalvar.fdb \r\n[config]\nDUPLEX=2\nCien=1\nDrukNrRef=0\nSprawdzWersje=7\nBad=x1\n");
  EXPECT_EQ(ini.readString("baza", "plik", ""), "/data/kalvar.fdb");
  EXPECT_EQ(ini.readInteger("Config", "Duplex", 0), 2);
  EXPECT_TRUE(ini.readBool("Config", "Cien", false));
  EXPECT_FALSE(ini.readBool("Config", "DrukNrRef", true));
  EXPECT_TRUE(ini.readBool("Config", "SprawdzWersje", false));  // any non-zero integer
  // "x1" is not an integer, so the default comes back.
  EXPECT_EQ(ini.readInteger("Config", "Bad", 42), 42);
  EXPECT_TRUE(ini.readBool("Config", "Bad", true));
  EXPECT_EQ(ini.readString("Font", "Name", "Arial"), "Arial");
  EXPECT_EQ(ini.readInteger("Form", "Top", 70), 70);
  EXPECT_FALSE(ini.hasKey("Baza", "Brak"));
}

TEST(IniFile, WritingKeepsOtherSectionsCommentsAndOrder) {
  IniFile ini;
  ini.parse("; Kalvar\n[Baza]\nPlik=a.fdb\n\n[Marginesy]\nLewy=5\nGorny=7\n\n[Config]\nCien=0\n");
  // The section and key differ only in case, so the existing Cien line is changed instead of a new
  // one being added. The new key in Baza goes at the end of that section, before its blank line,
  // and the unknown sections Form and Default are appended in the order written.
  ini.writeBool("CONFIG", "cien", true);
  ini.writeString("Baza", "Nowy", "x");
  ini.writeInteger("Form", "Top", 70);
  ini.writeString("Default", "Miasto", "ŁÓDŹ");
  EXPECT_EQ(ini.text(),
            "; Kalvar\n[Baza]\nPlik=a.fdb\nNowy=x\n\n[Marginesy]\nLewy=5\nGorny=7\n\n[Config]\nCien=1\n"
            "[Form]\nTop=70\n[Default]\nMiasto=ŁÓDŹ\n");
  ini.writeBool("Config", "Cien", false);
  // Booleans are stored as "1" and "0".
  EXPECT_EQ(ini.readString("Config", "Cien", ""), "0");
}

TEST(IniFile, ValueWithLineBreakStaysOneLine) {
  IniFile ini;
  // The inner line break becomes a space and the trailing ones leave nothing, so "a\nb=c\r\n"
  // reads back as "a b=c", and "b=c" never becomes a key of its own.
  ini.writeString("Default", "Gmina", "a\nb=c\r\n");
  IniFile again;
  again.parse(ini.text());
  EXPECT_EQ(again.readString("Default", "Gmina", ""), "a b=c");
  EXPECT_FALSE(again.hasKey("Default", "b"));
}

TEST(IniFile, SaveAndLoadRoundTripAndCp1250File) {
  const auto path = TempFile("Kalvar.ini");
  IniFile ini;
  ini.writeString("Default", "Wojew", "ŚLĄSKIE");
  ini.writeBool("Config", "UpoWPrzegladarce", true);
  ASSERT_TRUE(ini.save(path.string()));
  IniFile back;
  ASSERT_TRUE(back.load(path.string()));
  EXPECT_EQ(back.readString("default", "wojew", ""), "ŚLĄSKIE");
  EXPECT_TRUE(back.readBool("Config", "UpoWPrzegladarce", false));

  // An ini written by an 8-bit editor in code page 1250.
  std::ofstream(path, std::ios::binary) << "[Default]\r\nMiasto=\xA3\xF3" "d\x9F\r\n";
  ASSERT_TRUE(back.load(path.string()));
  // The 8-bit line is expected to read as the same word as its UTF-8 spelling.
  EXPECT_EQ(back.readString("Default", "Miasto", ""), "Łódź");
  std::filesystem::remove_all(path.parent_path());
}

TEST(IniFile, EncodingIsDecidedLineByLineAndSavedAsUtf8) {
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"UTF-8 lines and one CP1250 line",
       "[Default]\r\nMiasto=ŁÓDŹ\r\nGmina=\xA3\xF3" "d\x9F\r\nUlica=ŻYTNIA\r\n"},
      {"a BOM, then a CP1250 line",
       "\xEF\xBB\xBF[Default]\nGmina=\xA3\xF3" "d\x9F\nMiasto=ŁÓDŹ\nUlica=ŻYTNIA\n"},
      {"two BOMs before the first section", "\xEF\xBB\xBF\xEF\xBB\xBF[Default]\nMiasto=ŁÓDŹ\nGmina=Łódź\nUlica=ŻYTNIA"},
      {"a BOM inside the file", "[Default]\nMiasto=ŁÓDŹ\n\xEF\xBB\xBFGmina=Łódź\nUlica=ŻYTNIA\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    IniFile ini;
    ini.parse(c.text);
    EXPECT_EQ(ini.readString("Default", "Miasto", ""), "ŁÓDŹ");
    EXPECT_EQ(ini.readString("Default", "Gmina", ""), "Łódź");
    EXPECT_EQ(ini.readString("Default", "Ulica", ""), "ŻYTNIA");
    // What is written back reads the same, and is UTF-8 throughout.
    IniFile again;
    again.parse(ini.text());
    EXPECT_EQ(again.readString("Default", "Miasto", ""), "ŁÓDŹ");
    EXPECT_EQ(again.readString("Default", "Gmina", ""), "Łódź");
    // No byte order mark survives in the written text, whether the source had one, two, or one in
    // the middle.
    EXPECT_EQ(ini.text().find("\xEF\xBB\xBF"), std::string::npos);
  }
}

TEST(IniFile, ALineReadsTheSameAfterASaveWhateverStandsBeforeItsByteOrderMark) {
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"a line end before the mark", "[Default]\nMiasto=ŁÓDŹ\n\r\xEF\xBB\xBFGmina=Łódź\n"},
      {"blanks before the mark", "[Default]\nMiasto=ŁÓDŹ\n \t\xEF\xBB\xBF Gmina=Łódź\n"},
      {"a section after a line end and a mark", "\r\xEF\xBB\xBF[Default]\r\nMiasto=ŁÓDŹ\r\nGmina=Łódź\r\n"},
      {"the mark of the file, then one on a line", "\xEF\xBB\xBF[Default]\nMiasto=ŁÓDŹ\n\xEF\xBB\xBF\rGmina=Łódź\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    IniFile first;
    first.parse(c.text);
    IniFile second;
    // Each output is parsed again: the first save settles the text, and the later saves must
    // reproduce it byte for byte.
    second.parse(first.text());
    IniFile third;
    third.parse(second.text());
    for (const IniFile* ini : {&first, &second, &third}) {
      EXPECT_EQ(ini->readString("Default", "Miasto", ""), "ŁÓDŹ");
      EXPECT_EQ(ini->readString("Default", "Gmina", ""), "Łódź");
    }
    EXPECT_EQ(second.text(), first.text());
    EXPECT_EQ(third.text(), first.text());
  }
  // A comment keeps its bytes, the mark among them, from one save to the next.
  IniFile komentarz;
  komentarz.parse("[Default]\n\r\xEF\xBB\xBF; uwaga\n");
  const std::string zapis = komentarz.text();
  komentarz.parse(zapis);
  EXPECT_EQ(komentarz.text(), zapis);
}

TEST(IniFile, MissingFileOrFolder) {
  IniFile ini;
  ini.writeString("A", "b", "c");
  EXPECT_FALSE(ini.load("/nonexistent/folder/Kalvar.ini"));
  // The keys written before the failed load are gone.
  EXPECT_EQ(ini.readString("A", "b", "def"), "def");  // a failed load leaves no old keys
  EXPECT_FALSE(ini.save("/nonexistent/folder/Kalvar.ini"));
}

TEST(IniFile, FailedSaveLeavesTheOldFileWhole) {
  const auto path = TempFile("Kalvar.ini");
  IniFile ini;
  ini.writeString("Baza", "Plik", "old.fdb");
  ASSERT_TRUE(ini.save(path.string()));
  // A folder in the way of the file's new content: the write cannot replace it.
  std::filesystem::create_directory(path.string() + ".tmp");
  ini.writeString("Baza", "Plik", "new.fdb");
  // The save fails, yet the file at the path still loads with the old value, as the check below
  // shows.
  EXPECT_FALSE(ini.save(path.string()));
  IniFile back;
  ASSERT_TRUE(back.load(path.string()));
  EXPECT_EQ(back.readString("Baza", "Plik", ""), "old.fdb");
  std::filesystem::remove_all(path.parent_path());
}
