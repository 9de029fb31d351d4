// The detail of a course's export to the marks product: which preparation
// gives its rows and the text of a refused course; on a placed collège, a
// course whose distribution the detail runs is shown with the courses the
// distribution makes, and once the detail closes a save of the base is the
// same, byte for byte, as one made before, the displayed period, the
// selection and the modified mark back. A detail undoes only what it did:
// a snapshot or a suspension of compaction taken by someone else is left
// alone, and the automatic save waits from its snapshot to its restore. A
// course whose teacher leaves it for a period is shown cut in two, each
// piece's classes gathered into a group, and nothing of it is left after.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "exchange/text/Zem2DBase.h"
#include "framework/Traduction.h"
#include "framework/Version.h"
#include "generateur/Generateur.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/resources/WinGroupe.h"
#include "model/relations/WinCompactageCours.h"
#include "model/relations/WinDomaine.h"
#include "model/repartition/WinRepar.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/WinArchivageEtSauvegarde.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "ui/courses/PeriodeDuCours.h"
#include "ui/courses/WinAffCours.h"
#include "ui/courses/WinDetailExport.h"

namespace zem::tests {
namespace detail_export {
namespace {

namespace D = WinDetailExport;
namespace C = WinCours;
using Traduction::Traduire;

// CasDuCours is a plain function of the course's anomaly bits and its export status, so this test
// needs no base. TexteAnomalies takes the same kind of bits and builds the sentence shown for a
// refused course.
TEST(DetailExport, ThePreparationThatGivesTheRowsAndTheRefusalText) {
  struct Cas {
    std::uint16_t W;
    std::uint8_t Statut;
    D::TCas Attendu;
  };
  // The rows pin down precedence. 0x800 | 0x1000 | 0x2000 gives Decoupe; without 0x800 the same
  // bits give Repartition; 0x2000 left alone gives Pere. A refusing bit beats them all: 0x400 is
  // Decoupe by itself but Aucun with 0x100, whereas 0x10 changes nothing for 0x2000.
  const Cas cas[] = {
      {0, 0, D::TCas::Aucun},
      {0x400, 0, D::TCas::Decoupe},
      {0x800 | 0x1000 | 0x2000, 1, D::TCas::Decoupe},
      {0x1000 | 0x2000, 0, D::TCas::Repartition},
      {0x2000, 1, D::TCas::Pere},
      {0x2000 | 0x10, 0, D::TCas::Pere},
      {0x2000 | 0x4, 0, D::TCas::Aucun},      // refused
      {0x400 | 0x100, 0, D::TCas::Aucun},     // refused
      {0x2000, 2, D::TCas::Aucun},            // not exported
  };
  for (const Cas& c : cas)
    EXPECT_EQ(D::CasDuCours(c.W, c.Statut), c.Attendu) << std::hex << c.W << " " << int(c.Statut);

  // The expected pieces come from the same translation keys as the tested text, so the comparison
  // doesn't depend on the language in force.
  const std::string tete = Traduire("FicAffDetailCoursExportTAMRELNonExporteTAMREL");
  const std::string eleve = Traduire("FicAffDetailCoursExportTAMRELIlNeContientAucunEleve");
  const std::string prof = Traduire("FicAffDetailCoursExportTAMRELIlNeContientAucunProfesseur");
  const std::string mode = Traduire("FicAffDetailCoursExportTAMRELPluiseursProfEtPasDeModeRepartition");
  const std::string precis = Traduire("FicAffDetailCoursExportTAMRELRessourcesNonPrecisees");
  // With an empty head, the expected text for 0x4 would shrink to a single blank and the checks
  // below would say little.
  ASSERT_FALSE(tete.empty());
  EXPECT_EQ(D::TexteAnomalies(0), "");
  EXPECT_EQ(D::TexteAnomalies(0x10 | 0x400), "") << "kept by the export";
  EXPECT_EQ(D::TexteAnomalies(0x4), tete + " ") << "the blank even without a reason";
  EXPECT_EQ(D::TexteAnomalies(0x20), tete + " ");
  // The reasons follow a fixed order, not the order in which the bits are written. 0x4 alone adds
  // no reason, so in the 0x8 | 0x4 case below the unspecified resources come from 0x8, which
  // stands first in this mask yet gives the last reason.
  EXPECT_EQ(D::TexteAnomalies(0x8 | 0x1 | 0x100 | 0x40), tete + " " + eleve + ", " + prof + ", " + mode + ", " + precis)
      << "the reasons in the order the user reads them";
  EXPECT_EQ(D::TexteAnomalies(0x8 | 0x4), tete + " " + precis);
}

// Reads the whole file as raw bytes; binary mode keeps line-end translation from hiding or
// creating differences. A file that can't be opened gives an empty string, not an error.
std::string Contenu(const std::string& fichier) {
  std::ifstream f(fichier, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Each test gets a freshly generated collège with two courses of interest: one with several
// teachers and a distribution mode, and one simple course already placed. The base, the selection
// and the displayed period are global to the process, so TearDown has to put them back for the
// next test.
class DetailCollege : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string erreur;
    ASSERT_TRUE(generateur::College(g_, 160, false, &erreur)) << erreur;
    ASSERT_TRUE(generateur::CoursAPlusieursProfesseurs(g_, 1));
    // The generator leaves the new course as the current record. Its number must be read here,
    // before anything else moves the current record.
    distribue_ = C::Unite().NumeroCourant();
    ASSERT_TRUE(C::AllerAuCours(distribue_));
    ASSERT_EQ(C::Unite().Tampon()->ModeRepartition, 1);
    for (const std::uint32_t c : g_.Cours) {
      TCours k{};
      // The first teaching course that is simple, neither father nor child, and placed is kept. If
      // none matches, place_ stays 0, which the assertion after the loop rejects.
      if (C::Unite().CopierArticle(c, &k) && k.StatutCours == C::Enseignement && k.Parente == C::CoursSimple &&
          k.Etat == C::Pose) {
        place_ = c;
        break;
      }
    }
    ASSERT_NE(place_, 0u);
    // The program's own version writes the files.
    ancienneVersion_ = Version::Services.FournisseurVersion;
    // The previous supplier is saved just before this replacement, so TearDown can reinstall it.
    // Saves made before and after a detail then carry the same version and can be compared byte
    // for byte.
    Version::Services.FournisseurVersion = [](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); };
  }
  void TearDown() override {
    Version::Services.FournisseurVersion = ancienneVersion_;
    WinAffCours::SelectionnerCours({});
    WinDomaine::PeriodeSelectionnee = 0;
    generateur::LibererCollege();
  }
  generateur::TBaseGeneree g_;
  // Course numbers in the base: distribue_ has distribution mode 1, place_ is the simple placed
  // course. 0 means not found yet.
  std::uint32_t distribue_ = 0, place_ = 0;
  Version::TFournisseurVersion ancienneVersion_;
  DossierTemporaire dossier_;
};

// The base is saved, a detail is opened and closed, and the base is saved again. Global state is
// compared between the two saves, then the two files are.
TEST_F(DetailCollege, AfterTheDetailCloses_ASaveIsTheSameAndThePeriodSelectionAndMarkAreBack) {
  // A displayed period, a selection, and a base just saved (not modified).
  std::uint32_t periode = 0;
  // The period must be neither the whole year nor empty. The detail puts the whole year in force,
  // so a whole-year period would look the same whether or not it was restored.
  for (const std::uint32_t p : g_.Periodes)
    if (WinPeriode::DomaineDeLaPeriode(p) != WinDomaine::AnneeComplete && !WinPeriode::DomaineDeLaPeriode(p).Vide()) {
      periode = p;
      break;
    }
  ASSERT_NE(periode, 0u);
  const TypeDomaineHebdomadaire w = WinPeriode::DomaineDeLaPeriode(periode);
  // The displayed period lives in three globals: its number, its weeks and the array of current
  // domains. All three are set to agree, and are checked again once the detail has closed.
  WinDomaine::PeriodeSelectionnee = periode;
  WinDomaine::SemainesSelectionnees = w;
  WinDomaine::DomainesCourants.fill(w);
  WinAffCours::SelectionnerCours({place_});
  const std::vector<std::uint32_t> selection = WinAffCours::CopierSelectionCours();
  const std::string avant = dossier_.fichier("Avant.ZEM");
  ASSERT_TRUE(generateur::EnregistrerBase(avant));
  // The mark is cleared after the setup and the first save, so a mark found later can come only
  // from the detail.
  MultiFichier::FichiersZEM().SetModifie(NetBase::BaseCourante, false);
  const std::uint32_t nombreCours = C::Unite().Nombre();
  // Suspension is a counter that others may already hold, so the test compares against this
  // starting level and not against 0.
  const std::int32_t suspension = WinArchivageEtSauvegarde::NiveauSuspension();
  {
    // The constructor already puts the whole year in force, before any course is analysed. Closing
    // the detail is its destructor, run at the end of this block, so what must be restored is
    // checked after the brace.
    D::TDetailExport detail;
    EXPECT_EQ(WinDomaine::SemainesSelectionnees, WinDomaine::AnneeComplete) << "the whole year in force";
    EXPECT_TRUE(D::DetailEnCours());
    ASSERT_TRUE(detail.AnalyserCours(distribue_));
    // The distribution's courses, made in the base for the time of the detail.
    EXPECT_GT(C::Unite().Nombre(), nombreCours);
    for (const std::uint32_t c : detail.CoursAffiches()) EXPECT_TRUE(C::ExisteCours(c));
    EXPECT_EQ(detail.CoursAffiches().size(), 2u) << "one course per teacher";
    // Neither the automatic save nor the archiving writes the prepared courses.
    EXPECT_EQ(WinArchivageEtSauvegarde::NiveauSuspension(), suspension + 1);
  }
  EXPECT_FALSE(D::DetailEnCours());
  EXPECT_EQ(WinArchivageEtSauvegarde::NiveauSuspension(), suspension);
  EXPECT_EQ(C::Unite().Nombre(), nombreCours);
  EXPECT_EQ(WinDomaine::PeriodeSelectionnee, periode);
  EXPECT_EQ(WinDomaine::SemainesSelectionnees, w);
  // One entry of the array filled above stands for the rest.
  EXPECT_EQ(WinDomaine::DomainesCourants[1], w);
  EXPECT_EQ(WinAffCours::CopierSelectionCours(), selection);
  // Read before the second save, so that the save has no part in the answer.
  EXPECT_FALSE(MultiFichier::FichiersZEM().BaseModifiee(NetBase::BaseCourante));
  const std::string apres = dossier_.fichier("Apres.ZEM");
  ASSERT_TRUE(generateur::EnregistrerBase(apres));
  const std::string a = Contenu(avant), b = Contenu(apres);
  // Contenu gives an empty string for an unreadable file, and two empty strings would compare
  // equal.
  ASSERT_FALSE(a.empty());
  // EXPECT_TRUE on the comparison keeps a failure from printing two whole binary files; the sizes
  // are given instead.
  EXPECT_TRUE(a == b) << "the saves differ (" << a.size() << " and " << b.size() << " bytes)";
  EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});
}

