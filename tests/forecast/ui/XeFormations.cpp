// The formations' screens on the offscreen platform, driven as a user does:
// a formation made on the list's creation row and its headcount typed; two
// formations selected show their services; a subject added to both is one
// shared row, its duration chosen there reaches both relations, the row is
// split into sub-services, switched off, and the unused services deleted.
// Also the numeric entry window's kinds and bounds.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "forecast/ui/FicDetailMEF.h"
#include "forecast/ui/FicListeMEF.h"
#include "forecast/ui/WinAffPreparationRecapitulatifServiceClasse.h"
#include "forecast/ui/WinDetailMEF.h"
#include "forecast/ui/WinPrevisionnel.h"
#include "framework/Traduction.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/relations/WinRelationRelationsMatiereMEF.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinNiveau.h"
#include "store/Traces.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/vclliste.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/lists/FicSaisieNumerique.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XeNCheckBox.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XeSkinPanel.h"
#include "ui/skin/XebsSkinButton.h"
#include "support/ApplicationEcrans.h"
#include "UtilisateurEcrans.h"

namespace zem::tests {
namespace {

namespace P = WinPrevisionnel;

// The formations' choices go through the program's selection pop-up: its
// title and rows, a typed text sent to the first row it begins (capitals
// and accented capitals aside), the value of the row chosen; cancelled,
// the value stays.
TEST(ChoixFormations, AChoiceGoesThroughTheProgramsSelectionPopUp) {
  namespace AR = WinAffRessource;
  const auto ancien = AR::ServicesModification.Choisir;
  std::string titre;
  std::vector<std::string> lignes;
  std::vector<std::uint32_t> trouvees;
  std::uint32_t reponse = 0;
  AR::ServicesModification.Choisir = [&](const AR::TChoixParametre& c) -> std::uint32_t {
    titre = c.Titre;
    lignes.clear();
    for (std::uint32_t l = 0; l < c.NombreLignes; ++l) lignes.push_back(c.Texte(l, 0));
    trouvees.clear();
    for (const char* t : {"ma", "ÉD", "édu", "zz", ""}) trouvees.push_back(c.Parseur(t));
    return reponse;
  };
  const std::vector<std::pair<std::string, std::uint32_t>> choix = {
      {"Français", 7}, {"Mathématiques", 9}, {"Éducation musicale", 11}};
  std::uint32_t valeur = 42;
  reponse = 2;
  EXPECT_TRUE(FicDetailMEF::ChoisirUnElement(nullptr, "Matières", choix, valeur));
  EXPECT_EQ(valeur, 9u);
  EXPECT_EQ(titre, "Matières");
  EXPECT_EQ(lignes, (std::vector<std::string>{"Français", "Mathématiques", "Éducation musicale"}));
  EXPECT_EQ(trouvees, (std::vector<std::uint32_t>{2, 3, 3, 0, 1}));
  // Cancelled, or a row past the end: nothing chosen.
  for (const std::uint32_t r : {0u, 4u}) {
    reponse = r;
    valeur = 42;
    EXPECT_FALSE(FicDetailMEF::ChoisirUnElement(nullptr, "Matières", choix, valeur)) << r;
    EXPECT_EQ(valeur, 42u);
  }
  AR::ServicesModification.Choisir = ancien;
}
namespace D = WinDetailMEF;
namespace RM = WinRelationMatiereMEF;
using Traduction::Traduire;

struct EcransFormations : ::testing::Test, EcoleGrilles {
  TCompositionAffichage Composition;
  std::shared_ptr<TFicheListeMEF> Liste = std::make_shared<TFicheListeMEF>();
  std::unique_ptr<TFicheDetailMEF> Detail = std::make_unique<TFicheDetailMEF>();
  QWidget Hote;
  EcransFormations() {
    WinAffichage::GroupeDeTravailCourant = 1;
    WinAffichage::ViderSelectionsListes();
    Composition.GenreListe = 8;
    Composition.Liste = Liste;
    Liste->SetComposition(&Composition);
    WinAffichage::InfosListe(8).Liste = Liste;
    WinAffichage::DefinirCompositionCourante(&Composition);
    Hote.resize(1200, 700);
    Liste->Afficher(&Hote, 0);
    TypeTailleAffichage taille = WinAffichage::ChoisirTailleAffichage(500, 600);
    TRectAffichage rect{0, 0, 500, 600};
    Liste->Redimensionner(taille, rect);
    Detail->PanelFondDetailMef->setParent(&Hote);
    Detail->PanelFondDetailMef->setGeometry(510, 0, 680, 600);
    Detail->PanelFondDetailMef->show();
    Hote.show();
    Detail->Entrer();
    QApplication::processEvents();
  }
  ~EcransFormations() override {
    Detail->Sortir();
    Liste->Masquer();
    WinAffichage::DefinirCompositionCourante(nullptr);
    WinAffichage::InfosListe(8).Liste = WinAffichage::InfosListe(8).ListeParDefaut;
    WinAffichage::ViderSelectionsListes();
    P::MEFsAffiches().clear();
  }
  static TZemCustomList& Grille(TXeSkinListe& l) { return *l.findChild<TZemCustomList*>(); }
  // A click in a cell of a named column at a grid row.
  static void CliquerCellule(TXeSkinListe& l, const char* colonne, int ligne, bool double_) {
    TZemCustomList& g = Grille(l);
    int position = 0;
    for (int p = 1; p <= l.GetColCount() && position == 0; ++p)
      if (l.NomColonneAffichee(p) == colonne) position = p;
    ASSERT_GT(position, 0) << colonne;
    Cliquer(g.viewport(), g.CellRect(position - 1, ligne).center(), double_);
    QApplication::processEvents();
  }
  void Attendre(const Utilisateur& u) {
    for (int i = 0; i < 400 && !u.Fini(); ++i) {
      QApplication::processEvents();
      QThread_msleep();
    }
  }
  static void QThread_msleep() {
    QTimer t;
    t.setSingleShot(true);
    t.start(2);
    while (t.isActive()) QApplication::processEvents();
  }
  // The data row (grid row) of a formation in the list.
  int LigneDuMEF(std::uint32_t mef) {
    return static_cast<int>(P::RangDuMEF(mef)) + Grille(*Liste->ListeMEF).FixedRows() - 1;
  }
  int LigneDetail(std::size_t rang) {
    return static_cast<int>(rang) + Grille(*Detail->ListeDetailMef).FixedRows() - 1;
  }
};

TEST_F(EcransFormations, AFormationMadeTypedSharedSplitSwitchedOffAndCleaned) {
  ASSERT_TRUE(WinMEF::CreerMEF("20110", "", "", "Première", true));
  const std::uint32_t premiere = WinMEF::Unite().NumeroCourant();
  Liste->Actualiser(0);

  // Made on the creation row: the label, then the code makes it.
  {
    Utilisateur u;
    u.Taper("Seconde générale");
    u.Taper("20010");
    CliquerCellule(*Liste->ListeMEF, "ColLibelleMEF", Grille(*Liste->ListeMEF).FixedRows() - 1,
                   false);
    Attendre(u);
  }
  ASSERT_TRUE(WinMEF::AllerAuMEFDeCodes("20010", ""));
  const std::uint32_t seconde = WinMEF::Unite().NumeroCourant();
  EXPECT_EQ(WinMEF::LibelleLongMEF(seconde), "Seconde générale");
  ASSERT_NE(P::RangDuMEF(seconde), 0u);

  // Its headcount typed in its cell.
  {
    Utilisateur u;
    u.Taper("35");
    CliquerCellule(*Liste->ListeMEF, "ColEffectifMEF", LigneDuMEF(seconde), true);
    Attendre(u);
  }
  EXPECT_EQ(WinMEF::EffectifMEF(seconde), 35);
  EXPECT_EQ(P::LigneMEF(P::RangDuMEF(seconde))->EffectifMEF, 35);

  // A code already taken is refused with a word, the row unchanged.
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrOk);
    Utilisateur u;
    u.Taper("20110");
    CliquerCellule(*Liste->ListeMEF, "ColCode1MEF", LigneDuMEF(seconde), true);
    Attendre(u);
    ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
    EXPECT_EQ(reponses.MessagesAffiches()[0].Texte, Traduire("FicMefPrvNomDejaDansListe"));
  }
  EXPECT_EQ(P::LigneMEF(P::RangDuMEF(seconde))->Code.str(), "20010");

