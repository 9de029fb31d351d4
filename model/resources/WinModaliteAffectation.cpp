#include "model/resources/WinModaliteAffectation.h"

#include "framework/Traduction.h"

namespace zem::WinModaliteAffectation {

namespace {

const Traduction::TTexte TextesModaliteAffectation[] = {
    {"WinModaliteAffectation/POSTEDEF", "POSTE DEFINITIF"},
    {"WinModaliteAffectation/REMPLACEME", "REMPLACEMENT"},
};

}  // namespace

const NomenclatureProf::TMembre& Membre() {
  static const NomenclatureProf::TMembre membre{
      "MODALITEAFFECTATION",
      CodeTable,
      "ModaliteAffectation",
      "la modalité d'affectation",
      "NumeroModaliteAffectation",
      {"WinModaliteAffectation/POSTEDEF", "WinModaliteAffectation/REMPLACEME"},
      {},
      3};
  return membre;
}

TTableDe<TNomenclatureProf>& Unite() {
  static TTableDe<TNomenclatureProf> unite(NomenclatureProf::Description(Membre(), &Unite));
  return unite;
}

void Initialiser() {
  Traduction::AjouterTextes(TextesModaliteAffectation);
  Unite().Reinitialiser();
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinModaliteAffectation
