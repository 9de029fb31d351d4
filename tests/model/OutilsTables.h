#pragma once
// Helpers of the tests of the tables: file records built byte by byte at
// their offsets, and records of the tables whose units are not written yet
// (kept as the bytes of the file), for the built tables to refer to.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Ensemble.h"
#include "framework/Version.h"
#include "model/UniteTable.h"

namespace zem {
class TFluxFichier;
}

namespace zem::tests {

// A file record of `taille` zero bytes, filled at offsets.
class OctetsArticle {
 public:
  explicit OctetsArticle(std::size_t taille) : octets_(taille, 0) {}
  OctetsArticle& Entier(std::size_t position, std::uint32_t valeur);
  OctetsArticle& Octet(std::size_t position, std::uint8_t valeur);
  OctetsArticle& Reel(std::size_t position, double valeur);
  // A counted string: its length byte, then its characters.
  OctetsArticle& Texte(std::size_t position, std::string_view texte);
  // A week set: its 7 bytes.
  OctetsArticle& Domaine(std::size_t position, const TypeDomaineHebdomadaire& semaines);
  const std::vector<std::uint8_t>& Octets() const { return octets_; }
  const std::uint8_t* data() const { return octets_.data(); }

 private:
  std::vector<std::uint8_t> octets_;
};

// A record for the built tables to refer to, in the current base: in a table
// kept as bytes, of that Ident (its other bytes 0); in a table whose unit is
// written, a record the unit initialises (of the table's next Ident), the
// texts of its unique keys made of the Ident's digits. Its record number; 0
// when none could be made.
std::uint32_t InsererArticleDe(std::string_view table, std::uint32_t ident);
// A record of a table kept as bytes, its file record given (the Ident in
// the first four bytes); its record number, 0 when refused.
std::uint32_t InsererArticleBrut(std::string_view table, const std::vector<std::uint8_t>& octets);
// A record of a table that every test may name: the default record of a
// built table that has one, otherwise a record inserted as above.
std::uint32_t ArticleDe(std::string_view table, std::uint32_t ident);
// The Ident of a record of a table known by its name; 0 when none.
std::uint32_t IdentDans(std::string_view table, std::uint32_t numero);
// The Ident of the default record of a table, for the file records that
// refer to it: 0 while the table is kept as bytes or has none.
std::uint32_t IdentParDefautDe(std::string_view table);

// A copy of a record of a table (zeros when the number is no record), position kept.
template <class Rec>
Rec CopieArticle(TTableDe<Rec>& unite, std::uint32_t numero) {
  Rec r{};
  unite.AppliquerA(numero, [&] {
    r = *unite.Tampon();
    return true;
  });
  return r;
}

// Records of an old-format file (written to `fichier`) read by a table's
// old-format reader as a base of that version, every record kept.
using TLecteurAncien = std::function<void(TFluxFichier& flux, std::uint32_t nombre, bool stocker)>;
void LireAncienFormat(const std::string& fichier, const TypeVersion& version,
                      const std::vector<OctetsArticle>& articles, const TLecteurAncien& lire);

}  // namespace zem::tests
