/*
 * Hands out records of one fixed size from a binary stream. Creer empties the file and then goes
 * through Ouvrir, which closes the previous stream before it opens the new one; Lire then takes
 * one record per call. Results are shared through ErreurES and FinAtteinte, which later calls
 * overwrite, so they must be tested straight after the call.
 */
#include "framework/FichierArticles.h"

#include <cstring>
#include <vector>

#include "framework/Exceptions.h"
#include "framework/FIO.h"

namespace zem::FichierArticles {

bool Ouvrir(std::string_view nomFichier, std::ios::openmode mode, std::int32_t tailleArticle,
            TFichierArticles& fichier) {
  Fermer(fichier);
  auto flux = std::make_unique<std::fstream>(FIO::VersChemin(nomFichier), mode | std::ios::binary);
  if (!flux->is_open()) {
    ErreurES = 1;
    return false;
  }
  fichier.Flux = std::move(flux);
  fichier.TailleArticle = tailleArticle;
  fichier.Mode = mode;
  ErreurES = 0;
  return true;
}

bool Creer(std::string_view nomFichier, std::ios::openmode mode, std::int32_t tailleArticle,
           TFichierArticles& fichier) {
  {
    // A read and write open does not create a missing file, so this stream does it; the inner
    // scope closes it before Ouvrir.
    std::ofstream vide(FIO::VersChemin(nomFichier), std::ios::binary | std::ios::trunc);
    if (!vide.is_open()) {
      Fermer(fichier);
      // Must follow Fermer, which resets it to 0.
      ErreurES = 1;
      return false;
    }
  }
  return Ouvrir(nomFichier, mode, tailleArticle, fichier);
}

void Fermer(TFichierArticles& fichier) {
  fichier.Flux.reset();
  ErreurES = 0;
}

bool Lire(TFichierArticles& fichier, void* tampon) {
  if (!fichier.Flux || fichier.TailleArticle <= 0) {
    FinAtteinte = true;
    return false;
  }
  std::vector<char> article(static_cast<std::size_t>(fichier.TailleArticle));
  // The local block keeps the caller's buffer untouched on a short record: with size 100 and 40
  // bytes left, gcount is 40 and EReadError is raised.
  fichier.Flux->read(article.data(), fichier.TailleArticle);
  const std::streamsize lus = fichier.Flux->gcount();
  FinAtteinte = lus == 0;
  if (lus == 0) return false;
  if (lus != fichier.TailleArticle) throw EReadError();
  std::memcpy(tampon, article.data(), article.size());
  return true;
}

}  // namespace zem::FichierArticles
