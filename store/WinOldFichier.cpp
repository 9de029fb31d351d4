#include "store/WinOldFichier.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

#include "framework/Crochets.h"
#include "framework/DisqueVolumeInformations.h"
#include "framework/Exceptions.h"
#include "framework/FIO.h"
#include "framework/Format.h"
#include "framework/Garde.h"
#include "framework/Registre.h"
#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "store/FluxFichier.h"
#include "store/ModesConsultation.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/NetConne.h"
#include "store/OctetsFichier.h"
#include "store/WinArchivageEtSauvegarde.h"
#include "store/WinBase.h"
#include "store/WinFichier.h"
#include "store/WinOuverture.h"
#include "store/Xi.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::WinOldFichier {

namespace {

const Traduction::TTexte Textes[] = {
    {"WinFichiLabase", "La base"},
    {"WinFichinexistepas", "n'existe pas."},
    {"WinFichiBaseEnConsultation", "Cette base est déjà ouverte sur un autre poste."},
    {"WinFichiBaseLectureSeule", "Cette base est en lecture seule."},
    {"WinFichiBaseLectureSeuleDesactiver",
     "Vous devrez l'enregistrer sous un autre nom pour conserver vos modifications."},
    {"WinFichiMauvaiseVersion", "Ce fichier n'est pas une base de l'ancien format lisible."},
    {"WinFichiPasInfA6Point1",
     "Les bases enregistrées par une version antérieure à la version 6.1 ne peuvent pas être "
     "lues."},
    {"WinFichiLireBaseConsultation", "Cette base n'autorise pas la consultation."},
    {"WinFichiErreurFichierLu", "Erreur dans le fichier lu : "},
    {"WinFichiErreurVersionLueSupVersion",
     "il a été enregistré par une version plus récente que la version 12.0.9 :"},
    {"WinFichiGrilleIncorrecte",
     "La grille de cette base est incorrecte (jours par semaine, places par jour ou heures par "
     "jour)."},
    {"WinFichiLectureEtVerificationdelabase", "Lecture et vérification de la base"},
    {"WinFichiLecturedelabase", "Lecture de la base"},
    {"WinFichiFichierImpNonLu",
     "Le fichier des paramètres d'impression de cette base n'a pas pu être lu."},
    {"WinFichiPasFichierImpAttacheACetteBase",
     "Aucun fichier de paramètres d'impression n'est attaché à cette base."},
    {"WinOldFichier/SectionIllisible",
     "Cette base contient des données (%s) que cette version du programme ne sait pas encore "
     "lire."},
};

std::string T(std::string_view cle) { return Traduction::Traduire(cle); }

void Informer(const std::string& texte) {
  VclDialogue::AfficherMessage(true, texte, "", gmInformation, BoutonsDeValeur(1u << mdbOk));
}

std::array<std::vector<TEtapeLecture>, 3>& Registre() {
  static std::array<std::vector<TEtapeLecture>, 3> etapes;
  return etapes;
}

// The automatic save and the archives wait while an old base is read.
class TMinuteriesSuspendues {
 public:
  TMinuteriesSuspendues() {
    if (WinFichier::Services.SuspendreMinuteries) WinFichier::Services.SuspendreMinuteries();
  }
  ~TMinuteriesSuspendues() {
    if (WinFichier::Services.RetablirMinuteries) WinFichier::Services.RetablirMinuteries();
  }
  TMinuteriesSuspendues(const TMinuteriesSuspendues&) = delete;
  TMinuteriesSuspendues& operator=(const TMinuteriesSuspendues&) = delete;
};

void ExecuterPhase(TPhase phase, TLectureAncienne& lecture) {
  // A copy: a step may register others.
  const std::vector<TEtapeLecture> etapes = Registre()[static_cast<std::size_t>(phase)];
  for (const TEtapeLecture& e : etapes) {
    std::uint32_t nombre = 0;
    if (e.Emplacement >= 0 && static_cast<std::size_t>(e.Emplacement) < lecture.Comptes.size())
      nombre = lecture.Comptes[static_cast<std::size_t>(e.Emplacement)];
    if (!e.Lire) {
      // A section of a part not built yet: its records cannot be taken and
      // none may be lost.
      if (nombre > 0)
        throw EReadZemError(Traduction::TraduireFormat("WinOldFichier/SectionIllisible", e.Nom));
      continue;
    }
    try {
      e.Lire(lecture, nombre);
    } catch (const EReadZemError& erreur) {
      // The section that failed is named, for whoever looks into the file.
      throw EReadZemError(std::string(erreur.what()) + " (" + e.Nom + ")");
    }
  }
}

// The header and the parameter block of the open file, then the count
// block; raises the read error.
void LireEnteteEtParametres(TLectureAncienne& lecture) {
  EchecLecture = false;
  lecture.Entete = LireEnteteFichier(*lecture.Flux);
  if (!lecture.Entete.ConsultationAutorisee && WinFichier::EnConsultation() &&
      !WinFichier::ConsultationALOuverture)
    throw EReadZemError(T("WinFichiLireBaseConsultation"));
  Version::VersionBase = lecture.Entete.Version;
  ExecuterPhase(TPhase::Parametres, lecture);
  WinOldVe::LireNombresArticles(*lecture.Flux, lecture.Entete.Version, lecture.Comptes);
}

// Runs `travail`; any exception sets the failure flag and gives its message.
bool Proteger(const std::function<void()>& travail, std::string& raison) {
  try {
    travail();
    return !EchecLecture;
  } catch (const std::exception& e) {
    raison = e.what();
  } catch (...) {
    raison.clear();
  }
  EchecLecture = true;
  return false;
}

void EchouerEntete(const std::string& raison) {
  EchecLecture = true;
  if (!raison.empty()) Informer(raison);
  WinFichier::FermerLaBase();
  if (WinFichier::Services.AfficherLogoAccueil) WinFichier::Services.AfficherLogoAccueil();
}

TMultiFichier& Fichiers() { return MultiFichier::FichiersZEM(); }

bool Amovible(const std::string& chemin) {
  return Services.SurSupportAmovible ? Services.SurSupportAmovible(chemin)
                                     : TDisqueInfos::Amovible(chemin);
}

// ---- The print settings file

// The path of the current slot's base.
std::string CheminBaseCourante() {
  const std::int32_t base = NetBase::BaseCourante;
  return FIO::JoindreChemin(Fichiers().RepertoireBase(base), Fichiers().NomFichierBase(base));
}

// The name with the print settings file's extension in place of its own.
std::string AvecExtensionImpression(const std::string& nom) {
  return nom.substr(0, nom.size() - FIO::Extension(nom).size()) + ExtensionImpression;
}

// The existing spelling of a file, whatever the case of its letters.
std::optional<std::string> Trouver(const std::string& nom) {
  if (FluxFichier::Existe(nom)) return nom;
  return FIO::TrouverEntree(nom);
}

// The current slot's print settings file: in the program's folder, where
// the former version kept it, else beside the base, where a base brought
// from elsewhere comes with it.
std::optional<std::string> FichierImpressionDeLaBase() {
  const std::int32_t base = NetBase::BaseCourante;
  const std::string nom = AvecExtensionImpression(Fichiers().NomFichierBase(base));
  if (FIO::NomSeul(nom) == ExtensionImpression) return std::nullopt;  // a slot without name
  for (const std::string& dossier : {FIO::DossierProgramme(), Fichiers().RepertoireBase(base)})
    if (const auto trouve = Trouver(FIO::JoindreChemin(dossier, nom))) return trouve;
  return std::nullopt;
}

// Whether the path is the current base's own file (a base whose own
// extension is that of the print settings file).
bool EstLaBase(const std::string& chemin) {
  std::error_code e;
  return std::filesystem::equivalent(FIO::VersChemin(chemin), FIO::VersChemin(CheminBaseCourante()),
                                     e) &&
         !e;
}

enum class TLectureImpression : std::uint8_t { Lue, AutreMarque, Mauvaise };

TLectureImpression LireFichierImpression(const std::string& chemin) {
  std::ifstream flux(FIO::VersChemin(chemin), std::ios::binary);
  if (!flux) return TLectureImpression::Mauvaise;
  std::array<std::uint8_t, 2 + WinOldVe::TailleEntete> debut{};
  flux.read(reinterpret_cast<char*>(debut.data()), 2);
  if (flux.gcount() != 2) return TLectureImpression::Mauvaise;
  if (OctetsFichier::Lire16(debut.data()) != MarqueImpression)
    return TLectureImpression::AutreMarque;
  flux.read(reinterpret_cast<char*>(debut.data() + 2), WinOldVe::TailleEntete);
  if (flux.gcount() != static_cast<std::streamsize>(WinOldVe::TailleEntete))
    return TLectureImpression::Mauvaise;
  const std::uint8_t* o = debut.data() + 2;
  using OctetsFichier::Lire16;
  TEnteteImpression entete;
  entete.Version = Version::Creer("", Lire16(o), Lire16(o + 2), Lire16(o + 4), Lire16(o + 6));
  entete.ValeurColonnes = Lire16(o + 8);
  entete.NombreModesImprimante = Lire16(o + 10);
  try {
    return LireParametresImpressionAnciens(flux, entete) ? TLectureImpression::Lue
                                                         : TLectureImpression::Mauvaise;
  } catch (const std::exception&) {
    // A reader that gives up on the bytes it met: the file is bad, the base
    // is not.
    return TLectureImpression::Mauvaise;
  }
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

// ---------------------------------------------------------------------------
// Old-format files

TEnteteAncienFormat LireEnteteFichier(TFluxFichier& flux) {
  using OctetsFichier::Lire16;
  using OctetsFichier::Lire32;
  TEnteteAncienFormat e;
  std::array<std::uint8_t, 4> debut{};
  if (!flux.Lire(debut.data(), debut.size()) || Lire16(debut.data()) != MarqueAncienFormat)
    throw EReadZemError(T("WinFichiMauvaiseVersion"));
  const std::uint16_t version = Lire16(debut.data() + 2);
  if (version > 12) throw EReadZemError(T("WinFichiMauvaiseVersion"));
  WinOldVe::LireEnteteVersion(flux, version, e.Octets);
  const std::uint8_t* o = e.Octets.data();
  e.Version = Version::Creer("", version, Lire16(o + 2), Lire16(o + 4), Lire16(o + 6));
  const TypeVersion& v = e.Version;
  if (v.Version < 6 || (v.Version == 6 && v.SousVersion == 0))
    throw EReadZemError(T("WinFichiPasInfA6Point1"));
  if (v.Version == 12 && (v.SousVersion > 0 || v.Release > 9))
    throw EReadZemError(T("WinFichiErreurFichierLu") + T("WinFichiErreurVersionLueSupVersion") +
                        " " + WinFichier::TexteVersion(v, 3));
  e.PlacesParJour = Lire16(o + 8);
  e.JoursParSemaine = Lire16(o + 10);
  e.HeuresParJour = Lire16(o + 12);
  // Nothing is sized from the grid before it is known to be sound.
  if (e.JoursParSemaine < 1 || e.JoursParSemaine > JoursMaximum || e.PlacesParJour < 1 ||
      e.PlacesParJour > PlacesParJourMaximum || e.HeuresParJour < 1 ||
      e.HeuresParJour > e.PlacesParJour)
    throw EReadZemError(T("WinFichiGrilleIncorrecte"));
  e.Valeur18 = Lire16(o + 18);
  e.Drapeau20 = Version::EstAnterieure(v, {9, 0, 0, 4}) || Lire16(o + 20) == 1;
  e.PremierJour = Version::EstAnterieure(v, {8, 0, 0}) ? 2 : Lire16(o + 22);
  for (std::size_t k = 0; k < e.Options.size(); ++k) e.Options[k] = Lire32(o + 36 + 4 * k);
  e.ConsultationAutorisee = Lire16(o + 60) != 0;
  return e;
}

void DefinirEtape(TPhase phase, TEtapeLecture etape) {
  auto& l = Registre()[static_cast<std::size_t>(phase)];
  auto it = std::find_if(l.begin(), l.end(),
                         [&](const TEtapeLecture& e) { return e.Rang == etape.Rang; });
  if (it != l.end()) {
    *it = std::move(etape);
    return;
  }
  it =
      std::find_if(l.begin(), l.end(), [&](const TEtapeLecture& e) { return e.Rang > etape.Rang; });
  l.insert(it, std::move(etape));
}

const std::vector<TEtapeLecture>& Etapes(TPhase phase) {
  return Registre()[static_cast<std::size_t>(phase)];
}

void VerifierLecture() {
  if (LectureTolerante) return;
  if (EchecLecture || Xi::Statut < 0) {
    EchecLecture = true;
    throw EReadZemError(T("WinFichiChargementImpossible"));
  }
}

bool LireEnteteAncienFormat(const std::string& fichier) {
  TFluxFichier flux;
  std::string raison = T("WinFichiMauvaiseVersion");
  bool lu = false;
  if (flux.Ouvrir(fichier, TModeFlux::Lecture)) {
    TLectureAncienne lecture;
    lecture.Flux = &flux;
    lu = Proteger([&] { LireEnteteEtParametres(lecture); }, raison);
  }
  if (!lu) EchouerEntete(raison);
  return lu;
}

bool LireBaseAncienFormat(const std::string& fichier) {
  TMinuteriesSuspendues minuteries;
  EchecLecture = false;
  FichiersCompagnonsAutorises = false;
  if (!FluxFichier::Existe(fichier)) {
    Informer(T("WinFichiLabase") + " " + fichier + " " + T("WinFichinexistepas"));
    EchecLecture = true;
    return false;
  }
  const std::int32_t base = NetBase::BaseCourante;
  const bool principale =
      base == 0 || (WinFichier::Services.FusionEnCours && WinFichier::Services.FusionEnCours());

  // The lock, on a medium that stays; the consultation offered for a base in
  // use; a read-only file read, to be saved under another name.
  if (!WinFichier::EnConsultation() && !Amovible(fichier)) {
    if (!WinFichier::PrendreVerrou(fichier, false)) {
      const std::int32_t reponse = VclDialogue::AfficherMessage(
          true, T("WinFichiBaseEnConsultation") + "\r\n" + T("WinFichiEccesQuEnModeConsultation"),
          "", gmConfirmation, BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo)));
      if (reponse != mrYes) {
        EchecLecture = true;
        return false;
      }
      WinFichier::ConsultationALOuverture = true;
      WinFichier::ModePrecedent = WinFichier::ModeAccesBase;
      WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
    } else if (WinFichier::EstEnLectureSeule(fichier)) {
      Informer(T("WinFichiBaseLectureSeule") + "\r\n" + T("WinFichiBaseLectureSeuleDesactiver"));
      EnregistrerSousNouveauNom = true;
    }
  }

