// Sending to the local gateway double and checking the status, on the database: what each
// answer leaves in EPITY and on the set, and that the attempt is committed before the request.
#include "filing/Wysylka.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/dictionaries/rokPliki.h"
#include "filing/Koperty.h"
#include "support/GatewayAnswers.h"
#include "support/StorageFixture.h"
#include "support/net/GatewayDouble.h"

namespace {

namespace fs = std::filesystem;
using kalvar::test::GatewayDouble;
using namespace kalvar::test;

constexpr int kZest = 40;
const std::string kDokument =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Deklaracja xmlns=\"urn:test\"><Imie>ŁUKASZ ŻÓŁĆ</Imie></Deklaracja>";

class Wysylka : public StorageTest {
protected:
    static void SetUpTestSuite() { bramka_ = new GatewayDouble; }
    static void TearDownTestSuite() {
        delete bramka_;
        bramka_ = nullptr;
    }

    void SetUp() override {
        StorageTest::SetUp();
        if (IsSkipped()) return;
        std::string t = (fs::temp_directory_path() / "kalvar-wysylka-XXXXXX").string();
        ASSERT_NE(mkdtemp(t.data()), nullptr);
        folder_ = t;
        UstawKatalogProgramu(folder_ + "/");
        Ini(bramka_->url(), bramka_->caFile());
        bramka_->onRequest(nullptr);
        db().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, WYSLANO, NR_REFER) VALUES (" +
                  std::to_string(kZest) + ", 2023, 'PIT-37', '30', 'N', 'STARY')");
    }
    void TearDown() override {
        if (!folder_.empty()) {
            UstawKatalogProgramu("");
            std::error_code ec;
            fs::remove_all(folder_, ec);
        }
        StorageTest::TearDown();
    }

    void Ini(const std::string& produkcja, const std::string& ca, const std::string& test = "") {
        std::ofstream(folder_ + "/Kalvar.ini") << "[Bramka]\nProdukcja=" << produkcja << "\nCA=" << ca
                                               << (test.empty() ? "" : "\nTest=" + test) << "\n";
    }
    std::string Zestaw(const char* kolumna) {
        std::string v;
        kalvar::db::Statement st(db().connection(), std::string("SELECT ") + kolumna + " FROM ZESTAW WHERE ZEST_ID = ?");
        kalvar::db::Transaction tr(db().connection(), kalvar::db::Isolation::ReadCommitted);
        st.setInt(0, kZest);
        if (auto r = st.first(tr)) v = r->getString(0);
        tr.commit();
        return v;
    }
    std::vector<recEPity> Wiersze() { return ed_->OpenEPity(kZest); }

    static GatewayDouble* bramka_;
    std::string folder_;
};

GatewayDouble* Wysylka::bramka_ = nullptr;

TEST_P(Wysylka, EachAnswerLeavesItsRowAndTheSetsFlags) {
    struct Przypadek {
        const char* co;
        GatewayDouble::Answer odpowiedz;
        bool przyjeta;
        int status;
        const char* nrRef;      // of the row
        const char* wyslano;    // the set's flag afterwards
        const char* nrZestawu;  // the set's number afterwards
    };
    const std::string dt = "<!DOCTYPE x [<!ENTITY e \"200\">]>";
    const Przypadek przypadki[] = {
        {"301", {200, OdpowiedzWysylki("ref-301", 301)}, true, 301, "ref-301", "T", "STARY"},
        {"200", {200, OdpowiedzWysylki("ref-200", 200)}, true, 200, "ref-200", "T", "ref-200"},
        {"400", {200, OdpowiedzWysylki("ref-400", 400)}, true, 400, "ref-400", "N", "STARY"},
        {"399", {200, OdpowiedzWysylki("ref-399", 399)}, true, 399, "ref-399", "N", "STARY"},
        {"prefix a:", {200, OdpowiedzWysylki("ref-a", 302, "sendUnsignDocumentResponse", "a")}, true, 302, "ref-a", "T",
         "STARY"},
        {"not XML", {200, "Service Unavailable"}, false, 0, "", "N", "STARY"},
        {"DOCTYPE", {200, dt + OdpowiedzWysylki("ref-dt", 200).substr(38)}, false, 0, "", "N", "STARY"},
        {"another element", {200, OdpowiedzWysylki("ref-x", 200, "sendDocumentResponse")}, false, 0, "", "N", "STARY"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.co);
        db().exec("DELETE FROM EPITY");
        db().exec("UPDATE ZESTAW SET WYSLANO = 'T', NR_REFER = 'STARY' WHERE ZEST_ID = " + std::to_string(kZest));
        bramka_->script(GatewayDouble::kSendUnsign, p.odpowiedz);
        std::vector<std::string> postep;
        TWysylka w;
        w.Postep = [&](const std::string& l) { postep.push_back(l); };
        const TWynikWysylki wynik = w.Wyslij(kZest, kDokument, false);
        EXPECT_EQ(wynik.Przyjeta, p.przyjeta) << wynik.Blad;
        EXPECT_EQ(wynik.Blad.empty(), p.przyjeta) << wynik.Blad;
        const auto rows = Wiersze();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].Nr_Wpis, wynik.NrWpis);
        EXPECT_EQ(rows[0].Status, p.status);
        EXPECT_EQ(rows[0].Nr_Refer, p.nrRef);
        EXPECT_EQ(rows[0].Rodz, "U");
        EXPECT_EQ(rows[0].Xml_Send, kDokument);
        EXPECT_EQ(rows[0].Xml_Send_PL, kDokument);
        EXPECT_EQ(rows[0].Xml_Answ, p.odpowiedz.body);
        EXPECT_EQ(rows[0].Xml_Answ_PL, p.odpowiedz.body);
        EXPECT_EQ(rows[0].Data_Wysl, kalvar::Date::today());
        if (!p.przyjeta) {
            EXPECT_EQ(rows[0].Opis_Stat, "Odpowiedź bramki nie zawiera elementu sendUnsignDocumentResponse.");
        }
        EXPECT_EQ(Zestaw("WYSLANO"), p.wyslano);
        EXPECT_EQ(Zestaw("NR_REFER"), p.nrZestawu);
        EXPECT_EQ(postep, (std::vector<std::string>{"Trwa wysyłanie...", "Odpowiedź serwera: HTTP/1.1 200 OK",
                                                    "Rozłączanie...", "Rozłączono", ""}));
    }
}

