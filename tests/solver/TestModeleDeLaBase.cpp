// The engine's model read from the tables of a generated base, and a run's
// placements written back into them: an unchanged model writes nothing, a
// run's placements are read back as they were written, every table's check
// holds, and the journal around the writing gives the base back byte for
// byte.

#include <gtest/gtest.h>

#include "BaseGenereeDeTest.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "framework/Garde.h"
#include "framework/Version.h"
#include "generateur/Generateur.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinInfoPoids.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationClasseMatiere.h"
#include "model/relations/WinReseau.h"
#include "model/relations/WinSite.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinRessource.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "solver/base/ModeleDeLaBase.h"
#include "solver/placement/WinCalcu.h"
#include "solver/placement/constraints/WinContraintesDemiPension.h"
#include "store/WinBase.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"

// The journey table's routines that take no record: its header declares a
// record named as the model's journey, which this source also sees.
namespace zem::WinTrajetSite {
// Finds the journey between two sites. Its answer decides which of the two routines below applies,
// and it has to come first: the one that changes a duration takes no site numbers and works on the
// journey made current here.
bool AllerAuTrajetSite(std::uint32_t siteA, std::uint32_t siteB);
bool ModifierDureeTrajetSiteCourant(std::uint32_t minutes);
bool CreerTrajetSite(std::uint32_t siteA, std::uint32_t siteB, std::uint32_t minutes);
}  // namespace zem::WinTrajetSite

