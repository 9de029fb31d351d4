// The coherence checker on bases made through the tables: the copy it reads
// of a base, a failure found there explained with the names of the base,
// and a whole check that leaves the base byte for byte as it was.

#include <gtest/gtest.h>

#include "BaseGenereeDeTest.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>
#include <memory>
#include <string>

#include "generateur/Generateur.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinDomaine.h"
#include "model/resources/WinSalle.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "solver/base/ExtractionCoherence.h"
#include "solver/base/LectureVerificateur.h"
#include "solver/coherence/WinCoherenceInterpretation.h"
#include "solver/coherence/WinVerificateur.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem {
namespace {

using namespace tests;

// Fills the current base through its tables, has LectureVerificateur::LireBaseCourante turn it
// into a TBaseVerification, then tests either that copy or what TVerificateurAcces concludes from
// it. The helpers work through the current record of shared tables, so a number is taken right
// after its creation, and edits are finished before the copy is read. A failed check hands its
// failure over through CederEchec; TInterpretationEchec combines it with the same copy to produce
// texts, or the selection that ExtractionCoherence marks back in the tables.
class LectureVerificateurTest : public ::testing::Test {
 protected:
  // The tables are reached through static accessors rather than held by the fixture, so a new base
  // per test keeps one test's records out of the next.
  void SetUp() override { generateur::NouvelleBase(0); }
  void TearDown() override { generateur::LibererBase(0); }
  // Binary mode and stream buffer iterators keep every byte, white space and line ends included. A
  // file that cannot be opened gives an empty vector.
  static std::vector<std::uint8_t> Octets(const std::string& fichier) {
    std::ifstream f(fichier, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }

  // Relies on creation leaving the new teacher as the current record. EXPECT is used because
  // ASSERT returns without a value, which a function returning a number does not allow.
  static std::uint32_t Professeur(const char* nom) {
    EXPECT_TRUE(WinProfesseur::CreerProfesseur(nom, ""));
    return WinProfesseur::Unite().NumeroCourant();
  }
  std::uint32_t Cours(std::int32_t duree, std::uint32_t professeur) {
    // The subject is created by the first call and shared by the later courses of the same test.
    if (matiere_ == 0) {
      EXPECT_TRUE(WinMatiere::CreerMatiere("MA", "Mathématiques"));
      matiere_ = WinMatiere::Unite().NumeroCourant();
    }
    EXPECT_TRUE(WinCours::CreerCours(WinCours::Enseignement, matiere_,
                                     WinPonderation::NumeroPonderationParDefaut()));
    // Taken before the completion and the link, so that the number returned does not depend on
    // where those calls leave the tables.
    const std::uint32_t c = WinCours::Unite().NumeroCourant();
    EXPECT_TRUE(generateur::CompleterNouveauCours(duree));
    // Every week of the year, both weeks of the fortnight.
    TCours& r = *WinCours::Unite().Tampon();
    r.Periode = WinFrequence::SemaineAB;
    r.DomainePotentiel = TypeDomaineHebdomadaire::Intervalle(1, 52);
    // The two assignments above touch the record buffer; this call puts them in the table, before
    // the link is made.
    EXPECT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
    EXPECT_TRUE(WinRelationCoursRessource::CreerRelation(c, professeur, GenreProfesseur,
                                                         TypeDomaineHebdomadaire::Intervalle(1, 52)));
    return c;
  }

  generateur::TTablesDeclarees tables_;
  ReponsesScriptees reponses_;
  DossierTemporaire dossier_;
  // 0 means no subject yet. GoogleTest builds a new fixture object for each test, so the number
  // cannot outlive its base.
  std::uint32_t matiere_ = 0;
};

TEST_F(LectureVerificateurTest, TheCopyHoldsTheGridTheResourcesAndTheCourses) {
  // The accent, angle brackets and ampersand show that the copy keeps the name raw; escaping
  // belongs to the interpretation.
  const std::uint32_t p = Professeur("Dupont <É> & Cie");
  ASSERT_TRUE(WinProfesseur::ModifierMaxHeuresParJourProfesseur(p, 6));
  ASSERT_TRUE(WinDisponibilite::CreerDisponibilite(WinDisponibilite::GA_Professeur, p,
                                                   WinDisponibilite::GD_IndisponibiliteDure, 3, 5,
                                                   TypeDomaineHebdomadaire::Intervalle(1, 52)));
  const std::uint32_t c = Cours(4, p);
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  std::shared_ptr<TBaseVerification> b = LectureVerificateur::LireBaseCourante();
  EXPECT_EQ(b->Geometrie.PlacesParJour, infos.PlacesParJour);
  EXPECT_EQ(b->Geometrie.NombreJours, infos.JoursParSemaine);
  ASSERT_EQ(b->Professeurs.size(), 1u);  // neither the default nor the undesignated teacher
  const TRessourceVerif& r = b->Professeurs[0];
  EXPECT_EQ(r.Numero, p);
  EXPECT_EQ(r.Nom, "Dupont <É> & Cie");
  EXPECT_EQ(r.Limites.MaxHeuresParJour, 6u);
  ASSERT_EQ(r.Indisponibilites.size(), 1u);
  EXPECT_EQ(r.Indisponibilites[0].Debut, 3);
  EXPECT_EQ(r.Indisponibilites[0].Fin, 5);
  EXPECT_TRUE(r.Indisponibilites[0].Dure);
  const TCoursVerif* cours = b->CoursNumero(c);
  ASSERT_NE(cours, nullptr);
  EXPECT_EQ(cours->Duree, 4);
  ASSERT_EQ(cours->Liens.size(), 1u);
  EXPECT_EQ(cours->Liens[0].Ressource, p);
  EXPECT_EQ(cours->Liens[0].Genre, GenreProfesseur);
}

// The occupation rate of each resource over the weeks displayed: the
// places its courses take a week over the places it has free, in percent;
// a course of one week of the fortnight counts half, a room of two
// occurrences has twice the places.
TEST_F(LectureVerificateurTest, TheOccupationRateIsTheCoursesPlacesOverTheFreePlaces) {
  // A reference to the current settings, not a copy: the changes below are what the reading sees.
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  // Half days off, half board and holidays are cleared so that the free places of a week are
  // exactly days times places per day, the figure the expected rates start from.
  for (int d = 0; d < 8; ++d) infos.MatinsNonTravailles[d] = infos.ApresMidisNonTravailles[d] = 0;
  infos.DemiPension.DemiPension = 0;
  infos.SemainesFeriees = TypeDomaineHebdomadaire{};
  WinDomaine::SemainesSelectionnees = TypeDomaineHebdomadaire::Intervalle(1, 52);
  const std::int64_t semaine =
      static_cast<std::int64_t>(infos.JoursParSemaine) * infos.PlacesParJour;
  // Keeps the divisor for teacher A, the week less ten blocked places, well above zero.
  ASSERT_GT(semaine, 20);

  const std::uint32_t a = Professeur("A");
  Cours(10, a);
  const std::uint32_t c2 = Cours(10, a);
  // Both bounds count: 0 to 9 blocks ten places, hence the 10 subtracted from A's week below.
  ASSERT_TRUE(WinDisponibilite::CreerDisponibilite(WinDisponibilite::GA_Professeur, a,
                                                   WinDisponibilite::GD_IndisponibiliteDure, 0, 9,
                                                   TypeDomaineHebdomadaire::Intervalle(1, 52)));
  const std::uint32_t b = Professeur("B");
  const std::uint32_t quinzaine = Cours(10, b);
  // The course has to be the current record again before its buffer is edited; the helper gave it
  // both weeks of the fortnight.
  ASSERT_TRUE(WinCours::AllerAuCours(quinzaine));
  WinCours::Unite().Tampon()->Periode = WinFrequence::SemaineA;
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  ASSERT_TRUE(WinSalle::CreerSalle("S1"));
  const std::uint32_t salle = WinSalle::Unite().NumeroCourant();
  ASSERT_TRUE(WinSalle::ModifierNombreDOccurencesSalle(salle, 2));
  ASSERT_TRUE(WinRelationCoursRessource::CreerRelation(
      c2, salle, GenreSalle, TypeDomaineHebdomadaire::Intervalle(1, 52)));

  const std::shared_ptr<TBaseVerification> base = LectureVerificateur::LireBaseCourante();
  // Gives -1 for a resource absent from the copy, so the test reports a failure instead of reading
  // through a null pointer.
  const auto taux = [&](std::uint8_t genre, std::uint32_t numero) -> std::int64_t {
    const TRessourceVerif* r = base->Ressource(genre, numero);
    EXPECT_NE(r, nullptr);
    return r ? r->TauxOccupation : -1;
  };
  // Whole-number division, rounded down. In a week of 50 places, A has 2000 / 40 = 50 percent, B
  // has 500 / 50 = 10, and the room 1000 / 100 = 10.
  EXPECT_EQ(taux(GenreProfesseur, a), 20 * 100 / (semaine - 10));
  EXPECT_EQ(taux(GenreProfesseur, b), 5 * 100 / semaine);
  EXPECT_EQ(taux(GenreSalle, salle), 10 * 100 / (2 * semaine));
}

// The crossed step by class over a base: a class whose courses fill four
// days and more, given by two teachers, fails only when its whole teaching
// team is away on Monday; one teacher there takes the class on Monday.
TEST_F(LectureVerificateurTest, AClassFailsTheCrossedStepOnlyWhenItsWholeTeamIsAway) {
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  for (int d = 0; d < 8; ++d) infos.MatinsNonTravailles[d] = infos.ApresMidisNonTravailles[d] = 0;
  infos.DemiPension.DemiPension = 0;
  const std::int32_t jour = infos.PlacesParJour;
  // The eight-place course of teacher B has to fit in one day.
  ASSERT_GE(jour, 8);
  ASSERT_GE(infos.JoursParSemaine, 5);
  ASSERT_TRUE(WinClasse::CreerClasse("6A"));
  const std::uint32_t classe = WinClasse::Unite().NumeroCourant();
  const std::uint32_t a = Professeur("A"), b = Professeur("B");
  std::vector<std::uint32_t> cours;
  // Makes jour - 1 courses, 4 * jour - 4 places in all. With days of 8 places that is 28, which
  // teacher A can still give in four days; B's 8 bring the class to 36, more than the 32 of four
  // days, so in a five-day week Monday is needed.
  for (std::int32_t total = 0; total + 4 <= 4 * jour - 4; total += 4) cours.push_back(Cours(4, a));
  cours.push_back(Cours(8, b));
  for (const std::uint32_t c : cours)
    ASSERT_TRUE(WinRelationCoursRessource::CreerRelation(
        c, classe, GenreClasse, TypeDomaineHebdomadaire::Intervalle(1, 52)));
  // Blocks places 0 to jour - 1, the whole first day. An ASSERT failing in here leaves the lambda,
  // not the test.
  const auto lundi = [&](std::uint32_t professeur) {
    ASSERT_TRUE(WinDisponibilite::CreerDisponibilite(
        WinDisponibilite::GA_Professeur, professeur, WinDisponibilite::GD_IndisponibiliteDure, 0,
        jour - 1, TypeDomaineHebdomadaire::Intervalle(1, 52)));
  };
  lundi(a);
  {
    // The base is read again after each absence is added, since a copy read earlier would not be a
    // reading of the new one.
    TVerificateurAcces acces(LectureVerificateur::LireBaseCourante());
    EXPECT_TRUE(acces.VerifierEquipes(classe));
  }
  lundi(b);
  TVerificateurAcces acces(LectureVerificateur::LireBaseCourante());
  EXPECT_FALSE(acces.VerifierEquipes(classe));
  // The failure changes owner here, so its fields are read from e and no longer through the
  // checker.
  std::unique_ptr<TVerificateurEchecAcces> e = acces.CederEchec();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Etape, EtapeEquipes);
  EXPECT_EQ(e->Ressource, classe);
  EXPECT_EQ(e->GenreAssocie, GenreProfesseur);
  // Both teachers are named, as either one being present on Monday would be enough for the class.
  EXPECT_EQ(e->RessourcesAssociees.size(), 2u);
}

TEST_F(LectureVerificateurTest, AFailureOfTheBaseIsExplainedWithItsNamesEscaped) {
  const std::uint32_t p = Professeur("Dupont <É> & Cie");
  const std::int32_t placesParJour = WinPreference::InfosBaseCourante().PlacesParJour;
  const std::int32_t jours = WinPreference::InfosBaseCourante().JoursParSemaine;
  // With an empty week the courses below would take no places and could not exceed it.
  ASSERT_GT(placesParJour * jours, 0);
  // One course of a whole day more than the week holds.
  for (std::int32_t i = 0; i <= jours; ++i) Cours(placesParJour, p);
  auto base = LectureVerificateur::LireBaseCourante();
  TVerificateurAcces acces(base);
  ASSERT_FALSE(acces.VerifierOccupation(GenreProfesseur, p));
  // Takes over the failure, and needs the copy it was found in to turn the resource number into a
  // name.
  auto i = TInterpretationEchec::Interpreter(acces.CederEchec(), base);
  ASSERT_NE(i, nullptr);
  std::string enonce, detail;
  i->Enonce(enonce);
  i->DetailRessources(detail);
  EXPECT_EQ(enonce, "Le professeur a plus de cours que de places dans la semaine.");
  // The markup characters of the name become entities while the accented letter stays as it is.
  EXPECT_EQ(detail, "<p>Professeur : Dupont &lt;É&gt; &amp; Cie</p>");
}

TEST_F(LectureVerificateurTest, TheExtractionShowsWhatAFailureConcerns) {
  const std::uint32_t p = Professeur("Dupont");
  // A second teacher with a course of his own, outside the failure, shows that the extraction does
  // not simply mark everything.
  const std::uint32_t autre = Professeur("Martin");
  const std::int32_t placesParJour = WinPreference::InfosBaseCourante().PlacesParJour;
  const std::int32_t jours = WinPreference::InfosBaseCourante().JoursParSemaine;
  std::vector<std::uint32_t> cours;
  for (std::int32_t i = 0; i <= jours; ++i) cours.push_back(Cours(placesParJour, p));
  const std::uint32_t coursDeLAutre = Cours(2, autre);
  auto base = LectureVerificateur::LireBaseCourante();
  // Reads the mark from the table record, not from the copy, and moves the current record to do
  // so. A number that is not found also answers false.
  const auto extrait = [](std::uint32_t numero, bool professeur) {
    return professeur ? WinProfesseur::Unite().AllerA(numero) && WinProfesseur::Unite().Tampon()->EstExtrait
                      : WinCours::Unite().AllerA(numero) && WinCours::Unite().Tampon()->EstExtrait;
  };
  {
    TVerificateurAcces acces(base);
    ASSERT_FALSE(acces.VerifierOccupation(GenreProfesseur, p));
    auto i = TInterpretationEchec::Interpreter(acces.CederEchec(), base);
    ASSERT_NE(i, nullptr);
    ExtractionCoherence::Extraire(*i);
    EXPECT_TRUE(extrait(p, true));
    EXPECT_FALSE(extrait(autre, true));
    for (const std::uint32_t c : cours) EXPECT_TRUE(extrait(c, false)) << c;
    EXPECT_FALSE(extrait(coursDeLAutre, false));
  }
  {
    // A course without a place: that course alone.
    TVerificateurAcces acces(base);
    // Built by hand rather than obtained from a check, to choose exactly which course the failure
    // concerns.
    auto e = std::make_unique<TVerificateurEchecAcces>();
    e->Etape = EtapeCours;
    e->GenreRessource = GenreCoursVerif;
    e->Ressource = coursDeLAutre;
    e->ReglesPrincipales = Regles::Une(47);
    auto i = TInterpretationEchec::Interpreter(std::move(e), base);
    ExtractionCoherence::Extraire(*i);
    EXPECT_TRUE(extrait(coursDeLAutre, false));
    // These were marked by the block above, so the order of the two blocks matters: it shows that
    // a new extraction of courses replaces the previous one.
    for (const std::uint32_t c : cours) EXPECT_FALSE(extrait(c, false)) << c;
    EXPECT_TRUE(extrait(p, true));  // the resources are left as they were
  }
}

// The results of the checks are not looked at, since they may pass or fail on a generated base;
// what counts is the two saved files.
TEST_F(LectureVerificateurTest, ACheckChangesNothingInTheBase) {
  generateur::TBaseGeneree generee;
  ASSERT_TRUE(generateur::Generer(72, generateur::Petite(), generee));
  const std::string avant = dossier_.fichier("avant.zem"), apres = dossier_.fichier("apres.zem");
  // Saved before the copy is read, so that the comparison covers the reading as well as the
  // checks.
  ASSERT_TRUE(generateur::EnregistrerBase(avant));
  const auto copie = LectureVerificateur::LireBaseCourante();
  // Without teachers or courses the checks would have nothing to go through and the comparison
  // would prove little.
  ASSERT_FALSE(copie->Professeurs.empty());
  ASSERT_FALSE(copie->Cours.empty());
  TVerificateurAcces acces(copie);
  // Starts null and is passed on from call to call, so the checks share one grouping of failures.
  std::unique_ptr<TGroupementEchecs> groupes;
  for (const std::uint8_t genre : {GenreProfesseur, GenreClasse, GenreSalle})
    acces.VerifierOccupations(genre, groupes);
  acces.VerifierTousServices(groupes);
  acces.VerifierToutesMatieres(groupes);
  acces.VerifierTousCours(groupes);
  ASSERT_TRUE(generateur::EnregistrerBase(apres));
  EXPECT_EQ(Octets(avant), Octets(apres));
}

}  // namespace
}  // namespace zem
