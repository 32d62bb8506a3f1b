/*
 * Checks how gateway SOAP answers are read. The expected response element is found by its
 * namespace whatever prefixes the envelope and body use, and its status, description, reference
 * and receipt are taken out. Anything else yields an answer marked not found, with empty texts and
 * status code 0. readReceiptTexts maps text-only elements by local name, and a later element with
 * the same name replaces an earlier one.
 */
#include "core/GatewayAnswer.h"

#include <gtest/gtest.h>

#include "support/GatewayAnswers.h"

using kalvar::readGatewayAnswer;
using kalvar::readReceiptTexts;
using namespace kalvar::test;

TEST(GatewayAnswer, ReadByNamespaceWhateverThePrefixes) {
    const std::string upo = Upo("abc123");
    // The same envelope is built with three different prefix pairs, and each must read alike.
    for (const auto& [env, ns] : {std::pair{"soapenv", "ns"}, {"s", "a"}, {"SOAP-ENV", "ns2"}}) {
        const auto a = readGatewayAnswer(OdpowiedzUPO(upo, env, ns), "requestUPOResponse");
        EXPECT_TRUE(a.found) << ns;
        EXPECT_EQ(a.status, "200");
        EXPECT_EQ(a.statusCode(), 200);
        EXPECT_EQ(a.statusOpis, "Przetwarzanie dokumentu zakończone poprawnie, pobierz UPO");
        EXPECT_EQ(a.upo, upo);
    }
    const auto s = readGatewayAnswer(OdpowiedzWysylki("ref-1", 301), "sendUnsignDocumentResponse");
    EXPECT_TRUE(s.found);
    EXPECT_EQ(s.refId, "ref-1");
    EXPECT_EQ(s.statusCode(), 301);
    // A send answer carries a reference and status but no receipt.
    EXPECT_EQ(s.upo, "");
}

TEST(GatewayAnswer, WhatIsNotTheExpectedAnswerGivesNothing) {
    const std::string wrongNs =
        "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body>"
        "<ns:requestUPOResponse xmlns:ns=\"urn:inny\"><ns:status>200</ns:status></ns:requestUPOResponse>"
        "</soapenv:Body></soapenv:Envelope>";
    const std::string doctype = "<!DOCTYPE x [<!ENTITY e \"200\">]>" +
                                OdpowiedzUPO(Upo("abc")).substr(std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>").size());
    const std::string cases[] = {
        "",
        "nie xml",
        wrongNs,                                                 // the same local names in another namespace
        OdpowiedzWysylki("ref-1", 200),                          // a send answer, asked as a status check
        doctype,                                                 // a DOCTYPE makes no answer
        "<Envelope><Body><requestUPOResponse><status>200</status></requestUPOResponse></Body></Envelope>",
    };
    for (const std::string& soap : cases) {
        const auto a = readGatewayAnswer(soap, "requestUPOResponse");
        EXPECT_FALSE(a.found) << soap;
        // Nothing is half-read from an answer that is not found: all four texts stay empty.
        EXPECT_EQ(a.status + a.statusOpis + a.refId + a.upo, "") << soap;
        EXPECT_EQ(a.statusCode(), 0);
    }
}

TEST(GatewayAnswer, ReceiptTextsByLocalNameLaterOnesWin) {
    const auto t = readReceiptTexts(
        "<Potwierdzenie xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\"><A>1</A><Dokument><A>2</A><B/>"
        "<ds:C>trzy</ds:C><D>cztery<E>5</E></D></Dokument></Potwierdzenie>");
    // A appears twice, and the inner, later one wins.
    EXPECT_EQ(t.at("A"), "2");
    EXPECT_EQ(t.at("B"), "");
    // The ds prefix is dropped, so C is keyed by its local name.
    EXPECT_EQ(t.at("C"), "trzy");
    EXPECT_EQ(t.at("E"), "5");
    EXPECT_FALSE(t.contains("D")) << "an element holding elements is not a text";
    EXPECT_EQ(readReceiptTexts(Upo("nr")).at("NazwaPodmiotuPrzyjmujacego"), "Ministerstwo Finansów");
    // Both a document with a DOCTYPE and one left unclosed give an empty map, not a partial one.
    EXPECT_TRUE(readReceiptTexts("<!DOCTYPE P [<!ENTITY x \"y\">]><P><A>&x;</A></P>").empty());
    EXPECT_TRUE(readReceiptTexts("<P><A>").empty());
}
