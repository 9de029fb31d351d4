/*
 * Finds the files that belong to a base by listing its folder and comparing names in upper case,
 * so that a base is matched whatever its spelling on a case-sensitive disk. Decomposer splits a
 * base name into folder and upper-case root, Entrees turns a folder and a test into full paths,
 * and the two deletions combine them. The current path and the flags of the header are shared
 * state, put back to their start values by Initialiser.
 */
#include "store/NetBases.h"

#include <dirent.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "framework/FIO.h"
#include "framework/PagesDeCode.h"
#include "framework/TexteLocale.h"
#include "store/FluxFichier.h"

namespace zem::NetBases {

namespace {

// The entries of a folder whose name, compared in upper case, passes the test.
template <class Test>
std::vector<std::string> Entrees(const std::string& dossier, Test test) {
  std::vector<std::string> noms;
  // System calls take and give UTF-8, while tests and returned paths stay in ANSI. A folder that
  // cannot be opened gives an empty list, which the deletions treat as nothing to delete.
  DIR* d = opendir(dossier.empty() ? "." : PagesDeCode::AnsiVersUtf8(dossier).c_str());
  if (!d) return noms;
  while (dirent* e = readdir(d)) {
    const std::string nom = PagesDeCode::Utf8VersAnsi(e->d_name);
    if (nom == "." || nom == "..") continue;
    // The folder is joined without a separator, so it must be empty or end with one.
    if (test(MajusculesAnsi(nom))) noms.push_back(dossier + nom);
  }
  closedir(d);
  // Deterministic order, whatever the folder gives.
  std::sort(noms.begin(), noms.end());
  return noms;
}

// The base's name without its extension, in upper case, and its folder.
void Decomposer(std::string_view nomBase, std::string& dossier, std::string& racine) {
  const std::string complet = FIO::CheminComplet(nomBase);
  dossier = FIO::Dossier(complet);
  const std::string nom = FIO::NomSeul(complet);
  racine = MajusculesAnsi(nom.substr(0, nom.size() - FIO::Extension(nom).size()));
}

}  // namespace

bool DefinirNomFichier(std::string_view nomFichier) {
  FichierCourant = FIO::CheminComplet(nomFichier);
  return true;
}

void SupprimerCompagnons(std::string_view nomBase, bool avecConfiguration) {
  std::string dossier, racine;
  Decomposer(nomBase, dossier, racine);
  const auto compagnons = Entrees(dossier, [&](const std::string& nom) {
    for (const char* extension : ExtensionsCompagnons) {
      // Companion extensions are not all held in upper case (".Imp"), while the names tested are:
      // root "LYCEE" matches "lycee.imp" only after this conversion.
      const std::string e = MajusculesAnsi(extension);
      if (nom == racine + e) return avecConfiguration || e != ".CFG";
    }
    return false;
  });
  for (const std::string& nom : compagnons) FluxFichier::Supprimer(nom);
}

bool SupprimerBase(std::string_view nomBase) {
  std::string dossier, racine;
  Decomposer(nomBase, dossier, racine);
  for (const char* extension : Extensions) {
    const std::string cherche = racine + extension;
    for (const std::string& nom :
         Entrees(dossier, [&](const std::string& n) { return n == cherche; })) {
      const int code = FluxFichier::Supprimer(nom);
      // A file that vanished between the listing and the deletion counts as deleted.
      if (code != 0 && code != ENOENT) return false;
    }
  }
  SupprimerCompagnons(nomBase);
  return true;
}

bool CopierFichier(std::string_view source, std::string_view destination, bool ecraser) {
  if (!ecraser && FluxFichier::Existe(destination)) return false;
  return FluxFichier::CopierSur(source, destination) == 0;
}

void DebutModification(std::int32_t, std::int32_t) {}
void FinModification(std::int32_t) {}

void Initialiser() {
  FichierCourant.clear();
  LectureEnCours = true;
  CreationNouvelleBase = false;
  BaseAncienne = false;
  LectureAncienFormat = false;
  FermetureEnCours = false;
  LectureEnReparation = false;
}

}  // namespace zem::NetBases