  // Both selected: the services display shows them.
  Liste->ListeMEF->ViderSelection();
  Liste->ListeMEF->SelectionnerLigne(static_cast<int>(P::RangDuMEF(seconde)));
  Liste->ListeMEF->SelectionnerLigne(static_cast<int>(P::RangDuMEF(premiere)));
  Liste->TraiterSelection();
  Detail->Remplir(false, true);
  ASSERT_EQ(P::MEFsAffiches().size(), 2u);

  // A subject added to both from the creation row: one shared row.
  {
    Utilisateur u;
    u.Choisir("Mathématiques (MATHS)");
    CliquerCellule(*Detail->ListeDetailMef, "ColMatiereDetail",
                   Grille(*Detail->ListeDetailMef).FixedRows() - 1, false);
    Attendre(u);
  }
  std::vector<std::uint32_t> relations;
  for (const std::uint32_t mef : {seconde, premiere})
    RM::ParcourirRelationsMatiereMEFDuMEF(mef, [&] {
      relations.push_back(RM::Unite().NumeroCourant());
      return false;
    });
  ASSERT_EQ(relations.size(), 2u);
  const std::size_t partagee = D::RangDeLaRelation(relations[0]);
  ASSERT_NE(partagee, 0u);
  EXPECT_EQ(D::Ligne(partagee)->Relations.size(), 2u);

  // A duration chosen on the shared row reaches both.
  {
    Utilisateur u;
    u.Choisir("2h00");
    CliquerCellule(*Detail->ListeDetailMef, "ColDureeEnseigneeETA", LigneDetail(partagee), true);
    Attendre(u);
  }
  for (const std::uint32_t r : relations)
    EXPECT_EQ(RM::DureeClasseEtablissementRelationMatiereMEF(r), 120u);

  // Split into sub-services: two daughters for each relation.
  Detail->ListeDetailMef->ViderSelection();
  Detail->ListeDetailMef->SelectionnerLigne(static_cast<int>(D::RangDeLaRelation(relations[0])));
  Detail->MettreAJourBoutons();
  ASSERT_TRUE(Detail->BtnCreerSousService->isEnabled());
  EXPECT_EQ(Detail->BtnCreerSousService->Caption(), Traduire("FicDetailMEFDetailler"));
  Detail->BtnCreerSousService->click();
  QApplication::processEvents();
  for (const std::uint32_t r : relations)
    EXPECT_EQ(WinRelationRelationsMatiereMEF::NombreDeFillesDeLaRelationMatiereMEF(r), 2u);

  // Switched off from its activation cell, its daughters with it.
  {
    const std::size_t rang = D::RangDeLaRelation(relations[0]);
    CliquerCellule(*Detail->ListeDetailMef, "ColActivationDetail", LigneDetail(rang), true);
  }
  for (const std::uint32_t r : relations) EXPECT_TRUE(RM::DesactiveeRelationMatiereMEF(r));
  ASSERT_TRUE(Detail->BtnSupprimer->isEnabled());

  // The unused deleted: no relation left in either formation.
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrYes);
    Detail->BtnSupprimer->click();
    QApplication::processEvents();
  }
  for (const std::uint32_t r : relations) EXPECT_FALSE(RM::Unite().Existe(r));
  EXPECT_EQ(D::NombreLignes(), 0u);
  EXPECT_TRUE(RM::VerifierTableRelationMatiereMEF(false, false));
}

// The services list takes the font of the display's size.
TEST_F(EcransFormations, TheServicesListTakesTheFontOfTheDisplaySize) {
  for (const int largeur : {300, 1400, 680}) {
    const TypeTailleAffichage taille = WinAffichage::ChoisirTailleAffichage(largeur, 600);
    const TRectAffichage rect{510, 0, 510 + largeur, 600};
    Detail->DefinirEmplacement(taille, rect);
    QApplication::processEvents();
    EXPECT_EQ(Detail->ListeDetailMef->ListeInterne()->font().pointSize(), taille.TaillePolice)
        << largeur;
  }
}

// The key button's dialog chooses the columns: each box unticked sets its
// bit of the base's option and hides its columns; Annuler changes nothing.
TEST_F(EcransFormations, TheColumnChoiceSetsTheBasesOptionAndHidesItsColumns) {
  ASSERT_TRUE(WinMEF::CreerMEF("20010", "", "", "Seconde", true));
  P::MEFsAffiches() = {WinMEF::Unite().NumeroCourant()};
  std::uint8_t& option = WinPreference::InfosBaseCourante().OptionDetailMEF;
  option = 0;
  Detail->Remplir(false, true);
  const auto affichees = [&] {
    std::string v;
    for (const char* nom : {"ColPonderationDetail", "ColModaliteDetail", "ColDureeEnseigneeGEP",
                            "ColDureeMinMaxGEP", "ColDureeDedoubleeGEP"})
      v += Detail->ListeDetailMef->ColonneAfficheeParNom(nom) ? '1' : '0';
    return v;
  };
  EXPECT_EQ(affichees(), "11111");
  struct Cas {
    std::vector<std::string> clics;  // boxes clicked: 0 weighting, 1 modality, 2 programme
    int bouton;
    std::uint8_t option;
    const char* colonnes;
  };
  for (const Cas& c : {Cas{{"0", "2"}, XeBCancel, 0, "11111"}, Cas{{"0", "2"}, XeBOK, 5, "01000"},
                       Cas{{"1"}, XeBOK, 7, "00000"}, Cas{{"0", "1", "2"}, XeBOK, 0, "11111"}}) {
    SurFenetreModale([&](QWidget* w) {
      auto* d = dynamic_cast<TXeCustomNCheckBox*>(w);
      ASSERT_NE(d, nullptr);
      for (const std::string& n : c.clics) d->Element(n)->click();
      d->Bouton(c.bouton)->click();
    });
    EXPECT_EQ(Detail->ChoisirColonnes(), c.bouton == XeBOK) << c.colonnes;
    EXPECT_EQ(option, c.option) << c.colonnes;
    EXPECT_EQ(affichees(), c.colonnes);
  }
  // The table of the option's bits, every column.
  for (std::uint8_t col = 0; col < D::NombreColonnes; ++col)
    for (const std::uint8_t bits : std::vector<std::uint8_t>{0, 1, 2, 4, 7}) {
      const bool masquee = (col == D::ColPonderation && (bits & 1)) ||
                           (col == D::ColModalite && (bits & 2)) ||
                           ((col == D::ColDureeClasseGEP || col == D::ColDureesMinMax ||
                             col == D::ColDureeDedoubleeGEP) && (bits & 4));
      EXPECT_EQ(D::ColonneMasquee(col, bits), masquee) << int(col) << " " << int(bits);
    }
  option = 0;
}

// The button over the services hides or shows the switched-off services:
// it shows its picture, not a text, and its hint tells what a click does.
TEST_F(EcransFormations, TheHideButtonShowsItsPictureAndTogglesTheSwitchedOffServices) {
  ASSERT_TRUE(WinMEF::CreerMEF("20010", "", "", "Seconde", true));
  const std::uint32_t mef = WinMEF::Unite().NumeroCourant();
  ASSERT_TRUE(RM::CreerRelationMatiereMEF(0, Maths, mef, false));
  ASSERT_TRUE(RM::CreerRelationMatiereMEF(0, Francais, mef, false));
  ASSERT_TRUE(RM::ModifierDesactiveeRelationMatiereMEF(RM::Unite().NumeroCourant(), true));
  P::MEFsAffiches() = {mef};
  D::AfficherInutilises() = true;
  Detail->Remplir(false, true);
  Detail->MettreAJourBoutons();
  auto& bouton = *Detail->BtnMasquerInutiles;
  EXPECT_TRUE(bouton.text().isEmpty());
  ASSERT_FALSE(bouton.icon().isNull());
  const QImage attendue =
      Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, "BoutonLigneActive");
  ASSERT_FALSE(attendue.isNull());
  EXPECT_EQ(bouton.icon().pixmap(attendue.size()).toImage(), QPixmap::fromImage(attendue).toImage());
  // Each click: what is shown, then the hint for the next click.
  struct Cas {
    bool afficher;
    std::size_t lignes;
    const char* bulle;
  };
  for (const Cas& c : {Cas{false, 1, "FicDetailMefPrvAfficherServicesInut"},
                       Cas{true, 2, "FicDetailMefPrvMasquerServicesInut"},
                       Cas{false, 1, "FicDetailMefPrvAfficherServicesInut"}}) {
    bouton.click();
    QApplication::processEvents();
    EXPECT_EQ(D::AfficherInutilises(), c.afficher);
    EXPECT_EQ(D::NombreLignesAffichees(), c.lignes) << c.bulle;
    EXPECT_EQ(DepuisQString(bouton.toolTip()), Traduire(c.bulle));
  }
  D::AfficherInutilises() = true;
}

// One formation selected gives its level to the summary of the classes'
// services; two leave it.
TEST_F(EcransFormations, OneFormationSelectedGivesItsLevelToTheSummary) {
  const auto mef = [](const char* code, const char* niveau) {
    EXPECT_TRUE(WinNiveau::CreerNiveau(niveau));
    const std::uint32_t n = WinNiveau::Unite().NumeroCourant();
    EXPECT_TRUE(WinMEF::CreerMEF(code, "", "", niveau, true));
    EXPECT_TRUE(WinMEF::ModifierNiveauMEFCourant(n));
    return std::pair{WinMEF::Unite().NumeroCourant(), n};
  };
  const auto [seconde, niveauSeconde] = mef("20010", "Seconde");
  const auto [premiere, niveauPremiere] = mef("20110", "Première");
  Liste->Actualiser(0);
  namespace R = WinAffPreparationRecapitulatifServiceClasse;
  R::NiveauCourant() = 0;
  struct Cas {
    std::vector<std::uint32_t> selection;
    std::uint32_t niveau;
  };
  for (const Cas& c : {Cas{{seconde}, niveauSeconde}, Cas{{seconde, premiere}, niveauSeconde},
                       Cas{{premiere}, niveauPremiere}}) {
    Liste->ListeMEF->ViderSelection();
    for (const std::uint32_t m : c.selection)
      Liste->ListeMEF->SelectionnerLigne(static_cast<int>(P::RangDuMEF(m)));
    Liste->TraiterSelection();
    EXPECT_EQ(R::NiveauCourant(), c.niveau) << c.selection.size();
  }
}

TEST(SaisieNumerique, EachKindChecksItsBounds) {
  namespace S = FicSaisieNumerique;
  struct Cas {
    std::uint8_t Option;
    const char* Texte;
    bool Acceptee;
    std::int32_t Valeur;
    const char* Message;
  };
  const Cas cas[] = {
      {S::OptionEffectif, "28", true, 28, ""},
      {S::OptionEffectif, "x", false, 0, "FicSaisieNumeriqueFormatNonValide"},
      {S::OptionEffectifParClasse, "", false, 0, "FicSaisieNumeriqueFormatNonValide"},
      {S::OptionEffectifParGroupe, " 12 ", true, 12, ""},
      {S::OptionEchelon, "12", true, 1, "FicSaisieNumeriqueEchelonsHorsValeurs"},
      {S::OptionEchelon, "", true, -1, ""},
      {S::OptionEchelon, "x", false, 0, "FicSaisieNumeriqueFormatNonValide"},
      {S::OptionEchelon, "11", true, 11, ""},
      {S::OptionDureeRencontre, "2", false, 0, "FicSaisieNumeriqueDureeRencontreHorsValeurs"},
      {S::OptionDureeRencontre, "31", false, 0, "FicSaisieNumeriqueDureeRencontreHorsValeurs"},
      {S::OptionDureeRencontre, "3", true, 3, ""},
      {S::OptionDureeRencontre, "30", true, 30, ""},
      {S::OptionDuree, "0h05", false, 0, "FicSaisieNumeriqueDureeHorsValeurs"},
      {S::OptionDuree, "8h00", true, 480, ""},
      {S::OptionDuree, "8h05", false, 0, "FicSaisieNumeriqueDureeHorsValeurs"},
  };
  for (const Cas& c : cas) {
    const S::TLecture l = S::LireValeur(c.Option, c.Texte);
    EXPECT_EQ(l.Acceptee, c.Acceptee) << int(c.Option) << " " << c.Texte;
    if (c.Acceptee) {
      EXPECT_EQ(l.Valeur, c.Valeur) << int(c.Option) << " " << c.Texte;
    }
    EXPECT_EQ(l.Message, c.Message) << int(c.Option) << " " << c.Texte;
  }
}

TEST(SaisieNumerique, CancellingAfterARefusedEntryLeavesTheCallersValue) {
  ReponsesScriptees reponses;
  reponses.Repondre(mrOk);
  std::int32_t valeur = 5;
  QTimer::singleShot(0, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<TFicheFenetreSaisie*>(w); f && f->isVisible()) {
        // A meeting of 40 minutes is refused (told), then Annuler.
        f->EditNombre->setText(QStringLiteral("40"));
        f->BtnValider->click();
        f->EditNombre->setText(QStringLiteral("20"));
        f->BtnAnnuler->click();
      }
  });
  EXPECT_EQ(FicSaisieNumerique::SaisirNombre(QRect(), FicSaisieNumerique::OptionDureeRencontre,
                                             valeur),
            mrCancel);
  EXPECT_EQ(valeur, 5);
  EXPECT_EQ(reponses.MessagesAffiches().size(), 1u);
}

}  // namespace
}  // namespace zem::tests
