/*
 * Reads the sections of an old base file whose layout depends on its version, completes them to
 * the newest layout, then runs registered conversion steps once the base is in memory. The readers
 * share one stream and consume it in file order, so one that took a byte too many or too few would
 * shift whatever follows. The version comparisons choose the number of bytes, and a short read
 * throws from LireExactement. Between calls the module keeps only the two step lists and the
 * Services hook. Initialiser empties the lists, so steps have to be registered after it.
 */
#include "store/WinOldVe.h"

#include <algorithm>
#include <cstring>

#include "framework/Crochets.h"
#include "framework/Exceptions.h"
#include "framework/Traduction.h"
#include "store/FluxFichier.h"
#include "store/OctetsFichier.h"

namespace zem::WinOldVe {

namespace {

const Traduction::TTexte Textes[] = {
    {"WinOldVe/FinDeFichier", "Le fichier s'arrête avant la fin d'une de ses sections."},
    {"WinOldVe/ComptesIncorrects",
     "Le nombre d'enregistrements annoncé par le fichier dépasse ce qu'il contient."},
};

using OctetsFichier::Ecrire32;
using OctetsFichier::Lire16;
using OctetsFichier::Lire32;

// The lists are a function-local static, built at the first call, so an early registration finds
// them ready. The enum value is the index, so a further list needs a larger array.
std::vector<TEtapeConversion>& Liste(TListe liste) {
  static std::array<std::vector<TEtapeConversion>, 2> listes;
  return listes[static_cast<std::size_t>(liste)];
}

// Nombre records how many numbers were given, and the comparison later uses just that many;
// numbers past the fourth are dropped. {8} and {8, 0, 0} leave the same Numeros but compare on one
// and on three numbers.
TGardeVersion Garde(TGardeVersion::TGenre genre, std::initializer_list<std::uint32_t> numeros) {
  TGardeVersion g;
  g.Genre = genre;
  for (std::uint32_t n : numeros) {
    if (g.Nombre == 4) break;
    g.Numeros[static_cast<std::size_t>(g.Nombre++)] = n;
  }
  return g;
}

bool Avant(const TypeVersion& v, std::initializer_list<std::uint32_t> numeros) {
  return Version::EstAnterieure(v, numeros);
}

// Week w is bit w % 8 of byte w / 8: week 13 sets bit 5 of byte 1. Seven bytes reach week 55, and
// bit 0 of byte 0 stays clear because weeks are counted from 1.
void SemaineVersOctets(std::array<std::uint8_t, 7>& ensemble, int semaine) {
  ensemble[static_cast<std::size_t>(semaine / 8)] |= static_cast<std::uint8_t>(1u << (semaine % 8));
}

bool DansEnsemble(const std::array<std::uint8_t, 7>& ensemble, int semaine) {
  return (ensemble[static_cast<std::size_t>(semaine / 8)] >> (semaine % 8)) & 1u;
}

}  // namespace

// ---------------------------------------------------------------------------
// Versions

bool TGardeVersion::Admet(const TypeVersion& v) const {
  // Numbers that were not given are zero in the bound but do not take part, since Nombre limits
  // the comparison. AuPlus({8, 0}) therefore admits 8.0.7, equal on its first two numbers.
  const TypeVersion borne = Version::Creer("", Numeros[0], Numeros[1], Numeros[2], Numeros[3]);
  switch (Genre) {
    case TGenre::Toujours:
      return true;
    case TGenre::Jamais:
      return false;
    case TGenre::Avant:
      return Version::EstAnterieure(v, borne, Nombre);
    case TGenre::AuPlus:
      return Version::EstAnterieure(v, borne, Nombre) || Version::EstEgale(v, borne, Nombre);
    case TGenre::Exactement:
      return Version::EstEgale(v, borne, Nombre);
  }
  return false;
}

TGardeVersion Avant(std::initializer_list<std::uint32_t> numeros) {
  return Garde(TGardeVersion::TGenre::Avant, numeros);
}
TGardeVersion AuPlus(std::initializer_list<std::uint32_t> numeros) {
  return Garde(TGardeVersion::TGenre::AuPlus, numeros);
}
TGardeVersion Exactement(std::initializer_list<std::uint32_t> numeros) {
  return Garde(TGardeVersion::TGenre::Exactement, numeros);
}
TGardeVersion Toujours() { return {}; }

bool AvantHuitZeroSix(const TypeVersion& v) {
  return Avant(v, {8, 0, 6}) || Version::EstEgale(v, {8, 0, 7});
}

void LireExactement(TFluxFichier& flux, void* tampon, std::size_t n) {
  // A zero length returns without touching the stream.
  if (n > 0 && !flux.Lire(tampon, n))
    throw EReadZemError(Traduction::Traduire("WinOldVe/FinDeFichier"));
}

// ---------------------------------------------------------------------------
// Sections

void CorrigerEnteteVersion6(TEnteteAncien& e, std::uint16_t version) {
  // The header is left as it stands for other versions and for a version 6 file whose word at 2 is
  // not 0.
  if (version != 6 || Lire16(e.data() + 2) != 0) return;
  // From the highest down, so that no word is overwritten before it moves.
  for (std::size_t source : {10u, 8u, 6u}) {
    // The word at 10 goes to 12, then 8 to 10, then 6 to 8. The word at 6 is copied, not cleared.
    e[source + 2] = e[source];
    e[source + 3] = e[source + 1];
  }
}

void LireEnteteVersion(TFluxFichier& flux, std::uint16_t version, TEnteteAncien& entete) {
  LireExactement(flux, entete.data(), entete.size());
  CorrigerEnteteVersion6(entete, version);
}

// The tests run from the oldest versions upward and each relies on the earlier ones having
// returned, so their order matters. Octets is what the stream must advance by, Comptes what is
// kept.
TTailleComptes TailleNombresArticles(const TypeVersion& v) {
  if (v.Version == 6 && v.SousVersion == 0)
    return v.Release == 0 ? TTailleComptes{104, 26} : TTailleComptes{124, 31};
  if (v.Version == 6) return v.Release <= 1 ? TTailleComptes{128, 32} : TTailleComptes{132, 33};
  if (v.Version == 7) return {188, 47};
  if (AvantHuitZeroSix(v)) return {200, 50};
  if (Avant(v, {8, 5, 0})) return {208, 52};
  // Here the two figures differ: 280 bytes hold 70 words but 69 are kept, so the last 4 bytes are
  // consumed and dropped.
  if (Avant(v, {9, 0, 0})) return {280, 69};
  return {324, 81};
}

void LireNombresArticles(TFluxFichier& flux, const TypeVersion& v, TComptes& comptes) {
  comptes.fill(0);
  const TTailleComptes taille = TailleNombresArticles(v);
  std::array<std::uint8_t, NombreComptes * 4> octets{};
  LireExactement(flux, octets.data(), taille.Octets);
  // The sum is on 64 bits because a few counts near 2^32 would wrap a 32-bit total back to a small
  // number and pass the check below.
  std::uint64_t total = 0;
  for (std::size_t i = 0; i < taille.Comptes; ++i) {
    comptes[i] = Lire32(octets.data() + 4 * i);
    total += comptes[i];
  }
  // Nothing is sized from a count the file cannot hold: every record takes
  // one byte at least.
  const std::int64_t reste = flux.Taille() - flux.Position();
  // The negative case is tested first, since the cast would turn it into a huge remainder that
  // accepts any total.
  if (reste < 0 || total > static_cast<std::uint64_t>(reste))
    throw EReadZemError(Traduction::Traduire("WinOldVe/ComptesIncorrects"));
}

TSemainesAnnee LireSemainesAnnee(TFluxFichier& flux, const TypeVersion& v) {
  TSemainesAnnee s;
  // From 9.0.0 the three sets are stored already packed, one after the other.
  if (!Avant(v, {9, 0, 0})) {
    std::array<std::uint8_t, 21> octets{};
    LireExactement(flux, octets.data(), octets.size());
    std::copy_n(octets.begin(), 7, s.Annee.begin());
    std::copy_n(octets.begin() + 7, 7, s.SemaineA.begin());
    std::copy_n(octets.begin() + 14, 7, s.SemaineB.begin());
    return s;
  }
  std::array<std::uint8_t, 52> octets{};
  LireExactement(flux, octets.data(), octets.size());
  // A week goes into the year and into just one fortnight, so the sets A and B built here never
  // overlap. A non-zero byte at index 12 puts week 13 in A.
  for (int semaine = 1; semaine <= 52; ++semaine) {
    SemaineVersOctets(s.Annee, semaine);
    SemaineVersOctets(octets[static_cast<std::size_t>(semaine - 1)] != 0 ? s.SemaineA : s.SemaineB,
                      semaine);
  }
  return s;
}

// Both layouts are a 12-byte header and four services. An old service has 72 bytes: 12 copied as
// they are, 28 for week A, 28 for week B, then one byte at 68. A new one has 1472: the same 12, 52
// weeks of 28, then that byte at 1468. The two week sets use the bit layout of LireSemainesAnnee
// and must be known before this call.
void LireDemiPension(TFluxFichier& flux, const TypeVersion& v,
                     const std::array<std::uint8_t, 7>& semaineA,
                     const std::array<std::uint8_t, 7>& semaineB,
                     const std::array<std::int32_t, 2>& defauts,
                     std::array<std::uint8_t, TailleDemiPension>& bloc) {
  constexpr std::size_t Entete = 12, Service = 1472, ServiceAncien = 72;
  bloc.fill(0);
  if (!Avant(v, {9, 0, 0})) {
    LireExactement(flux, bloc.data(), bloc.size());
    return;
  }
  std::array<std::uint8_t, Entete + 4 * ServiceAncien> ancien{};
  LireExactement(flux, ancien.data(), ancien.size());
  std::copy_n(ancien.begin(), Entete, bloc.begin());
  // This has to follow the header copy, because it overwrites the values at 4 and 8 that the copy
  // brought in.
  if (Avant(v, {8, 0, 0}) && ancien[0] == 0) {
    Ecrire32(bloc.data() + 4, static_cast<std::uint32_t>(defauts[0]));
    Ecrire32(bloc.data() + 8, static_cast<std::uint32_t>(defauts[1]));
  }
  for (std::size_t s = 0; s < 4; ++s) {
    const std::uint8_t* a = ancien.data() + Entete + s * ServiceAncien;
    std::uint8_t* n = bloc.data() + Entete + s * Service;
    std::memcpy(n, a, 12);
    for (int semaine = 1; semaine <= 52; ++semaine) {
      const std::uint8_t* jours = nullptr;
      if (DansEnsemble(semaineB, semaine))
        jours = a + 12 + 28;
      else if (DansEnsemble(semaineA, semaine))
        jours = a + 12;
      // A week in neither set keeps the zeros of the initial fill.
      if (!jours) continue;
      // Week 1 starts at 12 and week 52 at 1440, which ends at 1468, just before the closing byte.
      std::memcpy(n + 12 + static_cast<std::size_t>(semaine - 1) * 28, jours, 28);
    }
    n[12 + 52 * 28] = a[12 + 56];
  }
}

// Older layouts are first rearranged into the 40-byte block, so that the two corrections at the
// end apply to old and new files alike.
void LireReglages40(TFluxFichier& flux, const TypeVersion& v, std::int32_t placesParJour,
                    TBloc40& bloc) {
  bloc.fill(0);
  const auto valeur = [&bloc](int k) {
    return static_cast<std::int32_t>(Lire32(bloc.data() + 4 * k));
  };
  const auto fixer = [&bloc](int k, std::int32_t x) {
    Ecrire32(bloc.data() + 4 * k, static_cast<std::uint32_t>(x));
  };
  // The three older layouts are told apart afterwards by size alone: 32, 40 or 44 bytes. The old
  // 40-byte one has the size of the newest but a different order of values, so it cannot be read
  // straight into the block.
  if (Avant(v, {6, 0, 11}) || Avant(v, {8, 0, 0}) || AvantHuitZeroSix(v)) {
    const std::size_t taille = Avant(v, {6, 0, 11}) ? 32 : Avant(v, {8, 0, 0}) ? 40 : 44;
    std::array<std::uint8_t, 44> ancien{};
    LireExactement(flux, ancien.data(), taille);
    const bool huitZero = taille == 44;
    // The 44-byte layout already holds the mode itself. In the two earlier ones the byte is only
    // zero or not, and any non-zero value becomes mode 2.
    bloc[0] = huitZero ? ancien[0] : (ancien[0] != 0 ? 2 : 0);
    // Values 1 to 7 from their older offsets.
    constexpr std::size_t Sources[7] = {12, 16, 4, 8, 20, 24, 28};
    // Value k is written at 4 * k: value 1 comes from offset 12 and value 3 from offset 4.
    for (int k = 1; k <= 7; ++k)
      fixer(k, static_cast<std::int32_t>(Lire32(ancien.data() + Sources[k - 1])));
    if (taille == 32) {
      // A 32-byte layout ends with the value at 28, so values 8 and 9 have no source and take 3.
      fixer(8, 3);
      fixer(9, 3);
      // This undoes the value 7 that the loop has just taken from offset 28.
      if (Avant(v, {6, 0, 10})) fixer(7, 0);
    } else if (taille == 40) {
      // One stored value feeds both 8 and 9 here; the 44-byte layout keeps them apart, at 36 and
      // 40.
      fixer(8, static_cast<std::int32_t>(Lire32(ancien.data() + 36)));
      fixer(9, static_cast<std::int32_t>(Lire32(ancien.data() + 36)));
    } else {
      fixer(8, static_cast<std::int32_t>(Lire32(ancien.data() + 36)));
      fixer(9, static_cast<std::int32_t>(Lire32(ancien.data() + 40)));
    }
  } else {
    LireExactement(flux, bloc.data(), bloc.size());
  }
  if (valeur(2) == 0) fixer(2, 1);
  // A value equal to the number of places is one past the last place, counted from 0: with 48
  // places, 48 becomes 47. Other values are left alone.
  if (valeur(6) == placesParJour) fixer(6, placesParJour - 1);
}

void LireReglages44(TFluxFichier& flux, const TypeVersion& v, const TValeurs44& defauts,
                    TValeurs44& valeurs) {
  valeurs = defauts;
  // The file holds 36, 40 or 44 bytes. The bound {10} compares the first number alone.
  const std::size_t nombre = AvantHuitZeroSix(v) ? 9 : Avant(v, {10}) ? 10 : 11;
  std::array<std::uint8_t, 44> octets{};
  LireExactement(flux, octets.data(), 4 * nombre);
  for (std::size_t k = 0; k < nombre; ++k)
    valeurs[k] = static_cast<std::int32_t>(Lire32(octets.data() + 4 * k));
  // These words are still read where the file has them, because the stream must move past them;
  // what was read is then discarded.
  valeurs[8] = defauts[8];
  valeurs[10] = defauts[10];
}

void LireReglages108(TFluxFichier& flux, const TypeVersion& v, const TBloc108& defauts,
                     TBloc108& bloc) {
  // The defaults go in first, so the shorter read, eight groups of 12 bytes, leaves bytes 96 to
  // 107 as they were given.
  bloc = defauts;
  LireExactement(flux, bloc.data(), AvantHuitZeroSix(v) ? 96 : bloc.size());
}

// This is the exact complement of AvantHuitZeroSix, written the other way round; a change to one
// has to be carried to the other.
bool PresenceReserve133(const TypeVersion& v) {
  return Version::EstEgale(v, {8, 0, 6}) || !Avant(v, {8, 0, 8});
}

void SauterReserve133(TFluxFichier& flux, const TypeVersion& v) {
  if (!PresenceReserve133(v)) return;
  std::array<std::uint8_t, 133> octets{};
  // The bytes are read rather than skipped over, so a file cut inside the reserve fails here.
  LireExactement(flux, octets.data(), octets.size());
}

void LireBloc217(TFluxFichier& flux, TBloc217& bloc) {
  LireExactement(flux, bloc.data(), bloc.size());
}

bool LirePoidsPedagogiques(TFluxFichier& flux, const TypeVersion& v,
                           std::array<std::int32_t, 4>& poids) {
  // The weights passed in are left untouched when the answer is false.
  if (AvantHuitZeroSix(v)) return false;
  std::array<std::uint8_t, 16> octets{};
  LireExactement(flux, octets.data(), octets.size());
  for (std::size_t k = 0; k < 4; ++k)
    poids[k] = static_cast<std::int32_t>(Lire32(octets.data() + 4 * k));
  return true;
}

std::vector<TContrainteAncienne> LireContraintesMatieres(TFluxFichier& flux, std::uint32_t nombre,
                                                         const TypeVersion& v) {
  std::vector<TContrainteAncienne> lues;
  // The list grows as records are read, so too large a count ends in a read error rather than in
  // one large allocation.
  for (std::uint32_t i = 0; i < nombre; ++i) {
    TContrainteAncienne c{};
    LireExactement(flux, c.data(), c.size());
    if (v.Version == 6 || v.Version == 7) {
      // The tests must stay chained: as separate ifs, a 0 would become 1, then 2, then 6. A kind
      // of 3 or more is kept.
      if (c[8] == 0)
        c[8] = 1;
      else if (c[8] == 1)
        c[8] = 2;
      else if (c[8] == 2)
        c[8] = 6;
    }
    lues.push_back(c);
  }
  return lues;
}

// ---------------------------------------------------------------------------
// Conversion steps

void DefinirEtape(TListe liste, TEtapeConversion etape) {
  // Keeps the list sorted by rank without duplicates, which is what gives Executer its order. With
  // 10 and 30 present, 20 goes in before 30, and a second 20 replaces the first in place.
  auto& l = Liste(liste);
  auto it = std::find_if(l.begin(), l.end(),
                         [&](const TEtapeConversion& e) { return e.Rang == etape.Rang; });
  if (it != l.end()) {
    *it = std::move(etape);
    return;
  }
  it = std::find_if(l.begin(), l.end(),
                    [&](const TEtapeConversion& e) { return e.Rang > etape.Rang; });
  // When no rank is higher, the position is the end and the step is appended.
  l.insert(it, std::move(etape));
}

// This is the live list, so a later DefinirEtape may invalidate references to its elements.
const std::vector<TEtapeConversion>& Etapes(TListe liste) { return Liste(liste); }

std::vector<std::string> Executer(TListe liste) {
  // The version is taken once, before any step runs, so a step that changes it does not alter
  // which later steps are admitted.
  const TypeVersion v =
      Services.VersionCourante ? Services.VersionCourante() : Version::VersionBase;
  std::vector<std::string> faites;
  // A copy: a step may register others.
  const std::vector<TEtapeConversion> etapes = Liste(liste);
  for (const TEtapeConversion& e : etapes) {
    if (!e.Action || !e.Garde.Admet(v)) continue;
    // An exception from an action leaves the loop: the remaining steps do not run, and those
    // already done are not undone.
    e.Action();
    faites.push_back(e.Nom);
  }
  return faites;
}

void ConvertirDonneesAnciennes() { Executer(TListe::DonneesAnciennes); }
void ConvertirSelonVersion() { Executer(TListe::SelonVersion); }

void Initialiser() {
  Crochets::Declarer("WinOldVe::Services", "zem_store", Services,
                     {ZEM_CROCHET(TServices, VersionCourante, "WinOldSections")});
  Traduction::AjouterTextes(Textes);
  Liste(TListe::DonneesAnciennes).clear();
  Liste(TListe::SelonVersion).clear();
  // With the hook empty, Executer falls back to Version::VersionBase.
  Services.VersionCourante = nullptr;
}

void Finaliser() {
  // Clearing the lists also releases whatever the registered actions captured.
  Liste(TListe::DonneesAnciennes).clear();
  Liste(TListe::SelonVersion).clear();
  Services.VersionCourante = nullptr;
}

}  // namespace zem::WinOldVe
