// The coherence wizard on screen over a generated collège with one teacher
// ("Dupont <É> & Cie") whose day maximum leaves too few places for its
// courses: the walk of the steps, the failure shown with the names of the
// base escaped, a correction made in the variables area through the
// teacher's setters that makes the next check pass, a failure skipped, and
// the summaries. With ZEM_CAPTURES naming a folder, pictures of the wizard
// are written there.

#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFontMetrics>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QTextBrowser>
#include <QTextDocument>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "CapturesFenetres.h"
#include "CollegeAPlacer.h"
#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinInfoPoids.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationCours.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/resources/WinDuree.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "solver/base/PoidsDeLaBase.h"
#include "solver/coherence/ModeleVerificateur.h"
#include "solver/coherence/WinVerificateurContexte.h"
#include "solver/coherence/windows/FicCoherenceBase.h"
#include "solver/coherence/windows/FicCoherenceVariable.h"
#include "store/Xi.h"
#include "support/ApplicationEcrans.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/Noyau.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"

namespace zem {
namespace {

std::string Lu(const QLabel* l) {
  if (l->textFormat() == Qt::PlainText) return DepuisQString(l->text());
  QTextDocument d;
  d.setHtml(l->text());
  return DepuisQString(d.toPlainText());
}
std::string Lu(const QAbstractButton* b) { return DepuisQString(b->text()); }

class AnalyseurContraintes : public ::testing::Test {
 protected:
  void SetUp() override {
    tests::ApplicationEcrans();
    tests::PreparerCollegeAPlacer(base_, 40);
    FicCoherenceBase::EtapesDecochees = 0;
    FicCoherenceBase::HauteurFiche = 0;
    FicCoherenceBase::LargeurFiche = 0;
    // A teacher of one place a day at most, with a course more than the
    // week then holds.
    ASSERT_TRUE(WinProfesseur::CreerProfesseur("Dupont <É> & Cie", ""));
    professeur_ = WinProfesseur::Unite().NumeroCourant();
    ASSERT_TRUE(WinProfesseur::ModifierMaxHeuresParJourProfesseur(professeur_, 1));
    const std::int32_t jours = WinPreference::InfosBaseCourante().JoursParSemaine;
    for (std::int32_t i = 0; i <= jours; ++i) Cours(1);
  }
  void TearDown() override {
    fiche_.reset();
    generateur::LibererCollege();
  }
  std::uint32_t Cours(std::int32_t duree) {
    EXPECT_TRUE(WinCours::CreerCours(WinCours::Enseignement, base_.Matieres.at(0),
                                     WinPonderation::NumeroPonderationParDefaut()));
    const std::uint32_t c = WinCours::Unite().NumeroCourant();
    EXPECT_TRUE(generateur::CompleterNouveauCours(duree));
    TCours& r = *WinCours::Unite().Tampon();
    r.Periode = WinFrequence::SemaineAB;
    r.DomainePotentiel = TypeDomaineHebdomadaire::Intervalle(1, 52);
    EXPECT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
    EXPECT_TRUE(WinRelationCoursRessource::CreerRelation(
        c, professeur_, GenreProfesseur, TypeDomaineHebdomadaire::Intervalle(1, 52)));
    return c;
  }
  TFormCoherenceBase& Ouvrir() {
    fiche_ = std::make_unique<TFormCoherenceBase>();
    fiche_->show();
    return *fiche_;
  }
  std::int64_t MaxJour() const {
    return WinProfesseur::Unite().ValeurDuModificateur(professeur_,
                                                       WinProfesseur::ChampMaxHeuresParJour);
  }

  generateur::TBaseGeneree base_;
  std::uint32_t professeur_ = 0;
  std::unique_ptr<TFormCoherenceBase> fiche_;
};

// A grid of more than 7 days is not checked: the wizard says so, and never
// that it found no inconsistency.
TEST_F(AnalyseurContraintes, AGridOfMoreThanSevenDaysIsToldNotChecked) {
  WinPreference::InfosBaseCourante().JoursParSemaine = 8;
  TFormCoherenceBase& f = Ouvrir();
  f.SkinButtonSuiteClick();
  EXPECT_EQ(f.Interpretation(), nullptr);
  EXPECT_EQ(f.Etape, 5);
  const std::string texte = Lu(f.HtmlLiteEtape);
  EXPECT_EQ(texte.find("Aucune incohérence"), std::string::npos) << texte;
  EXPECT_EQ(texte,
            "Vérification incomplète\nL'analyseur ne sait vérifier qu'une grille de 7 jours au "
            "plus : celle de la base en compte 8. Aucune contrainte n'a été vérifiée.");
}

TEST_F(AnalyseurContraintes, ACorrectionInTheVariablesMakesTheNextCheckPass) {
  TFormCoherenceBase& f = Ouvrir();
  EXPECT_EQ(f.Caption(), "Analyseur de contraintes");
  EXPECT_EQ(f.Etape, 0);
  EXPECT_FALSE(f.PanelWizard->isVisible());
  EXPECT_EQ(Lu(f.SkinButtonSuite), "Lancer la vérification");
  EXPECT_FALSE(f.SkinButtonExtraire->isVisible());
  tests::CapturerFenetre(&f, "analyseur-debut.png");

  f.SkinButtonSuiteClick();
  ASSERT_NE(f.Interpretation(), nullptr);
  EXPECT_EQ(f.Etape, 2);
  EXPECT_EQ(f.Genre, GenreProfesseur);
  EXPECT_EQ(f.Interpretation()->Ressource(), professeur_);
  EXPECT_TRUE(f.PanelWizard->isVisible());
  EXPECT_EQ(Lu(f.SkinButtonSuite), "Ignorer et continuer la vérification");
  EXPECT_EQ(Lu(f.SkinButtonExtraire), "Extraire le professeur et les cours");
  // The name from the base reads as it was typed, never as markup.
  const std::string detail = DepuisQString(f.HtmlLiteDetail->toPlainText());
  EXPECT_NE(detail.find("Professeur : Dupont <É> & Cie"), std::string::npos) << detail;
  EXPECT_FALSE(f.LabelProbleme->text().isEmpty());
  EXPECT_EQ(f.LabelProbleme->textFormat(), Qt::PlainText);

  // The hour maxima lent to the variables area, for the teacher.
  TFormCoherenceVariable* v = f.FicheVariables();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->SkinGroupBoxMaxHRess->parentWidget(), f.SkinScrollBoxVariable->widget());
  EXPECT_TRUE(v->SkinGroupBoxMaxHRess->isVisible());
  EXPECT_EQ(DepuisQString(v->SkinPuceMaxH[0]->text()), "Dupont <É> & Cie");
  EXPECT_EQ(v->SkinComboBoxMaxHj[0]->ItemIndex(), 1);
  EXPECT_FALSE(v->SkinComboBoxMaxHj[1]->isVisible());
  tests::CapturerFenetre(&f, "analyseur-echec.png");

  // "-": no day maximum, written through the teacher's setter.
  v->SkinComboBoxMaxHj[0]->setCurrentIndex(0);
  emit v->SkinComboBoxMaxHj[0]->activated(0);
  EXPECT_EQ(MaxJour(), 0);
  EXPECT_TRUE(generateur::TablesIncorrectes().empty());
  f.SkinButtonReverifierClick();
  EXPECT_EQ(Lu(f.PanelArrondiStatus), "  Le problème a été résolu");
  EXPECT_EQ(Lu(f.SkinButtonSuite), "Poursuivre la vérification");
  EXPECT_EQ(Lu(f.LabelProbleme), "Le problème a été résolu");
  tests::CapturerFenetre(&f, "analyseur-resolu.png");

  f.SkinButtonSuiteClick();
  EXPECT_EQ(f.Etape, 5);
  EXPECT_EQ(f.Interpretation(), nullptr);
  EXPECT_EQ(Lu(f.HtmlLiteEtape),
            "Vérification terminée\nToutes les incohérences détectées ont été corrigées. Vous "
            "devez relancer la vérification pour être sûr que vos corrections sont cohérentes "
            "entre elles");
  EXPECT_EQ(Lu(f.SkinButtonSuite), "Relancer la vérification");
  tests::CapturerFenetre(&f, "analyseur-fin.png");

