#include "model/relations/WinEtablissementVS.h"

#include <string>
#include <utility>

namespace zem::WinEtablissementVS {

namespace {

bool NomBlanc(const TEtablissementVS& e) {
  return e.Nom.str().find_first_not_of(' ') == std::string::npos;
}

TDescriptionTable Description() {
  TDescripteur<TEtablissementVS> t("ETABLISSEMENTVS", CodeTable, "EtablissementVS",
                                   "EtablissementVS", "l'établissement");
  t.Modificateur(ChampNom, &TEtablissementVS::Nom);
  t.Disposition(TailleFichier).Champ(&TEtablissementVS::Ident, 0).Champ(&TEtablissementVS::Nom, 4);
  t.Index(IndexNom, true).Segment(&TEtablissementVS::Nom, Comparai::ComparaisonString);
  t.Decrire(DecrireNom, "Nom", &TEtablissementVS::Nom);
  t.D.ChampsLibelle = {DecrireNom};
  t.D.ClesDeFusion = {IndexNom};
  t.D.EstParDefaut = [](const void* a) {
    return static_cast<const TEtablissementVS*>(a)->Nom.empty();
  };
  // A blank name would make a record that counts as the default one, then
  // could be neither renamed nor deleted: creation and renaming refuse it.
  t.D.Admettre = [](const void* a) { return !NomBlanc(*static_cast<const TEtablissementVS*>(a)); };
  t.D.Invariant = t.D.Admettre;
  // No record stands for "none": the teachers hold 0.
  t.D.AllerAuParDefaut = [] { return false; };
  // The teachers of a deleted establishment are left without one.
  t.Cascade("PROFESSEUR.NumeroEtablissementVS");
  return std::move(t).Description();
}

}  // namespace

TTableDe<TEtablissementVS>& Unite() {
  static TTableDe<TEtablissementVS> unite(Description());
  return unite;
}

bool AllerAuEtablissementVSDeNom(std::string_view nom) {
  return Unite().AllerALaCle(IndexNom, &TEtablissementVS::Nom, nom);
}

bool CreerEtablissementVS(std::string_view nom) {
  return Unite().Creer([&](void* a) { static_cast<TEtablissementVS*>(a)->Nom = nom; });
}

bool EstEtablissementVSUtilise() {
  return UtilisationsEtablissementVSCourant((1u << 0) | (1u << BitProfesseurs)) != 0;
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinEtablissementVS
