#include "model/resources/WinNatureSupport.h"

#include "framework/Traduction.h"

namespace zem::WinNatureSupport {

namespace {

const Traduction::TTexte TextesNatureSupport[] = {
    {"WinNatureSupport/CH", "CH"},
    {"WinNatureSupport/PEPS", "PEPS"},
    {"WinNatureSupport/BMP", "BMP"},
    {"WinNatureSupport/SNB", "SNB"},
};

}  // namespace

const NomenclatureProf::TMembre& Membre() {
  static const NomenclatureProf::TMembre membre{"NATURESUPPORT",
                                                CodeTable,
                                                "NatureSupport",
                                                "la nature de support",
                                                "NumeroNatureSupport",
                                                {"WinNatureSupport/CH", "WinNatureSupport/PEPS",
                                                 "WinNatureSupport/BMP", "WinNatureSupport/SNB"},
                                                {},
                                                1};
  return membre;
}

TTableDe<TNomenclatureProf>& Unite() {
  static TTableDe<TNomenclatureProf> unite(NomenclatureProf::Description(Membre(), &Unite));
  return unite;
}

void Initialiser() {
  Traduction::AjouterTextes(TextesNatureSupport);
  Unite().Reinitialiser();
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinNatureSupport
