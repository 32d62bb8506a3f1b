// Sending to the local gateway double and checking the status, on the database: what each
// answer leaves in EPITY and on the set, and that the attempt is committed before the request.
#include "filing/Wysylka.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/GatewayAnswer.h"
#include "core/dictionaries/rokPliki.h"
#include "filing/Koperty.h"
#include "support/GatewayAnswers.h"
#include "support/StorageFixture.h"
#include "support/net/GatewayDouble.h"

namespace {

namespace fs = std::filesystem;
using kalvar::test::GatewayDouble;
using namespace kalvar::test;

// The one set every test works on: SetUp inserts its ZESTAW row, and every EPITY read, send and
// status check in this file passes this id.
constexpr int kZest = 40;
// The document every send carries. It holds non-ASCII letters, so comparing the row's Xml_Send and
// Xml_Send_PL and the gateway's recorded document with it shows the text went out and was stored
// byte for byte.
const std::string kDokument =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Deklaracja xmlns=\"urn:test\"><Imie>ŁUKASZ ŻÓŁĆ</Imie></Deklaracja>";

// Each test gets its own temporary program folder, with a Kalvar.ini that points at the shared
// gateway double, and one set row. The tests are TEST_P, run per database parameter, and read
// results back through Wiersze, Zestaw and NaLiscie.
class Wysylka : public StorageTest {
protected:
    // One gateway double serves every test of the suite. Its scripted answers, onRequest hook and
    // request log carry over from test to test, so tests that count requests take the count first
    // (przed) and compare with it.
    static void SetUpTestSuite() { bramka_ = new GatewayDouble; }
    // Deletes the suite's gateway and nulls the pointer, so a late use fails on a null rather than
    // on freed memory.
    static void TearDownTestSuite() {
        delete bramka_;
        bramka_ = nullptr;
    }

    void SetUp() override {
        StorageTest::SetUp();
        // When the base fixture skips, nothing below runs. folder_ stays empty, so TearDown leaves
        // the program folder and the files alone.
        if (IsSkipped()) return;
        // mkdtemp replaces the XXXXXX in place. t.data() is writable since C++17, and a null
        // result fails the test before any file is written.
        std::string t = (fs::temp_directory_path() / "kalvar-wysylka-XXXXXX").string();
        ASSERT_NE(mkdtemp(t.data()), nullptr);
        folder_ = t;
        // The trailing slash matters: Ini and the program join file names straight onto this
        // folder.
        UstawKatalogProgramu(folder_ + "/");
        // By default only the production entry is written, so every 'U' send goes to the double
        // and trusts its CA.
        Ini(bramka_->url(), bramka_->caFile());
        // Clears a hook a previous test may have left behind, which would otherwise run on this
        // test's requests and touch its freed locals.
        bramka_->onRequest(nullptr);
        // WYSLANO 'N' and NR_REFER 'STARY' are the starting marks. 'STARY' lets a test see whether
        // an answer replaced the set's number or left it.
        db().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, WYSLANO, NR_REFER) VALUES (" +
                  std::to_string(kZest) + ", 2023, 'PIT-37', '30', 'N', 'STARY')");
    }
    void TearDown() override {
        // folder_ is set only after a SetUp that was not skipped, so a skipped test resets
        // nothing.
        if (!folder_.empty()) {
            UstawKatalogProgramu("");
            // The error_code overload keeps a failed removal from throwing out of TearDown.
            std::error_code ec;
            fs::remove_all(folder_, ec);
        }
        StorageTest::TearDown();
    }

    // Rewrites Kalvar.ini from scratch each call, because std::ofstream truncates. The temporary
    // stream closes at the end of the statement, so the file is complete before the next line.
    // Example: Ini(u, c, t) writes "[Bramka]", "Produkcja=u", "CA=c" and "Test=t"; with an empty
    // t, the Test line is left out.
    void Ini(const std::string& produkcja, const std::string& ca, const std::string& test = "") {
        std::ofstream(folder_ + "/Kalvar.ini") << "[Bramka]\nProdukcja=" << produkcja << "\nCA=" << ca
                                               << (test.empty() ? "" : "\nTest=" + test) << "\n";
    }
    // Reads one column of the set as text, in a fresh ReadCommitted transaction, so it sees only
    // what other transactions have committed. It returns "" when the row is missing. The column
    // name is pasted into the SQL, so only the literal names used here belong in it.
    std::string Zestaw(const char* kolumna) {
        std::string v;
        kalvar::db::Statement st(db().connection(), std::string("SELECT ") + kolumna + " FROM ZESTAW WHERE ZEST_ID = ?");
        kalvar::db::Transaction tr(db().connection(), kalvar::db::Isolation::ReadCommitted);
        st.setInt(0, kZest);
        if (auto r = st.first(tr)) v = r->getString(0);
        tr.commit();
        return v;
    }
    // The set's EPITY rows. The tests index them as ascending entry numbers: rows[0] is the
    // earliest send, back() the latest send or check.
    std::vector<recEPity> Wiersze() { return ed_->OpenEPity(kZest); }
    // The only set on the 2023 list, which carries the eStatus mark and the eStatusOpis
    // description. at(0) throws if the list comes back empty.
    recZestawy NaLiscie() { return dm_->OpenZestawy(2023).at(0); }

    // Another workstation's save of the set: it moves the set's change number first and holds
    // the set's row until it commits, `po` after it began.
    class ZapisGdzieIndziej {
    public:
        // A second connection attached to the same database by name, so its transaction really
        // competes with the program's for the set's row. tr_ is bound to it but not started until
        // Zacznij.
        explicit ZapisGdzieIndziej(const std::string& baza)
            : con_(kalvar::db::Connection::attach(baza)), tr_(con_) {}
        // The thread is joined before the rollback, so a timed commit on the thread and this
        // rollback never run on tr_ at the same time.
        ~ZapisGdzieIndziej() {
            if (watek_.joinable()) watek_.join();
            if (tr_.active()) tr_.rollback();
        }
        // Starts the other save. The UPDATE both moves NR_ZMIANY and takes the set's row lock.
        // With po, a thread commits after that delay. With nullopt, the lock stays until
        // Zatwierdz, or until the destructor rolls it back.
        void Zacznij(std::optional<std::chrono::milliseconds> po) {
            tr_.start(kalvar::db::Isolation::ReadCommitted);
            kalvar::db::Statement(con_, "UPDATE ZESTAW SET NR_ZMIANY = NR_ZMIANY + 1 WHERE ZEST_ID = ?")
                .setInt(0, kZest)
                .execute(tr_);
            // The thread captures this, so the object must outlive it. Both Zatwierdz and the
            // destructor join it before touching tr_.
            if (po) watek_ = std::thread([this, po] {
                std::this_thread::sleep_for(*po);
                tr_.commit();
            });
        }
        // Joining first ensures a timed commit has already happened, so the commit below runs only
        // in the nullopt case, while the transaction is still open.
        void Zatwierdz() {
            if (watek_.joinable()) watek_.join();
            if (tr_.active()) tr_.commit();
        }

    private:
        kalvar::db::Connection con_;
        kalvar::db::Transaction tr_;
        std::thread watek_;
    };

    static GatewayDouble* bramka_;
    std::string folder_;
};

GatewayDouble* Wysylka::bramka_ = nullptr;