namespace zem {
namespace {

using namespace tests;

// Shares one generated base through generee_, which lists the numbers of the records that were
// generated. The tests go through the table units, whose current record moves with each search, so
// what must outlast the next search is copied out first.
class ModeleDeLaBaseTest : public BaseGeneree {
 protected:
  // Bytes of the base as they stand at the call. Each caller takes one reading before the writing
  // and one after it, under two different names, and compares the two vectors.
  std::vector<std::uint8_t> Octets(const char* nom) { return OctetsBase(nom); }
};

// The model's arrays are indexed directly by course number, with no translation. The test checks
// this by going to each generated course in its table and comparing the record with the array
// entries at the same number.
TEST_F(ModeleDeLaBaseTest, TheModelHoldsTheCoursesAndTheirLinksUnderTheirNumbers) {
  const TModelePlacement m = ModeleDeLaBase::LireModele();
  // An empty list would let the loop below pass without comparing anything.
  ASSERT_FALSE(generee_.Cours.empty());
  for (const std::uint32_t c : generee_.Cours) {
    ASSERT_TRUE(m.EstCours(c)) << c;
    ASSERT_TRUE(WinCours::AllerAuCours(c));
    // A reference into the course unit's buffer, not a copy: it shows this course only while the
    // unit stays on it, so the four fields are compared at once.
    const TCours& k = *WinCours::Unite().Tampon();
    EXPECT_EQ(m.Duree[c], k.Duree) << c;
    EXPECT_EQ(m.Etat[c], k.Etat) << c;
    EXPECT_EQ(m.Place[c], k.Place) << c;
    EXPECT_EQ(m.Parente[c], k.Parente) << c;
    // The expected number of links is counted independently, by walking the link table and keeping
    // those that name this course. The callback returns false so that the walk goes on to the last
    // link instead of stopping at the first match.
    std::size_t liens = 0;
    WinRelationCoursRessource::ParcourirRelations(0, [&] {
      if (WinRelationCoursRessource::Unite().Tampon()->Cours == c) ++liens;
      return false;
    });
    EXPECT_EQ(m.LiensDuCours(c).size(), liens) << c;
  }
}

// Every class and part weighs in its course what the courses' weights give
// it: its class's weight for the course's subject, or, where a teacher's
// line takes a subject of its own, for the subjects of the lines that reach
// it. The classes are given weights of their own by subject, and some
// teachers' lines subjects of their own, of the default subject, or none.
TEST_F(ModeleDeLaBaseTest, EachClassAndPartWeighsInItsCourseAsTheCoursesWeightsGiveIt) {
  namespace RCR = WinRelationCoursRessource;
  namespace RCM = WinRelationClasseMatiere;
  ASSERT_GE(generee_.Matieres.size(), 2u);
  // The link numbers are gathered before anything is changed, because the loop that follows moves
  // the same link unit and rewrites some of its records, which must not happen in the middle of a
  // walk.
  std::vector<std::uint32_t> liens;
  RCR::ParcourirRelations(0, [&] {
    liens.push_back(RCR::Unite().NumeroCourant());
    return false;
  });
  std::size_t poidsDonnes = 0, lignes = 0;
  for (std::size_t i = 0; i < liens.size(); ++i) {
    ASSERT_TRUE(RCR::Unite().AllerA(liens[i]));
    // Copied out of the buffer, so that the link's class, course and subject stay as they were
    // read whatever the calls below do to the unit.
    const TRelationCoursRessource l = *RCR::Unite().Tampon();
    if (l.GenreRessource == RCR::Classe || l.GenreRessource == RCR::PartieDeClasse) {
      // Weights are kept by class and subject, so a part is first brought back to its class. The
      // weight given lies between 2 and 6: class 3 with subject 4 gets 2 + 7 % 5 = 4. A pair that
      // already exists keeps its weight and is not counted in poidsDonnes.
      const std::uint32_t classe = l.GenreRessource == RCR::Classe
                                       ? l.Ressource
                                       : WinRessource::ClassePartieDeClasse(l.Ressource);
      // Each class's pair with each subject its courses name, of its own weight.
      for (const std::uint32_t matiere :
           {WinCours::MatiereCours(l.Cours), generee_.Matieres[i % generee_.Matieres.size()]})
        if (!RCM::AllerALaRelationClasseMatiere(classe, matiere) &&
            RCM::CreerRelationClasseMatiere(classe, matiere,
                                            static_cast<std::uint32_t>(2 + (classe + matiere) % 5)))
          ++poidsDonnes;
    }
    if (l.GenreRessource == RCR::Professeur) {
      // Four choices taken in turn by the link's rank among all links, not among the teachers'
      // alone: rank 4 takes a generated subject, rank 5 the default subject, rank 6 no subject
      // (0), and rank 7 the one it already has, which leaves the link unwritten.
      const std::uint32_t matieres[] = {generee_.Matieres[i % generee_.Matieres.size()],
                                        WinMatiere::NumeroMatiereParDefaut(), 0, l.Matiere};
      const std::uint32_t matiere = matieres[i % std::size(matieres)];
      if (matiere != l.Matiere && RCR::ModifierMatiereRelation(liens[i], matiere)) ++lignes;
    }
  }
  // Both kinds of change must have happened at least once, or the comparison below would say
  // nothing about weights by subject or about lines with a subject of their own.
  ASSERT_GT(poidsDonnes, 0u);
  ASSERT_GT(lignes, 0u);
  // Read only now: the model is a value filled from the tables at the call, so one read earlier
  // would not hold the weights and subjects just written.
  const TModelePlacement m = ModeleDeLaBase::LireModele();
  std::size_t pesees = 0, autres = 0;
  // Here n is the link's rank in the model's arrays. Its number in the table is LienNumero[n],
  // which is what a failure prints.
  for (std::uint32_t n = 0; n < m.LienCours.size(); ++n) {
    if (m.LienGenre[n] != RCR::Classe && m.LienGenre[n] != RCR::PartieDeClasse) continue;
    // The expected weight is worked out from the tables by the weights' own routine, then cast to
    // the signed type the model keeps so that the two compare without mixing signs.
    const auto attendu = static_cast<std::int32_t>(WinInfoPoids::PoidsDuCoursPourClasse(
        m.LienGenre[n], m.LienRessource[n], m.LienCours[n], false));
    EXPECT_EQ(m.LienPoids[n], attendu) << "lien " << m.LienNumero[n];
    ++pesees;
    // Counts the weights above 1. Requiring at least one means that a model giving 1 to every link
    // cannot pass.
    if (attendu > 1) ++autres;
  }
  EXPECT_GT(pesees, 0u);
  EXPECT_GT(autres, 0u);
}

TEST_F(ModeleDeLaBaseTest, ThePreferencesAreThoseOfTheBase) {
  // The two settings are given opposite values in each pass, then exchanged. A reading that
  // swapped them, or that ignored either one, would fail in at least one pass.
  for (const bool midi : {false, true}) {
    WinPreference::InfosBaseCourante().RegrouperMiJournee = midi ? 1 : 0;
    WinPreference::InfosBaseCourante().TrousMiJourneeClasses = midi ? 0 : 1;
    const WinOptio::TPreferences p = ModeleDeLaBase::LirePreferences();
    EXPECT_EQ(p.RegrouperMiJournee, midi);
    EXPECT_EQ(p.TrousMiJourneeClasses, !midi);
  }
}

TEST_F(ModeleDeLaBaseTest, TheModelHoldsWhatTheRulesReadOfTheBase) {
  ASSERT_FALSE(generee_.Professeurs.empty());
  ASSERT_FALSE(generee_.Classes.empty());
  ASSERT_FALSE(generee_.Salles.empty());
  ASSERT_FALSE(generee_.Sites.empty());
  // The journey case needs two distinct sites while the generated base is only known to have one,
  // so a second is created. Its number is read from the unit straight after, while the new site is
  // still the current record.
  ASSERT_TRUE(WinSite::CreerSite("Annexe du test", 0));
  const std::uint32_t annexe = WinSite::Unite().NumeroCourant();
  ASSERT_FALSE(generee_.Calendriers.empty());
  const std::uint32_t professeur = generee_.Professeurs[0];
  const std::uint32_t classe = generee_.Classes[0];
  const std::uint32_t salle = generee_.Salles[0];
  const std::uint32_t site = generee_.Sites[0];
  const std::uint32_t calendrier = generee_.Calendriers[0];
  const std::uint32_t cours = generee_.Cours[0];
  // A reference, so the cases below write into the base's current settings themselves and the next
  // reading of the model sees them.
  TypeInfosBase& p = WinPreference::InfosBaseCourante();
  struct Cas {
    const char* nom;
    // Returns nothing because a fatal gtest assertion needs a void function. Such an assertion
    // leaves only this function when it fails: the loop still reads the model and checks the case.
    std::function<void()> regler;
    std::function<bool(const TModelePlacement&)> lu;
  };
  const Cas cas[] = {
      {"half-board and its lunch services",
       [&] {
         p.DemiPension.DemiPension = 1;
         p.DemiPension.Repartition = 1;
         p.EquilibrerServicesDemiPension = 1;
         TServiceDemiPension& s = p.DemiPension.ServiceDemiPension[1];
         s.DebutService = 8;
         s.FinService = 10;
         s.MaximumClasses = 4;
         s.ServiceActif = 1;
         // Counts stored on purpose for the reading to disregard: the check compares the model
         // with a fresh recount, so this 3 may appear there only if the courses themselves give
         // it.
         s.OccupationService[4][2] = 3;
         s.OccupationService[4][3] = 0;
         // Two neighbouring days get opposite values, so that a reading shifted by one day is
         // noticed.
         p.JoursConcernesParDemiPension[2] = 0;
         p.JoursConcernesParDemiPension[3] = 1;
       },
       // The classes each service takes are counted from the courses as
       // they stand, not taken from what the base kept.
       [](const TModelePlacement& m) {
         const auto& r = m.Parametres;
         const auto& s = r.ServicesDemiPension[1];
         return r.DemiPension && r.Repartition && r.EquilibrerServices && s.DebutService == 8 &&
                s.FinService == 10 && s.MaximumClasses == 4 && s.ServiceActif &&
                m.OccupationServices == WinContraintesDemiPension::RecompterServices(m, m.Classes) &&
                !m.OccupationServices.empty() && r.JoursConcernesParDemiPension[3] &&
                !r.JoursConcernesParDemiPension[2];
       }},
      {"the days ignored as free days", [&] { p.JourneesAIgnorer = 0x12; },
       [](const TModelePlacement& m) {
         // Bit n of the mask stands for index n: 0x12 is 2 + 16, so bits 1 and 4 are set and the
         // other five days must stay false.
         const auto& j = m.Parametres.JourneesAIgnorer;
         return j[1] && j[4] && !j[0] && !j[2] && !j[3] && !j[5] && !j[6];
       }},
      {"the free time around lunch and full hours after it",
       [&] {
         p.RegrouperMiJournee = 1;
         p.HeuresPleinesApresPause = 1;
       },
       [](const TModelePlacement& m) {
         return m.Parametres.RegrouperMiJournee && m.Parametres.HeuresPleines;
       }},
      {"the pedagogical weight limits",
       [&] {
         p.LimitePoidsMatin = 7;
         p.LimitePoidsApresMidi = 5;
         p.LimitePoidsJournee = 11;
       },
       [](const TModelePlacement& m) {
         const auto& r = m.Parametres;
         return r.LimitePoidsMatin == 7 && r.LimitePoidsApresMidi == 5 &&
                r.LimitePoidsJournee == 11;
       }},
      {"site changes, pauses and their maxima",
       [&] {
         p.ParametresSites.ModeChangementSite = 2;
         p.ParametresSites.Pauses[0].Active = 0;
         p.ParametresSites.Pauses[1].Active = 1;
         p.ParametresSites.Pauses[1].Place = 6;
         p.ParametresSites.MaxChangementsProfesseurs = 2;
         p.ParametresSites.MaxChangementsClasses = 1;
       },
       [](const TModelePlacement& m) {
         const auto& r = m.Parametres;
         return r.ModeChangementSite == 2 && r.Pauses[1].Active && r.Pauses[1].Position == 6 &&
                !r.Pauses[0].Active && r.MaxChangementsProfesseurs == 2 &&
                r.MaxChangementsClasses == 1;
       }},
      {"the weeks facing each other",
       [&] {
         // Gathers the odd weeks 1, 3, up to 51; the second period receives the rest of the year.
         // The weeks then face each other by rank, the first of one with the first of the other,
         // so 1 is paired with 2 and 2 with 1.
         TSemaines a = 0;
         for (int w = 1; w <= 52; w += 2) a |= Hebdo::Seule(w);
         p.SemainesAnnee = Hebdo::EnDomaine(Hebdo::Annee);
         p.SemainesQ1 = Hebdo::EnDomaine(a);
         p.SemainesQ2 = Hebdo::EnDomaine(Hebdo::Annee & ~a);
       },
       [](const TModelePlacement& m) {
         return m.Parametres.SemainesAppariees[1] == 2 && m.Parametres.SemainesAppariees[2] == 1;
       }},
      {"a teacher's free days, worked half-days and hour maxima",
       [&] {
         ASSERT_TRUE(WinProfesseur::ModifierJoursLibresGarantisProfesseur(professeur, 1));
         ASSERT_TRUE(WinProfesseur::ModifierDemiJoursLibresGarantisProfesseur(professeur, 2));
         ASSERT_TRUE(WinProfesseur::ModifierMaxMatinsTravaillesProfesseur(professeur, 4));
         ASSERT_TRUE(WinProfesseur::ModifierMaxApresMidisTravaillesProfesseur(professeur, 3));
         ASSERT_TRUE(WinProfesseur::ModifierTravailEnDemiJourneeProfesseur(professeur, true));
         ASSERT_TRUE(WinProfesseur::ModifierMaxHeuresParJourProfesseur(professeur, 6));
         ASSERT_TRUE(WinProfesseur::ModifierMaxHeuresMatinProfesseur(professeur, 4));
         ASSERT_TRUE(WinProfesseur::ModifierMaxHeuresApresMidiProfesseur(professeur, 3));
       },
       [&](const TModelePlacement& m) {
         // The teacher's settings are spread over two records in the model: free days and worked
         // half-days in one, hour maxima in the other, which classes use too and which is
         // therefore asked for by kind and number.
         const TLimitesProfesseur& l = m.LimitesProfesseur(professeur);
         const TLimitesHoraires& h = m.LimitesHorairesRessource(GenreProfesseur, professeur);
         return l.JoursLibresGarantis == 1 && l.DemiJoursLibresGarantis == 2 &&
                l.MaxMatinsTravailles == 4 && l.MaxApresMidisTravailles == 3 &&
                l.TravailEnDemiJournee && h.MaxHeuresParJour == 6 && h.MaxHeuresMatin == 4 &&
                h.MaxHeuresApresMidi == 3;
       }},
      {"a class's hour maxima and calendar",
       [&] {
         ASSERT_TRUE(WinClasse::ModifierMaxHeuresParJourClasse(classe, 7));
         ASSERT_TRUE(WinClasse::ModifierMaxHeuresMatinClasse(classe, 4));
         ASSERT_TRUE(WinClasse::ModifierMaxHeuresApresMidiClasse(classe, 3));
         ASSERT_TRUE(WinClasse::ModifierCalendrierClasse(classe, calendrier));
       },
       [&](const TModelePlacement& m) {
         const TLimitesHoraires& h = m.LimitesHorairesRessource(GenreClasse, classe);
         return h.MaxHeuresParJour == 7 && h.MaxHeuresMatin == 4 && h.MaxHeuresApresMidi == 3 &&
                m.CalendrierDeClasse(classe) == calendrier;
       }},
      {"a journey between two sites",
       [&] {
         // The journey may or may not exist already: when it is found its duration is changed,
         // otherwise it is created, and either way it ends at 25.
         const std::uint32_t a = generee_.Sites[0], b = annexe;
         ASSERT_TRUE(WinTrajetSite::AllerAuTrajetSite(a, b)
                         ? WinTrajetSite::ModifierDureeTrajetSiteCourant(25)
                         : WinTrajetSite::CreerTrajetSite(a, b, 25));
       },
       [&](const TModelePlacement& m) {
         const TTrajetSiteModele* t = m.Trajet(generee_.Sites[0], annexe);
         return t != nullptr && t->DureeTrajet == 25;
       }},
      {"the sites of a room and of a course",
       [&] {
         ASSERT_TRUE(WinSalle::ModifierSiteSalle(salle, site));
         ASSERT_TRUE(WinCours::ModifierSiteCours(cours, site));
       },
       [&](const TModelePlacement& m) {
         return m.SiteDeSalle(salle) == site && m.SiteCours[cours] == site;
       }},
  };
  // Nothing is put back between cases, so the settings pile up and each case has to set whatever
  // it checks. The model is read again each time, after the change.
  for (const Cas& c : cas) {
    c.regler();
    EXPECT_TRUE(c.lu(ModeleDeLaBase::LireModele())) << c.nom;
  }
}

TEST_F(ModeleDeLaBaseTest, AnUnchangedModelWritesNothing) {
  const auto avant = Octets("avant.zem");
  ASSERT_TRUE(ModeleDeLaBase::EcrirePlacements(ModeleDeLaBase::LireModele()));
  EXPECT_EQ(Octets("apres.zem"), avant);
}

// A run written back tells the automated export that the timetable changed,
// a child moved inside a parent that stays included; an unchanged model
// tells nothing.
TEST_F(ModeleDeLaBaseTest, AChangeWrittenBackIsToldToTheExport) {
  std::vector<int> exports;
  // The recorder holds exports by reference, so exports is declared before the guard and, locals
  // being destroyed in reverse order, outlives it.
  const TGarde<std::function<void(int)>> garde(UniteTable::Services.SignalerModificationExport,
                                               [&](int genre) { exports.push_back(genre); });
  ASSERT_TRUE(generateur::CoursComplexes(generee_, 1));
  // Read before either case moves anything: this is the timetable both cases write back, and the
  // one the base is compared with.
  const TModelePlacement lu = ModeleDeLaBase::LireModele();
  // A child shorter than its parent: it can move by one place inside it.
  std::uint32_t fils = 0;
  for (std::uint32_t c = 1; c <= lu.NombreCours() && fils == 0; ++c)
    if (lu.EstCours(c) && lu.Parente[c] == CoursFils && lu.Duree[c] < lu.Duree[lu.CoursPere[c]]) fils = c;
  ASSERT_NE(fils, 0u);
  // The base moved away from the model behind the course unit's back: the
  // write-back puts the model's timetable in again.
  struct Cas {
    const char* Quoi;
    std::function<void()> Ecarter;
    bool Dit;
  };
  const Cas cas[] = {
      {"nothing changed", [] {}, false},
      {"a child moved inside its parent",
       [fils] {
         ASSERT_TRUE(WinCours::AllerAuCours(fils));
         TCours& k = *WinCours::Unite().Tampon();
         // Moves by one place while staying inside the parent: 0 becomes 1, which fits because the
         // child is shorter, and 3 becomes 2.
         k.Place = k.Place == 0 ? 1 : k.Place - 1;
         ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
       },
       true},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Quoi);
    Xi::TJournal journal;
    k.Ecarter();
    // Cleared after the move, so that only the signals sent by the write-back are counted.
    exports.clear();
    ASSERT_TRUE(ModeleDeLaBase::EcrirePlacements(lu));
    // One signal of kind 0 is expected for the whole write-back, or none when the base already
    // matched the model.
    EXPECT_EQ(exports, k.Dit ? std::vector<int>{0} : std::vector<int>{});
    journal.Annuler();
  }
}

TEST_F(ModeleDeLaBaseTest, ARunWrittenBackIsReadBackAndItsJournalUndoesIt) {
  TModelePlacement m = ModeleDeLaBase::LireModele();
  // A copy from before the run. The calculation works on m itself, so this is the only trace left
  // of the placements as they were read.
  const TModelePlacement lu = m;
  // A week of each kind in each period, as a run from the window evaluates.
  TParametresEvaluation parametres;
  parametres.CalculerSemainesEvaluees(m.SemainesFrequences, ModeleDeLaBase::PeriodesEvaluees(m));
  THoteMoteur hote;
  TCalcul calcul(m, parametres, hote);
  // Every course taken off first, so that the run has work to do.
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c)
    if (m.EstCours(c) && m.Parente[c] != CoursFils)
      calcul.Placement().PlacerCours(c, NonPlace, m.Geometrie.PlacesParSemaine, m.Periode[c],
                                     Hebdo::Annee);
  calcul.BouclePlacement();
  int changes = 0, places = 0;
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c) {
    // A course the run puts back in the same place and state is not counted. At least one
    // difference is required, or the writing below would have nothing to write.
    if (m.EstCours(c) && (m.Place[c] != lu.Place[c] || m.Etat[c] != lu.Etat[c])) ++changes;
    // A course placed holds every week of its kind it may take, not only
    // the weeks the run evaluated.
    if (m.EstCours(c) && m.Parente[c] == CoursSimple && EstEtatPlace(m.Etat[c])) {
      ++places;
      // Asks for at least one week outside those evaluated. If the run evaluated weeks 1 and 2, a
      // course holding weeks 1 to 10 leaves 3 to 10 and passes, while one holding only 1 and 2
      // leaves zero and fails.
      EXPECT_NE(m.DomaineCours[c] & ~parametres.SemainesEvaluees, 0u) << c;
    }
  }
  ASSERT_GT(changes, 0);
  ASSERT_GT(places, 0);

  const auto avant = Octets("avant.zem");
  {
    Xi::TJournal journal;
    ASSERT_TRUE(ModeleDeLaBase::EcrirePlacements(m));
    // The tables are checked and read back while the placements still stand in the base, hence
    // before the journal is undone.
    EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});
    const TModelePlacement relu = ModeleDeLaBase::LireModele();
    for (std::uint32_t c = 1; c <= m.NombreCours(); ++c) {
      if (!m.EstCours(c)) continue;
      EXPECT_EQ(relu.Etat[c], m.Etat[c]) << c;
      EXPECT_EQ(relu.Place[c], m.Place[c]) << c;
      EXPECT_EQ(relu.Periode[c], m.Periode[c]) << c;
      // The weeks are compared only for states from Impose to Pose, a range that relies on the
      // order of the state values. For the other states only the state, place and period have to
      // come back.
      if (m.Etat[c] >= Impose && m.Etat[c] <= Pose) {
        EXPECT_EQ(relu.DomaineCours[c], m.DomaineCours[c]) << c;
      }
    }
    journal.Annuler();
  }
  // Compared once the undoing is done and the journal closed: the bytes must equal those taken
  // before the writing, not merely give the same model.
  EXPECT_EQ(Octets("apres.zem"), avant);
}

}  // namespace
}  // namespace zem
