/*
 * Builds the extraction's text dialog and connects its screens to the logic through hooks.
 * Initialiser fills the two questions WinExtra asks through its Services and hands WinExtra's
 * whole-year extraction to FicPeriodes; Finaliser sets the same three hooks back to null. WinExtra
 * checks both questions before asking them, so without them its room-problem search and its family
 * naming end with nothing changed.
 */
#include "ui/grids/extraction/FicExtraEcrans.h"

#include <QLabel>

#include "calendar/ecrans/FicPeriodes.h"
#include "framework/Traduction.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/VclForme.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/grids/extraction/WinExtra.h"
#include "ui/skin/FicConfirmerPBSalle.h"
#include "ui/skin/XeBoiteDeDialogue.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XebsSkinEdit.h"

namespace zem::FicExtraEcrans {

bool SaisirTexte(const std::string& titre, const std::string& invite, std::string& texte,
                 int longueur) {
  TXeCustomBoiteDeDialogue d(FenetreDeRattachement(), {XeBCancel, XeBOK}, Habillage(1));
  d.setObjectName(QStringLiteral("SaisieTexte"));
  d.SetCaption(titre);
  auto* libelle = new QLabel(VersQString(invite), d.Contenu());
  libelle->setObjectName(QStringLiteral("LabelInvite"));
  libelle->setGeometry(10, 8, 300, 18);
  auto* saisie = new TXebsSkinEdit(d.Contenu());
  saisie->setObjectName(QStringLiteral("EditTexte"));
  saisie->setGeometry(10, 30, 300, 22);
  saisie->SetMaxLength(longueur);
  saisie->SetText(texte);
  // The prefilled text starts selected, so typing replaces it at once.
  saisie->selectAll();
  saisie->setFocus();
  d.SetClientWidth(320);
  d.SetClientHeight(62);
  // A cancelled dialog returns before the assignment, so the caller's text keeps its value.
  if (d.Executer() != mrOk) return false;
  texte = saisie->Text();
  return true;
}

void Initialiser() {
  WinExtra::Services.ConfirmerProblemeSalle = [](bool& effectif, bool& nombreProfesseurs) {
    if (FicConfirmerPBSalle::ConfirmerProblemeSalle(
            Traduction::Traduire("WinExtraConfirmerPBSalleCaption"),
            Traduction::Traduire("WinExtraConfirmerPBSalleChoixEffectif"),
            Traduction::Traduire("WinExtraConfirmerPBSalleChoixNombreProf"), true) != mrYes)
      return false;
    // The two choices are separate bits of one value, so either, both or neither can come back
    // true after a Yes.
    effectif = (FicConfirmerPBSalle::Choix() & FicConfirmerPBSalle::ChoixEffectif) != 0;
    nombreProfesseurs = (FicConfirmerPBSalle::Choix() & FicConfirmerPBSalle::ChoixNombreProfs) != 0;
    return true;
  };
  WinExtra::Services.SaisirTexte = [](const std::string& titre, const std::string& invite,
                                      std::string& texte) {
    return SaisirTexte(titre, invite, texte);
  };
  FicPeriodes::Services.ExtraireCours = WinExtra::ExtraireCoursSurAnneeComplete;
}

void Finaliser() {
  WinExtra::Services.ConfirmerProblemeSalle = nullptr;
  WinExtra::Services.SaisirTexte = nullptr;
  FicPeriodes::Services.ExtraireCours = nullptr;
}

}  // namespace zem::FicExtraEcrans
