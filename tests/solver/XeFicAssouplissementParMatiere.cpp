// The choice of the subjects to relax over a generated collège given a few
// subject rules: the classes listed once, the subjects of the classes
// selected, the ticks green and grey, and the relaxation links a tick
// writes and removes for every type of the family. With ZEM_CAPTURES naming
// a folder, a picture of the window is written there.

#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QFile>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CapturesFenetres.h"
#include "generateur/Generateur.h"
#include "model/relations/WinRelationAssouplissementMatiereRessource.h"
#include "model/relations/WinInfoPoids.h"
#include "model/relations/WinRelationClasseMatiere.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/resources/WinMatiere.h"
#include "solver/placement/windows/FicAssouplissementParMatiere.h"
#include "support/ApplicationEcrans.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {
namespace {

namespace CM = WinContrainteMatiereClasse;
namespace RA = WinRelationAssouplissementMatiereRessource;
constexpr std::uint8_t GenreClasseRelache = 2;

class FicheAssouplissementParMatiere : public ::testing::Test {
 protected:
  void SetUp() override {
    tests::ApplicationEcrans();
    std::string erreur;
    ASSERT_TRUE(generateur::College(base_, 40, true, &erreur)) << erreur;
    // Two classes taught two same subjects, the first a third one too.
    ASSERT_GE(base_.Classes.size(), 2u);
    ASSERT_GE(base_.Matieres.size(), 3u);
    classes_ = {base_.Classes[0], base_.Classes[1]};
    a_ = base_.Matieres[0];
    b_ = base_.Matieres[1];
    autre_ = base_.Matieres[2];
    for (const auto& [c, m] : {std::pair{classes_[0], a_}, std::pair{classes_[0], b_},
                               std::pair{classes_[0], autre_}, std::pair{classes_[1], a_},
                               std::pair{classes_[1], b_}}) {
      if (WinRelationClasseMatiere::AllerALaRelationClasseMatiere(c, m)) continue;
      ASSERT_TRUE(WinRelationClasseMatiere::CreerRelationClasseMatiere(c, m, 1));
    }
    ASSERT_EQ(classes_.size(), 2u);
    // An incompatibility of both classes (made with its twin), a succession
    // ban for the first.
    for (const std::uint32_t c : classes_)
      ASSERT_TRUE(
          CM::CreerContrainteMatiereClasse(c, a_, b_, CM::MemeDemiJournee, 0, false, false));
    ASSERT_TRUE(CM::CreerContrainteMatiereClasse(classes_[0], autre_, a_, CM::SuccessionInterdite,
                                                 0, false, false));
  }
  void TearDown() override {
    fiche_.reset();
    generateur::LibererCollege();
  }
  void Selectionner(const std::vector<int>& lignes) {
    fiche_->ListeClasses->ViderSelection();
    for (const int l : lignes) fiche_->ListeClasses->SelectionnerLigne(l);
    fiche_->ListeClassesSurSelection();
  }
  int LigneDe(std::uint32_t matiere) const {
    for (int l = 1; l <= fiche_->NombreMatieresVisibles(); ++l)
      if (fiche_->MatiereDeLigne(l).Matiere == matiere) return l;
    return 0;
  }
  int Liens(std::uint32_t classe, std::uint32_t matiere) const {
    int n = 0;
    for (int t = 0; t < 56; ++t)
      if (RA::EstMatiereAssouplie(static_cast<std::uint8_t>(t), GenreClasseRelache, classe,
                                  matiere))
        ++n;
    return n;
  }

  generateur::TBaseGeneree base_;
  std::vector<std::uint32_t> classes_;
  std::uint32_t a_ = 0, b_ = 0, autre_ = 0;
  std::unique_ptr<TFicheAssouplissementParMatiere> fiche_;
};

TEST_F(FicheAssouplissementParMatiere, EachFamilyRelaxesItsOwnTypes) {
  struct Cas {
    std::uint8_t genres;
    std::vector<std::uint8_t> types;
  };
  const Cas cas[] = {{7, {15, 16, 17, 18, 19}}, {8, {14}}, {48, {21, 22, 23, 24, 25, 26, 27, 28}}};
  for (const Cas& c : cas)
    EXPECT_EQ(TFicheAssouplissementParMatiere::TypesDesGenres(c.genres), c.types) << +c.genres;
}

TEST_F(FicheAssouplissementParMatiere, ATickRelaxesTheSubjectForEverySelectedClass) {
  fiche_ = std::make_unique<TFicheAssouplissementParMatiere>(nullptr, 7);
  TFicheAssouplissementParMatiere& f = *fiche_;
  // Each class once, by name, whatever its number of rules.
  ASSERT_EQ(f.Classes.size(), 2u);
  EXPECT_LT(WinClasse::NomClasse(f.Classes[0]), WinClasse::NomClasse(f.Classes[1]));
  EXPECT_EQ(f.ListeClasses->GetRowCount(), 1 + 2);
  // No class selected: no subject shown.
  EXPECT_EQ(f.NombreMatieresVisibles(), 0);
  EXPECT_EQ(f.NombreCochees(), 0);

  const std::uint32_t premiere = f.Classes[0];
  const std::uint32_t seconde = f.Classes[1];
  Selectionner({1});
  // The subjects of its incompatibility only.
  EXPECT_EQ(f.NombreMatieresVisibles(), 2);
  EXPECT_NE(LigneDe(a_), 0);
  EXPECT_NE(LigneDe(b_), 0);
  EXPECT_EQ(LigneDe(autre_), 0);

  // Ticked: the five types of the incompatibilities, green.
  f.BasculerMatiere(LigneDe(a_));
  EXPECT_EQ(Liens(premiere, a_), 5);
  EXPECT_TRUE(f.MatiereDeLigne(LigneDe(a_)).Assouplie);
  EXPECT_FALSE(f.MatiereDeLigne(LigneDe(a_)).NonAssouplie);
  EXPECT_EQ(f.NombreCochees(), 1);

  // Both classes: relaxed by one only, it is grey; a tick makes it green for
  // both, another removes every link.
  Selectionner({1, 2});
  EXPECT_TRUE(f.MatiereDeLigne(LigneDe(a_)).Assouplie);
  EXPECT_TRUE(f.MatiereDeLigne(LigneDe(a_)).NonAssouplie);
  f.BasculerMatiere(LigneDe(a_));
  EXPECT_EQ(Liens(premiere, a_), 5);
  EXPECT_EQ(Liens(seconde, a_), 5);
  EXPECT_FALSE(f.MatiereDeLigne(LigneDe(a_)).NonAssouplie);
  f.BasculerMatiere(LigneDe(a_));
  EXPECT_EQ(Liens(premiere, a_), 0);
  EXPECT_EQ(Liens(seconde, a_), 0);
  EXPECT_FALSE(f.MatiereDeLigne(LigneDe(a_)).Assouplie);
  EXPECT_EQ(f.NombreCochees(), 0);
  // The succession window shows the first class alone, with its two subjects.
  fiche_ = std::make_unique<TFicheAssouplissementParMatiere>(nullptr, 8);
  EXPECT_EQ(fiche_->Classes, (std::vector<std::uint32_t>{classes_[0]}));
  fiche_ = std::make_unique<TFicheAssouplissementParMatiere>(nullptr, 7);
  Selectionner({1, 2});
  fiche_->BasculerMatiere(LigneDe(b_));
  fiche_->show();
  tests::CapturerFenetre(fiche_.get(), "assouplissement-par-matiere.png");
}

// The notice and the subjects' title of each family are seen whole: within
// the window, the notice's words wrapped within its lines, the title on its
// line.
TEST_F(FicheAssouplissementParMatiere, TheTextsAboveTheListsAreSeenWhole) {
  for (const std::uint8_t genres : {std::uint8_t{7}, std::uint8_t{8}, std::uint8_t{48}}) {
    SCOPED_TRACE(+genres);
    fiche_ = std::make_unique<TFicheAssouplissementParMatiere>(nullptr, genres);
    const QRect client = fiche_->Client()->rect();
    for (QLabel* l : {fiche_->LabelCochez, fiche_->PanelLabelMatieres}) {
      EXPECT_TRUE(client.contains(l->geometry())) << DepuisQString(l->objectName());
      const QRect texte = l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 0),
                                                        Qt::TextWordWrap, l->text());
      EXPECT_LE(texte.width(), l->width()) << DepuisQString(l->objectName());
      EXPECT_LE(texte.height(), l->height()) << DepuisQString(l->objectName());
    }
    EXPECT_EQ(fiche_->PanelLabelMatieres->geometry().right(),
              fiche_->ListeMatieres->geometry().right());
  }
}