// One send per answer form, unsigned. The table shows what the set's flag and number become: only
// 200 sets the number; 200, 301 and 302 keep WYSLANO 'T', while 399 and 400 clear it. An answer
// that is not XML, carries a DOCTYPE or has the wrong element is not accepted at all.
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
    // An answer that declares an entity in a DOCTYPE is expected to be refused like one that is
    // not XML. It leaves a row with status 0 and the set unchanged.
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
        // Each case starts from an empty EPITY, so the single row asserted below is this case's
        // attempt.
        db().exec("DELETE FROM EPITY");
        // Setting 'T' and 'STARY' before each send makes both a cleared flag and a replaced number
        // visible.
        db().exec("UPDATE ZESTAW SET WYSLANO = 'T', NR_REFER = 'STARY' WHERE ZEST_ID = " + std::to_string(kZest));
        bramka_->script(GatewayDouble::kSendUnsign, p.odpowiedz);
        std::vector<std::string> postep;
        TWysylka w;
        w.Postep = [&](const std::string& l) { postep.push_back(l); };
        const TWynikWysylki wynik = w.Wyslij(kZest, kDokument, false);
        EXPECT_EQ(wynik.Przyjeta, p.przyjeta) << wynik.Blad;
        // Blad is empty exactly when the answer was accepted, so the two expectations together
        // check both directions.
        EXPECT_EQ(wynik.Blad.empty(), p.przyjeta) << wynik.Blad;
        const auto rows = Wiersze();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].Nr_Wpis, wynik.NrWpis);
        EXPECT_EQ(rows[0].Status, p.status);
        EXPECT_EQ(rows[0].Nr_Refer, p.nrRef);
        // A send to the Produkcja entry is recorded as 'U'. The status-check test shows that rows
        // marked 't' go to the Test entry and are recorded as 'T'.
        EXPECT_EQ(rows[0].Rodz, "U");
        EXPECT_EQ(rows[0].Xml_Send, kDokument);
        EXPECT_EQ(rows[0].Xml_Send_PL, kDokument);
        EXPECT_EQ(rows[0].Xml_Answ, p.odpowiedz.body);
        EXPECT_EQ(rows[0].Xml_Answ_PL, p.odpowiedz.body);
        EXPECT_EQ(rows[0].Data_Wysl, kalvar::Date::today());
        if (!p.przyjeta) {
            // The refused cases share one description: not XML, a DOCTYPE and the wrong element
            // all read as an answer without the expected element.
            EXPECT_EQ(rows[0].Opis_Stat, "Odpowiedź bramki nie zawiera elementu sendUnsignDocumentResponse.");
        }
        EXPECT_EQ(Zestaw("WYSLANO"), p.wyslano);
        EXPECT_EQ(Zestaw("NR_REFER"), p.nrZestawu);
        // HTTP 200 came back in every case, so even refused answers give the same progress lines,
        // ending with an empty one.
        EXPECT_EQ(postep, (std::vector<std::string>{"Trwa wysyłanie...", "Odpowiedź serwera: HTTP/1.1 200 OK",
                                                    "Rozłączanie...", "Rozłączono", ""}));
    }
}

TEST_P(Wysylka, TheAttemptIsCommittedBeforeTheRequestAndTheDocumentGoesOutWhole) {
    // The double looks at the database through a connection of its own while it answers.
    std::vector<std::string> widziane;
    // The hook runs while the gateway holds the request. It reads EPITY in its own ReadCommitted
    // transaction, so it sees only what Wyslij committed before sending.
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
    // Cleared before any later request, because the hook captures the local widziane.
    bramka_->onRequest(nullptr);
    ASSERT_TRUE(wynik.Przyjeta) << wynik.Blad;
    // Exactly one row, with status 0, "Brak odpowiedzi bramki" and no number, proves the attempt
    // was committed before the request left. Committed later, the hook would have read nothing.
    EXPECT_EQ(widziane, (std::vector<std::string>{"0|Brak odpowiedzi bramki|"}));

    const auto req = bramka_->requests().back();
    EXPECT_EQ(req.operation, "urn:sendUnsignDocument");
    // Exactly one SOAPAction header line.
    EXPECT_EQ(req.soapActionLines, 1);
    EXPECT_EQ(req.contentType, "text/xml");
    EXPECT_EQ(req.accept, "text/html");
    EXPECT_EQ(req.document, kDokument);
    // The body must equal the envelope built from the Base64 of the whole document, so nothing was
    // cut or re-encoded on the way.
    EXPECT_EQ(req.body, KopertaSendUnsignDocument(kalvar::gateway::Base64(kDokument)));
    // The double's own number, on the row; the set keeps its own until a receipt.
    EXPECT_EQ(Wiersze().at(0).Nr_Refer, bramka_->given().back());

    // A certificate-signed document goes by sendDocument.
    const TWynikWysylki podpisany = w.Wyslij(kZest, kDokument, true);
    EXPECT_TRUE(podpisany.Przyjeta) << podpisany.Blad;
    EXPECT_EQ(bramka_->requests().back().operation, "urn:sendDocument");
    EXPECT_EQ(Wiersze().size(), 2u);
}

// Four ways the request can fail. Only the HTTP 500 reaches the gateway's log; the other three
// fail while connecting and must not hand the document over.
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
        // Kalvar.ini is rewritten per case. Each test's SetUp writes a fresh one in a new folder,
        // so it is not restored afterwards.
        Ini(p.adres, p.ca);
        if (p.skrypt500) bramka_->script(GatewayDouble::kSendUnsign, {500, "<awaria/>"});
        // The log is shared across the suite, so only the growth from this count belongs to this
        // case.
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
        // A 500 answer's body is still kept on the row; a failed connection has no body.
        EXPECT_EQ(rows[0].Xml_Answ, p.skrypt500 ? "<awaria/>" : "");
        EXPECT_EQ(Zestaw("WYSLANO"), "N");
        EXPECT_EQ(Zestaw("NR_REFER"), "STARY");
        // The document reached no one whose certificate was not verified.
        EXPECT_EQ(bramka_->requests().size(), przed + (p.skrypt500 ? 1 : 0));
        // The first progress line is written before connecting, so it appears even when the
        // connection fails.
        EXPECT_EQ(postep.front(), "Trwa wysyłanie...");
    }
}

// Each status check adds a row; only a receipt moves the set's flag and number. The first two
// checks consume the two scripted answers in order: 301, then a receipt.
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
    // An in-progress answer (301) leaves the set's number as it was.
    EXPECT_EQ(Zestaw("NR_REFER"), "STARY");
    s = w.SprawdzStatus(kZest, wiersz);
    ASSERT_TRUE(s.Zapisany) << s.Blad;
    EXPECT_EQ(s.Kod, 200);
    const auto rows = Wiersze();
    ASSERT_EQ(rows.size(), 2u);
    for (const recEPity& r : rows) {
        // The row's lowercase 't' is recorded as uppercase 'T'.
        EXPECT_EQ(r.Rodz, "T");
        EXPECT_EQ(r.Nr_Refer, "nieznany");
        // The check's row keeps the requestUPO envelope it sent, not the declaration.
        EXPECT_EQ(r.Xml_Send, KopertaRequestUPO("nieznany"));
    }
    EXPECT_EQ(rows[0].Status, 301);
    EXPECT_EQ(rows[0].Opis_Stat, "W trakcie");
    EXPECT_EQ(rows[1].Status, 200);
    EXPECT_EQ(Zestaw("WYSLANO"), "T");
    EXPECT_EQ(Zestaw("NR_REFER"), "nieznany");
    // The SOAP action of a status check carries its own fragment, unlike the send's.
    EXPECT_EQ(bramka_->requests().back().operation, "urn:requestUPO#requestUPO");
    EXPECT_EQ(bramka_->requests().back().refId, "nieznany");

    // The receipt's own number is recorded; an answer without its element is recorded too.
    bramka_->script(GatewayDouble::kRequestUPO, {200, OdpowiedzUPO(Upo("z-upo"))});
    bramka_->script(GatewayDouble::kRequestUPO, {200, "<nie-soap/>"});
    // The receipt names "z-upo" although "nieznany" was asked about, and its own number is what
    // the set takes (see 738).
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
    // 'U' sends the check to production on port 1, so the connection fails: nothing recorded, but
    // it is not a protocol error either.
    wiersz.Rodz = "U";
    s = w.SprawdzStatus(kZest, wiersz);
    EXPECT_FALSE(s.Zapisany);
    EXPECT_FALSE(s.BladProtokolu);
    EXPECT_FALSE(s.Blad.empty());
    EXPECT_EQ(Wiersze().size(), 4u);
}

