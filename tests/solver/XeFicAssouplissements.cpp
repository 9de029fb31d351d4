// The relaxation settings over a generated collège: the families listed by
// the limits the base uses, the combos filled from the places of an hour,
// the values written into the base's relaxation set, the locks (a subject
// family unlocked only once a subject is relaxed), and the positioning
// routines. With ZEM_CAPTURES naming a folder, pictures of the settings are
// written there.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CapturesFenetres.h"
#include "generateur/Generateur.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationAssouplissementMatiereRessource.h"
#include "model/relations/WinRelationClasseMatiere.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "solver/base/AssouplissementsDeLaBase.h"
#include "solver/base/PresenceContraintesSouples.h"
#include "solver/placement/violations/WinDefViolations.h"
#include "solver/placement/windows/FicAssouplissementParMatiere.h"
#include "solver/placement/windows/FicAssouplissements.h"
#include "support/ApplicationEcrans.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {
namespace {

namespace CM = WinContrainteMatiereClasse;
using TFamille = TFicheAssouplissements::TFamille;

// Starts each test from a generated college stripped of its soft limits, so that a family appears
// in the window only because the test added a limit or a rule. The base information and the
// relaxation set are reached through static accessors and outlive a test, which is why SetUp
// resets them instead of relying on a new fixture object. Tests add limits, then call Ouvrir, then
// act on the window through the helpers, which all work on the fiche_ opened last.
class FicheAssouplissements : public ::testing::Test {
 protected:
  void SetUp() override {
    tests::ApplicationEcrans();
    std::string erreur;
    ASSERT_TRUE(generateur::College(base_, 40, true, &erreur)) << erreur;
    ASSERT_GE(base_.Classes.size(), 2u);
    ASSERT_GE(base_.Matieres.size(), 3u);
    ASSERT_FALSE(base_.Professeurs.empty());
    // Saved because some tests change it. TearDown writes it back even when SetUp stops earlier,
    // in which case the member's initial 2 is what gets written.
    placesParHeure_ = Infos().PlacesParHeure;
    // A base without any soft limit, whatever the generator gave.
    for (const std::uint32_t p : base_.Professeurs) {
      ASSERT_TRUE(WinProfesseur::ModifierMaxHeuresParJourProfesseur(p, 0));
      ASSERT_TRUE(WinProfesseur::ModifierMaxHeuresMatinProfesseur(p, 0));
      ASSERT_TRUE(WinProfesseur::ModifierMaxHeuresApresMidiProfesseur(p, 0));
      ASSERT_TRUE(WinProfesseur::ModifierTravailEnDemiJourneeProfesseur(p, false));
      // For the worked mornings and afternoons, 8 is the value that means no limit, whereas the
      // hour maximums and the guaranteed free days use 0. Writing 0 here would set a limit instead
      // of clearing it.
      ASSERT_TRUE(WinProfesseur::ModifierMaxMatinsTravaillesProfesseur(p, 8));
      ASSERT_TRUE(WinProfesseur::ModifierMaxApresMidisTravaillesProfesseur(p, 8));
      ASSERT_TRUE(WinProfesseur::ModifierJoursLibresGarantisProfesseur(p, 0));
      ASSERT_TRUE(WinProfesseur::ModifierDemiJoursLibresGarantisProfesseur(p, 0));
    }
    for (const std::uint32_t c : base_.Classes) {
      ASSERT_TRUE(WinClasse::ModifierMaxHeuresParJourClasse(c, 0));
      ASSERT_TRUE(WinClasse::ModifierMaxHeuresMatinClasse(c, 0));
      ASSERT_TRUE(WinClasse::ModifierMaxHeuresApresMidiClasse(c, 0));
    }
    // The rule numbers are collected first and deleted afterwards, so that no record disappears
    // under the cursor Parcourir is moving. The callback returns false to let the walk go on to
    // the next rule.
    std::vector<std::uint32_t> regles;
    CM::Unite().Parcourir(0, [&] {
      regles.push_back(CM::Unite().NumeroCourant());
      return false;
    });
    for (const std::uint32_t r : regles)
      CM::Unite().Supprimer(r, true);
    Infos().LimitePoidsJournee = Infos().LimitePoidsMatin = Infos().LimitePoidsApresMidi = 0;
    // The whole set is replaced by a newly created one, so thresholds, locks and the general
    // switch left by a previous test do not leak into this one.
    AssouplissementsDeLaBase::AssouplissementsCourants() =
        std::move(*WinDefViolations::CreerAssouplissements());
    // Regle writes its rules on this class and these two subjects. The class must be taught both,
    // since the subject choice leaves out a rule on subjects its class is not taught. A link that
    // already exists is kept, not created twice.
    classe_ = base_.Classes[0];
    for (const std::uint32_t m : {base_.Matieres[0], base_.Matieres[1]}) {
      if (!WinRelationClasseMatiere::AllerALaRelationClasseMatiere(classe_, m)) {
        ASSERT_TRUE(WinRelationClasseMatiere::CreerRelationClasseMatiere(classe_, m, 1));
      }
    }
  }
  // The window goes first, while the base it displays still exists; the places of an hour are
  // restored before the college is released.
  void TearDown() override {
    fiche_.reset();
    Infos().PlacesParHeure = placesParHeure_;
    generateur::LibererCollege();
  }
  static TypeInfosBase& Infos() { return WinPreference::InfosBaseCourante(); }
  static TJeuDAssouplissements& Jeu() { return AssouplissementsDeLaBase::AssouplissementsCourants(); }
  // A fatal assertion here leaves this helper only; the calling test carries on after it. The 4 is
  // passed for whatever kind is asked, including the kinds tested for their mere presence.
  void Regle(std::uint8_t genre) {
    ASSERT_TRUE(CM::CreerContrainteMatiereClasse(classe_, base_.Matieres[0], base_.Matieres[1],
                                                 genre, 4, false, false));
  }
  // The new window is built before the previous one is destroyed by the assignment. A reference
  // returned by an earlier call is dangling from then on, so tests that reopen the window take a
  // new one.
  TFicheAssouplissements& Ouvrir() {
    fiche_ = std::make_unique<TFicheAssouplissements>(nullptr);
    return *fiche_;
  }
  // Gives the row of a family in the current list, or -1 when it is not listed. Rows shift with
  // the families present, so they are looked up rather than written as constants.
  int Ligne(TFamille famille) const {
    for (std::size_t l = 0; l < fiche_->Lignes.size(); ++l)
      if (fiche_->Lignes[l] == famille) return static_cast<int>(l);
    return -1;
  }
  void Selectionner(TFamille famille) { fiche_->ListeContraintes->selectRow(Ligne(famille)); }
  QComboBox* Combo(TFamille f) const { return fiche_->Combos[static_cast<std::size_t>(f)]; }
  static std::vector<std::string> Textes(const QComboBox* combo) {
    std::vector<std::string> t;
    for (int i = 0; i < combo->count(); ++i) t.push_back(DepuisQString(combo->itemText(i)));
    return t;
  }
  // setCurrentIndex does not emit Qt's activated signal, the one sent for a user's choice. The
  // handler is therefore called directly, so that the value is written into the set as if the user
  // had picked it.
  void Choisir(QComboBox* combo, int index) {
    combo->setCurrentIndex(index);
    fiche_->ComboValeurChange(combo);
  }
  // Answers the subject choice, once it is shown, by ticking the first
  // subject of the first class (or nothing), then closes it.
  void RepondreChoixMatieres(bool cocher) {
    // Must be called before the action that opens the choice: that action blocks in a modal loop,
    // and it is this loop that runs the zero-delay timer. The flag is captured by value because
    // this function has returned by then.
    QTimer::singleShot(0, [cocher] {
      auto* f = qobject_cast<TFicheAssouplissementParMatiere*>(QApplication::activeModalWidget());
      ASSERT_NE(f, nullptr);
      if (cocher) {
        // Rows count from 1 under the heading row. The selection handler is run by hand to fill
        // the subjects before one is ticked. BasculerMatiere toggles, so answering with a tick a
        // second time removes the relaxation.
        f->ListeClasses->SelectionnerLigne(1);
        f->ListeClassesSurSelection();
        f->BasculerMatiere(1);
      }
      // The result is 1 with or without a tick, so the caller cannot tell the two apart by it;
      // what differs is the relaxation links left in the base.
      f->SetModalResult(1);
    });
  }

