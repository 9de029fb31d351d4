/*
 * Archives the main base as time-stamped copies and drives two timers, one for automatic saving
 * and one for the daily archive. The step Initialiser registers archives an opened base if its
 * settings call for it, then programs both timers. After Archiver has written a copy,
 * PurgerArchives reads the stamps back from the file names and deletes the oldest beyond the
 * number kept. Settings are reached through Champs, which points either at the current base's or
 * at the fallbacks held in Etat. SuspendreMinuteries and RetablirMinuteries nest, and hold both
 * timers off in between.
 */
#include "store/WinArchivageEtSauvegarde.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <vector>

#include "framework/Crochets.h"
#include "framework/FIO.h"
#include "framework/Format.h"
#include "framework/PagesDeCode.h"
#include "framework/Registre.h"
#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "framework/ZemTimer.h"
#include "store/FluxFichier.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/WinBase.h"
#include "store/WinFichier.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::WinArchivageEtSauvegarde {

namespace {

const Traduction::TTexte Textes[] = {
    {"WinArchivageEtSauvegardeConfirmerEnregistrementSurRepertoire",
     "Vous allez enregistrer la base %s dans le dossier des archives. Voulez-vous continuer ?"},
    {"WinArchivageEtSauvegardeConfirmerCreationRepertoire",
     "Le dossier des archives %s n'existe pas. Voulez-vous le créer ?"},
    {"WinArchivageArchivageEnCours", "Archivage de la base en cours..."},
    {"WinArchivageEtSauvegardePbSurvenuLorsDestruction",
     "Une ancienne archive de la base n'a pas pu être supprimée."},
};

// The length of an archive stamp, "_ddmmyyyy_hhhmm".
constexpr std::size_t LongueurTampon = 15;
// The stamp's mask: a digit class per character, the others literal.
constexpr const char* MasqueTampon[LongueurTampon] = {
    "_",         "0123",       "0123456789", "01",         "0123456789",
    "123456789", "0123456789", "0123456789", "0123456789", "_",
    "012",       "0123456789", "h",          "012345",     "0123456789"};

struct TEtat {
  // The settings standing in until the parameters install theirs.
  std::uint8_t SauvegardeAutomatique = 1;
  // A code from which IntervalleSauvegarde derives the interval, not a duration.
  std::uint16_t DelaiSauvegarde = DelaiSauvegardeParDefaut;
  std::uint8_t ArchivageAutomatique = 1;
  // A set of bits, so several moments of archiving can be chosen together.
  std::uint8_t ModesArchivage = ModesArchivageParDefaut;
  // Minutes since midnight: 720 is noon.
  std::int32_t HeureArchivage = HeureArchivageParDefaut;
  ShortString<255> DossierArchives;
  std::int32_t NombreArchives = NombreArchivesParDefaut;

