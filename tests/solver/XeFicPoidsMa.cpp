// The pedagogical weights display over a generated collège: the weekly
// weight of every class against the base's limits and the week limit they
// allow, the subjects of the classes selected with their weights, durations
// and totals, and the chooser giving a weight to the subjects selected. With
// ZEM_CAPTURES naming a folder, pictures of the display are written there.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CapturesFenetres.h"
#include "app/noyau/WinAffichage.h"
#include "generateur/Generateur.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinInfoPoids.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationClasseMatiere.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "solver/base/PoidsDeLaBase.h"
#include "solver/placement/poids/FicPoidsMa.h"
#include "solver/placement/poids/FicPoidsMaChoix.h"
#include "store/NetBase.h"
#include "store/WinFichier.h"
#include "support/ApplicationEcrans.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {
namespace {

namespace RCM = WinRelationClasseMatiere;

std::int32_t PoidsDuLien(std::uint32_t classe, std::uint32_t matiere) {
  std::int32_t p = -1;
  TBasePoidsDeLaBase().PoidsLien(classe, matiere, p);
  return p;
}

class FichePoidsMatieres : public ::testing::Test {
 protected:
  void SetUp() override {
    tests::ApplicationEcrans();
    std::string erreur;
    ASSERT_TRUE(generateur::College(base_, 200, false, &erreur)) << erreur;
    // The subject weights of the classes, as after an import.
    WinInfoPoids::MettreAJourRelationsClasseMatiere(false);
    ASSERT_GT(RCM::NombreDeRelationsClasseMatiere(), 0u);
  }
  void TearDown() override {
    fiche_.reset();
    WinFichier::ModeAccesBase = WinFichier::ModeModification;
    WinDomaine::PeriodeSelectionnee = 0;
    generateur::LibererCollege();
  }
  TFichePoidsMatieres& Ouvrir() {
    fiche_ = std::make_unique<TFichePoidsMatieres>();
    fiche_->resize(900, 560);
    fiche_->Entrer();
    return *fiche_;
  }
  void SelectionnerClasses(const std::vector<int>& lignes) {
    fiche_->ListePoMaClasses->ViderSelection();
    for (const int l : lignes) fiche_->ListePoMaClasses->SelectionnerLigne(l);
    fiche_->ListePoMaClassesSurSelection();
  }
  // The subjects selected by row, and a click in the weight column.
  void ChoisirMatieres(const std::vector<int>& lignes) {
    fiche_->ListePoidsMatieres->ViderSelection();
    for (const int l : lignes) fiche_->ListePoidsMatieres->SelectionnerLigne(l);
    fiche_->ListePoidsMatieresSurSelection(true);
  }
  void ChoisirPoids(std::int32_t poids) {
    TFichePoidsMatiereChoix* choix = fiche_->Choix();
    ASSERT_NE(choix, nullptr);
    choix->ListeChoix->ViderSelection();
    choix->ListeChoix->SelectionnerLigne(poids + 1);
    choix->ListeChoixSurSelection();
    EXPECT_TRUE(choix->BoutonValider->isEnabled());
    choix->BoutonValiderClick();
  }
  std::uint32_t MatiereDeLigne(int ligne) const {
    return (*fiche_->Donnees()->Matieres())[static_cast<std::size_t>(ligne - 1)].Matiere;
  }
  std::uint32_t ClasseDeLigne(int ligne) const {
    return fiche_->Donnees()->Classes()[static_cast<std::size_t>(ligne - 1)].Classe;
  }

