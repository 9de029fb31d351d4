// The selection pop-up's logic on a generated collège: the lines of each
// kind and their order, the type-ahead, the rows of a list grouped by
// calendar, the multiple choice, the resources free for the selected
// courses with the constraints the user tolerates, and the tolerated sets
// kept with the user's settings of a base.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "framework/Version.h"
#include "generateur/Generateur.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinPoleDisciplinaire.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationProfPoleDisciplinaire.h"
#include "model/relations/WinReseau.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/WinBase.h"
#include "ui/grids/extraction/WinExtra.h"
#include "ui/menu/WinSelec.h"

namespace zem {
namespace {

namespace RCR = WinRelationCoursRessource;
using namespace WinSelec;

class Selection : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string erreur;
    ASSERT_TRUE(generateur::College(base_, 40, true, &erreur)) << erreur;
    ReinitialiserReglages();
    ReinitialiserContraintesTolerees();
  }
  void TearDown() override {
    WinRubri::ReinitialiserSelection(WinRubri::SelectionCourante());
    WinAffichage::SelectionCours = {};
    WinAffichage::ViderSelectionsListes();
    WinAffichage::GroupeDeTravailCourant = 0;
    generateur::LibererCollege();
  }

  // The shown lines, in the list's order.
  static std::vector<TLigneSelection> Affichees(TSelection& s) {
    std::vector<TLigneSelection> r;
    for (const TLigneSelection& l : s.Stock().Lignes())
      if (l.Affichee) r.push_back(l);
    return r;
  }
  static std::vector<std::uint32_t> Numeros(TSelection& s) {
    std::vector<std::uint32_t> r;
    for (const TLigneSelection& l : Affichees(s)) r.push_back(l.Numero);
    return r;
  }
  // Numbers ordered by the names of their table (rank of the name index).
  static std::vector<std::uint32_t> ParNom(TGenreRessource g, std::vector<std::uint32_t> v) {
    std::sort(v.begin(), v.end(), [g](std::uint32_t a, std::uint32_t b) {
      return WinRessource::RangRessource(g, a) < WinRessource::RangRessource(g, b);
    });
    return v;
  }
  static std::uint32_t Defaut(TGenreRessource g) { return WinRessource::NumeroRessourceParDefaut(g); }

  // A new teacher of the base.
  static std::uint32_t Professeur(const std::string& nom) {
    EXPECT_TRUE(WinProfesseur::CreerProfesseur(nom, "Test"));
    return WinProfesseur::Unite().NumeroCourant();
  }
  // A new course with these resources over the year, placed at a place or off the grid.
  std::uint32_t Cours(const std::vector<std::pair<std::uint8_t, std::uint32_t>>& ressources,
                      std::int32_t place) {
    EXPECT_TRUE(WinCours::CreerCours(WinCours::Enseignement, base_.Matieres[0],
                                     WinPonderation::NumeroPonderationParDefaut()));
    const std::uint32_t c = WinCours::Unite().NumeroCourant();
    EXPECT_TRUE(generateur::CompleterNouveauCours(2));
    for (const auto& [genre, numero] : ressources)
      EXPECT_TRUE(RCR::CreerRelation(c, numero, genre, WinDomaine::AnneeComplete));
    if (place >= 0) {
      EXPECT_TRUE(WinCours::AllerAuCours(c));
      WinCours::PlacerCoursCourant(WinCours::Pose, true, WinDomaine::AnneeComplete,
                                   WinFrequence::SemaineAB, place);
    }
    return c;
  }
  static void Selectionner(const std::vector<std::uint32_t>& cours) {
    TSelectionCours& s = WinRubri::SelectionCourante();
    WinRubri::ReinitialiserSelection(s);
    for (const std::uint32_t c : cours)
      WinRubri::AjouterCoursASelection(c, false, s, WinDomaine::AnneeComplete);
  }
  static void Indisponible(std::uint32_t professeur, std::uint32_t place) {
    ASSERT_TRUE(WinDisponibilite::CreerDisponibilite(WinDisponibilite::GA_Professeur, professeur,
                                                     WinDisponibilite::GD_IndisponibiliteDure,
                                                     place, place, WinDomaine::AnneeComplete));
  }
  // The relative list of a kind over the current course selection.
  static TSelection& Relative(TSelection& s, std::uint8_t genre) {
    s.Preparer(genre, 0, false, true, false);
    return s;
  }
  static const TLigneSelection* LigneDe(const std::vector<TLigneSelection>& lignes,
                                        std::uint32_t numero) {
    for (const TLigneSelection& l : lignes)
      if (l.Numero == numero) return &l;
    return nullptr;
  }

