// The window "Précisions par professeur" on a course of two teachers: its
// rows, and the lists of a row's rooms and classes ticked and validated,
// which the course's precisions then follow.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "store/Xi.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPrecision.h"
#include "model/relations/WinRelationCours.h"
#include "model/resources/WinPonderation.h"
#include "model/repartition/WinRepar.h"
#include "ui/controls/ChaineQt.h"
#include "ui/courses/FicPreci.h"
#include "ui/courses/WinPreci.h"
#include "ui/grids/EcoleGrilles.h"
#include "model/courses/WinCours.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/lists/WinPrApp.h"
#include "ui/menu/FicCommandesModification.h"
#include "ui/menu/FicSelec.h"
#include "ui/resources/classes/WinAffClasse.h"
#include "ui/resources/teachers/WinAffProfesseur.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/vclliste.h"
#include "ui/skin/XeSkinListe.h"
#include "support/ReponsesScriptees.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::tests {
namespace {

// The next list of a row's resources shown gets its line ticked (or
// unticked) and is validated.
void BasculerEtValiderAuProchainChoix(int ligne) {
  QTimer::singleShot(0, [ligne] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<TFicheChoixRessourcesPrecision*>(w); f && f->isVisible()) {
        QListWidgetItem* item = f->ListeSelection->item(ligne);
        ASSERT_NE(item, nullptr);
        item->setCheckState(item->checkState() == Qt::Unchecked ? Qt::Checked : Qt::Unchecked);
        f->BtnValider->click();
        return;
      }
    ADD_FAILURE() << "no list of resources shown";
  });
}

TEST(FichePrecisions, ARoomAndAClassGivenToOneTeacherOfASharedCourse) {
  EcoleGrilles e;
  WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
  WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
  WinDomaine::DomainesCourants.fill(WinDomaine::AnneeComplete);
  const std::uint32_t c = e.Cours(e.Francais, 2, AB,
                                  {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin},
                                   {L::Classe, e.c5B}, {L::Salle, e.s101}});
  {
    TFichePrecisions fiche({c});
    ASSERT_EQ(WinPreci::LignesPrecisions().size(), 2u);
    // Dupont, then Martin; both have the class, neither a room of his own.
    EXPECT_EQ(TFichePrecisions::TexteCellule(0, 1).rfind("Dupont", 0), 0u);
    EXPECT_EQ(TFichePrecisions::TexteCellule(0, 4), "5B");
    EXPECT_EQ(TFichePrecisions::TexteCellule(1, 4), "5B");
    EXPECT_EQ(TFichePrecisions::TexteCellule(0, 6), "");
    // The room ticked for Dupont, the class unticked for Martin.
    BasculerEtValiderAuProchainChoix(0);
    fiche.ChoisirRessourcesLigne(0, L::Salle);
    BasculerEtValiderAuProchainChoix(0);
    fiche.ChoisirRessourcesLigne(1, L::Classe);
    EXPECT_EQ(TFichePrecisions::TexteCellule(0, 6), "S101");
    EXPECT_EQ(TFichePrecisions::TexteCellule(1, 6), "");
    EXPECT_EQ(TFichePrecisions::TexteCellule(0, 4), "5B");
    EXPECT_EQ(TFichePrecisions::TexteCellule(1, 4), "");
  }
  // What the course now says of each teacher.
  TListesRessources r;
  WinPreci::RessourcesAssociees(tiaSalles, c, e.Dupont, L::Professeur, AnneeEntiere, r);
  EXPECT_EQ(r.Ressources[L::Salle], std::vector<std::uint32_t>{e.s101});
  WinPreci::RessourcesAssociees(tiaClasses, c, e.Martin, L::Professeur, AnneeEntiere, r);
  EXPECT_TRUE(r.Ressources[L::Classe].empty());
  WinPreci::RessourcesAssociees(tiaProfesseurs, c, e.c5B, L::Classe, AnneeEntiere, r);
  EXPECT_EQ(r.Ressources[L::Professeur], std::vector<std::uint32_t>{e.Dupont});
  WinDomaine::PeriodeSelectionnee = 0;
}

// The reset button: shown for one course without distribution mode,
// enabled once the course has precisions, and giving the default ones back.
TEST(FichePrecisions, TheResetButtonGivesTheDefaultPrecisionsBack) {
  EcoleGrilles e;
  WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
  WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
  WinDomaine::DomainesCourants.fill(WinDomaine::AnneeComplete);
  const std::uint32_t c = e.Cours(e.Francais, 2, AB,
                                  {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin},
                                   {L::Classe, e.c5B}, {L::Salle, e.s101}});
  const std::uint32_t d = e.Cours(e.Maths, 2, AB, {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin}});
  {
    TFichePrecisions deux({c, d});
    EXPECT_FALSE(deux.ButtonReinitialiser->isVisibleTo(&deux)) << "two courses";
  }
  TFichePrecisions fiche({c});
  EXPECT_TRUE(fiche.ButtonReinitialiser->isVisibleTo(&fiche));
  EXPECT_FALSE(fiche.ButtonReinitialiser->isEnabled()) << "nothing to reset yet";
  BasculerEtValiderAuProchainChoix(0);
  fiche.ChoisirRessourcesLigne(0, L::Salle);
  EXPECT_EQ(TFichePrecisions::TexteCellule(0, 6), "S101");
  EXPECT_TRUE(fiche.ButtonReinitialiser->isEnabled());
  fiche.ButtonReinitialiser->click();
  EXPECT_FALSE(WinPreci::CoursAvecPrecisions(c));
  // No room precision left: the column is empty, every teacher has the room.
  EXPECT_EQ(TFichePrecisions::TexteCellule(0, 6), "");
  TListesRessources r;
  WinPreci::RessourcesAssociees(tiaSalles, c, e.Martin, L::Professeur, AnneeEntiere, r);
  EXPECT_EQ(r.Ressources[L::Salle], std::vector<std::uint32_t>{e.s101});
  EXPECT_FALSE(fiche.ButtonReinitialiser->isEnabled());
  WinDomaine::PeriodeSelectionnee = 0;
}

// The mode boxes clicked as a user does: a box gives its mode to both
// courses, clicked again takes it; a grayed box takes its mode only from the
// course that showed it.
TEST(FichePrecisions, TheModeBoxesGiveAndTakeTheCoursesMode) {
  EcoleGrilles e;
  WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
  WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
  WinDomaine::DomainesCourants.fill(WinDomaine::AnneeComplete);
  const std::uint32_t c = e.Cours(e.Francais, 2, AB, {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin}, {L::Classe, e.c5B}});
  const std::uint32_t d = e.Cours(e.Maths, 2, AB, {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin}, {L::Classe, e.c6A}});
  const auto mode = [](std::uint32_t k) { return WinCours::Unite().Valeur(k, &TCours::ModeRepartition); };
  {
    TFichePrecisions fiche({c, d});
    for (const std::size_t m : {5u, 6u, 7u}) EXPECT_FALSE(fiche.CasesModes[m]->isVisibleTo(&fiche)) << m;
    EXPECT_TRUE(fiche.CasesModes[4]->isVisibleTo(&fiche));
    EXPECT_EQ(fiche.CasesModes[0]->State(), TCheckBoxState::cbChecked);
    fiche.CasesModes[2]->click();
    EXPECT_EQ(mode(c), 2);
    EXPECT_EQ(mode(d), 2);
    EXPECT_EQ(fiche.CasesModes[2]->State(), TCheckBoxState::cbChecked);
    EXPECT_EQ(fiche.CasesModes[0]->State(), TCheckBoxState::cbUnchecked);
    fiche.CasesModes[2]->click();
    EXPECT_EQ(mode(c), 0);
    EXPECT_EQ(mode(d), 0);
    EXPECT_EQ(fiche.CasesModes[0]->State(), TCheckBoxState::cbChecked);
  }
  ASSERT_TRUE(WinCours::ModifierModeRepartitionCours(c, 1));
  ASSERT_TRUE(WinCours::ModifierModeRepartitionCours(d, 2));
  {
    TFichePrecisions fiche({c, d});
    EXPECT_EQ(fiche.CasesModes[1]->State(), TCheckBoxState::cbGrayed);
    EXPECT_EQ(fiche.CasesModes[2]->State(), TCheckBoxState::cbGrayed);
    fiche.CasesModes[2]->click();
    EXPECT_EQ(mode(c), 1);
    EXPECT_EQ(mode(d), 0);
    EXPECT_EQ(fiche.CasesModes[1]->State(), TCheckBoxState::cbGrayed);
    EXPECT_EQ(fiche.CasesModes[2]->State(), TCheckBoxState::cbUnchecked);
  }
  // One course: the reset button only while it has no mode.
  TFichePrecisions un({c});
  EXPECT_FALSE(un.ButtonReinitialiser->isVisibleTo(&un));
  EXPECT_TRUE(un.CasesModes[5]->isVisibleTo(&un));
  EXPECT_FALSE(un.CasesModes[5]->isEnabled()) << "Personnalisé only tells";
  // "Aucun" clicked: the course's box is unchecked with its mode.
  un.CasesModes[0]->click();
  EXPECT_EQ(mode(c), 0);
  EXPECT_EQ(un.CasesModes[0]->State(), TCheckBoxState::cbChecked);
  EXPECT_EQ(un.CasesModes[1]->State(), TCheckBoxState::cbUnchecked);
  EXPECT_TRUE(un.ButtonReinitialiser->isVisibleTo(&un));
  WinDomaine::PeriodeSelectionnee = 0;
}

