#pragma once
// The letters sent (table "CourrierEnvoye", its name in mixed case): one
// record per letter the mail merge printed or mailed, with its recipient (a
// teacher, a parent or a student, by genre), its category, its date, a
// comment, the name of its archive file in the sent-letters folder, and the
// letter template it came from (0 for none). A letter goes with its
// recipient; a deleted template leaves its letters without one. A recipient
// that no longer exists when a base is read is read as 0 and the letter
// stays. A merge of bases carries no letter. The table has no default record.
//
//   File record (96 bytes, the only layout): Ident 0, GenreDestinataire 4,
//   Categorie 5, 2 reserved bytes, the recipient's Ident 8, 4 reserved
//   bytes, Date 16, Commentaire 24 (1 + 50), NomFichierArchive 75 (1 + 12),
//   the template's Ident 88 (0 for none), 4 reserved bytes.
//
// The archive file name comes from a base file, which anyone may have
// written: it is only ever joined to the letters folder when it is a plain
// file name (CheminFichierArchive).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/DateHeure.h"
#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TCourrierEnvoye {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint8_t GenreDestinataire;  // 0 teacher, 1 parent, 2 student
  std::uint8_t Categorie;          // 0 replacement, 1 council, 2 miscellaneous
  std::uint32_t NumeroRessource;   // the recipient in the table of its genre; 0 gone
  TDateTime Date;
  ShortString<50> Commentaire;
  ShortString<12> NomFichierArchive;
  std::uint32_t LettreType;  // 0 for none
};

namespace WinCourrierEnvoye {

inline constexpr const char* NomTable = "CourrierEnvoye";
inline constexpr std::uint8_t CodeTable = 0x8F;
inline constexpr std::uint32_t TailleFichier = 96;
// Index 3: LettreType; 4: (GenreDestinataire, Date); 5: (GenreDestinataire,
// NumeroRessource).
inline constexpr std::uint32_t IndexLettreType = 3, IndexGenreDate = 4, IndexDestinataire = 5;
inline constexpr std::uint8_t GenreProfesseur = 0, GenreResponsable = 1, GenreEleve = 2;
inline constexpr std::uint8_t CategorieRemplacement = 0, CategorieConseil = 1, CategorieDivers = 2;
inline constexpr std::uint8_t ChampLettreType = 0x00;
inline constexpr int DecrireGenreDestinataire = 3, DecrireCategorie = 4, DecrireNumeroRessource = 5,
                     DecrireDate = 6, DecrireCommentaire = 7, DecrireNomFichierArchive = 8,
                     DecrireLettreType = 9;
// The usage bits a letter sets in its recipient's table.
inline constexpr int BitProfesseur = 30, BitResponsable = 6;

// The common pattern: DeclarerTableCourrierEnvoye, DefinirIndexCourriersEnvoyes,
// CreerCourriersEnvoyesParDefaut (nothing), InsererCourrierEnvoyeCourant,
// SupprimerCourrierEnvoyeCourant (never refused), SupprimerCourrierEnvoye
// (position kept), VerifierCourrierEnvoyeCourant (the template only),
// VerifierTableCourrierEnvoye, DecrireCourrierEnvoyeCourant...
ZEM_ROUTINES_TABLE(TCourrierEnvoye, CourrierEnvoye, CourriersEnvoyes, AuCourrierEnvoye,
                   DeCourriersEnvoyes, Courant, CourriersEnvoyes);
ZEM_CHAMP_TABLE(Commentaire, CourrierEnvoye, Courant);
ZEM_CHAMP_TABLE(NomFichierArchive, CourrierEnvoye, Courant);
ZEM_CHAMP_TABLE(LettreType, CourrierEnvoye, Courant);
// 0 or a live template; false, nothing changed, otherwise.
ZEM_MODIFIER_TABLE(LettreType, CourrierEnvoye, Courant, ChampLettreType);
ZEM_REFERENCE_TABLE(LettreType, LettreType, CourrierEnvoye, CourriersEnvoyes, Courant);

// Under 0x808F0100 (the comment cut to 50 characters, the file name to 12);
// false, nothing pushed or changed, when the template is not 0 and no live
// template.
bool CreerCourrierEnvoye(std::uint8_t genre, std::uint8_t categorie, std::uint32_t ressource,
                         TDateTime date, std::string_view commentaire,
                         std::string_view nomFichierArchive, std::uint32_t lettreType);
bool CreerCourrierEnvoyeDepuisEnregistrement(const TCourrierEnvoye& article);
// The walk action that takes the current letter's template away.
void RetirerLettreTypeCourrierEnvoyeCourant();

// ---- Walks (position kept; an action answering true ends them, the result)
// The letters of the current student, teacher or parent (index 5); the
// action may delete the letter it is given.
bool ParcourirCourriersEnvoyesDeLEleveCourant(const std::function<bool()>& action);
bool ParcourirCourriersEnvoyesDuProfesseurCourant(const std::function<bool()>& action);
bool ParcourirCourriersEnvoyesDuResponsableCourant(const std::function<bool()>& action);
// The letters of a template (index 3), of the current template; the action
// may delete the letter it is given.
bool ParcourirCourriersEnvoyesDeLaLettreType(std::uint32_t lettreType,
                                             const std::function<bool()>& action);
bool ParcourirCourriersEnvoyesDeLaLettreTypeCourante(const std::function<bool()>& action);
// The letters of a genre dated from d1 to the end of the day of d2, in date
// order (index 4); the action must not delete.
bool ParcourirCourriersEnvoyesDuGenreEntreDates(std::uint8_t genre,
                                                const std::function<bool()>& action, TDateTime d1,
                                                TDateTime d2);
// Every letter sent to the current student, teacher or parent deleted.
bool SupprimerCourriersEnvoyesDeLEleveCourant();
bool SupprimerCourriersEnvoyesDuProfesseurCourant();
bool SupprimerCourriersEnvoyesDuResponsableCourant();

// ---- Texts of the current letter
// "professeur", "Responsable", "Eleve"; empty for another genre.
std::string TexteGenreDestinataire(std::uint8_t genre);
// The translated category; empty for another value.
std::string TexteCategorie(std::uint8_t categorie);
std::string TexteGenreDestinataireCourrierEnvoyeCourant();
std::string TexteCategorieCourrierEnvoyeCourant();
std::string TexteNumeroRessourceCourrierEnvoyeCourant();
// The short date.
std::string TexteDateCourrierEnvoyeCourant();

// ---- The archive file
// Whether a name read from a base may name a file of the letters folder: a
// plain file name, without folder, drive, parent step or control character.
bool EstNomFichierArchiveSur(std::string_view nom);
// The path of the archive file `nom` in the letters folder `dossier`; empty
// when the name is not such a plain name (it would lead elsewhere).
std::string CheminFichierArchive(std::string_view dossier, std::string_view nom);
std::string CheminFichierArchiveCourrierEnvoyeCourant(std::string_view dossier);

void Initialiser();
void Finaliser();

}  // namespace WinCourrierEnvoye
}  // namespace zem
