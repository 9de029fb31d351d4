#include "model/resources/WinFonctionProf.h"

namespace zem::WinFonctionProf {

const NomenclatureProf::TMembre& Membre() {
  static const NomenclatureProf::TMembre membre{
      "FONCTIONPROF",
      CodeTable,
      "FonctionProf",
      "la fonction",
      "NumeroFonctionProf",
      {},
      {"ENSEIGNT", "DIRECTION", "SURVEILL.", "EDUCATION", "DOCUMENT", "ASSIST ETR"},
      1};
  return membre;
}

TTableDe<TNomenclatureProf>& Unite() {
  static TTableDe<TNomenclatureProf> unite(NomenclatureProf::Description(Membre(), &Unite));
  return unite;
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinFonctionProf
