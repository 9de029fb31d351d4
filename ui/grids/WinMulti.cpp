/*
 * Fills one row of a timetable grid: it finds which courses occupy each place of the row, then
 * groups neighbouring places that share courses into blocks to draw. Actualiser rebuilds
 * everything from the tables: it empties the row, walks the resources that feed it, fills the
 * sorted course list and the two week occupations of each place, and lets ConstruireBlocs turn
 * them into blocks. AjouterCours and RetirerCours instead take out the blocks around one course,
 * edit the place lists and rebuild only that stretch. Place lists and occupations are indexed from
 * the row's first place, while blocks and stretches carry places of the week, so PremierePlace is
 * added or subtracted at each crossing. The WinMulti functions at the end handle the block list
 * through positions that start at 1.
 */
#include "ui/grids/WinMulti.h"

#include <algorithm>
#include <cmath>

#include "framework/Exceptions.h"
#include "model/courses/Occupation.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDispo.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinAbsence.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinParcoursRessource.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/NetBase.h"
#include "ui/grids/InfosBlocs.h"
#include "ui/grids/InfosCoursRemplaces.h"

namespace zem {

namespace {

namespace RCR = WinRelationCoursRessource;

using Blocs::CopierCours;
using Blocs::InsererTrie;

// The week kind of a course, read from its record (both weeks for none).
std::uint8_t SemaineDuCours(std::uint32_t numero) {
  TCours c{};
  return CopierCours(numero, c) ? c.Periode : SemaineAB;
}

// A week-A course fits modes A and AB but not B; a course of both weeks fits each mode.
bool Convient(std::uint8_t semaineCours, std::uint8_t mode) {
  return mode == SemaineAB || semaineCours == SemaineAB || semaineCours == mode;
}

}  // namespace

// ---------------------------------------------------------------------------
// The row

TZemJourneeRessource::TZemJourneeRessource(TGrilleBlocs* grille)
    : grille_(grille), semaines_(WinDomaine::SemainesSelectionnees) {
  // The base's details are read only when its index is valid; otherwise the date keeps its initial
  // value.
  if (NetBase::BaseCourante >= 0 && NetBase::BaseCourante < NetBase::NombreBases)
    date_ = WinPreference::InfosBaseCourante().DateDebutAnnee;
  Allouer();
}

// The blocks were built with a pointer to this row, so they go first, while the row is still
// whole.
TZemJourneeRessource::~TZemJourneeRessource() {
  WinMulti::LibererBlocs(blocs_);
  Liberer();
}

// The three arrays get one common size, taken from the layout of the current status, with a
// negative count taken as zero. FusionnerOccupation relies on that equality when it indexes both
// weeks with one counter.
void TZemJourneeRessource::Allouer() {
  const std::int64_t n = std::max<std::int64_t>(0, dispositions_[statutCours_ & 1].NombrePlaces);
  coursParPlace_.assign(static_cast<std::size_t>(n), {});
  occupationA_.assign(static_cast<std::size_t>(n), 0);
  occupationB_.assign(static_cast<std::size_t>(n), 0);
}

// Swapping with an empty temporary gives the memory back, which clear() would not do. Vider, in
// contrast, keeps the places and only empties them.
void TZemJourneeRessource::Liberer() {
  std::vector<std::vector<std::uint32_t>>().swap(coursParPlace_);
  std::vector<std::uint32_t>().swap(occupationA_);
  std::vector<std::uint32_t>().swap(occupationB_);
}

void TZemJourneeRessource::Vider() {
  for (auto& liste : coursParPlace_) liste.clear();
  std::fill(occupationA_.begin(), occupationA_.end(), 0);
  std::fill(occupationB_.begin(), occupationB_.end(), 0);
}

// A resource number has meaning only within its kind, so the row drops its resource, and with it
// its courses and blocks, before the kind changes. The row stays empty until DefinirRessource
// gives it a new one.
void TZemJourneeRessource::DefinirGenre(std::uint8_t genre) {
  if (genre == genre_) return;
  DefinirRessource(0);
  genre_ = genre;
}

void TZemJourneeRessource::DefinirRessource(std::uint32_t ressource) {
  if (ressource == ressource_) return;
  ressource_ = ressource;
  Actualiser();
}

void TZemJourneeRessource::DefinirMode(std::uint8_t mode) {
  if (mode > SemaineAB || mode == mode_) return;
  mode_ = mode;
  Actualiser();
}

// Only the availability flags are marked stale here. The place lists and blocks keep the former
// weeks until Actualiser runs.
void TZemJourneeRessource::DefinirSemaines(const TypeDomaineHebdomadaire& semaines) {
  if (semaines == semaines_) return;
  semaines_ = semaines;
  disponibilitesLues_ = false;
}

void TZemJourneeRessource::DefinirModeAbsences(std::uint8_t mode) { modeAbsences_ = mode; }

// The arrays are sized from statutCours_, so they are freed before the field changes and allocated
// again after it; Actualiser then refills them. An equal value returns at once, which spares a
// full rebuild.
template <class V>
void TZemJourneeRessource::Reallouer(V& champ, const V& valeur) {
  if (valeur == champ) return;
  Liberer();
  champ = valeur;
  Allouer();
  Actualiser();
}

void TZemJourneeRessource::DefinirDate(TDateTime date) { Reallouer(date_, date); }

void TZemJourneeRessource::DefinirActive(bool active) { Reallouer(active_, active); }

void TZemJourneeRessource::DefinirStatutCours(std::uint8_t statut) {
  Reallouer(statutCours_, static_cast<std::uint8_t>(statut & 1));
}

// The top bit of the layout number is dropped, so 0x81 means layout 1; numbers above 1 are then
// ignored. Only a change to the layout of the current status redraws the row.
void TZemJourneeRessource::DefinirPremierePlace(std::uint8_t disposition, std::int64_t place) {
  disposition &= 0x7F;
  if (disposition > 1 || dispositions_[disposition].PremierePlace == place) return;
  dispositions_[disposition].PremierePlace = place;
  if (disposition == statutCours_) Actualiser();
}

void TZemJourneeRessource::DefinirPlacesParJour(std::uint8_t disposition, std::int64_t n) {
  disposition &= 0x7F;
  if (disposition > 1 || dispositions_[disposition].PlacesParJour == n) return;
  dispositions_[disposition].PlacesParJour = n;
  if (disposition == statutCours_) Actualiser();
}

// For the current status the count sets the size of the arrays, so they are allocated anew. They
// come back empty and are not refilled here: that takes an Actualiser.
void TZemJourneeRessource::DefinirNombrePlaces(std::uint8_t disposition, std::int64_t n) {
  disposition &= 0x7F;
  if (disposition > 1 || dispositions_[disposition].NombrePlaces == n) return;
  if (disposition != statutCours_) {
    dispositions_[disposition].NombrePlaces = n;
    return;
  }
  Liberer();
  dispositions_[disposition].NombrePlaces = n;
  Allouer();
}

// The masks bring every number to 0 or 1, so these readers cannot index past the two layouts.
// Unlike the setters, which ignore layout 2, they read it as layout 0.
std::int64_t TZemJourneeRessource::PremierePlace(std::uint8_t disposition) const {
  return dispositions_[(disposition & 0x7F) & 1].PremierePlace;
}

std::int64_t TZemJourneeRessource::PlacesParJour(std::uint8_t disposition) const {
  return dispositions_[(disposition & 0x7F) & 1].PlacesParJour;
}

std::int64_t TZemJourneeRessource::NombrePlaces(std::uint8_t disposition) const {
  return dispositions_[(disposition & 0x7F) & 1].NombrePlaces;
}

// Guards the calculations that follow: places per day are a divisor, and the row's window must lie
// within the week. With a week of 50 places, a window of 10 may start at 40 but not at 41.
bool TZemJourneeRessource::Calculable() const {
  return (!grille_ || !grille_->ModeAffichageDiagnosticEchec()) && ressource_ != 0 &&
         PlacesParJour(statutCours_) > 0 && NombrePlaces() > 0 && !coursParPlace_.empty() &&
         PremierePlace() >= 0 && PremierePlace() + NombrePlaces() <= Blocs::PlacesParSemaine();
}

void TZemJourneeRessource::MontrerBlocs(bool visible) {
  for (const auto& b : blocs_)
    if (b) b->DefinirVisible(visible);
}

void TZemJourneeRessource::Invalider() {
  if (grille_) grille_->InvaliderLigne(*this);
}

// The order matters: blocks are hidden and freed before new ones are built from the emptied
// places, and shown again only once complete. An inactive row ends up empty without a repaint,
// while a row that cannot be calculated is repainted empty.
void TZemJourneeRessource::Actualiser() {
  disponibilitesLues_ = false;
  MontrerBlocs(false);
  Vider();
  WinMulti::LibererBlocs(blocs_);
  if (!active_) return;
  if (!Calculable()) {
    Invalider();
    return;
  }
  const std::uint8_t g = WinMulti::GenreDeLAffichage(genre_);
  for (const auto& [genre, numero] : RessourcesEntrees()) AjouterRessource(genre, numero);
  // This must come before the blocks are built, since the courses taken over go into the same
  // place lists as the teacher's own.
  if (modeAbsences_ == 2 && genre_ != WinMulti::AffichageEleve && g == RCR::Professeur)
    AjouterAbsencesProfesseur();
  // Splitting into week A and week B blocks makes sense only when both weeks are shown; a
  // single-week mode already filters the courses.
  ConstruireBlocs(PremierePlace(), NombrePlaces(), mode_, mode_ == SemaineAB);
  Invalider();
  MontrerBlocs(true);
}

// Gives the (kind, number) pairs whose courses enter the row. A student contributes his classes
// and class parts; another kind gives either itself alone or what the linked-resource service
// reports. The list is empty without a resource or when the student cannot be found.
std::vector<std::pair<std::uint8_t, std::uint32_t>> TZemJourneeRessource::RessourcesEntrees()
    const {
  std::vector<std::pair<std::uint8_t, std::uint32_t>> ressources;
  if (ressource_ == 0) return ressources;
  if (genre_ == WinMulti::AffichageEleve) {
    TUniteTable& eleves = WinEleve::Unite();
    if (!eleves.Handle()) return ressources;
    // AllerA moves the current record of a shared table, hence the guard taken first. The walk
    // below reads the student from that current record, so it must not run if AllerA fails.
    TGardePosition garde(eleves);
    if (!eleves.AllerA(ressource_)) return ressources;
    for (const TGenreRessource genre : {TGenreRessource::Classe, TGenreRessource::PartieDeClasse})
      WinParcoursRessource::ParcourirRessourcesDeLEleveCourant(
          genre,
          [&](TInfosRessourceParcourue& v) {
            ressources.emplace_back(OctetDe(v.Genre), v.Numero);
            return false;
          },
          nullptr);
    return ressources;
  }
  const std::uint8_t g = WinMulti::GenreDeLAffichage(genre_);
  const WinGrill::TAffichages& a = WinGrill::Affichages;
  bool seule = modeAbsences_ == 1 && a.ListesClassesDeployees;
  // With the filter on, a class row keeps to the class itself when the active grid's option to
  // show parts is off, and a part row does the same when the option to show classes is off. The
  // zoom grid and the class absence grid each have their own option.
  if (grille_ && grille_->FiltrageRessourcesLiees()) {
    if (g == RCR::Classe)
      seule = seule || (a.GrilleZoomActive && !WinGrill::AfficherPartiesDansClasses) ||
              (a.GrilleAbsencesClasse && !WinGrill::AfficherPartiesDansClassesAbsences);
    if (g == RCR::PartieDeClasse)
      seule = seule || (a.GrilleZoomActive && !WinGrill::AfficherClassesDansParties) ||
              (a.GrilleAbsencesClasse && !WinGrill::AfficherClassesDansPartiesAbsences);
  }
  // Without the service installed, the row still works with its own resource alone.
  if (seule || !RCR::Services.ParcourirRessourcesLiees) {
    ressources.emplace_back(g, ressource_);
    return ressources;
  }
  RCR::Services.ParcourirRessourcesLiees(g, ressource_, false, false,
                                         [&](std::uint8_t genre, std::uint32_t numero) {
                                           ressources.emplace_back(genre, numero);
                                           return false;
                                         });
  return ressources;
}

// The walk positions the course table and the relation table, and AjouterCoursCourant reads their
// current records; it is therefore meant to be called only from inside such a walk.
void TZemJourneeRessource::AjouterRessource(std::uint8_t genre, std::uint32_t ressource) {
  if (NombrePlaces() >= 1 && !coursParPlace_.empty())
    RCR::ParcourirCoursDeRessource(
        genre, ressource, WinCours::Enseignement,
        [this](void*) {
          AjouterCoursCourant();
          return false;
        },
        nullptr, false, false, false, semaines_);
  FusionnerOccupation(genre, ressource);
}

// Merges the occupation of one more resource into the row's cells, so the result gathers all the
// resources entered since Vider.
void TZemJourneeRessource::FusionnerOccupation(std::uint8_t genre, std::uint32_t ressource) {
  TOccupation occupation;
  WinDispo::RemplirOccupationRessource(genre, ressource, true, semaines_, occupation);
  const std::int64_t premiere = PremierePlace();
  // A zero value gives way to the other one, equal values stay, and two different values become
  // Conflit: 0 with 12 gives 12, 12 with 12 gives 12, 12 with 15 gives Conflit, which later merges
  // keep. The flags are not combined bit by bit: the larger set wins.
  const auto fusionner = [](std::uint32_t& cible, std::uint32_t source) {
    const std::uint32_t v = Cellule::Valeur(source), vc = Cellule::Valeur(cible);
    std::uint32_t valeur = vc;
    if (v != 0) valeur = vc == 0 ? v : (vc != v ? Cellule::Conflit : vc);
    cible = std::max(Cellule::Drapeaux(cible), Cellule::Drapeaux(source)) | valeur;
  };
  for (std::size_t i = 0; i < occupationA_.size(); ++i) {
    // Occupation is indexed by place of the week, so cell i of the row reads place premiere + i,
    // and the loop stops where the week's table ends.
    const auto p = static_cast<std::size_t>(premiere) + i;
    if (p >= occupation.A.size()) break;
    fusionner(occupationA_[i], occupation.A[p]);
    fusionner(occupationB_[i], occupation.B[p]);
  }
}

// Callers test only the first place of a course. With a window of 10 to 19, a course at 9 lasting
// 2 places is left out, whereas one at 18 lasting 4 is kept and cut to places 18 and 19 by
// AjouterCoursAuxPlaces.
bool TZemJourneeRessource::FiltrePlace(std::int64_t place) const {
  return place >= PremierePlace() && place < PremierePlace() + NombrePlaces();
}

void TZemJourneeRessource::AjouterCoursCourant() {
  if (!active_) return;
  const std::uint32_t numero = WinCours::Unite().NumeroCourant();
  const TCours& c = *WinCours::Unite().Tampon();
  // A parent split into children never enters itself; its children do, each at its own place. The
  // course must be a placed teaching course whose status is also the row's.
  if (numero == 0 || c.Parente == WinCours::CoursPereDeFils ||
      c.StatutCours != WinCours::Enseignement || !WinCours::EstPlace(c.Etat) ||
      c.StatutCours != statutCours_)
    return;
  // The row, the link to the resource and the course must share at least one week. Row weeks 1 to
  // 10, link weeks 5 to 20 and course weeks 1 to 4 have none in common, so the course is dropped.
  if ((semaines_ * RCR::Unite().Tampon()->DomaineRelation * c.DomaineCours).Vide()) return;
  Blocs::TPlaceCours p;
  if (!Blocs::PlaceDuCours(numero, p) || !FiltrePlace(p.Place)) return;
  AjouterCoursAuxPlaces(numero, p.Place, p.Duree);
}

void TZemJourneeRessource::AjouterCoursAuxPlaces(std::uint32_t cours, std::int64_t place,
                                                 std::int64_t duree) {
  for (std::int64_t p = place; p < place + duree; ++p) {
    const std::int64_t i = p - PremierePlace();
    // The loop skips rather than stops, because a course may begin before the window and still
    // reach into it.
    if (i < 0 || i >= static_cast<std::int64_t>(coursParPlace_.size())) continue;
    // In this mode only the places where the course does not take place are listed. The test is
    // made place by place, so a course can appear for part of its length.
    if (modeAbsences_ == 1 && CoursMaintenu(cours, p)) continue;
    InsererTrie(coursParPlace_[static_cast<std::size_t>(i)], cours);
  }
}

void TZemJourneeRessource::RetirerCoursDesPlaces(std::uint32_t cours) {
  // From every place: a course held at a place its record no longer gives
  // goes as well.
  for (auto& liste : coursParPlace_) Blocs::RetirerTrie(liste, cours);
}

// Tells whether a course takes place at a place of the row's date. It counts as held whenever
// nothing shows otherwise: no places per day, no absence table, or no service to give the state of
// a co-taught course.
bool TZemJourneeRessource::CoursMaintenu(std::uint32_t cours, std::int64_t place) const {
  const std::int64_t ppj = PlacesParJour(statutCours_);
  if (ppj <= 0) return true;
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const std::int64_t jour = static_cast<std::int64_t>(std::floor(date_)) -
                            static_cast<std::int64_t>(std::floor(infos.DateDebutAnnee));
  // The day comes from the row's date and only the position within the day comes from the place.
  // With 10 places a day, a date 3 days after the start of the year and place 24, the result is 3
  // * 10 + 4 = 34.
  const std::int64_t placeAnnee = jour * ppj + place % ppj;
  if (WinCours::EstCoEnseignementCours(cours)) {
    const std::uint8_t etat = InfosBlocs::Services.EtatAbsenceCoEnseignement
                                  ? InfosBlocs::Services.EtatAbsenceCoEnseignement(
                                        cours, static_cast<std::int32_t>(placeAnnee))
                                  : 0;
    return etat != 2 && etat != 4;
  }
  if (!WinAbsence::Unite().Handle()) return true;
  bool maintenu = true;
  // One absent teacher is enough to lose the course, provided the absence covers the place, both
  // ends included, and has no replacement. The walk and the loop both stop at the first such
  // absence.
  for (const std::uint32_t professeur : InfosBlocs::ProfesseursAssocies(
           cours, WinMulti::GenreDeLAffichage(genre_), ressource_, semaines_)) {
    WinAbsence::ParcourirAbsencesDuProfesseur(professeur, [&] {
      const TAbsence& a = *WinAbsence::Unite().Tampon();
      if (a.PlaceDebut <= placeAnnee && placeAnnee <= a.PlaceFin &&
          WinAbsence::RemplacantAbsenceCourante() <= 0)
        maintenu = false;
      return !maintenu;
    });
    if (!maintenu) break;
  }
  return maintenu;
}

// The flags of the whole row are read on the first request and kept until Actualiser or
// DefinirSemaines marks them stale. The mark is set before reading, so a row without a resource or
// table keeps zeros without trying again. An index outside the row gives zeros.
void TZemJourneeRessource::DrapeauxDisponibilite(std::int64_t i, std::uint32_t& a,
                                                 std::uint32_t& b) const {
  a = b = 0;
  if (!disponibilitesLues_) {
    disponibilitesLues_ = true;
    disponibiliteA_.assign(coursParPlace_.size(), 0);
    disponibiliteB_.assign(coursParPlace_.size(), 0);
    std::uint8_t genre = WinMulti::GenreDeLAffichage(genre_);
    std::uint32_t ressource = ressource_;
    // A student's availability is that of the first class found among his resources; without a
    // class, the flags stay at zero.
    if (genre_ == WinMulti::AffichageEleve) {
      genre = RCR::Classe;
      ressource = 0;
      for (const auto& [g, n] : RessourcesEntrees())
        if (g == RCR::Classe) {
          ressource = n;
          break;
        }
    }
    if (ressource != 0 && WinDisponibilite::Unite().Handle()) {
      const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
      // The row's weeks are divided between the two halves of the fortnight, each read on its own.
      // A half left without weeks is not queried and keeps its zeros.
      const TypeDomaineHebdomadaire semainesA = semaines_ * infos.SemainesQ1;
      const TypeDomaineHebdomadaire semainesB = semaines_ * infos.SemainesQ2;
      for (std::size_t p = 0; p < disponibiliteA_.size(); ++p) {
        const auto place =
            static_cast<std::uint32_t>(PremierePlace() + static_cast<std::int64_t>(p));
        if (!semainesA.Vide())
          disponibiliteA_[p] = WinDisponibilite::DrapeauxDisponibiliteRessourceSemaines(
              genre, ressource, place, semainesA);
        if (!semainesB.Vide())
          disponibiliteB_[p] = WinDisponibilite::DrapeauxDisponibiliteRessourceSemaines(
              genre, ressource, place, semainesB);
      }
    }
  }
  if (i < 0 || i >= static_cast<std::int64_t>(disponibiliteA_.size())) return;
  a = disponibiliteA_[static_cast<std::size_t>(i)];
  b = disponibiliteB_[static_cast<std::size_t>(i)];
}

void TZemJourneeRessource::AjouterAbsencesProfesseur() {
  // The courses the row's teacher takes over from absent colleagues in the
  // row's weeks, each from where his replacement starts to where it ends.
  TInfosCoursRemplaces remplaces;
  remplaces.DefinirSemaines(semaines_);
  remplaces.DefinirProfesseur(ressource_);
  for (const auto& [cle, o] : remplaces.Occurrences()) {
    if (!FiltrePlace(o.PlaceDebut)) continue;
    // The end place is included, hence the added one: a replacement from place 12 to place 14
    // lasts 3 places.
    AjouterCoursAuxPlaces(o.Cours, o.PlaceDebut, o.PlaceFin - o.PlaceDebut + 1);
  }
}

// The kind depends on the grid shown, not on the row; the teacher absence grid comes first if both
// flags are set.
std::uint8_t TZemJourneeRessource::GenreNouveauBloc() const {
  if (WinGrill::Affichages.GrilleAbsencesProfesseurs) return GenreBloc::AbsencesProfesseur;
  if (WinGrill::Affichages.GrilleAbsencesClasse) return GenreBloc::AbsencesClasse;
  return GenreBloc::Cours;
}

// Finds the run of places around p linked by shared courses, and gathers those courses. The list
// grows along the way, so links chain: with places holding {5}, {5,7}, {7} and {9} in one day,
// starting at the second gives the first three places and courses 5 and 7. With no course fitting
// the mode at p, the list comes back empty.
TZemJourneeRessource::TSuite TZemJourneeRessource::EtendueBloc(std::int64_t p,
                                                               std::uint8_t mode) const {
  TSuite suite;
  const std::int64_t n = static_cast<std::int64_t>(coursParPlace_.size());
  const std::int64_t ppj = std::max<std::int64_t>(PlacesParJour(statutCours_), 1);
  const std::int64_t premiere = PremierePlace();
  std::vector<std::uint32_t>& l = suite.Cours;
  const auto ajouter = [&](std::int64_t q) {
    for (const std::uint32_t c : coursParPlace_[static_cast<std::size_t>(q)])
      if (Convient(SemaineDuCours(c), mode)) InsererTrie(l, c);
  };
  const auto tientUnCours = [&](std::int64_t q) {
    for (const std::uint32_t c : coursParPlace_[static_cast<std::size_t>(q)])
      if (std::binary_search(l.begin(), l.end(), c)) return true;
    return false;
  };
  suite.Debut = p;
  if (p < 0 || p >= n) return suite;
  ajouter(p);
  // Back to the first place of the run, within the day.
  std::int64_t debut = p;
  // The remainder is zero on the first place of a day, which keeps a run from reaching into the
  // day before; the same test below keeps it out of the next day.
  while (!l.empty() && (premiere + debut) % ppj != 0 && debut - 1 >= 0 && tientUnCours(debut - 1)) {
    --debut;
    ajouter(debut);
  }
  // On from there while the next place of the day holds one of its courses.
  std::int64_t nombre = 0;
  // The forward pass starts again from the first place found, not from p, so that the count covers
  // the whole run.
  if (!l.empty())
    for (std::int64_t q = debut;; ++q) {
      ajouter(q);
      ++nombre;
      const std::int64_t suivante = q + 1;
      if (suivante >= n || (premiere + suivante) % ppj == 0 || !tientUnCours(suivante)) break;
    }
  suite.Debut = debut;
  suite.Nombre = nombre;
  return suite;
}

// Fills the pending block with the run at p, moves p past it and adds a new pending block. When no
// course fits at p, only p advances and the block stays pending. The run always contains p, so
// each call moves forward and the loop in ConstruireBlocs ends.
void TZemJourneeRessource::CreerBlocSuivant(std::int64_t& p, std::size_t& enAttente,
                                            std::uint8_t mode, bool scinder) {
  // The list holds pointers, so this reference stays valid when blocks are added and the list's
  // storage moves.
  TBloc& bloc = *blocs_[enAttente - 1];
  bloc.ViderCours();
  const TSuite suite = EtendueBloc(p, mode);
  if (suite.Cours.empty()) {
    ++p;
    return;
  }
  bloc.AjouterListeCours(suite.Cours);
  bloc.DefinirPlace(static_cast<std::uint32_t>(suite.Debut + PremierePlace()));
  bloc.DefinirDuree(static_cast<std::uint32_t>(suite.Nombre));
  if (scinder && bloc.Semaine == SemaineAB) {
    bool memePosition = false, memeSemaine = false;
    std::uint8_t commune = SemaineAucune;
    bloc.ProprietesCommunes(memePosition, memeSemaine, commune);
    // Several courses with no week in common are shown as separate A and B blocks. The recursive
    // calls run in mode A or B, which fails this test, so the split goes one level deep.
    if (bloc.NombreCours() > 1 && mode == SemaineAB && commune == SemaineAucune) {
      // Week-A blocks and week-B blocks over the stretch; the pending block
      // waits for the next run.
      const std::int64_t place = bloc.Place, duree = bloc.Duree;
      ConstruireBlocs(place, duree, SemaineA, scinder);
      ConstruireBlocs(place, duree, SemaineB, scinder);
      p = place + duree - PremierePlace();
      return;
    }
  }
  // Back from a place of the week to an index of the row: with a first place of 20, a block at 24
  // lasting 2 gives 6.
  p = static_cast<std::int64_t>(bloc.Place) + bloc.Duree - PremierePlace();
  enAttente =
      WinMulti::AjouterBloc(std::make_unique<TBloc>(grille_, this, GenreNouveauBloc()), blocs_);
}

// Builds the blocks of a stretch given in places of the week and cut to the row. A run is followed
// back beyond the start of the stretch if its courses go that far, so blocks overlapping the
// stretch must have been removed first or courses would get a second one.
void TZemJourneeRessource::ConstruireBlocs(std::int64_t debut, std::int64_t longueur,
                                           std::uint8_t mode, bool scinder) {
  std::size_t enAttente =
      WinMulti::AjouterBloc(std::make_unique<TBloc>(grille_, this, GenreNouveauBloc()), blocs_);
  const std::int64_t fin = std::min<std::int64_t>(debut - PremierePlace() + longueur,
                                                  static_cast<std::int64_t>(coursParPlace_.size()));
  std::int64_t p = std::max<std::int64_t>(debut - PremierePlace(), 0);
  while (p < fin) CreerBlocSuivant(p, enAttente, mode, scinder);
  // One block is always left pending. It is removed by its position because blocks made by a split
  // are added after it, so it need not be the last.
  WinMulti::SupprimerBloc(enAttente, blocs_);
}

void TZemJourneeRessource::PositionnerBlocs() {
  for (const auto& b : blocs_)
    if (b) b->Positionner();
}

// Gives the courses that would really enter the row, with their places: the course itself, or its
// children if it is a parent. The conditions follow those of AjouterCoursCourant, but read from
// copied records, since no walk has set the current ones.
std::vector<std::pair<std::uint32_t, Blocs::TPlaceCours>> TZemJourneeRessource::EntreesDuCours(
    std::uint32_t cours) const {
  std::vector<std::pair<std::uint32_t, Blocs::TPlaceCours>> entrees;
  TCours c{};
  if (!CopierCours(cours, c)) return entrees;
  const std::vector<std::uint32_t> candidats = c.Parente == WinCours::CoursPereDeFils
                                                   ? Blocs::CoursFils(cours)
                                                   : std::vector<std::uint32_t>{cours};
  const auto ressources = RessourcesEntrees();
  for (const std::uint32_t k : candidats) {
    TCours ck{};
    Blocs::TPlaceCours p;
    if (!CopierCours(k, ck) || ck.Parente == WinCours::CoursPereDeFils ||
        ck.StatutCours != WinCours::Enseignement || ck.StatutCours != statutCours_ ||
        !WinCours::EstPlace(ck.Etat) || !Blocs::PlaceDuCours(k, p) || !FiltrePlace(p.Place))
      continue;
    bool entre = false;
    // A single link to one of the row's resources, sharing weeks with the course, is enough; the
    // search stops there so that the course is listed once.
    for (const auto& [genre, numero] : ressources) {
      RCR::ParcourirRelationsRessourceCours(
          genre, numero, k,
          [&](TInfosRessourceParcourue& infos) {
            entre = !(infos.Semaines * ck.DomaineCours).Vide();
            return entre;
          },
          nullptr, semaines_);
      if (entre) break;
    }
    if (entre) entrees.emplace_back(k, p);
  }
  return entrees;
}

// Nothing is touched unless the course really enters the row. The blocks are removed before the
// places change, and the rebuild then covers the course's own place as well as the places of the
// removed blocks.
void TZemJourneeRessource::AjouterCours(std::uint32_t cours) {
  if (!active_ || !Calculable()) return;
  TCours c{};
  if (!CopierCours(cours, c) || c.StatutCours != WinCours::Enseignement) return;
  const auto entrees = EntreesDuCours(cours);
  if (entrees.empty()) return;
  TEtendue e;
  WinMulti::RetirerBlocsDuCours(cours, blocs_, e);
  RetirerBlocsDeLEtendue(e);
  for (const auto& [numero, place] : entrees)
    AjouterCoursAuxPlaces(numero, place.Place, place.Duree);
  ConstruireBlocs(e.Place, e.Longueur, e.Semaine, true);
}

// For example, a week-A stretch over places 4 to 5 meets a both-weeks block over 5 to 7 and
// becomes 4 to 7 in both weeks; it now meets a week-B block over 7 to 8 and becomes 4 to 8. Each
// round removes at least one block, so the loop ends.
void TZemJourneeRessource::RetirerBlocsDeLEtendue(TEtendue& e) {
  // The blocks met by the widened stretch whose courses its rebuild takes
  // again go too, until the stretch widens no more: the rebuild would
  // otherwise give some courses a second block.
  for (;;) {
    const std::vector<std::size_t> indices = WinMulti::ListerBlocs(blocs_, [&e](const TBloc& b) {
      return static_cast<std::int64_t>(b.Place) < e.Place + e.Longueur &&
             e.Place < static_cast<std::int64_t>(b.Place + b.Duree) &&
             (e.Semaine == SemaineAB || b.Semaine == SemaineAB || b.Semaine == e.Semaine);
    });
    if (indices.empty()) return;
    WinMulti::RetirerBlocs(indices, blocs_, e);
  }
}

// The course leaves the place lists before the rebuild, so blocks it held together come apart or
// shrink. With places holding {5}, {5,7} and {7}, removing course 5 leaves one block for course 7
// over the last two places. A course whose record cannot be read changes nothing.
void TZemJourneeRessource::RetirerCours(std::uint32_t cours) {
  if (!active_ || !Calculable()) return;
  TCours c{};
  if (!CopierCours(cours, c)) return;
  TEtendue e;
  WinMulti::RetirerBlocsDuCours(cours, blocs_, e);
  // A block still holding it or one of its children (a record changed before
  // the course was taken out) goes too, and both weeks are built again.
  WinMulti::RetirerBlocs(WinMulti::BlocsContenantCours(cours, blocs_), blocs_, e);
  RetirerBlocsDeLEtendue(e);
  RetirerCoursDesPlaces(cours);
  if (c.Parente == WinCours::CoursPereDeFils)
    for (const std::uint32_t f : Blocs::CoursFils(cours)) RetirerCoursDesPlaces(f);
  ConstruireBlocs(e.Place, e.Longueur, e.Semaine, true);
}

// ---------------------------------------------------------------------------

namespace WinMulti {

// The display kinds 1 to 5 are numbered as the categories of the course
// headings (teacher, group, class, part, room).
static_assert(AffichageProfesseur == WinRubri::CategorieProfesseur &&
              AffichageGroupe == WinRubri::CategorieGroupe &&
              AffichageClasse == WinRubri::CategorieClasse &&
              AffichagePartie == WinRubri::CategoriePartie &&
              AffichageSalle == WinRubri::CategorieSalle);
// The top bit is ignored and display kinds beyond the room give 0. AffichageDuGenre accepts 0 as a
// kind, so a result of 0 is not by itself a sign of failure.
std::uint8_t GenreDeLAffichage(std::uint8_t affichage) {
  const std::uint8_t a = affichage & 0x7F;
  return a <= AffichageSalle ? WinRubri::GenreDeCategorie(a) : 0;
}

std::uint8_t AffichageDuGenre(std::uint8_t genre) {
  const std::uint8_t g = genre & 0x7F;
  return g <= 4 ? WinRubri::CategorieDeGenre(g) : 0;
}

std::string NomRessource(std::uint8_t genre, std::uint32_t numero) {
  switch (static_cast<TGenreRessource>(genre)) {
    case TGenreRessource::Professeur:
      return WinProfesseur::NomProfesseur(numero);
    case TGenreRessource::Groupe:
      return WinGroupe::NomGroupe(numero);
    case TGenreRessource::Classe:
      return WinClasse::NomClasse(numero);
    case TGenreRessource::PartieDeClasse:
      return WinPartieDeClasse::NomPartieDeClasse(numero);
    case TGenreRessource::Salle:
      return WinSalle::NomSalle(numero);
    default:
      break;
  }
  return {};
}

// The returned size is the position of the new block, counted from 1, as SupprimerBloc and
// RetirerBlocs expect it.
std::size_t AjouterBloc(std::unique_ptr<TBloc> bloc, TListeBlocs& liste) {
  liste.push_back(std::move(bloc));
  return liste.size();
}

void SupprimerBloc(std::size_t indice, TListeBlocs& liste) {
  if (indice < 1 || indice > liste.size())
    throw EListError("Indice de liste hors limites (" + std::to_string(indice) + ")");
  liste.erase(liste.begin() + static_cast<std::ptrdiff_t>(indice - 1));
}

void LibererBlocs(TListeBlocs& liste) {
  // Each block detaches its view as it goes.
  TListeBlocs blocs;
  // The list is emptied before the blocks are destroyed, so code reached from their destruction
  // finds an empty list rather than one half freed.
  blocs.swap(liste);
  blocs.clear();
}

// Positions count from 1 and come in ascending order; empty entries are skipped, so the test
// always receives a block.
std::vector<std::size_t> ListerBlocs(const TListeBlocs& liste,
                                     const std::function<bool(const TBloc& bloc)>& test) {
  std::vector<std::size_t> indices;
  for (std::size_t i = 0; i < liste.size(); ++i)
    if (liste[i] && test(*liste[i])) indices.push_back(i + 1);
  return indices;
}

// The ends are exclusive: a block at place 4 lasting 2 does not meet a stretch that starts at 6.
std::vector<std::size_t> BlocsChevauchantEtendue(std::int64_t place, std::int64_t longueur,
                                                 const TListeBlocs& liste) {
  return ListerBlocs(liste, [&](const TBloc& b) {
    return static_cast<std::int64_t>(b.Place) < place + longueur &&
           place < static_cast<std::int64_t>(b.Place + b.Duree);
  });
}

// The search relies on the place the course has now, so a block left at a former place is missed;
// BlocsContenantCours finds those by their content. An unplaced course gives no block.
std::vector<std::size_t> BlocsDuCours(std::uint32_t cours, const TListeBlocs& liste) {
  Blocs::TPlaceCours p;
  if (!Blocs::PlaceDuCours(cours, p)) return {};
  return ListerBlocs(liste, [&](const TBloc& b) {
    const bool rencontre = static_cast<std::int64_t>(b.Place) < p.Place + p.Duree &&
                           p.Place < static_cast<std::int64_t>(b.Place + b.Duree);
    const bool compatible = b.Semaine == SemaineAB || p.Semaine == SemaineAB ||
                            p.Semaine == SemaineAucune || b.Semaine == p.Semaine;
    return rencontre && compatible;
  });
}

// Removes the blocks and widens the stretch to cover them, which tells the caller what to rebuild.
// Entries are first only reset, so the positions stay right during the loop, and the list is
// closed up at the end.
void RetirerBlocs(const std::vector<std::size_t>& indices, TListeBlocs& liste, TEtendue& etendue) {
  for (const std::size_t i : indices) {
    if (i < 1 || i > liste.size() || !liste[i - 1]) continue;
    const TBloc& b = *liste[i - 1];
    // An empty stretch takes the first block's bounds; otherwise its initial place would be
    // counted in the result.
    if (etendue.Longueur <= 0) {
      etendue.Place = b.Place;
      etendue.Longueur = b.Duree;
      etendue.Semaine = b.Semaine;
    }
    const std::int64_t debut = std::min<std::int64_t>(etendue.Place, b.Place);
    const std::int64_t fin = std::max<std::int64_t>(etendue.Place + etendue.Longueur,
                                                    static_cast<std::int64_t>(b.Place + b.Duree));
    etendue.Place = debut;
    etendue.Longueur = fin - debut;
    // A stretch can name one week only if all it covers is of that week: A with B becomes both.
    if (b.Semaine == SemaineAB || b.Semaine != etendue.Semaine) etendue.Semaine = SemaineAB;
    liste[i - 1].reset();
  }
  liste.erase(std::remove(liste.begin(), liste.end(), nullptr), liste.end());
}

void RetirerBlocsEtendue(std::int64_t place, std::int64_t longueur, TListeBlocs& liste,
                         TEtendue& etendue) {
  etendue = {place, longueur, SemaineAB};
  RetirerBlocs(BlocsChevauchantEtendue(place, longueur, liste), liste, etendue);
}

// The stretch starts from the course's own place, so it covers that place even when no block
// stands there. For an unplaced course it stays as the caller gave it and no block is removed.
void RetirerBlocsDuCours(std::uint32_t cours, TListeBlocs& liste, TEtendue& etendue) {
  Blocs::TPlaceCours p;
  if (Blocs::PlaceDuCours(cours, p)) etendue = {p.Place, p.Duree, p.Semaine};
  RetirerBlocs(BlocsDuCours(cours, liste), liste, etendue);
}

// Looks inside the blocks whatever their place or week, and also for the children when the course
// is a parent.
std::vector<std::size_t> BlocsContenantCours(std::uint32_t cours, const TListeBlocs& liste) {
  std::vector<std::uint32_t> cherches{cours};
  TCours c{};
  if (CopierCours(cours, c) && c.Parente == WinCours::CoursPereDeFils)
    for (const std::uint32_t f : Blocs::CoursFils(cours)) cherches.push_back(f);
  return ListerBlocs(liste, [&](const TBloc& b) {
    for (const std::uint32_t k : cherches)
      if (b.PositionCours(k) > 0) return true;
    return false;
  });
}

}  // namespace WinMulti
}  // namespace zem