  // A new walk finds nothing any more.
  f.SkinButtonSuiteClick();
  EXPECT_EQ(f.Etape, 5);
  EXPECT_EQ(Lu(f.HtmlLiteEtape), "Vérification terminée\nAucune incohérence n'a été détectée.");
}

TEST_F(AnalyseurContraintes, AFailureSkippedStillThereIsReportedAtTheEnd) {
  TFormCoherenceBase& f = Ouvrir();
  f.SkinButtonSuiteClick();
  ASSERT_NE(f.Interpretation(), nullptr);
  f.SkinButtonSuiteClick();
  EXPECT_EQ(f.Etape, 5);
  EXPECT_EQ(Lu(f.HtmlLiteEtape), "Vérification terminée\nDes incohérences subsistent.");
  // Closing keeps the steps left unchecked for the next opening.
  f.SkinEtapes[0]->SetChecked(false);
  EXPECT_TRUE(f.close());
  EXPECT_EQ(FicCoherenceBase::EtapesDecochees, 1);
  const QSize taille = f.size();
  TFormCoherenceBase& g = Ouvrir();
  EXPECT_FALSE(g.SkinEtapes[0]->Checked());
  // Collapsed at first, then back to the size it last had expanded.
  EXPECT_LT(g.height(), taille.height());
  g.SkinButtonSuiteClick();
  EXPECT_EQ(g.size(), taille);
}

// A size kept from a larger screen, or a place beyond the screen's edge:
// expanded, the wizard lies whole inside the work area of its screen.
TEST_F(AnalyseurContraintes, TheExpandedWizardStaysInsideItsScreensWorkArea) {
  struct TCas {
    const char* Nom;
    int Largeur, Hauteur;
    QPoint Place;
  } const cas[] = {
      {"a size kept from a larger screen", 5000, 4000, {0, 0}},
      {"placed past the bottom right", 0, 0, {4000, 3000}},
      {"placed before the top left", 0, 0, {-500, -400}},
  };
  for (const TCas& c : cas) {
    FicCoherenceBase::LargeurFiche = c.Largeur;
    FicCoherenceBase::HauteurFiche = c.Hauteur;
    TFormCoherenceBase& f = Ouvrir();
    f.move(c.Place);
    f.SkinButtonSuiteClick();
    const QRect zone = f.screen()->availableGeometry();
    EXPECT_TRUE(zone.contains(f.geometry())) << c.Nom;
    // The size the user gives it afterwards is kept as before.
    EXPECT_EQ(FicCoherenceBase::LargeurFiche, f.width()) << c.Nom;
    EXPECT_EQ(FicCoherenceBase::HauteurFiche, f.height()) << c.Nom;
  }
}

TEST_F(AnalyseurContraintes, TheCoursesStepNeverShowsAnImposedCourse) {
  // Two courses longer than a day: the first imposed, the second not.
  const std::int32_t jour = WinPreference::InfosBaseCourante().PlacesParJour;
  const std::uint32_t impose = Cours(jour + 1);
  const std::uint32_t autre = Cours(jour + 1);
  ASSERT_TRUE(WinCours::AllerAuCours(impose));
  WinCours::Unite().Tampon()->Etat = Impose;
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  TFormCoherenceBase& f = Ouvrir();
  f.SkinButtonSuiteClick();
  ASSERT_NE(f.Interpretation(), nullptr);
  EXPECT_EQ(f.Etape, 1);
  EXPECT_EQ(f.Interpretation()->Ressource(), autre);
  EXPECT_EQ(Lu(f.SkinButtonExtraire), "Extraire les cours");
  // Skipped: the step has nothing more to show.
  f.SkinButtonSuiteClick();
  EXPECT_NE(f.Etape, 1);
}

TEST_F(AnalyseurContraintes, AnInterruptionEndsTheWalkIncompleteAndTheExtractionShowsTheFailure) {
  TFormCoherenceBase& f = Ouvrir();
  f.SkinButtonSuiteClick();
  ASSERT_NE(f.Interpretation(), nullptr);
  // Skipped, then interrupted during the next step by a second click.
  int tours = 0;
  Noyau::DefinirAvantTraiterMessages([&] {
    if (++tours != 3) return;
    EXPECT_EQ(f.EnCours, 1);
    EXPECT_EQ(Lu(f.SkinButtonSuite), "Interrompre");
    EXPECT_FALSE(f.close());
    f.SkinButtonSuiteClick();
  });
  f.SkinButtonSuiteClick();
  Noyau::DefinirAvantTraiterMessages(nullptr);
  EXPECT_GE(tours, 3);
  EXPECT_EQ(f.Etape, 5);
  EXPECT_EQ(Lu(f.HtmlLiteEtape),
            "Vérification incomplète\nInterruption par l'utilisateur.\nDes incohérences "
            "subsistent.");
  // The next click starts over and shows the failure again; its extraction
  // marks the teacher alone among the teachers.
  f.SkinButtonSuiteClick();
  ASSERT_NE(f.Interpretation(), nullptr);
  ASSERT_TRUE(WinProfesseur::Unite().AllerA(base_.Professeurs.at(0)));
  WinProfesseur::Unite().Tampon()->EstExtrait = true;
  f.SkinButtonExtraireClick();
  EXPECT_FALSE(f.isVisible());
  const auto extrait = [](std::uint32_t p) {
    return WinProfesseur::Unite().AllerA(p) && WinProfesseur::Unite().Tampon()->EstExtrait;
  };
  EXPECT_TRUE(extrait(professeur_));
  EXPECT_FALSE(extrait(base_.Professeurs.at(0)));
}

TEST_F(AnalyseurContraintes, WithEveryStepUncheckedTheWalkEndsAtOnce) {
  TFormCoherenceBase& f = Ouvrir();
  for (TXeSkinCheckBox* b : f.SkinEtapes) b->SetChecked(false);
  f.SkinButtonSuiteClick();
  EXPECT_EQ(f.Etape, 5);
  EXPECT_EQ(Lu(f.HtmlLiteEtape),
            "Vérification terminée\nParmi les vérifications cochées, aucune incohérence n'a été "
            "détectée.");
}

TEST_F(AnalyseurContraintes, TheLimitsOfTheVariablesAreWrittenThroughTheSetters) {
  TFormCoherenceVariable v;
  const auto lire = [&](std::uint8_t champ) {
    return WinProfesseur::Unite().ValeurDuModificateur(professeur_, champ);
  };
  using L = TFormCoherenceVariable::TLimite;
  struct TCas {
    L Limite;
    int Indice;
    std::uint8_t Champ;
    std::int64_t Valeur;
  };
  // "-" for the worked mornings is no limit (8), "0" none worked; the
  // free slots take the item index; a day maximum lowers the morning's.
  const TCas cas[] = {
      {L::Matins, 0, WinProfesseur::ChampMaxMatinsTravailles, 8},
      {L::Matins, 1, WinProfesseur::ChampMaxMatinsTravailles, 0},
      {L::ApresMidis, 3, WinProfesseur::ChampMaxApresMidisTravailles, 2},
      {L::JoursLibres, 2, WinProfesseur::ChampJoursLibresGarantis, 2},
      {L::DemiJoursLibres, 1, WinProfesseur::ChampDemiJoursLibresGarantis, 1},
      {L::UneDemiJournee, 1, WinProfesseur::ChampTravailEnDemiJournee, 1},
      {L::Jour, 0, WinProfesseur::ChampMaxHeuresParJour, 0},
      {L::Matin, 4, WinProfesseur::ChampMaxHeuresMatin, 4},
      {L::Jour, 2, WinProfesseur::ChampMaxHeuresMatin, 2},
  };
  v.Initialiser(GenreProfesseur, professeur_, 1, 0);
  for (const TCas& c : cas) {
    v.SkinComboBoxContrainteChange(0, c.Limite, c.Indice);
    EXPECT_EQ(lire(c.Champ), c.Valeur) << int(c.Limite) << " " << c.Indice;
  }
  EXPECT_TRUE(generateur::TablesIncorrectes().empty());
  // What the boxes show again after the last change.
  EXPECT_EQ(v.SkinComboBoxMaxHj[0]->ItemIndex(), 2);
  EXPECT_EQ(v.SkinComboBoxMaxHm[0]->count(), 3);
  EXPECT_EQ(v.SkinComboBoxDJTm[0]->ItemIndex(), 1);
  EXPECT_EQ(v.SkinComboBoxPLGj->ItemIndex(), 2);
  EXPECT_TRUE(v.SkinCheckBoxUneDJParJour[0]->Checked());
  // A correction is a change of the base like any other: a journal undoes it.
  {
    Xi::TJournal journal;
    v.SkinComboBoxContrainteChange(0, L::JoursLibres, 4);
    EXPECT_EQ(lire(WinProfesseur::ChampJoursLibresGarantis), 4);
    journal.Annuler();
  }
  EXPECT_EQ(lire(WinProfesseur::ChampJoursLibresGarantis), 2);

  // The week's total follows the maxima: a week of days of two places
  // without a morning or afternoon maximum holds two places a day worked.
  {
    auto b = std::make_shared<TBaseVerification>();
    const std::int32_t ppj = WinPreference::InfosBaseCourante().PlacesParJour;
    b->Geometrie = TGeometrie::De(5, ppj / 2, ppj);
    b->DebutMidi = b->FinMidi = static_cast<std::uint32_t>(ppj / 2);
    b->Jours.assign(5, TJourVerif{});
    b->Jours[2].ApresMidiNonTravaille = true;
    v.DefinirBase(b);
    v.SkinComboBoxContrainteChange(0, L::Matin, 0);
    v.SkinComboBoxContrainteChange(0, L::Jour, 2);
    EXPECT_TRUE(v.LabelTotalCalcule[0]->isVisibleTo(v.SkinGroupBoxMaxHRess));
    EXPECT_EQ(DepuisQString(v.LabelTotalCalcule[0]->text()), WinDuree::DureeEnTexte(2 * 10, false));
    // A morning maximum of one place: four days of 1 + the afternoon, the
    // day without afternoon 1.
    v.SkinComboBoxContrainteChange(0, L::Matin, 1);
    EXPECT_EQ(DepuisQString(v.LabelTotalCalcule[0]->text()), WinDuree::DureeEnTexte(2 * 9, false));
  }

  // A class without a worked half-day limit, with its one teacher: the
  // teacher's values in the first column, and edits go to the teacher.
  const std::uint32_t classe = base_.Classes.at(0);
  v.Initialiser(GenreClasse, classe, GenreProfesseur, professeur_);
  EXPECT_EQ(DepuisQString(v.SkinPuceDJT[0]->text()), "Dupont <É> & Cie");
  EXPECT_FALSE(v.SkinComboBoxDJTm[1]->isVisibleTo(v.SkinGroupBoxDJT));
  EXPECT_EQ(DepuisQString(v.SkinPucePLG->text()), "Dupont <É> & Cie");
  v.SkinComboBoxContrainteChange(0, L::Matins, 4);
  EXPECT_EQ(lire(WinProfesseur::ChampMaxMatinsTravailles), 3);
  EXPECT_EQ(WinClasse::Unite().ValeurDuModificateur(classe, WinClasse::ChampMaxMatinsTravailles), 8);
}

// The subject rules of a class in the variables: one row per pair of the
// failure's rules; a click on an incompatibility twice leaves the base as it
// was; a maximum is created, changed and deleted; every table's check holds
// and a journal takes it all back.
TEST_F(AnalyseurContraintes, TheSubjectRulesOfAClassAreChangedThroughTheTable) {
  namespace C = WinContrainteMatiereClasse;
  const std::uint32_t classe = base_.Classes.at(0);
  std::uint32_t m1 = base_.Matieres.at(0), m2 = base_.Matieres.at(1);
  if (m2 < m1) std::swap(m1, m2);
  ASSERT_TRUE(C::CreerContrainteMatiereClasse(classe, m1, m2, C::MemeJournee, 0, false, false));
  std::vector<std::uint32_t> regles;
  C::ParcourirContraintesDeClasse(classe, [&] {
    const TContrainteMatiereClasse& k = *C::Unite().Tampon();
    if ((k.Matiere1 == m1 && k.Matiere2 == m2) || (k.Matiere1 == m2 && k.Matiere2 == m1))
      regles.push_back(C::Unite().NumeroCourant());
    return false;
  });
  ASSERT_GE(regles.size(), 2u) << "the rule and its twin";
  const auto existe = [&](std::uint8_t genre) {
    return C::AllerALaContrainteMatiereClasse(classe, m1, m2, genre);
  };
  const auto maximum = [&](std::uint8_t genre) {
    return existe(genre) ? C::Unite().Tampon()->MaxHeures : -1;
  };

  TFormCoherenceVariable v;
  v.Initialiser(GenreClasse, classe, 1, 0);
  QWidget zone;
  zone.resize(600, 200);
  ASSERT_NE(v.AfficherContraintesMatieres(&zone, nullptr, regles), nullptr);
  ASSERT_EQ(v.PairesMatieres(), (std::vector<std::uint64_t>{(std::uint64_t{m1} << 32) | m2}));
  EXPECT_EQ(v.SkinListeContraintesMat->GetRowCount(), 3);
  {
    Xi::TJournal journal;
    for (const std::uint8_t genre : {C::MemeDemiJournee, C::MemeJournee}) {
      const bool avant = existe(genre);
      v.BasculerIncompatibilite(1, genre);
      EXPECT_NE(existe(genre), avant) << int(genre);
      EXPECT_TRUE(generateur::TablesIncorrectes().empty()) << int(genre);
      v.BasculerIncompatibilite(1, genre);
      EXPECT_EQ(existe(genre), avant) << int(genre);
    }
    struct TCas {
      int Places;
      std::int32_t Attendu;
    } const cas[] = {{2, 2}, {3, 3}, {0, -1}};
    for (const TCas& c : cas) {
      v.ModifierMaximum(1, C::MaxDemiJournee, c.Places);
      EXPECT_EQ(maximum(C::MaxDemiJournee), c.Attendu) << c.Places;
      EXPECT_TRUE(generateur::TablesIncorrectes().empty()) << c.Places;
    }
    v.ModifierMaximum(1, C::MaxJournee, 4);
    EXPECT_EQ(maximum(C::MaxJournee), 4);
    tests::CapturerFenetre(v.SkinGroupBoxContraintesMat, "variables-contraintes-matieres.png");
    journal.Annuler();
  }
  EXPECT_TRUE(existe(C::MemeJournee));
  EXPECT_FALSE(existe(C::MaxJournee));
  // A teacher's failure has no subject rules to show.
  v.Initialiser(GenreProfesseur, professeur_, 1, 0);
  EXPECT_EQ(v.AfficherContraintesMatieres(&zone, nullptr, regles), nullptr);
}

// The pedagogical weights of a class in the variables: one row per subject
// linked to the class with its courses; a weight chosen reaches the table
// with every table's check holding and a journal takes it back; a weight
// outside 0 to 10 is refused with the window's message and changes nothing;
// a limit chosen reaches the base's parameters.
TEST_F(AnalyseurContraintes, TheWeightsOfAClassAreChangedThroughTheTable) {
  WinInfoPoids::MettreAJourRelationsClasseMatiere(false);
  const std::uint32_t classe = base_.Classes.at(0);
  const std::vector<std::uint32_t> matieres = TBasePoidsDeLaBase().MatieresDeClasse(classe);
  ASSERT_FALSE(matieres.empty());
  const auto poids = [&](std::uint32_t matiere) {
    std::int32_t p = -1;
    TBasePoidsDeLaBase().PoidsLien(classe, matiere, p);
    return p;
  };

  TFormCoherenceVariable v;
  // A teacher's failure with a class as its one associated resource shows
  // that class's weights; a teacher alone shows none.
  v.Initialiser(GenreProfesseur, professeur_, 1, 0);
  QWidget zone;
  zone.resize(600, 260);
  EXPECT_EQ(v.AfficherPoids(&zone, nullptr), nullptr);
  v.Initialiser(GenreProfesseur, professeur_, GenreClasse, classe);
  ASSERT_NE(v.AfficherPoids(&zone, nullptr), nullptr);
  EXPECT_EQ(v.ClassePoids(), classe);
  v.Reprendre();
  v.Initialiser(GenreClasse, classe, 1, 0);
  ASSERT_NE(v.AfficherPoids(&zone, nullptr), nullptr);
  ASSERT_EQ(v.LignesPoids().size(), matieres.size());
  int avecCours = 0;
  for (std::size_t i = 0; i < matieres.size(); ++i) {
    EXPECT_EQ(v.LignesPoids()[i].Matiere, matieres[i]);
    avecCours += v.LignesPoids()[i].Cours > 0 ? 1 : 0;
  }
  EXPECT_GT(avecCours, 0) << "the class's courses are counted under their subjects";
  EXPECT_EQ(v.SkinListePoids->GetRowCount(), static_cast<int>(matieres.size()) + 1);

  const std::uint32_t m = matieres.front();
  const std::int32_t avant = poids(m);
  const std::int32_t nouveau = avant == 7 ? 3 : 7;
  {
    Xi::TJournal journal;
    EXPECT_TRUE(v.ModifierPoids(1, nouveau));
    EXPECT_EQ(poids(m), nouveau);
    EXPECT_TRUE(generateur::TablesIncorrectes().empty());
    EXPECT_FALSE(v.ModifierPoids(1, nouveau)) << "the same weight changes nothing";
    struct TCas {
      std::int32_t Valeur;
      bool Accepte;
    } const cas[] = {{-1, false}, {11, false}, {1000, false}, {0, true}, {10, true}};
    for (const TCas& c : cas) {
      tests::ReponsesScriptees reponses;
      reponses.ReponseParDefaut(mrOk);
      const std::int32_t attendu = c.Accepte ? c.Valeur : poids(m);
      EXPECT_EQ(v.ModifierPoids(1, c.Valeur), c.Accepte) << c.Valeur;
      EXPECT_EQ(poids(m), attendu) << c.Valeur;
      const auto affiches = reponses.MessagesAffiches();
      if (c.Accepte) {
        EXPECT_TRUE(affiches.empty()) << c.Valeur;
      } else {
        ASSERT_EQ(affiches.size(), 1u) << c.Valeur;
        EXPECT_EQ(affiches[0].Texte,
                  Traduction::Traduire("FicCoherenceVariable_RS_PoidsIncorrect"));
      }
      EXPECT_TRUE(generateur::TablesIncorrectes().empty()) << c.Valeur;
    }
    tests::CapturerFenetre(v.SkinGroupBoxPoidsPeda, "variables-poids.png");
    journal.Annuler();
  }
  EXPECT_EQ(poids(m), avant);
  EXPECT_FALSE(v.ModifierPoids(0, 5)) << "no row 0";

  // A long subject name widens its column and the box; its hint is the
  // name whole.
  {
    Xi::TJournal journal;
    const std::string nom = "Education physique et sportive";
    ASSERT_TRUE(WinMatiere::ModifierLibelleMatiere(m, nom));
    v.Reprendre();
    QWidget* g = v.AfficherPoids(&zone, nullptr);
    ASSERT_NE(g, nullptr);
    const int colonne = v.SkinListePoids->LargeurColonneParNom("ColMatierePoids");
    EXPECT_GT(colonne, 70);
    EXPECT_GE(colonne, QFontMetrics(v.SkinListePoids->ListeInterne()->font())
                           .horizontalAdvance(VersQString(nom)));
    EXPECT_EQ(g->width(), 208 + colonne - 70);
    EXPECT_EQ(v.TextePoids(0, 1), nom);
    ASSERT_TRUE(v.SkinListePoids->SurAccederHint);
    EXPECT_EQ(v.SkinListePoids->SurAccederHint(
                  *v.SkinListePoids, v.SkinListePoids->NumeroColonne("ColMatierePoids"), 1),
              nom);
    tests::CapturerFenetre(g, "variables-poids-long.png");
    journal.Annuler();
  }

  // The limits: "-" is none, then the values from 1.
  const TLimitesPoidsPedagogiques limites = PoidsDeLaBase::Limites();
  v.SkinComboBoxPPjour->SetItemIndex(4);
  v.SkinComboBoxPPmatin->SetItemIndex(0);
  v.SkinComboBoxPPChange();
  EXPECT_EQ(PoidsDeLaBase::Limites().LimiteJournee, 4);
  EXPECT_EQ(PoidsDeLaBase::Limites().LimiteMatin, 0);
  v.Reprendre();
  v.AfficherPoids(&zone, nullptr);
  EXPECT_EQ(v.SkinComboBoxPPjour->ItemIndex(), 4);
  PoidsDeLaBase::ModifierLimites(limites);
}

// A course longer than a day fails the first step: the wizard lends the
// course box, whose durations run from the shortest the course may take to
// its own; a shorter one chosen there reaches the course's record with
// every table's check holding, and the next check finds the problem solved.
TEST_F(AnalyseurContraintes, TheCourseBoxGivesTheFailingCourseADurationThatMakesTheNextCheckPass) {
  const std::int32_t jour = WinPreference::InfosBaseCourante().PlacesParJour;
  const std::uint32_t long_ = Cours(jour + 1);
  TFormCoherenceBase& f = Ouvrir();
  f.SkinButtonSuiteClick();
  ASSERT_NE(f.Interpretation(), nullptr);
  ASSERT_EQ(f.Etape, 1);
  ASSERT_EQ(f.Interpretation()->Ressource(), long_);
  TFormCoherenceVariable* v = f.FicheVariables();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->SkinGroupBoxModifCours->parentWidget(), f.SkinScrollBoxVariable->widget());
  EXPECT_TRUE(v->SkinGroupBoxModifCours->isVisible());
  EXPECT_FALSE(v->SkinGroupBoxCours->isVisible()) << "a course failure shows no course list";
  EXPECT_EQ(DepuisQString(v->LabelDureeCours->text()), "Durée");
  EXPECT_EQ(v->CoursDuree(), long_);
  EXPECT_EQ(v->DureeMinimale(), 1);
  ASSERT_EQ(v->SkinComboBoxDureeCours->count(), jour + 1);
  EXPECT_EQ(v->SkinComboBoxDureeCours->ItemIndex(), jour);
  EXPECT_EQ(v->SkinComboBoxDureeCours->Element(0), WinDuree::DureeEnTexte(2, false));
  tests::CapturerFenetre(&f, "analyseur-cours.png");

