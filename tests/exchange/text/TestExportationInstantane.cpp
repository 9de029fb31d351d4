// The exports to the marks product and to Charlemagne run by the driver on
// a placed collège: the base is the same afterwards, byte for byte, with its
// displayed period, its course selection and its modified mark, also when a
// file of the marks product fails (shown with its name); the Charlemagne
// preparation leaves nothing behind either.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "exchange/text/WinExportation.h"
#include "framework/Version.h"
#include "generateur/Generateur.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "framework/Traduction.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinEtablissement.h"
#include "model/resources/WinPonderation.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"
#include "ui/courses/WinAffCours.h"

namespace zem::tests::exportation_instantane {
namespace {

namespace C = WinCours;

// Binary mode keeps each byte as stored, so the comparison of two bases and the search for "\r\n"
// see the real content. A file that cannot be opened reads as an empty string.
std::string Contenu(const std::string& fichier) {
  std::ifstream f(fichier, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class ExportCollege : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string erreur;
    ASSERT_TRUE(generateur::College(g_, 160, false, &erreur)) << erreur;
    ASSERT_TRUE(generateur::CoursAPlusieursProfesseurs(g_, 1));
    // The provider is a global that outlives the fixture; it is kept here before being replaced so
    // that TearDown can put it back for the tests that follow.
    ancienneVersion_ = Version::Services.FournisseurVersion;
    Version::Services.FournisseurVersion = [](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); };
    // Takes the first course that is a teaching one, simple and placed. Si may give null, hence
    // the test on k before its fields are read.
    for (const std::uint32_t c : g_.Cours) {
      const TCours* k = C::Unite().Vue().Si(c);
      if (k && k->StatutCours == C::Enseignement && k->Parente == C::CoursSimple && k->Etat == C::Pose) {
        choisi_ = c;
        break;
      }
    }
    // 0 is the starting value of choisi_ and means that no course matched; the selection checks
    // would then have nothing real to follow.
    ASSERT_NE(choisi_, 0u);
  }
  // gtest builds a new fixture for each test, but the selection, the period and the version
  // provider are globals. The selection is emptied before the collège is released, so it does not
  // keep the number of a course that is gone.
  void TearDown() override {
    Version::Services.FournisseurVersion = ancienneVersion_;
    WinAffCours::SelectionnerCours({});
    WinDomaine::PeriodeSelectionnee = 0;
    generateur::LibererCollege();
  }

  // The run leaves the saved base, the period, the selection and the mark
  // as they were.
  void VerifierBaseIntacte(const std::function<void()>& run) {
    // A selection and a period are set on purpose: with an empty selection, a run that cleared it
    // would go unnoticed.
    WinAffCours::SelectionnerCours({choisi_});
    WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
    const std::vector<std::uint32_t> selection = WinAffCours::CopierSelectionCours();
    const TypeDomaineHebdomadaire semaines = WinDomaine::SemainesSelectionnees;
    const auto courants = WinDomaine::DomainesCourants;
    const std::string avant = dossier_.fichier("Avant.ZEM");
    ASSERT_TRUE(generateur::EnregistrerBase(avant));
    // The mark is lowered after the first save and just before the run, so a mark found raised
    // afterwards comes from the run and not from building the data.
    MultiFichier::FichiersZEM().SetModifie(NetBase::BaseCourante, false);
    const std::uint32_t nombre = C::Unite().Nombre();
    run();
    EXPECT_EQ(C::Unite().Nombre(), nombre);
    EXPECT_EQ(WinAffCours::CopierSelectionCours(), selection);
    EXPECT_EQ(WinDomaine::SemainesSelectionnees, semaines);
    EXPECT_EQ(WinDomaine::DomainesCourants, courants);
    EXPECT_EQ(WinDomaine::PeriodeSelectionnee, WinPeriode::NumeroPeriodeAnneeComplete());
    // Read before the second save, so that the result owes nothing to that save.
    EXPECT_FALSE(MultiFichier::FichiersZEM().BaseModifiee(NetBase::BaseCourante));
    const std::string apres = dossier_.fichier("Apres.ZEM");
    ASSERT_TRUE(generateur::EnregistrerBase(apres));
    // EXPECT_TRUE on the comparison, rather than EXPECT_EQ, keeps a failure from printing two
    // whole binary files.
    EXPECT_TRUE(Contenu(avant) == Contenu(apres)) << "the base is not as it was";
  }

  generateur::TBaseGeneree g_;
  DossierTemporaire dossier_;
  Version::TFournisseurVersion ancienneVersion_;
  std::uint32_t choisi_ = 0;
};

TEST_F(ExportCollege, LeLogicielDeNotesRendLaBaseTelleQuelle) {
  DossierTemporaire notes;
  VerifierBaseIntacte([&notes] {
    TExportation e(WinExportation::GenreTamrel);
    e.DefinirEtablissement(WinExportation::TousLesEtablissements);
    e.Dossier = notes.chemin().string() + "/";
    e.Executer();
  });
  // Shows that the export did write; a run that did nothing would also leave the base intact.
  EXPECT_TRUE(std::filesystem::exists(notes.fichier("ZEM_COURS.DBF")));
}

// With two establishments, the wait window names the one exported; all of
// them together in one set name none.
TEST_F(ExportCollege, TousLesEtablissementsEnsembleNeNommentAucunEtablissement) {
  TEtablissement second{};
  second.Ident = 99002;
  second.Nom = "ANNEXE";
  second.RangEtablissement = 1;
  second.NumeroRNE = "0330003C";
  *WinEtablissement::Unite().Tampon() = second;
  ASSERT_TRUE(Xi::Inserer(WinEtablissement::Unite().Handle()));
  ASSERT_TRUE(WinEtablissement::EstMultiEtablissement());
  const std::uint32_t principal = WinEtablissement::NumeroEtablissementPrincipal();
  // The label is that of the current establishment, so the principal one must be made current
  // before it is read.
  WinEtablissement::Unite().AllerA(principal);
  const std::string libelle = WinEtablissement::LibelleCompletEtablissementCourant();
  DossierTemporaire notes;
  PatiencesScriptees patiences;
  // The order of this list fixes the order of the messages expected below: first all together,
  // then the principal alone. The cast gives both elements one type, which the braced list needs.
  for (std::int32_t etablissement : {WinExportation::TousLesEtablissements, static_cast<std::int32_t>(principal)}) {
    TExportation e(WinExportation::GenreTamrel);
    e.DefinirEtablissement(etablissement);
    EXPECT_EQ(e.RestreindreAEtablissement, etablissement != WinExportation::TousLesEtablissements);
    e.Dossier = notes.chemin().string() + "/";
    e.Executer();
  }
  const std::string cle = "WinExportationRelationsMatieresGenerationBaseNotesEnCours";
  // Comparing the whole vector also checks the count: one message for each run, the first
  // formatted with an empty name, the second with the label.
  EXPECT_EQ(patiences.Messages(), (std::vector<std::string>{" " + Traduction::TraduireFormat(cle, std::string()),
                                                            " " + Traduction::TraduireFormat(cle, libelle)}));
}

TEST_F(ExportCollege, UnFichierQuiEchoueEstMontreEtLaBaseRendue) {
  TPonderation p{};
  p.Ident = 99001;
  p.Valeur = 12345;  // five digits in a column of four
  *WinPonderation::Unite().Tampon() = p;
  // Inserted before VerifierBaseIntacte takes its first save, so the weighting is in both saved
  // bases and does not count as a difference.
  ASSERT_TRUE(Xi::Inserer(WinPonderation::Unite().Handle()));
  DossierTemporaire notes;
  ReponsesScriptees reponses;
  // The answer is queued before the run, because the message is shown while Executer is at work.
  reponses.Repondre(mrOk);
  VerifierBaseIntacte([&notes] {
    TExportation e(WinExportation::GenreTamrel);
    e.DefinirEtablissement(WinExportation::TousLesEtablissements);
    e.Dossier = notes.chemin().string() + "/";
    e.Executer();
  });
  // An ASSERT, since the next line reads element 0 and must not be reached with an empty list.
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_NE(reponses.MessagesAffiches()[0].Texte.find("ZEM_PONDERATION.DBF"), std::string::npos)
      << reponses.MessagesAffiches()[0].Texte;
}

TEST_F(ExportCollege, CharlemagneRendLaBaseTelleQuelle) {
  DossierTemporaire dossier;
  const std::string fichier = dossier.fichier("CHARLEMAGNE.TXT");
  VerifierBaseIntacte([&fichier] {
    TExportation e(WinExportation::GenreCharlemagne);
    // Here Dossier receives the full path of the file to write, where the marks product is given a
    // folder ending in a slash.
    e.Dossier = fichier;
    e.Periode = WinPeriode::NumeroPeriodeAnneeComplete();
    e.Executer();
  });
  const std::string texte = Contenu(fichier);
  // With a start position of 0, rfind can only match at the very beginning, so this is a prefix
  // test: the text must open with the PROFESSEUR line.
  EXPECT_EQ(texte.rfind("PROFESSEUR\t", 0), 0u);
  EXPECT_NE(texte.find("\r\nCOURS\t"), std::string::npos);
}

}  // namespace
}  // namespace zem::tests::exportation_instantane
