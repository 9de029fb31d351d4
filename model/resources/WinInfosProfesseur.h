#pragma once
// The administrative details of the teachers (table INFOSPROFESSEUR): at most
// one record per teacher, made when first asked for, with the maiden name,
// the address and telephones, the grade (GRADE) and its step, the
// assignment and service modalities (MODALITEAFFECTATION, MODALITESERVICE),
// the function (FONCTIONPROF), the support nature (NATURESUPPORT), each 0
// for none, the administrative discipline (DISCIPLINE), the kind of support
// and three dates. Nothing refers to a details record; the table has no
// default record.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/DateHeure.h"
#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TInfosProfesseur {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t Professeur;
  ShortString<30> NomJeuneFille;
  ShortString<60> Adresse;
  ShortString<5> CodePostal;
  ShortString<30> Ville;
  ShortString<20> NumeroTel1;
  ShortString<20> NumeroTel2;
  std::uint32_t Grade;  // 0: none
  std::int32_t EchelonGrade;
  std::uint32_t ModaliteAffectation;  // 0: none
  std::uint32_t ModaliteService;      // 0: none
  std::uint32_t FonctionProf;         // 0: none
  std::uint32_t NatureSupport;        // 0: none
  std::uint32_t Discipline;
  std::uint8_t Support;  // 0 principal, 1 secondary, 2 frozen
  TDateTime DateGrade;
  TDateTime DateAffectation;
  TDateTime DateInspection;
};

