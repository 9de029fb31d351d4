// The meetings' screens on the offscreen platform, driven as a user would:
// a session created in the editor, two classes added under the sessions
// list, a pause painted and the parents' pause chosen on the display beside
// it, the calculation launched (its counters and gauge moving, the
// interruption answered no, then yes), and the failure solver window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "features/meetings/FicAffDesideratasRencontre.h"
#include "features/meetings/FicAffGrilleIndisponibiliteRencontre.h"
#include "features/meetings/FicListeEleveRencontre.h"
#include "features/meetings/FicAffGrilleRencontre.h"
#include "features/meetings/FicAffListeClasseSessionRencontre.h"
#include "features/meetings/FicAffListeRencontre.h"
#include "features/meetings/FicAffPlanningRencontre.h"
#include "features/meetings/FicAffTableRencontre.h"
#include "features/meetings/FicCalculRencontres.h"
#include "features/meetings/FicChoixRessourcesRencontre.h"
#include "features/meetings/FicCreationSessionRencontre.h"
#include "features/meetings/FicExtRencontre.h"
#include "features/meetings/FicGrilleRencontre.h"
#include "features/meetings/FicLegendeGrilleRencontre.h"
#include "features/meetings/FicListeProfesseurRencontre.h"
#include "features/meetings/FicListeRencontre.h"
#include "ui/skin/XebsSkinPageControl.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/lists/WinTri.h"
#include "ui/controls/SaisiesChamps.h"
#include "ui/skin/XebsSkinDateEdit.h"
#include "features/meetings/FicListeSessionRencontre.h"
#include "features/meetings/FicRencontreNonPlace.h"
#include "features/meetings/FicResoluteurRencontres.h"
#include "features/meetings/FicRubriqueRencontre.h"
#include "features/meetings/FicSelecPrioriteRencontre.h"
#include "features/meetings/WinAffRencontre.h"
#include "features/meetings/WinAffSessionRencontre.h"
#include "model/meetings/WinCalculRencontres.h"
#include "model/meetings/WinDisponibiliteRencontre.h"
#include "features/meetings/WinGenerationRencontre.h"
#include "model/meetings/WinPlanningRencontres.h"
#include "features/meetings/WinRbRct.h"
#include "model/meetings/WinRelationClasseSessionRencontre.h"
#include "model/meetings/WinRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "framework/TexteLocale.h"
#include "model/resources/WinClasse.h"
#include "framework/Traduction.h"
#include "support/DossierTemporaire.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinRelationSessionRencontreProfSalle.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/VclForme.h"
#include "framework/noyau/Noyau.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/grids/FicBlocs.h"
#include "ui/groups/FicAffOngletResponsableRencontre.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinGauge.h"

namespace zem::tests {
namespace {

namespace RSR = WinSessionRencontre;
namespace RRE = WinRencontre;

// Runs the action once a top-level window of that class shows (a modal
// dialog opened by the code under test).
template <class F>
void QuandOuverte(std::function<void(F&)> action, int essais = 400) {
  QTimer::singleShot(5, [action = std::move(action), essais]() mutable {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<F*>(w); f && f->isVisible()) {
        action(*f);
        return;
      }
    if (essais > 0) QuandOuverte<F>(std::move(action), essais - 1);
  });
}

// The messages the calculation lets through, as the program's event loop
// processes them, for the time of a test.
struct MessagesTraites {
  Noyau::TProcedure Precedente;
  MessagesTraites()
      : Precedente(Noyau::DefinirTraitementMessages([] { QApplication::processEvents(); })) {}
  ~MessagesTraites() { Noyau::DefinirTraitementMessages(Precedente); }
};

// The school of the grids' tests with courses of 6A (Dupont, Martin) and 5B
// (Bernard), three students in each, each with two parents.
struct EcoleRencontres : EcoleGrilles {
  EcoleRencontres() {
    Cours(Maths, 2, AB, {{0, Dupont}, {2, c6A}});
    Cours(Francais, 2, AB, {{0, Martin}, {2, c6A}});
    Cours(Francais, 2, AB, {{0, Bernard}, {2, c5B}});
    int n = 0;
    for (const std::uint32_t classe : {c6A, c6A, c6A, c5B, c5B, c5B}) {
      const std::string nom = "Eleve" + std::to_string(++n);
      TEleve& e = *WinEleve::Unite().Tampon();
      WinEleve::InitialiserEleve(e);
      e.Nom = nom;
      e.Prenom = "E";
      EXPECT_TRUE(WinEleve::InsererEleveCourant());
      const std::uint32_t eleve = WinEleve::Unite().NumeroCourant();
      EXPECT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(classe, eleve, 2));
      std::uint32_t parents[2] = {};
      for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(WinResponsable::CreerResponsable(nom, i == 0 ? "Mère" : "Père", "", 4));
        parents[i] = WinResponsable::Unite().NumeroCourant();
      }
      EXPECT_TRUE(WinResponsablesEleve::CreerResponsablesEleve(eleve));
      EXPECT_TRUE(WinResponsablesEleve::ModifierResponsable1ResponsablesEleveCourant(parents[0]));
      EXPECT_TRUE(WinResponsablesEleve::ModifierResponsable2ResponsablesEleveCourant(parents[1]));
    }
  }
};

class EcransRencontres : public ::testing::Test {
 protected:
  void SetUp() override {
    reponses_.ReponseParDefaut(mrOk);
    WinCalculRencontres::CreerCalculateur();
    WinAffichage::GroupeDeTravailCourant = 8;
  }
  // A session of 17:00 to 19:00 with 6A and 5B, their meetings made and
  // extracted; it becomes the current one.
  std::uint32_t SoireeDes6AEt5B() {
    if (!RSR::CreerSessionRencontre("Soirée", 17 * 60, 120,
                                    WinPreference::InfosBaseCourante().DateDebutAnnee + 31, 10,
                                    WinPeriode::NumeroPeriodeAnneeComplete()))
      return 0;
    const std::uint32_t session = RSR::Unite().NumeroCourant();
    RSR::SessionRencontreCourante() = session;
    for (const std::uint32_t c : {ecole_.c6A, ecole_.c5B}) {
      EXPECT_TRUE(
          WinRelationClasseSessionRencontre::CreerRelationClasseSessionRencontre(c, session));
      WinGenerationRencontre::MettreAJourRencontresDeLaClasseDansLaSession(c, session);
    }
    RRE::ExtraireRencontres();
    return session;
  }
  ReponsesScriptees reponses_;
  EcoleRencontres ecole_;
};

TEST_F(EcransRencontres, AnEveningPreparedFromTheSessionsListToTheSolver) {
  // The sessions list, shown as the display framework shows it.
  QWidget hote;
  hote.resize(600, 700);
  TFicheListeSessionRencontre liste;
  liste.Afficher(&hote, 0);
  TypeTailleAffichage taille;
  TRectAffichage rect{0, 0, 600, 700};
  liste.Redimensionner(taille, rect);
  EXPECT_TRUE(liste.Sessions().empty());
  EXPECT_EQ(WinAffSessionRencontre::TexteAucuneSessionRencontre(),
            Traduction::Traduire("FicAffRencontreAucuneSession"));

  // Created in the editor: an empty name cannot be validated, a Sunday is
  // refused on validation, a Thursday taken.
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  TDateTime jeudi = infos.DateDebutAnnee + 30;
  while (DayOfWeek(jeudi) != 5) jeudi += 1;
  bool videRefuse = false, dimancheRefuse = false;
  QuandOuverte<TFicheCreationSessionRencontre>([&](TFicheCreationSessionRencontre& f) {
    videRefuse = !f.BtnValider->isEnabled();
    f.EditLibelle->setText(QStringLiteral("Soirée des 6e"));
    int a = 0, m = 0, j = 0;
    DecodeDate(jeudi + 3, a, m, j);
    f.CalendrierSession->setSelectedDate(QDate(a, m, j));
    reponses_.Repondre(mrOk);
    f.BtnValider->click();
    dimancheRefuse = f.isVisible() && f.Drapeaux() == WinAffSessionRencontre::DrapeauJourNonOuvre;
    DecodeDate(jeudi, a, m, j);
    f.CalendrierSession->setSelectedDate(QDate(a, m, j));
    f.SaisirDebut("17h03");
    f.SaisirDuree("62");
    f.BtnValider->click();
  });
  ASSERT_TRUE(FicCreationSessionRencontre::CreerSessionRencontreParFiche());
  EXPECT_TRUE(videRefuse);
  EXPECT_TRUE(dimancheRefuse);
  liste.Actualiser(0);
  ASSERT_EQ(liste.Sessions().size(), 1u);
  const std::uint32_t session = liste.Sessions()[0];
  liste.SelectionnerSessionRencontre(session);
  liste.SelectionSessionsChangee(false);
  const TSessionRencontre s = *RSR::Unite().Vue().Si(session);
  EXPECT_EQ(s.Libelle.vue(), "Soirée des 6e");
  EXPECT_EQ(s.Jour, jeudi);
  EXPECT_EQ(s.DebutSession, 17 * 60);
  EXPECT_EQ(s.Duree, 65);
  EXPECT_EQ(RSR::SessionRencontreCourante(), session);
  // Opened again on its start, the editor shows the session's day and
  // hours; cancelled, nothing changes.
  QDate jourMontre;
  QString debutMontre;
  QuandOuverte<TFicheCreationSessionRencontre>([&](TFicheCreationSessionRencontre& f) {
    jourMontre = f.CalendrierSession->selectedDate();
    debutMontre = f.PanelDebutSession->text();
    f.BtnAnnuler->click();
  });
  EXPECT_FALSE(FicCreationSessionRencontre::ModifierSessionRencontreParFiche(1));
  int annee = 0, mois = 0, jour = 0;
  DecodeDate(jeudi, annee, mois, jour);
  EXPECT_EQ(jourMontre, QDate(annee, mois, jour));
  EXPECT_EQ(DepuisQString(debutMontre), WinAffSessionRencontre::TexteHeure(17 * 60));
  EXPECT_EQ(RSR::Unite().Vue().Si(session)->Jour, jeudi);

  // Two classes added under the list: each student meets his two teachers
  // (6A) or his one teacher (5B).
  ASSERT_TRUE(liste.ListeClasses->AjouterClasses({ecole_.c6A, ecole_.c5B}));
  EXPECT_EQ(liste.ListeClasses->Classes().size(), 2u);
  EXPECT_EQ(RRE::NombreDeRencontresDeLaSession(session), 9u);

  // The display beside the list: a pause painted from 17h30 to 17h39, the
  // parents' pause of 5 minutes.
  TFicheAffIndisponibiliteRencontre affichage;
  affichage.Entrer();
  ASSERT_EQ(affichage.GenreIndisponibilite(), GenreSession);
  affichage.Peindre(30, 35);
  {
    TGardePosition garde(WinDisponibiliteRencontre::Unite());
    ASSERT_TRUE(
        WinDisponibiliteRencontre::AllerALaDisponibiliteRencontre(session, GenreSession, session));
    const TMinutesJour& m = WinDisponibiliteRencontre::Unite().Tampon()->MinutesIndisponibles;
    EXPECT_TRUE(WinDisponibiliteRencontre::MinuteIndisponible(m, 17 * 60 + 30));
    EXPECT_TRUE(WinDisponibiliteRencontre::MinuteIndisponible(m, 17 * 60 + 39));
    EXPECT_FALSE(WinDisponibiliteRencontre::MinuteIndisponible(m, 17 * 60 + 40));
  }
  affichage.ComboDureeInterRencontresChange(1, 5);
  EXPECT_EQ(RSR::Unite().Vue().Si(session)->DureeInterRencontresResponsables, 5);
  EXPECT_EQ(affichage.ComboDureeInterRencontreResponsables->currentIndex(), 5);

  // Every meeting to be held: the teachers want them.
  RRE::ParcourirRencontresDeLaSession(session, [] {
    RRE::ModifierVoeuProfesseurRencontreCourante(Souhaitee);
    return false;
  });
  RRE::ExtraireRencontres();

  // The calculation window: launched; the first interruption answered no,
  // the calculation goes on to its end.
  MessagesTraites messages;
  TFicheCalculRencontres calcul(nullptr, WinCalculRencontres::CalculateurRencontres());
  calcul.show();
  // Nothing of the window is cut by the box or the window holding it.
  for (QWidget* w : calcul.Client()->findChildren<QWidget*>()) {
    if (w->objectName().isEmpty() || w->isHidden()) continue;
    EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()))
        << DepuisQString(w->objectName()) << " in " << DepuisQString(w->parentWidget()->objectName());
  }
  EXPECT_NE(calcul.LabelTitre->text().indexOf(QStringLiteral("Soirée des 6e")), -1);
  EXPECT_EQ(calcul.LabResteTot->text(), QStringLiteral("9"));
  reponses_.Repondre(mrNo);
  QTimer::singleShot(0, [&] {
    if (calcul.EnCours()) calcul.BoutonAnnuler->click();
  });
  calcul.BoutonLancerCalculClick();
  EXPECT_FALSE(calcul.EnCours());
  EXPECT_EQ(reponses_.MessagesAffiches().size(), 2u);  // the Sunday, the interruption
  EXPECT_EQ(calcul.LabPosesTot->text(), QStringLiteral("9"));
  EXPECT_EQ(calcul.LabResteTot->text(), QStringLiteral("0"));
  EXPECT_EQ(calcul.GaugeCalculateur->Value(), 9);
  EXPECT_EQ(RRE::NombreDeRencontresPlaceesDeLaSession(session), 9u);
  // No meeting of a parent in the pause.
  RRE::ParcourirRencontresDeLaSession(session, [] {
    const TRencontre& r = *RRE::Unite().Tampon();
    EXPECT_FALSE(r.Place < 17 * 60 + 40 && r.Place + r.Duree > 17 * 60 + 30) << r.Place;
    return false;
  });
  // Launched again after unplacing everything, interrupted: yes stops it.
  const std::size_t questions = reponses_.MessagesAffiches().size();
  WinGenerationRencontre::DeposerRencontresDeLaSession(session);
  reponses_.Repondre(mrYes);
  QTimer::singleShot(0, [&] {
    if (calcul.EnCours()) calcul.BoutonAnnuler->click();
  });
  calcul.BoutonLancerCalculClick();
  EXPECT_FALSE(calcul.EnCours());
  EXPECT_EQ(reponses_.MessagesAffiches().size(), questions + 1);
  EXPECT_EQ(calcul.LabResteTot->text().toInt() + calcul.LabPosesTot->text().toInt(), 9);
  calcul.hide();

  // The failure solver: without failures nothing to launch.
  TFicheResoluteurRencontres solveur;
  solveur.show();
  EXPECT_FALSE(solveur.BtnLancer->isEnabled());
  EXPECT_EQ(solveur.Label1->text().isEmpty(), false);
  solveur.hide();

  // Saved and opened again: the session, its classes, pause, parents' pause
  // and meetings with their places are back.
  std::vector<std::pair<std::uint32_t, std::int32_t>> places;
  RRE::ParcourirRencontresDeLaSession(session, [&] {
    places.emplace_back(RRE::Unite().NumeroCourant(), RRE::Unite().Tampon()->Place);
    return false;
  });
  liste.Masquer();
  DossierTemporaire dossier;
  ASSERT_TRUE(generateur::RelireBase(dossier.fichier("Soiree.ZEM")));
  const TSessionRencontre* relue = RSR::Unite().Vue().Si(session);
  ASSERT_NE(relue, nullptr);
  EXPECT_EQ(relue->Libelle.vue(), "Soirée des 6e");
  EXPECT_EQ(relue->Jour, jeudi);
  EXPECT_EQ(relue->DebutSession, 17 * 60);
  EXPECT_EQ(relue->Duree, 65);
  EXPECT_EQ(relue->DureeInterRencontresResponsables, 5);
  EXPECT_EQ(RRE::NombreDeRencontresDeLaSession(session), 9u);
  {
    TGardePosition g(WinDisponibiliteRencontre::Unite());
    ASSERT_TRUE(
        WinDisponibiliteRencontre::AllerALaDisponibiliteRencontre(session, GenreSession, session));
    const TMinutesJour& m = WinDisponibiliteRencontre::Unite().Tampon()->MinutesIndisponibles;
    EXPECT_TRUE(WinDisponibiliteRencontre::MinuteIndisponible(m, 17 * 60 + 30));
    EXPECT_FALSE(WinDisponibiliteRencontre::MinuteIndisponible(m, 17 * 60 + 40));
  }
  std::vector<std::pair<std::uint32_t, std::int32_t>> relues;
  RRE::ParcourirRencontresDeLaSession(session, [&] {
    relues.emplace_back(RRE::Unite().NumeroCourant(), RRE::Unite().Tampon()->Place);
    return false;
  });
  EXPECT_EQ(relues, places);
  std::vector<std::uint32_t> classes;
  for (const std::uint32_t c : {ecole_.c6A, ecole_.c5B})
    if (WinRelationClasseSessionRencontre::ClasseDansSessionRencontre(c, session))
      classes.push_back(c);
  EXPECT_EQ(classes.size(), 2u);
}