  generateur::TBaseGeneree base_;
};

// The lines of the kinds that list the records of a table, in the order of
// the names, the default record first when asked.
TEST_F(Selection, TheLinesOfEachKindAndTheirOrder) {
  if (!WinProfesseur::AllerAuProfesseurNonDesigne()) {
    ASSERT_TRUE(WinProfesseur::CreerProfesseurNonDesigne());
  }
  const std::uint32_t nonDesigne = WinProfesseur::NumeroProfesseurNonDesigne();
  ASSERT_NE(nonDesigne, 0u);
  // Two teachers, a class, a room extracted.
  for (const std::uint32_t n : base_.Professeurs) {
    ASSERT_TRUE(WinProfesseur::Unite().AllerA(n));
    WinExtra::DefinirExtractionRessourceCourante(TGenreRessource::Professeur,
                                                 n == base_.Professeurs[1] ||
                                                     n == base_.Professeurs[4]);
  }
  const auto tous = [](TGenreRessource g) {
    std::vector<std::uint32_t> r;
    TUniteTable* u = WinRessource::UniteRessource(g);
    u->Parcourir(0, [&] {
      if (!u->EstParDefaut()) r.push_back(u->NumeroCourant());
      return false;
    });
    return r;
  };
  std::vector<std::uint32_t> profs = tous(TGenreRessource::Professeur);
  std::vector<std::uint32_t> sansNonDesigne;
  std::copy_if(profs.begin(), profs.end(), std::back_inserter(sansNonDesigne),
               [&](std::uint32_t n) { return n != nonDesigne; });
  // The undesignated teacher (many occurrences) between the first two names
  // (the first being the none teacher's).
  std::vector<std::uint32_t> profsParNom = ParNom(TGenreRessource::Professeur, sansNonDesigne);
  profsParNom.insert(profsParNom.begin(), nonDesigne);
  std::vector<std::uint32_t> avecDefaut = profsParNom;
  avecDefaut.insert(avecDefaut.begin(), Defaut(TGenreRessource::Professeur));
  struct Cas {
    const char* nom;
    std::uint8_t genre;
    bool defaut, extraits;
    std::uint8_t groupe;
    std::vector<std::uint32_t> attendus;
  } cas[] = {
      {"teachers", Professeurs, false, false, 0, profsParNom},
      {"teachers with the none line", Professeurs, true, false, 0, avecDefaut},
      {"teachers, only the extracted", Professeurs, false, true, 0,
       ParNom(TGenreRessource::Professeur, {base_.Professeurs[1], base_.Professeurs[4]})},
      {"teachers of the councils: one occurrence each", ProfesseursExtraction, false, false, 7,
       ParNom(TGenreRessource::Professeur, sansNonDesigne)},
      {"classes", Classes, false, false, 0,
       ParNom(TGenreRessource::Classe, tous(TGenreRessource::Classe))},
      {"groups", Groupes, false, false, 0,
       ParNom(TGenreRessource::Groupe, tous(TGenreRessource::Groupe))},
      {"rooms", Salles, false, false, 0,
       ParNom(TGenreRessource::Salle, tous(TGenreRessource::Salle))},
      {"classes matching a GEP class", CorrespondanceGEP, false, false, 0,
       ParNom(TGenreRessource::Classe, tous(TGenreRessource::Classe))},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    WinAffichage::GroupeDeTravailCourant = c.groupe;
    ReglagesSelection()[c.genre][OptionExtraits] = c.extraits;
    TSelection s;
    s.Preparer(c.genre, 0, c.defaut, false, false);
    EXPECT_EQ(Numeros(s), c.attendus);
    EXPECT_EQ(s.NombreLignesAffichees(), c.attendus.size());
    for (const TLigneSelection& l : Affichees(s)) {
      EXPECT_EQ(l.Genre, GenreDeLaSelection(c.genre));
      EXPECT_TRUE(l.Valide);
    }
  }
  WinAffichage::GroupeDeTravailCourant = 0;
}

