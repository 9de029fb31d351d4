/*
 * Lists, adds and removes the classes and parts that make up a group. An addition goes from the
 * placement engine's verdict on the group's placed courses, through the caller's question, to the
 * links themselves; courses are taken off the grid before the links are created, and extracted
 * after. A removal checks the link, refuses to empty a group that has placed courses, asks, then
 * deletes. Refreshing the displays is left to the caller, except when an addition has just shown
 * the extracted courses.
 */
#include "ui/groups/WinAffGroupeEtComposante.h"

#include <algorithm>
#include <utility>

#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinDomaine.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinPartieDeClasse.h"
#include "solver/base/PlacementManuelBase.h"
#include "solver/modele/Semaines.h"
#include "store/WinFichier.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/grids/extraction/WinExtra.h"
#include "ui/groups/WinAffEleve.h"

namespace zem::WinAffGroupeEtComposante {

namespace {

using Traduction::Traduire;
using Traduction::TraduireFormat;
namespace GC = WinRelationGroupeComposante;
constexpr std::uint8_t KGroupe = 1, KClasse = 2, KPartie = 3;

// In the texts with two %s, RetirerComposante supplies the component's label first and the group's
// name second; a reworded text has to keep that order.
const Traduction::TTexte TextesGroupeEtComposante[] = {
    {"WinAffGroupeEtComposanteLAjoutDeCetteRessource",
     "L'ajout de cette ressource au groupe gêne des cours placés du groupe."},
    {"WinAffGroupeEtComposanteLAjoutDeCesRessources",
     "L'ajout de ces ressources au groupe gêne des cours placés du groupe."},
    {"WinAffGroupeEtComposanteSouhaitezVous", "Souhaitez-vous les ajouter quand même ?"},
    {"WinAffGroupeEtComposanteExtraireCesCours", "Extraire ces cours"},
    {"WinAffGroupeEtComposanteDepositionnerCesCours", "Retirer ces cours de la grille"},
    {"WinAffGroupeSuppressionUneRelationClasseGroupeImpossible_SS",
     "La classe %s ne peut pas être retirée du groupe %s : c'est sa seule composante et des "
     "cours placés l'utilisent."},
    {"WinAffGroupeSuppressionUneRelationPartieDeClasseGroupeImpossible_SS",
     "La partie %s ne peut pas être retirée du groupe %s : c'est sa seule composante et des "
     "cours placés l'utilisent."},
    {"WinAffGroupeConfirmationSuppressionUneRelationClasseGroupe_SS",
     "Retirer la classe %s du groupe %s ?"},
    {"WinAffGroupeConfirmationSuppressionUneRelationPartieDeClasseGroupe_SS",
     "Retirer la partie %s du groupe %s ?"},
};

std::string NomGroupe(std::uint32_t groupe) {
  return std::string(WinGroupe::Unite().Valeur(groupe, &TGroupe::Nom));
}

// The group's teaching courses, each once.
std::vector<std::uint32_t> CoursDuGroupe(std::uint32_t groupe) {
  std::vector<std::uint32_t> cours;
  // The walk moves the current course, which the callback reads, so the guard keeps the caller's
  // position.
  TGardePosition garde(WinCours::Unite());
  WinRelationCoursRessource::ParcourirCoursDeRessource(
      KGroupe, groupe, WinCours::Enseignement,
      [&](void*) {
        cours.push_back(WinCours::Unite().NumeroCourant());
        return false;
      },
      nullptr, true, true, true, WinDomaine::AnneeComplete);
  std::sort(cours.begin(), cours.end());
  cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
  return cours;
}

bool EstPlace(std::uint32_t cours) {
  return WinCours::EstPlace(WinCours::Unite().Valeur(cours, &TCours::Etat));
}

// The kinds of rules whose breach by a new component disturbs a course:
// the maxima of hours of the day and half-days, the subjects' rules, the
// unavailabilities of classes, the weights, the sites and the half-board.
constexpr TRaisons Plage(int de, int a) {
  // Both ends are included: Plage(4, 6) gives reasons 4, 5 and 6. A range with de above a gives 0.
  TRaisons r = 0;
  for (int x = de; x <= a; ++x) r |= RaisonSeule(x);
  return r;
}
// Reasons outside the mask, such as 12, 13, 20, 30 to 32, 42 and 43, do not make a course count as
// disturbed unless ConflitAjoutRessource itself reports a conflict.
constexpr TRaisons RaisonsGenantes =
    Plage(4, 11) | Plage(14, 19) | Plage(21, 29) | Plage(33, 41) | RaisonSeule(44);

}  // namespace

std::vector<TComposante> ComposantesDuGroupe(std::uint32_t groupe) {
  // The key is genre, then label, and the number settles equal labels. Classes 6B (number 4) and
  // 6A (number 9) with one part come out as 9, 4, then the part.
  std::vector<std::pair<std::pair<std::uint8_t, std::string>, std::uint32_t>> v;
  GC::ParcourirComposantesDuGroupe(groupe, [&v](std::uint8_t genre, std::uint32_t n) {
    v.push_back({{genre, LibelleComposante({genre, n})}, n});
    return false;
  });
  std::sort(v.begin(), v.end());
  std::vector<TComposante> c;
  for (const auto& [cle, n] : v) c.push_back({cle.first, n});
  return c;
}

std::string LibelleComposante(const TComposante& c) {
  if (c.Genre == KClasse) return std::string(WinClasse::Unite().Valeur(c.Numero, &TClasse::Nom));
  return WinPartieDeClasse::LibellePartieDeClasse(c.Numero, 3);
}

std::vector<std::uint32_t> CoursGenes(const std::vector<std::uint32_t>& classes,
                                      const std::vector<std::uint32_t>& parties,
                                      std::uint32_t groupe) {
  std::vector<std::uint32_t> places;
  for (const std::uint32_t c : CoursDuGroupe(groupe))
    if (EstPlace(c)) places.push_back(c);
  std::vector<std::uint32_t> genes;
  if (places.empty()) return genes;
  // The engine's own rules judge each course at its place, as if it took
  // the component besides its resources; the model it works on is a copy,
  // given up at the end.
  TPlacementManuel moteur;
  const auto examiner = [&](std::uint8_t genre, std::uint32_t numero) {
    if (GC::ExisteComposanteDuGroupe(groupe, genre, numero)) return;
    for (const std::uint32_t c : places) {
      const TSemaines semaines =
          Hebdo::DepuisDomaine(WinCours::Unite().Valeur(c, &TCours::DomaineCours));
      // Reset for every course, otherwise a breach found on one would be counted against the next.
      TRaisons violees = 0;
      // The call fills violees, so it has to stay left of the mask test. Without a conflict,
      // violees holding only reason 12 leaves the course out, while reason 14 puts it in.
      if (moteur.ConflitAjoutRessource(c, genre, numero, violees, semaines) ||
          (violees & RaisonsGenantes) != 0) {
        const std::uint32_t pere = WinCours::Unite().Valeur(c, &TCours::CoursPere);
        // The parent replaces the child only if it exists. Children 12 and 13 of parent 7 add 7
        // twice, which the sort and unique below reduce to one.
        genes.push_back(pere != 0 && WinCours::Unite().Existe(pere) ? pere : c);
      }
    }
  };
  for (const std::uint32_t c : classes) examiner(KClasse, c);
  for (const std::uint32_t p : parties) examiner(KPartie, p);
  std::sort(genes.begin(), genes.end());
  genes.erase(std::unique(genes.begin(), genes.end()), genes.end());
  return genes;
}

bool AjouterComposantes(const std::vector<std::uint32_t>& classes,
                        const std::vector<std::uint32_t>& parties, std::uint32_t groupe,
                        const TDemanderAjout& demander, bool& actualiser) {
  // Set before the first return, so the caller reads a defined value even after a cancel.
  actualiser = true;
  if (!WinGroupe::Unite().Existe(groupe)) return false;
  const std::vector<std::uint32_t> genes = CoursGenes(classes, parties, groupe);
  bool extraire = true, deplacer = false;
  if (!genes.empty()) {
    TQuestionAjout q;
    q.Texte = Traduire(classes.size() + parties.size() == 1
                           ? "WinAffGroupeEtComposanteLAjoutDeCetteRessource"
                           : "WinAffGroupeEtComposanteLAjoutDeCesRessources");
    q.Texte += "\n";
    q.Texte += Traduire("WinAffGroupeEtComposanteSouhaitezVous");
    q.CaseExtraire = Traduire("WinAffGroupeEtComposanteExtraireCesCours");
    q.CaseDeplacer = Traduire("WinAffGroupeEtComposanteDepositionnerCesCours");
    // Without a callback nobody can accept the disturbance, so it counts as Cancel and nothing is
    // added.
    const std::int32_t r = demander ? demander(q, extraire, deplacer) : mrCancel;
    if (r == mrCancel) return false;
    // An answer other than Yes still adds the components, but the boxes are ignored whatever their
    // state.
    if (r != mrYes) extraire = deplacer = false;
  } else {
    // The box starts ticked; with no course met it has to be cleared, or the extraction below
    // would run on an empty list.
    extraire = false;
  }
  if (deplacer) {
    // DeplacerCoursCourant works on the current course, so AllerA must succeed first, and the
    // guard gives the position back afterwards.
    TGardePosition garde(WinCours::Unite());
    for (const std::uint32_t c : genes)
      if (WinCours::Unite().AllerA(c)) WinAffEleve::DeplacerCoursCourant();
  }
  bool ajoute = false;
  // The |= operator always evaluates its right side, so the remaining components are still linked
  // after a first success; a short-circuit || would skip them.
  for (const std::uint32_t c : classes) ajoute |= GC::CreerRelationGroupeComposante(groupe, c, KClasse);
  for (const std::uint32_t p : parties) ajoute |= GC::CreerRelationGroupeComposante(groupe, p, KPartie);
  if (ajoute || deplacer) WinFichier::SignalerBaseModifiee();
  if (extraire) {
    WinExtra::DefinirExtractionTousCours(false);
    WinExtra::ExtraireListeCours(genes);
    WinExtra::AfficherCoursExtraits(true, 0);
    actualiser = false;
  }
  // True means the command was not cancelled; it does not tell whether a link was created.
  return true;
}

bool RetirerComposante(std::uint8_t genre, std::uint32_t ressource, std::uint32_t groupe) {
  if (!GC::ExisteComposanteDuGroupe(groupe, genre, ressource)) return false;
  const bool classe = genre == KClasse;
  const std::string nom = LibelleComposante({genre, ressource});
  // The link was checked above, so a count of 1 means this component is the last one. Only then do
  // placed courses block the removal.
  if (GC::NombreDeComposantesDuGroupe(groupe) == 1) {
    const std::vector<std::uint32_t> cours = CoursDuGroupe(groupe);
    if (std::any_of(cours.begin(), cours.end(), &EstPlace)) {
      VclDialogue::AfficherMessage(
          true,
          TraduireFormat(classe ? "WinAffGroupeSuppressionUneRelationClasseGroupeImpossible_SS"
                                : "WinAffGroupeSuppressionUneRelationPartieDeClasseGroupeImpossible_SS",
                         nom, NomGroupe(groupe)),
          Traduire("WinAffProfesseurSuppressionImpossible"), gmInformation,
          BoutonsDeValeur(1u << mdbOk));
      return false;
    }
  }
  if (VclDialogue::AfficherMessage(
          true,
          TraduireFormat(classe ? "WinAffGroupeConfirmationSuppressionUneRelationClasseGroupe_SS"
                                : "WinAffGroupeConfirmationSuppressionUneRelationPartieDeClasseGroupe_SS",
                         nom, NomGroupe(groupe)),
          {}, gmConfirmation, BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return false;
  // The deletion acts on the current link, so positioning comes first. Here the number precedes
  // the genre, the reverse of ExisteComposanteDuGroupe; both are integers, so a swap would
  // compile.
  if (!GC::AllerALaRelationGroupeComposante(groupe, ressource, genre) ||
      !GC::SupprimerRelationGroupeComposanteCourante(false))
    return false;
  WinFichier::SignalerBaseModifiee();
  return true;
}

void Initialiser() { Traduction::AjouterTextes(TextesGroupeEtComposante); }
void Finaliser() {}

}  // namespace zem::WinAffGroupeEtComposante
