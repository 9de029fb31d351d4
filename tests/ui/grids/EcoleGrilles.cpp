/*
 * Builds the base, school records and rules the grid tests run on, through the model's own create
 * and modify calls. Those calls work on a current record per table, so a step that creates or
 * selects a record comes just before the one that reads its number or edits its buffer. The base
 * sits in slot 0 and the relaxations in a shared set, so both are put in place by constructors and
 * undone by destructors. Grid rows are turned into sorted tuples that compare with plain equality.
 */
#include "EcoleGrilles.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "framework/Version.h"
#include "generateur/Generateur.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationAssouplissementMatiereRessource.h"
#include "model/relations/WinViolation.h"
#include "model/relations/WinRelationCours.h"
#include "model/relations/WinReseau.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "solver/base/AssouplissementsDeLaBase.h"
#include "solver/placement/violations/WinDefViolations.h"
#include "store/NetBase.h"
#include "store/WinBase.h"
#include "store/Xi.h"

namespace zem::tests {

// The version and the table declaration hook are static settings, filled in before the base is
// created.
BaseDesGrilles::BaseDesGrilles() {
  Version::VersionBase = Version::Creer("ZEM", 12, 0, 9, 2);
  WinBase::Services.DeclarerTables = &WinReseau::DeclarerTables;
  generateur::NouvelleBase(0);
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  infos.SemainesAnnee = AnneeEntiere;
  infos.SemainesQ1 = infos.SemainesQ2 = TypeDomaineHebdomadaire{};
  // Odd weeks go to the first set and even weeks to the second: week 1 to SemainesQ1, week 52 to
  // SemainesQ2, 26 in each. Both are emptied just above, so no week is in both.
  for (int w = 1; w <= 52; ++w) (w % 2 ? infos.SemainesQ1 : infos.SemainesQ2).Inclure(w);
  WinDomaine::SemainesSelectionnees = AnneeEntiere;
}

BaseDesGrilles::~BaseDesGrilles() {
  generateur::LibererBase(0);
  NetBase::BaseCourante = 0;
}

EcoleGrilles::EcoleGrilles() {
  EXPECT_TRUE(WinMatiere::CreerMatiere("FRA", "Français"));
  Francais = WinMatiere::Unite().NumeroCourant();
  // Colours the current subject, so it must run before the next subject is created.
  EXPECT_TRUE(WinMatiere::ModifierCouleurMatiereMatiereCourante(0x80C0FF));
  EXPECT_TRUE(WinMatiere::CreerMatiere("MATHS", "Mathématiques"));
  Maths = WinMatiere::Unite().NumeroCourant();
  EXPECT_TRUE(WinMatiere::ModifierCouleurMatiereMatiereCourante(0xFFC080));
  Dupont = Professeur("Dupont");
  Martin = Professeur("Martin");
  Bernard = Professeur("Bernard");
  EXPECT_TRUE(WinClasse::CreerClasse("6A"));
  c6A = WinClasse::Unite().NumeroCourant();
  EXPECT_TRUE(WinClasse::CreerClasse("5B"));
  c5B = WinClasse::Unite().NumeroCourant();
  EXPECT_TRUE(WinPartition::CreerPartition("Demi", c6A, false));
  // Kept in a local because both halves must belong to this same partition.
  const std::uint32_t partition = WinPartition::Unite().NumeroCourant();
  EXPECT_TRUE(WinPartieDeClasse::CreerPartieDeClasse("G1", c6A, partition, false));
  g1 = WinPartieDeClasse::Unite().NumeroCourant();
  EXPECT_TRUE(WinPartieDeClasse::CreerPartieDeClasse("G2", c6A, partition, false));
  g2 = WinPartieDeClasse::Unite().NumeroCourant();
  EXPECT_TRUE(WinGroupe::CreerGroupe("Latin"));
  groupe = WinGroupe::Unite().NumeroCourant();
  EXPECT_TRUE(WinSalle::CreerSalle("S101"));
  s101 = WinSalle::Unite().NumeroCourant();
  EXPECT_TRUE(WinSalle::CreerSalle("S102"));
  s102 = WinSalle::Unite().NumeroCourant();
}

std::uint32_t EcoleGrilles::Professeur(const char* nom) {
  EXPECT_TRUE(WinProfesseur::CreerProfesseur(nom, "Léa"));
  return WinProfesseur::Unite().NumeroCourant();
}

// Checks with EXPECT, since ASSERT cannot be used in a function that returns a value. Place 0 is a
// real place; a negative one only writes the week kind, and etat is then ignored.
std::uint32_t EcoleGrilles::Cours(std::uint32_t matiere, std::int32_t duree, std::uint8_t semaine,
                                  const std::vector<std::pair<std::uint8_t, std::uint32_t>>& liens,
                                  std::int32_t place, std::uint8_t etat) {
  EXPECT_TRUE(
      C::CreerCours(C::Enseignement, matiere, WinPonderation::NumeroPonderationParDefaut()));
  const std::uint32_t cours = C::Unite().NumeroCourant();
  EXPECT_TRUE(generateur::CompleterNouveauCours(duree));
  for (const auto& [genre, ressource] : liens)
    EXPECT_TRUE(L::CreerRelation(cours, ressource, genre, AnneeEntiere));
  // Selects the course again after its links are created, so what follows does not depend on what
  // they left current.
  EXPECT_TRUE(C::AllerAuCours(cours));
  if (place >= 0)
    Placer(cours, place, semaine, etat);
  else
    Periode(cours, semaine);
  return cours;
}

// A failed ASSERT leaves only this function: the test is marked failed, but the caller carries on.
void EcoleGrilles::Periode(std::uint32_t cours, std::uint8_t semaine) {
  ASSERT_TRUE(C::AllerAuCours(cours));
  C::Unite().Tampon()->Periode = semaine;
  ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
}

void EcoleGrilles::Placer(std::uint32_t cours, std::int32_t place, std::uint8_t semaine,
                          std::uint8_t etat) {
  ASSERT_TRUE(C::AllerAuCours(cours));
  // Read from the selected course and handed back, so that placing it keeps its own value.
  const bool extrait = C::Unite().Tampon()->EstExtrait;
  if (place < 0)
    C::PlacerCoursCourant(C::NonPlace, extrait, AnneeEntiere, semaine, C::PlaceNonPlace());
  else
    C::PlacerCoursCourant(etat, extrait, AnneeEntiere, semaine, place);
}

// Each child gets its link, then its parent number and its place as given, with no conversion. An
// empty list still marks pere as a parent.
void EcoleGrilles::Filiation(std::uint32_t pere,
                             const std::vector<std::pair<std::uint32_t, std::int32_t>>& fils) {
  for (const auto& [f, place] : fils) {
    ASSERT_TRUE(WinRelationCours::CreerRelationCours(pere, f));
    ASSERT_TRUE(C::AllerAuCours(f));
    TCours& c = *C::Unite().Tampon();
    c.Parente = C::CoursFils;
    c.CoursPere = pere;
    c.Place = place;
    ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  }
  // The loop leaves the last child current, so the parent is selected again before its buffer is
  // changed.
  ASSERT_TRUE(C::AllerAuCours(pere));
  C::Unite().Tampon()->Parente = C::CoursPereDeFils;
  ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
}

GrilleDeTest::GrilleDeTest(int orientation, int largeur, int hauteur)
    : orientation_(orientation), largeur_(largeur), hauteur_(hauteur) {
  // Runs in the body, once the sizes are set and this class's overrides are in force.
  Construire();
}

int GrilleDeTest::LongueurGrille() const {
  return WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParJour;
}

// Both corner cells are included. With 20 x 10 cells, (0, 0) to (0, 0) gives {1, 1, 20, 10} and
// (1, 2) to (2, 3) gives {21, 21, 60, 40}.
TRectangle GrilleDeTest::RectCellules(int c0, int r0, int c1, int r1) const {
  return {c0 * largeur_ + 1, r0 * hauteur_ + 1, (c1 + 1) * largeur_, (r1 + 1) * hauteur_};
}

void GrilleDeTest::InvaliderCellules(int c0, int r0, int c1, int r1) {
  // Holds column and row indexes, not pixels, although the type is a rectangle.
  Invalidees.push_back({c0, r0, c1, r1});
}

std::vector<TBlocEcrit> BlocsEcrits(const TZemJourneeRessource& ligne) {
  std::vector<TBlocEcrit> blocs;
  for (const auto& b : ligne.Blocs())
    blocs.emplace_back(b->Place, b->Duree, b->Semaine, b->ListeCours());
  // Orders by place, then duration, week kind and courses. Courses inside a block stay in the
  // order ListeCours gives.
  std::sort(blocs.begin(), blocs.end());
  return blocs;
}

TBlocEcrit Bloc(std::uint32_t place, std::uint32_t duree, std::uint8_t semaine,
                std::vector<std::uint32_t> cours) {
  // Lets a test name the courses in any order: {7, 3} becomes {3, 7}.
  std::sort(cours.begin(), cours.end());
  return {place, duree, semaine, cours};
}

RegleMatieres::RegleMatieres(std::uint32_t classe, std::uint32_t matiere1,
                             std::uint32_t matiere2, std::uint8_t genreRegle, std::uint8_t code,
                             Options options) {
  TJeuDAssouplissements& jeu = AssouplissementsDeLaBase::AssouplissementsCourants();
  // Saved before anything is changed, as the destructor restores from this copy.
  jeu.Ecrire(bloc_);
  avec_ = jeu.AvecAssouplissement;
  EXPECT_TRUE(WinContrainteMatiereClasse::CreerContrainteMatiereClasse(
      classe, matiere1, matiere2, genreRegle, 0, false, false));
  if (options.BaseAvecAssouplissements) {
    WinViolation::CreerViolationParDefaut();
    EXPECT_NE(WinViolation::NumeroViolationParDefaut(), 0u);
  }
  jeu.AvecAssouplissement = true;
  constexpr std::uint8_t GenreClasse = 2;
  // The cast gives null if the relaxation found is of another type. EXPECT does not stop the
  // constructor, hence the test before use.
  auto* a = dynamic_cast<TAssouplissementSeuilSimple*>(jeu.Trouver(code, GenreClasse, Hebdo::Annee));
  EXPECT_NE(a, nullptr);
  if (a != nullptr) {
    a->Appliquer(options.Applique);
    a->Seuil = 1;
  }
  if (!options.Cochees) return;
  for (const std::uint32_t m : {matiere1, matiere2}) {
    EXPECT_TRUE(WinRelationAssouplissementMatiereRessource::CreerRelationAssouplissement(
        code, GenreClasse, classe, m));
  }
}

RegleMatieres::~RegleMatieres() {
  TJeuDAssouplissements& jeu = AssouplissementsDeLaBase::AssouplissementsCourants();
  jeu.Lire(bloc_);
  // Set after the block is read back, so the saved flag has the last word.
  jeu.AvecAssouplissement = avec_;
}

}  // namespace zem::tests
