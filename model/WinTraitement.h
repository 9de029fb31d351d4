#pragma once
// The stack of the modification commands in progress. Every change of a
// record runs under the code of its command, pushed before the change and
// popped after it on every path:
//   0x80000000 + table code x 65536 + action x 256 + variant
// with the actions 0 (default records), 1 (creation), 2 (change of a field:
// the variant is the field's number, the change of a list of records the
// next odd number) and 3 (deletion: variant 0 one record, 1 a list, 2 every
// record). The stack serves the traces of what the program is doing; it
// changes nothing in the base.
//
// The command-name table gives a code its name for the traces, built from
// the words of its table (each table states them when it is made):
//   0x80TT0000  "CM_CREER_" plural "_PAR_DEFAUT"
//   0x80TT0100  "CM_CREER_" word
//   0x80TT02nn  "CM_MODIFIER_" field word "_" word
//   list form   "CM_MODIFIER_" field word "_TABLEAU_" plural
//   0x80TT0300  "CM_SUPPRIMER_" word
//   0x80TT0301  "CM_SUPPRIMER_" plural "_DU_TABLEAU"
//   0x80TT0302  "CM_SUPPRIMER_TOUTES_LES_" or "CM_SUPPRIMER_TOUS_LES_" plural
// A name given for one code wins over the built one. A code the table does
// not name (a field without its word, a table without words) is named by the
// text of "WinTraitementInconnu" ("Traitement inconnu").

#include <cstdint>
#include <string>
#include <vector>

namespace zem::WinTraitement {

void EmpilerCommande(std::uint32_t code);
// Pops the last command pushed (nothing when the stack is empty).
void DepilerTraitement();

// The commands in progress, the innermost last.
const std::vector<std::uint32_t>& Commandes();
// The innermost command in progress; 0 when none.
std::uint32_t CommandeCourante();

// A command pushed for the time of a scope, popped on every path out of it.
class TCommandeEnCours {
 public:
  explicit TCommandeEnCours(std::uint32_t code) { EmpilerCommande(code); }
  ~TCommandeEnCours() { DepilerTraitement(); }
  TCommandeEnCours(const TCommandeEnCours&) = delete;
  TCommandeEnCours& operator=(const TCommandeEnCours&) = delete;
};

// --- The command-name table ------------------------------------------------

// Which "all the records" the deletion of every record says.
enum class TGenreMot : std::uint8_t { Inconnu, Masculin, Feminin };

// A field's setter: its number nn, its word, and whether a list form takes nn + 1.
struct TMotChamp {
  std::uint8_t Numero = 0;
  std::string Mot;
  bool Liste = false;
};

// The words of a table's commands ("CLASSE", "CLASSES", feminine).
struct TMotsCommandes {
  std::string Mot;
  std::string Pluriel;
  TGenreMot Genre = TGenreMot::Inconnu;
  std::vector<TMotChamp> Champs;
};

// The names of the table's codes built from its words (those of a table
// named before are replaced).
void NommerCommandesTable(std::uint8_t table, const TMotsCommandes& mots);
// One code's own name.
void NommerCommande(std::uint32_t code, const std::string& nom);
// The name of a code ("CM_CREER_CLASSE"), or the text for an unknown code.
std::string NomCommande(std::uint32_t code);
// The name of the innermost command; empty when none runs.
std::string NomCommandeCourante();

// Start of the unit: an empty stack and its texts (the names stay: the
// tables state them once).
void Initialiser();

}  // namespace zem::WinTraitement
