// The councils' sessions and councils list on the offscreen platform,
// driven as a user would: a session made from the creation row (its dates
// chosen in the calendar, the session editor opened and closed), three
// classes given councils with the teachers of another session's councils
// (the composition cancelled once, which brings the choice of classes
// back), a closing date and a colour changed, two councils deleted.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QColorDialog>
#include <QComboBox>
#include <QDateEdit>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "model/councils/WinAffConseilDeClasse.h"
#include "model/councils/WinAffSessionConseil.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinPeriodeSessionConseil.h"
#include "model/councils/WinSessionConseil.h"
#include "features/councils/ecrans/FicChoixdateClotureConseil.h"
#include "features/councils/ecrans/FicCompositionConseil.h"
#include "features/councils/ecrans/FicDupliquerSession.h"
#include "features/councils/ecrans/FicListeSessionEtConseil.h"
#include "features/councils/ecrans/FicPerCns.h"
#include "features/councils/ecrans/FicRbCns.h"
#include "features/councils/ecrans/FicSessi.h"
#include "framework/ArrayOfCardinal.h"
#include "framework/DateHeure.h"
#include "RubriqueDeTest.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "model/councils/WinRbCns.h"
#include "framework/Traduction.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/menu/WinCommandesListes.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/menu/WinMenus.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::tests {
namespace {

namespace AS = WinAffSessionConseil;
namespace AC = WinAffConseilDeClasse;
namespace SC = WinSessionConseil;
namespace CC = WinConseilDeClasse;
namespace RCR = WinRelationCoursRessource;

// Runs the action once a window answers the test (a modal dialog opened by
// the code under test).
void QuandOuverte(std::function<QWidget*()> fenetre, std::function<void(QWidget&)> action,
                  int essais = 400) {
  QTimer::singleShot(5, [fenetre = std::move(fenetre), action = std::move(action), essais]() mutable {
    if (QWidget* w = fenetre(); w && w->isVisible()) {
      action(*w);
      return;
    }
    if (essais > 0) QuandOuverte(std::move(fenetre), std::move(action), essais - 1);
  });
}

QDate VersQDate(TDateTime d) {
  int a = 0, m = 0, j = 0;
  DecodeDate(d, a, m, j);
  return QDate(a, m, j);
}

// The date chooser answered with a date (OK) when it opens.
void ChoisirDate(TDateTime date) {
  QuandOuverte([] { return static_cast<QWidget*>(FicChoixdateClotureConseil::FicheCourante()); },
               [date](QWidget&) {
                 TFicheChoixDateClotureConseil& f = *FicChoixdateClotureConseil::FicheCourante();
                 f.Calendrier->setSelectedDate(VersQDate(date));
                 f.BtnOk->click();
               });
}

// The school of the grids' tests with a third class, each class with a
// course of its own teacher, and a first session whose councils (6A, 5B,
// 4C) convoke those teachers.
class EcransConseils : public ::testing::Test {
 protected:
  void SetUp() override {
    reponses_.ReponseParDefaut(mrOk);
    WinAffichage::GroupeDeTravailCourant = 7;
    ASSERT_TRUE(WinClasse::CreerClasse("4C"));
    c4C_ = WinClasse::Unite().NumeroCourant();
    ecole_.Cours(ecole_.Maths, 2, 0, {{0, ecole_.Dupont}, {2, ecole_.c6A}});
    ecole_.Cours(ecole_.Francais, 2, 0, {{0, ecole_.Martin}, {2, ecole_.c5B}});
    ecole_.Cours(ecole_.Francais, 2, 0, {{0, ecole_.Bernard}, {2, c4C_}});
    const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    lundi_ = infos.DateDebutAnnee + 40;
    while (DayOfWeek(lundi_) != 2) lundi_ += 1;
    ASSERT_TRUE(SC::CreerSessionConseil("Source", lundi_, lundi_ + 4));
    source_ = SC::Unite().NumeroCourant();
    CC::TParamCreationConseil p;
    p.TouteEquipe = true;
    p.Classes = {ecole_.c6A, ecole_.c5B, c4C_};
    ASSERT_TRUE(CC::CreerConseilsDeSession(source_, p));
  }
  void TearDown() override { AS::ChoisirSession(0); }

