#pragma once
// The connection of the user at start-up, on a network installation: either
// administratively, by a user code and its password checked against the
// users, or in teacher mode, as the built-in guest "INV". When no user, the
// supervisor included, has a password of his own, nobody is asked anything
// and the program connects as the code it was given.
//
// The outcome is NetUser::ConnexionEtablie and the connected user
// (Utilisateur::CodeUtilisateurConnecte, SuperviseurConnecte), which stay
// empty unless a user was identified. This unit holds the checks and the
// state of the connection dialog; the dialog (FicConnexion) only shows it.
//
// Passwords are compared upper-cased, in a time that does not depend on
// where they differ, and wiped once compared; a failed identification is
// told after a wait that grows with each failure in a row.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "store/Secret.h"

namespace zem::WinConnexion {

// The entry chosen at the last validation of the dialog (true: teacher
// mode); the dialog preselects it the next time it is made. False at start.
inline bool ChoixModeEnseignant = false;

// Makes the dialog, shows it modally and releases it (installed by the
// dialog's screen). None: as a cancelled dialog, nobody is connected.
struct TServices {
  std::function<void()> AfficherDialogue;
};
inline TServices Services;

// Whether anyone must identify himself: a user, the supervisor included,
// has a password of his own.
bool IdentificationNecessaire();

// Identifies the user at start-up: without `forcer`, when nobody must
// identify himself, connects as the code given (its first three
// characters); otherwise shows the dialog. The connected user is recorded
// (empty when nobody was identified).
void Connecter(bool forcer, std::string_view code);
// Connects as the user of the code without asking; false, and nobody
// connected, when no user has that code.
bool ConnecterSansDialogue(std::string_view code);

// The control of the dialog that is to take the focus.
enum class TFocusConnexion { Aucun, Code, MotDePasse };

// The state of the connection dialog and its decisions.
class TEtatConnexion {
 public:
  // The radio buttons: teacher entry (else administrative entry); set up
  // from ChoixModeEnseignant when the dialog is made.
  bool ModeEnseignant = false;
  // The panel of the administrative entry is enabled, its labels enabled and
  // its two entry panels visible.
  bool PanelAdminActif = true;
  // The code shown (upper-cased, at most three characters).
  std::string Code;
  TFocusConnexion Focus = TFocusConnexion::Aucun;
  // The radio buttons are being set up: their click does nothing.
  bool EnCreation = false;

  // The typed password (upper-cased) and its length, shown as stars.
  const Secret::TTexteClair& MotDePasseSaisi() const { return motDePasse_; }

  void FormCreate();
  void FormShow();
  // A click on either radio button (true: the teacher entry).
  void CBChoixDuMode(bool enseignant);
  void MiseAJourPanelVisibiliteAdministration();
  // The code typed is validated: kept upper-cased; the password comes next.
  void SaisirCode(std::string_view texte);
  // The password typed is validated: kept upper-cased.
  void SaisirMotDePasse(std::string_view texte);
  // The validation button: true when a user was identified (the dialog
  // closes with OK); otherwise it stays open, having said why.
  bool BValiderClick();

  // Checks a code and a password against the users (`invite`: the guest is
  // asked for by the teacher entry); the user found is the current user.
  bool Identifier(std::string_view code, std::string_view motDePasse, bool invite);

 private:
  Secret::TTexteClair motDePasse_;
};

void Initialiser();
void Finaliser();

}  // namespace zem::WinConnexion
