#pragma once
// The links between the records of the base and the records imported from
// the national management system that stand for them (correspondences), and
// the rules that make and undo them:
//   subject  -> RELATIONMATIEREMATIEREGEP record (one per establishment);
//   teacher  -> RELATIONPROFESSEURPROFESSEURGEP record (one to one);
//   class    -> the class's DivisionGEP, a part of class its own DivisionGEP;
//   group    -> the group's GroupeGEP (several groups may share one);
//   course   -> RELATIONCOURSSERVICEGEP records (many to many).
// An imported record is marked processed (Traite) when a link to it is made,
// and marked not processed only when its last link goes: a service while a
// course still implements it, a GEP group while a group still holds it, a
// GEP teacher or subject while a record of the base is still linked to it
// all stay processed.
//
// Every operation works on the current base and on the current records of
// the tables it names, and keeps the positions of the tables it walks. The
// user is reached through the message box only; the choice of an imported
// record goes through a hook that the screens install.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "model/resources/WinRessource.h"
#include "store/Traces.h"

namespace zem {
struct TMatiereGEP;
}

namespace zem::WinGEP {

// What a chooser offers.
enum class TChoixGEP : std::uint8_t {
  Matiere,                 // the GEP subjects, with a none row
  Professeur,              // the GEP teachers, with a none row
  Classe,                  // the GEP divisions that are not parts, with a none row
  Groupe,                  // the GEP groups compatible with the current group, with a none row
  MatiereSansEquivalent,   // the GEP subjects no subject stands for, no none row, no filter
};

struct TServices {
  // The choice of an imported record of the establishment; true when
  // validated, `choix` then the record chosen (0: the none row). Absent:
  // nothing is chosen.
  std::function<bool(TChoixGEP genre, std::uint32_t etablissement, std::uint32_t& choix)>
      ChoisirRessourceGEP;
  // After a choice: the list of that kind sorted again when it is sorted
  // by one of its imported columns (the subjects always), and the current
  // display's form refreshed (the list that offered the choice draws its
  // own rows). Absent: so done through the lists' sorts and the display of
  // the main window.
  std::function<void(TChoixGEP genre)> RafraichirListe;
  // A subject added or replaced from an imported one (made extracted when
  // added, before): selected alone in the subjects list, and the list
  // re-sorted. Absent: so done by the subjects list's rules.
  std::function<void(std::uint32_t matiere, bool ajoutee)> SelectionnerMatiere;
  // Two groups identified as one, the first kept (the identification of
  // groups, with its own checks and messages), and the group kept then
  // selected alone in the groups list. Absent: so done by the
  // identification of groups over the whole year.
  std::function<void(std::uint32_t groupe, std::uint32_t autre)> IdentifierGroupes;
  // When some assigned students could not join a part shared in a group:
  // the keyed confirmation dialog, and on its Oui the groups shown with
  // their students (installed by the groups screen's module). Absent: the
  // plain message is shown instead.
  std::function<void(const TListeNumeros& groupesPartages)> ProposerExtractionGroupes;
};
inline TServices Services;

// A base subject stands already for the GEP subject: one of the same code,
// or of its label (the long one when the short one is empty). Positions kept.
bool MatiereGEPAvecEquivalent(const TMatiereGEP& m);

// ---- Removal of links

// The current course's links to the imported services. Nothing for a base
// without that table or for a class-council session. A service keeps its
// processed mark while another course still implements it. The group name
// of the course's only teacher goes with the link of a group service of that
// name.
void SupprimerCorrespondanceCours();
// The current subject's link in the establishment; the election modality of
// its courses brought up to date.
void SupprimerCorrespondanceMatiere(std::uint32_t etablissement);
// The current teacher's link in the establishment.
void SupprimerCorrespondanceProfesseur(std::uint32_t etablissement);
// The current class's link, with those of the groups holding it and of its
// parts.
void SupprimerCorrespondanceClasse();
// A visited resource's link (group, class or part), unless a class or part
// is still held by a group other than `groupeProtege`; the links of its
// courses go with it. Goes on (false), as a walk's action.
bool SupprimerCorrespondanceRessource(TInfosRessourceParcourue& infos,
                                      std::uint32_t groupeProtege = 0);

// ---- Making links

// The current subject linked to a GEP subject in the establishment (0: its
// link removed). True when a link was made.
bool MettreEnCorrespondanceMatiere(std::uint32_t etablissement, std::uint32_t matiereGEP);
bool ChoisirCorrespondanceMatiere(std::uint32_t etablissement);
// A subject added (`ajouter`) or the current one replaced from a GEP subject
// of the establishment no subject stands for. False when nothing was done.
bool AjouterOuRemplacerParMatiereGEP(bool ajouter, std::uint32_t etablissement);
// The current teacher linked to the current GEP teacher, which leaves any
// other teacher. A GEP teacher the teacher leaves loses its processed mark
// once it has no link left.
bool MettreEnCorrespondanceProfesseur(std::uint32_t etablissement);
bool ChoisirCorrespondanceProfesseur(std::uint32_t etablissement);
// The current class linked to the current GEP division (not a part), which
// leaves any other class; the students without class of that division join
// the class.
bool MettreEnCorrespondanceClasse();
bool ChoisirCorrespondanceClasse(std::uint32_t etablissement);

// ---- Courses and services

// The election modality of the current subject's courses from the GEP
// formations of their classes: the lowest modality of the subject's GEP
// subject in the first formation that has it; none when none has it.
void MettreAJourModaliteCoursDeMatiere(std::uint32_t etablissement);
// The current course does not fit the formations of its classes: from the
// imported formations (`depuisGEP`), from the base's own, or as the base's
// preference says when absent.
bool CoursCourantNonConformeAuxMEFS(std::optional<bool> depuisGEP = std::nullopt);
// The ranks (in name order) of the divisions of the current GEP service
// (those of its group, a part given as its division), added to a sorted
// list.
void AjouterDivisionsDuServiceGEP(TListeNumeros& liste);

// ---- Groups

// Give the base group the name of its GEP group when linking (false at
// start); assign the GEP group's students to the group's parts (true).
inline bool OptionNommerGroupes = false;
inline bool OptionAffecterEleves = true;
// The students option is on and the base holds GEP students of groups.
bool AffectationAutomatiqueEleves();

// The group is compatible with the GEP group: as many components as the GEP
// group has divisions, and each component (class or part) matching one of
// them, through its own division, its class's or the mother division of a
// part. Nothing is written.
bool GroupeCompatibleAvecGroupeGEP(std::uint32_t groupe, std::uint32_t groupeGEP);
bool GroupeCourantCompatibleAvecGroupeGEPCourant();
// Compatible, and every group already linked to the GEP group can take the
// group's courses (it is in them already, or free at their places).
bool GroupeGEPCompatible(std::uint32_t groupeGEP, std::uint32_t groupe);
bool CoursCompatiblesAvecGroupesDuGroupeGEP(std::uint32_t groupeGEP, std::uint32_t groupe);
bool AucunGroupeGEPCompatible(std::uint32_t groupe, std::uint32_t etablissement);
bool TousGroupesEnCorrespondance(const TListeNumeros& groupes);

// The current group's link, with its parts' (a class or part held by another
// group keeps its own); with `confirmer`, after the user's Oui. A GEP group
// keeps its processed mark while another group holds it.
void SupprimerCorrespondanceGroupe(bool confirmer);
// After a change of the group's components: its link goes, unasked, when the
// group no longer matches its GEP group.
void VerifierCorrespondanceGroupe(std::uint32_t groupe);
// The chooser of the current group's GEP group, then the linking.
bool ChoisirCorrespondanceGroupe(std::uint32_t etablissement);
// The current group linked to the current GEP group, with the confirmations,
// the merge offered when another group holds it, and the renaming under the
// naming option. When the user declines the merge and confirms the link,
// both groups share the GEP group.
void EtablirCorrespondanceGroupe();
// The linking itself; false when the group keeps another link.
bool MettreEnCorrespondanceGroupeCourant();
// Every group without link whose name is that of a GEP group of the
// establishment held by no group, linked when it matches it; the number of
// those that did not match told.
void EtablirCorrespondancesAutomatiquesGroupes(std::uint32_t etablissement);
// The students of each group's GEP group put in its parts of their class.
void AffecterElevesGroupes(const TListeNumeros& groupes);

void Initialiser();
void Finaliser();

}  // namespace zem::WinGEP