// The meetings list has two header rows and both lists take their columns'
// widths from the display size.
TEST_F(EcransRencontres, TheListsColumnsFollowTheDisplaySize) {
  ASSERT_NE(SoireeDes6AEt5B(), 0u);
  TCompositionAffichage composition;
  composition.GenreListe = WinAffRencontre::GenreRencontres;
  WinAffichage::DefinirCompositionCourante(&composition);
  QWidget hote;
  hote.resize(1200, 700);
  TFicheListeRencontre rencontres;
  rencontres.Afficher(&hote, 0);
  EXPECT_EQ(rencontres.ListeRencontres->ListeInterne()->FixedRows(), 2);
  struct Cas {
    std::uint8_t taille;
    int heure, nom, souhait, salle;
  };
  for (const Cas& c : {Cas{0, 30, 75, 17, 40}, Cas{3, 60, 155, 35, 80}, Cas{9, 90, 260, 53, 125}}) {
    SCOPED_TRACE(static_cast<int>(c.taille));
    TypeTailleAffichage taille;
    taille.IndiceTaille = c.taille;
    TRectAffichage rect{0, 0, 1200, 700};
    rencontres.Redimensionner(taille, rect);
    TXeSkinListe& l = *rencontres.ListeRencontres;
    auto largeur = [&](const char* nom) { return l.GetLargeurColonne(l.NumeroColonne(nom)); };
    EXPECT_EQ(largeur("ColDebutRencontre"), c.heure);
    EXPECT_EQ(largeur("ColNomProfesseur"), c.nom);
    EXPECT_EQ(largeur("ColResponsable"), c.nom);
    EXPECT_EQ(largeur("ColVoeuEleve"), c.souhait);
    EXPECT_EQ(largeur("ColSalleRencontre"), c.salle);
  }
  // A row dragged is told by its student and his parents.
  {
    TZemCustomList& l = *rencontres.ListeRencontres->ListeInterne();
    ASSERT_TRUE(l.SurAccederInfoFantome);
    EXPECT_EQ(l.SurAccederInfoFantome(l, 0, 2), "");
    rencontres.ListeRencontres->SelectionnerLigne(1);
    l.SurSelection(l);
    const TRencontre& r = *RRE::Unite().Vue().Si(WinAffRencontre::LigneRencontre(0).Rencontre);
    const TEleve& e = *WinEleve::Unite().Vue().Si(r.PointeurEleve);
    const std::string texte = l.SurAccederInfoFantome(l, 0, 2);
    EXPECT_EQ(texte.rfind(e.Nom.str() + " " + e.Prenom.str() + " - ", 0), 0u) << texte;
  }
  rencontres.Masquer();

  composition.GenreListe = WinAffRencontre::GenreProfesseurs;
  TFicheListeProfesseurRencontre profs;
  profs.Afficher(&hote, 0);
  for (const auto& [indice, nom, salle, charge] :
       {std::tuple{0, 130, 45, 33}, std::tuple{6, 210, 130, 51}, std::tuple{9, 190, 90, 60}}) {
    SCOPED_TRACE(indice);
    TypeTailleAffichage taille;
    taille.IndiceTaille = static_cast<std::uint8_t>(indice);
    TRectAffichage rect{0, 0, 600, 700};
    profs.Redimensionner(taille, rect);
    TXeSkinListe& l = *profs.ListeProfesseurs;
    EXPECT_EQ(l.GetLargeurColonne(l.NumeroColonne("ColProfCivPrenomNom")), nom);
    EXPECT_EQ(l.GetLargeurColonne(l.NumeroColonne("ColProfSalleRencontre")), salle);
    EXPECT_EQ(l.GetLargeurColonne(l.NumeroColonne("ColProfTOPRencontre")), charge);
  }
}

// The table of families by teachers writes in the lists' font size of the
// display size.
TEST_F(EcransRencontres, TheTablesFontFollowsTheDisplaySize) {
  ASSERT_NE(SoireeDes6AEt5B(), 0u);
  const TypeTailleAffichage avant = WinAffichage::TailleCourante;
  QWidget hote;
  hote.resize(1000, 800);
  TFicheTableRencontre table;
  table.PanneauPrincipal()->setParent(&hote);
  table.PanneauPrincipal()->setGeometry(0, 0, 1000, 800);
  table.Entrer();
  for (const int points : {6, 9, 11}) {
    WinAffichage::TailleCourante.TaillePolice = points;
    table.PanelAffichageRencontrePreResize();
    EXPECT_EQ(table.TableRencontre->font().pointSize(), points);
    EXPECT_EQ(table.TableRencontre->GetCanvas().Police.pointSize(), points);
  }
  table.Sortir();
  WinAffichage::TailleCourante = avant;
}

// In the meetings, the students' sort counts each student's parents set:
// two, one (the second taken away), none.
TEST_F(EcransRencontres, TheStudentsSortCountsTheParentsSet) {
  ASSERT_TRUE(WinTri::Services.NombreResponsablesEleve);
  std::vector<std::uint32_t> eleves;
  WinEleve::Unite().Parcourir(0, [&] {
    eleves.push_back(WinEleve::Unite().NumeroCourant());
    return false;
  });
  ASSERT_GE(eleves.size(), 2u);
  EXPECT_EQ(WinTri::Services.NombreResponsablesEleve(eleves[0]), 2);
  ASSERT_TRUE(WinResponsablesEleve::AllerAuxResponsablesDeLEleve(eleves[1]));
  ASSERT_TRUE(WinResponsablesEleve::ModifierResponsable2ResponsablesEleveCourant(0));
  EXPECT_EQ(WinTri::Services.NombreResponsablesEleve(eleves[1]), 1);
  TEleve& e = *WinEleve::Unite().Tampon();
  WinEleve::InitialiserEleve(e);
  e.Nom = "Seul";
  ASSERT_TRUE(WinEleve::InsererEleveCourant());
  EXPECT_EQ(WinTri::Services.NombreResponsablesEleve(WinEleve::Unite().NumeroCourant()), 0);
}

// A session's day is chosen in place over its cell, within the school
// year: a worked day is written; a Sunday is refused by the list; a date
// out of the year is refused by the field, whose entry goes on until
// Escape; Escape changes nothing.
TEST_F(EcransRencontres, ASessionsDayIsChosenInPlaceOverItsCell) {
  const std::uint32_t session = SoireeDes6AEt5B();
  ASSERT_NE(session, 0u);
  QWidget hote;
  hote.resize(600, 700);
  TFicheListeSessionRencontre liste;
  liste.Afficher(&hote, 0);
  TypeTailleAffichage taille;
  TRectAffichage rect{0, 0, 600, 700};
  liste.Redimensionner(taille, rect);
  hote.show();
  liste.Actualiser(0);
  ASSERT_EQ(liste.Sessions(), std::vector<std::uint32_t>{session});
  TZemStringList& l = *liste.ListeSessions->ListeInterne();
  int colonne = -1;
  for (int c = 0; c < l.ColCount(); ++c)
    if (l.NumeroColonneAffichee(c + 1) == 2) colonne = c;
  ASSERT_GE(colonne, 0);
  const int ligne = l.FixedRows();
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  TDateTime jeudi = infos.DateDebutAnnee + 40, dimanche = jeudi;
  while (DayOfWeek(jeudi) != 5) jeudi += 1;
  while (DayOfWeek(dimanche) != 1) dimanche += 1;
  const TDateTime avant = RSR::Unite().Vue()[session].Jour;
  ASSERT_NE(JourEntier(avant), JourEntier(jeudi));
  auto texte = [](TDateTime d) { return VersQString(FormatDateTime("dd/mm/yyyy", d)); };
  auto touche = [](QWidget* w, int k) {
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  };
  struct Cas {
    const char* nom;
    std::vector<QString> saisies;  // each typed then Enter; Escape after the last when refused
    TDateTime attendu;
    std::string message;  // the one message shown, if any
  };
  const Cas cas[] = {
      {"Escape", {}, avant, ""},
      {"a Sunday", {texte(dimanche)}, avant,
       Traduction::Traduire("FicListeSessionRencontreDateNeCorrespondPas")},
      {"out of the year, then Escape", {texte(infos.DateFinAnnee + 30)}, avant,
       Traduction::TraduireFormat("XebsSkinDateEditHorsLimites",
                                  FormatDateTime("dd/mm/yyyy", infos.DateDebutAnnee),
                                  FormatDateTime("dd/mm/yyyy", infos.DateFinAnnee))},
      {"a worked Thursday", {texte(jeudi)}, jeudi, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::size_t messages = reponses_.MessagesAffiches().size();
    bool champVu = false, bornes = false;
    QTimer::singleShot(0, [&] {
      auto* champ = l.viewport()->findChild<TChampsSkinSaisieDate*>();
      if (!champ) return;
      champVu = champ->isVisible();
      bornes = champ->minimumDate() == XebsSkinDateEdit::VersQDate(infos.DateDebutAnnee) &&
               champ->maximumDate() == XebsSkinDateEdit::VersQDate(infos.DateFinAnnee);
      QPointer<TChampsSkinSaisieDate> garde(champ);
      for (const QString& t : c.saisies) {
        champ->findChild<QLineEdit*>()->setText(t);
        touche(champ, Qt::Key_Return);
      }
      if (garde && garde->isVisible() && Saisies::EtatSaisie() == 0) touche(champ, Qt::Key_Escape);
    });
    // A double click on the cell opens the entry.
    const QPoint p = l.RectangleCellule(colonne, ligne).center();
    for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                 QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
      QMouseEvent e(t, QPointF(p), QPointF(l.viewport()->mapToGlobal(p)), Qt::LeftButton,
                    t != QEvent::MouseButtonRelease ? Qt::LeftButton : Qt::NoButton,
                    Qt::NoModifier);
      QApplication::sendEvent(l.viewport(), &e);
    }
    EXPECT_TRUE(champVu);
    EXPECT_TRUE(bornes);
    EXPECT_EQ(JourEntier(RSR::Unite().Vue()[session].Jour), JourEntier(c.attendu));
    ASSERT_EQ(reponses_.MessagesAffiches().size(), messages + (c.message.empty() ? 0 : 1));
    if (!c.message.empty()) {
      EXPECT_EQ(reponses_.MessagesAffiches().back().Texte, c.message);
    }
    EXPECT_EQ(l.viewport()->findChild<TChampsSkinSaisieDate*>(), nullptr);
  }
}

// The meetings' lists driven as a user would: Dupont chosen in the
// teachers list of the meetings, his wishes made indispensable by the
// header's quick entry, a meeting created with Bernard for parents met
// apart, its priority changed in the dialog, locked, unlocked, unplaced and
// deleted from the menu's commands.
TEST_F(EcransRencontres, AMeetingFromItsCreationToItsDeletionThroughTheLists) {
  const std::uint32_t session = SoireeDes6AEt5B();
  ASSERT_NE(session, 0u);
  TCompositionAffichage composition;
  composition.GenreListe = WinAffRencontre::GenreProfesseurs;
  WinAffichage::DefinirCompositionCourante(&composition);

  // The teachers list: every teacher with his load; Dupont's row chosen.
  QWidget hote;
  hote.resize(900, 700);
  TFicheListeProfesseurRencontre profs;
  profs.Afficher(&hote, 0);
  TypeTailleAffichage taille;
  TRectAffichage rect{0, 0, 330, 700};
  profs.Redimensionner(taille, rect);
  ASSERT_NE(profs.Lignes(), nullptr);
  int ligneDupont = 0;
  for (std::uint32_t i = 1; i <= profs.Lignes()->Nombre(); ++i)
    if (profs.Lignes()->Ordre()[i - 1] == ecole_.Dupont) ligneDupont = static_cast<int>(i);
  ASSERT_GT(ligneDupont, 0);
  profs.ListeProfesseurs->SelectionnerLigne(ligneDupont);
  profs.ListeProfesseurs->ListeInterne()->SurSelection(*profs.ListeProfesseurs->ListeInterne());
  ASSERT_EQ(WinAffichage::InfosListe(2).Selection.Nombre, 1u);
  EXPECT_EQ(WinAffichage::InfosListe(2).Selection.Valeur(1), ecole_.Dupont);

  // The wishes: Dupont's three meetings; all made indispensable by the
  // header's quick entry (no row selected: asked, yes).
  TFicheAffDesideratasRencontre souhaits;
  souhaits.Entrer();
  EXPECT_EQ(WinAffRencontre::NombreLignesRencontres(), 3u);
  reponses_.Repondre(mrYes);
  souhaits.SaisieRapide(Indispensable);
  RRE::ParcourirRencontresDuProfesseurDansLaSession(session, ecole_.Dupont, [] {
    EXPECT_EQ(RRE::Unite().Tampon()->VoeuProfesseur, Indispensable);
    return false;
  });
  souhaits.Sortir();

  // Bernard (5B only) meets the first student of 6A, whose parents are met
  // apart: chosen in the students list, one meeting per parent.
  const std::uint32_t eleve = [] {
    std::uint32_t e = 0;
    WinEleve::Unite().Parcourir(WinEleve::IndexNomPrenomDate, [&] {
      e = WinEleve::Unite().NumeroCourant();
      return true;
    });
    return e;
  }();
  ASSERT_TRUE(WinResponsablesEleve::AllerAuxResponsablesDeLEleve(eleve));
  ASSERT_TRUE(WinResponsablesEleve::ModifierRencontresSepareesResponsablesEleveCourant(true));
  Traces::ViderListe(WinAffichage::InfosListe(2).Selection);
  Traces::InsererTrie(ecole_.Bernard, WinAffichage::InfosListe(2).Selection);
  QuandOuverte<TFicheChoixRessourcesRencontre>([&](TFicheChoixRessourcesRencontre& f) {
    for (int i = 0; i < f.Liste->count(); ++i)
      f.Liste->item(i)->setSelected(f.Liste->item(i)->data(Qt::UserRole).toUInt() == eleve);
    f.BtnValider->click();
  });
  TFicheAffichageListeRencontre liste;
  liste.Entrer();
  liste.BtnAjouterRencontre->click();
  const std::vector<std::uint32_t> creees = WinAffRencontre::RencontresSelectionnees();
  ASSERT_EQ(creees.size(), 2u);
  // Shown beside Bernard's three meetings of 5B.
  liste.Actualiser(0);
  EXPECT_EQ(WinAffRencontre::NombreLignesRencontres(), 5u);
  for (const std::uint32_t n : creees) EXPECT_GE(WinAffRencontre::RangDeLaRencontre(n), 0);
  for (const std::uint32_t n : creees) EXPECT_TRUE(RRE::Unite().Vue()[n].CreationManuelle);

  // The first one alone selected in the list; its parents' wish made
  // "Prioritaire" in the priority dialog.
  const std::uint32_t r = creees.front();
  WinAffRencontre::PropagerSelectionRencontres({r}, &WinRbRct::ResumeSelectionRencontres());
  QuandOuverte<TFichePrioriteRencontre>([](TFichePrioriteRencontre& f) {
    f.FramePriorite->Choisir(1, Indispensable);
    f.BtnValider->click();
  });
  WinCommandesMenus::ExecuterOperation("WinAffRencontre.ModifierPriorite", 0);
  EXPECT_EQ(RRE::Unite().Vue()[r].VoeuEleve, Indispensable);
  EXPECT_EQ(RRE::Unite().Vue()[r].VoeuProfesseur, Souhaitee);

  // Placed, then locked, unlocked and unplaced from the menu's items.
  ASSERT_TRUE(RRE::AllerALaRencontre(r));
  ASSERT_TRUE(WinCalculRencontres::PlacerRencontreCourante(Pose, 17 * 60 + 20, true));
  reponses_.ReponseParDefaut(mrYes);
  WinCommandesMenus::ExecuterOperation("WinAffRencontre.ModifierEtat", 11);
  EXPECT_EQ(RRE::Unite().Vue()[r].Etat, Impose);
  WinCommandesMenus::ExecuterOperation("WinAffRencontre.ModifierEtat", 13);
  EXPECT_EQ(RRE::Unite().Vue()[r].Etat, Impose);  // locked: refused
  WinCommandesMenus::ExecuterOperation("WinAffRencontre.ModifierEtat", 12);
  WinCommandesMenus::ExecuterOperation("WinAffRencontre.ModifierEtat", 13);
  EXPECT_EQ(RRE::Unite().Vue()[r].Etat, NonPlace);
  EXPECT_EQ(RRE::Unite().Vue()[r].Place, RRE::PasDePlace);

  // Deleted from the work group's delete item.
  WinCommandesMenus::ExecuterOperation("FicListeSessionRencontre.SupprimerSession", 0);
  EXPECT_FALSE(RRE::Unite().Vue().Si(r));
  EXPECT_TRUE(RRE::Unite().Vue().Si(creees.back()));
  liste.Sortir();
  profs.Masquer();
  WinAffichage::DefinirCompositionCourante(nullptr);
}

