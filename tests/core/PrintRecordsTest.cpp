// The print records of the receipt and of the explanation, over stored gateway answers and
// set headers, on each database backend.
#include "core/PrintRecords.h"

#include <gtest/gtest.h>

#include "support/GatewayAnswers.h"
#include "support/StorageFixture.h"

using namespace kalvar::test;

namespace {

// Runs once per database backend through KALVAR_DATABASE_BACKENDS. wpis_ numbers the stored
// answers from 1 in the order they are added, so a later EPity call is the newer entry.
class PrintRecords : public StorageTest {
protected:
    int wpis_ = 0;
    void EPity(int zest, const std::string& nr, int status, const std::string& answer) {
        OdpowiedzBramki(++wpis_, zest, nr, status, answer);
    }
};

// The preset "?" and the "(none)" mapping tell an unknown field apart from a known one that is
// empty ("").
std::string Value(const TUPO& u, const std::string& name) {
    std::string v = "?";
    return u.GetValue(name, v) ? v : "(none)";
}

}  // namespace

// Only the second answer is a receipt with status 200 naming nr. The first is a send answer, the
// third has status 300, the fourth names another number, and the fifth belongs to set 2.
TEST_P(PrintRecords, ReceiptIsTheNewestStatus200AnswerNamingTheNumber) {
    const std::string nr = "8a1b2c3d4e";
    EPity(1, nr, 200, OdpowiedzWysylki(nr, 200));                 // a send answer: no receipt in it
    EPity(1, nr, 200, OdpowiedzUPO(Upo(nr, "", "85010112345")));  // the receipt
    EPity(1, nr, 300, OdpowiedzUPO(Upo(nr, "5261040828")));       // not status 200
    EPity(1, nr, 200, OdpowiedzUPO(Upo("inny-numer")));           // another declaration's receipt
    EPity(2, "inny-numer", 200, OdpowiedzUPO(Upo("inny-numer", "5261040828")));

    TUPO upo;
    ASSERT_TRUE(upo.Load(nr));
    EXPECT_EQ(Value(upo, "sidentyfikator"), nr);
    EXPECT_EQ(Value(upo, "spodmiot"), "Ministerstwo Finansów");
    // The leading lower-case letter is part of the name, and the rest is matched regardless of
    // case. So "sPODMIOT" finds the field, while "Spodmiot" and the unprefixed "identyf_podm_1" do
    // not.
    EXPECT_EQ(Value(upo, "sPODMIOT"), "Ministerstwo Finansów");
    EXPECT_EQ(Value(upo, "Spodmiot"), "(none)");
    EXPECT_EQ(Value(upo, "identyf_podm_1"), "(none)");
    // The payer identifier is written with its kind, PESEL here and NIP in the later receipt.
    EXPECT_EQ(Value(upo, "sidentyf_podm_1"), "PESEL 85010112345");
    EXPECT_EQ(Value(upo, "sdatawplyniecia"), "2024-04-10T10:15:00");
    EXPECT_EQ(Value(upo, "sskrotstruktury"), "c3RydWt0dXJh");
    EXPECT_EQ(Value(upo, "snazwastruktury"), "PIT-37(30)_v1-0E.xsd");
    EXPECT_EQ(Value(upo, "sstempel"), "2024-04-10T10:15:02");
    EXPECT_EQ(Value(upo, "sdatawystawienia"), "2024-04-10T10:20:00");
    EXPECT_EQ(Value(upo, "snieznany"), "(none)");

    // A newer receipt of the same number wins.
    EPity(1, nr, 200, OdpowiedzUPO(Upo(nr, "5261040828")));
    ASSERT_TRUE(upo.Load(nr));
    EXPECT_EQ(Value(upo, "sidentyf_podm_1"), "NIP 5261040828");

    // Surrounding spaces are trimmed from the number, and an empty number finds nothing.
    EXPECT_TRUE(JestUPODla(" " + nr + " "));
    EXPECT_TRUE(JestUPODla("inny-numer"));
    EXPECT_FALSE(JestUPODla(""));
    EXPECT_FALSE(upo.Load("brak"));
    // A load that finds nothing still records the requested number in sidentyfikator.
    EXPECT_EQ(Value(upo, "spodmiot"), "") << "a load finding nothing leaves no field of the last one";
    EXPECT_EQ(Value(upo, "sidentyfikator"), "brak");
}

