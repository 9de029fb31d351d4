#include "model/resources/WinGrade.h"

#include "framework/Traduction.h"

namespace zem::WinGrade {

namespace {

const Traduction::TTexte TextesGrade[] = {
    {"WinGrade/PEGC", "PEGC"},
    {"WinGrade/AGREGE", "AGREGE"},
    {"WinGrade/AE", "AE"},
};

}  // namespace

const NomenclatureProf::TMembre& Membre() {
  static const NomenclatureProf::TMembre membre{"GRADE",
                                                CodeTable,
                                                "Grade",
                                                "le grade",
                                                "NumeroGrade",
                                                {"WinGrade/PEGC", "WinGrade/AGREGE", "WinGrade/AE"},
                                                {},
                                                3};
  return membre;
}

TTableDe<TNomenclatureProf>& Unite() {
  static TTableDe<TNomenclatureProf> unite(NomenclatureProf::Description(Membre(), &Unite));
  return unite;
}

void Initialiser() {
  Traduction::AjouterTextes(TextesGrade);
  Unite().Reinitialiser();
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinGrade
