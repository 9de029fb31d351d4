// The selection pop-up's plain list as the commands and displays fill it
// (WinAffRessource::ServicesModification.Choisir): its caption, its cancel
// button's caption and its rows; with the choice between every element and
// the selected ones, the two radio buttons shown above the rows with the
// caller's captions, the selected ones pre-chosen and offered only when
// there are some, the answer written back; the next plain use shows neither
// them nor those captions.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <cctype>
#include <functional>
#include <vector>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "calendar/ecrans/FicParametre.h"
#include "model/courses/WinAlternance.h"
#include "model/relations/WinEtablissementVS.h"
#include "model/relations/WinGenreEtablissement.h"
#include "model/relations/WinRegimeSortie.h"
#include "model/relations/WinStatut.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinProfesseur.h"
#include "store/Traces.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/resources/teachers/WinAffInfosProfesseurEnseignement.h"
#include "ui/resources/teachers/WinAffProfesseur.h"
#include "generateur/Generateur.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinRegime.h"
#include "model/resources/WinGrade.h"
#include "model/resources/WinPonderation.h"
#include "support/ApplicationEcrans.h"
#include "calendar/ecrans/FicSaisieParametresEnListe.h"
#include "framework/Traduction.h"
#include "store/Xi.h"
#include "ui/lists/FicLstEdition.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/lists/WinPrApp.h"
#include "ui/menu/FicSelec.h"
#include "ui/menu/WinSelec.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {
namespace {

using WinAffRessource::TChoixParametre;

class ChoixParametre : public ::testing::Test {
 protected:
  void SetUp() override {
    tests::ApplicationEcrans();
    std::string erreur;
    ASSERT_TRUE(generateur::College(base_, 20, true, &erreur)) << erreur;
    WinSelec::ReinitialiserReglages();
    ASSERT_TRUE(WinAffRessource::ServicesModification.Choisir);
  }
  void TearDown() override { generateur::LibererCollege(); }
  // The choice run, the action done from the pop-up's loop.
  static std::uint32_t Choisir(const TChoixParametre& choix,
                               const std::function<void(TFicheSelection&)>& action) {
    std::uint32_t r = 0;
    Piloter(action, [&] {
      r = WinAffRessource::ServicesModification.Choisir(choix);
      return r != 0;
    });
    return r;
  }
  // `lancer` run (a chooser or a command that opens the pop-up), `action`
  // done from the pop-up's loop once it shows; what `lancer` answered.
  static bool Piloter(const std::function<void(TFicheSelection&)>& action,
                      const std::function<bool()>& lancer) {
    TFicheSelection& f = FicSelec::Fiche();
    QTimer attente;
    bool fait = false;
    QObject::connect(&attente, &QTimer::timeout, &f, [&f, &fait, &attente, action] {
      if (fait || !f.isVisible()) return;
      fait = true;
      attente.stop();
      action(f);
    });
    attente.start(10);
    QTimer garde;
    garde.setSingleShot(true);
    QObject::connect(&garde, &QTimer::timeout, &f, [&f] {
      ADD_FAILURE() << "the pop-up did not end";
      f.hide();
    });
    garde.start(20000);
    const bool r = lancer();
    EXPECT_TRUE(fait) << "the pop-up was not shown";
    return r;
  }
  static void Valider(TFicheSelection& f, int ligne) {
    f.ListeSelection->ViderSelection();
    ASSERT_TRUE(f.ListeSelection->SelectionnerLigne(ligne));
    TZemCustomList& l = *f.ListeSelection->ListeInterne();
    l.SurSelection(l);
    f.BoutonValider->click();
  }
  static TChoixParametre Choix() {
    TChoixParametre c;
    c.Titre = "Maximum horaire : J";
    c.TexteAnnuler = "Fermer";
    c.Colonnes = {{"1", 140}};
    c.NombreLignes = 5;
    c.Texte = [](std::uint32_t ligne, std::size_t) {
      return ligne == 0 ? std::string("Aucun") : std::to_string(ligne);
    };
    return c;
  }
  generateur::TBaseGeneree base_;
};

TEST_F(ChoixParametre, TheChoiceOfAllOrTheSelectedIsShownPreChosenAndReadBack) {
  struct Cas {
    const char* nom;
    bool selectionActive;
    bool clicTout;  // the user clicks "all" before validating
    bool attendu;   // the answer: the selected ones
  };
  const Cas cas[] = {
      {"some selected, kept", true, false, true},
      {"some selected, all chosen", true, true, false},
      {"none selected: all, the other not offered", false, false, false},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    TChoixParametre c = Choix();
    bool surSelection = k.selectionActive;
    c.SurSelection = &surSelection;
    c.SelectionActive = k.selectionActive;
    c.TexteTout = "Tous les couples";
    c.TexteSelection = "Les couples sélectionnés";
    bool vu = false;
    const std::uint32_t r = Choisir(c, [&](TFicheSelection& f) {
      vu = true;
      EXPECT_EQ(f.Caption(), "Maximum horaire : J");
      EXPECT_TRUE(f.PanelCheckBoxAffectation->isVisible());
      EXPECT_EQ(f.RBTout->Caption(), "Tous les couples");
      EXPECT_EQ(f.RBSelection->Caption(), "Les couples sélectionnés");
      EXPECT_EQ(f.RBSelection->isEnabled(), k.selectionActive);
      EXPECT_EQ(f.RBSelection->Checked(), k.selectionActive);
      EXPECT_EQ(f.RBTout->Checked(), !k.selectionActive);
      EXPECT_EQ(f.BoutonAnnuler->Caption(), "Fermer");
      EXPECT_EQ(f.ListeSelection->GetRowCount() - f.ListeSelection->GetFixedRows(), 5);
      if (k.clicTout) f.RBTout->click();
      Valider(f, 3);
    });
    EXPECT_TRUE(vu);
    EXPECT_EQ(r, 3u);
    EXPECT_EQ(surSelection, k.attendu);
  }
  // A plain use afterwards: no radio buttons, its own captions.
  TChoixParametre c = Choix();
  const std::uint32_t r = Choisir(c, [](TFicheSelection& f) {
    EXPECT_FALSE(f.PanelCheckBoxAffectation->isVisible());
    EXPECT_NE(f.RBTout->Caption(), "Tous les couples");
    f.BoutonAnnuler->click();
  });
  EXPECT_EQ(r, 0u);
}

// A short title over a narrow column: the pop-up is still wide enough for
// its two buttons, each shown whole inside it.
// A choice the caller keeps: each click on a row turns it there, the marks
// drawn follow it, the pop-up stays open until Valider; the next use of the
// pop-up clicks nothing of it.
TEST_F(ChoixParametre, AClickTurnsTheCallersChoiceAndTheMarksFollow) {
  TChoixParametre c = Choix();
  c.Colonnes = {{"1", 40}, {"2", 140}};
  std::vector<std::uint32_t> clics;
  std::vector<bool> marquees(5, false);
  c.Marque = [&](std::uint32_t ligne, std::size_t colonne) -> std::uint8_t {
    return colonne == 0 && ligne < marquees.size() && marquees[ligne] ? 1 : 0;
  };
  c.Basculer = [&](std::uint32_t ligne) {
    clics.push_back(ligne);
    marquees[ligne] = !marquees[ligne];
  };
  // The green of the check in the mark cell of a row (from 1).
  const auto verts = [](TFicheSelection& f, int rang) {
    TZemCustomList& l = *f.ListeSelection->ListeInterne();
    const QImage image = l.viewport()->grab().toImage();
    const QRect r = l.CellRect(0, l.FixedRows() + rang - 1);
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        const QColor p = image.pixelColor(x, y);
        if (p.green() > 140 && p.red() < 110 && p.blue() < 110) ++n;
      }
    return n;
  };
  const auto cliquer = [](TFicheSelection& f, int rang) {
    TZemCustomList& l = *f.ListeSelection->ListeInterne();
    QWidget* v = l.viewport();
    const QPointF p = l.CellRect(0, l.FixedRows() + rang - 1).center();
    for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(t, p, QPointF(v->mapToGlobal(p.toPoint())), Qt::LeftButton,
                    t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(v, &e);
    }
    QApplication::processEvents();
  };
  int vertsAvant = -1, vertsMarque = -1, vertsDemarque = -1;
  const std::uint32_t r = Choisir(c, [&](TFicheSelection& f) {
    vertsAvant = verts(f, 4);
    cliquer(f, 4);
    cliquer(f, 2);
    cliquer(f, 2);
    vertsMarque = verts(f, 4);
    vertsDemarque = verts(f, 2);
    EXPECT_TRUE(f.isVisible());
    f.BoutonValider->click();
  });
  EXPECT_EQ(clics, (std::vector<std::uint32_t>{3, 1, 1}));
  EXPECT_EQ(vertsAvant, 0);
  EXPECT_GT(vertsMarque, 5);
  EXPECT_EQ(vertsDemarque, 0);
  EXPECT_EQ(r, 2u);
  // A plain choice afterwards: its clicks turn nothing.
  clics.clear();
  Choisir(Choix(), [&](TFicheSelection& f) {
    cliquer(f, 3);
    f.BoutonValider->click();
  });
  EXPECT_TRUE(clics.empty());
}

TEST_F(ChoixParametre, AShortTitleLeavesTheButtonsWhole) {
  TChoixParametre c = Choix();
  c.Titre = "Niveaux";
  c.TexteAnnuler = "Annuler";
  c.Colonnes = {{"1", 40}};
  bool vu = false;
  Choisir(c, [&](TFicheSelection& f) {
    vu = true;
    for (QWidget* b : {static_cast<QWidget*>(f.BoutonAnnuler), static_cast<QWidget*>(f.BoutonValider)}) {
      ASSERT_TRUE(b->isVisible());
      const QRect r(b->mapTo(&f, QPoint(0, 0)), b->size());
      EXPECT_TRUE(f.rect().contains(r)) << r.x() << "," << r.y() << " " << r.width();
      EXPECT_GE(r.x(), 0);
    }
    f.BoutonAnnuler->click();
  });
  EXPECT_TRUE(vu);
}

// The weighting chooser: the pop-up's own kind, "Aucune" first (0), then the
// weightings by value; when the base comes from STS-Web each row drawn with
// a green square when it conforms (those from STS-Web and 1), red otherwise.
TEST_F(ChoixParametre, TheWeightingsComeAucuneFirstThenByValueMarkedByTheirConformity) {
  ASSERT_TRUE(WinPrApp::Services.ChoisirPonderation);
  ASSERT_TRUE(WinPonderation::CreerPonderation(2500, false));
  const std::uint32_t p25 = WinPonderation::Unite().NumeroCourant();
  ASSERT_TRUE(WinPonderation::AllerALaPonderationDeValeur(1000));
  const std::uint32_t p1 = WinPonderation::Unite().NumeroCourant();
  std::vector<std::uint32_t> parValeur;
  WinPonderation::Unite().Parcourir(WinPonderation::IndexValeur, [&] {
    parValeur.push_back(WinPonderation::Unite().NumeroCourant());
    return false;
  });
  const auto rangDe = [&](std::uint32_t p) {
    return static_cast<int>(std::find(parValeur.begin(), parValeur.end(), p) - parValeur.begin()) + 2;
  };
  for (const bool sts : {false, true}) {
    ASSERT_TRUE(WinEtablissement::AllerALEtablissementPrincipal());
    ASSERT_TRUE(WinEtablissement::ModifierOrigineConstructionEtablissementCourant(sts ? 2 : 0));
    struct Cas {
      const char* quoi;
      int ligne;  // 0: closed
      bool choisi;
      std::uint32_t attendue;
    };
    const Cas cas[] = {{"Aucune", 1, true, 0}, {"2,5", rangDe(p25), true, p25}, {"1", rangDe(p1), true, p1},
                       {"closed", 0, false, 77}};
    for (const Cas& k : cas) {
      SCOPED_TRACE(std::string(k.quoi) + (sts ? " (STS-Web)" : ""));
      TFicheSelection& f = FicSelec::Fiche();
      std::vector<std::uint32_t> lignes;
      QColor marque1, marque25;
      QTimer attente;
      QObject::connect(&attente, &QTimer::timeout, &f, [&] {
        if (!f.isVisible()) return;
        attente.stop();
        for (std::uint32_t l = 1; l <= f.Selection().NombreLignesListe(); ++l)
          if (const auto li = f.Selection().LigneDe(l)) lignes.push_back(li->Numero);
        TZemCustomList& l = *f.ListeSelection->ListeInterne();
        // The squares as drawn, 10 pixels in from the cell's left side.
        const QImage image = l.viewport()->grab().toImage();
        const auto marque = [&](int ligne) {
          const QRect r = l.RectangleCellule(0, ligne + l.FixedRows() - 1);
          return image.pixelColor(r.left() + 10, r.center().y());
        };
        marque1 = marque(rangDe(p1));
        marque25 = marque(rangDe(p25));
        if (k.ligne == 0) {
          f.BoutonAnnuler->click();
        } else {
          Valider(f, k.ligne);
        }
      });
      attente.start(10);
      std::uint32_t p = 77;
      EXPECT_EQ(WinPrApp::ChoisirPonderation(p), k.choisi);
      EXPECT_EQ(p, k.attendue);
      ASSERT_EQ(lignes.size(), parValeur.size() + 1);
      EXPECT_EQ(lignes.front(), 0u);
      EXPECT_EQ(std::vector<std::uint32_t>(lignes.begin() + 1, lignes.end()), parValeur);
      if (sts) {
        EXPECT_EQ(marque1, QColor(0, 0xA0, 0));
        EXPECT_EQ(marque25, QColor(0xFF, 0, 0));
      } else {
        EXPECT_NE(marque1, QColor(0, 0xA0, 0));
        EXPECT_NE(marque25, QColor(0xFF, 0, 0));
      }
    }
  }
}

