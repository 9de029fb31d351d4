/*
 * Prepares and creates new courses from a working selection of subjects, teachers, classes, parts,
 * groups and rooms. The selection and the chosen periods are module state shared by nearly every
 * function here, so a caller resets them, fills them from list rows or from courses to merge, then
 * lets the user adjust periods, week frequency and painted availability marks before validation.
 * Changes to the resources are followed by a recalculation of the marks in the grid. Validation
 * turns the selection into one or more course records, and for a merge then deletes the source
 * courses. Many calls move a table's current record, so code that needs a given course goes back
 * to it by number.
 */
#include "ui/courses/WinCreationCours.h"
#include "ui/courses/WinPreci.h"

#include <algorithm>
#include <memory>

#include "framework/Crochets.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDispo.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinAffDomaine.h"
#include "model/relations/WinCompactageCours.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinInfoPoids.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinParcoursRessource.h"
#include "model/resources/WinRessource.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "ui/courses/WinAffCours.h"
#include "ui/courses/WinAffCoursCreation.h"
#include "ui/lists/WinTri.h"

namespace zem::WinCreationCours {

namespace {

namespace C = WinCours;
namespace R = WinRubri;
namespace RCR = WinRelationCoursRessource;

// Created on first use by Selection() and destroyed by Finaliser.
std::unique_ptr<TSelectionCours> selection_;
// Choisir, Retirer and EstChoisie find periods here by bisection, so the numbers must stay in
// ascending order without duplicates. Code that edits the list through PeriodesChoisies has to
// keep that order.
std::vector<std::uint32_t> periodes_;

// Falls back to 1 when the preference is zero or negative, because TPeinture::Deplacer divides by
// this value.
std::uint32_t PlacesParJour() {
  const std::int32_t p = WinPreference::InfosBaseCourante().PlacesParJour;
  return p > 0 ? static_cast<std::uint32_t>(p) : 1;
}

// Inserting at the lower bound keeps the list sorted, and a period already present is left alone,
// so choosing twice is harmless.
void Choisir(std::uint32_t periode) {
  auto it = std::lower_bound(periodes_.begin(), periodes_.end(), periode);
  if (it == periodes_.end() || *it != periode) periodes_.insert(it, periode);
}
void Retirer(std::uint32_t periode) {
  auto it = std::lower_bound(periodes_.begin(), periodes_.end(), periode);
  if (it != periodes_.end() && *it == periode) periodes_.erase(it);
}
bool EstChoisie(std::uint32_t periode) {
  return std::binary_search(periodes_.begin(), periodes_.end(), periode);
}

// Noting calendars: the first non-zero one is the reference; a later one
// that differs (0 included) makes them inconsistent.
struct TNoteCalendrier {
  std::uint32_t Reference = 0;
  bool Note = false;
  bool Incoherent = false;
  // Zeros that come before the first real calendar are ignored, but a zero after it counts as a
  // difference. The sequence 0, 5, 5 is consistent with reference 5, whereas 5, 0 is incoherent.
  void Noter(std::uint32_t c) {
    if (!Note) {
      if (c == 0) return;
      Reference = c;
      Note = true;
      return;
    }
    if (c != Reference) Incoherent = true;
  }
};

bool EstNoeud(std::uint8_t categorie, std::uint32_t numero) {
  return R::ChercherNoeud(static_cast<std::int32_t>(numero), 0, categorie,
                          Selection().Noeuds.get()) != nullptr;
}

// Adds up Compte over the matching nodes instead of counting the nodes, since one node can stand
// for several uses of the same resource.
std::int32_t CompteDesNoeuds(std::uint8_t categorie, std::uint32_t numero) {
  std::int32_t total = 0;
  for (const TNoeudSelection* n = Selection().Noeuds.get(); n; n = n->Suivant.get())
    if (n->Categorie == categorie && n->Numero == static_cast<std::int32_t>(numero))
      total += n->Compte;
  return total;
}

// The mark a kind of availability shows in the grid, and which is stronger.
std::uint32_t MarqueDuGenre(std::uint8_t genre) {
  switch (genre) {
    case WinDisponibilite::GD_IndisponibiliteDure:
      return Indisponible;
    case WinDisponibilite::GD_IndisponibiliteSouple:
      return IndisponibleSouple;
    case WinDisponibilite::GD_Voeu:
      return Voeu;
    default:
      return 0;
  }
}
// Ranks the marks so that overlapping ones can be compared: hard unavailability beats soft, soft
// beats a wish, and no mark ranks lowest.
int Force(std::uint32_t marque) {
  return marque == Indisponible ? 3 : marque == IndisponibleSouple ? 2 : marque == Voeu ? 1 : 0;
}

// The marks of the availabilities of a resource during W, each record read once.
void MarquerRessource(std::uint8_t genre, std::uint32_t numero, const TypeDomaineHebdomadaire& w,
                      std::vector<std::uint32_t>& marques) {
  WinDisponibilite::ParcourirDisponibilitesRessourceDuGenre(
      genre, numero, WinDisponibilite::TousLesGenres,
      [&](void*) {
        const TDisponibilite& r = *WinDisponibilite::Unite().Tampon();
        const std::uint32_t m = MarqueDuGenre(r.GenreDisponibilite);
        // PlaceFin is included, and the bound on the vector's size protects against records
        // reaching past the grid. A stronger mark replaces a weaker one, so the order of the
        // records does not matter: a wish on places 10 to 12 and a hard unavailability on 12 to 14
        // give a wish on 10 and 11 and Indisponible from 12 to 14.
        for (std::uint32_t p = r.PlaceDebut; p <= r.PlaceFin && p < marques.size(); ++p)
          if (Force(m) > Force(marques[p])) marques[p] = m;
        return false;
      },
      nullptr, false, w, false);
}

}  // namespace

// The reference stays valid until Finaliser; a call after that builds a fresh, reset selection.
TSelectionCours& Selection() {
  if (!selection_) {
    selection_ = std::make_unique<TSelectionCours>();
    R::ReinitialiserSelection(*selection_);
  }
  return *selection_;
}

std::vector<std::uint32_t>& PeriodesChoisies() { return periodes_; }

// The value 3 stands for both weeks, as in ChoisirFrequence. The chosen periods are not touched
// here; the functions that choose periods clear them themselves.
void Reinitialiser() {
  R::ReinitialiserSelection(Selection());
  Selection().ChoixSemaine = 3;
}

// Teachers and rooms can exist in several occurrences, while other kinds count as one. The uses
// already in the selection are subtracted: a room with 3 occurrences selected twice has 1 left.
std::int32_t OccurrencesDisponibles(std::uint8_t genre, std::uint32_t numero) {
  const std::int32_t occurrences =
      (genre == RCR::Professeur || genre == RCR::Salle)
          ? WinRessource::NombreDOccurencesRessource(static_cast<TGenreRessource>(genre), numero)
          : 1;
  return occurrences - CompteDesNoeuds(R::CategorieDeGenre(genre), numero);
}

// Recalculates the marks after each addition. Code adding a series of elements uses
// AjouterElementSansMarques and calls ActualiserSelection once at the end, which avoids reading
// the availabilities again for each element.
void AjouterElement(std::uint8_t genre, std::uint32_t numero, bool avecComposantes) {
  AjouterElementSansMarques(genre, numero, avecComposantes);
  ActualiserSelection();
}

// Adds the resource through the walk of its linked resources. The members are requested just for a
// group, so avecComposantes has no effect on other kinds.
void AjouterElementSansMarques(std::uint8_t genre, std::uint32_t numero, bool avecComposantes) {
  WinParcoursRessource::TLiens liens;
  liens.Membres = avecComposantes && genre == RCR::Groupe;
  WinParcoursRessource::ParcourirRessourcesLieesDe(
      static_cast<TGenreRessource>(genre), numero,
      [](TInfosRessourceParcourue& v) {
        R::AjouterNoeud(static_cast<std::int32_t>(v.Numero), 0, 1,
                        R::CategorieDeGenre(static_cast<std::uint8_t>(v.Genre)), Selection());
        return false;
      },
      nullptr, liens);
}

// Rebuilds the grid's marks from the resources now selected while keeping what the user painted.
// It must follow a change of resources, otherwise the grid still shows the marks of the former
// selection.
void ActualiserSelection() {
  TSelectionCours& s = Selection();
  if (!s.Disponibilites.Allouee()) WinDispo::CreerOccupation(s.Disponibilites);
  // Starting from zeros makes the marks of a resource that has left the selection disappear.
  std::vector<std::uint32_t> ressources(s.Disponibilites.Places(), 0);
  for (const TNoeudSelection* n = s.Noeuds.get(); n; n = n->Suivant.get()) {
    // Nodes numbered 0 name no resource, and subjects contribute no availability marks.
    if (n->Numero == 0 || n->Categorie == R::CategorieMatiere) continue;
    MarquerRessource(R::GenreDeCategorie(n->Categorie), static_cast<std::uint32_t>(n->Numero),
                     WinDomaine::DomainesCourants[0], ressources);
  }
  for (std::size_t p = 0; p < ressources.size(); ++p)
    for (std::vector<std::uint32_t>* moitie : {&s.Disponibilites.A, &s.Disponibilites.B}) {
      std::uint32_t& c = (*moitie)[p];
      // NonConcerne records the week choice made by ChoisirFrequence, so it survives the
      // recalculation.
      std::uint32_t garde = c & NonConcerne;
      // A cell carrying MarquePropre keeps its own marks and ignores those of the resources;
      // another cell takes the resources' mark afresh. For example, NonConcerne with Voeu and no
      // MarquePropre, over a resource mark of Indisponible, becomes NonConcerne with Indisponible.
      if (c & MarquePropre) garde |= c & (MarquePropre | Indisponible | IndisponibleSouple | Voeu);
      if (!(garde & MarquePropre)) garde |= ressources[p];
      c = garde;
    }
}

// Needs exactly two nodes in the subject category and at least six in the other categories
// together. With 8 nodes, 2 of them in the subject category, 6 is above 5 and validation is
// allowed; with 7 nodes it is not.
bool PeutValider() {
  const TSelectionCours& s = Selection();
  return s.NombreParCategorie[R::CategorieMatiere] == 2 &&
         s.NombreNoeuds - s.NombreParCategorie[R::CategorieMatiere] > 5;
}

// Adds the subject shared by the selected teachers, unless the selection already has one. Teachers
// with no subject or the default one are ignored: subjects 4, 0 and 4 give 4, while 4 and 7
// disagree and add nothing. Nothing is added before the walk ends, so the early returns leave the
// selection unchanged.
void DeduireMatiere() {
  std::uint32_t trouvee = 0;
  const std::uint32_t parDefaut = WinMatiere::NumeroMatiereParDefaut();
  for (const TNoeudSelection* n = Selection().Noeuds.get(); n; n = n->Suivant.get()) {
    if (n->Numero == 0) continue;
    if (n->Categorie == R::CategorieMatiere) return;
    if (n->Categorie != R::CategorieProfesseur) continue;
    const std::uint32_t m = WinProfesseur::MatiereProfesseur(static_cast<std::uint32_t>(n->Numero));
    if (m == 0 || m == parDefaut) continue;
    if (trouvee != 0 && trouvee != m) return;
    trouvee = m;
  }
  if (trouvee == 0) return;
  R::AjouterNoeud(static_cast<std::int32_t>(trouvee), 0, 1, R::CategorieMatiere, Selection());
}

void ChoisirMatiere(std::uint32_t matiere, std::int32_t remplacee, std::uint32_t modalite) {
  if (matiere == 0 || matiere == WinMatiere::NumeroMatiereParDefaut()) return;
  // The subject replaced goes whatever its modality; the subject chosen
  // again takes the modality chosen with it.
  TSelectionCours& s = Selection();
  // The search starts again from the head after each removal, because removing a node changes the
  // list being walked. The test on n keeps a remplacee of 0 from matching the nodes numbered 0.
  for (const std::int32_t n : {remplacee, static_cast<std::int32_t>(matiere)})
    while (TNoeudSelection* noeud = R::ParcourirNoeuds(
               s.Noeuds.get(),
               [n](TNoeudSelection& x, void*) { return n != 0 && x.Categorie == R::CategorieMatiere && x.Numero == n; },
               nullptr))
      R::RetirerNoeud(noeud, s);
  R::AjouterNoeud(static_cast<std::int32_t>(matiere), static_cast<std::int32_t>(modalite), 1,
                  R::CategorieMatiere, s);
}

// Returns an empty string on success, otherwise the name of the reason for refusal. Both checks
// come before the first change, so a refusal leaves the selection as it was.
std::string ChoisirRessource(std::uint8_t genre, std::uint32_t numero, std::int32_t compte,
                             std::int32_t remplacee) {
  // A group without components is refused, except the default group.
  if (genre == RCR::Groupe && numero != WinRessource::NumeroRessourceParDefaut(TGenreRessource::Groupe) &&
      WinRelationGroupeComposante::NombreDeComposantesDuGroupe(numero) == 0)
    return "WinEditeGroupeSansComposante";
  // A count above 1 is honoured for rooms alone; other kinds are added once.
  const std::int32_t c = genre == RCR::Salle && compte > 1 ? compte : 1;
  // A room with 3 occurrences, 2 of them already selected, refuses a count of 2 since 1 is left.
  // Choosing a resource in place of itself skips this check, because its own use is released just
  // below.
  if (OccurrencesDisponibles(genre, numero) < c && remplacee != static_cast<std::int32_t>(numero))
    return "WinEditeSalleOuGroupeSallesCompletementUtilise";
  if (remplacee != 0) SupprimerRessource(R::CategorieDeGenre(genre), remplacee);
  for (std::int32_t k = 0; k < c; ++k) AjouterElement(genre, numero, genre == RCR::Groupe);
  return std::string();
}

// Takes away one use of the resource and keeps classes and parts consistent: a class takes its
// selected parts with it, and a part takes its class if that is selected too. Subjects are ignored
// here; ChoisirMatiere handles them.
void SupprimerRessource(std::uint8_t categorie, std::int32_t numero) {
  if (categorie == R::CategorieMatiere || numero == 0) return;
  R::DiminuerNoeud(numero, 0, 1, categorie, false, Selection());
  const auto n = static_cast<std::uint32_t>(numero);
  if (categorie == R::CategorieClasse) {
    // The parts are gathered first and reduced afterwards, because reducing a node may remove it
    // from the list being walked.
    std::vector<std::int32_t> parties;
    for (const TNoeudSelection* x = Selection().Noeuds.get(); x; x = x->Suivant.get())
      if (x->Categorie == R::CategoriePartie && x->Numero != 0 &&
          WinPartieDeClasse::Unite().Valeur(static_cast<std::uint32_t>(x->Numero),
                                            &TPartieDeClasse::Classe) == n)
        parties.push_back(x->Numero);
    for (std::int32_t p : parties) R::DiminuerNoeud(p, 0, 1, R::CategoriePartie, false, Selection());
  } else if (categorie == R::CategoriePartie) {
    const std::uint32_t classe = WinPartieDeClasse::Unite().Valeur(n, &TPartieDeClasse::Classe);
    if (classe != 0 && EstNoeud(R::CategorieClasse, classe))
      R::DiminuerNoeud(static_cast<std::int32_t>(classe), 0, 1, R::CategorieClasse, false,
                       Selection());
  }
  ActualiserSelection();
}

// Adds to the current selection without resetting it, so a caller wanting an empty start calls
// Reinitialiser first. The result says whether the creation can open, and carries the calendar
// noted from the classes and groups.
TPreRemplissage PreRemplir(std::uint8_t typeListe, std::uint8_t genreListe,
                           const std::vector<std::uint32_t>& matieres,
                           const std::vector<TElementSelectionne>& elements) {
  TPreRemplissage r;
  TNoteCalendrier calendriers;
  bool avecComposantes = false;
  if (typeListe == 0 && matieres.size() == 1) {
    R::AjouterNoeud(static_cast<std::int32_t>(matieres.front()), 0, 1, R::CategorieMatiere,
                    Selection());
  } else if (genreListe != 1 && genreListe != 7) {
    for (TElementSelectionne e : elements) {
      if (e.Numero == 0) continue;
      // A row that is its resource itself names no element of its own.
      if (e.NumeroElement == 0) {
        e.NumeroElement = e.Numero;
        e.GenreElement = e.Genre;
      }
      const auto genre = static_cast<std::uint8_t>(e.Genre);
      const auto genreElement = static_cast<std::uint8_t>(e.GenreElement);
      if (genre == RCR::Classe) {
        // The calendar is noted before the tests that may skip the row, so a class left out still
        // counts for calendar consistency.
        calendriers.Noter(WinRelationGroupeComposante::CalendrierDeRessource(genre, e.Numero));
        if (EstNoeud(R::CategorieClasse, e.Numero)) continue;
        // Partition 0 stands for the whole class. Comparing it with the partitions of the parts
        // already selected keeps two partitions of one class from mixing, and keeps a whole class
        // from joining one of its own parts; the row that came first wins.
        const std::uint32_t partition =
            genreElement == RCR::PartieDeClasse
                ? WinPartieDeClasse::PartitionPartieDeClasse(e.NumeroElement)
                : 0;
        bool autrePartition = false;
        for (const TNoeudSelection* n = Selection().Noeuds.get(); n; n = n->Suivant.get()) {
          if (n->Categorie != R::CategoriePartie || n->Numero == 0) continue;
          const auto partie = static_cast<std::uint32_t>(n->Numero);
          if (WinPartieDeClasse::Unite().Valeur(partie, &TPartieDeClasse::Classe) == e.Numero &&
              WinPartieDeClasse::PartitionPartieDeClasse(partie) != partition)
            autrePartition = true;
        }
        if (autrePartition) continue;
        AjouterElementSansMarques(genreElement, e.NumeroElement, false);
      } else if (genre == RCR::Groupe || genreElement == RCR::Classe ||
                 genreElement == RCR::PartieDeClasse) {
        // In this branch the row's resource is the group, even when the row shows one of its
        // classes or parts, so the whole group is added with its components.
        if (WinRelationGroupeComposante::NombreDeComposantesDuGroupe(e.Numero) == 0) {
          r.GroupesSansComposantes = true;
          continue;
        }
        // Set before the duplicate test: a group already selected still proves that a usable group
        // exists.
        avecComposantes = true;
        if (EstNoeud(R::CategorieGroupe, e.Numero)) continue;
        AjouterElementSansMarques(RCR::Groupe, e.Numero, true);
        calendriers.Noter(WinRelationGroupeComposante::CalendrierDeRessource(RCR::Groupe, e.Numero));
      } else if (genre == RCR::Salle) {
        // A room listed several times is added while it has occurrences left.
        if (OccurrencesDisponibles(RCR::Salle, e.Numero) > 0) AjouterElementSansMarques(genre, e.Numero, false);
      } else {
        AjouterElementSansMarques(genreElement, e.NumeroElement, false);
      }
    }
    if (genreListe == 2) DeduireMatiere();
    // One recalculation serves the whole series added above without marks.
    ActualiserSelection();
  }
  r.CalendrierNote = calendriers.Reference;
  // Inconsistent calendars take precedence over the absence of a usable group.
  if (calendriers.Incoherent)
    r.Issue = TIssuePreRemplissage::CalendriersIncoherents;
  else if (typeListe == 4 && !avecComposantes)
    r.Issue = TIssuePreRemplissage::AucunGroupeAvecComposantes;
  // The flag survives just when a list of type 4 can open. One usable group beside an empty one
  // opens with the flag set; empty groups alone give AucunGroupeAvecComposantes with the flag
  // cleared, so the two messages do not pile up.
  if (r.Issue != TIssuePreRemplissage::Ouvrir || typeListe != 4) r.GroupesSansComposantes = false;
  return r;
}

// Without calendars the full year is chosen. A noted calendar is used alone; otherwise calendars
// are tried in rank order, restricted to those holding the displayed period when there is one.
void ChoisirPeriodesInitiales(std::uint32_t calendrierNote, std::uint32_t periodeAffichee) {
  periodes_.clear();
  const std::vector<std::uint32_t> calendriers = WinCalendrier::CalendriersParRang();
  auto choisirIncluses = [](std::uint32_t calendrier) {
    // Ranks 0 to 2 index the current domains directly, and a higher rank falls back to entry 0,
    // which keeps the index in bounds.
    const std::uint32_t rang = WinCalendrier::RangCalendrier(calendrier);
    const TypeDomaineHebdomadaire courantes = WinDomaine::DomainesCourants[rang <= 2 ? rang : 0];
    WinRelationAlternancePeriodeCalendrier::ParcourirPeriodesDuCalendrier(
        calendrier,
        [&] {
          WinPeriode::AjouterPeriodeCouranteIncluse(periodes_, courantes);
          return false;
        },
        true, true);
  };
  if (calendriers.empty()) {
    Choisir(WinPeriode::NumeroPeriodeAnneeComplete());
    return;
  }
  if (calendrierNote != 0) {
    choisirIncluses(calendrierNote);
    return;
  }
  for (std::uint32_t calendrier : calendriers) {
    // Stops at the first calendar that supplied periods, so the initial choice does not span
    // several calendars.
    if (!periodes_.empty()) break;
    if (periodeAffichee != 0 && !WinPeriode::PeriodeDansCalendrier(periodeAffichee, calendrier))
      continue;
    choisirIncluses(calendrier);
  }
}

// Fills the selection with the union of the courses' resources and returns the longest duration,
// at least 1. Numbers that no longer lead to a course are skipped.
std::int32_t PreparerFusion(const std::vector<std::uint32_t>& cours) {
  TSelectionCours& s = Selection();
  std::int32_t duree = 1;
  std::vector<std::uint32_t> matieres;
  for (std::uint32_t numero : cours) {
    if (!C::Unite().AllerA(numero)) continue;
    // A copy, so the duration, subject and weeks read below do not depend on what later calls
    // leave in the table's buffer.
    const TCours k = *C::Unite().Tampon();
    duree = std::max(duree, k.Duree);
    if (std::find(matieres.begin(), matieres.end(), k.Matiere) == matieres.end())
      matieres.push_back(k.Matiere);
    RCR::ParcourirRessourcesCoursCourant(
        [&](TInfosRessourceParcourue& v) {
          const auto genre = static_cast<std::uint8_t>(v.Genre);
          if (genre == RCR::Groupe) {
            // A group is replaced by its classes and parts.
            WinRelationGroupeComposante::ParcourirComposantesDuGroupe(
                v.Numero, [&](std::uint8_t g, std::uint32_t n) {
                  if (!EstNoeud(R::CategorieDeGenre(g), n))
                    R::AjouterNoeud(static_cast<std::int32_t>(n), 0, 1, R::CategorieDeGenre(g), s);
                  return false;
                });
            return false;
          }
          const std::uint8_t categorie = R::CategorieDeGenre(genre);
          // A teacher or room met again is added again while occurrences remain. With 2
          // occurrences and three courses using it, the first two add a use each and the third
          // finds none left.
          const bool multiple = (genre == RCR::Professeur || genre == RCR::Salle) &&
                                OccurrencesDisponibles(genre, v.Numero) > 0;
          if (!EstNoeud(categorie, v.Numero) || multiple)
            R::AjouterNoeud(static_cast<std::int32_t>(v.Numero), 0, 1, categorie, s);
          return false;
        },
        nullptr, true, false, false, k.DomainePotentiel);
  }
  // The subject is kept when the courses agree on a single one other than the default; subjects 4
  // and 7 leave the choice open.
  if (matieres.size() == 1 && matieres.front() != WinMatiere::NumeroMatiereParDefaut())
    R::AjouterNoeud(static_cast<std::int32_t>(matieres.front()), 0, 1, R::CategorieMatiere, s);
  ActualiserSelection();
  return duree;
}

void ChoisirPeriodesFusion(const std::vector<std::uint32_t>& cours) {
  periodes_.clear();
  if (cours.empty() || !C::Unite().AllerA(cours.front())) return;
  // The first course alone decides the calendar.
  CalendrierCreation = C::Unite().Tampon()->Calendrier;
  Selection().ChoixSemaine = 3;
  TypeDomaineHebdomadaire semaines;
  for (std::uint32_t numero : cours)
    if (C::Unite().AllerA(numero)) semaines += C::Unite().Tampon()->DomainePotentiel;
  WinPeriode::Unite().Parcourir(3, [&] {
    // A period is compared with the union of the courses' weeks, not with each course. Courses on
    // weeks 1 to 10 and 11 to 20 together admit a period of weeks 5 to 15. An empty period is left
    // out, since it would be included in anything.
    const TypeDomaineHebdomadaire d = WinPeriode::Unite().Tampon()->DomainePeriode;
    if (!d.Vide() && d.Inclus(semaines)) Choisir(WinPeriode::Unite().NumeroCourant());
    return false;
  });
}

// Returns the rank of the calendar deduced from the selection, or 0 when no resource decides it.
// With fewer than two calendars there is nothing to choose, and neither CalendrierCreation nor the
// periods change.
std::uint32_t ChoisirCalendrier() {
  const std::vector<std::uint32_t> calendriers = WinCalendrier::CalendriersParRang();
  if (calendriers.size() < 2) return 0;
  std::uint32_t rangActif = 0;
  // The order matters: a group decides before a class, and a class before a part.
  for (std::uint8_t categorie : {R::CategorieGroupe, R::CategorieClasse, R::CategoriePartie}) {
    const TNoeudSelection* premier = R::NoeudDeCategorie(2, categorie, Selection());
    if (!premier || premier->Numero == 0) continue;
    CalendrierCreation = WinRelationGroupeComposante::CalendrierDeRessource(
        R::GenreDeCategorie(categorie), static_cast<std::uint32_t>(premier->Numero));
    // Judges the existing choice by its last period; if that one lies outside the new calendar,
    // the whole choice is dropped and refilled below.
    if (!periodes_.empty() &&
        !WinPeriode::PeriodeDansCalendrier(periodes_.back(), CalendrierCreation))
      periodes_.clear();
    rangActif = WinCalendrier::RangCalendrier(CalendrierCreation);
    break;
  }
  if (periodes_.empty() && CalendrierCreation != 0)
    WinRelationAlternancePeriodeCalendrier::ParcourirPeriodesDuCalendrier(
        CalendrierCreation,
        [] {
          WinPeriode::AjouterPeriodeCourante(periodes_);
          return false;
        },
        true, true);
  return rangActif;
}

bool AnneeCompleteChoisie() { return EstChoisie(WinPeriode::NumeroPeriodeAnneeComplete()); }

void CliquerPeriode(std::uint32_t calendrier, std::uint32_t periode) {
  // Switching calendar restarts the choice, so periods of two calendars are not combined. This
  // happens before the test for a closed period, so clicking a closed period still switches.
  if (calendrier != CalendrierCreation) {
    CalendrierCreation = calendrier;
    periodes_.clear();
  }
  if (WinPeriode::EstPeriodeCloturee(periode)) return;
  const std::uint32_t annee = WinPeriode::NumeroPeriodeAnneeComplete();
  // With the full year chosen, a click on a period removes both it and the year, leaving the other
  // periods chosen.
  if (EstChoisie(annee)) {
    Retirer(annee);
    Retirer(periode);
  } else if (EstChoisie(periode)) {
    Retirer(periode);
  } else {
    Choisir(periode);
    const std::uint32_t n =
        WinRelationAlternancePeriodeCalendrier::NombreDePeriodesDuCalendrier(calendrier);
    // The calendar's count is compared with the choice less one, the missing one being taken as
    // the full year: with a count of 4, choosing the third period adds the year as well.
    if (n > 0 && periodes_.size() == n - 1) Choisir(annee);
  }
}

void CliquerTitrePeriodes(std::uint32_t calendrier) {
  if (calendrier != CalendrierCreation) {
    CalendrierCreation = calendrier;
    periodes_.clear();
  }
  // Must be read before the list is cleared, since the click then either empties the choice or
  // chooses the periods that are not closed.
  const bool annee = AnneeCompleteChoisie();
  periodes_.clear();
  if (annee) return;
  WinRelationAlternancePeriodeCalendrier::ParcourirPeriodesDuCalendrier(
      calendrier,
      [] {
        if (!WinPeriode::EstClotureePeriodeCourante())
          Choisir(WinPeriode::Unite().NumeroCourant());
        return false;
      },
      true, true);
}

// An empty choice means the whole year, so a course is not created without weeks merely because no
// period was clicked.
TypeDomaineHebdomadaire SemainesChoisies() {
  TypeDomaineHebdomadaire w;
  for (std::uint32_t p : periodes_) w += WinPeriode::DomaineDeLaPeriode(p);
  return w.Vide() ? WinDomaine::AnneeComplete : w;
}

// Flags the half of the grid for the unused week as NonConcerne and clears that flag from the
// other; a frequency covering both weeks clears it from both. The other flags in the cells are
// untouched, so switching back finds them again.
void ChoisirFrequence(std::uint8_t semaine) {
  TSelectionCours& s = Selection();
  s.Semaine = semaine;
  if (!s.Disponibilites.Allouee()) WinDispo::CreerOccupation(s.Disponibilites);
  std::vector<std::uint32_t>& a = s.Disponibilites.A;
  std::vector<std::uint32_t>& b = s.Disponibilites.B;
  for (std::size_t p = 0; p < a.size(); ++p) {
    if (semaine == WinFrequence::SemaineA) {
      b[p] |= NonConcerne;
      a[p] &= ~NonConcerne;
    } else if (semaine == WinFrequence::SemaineB) {
      a[p] |= NonConcerne;
      b[p] &= ~NonConcerne;
    } else {
      a[p] &= ~NonConcerne;
      b[p] &= ~NonConcerne;
    }
  }
  s.ChoixSemaine = semaine == WinFrequence::SemaineA ? 1 : semaine == WinFrequence::SemaineB ? 2 : 3;
}

std::uint32_t DrapeauPinceau(std::uint8_t mode) {
  switch (mode) {
    case 0:
      return Voeu;
    case 1:
      return IndisponibleSouple;
    default:
      return Indisponible;
  }
}

// The order of the list is the priority of display: a cell holding both Voeu and NonConcerne shows
// NonConcerne.
std::uint32_t DrapeauCouleur(std::uint32_t cellule) {
  for (std::uint32_t d : {NonConcerne, Indisponible, IndisponibleSouple, Voeu})
    if (cellule & d) return d;
  return 0;
}

void TPeinture::Commencer(std::int32_t colonne, std::int32_t ligne, std::uint32_t pinceau) {
  TSelectionCours& s = Selection();
  if (!s.Disponibilites.Allouee()) WinDispo::CreerOccupation(s.Disponibilites);
  // Places run day by day: with 10 places a day, column 2 and row 3 give place 23. A negative
  // coordinate would wrap in these casts, which is why both signs are tested before the place is
  // used.
  const auto place = static_cast<std::size_t>(colonne) * PlacesParJour() +
                     static_cast<std::size_t>(ligne);
  if (colonne < 0 || ligne < 0 || place >= s.Disponibilites.Places()) return;
  colonneAncre_ = colonne;
  ligneAncre_ = ligne;
  derniere_ = -1;
  enCours_ = premier_ = true;
  pinceau_ = pinceau;
  // The first cell decides for the whole stroke: if half A already has the brush's flag there, the
  // stroke erases, otherwise it paints.
  effacer_ = (s.Disponibilites.A[place] & Cellule::MasqueDrapeaux & pinceau) != 0;
  // Deplacer starts again from this copy at each move, so it must be taken before the first cell
  // is painted.
  sauvegarde_ = s.Disponibilites;
  Deplacer(colonne, ligne);
}

// Returns true when the grid was repainted, and false outside a stroke or while the mouse stays in
// the same cell.
bool TPeinture::Deplacer(std::int32_t colonne, std::int32_t ligne) {
  if (!enCours_) return false;
  TSelectionCours& s = Selection();
  const std::int32_t parJour = static_cast<std::int32_t>(PlacesParJour());
  const std::int32_t jours = static_cast<std::int32_t>(s.Disponibilites.Places()) / parJour;
  // Clamping lets a drag beyond the grid extend the rectangle to its edge.
  colonne = std::clamp(colonne, 0, std::max(0, jours - 1));
  ligne = std::clamp(ligne, 0, parJour - 1);
  const std::int32_t place = colonne * parJour + ligne;
  if (place == derniere_ && !premier_) return false;
  premier_ = false;
  // Restoring the grid first gives back the cells a shrinking rectangle leaves. From column 1, row
  // 2, dragging to column 3, row 4 covers nine cells; coming back to column 2, row 2 leaves two
  // painted.
  s.Disponibilites = sauvegarde_;
  for (std::int32_t c = std::min(colonne, colonneAncre_); c <= std::max(colonne, colonneAncre_); ++c)
    for (std::int32_t l = std::min(ligne, ligneAncre_); l <= std::max(ligne, ligneAncre_); ++l) {
      const auto p = static_cast<std::size_t>(c * parJour + l);
      for (std::vector<std::uint32_t>* moitie : {&s.Disponibilites.A, &s.Disponibilites.B}) {
        std::uint32_t& cellule = (*moitie)[p];
        cellule = effacer_ ? WinDispo::EffacerDrapeauxCours(pinceau_, cellule, true)
                           : WinDispo::PeindreDrapeauxCours(pinceau_, cellule, true);
      }
    }
  derniere_ = place;
  return true;
}

// Creates the copies one after another and returns their numbers. An empty result means nothing
// was created, and in that case the merged courses are kept.
std::vector<std::uint32_t> Valider(const TValidation& v) {
  TSelectionCours& s = Selection();
  std::vector<std::uint32_t> faits;
  TypeDomaineHebdomadaire semaines = SemainesChoisies();
  s.Duree = std::max(1, v.Duree);
  s.AvecInterClasse = RecreationParDefaut;
  s.Fractionnable = v.PlaceVariable;
  const std::int32_t exemplaires = std::clamp(v.Exemplaires, 1, 10);
  WinPonderation::AllerALaPonderationParDefaut();
  for (std::int32_t k = 0; k < exemplaires; ++k) {
    if (semaines.Vide()) semaines = WinDomaine::AnneeComplete;
    // A refusal ends the series, but the copies already made stay and are returned.
    if (!WinAffCours::CreerCoursDeSelection(s, semaines, CalendrierCreation)) break;
    // Read at once, while the new course is current; the steps below may move the table, and
    // AllerAuCours uses this number to come back.
    const std::uint32_t cours = C::Unite().NumeroCourant();
    // A merged course taught to several classes or parts gathers them into
    // a group, as a course made for them would have.
    if (v.Fusion && Services.RegrouperClasses &&
        RCR::NombreRessourcesDeGenreCoursCourant(RCR::Classe, semaines) +
                RCR::NombreRessourcesDeGenreCoursCourant(RCR::PartieDeClasse, semaines) >= 2) {
      Services.RegrouperClasses(semaines);
      C::AllerAuCours(cours);
    }
    // Each teacher of a merged course keeps what the merged courses gave it.
    if (v.Fusion && !v.Fusionnes.empty()) {
      WinPreci::ReporterPrecisionsCours(v.Fusionnes);
      C::AllerAuCours(cours);
    }
    C::AppliquerAlternanceAutomatiqueCoursCourant();
    C::AllerAuCours(cours);
    if (v.Site != 0) {
      // Writes into the table's buffer, so the new course has to be current here.
      C::Unite().Tampon()->Site = v.Site;
      Xi::Modifier(C::Unite().Handle());
    }
    WinTri::CalculerClesTriCours(6);
    faits.push_back(cours);
  }
  // The classes the merged courses reached, whose weights may lose a subject.
  WinInfoPoids::TNumeros classesFusionnees;
  // Collected before the deletion below, because a deleted course can no longer tell which classes
  // it reached.
  if (v.Fusion && !faits.empty())
    for (const std::uint32_t c : v.Fusionnes) {
      TListeNumeros l{};
      Traces::InitialiserListe(l);
      WinRessource::AjouterClassesDuCours(c, l);
      for (std::uint32_t i = 1; i <= l.Nombre; ++i) classesFusionnees.insert(l.Valeur(i));
      Traces::LibererListe(l);
    }
  // The merged courses go only once a course has taken their place.
  if (v.Fusion && !faits.empty()) {
    for (std::uint32_t c : v.Fusionnes) {
      if (!C::Unite().AllerA(c)) continue;
      // A placed course is taken off the grid before it is deleted, with compaction suspended
      // around the move.
      if (C::EstPlace(C::Unite().Tampon()->Etat)) {
        WinCompactageCours::SuspendreCompactage();
        C::PlacerCoursCourant(C::NonPlace, C::Unite().Tampon()->EstExtrait,
                              C::Unite().Tampon()->DomainePotentiel, C::Unite().Tampon()->Periode,
                              C::PlaceNonPlace());
        WinCompactageCours::ReprendreCompactage(false);
      }
      C::SupprimerCours(c, false);
    }
  }
  if (!faits.empty()) {
    // The classes' pedagogical weights reach the subjects the new courses
    // teach them; after a merge, those of the merged courses' classes that
    // no course teaches any more go.
    WinInfoPoids::MettreAJourRelationsDesCours(WinInfoPoids::TNumeros(faits.begin(), faits.end()), false,
                                               v.Fusion ? &classesFusionnees : nullptr);
    UniteTable::SignalerBaseModifiee();
  }
  return faits;
}

// An unknown course gives false, the same answer as a course sharing at least one week with the
// display.
bool CoursHorsSemainesAffichees(std::uint32_t cours) {
  if (!C::Unite().AllerA(cours)) return false;
  return (C::Unite().Tampon()->DomainePotentiel * WinDomaine::SemainesSelectionnees).Vide();
}

void AfficherToutLAnnee() {
  // Weeks and period are both set before the display is told of the change, so that it finds them
  // in agreement.
  WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
  WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
  WinAffDomaine::ChangerDomaineAffichage();
}

void Initialiser() {
  Crochets::Declarer("WinCreationCours::Services", "zem_ui_courses", Services,
                     {ZEM_CROCHET(TServices, RegrouperClasses, "FicRubri")});
}

void Finaliser() {
  Services = {};
  // The contents are released while the selection still exists; the pointer is reset afterwards.
  if (selection_) R::LibererContenuSelection(selection_.get());
  selection_.reset();
  periodes_.clear();
}

}  // namespace zem::WinCreationCours
