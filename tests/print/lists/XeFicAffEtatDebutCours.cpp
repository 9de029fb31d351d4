// The course-start display on the offscreen platform: the day buttons at
// the year's bounds, the message of a day without rows, the date kept
// within the year, and the sort buttons.

#include <QLabel>

#include <cmath>

#include "app/noyau/WinArborescenceZEM.h"
#include "features/absences/AbsencesDeTest.h"
#include "framework/DateHeure.h"
#include "print/lists/FicAffEtatDebutCours.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinDateEdit.h"

namespace zem::tests {
namespace {

namespace E = WinAffEtatDebutCours;

class FicheEtatDebutCours : public Absen {
 protected:
  void SetUp() override {
    Absen::SetUp();
    const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    debut_ = std::floor(infos.DateDebutAnnee);
    fin_ = std::floor(infos.DateFinAnnee);
    lundi_ = debut_ + 14;
    ASSERT_GT(fin_, lundi_ + 7);
    coursDupont_ = Cours({dupont_}, 2, 1);
    fiche_ = new TFicheEtatDebutCours;
  }
  void TearDown() override {
    delete fiche_;
    EXPECT_EQ(FicAffEtatDebutCours::Instance, nullptr);
    Absen::TearDown();
  }
  void AllerAu(TDateTime date) { fiche_->ChoixDateEtatDebutCours->SetDate(date); }
  std::string Message() const { return DepuisQString(fiche_->PanelAucunCours->text()); }
  bool ListeVisible() const { return !fiche_->ListeEtatDebutCours->isHidden(); }
  // The teachers of the report's rows, in order.
  std::vector<std::uint32_t> Professeurs() const {
    std::vector<std::uint32_t> v;
    const TEtatDebutCours& e = FicAffEtatDebutCours::Etat;
    for (std::size_t r = 1; r <= e.NombreLignes(); ++r)
      if (e.LigneDeRang(r)->Genre == E::LigneProfesseur) v.push_back(e.LigneDeRang(r)->Professeur);
    return v;
  }
  TFicheEtatDebutCours* fiche_ = nullptr;
  TDateTime debut_ = 0, fin_ = 0, lundi_ = 0;
  std::uint32_t coursDupont_ = 0;
};

TEST_F(FicheEtatDebutCours, TheDayButtonsStopAtTheYearsFirstAndLastDates) {
  EXPECT_EQ(FicAffEtatDebutCours::Instance, fiche_);
  struct Cas {
    TDateTime date;
    bool precedent, suivant;
  };
  for (const Cas& k :
       {Cas{debut_, false, true}, Cas{debut_ + 1, true, true}, Cas{fin_, true, false}}) {
    SCOPED_TRACE(k.date - debut_);
    AllerAu(k.date);
    EXPECT_EQ(fiche_->BtnPrecedent->isEnabled(), k.precedent);
    EXPECT_EQ(fiche_->BtnSuivant->isEnabled(), k.suivant);
  }
  AllerAu(lundi_);
  fiche_->BtnSuivantClick();
  EXPECT_EQ(fiche_->ChoixDateEtatDebutCours->Date(), lundi_ + 1);
  EXPECT_EQ(FicAffEtatDebutCours::Etat.Date, lundi_ + 1);
  fiche_->BtnPrecedentClick();
  fiche_->BtnPrecedentClick();
  EXPECT_EQ(FicAffEtatDebutCours::Etat.Date, lundi_ - 1);
}

TEST_F(FicheEtatDebutCours, ADayWithoutRowsShowsTheMessageOfItsKind) {
  ASSERT_TRUE(WinJourFerie::CreerJourFerie(lundi_ + 1, lundi_ + 1));
  struct Cas {
    TDateTime date;
    bool liste;
    std::string message;
  };
  for (const Cas& k : {Cas{lundi_, true, ""}, Cas{lundi_ + 1, false, "Ce jour est férié."},
                       Cas{lundi_ + 2, false, "Aucun cours ce jour."},
                       Cas{lundi_ + 5, false, "Ce jour n'est pas un jour ouvré."}}) {
    SCOPED_TRACE(k.date - lundi_);
    AllerAu(k.date);
    EXPECT_EQ(ListeVisible(), k.liste);
    EXPECT_EQ(!fiche_->PanelAucunCours->isHidden(), !k.liste);
    EXPECT_EQ(!fiche_->PanelTri->isHidden(), k.liste);
    if (!k.liste) {
      EXPECT_EQ(Message(), k.message);
    }
  }
}

TEST_F(FicheEtatDebutCours, ADateOutsideTheYearIsBroughtBackToItsNearestBound) {
  AllerAu(fin_ + 30);
  EXPECT_EQ(fiche_->ChoixDateEtatDebutCours->Date(), fin_);
  AllerAu(debut_ - 30);
  EXPECT_EQ(fiche_->ChoixDateEtatDebutCours->Date(), debut_);
  // The year shortened under the display: its refresh brings the date in.
  AllerAu(fin_);
  TypeInfosBase& infos = WinPreference::InfosBase(0);
  infos.DateFinAnnee = fin_ - 10;
  fiche_->Actualiser(0);
  EXPECT_EQ(fiche_->ChoixDateEtatDebutCours->Date(), fin_ - 10);
  EXPECT_EQ(FicAffEtatDebutCours::Etat.Date, fin_ - 10);
  infos.DateFinAnnee = fin_;
}

TEST_F(FicheEtatDebutCours, ClickingTheCheckedSortButtonOnlyPurges) {
  AllerAu(lundi_);
  ASSERT_EQ(Professeurs(), (std::vector<std::uint32_t>{dupont_}));
  ASSERT_TRUE(fiche_->TriParSalle());
  // Dupont's course deleted, Martin given one: a purge forgets Dupont and
  // does not see Martin.
  Cours({martin_}, 3, 1);
  ASSERT_TRUE(WinCours::AllerAuCours(coursDupont_));
  ASSERT_TRUE(Xi::Supprimer(WinCours::Unite().Handle()));
  fiche_->RBTriMouseUp(1);
  EXPECT_TRUE(Professeurs().empty());
  EXPECT_EQ(FicAffEtatDebutCours::Etat.NombreLignes(), 0u);
  // The other button changes the sort: the report is computed again.
  fiche_->RBTriMouseUp(2);
  EXPECT_FALSE(fiche_->TriParSalle());
  EXPECT_TRUE(fiche_->RBTriParProf->Checked());
  EXPECT_FALSE(fiche_->RBTriParSalle->Checked());
  EXPECT_EQ(Professeurs(), (std::vector<std::uint32_t>{martin_}));
}

TEST_F(FicheEtatDebutCours, WithoutSiteManagementTheSiteColumnIsNeverShown) {
  AllerAu(lundi_);
  TXeSkinListe& l = *fiche_->ListeEtatDebutCours;
  for (int tag : {1, 2}) {
    fiche_->RBTriMouseUp(tag);
    EXPECT_FALSE(l.ColonneAfficheeParNom("ColEtatDebutCoursSite"));
    EXPECT_TRUE(l.ColonneAfficheeParNom("ColEtatDebutCoursSalles"));
  }
  // By teacher the teacher's column comes second.
  EXPECT_EQ(l.PositionDansOrdreParNom("ColEtatDebutCoursProfesseur"), 2);
  fiche_->RBTriMouseUp(1);
  EXPECT_EQ(l.PositionDansOrdreParNom("ColEtatDebutCoursProfesseur"), 4);
}

TEST_F(FicheEtatDebutCours, BothCourseStartNodesOfTheCatalogueMakeThisForm) {
  TGroupesDeTravailZEM g;
  for (const auto& [groupe, affichage] :
       {std::pair{"ZEM", "ETATDEBUTCOURS"}, std::pair{"ABS", "DEBCOURS"}}) {
    SCOPED_TRACE(groupe);
    auto* a = dynamic_cast<TAffichageZEM*>(g.AffichageParChemin(groupe, "PROF", affichage));
    ASSERT_NE(a, nullptr);
    const TClasseFicheAffichage classe = a->ClasseFiche();
    EXPECT_EQ(classe.Nom, "TFicheEtatDebutCours");
    ASSERT_TRUE(classe.Creer);
    IFicheAffichage* fiche = classe.Creer();
    // A new form takes the display's place: the earlier one is freed.
    EXPECT_EQ(FicAffEtatDebutCours::Instance, fiche);
    fiche_ = FicAffEtatDebutCours::Instance;
  }
}

TEST_F(FicheEtatDebutCours, LeavingAndEnteringAgainShowsTheDaysRowsAgain) {
  // The form is kept from one display to the next: leaving frees the
  // report, entering again must compute it for the date shown.
  AllerAu(lundi_);
  const std::size_t lignes = FicAffEtatDebutCours::Etat.NombreLignes();
  ASSERT_GT(lignes, 0u);
  fiche_->Sortir();
  EXPECT_EQ(FicAffEtatDebutCours::Etat.NombreLignes(), 0u);
  fiche_->Entrer();
  EXPECT_EQ(FicAffEtatDebutCours::Etat.NombreLignes(), lignes);
  EXPECT_TRUE(ListeVisible());
}

TEST_F(FicheEtatDebutCours, TheReportAsksTheWidthOfItsColumnsBesideTheTeachersList) {
  // A display laid out beside a list gets the width it asks for: none
  // would leave the report behind the teachers list's own columns.
  for (const int largeur : {800, 1280, 1920}) {
    const TypeTailleAffichage taille = WinAffichage::ChoisirTailleAffichage(largeur, 900);
    const int t = static_cast<int>(taille.IndiceTaille) + 1;
    std::int32_t colonnes = 0;
    for (int c = 0; c < E::NombreColonnes; ++c) colonnes += E::LargeurColonne(c, t);
    EXPECT_GT(fiche_->GetTailleNecessaire(taille), colonnes) << largeur;
  }
}

}  // namespace
}  // namespace zem::tests
