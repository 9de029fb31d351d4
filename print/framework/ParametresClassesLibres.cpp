/*
 * Moves one shared settings record between memory and a fixed block of bytes, fills it with
 * defaults and checks its bounds. A single table pairs each member with its offset, and both
 * decoding and encoding go through it, so reads and writes share one layout. Decoding checks no
 * value: a record read from a file or from raw bytes has to pass ParametresClassesLibresIncorrects
 * before it is drawn. The defaults and the check both take the week's size from the current base,
 * so their results depend on which base is open.
 */
#include "print/framework/ParametresClassesLibres.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "framework/FIO.h"
#include "model/relations/WinPreference.h"
#include "store/NetBase.h"
#include "store/OctetsFichier.h"

namespace zem::ParametresClassesLibres {
namespace {

using T = TypeParametresClassesLibres;

// The layout of the block, field by field at its offset.
const std::vector<TCodec>& Codecs() {
  static const std::vector<TCodec> codecs = [] {
    using OctetsFichier::Champ;
    std::vector<TCodec> c = {
        Champ(&T::Reserve0, 0),          Champ(&T::Vitesse, 18),   Champ(&T::Reserve19, 19),
        Champ(&T::FondGris, 20),         Champ(&T::Reserve21, 21),
        Champ(&T::SansFond, 22),         Champ(&T::Reserve23, 23), Champ(&T::DateEtHeure, 25),
        Champ(&T::NumeroPage, 26),       Champ(&T::Reserve27, 27), Champ(&T::HoraireSurGrille, 28),
        Champ(&T::Reserve29, 29),        Champ(&T::Portrait, 32),  Champ(&T::HeuresEnAbscisse, 33),
        Champ(&T::HoraireDansCours, 34), Champ(&T::Reserve35, 35),
    };
    // From here the members follow each other without gaps and the order of the lists is the
    // file's order: 16 integers of 4 bytes lead from 40 to 104, then three texts of 256 bytes (a
    // length byte and 255 characters) to 872.
    std::uint32_t o = 40;
    for (std::int32_t T::*m :
         {&T::Reserve40, &T::MargeGauche, &T::MargeHaut, &T::MargeDroite, &T::MargeBas,
          &T::Reserve60, &T::PremierJour, &T::DernierJour, &T::PremierePlace, &T::DernierePlace,
          &T::TailleTexte, &T::TailleTexteMin, &T::Reserve88, &T::NombreX, &T::NombreY,
          &T::Reserve100}) {
      c.push_back(Champ(m, o));
      o += 4;
    }
    for (ShortString<255> T::*m : {&T::Commentaire, &T::PiedDePage, &T::Police}) {
      c.push_back(Champ(m, o));
      o += 256;
    }
    c.push_back(Champ(&T::Reserve872, o));
    // 872 + 4 gives 876. This sum covers only the running offsets; those written as numbers above
    // must be kept right by hand.
    if (o + 4 != TailleBloc)
      throw std::logic_error("the free classes' print settings are not 876 bytes");
    return c;
  }();
  return codecs;
}

// Compared as unsigned values, so that a negative one is out.
bool Dans(std::int32_t v, std::int64_t bas, std::int64_t haut) {
  // -1 becomes 4294967295 and fails the upper bound. The comparison is made in 64 bits, so an
  // upper bound of -1, from a day without places, refuses every value.
  const auto u = static_cast<std::uint32_t>(v);
  return u >= bas && u <= haut;
}

}  // namespace

void InitialiserParametresClassesLibres(bool ZeroSeulement) {
  T& p = Parametres;
  p = T{};
  if (ZeroSeulement) return;
  const TypeGeometrieGrille& g = WinPreference::DimensionsGrille(NetBase::BaseCourante, 0);
  // In a default record, bytes 1, 12, 13, 24 and 31 of the block are 1.
  for (std::size_t i : {1u, 12u, 13u}) p.Reserve0[i] = 1;
  p.Reserve23[1] = 1;
  p.Reserve29[2] = 1;
  p.FondGris = p.DateEtHeure = p.NumeroPage = p.HoraireSurGrille = 1;
  p.MargeGauche = p.MargeHaut = p.MargeDroite = p.MargeBas = 10;
  p.Reserve60 = 100;
  p.PremierJour = 1;
  // A week of 5 days with 20 places a day gives days 1 to 5 and places 0 to 19; PremierePlace
  // keeps the 0 of the zero-fill.
  p.DernierJour = g.NombreJours;
  p.DernierePlace = g.PlacesParJour - 1;
  p.TailleTexte = 8;
  p.TailleTexteMin = 1;
  p.Reserve88 = 10;
  p.NombreX = p.NombreY = 1;
  p.Police.Assigner("Arial");
}

bool ParametresClassesLibresIncorrects() { return ParametresClassesLibresIncorrects(Parametres); }

// A zero-filled record is refused, since its PremierJour of 0 is below 1.
bool ParametresClassesLibresIncorrects(const T& p) {
  const TypeGeometrieGrille& g = WinPreference::DimensionsGrille(NetBase::BaseCourante, 0);
  const std::int64_t places = std::min<std::int64_t>(g.PlacesParJour - 1, 255);
  if (!Dans(p.PremierePlace, 0, places) || !Dans(p.DernierePlace, 0, places) ||
      p.DernierePlace < p.PremierePlace)
    return true;
  if (!Dans(p.PremierJour, 1, g.NombreJours) || !Dans(p.DernierJour, 1, g.NombreJours) ||
      p.DernierJour < p.PremierJour)
    return true;
  if (!Dans(p.TailleTexte, 1, 20) || !Dans(p.TailleTexteMin, 1, 20) ||
      p.TailleTexte < p.TailleTexteMin)
    return true;
  for (const std::int32_t m : {p.MargeGauche, p.MargeHaut, p.MargeDroite, p.MargeBas})
    if (!Dans(m, 0, 250)) return true;
  // The drawing lays out NombreX × NombreY timetables on a sheet and
  // divides the sheet by them: a zero read from a damaged file must not
  // reach it.
  return !Dans(p.NombreX, 1, 7) || !Dans(p.NombreY, 1, 7);
}

bool Decoder(std::span<const std::uint8_t> octets, T& p) {
  if (octets.size() < TailleBloc) return false;
  OctetsFichier::DecoderChamps(Codecs(), octets.data(), reinterpret_cast<std::uint8_t*>(&p));
  return true;
}

std::vector<std::uint8_t> Octets() {
  std::vector<std::uint8_t> octets(TailleBloc, 0);
  OctetsFichier::EncoderChamps(Codecs(), reinterpret_cast<const std::uint8_t*>(&Parametres),
                               octets.data());
  return octets;
}

bool LireParametresClassesLibres(std::istream* Flux) {
  if (!Flux) return true;
  // The bytes go to a buffer first, so a failed read leaves Parametres as it was.
  std::vector<std::uint8_t> octets(TailleBloc, 0);
  const bool lu =
      FIO::Services.ProcLireBloc(*Flux, octets.data(), static_cast<std::int32_t>(TailleBloc));
  if (lu)
    OctetsFichier::DecoderChamps(Codecs(), octets.data(),
                                 reinterpret_cast<std::uint8_t*>(&Parametres));
  return lu;
}

bool EcrireParametresClassesLibres(std::ostream* Flux) {
  if (!Flux) return true;
  const std::vector<std::uint8_t> octets = Octets();
  return FIO::Services.ProcEcrireBloc(*Flux, octets.data(), static_cast<std::int32_t>(TailleBloc));
}

void Initialiser() { InitialiserParametresClassesLibres(true); }

}  // namespace zem::ParametresClassesLibres
