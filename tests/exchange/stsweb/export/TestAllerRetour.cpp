// The whole export run of a small base without wizard: the file written,
// read back by the reader of the file's tree, the folder remembered, a file
// that cannot be written said to the user, and the export file refused by
// the import that builds a base.

#include <gtest/gtest.h>

#include <filesystem>

#include "exchange/stsweb/FichierSTS.h"
#include "exchange/stsweb/export/ExportSTSWeb.h"
#include "framework/DateHeure.h"
#include "framework/FIO.h"
#include "framework/Registre.h"
#include "framework/Traduction.h"
#include "model/courses/WinAlternance.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationMatiereMatiereGEP.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinMatiereGEP.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"
#include "store/Xi.h"
#include "support/ReglagesTemporaires.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {

// Checks the STS-Web export from database records to bytes on disk and back. The fixture fills the
// current base with a one-day timetable, an alternation and a national subject, and the tests then
// call either ExporterFichier with a path or Exporter, which asks a hook for one. Results are seen
// through the parsed tree, the scripted message boxes, the session registry and the presence of
// the file. The tree reader declared here is defined beside the writer's tests, so the declaration
// must stay outside the unnamed namespace to link to it.
std::string ArbreDuFichier(const std::string& fichier);

namespace {

// Fixture whose SetUp writes straight into shared state (current establishment, base settings,
// record buffers), so the expected strings in the tests depend on the values set here.
class AllerRetour : public FichierSTS {
 protected:
  void SetUp() override {
    FichierSTS::SetUp();
    etablissement_ = WinEtablissement::NumeroEtablissementPrincipal();
    ASSERT_TRUE(WinEtablissement::AllerALEtablissement(etablissement_));
    ASSERT_TRUE(WinEtablissement::ModifierNumeroRNEEtablissementCourant("0330001A"));
    TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    // Week 1 starts on this Monday, so week 2 starts on 2026-09-07, the date expected in the
    // exported alternation.
    infos.DateDebutAnnee = EncodeDate(2026, 8, 31);
    infos.SemainesAnnee = TypeDomaineHebdomadaire::Intervalle(1, 52);
    infos.PlacesParJour = 4;
    infos.PlacesParHeure = 1;
    infos.DemiPension.DebutDemiPension = 2;
    infos.DemiPension.FinDemiPension = 2;
    for (int d = 0; d < 7; ++d) {
      // Only index 0 is a working day, which is why the tree holds a single HORAIRE with JOUR=1.
      infos.JoursOuvres[d] = d == 0;
      infos.MatinsNonTravailles[d] = infos.ApresMidisNonTravailles[d] = 0;
    }
    // Taken by reference: the assignments below must reach the stored data of the current base,
    // not a copy.
    auto& donnees = WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)];
    donnees.Horaires1.assign(5, THorairePlace{});
    donnees.Horaires2.assign(5, THorairePlace{});
    donnees.Horaires1[0].Heure = "8h00";
    // Start labels and end labels are separate lists. With four places in the day the last index
    // is 3, so the day runs from place 0 in Horaires1 to place 3 in Horaires2, exported as 0800
    // and 1630.
    donnees.Horaires2[3].Heure = "16h30";
    // An alternation of its own, one week of the fortnight.
    TAlternance& a = *WinAlternance::Unite().Tampon();
    WinAlternance::InitialiserAlternance(a);
    a.Code = "S'A";
    a.ChoixFrequence = 1;
    // Emptied first so that week 2 is the only one in the set and a single DATE_DEBUT_SEMAINE
    // comes out.
    a.DomaineAlternance = TypeDomaineHebdomadaire{};
    a.DomaineAlternance.Inclure(2);
    // The insertion takes no argument: it works on the buffer filled above, so the fields must be
    // set before it.
    ASSERT_TRUE(WinAlternance::InsererAlternanceCourante());
    // A subject with its national subject, whose label holds accents.
    TMatiereGEP& m = *WinMatiereGEP::Unite().Tampon();
    WinMatiereGEP::InitialiserMatiereGEP(m);
    m.Matricule = "030201";
    m.Code = "FRANC";
    m.Libelle = "Français";
    // Ties the subject to the establishment, by which the last test finds it again to change its
    // Matricule.
    m.Etablissement = etablissement_;
    ASSERT_TRUE(WinMatiereGEP::InsererMatiereGEPCourante());
    ie_ = std::make_unique<TImportExport>();
    ie_->Mode = 9;
    ie_->Etablissement = etablissement_;
  }

  std::uint32_t etablissement_ = 0;
};

