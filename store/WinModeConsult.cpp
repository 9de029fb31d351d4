/*
 * Holds the state and rules of the dialog that gives a base's two consultation modes their
 * passwords and features, without touching a control itself. FormCreate loads working copies, the
 * handlers change them and FormClose writes them back. A changed text cascades through
 * PasswordChange or ConfirmationChangee into DefinirSaisie and DefinirComplet, the last of which
 * refreshes the feature boxes and keeps the confirmed password. The state operations return at
 * once when their value is unchanged, except while EnMiseAJour is set at opening. Initialiser also
 * registers the step that resets the modes of a new base.
 */
#include "store/WinModeConsult.h"

#include <algorithm>

#include "framework/Traduction.h"
#include "store/Utilisateur.h"
#include "store/WinBase.h"
#include "store/WinFichier.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::WinModeConsult {

namespace {

// CleActiver, Informer's callers and the results of RefusMotDePasse name these keys as plain
// strings, so a key renamed here must be renamed there too.
const Traduction::TTexte TextesModeConsult[] = {
    {"FicModeConsultTitreFenetre", "Modes de consultation"},
    {"FicModeConsultNo1", "Mode de consultation n°1"},
    {"FicModeConsultNo2", "Mode de consultation n°2"},
    {"FicModeConsultControleAcces", "Contrôle d'accès"},
    {"FicModeConsultFonctionnalites", "Fonctionnalités autorisées"},
    {"FicModeConsultMotDePasse", "Mot de passe :"},
    {"FicModeConsultConfirmation", "Confirmation :"},
    {"FicModeConsultAutoriserSupp", "Autoriser aussi :"},
    {"FicModeConsultAutoriserDonneesPerso", "Données personnelles :"},
    {"FicModeConsultFermer", "Fermer"},
    {"FicModeConsultAutoriserStructuresetTRMD", "Structures et TRMD"},
    {"FicModeConsultAutoriserConseils", "Conseils de classe"},
    {"FicModeConsultAutoriserModifImpression", "Modifier les paramètres d'impression"},
    {"FicModeConsultAutoriserServices", "Services des enseignants"},
    {"FicModeConsultAutoriserVSProf", "Volumes de service des professeurs"},
    {"FicModeConsultAutoriserAbsences", "Absences de la semaine"},
    {"FicModeConsultMotifAbsence", "Motifs des absences"},
    {"FicModeConsultAbsencesParProf", "Absences par professeur"},
    {"FicModeConsultAutoriserRencontres", "Rencontres parents-professeurs"},
    {"FicModeConsultSemainesAvant", "Semaines avant :"},
    {"FicModeConsultSemainesApres", "Semaines après :"},
    {"FicModeConsultAutoriserImpression", "Impression"},
    {"FicModeConsultAutoriserDonneesPersoProf", "des professeurs"},
    {"FicModeConsultAutoriserDonneesPersoEleve", "des élèves"},
    {"FicModeConsultAutoriserCourrierSMS", "Courriers et SMS"},
    {"FicModeConsultCeModeDonneAcces",
     "Sans mode de consultation, la consultation de la base donne accès à toutes ses données."},
    {"FicModeConsultAutoriserLaModification",
     "Autoriser la modification des paramètres d'impression"},
    {"FicModeConsultActiverMode1", "Activer le mode n°1"},
    {"FicModeConsultActiverMode2", "Activer le mode n°2"},
    {"FicModeConsultDeactiver", "Désactiver le mode"},
    {"FicModeConsultMotDePasseConsult", "Saisissez un mot de passe pour ce mode de consultation."},
    {"FicModeConsultMotsDePassesConsult",
     "Les deux modes de consultation doivent avoir des mots de passe différents."},
    {"FicModeConsultPasseDiffConfirm", "La confirmation ne correspond pas au mot de passe."},
    {"FicModeConsultMotDePasseReserve",
     "Ce mot de passe est réservé par le programme : choisissez-en un autre."},
};

// Indexed by mode from 0, while the keys count from 1: mode 0 takes the key ending in 1.
const char* const CleActiver[ModesConsultation::NombreModes] = {"FicModeConsultActiverMode1",
                                                                "FicModeConsultActiverMode2"};

void Informer(const char* cle) {
  VclDialogue::AfficherMessage(true, Traduction::Traduire(cle), "", gmInformation,
                               BoutonsDeValeur(1u << mdbOk));
}

// Holds only for k = 0 or 1, so it ties the class to exactly two modes.
int Autre(int k) { return 1 - k; }

}  // namespace

// Returns a reference, so the same lookup serves to read a feature (ActualiserCases) and to set it
// (CheckBoxFonctionnalitesClick).
std::uint8_t& ChampDeCase(TypeFonctionnalitesConsultation& f, int tag) {
  switch (tag) {
    case CaseAbsences:
      return f.AbsencesSemaine;
    case CaseMotifs:
      return f.MotifsAbsence;
    case CaseAbsencesParProf:
      return f.AbsencesParProfesseur;
    case CaseServices:
      return f.Services;
    case CaseVSProf:
      return f.VSProfesseurs;
    case CaseStructures:
      return f.StructuresEtTRMD;
    case CaseConseils:
      return f.Conseils;
    case CaseModifImpression:
      return f.ModifImpression;
    case CaseRencontres:
      return f.Rencontres;
    case CaseImpression:
      return f.Impression;
    case CaseDonneesPersoProf:
      return f.DonneesPersoProfesseurs;
    case CaseDonneesPersoEleve:
      return f.DonneesPersoEleves;
    // Tag 12 lands here, but so would an out-of-range tag: callers must check the range first.
    default:
      return f.CourriersEtSMS;
  }
}

// ---------------------------------------------------------------------------
// Opening and closing

void TDialogueModes::FormCreate() {
  const ModesConsultation::TChampsConsultation p = ModesConsultation::Champs();
  for (int k = 0; k < ModesConsultation::NombreModes; ++k) {
    TEtatMode& m = Modes[k];
    m.Fonctionnalites = *p.Fonctionnalites[k];
    m.MotDePasse = ModesConsultation::Decoder(p.MotDePasse[k]->vue());
    // The marker is no password: never shown, never kept.
    if (Secret::Egaux(m.MotDePasse.Texte(), Utilisateur::MarqueSansMotDePasse))
      m.MotDePasse.Vider();
  }
  ModifImpression.Coche = *p.ModifImpressionSansMotDePasse != 0;
  // Without this flag a base with no password would leave the dialog half set: Actif is already
  // false, so ActiverMode(0, false) would return before giving the button its text and the boxes
  // their state.
  EnMiseAJour = true;
  // Mode 0 goes first: the next line reads its Actif, and the second password is checked against
  // the first one's field.
  ActiverMode(0, !Modes[0].MotDePasse.Vide());
  ActiverMode(1, Modes[0].Actif && !Modes[1].MotDePasse.Vide());
  EnMiseAJour = false;
  // Set last, because restoring a password runs PasswordChange, which clears it.
  FermerParDefaut = true;
}

void TDialogueModes::FormClose() {
  const ModesConsultation::TChampsConsultation p = ModesConsultation::Champs();
  for (TEtatMode& m : Modes)
    if (!m.Complet) m.MotDePasse.Vider();
  // Happens for instance when both modes were complete and the first password was then edited
  // without being confirmed. The first place's stored features are copied to the second before
  // they are overwritten, so they are not lost.
  if (!Modes[0].Complet && Modes[1].Complet) {
    // The second mode alone takes the first place.
    *p.Fonctionnalites[1] = *p.Fonctionnalites[0];
    *p.Fonctionnalites[0] = Modes[1].Fonctionnalites;
    ModesConsultation::Coder(Modes[1].MotDePasse.Texte(), *p.MotDePasse[0]);
    ModesConsultation::Coder("", *p.MotDePasse[1]);
    WinFichier::SignalerBaseModifiee();
  } else {
    for (int k = 0; k < ModesConsultation::NombreModes; ++k) {
      const TEtatMode& m = Modes[k];
      // The comparison must come before Coder replaces the stored password, or a change would go
      // unnoticed.
      const bool autreMotDePasse = !Secret::Egaux(
          ModesConsultation::Decoder(p.MotDePasse[k]->vue()).Texte(), m.MotDePasse.Texte());
      // The features count only for a complete mode, since those of an incomplete one are not
      // written below.
      if (autreMotDePasse || (m.Complet && !(*p.Fonctionnalites[k] == m.Fonctionnalites)))
        WinFichier::SignalerBaseModifiee();
      ModesConsultation::Coder(m.MotDePasse.Texte(), *p.MotDePasse[k]);
      if (m.Complet) *p.Fonctionnalites[k] = m.Fonctionnalites;
    }
  }
  // The passwords are held here in clear, so they are emptied once stored.
  for (TEtatMode& m : Modes) {
    m.MotDePasse.Vider();
    m.TextePassword.Vider();
    m.TexteConfirmation.Vider();
  }
}

