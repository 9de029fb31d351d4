#pragma once
// The parent delegates of class councils (table PARENTDELEVECONSEIL): a
// civility, a name and, in a base that manages its students, the guardian
// of the base the delegate is (in a base that does not, never one). A name
// is unique for one guardian. Deleting a delegate takes its convocations and
// its unavailabilities in every session with it; deleting its guardian
// deletes it; renaming the guardian renames it.
//
//   File record (44 bytes, version 12 on): Ident 0, the civility's Ident 4,
//   Nom 8 (1 + 30), 39 unused, the guardian's Ident 40 (0 for none).
//   From 11.0.5.0 to 12: 40 bytes, no guardian. Before 11.0.5.0: 28 bytes,
//   Nom 8 (1 + 19).
//
// Usage bits: 1 convened to a council (set by the convocations), 2 an
// unavailability in the current council session.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TParentDEleveConseil {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t Civilite;
  ShortString<30> Nom;
  std::uint32_t Responsable;
};

namespace WinParentDEleveConseil {

inline constexpr const char* NomTable = "PARENTDELEVECONSEIL";
inline constexpr std::uint8_t CodeTable = 0x25;
inline constexpr std::uint32_t TailleFichier = 44, TailleFichierAvant12 = 40,
                               TailleFichierAvant11_0_5 = 28;
// Index 3 (Nom whatever its case, Responsable) unique; 4 Responsable.
inline constexpr std::uint32_t IndexNomResponsable = 3, IndexResponsable = 4;
inline constexpr std::uint8_t ChampCivilite = 0x00, ChampNom = 0x02, ChampResponsable = 0x04;
inline constexpr int BitConvocations = 1, BitIndisponibilites = 2;

ZEM_ROUTINES_TABLE(TParentDEleveConseil, ParentDEleveConseil, ParentsDEleveConseil,
                   AuParentDEleveConseil, DeParentsDEleveConseil, Courant, ParentsDEleveConseil);
ZEM_CHAMP_TABLE(Civilite, ParentDEleveConseil, Courant);
ZEM_CHAMP_TABLE(Nom, ParentDEleveConseil, Courant);
ZEM_CHAMP_TABLE(Responsable, ParentDEleveConseil, Courant);

// Under 0x80250100, with the default civility and no guardian (the name cut
// to 30); false when that name without guardian exists.
bool CreerParentDEleveConseil(std::string_view nom);
// The guardian's delegate: its name, a blank and its first names (cut to
// 30), its civility; false when the guardian is no record or already has
// a delegate of that name.
bool CreerParentDEleveConseilDeResponsable(std::uint32_t responsable);
bool ChercherParentDEleveConseil(std::string_view nom, std::uint32_t responsable);
// False for 0.
bool ChercherParentDeResponsable(std::uint32_t responsable);
// The current delegate's name taken again from its guardian, if it has one.
void MettreAJourNomParentDepuisResponsable();
// Under 0x80250200: 0 or an existing civility.
bool ModifierCiviliteParentCourant(std::uint32_t civilite);
// Under 0x80250202: cut to 30; false on a duplicate (name, guardian).
bool ModifierNomParentCourant(std::string_view nom);
// Under 0x80250204: 0 or an existing guardian.
bool ModifierResponsableParentCourant(std::uint32_t responsable);
// The delegates tied to a guardian, each made current until an action
// answers true; position kept.
bool ParcourirParentsDeResponsable(std::uint32_t responsable, const std::function<bool()>& action);
// The same for the guardian current in its table.
bool ParcourirParentsDuResponsableCourant(const std::function<bool()>& action);
// The parent delegates, the default record left out.
std::uint32_t NombreDeParentsDEleveConseilReels();
// Every delegate tied to a guardian is untied from him and kept.
void DetacherTousLesParents();
// Convened or unavailable in the current session (usage bits 1 and 2).
bool EstParentUtilise();
bool SupprimerParentCourant(bool forcer);
// Every delegate deleted under 0x80250302, then the (empty) default records.
void SupprimerTousLesParents();
std::string CiviliteParentEnTexte();
std::string NomParentEnTexte();

// An old-format file's delegate (its participants section); its number, 0
// when it could not be made.
std::uint32_t CreerParentAncien(std::string_view nom, std::uint32_t civilite, bool homonyme);

void Initialiser();
void Finaliser();

}  // namespace WinParentDEleveConseil
}  // namespace zem
