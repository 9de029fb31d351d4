// The absences list on the offscreen platform: the period chosen in its
// combo and in its two date entries, the rows following each choice.

#include <gtest/gtest.h>

#include <QApplication>

#include <cmath>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "features/absences/WinAbsen.h"
#include "features/absences/WinAffAbsence.h"
#include "features/absences/WinListeAbsences.h"
#include "features/absences/WinResumeAbsence.h"
#include "features/absences/ecrans/FicAssur.h"
#include "features/absences/ecrans/FicLsAbs.h"
#include "features/absences/ecrans/FicRsAbs.h"
#include "features/absences/ecrans/FicStAbs.h"
#include "calendar/WinParametreEtablissementAnneeScolaire.h"
#include "support/ReponsesScriptees.h"
#include "model/resources/WinProfesseur.h"
#include "ui/skin/XePanelTitre.h"
#include "model/relations/WinMotifAbsence.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinAbsence.h"
#include "model/resources/WinMatiere.h"
#include "store/ModesConsultation.h"
#include "store/Traces.h"
#include "store/WinFichier.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/skin/XebsSkinDateEdit.h"

namespace zem::tests {
namespace {

namespace W = WinAbsen;

// The configuration's boxes, one click each, by the mode before: a click
// that would leave no kind of row shown switches another kind on.
TEST(FicheResumeAbsences, EachBoxOfTheConfigurationMovesTheModeAndNeverToNothing) {
  const std::uint8_t apres[7][3] = {{6, 5, 2}, {5, 6, 2}, {4, 3, 0}, {1, 2, 5},
                                    {2, 1, 6}, {1, 0, 3}, {0, 1, 4}};
  for (std::uint8_t mode = 0; mode < 7; ++mode)
    for (int boite = 0; boite < 3; ++boite)
      EXPECT_EQ(FicRsAbs::ModeApresCase(mode, boite), apres[mode][boite])
          << int(mode) << " " << boite;
  struct BoitesCas {
    std::uint8_t avant;
    bool c1, c2, details;
    std::uint8_t mode;
  };
  const BoitesCas cas[] = {
      {0, true, true, true, 0},     // nothing changed
      {1, false, false, false, 2},  // the details alone unticked: both cumuls
      {3, false, false, false, 1},  // the first cumuls alone unticked: the details
      {4, false, false, false, 1},  // the second cumuls alone unticked: the details
      {0, true, false, false, 3},   // two boxes unticked
      {1, true, true, true, 0},     // two boxes ticked
  };
  for (const BoitesCas& c : cas)
    EXPECT_EQ(FicRsAbs::ModeDesCases(c.avant, c.c1, c.c2, c.details), c.mode)
        << int(c.avant) << c.c1 << c.c2 << c.details;
}

// The reasons and their status show outside consultation and in a
// consultation mode that shows absence reasons only; the site only when the
// base manages sites.
TEST(FicheResumeAbsences, TheReasonsShowWhereTheUserMaySeeThemAndTheSiteWithSites) {
  EcoleGrilles e;
  const std::uint8_t mode = WinFichier::ModeAccesBase;
  const TypeFonctionnalitesConsultation fonctionnalites = ModesConsultation::FonctionnalitesSession;
  const std::uint8_t sites = WinPreference::InfosBaseCourante().ParametresSites.ModeChangementSite;
  struct DroitsCas {
    bool consultation, motifs, sites;
    bool motifsVus;
  };
  const DroitsCas cas[] = {
      {false, false, false, true},
      {true, true, false, true},
      {true, false, true, false},
      {false, true, true, true},
  };
  TFicheResumeAbsence fiche;
  for (const DroitsCas& c : cas) {
    WinFichier::ModeAccesBase =
        c.consultation ? WinFichier::ModeConsultation : WinFichier::ModeModification;
    ModesConsultation::FonctionnalitesSession.MotifsAbsence = c.motifs ? 1 : 0;
    WinPreference::InfosBaseCourante().ParametresSites.ModeChangementSite = c.sites ? 1 : 0;
    fiche.Entrer();
    const TXeSkinListe& l = *fiche.ListeResumeAbsence;
    const auto a = [&l](const char* nom) { return l.NumeroColonne(nom) >= 0; };
    EXPECT_EQ(a("ColNomMotif"), c.motifsVus) << c.consultation << c.motifs;
    EXPECT_EQ(a("ColStatutMotif"), c.motifsVus) << c.consultation << c.motifs;
    EXPECT_EQ(a("ColNomSite"), c.sites) << c.sites;
    EXPECT_TRUE(a("ColRemplacant"));
    EXPECT_TRUE(a("ColNomProf"));
    // In consultation the period is chosen by its dates alone.
    EXPECT_EQ(fiche.PanelCombo.ComboPeriode->isHidden(), c.consultation);
    EXPECT_EQ(fiche.PanelCombo.LabelComboPeriode->isHidden(), c.consultation);
    // At the fourth display size: the teacher wider in consultation, the
    // substitute wider without the reasons.
    TypeTailleAffichage taille;
    taille.IndiceLargeur = 4;
    taille.IndiceTaille = 3;
    fiche.DefinirEmplacement(taille, TRectAffichage{});
    EXPECT_EQ(l.LargeurColonneParNom("ColNomProf"), c.consultation ? 120 : 130);
    EXPECT_EQ(l.LargeurColonneParNom("ColRemplacant"), c.motifsVus ? 90 : 120);
    EXPECT_EQ(l.LargeurColonneParNom("ColDate"), 70);
    fiche.Sortir();
  }
  WinPreference::InfosBaseCourante().ParametresSites.ModeChangementSite = sites;
  ModesConsultation::FonctionnalitesSession = fonctionnalites;
  WinFichier::ModeAccesBase = mode;
}

// The statistics' two lists take the columns and rows of the display's
// size, and the totals scroll with the list.
// A cell's hint: the teacher's name on a detail row, on a cumul row only in
// the column it gathers by, never on the total row nor in another column.
TEST(FicheResumeAbsences, AHintNamesWhatTheRowWritesInItsColumn) {
  EcoleGrilles e;
  namespace R = WinResumeAbsence;
  const std::string tri1 = R::ColonneTri1(), tri2 = R::ColonneTri2();
  R::ColonneTri1() = "ColNomProf";
  R::ColonneTri2() = "ColLibelleMatiere";
  TLigneResumeAbsence detail;
  detail.Cours = 1;
  detail.Duree = 1;
  detail.Professeur = e.Dupont;
  detail.Matiere = e.Maths;
  TLigneResumeAbsence cumul1 = detail, cumul2 = detail, total = detail;
  cumul1.Cours = 0;
  cumul1.Cle2 = -1;
  cumul2.Cours = 0;
  cumul2.Cle2 = 3;
  total.Cours = 0;
  total.Cle1 = total.Cle2 = -1;
  const std::string nom = R::TexteProfesseur(detail), matiere = R::TexteMatiere(detail);
  ASSERT_FALSE(nom.empty());
  ASSERT_FALSE(matiere.empty());
  struct BulleCas {
    const TLigneResumeAbsence* ligne;
    const char* colonne;
    std::string bulle;
  };
  const BulleCas cas[] = {
      {&detail, "ColNomProf", nom},        {&detail, "ColLibelleMatiere", matiere},
      {&detail, "ColDate", ""},            {&cumul1, "ColNomProf", nom},
      {&cumul1, "ColLibelleMatiere", ""},  {&cumul2, "ColNomProf", ""},
      {&cumul2, "ColLibelleMatiere", matiere}, {&total, "ColNomProf", ""},
  };
  for (const BulleCas& c : cas)
    EXPECT_EQ(FicRsAbs::BulleCellule(*c.ligne, c.colonne), c.bulle) << c.colonne;
  R::ColonneTri1() = tri1;
  R::ColonneTri2() = tri2;
}

TEST(FicheStatAbsences, BothListsTakeTheDisplaysSizeAndTheTotalsScrollWithTheList) {
  EcoleGrilles e;
  TFicheStatAbsences f;
  f.Entrer();
  struct TailleCas {
    int taille;
    std::int32_t date, jours, chiffres, hauteur;
  };
  const TailleCas cas[] = {{1, 50, 80, 75, 16}, {4, 105, 90, 85, 19}, {7, 156, 90, 85, 20}};
  for (const TailleCas& c : cas) {
    TypeTailleAffichage taille;
    taille.IndiceLargeur = c.taille;
    taille.IndiceTaille = static_cast<std::uint8_t>(c.taille - 1);
    f.DefinirEmplacement(taille, TRectAffichage{});
    for (TXeSkinListe* l : {f.ListeStatAbsences, f.ListeTotalStatAbsences}) {
      EXPECT_EQ(l->LargeurColonneParNom("1"), c.date) << c.taille;
      EXPECT_EQ(l->LargeurColonneParNom("2"), c.jours) << c.taille;
      for (const char* n : {"3", "6", "9"}) EXPECT_EQ(l->LargeurColonneParNom(n), c.chiffres) << c.taille;
    }
  }
  EXPECT_EQ(FicStAbs::HauteurLigne(4), 19);
  EXPECT_EQ(FicStAbs::LargeurColonne(1, 8), 0) << "sizes beyond 7 give no width";
  // The list scrolled to its fourth column: the totals with it.
  f.ListeStatAbsences->resize(200, 200);
  f.ListeTotalStatAbsences->resize(200, 60);
  f.ListeStatAbsences->SetLeftCol(3);
  ASSERT_GT(f.ListeStatAbsences->GetLeftCol(), 0);
  EXPECT_EQ(f.ListeTotalStatAbsences->GetLeftCol(), f.ListeStatAbsences->GetLeftCol());
  f.Sortir();
}

// The absences list takes the column widths of the display size and is no
// wider than its columns, the totals as wide under it.
TEST(FicheListeAbsences, BothListsTakeTheDisplaysSizeAndNoMoreRoomThanTheirColumns) {
  EcoleGrilles e;
  TFicheListeAbsences f;
  f.resize(1000, 700);
  f.Entrer();
  struct TailleCas {
    int taille;
    int nom, dates, motif, statut, heures;
  };
  const TailleCas cas[] = {{1, 70, 80, 80, 25, 43}, {3, 90, 180, 180, 30, 48},
                           {6, 184, 215, 195, 30, 48}, {7, 215, 215, 195, 30, 48}};
  for (const TailleCas& c : cas) {
    TypeTailleAffichage taille;
    taille.IndiceLargeur = c.taille;
    taille.IndiceTaille = static_cast<std::uint8_t>(c.taille - 1);
    f.DefinirEmplacement(taille, TRectAffichage{0, 0, 1000, 700});
    QApplication::processEvents();
    for (TXeSkinListe* l : {f.ListeServicesAbsences, f.ListeTotauxAbsences}) {
      EXPECT_EQ(l->LargeurColonneParNom("1"), c.nom) << c.taille;
      EXPECT_EQ(l->LargeurColonneParNom("8"), c.nom) << c.taille;
      EXPECT_EQ(l->LargeurColonneParNom("2"), c.dates) << c.taille;
      EXPECT_EQ(l->LargeurColonneParNom("3"), c.motif) << c.taille;
      EXPECT_EQ(l->LargeurColonneParNom("4"), c.statut) << c.taille;
      for (const char* n : {"5", "6", "7"}) EXPECT_EQ(l->LargeurColonneParNom(n), c.heures) << c.taille;
    }
    EXPECT_EQ(f.ListeServicesAbsences->width(),
              std::min(f.ListeServicesAbsences->LargeurNecessaire(),
                       f.ListeServicesAbsences->parentWidget()->width() - 4))
        << c.taille;
    EXPECT_EQ(f.ListeTotauxAbsences->width(), f.ListeServicesAbsences->width()) << c.taille;
  }
  EXPECT_EQ(FicLsAbs::LargeurColonne(1, 8), 0) << "sizes beyond 7 give no width";
  f.Sortir();
}

TEST(FicheListeAbsences, ThePeriodComboAndDateEntriesChooseTheRows) {
  EcoleGrilles e;
  e.Cours(e.Maths, 2, AB, {{0, e.Dupont}, {2, e.c6A}}, 20 + 4);
  ASSERT_TRUE(WinMotifAbsence::AllerAuMotifAbsenceDeLibelle("Maladie"));
  const std::uint32_t motif = WinMotifAbsence::Unite().NumeroCourant();
  // Dupont absent on the Tuesday of week 2 and on that of week 30.
  for (int semaine : {2, 30}) {
    const std::int32_t mardi = W::PlaceAbsenceDePlaceGrille(20, semaine);
    ASSERT_TRUE(WinAbsence::CreerAbsence(mardi, mardi + 19, motif, e.Dupont, 0,
                                         WinMatiere::NumeroMatiereParDefaut()));
  }
  TListeNumeros& profs = WinAffichage::InfosListe(2).Selection;
  Traces::ViderListe(profs);
  Traces::InsererTrie(e.Dupont, profs);
  const TDateTime debutAnnee = std::floor(WinPreference::InfosBaseCourante().DateDebutAnnee);
  const TDateTime finAnnee = std::floor(WinPreference::InfosBaseCourante().DateFinAnnee);
  W::DateDebutAbsences = debutAnnee;
  W::DateFinAbsences = finAnnee;
  TFicheListeAbsences f;
  f.resize(1000, 700);
  f.Entrer();
  QApplication::processEvents();
  EXPECT_EQ(WinListeAbsences::NombreLignesVisibles(), 2u) << "the whole year";
  EXPECT_EQ(f.PanelCombo.DateDebutPicker->Date(), debutAnnee);
  EXPECT_EQ(f.PanelCombo.DateFinPicker->Date(), finAnnee);
  ASSERT_GT(f.PanelCombo.ComboPeriode->count(), 2);
  EXPECT_EQ(f.PanelCombo.ComboPeriode->ItemIndex(), 0) << "the year's item";

  // The month of week 2's Tuesday chosen in the combo: one row.
  const TDateTime mardi2 = debutAnnee + 8;
  int mois = -1;
  for (std::size_t i = 0; i < f.PanelCombo.Periodes.size(); ++i) {
    const WinAffAbsence::TElementPeriode& p = f.PanelCombo.Periodes[i];
    if (p.Debut <= mardi2 && mardi2 <= p.Fin && p.Fin - p.Debut < 40 && p.Fin - p.Debut > 20)
      mois = static_cast<int>(i);
  }
  ASSERT_GE(mois, 0);
  f.PanelCombo.ComboPeriode->SetItemIndex(mois);
  f.ComboPeriodeChange();
  EXPECT_EQ(WinListeAbsences::NombreLignesVisibles(), 1u);
  EXPECT_EQ(f.PanelCombo.DateDebutPicker->Date(), std::floor(W::DateDebutAbsences));
  EXPECT_EQ(f.PanelCombo.DateFinPicker->Date(), std::floor(W::DateFinAbsences));

  // The end moved to the year's last day, the start back to its first,
  // then past week 2: the rows follow, the combo shows the year again.
  f.PanelCombo.DateFinPicker->SetDate(finAnnee);
  EXPECT_EQ(std::floor(W::DateFinAbsences), finAnnee);
  EXPECT_EQ(WinListeAbsences::NombreLignesVisibles(), 2u) << "week 30 comes in";
  f.PanelCombo.DateDebutPicker->SetDate(debutAnnee);
  EXPECT_EQ(WinListeAbsences::NombreLignesVisibles(), 2u);
  EXPECT_EQ(f.PanelCombo.ComboPeriode->ItemIndex(), 0);
  f.PanelCombo.DateDebutPicker->SetDate(mardi2 + 1);
  EXPECT_EQ(std::floor(W::DateDebutAbsences), mardi2 + 1);
  EXPECT_EQ(WinListeAbsences::NombreLignesVisibles(), 1u) << "week 30 only";
  // A date before the year is kept out by the entry's bounds.
  f.PanelCombo.DateDebutPicker->SetDate(debutAnnee - 30);
  EXPECT_GE(std::floor(W::DateDebutAbsences), debutAnnee);
  f.Sortir();
  Traces::ViderListe(profs);
  W::DateDebutAbsences = debutAnnee;
  W::DateFinAbsences = finAnnee;
}

// The titles of the absences list and of the courses not ensured name the
// one teacher chosen and count several.
TEST(FicheListeAbsences, TheTitleNamesOneTeacherAndCountsSeveral) {
  EcoleGrilles e;
  TListeNumeros& profs = WinAffichage::InfosListe(2).Selection;
  Traces::ViderListe(profs);
  TFicheListeAbsences liste;
  TFicheAssure assure(true);
  const std::string nom = WinProfesseur::LibelleProfesseur(e.Dupont, 2);
  struct Cas {
    std::vector<std::uint32_t> Profs;
    std::string Debut;
  };
  for (const Cas& c : {Cas{{e.Dupont}, nom + " - "}, Cas{{e.Dupont, e.Martin}, "2 professeurs - "}}) {
    Traces::ViderListe(profs);
    for (std::uint32_t p : c.Profs) Traces::InsererTrie(p, profs);
    liste.Entrer();
    assure.Entrer();
    EXPECT_EQ(liste.PanelTitreListeAbsences->GetCaption().rfind(c.Debut, 0), 0u)
        << liste.PanelTitreListeAbsences->GetCaption();
    EXPECT_EQ(assure.PanelTitreServiceAbsents->GetCaption().rfind(c.Debut, 0), 0u)
        << assure.PanelTitreServiceAbsents->GetCaption();
    liste.Sortir();
    assure.Sortir();
  }
  Traces::ViderListe(profs);
}

// A click on a group row opens it (its two detail rows shown under it), a
// second click closes it; a click on a detail row does nothing.
TEST(FicheListeAbsences, AClickOnAGroupRowOpensAndClosesIt) {
  EcoleGrilles e;
  ASSERT_TRUE(WinMotifAbsence::AllerAuMotifAbsenceDeLibelle("Maladie"));
  const std::uint32_t motif = WinMotifAbsence::Unite().NumeroCourant();
  const auto C = [](std::int32_t g, int semaine) { return W::PlaceAbsenceDePlaceGrille(g, semaine); };
  const std::int32_t ppj = 20;
  // Monday of week 4 replaced by Martin, its Tuesday by Bernard: one group.
  ASSERT_TRUE(WinAbsence::CreerAbsence(C(0, 4), C(ppj - 1, 4), motif, e.Dupont,
                                       static_cast<std::int32_t>(e.Martin),
                                       WinMatiere::NumeroMatiereParDefaut()));
  ASSERT_TRUE(WinAbsence::CreerAbsence(C(ppj, 4), C(2 * ppj - 1, 4), motif, e.Dupont,
                                       static_cast<std::int32_t>(e.Bernard),
                                       WinMatiere::NumeroMatiereParDefaut()));
  TListeNumeros& profs = WinAffichage::InfosListe(2).Selection;
  Traces::ViderListe(profs);
  Traces::InsererTrie(e.Dupont, profs);
  const TDateTime debutAnnee = std::floor(WinPreference::InfosBaseCourante().DateDebutAnnee);
  const TDateTime finAnnee = std::floor(WinPreference::InfosBaseCourante().DateFinAnnee);
  W::DateDebutAbsences = debutAnnee;
  W::DateFinAbsences = finAnnee;
  TFicheListeAbsences f;
  f.resize(1000, 700);
  f.Entrer();
  QApplication::processEvents();
  ASSERT_EQ(WinListeAbsences::NombreLignesVisibles(), 1u);
  TXeSkinListe& l = *f.ListeServicesAbsences;
  // A click: its row selected, then the list's click event.
  const auto Cliquer = [&l](int ligne) {
    l.ViderSelection();
    ASSERT_TRUE(l.SelectionnerLigne(ligne));
    ASSERT_TRUE(l.OnClick);
    l.OnClick(*l.ListeInterne());
  };
  Cliquer(1);
  EXPECT_EQ(WinListeAbsences::NombreLignesVisibles(), 3u) << "opened";
  EXPECT_EQ(l.GetRowCount() - l.GetFixedRows(), 3);
  Cliquer(2);
  EXPECT_EQ(WinListeAbsences::NombreLignesVisibles(), 3u) << "a detail row";
  Cliquer(1);
  EXPECT_EQ(WinListeAbsences::NombreLignesVisibles(), 1u) << "closed";
  f.Sortir();
  Traces::ViderListe(profs);
}

// A change of the school year's dates brings the periods of the absence
// displays that are shown within the new dates, and their date entries with
// them; a display not shown keeps its entries until it is shown.
TEST(FicheListeAbsences, ANewSchoolYearBringsTheShownPeriodsWithinIt) {
  EcoleGrilles e;
  const TDateTime debutAnnee = std::floor(WinPreference::InfosBaseCourante().DateDebutAnnee);
  const TDateTime finAnnee = std::floor(WinPreference::InfosBaseCourante().DateFinAnnee);
  W::DateDebutAbsences = W::DateDebutStatistiques = debutAnnee;
  W::DateFinAbsences = W::DateFinStatistiques = finAnnee;
  TFicheListeAbsences liste;
  TFicheStatAbsences statistiques;
  TFicheResumeAbsence resume;
  liste.Entrer();
  statistiques.Entrer();
  ASSERT_EQ(liste.PanelCombo.DateDebutPicker->Date(), debutAnnee);
  const TDateTime resumeAvant = resume.PanelCombo.DateDebutPicker->Date();
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrYes);
  ASSERT_TRUE(WinParametreEtablissementAnneeScolaire::ChangerDates(debutAnnee + 28, finAnnee - 28));
  EXPECT_EQ(std::floor(W::DateDebutAbsences), debutAnnee + 28);
  EXPECT_EQ(std::floor(W::DateFinAbsences), finAnnee - 28);
  EXPECT_EQ(liste.PanelCombo.DateDebutPicker->Date(), debutAnnee + 28);
  EXPECT_EQ(liste.PanelCombo.DateFinPicker->Date(), finAnnee - 28);
  EXPECT_EQ(liste.PanelCombo.ComboPeriode->ItemIndex(), 0) << "the new year's item";
  EXPECT_EQ(std::floor(W::DateDebutStatistiques), debutAnnee + 28);
  EXPECT_EQ(std::floor(W::DateFinStatistiques), finAnnee - 28);
  EXPECT_EQ(statistiques.DateDebutPicker->Date(), debutAnnee + 28);
  EXPECT_EQ(statistiques.DateFinPicker->Date(), finAnnee - 28);
  EXPECT_EQ(resume.PanelCombo.DateDebutPicker->Date(), resumeAvant)
      << "the summary, not shown, is brought in when it is";
  resume.Entrer();
  EXPECT_EQ(resume.PanelCombo.DateDebutPicker->Date(), debutAnnee + 28);
  resume.Sortir();
  statistiques.Sortir();
  liste.Sortir();
}

}  // namespace
}  // namespace zem::tests