TEST(TempsDuSolveur, AnHourAndFiveMinutesShowsTheHourAndTwoDigits) {
  EXPECT_EQ(FicResoluteurRencontres::TexteTemps(65 * 60000), "1h05mn");
  EXPECT_EQ(FicResoluteurRencontres::TexteTemps(59 * 60000 + 59999), "59mn");
  EXPECT_EQ(FicResoluteurRencontres::TexteTemps(0), "0mn");
}

// ---- The meetings grid, driven with the mouse

void Souris(QWidget* w, QEvent::Type type, QPoint p, Qt::KeyboardModifiers m = Qt::NoModifier) {
  const Qt::MouseButtons boutons =
      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent e(type, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::LeftButton, boutons, m);
  QApplication::sendEvent(w, &e);
}
void Clic(QWidget* w, Qt::KeyboardModifiers m = Qt::NoModifier) {
  const QPoint centre(w->width() / 2, w->height() / 2);
  Souris(w, QEvent::MouseButtonPress, centre, m);
  Souris(w, QEvent::MouseButtonRelease, centre, m);
}

TEST_F(EcransRencontres, TheGridPicksMovesStretchesAndPlacesMeetings) {
  const std::uint32_t session = SoireeDes6AEt5B();
  ASSERT_NE(session, 0u);
  RRE::ParcourirRencontresDuProfesseurDansLaSession(session, ecole_.Dupont, [] {
    RRE::ModifierVoeuProfesseurRencontreCourante(Indispensable);
    return false;
  });
  WinParametreUtilisateur::Parametres().Confirmer = false;
  TCompositionAffichage composition;
  composition.GenreListe = WinAffRencontre::GenreProfesseurs;
  WinAffichage::DefinirCompositionCourante(&composition);
  Traces::InsererTrie(ecole_.Dupont, WinAffichage::InfosListe(2).Selection);

  // Rencontres › Professeurs › Grille: the teachers list with its tab of
  // unplaced meetings, beside the grid of Dupont's three meetings to place.
  QWidget hote;
  hote.resize(1230, 900);
  TFicheListeProfesseurRencontre profs;
  profs.Afficher(&hote, 4);
  TypeTailleAffichage taille{};
  TRectAffichage rect{0, 0, 330, 900};
  profs.Redimensionner(taille, rect);
  TFicheGrilleRencontre f;
  f.PanneauPrincipal()->setParent(&hote);
  f.PanneauPrincipal()->setGeometry(330, 0, 900, 900);
  hote.show();
  f.Entrer();
  TGrilleRencontre* g = f.Grille();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->Genre(), 2);
  EXPECT_EQ(g->Ressource(), ecole_.Dupont);
  EXPECT_EQ(g->NombreJournees(), 2);
  TFicheRencontreNonPlaces* nonPlacees = FicRencontreNonPlace::Instance();
  ASSERT_NE(nonPlacees, nullptr);
  TPanneauRencontresNonPlacees& onglet = *profs.PanelRencontreNonPlace;
  EXPECT_EQ(onglet.RencontresNonPlacees(), nonPlacees);
  EXPECT_TRUE(onglet.isVisibleTo(&hote));
  ASSERT_EQ(nonPlacees->Rencontres.RencontresAffichees().size(), 3u);
  EXPECT_EQ(onglet.Onglet->Caption(), "Rencontres non placées : 3");
  EXPECT_TRUE(onglet.Onglet->isEnabled());
  // Unfolded, the list leaves it room.
  onglet.Page->SetDeplie(true);
  onglet.Page->OnBascule(*onglet.Page);
  EXPECT_LT(profs.ListeProfesseurs->geometry().bottom(), onglet.geometry().top() + 1);
  EXPECT_GT(nonPlacees->height(), 100);
  EXPECT_TRUE(g->Formes().empty());

  // "Tout placer" empties the page, under a wait window, and lays the
  // three blocks; the tab says there is nothing left.
  ASSERT_TRUE(nonPlacees->BtnCalculer->isEnabled());
  nonPlacees->BtnCalculer->click();
  EXPECT_EQ(nonPlacees->Patience(), nullptr);
  EXPECT_TRUE(nonPlacees->Rencontres.RencontresAffichees().empty());
  EXPECT_FALSE(nonPlacees->BtnCalculer->isEnabled());
  EXPECT_EQ(onglet.Onglet->Caption(), "Aucune rencontre non placée");
  EXPECT_FALSE(onglet.Onglet->isEnabled());
  g = f.Grille();
  ASSERT_EQ(g->Formes().size(), 3u);
  for (TBlocShapeRencontre* forme : g->Formes()) EXPECT_TRUE(forme->isVisible());

  // A click selects the meeting; a second one picks it.
  const std::uint32_t r = g->Formes()[0]->Bloc().Rencontres.front();
  Clic(g->FormeDe(r));
  auto& resume = WinRbRct::ResumeSelectionRencontres();
  EXPECT_EQ(resume.Rencontres, std::vector<std::uint32_t>{r});
  EXPECT_EQ(g->BlocCourant(), nullptr);
  // The sheet sums the selection up: one placed meeting, its day and start.
  TFicheRencontre& fiche = FicRubriqueRencontre::Fiche();
  EXPECT_TRUE(fiche.isVisible());
  EXPECT_EQ(fiche.LabelTitre->text(), QStringLiteral("1 rencontre"));
  EXPECT_TRUE(fiche.LabelDuree->text().startsWith(QStringLiteral("10 mn - ")));
  EXPECT_TRUE(fiche.ImageEtatRencontre->isVisibleTo(&fiche));
  EXPECT_EQ(fiche.EtatAffiche, RRE::Unite().Vue()[r].Etat);
  Clic(g->FormeDe(r));
  ASSERT_NE(g->BlocCourant(), nullptr);
  EXPECT_TRUE(g->FormeCourante()->isVisible());
  // The sheet stands beside the picked block, clear of it.
  EXPECT_FALSE(fiche.frameGeometry().intersects(
      QRect(g->FormeCourante()->mapToGlobal(QPoint(0, 0)), g->FormeCourante()->size())));
  // Attached to the picked block: its teacher is free there (the meeting
  // itself is not counted), no counts are shown.
  bool professeurVu = false;
  for (const auto& l : fiche.Lignes())
    if (l.Genre == ResumeProfesseur && l.Element == ecole_.Dupont) {
      professeurVu = true;
      EXPECT_FALSE(l.Conflit);
      EXPECT_TRUE(l.Nombre.empty());
    }
  EXPECT_TRUE(professeurVu);

  // Dragged 20 rows down (within its hour or the next), the current block
  // moves but nothing is written; a double click places it there.
  const std::int32_t avant = RRE::PlaceRencontre(r);
  TBlocShapeRencontre* courant = g->FormeCourante();
  const int h = g->RowHeight();
  const QPoint prise(courant->width() / 2, h / 2 + 4);
  const std::int32_t cible = (avant - 17 * 60) < 30 ? 40 : 5;  // grid minutes, another quarter
  const std::int32_t decale = cible - g->BlocCourant()->Place;
  Souris(courant, QEvent::MouseButtonPress, prise);
  Souris(courant, QEvent::MouseMove, prise + QPoint(0, decale * h));
  Souris(courant, QEvent::MouseButtonRelease, prise + QPoint(0, decale * h));
  EXPECT_EQ(g->BlocCourant()->Place, cible);
  EXPECT_EQ(RRE::PlaceRencontre(r), avant);
  bool conflit = false, verrou = false;
  WinGrilleRencontre::ConflitALaPlace(r, 17 * 60 + cible, conflit, verrou);
  if (conflit) reponses_.Repondre(mrYes);  // asked only when another meeting goes
  Souris(courant, QEvent::MouseButtonDblClick, prise);
  EXPECT_EQ(RRE::PlaceRencontre(r), 17 * 60 + cible);
  EXPECT_EQ(g->BlocCourant(), nullptr);
  ASSERT_NE(g->FormeDe(r), nullptr);
  EXPECT_EQ(g->FormeDe(r)->Bloc().Place, cible);

  // Picked again and its bottom edge dragged 3 rows up: 7 minutes.
  Clic(g->FormeDe(r));
  if (!g->BlocCourant()) Clic(g->FormeDe(r));
  ASSERT_NE(g->BlocCourant(), nullptr);
  courant = g->FormeCourante();
  const QPoint bas(courant->width() / 2, courant->height() - 2);
  Souris(courant, QEvent::MouseButtonPress, bas);
  Souris(courant, QEvent::MouseMove, QPoint(bas.x(), bas.y() - 3 * h));
  Souris(courant, QEvent::MouseButtonRelease, QPoint(bas.x(), bas.y() - 3 * h));
  EXPECT_EQ(RRE::DureeRencontre(r), 7);
  EXPECT_EQ(RRE::PlaceRencontre(r), 17 * 60 + cible);

  // The meeting just before it, stretched below its free margin, stops
  // there: it ends where the next one starts, which stays placed; squeezed
  // far up, it keeps its three minutes.
  std::uint32_t avantR = 0;
  for (TBlocShapeRencontre* forme : g->Formes()) {
    const std::uint32_t m = forme->Bloc().Rencontres.front();
    if (m != r && RRE::PlaceRencontre(m) < RRE::PlaceRencontre(r) &&
        (avantR == 0 || RRE::PlaceRencontre(m) > RRE::PlaceRencontre(avantR)))
      avantR = m;
  }
  ASSERT_NE(avantR, 0u);
  const std::int32_t debut = RRE::PlaceRencontre(avantR), duree = RRE::DureeRencontre(avantR);
  const std::int32_t marge = WinGrilleRencontre::DureeMaximaleRencontre(avantR, 1);
  ASSERT_EQ(debut + marge, RRE::PlaceRencontre(r));
  for (const int lignes : {marge - duree + 5, -200}) {
    Clic(g->FormeDe(avantR));
    if (!g->BlocCourant()) Clic(g->FormeDe(avantR));
    ASSERT_NE(g->BlocCourant(), nullptr);
    courant = g->FormeCourante();
    const QPoint bord(courant->width() / 2, courant->height() - 2);
    Souris(courant, QEvent::MouseButtonPress, bord);
    Souris(courant, QEvent::MouseMove, QPoint(bord.x(), bord.y() + lignes * h));
    Souris(courant, QEvent::MouseButtonRelease, QPoint(bord.x(), bord.y() + lignes * h));
    EXPECT_EQ(RRE::DureeRencontre(avantR), lignes > 0 ? marge : WinRencontre::DureeMinimale) << lignes;
    EXPECT_EQ(RRE::PlaceRencontre(avantR), debut) << lignes;
    EXPECT_EQ(RRE::PlaceRencontre(r), 17 * 60 + cible) << lignes;
  }

  // Ctrl-click adds another meeting to the selection and takes it out.
  std::uint32_t autre = 0;
  for (TBlocShapeRencontre* forme : g->Formes())
    if (forme->Bloc().Rencontres.front() != r) autre = forme->Bloc().Rencontres.front();
  ASSERT_NE(autre, 0u);
  WinRbRct::ReinitialiserResume(resume, session);
  WinRbRct::AjouterRencontreAuResume(r, resume);
  Clic(g->FormeDe(autre), Qt::ControlModifier);
  EXPECT_TRUE(resume.Contient(autre));
  EXPECT_TRUE(resume.Contient(r));
  Clic(g->FormeDe(autre), Qt::ControlModifier);
  EXPECT_FALSE(resume.Contient(autre));
  EXPECT_EQ(g->BlocCourant(), nullptr);
  f.Sortir();
  EXPECT_FALSE(fiche.isVisible());
  profs.Masquer();
  EXPECT_EQ(FicRencontreNonPlace::Instance(), nullptr);
  WinParametreUtilisateur::Parametres().Confirmer = true;
  WinAffichage::DefinirCompositionCourante(nullptr);
}

TEST_F(EcransRencontres, TheSettingsDialogMovesAndTicksTheBlocksLines) {
  namespace Plan = WinPlanningRencontres;
  Plan::DefinirConfigurationPlanningRencontres(Plan::ConfigurationParDefaut());
  TFicheLegendeGrilleRencontre d(CoteProfesseurs);
  // No row chosen: both arrows off; the first row cannot go up.
  EXPECT_FALSE(d.BtnUp->isEnabled());
  d.ListeGenre->selectRow(0);
  EXPECT_FALSE(d.BtnUp->isEnabled());
  EXPECT_TRUE(d.BtnDown->isEnabled());
  d.BtnDown->click();  // the student's line goes below the parents'
  auto c = Plan::ConfigurationPlanningRencontres();
  EXPECT_EQ(Plan::GenreDeLaLigne(c, CoteProfesseurs, 0), 3);
  EXPECT_EQ(Plan::GenreDeLaLigne(c, CoteProfesseurs, 1), 2);
  d.ListeGenre->selectRow(3);
  EXPECT_FALSE(d.BtnDown->isEnabled());
  d.ListeGenreClick(3, 0);  // the room's line unticked
  c = Plan::ConfigurationPlanningRencontres();
  EXPECT_EQ(Plan::GenreAfficheALaLigne(c, CoteProfesseurs, 3), -1);
  // The parents' side is its own.
  d.ComboBoxGenreChange(1);
  EXPECT_EQ(d.Genre(), CoteResponsables);
  EXPECT_TRUE(d.LabelAsterixEleve->isVisibleTo(&d));
  EXPECT_EQ(Plan::GenreDeLaLigne(c, CoteResponsables, 0), 1);
  d.CheckBoxDesiderata->click();
  EXPECT_FALSE(Plan::ConfigurationPlanningRencontres().AfficherDesiderata);
  Plan::DefinirConfigurationPlanningRencontres(Plan::ConfigurationParDefaut());
}

