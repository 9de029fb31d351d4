#include "framework/DisqueVolumeInformations.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "framework/FIO.h"
#include "framework/Format.h"
#include "framework/PagesDeCode.h"
#include "framework/Traduction.h"

namespace zem {

namespace {

const Traduction::TTexte TextesDisqueVolumeInformations[] = {
    {"DisqueVolumeInformationsInconnu",
     "Le support de destination est inaccessible pour une raison inconnue"},
};

// The text for a failure the table of states does not name.
std::string DisqueVolumeInformationsInconnu() {
  return Traduction::Traduire("DisqueVolumeInformationsInconnu");
}

bool Existe(const std::string& cheminSysteme, struct stat& st) {
  return stat(cheminSysteme.c_str(), &st) == 0;
}

std::string SansSeparateurFinal(std::string c) {
  while (c.size() > 1 && c.back() == '/') c.pop_back();
  return c;
}

std::string AvecSeparateurFinal(std::string c) {
  if (c.empty() || c.back() != '/') c += '/';
  return c;
}

// The deepest existing folder of the path, as a file-system path.
std::string DossierExistant(std::string_view chemin) {
  std::string c = SansSeparateurFinal(PagesDeCode::AnsiVersUtf8(chemin));
  struct stat st;
  while (!c.empty()) {
    if (Existe(c, st) && S_ISDIR(st.st_mode)) return c;
    const auto p = c.rfind('/');
    if (p == std::string::npos) return ".";
    c = p == 0 ? "/" : c.substr(0, p);
  }
  return ".";
}

}  // namespace

std::string TDisqueInfos::Lecteur(std::string_view chemin) {
  if (chemin.empty()) return std::string();
  // Climb while the parent lies on the same device.
  std::string c = DossierExistant(chemin);
  struct stat st;
  if (!Existe(c, st)) return std::string();
  if (c != "/" && c.front() != '/') {
    std::error_code ec;
    c = std::filesystem::absolute(c, ec).lexically_normal().string();
    c = SansSeparateurFinal(c);
  }
  while (c != "/") {
    const auto p = c.rfind('/');
    const std::string parent = p == 0 ? "/" : c.substr(0, p);
    struct stat sp;
    if (!Existe(parent, sp) || sp.st_dev != st.st_dev) break;
    c = parent;
  }
  return PagesDeCode::Utf8VersAnsi(AvecSeparateurFinal(c));
}

bool TDisqueInfos::Amovible(std::string_view chemin) {
  if (chemin.empty()) return false;
  struct stat st;
  if (!Existe(DossierExistant(chemin), st)) return false;
  // The block device of the volume; a partition's own entry does not say,
  // the disk it belongs to does.
  std::error_code ec;
  const std::filesystem::path peripherique = std::filesystem::canonical(
      "/sys/dev/block/" + std::to_string(major(st.st_dev)) + ":" + std::to_string(minor(st.st_dev)),
      ec);
  if (ec) return false;
  for (const std::filesystem::path& p : {peripherique, peripherique.parent_path()}) {
    std::ifstream fichier(p / "removable");
    char c = 0;
    if (fichier.get(c)) return c == '1';
  }
  return false;
}

int TDisqueInfos::EtatDepuisErreur(int erreur) {
  switch (erreur) {
    case 0:
      return EtatAccessible;
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
      return EtatCheminIntrouvable;
    case ENOMEDIUM:
    case EAGAIN:
      return EtatNonPret;
    case EMEDIUMTYPE:
      return EtatSupportInconnu;
    case ENOSPC:
    case EDQUOT:
      return EtatDisquePlein;
    case EIO:
    case EUCLEAN:
      return EtatDisqueCorrompu;
    case EROFS:
      return EtatProtegeEnEcriture;
    case ENETUNREACH:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ECONNABORTED:
    case ECONNRESET:
    case ETIMEDOUT:
    case ESTALE:
      return EtatReseauInaccessible;
    default:
      return EtatInconnu;
  }
}

int TDisqueInfos::EtatVolume(std::string_view chemin, std::string* message, bool dossier) {
  const std::string cible = dossier ? std::string(chemin) : Lecteur(chemin);
  const std::string systeme = cible.empty() ? std::string(".") : PagesDeCode::AnsiVersUtf8(cible);
  int erreur = 0;
  DIR* d = opendir(systeme.c_str());
  if (d) {
    closedir(d);
    // A readable volume may still refuse writing: full or read-only.
    struct statvfs vfs;
    if (statvfs(systeme.c_str(), &vfs) == 0) {
      if (vfs.f_flag & ST_RDONLY)
        erreur = EROFS;
      else if (vfs.f_bavail == 0)
        erreur = ENOSPC;
    }
  } else {
    erreur = errno;
  }
  const int etat = EtatDepuisErreur(erreur);
  if (message && erreur != 0) {
    std::string texte;
    if (etat == EtatInconnu) texte = DisqueVolumeInformationsInconnu();
    if (texte.empty()) texte = PagesDeCode::Utf8VersAnsi(std::strerror(erreur));
    *message = texte + Format(" (%s)", AvecSeparateurFinal(cible));
  }
  return etat;
}

bool TDisqueInfos::VolumeUtilisable(std::string_view chemin, std::string* message, bool dossier) {
  const int etat = EtatVolume(chemin, message, dossier);
  return etat == EtatAucunFichier || etat == EtatAccessible || etat == EtatPlusDeFichier ||
         etat == EtatDisquePlein;
}

namespace DisqueVolumeInformations {

void Initialiser() { Traduction::AjouterTextes(TextesDisqueVolumeInformations); }

}  // namespace DisqueVolumeInformations

}  // namespace zem