// A choice of a reference list offers "Nouveau": the list's window opens,
// the record created there is a new row of the pop-up (counted by the
// choice, whatever rows of its own it adds: "Aucun", "Sans régime"), which
// can be chosen at once.
TEST_F(ChoixParametre, NouveauOpensTheReferenceListAndItsNewRowCanBeChosen) {
  struct Cas {
    const char* quoi;
    std::uint8_t objet;
    const char* titre;
    TUniteTable& (*unite)();
    std::uint32_t index;
    std::string (*libelle)(std::uint32_t);
    // The rows besides the records: "Aucun" for the grades; "Sans régime"
    // in place of the default regime for the regimes.
    int enPlus;
  };
  const Cas cas[] = {
      {"grades", 10, "FicLstEditionGrades", [] () -> TUniteTable& { return WinGrade::Unite(); },
       NomenclatureProf::IndexLibelle,
       [](std::uint32_t n) { return std::string(WinGrade::Unite().Valeur(n, &TNomenclatureProf::Libelle)); }, 1},
      {"regimes", 18, "FicLstEditionRegimes", [] () -> TUniteTable& { return WinRegime::Unite(); },
       WinRegime::IndexLibelleLong,
       [](std::uint32_t n) { return std::string(WinRegime::Unite().Valeur(n, &TRegime::LibelleLong)); }, 0},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    TUniteTable& u = k.unite();
    void* h = u.Handle();
    const auto compter = [&k, &u] { return u.Nombre() + static_cast<std::uint32_t>(k.enPlus); };
    TChoixParametre choix;
    choix.Titre = k.quoi;
    choix.Colonnes = {{"1", 140}};
    choix.NombreLignes = compter();
    choix.ObjetNouveau = k.objet;
    choix.Recompter = compter;
    choix.Texte = [h, &k](std::uint32_t ligne, std::size_t) -> std::string {
      if (ligne == 0 && k.enPlus == 1) return "Aucun";
      return k.libelle(Xi::NumeroAuRang(h, ligne + 1 - static_cast<std::uint32_t>(k.enPlus), k.index));
    };
    const std::uint32_t avant = choix.NombreLignes;
    bool nouveauVisible = false, cree = false;
    // The pop-up steps aside while the modal window is open (two windows,
    // one modal and one kept on top, would hand each other the focus
    // without end) and comes back after it, with every row.
    bool cacheeAuDessous = false, revenue = false;
    int lignes = 0;
    std::string titre;
    const std::uint32_t r = Choisir(choix, [&](TFicheSelection& f) {
      nouveauVisible = f.BoutonNouveau->isVisible();
      // The reference list's window is modal: the user's part from its loop.
      QTimer::singleShot(0, [&] {
        TFicheListeEdition* fiche = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
          if (auto* t = qobject_cast<TFicheListeEdition*>(w); t && t->isVisible()) fiche = t;
        ASSERT_NE(fiche, nullptr);
        cacheeAuDessous = !FicSelec::Fiche().isVisible();
        titre = fiche->Caption();
        cree = fiche->ListeEdition->Creer(std::vector<std::string>{"Zzz nouveau"});
        fiche->BtnValider->click();
      });
      f.BoutonNouveauClick();
      revenue = f.isVisible();
      lignes = f.ListeSelection->GetRowCount() - f.ListeSelection->GetFixedRows();
      // The new record, last by label, is the pop-up's last row.
      Valider(f, lignes);
    });
    EXPECT_TRUE(nouveauVisible);
    EXPECT_TRUE(cacheeAuDessous);
    EXPECT_TRUE(revenue);
    EXPECT_EQ(titre, Traduction::Traduire(k.titre));
    EXPECT_TRUE(cree);
    EXPECT_EQ(lignes, static_cast<int>(avant + 1));
    EXPECT_EQ(WinAffRessource::NombreDeLignes(choix), avant + 1);
    EXPECT_EQ(r, avant + 1);
    std::string texte = choix.Texte(r - 1, 0);
    for (char& c : texte) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(texte, "ZZZ NOUVEAU");
  }
  // A plain choice shows no "Nouveau".
  bool sansNouveau = false;
  Choisir(Choix(), [&](TFicheSelection& f) {
    sansNouveau = !f.BoutonNouveau->isVisible();
    f.BoutonAnnuler->click();
  });
  EXPECT_TRUE(sansNouveau);
}