// Two details are tried in turn: one destroyed without analysing anything while another holder has
// a snapshot and a suspension, then one that analyses a course it distributes but does not cut.
TEST_F(DetailCollege, ADetailUndoesOnlyWhatItDid) {
  TNetBase* base = NetBase::Courante();
  ASSERT_NE(base, nullptr);
  // Someone else holds a snapshot and a suspension of compaction; the base
  // changes after that snapshot.
  WinCompactageCours::SuspendreCompactage();
  const int compactage = WinCompactageCours::NiveauSuspension;
  base->PrendreInstantane();
  ASSERT_TRUE(C::AllerAuCours(place_));
  const std::int32_t duree = C::Unite().Tampon()->Duree;
  // The change is made after the foreign snapshot, so it works as a probe: restoring that snapshot
  // would bring the duration back from duree + 1 to duree. Modifier writes the edited buffer to
  // the base.
  C::Unite().Tampon()->Duree = duree + 1;
  ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  { D::TDetailExport jamaisAnalyse; }
  EXPECT_EQ(C::DureeCours(place_), duree + 1) << "a detail never analysed restored someone else's snapshot";
  EXPECT_TRUE(base->AInstantane());
  EXPECT_EQ(WinCompactageCours::NiveauSuspension, compactage) << "nor may it resume their compaction";
  // The foreign snapshot is dropped without being restored. The changed duration therefore stays,
  // and the next detail starts with no snapshot held by others.
  base->AbandonnerInstantane();
  // A detail that analysed a course it does not cut leaves compaction too.
  {
    D::TDetailExport detail;
    detail.AnalyserCours(distribue_);
  }
  EXPECT_EQ(WinCompactageCours::NiveauSuspension, compactage);
  // This detail's own snapshot was taken after the change, so going back to it still gives duree +
  // 1.
  EXPECT_EQ(C::DureeCours(place_), duree + 1);
  EXPECT_FALSE(base->AInstantane());
  // Balances the suspension taken at the start; the level is global and would otherwise carry over
  // into later tests.
  WinCompactageCours::ReprendreCompactage(false);
}


