// The councils planning on the offscreen platform, driven with the mouse as
// a user would: a council clicked, picked up and dragged over a place where
// its compulsory teacher sits in another council (the councils window then
// writes him in red), dropped with the question, then stretched; an
// unavailability painted on the councils' unavailability display and
// cleared; the base saved and read again.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>

#include <algorithm>
#include <string>
#include <vector>

#include "model/councils/WinAffConseilDeClasse.h"
#include "model/councils/WinAffSessionConseil.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinRbCns.h"
#include "model/councils/WinSessionConseil.h"
#include "features/councils/ecrans/FicAffIndispoConseil.h"
#include "features/councils/ecrans/FicAffPlanningConseil.h"
#include "features/councils/ecrans/FicRbCns.h"
#include "framework/DateHeure.h"
#include "framework/Traduction.h"
#include "framework/Version.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinIndisponibiliteConseil.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinPreference.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"
#include "tests/generateur/ProgrammeDeBase.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/skin/XeCustomGrille.h"

namespace zem::tests {
namespace {

namespace AS = WinAffSessionConseil;
namespace AC = WinAffConseilDeClasse;
namespace SC = WinSessionConseil;
namespace CC = WinConseilDeClasse;
namespace RCR = WinRelationCoursRessource;
using Traduction::Traduire;

void Souris(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton bouton, Qt::MouseButtons boutons) {
  QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), bouton, boutons, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// A week's session of 4 places an evening; the councils of 6A and 5B both
// hold Dupont as a compulsory teacher; 5B's stands on Tuesday's second
// place.
class PlanningConseilsEcran : public ::testing::Test {
 protected:
  void SetUp() override {
    reponses_.ReponseParDefaut(mrOk);
    const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    TDateTime lundi = infos.DateDebutAnnee + 40;
    while (DayOfWeek(lundi) != 2) lundi += 1;
    ASSERT_TRUE(SC::CreerSessionConseil("Hiver", lundi, lundi + 4));
    // Friday is a holiday: its column holds no cells.
    ASSERT_TRUE(WinJourFerie::CreerJourFerie(lundi + 4, lundi + 4));
    session_ = SC::Unite().NumeroCourant();
    TSessionConseil& s = *SC::Unite().Tampon();
    s.DureeParJour = 4;
    s.PlacesParHeure = 2;
    s.PlacesDansSession = 4 * s.JoursDansSession;
    ASSERT_TRUE(Xi::Modifier(SC::Unite().Handle()));
    CC::TParamCreationConseil p;
    p.Classes = {ecole_.c6A, ecole_.c5B};
    ASSERT_TRUE(CC::CreerConseilsDeSession(session_, p));
    a_ = p.ConseilsCrees.at(0);
    b_ = p.ConseilsCrees.at(1);
    for (const std::uint32_t c : {a_, b_}) {
      const std::uint32_t cours = CC::Unite().Vue()[c].Cours;
      ASSERT_TRUE(RCR::CreerRelation(cours, ecole_.Dupont, 0, WinPeriode::AnneeComplete));
      RCR::Unite().Tampon()->RessourceObligatoire = true;
      ASSERT_TRUE(Xi::Modifier(RCR::Unite().Handle()));
      ASSERT_TRUE(WinCours::AllerAuCours(cours));
      WinCours::Unite().Tampon()->Duree = 2;
      ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
    }
    ASSERT_TRUE(WinCours::AllerAuCours(CC::Unite().Vue()[b_].Cours));
    WinCours::Unite().Tampon()->Place = 5;
    WinCours::Unite().Tampon()->Etat = WinCours::Pose;
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
    AS::ChoisirSession(session_);
  }
  void TearDown() override {
    AS::ChoisirSession(0);
    AC::ConseilsSelectionnes().clear();
  }
  static const TCours& Cours(std::uint32_t conseil) {
    return WinCours::Unite().Vue()[CC::Unite().Vue()[conseil].Cours];
  }

  std::vector<std::string> Textes() const {
    std::vector<std::string> t;
    for (const MessageRecu& m : reponses_.MessagesAffiches()) t.push_back(m.Texte);
    return t;
  }