// The subject cell: the subject chosen goes to that row's teacher on every
// course; "none" gives the row back its course's subject; a cancelled
// chooser changes nothing.
TEST(FichePrecisions, ASubjectChosenForOneRow) {
  EcoleGrilles e;
  WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
  WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
  WinDomaine::DomainesCourants.fill(WinDomaine::AnneeComplete);
  const std::uint32_t c = e.Cours(e.Francais, 2, AB, {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin}, {L::Classe, e.c5B}});
  const std::uint32_t d = e.Cours(e.Francais, 2, AB, {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin}, {L::Classe, e.c6A}});
  const auto gardes = FicPreci::Services;
  struct Reponse {
    bool valide;
    std::uint32_t matiere;
  };
  Reponse reponse{true, e.Maths};
  FicPreci::Services.ChoisirMatiere = [&reponse](const QRect&, std::uint32_t& m) {
    m = reponse.matiere;
    return reponse.valide;
  };
  const auto matiereDe = [](std::uint32_t cours, std::uint32_t prof) {
    EXPECT_TRUE(L::AllerALaRelationDuCours(cours, L::Professeur, prof));
    return L::Unite().Tampon()->Matiere;
  };
  {
    TFichePrecisions fiche({c, d});
    const std::string francais = TFichePrecisions::TexteCellule(0, 2);
    fiche.ChoisirMatiereLigne(0);
    const std::string maths = TFichePrecisions::TexteCellule(0, 2);
    EXPECT_NE(maths, francais);
    EXPECT_EQ(TFichePrecisions::TexteCellule(1, 2), francais) << "Martin keeps his";
    for (const std::uint32_t k : {c, d}) {
      EXPECT_EQ(matiereDe(k, e.Dupont), e.Maths);
      EXPECT_NE(matiereDe(k, e.Martin), e.Maths);
    }
    reponse = {false, e.Francais};
    fiche.ChoisirMatiereLigne(0);
    EXPECT_EQ(TFichePrecisions::TexteCellule(0, 2), maths);
    reponse = {true, 0};
    fiche.ChoisirMatiereLigne(0);
    EXPECT_EQ(TFichePrecisions::TexteCellule(0, 2), francais);
    for (const std::uint32_t k : {c, d}) EXPECT_NE(matiereDe(k, e.Dupont), e.Maths);
  }
  FicPreci::Services = gardes;
  WinDomaine::PeriodeSelectionnee = 0;
}

// A séance changed by hand (a room given to one child) after the course was
// distributed: once the séance editor reports its change, the window says
// the séances no longer follow the precisions; the change taken back, it
// says what a row gives again.
TEST(FichePrecisions, TheWindowSaysWhenTheSeancesNoLongerFollowThePrecisions) {
  EcoleGrilles e;
  WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
  WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
  WinDomaine::DomainesCourants.fill(WinDomaine::AnneeComplete);
  const std::uint32_t c = e.Cours(e.Francais, 2, AB, {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin}, {L::Classe, e.c5B}});
  ASSERT_TRUE(WinCours::ModifierModeRepartitionCours(c, WinRepar::ModeSimple));
  ASSERT_TRUE(WinRepar::LancerRepartition(1, true, false, {c}));
  WinRepar::OublierDerniereRepartition();
  const std::uint32_t seance = WinRelationCours::CoursFils(c).front();
  const auto gardes = FicPreci::Services;
  const auto gardesRepar = WinRepar::ServicesPersonnalisation;
  FicPreci::Initialiser();
  const auto changer = [&] {
    // What the séance editor does after a room change.
    WinRepar::IndicateursPersonnalisation[2] = false;
    ASSERT_TRUE(WinCours::AllerAuCours(seance));
    WinRepar::ReevaluerPersonnalisation();
  };
  {
    TFichePrecisions fiche({c});
    const QString suit = fiche.LabelMessage->text();
    ASSERT_TRUE(L::CreerRelation(seance, e.s101, L::Salle, AnneeEntiere));
    changer();
    EXPECT_NE(fiche.LabelMessage->text(), suit);
    EXPECT_TRUE(fiche.LabelMessage->text().contains(QStringLiteral("ne suivent plus")));
    ASSERT_TRUE(L::AllerALaRelationDuCours(seance, L::Salle, e.s101));
    ASSERT_TRUE(L::SupprimerRelationCourante(true, true));
    changer();
    EXPECT_EQ(fiche.LabelMessage->text(), suit);
  }
  FicPreci::Services = gardes;
  WinRepar::ServicesPersonnalisation = gardesRepar;
  WinDomaine::PeriodeSelectionnee = 0;
}

// Closing the window splits each course in a mode of one teacher into its
// children and keeps them (a later undo leaves them); a course of another
// mode stays whole, and a course split already is not split again.
TEST(FichePrecisions, ClosingSplitsTheCoursesOfOneTeacherAndKeepsTheirChildren) {
  EcoleGrilles e;
  WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
  WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
  WinDomaine::DomainesCourants.fill(WinDomaine::AnneeComplete);
  const auto parente = [](std::uint32_t k) { return WinCours::Unite().Valeur(k, &TCours::Parente); };
  for (const std::uint8_t mode : {WinRepar::ModeAUnProf, WinRepar::ModeQUnProf}) {
    SCOPED_TRACE(static_cast<int>(mode));
    const std::uint32_t c = e.Cours(e.Francais, 2, AB, {{L::Professeur, e.Dupont}, {L::Classe, e.c5B}});
    const std::uint32_t d = e.Cours(e.Maths, 2, AB, {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin}, {L::Classe, e.c6A}});
    ASSERT_TRUE(WinCours::ModifierModeRepartitionCours(c, mode));
    ASSERT_TRUE(WinCours::ModifierModeRepartitionCours(d, WinRepar::ModeSimple));
    {
      TFichePrecisions fiche({c, d});
      EXPECT_TRUE(WinRelationCours::CoursFils(c).empty()) << "not while the window is open";
    }
    EXPECT_EQ(parente(c), WinCours::CoursPereDeFils);
    const std::vector<std::uint32_t> fils = WinRelationCours::CoursFils(c);
    EXPECT_EQ(fils.size(), 2u);
    EXPECT_EQ(parente(d), WinCours::CoursSimple);
    EXPECT_TRUE(WinRelationCours::CoursFils(d).empty());
    WinRepar::AnnulerDerniereRepartition();
    EXPECT_EQ(WinRelationCours::CoursFils(c), fils);
    { TFichePrecisions fiche({c}); }
    EXPECT_EQ(WinRelationCours::CoursFils(c), fils);
  }
  WinDomaine::PeriodeSelectionnee = 0;
}

