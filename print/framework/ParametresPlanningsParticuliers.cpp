/*
 * Holds the special plannings' record in memory and moves it to and from its file block. The
 * readers, the writer and DepuisOctets() share the field table of Codecs(), so a change of layout
 * is made there once. They all work on the one instance Parametres, whose arrays are indexed by
 * entry last. Loading does not validate: ParametresPlanningsParticuliersIncorrects() is a separate
 * step, to be run with a base open because its limits come from that base's grid.
 */
#include "print/framework/ParametresPlanningsParticuliers.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "framework/FIO.h"
#include "model/relations/WinPreference.h"
#include "store/NetBase.h"
#include "store/OctetsFichier.h"

namespace zem::ParametresPlanningsParticuliers {
namespace {

using T = TypeParametresPlanningsParticuliers;

// The layout of the block, field by field at its offset.
const std::vector<TCodec>& Codecs() {
  // Each field holds its three entries side by side, so a byte choice takes 3 bytes and an integer
  // 12. The table covers the block without a gap, reserved bytes included, so a whole block read
  // and written again keeps them.
  static const std::vector<TCodec> codecs = [] {
    using OctetsFichier::Champ;
    std::vector<TCodec> c = {Champ(&T::Jours, 0), Champ(&T::Reserve21, 21)};
    std::uint32_t o = 69;
    for (TOctetsSpeciaux T::*m :
         {&T::ImprimerTotaux, &T::ImprimerNomComplet, &T::ImprimerToutOcc}) {
      c.push_back(Champ(m, o));
      o += 3;
    }
    c.push_back(Champ(&T::Reserve78, 78));
    c.push_back(Champ(&T::Portrait, 87));
    c.push_back(Champ(&T::Reserve90, 90));
    c.push_back(Champ(&T::GrilleUnique, 96));
    c.push_back(Champ(&T::Reserve99, 99));
    c.push_back(Champ(&T::Reserve102, 102));
    // The offsets before this point are literals; from here on they are added up. The integers run
    // from 104 to 104 + 22 × 12 = 368, and the texts from there to 2,672.
    o = 104;
    for (TEntiersSpeciaux T::*m :
         {&T::Reserve104,  &T::Reserve116,         &T::Reserve128,    &T::MargeGauche,
          &T::MargeHaut,   &T::MargeDroite,        &T::MargeBas,      &T::Reserve188,
          &T::PremierJour, &T::DernierJour,        &T::PremierePlace, &T::DernierePlace,
          &T::Reserve248,  &T::LargeurTitreLignes, &T::TailleNoms,    &T::Reserve284,
          &T::Reserve296,  &T::Reserve308,         &T::DiviseurBloc,  &T::RessourcesParGrille,
          &T::Reserve344,  &T::Reserve356}) {
      c.push_back(Champ(m, o));
      o += 12;
    }
    for (std::array<ShortString<255>, 3> T::*m : {&T::Commentaire, &T::PiedDePage, &T::Police}) {
      c.push_back(Champ(m, o));
      o += 3 * 256;
    }
    c.push_back(Champ(&T::Reserve2672, o));
    c.push_back(Champ(&T::ChoixDonnees, o + 3));
    c.push_back(Champ(&T::Reserve2678, o + 6));
    // Since o restarted at 104, this total verifies only the fields from there on. A change to an
    // earlier field means revising the literal offsets by hand.
    if (o + 8 != TailleBloc)
      throw std::logic_error("the special plannings' settings are not 2,680 bytes");
    return c;
  }();
  return codecs;
}

bool Dans(std::int32_t v, std::int64_t bas, std::int64_t haut) {
  // The conversion turns a negative value into a very large one, so it fails the upper limit.
  const auto u = static_cast<std::uint32_t>(v);
  return u >= bas && u <= haut;
}

bool EntreeIncorrecte(const T& p, std::size_t e, const TypeGeometrieGrille& g) {
  if (!Dans(p.PremierePlace[e], 0, g.PlacesParJour - 1) ||
      !Dans(p.DernierePlace[e], 0, g.PlacesParJour - 1) || p.DernierePlace[e] < p.PremierePlace[e])
    return true;
  if (!Dans(p.PremierJour[e], 1, g.NombreJours) || !Dans(p.DernierJour[e], 1, g.NombreJours) ||
      p.DernierJour[e] < p.PremierJour[e])
    return true;
  // Equal sizes pass, as the defaults need: both are 6.
  if (!Dans(p.Reserve248[e], 1, 20) || !Dans(p.Reserve284[e], 1, 20) ||
      p.Reserve248[e] < p.Reserve284[e])
    return true;
  if (!Dans(p.Reserve128[e], 1, 6) || !Dans(p.RessourcesParGrille[e], 1, 199) ||
      !Dans(p.LargeurTitreLignes[e], 1, 199) || !Dans(p.TailleNoms[e], 1, 20))
    return true;
  for (const TEntiersSpeciaux* m : {&p.MargeGauche, &p.MargeHaut, &p.MargeDroite, &p.MargeBas})
    if (!Dans((*m)[e], 0, 250)) return true;
  // The drawing divides a cell's extent by it.
  return !Dans(p.DiviseurBloc[e], 1, 199);
}

}  // namespace

void InitialiserParametres(bool ZeroSeulement) {
  T& p = Parametres;
  // What is not set below stays 0 in the three entries, so Portrait starts as landscape and only
  // the first of the seven day positions is checked.
  p = T{};
  if (ZeroSeulement) return;
  const TypeGeometrieGrille& g = WinPreference::DimensionsGrille(NetBase::BaseCourante, 0);
  p.Jours[0].fill(1);
  for (std::size_t i : {0u, 1u, 2u}) p.Reserve21[i].fill(1);
  for (TOctetsSpeciaux* f : {&p.ImprimerTotaux, &p.ImprimerNomComplet, &p.Reserve78[0],
                             &p.Reserve78[1], &p.Reserve78[2], &p.ChoixDonnees})
    f->fill(1);
  for (TEntiersSpeciaux* f :
       {&p.Reserve104, &p.Reserve116, &p.Reserve128, &p.PremierJour, &p.Reserve344, &p.Reserve356})
    f->fill(1);
  for (TEntiersSpeciaux* f :
       {&p.MargeGauche, &p.MargeHaut, &p.MargeDroite, &p.MargeBas, &p.DiviseurBloc})
    f->fill(10);
  p.Reserve188.fill(100);
  // With 5 days of 10 places these are 5 and 9, the highest values the check accepts for that
  // grid.
  p.DernierJour.fill(g.NombreJours);
  p.DernierePlace.fill(g.PlacesParJour - 1);
  for (TEntiersSpeciaux* f : {&p.Reserve248, &p.Reserve284, &p.Reserve296, &p.Reserve308})
    f->fill(6);
  p.LargeurTitreLignes.fill(15);
  p.TailleNoms.fill(5);
  p.RessourcesParGrille.fill(12);
  for (ShortString<255>& s : p.Police) s.Assigner("Arial");
}

bool ParametresPlanningsParticuliersIncorrects() {
  const TypeGeometrieGrille& g = WinPreference::DimensionsGrille(NetBase::BaseCourante, 0);
  // Entries other than IndiceParametres are checked as well, so a bad value in one of them is
  // enough to make the record incorrect.
  for (std::size_t e = 0; e < 3; ++e)
    if (EntreeIncorrecte(Parametres, e, g)) return true;
  return false;
}

bool LireParametres(std::istream* Flux, const TypeVersion& VersionFichier) {
  if (!Flux) return true;
  const bool avant11 = VersionFichier.Version < 11;
  const std::uint32_t n = avant11 ? 2676 : TailleBloc;
  std::vector<std::uint8_t> octets(TailleBloc, 0);
  const bool lu = FIO::Services.ProcLireBloc(*Flux, octets.data(), static_cast<std::int32_t>(n));
  if (lu) {
    // ChoixDonnees starts at 2,675, just inside the 2,676 bytes of the older files, so it passes
    // this filter with one byte from the file and two zeros from the buffer. The fill after the
    // decoding is therefore needed to set all three entries. Reserve2678 is left out and keeps
    // what it held.
    std::vector<TCodec> champs;
    for (const TCodec& c : Codecs())
      if (c.Fichier < n) champs.push_back(c);
    OctetsFichier::DecoderChamps(champs, octets.data(),
                                 reinterpret_cast<std::uint8_t*>(&Parametres));
    // Those files chose no data: the extraction.
    if (avant11) Parametres.ChoixDonnees.fill(1);
  }
  return lu;
}

// Every field is decoded, with no filter by version, so the caller must supply a whole block of
// the current layout. ChoixDonnees is taken as stored.
void DepuisOctets(const std::uint8_t* Octets) {
  OctetsFichier::DecoderChamps(Codecs(), Octets, reinterpret_cast<std::uint8_t*>(&Parametres));
}

bool EcrireParametres(std::ostream* Flux) {
  if (!Flux) return true;
  // The full current length is written whatever version the record was read from, so the reader
  // must be given a version of 11 or later for this block.
  std::vector<std::uint8_t> octets(TailleBloc, 0);
  OctetsFichier::EncoderChamps(Codecs(), reinterpret_cast<const std::uint8_t*>(&Parametres),
                               octets.data());
  return FIO::Services.ProcEcrireBloc(*Flux, octets.data(), static_cast<std::int32_t>(TailleBloc));
}

// Zeros only, because the defaults would look up the grid of a base.
void Initialiser() { InitialiserParametres(true); }

}  // namespace zem::ParametresPlanningsParticuliers