  static std::vector<std::uint32_t> Professeurs(std::uint32_t conseil) {
    std::vector<std::uint32_t> p;
    for (const std::uint32_t l : RCR::RelationsDuCours(CC::Unite().Vue()[conseil].Cours, RCR::Professeur))
      p.push_back(RCR::Unite().Vue()[l].Ressource);
    std::sort(p.begin(), p.end());
    return p;
  }

  ReponsesScriptees reponses_;
  EcoleGrilles ecole_;
  std::uint32_t c4C_ = 0, source_ = 0;
  TDateTime lundi_ = 0;
};

// The period column of a session opens the periods editor: a period made
// there (a name in use refused, a default period kept), Fermer leaving the
// session's period, Valider giving it the selected one, a used period kept
// on deletion.
TEST_F(EcransConseils, ThePeriodColumnOpensThePeriodsEditorWhoseChoiceTheSessionTakes) {
  QWidget hote;
  hote.resize(700, 800);
  TFicheListeSessionsEtConseils liste;
  liste.Afficher(&hote, 0);
  ASSERT_EQ(AS::SessionCourante(), source_);
  const std::uint32_t avant = SC::PeriodeSessionConseilSessionConseil(source_);
  std::uint32_t bilan = 0;
  bool vue = false;
  const auto ouverte = [] { return static_cast<QWidget*>(FicPerCns::FicheCourante()); };
  QuandOuverte(ouverte, [&](QWidget&) {
    TFicheEditionPeriodesSession& f = *FicPerCns::FicheCourante();
    vue = true;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Périodes des sessions"));
    ASSERT_EQ(f.Periodes().size(), 6u);
    // Opened on the session's period.
    EXPECT_EQ(f.PeriodeSelectionnee(), avant);
    EXPECT_TRUE(f.BtnValider->isEnabled());
    f.Remplir(0);
    EXPECT_FALSE(f.BtnValider->isEnabled());
    EXPECT_TRUE(f.SaisirNom(-1, "Bilan"));
    bilan = f.PeriodeSelectionnee();
    EXPECT_NE(bilan, 0u);
    EXPECT_TRUE(f.BtnValider->isEnabled());
    EXPECT_EQ(f.Periodes().size(), 7u);
    EXPECT_FALSE(f.SaisirNom(-1, "bilan"));
    const auto rang = std::find(f.Periodes().begin(), f.Periodes().end(), 4u) - f.Periodes().begin();
    EXPECT_FALSE(f.SaisirNom(static_cast<int>(rang), "T1"));
    EXPECT_EQ(f.Periodes().size(), 7u);
    f.BtnFermer->click();
  });
  liste.ChoisirPeriodeSession();
  ASSERT_TRUE(vue);
  EXPECT_EQ(reponses_.MessagesAffiches().size(), 2u);
  EXPECT_EQ(SC::PeriodeSessionConseilSessionConseil(source_), avant);
  EXPECT_EQ(WinPeriodeSessionConseil::LibellePeriodeSessionConseil(4), "Trimestre 1");

  // Valider on the new period gives it to the session.
  QuandOuverte(ouverte, [&](QWidget&) {
    TFicheEditionPeriodesSession& f = *FicPerCns::FicheCourante();
    f.Remplir(bilan);
    f.BtnValider->click();
  });
  liste.ChoisirPeriodeSession();
  EXPECT_EQ(SC::PeriodeSessionConseilSessionConseil(source_), bilan);

  // Now used, it is not deleted; Fermer.
  const std::size_t deja = reponses_.MessagesAffiches().size();
  QuandOuverte(ouverte, [&](QWidget&) {
    TFicheEditionPeriodesSession& f = *FicPerCns::FicheCourante();
    EXPECT_EQ(f.PeriodeSelectionnee(), bilan);
    EXPECT_FALSE(f.SupprimerSelection());
    EXPECT_EQ(f.Periodes().size(), 7u);
    f.BtnFermer->click();
  });
  liste.ChoisirPeriodeSession();
  ASSERT_EQ(reponses_.MessagesAffiches().size(), deja + 1);
  EXPECT_EQ(reponses_.MessagesAffiches()[deja].Texte,
            "Suppression impossible : la période 'Bilan' est utilisée.");
  EXPECT_TRUE(WinPeriodeSessionConseil::Unite().Existe(bilan));
}

TEST_F(EcransConseils, ASessionMadeFromTheCreationRowGetsCouncilsThatAreThenChangedAndDeleted) {
  QWidget hote;
  hote.resize(700, 800);
  TFicheListeSessionsEtConseils liste;
  liste.Afficher(&hote, 0);
  TypeTailleAffichage taille;
  TRectAffichage rect{0, 0, 700, 800};
  liste.Redimensionner(taille, rect);
  ASSERT_EQ(liste.Sessions(), (std::vector<std::uint32_t>{source_}));
  // The first session is shown, with its three councils.
  EXPECT_EQ(AS::SessionCourante(), source_);
  EXPECT_EQ(liste.Conseils().size(), 3u);
  EXPECT_TRUE(liste.BtnCreer->isEnabled());

  // The creation row: a name, a start and an end chosen in the calendar;
  // the editor opens on the new session.
  // The editor, in creation: a 30-minute step, three hours, a label typed
  // on the second place (shifting the later ones), two councils at most;
  // closing asks for the missing labels, answered Non.
  int editeur = 0;
  std::vector<std::string> libelles;
  QuandOuverte([] { return static_cast<QWidget*>(FicSessi::FicheCourante()); }, [&](QWidget&) {
    TFicheSession& f = *FicSessi::FicheCourante();
    editeur = static_cast<int>(f.Edition().Session);
    EXPECT_TRUE(f.Edition().EnCreation);
    EXPECT_TRUE(f.Btn1Heure->isEnabled());
    f.Btn30Minute->click();
    EXPECT_TRUE(f.Btn30Minute->isChecked());
    EXPECT_FALSE(f.Btn10Minute->isEnabled() && f.Btn15Minute->isChecked());
    f.ComboDureeSessionChange(2);
    EXPECT_EQ(f.GrilleSaisieHoraire->rowCount(), 6);
    EXPECT_EQ(f.ComboDureeConseil->count(), 6);
    f.GrilleSaisieHoraire->item(1, 0)->setText(QStringLiteral("18h30"));
    f.GrilleSaisieHoraire->item(1, 1)->setText(QStringLiteral("19h00"));
    f.GrilleSaisieHoraire->item(2, 1)->setText(QStringLiteral("19h30"));
    f.PanelNbMaxConseils->setText(QStringLiteral("2"));
    f.PanelNbMaxConseilsChange();
    for (int p = 0; p < 3; ++p)
      libelles.push_back(DepuisQString(f.GrilleSaisieHoraire->item(p, 1)->text()));
    reponses_.Repondre(mrNo);
    f.BtnFermer->click();
  });
  ASSERT_TRUE(AS::SaisirLibelle(0, "2e trimestre"));
  const int creation = liste.ListeSessions->GetFixedRows() - 1;
  ChoisirDate(lundi_ + 35);
  liste.EditerDate(2, creation);
  EXPECT_EQ(AS::SessionEnCreation().DateDebut, lundi_ + 35);
  ChoisirDate(lundi_ + 39);
  liste.EditerDate(3, creation);
  ASSERT_EQ(liste.Sessions().size(), 2u);
  const std::uint32_t session = AS::SessionCourante();
  ASSERT_NE(session, source_);
  EXPECT_EQ(editeur, static_cast<int>(session));
  // Each end typed met the next place's empty start, which took it.
  EXPECT_EQ(libelles, (std::vector<std::string>{"18h30", "19h00", "19h30"}));
  EXPECT_EQ(AS::LibelleHoraire(session, 3, 0), "19h30");
  EXPECT_EQ(SC::PlacesParHeureSessionConseil(session), 2);
  EXPECT_EQ(SC::DureeParJourSessionConseil(session), 6);
  EXPECT_EQ(SC::NbMaxConseilsSessionConseil(session), 2);
  EXPECT_EQ(SC::LibelleSessionConseil(session), "2e trimestre");
  EXPECT_EQ(SC::DateFinSessionConseil(session), lundi_ + 39);
  EXPECT_TRUE(liste.Conseils().empty());

  // Three classes, composed from the first session; the composition
  // cancelled once brings the choice of classes back.
  int choix = 0;
  std::function<void(QWidget&)> choisirClasses = [&](QWidget& d) {
    ++choix;
    auto* l = d.findChild<QListWidget*>(QStringLiteral("ListeChoixClasses"));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->count(), 3);
    for (int i = 0; i < l->count(); ++i) l->item(i)->setSelected(true);
    d.findChild<QPushButton*>(QStringLiteral("BoutonValider"))->click();
  };
  const auto classesOuvertes = [] { return static_cast<QWidget*>(FicCompositionConseil::ChoixClassesCourant()); };
  const auto compositionOuverte = [] {
    return static_cast<QWidget*>(FicCompositionConseil::FicheCourante());
  };
  QuandOuverte(classesOuvertes, choisirClasses);
  QuandOuverte(compositionOuverte, [&](QWidget&) {
    FicCompositionConseil::FicheCourante()->BtnAnnuler->click();
    QuandOuverte(classesOuvertes, choisirClasses);
    QuandOuverte(compositionOuverte, [&](QWidget&) {
      TFicheCompositionConseil& f = *FicCompositionConseil::FicheCourante();
      EXPECT_EQ(f.CBPresenceSession->count(), 1);
      EXPECT_EQ(f.CBPresenceSession->currentText(), QStringLiteral("Source"));
      EXPECT_TRUE(f.RdBtnSession->isChecked());
      f.BtnValider->click();
    });
  });
  liste.BtnCreerClick();
  EXPECT_EQ(choix, 2);
  ASSERT_EQ(liste.Conseils().size(), 3u);
  // The rows in class order (5B, 6A, 4C... by name: 4C, 5B, 6A), the new
  // councils selected, each convoking its class's teacher.
  std::vector<std::string> classes;
  for (const std::uint32_t c : liste.Conseils()) classes.push_back(AC::TexteClasses(c));
  EXPECT_EQ(classes, (std::vector<std::string>{"4C", "5B", "6A"}));
  EXPECT_EQ(liste.ListeConseils->NombreLignesSelectionnees(), 3);
  EXPECT_EQ(Professeurs(liste.Conseils()[0]), (std::vector<std::uint32_t>{ecole_.Bernard}));
  EXPECT_EQ(Professeurs(liste.Conseils()[2]), (std::vector<std::uint32_t>{ecole_.Dupont}));

