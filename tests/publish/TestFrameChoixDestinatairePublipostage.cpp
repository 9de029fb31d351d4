// The choice of a merge's recipients, offscreen on the mail merge's small
// school: a class list's three parts with the empty one out of reach, the
// students selected in the students list as a second source taking the
// parts' buttons out of reach and giving them back, and the SMS form that
// hides the frame when there is nothing to choose.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/resources/WinPartieDeClasse.h"
#include "publish/letters/PublipostageDeTest.h"
#include "publish/mail/FrameChoixDestinatairePublipostage.h"
#include "publish/sms/WinAffSMSType.h"
#include "publish/sms/WinEnvoiSMS.h"
#include "publish/sms/ecrans/FicAffSMSType.h"
#include "publish/sms/ecrans/FicEditionEtEnvoiSMS.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinGroupBox.h"

namespace zem::tests {
namespace {

using Choix = std::vector<std::pair<int, int>>;

// What a button shows and how it stands.
struct TEtat {
  std::string libelle;
  int tag, groupe;
  bool actif, coche;
  bool operator==(const TEtat&) const = default;
};
std::ostream& operator<<(std::ostream& o, const TEtat& e) {
  return o << e.libelle << " tag " << e.tag << " groupe " << e.groupe << (e.actif ? " actif" : "")
           << (e.coche ? " coché" : "");
}

std::vector<TEtat> Etats(const std::vector<TXeSkinRadioButton*>& boutons) {
  std::vector<TEtat> e;
  for (const TXeSkinRadioButton* b : boutons)
    e.push_back({b->Caption(), b->Tag, b->GroupIndex, b->isEnabled(), b->Checked()});
  return e;
}

std::vector<std::uint32_t> Numeros(std::uint32_t n) {
  std::vector<std::uint32_t> v;
  for (std::uint32_t i = 1; i <= n; ++i) v.push_back(i);
  return v;
}

class ChoixDestinataire : public PublipostageDeTest {
 protected:
  void SetUp() override {
    PublipostageDeTest::SetUp();
    FrameChoixDestinatairePublipostage::Initialiser();
    frame_ = TXeCustomFrame::Creer<TFrameChoixDestinatairePublipostage>(nullptr);
    frame_->SurChoix = [this](int source, int partie) { choix_.emplace_back(source, partie); };
  }
  void TearDown() override {
    delete frame_;
    PublipostageDeTest::TearDown();
  }
  // "classes" or "classes, parties", as the base has parts of classes.
  static std::string Classes() {
    return WinPartieDeClasse::NombreDePartiesDeClasse() != 1 ? "classes, parties" : "classes";
  }