  // Both timers are created on first use by Minuterie and destroyed when the state is replaced, in
  // Initialiser and Finaliser.
  std::unique_ptr<TZemTimer> Sauvegarde;
  std::unique_ptr<TZemTimer> Archivage;
  // The suspension: its depth, and the states the timers take back at the end.
  std::int32_t Niveau = 0;
  // Meaningful while Niveau is above 0: SuspendreMinuteries fills both flags, Programmer may
  // overwrite them, and RetablirMinuteries applies them.
  bool SauvegardeActive = false;
  bool ArchivageActive = false;
};

TEtat& Etat() {
  static TEtat etat;
  return etat;
}

std::string T(std::string_view cle) { return Traduction::Traduire(cle); }

std::string SansExtension(const std::string& nom) {
  return nom.substr(0, nom.size() - FIO::Extension(nom).size());
}

bool ExtensionEgale(const std::string& nom, std::string_view extension) {
  return MajusculesAnsi(FIO::Extension(nom)) == MajusculesAnsi(extension);
}

// A lone separator, the root, is kept: stripping it would leave an empty path.
std::string SansSeparateurFinal(std::string dossier) {
  while (dossier.size() > 1 && dossier.back() == FIO::Separateur) dossier.pop_back();
  return dossier;
}

// The error code overload makes a missing or unreadable path read as false instead of throwing.
bool EstDossier(const std::string& chemin) {
  std::error_code ec;
  return std::filesystem::is_directory(FIO::VersChemin(chemin), ec);
}

// Creates the timer on first call, disabled and with a zero interval, so that it cannot fire
// before a caller programs it. Later calls return the same timer and ignore top.
TZemTimer& Minuterie(std::unique_ptr<TZemTimer>& minuterie, void (*top)()) {
  if (!minuterie) {
    minuterie = TZemTimer::Create();
    minuterie->SetEnabled(false);
    minuterie->SetInterval(0);
    minuterie->OnTimer = [top](TZemTimer&) { top(); };
  }
  return *minuterie;
}

// A timer programmed: at once, or, while the timers are suspended, at the end
// of the suspension (its interval is set now).
void Programmer(TZemTimer& minuterie, bool& etatSuspendu, bool actif, std::uint32_t intervalle) {
  minuterie.SetInterval(intervalle);
  if (Etat().Niveau > 0) {
    // Replaces the state noted by SuspendreMinuteries, so a setting changed during a suspension is
    // the one that RetablirMinuteries applies.
    etatSuspendu = actif;
    minuterie.SetEnabled(false);
  } else {
    minuterie.SetEnabled(actif);
  }
}

// The current base is the main base, in modification.
bool BasePrincipaleModifiable() {
  return NetBase::BaseCourante == 0 && !WinFichier::EnConsultation() && NetBase::Courante();
}

// The archives in the folder of the base part given (case kept): regular files
// only (nothing a link points to is ever deleted), in the folder's order.
std::vector<TFichierEtDate> ArchivesDe(const std::string& dossier, const std::string& partieBase) {
  std::vector<TFichierEtDate> archives;
  std::error_code ec;
  // A folder that is missing or cannot be opened gives an empty list, which callers treat as
  // having no archive.
  std::filesystem::directory_iterator it(FIO::VersChemin(dossier), ec);
  if (ec) return archives;
  for (const auto& entree : it) {
    std::error_code ecType;
    // Both tests are needed: is_regular_file follows a link to its target, so a link to a regular
    // file would pass it.
    if (!entree.is_regular_file(ecType) || entree.is_symlink(ecType)) continue;
    const std::string nom = FIO::DepuisChemin(entree.path().filename());
    std::string partie, tampon;
    TDateTime date = 0;
    // The base part must match exactly, so archives of "Compta2" are not counted, or later
    // deleted, as archives of "Compta".
    if (DecomposerNomArchive(nom, partie, tampon, date) && partie == partieBase)
      archives.push_back({nom, date});
  }
  return archives;
}

// Whether the folder holds an archive of the base part stamped today.
bool ArchiveDuJour(const std::string& dossier, const std::string& partieBase) {
  const std::int64_t aujourdhui = JourEntier(Date());
  for (const TFichierEtDate& a : ArchivesDe(dossier, partieBase))
    if (JourEntier(a.Date) == aujourdhui) return true;
  return false;
}

// The name of the step that, after the main base was read and converted,
// archives it when its settings ask so and programs the timers.
constexpr const char* EtapeOuverture = "WinArchivageEtSauvegarde";
// After every other post-read step: the base archived is the converted one.
constexpr std::int32_t RangOuverture = 1000000;

std::int64_t MaintenantMs() {
  // Time gives the fraction of the day elapsed, so 0.5 becomes 43200000 ms, noon.
  // IntervalleArchivage and ControlerArchivage compare this with the archiving time converted to
  // milliseconds.
  return static_cast<std::int64_t>(std::llround(Time() * MSecsParJour));
}

}  // namespace

// The result holds pointers to the live settings, so writing through them changes the settings
// themselves. Functions here ask again at each call rather than keep them, since the current base,
// and with it the target, may change.
TChampsArchivage Champs() {
  if (Services.ChampsBaseCourante) return Services.ChampsBaseCourante();
  TEtat& e = Etat();
  return {&e.SauvegardeAutomatique, &e.DelaiSauvegarde, &e.ArchivageAutomatique, &e.ModesArchivage,
          &e.HeureArchivage,        &e.DossierArchives, &e.NombreArchives};
}

void ReinitialiserParametres() {
  const TChampsArchivage c = Champs();
  *c.SauvegardeAutomatique = 1;
  *c.DelaiSauvegarde = DelaiSauvegardeParDefaut;
  *c.ArchivageAutomatique = 1;
  *c.ModesArchivage = ModesArchivageParDefaut;
  *c.HeureArchivage = HeureArchivageParDefaut;
  // No folder of this machine's: a base archives where its user's are.
  *c.DossierArchives = "";
  *c.NombreArchives = NombreArchivesParDefaut;
}