// ---------------------------------------------------------------------------
// Typing the passwords

const char* TDialogueModes::RefusMotDePasse(int k, std::string_view texte) const {
  // Tested first, so that the comparison with the other mode below can never match two empty
  // fields.
  if (texte.empty()) return "FicModeConsultMotDePasseConsult";
  if (Secret::Egaux(texte, Utilisateur::MarqueSansMotDePasse))
    return "FicModeConsultMotDePasseReserve";
  // The second mode's password differs from the first's field; the first's
  // from the password of a complete second mode.
  const TEtatMode& autre = Modes[Autre(k)];
  // An unconfirmed second password does not block the first. If both are the same, it is the
  // second that is refused when it is confirmed.
  if ((k == 1 || autre.Complet) && Secret::Egaux(texte, autre.TextePassword.Texte()))
    return "FicModeConsultMotsDePassesConsult";
  return nullptr;
}

void TDialogueModes::EditPasswordChange(int k, std::string_view texte) {
  Modes[k].TextePassword = texte;
  PasswordChange(k);
}

void TDialogueModes::PasswordChange(int k) {
  FermerParDefaut = false;
  // Emptying the confirmation is what takes the mode out of Complete. DefinirSaisie would not do
  // it when one valid password becomes another, say "abc" then "abcd": Saisi stays true and it
  // returns at once.
  DefinirTexteConfirmation(k, "", false);
  DefinirSaisie(k, RefusMotDePasse(k, Modes[k].TextePassword.Texte()) == nullptr);
}

void TDialogueModes::EditPasswordKeyPress(int k) {
  if (const char* refus = RefusMotDePasse(k, Modes[k].TextePassword.Texte())) {
    Informer(refus);
    DefinirTextePassword(k, "");
    DefinirSaisie(k, false);
    return;
  }
  Focaliser(TFocus::Confirmation, k);
}

void TDialogueModes::EditConfirmChange(int k, std::string_view texte) {
  Modes[k].TexteConfirmation = texte;
  // Passing true leaves the field open during typing; with false the first character would close
  // it, as the text is no longer empty.
  ConfirmationChangee(k, true);
}

void TDialogueModes::ConfirmationChangee(int k, bool parUtilisateur) {
  TEtatMode& m = Modes[k];
  const std::string& confirmation = m.TexteConfirmation.Texte();
  // The password is checked again because the other mode may have changed meanwhile: mode 2 holds
  // an unconfirmed "x", mode 1 is then completed with "x", and confirming mode 2 must fail.
  DefinirComplet(k, !confirmation.empty() && Secret::Egaux(confirmation, m.TextePassword.Texte()) &&
                        RefusMotDePasse(k, m.TextePassword.Texte()) == nullptr);
  // A confirmation the dialog emptied or filled itself is open only to be typed.
  if (!parUtilisateur) m.ConfirmationActive = m.Saisi && m.TexteConfirmation.Vide();
}

void TDialogueModes::EditConfirmKeyPress(int k) {
  TEtatMode& m = Modes[k];
  // EditConfirmChange has already settled Complet at each change; Return only reports a mismatch
  // or moves on to the close button.
  if (!Secret::Egaux(m.TexteConfirmation.Texte(), m.TextePassword.Texte())) {
    Informer("FicModeConsultPasseDiffConfirm");
    DefinirTexteConfirmation(k, "", true);
    return;
  }
  FermerParDefaut = true;
  Focaliser(TFocus::Fermer, k);
}

void TDialogueModes::EditConfirmExit(int k) {
  // PasswordChange opens the field again when it empties the confirmation.
  if (Modes[k].Complet) Modes[k].ConfirmationActive = false;
}

void TDialogueModes::DefinirTextePassword(int k, std::string_view texte) {
  TEtatMode& m = Modes[k];
  // Setting the same text again must not run PasswordChange, which would throw away the
  // confirmation.
  if (Secret::Egaux(texte, m.TextePassword.Texte())) return;
  m.TextePassword = texte;
  PasswordChange(k);
}

