// The viewer's dialog on screen: what it shows and enables as the document
// and the associated file change, and the choice it gives the viewer. With
// ZEM_CAPTURES set to a folder, the dialog's picture is saved there.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

#include <cstdlib>
#include <fstream>
#include <string>

#include "exchange/objectmodel/xml/FicVisionneurSTSWeb.h"
#include "exchange/objectmodel/xml/VisionneurSTSWeb.h"
#include "framework/PagesDeCode.h"
#include "support/DossierTemporaire.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::tests {
namespace {

// The folder is a member, and GoogleTest builds a new fixture object for each test, so the paths a
// test makes here belong to its own DossierTemporaire.
class FicheVisionneur : public ::testing::Test {
 protected:
  // The stream is a temporary destroyed at the end of its statement, so the text is flushed and
  // the file closed before the path is returned to a caller that will have the dialog read it.
  std::string Fichier(const std::string& nom, const std::string& texte) {
    const std::string chemin = dossier_.fichier(nom);
    std::ofstream(chemin, std::ios::binary) << texte;
    return chemin;
  }
  DossierTemporaire dossier_;
};

TEST_F(FicheVisionneur, WhatTheDialogShowsAndEnablesFollowsTheFilesChosen) {
  const std::string import = Fichier("sts.xml", "<STS_ZEM><DONNEES/></STS_ZEM>");
  const std::string eleves = Fichier("eleves.xml", "<BEE_ELEVES/>");
  const std::string absent = dossier_.fichier("absent.xml");
  struct Cas {
    const char* quoi;
    std::string document;
    bool associer;
    std::string associe;
    bool option, verification, parcourirAssocier, visionner;
  };
  // The option group is expected as soon as a document is named that is not an import file, even
  // when the path opens nothing. An association then needs an import file before viewing is
  // allowed. With an import file as document, the tick without a path does not block viewing.
  const Cas cas[] = {
      {"nothing chosen", "", false, "", false, false, false, false},
      {"an import file", import, false, "", false, false, false, true},
      {"an import file, the association ticked", import, true, "", false, false, true, true},
      {"another root", eleves, false, "", true, false, false, true},
      {"a path naming no file", absent, false, "", true, false, false, true},
      {"associated without a path", eleves, true, "", true, false, true, false},
      {"associated with a file that is not an import file", eleves, true, eleves, true, true,
       true, false},
      {"associated with an import file", eleves, true, import, true, false, true, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    TFicheVisionneurSTSWeb fiche;
    fiche.show();
    // Measured before a document is set, while the option group is still hidden. This is the base
    // from which the growth of the form is computed below, so it must stay ahead of SetDocument.
    const int hauteurSansOption = fiche.Client()->height();
    fiche.SetDocument(c.document);
    fiche.CheckBoxAssocier->SetChecked(c.associer);
    fiche.SetFichierAssocie(c.associe);
    EXPECT_EQ(fiche.OptionVisible(), c.option);
    EXPECT_EQ(fiche.LabelVerification->isVisible(), c.verification);
    EXPECT_EQ(fiche.ParcourirAssocierActif(), c.parcourirAssocier);
    EXPECT_EQ(fiche.BtnVisionner->isEnabled(), c.visionner);
    // The buttons follow the option group when it shows, and the form grows by its height.
    EXPECT_EQ(fiche.Client()->height() - hauteurSansOption,
              c.option ? fiche.GroupBoxOption->height() : 0);
    // The picture's number is the row's rank in cas, taken from the address of c, so c must stay a
    // reference. "associated without a path" is row 5 and gives visionneur-5.png; moving rows
    // renames the pictures.
    if (const char* captures = std::getenv("ZEM_CAPTURES"); captures && c.associer && c.option)
      fiche.grab().save(VersQString(PagesDeCode::Utf8VersAnsi(captures)) +
                        QStringLiteral("/visionneur-") + QString::number(&c - cas) +
                        QStringLiteral(".png"));
  }
}

TEST_F(FicheVisionneur, TheChoiceGivesTheViewerTheAssociatedFileOnlyForAnotherDocument) {
  const std::string import = Fichier("sts.xml", "<STS_ZEM/>");
  const std::string eleves = Fichier("eleves.xml", "<BEE_ELEVES/>");
  struct Cas {
    std::string document;
    bool import;
    std::string associe;
  };
  const Cas cas[] = {{eleves, false, import}, {import, true, ""}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.document);
    // Queued before ChoisirDocuments because that call does not return until the dialog is closed.
    // The timer fires inside the dialog's event loop, finds the visible form, fills it and clicks;
    // queued afterwards, it would come too late.
    QTimer::singleShot(0, [&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TFicheVisionneurSTSWeb*>(w); f && f->isVisible()) {
          f->SetDocument(c.document);
          f->CheckBoxAssocier->SetChecked(true);
          f->SetFichierAssocie(import);
          f->BtnVisionner->click();
        }
    });
    TVisionneurSTSWeb v;
    ASSERT_TRUE(FicVisionneurSTSWeb::ChoisirDocuments(v));
    EXPECT_EQ(v.Document, c.document);
    EXPECT_EQ(v.EstImport, c.import);
    EXPECT_EQ(v.FichierAssocie, c.associe);
  }
}

}  // namespace
}  // namespace zem::tests
