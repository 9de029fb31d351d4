/*
 * Turns result records into the fixed little-endian layout and back, and keeps the loaded ones in
 * a table that can be sorted. CoderEntete and CoderResultat build the bytes, and
 * LireFichierResultats decodes them after checking the header. Table holds the records in file
 * order beside ordre_, a list of record numbers in row order, so sorting never moves a record. Row
 * numbers pass through ordre_, which Trier must rebuild whenever the records change. Failures come
 * back as text, with an empty text meaning success.
 */
#include "solver/base/WinResul.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "framework/Assertion.h"
#include "framework/Exceptions.h"
#include "framework/FIO.h"
#include "framework/Traduction.h"
#include "store/FluxFichier.h"
#include "store/OctetsFichier.h"

namespace zem::WinResul {

namespace {

const Traduction::TTexte Textes[] = {
    {"WinResulOuvertureDuFichier", "Ouverture du fichier"},
    {"WinResulImpossible", "impossible."},
    {"WinResultMauvaiseVersionLectureImpossible",
     "Ce fichier n'est pas un fichier de résultats lisible (version trop ancienne ou fichier "
     "endommagé) : lecture impossible."},
    {"WinResulEcritureDeLaBase", "Écriture du fichier de résultats"},
};

// Offsets of the header.
enum : std::size_t {
  // Bytes 6 to 7 and 20 to 65 have no named field and are written as zero. The last block closes
  // the header exactly: 324 + 9 * 12 = 432, which is TailleEntete, so no field can grow without
  // moving the others.
  PositionVersion = 4,
  PositionNombreCriteres = 8,
  PositionPlacesParJour = 10,
  PositionJoursParSemaine = 12,
  PositionHeuresParJour = 14,
  PositionOrigine = 66,
  PositionChemin = 68,
  // One length byte plus up to 255 characters: 68 + 256 = 324, where the ranges begin.
  TailleChemin = 256,
  PositionBornes = 324,
};

std::string MessageOuverture(std::string_view nom) {
  return Traduction::Traduire("WinResulOuvertureDuFichier") + " " + std::string(nom) + " " +
         Traduction::Traduire("WinResulImpossible");
}

// Lu keeps its default of false, which is what tells the caller that only Message counts.
TLecture Refus(std::string message) {
  TLecture lecture;
  lecture.Message = std::move(message);
  return lecture;
}

}  // namespace

std::array<std::uint8_t, TailleEntete> CoderEntete(const TEnteteResultats& entete,
                                                   std::uint32_t nombre, bool parLaBoucle) {
  using namespace OctetsFichier;
  std::array<std::uint8_t, TailleEntete> o{};
  Ecrire32(o.data(), static_cast<std::uint32_t>(Magique));
  // The version written is the constant, not entete.Version: a file read as version 8 and saved
  // again comes out as version 12.
  Ecrire16(o.data() + PositionVersion, VersionEcrite);
  Ecrire16(o.data() + PositionNombreCriteres, 9);
  Ecrire16(o.data() + PositionPlacesParJour, entete.PlacesParJour);
  Ecrire16(o.data() + PositionJoursParSemaine, entete.JoursParSemaine);
  Ecrire16(o.data() + PositionHeuresParJour, entete.HeuresParJour);
  // The count is one 32-bit value, as the loop rewrites it after each run.
  Ecrire32(o.data() + PositionNombre, nombre);
  // LireFichierResultats reads neither this mark nor the number of criteria.
  Ecrire16(o.data() + PositionOrigine, parLaBoucle ? 1 : 0);
  // The length must fit the single byte stored in front of the path.
  const std::size_t longueur = std::min<std::size_t>(entete.CheminBase.size(), TailleChemin - 1);
  o[PositionChemin] = static_cast<std::uint8_t>(longueur);
  std::copy_n(entete.CheminBase.begin(), longueur, o.begin() + PositionChemin + 1);
  for (std::size_t c = 0; c < entete.Bornes.size(); ++c) {
    std::uint8_t* p = o.data() + PositionBornes + 12 * c;
    Ecrire32(p, static_cast<std::uint32_t>(entete.Bornes[c].Debut));
    Ecrire32(p + 4, static_cast<std::uint32_t>(entete.Bornes[c].Fin));
    Ecrire32(p + 8, static_cast<std::uint32_t>(entete.Bornes[c].Pas));
  }
  return o;
}

// Value v lies at byte 4 * v. The unsigned cast keeps the bits of a negative value, so -10 is
// stored as F6 FF FF FF and the reader's cast back gives -10 again.
std::array<std::uint8_t, TailleResultat> CoderResultat(const TResultatCalcul& resultat) {
  std::array<std::uint8_t, TailleResultat> o{};
  for (std::size_t v = 0; v < resultat.Valeurs.size(); ++v)
    OctetsFichier::Ecrire32(o.data() + 4 * v, static_cast<std::uint32_t>(resultat.Valeurs[v]));
  return o;
}

// Checks run from the cheapest to the most detailed, and each refusal returns a fresh TLecture, so
// a partly decoded header or record list never reaches the caller.
TLecture LireFichierResultats(std::string_view nom) {
  using namespace OctetsFichier;
  TFluxFichier flux;
  if (!flux.Ouvrir(nom, TModeFlux::Lecture)) return Refus(MessageOuverture(nom));
  const std::string illisible = Traduction::Traduire("WinResultMauvaiseVersionLectureImpossible");
  const std::int64_t taille = flux.Taille();
  std::array<std::uint8_t, TailleEntete> e{};
  // The size is tested before the read, so a file shorter than 432 bytes is refused without
  // decoding anything.
  if (taille < static_cast<std::int64_t>(TailleEntete) || !flux.Lire(e.data(), e.size()))
    return Refus(illisible);
  if (static_cast<std::int32_t>(Lire32(e.data())) != Magique) return Refus(illisible);
  TLecture lecture;
  TEnteteResultats& entete = lecture.Entete;
  entete.Version = Lire16(e.data() + PositionVersion);
  if (entete.Version < VersionMinimale) return Refus(illisible);
  entete.PlacesParJour = Lire16(e.data() + PositionPlacesParJour);
  entete.JoursParSemaine = Lire16(e.data() + PositionJoursParSemaine);
  entete.HeuresParJour = Lire16(e.data() + PositionHeuresParJour);
  // The records the file really holds bound the count: a count beyond them
  // is a damaged file, never an allocation. Bytes after the last counted
  // record (a run written but not yet counted) are left aside.
  const std::uint32_t nombre = Lire32(e.data() + PositionNombre);
  // A 700-byte file gives (700 - 432) / 88 = 3 whole records: a count of 3 is accepted with 4
  // bytes left over, a count of 4 is refused.
  const std::int64_t place = (taille - static_cast<std::int64_t>(TailleEntete)) /
                             static_cast<std::int64_t>(TailleResultat);
  if (static_cast<std::int64_t>(nombre) > place) return Refus(illisible);
  // A byte holds at most 255, so the copy ends by offset 324 and cannot run into the ranges or
  // past the buffer.
  const std::size_t longueur = e[PositionChemin];
  entete.CheminBase.assign(reinterpret_cast<const char*>(e.data() + PositionChemin + 1), longueur);
  for (std::size_t c = 0; c < entete.Bornes.size(); ++c) {
    const std::uint8_t* p = e.data() + PositionBornes + 12 * c;
    entete.Bornes[c] = {static_cast<std::int32_t>(Lire32(p)),
                        static_cast<std::int32_t>(Lire32(p + 4)),
                        static_cast<std::int32_t>(Lire32(p + 8))};
  }
  lecture.Resultats.resize(nombre);
  std::array<std::uint8_t, TailleResultat> r{};
  for (TResultatCalcul& resultat : lecture.Resultats) {
    // A read can still fail after the size check, and the records decoded so far are then dropped.
    if (!flux.Lire(r.data(), r.size())) return Refus(illisible);
    for (std::size_t v = 0; v < resultat.Valeurs.size(); ++v)
      resultat.Valeurs[v] = static_cast<std::int32_t>(Lire32(r.data() + 4 * v));
  }
  lecture.Lu = true;
  return lecture;
}

// The length of the extension is cut from the end, which relies on FIO::Extension returning the
// dot too. A name with an empty extension simply gets ".OLD" appended.
std::string NomAncienneVersion(std::string_view nom) {
  const std::string extension = FIO::Extension(nom);
  return std::string(nom.substr(0, nom.size() - extension.size())) + ".OLD";
}

// A missing file is a success, as there is nothing to keep. If the older copy cannot be deleted,
// the function returns before the rename and the current file stays under its own name.
int GarderAncienneVersion(std::string_view nom) {
  if (!FluxFichier::Existe(nom)) return 0;
  const std::string ancien = NomAncienneVersion(nom);
  if (FluxFichier::Existe(ancien))
    if (const int erreur = FluxFichier::Supprimer(ancien); erreur != 0) return erreur;
  return FluxFichier::Renommer(nom, ancien);
}

std::string MessageEcritureImpossible(std::string_view /*nom*/) {
  return Traduction::Traduire("WinResulEcritureDeLaBase") + " " +
         Traduction::Traduire("WinResulImpossible");
}

// The previous file is moved aside before the new one is created, so when a write fails midway its
// contents are still under the ".OLD" name. The count is known in advance here and goes straight
// into the header.
std::string EcrireFichierResultats(std::string_view nom, const TEnteteResultats& entete,
                                   std::span<const TResultatCalcul> resultats) {
  if (GarderAncienneVersion(nom) != 0) return MessageEcritureImpossible(nom);
  TFluxFichier flux;
  if (!flux.Ouvrir(nom, TModeFlux::Creation)) return MessageEcritureImpossible(nom);
  try {
    const auto e = CoderEntete(entete, static_cast<std::uint32_t>(resultats.size()), false);
    flux.Ecrire(e.data(), e.size());
    for (const TResultatCalcul& r : resultats) {
      const auto o = CoderResultat(r);
      flux.Ecrire(o.data(), o.size());
    }
    // Closing stays inside the try so that a write error raised at that point also becomes a
    // message.
    flux.Fermer();
  } catch (const TExceptionWriteStream&) {
    flux.Abandonner();
    return MessageEcritureImpossible(nom);
  }
  return {};
}

// The position in this table is the column number used by ColonneTri1, ColonneTri2 and
// IndiceColonne, and it differs from Valeur: column 4 shows value 8 and column 9 shows value 4.
// Title keys repeat, as in columns 3 and 9, so Nom is what identifies a column.
const std::array<TColonneResultat, NombreColonnes> Colonnes{{
    {"IndiceEchecs", "FicResCATotal", "FicrescaNombreCoursEchec", ResultatEchecs, false},
    {"IndiceEchecSimple", "FicResCaSimple", "FicrescaNombreCoursSimples", ResultatEchecsSimples,
     false},
    {"IndiceEchecComplexe", "FicResCAComplexe", "FicrescaNombreCoursComplexes",
     ResultatEchecsComplexes, false},
    {"IndiceTrousP", "FicrescaTrous", "FicrescaNombreTrous", 3, false},
    {"IndiceTrousDemih", "FicrescaDemiHeure", "FicrescaNombreTrousHeure", 8, false},
    {"IndiceTrous1h", "Ficresca1h", "FicrescaNombreTrous1Heure", 9, false},
    {"IndiceTrousPlus1h", "FicrescaSup1h", "FicrescaNombreTrousUneHeure", 10, false},
    {"IndiceIsolesP", "FicrescaCIsole", "FicrescaNombreCoursIsoles", 5, false},
    {"IndiceDemiJournee", "FicrescaDemiJLibre", "FicrescaNombreJourneesLibres", 7, true},
    {"IndiceTrousC", "FicrescaTrous", "FicrescaNombreTrous", 4, false},
    {"IndiceIsolesC", "FicrescaCIsole", "FicResCaNombreCoursIsoles", 6, false},
}};

int IndiceColonne(std::string_view nom) {
  for (int c = 0; c < NombreColonnes; ++c)
    if (nom == Colonnes[static_cast<std::size_t>(c)].Nom) return c;
  return -1;
}

// The column must be from 0 to 10; the -1 of IndiceColonne must be filtered out first. Halving
// drops the remainder, so 7 half-days show as 3, the same as 6.
std::int32_t ValeurAffichee(const TResultatCalcul& resultat, int colonne) {
  const TColonneResultat& c = Colonnes[static_cast<std::size_t>(colonne)];
  const std::int32_t v = resultat.Valeurs[static_cast<std::size_t>(c.Valeur)];
  return c.Decroissante ? v / 2 : v;
}

// Sorting uses the halved value. Shown values 5 and 3 become 2147483642 and 2147483644, so 5 comes
// first. A shown value of -1 would give 2147483648 and is clamped to 2147483647, level with 0.
std::int32_t ValeurColonne(const TResultatCalcul& resultat, int colonne) {
  const std::int32_t v = ValeurAffichee(resultat, colonne);
  // The most first: the complement sorts ascending, in 64 bits so that no
  // value read from a file overflows it.
  if (Colonnes[static_cast<std::size_t>(colonne)].Decroissante)
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        std::int64_t{2147483647} - v, std::numeric_limits<std::int32_t>::min(),
        std::numeric_limits<std::int32_t>::max()));
  return v;
}

