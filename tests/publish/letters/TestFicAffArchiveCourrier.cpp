// The display of the letters sent, on the mail merge's small school: the
// students' letters of a period at each level, a class expanded, the
// kind's columns and sort cursors, a letter shown beside the list, two
// reprinted (the lower record first), one deleted with its file and record,
// the copy archived from the full-screen view selected, and the buttons
// left out in consultation. The program's printer writes PDF files into a
// folder of the test.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTextCursor>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ImpressionsDeTest.h"
#include "PublipostageDeTest.h"
#include "framework/DateHeure.h"
#include "framework/PagesDeCode.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "model/relations/WinCourrierEnvoye.h"
#include "model/relations/WinLettreType.h"
#include "model/relations/WinPreference.h"
#include "print/framework/vclprint.h"
#include "publish/ecrans/FrameChoixDateDebutFin.h"
#include "publish/letters/WinAffArchiveCourrier.h"
#include "publish/letters/WinCourrierStructure.h"
#include "publish/letters/ecrans/FicAffArchiveCourrier.h"
#include "publish/letters/ecrans/FicAffArchivePleinEcran.h"
#include "store/WinFichier.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/HorlogeFixe.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"

namespace zem::tests {
namespace {

namespace A = WinAffArchiveCourrier;
namespace CE = WinCourrierEnvoye;
namespace S = WinCourrierStructure;

class EcranArchive : public PublipostageDeTest {
 protected:
  void SetUp() override {
    PublipostageDeTest::SetUp();
    A::Initialiser();
    FrameChoixDateDebutFin::Initialiser();
    FicAffArchivePleinEcran::Initialiser();
    FicAffArchiveCourrier::Initialiser();
    S::CreerRepertoires();
    WinLettreType::ParcourirLettresType(0, [this] {
      modele_ = WinLettreType::Unite().NumeroCourant();
      return true;
    });
    ASSERT_NE(modele_, 0u);
    impressions_ = std::make_unique<ImpressionsDeTest>();
    jour_ = std::floor(WinPreference::InfosBaseCourante().DateDebutAnnee) + 30;
    c0_ = WinClasse::Unite().Vue().Si(classes_[0])->Nom.str();
    ana_ = Eleve("Abel", "Ana", classes_[0]);
    leo_ = Eleve("Abel", "Léo", classes_[0]);
    tom_ = Eleve("Petit", "Tom", classes_[1]);
    Lettre(ana_, 0.4, "Lettre une");
    Lettre(ana_, 0.5, "Lettre deux");
    Lettre(leo_, 0.6, "Lettre trois");
    Lettre(tom_, 0.3, "Lettre quatre");
    FicAffArchiveCourrier::Etat() = {};
    FicAffArchiveCourrier::Etat().Debut = jour_;
    FicAffArchiveCourrier::Etat().Fin = jour_;
    fiche_ = new TFicheArchiveCourrier;
    fiche_->resize(1100, 600);
    fiche_->PanelArchiveCourrier->setGeometry(0, 0, 1100, 600);
    fiche_->show();
    fiche_->Entrer();
  }
  void TearDown() override {
    fiche_->Sortir();
    delete fiche_;
    impressions_.reset();
    WinFichier::ModeAccesBase = WinFichier::ModeModification;
    FicAffArchiveCourrier::Etat() = {};
    PublipostageDeTest::TearDown();
  }
  void Lettre(std::uint32_t eleve, double heure, const char* texte) {
    TWinCourrier lettre;
    QTextCursor(lettre.Editeur()).insertText(VersQString(texte));
    std::string nom;
    ASSERT_TRUE(lettre.EnregistrerCourrierEnvoye(CE::GenreEleve, nom));
    ASSERT_TRUE(CE::CreerCourrierEnvoye(CE::GenreEleve, CE::CategorieDivers, eleve, jour_ + heure,
                                        "", nom, modele_));
    fichiers_.push_back(nom);
    envoyes_.push_back(CE::Unite().NumeroCourant());
  }
  int Lignes() const {
    return fiche_->ListeArchive->GetRowCount() - fiche_->ListeArchive->GetFixedRows();
  }
  // Data rows (from 1) selected, as the user does.
  void Selectionner(const std::vector<int>& lignes) {
    TXeSkinListe& l = *fiche_->ListeArchive;
    l.ViderSelection();
    for (int ligne : lignes) l.SelectionnerLigne(ligne);
    fiche_->ListeArchiveSurSelection();
  }
  // The data row (from 1) of a sent letter at the level shown.
  int LigneDe(std::uint32_t envoye) const {
    return static_cast<int>(A::RangDuNumero(fiche_->Niveau(), A::NumeroDuCourrierEnvoye(envoye)));
  }
  std::vector<std::string> Impressions() const { return impressions_->Textes(); }
  std::string Fond() const { return DepuisQString(fiche_->LabelFondPage->text()); }

  std::unique_ptr<ImpressionsDeTest> impressions_;
  TDateTime jour_ = 0;
  std::uint32_t modele_ = 0, ana_ = 0, leo_ = 0, tom_ = 0;
  std::string c0_;
  std::vector<std::string> fichiers_;
  std::vector<std::uint32_t> envoyes_;
  TFicheArchiveCourrier* fiche_ = nullptr;
};

TEST_F(EcranArchive, TheStudentsLettersAtEachLevelAndAClassExpanded) {
  TXeSkinListe& l = *fiche_->ListeArchive;
  // Students, level 0: the four letters, two sort cursors, no count.
  EXPECT_EQ(fiche_->Genre(), CE::GenreEleve);
  EXPECT_EQ(Lignes(), 4);
  EXPECT_EQ(l.NombreTris(), 2);
  EXPECT_EQ(l.GetColonneTri(1), "ColArcClasse");
  EXPECT_EQ(l.GetColonneTri(2), "ColArcEleve");
  EXPECT_FALSE(l.ColonneAfficheeParNom("ColArcCumul"));
  EXPECT_EQ(l.NombreNiveaux(), 3);
  // Level 1: the two classes; a double click on the first shows its two
  // students, collapsed.
  l.SetNiveauCourant(1);
  fiche_->BtnStatNivClick();
  EXPECT_EQ(Lignes(), 2);
  EXPECT_EQ(l.NombreTris(), 0);
  EXPECT_TRUE(l.ColonneAfficheeParNom("ColArcCumul"));
  Selectionner({1});
  fiche_->ListeArchiveDblClick();
  EXPECT_EQ(Lignes(), 4);
  // The class stays selected; the total's buttons are off.
  ASSERT_EQ(fiche_->Selection().size(), 1u);
  EXPECT_EQ(A::RangDuNumero(1, fiche_->Selection()[0]), 1u);
  EXPECT_FALSE(fiche_->BtnReImprimer->isEnabled());
  fiche_->ListeArchiveDblClick();
  EXPECT_EQ(Lignes(), 2);
  // Tom's letter selected at level 0 stays selected at level 3, at its
  // row there.
  l.SetNiveauCourant(0);
  fiche_->BtnStatNivClick();
  Selectionner({LigneDe(envoyes_[3])});
  l.SetNiveauCourant(3);
  fiche_->BtnStatNivClick();
  EXPECT_EQ(Lignes(), 9);
  ASSERT_EQ(l.NombreLignesSelectionnees(), 1);
  EXPECT_EQ(l.LigneSelectionnee(1), LigneDe(envoyes_[3]));
  EXPECT_EQ(LigneDe(envoyes_[3]), 9);
}

// The program enters the display before its panel is shown: the list is
// there once it is, with its letters (it stayed hidden for good).
TEST_F(EcranArchive, AListEnteredBeforeItsWindowIsShownShowsWithIt) {
  fiche_->Sortir();
  delete fiche_;
  fiche_ = new TFicheArchiveCourrier;
  fiche_->resize(1100, 600);
  fiche_->PanelArchiveCourrier->setGeometry(0, 0, 1100, 600);
  fiche_->Entrer();
  fiche_->show();
  EXPECT_TRUE(fiche_->ListeArchive->isVisible());
  EXPECT_EQ(Lignes(), 4);
}

TEST_F(EcranArchive, AnotherKindComesBackAtLevelZeroWithItsOwnColumnsAndIsRemembered) {
  fiche_->ListeArchive->SetNiveauCourant(2);
  fiche_->BtnStatNivClick();
  Selectionner({1});
  fiche_->CBoxProfEleve->SetItemIndex(1);  // teachers
  fiche_->CBoxProfEleveChange();
  TXeSkinListe& l = *fiche_->ListeArchive;
  EXPECT_EQ(fiche_->Genre(), CE::GenreProfesseur);
  EXPECT_EQ(fiche_->Niveau(), 0u);
  EXPECT_TRUE(fiche_->Selection().empty());
  EXPECT_EQ(l.NombreNiveaux(), 0);
  EXPECT_EQ(l.NumeroColonne("ColArcProfesseur"), 1);
  EXPECT_LT(l.NumeroColonne("ColArcClasse"), 1);
  EXPECT_EQ(l.GetColonneTri(1), "ColArcProfesseur");
  EXPECT_EQ(l.GetColonneTri(2), "ColArcDateCourrier");
  EXPECT_EQ(Lignes(), 0);
  // The display made again shows the teachers.
  fiche_->Sortir();
  delete fiche_;
  fiche_ = new TFicheArchiveCourrier;
  fiche_->Entrer();
  EXPECT_EQ(fiche_->Genre(), CE::GenreProfesseur);
  EXPECT_EQ(fiche_->CBoxProfEleve->ItemIndex(), 1);
}

TEST_F(EcranArchive, ASortCursorMovedSortsTheLettersAndIsKeptForItsKind) {
  // A student of the second class whose name comes first.
  Lettre(Eleve("Aaron", "Paul", classes_[1]), 0.7, "Lettre cinq");
  fiche_->Actualiser(0);
  TXeSkinListe& l = *fiche_->ListeArchive;
  // By class, then student: the first class's three letters first.
  EXPECT_EQ(LigneDe(envoyes_[0]), 1);
  EXPECT_EQ(LigneDe(envoyes_[4]), 4);
  // By student, then class: Aaron first.
  l.SetColonneTri(1, "ColArcEleve");
  l.SetColonneTri(2, "ColArcClasse");
  EXPECT_EQ(LigneDe(envoyes_[4]), 1);
  EXPECT_EQ(LigneDe(envoyes_[0]), 2);
  fiche_->CBoxProfEleve->SetItemIndex(2);  // guardians
  fiche_->CBoxProfEleveChange();
  EXPECT_EQ(l.GetColonneTri(1), "ColArcDestinataire");
  fiche_->CBoxProfEleve->SetItemIndex(0);
  fiche_->CBoxProfEleveChange();
  EXPECT_EQ(l.GetColonneTri(1), "ColArcEleve");
  EXPECT_EQ(LigneDe(envoyes_[4]), 1);
}

TEST_F(EcranArchive, OneLetterIsShownTwoAreReprintedTheLowerRecordFirst) {
  Selectionner({LigneDe(envoyes_[1])});
  EXPECT_FALSE(fiche_->WPRichText1->isHidden());
  EXPECT_EQ(fiche_->WPRichText1->toPlainText(), QStringLiteral("Lettre deux"));
  EXPECT_FALSE(fiche_->BtnPleinEcran->isHidden());
  EXPECT_TRUE(fiche_->BtnReImprimer->isEnabled());
  // Two letters: the prompt in place of the letter, both buttons on.
  Selectionner({LigneDe(envoyes_[2]), LigneDe(envoyes_[0])});
  EXPECT_TRUE(fiche_->WPRichText1->isHidden());
  EXPECT_EQ(Fond(), Traduction::Traduire("FicAffArchiveCourrierSelectionnezUnCourrier"));
  EXPECT_TRUE(fiche_->BtnReImprimer->isEnabled());
  EXPECT_TRUE(fiche_->BtnSupprimer->isEnabled());
  fiche_->BtnReImprimerClick();
  const std::vector<std::string> imprimes = Impressions();
  ASSERT_EQ(imprimes.size(), 2u);
  EXPECT_NE(imprimes[0].find("Lettre une"), std::string::npos) << imprimes[0];
  EXPECT_NE(imprimes[1].find("Lettre trois"), std::string::npos) << imprimes[1];
}

TEST_F(EcranArchive, AMissingFileIsSaidInPlaceOfTheLetter) {
  std::filesystem::remove(PagesDeCode::AnsiVersUtf8(S::DossierCourriersEnvoyes() + fichiers_[3]));
  Selectionner({LigneDe(envoyes_[3])});
  EXPECT_TRUE(fiche_->WPRichText1->isHidden());
  EXPECT_TRUE(fiche_->BtnPleinEcran->isHidden());
  EXPECT_EQ(Fond(), Traduction::Traduire("FicAffArchiveCourrierArchiveNonPresente"));
  fiche_->BtnReImprimerClick();
  EXPECT_TRUE(Impressions().empty());
}

TEST_F(EcranArchive, DeletingALetterOnYesTakesItsFileRecordAndRowAndOnNoNothing) {
  const std::string chemin = PagesDeCode::AnsiVersUtf8(S::DossierCourriersEnvoyes() + fichiers_[0]);
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrNo);
    Selectionner({LigneDe(envoyes_[0])});
    fiche_->BtnSupprimerClick();
  }
  EXPECT_EQ(Lignes(), 4);
  EXPECT_TRUE(std::filesystem::exists(chemin));
  EXPECT_TRUE(fiche_->Selection().empty());
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrYes);
    Selectionner({LigneDe(envoyes_[0])});
    fiche_->BtnSupprimerClick();
  }
  EXPECT_EQ(Lignes(), 3);
  EXPECT_FALSE(std::filesystem::exists(chemin));
  EXPECT_EQ(CE::Unite().Vue().Si(envoyes_[0]), nullptr);
  // Ana's total counts one letter now.
  fiche_->ListeArchive->SetNiveauCourant(2);
  fiche_->BtnStatNivClick();
  const TLigneArchive* t = A::TableArchive();
  std::uint32_t ana = 0, classe = 0;
  for (std::uint32_t rang = 1; rang <= A::NombreVisibles(); ++rang) {
    const auto& x = *static_cast<const TLigneArchive*>(Xi::Article(t, A::NumeroDuRang(2, rang)));
    if (x.Niveau == 2 && x.Destinataire.str() == "Abel Ana") ana = x.Cumul;
    if (x.Niveau == 1 && x.Classe.str() == c0_) classe = x.Cumul;
  }
  EXPECT_EQ(ana, 1u);
  EXPECT_EQ(classe, 2u);
}

