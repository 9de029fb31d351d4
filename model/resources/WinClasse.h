#pragma once
// The classes (table CLASSE): the divisions of the school, with their name
// (unique, case ignored), a free text, their headcount, the limits of their
// daily and half-day work, their calendar (CALENDRIER, 0 for none), level
// (NIVEAU, 0 for none), two principal teachers (PROFESSEUR, the default
// teacher for none; the second is the default teacher whenever the first
// is), the GEP division they come from (DIVISIONGEP, 0 for none) and their
// establishment (ETABLISSEMENT). A class is the resource of genre 2; its
// parts (PARTIEDECLASSE) and partitions (PARTITION) hang under it, and groups
// take it as a component (RELATIONGROUPECOMPOSANTE).
//
// The default class, with an empty name, is always there: it cannot be
// deleted unless forced, and its name, texts and limits do not change.
//
//   File record (136 bytes): Ident 0, Nom 4 (1 + 16), Infos 21 (1 + 40),
//   Effectif 64, TravailEnDemiJournee 68, MaxHeuresParJour 72,
//   MaxHeuresMatin 76, MaxHeuresApresMidi 80, MaxMatinsTravailles 84,
//   MaxApresMidisTravailles 88, Idents of Calendrier 92, Niveau 96,
//   ProfPrincipal 100, ProfPrincipal2 104, DivisionGEP 108, NomDivisionGEP
//   112 (1 + 16), Ident of Etablissement 132. Files before version 11: 132
//   bytes, without the establishment (the main establishment is taken).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

class TArrayOfCardinal;
struct TListeNumeros;

struct TClasse {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<16> Nom;
  ShortString<40> Infos;
  std::int32_t Effectif;  // 0: not given
  bool TravailEnDemiJournee;
  // Grid places; 0: no limit.
  std::uint32_t MaxHeuresParJour;
  std::uint32_t MaxHeuresMatin;
  std::uint32_t MaxHeuresApresMidi;
  // 8: no limit.
  std::int32_t MaxMatinsTravailles;
  std::int32_t MaxApresMidisTravailles;
  std::uint32_t Calendrier;  // 0: none
  std::uint32_t Niveau;      // 0: none
  std::uint32_t ProfPrincipal;
  std::uint32_t ProfPrincipal2;
  std::uint32_t DivisionGEP;  // 0: none
  ShortString<16> NomDivisionGEP;
  // Working values, not stored: the weighted occupation (minutes), computed
  // elsewhere; the class belongs to the extraction of the class lists.
  std::int32_t OccupationPonderee;
  bool EstExtraite;
  std::uint32_t Etablissement;
};

namespace WinClasse {

inline constexpr const char* NomTable = "CLASSE";
inline constexpr std::uint8_t CodeTable = 0x15;
inline constexpr std::uint32_t TailleFichier = 136;
inline constexpr std::uint32_t TailleAvantVersion11 = 132;
// Indexes: 3 Nom (unique); 4 the extracted first, then by name; 5 the GEP
// division.
inline constexpr std::uint32_t IndexNom = 3, IndexExtraites = 4, IndexDivisionGEP = 5;
// Setters (command codes 0x801502nn; a by-list variant under nn + 1).
inline constexpr std::uint8_t ChampNom = 0x00, ChampInfos = 0x02, ChampEffectif = 0x04,
                              ChampTravailEnDemiJournee = 0x06, ChampMaxHeuresParJour = 0x08,
                              ChampMaxHeuresMatin = 0x0A, ChampMaxHeuresApresMidi = 0x0C,
                              ChampMaxMatinsTravailles = 0x0E, ChampMaxApresMidisTravailles = 0x10,
                              ChampCalendrier = 0x12, ChampNiveau = 0x14, ChampProfPrincipal = 0x16,
                              ChampProfPrincipal2 = 0x18, ChampDivisionGEP = 0x1A,
                              ChampNomDivisionGEP = 0x1C, ChampEtablissement = 0x1E;
// Dump fields (3 to 19).
inline constexpr int DecrireNom = 3, DecrireInfos = 4, DecrireEffectif = 5, DecrireCalendrier = 11,
                     DecrireNiveau = 12, DecrireProfPrincipal = 13, DecrireProfPrincipal2 = 14,
                     DecrireDivisionGEP = 15, DecrireNomDivisionGEP = 16,
                     DecrireOccupationPonderee = 17, DecrireEstExtraite = 18,
                     DecrireEtablissement = 19;
// Usage bits of the table's own (the others are declared by the tables
// that refer to a class: 4 its parts, 5 its partitions, 14 a group it is a
// component of...): a partition of the class in use, a part of it in use.
inline constexpr int BitPartitionUtilisee = 19, BitPartieUtilisee = 20;

// The common pattern: DeclarerTableClasse, CreerClasseParDefaut,
// AllerALaClasseParDefaut, NumeroClasseParDefaut, EstClasseParDefaut,
// AllerALaClasseDIdent, IdentClasse, NumeroClasseDIdent, ExisteClasse,
// NombreDeClasses, ParcourirClasses, AppliquerAuxClasses,
// InsererClasseCourante, SupprimerClasseCourante (the default class only when
// forced), SupprimerClasses, UtilisationsClasseCourante,
// VerifierClasseParDefaut, VerifierClasseCourante (calendar, level, the two
// principal teachers, GEP division, establishment), VerifierTableClasse,
// DecrireClasse, FusionnerClasses...
ZEM_ROUTINES_TABLE(TClasse, Classe, Classes, ALaClasse, DeClasses, Courante, Classe);

ZEM_CHAMP_TABLE(Nom, Classe, Courante);
ZEM_CHAMP_TABLE(Infos, Classe, Courante);
ZEM_CHAMP_TABLE(Effectif, Classe, Courante);
ZEM_CHAMP_TABLE(TravailEnDemiJournee, Classe, Courante);
ZEM_CHAMP_TABLE(MaxHeuresParJour, Classe, Courante);
ZEM_CHAMP_TABLE(MaxHeuresMatin, Classe, Courante);
ZEM_CHAMP_TABLE(MaxHeuresApresMidi, Classe, Courante);
ZEM_CHAMP_TABLE(MaxMatinsTravailles, Classe, Courante);
ZEM_CHAMP_TABLE(MaxApresMidisTravailles, Classe, Courante);
ZEM_CHAMP_TABLE(Calendrier, Classe, Courante);
ZEM_CHAMP_TABLE(DivisionGEP, Classe, Courante);
// NomDivisionGEPClasseCourante and NomDivisionGEPClasse.
ZEM_CHAMP_TABLE(NomDivisionGEP, Classe, Courante);
ZEM_CHAMP_TABLE(OccupationPonderee, Classe, Courante);

// The setters (refused on the default class, except the calendar, level,
// principal teachers, GEP division and establishment). The maxima of a day
// and of its halves keep in step: a day maximum lowers the halves above it,
// a half is lowered to the day maximum. The first principal teacher set to
// the default teacher (or to the second) takes the second, which becomes the
// default teacher; the second given while the first is the default teacher
// goes to the first. A GEP division also gives its name and, to a class of
// no headcount, its headcount; the groups of the class then bring their
// contract in step.
ZEM_MODIFIER_TABLE(Nom, Classe, Courante, ChampNom);
ZEM_MODIFIER_TABLE(Infos, Classe, Courante, ChampInfos);
ZEM_MODIFIER_LISTE_TABLE(Infos, Classes, ChampInfos);
ZEM_MODIFIER_TABLE(Effectif, Classe, Courante, ChampEffectif);
ZEM_MODIFIER_LISTE_TABLE(Effectif, Classes, ChampEffectif);
ZEM_MODIFIER_TABLE(TravailEnDemiJournee, Classe, Courante, ChampTravailEnDemiJournee);
ZEM_MODIFIER_TABLE(MaxHeuresParJour, Classe, Courante, ChampMaxHeuresParJour);
ZEM_MODIFIER_TABLE(MaxHeuresMatin, Classe, Courante, ChampMaxHeuresMatin);
ZEM_MODIFIER_TABLE(MaxHeuresApresMidi, Classe, Courante, ChampMaxHeuresApresMidi);
ZEM_MODIFIER_TABLE(MaxMatinsTravailles, Classe, Courante, ChampMaxMatinsTravailles);
ZEM_MODIFIER_TABLE(MaxApresMidisTravailles, Classe, Courante, ChampMaxApresMidisTravailles);
ZEM_MODIFIER_TABLE(Calendrier, Classe, Courante, ChampCalendrier);
ZEM_MODIFIER_LISTE_TABLE(Calendrier, Classes, ChampCalendrier);
ZEM_MODIFIER_TABLE(ProfPrincipal, Classe, Courante, ChampProfPrincipal);
ZEM_MODIFIER_TABLE(ProfPrincipal2, Classe, Courante, ChampProfPrincipal2);
ZEM_MODIFIER_TABLE(DivisionGEP, Classe, Courante, ChampDivisionGEP);
ZEM_MODIFIER_TABLE(NomDivisionGEP, Classe, Courante, ChampNomDivisionGEP);
ZEM_MODIFIER_TABLE(Etablissement, Classe, Courante, ChampEtablissement);
ZEM_MODIFIER_LISTE_TABLE(Etablissement, Classes, ChampEtablissement);

ZEM_REFERENCE_TABLE(Calendrier, Calendrier, Classe, Classes, Courante);
ZEM_REFERENCE_TABLE(Niveau, Niveau, Classe, Classes, Courante);
ZEM_REFERENCE_TABLE(ProfPrincipal, ProfPrincipal, Classe, Classes, Courante);
ZEM_REFERENCE_TABLE(ProfPrincipal2, ProfPrincipal2, Classe, Classes, Courante);
ZEM_REFERENCE_TABLE(DivisionGEP, DivisionGEP, Classe, Classes, Courante);
ZEM_REFERENCE_TABLE(Etablissement, Etablissement, Classe, Classes, Courante);

// The level of the current class (0 or a level, else false); an unchanged
// level answers true and writes nothing. With `deplacerGroupes`, every group
// holding the class or one of its parts whose level was the class's old one
// takes the new one.
bool ModifierNiveauClasseCourante(std::uint32_t niveau, bool deplacerGroupes);
bool ModifierNiveauClasse(std::uint32_t numero, std::uint32_t niveau, bool deplacerGroupes);

// A new class (name cut to 16), current when made; false when a class of
// that name exists (case ignored). Its level is the one the level table
// derives from its name (WinGroupe::Services.NiveauDuNom).
bool CreerClasse(std::string_view nom);
// Deletes every class but the default one, then makes sure it is there.
bool SupprimerToutesLesClasses();

// Lookups.
bool AllerALaClasseDeNom(std::string_view nom);
bool AllerALaClasseDeDivisionGEP(std::uint32_t divisionGEP);
// Some class has that GEP division name (letter case counts).
bool ExisteClasseDeNomDivisionGEP(std::string_view nom);

// Walks (record order unless an index is given; position kept; the action
// may delete the class it visits).
bool ParcourirClassesDuCalendrier(std::uint32_t calendrier, const std::function<bool()>& action);
bool ParcourirClassesDuCalendrierCourant(const std::function<bool()>& action);
bool ParcourirClassesDuNiveau(std::uint32_t niveau, std::uint32_t index,
                              const std::function<bool()>& action);
bool ParcourirClassesDuNiveauCourant(const std::function<bool()>& action);
std::uint32_t NombreDeClassesDuNiveau(std::uint32_t niveau);
// The classes of a level added in name order; false when no array is given.
bool ClassesDuNiveau(std::uint32_t niveau, TArrayOfCardinal* classes);
bool ParcourirClassesDuProfPrincipal(std::uint32_t professeur, const std::function<bool()>& action);
bool ParcourirClassesDuProfPrincipal2(std::uint32_t professeur,
                                      const std::function<bool()>& action);
bool ParcourirClassesDuProfPrincipalCourant(const std::function<bool()>& action);
bool ParcourirClassesDuProfPrincipal2Courant(const std::function<bool()>& action);
// The classes where the teacher is either principal teacher, in name order.
bool ParcourirClassesDuProfesseurPrincipal(std::uint32_t professeur,
                                           const std::function<bool()>& action);
bool ParcourirClassesDuProfesseurPrincipalCourant(const std::function<bool()>& action);
bool ParcourirClassesDeLaDivisionGEP(std::uint32_t divisionGEP,
                                     const std::function<bool()>& action);
bool ParcourirClassesDeLaDivisionGEPCourante(const std::function<bool()>& action);

// Walk actions on a sorted list (they answer false): the current class's
// number; its rank in name order; its principal teachers other than the
// default teacher (none when the first is the default teacher).
bool AjouterClasseCourante(TListeNumeros& liste);
bool AjouterRangClasseCourante(TListeNumeros& liste);
bool AjouterProfsPrincipauxClasseCourante(TListeNumeros& liste);
// For each class of the list, the classes that the teaching courses of the
// class and of its parts reach, added to the result.
void AjouterClassesDesCoursDesClasses(const TListeNumeros& classes, TListeNumeros& resultat);
// Some teaching course of the class or of its parts would not fit the weeks
// of that calendar; the class's position kept.
bool ClasseToucheeParCalendrier(std::uint32_t classe, std::uint32_t calendrier);

bool ClasseCouranteAUnNiveau();
bool ClasseAUnNiveau(std::uint32_t numero);
bool EstProfPrincipalDeLaClasse(std::uint32_t classe, std::uint32_t professeur);
std::uint32_t NumeroNiveauClasse(std::uint32_t numero);
// Walk action: keeps in `niveau` the largest level of the classes visited.
bool PlusGrandNiveauDeClasse(std::uint32_t& niveau);
// Walk action: a visited class other than the default class whose calendar
// is `ancien` takes `nouveau`.
bool RemplacerCalendrierClasseVisitee(std::uint32_t ancien, std::uint32_t nouveau);

// Texts of the current class (empty when there is none): the headcount
// ("-" for 0), the maxima as hours ("*" for no limit), the half-days ("*"
// for 8), the labels of its calendar, level, principal teachers (name after
// the civility), establishment, and its weighted occupation as a duration.
std::string TexteEffectifClasseCourante();
std::string TexteDureeClasse(std::uint32_t places);
std::string TexteMaxHeuresParJourClasseCourante();
std::string TexteMaxHeuresMatinClasseCourante();
std::string TexteMaxHeuresApresMidiClasseCourante();
std::string TexteMaxHeuresClasseCourante();
std::string TexteMaxMatinsTravaillesClasseCourante();
std::string TexteMaxApresMidisTravaillesClasseCourante();
std::string TexteMaxDemiJourneesClasseCourante();
std::string LibelleCalendrierClasseCourante();
std::string NiveauClasseCourante();
std::string NiveauClasse(std::uint32_t numero);
std::string ProfPrincipalClasseCourante();
std::string ProfPrincipalClasse(std::uint32_t numero);
std::string ProfPrincipal2ClasseCourante();
std::string ProfPrincipal2Classe(std::uint32_t numero);
std::string ProfsPrincipauxClasseCourante(std::string_view separateur);
int NombreDeProfsPrincipauxClasseCourante();
std::string TexteOccupationPondereeClasseCourante();
std::string EtablissementClasseCourante();

// After an old-format base is read: the calendar, level and GEP division of
// every class, read as places in the old file, become the records standing
// for them (0 when there is none).
void CorrigerReferencesClasses();

// Services of other parts of the program, set by them as they are built.
struct TServices {
  // After the level of the current class changed: the forecast values of
  // its forecast services recomputed.
  std::function<void()> ApresChangementNiveau;
  // The class a record of the old resource table of an old-format file
  // stands for (its place in that table); 0 for none or another resource.
  std::function<std::uint32_t(std::uint32_t rang)> ClasseDeRessourceAncienne;
  // The class councils of a class deleted (with their courses), before its
  // links to courses go.
  std::function<void(std::uint32_t classe)> SupprimerConseilsDeClasse;
};
inline TServices Services;

void Initialiser();
void Finaliser();

}  // namespace WinClasse
}  // namespace zem