// What "Nouveau" opens, seen from the pop-up's loop: the user makes a row in
// that window (the settings window at a list's tab, or a reference list's
// window) and closes it; the window's title or tab is read back.
struct TFenetreNouveau {
  std::string Titre;  // the reference list's caption, or the settings tab's code
  bool Cree = false;
};
void CreerDansLaFenetreDuNouveau(const std::vector<std::string>& textes, TFenetreNouveau& vu) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible()) continue;
    if (auto* t = qobject_cast<TFicheListeEdition*>(w)) {
      vu.Titre = t->Caption();
      vu.Cree = t->ListeEdition->Creer(textes);
      t->BtnValider->click();
      return;
    }
    if (auto* p = qobject_cast<TFicheParametresPrincipale*>(w)) {
      auto* page = dynamic_cast<TFicheSaisieParametresEnListe*>(p->Page());
      if (p->OngletCourant()) vu.Titre = p->OngletCourant()->Code;
      vu.Cree = page && page->Creer(textes);
      p->BtnFermer->click();
      return;
    }
  }
  ADD_FAILURE() << "no window opened by Nouveau";
}

// The row (from 1) of a record in an index, rows of `avant` lines before.
std::uint32_t LigneDansLIndex(const TUniteTable& u, std::uint32_t index, std::uint32_t numero,
                              std::uint32_t avant) {
  for (std::uint32_t r = 1; r <= u.Nombre(); ++r)
    if (Xi::NumeroAuRang(u.Handle(), r, index) == numero) return r + avant;
  return 0;
}

