#include "exchange/objectmodel/sconet/ArticlesDbSconetZEM.h"

#include <algorithm>
#include <functional>
#include <string_view>

#include "exchange/objectmodel/sconet/ArticlesSconetCommuns.h"
#include "exchange/objectmodel/sconet/ArticlesSconetNomenclatures.h"
#include "exchange/objectmodel/sconet/BaseDbXMLSconetZEM.h"
#include "exchange/gep/import/GEPdeDBF.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/objectmodel/sconet/ArticlesSconetStructures.h"
#include "exchange/objectmodel/xml/TableDbXML.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/relations/WinRelationDivisionMEFGEP.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/relations/WinEtablissement.h"
#include "model/resources/WinContrat.h"
#include "model/resources/WinMatiereGEP.h"

namespace zem {

namespace {

std::string Coupe(const std::string& texte, std::size_t capacite) {
  return texte.substr(0, std::min(texte.size(), capacite));
}

}  // namespace

namespace {

// The descriptor of a class with a transfer. The class it derives keeps the
// lookup index of the table: the codes of other records are searched through
// it, so it is the one that defines the index, and this one takes its numbers.
template <class A>
class TClasseArticleSconetZEM : public TClasseArticleSconetDe<A> {
 public:
  TClasseArticleSconetZEM(const char* nom, const TClasseArticleSconet& parent)
      : TClasseArticleSconetDe<A>(nom, &parent, nullptr, 0, parent.Description()),
        parent_(parent) {}
  void DefinirIndex(TTable& table) const override {
    parent_.DefinirIndex(table);
    this->indexCle_ = parent_.IndexCle();
    this->index2_ = parent_.Index2();
  }

 private:
  const TClasseArticleSconet& parent_;
};

}  // namespace

#define ZEM_CLASSE_SCONET_ZEM(Nom, Parent)                                            \
  const TClasseArticleSconet& Classe##Nom##ZEM() {                                     \
    static const TClasseArticleSconetZEM<Nom##ZEM> classe(#Nom "ZEM", Classe##Parent); \
    return classe;                                                                     \
  }
ZEM_CLASSE_SCONET_ZEM(TArticleDbSconetBEECommunUAJ, TArticleDbSconetBEECommunUAJ)
ZEM_CLASSE_SCONET_ZEM(TArticleDbSconetBEENomencMatiere, TArticleDbSconetBEENomencMatiere)
ZEM_CLASSE_SCONET_ZEM(TArticleDbSconetBEENomencContrat, TArticleDbSconetBEENomencContrat)
ZEM_CLASSE_SCONET_ZEM(TArticleDbSconetBEEStructDivision, TArticleDbSconetBEEStructDivision)
ZEM_CLASSE_SCONET_ZEM(TArticleDbSconetBEENomencMEF, TArticleDbSconetBEENomencMEF)
ZEM_CLASSE_SCONET_ZEM(TArticleDbSconetBEENomencProgramme, TArticleDbSconetBEENomencProgramme)
ZEM_CLASSE_SCONET_ZEM(TArticleDbSconetBEEStructGroupe, TArticleDbSconetBEEStructGroupe)
ZEM_CLASSE_SCONET_ZEM(TArticleDbSconetBEEStructDivisionsAppartenance,
                      TArticleDbSconetBEEStructDivisionsAppartenance)
// Read under its class's own spelling.
ZEM_CLASSE_SCONET_ZEM(TArticleDbSconetBEEStructMEFAppartenance,
                      TArticleDbSconetBEEStructMEFAppartenace)
#undef ZEM_CLASSE_SCONET_ZEM