// The weighting cell: the weighting chosen in the weighting chooser goes to
// the row's teacher in the course, the other teacher keeps none.
TEST(FichePrecisions, AWeightingChosenForOneRow) {
  EcoleGrilles e;
  WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
  WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
  WinDomaine::DomainesCourants.fill(WinDomaine::AnneeComplete);
  const std::uint32_t c = e.Cours(e.Francais, 2, AB, {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin}, {L::Classe, e.c5B}});
  auto& choisir = WinPrApp::Services.ChoisirPonderation;
  const auto avant = choisir;
  ASSERT_TRUE(WinPonderation::AllerALaPonderationDeValeur(1500));
  const std::uint32_t p15 = WinPonderation::Unite().NumeroCourant();
  choisir = [p15](std::uint32_t& ponderation, bool) {
    ponderation = p15;
    return true;
  };
  {
    TFichePrecisions fiche({c});
    EXPECT_EQ(TFichePrecisions::TexteCellule(0, 8), "");
    fiche.ChoisirValeurLigne(0, 8);
    EXPECT_NE(TFichePrecisions::TexteCellule(0, 8), "");
    EXPECT_EQ(TFichePrecisions::TexteCellule(1, 8), "");
  }
  choisir = avant;
  EXPECT_TRUE(WinPreci::CoursAvecPrecisions(c));
  WinDomaine::PeriodeSelectionnee = 0;
}

// A field of a course written straight into its record.
template <class T>
void Ecrire(std::uint32_t cours, T TCours::*champ, T valeur) {
  ASSERT_TRUE(WinCours::AllerAuCours(cours));
  WinCours::Unite().Tampon()->*champ = valeur;
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
}

void AfficherAnnee() {
  WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
  WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
  WinDomaine::DomainesCourants.fill(WinDomaine::AnneeComplete);
}

// Which list of the selection's sorting a course lands in, alone or beside
// a plain course, by what it is.
TEST(FichePrecisions, EachCourseThatCannotBePrecisedTogetherLandsInItsList) {
  using E = FicPreci::TCoursEcartes;
  using Liste = std::vector<std::uint32_t> E::*;
  struct Cas {
    const char* quoi;
    void (*preparer)(EcoleGrilles& e, std::uint32_t c);
    bool seul;
    Liste liste;  // null: in none
  };
  const auto rien = [](EcoleGrilles&, std::uint32_t) {};
  const auto coEnseignement = [](EcoleGrilles&, std::uint32_t c) { Ecrire(c, &TCours::CoEnseignement, true); };
  const auto professeurMultiple = [](EcoleGrilles& e, std::uint32_t) {
    ASSERT_TRUE(WinProfesseur::Unite().AllerA(e.Dupont));
    ASSERT_TRUE(WinProfesseur::ModifierNombreDOccurencesProfesseurCourant(2));
  };
  const auto pere = [](EcoleGrilles&, std::uint32_t c) {
    Ecrire(c, &TCours::Parente, static_cast<std::uint8_t>(WinCours::CoursPereDeFils));
  };
  const auto personnalise = [](EcoleGrilles&, std::uint32_t c) {
    Ecrire(c, &TCours::ModeRepartition, static_cast<std::uint8_t>(WinRepar::ModePersonnalise));
  };
  const auto salleDUnePeriode = [](EcoleGrilles& e, std::uint32_t c) {
    ASSERT_TRUE(L::CreerRelation(c, e.s101, L::Salle, TypeDomaineHebdomadaire::Intervalle(1, 20)));
  };
  const auto salleDUnePeriodeAffichee = [](EcoleGrilles& e, std::uint32_t c) {
    ASSERT_TRUE(L::CreerRelation(c, e.s101, L::Salle, TypeDomaineHebdomadaire::Intervalle(1, 20)));
    WinDomaine::SemainesSelectionnees = TypeDomaineHebdomadaire::Intervalle(1, 20);
    WinDomaine::DomainesCourants.fill(WinDomaine::SemainesSelectionnees);
  };
  const auto placeSansSemaine = [](EcoleGrilles&, std::uint32_t c) {
    EcoleGrilles::Placer(c, 3, AB);
    ASSERT_TRUE(WinCours::EstPlace(WinCours::Unite().Valeur(c, &TCours::Etat)));
    Ecrire(c, &TCours::DomaineCours, TypeDomaineHebdomadaire{});
  };
  const auto horsPeriodeAffichee = [](EcoleGrilles&, std::uint32_t c) {
    Ecrire(c, &TCours::DomainePotentiel, TypeDomaineHebdomadaire::Intervalle(1, 10));
    WinDomaine::SemainesSelectionnees = TypeDomaineHebdomadaire::Intervalle(20, 30);
    WinDomaine::DomainesCourants.fill(WinDomaine::SemainesSelectionnees);
  };
  const auto conseil = [](EcoleGrilles&, std::uint32_t c) { Ecrire(c, &TCours::StatutCours, std::uint8_t{1}); };
  const Cas cas[] = {
      {"a plain course", rien, false, &E::Gardes},
      {"co-teaching", coEnseignement, false, &E::CoEnseignement},
      {"co-teaching, alone", coEnseignement, true, &E::CoEnseignement},
      {"a teacher of two occurrences", professeurMultiple, false, &E::RessourceMultiple},
      {"a teacher of two occurrences, alone", professeurMultiple, true, &E::Gardes},
      {"a parent", pere, false, &E::Personnalises},
      {"a parent, alone", pere, true, &E::Gardes},
      {"personalised", personnalise, false, &E::Personnalises},
      {"a room for some weeks, the year shown", salleDUnePeriode, true, &E::Periodes},
      {"a room for some weeks, those weeks shown", salleDUnePeriodeAffichee, true, &E::Gardes},
      {"placed on no open week", placeSansSemaine, false, &E::DomaineVide},
      {"not placed, out of the weeks shown", horsPeriodeAffichee, true, &E::DomaineVide},
      {"a council session", conseil, false, nullptr},
  };
  for (const Cas& x : cas) {
    SCOPED_TRACE(x.quoi);
    EcoleGrilles e;
    AfficherAnnee();
    const std::uint32_t autre = e.Cours(e.Maths, 1, AB, {{L::Professeur, e.Martin}, {L::Classe, e.c6A}});
    const std::uint32_t c = e.Cours(e.Francais, 2, AB, {{L::Professeur, e.Dupont}, {L::Classe, e.c5B}});
    x.preparer(e, c);
    const std::vector<std::uint32_t> selection =
        x.seul ? std::vector<std::uint32_t>{c} : std::vector<std::uint32_t>{autre, c};
    const E r = FicPreci::ClasserCours(selection);
    for (const Liste l : {&E::Gardes, &E::CoEnseignement, &E::RessourceMultiple, &E::Personnalises,
                          &E::Periodes, &E::DomaineVide}) {
      const auto& v = r.*l;
      EXPECT_EQ(std::count(v.begin(), v.end(), c), l == x.liste ? 1 : 0);
    }
    if (!x.seul) {
      EXPECT_EQ(r.Gardes.front(), autre);
    }
  }
  WinDomaine::PeriodeSelectionnee = 0;
}

