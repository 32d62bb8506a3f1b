// The form's schema: namespaces of the declaration and the order of the attachment elements.
#include "core/dictionaries/rokPliki.h"
#include "model/PitGL.h"
#include "model/SchemaReader.h"

// The schema file is found in the XSD directory under the form's own file name.
void TPitGL::WczytajSchemat() { WczytajSchemat(KatalogXSD() + GetPlikXsd()); }

void TPitGL::WczytajSchemat(const std::string& plik) { UstawSchemat(kalvar::ReadFormSchema(plik)); }

void TPitGL::UstawSchemat(const kalvar::FormSchema& schemat) {
  FPrefiksy = TPrefArray{};

  // A later declaration of the same prefix replaces an earlier one.
  for (const auto& [nazwa, uri] : schemat.declarations) {
    // A prefix numbered 0, or one past the array, is ignored.
    const int nr = NrPrefiksu(nazwa);
    if (nr != 0 && static_cast<std::size_t>(nr) < FPrefiksy.size()) FPrefiksy[nr] = recPref{nazwa, uri};
  }

  // There is one slot per attachment reference. A reference without a colon stays xlNone;
  // otherwise the text after the first colon names the element.
  FZalacznikiXml.assign(schemat.attachmentRefs.size(), xlNone);
  for (std::size_t i = 0; i < schemat.attachmentRefs.size(); ++i) {
    const std::string& ref = schemat.attachmentRefs[i];
    const auto dwukropek = ref.find(':');
    if (dwukropek == std::string::npos) continue;
    FZalacznikiXml[i] = kalvar::attachmentFromElement(std::string_view(ref).substr(dwukropek + 1));
  }

  // Slots 2, 1 and 3 hold the main, ETD and ZZU namespaces. An undeclared slot keeps its reset
  // value.
  FNamespace = FPrefiksy[2].uri;
  FNamespaceEtd = FPrefiksy[1].uri;
  FNamespaceZzu = FPrefiksy[3].uri;
}

std::vector<TxlZalacz> TPitGL::KolejnoscZal() const {
  // The schema's order is used only when it names at least one attachment other than xlNone and
  // xlOrdZU. Otherwise the order comes from the form kind and tax year.
  for (const TxlZalacz x : FZalacznikiXml)
    if (x != xlNone && x != xlOrdZU) return FZalacznikiXml;
  return KolejnoscZalacznikow(GetRodzaj(), GetRokPodatkowy());
}