  Registre::MemoriserBaseRecente(fichier);
  if (WinFichier::Services.ActualiserMenusReouverture)
    WinFichier::Services.ActualiserMenusReouverture();
  TMultiFichier& fichiers = MultiFichier::FichiersZEM();
  while (fichiers.NombreFichiers() <= base) fichiers.AjouterFichier();
  fichiers.SetNomFichier(base, FIO::NomSeul(fichier));
  fichiers.SetRepertoire(base, FIO::Dossier(fichier));
  NetBases::DefinirNomFichier(fichier);

  TFluxFichier flux;
  TLectureAncienne lecture;
  lecture.Flux = &flux;
  lecture.BasePrincipale = principale;
  std::string raison = T("WinFichiMauvaiseVersion");
  if (!flux.Ouvrir(fichier, TModeFlux::Lecture) ||
      !Proteger([&] { LireEnteteEtParametres(lecture); }, raison)) {
    flux.Fermer();
    EchouerEntete(raison);
    return false;
  }

  if (WinFichier::EnConsultation() && ModesConsultation::ExisteModeDefini() &&
      !WinFichier::DemanderMotDePasseConsultation()) {
    flux.Fermer();
    EchecLecture = true;
    WinFichier::FermerLaBase();
    return false;
  }
  LectureTolerante = WinFichier::Services.ShiftEnfonce && WinFichier::Services.ShiftEnfonce();

