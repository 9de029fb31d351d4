// The summary of the selected courses: the chain of nodes by category and
// their counts, the duration and week kind as courses come and go, the
// single-group test of one course, the walks of the chain and the choice
// of the resource to show.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "CoursDeTest.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinMatiere.h"

namespace zem::tests::rubri {
namespace {

namespace R = WinRubri;
using Noeuds = std::vector<std::vector<std::int32_t>>;  // (category, number, count)

class Selection : public EcoleAvecCours {
 protected:
  void SetUp() override {
    EcoleAvecCours::SetUp();
    R::ReinitialiserSelection(s_);
  }
  Noeuds Chaine() const {
    Noeuds v;
    for (const TNoeudSelection* n = s_.Noeuds.get(); n; n = n->Suivant.get())
      if (n->Numero != 0) v.push_back({n->Categorie, n->Numero, n->Compte});
    return v;
  }
  void Ajouter(std::uint32_t cours, bool calculer = false) {
    R::AjouterCoursASelection(cours, calculer, s_, Annee());
  }
  void Retirer(std::uint32_t cours) { R::RetirerCoursDeSelection(cours, false, s_, Annee()); }
  void Modifier(std::uint32_t cours, const std::function<void(TCours&)>& m) {
    ASSERT_TRUE(WinCours::AllerAuCours(cours));
    m(*WinCours::Unite().Tampon());
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  }
  static std::int32_t I(std::uint32_t n) { return static_cast<std::int32_t>(n); }