// After a send answered 301, a check answering in the 400–499 range clears WYSLANO and marks the
// list ✗ with a description. 302 and 500 leave the send counted as sent.
TEST_P(Wysylka, ARefusalFoundByAStatusCheckClearsTheSentMarkAndTheListShowsIt) {
    struct Przypadek {
        const char* co;
        int status;
        const char* wyslano;  // the set's flag after the check
        const char* znak;     // the list's mark
    };
    const Przypadek przypadki[] = {
        {"401 schema error", 401, "N", "\u2717"},
        {"400", 400, "N", "\u2717"},
        {"499", 499, "N", "\u2717"},
        {"302 still in progress", 302, "T", "\u2713"},
        {"500 is no refusal", 500, "T", "\u2713"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.co);
        db().exec("DELETE FROM EPITY");
        // Resetting to 'N' makes the 'T' asserted after the send prove that the send set it.
        db().exec("UPDATE ZESTAW SET WYSLANO = 'N', NR_REFER = '' WHERE ZEST_ID = " + std::to_string(kZest));
        TWysylka w;
        const TWynikWysylki wynik = w.Wyslij(kZest, kDokument, false);  // the double answers 301
        ASSERT_TRUE(wynik.Przyjeta) << wynik.Blad;
        ASSERT_EQ(Zestaw("WYSLANO"), "T");
        bramka_->script(GatewayDouble::kRequestUPO, {200, OdpowiedzStatusu(p.status, "Błąd weryfikacji dokumentu")});
        const TWynikStatusu s = w.SprawdzStatus(kZest, Wiersze().back());
        ASSERT_TRUE(s.Zapisany) << s.Blad;
        EXPECT_EQ(Zestaw("WYSLANO"), p.wyslano);
        // In every case the number stays empty: neither a 301 send nor a refusal writes one.
        EXPECT_EQ(Zestaw("NR_REFER"), "");
        const auto lista = dm_->OpenZestawy(2023);
        ASSERT_EQ(lista.size(), 1u);
        EXPECT_EQ(lista[0].eStatus, p.znak);
        EXPECT_EQ(lista[0].eStatusOpis,
                  std::string(p.wyslano) == "N"
                      ? "Deklaracja odrzucona przez bramkę (status " + std::to_string(p.status) +
                            "): Błąd weryfikacji dokumentu"
                      : "");
    }
    // 301 then 200: sent, with the receipt's number.
    db().exec("DELETE FROM EPITY");
    TWysylka w;
    // The second status check with no answer scripted is given a receipt that names the send's own
    // number, so the set gets the mark ✓✓ and the number.
    ASSERT_TRUE(w.Wyslij(kZest, kDokument, false).Przyjeta);
    const std::string nr = bramka_->given().back();
    bramka_->script(GatewayDouble::kRequestUPO, {200, OdpowiedzUPO(Upo(nr))});
    ASSERT_TRUE(w.SprawdzStatus(kZest, Wiersze().back()).Zapisany);
    EXPECT_EQ(Zestaw("WYSLANO"), "T");
    EXPECT_EQ(Zestaw("NR_REFER"), nr);
    EXPECT_EQ(dm_->OpenZestawy(2023).at(0).eStatus, "\u2713\u2713");
}

// An answer over 1 MiB is refused. 100u << 20 is 104857600 bytes. Announced in the length, nothing
// is read. Sent chunked, reading stops at 1 MiB and the row keeps its first 64u << 10 = 65536
// bytes.
TEST_P(Wysylka, AnAnswerAboveOneMebibyteIsRefusedAndOnlyItsStartIsKept) {
    const std::string plik = db().database();
    // The growth of the database file can only be measured when the database is a local file;
    // otherwise that check is skipped.
    const bool lokalny = fs::exists(plik);
    struct Przypadek {
        const char* co;
        GatewayDouble::Answer odpowiedz;
        std::size_t zapisane;  // bytes of the answer the row keeps
    };
    const std::string poczatek = OdpowiedzWysylki("ref-duzy", 200);
    const Przypadek przypadki[] = {
        // Announced: refused before any of it comes.
        {"100 MB announced", {200, poczatek, 100u << 20, false}, 0},
        // Not announced: refused once 1 MiB has come; the row keeps its first 64 KiB.
        {"100 MB chunked", {200, poczatek, 100u << 20, true}, 64u << 10},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.co);
        db().exec("DELETE FROM EPITY");
        const auto przed = lokalny ? fs::file_size(plik) : 0;
        bramka_->script(GatewayDouble::kSendUnsign, p.odpowiedz);
        TWysylka w;
        const TWynikWysylki wynik = w.Wyslij(kZest, kDokument, false);
        EXPECT_FALSE(wynik.Przyjeta);
        EXPECT_TRUE(wynik.Blad.starts_with("Brak odpowiedzi bramki: Odpowiedź bramki jest za duża: ")) << wynik.Blad;
        // The word "połączyć" must be absent: the message reads as an answer too large, not as a
        // connection failure.
        EXPECT_EQ(wynik.Blad.find("połączyć"), std::string::npos) << wynik.Blad;
        const auto rows = Wiersze();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].Opis_Stat, wynik.Blad);
        EXPECT_EQ(rows[0].Xml_Answ.size(), p.zapisane);
        // The row must hold exactly zapisane bytes: the scripted start, then spaces up to that
        // length. In the announced case zapisane is 0, so the kept answer is empty.
        EXPECT_EQ(rows[0].Xml_Answ, poczatek.substr(0, p.zapisane) + std::string(p.zapisane - std::min(p.zapisane, poczatek.size()), ' '));
        EXPECT_EQ(rows[0].Xml_Answ_PL, rows[0].Xml_Answ);
        EXPECT_EQ(Zestaw("WYSLANO"), "N");
        // The gateway may have the document: the next send asks first.
        EXPECT_EQ(TWysylka::BrakOdpowiedziPoprzedniej(kZest), wynik.Blad);
        if (lokalny) {
            // Storing at most 64 KiB keeps the file's growth under 1u << 20 bytes, though 100 MiB
            // were offered.
            EXPECT_LT(fs::file_size(plik) - przed, 1u << 20);
        }
    }
    // The announced length is named.
    db().exec("DELETE FROM EPITY");
    // A status check's oversized answer is refused with both sizes named, and unlike a send it
    // leaves no row at all (848).
    bramka_->script(GatewayDouble::kRequestUPO, {200, poczatek, 100u << 20, false});
    recEPity wiersz;
    wiersz.Nr_Refer = "x";
    wiersz.Rodz = "U";
    const TWynikStatusu s = TWysylka().SprawdzStatus(kZest, wiersz);
    EXPECT_FALSE(s.Zapisany);
    EXPECT_EQ(s.Blad, "Odpowiedź bramki jest za duża: 104857600 bajtów, przyjmowana jest najwyżej 1048576.");
    EXPECT_TRUE(Wiersze().empty());
}