  const TypeVersion& v = lecture.Entete.Version;
  const bool conversion = Version::EstAnterieure(v, {12, 0, 9});
  std::string texte;
  if (conversion)
    texte = T("WinFichiConversiondelabase") + " " + T("WinFichide") + " " +
            WinFichier::TexteVersion(v, 4) + T("WinFichiEn") +
            WinFichier::TexteVersion(WinFichier::VersionDuProgramme(), 4);
  else
    texte =
        T(LectureTolerante ? "WinFichiLectureEtVerificationdelabase" : "WinFichiLecturedelabase");
  texte += " " + FIO::NomSeul(fichier);

  raison.clear();
  bool lu = false;
  Patience::ExecuterEnPatientant(texte, [&] {
    lu = Proteger(
        [&] {
          if (TNetBase* courante = NetBase::Courante()) courante->OublierPertesLecture();
          WinBase::PreparerTables();
          struct TSections {
            TSections() { SectionsEnCours = true; }
            ~TSections() { SectionsEnCours = false; }
            TSections(const TSections&) = delete;
            TSections& operator=(const TSections&) = delete;
          } sections;
          ExecuterPhase(TPhase::Sections, lecture);
          FichiersCompagnonsAutorises = principale && !Version::EstAnterieure(v, {6, 1, 0});
        },
        raison);
    if (lu) lu = Proteger([&] { ExecuterPhase(TPhase::ApresLecture, lecture); }, raison);
  });
  flux.Fermer();