// Dupont's meetings of the evening placed a quarter of an hour apart, and
// his grid shown as Rencontres › Professeurs › Grille shows it.
struct GrilleDeDupontPlacee {
  std::vector<std::uint32_t> Siennes;
  TCompositionAffichage Composition;
  QWidget Hote;
  TFicheGrilleRencontre Affichage;
  GrilleDeDupontPlacee(std::uint32_t session, std::uint32_t dupont) {
    RRE::ParcourirRencontresDuProfesseurDansLaSession(session, dupont, [&] {
      Siennes.push_back(RRE::Unite().NumeroCourant());
      return false;
    });
    for (std::size_t i = 0; i < Siennes.size(); ++i) {
      EXPECT_TRUE(RRE::AllerALaRencontre(Siennes[i]));
      EXPECT_TRUE(WinCalculRencontres::PlacerRencontreCourante(Pose, 17 * 60 + 15 * static_cast<int>(i), true));
    }
    Composition.GenreListe = WinAffRencontre::GenreProfesseurs;
    WinAffichage::DefinirCompositionCourante(&Composition);
    Traces::InsererTrie(dupont, WinAffichage::InfosListe(2).Selection);
    Hote.resize(900, 900);
    Affichage.PanneauPrincipal()->setParent(&Hote);
    Affichage.PanneauPrincipal()->setGeometry(0, 0, 900, 900);
    Hote.show();
    Affichage.Entrer();
  }
  ~GrilleDeDupontPlacee() {
    Affichage.Sortir();
    WinAffichage::DefinirCompositionCourante(nullptr);
  }
};

TEST_F(EcransRencontres, TheSheetChangesASubjectAndDropsAPersonOnTheGrid) {
  const std::uint32_t session = SoireeDes6AEt5B();
  ASSERT_NE(session, 0u);
  GrilleDeDupontPlacee grille(session, ecole_.Dupont);
  const std::vector<std::uint32_t>& siennes = grille.Siennes;
  ASSERT_EQ(siennes.size(), 3u);
  for (const std::uint32_t n : siennes) EXPECT_EQ(RRE::Unite().Vue()[n].PointeurMatiere, ecole_.Maths);
  TFicheGrilleRencontre& f = grille.Affichage;
  QWidget& hote = grille.Hote;
  TGrilleRencontre* g = f.Grille();
  ASSERT_NE(g, nullptr);
  auto& resume = WinRbRct::ResumeSelectionRencontres();
  WinRbRct::ReinitialiserResume(resume, session);
  for (const std::uint32_t n : siennes) WinRbRct::AjouterRencontreAuResume(n, resume);
  f.MontrerFiche();
  TFicheRencontre& fiche = FicRubriqueRencontre::Fiche();
  ASSERT_TRUE(fiche.isVisible());
  auto rangDe = [&](std::uint8_t genre, std::uint32_t element) {
    for (std::size_t i = 0; i < fiche.Lignes().size(); ++i)
      if (fiche.Lignes()[i].Genre == genre && fiche.Lignes()[i].Element == element)
        return static_cast<int>(i);
    return -1;
  };

  // A double click on the subject: French chosen, the three meetings change
  // and the sheet counts them under their new subject.
  const int maths = rangDe(ResumeMatiere, ecole_.Maths);
  ASSERT_GE(maths, 0);
  // The program's pop-up, titled for the sheet, opens over it.
  std::uint32_t choix = ecole_.Francais;
  std::string titre, annuler;
  QRect pres;
  FicChoixRessourcesRencontre::Services.ChoisirMatiere = [&](const std::string& t,
                                                             const std::string& a, const QRect& r) {
    titre = t;
    annuler = a;
    pres = r;
    return choix;
  };
  const QRect surLaFiche = fiche.frameGeometry();
  emit fiche.ListeElements->cellDoubleClicked(maths, 0);
  QApplication::processEvents();
  EXPECT_EQ(titre, Traduction::Traduire("FicRubriqueRencontreSelecMatiere"));
  EXPECT_EQ(annuler, Traduction::Traduire("FicRubriqueRencontreAnnuler"));
  EXPECT_EQ(pres, surLaFiche);
  EXPECT_TRUE(fiche.isVisible());
  for (const std::uint32_t n : siennes) EXPECT_EQ(RRE::Unite().Vue()[n].PointeurMatiere, ecole_.Francais);
  EXPECT_EQ(rangDe(ResumeMatiere, ecole_.Maths), -1);
  const int francais = rangDe(ResumeMatiere, ecole_.Francais);
  ASSERT_GE(francais, 0);
  EXPECT_EQ(fiche.Lignes()[static_cast<std::size_t>(francais)].Nombre, "3");
  // Cancelled, nothing changes.
  choix = 0;
  emit fiche.ListeElements->cellDoubleClicked(francais, 0);
  QApplication::processEvents();
  for (const std::uint32_t n : siennes) EXPECT_EQ(RRE::Unite().Vue()[n].PointeurMatiere, ecole_.Francais);

  // A student dragged out of the sheet: the label follows, green over the
  // grid; dropped beside it nothing happens, dropped on it the student
  // becomes the one chosen in the students list.
  std::uint32_t eleve = 0;
  for (const auto& l : fiche.Lignes())
    if (l.Genre == ResumeEleve && l.Element != 0) eleve = l.Element;
  ASSERT_NE(eleve, 0u);
  QWidget* vue = fiche.ListeElements->viewport();
  const int ligne = rangDe(ResumeEleve, eleve);
  fiche.ListeElements->scrollToItem(fiche.ListeElements->item(ligne, 0));
  const QPoint prise = fiche.ListeElements->visualItemRect(fiche.ListeElements->item(ligne, 0)).center();
  auto envoyer = [&](QEvent::Type type, QPoint global, Qt::MouseButtons boutons) {
    QMouseEvent e(type, QPointF(vue->mapFromGlobal(global)), QPointF(global), Qt::LeftButton, boutons,
                  Qt::NoModifier);
    QApplication::sendEvent(vue, &e);
  };
  const QPoint surGrille = g->mapToGlobal(QPoint(g->width() / 2, g->height() / 2));
  const QPoint dehors = hote.mapToGlobal(QPoint(-400, -400));
  Traces::ViderListe(WinAffichage::InfosListe(4).Selection);
  envoyer(QEvent::MouseButtonPress, vue->mapToGlobal(prise), Qt::LeftButton);
  envoyer(QEvent::MouseMove, dehors, Qt::LeftButton);
  EXPECT_TRUE(fiche.Fantome->isVisible());
  EXPECT_TRUE(fiche.Fantome->styleSheet().contains(QStringLiteral("#ff0000")));
  envoyer(QEvent::MouseButtonRelease, dehors, Qt::NoButton);
  EXPECT_FALSE(fiche.Fantome->isVisible());
  EXPECT_EQ(WinAffichage::InfosListe(4).Selection.Nombre, 0u);
  f.MontrerFiche();
  envoyer(QEvent::MouseButtonPress, vue->mapToGlobal(prise), Qt::LeftButton);
  envoyer(QEvent::MouseMove, surGrille, Qt::LeftButton);
  EXPECT_TRUE(fiche.Fantome->styleSheet().contains(QStringLiteral("#008000")));
  envoyer(QEvent::MouseButtonRelease, surGrille, Qt::NoButton);
  ASSERT_EQ(WinAffichage::InfosListe(4).Selection.Nombre, 1u);
  EXPECT_EQ(WinAffichage::InfosListe(4).Selection.Valeur(1), eleve);
}

TEST_F(EcransRencontres, ThePickedBlocksEdgesShowTheHandleCursors) {
  const std::uint32_t session = SoireeDes6AEt5B();
  ASSERT_NE(session, 0u);
  GrilleDeDupontPlacee grille(session, ecole_.Dupont);
  ASSERT_FALSE(grille.Siennes.empty());
  const std::uint32_t r = grille.Siennes.front();
  TGrilleRencontre* g = grille.Affichage.Grille();
  ASSERT_NE(g, nullptr);
  ASSERT_NE(g->FormeDe(r), nullptr);
  Clic(g->FormeDe(r));
  if (!g->BlocCourant()) Clic(g->FormeDe(r));
  ASSERT_NE(g->BlocCourant(), nullptr);
  TBlocShapeRencontre* courant = g->FormeCourante();
  const int x = courant->width() / 2;
  Souris(courant, QEvent::MouseMove, QPoint(x, courant->height() / 2));
  EXPECT_NE(courant->cursor().shape(), Qt::BitmapCursor);
  // Its bottom edge, with room below it before the next meeting: a handle.
  Souris(courant, QEvent::MouseMove, QPoint(x, courant->height() - 2));
  EXPECT_EQ(courant->cursor().shape(), Qt::BitmapCursor);
  Souris(courant, QEvent::MouseMove, QPoint(x, courant->height() / 2));
  EXPECT_NE(courant->cursor().shape(), Qt::BitmapCursor);
  // The three drawings differ.
  const QImage bas = FicGrilleRencontre::CurseurPoignee(3).pixmap().toImage();
  const QImage haut = FicGrilleRencontre::CurseurPoignee(4).pixmap().toImage();
  const QImage deux = FicGrilleRencontre::CurseurPoignee(5).pixmap().toImage();
  EXPECT_NE(bas, haut);
  EXPECT_NE(bas, deux);
  EXPECT_NE(haut, deux);
}

TEST_F(EcransRencontres, MeetingsOnTopOfEachOtherShowAsAConflict) {
  const std::uint32_t session = SoireeDes6AEt5B();
  ASSERT_NE(session, 0u);
  // Two of Dupont's meetings written over each other (as a base may hold
  // them), the third alone.
  std::vector<std::uint32_t> siennes;
  RRE::ParcourirRencontresDuProfesseurDansLaSession(session, ecole_.Dupont, [&] {
    siennes.push_back(RRE::Unite().NumeroCourant());
    return false;
  });
  ASSERT_GE(siennes.size(), 3u);
  const std::int32_t places[3] = {17 * 60 + 5, 17 * 60 + 10, 17 * 60 + 40};
  for (std::size_t i = 0; i < 3; ++i) {
    ASSERT_TRUE(RRE::AllerALaRencontre(siennes[i]));
    RRE::Unite().Tampon()->Place = places[i];
    RRE::Unite().Tampon()->Etat = Pose;
    ASSERT_TRUE(Xi::Modifier(RRE::Unite().Handle()));
  }
  TCompositionAffichage composition;
  composition.GenreListe = WinAffRencontre::GenreProfesseurs;
  WinAffichage::DefinirCompositionCourante(&composition);
  Traces::InsererTrie(ecole_.Dupont, WinAffichage::InfosListe(2).Selection);
  QWidget hote;
  hote.resize(900, 900);
  TFicheGrilleRencontre f;
  f.PanneauPrincipal()->setParent(&hote);
  f.PanneauPrincipal()->setGeometry(0, 0, 900, 900);
  hote.show();
  f.Entrer();
  ASSERT_NE(f.Grille(), nullptr);
  TBlocShapeRencontre* conflit = f.Grille()->FormeDe(siennes[0]);
  TBlocShapeRencontre* seule = f.Grille()->FormeDe(siennes[2]);
  ASSERT_NE(conflit, nullptr);
  ASSERT_NE(seule, nullptr);
  EXPECT_EQ(conflit, f.Grille()->FormeDe(siennes[1]));
  EXPECT_EQ(conflit->Bloc().NombreRencontres(), 2u);
  // The lone meeting is filled with its wish's colour; the conflict is
  // hatched in black, not painted as its first meeting.
  auto part = [](QWidget* w, QRgb couleur) {
    const QImage i = w->grab().toImage();
    int n = 0;
    for (int y = 0; y < i.height(); ++y)
      for (int x = 0; x < i.width(); ++x) n += (i.pixel(x, y) & 0xFFFFFF) == (couleur & 0xFFFFFF);
    return static_cast<double>(n) / std::max(1, i.width() * i.height());
  };
  const QRgb voeu = VersQColor(WinRencontre::CouleurVoeu(Souhaitee)).rgb();
  EXPECT_GT(part(seule, voeu), 0.5);
  EXPECT_LT(part(conflit, voeu), 0.05);
  EXPECT_GT(part(conflit, qRgb(0, 0, 0)), 0.05);
  f.Sortir();
  WinAffichage::DefinirCompositionCourante(nullptr);
}

