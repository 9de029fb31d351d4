/*
 * Keeps the model behind the weekly absences grid and applies edits to it. CalculerGrilleAbsences
 * fills two sets of cells for the shown teachers and weeks: their own absences, and those that
 * concern them as substitute or co-teacher. The cell queries then reduce the shown weeks to one
 * reason, decision or teacher. SaisirAbsences cuts and creates absences under a selection and
 * updates the cells as it goes, because its later steps read them. Much of the code works on the
 * current record of a table, so guards and copies surround the calls that move it.
 */
#include "features/absences/WinPlAbs.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "features/absences/WinAbsen.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinMAJRessource.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinAbsence.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "framework/Traduction.h"
#include "model/relations/WinMotifAbsence.h"
#include "ui/grids/InfosBlocs.h"

namespace zem {

namespace {

namespace A = WinAbsence;
namespace W = WinAbsen;
using WinPlAbs::Plusieurs;

using TCellules = std::vector<TCelluleGrilleAbsences>;

const Traduction::TTexte TextesGrilleAbsences[] = {
    {"FicBlocsAucun", "Aucun"},
    {"FicBlocsMaintenu", "Maintenu"},
    {"FicBlocsAnnule", "Annulé"},
    {"FicBlocsPermanence", "Permanence"},
};

// What a course block of the absences grid shows on a place.
std::int64_t CouleurAbsencePlace(std::int32_t place) {
  // MotifCellule answers 0 for no reason and -1 for differing ones, so only a positive value can
  // be used as a reason's number.
  const std::int32_t motif = WinPlAbs::MotifCellule(place);
  if (motif == 0) return InfosBlocs::CouleurAbsenceNeutre;
  if (motif < 0) return InfosBlocs::CouleurAbsenceDiverse;
  return WinMotifAbsence::CouleurMotifAbsence(static_cast<std::uint32_t>(motif));
}

// Takes the stored coding, where 0 is no decision and -1 supervised study, unlike the rows of the
// absences list. Plusieurs is tested first so that the marker is not looked up as a teacher;
// negative codes not named here read as cancelled.
std::string TexteDecision(std::int32_t r) {
  if (r == Plusieurs) return "+++";
  if (r > 0) return WinProfesseur::LibelleProfesseur(static_cast<std::uint32_t>(r), 3);
  if (r == 0) return Traduction::Traduire("FicBlocsAucun");
  if (r == -4) return Traduction::Traduire("FicBlocsMaintenu");
  if (r == -1) return Traduction::Traduire("FicBlocsPermanence");
  return Traduction::Traduire("FicBlocsAnnule");
}

// Both sets of cells are indexed by the week's position in Semaines, not by its number, and then
// by grid place. Semaines must stay ascending for the binary search of IndiceSemaine.
struct TModele {
  std::vector<std::uint32_t> Professeurs;
  std::vector<int> Semaines;
  std::vector<TCellules> Absences, Remplacements;
};

TModele& Modele() {
  static TModele m;
  return m;
}

// Keeps a list sorted and free of duplicates, which the binary searches on the cells' Absences and
// on the weekly lists of AjouterAbsencesProfesseur need.
void Inserer(std::vector<std::uint32_t>& liste, std::uint32_t numero) {
  auto it = std::lower_bound(liste.begin(), liste.end(), numero);
  if (it == liste.end() || *it != numero) liste.insert(it, numero);
}

// The index of a shown week, -1 when it is not shown.
int IndiceSemaine(int semaine) {
  const auto& s = Modele().Semaines;
  auto it = std::lower_bound(s.begin(), s.end(), semaine);
  return it != s.end() && *it == semaine ? static_cast<int>(it - s.begin()) : -1;
}

// Gives nullptr outside the model, which loops over places take as the end of the grid. The
// pointer holds until the cells are allocated again or freed.
TCelluleGrilleAbsences* Cellule(std::vector<TCellules>& semaines, std::size_t i,
                                std::int32_t place) {
  if (i >= semaines.size() || place < 0 || static_cast<std::size_t>(place) >= semaines[i].size())
    return nullptr;
  return &semaines[i][static_cast<std::size_t>(place)];
}

// The current absence (its teacher current) added to a cell of week w.
void AjouterAbsenceACellule(int semaine, std::size_t i, std::int32_t place,
                            std::uint32_t increment) {
  // `increment` is 1 while the grid is calculated and 0 after an edit: Nombre already includes the
  // teacher then, whether he was absent in this cell or not.
  TCelluleGrilleAbsences* c = Cellule(Modele().Absences, i, place);
  if (c == nullptr) return;
  const TAbsence a = *A::Unite().Tampon();
  const std::uint32_t numero = A::Unite().NumeroCourant();
  c->Nombre += increment;
  const auto motif = static_cast<std::int32_t>(a.Motif);
  // A reason stays only while all entries share it. 5 then 5 stays 5, and 5 then 8 gives -1. A
  // teacher without absence followed by reason 5 finds Motif at 0 but Nombre at 2, which also
  // gives -1.
  if (c->Motif == 0 || c->Motif != motif) c->Motif = c->Motif != 0 || c->Nombre >= 2 ? -1 : motif;
  std::int32_t v = A::RemplacantAbsenceCourante();
  // On a co-taught course the cell shows the course's outcome for the absent
  // teacher (maintained, every teacher absent...), not only his decision.
  std::uint32_t cours = 0;
  // Cells are allocated for PlacesParSemaine places, but only those below PlacesGrilleParSemaine
  // can be looked up as course places.
  if (place < W::PlacesGrilleParSemaine()) {
    TGardePosition garde(WinProfesseur::Unite());
    if (WinProfesseur::AllerAuProfesseur(a.Professeur) &&
        W::CoursCoEnseignementProfesseurAPlace(semaine, W::PlaceSemaineDePlaceGrille(place),
                                               cours)) {
      TGardePosition gardeAbsence(A::Unite());
      v = TEtatAbsenceCoursCoEnseignementPlace(cours, W::PlaceAbsenceDePlaceGrille(place, semaine))
              .RemplacementProfesseur(a.Professeur);
    }
  }
  // A decision shows as such only for a single entry. With two entries even equal decisions give
  // Plusieurs, and so does an undecided entry beside a decided one.
  if (v != 0)
    c->Remplacement = c->Nombre < 2 ? v : Plusieurs;
  else if (c->Nombre > 1 && c->Remplacement != 0)
    c->Remplacement = Plusieurs;
  Inserer(c->Absences, numero);
}

// A teacher without absence over the cells premiere..derniere of a week.
// Every gap is marked, a single cell too: unmarked, a cell between two
// absences of one teacher would take another teacher's reason as common.
void MarquerSansAbsence(std::size_t i, std::int32_t premiere, std::int32_t derniere) {
  for (std::int32_t g = premiere; g <= derniere; ++g) {
    TCelluleGrilleAbsences* c = Cellule(Modele().Absences, i, g);
    if (c == nullptr) continue;
    ++c->Nombre;
    // A reason already present can no longer be common to all. For the decision, only a positive
    // value is replaced; negative codes stay.
    if (c->Motif != 0) c->Motif = -1;
    if (c->Nombre > 1 && c->Remplacement > 0) c->Remplacement = Plusieurs;
  }
}

void AjouterAbsenceRemplacementACellule(std::size_t i, std::int32_t place,
                                        std::uint32_t increment) {
  // In this second set the cell's Motif is not touched; only the count, the decision and the
  // absence numbers are kept.
  TCelluleGrilleAbsences* c = Cellule(Modele().Remplacements, i, place);
  if (c == nullptr) return;
  c->Nombre += increment;
  const std::int32_t r = A::RemplacantAbsenceCourante();
  if (r != 0) c->Remplacement = c->Nombre < 2 ? r : Plusieurs;
  Inserer(c->Absences, A::Unite().NumeroCourant());
}

// The weeks of the current absence.
std::pair<int, int> SemainesAbsenceCourante() {
  const TAbsence& a = *A::Unite().Tampon();
  return {W::SemaineDePlaceAbsence(a.PlaceDebut), W::SemaineDePlaceAbsence(a.PlaceFin)};
}

// The teachers of a course linked during the weeks.
std::vector<std::uint32_t> ProfesseursDuCours(std::uint32_t cours,
                                              const TypeDomaineHebdomadaire& semaines) {
  std::vector<std::uint32_t> profs;
  TGardePosition garde(WinProfesseur::Unite());
  WinRelationCoursRessource::ParcourirRessourcesDeGenreDuCours(
      cours, 0,
      [&](TInfosRessourceParcourue& infos) {
        Inserer(profs, infos.Numero);
        return false;
      },
      nullptr, false, false, false, semaines);
  return profs;
}

void AjouterAbsencesProfesseur(std::uint32_t professeur) {
  // Works in three stages: his absences are spread over the weeks, then those that concern him
  // otherwise are gathered, and finally the cells are filled week by week.
  TModele& m = Modele();
  TGardePosition gardeProf(WinProfesseur::Unite());
  TGardePosition gardeAbsence(A::Unite());
  if (!WinProfesseur::AllerAuProfesseur(professeur)) return;
  // Per week, the teacher's absences in the order of their first place and
  // reason, and those met as a substitute or through a co-taught course.
  using TRang = std::tuple<std::int32_t, std::uint32_t, std::uint32_t>;
  // Indexed by week number: slot 0 stays empty and 53 slots reach week 52.
  std::array<std::vector<TRang>, 53> absences;
  std::array<std::vector<std::uint32_t>, 53> remplacements;
  // Files the current absence under the shown weeks it touches. The clamp to 1..52 keeps the array
  // indexes in range.
  auto repartir = [&](auto&& ajouter) {
    const auto [premiere, derniere] = SemainesAbsenceCourante();
    for (int w = std::max(premiere, 1); w <= std::min(derniere, 52); ++w)
      if (IndiceSemaine(w) >= 0) ajouter(w);
  };
  A::ParcourirAbsencesDuProfesseur(professeur, [&] {
    const TAbsence& a = *A::Unite().Tampon();
    const TRang rang{a.PlaceDebut, a.Motif, A::Unite().NumeroCourant()};
    repartir([&](int w) { absences[static_cast<std::size_t>(w)].push_back(rang); });
    return false;
  });
  auto remplacement = [&] {
    const std::uint32_t n = A::Unite().NumeroCourant();
    repartir([&](int w) { Inserer(remplacements[static_cast<std::size_t>(w)], n); });
    return false;
  };
  A::ParcourirAbsencesDuRemplacant(professeur, remplacement);
  TypeDomaineHebdomadaire semaines = W::SemainesGrilleAbsences;
  std::vector<std::uint32_t> coEnseignes;
  {
    // Only course numbers are collected during this walk; their teachers are looked up once it has
    // ended.
    TGardePosition gardeCours(WinCours::Unite());
    WinRelationCoursRessource::ParcourirCoursDeRessourceCourante(
        0, 0,
        [&](void*) {
          if (WinCours::EstCoEnseignementCoursCourant())
            Inserer(coEnseignes, WinCours::Unite().NumeroCourant());
          return false;
        },
        nullptr, false, false, false, semaines);
  }
  std::vector<std::uint32_t> collegues;
  for (std::uint32_t cours : coEnseignes)
    for (std::uint32_t p : ProfesseursDuCours(cours, semaines)) Inserer(collegues, p);
  // The teacher is linked to his own courses, so he can be among these colleagues. Only negative
  // decisions are taken: 0 is undecided, and a positive one names a substitute, whose case the
  // walk above handles.
  for (std::uint32_t p : collegues)
    A::ParcourirAbsencesDuProfesseur(p, [&] {
      return A::RemplacantAbsenceCourante() < 0 ? remplacement() : false;
    });
  const std::int32_t fin = W::PlacesParSemaine() - 1;
  for (std::size_t i = 0; i < m.Semaines.size(); ++i) {
    const int j = m.Semaines[i];
    auto& a = absences[static_cast<std::size_t>(j)];
    auto& r = remplacements[static_cast<std::size_t>(j)];
    std::sort(a.begin(), a.end());
    // One of his own absences found again through a co-taught course is removed here, so that it
    // does not appear in both sets.
    for (const TRang& rang : a) {
      auto it = std::lower_bound(r.begin(), r.end(), std::get<2>(rang));
      if (it != r.end() && *it == std::get<2>(rang)) r.erase(it);
    }
    // k is the first cell not yet covered, which is why the absences are sorted by first place.
    // With 50 places and absences on 10..14 and 20..24, the cells 0..9, 15..19 and 25..49 are
    // marked as without absence, and the teacher adds one to the count of all 50.
    std::int32_t k = 0;
    for (const TRang& rang : a) {
      if (!A::AllerAAbsence(std::get<2>(rang))) continue;
      const std::int32_t debut = W::DebutAbsenceCouranteDansSemaine(j);
      const std::int32_t dernier = W::FinAbsenceCouranteDansSemaine(j);
      if (k < debut) MarquerSansAbsence(i, k, debut - 1);
      for (std::int32_t g = debut; g <= dernier; ++g) AjouterAbsenceACellule(j, i, g, 1);
      // The maximum keeps k from moving back when an absence ends before an earlier one does.
      k = std::max(k, dernier + 1);
    }
    if (k <= fin) MarquerSansAbsence(i, k, fin);
    for (std::uint32_t n : r) {
      if (!A::AllerAAbsence(n)) continue;
      const std::int32_t dernier = W::FinAbsenceCouranteDansSemaine(j);
      for (std::int32_t g = W::DebutAbsenceCouranteDansSemaine(j); g <= dernier; ++g)
        AjouterAbsenceRemplacementACellule(i, g, 1);
    }
  }
}

// The current absence out of every cell of the model, the cells' reason and
// decision computed again from the absences left.
void RetirerAbsenceCouranteDuModele() {
  // Nombre is not lowered, since the teacher still counts in the cell;
  // AjouterAbsenceCouranteAuModele matches this by adding with an increment of 0. The guard brings
  // back the absence that DecouperAbsence deletes next.
  const std::uint32_t numero = A::Unite().NumeroCourant();
  TGardePosition garde(A::Unite());
  for (TCellules& semaine : Modele().Absences)
    for (TCelluleGrilleAbsences& c : semaine) {
      auto it = std::lower_bound(c.Absences.begin(), c.Absences.end(), numero);
      if (it == c.Absences.end() || *it != numero) continue;
      c.Absences.erase(it);
      c.Motif = 0;
      c.Remplacement = 0;
      for (std::uint32_t n : c.Absences) {
        if (!A::AllerAAbsence(n)) continue;
        const std::int32_t r = A::RemplacantAbsenceCourante();
        const auto motif = static_cast<std::int32_t>(A::Unite().Tampon()->Motif);
        // The first nonzero value is taken, and a later one that differs turns it into the marker
        // for several. Reasons 4 and 4 give 4; reasons 4, 6, 4 give -1.
        c.Remplacement = c.Remplacement == 0 ? r : c.Remplacement != r ? Plusieurs : r;
        c.Motif = c.Motif == 0 ? motif : c.Motif != motif ? -1 : motif;
      }
    }
}

// The current absence added to the cells of the shown weeks it covers.
void AjouterAbsenceCouranteAuModele() {
  // Goes by calendar places because the absence may span several weeks; places off the grid or in
  // weeks not shown are skipped.
  const TAbsence a = *A::Unite().Tampon();
  const std::uint32_t numero = A::Unite().NumeroCourant();
  for (std::int32_t c = a.PlaceDebut; c <= a.PlaceFin; ++c) {
    int w = 0;
    bool valide = false;
    const std::int32_t g = W::PlaceGrilleDePlaceAbsence(c, w, valide);
    const int i = IndiceSemaine(w);
    if (!valide || i < 0) continue;
    // AjouterAbsenceACellule reads the current record, so the absence is made current again if a
    // lookup has moved the table.
    if (A::Unite().NumeroCourant() != numero && !A::AllerAAbsence(numero)) return;
    AjouterAbsenceACellule(w, static_cast<std::size_t>(i), g, 0);
  }
}

// The grid place of a calendar place clipped to week w: a place before the
// week or on a day not worked moves to the next worked slot (debut) or to
// the previous one.
std::int32_t PlaceGrilleDansSemaine(std::int32_t place, int semaine, bool debut) {
  // A range wholly outside the week comes out empty, its start after its end: 0 and -1 before the
  // week, the grid size and one less after it. The loop in SaisirAbsences then has nothing to
  // visit.
  const std::int32_t s = W::PlacesParSemaine(), ppj = W::PlacesParJour();
  const std::int32_t premiere = (semaine - 1) * s;
  if (place < premiere) return debut ? 0 : -1;
  if (place > premiere + s - 1) return debut ? W::PlacesGrilleParSemaine() : W::PlacesGrilleParSemaine() - 1;
  bool valide = false;
  const std::int32_t g = W::PlaceGrilleDePlaceSemaine(place - premiere, valide);
  if (valide) return g;
  // The place has no slot of its own, so the worked days before it are counted. With 10 places a
  // day and day 2 unworked after worked days 0 and 1, a start becomes 20 and an end 19.
  const int jour = (place - premiere) / ppj;
  std::int32_t ouvres = 0;
  for (int i = 0; i < jour; ++i) ouvres += W::JourOuvreDIndice(i) ? 1 : 0;
  return debut ? ouvres * ppj : ouvres * ppj - 1;
}

// The current absence cut around the grid places premiere..derniere of week
// w: its parts outside the range created again with its reason, decision
// and subject; the decision kept in t to give again to the places still
// absent.
void DecouperAbsence(int semaine, std::int32_t premiere, std::int32_t derniere,
                     std::int32_t remplacementGeste, std::vector<TInfosAbsence>& t,
                     std::vector<TRemplacementSupprime>& liste,
                     std::vector<std::uint32_t>& crees) {
  // Copied first, because the parts are built from these values after the record has been deleted.
  const TAbsence a = *A::Unite().Tampon();
  const std::int32_t r = A::RemplacantAbsenceCourante();
  const std::int32_t e = W::PlaceAbsenceDePlaceGrille(premiere, semaine);
  const std::int32_t f = W::PlaceAbsenceDePlaceGrille(derniere, semaine);
  // Must come before the deletion: the cells are searched by the number of the current record.
  RetirerAbsenceCouranteDuModele();
  if (!A::SupprimerAbsenceCourante(true)) return;
  bool partie = false;
  // The new part enters the cells at once. An absence over several shown weeks is cut week by
  // week, and the next week finds what remains of it by its new number in the cells.
  auto creer = [&](std::int32_t debut, std::int32_t fin, std::int32_t decision) {
    if (!WinPlAbs::CreerAbsence(a.Professeur, a.Motif, debut, fin, decision, liste, a.Matiere))
      return false;
    AjouterAbsenceCouranteAuModele();
    return true;
  };
  // For an absence on 10..30 and a selection of 15..20, all worked places, this part is 10..14 and
  // the next one 21..30. On unworked days the cut end moves away from the selection to a worked
  // place.
  if (a.PlaceDebut < e) {
    const std::int32_t l = W::PlaceValideOuPrecedente(e - 1);
    if (l >= 0 && l >= a.PlaceDebut && creer(a.PlaceDebut, l, r)) {
      partie = true;
      if (r != 0) t.emplace_back(a.Professeur, r, a.Matiere, e, a.PlaceFin, semaine);
    }
  }
  if (f < a.PlaceFin) {
    const std::int32_t l = W::PlaceValideOuSuivante(f + 1);
    if (a.PlaceFin >= l && creer(l, a.PlaceFin, r)) {
      partie = true;
      if (r != 0) t.emplace_back(a.Professeur, r, a.Matiere, a.PlaceDebut, f, semaine);
    }
  }
  if (WinPlAbs::SaisieRemplacements) {
    // The middle part takes the decision of the gesture's first cell; a cell
    // of several decisions gives none to choose from: the absence's own.
    const std::int32_t v = remplacementGeste == Plusieurs ? r : remplacementGeste;
    // The number is noted so that SaisirAbsences does not cut this new absence again when a
    // following cell lists it.
    if (creer(e, f, v)) crees.push_back(A::Unite().NumeroCourant());
  }
  // With no part left on either side, the decision is noted for the whole span.
  if (!partie && r != 0) t.emplace_back(a.Professeur, r, a.Matiere, a.PlaceDebut, a.PlaceFin, semaine);
}

}  // namespace

// Takes calendar places but stores grid places of the given week, cut to that week.
TInfosAbsence::TInfosAbsence(std::uint32_t professeur, std::int32_t remplacant,
                             std::uint32_t matiere, std::int32_t placeDebut, std::int32_t placeFin,
                             int semaine)
    : Professeur(professeur),
      Remplacant(remplacant),
      Matiere(matiere),
      PlaceDebut(PlaceGrilleDansSemaine(placeDebut, semaine, true)),
      PlaceFin(PlaceGrilleDansSemaine(placeFin, semaine, false)),
      Semaine(semaine) {}

namespace WinPlAbs {

std::string TexteRemplacementPlace(std::int32_t place) {
  // A proposal with Clignotant set takes precedence over the recorded decision on its places.
  // Places must be sorted for the binary search.
  const TPropositionRemplacement& p = Proposition;
  if (p.Clignotant && std::binary_search(p.Places.begin(), p.Places.end(), place))
    return TexteDecision(p.Remplacant);
  return TexteDecision(RemplacementCellule(place));
}

const std::vector<std::uint32_t>& ProfesseursAffiches() { return Modele().Professeurs; }

const std::vector<int>& SemainesAffichees() { return Modele().Semaines; }

void AllouerGrilleAbsences(std::size_t semaines) {
  LibererGrilleAbsences();
  // A negative count would become a huge size in the cast. All weeks get the same number of cells,
  // which MotifCellule relies on.
  const auto places = static_cast<std::size_t>(std::max(W::PlacesParSemaine(), 0));
  Modele().Absences.assign(semaines, TCellules(places));
  Modele().Remplacements.assign(semaines, TCellules(places));
}

// The teachers and weeks are kept, so the form of CalculerGrilleAbsences without arguments can
// still rebuild the cells.
void LibererGrilleAbsences() {
  Modele().Absences.clear();
  Modele().Remplacements.clear();
}

void CalculerGrilleAbsences(const std::vector<std::uint32_t>& professeurs) {
  TModele& m = Modele();
  m.Professeurs = professeurs;
  // The weeks come before the allocation, which needs their number, and in ascending order, which
  // IndiceSemaine needs.
  m.Semaines.clear();
  for (int w = 1; w <= 52; ++w)
    if (W::SemainesGrilleAbsences.Contient(w)) m.Semaines.push_back(w);
  AllouerGrilleAbsences(m.Semaines.size());
  for (std::uint32_t p : professeurs) AjouterAbsencesProfesseur(p);
}

void CalculerGrilleAbsences() { CalculerGrilleAbsences(std::vector<std::uint32_t>(Modele().Professeurs)); }

const std::vector<TCelluleGrilleAbsences>* CellulesAbsences(std::size_t i) {
  return i < Modele().Absences.size() ? &Modele().Absences[i] : nullptr;
}

const std::vector<TCelluleGrilleAbsences>* CellulesRemplacements(std::size_t i) {
  return i < Modele().Remplacements.size() ? &Modele().Remplacements[i] : nullptr;
}

std::int32_t MotifCellule(std::int32_t place) {
  auto& s = Modele().Absences;
  const TCelluleGrilleAbsences* premiere = Cellule(s, 0, place);
  if (premiere == nullptr) return 0;
  // A place found in the first week exists in the others too, as they have the same size; hence no
  // null test here.
  for (std::size_t i = 1; i < s.size(); ++i)
    if (Cellule(s, i, place)->Motif != premiere->Motif) return -1;
  return premiere->Motif;
}

std::int32_t RemplacementCellule(std::int32_t place) {
  TModele& m = Modele();
  std::int32_t resultat = 0;
  // The first decision met ends the search, with a teacher's own absences looked at before the
  // second set. Found in the first week it is returned as it is; found later, the weeks before it
  // have none there, so the answer is Plusieurs.
  for (std::size_t i = 0; i < m.Absences.size() && resultat == 0; ++i)
    for (auto* semaines : {&m.Absences, &m.Remplacements}) {
      const TCelluleGrilleAbsences* c = Cellule(*semaines, i, place);
      if (c == nullptr || c->Remplacement == 0 || resultat != 0) continue;
      resultat = i == 0 ? c->Remplacement : Plusieurs;
    }
  return resultat;
}

std::uint32_t ProfesseurCellule(std::int32_t place) {
  TModele& m = Modele();
  TGardePosition garde(A::Unite());
  // Answers 0 for a cell without absence and Plusieurs for more than one absence or entry. It
  // moves the absence table, hence the guard above.
  auto professeur = [](const TCelluleGrilleAbsences* c) -> std::uint32_t {
    if (c == nullptr || c->Absences.empty()) return 0;
    if (c->Absences.size() > 1 || c->Nombre > 1) return Plusieurs;
    return A::AllerAAbsence(c->Absences.front()) ? A::Unite().Tampon()->Professeur : 0;
  };
  std::uint32_t resultat = 0;
  for (std::size_t i = 0; i < m.Absences.size(); ++i) {
    std::uint32_t p = professeur(Cellule(m.Absences, i, place));
    if (p == 0 && Cellule(m.Absences, i, place)->Nombre <= 1)
      p = professeur(Cellule(m.Remplacements, i, place));
    // The first week sets the answer, and a later week that differs, 0 included, makes it
    // Plusieurs.
    if (i == 0)
      resultat = p;
    else if (p != resultat)
      return Plusieurs;
  }
  return resultat;
}

std::uint32_t MotifAPeindre(std::int32_t place) {
  // 0 means that nothing is painted. A cell that already shows the current reason in all weeks
  // gives 0 as well, so the same gesture repeated on it erases.
  if (SaisieRemplacements || MotifCourant == 0) return 0;
  return MotifCellule(place) == static_cast<std::int32_t>(MotifCourant) ? 0 : MotifCourant;
}

bool CreerAbsence(std::uint32_t professeur, std::uint32_t motif, std::int32_t debut,
                  std::int32_t fin, std::int32_t decision,
                  std::vector<TRemplacementSupprime>& liste, std::uint32_t matiere) {
  // Substitutions held by the teacher over these places are released before his absence is
  // recorded, and `liste` collects them for the caller.
  WinRemplacement::LibererRemplacementsDuProfesseur(debut, fin, professeur, liste);
  if (matiere == 0) matiere = WinMatiere::NumeroMatiereParDefaut();
  return A::CreerAbsence(debut, fin, motif, professeur, decision, matiere);
}

void SaisirAbsences(std::int32_t a, std::int32_t b, std::vector<TRemplacementSupprime>& liste) {
  TModele& m = Modele();
  // Read before the swap and before any cut: a is the cell where the gesture began, and the cuts
  // change the cells. Dragging from 12 back to 8 takes decision and reason from 12, then works on
  // 8..12.
  const std::int32_t v = RemplacementCellule(a);
  const std::uint32_t motif = MotifAPeindre(a);
  if (a > b) std::swap(a, b);
  std::vector<TInfosAbsence> t;
  std::vector<std::uint32_t> crees;
  const std::vector<std::uint32_t> professeurs = m.Professeurs;
  for (std::size_t i = 0; i < m.Semaines.size(); ++i) {
    const int j = m.Semaines[i];
    for (std::int32_t g = a; g <= b; ++g) {
      const TCelluleGrilleAbsences* c = Cellule(m.Absences, i, g);
      if (c == nullptr) break;
      // A copy, because DecouperAbsence removes from and inserts into this same list.
      const std::vector<std::uint32_t> copie = c->Absences;
      for (std::uint32_t n : copie) {
        // Passes over the absences this gesture has made, numbers that can no longer be found, and
        // absences that do not touch this week.
        if (std::find(crees.begin(), crees.end(), n) != crees.end() || !A::AllerAAbsence(n) ||
            !W::AbsenceCouranteDansSemaine(j))
          continue;
        const std::int32_t debut = W::DebutAbsenceCouranteDansSemaine(j);
        const std::int32_t fin = W::FinAbsenceCouranteDansSemaine(j);
        if (fin < a || debut > b) continue;
        DecouperAbsence(j, std::max(a, debut), std::min(b, fin), v, t, liste, crees);
      }
    }
    // Without a reason to paint, the gesture erases or enters a decision, and the cuts above have
    // already done that.
    if (motif == 0) continue;
    // The ends move inwards to worked places; a selection with no worked place between them
    // creates nothing. This follows the cuts, so the selection has been cleared of the absences
    // found in its cells.
    const std::int32_t s = W::PlaceValideOuSuivante(W::PlaceAbsenceDePlaceGrille(a, j));
    const std::int32_t e = W::PlaceValideOuPrecedente(W::PlaceAbsenceDePlaceGrille(b, j));
    if (e < s) continue;
    for (std::uint32_t p : professeurs)
      if (CreerAbsence(p, motif, s, e, 0, liste)) AjouterAbsenceCouranteAuModele();
  }
  // Decisions are given back only once the absences of all weeks have been created. The subject is
  // repeated so that both lists have one entry per place.
  for (const TInfosAbsence& info : t) {
    std::vector<std::int32_t> places, matieres;
    for (std::int32_t g = info.PlaceDebut; g <= info.PlaceFin; ++g) {
      places.push_back(W::PlaceAbsenceDePlaceGrille(g, info.Semaine));
      matieres.push_back(static_cast<std::int32_t>(info.Matiere));
    }
    if (!places.empty())
      WinRemplacement::AffecterRemplacementAuxPlaces(places, places.front(), places.back(),
                                                     info.Professeur, info.Remplacant, matieres);
  }
  RegrouperAbsencesAffichees();
}

// Works on the absence records and marks the teachers; the model's cells are not recalculated
// here.
void RegrouperAbsencesAffichees() {
  for (std::uint32_t p : Modele().Professeurs) {
    A::RegrouperAbsencesContinuesProf(p);
    WinMAJRessource::MarquerRessource(0, p);
  }
}

std::uint8_t TypeSemaine(int semaine) { return WinFrequence::SemaineDeNumero(semaine); }

std::uint8_t TypeSemaines(const TypeDomaineHebdomadaire& semaines) {
  const std::uint8_t t = WinFrequence::SemaineDeDomaine(semaines);
  return t == WinFrequence::SemaineQ ? WinFrequence::SemaineAB : t;
}

std::uint32_t CouleurSemaine(int semaine) {
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  switch (TypeSemaine(semaine)) {
    case WinFrequence::SemaineA:
      return infos.CouleursSemaines[0];
    case WinFrequence::SemaineB:
      return infos.CouleursSemaines[1];
    default:
      return 255;
  }
}

// The two services let the course blocks ask about a place without knowing this model; the answer
// covers all shown weeks together.
void Initialiser() {
  Traduction::AjouterTextes(TextesGrilleAbsences);
  InfosBlocs::Services.CouleurAbsencePlace = CouleurAbsencePlace;
  InfosBlocs::Services.TexteAbsencePlace = TexteRemplacementPlace;
  SaisieRemplacements = false;
  MotifCourant = 1;
  Modele() = TModele{};
}

// The services stay registered. On the emptied model MotifCellule answers 0, so a block asking for
// its colour gets the neutral one.
void Finaliser() {
  Modele() = TModele{};
  Proposition = {};
}

}  // namespace WinPlAbs
}  // namespace zem
