// The full-screen view of a letter sent, on the mail merge's small school:
// a student's letter archived with its file, its archive row current, the
// program's printer writing PDF files into a folder of the test. A reprint
// prints the letter as it was and archives nothing; a change refuses the
// reprint and "Imprimer et archiver" archives the changed copy as a new
// letter to the same addressee, then prints it; "Annuler" keeps the file as
// it was.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ImpressionsDeTest.h"
#include "PublipostageDeTest.h"
#include "framework/DateHeure.h"
#include "framework/PagesDeCode.h"
#include "model/relations/WinCourrierEnvoye.h"
#include "model/relations/WinLettreType.h"
#include "print/framework/vclprint.h"
#include "publish/letters/WinAffArchiveCourrier.h"
#include "publish/letters/WinCourrierStructure.h"
#include "publish/letters/ecrans/FicAffArchivePleinEcran.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/HorlogeFixe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::tests {
namespace {

namespace A = WinAffArchiveCourrier;
namespace CE = WinCourrierEnvoye;
namespace F = FicAffArchivePleinEcran;

using TAction = std::function<void(TFicheArchivePleinEcran&)>;

// Keys pressed in a widget, as typed.
void Touche(QWidget* w, int touche, Qt::KeyboardModifiers modificateurs,
            const QString& texte = {}) {
  QKeyEvent appui(QEvent::KeyPress, touche, modificateurs, texte);
  QApplication::sendEvent(w, &appui);
  QKeyEvent relache(QEvent::KeyRelease, touche, modificateurs, texte);
  QApplication::sendEvent(w, &relache);
}
void Taper(QWidget* w, const QString& texte) {
  for (const QChar c : texte) Touche(w, c.toUpper().unicode(), Qt::NoModifier, QString(c));
}

std::string Octets(const std::string& chemin) {
  std::ifstream f(PagesDeCode::AnsiVersUtf8(chemin), std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class ArchivePleinEcran : public PublipostageDeTest {
 protected:
  void SetUp() override {
    PublipostageDeTest::SetUp();
    A::Initialiser();
    F::Initialiser();
    WinCourrierStructure::CreerRepertoires();
    WinLettreType::ParcourirLettresType(0, [this] {
      modele_ = WinLettreType::Unite().NumeroCourant();
      return true;
    });
    ASSERT_NE(modele_, 0u);
    // Every print of the letters goes to a PDF file of a folder.
    impressions_ = std::make_unique<ImpressionsDeTest>();

    eleve_ = Eleve("Martin", "Lucie", classes_[0]);
    TWinCourrier lettre;
    QTextCursor(lettre.Editeur()).insertText(QStringLiteral("Convocation au conseil"));
    lettre.FixerAvecEntete(true);
    ASSERT_TRUE(lettre.EnregistrerCourrierEnvoye(CE::GenreEleve, fichier_));
    ASSERT_TRUE(CE::CreerCourrierEnvoye(CE::GenreEleve, CE::CategorieConseil, eleve_, jour_ + 0.4,
                                        "", fichier_, modele_));
    envoye_ = CE::Unite().NumeroCourant();
    octets_ = Octets(WinCourrierStructure::DossierCourriersEnvoyes() + fichier_);
    A::RemplirTableArchive(CE::GenreEleve, jour_, jour_);
    RendreCourante(envoye_);
  }
  void TearDown() override {
    impressions_.reset();
    A::DetruireTableArchive();
    PublipostageDeTest::TearDown();
  }
  // The archive row of a sent letter made current, as the display does
  // before it opens the view.
  static void RendreCourante(std::uint32_t envoye) {
    TLigneArchive* t = A::TableArchive();
    ASSERT_NE(t, nullptr);
    for (bool encore = Xi::Premier(t, A::IndexCourrier); encore;
         encore = Xi::Suivant(t, A::IndexCourrier))
      if (t->NumeroCourrierEnvoye == envoye) return;
    FAIL() << "no row for the sent letter " << envoye;
  }
  // Opens the view on the letter and acts in it once it is shown.
  static void Ouvrir(const std::string& nom, const TAction& action) {
    bool vue = false;
    QTimer::singleShot(0, [&] {
      auto* f = qobject_cast<TFicheArchivePleinEcran*>(QApplication::activeModalWidget());
      ASSERT_NE(f, nullptr);
      vue = true;
      action(*f);
    });
    F::OuvrirPleinEcran(nom);
    EXPECT_TRUE(vue);
  }
  std::vector<std::string> Impressions() const { return impressions_->Textes(); }
  static std::uint32_t NombreEnvoyes() { return CE::Unite().Vue().Nombre(); }

  std::unique_ptr<ImpressionsDeTest> impressions_;
  const TDateTime jour_ = EncodeDate(2025, 11, 3);
  std::uint32_t modele_ = 0, eleve_ = 0, envoye_ = 0;
  std::string fichier_, octets_;
};

TEST_F(ArchivePleinEcran, AReprintPrintsTheLetterAsSentAndArchivesNothing) {
  const std::uint32_t avant = NombreEnvoyes();
  Ouvrir(fichier_, [](TFicheArchivePleinEcran& f) {
    EXPECT_TRUE(f.BtnReImprimer->isEnabled());
    EXPECT_FALSE(f.BtnImprimerArchiver->isEnabled());
    // The options of the letter as it was archived.
    EXPECT_TRUE(f.CheckBoxEnteteEtablissement->isChecked());
    EXPECT_EQ(f.WPRichText1->toPlainText(), QStringLiteral("Convocation au conseil"));
    f.BtnReImprimer->click();
  });
  const std::vector<std::string> imprimes = Impressions();
  ASSERT_EQ(imprimes.size(), 1u);
  EXPECT_NE(imprimes[0].find("Convocation au conseil"), std::string::npos);
  EXPECT_EQ(NombreEnvoyes(), avant);
  EXPECT_EQ(Octets(WinCourrierStructure::DossierCourriersEnvoyes() + fichier_), octets_);
}

TEST_F(ArchivePleinEcran, AChangedLetterIsArchivedAsANewLetterToTheSameAddresseeThenPrinted) {
  const TDateTime maintenant = EncodeDate(2025, 12, 1) + 0.625;
  HorlogeFixe horloge(maintenant);
  const std::uint32_t avant = NombreEnvoyes();
  Ouvrir(fichier_, [](TFicheArchivePleinEcran& f) {
    f.WPRichText1->moveCursor(QTextCursor::End);
    Taper(f.WPRichText1, QStringLiteral(" du 5"));
    // A changed letter can only be archived.
    EXPECT_FALSE(f.BtnReImprimer->isEnabled());
    EXPECT_TRUE(f.BtnImprimerArchiver->isEnabled());
    f.BtnImprimerArchiver->click();
  });
  ASSERT_EQ(NombreEnvoyes(), avant + 1);
  // The newest record is the copy.
  std::uint32_t nouveau = 0;
  CE::ParcourirCourriersEnvoyesDuGenreEntreDates(
      CE::GenreEleve,
      [&] {
        nouveau = CE::Unite().NumeroCourant();
        return false;
      },
      maintenant, maintenant);
  ASSERT_NE(nouveau, 0u);
  ASSERT_NE(nouveau, envoye_);
  const TCourrierEnvoye c = *CE::Unite().Vue().Si(nouveau);
  EXPECT_EQ(c.GenreDestinataire, CE::GenreEleve);
  EXPECT_EQ(c.Categorie, CE::CategorieConseil);
  EXPECT_EQ(c.NumeroRessource, eleve_);
  EXPECT_EQ(c.Date, maintenant);
  EXPECT_EQ(c.LettreType, modele_);
  EXPECT_EQ(c.Commentaire.str(), "Martin Lucie");
  EXPECT_NE(c.NomFichierArchive.str(), fichier_);
  // The copy's file holds the change; the letter sent is as it was.
  TWinCourrier copie;
  ASSERT_TRUE(copie.Charger(c.NomFichierArchive.str()));
  EXPECT_EQ(copie.Editeur()->toPlainText(), QStringLiteral("Convocation au conseil du 5"));
  EXPECT_EQ(Octets(WinCourrierStructure::DossierCourriersEnvoyes() + fichier_), octets_);
  const std::vector<std::string> imprimes = Impressions();
  ASSERT_EQ(imprimes.size(), 1u);
  EXPECT_NE(imprimes[0].find("Convocation au conseil du 5"), std::string::npos);
}

TEST_F(ArchivePleinEcran, CancelAfterAChangeKeepsTheFilePrintsAndArchivesNothing) {
  const std::uint32_t avant = NombreEnvoyes();
  Ouvrir(fichier_, [](TFicheArchivePleinEcran& f) {
    Taper(f.WPRichText1, QStringLiteral("Objet : "));
    f.BtnAnnuler->click();
  });
  EXPECT_EQ(NombreEnvoyes(), avant);
  EXPECT_TRUE(Impressions().empty());
  EXPECT_EQ(Octets(WinCourrierStructure::DossierCourriersEnvoyes() + fichier_), octets_);
}

// The template of the row deleted while the view was open: the copy is
// recorded without a template, as the deleted template's letters are,
// rather than left a file no record names.
TEST_F(ArchivePleinEcran, ACopyWhoseTemplateWasDeletedMeanwhileIsRecordedWithoutTemplate) {
  const std::uint32_t avant = NombreEnvoyes();
  Ouvrir(fichier_, [this](TFicheArchivePleinEcran& f) {
    Taper(f.WPRichText1, QStringLiteral("Objet : "));
    ASSERT_TRUE(WinLettreType::AllerALaLettreType(modele_));
    ASSERT_TRUE(WinLettreType::SupprimerLettreType());
    f.BtnImprimerArchiver->click();
  });
  ASSERT_EQ(NombreEnvoyes(), avant + 1);
  std::uint32_t modeles = 0, sans = 0;
  CE::ParcourirCourriersEnvoyesDuGenreEntreDates(
      CE::GenreEleve,
      [&] {
        (CE::Unite().Tampon()->LettreType == 0 ? sans : modeles)++;
        return false;
      },
      0, EncodeDate(2100, 1, 1));
  EXPECT_EQ(modeles, 0u);
  EXPECT_EQ(sans, 2u);
  EXPECT_EQ(Impressions().size(), 1u);
}

TEST_F(ArchivePleinEcran, AMissingFileOpensAnEmptyViewThatPrintsNoLetterText) {
  Ouvrir("00000999.ACO", [](TFicheArchivePleinEcran& f) {
    EXPECT_TRUE(f.WPRichText1->toPlainText().isEmpty());
    f.BtnAnnuler->click();
  });
  EXPECT_TRUE(Impressions().empty());
}

TEST_F(ArchivePleinEcran, TheStyleShortcutsOfTheLetterApplyInTheView) {
  Ouvrir(fichier_, [](TFicheArchivePleinEcran& f) {
    f.WPRichText1->selectAll();
    // Ctrl+G: bold, the first letter of the bold style's name.
    Touche(f.WPRichText1, Qt::Key_G, Qt::ControlModifier);
    EXPECT_GT(f.WPRichText1->textCursor().charFormat().fontWeight(), QFont::Medium);
    EXPECT_FALSE(f.BtnReImprimer->isEnabled());
    f.BtnAnnuler->click();
  });
}

TEST_F(ArchivePleinEcran, MisspeltWordsAreUnderlinedAsInTheTemplatesEditorWithoutChangingTheLetter) {
  const auto souligne = [](const QTextBlock& bloc, int debut, int longueur) {
    for (const QTextLayout::FormatRange& f : bloc.layout()->formats())
      if (f.start == debut && f.length == longueur &&
          f.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
        return true;
    return false;
  };
  Ouvrir(fichier_, [&](TFicheArchivePleinEcran& f) {
    QApplication::processEvents();
    // The underline is no change: the letter can still be reprinted as sent.
    EXPECT_TRUE(f.BtnReImprimer->isEnabled());
    EXPECT_FALSE(f.BtnImprimerArchiver->isEnabled());
    // Nor is the page laid out again at another width, as a window shown on
    // a screen of its own size is.
    f.Editeur->resize(f.Editeur->width() - 120, f.Editeur->height());
    QApplication::processEvents();
    EXPECT_TRUE(f.BtnReImprimer->isEnabled());
    EXPECT_FALSE(f.BtnImprimerArchiver->isEnabled());
    f.WPRichText1->moveCursor(QTextCursor::End);
    Taper(f.WPRichText1, QStringLiteral(" du lundii"));
    QApplication::processEvents();
    EXPECT_TRUE(souligne(f.WPRichText1->document()->lastBlock(), 26, 6));
    // The rulers and the editor's bar are those of the templates' editor.
    EXPECT_NE(f.WPRuler1, nullptr);
    EXPECT_GT(f.WPRuler1->Reperes().FinTexte, f.WPRuler1->Reperes().DebutTexte);
    f.BtnAnnuler->click();
  });
}

}  // namespace
}  // namespace zem::tests