TEST_F(Selection, TheSubjectsAndTheTeachersOfAPole) {
  // Subjects: every one outside the subjects list, in the order of their
  // labels; the default one only as the none line.
  std::vector<std::uint32_t> matieres;
  WinMatiere::Unite().Parcourir(WinMatiere::IndexLibelleCode, [&] {
    if (!WinMatiere::Unite().EstParDefaut()) matieres.push_back(WinMatiere::Unite().NumeroCourant());
    return false;
  });
  ReglagesSelection()[Matieres][OptionExtraits] = 0;
  TSelection s;
  s.Preparer(Matieres, 0, false, false, false);
  EXPECT_EQ(Numeros(s), matieres);
  s.Preparer(Matieres, 0, true, false, false);
  const std::vector<std::uint32_t> avecDefaut = Numeros(s);
  EXPECT_EQ(avecDefaut.size(), matieres.size() + 1);
  EXPECT_EQ(std::count(avecDefaut.begin(), avecDefaut.end(), WinMatiere::NumeroMatiereParDefaut()),
            1);

  // A pole and two of its teachers, its head one of them.
  ASSERT_TRUE(WinPoleDisciplinaire::CreerPoleDisciplinaire("Sciences"));
  const std::uint32_t pole = WinPoleDisciplinaire::Unite().NumeroCourant();
  const std::uint32_t a = base_.Professeurs[2], b = base_.Professeurs[5];
  ASSERT_TRUE(WinRelationProfPoleDisciplinaire::CreerRelationProfPole(a, pole));
  ASSERT_TRUE(WinRelationProfPoleDisciplinaire::CreerRelationProfPole(b, pole));
  ASSERT_TRUE(WinPoleDisciplinaire::Unite().AllerA(pole));
  WinPoleDisciplinaire::Unite().Tampon()->Coordinateur = b;
  Xi::Modifier(WinPoleDisciplinaire::Unite().Handle());
  const auto rang = [](std::uint32_t n) {
    return WinRessource::RangRessource(TGenreRessource::Professeur, n);
  };
  s.Preparer(MembresPole, 0, false, false, false);
  std::vector<std::uint32_t> choisis = {rang(a), rang(b)};
  std::sort(choisis.begin(), choisis.end());
  EXPECT_EQ(s.RessourcesChoisies, choisis);
  EXPECT_EQ(Numeros(s).size(), base_.Professeurs.size() + 1) << "every teacher, the none one too";
  s.Preparer(ChefPole, 0, false, false, false);
  EXPECT_EQ(s.RessourcesChoisies, (std::vector<std::uint32_t>{rang(b)}));
  // No pole current: nothing.
  WinPoleDisciplinaire::Unite().AllerA(0);
  s.Preparer(MembresPole, 0, false, false, false);
}

// The type-ahead: the row of the first name at or after the text.
TEST_F(Selection, TheTypeAheadParsers) {
  ReglagesSelection()[Professeurs][OptionExtraits] = 0;
  TSelection s;
  s.Preparer(Professeurs, 0, false, false, false);
  const std::vector<TLigneSelection> lignes = Affichees(s);
  ASSERT_GE(lignes.size(), 4u);
  const auto nom = [](std::uint32_t n) {
    return WinProfesseur::Unite().Valeur(n, &TProfesseur::Nom);
  };
  const std::string troisieme = nom(lignes[2].Numero);
  std::string minuscules = troisieme;
  for (char& c : minuscules) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  struct Cas {
    std::string texte;
    std::uint32_t ligne;
  } cas[] = {
      {troisieme, 3},
      {minuscules, 3},  // case ignored
      {troisieme.substr(0, troisieme.size() - 1) + "\x01", 3},
      {"zzzzzzzzzzzz", static_cast<std::uint32_t>(lignes.size())},  // beyond the last: the last
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(s.Parseur(c.texte), c.ligne);
  }
  // Subjects are searched by label.
  ReglagesSelection()[Matieres][OptionExtraits] = 0;
  s.Preparer(Matieres, 0, false, false, false);
  const std::vector<TLigneSelection> matieres = Affichees(s);
  const std::string libelle = WinMatiere::Unite().Valeur(matieres[1].Numero, &TMatiere::Libelle);
  EXPECT_EQ(s.Parseur(libelle), 2u);
  EXPECT_EQ(s.Parseur("zzzzzz"), matieres.size());
  // A free list has no parser.
  s.Preparer(Libre, 0, false, false, false);
  EXPECT_EQ(s.Stock().Nombre(), 0u);
  EXPECT_EQ(s.Parseur("a"), 0u);
}