TEST_P(Wysylka, TheAttemptIsCommittedBeforeTheRequestAndTheDocumentGoesOutWhole) {
    // The double looks at the database through a connection of its own while it answers.
    std::vector<std::string> widziane;
    bramka_->onRequest([&](const GatewayDouble::Request&) {
        kalvar::db::Statement st(db().connection(), "SELECT STATUS, OPIS_STAT, NR_REFER FROM EPITY WHERE ZEST_ID = ?");
        kalvar::db::Transaction tr(db().connection(), kalvar::db::Isolation::ReadCommitted);
        st.setInt(0, kZest);
        for (const auto& r : st.open(tr).all())
            widziane.push_back(std::to_string(r.getInt(0)) + "|" + r.getString(1) + "|" + r.getString(2));
        tr.commit();
    });
    TWysylka w;
    const TWynikWysylki wynik = w.Wyslij(kZest, kDokument, false);
    bramka_->onRequest(nullptr);
    ASSERT_TRUE(wynik.Przyjeta) << wynik.Blad;
    EXPECT_EQ(widziane, (std::vector<std::string>{"0|Brak odpowiedzi bramki|"}));

    const auto req = bramka_->requests().back();
    EXPECT_EQ(req.operation, "urn:sendUnsignDocument");
    EXPECT_EQ(req.soapActionLines, 1);
    EXPECT_EQ(req.contentType, "text/xml");
    EXPECT_EQ(req.accept, "text/html");
    EXPECT_EQ(req.document, kDokument);
    EXPECT_EQ(req.body, KopertaSendUnsignDocument(kalvar::gateway::Base64(kDokument)));
    // The double's own number, on the row; the set keeps its own until a receipt.
    EXPECT_EQ(Wiersze().at(0).Nr_Refer, bramka_->given().back());

    // A certificate-signed document goes by sendDocument.
    const TWynikWysylki podpisany = w.Wyslij(kZest, kDokument, true);
    EXPECT_TRUE(podpisany.Przyjeta) << podpisany.Blad;
    EXPECT_EQ(bramka_->requests().back().operation, "urn:sendDocument");
    EXPECT_EQ(Wiersze().size(), 2u);
}

