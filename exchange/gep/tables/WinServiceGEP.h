#pragma once
// The teaching services of each establishment as GEP delivers them (table
// SERVICEGEP): a GEP subject taught to a GEP division or a GEP group, by a GEP
// teacher or nobody yet, in a GEP modality, with its discipline, four
// durations, an election modality and a processed flag. The conversion makes
// courses of them, linked back through RELATIONCOURSSERVICEGEP.
//
//   File record (68 bytes): Ident 0, TypeGroupe 4, Matricule 5 (1 + 5),
//   NumeroAgent 11 (1 + 10), two bytes unused, the Idents of ModaliteGEP 24,
//   MatiereGEP 28, ProfesseurGEP 32 (0 none), the group or the division 36,
//   DisciplineGEP 40 (0 none), DureeEnseignee 44, DureeEnseignementGroupe 48,
//   DureeCoursPlaces 52, DureePonderee 56, ModaliteDElection 60, Traite 61,
//   two bytes unused, the establishment's Ident 64. Files before 11: 64
//   bytes, every service in the main establishment.
//   Old-format files before version 10 (no Ident; references as the places
//   of their records in the old file), 60 bytes: TypeGroupe 0, Matricule 1,
//   NumeroAgent 7, ModaliteGEP 20, MatiereGEP 24, ProfesseurGEP 28, the
//   group or the division 32, DisciplineGEP 36, the durations from 40,
//   ModaliteDElection 56, Traite 57. A discipline without a copy is none;
//   any other reference without one leaves the service out.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TServiceGEP {
  std::int32_t Position;
  std::uint32_t Ident;
  bool TypeGroupe;  // given to a GEP group (else to a GEP division)
  ShortString<5> Matricule;
  ShortString<10> NumeroAgent;
  std::uint32_t ModaliteGEP;
  std::uint32_t MatiereGEP;
  std::uint32_t ProfesseurGEP;  // 0 none
  std::uint32_t GroupeGEP;      // a GEP group or a GEP division, by TypeGroupe
  std::uint32_t DisciplineGEP;  // 0 none
  std::int32_t DureeEnseignee;
  std::int32_t DureeEnseignementGroupe;
  std::int32_t DureeCoursPlaces;
  std::int32_t DureePonderee;
  std::uint8_t ModaliteDElection;  // 0 none, 1 Sans ... 5 Extra
  bool Traite;
  std::uint32_t Etablissement;
};

namespace WinServiceGEP {

inline constexpr std::uint8_t CodeTable = 0x4E;
inline constexpr std::uint32_t TailleFichier = 68;
// Indexes: 3 (MatiereGEP, TypeGroupe, group or division); 4 (Etablissement,
// ProfesseurGEP, TypeGroupe, group or division, MatiereGEP, ModaliteGEP,
// ModaliteDElection), unique; 5 (Etablissement, Matricule), unique; 6
// (MatiereGEP, ModaliteGEP, TypeGroupe, group or division, ModaliteDElection).
inline constexpr std::uint32_t IndexMatiere = 3, IndexCle = 4, IndexMatricule = 5,
                               IndexSansProfesseur = 6;
inline constexpr std::uint8_t ChampMatiereGEP = 0x08, ChampProfesseurGEP = 0x0A,
                              ChampDisciplineGEP = 0x10, ChampTraite = 0x1C,
                              ChampEtablissement = 0x1E;
inline constexpr int DecrireTypeGroupe = 3, DecrireMatricule = 4, DecrireNumeroAgent = 5,
                     DecrireModaliteGEP = 6, DecrireMatiereGEP = 7, DecrireProfesseurGEP = 8,
                     DecrireGroupeGEP = 9, DecrireDisciplineGEP = 10, DecrireDureeEnseignee = 11,
                     DecrireDureeEnseignementGroupe = 12, DecrireDureeCoursPlaces = 13,
                     DecrireDureePonderee = 14, DecrireModaliteDElection = 15,
                     DecrireTraite = 16, DecrireEtablissement = 17;

ZEM_ROUTINES_TABLE(TServiceGEP, ServiceGEP, ServicesGEP, AuServiceGEP, DeServicesGEP, Courant,
                   ServicesGEP);
ZEM_CHAMP_TABLE(TypeGroupe, ServiceGEP, Courant);
ZEM_CHAMP_TABLE(Matricule, ServiceGEP, Courant);
ZEM_CHAMP_TABLE(NumeroAgent, ServiceGEP, Courant);
ZEM_CHAMP_TABLE(ModaliteGEP, ServiceGEP, Courant);
ZEM_CHAMP_TABLE(MatiereGEP, ServiceGEP, Courant);
ZEM_CHAMP_TABLE(ProfesseurGEP, ServiceGEP, Courant);
ZEM_CHAMP_TABLE(GroupeGEP, ServiceGEP, Courant);
ZEM_CHAMP_TABLE(DisciplineGEP, ServiceGEP, Courant);
ZEM_CHAMP_TABLE(DureeEnseignee, ServiceGEP, Courant);
ZEM_CHAMP_TABLE(DureeEnseignementGroupe, ServiceGEP, Courant);
ZEM_CHAMP_TABLE(DureeCoursPlaces, ServiceGEP, Courant);
ZEM_CHAMP_TABLE(DureePonderee, ServiceGEP, Courant);
ZEM_CHAMP_TABLE(ModaliteDElection, ServiceGEP, Courant);
ZEM_CHAMP_TABLE(Traite, ServiceGEP, Courant);
ZEM_CHAMP_TABLE(Etablissement, ServiceGEP, Courant);
// Refused: a subject that is no GEP subject; a teacher or a discipline that
// is no record (0 is none); an establishment that is none or no record.
ZEM_MODIFIER_TABLE(MatiereGEP, ServiceGEP, Courant, ChampMatiereGEP);
ZEM_MODIFIER_TABLE(ProfesseurGEP, ServiceGEP, Courant, ChampProfesseurGEP);
ZEM_MODIFIER_TABLE(DisciplineGEP, ServiceGEP, Courant, ChampDisciplineGEP);
ZEM_MODIFIER_TABLE(Traite, ServiceGEP, Courant, ChampTraite);
ZEM_MODIFIER_TABLE(Etablissement, ServiceGEP, Courant, ChampEtablissement);
ZEM_TEXTE_CHAMP_TABLE(TypeGroupe, ServiceGEP, Courant, Booleen);
ZEM_TEXTE_CHAMP_TABLE(DureeEnseignee, ServiceGEP, Courant, Entier);
ZEM_TEXTE_CHAMP_TABLE(DureeEnseignementGroupe, ServiceGEP, Courant, Entier);
ZEM_TEXTE_CHAMP_TABLE(DureeCoursPlaces, ServiceGEP, Courant, Entier);
ZEM_TEXTE_CHAMP_TABLE(DureePonderee, ServiceGEP, Courant, Entier);
ZEM_TEXTE_CHAMP_TABLE(Traite, ServiceGEP, Courant, Booleen);

// The service of the seven fields of the unique key, made current.
bool AllerAuServiceGEPDeCle(std::uint32_t etablissement, std::uint32_t professeurGEP,
                            bool typeGroupe, std::uint32_t groupeOuDivision,
                            std::uint32_t matiereGEP, std::uint32_t modaliteGEP,
                            std::uint8_t modaliteDElection);
// The service of a number (cut to 5) in the establishment, made current.
bool AllerAuServiceGEPDeMatricule(std::uint32_t etablissement, std::string_view matricule);

// "SansModalite", "Sans", "Obligatoire", "Facultative", "Normale", "Extra"
// for 0 to 5, "??" for any other value.
std::string TexteModaliteDElection(std::uint8_t modalite);
std::string TexteModaliteDElectionServiceGEPCourant();
std::string NomEtablissementServiceGEPCourant();

// Walks, each service current until an action answers true; the services
// are taken before the first action runs, so that an action may delete the
// one it visits; position kept.
bool ParcourirServicesGEPDeMatiereGEP(std::uint32_t matiereGEP,
                                      const std::function<bool()>& action);
bool ParcourirServicesGEPDeMatiereGEPCourante(const std::function<bool()>& action);
// In the order of the unique key (establishment first).
bool ParcourirServicesGEPDeProfesseurGEP(std::uint32_t professeurGEP,
                                         const std::function<bool()>& action);
bool ParcourirServicesGEPDeProfesseurGEPCourant(const std::function<bool()>& action);
// In record-number order.
bool ParcourirServicesGEPDeGroupeGEP(std::uint32_t groupeGEP, const std::function<bool()>& action);
bool ParcourirServicesGEPDeGroupeGEPCourant(const std::function<bool()>& action);
bool ParcourirServicesGEPDeDivisionGEP(std::uint32_t divisionGEP,
                                       const std::function<bool()>& action);
bool ParcourirServicesGEPDeDivisionGEPCourante(const std::function<bool()>& action);
bool ParcourirServicesGEPDEtablissement(std::uint32_t etablissement,
                                        const std::function<bool()>& action);
// The services of a GEP subject in an election modality given to a GEP
// division itself, then those given to the groups of its parts; the
// positions of the services and of the group-division links kept.
bool ParcourirServicesGEPDeMatiereEtDivision(std::uint32_t matiereGEP, std::uint8_t modalite,
                                             std::uint32_t divisionGEP,
                                             const std::function<bool()>& action);

// Walk actions that go on: the current service deleted; its number added to
// a sorted list.
bool SupprimerServiceGEPCourantParAction();
bool AjouterServiceGEPCourantALaListe(TListeNumeros& liste);

void Initialiser();
void Finaliser();

}  // namespace WinServiceGEP
}  // namespace zem