// One placed course: a teacher free there is listed, one unavailable there
// only when the unavailability is tolerated (with its code), one busy there
// never, one of the course never.
TEST_F(Selection, FreeTeachersForOnePlacedCourse) {
  const std::uint32_t a = Professeur("AAA"), c = Professeur("CCC"), d = Professeur("DDD"),
                      e = Professeur("EEE");
  const std::uint32_t k1 = Cours({{0, a}}, 0);
  Cours({{0, e}}, 0);
  Indisponible(d, 0);
  Indisponible(d, 1);
  Selectionner({k1});
  ReglagesSelection()[Professeurs][OptionExtraits] = 0;
  TSelection s;
  std::vector<TLigneSelection> lignes = Affichees(Relative(s, Professeurs));
  EXPECT_TRUE(LigneDe(lignes, c));
  EXPECT_FALSE(LigneDe(lignes, d)) << "unavailable";
  EXPECT_FALSE(LigneDe(lignes, e)) << "busy";
  EXPECT_FALSE(LigneDe(lignes, a)) << "in the course";
  EXPECT_TRUE(s.AvecChoixContraintes) << "one placed course";
  // "Avec les contraintes ci-dessous" with "Indisponibilité".
  TContraintes t = ContraintesParDefaut;
  t += CodesDeLaCase(44, Professeurs);
  DefinirContraintesTolerees(Professeurs, t);
  lignes = Affichees(Relative(s, Professeurs));
  ASSERT_TRUE(LigneDe(lignes, d));
  EXPECT_TRUE(LigneDe(lignes, d)->ContraintesEnfreintes.Contient(44));
  EXPECT_TRUE(LigneDe(lignes, c)->ContraintesEnfreintes.Vide());
  EXPECT_FALSE(LigneDe(lignes, e));
}

// One placed course is judged by the placement engine's rules, whatever
// they are: a teacher whose day would pass his maximum of hours is listed
// only when the maxima are tolerated, with the code the engine gives; a
// course placed since in a free teacher's day is seen at the next use.
TEST_F(Selection, TheEnginesRulesJudgeOnePlacedCourse) {
  const std::uint32_t a = Professeur("AAA"), m = Professeur("MMM"), c = Professeur("CCC");
  ASSERT_TRUE(WinProfesseur::ModifierMaxHeuresParJourProfesseur(m, 1));
  const std::uint32_t k1 = Cours({{0, a}}, 0);
  Cours({{0, m}}, 4);
  Selectionner({k1});
  ReglagesSelection()[Professeurs][OptionExtraits] = 0;
  TSelection s;
  EXPECT_FALSE(LigneDe(Affichees(Relative(s, Professeurs)), m)) << "its maximum passed";
  TContraintes t = ContraintesParDefaut;
  t += CodesDeLaCase(4, Professeurs);
  DefinirContraintesTolerees(Professeurs, t);
  const auto lignes = Affichees(Relative(s, Professeurs));
  ASSERT_TRUE(LigneDe(lignes, m));
  const TContraintes& codes = LigneDe(lignes, m)->ContraintesEnfreintes;
  EXPECT_FALSE(codes.Vide());
  EXPECT_TRUE(codes.Inclus(CodesDeLaCase(4, Professeurs)));
  ASSERT_TRUE(LigneDe(lignes, c));
  Cours({{0, c}}, 1);
  EXPECT_FALSE(LigneDe(Affichees(Relative(s, Professeurs)), c)) << "busy since";
}

