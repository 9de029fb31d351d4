#pragma once
// The subjects (table MATIERE): a short code and a label (the pair unique,
// case ignored), a colour, a weekly maximum in grid places, a group size,
// the discipline (table DISCIPLINE) and the nomenclature (table NOMENCLATURE,
// 0 for none) of the subject. The default subject, with an empty code and an
// empty label, stands for a subject that was deleted; its code, label,
// colour and group size never change.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TListeNumeros;

struct TMatiere {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<6> Code;
  ShortString<30> Libelle;
  std::int32_t CouleurMatiere;
  std::int32_t MaxHeures;  // grid places a week; 0: no maximum
  std::uint32_t Discipline;
  std::uint32_t Nomenclature;  // 0: none
  std::int32_t EffectifParGroupe;
  bool EstPonderee;
  // Working values, not stored: the subject belongs to the extraction; a
  // sort value of the lists.
  bool EstExtraite;
  std::int32_t ValeurTriMatiere;
};

namespace WinMatiere {

inline constexpr std::uint8_t CodeTable = 0x55;
inline constexpr std::uint32_t TailleFichier = 68;
inline constexpr std::int32_t CouleurParDefaut = 0xC0C0C0;
inline constexpr std::int32_t ValeurTriParDefaut = -2147483647;
// Indexes: 3 (Libelle, Code) unique; 4 Code; 5 colour; 6 sort value; 7 the
// extracted first, then by sort value.
inline constexpr std::uint32_t IndexLibelleCode = 3, IndexCode = 4, IndexCouleur = 5,
                               IndexValeurTri = 6, IndexExtraites = 7;
// Setters (command codes 0x805502nn).
inline constexpr std::uint8_t ChampCode = 0x00, ChampLibelle = 0x02, ChampCodeEtLibelle = 0x04,
                              ChampCouleur = 0x06, ChampEffectifParGroupe = 0x0A,
                              ChampDiscipline = 0x0C, ChampNomenclature = 0x0E;
// Dump fields.
inline constexpr int DecrireCode = 3, DecrireLibelle = 4, DecrireCouleur = 5, DecrireMaxHeures = 6,
                     DecrireDiscipline = 7, DecrireNomenclature = 8, DecrireEffectif = 9,
                     DecrireEstPonderee = 10, DecrireEstExtraite = 11, DecrireValeurTri = 12;
// Usage bit of the default subject.
inline constexpr std::uint32_t UtilisationParDefaut = 0x1;

// The common pattern: DeclarerTableMatiere, CreerMatiereParDefaut,
// AllerALaMatiereParDefaut, NumeroMatiereParDefaut, IdentMatiere,
// ExisteMatiere, ParcourirMatieres, SupprimerMatiereCourante (the default
// subject only when forced), UtilisationsMatiereCourante,
// VerifierMatiereCourante (the discipline, then the nomenclature),
// DecrireMatiere, FusionnerMatieres, LireMatieresAncienFormat...
ZEM_ROUTINES_TABLE(TMatiere, Matiere, Matieres, ALaMatiere, DeMatieres, Courante, Matiere);
ZEM_CHAMP_TABLE(Code, Matiere, Courante);
ZEM_CHAMP_TABLE(Libelle, Matiere, Courante);
ZEM_CHAMP_TABLE(CouleurMatiere, Matiere, Courante);
ZEM_CHAMP_TABLE(MaxHeures, Matiere, Courante);
ZEM_CHAMP_TABLE(Discipline, Matiere, Courante);
ZEM_CHAMP_TABLE(Nomenclature, Matiere, Courante);
ZEM_CHAMP_TABLE(EffectifParGroupe, Matiere, Courante);
ZEM_CHAMP_TABLE(EstPonderee, Matiere, Courante);
ZEM_MODIFIER_TABLE(Code, Matiere, Courante, ChampCode);
ZEM_MODIFIER_TABLE(Libelle, Matiere, Courante, ChampLibelle);
ZEM_MODIFIER_TABLE(CouleurMatiere, Matiere, Courante, ChampCouleur);
ZEM_MODIFIER_TABLE(EffectifParGroupe, Matiere, Courante, ChampEffectifParGroupe);
ZEM_MODIFIER_LISTE_TABLE(EffectifParGroupe, Matieres, ChampEffectifParGroupe);
ZEM_MODIFIER_TABLE(Discipline, Matiere, Courante, ChampDiscipline);
ZEM_MODIFIER_TABLE(Nomenclature, Matiere, Courante, ChampNomenclature);
ZEM_REFERENCE_TABLE(Discipline, Discipline, Matiere, Matieres, Courante);
ZEM_REFERENCE_TABLE(Nomenclature, Nomenclature, Matiere, Matieres, Courante);

// The code and the label together (refused on the default subject).
bool ModifierCodeEtLibelleMatiereCourante(std::string_view code, std::string_view libelle);

// Lookups: the exact pair (label cut to 30, code cut to 6); the first subject
// of a code; the subject of exactly that label (byte for byte) reached on
// the label-then-code order from an empty code.
bool AllerALaMatiereDeLibelleEtCode(std::string_view libelle, std::string_view code);
bool AllerALaMatiereDeCode(std::string_view code);
bool AllerALaMatiereDeLibelle(std::string_view libelle);
// The place of a subject in label-then-code order (from 1); 0 for no subject.
std::uint32_t RangMatiere(std::uint32_t numero);
// A new subject (current when made); false when the pair exists.
bool CreerMatiere(std::string_view code, std::string_view libelle);

// Texts of the current subject: the weekly maximum as a duration (empty for
// none); the group size ("-" for 0); the discipline's name and label.
std::string TexteMaxHeuresMatiereCourante();
std::string TexteEffectifParGroupeMatiereCourante();
std::string TexteDisciplineMatiereCourante();

// The filter of the subjects of a group size, and the walk action that adds
// the current subject to a sorted list (it answers false).
bool EffectifParGroupeEgal(std::int32_t effectif);
bool AjouterMatiereCouranteALaListe(TListeNumeros& liste);

// After an old-format base is read: the discipline and the nomenclature of
// each subject, read as places in the old file, become the records standing
// for them (the default discipline, or no nomenclature, when there is none).
void CorrigerReferencesMatieres();

void Initialiser();
void Finaliser();

}  // namespace WinMatiere
}  // namespace zem
