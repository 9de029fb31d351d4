// The teacher information display and its two sheets on screen: the
// teaching sheet's lists laid out for the display's size and painted from
// the computation; the birth date chosen in the date pop-up; a field being
// typed validated, and the tab kept, when another tab is clicked; in
// consultation the identity tab only with the permission to show personal
// details, and nothing typed or clicked on the sheets changing the base.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTabBar>
#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "features/services/WinAffVSProfesseur.h"
#include "framework/DateHeure.h"
#include "model/relations/WinEtablissementVS.h"
#include "model/resources/WinProfesseur.h"
#include "store/ModesConsultation.h"
#include "store/Traces.h"
#include "store/WinFichier.h"
#include "support/ReponsesScriptees.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/resources/teachers/FicAffInfosProfesseur.h"
#include "ui/resources/teachers/FicAffInfosProfesseurEnseignement.h"
#include "ui/resources/teachers/FicAffInfosProfesseurIdent.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/skin/XebsSkinEdit.h"
#include "ui/skin/XebsSkinPageControl.h"

namespace zem::tests {
namespace {

// The teachers list as the current list with one teacher selected; the
// date pop-up and the choosers answered by script, each call counted.
struct FicheInfos : EcoleGrilles {
  TCompositionAffichage Composition;
  std::vector<std::string> TitresDates;
  std::vector<TDateTime> DatesProposees;
  TDateTime DateSaisie = 30000;  // 18 February 1982
  int Choix = 0;