std::string DossierArchivesParDefaut() { return FIO::DossierProgramme() + "ARCHIVES"; }

namespace {

// The folder of the current base's file (empty when it has none).
std::string DossierDeLaBase() {
  if (NetBases::FichierCourant.empty()) return {};
  return SansSeparateurFinal(FIO::Dossier(FIO::CheminComplet(NetBases::FichierCourant)));
}

}  // namespace

std::string DossierArchives() {
  const std::string dossier(Champs().DossierArchives->vue());
  // A stored folder holding a backslash or a drive letter such as "C:" is not usable as a path
  // here, and falls back to the default folder just as an empty setting does.
  if (dossier.empty() || dossier.find('\\') != std::string::npos ||
      (dossier.size() > 1 && dossier[1] == ':'))
    return DossierArchivesParDefaut();
  if (dossier[0] == FIO::Separateur) return SansSeparateurFinal(dossier);
  // What remains is a relative folder, resolved against the folder of the base's file: "archives"
  // for a base in /data/compta gives /data/compta/archives. A base with no file yet has nothing to
  // resolve against and takes the default.
  const std::string base = DossierDeLaBase();
  if (base.empty()) return DossierArchivesParDefaut();
  return SansSeparateurFinal(FIO::JoindreChemin(base, dossier));
}

// The inverse of DossierArchives: the default folder is stored as empty and a folder below the
// base's own as a relative path, so both settings still hold when the base is moved. Other folders
// are stored as they are.
std::string DossierArchivesAStocker(const std::string& dossier) {
  const std::string d = SansSeparateurFinal(dossier);
  if (d == SansSeparateurFinal(DossierArchivesParDefaut())) return {};
  const std::string base = DossierDeLaBase();
  // Checking for the separator right after the prefix keeps /data/base2 from passing as a
  // subfolder of /data/base. The base's folder itself is not shortened either, since the relative
  // path would be empty and would read back as the default.
  if (!base.empty() && d.size() > base.size() + 1 && d.starts_with(base) &&
      d[base.size()] == FIO::Separateur)
    return d.substr(base.size() + 1);
  return d;
}

std::uint32_t IntervalleSauvegarde(std::uint16_t code) {
  // The codes 0, 1 and 3 give 5, 10 and 60 minutes; 2 and any unknown code give 30 minutes.
  switch (code) {
    case 0:
      return 300000;
    case 1:
      return 600000;
    case 3:
      return 3600000;
    default:
      return 1800000;
  }
}

std::uint32_t IntervalleArchivage(std::int64_t maintenantMs, std::int32_t heureArchivage) {
  const std::int64_t cible = static_cast<std::int64_t>(heureArchivage) * 60000;
  std::int64_t intervalle = cible - maintenantMs;
  // The time has passed today, so the target is tomorrow's. For an archive at 18:00 (1080 minutes,
  // 64800000 ms) programmed at 20:00 (72000000 ms), the difference is -7200000 and the interval
  // becomes 79200000 ms, 22 hours. A target equal to the present moment also waits a full day.
  if (intervalle <= 0) intervalle = 86400000 - maintenantMs + cible;
  // A time of day out of its range (a damaged setting) still gives a timer
  // that fires within a day or two.
  return static_cast<std::uint32_t>(std::clamp<std::int64_t>(intervalle, 1, 2 * 86400000));
}

bool NomArchive(const std::string& fichier, std::string& archive, TDateTime date) {
  // A file without the base extension gets no archive name and leaves the output untouched;
  // Archiver then stops without writing.
  if (!ExtensionEgale(fichier, WinFichier::ExtensionBase)) return false;
  int annee = 0, mois = 0, jour = 0, heure = 0, minute = 0, seconde = 0, milli = 0;
  DecodeDate(date, annee, mois, jour);
  DecodeTime(date, heure, minute, seconde, milli);
  // The layout must stay in step with LongueurTampon, MasqueTampon and the offsets in
  // DecomposerNomArchive. A change here alone would leave new archives unrecognised, and so never
  // counted or thinned.
  archive =
      Format("%0:s_%1:.2d%2:.2d%3:.4d_%4:.2d%5:s%6:.2d%7:s", SansExtension(FIO::NomSeul(fichier)),
             jour, mois, annee, heure, "h", minute, ExtensionArchive);
  return true;
}