TEST_P(Wysylka, GivingUpTheWaitEndsTheRequestAtOnceAndRecordsNoSend) {
    // The gateway takes the request and never answers; the caller gives up once it is there.
    TWysylka w;
    // The moment the gateway first had the request. It stays at the zero time_point until the
    // predicate sees the request.
    std::chrono::steady_clock::time_point poddal{};
    // Builds a Czekaj predicate from the current request count. While the count is unchanged it
    // returns true to keep waiting. Once the request has arrived it stamps poddal the first time
    // and returns false, and the test reads that as giving up.
    const auto poOdebraniu = [&] {
        const std::size_t przed = bramka_->requests().size();
        poddal = {};
        return [&, przed] {
            if (bramka_->requests().size() == przed) return true;
            if (poddal == std::chrono::steady_clock::time_point{}) poddal = std::chrono::steady_clock::now();
            return false;
        };
    };
    // The fifth answer field makes the gateway take the request and hold it without answering.
    bramka_->script(GatewayDouble::kSendUnsign, {200, "", 0, false, true});
    w.Czekaj = poOdebraniu();
    const TWynikWysylki wynik = w.Wyslij(kZest, kDokument, false);
    const auto koniec = std::chrono::steady_clock::now();
    // Lets the held request go, so the gateway's thread is free for the next step.
    bramka_->release();
    // Giving up must end Wyslij within 500 ms of the request reaching the gateway, not when some
    // network timeout runs out.
    EXPECT_LT(koniec - poddal, std::chrono::milliseconds(500));
    EXPECT_FALSE(wynik.Przyjeta);
    EXPECT_EQ(wynik.Blad, "Brak odpowiedzi bramki: Oczekiwanie na odpowiedź bramki przerwane przez użytkownika.");
    const auto rows = Wiersze();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Status, 0);
    EXPECT_EQ(rows[0].Opis_Stat, wynik.Blad);
    EXPECT_EQ(Zestaw("WYSLANO"), "N");
    // A send given up is treated like one cut off: the gateway may have the document, so the next
    // send asks first.
    EXPECT_EQ(TWysylka::BrakOdpowiedziPoprzedniej(kZest), wynik.Blad);

    // A status check given up changes nothing (asked about a number: the send given up has none).
    bramka_->script(GatewayDouble::kRequestUPO, {200, "", 0, false, true});
    w.Czekaj = poOdebraniu();
    recEPity sprawdzany = rows[0];
    // The number is set by hand: a send given up has none, and a check without a number is refused
    // before any request (see the test after next).
    sprawdzany.Nr_Refer = "nr-wczesniejszy";
    const TWynikStatusu s = w.SprawdzStatus(kZest, sprawdzany);
    bramka_->release();
    EXPECT_TRUE(s.Przerwany);
    // Przerwany with nothing recorded: giving up a check adds no row.
    EXPECT_FALSE(s.Zapisany);
    EXPECT_EQ(Wiersze().size(), 1u);

    // Sent again and answered: the question no longer arises.
    w.Czekaj = nullptr;
    ASSERT_TRUE(w.Wyslij(kZest, kDokument, false).Przyjeta);
    EXPECT_EQ(TWysylka::BrakOdpowiedziPoprzedniej(kZest), std::nullopt);
}

// The answer cut off after the whole document went out: the user is told in Polish that the
// declaration may have reached the ministry, the network library's words only as a detail; the
// list of sets marks the set's state unknown until a status check answers.
TEST_P(Wysylka, ACutAnswerSaysTheDeclarationMayHaveArrivedAndTheListMarksTheSetUnknown) {
    db().exec("UPDATE ZESTAW SET WYSLANO = 'N', NR_REFER = '' WHERE ZEST_ID = " + std::to_string(kZest));
    // The sixth answer field cuts the answer off after the document has gone out.
    bramka_->script(GatewayDouble::kSendUnsign, {200, OdpowiedzWysylki("ref-cut", 200), 0, false, false, true});
    TWysylka w;
    const TWynikWysylki wynik = w.Wyslij(kZest, kDokument, false);
    EXPECT_FALSE(wynik.Przyjeta);
    EXPECT_TRUE(wynik.BezOdpowiedzi);
    const std::string polski =
        "Brak odpowiedzi bramki: deklaracja została wysłana, ale odpowiedź bramki nie dotarła. Deklaracja mogła "
        "dotrzeć do Ministerstwa.\nSzczegóły (" + bramka_->url() + "): ";
    ASSERT_TRUE(wynik.Blad.starts_with(polski)) << wynik.Blad;
    EXPECT_GT(wynik.Blad.size(), polski.size()) << "the network library's words are kept as the detail";
    // A cut answer must not be mistaken for a failed connection, which is what the "Nie udało się
    // połączyć" wording says.
    EXPECT_EQ(wynik.Blad.find("połączyć"), std::string::npos) << wynik.Blad;
    ASSERT_EQ(Wiersze().size(), 1u);
    EXPECT_EQ(Wiersze()[0].Opis_Stat, wynik.Blad);
    EXPECT_EQ(TWysylka::BrakOdpowiedziPoprzedniej(kZest), wynik.Blad);
    auto lista = dm_->OpenZestawy(2023);
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].eStatus, "?");
    EXPECT_EQ(lista[0].eStatusOpis, Ted::kOpisBezOdpowiedzi);

    // A status check of another number does not answer for it.
    recEPity wiersz = Wiersze()[0];
    // "ref-cut" is only in the cut answer; the row itself has no number. A 301 about it is
    // recorded but does not settle the cut send, so the mark stays "?".
    wiersz.Nr_Refer = "ref-cut";
    bramka_->script(GatewayDouble::kRequestUPO, {200, OdpowiedzStatusu(301, "Dokument w trakcie przetwarzania")});
    ASSERT_TRUE(w.SprawdzStatus(kZest, wiersz).Zapisany);
    lista = dm_->OpenZestawy(2023);
    EXPECT_EQ(lista[0].eStatus, "?");
    EXPECT_EQ(lista[0].eStatusOpis, Ted::kOpisBezOdpowiedzi);

    // A send that never got out (the gateway's certificate not trusted) is a plain failure: no mark.
    db().exec("DELETE FROM EPITY");
    Ini(bramka_->url(), bramka_->untrustedCaFile());
    const TWynikWysylki brak = w.Wyslij(kZest, kDokument, false);
    EXPECT_FALSE(brak.BezOdpowiedzi);
    EXPECT_TRUE(brak.Blad.starts_with("Nie udało się połączyć z bramką ")) << brak.Blad;
    // EPITY was emptied and the set is 'N', so a send that never left gives no mark at all.
    EXPECT_EQ(dm_->OpenZestawy(2023)[0].eStatus, "");
}

