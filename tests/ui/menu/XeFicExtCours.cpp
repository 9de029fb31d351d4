// The extraction of courses by criteria, on screen over a generated
// collège: the rules that tie the state boxes, the brushes and the week
// kind together, the range choice offered once a range is painted
// unavailable, and the three buttons applying the criteria in their mode.
// With ZEM_CAPTURES naming a folder, a picture of the dialog is written
// there.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <tuple>

#include "generateur/Generateur.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "store/NetBase.h"
#include "support/ApplicationEcrans.h"
#include "ui/grids/extraction/FicExtCours.h"
#include "ui/grids/extraction/FicExtRessource.h"
#include "ui/grids/extraction/WinExtra.h"
#include "ui/menu/WinSelec.h"
#include "ui/skin/XeMultiListes.h"
#include "ui/skin/XeSkinListe.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/resources/WinRessource.h"
#include "ui/resources/courses/FicRubri.h"
#include "ui/menu/FicSelec.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"

namespace zem {
namespace {

class ExtractionCours : public ::testing::Test {
 protected:
  void SetUp() override {
    tests::ApplicationEcrans();
    std::string erreur;
    ASSERT_TRUE(generateur::College(base_, 20, true, &erreur)) << erreur;
    WinExtra::LimiterAuxExtraits = false;
    WinExtra::CriteresCours = {};
    WinRubri::ReinitialiserSelection(WinExtra::SelectionExtraction());
    // Two courses placed, every week, on the first place of the first and
    // of the second day; the others are not placed.
    const std::int32_t jour = WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParJour;
    for (const std::size_t i : {std::size_t{0}, std::size_t{1}}) {
      ASSERT_TRUE(WinCours::AllerAuCours(base_.Cours[i]));
      WinCours::PlacerCoursCourant(WinCours::Pose, true, WinDomaine::AnneeComplete,
                                   WinFrequence::SemaineAB, static_cast<std::int32_t>(i) * jour);
    }
  }
  void TearDown() override {
    WinExtra::LimiterAuxExtraits = false;
    WinExtra::CriteresCours = {};
    WinRubri::ReinitialiserSelection(WinExtra::SelectionExtraction());
    generateur::LibererCollege();
  }
  // The teaching courses that are not children meeting a test.
  std::set<std::uint32_t> CoursOu(const std::function<bool(const TCours&)>& test) const {
    std::set<std::uint32_t> r;
    for (const std::uint32_t n : base_.Cours) {
      TCours c;
      EXPECT_TRUE(WinCours::Unite().CopierArticle(n, &c));
      if (c.StatutCours == WinCours::Enseignement && c.Parente != WinCours::CoursFils && test(c))
        r.insert(n);
    }
    return r;
  }
  std::set<std::uint32_t> Extraits() const {
    return CoursOu([](const TCours& c) { return c.EstExtrait; });
  }
  void Depart(const std::set<std::uint32_t>& extraits) const {
    for (const std::uint32_t n : base_.Cours) {
      ASSERT_TRUE(WinCours::AllerAuCours(n));
      WinExtra::DefinirExtractionCours(extraits.count(n) != 0);
    }
  }