// The whole session at a glance: the planning of every teacher grouped by
// room or by name and kept to a class, the table of the families by
// teacher, then an extraction replaced, added to and taken from in the
// dialog, and a calculation that places only the extracted meetings.
TEST_F(EcransRencontres, AWholeSessionPlannedTabledExtractedAndCalculated) {
  const std::uint32_t session = SoireeDes6AEt5B();
  ASSERT_NE(session, 0u);
  ASSERT_TRUE(WinSalle::CreerSalle("B12"));
  const std::uint32_t b12 = WinSalle::Unite().NumeroCourant();
  // Martin and Bernard share B12; Dupont has no room.
  ASSERT_TRUE(
      WinRelationSessionRencontreProfSalle::AffecterSalleAuProfesseur(ecole_.Martin, session, b12));
  ASSERT_TRUE(WinRelationSessionRencontreProfSalle::AffecterSalleAuProfesseur(ecole_.Bernard,
                                                                              session, b12));
  WinAffRencontre::ClasseRencontreCourante() = 0;
  auto noms = [](const std::vector<TColonneProfesseurRencontre>& c) {
    std::string t;
    for (const auto& x : c) t += WinProfesseur::Unite().Vue()[x.Professeur].Nom.str() + ";";
    return t;
  };

  // Rencontres › Rencontres › Planning.
  QWidget hote;
  hote.resize(1000, 800);
  TFichePlanningRencontre planning;
  planning.PanneauPrincipal()->setParent(&hote);
  planning.PanneauPrincipal()->setGeometry(0, 0, 1000, 800);
  hote.show();
  FicAffPlanningRencontre::RegrouperParSalle = true;
  planning.Entrer();
  EXPECT_TRUE(WinAffRencontre::AffichagePlanningRencontreActif);
  ASSERT_NE(planning.Grille(), nullptr);
  EXPECT_EQ(planning.Grille()->ColCount(), 3);
  EXPECT_EQ(planning.Grille()->RowCount(), 120);
  EXPECT_TRUE(planning.ListeTitrePlanning->isVisible());
  EXPECT_TRUE(planning.ListeTitrePlanning->ParSalle);
  // Grouped: the two of B12 side by side, Dupont under the default room.
  const std::string groupes = noms(planning.LignesPlanning());
  EXPECT_TRUE(groupes == "Bernard;Martin;Dupont;" || groupes == "Dupont;Bernard;Martin;")
      << groupes;
  // A meeting placed shows as a block in its teacher's column.
  std::uint32_t r = 0;
  RRE::ParcourirRencontresDuProfesseurDansLaSession(session, ecole_.Martin, [&] {
    r = RRE::Unite().NumeroCourant();
    return true;
  });
  ASSERT_TRUE(RRE::AllerALaRencontre(r));
  ASSERT_TRUE(WinCalculRencontres::PlacerRencontreCourante(Pose, 17 * 60 + 30, true, nullptr));
  planning.Actualiser(0);
  ASSERT_EQ(planning.Grille()->Formes().size(), 1u);
  // The selection keeps only what the planning shows: a meeting still to
  // place, selected with the placed one, is dropped when it is drawn again.
  std::uint32_t aPlacer = 0;
  RRE::ParcourirRencontresDeLaSession(session, [&] {
    const std::uint32_t n = RRE::Unite().NumeroCourant();
    if (n != r && RRE::PlaceRencontre(n) >= RRE::PasDePlace) aPlacer = n;
    return aPlacer != 0;
  });
  ASSERT_NE(aPlacer, 0u);
  auto& resume = WinRbRct::ResumeSelectionRencontres();
  WinRbRct::ReinitialiserResume(resume, session);
  WinRbRct::AjouterRencontreAuResume(aPlacer, resume);
  WinRbRct::AjouterRencontreAuResume(r, resume);
  planning.Actualiser(0);
  EXPECT_EQ(resume.Rencontres, std::vector<std::uint32_t>{r});
  WinRbRct::ReinitialiserResume(resume, session);
  // Not grouped: by name.
  planning.CheckBoxRegroupement->click();
  EXPECT_FALSE(FicAffPlanningRencontre::RegrouperParSalle);
  EXPECT_EQ(noms(planning.LignesPlanning()), "Bernard;Dupont;Martin;");
  EXPECT_FALSE(planning.ListeTitrePlanning->ParSalle);
  // The class filter of the chooser: 5B meets Bernard only.
  WinAffRencontre::ClasseRencontreCourante() = ecole_.c5B;
  planning.Actualiser(0);
  EXPECT_EQ(noms(planning.LignesPlanning()), "Bernard;");
  EXPECT_EQ(planning.Grille()->ColCount(), 1);
  WinAffRencontre::ClasseRencontreCourante() = 0;
  planning.Sortir();
  EXPECT_FALSE(WinAffRencontre::AffichagePlanningRencontreActif);

  // Rencontres › Rencontres › Tableau: a row per family, a column per teacher.
  TFicheTableRencontre table;
  table.PanneauPrincipal()->setParent(&hote);
  table.PanneauPrincipal()->setGeometry(0, 0, 1000, 800);
  FicAffTableRencontre::RegrouperParSalleTable = false;
  table.Entrer();
  ASSERT_EQ(table.Table().Colonnes.size(), 3u);
  ASSERT_EQ(table.Table().Lignes.size(), 6u);
  EXPECT_EQ(table.Table().Lignes[0].NomEleve, "Eleve1 E");
  EXPECT_EQ(noms(table.Table().Colonnes), "Bernard;Dupont;Martin;");
  // Martin's placed meeting shows its time in its family's row.
  bool vu = false;
  for (const auto& l : table.Table().Lignes)
    for (std::size_t c = 0; c < 3; ++c) {
      const auto v = l.RencontresDeLaColonne(static_cast<std::uint32_t>(c));
      if (!v.empty() && v.front() == r) {
        EXPECT_EQ(WinTableRencontre::TexteCellule(v), "17:30");
        vu = true;
      }
    }
  EXPECT_TRUE(vu);
  table.CheckBoxRegroupement->click();
  EXPECT_TRUE(FicAffTableRencontre::RegrouperParSalleTable);
  EXPECT_EQ(table.TableRencontre->GetColCount(), 4);
  table.Sortir();

  // Extraction: Dupont's meetings, then Bernard's added, then Dupont's taken out.
  auto extraites = [&] {
    std::vector<std::uint32_t> profs;
    RRE::ParcourirRencontresDeLaSession(session, [&] {
      const TRencontre& x = *RRE::Unite().Tampon();
      if (x.EstExtraite) profs.push_back(x.PointeurProfesseur);
      return false;
    });
    std::sort(profs.begin(), profs.end());
    profs.erase(std::unique(profs.begin(), profs.end()), profs.end());
    return profs;
  };
  auto extraire = [&](std::uint32_t prof, int bouton) {
    TFicheExtractionRencontres f;
    f.AjouterRessources(ResumeProfesseur, {prof});
    ASSERT_EQ(f.Listes[1]->count(), 1);
    (bouton == 0 ? f.BtnExtraire : bouton == 1 ? f.BtnAjouter : f.BtnEnlever)->click();
    EXPECT_EQ(f.ModalResult(), mrOk);
  };
  extraire(ecole_.Dupont, 0);
  EXPECT_EQ(extraites(), std::vector<std::uint32_t>{ecole_.Dupont});
  extraire(ecole_.Bernard, 1);
  EXPECT_EQ(extraites(), (std::vector<std::uint32_t>{std::min(ecole_.Dupont, ecole_.Bernard),
                                                     std::max(ecole_.Dupont, ecole_.Bernard)}));
  extraire(ecole_.Dupont, 2);
  EXPECT_EQ(extraites(), std::vector<std::uint32_t>{ecole_.Bernard});
  // Cancelling changes nothing.
  {
    TFicheExtractionRencontres f;
    f.BtnAnnuler->click();
    EXPECT_EQ(f.ModalResult(), mrCancel);
  }
  EXPECT_EQ(extraites(), std::vector<std::uint32_t>{ecole_.Bernard});

  // The calculation places Bernard's meetings only.
  MessagesTraites messages;
  struct : IObservateurCalculRencontres {
    void Progression(int) override {}
    bool Interrompu() override { return false; }
  } o;
  WinCalculRencontres::CalculateurRencontres().PlacerRencontresDeLaSession(session, o, true);
  RRE::ParcourirRencontresDeLaSession(session, [&] {
    const TRencontre& x = *RRE::Unite().Tampon();
    if (x.PointeurProfesseur == ecole_.Bernard) {
      EXPECT_TRUE(RRE::EstPlacee(x.Etat));
    } else if (RRE::Unite().NumeroCourant() != r) {
      EXPECT_FALSE(RRE::EstPlacee(x.Etat));
    }
    return false;
  });
}