namespace WinInfosProfesseur {

inline constexpr std::uint8_t CodeTable = 0x31;
inline constexpr std::uint32_t TailleFichier = 240;
inline constexpr std::uint32_t IndexProfesseur = 3;
// Setters (command codes 0x803102nn, the by-list variant under nn + 1).
inline constexpr std::uint8_t ChampNomJeuneFille = 0x00, ChampAdresse = 0x02,
                              ChampCodePostal = 0x04, ChampVille = 0x06, ChampNumeroTel1 = 0x08,
                              ChampNumeroTel2 = 0x0A, ChampGrade = 0x0C, ChampEchelonGrade = 0x0E,
                              ChampModaliteAffectation = 0x10, ChampModaliteService = 0x12,
                              ChampFonctionProf = 0x14, ChampNatureSupport = 0x16,
                              ChampDiscipline = 0x18, ChampSupport = 0x1A, ChampDateGrade = 0x1C,
                              ChampDateAffectation = 0x1E, ChampDateInspection = 0x20;
inline constexpr int DecrireProfesseur = 3, DecrireGrade = 10, DecrireDiscipline = 16,
                     DecrireSupport = 17;

// The common pattern: DeclarerTableInfosProfesseur,
// InsererInfosProfesseurCourant, AppliquerAuxInfosProfesseurs,
// SupprimerInfosProfesseurCourant, VerifierInfosProfesseurCourant (the
// teacher, which must not be the default teacher, then the grade, the
// modalities, the function, the support nature and the discipline),
// VerifierTableInfosProfesseur, DecrireInfosProfesseurCourant,
// FusionnerInfosProfesseurs, LireInfosProfesseursAncienFormat...
ZEM_ROUTINES_TABLE(TInfosProfesseur, InfosProfesseur, InfosProfesseurs, AuInfosProfesseur,
                   DeInfosProfesseurs, Courant, InfosProfesseurs);

ZEM_CHAMP_TABLE(Professeur, InfosProfesseur, Courant);
ZEM_CHAMP_TABLE(NomJeuneFille, InfosProfesseur, Courant);
ZEM_CHAMP_TABLE(Adresse, InfosProfesseur, Courant);
ZEM_CHAMP_TABLE(CodePostal, InfosProfesseur, Courant);
ZEM_CHAMP_TABLE(Ville, InfosProfesseur, Courant);
ZEM_CHAMP_TABLE(NumeroTel1, InfosProfesseur, Courant);
ZEM_CHAMP_TABLE(NumeroTel2, InfosProfesseur, Courant);
ZEM_CHAMP_TABLE(Support, InfosProfesseur, Courant);

ZEM_MODIFIER_TABLE(NomJeuneFille, InfosProfesseur, Courant, ChampNomJeuneFille);
ZEM_MODIFIER_TABLE(Adresse, InfosProfesseur, Courant, ChampAdresse);
ZEM_MODIFIER_TABLE(CodePostal, InfosProfesseur, Courant, ChampCodePostal);
ZEM_MODIFIER_TABLE(Ville, InfosProfesseur, Courant, ChampVille);
ZEM_MODIFIER_TABLE(NumeroTel1, InfosProfesseur, Courant, ChampNumeroTel1);
ZEM_MODIFIER_TABLE(NumeroTel2, InfosProfesseur, Courant, ChampNumeroTel2);
ZEM_MODIFIER_TABLE(Grade, InfosProfesseur, Courant, ChampGrade);
ZEM_MODIFIER_LISTE_TABLE(Grade, InfosProfesseurs, ChampGrade);
ZEM_MODIFIER_TABLE(EchelonGrade, InfosProfesseur, Courant, ChampEchelonGrade);
ZEM_MODIFIER_LISTE_TABLE(EchelonGrade, InfosProfesseurs, ChampEchelonGrade);
ZEM_MODIFIER_TABLE(ModaliteAffectation, InfosProfesseur, Courant, ChampModaliteAffectation);
ZEM_MODIFIER_LISTE_TABLE(ModaliteAffectation, InfosProfesseurs, ChampModaliteAffectation);
ZEM_MODIFIER_TABLE(ModaliteService, InfosProfesseur, Courant, ChampModaliteService);
ZEM_MODIFIER_LISTE_TABLE(ModaliteService, InfosProfesseurs, ChampModaliteService);
ZEM_MODIFIER_TABLE(FonctionProf, InfosProfesseur, Courant, ChampFonctionProf);
ZEM_MODIFIER_LISTE_TABLE(FonctionProf, InfosProfesseurs, ChampFonctionProf);
ZEM_MODIFIER_TABLE(NatureSupport, InfosProfesseur, Courant, ChampNatureSupport);
ZEM_MODIFIER_LISTE_TABLE(NatureSupport, InfosProfesseurs, ChampNatureSupport);
ZEM_MODIFIER_TABLE(Discipline, InfosProfesseur, Courant, ChampDiscipline);
ZEM_MODIFIER_TABLE(Support, InfosProfesseur, Courant, ChampSupport);
ZEM_MODIFIER_LISTE_TABLE(Support, InfosProfesseurs, ChampSupport);
ZEM_MODIFIER_TABLE(DateGrade, InfosProfesseur, Courant, ChampDateGrade);
ZEM_MODIFIER_LISTE_TABLE(DateGrade, InfosProfesseurs, ChampDateGrade);
ZEM_MODIFIER_TABLE(DateAffectation, InfosProfesseur, Courant, ChampDateAffectation);
ZEM_MODIFIER_LISTE_TABLE(DateAffectation, InfosProfesseurs, ChampDateAffectation);
ZEM_MODIFIER_TABLE(DateInspection, InfosProfesseur, Courant, ChampDateInspection);
ZEM_MODIFIER_LISTE_TABLE(DateInspection, InfosProfesseurs, ChampDateInspection);

ZEM_REFERENCE_TABLE(Professeur, Professeur, InfosProfesseur, InfosProfesseurs, Courant);
ZEM_REFERENCE_TABLE(Grade, Grade, InfosProfesseur, InfosProfesseurs, Courant);
ZEM_REFERENCE_TABLE(ModaliteAffectation, ModaliteAffectation, InfosProfesseur, InfosProfesseurs,
                    Courant);
ZEM_REFERENCE_TABLE(ModaliteService, ModaliteService, InfosProfesseur, InfosProfesseurs, Courant);
ZEM_REFERENCE_TABLE(FonctionProf, FonctionProf, InfosProfesseur, InfosProfesseurs, Courant);
ZEM_REFERENCE_TABLE(NatureSupport, NatureSupport, InfosProfesseur, InfosProfesseurs, Courant);
ZEM_REFERENCE_TABLE(Discipline, Discipline, InfosProfesseur, InfosProfesseurs, Courant);

// The details of a teacher made current.
bool AllerAuInfosProfesseurDeProfesseur(std::uint32_t professeur);
// The details of the current teacher made current, made first when the
// teacher has none; true when a record is current at the end.
bool AccederInfosProfesseurCourant();
// New details of a teacher (current when made); false when the teacher does
// not exist or has details already.
bool CreerInfosProfesseur(std::uint32_t professeur);
// Deletes the details of the current teacher, when there are some.
void SupprimerInfosDuProfesseurCourant();
// "P" or "Principal" 0, "S" or "Secondaire" 1, anything else 2.
std::uint8_t SupportDeTexte(std::string_view texte);

// Texts of the current record: the labels of the nomenclatures (empty for
// none), the step (empty for 0), the discipline's name and label, the kind
// of support, the dates (empty for none).
std::string LibelleGradeInfosProfesseurCourant();
std::string LibelleModaliteAffectationInfosProfesseurCourant();
std::string LibelleModaliteServiceInfosProfesseurCourant();
std::string LibelleFonctionProfInfosProfesseurCourant();
std::string LibelleNatureSupportInfosProfesseurCourant();
std::string TexteEchelonGradeInfosProfesseurCourant();
std::string TexteDisciplineInfosProfesseurCourant();
std::string TexteSupportInfosProfesseurCourant();
std::string TexteDateGradeInfosProfesseurCourant();
std::string TexteDateAffectationInfosProfesseurCourant();
std::string TexteDateInspectionInfosProfesseurCourant();

void Initialiser();
void Finaliser();

}  // namespace WinInfosProfesseur
}  // namespace zem
