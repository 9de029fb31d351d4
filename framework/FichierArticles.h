#pragma once
// Record files: a file read as a sequence of fixed-size records, through a
// file stream that the record owns while the file is open.

#include <cstdint>
#include <fstream>
#include <ios>
#include <memory>
#include <string_view>

namespace zem {

struct TFichierArticles {
  std::unique_ptr<std::fstream> Flux;  // none when closed
  std::int32_t TailleArticle = 0;
  std::ios::openmode Mode = std::ios::in;
};

namespace FichierArticles {

// 1 when the last open or creation failed, 0 after a success or a close.
inline int ErreurES = 0;
// True when the last read got no byte.
inline bool FinAtteinte = false;

// Opens the file in the mode (binary is added); raises nothing. True on success.
bool Ouvrir(std::string_view nomFichier, std::ios::openmode mode, std::int32_t tailleArticle,
            TFichierArticles& fichier);
// Creates the file empty (an existing one is emptied), then opens it.
bool Creer(std::string_view nomFichier, std::ios::openmode mode, std::int32_t tailleArticle,
           TFichierArticles& fichier);
void Fermer(TFichierArticles& fichier);
// Reads one record into the buffer: true when it came whole. No byte left
// sets the end flag and gives false; a record cut short by the end of the
// file raises EReadError (the buffer is then not written).
bool Lire(TFichierArticles& fichier, void* tampon);

}  // namespace FichierArticles

}  // namespace zem