  // The closing date of the first council (one row selected: no question).
  liste.ListeConseils->ViderSelection();
  liste.ListeConseils->SelectionnerLigne(1);
  liste.ListeConseilsSurSelection();
  const std::uint32_t premier = liste.Conseils()[0];
  const TDateTime cloture = lundi_ + 30;
  ChoisirDate(cloture);
  liste.ModifierDateClotureConseils();
  EXPECT_EQ(CC::Unite().Vue()[premier].ClotureNotes, cloture);
  // Its colour.
  QuandOuverte([] { return QApplication::activeModalWidget(); }, [](QWidget& w) {
    auto* d = qobject_cast<QColorDialog*>(&w);
    ASSERT_NE(d, nullptr);
    d->setCurrentColor(QColor(0x12, 0x34, 0x56));
    d->accept();
  });
  liste.ChangerCouleurConseils();
  EXPECT_EQ(CC::Unite().Vue()[premier].CouleurConseil, 0x563412u);

  // Two councils deleted after the question.
  liste.ListeConseils->SelectionnerLigne(2);
  liste.ListeConseilsSurSelection();
  ASSERT_EQ(AC::ConseilsSelectionnes().size(), 2u);
  const std::uint32_t deuxieme = liste.Conseils()[1];
  reponses_.Repondre(mrYes);
  liste.SupprimerConseilsSelectionnes();
  EXPECT_FALSE(CC::Unite().Existe(premier));
  EXPECT_FALSE(CC::Unite().Existe(deuxieme));
  ASSERT_EQ(liste.Conseils().size(), 1u);
  EXPECT_EQ(AC::TexteClasses(liste.Conseils()[0]), "6A");
  EXPECT_EQ(CC::ListeConseilsDeSession(source_).size(), 3u);
}

