/*
 * Keeps the one planning print record in step with its file block, and supplies its defaults, its
 * check and the rules of the sheet. Conversions go through the field table of Codecs(): the
 * readers decode the part that the file's version stored, the writers encode all of it. Reading
 * checks no value, so the caller runs ParametresPlanningsIncorrects() afterwards and resets the
 * record itself. The defaults and the check both take their limits from the current base's grid,
 * so they mean something only once a base is open. The Disposer, Limiter and Borner functions work
 * on their arguments alone.
 */
#include "print/framework/ParametresPlannings.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "framework/Crochets.h"
#include "framework/FIO.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "store/NetBase.h"
#include "store/OctetsFichier.h"

namespace zem::ParametresPlannings {
namespace {

using T = TypeParametresPlannings;

// The layout of the block, field by field at its offset.
const std::vector<TCodec>& Codecs() {
  // Built at the first call, then kept. The running offset o makes the order of the members in
  // each list part of the file format: adding, moving or removing one shifts what follows.
  // Reserved fields are listed too, which is how their bytes survive a read and a write.
  static const std::vector<TCodec> codecs = [] {
    using OctetsFichier::Champ;
    std::vector<TCodec> c;
    c.push_back(Champ(&T::JoursCoches, 0));
    // The days take bytes 0 to 27. The 31 byte choices that follow, 4 bytes each, end at 28 + 31 ×
    // 4 = 152, where the integers start.
    std::uint32_t o = 28;
    for (TOctetsPlannings T::*m :
         {&T::Reserve28, &T::Reserve32, &T::Reserve36, &T::SansClassesProf, &T::SansSallesProf,
          &T::SansMatieresProf, &T::SansPonderationsProf, &T::SansProfsClasse,
          &T::SansPonderationsClasse, &T::SansGroupesOuPartiesClasse, &T::SansSallesClasse,
          &T::SansMatieresClasse, &T::SansProfsSalle, &T::SansPonderationsSalle,
          &T::SansClassesSalle, &T::SansMatieresSalle, &T::PrioriteVitesse, &T::FondGris,
          &T::FondCouleur, &T::TexteCouleur, &T::SansFond, &T::Indisponibilites, &T::DateEtHeure,
          &T::NumeroPage, &T::HoraireSurGrille, &T::Portrait, &T::HeuresEnAbscisse,
          &T::TousJoursSurUnePage, &T::GrilleUnique, &T::HoraireDansCours,
          &T::AvecContenuCours}) {
      c.push_back(Champ(m, o));
      o += 4;
    }
    // Four 32-bit slots make 16 bytes a field. The reserved names help to verify the order:
    // Reserve264 is the eighth, at 152 + 7 × 16 = 264.
    for (TEntiersPlannings T::*m :
         {&T::NombreX, &T::NombreY, &T::GrillesParPage, &T::MargeGauche, &T::MargeHaut,
          &T::MargeDroite, &T::MargeBas, &T::Reserve264, &T::PremierJour, &T::DernierJour,
          &T::PremierePlace, &T::DernierePlace, &T::TailleTexte, &T::LargeurTitreLignes,
          &T::Reserve376, &T::TailleTexteMin, &T::TailleNoms, &T::TailleNomsMin, &T::Reserve440,
          &T::RessourcesParGrille, &T::Reserve472, &T::Reserve488}) {
      c.push_back(Champ(m, o));
      o += 16;
    }
    c.push_back(Champ(&T::Reserve504, o));
    o += 16;
    // A slot takes 256 bytes in the file, so the three texts run from 520 to 3,592.
    for (TTextesPlannings T::*m : {&T::Commentaire, &T::PiedDePage, &T::Police}) {
      c.push_back(Champ(m, o));
      o += 4 * 256;
    }
    c.push_back(Champ(&T::Reserve3592, o));
    o += 4;
    for (TOctetsPlannings T::*m :
         {&T::SansAlternancesProf, &T::SansAlternancesClasse, &T::SansAlternancesSalle,
          &T::Reserve3608, &T::SansSitesProf, &T::SansSitesClasse, &T::SansSitesSalle,
          &T::SansLibelleCoursProf, &T::SansLibelleCoursClasse, &T::SansLibelleCoursSalle,
          &T::AbreviationProfsClasse, &T::AbreviationProfsSalle, &T::AjusterPlage,
          &T::CoursAnnuelsSeulement, &T::UneGrilleParPeriode, &T::PeriodeDansTitre,
          &T::ChoixDonnees, &T::GroupePrecise, &T::UniquementParties,
          &T::SansNomCompletParties}) {
      c.push_back(Champ(m, o));
      o += 4;
    }
    // The total reveals a missing field or a wrong step, but not two fields of the same size
    // swapped. The exception leaves the table unbuilt and comes out of the call that first needed
    // it.
    if (o != TailleBloc) throw std::logic_error("the planning settings' layout is not 3,676 bytes");
    return c;
  }();
  return codecs;
}

// Must follow the table above: twelve fields of 4 bytes after offset 3,596 give 3,644.
constexpr std::uint32_t OffsetAjusterPlage = 3644;

void Remplir(TOctetsPlannings& f, std::uint8_t v) { f.fill(v); }
void Remplir(TEntiersPlannings& f, std::int32_t v) { f.fill(v); }

// Compared as unsigned values, so that a negative one is out.
bool Dans(std::int32_t v, std::int64_t bas, std::int64_t haut) {
  // -1 becomes 4,294,967,295, far above limits such as 250. The limits are 64-bit, so that an
  // upper one of -1, from a grid without places, stays negative and rejects every value.
  const auto u = static_cast<std::uint32_t>(v);
  return u >= bas && u <= haut;
}

bool SlotIncorrect(const T& p, std::size_t k, const TypeGeometrieGrille& g) {
  // Places count from 0, hence the - 1, and stop at 255 however long the day is: 48 places give
  // 47, 300 give 255.
  const std::int64_t places = std::min<std::int64_t>(g.PlacesParJour - 1, 255);
  if (!Dans(p.PremierePlace[k], 0, places) || !Dans(p.DernierePlace[k], 0, places) ||
      p.DernierePlace[k] < p.PremierePlace[k])
    return true;
  // Days are ranks from 1, so the limit is the number of days itself. A first day equal to the
  // last is accepted.
  if (!Dans(p.PremierJour[k], 1, g.NombreJours) || !Dans(p.DernierJour[k], 1, g.NombreJours) ||
      p.DernierJour[k] < p.PremierJour[k])
    return true;
  for (const TEntiersPlannings* t : {&p.TailleTexte, &p.TailleTexteMin, &p.TailleNoms,
                                     &p.TailleNomsMin, &p.Reserve376})
    if (!Dans((*t)[k], 1, 20)) return true;
  if (p.TailleTexte[k] < p.TailleTexteMin[k] || p.TailleNoms[k] < p.TailleNomsMin[k]) return true;
  if (!Dans(p.GrillesParPage[k], 1, 6) || !Dans(p.RessourcesParGrille[k], 1, 199) ||
      !Dans(p.LargeurTitreLignes[k], 1, 199))
    return true;
  for (const TEntiersPlannings* m : {&p.MargeGauche, &p.MargeHaut, &p.MargeDroite, &p.MargeBas})
    if (!Dans((*m)[k], 0, 250)) return true;
  // The drawing lays out NombreX × NombreY grids on a sheet and divides
  // the course bands by the divisor: a zero read from a damaged file must
  // not reach it.
  return !Dans(p.NombreX[k], 1, 7) || !Dans(p.NombreY[k], 1, 7) || !Dans(p.Reserve440[k], 1, 199);
}

}  // namespace

void InitialiserParametresPlannings(bool ZeroSeulement) {
  T& p = Parametres;
  // Any field not named below stays 0: Portrait is then landscape, ChoixDonnees the selection, and
  // FondCouleur the only one of the four colour choices at 1. A new field for which the check
  // refuses 0 needs its default here.
  p = T{};
  // Leaves before the current base's grid is looked up, which lets Initialiser() call this with no
  // base open.
  if (ZeroSeulement) return;
  const TypeGeometrieGrille& g = WinPreference::DimensionsGrille(NetBase::BaseCourante, 0);
  for (std::size_t k = 0; k < 4; ++k) p.Jour(1, k) = 1;
  for (TOctetsPlannings* f :
       {&p.Reserve28, &p.Reserve32, &p.Reserve36, &p.FondCouleur, &p.Indisponibilites,
        &p.DateEtHeure, &p.NumeroPage, &p.HoraireSurGrille, &p.AvecContenuCours,
        &p.CoursAnnuelsSeulement, &p.PeriodeDansTitre, &p.SansNomCompletParties})
    Remplir(*f, 1);
  for (TEntiersPlannings* f : {&p.NombreX, &p.NombreY, &p.GrillesParPage, &p.PremierJour,
                               &p.TailleTexteMin, &p.TailleNomsMin, &p.Reserve472, &p.Reserve488})
    Remplir(*f, 1);
  for (TEntiersPlannings* f :
       {&p.MargeGauche, &p.MargeHaut, &p.MargeDroite, &p.MargeBas, &p.Reserve440})
    Remplir(*f, 10);
  Remplir(p.Reserve264, 100);
  // A rank, then an index: 5 days of 10 places give 5 and 9, the end of the grid in both cases.
  Remplir(p.DernierJour, g.NombreJours);
  Remplir(p.DernierePlace, g.PlacesParJour - 1);
  for (TEntiersPlannings* f : {&p.TailleTexte, &p.Reserve376, &p.TailleNoms}) Remplir(*f, 6);
  Remplir(p.LargeurTitreLignes, 20);
  Remplir(p.RessourcesParGrille, 12);
  for (ShortString<255>& s : p.Police) s.Assigner("Arial");
  p.GroupePrecise[1] = 1;
}

bool ParametresPlanningsIncorrects() {
  const TypeGeometrieGrille& g = WinPreference::DimensionsGrille(NetBase::BaseCourante, 0);
  for (std::size_t k = 0; k < 4; ++k)
    if (SlotIncorrect(Parametres, k, g)) return true;
  return false;
}

bool LireParametresPlannings(std::istream* Flux, const TypeVersion& VersionFichier) {
  if (!Flux) return true;
  using Version::EstAnterieure;
  const bool avant10004 = EstAnterieure(VersionFichier, {10, 0, 4, 0});
  const bool avant11021 = EstAnterieure(VersionFichier, {11, 0, 2, 1});
  const std::uint32_t n = avant10004 ? 3664 : avant11021 ? 3668 : TailleBloc;
  std::vector<std::uint8_t> octets(TailleBloc, 0);
  const bool lu = FIO::Services.ProcLireBloc(*Flux, octets.data(), static_cast<std::int32_t>(n));
  if (lu) {
    // Fields that start at n or later are left out, so the buffer's zeros do not overwrite them.
    // With n = 3,668, GroupePrecise at 3,664 is decoded and UniquementParties at 3,668 is not.
    std::vector<TCodec> champs;
    for (const TCodec& c : Codecs())
      if (c.Fichier < n) champs.push_back(c);
    OctetsFichier::DecoderChamps(champs, octets.data(), reinterpret_cast<std::uint8_t*>(&Parametres));
  }
  // What follows applies even when the block could not be read, while the other fields then keep
  // what they held.
  T& p = Parametres;
  if (avant10004) p.GroupePrecise.fill(0);
  // A file of those versions holds neither of the two choices of the parts:
  // they take the values the program gave them when they came, rather
  // than what the block held before, which may be another base's.
  if (avant11021) {
    p.UniquementParties.fill(0);
    p.SansNomCompletParties.fill(1);
  }
  return lu;
}

bool LireParametresPlanningsAncienFormat(std::istream& Flux, const TypeVersion& VersionFichier) {
  using Version::EstAnterieure;
  const TypeVersion& v = VersionFichier;
  // Each short length ends where a group of fields begins: 3,612 at SansSitesProf, 3,624 at
  // SansLibelleCoursProf, 3,636 at AbreviationProfsClasse.
  const std::uint32_t n = EstAnterieure(v, {6, 1, 1, 0})   ? 3612
                          : EstAnterieure(v, {7, 0, 0, 0}) ? 3624
                          : EstAnterieure(v, {8, 0, 0, 0}) ? 3636
                                                           : TailleBloc;
  // The bytes past a short block, up to the end of the choices those files
  // could hold, read as zeros.
  constexpr std::uint32_t FinChoixAnciens = 3644;
  std::vector<std::uint8_t> octets(TailleBloc, 0);
  Flux.read(reinterpret_cast<char*>(octets.data()), n);
  if (static_cast<std::uint32_t>(Flux.gcount()) != n) return false;
  // Decoding up to 3,644 rather than n is what clears the missing choices: after 3,612 bytes read,
  // the next 32 are still the buffer's zeros and are copied into the record.
  DecoderBloc(octets.data(), n == TailleBloc ? TailleBloc : FinChoixAnciens, Parametres);
  return true;
}

bool EcrireParametresPlannings(std::ostream* Flux) {
  if (!Flux) return true;
  std::vector<std::uint8_t> octets(TailleBloc, 0);
  OctetsFichier::EncoderChamps(Codecs(), reinterpret_cast<const std::uint8_t*>(&Parametres),
                               octets.data());
  // Cleared in the bytes only: the record in memory keeps its value. EncoderBloc() writes the
  // field as it is held.
  for (std::uint32_t i = 0; i < 4; ++i) octets[OffsetAjusterPlage + i] = 0;
  return FIO::Services.ProcEcrireBloc(*Flux, octets.data(), static_cast<std::int32_t>(TailleBloc));
}

// The buffer must have room for all TailleBloc bytes, as every field is encoded.
void EncoderBloc(const TypeParametresPlannings& p, std::uint8_t* octets) {
  OctetsFichier::EncoderChamps(Codecs(), reinterpret_cast<const std::uint8_t*>(&p), octets);
}

void DecoderBloc(const std::uint8_t* octets, std::uint32_t n, TypeParametresPlannings& p) {
  std::vector<TCodec> champs;
  // A field is taken or left whole by its starting offset, so n should fall on a field's boundary:
  // 3,646 would still decode the four bytes of AjusterPlage.
  for (const TCodec& c : Codecs())
    if (c.Fichier < n) champs.push_back(c);
  OctetsFichier::DecoderChamps(champs, octets, reinterpret_cast<std::uint8_t*>(&p));
}

void CocherJourAffiche(int indexJourAffiche) {
  const TypeInfosBase& b = WinPreference::InfosBaseCourante();
  const int premier = b.PremierJourDeLaSemaine;
  // The DayOfWeek number of the n-th worked day position; 0 when none.
  int choisi = 0;
  // The && skips ++n on a day off, so n counts worked positions only. With positions 1, 2, 4 and 5
  // worked, index 2 stops at d = 4.
  for (int d = 1, n = 0; d <= 7; ++d)
    if (b.JoursOuvres[d - 1] != 0 && ++n == indexJourAffiche + 1) {
      choisi = WinJoursOuvres::JourDeLIndice(premier, d - 1);
      break;
    }
  T& p = Parametres;
  for (std::size_t k = 0; k < 4; ++k) {
    bool coche = false;
    // Days off count here too: a kind whose only checked day is not worked is left as it is.
    for (int d = 1; d <= 7; ++d) coche = coche || p.Jour(d, k) != 0;
    if (coche) continue;
    for (int d = 1; d <= 7; ++d)
      p.Jour(d, k) = b.JoursOuvres[d - 1] != 0 &&
                     WinJoursOuvres::JourDeLIndice(premier, d - 1) == choisi;
  }
}

TGrillesFeuille DisposerJoursSurUnePage(std::int32_t d, bool GrilleUnique, bool Portrait) {
  if (d < 1 || d > 7) return {};
  // A single line along the sheet's long side: 3 days give 1 × 3 in portrait and 3 × 1 in
  // landscape.
  if (GrilleUnique || d <= 3) return Portrait ? TGrillesFeuille{1, d} : TGrillesFeuille{d, 1};
  // Two rows (or columns) of grids, the longer along the sheet's long side.
  const std::int32_t longues = d == 4 ? 2 : d == 7 ? 4 : 3;
  // Five days take 2 × 3 and seven take 2 × 4 in portrait, each with one position left over.
  return Portrait ? TGrillesFeuille{2, longues} : TGrillesFeuille{longues, 2};
}

TGrillesFeuille DisposerGrillesParPage(std::int32_t n, bool HeuresEnAbscisse) {
  return HeuresEnAbscisse ? TGrillesFeuille{n, 1} : TGrillesFeuille{1, n};
}

std::int32_t LimiterMarge(std::int32_t v, std::int32_t opposee, std::int32_t etendue) {
  const std::int32_t limite = 2 * etendue / 3;
  // The margin being set gives way, never the opposite one. On 210 mm the limit is 140: 100
  // against 60 becomes 80, and any margin against 150 becomes 0.
  if (limite < v + opposee) v = limite - opposee;
  return std::max(v, 0);
}

std::int32_t BornerGrillesParPage(std::int32_t n, std::int32_t largeurTitres, std::int32_t etendue) {
  // The test also avoids a division by zero. With titles of 20 mm on 210 mm, 210 / 20 / 2 gives at
  // most 5 grids; with 120 mm the quotient is 0 and the next line restores 1.
  if (largeurTitres > 0) n = std::min(n, etendue / largeurTitres / 2);
  return std::max(n, 1);
}

std::int32_t BornerLargeurTitres(std::int32_t v, std::int32_t etendue, std::int32_t grilles) {
  // On 210 mm, two grids bound the width to 210 / 20 = 10 mm. A count of 0 is taken as 1, which
  // keeps the divisor above zero.
  const std::int32_t borne = etendue / (std::max(grilles, 1) * 10);
  return std::min(v, borne);
}

void Initialiser() {
  InitialiserParametresPlannings(true);
  Crochets::Declarer("ParametresPlannings::Services", "zem_print_pages", Services,
                     {ZEM_CROCHET(TServices, IndexJourAffiche, "FicPlann")});
}

}  // namespace zem::ParametresPlannings