bool NomArchive(const std::string& fichier, std::string& archive) {
  return NomArchive(fichier, archive, Now());
}

bool DecomposerNomArchive(const std::string& fichier, std::string& partieBase, std::string& tampon,
                          TDateTime& date) {
  const std::string nom = FIO::NomSeul(fichier);
  if (!EstArchive(nom)) return false;
  const std::string racine = SansExtension(nom);
  // At least one character must precede the stamp, so the base part is never empty.
  if (racine.size() < LongueurTampon + 1) return false;
  const std::string t = racine.substr(racine.size() - LongueurTampon);
  for (std::size_t i = 0; i < LongueurTampon; ++i)
    if (std::string_view(MasqueTampon[i]).find(t[i]) == std::string_view::npos) return false;
  // Safe to subtract '0' because the mask has already proved these positions to be digits. The day
  // starts at 1, the month at 3, the year at 5, the hour at 10 and the minute at 13.
  const auto nombre = [&t](std::size_t debut, std::size_t longueur) {
    int n = 0;
    for (std::size_t i = debut; i < debut + longueur; ++i) n = n * 10 + (t[i] - '0');
    return n;
  };
  TDateTime jour = 0, heure = 0;
  // The mask checks characters one by one and would accept day 39, month 19 or hour 29; these
  // conversions reject them. The outputs are assigned only after both succeed, so a refused name
  // leaves them unchanged.
  if (!TryEncodeDate(nombre(5, 4), nombre(3, 2), nombre(1, 2), jour) ||
      !TryEncodeTime(nombre(10, 2), nombre(13, 2), 0, 0, heure))
    return false;
  partieBase = racine.substr(0, racine.size() - LongueurTampon);
  tampon = t;
  date = jour + heure;
  return true;
}

bool EstArchive(const std::string& fichier) { return ExtensionEgale(fichier, ExtensionArchive); }