void TDialogueModes::DefinirTexteConfirmation(int k, std::string_view texte, bool parUtilisateur) {
  TEtatMode& m = Modes[k];
  if (Secret::Egaux(texte, m.TexteConfirmation.Texte())) return;
  m.TexteConfirmation = texte;
  ConfirmationChangee(k, parUtilisateur);
}

// ---------------------------------------------------------------------------
// Buttons and features

void TDialogueModes::ButtonModeClick(int k) {
  TEtatMode& m = Modes[k];
  // The first mode's button starts again from the defaults of the base.
  if (k == 0) ModesConsultation::ReinitialiserModesConsultation();
  // Switching off empties the two fields but not MotDePasse, so another click before closing
  // brings back the last confirmed password.
  ActiverMode(k, !m.Actif);
  if (m.Actif && m.MotDePasse.Vide()) {
    Focaliser(TFocus::Password, k);
    FermerParDefaut = false;
  } else if (k == 1) {
    m.BoutonVisible = Modes[0].Complet || Modes[1].Complet;
  }
  if (k == 0) WinFichier::SignalerBaseModifiee();
}

void TDialogueModes::EntrerMode(int k) {
  const int autre = Autre(k);
  // Only a mode that is on but incomplete is affected: in the other cases ActiverMode finds the
  // state unchanged and returns.
  ActiverMode(autre, Modes[autre].Complet);
}

void TDialogueModes::CheckBoxFonctionnalitesClick(int tag, bool coche) {
  // Tag 103 gives k = 1 and t = 3, the services box of mode 2; tag 50 stays in mode 1 and is
  // dropped by the range test.
  const int k = tag >= DecalageMode2 ? 1 : 0;
  const int t = tag - k * DecalageMode2;
  if (t < 0 || t >= NombreCases) return;
  TEtatMode& m = Modes[k];
  // Boxes are active only in a complete mode, so features cannot change before the password is
  // confirmed.
  if (!m.Cases[t].Actif) return;
  TypeFonctionnalitesConsultation& f = m.Fonctionnalites;
  m.Cases[t].Coche = coche;
  ChampDeCase(f, t) = coche ? 1 : 0;
  // The boxes that depend on a group box follow its check.
  const auto suivre = [&](int dependante) {
    // Only the box changes, not the dependent's field: unchecking the group shows it unchecked,
    // and checking the group again brings its former value back.
    m.Cases[dependante].Actif = coche;
    m.Cases[dependante].Coche = coche && ChampDeCase(f, dependante) != 0;
  };
  if (t == CaseAbsences) {
    suivre(CaseMotifs);
    suivre(CaseAbsencesParProf);
  } else if (t == CaseServices) {
    suivre(CaseVSProf);
  }
  ActualiserSemaines();
}

void TDialogueModes::UpDownClick(int tag, std::int32_t valeur) {
  if (tag < 1 || tag > 4) return;
  // Tags 1 and 2 give index 0, tags 3 and 4 index 1; odd tags are the weeks before, even ones the
  // weeks after. A value of 60 is stored as 52.
  TEtatMode& m = Modes[(tag - 1) / 2];
  const std::int32_t v = std::clamp(valeur, 0, SemainesMaximum);
  if (tag % 2 == 1) {
    m.Fonctionnalites.SemainesAvant = v;
    m.SemainesAvant = v;
  } else {
    m.Fonctionnalites.SemainesApres = v;
    m.SemainesApres = v;
  }
}

void TDialogueModes::CheckModifImpressionClick(bool coche) {
  *ModesConsultation::Champs().ModifImpressionSansMotDePasse = coche ? 1 : 0;
  ModifImpression.Coche = coche;
  WinFichier::SignalerBaseModifiee();
}

// ---------------------------------------------------------------------------
// The state operations

