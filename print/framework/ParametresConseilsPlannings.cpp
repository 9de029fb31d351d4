/*
 * Fills the one shared settings record of the councils' planning from three sources: built-in
 * defaults, a session's dates and hours, and a block of bytes. The defaults come first and the
 * session's values then replace the places and dates; ReprendreSession can also run alone on a
 * record already set, leaving its other settings. Reading and writing share one table of offsets,
 * and decoding checks no value, which is left to ParametresConseilsPlanningsIncorrects.
 * Initialiser must have registered the two default texts before the full defaults are asked for.
 */
#include "print/framework/ParametresConseilsPlannings.h"

#include <stdexcept>
#include <vector>

#include "framework/FIO.h"
#include "framework/Traduction.h"
#include "model/councils/WinAffSessionConseil.h"
#include "model/councils/WinSessionConseil.h"
#include "store/OctetsFichier.h"

namespace zem::ParametresConseilsPlannings {
namespace {

using T = TypeParametresConseilsPlannings;

// The default title and footer of the councils' planning.
const Traduction::TTexte TextesConseilsPlannings[] = {
    {"FicPrCplPlanningConseils", "Planning des conseils de classe"},
    {"FicPrCplLesDatesIndiquees",
     "Les dates et horaires indiqués sont susceptibles d'être modifiés."},
};

// The layout of the block, field by field at its offset.
const std::vector<TCodec>& Codecs() {
  static const std::vector<TCodec> codecs = [] {
    using OctetsFichier::Champ;
    std::vector<TCodec> c;
    // The members lie end to end, so the lists' order is the file's: 12 single bytes lead to
    // offset 12, 16 integers to 76, three texts of 256 bytes to 844 and one integer to 848. Moving
    // a member shifts those after it.
    std::uint32_t o = 0;
    for (std::uint8_t T::*m :
         {&T::AvecJoursSansConseil, &T::PrioriteVitesse, &T::FondGris, &T::FondCouleur,
          &T::TexteCouleur, &T::SansFond, &T::DateEtHeure, &T::NumeroPage, &T::HoraireSurGrille,
          &T::Portrait, &T::HeuresEnAbscisse, &T::HoraireDansConseil})
      c.push_back(Champ(m, o++));
    for (std::int32_t T::*m :
         {&T::Reserve12, &T::Reserve16, &T::MargeGauche, &T::MargeHaut, &T::MargeDroite,
          &T::MargeBas, &T::PremierePlace, &T::DernierePlace, &T::TailleTexte, &T::TailleLegendes,
          &T::TailleTexteMin, &T::TailleNoms, &T::TailleNomsMin, &T::Reserve64, &T::JoursParPage,
          &T::Reserve72}) {
      c.push_back(Champ(m, o));
      o += 4;
    }
    for (ShortString<255> T::*m : {&T::Commentaire, &T::PiedDePage, &T::Police}) {
      c.push_back(Champ(m, o));
      o += 256;
    }
    c.push_back(Champ(&T::Reserve844, o));
    o += 4;
    c.push_back(Champ(&T::DateDebut, o));
    c.push_back(Champ(&T::DateFin, o + 8));
    // The two dates take 8 bytes each, and 848 + 16 gives 864. The table is built on first use, so
    // a mismatch throws at the first coding or decoding, not at start.
    if (o + 16 != TailleBloc)
      throw std::logic_error("the councils' planning print settings are not 864 bytes");
    return c;
  }();
  return codecs;
}

bool Dans(std::int32_t v, std::int64_t bas, std::int64_t haut) {
  // A negative value wraps to a huge one and fails the upper bound.
  const auto u = static_cast<std::uint32_t>(v);
  return u >= bas && u <= haut;
}

}  // namespace

void InitialiserParametresConseilsPlannings(bool ZeroSeulement) {
  T& p = Parametres;
  p = T{};
  if (ZeroSeulement) return;
  p.FondGris = p.DateEtHeure = p.NumeroPage = p.HoraireSurGrille = 1;
  p.Reserve16 = 1;
  p.MargeGauche = p.MargeHaut = p.MargeDroite = p.MargeBas = 10;
  p.DernierePlace = 1;
  p.TailleTexte = p.TailleNoms = 10;
  p.TailleTexteMin = p.TailleNomsMin = 1;
  p.TailleLegendes = 30;
  p.Reserve64 = 10;
  p.JoursParPage = 12;
  p.Commentaire.Assigner(Traduction::Traduire("FicPrCplPlanningConseils").substr(0, 255));
  p.PiedDePage.Assigner(Traduction::Traduire("FicPrCplLesDatesIndiquees").substr(0, 255));
  p.Police.Assigner("Arial");
  // Comes last because it overwrites places and dates set above. Without a usable session, places
  // 0 to 1 and two zero dates remain, and the record still passes the check.
  ReprendreSession(WinAffSessionConseil::SessionCourante());
}

void ReprendreSession(std::uint32_t Session) {
  if (!WinSessionConseil::Unite().Handle() || Session == 0 ||
      !WinSessionConseil::ExisteSessionConseil(Session))
    return;
  T& p = Parametres;
  p.PremierePlace = 0;
  // A day of 10 places gives 9 as the last place. A length of 0 would give -1, so the former last
  // place is kept.
  if (const std::int32_t duree = WinSessionConseil::DureeParJourSessionConseil(Session); duree != 0)
    p.DernierePlace = duree - 1;
  p.DateDebut = WinSessionConseil::DateDebutSessionConseil(Session);
  p.DateFin = WinSessionConseil::DateFinSessionConseil(Session);
}

bool ParametresConseilsPlanningsIncorrects() {
  const T& p = Parametres;
  for (const std::int32_t t : {p.TailleTexte, p.TailleTexteMin, p.TailleNoms, p.TailleNomsMin})
    if (!Dans(t, 1, 20)) return true;
  if (p.TailleTexte < p.TailleTexteMin || p.TailleNoms < p.TailleNomsMin) return true;
  // The defaults write 1 here; a block holding another value is refused even when its other
  // settings are in bounds.
  if (p.Reserve16 != 1) return true;
  if (!Dans(p.JoursParPage, 1, 199) || !Dans(p.TailleLegendes, 1, 199) ||
      !Dans(p.Reserve64, 1, 199))
    return true;
  for (const std::int32_t m : {p.MargeGauche, p.MargeHaut, p.MargeDroite, p.MargeBas})
    if (!Dans(m, 0, 255)) return true;
  // A negative place would index the session's hours.
  if (p.PremierePlace < 0 || p.DernierePlace < p.PremierePlace) return true;
  // Equal dates pass, for a session of a single day.
  return !(p.DateFin >= p.DateDebut);
}

bool LireParametresConseilsPlannings(std::istream* Flux) {
  if (!Flux) return true;
  std::vector<std::uint8_t> octets(TailleBloc, 0);
  const bool lu =
      FIO::Services.ProcLireBloc(*Flux, octets.data(), static_cast<std::int32_t>(TailleBloc));
  if (lu)
    OctetsFichier::DecoderChamps(Codecs(), octets.data(),
                                 reinterpret_cast<std::uint8_t*>(&Parametres));
  return lu;
}

std::vector<std::uint8_t> Octets() {
  std::vector<std::uint8_t> octets(TailleBloc, 0);
  OctetsFichier::EncoderChamps(Codecs(), reinterpret_cast<const std::uint8_t*>(&Parametres),
                               octets.data());
  return octets;
}

// No length is passed, so the caller must supply at least TailleBloc readable bytes.
void DepuisOctets(const std::uint8_t* Octets) {
  OctetsFichier::DecoderChamps(Codecs(), Octets, reinterpret_cast<std::uint8_t*>(&Parametres));
}

bool EcrireParametresConseilsPlannings(std::ostream* Flux) {
  if (!Flux) return true;
  std::vector<std::uint8_t> octets = Octets();
  return FIO::Services.ProcEcrireBloc(*Flux, octets.data(), static_cast<std::int32_t>(TailleBloc));
}

void Initialiser() {
  // Done here and not in the zero-fill, which runs again each time the settings are reset.
  Traduction::AjouterTextes(TextesConseilsPlannings);
  InitialiserParametresConseilsPlannings(true);
}

}  // namespace zem::ParametresConseilsPlannings