// The item chosen in a resources list stays chosen while others are added,
// goes with the Delete key, and choosing it again in the selection window
// drops the mark and adds nothing; the subjects list marks nothing.
TEST_F(EcransRencontres, TheExtractionDialogsMarkedResource) {
  ASSERT_NE(SoireeDes6AEt5B(), 0u);
  TFicheExtractionRencontres f;
  QListWidget* profs = f.Listes[ResumeProfesseur];
  auto noms = [&] {
    std::vector<std::uint32_t> v;
    for (int i = 0; i < profs->count(); ++i) v.push_back(profs->item(i)->data(Qt::UserRole).toUInt());
    std::sort(v.begin(), v.end());
    return v;
  };
  auto ligne = [&](std::uint32_t prof) {
    for (int i = 0; i < profs->count(); ++i)
      if (profs->item(i)->data(Qt::UserRole).toUInt() == prof) return i;
    return -1;
  };
  auto courant = [&]() -> std::uint32_t {
    return profs->currentItem() ? profs->currentItem()->data(Qt::UserRole).toUInt() : 0;
  };
  using M = TFicheExtractionRencontres::TElementMarque;
  f.AjouterRessources(ResumeProfesseur, {ecole_.Dupont, ecole_.Bernard});
  ASSERT_EQ(profs->count(), 2);
  EXPECT_FALSE(f.ElementMarque().has_value());
  profs->setCurrentRow(ligne(ecole_.Dupont));
  EXPECT_EQ(f.ElementMarque(), (M{ResumeProfesseur, ecole_.Dupont}));
  // Another teacher added: Dupont still chosen.
  f.AjouterRessources(ResumeProfesseur, {ecole_.Martin});
  EXPECT_EQ(profs->count(), 3);
  EXPECT_EQ(courant(), ecole_.Dupont);
  // Dupont chosen again in the window: the mark goes, nothing is added.
  f.AjouterRessources(ResumeProfesseur, {ecole_.Dupont});
  EXPECT_FALSE(f.ElementMarque().has_value());
  EXPECT_EQ(profs->count(), 3);
  EXPECT_EQ(courant(), 0u);
  // A subject chosen marks nothing.
  f.AjouterRessources(ResumeMatiere, {ecole_.Maths});
  ASSERT_EQ(f.Listes[ResumeMatiere]->count(), 1);
  f.Listes[ResumeMatiere]->setCurrentRow(0);
  EXPECT_FALSE(f.ElementMarque().has_value());
  // Bernard chosen and deleted: only he goes.
  profs->setCurrentRow(ligne(ecole_.Bernard));
  EXPECT_EQ(f.ElementMarque(), (M{ResumeProfesseur, ecole_.Bernard}));
  QKeyEvent suppr(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QApplication::sendEvent(profs, &suppr);
  std::vector<std::uint32_t> restent{ecole_.Dupont, ecole_.Martin};
  std::sort(restent.begin(), restent.end());
  EXPECT_EQ(noms(), restent);
  EXPECT_FALSE(f.ElementMarque().has_value());
}

// The classes of a session and the resources of an extraction are chosen
// in the program's selection pop-up: the classes not taking part yet in
// name order (a text typed going to the first class not before it), the
// teachers but the default ones; the rows chosen are linked to the session
// with their meetings, or added to the extraction; a pop-up cancelled adds
// nothing.
TEST_F(EcransRencontres, ASessionsClassesAndTheExtractionsResourcesAreChosenInTheSelectionPopUp) {
  namespace AR = WinAffRessource;
  ASSERT_TRUE(RSR::CreerSessionRencontre("Soirée", 17 * 60, 120,
                                         WinPreference::InfosBaseCourante().DateDebutAnnee + 31, 10,
                                         WinPeriode::NumeroPeriodeAnneeComplete()));
  const std::uint32_t session = RSR::Unite().NumeroCourant();
  RSR::SessionRencontreCourante() = session;
  ASSERT_TRUE(WinRelationClasseSessionRencontre::CreerRelationClasseSessionRencontre(ecole_.c5B, session));
  struct Vu {
    std::string Titre, Annuler;
    std::vector<std::pair<std::string, int>> Colonnes;
    std::vector<std::string> Lignes;
    std::uint32_t Tape = 0;
  } vu;
  std::function<std::vector<std::uint32_t>(const Vu&)> repondre;
  const auto ancien = AR::ServicesModification.ChoisirPlusieurs;
  AR::ServicesModification.ChoisirPlusieurs = [&](const AR::TChoixParametre& c) {
    vu = Vu{c.Titre, c.TexteAnnuler, c.Colonnes, {}, 0};
    for (std::uint32_t i = 0; i < c.NombreLignes; ++i) vu.Lignes.push_back(c.Texte(i, 0));
    if (c.Parseur) vu.Tape = c.Parseur("6");
    return repondre(vu);
  };
  struct Garde {
    std::function<std::vector<std::uint32_t>(const AR::TChoixParametre&)> a;
    ~Garde() { AR::ServicesModification.ChoisirPlusieurs = a; }
  } garde{ancien};
  const auto rang = [](const Vu& v, const std::string& texte) -> std::uint32_t {
    for (std::size_t i = 0; i < v.Lignes.size(); ++i)
      if (v.Lignes[i] == texte) return static_cast<std::uint32_t>(i + 1);
    return 0;
  };

  QWidget hote;
  TFicheAffListeClasseSessionRencontre liste(&hote);
  repondre = [](const Vu&) { return std::vector<std::uint32_t>{}; };
  EXPECT_FALSE(liste.AjouterClassesSession(QRect()));
  EXPECT_FALSE(WinRelationClasseSessionRencontre::ClasseDansSessionRencontre(ecole_.c6A, session));
  const std::string nom6A = WinClasse::Unite().Vue().Si(ecole_.c6A)->Nom.str();
  const std::string nom5B = WinClasse::Unite().Vue().Si(ecole_.c5B)->Nom.str();
  repondre = [&](const Vu& v) { return std::vector<std::uint32_t>{rang(v, nom6A)}; };
  EXPECT_TRUE(liste.AjouterClassesSession(QRect()));
  EXPECT_EQ(vu.Titre, Traduction::Traduire("FicAffListeClasseSessionRencontreClasses"));
  EXPECT_EQ(vu.Annuler, Traduction::Traduire("FicAffListeClasseSessionRencontreFermer"));
  EXPECT_EQ(vu.Colonnes, (std::vector<std::pair<std::string, int>>{{"1", 138}}));
  EXPECT_EQ(rang(vu, nom5B), 0u);
  ASSERT_NE(rang(vu, nom6A), 0u);
  EXPECT_TRUE(std::is_sorted(vu.Lignes.begin(), vu.Lignes.end(), [](const std::string& a, const std::string& b) {
    return ComparerTexteLocale(a, b, true) < 0;
  }));
  ASSERT_GE(vu.Tape, 1u);
  EXPECT_GE(ComparerTexteLocale(vu.Lignes[vu.Tape - 1], "6", true), 0);
  if (vu.Tape > 1) {
    EXPECT_LT(ComparerTexteLocale(vu.Lignes[vu.Tape - 2], "6", true), 0);
  }
  EXPECT_TRUE(WinRelationClasseSessionRencontre::ClasseDansSessionRencontre(ecole_.c6A, session));
  EXPECT_GT(RRE::NombreDeRencontresDeLaSession(session), 0u);

  TFicheExtractionRencontres f;
  const std::string dupont = WinProfesseur::LibelleProfesseur(ecole_.Dupont, 2);
  const std::string martin = WinProfesseur::LibelleProfesseur(ecole_.Martin, 2);
  repondre = [&](const Vu& v) { return std::vector<std::uint32_t>{rang(v, dupont), rang(v, martin)}; };
  f.BtnAjouterRessource[ResumeProfesseur]->click();
  EXPECT_EQ(vu.Titre, Traduction::Traduire("FicExtRencontreProfesseurs"));
  EXPECT_EQ(vu.Colonnes, (std::vector<std::pair<std::string, int>>{{"1", 120}}));
  EXPECT_EQ(rang(vu, WinProfesseur::LibelleProfesseur(WinProfesseur::NumeroProfesseurParDefaut(), 2)), 0u);
  QListWidget* profs = f.Listes[ResumeProfesseur];
  std::vector<std::uint32_t> ajoutes;
  for (int i = 0; i < profs->count(); ++i) ajoutes.push_back(profs->item(i)->data(Qt::UserRole).toUInt());
  std::sort(ajoutes.begin(), ajoutes.end());
  std::vector<std::uint32_t> attendus{ecole_.Dupont, ecole_.Martin};
  std::sort(attendus.begin(), attendus.end());
  EXPECT_EQ(ajoutes, attendus);
  repondre = [](const Vu&) { return std::vector<std::uint32_t>{}; };
  f.BtnAjouterRessource[ResumeSalle]->click();
  EXPECT_EQ(f.Listes[ResumeSalle]->count(), 0);
}

// The unavailability display beside the teachers list shows and paints the
// selected teachers'; hosted in the guardian tabs of Parents et élèves, the
// parent of the tab chosen, or both addressed together.
TEST_F(EcransRencontres, TeachersAndParentsUnavailabilitiesFromTheirTabs) {
  const std::uint32_t session = SoireeDes6AEt5B();
  ASSERT_NE(session, 0u);
  TCompositionAffichage composition;
  composition.GenreListe = WinAffRencontre::GenreProfesseurs;
  WinAffichage::DefinirCompositionCourante(&composition);
  Traces::InsererTrie(ecole_.Dupont, WinAffichage::InfosListe(2).Selection);
  {
    TFicheAffIndisponibiliteRencontre profs;
    profs.Entrer();
    EXPECT_EQ(profs.GenreIndisponibilite(), GenreProfesseur);
    ASSERT_EQ(profs.Elements(), std::vector<std::uint32_t>{ecole_.Dupont});
    EXPECT_FALSE(profs.GBDureeInterRencontres->isVisibleTo(profs.PanelIndispoRencontre));
    // The teacher's title, not the session's pauses.
    EXPECT_EQ(profs.PanelTitreGrille->GetCaption().find(
                  Traduction::Traduire("FicAffGrilleIndisponibiliteRencontrePauses")),
              std::string::npos);
    profs.Peindre(0, 10);
    TGardePosition garde(WinDisponibiliteRencontre::Unite());
    ASSERT_TRUE(WinDisponibiliteRencontre::AllerALaDisponibiliteRencontre(session, GenreProfesseur,
                                                                          ecole_.Dupont));
    const TMinutesJour& m = WinDisponibiliteRencontre::Unite().Tampon()->MinutesIndisponibles;
    EXPECT_TRUE(WinDisponibiliteRencontre::MinuteIndisponible(m, 17 * 60 + 14));
    EXPECT_FALSE(WinDisponibiliteRencontre::MinuteIndisponible(m, 17 * 60 + 15));
    profs.Sortir();
  }

  // Parents et élèves: Eleve1 chosen.
  std::uint32_t eleve = 0;
  WinEleve::Unite().Parcourir(WinEleve::IndexNomPrenomDate, [&] {
    if (WinEleve::Unite().Tampon()->Nom.vue() == "Eleve1")
      eleve = WinEleve::Unite().NumeroCourant();
    return eleve != 0;
  });
  ASSERT_NE(eleve, 0u);
  const std::uint32_t mere = WinResponsable::NumeroResponsable1DeLEleve(eleve);
  const std::uint32_t pere = WinResponsable::NumeroResponsable2DeLEleve(eleve);
  composition.GenreListe = WinAffRencontre::GenreEleves;
  Traces::InsererTrie(eleve, WinAffichage::InfosListe(4).Selection);
  TFicheAffichageOngletResponsable onglets(TGenreOngletResponsable::Disponibilite);
  const std::uint8_t avant = WinResponsable::GenreResponsablesRencontre;
  struct TCas {
    std::uint8_t Genre;
    std::vector<std::uint32_t> Parents;
  };
  for (const TCas& cas : {TCas{1, {mere}}, TCas{2, {pere}}, TCas{3, {mere, pere}}}) {
    WinResponsable::GenreResponsablesRencontre = cas.Genre;
    onglets.Entrer();
    auto* hebergee = dynamic_cast<TFicheAffIndisponibiliteRencontre*>(onglets.AffichageHeberge());
    ASSERT_NE(hebergee, nullptr) << int(cas.Genre);
    EXPECT_EQ(hebergee->GenreIndisponibilite(), GenreResponsable);
    EXPECT_EQ(hebergee->Elements(), cas.Parents) << int(cas.Genre);
    if (cas.Genre == 3) {
      EXPECT_NE(hebergee->PanelTitreGrille->GetCaption().find(
                    Traduction::Traduire("FicAffGrilleIndisponibiliteRencontreEtDe")),
                std::string::npos);
    }
    onglets.Sortir();
  }
  // The father's tab painted: his minutes only.
  WinResponsable::GenreResponsablesRencontre = 2;
  onglets.Entrer();
  auto* hebergee = dynamic_cast<TFicheAffIndisponibiliteRencontre*>(onglets.AffichageHeberge());
  ASSERT_NE(hebergee, nullptr);
  hebergee->Peindre(60, 60);
  {
    TGardePosition garde(WinDisponibiliteRencontre::Unite());
    EXPECT_TRUE(
        WinDisponibiliteRencontre::AllerALaDisponibiliteRencontre(session, GenreResponsable, pere));
    EXPECT_FALSE(
        WinDisponibiliteRencontre::AllerALaDisponibiliteRencontre(session, GenreResponsable, mere));
  }
  onglets.Sortir();
  // On screen the tab's layout sizes the lent grid: it fills the tab, not the
  // size the grid's panel was made with.
  onglets.resize(900, 600);
  onglets.show();
  onglets.Entrer();
  onglets.DefinirEmplacement(TypeTailleAffichage{}, TRectAffichage{0, 0, 900, 600});
  QCoreApplication::sendPostedEvents();
  hebergee = dynamic_cast<TFicheAffIndisponibiliteRencontre*>(onglets.AffichageHeberge());
  ASSERT_NE(hebergee, nullptr);
  EXPECT_GT(hebergee->PanelIndispoRencontre->width(), 600);
  EXPECT_EQ(hebergee->PanelTitreGrille->width(), hebergee->PanelIndispoRencontre->width());
  EXPECT_EQ(hebergee->GrilleDisponibilite->width(), hebergee->PanelIndispoRencontre->width());
  onglets.Sortir();
  onglets.hide();
  WinResponsable::GenreResponsablesRencontre = avant;
  Traces::ViderListe(WinAffichage::InfosListe(4).Selection);
  Traces::ViderListe(WinAffichage::InfosListe(2).Selection);
  WinAffichage::DefinirCompositionCourante(nullptr);
}

// The wishes and the meetings of Parents et élèves are hosted in the
// guardian tabs: a tab shows the meetings of its guardian only (here
// parents who meet apart, each with their own meetings), both guardians
// together without tabs; a click on a tab turns the whole work group to that
// guardian, what the prints refill the list with included.
// The students list decides the guardian side: a family meeting separately
// is seen one parent at a time, from its first parent, and keeps the parent
// chosen from display to display; another student shows both together.
TEST_F(EcransRencontres, TheStudentsListOpensAFamilyMeetingSeparatelyOnItsFirstParent) {
  std::uint32_t eleve = 0, seul = 0;
  WinEleve::Unite().Parcourir(WinEleve::IndexNomPrenomDate, [&] {
    const std::string nom(WinEleve::Unite().Tampon()->Nom.vue());
    if (nom == "Eleve1") eleve = WinEleve::Unite().NumeroCourant();
    if (nom == "Eleve2") seul = WinEleve::Unite().NumeroCourant();
    return false;
  });
  ASSERT_NE(eleve, 0u);
  ASSERT_NE(seul, 0u);
  ASSERT_TRUE(WinResponsablesEleve::AllerAuxResponsablesDeLEleve(eleve));
  ASSERT_TRUE(WinResponsablesEleve::ModifierRencontresSepareesResponsablesEleveCourant(true));
  ASSERT_NE(SoireeDes6AEt5B(), 0u);
  TCompositionAffichage composition;
  composition.GenreListe = WinAffRencontre::GenreEleves;
  WinAffichage::DefinirCompositionCourante(&composition);
  const std::uint8_t avant = WinResponsable::GenreResponsablesRencontre;
  std::uint8_t& cote = WinResponsable::GenreResponsablesRencontre;
  cote = 3;
  TListeNumeros& selection = WinAffichage::InfosListe(4).Selection;
  TFicheEleveRencontre liste;
  Traces::InsererTrie(eleve, selection);
  liste.Actualiser(0);
  EXPECT_EQ(cote, 1);
  cote = 2;  // the second parent's tab clicked
  liste.Actualiser(0);
  EXPECT_EQ(cote, 2);
  Traces::ViderListe(selection);
  Traces::InsererTrie(seul, selection);
  liste.Actualiser(0);
  EXPECT_EQ(cote, 3);
  cote = avant;
  Traces::ViderListe(selection);
  WinAffichage::DefinirCompositionCourante(nullptr);
}

TEST_F(EcransRencontres, ParentsWishesAndMeetingsFollowTheGuardianTab) {
  std::uint32_t eleve = 0, seul = 0;
  WinEleve::Unite().Parcourir(WinEleve::IndexNomPrenomDate, [&] {
    const std::string nom(WinEleve::Unite().Tampon()->Nom.vue());
    if (nom == "Eleve1") eleve = WinEleve::Unite().NumeroCourant();
    if (nom == "Eleve2") seul = WinEleve::Unite().NumeroCourant();
    return false;
  });
  ASSERT_NE(eleve, 0u);
  ASSERT_NE(seul, 0u);
  ASSERT_TRUE(WinResponsablesEleve::AllerAuxResponsablesDeLEleve(eleve));
  ASSERT_TRUE(WinResponsablesEleve::ModifierRencontresSepareesResponsablesEleveCourant(true));
  ASSERT_NE(SoireeDes6AEt5B(), 0u);
  const std::uint32_t mere = WinResponsable::NumeroResponsable1DeLEleve(eleve);
  const std::uint32_t pere = WinResponsable::NumeroResponsable2DeLEleve(eleve);
  ASSERT_NE(mere, 0u);
  ASSERT_NE(pere, 0u);
  TCompositionAffichage composition;
  composition.GenreListe = WinAffRencontre::GenreEleves;
  WinAffichage::DefinirCompositionCourante(&composition);
  Traces::InsererTrie(eleve, WinAffichage::InfosListe(4).Selection);
  // The students list's items are the students, as the program's students
  // list says (the tabs name the guardians of the first one).
  TypeInfosListe& infosEleves = WinAffichage::InfosListe(4);
  const auto versRessourceAvant = infosEleves.ElementVersRessource;
  infosEleves.ElementVersRessource = [](std::uint32_t e, std::uint32_t& n, std::uint32_t& g) {
    n = e;
    g = 0;
    return e != 0;
  };
  const std::uint8_t avant = WinResponsable::GenreResponsablesRencontre;
  // The parents linked to the rows of the meetings list store.
  const auto parentsDesLignes = [] {
    std::vector<std::uint32_t> v;
    for (std::size_t k = 0; k < WinAffRencontre::NombreLignesRencontres(); ++k) {
      const TLigneRencontre& l = WinAffRencontre::LigneRencontre(k);
      for (const std::uint32_t p : {l.Responsable1, l.Responsable2})
        if (p != 0) v.push_back(p);
    }
    std::sort(v.begin(), v.end());
    return v;
  };
  struct TCas {
    std::uint8_t Cote;
    std::vector<std::uint32_t> Parents;  // one per meeting of Dupont and Martin
  };
  std::vector<std::uint32_t> tous{mere, mere, pere, pere};
  std::sort(tous.begin(), tous.end());
  const TCas cas[] = {{1, {mere, mere}}, {2, {pere, pere}}, {3, tous}};
  struct TGenre {
    TGenreOngletResponsable Genre;
    const char* Classe;
  };
  for (const TGenre g :
       {TGenre{TGenreOngletResponsable::Desideratas, "TFicheAffichageOngletDesideratasResponsable"},
        TGenre{TGenreOngletResponsable::ListeRencontre,
               "TFicheAffichageOngletListeRencontreResponsable"}}) {
    TFicheAffichageOngletResponsable onglets(g.Genre);
    EXPECT_STREQ(onglets.ClasseFiche(), g.Classe);
    for (const TCas& c : cas) {
      WinResponsable::GenreResponsablesRencontre = c.Cote;
      onglets.Entrer();
      auto* hebergee = dynamic_cast<TFicheAffRencontres*>(onglets.AffichageHeberge());
      ASSERT_NE(hebergee, nullptr) << g.Classe;
      EXPECT_EQ(g.Genre == TGenreOngletResponsable::Desideratas,
                dynamic_cast<TFicheAffDesideratasRencontre*>(hebergee) != nullptr);
      EXPECT_EQ(parentsDesLignes(), c.Parents) << g.Classe << " " << int(c.Cote);
      QWidget* parent = hebergee->PanneauPrincipal()->parentWidget();
      if (c.Cote == 3) {
        // Both together: no tabs, the display in the whole panel.
        EXPECT_TRUE(onglets.PageControlResponsable->isHidden());
        EXPECT_EQ(parent, onglets.PanelAffichageOngletResponsable);
      } else {
        EXPECT_FALSE(onglets.PageControlResponsable->isHidden());
        EXPECT_EQ(onglets.PageControlResponsable->TabIndex(), c.Cote - 1);
        EXPECT_EQ(parent, c.Cote == 1 ? onglets.PanelResponsable1 : onglets.PanelResponsable2);
        EXPECT_EQ(DepuisQString(onglets.PageControlResponsable->tabText(0)),
                  WinResponsable::NomCompletResponsable(mere));
        EXPECT_EQ(DepuisQString(onglets.PageControlResponsable->tabText(1)),
                  WinResponsable::NomCompletResponsable(pere));
      }
      onglets.Sortir();
      EXPECT_EQ(onglets.AffichageHeberge(), nullptr);
    }
    // The mother's tab, then a click on the father's: the hosted display and
    // the list the prints refill after printing both show his meetings.
    WinResponsable::GenreResponsablesRencontre = 1;
    onglets.Entrer();
    EXPECT_EQ(parentsDesLignes(), (std::vector<std::uint32_t>{mere, mere}));
    onglets.PageControlResponsable->setCurrentIndex(1);
    EXPECT_EQ(WinResponsable::GenreResponsablesRencontre, 2);
    EXPECT_EQ(onglets.AffichageHeberge()->PanneauPrincipal()->parentWidget(),
              onglets.PanelResponsable2);
    EXPECT_EQ(parentsDesLignes(), (std::vector<std::uint32_t>{pere, pere}));
    WinAffRencontre::RemplirListeRencontres();
    EXPECT_EQ(parentsDesLignes(), (std::vector<std::uint32_t>{pere, pere}));
    onglets.Sortir();
    // Left, the list no longer follows the tabs.
    EXPECT_FALSE(WinAffRencontre::ListeDansOngletsResponsables);
  }

  // A student without guardian 2: an empty caption on the second tab, whose
  // list is empty rather than said to lack guardians.
  ASSERT_TRUE(WinResponsablesEleve::AllerAuxResponsablesDeLEleve(seul));
  ASSERT_TRUE(WinResponsablesEleve::ModifierResponsable2ResponsablesEleveCourant(0));
  Traces::ViderListe(WinAffichage::InfosListe(4).Selection);
  Traces::InsererTrie(seul, WinAffichage::InfosListe(4).Selection);
  WinResponsable::GenreResponsablesRencontre = 2;
  {
    TFicheAffichageOngletResponsable onglets(TGenreOngletResponsable::ListeRencontre);
    onglets.Entrer();
    auto* hebergee = dynamic_cast<TFicheAffRencontres*>(onglets.AffichageHeberge());
    ASSERT_NE(hebergee, nullptr);
    EXPECT_EQ(DepuisQString(onglets.PageControlResponsable->tabText(0)),
              WinResponsable::NomCompletResponsable(WinResponsable::NumeroResponsable1DeLEleve(seul)));
    EXPECT_TRUE(onglets.PageControlResponsable->tabText(1).isEmpty());
    EXPECT_EQ(WinAffRencontre::NombreLignesRencontres(), 0u);
    EXPECT_TRUE(hebergee->LabelMessage->text().isEmpty());
    // The first guardian's tab has his meetings.
    onglets.PageControlResponsable->setCurrentIndex(0);
    EXPECT_EQ(WinAffRencontre::NombreLignesRencontres(), 2u);
    onglets.Sortir();
  }

  // On screen each hosted display fills the tab that holds it (or the whole
  // display without tabs) and lays its list out at that size.
  for (const TGenreOngletResponsable g :
       {TGenreOngletResponsable::Desideratas, TGenreOngletResponsable::ListeRencontre})
    for (const std::uint8_t cote : {std::uint8_t{1}, std::uint8_t{3}}) {
      WinResponsable::GenreResponsablesRencontre = cote;
      TFicheAffichageOngletResponsable onglets(g);
      onglets.resize(900, 600);
      onglets.show();
      onglets.Entrer();
      onglets.DefinirEmplacement(TypeTailleAffichage{}, TRectAffichage{0, 0, 900, 600});
      QCoreApplication::sendPostedEvents();
      auto* hebergee = dynamic_cast<TFicheAffRencontres*>(onglets.AffichageHeberge());
      ASSERT_NE(hebergee, nullptr);
      QWidget* p = hebergee->PanelAffichage;
      const QWidget* cadre =
          cote == 3 ? onglets.PanelAffichageOngletResponsable : onglets.PanelResponsable1;
      EXPECT_TRUE(p->isVisible());
      EXPECT_EQ(p->size(), cadre->size()) << int(cote);
      EXPECT_GT(p->width(), 600) << int(cote);
      EXPECT_EQ(hebergee->ListeRencontres->height(), p->height() - 28 - 37) << int(cote);
      EXPECT_EQ(hebergee->BtnAjouterRencontre->y(), p->height() - 30) << int(cote);
      // Refreshed under the tab form, the list paints, and keeps the focus
      // its Delete key needs.
      EXPECT_TRUE(hebergee->ListeRencontres->ListeInterne()->updatesEnabled()) << int(cote);
      // (Beside, a control that could take the focus, as the students list.)
      QLineEdit autre(&onglets);
      autre.show();
      onglets.activateWindow();
      QApplication::processEvents();
      hebergee->ListeRencontres->ListeInterne()->setFocus();
      ASSERT_TRUE(hebergee->ListeRencontres->ListeInterne()->hasFocus());
      onglets.Actualiser(0);
      EXPECT_TRUE(hebergee->ListeRencontres->ListeInterne()->hasFocus()) << int(cote);
      onglets.Sortir();
      onglets.hide();
    }
  WinResponsable::GenreResponsablesRencontre = avant;
  infosEleves.ElementVersRessource = versRessourceAvant;
  Traces::ViderListe(WinAffichage::InfosListe(4).Selection);
  WinAffichage::DefinirCompositionCourante(nullptr);
}

// A row of the unplaced meetings chosen with the mouse: its meeting is the
// selection, picked on the grid at its best place, and a double click
// places it there; the page names the teacher only while several teachers
// are selected beside (the grid shows the first).
TEST_F(EcransRencontres, AnUnplacedRowIsPickedOnTheGridAndPlacedThere) {
  const std::uint32_t session = SoireeDes6AEt5B();
  ASSERT_NE(session, 0u);
  std::uint32_t enEchec = 0;
  RRE::ParcourirRencontresDuProfesseurDansLaSession(session, ecole_.Dupont, [&] {
    RRE::ModifierVoeuProfesseurRencontreCourante(Indispensable);
    enEchec = std::max(enEchec, RRE::Unite().NumeroCourant());
    return false;
  });
  // The last one the calculation failed to place.
  ASSERT_TRUE(RRE::AllerALaRencontre(enEchec));
  RRE::ModifierEtatRencontreCourante(EnEchec);
  WinParametreUtilisateur::Parametres().Confirmer = false;
  TCompositionAffichage composition;
  composition.GenreListe = WinAffRencontre::GenreProfesseurs;
  WinAffichage::DefinirCompositionCourante(&composition);
  TListeNumeros& profsChoisis = WinAffichage::InfosListe(2).Selection;
  Traces::InsererTrie(ecole_.Dupont, profsChoisis);
  QWidget hote;
  hote.resize(1230, 900);
  TFicheListeProfesseurRencontre profs;
  profs.Afficher(&hote, 4);
  TypeTailleAffichage taille{};
  TRectAffichage rect{0, 0, 330, 900};
  profs.Redimensionner(taille, rect);
  TFicheGrilleRencontre f;
  f.PanneauPrincipal()->setParent(&hote);
  f.PanneauPrincipal()->setGeometry(330, 0, 900, 900);
  hote.show();
  f.Entrer();
  TGrilleRencontre* g = f.Grille();
  ASSERT_NE(g, nullptr);
  TFicheRencontreNonPlaces* np = FicRencontreNonPlace::Instance();
  ASSERT_NE(np, nullptr);
  TPanneauRencontresNonPlacees& onglet = *profs.PanelRencontreNonPlace;
  onglet.Page->SetDeplie(true);
  onglet.Page->OnBascule(*onglet.Page);
  ASSERT_EQ(np->Rencontres.RencontresAffichees().size(), 3u);

  // One teacher chosen: no title; Martin added: Dupont's name over the rows.
  EXPECT_FALSE(np->TitreMultiSelectionVisible());
  Traces::InsererTrie(ecole_.Martin, profsChoisis);
  FicRencontreNonPlace::DefinirColonnesRencontresNonPlacees();
  EXPECT_TRUE(np->TitreMultiSelectionVisible());
  EXPECT_TRUE(np->PanelTitre->isVisibleTo(np));
  EXPECT_EQ(np->PanelTitre->text(), VersQString(WinProfesseur::LibelleProfesseur(ecole_.Dupont, 6)));
  EXPECT_GE(np->ListeRctNP->geometry().top(), np->PanelTitre->geometry().bottom());
  Traces::RetirerTrie(ecole_.Martin, profsChoisis);
  FicRencontreNonPlace::DefinirColonnesRencontresNonPlacees();
  EXPECT_FALSE(np->TitreMultiSelectionVisible());
  EXPECT_EQ(np->ListeRctNP->geometry().top(), 0);

  // The parents' cell of the failed meeting gives a yellow ghost held in
  // that cell; another row's gives none.
  ASSERT_EQ(np->Rencontres.RencontresAffichees()[2], enEchec);
  const auto glisser = [&](int ligne, QPoint vers) {
    QWidget* v = np->ListeRctNP->viewport();
    const QRect cellule = np->ListeRctNP->visualItemRect(np->ListeRctNP->item(ligne, 3));
    Souris(v, QEvent::MouseButtonPress, cellule.center());
    Souris(v, QEvent::MouseMove, cellule.center() + vers);
    const bool vu = np->Fantome->isVisible();
    const QRect fantome = np->Fantome->geometry();
    Souris(v, QEvent::MouseButtonRelease, cellule.center() + vers);
    EXPECT_FALSE(np->Fantome->isVisible());
    const QRect global(v->mapToGlobal(cellule.topLeft()), cellule.size());
    if (vu) {
      EXPECT_TRUE(global.contains(fantome)) << ligne;
    }
    return vu;
  };
  EXPECT_TRUE(glisser(2, QPoint(300, 200)));
  EXPECT_TRUE(glisser(2, QPoint(-20, 0)));
  EXPECT_FALSE(glisser(0, QPoint(300, 200)));
  WinRbRct::ReinitialiserResume(WinRbRct::ResumeSelectionRencontres(), session);

  // The second row clicked: its meeting alone in the selection, picked on
  // the grid (unplaced, at its best place), the sheet beside it.
  const std::uint32_t r = np->Rencontres.RencontresAffichees()[1];
  QWidget* lignes = np->ListeRctNP->viewport();
  const QPoint centre = np->ListeRctNP->visualItemRect(np->ListeRctNP->item(1, 2)).center();
  Souris(lignes, QEvent::MouseButtonPress, centre);
  Souris(lignes, QEvent::MouseButtonRelease, centre);
  auto& resume = WinRbRct::ResumeSelectionRencontres();
  EXPECT_EQ(resume.Rencontres, std::vector<std::uint32_t>{r});
  ASSERT_NE(g->BlocCourant(), nullptr);
  EXPECT_EQ(g->RencontreCourante(), r);
  TBlocShapeRencontre* courant = g->FormeCourante();
  EXPECT_TRUE(courant->isVisible());
  EXPECT_TRUE(FicRubriqueRencontre::Fiche().isVisible());
  EXPECT_EQ(RRE::PlaceRencontre(r), RRE::PasDePlace);
  // Not placed: its length alone, and the picture of its state.
  EXPECT_EQ(FicRubriqueRencontre::Fiche().LabelDuree->text(), QStringLiteral("10 mn"));
  EXPECT_EQ(FicRubriqueRencontre::Fiche().EtatAffiche, NonPlace);

  // The sheet, above every window, steps aside (off the screen) while a
  // question is asked and comes back after, unless it was closed meanwhile:
  // the program's stepping back of floating sheets does it for it.
  TFicheRencontre& fiche = FicRubriqueRencontre::Fiche();
  InstallerRetraitFenetresFlottantes();
  {
    const auto aLEcran = [&] {
      return fiche.isVisible() && !fiche.testAttribute(Qt::WA_DontShowOnScreen);
    };
    const auto attendre = [] {
      for (int i = 0; i < 20; ++i) QApplication::processEvents();
    };
    ASSERT_TRUE(aLEcran());
    QDialog question(&hote);
    question.setModal(true);
    question.show();
    EXPECT_FALSE(aLEcran());
    question.hide();
    attendre();
    EXPECT_TRUE(aLEcran());
    question.show();
    FicRubriqueRencontre::CacherFicheRencontre();
    question.hide();
    attendre();
    EXPECT_FALSE(fiche.isVisible());
    fiche.show();
    // Filled again while the question is up: it comes back with it.
    question.show();
    FicRubriqueRencontre::RafraichirFicheRencontre(WinRbRct::ResumeSelectionRencontres(), 1440,
                                                   nullptr);
    EXPECT_FALSE(aLEcran());
    question.hide();
    attendre();
    EXPECT_TRUE(aLEcran());
  }

  // Rebuilt (the grid refreshed), the page keeps the selection's row.
  np->Actualiser();
  ASSERT_EQ(np->ListeRctNP->selectionModel()->selectedRows().size(), 1);
  EXPECT_EQ(np->ListeRctNP->selectionModel()->selectedRows().front().row(), 1);

  // A double click places it where the block stands; the page loses it.
  ASSERT_NE(g->BlocCourant(), nullptr);
  const std::int32_t place = g->BlocCourant()->Place;
  bool conflit = false, verrou = false;
  WinGrilleRencontre::ConflitALaPlace(r, 17 * 60 + place, conflit, verrou);
  if (conflit) reponses_.Repondre(mrYes);
  Souris(courant, QEvent::MouseButtonDblClick, QPoint(courant->width() / 2, courant->height() / 2));
  EXPECT_EQ(RRE::PlaceRencontre(r), 17 * 60 + place);
  EXPECT_EQ(np->Rencontres.RencontresAffichees().size(), 2u);
  EXPECT_EQ(onglet.Onglet->Caption(), "Rencontres non placées : 2");
  ASSERT_NE(g->FormeDe(r), nullptr);

  f.Sortir();
  profs.Masquer();
  WinParametreUtilisateur::Parametres().Confirmer = true;
  WinAffichage::DefinirCompositionCourante(nullptr);
}

// The sheet's measures: as wide as its widest name beside a padlock (106 at
// least) or its length label, a minimum height from its lists' rows, and
// its notched and rounded outline.
TEST(FicheRencontreMesures, WidthsHeightsAndOutline) {
  namespace F = FicRubriqueRencontre;
  struct TCas {
    const char* Nom;
    int Texte, Verrou, Duree;
    int Client, Noms;
  } largeurs[] = {
      {"short names", 40, 12, 50, 216, 106},
      {"a long name", 150, 12, 50, 284, 174},
      {"a long length label", 40, 12, 300, 344, 234},
      {"no padlock picture", 100, 0, 0, 222, 112},
  };
  for (const TCas& k : largeurs) {
    const F::TLargeursFiche l = F::LargeursFiche(k.Texte, k.Verrou, k.Duree);
    EXPECT_EQ(l.Client, k.Client) << k.Nom;
    EXPECT_EQ(l.Noms, k.Noms) << k.Nom;
  }
  const int rien[5] = {1, 1, 1, 1, 1}, plusieurs[5] = {2, 3, 2, 3, 1};
  EXPECT_EQ(F::HauteurMinimaleFiche(rien, 15, 8), 5 * 15 - 4 + 1 + 60 + 8 + 4);
  EXPECT_EQ(F::HauteurMinimaleFiche(plusieurs, 15, 8), 4 * 30 + 15 - 4 + 1 + 60 + 8 + 4);
  const QRegion r = F::RegionFiche(200, 300);
  struct TPoint {
    QPoint P;
    bool Dedans;
  } points[] = {
      {{1, 1}, false},    {{198, 1}, false},  {{100, 1}, true},  {{20, 2}, true},
      {{1, 298}, false},  {{198, 298}, false}, {{100, 299}, true}, {{0, 150}, true},
      {{199, 150}, true}, {{13, 13}, true},
  };
  for (const TPoint& p : points) EXPECT_EQ(r.contains(p.P), p.Dedans) << p.P.x() << "," << p.P.y();
}

// A row's marks over its cells: the square of its colour at 2, 3; the
// pause marker from 14 pixels on; the padlock within the last 12 pixels of
// the names' cell. Nothing is drawn where a mark is absent.
TEST(FicheRencontreMesures, TheMarksOfARow) {
  namespace F = FicRubriqueRencontre;
  const auto dessiner = [](const std::function<void(QPainter&, const QRect&)>& marque) {
    QImage image(80, 15, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    marque(p, image.rect());
    p.end();
    return image;
  };
  const auto blanc = [](const QImage& image, int x0, int x1) {
    for (int x = x0; x < x1; ++x)
      for (int y = 0; y < image.height(); ++y)
        if (image.pixel(x, y) != QColor(Qt::white).rgb()) return false;
    return true;
  };
  const QColor rouge(Qt::red), session(0x00, 0x66, 0xCC);
  struct TCas {
    const char* Nom;
    QColor Carre;
    bool Pause;
  } cas[] = {
      {"nothing", QColor(), false},
      {"unavailable", rouge, false},
      {"session unavailable", session, false},
      {"in a pause", QColor(), true},
      {"both", rouge, true},
  };
  for (const TCas& k : cas) {
    const QImage image =
        dessiner([&](QPainter& p, const QRect& r) { F::DessinerMarquesNombre(p, r, k.Carre, k.Pause); });
    if (k.Carre.isValid()) {
      EXPECT_EQ(image.pixelColor(2, 3), k.Carre) << k.Nom;
      EXPECT_EQ(image.pixelColor(11, 12), k.Carre) << k.Nom;
      EXPECT_EQ(image.pixelColor(12, 8), QColor(Qt::white)) << k.Nom;
    } else {
      EXPECT_TRUE(blanc(image, 0, 14)) << k.Nom;
    }
    EXPECT_EQ(blanc(image, 14, 30), !k.Pause) << k.Nom;
    EXPECT_TRUE(blanc(image, 30, 80)) << k.Nom;
  }
  const QImage verrou = dessiner([](QPainter& p, const QRect& r) { F::DessinerVerrou(p, r); });
  EXPECT_TRUE(blanc(verrou, 0, 80 - 12));
  EXPECT_FALSE(blanc(verrou, 80 - 12, 80));
}

// On screen the sheet takes those measures: its width fixed, its height
// changed by its bottom edge (not below its minimum) or its top edge.
TEST_F(EcransRencontres, TheSheetsWidthFollowsItsNamesAndOnlyItsHeightChanges) {
  namespace F = FicRubriqueRencontre;
  const std::uint32_t session = SoireeDes6AEt5B();
  ASSERT_NE(session, 0u);
  GrilleDeDupontPlacee grille(session, ecole_.Dupont);
  auto& resume = WinRbRct::ResumeSelectionRencontres();
  WinRbRct::ReinitialiserResume(resume, session);
  for (const std::uint32_t n : grille.Siennes) WinRbRct::AjouterRencontreAuResume(n, resume);
  grille.Affichage.MontrerFiche();
  TFicheRencontre& fiche = FicRubriqueRencontre::Fiche();
  ASSERT_TRUE(fiche.isVisible());
  EXPECT_FALSE(fiche.ImageEtatRencontre->isVisibleTo(&fiche));  // three meetings
  EXPECT_EQ(fiche.minimumWidth(), fiche.maximumWidth());
  EXPECT_EQ(fiche.width(), fiche.minimumWidth());
  EXPECT_GE(fiche.ListeElements->columnWidth(0), 106);
  EXPECT_GE(fiche.height(), fiche.HauteurMinimale());
  // Every name fits its column beside a padlock.
  QFont gras = fiche.ListeElements->font();
  gras.setBold(true);
  gras.setPointSize(8);
  for (const auto& l : fiche.Lignes())
    EXPECT_LE(QFontMetrics(gras).horizontalAdvance(VersQString(l.Nom)) + 12,
              fiche.ListeElements->columnWidth(0))
        << l.Nom;
  // The lists start 60 pixels down and end above the grip.
  EXPECT_EQ(fiche.ListeElements->geometry().top(), F::HautListes);
  EXPECT_LE(fiche.ListeElements->geometry().bottom(), fiche.RectAgrandissement().top());
  // The close button at the top right shows the skin's cross, and the grip
  // is the skin's picture, centred at the bottom.
  const QPixmap* croix = ImageHabillage("CroixPourFermetureFenetre", 0);
  const QPixmap* grip = ImageHabillage("AgrandissementFicheCours", 0);
  ASSERT_NE(croix, nullptr);
  ASSERT_NE(grip, nullptr);
  EXPECT_TRUE(fiche.BoutonFermer->text().isEmpty());
  EXPECT_FALSE(fiche.BoutonFermer->icon().isNull());
  EXPECT_EQ(fiche.BoutonFermer->iconSize(), croix->size());
  // At the right edge, wholly inside the sheet's shape (the top corner's
  // notch would cut it).
  EXPECT_EQ(fiche.BoutonFermer->geometry().right(), fiche.width() - 3);
  EXPECT_TRUE((QRegion(fiche.BoutonFermer->geometry()) - F::RegionFiche(fiche.width(), fiche.height()))
                  .isEmpty());
  EXPECT_FALSE(fiche.BoutonFermer->geometry().intersects(fiche.LabelTitre->geometry()));
  EXPECT_FALSE(fiche.BoutonFermer->geometry().intersects(fiche.LabelDuree->geometry()));
  EXPECT_EQ(fiche.RectAgrandissement(),
            QRect((fiche.width() - grip->width()) / 2, fiche.height() - grip->height() - 2, grip->width(),
                  grip->height()));

  // Its bottom edge dragged 40 pixels down, then far up: taller, then at
  // its minimum; the width never changes.
  const int largeur = fiche.width(), hauteur = fiche.height();
  const QPoint bas(fiche.width() / 2, fiche.height() - 3);
  Souris(&fiche, QEvent::MouseButtonPress, bas);
  Souris(&fiche, QEvent::MouseMove, bas + QPoint(30, 40));
  EXPECT_EQ(fiche.height(), hauteur + 40);
  Souris(&fiche, QEvent::MouseMove, bas + QPoint(0, -2000));
  EXPECT_EQ(fiche.height(), fiche.HauteurMinimale());
  Souris(&fiche, QEvent::MouseButtonRelease, bas + QPoint(0, -2000));
  EXPECT_EQ(fiche.width(), largeur);
  // Its top edge dragged up: taller, its bottom where it was.
  const int fond = fiche.geometry().bottom();
  Souris(&fiche, QEvent::MouseButtonPress, QPoint(fiche.width() / 2, 1));
  Souris(&fiche, QEvent::MouseMove, QPoint(fiche.width() / 2, -24));
  Souris(&fiche, QEvent::MouseButtonRelease, QPoint(fiche.width() / 2, -24));
  EXPECT_EQ(fiche.height(), fiche.HauteurMinimale() + 25);
  EXPECT_EQ(fiche.geometry().bottom(), fond);
  // Its body moves it, whole.
  const QRect avant = fiche.geometry();
  const QPoint corps(fiche.width() / 2, 40);
  Souris(&fiche, QEvent::MouseButtonPress, corps);
  Souris(&fiche, QEvent::MouseMove, corps + QPoint(15, 10));
  Souris(&fiche, QEvent::MouseButtonRelease, corps + QPoint(15, 10));
  EXPECT_EQ(fiche.geometry(), avant.translated(15, 10));
  // Its close button hides it.
  fiche.BoutonFermer->click();
  EXPECT_FALSE(fiche.isVisible());
}

// The mouse as the window system gives it: to the top-level window, which
// finds the widget under the point and keeps the pressed one until the
// release (a drag that crosses widgets).
void SourisFenetre(QWidget& haut, QEvent::Type type, QPoint global, Qt::MouseButtons boutons) {
  QWindow* w = haut.windowHandle();
  ASSERT_NE(w, nullptr);
  const QPointF local = w->mapFromGlobal(QPointF(global));
  QMouseEvent e(type, local, local, QPointF(global), Qt::LeftButton, boutons, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}
void ClicFenetre(QWidget& haut, QPoint global) {
  SourisFenetre(haut, QEvent::MouseButtonPress, global, Qt::LeftButton);
  SourisFenetre(haut, QEvent::MouseButtonRelease, global, Qt::NoButton);
}
QPoint CentreGlobal(const QWidget* w) { return w->mapToGlobal(QPoint(w->width() / 2, w->height() / 2)); }

// A picked block dragged from its hour's column into the next one: released
// there it stands in that column, a double click places it at that hour,
// and the grid goes on taking clicks (another block selected, picked and
// dragged back).
TEST_F(EcransRencontres, ABlockDraggedIntoTheNextHourIsPlacedThereAndTheGridStillAnswers) {
  const std::uint32_t session = SoireeDes6AEt5B();
  ASSERT_NE(session, 0u);
  WinParametreUtilisateur::Parametres().Confirmer = false;
  GrilleDeDupontPlacee grille(session, ecole_.Dupont);
  ASSERT_GE(grille.Siennes.size(), 2u);
  QWidget& hote = grille.Hote;
  TGrilleRencontre* g = grille.Affichage.Grille();
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(g->NombreJournees(), 2);
  const std::uint32_t a = grille.Siennes[0], b = grille.Siennes[1];
  auto& resume = WinRbRct::ResumeSelectionRencontres();
  // Selected, then picked.
  ClicFenetre(hote, CentreGlobal(g->FormeDe(a)));
  ClicFenetre(hote, CentreGlobal(g->FormeDe(a)));
  ASSERT_NE(g->BlocCourant(), nullptr);
  ASSERT_EQ(g->RencontreCourante(), a);
  TBlocShapeRencontre* courant = g->FormeCourante();
  const QPoint prise = CentreGlobal(courant);
  const int saisie = g->CelluleDuPoint(courant->mapTo(g->PanneauCellules(),
                                                      QPoint(courant->width() / 2, courant->height() / 2)))
                         .Y -
                     g->BlocCourant()->Place;
  // Into the 18:00 column, its top on 18:20, through the column's border.
  const QRect cible = g->RectBloc(1, 20 + saisie, 1);
  const QPoint vers = g->PanneauCellules()->mapToGlobal(cible.center());
  SourisFenetre(hote, QEvent::MouseButtonPress, prise, Qt::LeftButton);
  SourisFenetre(hote, QEvent::MouseMove, (prise + vers) / 2, Qt::LeftButton);
  SourisFenetre(hote, QEvent::MouseMove, vers, Qt::LeftButton);
  SourisFenetre(hote, QEvent::MouseButtonRelease, vers, Qt::NoButton);
  ASSERT_NE(g->BlocCourant(), nullptr);
  EXPECT_EQ(g->BlocCourant()->Journee->Indice(), 1);
  EXPECT_EQ(g->BlocCourant()->Place, 80);
  EXPECT_FALSE(courant->EnDeplacement());
  EXPECT_EQ(RRE::PlaceRencontre(a), 17 * 60);  // nothing written yet
  // A double click where it stands places it at 18:20.
  const QPoint ici = CentreGlobal(courant);
  ClicFenetre(hote, ici);
  SourisFenetre(hote, QEvent::MouseButtonDblClick, ici, Qt::LeftButton);
  SourisFenetre(hote, QEvent::MouseButtonRelease, ici, Qt::NoButton);
  EXPECT_EQ(RRE::PlaceRencontre(a), 18 * 60 + 20);
  EXPECT_EQ(g->BlocCourant(), nullptr);
  // The grid still answers: another block is selected, picked, dragged
  // back into the first hour and placed there.
  ASSERT_NE(g->FormeDe(b), nullptr);
  ClicFenetre(hote, CentreGlobal(g->FormeDe(b)));
  EXPECT_EQ(resume.Rencontres, std::vector<std::uint32_t>{b});
  ClicFenetre(hote, CentreGlobal(g->FormeDe(b)));
  ASSERT_NE(g->BlocCourant(), nullptr);
  EXPECT_EQ(g->RencontreCourante(), b);
  ASSERT_NE(g->FormeDe(a), nullptr);
  ClicFenetre(hote, CentreGlobal(g->FormeDe(a)));
  EXPECT_EQ(resume.Rencontres, std::vector<std::uint32_t>{a});
  EXPECT_EQ(g->BlocCourant(), nullptr);
  WinParametreUtilisateur::Parametres().Confirmer = true;
}

// Counts the paintings of the widgets it watches.
struct CompteurPeintures : QObject {
  int Peintures = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++Peintures;
    return false;
  }
};

// While the picked block is dragged, its frame moves over the pixels kept
// when the drag began: no block and no cell is painted again, only the
// frame's overlay; the panel is seen again once it is released.
TEST_F(EcransRencontres, TheDragFrameRepaintsNoBlockAndNoCell) {
  const std::uint32_t session = SoireeDes6AEt5B();
  ASSERT_NE(session, 0u);
  GrilleDeDupontPlacee grille(session, ecole_.Dupont);
  TGrilleRencontre* g = grille.Affichage.Grille();
  ASSERT_NE(g, nullptr);
  const std::uint32_t a = grille.Siennes.front();
  Clic(g->FormeDe(a));
  Clic(g->FormeDe(a));
  ASSERT_NE(g->BlocCourant(), nullptr);
  const auto attendre = [] {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
  };
  attendre();
  int cellules = 0;
  const auto dessiner = g->OnDrawCell;
  g->OnDrawCell = [&](TCustomGrille& gr, int x, int y, const QRect& r) {
    ++cellules;
    dessiner(gr, x, y, r);
  };
  CompteurPeintures blocs;
  for (TBlocShapeRencontre* f : g->Formes()) f->installEventFilter(&blocs);
  g->FormeCourante()->installEventFilter(&blocs);
  TBlocShapeRencontre* courant = g->FormeCourante();
  const int h = g->RowHeight();
  const QPoint prise(courant->width() / 2, courant->height() / 2);
  Souris(courant, QEvent::MouseButtonPress, prise);
  attendre();
  QWidget* cadre = g->PanneauCellules()->findChild<QWidget*>(QStringLiteral("CadreGlissement"));
  ASSERT_NE(cadre, nullptr);
  CompteurPeintures superposition;
  cadre->installEventFilter(&superposition);
  cellules = 0;
  blocs.Peintures = 0;
  for (int pas = 1; pas <= 4; ++pas) {
    Souris(courant, QEvent::MouseMove, prise + QPoint(0, 7 * pas * h));
    attendre();
  }
  EXPECT_FALSE(FicBlocs::CadreGlissementMontre(g->PanneauCellules()).Hauteur() <= 0);
  EXPECT_GT(superposition.Peintures, 0);
  EXPECT_EQ(cellules, 0);
  EXPECT_EQ(blocs.Peintures, 0);
  Souris(courant, QEvent::MouseButtonRelease, prise + QPoint(0, 28 * h));
  attendre();
  EXPECT_FALSE(cadre->isVisible());
  EXPECT_GT(cellules, 0);  // the panel shows again
  g->OnDrawCell = dessiner;
}

// Another teacher's grid: the meeting selected on the first one leaves the
// selection and the sheet, which summed it up, goes.
TEST_F(EcransRencontres, AnotherTeachersGridDropsTheSelectionAndTheSheet) {
  const std::uint32_t session = SoireeDes6AEt5B();
  ASSERT_NE(session, 0u);
  GrilleDeDupontPlacee grille(session, ecole_.Dupont);
  TGrilleRencontre* g = grille.Affichage.Grille();
  ASSERT_NE(g, nullptr);
  const std::uint32_t a = grille.Siennes.front();
  Clic(g->FormeDe(a));
  auto& resume = WinRbRct::ResumeSelectionRencontres();
  ASSERT_EQ(resume.Rencontres, std::vector<std::uint32_t>{a});
  Clic(g->FormeDe(a));  // picked
  ASSERT_NE(g->BlocCourant(), nullptr);
  TFicheRencontre& fiche = FicRubriqueRencontre::Fiche();
  ASSERT_TRUE(fiche.isVisible());
  TListeNumeros& profs = WinAffichage::InfosListe(2).Selection;
  Traces::ViderListe(profs);
  Traces::InsererTrie(ecole_.Martin, profs);
  grille.Affichage.Actualiser(0);
  EXPECT_TRUE(resume.Rencontres.empty());
  EXPECT_FALSE(fiche.isVisible());
  // Nor does his grid keep the pick or its best place.
  ASSERT_EQ(grille.Affichage.Grille(), g);
  EXPECT_EQ(g->BlocCourant(), nullptr);
  EXPECT_FALSE(g->FormeCourante()->isVisible());
  // Back on Dupont's grid, his meeting chosen again stays chosen.
  Traces::ViderListe(profs);
  Traces::InsererTrie(ecole_.Dupont, profs);
  grille.Affichage.Actualiser(0);
  g = grille.Affichage.Grille();
  Clic(g->FormeDe(a));
  grille.Affichage.Actualiser(0);
  EXPECT_EQ(resume.Rencontres, std::vector<std::uint32_t>{a});
  EXPECT_TRUE(fiche.isVisible());
}

// While a picked meeting is dragged the sheet follows the frame: over
// another of the teacher's meetings it marks him busy there, back on its
// own place it does not.
TEST_F(EcransRencontres, TheSheetFollowsTheDraggedFrame) {
  const std::uint32_t session = SoireeDes6AEt5B();
  ASSERT_NE(session, 0u);
  GrilleDeDupontPlacee grille(session, ecole_.Dupont);
  TGrilleRencontre* g = grille.Affichage.Grille();
  ASSERT_NE(g, nullptr);
  const std::uint32_t a = grille.Siennes.front();  // 17:00, the next at 17:15
  Clic(g->FormeDe(a));
  Clic(g->FormeDe(a));
  ASSERT_NE(g->BlocCourant(), nullptr);
  TFicheRencontre& fiche = FicRubriqueRencontre::Fiche();
  const auto professeurOccupe = [&] {
    for (const auto& l : fiche.Lignes())
      if (l.Genre == ResumeProfesseur && l.Element == ecole_.Dupont) return l.Conflit;
    ADD_FAILURE() << "no teacher row";
    return false;
  };
  EXPECT_FALSE(professeurOccupe());
  TBlocShapeRencontre* courant = g->FormeCourante();
  const int h = g->RowHeight();
  const QPoint prise(courant->width() / 2, h / 2 + 4);
  Souris(courant, QEvent::MouseButtonPress, prise);
  Souris(courant, QEvent::MouseMove, prise + QPoint(0, 15 * h));
  EXPECT_EQ(g->PlaceDuBlocCourant(), 15);
  EXPECT_TRUE(professeurOccupe());
  Souris(courant, QEvent::MouseMove, prise);
  EXPECT_EQ(g->PlaceDuBlocCourant(), 0);
  EXPECT_FALSE(professeurOccupe());
  Souris(courant, QEvent::MouseButtonRelease, prise);
  EXPECT_EQ(RRE::PlaceRencontre(a), 17 * 60);
}

}  // namespace
}  // namespace zem::tests