// The teachers' links are narrowed so that they miss the weeks of a period, which makes the export
// cut the course. The save used as reference is made after that change, so the final comparison
// covers only what the detail did.
TEST_F(DetailCollege, ACourseWhoseTeacherLeavesForAPeriodIsShownCutWithItsClassesGathered) {
  namespace RCR = WinRelationCoursRessource;
  std::vector<std::uint32_t> places;
  // Gathers the candidate courses. The callback answers true at the first part of a class it
  // meets, so the walk serves as a test that one exists.
  for (const std::uint32_t c : g_.Cours) {
    TCours k{};
    if (C::Unite().CopierArticle(c, &k) && k.StatutCours == C::Enseignement && k.Parente == C::CoursSimple &&
        k.Etat == C::Pose && k.ModeRepartition == 0 &&
        // Taught to a part of a class, which the export gathers into a group.
        RCR::ParcourirRessourcesDeGenreDuCours(
            c, RCR::PartieDeClasse, [](TInfosRessourceParcourue&) { return true; }, nullptr, true, true, false,
            WinDomaine::AnneeComplete))
      places.push_back(c);
  }
  // Picks a period and a candidate course that reaches beyond it, so that the cut leaves weeks on
  // both sides. A course number of 0 means no such pair.
  const auto [periode, cours] = PeriodeEtCoursQuiLaDepasse(g_.Periodes, places);
  ASSERT_NE(cours, 0u);
  const TypeDomaineHebdomadaire w = WinPeriode::DomaineDeLaPeriode(periode);
  // A copy of the course before the cut; its weeks and identifier are the reference for the pieces
  // below.
  const TCours avant = [&] {
    TCours k{};
    C::Unite().CopierArticle(cours, &k);
    return k;
  }();
  // Its teachers leave it for the weeks of the period.
  std::vector<std::uint32_t> liens;
  RCR::ParcourirRessourcesDeGenreDuCours(
      cours, RCR::Professeur,
      [&liens](TInfosRessourceParcourue&) {
        // During the walk the relation table's current record is the link being visited. Returning
        // false carries on to the next link, so all the teachers' links are collected. They are
        // changed in a separate loop, so the walk never runs over links being modified.
        liens.push_back(RCR::Unite().NumeroCourant());
        return false;
      },
      nullptr, true, true, false, WinDomaine::AnneeComplete);
  ASSERT_FALSE(liens.empty());
  for (const std::uint32_t l : liens) {
    ASSERT_TRUE(RCR::Unite().AllerA(l));
    // With course weeks D and period weeks w, the teacher keeps D - w. The detail should then show
    // one piece on D - w with the teacher and one on D * w without.
    ASSERT_TRUE(RCR::ModifierDomaineRelationCourante(avant.DomainePotentiel - w));
  }
  // The anomalies are computed for the current course, so the base must be placed on it again
  // after the work on the links.
  ASSERT_TRUE(C::AllerAuCours(cours));
  ASSERT_NE(C::AnomaliesCoursCourant() & D::MasqueDecoupe, 0) << "the export cuts it";
  ASSERT_EQ(D::CasDuCours(C::AnomaliesCoursCourant(), avant.StatutExportTamrel), D::TCas::Decoupe);
  const std::string fichierAvant = dossier_.fichier("Avant.ZEM");
  ASSERT_TRUE(generateur::EnregistrerBase(fichierAvant));
  const std::uint32_t nombreCours = C::Unite().Nombre(), nombreGroupes = WinGroupe::NombreDeGroupes();
  const int compactage = WinCompactageCours::NiveauSuspension;
  {
    D::TDetailExport detail;
    ASSERT_TRUE(detail.AnalyserCours(cours));
    // The course itself and the piece cut from it: the weeks with the
    // teacher, and the weeks without.
    const std::vector<std::uint32_t>& lignes = detail.CoursAffiches();
    ASSERT_EQ(lignes.size(), 2u);
    EXPECT_NE(std::find(lignes.begin(), lignes.end(), cours), lignes.end());
    EXPECT_TRUE(std::is_sorted(lignes.begin(), lignes.end()));
    // The union of the weeks seen so far. Each piece is tested against it before being added, so
    // any overlap shows at the second piece.
    TypeDomaineHebdomadaire ensemble;
    for (const std::uint32_t c : lignes) {
      TCours k{};
      ASSERT_TRUE(C::Unite().CopierArticle(c, &k));
      EXPECT_EQ(k.IdentifiantCours, avant.IdentifiantCours);
      EXPECT_TRUE((ensemble * k.DomainePotentiel).Vide()) << "the pieces share no week";
      ensemble = ensemble + k.DomainePotentiel;
      const bool avecProfesseur = RCR::ParcourirRessourcesDeGenreDuCours(
          c, RCR::Professeur, [](TInfosRessourceParcourue&) { return true; }, nullptr, true, false, false,
          k.DomainePotentiel);
      // A piece has a teacher exactly when it shares no week with the period the teachers left.
      EXPECT_EQ(avecProfesseur, (k.DomainePotentiel * w).Vide()) << c;
    }
    // The course's weeks are first limited to those of the school year; a week outside it may be
    // missing from the pieces.
    EXPECT_TRUE(((avant.DomainePotentiel * WinDomaine::SemainesDeLAnnee) - ensemble).Vide())
        << "every week of the school year in one piece";
    EXPECT_EQ(WinCompactageCours::NiveauSuspension, compactage + 1) << "the pieces are kept apart";
    EXPECT_GT(WinGroupe::NombreDeGroupes(), nombreGroupes) << "the classes gathered into a group";
  }
  EXPECT_EQ(WinCompactageCours::NiveauSuspension, compactage);
  EXPECT_EQ(C::Unite().Nombre(), nombreCours);
  EXPECT_EQ(WinGroupe::NombreDeGroupes(), nombreGroupes);
  const std::string fichierApres = dossier_.fichier("Apres.ZEM");
  ASSERT_TRUE(generateur::EnregistrerBase(fichierApres));
  EXPECT_TRUE(Contenu(fichierAvant) == Contenu(fichierApres)) << "the base is not as it was";
}


