/*
 * Holds the web publication's settings as raw bytes in Parametres, which the readers fill from a
 * stream, the accessors address by offset and slot, and the dialog's choosers change. Files of
 * older versions are shorter, so a reader picks a length from the version, reads that much over
 * the block and then sets some of the fields the file lacked. To draw with these settings, the
 * print block is saved, Parametres is decoded into the print settings, and the saved block is put
 * back afterwards, in that order. The saved copy and its pending flag are shared state, with room
 * for one save at a time.
 */
#include "publish/web/ParametresHTML.h"

#include <algorithm>
#include <sstream>

#include "model/relations/WinPreference.h"
#include "print/framework/ParametresImpressionAnciens.h"
#include "print/framework/WinPParm.h"
#include "store/NetBase.h"
#include "store/OctetsFichier.h"

namespace zem::ParametresHTML {

namespace {

using Version::EstAnterieure;

// The defaults of the four slots, by offset: one-byte choices, then numbers.
struct TDefaut {
  // Offset of slot 0's value; the other three slots are reached from it by the accessors.
  std::uint32_t Offset;
  std::int32_t Valeur;
};
// An entry fills four consecutive bytes, one per slot: {48, 1} sets bytes 48 to 51.
constexpr TDefaut OctetsParDefaut[] = {
    {4, 1},    // duration left out
    {48, 1},   // taught subject left out
    {52, 1},   // teaching team left out
    {84, 1},   // coloured background
    {96, 1},   // unavailabilities
    {100, 1},  // date and time in the header
    {108, 1},  // page number
    {112, 1},  // times on the grid
    {3492, 1},  // full names of parts left out
    {3552, 1},  // group named in the course
};
// Here an entry fills four 32-bit numbers: the left margin at 164 is written at 164, 168, 172 and
// 176. Fields that depend on the base's grid are not in the table, as their values are known only
// at run time.
constexpr TDefaut EntiersParDefaut[] = {
    {OffsetMargeGauche, 10}, {OffsetMargeHaut, 10},      {OffsetMargeDroite, 10},
    {OffsetMargeBas, 10},    {228, 100},                 {OffsetJourDebut, 1},
    {OffsetTailleSouhaitee, 8}, {OffsetTailleMinimale, 1}, {340, 10},
    {OffsetNombreX, 1},      {OffsetNombreY, 1}};

// n bytes of the stream over the start of the block; false when it ends
// first (the block is then as it was).
bool LireDebut(std::istream& flux, std::uint32_t n) {
  // Read into a copy, so that a stream ending early leaves Parametres untouched. The copy starts
  // from the current block, which is why bytes from n onwards keep their values.
  TBloc lu = Parametres;
  if (OctetsFichier::LireOctets(flux, lu.data(), n) != n) return false;
  Parametres = lu;
  return true;
}

// Clears a one-byte choice in the four slots, that is, the four bytes from offset.
void Effacer(std::uint32_t offset) {
  for (int k = 0; k < 4; ++k) FixerOctet(Parametres, offset, k, 0);
}

bool DansIntervalle(std::int32_t v, std::int32_t bas, std::int32_t haut) {
  return v >= bas && v <= haut;
}

// The print block as bytes, and bytes decoded into it (as the file of the
// program's own version holds them).
TBloc OctetsImpression() {
  // The print settings are captured by writing them to memory as their file would hold them.
  // Output shorter than the block leaves zeros at the end, and longer output is cut.
  std::ostringstream s;
  WinPParm::EcrireParametresImpression(&s);
  TBloc b{};
  const std::string t = s.str();
  std::copy_n(t.begin(), std::min<std::size_t>(t.size(), TailleBloc), b.begin());
  return b;
}

void DecoderDansImpression(const TBloc& b) {
  // A version from which the whole block is read.
  TypeVersion complet{};
  // With a lower version the reader could take the bytes for an older, shorter layout.
  complet.Version = 12;
  std::istringstream s(std::string(b.begin(), b.end()));
  WinPParm::LireParametresImpression(&s, complet);
}

}  // namespace

// The caller keeps k within 0 to 3: with offset 48, a k of 4 would already read slot 0 of the
// field at 52.
std::uint8_t Octet(const TBloc& b, std::uint32_t offset, int k) {
  return b[offset + static_cast<std::uint32_t>(k)];
}

void FixerOctet(TBloc& b, std::uint32_t offset, int k, std::uint8_t valeur) {
  b[offset + static_cast<std::uint32_t>(k)] = valeur;
}

// Slots of a number are four bytes apart: the last day (260) of slot 2 is read from bytes 268 to
// 271.
std::int32_t Entier(const TBloc& b, std::uint32_t offset, int k) {
  return static_cast<std::int32_t>(
      OctetsFichier::Lire32(b.data() + offset + 4 * static_cast<std::uint32_t>(k)));
}

void FixerEntier(TBloc& b, std::uint32_t offset, int k, std::int32_t valeur) {
  OctetsFichier::Ecrire32(b.data() + offset + 4 * static_cast<std::uint32_t>(k),
                          static_cast<std::uint32_t>(valeur));
}

// The first byte is the length, at most 255, so the characters stay inside the 256-byte field.
std::string Texte(const TBloc& b, std::uint32_t offset, int k) {
  const std::uint8_t* p = b.data() + offset + 256 * static_cast<std::uint32_t>(k);
  return std::string(reinterpret_cast<const char*>(p + 1), p[0]);
}

void FixerTexte(TBloc& b, std::uint32_t offset, int k, const std::string& texte) {
  std::uint8_t* p = b.data() + offset + 256 * static_cast<std::uint32_t>(k);
  // Cleared first, so that a shorter text leaves no remains of the former one in the bytes that
  // are saved.
  std::fill(p, p + 256, std::uint8_t{0});
  // The length has to fit in one byte, so longer texts are cut at 255 bytes.
  const std::size_t n = std::min<std::size_t>(texte.size(), 255);
  p[0] = static_cast<std::uint8_t>(n);
  std::copy_n(texte.begin(), n, p + 1);
}

void InitialiserParametresHTML(bool ZerosSeulement) {
  Parametres.fill(0);
  // Leaves before the current base's grid is asked for.
  if (ZerosSeulement) return;
  const TypeGeometrieGrille& g = WinPreference::DimensionsGrille(NetBase::BaseCourante, 0);
  for (int k = 0; k < 4; ++k) {
    for (const TDefaut& d : OctetsParDefaut)
      FixerOctet(Parametres, d.Offset, k, static_cast<std::uint8_t>(d.Valeur));
    for (const TDefaut& d : EntiersParDefaut) FixerEntier(Parametres, d.Offset, k, d.Valeur);
    // Days count from 1 and places from 0, hence the minus one for the place only. With 5 days of
    // 10 places the last day is 5 and the last place 9; the first place stays at the 0 of the
    // fill.
    FixerEntier(Parametres, OffsetJourFin, k, g.NombreJours);
    FixerEntier(Parametres, OffsetHeureFin, k, g.PlacesParJour - 1);
    FixerTexte(Parametres, OffsetPolice, k, "Arial");
  }
}

bool ParametresHTMLInvalides() {
  const TypeGeometrieGrille& g = WinPreference::DimensionsGrille(NetBase::BaseCourante, 0);
  const TBloc& b = Parametres;
  for (int k = 0; k < 4; ++k) {
    // Equal bounds are accepted, here and for the days: a range may be a single place or a single
    // day.
    const std::int32_t h1 = Entier(b, OffsetHeureDebut, k), h2 = Entier(b, OffsetHeureFin, k);
    if (!DansIntervalle(h1, 0, g.PlacesParJour - 1) || !DansIntervalle(h2, 0, g.PlacesParJour - 1) ||
        h2 < h1)
      return true;
    const std::int32_t j1 = Entier(b, OffsetJourDebut, k), j2 = Entier(b, OffsetJourFin, k);
    if (!DansIntervalle(j1, 1, g.NombreJours) || !DansIntervalle(j2, 1, g.NombreJours) || j2 < j1)
      return true;
    const std::int32_t t1 = Entier(b, OffsetTailleSouhaitee, k),
                       t2 = Entier(b, OffsetTailleMinimale, k);
    if (!DansIntervalle(t1, 1, 20) || !DansIntervalle(t2, 1, 20) || t1 < t2) return true;
    for (const std::uint32_t m : {OffsetMargeGauche, OffsetMargeHaut, OffsetMargeDroite,
                                  OffsetMargeBas})
      if (Entier(b, m, k) > 250) return true;
    if (Entier(b, OffsetNombreX, k) != 1 || Entier(b, OffsetNombreY, k) != 1) return true;
  }
  return false;
}

bool LireParametresHTML(std::istream* Flux, const TypeVersion& v) {
  if (!Flux) return true;
  // The first true test decides, so the versions must stay in rising order. A 10.0.3 file fails
  // the first test and passes the second, giving 3564 bytes.
  const std::uint32_t n = EstAnterieure(v, {10, 0, 3, 0})   ? 3560
                          : EstAnterieure(v, {10, 0, 4, 0}) ? 3564
                          : EstAnterieure(v, {11})          ? 3568
                          : EstAnterieure(v, {11, 0, 2, 1}) ? 3572
                          : EstAnterieure(v, {12, 0, 0, 0}) ? 3576
                                                            : TailleBloc;
  if (!LireDebut(*Flux, n)) return false;
  if (!EstAnterieure(v, {10, 0, 3, 0}) && EstAnterieure(v, {10, 0, 4, 0})) {
    // The teaching team went with the taught subject then; the teaching
    // hours had no choice of their own.
    for (int k = 0; k < 4; ++k)
      if (Octet(Parametres, 48, k) == 0) FixerOctet(Parametres, 52, k, 0);
    // The 3564 bytes just read end right before this field, which would otherwise keep the value
    // of the settings held earlier.
    Effacer(3564);
  }
  if (n == 3576)
    for (std::uint32_t o = 3576; o <= 3578; ++o) Parametres[o] = 0;
  return true;
}

bool EcrireParametresHTML(std::ostream* Flux) {
  if (!Flux) return true;
  // The whole block is written whatever its content, so the file must be marked with a version
  // that reads TailleBloc bytes back.
  Flux->write(reinterpret_cast<const char*>(Parametres.data()), TailleBloc);
  return static_cast<bool>(*Flux);
}

bool LireParametresHTMLAncienFormat(std::istream& Flux, const TypeVersion& v) {
  // Before version 8 nothing is taken from the stream and the block gets its defaults.
  if (EstAnterieure(v, {8, 0, 0, 0})) {
    InitialiserParametresHTML(false);
    return true;
  }
  const std::uint32_t n = EstAnterieure(v, {8, 5, 0, 5})   ? 3528
                          : EstAnterieure(v, {9, 0, 0, 0}) ? 3540
                                                           : TailleBloc;
  if (!LireDebut(Flux, n)) return false;
  // Clears bytes 3532 to 3555, which lie beyond the 3528 read.
  if (n == 3528)
    for (std::uint32_t o = 3532; o <= 3552; o += 4) Effacer(o);
  if (n == 3540)
    for (std::uint32_t o : {3544u, 3548u, 3552u}) Effacer(o);
  return true;
}

void SauverParametresImpression() {
  // A second save before the restore replaces the first. Made after the publication's block was
  // decoded, it would keep that block and lose the user's print settings.
  SauvegardeImpression = OctetsImpression();
  SauvegardeEnAttente = true;
}
void CopierParametresHTMLVersImpression() { DecoderDansImpression(Parametres); }
void RestaurerParametresImpression() {
  // Without a pending save the kept block may be all zeros or out of date, and decoding it would
  // overwrite the current print settings.
  if (!SauvegardeEnAttente) return;
  DecoderDansImpression(SauvegardeImpression);
  SauvegardeEnAttente = false;
}

std::int32_t LargeurPage(bool portrait) { return portrait ? 210 : 297; }
std::int32_t HauteurPage(bool portrait) { return portrait ? 297 : 210; }

std::int32_t MargeAdmise(std::int32_t marge, std::int32_t opposee, std::int32_t cote) {
  // With a side of 210 the pair may total 140: facing an opposite margin of 100, a margin of 60
  // becomes 40. An opposite margin above 140 makes the limit negative, and the result is then 0.
  const std::int32_t limite = 2 * cote / 3 - opposee;
  return std::max<std::int32_t>(0, std::min(marge, limite));
}

void ChoisirOrientation(int k, bool portrait) {
  TBloc& b = Parametres;
  const std::int32_t gauche = Entier(b, OffsetMargeGauche, k), haut = Entier(b, OffsetMargeHaut, k),
                     droite = Entier(b, OffsetMargeDroite, k), bas = Entier(b, OffsetMargeBas, k);
  // Any stored value other than 1 counts as landscape.
  const bool avant = Octet(b, OffsetPortrait, k) == 1;
  std::int32_t g = gauche, h = haut, d = droite, ba = bas;
  // Choosing the orientation already in place swaps nothing, but the margins are still checked
  // below.
  if (avant != portrait) {
    g = haut;
    h = gauche;
    d = bas;
    ba = droite;
  }
  // Each pair checked again, the larger first: the smaller then fits.
  const auto paire = [](std::int32_t& a, std::int32_t& c, std::int32_t cote) {
    // Lowering the larger one spares the smaller: 100 and 90 on a side of 210 become 50 and 90,
    // whereas checking 90 first would give 100 and 40.
    if (a >= c) {
      a = MargeAdmise(a, c, cote);
      c = MargeAdmise(c, a, cote);
    } else {
      c = MargeAdmise(c, a, cote);
      a = MargeAdmise(a, c, cote);
    }
  };
  paire(g, d, LargeurPage(portrait));
  paire(h, ba, HauteurPage(portrait));
  FixerEntier(b, OffsetMargeGauche, k, g);
  FixerEntier(b, OffsetMargeHaut, k, h);
  FixerEntier(b, OffsetMargeDroite, k, d);
  FixerEntier(b, OffsetMargeBas, k, ba);
  FixerOctet(b, OffsetPortrait, k, portrait ? 1 : 0);
}

namespace {

// A value of a pair of bounds stored, the other bound moved to it when
// they would cross.
void ChoisirBorne(int k, std::uint32_t offsetBas, std::uint32_t offsetHaut, bool bas,
                  std::int32_t valeur) {
  // The value is stored without a check against the grid; ParametresHTMLInvalides does that. With
  // days 2 to 4, choosing 5 as the first day moves the last to 5 as well.
  FixerEntier(Parametres, bas ? offsetBas : offsetHaut, k, valeur);
  const std::uint32_t autre = bas ? offsetHaut : offsetBas;
  const std::int32_t v = Entier(Parametres, autre, k);
  if (bas ? v < valeur : v > valeur) FixerEntier(Parametres, autre, k, valeur);
}

}  // namespace

void ChoisirJour(int k, bool premier, std::int32_t jour) {
  ChoisirBorne(k, OffsetJourDebut, OffsetJourFin, premier, jour);
}

void ChoisirHeure(int k, bool premiere, std::int32_t place) {
  ChoisirBorne(k, OffsetHeureDebut, OffsetHeureFin, premiere, place);
}

void ChoisirTaille(int k, bool minimale, std::int32_t taille) {
  // The smallest size is the low bound: raising it to 10 when 8 is wanted makes the wanted size 10
  // too.
  ChoisirBorne(k, OffsetTailleMinimale, OffsetTailleSouhaitee, minimale, taille);
}

void ChoisirGrilleParPeriode(int k, bool parPeriode) {
  FixerOctet(Parametres, 3544, k, 0);
  FixerOctet(Parametres, 3548, k, parPeriode ? 1 : 0);
}

void Initialiser() {
  // Zeros are not usable settings: a first day of 0 makes ParametresHTMLInvalides answer true
  // until defaults or a file are loaded.
  Parametres.fill(0);
  SauvegardeImpression.fill(0);
  SauvegardeEnAttente = false;
  // The block of an old base's print settings file.
  ParametresImpressionAnciens::Services.LireParametresHTML = &LireParametresHTMLAncienFormat;
}

}  // namespace zem::ParametresHTML
