// The Extract menu on the classes list of the program: the list shows the
// parts of classes under their class, and a part selected stands for its
// class, so the extraction commands extract or remove that class.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

#include <algorithm>
#include <memory>
#include <vector>

#include "CollegeOuvert.h"
#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinApplicationZem.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinPartieDeClasse.h"
#include "ui/menu/FicMenus.h"
#include "ui/resources/classes/FicListeClasse.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {
namespace {

class ExtractionClasses : public tests::CollegeOuvert {
 protected:
  void Declencher(const char* nom) {
    QAction* a = FicMenus::FicheMenus()->Element(nom);
    ASSERT_NE(a, nullptr) << nom;
    a->trigger();
    QApplication::processEvents();
  }
  static std::vector<std::uint32_t> Extraites() {
    std::vector<std::uint32_t> v;
    WinClasse::Unite().Parcourir(0, [&] {
      if (!WinClasse::Unite().EstParDefaut() && WinClasse::Unite().Tampon()->EstExtraite)
        v.push_back(WinClasse::Unite().NumeroCourant());
      return false;
    });
    return v;
  }
  static std::uint32_t NombreClasses() {
    std::uint32_t n = 0;
    WinClasse::Unite().Parcourir(0, [&] {
      if (!WinClasse::Unite().EstParDefaut()) ++n;
      return false;
    });
    return n;
  }
};

TEST_F(ExtractionClasses, APartSelectedExtractsAndRemovesItsClass) {
  // A part of a class whose number is not a class's own: a part's number
  // taken for a class's would extract another class, or none.
  std::uint32_t partie = 0, classe = 0;
  WinPartieDeClasse::Unite().Parcourir(0, [&] {
    const TPartieDeClasse& p = *WinPartieDeClasse::Unite().Tampon();
    if (p.Partition == 0 || p.Classe == WinPartieDeClasse::Unite().NumeroCourant()) return false;
    partie = WinPartieDeClasse::Unite().NumeroCourant();
    classe = p.Classe;
    return true;
  });
  ASSERT_NE(partie, 0u) << "the generated collège has parts of classes";

  ASSERT_TRUE(TApplicationZem::Instance()->AfficherAffichage("ZEM", "CLA", 0, "LISTE"));
  QApplication::processEvents();
  ASSERT_EQ(WinAffichage::GenreListeCourante(), 3);
  auto fiche = std::dynamic_pointer_cast<TFicheListeClasses>(WinAffichage::InfosListe(3).Liste);
  ASSERT_NE(fiche, nullptr);
  if (!WinAffClasse::ListeDeployee) fiche->ListeClasses->BoutonDeploiement()->click();
  QApplication::processEvents();
  fiche->Actualiser(1);
  ASSERT_TRUE(WinAffClasse::ListeDeployee);
  const std::uint32_t rang = fiche->Lignes()->RangDeElement(classe | (partie << 16));
  fiche->ListeClasses->SelectionnerLigne(static_cast<int>(rang));
  fiche->ListeClasses->ListeInterne()->NotifierSelection();
  ASSERT_EQ(WinAffichage::InfosListe(3).Selection.Nombre, 1u);

  Declencher("CmdExtraireSelection");
  EXPECT_EQ(Extraites(), std::vector<std::uint32_t>{classe});

  Declencher("CmdToutExtraire");
  EXPECT_EQ(Extraites().size(), NombreClasses());

  Declencher("CmdEnleverSelection");
  const std::vector<std::uint32_t> reste = Extraites();
  EXPECT_EQ(reste.size(), NombreClasses() - 1);
  EXPECT_EQ(std::count(reste.begin(), reste.end(), classe), 0);
}

}  // namespace
}  // namespace zem
