// The merge of another base into the open one and the conversion of a base to
// another grid: the refusals, the records a merge gives, the base given back
// whole when a run fails, the arithmetic of the conversion.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "EcoleDeTest.h"
#include "OutilsTables.h"
#include "framework/DateHeure.h"
#include "framework/Format.h"
#include "framework/Garde.h"
#include "framework/Registre.h"
#include "framework/Traduction.h"
#include "framework/Version.h"
#include "model/UniteTable.h"
#include "model/WinTranslation.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinFusionBases.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationCours.h"
#include "model/relations/WinSite.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "solver/base/FusionMoteur.h"
#include "store/MultiFichier.h"
#include "store/NetBases.h"
#include "store/WinBase.h"
#include "store/WinFichier.h"
#include "store/WinFusion.h"
#include "store/WinOuverture.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::tests {
namespace {

namespace F = WinFusion;

// ---- Arithmetic of the conversion

TEST(ConversionDeGrille, PlacesOfTheDayFollowTheTimeStepAndTheShift) {
  // A place n of a grid with ppha places an hour becomes n * pphb / ppha, cut to a whole place,
  // plus decalage * pphb. So 7 from 6 to 2 places an hour gives 14 / 6 = 2, and place 0 shifted by
  // one hour gives 0 + 2 = 2. A negative result becomes 0, and so does a grid with no places per
  // hour.
  struct Cas {
    std::int32_t n, ppha, pphb, decalage, attendu;
  };
  const Cas cas[] = {
      {6, 6, 2, 0, 2},    // one hour of 10 min places: two places of 30 min
      {7, 6, 2, 0, 2},    // 70 min: cut to the place
      {0, 6, 2, 1, 2},    // the day starting one hour later
      {4, 2, 6, 0, 12},   // 30 min places to 10 min places
      {3, 1, 1, -1, 2},   // starting an hour earlier
      {0, 2, 2, -3, 0},   // never below 0
      {10, 4, 4, 0, 10},  // the same grid
      {5, 0, 4, 0, 0},    // no grid
  };
  for (const Cas& c : cas)
    EXPECT_EQ(F::ConvertirPlaceDuJour(c.n, c.ppha, c.pphb, c.decalage), c.attendu)
        << c.n << " " << c.ppha << "->" << c.pphb << " +" << c.decalage;
}

TEST(ConversionDeGrille, APlaceConvertsOnlyOnABoundaryOfTheNewGrid) {
  // Unlike the conversion above, this one gives no value when the bound falls inside a new place
  // or outside the new day of ppjb places. A start converts as it stands, 3 * 2 / 6 = 1. An end is
  // taken at the close of its place and brought back by one: (2 + 1) * 2 / 6 - 1 = 0.
  struct Cas {
    std::int32_t place;
    bool fin;
    std::int32_t ppha, pphb, ppjb, decalage;
    std::optional<std::int32_t> attendu;
  };
  const Cas cas[] = {
      {3, false, 6, 2, 16, 0, 1},              // 30 min: the second 30 min place
      {1, false, 6, 2, 16, 0, std::nullopt},   // 10 min: no boundary
      {2, true, 6, 2, 16, 0, 0},               // ends at 30 min: end of the first place
      {3, true, 6, 2, 16, 0, std::nullopt},    // ends at 40 min
      {3, false, 6, 2, 16, 1, 3},              // a day starting one hour later
      {0, false, 2, 2, 16, -1, std::nullopt},  // before the new day
      {17, false, 2, 2, 16, 0, std::nullopt},  // after the new day
      {16, false, 2, 2, 16, 0, 16},            // the end of the day itself
  };
  // Place 17 is refused on a day of 16 places but 16 is accepted, because a start bound may also
  // mark the end of the day.
  for (const Cas& c : cas)
    EXPECT_EQ(F::ConvertirBornePlace(c.place, c.fin, c.ppha, c.pphb, c.ppjb, c.decalage), c.attendu)
        << c.place << (c.fin ? " end" : " start") << " +" << c.decalage;
}

TEST(ConversionDeGrille, TheTimesOfThePlacesFollowTheNewGrid) {
  // The start (or end) times of a day from 8:00 in places of 10 minutes, six
  // places, and the entry after the last.
  const auto horaires = [](bool fin) {
    // Six places and one closing entry, so a vector holds one entry more than the day has places.
    std::vector<THorairePlace> h(7);
    // The flag counts as 0 or 1 in the sum, so an end time is the start of the next place: place 0
    // starts at 08h00 and ends at 08h10.
    for (int p = 0; p < 7; ++p)
      h[static_cast<std::size_t>(p)].Heure =
          Format("%.2dh%.2d", 8 + (p + fin) * 10 / 60, (p + fin) * 10 % 60);
    return h;
  };
  const auto textes = [](const std::vector<THorairePlace>& h) {
    std::vector<std::string> t;
    for (const THorairePlace& e : h) t.push_back(e.Heure.str());
    return t;
  };
  struct Cas {
    bool fin;
    std::int32_t decalage, placesParJour;
    std::vector<std::string> attendu;
  };
  // From 6 to 2 places an hour, a new place spans three old ones: the starts come from entries 0,
  // 3 and 6, the ends from entries 2 and 5. The closing entry has no end time, hence the empty
  // text.
  const Cas cas[] = {
      // 30 minutes a place: 8:00 and 8:30 start places, 9:00 ends the day.
      {false, 0, 2, {"08h00", "08h30", "09h00"}},
      {true, 0, 2, {"08h30", "09h00", ""}},
      // A day starting an hour later: its first hour takes the times of the
      // file's first hour an hour earlier.
      {false, 1, 4, {"07h00", "07h30", "08h00", "08h30", "09h00"}},
      {true, 1, 4, {"07h30", "08h00", "08h30", "09h00", ""}},
      // Nine hours earlier: before midnight, 00:00.
      {false, 9, 20, {"00h00", "00h00", "00h00", "00h30"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.decalage) + (c.fin ? " end" : " start"));
    std::vector<THorairePlace> cible;
    // With a shift of nine hours, 08h00 and 08h30 would fall at -1h00 and -0h30 and are held at
    // 00h00; the third entry is midnight itself and the fourth 00h30.
    F::ConvertirHoraires(horaires(c.fin), cible, c.fin, 6, 2, c.placesParJour, c.decalage);
    std::vector<std::string> t = textes(cible);
    // The size is checked before the list is cut to the expected entries, since the cut would hide
    // a wrong one. For the nine-hour shift 21 entries exist and four are compared.
    ASSERT_EQ(t.size(), static_cast<std::size_t>(c.placesParJour) + 1);
    t.resize(c.attendu.size());
    EXPECT_EQ(t, c.attendu);
  }
}

TEST(ConversionDeGrille, TheYearCoversWholeWeeksOfTheNewFirstDay) {
  // premierJour numbers the days from Sunday as 1, so 2 is Monday. The start moves back to that
  // day and the end moves on to the day before it.
  struct Cas {
    TDateTime debut, fin;
    std::int32_t premierJour;
    TDateTime attenduDebut, attenduFin;
  };
  // In the first case, 1 September 2025 to 6 September 2026 makes 371 days, or 53 weeks; dropping
  // one leaves 52 and ends on 30 August. The second and third cases make 308 days, or 44 weeks,
  // and lose nothing.
  const Cas cas[] = {
      // Wednesday 3 September 2025 to Tuesday 1 September 2026, weeks from
      // Monday: Monday 1 September 2025 to Sunday 6 September 2026, less a week.
      {EncodeDate(2025, 9, 3), EncodeDate(2026, 9, 1), 2, EncodeDate(2025, 9, 1),
       EncodeDate(2026, 8, 30)},
      // A short year keeps its last week.
      {EncodeDate(2025, 9, 3), EncodeDate(2026, 7, 3), 2, EncodeDate(2025, 9, 1),
       EncodeDate(2026, 7, 5)},
      // Weeks from Sunday.
      {EncodeDate(2025, 9, 3), EncodeDate(2026, 7, 3), 1, EncodeDate(2025, 8, 31),
       EncodeDate(2026, 7, 4)},
  };
  for (const Cas& c : cas) {
    double debut = 0, fin = 0;
    F::AnneeConvertie(c.debut, c.fin, c.premierJour, debut, fin);
    EXPECT_EQ(debut, c.attenduDebut);
    EXPECT_EQ(fin, c.attenduFin);
  }
}

TEST(ConversionDeGrille, AShiftMovesEveryPlaceOfTheDayParametersLater) {
  // The infos already hold the new grid, 20 / 10 = 2 places an hour, while the places are still
  // those of the old one. The call gives the old places per hour and the shift in hours, so a
  // place p becomes 2 * p + 2: the start 8 gives 18 and the break 2 gives 6.
  TypeInfosBase infos{};
  infos.HeuresParJour = 10;
  infos.PlacesParJour = 20;
  infos.DemiPension.DemiPension = 1;
  infos.DemiPension.DebutDemiPension = 8;  // 12:00 on a grid of one place an hour
  infos.DemiPension.FinDemiPension = 10;
  infos.DemiPension.ServiceDemiPension[0].DebutService = 8;
  infos.DemiPension.ServiceDemiPension[0].FinService = 9;
  infos.DemiPension.ServiceDemiPension[1].DebutService = 9;
  // Equal bounds must stay equal after the conversion, as this is how a separated service is
  // marked.
  infos.DemiPension.ServiceDemiPension[1].FinService = 9;  // equal: separated
  infos.PositionRecreation[0] = 2;
  // 255 is a marker and not a place, so it must skip the arithmetic and come out unchanged.
  infos.PositionRecreation[1] = 255;  // none
  infos.ParametresSites.Pauses[0].Place = 0;
  infos.ParametresSites.Pauses[1].Place = 4;
  // Pause places are not held within the day: 40 * 2 + 2 = 82 is kept although the day has 20
  // places.
  infos.ParametresSites.Pauses[2].Place = 40;
  F::ConvertirPlacesParametres(infos, 1, 1);
  EXPECT_EQ(infos.DemiPension.DebutDemiPension, 18);
  EXPECT_EQ(infos.DemiPension.FinDemiPension, 20);  // 22 is beyond the day: start + 1 hour
  EXPECT_EQ(infos.DemiPension.ServiceDemiPension[0].DebutService, 18);
  EXPECT_EQ(infos.DemiPension.ServiceDemiPension[0].FinService, 20);
  EXPECT_EQ(infos.DemiPension.ServiceDemiPension[1].DebutService, 20);
  EXPECT_EQ(infos.DemiPension.ServiceDemiPension[1].FinService, 20);
  EXPECT_EQ(infos.PositionRecreation[0], 6);
  EXPECT_EQ(infos.PositionRecreation[1], 255);
  EXPECT_EQ(infos.ParametresSites.Pauses[0].Place, 2);
  EXPECT_EQ(infos.ParametresSites.Pauses[1].Place, 10);
  EXPECT_EQ(infos.ParametresSites.Pauses[2].Place, 82);
}

TEST(ConversionDeGrille, AHalfBoardStartOutsideTheDayFallsAtMidday) {
  TypeInfosBase infos{};
  infos.HeuresParJour = 10;
  infos.PlacesParJour = 10;
  infos.DemiPension.DemiPension = 1;
  // Place 30 does not exist in a day of 10 places, so the start becomes 10 / 2 = 5. The end 0
  // would come before it and becomes one hour after the start, 5 + 1 = 6.
  infos.DemiPension.DebutDemiPension = 30;
  infos.DemiPension.FinDemiPension = 0;
  F::ConvertirPlacesParametres(infos, 1, 0);
  EXPECT_EQ(infos.DemiPension.DebutDemiPension, 5);
  EXPECT_EQ(infos.DemiPension.FinDemiPension, 6);
}

// ---- Merges

class Fusion : public ::testing::Test {
 protected:
  // The order matters: a base made by Nouvelle becomes the current one, so the school is built
  // into base 1, and base 0, made last, is left current and empty as the destination.
  void SetUp() override {
    bases_.Nouvelle(1);
    ASSERT_TRUE(ecole_.Construire());
    bases_.Nouvelle(0);
    F::InitialiserOptions(options_);
  }
  void TearDown() override {
    bases_.Liberer(1);
    NetBase::BaseCourante = 0;
  }
  // Names of the non-default records of a table, in the order of the walk. The guard makes the
  // chosen base current for the length of the call and puts the former one back on return.
  std::vector<std::string> Noms(const char* table, std::int32_t base) {
    TGarde<std::int32_t> courante(NetBase::BaseCourante, base);
    std::vector<std::string> noms;
    TUniteTable* u = UniteTable::Trouver(table);
    // Returning false lets the walk go on to the next record; default records are skipped so that
    // the lists of two bases can be compared.
    u->Parcourir(0, [&] {
      if (!u->EstParDefaut()) noms.push_back(u->Libelle(u->NumeroCourant()));
      return false;
    });
    return noms;
  }
  std::vector<std::string> TextesMessages() const { return TextesAffiches(reponses_); }
  // The same scenario serves two tests, one without the placement engine and one with it
  // installed.
  void ReplacementDesCoursFusionnes();