// Councils selected in the list make the councils rubric afresh, the first
// of them current, and the councils window shows them beside every display
// about them but the session's summary and the participants'
// unavailabilities; the other displays reach the list through what it
// lends while shown. A change made from the councils window's rows keeps
// the list's selection, and the window comes back; the list shown again
// beside another display keeps the councils, a session chosen again
// empties both.
TEST_F(EcransConseils, CouncilsSelectedInTheListShowInTheCouncilsWindow) {
  QWidget hote;
  hote.resize(700, 800);
  TFicheConseils* fenetre = FicRbCns::Creer(&hote);
  hote.show();
  TFicheListeSessionsEtConseils liste;
  EXPECT_EQ(FicListeSessionEtConseil::AffichageListeConseils(), nullptr);
  liste.Afficher(&hote, 0);
  TAffichageListeConseils* a = FicListeSessionEtConseil::AffichageListeConseils();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->ListeConseils(), liste.ListeConseils);
  ASSERT_EQ(liste.Conseils().size(), 3u);
  EXPECT_FALSE(fenetre->isVisible());
  const auto trie = [](std::vector<std::uint32_t> v) {
    std::sort(v.begin(), v.end());
    return v;
  };

  liste.ListeConseils->ViderSelection();
  liste.ListeConseils->SelectionnerLigne(1);
  liste.ListeConseils->SelectionnerLigne(3);
  liste.ListeConseilsSurSelection();
  const std::vector<std::uint32_t> choisis = trie({liste.Conseils()[0], liste.Conseils()[2]});
  EXPECT_EQ(trie(WinRbCns::RubriqueConseils().ConseilsSelectionnes), choisis);
  EXPECT_EQ(trie(a->SelectionRubrique()), choisis);
  EXPECT_TRUE(fenetre->isVisible());
  EXPECT_EQ(CC::Unite().NumeroCourant(), liste.Conseils()[0]);
  TArrayOfCardinal t;
  EXPECT_EQ(a->RemplirTableauSelection(t), 2);
  EXPECT_EQ(a->RemplirTableauConseils(t), 3);
  EXPECT_EQ(a->RemplirTableauConseilsExtraits(t), 3);

  // One council: the rubric follows, the window stays for it.
  liste.ListeConseils->ViderSelection();
  liste.ListeConseils->SelectionnerLigne(2);
  liste.ListeConseilsSurSelection();
  EXPECT_EQ(WinRbCns::RubriqueConseils().ConseilsSelectionnes,
            std::vector<std::uint32_t>{liste.Conseils()[1]});
  EXPECT_TRUE(fenetre->isVisible());

  // By the display beside the list (its number in the councils tab).
  TCollectionAffichage collection;
  TAffichageZEM affichage(collection, "CONS");
  TCompositionAffichage composition;
  composition.Affichage = &affichage;
  struct Garde {
    ~Garde() { WinAffichage::DefinirCompositionCourante(nullptr); }
  } garde;
  const struct {
    std::uint8_t numero;
    bool montree;
  } cas[] = {{1, true}, {2, false}, {3, true}, {4, false}, {5, true}, {6, true}};
  for (const auto& k : cas) {
    SCOPED_TRACE(static_cast<int>(k.numero));
    affichage.NumeroAffichage = k.numero;
    WinAffichage::DefinirCompositionCourante(&composition);
    liste.ListeConseilsSurSelection();
    EXPECT_EQ(fenetre->isVisible(), k.montree);
    EXPECT_EQ(WinRbCns::RubriqueConseils().ConseilsSelectionnes.size(), 1u);
  }
  WinAffichage::DefinirCompositionCourante(nullptr);

  // A teacher of the two councils made optional from his row: the list's
  // selection stays, the window comes back.
  liste.ListeConseils->ViderSelection();
  liste.ListeConseils->SelectionnerLigne(1);
  liste.ListeConseils->SelectionnerLigne(3);
  liste.ListeConseilsSurSelection();
  const std::uint32_t conseil6A =
      AC::TexteClasses(liste.Conseils()[2]) == "6A" ? liste.Conseils()[2] : liste.Conseils()[0];
  const std::vector<std::uint32_t> profs = Professeurs(conseil6A);
  ASSERT_FALSE(profs.empty());
  const int rang = RangDansRubrique(LigneConseilProfesseurs, profs[0]);
  ASSERT_GE(rang, 0);
  const auto indispensable = [rang] {
    return WinRbCns::RubriqueConseils().Lignes[static_cast<std::size_t>(rang)].NombreIndispensable;
  };
  const int avant = indispensable();
  FicRbCns::ActiverLigneConseils(rang);
  EXPECT_NE(indispensable(), avant);
  EXPECT_EQ(trie(AC::ConseilsSelectionnes()), choisis);
  EXPECT_EQ(liste.ListeConseils->NombreLignesSelectionnees(), 2);
  EXPECT_EQ(trie(WinRbCns::RubriqueConseils().ConseilsSelectionnes), choisis);
  EXPECT_TRUE(fenetre->isVisible());

  // The list shown again beside another display keeps the councils chosen
  // (the window goes until that display shows it).
  liste.Afficher(&hote, 0);
  EXPECT_EQ(trie(AC::ConseilsSelectionnes()), choisis);
  EXPECT_EQ(liste.ListeConseils->NombreLignesSelectionnees(), 2);
  EXPECT_FALSE(fenetre->isVisible());
  EXPECT_NE(FicListeSessionEtConseil::AffichageListeConseils(), nullptr);

  // A session chosen again: no council stays selected, nor in the window.
  liste.ListeConseilsSurSelection();
  EXPECT_TRUE(fenetre->isVisible());
  liste.SelectionnerSession();
  EXPECT_TRUE(AC::ConseilsSelectionnes().empty());
  EXPECT_TRUE(WinRbCns::RubriqueConseils().ConseilsSelectionnes.empty());
  EXPECT_EQ(liste.ListeConseils->NombreLignesSelectionnees(), 0);
  EXPECT_FALSE(fenetre->isVisible());

  // The list leaving (another tab chosen) takes the window it showed away.
  liste.ListeConseils->SelectionnerLigne(1);
  liste.ListeConseilsSurSelection();
  EXPECT_TRUE(fenetre->isVisible());
  liste.Masquer();
  EXPECT_FALSE(fenetre->isVisible());
}