  if (!lu) {
    std::string message = T("WinFichiChargementImpossible");
    if (!raison.empty() && raison != message) message += "\r\n" + raison;
    Informer(message);
    WinFichier::FermerLaBase();
    if (WinFichier::Services.AfficherLogoAccueil) WinFichier::Services.AfficherLogoAccueil();
    return false;
  }

  // The print settings of the former version: their defaults, then the
  // base's print settings file, which never fails the base.
  if (principale) InitialiserImpression();
  if (FichiersCompagnonsAutorises) LireImpression("", true, false);

  // The converted base is checked as a base opened is, once every step of
  // the conversion has run: the default records its tables lack made where
  // the opening of a base makes them, so that it reads back as it is saved.
  WinOuverture::ControlerBase();
  fichiers.SetCharge(base, true);
  fichiers.SetActive(base, true);
  if (!WinFichier::EnConsultation()) fichiers.SetModifie(base, true);
  if (conversion) WinFichier::SignalerBaseModifiee();
  if (principale && WinFichier::Services.ApresLectureBase) WinFichier::Services.ApresLectureBase();
  // What the file held that the converted base lacks is told before it is
  // saved: the records the tables could not take, those the conversion
  // deleted.
  NetConne::SignalerPertes(true);
  return true;
}

// ---------------------------------------------------------------------------
// The print settings file of an old base