// The answer to a send cut off: the gateway gave no reference number, so nothing can be asked
// about that send; the set stays unknown and a second send asks first.
TEST_P(Wysylka, ASendWithoutAReferenceNumberIsNotCheckedAndTheSetStaysUnknown) {
    db().exec("UPDATE ZESTAW SET WYSLANO = 'N', NR_REFER = '' WHERE ZEST_ID = " + std::to_string(kZest));
    bramka_->script(GatewayDouble::kSendUnsign, {200, OdpowiedzWysylki("ref-cut", 200), 0, false, false, true});
    TWysylka w;
    const TWynikWysylki ciecie = w.Wyslij(kZest, kDokument, false);
    ASSERT_TRUE(ciecie.BezOdpowiedzi) << ciecie.Blad;
    ASSERT_EQ(dm_->OpenZestawy(2023).at(0).eStatus, "?");

    // An empty and a blank number are both treated as no number: BezNumeru, no request sent and no
    // row added.
    for (const char* nr : {"", "   "}) {
        SCOPED_TRACE(std::string("number '") + nr + "'");
        recEPity wiersz = Wiersze().back();
        wiersz.Nr_Refer = nr;
        const std::size_t przed = bramka_->requests().size();
        const TWynikStatusu s = w.SprawdzStatus(kZest, wiersz);
        EXPECT_TRUE(s.BezNumeru);
        EXPECT_FALSE(s.Zapisany);
        EXPECT_EQ(s.Blad, TWysylka::kBezNumeru);
        EXPECT_EQ(bramka_->requests().size(), przed);
        EXPECT_EQ(Wiersze().size(), 1u);
    }
    const auto lista = dm_->OpenZestawy(2023);
    EXPECT_EQ(lista.at(0).eStatus, "?");
    EXPECT_EQ(lista.at(0).eStatusOpis, Ted::kOpisBezOdpowiedzi);
    EXPECT_EQ(TWysylka::BrakOdpowiedziPoprzedniej(kZest), ciecie.Blad);
}

// An older send with a reference number and a newer one cut off: checking the older one answers
// for the older one only; the user deleting the cut send's row ends the uncertainty.
TEST_P(Wysylka, AStatusCheckAnswersForTheSendItAskedAbout) {
    db().exec("UPDATE ZESTAW SET WYSLANO = 'N', NR_REFER = '' WHERE ZEST_ID = " + std::to_string(kZest));
    TWysylka w;
    ASSERT_TRUE(w.Wyslij(kZest, kDokument, false).Przyjeta);  // the double answers 301 with a number
    const recEPity starsza = Wiersze().back();
    ASSERT_FALSE(starsza.Nr_Refer.empty());
    // A 301 send with a number gives the single ✓.
    EXPECT_EQ(dm_->OpenZestawy(2023).at(0).eStatus, "\u2713");
    bramka_->script(GatewayDouble::kSendUnsign, {200, OdpowiedzWysylki("ref-cut", 200), 0, false, false, true});
    const TWynikWysylki ciecie = w.Wyslij(kZest, kDokument, false);
    ASSERT_TRUE(ciecie.BezOdpowiedzi) << ciecie.Blad;
    EXPECT_EQ(dm_->OpenZestawy(2023).at(0).eStatus, "?");

    bramka_->script(GatewayDouble::kRequestUPO, {200, OdpowiedzStatusu(301, "Dokument w trakcie przetwarzania")});
    const TWynikStatusu s = w.SprawdzStatus(kZest, starsza);
    ASSERT_TRUE(s.Zapisany) << s.Blad;
    // Three rows: the older send, the cut send and this check. A 301 about the older send leaves
    // the cut send unknown.
    ASSERT_EQ(Wiersze().size(), 3u);
    EXPECT_EQ(Wiersze().back().Status, 301);
    auto lista = dm_->OpenZestawy(2023);
    EXPECT_EQ(lista.at(0).eStatus, "?");
    EXPECT_EQ(lista.at(0).eStatusOpis, Ted::kOpisBezOdpowiedzi);
    EXPECT_EQ(TWysylka::BrakOdpowiedziPoprzedniej(kZest), ciecie.Blad);

    // Deleting the cut send's row brings the mark and the question back to what the older send
    // alone gives.
    ed_->UsunEPity(ciecie.NrWpis);
    lista = dm_->OpenZestawy(2023);
    EXPECT_EQ(lista.at(0).eStatus, "\u2713");
    EXPECT_EQ(lista.at(0).eStatusOpis, "");
    EXPECT_EQ(TWysylka::BrakOdpowiedziPoprzedniej(kZest), std::nullopt);
}

// A refusal found by checking an older send speaks of that send only: the set's later send,
// still in processing, keeps the set counted as sent.
TEST_P(Wysylka, ARefusalOfAnOlderSendLeavesTheLaterSendsMark) {
    db().exec("UPDATE ZESTAW SET WYSLANO = 'N', NR_REFER = '' WHERE ZEST_ID = " + std::to_string(kZest));
    TWysylka w;
    ASSERT_TRUE(w.Wyslij(kZest, kDokument, false).Przyjeta);  // the double answers 301
    const recEPity starsza = Wiersze().back();
    ASSERT_TRUE(w.Wyslij(kZest, kDokument, false).Przyjeta);
    ASSERT_EQ(Zestaw("WYSLANO"), "T");

    bramka_->script(GatewayDouble::kRequestUPO, {200, OdpowiedzStatusu(401, "Błąd weryfikacji dokumentu")});
    // A 401 about the older send is recorded, but WYSLANO and ✓ stay, because the later send is
    // still in progress.
    const TWynikStatusu s = w.SprawdzStatus(kZest, starsza);
    ASSERT_TRUE(s.Zapisany) << s.Blad;
    EXPECT_EQ(Zestaw("WYSLANO"), "T");
    EXPECT_EQ(dm_->OpenZestawy(2023).at(0).eStatus, "\u2713");

    // The same answer about the last send takes the mark away.
    bramka_->script(GatewayDouble::kRequestUPO, {200, OdpowiedzStatusu(401, "Błąd weryfikacji dokumentu")});
    // Rows are [0] older send, [1] later send, [2] the first check. A refusal of index 1, the
    // set's last send, clears the flag and gives ✗.
    const TWynikStatusu ostatnia = w.SprawdzStatus(kZest, Wiersze()[1]);
    ASSERT_TRUE(ostatnia.Zapisany) << ostatnia.Blad;
    EXPECT_EQ(Zestaw("WYSLANO"), "N");
    EXPECT_EQ(dm_->OpenZestawy(2023).at(0).eStatus, "\u2717");
}

// After a send cut off, the next send decides: answered, it says what became of the set; one
// that never got out leaves the set unknown.
TEST_P(Wysylka, ALaterSendAnsweredEndsTheUncertaintyOfOneCutOff) {
    struct Przypadek {
        const char* co;
        GatewayDouble::Answer odpowiedz;
        bool nieZaufana;  // the gateway's authority not trusted: the document never goes out
        const char* znak;
        bool pyta;
    };
    const Przypadek przypadki[] = {
        {"200", {200, OdpowiedzWysylki("ref-200", 200)}, false, "\u2713\u2713", false},
        {"301", {200, OdpowiedzWysylki("ref-301", 301)}, false, "\u2713", false},
        {"401", {200, OdpowiedzWysylki("ref-401", 401)}, false, "\u2717", false},
        {"never went out", {200, OdpowiedzWysylki("ref-x", 200)}, true, "?", true},
        {"cut off again", {200, OdpowiedzWysylki("ref-x", 200), 0, false, false, true}, false, "?", true},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.co);
        db().exec("DELETE FROM EPITY");
        db().exec("UPDATE ZESTAW SET WYSLANO = 'N', NR_REFER = '' WHERE ZEST_ID = " + std::to_string(kZest));
        // Restores the trusted CA, which the "never went out" case replaces, before the next
        // case's cut send.
        Ini(bramka_->url(), bramka_->caFile());
        TWysylka w;
        bramka_->script(GatewayDouble::kSendUnsign, {200, OdpowiedzWysylki("ref-cut", 200), 0, false, false, true});
        ASSERT_TRUE(w.Wyslij(kZest, kDokument, false).BezOdpowiedzi);
        ASSERT_EQ(dm_->OpenZestawy(2023).at(0).eStatus, "?");
        // An untrusted CA keeps the second send from leaving; the other cases script its answer.
        if (p.nieZaufana)
            Ini(bramka_->url(), bramka_->untrustedCaFile());
        else
            bramka_->script(GatewayDouble::kSendUnsign, p.odpowiedz);
        // Its result is not checked: only the list's mark and the open question count here.
        w.Wyslij(kZest, kDokument, false);
        const auto lista = dm_->OpenZestawy(2023);
        EXPECT_EQ(lista.at(0).eStatus, p.znak);
        // The description equals kOpisBezOdpowiedzi exactly when the mark is "?".
        EXPECT_EQ(lista.at(0).eStatusOpis == Ted::kOpisBezOdpowiedzi, std::string(p.znak) == "?");
        EXPECT_EQ(TWysylka::BrakOdpowiedziPoprzedniej(kZest).has_value(), p.pyta);
    }
    Ini(bramka_->url(), bramka_->caFile());
}