namespace ArticlesDbSconetZEM {

const std::vector<TRemplacement>& Remplacements() {
  static const std::vector<TRemplacement> liste = {
      {&ClasseTArticleDbSconetBEECommunUAJ, &ClasseTArticleDbSconetBEECommunUAJZEM()},
      {&ClasseTArticleDbSconetBEENomencMatiere, &ClasseTArticleDbSconetBEENomencMatiereZEM()},
      {&ClasseTArticleDbSconetBEENomencContrat, &ClasseTArticleDbSconetBEENomencContratZEM()},
      {&ClasseTArticleDbSconetBEEStructDivision, &ClasseTArticleDbSconetBEEStructDivisionZEM()},
      {&ClasseTArticleDbSconetBEENomencMEF, &ClasseTArticleDbSconetBEENomencMEFZEM()},
      {&ClasseTArticleDbSconetBEEStructMEFAppartenace,
       &ClasseTArticleDbSconetBEEStructMEFAppartenanceZEM()},
      {&ClasseTArticleDbSconetBEENomencProgramme, &ClasseTArticleDbSconetBEENomencProgrammeZEM()},
      {&ClasseTArticleDbSconetBEEStructGroupe, &ClasseTArticleDbSconetBEEStructGroupeZEM()},
      {&ClasseTArticleDbSconetBEEStructDivisionsAppartenance,
       &ClasseTArticleDbSconetBEEStructDivisionsAppartenanceZEM()},
  };
  return liste;
}

}  // namespace ArticlesDbSconetZEM

// --- What the transfers share ---------------------------------------------------------

template <class B>
TBaseDbXMLSconetZEM* TArticleDbSconetZEMDe<B>::BaseZEM() const {
  return dynamic_cast<TBaseDbXMLSconetZEM*>(this->Base);
}

namespace {

// Deletes every record of the unit that the test picks out; the current
// record is lost.
template <class Rec>
void SupprimerSi(TTableDe<Rec>& unite, const std::function<bool(const Rec&)>& choisir) {
  Rec r{};
  for (std::uint32_t n : unite.NumerosDansLOrdre(1))
    if (unite.CopierArticle(n, &r) && choisir(r) && unite.AllerA(n)) unite.SupprimerCourant(false);
}

// The establishment a structure of that RNE goes into: none when the base
// has no establishment of that RNE; the current one's position kept.
std::uint32_t EtablissementDeStructure(const std::string& rne) {
  namespace E = WinEtablissement;
  if (!E::ExisteNumeroRNE(rne)) return 0;
  const std::uint32_t courant = E::NumeroEtablissementCourant();
  std::uint32_t numero = courant;
  if (E::AllerALEtablissementDeNumeroRNE(rne)) numero = E::NumeroEtablissementCourant();
  if (courant != 0) E::AllerALEtablissement(courant);
  return numero;
}

}  // namespace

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

// --- Formations and their subjects --------------------------------------------------

namespace {
enum : int { MEFCode = 0, MEFFormation = 1, MEFSpecialite = 2, MEFLong = 3, MEFEdition = 4 };
enum : int { ProgrammeMEF = 0, ProgrammeMatiere = 1, ProgrammeModalite = 2, ProgrammeHoraire = 3 };

std::uint8_t ModaliteDElection(const std::string& code) {
  if (code == "S") return 1;
  if (code == "O") return 2;
  if (code == "F") return 3;
  if (code == "N") return 4;
  if (code == "X") return 5;
  return 0;
}
}  // namespace

PErreurStatut TArticleDbSconetBEENomencMEFZEM::Transferer() {
  namespace F = WinMEFGEP;
  TMEFGEP& f = *F::Unite().Tampon();
  F::InitialiserMEFGEP(f);
  f.Matricule = Coupe(LireChaine(MEFCode), 11);
  f.Code = Coupe(LireChaine(MEFFormation), 6);
  f.Code2 = Coupe(LireChaine(MEFSpecialite), 5);
  f.Libelle = Coupe(LireChaine(MEFEdition), 6);
  f.LibelleLong = Coupe(LireChaine(MEFLong), 40);
  const TMEFGEP lue = f;
  if (!F::InsererMEFGEPCourant()) {
    if (!F::AllerAuMEFGEPDeCode(lue.Code.str(), lue.Code2.str()) ||
        !F::ModifierMatriculeMEFGEPCourant(lue.Matricule.str()) ||
        !F::ModifierLibelleMEFGEPCourant(lue.Libelle.str()) ||
        !F::ModifierLibelleLongMEFGEPCourant(lue.LibelleLong.str()))
      return ErreurTransfert();
  }
  const std::uint32_t formation = F::Unite().NumeroCourant();
  // The file's programmes make the formation's subjects again.
  SupprimerSi<TRelationMatiereMEFGEP>(
      WinRelationMatiereMEFGEP::Unite(),
      [formation](const TRelationMatiereMEFGEP& r) { return r.MEFGEP == formation; });
  Correspondre(formation);
  return nullptr;
}