// The choosers other windows open offer "Nouveau" where they choose a record
// of a list the user makes: the alternations' and disciplines' settings
// pages, the lists of the establishment types and of the establishments of a
// complement of service. What the user makes there is a row of the pop-up
// at once, which can be chosen. The election modalities are six fixed kinds:
// no "Nouveau".
TEST_F(ChoixParametre, EachChooserOffersNouveauAndItsNewRowCanBeChosen) {
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("NOUVEAU", "Jean"));
  const std::uint32_t professeur = WinProfesseur::Unite().NumeroCourant();
  struct Cas {
    const char* quoi;
    std::vector<std::string> textes;  // typed in the window opened
    const char* fenetre;              // its caption key, or its settings tab
    // The chooser run; the value chosen.
    std::function<bool(std::uint32_t&)> choisir;
    // The record made, and its row in the pop-up.
    std::function<std::uint32_t()> cree;
    std::function<std::uint32_t(std::uint32_t)> ligne;
    std::function<std::uint32_t()> lignes;  // every row, afterwards
  };
  const auto genre = [](std::uint32_t& v) { return WinPrApp::ChoisirGenreEtablissement(v); };
  const auto etablissementVS = [professeur](std::uint32_t& v) {
    const bool r = WinAffInfosProfesseurEnseignement::ChoisirEtablissementVS(professeur);
    v = WinProfesseur::Unite().Valeur(professeur, &TProfesseur::EtablissementVS);
    return r;
  };
  const auto statut = [professeur](std::uint32_t& v) {
    const bool r = WinAffProfesseur::ModifierStatutProfesseur(professeur).Modifie;
    v = WinProfesseur::Unite().Valeur(professeur, &TProfesseur::Statut);
    return r;
  };
  const Cas cas[] = {
      {"alternation", {"2", "ZZ"}, "ALT", &WinPrApp::ChoisirAlternance,
       [] { return WinAlternance::AllerALAlternanceDeCode("ZZ") ? WinAlternance::Unite().NumeroCourant() : 0u; },
       [](std::uint32_t n) { return LigneDansLIndex(WinAlternance::Unite(), WinAlternance::IndexCode, n, 0); },
       [] { return WinAlternance::Unite().Nombre(); }},
      {"discipline", {"L9999"}, "DISC", &WinPrApp::ChoisirDiscipline,
       [] { return WinDiscipline::AllerALaDisciplineDeNom("L9999") ? WinDiscipline::Unite().NumeroCourant() : 0u; },
       [](std::uint32_t n) {
         return LigneDansLIndex(WinDiscipline::Unite(), WinDiscipline::IndexLibelleNom, n, 0);
       },
       [] { return WinDiscipline::NombreDeDisciplines(); }},
      {"establishment type", {"Lycée professionnel"}, "FicLstEditionTypesEtablissement", genre,
       [] {
         return WinGenreEtablissement::AllerAuGenreEtablissementDeLibelle("Lycée professionnel")
                    ? WinGenreEtablissement::Unite().NumeroCourant()
                    : 0u;
       },
       [](std::uint32_t n) {
         return LigneDansLIndex(WinGenreEtablissement::Unite(), WinGenreEtablissement::IndexLibelle, n, 0);
       },
       [] { return WinGenreEtablissement::Unite().Nombre(); }},
      {"establishment of a complement of service", {"Lycée Voltaire"}, "FicLstEditionEtablissementVS",
       etablissementVS,
       [] {
         return WinEtablissementVS::AllerAuEtablissementVSDeNom("Lycée Voltaire")
                    ? WinEtablissementVS::Unite().NumeroCourant()
                    : 0u;
       },
       // "Aucun" first.
       [](std::uint32_t n) {
         return LigneDansLIndex(WinEtablissementVS::Unite(), WinEtablissementVS::IndexNom, n, 1);
       },
       [] { return WinEtablissementVS::Unite().Nombre() + 1; }},
      {"a teacher's status", {"Contractuel"}, "FicLstEditionStatuts", statut,
       [] { return WinStatut::AllerAuStatutDeLibelle("Contractuel") ? WinStatut::Unite().NumeroCourant() : 0u; },
       [](std::uint32_t n) {
         return LigneDansLIndex(WinStatut::Unite(), WinStatut::IndexDefautLibelle, n, 0);
       },
       [] { return WinStatut::NombreDeStatuts(); }},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    TFenetreNouveau vu;
    bool nouveauVisible = false, revenue = false;
    int lignes = 0;
    std::uint32_t cree = 0;
    std::uint32_t v = 0;
    const bool choisi = Piloter([&](TFicheSelection& f) {
      nouveauVisible = f.BoutonNouveau->isVisible();
      QTimer::singleShot(0, [&] { CreerDansLaFenetreDuNouveau(k.textes, vu); });
      f.BoutonNouveauClick();
      revenue = f.isVisible();
      lignes = f.ListeSelection->GetRowCount() - f.ListeSelection->GetFixedRows();
      cree = k.cree();
      const std::uint32_t ligne = cree ? k.ligne(cree) : 0;
      if (ligne == 0) {
        ADD_FAILURE() << "the new record is no row";
        f.BoutonAnnuler->click();
        return;
      }
      Valider(f, static_cast<int>(ligne));
    }, [&] { return k.choisir(v); });
    EXPECT_TRUE(nouveauVisible);
    EXPECT_TRUE(revenue);
    EXPECT_TRUE(vu.Cree);
    EXPECT_TRUE(vu.Titre == k.fenetre || vu.Titre == Traduction::Traduire(k.fenetre)) << vu.Titre;
    EXPECT_EQ(lignes, static_cast<int>(k.lignes()));
    EXPECT_TRUE(choisi);
    EXPECT_NE(cree, 0u);
    EXPECT_EQ(v, cree);
  }
  // The modalities: no "Nouveau".
  bool sansNouveau = false;
  std::uint8_t m = 0;
  Piloter([&](TFicheSelection& f) {
    sansNouveau = !f.BoutonNouveau->isVisible();
    f.BoutonAnnuler->click();
  }, [&] { return WinPrApp::ChoisirModalite(m); });
  EXPECT_TRUE(sansNouveau);
}

