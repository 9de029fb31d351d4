/*
 * Asks which room problems to search for and keeps the answer as bits in one static byte, shared
 * by the callers through the reference Choix returns. ConfirmerProblemeSalle ticks its boxes from
 * that byte and rewrites it on Yes; Initialiser sets both bits again.
 */
#include "ui/skin/FicConfirmerPBSalle.h"

#include "ui/controls/VclForme.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XeNCheckBox.h"
#include "ui/skin/XeSkinData.h"

namespace zem::FicConfirmerPBSalle {

std::uint8_t& Choix() {
  static std::uint8_t choix = ChoixEffectif | ChoixNombreProfs;
  return choix;
}

std::int32_t ConfirmerProblemeSalle(const std::string& Titre, const std::string& LibelleEffectif,
                                    const std::string& LibelleNombreProfs, bool Afficher) {
  if (!Afficher) return mrYes;
  TXeConfirmationNCheckBox f(FenetreDeRattachement(), {XeBYes, XeBNo}, Habillage(1));
  f.SetCaption(Titre);
  f.AjouterCaseACocher(LibelleEffectif, 0, "Effectif", -1, Choix() & ChoixEffectif);
  f.AjouterCaseACocher(LibelleNombreProfs, 0, "NombreProfs", -1, Choix() & ChoixNombreProfs);
  const std::int32_t resultat = f.Executer();
  // The byte is rebuilt whole: only "Effectif" ticked gives 1, both give 3, none gives 0. Any
  // other answer keeps the former choice.
  if (resultat == mrYes)
    Choix() = static_cast<std::uint8_t>((f.EstCochee("Effectif") ? ChoixEffectif : 0) |
                                        (f.EstCochee("NombreProfs") ? ChoixNombreProfs : 0));
  return resultat;
}

void Initialiser() { Choix() = ChoixEffectif | ChoixNombreProfs; }

}  // namespace zem::FicConfirmerPBSalle