// The councils window's letters and SMS buttons: shown once the merges give
// the window their actions, enabled with councils selected, each running
// its own.
TEST_F(EcransConseils, TheCouncilsWindowsLettersAndSMSButtonsRunTheirMerges) {
  struct TAction : IActionPublipostage {
    int* lancements;
    explicit TAction(int* l) : lancements(l) {}
    bool Disponible() override { return true; }
    void Lancer() override { ++*lancements; }
  };
  int lettres = 0, sms = 0;
  struct Garde {
    ~Garde() { WinAffichage::Services.CreerActionPublipostageConseil = nullptr; }
  } garde;
  QWidget hote;
  hote.resize(700, 800);
  {
    // Without the merges, no button.
    TFicheConseils* sans = FicRbCns::Creer(&hote);
    EXPECT_TRUE(sans->EnvoiSMS->isHidden());
    EXPECT_TRUE(sans->EnvoiCourrier->isHidden());
  }
  WinAffichage::Services.CreerActionPublipostageConseil =
      [&](bool s) -> std::unique_ptr<IActionPublipostage> {
    return std::make_unique<TAction>(s ? &sms : &lettres);
  };
  TFicheConseils* fenetre = FicRbCns::Creer(&hote);
  hote.show();
  TFicheListeSessionsEtConseils liste;
  liste.Afficher(&hote, 0);
  ASSERT_FALSE(liste.Conseils().empty());
  liste.ListeConseils->ViderSelection();
  liste.ListeConseils->SelectionnerLigne(1);
  liste.ListeConseilsSurSelection();
  ASSERT_TRUE(fenetre->isVisible());
  for (QPushButton* b : {fenetre->EnvoiSMS, fenetre->EnvoiCourrier}) {
    EXPECT_FALSE(b->isHidden());
    EXPECT_TRUE(b->isEnabled());
  }
  fenetre->EnvoiSMS->click();
  EXPECT_EQ(sms, 1);
  EXPECT_EQ(lettres, 0);
  fenetre->EnvoiCourrier->click();
  EXPECT_EQ(lettres, 1);
  liste.Masquer();
}