void InitialiserImpression() {
  if (Services.InitialiserImpression) Services.InitialiserImpression();
}

bool LireParametresImpressionAnciens(std::istream& flux, const TEnteteImpression& entete) {
  // Without the print layer there is nothing to give the settings to.
  if (!Services.LireParametresImpressionAnciens) return true;
  return Services.LireParametresImpressionAnciens(flux, entete);
}

void LireImpression(const std::string& fichier, bool supprimer, bool signaler) {
  std::string chemin;
  if (!fichier.empty()) {
    const auto trouve = Trouver(AvecExtensionImpression(fichier));
    if (!trouve) {
      Informer(T("WinFichiPasFichierImpAttacheACetteBase") + " ");
      return;
    }
    chemin = *trouve;
  } else {
    const auto trouve = FichierImpressionDeLaBase();
    if (!trouve) {
      InitialiserImpression();
      return;
    }
    chemin = *trouve;
  }
  const TLectureImpression lecture = LireFichierImpression(chemin);
  if (lecture == TLectureImpression::Lue) return;
  if (lecture == TLectureImpression::AutreMarque) {
    InitialiserImpression();
    return;
  }
  if (signaler) Informer(T("WinFichiFichierImpNonLu") + " ");
  if (!supprimer) {
    LireImpression("", true, false);
    return;
  }
  // What the bad file set is dropped with it; the base stays, whatever its
  // name.
  if (!EstLaBase(chemin)) FluxFichier::Supprimer(chemin);
  InitialiserImpression();
}

void Initialiser() {
  Crochets::Declarer(
      "WinOldFichier::Services", "zem_store", Services,
      {ZEM_CROCHET_PAR_DEFAUT(TServices, SurSupportAmovible),
       ZEM_CROCHET(TServices, LireParametresImpressionAnciens, "ParametresImpressionAnciens"),
       ZEM_CROCHET(TServices, InitialiserImpression, "WinImpression")});
  Traduction::AjouterTextes(Textes);
  for (auto& etapes : Registre()) etapes.clear();
  EchecLecture = false;
  LectureTolerante = false;
  EnregistrerSousNouveauNom = false;
  FichiersCompagnonsAutorises = false;
  WinFichier::Services.LireBaseAncienFormat = &LireBaseAncienFormat;
  WinFichier::Services.LireEnteteAncienFormat = &LireEnteteAncienFormat;
  SauvegardeAutomatiqueEnCours = false;
  Services.SurSupportAmovible = nullptr;
  WinArchivageEtSauvegarde::Services.SurTopSauvegarde = &SauvegarderBase;
}

void Finaliser() {
  for (auto& etapes : Registre()) etapes.clear();
  WinFichier::Services.LireBaseAncienFormat = nullptr;
  WinFichier::Services.LireEnteteAncienFormat = nullptr;
  WinArchivageEtSauvegarde::Services.SurTopSauvegarde = nullptr;
  Services.SurSupportAmovible = nullptr;
}

}  // namespace zem::WinOldFichier