  // Members are destroyed in reverse order, so the bases go before the scripted answers and the
  // temporary folder they may still use.
  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
  EcoleDeTest ecole_;
  TDonneesFusion options_;
};

TEST_F(Fusion, TheSchoolMergedIntoAnEmptyBaseGivesItsRecordsAndEveryTableHolds) {
  TRapportFusion rapport;
  // The arguments are the source base, the destination base and the mode: 1 merges, 3 converts.
  ASSERT_TRUE(F::Executer(1, 0, 1, options_, &rapport));
  EXPECT_EQ(NetBase::BaseCourante, 0);
  EXPECT_EQ(Noms("CLASSE", 0), Noms("CLASSE", 1));
  EXPECT_EQ(Noms("PARTIEDECLASSE", 0), Noms("PARTIEDECLASSE", 1));
  EXPECT_EQ(Noms("GROUPE", 0), Noms("GROUPE", 1));
  EXPECT_EQ(Noms("PARTITION", 0), Noms("PARTITION", 1));
  // Numeros takes no base and reads the current one, here the destination, as checked above.
  EXPECT_EQ(Numeros("RELATIONGROUPECOMPOSANTE").size(), 3u);
  // The references point at the destination's records.
  EXPECT_TRUE(TablesDesClassesCorrectes());
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  // Avant counts the destination before the merge, Source the other base, and Apres the
  // destination once merged.
  EXPECT_EQ(rapport.Avant[F::LigneClasses], 0u);
  EXPECT_EQ(rapport.Source[F::LigneClasses], 2u);
  EXPECT_EQ(rapport.Apres[F::LigneClasses], 2u);
  EXPECT_EQ(rapport.Apres[F::LigneParties], 4u);
  EXPECT_EQ(rapport.Apres[F::LigneGroupes], 2u);
  EXPECT_TRUE(reponses_.MessagesAffiches().empty());
}

// The report's teachers: neither the default teacher nor the undesignated
// one, which every base holds.
TEST_F(Fusion, TheTeachersOfTheReportAreNeitherTheDefaultNorTheUndesignatedOne) {
  {
    // The guard ends with the block, so the first two teachers go to base 1 and the Dupont created
    // after it to base 0.
    TGarde<std::int32_t> source(NetBase::BaseCourante, 1);
    ASSERT_TRUE(WinProfesseur::CreerProfesseur("Dupont", "Jean"));
    ASSERT_TRUE(WinProfesseur::CreerProfesseur("Martin", "Lea"));
    ASSERT_NE(WinProfesseur::NumeroProfesseurNonDesigne(), 0u);
  }
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("Dupont", "Jean"));
  ASSERT_NE(WinProfesseur::NumeroProfesseurNonDesigne(), 0u);
  TRapportFusion rapport;
  ASSERT_TRUE(F::Executer(1, 0, 1, options_, &rapport));
  EXPECT_EQ(rapport.Avant[F::LigneProfesseurs], 1u);
  EXPECT_EQ(rapport.Source[F::LigneProfesseurs], 2u);
  // Dupont Jean is in both bases and is matched, not added: 1 + 2 - 1 = 2.
  EXPECT_EQ(rapport.Apres[F::LigneProfesseurs], 2u);
  EXPECT_EQ(F::CompterDonnees(0)[F::LigneProfesseurs], 2u);
}

