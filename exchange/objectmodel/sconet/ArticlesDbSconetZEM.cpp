#include "exchange/objectmodel/sconet/ArticlesDbSconetZEM.h"

#include <algorithm>
#include <string_view>

#include "exchange/objectmodel/sconet/ArticlesSconetCommuns.h"
#include "exchange/objectmodel/sconet/ArticlesSconetNomenclatures.h"
#include "exchange/objectmodel/sconet/BaseDbXMLSconetZEM.h"
#include "exchange/objectmodel/xml/TableDbXML.h"
#include "model/relations/WinEtablissement.h"
#include "model/resources/WinContrat.h"
#include "model/resources/WinMatiereGEP.h"

namespace zem {

namespace {

std::string Coupe(const std::string& texte, std::size_t capacite) {
  return texte.substr(0, std::min(texte.size(), capacite));
}

}  // namespace

#define ZEM_CLASSE_SCONET_ZEM(Nom)                                                    \
  const TClasseArticleSconet& Classe##Nom##ZEM() {                                   \
    static const TClasseArticleSconetDe<Nom##ZEM> classe(                            \
        #Nom "ZEM", &Classe##Nom, nullptr, 0, Classe##Nom.Description());            \
    return classe;                                                                   \
  }
ZEM_CLASSE_SCONET_ZEM(TArticleDbSconetBEECommunUAJ)
ZEM_CLASSE_SCONET_ZEM(TArticleDbSconetBEENomencMatiere)
ZEM_CLASSE_SCONET_ZEM(TArticleDbSconetBEENomencContrat)
#undef ZEM_CLASSE_SCONET_ZEM

namespace ArticlesDbSconetZEM {

const std::vector<TRemplacement>& Remplacements() {
  static const std::vector<TRemplacement> liste = {
      {&ClasseTArticleDbSconetBEECommunUAJ, &ClasseTArticleDbSconetBEECommunUAJZEM()},
      {&ClasseTArticleDbSconetBEENomencMatiere, &ClasseTArticleDbSconetBEENomencMatiereZEM()},
      {&ClasseTArticleDbSconetBEENomencContrat, &ClasseTArticleDbSconetBEENomencContratZEM()},
  };
  return liste;
}

std::string ChiffresSeuls(const std::string& texte) {
  std::string chiffres;
  for (char c : texte)
    if (c >= '0' && c <= '9') chiffres += c;
  return chiffres;
}

}  // namespace ArticlesDbSconetZEM

// --- What the transfers share ---------------------------------------------------------

TBaseDbXMLSconetZEM* TArticleDbSconetZEM::BaseZEM() const {
  return dynamic_cast<TBaseDbXMLSconetZEM*>(Base);
}

void TArticleDbSconetZEM::Correspondre(std::uint32_t enregistrement) {
  if (TTableDbXML* t = TableDeClasse(ClasseArticle())) t->SetCorrespondance(Numero(), enregistrement);
}

bool TArticleDbSconetZEM::StagingDe(const TClasseArticle& classe, int champ,
                                    std::uint32_t& enregistrement) const {
  return Correspondance(classe, LireCardinal(champ), enregistrement);
}

// --- The establishment ------------------------------------------------------------------

namespace {
// Fields of the common file's establishment record.
enum : int { UAJDenomPrinc = 2, UAJLigne1 = 6, UAJTelephone = 12, UAJCodePostal = 18,
             UAJCommune = 19 };
constexpr int CommuneLibelleLong = 2;
}  // namespace

PErreurStatut TArticleDbSconetBEECommunUAJZEM::Transferer() {
  namespace E = WinEtablissement;
  if (TBaseDbXMLSconetZEM* base = BaseZEM()) base->AjouterEtablissement(E::NumeroEtablissementCourant());
  // The address starts with its first line even when that one is empty.
  std::string adresse = LireChaine(UAJLigne1);
  for (int ligne = UAJLigne1 + 1; ligne <= UAJLigne1 + 3; ++ligne)
    if (!LireChaine(ligne).empty()) adresse += " " + LireChaine(ligne);
  std::string ville;
  if (TTableDbXML* communes = TableDeClasse(ClasseTArticleDbSconetBEEGeoCommune))
    if (TArticle* commune = communes->Article(LireCardinal(UAJCommune)))
      ville = commune->LireChaine(CommuneLibelleLong);
  // Through the setters: each change goes by the change protocol, so it can
  // be undone and marks the base modified, like an entry by the user.
  E::ModifierNomEtablissementCourant(Coupe(LireChaine(UAJDenomPrinc), 255));
  E::ModifierAdresseEtablissementCourant(Coupe(adresse, 255));
  E::ModifierCPEtablissementCourant(Coupe(LireChaine(UAJCodePostal), 5));
  if (!ville.empty()) E::ModifierVilleEtablissementCourant(Coupe(ville, 30));
  E::ModifierTelSecretariatEtablissementCourant(Coupe(LireChaine(UAJTelephone), 20));
  return nullptr;
}

// --- Subjects and contracts -----------------------------------------------------------

namespace {
enum : int { MatiereCode = 0, MatiereGestion = 1, MatiereCourt = 2, MatiereLong = 3 };
enum : int { ContratCode = 0, ContratCourt = 1, ContratLong = 2 };
}  // namespace

PErreurStatut TArticleDbSconetBEENomencMatiereZEM::Transferer() {
  namespace M = WinMatiereGEP;
  TMatiereGEP& m = *M::Unite().Tampon();
  M::InitialiserMatiereGEP(m);
  m.Matricule = Coupe(LireChaine(MatiereCode), 6);
  m.Code = Coupe(LireChaine(MatiereGestion), 6);
  m.Libelle = Coupe(LireChaine(MatiereCourt), 25);
  m.LibelleLong = Coupe(LireChaine(MatiereLong), 40);
  m.Etablissement = WinEtablissement::NumeroEtablissementCourant();
  const TMatiereGEP lue = m;
  if (!M::InsererMatiereGEPCourante()) {
    if (!M::AllerALaMatiereGEPDeCode(lue.Etablissement, lue.Code.str()) ||
        !M::ModifierMatriculeMatiereGEPCourante(lue.Matricule.str()) ||
        !M::ModifierLibelleMatiereGEPCourante(lue.Libelle.str()) ||
        !M::ModifierLibelleLongMatiereGEPCourante(lue.LibelleLong.str()))
      return ErreurTransfert();
  }
  Correspondre(M::Unite().NumeroCourant());
  return nullptr;
}

PErreurStatut TArticleDbSconetBEENomencContratZEM::Transferer() {
  namespace C = WinContrat;
  TContrat& c = *C::Unite().Tampon();
  C::InitialiserContrat(c);
  // The staging table keeps one character of the code.
  const std::string code = Coupe(LireChaine(ContratCode), 1);
  c.Code = code;
  c.LabelCourt = Coupe(LireChaine(ContratCourt), 10);
  c.LabelLong = Coupe(LireChaine(ContratLong), 40);
  if (!C::InsererContratCourant() && !C::AllerAuContratDeCode(code)) return ErreurTransfert();
  Correspondre(C::Unite().NumeroCourant());
  return nullptr;
}

}  // namespace zem