// The reference points into resultats_: Trier leaves it valid, but Charger, SupprimerLignes and
// Vider do not.
const TResultatCalcul& TTableResultats::Ligne(int ligne) const {
  return resultats_[Enregistrement(ligne)];
}

std::size_t TTableResultats::Enregistrement(int ligne) const {
  ZEM_ASSERT(ligne >= 1 && static_cast<std::size_t>(ligne) <= ordre_.size());
  return ordre_[static_cast<std::size_t>(ligne - 1)];
}

// The inverse of Enregistrement, found by a linear search. It returns 0 for an unknown record,
// which is not a valid row.
int TTableResultats::LigneDe(std::size_t enregistrement) const {
  const auto i = std::find(ordre_.begin(), ordre_.end(), enregistrement);
  return i == ordre_.end() ? 0 : static_cast<int>(i - ordre_.begin()) + 1;
}

// Must be called after a sort column changes. Starting again from file order makes ties
// independent of the previous sort. With keys (2,5), (0,9) and (2,1) for records 0 to 2, ordre_
// becomes 1, 2, 0.
void TTableResultats::Trier() {
  ordre_.resize(resultats_.size());
  for (std::size_t i = 0; i < ordre_.size(); ++i) ordre_[i] = i;
  const auto cle = [this](std::size_t r) {
    return std::pair{ValeurColonne(resultats_[r], ColonneTri1),
                     ValeurColonne(resultats_[r], ColonneTri2)};
  };
  std::stable_sort(ordre_.begin(), ordre_.end(),
                   [&cle](std::size_t a, std::size_t b) { return cle(a) < cle(b); });
}

