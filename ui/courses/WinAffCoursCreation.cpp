/*
 * Turns a selection of resources into a course: creates one, or rewrites the current one, and
 * links the resources to it. CreerCoursDeSelection settles the calendar and the weeks before it
 * creates the record, then hands over to AjouterRessourcesSelectionCoursCourant;
 * MettreAJourCoursDeSelection normally strips the old links first and then uses the same routine.
 * All of them work through the course table's current record and its buffer: a change is written
 * with Xi::Modifier, and the course is made current again after calls that may move the table.
 * Resources that cannot be added are collected and reported in one message, and the course is
 * kept.
 */
#include "ui/courses/WinAffCoursCreation.h"

#include <algorithm>
#include <vector>

#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinAffDomaine.h"
#include "model/resources/WinCalendrier.h"
#include "model/relations/WinCompactageCours.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinMAJRessource.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinPrioriteRessourceGroupeDeSalles.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationSalles.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinRessource.h"
#include "store/NetBase.h"
#include "store/Xi.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/courses/WinEdite.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/lists/WinTri.h"

namespace zem::WinAffCours {

namespace {

namespace C = WinCours;
namespace RCR = WinRelationCoursRessource;
using Traduction::Traduire;

// Texts are looked up by these keys, so a key must match its Traduire call letter for letter,
// accents included.
const Traduction::TTexte TextesCreation[] = {
    {"WinAffCoursCreationCoursImpossible", "Création du cours impossible"},
    {"WinAffCoursCalendrierCoursIncohérent",
     "Les classes, parties et groupes choisis n'ont pas tous le même calendrier."},
    {"WinAffCoursRessourcesNonAjoutees",
     "Ces ressources n'ont pas été ajoutées au cours : toutes leurs occurrences y sont déjà."},
};

// The number of the current course's links with the resource at its busiest
// week of W.
std::uint32_t LiensExistants(std::uint8_t genre, std::uint32_t ressource,
                             const TypeDomaineHebdomadaire& w) {
  return RCR::NombreMaxLiensRessourceCoursCourant(genre, ressource, w, false);
}

// The flags of the selection's cells that the course keeps as its own
// availabilities, and the kind each one becomes.
struct TMarqueCours {
  std::uint32_t Drapeau;
  std::uint8_t Genre;
};
// The order is a priority: the first flag found wins. A cell carrying both Bit30 and Bit29 becomes
// a hard unavailability only.
constexpr TMarqueCours MarquesCours[] = {
    {Cellule::Bit30, WinDisponibilite::GD_IndisponibiliteDure},
    {Cellule::Bit25, WinDisponibilite::GD_IndisponibiliteSouple},
    {Cellule::Bit29, WinDisponibilite::GD_Voeu},
};

// The marks painted for the course (own mark) become its availabilities
// over the whole year, each kind from the first week's cells.
void CopierMarquesSelection(const TSelectionCours& s, std::uint32_t cours) {
  // The cells of B serve only when A is empty; the two are never merged.
  const std::vector<std::uint32_t>& cellules =
      s.Disponibilites.A.empty() ? s.Disponibilites.B : s.Disponibilites.A;
  for (std::uint32_t p = 0; p < cellules.size(); ++p) {
    const std::uint32_t c = cellules[p];
    if (!(c & Cellule::Bit26)) continue;
    for (const TMarqueCours& m : MarquesCours) {
      if (!(c & m.Drapeau)) continue;
      // Each marked cell makes its own availability, from place p to the same place p;
      // neighbouring cells are not joined here.
      WinDisponibilite::AjouterDisponibilite(WinDisponibilite::GA_Cours, cours, m.Genre, p, p,
                                             WinDomaine::AnneeComplete);
      break;
    }
  }
}

// A group link, several part links, or a part and a class.
bool EnGroupe(const TypeDomaineHebdomadaire& w) {
  // One part alone is not a group. Two parts are, and so is one part together with a class.
  if (RCR::NombreRessourcesDeGenreCoursCourant(RCR::Groupe, w) > 0) return true;
  const std::uint32_t parties = RCR::NombreRessourcesDeGenreCoursCourant(RCR::PartieDeClasse, w);
  return parties > 1 ||
         (parties == 1 && RCR::NombreRessourcesDeGenreCoursCourant(RCR::Classe, w) > 0);
}

// The subject is a field of the course and not a link, so its node must not reach the code that
// creates relations.
bool EstNoeudDeRessource(const TNoeudSelection& n) {
  return n.Numero != 0 && n.Categorie != WinRubri::CategorieMatiere;
}

}  // namespace

// The calendar is both input and output: a value other than 0 on entry is imposed on every class,
// part and group. It stays 0 when the selection has none of them. With classes on calendars 3 and
// 3 it comes back as 3; with 3 and 4 the result is false and the argument already holds 3, so it
// must not be used after a failure.
bool CalendrierUniqueDeSelection(const TSelectionCours& selection, std::uint32_t& calendrier) {
  const bool avecCalendriers = !WinCalendrier::CalendriersParRang().empty();
  for (const TNoeudSelection* n = selection.Noeuds.get(); n; n = n->Suivant.get()) {
    if (n->Numero == 0) continue;
    if (n->Categorie != WinRubri::CategorieGroupe && n->Categorie != WinRubri::CategorieClasse &&
        n->Categorie != WinRubri::CategoriePartie)
      continue;
    const std::uint32_t cal = WinRelationGroupeComposante::CalendrierDeRessource(
        WinRubri::GenreDeCategorie(n->Categorie), static_cast<std::uint32_t>(n->Numero));
    if (!avecCalendriers) {
      // In a base without calendars a resource must have none either. In a base with calendars the
      // opposite holds: a resource without one makes the selection incoherent.
      if (cal != 0) return false;
      continue;
    }
    if (cal == 0) return false;
    if (calendrier == 0)
      calendrier = cal;
    else if (cal != calendrier)
      return false;
  }
  return true;
}

std::string TexteRessourcesRefusees(const std::vector<TRessourceRefusee>& refusees) {
  if (refusees.empty()) return std::string();
  std::string texte = Traduire("WinAffCoursRessourcesNonAjoutees");
  for (const TRessourceRefusee& r : refusees) {
    texte += "\r\n- ";
    texte += WinAffRessource::NomRessource(r.Genre, r.Numero, 0, 0);
  }
  return texte;
}

// Links the selection's resources to the current course over w and leaves the course unplaced.
// Returns the resources refused because too few occurrences were left; without a current course it
// does nothing and returns an empty list.
std::vector<TRessourceRefusee> AjouterRessourcesSelectionCoursCourant(
    const TSelectionCours& selection, TypeDomaineHebdomadaire w) {
  std::vector<TRessourceRefusee> refusees;
  const std::uint32_t cours = C::Unite().NumeroCourant();
  if (cours == 0) return refusees;
  const TypeDomaineHebdomadaire potentiel = C::Unite().Tampon()->DomainePotentiel;
  // Empty weeks stand for all the potential weeks of the course.
  if (w.Vide()) w = potentiel;
  for (const TNoeudSelection* n = selection.Noeuds.get(); n; n = n->Suivant.get()) {
    // Weeks that go beyond the potential ones are not trimmed to them: the whole potential set
    // replaces them, for the links and for the unplacing below.
    if (!w.Inclus(potentiel)) w = potentiel;
    if (!EstNoeudDeRessource(*n)) continue;
    const std::uint8_t genre = WinRubri::GenreDeCategorie(n->Categorie);
    const auto ressource = static_cast<std::uint32_t>(n->Numero);
    // A part that the course already concerns is passed over silently, without being reported as
    // refused.
    if (genre == RCR::PartieDeClasse &&
        RCR::RessourceConcerneeParCours(genre, ressource, cours, w, false, false, false, true))
      continue;
    const std::uint32_t existants = LiensExistants(genre, ressource, w);
    // A resource other than a teacher or a room counts once, whatever the node's count. For those
    // two the count is limited to their number of occurrences, so asking for 5 of a room that has
    // 3 gives 3.
    std::uint32_t occurrences = 1, compte = n->Compte > 0 ? 1 : 0;
    if (genre == RCR::Professeur || genre == RCR::Salle) {
      occurrences = static_cast<std::uint32_t>(std::max<std::int32_t>(
          0, WinRessource::NombreDOccurencesRessource(static_cast<TGenreRessource>(genre),
                                                      ressource)));
      compte = std::min<std::uint32_t>(static_cast<std::uint32_t>(std::max(0, n->Compte)),
                                       occurrences);
    }
    if (compte == 0) continue;
    // All or nothing: a room with 3 occurrences, already linked twice in its busiest week and
    // asked for twice more, makes 4, so it is refused and not even the one free occurrence is
    // linked.
    if (existants + compte > occurrences) {
      refusees.push_back({genre, ressource});
      continue;
    }
    // Each occurrence has its own link, so a room asked for twice gives two relations over the
    // same weeks.
    for (std::uint32_t k = 0; k < compte; ++k) RCR::CreerRelation(cours, ressource, genre, w);
  }
  C::AllerAuCours(cours);
  WinMAJRessource::MarquerRessourcesDuCours();
  WinCompactageCours::SuspendreCompactage();
  // Compaction is suspended around the placement and must be resumed on every path; a return added
  // between the two calls would leave it suspended.
  C::PlacerCoursCourant(C::NonPlace, true, w, C::Unite().Tampon()->Periode, C::PlaceNonPlace());
  WinCompactageCours::ReprendreCompactage(false);
  return refusees;
}

// Creates an unplaced simple course from the selection and leaves it current. Returns false when
// the calendars disagree, after a message, or when the record cannot be created; refused resources
// do not make it fail.
bool CreerCoursDeSelection(TSelectionCours& selection, TypeDomaineHebdomadaire w,
                           std::uint32_t calendrier) {
  using namespace VclDialogue;
  if (!CalendrierUniqueDeSelection(selection, calendrier)) {
    AfficherMessage(true, Traduire("WinAffCoursCalendrierCoursIncohérent"),
                    Traduire("WinAffCoursCreationCoursImpossible"), gmMessage,
                    BoutonsDeValeur(1u << mdbOk));
    return false;
  }
  // A course of a base with calendars has one: that of its classes, else
  // the first.
  if (calendrier == 0) {
    const std::vector<std::uint32_t> calendriers = WinCalendrier::CalendriersParRang();
    if (!calendriers.empty()) calendrier = calendriers.front();
  }
  // The weeks: no closed week, whole periods of the calendar, the school year.
  const std::uint32_t rang = calendrier == 0 ? 0 : WinCalendrier::RangCalendrier(calendrier);
  // Closed weeks go first, so that a period touched only in its closed weeks is no longer met by
  // the next step. A calendar of rank above 2 uses the closed weeks of index 0.
  w = w - WinDomaine::SemainesCloturees[rang <= 2 ? rang : 0];
  w = WinPeriode::SemainesDesPeriodesRencontrees(w, calendrier);
  // A set that covers the whole year is kept whole; any other is limited to the weeks of the
  // school year.
  if (!(w == WinDomaine::AnneeComplete)) w = w * WinPreference::InfosBaseCourante().SemainesAnnee;

  std::uint32_t matiere = WinMatiere::NumeroMatiereParDefaut();
  std::int32_t modalite = 0;
  // The first subject node decides both the subject and the modality. Without one, the default
  // subject goes with modality 0.
  for (const TNoeudSelection* n = selection.Noeuds.get(); n; n = n->Suivant.get())
    if (n->Categorie == WinRubri::CategorieMatiere && n->Numero != 0) {
      matiere = static_cast<std::uint32_t>(n->Numero);
      modalite = n->SousCle;
      break;
    }
  const std::uint32_t ponderation = WinPonderation::Unite().NumeroCourant() != 0
                                        ? WinPonderation::Unite().NumeroCourant()
                                        : WinPonderation::NumeroPonderationParDefaut();
  if (!C::CreerCours(C::Enseignement, matiere, ponderation)) return false;
  const std::uint32_t cours = C::Unite().NumeroCourant();
  {
    // The reference points into the current record's buffer; the block ends its life before later
    // calls can move the table.
    TCours& c = *C::Unite().Tampon();
    c.EstAlterne = selection.EstAlterne != 0;
    c.Place = C::PlaceNonPlace();
    c.EstExtrait = true;
    c.Etat = C::NonPlace;
    c.Duree = selection.Duree;
    // Only the AB choice is kept as such; every other value becomes SemaineQ, while ChoixSemaine
    // keeps the selection's own choice.
    c.Periode = selection.Semaine == WinFrequence::SemaineAB ? WinFrequence::SemaineAB
                                                             : WinFrequence::SemaineQ;
    c.ChoixSemaine = selection.ChoixSemaine;
    c.Parente = C::CoursSimple;
    c.ModaliteDElection = static_cast<std::uint8_t>(modalite);
    c.AvecInterClasse = selection.AvecInterClasse;
    c.Fractionnable = selection.Fractionnable;
    // No actual weeks, since the course is not placed; the weeks it may use are in
    // DomainePotentiel.
    c.DomaineCours = {};
    c.DomainePotentiel = w;
    c.Calendrier = calendrier;
    // A simple course is its own father.
    c.CoursPere = cours;
    Xi::Modifier(C::Unite().Handle());
  }
  C::NouvelIdentifiantCoursCourant();
  WinAffDomaine::ActualiserVisibiliteCoursCourant();
  // Computed from the current course, so it has to follow the writing of the weeks and the period
  // above.
  C::Unite().Tampon()->Alternance = C::AlternanceAutomatiqueCoursCourant();
  C::Unite().Tampon()->AlternanceAutomatique = true;
  Xi::Modifier(C::Unite().Handle());
  CopierMarquesSelection(selection, cours);
  C::AllerAuCours(cours);

  const std::vector<TRessourceRefusee> refusees =
      AjouterRessourcesSelectionCoursCourant(selection, w);

  C::AllerAuCours(cours);
  WinTri::CalculerClesTriCours(6);
  // Counts the course's links, so it is only right once the resources have been added.
  C::Unite().Tampon()->EnGroupe = EnGroupe(w);
  Xi::Modifier(C::Unite().Handle());
  if (C::ServicesFormes.AjouterCoursAReclasser) C::ServicesFormes.AjouterCoursAReclasser();
  if (!refusees.empty())
    AfficherMessage(true, TexteRessourcesRefusees(refusees), "", gmInformation,
                    BoutonsDeValeur(1u << mdbOk));
  C::AllerAuCours(cours);
  return true;
}

// Takes the weeks of w away from every link of the current course, deleting the links left without
// a week. Outside a merge the course is unplaced first. The course is current again at the end.
void RetirerSemainesDesRessourcesCoursCourant(const TypeDomaineHebdomadaire& w) {
  const std::uint32_t cours = C::Unite().NumeroCourant();
  if (cours == 0) return;
  // A merge of courses moves the links of a course already out of the grid.
  if (!WinCompactageCours::FusionEnCours) {
    WinCompactageCours::SuspendreCompactage();
    C::PlacerCoursCourant(C::NonPlace, C::Unite().Tampon()->EstExtrait, w,
                          C::Unite().Tampon()->Periode, C::PlaceNonPlace());
    WinCompactageCours::ReprendreCompactage(false);
    C::AllerAuCours(cours);
  }
  // The course counts for nothing in its resources while its links change.
  const std::int32_t duree = C::Unite().Tampon()->Duree;
  // The true duration lives only in the local variable until it is written back below; leaving the
  // routine in between would leave the course with a duration of 0.
  C::Unite().Tampon()->Duree = 0;
  Xi::Modifier(C::Unite().Handle());
  // Called while the links still exist, so that the resources about to lose theirs are reached;
  // the second call at the end works on the links that remain.
  WinMAJRessource::MarquerRessourcesDuCours();
  std::vector<std::uint32_t> liens, salles;
  RCR::ParcourirRessourcesCoursCourant(
      [&](TInfosRessourceParcourue& infos) {
        // The walk only notes the link numbers, and the changes come afterwards, so that no
        // relation is deleted under the walk. A room linked several times is noted once, so its
        // group is updated once.
        liens.push_back(RCR::Unite().NumeroCourant());
        if (infos.Genre == TGenreRessource::Salle &&
            std::find(salles.begin(), salles.end(), infos.Numero) == salles.end())
          salles.push_back(infos.Numero);
        return false;
      },
      nullptr, true, false, false, w);
  for (std::uint32_t lien : liens) {
    if (!RCR::Unite().AllerA(lien)) continue;
    // A link over weeks 1 to 10 with 5 to 10 withdrawn keeps 1 to 4; with 1 to 20 withdrawn
    // nothing is left and it is deleted.
    const TypeDomaineHebdomadaire reste = RCR::Unite().Tampon()->DomaineRelation - w;
    if (reste.Vide())
      RCR::SupprimerRelationCourante(true, true);
    else {
      RCR::Unite().Tampon()->DomaineRelation = reste;
      Xi::Modifier(RCR::Unite().Handle());
    }
  }
  // The room groups left by the course: their priorities follow.
  for (const std::uint32_t salle : salles)
    if (WinRelationSalles::EstGroupeDeSalles(salle))
      WinPrioriteRessourceGroupeDeSalles::MettreAJourPrioritesDuGroupe(
          salle, nullptr, nullptr, WinDomaine::AnneeComplete, false);
  if (C::ServicesFormes.InvaliderDureesCours) C::ServicesFormes.InvaliderDureesCours();
  C::AllerAuCours(cours);
  // The buffer belongs to the current record, so the course must be current again before its
  // duration is restored.
  C::Unite().Tampon()->Duree = duree;
  Xi::Modifier(C::Unite().Handle());
  WinMAJRessource::MarquerRessourcesDuCours();
  // Its correspondence with the imported services no longer holds (the
  // base keeps no mark of having been built from them, so it always goes).
  if (WinEdite::Services.SupprimerCorrespondanceGEP)
    WinEdite::Services.SupprimerCorrespondanceGEP(cours);
  C::AllerAuCours(cours);
}

// Rewrites the current course from the selection over the periods that w meets, closed weeks left
// out. The course ends up unplaced, while its calendar and potential weeks stay as they were.
void MettreAJourCoursDeSelection(const TSelectionCours& selection,
                                 const TypeDomaineHebdomadaire& w) {
  const std::uint32_t cours = C::Unite().NumeroCourant();
  if (cours == 0) return;
  const std::uint32_t calendrier = C::Unite().Tampon()->Calendrier;
  const std::uint32_t rang = C::RangCalendrierCoursCourant();
  const TypeDomaineHebdomadaire semaines =
      WinPeriode::SemainesDesPeriodesRencontrees(w, calendrier) -
      WinDomaine::SemainesCloturees[rang];
  // When the links are kept, they count as existing occurrences in the addition below: a class
  // already linked in those weeks is then reported as refused, not linked twice.
  if (!GarderLiens) RetirerSemainesDesRessourcesCoursCourant(semaines);
  C::AllerAuCours(cours);
  {
    TCours& c = *C::Unite().Tampon();
    c.EstAlterne = selection.EstAlterne != 0;
    c.Duree = selection.Duree;
    // Without a subject node the course keeps the subject it has.
    for (const TNoeudSelection* n = selection.Noeuds.get(); n; n = n->Suivant.get())
      if (n->Categorie == WinRubri::CategorieMatiere && n->Numero != 0) {
        c.Matiere = static_cast<std::uint32_t>(n->Numero);
        break;
      }
    c.Place = C::PlaceNonPlace();
    c.EstExtrait = true;
    c.Etat = C::NonPlace;
    Xi::Modifier(C::Unite().Handle());
  }
  WinTri::CalculerClesTriCours(6);
  WinAffDomaine::ActualiserVisibiliteCoursCourant();
  C::Unite().Tampon()->Alternance = C::AlternanceAutomatiqueCoursCourant();
  Xi::Modifier(C::Unite().Handle());
  const std::vector<TRessourceRefusee> refusees =
      AjouterRessourcesSelectionCoursCourant(selection, semaines);
  C::AllerAuCours(cours);
  if (!refusees.empty())
    VclDialogue::AfficherMessage(true, TexteRessourcesRefusees(refusees), "",
                                 gmInformation,
                                 BoutonsDeValeur(1u << mdbOk));
}

void InitialiserCreation() { Traduction::AjouterTextes(TextesCreation); }

}  // namespace zem::WinAffCours
