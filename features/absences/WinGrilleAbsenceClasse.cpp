/*
 * Fills a model of one week, place by place, with the courses that absences touch for a class,
 * part, teacher, room or pupil, then turns it into marks and titled segments for the blocks of a
 * timetable. Filling goes from the resource to its courses, their teachers and those teachers'
 * absences, each hit being stored through Ajouter; a teacher also receives the courses he takes
 * over. MarqueBloc and SegmentsBloc only read the model, together with the current absence
 * records. Initialiser plugs both into InfosBlocs::Services for the model on display, while a
 * separate model, Impression, serves the prints.
 */
#include "features/absences/WinGrilleAbsenceClasse.h"

#include <algorithm>
#include <memory>
#include <string>

#include "features/absences/WinAbsen.h"
#include "features/absences/WinPlAbs.h"
#include "app/noyau/WinAffichage.h"
#include "model/UniteTable.h"
#include "model/courses/Occupation.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDispo.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinAbsence.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinRessource.h"
#include "framework/Domaine.h"
#include "model/resources/WinProfesseur.h"
#include "framework/Traduction.h"
#include "ui/grids/AffichagesGrilles.h"
#include "ui/grids/InfosBlocs.h"

namespace zem {

namespace WinGrilleAbsenceClasse {
namespace {

namespace A = WinAbsence;
namespace RCR = WinRelationCoursRessource;

// Initialiser registers these texts and SegmentDePlace asks for them by key, so a key changed here
// must be changed there too.
const Traduction::TTexte TextesSegments[] = {
    {"FicBlocsRemplacement", "Remplacement"},
    {"FicBlocsAbsent", "Absent"},
    {"FicBlocsHorsEtablissement", "Hors établissement"},
    {"FicBlocsDE", "de"},
    {"FicBlocsAnnule", "Annulé"},
    {"FicBlocsPermanence", "Permanence"},
};
namespace W = WinAbsen;

// Cellule returns a reference to this one for a place outside the week, hence its static lifetime.
const TPlaceAbsenceClasse CelluleVide{};

// What one visit needs: the model, the week shown and its set.
struct TRemplissage {
  // The model and the set are held by reference, so this must not outlive the call that fills the
  // model.
  TModeleAbsenceClasse& Modele;
  const TypeDomaineHebdomadaire& Semaines;
  int Semaine = 0;
};

// The number and the flag are copied during the walk because the later steps move the course table
// to other records.
struct TCoursVu {
  std::uint32_t Numero = 0;
  bool CoEnseignement = false;
};

// The teaching courses of a resource during the weeks that are placed and
// are no parent course.
std::vector<TCoursVu> CoursDeRessource(std::uint8_t genre, std::uint32_t ressource,
                                       const TypeDomaineHebdomadaire& semaines) {
  std::vector<TCoursVu> cours;
  TGardePosition garde(WinCours::Unite());
  RCR::ParcourirCoursDeRessource(
      genre, ressource, WinCours::Enseignement,
      [&](void*) {
        const TCours& c = *WinCours::Unite().Tampon();
        // The state and the parentage are tested on the table's buffer, which holds the current
        // course only for the length of this callback.
        if (WinCours::EstPlace(c.Etat) && c.Parente != WinCours::CoursPereDeFils)
          cours.push_back({WinCours::Unite().NumeroCourant(), c.CoEnseignement});
        return false;
      },
      nullptr, true, false, false, semaines);
  return cours;
}

std::vector<std::uint32_t> ProfesseursDuCours(std::uint32_t cours,
                                              const TypeDomaineHebdomadaire& semaines) {
  // The list keeps the order of the walk and names each teacher once, so that NoterRessource does
  // not record his absences twice for the same course.
  std::vector<std::uint32_t> profs;
  RCR::ParcourirRessourcesDeGenreDuCours(
      cours, RCR::Professeur,
      [&](TInfosRessourceParcourue& infos) {
        if (std::find(profs.begin(), profs.end(), infos.Numero) == profs.end())
          profs.push_back(infos.Numero);
        return false;
      },
      nullptr, false, false, false, semaines);
  return profs;
}

// The numbers are gathered before any of them is used, since NoterAbsenceDuCours moves the same
// absence table.
std::vector<std::uint32_t> AbsencesDuProfesseur(std::uint32_t professeur) {
  std::vector<std::uint32_t> absences;
  TGardePosition garde(A::Unite());
  A::ParcourirAbsencesDuProfesseur(professeur, [&] {
    absences.push_back(A::Unite().NumeroCourant());
    return false;
  });
  return absences;
}

// The span [s, e] of an absence within week w (week places); false when
// the absence misses the week.
bool SpanDansSemaine(const TAbsence& a, int w, std::int32_t& s, std::int32_t& e) {
  // With 50 places a week, week 3 runs from 100 to 149: an absence on 90 to 120 gives the span 0
  // to 20, and one on 120 to 200 gives 20 to 49. Both ends are inclusive.
  const std::int32_t S = W::PlacesParSemaine();
  const std::int32_t debutSemaine = (w - 1) * S, finSemaine = w * S - 1;
  if (a.PlaceDebut > finSemaine || a.PlaceFin < debutSemaine) return false;
  s = a.PlaceDebut < debutSemaine ? 0 : a.PlaceDebut % S;
  e = a.PlaceFin > finSemaine ? S - 1 : a.PlaceFin % S;
  return true;
}

// Absence `absence` touches course `cours` as seen from the resource (g, r).
void NoterAbsenceDuCours(TRemplissage& r, std::uint32_t absence, std::uint32_t cours,
                         std::uint8_t genre, std::uint32_t ressource) {
  // The record is copied whole, so the table position need not be held while the course is looked
  // up.
  TAbsence a{};
  {
    TGardePosition garde(A::Unite());
    if (!A::AllerAAbsence(absence)) return;
    a = *A::Unite().Tampon();
  }
  std::int32_t s = 0, e = 0;
  if (!SpanDansSemaine(a, r.Semaine, s, e)) return;
  std::int32_t place = 0, duree = 0;
  std::uint8_t mode = 0;
  {
    TGardePosition garde(WinCours::Unite());
    if (!WinCours::AllerAuCours(cours)) return;
    const TCours& c = *WinCours::Unite().Tampon();
    // The set may cover several weeks but the model shows its first, so a course not held in that
    // very week is dropped. The bound is tested first, so Contient is not asked about a week above
    // 55.
    if (r.Semaine > 55 || !c.DomaineCours.Contient(r.Semaine)) return;
    place = WinCours::PlaceCoursCourant();
    duree = static_cast<std::int32_t>(c.Duree);
    mode = c.ModeRepartition;
  }
  // A teacher skips this check, and so do classes and parts when the mode is neither 0 nor 1:
  // there an absence of any teacher of the course counts. A room goes through it whatever the
  // mode.
  if (genre != RCR::Professeur && !(mode != 0 && mode != 1 && genre != RCR::Salle)) {
    // Only the teachers that go with the resource in the course count.
    const std::vector<std::uint32_t> profs = InfosBlocs::ProfesseursAssocies(
        cours, genre, ressource, TypeDomaineHebdomadaire::Intervalle(1, 52));
    if (std::find(profs.begin(), profs.end(), a.Professeur) == profs.end()) return;
  }
  // The course's place is one of the grid and the span is in week places, so it is converted
  // before the two are compared.
  const std::int32_t b = W::PlaceSemaineDePlaceGrille(place);
  // Only the common part is stored: a course on 20 to 23 with an absence span of 22 to 49 fills 22
  // and 23. When they do not meet, the loop does not run.
  for (std::int32_t k = std::max(b, s); k <= std::min(b + duree - 1, e); ++k)
    r.Modele.Ajouter(k, cours, absence, false);
}

// Absence `absence`, whose substitute is the shown teacher: the absent
// teacher's courses within the replaced span of the week.
void NoterRemplacement(TRemplissage& r, std::uint32_t absence) {
  // The courses are looked for in the absent teacher's timetable, not the substitute's; the
  // entries carry the replacement flag, which SegmentDePlace uses to tell them from the shown
  // teacher's own absences.
  TAbsence a{};
  {
    TGardePosition garde(A::Unite());
    if (!A::AllerAAbsence(absence)) return;
    a = *A::Unite().Tampon();
  }
  std::int32_t s = 0, e = 0;
  if (!SpanDansSemaine(a, r.Semaine, s, e)) return;
  // This occupation is released at the very end of the method; a return added in between would
  // have to release it as well.
  TOccupation occupation;
  WinDispo::CreerOccupation(occupation);
  WinDispo::RemplirOccupationRessource(RCR::Professeur, a.Professeur, false, r.Semaines,
                                       occupation);
  // The half of the week's kind; a week of neither kind takes the courses
  // that run every week, found alike in both halves.
  const std::uint8_t type = WinPlAbs::TypeSemaines(r.Semaines);
  // Gives the course number at a grid place, or 0 outside the occupation. In a week of neither
  // kind, halves holding 12 and 12 give 12, while 12 and 15 give 0. The flags are decoded but not
  // used.
  auto valeur = [&](std::int32_t q) -> std::uint32_t {
    const auto i = static_cast<std::size_t>(q);
    if (i >= occupation.A.size() || i >= occupation.B.size()) return 0;
    std::uint32_t va = 0, vb = 0, drapeaux = 0;
    WinDispo::DecomposerCellule(occupation.A[i], va, drapeaux);
    WinDispo::DecomposerCellule(occupation.B[i], vb, drapeaux);
    if (type == 0) return va;
    if (type == 1) return vb;
    return va == vb ? va : 0;
  };
  // A course is stored over all its places the first time one of them is met, so its following
  // places must skip it. Without this list a course of 4 places would get 4 entries at each place.
  std::vector<std::uint32_t> pris;
  TGardePosition garde(WinCours::Unite());
  for (std::int32_t f = s; f <= e; ++f) {
    bool valide = false;
    // A week place may have no counterpart in the grid; it is then passed over.
    const std::int32_t q = W::PlaceGrilleDePlaceSemaine(f, valide);
    if (!valide) continue;
    const std::uint32_t cours = valeur(q);
    // The conflict marker stands where a course number would, so it has to be discarded before the
    // table is asked for it.
    if (cours == 0 || cours == Cellule::Conflit ||
        std::find(pris.begin(), pris.end(), cours) != pris.end())
      continue;
    if (!WinCours::AllerAuCours(cours)) continue;
    const TCours& c = *WinCours::Unite().Tampon();
    // The occupation can give a course that the grid of absences does not want, so the filters of
    // CoursDeRessource are applied again here.
    if (c.StatutCours != WinCours::Enseignement || c.Parente == WinCours::CoursPereDeFils ||
        !WinCours::EstPlace(c.Etat))
      continue;
    pris.push_back(cours);
    const std::int32_t b = W::PlaceSemaineDePlaceGrille(WinCours::PlaceCoursCourant());
    const auto duree = static_cast<std::int32_t>(c.Duree);
    // The loop starts from the course's own beginning, cut to the span, not from f, so it yields
    // the same places wherever the course was first met.
    for (std::int32_t k = std::max(b, s); k <= std::min(b + duree - 1, e); ++k)
      r.Modele.Ajouter(k, cours, absence, true);
  }
  WinDispo::LibererOccupation(occupation);
}

// Combines every course of the resource with every absence of its teachers; the tests on week,
// span and accompaniment are left to NoterAbsenceDuCours, so most combinations may well store
// nothing.
void NoterRessource(TRemplissage& r, std::uint8_t genre, std::uint32_t ressource) {
  for (const TCoursVu& c : CoursDeRessource(genre, ressource, r.Semaines)) {
    std::vector<std::uint32_t> profs;
    // In a course without co-teaching a teacher is concerned by his own absences alone; in a
    // co-taught one his colleagues' absences are recorded too, and SegmentDePlace names them in
    // its subtitles.
    if (genre != RCR::Professeur || c.CoEnseignement)
      profs = ProfesseursDuCours(c.Numero, r.Semaines);
    else
      profs = {ressource};
    for (std::uint32_t p : profs)
      for (std::uint32_t absence : AbsencesDuProfesseur(p))
        NoterAbsenceDuCours(r, absence, c.Numero, genre, ressource);
  }
  if (genre == RCR::Professeur) {
    // The numbers are listed first and the guard closed, because NoterRemplacement moves the
    // absence table itself.
    std::vector<std::uint32_t> remplacees;
    {
      TGardePosition garde(A::Unite());
      A::ParcourirAbsencesDuRemplacant(ressource, [&] {
        remplacees.push_back(A::Unite().NumeroCourant());
        return false;
      });
    }
    for (std::uint32_t absence : remplacees) NoterRemplacement(r, absence);
  }
}

// Returns a list rather than visiting on the spot, so that the walk over the parts is finished
// before the courses and absences of each part are read.
std::vector<std::uint32_t> PartiesDeLaClasse(std::uint32_t classe) {
  std::vector<std::uint32_t> parties;
  TGardePosition garde(WinPartieDeClasse::Unite());
  WinPartieDeClasse::ParcourirPartiesDeLaClasse(classe, [&] {
    parties.push_back(WinPartieDeClasse::Unite().NumeroCourant());
    return false;
  });
  return parties;
}

// The print model, owned here; null until CreerModeleImpression or the first
// RemplirModeleImpression, and again after LibererModeleImpression.
std::unique_ptr<TModeleAbsenceClasse> Impression;

}  // namespace
}  // namespace WinGrilleAbsenceClasse

// ---- The model

void TModeleAbsenceClasse::Allouer() {
  // One cell for each place of the week, all empty; a negative size gives no cell. Former entries
  // are lost, and references obtained from Cellule stop being valid.
  cellules_.assign(static_cast<std::size_t>(std::max(WinAbsen::PlacesParSemaine(), 0)), {});
}

// Empties the cells without changing their number, which spares a new allocation at each visit.
// The three lists are cleared together because they are read by a common index.
void TModeleAbsenceClasse::Vider() {
  for (TPlaceAbsenceClasse& c : cellules_) {
    c.Cours.clear();
    c.Absences.clear();
    c.EstRemplacement.clear();
  }
}

void TModeleAbsenceClasse::Ajouter(std::int32_t placeSemaine, std::uint32_t cours,
                                   std::uint32_t absence, bool remplacement) {
  // A place outside the week is ignored. Entry i of a cell is made of the i-th item of each of the
  // three lists, so they must grow together. Duplicates are not filtered here.
  if (placeSemaine < 0 || static_cast<std::size_t>(placeSemaine) >= cellules_.size()) return;
  TPlaceAbsenceClasse& c = cellules_[static_cast<std::size_t>(placeSemaine)];
  c.Cours.push_back(cours);
  c.Absences.push_back(absence);
  c.EstRemplacement.push_back(remplacement);
}

const TPlaceAbsenceClasse& TModeleAbsenceClasse::Cellule(std::int32_t placeSemaine) const {
  // MarqueBloc and SegmentsBloc rely on this to read a block whose places run past the week: those
  // places merely look untouched.
  if (placeSemaine < 0 || static_cast<std::size_t>(placeSemaine) >= cellules_.size())
    return WinGrilleAbsenceClasse::CelluleVide;
  return cellules_[static_cast<std::size_t>(placeSemaine)];
}

namespace WinGrilleAbsenceClasse {

void RemplirModele(TModeleAbsenceClasse& modele, std::uint8_t genre, std::uint32_t numero,
                   bool avecParties, bool avecClasses, const TypeDomaineHebdomadaire& semaines) {
  // The cells are made again only when the number of places in the week has changed since the last
  // filling.
  if (modele.NombreCellules() != static_cast<std::size_t>(std::max(W::PlacesParSemaine(), 0)))
    modele.Allouer();
  modele.Vider();
  modele.GenreRessource = genre;
  modele.Ressource = numero;
  TRemplissage r{modele, semaines, TMethodesDomaine::PremiereSemaine(semaines)};
  // An empty set of weeks leaves a model without entries that still names its resource, not the
  // entries of the previous one.
  if (r.Semaine <= 0) return;
  switch (genre) {
    case RCR::Classe:
      NoterRessource(r, RCR::Classe, numero);
      if (avecParties)
        for (std::uint32_t p : PartiesDeLaClasse(numero)) NoterRessource(r, RCR::PartieDeClasse, p);
      break;
    case RCR::PartieDeClasse:
      // The class is recorded before the part, so its entries come first in each cell. That order
      // matters to the readers, which take the first entry found for a course or an absent
      // teacher.
      if (avecClasses) {
        const std::uint32_t classe = WinRessource::ClassePartieDeClasse(numero);
        if (classe != 0) NoterRessource(r, RCR::Classe, classe);
      }
      NoterRessource(r, RCR::PartieDeClasse, numero);
      break;
    default:
      NoterRessource(r, genre, numero);
  }
}

void RemplirModeleEleve(TModeleAbsenceClasse& modele, std::uint32_t eleve,
                        const TypeDomaineHebdomadaire& semaines) {
  if (modele.NombreCellules() != static_cast<std::size_t>(std::max(W::PlacesParSemaine(), 0)))
    modele.Allouer();
  modele.Vider();
  // The model is given the genre of a class but the number of a pupil, so Ressource must not be
  // looked up as a class here. SegmentDePlace reads Ressource only when the genre is 0.
  modele.GenreRessource = 2;
  modele.Ressource = eleve;
  TRemplissage r{modele, semaines, TMethodesDomaine::PremiereSemaine(semaines)};
  if (r.Semaine <= 0) return;
  const std::uint32_t classe = WinRelationRessourceEleve::ClasseDeLEleve(eleve);
  if (classe != 0) NoterRessource(r, RCR::Classe, classe);
  // The parts are collected first, then visited after the class; a pupil without a class still
  // gets the courses of his parts.
  std::vector<std::uint32_t> parties;
  {
    TGardePosition garde(WinPartieDeClasse::Unite());
    WinRelationRessourceEleve::ParcourirPartiesDeLEleve(eleve, [&] {
      parties.push_back(WinPartieDeClasse::Unite().NumeroCourant());
      return false;
    });
  }
  for (std::uint32_t p : parties) NoterRessource(r, RCR::PartieDeClasse, p);
}

// Returns the pupil to show, or 0, and tells apart "pupil mode with nobody" from "not in pupil
// mode": the list of pupils sets the mode even with an empty selection, the two other lists only
// when a pupil is designated.
std::uint32_t EleveAffiche(std::uint8_t genreListe, bool& modeEleve) {
  constexpr std::uint8_t ListeClasses = 3, ListeEleves = 4, ListeGroupes = 5;
  modeEleve = false;
  std::uint32_t eleve = 0;
  if (genreListe == ListeEleves) {
    modeEleve = true;
    // The selection counts from 1, so the first value exists as soon as the count is above 0.
    const TListeNumeros& s = WinAffichage::InfosListe(ListeEleves).Selection;
    if (s.Nombre > 0) eleve = s.Valeur(1);
  } else if (genreListe == ListeClasses || genreListe == ListeGroupes) {
    eleve = WinAffichage::EleveDesigne;
    modeEleve = eleve != 0;
  }
  // A pupil no longer in the table gives 0, but modeEleve keeps the value set above.
  return eleve != 0 && WinEleve::Unite().Existe(eleve) ? eleve : 0;
}

std::string NomEleveAvecClasse(std::uint32_t eleve) {
  std::string t = WinEleve::NomPrenomEleve(eleve);
  t += '(';
  t += WinRelationRessourceEleve::NomClasseDeLEleve(eleve);
  t += ')';
  return t;
}

std::uint8_t MarqueBloc(const TModeleAbsenceClasse& modele, std::uint32_t cours,
                        std::int32_t placeSemaine, std::int32_t duree) {
  // One place not replaced is enough to mark the whole block MarqueNonAssure; study (-1) and
  // cancelled (-2) count as not replaced. Places without an absence are ignored: in a block of 4
  // with two places hit, both replaced, the mark is MarqueRemplace.
  bool trouve = false, remplace = true;
  for (std::int32_t k = placeSemaine; k < placeSemaine + duree; ++k) {
    const TPlaceAbsenceClasse& c = modele.Cellule(k);
    // The position found in Cours is used to read Absences, which works because the lists are
    // parallel.
    const auto it = std::find(c.Cours.begin(), c.Cours.end(), cours);
    if (it == c.Cours.end()) continue;
    trouve = true;
    const std::uint32_t absence = c.Absences[static_cast<std::size_t>(it - c.Cours.begin())];
    // A deleted absence counts as not replaced.
    if (!A::Unite().Existe(absence) || A::RemplacantAbsence(absence) <= 0) remplace = false;
  }
  if (!trouve) return SansMarque;
  return remplace ? MarqueRemplace : MarqueNonAssure;
}

namespace {

// What one place of a course says to the model's resource.
TSegmentAbsenceClasse SegmentDePlace(const TModeleAbsenceClasse& modele, std::uint32_t cours,
                                     std::int32_t place, bool coEnseignement) {
  using Traduction::Traduire;
  // The colours hold red in the lowest byte and blue in the highest.
  constexpr std::uint32_t Rouge = 0x0000FF, Vert = 0x008000, Bleu = 0xFF0000;
  TSegmentAbsenceClasse s;
  // Genre 1 is a place with nothing to say: it is returned without a title when no absence
  // remains, and for a teacher when none of the cases below applies.
  s.Genre = 1;
  const TPlaceAbsenceClasse& c = modele.Cellule(place);
  // Decision is the substitute's number when above 0, otherwise a code; Remplacement is true when
  // the shown teacher takes the course over.
  struct TEntree {
    std::uint32_t Professeur;
    std::int32_t Decision;
    bool Remplacement;
  };
  // Absences deleted since the model was filled are left out, so a place whose only absence is
  // gone looks untouched even before the model is filled again.
  std::vector<TEntree> entrees;
  for (std::size_t i = 0; i < c.Cours.size(); ++i) {
    if (c.Cours[i] != cours || !A::Unite().Existe(c.Absences[i])) continue;
    TAbsence a{};
    if (!A::Unite().CopierArticle(c.Absences[i], &a)) continue;
    entrees.push_back({a.Professeur, A::RemplacantAbsence(c.Absences[i]), c.EstRemplacement[i]});
  }
  if (entrees.empty()) return s;
  // The entries the segment shows, each absent teacher once, with whoever
  // replaces him; the replacement's subject.
  const auto noterEntrees = [&] {
    for (std::size_t i = 0; i < c.Cours.size(); ++i) {
      if (c.Cours[i] != cours || !A::Unite().Existe(c.Absences[i])) continue;
      TAbsence a{};
      if (!A::Unite().CopierArticle(c.Absences[i], &a)) continue;
      const std::int32_t d = A::RemplacantAbsence(c.Absences[i]);
      // The negative codes are not record numbers, so they become 0, meaning no substitute.
      const std::uint32_t remplacant = d > 0 ? static_cast<std::uint32_t>(d) : 0;
      if (std::find_if(s.Professeurs.begin(), s.Professeurs.end(), [&](const auto& e) {
            return e.first == a.Professeur;
          }) == s.Professeurs.end())
        s.Professeurs.push_back({a.Professeur, remplacant});
      if (remplacant != 0 && s.Matiere == 0) s.Matiere = a.Matiere;
    }
  };
  const auto avec = [&](auto critere) {
    return std::find_if(entrees.begin(), entrees.end(), critere) != entrees.end();
  };
  const auto titre = [&](std::uint8_t genre, const char* cle, std::uint32_t couleur,
                         std::string sousTitre = {}) {
    s.Genre = genre;
    s.Titre = Traduire(cle);
    s.SousTitre = std::move(sousTitre);
    s.CouleurTitre = couleur;
  };
  const auto entreParentheses = [](std::uint32_t professeur) {
    // Appended piece by piece: the concatenation of a literal and a
    // temporary draws a false overlap warning from the optimised build.
    std::string t = "(";
    t += WinProfesseur::LibelleProfesseur(professeur, 3);
    t += ')';
    return t;
  };
  // For a class, part, room or pupil the first case that fits wins. With one undecided absence, a
  // co-taught course gets genre 7 and no title, since a colleague remains; any other course is
  // titled FicBlocsHorsEtablissement in red. A study decision is looked for before a substitute,
  // so it prevails when both are present.
  if (modele.GenreRessource != 0) {
    if (coEnseignement && avec([](const TEntree& e) { return e.Decision == -2; }))
      titre(2, "FicBlocsHorsEtablissement", Rouge);
    else if (avec([](const TEntree& e) { return e.Decision == -1; }))
      titre(3, "FicBlocsPermanence", Vert);
    else if (avec([](const TEntree& e) { return e.Decision > 0; }))
      titre(4, "FicBlocsRemplacement", Bleu);
    else if (coEnseignement && entrees.size() == 1)
      s.Genre = 7;
    else
      titre(2, "FicBlocsHorsEtablissement", Rouge);
    noterEntrees();
    return s;
  }
  const std::uint32_t prof = modele.Ressource;
  // The first absent teacher other than the one shown: a co-teacher, or the colleague being
  // replaced when Remplacement is set.
  const auto autre = std::find_if(entrees.begin(), entrees.end(),
                                  [&](const TEntree& e) { return e.Professeur != prof; });
  // The teacher's own absence comes before all else, so a co-teacher's decision does not hide it.
  if (avec([&](const TEntree& e) { return e.Professeur == prof && !e.Remplacement; }))
    titre(5, "FicBlocsAbsent", Rouge);
  else if (coEnseignement && autre != entrees.end() && autre->Decision == -2)
    titre(5, "FicBlocsAnnule", Rouge, entreParentheses(autre->Professeur));
  else if (coEnseignement && autre != entrees.end() && autre->Decision == -1)
    titre(3, "FicBlocsPermanence", Rouge, entreParentheses(autre->Professeur));
  else if (autre != entrees.end() && autre->Remplacement)
    titre(6, "FicBlocsRemplacement", Bleu,
          Traduire("FicBlocsDE") + " " + WinProfesseur::LibelleProfesseur(autre->Professeur, 3));
  // An absent teacher sees his course as planned, whoever replaces him.
  if (s.Genre != 1 && s.Genre != 5) noterEntrees();
  return s;
}

}  // namespace

std::vector<TSegmentAbsenceClasse> SegmentsBloc(const TModeleAbsenceClasse& modele,
                                                std::uint32_t cours, std::int32_t placeSemaine,
                                                std::int32_t duree) {
  std::vector<TSegmentAbsenceClasse> segments;
  TCours c{};
  // A course that cannot be copied is treated as not co-taught.
  const bool coEnseignement = WinCours::Unite().CopierArticle(cours, &c) && c.CoEnseignement;
  TGardePosition garde(A::Unite());
  for (std::int32_t k = placeSemaine; k < placeSemaine + duree; ++k) {
    // Each place is described alone, then joined to the previous segment if alike. For a class, a
    // block on 20 to 23 with a replaced absence on 20 and 21 gives two segments: 20 to 21 in genre
    // 4, and 22 to 23 in genre 1.
    TSegmentAbsenceClasse s = SegmentDePlace(modele, cours, k, coEnseignement);
    // The colour is not compared. Another field added to the segment must be added here, or places
    // that differ by it alone would be merged.
    if (!segments.empty() && segments.back().Genre == s.Genre &&
        segments.back().Titre == s.Titre && segments.back().SousTitre == s.SousTitre &&
        segments.back().Professeurs == s.Professeurs && segments.back().Matiere == s.Matiere) {
      segments.back().Derniere = k;
      continue;
    }
    s.Premiere = s.Derniere = k;
    segments.push_back(std::move(s));
  }
  return segments;
}

void CreerModeleImpression() {
  // Any former print model is destroyed, along with the references ModeleImpression gave to it.
  Impression = std::make_unique<TModeleAbsenceClasse>();
  Impression->Allouer();
}

void RemplirModeleImpression(std::uint8_t genre, std::uint32_t numero) {
  // The model is created on demand, so a print may fill it directly; later calls reuse the same
  // one and replace its entries.
  if (!Impression) CreerModeleImpression();
  RemplirModele(*Impression, genre, numero, WinGrill::AfficherPartiesDansClassesAbsences,
                WinGrill::AfficherClassesDansPartiesAbsences, W::SemainesGrilleAbsenceClasse);
}

void LibererModeleImpression() { Impression.reset(); }

const TModeleAbsenceClasse& ModeleImpression() {
  // Readers get an empty model instead of a null pointer when nothing has been prepared for
  // printing.
  static const TModeleAbsenceClasse vide;
  return Impression ? *Impression : vide;
}

std::uint32_t PeriodeEnSortie(std::uint32_t periodeSauvee, TypeDomaineHebdomadaire& semaines) {
  std::uint32_t periode = periodeSauvee;
  // A period deleted meanwhile gives way to the full-year period, with its
  // own weeks: never a number that another period may hold.
  if (periode == 0 || !WinPeriode::Unite().Existe(periode))
    periode = WinPeriode::NumeroPeriodeAnneeComplete();
  // The test is repeated because the full-year period may be missing as well; the weeks are then 1
  // to 52. `semaines` is thus set on every path.
  if (periode != 0 && WinPeriode::Unite().Existe(periode))
    semaines = WinPeriode::DomaineDeLaPeriode(periode);
  else
    semaines = TypeDomaineHebdomadaire::Intervalle(1, 52);
  return periode;
}

void Initialiser() {
  Traduction::AjouterTextes(TextesSegments);
  Impression.reset();
  // With no model on display, the two services below answer SansMarque and an empty list. They
  // read this pointer at each call, so it must be null or point to a living model.
  ModeleAffiche = nullptr;
  InfosBlocs::Services.MarqueAbsenceClasse = [](std::uint32_t cours, std::int32_t place,
                                                std::int32_t duree) -> std::uint8_t {
    if (!ModeleAffiche) return SansMarque;
    return MarqueBloc(*ModeleAffiche, cours, W::PlaceSemaineDePlaceGrille(place), duree);
  };
  InfosBlocs::Services.SegmentsAbsenceClasse = [](std::uint32_t cours, std::int32_t place,
                                                  std::int32_t duree) {
    std::vector<InfosBlocs::TSegmentBloc> segments;
    if (!ModeleAffiche) return segments;
    // The services receive a grid place and give back offsets from the start of the block: with a
    // start at 20, a segment on 22 to 23 is returned as 2 to 3.
    const std::int32_t debut = W::PlaceSemaineDePlaceGrille(place);
    for (const TSegmentAbsenceClasse& s : SegmentsBloc(*ModeleAffiche, cours, debut, duree))
      segments.push_back({s.Premiere - debut, s.Derniere - debut, s.Titre, s.SousTitre,
                          s.CouleurTitre, s.Genre, s.Professeurs, s.Matiere});
    return segments;
  };
}

}  // namespace WinGrilleAbsenceClasse
}  // namespace zem
