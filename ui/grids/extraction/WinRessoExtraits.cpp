/*
 * Reads and sets the extraction flag of resources through WinExtra, which works on a table's
 * current record. The functions taking a number move the table there under a position guard and
 * hand over to the current-record ones; those pass through SurLeDrapeau, which steps from a
 * grouped room to its outermost group. Table filters out genres without a flag and tables without
 * a handle, so the public functions then answer false or change nothing.
 */
#include "ui/grids/extraction/WinRessoExtraits.h"

#include <optional>

#include "model/UniteTable.h"
#include "model/relations/WinRelationSalles.h"
#include "model/resources/WinRessource.h"
#include "ui/grids/extraction/WinExtra.h"

namespace zem::WinResso {

namespace {

constexpr std::uint8_t GenreSalle = 4;

// The table of a genre that has a flag (teachers, groups, classes, rooms).
TUniteTable* Table(std::uint8_t genre) {
  if (genre != 0 && genre != 1 && genre != 2 && genre != GenreSalle) return nullptr;
  TUniteTable* u = WinRessource::UniteRessource(GenreDe(genre));
  return u && u->Handle() ? u : nullptr;
}

// The record whose flag stands for the current one: a room's outermost
// group, made current for the time of the action.
template <class Action>
auto SurLeDrapeau(TUniteTable& u, std::uint8_t genre, Action&& action) {
  // Read before any move, since it depends on the current room; 0 means the record carries its own
  // flag.
  const std::uint32_t racine =
      genre == GenreSalle ? WinRelationSalles::GroupeDeSallesRacineDeLaSalle(u.NumeroCourant()) : 0;
  // Declared outside the if so that the guard outlives the action, and filled before AllerA so
  // that it holds the room's position, not the group's.
  std::optional<TGardePosition> garde;
  if (racine != 0) {
    garde.emplace(u);
    u.AllerA(racine);
  }
  return action();
}

}  // namespace

bool ModifierExtraitRessourceCourante(std::uint8_t genre, bool valeur) {
  TUniteTable* u = Table(genre);
  if (!u || u->NumeroCourant() == 0) return false;
  SurLeDrapeau(*u, genre, [genre, valeur] {
    WinExtra::DefinirExtractionRessourceCourante(GenreDe(genre), valeur);
  });
  return true;
}

bool ModifierExtraitRessource(std::uint8_t genre, std::uint32_t numero, bool valeur) {
  TUniteTable* u = Table(genre);
  if (!u) return false;
  const TGardePosition garde(*u);
  return u->AllerA(numero) && ModifierExtraitRessourceCourante(genre, valeur);
}

void ModifierExtraitRessources(std::uint8_t genre, std::span<const std::uint32_t> numeros,
                               bool valeur) {
  for (const std::uint32_t n : numeros) ModifierExtraitRessource(genre, n, valeur);
}

bool ExtraireTout(std::uint8_t genre, bool valeur) {
  TUniteTable* u = Table(genre);
  if (!u) return false;
  bool resultat = false;
  const TGardePosition garde(*u);
  u->Parcourir(0, [&] {
    // Grouped rooms are passed over because setting one would only set its group's flag again.
    if (genre != GenreSalle || WinRelationSalles::GroupeDeSallesDeLaSalle(u->NumeroCourant()) == 0)
      resultat = ModifierExtraitRessourceCourante(genre, valeur);
    return false;
  });
  return resultat;
}

bool EstExtraiteRessourceCourante(std::uint8_t genre) {
  TUniteTable* u = Table(genre);
  if (!u || u->NumeroCourant() == 0) return false;
  return SurLeDrapeau(*u, genre,
                      [genre] { return WinExtra::EstRessourceCouranteExtraite(GenreDe(genre)); });
}

bool EstExtraiteRessource(std::uint8_t genre, std::uint32_t numero) {
  TUniteTable* u = Table(genre);
  if (!u) return false;
  const TGardePosition garde(*u);
  return u->AllerA(numero) && EstExtraiteRessourceCourante(genre);
}

}  // namespace zem::WinResso
