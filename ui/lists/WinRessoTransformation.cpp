// The class turned into a part and the part into a class (WinResso.h).

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "framework/Crochets.h"
#include "framework/Garde.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDispo.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinAffRelationRessourceEleve.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinMAJRessource.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPrecision.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinParcoursRessource.h"
#include "model/resources/WinPartieDeClasse.h"
#include "solver/base/ReevaluationDeLaBase.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/lists/WinResso.h"
#include "ui/lists/WinTri.h"

namespace zem::WinResso {
namespace {

namespace RCR = WinRelationCoursRessource;
namespace RGC = WinRelationGroupeComposante;
constexpr std::uint8_t KGenreClasse = 2, KGenrePartie = 3;
const TypeDomaineHebdomadaire Annee = TypeDomaineHebdomadaire::Intervalle(1, 52);

const Traduction::TTexte TextesTransformation[] = {
    {"WinRessoContientDeja", "Cette classe contient déjà des parties : elle ne peut pas devenir une partie."},
    {"WinRessoConseilsCreesPourLaClasse", "Des conseils de classe sont créés pour cette classe : elle ne peut pas devenir une partie."},
    {"WinRessoDejaDansListe", "Une partie de ce nom existe déjà dans cette partition."},
    {"WinRessoIncompatibles", "Les cours de cette classe ont lieu en même temps que ceux de la classe de destination."},
    {"WinRessoDejaDansListeDiv", "Une classe de ce nom existe déjà."},
    {"WinRessoParDefaut", "La classe ou la partie par défaut ne peut pas être transformée."},
    {"WinRessoCreationImpossible", "La nouvelle ressource n'a pas pu être créée : rien n'a été modifié."},
    {"WinRessoDesirezvous", "Désirez-vous transformer cette classe en partie de classe ?"},
    {"WinRessoPartieEnDivision", "Désirez-vous transformer cette partie en classe ?"},
};

const char* CleRefus(TRefusTransformation r) {
  switch (r) {
    case TRefusTransformation::ParDefaut: return "WinRessoParDefaut";
    case TRefusTransformation::ContientDeja: return "WinRessoContientDeja";
    case TRefusTransformation::ConseilsCrees: return "WinRessoConseilsCreesPourLaClasse";
    case TRefusTransformation::DejaDansListe: return "WinRessoDejaDansListe";
    case TRefusTransformation::Incompatibles: return "WinRessoIncompatibles";
    case TRefusTransformation::DejaDansListeDiv: return "WinRessoDejaDansListeDiv";
    case TRefusTransformation::CreationImpossible: return "WinRessoCreationImpossible";
    default: return "";
  }
}

// The links of a resource to its courses of a kind, over the whole year.
std::vector<std::uint32_t> Liens(std::uint8_t genre, std::uint32_t ressource, std::uint8_t statut) {
  std::vector<std::uint32_t> liens;
  RCR::ParcourirCoursDeRessource(
      genre, ressource, statut,
      [&](void*) {
        liens.push_back(RCR::Unite().NumeroCourant());
        return false;
      },
      nullptr, true, true, true, Annee);
  std::sort(liens.begin(), liens.end());
  liens.erase(std::unique(liens.begin(), liens.end()), liens.end());
  return liens;
}

bool ACoursDeConseil(std::uint32_t classe) {
  return !Liens(KGenreClasse, classe, WinCours::ConseilDeClasse).empty();
}

// What the old resource carries to the new one: its groups, its course
// links and its precisions (the old ones go with its deletion).
void Reporter(std::uint8_t genre, std::uint32_t ancienne, std::uint8_t nouveauGenre,
              std::uint32_t nouvelle) {
  std::vector<std::uint32_t> groupes;
  RGC::ParcourirGroupesDeLaComposante(genre, ancienne, [&] {
    groupes.push_back(RGC::GroupeRelationGroupeComposanteCourante());
    return false;
  });
  for (const std::uint32_t g : groupes) RGC::CreerRelationGroupeComposante(g, nouvelle, nouveauGenre);
  struct TPrecisionReportee {
    std::uint32_t Relation, Cours, Professeur;
    std::int32_t Nombre;
  };
  std::vector<TPrecisionReportee> precisions;
  WinPrecision::ParcourirPrecisionsDeRessource(
      genre, ancienne,
      [&](void*) {
        const TPrecision& p = *WinPrecision::Unite().Tampon();
        precisions.push_back({p.RelationCoursRessource, p.Cours, p.Professeur, p.NbRessources});
        return false;
      },
      nullptr);
  for (const std::uint32_t l : Liens(genre, ancienne, WinCours::Enseignement))
    if (RCR::Unite().AllerA(l)) RCR::ModifierRessourceRelationCourante(nouvelle, nouveauGenre);
  for (const TPrecisionReportee& p : precisions)
    if (WinPrecision::CreerPrecision(p.Relation, p.Cours, p.Professeur, nouvelle, nouveauGenre))
      WinPrecision::ModifierNbRessourcesPrecisionCourante(p.Nombre);
}

// The students of the old resource follow it: each put in the class given,
// then in the new part when there is one. The questions on the links of the
// parts they leave are one series for all of them.
void DeplacerEleves(std::uint8_t genre, std::uint32_t ancienne, std::uint32_t classe,
                    std::uint32_t partie) {
  namespace A = WinAffRelationRessourceEleve;
  const std::vector<std::uint32_t> eleves =
      WinRelationRessourceEleve::ElevesDeLaRessource(genre, ancienne);
  if (eleves.empty()) return;
  TGarde<std::int32_t> serie(A::ReponseLiens, 0);
  for (const std::uint32_t e : eleves) {
    if (A::AffecterEleve(classe, e, KGenreClasse, false) != A::TRefusAffectation::Aucun) continue;
    if (partie != 0) A::AffecterEleve(partie, e, KGenrePartie, false);
  }
}

// The GEP correspondences of the old resource cleared (a class's with
// those of its linked resources).
void EffacerCorrespondancesGEP(std::uint8_t genre, std::uint32_t ancienne) {
  if (!ServicesTransformation.EffacerCorrespondanceGEP) return;
  if (genre != KGenreClasse) {
    ServicesTransformation.EffacerCorrespondanceGEP(genre, ancienne);
    return;
  }
  std::vector<std::pair<std::uint8_t, std::uint32_t>> ressources;
  WinParcoursRessource::TLiens liens;
  liens.Membres = liens.Englobant = liens.Groupes = true;
  WinParcoursRessource::ParcourirRessourcesLieesDe(
      TGenreRessource::Classe, ancienne,
      [&](TInfosRessourceParcourue& infos) {
        ressources.emplace_back(static_cast<std::uint8_t>(infos.Genre), infos.Numero);
        return false;
      },
      nullptr, liens);
  for (const auto& [g, n] : ressources) ServicesTransformation.EffacerCorrespondanceGEP(g, n);
}

bool Informer(TRefusTransformation r) {
  if (r == TRefusTransformation::Aucun) return false;
  VclDialogue::AfficherMessage(true, Traduction::Traduire(CleRefus(r)), {}, gmInformation,
                               BoutonsDeValeur(1u << mdbOk));
  return true;
}

// Asked as the user chose to be asked for confirmations.
bool Confirmer(const char* cle) {
  return VclDialogue::AfficherMessage(WinParametreUtilisateur::Parametres().Confirmer,
                                      Traduction::Traduire(cle), {}, gmConfirmation,
                                      BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes;
}

// The selected courses of a resource taken out of the selection, and put
// back once the transformation is over.
std::vector<std::uint32_t> RetirerCoursSelectionnes(std::uint8_t genre, std::uint32_t ressource) {
  std::vector<std::uint32_t> cours;
  TSelectionCours& s = WinRubri::SelectionCourante();
  std::uint32_t position = 0;
  for (const std::uint32_t l : Liens(genre, ressource, WinCours::Enseignement)) {
    const std::uint32_t c = RCR::Unite().Vue()[l].Cours;
    if (Traces::ChercherTrie(c, s.Cours, position) &&
        std::find(cours.begin(), cours.end(), c) == cours.end())
      cours.push_back(c);
  }
  for (const std::uint32_t c : cours) WinRubri::RetirerCoursDeSelection(c, false, s, WinDomaine::SemainesSelectionnees);
  return cours;
}

void RemettreCoursSelectionnes(const std::vector<std::uint32_t>& cours) {
  TSelectionCours& s = WinRubri::SelectionCourante();
  for (const std::uint32_t c : cours)
    if (WinCours::Unite().Existe(c))
      WinRubri::AjouterCoursASelection(c, false, s, WinDomaine::SemainesSelectionnees);
  WinRubri::CalculerOccupationsSelection(s);
}

}  // namespace

TRefusTransformation RefusClasseEnPartie(std::uint32_t c, std::uint32_t t, std::uint32_t p,
                                         const TypeDomaineHebdomadaire& w) {
  // The default class is refused before anything.
  if (c == WinClasse::NumeroClasseParDefaut() || c == t) return TRefusTransformation::ParDefaut;
  if (WinPartieDeClasse::NombreDePartiesDeLaClasse(c) > 0) return TRefusTransformation::ContientDeja;
  if (ACoursDeConseil(c)) return TRefusTransformation::ConseilsCrees;
  const std::string nom = WinClasse::NomClasse(c);
  if (WinPartieDeClasse::AllerALaPartieDeClasseDeNom(p, nom)) return TRefusTransformation::DejaDansListe;
  // C with its linked resources against T and its parts outside P: the
  // parts of P run beside the new part, the rest never at its time.
  TOccupation o1, o2;
  WinDispo::RemplirOccupationRessource(KGenreClasse, c, false, w, o1);
  WinDispo::CreerOccupation(o2);
  WinDispo::AjouterRessourceAOccupation(KGenreClasse, t, false, w, o2);
  WinPartieDeClasse::ParcourirPartiesDeLaClasse(t, [&] {
    const std::uint32_t partie = WinPartieDeClasse::Unite().NumeroCourant();
    if (WinPartieDeClasse::Unite().Vue()[partie].Partition != p)
      WinDispo::AjouterRessourceAOccupation(KGenrePartie, partie, false, w, o2);
    return false;
  });
  const bool compatibles = WinDispo::OccupationsCompatibles(o1, o2);
  WinDispo::LibererOccupation(o1);
  WinDispo::LibererOccupation(o2);
  return compatibles ? TRefusTransformation::Aucun : TRefusTransformation::Incompatibles;
}

std::uint32_t ClasseEnPartie(std::uint32_t c, std::uint32_t t, std::uint32_t p) {
  const TClasse classe = WinClasse::Unite().Vue()[c];
  // The new part first: when it cannot be made, nothing has changed.
  if (!WinPartieDeClasse::CreerPartieDeClasse(classe.Nom.str(), t, p, false)) return 0;
  const std::uint32_t q = WinPartieDeClasse::Unite().NumeroCourant();
  WinPartieDeClasse::ModifierEffectifPartieDeClasseCourante(classe.Effectif);
  WinPartieDeClasse::ModifierDivisionGEPPartieDeClasseCourante(classe.DivisionGEP);
  WinPartieDeClasse::ModifierNomDivisionGEPPartieDeClasseCourante(classe.NomDivisionGEP.vue());
  Reporter(KGenreClasse, c, KGenrePartie, q);
  EffacerCorrespondancesGEP(KGenreClasse, c);
  // Its students go with it: into the target class and the new part.
  DeplacerEleves(KGenreClasse, c, t, q);
  if (WinClasse::Unite().AllerA(c)) WinClasse::SupprimerClasseCourante(false);
  // The target class, its parts and the resources linked to it are shown
  // again with their new courses, which are to be evaluated again.
  ReevaluationDeLaBase::AjouterCoursDesRessourcesLiees(KGenreClasse, t, WinDomaine::AnneeComplete);
  WinMAJRessource::MarquerRessourceEtLiees(TGenreRessource::Classe, t, true);
  UniteTable::SignalerBaseModifiee();
  return q;
}

TRefusTransformation RefusPartieEnClasse(std::uint32_t q) {
  if (q == WinPartieDeClasse::NumeroPartieDeClasseParDefaut() || !WinPartieDeClasse::Unite().Existe(q))
    return TRefusTransformation::ParDefaut;
  if (WinClasse::AllerALaClasseDeNom(WinPartieDeClasse::Unite().Vue()[q].Nom.str()))
    return TRefusTransformation::DejaDansListeDiv;
  return TRefusTransformation::Aucun;
}

std::uint32_t PartieEnClasse(std::uint32_t q) {
  const TPartieDeClasse partie = WinPartieDeClasse::Unite().Vue()[q];
  const std::uint32_t classeDeLaPartie = partie.Classe;
  if (!WinClasse::CreerClasse(partie.Nom.str())) return 0;
  // The part's courses, and those of its class and groups, are to be
  // evaluated again: they are told while the part still holds them.
  ReevaluationDeLaBase::AjouterCoursDesRessourcesLiees(KGenrePartie, q, WinDomaine::AnneeComplete);
  const std::uint32_t n = WinClasse::Unite().NumeroCourant();
  // The new class is shown in the classes list, which shows the extracted
  // classes (a working flag: no change of the base to record), and follows
  // the first calendar.
  UniteTable::SurLArticle(WinClasse::Unite(), n, [] {
    WinClasse::Unite().Tampon()->EstExtraite = true;
    return Xi::Modifier(WinClasse::Unite().Handle());
  });
  if (const std::uint32_t calendrier = WinCalendrier::NumeroCalendrierDeRang(1); calendrier != 0)
    WinClasse::ModifierCalendrierClasse(n, calendrier);
  WinClasse::Unite().AllerA(n);
  WinClasse::ModifierEffectifClasseCourante(partie.Effectif);
  WinClasse::ModifierDivisionGEPClasseCourante(partie.DivisionGEP);
  WinClasse::ModifierNomDivisionGEPClasseCourante(partie.NomDivisionGEP.vue());
  Reporter(KGenrePartie, q, KGenreClasse, n);
  EffacerCorrespondancesGEP(KGenrePartie, q);
  // Its students become the new class's (leaving their old class and its
  // other parts), so that a class turned into a part and back keeps them.
  DeplacerEleves(KGenrePartie, q, n, 0);
  if (WinPartieDeClasse::Unite().AllerA(q)) WinPartieDeClasse::SupprimerPartieDeClasseCourante(false);
  // The new class and the old one, each with its parts.
  WinMAJRessource::MarquerRessourceEtLiees(TGenreRessource::Classe, n, false);
  WinMAJRessource::MarquerRessourceEtLiees(TGenreRessource::Classe, classeDeLaPartie, false);
  // The new class takes its place in the classes list's order.
  WinTri::TrierClasses(0, true, false);
  UniteTable::SignalerBaseModifiee();
  return n;
}

bool TransformerClasseEnPartie(std::uint32_t c, std::uint32_t t, std::uint32_t p) {
  if (Informer(RefusClasseEnPartie(c, t, p, WinDomaine::SemainesSelectionnees))) return false;
  if (!Confirmer("WinRessoDesirezvous")) return false;
  const std::vector<std::uint32_t> selection = RetirerCoursSelectionnes(KGenreClasse, c);
  const bool fait = ClasseEnPartie(c, t, p) != 0;
  RemettreCoursSelectionnes(selection);
  if (!fait) Informer(TRefusTransformation::CreationImpossible);
  WinAffichage::ActualiserAffichage(true, 1, 1, 0);
  return fait;
}

bool TransformerPartieEnClasse(std::uint32_t q) {
  if (Informer(RefusPartieEnClasse(q))) return false;
  if (!Confirmer("WinRessoPartieEnDivision")) return false;
  const std::vector<std::uint32_t> selection = RetirerCoursSelectionnes(KGenrePartie, q);
  const bool fait = PartieEnClasse(q) != 0;
  RemettreCoursSelectionnes(selection);
  if (!fait) Informer(TRefusTransformation::CreationImpossible);
  WinAffichage::ActualiserAffichage(true, 1, 1, 0);
  return fait;
}

void InitialiserTransformations() {
  Traduction::AjouterTextes(TextesTransformation);
  Crochets::Declarer("WinResso::ServicesTransformation", "zem_ui_lists", ServicesTransformation,
                     {ZEM_CROCHET(TServicesTransformation, EffacerCorrespondanceGEP, "WinGEP")});
  ServicesTransformation = {};
}

}  // namespace zem::WinResso