TEST_P(PrintRecords, NoReceiptFromASendAnswerOrAnotherNumber) {
    EPity(1, "nr-1", 200, OdpowiedzWysylki("nr-1", 200));
    EPity(1, "nr-2", 200, OdpowiedzUPO(Upo("nr-2")));
    EPity(1, "nr-1", 200, OdpowiedzUPO(Upo("nr-2")));
    EXPECT_FALSE(JestUPODla("nr-1"));
    // The receipt form record follows the same selection: no receipt means Load fails and Podmiot
    // stays empty.
    TUPOFrm czytnik;
    EXPECT_FALSE(czytnik.Load("nr-1"));
    EXPECT_EQ(czytnik.Pola().Podmiot, "");
}

TEST_P(PrintRecords, ExplanationOfAJointAndAnIndividualSet) {
    // Set 7 is joint (SPOSOB 1), with a space-padded reference number and a NULL spouse birth
    // date. Set 8 is individual (SPOSOB 0) yet stores spouse columns.
    db().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, NR_REFER, NIP_PES_POD, IMIE_POD, NAZWISKO_POD, "
              "DATAUR_POD, NIP_PES_MAL, IMIE_MAL, NAZWISKO_MAL, DATAUR_MAL, PRZYCZYNA) VALUES (7, 2023, 'PIT-37', '30', 1, "
              "' nr-7 ', '85010112345', 'JAN', 'ŻÓŁKIEWSKI', '1985-01-01', '5261040828', 'ANNA', 'NOWAK', NULL, "
              "'Pominięto przychód z umowy zlecenia.')");
    db().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, NIP_PES_POD, NAZWISKO_POD, NIP_PES_MAL, "
              "NAZWISKO_MAL, DATAUR_MAL) VALUES (8, 2023, 'PIT-37', '30', 0, '85010112345', 'KOWAL', '5261040828', "
              "'NOWAK', '1990-02-03')");
    struct Case {
        int zest;
        const char* name;
        const char* value;
    };
    // "ddataur" gives the birth date as DD-MM-YYYY while bare "dataur" is unknown. A NULL date
    // reads as "". The individual set 8 shows empty spouse fields although its row stores them.
    const Case cases[] = {
        {7, "spowod", "Pominięto przychód z umowy zlecenia."}, {7, "snip", "85010112345"}, {7, "sNAZWISKO", "ŻÓŁKIEWSKI"},
        {7, "simie", "JAN"},          {7, "dataur", "(none)"},     {7, "ddataur", "01-01-1985"},
        {7, "smnip", "5261040828"},   {7, "smnazwisko", "NOWAK"},  {7, "smimie", "ANNA"},
        {7, "dmdataur", ""},          {7, "snr_dokum", "(none)"},  {7, "zpitb", "(none)"},
        {8, "snazwisko", "KOWAL"},    {8, "smnip", ""},            {8, "smnazwisko", ""},
        {8, "dmdataur", ""},
    };
    TOrdZU o;
    for (const Case& c : cases) {
        // Load runs before every read, so the record switches between sets 7 and 8, and each value
        // comes from the set just loaded.
        o.Load(c.zest);
        std::string v = "?";
        EXPECT_EQ(o.GetValue(c.name, v) ? v : "(none)", c.value) << c.zest << " " << c.name;
    }
    o.Load(7);
    // The stored ' nr-7 ' comes back trimmed.
    EXPECT_EQ(o.NrRefer, "nr-7");
}

KALVAR_DATABASE_BACKENDS(PrintRecords);