PErreurStatut TArticleDbSconetBEENomencProgrammeZEM::Transferer() {
  namespace R = WinRelationMatiereMEFGEP;
  std::uint32_t matiere = 0, formation = 0;
  if (!Staging(ClasseTArticleDbSconetBEENomencMatiere, ProgrammeMatiere, matiere) ||
      !Staging(ClasseTArticleDbSconetBEENomencMEF, ProgrammeMEF, formation))
    return ErreurTransfert();
  TRelationMatiereMEFGEP& r = *R::Unite().Tampon();
  R::InitialiserRelationMatiereMEFGEP(r);
  r.MatiereGEP = matiere;
  r.MEFGEP = formation;
  r.DureeService = GEPdeDBF::DureeGEPVersDuree(LireReel(ProgrammeHoraire));
  r.ModaliteDElection = ModaliteDElection(LireChaine(ProgrammeModalite));
  const std::uint8_t modalite = r.ModaliteDElection;
  if (!R::InsererRelationMatiereMEFGEPCourante() &&
      !R::AllerALaRelationMatiereMEFGEP(matiere, formation, modalite))
    return ErreurTransfert();
  Correspondre(R::Unite().NumeroCourant());
  return nullptr;
}

// --- Divisions, groups and their links ------------------------------------------------

namespace {
enum : int { StructureCode = 0, StructureContrat = 2, StructureRNE = 3 };
enum : int { AppartenanceMEF = 0, AppartenanceStructure = 1, AppartenanceEstGroupe = 2 };
enum : int { CompositionDivision = 0, CompositionGroupe = 1 };
}  // namespace

PErreurStatut TArticleDbSconetBEEStructDivisionZEM::Transferer() {
  namespace D = WinDivisionGEP;
  // A class of another school of the files is not this base's.
  const std::uint32_t etablissement = EtablissementDeStructure(LireChaine(StructureRNE));
  if (etablissement == 0) return nullptr;
  std::uint32_t contrat = 0;
  Staging(ClasseTArticleDbSconetBEENomencContrat, StructureContrat, contrat);
  TDivisionGEP& d = *D::Unite().Tampon();
  D::InitialiserDivisionGEP(d);
  d.Nom = Coupe(LireChaine(StructureCode), 16);
  d.Partie = false;
  d.Contrat = contrat;
  d.Etablissement = etablissement;
  const std::string nom = d.Nom.str();
  if (!D::InsererDivisionGEPCourante() && !D::AllerALaDivisionGEP(etablissement, false, nom))
    return ErreurTransfert();
  const std::uint32_t division = D::Unite().NumeroCourant();
  // The file's formations and groups make the division's links and parts again.
  SupprimerSi<TRelationDivisionMEFGEP>(
      WinRelationDivisionMEFGEP::Unite(),
      [division](const TRelationDivisionMEFGEP& r) { return r.DivisionGEP == division; });
  std::vector<std::uint32_t> parties;
  WinRelationGroupeDivisionGEP::ParcourirPartiesDeDivisionGEP(division, [&parties] {
    parties.push_back(D::Unite().NumeroCourant());
    return false;
  });
  for (std::uint32_t partie : parties)
    if (D::Unite().AllerA(partie)) D::Unite().SupprimerCourant(false);
  Correspondre(division);
  if (TBaseDbXMLSconetZEM* base = BaseZEM()) base->AjouterEtablissement(etablissement);
  return nullptr;
}