// One placed course, each resource as the engine finds it at the course's
// place: a course in the way keeps it out, whatever it holds of a class's
// other half or of a room's other occurrence does not; each opening sees
// the grid as it is then (the cases run in turn, each course made for a
// case leaving the grid after it).
TEST_F(Selection, OnePlacedCourseMeetsWhatStandsInTheWayOfEachResource) {
  const std::uint32_t a = Professeur("AAA"), b = Professeur("BBB"), t = Professeur("TTT");
  // A class of its own in two halves, two rooms of two occurrences.
  ASSERT_TRUE(WinClasse::CreerClasse("9Z"));
  const std::uint32_t classe = WinClasse::Unite().NumeroCourant();
  ASSERT_TRUE(WinPartition::CreerPartition("Langues", classe, false));
  const std::uint32_t partition = WinPartition::Unite().NumeroCourant();
  ASSERT_TRUE(WinPartieDeClasse::CreerPartieDeClasse("G1", classe, partition, false));
  const std::uint32_t g1 = WinPartieDeClasse::Unite().NumeroCourant();
  ASSERT_TRUE(WinPartieDeClasse::CreerPartieDeClasse("G2", classe, partition, false));
  const std::uint32_t g2 = WinPartieDeClasse::Unite().NumeroCourant();
  const auto salleDeDeux = [](const char* nom) {
    EXPECT_TRUE(WinSalle::CreerSalle(nom));
    EXPECT_TRUE(WinSalle::ModifierNombreDOccurencesSalleCourante(2));
    return WinSalle::Unite().NumeroCourant();
  };
  const std::uint32_t gymnase = salleDeDeux("Gymnase"), stade = salleDeDeux("Stade");
  // The course holds one occurrence of the gymnasium.
  const std::uint32_t k = Cours({{GenreProfesseur, a}, {GenreSalle, gymnase}}, 0);
  Selectionner({k});
  for (const std::uint8_t genre : {Professeurs, Classes, Parties, Salles})
    ReglagesSelection()[genre][OptionExtraits] = 0;
  using TRessources = std::vector<std::pair<std::uint8_t, std::uint32_t>>;
  struct Cas {
    const char* nom;
    // The other courses at the course's place.
    std::vector<TRessources> autres;
    std::uint8_t genre;  // of the pop-up
    std::uint32_t ressource;
    bool retenue;
  } cas[] = {
      {"a teacher free there", {}, Professeurs, b, true},
      {"a teacher with a course there", {{{GenreProfesseur, b}}}, Professeurs, b, false},
      {"the same once his course has left", {}, Professeurs, b, true},
      {"the room of two the course holds once", {}, Salles, gymnase, true},
      {"its other occurrence taken there",
       {{{GenreProfesseur, t}, {GenreSalle, gymnase}}},
       Salles,
       gymnase,
       false},
      {"the same once that course has left", {}, Salles, gymnase, true},
      {"a room of two taken once there",
       {{{GenreProfesseur, t}, {GenreSalle, stade}}},
       Salles,
       stade,
       true},
      {"a room of two taken twice there",
       {{{GenreProfesseur, t}, {GenreSalle, stade}}, {{GenreSalle, stade}}},
       Salles,
       stade,
       false},
      {"a half whose other half has a course there",
       {{{GenreProfesseur, t}, {GenrePartie, g2}}},
       Parties,
       g1,
       true},
      {"a half with a course there", {{{GenreProfesseur, t}, {GenrePartie, g1}}}, Parties, g1,
       false},
      {"a half whose class has a course there",
       {{{GenreProfesseur, t}, {GenreClasse, classe}}},
       Parties,
       g1,
       false},
      {"a class one of whose halves has a course there",
       {{{GenreProfesseur, t}, {GenrePartie, g2}}},
       Classes,
       classe,
       false},
      {"the class once that course has left", {}, Classes, classe, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::vector<std::uint32_t> autres;
    for (const TRessources& r : c.autres) autres.push_back(Cours(r, 0));
    TSelection s;
    Relative(s, c.genre);
    const std::uint8_t genre = GenreDeLaSelection(c.genre);
    const auto& lignes = s.Stock().Lignes();
    EXPECT_EQ(std::any_of(lignes.begin(), lignes.end(),
                          [&](const TLigneSelection& l) {
                            return !l.EstPartition && l.Genre == genre && l.Numero == c.ressource;
                          }),
              c.retenue);
    for (const std::uint32_t x : autres) {
      ASSERT_TRUE(WinCours::AllerAuCours(x));
      WinCours::PlacerCoursCourant(WinCours::NonPlace, true, WinDomaine::AnneeComplete,
                                   WinFrequence::SemaineAB, WinCours::PlaceNonPlace());
    }
  }
}

// Two placed courses: a teacher free for one only is listed while part of
// the period will do, not when the whole of it must.
TEST_F(Selection, FreeForTheWholeOrPartOfThePeriod) {
  const std::uint32_t a = Professeur("AAA"), b = Professeur("BBB"), f = Professeur("FFF"),
                      c = Professeur("CCC");
  const std::uint32_t k1 = Cours({{0, a}}, 0), k2 = Cours({{0, b}}, 10);
  Indisponible(f, 10);
  Selectionner({k1, k2});
  ReglagesSelection()[Professeurs][OptionExtraits] = 0;
  struct Cas {
    bool toutePeriode;
    bool f;
  } cas[] = {{true, false}, {false, true}};
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.toutePeriode);
    ReglagesSelection()[Professeurs][OptionToutePeriode] = k.toutePeriode;
    TSelection s;
    const auto lignes = Affichees(Relative(s, Professeurs));
    EXPECT_EQ(LigneDe(lignes, f) != nullptr, k.f);
    EXPECT_TRUE(LigneDe(lignes, c));
    // Each in one course, free for the other.
    EXPECT_EQ(LigneDe(lignes, a) != nullptr, !k.toutePeriode);
  }
}

