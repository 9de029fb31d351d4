/*
 * Reads and writes the parameters block of the current base as a fixed sequence of numbered
 * pieces, and keeps in memory one record per base slot with its hour sequences and HTML text.
 * LireInfosBase accepts older layouts: it skips or converts pieces by file version, checks the
 * grid and the dates, then derives the weeks, the geometry and the worked days from them.
 * EcrireInfosBase writes the current layout in the same order, so a piece added or resized has to
 * change in both. The place times and the geometry live in WinOuverture::DonneesBases, while one
 * snapshot area, shared by the slots, allows a base's parameters to be put back. Initialiser
 * installs the default services, connects these functions to the opening, saving and snapshot
 * steps, and fills the slots with defaults last.
 */
#include "model/relations/WinPreference.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <memory>

#include "framework/Crochets.h"
#include "framework/Exceptions.h"
#include "framework/FIO.h"
#include "framework/Format.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/relations/WinDemiP.h"
#include "model/relations/WinEtablissement.h"
#include "store/OctetsFichier.h"
#include "store/WinBase.h"
#include "store/WinFichier.h"

namespace zem::WinPreference {

namespace {

// The %d of a text must agree in number and order with the arguments LireInfosBase gives to
// TraduireFormat: four version numbers for the first of them, then days, hours and places for the
// grid.
const Traduction::TTexte Textes[] = {
    {"WinFichiCommentaireFichier", "Emploi du temps de l'établissement"},
    {"WinPreferenceVersionPosterieure",
     "elle a été enregistrée par une version plus récente du programme (%d.%d.%d.%d)."},
    {"WinPreferenceGrilleIncorrecte",
     "sa grille est incorrecte (%d jours par semaine, %d heures par jour, %d places par jour)."},
    {"WinPreferenceDatesIncorrectes", "les dates de son année scolaire sont incorrectes."},
};

// ---------------------------------------------------------------------------
// Per-slot storage

struct TAnnexe {
  // The parts of a slot that own memory stay out of TypeInfosBase, because that record is cleared
  // with memset and encoded by byte offset. Code that copies or resets a slot's record therefore
  // has to treat these separately.
  std::vector<TSequenceHoraire> SequencesHoraires;
  std::string FichierHTML;
};

// A static inside the function is built at the first call, so another static initialiser may ask
// for a record without depending on the order in which the translation units are initialised.
std::array<TypeInfosBase, NetBase::NombreBases>& Enregistrements() {
  static std::array<TypeInfosBase, NetBase::NombreBases> infos{};
  return infos;
}

std::array<TAnnexe, NetBase::NombreBases>& Annexes() {
  static std::array<TAnnexe, NetBase::NombreBases> annexes;
  return annexes;
}

// Every slot number goes through here before it indexes an array; a negative or too large one
// raises EListError instead of reaching memory outside the array.
std::size_t Indice(std::int32_t base) {
  if (base < 0 || base >= NetBase::NombreBases)
    throw EListError(Format("Numéro de base incorrect (%d)", base));
  return static_cast<std::size_t>(base);
}

// The save area of the snapshots: one, for the slot it was taken from.
struct TSauvegarde {
  // The other members mean something only while this is true; Base is then the one slot that may
  // restore or abandon the snapshot.
  bool EnCours = false;
  std::int32_t Base = -1;
  TypeInfosBase Infos{};
  std::vector<THorairePlace> Horaires1;
  std::vector<THorairePlace> Horaires2;
  std::vector<TSequenceHoraire> Sequences;
  std::string FichierHTML;
};

TSauvegarde& Sauvegarde() {
  static TSauvegarde s;
  return s;
}

// ---------------------------------------------------------------------------
// Field codecs of the pieces
//
// A codec of a piece is written at its offset in the record; the piece's
// own offset is taken off its file offset once the list is made.

// Nombre bytes as they stand.
TCodec O(std::uint16_t d, std::uint16_t n = 1) { return {TGenreCodec::Octets, d, n, d, n, 1, 0}; }
// Nombre 16-bit integers.
TCodec W(std::uint16_t d, std::uint16_t n = 1) { return {TGenreCodec::Cardinal, d, 2, d, 2, n, 0}; }
// Nombre 32-bit integers.
TCodec E(std::uint16_t d, std::uint16_t n = 1) { return {TGenreCodec::Cardinal, d, 4, d, 4, n, 0}; }
// Nombre 8-byte reals.
TCodec R(std::uint16_t d, std::uint16_t n = 1) { return {TGenreCodec::Reel, d, 8, d, 8, n, 0}; }
// A counted text of n bytes (length byte and n - 1 characters).
TCodec T(std::uint16_t d, std::uint16_t n) { return {TGenreCodec::Chaine, d, n, d, n, 1, 0}; }
// n reserved bytes: written as zeros, cleared when read.
TCodec Z(std::uint16_t d, std::uint16_t n) { return {TGenreCodec::Zeros, d, n, d, n, 1, 0}; }

// Decalage is the piece's offset in the record and Taille its length in the file. In the finished
// list, the record offsets of Champs count from the start of the record, but their file offsets
// count from the start of the piece.
struct TMorceau {
  int Numero;
  std::uint16_t Decalage;
  std::uint16_t Taille;
  std::vector<TCodec> Champs;
};

// Piece 19 starts with 12 bytes (2, 2 reserved and two 32-bit integers), which puts the first
// service at 508. The codecs of a service cover 3 + 52 × 7 = 367 integers, or 1468 bytes, then 1
// byte and 3 reserved ones: 1472 in all. 12 + 4 × 1472 gives the 5900 bytes declared for the
// piece, so a change to TServiceDemiPension must be carried over here.
std::vector<TCodec> ChampsDemiPension() {
  std::vector<TCodec> c = {O(496, 2), Z(498, 2), E(500, 2)};
  for (std::uint16_t s = 0; s < 4; ++s) {
    const auto d = static_cast<std::uint16_t>(508 + s * sizeof(TServiceDemiPension));
    c.push_back(E(d, 3 + 52 * 7));
    c.push_back(O(static_cast<std::uint16_t>(d + 1468)));
    c.push_back(Z(static_cast<std::uint16_t>(d + 1469), 3));
  }
  return c;
}

// Seven counted texts of 31 bytes, each holding at most 30 characters; 7 × 31 gives the 217 bytes
// declared for piece 56.
std::vector<TCodec> ChampsExtractions() {
  std::vector<TCodec> c;
  for (std::uint16_t i = 0; i < 7; ++i)
    c.push_back(T(static_cast<std::uint16_t>(6748 + 31 * i), 31));
  return c;
}

// The pieces that are plain fields of the record, in the current layout (the
// others — passwords, rights, options word, relaxation set, arrays, text and
// logo — have their own code below).
const std::vector<TMorceau>& Morceaux() {
  // Built once, at the first call, and constant afterwards, so the references Morceau hands out
  // stay valid.
  static const std::vector<TMorceau> morceaux = [] {
    std::vector<TMorceau> liste = {
        {1, 272, 1, {O(272)}},
        {2, 280, 16, {Z(280, 16)}},
        {7, 384, 1, {O(384)}},
        {8, 388, 28, {Z(388, 28)}},
        {9, 416, 1, {Z(416, 1)}},
        {10, 420, 4, {E(420)}},
        {11, 424, 4, {E(424)}},
        {12, 428, 4, {E(428)}},
        {13, 432, 4, {E(432)}},
        {14, 436, 4, {E(436)}},
        {15, 440, 8, {R(440)}},
        {16, 448, 8, {R(448)}},
        {17, 471, 7, {O(471, 7)}},
        {18, 478, 16, {O(478, 16)}},
        {19, 496, 5900, ChampsDemiPension()},
        {20, 6396, 7, {O(6396, 7)}},
        {21, 6403, 4, {O(6403, 4)}},
        {22,
         6408,
         40,
         {O(6408), Z(6409, 3), O(6412), Z(6413, 3), E(6416), O(6420), Z(6421, 3), E(6424), O(6428),
          Z(6429, 3), E(6432, 4)}},
        {23, 6448, 4, {Z(6448, 4)}},
        {24, 6452, 21, {O(6452, 21)}},
        {25, 6476, 16, {E(6476, 4)}},
        {26, 6492, 1, {O(6492)}},
        {27, 6496, 44, {E(6496, 11)}},
        {28, 6540, 108, {Z(6540, 108)}},
        {29, 6648, 1, {O(6648)}},
        {30, 6649, 1, {O(6649)}},
        {31, 6650, 1, {O(6650)}},
        {32, 6652, 16, {E(6652, 4)}},
        {33, 6668, 1, {O(6668)}},
        {34, 6669, 1, {O(6669)}},
        {35, 6670, 1, {O(6670)}},
        {38, 6684, 1, {O(6684)}},
        {39, 6685, 1, {O(6685)}},
        {40, 6686, 1, {O(6686)}},
        {41, 6688, 4, {E(6688)}},
        {42, 6692, 1, {O(6692)}},
        {43, 6693, 1, {O(6693)}},
        {44, 6694, 1, {Z(6694, 1)}},
        {45, 6695, 1, {O(6695)}},
        {46, 6696, 4, {E(6696)}},
        {47, 6700, 4, {E(6700)}},
        {48, 6704, 4, {E(6704)}},
        {49, 6708, 4, {E(6708)}},
        {50, 6712, 8, {O(6712, 2), Z(6714, 2), E(6716)}},
        {51, 6720, 4, {E(6720)}},
        {52, 6724, 1, {O(6724)}},
        {53, 6725, 1, {O(6725)}},
        {54, 6726, 11, {T(6726, 11)}},
        {55, 6737, 11, {T(6737, 11)}},
        {56, 6748, 217, ChampsExtractions()},
        {60, 6980, 4, {O(6980), Z(6981, 1), W(6982)}},
        {61, 6984, 268, {O(6984, 2), Z(6986, 2), E(6988), T(6992, 256), E(7248)}},
        {62, 7252, 256, {T(7252, 256)}},
        {63, 7508, 424, {O(7508, 424)}},
        {64, 7932, 1, {O(7932)}},
        {65, 7936, 16, {O(7936, 2), Z(7938, 6), R(7944)}},
        {66, 7952, 4, {O(7952, 4)}},
        {67, 7960, 8, {R(7960)}},
    };
    // O, W, E and the others set the file offset equal to the record offset. Taking off the
    // piece's offset makes it relative to the piece's own buffer: in piece 60, at 6980, the field
    // at 6982 goes to byte 2 of the 4-byte buffer.
    for (TMorceau& m : liste)
      for (TCodec& c : m.Champs) c.Fichier -= m.Decalage;
    return liste;
  }();
  return morceaux;
}

// The numbers 3 to 6, 36, 37 and 57 to 59 have no entry, since their data has its own code. Asking
// for one of them raises, so a range given to LireNumeros or to the writer's morceaux must not run
// across such a gap.
const TMorceau& Morceau(int numero) {
  for (const TMorceau& m : Morceaux())
    if (m.Numero == numero) return m;
  throw EListError(Format("Morceau %d des paramètres inconnu", numero));
}

std::uint8_t* Octets(TypeInfosBase& r) { return reinterpret_cast<std::uint8_t*>(&r); }
const std::uint8_t* Octets(const TypeInfosBase& r) {
  return reinterpret_cast<const std::uint8_t*>(&r);
}

// The piece's file bytes from the record.
std::vector<std::uint8_t> Encoder(const TypeInfosBase& r, const TMorceau& m) {
  // The buffer starts at zero, so a byte that no codec covers is written as zero rather than with
  // whatever memory held.
  std::vector<std::uint8_t> tampon(m.Taille, 0);
  OctetsFichier::EncoderChamps(m.Champs, Octets(r), tampon.data());
  return tampon;
}

void Decoder(const std::uint8_t* tampon, const TMorceau& m, TypeInfosBase& r) {
  OctetsFichier::DecoderChamps(m.Champs, tampon, Octets(r));
}

// The rights of a consultation mode: 24 bytes (20 in files before 12).
void EncoderDroits(const TypeFonctionnalitesConsultation& d, std::uint8_t* f) {
  // Bytes 9 to 11 are covered by no codec here, so the caller has to pass a buffer already filled
  // with zeros.
  const auto* m = reinterpret_cast<const std::uint8_t*>(&d);
  OctetsFichier::EncoderChamps(std::array{O(0, 9), E(12, 2), O(20, 4)}, m, f);
}

// The 24-byte time of a place and the 6-byte hour sequence.
void EncoderHoraire(const THorairePlace& h, std::uint8_t* f) {
  // Only 8 of the 24 bytes are set: the counted text at 0 to 5 and the two bytes at 16 and 17. The
  // others keep what the buffer held, which is why EcrireInfosBase gives a zeroed one.
  const auto* m = reinterpret_cast<const std::uint8_t*>(&h);
  OctetsFichier::EncoderChamps(std::array{T(0, 6), O(16, 2)}, m, f);
}

// The value starts cleared, so the bytes between the two decoded fields are zero whatever the file
// holds there.
THorairePlace DecoderHoraire(const std::uint8_t* f) {
  THorairePlace h{};
  auto* m = reinterpret_cast<std::uint8_t*>(&h);
  OctetsFichier::DecoderChamps(std::array{T(0, 6), O(16, 2)}, f, m);
  return h;
}

void EncoderSequence(const TSequenceHoraire& s, std::uint8_t* f) {
  const auto* m = reinterpret_cast<const std::uint8_t*>(&s);
  OctetsFichier::EncoderChamps(std::array{T(0, 4), O(4, 2)}, m, f);
}

TSequenceHoraire DecoderSequence(const std::uint8_t* f) {
  TSequenceHoraire s{};
  auto* m = reinterpret_cast<std::uint8_t*>(&s);
  OctetsFichier::DecoderChamps(std::array{T(0, 4), O(4, 2)}, f, m);
  return s;
}

// ---------------------------------------------------------------------------
// Versions

bool Avant(const TypeVersion& v, std::initializer_list<std::uint32_t> borne) {
  return Version::EstAnterieure(v, borne);
}

bool PlusRecenteQueLeLecteur(const TypeVersion& v) {
  // The ceiling is built from the three numbers of VersionMaximale with 0 as the fourth, and it is
  // compared with the file's version on three numbers.
  const TypeVersion maximale =
      Version::Creer("", VersionMaximale[0], VersionMaximale[1], VersionMaximale[2], 0);
  return Version::EstAnterieure(maximale, v, 3);
}

// The grid a base may hold: 1 to 7 days, 1 to 24 hours, at least a place an
// hour and at most a place a minute.
bool GrilleValide(std::int32_t jours, std::int32_t heures, std::int32_t places) {
  // At least one hour keeps the division of places by hours away from zero, and places >= heures
  // keeps its result at 1 or more. The default grid (5 days, 10 hours, 20 places) passes; 10 hours
  // with 8 places does not. Reader and writer both use this test, so the writer does not copy a
  // cached grid into the record that the reader would refuse.
  return jours >= 1 && jours <= 7 && heures >= 1 && heures <= 24 && places >= heures &&
         places <= 24 * 60;
}

// The first detail recorded is kept, because the deepest cause is reported first and a caller's
// more general message must not replace it. The code, when it is not 0, does replace the previous
// one. The result is false so that a reader can return the call directly.
bool Echouer(const std::string& detail, std::int32_t code = 0) {
  if (NetBase::DetailEchecDonnees.empty()) NetBase::DetailEchecDonnees = detail;
  if (code != 0) NetBase::CodeEchecDonnees = code;
  return false;
}

// ---------------------------------------------------------------------------
// Reading the block

class TLecteur {
 public:
  // Failure is sticky: after the first piece that cannot be read, later reads do nothing and
  // answer false. A run of reads may therefore be written without tests between them, provided
  // Ok() is checked before the values are used.
  TLecteur(TFluxFichier& flux, std::int64_t taille) : flux_(flux), reste_(taille) {}
  bool Ok() const { return ok_; }
  std::int64_t& Reste() { return reste_; }
  void Echec() { ok_ = false; }