// The students' commands of a regime and of an exit regime, as the menu runs
// them on the students selected: "Nouveau" in their pop-up opens the
// reference list, and the regime made there, chosen at once, is given to
// every student selected.
TEST_F(ChoixParametre, TheStudentsRegimeCommandsTakeARegimeMadeThroughNouveau) {
  std::vector<std::uint32_t> eleves;
  for (const char* nom : {"ARNAUD", "BERTIN"}) {
    TEleve& e = *WinEleve::Unite().Tampon();
    WinEleve::InitialiserEleve(e);
    e.Nom = nom;
    e.Prenom = "Luc";
    ASSERT_TRUE(WinEleve::InsererEleveCourant());
    eleves.push_back(WinEleve::Unite().NumeroCourant());
  }
  TypeInfosListe& liste = WinAffichage::InfosListe(4);
  const auto versRessourceAvant = liste.ElementVersRessource;
  liste.ElementVersRessource = [](std::uint32_t e, std::uint32_t& n, std::uint32_t& g) {
    n = e;
    g = 0;
    return true;
  };
  Traces::ViderListe(liste.Selection);
  for (const std::uint32_t e : eleves) Traces::InsererTrie(e, liste.Selection);
  struct Cas {
    const char* commande;
    std::vector<std::string> textes;
    const char* titre;
    std::function<std::uint32_t()> cree;
    std::uint32_t TEleve::*champ;
  };
  const Cas cas[] = {
      {"WinAffEleve.ModifierRegime", {"Zzz interne"}, "FicLstEditionRegimes",
       [] { return WinRegime::AllerAuRegimeDeLibelleLong("Zzz interne") ? WinRegime::Unite().NumeroCourant() : 0u; },
       &TEleve::Regime},
      {"WinAffEleve.ModifierRegimeSortie", {"ZZ", "Sortie libre"}, "FicLstEditionRegimesSortie",
       [] { return WinRegimeSortie::AllerAuRegimeSortieDeCode("ZZ") ? WinRegimeSortie::Unite().NumeroCourant() : 0u; },
       &TEleve::RegimeSortie},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.commande);
    TFenetreNouveau vu;
    int avant = 0, apres = 0;
    bool lance = false;
    Piloter([&](TFicheSelection& f) {
      avant = f.ListeSelection->GetRowCount() - f.ListeSelection->GetFixedRows();
      QTimer::singleShot(0, [&] { CreerDansLaFenetreDuNouveau(k.textes, vu); });
      f.BoutonNouveauClick();
      apres = f.ListeSelection->GetRowCount() - f.ListeSelection->GetFixedRows();
      // The new regime, last in its order, is the last row.
      Valider(f, apres);
    }, [&] {
      lance = WinCommandesMenus::ExecuterOperation(k.commande, 0);
      return lance;
    });
    EXPECT_TRUE(lance);
    EXPECT_TRUE(vu.Cree);
    EXPECT_EQ(vu.Titre, Traduction::Traduire(k.titre));
    EXPECT_EQ(apres, avant + 1);
    const std::uint32_t regime = k.cree();
    ASSERT_NE(regime, 0u);
    for (const std::uint32_t e : eleves) EXPECT_EQ(WinEleve::Unite().Valeur(e, k.champ), regime);
  }
  Traces::ViderListe(liste.Selection);
  liste.ElementVersRessource = versRessourceAvant;
}

}  // namespace
}  // namespace zem
