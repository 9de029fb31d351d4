/*
 * Keeps one table of column widths in memory, by variant, column and display size, and carries it
 * to and from a section of the base's parameter file. Initialiser must run first: it loads the
 * defaults and registers the callbacks that read, write and reset the table. LireSection puts the
 * defaults back and then overlays the widths it accepts, so a section that is missing or of
 * another version leaves a usable table. Largeur serves single widths, while Largeurs gives direct
 * access to the same shared table.
 */
#include "forecast/ui/WinPreparationListeClasse.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "framework/FIO.h"
#include "model/relations/WinParametre.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "store/OctetsFichier.h"
#include "store/WinBase.h"
#include "store/WinFichier.h"

namespace zem::WinPreparationListeClasse {

namespace {

constexpr char Marque[3] = {'L', 'C', 'P'};
// A width read beyond it is a damaged one: the default stands.
constexpr std::uint16_t LargeurMaximale = 2000;
// The key under which the reset and new-base steps are added and later removed, so Initialiser and
// Finaliser must use the same one.
constexpr const char* NomEtape = "WinPreparationListeClasse";
// The work group the list belongs to.
constexpr std::uint8_t GroupePreparation = 2;

// All zero until LignesParDefaut first runs, so Largeur returns 0 before Initialiser.
TLargeurs largeurs{};

std::size_t RangColonne(std::string_view colonne) {
  for (std::size_t c = 0; c < NombreColonnes; ++c)
    if (colonne == Colonnes[c]) return c;
  return NombreColonnes;
}

// The section's marker and version at the head of a block.
bool EstSection(const std::uint8_t* tete) {
  return tete[0] == Marque[0] && tete[1] == Marque[1] && tete[2] == Marque[2];
}

}  // namespace

// The reference is writable and changes go out with EcrireSection. A width of 0 or above 2000 set
// here is written, but gives way to the default at the next reading.
TLargeurs& Largeurs() { return largeurs; }

const TLargeurs& LargeursParDefaut() {
  static const TLargeurs d = [] {
    TLargeurs l{};
    const TLargeursColonne nom{100, 120, 140, 140, 160, 200, 250, 250, 250, 250};
    const TLargeursColonne effectif{25, 30, 35, 40, 45, 50, 50, 50, 50, 50};
    const TLargeursColonne niveau{25, 30, 35, 40, 45, 50, 70, 70, 70, 70};
    const TLargeursColonne mefPreparation{100, 120, 140, 160, 180, 200, 250, 250, 250, 250};
    const TLargeursColonne mefAutre{200, 220, 240, 260, 280, 300, 350, 350, 350, 350};
    const TLargeursColonne calendrier{40, 50, 60, 70, 80, 90, 100, 100, 100, 100};
    // The rows must follow the order of Colonnes, because RangColonne's result indexes them. Only
    // the formations row differs between the variants.
    l[VariantePreparation] = {nom, effectif, niveau, mefPreparation, calendrier};
    l[VarianteAutre] = {nom, effectif, niveau, mefAutre, calendrier};
    return l;
  }();
  return d;
}

int Largeur(TVariante variante, std::string_view colonne, std::size_t taille) {
  const std::size_t c = RangColonne(colonne);
  if (c == NombreColonnes || variante >= NombreVariantes) return 0;
  // A size past the end takes the last entry: by default, "ColClasseNom" at size 12 reads index 9
  // and gives 250.
  return largeurs[variante][c][std::min(taille, NombreTailles - 1)];
}

TVariante VarianteCourante() {
  return WinAffichage::GroupeDeTravailCourant == GroupePreparation ? VariantePreparation
                                                                   : VarianteAutre;
}

void LignesParDefaut() { largeurs = LargeursParDefaut(); }

bool LireSection(std::istream& flux) {
  // First of all, so that no width of the base read before survives, whichever way the function
  // returns.
  LignesParDefaut();
  // A file written before the section was kept holds the next row there:
  // the head of the block is looked at, and the stream left where it was
  // when it is not this section's.
  const std::streampos debut = flux.tellg();
  // Four bytes of block length, three of marker and one of version.
  std::uint8_t tete[8] = {};
  flux.read(reinterpret_cast<char*>(tete), sizeof tete);
  const bool lue = flux.gcount() == static_cast<std::streamsize>(sizeof tete);
  const std::uint32_t longueur = OctetsFichier::Lire32(tete);
  // (The row that follows there, the count of an element set, is a block
  // of 4 bytes.)
  if (!lue || longueur <= 4 || !EstSection(tete + 4)) {
    // A short read sets the fail flag, and seekg would do nothing until it is cleared.
    flux.clear();
    if (debut == std::streampos(-1)) return false;
    flux.seekg(debut);
    return true;
  }
  // The section's own block: read whole, taken only in this version.
  if (longueur > TailleSection + 4 * 1024) return false;
  // The length counts the marker and version already read in tete: of 204 bytes, 200 remain, that
  // is 100 widths of 2 bytes.
  std::vector<std::uint8_t> bloc(longueur - 4);
  flux.read(reinterpret_cast<char*>(bloc.data()), static_cast<std::streamsize>(bloc.size()));
  if (flux.gcount() != static_cast<std::streamsize>(bloc.size())) return false;
  // Tested after the block is read, so that the stream stands behind the section even when its
  // widths are not used.
  if (tete[7] != VersionSection || longueur != TailleSection) return true;
  const std::uint8_t* p = bloc.data();
  for (auto& variante : largeurs)
    for (auto& colonne : variante)
      for (std::uint16_t& l : colonne) {
        const std::uint16_t lu = OctetsFichier::Lire16(p);
        p += 2;
        // The pointer has already moved on, so a refused width keeps its default without shifting
        // those that follow.
        if (lu > 0 && lu <= LargeurMaximale) l = lu;
      }
  return true;
}

bool EcrireSection(std::ostream& flux) {
  std::vector<std::uint8_t> bloc(TailleSection);
  bloc[0] = static_cast<std::uint8_t>(Marque[0]);
  bloc[1] = static_cast<std::uint8_t>(Marque[1]);
  bloc[2] = static_cast<std::uint8_t>(Marque[2]);
  bloc[3] = VersionSection;
  std::uint8_t* p = bloc.data() + 4;
  // The same nesting as in LireSection; the widths carry no label, so their position alone
  // identifies them.
  for (const auto& variante : largeurs)
    for (const auto& colonne : variante)
      for (const std::uint16_t l : colonne) {
        OctetsFichier::Ecrire16(p, l);
        p += 2;
      }
  return FIO::Services.ProcEcrireBloc(flux, bloc.data(), static_cast<std::int32_t>(bloc.size()));
}

void Initialiser() {
  LignesParDefaut();
  // The third callback restores the defaults, as do the two steps registered below for a parameter
  // reset and a new base.
  WinParametreUtilisateur::DefinirSection(WinParametreUtilisateur::TSection::ListeClassesPrev,
                                          {&LireSection, &EcrireSection, &LignesParDefaut});
  WinParametre::AjouterEtapeReinitialisation(
      WinParametre::TEtapeReinitialisation::LignesClassesPrevues, NomEtape, &LignesParDefaut);
  WinBase::AjouterEtape(WinBase::TMomentBase::NouvelleBase, WinFichier::RangListeClassesPrevision,
                        NomEtape, [](std::int32_t, bool) {
                          LignesParDefaut();
                          return true;
                        });
}

void Finaliser() {
  // The empty set of callbacks replaces the three given by Initialiser.
  WinParametreUtilisateur::DefinirSection(WinParametreUtilisateur::TSection::ListeClassesPrev, {});
  WinParametre::RetirerEtapeReinitialisation(
      WinParametre::TEtapeReinitialisation::LignesClassesPrevues, NomEtape);
  WinBase::RetirerEtape(WinBase::TMomentBase::NouvelleBase, NomEtape);
}

}  // namespace zem::WinPreparationListeClasse
