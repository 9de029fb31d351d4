// The study-hall display's choice of regimes through the program's selection
// window: the boxes sorted by caption go to it with their ticks, the column
// width and the captions of the button and of the cancel button; validated,
// its flags become the ticks; cancelled, the boxes stay as they were.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "framework/Traduction.h"
#include "ui/groups/FicAffPermanenceEleve.h"

namespace zem::tests {
namespace {

class BoiteDeTest : public TCheckBoxArticle {
 public:
  BoiteDeTest(QWidget* parent, std::uint32_t numero, std::string libelle)
      : TCheckBoxArticle(parent, numero), libelle_(std::move(libelle)) {}
  std::string Libelle() const override { return libelle_; }
  std::string LibelleTri() const override { return libelle_; }

 private:
  std::string libelle_;
};

struct ChoixDesRegimes : ::testing::Test {
  QWidget panneau;
  QPushButton* bouton = new QPushButton(&panneau);
  TListeCheckBoxArticles liste;
  // What the selection window was given, and what it answers.
  std::vector<std::string> libelles;
  std::vector<bool> cochesRecues;
  std::string titre, annuler;
  int largeur = 0;
  bool valider = true;
  std::vector<bool> reponse;
  FicAffPermanenceEleve::TServices avant = FicAffPermanenceEleve::Services;

  ChoixDesRegimes() {
    for (const auto& [numero, libelle] :
         std::vector<std::pair<std::uint32_t, std::string>>{{1, "Interne"}, {2, "Externe"},
                                                            {3, "Demi-pensionnaire"}})
      liste.Boites.push_back(new BoiteDeTest(&panneau, numero, libelle));
    liste.Boites[0]->setChecked(true);  // Interne
    FicAffPermanenceEleve::Services.ChoisirCoches =
        [this](const QRect&, const std::string& t, const std::string& a, int l,
               const std::vector<std::string>& noms, std::vector<bool>& coches) {
          titre = t;
          annuler = a;
          largeur = l;
          libelles = noms;
          cochesRecues = coches;
          if (valider) coches = reponse;
          return valider;
        };
  }
  ~ChoixDesRegimes() override { FicAffPermanenceEleve::Services = avant; }
};

TEST_F(ChoixDesRegimes, TheWindowTicksTheBoxesWhenValidated) {
  reponse = {true, false, true};  // Demi-pensionnaire and Interne, not Externe
  ASSERT_TRUE(liste.ChoisirParFenetre(bouton, "Régimes", 100));
  EXPECT_EQ(libelles, (std::vector<std::string>{"Demi-pensionnaire", "Externe", "Interne"}));
  EXPECT_EQ(cochesRecues, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(titre, "Régimes");
  EXPECT_EQ(annuler, Traduction::Traduire("FicAffPermanenceEleveAnnuler"));
  EXPECT_EQ(largeur, 100);
  EXPECT_EQ(liste.Cochees(), (std::vector<std::uint32_t>{1, 3}));
  EXPECT_EQ(liste.NombreCochees(), 2);
}

TEST_F(ChoixDesRegimes, CancelledTheBoxesStayAsTheyWere) {
  valider = false;
  reponse = {true, true, true};
  EXPECT_FALSE(liste.ChoisirParFenetre(bouton, "Régimes de sortie", 200));
  EXPECT_EQ(liste.Cochees(), (std::vector<std::uint32_t>{1}));
  EXPECT_EQ(largeur, 200);
}

}  // namespace
}  // namespace zem::tests
