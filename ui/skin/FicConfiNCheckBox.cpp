/*
 * Runs modal dialogs made of texts, buttons and check boxes or radio buttons, and turns the answer
 * back into the caller's variables. The public functions fill a TDemande and pass it to Demander,
 * directly or through ConfirmerAvecUneCase. Demander writes the items' final states into that
 * request whatever button closed the dialog. What reaches the caller is decided afterwards: the
 * Yes/No forms with one box or two choices keep the states on Yes, ChoisirOption on OK, while
 * ConfirmerAvecCases and InformerAvecCaseACocher copy them after any answer.
 */
#include "ui/skin/FicConfiNCheckBox.h"

#include "ui/controls/VclDialogueFenetre.h"
#include "ui/skin/XeNCheckBox.h"
#include "ui/skin/XeSkinData.h"

namespace zem {

namespace FicConfiNCheckBox {

namespace {

// What one of these dialogs shows.
struct TDemande {
  std::string TitreMessage, Message, TitreQuestion, MessageQuestion;
  std::uint8_t Genre = gmConfirmation;
  // Yes and No unless the caller sets others; the confirmations that compare the result with mrYes
  // rely on this default.
  TBoutonsMessage Boutons = BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo));
  bool Radio = false;
  std::vector<TCaseConfirmation> Elements;
};

// The dialog's buttons for those of a message (OK alone is Fermer).
TXeBoutons BoutonsDialogue(TBoutonsMessage b) {
  TXeBoutons boutons;
  const std::pair<int, int> correspondances[] = {
      {mdbYes, XeBYes},           {mdbNo, XeBNo},          {mdbCancel, XeBCancel}, {mdbOk, XeBOK},
      {mdbYesToAll, XeBYesToAll}, {mdbNoToAll, XeBNoToAll}};
  for (const auto& [message, dialogue] : correspondances)
    if (b.Contient(message)) boutons.Inclure(dialogue);
  // The test is for equality, so OK turns into Fermer only when it stands alone: ChoisirOption
  // asks for Cancel and OK, and keeps XeBOK.
  if (ValeurBoutons(b) == (1u << mdbOk)) boutons = TXeBoutons{XeBFermer};
  return boutons;
}

// Shows the dialog; its modal result, the items' states written back.
std::int32_t Demander(TDemande& d) {
  TXeCustomNCheckBox f(FenetreDeRattachement(), BoutonsDialogue(d.Boutons), Habillage(1),
                       VclDialogue::ImageDuGenre(d.Genre));
  f.SetCaption(VclDialogue::PrefixeTitre() + " - " + VclDialogue::MotDuGenre(d.Genre, d.Boutons));
  f.SetTitreMessage(d.TitreMessage);
  f.SetMessage(d.Message);
  f.SetTitreQuestion(d.TitreQuestion);
  f.SetMessageQuestion(d.MessageQuestion);
  for (std::size_t i = 0; i < d.Elements.size(); ++i) {
    // The index is the item's name, and the same text finds it again once the dialog has closed:
    // the second item is added as "1" and read back with EstCochee("1").
    const std::string nom = std::to_string(i);
    if (d.Radio)
      f.AjouterBoutonRadio(d.Elements[i].Texte, 0, nom, -1, d.Elements[i].Coche);
    else
      f.AjouterCaseACocher(d.Elements[i].Texte, 0, nom, -1, d.Elements[i].Coche);
  }
  // Subtracting the dialog's own centre gives its top left corner: a main window centred on (800,
  // 500) and a dialog of 400 by 200, whose centre is (199, 99), give (601, 401). With no visible
  // main window the position is left alone.
  if (QWidget* p = FenetrePrincipaleVisible())
    f.move(p->frameGeometry().center() - f.rect().center());
  const std::int32_t resultat = f.Executer();
  for (std::size_t i = 0; i < d.Elements.size(); ++i)
    d.Elements[i].Coche = f.EstCochee(std::to_string(i));
  return resultat;
}

// A Yes/No confirmation with one check box.
std::int32_t ConfirmerAvecUneCase(TDemande d, const std::string& LibelleCase, bool Afficher,
                                  bool& Coche) {
  if (!Afficher) return mrYes;
  d.Elements = {{LibelleCase, Coche}};
  const std::int32_t resultat = Demander(d);
  // Demander has changed only the request's copy, so after any other answer Coche stays as the
  // caller had it.
  if (resultat == mrYes) Coche = d.Elements[0].Coche;
  return resultat;
}

}  // namespace