std::string TTableResultats::Charger(std::string_view nom) {
  TLecture lecture = LireFichierResultats(nom);
  if (!lecture.Lu) {
    Vider();
    // An empty text would read as success, so a refusal without a message gets the opening
    // message.
    return lecture.Message.empty() ? MessageOuverture(nom) : lecture.Message;
  }
  Entete = std::move(lecture.Entete);
  resultats_ = std::move(lecture.Resultats);
  Trier();
  return {};
}

// Records are written in file order, whatever the sort on screen.
std::string TTableResultats::Sauver(std::string_view nom) const {
  return EcrireFichierResultats(nom, Entete, resultats_);
}

// The header goes out unchanged, with the full ranges. A row given twice is written twice, and an
// empty selection gives a header with a count of 0.
std::string TTableResultats::SauverLignes(std::string_view nom,
                                          std::span<const int> lignes) const {
  std::vector<TResultatCalcul> choisis;
  choisis.reserve(lignes.size());
  for (const int l : lignes) choisis.push_back(Ligne(l));
  return EcrireFichierResultats(nom, Entete, choisis);
}

// Rows are all turned into record numbers before anything is removed, so duplicates do no harm and
// no row shifts midway. With ordre_ 1, 2, 0, rows 1, 1 and 3 mark records 1 and 0, leaving only
// record 2.
void TTableResultats::SupprimerLignes(std::span<const int> lignes) {
  std::vector<bool> supprime(resultats_.size(), false);
  for (const int l : lignes) supprime[Enregistrement(l)] = true;
  std::vector<TResultatCalcul> restants;
  for (std::size_t r = 0; r < resultats_.size(); ++r)
    if (!supprime[r]) restants.push_back(resultats_[r]);
  resultats_ = std::move(restants);
  // The remaining records are renumbered, so the old ordre_ would point at wrong or absent ones.
  Trier();
}

// The sort columns are kept, so the next file loaded is ordered the same way.
void TTableResultats::Vider() {
  Entete = {};
  resultats_.clear();
  ordre_.clear();
}

// The default order is total failed courses, then the teachers' holes (column 3).
void Initialiser() {
  Traduction::AjouterTextes(Textes);
  Table.Vider();
  Table.ColonneTri1 = 0;
  Table.ColonneTri2 = 3;
}

}  // namespace zem::WinResul