// The boxes telling the courses left out, by the lists they went to.
TEST(FichePrecisions, TheCoursesLeftOutAreToldByTheirReasons) {
  EcoleGrilles e;
  using Traduction::Traduire;
  const auto liste = [](std::size_t n) { return std::vector<std::uint32_t>(n, 1u); };
  struct Cas {
    const char* quoi;
    std::size_t co, multiple, personnalises, periodes, vides, n;
    std::vector<std::pair<std::string, std::string>> boites;
  };
  const std::string impossible = Traduire("FicPreciPrecisionImpossible");
  const auto partiel = [](const char* compte, const std::string& raison) {
    return std::make_pair(std::string(), Traduire("FicPreciDesCoursPasPrisEnCompte") + " (" + compte + ")\r\n" + raison);
  };
  const Cas cas[] = {
      {"nothing left out", 0, 0, 0, 0, 0, 2, {}},
      {"one co-teaching course of three", 1, 0, 0, 0, 0, 3,
       {partiel("1/3", Traduire("FicPreciUnCoursDeCoenseignement"))}},
      {"every course co-teaching", 2, 0, 0, 0, 0, 2, {{impossible, Traduire("FicPreciLesCoursdeCoEnseignement")}}},
      {"every course for periods", 0, 0, 0, 2, 0, 2,
       {{impossible, Traduire("FicPreciPrecisionAppliqueeAEnsembleDesPeriodes")}}},
      {"every course out of its weeks", 0, 0, 0, 0, 3, 3, {{impossible, Traduire("FicPreciPrecisionDomaineVide")}}},
      {"every course for one reason or another", 1, 0, 0, 1, 1, 3,
       {{impossible, Traduire("FicPreciPrecisionRessourcesEtDomaineVide")}}},
      {"two for periods of four", 0, 0, 0, 2, 0, 4,
       {partiel("2/4", Traduire("FicPreciPrecisionAppliqueeAEnsembleDesPeriodes") + "\r\n")}},
      {"one out of its weeks of four", 0, 0, 0, 0, 1, 4, {partiel("1/4", Traduire("FicPreciPrecisionDomaineVide"))}},
      {"out of its weeks and for periods", 0, 0, 0, 1, 1, 4,
       {partiel("2/4", Traduire("FicPreciPrecisionRessourcesEtDomaineVide"))}},
      {"out of its weeks and co-teaching", 1, 0, 0, 0, 1, 4,
       {partiel("2/4", Traduire("FicPreciPrecisionRessourcesEtDomaineVide"))}},
      {"several occurrences and personalised, apart", 0, 1, 1, 0, 0, 3,
       {{"", Traduire("FicPreciAttentionLesCours") + "\r\n" + Traduire("FicPreciNouveauPrecises") + "\r\n" +
                 Traduire("FicPreciApparaitrontPrecisions")},
        {"", Traduire("FicPreciLesPrecisionsdesCoursPersonnalises")}}},
  };
  for (const Cas& x : cas) {
    SCOPED_TRACE(x.quoi);
    FicPreci::TCoursEcartes ecartes;
    ecartes.CoEnseignement = liste(x.co);
    ecartes.RessourceMultiple = liste(x.multiple);
    ecartes.Personnalises = liste(x.personnalises);
    ecartes.Periodes = liste(x.periodes);
    ecartes.DomaineVide = liste(x.vides);
    EXPECT_EQ(FicPreci::MessagesCoursEcartes(ecartes, x.n), x.boites);
  }
}

// The pencil of the subject title: drawn in that title, a click on it asks
// and, on Yes, gives each row its teacher's preferred subject; No changes
// nothing. A personalised course shows no pencil.
TEST(FichePrecisions, ThePencilGivesEachRowItsTeachersPreferredSubject) {
  EcoleGrilles e;
  AfficherAnnee();
  const std::uint32_t c = e.Cours(e.Francais, 2, AB,
                                  {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin}, {L::Classe, e.c5B}});
  ASSERT_TRUE(WinProfesseur::ModifierMatiereProfesseur(e.Dupont, e.Maths));
  ReponsesScriptees reponses;
  {
    TFichePrecisions fiche({c});
    fiche.show();
    QApplication::processEvents();
    QWidget* vue = fiche.ListePrecisions->ListeInterne()->viewport();
    vue->grab();
    const QRect crayon = fiche.RectangleCrayon();
    ASSERT_FALSE(crayon.isEmpty());
    const TZemStringList& liste = *fiche.ListePrecisions->ListeInterne();
    const int colonne = liste.NumeroColonne("2");
    EXPECT_TRUE(liste.CellRect(colonne - 1, 0).contains(crayon)) << "in the subject title";
    const auto cliquer = [vue](QPoint p) {
      for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent ev(t, QPointF(p), QPointF(vue->mapToGlobal(p)), Qt::LeftButton,
                       t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(vue, &ev);
      }
    };
    ASSERT_EQ(TFichePrecisions::TexteCellule(0, 1).rfind("Dupont", 0), 0u);
    cliquer(crayon.topLeft() - QPoint(3, 0));
    EXPECT_TRUE(reponses.Messages().empty()) << "beside the pencil";
    reponses.Repondre(mrNo);
    cliquer(crayon.center());
    ASSERT_EQ(reponses.Messages().size(), 1u);
    EXPECT_EQ(reponses.Messages()[0].Texte, Traduction::Traduire("FicPreciConfirmerPrecisionMatierePref"));
    EXPECT_EQ(TFichePrecisions::TexteCellule(0, 2), "");
    reponses.Repondre(mrYes);
    cliquer(crayon.center());
    EXPECT_EQ(TFichePrecisions::TexteCellule(0, 2), std::string(WinMatiere::LibelleMatiere(e.Maths)));
    EXPECT_EQ(TFichePrecisions::TexteCellule(1, 2), "") << "Martin has no preferred subject";
  }
  EXPECT_EQ(L::Unite().Valeur(L::RelationsDuCours(c, L::Professeur).front(), &TRelationCoursRessource::Matiere),
            e.Maths);
  // A parent shown with its séances: no pencil.
  const std::uint32_t pere = e.Cours(e.Maths, 2, AB, {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin}, {L::Classe, e.c6A}});
  ASSERT_TRUE(WinCours::ModifierModeRepartitionCours(pere, WinRepar::ModeSimple));
  ASSERT_TRUE(WinRepar::LancerRepartition(1, true, false, {pere}));
  WinRepar::OublierDerniereRepartition();
  {
    TFichePrecisions fiche({pere});
    fiche.show();
    QApplication::processEvents();
    fiche.ListePrecisions->ListeInterne()->viewport()->grab();
    EXPECT_FALSE(fiche.CrayonActif());
    EXPECT_TRUE(fiche.RectangleCrayon().isEmpty());
  }
  WinDomaine::PeriodeSelectionnee = 0;
}

// The alternation and weighting cells: each chooser starts with "Aucune",
// which takes the row's own value away; a cancelled chooser changes nothing.
TEST(FichePrecisions, TheAlternationAndWeightingChoosersOfferNone) {
  EcoleGrilles e;
  AfficherAnnee();
  const std::uint32_t c = e.Cours(e.Francais, 2, AB,
                                  {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin}, {L::Classe, e.c5B}});
  auto& ponderer = WinPrApp::Services.ChoisirPonderation;
  auto& choisir = WinAffRessource::ServicesModification.Choisir;
  const auto gardePonderer = ponderer;
  const auto gardeChoisir = choisir;
  ASSERT_TRUE(WinPonderation::AllerALaPonderationDeValeur(1500));
  const std::uint32_t p15 = WinPonderation::Unite().NumeroCourant();
  struct Reponse {
    bool valide;
    std::uint32_t valeur;  // a weighting, or the row of the alternations (from 1)
  } reponse{};
  std::string premiereLigne;
  ponderer = [&reponse](std::uint32_t& p, bool) {
    if (reponse.valide) p = reponse.valeur;
    return reponse.valide;
  };
  choisir = [&](const WinAffRessource::TChoixParametre& choix) -> std::uint32_t {
    premiereLigne = choix.Texte(0, 0);
    return reponse.valide ? reponse.valeur : 0;
  };
  struct Cas {
    const char* quoi;
    int colonne;
    Reponse reponse;
    bool propre;  // Dupont's row shows a value of its own after
  };
  const Cas cas[] = {
      {"a weighting", 8, {true, p15}, true},
      {"the weighting chooser cancelled", 8, {false, 0}, true},
      {"no weighting", 8, {true, 0}, false},
      {"an alternation", 7, {true, 2}, true},
      {"the alternation chooser cancelled", 7, {false, 0}, true},
      {"no alternation", 7, {true, 1}, false},
  };
  {
    TFichePrecisions fiche({c});
    for (const Cas& x : cas) {
      SCOPED_TRACE(x.quoi);
      reponse = x.reponse;
      fiche.ChoisirValeurLigne(0, x.colonne);
      EXPECT_EQ(TFichePrecisions::TexteCellule(0, x.colonne).empty(), !x.propre);
      EXPECT_EQ(TFichePrecisions::TexteCellule(1, x.colonne), "") << "Martin's row untouched";
    }
  }
  EXPECT_EQ(premiereLigne, Traduction::Traduire("FicPrAppAucune"));
  EXPECT_FALSE(WinPreci::CoursAvecPrecisions(c)) << "no value of its own left";
  ponderer = gardePonderer;
  choisir = gardeChoisir;
  WinDomaine::PeriodeSelectionnee = 0;
}

