// The attachment lists of a return set.
#include <gtest/gtest.h>

#include "model/ListaZal.h"
#include "support/StorageFixture.h"

namespace {

class AttachmentLists : public StorageTest {
protected:
    // Every attachment goes into set 1, so the lookup for set 2 at the end finds none.
    void Zal(int pit, const char* symbol, const char* rodz, int nr) { Zalacznik(1, pit, symbol, rodz, nr); }
};

TEST_P(AttachmentLists, ByNumberPersonAndSymbol) {
    Zal(20, "PIT/B", "P", 2);
    Zal(10, "PIT/B", "P", 1);
    Zal(30, "PIT/B", "M", 1);
    Zal(40, "PIT/O", "M", 1);  // PIT/O has a taxpayer's list only
    // The list starts with a leftover entry. Each ListaZal call must replace the contents, not
    // append, and the PIT/B list comes out by number: 10 (nr 1) before 20 (nr 2).
    TListaZal lista{"stale"};
    ListaZal_PitB_Pod(lista, 1);
    EXPECT_EQ(lista, (TListaZal{"10", "20"}));
    ListaZal_PitB_Mal(lista, 1);
    EXPECT_EQ(lista, (TListaZal{"30"}));
    ListaZal_PitO(lista, 1);
    EXPECT_TRUE(lista.empty());
    lista = {"stale"};
    ListaZal_PitZG_Pod(lista, 2);
    EXPECT_TRUE(lista.empty());
}

KALVAR_DATABASE_BACKENDS(AttachmentLists);

}  // namespace
