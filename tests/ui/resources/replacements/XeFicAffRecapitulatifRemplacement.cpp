// The summary of replacements display on the offscreen platform: its
// messages without a selection or without replacements, the substitutes'
// total rows, the level buttons, a click on a total row opening only that
// substitute, the teachers bold in the teachers list while it is shown, the
// period's dates kept within their bounds, the period combo, the totals'
// scroll bar moving the summary, the combo hidden in consultation mode, a
// total row's letter cell sending its substitute's letter; and nothing of
// the base written.

#include <gtest/gtest.h>

#include <QLabel>

#include <cmath>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "features/absences/WinAbsen.h"
#include "features/absences/WinAffAbsence.h"
#include "framework/Traduction.h"
#include "model/relations/WinMotifAbsence.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinAbsence.h"
#include "publish/letters/WinInfosPublipostage.h"
#include "publish/mail/XeActionPublipostageCourrier.h"
#include "store/Traces.h"
#include "store/WinFichier.h"
#include "support/ApplicationEcrans.h"
#include "ui/controls/ChaineQt.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/resources/replacements/FicAffRecapitulatifRemplacement.h"
#include "ui/resources/replacements/WinAffRecapitulatifRemplacement.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/skin/XebsSkinDateEdit.h"

namespace zem::tests {
namespace {

namespace RecapAff = WinAffRecapitulatifRemplacement;

// The small school of the grids, Dupont teaching on Tuesday (two places) and
// Thursday (one) every week, absent the first two weeks: Martin replaces
// him the first week, Bernard the second. The display is made at 1000 x 500
// pixels over the whole year; the substitutes chosen are the teachers
// selected in the teachers list.
struct EcranRecapitulatif {
  EcoleGrilles E;
  CompteurModifications Modifications;
  TFicheRecapitulatifRemplacement* Fiche = nullptr;
  TDateTime Premiere = 0, Derniere = 0;
  std::vector<std::vector<std::uint32_t>> Lettres;
  bool ReponseLettre = false;