// The number of rows of a dBase file (its header's count); -1 when absent.
std::int64_t LignesDBase(const std::string& fichier) {
  // A dBase header stores its record count in bytes 4 to 7, lowest byte first: 2C 01 00 00 reads
  // as 0x2C + 0x01 * 256 = 300. The casts to uint8_t stop a byte of 0x80 or more from being
  // sign-extended, and the top byte is widened to 64 bits before its shift by 24.
  const std::string c = Contenu(fichier);
  if (c.size() < 8) return -1;
  return static_cast<std::uint8_t>(c[4]) | static_cast<std::uint8_t>(c[5]) << 8 |
         static_cast<std::uint8_t>(c[6]) << 16 | static_cast<std::int64_t>(static_cast<std::uint8_t>(c[7])) << 24;
}

// The export to the marks product prepares the whole base as the detail
// prepares one course, inside the same snapshot guard.
TEST_F(DetailCollege, TheMarksProductsExportDistributesItsCoursesAndGivesTheBaseBackByteForByte) {
  namespace Z = Zem2DBase;
  // The files of the base as it stands: the distributed course is one row.
  DossierTemporaire sans;
  {
    // The reference export runs without PreparerExportation, so no course is distributed and the
    // row count is that of the base as it stands.
    Z::TInstantaneExportation instantane;
    ASSERT_TRUE(instantane.Pris());
    const Z::TResultatTamrel r = Z::EcrireFichiersTamrel(sans.chemin().string(), false);
    ASSERT_TRUE(r.Reussi) << r.Fichier << " " << r.Raison;
  }
  const std::int64_t lignesSans = LignesDBase(sans.fichier("ZEM_COURS.DBF"));
  // Rejects both an empty table and the -1 given for an absent file.
  ASSERT_GT(lignesSans, 0);

  WinAffCours::SelectionnerCours({place_});
  const std::vector<std::uint32_t> selection = WinAffCours::CopierSelectionCours();
  const TypeDomaineHebdomadaire semaines = WinDomaine::SemainesSelectionnees;
  const std::string avant = dossier_.fichier("Avant.ZEM");
  ASSERT_TRUE(generateur::EnregistrerBase(avant));
  MultiFichier::FichiersZEM().SetModifie(NetBase::BaseCourante, false);
  const std::uint32_t nombreCours = C::Unite().Nombre();
  const std::int32_t suspension = WinArchivageEtSauvegarde::NiveauSuspension();
  DossierTemporaire avec;
  {
    Z::TInstantaneExportation instantane;
    EXPECT_EQ(WinArchivageEtSauvegarde::NiveauSuspension(), suspension + 1);
    Z::PreparerExportation(false);
    EXPECT_TRUE(Z::CoursReparti(distribue_));
    EXPECT_FALSE(Z::CoursReparti(place_)) << "a course without distribution mode stays as it is";
    // CoursCourantReparti takes no number and answers for the current course, hence the move
    // first.
    ASSERT_TRUE(C::AllerAuCours(distribue_));
    EXPECT_TRUE(Z::CoursCourantReparti());
    EXPECT_TRUE(WinRepar::RepartitionPourExportation);
    // One course per teacher, made in the base for the time of the export.
    EXPECT_EQ(C::Unite().Nombre(), nombreCours + 2);
    const Z::TResultatTamrel r = Z::EcrireFichiersTamrel(avec.chemin().string(), false);
    ASSERT_TRUE(r.Reussi) << r.Fichier << " " << r.Raison;
    // Called while the guard is still alive, so the checks that follow show that this call by
    // itself takes the distribution back, before any snapshot is restored.
    Z::TerminerExportation();
    EXPECT_FALSE(Z::CoursReparti(distribue_));
    EXPECT_FALSE(WinRepar::RepartitionPourExportation);
    EXPECT_EQ(C::Unite().Nombre(), nombreCours) << "the distribution taken back";
    EXPECT_EQ(WinAffCours::CopierSelectionCours(), selection);
  }
  // The distributed course keeps its own row and its two made courses add one each: 1 row in the
  // reference export becomes 3 here.
  EXPECT_EQ(LignesDBase(avec.fichier("ZEM_COURS.DBF")), lignesSans + 2)
      << "the distributed course and the courses its distribution makes";
  EXPECT_EQ(WinArchivageEtSauvegarde::NiveauSuspension(), suspension);
  EXPECT_EQ(WinAffCours::CopierSelectionCours(), selection);
  EXPECT_EQ(WinDomaine::SemainesSelectionnees, semaines);
  EXPECT_FALSE(MultiFichier::FichiersZEM().BaseModifiee(NetBase::BaseCourante));
  const std::string apres = dossier_.fichier("Apres.ZEM");
  ASSERT_TRUE(generateur::EnregistrerBase(apres));
  EXPECT_TRUE(Contenu(avant) == Contenu(apres)) << "the base is not as it was";
  EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});
}