  ReponsesScriptees reponses_;
  EcoleGrilles ecole_;
  std::uint32_t session_ = 0, a_ = 0, b_ = 0;
};

TEST_F(PlanningConseilsEcran, ACouncilIsPickedDraggedOverABusyTeacherDroppedStretchedAndItsUnavailabilityPainted) {
  QWidget hote;
  hote.resize(900, 640);
  TFicheConseils* fenetre = FicRbCns::Creer(&hote);
  AC::ConseilsSelectionnes() = {a_};
  TFicheAffichagePlanningConseil planning;
  planning.Attacher(&hote);
  hote.show();
  planning.PanneauPrincipal()->setGeometry(0, 0, 900, 640);
  planning.Actualiser(0);
  TPlanningConseils& grille = *planning.Grille;
  ASSERT_EQ(grille.NumeroSession(), session_);
  ASSERT_EQ(grille.NumeroConseil(), a_);
  ASSERT_EQ(grille.Blocs().size(), 1u) << "5B stands on the planning";
  EXPECT_TRUE(fenetre->isVisible());
  EXPECT_EQ(fenetre->TexteTitre(), "1 " + Traduire("FicRbCnsConseil"));
  QWidget* calque = grille.PanneauCellules()->findChild<QWidget*>(QStringLiteral("CalqueBlocsConseils"));
  ASSERT_NE(calque, nullptr);

  // 6A is not placed: its block waits where it would go. Clicking 5B makes
  // it current; clicking where 6A waits takes it back.
  Souris(calque, QEvent::MouseButtonPress, grille.RectPlaces(5, 2).center(), Qt::LeftButton, Qt::LeftButton);
  Souris(calque, QEvent::MouseButtonRelease, grille.RectPlaces(5, 2).center(), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(grille.NumeroConseil(), b_);
  EXPECT_EQ(AC::ConseilsSelectionnes(), (std::vector<std::uint32_t>{b_}));
  AC::ConseilsSelectionnes() = {a_};
  planning.Actualiser(0);
  ASSERT_EQ(grille.NumeroConseil(), a_);

  // Picked up on Monday's first place and dragged over Tuesday's second,
  // where Dupont sits in 5B: the cell counts him red, the window too.
  const QPoint depart = grille.RectPlaces(0, 1).center();
  const QPoint arrivee = grille.RectPlaces(5, 1).center();
  TCours k = Cours(a_);
  ASSERT_FALSE(WinCours::EstPlace(k.Etat));
  // Where it waits: its best place, else the first place.
  const std::int32_t attente = k.MeilleurePlace >= 0 && k.MeilleurePlace < 20 ? k.MeilleurePlace : 0;
  const QPoint prise = grille.RectPlaces(attente, 1).center();
  Souris(calque, QEvent::MouseButtonPress, prise, Qt::LeftButton, Qt::LeftButton);
  Souris(calque, QEvent::MouseMove, prise + QPoint(0, 6), Qt::NoButton, Qt::LeftButton);
  Souris(calque, QEvent::MouseMove, arrivee, Qt::NoButton, Qt::LeftButton);
  (void)depart;
  EXPECT_TRUE(grille.ModeDiagnostic());
  EXPECT_EQ(grille.PlaceEssai(), 5);
  // Painted mid-drag: the cells' colours and counts, the holiday's column.
  EXPECT_FALSE(hote.grab().isNull());
  const TDonneesRubriqueConseils& d = WinRbCns::RubriqueConseils();
  ASSERT_EQ(d.ProfesseursRouges.size(), 20u);
  EXPECT_EQ(d.ProfesseursRouges[5], 1);
  EXPECT_EQ(fenetre->PlaceGlissee(), 5);
  const TLigneParticipant* dupont = nullptr;
  for (const TLigneParticipant& l : d.Lignes)
    if (l.GenreLigne == LigneConseilProfesseurs && l.Participant == ecole_.Dupont) dupont = &l;
  ASSERT_NE(dupont, nullptr);
  EXPECT_EQ(fenetre->CouleurNom(*dupont), 0x0000CCu) << "Dupont in red";
  // Dropped: the question names the busy teachers; yes places 6A there and
  // unplaces 5B.
  reponses_.Repondre(mrYes);
  Souris(calque, QEvent::MouseButtonRelease, arrivee, Qt::LeftButton, Qt::NoButton);
  ASSERT_FALSE(Textes().empty());
  const std::string question = Textes().back();
  EXPECT_EQ(question.rfind(Traduire("WinPlCnsProfesseursOccupesConseil"), 0), 0u) << question;
  EXPECT_NE(question.find(Traduire("WinPlCnsConfirmezVousLePlacement")), std::string::npos);
  EXPECT_FALSE(grille.ModeDiagnostic());
  EXPECT_EQ(Cours(a_).Place, 5);
  EXPECT_EQ(Cours(a_).Etat, WinCours::Pose);
  EXPECT_EQ(Cours(b_).Etat, CC::EtatNonPlace);
  EXPECT_EQ(fenetre->PlaceGlissee(), -1);

  // Stretched by its lower edge to the end of the evening.
  const QRect bloc = grille.RectPlaces(5, 2);
  const QPoint bord(bloc.center().x(), bloc.bottom() - 3);
  reponses_.Repondre(mrYes);
  Souris(calque, QEvent::MouseButtonPress, bord, Qt::LeftButton, Qt::LeftButton);
  Souris(calque, QEvent::MouseMove, bord + QPoint(0, 6), Qt::NoButton, Qt::LeftButton);
  Souris(calque, QEvent::MouseMove, grille.RectPlaces(7, 1).center(), Qt::NoButton, Qt::LeftButton);
  Souris(calque, QEvent::MouseButtonRelease, grille.RectPlaces(7, 1).center(), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(Textes().back(), Traduire("WinPlCnsConfirmezLaNouvelleDure"));
  EXPECT_EQ(Cours(a_).Place, 5);
  EXPECT_EQ(Cours(a_).Duree, 3);
  planning.Sortir();
  EXPECT_FALSE(fenetre->isVisible());

  // The unavailability display: a rectangle painted on Thursday's first two
  // places, then cleared from a place it made unavailable.
  TFicheAffichageIndispoConseil indispo;
  indispo.Attacher(&hote);
  indispo.PanneauPrincipal()->setGeometry(0, 0, 900, 640);
  indispo.Actualiser(0);
  QWidget* cellules = indispo.GrilleIndispoConseil->PanneauCellules();
  auto centre = [&](int jour, int place) { return indispo.GrilleIndispoConseil->RectCellule({jour, place}).center(); };
  auto plages = [&] {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> r;
    WinIndisponibiliteConseil::ParcourirIndisponibilitesDuConseil(a_, [&] {
      r.emplace_back(WinIndisponibiliteConseil::Unite().Tampon()->PlaceDebut,
                     WinIndisponibiliteConseil::Unite().Tampon()->PlaceFin);
      return false;
    });
    return r;
  };
  using V = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
  Souris(cellules, QEvent::MouseButtonPress, centre(3, 0), Qt::LeftButton, Qt::LeftButton);
  Souris(cellules, QEvent::MouseMove, centre(3, 1), Qt::NoButton, Qt::LeftButton);
  Souris(cellules, QEvent::MouseButtonRelease, centre(3, 1), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(plages(), (V{{12, 13}}));
  EXPECT_TRUE(WinRbCns::RubriqueConseils().EtatPlaces[12] & EtatConseilIndisponible);
  Souris(cellules, QEvent::MouseButtonPress, centre(3, 1), Qt::LeftButton, Qt::LeftButton);
  Souris(cellules, QEvent::MouseButtonRelease, centre(3, 1), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(plages(), (V{{12, 12}}));
  indispo.Sortir();

  // Saved and read again: the places, the length and the unavailability
  // stand.
  DossierTemporaire dossier;
  const std::string fichier = dossier.fichier("Conseils.ZEM");
  struct Garde {
    Version::TFournisseurVersion Ancien = Version::Services.FournisseurVersion;
    ~Garde() { Version::Services.FournisseurVersion = Ancien; }
  } garde;
  Version::Services.FournisseurVersion = [](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); };
  ASSERT_TRUE(generateur::EnregistrerBase(fichier));
  generateur::LibererBase(0);
  ASSERT_TRUE(generateur::ChargerBase(fichier, 0));
  EXPECT_EQ(Cours(a_).Place, 5);
  EXPECT_EQ(Cours(a_).Duree, 3);
  EXPECT_EQ(Cours(b_).Etat, CC::EtatNonPlace);
  EXPECT_EQ(plages(), (V{{12, 12}}));
}

}  // namespace
}  // namespace zem::tests
