#pragma once
// The definition of the consultation modes of a base: the state and the
// rules of the dialog in which the holder of the base gives each mode a
// password (typed twice) and its allowed features. The dialog
// (FicModeConsult) shows this state and passes on what the user does.
//
// The dialog works on copies and writes the base's parameters when it
// closes; only a click on the first mode's button (which first puts the
// defaults back into the base) and the print option change them before.
//
// Each mode moves through Off -> On (its password field enabled) -> Typed
// (its confirmation enabled) -> Complete (the confirmation matches: its
// features enabled). Closing stores a complete mode with its password and
// features, any other with no password (its stored features kept); a lone
// complete second mode moves into the first place.
//
// A password must not be empty, must not be the built-in no-password marker
// and must differ from the other mode's, so that each mode can be reached.

#include <cstdint>
#include <string>
#include <string_view>

#include "store/ModesConsultation.h"
#include "store/Secret.h"

namespace zem::WinModeConsult {

// The feature boxes of a mode, by tag (those of mode 2 carry the tag + 100).
enum TCase : int {
  CaseAbsences = 0,  // the check box of the absences group box
  CaseMotifs = 1,
  CaseAbsencesParProf = 2,
  CaseServices = 3,  // the check box of the services group box
  CaseVSProf = 4,
  CaseStructures = 5,
  CaseConseils = 6,
  CaseModifImpression = 7,  // always hidden
  CaseRencontres = 8,
  CaseImpression = 9,
  CaseDonneesPersoProf = 10,
  CaseDonneesPersoEleve = 11,
  CaseCourrierSMS = 12,
};
inline constexpr int NombreCases = 13;
inline constexpr int DecalageMode2 = 100;
// The week counts of the absences: 0 to 52.
inline constexpr std::int32_t SemainesMaximum = 52;

// The field of a feature record that the box of a tag (0 to 12) sets.
std::uint8_t& ChampDeCase(TypeFonctionnalitesConsultation& f, int tag);

struct TEtatCase {
  bool Actif = false;
  bool Coche = false;
};

// One mode: its state, its working copies and the state of its controls.
struct TEtatMode {
  bool Actif = false;
  bool Saisi = false;
  bool Complet = false;
  Secret::TTexteClair MotDePasse;
  TypeFonctionnalitesConsultation Fonctionnalites{};

  // The group box with its titles and labels, and the password field.
  bool GroupeActif = false;
  Secret::TTexteClair TextePassword;
  // The confirmation label and field.
  bool ConfirmationActive = false;
  Secret::TTexteClair TexteConfirmation;
  TEtatCase Cases[NombreCases];
  // The two week fields and their labels, and the values they show.
  bool SemainesActives = false;
  std::int32_t SemainesAvant = 0;
  std::int32_t SemainesApres = 0;
  // The button that switches the mode on or off.
  std::string TexteBouton;
  bool BoutonActif = true;
  bool BoutonVisible = true;
};

// The control that is to take the focus.
enum class TFocus { Aucun, Password, Confirmation, Fermer };

class TDialogueModes {
 public:
  TEtatMode Modes[ModesConsultation::NombreModes];
  // The state operations apply even when the state does not change.
  bool EnMiseAJour = false;
  // The close button is the default button (Return closes).
  bool FermerParDefaut = false;
  // The box of the print option without password (kept hidden).
  TEtatCase ModifImpression;
  TFocus Focus = TFocus::Aucun;
  int ModeFocus = 0;

  // Opening: the working copies from the current base, the modes shown.
  void FormCreate();
  // Closing: the modes written into the current base's parameters.
  void FormClose();

  // The password or the confirmation of mode k (0 or 1) typed by the user.
  void EditPasswordChange(int k, std::string_view texte);
  void EditConfirmChange(int k, std::string_view texte);
  // Return in the field.
  void EditPasswordKeyPress(int k);
  void EditConfirmKeyPress(int k);
  // The focus leaves the confirmation.
  void EditConfirmExit(int k);
  void ButtonModeClick(int k);
  // The user enters a field or the button of mode k: the other mode is
  // switched off unless it is complete.
  void EntrerMode(int k);
  // A feature box (its tag: mode 2's carry + 100) clicked to `coche`.
  void CheckBoxFonctionnalitesClick(int tag, bool coche);
  // A week field (tags 1 and 2 for mode 1, 3 and 4 for mode 2) set to a value.
  void UpDownClick(int tag, std::int32_t valeur);
  void CheckModifImpressionClick(bool coche);

  // The state operations.
  void ActiverMode(int k, bool actif);
  void DefinirSaisie(int k, bool saisi);
  void DefinirComplet(int k, bool complet);

 private:
  // Texts set by the dialog itself: each change runs the field's handler.
  void DefinirTextePassword(int k, std::string_view texte);
  void DefinirTexteConfirmation(int k, std::string_view texte, bool parUtilisateur);
  void ConfirmationChangee(int k, bool parUtilisateur);
  void PasswordChange(int k);
  // Why a password typed for mode k cannot be used (the key of the
  // message), or null.
  const char* RefusMotDePasse(int k, std::string_view texte) const;
  void ActualiserCases(int k);
  void ActualiserSemaines();
  void Focaliser(TFocus focus, int k);
};

void Initialiser();
void Finaliser();

}  // namespace zem::WinModeConsult