  generateur::TBaseGeneree base_;
  std::unique_ptr<TFichePoidsMatieres> fiche_;
};

TEST_F(FichePoidsMatieres, TheClassesShowTheirWeeklyWeightAgainstTheLimits) {
  WinPreference::InfosBaseCourante().PoidsMaxDemiJournee = 60;
  TFichePoidsMatieres& f = Ouvrir();
  EXPECT_TRUE(FicPoidsMa::AffichagePoidsActif);
  EXPECT_TRUE(WinAffichage::EtatAffichages.PoidsMatieres);
  // Every class once, in the order of the names.
  std::vector<std::string> attendus;
  for (const std::uint32_t c : base_.Classes) attendus.push_back(WinClasse::NomClasse(c));
  std::sort(attendus.begin(), attendus.end());
  ASSERT_EQ(f.Donnees()->Classes().size(), attendus.size());
  EXPECT_EQ(f.ListePoMaClasses->GetRowCount(), 1 + static_cast<int>(attendus.size()));
  const std::int32_t h = WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParHeure;
  bool unPoids = false;
  for (std::size_t i = 0; i < attendus.size(); ++i) {
    const TPoidsClasse& c = f.Donnees()->Classes()[i];
    EXPECT_EQ(c.Nom, attendus[i]);
    // The weight is the class's weekly load, shown per hour.
    WinInfoPoids::TChargeHebdomadaire charge;
    WinInfoPoids::ChargeHebdomadaireClasse(c.Classe, 2, charge);
    EXPECT_EQ(static_cast<std::uint64_t>(c.Poids), charge.Charge) << c.Nom;
    EXPECT_EQ(f.TextePoidsClasse(static_cast<int>(i) + 1), std::to_string(c.Poids / h));
    EXPECT_FALSE(c.HorsLimite) << c.Nom;
    unPoids = unPoids || c.Poids > 0;
    // The load the display keeps is what the other screens read of it.
    WinInfoPoids::ChargeHebdomadaireClasse(c.Classe, 1, charge);
    EXPECT_EQ(static_cast<std::int64_t>(charge.Charge), c.Poids);
  }
  EXPECT_TRUE(unPoids);
  // No class selected: the invitation instead of the subjects.
  EXPECT_TRUE(f.PanelSelecClasse->isVisibleTo(&f));
  EXPECT_FALSE(f.PanelListePoidsMatieres->isVisibleTo(&f));
  EXPECT_FALSE(f.Donnees()->Matieres().has_value());

  // The combos offer none then 1 to the half-day's largest, twice that a day.
  EXPECT_EQ(f.ComboLimiteMatin->count(), 61);
  EXPECT_EQ(f.ComboLimiteApMidi->count(), 61);
  EXPECT_EQ(f.ComboLimiteJournee->count(), 121);
  EXPECT_EQ(DepuisQString(f.ComboLimiteMatin->itemText(0)), "Aucune");
  EXPECT_EQ(DepuisQString(f.LabelLimiteSemaine->text()), "Limite de la semaine : Aucune");

  // Limits of a morning, an afternoon and a day: each one written into the
  // base, the week's following them.
  struct Cas {
    int tag;
    int valeur;
  };
  for (const Cas& c : {Cas{0, 20}, Cas{1, 15}, Cas{2, 30}}) {
    QComboBox* combo = c.tag == 0 ? f.ComboLimiteMatin : c.tag == 1 ? f.ComboLimiteApMidi
                                                                     : f.ComboLimiteJournee;
    combo->setCurrentIndex(c.valeur);
    f.ComboLimiteChange(c.tag);
  }
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  EXPECT_EQ(infos.LimitePoidsMatin, 20);
  EXPECT_EQ(infos.LimitePoidsApresMidi, 15);
  EXPECT_EQ(infos.LimitePoidsJournee, 30);
  const std::int32_t semaine = PoidsDeLaBase::LimiteSemaine();
  EXPECT_GT(semaine, 0);
  EXPECT_EQ(DepuisQString(f.LabelLimiteSemaine->text()),
            "Limite de la semaine : " + std::to_string(semaine));
  f.show();
  tests::CapturerFenetre(&f, "poids-classes.png");

  // A limit of 1 a day: the heavier classes break it, as the base's
  // computation says.
  f.ComboLimiteJournee->setCurrentIndex(1);
  f.ComboLimiteChange(2);
  int horsLimite = 0;
  for (const TPoidsClasse& c : f.Donnees()->Classes()) {
    WinInfoPoids::TChargeHebdomadaire charge;
    WinInfoPoids::ChargeHebdomadaireClasse(c.Classe, 2, charge);
    EXPECT_EQ(c.HorsLimite, charge.Surcharge) << c.Nom;
    EXPECT_TRUE(!c.HorsLimite || c.Poids > 0) << c.Nom;
    horsLimite += c.HorsLimite ? 1 : 0;
  }
  EXPECT_GT(horsLimite, 0);
  tests::CapturerFenetre(&f, "poids-hors-limite.png");
  // Every limit none: no week limit.
  for (int tag = 0; tag < 3; ++tag) {
    QComboBox* combo = tag == 0 ? f.ComboLimiteMatin : tag == 1 ? f.ComboLimiteApMidi
                                                                : f.ComboLimiteJournee;
    combo->setCurrentIndex(0);
    f.ComboLimiteChange(tag);
  }
  EXPECT_EQ(PoidsDeLaBase::LimiteSemaine(), 0);
  EXPECT_EQ(DepuisQString(f.LabelLimiteSemaine->text()), "Limite de la semaine : Aucune");
  for (const TPoidsClasse& c : f.Donnees()->Classes()) EXPECT_FALSE(c.HorsLimite) << c.Nom;
  // A small display gives the short labels.
  f.DefinirEmplacement({.IndiceLargeur = 2}, {0, 0, 900, 560});
  EXPECT_EQ(DepuisQString(f.LabelLimiteMatin->text()), "Matin");
  EXPECT_EQ(DepuisQString(f.LabelLimiteSemaine->text()), "Semaine : Aucune");

  // Leaving forgets the data and the flags.
  f.Sortir();
  EXPECT_EQ(f.Donnees(), nullptr);
  EXPECT_FALSE(FicPoidsMa::AffichagePoidsActif);
  EXPECT_FALSE(WinAffichage::EtatAffichages.PoidsMatieres);
}

TEST_F(FichePoidsMatieres, TheChooserGivesTheWeightToTheSubjectsSelectedInTheClassesSelected) {
  TFichePoidsMatieres& f = Ouvrir();
  ASSERT_GE(f.Donnees()->Classes().size(), 2u);
  // One class: its subjects, their durations and totals.
  SelectionnerClasses({1});
  const std::uint32_t premiere = ClasseDeLigne(1), seconde = ClasseDeLigne(2);
  ASSERT_TRUE(f.Donnees()->Matieres().has_value());
  const auto& matieres = *f.Donnees()->Matieres();
  ASSERT_GE(matieres.size(), 3u);
  EXPECT_TRUE(f.PanelListePoidsMatieres->isVisibleTo(&f));
  EXPECT_FALSE(f.PanelSelecClasse->isVisibleTo(&f));
  EXPECT_EQ(f.TitreListePoidsMatieres->GetCaption(), WinClasse::NomClasse(premiere) + " - Matières");
  // Sorted on the labels at first.
  for (std::size_t i = 1; i < matieres.size(); ++i)
    EXPECT_LE(matieres[i - 1].Libelle, matieres[i].Libelle);
  for (int ligne = 1; ligne <= static_cast<int>(matieres.size()); ++ligne) {
    const TPoidsMatiere& m = matieres[static_cast<std::size_t>(ligne - 1)];
    EXPECT_GT(m.Duree, 0);
    EXPECT_EQ(f.TexteColonneMatiere(ligne, 2), WinMatiere::Unite().Valeur(m.Matiere, &TMatiere::Code));
    EXPECT_EQ(f.TexteColonneMatiere(ligne, 4), std::to_string(PoidsDuLien(premiere, m.Matiere)));
    EXPECT_FALSE(f.TexteColonneMatiere(ligne, 5).empty());
    const std::int64_t total = (PoidsDuLien(premiere, m.Matiere) * std::int64_t{m.Duree} + 59) / 60;
    EXPECT_EQ(f.TexteColonneMatiere(ligne, 6), std::to_string(total));
  }

  // One subject that is not the last: weighted 5, the choice moves to the
  // next one and the chooser stays.
  ChoisirMatieres({1});
  ASSERT_NE(f.Choix(), nullptr);
  const std::uint32_t m1 = MatiereDeLigne(1), m2 = MatiereDeLigne(2);
  ChoisirPoids(5);
  EXPECT_EQ(PoidsDuLien(premiere, m1), 5);
  EXPECT_NE(f.Choix(), nullptr);
  EXPECT_EQ(f.Donnees()->MatieresChoisies, std::vector<std::uint32_t>{m2});
  EXPECT_EQ(f.ListePoidsMatieres->NombreLignesSelectionnees(), 1);
  f.show();
  f.Choix()->move(f.mapToGlobal(QPoint(600, 200)));
  tests::CapturerFenetre(&f, "poids-une-classe.png");
  tests::CapturerFenetre(f.Choix(), "poids-choix.png");

  // Two classes, two subjects of both: weight 3 in each, the chooser closes.
  SelectionnerClasses({1, 2});
  EXPECT_EQ(f.Donnees()->ClassesChoisies, (std::vector<std::uint32_t>{premiere, seconde}));
  EXPECT_EQ(f.TitreListePoidsMatieres->GetCaption(), "2 classes - Matières");
  EXPECT_TRUE(f.TexteColonneMatiere(1, 5).empty());
  std::vector<int> communes;
  for (int ligne = 1; ligne <= static_cast<int>(f.Donnees()->Matieres()->size()); ++ligne) {
    const std::uint32_t m = MatiereDeLigne(ligne);
    if (PoidsDuLien(premiere, m) >= 0 && PoidsDuLien(seconde, m) >= 0) communes.push_back(ligne);
  }
  ASSERT_GE(communes.size(), 2u);
  communes.resize(2);
  const std::vector<std::uint32_t> choisies = {MatiereDeLigne(communes[0]),
                                               MatiereDeLigne(communes[1])};
  ChoisirMatieres(communes);
  ChoisirPoids(3);
  for (const std::uint32_t c : {premiere, seconde})
    for (const std::uint32_t m : choisies) EXPECT_EQ(PoidsDuLien(c, m), 3);
  EXPECT_EQ(f.Choix(), nullptr);
  EXPECT_TRUE(f.Donnees()->MatieresChoisies.empty());

  // A subject weighted 2 in one class and 3 in the other shows the mark.
  SelectionnerClasses({1});
  const int ligne = [&] {
    for (int l = 1; l <= static_cast<int>(f.Donnees()->Matieres()->size()); ++l)
      if (MatiereDeLigne(l) == choisies[0]) return l;
    return 0;
  }();
  ASSERT_NE(ligne, 0);
  ChoisirMatieres({ligne});
  ChoisirPoids(2);
  SelectionnerClasses({1, 2});
  for (int l = 1; l <= static_cast<int>(f.Donnees()->Matieres()->size()); ++l) {
    if (MatiereDeLigne(l) == choisies[0]) {
      EXPECT_EQ(f.TexteColonneMatiere(l, 4), "XXX");
    }
  }
  tests::CapturerFenetre(&f, "poids-deux-classes.png");

  // Sorted heaviest first.
  f.ListePoidsMatieres->SetColonneTri(1, "4");
  f.ListePoidsMatieresSurTrierColonnes();
  EXPECT_EQ(f.Donnees()->ModeTri(), 4);
  const auto& triees = *f.Donnees()->Matieres();
  for (std::size_t i = 1; i < triees.size(); ++i)
    EXPECT_GE(WinPoidsMa::PoidsLePlusFort(triees[i - 1].Poids),
              WinPoidsMa::PoidsLePlusFort(triees[i].Poids));
  // The last row: weighted, the selection cleared and the chooser closed.
  ChoisirMatieres({static_cast<int>(triees.size())});
  ChoisirPoids(1);
  EXPECT_EQ(f.Choix(), nullptr);
  EXPECT_TRUE(f.Donnees()->MatieresChoisies.empty());
  // A click in the weight column without a subject closes the chooser.
  ChoisirMatieres({1});
  ASSERT_NE(f.Choix(), nullptr);
  ChoisirMatieres({});
  EXPECT_EQ(f.Choix(), nullptr);
  // The menu's command opens the chooser over the subjects selected only.
  f.AfficherChoix();
  EXPECT_EQ(f.Choix(), nullptr);
  f.ListePoidsMatieres->SelectionnerLigne(1);
  f.ListePoidsMatieresSurSelection(false);
  EXPECT_EQ(f.Choix(), nullptr);
  f.AfficherChoix();
  EXPECT_NE(f.Choix(), nullptr);
  f.FermerChoix();
  // Selecting every class.
  f.SelectionnerToutesClasses();
  EXPECT_EQ(f.Donnees()->ClassesChoisies.size(), f.Donnees()->Classes().size());
  EXPECT_EQ(f.ListePoMaClasses->NombreLignesSelectionnees(),
            static_cast<int>(f.Donnees()->Classes().size()));
}

TEST_F(FichePoidsMatieres, NothingChangesInConsultationAndAClassOutOfThePeriodIsNotTaken) {
  WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
  TFichePoidsMatieres& f = Ouvrir();
  EXPECT_FALSE(f.ComboLimiteMatin->isEnabled());
  EXPECT_FALSE(f.ComboLimiteJournee->isEnabled());
  SelectionnerClasses({1});
  ChoisirMatieres({1});
  EXPECT_EQ(f.Choix(), nullptr);
  WinFichier::ModeAccesBase = WinFichier::ModeModification;

  // A period that the calendar of some class does not hold.
  std::uint32_t periode = 0;
  int ligneHors = 0;
  for (const std::uint32_t p : base_.Periodes) {
    for (int l = 1; l <= static_cast<int>(f.Donnees()->Classes().size()) && ligneHors == 0; ++l) {
      const std::uint32_t calendrier =
          WinClasse::Unite().Valeur(ClasseDeLigne(l), &TClasse::Calendrier);
      if (calendrier != 0 && !WinPeriode::PeriodeDansCalendrier(p, calendrier)) ligneHors = l;
    }
    if (ligneHors != 0) {
      periode = p;
      break;
    }
  }
  if (periode == 0) GTEST_SKIP() << "every period is in every calendar";
  WinDomaine::PeriodeSelectionnee = periode;
  SelectionnerClasses({ligneHors});
  EXPECT_TRUE(f.Donnees()->ClassesChoisies.empty());
  EXPECT_EQ(f.ListePoMaClasses->NombreLignesSelectionnees(), 0);
  EXPECT_TRUE(f.PanelSelecClasse->isVisibleTo(&f));
}

}  // namespace
}  // namespace zem
