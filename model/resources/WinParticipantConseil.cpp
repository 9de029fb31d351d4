/*
 * Gives the five kinds of council participants one access by genre and number, and keeps their
 * unavailabilities in step with the council period. Lookups, texts and dumps each turn the genre
 * into a table by a rule of their own, then ask that table's unit. The two adjustments work
 * through the functions held in Indisponibilites: they remove places in the old grid, then move
 * what is left to the new one, so they need the session record as it was before the change. The
 * reader of old files sends each record to the table of its new genre and records the
 * correspondence of its place.
 */
#include "model/resources/WinParticipantConseil.h"

#include <algorithm>
#include <array>
#include <utility>

#include "framework/Exceptions.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "framework/Version.h"
#include "model/WinTranslation.h"
#include "model/relations/WinPresidentConseil.h"
#include "model/councils/WinEleveConseil.h"
#include "model/councils/WinParentDEleveConseil.h"
#include "model/councils/WinSessionConseil.h"
#include "model/resources/WinAutreParticipantConseil.h"
#include "model/resources/WinCivilite.h"
#include "store/FluxFichier.h"
#include "store/OctetsFichier.h"
#include "store/Xi.h"

namespace zem::WinParticipantConseil {

namespace {

// A row's index in Genres is the genre's number, so the rows must keep the order of the constants
// GenreProfesseur to GenreAutre.
struct TGenre {
  const char* Table;
  const char* Nom;
  // The field of the civility's setter (0x80TT02nn); -1: the genre has none.
  int ChampCivilite;
};

// The setters of the civility are field 0 in each table that has one.
constexpr std::array<TGenre, 5> Genres = {{
    {"PROFESSEUR", "Professeur", -1},
    {"PRESIDENTCONSEIL", "Président", 0x00},
    {"ELEVECONSEIL", "Elève", -1},
    {"PARENTDELEVECONSEIL", "Parent d'élève", 0x00},
    {WinAutreParticipantConseil::NomTable, "Autre participant", 0x00},
}};

// The table of a genre for the lookups: any genre but 0 to 3 is an other
// participant.
const TGenre& GenreDeTable(std::uint8_t genre) { return Genres[std::min<std::uint8_t>(genre, 4)]; }

// The genre of the texts (its low seven bits); nil above 4.
const TGenre* GenreDeTexte(std::uint8_t genre) {
  // The high bit is dropped here but not in GenreDeTable: 0x81 is a president for the texts and an
  // other participant for the lookups.
  const std::uint8_t g = genre & 0x7F;
  return g <= 4 ? &Genres[g] : nullptr;
}

// The genres whose records have a dump of their own.
TUniteTable* UniteDecrite(std::uint8_t genre) {
  return genre >= 1 && genre <= 4 ? UniteTable::Trouver(Genres[genre].Table) : nullptr;
}

// The order in which the adjustments visit the genres.
constexpr std::array<std::uint8_t, 5> OrdreDesGenres = {GenrePresident, GenreProfesseur, GenreEleve,
                                                        GenreParent, GenreAutre};

// Each participant of each genre with unavailabilities in the period, once.
void PourChaqueParticipant(std::uint32_t periode,
                           const std::function<void(std::uint8_t, std::uint32_t)>& action) {
  // Without the function that lists participants, both adjustments do nothing.
  if (!Indisponibilites.Participants) return;
  for (const std::uint8_t genre : OrdreDesGenres) {
    // The list is complete before the first action runs, so changes to the unavailabilities do not
    // disturb it. Duplicates must go: a participant handled twice would have its places shifted
    // twice, 25 becoming 5 and then -15 for a shift of 20.
    std::vector<std::uint32_t> participants = Indisponibilites.Participants(periode, genre);
    std::sort(participants.begin(), participants.end());
    participants.erase(std::unique(participants.begin(), participants.end()), participants.end());
    for (const std::uint32_t p : participants) action(genre, p);
  }
}

void Retirer(std::uint32_t periode, std::uint8_t genre, std::uint32_t participant,
             std::int64_t debut, std::int64_t fin) {
  // An interval whose end is before its start is empty and skipped, such as 0 to -1 for a period
  // that has no places.
  if (Indisponibilites.Retirer && fin >= debut)
    Indisponibilites.Retirer(periode, genre, participant, static_cast<std::int32_t>(debut),
                             static_cast<std::int32_t>(fin));
}

void Modifier(std::uint32_t periode, std::uint8_t genre, std::uint32_t participant,
              const std::function<std::int64_t(std::int64_t)>& place) {
  // Both ends of each interval go through the same function, so an interval that spans several
  // days is stretched or shrunk with them.
  if (!Indisponibilites.Modifier) return;
  Indisponibilites.Modifier(periode, genre, participant,
                            [&](std::int32_t& debut, std::int32_t& fin) {
                              debut = static_cast<std::int32_t>(place(debut));
                              fin = static_cast<std::int32_t>(place(fin));
                            });
}

// Floor division and its remainder, for places that a shift made negative.
std::int64_t Div(std::int64_t a, std::int64_t b) {
  // C++ division rounds towards zero: with 10 places a day, -1 / 10 gives day 0. Here Div(-1, 10)
  // is -1 and Mod(-1, 10) is 9, the last place of the day before.
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
std::int64_t Mod(std::int64_t a, std::int64_t b) { return a - Div(a, b) * b; }

// A counted string of 16 characters of an old record, its length checked.
std::string TexteAncien(const std::vector<std::uint8_t>& f, std::size_t position) {
  // The byte at `position` is the length and the characters follow it. The name at 8 thus fills 9
  // to 24, and the function at 25 fills 26 to 41. A length above 16 is cut, so that the next field
  // is not read as text.
  const std::size_t longueur = std::min<std::size_t>(f[position], 16);
  return std::string(reinterpret_cast<const char*>(&f[position + 1]), longueur);
}

// Fills the table's buffer and inserts it. Whether the insertion succeeds or the record of the
// same name is found, the wanted record is the current one, so its number is read the same way; 0
// when both fail.
std::uint32_t CreerAutreAncien(const TParticipantAncien& p, bool homonyme) {
  TAutreParticipantConseil& a = *WinAutreParticipantConseil::Unite().Tampon();
  WinAutreParticipantConseil::InitialiserAutreParticipantConseil(a);
  a.Nom = p.Nom;
  a.Fonction = p.Fonction;
  a.Civilite = p.Civilite;
  if (WinAutreParticipantConseil::InsererAutreParticipantConseilCourant() ||
      (homonyme && WinAutreParticipantConseil::AllerALAutreParticipantConseilDeNom(p.Nom)))
    return WinAutreParticipantConseil::Unite().NumeroCourant();
  return 0;
}

// What a routine of the genre's table gives; the empty value when the table
// has no unit.
template <class F>
auto SurLeGenre(std::uint8_t genre, F f) -> decltype(f(std::declval<TUniteTable&>())) {
  // The empty value is that of the routine's own result type: false, 0 or nil. Callers cannot tell
  // a missing unit from a record that is not found.
  TUniteTable* u = UniteTable::Trouver(GenreDeTable(genre).Table);
  return u ? f(*u) : decltype(f(*u)){};
}

}  // namespace

TUniteTable* UniteParticipantConseil(std::uint8_t genre) {
  return UniteTable::Trouver(GenreDeTable(genre).Table);
}

void* TableParticipantConseil(std::uint8_t genre) {
  return SurLeGenre(genre, [](TUniteTable& u) { return u.Handle(); });
}

// This routine and the lookups after it go through SurLeGenre, so a genre such as 200 searches the
// other participants instead of failing.
bool AllerAuParticipantConseil(std::uint8_t genre, std::uint32_t numero) {
  return SurLeGenre(genre, [&](TUniteTable& u) { return u.AllerA(numero); });
}

bool AllerAuParticipantConseilDIdent(std::uint8_t genre, std::uint32_t ident) {
  return SurLeGenre(genre, [&](TUniteTable& u) { return u.AllerADIdent(ident); });
}

std::uint32_t IdentParticipantConseil(std::uint8_t genre, std::uint32_t numero) {
  return SurLeGenre(genre, [&](TUniteTable& u) { return u.Ident(numero); });
}

std::uint32_t NumeroParticipantConseilDIdent(std::uint8_t genre, std::uint32_t ident) {
  return SurLeGenre(genre, [&](TUniteTable& u) { return u.NumeroDIdent(ident); });
}

bool ExisteParticipantConseil(std::uint8_t genre, std::uint32_t numero) {
  return SurLeGenre(genre, [&](TUniteTable& u) { return u.Existe(numero); });
}

bool ExisteIdentParticipantConseil(std::uint8_t genre, std::uint32_t ident) {
  return SurLeGenre(genre, [&](TUniteTable& u) { return u.ExisteIdent(ident); });
}

void NomGenreParticipantConseil(std::uint8_t genre, std::string& texte) {
  if (const TGenre* g = GenreDeTexte(genre)) texte = g->Nom;
}

void NomParticipantConseilCourant(std::uint8_t genre, std::string& texte) {
  const TGenre* g = GenreDeTexte(genre);
  if (!g) return;
  TUniteTable* u = UniteTable::Trouver(g->Table);
  // The text is emptied when there is no unit, no store or no current record; only an unknown
  // genre leaves it as it was.
  texte = u && u->Handle() && u->NumeroCourant() != 0 ? u->LibelleCourant() : std::string();
}

void NomParticipantConseil(std::uint8_t genre, std::uint32_t numero, std::string& texte) {
  const TGenre* g = GenreDeTexte(genre);
  if (!g) return;
  TUniteTable* u = UniteTable::Trouver(g->Table);
  texte = u ? u->Libelle(numero) : std::string();
}

void TexteCiviliteParticipantConseilCourant(std::uint8_t genre, std::string& texte) {
  const TGenre* g = GenreDeTexte(genre);
  if (!g) return;
  TUniteTable* u = UniteTable::Trouver(g->Table);
  // The -1 of a genre without civility must be caught before the cast below, which would make it
  // field 255.
  if (g->ChampCivilite < 0 || !u || !u->Handle() || u->NumeroCourant() == 0) {
    texte.clear();
    return;
  }
  // The value is read through the field's setter number, so this unit needs no knowledge of each
  // table's record layout.
  const auto civilite = static_cast<std::uint32_t>(
      u->ValeurDuModificateur(u->NumeroCourant(), static_cast<std::uint8_t>(g->ChampCivilite)));
  texte = WinCivilite::LibelleCivilite(civilite);
}

std::string DecrireParticipantConseilCourant(std::uint8_t genre, const TEnsembleChamps& champs,
                                             std::string_view texte, int indentation, bool enIdents,
                                             bool avecReferences) {
  TUniteTable* u = UniteDecrite(genre);
  return u ? u->DecrireCourant(champs, texte, indentation, enIdents, avecReferences)
           : std::string();
}

std::string DecrireParticipantConseil(std::uint8_t genre, std::uint32_t numero,
                                      const TEnsembleChamps& champs, std::string_view texte,
                                      int indentation, bool enIdents, bool avecReferences) {
  TUniteTable* u = UniteDecrite(genre);
  if (!u) return std::string();
  if (u->Existe(numero))
    return u->Decrire(numero, champs, texte, indentation, enIdents, avecReferences);
  // The index is within Genres because UniteDecrite gives a unit for genres 1 to 4 only. The "%*s"
  // with an empty string writes the indentation as blanks.
  std::string r = Format("%*sParticipantConseil N°%d du genre '%s' inconnu", indentation, "",
                         numero, Genres[genre].Nom);
  r += ' ';
  r += texte;
  return r;
}

// Moves the unavailabilities by whole days. Removals are counted in the old places, so they come
// before the shift; done after it, they would strike the wrong days.
void AjusterIndisponibilitesAuxDatesDuConseil(const TChangementDatesConseil& changement) {
  const std::uint32_t periode = WinSessionConseil::SessionConseilCourante();
  TSessionConseil s;
  if (!WinSessionConseil::CopierSessionConseil(periode, s)) return;
  const std::int64_t p = s.DureeParJour, places = p * s.JoursDansSession;
  const std::int64_t n = changement.DecalageDebut, m = changement.DecalageFin;
  PourChaqueParticipant(periode, [&](std::uint8_t genre, std::uint32_t participant) {
    if (n > 0) {
      // A new start after the old end leaves no common day, so everything goes. Otherwise the
      // first n days go: 2 days of 10 places remove places 0 to 19.
      if (changement.NouvelleDateDebut > s.DateFin)
        Retirer(periode, genre, participant, 0, places - 1);
      else
        Retirer(periode, genre, participant, 0, n * p - 1);
    }
    if (m < 0) {
      // The mirror case at the end, m being negative: 5 days of 10 places ending 2 days earlier
      // lose places 30 to 49.
      if (changement.NouvelleDateFin >= s.DateDebut)
        Retirer(periode, genre, participant, places + m * p, places - 1);
      else
        Retirer(periode, genre, participant, 0, places - 1);
    }
    // Places are counted from the first day, so a start 2 days later turns place 25 into 5, and a
    // start 3 days earlier turns place 5 into 35.
    if (n != 0) Modifier(periode, genre, participant, [&](std::int64_t e) { return e - n * p; });
  });
}

// Recuts every day to the new hours in three steps: the lost places are removed in the old grid,
// each end is moved, then the places the days gain are freed in the new grid. Days of no places
// are refused at once, since the moves divide by the places per day.
void AjusterIndisponibilitesAuxHorairesDuConseil(const TChangementHorairesConseil& changement) {
  const std::uint32_t periode = WinSessionConseil::SessionConseilCourante();
  TSessionConseil s;
  if (!WinSessionConseil::CopierSessionConseil(periode, s) || s.DureeParJour <= 0) return;
  const std::int64_t p = s.DureeParJour, j = s.JoursDansSession;
  const std::int64_t s0 = changement.DecalageDebut, s1 = changement.DecalageFin;
  const std::int64_t nouveau = changement.NouvellesPlacesParJour;
  PourChaqueParticipant(periode, [&](std::uint8_t genre, std::uint32_t participant) {
    // A later start of the day loses the first places of each day, at most the whole day, so that
    // a removal does not run into the next one.
    if (s0 > 0)
      for (std::int64_t d = 0; d < j; ++d)
        Retirer(periode, genre, participant, d * p, d * p + std::min(p, s0) - 1);
    // Here d * p is the place just after the day: with 10 places a day and an end 3 places
    // earlier, 7 to 9 go, then 17 to 19.
    if (s1 < 0)
      for (std::int64_t d = 1; d <= j; ++d)
        Retirer(periode, genre, participant, d * p - std::min(p, -s1), d * p - 1);
    // The place within the day is kept, its day is counted at the new length, and the new start is
    // taken off. With 10 places becoming 8 by a start 2 later, place 13 (day 1, place 3) becomes 3
    // + 8 - 2 = 9, which is day 1, place 1.
    Modifier(periode, genre, participant,
             [&](std::int64_t e) { return Mod(e, p) + Div(e, p) * nouveau - s0; });
    // An interval running over a night now covers the places added between its two days. With 10
    // places becoming 12 by a start 2 earlier, 9 to 10 becomes 11 to 14; removing 12 to 13 leaves
    // 11 and 14, the two places it had.
    if (s0 < 0)
      for (std::int64_t d = 0; d < j; ++d)
        Retirer(periode, genre, participant, d * nouveau, d * nouveau + std::min(p, -s0) - 1);
    // The same for places added at the end of the day: 12 places of which 2 are new free 10 to 11,
    // then 22 to 23.
    if (s1 > 0)
      for (std::int64_t d = 1; d <= j; ++d)
        Retirer(periode, genre, participant, d * nouveau - std::min(p, s1), d * nouveau - 1);
  });
}

void LireParticipantsConseilAncienFormat(TFluxFichier& flux, std::uint32_t nombre,
                                         std::vector<std::uint8_t>* genres, bool stocker) {
  const TypeVersion& version = Version::VersionBase;
  // The longer record adds the student's four bytes at 48; a wrong size here would put every
  // following record out of step.
  const std::uint32_t taille = Version::EstAnterieure(version, 9, 0, 0, 0, 1) ? 48 : 52;
  const bool homonyme = Version::EstAnterieure(version, 8, 0, 0, 0, 1);
  std::vector<std::uint8_t> f(taille);
  for (std::uint32_t i = 1; i <= nombre; ++i) {
    if (!flux.Lire(f.data(), f.size()))
      throw EReadZemError(
          Traduction::TraduireFormat("UniteTableFinDeTable", WinAutreParticipantConseil::NomTable));
    // The bytes are read even when nothing is kept, so the stream still ends up past the section;
    // `genres` then receives nothing.
    if (!stocker) continue;
    TParticipantAncien p;
    p.GenreAncien = f[0];
    p.Civilite = OctetsFichier::Lire32(&f[4]);
    TUniteTable* civilites = UniteTable::Trouver("CIVILITE");
    // A civility that is 0, or that cannot be translated, falls back to the default one, so the
    // record is never made with a number of the old file.
    if (p.Civilite == 0 || !civilites ||
        !WinTranslation::TraduireReference(p.Civilite, civilites->Handle()))
      p.Civilite = WinCivilite::NumeroCiviliteParDefaut();
    p.Nom = TexteAncien(f, 8);
    p.Fonction = TexteAncien(f, 25);
    p.Classe = OctetsFichier::Lire32(&f[44]);
    p.Eleve = taille == 52 ? OctetsFichier::Lire32(&f[48]) : 0;
    const std::uint8_t genre = p.GenreAncien == 0   ? GenrePresident
                               : p.GenreAncien == 1 ? GenreEleve
                               : p.GenreAncien == 2 ? GenreParent
                                                    : GenreAutre;
    std::uint32_t numero = 0;
    if (genre == GenreAutre) {
      numero = CreerAutreAncien(p, homonyme);
    } else if (genre == GenrePresident) {
      numero = WinPresidentConseil::CreerPresidentAncien(p, homonyme);
    } else if (genre == GenreEleve) {
      // A delegate whose class the file does not hold is left out and the
      // reading goes on; the row keeps its kind, so that the convocations,
      // which name participants by their row, still find the others (none
      // finds this one).
      if (!WinEleveConseil::ClasseAncienneTraduite(p.Classe)) {
        if (genres) genres->push_back(genre);
        continue;
      }
      numero = WinEleveConseil::CreerEleveConseilAncien(p.Nom, p.Classe, p.Eleve, homonyme);
    } else {
      // Students and parents are made without the function read from the file; only the
      // presidents' and others' routines receive it.
      numero = WinParentDEleveConseil::CreerParentAncien(p.Nom, p.Civilite, homonyme);
    }
    TUniteTable* u = UniteParticipantConseil(genre);
    // The correspondence is kept by the record's place i in the whole section, not by its rank
    // within its genre. Without a number or a unit nothing is recorded, and the failure is put in
    // Xi::Statut ahead of the check.
    if (numero != 0 && u)
      WinTranslation::MemoriserCorrespondance(u->Handle(), i, numero);
    else
      Xi::Statut = -2;
    UniteTable::VerifierLecture();
    // Appended once per stored record, here or on the way out above, so that entry i - 1 is the
    // genre of record i.
    if (genres) genres->push_back(genre);
  }
}

// Clears the three functions, so the unit of the unavailabilities must give its own after this
// call; until then the adjustments have no effect.
void Initialiser() {
  Indisponibilites = {};
}

void Finaliser() {
  Indisponibilites = {};
}

}  // namespace zem::WinParticipantConseil