  Xi::TJournal journal;
  // The breaks kept or not: the failing course's own flag.
  const bool recreations = WinCours::Unite().Valeur(long_, &TCours::AvecInterClasse);
  v->SkinCheckBoxRecreationClick(!recreations);
  EXPECT_EQ(WinCours::Unite().Valeur(long_, &TCours::AvecInterClasse), !recreations);
  // One place shorter than the day: written, and the check passes.
  v->SkinComboBoxDureeCours->setCurrentIndex(jour - 2);
  emit v->SkinComboBoxDureeCours->activated(jour - 2);
  EXPECT_EQ(WinCours::DureeCours(long_), jour - 1);
  EXPECT_EQ(v->SkinComboBoxDureeCours->ItemIndex(), jour - 2);
  EXPECT_TRUE(generateur::TablesIncorrectes().empty());
  f.SkinButtonReverifierClick();
  EXPECT_EQ(Lu(f.PanelArrondiStatus), "  Le problème a été résolu");
  journal.Annuler();
  EXPECT_EQ(WinCours::DureeCours(long_), jour + 1);
  EXPECT_EQ(WinCours::Unite().Valeur(long_, &TCours::AvecInterClasse), recreations);

  // A child's failure shows its parent's duration, which the box does not
  // let the user shorten below what the children take.
  const std::uint32_t pere = Cours(3), fils = Cours(2);
  ASSERT_TRUE(WinRelationCours::CreerRelationCours(pere, fils));
  for (const auto& [c, parente] :
       {std::pair{pere, WinCours::CoursPereDeFils}, std::pair{fils, WinCours::CoursFils}}) {
    ASSERT_TRUE(WinCours::AllerAuCours(c));
    WinCours::Unite().Tampon()->Parente = parente;
    if (parente == WinCours::CoursFils) WinCours::Unite().Tampon()->Place = 0;
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  }
  TFormCoherenceVariable w;
  w.Initialiser(GenreCoursVerif, fils, 1, 0);
  QWidget zone;
  zone.resize(600, 260);
  ASSERT_NE(w.AfficherCours(&zone, nullptr), nullptr);
  EXPECT_EQ(DepuisQString(w.LabelDureeCours->text()), "Durée du père");
  EXPECT_EQ(DepuisQString(w.SkinComboBoxDureeCours->toolTip()),
            Traduction::Traduire("FicCoherenceVariable_RS_DureeCoursPereNonDiminuable"));
  EXPECT_EQ(w.CoursDuree(), pere);
  EXPECT_GE(w.DureeMinimale(), 2) << "the child's places stay";
  EXPECT_EQ(w.SkinComboBoxDureeCours->ItemIndex(), 3 - w.DureeMinimale());
}

