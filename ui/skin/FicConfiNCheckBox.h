#pragma once
// The confirmations and informations with check boxes or a choice: each
// shows a skinned dialog (a confirmation's picture, its texts, its items
// and its buttons) and gives back the modal result and the items' states.
// A confirmation not shown answers Yes at once and changes nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/noyau/VclDialogue.h"

namespace zem {

// A check box of ConfirmerAvecCases: its text and its state, given back.
struct TCaseConfirmation {
  std::string Texte;
  bool Coche = false;
};

// Yes/No with a check box under the message, ticked as Coche says; on Yes,
// Coche takes the box's state.
std::int32_t ConfirmerAvecCaseACocher(const std::string& Message, const std::string& LibelleCase,
                                      bool Afficher, bool& Coche);
// The same with a bold title above the message.
std::int32_t ConfirmerAvecTitreEtCaseACocher(const std::string& TitreMessage,
                                             const std::string& Message,
                                             const std::string& LibelleCase, bool Afficher,
                                             bool& Coche);
// The same with a bold title, the message, a bold question title and the
// question.
std::int32_t ConfirmerAvecQuestionEtCaseACocher(
    const std::string& TitreMessage, const std::string& Message, const std::string& TitreQuestion,
    const std::string& MessageQuestion, const std::string& LibelleCase, bool Afficher, bool& Coche);
// Yes/No with a choice between two radio buttons (true, false), the one of
// Valeur checked first; on Yes, Valeur takes the choice.
std::int32_t ConfirmerChoixVraiFaux(const std::string& TitreMessage, const std::string& Message,
                                    const std::string& TitreQuestion,
                                    const std::string& MessageQuestion,
                                    const std::string& LibelleVrai, const std::string& LibelleFaux,
                                    bool Afficher, bool& Valeur);
// An information with a check box (a "do not show again"): shown only when
// Afficher and the box is not ticked yet; Coche takes the box's state.
std::int32_t InformerAvecCaseACocher(const std::string& Message, const std::string& LibelleCase,
                                     bool Afficher, bool& Coche);

namespace FicConfiNCheckBox {

// A dialog of two choices (radio buttons) with a title and a message,
// Valider and Annuler; true when validated, and then Choix (0 or 1, the
// choice checked first) takes the one chosen.
bool ChoisirOption(const std::string& Titre, const std::string& Message, const std::string& Choix0,
                   const std::string& Choix1, int& Choix);
// A message of that kind with check boxes and those buttons; the boxes'
// states are given back whatever the answer.
std::int32_t ConfirmerAvecCases(const std::string& Texte, std::vector<TCaseConfirmation>& Cases,
                                std::uint8_t Genre, TBoutonsMessage Boutons);

}  // namespace FicConfiNCheckBox
}  // namespace zem
