/*
 * Keeps the rows of the poles list, applies the changes made to poles and their teachers, and
 * computes the layout of the pole planning. ConstruireListePoles fills one shared vector and sorts
 * it; the row functions then read it, and it is not updated by the changes, so it has to be
 * rebuilt after them. Changes go to the pole and relation tables, with a coordinator kept among
 * his pole's teachers. The planning functions work on the days held in a TJoursPole.
 */
#include "ui/resources/replacements/WinAffPoleDisciplinaire.h"

#include <algorithm>

#include "model/UniteTable.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPoleDisciplinaire.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationProfPoleDisciplinaire.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinRessource.h"
#include "ui/lists/WinTri.h"

namespace zem::WinAffPoleDisciplinaire {

namespace {

namespace PD = WinPoleDisciplinaire;
namespace RP = WinRelationProfPoleDisciplinaire;

// The one store behind all the row functions; a pointer given by Ligne is void once the rows are
// rebuilt, sorted or cleared.
std::vector<TLignePole>& Rangees() {
  static std::vector<TLignePole> rangees;
  return rangees;
}

// The rank of each pole in label order, by pole number.
std::vector<std::uint32_t> RangsPoles() {
  // Ranks start at 1, so 0 is left for a pole number that the walk did not meet.
  std::vector<std::uint32_t> rangs;
  std::uint32_t rang = 0;
  PD::Unite().Parcourir(PD::IndexLibelle, [&] {
    const std::uint32_t n = PD::Unite().NumeroCourant();
    if (rangs.size() <= n) rangs.resize(n + 1, 0);
    rangs[n] = ++rang;
    return false;
  });
  return rangs;
}

// Blanks are trimmed before the cut, so leading ones do not use up the 30 characters: "  Arts "
// gives "Arts". A text of blanks alone gives an empty label.
std::string Elaguer(const std::string& texte) {
  const std::size_t debut = texte.find_first_not_of(" \t");
  if (debut == std::string::npos) return {};
  const std::size_t fin = texte.find_last_not_of(" \t");
  return texte.substr(debut, fin - debut + 1).substr(0, 30);
}

}  // namespace

void ConstruireListePoles(std::uint8_t colonne) {
  std::vector<TLignePole>& r = Rangees();
  r.clear();
  // The old rows are already cleared here, so a table that is not open leaves an empty list.
  if (!PD::Unite().Handle()) return;
  const std::vector<std::uint32_t> rangs = RangsPoles();
  std::vector<std::pair<std::uint32_t, std::uint32_t>> poles;  // (Ident, number)
  PD::Unite().Parcourir(0, [&] {
    poles.emplace_back(PD::Unite().Tampon()->Ident, PD::Unite().NumeroCourant());
    return false;
  });
  // Pairs compare by Ident, then by number, which fixes the order of rows that later get equal
  // sort keys.
  std::sort(poles.begin(), poles.end());
  for (const auto& [ident, n] : poles) {
    TLignePole l;
    l.Pole = n;
    l.RangPole = n < rangs.size() ? rangs[n] : 0;
    const std::uint32_t coordinateur = PD::Unite().Valeur(n, &TPoleDisciplinaire::Coordinateur);
    // A missing coordinator, or one who no longer exists, gets rank 0 and so sorts before the
    // ranked ones.
    l.RangCoordinateur = coordinateur != 0 && WinProfesseur::ExisteProfesseur(coordinateur)
                             ? WinRessource::RangRessource(TGenreRessource::Professeur, coordinateur)
                             : 0;
    r.push_back(l);
  }
  // Any column other than the coordinator's falls back to the label, whereas TrierListePoles
  // ignores an unknown column.
  TrierListePoles(colonne == ColonneCoordinateur ? ColonneCoordinateur : ColonneLibelle);
}

void DetruireListePoles() { Rangees().clear(); }

void TrierListePoles(std::uint8_t colonne) {
  std::vector<TLignePole>& r = Rangees();
  if (colonne != ColonneLibelle && colonne != ColonneCoordinateur) return;
  for (TLignePole& l : r)
    l.CleTri = static_cast<std::int32_t>(colonne == ColonneLibelle ? l.RangPole : l.RangCoordinateur);
  // Equal keys keep the order in which the rows were added.
  std::stable_sort(r.begin(), r.end(),
                   [](const TLignePole& a, const TLignePole& b) { return a.CleTri < b.CleTri; });
}

// The entry at index 0 is left out of the count, and the test for empty keeps the subtraction from
// wrapping round.
std::size_t NombreLignes() { return Rangees().empty() ? 0 : Rangees().size() - 1; }

// Lines run from 1 to NombreLignes(); any other number gives null.
const TLignePole* Ligne(std::size_t ligne) {
  const std::vector<TLignePole>& r = Rangees();
  return ligne >= 1 && ligne < r.size() ? &r[ligne] : nullptr;
}

// 0 means not found, which is never a valid line.
std::size_t LigneDuPole(std::uint32_t pole) {
  const std::vector<TLignePole>& r = Rangees();
  for (std::size_t i = 1; i < r.size(); ++i)
    if (r[i].Pole == pole) return i;
  return 0;
}

bool CreerPole(const std::string& libelle) {
  if (!PD::CreerPoleDisciplinaire(Elaguer(libelle))) return false;
  // The creation leaves the new pole as the current record, so its number must be read before
  // anything moves in that table.
  PD::PoleDisciplinaireSelectionne = PD::Unite().NumeroCourant();
  return true;
}

bool ModifierLibellePole(std::uint32_t pole, const std::string& libelle) {
  if (!PD::ExistePoleDisciplinaire(pole)) return false;
  const std::string texte = Elaguer(libelle);
  // A label of another pole, case ignored, is refused before anything changes.
  {
    // The search moves the current record. The braces end the guard's life before the label is
    // changed.
    TGardePosition garde(PD::Unite());
    if (PD::AllerAuPoleDisciplinaireDeLibelle(texte) && PD::Unite().NumeroCourant() != pole)
      return false;
  }
  return PD::ModifierLibellePoleDisciplinaire(pole, texte);
}

bool ChoisirCoordinateur(std::uint32_t pole, std::uint32_t professeur) {
  if (!PD::ModifierCoordinateurPoleDisciplinaire(pole, professeur)) return false;
  // The coordinator must also be one of the pole's teachers, so the relation is added if he lacks
  // it. Note that the test takes the pole first and the creation takes the teacher first.
  if (professeur != 0 && professeur != WinProfesseur::NumeroProfesseurParDefaut() &&
      !RP::ExisteRelationProfPole(pole, professeur))
    RP::CreerRelationProfPole(professeur, pole);
  return true;
}

bool SupprimerPole(std::uint32_t pole) {
  if (!PD::ExistePoleDisciplinaire(pole) || !PD::SupprimerPoleDisciplinaire(pole)) return false;
  // Keeps the selection from pointing to a deleted pole.
  if (PD::PoleDisciplinaireSelectionne == pole) PD::PoleDisciplinaireSelectionne = 0;
  return true;
}

// Replaces the pole's teachers rather than adding to them. The result is not a success flag: true
// says that the coordinator was not among the new teachers and gave way to the default one.
bool DefinirProfesseursDuPole(std::uint32_t pole, const std::vector<std::uint32_t>& professeurs) {
  if (!PD::ExistePoleDisciplinaire(pole)) return false;
  RP::SupprimerRelationsDuPole(pole);
  const std::uint32_t parDefaut = WinProfesseur::NumeroProfesseurParDefaut();
  for (std::uint32_t p : professeurs)
    if (p != parDefaut) RP::CreerRelationProfPole(p, pole);
  const std::uint32_t coordinateur = PD::Unite().Valeur(pole, &TPoleDisciplinaire::Coordinateur);
  // A pole without coordinator keeps none.
  if (coordinateur == 0 || coordinateur == parDefaut) return false;
  // Tested after the new relations are made: with coordinator 4, the list {4, 9} keeps him and {9}
  // removes him.
  if (RP::ExisteRelationProfPole(pole, coordinateur)) return false;
  PD::ModifierCoordinateurPoleDisciplinaire(pole, parDefaut);
  return true;
}

// The teachers are ordered by their resource rank, with the number deciding between equal ranks.
std::vector<std::uint32_t> ProfesseursDuPole(std::uint32_t pole) {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> rangs;
  RP::ParcourirProfesseursDuPole(pole, [&] {
    const std::uint32_t n = WinProfesseur::Unite().NumeroCourant();
    rangs.emplace_back(WinRessource::RangRessource(TGenreRessource::Professeur, n), n);
    return false;
  });
  std::sort(rangs.begin(), rangs.end());
  std::vector<std::uint32_t> v;
  for (const auto& r : rangs) v.push_back(r.second);
  return v;
}

std::string LibellePole(std::uint32_t pole) {
  return PD::ExistePoleDisciplinaire(pole) ? std::string(PD::Unite().Valeur(pole, &TPoleDisciplinaire::Libelle))
                                           : std::string();
}

// ---- Planning

void ReinitialiserPlanningPole() {
  // Days count from 0: a week of 5 gives days 0 to 4. Without a usable week length, six days are
  // taken, 0 to 5.
  const std::int32_t jours = WinPreference::InfosBaseCourante().JoursParSemaine;
  JoursPole.Premier = 0;
  JoursPole.Dernier = jours > 0 ? jours - 1 : 5;
  JoursPole.Nombre = jours > 0 ? jours : 6;
}

void ChangerPremierJour(TJoursPole& jours, int premier) {
  jours.Premier = premier;
  // The range never turns round: from days 0 to 2, a first day of 4 gives 4 to 4.
  if (jours.Dernier < premier) jours.Dernier = premier;
}

void ChangerDernierJour(TJoursPole& jours, int dernier) {
  jours.Dernier = dernier;
  if (dernier < jours.Premier) jours.Premier = dernier;
}

int LignesVisibles(int lignes, int hauteurGrille) {
  // A row counts for 25 in height. Up to 11 rows always give 12, whatever the height; beyond that
  // the smaller number wins, so 20 rows in a height of 400 show 16.
  const int place = std::max(hauteurGrille, 0) / 25;
  if (lignes <= 11) return 12;
  return lignes < place ? lignes : place;
}

// One column per place of each day. Days 1 to 3 with 8 places make 24 columns, of which 16 are
// visible when Nombre is 2.
TDispositionPlanning DispositionPlanning(const TJoursPole& jours, int placesParJour,
                                         int professeurs, int hauteurGrille) {
  TDispositionPlanning d;
  const int n = std::max(jours.Dernier - jours.Premier + 1, 0);
  const int p = std::max(placesParJour, 0);
  d.Colonnes = n * p;
  d.ColonnesVisibles = std::min(n, std::max(jours.Nombre, 0)) * p;
  d.Lignes = professeurs;
  d.LignesVisibles = LignesVisibles(professeurs, hauteurGrille);
  return d;
}

std::string TitreColonne(int colonne, int premierJour, int placesParJour) {
  // Only the middle column of each day bears its name: with 8 places, column 12 is the middle of
  // the second day, as 12 % 8 is 4, and the other columns get an empty title.
  if (placesParJour <= 0 || colonne < 0 || colonne % placesParJour != placesParJour / 2) return {};
  std::string texte;
  WinJoursOuvres::NomDuJourOuvre(premierJour + colonne / placesParJour, texte);
  return texte;
}

void Initialiser() {
  DetruireListePoles();
  JoursPole = TJoursPole{};
  WinTri::Services.TrierListePoles = &TrierListePoles;
}

// The sort hook is removed before the rows go, so the lists' sort no longer leads here.
void Finaliser() {
  WinTri::Services.TrierListePoles = nullptr;
  DetruireListePoles();
}

}  // namespace zem::WinAffPoleDisciplinaire