// Several courses and no week left to test: a resource is still tested
// against each course (here a teacher already in both is refused by both).
TEST_F(Selection, SeveralCoursesWithNoWeekLeftAreStillTested) {
  const std::uint32_t g = Professeur("GGG"), h = Professeur("HHH");
  const std::uint32_t k5 = Cours({{0, g}}, -1), k6 = Cours({{0, g}}, -1);
  Selectionner({k5, k6});
  WinDomaine::SemainesSelectionnees = {};
  ReglagesSelection()[Professeurs][OptionExtraits] = 0;
  TSelection s;
  const auto lignes = Affichees(Relative(s, Professeurs));
  EXPECT_FALSE(LigneDe(lignes, g)) << "in both courses";
  EXPECT_TRUE(LigneDe(lignes, h));
  // One course and no week left: nobody.
  Selectionner({k5});
  EXPECT_TRUE(Affichees(Relative(s, Professeurs)).empty());
}

// A room of three occurrences linked twice to the course off the grid has
// one free occurrence left.
TEST_F(Selection, TheFreeOccurrencesOfARoom) {
  ASSERT_TRUE(WinSalle::CreerSalle("Gymnase"));
  const std::uint32_t salle = WinSalle::Unite().NumeroCourant();
  WinSalle::Unite().Tampon()->NombreDOccurences = 3;
  Xi::Modifier(WinSalle::Unite().Handle());
  const std::uint32_t k = Cours({}, -1);
  TypeDomaineHebdomadaire moitie1 = TypeDomaineHebdomadaire::Intervalle(1, 52);
  ASSERT_TRUE(RCR::CreerRelation(k, salle, 4, moitie1));
  ASSERT_TRUE(RCR::CreerRelation(k, salle, 4, moitie1));
  Selectionner({k});
  ReglagesSelection()[Salles][OptionExtraits] = 0;
  TSelection s;
  const auto lignes = Affichees(Relative(s, Salles));
  ASSERT_TRUE(LigneDe(lignes, salle));
  EXPECT_EQ(LigneDe(lignes, salle)->NombreLibre, 1u);
}

