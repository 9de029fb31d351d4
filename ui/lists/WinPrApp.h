#pragma once
// The lists of the general parameters of a base (alternations, weightings,
// disciplines, levels, modalities, absence reasons, course labels, families
// and their sub-families), as the settings page shows them one at a time.
// Each list is a declaration over one mechanism: the records it shows and
// in which order, its columns (the text of a cell, whether a record's cell
// may be entered and why not, how a typed text is written and the message
// of a refusal), how a new record is made from the texts typed, and what a
// deletion checks, in order, and asks. The page only shows and calls.
//
// The numbering of the levels that every window showing or choosing a level
// uses is here too: 0 the default level (no level), 1 to 7 the seven levels
// of a new base, then 8, 9, ... the other levels in label order.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/UniteTable.h"

namespace zem {


namespace WinPrApp {

// A column of a list: its title, the text of a record's cell, and the write
// of a typed text into a record (false: refused; none: only shown).
struct TColonneListe {
  const char* CleTitre;
  int Largeur;
  std::function<std::string(std::uint32_t numero)> Lire;
  std::function<bool(std::uint32_t numero, const std::string& texte)> Ecrire;
  // What a typed text must be, and the message of a text refused before any
  // write (none: any text).
  std::function<bool(const std::string& texte)> Valide = {};
  const char* CleRefus = nullptr;
  // A second line of the refusal's message (null: none).
  const char* CleRefus2 = nullptr;
  // The message of a write the table refuses (a value already held...).
  const char* CleRefusTable = "FicPrAppValeurDejaDansListe";
  // Why a record's cell may not be entered (the key of the message, ""
  // for a refusal without a word; null: it may), and whether that record
  // is passed over without a word when the entry arrives on it by going on
  // from the row before (none: never).
  std::function<const char*(std::uint32_t numero)> Protection = {};
  std::function<bool(std::uint32_t numero)> SauteEnchainee = {};
  // A second line of the protection's message (null: none).
  const char* CleProtection2 = nullptr;
  // A cell that entering changes at once, without a text (a state going
  // round its values); false when the table refuses.
  std::function<bool(std::uint32_t numero)> Basculer = {};
  // An empty text is written (a label may be blank) rather than ignored.
  bool VideAccepte = false;
  // A cell filled with the record's colour (0x00BBGGRR) rather than a text,
  // and the write of a colour the user chose in the colour dialog (none:
  // only shown).
  std::function<std::uint32_t(std::uint32_t numero)> Couleur = {};
  std::function<bool(std::uint32_t numero, std::uint32_t couleur)> EcrireCouleur = {};
  // How a cell is typed over: the most characters of a text (0: as many as
  // the entry field takes), or the picture of a number ("#.###", "99";
  // null: a text).
  int LongueurMax = 0;
  const char* Masque = nullptr;
};

// A list.
struct TGenreListe {
  std::int32_t Genre;
  const char* CleTitre;
  std::function<TUniteTable&()> Unite;
  // The records shown, in order.
  std::function<std::vector<std::uint32_t>()> Lignes;
  std::vector<TColonneListe> Colonnes;
  // A new record from the texts typed in the columns of OrdreCreation, in
  // that order (none: no creation in this list).
  std::function<bool(const std::vector<std::string>& textes)> Creer = {};
  std::vector<int> OrdreCreation = {0};
  const char* CleRefusCreation = "FicPrAppValeurDejaDansListe";
  // The title of the message of a refused deletion.
  const char* CleTitreObstacle = "FicPrAppSuppressionImpossible";
  // Why the current record cannot be deleted, the first reason that holds
  // (the key of the message; null: it can).
  std::function<const char*()> Obstacle = {};
  // The question asked before the deletion of the current record (none:
  // deleted without one).
  std::function<std::string()> Question = {};
  // The question follows the user's choice of being asked for
  // confirmations (false: it is always asked).
  bool QuestionSelonPreference = false;
  // What a deletion brings along beyond the record, given its number
  // (none: nothing).
  std::function<void(std::uint32_t numero)> ApresSuppression = {};
  // A record drawn on the list's secondary colour (one the user may not
  // change), and one drawn in red (none: none is).
  std::function<bool(std::uint32_t numero)> Secondaire = {};
  // That colour kept in consultation too (false: in consultation, where
  // nothing may change, no record is set apart).
  bool SecondaireEnConsultation = false;
  std::function<bool(std::uint32_t numero)> EnRouge = {};
  // Whether new records may be made now (none: always), and a record drawn
  // in bold (none: none is).
  std::function<bool()> CreationOuverte = {};
  std::function<bool(std::uint32_t numero)> Gras = {};
  // The row (from 0) a text typed over the list reaches (none: the list's
  // own search by the first letters of its rows).
  std::function<int(const std::string& texte)> Chercher = {};
};

// What a record answers, made current, the position of its table kept.
template <class F>
auto Sur(TUniteTable& unite, std::uint32_t numero, F f) {
  decltype(f()) r{};
  unite.AppliquerA(numero, [&] {
    r = f();
    return true;
  });
  return r;
}
bool EstParDefaut(TUniteTable& unite, std::uint32_t numero);

// The kind of list of a number (null when none). The families' kinds: 6
// subjects, 16 teachers, 17 students; 18 the sub-families of FamilleDesSousFamilles;
// 8 the establishment's sites.
const TGenreListe* GenreDeListe(std::int32_t genre);
inline constexpr std::int32_t GenreSousFamilles = 18;
inline constexpr std::int32_t GenreSites = 8;
inline std::uint32_t FamilleDesSousFamilles = 0;

// Set by the entries that go on to the next row (weighting values,
// alternation and modality codes): true when the entry just ended by a key
// that goes on and a further row exists. A protected record reached so is
// passed over silently.
inline bool SaisieEnchainee = false;

// What an entry did: written (or passed over), refused with a message, or
// nothing to do (the same text, an empty one).
enum class TIssueSaisie { Ecrite, Passee, Refusee, Inchangee, Basculee };
// Whether a record's cell may be entered (Ecrite), is passed over (reached
// by going on, Passee), is refused (Refusee, its message shown) or was
// changed by the entering itself (Basculee).
TIssueSaisie EntrerCellule(const TGenreListe& genre, std::uint32_t numero, int colonne);
TIssueSaisie SaisirCellule(const TGenreListe& genre, std::uint32_t numero, int colonne,
                           const std::string& texte);
// Whether a typed text is one the column takes (what it must be: a number
// within its bounds...); when not, the refusal's message is shown.
bool TexteAdmis(const TColonneListe& colonne, const std::string& texte);
// A colour chosen for a record's colour cell; false when the table refuses.
bool SaisirCouleur(const TGenreListe& genre, std::uint32_t numero, int colonne,
                   std::uint32_t couleur);
// A new record from its texts; false when refused (a message shown) or
// when a text is empty (nothing shown).
bool Creer(const TGenreListe& genre, const std::vector<std::string>& textes);
// A record deleted: refused with the first reason that holds, asked (Yes
// and No, always), then deleted; true when deleted.
bool SupprimerLigne(const TGenreListe& genre, std::uint32_t numero);

// A weighting as typed ("1,5", "1.004" or "2"): its thousandths, read from
// the decimal text itself so that no thousandth is lost; false unless a
// number above 0 with 3 decimals at most.
bool LirePonderation(const std::string& texte, std::int32_t& milliemes);
std::string TextePonderation(std::int32_t milliemes);

// A typed text without its leading and trailing blanks.
std::string Ebarbe(const std::string& texte);

// The level number of a level (0 for one that is no level), and the level
// of a number (0 for 0 and for a number no level has); positions kept.
std::uint32_t NumeroNiveauParDefaut(std::uint32_t niveau);
std::uint32_t ChercherNiveauParNumero(std::uint32_t numero);
// The levels in the order of their numbers.
struct TLigneNiveau {
  std::uint32_t Niveau;
  std::uint32_t Numero;
  std::string Libelle;
};
std::vector<TLigneNiveau> LignesNiveaux();

// The disciplines nothing uses (the default one aside).
std::uint32_t NombreDisciplinesInutilisees();

// The numerators of the alternations brought to a cycle of n weeks: the
// standard codes take their share of the cycle (H all of it, Q, Q1, Q2 and
// S1 half rounded up, S2 half rounded down, T1, T2, T3 a third, T12, T13,
// T23 two thirds), any other keeps its own, lowered to n when above it.
std::uint32_t NumerateurPourCycle(std::string_view code, std::uint32_t ancien, std::uint32_t n);
void RecalculerNumerateurs();
// The weeks of the alternation cycle (36 when the base holds none).
std::uint32_t Cycle();

// ---- The choosers the other windows open, in the program's selection
// pop-up; each answers false, the value unchanged, when cancelled.

// The weightings in value order, the first row ("Aucune") giving 0, each
// row marked by its conformity when the base comes from STS-Web; "Nouveau"
// offered when asked. Installed by the menus' screens; absent: cancelled.
struct TServices {
  std::function<bool(std::uint32_t& ponderation, bool avecNouveau)> ChoisirPonderation;
};
inline TServices Services;
bool ChoisirPonderation(std::uint32_t& ponderation, bool avecNouveau = false);
// "Aucune" (the default discipline) first, then the disciplines by label and
// name.
bool ChoisirDiscipline(std::uint32_t& discipline);
// "Aucune" (the default alternation) first, then the other alternations in
// code order as "code = numerator/weeks of the cycle".
bool ChoisirAlternance(std::uint32_t& alternance);
std::string TexteChoixAlternance(std::uint32_t alternance);
// An election modality: 0 (none) to 5, as FicMatie marks them.
bool ChoisirModalite(std::uint8_t& modalite);
// An establishment type: every type by label, the default one (no label)
// shown as "(aucun)"; "Nouveau" opens the types' reference list and the
// type made there is a row at once.
bool ChoisirGenreEtablissement(std::uint32_t& genre);

void Initialiser();

}  // namespace WinPrApp
}  // namespace zem