  TFrameChoixDestinatairePublipostage* frame_ = nullptr;
  Choix choix_;
};

TEST_F(ChoixDestinataire, AClassListOffersItsPartsTheEmptyOneOutOfReach) {
  listeCourante_ = 3;
  Liste(3, Numeros(12), {}, Numeros(40));
  TInfosPublipostageFromAffichageListe infos;
  ASSERT_EQ(infos.Initialiser(), 1);
  frame_->Initialiser(&infos);
  EXPECT_EQ(frame_->GroupBox->Caption(),
            "Envoyer un courrier aux élèves ou à leurs responsables des " + Classes());
  EXPECT_TRUE(frame_->BoutonsSource.empty());
  EXPECT_EQ(Etats(frame_->BoutonsPartie),
            (std::vector<TEtat>{{"Sélectionnées (12)", 0, 100, true, true},
                                {"Extraites (0)", 1, 100, false, false},
                                {"Toutes (40)", 2, 100, true, false}}));
  EXPECT_EQ(choix_, (Choix{{0, 0}}));
  frame_->BoutonsPartie[2]->SetChecked(true);
  EXPECT_EQ(choix_, (Choix{{0, 0}, {0, 2}}));
  EXPECT_FALSE(frame_->BoutonsPartie[0]->Checked());
  // The rows are laid out from the left, the next button after the previous.
  EXPECT_EQ(frame_->BoutonsPartie[0]->x(), 10);
  EXPECT_EQ(frame_->BoutonsPartie[1]->x(), frame_->BoutonsPartie[0]->geometry().right() + 6);

  // The SMS wording, a teachers list: masculine, and the first part that
  // holds items chosen.
  choix_.clear();
  listes_.clear();
  listeCourante_ = 2;
  Liste(2, {}, {profs_[1]}, profs_);
  TInfosPublipostageFromAffichageListe professeurs;
  ASSERT_EQ(professeurs.Initialiser(), 1);
  professeurs.Support = 1;
  frame_->Initialiser(&professeurs);
  EXPECT_EQ(frame_->GroupBox->Caption(), "Envoyer un SMS aux professeurs");
  EXPECT_EQ(Etats(frame_->BoutonsPartie),
            (std::vector<TEtat>{{"Sélectionnés (0)", 0, 100, false, false},
                                {"Extraits (1)", 1, 100, true, true},
                                {"Tous (6)", 2, 100, true, false}}));
  EXPECT_EQ(choix_, (Choix{{0, 1}}));
}

TEST_F(ChoixDestinataire, TheStudentsSelectedElsewhereAreASourceOfTheirOwn) {
  const std::uint32_t ana = Eleve("Abel", "Ana", classes_[0]);
  const std::uint32_t tom = Eleve("Petit", "Tom", classes_[1]);
  listeCourante_ = 3;
  Liste(3, {classes_[0]}, {}, classes_);
  Liste(4, {ana, tom}, {}, {ana, tom});
  TInfosPublipostageFromAffichageListe infos;
  ASSERT_EQ(infos.Initialiser(), 2);
  frame_->Initialiser(&infos);
  EXPECT_EQ(frame_->GroupBox->Caption(), "Envoyer un courrier aux élèves ou à leurs responsables");
  const std::string classes = WinPartieDeClasse::NombreDePartiesDeClasse() != 1
                                  ? "Classes et parties de classe"
                                  : "Classes";
  EXPECT_EQ(Etats(frame_->BoutonsSource),
            (std::vector<TEtat>{{classes, 0, 0, true, true},
                                {"Élèves sélectionnés dans la liste des élèves (2)", 1000, 0, true,
                                 false}}));
  EXPECT_EQ(choix_, (Choix{{0, 0}}));
  // The parts' row is indented under its source, on the next row.
  EXPECT_EQ(frame_->BoutonsPartie[0]->x(), 30);
  EXPECT_GT(frame_->BoutonsPartie[0]->y(), frame_->BoutonsSource[0]->y());
  EXPECT_GT(frame_->BoutonsSource[1]->y(), frame_->BoutonsPartie[0]->y());

  frame_->BoutonsPartie[2]->SetChecked(true);
  frame_->BoutonsSource[1]->SetChecked(true);
  EXPECT_FALSE(frame_->BoutonsSource[0]->Checked());
  for (const TXeSkinRadioButton* b : frame_->BoutonsPartie) EXPECT_FALSE(b->isEnabled());
  frame_->BoutonsSource[0]->SetChecked(true);
  EXPECT_EQ(choix_, (Choix{{0, 0}, {0, 2}, {1, 0}, {0, 2}}));
  // Back on the classes: the parts that hold items are offered again.
  EXPECT_EQ(Etats(frame_->BoutonsPartie),
            (std::vector<TEtat>{{"Sélectionnées (1)", 0, 100, true, false},
                                {"Extraites (0)", 1, 100, false, false},
                                {"Toutes (6)", 2, 100, true, true}}));
}

class ChoixDestinataireSMS : public PublipostageDeTest {
 protected:
  void SetUp() override {
    PublipostageDeTest::SetUp();
    FrameChoixDestinatairePublipostage::Initialiser();
    WinEnvoiSMS::Initialiser();
    WinAffSMSType::Initialiser();
    FicAffSMSType::Initialiser();
    FicEditionEtEnvoiSMS::Initialiser();
  }
  void TearDown() override {
    FicAffSMSType::Finaliser();
    PublipostageDeTest::TearDown();
  }
};

TEST_F(ChoixDestinataireSMS, TheFormShowsTheChoiceOnlyWhenThereIsOneToMake) {
  // The council sheet: one source of one part.
  listeCourante_ = 13;
  Liste(13, {1}, {}, {1});
  TInfosPublipostageFromFicheConseil conseils;
  ASSERT_EQ(conseils.Initialiser(), 1);
  {
    TFicheEditionEtEnvoiSMS fiche;
    fiche.Initialiser(&conseils);
    EXPECT_FALSE(fiche.PanelContainer->isVisibleTo(&fiche));
    EXPECT_TRUE(fiche.FrameChoix->BoutonsPartie.empty());
    EXPECT_EQ(std::make_pair(fiche.Source(), fiche.Partie()), std::make_pair(0, 0));
  }
  // A class list: the choice shown, and what the user chooses kept.
  listes_.clear();
  listeCourante_ = 3;
  Liste(3, {}, {classes_[1]}, classes_);
  TInfosPublipostageFromAffichageListe classes;
  ASSERT_EQ(classes.Initialiser(), 1);
  TFicheEditionEtEnvoiSMS fiche;
  fiche.Initialiser(&classes);
  EXPECT_TRUE(fiche.PanelContainer->isVisibleTo(&fiche));
  EXPECT_EQ(fiche.PanelContainer->height(), fiche.FrameChoix->height());
  EXPECT_EQ(std::make_pair(fiche.Source(), fiche.Partie()), std::make_pair(0, 1));
  ASSERT_EQ(fiche.FrameChoix->BoutonsPartie.size(), 3u);
  fiche.FrameChoix->BoutonsPartie[2]->SetChecked(true);
  EXPECT_EQ(std::make_pair(fiche.Source(), fiche.Partie()), std::make_pair(0, 2));
}

}  // namespace
}  // namespace zem::tests
