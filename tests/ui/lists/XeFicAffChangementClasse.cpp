// Moving a student into another class: the parts of the new class by
// partition, the parts ticked and those greyed by a ticked one, the move
// into the ticked parts and out of the unticked ones; the window skipped
// for a class without partition; Annuler changing nothing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "model/relations/WinPartition.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinPartieDeClasse.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/VclForme.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/groups/WinAffEleve.h"
#include "ui/lists/ChangementClasse.h"
#include "ui/lists/FicAffChangementClasse.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::tests {
namespace {
namespace changement_classe {

namespace RE = WinRelationRessourceEleve;
namespace CC = ChangementClasse;

struct ChangementDeClasse : ::testing::Test, EcoleGrilles {
  std::uint32_t allemand = 0, anglais = 0, eleve = 0;
  ChangementDeClasse() {
    // 6A: Demi (G1, G2) and Langues (Allemand, Anglais). Latin holds G1 and
    // Anglais, Euro Allemand and Anglais: Anglais cannot go with either.
    EXPECT_TRUE(WinPartition::CreerPartition("Langues", c6A, false));
    const std::uint32_t langues = WinPartition::Unite().NumeroCourant();
    EXPECT_TRUE(WinPartieDeClasse::CreerPartieDeClasse("Anglais", c6A, langues, false));
    anglais = WinPartieDeClasse::Unite().NumeroCourant();
    EXPECT_TRUE(WinPartieDeClasse::CreerPartieDeClasse("Allemand", c6A, langues, false));
    allemand = WinPartieDeClasse::Unite().NumeroCourant();
    EXPECT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(groupe, g1, 3));
    EXPECT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(groupe, anglais, 3));
    EXPECT_TRUE(WinGroupe::CreerGroupe("Euro"));
    const std::uint32_t euro = WinGroupe::Unite().NumeroCourant();
    EXPECT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(euro, allemand, 3));
    EXPECT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(euro, anglais, 3));
    // A student of 5B.
    TEleve& e = *WinEleve::Unite().Tampon();
    WinEleve::InitialiserEleve(e);
    e.Nom = "Dupuis";
    e.Prenom = "Marc";
    EXPECT_TRUE(WinEleve::InsererEleveCourant());
    eleve = WinEleve::Unite().NumeroCourant();
    EXPECT_TRUE(RE::CreerRelationRessourceEleve(c5B, eleve, 2));
    WinPreference::InfosBaseCourante().GererEleves = 1;
  }
  static std::string Texte(const CC::TPartiesAffectees& p) {
    std::string t;
    for (const CC::TLignePartieAffectee& l : p.Lignes()) {
      if (!t.empty()) t += " ";
      if (l.EstPartition()) {
        t += "[" + WinPartition::Unite().Vue()[l.Partition].Nom.str() + "]";
        continue;
      }
      t += WinPartieDeClasse::Unite().Vue()[l.Partie].Nom.str();
      if (l.Cochee) t += "+";
      if (l.Grisee) t += "-";
    }
    return t;
  }
  std::size_t Ligne(const CC::TPartiesAffectees& p, std::uint32_t partie) const {
    for (std::size_t i = 0; i < p.Lignes().size(); ++i)
      if (p.Lignes()[i].Partie == partie) return i;
    ADD_FAILURE();
    return 0;
  }
  bool Dans(std::uint8_t genre, std::uint32_t ressource) const {
    return RE::AllerALaRelationRessourceEleve(genre, ressource, eleve);
  }
};

// The window, once it shows, given to `agir`.
void QuandLaFenetreSOuvre(std::function<void(TFicheAffChangementClasse&)> agir) {
  QTimer::singleShot(0, [agir = std::move(agir)] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<TFicheAffChangementClasse*>(w); f && f->isVisible()) {
        agir(*f);
        return;
      }
    ADD_FAILURE() << "window not shown";
  });
}