// Every record of every table, as bytes by record number.
std::map<std::string, std::map<std::uint32_t, std::vector<std::uint8_t>>> ImageDeLaBase() {
  std::map<std::string, std::map<std::uint32_t, std::vector<std::uint8_t>>> image;
  for (TUniteTable* u : UniteTable::Unites()) {
    if (u->Brute() || !u->Handle()) continue;
    const std::uint32_t taille = u->Description().TailleArticle;
    u->Parcourir(0, [&] {
      const auto* r = static_cast<const std::uint8_t*>(u->Handle());
      image[u->Nom()][u->NumeroCourant()] = std::vector<std::uint8_t>(r, r + taille);
      return false;
    });
  }
  return image;
}

// A mode chosen in the window on one course of two teachers: its séances
// are made at once; "Annuler" gives the base back as it was, "Fermer" keeps
// them when the mode was chosen here, and drops them when they were only
// the look of the mode the course had already.
TEST(FichePrecisions, TheSeancesOfAModeChosenAreKeptOnlyWhenTheWindowIsValidated) {
  struct Cas {
    const char* nom;
    std::uint8_t modeAvant;
    std::vector<std::uint8_t> cases;  // the boxes clicked in turn
    bool annule;
    std::size_t seancesGardees;  // 0: the base as it was
  };
  const Cas cas[] = {
      {"simple chosen, cancelled", 0, {WinRepar::ModeSimple}, true, 0},
      {"simple chosen, validated", 0, {WinRepar::ModeSimple}, false, 2},
      {"alternated chosen, validated", 0, {WinRepar::ModeAlterne}, false, 4},
      {"alternated, then simple, cancelled", 0, {WinRepar::ModeAlterne, WinRepar::ModeSimple},
       true, 0},
      {"simple, then none, validated", 0, {WinRepar::ModeSimple, WinRepar::ModeAucun}, false, 0},
      {"opened in simple, only looked at", WinRepar::ModeSimple, {}, false, 0},
      {"opened in simple, alternated chosen, cancelled", WinRepar::ModeSimple,
       {WinRepar::ModeAlterne}, true, 0},
  };
  for (const Cas& x : cas) {
    SCOPED_TRACE(x.nom);
    EcoleGrilles e;
    WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
    WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
    WinDomaine::DomainesCourants.fill(WinDomaine::AnneeComplete);
    const std::uint32_t c = e.Cours(e.Francais, 2, AB, {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin}, {L::Classe, e.c5B}});
    if (x.modeAvant != 0) {
      ASSERT_TRUE(WinCours::ModifierModeRepartitionCours(c, x.modeAvant));
    }
    const auto avant = ImageDeLaBase();
    {
      TFichePrecisions fiche({c});
      fiche.show();
      EXPECT_EQ(fiche.ApercuAffiche(), x.modeAvant != 0) << "the mode the course had is shown";
      for (const std::uint8_t m : x.cases) {
        fiche.CasesModes[m]->click();
        EXPECT_EQ(fiche.ApercuAffiche(), m != 0) << static_cast<int>(m);
        const std::size_t attendus = m == WinRepar::ModeAlterne ? 4 : m == WinRepar::ModeSimple ? 2 : 0;
        EXPECT_EQ(WinRelationCours::CoursFils(c).size(), attendus) << static_cast<int>(m);
      }
      (x.annule ? fiche.BoutonAnnuler : fiche.BoutonFermer)->click();
      fiche.hide();
    }
    if (x.seancesGardees == 0) {
      EXPECT_EQ(ImageDeLaBase(), avant);
      EXPECT_EQ(WinCours::Unite().Valeur(c, &TCours::Parente), WinCours::CoursSimple);
    } else {
      EXPECT_EQ(WinRelationCours::CoursFils(c).size(), x.seancesGardees);
      EXPECT_EQ(WinCours::Unite().Valeur(c, &TCours::Parente), WinCours::CoursPereDeFils);
      EXPECT_EQ(WinCours::Unite().Valeur(c, &TCours::ModeRepartition), x.cases.back());
      // Kept: no later undo takes them.
      WinRepar::AnnulerDerniereRepartition();
      EXPECT_EQ(WinRelationCours::CoursFils(c).size(), x.seancesGardees);
    }
    WinDomaine::PeriodeSelectionnee = 0;
  }
}

// The explanation over the grid of one course: what the modes do while it
// has none, what its mode does while its séances are shown, and why a mode
// gives none (a mode chosen then going back to none, the mode the course
// had kept).
TEST(FichePrecisions, TheExplanationSaysWhatTheModeDoesOrWhyItGivesNoSeance) {
  struct Cas {
    const char* nom;
    bool groupe;  // a group left to both teachers
    std::uint8_t modeAvant;
    std::uint8_t choisi;
    const char* debut;  // how the explanation starts
    std::uint8_t modeApres;
  };
  const Cas cas[] = {
      {"no mode", false, 0, WinRepar::ModeAucun, "Un mode de répartition partage", 0},
      {"simple shown", false, 0, WinRepar::ModeSimple, "Std : Chaque professeur prend sa part", 1},
      {"simple chosen, a group of both teachers", true, 0, WinRepar::ModeSimple,
       "Répartition impossible : un groupe, une partie de classe ou une salle reste", 0},
      {"opened in simple, a group of both teachers", true, WinRepar::ModeSimple, 0,
       "Répartition impossible : un groupe, une partie de classe ou une salle reste", 1},
  };
  for (const Cas& x : cas) {
    SCOPED_TRACE(x.nom);
    EcoleGrilles e;
    WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
    WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
    WinDomaine::DomainesCourants.fill(WinDomaine::AnneeComplete);
    std::vector<std::pair<std::uint8_t, std::uint32_t>> liens = {
        {L::Professeur, e.Dupont}, {L::Professeur, e.Martin}, {L::Classe, e.c5B}};
    if (x.groupe) liens.emplace_back(L::Groupe, e.groupe);
    const std::uint32_t c = e.Cours(e.Francais, 2, AB, liens);
    if (x.modeAvant != 0) {
      ASSERT_TRUE(WinCours::ModifierModeRepartitionCours(c, x.modeAvant));
    }
    TFichePrecisions fiche({c});
    fiche.show();
    if (x.choisi != 0) fiche.CasesModes[x.choisi]->click();
    EXPECT_TRUE(fiche.PanelVisualisation->isVisible());
    EXPECT_TRUE(fiche.LabelExplication->text().startsWith(VersQString(x.debut)))
        << DepuisQString(fiche.LabelExplication->text());
    EXPECT_EQ(WinCours::Unite().Valeur(c, &TCours::ModeRepartition), x.modeApres);
    EXPECT_EQ(fiche.CasesModes[x.modeApres]->State(), TCheckBoxState::cbChecked);
    fiche.BoutonAnnuler->click();
    fiche.hide();
    WinDomaine::PeriodeSelectionnee = 0;
  }
}

// A cell's text cut to a width, each character taken off its end followed
// by one more "." up to three (letters 6 pixels wide, dots 2).
TEST(FichePrecisions, ACellTextIsCutWithDotsUntilItFits) {
  const auto mesure = [](const std::string& t) {
    int l = 0;
    for (const char c : t) l += c == '.' ? 2 : 6;
    return l;
  };
  struct Cas {
    int largeur;
    const char* texte;
    const char* attendu;
  };
  const Cas cas[] = {
      {50, "Anglais", "Anglais"},  // room to spare
      {42, "Anglais", "Anglais"},  // just its width
      {41, "Anglais", "Anglai."},  // one character less, one dot
      {34, "Anglais", "Angla.."},
      {30, "Anglais", "Angl..."},
      {20, "Anglais", "An..."},  // three dots at most
      {3, "Anglais", "..."},      // nothing of the text fits
      {10, "", ""},
  };
  for (const Cas& x : cas) {
    SCOPED_TRACE(std::to_string(x.largeur) + " " + x.texte);
    EXPECT_EQ(FicPreci::AjusterTexte(x.texte, x.largeur, mesure), x.attendu);
  }
}