// Only the newest row decides. Row 1 is an answered older send. Row 2, written straight through
// ed_, varies: status 0 with a description starting "Brak odpowiedzi bramki" leaves a question; a
// failed connection, an answer without its element or a 301 does not.
TEST_P(Wysylka, OnlyASendThatMayHaveReachedTheGatewayIsLeftWithoutAnAnswer) {
    struct Przypadek {
        const char* co;
        std::string opis;
        int status;
        bool pyta;
    };
    const Przypadek przypadki[] = {
        {"the program ended while waiting", "Brak odpowiedzi bramki", 0, true},
        {"the connection broke after the document went out", "Brak odpowiedzi bramki: Nie udało się połączyć", 0, true},
        {"no connection", "Nie udało się połączyć z bramką", 0, false},
        {"an answer without its element", "Odpowiedź bramki nie zawiera elementu sendUnsignDocumentResponse.", 0, false},
        {"an answer", "Dokument w trakcie przetwarzania", 301, false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.co);
        db().exec("DELETE FROM EPITY");
        OdpowiedzBramki(1, kZest, "", 301, "");  // an older row, answered
        recEPity r;
        r.Nr_Wpis = 2;
        r.Zest_Id = kZest;
        r.Rodz = "U";
        r.Status = p.status;
        r.Opis_Stat = p.opis;
        r.Data_Wysl = kalvar::Date::today();
        ed_->ZapiszEPity(r);
        EXPECT_EQ(TWysylka::BrakOdpowiedziPoprzedniej(kZest).has_value(), p.pyta);
    }
}

// The document names a form, an office, the taxpayer by NIP and the spouse by PESEL. The receipt
// must repeat these under the send's number.
TEST_P(Wysylka, TheReceiptRepeatsTheDocumentSentUnderItsNumber) {
    const std::string dokument =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Deklaracja xmlns=\"urn:t\" xmlns:etd=\"urn:etd\"><Naglowek>"
        "<KodFormularza kodSystemowy=\"PIT-28 (25)\" wersjaSchemy=\"1-0E\">PIT-28</KodFormularza>"
        "<WariantFormularza>25</WariantFormularza><KodUrzedu>1471</KodUrzedu></Naglowek>"
        "<Podmiot1 rola=\"Podatnik\"><OsobaFizyczna><etd:NIP>5260250995</etd:NIP><etd:ImiePierwsze>JAN</etd:ImiePierwsze>"
        "</OsobaFizyczna></Podmiot1><Podmiot2 rola=\"Małżonek\"><OsobaFizyczna><etd:PESEL>44051401359</etd:PESEL>"
        "</OsobaFizyczna></Podmiot2></Deklaracja>";
    TWysylka w;
    ASSERT_TRUE(w.Wyslij(kZest, dokument, false).Przyjeta);
    recEPity wiersz = Wiersze().back();
    // With nothing scripted, the first check is answered 301 and the second with a receipt.
    EXPECT_EQ(w.SprawdzStatus(kZest, wiersz).Kod, 301);
    EXPECT_EQ(w.SprawdzStatus(kZest, wiersz).Kod, 200);
    const auto odpowiedz = kalvar::readGatewayAnswer(Wiersze().back().Xml_Answ, "requestUPOResponse");
    auto upo = kalvar::readReceiptTexts(odpowiedz.upo);
    // The expected structure name joins kodSystemowy "PIT-28 (25)" without its space, "_v",
    // wersjaSchemy "1-0E" and ".xsd": "PIT-28(25)_v1-0E.xsd". NIP1 comes from Podmiot1 and PESEL2
    // from Podmiot2.
    const std::map<std::string, std::string> oczekiwane = {
        {"NumerReferencyjny", wiersz.Nr_Refer}, {"KodFormularza", "PIT-28"},
        {"NazwaStrukturyLogicznej", "PIT-28(25)_v1-0E.xsd"}, {"KodUrzedu", "1471"},
        {"NIP1", "5260250995"}, {"PESEL1", ""}, {"NIP2", ""}, {"PESEL2", "44051401359"}};
    // operator[] inserts "" for a missing key, so the empty expectations also pass when the
    // receipt leaves that key out.
    for (const auto& [klucz, wartosc] : oczekiwane) EXPECT_EQ(upo[klucz], wartosc) << klucz;
}

// Another workstation saves the set while the gateway answers: its save moves the set's change
// number and holds the set's row for 1.5 s. The answer is recorded at once all the same, and the
// set's marks land once the save has committed; the wait is said in the progress lines.
TEST_P(Wysylka, AnAnswerIsRecordedWhileAnotherWorkstationsSaveHoldsTheSet) {
    // Runs once as a send and once as a status check. In both, another connection's save takes the
    // set's row just as the gateway gets the request.
    for (const bool sprawdzenie : {false, true}) {
        SCOPED_TRACE(sprawdzenie ? "status check" : "send");
        db().exec("DELETE FROM EPITY");
        // NR_ZMIANY starts at 0, so the expected 1 is the other save's increment alone.
        db().exec("UPDATE ZESTAW SET WYSLANO = 'N', NR_REFER = '', NR_ZMIANY = 0 WHERE ZEST_ID = " + std::to_string(kZest));
        TWysylka w;
        std::vector<std::string> postep;
        w.Postep = [&](const std::string& l) { postep.push_back(l); };
        if (sprawdzenie) {
            // The check case first needs a send answered 301 before the hook is installed, so only
            // the check meets the held row.
            bramka_->script(GatewayDouble::kSendUnsign, {200, OdpowiedzWysylki("ref-ok", 301)});
            ASSERT_TRUE(w.Wyslij(kZest, kDokument, false).Przyjeta);
            bramka_->script(GatewayDouble::kRequestUPO, {200, OdpowiedzUPO(Upo("ref-ok"))});
        } else {
            bramka_->script(GatewayDouble::kSendUnsign, {200, OdpowiedzWysylki("ref-ok", 200)});
        }
        ZapisGdzieIndziej zapis(db().database());
        // Starts the other save when the gateway gets the request. Its thread commits 1500 ms
        // later.
        bramka_->onRequest([&](const GatewayDouble::Request&) { zapis.Zacznij(std::chrono::milliseconds(1500)); });
        postep.clear();
        std::string blad, bladZestawu;
        if (sprawdzenie) {
            const TWynikStatusu s = w.SprawdzStatus(kZest, Wiersze().back());
            EXPECT_TRUE(s.Zapisany);
            blad = s.Blad;
            bladZestawu = s.BladZestawu;
        } else {
            const TWynikWysylki wynik = w.Wyslij(kZest, kDokument, false);
            EXPECT_TRUE(wynik.Przyjeta);
            blad = wynik.Blad;
            bladZestawu = wynik.BladZestawu;
        }
        bramka_->onRequest(nullptr);
        // Joins the thread, so the other save has committed before the set is read.
        zapis.Zatwierdz();
        EXPECT_EQ(blad, "");
        EXPECT_EQ(bladZestawu, "");
        const recEPity odpowiedz = Wiersze().back();
        EXPECT_EQ(odpowiedz.Status, 200);
        EXPECT_EQ(odpowiedz.Nr_Refer, "ref-ok");
        EXPECT_EQ(Zestaw("WYSLANO"), "T");
        EXPECT_EQ(Zestaw("NR_REFER"), "ref-ok");
        EXPECT_EQ(Zestaw("NR_ZMIANY"), "1");  // the other's save, and nothing of the answer's
        EXPECT_EQ(NaLiscie().eStatus, "\u2713\u2713");
        if (!sprawdzenie) {
            // Only the send is asserted to report the wait for the set in its progress lines.
            EXPECT_NE(std::find(postep.begin(), postep.end(), TWysylka::kCzekaNaZestaw), postep.end())
                << ::testing::PrintToString(postep);
        }
    }
}