TEST_F(EcranArchive, TheCopyArchivedFullScreenIsTheOneRowSelected) {
  // The copy is dated now: within the period shown.
  HorlogeFixe horloge(jour_ + 0.9);
  Selectionner({LigneDe(envoyes_[3])});
  QTimer::singleShot(0, [] {
    auto* f = qobject_cast<TFicheArchivePleinEcran*>(QApplication::activeModalWidget());
    ASSERT_NE(f, nullptr);
    f->WPRichText1->moveCursor(QTextCursor::End);
    f->WPRichText1->insertPlainText(QStringLiteral(" bis"));
    f->BtnImprimerArchiver->click();
  });
  fiche_->BtnPleinEcranClick();
  EXPECT_EQ(Lignes(), 5);
  ASSERT_EQ(fiche_->Selection().size(), 1u);
  const auto& x =
      *static_cast<const TLigneArchive*>(Xi::Article(A::TableArchive(), fiche_->Selection()[0]));
  EXPECT_GT(x.NumeroCourrierEnvoye, envoyes_.back());
  EXPECT_EQ(fiche_->ListeArchive->NombreLignesSelectionnees(), 1);
  EXPECT_EQ(fiche_->WPRichText1->toPlainText(), QStringLiteral("Lettre quatre bis"));
}

// A display refreshed before it is first entered, as the main window may
// do, still opens on the whole year.
TEST_F(EcranArchive, APeriodNeverChosenIsTheWholeYearWhateverComesFirst) {
  fiche_->Sortir();
  delete fiche_;
  FicAffArchiveCourrier::Etat() = {};
  fiche_ = new TFicheArchiveCourrier;
  fiche_->Actualiser(0);
  fiche_->Entrer();
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  EXPECT_EQ(FicAffArchiveCourrier::Etat().Debut, infos.DateDebutAnnee);
  EXPECT_EQ(FicAffArchiveCourrier::Etat().Fin, infos.DateFinAnnee);
  EXPECT_EQ(Lignes(), 4);  // every letter of the year is listed
}

TEST_F(EcranArchive, ConsultationOffersNeitherReprintNorDelete) {
  EXPECT_FALSE(fiche_->BtnReImprimer->isHidden());
  WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
  fiche_->Sortir();
  delete fiche_;
  fiche_ = new TFicheArchiveCourrier;
  fiche_->Entrer();
  EXPECT_TRUE(fiche_->BtnReImprimer->isHidden());
  EXPECT_TRUE(fiche_->BtnSupprimer->isHidden());
}

}  // namespace
}  // namespace zem::tests
