#pragma once
// The SMS templates of a base (table "SMSTYPE"): a name of at most 20
// characters and a text of at most 160 (merge-field tags in it), each for
// one kind of recipient (0 teacher, 1 guardian, 2 student) and a category
// (2, "Divers", for every template the program makes), and whether it is
// the default one of its pair (kind, category), a convention kept by the
// callers rather than by an index. Two templates of one pair never share a
// name, whatever the case of its letters. A deleted template leaves the
// SMS made from it without one; a merge of bases brings none over. The
// table has no default record.
//
//   File record (192 bytes, the only layout): Ident 0, GenreDestinataire 4,
//   Categorie 5, Libelle 6 (1 + 20), Texte 27 (1 + 160), EstDefaut 188,
//   3 unused bytes.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TSMSType {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint8_t GenreDestinataire;  // 0 teacher, 1 guardian, 2 student
  std::uint8_t Categorie;
  ShortString<20> Libelle;
  ShortString<160> Texte;
  bool EstDefaut;
};

namespace WinSMSType {

inline constexpr const char* NomTable = "SMSTYPE";
inline constexpr std::uint8_t CodeTable = 0x90;
inline constexpr std::uint32_t TailleFichier = 192;
// Index 3 (unique): (GenreDestinataire, Categorie, Libelle case ignored).
inline constexpr std::uint32_t IndexGenre = 3;
inline constexpr std::uint8_t ChampLibelle = 0x04, ChampTexte = 0x06, ChampEstDefaut = 0x08;
inline constexpr int DecrireGenreDestinataire = 3, DecrireCategorie = 4, DecrireLibelle = 5,
                     DecrireTexte = 6, DecrireEstDefaut = 7;
inline constexpr std::uint8_t GenreProfesseur = 0, GenreResponsable = 1, GenreEleve = 2;
inline constexpr std::uint8_t CategorieDivers = 2;

// The common pattern: DeclarerTableSMSType, CreerSMSTypeParDefaut (nothing),
// AllerAuSMSTypeDIdent, IdentSMSType, NumeroSMSTypeDIdent, ExisteSMSType,
// ExisteIdentSMSType, ParcourirSMSTypes, SupprimerSMSTypeCourant (its SMS
// left without a template), VerifierTableSMSType (nothing to check),
// DecrireSMSType...
ZEM_ROUTINES_TABLE(TSMSType, SMSType, SMSTypes, AuSMSType, DeSMSTypes, Courant, SMSTypes);
ZEM_CHAMP_TABLE(GenreDestinataire, SMSType, Courant);
ZEM_CHAMP_TABLE(Categorie, SMSType, Courant);
ZEM_CHAMP_TABLE(Libelle, SMSType, Courant);
ZEM_CHAMP_TABLE(Texte, SMSType, Courant);
ZEM_CHAMP_TABLE(EstDefaut, SMSType, Courant);
// The name cut to 20 characters: false, the old name kept, when another
// template of the pair has it (case ignored). The text cut to 160.
ZEM_MODIFIER_TABLE(Libelle, SMSType, Courant, ChampLibelle);
ZEM_MODIFIER_TABLE(Texte, SMSType, Courant, ChampTexte);
ZEM_MODIFIER_TABLE(EstDefaut, SMSType, Courant, ChampEstDefaut);

inline bool ChercherIdentSMSType(std::uint32_t ident) { return AllerAuSMSTypeDIdent(ident); }
inline bool SupprimerSMSType(std::uint32_t numero) {
  return AllerAuSMSType(numero) && SupprimerSMSTypeCourant(false);
}

// Under 0x80900100: a new template of the pair, its name cut to 20
// characters, its text empty, not the default; current when made. False,
// nothing changed, when the pair already has that name (case ignored).
bool CreerSMSType(std::uint8_t genre, std::uint8_t categorie, std::string_view libelle);

// The templates of a pair, each made current until an action answers true
// (the result); position kept.
bool ParcourirSMSTypeDuGenre(std::uint8_t genre, std::uint8_t categorie,
                             const std::function<bool()>& action);
std::uint32_t NombreSMSTypeDuGenre(std::uint8_t genre, std::uint8_t categorie);
// The default flag taken off every template of the pair that has it.
bool RetirerEstDefautSMSTypeDuGenre(std::uint8_t genre, std::uint8_t categorie);

// "Professeur", "Responsable", "Eleve"; empty for another kind.
std::string TexteGenreDestinataire(std::uint8_t genre);
std::string GenreDestinataireSMSTypeCourantEnTexte();
// "Divers", whatever the category.
std::string CategorieSMSTypeCourantEnTexte();
// "vrai" or "faux".
std::string EstDefautSMSTypeCourantEnTexte();

void Initialiser();
void Finaliser();

}  // namespace WinSMSType
}  // namespace zem
