/*
 * Drives the opening and closing of the current base and keeps its settings file in step.
 * ConnecterEtCharger runs the preparation, reads the base, then its settings, and reports lost
 * records; DeconnecterEtFermer writes the settings before the caller's clean-up. The tasks run
 * under the wait window take no argument and return nothing, so they work on
 * NetBases::FichierCourant and leave a failure in NetBase::EchecLecture. NetBases::LectureEnCours
 * decides whether a load may start and whether closing writes the settings.
 */
#include "store/NetConne.h"

#include <cerrno>

#include "framework/DisqueVolumeInformations.h"
#include "framework/Exceptions.h"
#include "framework/FIO.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "store/FluxFichier.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/NetXi.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::NetConne {

namespace {

const Traduction::TTexte Textes[] = {
    {"netconneLec", "Lecture de la base"},
    {"netconneConv", "Conversion de la base"},
    {"netconneCh", "Lecture des paramètres de l'utilisateur"},
    {"netconneE", "Enregistrement des paramètres de l'utilisateur"},
    {"NetConnePertes",
     "Des enregistrements de la base n'ont pas pu être relus. Ils seront absents de la base "
     "si vous l'enregistrez :"},
    {"NetConnePertesConversion",
     "Des enregistrements de l'ancienne base n'ont pas pu être convertis. Ils seront absents "
     "de la base convertie :"},
    {"NetConnePertesTable", "table %s : %d lu(s), %d conservé(s)"},
    {"NetConnePertesDoublon",
     "table %s : « %s » écarté, la table a déjà un enregistrement de ce nom (à la casse ou aux "
     "accents près)"},
    {"NetConnePertesDoublons",
     "table %s : %d enregistrement(s) écarté(s), la table les contenait déjà"},
    {"NetConnePertesSupprimes",
     "table %s : %d enregistrement(s) supprimé(s), ils renvoyaient à des données que le fichier "
     "ne contient pas"},
};

std::string SansExtension(const std::string& nom) {
  return nom.substr(0, nom.size() - FIO::Extension(nom).size());
}

}  // namespace

void SignalerPertes(bool conversion) {
  const TNetBase* base = NetBase::Courante();
  if (!base || base->PertesLecture().empty()) return;
  std::string texte =
      Traduction::Traduire(conversion ? "NetConnePertesConversion" : "NetConnePertes");
  for (const TPerteLecture& p : base->PertesLecture()) {
    // A table gets this line only when the two counts differ: 12 read and 10 kept is shown, 12 and
    // 12 is not. Duplicates and deletions are tested separately, so one table can add several
    // lines.
    if (p.Lus != p.Inseres)
      texte += "\r\n" + Traduction::TraduireFormat("NetConnePertesTable", p.Table,
                                                   static_cast<std::int64_t>(p.Lus),
                                                   static_cast<std::int64_t>(p.Inseres));
    for (const std::string& nom : p.Doublons)
      texte += "\r\n" + Traduction::TraduireFormat("NetConnePertesDoublon", p.Table, nom);
    if (p.DoublonsSansNom > 0)
      texte += "\r\n" + Traduction::TraduireFormat("NetConnePertesDoublons", p.Table,
                                                   static_cast<std::int64_t>(p.DoublonsSansNom));
    if (p.Supprimes > 0)
      texte += "\r\n" + Traduction::TraduireFormat("NetConnePertesSupprimes", p.Table,
                                                   static_cast<std::int64_t>(p.Supprimes));
  }
  VclDialogue::AfficherMessage(true, texte, "", gmInformation, BoutonsDeValeur(1u << mdbOk));
}

std::string NomConfiguration(const std::string& nomBase) {
  const std::string nom = SansExtension(nomBase) + ".CFG";
  // An existing file is used under its own spelling, so "base.cfg" is rewritten instead of gaining
  // a "base.CFG" beside it on a case-sensitive disk.
  if (const auto trouve = FIO::TrouverEntree(nom)) return *trouve;
  return nom;
}

bool ConnecterEtCharger(const TProcedure& preparation, const std::string& texteAttente) {
  // Cleared before the guard, so that a call with nothing to do returns true without an earlier
  // failure showing through.
  NetBase::EchecLecture = false;
  if (!NetBases::LectureEnCours || !preparation) return true;
  preparation();
  // With the flag down, a further call returns true at once without loading again. A failed read
  // raises it again below, so that another opening can be tried.
  NetBases::LectureEnCours = false;
  std::string texte = texteAttente;
  // Chosen after the preparation has run, so the text follows the BaseAncienne and FichierCourant
  // values it left.
  if (texte.empty())
    texte = Traduction::Traduire(NetBases::BaseAncienne ? "netconneConv" : "netconneLec") + " " +
            SansExtension(FIO::NomSeul(NetBases::FichierCourant));
  Patience::ExecuterEnPatientant(texte, &LireBaseCourante);
  if (NetBase::EchecLecture) {
    NetBases::LectureEnCours = true;
    return false;
  }
  if (!NetBase::SansConfiguration)
    Patience::ExecuterEnPatientant(Traduction::Traduire("netconneCh"), &LireConfigurationBase);
  SignalerPertes();
  return true;
}

void DeconnecterEtFermer(const TProcedure& nettoyage) {
  // Loading lowers LectureEnCours, so the settings are written only if it is up again by the time
  // of closing. After a failed read they are not written, which keeps the existing file from being
  // replaced by settings that were never loaded.
  if (NetBases::LectureEnCours && !NetBase::EchecLecture && !NetBase::SansConfiguration)
    Patience::ExecuterEnPatientant(Traduction::Traduire("netconneE"), &EcrireConfigurationBase);
  if (nettoyage) nettoyage();
  // Reset last, so the clean-up can still see that the read failed.
  NetBase::EchecLecture = false;
}

void LireBaseCourante() {
  TNetBase* base = NetBase::Courante();
  // No current base counts as a failed read, so ConnecterEtCharger returns false instead of going
  // on to the settings.
  if (!base) {
    NetBase::EchecLecture = true;
    return;
  }
  base->Charger(NetBases::FichierCourant);
}

void LireConfigurationBase() {
  const std::string nom = NomConfiguration(NetBases::FichierCourant);
  TFluxFichier flux;
  // A file that cannot be opened is read as an absent one: the settings take
  // their defaults rather than wait for it.
  if (FluxFichier::Existe(nom) && flux.Ouvrir(nom, TModeFlux::Lecture)) {
    if (NetXi::Services.SurLectureConfiguration) NetXi::Services.SurLectureConfiguration(&flux);
    flux.Abandonner();
  } else if (NetXi::Services.SurAbsenceConfiguration) {
    NetXi::Services.SurAbsenceConfiguration(nullptr);
  }
}

void EcrireConfigurationBase() {
  const std::string nom = NomConfiguration(NetBases::FichierCourant);
  if (!TDisqueInfos::VolumeUtilisable(nom, nullptr, false)) return;
  // "Base.CFG" is prepared as "Base.~cfg" in the same folder, so the final replacement does not
  // cross volumes. A leftover of an interrupted writing is deleted first.
  const std::string travail = SansExtension(nom) + ".~cfg";
  FluxFichier::Supprimer(travail);
  TFluxFichier flux;
  int code = 0;
  if (!flux.Ouvrir(travail, TModeFlux::Creation)) {
    code = flux.Erreur();
  } else {
    try {
      if (NetXi::Services.SurEcritureConfiguration) NetXi::Services.SurEcritureConfiguration(&flux);
      // The work file takes over the permissions of the file it replaces; otherwise the
      // replacement would change them.
      if (FluxFichier::Existe(nom)) flux.CopierPermissions(nom);
      // The content is forced to disk before the work file takes the final name, so a power cut
      // cannot leave that name on a half-written file.
      flux.Synchroniser();
      flux.Fermer();
      code = FluxFichier::Remplacer(travail, nom, "");
    } catch (const TExceptionWriteStream& e) {
      // Zero means success below, so an exception without a code becomes EIO; otherwise the
      // failure would show no message and leave the work file behind.
      code = e.CodeErreur() != 0 ? e.CodeErreur() : EIO;
    } catch (...) {
      // Other exceptions belong to the caller: the work file is removed and no message is shown
      // here.
      flux.Abandonner();
      FluxFichier::Supprimer(travail);
      throw;
    }
  }
  flux.Abandonner();
  if (code != 0) {
    FluxFichier::Supprimer(travail);
    VclDialogue::AfficherMessage(true, FluxFichier::TexteErreur(code),
                                 Traduction::Traduire("NetBaseEnregistrementFailed"), gmInformation,
                                 BoutonsDeValeur(1u << mdbOk));
  }
}

void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace zem::NetConne
