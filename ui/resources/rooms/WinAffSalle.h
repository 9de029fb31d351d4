#pragma once
// The rows of the rooms list: the rooms and room groups of the current base
// as one sorted tree in which every room group is followed by the rooms it
// holds, indented by level; the value of each of its six columns for a row
// (name, site, capacity, number of rooms, occupancy, information) and the
// sort key of a row for the sort column. The list windows, the prints and
// the exports of rooms read the same rows.
//
// A room group is a room of several rooms whose members are given by the
// memberships of room groups; a group may itself lie in a group. The rows
// are keyed by room number; a group's rows come right after it, in the order
// of the names, whatever the sort column.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/resources/WinSalle.h"
#include "ui/lists/SourceLignes.h"

namespace zem {

struct TListeNumeros;

namespace WinAffSalle {

// Options of a rooms list, by priority: the rooms of the selection of the
// rooms list (its first item list), of its second item list, every room but
// the default one, the extracted rooms only (the display's and the
// export's; the default when none of the others is given). With the
// selection's rooms, the complete tree keeps the room groups that hold a
// listed room, each at its level; without it a room inside a group is
// listed alone, at its level under the groups it lies in. A selection never
// brings in the contents of a group.
inline constexpr std::uint8_t OptionSelection = 1, OptionSecondeListe = 2, OptionSansDefaut = 4,
                              OptionExtraites = 8, OptionArbreComplet = 0x20;
// The options kept from those asked, by the priority above.
std::uint8_t OptionsExclusives(std::uint8_t options);

// Nature of a row: 1 a room group at the top, 3 a group inside a listed
// group, 2 a single room inside a listed group, 4 a single room at the top.
inline constexpr std::uint8_t NatureGroupe = 1, NatureDansGroupe = 2, NatureSimple = 4;

// The catalogue of the columns (index 0 is the placeholder).
inline constexpr std::uint8_t ColonneNom = 1, ColonneSite = 2, ColonneCapacite = 3,
                              ColonneNombre = 4, ColonneOccupation = 5, ColonneInfos = 6;
inline constexpr std::uint8_t NombreColonnes = 7;
// The value that sends a row last: no site, no capacity.
inline constexpr std::int32_t ValeurAbsente = 2147483647;

enum class TAlignement : std::uint8_t { Gauche, Droite };

// What a cell shows and sorts by.
struct TCelluleSalle {
  std::string Texte;
  std::int32_t Valeur = 0;
  TAlignement Alignement = TAlignement::Gauche;
  bool Gris = false;
  // The entry sequence stops on it (nothing entered yet).
  bool Vide = false;
};

struct TLigneSalle {
  std::uint8_t Nature = 0;
  std::uint32_t Parent = 0;  // the room itself at the top
  std::uint32_t Salle = 0;
  std::int32_t Niveau = 0;
  bool Nouvelle = false;
  std::string Cle;    // the sort key
  std::string Texte;  // the sort column's text (empty inside a group)
  std::array<TCelluleSalle, NombreColonnes> Cellules;

  bool EstGroupe() const { return (Nature & NatureGroupe) != 0; }
  bool EstDansGroupe() const { return (Nature & NatureDansGroupe) != 0; }
};

// The value of a column for a room, as a row of that nature and level shows it.
TCelluleSalle ValeurColonneSalle(std::uint8_t colonne, std::uint32_t salle, std::uint8_t nature,
                                 std::int32_t niveau);
// Eight upper-case hexadecimal digits.
std::string Hexa8(std::uint32_t valeur);

// The rows of a rooms list, refreshed from the base's counter of changes.
class TSourceSalles : public TSourceLignes<TLigneSalle> {
 public:
  TSourceSalles(std::uint8_t colonneTri, std::uint8_t options);
  TSourceSalles(const TSourceSalles&) = delete;
  TSourceSalles& operator=(const TSourceSalles&) = delete;
  // Another sort column: every row keyed again at the next refresh.
  void DefinirColonneTri(std::uint8_t colonne);
  std::uint8_t ColonneTri() const { return colonne_; }
  std::uint8_t Options() const { return options_; }
  // The rows created from now on stay first until TerminerNouvelles.
  void SignalerNouvelles() { nouvelles_ = true; }
  void TerminerNouvelles();