// Each case rewrites the same course under its own guard, prepares the export and asks whether the
// course was distributed. Modes 1 and 2 are, 0 and 5 are not, and mode 1 is not either once the
// course is outside the domain.
TEST_F(DetailCollege, TheExportDistributesTheModesOneToFourOfItsDomainOnly) {
  namespace Z = Zem2DBase;
  struct Cas {
    std::uint8_t Mode;
    bool DansDomaine;
    bool Reparti;
  };
  const Cas cas[] = {
      {1, true, true}, {2, true, true}, {0, true, false}, {5, true, false}, {1, false, false},
  };
  for (const Cas& c : cas) {
    // The guard is taken before the mode is changed, so its end undoes both the change and the
    // preparation, and the next case starts from the generated course.
    Z::TInstantaneExportation instantane;
    ASSERT_TRUE(C::AllerAuCours(distribue_));
    C::Unite().Tampon()->ModeRepartition = c.Mode;
    C::Unite().Tampon()->DansDomaine = c.DansDomaine;
    ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
    Z::PreparerExportation(false);
    EXPECT_EQ(Z::CoursReparti(distribue_), c.Reparti) << int(c.Mode) << " " << c.DansDomaine;
  }
  TCours k{};
  ASSERT_TRUE(C::Unite().CopierArticle(distribue_, &k));
  EXPECT_EQ(k.ModeRepartition, 1) << "each snapshot given back";
  // The loop never calls TerminerExportation; the guard's destructor did that work.
  EXPECT_FALSE(Z::CoursReparti(distribue_)) << "the guard ended the preparation";
}