// A course of 6A or 5B of the current base, placed at a place with a state
// (or not placed, in that state).
std::uint32_t CoursDeClasse(std::uint32_t classe, std::int32_t place, std::uint8_t etat) {
  // Works in whichever base is current, so callers switch base first. EXPECT is used throughout
  // because the fatal ASSERT macros need a function that returns void.
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  EXPECT_TRUE(WinCours::CreerCours(WinCours::Enseignement, WinMatiere::NumeroMatiereParDefaut(),
                                   ArticleDe("PONDERATION", 6)));
  EXPECT_TRUE(CoursSainCourant());
  const std::uint32_t c = WinCours::Unite().NumeroCourant();
  // Class 0 means a course without a class, as the parent course below needs.
  if (classe != 0) {
    EXPECT_TRUE(WinRelationCoursRessource::CreerRelation(c, classe,
                                                         WinRelationCoursRessource::Classe, annee));
  }
  // Placing the course, like the direct write to its buffer, acts on the current course, so the
  // new one is selected again after the relation was added.
  EXPECT_TRUE(WinCours::AllerAuCours(c));
  if (place >= 0) {
    WinCours::PlacerCoursCourant(etat, true, annee, WinFrequence::SemaineAB, place);
  } else {
    // A course that is not placed gets its state straight in the buffer; Modifier is what stores
    // it in the table.
    WinCours::Unite().Tampon()->Etat = etat;
    EXPECT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  }
  return c;
}

// The courses the other base had placed go back to their places where their
// resources are free in the open base, in the other base's order; the others
// fail; those it had not placed stay so. A parent's children follow it.
TEST_F(Fusion, MergedCoursesGoBackWhereTheirResourcesAreFreeElseFail) {
  ReplacementDesCoursFusionnes();
}

// The placement engine, once installed, places them again the same way.
TEST_F(Fusion, TheEngineTakesTheMergedCoursesBackTheSameWay) {
  // The destructor takes the engine out again even when a fatal assertion leaves the test early,
  // so the later tests run without it.
  struct TMoteur {
    TMoteur() { FusionMoteur::Installer(); }
    ~TMoteur() { FusionMoteur::Retirer(); }
  } moteur;
  // Installing the engine must fill this service; otherwise the scenario would run a second time
  // without it and prove nothing new.
  ASSERT_TRUE(F::Services.ReplacerCours);
  ReplacementDesCoursFusionnes();
}