 private:
  struct TPlace {
    std::uint32_t Parent = 0;
    std::int32_t Niveau = 0;
    std::uint8_t Nature = 0;
    std::string Cle;
    bool Nouvelle = false;
  };
  void Enumerer(std::vector<std::uint32_t>& numeros);
  void EnumererSelection(std::vector<std::uint32_t>& numeros);
  bool Construire(std::uint32_t salle, TLigneSalle& ligne);
  void Ajouter(std::uint32_t salle, std::uint32_t parent, std::int32_t niveau,
               std::vector<std::uint32_t>& numeros);
  // A room's place in the tree, without its contents; listed when asked.
  void Placer(std::uint32_t salle, std::uint32_t parent, std::int32_t niveau,
              std::vector<std::uint32_t>* numeros);
  TDefinition Definition();

  std::uint8_t colonne_;
  std::uint8_t options_;
  bool nouvelles_ = false;
  std::unordered_map<std::uint32_t, TPlace> places_;
  std::vector<std::uint32_t> dejaNouvelles_;
};

// The row a typed text reaches (data rows from 1): the row whose sort
// column's text comes first at or after the text, letters compared without
// case (a row inside a group by its name, reached through the group at the
// top); the last row when none comes after it (0 without rows).
std::uint32_t RangDuTexteSalles(const TSourceSalles& source, std::string_view texte);

// The row an entry goes on to after the row given (data rows from 1): the
// next row below whose cell of the column is still empty (no capacity, no
// site), one past the last row when none is.
std::uint32_t RangSuivantVide(const TSourceSalles& source, std::uint32_t rang,
                              std::uint8_t colonne);

// ---- Edits of the rooms (their refusals and failures told through the
// message box, by the texts of the unit)

// A room created from the creation row: extracted, its row first until the
// creation sequence ends. A name already used: a beep and the name message,
// nothing created (0). The new room's number.
std::uint32_t CreerSalleDeLaListe(TSourceSalles* source, const std::string& nom);
// A room's name, site, capacity (the text; empty is 0), number of rooms,
// information; true when the room changed. The capacity and the number of
// rooms are checked by the rooms' rules and a refusal says why; a changed
// number of rooms marks the room and its linked resources for update.
bool ModifierNomSalle(std::uint32_t salle, const std::string& nom);
bool ModifierSiteSalle(std::uint32_t salle, std::uint32_t site);
bool ModifierCapaciteSalle(std::uint32_t salle, const std::string& texte);
bool ModifierNombreSalles(std::uint32_t salle, std::int32_t nombre);
bool ModifierInfosSalle(std::uint32_t salle, const std::string& texte);
// The texts of a refused capacity (verdicts 2 and 3) and of a refused number
// of rooms (verdicts 2 and 6 to 13), formatted with the room's name.
std::string TexteRefusCapacite(int verdict, const std::string& nom, std::int32_t limite);
std::string TexteRefusNombreSalles(const WinSalle::TVerdictOccurences& verdict, const std::string& nom,
                                   std::int32_t nombreSallesDeLaSalle);

// The rooms and room groups of the list deleted once the user confirms,
// those still used (by courses, by class councils) refused with the kind of
// use; the rooms freed from a deleted group extracted. The rooms that could
// not be deleted become the selection. True when something was deleted.
bool SupprimerSalles(const TListeNumeros& salles);
// The capacity, the number of rooms of several rooms: each checked (the
// rooms whose capacity rises before their groups, the others after), the
// refused ones told, the others changed once confirmed and marked for
// update; the failures become the selection. True when a room changed.
bool ModifierCapaciteSalles(const TListeNumeros& salles, std::int32_t capacite);
bool ModifierNombreSalles(const TListeNumeros& salles, std::int32_t nombre);

// The extraction of rooms: a room's own flag (refused for the default room;
// a plain update); a room inside a group counts through its outermost group.
bool ExtraireSalleCourante(bool valeur);
bool ExtraireSalle(std::uint32_t salle, bool valeur);
bool EstExtraiteSalle(std::uint32_t salle);

// The conversions of list kind 6: a room's item is its number; an item's
// resource is its outermost room group, or the room itself.
bool ElementDeRessourceSalle(std::uint32_t numero, std::uint32_t genre, std::uint32_t& element);
bool RessourceDElementSalle(std::uint32_t element, std::uint32_t& numero, std::uint32_t& genre);

// What the edits ask of the screens.
struct TServices {
  // The warning sound of a refused entry. Absent: none.
  std::function<void()> Bip;
};
inline TServices Services;

// The message texts of the unit.
void InitialiserTextes();
void Initialiser();

}  // namespace WinAffSalle
}  // namespace zem
