/*
 * Holds the program's single logo in a static image and moves it to and from the parameter block
 * of a base, as a 4-byte size followed by a bitmap file. Reading and writing both lower the
 * caller's count of bytes left. Reading separates a broken stream, which returns false, from an
 * unusable logo, which is reported, dropped and returns true. The letterhead defaults are set
 * apart from the image.
 */
#include "model/relations/WinLogoEtablissement.h"

#include <cstring>
#include <limits>
#include <vector>

#include "framework/Traduction.h"
#include "model/relations/ImageBitmap.h"
#include "store/FluxFichier.h"
#include "store/OctetsFichier.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::WinLogoEtablissement {

namespace {

const Traduction::TTexte Textes[] = {
    {"WinLogoEtablissementLogoIllisible",
     "Le logo de l'établissement enregistré dans la base est endommagé : la base est ouverte "
     "sans logo."},
};

TImageBitmap& Image() {
  static TImageBitmap logo;
  return logo;
}

// A stored logo that cannot be taken: the user is told, the base opens
// without it.
void Refuser() {
  Image().Vider();
  VclDialogue::AfficherMessage(true, Traduction::Traduire("WinLogoEtablissementLogoIllisible"), "",
                               gmInformation, BoutonsDeValeur(1u << mdbOk));
}

}  // namespace

void InitialiserEnTete(TypeEnTete& e) {
  // Comes before the assignments: it also clears the reserved bytes and gives the lines and font
  // names a length of 0, so they start empty.
  std::memset(static_cast<void*>(&e), 0, sizeof e);
  e.AffLogoType = 1;
  e.LargeurLogo = 84;
  e.HauteurLogo = 84;
  e.AffTexte = 1;
  e.Proportion = 1;
  e.AffichageTexteDroite = 1;
  e.AffichageCadre = 1;
  std::memset(e.Reserve271, 1, sizeof e.Reserve271);
  e.Taille1 = 9;
  e.Taille2 = 9;
  e.Taille3 = 8;
  e.Taille4 = 8;
  e.Taille5 = 8;
  e.Style1 = 2;
  e.Style2 = 2;
  e.Style3 = 0;
  e.Style4 = 1;
  e.Style5 = 0;
  e.Alignement = 0;
}

const TImageBitmap& Logo() { return Image(); }

void ViderLogo() { Image().Vider(); }

bool ChargerLogo(std::span<const std::uint8_t> image) { return Image().ChargerBMP(image); }

bool LireLogo(TFluxFichier& flux, std::int64_t& reste) {
  ViderLogo();
  std::uint8_t f[4];
  if (reste < static_cast<std::int64_t>(sizeof f)) return false;
  reste -= static_cast<std::int64_t>(sizeof f);
  if (!flux.Lire(f, sizeof f)) return false;
  const auto n = static_cast<std::int32_t>(OctetsFichier::Lire32(f));
  if (n == 0) return true;
  // A size that the block cannot hold: nothing is read past the block.
  if (n < 0 || n > reste) {
    // Only the size has been consumed at this point; reste still counts everything after it.
    Refuser();
    return true;
  }
  std::vector<std::uint8_t> octets(static_cast<std::size_t>(n));
  reste -= n;
  if (!flux.Lire(octets.data(), octets.size())) return false;
  // The n bytes are already read and counted, so a bad image leaves the stream at the end of the
  // piece.
  if (!Image().ChargerBMP(octets)) Refuser();
  return true;
}

bool EcrireLogo(TFluxFichier& flux, std::int64_t& reste) {
  const std::vector<std::uint8_t> octets = Image().EnBMP();
  const auto n = static_cast<std::int64_t>(octets.size());
  // The size is part of the piece: both must fit.
  if (n > std::numeric_limits<std::int32_t>::max() || reste < 4 + n) return false;
  reste -= 4 + n;
  std::uint8_t f[4];
  OctetsFichier::Ecrire32(f, static_cast<std::uint32_t>(n));
  flux.Ecrire(f, sizeof f);
  if (n != 0) flux.Ecrire(octets.data(), octets.size());
  return true;
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  ViderLogo();
}

void Finaliser() { ViderLogo(); }

}  // namespace zem::WinLogoEtablissement