  generateur::TBaseGeneree base_;
};

// While the dialog is open, the selection pop-up's choices are the
// extraction's (several resources at once, every one offered); once it is
// closed they are the course sheet's again.
TEST_F(ExtractionCours, TheResourceChoiceWorksForTheExtractionWhileTheDialogIsOpen) {
  ASSERT_EQ(WinSelec::Contexte(), WinSelec::ContexteSelection);
  {
    TFicheExtractionCours fiche(nullptr);
    EXPECT_EQ(WinSelec::Contexte(), WinSelec::ContexteExtraction);
    EXPECT_FALSE(WinSelec::EnCreation());
  }
  EXPECT_EQ(WinSelec::Contexte(), WinSelec::ContexteSelection);
}

// The state boxes, the brushes and the week kind, action after action.
TEST_F(ExtractionCours, TheStateBoxesTheBrushesAndTheWeekKindFollowEachOther) {
  TFicheExtractionCours f(nullptr);
  struct Etat {
    bool verrouilles, places, nonPlaces, echec, actives, pinceauPlaces, pinceauIndispo;
  };
  const auto lire = [&f] {
    return Etat{f.CheckBoxVerrouilles->Checked(), f.CheckBoxPlaces->Checked(),
                f.CheckBoxNonPlaces->Checked(),   f.CheckBoxEchec->Checked(),
                f.CheckBoxPlaces->isEnabled(),    f.BtnPlaces->EstEnfonce(),
                f.BtnIndisponibles->EstEnfonce()};
  };
  const auto semaine = [&f](int i) {
    f.ComboBoxPeriode->SetItemIndex(i);
    f.ComboBoxPeriodeChange();
  };
  const struct {
    const char* action;
    std::function<void()> faire;
    Etat attendu;
  } pas[] = {
      {"au départ", [] {}, {false, false, false, false, true, false, false}},
      {"Placés", [&] { f.CheckBoxPlaces->click(); }, {true, true, false, false, true, true, false}},
      {"Non placés",
       [&] { f.CheckBoxNonPlaces->click(); },
       {false, false, true, true, true, false, false}},
      {"Verrouillés",
       [&] { f.CheckBoxVerrouilles->click(); },
       {true, false, false, false, true, true, false}},
      {"Verrouillés ôté",
       [&] { f.CheckBoxVerrouilles->click(); },
       {false, false, false, false, true, false, false}},
      {"pinceau des places",
       [&] { f.BtnPlaces->click(); },
       {true, true, false, false, true, true, false}},
      {"pinceau des indisponibilités",
       [&] { f.BtnIndisponibles->click(); },
       {false, false, false, false, false, false, true}},
      {"pinceau des indisponibilités levé",
       [&] { f.BtnIndisponibles->click(); },
       {false, false, false, false, true, false, false}},
      {"En échec",
       [&] { f.CheckBoxEchec->click(); },
       {false, false, false, true, true, false, false}},
      {"semaine A", [&] { semaine(1); }, {true, true, false, false, false, false, false}},
      {"pinceau des places en semaine A",
       [&] { f.BtnPlaces->click(); },
       {true, true, false, false, false, true, false}},
      {"quinzaine", [&] { semaine(4); }, {false, false, false, false, true, false, false}},
      {"toutes", [&] { semaine(0); }, {false, false, false, false, true, false, false}},
  };
  for (const auto& p : pas) {
    p.faire();
    const Etat e = lire();
    const Etat& a = p.attendu;
    EXPECT_EQ(std::tie(e.verrouilles, e.places, e.nonPlaces, e.echec),
              std::tie(a.verrouilles, a.places, a.nonPlaces, a.echec))
        << p.action;
    EXPECT_EQ(e.actives, a.actives) << p.action;
    EXPECT_EQ(e.pinceauPlaces, a.pinceauPlaces) << p.action;
    EXPECT_EQ(e.pinceauIndispo, a.pinceauIndispo) << p.action;
  }
  // The range choice comes once a range is painted unavailable; a press on
  // a painted cell erases the rectangle.
  EXPECT_FALSE(f.RBDansPlage->isEnabled());
  f.BtnPlaces->click();
  f.GrilleExtractionCours->Appuyer(0, 0);
  f.GrilleExtractionCours->Deplacer(1, 2);
  f.GrilleExtractionCours->Relacher();
  EXPECT_TRUE(WinExtra::EtatPeintDansGrille(WinExtra::EtatOccupe));
  EXPECT_FALSE(f.RBDansPlage->isEnabled());
  f.BtnIndisponibles->click();
  EXPECT_FALSE(WinExtra::EtatPeintDansGrille(WinExtra::EtatOccupe)) << "a brush clears the grid";
  f.GrilleExtractionCours->Appuyer(2, 1);
  f.GrilleExtractionCours->Deplacer(3, 3);
  f.GrilleExtractionCours->Relacher();
  EXPECT_TRUE(f.RBDansPlage->isEnabled());
  EXPECT_TRUE(f.RBChevauchantPlage->isEnabled());
  f.GrilleExtractionCours->Appuyer(2, 1);
  f.GrilleExtractionCours->Deplacer(3, 3);
  f.GrilleExtractionCours->Relacher();
  EXPECT_FALSE(WinExtra::EtatPeintDansGrille(WinExtra::EtatIndisponible));
  EXPECT_FALSE(f.RBDansPlage->isEnabled());
  // Fixed and variable courses exclude each other; both may be left out.
  f.CbCoursFixes->click();
  f.CbCoursVariables->click();
  EXPECT_FALSE(f.CbCoursFixes->Checked());
  f.CbCoursVariables->click();
  EXPECT_FALSE(f.CbCoursFixes->Checked() || f.CbCoursVariables->Checked());
}

// Each button applies the criteria in its mode; the program's brush comes
// back when the dialog goes.
TEST_F(ExtractionCours, TheButtonsApplyTheCriteriaInTheirMode) {
  const std::uint32_t place0 = base_.Cours[0];
  TCours premier;
  ASSERT_TRUE(WinCours::Unite().CopierArticle(place0, &premier));
  const std::int32_t duree = premier.Duree;
  const auto places = CoursOu([](const TCours& c) { return c.Etat == WinCours::Pose; });
  ASSERT_EQ(places.size(), 2u);
  const auto deLaDuree = CoursOu([duree](const TCours& c) { return c.Duree == duree; });
  const auto tous = CoursOu([](const TCours&) { return true; });
  ASSERT_LT(deLaDuree.size(), tous.size());
  std::set<std::uint32_t> sauf = tous;
  for (const std::uint32_t n : places) sauf.erase(n);
  struct Cas {
    const char* nom;
    std::set<std::uint32_t> depart;
    std::function<void(TFicheExtractionCours&)> criteres;
    const char* bouton;
    std::set<std::uint32_t> attendus;
  };
  const Cas cas[] = {
      {"les placés", tous, [](TFicheExtractionCours& f) { f.CheckBoxPlaces->click(); },
       "BtnExtraire", places},
      {"une durée",
       {},
       [duree](TFicheExtractionCours& f) { f.ComboBoxDuree->SetItemIndex(duree); },
       "BtnExtraire",
       deLaDuree},
      {"les placés ôtés", tous, [](TFicheExtractionCours& f) { f.CheckBoxPlaces->click(); },
       "BtnEnlever", sauf},
      {"les placés ajoutés",
       {},
       [](TFicheExtractionCours& f) { f.CheckBoxPlaces->click(); },
       "BtnAjouter",
       places},
      {"une place peinte",
       tous,
       [](TFicheExtractionCours& f) {
         f.BtnPlaces->click();
         f.GrilleExtractionCours->Appuyer(0, 0);
         f.GrilleExtractionCours->Relacher();
       },
       "BtnExtraire",
       {place0}},
      {"limité aux extraits",
       {place0},
       [](TFicheExtractionCours& f) { f.CheckBoxDepuisListeCours->click(); },
       "BtnExtraire",
       {place0}},
      {"au moins 999 professeurs",
       tous,
       [](TFicheExtractionCours& f) { f.EditAuMoinsUnProf->setText(QStringLiteral("999")); },
       "BtnExtraire",
       {}},
  };
  const std::uint32_t pinceau = WinExtra::EtatPinceau = WinExtra::EtatLibre;
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    Depart(k.depart);
    {
      TFicheExtractionCours f(nullptr);
      k.criteres(f);
      auto* b = f.findChild<TXebsSkinButton*>(QLatin1String(k.bouton));
      ASSERT_NE(b, nullptr);
      if (std::string(k.nom) == "une place peinte") {
        if (const char* dossier = std::getenv("ZEM_CAPTURES")) {
          QDir().mkpath(QFile::decodeName(dossier));
          EXPECT_TRUE(
              f.grab().save(QFile::decodeName(dossier) + QStringLiteral("/extraction-cours.png")));
        }
      }
      b->click();
      EXPECT_EQ(f.ModalResult(), mrOk);
    }
    EXPECT_EQ(Extraits(), k.attendus);
    EXPECT_EQ(WinExtra::EtatPinceau, pinceau);
    EXPECT_TRUE(WinExtra::OccupationPeinte.A.empty());
  }
}

// The resources of the criteria are chosen in the free-resource chooser,
// several at once, without those the criteria already hold; a kind offers
// first its row of none ("Aucun" for the groups): chosen there, it keeps
// the courses without a group.
TEST_F(ExtractionCours, TheResourceChoiceOffersNoneOfTheKindFirst) {
  ASSERT_TRUE(FicExtCours::Services.ChoisirCritere);
  WinSelec::ReglagesSelection()[WinSelec::Groupes][WinSelec::OptionExtraits] = 0;
  const std::uint32_t aucun = WinRessource::NumeroRessourceParDefaut(TGenreRessource::Groupe);
  ASSERT_NE(aucun, 0u);
  ASSERT_FALSE(base_.Groupes.empty());
  const std::uint32_t deja = base_.Groupes.front();
  std::set<std::uint32_t> sansGroupe;
  for (const std::uint32_t n : base_.Cours) {
    TCours c;
    ASSERT_TRUE(WinCours::Unite().CopierArticle(n, &c));
    if (c.StatutCours == WinCours::Enseignement && c.Parente != WinCours::CoursFils &&
        WinRelationCoursRessource::NombreRessourcesDeGenreDuCours(
            n, WinRelationCoursRessource::Groupe, WinDomaine::SemainesSelectionnees) == 0)
      sansGroupe.insert(n);
  }
  ASSERT_FALSE(sansGroupe.empty()) << "the collège has courses without a group";
  Depart({});
  TFicheExtractionCours fiche(nullptr);
  using TCritere = std::pair<TGenreRessource, std::uint32_t>;
  WinRubri::AjouterNoeud(static_cast<std::int32_t>(deja), 0, 1, WinRubri::CategorieGroupe,
                         WinExtra::SelectionExtraction());
  TFicheSelection& f = FicSelec::Fiche();
  std::string premiere;
  std::vector<std::uint32_t> offerts;
  bool multiple = false;
  QTimer garde;
  garde.setSingleShot(true);
  QObject::connect(&garde, &QTimer::timeout, &f, [&f] {
    ADD_FAILURE() << "the pop-up did not end";
    f.hide();
  });
  garde.start(10000);
  QTimer::singleShot(0, &f, [&] {
    TZemCustomList& l = *f.ListeSelection->ListeInterne();
    multiple = f.ListeSelection->GetZemOptions().Contient(AvecMultiSelec);
    for (std::uint32_t r = 0; r < f.Selection().NombreLignesListe() + 2; ++r)
      if (const auto li = f.Selection().LigneDe(r)) offerts.push_back(li->Numero);
    f.ListeSelection->ViderSelection();
    ASSERT_TRUE(f.ListeSelection->SelectionnerLigne(l.FixedRows()));
    l.SurSelection(l);
    const auto li = f.Selection().LigneDe(static_cast<std::uint32_t>(f.ListeSelection->LigneSelectionnee(1)));
    ASSERT_TRUE(li);
    EXPECT_EQ(li->Numero, aucun);
    premiere = FicRubri::NomLigneChoix(*li, 1);
    f.BoutonValider->click();
  });
  fiche.EditerCritere(3);
  EXPECT_EQ(premiere, "Aucun");
  EXPECT_TRUE(multiple);
  EXPECT_GT(offerts.size(), 1u);
  EXPECT_EQ(std::count(offerts.begin(), offerts.end(), deja), 0) << "a group the criteria hold";
  EXPECT_EQ(WinExtra::RessourcesExtraction(),
            (std::vector<TCritere>{{TGenreRessource::Groupe, deja}, {TGenreRessource::Groupe, aucun}}));
  EXPECT_EQ(fiche.MultiListesExtractionCours->NombreLignes(3), 2);
  // The row of none alone, once the first is dragged out: the courses
  // without a group.
  ASSERT_TRUE(fiche.MultiListesExtractionCours->Liste(3)->SelectionnerLigne(1));
  fiche.SupprimerCritere(3);
  EXPECT_EQ(WinExtra::RessourcesExtraction(), (std::vector<TCritere>{{TGenreRessource::Groupe, aucun}}));
  EXPECT_EQ(fiche.MultiListesExtractionCours->NombreLignes(3), 1);
  auto* b = fiche.findChild<TXebsSkinButton*>(QStringLiteral("BtnExtraire"));
  ASSERT_NE(b, nullptr);
  b->click();
  EXPECT_EQ(Extraits(), sansGroupe);
  WinSelec::ReinitialiserReglages();
}

// The subjects of the criteria are nodes of the extraction's selection,
// each with the election modality chosen with it: a subject chosen twice
// with its modality is one node; the same subject with another modality is
// another. The courses of a subject chosen are extracted whatever their
// modality; a subject dragged out of its list is no longer a criterion.
TEST_F(ExtractionCours, TheSubjectsChosenAreNodesWithTheirElectionModality) {
  ASSERT_GE(base_.Matieres.size(), 2u);
  const std::uint32_t m1 = base_.Matieres[0], m2 = base_.Matieres[1];
  const FicExtCours::TServices avant = FicExtCours::Services;
  {
    // The program's subject chooser: the subject validated there is one
    // node, without modality when none is chosen.
    ASSERT_TRUE(FicExtCours::Services.ChoisirMatieres);
    TFicheExtractionCours fiche(nullptr);
    TFicheSelection& f = FicSelec::Fiche();
    std::uint32_t choisie = 0;
    QTimer::singleShot(0, &f, [&] {
      TZemCustomList& l = *f.ListeSelection->ListeInterne();
      f.ListeSelection->ViderSelection();
      ASSERT_TRUE(f.ListeSelection->SelectionnerLigne(l.FixedRows()));
      l.SurSelection(l);
      const auto li = f.Selection().LigneDe(static_cast<std::uint32_t>(f.ListeSelection->LigneSelectionnee(1)));
      ASSERT_TRUE(li);
      choisie = li->Numero;
      f.BoutonValider->click();
    });
    fiche.EditerCritere(1);
    ASSERT_NE(choisie, 0u);
    EXPECT_EQ(WinExtra::MatieresExtraction(), (std::vector<std::uint32_t>{choisie}));
    EXPECT_EQ(fiche.MultiListesExtractionCours->NombreLignes(1), 1);
    WinRubri::ReinitialiserSelection(WinExtra::SelectionExtraction());
  }
  std::vector<std::pair<std::uint32_t, std::uint32_t>> reponse{{m1, 2}, {m1, 2}, {m1, 0}};
  FicExtCours::Services.ChoisirMatieres = [&reponse] { return reponse; };
  Depart({});
  TFicheExtractionCours fiche(nullptr);
  fiche.EditerCritere(1);
  TSelectionCours& s = WinExtra::SelectionExtraction();
  ASSERT_EQ(fiche.MultiListesExtractionCours->NombreLignes(1), 2);
  for (const auto& [ligne, modalite] : {std::pair{1, 2}, std::pair{2, 0}}) {
    const TNoeudSelection* n = WinRubri::NoeudDeCategorie(ligne + 1, WinRubri::CategorieMatiere, s);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->Numero, static_cast<std::int32_t>(m1));
    EXPECT_EQ(n->SousCle, modalite);
  }
  reponse = {{m2, 1}};
  fiche.EditerCritere(1);
  EXPECT_EQ(WinExtra::MatieresExtraction(), (std::vector<std::uint32_t>{m1, m1, m2}));
  // The two rows of the first subject dragged out: the second alone.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(fiche.MultiListesExtractionCours->Liste(1)->SelectionnerLigne(1));
    fiche.SupprimerCritere(1);
  }
  EXPECT_EQ(WinExtra::MatieresExtraction(), (std::vector<std::uint32_t>{m2}));
  EXPECT_EQ(WinExtra::RessourcesExtraction().size(), 0u) << "no resource node for a subject";
  auto* b = fiche.findChild<TXebsSkinButton*>(QStringLiteral("BtnExtraire"));
  ASSERT_NE(b, nullptr);
  b->click();
  const std::set<std::uint32_t> extraits = Extraits();
  const std::set<std::uint32_t> deM2 = CoursOu([m2](const TCours& c) { return c.Matiere == m2; });
  ASSERT_FALSE(deM2.empty());
  EXPECT_TRUE(std::includes(extraits.begin(), extraits.end(), deM2.begin(), deM2.end()));
  EXPECT_TRUE(CoursOu([&](const TCours& c) { return c.Matiere == m1 && c.EstExtrait; }).empty());
  FicExtCours::Services = avant;
}

}  // namespace
}  // namespace zem