// The Edit menu's select-all and delete over the councils list run what the
// list installed under the names the menu asks for: every council selected,
// in the councils window too; then the session deleted after the question.
TEST_F(EcransConseils, TheEditMenusSelectAllAndDeleteOverTheCouncilsListAreTheLists) {
  QWidget hote;
  hote.resize(700, 800);
  TFicheConseils* fenetre = FicRbCns::Creer(&hote);
  hote.show();
  TFicheListeSessionsEtConseils liste;
  liste.Afficher(&hote, 0);
  ASSERT_EQ(liste.Conseils().size(), 3u);
  TContexteMiseAJourMenus contexte;
  contexte.Groupe = 7;
  contexte.GenreListe = 10;
  contexte.Categorie = 6;
  contexte.CheminOnglet = "CONS.CONS";
  contexte.NumeroAffichage = 1;
  const char* toutSelectionner = WinCommandesListes::OperationToutSelectionner(contexte);
  const char* supprimer = WinCommandesListes::OperationSupprimerSelection(contexte);
  ASSERT_NE(toutSelectionner, nullptr);
  ASSERT_NE(supprimer, nullptr);
  TEtatsMenus etats;
  etats["CmdToutSelectionner"].Actif = true;
  etats["CmdSupprimerSelection"].Actif = true;
  WinCommandesListes::DesactiverSansOperation(contexte, etats);
  EXPECT_TRUE(*etats["CmdToutSelectionner"].Actif);
  EXPECT_TRUE(*etats["CmdSupprimerSelection"].Actif);

  ASSERT_TRUE(WinCommandesMenus::ExecuterOperation(toutSelectionner, 0));
  EXPECT_EQ(liste.ListeConseils->NombreLignesSelectionnees(), 3);
  std::vector<std::uint32_t> attendus = liste.Conseils(), rubrique =
      WinRbCns::RubriqueConseils().ConseilsSelectionnes, choisis = AC::ConseilsSelectionnes();
  std::sort(attendus.begin(), attendus.end());
  std::sort(rubrique.begin(), rubrique.end());
  std::sort(choisis.begin(), choisis.end());
  EXPECT_EQ(rubrique, attendus);
  EXPECT_EQ(choisis, attendus);
  EXPECT_TRUE(fenetre->isVisible());

  reponses_.Repondre(mrYes);
  ASSERT_TRUE(WinCommandesMenus::ExecuterOperation(supprimer, 0));
  EXPECT_FALSE(SC::Unite().Existe(source_));
  EXPECT_TRUE(liste.Sessions().empty());
  EXPECT_TRUE(liste.Conseils().empty());
}

