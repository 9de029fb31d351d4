#pragma once
// The student delegates of class councils (table ELEVECONSEIL): a name and
// the class the delegate represents (never the default class), optionally
// the student of the base the delegate is. A delegate is convened (kind 2)
// to each council of its class made after it; deleting it takes its
// convocations and its unavailabilities in every session with it. Deleting
// its class deletes it; deleting its student only unties it.
//
//   File record (44 bytes, from 11.0.5.0): Ident 0, Nom 4 (1 + 30), 35
//   unused, the student's Ident 36 (0 for none), the class's Ident 40.
//   Before 11.0.5.0: 32 bytes, Nom 4 (1 + 19), student 24, class 28.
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

struct TEleveConseil {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<30> Nom;
  std::uint32_t Eleve;
  std::uint32_t Classe;
};

namespace WinEleveConseil {

inline constexpr const char* NomTable = "ELEVECONSEIL";
inline constexpr std::uint8_t CodeTable = 0x24;
inline constexpr std::uint32_t TailleFichier = 44, TailleFichierAvant11_0_5 = 32;
// Index 3 (Classe, Nom whatever its case) unique; 4 Nom; 5 Eleve.
inline constexpr std::uint32_t IndexClasseNom = 3, IndexNom = 4, IndexEleve = 5;
inline constexpr std::uint8_t ChampNom = 0x00, ChampClasse = 0x01, ChampEleve = 0x02;
inline constexpr int BitConvocations = 1, BitIndisponibilites = 2;

ZEM_ROUTINES_TABLE(TEleveConseil, EleveConseil, ElevesConseil, ALEleveConseil, DElevesConseil,
                   Courant, ElevesConseil);
ZEM_CHAMP_TABLE(Nom, EleveConseil, Courant);
ZEM_CHAMP_TABLE(Eleve, EleveConseil, Courant);
ZEM_CHAMP_TABLE(Classe, EleveConseil, Courant);

// Under 0x80240100: the name cut to 30, the class an existing one other than
// the default class; false when the class has a delegate of that name.
bool CreerEleveConseil(std::string_view nom, std::uint32_t classe);
bool ChercherEleveConseil(std::uint32_t classe, std::string_view nom);
// The first delegate tied to the student (false for 0).
bool ChercherEleveConseilDEleve(std::uint32_t eleve);
// Under 0x80240200: cut to 30; false on a name the class already has.
bool ModifierNomEleveConseilCourant(std::string_view nom);
// Under 0x80240202: 0 or an existing student.
bool ModifierEleveEleveConseilCourant(std::uint32_t eleve);
// Under 0x80240201: an existing class other than the default class; false
// when that class has a delegate of the same name.
bool ModifierClasseEleveConseilCourant(std::uint32_t classe);
// Unties the current delegate from its student (always false, as the
// cascades' routines answer).
bool RetablirEleveEleveConseilCourant();
// The delegates of a class, in name order; tied to a student. Each made
// current until an action answers true; position kept.
bool ParcourirElevesConseilDeClasse(std::uint32_t classe, const std::function<bool()>& action);
bool ParcourirElevesConseilDEleve(std::uint32_t eleve, const std::function<bool()>& action);
// The same for the class, the student current in its table.
bool ParcourirElevesConseilDeLaClasseCourante(const std::function<bool()>& action);
bool ParcourirElevesConseilDeLEleveCourant(const std::function<bool()>& action);
// Whether a student is a delegate (false for 0); position kept.
bool EleveAUneParticipation(std::uint32_t eleve);
// The delegates, the default record left out.
std::uint32_t NombreDElevesConseilReels();
// Every delegate tied to a student is untied from him and kept.
void DetacherTousLesElevesConseil();
// Convened or unavailable in the current session (usage bits 1 and 2).
bool EstEleveConseilUtilise();
// Every delegate deleted under 0x80240302, then the (empty) default records.
void SupprimerTousLesElevesConseil();
// The current delegate's name (NomEleveConseil(numero): of a record, empty
// for a number that is no record).
std::string NomEleveConseilEnTexte();

// An old-format file's delegate (its participants section): the class and
// the student as the old file numbers them (the class translated now, the
// student once the students are read, by CorrigerElevesConseilAncienFormat).
// The record's number, 0 when it could not be made.
// ClasseAncienneTraduite says whether the file's class of a delegate is one
// of the classes read: a delegate whose class is not is left out.
bool ClasseAncienneTraduite(std::uint32_t classeAncienne);
std::uint32_t CreerEleveConseilAncien(std::string_view nom, std::uint32_t classeAncienne,
                                      std::uint32_t eleveAncien, bool homonyme);
// Once the students of an old-format file are read: each delegate's student
// (still the old file's rank) translated, or 0 when the file has none.
void CorrigerElevesConseilAncienFormat();

void Initialiser();
void Finaliser();

}  // namespace WinEleveConseil
}  // namespace zem
