// The generic choice list: its choice kept in unsigned order, the cycle of
// the check marks, the column widths, the rows shown, the week-kind rows,
// and the chooser on screen with and without a provider.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTimer>

#include <cstdlib>
#include <stdexcept>

#include <string>
#include <vector>

#include "model/courses/WinFrequence.h"
#include "support/ApplicationEcrans.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/menu/XeDecoSelec.h"
#include "ui/skin/XeSelec.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {
namespace {

using V = std::vector<std::int32_t>;

// The ticks in ascending order, then the unticks in decreasing row order.
TEST(ChoixGenerique, TheChoiceIsKeptInUnsignedOrder) {
  V s;
  for (const std::int32_t v : {3, -1, 0, 5, -3, 3}) XeSelec::Ajouter(s, v);
  EXPECT_EQ(s, (V{0, 3, 5, -3, -1}));
}

// A click cycles a row's mark from its default.
TEST(ChoixGenerique, TheCycleOfTheCheckMarks) {
  struct Cas {
    int defaut;
    std::vector<int> marques;  // after each click
  } cas[] = {
      {0, {1, 0, 1}},
      {1, {0, 1, 0}},
      {2, {1, 0, 2, 1}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.defaut);
    V s;
    EXPECT_EQ(XeSelec::Marque(s, 4, c.defaut), c.defaut);
    for (const int m : c.marques) {
      XeSelec::Basculer(s, 4, c.defaut);
      EXPECT_EQ(XeSelec::Marque(s, 4, c.defaut), m);
      EXPECT_LE(s.size(), 1u);
    }
  }
}

TEST(ChoixGenerique, ColumnWidthsAndRowsShown) {
  struct Largeur {
    int donnee, gardee;
  } largeurs[] = {{3, 10}, {-4, -10}, {0, 0}, {12, 12}, {-25, -25}, {9, 10}, {-9, -10}};
  for (const Largeur& l : largeurs) EXPECT_EQ(XeSelec::LargeurColonne(l.donnee), l.gardee) << l.donnee;
  struct Lignes {
    int maximum, nombre, visibles;
  } lignes[] = {{25, 26, 25}, {25, 1, 2}, {25, 10, 10}, {0, 40, 40}, {3, 3, 3}};
  for (const Lignes& l : lignes)
    EXPECT_EQ(XeSelec::LignesVisibles(l.maximum, l.nombre), l.visibles) << l.nombre;
  // Shares of what is left beside the fixed widths, the remainder to the last.
  EXPECT_EQ(XeSelec::RepartirLargeurs({1, -30, 2}, 130, 30), (std::vector<int>{33, -30, 67}));
  EXPECT_EQ(XeSelec::RepartirLargeurs({1, 1}, 35, 0), (std::vector<int>{17, 18}));
  EXPECT_FALSE(XeSelec::RepartirLargeurs({1, 9}, 60, 0)) << "a column would fall below 10";
}

TEST(ChoixGenerique, TheRowsOfTheWeekKinds) {
  struct Cas {
    std::uint8_t periode, semaines;
    int ligne;
    std::uint8_t periodeApres, semainesApres;
  } cas[] = {
      {WinFrequence::SemaineAB, 1, 0, WinFrequence::SemaineAB, 3},
      {WinFrequence::SemaineQ, 3, 1, WinFrequence::SemaineQ, 3},
      {WinFrequence::SemaineQ, 1, 2, WinFrequence::SemaineQ, 1},
      {WinFrequence::SemaineQ, 2, 3, WinFrequence::SemaineQ, 2},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(TSaisie::LigneDeFrequence(c.periode, c.semaines), c.ligne);
    std::uint8_t p = 0, s = 0;
    TSaisie::FrequenceDeLigne(c.ligne, p, s);
    EXPECT_EQ(p, c.periodeApres) << c.ligne;
    EXPECT_EQ(s, c.semainesApres) << c.ligne;
  }
  std::uint8_t p = 0, s = 0;
  TSaisie::FrequenceDeLigne(-1, p, s);
  EXPECT_EQ(p, WinFrequence::SemaineAB);
  EXPECT_EQ(s, 3);
}

// A provider that refuses the first validation and fills again.
class Fournisseur : public INotifiableSelec {
 public:
  bool Valider(TXeSelec&, const V& selection) override {
    validations.push_back(selection);
    return validations.size() > 1;
  }
  bool Remplir(TXeSelec&, V& selection, int raison, int& nombre) override {
    raisons.push_back(raison);
    if (arreter) return true;
    nombre = 6;
    if (raison == 0 && validations.empty()) selection = {2};
    return false;
  }
  bool Nouveau(TXeSelec&) override { return true; }
  std::vector<V> validations;
  std::vector<int> raisons;
  bool arreter = false;
};

TEST(ChoixGenerique, TheChooserOnScreen) {
  tests::ApplicationEcrans();
  // A course's frequency: given up, the week kind stays as it was; a row
  // chosen gives its kind.
  for (const bool choisi : {false, true}) {
    std::uint8_t periode = WinFrequence::SemaineQ, semaines = 1;
    tests::SurFenetreModale([&](QWidget* fenetre) {
      auto* s = dynamic_cast<TXeSelec*>(fenetre);
      ASSERT_NE(s, nullptr);
      if (!choisi) {
        s->BoutonFermer->click();
        return;
      }
      s->ListeChoix->ViderSelection();
      s->ListeChoix->SelectionnerLigne(4);
      s->ListeChoixSurSelection();
      s->BoutonValider->click();
    });
    EXPECT_EQ(TSaisie::ChoisirFrequence("Fréquence", periode, semaines), choisi);
    EXPECT_EQ(periode, WinFrequence::SemaineQ) << choisi;
    EXPECT_EQ(semaines, choisi ? 2 : 1) << choisi;
  }
  // Cancelled: the default; nothing chosen: Valider disabled.
  {
    TXeSelecPredefini s(nullptr, "Choix", nullptr, nullptr, 5, "");
    tests::SurFenetreModale([&](QWidget*) {
      EXPECT_FALSE(s.BoutonValider->isEnabled());
      EXPECT_EQ(s.ListeChoix->GetRowCount(), 5) << "a title row and 4 lines";
      s.BoutonFermer->click();
    });
    EXPECT_EQ(s.Choisir(4, -1, 99, 0), 99);
  }
  // A row chosen: its row.
  {
    TXeSelecPredefini s(nullptr, "Choix", nullptr, nullptr, 5, "Aucun");
    tests::SurFenetreModale([&](QWidget*) {
      if (const char* dossier = std::getenv("ZEM_CAPTURES")) {
        EXPECT_TRUE(s.grab().save(QFile::decodeName(dossier) + QStringLiteral("/choix.png")));
      }
      EXPECT_TRUE(s.BoutonValider->isEnabled());
      s.ListeChoix->ViderSelection();
      s.ListeChoix->SelectionnerLigne(3);
      s.ListeChoixSurSelection();
      EXPECT_EQ(s.LireSelection(), V{2});
      s.BoutonValider->click();
    });
    EXPECT_EQ(s.Choisir(4, 0, 99, 0), 2);
  }
  // A provider: the first validation refused refills, "Nouveau" refills
  // with reason 1, the second validation closes with 1.
  {
    Fournisseur f;
    TXeSelec s(nullptr, "Choix", nullptr);
    tests::SurFenetreModale([&](QWidget*) {
      EXPECT_EQ(s.NombreLignes(), 6);
      EXPECT_EQ(s.LireSelection(), V{2});
      s.BoutonValider->click();
      EXPECT_TRUE(s.isVisible());
      s.BoutonNouveau->click();
      s.BoutonValider->click();
    });
    EXPECT_EQ(s.Executer(&f, XeSelec::Modal | XeSelec::AvecNouveau), mrOk);
    EXPECT_EQ(f.raisons, (std::vector<int>{0, 0, 1}));
    ASSERT_EQ(f.validations.size(), 2u);
  }
  // A provider that cannot fill stops it with 3.
  {
    Fournisseur f;
    f.arreter = true;
    TXeSelec s(nullptr, "Choix", nullptr);
    EXPECT_EQ(s.Executer(&f, XeSelec::Modal), XeSelec::ResultatArrete);
  }
}

// A frame docked above the rows, and the chooser's provider: the chooser
// grows by its height and takes its font; the frame leaves the chooser once
// the run ends, validated, stopped by the provider or failed.
class Decor : public TXeDecoSelec {
 public:
  Decor() {
    setFixedHeight(40);
    setMinimumWidth(260);
    (new QLabel(QStringLiteral("Correspondance des classes"), this))->move(8, 12);
    QFont f = font();
    f.setPointSize(f.pointSize() + 3);
    setFont(f);
  }
  bool Valider(TXeSelec&, const V& selection) override {
    validations.push_back(selection);
    return true;
  }
  bool Remplir(TXeSelec&, V& selection, int raison, int& nombre) override {
    if (echouer) throw std::runtime_error("lecture impossible");
    raisons.push_back(raison);
    nombre = 4;
    selection = {1};
    return arreter;
  }
  std::vector<V> validations;
  std::vector<int> raisons;
  bool arreter = false, echouer = false;
};

TEST(ChoixGenerique, AFrameDocksAboveTheRowsForOneRun) {
  tests::ApplicationEcrans();
  enum class Fin { Valider, Arret, Echec };
  for (const Fin fin : {Fin::Valider, Fin::Arret, Fin::Echec}) {
    SCOPED_TRACE(static_cast<int>(fin));
    Decor d;
    d.arreter = fin == Fin::Arret;
    d.echouer = fin == Fin::Echec;
    TXeSelecPredefini s(nullptr, "Choix", nullptr, nullptr, 1, "");
    bool vu = false;
    if (fin == Fin::Valider)
      tests::SurFenetreModale([&](QWidget*) {
        vu = true;
        if (const char* dossier = std::getenv("ZEM_CAPTURES")) {
          EXPECT_TRUE(
              s.grab().save(QFile::decodeName(dossier) + QStringLiteral("/choix-cadre.png")));
        }
        EXPECT_EQ(d.Selec(), &s);
        EXPECT_TRUE(s.isAncestorOf(&d));
        EXPECT_EQ(d.geometry().top(), 0);
        EXPECT_GE(d.width(), 260) << "the chooser widens for its frame";
        EXPECT_GE(s.ListeChoix->geometry().top(), d.geometry().bottom());
        EXPECT_EQ(s.font().pointSize(), d.font().pointSize());
        d.Relister();
        EXPECT_EQ(d.raisons, (std::vector<int>{0, 1}));
        s.BoutonValider->click();
      });
    int resultat = 0;
    try {
      resultat = d.Executer(s, XeSelec::Modal, true);
    } catch (const std::runtime_error&) {
      resultat = -1;
    }
    EXPECT_EQ(vu, fin == Fin::Valider);
    EXPECT_EQ(resultat, fin == Fin::Valider ? mrOk
                        : fin == Fin::Arret ? XeSelec::ResultatArrete
                                            : -1);
    EXPECT_EQ(d.validations, fin == Fin::Valider ? std::vector<V>{V{1}} : std::vector<V>{});
    EXPECT_EQ(d.parentWidget(), nullptr);
    EXPECT_EQ(d.Selec(), nullptr);
    EXPECT_EQ(s.Decor(), nullptr);
  }
}

}  // namespace
}  // namespace zem
