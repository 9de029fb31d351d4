// The reverse of a distribution: a parent takes its children back and is a
// simple course again, with precisions that keep what each teacher taught;
// the removal of the distribution mode of a list of courses; the
// regeneration of every distributed course before the marks-product export.

#include <algorithm>
#include <string>
#include <vector>

#include "model/repartition/WinRepar.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinCompactageCours.h"
#include "model/relations/WinMAJRessource.h"
#include "model/relations/WinPrecision.h"
#include "model/relations/WinRelationCours.h"
#include "model/relations/WinRessourceLibre.h"
#include "model/resources/WinPartieDeClasse.h"
#include "framework/noyau/Noyau.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::WinRepar {

namespace {

namespace L = WinRelationCoursRessource;
using Traduction::Traduire;

// The reference points into the table's one buffer, so it shows whichever course is current at the
// time. Code that needs the values after moving to another course takes a copy, as
// DepersonnaliserCoursCourant does with its note.
TCours& CoursEnCours() { return *WinCours::Unite().Tampon(); }

std::vector<std::uint32_t> Ressources(std::uint32_t cours, std::uint8_t genre) {
  std::vector<std::uint32_t> r;
  for (std::uint32_t n : L::RelationsDuCours(cours, genre)) r.push_back(L::RessourceRelation(n));
  return r;
}

std::uint32_t ClasseDeLaPartie(std::uint32_t partie) {
  return WinPartieDeClasse::Unite().Valeur(partie, &TPartieDeClasse::Classe);
}

// The two Certains/Les keys are the plural forms of the two before them; DepersonnaliserCours
// picks between them by the number of courses refused.
const Traduction::TTexte TextesRegroupement[] = {
    {"WinReparChevauchement",
     "Le cours regroupé chevaucherait un autre cours : il garde sa répartition."},
    {"WinReparDepositionnezLePourChangement",
     "Retirez-le de la grille pour pouvoir supprimer son mode de répartition."},
    {"WinReparChevauchementCertainsCours",
     "Certains cours regroupés chevaucheraient d'autres cours : ils gardent leur répartition."},
    {"WinReparDepositionnezLesPourChangement",
     "Retirez-les de la grille pour pouvoir supprimer leur mode de répartition."},
    {"WinReparAucunCoursTraite", "Aucun cours n'a été traité."},
    {"WinReparSuppressionModeEnCours", "Suppression du mode de répartition ..."},
    {"WinReparGenerationGroupesTAMREL", "Génération des groupes pour TAMREL ..."},
};

}  // namespace

void AjouterTextesRegroupement() { Traduction::AjouterTextes(TextesRegroupement); }

