#pragma once
// What the filing windows do with a built declaration: show what stopped a build, and save the
// document where the user chooses.
#include <string>

#include "filing/TworzXmlFrm.h"

class QWidget;

// Shows what stopped the build: the verification report of the form with errors, the
// schema-error window with the rejected document, or an error box with the reason ("Brak
// pliku: " + the path of a missing schema). Nothing for a build that went through. True when it
// went through.
bool PokazWynik(const TWynikXml& wynik, const TTworzXmlFrm& budowa, QWidget* parent = nullptr);

// "&Zapisz XML": a save dialog (XML files) proposing the taxpayer's name and the set's main form
// ("ANNA NOWAK PIT-37.xml"); on confirmation the built document is saved as built. False when the
// user cancels or the file cannot be written (the error box "Nie udało się zapisać pliku!").
bool ZapiszXml(const TTworzXmlFrm& budowa, int zestId, QWidget* parent = nullptr);
// The saving alone, into the given file, with the same error box.
bool ZapiszXmlDo(const TTworzXmlFrm& budowa, const std::string& sciezka);