  // n is taken off reste_ by LireMorceau even when the read fails, but once ok_ is false neither
  // the file nor the count moves any more.
  bool Lire(void* tampon, std::size_t n) {
    if (ok_ && !LireMorceau(flux_, tampon, n, reste_)) ok_ = false;
    return ok_;
  }
  // The vector has n bytes even after a failure, so its size tells nothing; its content counts
  // only if Ok() is still true.
  std::vector<std::uint8_t> Lire(std::size_t n) {
    std::vector<std::uint8_t> tampon(n, 0);
    Lire(tampon.data(), n);
    return tampon;
  }
  // A plain piece of the current layout into the record.
  void LireNumero(int numero, TypeInfosBase& r) {
    // The record is touched only after the whole piece has been read; when a read fails, these
    // fields keep their earlier values.
    const TMorceau& m = Morceau(numero);
    const std::vector<std::uint8_t> tampon = Lire(m.Taille);
    if (ok_) Decoder(tampon.data(), m, r);
  }
  void LireNumeros(int premier, int dernier, TypeInfosBase& r) {
    for (int n = premier; n <= dernier && ok_; ++n) LireNumero(n, r);
  }
  TFluxFichier& Flux() { return flux_; }

 private:
  TFluxFichier& flux_;
  std::int64_t reste_;
  bool ok_ = true;
};

// The length is set to 16 whatever was typed, so the zeros that EcrireInfosBase adds after a
// shorter password count as characters once it is read back. When the read fails the field is left
// as it was.
void LireMotDePasse(TLecteur& l, ShortString<16>& motDePasse) {
  std::uint8_t octets[16] = {};
  if (!l.Lire(octets, sizeof octets)) return;
  // The stored characters are the password, whatever they hold.
  motDePasse.Longueur = 16;
  for (std::size_t i = 0; i < 16; ++i) motDePasse.Caracteres[i] = static_cast<char>(octets[i]);
}

void LireDroits(TLecteur& l, const TypeVersion& v, TypeFonctionnalitesConsultation& d) {
  const bool avant12 = Avant(v, {12});
  const std::size_t taille = avant12 ? 20 : 24;
  std::uint8_t f[24] = {};
  if (!l.Lire(f, taille)) return;
  auto* m = reinterpret_cast<std::uint8_t*>(&d);
  OctetsFichier::DecoderChamps(std::array{O(0, 9), Z(9, 3), E(12, 2)}, f, m);
  if (avant12) return;  // the flags 20 to 23 keep their values
  OctetsFichier::Decoder(O(20, 3), f, m);
  // Files from 12.0.0.0 to before 12.0.2.0 did not hold the last flag yet.
  if (!Avant(v, {12, 0, 2, 0})) OctetsFichier::Decoder(O(23), f, m);
}

// Members 29 to 32 lie in bits 11 to 14 of the word (member - 18). The word 0x1800 has bits 11 and
// 12 set and gives members 29 and 30. Other bits are dropped here and come back as zeros at the
// next save.
void LireOptionsCalcul(TLecteur& l, TypeInfosBase& r) {
  std::uint8_t f[4] = {};
  if (!l.Lire(f, sizeof f)) return;
  const std::uint32_t mot = OctetsFichier::Lire32(f);
  r.OptionsCalcul = TypeOptionsCalcul{};
  for (int membre = 29; membre <= 32; ++membre)
    if (mot & (1u << (membre - 18))) r.OptionsCalcul.Inclure(membre);
}

}  // namespace

// ---------------------------------------------------------------------------
// Slots

TypeInfosBase& InfosBase(std::int32_t base) { return Enregistrements()[Indice(base)]; }

TypeInfosBase& InfosBaseCourante() { return InfosBase(NetBase::BaseCourante); }

// 0 gives the first geometry and any other value the second. The reference points into
// WinOuverture's own data, so a change made through it is seen by everyone who reads that slot.
TypeGeometrieGrille& DimensionsGrille(std::int32_t base, int enregistrement) {
  WinOuverture::TDonneesBase& d = WinOuverture::DonneesBases[Indice(base)];
  return enregistrement == 0 ? d.Geometrie : d.Geometrie2;
}

std::vector<TSequenceHoraire>& SequencesHoraires(std::int32_t base) {
  return Annexes()[Indice(base)].SequencesHoraires;
}

std::string& FichierHTML(std::int32_t base) { return Annexes()[Indice(base)].FichierHTML; }

// Needs the three grid numbers of the record to be valid already. Both geometries become
// identical, so whatever distinguished the second one is lost. PlacesParHeure is a single value,
// not one per slot: it takes the figure of the base given here, whether or not that base is the
// current one.
void CalculerDimensionsGrille(std::int32_t base) {
  const TypeInfosBase& r = InfosBase(base);
  WinOuverture::TDonneesBase& d = WinOuverture::DonneesBases[Indice(base)];
  d.Geometrie =
      WinOuverture::CalculerGeometrie({r.JoursParSemaine, r.HeuresParJour, r.PlacesParJour});
  d.Geometrie2 = d.Geometrie;
  WinOuverture::PlacesParHeure = d.Geometrie.PlacesParHeure;
}

// ---------------------------------------------------------------------------
// Services

TServicesParametres ServicesParDefaut() {
  // Each service that this module calls gets a function here, because the reader, the writer and
  // the defaults call them without testing whether they are set. A service added to the structure
  // and used below needs its default here too.
  TServicesParametres s;
  s.ReinitialiserModesConsultation = &ModesConsultation::ReinitialiserModesConsultation;
  s.InitialiserEnTete = [](TypeInfosBase& r) { WinLogoEtablissement::InitialiserEnTete(r.EnTete); };
  s.CalculerSemainesDeLAnnee = [] {};
  s.CalculerSemaineCourante = [] {};
  s.CalculerPoidsRegroupement = [] {};
  // Without the placement engine (the program installs it at its start), the
  // stored relaxation set of the current layout is kept as it is, so that
  // saving gives it back.
  auto assouplissements = std::make_shared<std::array<std::uint8_t, TailleAssouplissements>>();
  // Both functions hold the same shared array, so what the first stores at reading is what the
  // second gives at saving, even after the structure has been copied into Services.
  s.ChargerAssouplissements = [assouplissements](std::span<const std::uint8_t> octets,
                                                 const TypeVersion&) {
    // Cleared first, so that a set of another size, as in files before 11, leaves zeros and not
    // the set of the base read before.
    assouplissements->fill(0);
    if (octets.size() == TailleAssouplissements)
      std::copy(octets.begin(), octets.end(), assouplissements->begin());
  };
  s.EcrireAssouplissements =
      [assouplissements](std::span<std::uint8_t, TailleAssouplissements> octets) {
        std::copy(assouplissements->begin(), assouplissements->end(), octets.begin());
      };
  // The establishment of an old file becomes the establishments' table's.
  s.LireEtablissementAncien = &WinEtablissement::ImporterEtablissementAncienFormat;
  s.LireDateEtablissementAncienne = &WinEtablissement::ImporterDateEtablissementAncienne;
  s.ViderLogo = &WinLogoEtablissement::ViderLogo;
  s.LireLogo = &WinLogoEtablissement::LireLogo;
  s.EcrireLogo = &WinLogoEtablissement::EcrireLogo;
  return s;
}

// ---------------------------------------------------------------------------
// Pieces

bool LireMorceau(TFluxFichier& flux, void* adresse, std::size_t taille, std::int64_t& reste) {
  // The size is taken off even when too little is left, so the remainder turns negative and later
  // pieces fail as well. With 10 bytes left and 16 asked for, nothing is read, the remainder
  // becomes -6 and the answer is false.
  const bool assez = reste >= static_cast<std::int64_t>(taille);
  reste -= static_cast<std::int64_t>(taille);
  return assez && (taille == 0 || flux.Lire(adresse, taille));
}

bool EcrireMorceau(TFluxFichier& flux, const void* adresse, std::size_t taille,
                   std::int64_t& reste) {
  // The space is checked before anything is written: a piece that would pass the limit is left out
  // whole, never cut. As in LireMorceau, the remainder then stays negative and the following
  // pieces are refused.
  const bool assez = reste >= static_cast<std::int64_t>(taille);
  reste -= static_cast<std::int64_t>(taille);
  if (!assez) return false;
  // A write the system refuses raises, and the base file reports it.
  if (taille != 0) flux.Ecrire(adresse, taille);
  return true;
}

// ---------------------------------------------------------------------------
// Reading

bool LireInfosBase(TFluxFichier& flux, std::uint32_t taille) {
  // The record is filled in place, so a false result leaves in it the pieces read so far. Undoing
  // that is the work of the snapshot, not of this function.
  const std::int32_t base = NetBase::BaseCourante;
  TypeInfosBase& r = InfosBase(base);
  TLecteur l(flux, taille);

  // The version of the file, from its header.
  r.Version = Version::VersionBase;
  // The version decides which pieces follow and how long they are, so it is tested before the
  // first byte of the block is read.
  const TypeVersion v = r.Version;
  if (PlusRecenteQueLeLecteur(v))
    return Echouer(Traduction::TraduireFormat("WinPreferenceVersionPosterieure",
                                              static_cast<std::int64_t>(v.Version),
                                              static_cast<std::int64_t>(v.SousVersion),
                                              static_cast<std::int64_t>(v.Release),
                                              static_cast<std::int64_t>(v.SousRelease)),
                   3);
  // Every table declared with its record size and reader of this version.
  if (WinBase::Services.DeclarerTables) WinBase::Services.DeclarerTables();
  // A logo is read only at the very end, and only from version 12 on. Clearing it now keeps the
  // previous base's logo from surviving the reading of an older file.
  Services.ViderLogo();

  l.LireNumeros(1, 2, r);
  // Must come before the two LireDroits calls, which leave the flags missing from an older file at
  // the values found in the record.
  Services.ReinitialiserModesConsultation();
  LireMotDePasse(l, r.MotDePasseConsultation1);
  LireDroits(l, v, r.DroitsConsultation1);
  LireMotDePasse(l, r.MotDePasseConsultation2);
  LireDroits(l, v, r.DroitsConsultation2);
  l.LireNumeros(7, 16, r);
  // Without this stop, the checks below would judge values left from before a failed read.
  if (!l.Ok()) return false;

  // The grid and the dates, checked before anything is derived from them.
  if (r.PremierJourDeLaSemaine < 1 || r.PremierJourDeLaSemaine > 7) r.PremierJourDeLaSemaine = 2;
  if (!GrilleValide(r.JoursParSemaine, r.HeuresParJour, r.PlacesParJour))
    return Echouer(Traduction::TraduireFormat("WinPreferenceGrilleIncorrecte", r.JoursParSemaine,
                                              r.HeuresParJour, r.PlacesParJour));
  if (!DateGeree(r.DateDebutAnnee) || !DateGeree(r.DateFinAnnee))
    return Echouer(Traduction::Traduire("WinPreferenceDatesIncorrectes"));
  // The dates are reduced to whole days before the alignment, which moves them by whole days to
  // the week's limits. The two week services come after it, once the year's bounds are final.
  r.DateDebutAnnee = static_cast<TDateTime>(JourEntier(r.DateDebutAnnee));
  r.DateFinAnnee = static_cast<TDateTime>(JourEntier(r.DateFinAnnee));
  AlignerAnneeSurSemaines(r);
  Services.CalculerSemainesDeLAnnee();
  Services.CalculerSemaineCourante();

  // These are derived, not read: 20 places over 10 hours give 2 an hour, and 20 places over 5 days
  // give 100 a week. The geometry has to be computed here too, because AjusterJoursOuvres, further
  // down, takes the number of days from it.
  r.PlacesParHeure = r.PlacesParJour / r.HeuresParJour;
  r.PlacesParSemaine = r.PlacesParJour * r.JoursParSemaine;
  r.SemainesFeriees = TypeDomaineHebdomadaire{};
  CalculerDimensionsGrille(base);
  r.RecreationActive[0] = 0;
  r.RecreationActive[1] = 0;
  r.PositionRecreation[0] = 255;
  r.PositionRecreation[1] = 255;

  l.LireNumeros(17, 22, r);
  // Files before 11 hold the establishment between pieces 22 and 23. Its bytes have to be consumed
  // even if nothing were done with them, or piece 23 and all that follows would be read from the
  // wrong place.
  if (Avant(v, {11})) {
    std::array<std::uint8_t, TailleEtablissementAvant11> etablissement{};
    if (l.Lire(etablissement.data(), etablissement.size()))
      Services.LireEtablissementAncien(etablissement);
  }
  l.LireNumero(23, r);
  if (!l.Ok()) return false;
  // The stored flags may mark more or fewer days than the grid has, so they are brought into line
  // once they are known to have been read.
  AjusterJoursOuvres(base);

  l.LireNumeros(24, 34, r);
  if (!l.Ok()) return false;
  // A negative weight in these two places is replaced by one fixed value: -5 at index 4 becomes
  // -200, whereas 0 or 40 stays. At index 9, both 0 and the default -70 cause the weight to be
  // computed again.
  if (r.PoidsCriteres[4] < 0) r.PoidsCriteres[4] = -200;
  if (r.PoidsCriteres[10] < 0) r.PoidsCriteres[10] = -30;
  if (r.PoidsCriteres[9] == 0 || r.PoidsCriteres[9] == -70) Services.CalculerPoidsRegroupement();
  l.LireNumero(35, r);
  LireOptionsCalcul(l, r);
  // Read at its place in the block, which is shorter before version 11, but handed over only
  // further down, when the pieces up to 56 are known to be good.
  const std::vector<std::uint8_t> assouplissements =
      l.Lire(Avant(v, {11}) ? TailleAssouplissementsAvant11 : TailleAssouplissements);

  l.LireNumeros(38, 43, r);
  if (Avant(v, {11})) {
    std::uint8_t f[8] = {};
    // Another item of the old establishment, 8 bytes between pieces 43 and 44. The bits are copied
    // with memcpy because reading an integer as a double through a pointer is undefined in C++.
    if (l.Lire(f, sizeof f)) {
      TDateTime date;
      const std::uint64_t bits = OctetsFichier::Lire64(f);
      std::memcpy(&date, &bits, sizeof date);
      Services.LireDateEtablissementAncienne(date);
    }
  }
  l.LireNumeros(44, 50, r);
  // Files before 12 number this genre one lower, so a stored 0 becomes 1. The Ok() test matters:
  // after a failed read the increment would apply to a value that did not come from this file.
  if (l.Ok() && Avant(v, {12})) ++r.GenreListeEleves;
  l.LireNumero(51, r);
  if (l.Ok() && Avant(v, {11}))
    r.ServiceProfesseurParDefaut = TCustomTime::CentiemesEnMinutes(r.ServiceProfesseurParDefaut);
  l.LireNumeros(52, 56, r);

  WinBase::SauverPositionsBase();
  if (!l.Ok()) return false;
  // The relaxation set is not kept per slot, so only base 0 may replace it; for another base the
  // bytes are read past and dropped. EcrireInfosBase follows the same rule.
  if (base == 0) Services.ChargerAssouplissements(assouplissements, v);

  // The times of the places and the hour sequences, sized by the grid just read.
  {
    WinOuverture::TDonneesBase& d = WinOuverture::DonneesBases[static_cast<std::size_t>(base)];
    // There is one time more than there are places: a day of 20 places has 21, or 21 × 24 = 504
    // bytes, and this is read twice, once for each list. A list is replaced only when all its
    // bytes are there.
    const auto places = static_cast<std::size_t>(r.PlacesParJour) + 1;
    for (std::vector<THorairePlace>* horaires : {&d.Horaires1, &d.Horaires2}) {
      const std::vector<std::uint8_t> f = l.Lire(places * sizeof(THorairePlace));
      if (!l.Ok()) return false;
      horaires->assign(places, THorairePlace{});
      for (std::size_t i = 0; i < places; ++i)
        (*horaires)[i] = DecoderHoraire(f.data() + i * sizeof(THorairePlace));
    }
    const auto heures = static_cast<std::size_t>(r.HeuresParJour);
    const std::vector<std::uint8_t> f = l.Lire(heures * sizeof(TSequenceHoraire));
    if (!l.Ok()) return false;
    std::vector<TSequenceHoraire>& sequences = SequencesHoraires(base);
    sequences.assign(heures, TSequenceHoraire{});
    for (std::size_t i = 0; i < heures; ++i)
      sequences[i] = DecoderSequence(f.data() + i * sizeof(TSequenceHoraire));
  }

  if (Avant(v, {11})) {
    // The archives take their defaults; the automatic save keeps its values.
    r.ArchivageAutomatique = 1;
    r.ModesArchivage = 2;
    r.HeureArchivage = 780;
    r.DossierArchives = "";  // the default folder of whoever opens the base
    r.NombreArchives = 15;
  } else {
    l.LireNumeros(60, 61, r);
    // Only for files of version 11: this former folder is turned into the empty text, which stands
    // for the default folder. Another folder chosen by the user is kept.
    if (l.Ok() && r.Version.Version == 11 && r.DossierArchives.vue() == AncienDossierArchives)
      r.DossierArchives = "";
  }
  l.LireNumero(62, r);
  if (!Avant(v, {12})) l.LireNumero(63, r);
  if (!Avant(v, {11})) l.LireNumero(64, r);
  if (!Avant(v, {12})) l.LireNumeros(65, 66, r);
  if (!Avant(v, {12, 0, 2, 0})) l.LireNumero(67, r);
  if (!l.Ok()) return false;

  std::string& html = FichierHTML(base);
  if (Avant(v, {12, 0, 6, 0})) {
    html.clear();
  } else {
    std::uint8_t f[4] = {};
    if (!l.Lire(f, sizeof f)) return false;
    // The length is compared with what is left of the block before the text is allocated, so a
    // damaged length cannot ask for an enormous buffer. A negative one passes that test and is
    // then treated as an empty text.
    const auto n = static_cast<std::int32_t>(OctetsFichier::Lire32(f));
    if (n > l.Reste()) return false;
    if (n <= 0) {
      html.clear();
    } else {
      std::string texte(static_cast<std::size_t>(n), '\0');
      if (!l.Lire(texte.data(), texte.size())) return false;
      // Moved in only after a complete read, so a cut text never replaces the slot's own.
      html = std::move(texte);
    }
  }

  // The logo reader gets the remainder by reference and takes its bytes off it itself; it reports
  // failure by its result and not through the reader's Ok().
  if (!Avant(v, {12}) && !Services.LireLogo(l.Flux(), l.Reste())) return false;
  // The other dates of the block: one that is no date the program handles
  // takes its default (none).
  for (TDateTime* d : {&r.DatePrevision, &r.DerniereMAJSMS})
    if (!DateGeree(*d)) *d = 0;
  return l.Ok();
}

// ---------------------------------------------------------------------------
// Writing

bool EcrireInfosBase(TFluxFichier& flux, std::int32_t limite) {
  // The block is written in the current layout whatever version the base was read from, so there
  // are no version tests here. The record is brought up to date on the way, which means that
  // saving also changes it in memory.
  const std::int32_t base = NetBase::BaseCourante;
  TypeInfosBase& r = InfosBase(base);
  std::int64_t reste = limite;

  // The cache holds the grid's shape; a grid the reader would refuse is never
  // written (the record's own is kept then).
  const TypeGeometrieGrille& g = DimensionsGrille(base);
  if (GrilleValide(g.NombreJours, g.NombreHeures, g.PlacesParJour)) {
    r.PlacesParJour = g.PlacesParJour;
    r.JoursParSemaine = g.NombreJours;
    r.HeuresParJour = g.NombreHeures;
    // The worked days agree with the grid's days, as reading the block
    // would make them: a base read back is written again unchanged.
    AjusterJoursOuvres(base);
  }
  r.Reserve416 = 0;
  r.ConsultationAutorisee = 1;
  // The time of day is dropped, as the reader does: 45000.75 becomes 45000. An infinite or
  // undefined value is left untouched.
  if (std::isfinite(r.DateDebutAnnee)) r.DateDebutAnnee = std::trunc(r.DateDebutAnnee);
  if (std::isfinite(r.DateFinAnnee)) r.DateFinAnnee = std::trunc(r.DateFinAnnee);

  // The helpers below all write through this one and share the same remainder, so the limit
  // applies to the block as a whole and not to each piece.
  auto ecrire = [&](const void* tampon, std::size_t n) {
    return EcrireMorceau(flux, tampon, n, reste);
  };
  auto morceau = [&](int numero) {
    const std::vector<std::uint8_t> tampon = Encoder(r, Morceau(numero));
    return ecrire(tampon.data(), tampon.size());
  };
  auto morceaux = [&](int premier, int dernier) {
    for (int n = premier; n <= dernier; ++n)
      if (!morceau(n)) return false;
    return true;
  };
  // A shorter password is completed with zeros, because the field always takes 16 bytes in the
  // file.
  auto motDePasse = [&](const ShortString<16>& m) {
    std::uint8_t f[16] = {};
    for (std::size_t i = 0; i < m.size(); ++i) f[i] = static_cast<std::uint8_t>(m.Caracteres[i]);
    return ecrire(f, sizeof f);
  };
  auto droits = [&](const TypeFonctionnalitesConsultation& d) {
    std::uint8_t f[24] = {};
    EncoderDroits(d, f);
    return ecrire(f, sizeof f);
  };

  // The passwords and rights stand where the pieces 3 to 6 would be. The chain stops at the first
  // refusal, and its order has to remain the reader's.
  if (!morceaux(1, 2) || !motDePasse(r.MotDePasseConsultation1) || !droits(r.DroitsConsultation1) ||
      !motDePasse(r.MotDePasseConsultation2) || !droits(r.DroitsConsultation2) || !morceaux(7, 35))
    return false;

  {
    // The reverse of LireOptionsCalcul: members 29 and 31 give bits 11 and 13, the word 0x2800.
    // Other members of the set are not stored.
    std::uint32_t mot = 0;
    for (int membre = 29; membre <= 32; ++membre)
      if (r.OptionsCalcul.Contient(membre)) mot |= 1u << (membre - 18);
    std::uint8_t f[4];
    OctetsFichier::Ecrire32(f, mot);
    if (!ecrire(f, sizeof f)) return false;
  }
  {
    // The bytes are written for every base so that the block keeps its layout; for a base other
    // than 0 they remain zeros.
    std::array<std::uint8_t, TailleAssouplissements> f{};
    if (base == 0) Services.EcrireAssouplissements(f);
    if (!ecrire(f.data(), f.size())) return false;
  }
  if (!morceaux(38, 56)) return false;

  {
    const WinOuverture::TDonneesBase& d =
        WinOuverture::DonneesBases[static_cast<std::size_t>(base)];
    // The record's own grid may be one that was refused above, so a negative count is raised to 0
    // before the conversion to an unsigned size, which would otherwise make it huge. The reader
    // works out the length from PlacesParJour, so exactly that many entries plus one are written:
    // missing times become zeros and surplus ones are left out.
    const auto places = static_cast<std::size_t>(std::max(r.PlacesParJour, 0)) + 1;
    for (const std::vector<THorairePlace>* horaires : {&d.Horaires1, &d.Horaires2}) {
      std::vector<std::uint8_t> f(places * sizeof(THorairePlace), 0);
      for (std::size_t i = 0; i < places && i < horaires->size(); ++i)
        EncoderHoraire((*horaires)[i], f.data() + i * sizeof(THorairePlace));
      if (!ecrire(f.data(), f.size())) return false;
    }
    const std::vector<TSequenceHoraire>& sequences = SequencesHoraires(base);
    const auto heures = static_cast<std::size_t>(std::max(r.HeuresParJour, 0));
    std::vector<std::uint8_t> f(heures * sizeof(TSequenceHoraire), 0);
    for (std::size_t i = 0; i < heures && i < sequences.size(); ++i)
      EncoderSequence(sequences[i], f.data() + i * sizeof(TSequenceHoraire));
    if (!ecrire(f.data(), f.size())) return false;
  }

  if (!morceaux(60, 67)) return false;

  {
    // The length is written even for an empty text, since the reader expects the 4 bytes before
    // the logo.
    const std::string& html = FichierHTML(base);
    std::uint8_t f[4];
    OctetsFichier::Ecrire32(f, static_cast<std::uint32_t>(html.size()));
    if (!ecrire(f, sizeof f) || (!html.empty() && !ecrire(html.data(), html.size()))) return false;
  }
  return Services.EcrireLogo(flux, reste);
}

// ---------------------------------------------------------------------------
// Defaults

void InitialiserParametresSites(TParametresSites& sites) {
  sites = TParametresSites{};
  sites.ModeChangementSite = 0;
  sites.Pauses[0] = {1, {}, 1};
  sites.Pauses[1] = {0, {}, 1};
  sites.Pauses[2] = {0, {}, 1};
  sites.Reserve2 = 0;
  sites.MaxChangementsProfesseurs = 3;
  sites.MaxChangementsClasses = 3;
}

// The memset makes 0 the default of each field not named below and clears the padding as well. It
// requires that TypeInfosBase never gain a member owning memory; the HTML text, kept apart for
// that reason, is cleared separately.
void InitialiserInfosBase(std::int32_t base) {
  TypeInfosBase& r = InfosBase(base);
  FichierHTML(base).clear();
  std::memset(static_cast<void*>(&r), 0, sizeof r);

  r.ModificationImpressionSansMotDePasse = 1;
  r.Reserve416 = 0;
  r.PlacesParJour = 20;
  r.JoursParSemaine = 5;
  r.HeuresParJour = 10;
  r.PremierJourDeLaSemaine = PremierJourParDefaut;
  r.DenominateurAlternance = 36;
  // Placed by the record's own first day of the week.
  JoursOuvresParDefaut(r.JoursOuvres, r.PremierJourDeLaSemaine);
  // Wednesday and Saturday afternoons are not worked.
  r.ApresMidisNonTravailles[2] = 1;
  r.ApresMidisNonTravailles[5] = 1;
  WinDemiP::InitialiserDemiPension(r);
  // The days come from the geometry held by WinOuverture and not from JoursParSemaine set above.
  // For a geometry of 5 days the entries 0 to 4 get 1, and 5 and 6 get 0.
  const std::int32_t jours = DimensionsGrille(base).NombreJours;
  for (std::int32_t i = 0; i < 7; ++i) r.JoursConcernesParDemiPension[i] = jours >= i + 1 ? 1 : 0;
  InitialiserParametresSites(r.ParametresSites);
  // The order is that of the criteria's indexes. LireInfosBase treats 4, 9 and 10 specially and
  // repeats the -70 and -30 found here, so the two places have to change together.
  const std::int32_t poids[11] = {10, 30, -10, -10, 0, 50, 15, 30, -20, -70, -30};
  std::copy(std::begin(poids), std::end(poids), r.PoidsCriteres);
  r.RegrouperMiJournee = 1;
  r.TrousMiJourneeProfesseurs = 1;
  r.TrousMiJourneeClasses = 1;
  // Follows from the hours set above: 10 × 10 = 100. It is not recomputed here if the number of
  // hours changes later.
  r.PoidsMaxDemiJournee = 10 * r.HeuresParJour;
  r.LimitePoidsMatin = 0;
  r.LimitePoidsJournee = 0;
  r.LimitePoidsApresMidi = 0;
  r.JourneesAIgnorer = 0;
  r.EquilibrerServicesDemiPension = 0;
  r.EtalerCours = 0;
  r.ConformiteMEF = 1;
  r.DernierNumeroServiceGEP = 0;
  r.BaseIssueDeGEP = 0;
  r.FormatGEP = 7;
  r.RepartiteurIndisponibilites = 1;
  r.EffectifParClasse = 30;
  r.EffectifParGroupe = 15;
  r.ServiceProfesseurParDefaut = 1080;
  r.NomSemaineA = "Q1";
  r.NomSemaineB = "Q2";
  for (auto& nom : r.NomsExtractions) nom = "...";
  r.SauvegardeAutomatique = 1;
  r.DelaiSauvegarde = 2;
  r.ArchivageAutomatique = 1;
  r.ModesArchivage = 2;
  r.HeureArchivage = 780;
  // No folder of the machine the base is made on: it archives in the
  // default folder of whoever opens it.
  r.DossierArchives = "";
  r.NombreArchives = 15;
  r.CommentaireFichier = Traduction::Traduire("WinFichiCommentaireFichier");
  r.CalculRencontres = 2;
  r.PrevisionParClasses = 0;
  r.OptionDetailMEF = 0;
  r.DatePrevision = 0;
  r.ExportAutoActif = 0;
  r.ExportAutoChangements = 3;
  r.ExportAutoAEnregistrement = 0;
  r.ExportAutoUnSeulJeu = 0;
  r.DerniereMAJSMS = 0;
  // Has to come after the memset, which would wipe the heading it sets.
  Services.InitialiserEnTete(r);
}

// Slot 0 is built once and copied, so the slots start identical. Only the record and the HTML text
// are copied; place times and hour sequences are not touched.
void InitialiserToutesInfosBase() {
  InitialiserInfosBase(0);
  for (std::int32_t b = 1; b < NetBase::NombreBases; ++b) {
    InfosBase(b) = InfosBase(0);
    FichierHTML(b) = FichierHTML(0);
  }
}

// ---------------------------------------------------------------------------
// School year

void JoursOuvresParDefaut(std::uint8_t (&jours)[7], int premierJour) {
  // A first day outside 1 to 7 counts as Monday (2). With Monday first, Sunday lands at (1 - 2 +
  // 7) % 7 = 6 and gets 0, while Monday lands at 0. Adding 7 keeps the operand positive, since %
  // of a negative number is negative in C++.
  const int premier = premierJour >= 1 && premierJour <= 7 ? premierJour : 2;
  // Day-of-week number j (1 Sunday) lies at index j - premier, modulo 7.
  for (int jour = 1; jour <= 7; ++jour) jours[(jour - premier + 7) % 7] = jour != 1 ? 1 : 0;
}

// Makes the number of worked days equal to the grid's, changing as few flags as possible. The
// first pass keeps the earliest marked days and clears the surplus: 1111110 with a grid of 5 days
// becomes 1111100. The second marks the earliest free days when some are lacking: 1111100 with 6
// days becomes 1111110.
void AjusterJoursOuvres(std::int32_t base) {
  std::uint8_t* jours = InfosBase(base).JoursOuvres;
  const int voulus = DimensionsGrille(base).NombreJours;
  int n = 0;
  for (int i = 0; i < 7; ++i) {
    if (jours[i] == 0) continue;
    if (n == voulus)
      jours[i] = 0;
    else
      ++n;
  }
  for (int i = 0; i < 7 && n < voulus; ++i) {
    if (jours[i] != 0) continue;
    jours[i] = 1;
    ++n;
  }
}

namespace {

// The first day of the week of a record (Monday when out of range) and the
// day before it.
int PremierJourValide(const TypeInfosBase& r) {
  return r.PremierJourDeLaSemaine >= 1 && r.PremierJourDeLaSemaine <= 7 ? r.PremierJourDeLaSemaine
                                                                        : 2;
}
int VeilleDuJour(int jour) { return jour <= 1 ? 7 : jour - 1; }

// Takes at most six steps, provided the day is between 1 and 7; with another number the loop would
// never end. That is why callers pass the result of PremierJourValide or VeilleDuJour. A date
// already on that day is returned unchanged.
std::int64_t ReculerAuJour(std::int64_t date, int jour) {
  while (DayOfWeek(static_cast<TDateTime>(date)) != jour) --date;
  return date;
}
std::int64_t AvancerAuJour(std::int64_t date, int jour) {
  while (DayOfWeek(static_cast<TDateTime>(date)) != jour) ++date;
  return date;
}

}  // namespace

// Widens the year to whole weeks. With Monday first, a start on a Wednesday goes back two days and
// an end on a Friday moves on two days to Sunday. The year is capped at 52 weeks: from 364 days
// on, the end becomes start + 363, which leaves an exact 364 unchanged and shortens anything
// longer.
void AlignerAnneeSurSemaines(TypeInfosBase& r) {
  const int premier = PremierJourValide(r);
  const std::int64_t debut = ReculerAuJour(JourEntier(r.DateDebutAnnee), premier);
  std::int64_t fin = AvancerAuJour(JourEntier(r.DateFinAnnee), VeilleDuJour(premier));
  if (fin - debut + 1 >= 364) fin = debut + 363;
  r.DateDebutAnnee = static_cast<TDateTime>(debut);
  r.DateFinAnnee = static_cast<TDateTime>(fin);
}

// The week is that of the current base: with Monday first, a Thursday gives the Monday three days
// before, but another base may start its weeks on another day.
TDateTime DebutDeSemaine(TDateTime date) {
  return static_cast<TDateTime>(
      ReculerAuJour(JourEntier(date), PremierJourValide(InfosBaseCourante())));
}

// The last day is the one before the base's first day of the week, so Sunday when weeks start on
// Monday; a date already on it stays.
TDateTime FinDeSemaine(TDateTime date) {
  return static_cast<TDateTime>(
      AvancerAuJour(JourEntier(date), VeilleDuJour(PremierJourValide(InfosBaseCourante()))));
}

// Starts at the first day of the week that contains today and covers 364 days, or 52 whole weeks.
// The result already has the form AlignerAnneeSurSemaines gives.
void CommencerAnneeAujourdhui() {
  TypeInfosBase& r = InfosBaseCourante();
  const std::int64_t debut = ReculerAuJour(JourEntier(Date()), PremierJourValide(r));
  r.DateDebutAnnee = static_cast<TDateTime>(debut);
  r.DateFinAnnee = static_cast<TDateTime>(debut + 363);
}

// ---------------------------------------------------------------------------
// Snapshots

bool SauverInfosBase(std::int32_t base) {
  TSauvegarde& s = Sauvegarde();
  // With only one area, a second snapshot is refused until the first is restored or abandoned;
  // overwriting it would lose the state to return to.
  if (s.EnCours) return false;
  const WinOuverture::TDonneesBase& d = WinOuverture::DonneesBases[Indice(base)];
  s.Infos = InfosBase(base);
  s.Horaires1 = d.Horaires1;
  s.Horaires2 = d.Horaires2;
  s.Sequences = SequencesHoraires(base);
  s.FichierHTML = FichierHTML(base);
  s.Base = base;
  // Set last, so that if one of the copies raises, the area is not taken for a complete snapshot.
  s.EnCours = true;
  return true;
}

bool RestaurerInfosBase(std::int32_t base, bool garder) {
  TSauvegarde& s = Sauvegarde();
  // Refused without a snapshot or for another slot than the one it was taken from, so one base
  // never receives the parameters of another.
  if (!s.EnCours || s.Base != base) return false;
  WinOuverture::TDonneesBase& d = WinOuverture::DonneesBases[Indice(base)];
  // Here only the place times and hour sequences go back, while the record and the HTML text keep
  // their present values. They are copied and not moved, because the snapshot remains in progress
  // and may still be restored in full or abandoned.
  if (garder) {
    d.Horaires1 = s.Horaires1;
    d.Horaires2 = s.Horaires2;
    SequencesHoraires(base) = s.Sequences;
    return true;
  }
  InfosBase(base) = s.Infos;
  d.Horaires1 = std::move(s.Horaires1);
  d.Horaires2 = std::move(s.Horaires2);
  SequencesHoraires(base) = std::move(s.Sequences);
  FichierHTML(base) = std::move(s.FichierHTML);
  // The vectors have been moved out, so the area is emptied; this also ends the snapshot and lets
  // a new one be taken.
  s = TSauvegarde{};
  return true;
}

// Drops the copy and frees the area without touching the slot, whose present values stand.
bool AbandonnerInfosBase(std::int32_t base) {
  TSauvegarde& s = Sauvegarde();
  if (!s.EnCours || s.Base != base) return false;
  s = TSauvegarde{};
  return true;
}

bool SauvegardeEnCours() { return Sauvegarde().EnCours; }

// ---------------------------------------------------------------------------
// Module

void Initialiser() {
  Crochets::Declarer(
      "WinPreference::Services", "zem_model", Services,
      {
          ZEM_CROCHET_PAR_DEFAUT(TServicesParametres, ReinitialiserModesConsultation),
          ZEM_CROCHET_PAR_DEFAUT(TServicesParametres, InitialiserEnTete),
          ZEM_CROCHET(TServicesParametres, CalculerSemainesDeLAnnee, "WinDomaine"),
          ZEM_CROCHET(TServicesParametres, CalculerSemaineCourante, "WinAbsen"),
          ZEM_CROCHET_PROVISOIRE(TServicesParametres, CalculerPoidsRegroupement),
          ZEM_CROCHET_TARDIF(TServicesParametres, ChargerAssouplissements,
                             "AssouplissementsDeLaBase"),
          ZEM_CROCHET_TARDIF(TServicesParametres, EcrireAssouplissements,
                             "AssouplissementsDeLaBase"),
          ZEM_CROCHET_PAR_DEFAUT(TServicesParametres, LireEtablissementAncien),
          ZEM_CROCHET_PAR_DEFAUT(TServicesParametres, LireDateEtablissementAncienne),
          ZEM_CROCHET_PAR_DEFAUT(TServicesParametres, ViderLogo),
          ZEM_CROCHET_PAR_DEFAUT(TServicesParametres, LireLogo),
          ZEM_CROCHET_PAR_DEFAUT(TServicesParametres, EcrireLogo),
      },
      &ServicesParDefaut);
  // The order of these steps matters: InitialiserToutesInfosBase, at the end, translates the file
  // comment and calls Services.InitialiserEnTete, so the texts and the services must be in place
  // before it.
  Traduction::AjouterTextes(Textes);
  Services = ServicesParDefaut();
  Sauvegarde() = TSauvegarde{};
  for (TAnnexe& a : Annexes()) a = TAnnexe{};
  WinBase::Services.LireInfosBase = &LireInfosBase;
  WinBase::Services.EcrireInfosBase = &EcrireInfosBase;
  WinOuverture::Services.ParametresGrille = [](std::int32_t base) {
    const TypeInfosBase& r = InfosBase(base);
    return WinOuverture::TParametresGrille{r.JoursParSemaine, r.HeuresParJour, r.PlacesParJour};
  };
  // What the opening of a base reads of its parameters.
  WinFichier::Services.ConsultationAutorisee = [] {
    return InfosBaseCourante().ConsultationAutorisee != 0;
  };
  // The consultation modes are kept in the current base's parameters.
  ModesConsultation::Services.ChampsBaseCourante = [] {
    // The pointers lead into the record of the base that is current at the time of the call. They
    // must be asked for again after a change of base and not kept.
    TypeInfosBase& r = InfosBaseCourante();
    return ModesConsultation::TChampsConsultation{
        {&r.MotDePasseConsultation1, &r.MotDePasseConsultation2},
        {&r.DroitsConsultation1, &r.DroitsConsultation2},
        &r.ModificationImpressionSansMotDePasse};
  };
  // So are the settings of the automatic save and of the archives.
  WinArchivageEtSauvegarde::Services.ChampsBaseCourante = [] {
    // As for the consultation modes, these pointers belong to the base current at this moment, and
    // a write through them changes its record directly.
    TypeInfosBase& r = InfosBaseCourante();
    return WinArchivageEtSauvegarde::TChampsArchivage{
        &r.SauvegardeAutomatique, &r.DelaiSauvegarde, &r.ArchivageAutomatique, &r.ModesArchivage,
        &r.HeureArchivage,        &r.DossierArchives, &r.NombreArchives};
  };
  WinFichier::Services.CopierEnteteDansParametres = [] {
    // The program's own version is the starting value; a provider, when one is installed, may
    // replace it before it is stored in the record.
    TypeVersion v = Version::VersionProgramme;
    if (Version::Services.FournisseurVersion) Version::Services.FournisseurVersion(v);
    InfosBaseCourante().Version = v;
  };
  WinBase::AjouterEtape(WinBase::TMomentBase::AvantInstantane, 0, "WinPreference",
                        [](std::int32_t base, bool) { return SauverInfosBase(base); });
  WinBase::AjouterEtape(
      WinBase::TMomentBase::AvantRestauration, 0, "WinPreference",
      [](std::int32_t base, bool garder) { return RestaurerInfosBase(base, garder); });
  WinBase::AjouterEtape(WinBase::TMomentBase::AbandonInstantane, 0, "WinPreference",
                        [](std::int32_t base, bool) {
                          // The result is ignored and true returned, so that abandoning when this
                          // module holds no snapshot for the base does not count as a failure.
                          AbandonnerInfosBase(base);
                          return true;
                        });
  InitialiserToutesInfosBase();
}

// Takes back what Initialiser connected, so that other modules no longer call into this one.
// Services is left without functions, and the reader and writer call them untested, so both are
// also detached from WinBase. The records themselves keep their values until Initialiser fills
// them again.
void Finaliser() {
  WinBase::RetirerEtape(WinBase::TMomentBase::AvantInstantane, "WinPreference");
  WinBase::RetirerEtape(WinBase::TMomentBase::AvantRestauration, "WinPreference");
  WinBase::RetirerEtape(WinBase::TMomentBase::AbandonInstantane, "WinPreference");
  WinBase::Services.LireInfosBase = nullptr;
  WinBase::Services.EcrireInfosBase = nullptr;
  WinOuverture::Services.ParametresGrille = nullptr;
  WinFichier::Services.ConsultationAutorisee = nullptr;
  ModesConsultation::Services.ChampsBaseCourante = nullptr;
  WinArchivageEtSauvegarde::Services.ChampsBaseCourante = nullptr;
  WinFichier::Services.CopierEnteteDansParametres = nullptr;
  Services = TServicesParametres{};
  Sauvegarde() = TSauvegarde{};
  for (TAnnexe& a : Annexes()) a = TAnnexe{};
}

}  // namespace zem::WinPreference