// The set's row stays held until the user gives up waiting: the answer is kept on its row with
// its number, the user is told in Polish with the number, and the list marks the set "?" until a
// status check of that send lands.
TEST_P(Wysylka, MarksThatCannotBeWrittenAreSaidWithTheNumberAndTheListAsksForACheck) {
    db().exec("UPDATE ZESTAW SET WYSLANO = 'N', NR_REFER = '' WHERE ZEST_ID = " + std::to_string(kZest));
    bramka_->script(GatewayDouble::kSendUnsign, {200, OdpowiedzWysylki("ref-ok", 200)});
    ZapisGdzieIndziej zapis(db().database());
    // With nullopt, the other save holds the set's row until Zatwierdz.
    bramka_->onRequest([&](const GatewayDouble::Request&) { zapis.Zacznij(std::nullopt); });
    TWysylka w;
    // Once the answer's row holds the number, the user gives up waiting for the set.
    w.Czekaj = [&] { return db().count("SELECT 1 FROM EPITY WHERE NR_REFER = 'ref-ok' AND STATUS = 200") == 0; };
    const TWynikWysylki wynik = w.Wyslij(kZest, kDokument, false);
    bramka_->onRequest(nullptr);
    EXPECT_TRUE(wynik.Przyjeta);
    EXPECT_EQ(wynik.Blad, "");
    EXPECT_TRUE(wynik.BladZestawu.starts_with(
        "Odpowiedź bramki została zapisana w wykazie wysyłek, ale nie udało się jej zapisać przy zestawie: "))
        << wynik.BladZestawu;
    EXPECT_NE(wynik.BladZestawu.find("\nNumer referencyjny: ref-ok\n"), std::string::npos) << wynik.BladZestawu;
    const recEPity wiersz = Wiersze().back();
    EXPECT_EQ(wiersz.Status, 200);
    EXPECT_EQ(wiersz.Nr_Refer, "ref-ok");
    // The answer row alone is enough for a later status check.
    EXPECT_TRUE(TWysylka::MoznaSprawdzic(wiersz));
    zapis.Zatwierdz();
    // After the other save commits, the set still has no number, because the marks were never
    // written.
    EXPECT_EQ(Zestaw("NR_REFER"), "");
    EXPECT_EQ(NaLiscie().eStatus, "?");
    EXPECT_EQ(NaLiscie().eStatusOpis, Ted::OpisNieoznaczonej("ref-ok"));

    // The check of that send lands: the set is marked with its number.
    bramka_->script(GatewayDouble::kRequestUPO, {200, OdpowiedzUPO(Upo("ref-ok"))});
    w.Czekaj = nullptr;
    // Czekaj is cleared, so this check waits for the now free row and writes the set's marks.
    const TWynikStatusu s = w.SprawdzStatus(kZest, wiersz);
    EXPECT_TRUE(s.Zapisany);
    EXPECT_EQ(s.BladZestawu, "");
    EXPECT_EQ(Zestaw("NR_REFER"), "ref-ok");
    EXPECT_EQ(NaLiscie().eStatus, "\u2713\u2713");
    EXPECT_EQ(NaLiscie().eStatusOpis, "");
}

// Two sends, the later one confirmed: a receipt of the older one is recorded on its own row and
// leaves the set's number and mark to the later one.
TEST_P(Wysylka, AReceiptOfAnOlderSendLeavesTheSetToItsLastSend) {
    db().exec("UPDATE ZESTAW SET WYSLANO = 'N', NR_REFER = '' WHERE ZEST_ID = " + std::to_string(kZest));
    TWysylka w;
    // The two scripted answers are consumed in order: the first send gets "ref-a", the second
    // "ref-b".
    bramka_->script(GatewayDouble::kSendUnsign, {200, OdpowiedzWysylki("ref-a", 301)});
    bramka_->script(GatewayDouble::kSendUnsign, {200, OdpowiedzWysylki("ref-b", 301)});
    ASSERT_TRUE(w.Wyslij(kZest, kDokument, false).Przyjeta);
    const recEPity starsza = Wiersze().back();
    ASSERT_TRUE(w.Wyslij(kZest, kDokument, false).Przyjeta);
    bramka_->script(GatewayDouble::kRequestUPO, {200, OdpowiedzUPO(Upo("ref-b"))});
    ASSERT_TRUE(w.SprawdzStatus(kZest, Wiersze().back()).Zapisany);
    ASSERT_EQ(Zestaw("NR_REFER"), "ref-b");

    bramka_->script(GatewayDouble::kRequestUPO, {200, OdpowiedzUPO(Upo("ref-a"))});
    // A receipt about "ref-a" is recorded on its own row, but the set keeps "ref-b" from its later
    // send.
    const TWynikStatusu s = w.SprawdzStatus(kZest, starsza);
    ASSERT_TRUE(s.Zapisany) << s.Blad;
    EXPECT_EQ(Wiersze().back().Status, 200);
    EXPECT_EQ(Wiersze().back().Nr_Refer, "ref-a");
    EXPECT_EQ(Zestaw("NR_REFER"), "ref-b");
    EXPECT_EQ(Zestaw("WYSLANO"), "T");
    EXPECT_EQ(NaLiscie().eStatus, "\u2713\u2713");
    EXPECT_EQ(NaLiscie().eStatusOpis, "");
}

