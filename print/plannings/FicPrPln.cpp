/*
 * Prints the planning of courses that do not take place by lending the classes' slot of the
 * planning settings to the absence settings. TEchangePlanningAbsences saves the planning settings,
 * fills the slot and later takes the changes back; the window is built on top of it, hides what
 * has no meaning here and keeps the sheet at one grid. The exchange ends with the modal loop,
 * before the window itself is freed.
 */
#include "print/plannings/FicPrPln.h"

#include <QLabel>

#include "framework/Traduction.h"
#include "model/relations/WinPreference.h"
#include "print/plannings/ParametresPlanningAbsences.h"
#include "print/plannings/WinImpression.h"
#include "print/plannings/WinPrSp1.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XebsSkinComboBox.h"

namespace zem {
namespace {

namespace PP = ParametresPlannings;
namespace PA = ParametresPlanningAbsences;

// The classes' slot of the planning settings.
constexpr std::size_t Classes = 1;

const Traduction::TTexte TextesFicPrPln[] = {
    {"FicPlannImpressionCoursNayantPasLieu", "Impression des cours n'ayant pas lieu"},
    {"WinConstClasses", "Classes"},
    {"FicpparmHeure", "Heures"},
    {"FicPlannPlageImpression", "Plage d'impression"},
};

}  // namespace

TEchangePlanningAbsences::TEchangePlanningAbsences()
    : sauvegarde_(PP::Parametres), genre_(PP::GenrePlanning) {
  PP::GenrePlanning = static_cast<std::uint8_t>(Classes);
  PA::VersPlanning(PA::Parametres, PP::Parametres, Classes);
  // One day, the first worked: the window's layout of the days on one page
  // is then a single grid, and its rule of a ticked day holds.
  const TypeInfosBase& b = WinPreference::InfosBaseCourante();
  int premier = 1;
  // Going down, the last day assigned is the earliest one worked: with days 2 to 6 open, premier
  // ends at 2. With none open it stays at 1.
  for (int d = 7; d >= 1; --d)
    if (b.JoursOuvres[d - 1] != 0) premier = d;
  for (int d = 1; d <= 7; ++d) PP::Parametres.Jour(d, Classes) = d == premier;
}

TEchangePlanningAbsences::~TEchangePlanningAbsences() { Reprendre(); }

void TEchangePlanningAbsences::Reprendre() {
  // ShowModal and the destructor both come here. A second pass would copy the restored planning
  // settings over the absence settings.
  if (repris_) return;
  repris_ = true;
  // Has to come before the restore, which overwrites the slot holding the window's changes.
  PA::DepuisPlanning(PP::Parametres, Classes, PA::Parametres);
  PP::Parametres = sauvegarde_;
  PP::GenrePlanning = genre_;
}

TFicheImprimerPlAbs::TFicheImprimerPlAbs(QWidget* owner)
    : TFicheImprimerPlanningsRestreinte([] { return true; }, owner) {
  setObjectName(QStringLiteral("FicheImprimerPlAbs"));
  SetCaption(Traduction::Traduire("FicPlannImpressionCoursNayantPasLieu"));
  RadioButtonHeureAxeHorizontal->SetCaption(Traduction::Traduire("FicpparmHeure"));
  RadioButtonRessourceAxeHorizontal->SetCaption(Traduction::Traduire("WinConstClasses"));
  GroupBoxJours->SetCaption(Traduction::Traduire("FicPlannPlageImpression"));
  // The day is the display's; one grid a page; the parts as the display
  // shows them.
  for (QWidget* w : std::initializer_list<QWidget*>{
           LundiPlanning, MardiPlanning, MercrediPlanning, JeudiPlanning, VendrediPlanning,
           SamediPlanning, DimanchePlanning, GroupBoxCoursAImprimer, JourParPage, UnTableau, NbBloc,
           NomPeriodeDansTitre, ContenirClasseSite, PanelRadioBtn1,
           ContenirClasseLibellePartieComplet})
    w->hide();
  // The label is found by its text, so the comparison uses the caption in the current language.
  const std::string grilles = Traduction::Traduire("FicPlannGrillesParPage");
  for (QLabel* l : NbBloc->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
    if (DepuisQString(l->text()) == grilles) l->hide();
  // A choice of the orientation or of the axis lays the sheet out for one
  // grid.
  for (TXeRadioButton* r : {BtnPaysagePlanning, BtnPortraitPlanning, RadioButtonHeureAxeHorizontal,
                            RadioButtonRessourceAxeHorizontal}) {
    auto choisir = r->OnClick;
    r->OnClick = [this, choisir](TXeCustomCBRB& s) {
      // Both controls are hidden, so the user cannot reset them. They are set before the inherited
      // handler runs, which then finds one grid, and the box is unticked without setting off its
      // own handler.
      NbBloc->SetItemIndex(0);
      if (JourParPage->Checked()) JourParPage->SetCheckedSansNotification(false);
      if (choisir) choisir(s);
    };
  }
}

int TFicheImprimerPlAbs::ShowModal() {
  const int r = TFicheImprimerPlanningsRestreinte::ShowModal();
  // Done here rather than left to the destructor, so the planning settings are back even while the
  // window object still exists.
  Reprendre();
  return r;
}

namespace FicPrPln {

void Installer() {
  WinImpression::DefinirFenetre(
      &WinImpression::ImprimerPlanningsAbsences,
      {FabriqueFenetre<TFicheImprimerPlAbs>([](TFicheImprimerPlAbs&, std::int32_t) {},
                                            [](TFicheImprimerPlAbs& f) { return f.ShowModal(); }),
       [] { WinPrSp1::ImprimerPlanningAbsences(); }});
}

void Initialiser() {
  Traduction::AjouterTextes(TextesFicPrPln);
  Installer();
}

}  // namespace FicPrPln

}  // namespace zem