void Archiver() {
  if (!BasePrincipaleModifiable()) return;
  std::string nom;
  if (!NomArchive(NetBases::FichierCourant, nom)) return;
  const std::string dossier = DossierArchives();
  if (!EstDossier(dossier)) {
    // The user is asked only about a folder of their own choosing; the default one is created
    // without a question. Any answer but yes abandons the archive.
    if (SansSeparateurFinal(dossier) != SansSeparateurFinal(DossierArchivesParDefaut()) &&
        VclDialogue::AfficherMessage(
            true,
            Traduction::TraduireFormat("WinArchivageEtSauvegardeConfirmerCreationRepertoire",
                                       dossier),
            "", gmConfirmation, BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
      return;
    FIO::CreerRepertoires(dossier);
  }
  const std::string chemin = FIO::JoindreChemin(dossier, nom);
  Patience::ExecuterEnPatientant(T("WinArchivageArchivageEnCours"), [&] {
    // Holds the path only while the copy is being written, and is cleared whether or not the write
    // succeeded.
    ArchiveEnCours = chemin;
    const bool ecrit = WinFichier::EcrireCopieBase(chemin, false);
    ArchiveEnCours.clear();
    // Older archives are thinned only after a new one is written, so a failed copy costs none of
    // them.
    if (!ecrit) return;
    Registre::AjouterDossierArchivage(dossier);
    PurgerArchives(nom);
  });
}

void ControlerArchivage() {
  if (!BasePrincipaleModifiable()) return;
  const TChampsArchivage c = Champs();
  if (!*c.ArchivageAutomatique) return;
  const std::uint8_t moments = *c.ModesArchivage;
  bool archiver = (moments & ArchivageAChaqueOuverture) != 0;
  // The folder is scanned only if opening alone does not already decide the matter and one of the
  // two modes that depend on today's archive is set.
  if (!archiver && (moments & (ArchivagePremiereOuvertureDuJour | ArchivageQuotidien))) {
    const std::string partie = SansExtension(FIO::NomSeul(NetBases::FichierCourant));
    const bool duJour = ArchiveDuJour(DossierArchives(), partie);
    if (!duJour && (moments & ArchivagePremiereOuvertureDuJour)) archiver = true;
    // Catches up a daily archive whose time has passed, since ProgrammerArchivage would now aim at
    // tomorrow. With the time set to 720, opening at 14:00 compares 50400000 with 43200000 and
    // archives at once; opening at 10:00 leaves it to the timer.
    if (!duJour && (moments & ArchivageQuotidien) &&
        MaintenantMs() > static_cast<std::int64_t>(*c.HeureArchivage) * 60000)
      archiver = true;
  }
  if (archiver) Archiver();
}

void PurgerArchives(const std::string& nomArchive) {
  std::string partie, tampon;
  TDateTime date = 0;
  // The new archive's name tells which base part to thin; a name without a valid stamp deletes
  // nothing.
  if (!DecomposerNomArchive(nomArchive, partie, tampon, date)) return;
  const std::string dossier = DossierArchives();
  std::vector<TFichierEtDate> archives = ArchivesDe(dossier, partie);
  // A negative setting counts as 0, which keeps the conversion to an unsigned size below from
  // turning it into a huge number.
  const std::int32_t gardees = std::max<std::int32_t>(0, *Champs().NombreArchives);
  if (archives.size() <= static_cast<std::size_t>(gardees)) return;
  // Newest first; two archives of one minute in the order of their names.
  std::sort(archives.begin(), archives.end(), [](const TFichierEtDate& a, const TFichierEtDate& b) {
    return a.Date != b.Date ? a.Date > b.Date : a.NomFichier < b.NomFichier;
  });
  // The list is sorted newest first, so with 12 archives and 10 to keep, entries 10 and 11, the
  // two oldest, are deleted. A failed deletion is reported and the loop goes on.
  for (std::size_t i = static_cast<std::size_t>(gardees); i < archives.size(); ++i)
    if (FluxFichier::Supprimer(FIO::JoindreChemin(dossier, archives[i].NomFichier)) != 0)
      VclDialogue::AfficherMessage(true, T("WinArchivageEtSauvegardePbSurvenuLorsDestruction"), "",
                                   gmInformation, BoutonsDeValeur(1u << mdbOk));
}

void ProgrammerArchivage() {
  const TChampsArchivage c = Champs();
  // The timer serves the daily mode only; archiving at opening is decided by ControlerArchivage.
  const bool actif = *c.ArchivageAutomatique && (*c.ModesArchivage & ArchivageQuotidien);
  Programmer(MinuterieArchivage(), Etat().ArchivageActive, actif,
             actif ? IntervalleArchivage(MaintenantMs(), *c.HeureArchivage) : 0);
}

void ProgrammerSauvegarde() {
  const TChampsArchivage c = Champs();
  Programmer(MinuterieSauvegarde(), Etat().SauvegardeActive, *c.SauvegardeAutomatique != 0,
             IntervalleSauvegarde(*c.DelaiSauvegarde));
}

void ModifierArchivage() {
  ProgrammerArchivage();
  WinFichier::SignalerBaseModifiee();
}

bool ConfirmerEnregistrementDansArchives(const std::string& cible) {
  // The question is put only when the open base is itself an archive and the target lies in the
  // archives folder, compared without regard to case. In other cases the save goes ahead unasked.
  if (!EstArchive(NetBases::FichierCourant)) return true;
  const std::string dossierCible = SansSeparateurFinal(FIO::Dossier(FIO::CheminComplet(cible)));
  if (MajusculesAnsi(dossierCible) != MajusculesAnsi(DossierArchives())) return true;
  return VclDialogue::AfficherMessage(
             true,
             Traduction::TraduireFormat(
                 "WinArchivageEtSauvegardeConfirmerEnregistrementSurRepertoire",
                 FIO::NomSeul(cible)),
             "", gmConfirmation, BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes;
}

void SuspendreMinuteries() {
  TEtat& e = Etat();
  // Only the outermost suspension records the states. A nested one would find the timers already
  // off and record them as inactive, and they would then stay off after the last
  // RetablirMinuteries.
  if (++e.Niveau != 1) return;
  TZemTimer& sauvegarde = MinuterieSauvegarde();
  TZemTimer& archivage = MinuterieArchivage();
  e.SauvegardeActive = sauvegarde.Enabled();
  e.ArchivageActive = archivage.Enabled();
  sauvegarde.SetEnabled(false);
  archivage.SetEnabled(false);
}

void RetablirMinuteries() {
  TEtat& e = Etat();
  // A call without a matching suspension is ignored, so the depth never goes below 0.
  if (e.Niveau == 0) return;
  if (--e.Niveau != 0) return;
  MinuterieSauvegarde().SetEnabled(e.SauvegardeActive);
  MinuterieArchivage().SetEnabled(e.ArchivageActive);
}

std::int32_t NiveauSuspension() { return Etat().Niveau; }

bool OperationEnCours() {
  // A suspension counts as an operation, so a timer event arriving during one does nothing beyond
  // what its handler does when busy.
  if (Etat().Niveau > 0 || Patience::TraitementEnCours()) return true;
  if (NetBases::LectureEnCours || NetBases::FermetureEnCours || NetBases::CreationNouvelleBase ||
      NetBases::LectureAncienFormat)
    return true;
  for (const auto& base : NetBase::Bases)
    if (base && base->AInstantane()) return true;
  return false;
}

TZemTimer& MinuterieSauvegarde() { return Minuterie(Etat().Sauvegarde, &TopSauvegarde); }

TZemTimer& MinuterieArchivage() { return Minuterie(Etat().Archivage, &TopArchivage); }

void TopSauvegarde() {
  // A save skipped here is not tried again sooner, unlike the archive in TopArchivage.
  if (OperationEnCours() || !Services.SurTopSauvegarde) return;
  Services.SurTopSauvegarde();
}

void TopArchivage() {
  if (OperationEnCours()) {
    // The archive of the day is not given up: it is tried again shortly.
    MinuterieArchivage().SetInterval(DelaiNouvelEssai);
    return;
  }
  // The next day's archive is programmed even when this one fails.
  struct TProgrammation {
    // Runs on normal exit and also when Archiver throws. It also replaces the short retry interval
    // that an earlier busy attempt may have set.
    ~TProgrammation() { ProgrammerArchivage(); }
  } programmation;
  // A base closed since the timer was programmed has nothing to archive: the
  // tables left are empty, and the thinning would delete a real archive.
  if (MultiFichier::FichiersZEM().BaseChargee(0)) {
    // This block closes before programmation is destroyed, so the next archive is programmed after
    // the suspension object is gone.
    const TSuspensionMinuteries suspension;
    Archiver();
  }
}

void Initialiser() {
  Crochets::Declarer("WinArchivageEtSauvegarde::Services", "zem_store", Services,
                     {ZEM_CROCHET(TServices, SurTopSauvegarde, "WinOldFichier"),
                      ZEM_CROCHET(TServices, ChampsBaseCourante, "WinPreference")});
  Traduction::AjouterTextes(Textes);
  TEtat& e = Etat();
  // Drops any timers and suspension depth left from an earlier start before the hooks below can be
  // called.
  e = TEtat{};
  e.DossierArchives = DossierArchivesParDefaut();
  ArchiveEnCours.clear();
  WinFichier::Services.ReinitialiserArchivage = [] {
    ReinitialiserParametres();
    ProgrammerSauvegarde();
    ProgrammerArchivage();
  };
  WinFichier::Services.SuspendreMinuteries = &SuspendreMinuteries;
  WinFichier::Services.RetablirMinuteries = &RetablirMinuteries;
  WinFichier::Services.ConfirmerEnregistrementDansArchives = &ConfirmerEnregistrementDansArchives;
  WinBase::AjouterEtape(WinBase::TMomentBase::ControlerBase, RangOuverture, EtapeOuverture,
                        [](std::int32_t base, bool) {
                          // A base converted from an old file has no file of
                          // its own to archive yet.
                          if (base != 0 || NetBases::LectureAncienFormat) return true;
                          // The archive comes first because the interval is measured from the
                          // present moment: programmed before a long copy, it would be counted
                          // from a time already past.
                          ControlerArchivage();
                          ProgrammerArchivage();
                          ProgrammerSauvegarde();
                          return true;
                        });
}

void Finaliser() {
  WinBase::RetirerEtape(WinBase::TMomentBase::ControlerBase, EtapeOuverture);
  // Destroys both timers, so neither can call back into this unit once its hooks are cleared.
  Etat() = TEtat{};
  ArchiveEnCours.clear();
  Services.SurTopSauvegarde = nullptr;
  WinFichier::Services.ReinitialiserArchivage = nullptr;
  WinFichier::Services.SuspendreMinuteries = nullptr;
  WinFichier::Services.RetablirMinuteries = nullptr;
  WinFichier::Services.ConfirmerEnregistrementDansArchives = nullptr;
}

}  // namespace zem::WinArchivageEtSauvegarde
