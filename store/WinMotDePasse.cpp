/*
 * Turns a typed consultation password into the mode it opens. Valider tries the base's two coded
 * passwords through VerifierMotDePasse, then records the outcome in the failure state that
 * Initialiser and Finaliser reset.
 */
#include "store/WinMotDePasse.h"

#include "framework/Traduction.h"
#include "store/ModesConsultation.h"
#include "store/Secret.h"
#include "store/Utilisateur.h"
#include "store/WinFichier.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::WinMotDePasse {

namespace {

const Traduction::TTexte TextesMotDePasse[] = {
    {"FicMotDePasseSaisie", "Mot de passe"},
    {"FicMotDePassePourConsultation", "Mot de passe de consultation :"},
    {"FicMotDePassePourConsultationIncorrect", "Ce mot de passe de consultation est incorrect."},
    {"WinConstOK", "OK"},
    {"WinConstAnnuler", "Annuler"},
};

// Built at first call, then shared by every validation, so failures add up across entries.
Secret::TEchecs& Echecs() {
  static Secret::TEchecs echecs;
  return echecs;
}

}  // namespace

// The marker is tested before the ordinary comparison: otherwise typing the marker's own text
// would open a mode that has no password.
bool VerifierMotDePasse(std::string_view saisi, std::string_view code) {
  const Secret::TTexteClair clair = ModesConsultation::Decoder(code);
  if (Secret::Egaux(clair.Texte(), Utilisateur::MarqueSansMotDePasse)) return saisi.empty();
  return Secret::Egaux(saisi, clair.Texte());
}

void AfficherInformation(const std::string& texte) {
  VclDialogue::AfficherMessage(true, texte, "", gmInformation, BoutonsDeValeur(1u << mdbOk));
}

// With mode 1 set to "abc" and mode 2 without password, an empty entry gives 0, not 2.
int Valider(std::string_view saisi) {
  const ModesConsultation::TChampsConsultation p = ModesConsultation::Champs();
  int mode = 0;
  if (VerifierMotDePasse(saisi, p.MotDePasse[0]->vue()))
    mode = 1;
  else if (!saisi.empty() && VerifierMotDePasse(saisi, p.MotDePasse[1]->vue()))
    mode = 2;
  if (mode == 0) {
    Echecs().Echec();
    AfficherInformation(Traduction::Traduire("FicMotDePassePourConsultationIncorrect"));
    return 0;
  }
  Echecs().Succes();
  // Modes count from 1, the array from 0: mode 2 takes Fonctionnalites[1].
  ModesConsultation::FonctionnalitesSession = *p.Fonctionnalites[mode - 1];
  WinFichier::ModeEnseignant = false;
  return mode;
}

void Initialiser() {
  Traduction::AjouterTextes(TextesMotDePasse);
  Echecs() = Secret::TEchecs();
}

void Finaliser() { Echecs() = Secret::TEchecs(); }

}  // namespace zem::WinMotDePasse