// Two workstations send the set at once and the earlier send's answer comes last: it is kept on
// its own row, and the set keeps the number of its last send.
TEST_P(Wysylka, TwoSendsAnsweredOutOfOrderLeaveTheSetToItsLastSend) {
    db().exec("UPDATE ZESTAW SET WYSLANO = 'N', NR_REFER = '' WHERE ZEST_ID = " + std::to_string(kZest));
    // Trace: the earlier send's request reaches the gateway, and the hook runs the later send
    // inside it. That later send is answered first and takes "ref-b"; the held earlier send then
    // takes "ref-a". The earlier send still has the lower entry number, because its attempt was
    // committed before its request.
    bramka_->script(GatewayDouble::kSendUnsign, {200, OdpowiedzWysylki("ref-b", 200)});
    bramka_->script(GatewayDouble::kSendUnsign, {200, OdpowiedzWysylki("ref-a", 200)});
    // While the gateway holds the earlier send's answer, the later send goes out and is answered.
    std::atomic<bool> wyslana{false};
    TWynikWysylki pozniejsza;
    bramka_->onRequest([&](const GatewayDouble::Request&) {
        if (!wyslana.exchange(true)) pozniejsza = TWysylka().Wyslij(kZest, kDokument, false);
    });
    const TWynikWysylki wczesniejsza = TWysylka().Wyslij(kZest, kDokument, false);
    bramka_->onRequest(nullptr);
    ASSERT_TRUE(pozniejsza.Przyjeta) << pozniejsza.Blad;
    ASSERT_TRUE(wczesniejsza.Przyjeta) << wczesniejsza.Blad;
    ASSERT_EQ(pozniejsza.NrRef, "ref-b");
    ASSERT_EQ(wczesniejsza.NrRef, "ref-a");
    // The order of entry numbers, not of answers, decides which send is the set's last.
    ASSERT_LT(wczesniejsza.NrWpis, pozniejsza.NrWpis);
    EXPECT_EQ(wczesniejsza.BladZestawu, "");

    const auto rows = Wiersze();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Nr_Refer, "ref-a");
    EXPECT_EQ(rows[0].Status, 200);
    EXPECT_EQ(rows[1].Nr_Refer, "ref-b");
    EXPECT_EQ(rows[1].Status, 200);
    EXPECT_EQ(Zestaw("WYSLANO"), "T");
    EXPECT_EQ(Zestaw("NR_REFER"), "ref-b");
    EXPECT_EQ(NaLiscie().eStatus, "\u2713\u2713");
    EXPECT_EQ(NaLiscie().eStatusOpis, "");
}

// The list's mark after a history of sends and checks: what became of the last send beside what
// an earlier accepted send made of the set.
TEST_P(Wysylka, TheListShowsTheLastSendBesideWhatAnEarlierAcceptanceMadeOfTheSet) {
    // Replays a history of sends and checks, then compares the list's mark, its description and
    // the set's number.
    enum Rodzaj { Wyslanie, Sprawdzenie };
    struct Krok {
        Rodzaj rodzaj;
        GatewayDouble::Answer odpowiedz;
        // The index into wysylki, which holds the sends' rows in order.
        int ktora = 0;  // a check: which send of the history it asks about
    };
    // Builds a send answered with the given status and number. A 403 carries the signature-error
    // description, every other status "opis".
    const auto wysylka = [](int status, const std::string& nr) {
        return Krok{Wyslanie, {200, OdpowiedzWysylki(nr, status, "sendUnsignDocumentResponse", "ns",
                                                     status == 403 ? "Błąd weryfikacji podpisu" : "opis")}};
    };
    // Asks about the first send (ktora 0) and gets a receipt for "ref-1".
    const Krok pokwitowanie{Sprawdzenie, {200, OdpowiedzUPO(Upo("ref-1"))}, 0};
    const Krok ciecie{Wyslanie, {200, OdpowiedzWysylki("ref-cut", 200), 0, false, false, true}};
    const Krok bladHttp{Wyslanie, {400, "<blad/>"}};
    const std::string poBladzieHttp =
        "Ostatnia wysyłka: Bramka odpowiedziała błędem HTTP: HTTP/1.1 400 Bad Request.\nWcześniejsza wysyłka "
        "pozostała bez odpowiedzi bramki: mogła dotrzeć do Ministerstwa, jej stan jest nieznany.";
    // Added to the description whenever an earlier send was confirmed, and given with its number.
    const std::string wczesniej = "\nWcześniejsza wysyłka została przyjęta (numer referencyjny ref-1).";
    struct Przypadek {
        const char* co;
        std::vector<Krok> kroki;
        const char* znak;
        std::string opis;
        const char* nrZestawu;
    } const przypadki[] = {
        {"confirmed, then cut off", {wysylka(301, "ref-1"), pokwitowanie, ciecie}, "\u2713\u2713?",
         Ted::kOpisBezOdpowiedzi + wczesniej, "ref-1"},
        {"confirmed, then a send refused (403)", {wysylka(301, "ref-1"), pokwitowanie, wysylka(403, "ref-2")},
         "\u2713\u2713\u2717", Ted::OpisOdrzucenia(403, "Błąd weryfikacji podpisu") + wczesniej, "ref-1"},
        {"confirmed, then a send found refused by a check (408)",
         {wysylka(301, "ref-1"), pokwitowanie, wysylka(301, "ref-2"),
          {Sprawdzenie, {200, OdpowiedzStatusu(408, "Dokument odrzucony")}, 1}},
         "\u2713\u2713\u2717", Ted::OpisOdrzucenia(408, "Dokument odrzucony") + wczesniej, "ref-1"},
        {"cut off, then the older send confirmed", {wysylka(301, "ref-1"), ciecie, pokwitowanie}, "?",
         Ted::kOpisBezOdpowiedzi, ""},
        {"confirmed, cut off, then a send answered with an HTTP error",
         {wysylka(301, "ref-1"), pokwitowanie, ciecie, bladHttp}, "\u2713\u2713?", poBladzieHttp + wczesniej, "ref-1"},
        {"cut off, a send answered with an HTTP error, then cut off again", {ciecie, bladHttp, ciecie}, "?",
         Ted::kOpisBezOdpowiedzi, ""},
        {"confirmed, then confirmed again",
         {wysylka(301, "ref-1"), pokwitowanie, wysylka(301, "ref-2"), {Sprawdzenie, {200, OdpowiedzUPO(Upo("ref-2"))}, 1}},
         "\u2713\u2713", "", "ref-2"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.co);
        db().exec("DELETE FROM EPITY");
        db().exec("UPDATE ZESTAW SET WYSLANO = 'N', NR_REFER = '' WHERE ZEST_ID = " + std::to_string(kZest));
        TWysylka w;
        std::vector<recEPity> wysylki;
        for (const Krok& k : p.kroki) {
            if (k.rodzaj == Wyslanie) {
                bramka_->script(GatewayDouble::kSendUnsign, k.odpowiedz);
                const TWynikWysylki wynik = w.Wyslij(kZest, kDokument, false);
                // Of all rows, including the checks' rows, only the one with this send's entry
                // number is kept, so ktora counts sends only.
                for (const recEPity& r : Wiersze())
                    if (r.Nr_Wpis == wynik.NrWpis) wysylki.push_back(r);
            } else {
                bramka_->script(GatewayDouble::kRequestUPO, k.odpowiedz);
                // at() throws on an index past the recorded sends, so a bad table entry fails
                // loudly.
                ASSERT_TRUE(w.SprawdzStatus(kZest, wysylki.at(static_cast<std::size_t>(k.ktora))).Zapisany);
            }
        }
        const recZestawy z = NaLiscie();
        EXPECT_EQ(z.eStatus, p.znak);
        EXPECT_EQ(z.eStatusOpis, p.opis);
        EXPECT_EQ(Zestaw("NR_REFER"), p.nrZestawu);
    }
}

// The TEST_P cases above run once for each parameter this macro supplies; SetUp's IsSkipped branch
// is what lets a case end early.
KALVAR_DATABASE_BACKENDS(Wysylka);

}  // namespace