bool ChoisirOption(const std::string& Titre, const std::string& Message, const std::string& Choix0,
                   const std::string& Choix1, int& Choix) {
  TDemande d;
  d.TitreMessage = Titre;
  d.Message = Message;
  d.Boutons = BoutonsDeValeur((1u << mdbCancel) | (1u << mdbOk));
  d.Radio = true;
  // Any value but 1 checks the first button, so exactly one of the two starts checked. With Choix
  // at 5, the first is checked; OK without a change stores 0, and Cancel leaves 5.
  d.Elements = {{Choix0, Choix != 1}, {Choix1, Choix == 1}};
  if (Demander(d) != mrOk) return false;
  Choix = d.Elements[1].Coche ? 1 : 0;
  return true;
}

std::int32_t ConfirmerAvecCases(const std::string& Texte, std::vector<TCaseConfirmation>& Cases,
                                std::uint8_t Genre, TBoutonsMessage Boutons) {
  TDemande d;
  d.Message = Texte;
  d.Genre = Genre;
  d.Boutons = Boutons;
  d.Elements = Cases;
  const std::int32_t resultat = Demander(d);
  Cases = d.Elements;
  return resultat;
}

}  // namespace FicConfiNCheckBox

using FicConfiNCheckBox::ConfirmerAvecUneCase;
using FicConfiNCheckBox::Demander;
using FicConfiNCheckBox::TDemande;

std::int32_t ConfirmerAvecCaseACocher(const std::string& Message, const std::string& LibelleCase,
                                      bool Afficher, bool& Coche) {
  TDemande d;
  d.Message = Message;
  return ConfirmerAvecUneCase(d, LibelleCase, Afficher, Coche);
}

std::int32_t ConfirmerAvecTitreEtCaseACocher(const std::string& TitreMessage,
                                             const std::string& Message,
                                             const std::string& LibelleCase, bool Afficher,
                                             bool& Coche) {
  TDemande d;
  d.TitreMessage = TitreMessage;
  d.Message = Message;
  return ConfirmerAvecUneCase(d, LibelleCase, Afficher, Coche);
}

std::int32_t ConfirmerAvecQuestionEtCaseACocher(const std::string& TitreMessage,
                                                const std::string& Message,
                                                const std::string& TitreQuestion,
                                                const std::string& MessageQuestion,
                                                const std::string& LibelleCase, bool Afficher,
                                                bool& Coche) {
  TDemande d;
  d.TitreMessage = TitreMessage;
  d.Message = Message;
  d.TitreQuestion = TitreQuestion;
  d.MessageQuestion = MessageQuestion;
  return ConfirmerAvecUneCase(d, LibelleCase, Afficher, Coche);
}

std::int32_t ConfirmerChoixVraiFaux(const std::string& TitreMessage, const std::string& Message,
                                    const std::string& TitreQuestion,
                                    const std::string& MessageQuestion,
                                    const std::string& LibelleVrai, const std::string& LibelleFaux,
                                    bool Afficher, bool& Valeur) {
  if (!Afficher) return mrYes;
  TDemande d;
  d.TitreMessage = TitreMessage;
  d.Message = Message;
  d.TitreQuestion = TitreQuestion;
  d.MessageQuestion = MessageQuestion;
  d.Radio = true;
  // The two states are opposite, so reading the first button is enough afterwards. With Valeur
  // false the second starts checked; choosing the first and answering Yes makes Valeur true.
  d.Elements = {{LibelleVrai, Valeur}, {LibelleFaux, !Valeur}};
  const std::int32_t resultat = Demander(d);
  if (resultat == mrYes) Valeur = d.Elements[0].Coche;
  return resultat;
}

std::int32_t InformerAvecCaseACocher(const std::string& Message, const std::string& LibelleCase,
                                     bool Afficher, bool& Coche) {
  // A box already ticked silences the message: a caller passing the same variable each time sees
  // it shown until the user ticks the box.
  if (!Afficher || Coche) return mrOk;
  TDemande d;
  d.Message = Message;
  d.Genre = gmInformation;
  d.Boutons = BoutonsDeValeur(1u << mdbOk);
  d.Elements = {{LibelleCase, Coche}};
  const std::int32_t resultat = Demander(d);
  Coche = d.Elements[0].Coche;
  return resultat;
}

}  // namespace zem
