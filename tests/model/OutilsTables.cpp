/*
 * Makes records for the table tests by two routes: a table that WinReseau::UniteBrute finds is
 * filled from file bytes, another goes through the unit that UniteTable::Trouver gives.
 * OctetsArticle prepares such bytes with setters that chain on one vector of fixed size.
 * LireAncienFormat takes them further, through a file and into a reader given by the caller.
 */
#include "OutilsTables.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "model/UniteTable.h"
#include "model/WinTranslation.h"
#include "model/relations/WinReseau.h"
#include "store/Comparai.h"
#include "store/FluxFichier.h"
#include "store/OctetsFichier.h"
#include "store/Xi.h"

namespace zem::tests {

OctetsArticle& OctetsArticle::Entier(std::size_t position, std::uint32_t valeur) {
  // Checking the last of the four bytes with at() and stepping back makes a field that overruns
  // throw before anything is written: in a record of 12 bytes, position 8 passes (index 11) and 9
  // throws.
  OctetsFichier::Ecrire32(&octets_.at(position + 3) - 3, valeur);
  return *this;
}

OctetsArticle& OctetsArticle::Octet(std::size_t position, std::uint8_t valeur) {
  octets_.at(position) = valeur;
  return *this;
}

OctetsArticle& OctetsArticle::Reel(std::size_t position, double valeur) {
  std::uint64_t bits;
  std::memcpy(&bits, &valeur, sizeof bits);
  OctetsFichier::Ecrire64(&octets_.at(position + 7) - 7, bits);
  return *this;
}

OctetsArticle& OctetsArticle::Texte(std::size_t position, std::string_view texte) {
  // The assignment changes nothing; its at() throws when the last character would not fit. "HG" at
  // position 4 checks index 6, then puts the length at 4 and the letters at 5 and 6.
  octets_.at(position + texte.size()) = octets_.at(position + texte.size());
  octets_[position] = static_cast<std::uint8_t>(texte.size());
  std::memcpy(&octets_[position + 1], texte.data(), texte.size());
  return *this;
}

OctetsArticle& OctetsArticle::Domaine(std::size_t position,
                                      const TypeDomaineHebdomadaire& semaines) {
  std::memcpy(&octets_.at(position + semaines.Octets.size() - 1) - (semaines.Octets.size() - 1),
              semaines.Octets.data(), semaines.Octets.size());
  return *this;
}

std::uint32_t InsererArticleDe(std::string_view table, std::uint32_t ident) {
  TUniteTable* unite = WinReseau::UniteBrute(table);
  if (!unite) {
    // The table's unit is written: a record it initialises, with the next
    // Ident of the table.
    unite = UniteTable::Trouver(table);
    if (!unite || !unite->Handle()) return 0;
    auto* tampon = static_cast<std::uint8_t*>(unite->Handle());
    unite->Initialiser(tampon);
    // The texts of its unique keys made of the Ident, so that the records
    // asked differ.
    const std::string chiffres = std::to_string(ident);
    for (const TIndexTable& index : unite->Description().Index) {
      if (!index.Unique) continue;
      for (const TSegmentIndex& s : index.Segments) {
        // A segment counts the length byte too, so one shorter than 2 has no room for a digit.
        // Ident 123 in a segment of 3 gives n = 2 and the text "12".
        if (s.Comparateur != Comparai::ComparaisonString || s.Longueur < 2) continue;
        const std::size_t n = std::min<std::size_t>(chiffres.size(), s.Longueur - 1);
        tampon[s.Memoire] = static_cast<std::uint8_t>(n);
        std::memcpy(tampon + s.Memoire + 1, chiffres.data(), n);
      }
    }
    return unite->InsererCourant() ? unite->NumeroCourant() : 0;
  }
  std::vector<std::uint8_t> octets(unite->Description().Dispositions[0].Taille, 0);
  std::memcpy(octets.data(), &ident, 4);
  return InsererArticleBrut(table, octets);
}

std::uint32_t InsererArticleBrut(std::string_view table, const std::vector<std::uint8_t>& octets) {
  TUniteTable* unite = WinReseau::UniteBrute(table);
  // The file record goes in at offset 4 of the buffer, so 12 bytes of it need a TailleArticle of
  // at least 16.
  if (!unite || !unite->Handle() || octets.size() < 4 ||
      octets.size() + 4 > unite->Description().TailleArticle)
    return 0;
  auto* tampon = static_cast<std::uint8_t*>(unite->Handle());
  std::memset(tampon, 0, unite->Description().TailleArticle);
  std::memcpy(tampon + 4, octets.data(), octets.size());
  if (!Xi::Inserer(tampon)) return 0;
  std::uint32_t ident;
  std::memcpy(&ident, octets.data(), 4);
  // The last Ident only moves up: inserting 5, then 3, leaves it at 5.
  if (ident > unite->DernierIdent()) unite->FixerDernierIdent(ident);
  return Xi::NumeroCourant(tampon);
}

std::uint32_t ArticleDe(std::string_view table, std::uint32_t ident) {
  // When a default record is found, `ident` plays no part; a default number of 0 falls through to
  // the insertion.
  if (!WinReseau::UniteBrute(table))
    if (TUniteTable* unite = UniteTable::Trouver(table))
      if (const std::uint32_t numero = unite->NumeroParDefaut(); numero != 0) return numero;
  return InsererArticleDe(table, ident);
}

std::uint32_t IdentDans(std::string_view table, std::uint32_t numero) {
  TUniteTable* unite = UniteTable::Trouver(table);
  if (!unite) unite = WinReseau::UniteBrute(table);
  return unite && numero != 0 ? unite->Ident(numero) : 0;
}

std::uint32_t IdentParDefautDe(std::string_view table) {
  TUniteTable* unite = UniteTable::Trouver(table);
  return unite ? unite->Ident(unite->NumeroParDefaut()) : 0;
}

void LireAncienFormat(const std::string& fichier, const TypeVersion& version,
                      const std::vector<OctetsArticle>& articles, const TLecteurAncien& lire) {
  // This global keeps the new version after the return, so the caller has to put it back.
  Version::VersionBase = version;
  WinTranslation::CreerSiAbsent();
  {
    TFluxFichier f;
    if (!f.Ouvrir(fichier, TModeFlux::Creation)) return;
    for (const OctetsArticle& a : articles) f.Ecrire(a.data(), a.Octets().size());
    f.Fermer();
  }
  TFluxFichier flux;
  if (flux.Ouvrir(fichier, TModeFlux::Lecture))
    lire(flux, static_cast<std::uint32_t>(articles.size()), true);
}

}  // namespace zem::tests