void TDialogueModes::ActiverMode(int k, bool actif) {
  TEtatMode& m = Modes[k];
  if (!EnMiseAJour && m.Actif == actif) return;
  m.Actif = actif;
  m.GroupeActif = actif;
  if (!actif) {
    DefinirTextePassword(k, "");
    DefinirSaisie(k, false);
    m.TexteBouton = Traduction::Traduire(CleActiver[k]);
  } else {
    // A stored password comes back as typed and confirmed.
    const Secret::TTexteClair motDePasse = m.MotDePasse;
    // The password goes first, since changing it empties the confirmation. With no stored password
    // both calls find their field already empty and do nothing, and the mode waits for typing.
    DefinirTextePassword(k, motDePasse.Texte());
    DefinirTexteConfirmation(k, motDePasse.Texte(), false);
    m.TexteBouton = Traduction::Traduire("FicModeConsultDeactiver") + " n°" + std::to_string(k + 1);
  }
  // The first mode cannot be switched off under a second one.
  if (k == 1) Modes[0].BoutonActif = !Modes[1].Actif || !Modes[0].Complet;
}

void TDialogueModes::DefinirSaisie(int k, bool saisi) {
  TEtatMode& m = Modes[k];
  if (!EnMiseAJour && m.Saisi == saisi) return;
  m.Saisi = saisi;
  m.ConfirmationActive = saisi;
  if (!saisi) {
    DefinirTexteConfirmation(k, "", false);
    // Needed at opening: with the confirmation already empty, the call above returns without
    // reaching DefinirComplet, and the boxes would not be set.
    DefinirComplet(k, false);
  }
}

void TDialogueModes::DefinirComplet(int k, bool complet) {
  TEtatMode& m = Modes[k];
  if (!EnMiseAJour && m.Complet == complet) return;
  m.Complet = complet;
  ActualiserCases(k);
  m.SemainesAvant = m.Fonctionnalites.SemainesAvant;
  m.SemainesApres = m.Fonctionnalites.SemainesApres;
  // Copied only on completion; leaving Complete keeps the previous password, which ActiverMode can
  // restore.
  if (complet) m.MotDePasse = m.TextePassword;
  if (k == 0) {
    // The second mode needs a complete first one, but a second that is itself complete can still
    // be switched off.
    Modes[1].BoutonActif = Modes[0].Complet || Modes[1].Complet;
    if (!complet) Modes[0].BoutonActif = true;
    ModifImpression.Actif = !complet;
  }
}

void TDialogueModes::ActualiserCases(int k) {
  TEtatMode& m = Modes[k];
  TypeFonctionnalitesConsultation& f = m.Fonctionnalites;
  const bool a = m.Complet;
  for (int t = 0; t < NombreCases; ++t) {
    m.Cases[t].Actif = a;
    m.Cases[t].Coche = a && ChampDeCase(f, t) != 0;
  }
  // The boxes inside a group box also need its check.
  for (const auto& [groupe, dependante] :
       {std::pair{CaseAbsences, CaseMotifs}, std::pair{CaseAbsences, CaseAbsencesParProf},
        std::pair{CaseServices, CaseVSProf}}) {
    // Overrides the loop above: with absences at 0 and motives at 1, the motives box is disabled
    // and unchecked while its field stays 1.
    m.Cases[dependante].Actif = a && ChampDeCase(f, groupe) != 0;
    m.Cases[dependante].Coche = m.Cases[dependante].Actif && ChampDeCase(f, dependante) != 0;
  }
  m.SemainesActives = a && f.AbsencesSemaine != 0;
}

void TDialogueModes::ActualiserSemaines() {
  Modes[0].SemainesActives = Modes[0].Fonctionnalites.AbsencesSemaine != 0;
  Modes[1].SemainesActives = Modes[1].Complet && Modes[1].Fonctionnalites.AbsencesSemaine != 0;
}

void TDialogueModes::Focaliser(TFocus focus, int k) {
  // Only records the request; the dialog that shows this state has to move the focus.
  Focus = focus;
  ModeFocus = k;
}

void Initialiser() {
  Traduction::AjouterTextes(TextesModeConsult);
  // A new base takes the defaults of the modes at their rank.
  WinBase::AjouterEtape(WinBase::TMomentBase::NouvelleBase, WinFichier::RangModesConsultation,
                        "WinModeConsult", [](std::int32_t, bool) {
                          ModesConsultation::ReinitialiserModesConsultation();
                          return true;
                        });
}

// The moment and the name must be those given in Initialiser, as they identify the step to remove.
void Finaliser() { WinBase::RetirerEtape(WinBase::TMomentBase::NouvelleBase, "WinModeConsult"); }

}  // namespace zem::WinModeConsult