  EcranRecapitulatif() {
    const std::int32_t ppj = WinAbsen::PlacesParJour(), s = WinAbsen::PlacesParSemaine();
    E.Cours(E.Maths, 2, AB, {{L::Professeur, E.Dupont}, {L::Classe, E.c6A}}, ppj + 2);
    E.Cours(E.Francais, 1, AB, {{L::Professeur, E.Dupont}}, 3 * ppj + 4);
    EXPECT_TRUE(WinMotifAbsence::AllerAuMotifAbsenceDeLibelle("Maladie"));
    const std::uint32_t motif = WinMotifAbsence::Unite().NumeroCourant();
    EXPECT_TRUE(WinAbsence::CreerAbsence(0, s - 1, motif, E.Dupont,
                                         static_cast<std::int32_t>(E.Martin), E.Maths));
    EXPECT_TRUE(WinAbsence::CreerAbsence(s, 2 * s - 1, motif, E.Dupont,
                                         static_cast<std::int32_t>(E.Bernard), E.Maths));
    const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    Premiere = std::floor(infos.DateDebutAnnee);
    Derniere = std::floor(infos.DateFinAnnee);
    WinAbsen::DateDebutAbsences = Premiere;
    WinAbsen::DateFinAbsences = Derniere;
    Modifications.Nombre = 0;
    // The letters' form answered here: the absences it was given kept.
    XeActionPublipostageCourrier::Services.Executer = [this](TInfosPublipostage& merge) {
      Lettres.push_back(merge.NombreSources() == 1 ? merge.Sources[0]->Elements[0]
                                                   : std::vector<std::uint32_t>{});
      return ReponseLettre;
    };
    Fiche = new TFicheRecapitulatifRemplacement;
    Fiche->resize(1000, 500);
    Fiche->PanelRecapitulatifRemplacement->setGeometry(0, 0, 1000, 500);
    Fiche->show();
  }
  ~EcranRecapitulatif() {
    Fiche->Sortir();
    delete Fiche;
    Traces::ViderListe(WinAffichage::InfosListe(2).Selection);
    RecapAff::NiveauRecapitulatif = 1;
    RecapAff::DetruireRecapitulatif();
    XeActionPublipostageCourrier::Services.Executer = nullptr;
  }
  void Selectionner(const std::vector<std::uint32_t>& professeurs) {
    TListeNumeros& s = WinAffichage::InfosListe(2).Selection;
    Traces::ViderListe(s);
    for (std::uint32_t p : professeurs) Traces::InsererTrie(p, s);
  }
  int Lignes() const {
    return Fiche->ListeRecapitulatif->GetRowCount() - Fiche->ListeRecapitulatif->GetFixedRows();
  }
  // A click on a cell of a data row (from 1) of the summary.
  void Cliquer(int colonne, int ligne) {
    TZemCustomList& l = *Fiche->ListeRecapitulatif->ListeInterne();
    const QRect r = l.CellRect(colonne, ligne + l.FixedRows() - 1);
    ASSERT_FALSE(r.isEmpty());
    Clic(l.viewport(), r.center().x(), r.center().y());
  }
  std::string Message() const { return DepuisQString(Fiche->PanelMessage->text()); }
};

TEST(FicheRecapitulatifRemplacement, MessagesTotalRowsLevelsAndOneSubstituteOpened) {
  EcranRecapitulatif e;
  TFicheRecapitulatifRemplacement& f = *e.Fiche;
  // Nobody selected: the message alone.
  f.Entrer();
  EXPECT_TRUE(f.PanelMessage->isVisible());
  EXPECT_EQ(e.Message(), Traduction::Traduire("FicAffRecapitulatifRemplacementMessageSelectionner"));
  EXPECT_TRUE(f.PanelListeRecapitulatif->isHidden());
  // The absent teacher replaced nobody: the other message.
  e.Selectionner({e.E.Dupont});
  f.Actualiser(0);
  EXPECT_TRUE(f.PanelMessage->isVisible());
  EXPECT_EQ(e.Message(), Traduction::Traduire("FicAffRecapitulatifRemplacementMessageAucun"));
  EXPECT_TRUE(f.ListeRecapitulatif->isHidden());
  // Both substitutes at level 1: their two total rows, the count in the title.
  e.Selectionner({e.E.Martin, e.E.Bernard});
  f.Actualiser(0);
  EXPECT_FALSE(f.PanelMessage->isVisible());
  EXPECT_TRUE(f.ListeRecapitulatif->isVisible());
  EXPECT_TRUE(f.ListeTotaux->isVisible());
  EXPECT_EQ(e.Lignes(), 2);
  EXPECT_EQ(f.PanelTitreRecapitulatifRemplacement->GetCaption().rfind("2 ", 0), 0u)
      << f.PanelTitreRecapitulatifRemplacement->GetCaption();
  ASSERT_NE(RecapAff::LigneVisible(1), nullptr);
  ASSERT_NE(RecapAff::LigneVisible(2), nullptr);
  EXPECT_TRUE(RecapAff::LigneVisible(1)->EstTotal);
  EXPECT_TRUE(RecapAff::LigneVisible(2)->EstTotal);
  // Bernard before Martin (names), three places each, P1+P2+Etab+Autre.
  EXPECT_EQ(RecapAff::LigneVisible(1)->NumeroRemplacant, e.E.Bernard);
  EXPECT_EQ(RecapAff::LigneVisible(1)->NombreTotal, 3);
  EXPECT_EQ(RecapAff::TotalP1() + RecapAff::TotalP2() + RecapAff::TotalEtab() +
                RecapAff::TotalAutre(),
            6);
  // The totals list stands right under the summary.
  EXPECT_EQ(f.ListeTotaux->geometry().top(), f.ListeRecapitulatif->geometry().bottom() + 1);
  // The level-2 button opens both; the level-1 button closes them.
  ASSERT_NE(f.ListeRecapitulatif->BoutonNiveau(2), nullptr);
  f.ListeRecapitulatif->BoutonNiveau(2)->click();
  EXPECT_EQ(RecapAff::NiveauRecapitulatif, 2);
  EXPECT_EQ(e.Lignes(), 6);
  f.ListeRecapitulatif->BoutonNiveau(1)->click();
  EXPECT_EQ(RecapAff::NiveauRecapitulatif, 1);
  EXPECT_EQ(e.Lignes(), 2);
  // A click on the first total row's date cell opens that substitute only;
  // a click on one of his replacement rows does nothing; a second click on
  // his total row closes him.
  e.Cliquer(2, 1);
  EXPECT_EQ(e.Lignes(), 4);
  EXPECT_TRUE(RecapAff::EstRemplacantDeploye(e.E.Bernard));
  EXPECT_FALSE(RecapAff::EstRemplacantDeploye(e.E.Martin));
  ASSERT_NE(RecapAff::LigneVisible(2), nullptr);
  EXPECT_FALSE(RecapAff::LigneVisible(2)->EstTotal);
  e.Cliquer(3, 2);
  EXPECT_EQ(e.Lignes(), 4);
  e.Cliquer(1, 1);
  EXPECT_EQ(e.Lignes(), 2);
  // The letter's column opens nobody.
  e.Cliquer(0, 1);
  EXPECT_EQ(e.Lignes(), 2);
  e.Lettres.clear();
  // The teachers list draws the substitutes of the period in bold while the
  // summary is shown.
  EXPECT_TRUE(FicAffRecapitulatifRemplacement::EstProfesseurDuRecapitulatif(e.E.Martin));
  EXPECT_TRUE(FicAffRecapitulatifRemplacement::EstProfesseurDuRecapitulatif(e.E.Bernard));
  EXPECT_FALSE(FicAffRecapitulatifRemplacement::EstProfesseurDuRecapitulatif(e.E.Dupont));
  f.Sortir();
  EXPECT_FALSE(FicAffRecapitulatifRemplacement::EstProfesseurDuRecapitulatif(e.E.Martin));
  // Nothing of the base was written.
  EXPECT_EQ(e.Modifications.Nombre, 0);
}

TEST(FicheRecapitulatifRemplacement, ThePeriodsDatesCombosAndScrolling) {
  EcranRecapitulatif e;
  TFicheRecapitulatifRemplacement& f = *e.Fiche;
  e.Selectionner({e.E.Martin, e.E.Bernard});
  struct Cas {
    const char* nom;
    TDateTime debut, fin;      // stored
    TDateTime debutVu, finVu;  // after the refresh
  };
  const TDateTime p = e.Premiere, d = e.Derniere;
  const Cas cas[] = {
      {"within the year: kept", p + 3, p + 10, p + 3, p + 10},
      {"a start past the year: its first day; an end past it: its last", d + 4, d + 9, p, d},
      {"before the year: the first day, the end the last", p - 9, p - 2, p, d},
      {"the year's last day: kept on both ends", d, d, d, d},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    WinAbsen::DateDebutAbsences = c.debut;
    WinAbsen::DateFinAbsences = c.fin;
    f.Entrer();
    EXPECT_EQ(WinAbsen::DateDebutAbsences, c.debutVu);
    EXPECT_EQ(WinAbsen::DateFinAbsences, c.finVu);
    EXPECT_EQ(std::floor(f.DateDebutPicker->Date()), c.debutVu);
    EXPECT_EQ(std::floor(f.DateFinPicker->Date()), c.finVu);
    f.Sortir();
  }
  // The combo: the whole year selected for the year's dates; a month chosen
  // sets both dates and shows them.
  WinAbsen::DateDebutAbsences = p;
  WinAbsen::DateFinAbsences = d;
  f.Entrer();
  const auto elements = WinAffAbsence::ElementsPeriode();
  ASSERT_EQ(f.ComboPeriode->count(), static_cast<int>(elements.size()));
  EXPECT_EQ(f.ComboPeriode->ItemIndex(), 0);
  const int mois = static_cast<int>(elements.size()) - 1;  // the year's last month
  f.ComboPeriode->SetItemIndex(mois);
  f.ComboPeriodeChange();
  EXPECT_EQ(WinAbsen::DateDebutAbsences, elements[static_cast<std::size_t>(mois)].Debut);
  EXPECT_EQ(WinAbsen::DateFinAbsences, d);
  EXPECT_EQ(std::floor(f.DateDebutPicker->Date()), elements[static_cast<std::size_t>(mois)].Debut);
  EXPECT_EQ(f.ComboPeriode->ItemIndex(), mois);
  // Nobody replaced in that month: the message.
  EXPECT_EQ(e.Message(), Traduction::Traduire("FicAffRecapitulatifRemplacementMessageAucun"));
  // An end typed before the start: stored, the start following; then a
  // start typed: the first week alone, Martin's only, no item of the combo.
  f.DateFinPicker->SetDate(p + 6);
  EXPECT_EQ(WinAbsen::DateFinAbsences, p + 6);
  EXPECT_EQ(WinAbsen::DateDebutAbsences, p + 6);
  f.DateDebutPicker->SetDate(p);
  EXPECT_EQ(WinAbsen::DateDebutAbsences, p);
  EXPECT_EQ(f.ComboPeriode->ItemIndex(), -1);
  EXPECT_EQ(e.Lignes(), 1);
  ASSERT_NE(RecapAff::LigneVisible(1), nullptr);
  EXPECT_EQ(RecapAff::LigneVisible(1)->NumeroRemplacant, e.E.Martin);
  // The totals' scroll bar moves the summary by the same columns.
  f.DateFinPicker->SetDate(d);
  f.resize(300, 500);
  f.PanelRecapitulatifRemplacement->setGeometry(0, 0, 300, 500);
  f.RafraichirLignes();
  f.ListeTotaux->SetLeftCol(4);
  EXPECT_EQ(f.ListeRecapitulatif->GetLeftCol(), f.ListeTotaux->GetLeftCol());
  EXPECT_GT(f.ListeRecapitulatif->GetLeftCol(), 0);
  EXPECT_EQ(e.Modifications.Nombre, 0);
}

TEST(FicheRecapitulatifRemplacement, InConsultationThePeriodComboIsHidden) {
  EcoleGrilles e;
  WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
  TFicheRecapitulatifRemplacement f;
  WinFichier::ModeAccesBase = WinFichier::ModeModification;
  EXPECT_TRUE(f.ComboPeriode->isHidden());
  EXPECT_TRUE(f.LabelComboPeriode->isHidden());
  EXPECT_FALSE(f.DateDebutPicker->isHidden());
}

// The envelope of a total row sends the letters' merge its substitute's
// absences, and whatever the form answers the absences keep their letter
// state; a replacement row's envelope cell and the consultation mode open
// no form.
TEST(FicheRecapitulatifRemplacement, ATotalRowsEnvelopeSendsItsSubstitutesLetter) {
  EcranRecapitulatif e;
  TFicheRecapitulatifRemplacement& f = *e.Fiche;
  e.Selectionner({e.E.Martin, e.E.Bernard});
  f.Entrer();
  ASSERT_EQ(e.Lignes(), 2);
  ASSERT_EQ(RecapAff::LigneVisible(1)->NumeroRemplacant, e.E.Bernard);
  // Bernard's absence: the second week's.
  ASSERT_TRUE(WinAbsence::AllerAAbsenceCouvrant(e.E.Dupont, WinAbsen::PlacesParSemaine()));
  const std::uint32_t deBernard = WinAbsence::Unite().NumeroCourant();
  for (const bool reponse : {false, true}) {
    e.ReponseLettre = reponse;
    e.Lettres.clear();
    e.Cliquer(0, 1);
    EXPECT_EQ(e.Lettres, std::vector<std::vector<std::uint32_t>>{{deBernard}}) << reponse;
    EXPECT_EQ(WinAbsence::SuiviCourrierAbsence(deBernard), 0);
    // The click sent the letter and opened nobody.
    EXPECT_EQ(e.Lignes(), 2);
  }
  // His replacement rows carry no envelope.
  e.Cliquer(2, 1);
  ASSERT_EQ(e.Lignes(), 4);
  ASSERT_FALSE(RecapAff::LigneVisible(2)->EstTotal);
  e.Lettres.clear();
  e.Cliquer(0, 2);
  EXPECT_TRUE(e.Lettres.empty());
  const std::uint8_t mode = WinFichier::ModeAccesBase;
  WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
  e.Cliquer(0, 1);
  WinFichier::ModeAccesBase = mode;
  EXPECT_TRUE(e.Lettres.empty());
  EXPECT_EQ(e.Modifications.Nombre, 0);
}

}  // namespace
}  // namespace zem::tests