PErreurStatut TArticleDbSconetBEEStructMEFAppartenanceZEM::Transferer() {
  namespace L = WinRelationDivisionMEFGEP;
  // The formations of a group are the groups' classes' own.
  if (LireBooleen(AppartenanceEstGroupe)) return nullptr;
  std::uint32_t formation = 0, division = 0;
  if (!Staging(ClasseTArticleDbSconetBEENomencMEF, AppartenanceMEF, formation) ||
      !Staging(ClasseTArticleDbSconetBEEStructDivision, AppartenanceStructure, division))
    return ErreurTransfert();
  TRelationDivisionMEFGEP& l = *L::Unite().Tampon();
  L::InitialiserRelationDivisionMEFGEP(l);
  l.DivisionGEP = division;
  l.MEFGEP = formation;
  if (!L::InsererRelationDivisionMEFGEPCourante() &&
      !L::AllerALaRelationDivisionMEFGEP(division, formation))
    return ErreurTransfert();
  return nullptr;
}

PErreurStatut TArticleDbSconetBEEStructGroupeZEM::Transferer() {
  namespace G = WinGroupeGEP;
  const std::uint32_t etablissement = EtablissementDeStructure(LireChaine(StructureRNE));
  if (etablissement == 0) return nullptr;
  std::uint32_t contrat = 0;
  Staging(ClasseTArticleDbSconetBEENomencContrat, StructureContrat, contrat);
  TGroupeGEP& g = *G::Unite().Tampon();
  G::InitialiserGroupeGEP(g);
  g.Etablissement = etablissement;
  g.Nom = Coupe(LireChaine(StructureCode), 16);
  g.Contrat = contrat;
  const std::string nom = g.Nom.str();
  if (!G::InsererGroupeGEPCourant()) {
    // Found again: its parts went with their divisions, and the file's
    // classes of the group count its parts afresh.
    if (!G::AllerAuGroupeGEP(etablissement, nom) || !G::ModifierNbSousGroupeGroupeGEPCourant(0))
      return ErreurTransfert();
  }
  Correspondre(G::Unite().NumeroCourant());
  if (TBaseDbXMLSconetZEM* base = BaseZEM()) base->AjouterEtablissement(etablissement);
  return nullptr;
}

PErreurStatut TArticleDbSconetBEEStructDivisionsAppartenanceZEM::Transferer() {
  namespace D = WinDivisionGEP;
  namespace L = WinRelationGroupeDivisionGEP;
  std::uint32_t groupe = 0, division = 0;
  if (!Staging(ClasseTArticleDbSconetBEEStructGroupe, CompositionGroupe, groupe) ||
      !Staging(ClasseTArticleDbSconetBEEStructDivision, CompositionDivision, division) ||
      !D::Unite().AllerA(division))
    return ErreurTransfert();
  // The part of the division in the group: the division's record renamed.
  TDivisionGEP& p = *D::Unite().Tampon();
  const std::string nom =
      Coupe(p.Nom.str() + " " + std::string(WinGroupeGEP::NomGroupeGEP(groupe)), 16);
  p.Partie = true;
  p.Nom = nom;
  p.ProfPrincipal = 0;
  const std::uint32_t etablissement = p.Etablissement;
  if (!D::InsererDivisionGEPCourante() && !D::AllerALaDivisionGEP(etablissement, true, nom))
    return ErreurTransfert();
  const std::uint32_t partie = D::Unite().NumeroCourant();
  // A part link already made is no failure.
  L::CreerRelationGroupeDivisionGEP(false, division, partie);
  if (!L::CreerRelationGroupeDivisionGEP(true, groupe, partie) ||
      !WinGroupeGEP::IncrementerNbSousGroupeGroupeGEP(groupe))
    return ErreurTransfert();
  return nullptr;
}

}  // namespace zem
