/*
 * Decides who is connected at start-up and keeps the state behind the connection dialog. Connecter
 * either connects directly by code or clears the connected user and shows the dialog, whose
 * validation goes through BValiderClick to Identifier. Identifier moves the current user of the
 * shared user list, and the password checks read that current user, so the search by code must
 * come first. The failure counter is shared by successive dialogs and starts afresh on a success,
 * at start-up and at shutdown.
 */
#include "store/WinConnexion.h"

#include "framework/Codage.h"
#include "framework/Crochets.h"
#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "store/NetUser.h"
#include "store/Utilisateur.h"
#include "store/WinFichier.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::WinConnexion {

namespace {

const Traduction::TTexte TextesConnexion[] = {
    {"FicConnexionTitre", "Connexion"},
    {"FicConnexionChoixEntree", "Identification"},
    {"FicConnexionModeEnseignant", "Mode enseignant"},
    {"FicConnexionCode", "Code"},
    {"FicConnexionMotDePasse", "Mot de passe"},
    {"FicConnexionUtilisateurInconnu", "Aucun utilisateur n'a ce code."},
    {"FicConnexionMotDePasseIncorrect", "Le mot de passe est incorrect."},
    {"WinConstAnnuler", "Annuler"},
    {"WinConstValider", "Valider"},
};

// The longest code and the longest password typed.
constexpr std::size_t LongueurCode = 3;
constexpr std::size_t LongueurMotDePasse = 32;

// Made on first use and kept outside the dialog's state, so closing and reopening the dialog does
// not reset the row of failures.
Secret::TEchecs& Echecs() {
  static Secret::TEchecs echecs;
  return echecs;
}

// The current user has a password of his own (the no-password marker is none).
bool APasseCourant() {
  // Without a user list there is no password to ask for, and the answer is false.
  const TMotDePasse* m =
      Utilisateur::Utilisateurs ? Utilisateur::Utilisateurs->MotDePasse : nullptr;
  return m && !Utilisateur::EstSansMotDePasse(m->Code());
}

Secret::TTexteClair EnMajuscules(std::string_view texte) {
  return Secret::TTexteClair(MajusculesAnsi(texte));
}

}  // namespace

bool IdentificationNecessaire() {
  // The callback ignores its argument and looks at the current user, so it relies on the walk
  // making each visited user the current one.
  return Utilisateur::ParcourirUtilisateurs([](void*) { return APasseCourant(); }, nullptr);
}

void Connecter(bool forcer, std::string_view code) {
  // A longer code is cut, "ABCD" to "ABC"; a shorter one is kept whole.
  code = code.substr(0, LongueurCode);
  if (!forcer && !IdentificationNecessaire()) {
    ConnecterSansDialogue(code);
    return;
  }
  // Cleared before the dialog opens, so that cancelling it, or having no dialog installed, does
  // not leave an earlier user connected.
  Utilisateur::CodeUtilisateurConnecte = "";
  NetUser::ConnexionEtablie = false;
  if (Services.AfficherDialogue) Services.AfficherDialogue();
  // A dialog cancelled after a refused code leaves nobody connected.
  NetUser::NoterUtilisateurConnecte();
}

bool ConnecterSansDialogue(std::string_view code) {
  NetUser::ConnexionEtablie = Utilisateur::AllerAUtilisateurDeCode(code.substr(0, LongueurCode));
  NetUser::NoterUtilisateurConnecte();
  return NetUser::ConnexionEtablie;
}

// ---------------------------------------------------------------------------
// The dialog's state

void TEtatConnexion::FormCreate() {
  // Guards the set-up of the radio buttons, whose click handler returns at once meanwhile; the
  // panel is therefore updated explicitly afterwards.
  EnCreation = true;
  ModeEnseignant = ChoixModeEnseignant;
  EnCreation = false;
  MiseAJourPanelVisibiliteAdministration();
}