TEST_F(AllerRetour, TheFileOfASmallBaseIsReadBackAndItsFolderRemembered) {
  ReglagesTemporaires reglages;
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(1);
  PatiencesScriptees patiences;
  const std::string fichier = dossier_.fichier("ZEM_vers_STS_0330001A_2026.xml");
  PErreurStatut s = ExportSTSWeb::ExporterFichier(*ie_, fichier);
  ASSERT_EQ(s, nullptr) << s->Message;
  EXPECT_TRUE(reponses.Messages().empty());
  const std::string arbre = ArbreDuFichier(fichier);
  // Compares only what precedes the alternations, since the base may hold others than the one
  // inserted; that one is searched for separately.
  EXPECT_EQ(arbre.substr(0, arbre.find(" ALTERNANCES")),
            "ZEM_STS[PARAMETRES[UAJ=0330001A ANNEE_SCOLAIRE=2026 "
            "APPLICATION_SOURCE=EDITEUR_PRIVE] DONNEES[HORAIRES[HORAIRE@JOUR=1["
            "DEBUT_COURS=0800 FIN_COURS=1630]]");
  // The alternation of its own, its apostrophe gone, with its one week.
  EXPECT_NE(arbre.find("ALTERNANCE@CODE=SA[LIBELLE_COURT=SA LIBELLE_LONG "
                       "SEMAINES[DATE_DEBUT_SEMAINE=2026-09-07]]"),
            std::string::npos)
      << arbre;
  // The registry key ends with the establishment's number, and the value is the folder alone,
  // without the file name.
  EXPECT_EQ(Registre::LireSession("Export STSWEB 0330001A"), FIO::Dossier(fichier));
  // The export file is no file to build a base from.
  TImportExport import;
  import.Mode = 1;
  // Cutting the tree at its first bracket leaves the bare root name, ZEM_STS, which is what the
  // import judges.
  EXPECT_EQ(import.RefusRacine(arbre.substr(0, arbre.find('['))),
            Traduction::Traduire("ImportExportErreurChoixFichierExportation"));
}

TEST_F(AllerRetour, AFileThatCannotBeWrittenIsSaidAndNothingIsLeft) {
  ReglagesTemporaires reglages;
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(1);
  PatiencesScriptees patiences;
  const std::string fichier = dossier_.fichier("absent/export.xml");
  PErreurStatut s = ExportSTSWeb::ExporterFichier(*ie_, fichier);
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(reponses.Messages().size(), 1u);
  EXPECT_EQ(reponses.Messages()[0].Texte, "Erreur d'ecriture du fichier " + fichier);
  EXPECT_EQ(reponses.Messages()[0].Titre, Traduction::Traduire("ImportExportTraitementEnEchec"));
  EXPECT_FALSE(std::filesystem::exists(fichier));
  // A failed export must leave no remembered folder, unlike the successful run above.
  EXPECT_TRUE(Registre::LireSession("Export STSWEB 0330001A").empty());
  // The tables must be released on the failure path too, not only after a success.
  EXPECT_TRUE(ie_->Tables.empty());
}

TEST_F(AllerRetour, TheRunWithoutWizardChecksTheDataBeforeTheWindow) {
  ReglagesTemporaires reglages;
  PatiencesScriptees patiences;
  const std::string fichier = dossier_.fichier("ZEM_vers_STS.xml");
  int fenetres = 0;
  // Stands in for the file window: it counts its openings and accepts with a fixed path. A count
  // of 0 therefore proves that the data was refused before any window.
  ExportSTSWeb::Services.ChoisirFichier = [&](TImportExport&, std::string& nom) {
    ++fenetres;
    nom = fichier;
    return true;
  };
  struct Cas {
    const char* Rne;
    const char* Matricule;
    const char* Debut;  // the start of the message shown, empty for none
  };
  // Each refused case spoils one field and keeps the other valid: a number of seven characters
  // instead of eight, then a Matricule of four digits instead of six. The last case has both valid
  // and must export.
  const Cas cas[] = {
      {"0330001", "030201", "Le numero de votre établissement ZEM (0330001) doit comporter"},
      {"0330001A", "0302", "Vos données STS sont incorrectes."},
      {"0330001A", "030201", ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Rne);
    ASSERT_TRUE(WinEtablissement::AllerALEtablissement(etablissement_));
    ASSERT_TRUE(WinEtablissement::ModifierNumeroRNEEtablissementCourant(c.Rne));
    // Both fields are rewritten on every turn, so a bad value from one case does not leak into the
    // next.
    ASSERT_TRUE(WinMatiereGEP::ParcourirMatieresGEPDEtablissement(etablissement_, [&] {
      WinMatiereGEP::Unite().Tampon()->Matricule = c.Matricule;
      EXPECT_TRUE(Xi::Modifier(WinMatiereGEP::Unite().Handle()));
      return true;
    }));
    // Created inside the loop so that the message count starts from zero for each case.
    ReponsesScriptees reponses;
    reponses.ReponseParDefaut(1);
    fenetres = 0;
    // Clears any file from an earlier turn, so the existence checks speak of this run alone;
    // removing a missing file is no error.
    std::filesystem::remove(fichier);
    ExportSTSWeb::Exporter(*ie_, 0, 9, etablissement_);
    if (*c.Debut) {
      ASSERT_EQ(reponses.Messages().size(), 1u);
      // rfind with position 0 can only match at the start, so this tests a prefix and leaves the
      // rest of the message free.
      EXPECT_EQ(reponses.Messages()[0].Texte.rfind(c.Debut, 0), 0u) << reponses.Messages()[0].Texte;
      EXPECT_EQ(reponses.Messages()[0].Titre,
                Traduction::Traduire("ImportExportTraitementEnEchec"));
      EXPECT_EQ(fenetres, 0);
      EXPECT_FALSE(std::filesystem::exists(fichier));
    } else {
      EXPECT_EQ(fenetres, 1);
      EXPECT_TRUE(std::filesystem::exists(fichier));
    }
  }
  // Services outlives this test while the lambda refers to its locals, so a hook left set would
  // use dead variables when called later.
  ExportSTSWeb::Services.ChoisirFichier = nullptr;
}

}  // namespace
}  // namespace zem::tests
