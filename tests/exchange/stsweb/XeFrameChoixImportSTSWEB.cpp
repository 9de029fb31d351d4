// The choice of the kinds of data a build or a second base takes from the
// national file: how each box follows the others, the answer's bits, the
// tables each kind left out excludes, and the dialog through the run's
// preparation.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "exchange/stsweb/FrameChoixImportSTSWEB.h"
#include "exchange/stsweb/ImportExport.h"
#include "support/ApplicationEcrans.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeBoiteDeDialogue.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::tests {
namespace {

using F = TFrameChoixImportSTSWEB;

// A click of the user on a box of the frame, named as the frame names it
// ("CheckServices" is the caption box of the services).
void Cliquer(F& f, const std::string& nom) {
  if (nom == "CheckServices")
    f.CheckServices->CaseTitre->click();
  else
    f.findChild<TXeSkinCheckBox*>(VersQString(nom))->click();
}

TEST(ChoixImportSTSWEB, TheBoxesFollowEachOtherAndGiveTheAnswer) {
  struct Cas {
    const char* nom;
    std::vector<std::string> clics;
    std::uint32_t choix;
    bool servicesActifs;
    bool avecEnseignantsActif;
    bool avecEnseignantsCoche;
  } const cas[] = {
      {"validated at once", {}, 1 | 2 | 4 | 16, true, true, false},
      {"the services' teachers kept", {"CheckAvecEnseignants"}, 1 | 2 | 4 | 16 | 32, true, true,
       true},
      {"the classes unticked then ticked tick the hidden groups",
       {"CheckClasse", "CheckClasse"}, 1 | 2 | 4 | 8 | 16, true, true, false},
      // The services' teachers stay ticked, but nothing of the services is
      // taken without a class or a group to carry them.
      {"no classes", {"CheckAvecEnseignants", "CheckClasse"}, 1 | 2, false, false, true},
      {"no classes after they ticked the groups",
       {"CheckClasse", "CheckClasse", "CheckClasse"}, 1 | 2, false, false, false},
      {"no teachers", {"CheckAvecEnseignants", "CheckEnseignant"}, 1 | 4 | 16, true, false,
       false},
      {"the teachers back", {"CheckEnseignant", "CheckEnseignant"}, 1 | 2 | 4 | 16, true, true,
       false},
      {"no services", {"CheckAvecEnseignants", "CheckServices"}, 1 | 2 | 4, true, false, true},
      {"the services back", {"CheckServices", "CheckServices"}, 1 | 2 | 4 | 16, true, true, false},
      {"the services back without teachers",
       {"CheckEnseignant", "CheckServices", "CheckServices"}, 1 | 4 | 16, true, false, false},
      {"no MEF", {"CheckMEF"}, 2 | 4 | 16, true, true, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::unique_ptr<F> f(TXeCustomFrame::Creer<F>(nullptr));
    EXPECT_TRUE(f->CheckGroupes->isHidden());
    for (const std::string& clic : c.clics) Cliquer(*f, clic);
    EXPECT_EQ(f->Choix(), c.choix);
    EXPECT_EQ(f->CheckServices->isEnabled(), c.servicesActifs);
    EXPECT_EQ(f->CheckAvecEnseignants->isEnabled(), c.avecEnseignantsActif);
    EXPECT_EQ(f->CheckAvecEnseignants->Checked(), c.avecEnseignantsCoche);
  }
}

TEST(ChoixImportSTSWEB, EachKindLeftOutExcludesItsTables) {
  struct Cas {
    std::uint32_t choix;
    std::vector<std::string> exclues;
  } const cas[] = {
      {63, {}},
      {63 & ~1u,
       {"TTableImportExportMEF", "TTableImportExportProgramme",
        "TTableImportExportMEFAppartenance"}},
      {63 & ~2u, {"TTableImportExportIndividu", "TTableImportExportProfesseurPrincipal"}},
      {63 & ~4u, {"TTableImportExportDivision"}},
      {63 & ~8u, {"TTableImportExportGroupe"}},
      {63 & ~16u, {"TTableImportExportService"}},
      {63 & ~32u, {"TTableImportExportEnseignant"}},
      {1 | 2 | 4 | 16, {"TTableImportExportGroupe", "TTableImportExportEnseignant"}},
      {1 | 2,
       {"TTableImportExportDivision", "TTableImportExportGroupe", "TTableImportExportService",
        "TTableImportExportEnseignant"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.choix);
    EXPECT_EQ(FrameChoixImportSTSWEB::TablesExclues(c.choix), c.exclues);
  }
}

// The dialog as the run's preparation shows it, answered by `action`.
bool Preparer(TImportExport& ie, std::uint8_t mode,
              const std::function<void(TXeCustomSkinBoiteDeDialogue&, F&)>& action) {
  SurFenetreModale([&action](QWidget* w) {
    auto* d = qobject_cast<TXeCustomSkinBoiteDeDialogue*>(w);
    ASSERT_NE(d, nullptr);
    auto* f = dynamic_cast<F*>(d->Cadre());
    ASSERT_NE(f, nullptr);
    action(*d, *f);
  });
  ie.Source = 0;
  ie.Mode = mode;
  return ie.PreparerImport();
}

TEST(ChoixImportSTSWEB, TheRunLeavesOutWhatTheValidatedDialogDidNotChoose) {
  ASSERT_TRUE(ImportExport::Services.ChoisirTables);
  for (const std::uint8_t mode : {std::uint8_t{1}, std::uint8_t{2}}) {
    SCOPED_TRACE(int{mode});
    TImportExport ie;
    ie.TablesExclues = {"TTableImportExportGroupe"};
    std::string titre;
    ASSERT_TRUE(Preparer(ie, mode, [&titre](TXeCustomSkinBoiteDeDialogue& d, F& f) {
      titre = d.Caption();
      f.CheckEnseignant->click();
      d.Bouton(XeBYes)->click();
    }));
    EXPECT_EQ(titre, "Choix des données à importer");
    // What was left out already is not left out twice.
    EXPECT_EQ(ie.TablesExclues,
              (std::vector<std::string>{"TTableImportExportGroupe", "TTableImportExportIndividu",
                                        "TTableImportExportProfesseurPrincipal",
                                        "TTableImportExportEnseignant"}));
    EXPECT_TRUE(ie.EstTableExclue("TTableImportExportIndividu"));
    EXPECT_FALSE(ie.EstTableExclue("TTableImportExportDivision"));
  }
}

TEST(ChoixImportSTSWEB, ACancelledOrClosedDialogEndsTheRunAndExcludesNothing) {
  struct Cas {
    const char* nom;
    std::function<void(TXeCustomSkinBoiteDeDialogue&)> fermer;
  } const cas[] = {
      {"cancelled", [](TXeCustomSkinBoiteDeDialogue& d) { d.Bouton(XeBCancel)->click(); }},
      {"closed", [](TXeCustomSkinBoiteDeDialogue& d) { d.close(); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TImportExport ie;
    EXPECT_FALSE(Preparer(ie, 1, [&c](TXeCustomSkinBoiteDeDialogue& d, F& f) {
      f.CheckClasse->click();
      c.fermer(d);
    }));
    EXPECT_TRUE(ie.TablesExclues.empty());
  }
}

}  // namespace
}  // namespace zem::tests
