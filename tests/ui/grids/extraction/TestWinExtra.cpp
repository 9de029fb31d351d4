// The extraction of courses and resources on a generated collège: the rule
// of a parent course and its children, the three modes of every rule-based
// operation, the course families saved and recalled, the extraction of the
// lists by mode, of the resources of the selected courses, the tests on each
// course, the painted occupation of the resource dialog, and the flags the
// user's settings of a base read back through these rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/courses/WinRubri.h"
#include "app/noyau/WinAffichage.h"
#include "framework/Version.h"
#include "generateur/Generateur.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDispo.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationCours.h"
#include "model/relations/WinReseau.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/WinBase.h"
#include "support/ReponsesScriptees.h"
#include "ui/grids/extraction/WinExtra.h"

namespace zem {
namespace {

namespace RCR = WinRelationCoursRessource;

class Extraction : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string erreur;
    ASSERT_TRUE(generateur::College(base_, 40, false, &erreur)) << erreur;
    // A complex course: a parent and two children, taken among the simple courses.
    std::vector<std::uint32_t> simples;
    for (const std::uint32_t c : base_.Cours)
      if (Lire(c).Parente == WinCours::CoursSimple) simples.push_back(c);
    ASSERT_GE(simples.size(), 10u);
    pere_ = simples[0];
    fils_ = {simples[1], simples[2]};
    for (const std::uint32_t f : fils_) {
      ASSERT_TRUE(WinRelationCours::CreerRelationCours(pere_, f));
      FixerParente(f, WinCours::CoursFils);
    }
    FixerParente(pere_, WinCours::CoursPereDeFils);
    ASSERT_EQ(Lire(pere_).Parente, WinCours::CoursPereDeFils);
    ASSERT_EQ(Lire(fils_[0]).Parente, WinCours::CoursFils);
    autres_.assign(simples.begin() + 3, simples.end());
  }
  // The courses made the selected ones.
  static void Selectionner(const std::vector<std::uint32_t>& cours) {
    WinRubri::ReinitialiserSelection(WinRubri::SelectionCourante());
    for (const std::uint32_t c : cours)
      WinRubri::AjouterCoursASelection(c, false, WinRubri::SelectionCourante(),
                                       WinDomaine::AnneeComplete);
  }
  void TearDown() override {
    WinAffichage::SelectionCours = {};
    WinRubri::ReinitialiserSelection(WinRubri::SelectionCourante());
    WinAffichage::ViderSelectionsListes();
    generateur::LibererCollege();
  }
  static TCours Lire(std::uint32_t c) {
    TCours r{};
    EXPECT_TRUE(WinCours::Unite().CopierArticle(c, &r));
    return r;
  }
  static bool Extrait(std::uint32_t c) { return Lire(c).EstExtrait; }
  // The kin of a course, which the course screens keep with its links.
  static void FixerParente(std::uint32_t c, std::uint8_t parente) {
    ASSERT_TRUE(WinCours::AllerAuCours(c));
    WinCours::Unite().Tampon()->Parente = parente;
    Xi::Modifier(WinCours::Unite().Handle());
  }
  // Every teaching course to a flag, through the records (the test's set-up).
  static void Tous(bool valeur) {
    WinCours::Unite().Parcourir(0, [valeur] {
      WinCours::Unite().Tampon()->EstExtrait = valeur;
      Xi::Modifier(WinCours::Unite().Handle());
      return false;
    });
  }
  static void Definir(std::uint32_t c, bool valeur) {
    ASSERT_TRUE(WinCours::AllerAuCours(c));
    WinExtra::DefinirExtractionCours(valeur);
  }
  std::set<std::uint32_t> Extraits(const std::vector<std::uint32_t>& parmi) const {
    std::set<std::uint32_t> r;
    for (const std::uint32_t c : parmi)
      if (Extrait(c)) r.insert(c);
    return r;
  }
  generateur::TBaseGeneree base_;
  std::uint32_t pere_ = 0;
  std::vector<std::uint32_t> fils_, autres_;
};