  TSelectionCours s_;
};

TEST_F(Selection, AResetSelectionHoldsTheSixHeadersOneHourAndBothWeekKinds) {
  EXPECT_EQ(s_.NombreNoeuds, 6);
  EXPECT_EQ(s_.DebutCategorie, (std::array<std::int32_t, 6>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(s_.NombreParCategorie, (std::array<std::int32_t, 6>{1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(s_.Semaine, 2);
  EXPECT_EQ(s_.Duree, WinPreference::InfosBaseCourante().PlacesParHeure);
  EXPECT_TRUE(Chaine().empty());
  std::uint8_t categorie = 9;
  std::string texte = "x";
  EXPECT_TRUE(R::CategorieDuRang(4, s_, categorie, texte));
  EXPECT_EQ(categorie, R::CategorieClasse);
  EXPECT_TRUE(texte.empty());
  // The program-wide selection is reset when the main base's working data
  // is made: the fixture's base starts with it holding no course.
  EXPECT_EQ(R::SelectionCourante().NombreNoeuds, 6);
  EXPECT_EQ(R::SelectionCourante().Semaine, 2);
  EXPECT_EQ(R::SelectionCourante().Cours.Nombre, 0u);
}

TEST_F(Selection, NodesAreGroupedByCategoryAndCountTheirUses) {
  Ajouter(c1_);
  Ajouter(c2_);
  // The same course again changes nothing.
  Ajouter(c1_);
  const std::int32_t m = I(maths_);
  EXPECT_EQ(Chaine(), (Noeuds{{0, m, 2},
                              {1, I(dupont_), 2},
                              {1, I(martin_), 1},
                              {2, I(e_.euro), 1},
                              {3, I(e_.c5B), 1},
                              {3, I(e_.c6A), 1},
                              {4, I(e_.anglais), 1},
                              {5, I(s1_), 1}}));
  EXPECT_EQ(s_.NombreNoeuds, 14);
  EXPECT_EQ(s_.DebutCategorie, (std::array<std::int32_t, 6>{1, 3, 6, 8, 11, 13}));
  EXPECT_EQ(s_.Cours.Nombre, 2u);
  // A teacher linked twice to one course counts twice.
  Lier(c2_, martin_, GProf);
  Lier(c2_, martin_, GProf, Semaines(1, 10));
  TSelectionCours autre;
  R::ReinitialiserSelection(autre);
  R::AjouterCoursASelection(c2_, false, autre, Annee());
  ASSERT_NE(R::ChercherNoeudDeGenre(0, I(martin_), autre.Noeuds.get()), nullptr);
  EXPECT_EQ(R::ChercherNoeudDeGenre(0, I(martin_), autre.Noeuds.get())->Compte, 2);
  // Only the links meeting the weeks.
  TSelectionCours debut;
  R::ReinitialiserSelection(debut);
  R::AjouterCoursASelection(c2_, false, debut, Semaines(20, 30));
  EXPECT_EQ(R::ChercherNoeudDeGenre(0, I(martin_), debut.Noeuds.get())->Compte, 1);
}

TEST_F(Selection, RemovingCoursesLowersTheirNodesAndTheSumsTheyMade) {
  Modifier(c1_, [](TCours& c) {
    c.Duree = 3;
    c.Periode = 0;  // week A
  });
  Modifier(c2_, [](TCours& c) {
    c.Duree = 2;
    c.Periode = 1;  // week B
    c.EstExtrait = true;
  });
  Ajouter(c1_);
  Ajouter(c2_);
  EXPECT_EQ(s_.Semaine, 0);
  EXPECT_EQ(s_.Duree, 5);
  const std::int32_t extraite = s_.DureeExtraite;
  EXPECT_EQ(extraite, 2);
  Retirer(c1_);
  EXPECT_EQ(s_.Semaine, 1);
  EXPECT_EQ(s_.Duree, 2);
  EXPECT_EQ(Chaine(), (Noeuds{{0, I(maths_), 1}, {1, I(dupont_), 1}, {3, I(e_.c6A), 1}}));
  // A course not in the selection: nothing.
  Retirer(c1_);
  EXPECT_EQ(s_.Duree, 2);
  // The last one: one hour, both kinds, the extracted duration kept.
  Retirer(c2_);
  EXPECT_EQ(s_.Duree, WinPreference::InfosBaseCourante().PlacesParHeure);
  EXPECT_EQ(s_.Semaine, 2);
  EXPECT_EQ(s_.DureeExtraite, extraite);
  EXPECT_TRUE(Chaine().empty());
  EXPECT_EQ(s_.NombreNoeuds, 6);
}

TEST_F(Selection, ASingleCourseOfOneGroupAndItsComponentsIsOfThatGroupAlone) {
  const std::uint32_t cours = Cours(WinCours::Enseignement);
  Lier(cours, dupont_, GProf);
  Lier(cours, e_.euro, GGroupe);
  Lier(cours, e_.c5B, GClasse);
  Lier(cours, e_.anglais, GPartie);
  Ajouter(cours, true);
  EXPECT_TRUE(s_.GroupeSeul);
  // Each resource node has its occupation.
  for (const TNoeudSelection* n = s_.Noeuds.get(); n; n = n->Suivant.get())
    EXPECT_EQ(n->Occupation.Allouee(), n->Numero != 0 && n->Categorie != 0);
  // A class that is not of the group.
  Lier(cours, e_.c6A, GClasse);
  R::ReinitialiserSelection(s_);
  Ajouter(cours, true);
  EXPECT_FALSE(s_.GroupeSeul);
  // Two courses: the nodes are not computed.
  R::ReinitialiserSelection(s_);
  Ajouter(c1_, true);
  EXPECT_TRUE(s_.GroupeSeul);
  Ajouter(c2_, true);
  EXPECT_FALSE(s_.GroupeSeul);
}

TEST_F(Selection, TheChainIsWalkedByCategoryAndRank) {
  Ajouter(c1_);
  TNoeudSelection* tete = s_.Noeuds.get();
  // The classes: their header, then 5B.
  TNoeudSelection* entete = R::NoeudDeCategorie(1, R::CategorieClasse, s_);
  ASSERT_NE(entete, nullptr);
  EXPECT_EQ(entete->Numero, 0);
  EXPECT_EQ(entete->Categorie, R::CategorieClasse);
  EXPECT_EQ(R::NoeudDeCategorie(2, R::CategorieClasse, s_)->Numero, I(e_.c5B));
  EXPECT_EQ(R::RangDuNoeud(tete, entete), s_.DebutCategorie[R::CategorieClasse]);
  EXPECT_EQ(R::RangDuNoeud(tete, nullptr), 1);
  EXPECT_EQ(R::NiemeNoeud(3, entete)->Categorie, R::CategoriePartie);
  EXPECT_EQ(R::NiemeNoeud(100, tete), nullptr);
  std::uint8_t categorie = 0;
  std::string texte;
  EXPECT_FALSE(R::CategorieDuRang(s_.DebutCategorie[R::CategorieClasse] + 1, s_, categorie, texte));
  EXPECT_EQ(categorie, R::CategorieClasse);
  EXPECT_EQ(R::ChercherNoeud(I(maths_), 0, R::CategorieMatiere, tete)->Compte, 1);
  EXPECT_EQ(R::ChercherNoeud(I(maths_), 1, R::CategorieMatiere, tete), nullptr);
  // Lowered to nothing, or taken away, a node leaves the chain.
  R::DiminuerNoeud(I(s1_), 0, 1, R::CategorieSalle, false, s_);
  R::DiminuerNoeud(I(dupont_), 0, 0, R::CategorieProfesseur, true, s_);
  EXPECT_EQ(R::ChercherNoeudDeGenre(4, I(s1_), tete), nullptr);
  EXPECT_EQ(R::ChercherNoeudDeGenre(0, I(dupont_), tete), nullptr);
  EXPECT_EQ(s_.NombreNoeuds, 11);
  EXPECT_EQ(s_.DebutCategorie, (std::array<std::int32_t, 6>{1, 3, 5, 7, 9, 11}));
  // The default records.
  R::AjouterNoeud(I(WinMatiere::NumeroMatiereParDefaut()), 0, 1, R::CategorieMatiere, s_);
  R::AjouterNoeud(I(WinSalle::NumeroSalleParDefaut()), 0, 1, R::CategorieSalle, s_);
  EXPECT_TRUE(R::EstNoeudParDefaut(
      R::ChercherNoeud(I(WinMatiere::NumeroMatiereParDefaut()), 0, R::CategorieMatiere, tete)));
  EXPECT_TRUE(
      R::EstNoeudParDefaut(R::ChercherNoeudDeGenre(4, I(WinSalle::NumeroSalleParDefaut()), tete)));
  EXPECT_FALSE(R::EstNoeudParDefaut(R::ChercherNoeudDeGenre(3, I(e_.c5B), tete)));
}

// One node taken out of the chain by itself: the two nodes of a subject
// under two modalities, one goes and the other stays; a header or a node of
// another chain leaves everything as it was.
TEST_F(Selection, ANodeIsTakenOutByItselfWhateverItsSubKey) {
  Ajouter(c1_);
  R::AjouterNoeud(I(maths_), 2, 1, R::CategorieMatiere, s_);
  const std::int32_t noeuds = s_.NombreNoeuds;
  const auto debuts = s_.DebutCategorie;
  R::RetirerNoeud(R::NoeudDeCategorie(1, R::CategorieSalle, s_), s_);
  TSelectionCours autre;
  R::ReinitialiserSelection(autre);
  R::AjouterNoeud(I(maths_), 2, 1, R::CategorieMatiere, autre);
  R::RetirerNoeud(R::ChercherNoeud(I(maths_), 2, R::CategorieMatiere, autre.Noeuds.get()), s_);
  R::RetirerNoeud(nullptr, s_);
  EXPECT_EQ(s_.NombreNoeuds, noeuds);
  R::RetirerNoeud(R::ChercherNoeud(I(maths_), 2, R::CategorieMatiere, s_.Noeuds.get()), s_);
  EXPECT_EQ(s_.NombreNoeuds, noeuds - 1);
  EXPECT_EQ(s_.NombreParCategorie[R::CategorieMatiere], 2);
  EXPECT_EQ(s_.DebutCategorie[R::CategorieProfesseur], debuts[R::CategorieProfesseur] - 1);
  EXPECT_EQ(R::ChercherNoeud(I(maths_), 2, R::CategorieMatiere, s_.Noeuds.get()), nullptr);
  EXPECT_NE(R::ChercherNoeud(I(maths_), 0, R::CategorieMatiere, s_.Noeuds.get()), nullptr);
  R::LibererContenuSelection(&autre);
}

// A subject's name with its election modality, cut from its end to fit.
TEST(TexteAvecModalite, TheModalityFollowsTheNameCutToTheWidth) {
  const auto caracteres = [](const std::string& t) { return static_cast<int>(t.size()); };
  struct Cas {
    std::string nom;
    std::int32_t sousCle;
    int largeur;
    std::string attendu;
  } cas[] = {
      {"MATHS - Maths", 0, 100, "MATHS - Maths"},   {"MATHS - Maths", 1, 100, "MATHS - Maths (S) "},
      {"MATHS - Maths", 2, 100, "MATHS - Maths (O) "}, {"MATHS - Maths", 3, 100, "MATHS - Maths (F) "},
      {"MATHS - Maths", 4, 100, "MATHS - Maths (N) "}, {"MATHS - Maths", 5, 100, "MATHS - Maths"},
      {"MATHS - Maths", 2, 10, "MATH (O) "},          {"MATHS - Maths", 0, 6, "MATHS"},
      {"MATHS", 2, 3, " (O) "},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(R::TexteAvecModalite(c.nom, c.sousCle, caracteres, c.largeur), c.attendu)
        << c.nom << " " << c.sousCle << " " << c.largeur;
  EXPECT_EQ(R::TexteAvecModalite("MATHS - Maths", 1, nullptr, 0), "MATHS - Maths (S) ") << "no measure";
}

TEST_F(Selection, TheResourceShownIsTheLastOneOrOneOfThePreferredGenre) {
  R::AjouterCoursASelection(c1_, false, R::SelectionCourante(), Annee());
  std::vector<std::pair<std::uint8_t, std::uint32_t>> montrees;
  R::Services.AfficherRessource = [&](std::uint8_t g, std::uint32_t n) {
    montrees.emplace_back(g, n);
  };
  std::pair<std::uint8_t, std::uint32_t> derniere{0, 0};
  std::uint8_t prefere = 2;
  R::Services.DerniereRessourceAffichee = [&](std::uint8_t& g, std::uint32_t& n) {
    g = derniere.first;
    n = derniere.second;
    return n != 0;
  };
  R::Services.GenrePrefere = [&] { return prefere; };
  struct Cas {
    const char* Nom;
    std::pair<std::uint8_t, std::uint32_t> Derniere;
    std::uint8_t Prefere;
    std::pair<std::uint8_t, std::uint32_t> Montree;
  };
  const Cas cas[] = {
      {"the last one shown", {4, s1_}, 2, {4, s1_}},
      {"the last one is not in the selection", {4, s2_}, 0, {0, dupont_}},
      {"a class", {0, 0}, 2, {2, e_.c5B}},
      {"a part", {0, 0}, 3, {3, e_.anglais}},
      {"a group", {0, 0}, 1, {1, e_.euro}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    derniere = k.Derniere;
    prefere = k.Prefere;
    montrees.clear();
    R::AfficherRessourceDeSelection(R::SelectionCourante());
    ASSERT_EQ(montrees.size(), 1u);
    EXPECT_EQ(montrees[0], k.Montree);
    EXPECT_EQ(WinRelationCoursRessource::UniteDuGenre(k.Montree.first)->NumeroCourant(),
              k.Montree.second);
  }
}

// The creation window's selection is loaded from the program-wide one: two
// subjects stay, of three the first alone.
TEST_F(Selection, TheCreationWindowKeepsTwoSubjectsOrTheFirstOfMore) {
  std::vector<std::uint32_t> matieres{maths_};
  for (const char* code : {"FR", "AN"}) {
    ASSERT_TRUE(WinMatiere::CreerMatiere(code, code));
    matieres.push_back(WinMatiere::Unite().NumeroCourant());
  }
  WinDomaine::SemainesSelectionnees = Annee();
  for (const std::size_t nombre : {std::size_t{2}, std::size_t{3}}) {
    SCOPED_TRACE(nombre);
    TSelectionCours& courante = R::SelectionCourante();
    R::ReinitialiserSelection(courante);
    for (std::size_t i = 0; i < nombre; ++i) {
      const std::uint32_t c = Cours(WinCours::Enseignement);
      ASSERT_TRUE(WinCours::ModifierMatiereCoursCourant(matieres[i]));
      R::AjouterCoursASelection(c, false, courante, Annee());
    }
    TSelectionCours s;
    R::ReinitialiserSelection(s);
    R::ChargerSelectionCourante(s);
    EXPECT_EQ(s.Cours.Nombre, nombre);
    std::vector<std::int32_t> gardees;
    for (const TNoeudSelection* n = s.Noeuds.get(); n; n = n->Suivant.get())
      if (n->Categorie == R::CategorieMatiere && n->Numero != 0) gardees.push_back(n->Numero);
    EXPECT_EQ(gardees.size(), nombre == 2 ? 2u : 1u);
    EXPECT_EQ(s.NombreParCategorie[R::CategorieMatiere],
              static_cast<std::int32_t>(gardees.size()) + 1);
  }
}

// Preparing it keeps one group; the classes and parts beyond the first come
// back once each, a class with every part of it.
TEST_F(Selection, TheCreationWindowKeepsOneGroupAndPutsBackTheOtherClassesWithTheirParts) {
  WinDomaine::SemainesSelectionnees = Annee();
  const std::uint32_t soutien = Cours(WinCours::Enseignement);
  Lier(soutien, e_.soutien, GGroupe);
  Lier(soutien, e_.g1, GPartie);
  TSelectionCours& courante = R::SelectionCourante();
  R::ReinitialiserSelection(courante);
  for (const std::uint32_t c : {c1_, c2_, soutien})
    R::AjouterCoursASelection(c, false, courante, Annee());
  R::PreparerSelectionDeCreation(s_);
  const Noeuds chaine = Chaine();
  const auto de = [&](std::uint8_t categorie) {
    std::vector<std::pair<std::int32_t, std::int32_t>> v;
    for (const auto& n : chaine)
      if (n[0] == categorie) v.emplace_back(n[1], n[2]);
    return v;
  };
  EXPECT_EQ(de(R::CategorieGroupe).size(), 1u);
  // 5B first, kept as it was; 6A put back with a count of 1.
  EXPECT_EQ(de(R::CategorieClasse),
            (std::vector<std::pair<std::int32_t, std::int32_t>>{{I(e_.c5B), 1}, {I(e_.c6A), 1}}));
  // The first part kept; the parts of 6A put back once each.
  std::vector<std::pair<std::int32_t, std::int32_t>> parties = de(R::CategoriePartie);
  std::sort(parties.begin() + 1, parties.end());
  std::vector<std::pair<std::int32_t, std::int32_t>> attendues;
  for (const std::uint32_t p : {e_.anglais, e_.allemand, e_.g1, e_.g2})
    if (I(p) != parties.front().first) attendues.emplace_back(I(p), 1);
  std::sort(attendues.begin(), attendues.end());
  attendues.insert(attendues.begin(), parties.front());
  EXPECT_EQ(parties, attendues);
}

}  // namespace
}  // namespace zem::tests::rubri