// For each teacher link of the parent, the classes and parts found in that teacher's children are
// struck from the parent's own lists; what remains becomes precisions on the link. With
// garderPrecisions true, the parent's existing precisions are deleted first and rebuilt from the
// children; with false they stay, and preciser only adds to them.
void RegrouperCoursCourant(bool garderPrecisions) {
  const std::uint32_t pere = WinCours::Unite().NumeroCourant();
  if (pere == 0) return;
  // Read now because Parente is overwritten at the end, where this decides whether the durations
  // are invalidated.
  const bool etaitPere = CoursEnCours().Parente == WinCours::CoursPereDeFils;
  if (garderPrecisions) {
    for (std::uint8_t genre : {L::Groupe, L::Classe, L::PartieDeClasse, L::Salle})
      for (std::uint32_t r : Ressources(pere, genre))
        WinPrecision::SupprimerPrecisionsRessourceCours(genre, r, pere);
    // The buffer is read again just below for the mode, so the parent must be current.
    WinCours::AllerAuCours(pere);
  }
  const std::vector<std::uint32_t> classes = Ressources(pere, L::Classe);
  const std::vector<std::uint32_t> parties = Ressources(pere, L::PartieDeClasse);
  // The parent's mode is the starting value; the last child visited with a mode other than
  // ModeAucun replaces it.
  std::uint8_t mode = CoursEnCours().ModeRepartition;
  for (std::uint32_t lien : L::RelationsDuCours(pere, L::Professeur)) {
    const std::uint32_t prof = L::RessourceRelation(lien);
    std::vector<std::uint32_t> restesClasses = classes, restesParties = parties, salles;
    bool premier = true, vu = false;
    // The list of children is asked for again for each teacher, since the body deletes the
    // children it handles.
    for (std::uint32_t fils : WinRelationCours::CoursFils(pere)) {
      if (!L::RessourceDansCours(L::Professeur, prof, fils, WinPeriode::AnneeComplete, false, true))
        continue;
      // Tells a teacher who has a child from one who has none. Without it, a teacher with no child
      // would have every class and part of the parent withdrawn.
      vu = true;
      TCours f{};
      WinCours::Unite().CopierArticle(fils, &f);
      if (f.ModeRepartition != ModeAucun) mode = f.ModeRepartition;
      if (premier) {
        // The teacher's link in the parent takes what his child had of its
        // own.
        const TCours p = [&] {
          TCours x{};
          WinCours::Unite().CopierArticle(pere, &x);
          return x;
        }();
        if (f.Alternance != p.Alternance) L::ModifierAlternanceRelation(lien, f.Alternance);
        // A child's weighting of 0 is not carried over, so the link keeps the one it has.
        if (f.Ponderation != p.Ponderation && f.Ponderation != 0)
          L::ModifierPonderationRelation(lien, f.Ponderation);
        if (f.Matiere != p.Matiere) L::ModifierMatiereRelation(lien, f.Matiere);
        premier = false;
      }
      // With parent classes 1, 2 and 3 and a child holding only 1, classes 2 and 3 remain and each
      // gets a precision on this teacher's link.
      for (std::uint32_t c : Ressources(fils, L::Classe)) std::erase(restesClasses, c);
      // A part that the parent holds itself is struck from the parts. Any other part counts for
      // its whole class: if the parent holds class 5 and the child a part of class 5, class 5 is
      // struck.
      for (std::uint32_t pa : Ressources(fils, L::PartieDeClasse)) {
        if (std::find(parties.begin(), parties.end(), pa) != parties.end())
          std::erase(restesParties, pa);
        else
          std::erase(restesClasses, ClasseDeLaPartie(pa));
      }
      // Repeats are kept on purpose of the count: a room used by two children appears twice and
      // ends with a number of 2.
      for (std::uint32_t s : Ressources(fils, L::Salle)) salles.push_back(s);
      // The child goes only once its mode, link values, classes, parts and rooms have been read.
      WinCours::SupprimerCours(fils, true);
    }
    if (!vu || !L::ExisteRelation(lien)) continue;
    // What the teacher did not teach is withdrawn from him; the rooms of
    // his children are given to him.
    const auto preciser = [&](std::uint32_t r, std::uint8_t genre, std::int32_t nombre) {
      // An existing class or part precision is left as it is, while a room adds to its number.
      // That number is read from the current precision, so ExistePrecision has to leave the one it
      // found current.
      if (WinPrecision::ExistePrecision(lien, genre, r)) {
        if (genre == L::Salle)
          WinPrecision::ModifierNbRessourcesPrecisionCourante(
              WinPrecision::Unite().Tampon()->NbRessources + nombre);
        return;
      }
      if (WinPrecision::CreerPrecision(lien, pere, prof, r, genre))
        WinPrecision::ModifierNbRessourcesPrecisionCourante(nombre);
    };
    for (std::uint32_t c : restesClasses) preciser(c, L::Classe, 1);
    for (std::uint32_t pa : restesParties) preciser(pa, L::PartieDeClasse, 1);
    for (std::uint32_t s : salles) preciser(s, L::Salle, 1);
  }
  // Takes the children that matched no teacher link above, such as those without a teacher.
  for (std::uint32_t fils : WinRelationCours::CoursFils(pere)) WinCours::SupprimerCours(fils, true);
  // The deletions may have moved the current course, and the fields below must be written into the
  // parent. A simple course carries its own number as CoursPere.
  if (WinCours::AllerAuCours(pere)) {
    CoursEnCours().Parente = WinCours::CoursSimple;
    CoursEnCours().CoursPere = pere;
    CoursEnCours().ModeRepartition = mode;
    CoursEnCours().CoursFilsVolatiles = false;
    CoursEnCours().PersonnaliseForce = false;
    WinCours::CalculerInfoRepartitionCoursCourant(false);
    WinCompactageCours::EcrireCoursCourant();
    if (etaitPere && WinCours::ServicesFormes.InvaliderDureesCours)
      WinCours::ServicesFormes.InvaliderDureesCours();
  }
}