void Fusion::ReplacementDesCoursFusionnes() {
  namespace C = WinCours;
  // The place an unplaced course carries, expected for each course that ends failed or stays
  // unplaced.
  const std::int32_t p = C::PlaceNonPlace();
  // The open base holds the school too: its 6A at place 10, its 5B kept out
  // of place 40.
  EcoleDeTest ouverte;
  // Built in base 0, the current one, so the classes of both bases have the same names and the
  // merged courses fall on classes that are already busy.
  ASSERT_TRUE(ouverte.Construire());
  // The same year, weeks 1 to 44, is set in both bases, so that the merge does not stop on a
  // difference between them.
  WinPreference::InfosBaseCourante().SemainesAnnee = TypeDomaineHebdomadaire::Intervalle(1, 44);
  CoursDeClasse(ouverte.c6A, 10, C::Pose);
  ASSERT_TRUE(WinDisponibilite::CreerDisponibilite(1, ouverte.c5B,
                                                   WinDisponibilite::GD_IndisponibiliteDure, 40,
                                                   41, TypeDomaineHebdomadaire::Intervalle(1, 52)));
  // place and etat describe the course in the other base before the merge, etatFinal and
  // placeFinale its copy in the open base after it.
  struct Cas {
    const char* quoi;
    bool classe6A;
    std::int32_t place;
    std::uint8_t etat;
    std::uint8_t etatFinal;
    std::int32_t placeFinale;
  };
  // The order counts: the course imposed at 20 is merged first and takes the place, so the next
  // one at 20 fails. The fourth case shows that a clash is between resources and not places, since
  // 5B may stand at 10 while 6A is there.
  const Cas cas[] = {
      {"its place is taken", true, 10, C::Pose, C::EnEchec, p},
      {"its place is free", true, 20, C::Impose, C::Impose, 20},
      {"the place a course merged before took", true, 20, C::Pose, C::EnEchec, p},
      {"another class at a taken place", false, 10, C::ToujoursPose, C::ToujoursPose, 10},
      {"at an unavailability of its class", false, 40, C::Pose, C::EnEchec, p},
      {"not placed", true, -1, C::NonPlace, C::NonPlace, p},
      {"failed", true, -1, C::EnEchec, C::EnEchec, p},
  };
  // Filled in the order of the cases, so that sources[i] and cas[i] speak of the same course after
  // the merge.
  std::vector<std::uint32_t> sources;
  std::uint32_t pere = 0, fils = 0;
  {
    TGarde<std::int32_t> source(NetBase::BaseCourante, 1);
    WinPreference::InfosBaseCourante().SemainesAnnee = TypeDomaineHebdomadaire::Intervalle(1, 44);
    for (const Cas& k : cas)
      sources.push_back(CoursDeClasse(k.classe6A ? ecole_.c6A : ecole_.c5B, k.place, k.etat));
    // A parent and its child of 6A, at a free place.
    pere = CoursDeClasse(0, -1, C::NonPlace);
    fils = CoursDeClasse(ecole_.c6A, -1, C::NonPlace);
    // The relation and the two Parente marks are written separately, and each mark is stored
    // before the selection moves on, because there is one buffer for the current course.
    ASSERT_TRUE(WinRelationCours::CreerRelationCours(pere, fils));
    ASSERT_TRUE(C::AllerAuCours(pere));
    C::Unite().Tampon()->Parente = C::CoursPereDeFils;
    ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
    ASSERT_TRUE(C::AllerAuCours(fils));
    C::Unite().Tampon()->Parente = C::CoursFils;
    C::Unite().Tampon()->Place = 0;
    ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
    // The parent alone is placed, at 30. The checks at the end expect the child's copy to be
    // placed with it and to have weeks.
    ASSERT_TRUE(C::AllerAuCours(pere));
    C::PlacerCoursCourant(C::Pose, true, TypeDomaineHebdomadaire::Intervalle(1, 52),
                          WinFrequence::SemaineAB, 30);
    // The source tables are checked before the merge, so an error found afterwards comes from the
    // merge and not from this preparation.
    ASSERT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  }
  // Four of the seven cases end failed: those at the taken places 10 and 20, the one at the
  // unavailability, and the one that arrived failed. The report must count these 4.
  TRapportFusion rapport;
  ASSERT_TRUE(F::Executer(1, 0, 1, options_, &rapport));
  // Finds the copy of a source course: its number is turned into the destination's, then the
  // record is copied out without going through the current record's buffer.
  const auto copie = [](std::uint32_t source) {
    std::uint32_t n = source;
    EXPECT_TRUE(WinTranslation::TraduireReference(n, C::Unite().Handle()));
    TCours c{};
    EXPECT_TRUE(C::Unite().CopierArticle(n, &c));
    return c;
  };
  for (std::size_t i = 0; i < std::size(cas); ++i) {
    SCOPED_TRACE(cas[i].quoi);
    const TCours c = copie(sources[i]);
    EXPECT_EQ(c.Etat, cas[i].etatFinal);
    EXPECT_EQ(c.Place, cas[i].placeFinale);
    // A course has weeks exactly when its final state counts as placed.
    EXPECT_EQ(c.DomaineCours.Vide(), !C::EstPlace(cas[i].etatFinal));
  }
  const TCours pereCopie = copie(pere), filsCopie = copie(fils);
  EXPECT_EQ(pereCopie.Etat, C::Pose);
  EXPECT_EQ(pereCopie.Place, 30);
  EXPECT_EQ(filsCopie.Etat, C::Pose);
  EXPECT_FALSE(filsCopie.DomaineCours.Vide());
  // The report counts the failures among the courses merged.
  EXPECT_EQ(rapport.Apres[F::LigneCoursEnEchec], 4u);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(Fusion, TheSchoolMergedIntoACopyOfItselfMatchesEveryKey) {
  // The same school is built by the same calls in another new base, so its records get the same
  // numbers as those of base 1. The lists are taken before the merge, which must add nothing.
  ASSERT_TRUE(ecole_.Construire());
  const auto classes = Numeros("CLASSE");
  const auto parties = Numeros("PARTIEDECLASSE");
  const auto groupes = Numeros("GROUPE");
  const auto composantes = Numeros("RELATIONGROUPECOMPOSANTE");
  ASSERT_TRUE(F::Executer(1, 0, 1, options_));
  EXPECT_EQ(Numeros("CLASSE"), classes);
  EXPECT_EQ(Numeros("PARTIEDECLASSE"), parties);
  EXPECT_EQ(Numeros("GROUPE"), groupes);
  EXPECT_EQ(Numeros("RELATIONGROUPECOMPOSANTE"), composantes);
  // Each source class stands for the destination's class of its name.
  for (std::uint32_t c : {ecole_.c6A, ecole_.c5B}) {
    std::uint32_t r = c;
    ASSERT_TRUE(WinTranslation::TraduireReference(r, WinClasse::Unite().Handle()));
    EXPECT_EQ(r, c);
  }
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(Fusion, EveryTwoSitesAreJoinedAfterAMerge) {
  {
    // One site is added on each side of the merge, so that pairs must be made between sites that
    // never shared a base.
    TGarde<std::int32_t> b(NetBase::BaseCourante, 1);
    ASSERT_TRUE(WinSite::CreerSite("Annexe", 0xFF));
  }
  ASSERT_TRUE(WinSite::CreerSite("Nord", 0xFF00));
  ASSERT_TRUE(F::Executer(1, 0, 1, options_));
  const std::size_t sites = Numeros("SITE").size();
  // At least three: Annexe, Nord and one the base already holds.
  ASSERT_GE(sites, 3u);
  // A journey is recorded for each direction, so n sites need n * (n - 1) records; three sites
  // give 6.
  EXPECT_EQ(Numeros("TRAJETSITE").size(), sites * (sites - 1));
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

// Once a merge is over the lists are sorted again, once.
TEST_F(Fusion, TheListsAreSortedAgainOnceAMergeIsOver) {
  int tris = 0;
  // The guard puts the former service back at the end of the test, before the counter that the
  // lambda refers to is gone.
  TGarde<std::function<void()>> garde(F::Services.TrierListes, [&tris] { ++tris; });
  ASSERT_TRUE(F::Executer(1, 0, 1, options_));
  EXPECT_EQ(tris, 1);
}

// The classes' subjects follow the courses a merge brings, so that their
// pedagogical weights can be given.
TEST_F(Fusion, TheMergedCoursesGiveTheirClassesTheirSubjects) {
  {
    TGarde<std::int32_t> b(NetBase::BaseCourante, 1);
    WinPreference::InfosBaseCourante().SemainesAnnee = TypeDomaineHebdomadaire::Intervalle(1, 44);
    ASSERT_TRUE(WinMatiere::CreerMatiere("HG", "Histoire"));
    const std::uint32_t histoire = WinMatiere::Unite().NumeroCourant();
    // CoursDeClasse gives the course the default subject; the buffer is then changed to history
    // and stored, as a course of the default subject would not show the point.
    const std::uint32_t c = CoursDeClasse(ecole_.c6A, -1, WinCours::NonPlace);
    ASSERT_TRUE(WinCours::AllerAuCours(c));
    WinCours::Unite().Tampon()->Matiere = histoire;
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
    // The source has no such relation, so the ones found after the merge were made by it and not
    // copied.
    ASSERT_TRUE(Numeros("RELATIONCLASSEMATIERE").empty());
  }
  ASSERT_TRUE(F::Executer(1, 0, 1, options_));
  EXPECT_FALSE(Numeros("RELATIONCLASSEMATIERE").empty());
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(Fusion, ARefusedMergeLeavesTheBaseAsItWas) {
  struct Cas {
    // preparer changes the otherwise acceptable base 1 in one respect, and message is the key of
    // the text that the refusal must show.
    const char* nom;
    std::function<void()> preparer;
    const char* message;
  };
  const Cas cas[] = {
      {"first day", [] { WinPreference::InfosBase(1).PremierJourDeLaSemaine = 1; },
       "WinFusionErreurPremierJour"},
      {"hours per day",
       [] {
         // One more hour with the same places per hour: 10 hours and 20 places become 11 and 22.
         // The places are computed first because the formula needs the old number of hours.
         TypeInfosBase& i = WinPreference::InfosBase(1);
         i.PlacesParJour = i.PlacesParJour / i.HeuresParJour * (i.HeuresParJour + 1);
         i.HeuresParJour += 1;
       },
       "WinFusionErreurGrille"},
      {"places per hour",
       [] {
         // One more place in each hour and the same hours: 10 hours and 20 places become 10 and
         // 30.
         TypeInfosBase& i = WinPreference::InfosBase(1);
         i.PlacesParJour += i.HeuresParJour;
       },
       "WinFusionErreurGrille"},
      {"two calendars into none",
       [] {
         TGarde<std::int32_t> b(NetBase::BaseCourante, 1);
         CalendrierDeTest("Trimestres", 1);
         CalendrierDeTest("Semestres", 2);
       },
       "WinFusionErreur2Calendriers"},
      {"several establishments into one without number",
       [] {
         TGarde<std::int32_t> b(NetBase::BaseCourante, 1);
         // Comes on top of the establishment a new base already has, which makes several in the
         // source.
         EtablissementDeTest(1);
       },
       "WinEtablissementFusionImpossibleEtablissementDansSourceEtAucunDansDestination"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Both bases are made again for each case, since the change made by preparer would otherwise
    // stay for the next one. Base 0 comes last so that it is the current one.
    bases_.Nouvelle(1);
    ASSERT_TRUE(ecole_.Construire());
    c.preparer();
    bases_.Nouvelle(0);
    // A new set of answers for each case, so that exactly one message is expected each time.
    ReponsesScriptees reponses;
    reponses.ReponseParDefaut(mrOk);
    F::InitialiserOptions(options_);
    EXPECT_FALSE(F::Executer(1, 0, 1, options_));
    ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
    EXPECT_EQ(reponses.MessagesAffiches()[0].Texte, Traduction::Traduire(c.message));
    EXPECT_EQ(NetBase::BaseCourante, 0);
    EXPECT_EQ(Noms("CLASSE", 0), std::vector<std::string>{});
    EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  }
}

TEST_F(Fusion, DifferentHolidayWeeksAskTheOptionsBeforeAnyRecord) {
  // A single holiday week that the other base lacks is enough to make the years differ.
  WinPreference::InfosBase(1).SemainesFeriees.Inclure(10);
  // No dialog answers: the merge stops, nothing copied.
  EXPECT_FALSE(F::Executer(1, 0, 1, options_));
  EXPECT_EQ(Noms("CLASSE", 0), std::vector<std::string>{});
  // Even a stopped merge leaves in the options the reason why the dialog was needed.
  EXPECT_EQ(options_.Options & F::MasqueOptions, F::AnneesDifferentes);
  // The dialog validated: merged.
  int demandes = 0;
  // The dialog receives the choices and fills the options; true lets the merge go on. It must be
  // called once, with the destination as the current base.
  F::Dialogues.ChoisirOptions = [&](const TChoixFusion& choix, TDonneesFusion& o) {
    ++demandes;
    EXPECT_EQ(NetBase::BaseCourante, 0);
    EXPECT_EQ(choix.DebutAnnee, WinPreference::InfosBase(0).DateDebutAnnee);
    EXPECT_TRUE(choix.Calendriers.empty());
    EXPECT_EQ(choix.Etablissements.size(), 1u);
    o.FusionAbsences = 1;
    return true;
  };
  // The first run left its flags in the options, so they are reset before the second.
  F::InitialiserOptions(options_);
  EXPECT_TRUE(F::Executer(1, 0, 1, options_));
  EXPECT_EQ(demandes, 1);
  EXPECT_EQ(Noms("CLASSE", 0), (std::vector<std::string>{"6A", "5B"}));
}

TEST_F(Fusion, TheOptionsOfferTheOpenBasesPeriodsAndEstablishments) {
  // Created in base 0, the current one: the choices offered are those of the destination, not of
  // the base merged in.
  const std::uint32_t calendrier = CalendrierDeTest("Trimestres", 1);
  ASSERT_NE(calendrier, 0u);
  ASSERT_TRUE(
      WinPeriode::CreerPeriode("Automne", TypeDomaineHebdomadaire::Intervalle(1, 12), calendrier));
  ASSERT_NE(EtablissementDeTest(1), 0u);
  const TChoixFusion choix = F::PreparerChoix(1, 0);
  EXPECT_EQ(NetBase::BaseCourante, 0);
  ASSERT_EQ(choix.Calendriers.size(), 1u);
  EXPECT_EQ(choix.Calendriers[0].Numero, calendrier);
  EXPECT_EQ(choix.Calendriers[0].Libelle, "Trimestres");
  ASSERT_EQ(choix.Calendriers[0].Periodes.size(), 1u);
  EXPECT_EQ(choix.Calendriers[0].Periodes[0].Libelle, "Automne");
  EXPECT_EQ(choix.Calendriers[0].Periodes[0].Semaines, TypeDomaineHebdomadaire::Intervalle(1, 12));
  // The period begins at week 1, so its start is the first day of the year.
  EXPECT_EQ(choix.Calendriers[0].Periodes[0].Debut, WinPreference::InfosBase(0).DateDebutAnnee);
  // The base's own establishment comes first, then the one added above.
  ASSERT_EQ(choix.Etablissements.size(), 2u);
  EXPECT_EQ(choix.Etablissements[1].NumeroRNE, "0750001");
  EXPECT_NE(choix.Etablissements[1].Numero, choix.Etablissements[0].Numero);
  EXPECT_TRUE(UniteTable::ExisteDans("ETABLISSEMENT", choix.Etablissements[1].Numero));
  EXPECT_FALSE(choix.AbsencesSource);
}

// The timetable taken into a period of the open base's calendar: the report
// names the period that begins at the first of the weeks chosen.
TEST_F(Fusion, TheReportNamesThePeriodTheTimetableIsTakenInto) {
  const std::uint32_t calendrier = CalendrierDeTest("Trimestres", 1);
  ASSERT_NE(calendrier, 0u);
  ASSERT_TRUE(WinPeriode::CreerPeriode("T1", TypeDomaineHebdomadaire::Intervalle(1, 13), calendrier));
  ASSERT_TRUE(
      WinPeriode::CreerPeriode("T2", TypeDomaineHebdomadaire::Intervalle(14, 26), calendrier));
  struct Cas {
    const char* quoi;
    TypeDomaineHebdomadaire semaines;
    std::string periode;
  };
  // Only the first week is compared with the periods: 14 to 40 runs past T2 but begins with it,
  // while 15 to 26 lies inside T2 and gives no name. The whole year gives none either, although T1
  // also begins at week 1.
  const Cas cas[] = {
      {"the whole year", TypeDomaineHebdomadaire::Intervalle(1, 52), ""},
      {"the second period", TypeDomaineHebdomadaire::Intervalle(14, 26), "T2"},
      {"from its first week on", TypeDomaineHebdomadaire::Intervalle(14, 40), "T2"},
      {"from a week no period begins", TypeDomaineHebdomadaire::Intervalle(15, 26), ""},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    TDonneesFusion o;
    F::InitialiserOptions(o);
    o.CalendrierCible = calendrier;
    o.Semaines = k.semaines;
    EXPECT_EQ(F::PeriodeImportee(o), k.periode);
  }
  // A merge: the other base has no calendar, the dialog asks the period.
  F::Dialogues.ChoisirOptions = [&](const TChoixFusion&, TDonneesFusion& o) {
    o.CalendrierCible = calendrier;
    o.Semaines = TypeDomaineHebdomadaire::Intervalle(14, 26);
    return true;
  };
  TRapportFusion rapport;
  ASSERT_TRUE(F::Executer(1, 0, 1, options_, &rapport));
  // The open base has a calendar and the other none, so this is the single difference flagged.
  EXPECT_EQ(options_.Options & F::MasqueOptions, F::CalendriersGardes);
  EXPECT_EQ(rapport.PeriodeImport, "T2");
}

// A converted base takes the file's hour sequences, entry by entry, as far
// as its own day has hours.
TEST_F(Fusion, AConversionTakesTheHourSequencesOfTheFile) {
  std::vector<TSequenceHoraire>& fichier = WinPreference::SequencesHoraires(1);
  std::vector<TSequenceHoraire>& nouvelle = WinPreference::SequencesHoraires(0);
  fichier.assign(4, TSequenceHoraire{});
  // The four entries are named A to D, so that each can be recognised after the conversion.
  for (std::size_t i = 0; i < fichier.size(); ++i) {
    fichier[i].Libelle = std::string(1, static_cast<char>('A' + i));
    fichier[i].AfficheEcran = 1;
  }
  // One day shorter than the file's four entries and one longer. Size 3 takes A, B and C and loses
  // its Z; size 6 takes A to D, then keeps its own empty entry and its Z.
  for (std::size_t taille : {std::size_t{3}, std::size_t{6}}) {
    SCOPED_TRACE(taille);
    nouvelle.assign(taille, TSequenceHoraire{});
    nouvelle.back().Libelle = "Z";
    F::InitialiserOptions(options_);
    ASSERT_TRUE(F::ConvertirParametres({1, 0, 3, 3, &options_}));
    // The vector keeps the size of the new base's day, whatever the file holds.
    ASSERT_EQ(nouvelle.size(), taille);
    for (std::size_t i = 0; i < taille; ++i)
      EXPECT_EQ(nouvelle[i].Libelle.str(),
                i < fichier.size() ? fichier[i].Libelle.str() : std::string(i + 1 == taille ? "Z" : ""))
          << i;
    EXPECT_EQ(nouvelle[0].AfficheEcran, 1);
  }
}

TEST_F(Fusion, AFailureHalfWayGivesTheBaseBackAsItWas) {
  {
    TGarde<std::int32_t> b(NetBase::BaseCourante, 0);
    // A class of its own shows that the base is given back with its content and not merely
    // emptied.
    ASSERT_TRUE(WinClasse::CreerClasse("3C"));
  }
  const auto avant = Noms("CLASSE", 0);
  // Marks the parameters of base 1, so that a conversion that failed to put back those of base 0
  // would show.
  WinPreference::InfosBase(1).NomSemaineA = "Paire";
  struct Cas {
    const char* nom;
    std::uint8_t mode;
    bool exception;
  };
  for (const Cas c : {Cas{"merge refused", 1, false}, Cas{"merge raised", 1, true},
                      Cas{"conversion refused", 3, false}, Cas{"conversion raised", 3, true}}) {
    SCOPED_TRACE(c.nom);
    // A copy, not a reference: it must keep the values from before the run.
    const TypeInfosBase parametres = WinPreference::InfosBase(0);
    // A table merged after the classes fails.
    TNetXi* relations = NetBase::Base(0)->TableParNom("RELATIONGROUPECOMPOSANTE");
    // The table's own merge step is kept, because it is put back after each case and the last
    // merge needs it.
    const auto precedent = relations->SurFusionner;
    relations->SurFusionner = [&](TNetXi&, TNetXi&, TContexteFusion&) -> bool {
      // 3C with 6A and 5B makes three, which proves that the failure comes after records were
      // written and that there is something to undo.
      EXPECT_EQ(Noms("CLASSE", 0).size(), 3u);  // the classes are in already
      if (c.exception) throw std::runtime_error("panne");
      return false;
    };
    F::InitialiserOptions(options_);
    // An exception is not swallowed: it reaches the caller, and the checks below then expect the
    // same clean-up as for a refusal.
    if (c.exception)
      EXPECT_THROW(F::Executer(1, 0, c.mode, options_), std::runtime_error);
    else
      EXPECT_FALSE(F::Executer(1, 0, c.mode, options_));
    relations->SurFusionner = precedent;
    EXPECT_EQ(NetBase::BaseCourante, 0);
    EXPECT_FALSE(NetBases::LectureEnCours);
    EXPECT_EQ(Noms("CLASSE", 0), avant);
    EXPECT_EQ(Numeros("PARTIEDECLASSE"), std::vector<std::uint32_t>{});
    // The translation, the snapshot taken for the return and the flags of the run must be gone as
    // well, or the next merge would start in a false state.
    EXPECT_FALSE(WinTranslation::Existe());
    EXPECT_FALSE(NetBase::Base(0)->AInstantane());
    EXPECT_FALSE(F::FusionEnCours() || F::ConversionEnCours());
    // The parameters too (a conversion has replaced them before the tables).
    EXPECT_EQ(WinPreference::InfosBase(0).NomSemaineA.str(), parametres.NomSemaineA.str());
    EXPECT_EQ(WinPreference::InfosBase(0).DateDebutAnnee, parametres.DateDebutAnnee);
    EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  }
  // The base can still be merged afterwards.
  F::InitialiserOptions(options_);
  EXPECT_TRUE(F::Executer(1, 0, 1, options_));
  EXPECT_EQ(Noms("CLASSE", 0), (std::vector<std::string>{"3C", "6A", "5B"}));
}

TEST_F(Fusion, AConversionTakesTheFileOnTheNewGrid) {
  TypeInfosBase& fichier = WinPreference::InfosBase(1);
  fichier.NomSemaineA = "Paire";
  fichier.DateDebutAnnee = EncodeDate(2025, 9, 3);  // a Wednesday
  fichier.DateFinAnnee = EncodeDate(2026, 9, 1);    // a Tuesday
  fichier.DemiPension.DebutDemiPension = 8;
  fichier.DemiPension.FinDemiPension = 10;
  const std::int32_t heures = fichier.HeuresParJour;
  const std::int32_t placesParHeure = fichier.PlacesParJour / heures;
  ASSERT_EQ(placesParHeure, 2);
  // The new grid: one place an hour, one more hour starting an hour earlier.
  TypeInfosBase& nouvelle = WinPreference::InfosBase(0);
  const TypeVersion version = nouvelle.Version;
  // Places and hours are equal, so there is one place an hour where the file has two.
  nouvelle.HeuresParJour = heures + 1;
  nouvelle.PlacesParJour = heures + 1;
  // The grid dimensions are derived from the two fields just changed and must be computed again
  // before they are used.
  WinPreference::CalculerDimensionsGrille(0);
  // The times of the places are kept outside the parameters, so they are set separately.
  std::vector<THorairePlace>& horaires = WinOuverture::DonneesBases[1].Horaires1;
  ASSERT_GE(horaires.size(), 3u);
  horaires[0].Heure = "08h00";
  horaires[1].Heure = "08h30";
  horaires[2].Heure = "09h00";
  options_.DecalageHoraire = 1;
  ASSERT_TRUE(F::Executer(1, 0, 3, options_));
  const TypeInfosBase& apres = WinPreference::InfosBase(0);
  const std::vector<THorairePlace>& nouveaux = WinOuverture::DonneesBases[0].Horaires1;
  // One entry for each of the heures + 1 places, and the closing one.
  ASSERT_EQ(nouveaux.size(), static_cast<std::size_t>(heures + 2));
  // The added first hour is 08h00 less one hour. Then 08h00 and 09h00 come from entries 0 and 2 of
  // the file; 08h30 no longer starts a place.
  EXPECT_EQ(nouveaux[0].Heure.str(), "07h00");
  EXPECT_EQ(nouveaux[1].Heure.str(), "08h00");
  EXPECT_EQ(nouveaux[2].Heure.str(), "09h00");
  EXPECT_EQ(apres.NomSemaineA.str(), "Paire");
  EXPECT_EQ(apres.HeuresParJour, heures + 1);
  EXPECT_EQ(apres.PlacesParJour, heures + 1);
  // The version is that of the new base: the file's parameters do not replace it.
  EXPECT_EQ(apres.Version.Version, version.Version);
  EXPECT_EQ(WinPreference::DimensionsGrille(0).PlacesParHeure, 1);
  EXPECT_EQ(apres.DateDebutAnnee, EncodeDate(2025, 9, 1));
  EXPECT_EQ(apres.DateFinAnnee, EncodeDate(2026, 8, 30));
  // 8 / 2 + 1 = 5 and 10 / 2 + 1 = 6: halved by the coarser grid, then moved by the added hour.
  EXPECT_EQ(apres.DemiPension.DebutDemiPension, 5);  // 12:00 an hour later
  EXPECT_EQ(apres.DemiPension.FinDemiPension, 6);
  EXPECT_EQ(Noms("CLASSE", 0), (std::vector<std::string>{"6A", "5B"}));
  EXPECT_FALSE(F::ConversionEnCours());
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

// ---- The merge command

class CommandeFusion : public Fusion {
 protected:
  // Turns the two bases in memory into two files. Enregistrer writes the current base, so base 1
  // is made current for the first one, then freed, because the command opens the other file in
  // that slot.
  void SetUp() override {
    Fusion::SetUp();
    // The recent bases of these tests' own settings.
    Registre::DefinirFichierReglages(dossier_.fichier("registre.ini"));
    fichierEcole_ = dossier_.fichier("Ecole.zem");
    NetBase::BaseCourante = 1;
    ASSERT_TRUE(bases_.Enregistrer(fichierEcole_));
    bases_.Liberer(1);
    NetBase::BaseCourante = 0;
    fichierOuvert_ = dossier_.fichier("Ouverte.zem");
    ASSERT_TRUE(bases_.Enregistrer(fichierOuvert_));
    // The open base as the program holds it: read from its file.
    ASSERT_TRUE(bases_.Charger(fichierOuvert_, 0));
    // The list of open files is shared by the whole program, so it is emptied and given one entry,
    // slot 0, marked as loaded.
    MultiFichier::FichiersZEM().Vider();
    MultiFichier::FichiersZEM().AjouterFichier();
    MultiFichier::FichiersZEM().SetCharge(0, true);
  }
  void TearDown() override {
    // The file list and the settings file outlive the test, so both are put back before the parent
    // frees the bases.
    MultiFichier::FichiersZEM().Vider();
    Registre::DefinirFichierReglages("");
    Fusion::TearDown();
  }
  std::string fichierEcole_, fichierOuvert_;
};

TEST_F(CommandeFusion, AFileIsMergedAndEverySwitchedValueIsPutBack) {
  std::vector<TRapportFusion> rapports;
  F::Dialogues.AfficherRapport = [&](const TRapportFusion& r) { rapports.push_back(r); };
  int suspensions = 0;
  // Each suspension adds one and each restoration takes one away; 0 at the end means they were
  // paired.
  WinFichier::Services.SuspendreMinuteries = [&] { ++suspensions; };
  WinFichier::Services.RetablirMinuteries = [&] {
    EXPECT_EQ(NetBase::Base(1), nullptr);  // restored once the other base is closed
    --suspensions;
  };
  const TypeVersion version = Version::VersionBase;
  // The other base is active in its slot while it is copied.
  std::vector<std::int32_t> actives;
  // Keeps the hook in place and puts it back when the test ends.
  TGarde<TNetBase::THookFusion> garde(WinBase::Services.AvantPhaseFusion);
  // The former hook is copied into the lambda before the assignment replaces it, and is called at
  // the end, so the merge still does its usual work at this point.
  WinBase::Services.AvantPhaseFusion = [&, precedent = WinBase::Services.AvantPhaseFusion](
                                           TNetBase& s, TNetBase& c, TContexteFusion& x) {
    actives.push_back(MultiFichier::FichiersZEM().NombreActifs());
    return precedent(s, c, x);
  };
  ASSERT_TRUE(F::FusionnerAvec(fichierEcole_));
  // The hook ran twice, with one active file each time.
  EXPECT_EQ(actives, (std::vector<std::int32_t>{1, 1}));
  // The file merged in is not among the recent bases.
  EXPECT_NE(Registre::LireBaseRecente(1), fichierEcole_);
  EXPECT_NE(Registre::LireBaseRecente(2), fichierEcole_);
  EXPECT_EQ(NetBase::BaseCourante, 0);
  EXPECT_FALSE(NetBase::SansConfiguration);
  EXPECT_FALSE(NetBases::LectureEnCours);
  // The current file name must be the open base's again, although another file was read in
  // between.
  EXPECT_EQ(NetBases::FichierCourant, fichierOuvert_);
  EXPECT_EQ(Version::VersionBase.Version, version.Version);
  EXPECT_EQ(NetBase::Base(1), nullptr);
  EXPECT_EQ(MultiFichier::FichiersZEM().NombreFichiers(), 1);
  // The merge changed the open base, so it must be marked as needing to be saved.
  EXPECT_TRUE(MultiFichier::FichiersZEM().BaseModifiee(0));
  EXPECT_FALSE(F::FusionEnCours());
  EXPECT_EQ(suspensions, 0);
  EXPECT_EQ(Noms("CLASSE", 0), (std::vector<std::string>{"6A", "5B"}));
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  ASSERT_EQ(rapports.size(), 1u);
  // The report gives the file names without their folder.
  EXPECT_EQ(rapports[0].NomSource, "Ecole.zem");
  EXPECT_EQ(rapports[0].NomCible, "Ouverte.zem");
  EXPECT_EQ(rapports[0].Apres[F::LigneParties], 4u);
}

TEST_F(CommandeFusion, AConvertedFileGoesOnTheGridChosenAndIsSaved) {
  int enregistrements = 0;
  F::Services.EnregistrerBase = [&] {
    ++enregistrements;
    return true;
  };
  std::vector<TRapportFusion> rapports;
  F::Dialogues.AfficherRapport = [&](const TRapportFusion& r) { rapports.push_back(r); };
  // The cancelled run comes first: it must leave the base empty and the slot free, and the
  // validated run then starts from that state.
  for (const bool valide : {false, true}) {
    SCOPED_TRACE(valide);
    // Stands for the choice of the grid: it writes the new grid straight into base 0 while the
    // file is already open in its own slot, and its result tells whether to go on.
    F::Services.ChoisirGrille = [&](std::int32_t baseFichier, std::int32_t& decalage) {
      EXPECT_EQ(NetBase::BaseCourante, 0);
      EXPECT_TRUE(NetBase::Base(baseFichier));
      TypeInfosBase& i = WinPreference::InfosBase(0);
      i.PlacesParJour = i.HeuresParJour * 4;  // 15 minutes
      WinPreference::CalculerDimensionsGrille(0);
      decalage = 0;
      return valide;
    };
    EXPECT_EQ(F::ConvertirUneBase(fichierEcole_), valide);
    EXPECT_EQ(NetBase::BaseCourante, 0);
    EXPECT_FALSE(NetBase::SansConfiguration);
    EXPECT_EQ(NetBases::FichierCourant, fichierOuvert_);
    EXPECT_EQ(NetBase::Base(1), nullptr);
    EXPECT_EQ(enregistrements, valide ? 1 : 0);
    EXPECT_EQ(Noms("CLASSE", 0),
              valide ? (std::vector<std::string>{"6A", "5B"}) : std::vector<std::string>{});
  }
  // One report for two runs: the cancelled one shows none.
  ASSERT_EQ(rapports.size(), 1u);
  EXPECT_TRUE(rapports[0].Conversion);
  // The file has 2 places an hour, and the choice made above gives 4.
  EXPECT_EQ(rapports[0].GrilleAvant.PlacesParHeure, 2);
  EXPECT_EQ(rapports[0].GrilleApres.PlacesParHeure, 4);
  EXPECT_EQ(rapports[0].Apres[F::LigneClasses], 2u);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(CommandeFusion, FilesThatCannotBeMergedAreRefusedWithAMessage) {
  // The bytes are those of a file that merges well, so the refusal can come from the name alone.
  EcrireOctets(dossier_.fichier("Prevision.STR.ZEM"), LireOctets(fichierEcole_));
  struct Cas {
    std::string fichier;
    std::string message;
  };
  // The third case has the same file written with "./", so comparing the two paths as plain text
  // would not be enough. The message for an absent file is put together from two translated parts
  // around its path.
  const Cas cas[] = {
      {dossier_.fichier("Prevision.STR.ZEM"),
       Traduction::Traduire("WinFusionImpossibleAvecPrevisionnel")},
      {fichierOuvert_, Traduction::Traduire("WinFusionImpossibleAvecElleMeme")},
      // The same file by another road.
      {dossier_.fichier("./Ouverte.zem"), Traduction::Traduire("WinFusionImpossibleAvecElleMeme")},
      {dossier_.fichier("Absente.zem"), Traduction::Traduire("WinFichiLabase") + " " +
                                            dossier_.fichier("Absente.zem") + " " +
                                            Traduction::Traduire("WinFichinexistepas")},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.fichier);
    ReponsesScriptees reponses;
    reponses.ReponseParDefaut(mrOk);
    EXPECT_FALSE(F::FusionnerAvec(c.fichier));
    ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
    EXPECT_EQ(reponses.MessagesAffiches()[0].Texte, c.message);
    EXPECT_EQ(NetBase::BaseCourante, 0);
    // A refusal must not leave the other file open in slot 1.
    EXPECT_EQ(NetBase::Base(1), nullptr);
    EXPECT_EQ(Noms("CLASSE", 0), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace zem::tests
