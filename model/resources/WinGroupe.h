#pragma once
// The groups (table GROUPE): students taught together across classes or
// parts of classes. The classes and parts a group is made of are its
// components, links of the table RELATIONGROUPECOMPOSANTE; the record holds
// the group's name (unique, case ignored), headcount, level (NIVEAU, 0 for
// none), the GEP group it comes from (GROUPEGEP, 0 for none, with a copy of
// its name) and its contract (CONTRAT), which a private establishment built
// from STS-Web keeps in step with the GEP divisions of the group's classes.
// A group is the resource of genre 1.
//
// The default group, with an empty name, is always there: it cannot be
// deleted unless forced, and its name, headcount and flags do not change.
//
//   File record (64 bytes): Ident 0, Nom 4 (1 + 16), Effectif 24,
//   CreeParRepartition 28, Idents of Niveau 32 and GroupeGEP 36,
//   NomGroupeGEP 40 (1 + 16), Ident of Contrat 60. Files before version
//   11.0.1.0: 60 bytes, without the contract (the default one is taken).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TListeNumeros;

struct TGroupe {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<16> Nom;
  std::int32_t Effectif;  // 0: not given
  bool CreeParRepartition;
  std::uint32_t Niveau;     // 0: none
  std::uint32_t GroupeGEP;  // 0: none
  ShortString<16> NomGroupeGEP;
  // Working values, not stored: the weighted occupation (minutes); the
  // group belongs to the extraction of the group lists.
  std::int32_t OccupationPonderee;
  bool EstExtrait;
  std::uint32_t Contrat;
};

