/*
 * Sets up the planning window for the teachers of a disciplinary pole and registers it with its
 * run. The window works on slot 0 of the shared planning settings. PolePermis is handed to the
 * base class, which enables the run buttons by it, while a click on a layout or day control passes
 * through the inherited handler and then DisposerJours, which recomputes the grids on the sheet.
 */
#include "print/plannings/FicPrPlanningPoleDisciplinaire.h"

#include <initializer_list>

#include "framework/Traduction.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPoleDisciplinaire.h"
#include "model/relations/WinRelationProfPoleDisciplinaire.h"
#include "model/resources/WinCalendrier.h"
#include "print/framework/ParametresPlannings.h"
#include "print/framework/VclPrevi.h"
#include "print/plannings/WinImpression.h"
#include "print/plannings/WinPrPla.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinGroupBox.h"

namespace zem {
namespace {

namespace PP = ParametresPlannings;

const Traduction::TTexte TextesFicPrPlanningPoleDisciplinaire[] = {
    {"FicPrPlanningPoleDisciplinaireImpression", "Impression du planning du pôle disciplinaire"},
    {"FicAffPlanningPoleDisciplinaireProfesseurs", "Professeurs du pôle"},
    {"FicpparmHeure", "Heures"},
};

// Something to print: the pole has a teacher and a day is ticked.
bool PolePermis() {
  bool jour = false;
  for (int d = 1; d <= 7; ++d) jour = jour || PP::Parametres.Jour(d, 0) != 0;
  // With no day ticked the teachers are not counted at all.
  return jour && WinRelationProfPoleDisciplinaire::NombreDeProfesseursDuPole(
                     WinPoleDisciplinaire::PoleDisciplinaireSelectionne) != 0;
}

}  // namespace

TFichePrPlanningPoleDisciplinaire::TFichePrPlanningPoleDisciplinaire(QWidget* owner)
    : TFicheImprimerPlanningsRestreinte(PolePermis, owner) {
  setObjectName(QStringLiteral("FichePrPlanningPoleDisciplinaire"));
  SetCaption(Traduction::Traduire("FicPrPlanningPoleDisciplinaireImpression"));
  RadioButtonHeureAxeHorizontal->SetCaption(Traduction::Traduire("FicpparmHeure"));
  RadioButtonRessourceAxeHorizontal->SetCaption(
      Traduction::Traduire("FicAffPlanningPoleDisciplinaireProfesseurs"));
  for (TXeCustomCBRB* c : std::initializer_list<TXeCustomCBRB*>{
           BtnPaysagePlanning, BtnPortraitPlanning, RadioButtonHeureAxeHorizontal,
           RadioButtonRessourceAxeHorizontal, JourParPage, UnTableau, LundiPlanning, MardiPlanning,
           MercrediPlanning, JeudiPlanning, VendrediPlanning, SamediPlanning, DimanchePlanning}) {
    // Kept by value: calling c->OnClick from inside the new handler would call itself without end.
    // For a day box this is already the base class's wrapper, which refreshes the run buttons.
    auto choisir = c->OnClick;
    c->OnClick = [this, choisir](TXeCustomCBRB& s) {
      if (choisir) choisir(s);
      DisposerJours();
    };
  }
  // No click has happened yet, so the first layout is asked for here.
  DisposerJours();
  AfficherPeriodes();
}

void TFichePrPlanningPoleDisciplinaire::AfficherPeriodes() {
  const bool periodes = WinPeriode::NombreDePeriodes() >= 2;
  // With two periods, one calendar and a single week selected, this group is hidden while the
  // period's name in the title can still be chosen.
  GroupBoxCoursAImprimer->setVisible(periodes && WinCalendrier::NombreDeCalendriers() >= 1 &&
                                     WinDomaine::SemainesSelectionnees == WinDomaine::AnneeComplete);
  NomPeriodeDansTitre->setVisible(periodes);
}

void TFichePrPlanningPoleDisciplinaire::DisposerJours() {
  TypeParametresPlannings& s = PP::Parametres;
  const bool portrait = s.Portrait[0] != 0;
  // True when exactly one of the two holds: hours across with portrait gives false, teachers
  // across with portrait gives true.
  const bool possible = (s.HeuresEnAbscisse[0] != 0) != portrait;
  const bool tous = JourParPage->Checked();
  UnTableau->setEnabled(tous && possible);
  // Without all days on one page, the grid counts stay as they are.
  if (!tous) return;
  std::int32_t jours = 0;
  for (int d = 1; d <= 7; ++d) jours += s.Jour(d, 0) != 0;
  // GrilleUnique is masked, not cleared, so the choice counts again when the sheet allows it.
  const PP::TGrillesFeuille g =
      PP::DisposerJoursSurUnePage(jours, possible && s.GrilleUnique[0] != 0, portrait);
  s.NombreX[0] = g.X;
  s.NombreY[0] = g.Y;
  // The preview gets the same counts as the settings, so that both show one layout.
  Visualisation1->SetNombreX(g.X);
  Visualisation1->SetNombreY(g.Y);
}

namespace FicPrPlanningPoleDisciplinaire {

void Installer() {
  WinImpression::DefinirFenetre(
      &WinImpression::ImprimerPlanningsPoles,
      {FabriqueFenetre<TFichePrPlanningPoleDisciplinaire>(
           [](TFichePrPlanningPoleDisciplinaire&, std::int32_t) {},
           [](TFichePrPlanningPoleDisciplinaire& f) { return f.ShowModal(); }),
       [] { WinPrPla::ImprimerPlannings(); }});
}

void Initialiser() {
  Traduction::AjouterTextes(TextesFicPrPlanningPoleDisciplinaire);
  Installer();
}

}  // namespace FicPrPlanningPoleDisciplinaire

}  // namespace zem