// In the window: a subject label too long for its column is drawn cut, and
// the mouse over it, or over a group name too long for its cell, shows the
// whole text as a hint; a text that fits shows none; the pencil shows its
// own.
TEST(FichePrecisions, ATextTooLongForItsCellIsCutAndShownWholeAsAHint) {
  EcoleGrilles e;
  AfficherAnnee();
  const std::string longue = "Mathematiques et sciences exp.";
  ASSERT_TRUE(WinMatiere::ModifierLibelleMatiere(e.Maths, longue));
  const std::uint32_t c = e.Cours(e.Francais, 2, AB,
                                  {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin}, {L::Classe, e.c5B}});
  const auto gardes = FicPreci::Services;
  FicPreci::Services.ChoisirMatiere = [&e](const QRect&, std::uint32_t& m) {
    m = e.Maths;
    return true;
  };
  {
    TFichePrecisions fiche({c});
    fiche.ChoisirMatiereLigne(0);
    ASSERT_EQ(TFichePrecisions::TexteCellule(0, 2), longue);
    // Sixteen wide letters, the longest name, wider than its cell.
    WinPreci::DefinirNomGroupeLigne(1, "WWWWWWWWWWWWWWWWW");
    fiche.ActualiserGrille();
    const std::string nom = TFichePrecisions::TexteCellule(1, 9);
    ASSERT_EQ(nom, "WWWWWWWWWWWWWWWW");
    fiche.show();
    QApplication::processEvents();
    TZemStringList& liste = *fiche.ListePrecisions->ListeInterne();
    QWidget* vue = liste.viewport();
    // What the cells show: the long subject cut, the rest whole.
    const std::string coupe = fiche.TexteDessine(0, 2);
    ASSERT_GT(coupe.size(), 3u);
    EXPECT_EQ(coupe.substr(coupe.size() - 3), "...");
    EXPECT_EQ(longue.rfind(coupe.substr(0, coupe.size() - 3), 0), 0u) << coupe;
    EXPECT_EQ(fiche.TexteDessine(0, 4), "5B");
    EXPECT_EQ(fiche.TexteDessine(1, 9), nom) << "group names are not cut";
    const auto centre = [&liste](const char* colonne, int ligne) {
      return liste.CellRect(liste.PositionAffichage(liste.NumeroColonne(colonne)) - 1, ligne + liste.FixedRows())
          .center();
    };
    struct Cas {
      const char* quoi;
      QPoint ici;
      std::string bulle;
    };
    const Cas cas[] = {
        {"a subject too long", centre("2", 0), longue},
        {"a group name too long", centre("9", 1), nom},
        {"a class that fits", centre("4", 0), ""},
        {"a teacher that fits", centre("1", 1), ""},
        {"an empty subject", centre("2", 1), ""},
        {"the pencil", fiche.RectangleCrayon().center(), Traduction::Traduire("FicPreciHintAffecterMatPref")},
        {"below the rows", QPoint(centre("2", 1).x(), vue->height() - 2), ""},
    };
    for (const Cas& x : cas) {
      SCOPED_TRACE(x.quoi);
      EXPECT_EQ(fiche.BulleEn(x.ici.x(), x.ici.y()), x.bulle);
      // The mouse moved there: the list's hint follows.
      QMouseEvent ev(QEvent::MouseMove, QPointF(x.ici), QPointF(vue->mapToGlobal(x.ici)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(vue, &ev);
      EXPECT_EQ(vue->toolTip(), VersQString(x.bulle));
    }
  }
  FicPreci::Services = gardes;
  WinDomaine::PeriodeSelectionnee = 0;
}

// The alternation cell: the weeks of the row's own alternation against the
// base's cycle, "++" when the courses' links differ, nothing without one.
TEST(FichePrecisions, TheAlternationCellShowsItsWeeksAgainstTheCycle) {
  EcoleGrilles e;
  AfficherAnnee();
  std::int32_t& cycle = WinPreference::InfosBaseCourante().DenominateurAlternance;
  const std::int32_t cycleAvant = cycle;
  cycle = 36;
  ASSERT_TRUE(WinAlternance::CreerAlternance("Z", 7, WinAlternance::ToutesLesSemaines, {}));
  const std::uint32_t z = WinAlternance::Unite().NumeroCourant();
  struct Cas {
    const char* quoi;
    bool dansC, dansD;  // Dupont's link takes Z in that course
    const char* attendu;
  };
  const Cas cas[] = {
      {"the same in both courses", true, true, "7/36"},
      {"in one course only", true, false, "++"},
      {"in neither", false, false, ""},
  };
  for (const Cas& x : cas) {
    SCOPED_TRACE(x.quoi);
    const std::uint32_t c = e.Cours(e.Francais, 2, AB, {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin}, {L::Classe, e.c5B}});
    const std::uint32_t d = e.Cours(e.Francais, 2, AB, {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin}, {L::Classe, e.c6A}});
    for (const auto& [cours, avec] : {std::pair{c, x.dansC}, std::pair{d, x.dansD}}) {
      if (!avec) continue;
      WinPreci::PreparerTablePrecisions({cours});
      WinPreci::DefinirAlternanceLigne(0, z);
    }
    TFichePrecisions fiche({c, d});
    EXPECT_EQ(TFichePrecisions::TexteCellule(0, 7), x.attendu);
    EXPECT_EQ(TFichePrecisions::TexteCellule(1, 7), "") << "Martin has none";
  }
  cycle = cycleAvant;
  WinDomaine::PeriodeSelectionnee = 0;
}

// The alternation and weighting choosers of a cell, the program's own, open
// beside the window at its top rather than beside the list shown; the next
// caller's chooser goes back to the list.
TEST(FichePrecisions, TheChoosersOfACellOpenBesideTheWindow) {
  EcoleGrilles e;
  AfficherAnnee();
  const std::uint32_t c = e.Cours(e.Francais, 2, AB, {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin}, {L::Classe, e.c5B}});
  const auto gardeChoix = WinAffRessource::ServicesModification;
  const auto gardePrApp = WinPrApp::Services;
  const auto gardeProfesseur = WinAffProfesseur::Services;
  const auto gardeClasse = WinAffClasse::Services;
  FicCommandesModification::Initialiser();
  {
    TFichePrecisions fiche({c});
    // Its right edge 300 pixels into the screen: room beside it for the
    // chooser.
    fiche.move(300 - fiche.frameGeometry().width(), 40);
    fiche.show();
    QApplication::processEvents();
    TFicheSelection& choix = FicSelec::Fiche();
    for (const int colonne : {7, 8}) {
      SCOPED_TRACE(colonne);
      choix.move(0, 0);
      QPoint ouvert(-1, -1);
      QTimer attente;
      QObject::connect(&attente, &QTimer::timeout, &choix, [&] {
        if (!choix.isVisible()) return;
        attente.stop();
        ouvert = choix.pos();
        EXPECT_TRUE(WinAffRessource::RectangleDesChoix.has_value());
        choix.BoutonAnnuler->click();
      });
      attente.start(10);
      fiche.ChoisirValeurLigne(0, colonne);
      EXPECT_EQ(ouvert, QPoint(fiche.geometry().right() + 1, fiche.geometry().top()));
      EXPECT_FALSE(WinAffRessource::RectangleDesChoix.has_value()) << "given back once closed";
    }
  }
  WinAffRessource::ServicesModification = gardeChoix;
  WinPrApp::Services = gardePrApp;
  WinAffProfesseur::Services = gardeProfesseur;
  WinAffClasse::Services = gardeClasse;
  WinDomaine::PeriodeSelectionnee = 0;
}

