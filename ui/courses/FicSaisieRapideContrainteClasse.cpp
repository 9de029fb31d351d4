/*
 * Variant of the quick-entry window that differs from its base only in its texts and object name.
 * Controls, layout and the numbering of choices are inherited, and SaisirRapidement follows the
 * same sequence: construct, Preparer, ShowModal, Choix.
 */
#include "ui/courses/FicSaisieRapideContrainteClasse.h"

#include "framework/Traduction.h"
#include "ui/controls/VclForme.h"

namespace zem {

namespace {

// The base constructor looks up its suffixes under this prefix, so a suffix added there needs an
// entry here as well.
const Traduction::TTexte TextesSaisieRapideClasse[] = {
    {"FicSaisieRapideContrainteClasseSaisieRapide", "Saisie rapide"},
    {"FicSaisieRapideContrainteClasseIncompatibilites", "Incompatibilités"},
    {"FicSaisieRapideContrainteClasseBtnValiser", "Valider"},
    {"FicSaisieRapideContrainteClasseBtnAnnuler", "Annuler"},
    {"FicSaisieRapideContrainteClasseAffecter", "Affecter"},
    {"FicSaisieRapideContrainteClasseEnlever", "Enlever"},
    {"FicSaisieRapideContrainteClasseTout", "à tous les couples de matières"},
    {"FicSaisieRapideContrainteClasseSelection", "aux couples sélectionnés"},
};

}  // namespace

TFicheSaisieRapideContrainteClasse::TFicheSaisieRapideContrainteClasse(QWidget* owner)
    : TFicheSaisieRapideContrainte("FicSaisieRapideContrainteClasse", owner) {
  setObjectName(QStringLiteral("FicheSaisieRapideContrainteClasse"));
}

namespace FicSaisieRapideContrainteClasse {

int SaisirRapidement(const std::string& titre, int preChoix, bool avecSelection) {
  TFicheSaisieRapideContrainteClasse fiche(FenetreDeRattachement());
  fiche.Preparer(titre, preChoix, avecSelection);
  return fiche.ShowModal() == mrOk ? fiche.Choix() : -1;
}

void Initialiser() { Traduction::AjouterTextes(TextesSaisieRapideClasse); }

}  // namespace FicSaisieRapideContrainteClasse
}  // namespace zem