// The constraint boxes: the codes of each in each kind, which are checked,
// the rows of the detailed panel.
TEST_F(Selection, TheConstraintBoxes) {
  struct Cas {
    std::uint8_t tag, genre;
    std::vector<int> codes;
  } cas[] = {
      {44, Professeurs, {44}},
      {30, Professeurs, {30}},
      {30, Classes, {29}},
      {30, Salles, {31}},
      {4, Professeurs, {4, 5, 6, 7, 8, 9, 10, 11}},
      {4, Groupes, {}},  // not applicable to groups
      {14, Classes, {14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27, 28}},
      {14, Professeurs, {}},
      {12, Professeurs, {12}},
      {40, Classes, {40, 41}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.tag) + "/" + std::to_string(c.genre));
    TContraintes attendus;
    for (const int code : c.codes) attendus.Inclure(code);
    EXPECT_EQ(CodesDeLaCase(c.tag, c.genre), attendus);
  }
  // "Uniquement les libres" is the default set or any set without 0, 2, 52.
  EXPECT_TRUE(SansContraintes(ContraintesParDefaut));
  EXPECT_TRUE(SansContraintes(TContraintes{0, 2, 44}));
  EXPECT_FALSE(SansContraintes(TContraintes{0, 2, 44, 52}));
  EXPECT_TRUE(CaseCochee(14, Classes, TContraintes{16}));
  EXPECT_FALSE(CaseCochee(14, Classes, TContraintes{21}));
  EXPECT_TRUE(CaseCochee(4, Professeurs, TContraintes{9}));

  // The rows shown depend on what the base uses.
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  infos.DemiPension.DemiPension = 0;
  infos.ParametresSites.ModeChangementSite = 0;
  infos.LimitePoidsMatin = infos.LimitePoidsJournee = infos.LimitePoidsApresMidi = 0;
  EXPECT_EQ(LignesPanneauDetaille(Classes), (std::vector<std::uint8_t>{4, 14}));
  EXPECT_EQ(LignesPanneauDetaille(Professeurs), (std::vector<std::uint8_t>{4, 12, 13}));
  EXPECT_TRUE(LignesPanneauDetaille(Salles).empty());
  infos.DemiPension.DemiPension = 1;
  infos.ParametresSites.ModeChangementSite = 1;
  infos.LimitePoidsJournee = 5;
  EXPECT_EQ(LignesPanneauDetaille(Classes), (std::vector<std::uint8_t>{4, 14, 33, 40, 37}));
  EXPECT_EQ(HauteurPanneauDetaille(3), 62);
  EXPECT_EQ(HauteurPanneauDetaille(4), 80);
  EXPECT_EQ(HauteurPanneauDetaille(5), 98);
  // Cleaned of what the base does not offer.
  DefinirContraintesTolerees(Classes, TContraintes{0, 2, 33, 38, 40, 44, 52});
  infos.DemiPension.DemiPension = 0;
  NettoyerContraintesTolerees();
  EXPECT_EQ(ContraintesTolerees(Classes), (TContraintes{0, 2, 33, 38, 44, 52}));
  infos.ParametresSites.ModeChangementSite = 0;
  infos.LimitePoidsJournee = 0;
  NettoyerContraintesTolerees();
  EXPECT_EQ(ContraintesTolerees(Classes), (TContraintes{0, 2, 44, 52}));
}

// The six sets are one block of exactly 42 bytes (kinds 2 to 7), read within
// that size, whatever follows; a shorter block changes nothing.
TEST_F(Selection, TheBlockOfTheToleratedConstraints) {
  std::vector<std::uint8_t> bloc(50, 0);
  for (std::size_t i = 0; i < 42; ++i) bloc[i] = static_cast<std::uint8_t>(i % 7 == 5 ? 0x10 : 0);
  for (std::size_t i = 42; i < bloc.size(); ++i) bloc[i] = 0xFF;  // not the sets
  bloc[0] = 0x05;  // codes 0 and 2 of the teachers
  ASSERT_TRUE(LireBlocContraintes(bloc));
  EXPECT_EQ(ContraintesTolerees(Professeurs), (TContraintes{0, 2, 44}));
  EXPECT_EQ(ContraintesTolerees(Composantes), (TContraintes{44}));
  const TContraintes avant = ContraintesTolerees(Salles);
  EXPECT_FALSE(LireBlocContraintes(std::span<const std::uint8_t>(bloc).first(41)));
  EXPECT_EQ(ContraintesTolerees(Salles), avant);

  // Kept with the user's settings of the base, read back cleaned.
  const TypeVersion version = Version::VersionProgramme;
  Version::VersionProgramme = Version::VersionBase;
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  infos.DemiPension.DemiPension = 0;
  DefinirContraintesTolerees(Groupes, TContraintes{0, 2, 40, 44, 52});
  DefinirContraintesTolerees(Salles, TContraintes{0, 2, 31, 52});
  std::ostringstream sortie;
  ASSERT_TRUE(WinParametreUtilisateur::EcrireParametresUtilisateur(sortie));
  ReinitialiserContraintesTolerees();
  std::istringstream entree(sortie.str());
  WinParametreUtilisateur::LireParametresUtilisateur(&entree);
  EXPECT_EQ(ContraintesTolerees(Groupes), (TContraintes{0, 2, 44, 52}));
  EXPECT_EQ(ContraintesTolerees(Salles), (TContraintes{0, 2, 31, 52}));
  // Without a file: every set is the default.
  WinParametreUtilisateur::LireParametresUtilisateur(nullptr);
  for (std::uint8_t g = 2; g <= 7; ++g) EXPECT_EQ(ContraintesTolerees(g), ContraintesParDefaut);
  Version::VersionProgramme = version;
}