TEST_F(EcransConseils, TheCompositionOffersThePeriodsOfTheCalendarTheClassesShare) {
  // 6A and 5B follow a calendar of trimesters; 4C none.
  ASSERT_TRUE(WinCalendrier::CreerCalendrier("Trimestres", WinCalendrier::ModeleTrimestriel, 1));
  const std::uint32_t calendrier = WinCalendrier::Unite().NumeroCourant();
  WinRelationAlternancePeriodeCalendrier::CreerRelationsParDefautDuCalendrier(calendrier);
  ASSERT_TRUE(WinPeriode::CreerPeriodesTrimestrielles(calendrier));
  for (const std::uint32_t c : {ecole_.c6A, ecole_.c5B}) {
    ASSERT_TRUE(WinClasse::Unite().AllerA(c));
    WinClasse::Unite().Tampon()->Calendrier = calendrier;
    ASSERT_TRUE(Xi::Modifier(WinClasse::Unite().Handle()));
  }
  const auto compositionOuverte = [] {
    return static_cast<QWidget*>(FicCompositionConseil::FicheCourante());
  };
  // The two classes: the calendar's three periods, all ticked; two
  // unticked, the first alone is kept.
  std::vector<QString> periodes;
  QuandOuverte(compositionOuverte, [&](QWidget&) {
    TFicheCompositionConseil& f = *FicCompositionConseil::FicheCourante();
    EXPECT_EQ(f.RdBtnPeriode->text(), VersQString(Traduction::Traduire("FicCompositionConseilSelonPeriode")));
    f.RdBtnPeriode->click();
    for (int i = 0; i < f.ListePeriodes->count(); ++i) periodes.push_back(f.ListePeriodes->item(i)->text());
    for (int i = 1; i < f.ListePeriodes->count(); ++i) f.ListePeriodes->item(i)->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(f.BtnValider->isEnabled());
    f.ListePeriodes->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(f.BtnValider->isEnabled()) << "at least one period";
    f.ListePeriodes->item(0)->setCheckState(Qt::Checked);
    f.BtnValider->click();
  });
  CC::TParamCreationConseil p;
  p.Classes = {ecole_.c6A, ecole_.c5B};
  ASSERT_TRUE(FicCompositionConseil::ComposerConseils(p));
  EXPECT_EQ(periodes.size(), 3u);
  ASSERT_EQ(p.Periodes.size(), 1u);
  EXPECT_TRUE(WinPeriode::PeriodeDansCalendrier(p.Periodes[0], calendrier));
  EXPECT_FALSE(p.TouteEquipe);
  EXPECT_EQ(p.SessionSource, 0u);
  // With 4C, no calendar is shared: by session or the whole team.
  QuandOuverte(compositionOuverte, [&](QWidget&) {
    TFicheCompositionConseil& f = *FicCompositionConseil::FicheCourante();
    EXPECT_FALSE(f.ListePeriodes->isVisible());
    EXPECT_EQ(f.RdBtnPeriode->text(), VersQString(Traduction::Traduire("FicCompositionConseilTouteEquipe")));
    f.RdBtnPeriode->click();
    f.BtnValider->click();
  });
  CC::TParamCreationConseil q;
  q.Classes = {ecole_.c6A, c4C_};
  ASSERT_TRUE(FicCompositionConseil::ComposerConseils(q));
  EXPECT_TRUE(q.TouteEquipe);
  EXPECT_TRUE(q.Periodes.empty());
}