// A mode chosen for several courses: a group left to both teachers of a
// course that takes the mode is withdrawn from each of them (its rows show
// it); a course that refuses the mode keeps its precisions; "Annuler" takes
// the modes and those precisions back, "Fermer" keeps them. Nothing is
// split.
TEST(FichePrecisions, AModeChosenForSeveralCoursesCompletesTheirPrecisions) {
  struct Cas {
    const char* nom;
    std::uint8_t caseCliquee;
    bool annule;
    bool courtPrend;  // the course of one place takes the mode
  };
  const Cas cas[] = {
      {"simple, validated", WinRepar::ModeSimple, false, true},
      {"alternated, refused by the short course, validated", WinRepar::ModeAlterne, false, false},
      {"simple, cancelled", WinRepar::ModeSimple, true, true},
  };
  for (const Cas& x : cas) {
    SCOPED_TRACE(x.nom);
    EcoleGrilles e;
    WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
    WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
    WinDomaine::DomainesCourants.fill(WinDomaine::AnneeComplete);
    const std::uint32_t longCours = e.Cours(
        e.Francais, 2, AB,
        {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin}, {L::Classe, e.c5B}, {L::Groupe, e.groupe}});
    const std::uint32_t court = e.Cours(
        e.Maths, 1, AB,
        {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin}, {L::Classe, e.c6A}, {L::Groupe, e.groupe}});
    // Whether each teacher of the course has the group withdrawn.
    const auto retraits = [&](std::uint32_t c) {
      std::vector<bool> r;
      for (std::uint32_t lien : L::RelationsDuCours(c, L::Professeur))
        r.push_back(WinPrecision::ExistePrecision(lien, L::Groupe, e.groupe));
      return r;
    };
    const auto attendus = [](bool completes) { return std::vector<bool>{completes, completes}; };
    {
      TFichePrecisions fiche({longCours, court});
      fiche.show();
      fiche.CasesModes[x.caseCliquee]->click();
      EXPECT_EQ(retraits(longCours), attendus(true));
      EXPECT_EQ(retraits(court), attendus(x.courtPrend));
      // Each teacher's row has the group in the courses that kept it for him.
      std::size_t cellules = 0;
      for (const TLignePrecision& ligne : WinPreci::LignesPrecisions())
        for (const TCellulePrecision& cellule : ligne.Cellules)
          if (cellule.Genre == L::Groupe && cellule.Ressource == e.groupe) {
            ++cellules;
            EXPECT_EQ(cellule.Avec, x.courtPrend ? 0 : 1);
          }
      EXPECT_EQ(cellules, 2u) << "one row per teacher";
      (x.annule ? fiche.BoutonAnnuler : fiche.BoutonFermer)->click();
      fiche.hide();
    }
    EXPECT_EQ(retraits(longCours), attendus(!x.annule));
    EXPECT_EQ(retraits(court), attendus(x.courtPrend && !x.annule));
    for (const std::uint32_t c : {longCours, court})
      EXPECT_TRUE(WinRelationCours::CoursFils(c).empty());
    EXPECT_EQ(WinCours::Unite().Valeur(longCours, &TCours::ModeRepartition),
              x.annule ? 0 : x.caseCliquee);
    WinDomaine::PeriodeSelectionnee = 0;
  }
}

// The grid's columns: the teacher, subject, alternation, weighting and
// group name always, the groups, classes, parts and rooms only when a course
// holds some; the alternation and weighting keep their width, the other
// columns shown share what the panel leaves once each column's line and the
// list's scroll area and frame (20 pixels) are taken.
TEST(FichePrecisions, TheColumnsShownShareThePanelsWidth) {
  constexpr std::uint8_t Prof = 1, G = 1 << 1, C = 1 << 2, P = 1 << 3, S = 1 << 4;
  constexpr int horsColonnes = 20;
  struct Cas {
    const char* quoi;
    std::uint8_t genres;
    int panneau;
    std::array<int, 10> attendu;  // by column, 0 hidden
  };
  const Cas cas[] = {
      {"teachers only, wide", Prof, 700, {0, 197, 197, 0, 0, 0, 0, 42, 42, 197}},
      {"classes, wide", Prof | C, 700, {0, 147, 147, 0, 147, 0, 0, 42, 42, 147}},
      {"groups and rooms, wide", G | S, 700, {0, 117, 117, 117, 0, 0, 117, 42, 42, 117}},
      {"every kind, wide", G | C | P | S, 700, {0, 83, 83, 83, 83, 83, 83, 42, 42, 83}},
      {"parts, wide", P, 700, {0, 147, 147, 0, 0, 147, 0, 42, 42, 147}},
      {"nothing, narrow", 0, 404, {0, 98, 98, 0, 0, 0, 0, 42, 42, 98}},
      {"every kind, narrow", G | C | P | S, 404, {0, 41, 41, 41, 41, 41, 41, 42, 42, 41}},
      {"a panel narrower than the fixed columns", G | C | P | S, 100, {0, 1, 1, 1, 1, 1, 1, 42, 42, 1}},
  };
  for (const Cas& x : cas) {
    SCOPED_TRACE(x.quoi);
    const std::array<int, 10> l = FicPreci::LargeursColonnes(x.genres, x.panneau, horsColonnes);
    EXPECT_EQ(l, x.attendu);
    if (x.panneau < 300) continue;
    // The grid fits the panel, leaving less than one pixel per shared column.
    int somme = 0, visibles = 0;
    for (const int w : l) {
      somme += w;
      visibles += w > 0 ? 1 : 0;
    }
    const int reste = x.panneau - (somme + visibles + horsColonnes);
    EXPECT_GE(reste, 0);
    EXPECT_LT(reste, visibles - 2);
  }
}

// In the window: a course of a class and a room shows the columns of the
// teacher, subject, classes, rooms, alternation, weighting and group name,
// as wide as its panel gives them; the grid takes the width they need and
// the window follows its panel.
TEST(FichePrecisions, TheWindowsGridShowsTheKindsOfTheCoursesInItsPanel) {
  EcoleGrilles e;
  AfficherAnnee();
  struct Cas {
    const char* quoi;
    std::vector<std::pair<std::uint8_t, std::uint32_t>> ressources;
    std::vector<std::string> colonnes;
  };
  const Cas cas[] = {
      {"a class and a room",
       {{L::Classe, e.c5B}, {L::Salle, e.s101}},
       {"1", "2", "4", "6", "7", "8", "9"}},
      {"a group", {{L::Groupe, e.groupe}}, {"1", "2", "3", "7", "8", "9"}},
  };
  for (const Cas& x : cas) {
    SCOPED_TRACE(x.quoi);
    std::vector<std::pair<std::uint8_t, std::uint32_t>> r = {{L::Professeur, e.Dupont},
                                                             {L::Professeur, e.Martin}};
    r.insert(r.end(), x.ressources.begin(), x.ressources.end());
    const std::uint32_t c = e.Cours(e.Francais, 2, AB, r);
    TFichePrecisions fiche({c});
    fiche.show();
    QApplication::processEvents();
    TXeSkinListe& l = *fiche.ListePrecisions;
    std::vector<std::string> montrees;
    for (int p = 1; p <= l.GetColCount(); ++p) montrees.push_back(l.NomColonneAffichee(p));
    EXPECT_EQ(montrees, x.colonnes);
    const int panneau = fiche.Client()->width() - 2 * l.x();
    EXPECT_GE(panneau, FicPreci::LargeurPanneau);
    const std::array<int, 10> attendu =
        FicPreci::LargeursColonnes(WinPreci::GenresPresents({c}), panneau, l.LargeurHorsColonnes());
    for (const std::string& nom : x.colonnes)
      EXPECT_EQ(l.ListeInterne()->LargeurColonneParNom(nom), attendu[static_cast<std::size_t>(nom[0] - '0')])
          << nom;
    EXPECT_EQ(l.width(), l.LargeurNecessaire());
    EXPECT_LE(l.width(), panneau);
    EXPECT_GT(l.width(), panneau - static_cast<int>(x.colonnes.size()) + 2) << "the grid fills its panel";
  }
  WinDomaine::PeriodeSelectionnee = 0;
}

// The colours of a cell: on a row not selected, the teacher black on the
// list's secondary colour; the other columns on the secondary colour in the
// personalised view (the group name also for a course of one teacher),
// else the alternation, weighting and group name on white and the rest in
// the list's own colours; "++" on the buttons' colour and a group name
// "XXX" grey whatever the row.
TEST(FichePrecisions, TheCellsColoursFollowTheColumnAndTheView) {
  constexpr TColor sec = 0x00D0E0F0;
  constexpr TColor gris = 0x808080;
  using O = std::optional<TColor>;
  struct Cas {
    int colonne;
    const char* texte;
    bool selectionnee, personnalise, unSeul;
    O fond, texteCouleur;
  };
  const Cas cas[] = {
      {1, "Dupont", false, false, false, sec, clBlack},
      {1, "Dupont", false, true, true, sec, clBlack},
      {1, "Dupont", true, false, false, {}, {}},
      {2, "Anglais", false, false, false, {}, {}},
      {2, "Anglais", false, true, false, sec, {}},
      {4, "5B", false, false, true, {}, {}},
      {4, "5B", false, true, false, sec, {}},
      {6, "S101", true, true, false, {}, {}},
      {7, "7/36", false, false, false, clWhite, {}},
      {7, "7/36", false, false, true, clWhite, {}},
      {8, "", false, true, false, sec, {}},
      {8, "", true, false, false, {}, {}},
      {9, "G1", false, false, false, clWhite, {}},
      {9, "G1", false, false, true, sec, {}},
      {9, "G1", false, true, false, sec, {}},
      {9, "G1", true, false, true, {}, {}},
      {7, "++", false, false, false, clBtnFace, {}},
      {8, "++", false, true, false, clBtnFace, {}},
      {8, "++", true, false, false, clBtnFace, {}},
      {2, "++", false, false, false, {}, {}},
      {9, "XXX", false, false, false, clWhite, gris},
      {9, "XXX", true, false, false, {}, gris},
      {3, "XXX", false, false, false, {}, {}},
  };
  for (const Cas& x : cas) {
    SCOPED_TRACE(std::to_string(x.colonne) + " \"" + x.texte + "\"" + (x.selectionnee ? " selected" : "") +
                 (x.personnalise ? " personalised" : "") + (x.unSeul ? " one teacher" : ""));
    const FicPreci::TCouleursCellule c =
        FicPreci::CouleursCellule(x.colonne, x.texte, x.selectionnee, x.personnalise, x.unSeul, sec);
    EXPECT_EQ(c.Fond, x.fond);
    EXPECT_EQ(c.Texte, x.texteCouleur);
  }
}

// The colours as the window paints them, on the rows not selected, and the
// cells that react to a click: a course of two teachers, of one teacher
// (its group name is not given), and a parent course in its personalised
// view (nothing is changed from the grid).
TEST(FichePrecisions, TheWindowPaintsItsCellsInTheirColours) {
  EcoleGrilles e;
  AfficherAnnee();
  const std::uint32_t deux = e.Cours(e.Francais, 2, AB,
                                     {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin}, {L::Classe, e.c5B}});
  const std::uint32_t un = e.Cours(e.Maths, 2, AB, {{L::Professeur, e.Bernard}, {L::Classe, e.c6A}});
  const std::uint32_t pere = e.Cours(e.Maths, 2, AB,
                                     {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin}, {L::Classe, e.c6A}});
  ASSERT_TRUE(WinCours::ModifierModeRepartitionCours(pere, WinRepar::ModeSimple));
  ASSERT_TRUE(WinRepar::LancerRepartition(1, true, false, {pere}));
  WinRepar::OublierDerniereRepartition();
  ASSERT_EQ(WinCours::Unite().Valeur(pere, &TCours::Parente), WinCours::CoursPereDeFils);
  const QColor blanc(Qt::white);
  struct Cas {
    const char* quoi;
    std::uint32_t cours;
    // Whether columns 2, 4, 8 and 9 are on the secondary colour.
    bool secondaire2, secondaire4, secondaire8, secondaire9;
    // Whether the subject, classes and group name cells react.
    bool edition2, edition4, edition9;
  };
  const Cas cas[] = {
      {"two teachers", deux, false, false, false, false, true, true, true},
      {"one teacher", un, false, false, false, true, true, true, false},
      {"a parent course", pere, true, true, true, true, false, false, false},
  };
  for (const Cas& x : cas) {
    SCOPED_TRACE(x.quoi);
    TFichePrecisions fiche({x.cours});
    fiche.show();
    QApplication::processEvents();
    TZemStringList& li = *fiche.ListePrecisions->ListeInterne();
    ASSERT_FALSE(WinPreci::LignesPrecisions().empty());
    // A row not selected.
    int ligne = li.FixedRows();
    while (li.EstSelectionnee(ligne - li.FixedRows() + 1)) ++ligne;
    ASSERT_LT(ligne - li.FixedRows(), static_cast<int>(WinPreci::LignesPrecisions().size()));
    const QImage image = li.viewport()->grab().toImage();
    const QColor secondaire = VersQColor(TXeSkinListe::CouleurSecondaire(&li));
    ASSERT_NE(secondaire, blanc);
    const auto fond = [&](const char* colonne) {
      const QRect r = li.CellRect(li.PositionAffichage(li.NumeroColonne(colonne)) - 1, ligne);
      return image.pixelColor(r.left() + 1, r.top() + 1);
    };
    EXPECT_EQ(fond("1"), secondaire);
    EXPECT_EQ(fond("2") == secondaire, x.secondaire2);
    EXPECT_EQ(fond("4") == secondaire, x.secondaire4);
    EXPECT_EQ(fond("8"), x.secondaire8 ? secondaire : blanc);
    EXPECT_EQ(fond("9"), x.secondaire9 ? secondaire : blanc);
    EXPECT_EQ(fiche.ColonneModifiable(2), x.edition2);
    EXPECT_EQ(fiche.ColonneModifiable(4), x.edition4);
    EXPECT_EQ(fiche.ColonneModifiable(9), x.edition9);
    EXPECT_FALSE(fiche.ColonneModifiable(1));
  }
  WinDomaine::PeriodeSelectionnee = 0;
}

// A box clicked on a parent course shown in its personalised view: the
// parent keeps its mode and its séances, and the window leaves that view
// for the parent's precisions, which its grid then changes.
TEST(FichePrecisions, ABoxClickedOnAParentCourseShowsItsPrecisions) {
  EcoleGrilles e;
  AfficherAnnee();
  const std::uint32_t pere = e.Cours(e.Maths, 2, AB,
                                     {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin}, {L::Classe, e.c6A}});
  ASSERT_TRUE(WinCours::ModifierModeRepartitionCours(pere, WinRepar::ModeSimple));
  ASSERT_TRUE(WinRepar::LancerRepartition(1, true, false, {pere}));
  WinRepar::OublierDerniereRepartition();
  const std::vector<std::uint32_t> fils = WinRelationCours::CoursFils(pere);
  ASSERT_EQ(fils.size(), 2u);
  for (const std::uint8_t cliquee : {WinRepar::ModeAucun, WinRepar::ModeSimple}) {
    SCOPED_TRACE(static_cast<int>(cliquee));
    TFichePrecisions fiche({pere});
    fiche.show();
    QApplication::processEvents();
    ASSERT_EQ(fiche.CasesModes[WinRepar::ModePersonnalise]->State(), TCheckBoxState::cbChecked);
    EXPECT_FALSE(fiche.CrayonActif()) << "the séances say who takes what";
    ASSERT_TRUE(fiche.CasesModes[cliquee]->isVisibleTo(&fiche));
    ASSERT_TRUE(fiche.CasesModes[cliquee]->isEnabled());
    fiche.CasesModes[cliquee]->click();
    EXPECT_EQ(WinCours::Unite().Valeur(pere, &TCours::ModeRepartition), WinRepar::ModeSimple);
    EXPECT_EQ(WinCours::Unite().Valeur(pere, &TCours::Parente), WinCours::CoursPereDeFils);
    EXPECT_EQ(WinRelationCours::CoursFils(pere), fils);
    EXPECT_EQ(fiche.CasesModes[WinRepar::ModePersonnalise]->State(), TCheckBoxState::cbUnchecked);
    EXPECT_EQ(fiche.CasesModes[WinRepar::ModeSimple]->State(), TCheckBoxState::cbChecked);
    EXPECT_TRUE(fiche.CrayonActif()) << "the precisions can be changed";
    EXPECT_TRUE(fiche.ListePrecisions->isVisibleTo(&fiche));
    fiche.BoutonFermer->click();
    fiche.hide();
  }
  EXPECT_EQ(WinRelationCours::CoursFils(pere), fils);
  WinDomaine::PeriodeSelectionnee = 0;
}

}  // namespace
}  // namespace zem::tests
