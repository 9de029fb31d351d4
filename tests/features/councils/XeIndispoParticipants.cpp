// The participants' unavailabilities display of tab Conseils on the
// offscreen platform, shown as the main window shows it: the sessions window
// beside it lists the session's participants instead of its councils, with
// no creation row; a participant clicked, then a second one with Ctrl, is
// what the display shows; a rectangle dragged over the grid makes both
// unavailable, a drag from a filled cell frees them again.

#include <gtest/gtest.h>

#include <QTreeWidget>
#include <QWidget>

#include <string>
#include <utility>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "model/councils/WinAffIndispoProf.h"
#include "model/councils/WinAffParticipantConseil.h"
#include "model/councils/WinAffSessionConseil.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinIndisponibiliteParticipantConseil.h"
#include "model/councils/WinSessionConseil.h"
#include "model/councils/WinEdCns.h"
#include "features/councils/ecrans/FicAffIndispoProf.h"
#include "features/councils/ecrans/FicEdPrs.h"
#include "features/councils/ecrans/FicListeParticipantConseil.h"
#include "features/councils/ecrans/FicListeSessionEtConseil.h"
#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinPresidentConseil.h"
#include "model/resources/WinAutreParticipantConseil.h"
#include "model/resources/WinCivilite.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "ui/XeEvenements.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/grids/GrilleZoom.h"
#include "ui/skin/XeCustomGrille.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinListe.h"

namespace zem::tests {
namespace {

namespace AP = WinAffParticipantConseil;
namespace CC = WinConseilDeClasse;
namespace IP = WinIndisponibiliteParticipantConseil;
using Plages = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

class EcranIndispoParticipants : public ::testing::Test {
 protected:
  void SetUp() override {
    WinAffichage::GroupeDeTravailCourant = 7;
    const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    TDateTime lundi = infos.DateDebutAnnee + 40;
    while (DayOfWeek(lundi) != 2) lundi += 1;
    ASSERT_TRUE(WinSessionConseil::CreerSessionConseil("T1", lundi, lundi + 4));
    session_ = WinSessionConseil::Unite().NumeroCourant();
    CC::TParamCreationConseil p;
    p.TouteEquipe = true;
    p.Classes = {ecole_.c6A, ecole_.c5B};
    ASSERT_TRUE(CC::CreerConseilsDeSession(session_, p));
    ASSERT_TRUE(WinPresidentConseil::CreerPresidentConseil("Durand"));
    durand_ = WinPresidentConseil::Unite().NumeroCourant();
    ASSERT_TRUE(WinCours::AllerAuCours(CC::Unite().Vue()[p.ConseilsCrees[0]].Cours));
    ASSERT_TRUE(WinCours::ModifierPresidentConseilCoursCourant(durand_));
    ASSERT_TRUE(WinRelationCoursRessource::CreerRelation(CC::Unite().Vue()[p.ConseilsCrees[1]].Cours,
                                                         ecole_.Dupont, 0, WinPeriode::AnneeComplete));
    WinAffichage::InfosListe(10).Selection.Nombre = 0;
    g_.Panneau = &hote_;
    g_.ZoneAffichage = [] { return TRectAffichage{0, 0, 1200, 800}; };
    hote_.resize(1200, 800);
    hote_.show();
  }
  void TearDown() override {
    g_.QuitterAffichage();
    WinAffSessionConseil::ChoisirSession(0);
  }

  // The centre of a data row's name cell (rank from 1).
  static QPoint Centre(TXeSkinListe& l, int rang) {
    TZemCustomList& interne = *l.ListeInterne();
    return interne.CellRect(AP::ColonneNom - 1, interne.FixedRows() - 1 + rang).center();
  }