TEST_F(ChangementDeClasse, TickingAPartGreysThePartsIncompatibleWithIt) {
  CC::TPartiesAffectees p;
  p.Construire(c6A);
  EXPECT_EQ(Texte(p), "[Demi] G1 G2 [Langues] Allemand Anglais");
  struct Cas {
    std::uint32_t partie;
    bool reagit;
    const char* attendu;
  };
  const Cas cas[] = {
      {g1, true, "[Demi] G1+ G2 [Langues] Allemand Anglais-"},
      {anglais, false, "[Demi] G1+ G2 [Langues] Allemand Anglais-"},  // greyed: no reaction
      {allemand, true, "[Demi] G1+ G2 [Langues] Allemand+ Anglais-"},
      // G1 unticked: Allemand still keeps Anglais greyed.
      {g1, true, "[Demi] G1 G2 [Langues] Allemand+ Anglais-"},
      {allemand, true, "[Demi] G1 G2 [Langues] Allemand Anglais"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(p.Basculer(Ligne(p, c.partie)), c.reagit);
    EXPECT_EQ(Texte(p), c.attendu);
  }
  // A partition line does not react.
  EXPECT_FALSE(p.Basculer(0));
  // No class, or a class without partition: no line.
  p.Construire(c5B);
  EXPECT_TRUE(p.Lignes().empty());
  p.Construire(0);
  EXPECT_TRUE(p.Lignes().empty());
}

TEST_F(ChangementDeClasse, TheStudentJoinsTheTickedPartsAndLeavesTheOthers) {
  // He was put in G2 of 6A by hand: unticked, he leaves it.
  ASSERT_TRUE(RE::CreerRelationRessourceEleve(g2, eleve, 3));
  CC::TPartiesAffectees p;
  p.Construire(c6A);
  ASSERT_TRUE(p.Basculer(Ligne(p, g1)));
  ASSERT_TRUE(p.Basculer(Ligne(p, allemand)));
  ASSERT_TRUE(CC::Appliquer(eleve, c6A, p));
  EXPECT_EQ(RE::ClasseDeLEleve(eleve), c6A);
  EXPECT_FALSE(Dans(2, c5B));
  EXPECT_TRUE(Dans(3, g1));
  EXPECT_TRUE(Dans(3, allemand));
  EXPECT_FALSE(Dans(3, g2));
  EXPECT_FALSE(Dans(3, anglais));
}

TEST_F(ChangementDeClasse, TheWindowIsShownForAClassWithPartitionsOnly) {
  // 6A has partitions: the window; Annuler changes nothing.
  bool montree = false;
  QuandLaFenetreSOuvre([&](TFicheAffChangementClasse& f) {
    montree = true;
    EXPECT_EQ(DepuisQString(f.PanelNomEleve->text()), "DUPUIS Marc");
    EXPECT_EQ(DepuisQString(f.PanelNouvelleClasse->text()), "6A");
    f.BtnAnnulerFermer->click();
  });
  EXPECT_FALSE(TFicheAffChangementClasse::ChangerDeClasse(eleve, c6A));
  EXPECT_TRUE(montree);
  EXPECT_EQ(RE::ClasseDeLEleve(eleve), c5B);
  // The students list's command goes through it: G1 ticked, Valider.
  QuandLaFenetreSOuvre([&](TFicheAffChangementClasse& f) {
    f.ListePartiesAffecteesSurSelection(Ligne(f.Parties, g1));
    f.BtnCreerValider->click();
  });
  WinAffEleve::AffecterClasse({eleve}, c6A);
  EXPECT_EQ(RE::ClasseDeLEleve(eleve), c6A);
  EXPECT_TRUE(Dans(3, g1));
  // Back to 5B, which has no partition: moved at once, no window.
  EXPECT_TRUE(TFicheAffChangementClasse::ChangerDeClasse(eleve, c5B));
  EXPECT_EQ(RE::ClasseDeLEleve(eleve), c5B);
  EXPECT_FALSE(Dans(3, g1));
}

}  // namespace changement_classe
}  // namespace
}  // namespace zem::tests