TEST_P(Wysylka, AFailedRequestLeavesTheAttemptWithItsCauseAndTheSetUnchanged) {
    struct Przypadek {
        const char* co;
        std::string adres, ca;
        bool skrypt500;
        const char* przyczyna;  // a part of the cause
    };
    const Przypadek przypadki[] = {
        {"HTTP 500", bramka_->url(), bramka_->caFile(), true, "500"},
        {"unknown CA", bramka_->url(), bramka_->untrustedCaFile(), false, "Nie udało się połączyć"},
        {"wrong host", bramka_->url("localhost"), bramka_->caFile(), false, "Nie udało się połączyć"},
        {"plain http", "http://127.0.0.1:" + std::to_string(bramka_->port()) + "/uslugi/dokumenty", bramka_->caFile(),
         false, "Nie udało się połączyć"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.co);
        db().exec("DELETE FROM EPITY");
        Ini(p.adres, p.ca);
        if (p.skrypt500) bramka_->script(GatewayDouble::kSendUnsign, {500, "<awaria/>"});
        const std::size_t przed = bramka_->requests().size();
        std::vector<std::string> postep;
        TWysylka w;
        w.Postep = [&](const std::string& l) { postep.push_back(l); };
        const TWynikWysylki wynik = w.Wyslij(kZest, kDokument, false);
        EXPECT_FALSE(wynik.Przyjeta);
        EXPECT_NE(wynik.Blad.find(p.przyczyna), std::string::npos) << wynik.Blad;
        const auto rows = Wiersze();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].Status, 0);
        EXPECT_EQ(rows[0].Opis_Stat, wynik.Blad);
        EXPECT_EQ(rows[0].Nr_Refer, "");
        EXPECT_EQ(rows[0].Xml_Send, kDokument);
        EXPECT_EQ(rows[0].Xml_Answ, p.skrypt500 ? "<awaria/>" : "");
        EXPECT_EQ(Zestaw("WYSLANO"), "N");
        EXPECT_EQ(Zestaw("NR_REFER"), "STARY");
        // The document reached no one whose certificate was not verified.
        EXPECT_EQ(bramka_->requests().size(), przed + (p.skrypt500 ? 1 : 0));
        EXPECT_EQ(postep.front(), "Trwa wysyłanie...");
    }
}

TEST_P(Wysylka, StatusChecksGoToTheRowsGatewayAndAreRecordedAsNewRows) {
    // A test row goes to the test gateway, here the double; production points nowhere.
    Ini("https://127.0.0.1:1/uslugi/dokumenty", bramka_->caFile(), bramka_->url());
    TWysylka w;
    recEPity wiersz;
    wiersz.Nr_Refer = "nieznany";
    wiersz.Rodz = "t";
    bramka_->script(GatewayDouble::kRequestUPO, {200, OdpowiedzStatusu(301, "W trakcie")});
    bramka_->script(GatewayDouble::kRequestUPO, {200, OdpowiedzUPO(Upo("nieznany"), "s", "a")});
    TWynikStatusu s = w.SprawdzStatus(kZest, wiersz);
    ASSERT_TRUE(s.Zapisany) << s.Blad;
    EXPECT_EQ(s.Kod, 301);
    EXPECT_EQ(Zestaw("NR_REFER"), "STARY");
    s = w.SprawdzStatus(kZest, wiersz);
    ASSERT_TRUE(s.Zapisany) << s.Blad;
    EXPECT_EQ(s.Kod, 200);
    const auto rows = Wiersze();
    ASSERT_EQ(rows.size(), 2u);
    for (const recEPity& r : rows) {
        EXPECT_EQ(r.Rodz, "T");
        EXPECT_EQ(r.Nr_Refer, "nieznany");
        EXPECT_EQ(r.Xml_Send, KopertaRequestUPO("nieznany"));
    }
    EXPECT_EQ(rows[0].Status, 301);
    EXPECT_EQ(rows[0].Opis_Stat, "W trakcie");
    EXPECT_EQ(rows[1].Status, 200);
    EXPECT_EQ(Zestaw("WYSLANO"), "T");
    EXPECT_EQ(Zestaw("NR_REFER"), "nieznany");
    EXPECT_EQ(bramka_->requests().back().operation, "urn:requestUPO#requestUPO");
    EXPECT_EQ(bramka_->requests().back().refId, "nieznany");

    // The receipt's own number is recorded; an answer without its element is recorded too.
    bramka_->script(GatewayDouble::kRequestUPO, {200, OdpowiedzUPO(Upo("z-upo"))});
    bramka_->script(GatewayDouble::kRequestUPO, {200, "<nie-soap/>"});
    EXPECT_EQ(w.SprawdzStatus(kZest, wiersz).NrRef, "z-upo");
    s = w.SprawdzStatus(kZest, wiersz);
    EXPECT_TRUE(s.Zapisany);
    EXPECT_EQ(s.Kod, 0);
    EXPECT_EQ(s.OpisStat, "Odpowiedź bramki nie zawiera elementu requestUPOResponse.");
    EXPECT_EQ(Wiersze().size(), 4u);
    EXPECT_EQ(Zestaw("NR_REFER"), "z-upo");

    // An HTTP error and a failed connection record nothing.
    bramka_->script(GatewayDouble::kRequestUPO, {503, "<przerwa/>"});
    s = w.SprawdzStatus(kZest, wiersz);
    EXPECT_FALSE(s.Zapisany);
    EXPECT_TRUE(s.BladProtokolu);
    wiersz.Rodz = "U";
    s = w.SprawdzStatus(kZest, wiersz);
    EXPECT_FALSE(s.Zapisany);
    EXPECT_FALSE(s.BladProtokolu);
    EXPECT_FALSE(s.Blad.empty());
    EXPECT_EQ(Wiersze().size(), 4u);
}

KALVAR_DATABASE_BACKENDS(Wysylka);

}  // namespace