void TEtatConnexion::FormShow() {
  Code.clear();
  motDePasse_.Vider();
  Focus = PanelAdminActif ? TFocusConnexion::Code : TFocusConnexion::Aucun;
}

void TEtatConnexion::CBChoixDuMode(bool enseignant) {
  if (EnCreation) return;
  ModeEnseignant = enseignant;
  MiseAJourPanelVisibiliteAdministration();
  if (PanelAdminActif) Focus = TFocusConnexion::Code;
}

void TEtatConnexion::MiseAJourPanelVisibiliteAdministration() {
  PanelAdminActif = !ModeEnseignant;
  // Clearing the code matters for more than display: BValiderClick tests it first, and a leftover
  // code would be identified instead of the guest.
  if (ModeEnseignant) {
    Code.clear();
    motDePasse_.Vider();
  }
}

void TEtatConnexion::SaisirCode(std::string_view texte) {
  Code = MajusculesAnsi(texte.substr(0, LongueurCode));
  Focus = TFocusConnexion::MotDePasse;
}

void TEtatConnexion::SaisirMotDePasse(std::string_view texte) {
  motDePasse_ = EnMajuscules(texte.substr(0, LongueurMotDePasse));
}

bool TEtatConnexion::BValiderClick() {
  NetUser::ConnexionEtablie = false;
  // The choice is kept even if the identification below fails.
  ChoixModeEnseignant = ModeEnseignant;
  WinFichier::ModeEnseignant = ModeEnseignant;
  // A typed code takes precedence; without one, teacher mode identifies the guest, and
  // administrative mode identifies nobody.
  if (!Code.empty())
    NetUser::ConnexionEtablie = Identifier(Code, motDePasse_.Texte(), false);
  else if (ModeEnseignant)
    NetUser::ConnexionEtablie = Identifier("INV", Utilisateur::MotDePasseParDefaut, true);
  return NetUser::ConnexionEtablie;
}

bool TEtatConnexion::Identifier(std::string_view code, std::string_view motDePasse, bool invite) {
  // Shared ending of a refusal: counts the failure, shows the reason, puts the focus on the field
  // to correct and returns false.
  const auto refuser = [this](const char* cle, TFocusConnexion focus) {
    Echecs().Echec();
    VclDialogue::AfficherMessage(true, Traduction::Traduire(cle), "", gmInformation,
                                 BoutonsDeValeur(1u << mdbOk));
    Focus = focus;
    return false;
  };
  // A guest code typed by hand is answered like an unknown one; only the teacher entry passes
  // `invite`. The search moves the current user even when the password is refused afterwards.
  if (!Utilisateur::AllerAUtilisateurDeCode(code.substr(0, LongueurCode)) ||
      (Utilisateur::EstInviteCourant() && !invite))
    return refuser("FicConnexionUtilisateurInconnu", TFocusConnexion::Code);
  // A user with no password of his own is accepted on the code alone.
  if (APasseCourant()) {
    const Secret::TTexteClair clair(Utilisateur::Utilisateurs->MotDePasse->ValeurClaire());
    // Both sides are put in capitals, so "Abc" matches a stored "aBC".
    if (!Secret::Egaux(EnMajuscules(motDePasse).Texte(), EnMajuscules(clair.Texte()).Texte()))
      return refuser("FicConnexionMotDePasseIncorrect", TFocusConnexion::MotDePasse);
  }
  Echecs().Succes();
  return true;
}

void Initialiser() {
  Crochets::Declarer("WinConnexion::Services", "zem_store", Services,
                     {ZEM_CROCHET(TServices, AfficherDialogue, "FicConnexion")});
  Traduction::AjouterTextes(TextesConnexion);
  ChoixModeEnseignant = false;
  Echecs() = Secret::TEchecs();
}

void Finaliser() {
  // Drops the dialog function, after which Connecter can no longer call into the screen that
  // installed it.
  Services.AfficherDialogue = nullptr;
  Echecs() = Secret::TEchecs();
}

}  // namespace zem::WinConnexion
