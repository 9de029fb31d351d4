/*
 * Packs a base and its companion files into a ZIP archive with libzip, and unpacks such an archive
 * into a base. CompacterOuRestaurer suspends the timers and runs Compactage or Restauration, which
 * ask the questions and hand the chosen paths to Compacter or Restaurer. Those two do the file
 * work and tell the user about their own failures, so the callers pass on the result without a
 * second message. A restore runs in two passes: the inventory judges the list of members, then
 * extraction fills work files that take the targets' names. CheminResultat is cleared when a
 * command starts and set after a successful restore.
 */
#include "store/WinCompactage.h"

#include <stdlib.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>
#include <optional>
#include <vector>

#include "framework/Exceptions.h"
#include "framework/FIO.h"
#include "framework/PagesDeCode.h"
#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "store/FluxFichier.h"
#include "store/MultiFichier.h"
#include "store/NetBases.h"
#include "store/WinArchivageEtSauvegarde.h"
#include "store/WinFichier.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::WinCompactage {

namespace {

// Texts with %s are filled by TraduireFormat in the order of its arguments, so a translation must
// keep that order. FicZipLeFichier, FicZipEstPresent and FicZipSurDisqueDesirezEcraser are joined
// around a path to make one question, and FicZipArchive is the end of a proposed file name, not a
// message.
const Traduction::TTexte Textes[] = {
    {"FicZipChoixBaseArchiver", "Choisir la base à compacter"},
    {"FicZipFichiersZem", "Bases"},
    {"FicZipDesirezEnregistrerBase",
     "La base a été modifiée depuis son dernier enregistrement. Voulez-vous l'enregistrer avant "
     "de la compacter ?"},
    {"FicZipChoixRepertoire", "Enregistrer l'archive compactée sous"},
    {"FicZipFichiersArchives", "Archives compactées"},
    {"FicZipLeFichier", "Le fichier"},
    {"FicZipEstPresent", "est déjà présent"},
    {"FicZipSurDisqueDesirezEcraser", "sur le disque. Voulez-vous le remplacer ?"},
    {"FicZipCompactageBaseCours", "Compactage de la base en cours..."},
    {"FicZipChoixUneArchiveRecuperer", "Choisir l'archive compactée à restaurer"},
    {"FicZipChoixRepDecompacterArchive", "Enregistrer la base restaurée sous"},
    {"FicZipArchive", "_Restauree.ZEM"},
    {"FicZipDecompactageBaseCours", "Décompactage de la base en cours..."},
    {"FicZipArchiveIllisible",
     "Le fichier %s n'est pas une archive compactée lisible : rien n'est restauré."},
    {"FicZipNomDangereux",
     "L'archive %s contient un fichier nommé « %s », qui désigne un emplacement hors du dossier "
     "choisi : rien n'est restauré."},
    {"FicZipTropGrand",
     "L'archive %s contient un fichier trop volumineux pour être une base (« %s ») : rien n'est "
     "restauré."},
    {"FicZipEnDouble",
     "L'archive %s contient plusieurs fichiers du même genre que « %s » : rien n'est restauré."},
    {"FicZipSansBase",
     "L'archive %s ne contient aucune base (fichier .ZEM) : rien n'est restauré."},
    {"FicZipEcritureImpossible", "La base ne peut pas être restaurée dans %s : %s"},
    {"FicZipCompactageImpossible", "L'archive %s n'a pas pu être écrite : %s"},
    {"FicZipErreurFormat", "le contenu de l'archive n'est pas valable."},
};

std::string T(std::string_view cle) { return Traduction::Traduire(cle); }

void Informer(const std::string& texte) {
  VclDialogue::AfficherMessage(true, texte, "", gmInformation, BoutonsDeValeur(1u << mdbOk));
}

// An answer other than Yes counts as a refusal.
bool Demander(const std::string& texte) {
  return VclDialogue::AfficherMessage(true, texte, "", gmConfirmation,
                                      BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes;
}

// Works by length: "Stock.ZEM" has 9 characters and its extension 4, so the first 5 are kept,
// "Stock". A name without extension comes back whole.
std::string SansExtension(const std::string& nom) {
  return nom.substr(0, nom.size() - FIO::Extension(nom).size());
}

// The existing spelling of a file, whatever the case of its letters.
std::string Resoudre(const std::string& nom) {
  // The exact spelling wins over one that differs by case. When neither exists the name is
  // returned unchanged, so the result may be a file still to be created.
  if (FluxFichier::Existe(nom)) return nom;
  if (const auto trouve = FIO::TrouverEntree(nom)) return *trouve;
  return nom;
}

// The kinds of member a restore extracts, by the extension of their name.
enum Genre { GenreBase, GenreConfiguration, GenreImpression, NombreGenres, GenreAutre = -1 };
// Indexed by Genre, so the order must follow the enum. The extensions are in capitals because
// GenreDuMembre upper-cases a name before comparing.
constexpr std::array<const char*, NombreGenres> ExtensionsGenres = {".ZEM", ".CFG", ".IMP"};

// Expects one of the three real kinds: a value that is neither GenreBase nor GenreConfiguration
// gives the Impression path.
const std::string& Cible(const TFichiersBase& f, int genre) {
  return genre == GenreBase ? f.Base : genre == GenreConfiguration ? f.Configuration : f.Impression;
}

// The text of a libzip error, in the program's words.
std::string TexteErreurZip(const zip_error_t* erreur) {
  // A libzip error of the system type carries an errno value, which has a precise text; the other
  // types share one general sentence about the content.
  if (zip_error_system_type(erreur) == ZIP_ET_SYS)
    return FluxFichier::TexteErreur(zip_error_code_system(erreur));
  return T("FicZipErreurFormat");
}

// An archive open for reading, closed at the end of its scope.
struct TFermerZip {
  // zip_discard closes without writing anything back, which suits an archive that is only read.
  // The unique_ptr does not call it on a null pointer.
  void operator()(zip_t* z) const { zip_discard(z); }
};
using TZip = std::unique_ptr<zip_t, TFermerZip>;

struct TMembre {
  // The position in the archive is what Extraire opens the member by.
  zip_uint64_t Indice = 0;
  std::string Nom;  // as the archive names it, for the messages
};

// Whether a member's name stays inside the folder it would be extracted to:
// no absolute path, no drive, no ".." step (the separators of both systems).
bool NomSur(std::string nom) {
  // Backslashes become slashes first, so "..\x" is judged like "../x". The parameter is a copy,
  // and the caller's name keeps its spelling.
  std::replace(nom.begin(), nom.end(), '\\', '/');
  if (nom.empty() || nom.front() == '/') return false;
  // A colon in second place marks a drive, as in "C:x", which is refused even without a slash
  // after it.
  if (nom.size() >= 2 && nom[1] == ':') return false;
  std::size_t debut = 0;
  // Walks the name one component at a time. For "a/../b" the first turn sees "a" at 0 to 1, the
  // second sees ".." at 2 to 4 and refuses; "a..b" is a single component and passes. After a final
  // slash the last component is empty and starts at the size itself, a position compare still
  // accepts.
  while (debut <= nom.size()) {
    const std::size_t fin = std::min(nom.find('/', debut), nom.size());
    if (nom.compare(debut, fin - debut, "..") == 0 && fin - debut == 2) return false;
    debut = fin + 1;
  }
  return true;
}

// The kind of a member by the extension of its last component.
int GenreDuMembre(std::string nom) {
  std::replace(nom.begin(), nom.end(), '\\', '/');
  if (!nom.empty() && nom.back() == '/') return GenreAutre;  // a folder
  // Taking the last component first keeps a dot in a folder name from passing for an extension:
  // "Data.zem/notes" has none, while "Data/Stock.zem" gives ".ZEM" and so GenreBase.
  const std::string extension = MajusculesAnsi(FIO::Extension(FIO::NomSeul(nom)));
  for (int g = 0; g < NombreGenres; ++g)
    if (extension == ExtensionsGenres[static_cast<std::size_t>(g)]) return g;
  return GenreAutre;
}

// The members to extract, one per kind at most; TRefus::Aucun when every
// member of the archive may be read (the refused member's name in `fautif`).
TRefus Inventaire(zip_t* z, std::array<std::optional<TMembre>, NombreGenres>& membres,
                  std::string& fautif) {
  // The slots of `membres` must be empty on entry, since a filled one is taken for a duplicate.
  const zip_int64_t nombre = zip_get_num_entries(z, 0);
  for (zip_int64_t i = 0; i < nombre; ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    const auto indice = static_cast<zip_uint64_t>(i);
    // With this flag libzip guesses the encoding of a name not marked as UTF-8 and returns it as
    // UTF-8, hence the conversion to ANSI that follows.
    if (zip_stat_index(z, indice, ZIP_FL_ENC_GUESS, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
      return TRefus::ArchiveIllisible;
    const std::string nom = PagesDeCode::Utf8VersAnsi(st.name);
    // Noted before the checks, so that a refusal below finds the name of the member at fault
    // already in place.
    fautif = nom;
    // Comes before the kind is looked at: a member "../notes.txt" refuses the archive even though
    // it would not be extracted.
    if (!NomSur(nom)) return TRefus::NomDangereux;
    const int genre = GenreDuMembre(nom);
    // Members of other kinds are passed over without refusing the archive, and GenreAutre, being
    // -1, must not reach the array index below.
    if (genre == GenreAutre) continue;
    // No password is asked for anywhere here, so an encrypted member of a wanted kind is treated
    // as unreadable.
    if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
      return TRefus::ArchiveIllisible;
    // An early refusal on the size the archive declares, before anything is written. Extraire
    // counts the real bytes as well, because this figure may be absent or wrong.
    if ((st.valid & ZIP_STAT_SIZE) && st.size > TailleMaximale) return TRefus::TropGrand;
    auto& membre = membres[static_cast<std::size_t>(genre)];
    // The folder of a member does not matter here: "A.ZEM" and "old/b.zem" are two bases, and
    // nothing would tell which one to restore.
    if (membre) return TRefus::EnDouble;
    membre = TMembre{indice, nom};
  }
  fautif.clear();
  // The companions are optional, the base is not: an archive holding just a ".CFG" is refused with
  // SansBase.
  return membres[GenreBase] ? TRefus::Aucun : TRefus::SansBase;
}

// Extracts a member into the work file, counting what it really holds.
TRefus Extraire(zip_t* z, const TMembre& membre, const std::string& travail, int& erreur) {
  // `erreur` is set only along with TRefus::Ecriture; the other refusals leave it as it was.
  TFluxFichier flux;
  if (!flux.Ouvrir(travail, TModeFlux::Creation)) {
    erreur = flux.Erreur();
    return TRefus::Ecriture;
  }
  zip_file_t* fichier = zip_fopen_index(z, membre.Indice, 0);
  if (!fichier) return TRefus::ArchiveIllisible;
  // The member goes through a buffer of 65536 bytes, so a large base is not held in memory.
  std::vector<char> tampon(1 << 16);
  std::uint64_t total = 0;
  TRefus refus = TRefus::Aucun;
  try {
    for (;;) {
      const zip_int64_t lus = zip_fread(fichier, tampon.data(), tampon.size());
      if (lus < 0) {
        refus = TRefus::ArchiveIllisible;
        break;
      }
      if (lus == 0) break;
      total += static_cast<std::uint64_t>(lus);
      // Tested before the block is written, so the work file does not pass the limit. With the
      // default of 1 << 30 bytes, 16384 full blocks reach exactly the limit and are accepted; one
      // byte more gives TropGrand.
      if (total > TailleMaximale) {
        refus = TRefus::TropGrand;
        break;
      }
      flux.Ecrire(tampon.data(), static_cast<std::size_t>(lus));
    }
    // Stays inside the try, so that a write failure reported at this point also becomes
    // TRefus::Ecriture. A member already refused is not worth the wait.
    if (refus == TRefus::Aucun) flux.Synchroniser();
  } catch (const TExceptionWriteStream& e) {
    erreur = e.CodeErreur();
    refus = TRefus::Ecriture;
  }
  // The end of the member checks its checksum.
  if (zip_fclose(fichier) != 0 && refus == TRefus::Aucun) refus = TRefus::ArchiveIllisible;
  flux.Abandonner();
  return refus;
}

// `cible` and `erreur` serve only the Ecriture message, and `fautif` only those that name a
// member; callers may pass an empty text or 0 for the rest.
void SignalerRefus(TRefus refus, const std::string& archive, const std::string& fautif,
                   const std::string& cible, int erreur) {
  switch (refus) {
    case TRefus::Aucun:
      break;
    case TRefus::ArchiveIllisible:
      Informer(Traduction::TraduireFormat("FicZipArchiveIllisible", archive));
      break;
    case TRefus::NomDangereux:
      Informer(Traduction::TraduireFormat("FicZipNomDangereux", archive, fautif));
      break;
    case TRefus::TropGrand:
      Informer(Traduction::TraduireFormat("FicZipTropGrand", archive, fautif));
      break;
    case TRefus::EnDouble:
      Informer(Traduction::TraduireFormat("FicZipEnDouble", archive, fautif));
      break;
    case TRefus::SansBase:
      Informer(Traduction::TraduireFormat("FicZipSansBase", archive));
      break;
    case TRefus::Ecriture:
      Informer(Traduction::TraduireFormat("FicZipEcritureImpossible", cible,
                                          FluxFichier::TexteErreur(erreur)));
      break;
  }
}

// Opens the archive and takes the inventory of its members; what would
// refuse it (the user told), or TRefus::Aucun with the archive open.
TRefus OuvrirArchive(const std::string& archive, TZip& z,
                     std::array<std::optional<TMembre>, NombreGenres>& membres) {
  // The user has already been told when this returns a refusal, so callers just stop.
  int code = 0;
  // ZIP_CHECKCONS asks libzip for stricter consistency checks on opening, so an archive whose
  // records disagree is refused here rather than midway through extraction.
  z.reset(zip_open(PagesDeCode::AnsiVersUtf8(archive).c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
  std::string fautif;
  const TRefus refus = z ? Inventaire(z.get(), membres, fautif) : TRefus::ArchiveIllisible;
  SignalerRefus(refus, archive, fautif, "", 0);
  return refus;
}

void RappelProgression(zip_t*, double part, void* donnees) {
  const auto* progression = static_cast<const TProgression*>(donnees);
  // libzip gives a fraction from 0 to 1, rounded here to the nearest percent: 0.346 becomes 34.6 +
  // 0.5 = 35.1, so 35. An empty function is skipped, since calling it would throw.
  if (*progression) (*progression)(static_cast<int>(part * 100 + 0.5));
}

// A name chosen in a save dialog gets the extension when it has none.
std::string AvecExtension(const std::string& nom, std::string_view extension) {
  // Only the file name is examined, so "/data.old/Stock" still gets its extension, while
  // "Stock.old" is left as typed.
  return FIO::Extension(FIO::NomSeul(nom)).empty() ? nom + std::string(extension) : nom;
}

// `nom` goes in as the name proposed and comes out as the name chosen. False when no dialog
// service is installed, which callers treat like a cancelled dialog. For the bases the filter
// built is "Bases (*.ZEM)|*.ZEM".
bool ChoisirFichier(const std::string& titre, const std::string& dossier, const std::string& genre,
                    const std::string& motif, bool ouverture, std::string& nom) {
  const auto& choisir = WinFichier::Services.ChoisirFichier;
  return choisir &&
         choisir({titre, dossier, T(genre) + " (" + motif + ")|" + motif, ouverture}, nom);
}

// The timers suspended for the time of a scope.
class TSuspension {
 public:
  // The pair sits in a constructor and destructor so that every return, and an exception too,
  // restores the timers. Copying is deleted because a copy would restore them a second time.
  TSuspension() { WinArchivageEtSauvegarde::SuspendreMinuteries(); }
  ~TSuspension() { WinArchivageEtSauvegarde::RetablirMinuteries(); }
  TSuspension(const TSuspension&) = delete;
  TSuspension& operator=(const TSuspension&) = delete;
};

// Empty when the first file has no name, so that a folder alone is not taken for a base.
std::string FichierCourant() {
  const TMultiFichier& f = MultiFichier::FichiersZEM();
  const std::string nom = f.NomFichierBase(0);
  return nom.empty() ? std::string() : f.RepertoireBase(0) + nom;
}

// False covers a cancelled dialog, a refused replacement and a failed write alike.
bool Compactage(bool baseCourante, IFenetreCompactage* fenetre) {
  const std::string courant = FichierCourant();
  std::string base = courant;
  if (!baseCourante) {
    base.clear();
    if (!ChoisirFichier(T("FicZipChoixBaseArchiver"), FIO::Dossier(courant), "FicZipFichiersZem",
                        "*.ZEM", true, base))
      return false;
  }
  if (base.empty()) return false;
  // Compared in capitals, so a base picked in the dialog is recognised as the current one whatever
  // its case. Answering no to the question does not cancel: the file is then packed as last saved.
  if (MajusculesAnsi(base) == MajusculesAnsi(courant) &&
      MultiFichier::FichiersZEM().BaseModifiee(0) && Demander(T("FicZipDesirezEnregistrerBase")))
    WinFichier::EnregistrerBase();
  // Replaces the last three characters, which suits a three-letter extension: "Stock.ZEM" proposes
  // "Stock.ZIP". It is a proposal that the dialog may change.
  std::string archive = base.size() >= 3 ? base.substr(0, base.size() - 3) + "ZIP" : base + ".ZIP";
  if (!ChoisirFichier(T("FicZipChoixRepertoire"), FIO::Dossier(base), "FicZipFichiersArchives",
                      "*.ZIP", false, archive))
    return false;
  // Must precede the existence test, so that the name tested is the name written.
  archive = AvecExtension(archive, ".ZIP");
  if (FluxFichier::Existe(archive)) {
    if (!Demander(T("FicZipLeFichier") + " " + archive + " " + T("FicZipEstPresent") + " " +
                  T("FicZipSurDisqueDesirezEcraser")))
      return false;
    FluxFichier::Supprimer(archive);
  }
  if (fenetre) fenetre->Afficher(T("FicZipCompactageBaseCours"));
  const bool ok = Compacter(archive, FichiersDeLaBase(base), [fenetre](int pourcent) {
    if (fenetre) fenetre->Progression(pourcent);
  });
  if (fenetre) fenetre->Masquer();
  return ok;
}

bool Restauration(IFenetreCompactage* fenetre) {
  std::string archive;
  if (!ChoisirFichier(T("FicZipChoixUneArchiveRecuperer"), FIO::Dossier(FichierCourant()),
                      "FicZipFichiersArchives", "*.ZIP", true, archive))
    return false;
  // A file that is no archive of a base is said so before the base is named.
  {
    // The block closes this handle before the dialog opens. Restaurer opens the archive again and
    // repeats the inventory, so nothing found here is relied on later.
    TZip z;
    std::array<std::optional<TMembre>, NombreGenres> membres;
    if (OuvrirArchive(archive, z, membres) != TRefus::Aucun) return false;
  }
  // Drops four characters, dot included: "Stock.ZIP" becomes "Stock", and with the text of the
  // table above the proposal is "Stock_Restauree.ZEM".
  std::string cible = archive.size() >= 4 ? archive.substr(0, archive.size() - 4) : archive;
  cible += T("FicZipArchive");
  if (!ChoisirFichier(T("FicZipChoixRepDecompacterArchive"), FIO::Dossier(archive),
                      "FicZipFichiersZem", "*.ZEM", false, cible))
    return false;
  // The extension, the full path and the existing spelling are settled before the tests below, so
  // that the lock, the question and the restore concern the same file.
  cible = Resoudre(FIO::CheminComplet(AvecExtension(cible, WinFichier::ExtensionBase)));
  if (FluxFichier::Existe(cible)) {
    // A base another workstation (or this one) has open is not written over.
    if (!WinFichier::PrendreVerrou(cible, true)) {
      Informer(Traduction::TraduireFormat("WinFichierVerrouille_S", cible));
      return false;
    }
    if (!Demander(T("FicZipLeFichier") + " " + cible + " " + T("FicZipEstPresent") + " " +
                  T("FicZipSurDisqueDesirezEcraser")))
      return false;
  }
  if (fenetre) fenetre->Afficher(T("FicZipDecompactageBaseCours"));
  const TRefus refus = Restaurer(archive, FichiersDeLaBase(cible), [fenetre](int pourcent) {
    if (fenetre) fenetre->Progression(pourcent);
  });
  if (fenetre) fenetre->Masquer();
  if (refus != TRefus::Aucun) return false;
  // Set only once the restore has succeeded, so an empty path keeps meaning that no base was
  // restored.
  CheminResultat = cible;
  return true;
}

}  // namespace

TFichiersBase FichiersDeLaBase(const std::string& base) {
  // Built from the file name alone: "/bases/Stock.ZEM" gives "Stock.cfg" and "Stock.imp" in the
  // program's folder. Bases of the same name in different folders therefore have the same
  // companions. The paths are returned even when no such file exists.
  const std::string racine = FIO::DossierProgramme() + SansExtension(FIO::NomSeul(base));
  return {base, Resoudre(racine + ".cfg"), Resoudre(racine + ".imp")};
}

bool Compacter(const std::string& archive, const TFichiersBase& fichiers,
               const TProgression& progression) {
  // The archive holds the whole base: it is written in a folder beside it
  // that only this user may enter, given the base's permissions there, and
  // only then takes its name (replacing an existing archive once whole).
  std::string modele = PagesDeCode::AnsiVersUtf8(FIO::Dossier(archive) + ".zem-XXXXXX");
  // mkdtemp replaces the six X in place, so `modele` holds the real name afterwards. Being beside
  // the archive, the folder is normally on the same file system, which a rename requires.
  if (!mkdtemp(modele.data())) {
    Informer(Traduction::TraduireFormat("FicZipCompactageImpossible", archive,
                                        FluxFichier::TexteErreur(errno)));
    return false;
  }
  const std::string dossierTravail = PagesDeCode::Utf8VersAnsi(modele);
  const std::string travail = FIO::JoindreChemin(dossierTravail, FIO::NomSeul(archive));
  int code = 0;
  zip_t* z = zip_open(PagesDeCode::AnsiVersUtf8(travail).c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!z) {
    zip_error_t erreur;
    // A failed zip_open leaves no archive to question, so the error is rebuilt from the code;
    // zip_error_fini then releases what it holds.
    zip_error_init_with_code(&erreur, code);
    Informer(
        Traduction::TraduireFormat("FicZipCompactageImpossible", archive, TexteErreurZip(&erreur)));
    zip_error_fini(&erreur);
    FIO::SupprimerRepertoire(dossierTravail);
    return false;
  }
  std::string texte;
  // The list holds pointers so that the base can be told from its companions by address, even if
  // two paths were equal.
  for (const std::string* fichier :
       {&fichiers.Base, &fichiers.Configuration, &fichiers.Impression}) {
    const bool base = fichier == &fichiers.Base;
    // A missing companion is simply left out, whereas a missing base stops the whole operation
    // just below.
    if (!base && (fichier->empty() || !FluxFichier::Existe(*fichier))) continue;
    if (base && !FluxFichier::Existe(*fichier)) {
      texte = FluxFichier::TexteErreur(ENOENT);
      break;
    }
    // This only describes the file: libzip reads it during zip_close, so the sources must stay in
    // place until then and a read error shows up there.
    zip_source_t* source =
        zip_source_file(z, PagesDeCode::AnsiVersUtf8(*fichier).c_str(), 0, -1);  // to its end
    if (!source || zip_file_add(z, PagesDeCode::AnsiVersUtf8(FIO::NomSeul(*fichier)).c_str(),
                                source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
      // The archive takes ownership of the source only when zip_file_add succeeds; after a failure
      // it must be freed here, and after a success it must not be.
      if (source) zip_source_free(source);
      texte = TexteErreurZip(zip_get_error(z));
      break;
    }
  }
  // A modifiable copy, because the callback takes a plain void pointer. It must outlive zip_close,
  // which is where the calls are made.
  TProgression suivi = progression;
  // An empty `texte` means that no step has failed so far.
  if (texte.empty()) {
    zip_register_progress_callback_with_state(z, 0.01, &RappelProgression, nullptr, &suivi);
    if (zip_close(z) == 0) {
      // A successful zip_close has freed the archive; clearing the pointer keeps the zip_discard
      // below from freeing it twice.
      z = nullptr;
      // Permissions are set before the rename, so the archive does not appear under its final name
      // with the wrong ones. Each later step runs only if the one before succeeded, and the first
      // error code is the one reported.
      int erreur = FIO::CopierPermissions(fichiers.Base, travail) ? 0 : errno;
      if (erreur == 0) erreur = FluxFichier::Renommer(travail, archive);
      if (erreur == 0) erreur = FluxFichier::SynchroniserDossier(archive);
      if (erreur == 0) {
        FIO::SupprimerRepertoire(dossierTravail);
        return true;
      }
      texte = FluxFichier::TexteErreur(erreur);
    } else {
      texte = TexteErreurZip(zip_get_error(z));
    }
  }
  // Reached with an archive still open when adding a file or zip_close failed, since a failed
  // close leaves it to the caller.
  if (z) zip_discard(z);
  FIO::SupprimerRepertoire(dossierTravail);
  Informer(Traduction::TraduireFormat("FicZipCompactageImpossible", archive, texte));
  return false;
}

TRefus Restaurer(const std::string& archive, const TFichiersBase& cibles,
                 const TProgression& progression) {
  TZip z;
  std::array<std::optional<TMembre>, NombreGenres> membres;
  TRefus refus = OuvrirArchive(archive, z, membres);
  if (refus != TRefus::Aucun) return refus;
  std::string fautif;
  // Every member is read whole into a work file beside its target before any
  // target is touched.
  std::vector<std::pair<std::string, std::string>> ecrits;  // work file, target
  std::string cible;
  int erreur = 0;
  for (int g = 0; g < NombreGenres && refus == TRefus::Aucun; ++g) {
    const auto& membre = membres[static_cast<std::size_t>(g)];
    // A kind absent from the archive, or given an empty target, is skipped and the files already
    // there are left alone.
    if (!membre) continue;
    cible = Cible(cibles, g);
    if (cible.empty()) continue;
    FIO::CreerRepertoires(FIO::Dossier(cible));
    const std::string travail = cible + ".~";
    // Recorded before the extraction, so that a work file left incomplete by a failure is removed
    // in the loop below.
    ecrits.emplace_back(travail, cible);
    fautif = membre->Nom;
    refus = Extraire(z.get(), *membre, travail, erreur);
    // Counts kinds, not bytes: 33, 66, then 100. A skipped kind reports nothing, so an archive
    // with a base alone stops at 33.
    if (progression) progression((g + 1) * 100 / NombreGenres);
  }
  // Runs after a refusal as well, then only to delete the work files. If a replacement fails, its
  // own work file and those still waiting are deleted too.
  for (const auto& [travail, c] : ecrits) {
    if (refus == TRefus::Aucun) {
      erreur = FluxFichier::Remplacer(travail, c, "");
      if (erreur != 0) {
        refus = TRefus::Ecriture;
        // The extraction loop left the last target in `cible`; the message must name the one that
        // failed.
        cible = c;
      }
    }
    if (refus != TRefus::Aucun) FluxFichier::Supprimer(travail);
  }
  SignalerRefus(refus, archive, fautif, cible, erreur);
  return refus;
}

bool CompacterOuRestaurer(std::uint8_t mode, bool baseCourante, IFenetreCompactage* fenetre) {
  // Cleared first, so that a cancelled restore does not leave the path of an earlier one.
  CheminResultat.clear();
  // Needs a name: an unnamed object would be destroyed at once and the timers would run again
  // during the dialogs.
  TSuspension suspension;
  // A mode other than ModeCompactage restores; `baseCourante` then has no effect.
  return mode == ModeCompactage ? Compactage(baseCourante, fenetre) : Restauration(fenetre);
}

// Also puts the size limit back to its default, undoing a value lowered earlier.
void Initialiser() {
  Traduction::AjouterTextes(Textes);
  TailleMaximale = TailleMaximaleParDefaut;
  CheminResultat.clear();
}

void Finaliser() { CheminResultat.clear(); }

}  // namespace zem::WinCompactage