  FicheInfos() {
    WinAffichage::DefinirCompositionCourante(&Composition);
    Composition.GenreListe = 2;
    WinAffichage::InfosListe(2).ElementVersRessource = [](std::uint32_t e, std::uint32_t& n,
                                                          std::uint32_t& g) {
      n = e;
      g = 0;
      return true;
    };
    WinAffVSProfesseur::Services.SaisirDate = [this](const std::string& titre, int, TDateTime& d) {
      TitresDates.push_back(titre);
      DatesProposees.push_back(d);
      d = DateSaisie;
      return true;
    };
    WinAffRessource::ServicesModification.Choisir = [this](const WinAffRessource::TChoixParametre&) {
      ++Choix;
      return 2u;
    };
    Selectionner(Dupont);
  }
  ~FicheInfos() {
    // The sheets given back are freed at the next turn of the loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    WinAffRessource::ServicesModification = {};
    WinAffVSProfesseur::Services.SaisirDate = nullptr;
    WinAffichage::InfosListe(2).ElementVersRessource = nullptr;
    Traces::ViderListe(WinAffichage::InfosListe(2).Selection);
    WinAffichage::DefinirCompositionCourante(nullptr);
    WinFichier::ModeAccesBase = WinFichier::ModeModification;
    ModesConsultation::ReinitialiserFonctionnalitesSession();
  }
  static void Selectionner(std::uint32_t professeur) {
    TListeNumeros& s = WinAffichage::InfosListe(2).Selection;
    Traces::ViderListe(s);
    Traces::InsererTrie(professeur, s);
  }
};

// A click of the left button, as a user gives it.
void Cliquer(QWidget* w, QPoint p = QPoint(-1, -1)) {
  if (p.x() < 0) p = w->rect().center();
  for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(t, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::LeftButton,
                  t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
}

void Touche(QWidget* w, int touche, const QString& texte = QString()) {
  QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, texte);
  QApplication::sendEvent(w, &appui);
  QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier, texte);
  QApplication::sendEvent(w, &relache);
}

void Taper(QWidget* w, const QString& texte) {
  for (const QChar c : texte) Touche(w, c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_Space, QString(c));
}

QColor Couleur(TColor c) {
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

// The colour painted inside a cell of a list (grid column and row).
QColor CouleurCellule(TXeSkinListe& liste, int colonne, int ligne) {
  QWidget* vue = liste.ListeInterne()->viewport();
  const QImage image = vue->grab().toImage();
  const QRect r = liste.RectangleCellule(colonne, ligne);
  return image.pixelColor(r.left() + 1, r.top() + 1);
}

TEST(FicheInfosProfesseur, TheTeachingListsFollowTheDisplaySizeAndPaintTheComputation) {
  FicheInfos t;
  t.Cours(t.Francais, 2, AB, {{0, t.Dupont}, {2, t.c6A}});
  struct Cas {
    int largeur, hauteur;  // of the display area
    int code, matiere, public_, effectif, duree;
    int police, ligne;
  };
  const Cas cas[] = {
      {500, 400, 40, 70, 100, 20, 30, 6, 17},
      {750, 460, 70, 150, 120, 30, 50, 7, 18},
      {1400, 700, 80, 180, 150, 30, 50, 8, 20},
  };
  QWidget hote;
  hote.resize(700, 700);
  FicAffInfosProfesseurEnseignement::AfficherFicheEnseignement(&hote);
  TFicheAffichageInfosProfesseurEnseignement& f = *FicAffInfosProfesseurEnseignement::Fiche;
  f.RemplirInfosEnseignementProfesseur(t.Dupont);
  hote.show();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.largeur);
    WinAffichage::PolicesLarges = false;
    FicAffInfosProfesseurEnseignement::DefinirTaille(WinAffichage::ChoisirTailleAffichage(c.largeur, c.hauteur));
    TXeSkinListe& d = *f.ListeDetailHeures;
    TXeSkinListe& tot = *f.ListeTotaliteHeures;
    EXPECT_EQ(d.LargeurColonneParNom("1"), c.code);
    EXPECT_EQ(d.LargeurColonneParNom("2"), c.matiere);
    EXPECT_EQ(d.LargeurColonneParNom("3"), c.public_);
    EXPECT_EQ(d.LargeurColonneParNom("4"), c.effectif);
    EXPECT_EQ(d.LargeurColonneParNom("7"), c.duree);
    // The total's label over the code, the subject and the audience.
    EXPECT_EQ(tot.LargeurColonneParNom("8"), c.code + c.matiere + c.public_ + 2);
    EXPECT_EQ(tot.LargeurColonneParNom("10"), c.duree);
    // The activities keep their widths.
    EXPECT_EQ(f.ListeAHEProfesseur->LargeurColonneParNom("1a"), 410);
    for (TXeSkinListe* l : {&d, &tot, f.ListeAHEProfesseur}) {
      EXPECT_EQ(l->font().pointSize(), c.police);
      EXPECT_EQ(l->GetDefaultRowHeight(), c.ligne);
    }
    // The panel as wide as the list with its scroll bar.
    EXPECT_EQ(f.PanelListeHeures->width(), d.LargeurNecessaire());
  }
  // One row of 1 h a week (two places); the totals row in white on the darkest colour
  // of the list's set, the rows on its secondary colour.
  ASSERT_EQ(f.ListeDetailHeures->GetRowCount(), 2);
  EXPECT_EQ(f.TexteDetail(1, 0), "Français");
  EXPECT_EQ(f.TexteDetail(2, 0), "6A");
  EXPECT_EQ(f.TexteDetail(4, 0), "1h00");
  EXPECT_EQ(f.TexteDetail(5, 0), "");
  EXPECT_EQ(f.TexteTotalDetail(0), "Total des heures d'enseignement");
  EXPECT_EQ(f.TexteTotalDetail(2), "1h00");
  EXPECT_EQ(f.TexteTotalACP(0), "Aucune activité complémentaire");
  EXPECT_FALSE(f.PanelAHEProfesseur->isVisibleTo(&hote));
  EXPECT_EQ(CouleurCellule(*f.ListeDetailHeures, 3, 1),
            Couleur(TXeSkinListe::CouleurSecondaire(f.ListeDetailHeures->ListeInterne())));
  EXPECT_EQ(CouleurCellule(*f.ListeTotaliteHeures, 1, 0),
            Couleur(CouleurDuJeu(TXeSkinListe::JeuxCouleursDeListe(f.ListeTotaliteHeures->ListeInterne()), 6)));
  // The audience's hint names it in full.
  ASSERT_TRUE(f.ListeDetailHeures->SurAccederHint);
  EXPECT_EQ(f.ListeDetailHeures->SurAccederHint(*f.ListeDetailHeures, 3, 1), "6A");
  EXPECT_EQ(f.ListeDetailHeures->SurAccederHint(*f.ListeDetailHeures, 2, 1), "");
  // Without hours: the no-hours text, empty totals, no scroll bar.
  f.RemplirInfosEnseignementProfesseur(t.Martin);
  EXPECT_EQ(f.ListeDetailHeures->GetRowCount(), 1);
  EXPECT_EQ(f.TexteTotalDetail(0), "Aucune heure d'enseignement");
  EXPECT_EQ(f.TexteTotalDetail(2), "");
  EXPECT_EQ(f.ListeDetailHeures->GetScrollBars(), TScrollStyle::ssNone);
  FicAffInfosProfesseurEnseignement::MasquerFicheEnseignement();
  FicAffInfosProfesseurEnseignement::DefinirTaille(TypeTailleAffichage{});
}

