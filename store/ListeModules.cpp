/*
 * Builds the table of start and stop routines for the store's modules, listed in the order they
 * start. An entry gives a module's name, the routine to run at start and the one to run at the
 * end, with nullptr where the module has nothing to do at that moment. The routines belong to the
 * modules themselves, except for Xi, whose start is a small local function. No routine runs here;
 * the table is only returned.
 */
#include "store/ListeModules.h"

#include "store/AffectationUtilisateur.h"
#include "store/ErreurStatut.h"
#include "store/GroupeUtilisateurs.h"
#include "store/ModesConsultation.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/NetConne.h"
#include "store/NetUser.h"
#include "store/NetXi.h"
#include "store/ProfilServeur.h"
#include "store/Secret.h"
#include "store/Utilisateur.h"
#include "store/UtilitaireXML.h"
#include "store/VclProtocole.h"
#include "store/WinArchivageEtSauvegarde.h"
#include "store/WinBase.h"
#include "store/WinCompactage.h"
#include "store/WinConnexion.h"
#include "store/WinFichier.h"
#include "store/WinModeConsult.h"
#include "store/WinMotDePasse.h"
#include "store/WinOldFichier.h"
#include "store/WinOldVe.h"
#include "store/WinOuverture.h"
#include "store/WinRech.h"
#include "store/Xi.h"

namespace zem {

namespace {

// The main thread starts with no status and no violated index.
void InitialiserXi() {
  // Xi stands second in the table, so both values are zero before ErreurStatut and the modules
  // after it start.
  Xi::Statut = 0;
  Xi::IndexViole = 0;
}

}  // namespace

std::vector<Modules::TModule> ModulesStore() {
  // The rank of an entry is its rank at start, so a new module belongs after those its start
  // routine relies on. MultiFichier has a stop routine only: its list is created by the first call
  // that asks for it, while its listeners and entries still have to be dropped at the end.
  return {
      {"Comparai", nullptr, nullptr},
      {"Xi", &InitialiserXi, nullptr},
      {"ErreurStatut", &ErreurStatut::Initialiser, nullptr},
      {"UtilitaireXML", &UtilitaireXML::Initialiser, &UtilitaireXML::Finaliser},
      {"NetBases", &NetBases::Initialiser, nullptr},
      {"NetXi", &NetXi::Initialiser, nullptr},
      {"VclProtocole", &VclProtocole::Initialiser, &VclProtocole::Finaliser},
      {"Utilisateur", &Utilisateur::Initialiser, &Utilisateur::Finaliser},
      {"ProfilServeur", &ProfilServeur::Initialiser, &ProfilServeur::Finaliser},
      {"AffectationUtilisateur", &AffectationUtilisateur::Initialiser,
       &AffectationUtilisateur::Finaliser},
      {"GroupeUtilisateurs", &GroupeUtilisateurs::Initialiser, &GroupeUtilisateurs::Finaliser},
      {"Secret", &Secret::Initialiser, &Secret::Finaliser},
      {"NetUser", &NetUser::Initialiser, nullptr},
      {"AdresseIp", nullptr, nullptr},
      {"NetBase", &NetBase::Initialiser, &NetBase::Finaliser},
      {"NetConne", &NetConne::Initialiser, nullptr},
      {"WinBase", &WinBase::Initialiser, &WinBase::Finaliser},
      {"WinOuverture", &WinOuverture::Initialiser, &WinOuverture::Finaliser},
      {"MultiFichier", nullptr, &MultiFichier::Finaliser},
      {"WinFichier", &WinFichier::Initialiser, &WinFichier::Finaliser},
      {"WinArchivageEtSauvegarde", &WinArchivageEtSauvegarde::Initialiser,
       &WinArchivageEtSauvegarde::Finaliser},
      {"WinOldVe", &WinOldVe::Initialiser, &WinOldVe::Finaliser},
      {"WinOldFichier", &WinOldFichier::Initialiser, &WinOldFichier::Finaliser},
      {"WinCompactage", &WinCompactage::Initialiser, &WinCompactage::Finaliser},
      {"ModesConsultation", &ModesConsultation::Initialiser, &ModesConsultation::Finaliser},
      {"WinModeConsult", &WinModeConsult::Initialiser, &WinModeConsult::Finaliser},
      {"WinMotDePasse", &WinMotDePasse::Initialiser, &WinMotDePasse::Finaliser},
      {"WinConnexion", &WinConnexion::Initialiser, &WinConnexion::Finaliser},
      {"WinRech", &WinRech::Initialiser, &WinRech::Finaliser},
  };
}

}  // namespace zem
