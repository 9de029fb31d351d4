// The rules between subjects as the subjects tab edits them: a cell set
// removes the kinds it rules out, the succession B then A is stored with B
// first, the maxima are set, changed and removed, the classes with a rule
// sort first and the maxima by their value; every change has the
// violations of the classes changed worked out again; and, on the
// offscreen platform, the display beside the subjects list adds a subject B
// for the school and every class, a click in a class's cell sets its rule,
// and the rule comes back from the saved base into the engine's model.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "framework/Version.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "ui/lists/WinAffMatiere.h"
#include "ui/lists/WinAffFamille.h"
#include "ui/lists/FicChoixFamille.h"
#include "model/relations/WinSousFamille.h"
#include "model/relations/WinFamille.h"
#include "model/resources/WinMatiere.h"
#include "solver/base/ModeleDeLaBase.h"
#include "store/Traces.h"
#include "support/DossierTemporaire.h"
#include "ui/courses/FicCntMa.h"
#include "ui/courses/FicContrainteMatiereClasse.h"
#include "ui/courses/WinCntMatiere.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/skin/XeSkinListe.h"

namespace zem::tests {
namespace {

namespace C = WinContrainteMatiereClasse;
namespace CM = WinCntMatiere;

// The kinds a class holds for an ordered pair.
std::set<int> Genres(std::uint32_t classe, std::uint32_t m1, std::uint32_t m2) {
  std::set<int> genres;
  C::ParcourirContraintesDeClasse(classe, [&] {
    const TContrainteMatiereClasse& r = *C::Unite().Tampon();
    if (r.Matiere1 == m1 && r.Matiere2 == m2) genres.insert(r.Incompatibilite & 0x7F);
    return false;
  });
  return genres;
}

struct ReglesMatieres : ::testing::Test, EcoleGrilles {
  std::vector<std::vector<std::uint32_t>> Recalculs;
  ReglesMatieres() {
    CM::Services.RecalculerViolations = [this](const std::vector<std::uint32_t>& classes) {
      Recalculs.push_back(classes);
    };
  }
  ~ReglesMatieres() override { CM::Services.RecalculerViolations = nullptr; }
};

// A cell set on a class holding other kinds for the pair: what stays, in
// both orders (the succession only in its own order).
TEST_F(ReglesMatieres, ACellSetRemovesTheKindsItRulesOut) {
  struct Cas {
    const char* nom;
    std::vector<std::uint8_t> avant;  // columns set first
    std::uint8_t colonne;             // then toggled
    std::set<int> ab, ba;
  };
  const Cas cas[] = {
      {"half-day over same day", {CM::ColMemeJournee}, CM::ColMemeDemiJournee, {0}, {0}},
      {"same day over half-day", {CM::ColMemeDemiJournee}, CM::ColMemeJournee, {1}, {1}},
      {"two days over same day", {CM::ColMemeJournee}, CM::ColDeuxJours, {2}, {2}},
      {"same day toggled off", {CM::ColMemeJournee}, CM::ColMemeJournee, {}, {}},
      {"A then B kept beside the half-day", {CM::ColMemeDemiJournee}, CM::ColSuccession12, {3}, {}},
      {"B then A stored with B first", {}, CM::ColSuccession21, {}, {3}},
      {"both successions", {CM::ColSuccession12}, CM::ColSuccession21, {3}, {3}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    C::SupprimerContraintesDePaire(Francais, Maths);
    for (std::uint8_t c : k.avant) ASSERT_TRUE(CM::Basculer(c6A, Francais, Maths, c));
    Recalculs.clear();
    CM::Basculer(c6A, Francais, Maths, k.colonne);
    EXPECT_EQ(Genres(c6A, Francais, Maths), k.ab);
    EXPECT_EQ(Genres(c6A, Maths, Francais), k.ba);
    EXPECT_TRUE(Genres(c5B, Francais, Maths).empty());
    EXPECT_EQ(Recalculs, std::vector<std::vector<std::uint32_t>>{{c6A}});
  }
}

TEST_F(ReglesMatieres, MaximaAreSetChangedAndRemoved) {
  const auto col = CM::ColMaxJournee;
  ASSERT_TRUE(CM::DefinirMaximum(c6A, Francais, Maths, col, 3));
  EXPECT_EQ(CM::Maximum(c6A, Francais, Maths, col), 3);
  EXPECT_EQ(Genres(c6A, Maths, Francais), std::set<int>{5});
  ASSERT_TRUE(CM::DefinirMaximum(c6A, Francais, Maths, col, 2));
  EXPECT_EQ(CM::Maximum(c6A, Francais, Maths, col), 2);
  ASSERT_TRUE(CM::DefinirMaximum(c6A, Francais, Maths, col, 0));
  EXPECT_EQ(CM::Contrainte(c6A, Francais, Maths, col), 0u);
  Recalculs.clear();
  // "None" on a cell without a rule changes nothing.
  EXPECT_TRUE(CM::DefinirMaximum(c5B, Francais, Maths, col, 0));
  EXPECT_EQ(CM::Contrainte(c5B, Francais, Maths, col), 0u);
  EXPECT_TRUE(Recalculs.empty());
  // A toggle does not touch a maximum cell.
  EXPECT_FALSE(CM::Basculer(c6A, Francais, Maths, CM::ColMaxDemiJournee));
}

// The quick entry gives the rule only to the classes without it, and only
// those have their violations worked out again; its pre-choice removes once
// every class has it (a succession: in both orders).
TEST_F(ReglesMatieres, QuickEntryChangesAndReportsOnlyTheClassesChanged) {
  const std::vector<std::uint32_t> classes = CM::ClassesDuTableau();
  ASSERT_EQ(classes.size(), 2u);
  ASSERT_TRUE(CM::Basculer(c6A, Francais, Maths, CM::ColDeuxJours));
  EXPECT_EQ(CM::PreChoixSaisieRapide(classes, Francais, Maths, CM::ColDeuxJours), 0);
  Recalculs.clear();
  CM::SaisirRapidement(classes, Francais, Maths, CM::ColDeuxJours, true);
  EXPECT_EQ(Recalculs, std::vector<std::vector<std::uint32_t>>{{c5B}});
  EXPECT_EQ(CM::PreChoixSaisieRapide(classes, Francais, Maths, CM::ColDeuxJours), 1);
  Recalculs.clear();
  CM::SaisirRapidement(classes, Francais, Maths, CM::ColDeuxJours, false);
  EXPECT_EQ(Recalculs, (std::vector<std::vector<std::uint32_t>>{classes}));
  EXPECT_EQ(CM::Contrainte(c6A, Francais, Maths, CM::ColDeuxJours), 0u);
  // A succession counts for the pre-choice only once set in both orders.
  CM::SaisirRapidement({c6A}, Francais, Maths, CM::ColSuccession12, true);
  EXPECT_EQ(CM::PreChoixSaisieRapide({c6A}, Francais, Maths, CM::ColSuccession12), 0);
  CM::SaisirRapidement({c6A}, Francais, Maths, CM::ColSuccession21, true);
  EXPECT_EQ(CM::PreChoixSaisieRapide({c6A}, Francais, Maths, CM::ColSuccession12), 1);
}

// From the tenth class on, the rank must not outweigh the maximum.
TEST_F(ReglesMatieres, MaximaSortByTheirValueFirst) {
  ASSERT_TRUE(CM::DefinirMaximum(c6A, Francais, Maths, CM::ColMaxJournee, 2));
  ASSERT_TRUE(CM::DefinirMaximum(c5B, Francais, Maths, CM::ColMaxJournee, 1));
  EXPECT_LT(CM::CleTri(c5B, 40, Francais, Maths, CM::ColMaxJournee),
            CM::CleTri(c6A, 0, Francais, Maths, CM::ColMaxJournee));
  C::SupprimerContraintesDePaire(Francais, Maths);
  ASSERT_TRUE(CM::DefinirMaximum(c5B, Francais, Maths, CM::ColMaxJournee, 9));
  // Without a maximum: last.
  EXPECT_LT(CM::CleTri(c5B, 40, Francais, Maths, CM::ColMaxJournee),
            CM::CleTri(c6A, 0, Francais, Maths, CM::ColMaxJournee));
  // A toggle: the classes having it first, then by rank.
  ASSERT_TRUE(CM::Basculer(c5B, Francais, Maths, CM::ColMemeJournee));
  EXPECT_LT(CM::CleTri(c5B, 40, Francais, Maths, CM::ColMemeJournee),
            CM::CleTri(c6A, 0, Francais, Maths, CM::ColMemeJournee));
}

// Subject B added for A and taken away: the rules of the pair everywhere,
// in both orders, the succession B then A included.
TEST_F(ReglesMatieres, ASubjectBIsAddedEverywhereAndTakenAwayEverywhere) {
  EXPECT_TRUE(CM::MatieresLiees(Francais).empty());
  CM::AjouterMatieres(Francais, {Maths});
  EXPECT_EQ(CM::MatieresLiees(Francais), std::vector<std::uint32_t>{Maths});
  EXPECT_EQ(CM::MatieresLiees(Maths), std::vector<std::uint32_t>{Francais});
  for (std::uint32_t c : {0u, c6A, c5B}) EXPECT_EQ(Genres(c, Francais, Maths), std::set<int>{1});
  ASSERT_TRUE(CM::Basculer(c6A, Francais, Maths, CM::ColSuccession21));
  CM::SupprimerMatiere(Francais, Maths);
  EXPECT_TRUE(CM::MatieresLiees(Francais).empty());
  for (std::uint32_t c : {0u, c6A, c5B}) {
    EXPECT_TRUE(Genres(c, Francais, Maths).empty());
    EXPECT_TRUE(Genres(c, Maths, Francais).empty());
  }
}

struct AffichageContraintes : ReglesMatieres {
  TFicheContraintesMatiere* Fiche = new TFicheContraintesMatiere;
  AffichageContraintes() {
    WinAffichage::ViderSelectionsListes();
    Traces::InsererTrie(Francais, WinAffichage::InfosListe(1).Selection);
    Fiche->resize(900, 400);
    Fiche->show();
    Fiche->Entrer();
    QApplication::processEvents();
  }
  ~AffichageContraintes() override {
    Fiche->Sortir();
    delete Fiche;
    WinAffichage::ViderSelectionsListes();
  }
  // The pair's table the display holds.
  static TFicheContrainteMatiereClasse& Table() {
    TFicheContrainteMatiereClasse* f = FicContrainteMatiereClasse::FicheContrainteMatiereClasse;
    EXPECT_NE(f, nullptr);
    return *f;
  }
  // A left click in a cell of the pair's table, in the list's coordinates.
  void Cliquer(int colonne, int ligne) {
    TXeSkinListe& l = *Table().ListeContrainteMatiereClasse;
    QWidget* w = l.ListeInterne()->viewport();
    const QPointF p = QRectF(l.ListeInterne()->CellRect(colonne, ligne)).center();
    QMouseEvent e(QEvent::MouseButtonPress, p, QPointF(w->mapToGlobal(p.toPoint())), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
    QMouseEvent r(QEvent::MouseButtonRelease, p, QPointF(w->mapToGlobal(p.toPoint())),
                  Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &r);
  }
};

// A subject B added, a class's half-day cell clicked (the same-day rule it
// rules out goes), another class given the succession B then A (its same-day
// rule goes too); the rules
// come back from the saved base and the engine's model reads them.
TEST_F(AffichageContraintes, ARuleSetInTheDisplayReachesTheEnginesModelAfterSaving) {
  EXPECT_FALSE(Fiche->PanelMessage->isVisible());
  Fiche->AjouterMatieresB({Maths});
  ASSERT_EQ(Fiche->MatieresB(), std::vector<std::uint32_t>{Maths});
  EXPECT_EQ(FicCntMa::MatiereB, Maths);
  ASSERT_EQ(Table().Classes().size(), 2u);
  EXPECT_TRUE(Table().PanelContrainteMatiereClasse->isVisible());
  const int fixes = Table().ListeContrainteMatiereClasse->GetFixedRows();
  const std::uint32_t premiere = Table().Classes()[0], seconde = Table().Classes()[1];
  EXPECT_EQ(Table().TexteCellule(1, 2), "X");
  Recalculs.clear();
  Cliquer(1, fixes);  // half-day of the first class
  EXPECT_EQ(Genres(premiere, Francais, Maths), std::set<int>{0});
  EXPECT_EQ(Table().TexteCellule(1, 1), "X");
  EXPECT_EQ(Table().TexteCellule(1, 2), "");
  // B then A of the second class: its same-day rule, ruled out, goes.
  Cliquer(5, fixes + 1);
  EXPECT_EQ(Genres(seconde, Maths, Francais), std::set<int>{3});
  EXPECT_TRUE(Genres(seconde, Francais, Maths).empty());
  EXPECT_EQ(Recalculs, (std::vector<std::vector<std::uint32_t>>{{premiere}, {seconde}}));

  // The general entry of the two-days column: given to every class (the
  // pre-choice assigns), then taken from every class (the pre-choice
  // removes), the violations of the classes changed worked out again.
  std::vector<int> preChoix;
  FicCntMa::Services.SaisirRapidement = [&](std::uint8_t, int pre, bool) {
    preChoix.push_back(pre);
    return pre == 0 ? 0 : 2;
  };
  Recalculs.clear();
  Cliquer(3, fixes - 1);
  for (std::uint32_t c : {premiere, seconde})
    EXPECT_NE(CM::Contrainte(c, Francais, Maths, CM::ColDeuxJours), 0u);
  Cliquer(3, fixes - 1);
  EXPECT_EQ(preChoix, (std::vector<int>{0, 1}));
  EXPECT_EQ(CM::Contrainte(premiere, Francais, Maths, CM::ColDeuxJours), 0u);
  EXPECT_EQ(Recalculs.size(), 2u);
  // The two days had ruled out the earlier rules: set again.
  Cliquer(1, fixes);
  Cliquer(5, fixes + 1);

  DossierTemporaire dossier;
  const std::string fichier = dossier.fichier("Regles.ZEM");
  struct Garde {
    Version::TFournisseurVersion Ancien = Version::Services.FournisseurVersion;
    ~Garde() { Version::Services.FournisseurVersion = Ancien; }
  } garde;
  Version::Services.FournisseurVersion = [](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); };
  Fiche->Sortir();
  ASSERT_TRUE(generateur::EnregistrerBase(fichier));
  generateur::LibererBase(0);
  ASSERT_TRUE(generateur::ChargerBase(fichier, 0));
  const TModelePlacement modele = ModeleDeLaBase::LireModele();
  // (pair, kind) -> the classes of the rule in the model.
  std::multiset<std::tuple<std::string, int>> lues;
  const auto code = [](std::uint32_t m) {
    return std::string(WinMatiere::Unite().Valeur(m, &TMatiere::Code));
  };
  for (const TContrainteMatiereModele& r : modele.ContraintesMatieres)
    if (r.Classe != 0) lues.emplace(code(r.Matiere1) + ">" + code(r.Matiere2), r.Incompatibilite);
  EXPECT_EQ(lues.count({"FRA>MATHS", MatieresMemeDemiJournee}), 1u);
  EXPECT_EQ(lues.count({"MATHS>FRA", MatieresMemeDemiJournee}), 1u);
  EXPECT_EQ(lues.count({"FRA>MATHS", MatieresMemeJournee}), 0u);
  EXPECT_EQ(lues.count({"MATHS>FRA", MatieresSuccessionInterdite}), 1u);
  EXPECT_EQ(lues.count({"FRA>MATHS", MatieresSuccessionInterdite}), 0u);
  Fiche->Entrer();
}

// The whole flow: a subject made as the subjects list's creation row makes
// it (with its rule with itself), its family chosen in the family chooser,
// a same-day rule with Mathematics added through the creation row of the
// subjects B, taken from every class and given to the two classes selected
// by the general entry; after a save the engine's model holds the family's
// subject and the rule for both classes, and the subject's own rule.
TEST_F(AffichageContraintes, ASubjectItsFamilyAndItsRuleForTwoClassesReachTheEngine) {
  WinAffMatiere::CommencerCreationMatiere("Latin");
  ASSERT_TRUE(WinAffMatiere::TerminerCreationMatiere("LAT"));
  const std::uint32_t latin = WinMatiere::Unite().NumeroCourant();
  ASSERT_TRUE(WinFamille::CreerFamille("Options", WinFamille::FamMatiere));
  const std::uint32_t famille = WinFamille::Unite().NumeroCourant();
  ASSERT_TRUE(WinSousFamille::CreerSousFamille("Anciennes", famille));
  ASSERT_TRUE(WinSousFamille::CreerSousFamille("Modernes", famille));
  // The subject selected in the subjects list, the current list.
  TCompositionAffichage composition;
  composition.GenreListe = 1;
  WinAffichage::DefinirCompositionCourante(&composition);
  struct Garde {
    ~Garde() {
      WinAffichage::DefinirCompositionCourante(nullptr);
      FicCntMa::Services = {};
    }
  } garde;
  WinAffichage::ViderSelectionsListes();
  Traces::InsererTrie(latin, WinAffichage::InfosListe(1).Selection);
  {
    TFicheChoixFamille choix;
    choix.Preparer();
    ASSERT_EQ(choix.Choix.NombreFamilles(), 1u);
    choix.CliquerCellule(0, 1);  // "Anciennes"
    choix.BtnValiderClick();
  }
  EXPECT_EQ(WinAffFamille::NomSousFamilleDeLElement(famille, latin), "Anciennes");

  // Latin as subject A; Mathematics chosen on the creation row of the B.
  Fiche->Actualiser(0);
  ASSERT_EQ(Fiche->MatiereA(), latin);
  FicCntMa::Services.ChoisirMatieres = [&](const FicCntMa::TChoixMatieres&) {
    return std::vector<std::uint32_t>{Maths};
  };
  TXeSkinListe& b = *Fiche->ListeContraintesMatiere;
  QWidget* w = b.ListeInterne()->viewport();
  const QPointF p = QRectF(b.ListeInterne()->CellRect(2, b.GetFixedRows() - 1)).center();
  for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(t, p, QPointF(w->mapToGlobal(p.toPoint())), Qt::LeftButton,
                  t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
  // Beside Mathematics, Latin itself: its rule with itself.
  ASSERT_EQ(Fiche->MatieresB(), (std::vector<std::uint32_t>{latin, Maths}));
  EXPECT_EQ(FicCntMa::MatiereB, Maths);
  ASSERT_EQ(Table().Classes().size(), 2u);
  const int fixes = Table().ListeContrainteMatiereClasse->GetFixedRows();
  // The same day: taken from every class (no class selected), then given
  // to the two classes selected.
  std::vector<int> reponses = {2, 1};
  FicCntMa::Services.SaisirRapidement = [&](std::uint8_t, int, bool) {
    const int r = reponses.front();
    reponses.erase(reponses.begin());
    return r;
  };
  TXeSkinListe& t = *Table().ListeContrainteMatiereClasse;
  t.ViderSelection();
  Cliquer(2, fixes - 1);
  for (const std::uint32_t c : Table().Classes())
    EXPECT_EQ(CM::Contrainte(c, latin, Maths, CM::ColMemeJournee), 0u);
  ASSERT_TRUE(t.SelectionnerLigne(1));
  ASSERT_TRUE(t.SelectionnerLigne(2));
  Cliquer(2, fixes - 1);
  EXPECT_TRUE(reponses.empty());

  DossierTemporaire dossier;
  const std::string fichier = dossier.fichier("Flux.ZEM");
  struct GardeVersion {
    Version::TFournisseurVersion Ancien = Version::Services.FournisseurVersion;
    ~GardeVersion() { Version::Services.FournisseurVersion = Ancien; }
  } gardeVersion;
  Version::Services.FournisseurVersion = [](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); };
  Fiche->Sortir();
  ASSERT_TRUE(generateur::EnregistrerBase(fichier));
  generateur::LibererBase(0);
  ASSERT_TRUE(generateur::ChargerBase(fichier, 0));
  ASSERT_TRUE(WinMatiere::AllerALaMatiereDeLibelleEtCode("Latin", "LAT"));
  const std::uint32_t relu = WinMatiere::Unite().NumeroCourant();
  ASSERT_TRUE(WinFamille::AllerALaFamilleDeNom(WinFamille::FamMatiere, "Options"));
  EXPECT_EQ(WinAffFamille::NomSousFamilleDeLElement(WinFamille::Unite().NumeroCourant(), relu),
            "Anciennes");
  const TModelePlacement modele = ModeleDeLaBase::LireModele();
  std::multiset<std::tuple<std::uint32_t, std::string, int>> lues;
  const auto code = [](std::uint32_t m) {
    return std::string(WinMatiere::Unite().Valeur(m, &TMatiere::Code));
  };
  for (const TContrainteMatiereModele& r : modele.ContraintesMatieres)
    lues.emplace(r.Classe, code(r.Matiere1) + ">" + code(r.Matiere2), r.Incompatibilite);
  std::size_t classes = 0;
  for (const auto& [classe, paire, genre] : lues)
    if (classe != 0 && paire == "LAT>MATHS" && genre == MatieresMemeJournee) ++classes;
  EXPECT_EQ(classes, 2u);
  EXPECT_EQ(lues.count({0u, "LAT>MATHS", MatieresMemeJournee}), 1u);
  EXPECT_EQ(lues.count({0u, "LAT>LAT", MatieresMemeJournee}), 1u);
  Fiche->Entrer();
}

// The maxima through the selection pop-up's plain list: a cell's maximum is
// its row less one ("Aucun" the first row, none chosen where there is none
// changing nothing); the general entry offers every class or the selected
// ones, the selected ones pre-chosen and offered only when some are.
TEST_F(AffichageContraintes, AMaximumIsChosenForAClassThenForAllOrTheSelectedClasses) {
  Fiche->AjouterMatieresB({Maths});
  ASSERT_EQ(Table().Classes().size(), 2u);
  const std::uint32_t premiere = Table().Classes()[0], seconde = Table().Classes()[1];
  const int fixes = Table().ListeContrainteMatiereClasse->GetFixedRows();
  TXeSkinListe& l = *Table().ListeContrainteMatiereClasse;
  struct Demande {
    std::string Titre, Aucun, Ligne3;
    std::uint32_t Lignes;
    bool AvecChoix, PreChoixSelection, SelectionActive;
  };
  std::vector<Demande> demandes;
  std::uint32_t reponse = 0;
  bool surSelection = false;
  WinAffRessource::ServicesModification.Choisir = [&](const WinAffRessource::TChoixParametre& c) {
    demandes.push_back({c.Titre, c.Texte(0, 0), c.Texte(3, 0), c.NombreLignes,
                        c.SurSelection != nullptr, c.SurSelection && *c.SurSelection,
                        c.SelectionActive});
    if (c.SurSelection) *c.SurSelection = surSelection;
    return reponse;
  };
  struct Garde {
    ~Garde() { WinAffRessource::ServicesModification.Choisir = nullptr; }
  } garde;
  const auto maximum = [this](std::uint32_t classe, std::uint8_t colonne) {
    return CM::Maximum(classe, Francais, Maths, colonne);
  };

  reponse = 4;  // three places a day for the first class
  Cliquer(7, fixes);
  EXPECT_EQ(maximum(premiere, CM::ColMaxJournee), 3);
  EXPECT_EQ(Table().TexteCellule(1, 7), "1h30");
  ASSERT_EQ(demandes.size(), 1u);
  EXPECT_EQ(demandes[0].Titre, "Maximum d'heures : J");
  EXPECT_EQ(demandes[0].Aucun, "Aucun");
  EXPECT_EQ(demandes[0].Ligne3, "1h30");
  EXPECT_GT(demandes[0].Lignes, 3u);
  EXPECT_FALSE(demandes[0].AvecChoix);
  reponse = 1;  // "Aucun" takes it away
  Cliquer(7, fixes);
  EXPECT_EQ(maximum(premiere, CM::ColMaxJournee), 0);
  EXPECT_EQ(Table().TexteCellule(1, 7), "-");
  Recalculs.clear();
  Cliquer(7, fixes);  // "Aucun" where there is none: nothing
  EXPECT_TRUE(Recalculs.empty());
  reponse = 0;  // cancelled
  Cliquer(6, fixes);
  EXPECT_EQ(maximum(premiere, CM::ColMaxDemiJournee), 0);

  // The general entry of the half-day maximum, no class selected: every class.
  l.ViderSelection();
  demandes.clear();
  reponse = 3;
  surSelection = false;
  Cliquer(6, fixes - 1);
  ASSERT_EQ(demandes.size(), 1u);
  EXPECT_EQ(demandes[0].Titre, "Maximum d'heures : ½ J");
  EXPECT_TRUE(demandes[0].AvecChoix);
  EXPECT_FALSE(demandes[0].PreChoixSelection);
  EXPECT_FALSE(demandes[0].SelectionActive);
  EXPECT_EQ(maximum(premiere, CM::ColMaxDemiJournee), 2);
  EXPECT_EQ(maximum(seconde, CM::ColMaxDemiJournee), 2);
  // The second class selected, the selection chosen: that class alone.
  l.ViderSelection();
  ASSERT_TRUE(l.SelectionnerLigne(2));
  demandes.clear();
  reponse = 2;
  surSelection = true;
  Cliquer(6, fixes - 1);
  ASSERT_EQ(demandes.size(), 1u);
  EXPECT_TRUE(demandes[0].PreChoixSelection);
  EXPECT_TRUE(demandes[0].SelectionActive);
  EXPECT_EQ(maximum(premiere, CM::ColMaxDemiJournee), 2);
  EXPECT_EQ(maximum(seconde, CM::ColMaxDemiJournee), 1);
  // With a class selected, every class chosen all the same.
  l.ViderSelection();
  ASSERT_TRUE(l.SelectionnerLigne(2));
  surSelection = false;
  reponse = 1;
  Cliquer(6, fixes - 1);
  EXPECT_EQ(maximum(premiere, CM::ColMaxDemiJournee), 0);
  EXPECT_EQ(maximum(seconde, CM::ColMaxDemiJournee), 0);
}

// The creation row of the subjects B, clicked as a user does: the subjects
// chosen in the pop-up join the list.
TEST_F(AffichageContraintes, AClickOnTheCreationRowAddsTheSubjectsChosen) {
  int demandes = 0;
  FicCntMa::Services.ChoisirMatieres = [&](const FicCntMa::TChoixMatieres& choix) {
    EXPECT_EQ(choix.Titre, "Matières");
    EXPECT_TRUE(choix.Plusieurs);
    ++demandes;
    return std::vector<std::uint32_t>{Maths};
  };
  TXeSkinListe& l = *Fiche->ListeContraintesMatiere;
  QWidget* w = l.ListeInterne()->viewport();
  const QPointF p = QRectF(l.ListeInterne()->CellRect(2, l.GetFixedRows() - 1)).center();
  QMouseEvent e(QEvent::MouseButtonPress, p, QPointF(w->mapToGlobal(p.toPoint())), Qt::LeftButton,
                Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
  QMouseEvent r(QEvent::MouseButtonRelease, p, QPointF(w->mapToGlobal(p.toPoint())),
                Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &r);
  FicCntMa::Services.ChoisirMatieres = nullptr;
  EXPECT_EQ(demandes, 1);
  EXPECT_EQ(Fiche->MatieresB(), std::vector<std::uint32_t>{Maths});
}

// The pair's table is a form of its own: its panel sits inside the display
// while a subject A is shown, 5 pixels right of the subjects B, titled with
// the pair; the subject gone, the panel goes back to its form, which is
// freed at the event loop's next turn (or at once when a subject comes back
// first), and the next subject A gets a new form showing the pair again.
// Its width is the same whether the form exists or not.
TEST_F(AffichageContraintes, ThePairsTableIsHeldWhileASubjectAIsShownAndFreedOnceItGoes) {
  ASSERT_TRUE(FicContrainteMatiereClasse::EstIncorpore());
  QPointer<TFicheContrainteMatiereClasse> premiere = &Table();
  EXPECT_EQ(premiere->PanelContrainteMatiereClasse->parentWidget(), Fiche->PanelContraintesMatiere);
  EXPECT_FALSE(premiere->PanelContrainteMatiereClasse->isVisible());  // no subject B yet
  Fiche->AjouterMatieresB({Maths});
  EXPECT_TRUE(premiere->PanelContrainteMatiereClasse->isVisible());
  EXPECT_EQ(premiere->TitreContrainteMatiereClasse->GetCaption(),
            "FRA / MATHS - Contraintes par classe");
  EXPECT_EQ(premiere->PanelContrainteMatiereClasse->x(),
            Fiche->PanelFenetreContraintesMatiere->width() + 5);

  std::vector<std::int32_t> largeurs;
  for (std::int32_t w = 1; w <= 7; ++w)
    largeurs.push_back(FicContrainteMatiereClasse::LargeurNecessaire({.IndiceLargeur = w}));

  // No subject A: the panel given back, the form freed at the next turn.
  WinAffichage::ViderSelectionsListes();
  Fiche->Actualiser(0);
  EXPECT_FALSE(FicContrainteMatiereClasse::EstIncorpore());
  ASSERT_FALSE(premiere.isNull());
  EXPECT_EQ(premiere->PanelContrainteMatiereClasse->parentWidget(), premiere.data());
  EXPECT_TRUE(premiere->Classes().empty());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(premiere.isNull());
  EXPECT_EQ(FicContrainteMatiereClasse::FicheContrainteMatiereClasse, nullptr);
  for (std::int32_t w = 1; w <= 7; ++w)
    EXPECT_EQ(FicContrainteMatiereClasse::LargeurNecessaire({.IndiceLargeur = w}),
              largeurs[static_cast<std::size_t>(w - 1)]);

  // The subject back: a new form with the pair's rows.
  Traces::InsererTrie(Francais, WinAffichage::InfosListe(1).Selection);
  Fiche->Actualiser(0);
  ASSERT_TRUE(FicContrainteMatiereClasse::EstIncorpore());
  QPointer<TFicheContrainteMatiereClasse> seconde = &Table();
  EXPECT_EQ(Table().Classes().size(), 2u);
  EXPECT_TRUE(Table().PanelContrainteMatiereClasse->isVisible());
  EXPECT_EQ(Table().TexteCellule(1, 2), "X");

  // Left and entered again before the loop turns: the waiting form goes at
  // once and only once.
  Fiche->Sortir();
  EXPECT_FALSE(seconde.isNull());
  Fiche->Entrer();
  EXPECT_TRUE(seconde.isNull());
  EXPECT_TRUE(FicContrainteMatiereClasse::EstIncorpore());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_NE(FicContrainteMatiereClasse::FicheContrainteMatiereClasse, nullptr);
  EXPECT_EQ(Table().Classes().size(), 2u);
}

}  // namespace
}  // namespace zem::tests