TEST_F(EcransConseils, ASessionIsCopiedFromItsDialogTheBoxesFollowingTheWeekday) {
  std::uint32_t nouvelle = 0;
  QuandOuverte([] { return static_cast<QWidget*>(FicDupliquerSession::FicheCourante()); }, [&](QWidget&) {
    TFicheDupliquerSessionConseil& f = *FicDupliquerSession::FicheCourante();
    EXPECT_EQ(f.ZemPanelNomSession->text(), QStringLiteral("Copie de Source"));
    EXPECT_TRUE(f.CBSupprimerIndispos->isEnabled());
    f.CBPermuterConseils->setChecked(true);
    // Another weekday: unavailabilities dropped, councils unplaced, no turn.
    f.SaisieDateDebutSession->setDate(VersQDate(lundi_ + 8));
    EXPECT_TRUE(f.CBSupprimerIndispos->isChecked());
    EXPECT_TRUE(f.CBDepositionnerConseils->isChecked());
    EXPECT_FALSE(f.CBPermuterConseils->isChecked());
    EXPECT_FALSE(f.CBSupprimerIndispos->isEnabled());
    // Back to a Monday: the choices come back.
    f.SaisieDateDebutSession->setDate(VersQDate(lundi_ + 7));
    EXPECT_FALSE(f.CBSupprimerIndispos->isChecked());
    EXPECT_TRUE(f.CBPermuterConseils->isChecked());
    // A name in use is refused, the dialog stays.
    f.ZemPanelNomSession->setText(QStringLiteral("Source"));
    f.BtnValider->click();
    EXPECT_TRUE(f.isVisible());
    f.ZemPanelNomSession->setText(QStringLiteral("Copie"));
    f.CBPermuterConseils->setChecked(false);
    f.BtnValider->click();
  });
  nouvelle = FicDupliquerSession::DupliquerSessionConseil(source_);
  ASSERT_NE(nouvelle, 0u);
  EXPECT_EQ(SC::LibelleSessionConseil(nouvelle), "Copie");
  EXPECT_EQ(SC::DateDebutSessionConseil(nouvelle), lundi_ + 7);
  EXPECT_EQ(CC::ListeConseilsDeSession(nouvelle).size(), 3u);
}

}  // namespace
}  // namespace zem::tests