// Returns false, with the distribution kept, when the course is not a parent or its resources are
// not free at its place. A mode of 1 keeps the parent's existing precisions; other values have
// them rebuilt from the children.
bool DepersonnaliserCoursCourant(std::uint8_t mode) {
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  if (cours == 0 || CoursEnCours().Parente != WinCours::CoursPereDeFils) return false;
  // A copy, because the unplacing and regrouping below rewrite the buffer and the old place is
  // needed afterwards.
  const TCours note = CoursEnCours();
  // Out of the grids while it changes; back in them whatever the outcome.
  ActualiserCoursDansGrilles(cours, false);
  struct TRetourGrilles {
    std::uint32_t cours;
    ~TRetourGrilles() {
      if (WinCours::ExisteCours(cours)) ActualiserCoursDansGrilles(cours, true);
    }
  } retour{cours};
  // The course as one holds every resource of its children at once over
  // its whole length: it must find them free where it stands.
  if (WinCours::EstPlace(note.Etat)) {
    // The course is taken off its place before the test. It then stays unplaced through the
    // regrouping and is put back at the end.
    WinCours::PlacerCoursCourant(WinCours::NonPlace, note.EstExtrait, note.DomainePotentiel,
                                 note.Periode, WinCours::PlaceNonPlace());
    const bool libre = WinRessourceLibre::PeutPlacerCoursCourant(
        note.Place, note.Duree, note.Periode, WinCours::DomaineAttenduCoursCourant());
    if (!libre) {
      // The test may have moved the current course, so it is found again before its noted state,
      // domain and place are restored.
      WinCours::AllerAuCours(cours);
      WinCours::PlacerCoursCourant(note.Etat, note.EstExtrait, note.DomaineCours, note.Periode,
                                   note.Place);
      return false;
    }
  }
  RegrouperCoursCourant(mode != 1);
  if (!WinCours::AllerAuCours(cours)) return false;
  // Comes after the regrouping, which writes the children's mode into the course.
  WinCours::ModifierModeRepartitionCoursCourant(ModeAucun);
  // Same period and place as before, but the domain is computed again from the regrouped course
  // instead of taken from the note.
  if (WinCours::EstPlace(note.Etat))
    WinCours::PlacerCoursCourant(note.Etat, note.EstExtrait, WinCours::DomaineAttenduCoursCourant(),
                                 note.Periode, note.Place);
  WinMAJRessource::MarquerRessourcesDuCoursDe(cours);
  UniteTable::SignalerBaseModifiee();
  WinCours::AllerAuCours(cours);
  return true;
}

// Returns the courses regrouped. Those that are missing or are not parents are skipped and appear
// in neither list.
std::vector<std::uint32_t> DepersonnaliserCours(std::uint8_t mode,
                                                const std::vector<std::uint32_t>& cours) {
  std::vector<std::uint32_t> traites, chevauchants;
  Patience::ExecuterEnPatientant(Traduire("WinReparSuppressionModeEnCours"), [&] {
    for (std::uint32_t c : cours) {
      Noyau::TraiterMessages();
      // The course is made current after the messages are handled, so that nothing they do can
      // change which course is treated.
      if (!WinCours::AllerAuCours(c) ||
          WinCours::Unite().ValeurCourante(&TCours::Parente) != WinCours::CoursPereDeFils)
        continue;
      if (DepersonnaliserCoursCourant(mode))
        traites.push_back(c);
      else
        chevauchants.push_back(c);
    }
  });
  if (!chevauchants.empty()) {
    const bool un = chevauchants.size() == 1;
    VclDialogue::AfficherMessage(
        true,
        Traduire(un ? "WinReparChevauchement" : "WinReparChevauchementCertainsCours") + "\n" +
            Traduire(un ? "WinReparDepositionnezLePourChangement"
                        : "WinReparDepositionnezLesPourChangement"),
        {}, gmInformation, BoutonsDeValeur(1u << mdbOk));
  }
  // Mode 0 stays silent when nothing was treated. With other modes this message can follow the one
  // about refused courses.
  if (mode != 0 && traites.empty())
    VclDialogue::AfficherMessage(true, Traduire("WinReparAucunCoursTraite"), {}, gmInformation,
                                 BoutonsDeValeur(1u << mdbOk));
  return traites;
}

std::vector<std::uint32_t> RegenererGroupesTamrel() {
  std::vector<std::uint32_t> peres;
  Patience::ExecuterEnPatientant(Traduire("WinReparGenerationGroupesTAMREL"), [&] {
    // Every distributed course made again from its precisions: its
    // children go, and the run of kind 3 makes them anew.
    std::vector<std::uint32_t> fils;
    // Numbers are only gathered during the walk and the deletions come after it, so the table does
    // not change under the traversal. Returning false carries on to the next course.
    WinCours::Unite().Parcourir(0, [&] {
      const TCours& c = CoursEnCours();
      if (c.StatutCours == WinCours::Enseignement && c.Parente == WinCours::CoursFils &&
          !c.CoEnseignement)
        fils.push_back(WinCours::Unite().NumeroCourant());
      return false;
    });
    for (std::uint32_t f : fils) WinCours::SupprimerCours(f, true);
    WinCours::Unite().Parcourir(0, [&] {
      const TCours& c = CoursEnCours();
      if (c.StatutCours == WinCours::Enseignement && c.Parente != WinCours::CoursFils &&
          c.ModeRepartition != ModeAucun && c.ModeRepartition != ModePersonnalise &&
          !c.CoEnseignement)
        peres.push_back(WinCours::Unite().NumeroCourant());
      return false;
    });
    // Courses in the list that are already simple need no change; the former parents become simple
    // again before the run, which receives both kinds.
    for (std::uint32_t p : peres)
      if (WinCours::AllerAuCours(p) && CoursEnCours().Parente == WinCours::CoursPereDeFils) {
        CoursEnCours().Parente = WinCours::CoursSimple;
        CoursEnCours().CoursPere = p;
        WinCompactageCours::EcrireCoursCourant();
      }
  });
  LancerRepartition(3, true, true, peres);
  return ResultatsRepartition();
}

}  // namespace zem::WinRepar
