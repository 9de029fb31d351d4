#include "print/plannings/FicPrPlanningPoleDisciplinaire.h"

#include "framework/Traduction.h"
#include "model/relations/WinPoleDisciplinaire.h"
#include "model/relations/WinRelationProfPoleDisciplinaire.h"
#include "print/framework/ParametresPlannings.h"
#include "print/plannings/WinImpression.h"
#include "print/plannings/WinPrPla.h"
#include "ui/skin/XeCBRB.h"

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