TEST_F(FicheAssouplissementParMatiere, MaximumHoursTickTheirEightTypes) {
  ASSERT_TRUE(CM::CreerContrainteMatiereClasse(classes_[1], b_, b_, CM::MaxJournee, 4, false,
                                               false));
  fiche_ = std::make_unique<TFicheAssouplissementParMatiere>(nullptr, 48);
  TFicheAssouplissementParMatiere& f = *fiche_;
  ASSERT_EQ(f.Classes, (std::vector<std::uint32_t>{classes_[1]}));
  Selectionner({1});
  ASSERT_EQ(f.NombreMatieresVisibles(), 1);
  f.BasculerMatiere(1);
  EXPECT_EQ(Liens(classes_[1], b_), 8);
}

// Over a base whose classes' subjects come from their courses, as the
// program makes them: a succession ban of a class on two subjects it is
// taught lists that class with both subjects; a ban of another class on
// subjects none of its courses teaches is left out.
TEST(FicheAssouplissementParMatiereCours, ABanListsItsClassWhenTheClassIsTaughtItsSubjects) {
  tests::ApplicationEcrans();
  generateur::TBaseGeneree base;
  std::string erreur;
  ASSERT_TRUE(generateur::College(base, 40, true, &erreur)) << erreur;
  WinInfoPoids::MettreAJourRelationsClasseMatiere(false);
  const auto matieresDe = [](std::uint32_t classe) {
    std::vector<std::uint32_t> m;
    WinRelationClasseMatiere::ParcourirMatieresDeLaClasse(classe, [&] {
      m.push_back(WinMatiere::Unite().NumeroCourant());
      return false;
    });
    return m;
  };
  ASSERT_GE(base.Classes.size(), 2u);
  const std::uint32_t classe = base.Classes[0];
  const std::uint32_t autre = base.Classes[1];
  const std::vector<std::uint32_t> enseignees = matieresDe(classe);
  ASSERT_GE(enseignees.size(), 2u);
  // Two subjects the other class is not taught.
  std::vector<std::uint32_t> absentes;
  const std::vector<std::uint32_t> deLAutre = matieresDe(autre);
  for (const std::uint32_t m : base.Matieres)
    if (std::find(deLAutre.begin(), deLAutre.end(), m) == deLAutre.end()) absentes.push_back(m);
  ASSERT_GE(absentes.size(), 2u);
  ASSERT_TRUE(CM::CreerContrainteMatiereClasse(classe, enseignees[0], enseignees[1],
                                               CM::SuccessionInterdite, 0, true, false));
  ASSERT_TRUE(CM::CreerContrainteMatiereClasse(autre, absentes[0], absentes[1],
                                               CM::SuccessionInterdite, 0, true, false));
  {
    TFicheAssouplissementParMatiere f(nullptr, 8);
    EXPECT_EQ(f.Classes, (std::vector<std::uint32_t>{classe}));
    ASSERT_EQ(f.ListeClasses->GetRowCount(), 1 + 1);
    f.ListeClasses->SelectionnerLigne(1);
    f.ListeClassesSurSelection();
    ASSERT_EQ(f.NombreMatieresVisibles(), 2);
    std::vector<std::uint32_t> offertes = {f.MatiereDeLigne(1).Matiere,
                                           f.MatiereDeLigne(2).Matiere};
    std::sort(offertes.begin(), offertes.end());
    std::vector<std::uint32_t> attendues = {enseignees[0], enseignees[1]};
    std::sort(attendues.begin(), attendues.end());
    EXPECT_EQ(offertes, attendues);
  }
  generateur::LibererCollege();
}

}  // namespace
}  // namespace zem
