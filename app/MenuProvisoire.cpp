#include "app/MenuProvisoire.h"

#include <QApplication>

#include "app/FicGlobale.h"
#include "store/FicParametresGrille.h"
#include "store/FicRech.h"
#include "store/Ficzip.h"
#include "store/MultiFichier.h"
#include "store/WinCompactage.h"
#include "store/WinFichier.h"
#include "ui/controls/Saisies.h"

namespace zem::MenuProvisoire {

namespace {

bool BaseChargee() { return MultiFichier::FichiersZEM().BaseChargee(0); }

}  // namespace

TCommande& CommandeDifferee() {
  static TCommande commande;
  return commande;
}

void Differer(TCommande commande) { CommandeDifferee() = std::move(commande); }

void SurInactivite(bool&) {
  if (!CommandeDifferee() || QApplication::activeModalWidget() || Saisies::SaisieEnCours()) return;
  const TCommande commande = std::move(CommandeDifferee());
  CommandeDifferee() = nullptr;
  commande();
}

void CmdChargerBaseClick() {
  if (TFicheGlobale* g = FicGlobale::FicheGlobale()) g->ChargerBase();
}

void CmdNouvelleBaseClick() {
  if (WinFichier::EnConsultation()) return;
  // The base open is closed first (with the offer to save): the new base's
  // grid starts from the defaults, never from the parameters of another base.
  if (!WinFichier::FermerBaseCourante()) return;
  FicParametresGrille::ParametrerGrille(false);
}

void RechercherunebaseClick() { FicRech::RechercherUneBase(); }

void CmdCompacterClick() {
  Ficzip::CompacterOuRestaurer(WinCompactage::ModeCompactage, BaseChargee());
}

void CmdRestaurerClick() {
  if (!Ficzip::CompacterOuRestaurer(WinCompactage::ModeRestauration, false)) return;
  // The base restored is opened under the name chosen, without asking it again.
  WinFichier::UtiliserNomDonne = true;
  WinFichier::OuvrirBase(WinCompactage::CheminResultat);
  WinFichier::UtiliserNomDonne = false;
}

void Initialiser() { CommandeDifferee() = nullptr; }

void Finaliser() { CommandeDifferee() = nullptr; }

}  // namespace zem::MenuProvisoire