namespace WinGroupe {

inline constexpr const char* NomTable = "GROUPE";
inline constexpr std::uint8_t CodeTable = 0x14;
inline constexpr std::uint32_t TailleFichier = 64;
inline constexpr std::uint32_t TailleAvantVersion1101 = 60;
// Indexes: 3 Nom (unique); 4 the extracted first, then by name; 5 the GEP group.
inline constexpr std::uint32_t IndexNom = 3, IndexExtraits = 4, IndexGroupeGEP = 5;
// Setters (command codes 0x801402nn).
inline constexpr std::uint8_t ChampNom = 0x00, ChampEffectif = 0x02, ChampCreeParRepartition = 0x04,
                              ChampNiveau = 0x06, ChampGroupeGEP = 0x08, ChampNomGroupeGEP = 0x0A,
                              ChampContrat = 0x0C;
// Dump fields (3 to 11).
inline constexpr int DecrireNom = 3, DecrireEffectif = 4, DecrireCreeParRepartition = 5,
                     DecrireNiveau = 6, DecrireGroupeGEP = 7, DecrireNomGroupeGEP = 8,
                     DecrireOccupationPonderee = 9, DecrireEstExtrait = 10, DecrireContrat = 11;
// The genres of the components of a group.
inline constexpr std::uint8_t GenreClasse = 2, GenrePartie = 3;

// The common pattern: DeclarerTableGroupe, CreerGroupesParDefaut,
// AllerAuGroupeParDefaut, NumeroGroupeParDefaut, AllerAuGroupeDIdent,
// IdentGroupe, ExisteGroupe, NombreDeGroupes, ParcourirGroupes,
// AppliquerAuxGroupes, InsererGroupeCourant, SupprimerGroupeCourant (the
// default group only when forced), SupprimerGroupe, SupprimerGroupes,
// UtilisationsGroupeCourant, VerifierGroupesParDefaut, VerifierGroupeCourant
// (level, GEP group, contract), VerifierTableGroupe, DecrireGroupe,
// FusionnerGroupes...
ZEM_ROUTINES_TABLE(TGroupe, Groupe, Groupes, AuGroupe, DeGroupes, Courant, Groupes);
ZEM_CHAMP_TABLE(Nom, Groupe, Courant);
ZEM_CHAMP_TABLE(Effectif, Groupe, Courant);
ZEM_CHAMP_TABLE(CreeParRepartition, Groupe, Courant);
ZEM_CHAMP_TABLE(GroupeGEP, Groupe, Courant);
ZEM_CHAMP_TABLE(NomGroupeGEP, Groupe, Courant);
ZEM_CHAMP_TABLE(OccupationPonderee, Groupe, Courant);
ZEM_CHAMP_TABLE(Contrat, Groupe, Courant);
// The setters (refused on the default group, except the level, the GEP
// group and the contract). A GEP group also gives its name (empty for none).
ZEM_MODIFIER_TABLE(Nom, Groupe, Courant, ChampNom);
ZEM_MODIFIER_TABLE(Effectif, Groupe, Courant, ChampEffectif);
ZEM_MODIFIER_LISTE_TABLE(Effectif, Groupes, ChampEffectif);
ZEM_MODIFIER_TABLE(CreeParRepartition, Groupe, Courant, ChampCreeParRepartition);
ZEM_MODIFIER_TABLE(Niveau, Groupe, Courant, ChampNiveau);
ZEM_MODIFIER_TABLE(GroupeGEP, Groupe, Courant, ChampGroupeGEP);
ZEM_MODIFIER_TABLE(NomGroupeGEP, Groupe, Courant, ChampNomGroupeGEP);
ZEM_MODIFIER_TABLE(Contrat, Groupe, Courant, ChampContrat);
ZEM_REFERENCE_TABLE(Niveau, Niveau, Groupe, Groupes, Courant);
ZEM_REFERENCE_TABLE(GroupeGEP, GroupeGEP, Groupe, Groupes, Courant);

// A new group (name cut to 16), current when made, extracted unless it is
// the default group, of the level that the level table derives from the
// first level's name; false when a group of that name exists (case
// ignored).
bool CreerGroupe(std::string_view nom);
bool AllerAuGroupeDeNom(std::string_view nom);
bool AllerAuGroupeDeGroupeGEP(std::uint32_t groupeGEP);

// Walks (record order, position kept).
bool ParcourirGroupesDuNiveau(std::uint32_t niveau, const std::function<bool()>& action);
bool ParcourirGroupesDuNiveauCourant(const std::function<bool()>& action);
bool ParcourirGroupesDuGroupeGEP(std::uint32_t groupeGEP, const std::function<bool()>& action);
bool ParcourirGroupesDuGroupeGEPCourant(const std::function<bool()>& action);
std::uint32_t NombreDeGroupesDuGroupeGEPCourant();
// Walk actions (they answer false): the current group's number or its rank
// in name order added to a sorted list; its name appended to a text after
// ", " when the text is not empty; its GEP group taken away.
bool AjouterGroupeCourant(TListeNumeros& liste);
bool AjouterRangGroupeCourant(TListeNumeros& liste);
bool AjouterNomGroupeCourantAuTexte(std::string& texte);
bool RetirerGroupeGEPGroupeCourant();

// The components of the current group are exactly these classes and parts
// (each list sorted).
bool ComposantesDuGroupeCourantEgales(const std::vector<std::uint32_t>& classes,
                                      const std::vector<std::uint32_t>& parties);
// For a visited group other than `exclu`, its components given to the
// action (genre, number), until it answers true.
bool VisiterComposantesDAutreGroupe(std::uint8_t genre, std::uint32_t numero, std::uint32_t exclu,
                                    const std::function<bool(std::uint8_t, std::uint32_t)>& action);
// Every class the current group reaches belongs to the current
// establishment; a group that reaches no class answers the negation of
// `sansClasse`.
bool ToutesLesClassesDuGroupeCourantDansEtablissementCourant(bool sansClasse);
bool UneClasseDuGroupeCourantDansEtablissement(std::uint32_t etablissement);
// The same for a group by number, which becomes current; false for a
// number that is not a group.
bool GroupeDeLEtablissement(std::uint32_t groupe, std::uint32_t etablissement);
// The group's level set to the highest level of the classes it reaches,
// from 1 up.
bool AppliquerNiveauDesClassesAuGroupeCourant();
// The walk action of a change of a class's level: a visited group of the
// old level takes the new one; and the walk over the groups holding the
// current class (genre 2) or part (genre 3).
bool ReporterNiveauSurGroupeVisite(std::uint32_t ancien, std::uint32_t nouveau);
void ReporterNiveauSurGroupesDeLaComposanteCourante(std::uint8_t genre, std::uint32_t ancien,
                                                    std::uint32_t nouveau);

// The contract of a group against the GEP divisions of its classes: the
// contract computed from them (the default one when a class has no
// division, or two divisions differ), and whether the group's contract
// stands with it.
bool ContratGroupeCourantCoherent(std::uint32_t& calcule);
bool ContratGroupeCourantEstDeCode3();
// Where the main establishment keeps its groups' contracts in step: the
// group's contract made the computed one when it does not stand; the same
// for the groups holding a class or one of its parts.
void ActualiserContratGroupeCourant();
void ActualiserContratsGroupesDeLaClasse(std::uint32_t classe);
bool VerifierContratGroupeCourant(bool corriger, bool signaler);
bool VerifierContratsGroupes(bool corriger, bool signaler);

// Texts of the current group.
std::string TexteEffectifGroupeCourant();
std::string TexteCreeParRepartitionGroupeCourant();
std::string NiveauGroupeCourant();
std::string TexteOccupationPondereeGroupeCourant();

// After an old-format base is read: the level and GEP group of every group,
// read as places in the old file, become the records standing for them
// (none when there is none).
void CorrigerReferencesGroupes();

// What other tables do for the groups: whether the contracts are kept in
// step is the establishments' (the hook's default, which tests may
// replace); the contract of code "3" is the contracts table's; the others
// are set by their parts of the program as they are built.
struct TServices {
  // The components of a group, classes first, each made current in its
  // table and given with its genre, until the action answers true.
  // The classes a group reaches (its classes and those of its parts), each
  // once, made current, until the action answers true.
  // The groups having a class (2) or a part (3) as a component, each made
  // current, until the action answers true.
  // The main establishment was built from STS-Web and is private: the
  // groups keep their contract in step with their classes.
  std::function<bool()> ContratsSuivis;
  // The level that the level table derives from a name (0: none).
  std::function<std::uint32_t(std::string_view nom)> NiveauDuNom;
  // The contract of a GEP division; the contract whose code is "3" (0 for
  // none).
  std::function<std::uint32_t(std::uint32_t division)> ContratDivisionGEP;
  std::function<std::uint32_t()> ContratDeCode3;
};
inline TServices Services;

void Initialiser();
void Finaliser();

}  // namespace WinGroupe
}  // namespace zem