// The teacher's failure lends the list of its courses, each row with its
// duration, frequency, subject and teacher; a frequency and a duration are
// changed in place; the selected course deleted after the confirmation
// leaves the list, and the next check finds the problem solved. Short of
// room, the list comes through a button into a dialog of its own.
TEST_F(AnalyseurContraintes, TheCourseListDeletesACourseAndTheNextCheckPasses) {
  TFormCoherenceBase& f = Ouvrir();
  f.SkinButtonSuiteClick();
  ASSERT_NE(f.Interpretation(), nullptr);
  ASSERT_EQ(f.Etape, 2);
  TFormCoherenceVariable* v = f.FicheVariables();
  ASSERT_NE(v, nullptr);
  EXPECT_FALSE(v->SkinGroupBoxModifCours->isVisible());
  std::vector<std::uint32_t> cours;
  WinRelationCoursRessource::ParcourirCoursDeRessource(
      GenreProfesseur, professeur_, WinCours::Enseignement,
      [&](void*) {
        cours.push_back(WinCours::Unite().NumeroCourant());
        return false;
      },
      nullptr, false, false, false, TypeDomaineHebdomadaire::Intervalle(1, 52));
  std::sort(cours.begin(), cours.end());
  ASSERT_EQ(v->ListeCours(), cours);
  const int lignes = static_cast<int>(cours.size());
  EXPECT_EQ(v->SkinListeCours->GetRowCount(), lignes + 1);
  EXPECT_EQ(v->TexteCours(0, 1), WinDuree::DureeEnTexte(2, false));
  EXPECT_EQ(v->TexteCours(1, 1), "H");
  EXPECT_EQ(v->TexteCours(3, 1), "Dupont <É> & Cie");
  EXPECT_EQ(v->TexteCours(3, lignes + 1), "") << "no such row";
  // Either the list fills the room left, or its button stands for it.
  QWidget* zone = f.SkinScrollBoxVariable->widget();
  EXPECT_EQ(v->SkinGroupBoxCours->parentWidget() == zone,
            v->SkinButtonListeCours->parentWidget() != zone);
  tests::CapturerFenetre(&f, "analyseur-liste-cours.png");

  {
    Xi::TJournal journal;
    EXPECT_TRUE(v->ModifierFrequenceLigne(1, WinFrequence::SemaineQ, 1));
    EXPECT_EQ(v->TexteCours(1, 1), "Q1");
    EXPECT_TRUE(v->ModifierDureeLigne(1, 2));
    EXPECT_EQ(WinCours::DureeCours(cours[0]), 2);
    EXPECT_TRUE(generateur::TablesIncorrectes().empty());
    journal.Annuler();
  }
  EXPECT_EQ(WinCours::DureeCours(cours[0]), 1);

  // The second and last courses selected and deleted.
  tests::ReponsesScriptees reponses;
  reponses.Repondre(mrYes);
  ASSERT_TRUE(v->SkinListeCours->SelectionnerLigne(2));
  ASSERT_TRUE(v->SkinListeCours->SelectionnerLigne(lignes));
  v->SkinButtonSupprimerCoursClick();
  EXPECT_FALSE(WinCours::ExisteCours(cours[1]));
  EXPECT_FALSE(WinCours::ExisteCours(cours.back()));
  EXPECT_EQ(v->ListeCours().size(), cours.size() - 2);
  EXPECT_EQ(v->SkinListeCours->GetRowCount(), lignes - 1);
  EXPECT_TRUE(generateur::TablesIncorrectes().empty());
  f.SkinButtonReverifierClick();
  EXPECT_EQ(Lu(f.PanelArrondiStatus), "  Le problème a été résolu");

  // Three rows and 300 pixels left of the view: the button, whose dialog
  // holds the list until it closes.
  v->Reprendre();
  v->Initialiser(GenreProfesseur, professeur_, 1, 0, TypeDomaineHebdomadaire::Intervalle(1, 52),
                 {}, 1, {cours[0], cours[2], cours[3]});
  QWidget ecran;
  ecran.resize(600, 260);
  QWidget* maxima = v->AfficherMaxima(&ecran, nullptr);
  ASSERT_NE(maxima, nullptr);
  EXPECT_EQ(v->AfficherListeCours(&ecran, maxima, maxima->width() + 4 + 300), nullptr);
  EXPECT_EQ(v->SkinButtonListeCours->parentWidget(), &ecran);
  EXPECT_FALSE(v->SkinButtonListeCours->isHidden());
  EXPECT_EQ(v->SkinButtonListeCours->geometry().bottom(), ecran.height() - 1);
  EXPECT_EQ(v->SkinGroupBoxCours->parentWidget(), v);
  bool vue = false;
  tests::SurFenetreModale([&](QWidget* fenetre) {
    auto* d = qobject_cast<QDialog*>(fenetre);
    ASSERT_NE(d, nullptr);
    vue = true;
    EXPECT_EQ(v->SkinListeCours->parentWidget(), d);
    EXPECT_EQ(v->SkinButtonSupprimerCours->parentWidget(), d);
    EXPECT_FALSE(v->SkinButtonSupprimerCours->isEnabled());
    EXPECT_EQ(d->width(), 400);
    tests::CapturerFenetre(d, "analyseur-dialogue-liste-cours.png");
    d->reject();
  });
  v->SkinButtonListeCoursClick();
  EXPECT_TRUE(vue);
  EXPECT_EQ(v->SkinListeCours->parentWidget(), v->SkinGroupBoxCours);
  EXPECT_EQ(v->SkinButtonSupprimerCours->parentWidget(), v->SkinGroupBoxCours);
  // With more than 400 pixels left, the list fills them.
  v->Reprendre();
  QWidget* g = v->AfficherListeCours(&ecran, maxima, maxima->width() + 4 + 420);
  ASSERT_EQ(g, v->SkinGroupBoxCours);
  EXPECT_EQ(g->width(), 420);
  EXPECT_TRUE(v->SkinButtonListeCours->isHidden());
}

TEST_F(AnalyseurContraintes, TheStepsFollowOneAnother) {
  struct TCas {
    std::uint8_t Etape, Genre, EtapeSuivante, GenreSuivant;
  };
  const TCas cas[] = {
      {0, 1, 1, 1}, {1, 1, 2, 0}, {2, 0, 2, 2}, {2, 2, 2, 4}, {2, 4, 3, 0},
      {2, 1, 3, 1}, {3, 0, 3, 2}, {3, 2, 4, 2}, {4, 2, 5, 1},
  };
  TFormCoherenceBase& f = Ouvrir();
  for (const TCas& c : cas) {
    f.Etape = c.Etape;
    f.Genre = c.Genre;
    f.EtapeSuivante();
    EXPECT_EQ(f.Etape, c.EtapeSuivante) << int(c.Etape) << "/" << int(c.Genre);
    EXPECT_EQ(f.Genre, c.GenreSuivant) << int(c.Etape) << "/" << int(c.Genre);
  }
}

}  // namespace
}  // namespace zem