TEST_F(DetailCollege, TheExportsChildrenLoseTheirModeForItsTimeOnly) {
  namespace Z = Zem2DBase;
  // A distribution kept under its course: the children stay in the base.
  ASSERT_TRUE(WinRepar::LancerRepartition(1, true, false, {distribue_}));
  WinRepar::OublierDerniereRepartition();
  // The list of made courses can still be read after the last distribution has been forgotten.
  const std::vector<std::uint32_t> fils = WinRepar::ResultatsRepartition();
  ASSERT_EQ(fils.size(), 2u);
  // Mode 1 would make each child eligible for distribution in its turn. The preparation must set
  // it to 0 while it runs, and the final loop checks that 1 has come back.
  for (const std::uint32_t f : fils) C::ModifierModeRepartitionCours(f, 1);
  {
    Z::TInstantaneExportation instantane;
    Z::PreparerExportation(false);
    EXPECT_FALSE(Z::CoursReparti(distribue_)) << "a father is not distributed again";
    for (const std::uint32_t f : fils) {
      EXPECT_EQ(C::Unite().Valeur(f, &TCours::ModeRepartition), 0) << f;
      EXPECT_FALSE(Z::CoursReparti(f));
    }
  }
  for (const std::uint32_t f : fils) EXPECT_EQ(C::Unite().Valeur(f, &TCours::ModeRepartition), 1) << f;
}

