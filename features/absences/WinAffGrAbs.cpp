/*
 * Turns the absences of a set of teachers into list rows, and works out, checks and applies the
 * replacement of a range of places. Remplir walks the absence slices one by one: each slice
 * extends the absence row handled last or opens a new one, and the courses it touches become rows
 * linked to that row by its number. Rows stay in lignes_ in order of creation while ordre_ holds
 * the sorted view, so a change of visibility has to be followed by Ordonner. For replacements,
 * CalculerCoursARemplacer fills the places and courses of a shared context, which the candidate
 * list, the co-teaching check and AppliquerRemplacement then read. Many steps depend on the
 * current record of the teacher, course and absence tables, so the order of positioning and
 * reading matters.
 */
#include "features/absences/WinAffGrAbs.h"

#include <algorithm>
#include <tuple>

#include "features/absences/WinAbsen.h"
#include "features/absences/WinAffAbsence.h"
#include "framework/DateHeure.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinJourFerie.h"
#include "model/resources/WinAbsence.h"
#include "model/resources/WinDuree.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "store/Xi.h"

namespace zem {

namespace {

namespace A = WinAbsence;
namespace W = WinAbsen;

// Initialiser registers these pairs of key and text. In the two texts with %s, the first duration
// is that of the places concerned and the second that of the whole range, the order in which
// VerifierCoEnseignement passes them.
const Traduction::TTexte TextesListeAbsences[] = {
    {"FicGrAbsPermanence", "Permanence"},
    {"FicGrAbsAnnule", "Annulé"},
    {"FicGrAbsMaintenu", "Maintenu"},
    {"FicGrAbsRemplacementImpossible", "Remplacement impossible"},
    {"FicGrAbsCoursDeCoEnseignementAnnuleParLautreProf",
     "Ce cours en co-enseignement est annulé par l'autre professeur."},
    {"FicGrAbsAffectatationRemplacantImpossible", "Affectation d'un remplaçant impossible"},
    {"FicGrAbsCoursDeCoEnseignementPermanenceParLautreProf",
     "Ce cours en co-enseignement est assuré en permanence par l'autre professeur."},
    {"FicGrAbsNCoursDeCoEnseignementAnnuleParLautreProf",
     "%s de cours en co-enseignement sur %s sont annulées par l'autre professeur."},
    {"FicGrAbsNCoursDeCoEnseignementPermanenceParLautreProf",
     "%s de cours en co-enseignement sur %s sont assurées en permanence par l'autre professeur."},
};

// The key of the list's order: visible rows first, teachers by name,
// absences in order of creation, each before its course rows, course rows by
// first place and decision.
auto Cle(const TLigneAbsence& l) {
  // False sorts before true, so the negations put visible rows first, and an absence row that has
  // courses before those courses. Inserer also uses this key as the identity of a row: a field
  // added here changes which rows count as duplicates, not only their order.
  return std::make_tuple(!l.Visible, l.RangProfesseur, l.LigneAbsence, !l.AvecCours, l.PlaceDebut,
                         l.Remplacant);
}

}  // namespace

namespace WinAffGrAbs {

// With courante_ back to 0, LigneDeNumero finds no row to continue, so the next absence opens a
// new one. The ranks by name are not touched here; Remplir renews them.
void TLignesAbsences::Vider() {
  lignes_.clear();
  ordre_.clear();
  courante_ = 0;
}

// Only indices are sorted. The rows themselves must not move, because a row's number is its
// position in lignes_ plus one and course rows refer to their absence row by that number.
void TLignesAbsences::Ordonner() {
  ordre_.resize(lignes_.size());
  for (std::size_t i = 0; i < ordre_.size(); ++i) ordre_[i] = i;
  std::stable_sort(ordre_.begin(), ordre_.end(),
                   [&](std::size_t a, std::size_t b) { return Cle(lignes_[a]) < Cle(lignes_[b]); });
}

// Counting stops at the first hidden row, which is right only while ordre_ is up to date, since
// the sort puts the visible rows in front.
std::size_t TLignesAbsences::NombreLignesVisibles() const {
  std::size_t n = 0;
  while (n < ordre_.size() && Ligne(n).Visible) ++n;
  return n;
}

// Number 0 and numbers past the end give null. The pointer aims into lignes_, so it must not be
// kept across an insertion.
const TLigneAbsence* TLignesAbsences::LigneDeNumero(std::uint32_t numero) const {
  return numero >= 1 && numero <= lignes_.size() ? &lignes_[numero - 1] : nullptr;
}

bool TLignesAbsences::Inserer(TLigneAbsence ligne) {
  // Two course rows of one key (teacher, absence row, first place and
  // decision) make one: the second is not counted.
  for (const TLigneAbsence& l : lignes_)
    if (Cle(l) == Cle(ligne)) return false;
  // The number is fixed by the position the row is about to take. A row arriving with LigneAbsence
  // 0 is an absence row and refers to itself; as stored rows have a nonzero one, it can't be
  // refused above as a duplicate.
  ligne.Numero = static_cast<std::uint32_t>(lignes_.size() + 1);
  if (ligne.LigneAbsence == 0) ligne.LigneAbsence = ligne.Numero;
  lignes_.push_back(ligne);
  return true;
}

// Needs both the teacher and the absence to be current. The decision and subject copied here are
// provisional: the first course row added under the absence row replaces them.
std::uint32_t TLignesAbsences::CreerLigneAbsence() {
  const TAbsence& a = *A::Unite().Tampon();
  TLigneAbsence l;
  l.Professeur = WinProfesseur::Unite().NumeroCourant();
  // A teacher number outside the table gets rank 0, which sorts before the real ranks, as those
  // start at 1.
  l.RangProfesseur = l.Professeur < rangs_.size() ? rangs_[l.Professeur] : 0;
  l.Motif = a.Motif;
  l.PlaceDebut = a.PlaceDebut;
  l.PlaceFin = a.PlaceFin;
  l.Remplacant = A::RemplacantAbsenceCourante();
  l.Matiere = a.Matiere;
  l.Absence = A::Unite().NumeroCourant();
  l.Visible = true;
  return Inserer(l) ? static_cast<std::uint32_t>(lignes_.size()) : 0;
}

// The slice continues the row when teacher and reason match and it starts at the first valid place
// after the row's end. For example, with a row ending at 19 and places 20 to 23 not valid, a slice
// starting at 24 continues it, while one starting at 25 opens a new row.
bool TLignesAbsences::ContinueLigneCourante() const {
  const TLigneAbsence* l = LigneDeNumero(courante_);
  const TAbsence& a = *A::Unite().Tampon();
  return l != nullptr && l->Professeur == WinProfesseur::Unite().NumeroCourant() &&
         l->Motif == a.Motif && W::PlaceValideOuSuivante(l->PlaceFin + 1) == a.PlaceDebut;
}

// The test for continuation comes first, since creating a row changes courante_. A new row already
// has the end of its slice; a continued one is extended only after the slice's courses are added,
// from the absence that is still current.
void TLignesAbsences::AjouterAbsence() {
  const bool continuee = !lignes_.empty() && ContinueLigneCourante();
  if (!continuee) courante_ = CreerLigneAbsence();
  if (courante_ == 0) return;
  AjouterCours(courante_);
  if (continuee) Modifiable(courante_).PlaceFin = A::Unite().Tampon()->PlaceFin;
}

void TLignesAbsences::AjouterCours(std::uint32_t numeroLigne) {
  // The slice is copied, and its number and decision read, before the course walk starts, so the
  // callbacks below don't depend on which absence is current.
  const TAbsence tranche = *A::Unite().Tampon();
  const std::uint32_t absence = A::Unite().NumeroCourant();
  const std::int32_t decision = A::RemplacantAbsenceCourante();
  const std::uint32_t professeur = tranche.Professeur;
  const int w = W::SemaineDePlaceAbsence(tranche.PlaceDebut);
  // A slice outside weeks 1 to 52 adds no course row, but its absence row stays in the list.
  if (w < 1 || w > 52) return;
  TypeDomaineHebdomadaire semaine{};
  semaine.Inclure(w);
  // Completes a course row with what it shares with its slice, stores it, then folds its places,
  // decision and subject into the absence row. A row refused as a duplicate leaves at once, so its
  // places are not counted twice.
  auto ajouter = [&](TLigneAbsence cours) {
    cours.Professeur = professeur;
    cours.RangProfesseur = Modifiable(numeroLigne).RangProfesseur;
    cours.Motif = tranche.Motif;
    cours.Absence = absence;
    cours.LigneAbsence = numeroLigne;
    if (!Inserer(cours)) return;
    // Taken only after Inserer, because adding to lignes_ can move its elements and leave an
    // earlier reference dangling.
    TLigneAbsence& l = Modifiable(numeroLigne);
    l.NombrePlaces += cours.NombrePlaces;
    // The first course gives the absence row its decision and subject, and a later different one
    // turns them into Divers. Substitutes 12 then 15 give 4095. A later course without a
    // substitute leaves the subject alone.
    if (!l.AvecCours) {
      l.AvecCours = true;
      l.Remplacant = cours.Remplacant;
      l.Matiere = cours.Matiere;
    } else {
      if (l.Remplacant != cours.Remplacant) l.Remplacant = static_cast<std::int32_t>(Divers);
      if (cours.Remplacant > 0 && l.Matiere != cours.Matiere) l.Matiere = Divers;
    }
    // Once courses of two absences meet under one row, its absence number becomes 0 and stays 0,
    // as no course row brings a 0 to match it.
    if (l.Absence != cours.Absence) l.Absence = 0;
  };
  TGardePosition gardeCours(WinCours::Unite());
  TGardePosition gardeAbsence(A::Unite());
  WinRelationCoursRessource::ParcourirCoursDeRessourceCourante(
      0, 0,
      [&](void*) {
        const TCours& c = *WinCours::Unite().Tampon();
        if (c.Parente == 1 || !WinCours::EstPlace(c.Etat)) return false;
        const std::int32_t place = WinCours::PlaceCoursCourant();
        if (place < 0 || place >= W::PlacesGrilleParSemaine()) return false;
        const std::int32_t r = W::PlaceAbsenceDePlaceGrille(place, w);
        const std::int32_t e = c.Duree;
        // Skips a course whose places r to r + e - 1 miss the slice, one not held in that week,
        // and one that falls on a public holiday.
        if (r > tranche.PlaceFin || r + e - 1 < tranche.PlaceDebut || !c.DomaineCours.Contient(w) ||
            WinJourFerie::EstJourFerie(W::DateDePlaceAbsence(r)))
          return false;
        // Keeps only the places common to course and slice. A course on 100 to 103 and a slice on
        // 102 to 110 give a = 102 and b = 103, so 2 places.
        const std::int32_t a = std::max(r, tranche.PlaceDebut);
        const std::int32_t b = std::min(r + e - 1, tranche.PlaceFin);
        if (!WinCours::EstCoEnseignementCoursCourant()) {
          TLigneAbsence l;
          l.PlaceDebut = a;
          l.PlaceFin = b;
          l.NombrePlaces = static_cast<std::uint32_t>(b - a + 1);
          l.Remplacant = decision;
          l.Matiere = tranche.Matiere;
          ajouter(l);
          return false;
        }
        // A co-taught course: one row per run of places of one outcome for
        // the absent teacher.
        TEtatAbsenceCoursCoEnseignementPlace etat(WinCours::Unite().NumeroCourant(), a);
        std::int32_t debut = a;
        std::uint8_t etatRun = 0;
        std::int32_t valeurRun = 0;
        auto terminer = [&](std::int32_t fin) {
          TLigneAbsence l;
          l.PlaceDebut = debut;
          l.PlaceFin = fin;
          l.NombrePlaces = static_cast<std::uint32_t>(fin - debut + 1);
          l.Remplacant = valeurRun;
          // Without a substitute nobody teaches the absence's subject in this run, so the default
          // subject is stored instead.
          l.Matiere = valeurRun > 0 ? tranche.Matiere : WinMatiere::NumeroMatiereParDefaut();
          ajouter(l);
        };
        for (std::int32_t p = a; p <= b; ++p) {
          etat.ChangerPlace(p);
          const std::uint8_t s = etat.EtatProfesseur(professeur);
          const std::int32_t v = etat.RemplacementProfesseur(professeur);
          // A run is closed at the place before the change. Values -1, -1, 5, 5 from place a give
          // one row for a and a + 1, and another for a + 2 and a + 3. The test p > a keeps the
          // first place from closing an empty run.
          if (p > a && (s != etatRun || v != valeurRun)) {
            terminer(p - 1);
            debut = p;
          }
          etatRun = s;
          valeurRun = v;
        }
        // The last run meets no change after it, so it has to be closed here.
        terminer(b);
        return false;
      },
      nullptr, false, false, false, semaine);
}

void TLignesAbsences::AjouterAbsencesProfesseurCourant() {
  A::ParcourirAbsencesDuProfesseurCourantParSemaine([&] {
    AjouterAbsence();
    return false;
  });
}

// The three passes depend on their order. Absence rows are judged on their own values, then course
// rows only where their absence row is not marked, and last the unmarked absence rows take the
// mark from a replaced course. Run earlier, the last pass would find no marked course.
void TLignesAbsences::MarquerCourrierAEnvoyer() {
  // A letter needs one known substitute and one known absence: Divers and absence number 0 both
  // stand for several, so such a row can only be marked through its courses.
  auto aEnvoyer = [](const TLigneAbsence& l) {
    return l.Remplacant > 0 && l.Remplacant != static_cast<std::int32_t>(Divers) &&
           l.Absence != 0 && A::SuiviCourrierAbsence(l.Absence) == 0;
  };
  for (TLigneAbsence& l : lignes_)
    if (l.EstLigneAbsence()) l.CourrierAEnvoyer = aEnvoyer(l);
  for (TLigneAbsence& l : lignes_)
    if (!l.EstLigneAbsence() && !Modifiable(l.LigneAbsence).CourrierAEnvoyer)
      l.CourrierAEnvoyer = aEnvoyer(l);
  for (TLigneAbsence& l : lignes_) {
    if (!l.EstLigneAbsence() || l.CourrierAEnvoyer) continue;
    l.CourrierAEnvoyer = ParcourirLignesDeLAbsence(
        l.Numero, false, true, [](const TLigneAbsence& c) { return c.CourrierAEnvoyer; });
  }
}

void TLignesAbsences::Remplir(const std::vector<std::uint32_t>& professeurs) {
  std::vector<std::int32_t> deployees;
  // The rebuild gives new numbers to the rows, so the expanded ones are remembered by their first
  // place. This must be read before Vider, and sorted for the binary search further down.
  for (std::size_t i = 0; i < NombreLignesVisibles(); ++i)
    if (Ligne(i).EstLigneAbsence() && Ligne(i).Deploye) deployees.push_back(Ligne(i).PlaceDebut);
  std::sort(deployees.begin(), deployees.end());
  Vider();
  rangs_.clear();
  {
    TGardePosition garde(WinProfesseur::Unite());
    std::uint32_t rang = 0;
    WinProfesseur::ParcourirProfesseurs(WinProfesseur::IndexNoms, [&] {
      const std::uint32_t n = WinProfesseur::Unite().NumeroCourant();
      // Growing the table fills the gaps with 0, the value for a teacher without a rank. The ranks
      // must be complete before the absences are added, because each new row copies its teacher's
      // rank.
      if (n >= rangs_.size()) rangs_.resize(n + 1, 0);
      rangs_[n] = ++rang;
      return false;
    });
    TGardePosition gardeAbsence(A::Unite());
    for (std::uint32_t p : professeurs)
      if (WinProfesseur::AllerAuProfesseur(p)) AjouterAbsencesProfesseurCourant();
  }
  // Waits until the rows of all the teachers exist, since an absence row may take its mark from
  // its courses.
  MarquerCourrierAEnvoyer();
  for (TLigneAbsence& l : lignes_) {
    if (!l.EstLigneAbsence() || !l.AvecCours ||
        !std::binary_search(deployees.begin(), deployees.end(), l.PlaceDebut))
      continue;
    l.Deploye = true;
    for (TLigneAbsence& c : lignes_)
      if (c.LigneAbsence == l.Numero) c.Visible = true;
  }
  // Comes last because the expansion above changed Visible, the first part of the sort key.
  Ordonner();
}

// The rank is a position in the displayed order, not a row number. The reference to the row stays
// good through Ordonner, which rearranges only the indices.
void TLignesAbsences::BasculerDeploiement(std::size_t rang) {
  if (rang >= ordre_.size()) return;
  TLigneAbsence& l = lignes_[ordre_[rang]];
  if (!l.EstLigneAbsence() || !l.AvecCours) return;
  const bool v = !l.Deploye;
  l.Deploye = v;
  for (TLigneAbsence& c : lignes_)
    if (c.LigneAbsence == l.Numero && !c.EstLigneAbsence()) c.Visible = v;
  Ordonner();
}

bool TLignesAbsences::ParcourirLignesDeLAbsence(
    std::uint32_t ligne, bool avecLigne, bool seulementRemplaces,
    const std::function<bool(const TLigneAbsence&)>& action) const {
  std::vector<const TLigneAbsence*> lignes;
  for (const TLigneAbsence& l : lignes_)
    if (l.LigneAbsence == ligne) lignes.push_back(&l);
  // The rows are gathered and sorted apart from ordre_, so the walk gives the same sequence
  // whether the absence row is expanded or collapsed.
  std::stable_sort(lignes.begin(), lignes.end(), [](const TLigneAbsence* a, const TLigneAbsence* b) {
    return std::tie(a->PlaceDebut, a->Remplacant) < std::tie(b->PlaceDebut, b->Remplacant);
  });
  for (const TLigneAbsence* l : lignes) {
    if (l->Numero == ligne && !avecLigne) continue;
    if (seulementRemplaces && l->Remplacant <= 0) continue;
    if (action(*l)) return true;
  }
  return false;
}

// An absence row's own decision can't answer the question: courses decided -1 and -2 make it
// Divers, 4095, which is positive although nobody replaces. Its course rows are asked instead.
bool TLignesAbsences::LigneAvecRemplacant(const TLigneAbsence& ligne) const {
  if (!ligne.EstLigneAbsence()) return ligne.Remplacant >= 1;
  return ParcourirLignesDeLAbsence(ligne.Numero, false, true,
                                   [](const TLigneAbsence&) { return true; });
}

// A course row gives its absence without looking at the letter, while an absence row keeps only
// the absences whose letter follow-up is still 0. The result may be empty.
std::vector<std::uint32_t> TLignesAbsences::AbsencesDeLaLigne(const TLigneAbsence& ligne) const {
  std::vector<std::uint32_t> absences;
  auto ajouter = [&](std::uint32_t n) {
    if (n != 0 && std::find(absences.begin(), absences.end(), n) == absences.end())
      absences.push_back(n);
  };
  if (!ligne.EstLigneAbsence()) {
    ajouter(ligne.Absence);
    return absences;
  }
  ParcourirLignesDeLAbsence(ligne.Numero, false, true, [&](const TLigneAbsence& l) {
    if (A::SuiviCourrierAbsence(l.Absence) == 0) ajouter(l.Absence);
    return false;
  });
  return absences;
}

void TLignesAbsences::AffecterMatiereLigne(const TLigneAbsence& ligne, std::uint32_t matiere) const {
  // The ranges are collected before anything is written, and kept as plain places. Rows are not
  // updated by this method, so the list shows the new subject only after it is rebuilt.
  std::vector<std::pair<std::int32_t, std::int32_t>> plages;
  if (ligne.EstLigneAbsence())
    ParcourirLignesDeLAbsence(ligne.Numero, false, true, [&](const TLigneAbsence& l) {
      plages.emplace_back(l.PlaceDebut, l.PlaceFin);
      return false;
    });
  else if (ligne.Remplacant > 0)
    plages.emplace_back(ligne.PlaceDebut, ligne.PlaceFin);
  TGardePosition garde(A::Unite());
  for (const auto& [debut, fin] : plages)
    for (std::int32_t a = debut; a <= fin; ++a) {
      std::int32_t decision = 0;
      // Each place is checked again in the absences themselves, since the rows are only a picture
      // of them; places no longer covered, or without a substitute, are left alone.
      if (!W::AbsenceCouvrantPlace(ligne.Professeur, a, decision) || decision <= 0) continue;
      WinRemplacement::AffecterDecisionAPlaceDuProfesseur(a, ligne.Professeur, decision,
                                                          static_cast<std::int32_t>(matiere));
    }
  // Done once after the last place, to join again the pieces that the place by place writing may
  // have cut.
  A::RegrouperAbsencesContinuesProf(ligne.Professeur);
}

std::string TexteDates(const TLigneAbsence& ligne) {
  return WinAffAbsence::TexteDatesAbsence(ligne.PlaceDebut, ligne.PlaceFin);
}

std::string TexteHeuresNonAssurees(const TLigneAbsence& ligne) {
  return ligne.NombrePlaces == 0 ? "-" : WinDuree::DureeEnTexte(2 * ligne.NombrePlaces, false);
}

std::string TexteRemplacement(std::int32_t remplacant) {
  // Tested before the positive values, otherwise 4095 would be looked up as a teacher's number. A
  // decision of 0 falls through to an empty text.
  if (remplacant == static_cast<std::int32_t>(Divers)) return "+++";
  if (remplacant == -1) return Traduction::Traduire("FicGrAbsPermanence");
  if (remplacant == -2 || remplacant == -3) return Traduction::Traduire("FicGrAbsAnnule");
  if (remplacant == -4) return Traduction::Traduire("FicGrAbsMaintenu");
  if (remplacant > 0)
    return WinProfesseur::LibelleProfesseur(static_cast<std::uint32_t>(remplacant), 3);
  return {};
}

// Fills Places and Cours as parallel lists, in increasing order of place, and may widen PlaceDebut
// and PlaceFin of the context. If the teacher can't be found, both lists stay empty and the range
// is unchanged.
void CalculerCoursARemplacer(TContexteRemplacement& k) {
  k.Places.clear();
  k.Cours.clear();
  TGardePosition gardeProf(WinProfesseur::Unite());
  TGardePosition gardeCours(WinCours::Unite());
  if (!WinProfesseur::AllerAuProfesseur(k.Professeur)) return;
  // The teacher's placed course at a place of the calendar (0: none), with
  // its first and last places of the calendar.
  const auto coursALaPlace = [&](std::int32_t c, std::int32_t& premiere, std::int32_t& derniere) {
    int w = 0;
    bool valide = false;
    const std::int32_t g = W::PlaceGrilleDePlaceAbsence(c, w, valide);
    if (!valide || w < 1 || w > 52) return std::uint32_t{0};
    TypeDomaineHebdomadaire semaine{};
    semaine.Inclure(w);
    std::uint32_t trouve = 0;
    WinRelationCoursRessource::ParcourirCoursDeRessourceCourante(
        0, 0,
        [&](void*) {
          const TCours& cours = *WinCours::Unite().Tampon();
          if (cours.Parente == 1 || !WinCours::EstPlace(cours.Etat) ||
              !cours.DomaineCours.Contient(w))
            return false;
          const std::int32_t p = WinCours::PlaceCoursCourant();
          if (g < p || g > p + cours.Duree - 1) return false;
          trouve = WinCours::Unite().NumeroCourant();
          // The offset within the course is the same on the grid and in the calendar. For a course
          // at p = 10 lasting 4 places, with g = 12 and c = 112, the first place is 110 and the
          // last 113.
          premiere = c - (g - p);
          derniere = c + (p + cours.Duree - 1 - g);
          return true;
        },
        nullptr, false, false, false, semaine);
    return trouve;
  };
  // A course met by the range is replaced whole: a click on one of its
  // places stands for the course, not for that half-hour alone.
  std::int32_t premiere = 0, derniere = 0;
  // Both ends are settled before the loop starts. The minimum and maximum can only widen the
  // range, never cut it.
  if (coursALaPlace(k.PlaceDebut, premiere, derniere) != 0)
    k.PlaceDebut = std::min(k.PlaceDebut, premiere);
  if (coursALaPlace(k.PlaceFin, premiere, derniere) != 0) k.PlaceFin = std::max(k.PlaceFin, derniere);
  for (std::int32_t c = k.PlaceDebut; c <= k.PlaceFin; ++c) {
    if (!W::EstPlaceValide(c) || !A::EstProfesseurAbsent(k.Professeur, c)) continue;
    const std::uint32_t trouve = coursALaPlace(c, premiere, derniere);
    if (trouve == 0) continue;
    k.Places.push_back(c);
    k.Cours.push_back(trouve);
  }
}

std::vector<TCandidatRemplacement> CandidatsRemplacement(const TContexteRemplacement& k, int periode) {
  std::vector<TCandidatRemplacement> candidats;
  if (k.Places.empty()) return candidats;
  namespace R = WinRemplacement;
  // A study hall everywhere but where the colleague cancelled the co-taught
  // course; a cancellation only where the course is co-taught.
  std::vector<std::int32_t> permanence;
  // Must come back in increasing order, as it is searched by bisection just below.
  const std::vector<std::int32_t> annulees =
      R::PlacesAnnuleesParAutreProfesseur(k.Professeur, k.Places, k.Cours);
  for (std::int32_t p : k.Places)
    if (!std::binary_search(annulees.begin(), annulees.end(), p)) permanence.push_back(p);
  // These three choices are listed even when they have no place to take, so their positions at the
  // head of the list don't vary.
  candidats.push_back({-1, permanence});
  candidats.push_back({-2, R::PlacesCoEnseignement(k.Places, k.Cours)});
  candidats.push_back({0, k.Places});
  std::vector<TCandidatRemplacement> profs;
  {
    TGardePosition garde(WinProfesseur::Unite());
    WinProfesseur::ParcourirProfesseurs(WinProfesseur::IndexNoms, [&] {
      if (WinProfesseur::Unite().EstParDefaut()) return false;
      std::vector<std::int32_t> places = R::PlacesProposeesAuProfesseurCourant(k);
      if (!places.empty())
        profs.push_back({static_cast<std::int32_t>(WinProfesseur::Unite().NumeroCourant()),
                         std::move(places)});
      return false;
    });
  }
  // Teachers are sorted apart from the fixed choices. The sort is stable, so those with the same
  // number of places keep the order by name of the walk.
  std::stable_sort(profs.begin(), profs.end(),
                   [](const TCandidatRemplacement& a, const TCandidatRemplacement& b) {
                     return a.Places.size() > b.Places.size();
                   });
  candidats.insert(candidats.end(), profs.begin(), profs.end());
  CalculerTotaux(candidats, k.PlaceDebut, periode);
  return candidats;
}

void CalculerTotaux(std::vector<TCandidatRemplacement>& candidats, std::int32_t place, int periode) {
  std::int32_t debut = 0, fin = 0;
  BornesPeriode(periode, place, debut, fin);
  for (TCandidatRemplacement& c : candidats)
    c.Total = c.Remplacant > 0
                  ? PlacesRemplaceesEntre(static_cast<std::uint32_t>(c.Remplacant), debut, fin)
                  : 0;
}

void BornesPeriode(int periode, std::int32_t place, std::int32_t& debut, std::int32_t& fin) {
  const std::int32_t ppj = W::PlacesParJour();
  if (periode == PeriodeSemaine) {
    // Weeks count from 1 and places from 0. With 10 places a day, week 3 runs from 140 to 209.
    const std::int32_t semaine = W::SemaineDePlaceAbsence(place);
    debut = std::max<std::int32_t>((semaine - 1) * 7 * ppj, 0);
    fin = semaine * 7 * ppj - 1;
    return;
  }
  if (periode == PeriodeAnnee) {
    debut = 0;
    fin = 53 * 7 * ppj - 1;
    return;
  }
  int annee = 0, mois = 0, jour = 0;
  DecodeDate(W::DateDePlaceAbsence(place), annee, mois, jour);
  const TDateTime premier = EncodeDate(annee, mois, 1);
  const TDateTime dernier = premier + (JoursDansMois(annee, mois) - 1);
  // A month that begins before the school year is cut at place 0. The end adds the rest of the
  // last day to that day's first place.
  debut = std::max<std::int32_t>(W::PlaceAbsenceDeDate(premier), 0);
  fin = std::max<std::int32_t>(W::PlaceAbsenceDeDate(dernier) + ppj - 1, 0);
}

std::uint32_t PlacesRemplaceesEntre(std::uint32_t remplacant, std::int32_t debut, std::int32_t fin) {
  std::uint32_t total = 0;
  TGardePosition garde(A::Unite());
  A::ParcourirAbsencesDuRemplacant(remplacant, [&] {
    const TAbsence& a = *A::Unite().Tampon();
    // Counts only the part of the absence within the bounds: places 95 to 104 against 100 to 199
    // give 5.
    const std::int32_t de = std::max(a.PlaceDebut, debut), a_ = std::min(a.PlaceFin, fin);
    if (de <= a_) total += static_cast<std::uint32_t>(a_ - de + 1);
    return false;
  });
  return total;
}

TVerificationCoEnseignement VerifierCoEnseignement(const TContexteRemplacement& k) {
  namespace R = WinRemplacement;
  using Traduction::Traduire;
  using Traduction::TraduireFormat;
  TVerificationCoEnseignement v;
  const std::size_t n = k.Places.size();
  if (n == 0) return v;
  // Here a counts the places cancelled by the colleague and p those he holds as a study hall, out
  // of n. All cancelled stops the choice; all in study hall warns but lets it go on. Mixed cases
  // give one line for each count that isn't zero, without a title.
  const std::size_t a = R::PlacesAnnuleesParAutreProfesseur(k.Professeur, k.Places, k.Cours).size();
  const std::size_t p = R::PlacesEnPermanenceParAutreProfesseur(k.Professeur, k.Places, k.Cours).size();
  const auto duree = [](std::size_t places) {
    return WinDuree::DureeEnTexte(2 * static_cast<std::uint32_t>(places), false);
  };
  const auto annulees = [&] {
    return TraduireFormat("FicGrAbsNCoursDeCoEnseignementAnnuleParLautreProf", duree(a), duree(n));
  };
  const auto permanences = [&] {
    return TraduireFormat("FicGrAbsNCoursDeCoEnseignementPermanenceParLautreProf", duree(p), duree(n));
  };
  v.Continuer = a != n;
  if (a == n) {
    v.Titre = Traduire("FicGrAbsRemplacementImpossible");
    v.Texte = Traduire("FicGrAbsCoursDeCoEnseignementAnnuleParLautreProf");
  } else if (a == 0 || p > 0) {
    if (p == n) {
      v.Titre = Traduire("FicGrAbsAffectatationRemplacantImpossible");
      v.Texte = Traduire("FicGrAbsCoursDeCoEnseignementPermanenceParLautreProf");
    } else if (p > 0 && a == 0) {
      v.Texte = permanences();
    } else if (p > 0) {
      v.Texte = annulees();
      v.Texte += '\n';
      v.Texte += permanences();
    }
  } else {
    v.Texte = annulees();
  }
  return v;
}

void AppliquerRemplacement(const TContexteRemplacement& k, const TCandidatRemplacement& candidat) {
  if (candidat.Remplacant == 0) {
    // Nobody: the range's places back to nothing decided.
    WinRemplacement::AffecterRemplacementAuxPlaces({}, k.PlaceDebut, k.PlaceFin, k.Professeur, 0, {});
    A::RegrouperAbsencesContinuesProf(k.Professeur);
    return;
  }
  if (candidat.Places.empty()) return;
  std::vector<std::int32_t> matieres;
  for (std::int32_t p : candidat.Places) {
    // The candidate's places are a selection of the context's, so the index found in the sorted
    // Places also gives the course in Cours. Where no course is found the subject stays -1, and
    // the list keeps one entry for each place.
    const auto it = std::lower_bound(k.Places.begin(), k.Places.end(), p);
    const std::size_t i = static_cast<std::size_t>(it - k.Places.begin());
    std::int32_t matiere = -1;
    if (it != k.Places.end() && *it == p && i < k.Cours.size() &&
        WinCours::ExisteCours(k.Cours[i])) {
      TGardePosition garde(WinCours::Unite());
      if (WinCours::AllerAuCours(k.Cours[i]))
        matiere = static_cast<std::int32_t>(WinCours::Unite().Tampon()->Matiere);
    }
    matieres.push_back(matiere);
  }
  WinRemplacement::AffecterRemplacementAuxPlaces(candidat.Places, candidat.Places.front(),
                                                 candidat.Places.back(), k.Professeur,
                                                 candidat.Remplacant, matieres);
  A::RegrouperAbsencesContinuesProf(k.Professeur);
}

void Initialiser() { Traduction::AjouterTextes(TextesListeAbsences); }

}  // namespace WinAffGrAbs
}  // namespace zem