  ReponsesScriptees reponses_;
  EcoleGrilles ecole_;
  QWidget hote_;
  TGroupesDeTravailZEM g_;
  std::uint32_t session_ = 0, durand_ = 0;
};

TEST_F(EcranIndispoParticipants, TwoParticipantsChosenBesideTheGridArePaintedUnavailableAndFreedAgain) {
  auto* affichage = dynamic_cast<TAffichageZEM*>(g_.AffichageParChemin("CONS", "CONS", "INDISPOPROF"));
  ASSERT_NE(affichage, nullptr);
  EXPECT_EQ(affichage->NumeroAffichage, 4);
  ASSERT_TRUE(g_.AfficherAffichage(*affichage, 0));
  EXPECT_TRUE(WinAffichage::EtatAffichages.IndispoProfesseursConseils);

  // The sessions window lends its lower panel to the session's participants.
  TFicheListeSessionsEtConseils* sessions = FicListeSessionEtConseil::FenetreCourante();
  ASSERT_NE(sessions, nullptr);
  EXPECT_EQ(WinAffSessionConseil::SessionCourante(), session_);
  EXPECT_TRUE(sessions->ParticipantsAffiches());
  EXPECT_FALSE(sessions->PanelFenetreConseils->isVisibleTo(&hote_));
  EXPECT_TRUE(sessions->PanelFenetreParticipants->isVisibleTo(&hote_));
  TFicheListeParticipantConseil* fiche = FicListeParticipantConseil::Instance();
  ASSERT_NE(fiche, nullptr);
  EXPECT_FALSE(AP::ModeAutresParticipants());
  TXeSkinListe& liste = *fiche->ListeParticipants;
  // Beside the unavailabilities nobody is made: no creation row.
  EXPECT_EQ(liste.ListeInterne()->FixedRows(), 1);
  const int rangDurand = AP::RangDuParticipant({AP::GenrePresident, durand_});
  ASSERT_GE(rangDurand, 0);
  const AP::TParticipant prof{AP::GenreProfesseur, ecole_.Dupont};
  const int rangProf = AP::RangDuParticipant(prof);
  ASSERT_GE(rangProf, 0);

  TFicheAffichageIndispoProf* ecran = FicAffIndispoProf::Instance();
  ASSERT_NE(ecran, nullptr);
  EXPECT_TRUE(ecran->PanelMessageAffichageIndispoProf->isVisibleTo(&hote_));
  EXPECT_FALSE(ecran->PanelIndisponibilites->isVisibleTo(&hote_));

  // Durand clicked, then the teacher added with Ctrl.
  QWidget* vue = liste.ListeInterne()->viewport();
  Cliquer(vue, Centre(liste, rangDurand + 1));
  EXPECT_EQ(ecran->ParticipantsAffiches(), (std::vector<AP::TParticipant>{{AP::GenrePresident, durand_}}));
  EXPECT_EQ(ecran->TitreAffichageIndispoProf->GetCaption(), "Durand - Indisponibilités pour la session T1");
  EXPECT_TRUE(ecran->PanelIndisponibilites->isVisibleTo(&hote_));
  // A president has no timetable to show.
  EXPECT_FALSE(ecran->PanelEmploiDuTemps->isVisibleTo(&hote_));
  IP::AjouterIndisponibiliteParticipant(session_, prof.first, prof.second, 0, 0);
  Cliquer(vue, Centre(liste, rangProf + 1), Qt::ControlModifier);
  ASSERT_EQ(ecran->ParticipantsAffiches().size(), 2u);
  EXPECT_EQ(ecran->TitreAffichageIndispoProf->GetCaption(),
            "2 participants - " + Traduction::Traduire("FicAffIndispoProfTitre"));
  // Only the teacher is unavailable at Monday's first place: hatched.
  EXPECT_EQ(WinAffIndispoProf::AspectCellule(ecran->Ensembles(), 0), WinAffIndispoProf::TAspect::Hachure);

  // Monday's first two places dragged: both unavailable, the cells filled.
  TSessionConseil s{};
  ASSERT_TRUE(WinSessionConseil::CopierSessionConseil(session_, s));
  ASSERT_GE(s.DureeParJour, 2);
  QWidget* cellules = ecran->GrilleIndispoProf->PanneauCellules();
  auto centre = [&](int jour, int place) { return ecran->GrilleIndispoProf->RectCellule({jour, place}).center(); };
  Souris(cellules, QEvent::MouseButtonPress, centre(0, 0), Qt::LeftButton, Qt::LeftButton);
  Souris(cellules, QEvent::MouseMove, centre(0, 1), Qt::NoButton, Qt::LeftButton);
  Souris(cellules, QEvent::MouseButtonRelease, centre(0, 1), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(IP::PlagesDuParticipant(session_, AP::GenrePresident, durand_), (Plages{{0, 1}}));
  EXPECT_EQ(IP::PlagesDuParticipant(session_, prof.first, prof.second), (Plages{{0, 1}}));
  EXPECT_EQ(WinAffIndispoProf::AspectCellule(ecran->Ensembles(), 1), WinAffIndispoProf::TAspect::Plein);

  // A drag from a filled cell frees its place for both.
  Souris(cellules, QEvent::MouseButtonPress, centre(0, 1), Qt::LeftButton, Qt::LeftButton);
  Souris(cellules, QEvent::MouseButtonRelease, centre(0, 1), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(IP::PlagesDuParticipant(session_, AP::GenrePresident, durand_), (Plages{{0, 0}}));
  EXPECT_EQ(IP::PlagesDuParticipant(session_, prof.first, prof.second), (Plages{{0, 0}}));
  EXPECT_EQ(WinAffIndispoProf::AspectCellule(ecran->Ensembles(), 1), WinAffIndispoProf::TAspect::Libre);

  // Dragged backwards, from Tuesday's second place to Monday's first: the
  // same rectangle, two days of two places.
  Souris(cellules, QEvent::MouseButtonPress, centre(1, 1), Qt::LeftButton, Qt::LeftButton);
  Souris(cellules, QEvent::MouseMove, centre(0, 0), Qt::NoButton, Qt::LeftButton);
  Souris(cellules, QEvent::MouseButtonRelease, centre(0, 0), Qt::LeftButton, Qt::NoButton);
  const auto mardi = static_cast<std::uint32_t>(s.DureeParJour);
  EXPECT_EQ(IP::PlagesDuParticipant(session_, AP::GenrePresident, durand_),
            (Plages{{0, 1}, {mardi, mardi + 1}}));

  // The teacher alone: his timetable over the session's five days.
  Cliquer(vue, Centre(liste, rangProf + 1));
  EXPECT_EQ(ecran->ParticipantsAffiches(), (std::vector<AP::TParticipant>{prof}));
  EXPECT_EQ(ecran->ObjetEmploiDuTemps().Genre, 1);
  EXPECT_TRUE(ecran->PanelEmploiDuTemps->isVisibleTo(&hote_));
  EXPECT_EQ(ecran->GrilleZoom->ColCount(), s.JoursDansSession);
  EXPECT_EQ(ecran->TitreEmploiDuTemps->GetCaption().rfind("Dupont", 0), 0u) << ecran->TitreEmploiDuTemps->GetCaption();

  // Left for the planning: the councils list is back, the participants
  // list given back.
  ASSERT_TRUE(g_.AfficherAffichage(
      *dynamic_cast<TAffichageZEM*>(g_.AffichageParChemin("CONS", "CONS", "PLANNING")), 0));
  EXPECT_EQ(FicListeParticipantConseil::Instance(), nullptr);
  EXPECT_FALSE(WinAffichage::EtatAffichages.IndispoProfesseursConseils);
  sessions = FicListeSessionEtConseil::FenetreCourante();
  ASSERT_NE(sessions, nullptr);
  EXPECT_FALSE(sessions->ParticipantsAffiches());
  EXPECT_TRUE(sessions->PanelFenetreConseils->isVisibleTo(&hote_));
}

// The presidents' chooser of the councils window: a president renamed in
// place (a name already there refused), then the chosen ones deleted with
// the Delete key, the presiding one kept and named.
TEST_F(EcranIndispoParticipants, TheChooserRenamesAndDeletesItsPeople) {
  ASSERT_TRUE(WinPresidentConseil::CreerPresidentConseil("Martin"));
  const std::uint32_t martin = WinPresidentConseil::Unite().NumeroCourant();
  const std::vector<std::uint32_t> conseils = CC::ListeConseilsDeSession(session_);
  TFicheEditionPresidents fiche(WinEdCns::SectionPresident, true, conseils, 0);
  fiche.show();
  ASSERT_EQ(fiche.Lignes(), (std::vector<std::uint32_t>{durand_, martin}));
  QTreeWidget& l = *fiche.ListeParticipants;
  const int nom = fiche.ColonneNom();
  EXPECT_TRUE(l.topLevelItem(1)->flags() & Qt::ItemIsEditable);

  // Martin renamed Moreau; then Moreau to Durand, refused and told.
  l.topLevelItem(1)->setText(nom, QStringLiteral("Moreau"));
  ASSERT_TRUE(WinPresidentConseil::AllerAuPresidentConseilDeNom("Moreau"));
  EXPECT_EQ(WinPresidentConseil::Unite().NumeroCourant(), martin);
  reponses_.Repondre(mrOk);
  l.topLevelItem(1)->setText(nom, QStringLiteral("Durand"));
  EXPECT_EQ(reponses_.MessagesAffiches().size(), 1u);
  EXPECT_EQ(l.topLevelItem(1)->text(nom), QStringLiteral("Moreau"));

  // Durand presides: Delete on him is refused; on Moreau, asked, done.
  l.clearSelection();
  l.topLevelItem(0)->setSelected(true);
  reponses_.Repondre(mrOk);
  Taper(&l, Qt::Key_Delete);
  EXPECT_TRUE(WinPresidentConseil::Unite().Existe(durand_));
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 2u);
  EXPECT_EQ(reponses_.MessagesAffiches()[1].Texte,
            Traduction::Traduire("FicEdPrsSupImpossible") + "Durand " + Traduction::Traduire("FicEdPrsEstOccupe"));
  l.clearSelection();
  l.topLevelItem(1)->setSelected(true);
  reponses_.Repondre(mrYes);
  Taper(&l, Qt::Key_Delete);
  EXPECT_FALSE(WinPresidentConseil::Unite().Existe(martin));
  EXPECT_EQ(fiche.Lignes(), (std::vector<std::uint32_t>{durand_}));
}

// The chooser's columns by kind; a civility chosen for a president, a
// function typed for an other participant (cut at 16 characters), shown in
// their cells; the civility's cell is never typed in.
TEST_F(EcranIndispoParticipants, TheChooserGivesCivilitiesAndFunctionsInTheirColumns) {
  const std::vector<std::uint32_t> conseils = CC::ListeConseilsDeSession(session_);
  struct Colonnes {
    std::uint8_t Section;
    int Civilite, Nom, Fonction;
  };
  for (const Colonnes& c : {Colonnes{WinEdCns::SectionPresident, 0, 1, -1},
                            Colonnes{WinEdCns::SectionEleves, -1, 0, -1},
                            Colonnes{WinEdCns::SectionParents, 0, 1, -1},
                            Colonnes{WinEdCns::SectionAutres, 0, 1, 2},
                            Colonnes{WinEdCns::SectionProfesseurs, -1, 0, -1}}) {
    SCOPED_TRACE(static_cast<int>(c.Section));
    TFicheEditionPresidents fiche(c.Section, true, conseils, ecole_.c6A);
    EXPECT_EQ(fiche.ColonneCivilite(), c.Civilite);
    EXPECT_EQ(fiche.ColonneNom(), c.Nom);
    EXPECT_EQ(fiche.ColonneFonction(), c.Fonction);
    EXPECT_EQ(fiche.ListeParticipants->columnCount(), c.Fonction >= 0 ? 3 : c.Civilite >= 0 ? 2 : 1);
  }

  const std::vector<std::uint32_t> civilites = AP::CivilitesParLibelle();
  ASSERT_FALSE(civilites.empty());
  const std::uint32_t mme = civilites.back();
  {
    TFicheEditionPresidents fiche(WinEdCns::SectionPresident, true, conseils, 0);
    ASSERT_EQ(fiche.Lignes(), std::vector<std::uint32_t>{durand_});
    EXPECT_TRUE(fiche.DonnerCivilite(0, mme));
    EXPECT_EQ(WinPresidentConseil::Unite().Vue()[durand_].Civilite, mme);
    EXPECT_EQ(DepuisQString(fiche.ListeParticipants->topLevelItem(0)->text(0)),
              WinCivilite::LibelleCivilite(mme));
    EXPECT_EQ(DepuisQString(fiche.ListeParticipants->topLevelItem(0)->text(1)), "Durand");
    // A civility typed over its cell is not taken: the row shows its own.
    fiche.ListeParticipants->topLevelItem(0)->setText(0, QStringLiteral("Dr"));
    EXPECT_EQ(WinPresidentConseil::Unite().Vue()[durand_].Civilite, mme);
    EXPECT_EQ(DepuisQString(fiche.ListeParticipants->topLevelItem(0)->text(0)),
              WinCivilite::LibelleCivilite(mme));
    EXPECT_FALSE(fiche.DonnerFonction(0, "Principal")) << "a president has no function";
  }
  ASSERT_TRUE(WinAutreParticipantConseil::CreerAutreParticipantConseil("Roux"));
  const std::uint32_t roux = WinAutreParticipantConseil::Unite().NumeroCourant();
  TFicheEditionPresidents fiche(WinEdCns::SectionAutres, true, conseils, 0);
  ASSERT_EQ(fiche.Lignes(), std::vector<std::uint32_t>{roux});
  fiche.ListeParticipants->topLevelItem(0)->setText(fiche.ColonneFonction(),
                                                     QStringLiteral("Conseillère principale d'éducation"));
  EXPECT_EQ(WinAutreParticipantConseil::Unite().Vue()[roux].Fonction.str(), "Conseillère prin");
  EXPECT_EQ(DepuisQString(fiche.ListeParticipants->topLevelItem(0)->text(2)), "Conseillère prin");
  EXPECT_TRUE(fiche.DonnerCivilite(0, mme));
  EXPECT_EQ(WinAutreParticipantConseil::Unite().Vue()[roux].Civilite, mme);
  EXPECT_EQ(DepuisQString(fiche.ListeParticipants->topLevelItem(0)->text(1)), "Roux");
}

}  // namespace
}  // namespace zem::tests