// Two ways out are tried: a write that reports failure through its result, and an exception that
// skips TerminerExportation. In both, the guard's destructor has to clean up.
TEST_F(DetailCollege, AnExportThatFailsInTheMiddleStillTakesItsDistributionBack) {
  namespace Z = Zem2DBase;
  const std::string avant = dossier_.fichier("Avant.ZEM");
  ASSERT_TRUE(generateur::EnregistrerBase(avant));
  const std::uint32_t nombreCours = C::Unite().Nombre();
  // A destination that cannot be written: the run answers its failure.
  {
    Z::TInstantaneExportation instantane;
    Z::PreparerExportation(false);
    // The parent folder "absent" is never created, so the files have nowhere to go.
    const Z::TResultatTamrel r = Z::EcrireFichiersTamrel(dossier_.fichier("absent/dossier"), false);
    EXPECT_FALSE(r.Reussi);
    EXPECT_FALSE(r.Fichier.empty());
  }
  EXPECT_FALSE(Z::CoursReparti(distribue_));
  EXPECT_FALSE(WinRepar::RepartitionPourExportation);
  // The result list may keep old numbers, provided that none of them still names an existing
  // course.
  EXPECT_TRUE(WinRepar::ResultatsRepartition().empty() ||
              std::none_of(WinRepar::ResultatsRepartition().begin(), WinRepar::ResultatsRepartition().end(),
                           [](std::uint32_t c) { return C::ExisteCours(c); }));
  // An error that leaves the run at once, before its end is called.
  try {
    Z::TInstantaneExportation instantane;
    Z::PreparerExportation(false);
    // Makes sure there are made courses to take back before the exception unwinds the guard;
    // otherwise the equal counts afterwards would prove nothing.
    ASSERT_GT(C::Unite().Nombre(), nombreCours);
    throw std::runtime_error("interrompu");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(Z::CoursReparti(distribue_));
  EXPECT_FALSE(WinRepar::RepartitionPourExportation);
  EXPECT_EQ(C::Unite().Nombre(), nombreCours);
  const std::string apres = dossier_.fichier("Apres.ZEM");
  ASSERT_TRUE(generateur::EnregistrerBase(apres));
  EXPECT_TRUE(Contenu(avant) == Contenu(apres)) << "the base is not as it was";
}

// There is deliberately no snapshot guard here: with one, its restore would hide courses that
// TerminerExportation had left behind.
TEST_F(DetailCollege, TheExportsDistributionGoesWhateverThePrecisionsWindowKeeps) {
  namespace Z = Zem2DBase;
  const std::uint32_t nombreCours = C::Unite().Nombre();
  struct Cas {
    bool Conserver, Perimee;
  };
  // Covers the combinations where at least one flag is set. Both flags must have no effect on the
  // export's clean-up, and must read the same afterwards as before.
  for (const Cas c : {Cas{true, false}, Cas{false, true}, Cas{true, true}}) {
    WinRepar::ConserverRepartition = c.Conserver;
    WinRepar::DistributionPerimee = c.Perimee;
    Z::PreparerExportation(false);
    ASSERT_GT(C::Unite().Nombre(), nombreCours);
    Z::TerminerExportation();
    EXPECT_EQ(C::Unite().Nombre(), nombreCours) << c.Conserver << c.Perimee << ": taken back without the snapshot";
    EXPECT_EQ(WinRepar::ConserverRepartition, c.Conserver) << "the window's flags given back";
    EXPECT_EQ(WinRepar::DistributionPerimee, c.Perimee);
  }
  // The flags are global and TearDown does not touch them, so they are reset here.
  WinRepar::ConserverRepartition = false;
  WinRepar::DistributionPerimee = false;
}

}  // namespace
}  // namespace detail_export
}  // namespace zem::tests