// The classes and parts that may join a group: a class whose part is already
// a component is listed only for its other partitions' parts.
TEST_F(Selection, TheComponentsOfAGroup) {
  ASSERT_FALSE(base_.Groupes.empty());
  const std::uint32_t groupe = base_.Groupes[0];
  Traces::InsererTrie(groupe, WinAffichage::InfosListe(5).Selection);
  ReglagesSelection()[Composantes][OptionExtraits] = 0;
  TSelection s;
  s.Preparer(Composantes, 0, false, false, false);
  EXPECT_EQ(s.Groupe, groupe);
  for (const TLigneSelection& l : s.Stock().Lignes()) {
    if (l.EstClasse) {
      EXPECT_TRUE(l.Affichee);
      EXPECT_EQ(l.Cle1 % 100, 0);
    }
    if (l.Genre == GenrePartie) {
      EXPECT_FALSE(l.Affichee) << "parts wait under their class";
      EXPECT_NE(l.Cle3, 0);
    }
  }
  // A class line unfolds to its partitions, then its parts.
  for (std::uint32_t r = 1; r <= s.NombreLignesAffichees(); ++r) {
    const auto l = s.LigneDe(r);
    if (!l || !l->Deployable) continue;
    const std::uint32_t avant = s.NombreLignesAffichees();
    ASSERT_TRUE(s.Deployer(r));
    EXPECT_GT(s.NombreLignesAffichees(), avant);
    ASSERT_TRUE(s.Deployer(r));
    EXPECT_EQ(s.NombreLignesAffichees(), avant);
    break;
  }
}

// A list grouped by calendar: the rows of the two headers, the lines under them.
TEST_F(Selection, TheRowsOfAListGroupedByCalendar) {
  TSelection s;
  s.Genre = Classes;
  const auto ligne = [](std::uint32_t numero, std::uint32_t calendrier, std::int32_t cle) {
    TLigneSelection l = LigneRessource(GenreClasse, numero);
    l.Calendrier = calendrier;
    l.Cle1 = cle;
    return l;
  };
  if (WinCalendrier::NombreDeCalendriers() < 2) {
    ASSERT_TRUE(WinCalendrier::CreerCalendrier("Semestres", WinCalendrier::ModeleSemestriel, 2));
  }
  ASSERT_GE(WinCalendrier::NombreDeCalendriers(), 2u);
  s.Stock().Inserer(ligne(1, 0, 0));    // the none line
  s.Stock().Inserer(ligne(2, 1, 200));
  s.Stock().Inserer(ligne(3, 2, 300));
  s.Stock().Inserer(ligne(4, 1, 400));
  s.Stock().Inserer(ligne(5, 2, 500));
  ASSERT_TRUE(s.ParCalendrier());
  EXPECT_EQ(s.NombreEntetes(), 2u);
  EXPECT_EQ(s.NombreLignesListe(), 7u);
  // Rows: none, header 1, 2, 4, header 2, 3, 5.
  const std::vector<std::int32_t> numeros = {1, -1, 2, 4, -1, 3, 5};
  for (std::uint32_t r = 1; r <= 7; ++r) {
    SCOPED_TRACE(r);
    const auto l = s.LigneDe(r);
    EXPECT_EQ(s.EstEntete(r), numeros[r - 1] < 0);
    if (numeros[r - 1] < 0) {
      EXPECT_FALSE(l);
      continue;
    }
    ASSERT_TRUE(l);
    EXPECT_EQ(l->Numero, static_cast<std::uint32_t>(numeros[r - 1]));
    EXPECT_EQ(s.LigneDeLArticleCourant(), r);
  }
}

}  // namespace
}  // namespace zem
