#include "print/plannings/FicPrPlanningPoleDisciplinaire.h"

#include <QEvent>

#include "framework/Traduction.h"
#include "model/relations/WinPoleDisciplinaire.h"
#include "model/relations/WinRelationProfPoleDisciplinaire.h"
#include "print/framework/ParametresPlannings.h"
#include "print/plannings/WinImpression.h"
#include "print/plannings/WinPrPla.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {
namespace {

namespace PP = ParametresPlannings;

const Traduction::TTexte TextesFicPrPlanningPoleDisciplinaire[] = {
    {"FicPrPlanningPoleDisciplinaireImpression", "Impression du planning du pôle disciplinaire"},
    {"FicAffPlanningPoleDisciplinaireProfesseurs", "Professeurs du pôle"},
    {"FicpparmHeure", "Heures"},
};

}  // namespace

TFichePrPlanningPoleDisciplinaire::TFichePrPlanningPoleDisciplinaire(QWidget* owner)
    : TFicheImprimerPlannings(owner) {
  setObjectName(QStringLiteral("FichePrPlanningPoleDisciplinaire"));
  SetCaption(Traduction::Traduire("FicPrPlanningPoleDisciplinaireImpression"));
  // The run prints the pole's teachers: no data to choose.
  GroupBoxChoix->hide();
  RadioButtonHeureAxeHorizontal->SetCaption(Traduction::Traduire("FicpparmHeure"));
  RadioButtonRessourceAxeHorizontal->SetCaption(
      Traduction::Traduire("FicAffPlanningPoleDisciplinaireProfesseurs"));
  // The planning window's rule counts the poles of the list; the pole's own
  // counts its teachers, after every tick of a day.
  for (TXeSkinCheckBox* j : {LundiPlanning, MardiPlanning, MercrediPlanning, JeudiPlanning,
                             VendrediPlanning, SamediPlanning, DimanchePlanning}) {
    auto cocher = j->OnClick;
    j->OnClick = [this, cocher](TXeCustomCBRB& s) {
      if (cocher) cocher(s);
      ActiverBoutons();
    };
  }
  ActiverBoutons();
}

void TFichePrPlanningPoleDisciplinaire::ActiverBoutons() {
  bool jour = false;
  for (int d = 1; d <= 7; ++d) jour = jour || PP::Parametres.Jour(d, 0) != 0;
  const bool professeurs =
      WinRelationProfPoleDisciplinaire::NombreDeProfesseursDuPole(
          WinPoleDisciplinaire::PoleDisciplinaireSelectionne) != 0;
  BtnImprimerPlanning->setEnabled(professeurs && jour);
  BtnPrevoir->setEnabled(BtnImprimerPlanning->isEnabled());
}

bool TFichePrPlanningPoleDisciplinaire::event(QEvent* e) {
  const bool r = TFicheImprimerPlannings::event(e);
  // The activation applies the planning window's rule; the pole's follows.
  if (e->type() == QEvent::WindowActivate) ActiverBoutons();
  return r;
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