// A click on the birth date opens the date pop-up on the stored date, or
// today without one; the date validated is written for the teacher shown.
TEST(FicheInfosProfesseur, TheBirthDateIsChosenInTheDatePopUp) {
  FicheInfos t;
  TFicheAffichageInfosProfesseurIdent f;
  f.Remplir(t.Dupont);
  f.show();
  Cliquer(f.PanelDateNaissance);
  ASSERT_EQ(t.TitresDates.size(), 1u);
  EXPECT_EQ(t.TitresDates[0], "Date de naissance");
  EXPECT_EQ(t.DatesProposees[0], Date());
  EXPECT_EQ(WinProfesseur::Unite().Valeur(t.Dupont, &TProfesseur::DateNaissance), t.DateSaisie);
  EXPECT_EQ(WinProfesseur::Unite().Valeur(t.Martin, &TProfesseur::DateNaissance), 0.0);
  EXPECT_EQ(f.PanelDateNaissance->text(), QStringLiteral("18/02/1982"));
  // The next time, from the stored date; the same date writes nothing.
  CompteurModifications modifications;
  Cliquer(f.PanelDateNaissance);
  ASSERT_EQ(t.DatesProposees.size(), 2u);
  EXPECT_EQ(t.DatesProposees[1], t.DateSaisie);
  EXPECT_EQ(modifications.Nombre, 0);
}

// A field of the identity sheet being typed when the teaching tab is
// clicked: the value is written and the identity tab stays.
TEST(FicheInfosProfesseur, ClickingAnotherTabWhileTypingValidatesAndStays) {
  FicheInfos t;
  TFicheAffichageInfosProfesseur d;
  d.show();
  d.Entrer();
  ASSERT_EQ(d.OngletInfosProfesseur->TabIndex(), 0);
  ASSERT_NE(FicAffInfosProfesseurIdent::Fiche, nullptr);
  TXebsSkinEdit* tel = FicAffInfosProfesseurIdent::Fiche->Champs[WinAffInfosProfesseurIdent::TChamp::Tel1];
  Taper(tel, QStringLiteral("01 02 03"));
  QTabBar* onglets = d.OngletInfosProfesseur->tabBar();
  Cliquer(onglets, onglets->tabRect(1).center());
  EXPECT_EQ(d.OngletInfosProfesseur->TabIndex(), 0);
  EXPECT_EQ(WinAffInfosProfesseurIdent::Valeur(t.Dupont, WinAffInfosProfesseurIdent::TChamp::Tel1), "01 02 03");
  // Nothing typed: the tab changes.
  Cliquer(onglets, onglets->tabRect(1).center());
  EXPECT_EQ(d.OngletInfosProfesseur->TabIndex(), 1);
  EXPECT_NE(FicAffInfosProfesseurEnseignement::Fiche, nullptr);
  d.Sortir();
}

// Every field typed in, every combo stepped, every button and date clicked
// on both sheets, as a user would: in modification the base changes; in
// consultation nothing changes, nothing is asked, and the identity tab
// exists only when the mode in force shows personal details (a remembered
// identity tab then opens the teaching tab).
TEST(FicheInfosProfesseur, InConsultationTheSheetsChangeNothing) {
  const auto toucher = [](QWidget& feuille) {
    for (TXebsSkinEdit* e : feuille.findChildren<TXebsSkinEdit*>()) {
      Taper(e, QStringLiteral("7"));
      Touche(e, Qt::Key_Return);
    }
    for (TXebsSkinComboBox* c : feuille.findChildren<TXebsSkinComboBox*>())
      Touche(c, Qt::Key_Down);
    for (QCheckBox* c : feuille.findChildren<QCheckBox*>()) Cliquer(c);
    for (QLabel* l : feuille.findChildren<QLabel*>())
      if (l->cursor().shape() == Qt::PointingHandCursor) Cliquer(l);
    for (TXeFlatBoutonImage* b : feuille.findChildren<TXeFlatBoutonImage*>()) Cliquer(b);
  };
  for (const bool consultation : {false, true}) {
    SCOPED_TRACE(consultation);
    FicheInfos t;
    ASSERT_TRUE(WinEtablissementVS::CreerEtablissementVS("Lycée Hugo"));
    ReponsesScriptees reponses;
    reponses.ReponseParDefaut(mrYes);
    if (consultation) WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
    CompteurModifications modifications;
    TFicheAffichageInfosProfesseurIdent ident;
    ident.Remplir(t.Dupont);
    ident.show();
    toucher(ident);
    TFicheAffichageInfosProfesseurEnseignement enseignement;
    enseignement.RemplirInfosEnseignementProfesseur(t.Dupont);
    enseignement.show();
    toucher(enseignement);
    if (consultation) {
      EXPECT_EQ(modifications.Nombre, 0);
      EXPECT_EQ(t.Choix, 0);
      EXPECT_TRUE(t.TitresDates.empty());
      EXPECT_TRUE(reponses.MessagesAffiches().empty());
    } else {
      EXPECT_GT(modifications.Nombre, 5);
      EXPECT_GT(t.Choix, 0);
      EXPECT_FALSE(t.TitresDates.empty());
    }
  }
  FicheInfos t;
  WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
  for (const std::uint8_t permis : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(permis);
    ModesConsultation::FonctionnalitesSession.DonneesPersoProfesseurs = permis;
    TFicheAffichageInfosProfesseur d;
    d.Entrer();
    EXPECT_EQ(d.OngletInfosProfesseur->isTabVisible(0), permis == 1);
    EXPECT_EQ(d.OngletInfosProfesseur->TabIndex(), permis == 1 ? 0 : 1);
    EXPECT_EQ(FicAffInfosProfesseurIdent::Fiche != nullptr, permis == 1);
    d.Sortir();
  }
}

