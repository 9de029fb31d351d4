/*
 * Asks a Yes or No question in a skinned box and shortens a path so that it fits one line of the
 * box's message. The opening of bases reaches both through pointers in WinFichier::Services, set
 * by Initialiser and cleared by Finaliser.
 */
#include "ui/store/FicConfirmationModeOuverture.h"

#include "store/WinFichier.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/controls/VclForme.h"
#include "ui/skin/XeEcrireTexte.h"
#include "ui/skin/XeNCheckBox.h"
#include "ui/skin/XeSkinData.h"

namespace zem::FicConfirmationModeOuverture {

std::int32_t Confirmer(const std::string& Titre, const std::string& Message,
                       const std::string& Question) {
  TXeConfirmationNCheckBox f(FenetreDeRattachement(), {XeBYes, XeBNo}, Habillage(1));
  f.setObjectName(QStringLiteral("FicheConfirmationModeOuverture"));
  f.SetCaption(Titre);
  f.SetLargeur(LargeurLigne + 2 * TCasesMessage::Marge);
  f.SetMessage(Message);
  f.SetTitreQuestion(Question);
  if (QWidget* p = FenetrePrincipaleVisible())
    f.move(p->frameGeometry().center() - f.rect().center());
  // Whatever else ends the box is turned into No, so callers have two answers to handle.
  return f.Executer() == mrYes ? mrYes : mrNo;
}

std::string CheminAffiche(const std::string& Chemin, const std::string& Motif) {
  const QFont police = Habillage(1)->Police();
  // If the blanks and Motif measure 118 pixels, the path gets 418 - 118 = 300.
  const int largeur = LargeurLigne - TXeRetaillageObjet::LargeurTexte(police, "   " + Motif);
  return XeEcrireTexte::RaccourcirChemin(Chemin, police, largeur);
}

void Initialiser() {
  WinFichier::Services.ConfirmerModeOuverture = &Confirmer;
  WinFichier::Services.CheminConfirmationModeOuverture = &CheminAffiche;
}

void Finaliser() {
  WinFichier::Services.ConfirmerModeOuverture = nullptr;
  WinFichier::Services.CheminConfirmationModeOuverture = nullptr;
}

}  // namespace zem::FicConfirmationModeOuverture
