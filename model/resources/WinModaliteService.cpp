#include "model/resources/WinModaliteService.h"

#include "framework/Traduction.h"

namespace zem::WinModaliteService {

namespace {

const Traduction::TTexte TextesModaliteService[] = {
    {"WinModaliteService/DefautMITMPS", "MI-TEMPS"},
    {"WinModaliteService/DefautTMPSPLEIN", "TEMPS PLEIN"},
    {"WinModaliteService/DefautTMPSPART", "TEMPS PARTIEL"},
};

}  // namespace

const NomenclatureProf::TMembre& Membre() {
  static const NomenclatureProf::TMembre membre{
      "MODALITESERVICE",
      CodeTable,
      "ModaliteService",
      "la modalité de service",
      "NumeroModaliteService",
      {"WinModaliteService/DefautMITMPS", "WinModaliteService/DefautTMPSPLEIN",
       "WinModaliteService/DefautTMPSPART"},
      {},
      3};
  return membre;
}

TTableDe<TNomenclatureProf>& Unite() {
  static TTableDe<TNomenclatureProf> unite(NomenclatureProf::Description(Membre(), &Unite));
  return unite;
}

void Initialiser() {
  Traduction::AjouterTextes(TextesModaliteService);
  Unite().Reinitialiser();
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinModaliteService
