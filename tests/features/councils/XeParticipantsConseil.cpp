// The display of every president, delegate and other participant on the
// offscreen platform, driven as a user would: a participant made from the
// creation row (its kind chosen in the pop-up, its name typed), renamed, a
// free president turned into another participant, a convened participant
// refused that change, a participant deleted with the Delete key.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "model/councils/WinAffConseilDeClasse.h"
#include "model/councils/WinAffParticipantConseil.h"
#include "model/councils/WinRbCns.h"
#include "model/councils/WinAffSessionConseil.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinConvocationConseil.h"
#include "model/councils/WinSessionConseil.h"
#include "features/councils/ecrans/CadreSelectionResponsableConseil.h"
#include "features/councils/ecrans/FicAffConseilAutreParticipant.h"
#include "features/councils/ecrans/FicEdPrs.h"
#include "features/councils/ecrans/FicListeParticipantConseil.h"
#include "features/services/selection/FicLstSelection.h"
#include "features/services/selection/LignesLstSelection.h"
#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinPresidentConseil.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/resources/WinAutreParticipantConseil.h"
#include "model/resources/WinEleve.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "ui/XeEvenements.h"
#include "ui/controls/SaisiesChamps.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::tests {
namespace {

namespace AP = WinAffParticipantConseil;
namespace CC = WinConseilDeClasse;

// The entry that opens next is given a text and validated.
void SaisirAuProchainChamp(const char* texte) {
  // The answer is armed before the click that opens the field, so the call must precede that
  // click. The field is looked up again inside the action, because it does not exist yet when this
  // line runs.
  PendantSaisie(
      [texte] {
        TChampsSaisieSimple* c = Saisies::ChampSimpleOuvert();
        c->setText(VersQString(texte));
        Taper(c, Qt::Key_Return);
      },
      [] { return Saisies::ChampSimpleOuvert() != nullptr; });
}

// The pop-up that opens next (of that name, when one is given) is answered
// with the entry of that text.
void ChoisirAuProchainMenu(const std::string& texte, std::function<void()> ensuite = {},
                           const char* nom = nullptr) {
  // The lambda runs after this function has returned, so the text and the follow-up are copied
  // into it. The name stays a bare pointer and must outlive the wait, which string literals do.
  PendantSaisie(
      [texte, ensuite] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        // The match is on the exact displayed text. When no entry has it, this loop makes none
        // active.
        for (QAction* a : menu->actions())
          if (a->text() == VersQString(texte)) menu->setActiveAction(a);
        // The follow-up is armed before Return is sent, since Return closes this pop-up and may
        // open the next field or menu at once.
        if (ensuite) ensuite();
        Taper(menu, Qt::Key_Return);
      },
      [nom] {
        // The name matters when two pop-ups follow each other: the second answer is armed while
        // the first menu is still the active pop-up, and without a name it would match that one.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu && (!nom || menu->objectName() == QLatin1String(nom));
      });
}

// Prepares one participant for each situation the tests need: Durand presides over a council,
// Martin is a president tied to none, Leroy is another participant already convened. Changing
// these ties changes which kind changes are accepted.
class EcransParticipants : public ::testing::Test {
 protected:
  void SetUp() override {
    WinAffichage::GroupeDeTravailCourant = 7;
    const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    // DayOfWeek counts from Sunday as 1, so 2 is Monday. The loop below moves forward six days at
    // most, and the session then runs from that Monday to the Friday, lundi + 4.
    TDateTime lundi = infos.DateDebutAnnee + 40;
    while (DayOfWeek(lundi) != 2) lundi += 1;
    ASSERT_TRUE(WinSessionConseil::CreerSessionConseil("T1", lundi, lundi + 4));
    // The number is read right after the creation, which leaves the new session current; the later
    // steps take their numbers the same way.
    const std::uint32_t session = WinSessionConseil::Unite().NumeroCourant();
    CC::TParamCreationConseil p;
    p.TouteEquipe = true;
    p.Classes = {ecole_.c6A, ecole_.c5B};
    ASSERT_TRUE(CC::CreerConseilsDeSession(session, p));
    session_ = session;
    conseils_ = p.ConseilsCrees;
    ASSERT_TRUE(WinPresidentConseil::CreerPresidentConseil("Durand"));
    const std::uint32_t durand = WinPresidentConseil::Unite().NumeroCourant();
    // The president is set on the current course, so the first council's course has to be reached
    // first. Durand's number was saved above for this call.
    ASSERT_TRUE(WinCours::AllerAuCours(CC::Unite().Vue()[p.ConseilsCrees[0]].Cours));
    ASSERT_TRUE(WinCours::ModifierPresidentConseilCoursCourant(durand));
    // Martin is given no course, which is what later lets his kind be changed.
    ASSERT_TRUE(WinPresidentConseil::CreerPresidentConseil("Martin"));
    ASSERT_TRUE(WinAutreParticipantConseil::CreerAutreParticipantConseil("Leroy"));
    // This relies on Leroy being the latest participant created, as his number is taken from the
    // current record. The convocation is what makes his change of kind refused.
    ASSERT_TRUE(WinConvocationConseil::CreerConvocation(
        p.ConseilsCrees[1], AP::GenreAutre, WinAutreParticipantConseil::Unite().NumeroCourant()));
  }
  // The chosen session is held outside the fixture, so it is put back to 0 before another test
  // starts.
  void TearDown() override { WinAffSessionConseil::ChoisirSession(0); }

  // Flattens the displayed lines to "name/kind", for example "Leroy/Autre", so that one comparison
  // checks names, kinds and order together.
  static std::vector<std::string> Lignes() {
    std::vector<std::string> r;
    for (const TRessourceConvoquee& l : AP::Lignes())
      r.push_back(l.Nom + "/" + AP::LibelleGenre(l.GenreConvoque));
    return r;
  }
  // The centre of a cell: a column (1 Civilité ... 5 Classe) of a data row
  // (from 1), or of the creation row (0).
  static QPoint Centre(TXeSkinListe& l, int colonne, int rang) {
    // Columns are counted from 1 here but from 0 in the grid. Rank 0 falls on the last fixed row:
    // with two fixed rows, rank 0 gives grid row 1 and rank 3 gives grid row 4.
    TZemCustomList& interne = *l.ListeInterne();
    return interne.CellRect(colonne - 1, interne.FixedRows() - 1 + rang).center();
  }

  ReponsesScriptees reponses_;
  EcoleGrilles ecole_;
  std::uint32_t session_ = 0;
  // In creation order: Durand presides over the first council, Leroy is convened in the second.
  std::vector<std::uint32_t> conseils_;
};

// Without the students' management, a president made a student delegate
// takes the class chosen after the kind. "Ressources convoquées" then takes
// every delegate away: from the list and from the rubric of the councils
// selected, which stay selected.
TEST_F(EcransParticipants, APresidentMadeAStudentDelegateThenTakenAwayWithTheConvened) {
  // The path tested depends on this setting, so it is checked before anything is opened.
  ASSERT_EQ(WinPreference::InfosBaseCourante().GererEleves, 0);
  QWidget hote;
  hote.resize(800, 600);
  hote.show();
  TFicheAffichageConseilAutreParticipant affichage;
  affichage.Attacher(&hote);
  TypeTailleAffichage taille;
  affichage.DefinirEmplacement(taille, {0, 0, 800, 600});
  TFicheListeParticipantConseil* fiche = FicListeParticipantConseil::Instance();
  ASSERT_NE(fiche, nullptr);
  TXeSkinListe& liste = *fiche->ListeParticipants;
  // Clicks are sent to the viewport, as the points computed by Centre are cell positions inside
  // it.
  QWidget* vue = liste.ListeInterne()->viewport();
  const std::string eleve = AP::LibelleGenre(AP::GenreEleve);
  // The class menu's answer is armed from within the first one, just before the kind is validated,
  // and is tied to its menu by name.
  ChoisirAuProchainMenu(eleve, [] { ChoisirAuProchainMenu("6A", {}, "MenuClassesParticipant"); });
  // Lines are sorted by name, so rank 3 is Martin, after Durand and Leroy.
  DoubleCliquer(vue, Centre(liste, AP::ColonneAttribut, 3));
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"Durand/Président", "Leroy/Autre", "Martin/" + eleve}));
  // The change of kind moves him: he must no longer be found among the presidents.
  EXPECT_FALSE(WinPresidentConseil::AllerAuPresidentConseilDeNom("Martin"));
  // 0 stands for "not found"; the assertion after the loop stops the test before a convocation is
  // made with it.
  std::uint32_t delegue = 0;
  for (const TRessourceConvoquee& l : AP::Lignes())
    if (l.GenreConvoque == AP::GenreEleve) {
      EXPECT_EQ(l.Classe, ecole_.c6A);
      delegue = l.RessourceConvoquee;
    }
  ASSERT_NE(delegue, 0u);

  // Convened in the first council, selected: the rubric lists him.
  ASSERT_TRUE(WinConvocationConseil::CreerConvocation(conseils_[0], AP::GenreEleve, delegue));
  WinAffConseilDeClasse::ConseilsSelectionnes() = {conseils_[0]};
  // A reference to the shared rubric, not a copy, so what the cleaning does to it later is visible
  // through d.
  TDonneesRubriqueConseils& d = WinRbCns::RubriqueConseils();
  // The order counts: the rubric is emptied for the session, the council is added, and then the
  // lines are computed from the councils it holds.
  WinRbCns::ReinitialiserRubrique(d, session_);
  WinRbCns::AjouterConseilRubrique(conseils_[0], false, d);
  WinRbCns::RecalculerRubrique(d);
  const auto dansLaRubrique = [&] {
    return std::any_of(d.Lignes.begin(), d.Lignes.end(), [&](const TLigneParticipant& l) {
      return l.GenreParticipant == AP::GenreEleve && l.Participant == delegue;
    });
  };
  // Checked first, because his absence after the cleaning would prove nothing if he had never been
  // listed.
  ASSERT_TRUE(dansLaRubrique());
  // The answer is queued before the call, which asks its question before it returns.
  reponses_.Repondre(mrYes);
  ASSERT_TRUE(FicListeParticipantConseil::NettoyerRessourcesConvoquees());
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"Durand/Président", "Leroy/Autre"}));
  EXPECT_FALSE(dansLaRubrique());
  EXPECT_EQ(WinAffConseilDeClasse::ConseilsSelectionnes(), std::vector<std::uint32_t>{conseils_[0]});
  // The selection is shared and TearDown does not touch it, so the test empties it itself.
  WinAffConseilDeClasse::ConseilsSelectionnes().clear();
  affichage.Detacher();
}

TEST_F(EcransParticipants, OtherParticipantsAreMadeRenamedGivenAnotherKindAndDeleted) {
  QWidget hote;
  hote.resize(800, 600);
  hote.show();
  TFicheAffichageConseilAutreParticipant affichage;
  affichage.Attacher(&hote);
  TypeTailleAffichage taille;
  affichage.DefinirEmplacement(taille, {0, 0, 800, 600});
  EXPECT_TRUE(AP::ModeAutresParticipants());
  TFicheListeParticipantConseil* fiche = FicListeParticipantConseil::Instance();
  ASSERT_NE(fiche, nullptr);
  TXeSkinListe& liste = *fiche->ListeParticipants;
  QWidget* vue = liste.ListeInterne()->viewport();
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"Durand/Président", "Leroy/Autre",
                                                "Martin/Président"}));

  // The creation row: "Autre" chosen in the pop-up, then the name typed.
  ChoisirAuProchainMenu("Autre", [] { SaisirAuProchainChamp("Petit"); });
  // Rank 0 is the creation row. The name is armed as the follow-up of the menu choice, since the
  // name field opens once the kind is validated.
  Cliquer(vue, Centre(liste, AP::ColonneAttribut, 0));
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"Durand/Président", "Leroy/Autre",
                                                "Martin/Président", "Petit/Autre"}));

  // Renamed in its cell.
  SaisirAuProchainChamp("Petitjean");
  DoubleCliquer(vue, Centre(liste, AP::ColonneNom, 4));
  // Index 3 here is the line clicked as rank 4: the vector counts from 0, the grid's data rows
  // from 1.
  EXPECT_EQ(AP::Lignes()[3].Nom, "Petitjean");

  // Martin presides nothing: he becomes another participant.
  ChoisirAuProchainMenu("Autre");
  DoubleCliquer(vue, Centre(liste, AP::ColonneAttribut, 3));
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"Durand/Président", "Leroy/Autre", "Martin/Autre",
                                                "Petitjean/Autre"}));
  EXPECT_FALSE(WinPresidentConseil::AllerAuPresidentConseilDeNom("Martin"));

  // Leroy is convened: his kind stays, the user is told.
  reponses_.Repondre(mrOk);
  // No menu answer is armed this time, because the refusal comes as a message instead of a pop-up.
  DoubleCliquer(vue, Centre(liste, AP::ColonneAttribut, 2));
  // The count covers the whole test so far, so it also shows that the creation, the renaming and
  // Martin's change displayed no message.
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte,
            "Leroy " + Traduction::Traduire("WinAffParticipantConseilParticipantUtilise"));
  EXPECT_EQ(AP::Lignes()[1].GenreConvoque, AP::GenreAutre);

  // Petitjean selected and deleted with the Delete key, after the question.
  Cliquer(vue, Centre(liste, AP::ColonneNom, 4));
  ASSERT_EQ(liste.ListeInterne()->LigneSelectionnee(1), 4);
  ASSERT_EQ(fiche->Selection().size(), 1u);
  EXPECT_TRUE(WinAffichage::EtatAffichages.ParticipantsSelectionnes);
  reponses_.Repondre(mrYes);
  // The key goes to the list itself, unlike the clicks, which go to its viewport.
  Taper(liste.ListeInterne(), Qt::Key_Delete);
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"Durand/Président", "Leroy/Autre",
                                                "Martin/Autre"}));

  affichage.Detacher();
  // Detaching must leave the mode and empty the lines, both of which are shared beyond this
  // display.
  EXPECT_FALSE(AP::ModeAutresParticipants());
  EXPECT_TRUE(AP::Lignes().empty());
}

// The parents' chooser: only a class's parents while its box is checked,
// every parent under closed letters otherwise; a letter clicked opens, the
// parents chosen stay chosen while other letters open; the button opens
// every letter, then closes them; OK gives the parents chosen, Cancel
// nothing.
TEST_F(EcransParticipants, TheParentsChooserFiltersByClassOpensLettersAndKeepsTheChoice) {
  // EXPECT is used because this lambda returns a value, and a fatal ASSERT can only return from a
  // void function.
  const auto parent = [](const char* nom) {
    EXPECT_TRUE(WinResponsable::CreerResponsable(nom, "Anne", "", 4));
    return WinResponsable::Unite().NumeroCourant();
  };
  const std::uint32_t dupont = parent("Dupont"), durand = parent("Durand"), martin = parent("Martin");
  // Bernard gets no child, so no class filter can show him; he appears only under his letter.
  parent("Bernard");
  const auto enfant = [](const char* nom, std::uint32_t classe, std::uint32_t responsable) {
    TEleve& e = *WinEleve::Unite().Tampon();
    // Initialising comes before the names are set, so that it cannot overwrite them.
    WinEleve::InitialiserEleve(e);
    e.Nom = nom;
    e.Prenom = "E";
    ASSERT_TRUE(WinEleve::InsererEleveCourant());
    const std::uint32_t n = WinEleve::Unite().NumeroCourant();
    // The student is tied to his class, then given a parents' record, and the parent is written
    // into that record while it is current.
    ASSERT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(classe, n, 2));
    ASSERT_TRUE(WinResponsablesEleve::CreerResponsablesEleve(n));
    ASSERT_TRUE(WinResponsablesEleve::ModifierResponsable1ResponsablesEleveCourant(responsable));
  };
  enfant("Dupont", ecole_.c6A, dupont);
  enfant("Durand", ecole_.c5B, durand);
  enfant("Martin", ecole_.c6A, martin);

  TCadreSelectionResponsableConseil cadre;
  cadre.Initialiser(ecole_.c6A);
  QListWidget& l = *cadre.ListeResponsables;
  const auto lignes = [&l] {
    std::vector<std::string> r;
    for (int i = 0; i < l.count(); ++i) r.push_back(DepuisQString(l.item(i)->text()));
    return r;
  };
  using V = std::vector<std::string>;
  using N = std::vector<std::uint32_t>;
  // isHidden is read rather than isVisible because the frame is never shown here, and isVisible
  // would be false for both controls.
  EXPECT_FALSE(cadre.CBFiltreClasse->isHidden());
  EXPECT_TRUE(cadre.BtnDeploiement->isHidden());
  EXPECT_EQ(lignes(), (V{"Dupont Anne", "Martin Anne"}));
  l.item(1)->setSelected(true);
  EXPECT_EQ(cadre.Choisis(), N{martin});

  cadre.CBFiltreClasse->setChecked(false);
  EXPECT_FALSE(cadre.BtnDeploiement->isHidden());
  EXPECT_EQ(lignes(), (V{"B...", "D...", "M..."}));
  // Selecting a letter opens it and inserts its parents below, so the indexes of later rows shift:
  // Martin appears at 3.
  l.item(2)->setSelected(true);
  EXPECT_EQ(lignes(), (V{"B...", "D...", "M...", "Martin Anne"}));
  l.item(3)->setSelected(true);
  // Opening D adds two rows above M, which moves Martin from index 3 to 5; his selection has to
  // follow him.
  l.item(1)->setSelected(true);
  EXPECT_EQ(lignes(), (V{"B...", "D...", "Dupont Anne", "Durand Anne", "M...", "Martin Anne"}));
  EXPECT_EQ(cadre.Choisis(), N{martin});
  EXPECT_TRUE(l.item(5)->isSelected());
  l.item(2)->setSelected(true);
  EXPECT_EQ(cadre.Choisis(), (N{dupont, martin}));
  cadre.BtnDeploiement->click();
  // Three letters and four parents make seven rows.
  EXPECT_EQ(l.count(), 7);
  EXPECT_EQ(cadre.Choisis(), (N{dupont, martin}));
  cadre.BtnDeploiement->click();
  EXPECT_EQ(lignes(), (V{"B...", "D...", "M..."}));
  // Closing the letters with the button also drops the choice, unlike opening another letter.
  EXPECT_EQ(cadre.Choisis(), N{});

  // The dialog: OK with Durand chosen, then Cancel.
  const auto repondre = [](const char* bouton, bool choisir) {
    // The dialog blocks its caller in a modal loop, so the answer is put on a timer beforehand and
    // runs inside that loop.
    QTimer::singleShot(20, [bouton, choisir] {
      QWidget* d = QApplication::activeModalWidget();
      ASSERT_NE(d, nullptr);
      if (choisir) {
        auto* liste = d->findChild<QListWidget*>(QStringLiteral("ListeResponsables"));
        for (int i = 0; i < liste->count(); ++i)
          if (liste->item(i)->text() == QStringLiteral("Durand Anne")) liste->item(i)->setSelected(true);
      }
      d->findChild<QPushButton*>(VersQString(bouton))->click();
    });
  };
  // 42 is a marker: OK must replace it, not add to it, and Cancel must leave it in place.
  N choisis{42};
  repondre("BtnOK", true);
  // With a class given, the parents are listed without letters, so Durand can be picked by his
  // text directly.
  EXPECT_TRUE(CadreSelectionResponsableConseil::ChoisirResponsables(ecole_.c5B, &choisis));
  EXPECT_EQ(choisis, N{durand});
  choisis = {42};
  repondre("BtnAnnuler", false);
  EXPECT_FALSE(CadreSelectionResponsableConseil::ChoisirResponsables(0, &choisis));
  EXPECT_EQ(choisis, N{42});
}

// The students' chooser: a class's students, or every class with its
// students under it; Valider gives those chosen; a base without students is
// told so.
TEST_F(EcransParticipants, TheStudentsChooserOffersAClassOrEveryStudentWithHisClass) {
  reponses_.Repondre(mrOk);
  std::vector<std::uint32_t> eleves{42};
  // The message can only be tested while the base has no student, hence before the creations
  // below.
  if (WinEleve::Unite().Nombre() == 0) {
    EXPECT_FALSE(FicEdPrs::ChoisirEleves(0, eleves));
    ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);
    EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte,
              Traduction::Traduire("WinAffParticipantConseilPasEleve"));
  }
  const auto eleve = [](const char* nom, std::uint32_t classe) {
    TEleve& e = *WinEleve::Unite().Tampon();
    WinEleve::InitialiserEleve(e);
    e.Nom = nom;
    e.Prenom = "ana";
    EXPECT_TRUE(WinEleve::InsererEleveCourant());
    const std::uint32_t n = WinEleve::Unite().NumeroCourant();
    EXPECT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(classe, n, 2));
    return n;
  };
  // Zola is created before Abel, so the order found later comes from sorting and not from
  // creation.
  eleve("Zola", ecole_.c6A);
  const std::uint32_t abel = eleve("Abel", ecole_.c6A);
  eleve("Moreau", ecole_.c5B);
  std::vector<std::string> vus;
  const auto repondre = [&vus](bool valider, int choisi) {
    // The rows seen are written through a reference while the dialog is open; the two choices are
    // copied because repondre has returned by then.
    QTimer::singleShot(20, [&vus, valider, choisi] {
      auto* f = qobject_cast<TFicheListeSelection*>(QApplication::activeModalWidget());
      ASSERT_NE(f, nullptr);
      namespace L = LignesLstSelection;
      vus.clear();
      for (std::size_t i = 0; i < L::NombreLignesAffichees(); ++i)
        vus.push_back(L::TexteCellule(L::Lignes()[i], L::ColNom));
      // A negative rank would choose nothing. Ranks count the displayed rows from 0, so 0 is Abel
      // in the 6A list.
      if (choisi >= 0) f->ChoisirRang(static_cast<std::size_t>(choisi), false);
      (valider ? f->BtnValider : f->BtnAnnuler)->click();
    });
  };
  repondre(true, 0);
  EXPECT_TRUE(FicEdPrs::ChoisirEleves(ecole_.c6A, eleves));
  EXPECT_EQ(vus, (std::vector<std::string>{"Abel", "Zola"}));
  EXPECT_EQ(eleves, std::vector<std::uint32_t>{abel});
  repondre(false, 1);
  // Class 0 means no particular class: the classes come as closed rows, so the students' names are
  // not among the rows seen.
  EXPECT_FALSE(FicEdPrs::ChoisirEleves(0, eleves));
  EXPECT_EQ(vus, (std::vector<std::string>{"5B", "6A"}));
  // A row was chosen before Cancel, yet the earlier result stays as it was.
  EXPECT_EQ(eleves, std::vector<std::uint32_t>{abel});
}

}  // namespace
}  // namespace zem::tests
