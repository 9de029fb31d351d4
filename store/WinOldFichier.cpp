#include "store/WinOldFichier.h"

#include "framework/DisqueVolumeInformations.h"
#include "framework/FIO.h"
#include "framework/Garde.h"
#include "framework/TexteLocale.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/WinArchivageEtSauvegarde.h"
#include "store/WinFichier.h"

namespace zem::WinOldFichier {

namespace {

TMultiFichier& Fichiers() { return MultiFichier::FichiersZEM(); }

bool Amovible(const std::string& chemin) {
  return SurSupportAmovible ? SurSupportAmovible(chemin) : TDisqueInfos::Amovible(chemin);
}

}  // namespace

std::string CheminSecours() {
  const std::string nom = Fichiers().NomFichierBase(0);
  const std::string secours =
      nom.substr(0, nom.size() - FIO::Extension(nom).size()) + ExtensionSecours;
  const std::string dossier = Fichiers().RepertoireBase(0);
  if (Amovible(dossier)) return FIO::DossierProgramme() + secours;
  return dossier + secours;
}

void SauvegarderBase() {
  if (NetBase::BaseCourante != 0) return;
  const std::string nom = Fichiers().NomFichierBase(0);
  const std::string racine = nom.substr(0, nom.size() - FIO::Extension(nom).size());
  if (nom.empty() || MajusculesAnsi(racine) == MajusculesAnsi(WinFichier::NomSansNom)) return;
  if (!Fichiers().BaseChargee(0) || !Fichiers().BaseModifiee(0) ||
      !WinFichier::ComposantBaseModifie)
    return;
  TGarde<bool> enCours(SauvegardeAutomatiqueEnCours, true);
  const std::string chemin = CheminSecours();
  if (FIO::Dossier(chemin) == FIO::DossierProgramme())
    FIO::CreerRepertoires(FIO::DossierProgramme());
  // Until the next change, the next tick has nothing to write; the slot stays
  // modified, so that closing still offers to save.
  if (WinFichier::EcrireCopieBase(chemin, false)) WinFichier::ComposantBaseModifie = false;
}

void SauvegarderAvantArret() {
  if (!*WinArchivageEtSauvegarde::Champs().SauvegardeAutomatique) return;
  if (WinArchivageEtSauvegarde::OperationEnCours()) return;
  SauvegarderBase();
}

void Initialiser() {
  SauvegardeAutomatiqueEnCours = false;
  SurSupportAmovible = nullptr;
  WinArchivageEtSauvegarde::SurTopSauvegarde = &SauvegarderBase;
}

void Finaliser() {
  WinArchivageEtSauvegarde::SurTopSauvegarde = nullptr;
  SurSupportAmovible = nullptr;
}

}  // namespace zem::WinOldFichier
