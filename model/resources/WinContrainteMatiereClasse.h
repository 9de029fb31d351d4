#pragma once
// The rules that tie two subjects (MATIERE) together in the timetable of a
// class (CLASSE), or of every class (class 0) (table
// CONTRAINTEMATIERECLASSE): for an ordered pair of subjects, the kind of
// incompatibility (0 same half-day, 1 same day, 2 two days, 3 forbidden
// succession, 4 a maximum per half-day, 5 a maximum per day, 6 none) and,
// for the maximum kinds, the maximum in grid places. A rule between two
// different subjects is held twice, once in each order (its twin), except
// for the succession; a class holds at most one rule of each kind for a
// pair. The whole-school rules are given to every new class. The table has
// no default record.
//
//   File record (24 bytes): Ident 0, class Ident 4 (0: every class),
//   subject Idents 8 and 12, Incompatibilite 16, 3 bytes unused, MaxHeures 20.
//   Old-format files before version 10 (20 bytes, no Ident): the class as a
//   place of the old resource table 0, the subjects' places 4 and 8, the
//   kind 12, MaxHeures 16.

#include <cstdint>
#include <functional>
#include <string>

#include "model/UniteTable.h"

namespace zem {

class TFluxFichier;
struct TListeNumeros;

struct TContrainteMatiereClasse {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t Classe;  // 0: every class
  std::uint32_t Matiere1;
  std::uint32_t Matiere2;
  std::uint8_t Incompatibilite;  // read through its low seven bits
  std::int32_t MaxHeures;        // grid places; 0: none
};

namespace WinContrainteMatiereClasse {

inline constexpr std::uint8_t CodeTable = 0x5D;
inline constexpr std::uint32_t TailleFichier = 24;
// Indexes: 3 (Classe, Matiere1, Matiere2, Incompatibilite) unique; 4
// (Matiere1, Matiere2, Classe); 5 (Classe, Matiere2, Incompatibilite).
inline constexpr std::uint32_t IndexClasse = 3, IndexPaire = 4, IndexClasseMatiere2 = 5;
inline constexpr std::uint8_t ChampMaxHeures = 0x02;
inline constexpr int DecrireClasse = 3, DecrireMatiere1 = 4, DecrireMatiere2 = 5,
                     DecrireIncompatibilite = 6, DecrireMaxHeures = 7;
// The kinds of rules.
inline constexpr std::uint8_t MemeDemiJournee = 0, MemeJournee = 1, DeuxJours = 2,
                              SuccessionInterdite = 3, MaxDemiJournee = 4, MaxJournee = 5,
                              Aucune = 6;

// The common pattern: DeclarerTableContrainteMatiereClasse,
// CreerContraintesMatiereClasseParDefaut (its command code only),
// InsererContrainteMatiereClasseCourante,
// SupprimerContrainteMatiereClasseCourante (its twin first),
// VerifierContrainteMatiereClasseCourante (the class, both subjects, the
// twin; nothing can be repaired), VerifierTableContrainteMatiereClasse,
// DecrireContrainteMatiereClasseCourante, FusionnerContraintesMatiereClasse,
// LireContraintesMatiereClasseAncienFormat...
ZEM_ROUTINES_TABLE(TContrainteMatiereClasse, ContrainteMatiereClasse, ContraintesMatiereClasse,
                   ALaContrainteMatiereClasse, DeContraintesMatiereClasse, Courante,
                   ContraintesMatiereClasse);
ZEM_CHAMP_TABLE(Classe, ContrainteMatiereClasse, Courante);
ZEM_CHAMP_TABLE(Matiere1, ContrainteMatiereClasse, Courante);
ZEM_CHAMP_TABLE(Matiere2, ContrainteMatiereClasse, Courante);
ZEM_CHAMP_TABLE(Incompatibilite, ContrainteMatiereClasse, Courante);
ZEM_CHAMP_TABLE(MaxHeures, ContrainteMatiereClasse, Courante);

// Lookups (the rule found current).
bool AllerALaContrainteMatiereClasse(std::uint32_t classe, std::uint32_t matiere1,
                                     std::uint32_t matiere2, std::uint8_t genre);
// A rule of the class and ordered pair, whatever its kind.
bool AllerALaPremiereContrainteMatiereClasse(std::uint32_t classe, std::uint32_t matiere1,
                                             std::uint32_t matiere2);
// The twin of the current rule (none for one subject or a succession).
bool AllerALaContrainteSymetrique();
// No whole-school rule exists for the ordered pair.
bool ContrainteGeneraleAbsente(std::uint32_t matiere1, std::uint32_t matiere2);
// The classes of the list that hold the rule (a succession in either order).
std::uint32_t CompterClassesAvecContrainte(const TListeNumeros& classes, std::uint32_t matiere1,
                                           std::uint32_t matiere2, std::uint8_t genre);

// Walkers: each rule made current in key order; positions kept; the action
// may delete the rule it is given and its twin.
bool ParcourirContraintesDeClasse(std::uint32_t classe, const std::function<bool()>& action);
bool ParcourirContraintesGenerales(const std::function<bool()>& action);
bool ParcourirContraintesDeClasseCourante(const std::function<bool()>& action);
bool ParcourirContraintesDePaire(std::uint32_t matiere1, std::uint32_t matiere2,
                                 const std::function<bool()>& action);
bool ParcourirContraintesDeMatiere(std::uint32_t matiere, const std::function<bool()>& action);
bool ParcourirContraintesDeMatiereCourante(const std::function<bool()>& action);

// The kind's translated text (above 6: the text left as it was).
void TexteIncompatibilite(std::uint8_t genre, std::string& texte);
std::string TexteIncompatibiliteContrainteCourante();
// "-" without a maximum, else the duration of the maximum.
std::string TexteMaxHeuresContrainteCourante();
std::string TexteMaxHeuresContrainte(std::uint32_t numero);

// The maximum of the rule and of its twin, under 0x805D0202.
bool ModifierMaxHeuresContrainteMatiereClasseCourante(std::int32_t places);
bool ModifierMaxHeuresContrainteMatiereClasse(std::uint32_t numero, std::int32_t places);

// A rule (and its twin), the rules of the kinds it rules out deleted first
// when asked, refused over a succession ban when asked; the whole-school
// rule of kind 1 made when a class's rule has none.
bool CreerContrainteMatiereClasse(std::uint32_t classe, std::uint32_t matiere1,
                                  std::uint32_t matiere2, std::uint8_t genre,
                                  std::int32_t maxHeures, bool supprimerIncompatibles,
                                  bool refuserSiSuccession);
// A rule for the whole school and for every class.
void CreerContrainteMatieresToutesClasses(std::uint32_t matiere1, std::uint32_t matiere2,
                                          std::uint8_t genre);
// Every whole-school rule given to a class.
void AppliquerContraintesGeneralesALaClasse(std::uint32_t classe);
// Every rule of a pair deleted, in both orders.
void SupprimerContraintesDePaire(std::uint32_t matiere1, std::uint32_t matiere2);

// The succession bans that old-format files before version 8.0.2 hold in an
// earlier section: 12-byte records, the class as a place of the old resource
// table, the places of the two subjects; a record that does not translate
// is passed over.
void LireSuccessionsAnciennes(TFluxFichier& flux, std::uint32_t nombre, bool stocker);

void Initialiser();
void Finaliser();

}  // namespace WinContrainteMatiereClasse
}  // namespace zem
