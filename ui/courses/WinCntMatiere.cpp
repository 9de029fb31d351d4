/*
 * Reads and edits the rules between two subjects that a class carries, from two sides: one pair
 * seen across many classes, by column, and one class seen through its pairs. Both sides work on
 * the same store of rules, where a rule is known by its record number and 0 stands for none. The
 * column side looks the rule up through Contrainte at the time of the edit. The pair side starts
 * from rows built by PairesDeClasse, which hold record numbers as they were at that moment, so
 * rows have to be built again after a change. Edits end by handing the classes concerned to
 * Recalculer.
 */
#include "ui/courses/WinCntMatiere.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "framework/Crochets.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinInfoPoids.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"

namespace zem::WinCntMatiere {

namespace C = WinContrainteMatiereClasse;

namespace {

// The subjects of a cell's rule in their stored order.
std::pair<std::uint32_t, std::uint32_t> Paire(std::uint32_t a, std::uint32_t b,
                                              std::uint8_t colonne) {
  // With a = 5 and b = 9, ColSuccession21 gives {9, 5} and the other columns {5, 9}. Lookup and
  // creation both pass through here, so a rule created from a column is found again from that
  // column.
  return colonne == ColSuccession21 ? std::pair{b, a} : std::pair{a, b};
}

// Does nothing for an empty list or while no hook is installed; the rules are written all the
// same.
void Recalculer(const std::vector<std::uint32_t>& classes) {
  if (!classes.empty() && Services.RecalculerViolations) Services.RecalculerViolations(classes);
}

}  // namespace

std::uint8_t GenreColonne(std::uint8_t colonne) {
  // Indexed by column number, so the order must follow the Col constants. Two columns share
  // SuccessionInterdite: the kind alone does not tell them apart, the subject order given by Paire
  // does.
  static constexpr std::uint8_t Genres[NombreColonnes] = {
      C::MemeDemiJournee,     C::MemeJournee,    C::DeuxJours, C::SuccessionInterdite,
      C::SuccessionInterdite, C::MaxDemiJournee, C::MaxJournee};
  return colonne < NombreColonnes ? Genres[colonne] : C::Aucune;
}

bool ColonneMaximum(std::uint8_t colonne) {
  return colonne == ColMaxDemiJournee || colonne == ColMaxJournee;
}

// Lists the subjects that stand second in a general rule whose first subject is a. A pair can have
// rules of several kinds, hence the search before adding. The callback returns false to let the
// walk go on to the next rule.
std::vector<std::uint32_t> MatieresLiees(std::uint32_t a) {
  std::vector<std::uint32_t> liees;
  if (a == 0) return liees;
  C::ParcourirContraintesGenerales([&] {
    const TContrainteMatiereClasse& r = *C::Unite().Tampon();
    if (r.Matiere1 == a && std::find(liees.begin(), liees.end(), r.Matiere2) == liees.end())
      liees.push_back(r.Matiere2);
    return false;
  });
  // The record number comes last in the key so that two subjects with the same label and code
  // still have a fixed order.
  const auto cle = [](std::uint32_t m) {
    return std::tuple{std::string(WinMatiere::Unite().Valeur(m, &TMatiere::Libelle)),
                      std::string(WinMatiere::Unite().Valeur(m, &TMatiere::Code)), m};
  };
  std::sort(liees.begin(), liees.end(),
            [&](std::uint32_t x, std::uint32_t y) { return cle(x) < cle(y); });
  return liees;
}

std::vector<std::uint32_t> ClassesDuTableau() {
  std::vector<std::uint32_t> classes;
  WinClasse::ParcourirClasses(WinClasse::IndexNom, [&] {
    if (!WinClasse::EstClasseParDefaut()) classes.push_back(WinClasse::Unite().NumeroCourant());
    return false;
  });
  return classes;
}

// A pair is known only through its rules, so a new one is entered with a first rule of kind
// MemeJournee. The recalculation waits until the last pair is in, and is skipped when there was
// none.
void AjouterMatieres(std::uint32_t a, const std::vector<std::uint32_t>& matieres) {
  for (const std::uint32_t b : matieres)
    C::CreerContrainteMatieresToutesClasses(a, b, C::MemeJournee);
  if (!matieres.empty()) Recalculer(ClassesDuTableau());
}

void SupprimerMatiere(std::uint32_t a, std::uint32_t b) {
  C::SupprimerContraintesDePaire(a, b);
  Recalculer(ClassesDuTableau());
}

std::uint32_t Contrainte(std::uint32_t classe, std::uint32_t a, std::uint32_t b,
                         std::uint8_t colonne) {
  if (colonne >= NombreColonnes || a == 0 || b == 0) return 0;
  const auto [m1, m2] = Paire(a, b, colonne);
  // The lookup moves the store's current record, so the number is read while the guard is still in
  // place.
  TGardePosition garde(C::Unite());
  return C::AllerALaContrainteMatiereClasse(classe, m1, m2, GenreColonne(colonne))
             ? C::Unite().NumeroCourant()
             : 0;
}

// Gives 0 when there is no rule, the same value that DefinirMaximum takes to remove one.
std::int32_t Maximum(std::uint32_t classe, std::uint32_t a, std::uint32_t b, std::uint8_t colonne) {
  const std::uint32_t n = Contrainte(classe, a, b, colonne);
  return n ? C::Unite().Valeur(n, &TContrainteMatiereClasse::MaxHeures) : 0;
}

namespace {

// The deletion works on the current record, so the store has to be moved there first. Number 0 is
// refused, which lets a caller pass on a lookup that found nothing.
bool Supprimer(std::uint32_t numero) {
  if (numero == 0 || !C::Unite().AllerA(numero)) return false;
  return C::SupprimerContrainteMatiereClasseCourante(false);
}

bool Creer(std::uint32_t classe, std::uint32_t a, std::uint32_t b, std::uint8_t colonne,
           std::int32_t maximum) {
  const auto [m1, m2] = Paire(a, b, colonne);
  return C::CreerContrainteMatiereClasse(classe, m1, m2, GenreColonne(colonne), maximum, true,
                                         false);
}

}  // namespace

bool Basculer(std::uint32_t classe, std::uint32_t a, std::uint32_t b, std::uint8_t colonne) {
  // The maximum columns are refused because a toggle has no value to give them; they go through
  // DefinirMaximum.
  if (colonne >= NombreColonnes || ColonneMaximum(colonne)) return false;
  const std::uint32_t n = Contrainte(classe, a, b, colonne);
  const bool ok = n ? Supprimer(n) : Creer(classe, a, b, colonne, 0);
  Recalculer({classe});
  return ok;
}

// Zero places means no rule. From no rule, 4 creates one with a maximum of 4; from there 6 changes
// that rule and 0 deletes it. Asking 0 where there is no rule succeeds at once, with no
// recalculation.
bool DefinirMaximum(std::uint32_t classe, std::uint32_t a, std::uint32_t b, std::uint8_t colonne,
                    std::int32_t places) {
  if (!ColonneMaximum(colonne) || places < 0) return false;
  const std::uint32_t n = Contrainte(classe, a, b, colonne);
  bool ok = true;
  if (n == 0 && places == 0)
    return true;
  else if (places == 0)
    ok = Supprimer(n);
  else if (n)
    ok = C::ModifierMaxHeuresContrainteMatiereClasse(n, places);
  else
    ok = Creer(classe, a, b, colonne, places);
  Recalculer({classe});
  return ok;
}

// Brings the classes to the same state instead of toggling them: a class already as asked is left
// alone. Only those where the write succeeded are recalculated.
void SaisirRapidement(const std::vector<std::uint32_t>& classes, std::uint32_t a, std::uint32_t b,
                      std::uint8_t colonne, bool affecter) {
  if (colonne >= NombreColonnes || ColonneMaximum(colonne)) return;
  std::vector<std::uint32_t> changees;
  for (const std::uint32_t classe : classes) {
    const std::uint32_t n = Contrainte(classe, a, b, colonne);
    if (affecter && n == 0 && Creer(classe, a, b, colonne, 0)) changees.push_back(classe);
    if (!affecter && n != 0 && Supprimer(n)) changees.push_back(classe);
  }
  Recalculer(changees);
}

// Gives 1 when every class listed already has the rule, and 0 for an empty list. For a succession
// both orders must be there, so its two columns give the same answer.
int PreChoixSaisieRapide(const std::vector<std::uint32_t>& classes, std::uint32_t a,
                         std::uint32_t b, std::uint8_t colonne) {
  std::size_t avec = 0;
  for (const std::uint32_t classe : classes) {
    const bool present =
        GenreColonne(colonne) == C::SuccessionInterdite
            ? Contrainte(classe, a, b, ColSuccession12) && Contrainte(classe, a, b, ColSuccession21)
            : Contrainte(classe, a, b, colonne) != 0;
    if (present) ++avec;
  }
  return !classes.empty() && avec == classes.size() ? 1 : 0;
}

std::int64_t CleTri(std::uint32_t classe, std::int32_t rang, std::uint32_t a, std::uint32_t b,
                    int colonne) {
  if (colonne < 0 || colonne >= NombreColonnes) return rang;
  const auto c = static_cast<std::uint8_t>(colonne);
  // Classes with the rule come first, in rank order: rank 12 gives 12 with the rule and 10012
  // without. The two groups stay apart as long as ranks are below 10000.
  if (!ColonneMaximum(c)) return rang + (Contrainte(classe, a, b, c) ? 0 : 10000);
  const std::uint32_t n = Contrainte(classe, a, b, c);
  // 2^40 puts classes without a maximum last. A maximum of 3 at rank 12 gives 3000012, far below
  // it.
  if (n == 0) return rang + (std::int64_t{1} << 40);
  // The maximum first, the rank only between equal maxima.
  return static_cast<std::int64_t>(C::Unite().Valeur(n, &TContrainteMatiereClasse::MaxHeures)) *
             1000000 +
         rang;
}

// --- The constraints of one class -------------------------------------------

namespace {

// The rank of each subject in label order, by record number.
std::vector<std::int32_t> RangsDesMatieres() {
  // Ranks start at 1, and 0 marks a number the walk did not meet. If subject 7 comes first and
  // subject 3 next, the vector has 8 entries, with 1 at index 7 and 2 at index 3.
  std::vector<std::int32_t> rangs;
  std::int32_t rang = 0;
  WinMatiere::ParcourirMatieres(WinMatiere::IndexLibelleCode, [&] {
    const std::uint32_t m = WinMatiere::Unite().NumeroCourant();
    if (m >= rangs.size()) rangs.resize(m + 1, 0);
    rangs[m] = ++rang;
    return false;
  });
  return rangs;
}

// The pair's place in rank order, below every flag of a sort key.
std::int64_t ClePaire(const TPaireClasse& p) {
  // Ranks 2 and 5 give 2 * 1048576 + 5 = 2097157. Rang2 must stay below 2^20, or it would spill
  // into Rang1 and two pairs could share a key.
  return (static_cast<std::int64_t>(p.Rang1) << 20) + p.Rang2;
}

// With both ranks below 2^20 a pair key stays under 2^40, so adding this value once outweighs any
// difference of rank while keeping rank order among the pairs that receive it.
constexpr std::int64_t Absent = std::int64_t{1} << 42;

std::uint32_t Regle(const TPaireClasse& p, std::uint8_t genre, bool second) {
  return genre < NombreGenres ? (second ? p.Second[genre] : p.Premier[genre]) : 0;
}

bool CreerDansOrdre(std::uint32_t classe, const TPaireClasse& p, std::uint8_t genre, bool second,
                    std::int32_t maximum) {
  return second ? C::CreerContrainteMatiereClasse(classe, p.Matiere2, p.Matiere1, genre, maximum,
                                                  true, false)
                : C::CreerContrainteMatiereClasse(classe, p.Matiere1, p.Matiere2, genre, maximum,
                                                  true, false);
}

// The orders a kind is entered in for a pair: both for a succession
// between two subjects, else the first.
int NombreOrdres(const TPaireClasse& p, std::uint8_t genre) {
  return genre == C::SuccessionInterdite && !p.UneMatiere() ? 2 : 1;
}

}  // namespace

// Gathers the subjects from the teaching courses of the class itself (resource kind 2) and of its
// parts (kind 3), over the whole year. The walks move the current course, hence the guard.
std::vector<std::uint32_t> MatieresDeLaClasse(std::uint32_t classe) {
  WinRelationClasseMatiere::TNumeros matieres;
  if (classe == 0) return {};
  namespace RCR = WinRelationCoursRessource;
  const auto enseignees = [&](std::uint8_t genre, std::uint32_t ressource) {
    RCR::ParcourirCoursDeRessource(
        genre, ressource, WinCours::Enseignement,
        [&](void*) {
          WinInfoPoids::MatieresDuCoursPourRessource(WinCours::Unite().NumeroCourant(), genre,
                                                     ressource, false, matieres);
          return false;
        },
        nullptr, true, true, false, WinDomaine::AnneeComplete);
  };
  TGardePosition gardeCours(WinCours::Unite());
  enseignees(2, classe);
  std::vector<std::uint32_t> parties;
  WinPartieDeClasse::ParcourirPartiesDeLaClasse(classe, [&] {
    parties.push_back(WinPartieDeClasse::Unite().NumeroCourant());
    return false;
  });
  // The parts are listed first and their courses walked afterwards, so no course walk runs inside
  // the walk over the parts.
  for (const std::uint32_t partie : parties) enseignees(3, partie);
  return {matieres.begin(), matieres.end()};
}

// Groups the rules of a class into one row per pair, whichever order they are stored in, sorted by
// the ranks of the two subjects. With the filter on, both subjects must be taught to the class for
// the rule to count.
std::vector<TPaireClasse> PairesDeClasse(std::uint32_t classe, bool seulementMatieresDeLaClasse) {
  std::vector<TPaireClasse> paires;
  if (classe == 0) return paires;
  const std::vector<std::int32_t> rangs = RangsDesMatieres();
  const auto rang = [&](std::uint32_t m) { return m < rangs.size() ? rangs[m] : 0; };
  std::vector<bool> enseignee;
  if (seulementMatieresDeLaClasse) {
    enseignee.assign(rangs.size(), false);
    for (const std::uint32_t m : MatieresDeLaClasse(classe))
      if (m < enseignee.size()) enseignee[m] = true;
  }
  // By the pair's place, its row.
  std::vector<std::pair<std::int64_t, std::size_t>> index;
  C::ParcourirContraintesDeClasse(classe, [&] {
    const TContrainteMatiereClasse& r = *C::Unite().Tampon();
    // The kind is read from the low seven bits: 0x83 counts as 3. Kinds beyond the ones a row has
    // room for are skipped.
    const std::uint8_t genre = r.Incompatibilite & 0x7F;
    if (genre >= NombreGenres) return false;
    if (seulementMatieresDeLaClasse &&
        (r.Matiere1 >= enseignee.size() || r.Matiere2 >= enseignee.size() ||
         !enseignee[r.Matiere1] || !enseignee[r.Matiere2]))
      return false;
    // The subject of lower rank becomes Matiere1. A rule stored with ranks (4, 2) thus joins the
    // row (2, 4), and its number goes to Second, while one stored as (2, 4) goes to Premier. A
    // subject paired with itself has equal ranks and uses Premier.
    const bool premier = rang(r.Matiere1) <= rang(r.Matiere2);
    TPaireClasse cle;
    cle.Matiere1 = premier ? r.Matiere1 : r.Matiere2;
    cle.Matiere2 = premier ? r.Matiere2 : r.Matiere1;
    cle.Rang1 = rang(cle.Matiere1);
    cle.Rang2 = rang(cle.Matiere2);
    const std::int64_t k = ClePaire(cle);
    // The index is kept sorted by key and holds row positions, which stay valid because rows are
    // added at the end. Position 0 in the searched value makes the search stop on the entry of
    // that key if there is one.
    auto it = std::lower_bound(index.begin(), index.end(), std::pair{k, std::size_t{0}});
    if (it == index.end() || it->first != k) {
      it = index.insert(it, {k, paires.size()});
      paires.push_back(cle);
    }
    // Taken after the insertion, since adding a row can move the vector's storage and leave an
    // earlier reference dangling.
    TPaireClasse& p = paires[it->second];
    (premier ? p.Premier : p.Second)[genre] = C::Unite().NumeroCourant();
    return false;
  });
  // Sorting moves the rows and makes the index positions meaningless, so it waits until the walk
  // is over.
  std::sort(paires.begin(), paires.end(),
            [](const TPaireClasse& x, const TPaireClasse& y) { return ClePaire(x) < ClePaire(y); });
  return paires;
}

// Builds one number to sort by: the state of the column's rule in the high part, the ranks in the
// low part to settle ties. Column 2 puts the second subject's rank first; columns 3 to 5 read
// kinds 0 to 2; a column with no case of its own sorts by the pair.
std::int64_t CleTriPaire(const TPaireClasse& p, int colonne) {
  const std::int64_t rangs =
      colonne == 2 ? (static_cast<std::int64_t>(p.Rang2) << 20) + p.Rang1 : ClePaire(p);
  if (colonne >= 3 && colonne <= 5) return (p.Premier[colonne - 3] ? 0 : Absent) + rangs;
  if (colonne == 6) {
    const std::uint8_t g = C::SuccessionInterdite;
    // Counts the succession orders that are missing, from 0 to 2. A subject paired with itself has
    // one order, and its absence counts as 2 so that it sorts with the pairs that have neither.
    const int manquants =
        p.UneMatiere() ? (p.Premier[g] ? 0 : 2) : (p.Premier[g] ? 0 : 1) + (p.Second[g] ? 0 : 1);
    return manquants * Absent + rangs;
  }
  if (colonne == 7 || colonne == 8) {
    // The maximum first, the ranks only between equal maxima.
    const std::uint32_t n = p.Premier[colonne == 7 ? C::MaxDemiJournee : C::MaxJournee];
    // Counts as a maximum of 1000, so pairs without a rule come after those whose maximum is
    // lower.
    if (n == 0) return 1000 * Absent + rangs;
    return C::Unite().Valeur(n, &TContrainteMatiereClasse::MaxHeures) * Absent + rangs;
  }
  return rangs;
}

bool OrdreSecondSouris(int ySouris, int hautCellule, int hauteurCellule) {
  // The middle itself belongs to the first order. For a cell starting at 100 with height 21, the
  // half is 10: 110 is the first order, 111 the second.
  return ySouris > hautCellule + hauteurCellule / 2;
}

bool BasculerPaire(std::uint32_t classe, const TPaireClasse& p, std::uint8_t genre,
                   bool secondOrdre) {
  if (classe == 0 || genre > C::SuccessionInterdite) return false;
  // The second order is kept only for a succession between two different subjects; otherwise the
  // request falls back to the first.
  const bool second = secondOrdre && genre == C::SuccessionInterdite && !p.UneMatiere();
  // The number comes from the row, which is not updated here: the caller must build the row again
  // before toggling it a second time.
  const std::uint32_t n = Regle(p, genre, second);
  const bool ok = n ? Supprimer(n) : CreerDansOrdre(classe, p, genre, second, 0);
  Recalculer({classe});
  return ok;
}

// Follows the same cases as DefinirMaximum, but takes the rule's number from the row's first order
// instead of looking it up.
bool DefinirMaximumPaire(std::uint32_t classe, const TPaireClasse& p, std::uint8_t genre,
                         std::int32_t places) {
  if (classe == 0 || (genre != C::MaxDemiJournee && genre != C::MaxJournee) || places < 0)
    return false;
  const std::uint32_t n = p.Premier[genre];
  if (n == 0 && places == 0) return true;
  const bool ok = places == 0 ? Supprimer(n)
                  : n         ? C::ModifierMaxHeuresContrainteMatiereClasse(n, places)
                              : CreerDansOrdre(classe, p, genre, false, places);
  Recalculer({classe});
  return ok;
}

// Sets one kind on several pairs, for a succession in both orders. A value of 0 deletes the rule.
// Another value is the maximum itself for the two maximum kinds, and simply means present for the
// others, where an existing rule is left as it is. The class is recalculated once, after the last
// pair.
void SaisirPaires(std::uint32_t classe, const std::vector<TPaireClasse>& paires, std::uint8_t genre,
                  std::int32_t valeur) {
  if (classe == 0 || genre >= NombreGenres) return;
  const bool maximum = genre >= C::MaxDemiJournee;
  for (const TPaireClasse& p : paires)
    for (int o = 0; o < NombreOrdres(p, genre); ++o) {
      const bool second = o == 1;
      // The rule found again: an earlier pair's change may have taken it.
      const std::uint32_t a = second ? p.Matiere2 : p.Matiere1;
      const std::uint32_t b = second ? p.Matiere1 : p.Matiere2;
      std::uint32_t n = 0;
      {
        // The inner block ends the guard before the write below, which needs to move the current
        // record or delete it.
        TGardePosition garde(C::Unite());
        if (C::AllerALaContrainteMatiereClasse(classe, a, b, genre)) n = C::Unite().NumeroCourant();
      }
      if (valeur == 0) {
        if (n) Supprimer(n);
      } else if (maximum && n) {
        C::ModifierMaxHeuresContrainteMatiereClasse(n, valeur);
      } else if (n == 0) {
        CreerDansOrdre(classe, p, genre, second, maximum ? valeur : 0);
      }
    }
  Recalculer({classe});
}

// True when no pair lacks the rule, a succession needing both orders between two subjects. An
// empty list gives false. It reads the numbers held in the rows, not the store.
bool PairesOntLeGenre(const std::vector<TPaireClasse>& paires, std::uint8_t genre) {
  if (paires.empty() || genre >= NombreGenres) return false;
  for (const TPaireClasse& p : paires)
    for (int o = 0; o < NombreOrdres(p, genre); ++o)
      if (!Regle(p, genre, o == 1)) return false;
  return true;
}

// Tries the classes in turn and stops at the first where the rule is created, returning that
// class. With {0, 12, 15}, 0 is skipped, and 15 is tried only if the creation fails for 12. The
// result is 0 when none took it.
std::uint32_t CreerPaire(const std::vector<std::uint32_t>& classes, std::uint32_t m1,
                         std::uint32_t m2) {
  if (m1 == 0 || m2 == 0) return 0;
  for (const std::uint32_t classe : classes)
    if (classe != 0 &&
        C::CreerContrainteMatiereClasse(classe, m1, m2, C::MemeJournee, 0, true, false)) {
      Recalculer({classe});
      return classe;
    }
  return 0;
}

void SupprimerPaire(std::uint32_t classe, const TPaireClasse& p) {
  if (classe == 0) return;
  for (int g = 0; g < NombreGenres; ++g) {
    const auto genre = static_cast<std::uint8_t>(g);
    // Each rule looked up again: deleting one takes its twin with it.
    for (const bool second : {false, true}) {
      // The second order is looked up only where it can be a separate rule, a succession between
      // two different subjects.
      if (second && (genre != C::SuccessionInterdite || p.UneMatiere())) continue;
      std::uint32_t n = 0;
      {
        TGardePosition garde(C::Unite());
        if (C::AllerALaContrainteMatiereClasse(classe, second ? p.Matiere2 : p.Matiere1,
                                               second ? p.Matiere1 : p.Matiere2, genre))
          n = C::Unite().NumeroCourant();
      }
      // When the lookup found nothing, n is 0 and Supprimer returns without touching the store.
      Supprimer(n);
    }
  }
  Recalculer({classe});
}

// Declares the hook that Recalculer calls, so that another module can install it.
void Initialiser() {
  Crochets::Declarer("WinCntMatiere::Services", "zem_ui_courses", Services,
                     {ZEM_CROCHET(TServices, RecalculerViolations, "ViolationsZEM")});
}

// Its installer may start before it: what it installed stays until here.
void Finaliser() { Services = {}; }

}  // namespace zem::WinCntMatiere
