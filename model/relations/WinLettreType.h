#pragma once
// The letter templates of a base (table "LettreType", its name in mixed
// case): a label, the kind of addressee and the category the template is
// written for, the name of its letter file in the templates folder, the date
// written into that file's header when it was made (by which the file is
// recognised), and three flags: the file was found at the last check, the
// user may edit and delete the template, it is the default one of its pair
// (kind of addressee, category). The text lives in the file, not in the
// base. A new base holds five templates, none modifiable and each the
// default of its pair; a merge of bases brings none over.
//
//   File record (320 bytes): Ident 0, Libelle 4 (1 + 40), Categorie 45,
//   TypeDestinataire 46 (the other way round from the record in memory),
//   NomDuFichier 47 (1 + 255), 1 byte of padding, DateCreation 304,
//   FichierPresent 312, Modifiable 313, EstDefaut 314, 5 bytes of padding.
//   Before 12.0.8.0 (96 bytes): the same up to NomDuFichier, there a
//   String[32] (47, 1 + 32), DateCreation 80, FichierPresent 88, Modifiable
//   89, EstDefaut 90, 5 bytes of padding.
//
// A file name comes from a base file, which anyone may have written: it is
// only ever joined to the templates folder when it is a plain file name
// (CheminFichierLettreType); another names no file, as a missing one.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/DateHeure.h"
#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TLettreType {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<40> Libelle;
  std::uint8_t TypeDestinataire;  // 0 teacher, 1 guardian, 2 student
  std::uint8_t Categorie;         // 0 replacement, 1 class council, 2 other
  ShortString<255> NomDuFichier;
  TDateTime DateCreation;
  bool FichierPresent;
  bool Modifiable;
  bool EstDefaut;
};

namespace WinLettreType {

inline constexpr const char* NomTable = "LettreType";
inline constexpr std::uint8_t CodeTable = 0x38;
inline constexpr std::uint32_t TailleFichier = 320, TailleFichierAvant12008 = 96;
// Index 3 (unique): (Libelle case ignored, TypeDestinataire, Modifiable
// descending); 4: (TypeDestinataire, Categorie, Libelle, Modifiable).
inline constexpr std::uint32_t IndexLibelle = 3, IndexGenre = 4;
inline constexpr std::uint8_t ChampLibelle = 0x01, ChampNomDuFichier = 0x07,
                              ChampFichierPresent = 0x09, ChampEstDefaut = 0x0D;
inline constexpr int DecrireLibelle = 3, DecrireCategorie = 4, DecrireTypeDestinataire = 5,
                     DecrireNomDuFichier = 6, DecrireDateCreation = 7, DecrireFichierPresent = 8,
                     DecrireModifiable = 9, DecrireEstDefaut = 10;
// The usage bit a sent letter sets in its template.
inline constexpr int BitCourrierEnvoye = 1;
inline constexpr std::uint8_t GenreProfesseur = 0, GenreResponsable = 1, GenreEleve = 2;
inline constexpr std::uint8_t CategorieRemplacement = 0, CategorieConseil = 1, CategorieDivers = 2;

// The common pattern: DeclarerTableLettreType, DefinirIndexLettreType,
// CreerLettresTypeParDefaut, AllerALaLettreTypeDIdent, IdentLettreType,
// NumeroLettreTypeDIdent, ExisteLettreType, ExisteIdentLettreType,
// ParcourirLettresType, SupprimerLettreTypeCourante (its sent letters left
// without a template, its file deleted), UtilisationsLettreTypeCourante
// (BitCourrierEnvoye), VerifierTableLettreType (nothing to correct),
// DecrireLettreType, FusionnerLettresType (nothing brought)...
ZEM_ROUTINES_TABLE(TLettreType, LettreType, LettresType, ALaLettreType, DeLettresType, Courante,
                   LettresType);
ZEM_CHAMP_TABLE(Libelle, LettreType, Courante);
ZEM_CHAMP_TABLE(NomDuFichier, LettreType, Courante);
ZEM_CHAMP_TABLE(FichierPresent, LettreType, Courante);
ZEM_CHAMP_TABLE(TypeDestinataire, LettreType, Courante);
ZEM_CHAMP_TABLE(Categorie, LettreType, Courante);
ZEM_CHAMP_TABLE(DateCreation, LettreType, Courante);
ZEM_CHAMP_TABLE(EstDefaut, LettreType, Courante);
// The label cut to 40 characters; false when another template of the same
// kind of addressee and modifiable flag has it (case ignored).
ZEM_MODIFIER_TABLE(Libelle, LettreType, Courante, ChampLibelle);
ZEM_MODIFIER_TABLE(FichierPresent, LettreType, Courante, ChampFichierPresent);
ZEM_MODIFIER_TABLE(EstDefaut, LettreType, Courante, ChampEstDefaut);

inline bool SupprimerLettreType() { return SupprimerLettreTypeCourante(false); }
inline void DefinirIndexLettresType() { DefinirIndexLettreType(); }
inline std::uint32_t TailleLettresType(std::uint32_t n) { return TailleLettreType(n); }
inline bool VerifierLettresType(bool corriger, bool signaler) {
  return VerifierTableLettreType(corriger, signaler);
}
inline bool EstLettreTypeCouranteNonModifiable() {
  const TLettreType* l = Unite().Tampon();
  return !(l && Unite().NumeroCourant() != 0 && l->Modifiable);
}
// The translated category of the current template; empty for another value.
std::string TexteCategorieLettreTypeCourante();

// Under 0x80380100: a new template (label cut to 40 characters), current
// when made, with the next Ident; false, nothing changed, when index 3
// already holds its label, kind of addressee and modifiable flag.
bool CreerLettreType(std::string_view libelle, std::uint8_t categorie,
                     std::uint8_t typeDestinataire, std::string_view nomDuFichier,
                     TDateTime dateCreation, bool fichierPresent, bool modifiable, bool estDefaut);
// Under 0x80380207: the template's file renamed in the templates folder to
// the new name, and the record given that name, together or not at all.
// The file is renamed only when both names are plain file names and no
// other file has the new name; the record then takes the name with
// FichierPresent true. Without a file to rename, the record takes the name
// with FichierPresent false. False, nothing changed on disk or in the base,
// when there is no current template, the new name is no plain file name, a
// renaming was needed and failed or would overwrite another file, or the
// record refused the change (the file renamed back).
bool ModifierNomDuFichierLettreTypeCourante(std::string_view nom);
// The default flag taken off every template of that pair that has it.
bool RetirerDefautLettresType(std::uint8_t typeDestinataire, std::uint8_t categorie);
// The number of templates of that pair.
std::uint32_t NombreDeLettresTypeDuGenre(std::uint8_t typeDestinataire, std::uint8_t categorie);

// "Professeur", "responsable", "Eleve" (the dump's texts, fixed); empty for
// another value.
std::string TexteTypeDestinataire(std::uint8_t type);

// ---- The templates folder and the files of the templates
// The folder of the program's data followed by the templates folder's name
// (translated "Courrier") and a separator.
std::string DossierLettresTypes();
// The path of a template file of the templates folder; empty when the name
// is not a plain file name (WinCourrierEnvoye::EstNomFichierArchiveSur).
std::string CheminFichierLettreType(std::string_view nom);

// The conversion of a base written by 12.0.8.0, whose templates could be
// saved without an Ident: each template of Ident 0 given the next Ident of
// the base.
void DonnerIdentsAuxLettresTypeSansIdent();

void Initialiser();
void Finaliser();

}  // namespace WinLettreType
}  // namespace zem
