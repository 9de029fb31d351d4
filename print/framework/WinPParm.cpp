#include "print/framework/WinPParm.h"

#include <algorithm>
#include <span>
#include <vector>

#include "model/relations/WinPreference.h"
#include "print/framework/ParametresPlannings.h"
#include "print/framework/WinPrUtl.h"
#include "store/NetBase.h"
#include "store/OctetsFichier.h"

namespace zem::WinPParm {
namespace {

using T = TypeParametresImpressionEmploiDuTemps;

// The layout of the block, field by field at its offset.
const std::vector<TCodec>& Codecs() {
  static const std::vector<TCodec> codecs = [] {
    using OctetsFichier::Champ;
    std::vector<TCodec> c;
    std::uint32_t o = 0;
    // The 37 choices of one byte a slot at the head of the block, in order.
    for (TOctetsGenres T::*m :
         {&T::SansHSA, &T::SansDuree, &T::SansAHE, &T::SansProfClasse, &T::SansProfSalle,
          &T::SansProfMatiere, &T::SansProfPond, &T::SansClasseProf, &T::SansClasseGroupeOuPartie,
          &T::SansClasseSalle, &T::SansClasseMatiere, &T::SansClassePond, &T::SansClassePeda,
          &T::SansClassePedaProf, &T::SansSalleProf, &T::SansSalleClasse, &T::SansSalleMatiere,
          &T::SansSallePond, &T::Vitesse, &T::ZoneUtile, &T::FondGris, &T::FondCouleur,
          &T::SansCouleur, &T::TexteCouleur, &T::Indispo, &T::DateEtHoraire,
          &T::NomPeriodeDansTitre, &T::NumeroDePage, &T::HoraireSurGrille, &T::SansProfLeurs,
          &T::Renvois, &T::SansClasseProfPrincipal, &T::Portrait, &T::HeureAxeHorizontal,
          &T::HoraireDansCours, &T::Quadrillage, &T::Reserve144}) {
      c.push_back(Champ(m, o));
      o += 4;
    }
    for (TEntiersGenres T::*m :
         {&T::Reserve148, &T::MargeGauche, &T::MargeHaut, &T::MargeDroite, &T::MargeBas,
          &T::Reserve228, &T::JourDebut, &T::JourFin, &T::HeureDebut, &T::HeureFin,
          &T::TailleSouhaitee, &T::TailleMinimale, &T::DiviseurCellule, &T::NombreX, &T::NombreY,
          &T::Reserve388}) {
      c.push_back(Champ(m, o));
      o += 16;
    }
    for (TTextesGenres T::*m : {&T::TitreDePage, &T::PiedDePage, &T::NomPolice}) {
      c.push_back(Champ(m, o));
      o += 4 * 256;
    }
    for (TOctetsGenres T::*m :
         {&T::Reserve3476, &T::SansProfAlt, &T::SansClasseAlt, &T::SansSalleAlt,
          &T::SansNomCompletParties, &T::Infos, &T::SansProfSite, &T::SansClasseSite,
          &T::SansSalleSite, &T::SansProfLibelleCours, &T::SansClasseLibelleCours,
          &T::SansSalleLibelleCours, &T::ClasseProfAbreviation, &T::SalleProfAbreviation,
          &T::IndispoSouples, &T::Voeux, &T::FinMatin, &T::QueAnneeComplete,
          &T::UneGrilleParPeriode, &T::GroupePrecise, &T::DonneesAImprimer,
          &T::SansCompoDesGroupes, &T::SansClassePedaHoraire, &T::Reserve3568,
          &T::UniquementParties}) {
      c.push_back(Champ(m, o));
      o += 4;
    }
    for (std::uint8_t T::*m :
         {&T::LegendeRemplacement, &T::Priorite1, &T::Priorite2, &T::MemeGrilleSurPage}) {
      c.push_back(Champ(m, o));
      o += 1;
    }
    return c;
  }();
  return codecs;
}

constexpr std::uint32_t OffsetGroupePrecise = 3552;

// Decodes the fields of the block that start before `jusqua` (every field
// when the whole block) from bytes zero-filled past what the file gave.
void Decoder(const std::vector<std::uint8_t>& octets, std::uint32_t jusqua) {
  std::vector<TCodec> champs;
  for (const TCodec& c : Codecs())
    if (c.Fichier < jusqua) champs.push_back(c);
  OctetsFichier::DecoderChamps(champs, octets.data(),
                               reinterpret_cast<std::uint8_t*>(&ParametresImpressionEmploiDuTemps));
}

// Reads n bytes into a block of 3,580 zero-filled bytes; false when the
// stream ends first.
bool LireOctets(std::istream& flux, std::uint32_t n, std::vector<std::uint8_t>& octets) {
  octets.assign(TailleBloc, 0);
  return OctetsFichier::LireOctets(flux, octets.data(), n) == n;
}

void Remplir(TOctetsGenres& f, std::uint8_t v) { f.fill(v); }
void Remplir(TEntiersGenres& f, std::int32_t v) { f.fill(v); }

bool DansIntervalle(std::int32_t v, std::int32_t bas, std::int32_t haut) {
  // Values past 255 are never members of a day or place range.
  return v >= bas && v <= haut && v <= 255;
}

}  // namespace

void InitialiserParametresImpression(bool ZerosSeulement) {
  T& p = ParametresImpressionEmploiDuTemps;
  p = T{};
  if (ZerosSeulement) return;
  const TypeGeometrieGrille& g = WinPreference::DimensionsGrille(NetBase::BaseCourante, 0);
  for (TOctetsGenres* f : {&p.SansDuree, &p.SansClassePeda, &p.SansClassePedaProf, &p.FondCouleur,
                           &p.DateEtHoraire, &p.NomPeriodeDansTitre, &p.NumeroDePage,
                           &p.HoraireSurGrille, &p.SansNomCompletParties, &p.FinMatin,
                           &p.QueAnneeComplete})
    Remplir(*f, 1);
  for (TEntiersGenres* f : {&p.MargeGauche, &p.MargeHaut, &p.MargeDroite, &p.MargeBas,
                            &p.DiviseurCellule})
    Remplir(*f, 10);
  Remplir(p.Reserve228, 100);
  Remplir(p.JourDebut, 1);
  Remplir(p.JourFin, g.NombreJours);
  Remplir(p.HeureFin, g.PlacesParJour - 1);
  Remplir(p.TailleSouhaitee, 8);
  Remplir(p.TailleMinimale, 1);
  Remplir(p.NombreX, 1);
  Remplir(p.NombreY, 1);
  for (ShortString<255>& s : p.NomPolice) s.Assigner("Arial");
  p.GroupePrecise[2] = 1;
}

bool ParametresImpressionIncorrects() {
  const T& p = ParametresImpressionEmploiDuTemps;
  const TypeGeometrieGrille& g = WinPreference::DimensionsGrille(NetBase::BaseCourante, 0);
  for (std::size_t k = 0; k < 4; ++k) {
    if (!DansIntervalle(p.HeureDebut[k], 0, g.PlacesParJour - 1) ||
        !DansIntervalle(p.HeureFin[k], 0, g.PlacesParJour - 1) || p.HeureFin[k] < p.HeureDebut[k])
      return true;
    if (!DansIntervalle(p.JourDebut[k], 1, g.NombreJours) ||
        !DansIntervalle(p.JourFin[k], 1, g.NombreJours) || p.JourFin[k] < p.JourDebut[k])
      return true;
    if (p.TailleSouhaitee[k] < 1 || p.TailleSouhaitee[k] > 20 || p.TailleMinimale[k] < 1 ||
        p.TailleMinimale[k] > 20 || p.TailleSouhaitee[k] < p.TailleMinimale[k])
      return true;
    if (std::max({p.MargeGauche[k], p.MargeHaut[k], p.MargeDroite[k], p.MargeBas[k]}) > 250)
      return true;
    // The page layout divides by these three: a zero read from a file
    // must not reach it.
    if (p.NombreX[k] < 1 || p.NombreX[k] > 3 || p.NombreY[k] < 1 || p.NombreY[k] > 3 ||
        p.DiviseurCellule[k] < 1)
      return true;
  }
  return false;
}

bool LireParametresImpression(std::istream* Flux, const TypeVersion& VersionFichier) {
  if (!Flux) return true;
  using Version::EstAnterieure;
  const TypeVersion& v = VersionFichier;
  const std::uint32_t n = EstAnterieure(v, {10, 0, 3, 0})   ? 3560
                          : EstAnterieure(v, {10, 0, 4, 0}) ? 3564
                          : EstAnterieure(v, {11})          ? 3568
                          : EstAnterieure(v, {11, 0, 2, 1}) ? 3572
                          : EstAnterieure(v, {12})          ? 3576
                                                            : TailleBloc;
  std::vector<std::uint8_t> octets;
  if (!LireOctets(*Flux, n, octets)) {
    InitialiserParametresImpression(false);
    return false;
  }
  Decoder(octets, TailleBloc);
  T& p = ParametresImpressionEmploiDuTemps;
  // Before the teaching team could be printed without its subjects, leaving
  // the subjects out also left the list out.
  if (EstAnterieure(v, {10, 0, 4, 0}))
    for (std::size_t k = 0; k < 4; ++k)
      if (p.SansClassePeda[k] == 0) p.SansClassePedaProf[k] = 0;
  return true;
}

bool EcrireParametresImpression(std::ostream* Flux) {
  if (!Flux) return true;
  std::vector<std::uint8_t> octets(TailleBloc, 0);
  OctetsFichier::EncoderChamps(Codecs(),
                               reinterpret_cast<const std::uint8_t*>(&ParametresImpressionEmploiDuTemps),
                               octets.data());
  Flux->write(reinterpret_cast<const char*>(octets.data()), TailleBloc);
  return static_cast<bool>(*Flux);
}

bool LireParametresImpressionAncienFormat(std::istream& Flux, const TypeVersion& VersionFichier) {
  using Version::EstAnterieure;
  const TypeVersion& v = VersionFichier;
  const std::uint32_t n = EstAnterieure(v, {6, 1, 1})       ? 3496
                          : EstAnterieure(v, {7, 0, 0, 0}) ? 3508
                          : EstAnterieure(v, {8, 0, 0, 0}) ? 3520
                          : EstAnterieure(v, {8, 5, 0, 5}) ? 3528
                          : EstAnterieure(v, {9, 0, 0, 0}) ? 3540
                                                           : TailleBloc;
  std::vector<std::uint8_t> octets;
  if (!LireOctets(Flux, n, octets)) {
    InitialiserParametresImpression(false);
    return false;
  }
  // A short block: the choices it did not hold, up to the group precision,
  // read as the zeros past its end; the later ones stay as they were.
  Decoder(octets, n == TailleBloc ? TailleBloc : OffsetGroupePrecise + 1);
  return true;
}

void Initialiser() {
  InitialiserParametresImpression(true);
  // What a timetable page's title and names read of these settings: the
  // comment after the title and the teachers' abbreviations in the blocks
  // of classes and groups (option 1) and of rooms (option 2), by the slot
  // in force. A planning reads its own settings instead: a classes'
  // planning names teachers by abbreviation with its classes' option, a
  // rooms' planning with its rooms' option (option 1 in both cases).
  WinPrUtl::Services.ComplementTitre = [] {
    return ParametresImpressionEmploiDuTemps.TitreDePage[GenreImpressionCourant % 4].str();
  };
  WinPrUtl::Services.AbreviationsImpression = [](bool Planning) {
    WinPrUtl::TAbreviationsImpression a;
    if (Planning) {
      const std::size_t k = ParametresPlannings::GenrePlanning % 4;
      const TypeParametresPlannings& p = ParametresPlannings::Parametres;
      a.Type = static_cast<std::uint8_t>(k);
      a.Option1 = (k == 1 && p.AbreviationProfsClasse[k] != 0) || (k == 2 && p.AbreviationProfsSalle[k] != 0);
      return a;
    }
    const std::size_t k = GenreImpressionCourant % 4;
    a.Type = static_cast<std::uint8_t>(k);
    a.Option1 = ParametresImpressionEmploiDuTemps.ClasseProfAbreviation[k] != 0;
    a.Option2 = ParametresImpressionEmploiDuTemps.SalleProfAbreviation[k] != 0;
    return a;
  };
}

}  // namespace zem::WinPParm