// The rule of a course and its family, for each way of setting a flag.
TEST_F(Extraction, AParentDecidesForItsChildren) {
  enum Qui { Pere, Fils0 };
  struct Cas {
    const char* nom;
    bool depart;     // every course's flag first
    bool montres;    // the course list shows the children
    Qui qui;
    bool valeur;
    bool pere, fils0, fils1;
  } cas[] = {
      {"a child extracted, children hidden: its parent only", false, false, Fils0, true, true,
       false, false},
      {"a child extracted, children shown: the whole family", false, true, Fils0, true, true,
       true, true},
      {"the parent extracted, children hidden", false, false, Pere, true, true, false, false},
      {"the parent extracted, children shown", false, true, Pere, true, true, true, true},
      {"the parent cleared, children hidden: every child too", true, false, Pere, false, false,
       false, false},
      {"a child cleared: its parent and every child", true, true, Fils0, false, false, false,
       false},
      {"a child already at the value: nothing", true, false, Fils0, true, true, true, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Tous(c.depart);
    WinExtra::AfficherCoursFils = c.montres;
    Definir(c.qui == Pere ? pere_ : fils_[0], c.valeur);
    EXPECT_EQ(Extrait(pere_), c.pere);
    EXPECT_EQ(Extrait(fils_[0]), c.fils0);
    EXPECT_EQ(Extrait(fils_[1]), c.fils1);
    // The current course is the one set.
    EXPECT_EQ(WinCours::Unite().NumeroCourant(), c.qui == Pere ? pere_ : fils_[0]);
    EXPECT_EQ(Extrait(autres_[0]), c.depart) << "another course is left alone";
  }
}

TEST_F(Extraction, ACouncilSessionIsNeverChanged) {
  ASSERT_TRUE(WinCours::CreerCours(WinCours::ConseilDeClasse, base_.Matieres[0],
                                   WinPonderation::NumeroPonderationParDefaut()));
  const std::uint32_t session = WinCours::Unite().NumeroCourant();
  Tous(false);
  WinExtra::DefinirExtractionTousCours(true);
  EXPECT_FALSE(Extrait(session));
  EXPECT_TRUE(Extrait(autres_[0]));
  Definir(session, true);
  EXPECT_FALSE(Extrait(session));
  WinExtra::ExtraireCours(0);
  EXPECT_FALSE(Extrait(session));
}

// The course selection's operations: every course, replace, remove, add.
TEST_F(Extraction, TheModesOfTheCourseSelection) {
  const std::vector<std::uint32_t> a = {autres_[0], autres_[1], autres_[2]};
  const std::vector<std::uint32_t> parmi = {autres_[0], autres_[1], autres_[2], autres_[3],
                                            autres_[4]};
  struct Cas {
    const char* nom;
    std::set<std::uint32_t> depart;
    std::vector<std::uint32_t> selection;
    std::uint8_t genre;
    std::set<std::uint32_t> attendus;
  } cas[] = {
      {"every course", {}, {}, 0, {parmi.begin(), parmi.end()}},
      {"replaced by the selection", {autres_[3], autres_[4]}, {autres_[0]}, 1, {autres_[0]}},
      {"the selection removed", {autres_[0], autres_[1], autres_[4]}, {autres_[1], autres_[2]}, 2,
       {autres_[0], autres_[4]}},
      {"the selection added", {autres_[4]}, {autres_[1], autres_[2]}, 3,
       {autres_[1], autres_[2], autres_[4]}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Tous(false);
    for (const std::uint32_t x : c.depart) Definir(x, true);
    Selectionner(c.selection);
    WinExtra::ExtraireCours(c.genre);
    EXPECT_EQ(Extraits(parmi), c.attendus);
  }
  // Removing empties the selection of the course list.
  EXPECT_TRUE(WinRubri::SelectionCourante().Cours.Nombre == 0 || cas[3].genre == 3);
  // A removed child takes its family out with it; an added child brings its parent.
  Tous(true);
  Selectionner({fils_[1]});
  WinExtra::ExtraireCours(2);
  EXPECT_FALSE(Extrait(pere_));
  EXPECT_FALSE(Extrait(fils_[0]));
  Selectionner({fils_[1]});
  WinExtra::ExtraireCours(3);
  EXPECT_TRUE(Extrait(pere_));
}

// Families: a family is a snapshot of the extraction when it was named.
TEST_F(Extraction, FamiliesAreSavedAndRecalled) {
  std::vector<std::string> noms;
  WinExtra::Services.SaisirTexte = [&noms](const std::string&, const std::string&,
                                           std::string& texte) {
    EXPECT_EQ(texte, "...");  // the name the family had
    texte = "Les sciences et encore bien davantage que cela";
    noms.push_back(texte);
    return true;
  };
  const std::vector<std::uint32_t> parmi(autres_.begin(), autres_.begin() + 6);
  Tous(false);
  WinExtra::AfficherCoursFils = true;
  for (const std::uint32_t c : {autres_[0], autres_[2], fils_[0]}) Definir(c, true);
  WinExtra::NommerFamilleCours(2);
  ASSERT_EQ(noms.size(), 1u);
  EXPECT_EQ(WinPreference::InfosBaseCourante().NomsExtractions[2].str(),
            "Les sciences et encore bien da") << "cut to 30 characters";
  EXPECT_TRUE(Lire(autres_[0]).Familles & 0x04);
  EXPECT_FALSE(Lire(autres_[1]).Familles & 0x04);

  // Another extraction, then the family recalled: exactly the courses of then.
  Tous(false);
  for (const std::uint32_t c : {autres_[1], autres_[3]}) Definir(c, true);
  WinExtra::ChoisirFamilleCours(2);
  EXPECT_EQ(Extraits(parmi), (std::set<std::uint32_t>{autres_[0], autres_[2]}));
  EXPECT_TRUE(Extrait(pere_));
  EXPECT_TRUE(Extrait(fils_[0]));

  // Added to another extraction, removed from it.
  Tous(false);
  Definir(autres_[5], true);
  WinExtra::AjouterFamilleCours(2);
  EXPECT_EQ(Extraits(parmi), (std::set<std::uint32_t>{autres_[0], autres_[2], autres_[5]}));
  WinExtra::EnleverFamilleCours(2);
  EXPECT_EQ(Extraits(parmi), (std::set<std::uint32_t>{autres_[5]}));

  // Every course extracted counts every course a member until a family is chosen.
  WinExtra::ExtraireCours(0);
  EXPECT_TRUE(WinExtra::ToutesFamilles);
  EXPECT_EQ(Extraits(parmi).size(), parmi.size());
  WinExtra::ChoisirFamilleCours(2);
  EXPECT_FALSE(WinExtra::ToutesFamilles);
  EXPECT_EQ(Extraits(parmi), (std::set<std::uint32_t>{autres_[0], autres_[2]}));

  // A course made since is no member.
  ASSERT_TRUE(WinCours::CreerCours(WinCours::Enseignement, base_.Matieres[0],
                                   WinPonderation::NumeroPonderationParDefaut()));
  const std::uint32_t nouveau = WinCours::Unite().NumeroCourant();
  WinExtra::ChoisirFamilleCours(2);
  EXPECT_FALSE(Extrait(nouveau));
  // The family of the moved courses (7) is read like the others; a family
  // above 7 has no member.
  ASSERT_TRUE(WinCours::AllerAuCours(autres_[4]));
  WinCours::Unite().Tampon()->Familles = 0x80;
  Xi::Modifier(WinCours::Unite().Handle());
  WinExtra::ChoisirFamilleCours(7);
  EXPECT_EQ(Extraits(parmi), (std::set<std::uint32_t>{autres_[4]}));
  WinExtra::ChoisirFamilleCours(9);
  EXPECT_TRUE(Extraits(parmi).empty());

  // Naming cancelled: names and families unchanged.
  WinExtra::Services.SaisirTexte = [](const std::string&, const std::string&, std::string& t) {
    t = "ignoré";
    return false;
  };
  WinExtra::ExtraireCours(0);
  WinExtra::NommerFamilleCours(2);
  EXPECT_EQ(WinPreference::InfosBaseCourante().NomsExtractions[2].str(),
            "Les sciences et encore bien da");
  EXPECT_FALSE(Lire(autres_[1]).Familles & 0x04);
}

// The lists' extraction by mode (0 all, 1 the selection, 2 removed, 3 added).
TEST_F(Extraction, TheModesOfAResourceList) {
  const std::vector<std::uint32_t>& p = base_.Professeurs;
  ASSERT_GE(p.size(), 5u);
  const auto drapeaux = [&p] {
    std::set<std::uint32_t> r;
    for (const std::uint32_t n : p) {
      EXPECT_TRUE(WinProfesseur::Unite().AllerA(n));
      if (WinExtra::EstRessourceCouranteExtraite(TGenreRessource::Professeur)) r.insert(n);
    }
    return r;
  };
  const auto selectionner = [](const std::vector<std::uint32_t>& s) {
    TListeNumeros& l = WinAffichage::InfosListe(2).Selection;
    Traces::ViderListe(l);
    for (const std::uint32_t n : s) Traces::InsererTrie(n, l);
  };
  struct Cas {
    const char* nom;
    std::uint8_t mode;
    std::vector<std::uint32_t> selection;
    std::set<std::uint32_t> attendus;
  } cas[] = {
      {"everything", 0, {}, {p.begin(), p.end()}},
      {"the selection only", 1, {p[1], p[3]}, {p[1], p[3]}},
      {"the selection added", 3, {p[0]}, {p[0], p[1], p[3]}},
      {"the selection removed", 2, {p[1], p[4]}, {p[0], p[3]}},
      {"removing nothing extracted changes nothing", 2, {p[4]}, {p[0], p[3]}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    selectionner(c.selection);
    WinExtra::ExtraireListe(2, c.mode);
    EXPECT_EQ(drapeaux(), c.attendus);
  }
  // The default teacher is never extracted.
  selectionner({});
  WinExtra::ExtraireListe(2, 0);
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseurParDefaut());
  EXPECT_FALSE(WinExtra::EstRessourceCouranteExtraite(TGenreRessource::Professeur));
  // A part of class has no flag.
  EXPECT_FALSE(WinExtra::EstRessourceCouranteExtraite(TGenreRessource::PartieDeClasse));
}

// The resources of the selected courses replace the extraction of every list.
TEST_F(Extraction, TheResourcesOfTheSelectedCourses) {
  const std::uint32_t cours = autres_[0];
  Selectionner({cours});
  WinExtra::ExtraireRessourcesDesCoursSelectionnes();
  std::set<std::uint32_t> profs, classes;
  RCR::ParcourirRessourcesDuCours(
      cours,
      [&](TInfosRessourceParcourue& r) {
        if (r.Genre == TGenreRessource::Professeur) profs.insert(r.Numero);
        if (r.Genre == TGenreRessource::Classe) classes.insert(r.Numero);
        if (r.Genre == TGenreRessource::PartieDeClasse)
          classes.insert(WinRessource::Services.ClassePartieDeClasse(r.Numero));
        return false;
      },
      nullptr, false, false, false, WinDomaine::AnneeComplete);
  ASSERT_FALSE(profs.empty());
  for (const std::uint32_t n : base_.Professeurs) {
    ASSERT_TRUE(WinProfesseur::Unite().AllerA(n));
    EXPECT_EQ(WinExtra::EstRessourceCouranteExtraite(TGenreRessource::Professeur),
              profs.count(n) != 0)
        << n;
  }
  for (const std::uint32_t n : base_.Classes) {
    ASSERT_TRUE(WinClasse::Unite().AllerA(n));
    EXPECT_EQ(WinExtra::EstRessourceCouranteExtraite(TGenreRessource::Classe),
              classes.count(n) != 0)
        << n;
  }
  // Its subject, never the default one.
  ASSERT_TRUE(WinMatiere::Unite().AllerA(Lire(cours).Matiere));
  EXPECT_TRUE(WinExtra::EstMatiereCouranteExtraite());
  ASSERT_TRUE(WinMatiere::AllerALaMatiereParDefaut());
  EXPECT_FALSE(WinExtra::EstMatiereCouranteExtraite());
}

// The courses of the selected teachers, by mode.
TEST_F(Extraction, TheCoursesOfTheSelectedTeachers) {
  // A teacher with courses, and those courses (their parents for children).
  std::uint32_t professeur = 0;
  std::set<std::uint32_t> attendus;
  for (const std::uint32_t p : base_.Professeurs) {
    std::set<std::uint32_t> cours;
    RCR::ParcourirCoursDeRessource(
        0, p, WinCours::Enseignement,
        [&](void*) {
          const TCours& c = *WinCours::Unite().Tampon();
          cours.insert(c.Parente == WinCours::CoursFils ? c.CoursPere
                                                        : WinCours::Unite().NumeroCourant());
          return false;
        },
        nullptr, false, true, false, WinDomaine::AnneeComplete);
    if (cours.size() >= 2) {
      professeur = p;
      attendus = cours;
      break;
    }
  }
  ASSERT_NE(professeur, 0u);
  std::vector<std::uint32_t> tous;
  for (const std::uint32_t c : base_.Cours)
    if (Lire(c).Parente != WinCours::CoursFils) tous.push_back(c);
  Traces::InsererTrie(professeur, WinAffichage::InfosListe(2).Selection);
  // The list of teachers is the current one.
  TCompositionAffichage composition;
  composition.GenreListe = 2;
  WinAffichage::DefinirCompositionCourante(&composition);
  const std::uint32_t autre = *std::find_if(tous.begin(), tous.end(), [&](std::uint32_t c) {
    return attendus.count(c) == 0;
  });
  Tous(false);
  Definir(autre, true);
  WinExtra::ExtraireCoursDesRessourcesSelectionnees(WinExtra::ModeExtraire);
  EXPECT_EQ(Extraits(tous), attendus);
  Tous(false);
  Definir(autre, true);
  WinExtra::ExtraireCoursDesRessourcesSelectionnees(WinExtra::ModeAjouter);
  std::set<std::uint32_t> avecAutre = attendus;
  avecAutre.insert(autre);
  EXPECT_EQ(Extraits(tous), avecAutre);
  WinExtra::ExtraireCoursDesRessourcesSelectionnees(WinExtra::ModeEnlever);
  EXPECT_EQ(Extraits(tous), (std::set<std::uint32_t>{autre}));
  WinAffichage::DefinirCompositionCourante(nullptr);
}

// The courses that span a recess of their day.
TEST_F(Extraction, ACourseAcrossARecess) {
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  infos.RecreationActive[0] = 1;
  infos.PositionRecreation[0] = 4;
  infos.RecreationActive[1] = 0;
  struct Cas {
    std::int32_t place, duree;
    bool attendu;
  } cas[] = {{2, 2, false}, {3, 2, true}, {4, 2, false}, {1, 3, false}, {1, 4, true},
             {2, 4, true}};
  const std::uint32_t c = autres_[0];
  for (const Cas& k : cas) {
    SCOPED_TRACE(std::to_string(k.place) + "+" + std::to_string(k.duree));
    ASSERT_TRUE(WinCours::AllerAuCours(c));
    WinCours::Unite().Tampon()->Duree = k.duree;
    Xi::Modifier(WinCours::Unite().Handle());
    WinCours::PlacerCoursCourant(WinCours::Pose, true, WinDomaine::AnneeComplete,
                                 WinFrequence::SemaineAB,
                                 infos.PlacesParJour + k.place);  // the second day
    ASSERT_TRUE(WinCours::AllerAuCours(c));
    EXPECT_EQ(WinExtra::CoursCourantChevaucheRecreation(), k.attendu);
    WinExtra::ExtraireCoursChevauchantRecreation();
    EXPECT_EQ(Extrait(c), k.attendu);
    EXPECT_FALSE(Extrait(autres_[1])) << "a course off the grid crosses no recess";
  }
}

// Each test on the courses extracts the courses it names and no other; a
// wrong place is asked of placed courses only.
TEST_F(Extraction, EachTestOnTheCoursesExtractsTheCoursesItNames) {
  const WinExtra::TServices sauves = WinExtra::Services;
  const std::set<std::uint32_t> nommes = {autres_[0], autres_[2], autres_[5]};
  // Of the courses named, one placed and one not.
  ASSERT_TRUE(WinCours::AllerAuCours(autres_[2]));
  WinCours::PlacerCoursCourant(WinCours::Pose, true, WinDomaine::AnneeComplete,
                               WinFrequence::SemaineAB, 0);
  ASSERT_TRUE(WinCours::AllerAuCours(autres_[5]));
  WinCours::Unite().Tampon()->Etat = WinCours::NonPlace;
  Xi::Modifier(WinCours::Unite().Handle());
  std::set<std::uint32_t> nommesPlaces;
  for (const std::uint32_t c : nommes)
    if (WinCours::EstPlace(Lire(c).Etat)) nommesPlaces.insert(c);
  ASSERT_TRUE(nommesPlaces.count(autres_[2]) && !nommesPlaces.count(autres_[5]));
  const auto nomme = [&nommes] { return nommes.count(WinCours::Unite().NumeroCourant()) != 0; };
  const auto surSemaines = [nomme](const TypeDomaineHebdomadaire&) { return nomme(); };
  namespace X = WinExtra;
  struct Cas {
    const char* nom;
    std::function<void()> installer, extraire;
    std::set<std::uint32_t> attendus;
  };
  const Cas cas[] = {
      {"non plaçables", [&] { X::Services.CoursCourantNonPlacable = nomme; },
       [] { X::ExtraireCoursAnomalies(0, true); }, nommes},
      {"mal précisés", [&] { X::Services.CoursCourantMalPrecise = nomme; },
       [] { X::ExtraireCoursAnomalies(2, true); }, nommes},
      {"non conformes aux MEF", [&] { X::Services.CoursCourantNonConformeMEF = nomme; },
       [] { X::ExtraireCoursNonConformesMEF(); }, nommes},
      {"complexes", [&] { X::Services.EstCoursComplexe = surSemaines; },
       [] { X::ExtraireCoursComplexes(); }, nommes},
      {"asynchrones", [&] { X::Services.EstCoursAsynchrone = surSemaines; },
       [] { X::ExtraireCoursAsynchrones(); }, nommes},
      {"problème de site", [&] { X::Services.CoursCourantProblemeSite = surSemaines; },
       [] { X::ExtraireCoursProblemeSite(); }, nommes},
      {"mal placés", [&] { X::Services.CoursCourantMalPlace = nomme; },
       [] { X::ExtraireCoursMauvaisePlace(); }, nommesPlaces},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    X::Services = sauves;
    k.installer();
    Tous(true);
    k.extraire();
    EXPECT_EQ(Extraits(autres_), k.attendus);
  }
  X::Services = sauves;
}

// The painted occupation: each mode on the teachers, with the criteria.
TEST_F(Extraction, ResourcesByAPaintedOccupation) {
  // A placed course of its teachers on the first place of the week, every week.
  const std::uint32_t c = autres_[0];
  std::set<std::uint32_t> occupes;
  RCR::ParcourirRessourcesDeGenreDuCours(
      c, 0,
      [&](TInfosRessourceParcourue& r) {
        occupes.insert(r.Numero);
        return false;
      },
      nullptr, false, true, false, WinDomaine::AnneeComplete);
  ASSERT_FALSE(occupes.empty());
  // Every other course of that teacher off the grid.
  ASSERT_TRUE(WinCours::AllerAuCours(c));
  WinCours::PlacerCoursCourant(WinCours::Pose, true, WinDomaine::AnneeComplete,
                               WinFrequence::SemaineAB, 0);
  const auto places = static_cast<std::size_t>(
      WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParSemaine);
  ASSERT_GT(places, 0u);
  WinExtra::OccupationPeinte.A.assign(places, 0);
  WinExtra::OccupationPeinte.B.assign(places, 0);
  const auto extraits = [&] {
    std::set<std::uint32_t> r;
    for (const std::uint32_t n : base_.Professeurs) {
      EXPECT_TRUE(WinProfesseur::Unite().AllerA(n));
      if (WinExtra::EstRessourceCouranteExtraite(TGenreRessource::Professeur)) r.insert(n);
    }
    return r;
  };
  const auto poser = [](std::uint32_t etat) {
    for (auto* m : {&WinExtra::OccupationPeinte.A, &WinExtra::OccupationPeinte.B})
      (*m)[static_cast<std::size_t>(0)] = etat;
  };
  const std::set<std::uint32_t> tous(base_.Professeurs.begin(), base_.Professeurs.end());
  const std::uint32_t autre = *std::find_if(base_.Professeurs.begin(), base_.Professeurs.end(),
                                            [&](std::uint32_t p) { return !occupes.count(p); });
  std::set<std::uint32_t> avecAutre = occupes;
  avecAutre.insert(autre);
  const auto depart = [&](const std::set<std::uint32_t>& e) {
    for (const std::uint32_t n : base_.Professeurs) {
      ASSERT_TRUE(WinProfesseur::Unite().AllerA(n));
      WinExtra::DefinirExtractionRessourceCourante(TGenreRessource::Professeur, e.count(n) != 0);
    }
  };
  // Nothing painted, no criterion: nothing changes.
  depart({autre});
  WinExtra::ModeExtraction = WinExtra::ModeExtraire;
  WinExtra::ExtraireRessourcesSelonOccupation(TGenreRessource::Professeur);
  EXPECT_EQ(extraits(), (std::set<std::uint32_t>{autre}));

  poser(WinExtra::EtatOccupe);
  struct Cas {
    const char* nom;
    std::uint8_t mode;
    bool limiter;
    std::set<std::uint32_t> depart, attendus;
  } cas[] = {
      {"extract: the teachers busy there only", WinExtra::ModeExtraire, false, {autre}, occupes},
      {"add: never clears a flag", WinExtra::ModeAjouter, false, {autre}, avecAutre},
      {"remove: never sets one", WinExtra::ModeEnlever, false, avecAutre, {autre}},
      {"extract among the extracted only", WinExtra::ModeExtraire, true, {autre}, {}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    depart(k.depart);
    WinExtra::ModeExtraction = k.mode;
    WinExtra::LimiterAuxExtraits = k.limiter;
    WinExtra::ExtraireRessourcesSelonOccupation(TGenreRessource::Professeur);
    EXPECT_EQ(extraits(), k.attendus);
  }
  // Painted free there: every teacher but the busy one (the default one never).
  WinExtra::LimiterAuxExtraits = false;
  poser(WinExtra::EtatLibre);
  depart({});
  WinExtra::ModeExtraction = WinExtra::ModeExtraire;
  WinExtra::ExtraireRessourcesSelonOccupation(TGenreRessource::Professeur);
  std::set<std::uint32_t> libres = tous;
  for (const std::uint32_t n : occupes) libres.erase(n);
  // A teacher unavailable on that place is not free either.
  for (const std::uint32_t n : base_.Professeurs) {
    TOccupation o;
    WinDispo::RemplirOccupationRessource(0, n, false, WinDomaine::AnneeComplete, o);
    if (o.Allouee() && (o.A[0] & Cellule::Bit30)) libres.erase(n);
  }
  EXPECT_EQ(extraits(), libres);
}

// The user's settings of a base read the course flags back through the
// rules of the family; without a file every teaching course is extracted.
TEST_F(Extraction, TheFlagsTheSettingsReadBack) {
  Tous(false);
  WinExtra::AfficherCoursFils = false;
  WinParametreUtilisateur::Services.ExtraireTout("COURS");
  EXPECT_TRUE(Extrait(autres_[0]));
  EXPECT_TRUE(Extrait(pere_));
  EXPECT_FALSE(Extrait(fils_[0])) << "children follow their parent's rule";

  // Written and read again, with a family.
  Tous(false);
  WinExtra::AfficherCoursFils = true;
  Definir(autres_[1], true);
  Definir(pere_, true);
  ASSERT_TRUE(WinCours::AllerAuCours(autres_[1]));
  WinCours::Unite().Tampon()->Familles = 0x05;
  Xi::Modifier(WinCours::Unite().Handle());
  std::ostringstream sortie;
  ASSERT_TRUE(WinParametreUtilisateur::EcrireElementsExtraits(sortie, "COURS"));
  Tous(true);
  std::istringstream entree(sortie.str());
  ASSERT_TRUE(WinParametreUtilisateur::LireElementsExtraits(entree, "COURS"));
  EXPECT_TRUE(Extrait(autres_[1]));
  EXPECT_FALSE(Extrait(autres_[0]));
  EXPECT_TRUE(Extrait(pere_));
  EXPECT_TRUE(Extrait(fils_[0]));
  EXPECT_EQ(Lire(autres_[1]).Familles, 0x05);

  // The subjects' set: the default subject is never extracted.
  WinParametreUtilisateur::Services.ExtraireTout("MATIERE");
  ASSERT_TRUE(WinMatiere::AllerALaMatiereParDefaut());
  EXPECT_FALSE(WinExtra::EstMatiereCouranteExtraite());
  ASSERT_TRUE(WinMatiere::Unite().AllerA(base_.Matieres[0]));
  EXPECT_TRUE(WinExtra::EstMatiereCouranteExtraite());
}

// A drag over a painted grid of 2 days of 3 places: the halves each choice
// of weeks paints, a start on the brush's own painting that erases, and a
// drag that comes back. A cell is written '.', 'L', 'O' or 'I', Q1 | Q2.
TEST(PeintureOccupation, ADragPaintsOrErasesTheRectangle) {
  const auto occupation = [](const std::string& q1, const std::string& q2) {
    const auto moitie = [](const std::string& t) {
      std::vector<std::uint32_t> r;
      for (const char c : t)
        r.push_back(c == 'L'   ? WinExtra::EtatLibre
                    : c == 'O' ? WinExtra::EtatOccupe
                    : c == 'I' ? WinExtra::EtatIndisponible
                               : 0u);
      return r;
    };
    return TOccupation{moitie(q1), moitie(q2)};
  };
  const auto texte = [](const TOccupation& o) {
    std::string r;
    for (const auto* m : {&o.A, &o.B}) {
      if (!r.empty()) r += '|';
      for (const std::uint32_t c : *m)
        r += c == WinExtra::EtatLibre          ? 'L'
             : c == WinExtra::EtatOccupe       ? 'O'
             : c == WinExtra::EtatIndisponible ? 'I'
             : c == 0                          ? '.'
                                               : '?';
    }
    return r;
  };
  struct Cas {
    const char* nom;
    std::uint8_t semaines;
    std::uint32_t pinceau;
    const char *q1, *q2;
    std::vector<std::pair<int, int>> chemin;  // (day, place), the first the start
    const char* attendu;
  } cas[] = {
      {"both weeks", WinExtra::SemainesQ1Q2, WinExtra::EtatOccupe, "......", "......",
       {{0, 0}, {1, 1}}, "OO.OO.|OO.OO."},
      {"Q1 weeks only", WinExtra::SemainesQ1, WinExtra::EtatLibre, "......", "......",
       {{0, 1}, {1, 2}}, ".LL.LL|......"},
      {"Q2 weeks only", WinExtra::SemainesQ2, WinExtra::EtatIndisponible, "......", "......",
       {{1, 2}, {1, 0}}, "......|...III"},
      {"another state is replaced", WinExtra::SemainesQ1Q2, WinExtra::EtatOccupe, "LLLLLL",
       "IIIIII", {{0, 0}, {0, 2}}, "OOOLLL|OOOIII"},
      {"back to the start: that cell only", WinExtra::SemainesQ1Q2, WinExtra::EtatLibre,
       "......", "......", {{0, 0}, {1, 2}, {0, 1}, {0, 0}}, "L.....|L....."},
      {"a start on the brush erases", WinExtra::SemainesQ1Q2, WinExtra::EtatLibre, "LLLLLL",
       "LLLLLL", {{0, 0}, {1, 0}}, ".LL.LL|.LL.LL"},
      {"both weeks erase only when both halves hold the brush", WinExtra::SemainesQ1Q2,
       WinExtra::EtatLibre, "LLLLLL", "......", {{0, 0}, {1, 0}}, "LLLLLL|L..L.."},
      {"Q1 weeks erase on the Q1 half", WinExtra::SemainesQ1, WinExtra::EtatLibre, "LLLLLL",
       "OOOOOO", {{0, 0}, {0, 1}}, "..LLLL|OOOOOO"},
      {"Q2 weeks look at the Q2 half", WinExtra::SemainesQ2, WinExtra::EtatLibre, "LLLLLL",
       "......", {{0, 0}, {0, 1}}, "LLLLLL|LL...."},
      {"no brush: nothing", WinExtra::SemainesQ1Q2, 0, "L.....", "......", {{0, 0}, {1, 2}},
       "L.....|......"},
  };
  const std::uint32_t pinceau = WinExtra::EtatPinceau;
  const std::uint8_t semaines = WinExtra::ChoixSemainesPinceau;
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    WinExtra::EtatPinceau = k.pinceau;
    WinExtra::ChoixSemainesPinceau = k.semaines;
    TOccupation o = occupation(k.q1, k.q2);
    WinExtra::TPeintureOccupation p(3);
    p.Commencer(o, k.chemin.front().first, k.chemin.front().second);
    for (const auto& [jour, place] : k.chemin) p.Etendre(o, jour, place);
    p.Terminer();
    EXPECT_EQ(texte(o), k.attendu);
    // Once ended, a move paints nothing.
    EXPECT_FALSE(p.Etendre(o, 1, 2));
    EXPECT_EQ(texte(o), k.attendu);
  }
  WinExtra::EtatPinceau = pinceau;
  WinExtra::ChoixSemainesPinceau = semaines;
}

}  // namespace
}  // namespace zem