  generateur::TBaseGeneree base_;
  std::uint32_t classe_ = 0;
  std::int32_t placesParHeure_ = 2;
  std::unique_ptr<TFicheAssouplissements> fiche_;
};

// The limits pile up from one case to the next, and the whole list is compared after each. The
// cases must therefore stay in the window's own family order, or the expected list would be in the
// wrong order.
TEST_F(FicheAssouplissements, ListsOnlyTheFamiliesTheBaseUses) {
  {
    TFicheAssouplissements& f = Ouvrir();
    EXPECT_TRUE(f.Lignes.empty());
    EXPECT_EQ(f.ListeContraintes->rowCount(), 0);
    EXPECT_FALSE(f.RadioButtonAvecAssoup->isEnabled());
  }
  const std::uint32_t prof = base_.Professeurs[0];
  const std::uint32_t classe = base_.Classes[1];
  struct Cas {
    const char* quoi;
    std::function<void()> ajouter;
    TFamille famille;
  };
  const Cas cas[] = {
      {"incompatibilité", [&] { Regle(CM::MemeJournee); }, TFamille::IncompMat},
      {"succession", [&] { Regle(CM::SuccessionInterdite); }, TFamille::SuccMat},
      {"maximum de matière", [&] { Regle(CM::MaxJournee); }, TFamille::MaxHMat},
      {"maximum du matin d'un professeur",
       [&] { WinProfesseur::ModifierMaxHeuresMatinProfesseur(prof, 4); }, TFamille::MaxHProf},
      {"maximum d'une classe", [&] { WinClasse::ModifierMaxHeuresParJourClasse(classe, 12); },
       TFamille::MaxHClasse},
      {"travail en demi-journée",
       [&] { WinProfesseur::ModifierMaxApresMidisTravaillesProfesseur(prof, 3); }, TFamille::DJT},
      {"demi-journées libres",
       [&] { WinProfesseur::ModifierDemiJoursLibresGarantisProfesseur(prof, 1); }, TFamille::PLG},
      {"poids de l'après-midi", [] { Infos().LimitePoidsApresMidi = 10; }, TFamille::PoidsPedag},
  };
  // Each limit added lists its family, in the list's own order.
  std::vector<TFamille> attendues;
  for (const Cas& c : cas) {
    c.ajouter();
    attendues.push_back(c.famille);
    TFicheAssouplissements& f = Ouvrir();
    EXPECT_EQ(f.Lignes, attendues) << c.quoi;
    EXPECT_TRUE(f.RadioButtonAvecAssoup->isEnabled()) << c.quoi;
  }
  // By now all the cases are in force together, so this holds only if the table above covers all
  // the families. A new family needs its own case there.
  EXPECT_EQ(fiche_->ListeContraintes->rowCount(), TFicheAssouplissements::NombreFamilles);
  EXPECT_EQ(DepuisQString(fiche_->ListeContraintes->item(0, 1)->text()),
            "Incompatibilités de matières");
  // A family without its relaxation in the set is not listed.
  TJeuDAssouplissements vide;
  // The limits are still in the base at this point, so an empty list can come only from the
  // emptied set. The second swap puts the set back, and is reached even if the check fails, as
  // EXPECT does not stop the test.
  std::swap(vide, Jeu());
  EXPECT_TRUE(Ouvrir().Lignes.empty());
  std::swap(vide, Jeu());
}

// Each limit is set alone, the complete masks are compared, and the limit is taken back. Exact
// equality also catches a limit that raises a second flag, or one that stays raised after the
// previous case.
TEST_F(FicheAssouplissements, EachLimitSetsItsOwnPresenceFlag) {
  namespace P = PresenceContraintesSouples;
  const std::uint32_t prof = base_.Professeurs[0];
  const std::uint32_t classe = base_.Classes[1];
  const std::uint32_t matiereParDefaut = WinMatiere::NumeroMatiereParDefaut();
  EXPECT_EQ(P::ContraintesSouplesPresentes().Drapeaux, 0);
  EXPECT_EQ(P::ContraintesSouplesPresentes().GenresMatieres, 0);
  struct Cas {
    const char* quoi;
    std::function<void(bool)> poser;  // true: set, false: back to none
    std::uint16_t drapeaux;
    // A mask with one bit per kind of subject rule, at the position of the kind's number: a kind
    // numbered 3 would give 1 << 3 = 8. A byte holds kinds 0 to 7.
    std::uint8_t genresMatieres;
  };
  namespace Pr = WinProfesseur;
  // Several limits share a flag: half-day work and the worked mornings both raise
  // DemiJourneesProf, and the morning and afternoon maximums fall under the half-day flags.
  // Clearing the worked mornings means writing 8, not 0.
  const Cas cas[] = {
      {"maximum du jour", [&](bool b) { Pr::ModifierMaxHeuresParJourProfesseur(prof, b ? 10 : 0); },
       P::MaxJourProf, 0},
      {"maximum de l'après-midi",
       [&](bool b) { Pr::ModifierMaxHeuresApresMidiProfesseur(prof, b ? 6 : 0); },
       P::MaxDemiJourProf, 0},
      {"travail en demi-journée",
       [&](bool b) { Pr::ModifierTravailEnDemiJourneeProfesseur(prof, b); }, P::DemiJourneesProf, 0},
      {"matins travaillés",
       [&](bool b) { Pr::ModifierMaxMatinsTravaillesProfesseur(prof, b ? 2 : 8); },
       P::DemiJourneesProf, 0},
      {"jours libres", [&](bool b) { Pr::ModifierJoursLibresGarantisProfesseur(prof, b ? 1 : 0); },
       P::JoursLibresProf, 0},
      {"demi-journées libres",
       [&](bool b) { Pr::ModifierDemiJoursLibresGarantisProfesseur(prof, b ? 2 : 0); },
       P::DemiJoursLibresProf, 0},
      {"maximum du jour d'une classe",
       [&](bool b) { WinClasse::ModifierMaxHeuresParJourClasse(classe, b ? 12u : 0u); },
       P::MaxJourClasse, 0},
      {"maximum du matin d'une classe",
       [&](bool b) { WinClasse::ModifierMaxHeuresMatinClasse(classe, b ? 8u : 0u); },
       P::MaxDemiJourClasse, 0},
      {"poids de la journée", [](bool b) { Infos().LimitePoidsJournee = b ? 40 : 0; },
       P::PoidsJournee, 0},
      {"poids du matin", [](bool b) { Infos().LimitePoidsMatin = b ? 20 : 0; }, P::PoidsDemiJournee,
       0},
      {"deux jours d'écart",
       [&](bool b) {
         if (b) Regle(CM::DeuxJours);
         else CM::SupprimerContraintesDePaire(base_.Matieres[0], base_.Matieres[1]);
       },
       0, 1u << CM::DeuxJours},
      // A rule naming the default subject is no rule of the base's own.
      {"matière par défaut",
       [&](bool b) {
         if (b)
           ASSERT_TRUE(CM::CreerContrainteMatiereClasse(classe_, matiereParDefaut, base_.Matieres[0],
                                                        CM::MaxJournee, 4, false, false));
         else
           CM::SupprimerContraintesDePaire(matiereParDefaut, base_.Matieres[0]);
       },
       0, 0},
  };
  for (const Cas& c : cas) {
    c.poser(true);
    const TPresenceContraintesSouples p = P::ContraintesSouplesPresentes();
    EXPECT_EQ(p.Drapeaux, c.drapeaux) << c.quoi;
    EXPECT_EQ(p.GenresMatieres, c.genresMatieres) << c.quoi;
    // Without this the flag would still be raised in the next case and its exact comparison would
    // fail.
    c.poser(false);
  }
}

// A place lasts 60 / PlacesParHeure minutes, and the duration combos run from one place to three
// hours: 6 items of 30 minutes at 2 places an hour, 12 items of 15 minutes at 4. A weight point is
// worth one hour of places, so the items carry 2, 4, 6 or 4, 8, 12 as data under unchanged texts.
TEST_F(FicheAssouplissements, CombosFollowThePlacesOfAnHour) {
  struct Cas {
    std::int32_t placesParHeure;
    std::vector<std::string> durees;
    std::vector<int> points;
  };
  const Cas cas[] = {
      {2, {"0h30", "1h00", "1h30", "2h00", "2h30", "3h00"}, {2, 4, 6}},
      {4,
       {"0h15", "0h30", "0h45", "1h00", "1h15", "1h30", "1h45", "2h00", "2h15", "2h30", "2h45",
        "3h00"},
       {4, 8, 12}},
  };
  for (const Cas& c : cas) {
    // Set before opening, because the combos are filled while the window is being built.
    Infos().PlacesParHeure = c.placesParHeure;
    Ouvrir();
    for (const TFamille f : {TFamille::MaxHMat, TFamille::MaxHProf, TFamille::MaxHClasse})
      EXPECT_EQ(Textes(Combo(f)), c.durees) << c.placesParHeure;
    QComboBox* poids = Combo(TFamille::PoidsPedag);
    ASSERT_EQ(poids->count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(poids->itemData(i).toInt(), c.points[i]);
  }
  // These are read from the window opened last, at 4 places an hour, where "1 point" carries 4.
  EXPECT_EQ(Textes(Combo(TFamille::PoidsPedag)),
            (std::vector<std::string>{"1 point", "2 points", "3 points"}));
  EXPECT_EQ(Textes(Combo(TFamille::IncompMat)),
            (std::vector<std::string>{"1 fois", "2 fois", "3 fois"}));
  EXPECT_EQ(Textes(fiche_->ComboBoxDJT2), (std::vector<std::string>{"0", "1", "2", "3"}));
  EXPECT_EQ(Textes(Combo(TFamille::PLG)), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(FicheAssouplissements, ValuesAreShownAndWrittenIntoTheSet) {
  Infos().PlacesParHeure = 2;
  // This weight limit and the maximum of mornings below are what make the two families of this
  // test appear in the list.
  Infos().LimitePoidsJournee = 12;
  WinProfesseur::ModifierMaxMatinsTravaillesProfesseur(base_.Professeurs[0], 4);
  Jeu().AvecAssouplissement = true;
  auto* poids = dynamic_cast<TAssouplissementSeuilSimple*>(
      TFicheAssouplissements::AssouplissementDe(TFamille::PoidsPedag));
  auto* djt =
      dynamic_cast<TAssouplissementDJT*>(TFicheAssouplissements::AssouplissementDe(TFamille::DJT));
  ASSERT_NE(poids, nullptr);
  ASSERT_NE(djt, nullptr);
  // Chosen between two items on purpose: at 2 places an hour the combo offers 2, 4 and 6.
  poids->Seuil = 3;
  poids->Appliquer(true);
  djt->Appliquer(true);
  TFicheAssouplissements& f = Ouvrir();
  ASSERT_EQ(f.Lignes, (std::vector<TFamille>{TFamille::DJT, TFamille::PoidsPedag}));
  f.Actualiser();
  EXPECT_TRUE(f.RadioButtonAvecAssoup->isChecked());
  // isVisibleTo tells whether the control would be seen if the window were shown, which it is not
  // yet; isVisible would be false here in any case.
  EXPECT_TRUE(f.BtnValeursStandards->isVisibleTo(&f));
  EXPECT_EQ(f.PanneauCourant, f.PanelSansSelection);

  // A weight of 3 places with 2 places an hour is granted as 2 points.
  Selectionner(TFamille::PoidsPedag);
  // Selecting the row is enough to change the set: 3 places are 1.5 points, rounded up to 2, and 2
  // x 2 = 4 is written back without any choice in the combo.
  EXPECT_EQ(poids->Seuil, 4);
  EXPECT_EQ(DepuisQString(Combo(TFamille::PoidsPedag)->currentText()), "2 points");
  EXPECT_EQ(f.PanneauCourant, f.Panneaux[static_cast<std::size_t>(TFamille::PoidsPedag)]);
  EXPECT_TRUE(f.PanneauCourant->isEnabled());
  EXPECT_EQ(f.TexteLigne(Ligne(TFamille::PoidsPedag)), "Poids pédagogiques (2 points)");
  // Rounding never wraps a byte read from a damaged block.
  poids->Seuil = 127;
  // Rounding 127 up would give 64 points, or 128 places, one past the top of a signed byte. The
  // value is kept as it is, and as it matches none of 2, 4 and 6, no item is selected.
  f.AfficherValeurs(Ligne(TFamille::PoidsPedag));
  EXPECT_EQ(poids->Seuil, 127);
  EXPECT_EQ(Combo(TFamille::PoidsPedag)->currentIndex(), -1);
  Choisir(Combo(TFamille::PoidsPedag), 2);
  // The third item is 3 points, at 2 places each.
  EXPECT_EQ(poids->Seuil, 6);

  // The worked half-days: one combo for the mornings, one for the afternoons.
  Selectionner(TFamille::DJT);
  // These combos start at 0, so the index is the value itself, unlike the weights, where index 2
  // stands for 6 places.
  Choisir(Combo(TFamille::DJT), 1);
  Choisir(f.ComboBoxDJT2, 3);
  EXPECT_EQ(djt->SeuilMatins, 1);
  EXPECT_EQ(djt->SeuilApresMidis, 3);
  // The choice also refreshes the text of the row, with no rebuilding of the list: mornings first,
  // then afternoons.
  EXPECT_EQ(DepuisQString(f.ListeContraintes->item(Ligne(TFamille::DJT), 1)->text()),
            "Maximum de demi-journées travaillées (1, 3)");
  f.show();
  tests::CapturerFenetre(&f, "assouplissements-demi-journees.png");

  // A value matching no item leaves the combo without selection.
  djt->SeuilMatins = 7;
  // The threshold was changed behind the window's back, so the display is asked to read it again.
  // With no item selected, the row's text loses its parenthesis.
  f.AfficherValeurs(Ligne(TFamille::DJT));
  EXPECT_EQ(Combo(TFamille::DJT)->currentIndex(), -1);
  EXPECT_EQ(f.TexteLigne(Ligne(TFamille::DJT)), "Maximum de demi-journées travaillées");

  // The standard values come back, the families on.
  f.BtnValeursStandardsClick();
  // The checks ask only that the altered values are gone; the standard numbers themselves are not
  // fixed by this test.
  EXPECT_NE(djt->SeuilMatins, 7);
  EXPECT_NE(poids->Seuil, 6);

  // The most limits relaxed per resource: up to the greater of the rows and
  // the value kept.
  Jeu().NombreMaxContraintesAssouplies = 4;
  f.ConstruireListe();
  EXPECT_EQ(Textes(f.ComboMaxContraintes), (std::vector<std::string>{"1", "2", "3", "4"}));
  EXPECT_TRUE(f.ComboMaxContraintes->isEnabled());
  f.ComboMaxContraintes->setCurrentIndex(1);
  f.ComboMaxContraintesChange();
  // The items start at 1, so index 1 stands for 2.
  EXPECT_EQ(Jeu().NombreMaxContraintesAssouplies, 2);
  Jeu().NombreMaxContraintesAssouplies = 1;
  // With one row and a kept value of 1, the combo has a single item and is disabled, as there is
  // nothing to choose.
  f.RemplirMaxContraintes(1);
  EXPECT_FALSE(f.ComboMaxContraintes->isEnabled());

  // Respecting every constraint: the explanation takes the list's place.
  f.RadioButtonSansAssoup->click();
  EXPECT_FALSE(Jeu().AvecAssouplissement);
  EXPECT_FALSE(f.ListeContraintes->isVisibleTo(&f));
  EXPECT_TRUE(f.MemoSiAssoupsInactifs->isVisibleTo(&f));
  EXPECT_EQ(f.MemoSiAssoupsInactifs->parentWidget(), static_cast<QWidget*>(f.GroupBoxViolContrainte));
  EXPECT_FALSE(f.BtnValeursStandards->isVisibleTo(&f));
  tests::CapturerFenetre(&f, "assouplissements-sans.png");
  f.RadioButtonAvecAssoup->click();
  EXPECT_TRUE(Jeu().AvecAssouplissement);
  EXPECT_TRUE(f.ListeContraintes->isVisibleTo(&f));
  EXPECT_FALSE(f.MemoSiAssoupsInactifs->isVisibleTo(&f));
}

// Follows one family that needs no subject and one that does. The first opens on the toggle alone;
// the second depends on the relaxation links present in the base once the subject choice is
// closed.
TEST_F(FicheAssouplissements, LocksOpenSubjectFamiliesOnlyWithARelaxedSubject) {
  Regle(CM::MemeJournee);
  WinClasse::ModifierMaxHeuresParJourClasse(classe_, 12);
  Jeu().AvecAssouplissement = true;
  TAssouplissement* incomp = TFicheAssouplissements::AssouplissementDe(TFamille::IncompMat);
  TAssouplissement* classe = TFicheAssouplissements::AssouplissementDe(TFamille::MaxHClasse);
  ASSERT_NE(incomp, nullptr);
  ASSERT_NE(classe, nullptr);
  // Both families start locked, whatever state the new set gives them.
  incomp->Appliquer(false);
  classe->Appliquer(false);
  TFicheAssouplissements& f = Ouvrir();
  f.Actualiser();
  ASSERT_EQ(f.Lignes, (std::vector<TFamille>{TFamille::IncompMat, TFamille::MaxHClasse}));
  Selectionner(TFamille::MaxHClasse);
  EXPECT_FALSE(f.PanneauCourant->isEnabled());
  // Column 0 shows the state of the lock: an icon while the family is locked, none once it is
  // open. Column 1 holds the text.
  EXPECT_FALSE(f.ListeContraintes->item(Ligne(TFamille::MaxHClasse), 0)->icon().isNull());

  // A family of no subject: the lock opens and closes at once.
  f.BasculerVerrou(Ligne(TFamille::MaxHClasse));
  EXPECT_TRUE(classe->Applique);
  EXPECT_TRUE(f.PanneauCourant->isEnabled());
  EXPECT_TRUE(f.ListeContraintes->item(Ligne(TFamille::MaxHClasse), 0)->icon().isNull());
  f.BasculerVerrou(Ligne(TFamille::MaxHClasse));
  EXPECT_FALSE(classe->Applique);

  // A subject family stays locked when the choice relaxes no subject...
  RepondreChoixMatieres(false);
  f.BasculerVerrou(Ligne(TFamille::IncompMat));
  EXPECT_FALSE(incomp->Applique);
  // 15 is the first of the five types, 15 to 19, that a tick writes together for
  // incompatibilities, so testing it alone is enough.
  EXPECT_FALSE(WinRelationAssouplissementMatiereRessource::ExisteAssouplissementPourType(15));
  // ...and opens when one is.
  RepondreChoixMatieres(true);
  f.BasculerVerrou(Ligne(TFamille::IncompMat));
  EXPECT_TRUE(incomp->Applique);
  EXPECT_TRUE(WinRelationAssouplissementMatiereRessource::ExisteAssouplissementPourType(15));
  Selectionner(TFamille::IncompMat);
  f.show();
  tests::CapturerFenetre(&f, "assouplissements-incompatibilites.png");

  // The "préciser" button locks the family once no subject remains relaxed
  // (the tick given again removes it).
  RepondreChoixMatieres(false);
  f.ButtonParMatiereClick(15);
  // Nothing was ticked this time, but the link made in the previous step is still there, so the
  // family stays open: the links in the base decide, not the answer given in the choice.
  EXPECT_TRUE(incomp->Applique);
  RepondreChoixMatieres(true);
  f.ButtonParMatiereClick(15);
  EXPECT_FALSE(WinRelationAssouplissementMatiereRessource::ExisteAssouplissementPourType(15));
  EXPECT_FALSE(incomp->Applique);
}

// Each routine moves a single coordinate and leaves the other at its starting value, which is why
// 1 or 2 recurs in the expected points.
TEST(FicheAssouplissementsPositions, ControlsArePlacedAgainstTheirReference) {
  tests::ApplicationEcrans();
  QWidget parent;
  parent.resize(200, 100);
  QWidget reference(&parent);
  // These edges are position plus size. QRect::right() and bottom() would give 39 and 59, one
  // less, so a routine built on them would miss the expected values by one.
  reference.setGeometry(10, 20, 30, 40);  // right edge 40, bottom 60
  namespace FA = FicAssouplissements;
  struct Cas {
    const char* quoi;
    std::function<void(QWidget*, const QWidget*)> placer;
    // When false, the routine gets a null reference and works from the parent: its top or left
    // edge serves as the origin, and centring uses its size, as in (100 - 11) / 2 = 44 and (200 -
    // 21) / 2 = 89.
    bool avecReference;
    QPoint attendu;
  };
  const Cas cas[] = {
      {"sous", [](QWidget* c, const QWidget* r) { FA::PlacerSous(c, r, 5); }, true, {1, 65}},
      {"sous, seul", [](QWidget* c, const QWidget* r) { FA::PlacerSous(c, r, 5); }, false, {1, 5}},
      {"à droite", [](QWidget* c, const QWidget* r) { FA::PlacerADroiteDe(c, r, 4); }, true, {44, 2}},
      {"à droite, seul", [](QWidget* c, const QWidget* r) { FA::PlacerADroiteDe(c, r, 4); }, false,
       {4, 2}},
      {"à gauche", [](QWidget* c, const QWidget* r) { FA::AlignerAGaucheDe(c, r, 3); }, true, {13, 2}},
      {"en haut", [](QWidget* c, const QWidget* r) { FA::AlignerEnHautDe(c, r, -3); }, true, {1, 17}},
      {"en haut, seul", [](QWidget* c, const QWidget* r) { FA::AlignerEnHautDe(c, r, 7); }, false,
       {1, 7}},
      // 20 + (40 - 11) / 2, toward zero.
      {"centré en hauteur", [](QWidget* c, const QWidget* r) { FA::CentrerVerticalement(c, r); },
       true, {1, 34}},
      {"centré dans le parent",
       [](QWidget* c, const QWidget* r) { FA::CentrerVerticalement(c, r); }, false, {1, 44}},
      {"centré en largeur", [](QWidget* c, const QWidget* r) { FA::CentrerHorizontalement(c, r); },
       true, {14, 2}},
      {"centré en largeur dans le parent",
       [](QWidget* c, const QWidget* r) { FA::CentrerHorizontalement(c, r); }, false, {89, 2}},
  };
  for (const Cas& c : cas) {
    // A new control for each case, so that a move made by one does not shift the start of the
    // next. Its 21 by 11 size leaves odd remainders, which exercise the rounding: 10 + (30 - 21) /
    // 2 gives 14.
    QWidget controle(&parent);
    controle.setGeometry(1, 2, 21, 11);
    c.placer(&controle, c.avecReference ? &reference : nullptr);
    EXPECT_EQ(controle.pos(), c.attendu) << c.quoi;
  }
}

}  // namespace
}  // namespace zem