// The display shown through the program's work groups (Services ›
// Professeurs › "Fiche"): the tab clicked last is shown again when the
// display comes back after another one, unless it is the identity tab and
// the base is now consulted without the permission to show personal
// details (the teaching tab then); an index beyond the tabs shows the first.
TEST(FicheInfosProfesseur, TheDisplayComesBackOnTheTabShownLast) {
  struct Cas {
    int onglet;  // clicked, or (from 2) put in the display's record
    bool consultation;
    std::uint8_t permis;
    int attendu;
  };
  const Cas cas[] = {
      {1, false, 0, 1}, {0, false, 0, 0}, {1, true, 0, 1},  {0, true, 0, 1},
      {0, true, 1, 0},  {1, true, 1, 1},  {7, false, 0, 0}, {7, true, 0, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::Message() << c.onglet << ' ' << c.consultation << ' ' << int(c.permis));
    FicheInfos t;
    QWidget hote;
    hote.resize(1200, 800);
    hote.show();
    TGroupesDeTravailZEM groupes;
    groupes.Panneau = &hote;
    groupes.ZoneAffichage = [] { return TRectAffichage{0, 0, 1200, 800}; };
    auto* fiche = dynamic_cast<TAffichageZEMTabs*>(groupes.AffichageParChemin("SERV", "PROF", "FICHE"));
    auto* liste = dynamic_cast<TAffichageZEM*>(groupes.AffichageParChemin("SERV", "PROF", "LISTE"));
    ASSERT_NE(fiche, nullptr);
    ASSERT_NE(liste, nullptr);
    ASSERT_TRUE(groupes.AfficherAffichage(*fiche, 0));
    auto* d = dynamic_cast<TFicheAffichageInfosProfesseur*>(groupes.FicheAffichageCourante());
    ASSERT_NE(d, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(d->OngletInfosProfesseur->TabIndex(), 0);
    if (c.onglet < 2) {
      QTabBar* onglets = d->OngletInfosProfesseur->tabBar();
      Cliquer(onglets, onglets->tabRect(1 - c.onglet).center());
      Cliquer(onglets, onglets->tabRect(c.onglet).center());
      ASSERT_EQ(d->OngletInfosProfesseur->TabIndex(), c.onglet);
    }
    ASSERT_TRUE(groupes.AfficherAffichage(*liste, 0));
    if (c.onglet >= 2) fiche->OngletActif = c.onglet;
    if (c.consultation) WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
    ModesConsultation::FonctionnalitesSession.DonneesPersoProfesseurs = c.permis;
    ASSERT_TRUE(groupes.AfficherAffichage(*fiche, 0));
    QApplication::processEvents();
    EXPECT_EQ(d->OngletInfosProfesseur->TabIndex(), c.attendu);
    EXPECT_EQ(fiche->OngletActif, c.attendu);
    // The sheet of that tab is the one lent.
    EXPECT_EQ(FicAffInfosProfesseurIdent::Fiche != nullptr, c.attendu == 0);
    EXPECT_EQ(d->PanelTitre->BoutonConfiguration->isVisibleTo(d->PanelTitre), c.attendu == 1);
    groupes.QuitterAffichage();
  }
}

}  // namespace
}  // namespace zem::tests
