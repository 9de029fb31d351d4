#pragma once
// The people and rooms of the selected councils changed from the councils
// window: a president, teachers, student and parent delegates, other
// participants or rooms added to every selected council, one replaced by
// another, or removed. Council by council, a newcomer busy at the
// council's time (another placed council of the session overlapping it) is
// refused there, and the councils that refused are named to the user in
// one message once the others are changed.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zem::WinEdCns {

// The sections of the councils window's rows (their kinds).
inline constexpr std::uint8_t SectionPresident = 0, SectionProfesseurs = 2, SectionEleves = 4,
                              SectionParents = 5, SectionAutres = 6, SectionSalles = 7;
inline constexpr std::uint8_t Aucun = 0xFF;
// The participant kind of a section (1 to 4), the resource genre (0 a
// teacher, 4 a room); Aucun where it has none.
std::uint8_t GenreParticipantDeSection(std::uint8_t section);
std::uint8_t GenreRessourceDeSection(std::uint8_t section);

// ---- Occupation of a newcomer at a council's time. A council whose course
// is not placed never makes anyone busy; two councils overlap when their
// [Place, Place + Duree) meet.
// The president presides another placed council of the session that
// overlaps (the council itself counts when he presides it already).
bool PresidentOccupe(std::uint32_t president, std::uint32_t conseil);
// The teacher or room sits in another placed council of the session that
// overlaps.
bool RessourceOccupee(std::uint8_t genre, std::uint32_t ressource, std::uint32_t conseil);
// The delegate or other participant is convened to another placed council
// of the session that overlaps.
bool ParticipantConvoqueOccupe(std::uint8_t genre, std::uint32_t participant,
                               std::uint32_t conseil);

// ---- The chooser of presidents and participants (sections 0, 4, 5, 6)
// A person drawn in green: free at the time of every selected council
// (else red).
bool LibrePourLesConseils(std::uint8_t section, std::uint32_t participant,
                          const std::vector<std::uint32_t>& conseils);
// Valider is enabled: never without a row chosen or in consultation; for
// presidents when the first chosen is free for every council; for other
// participants always; else when one chosen is free for at least one
// council.
bool ValiderPermis(std::uint8_t section, const std::vector<std::uint32_t>& choisis,
                   const std::vector<std::uint32_t>& conseils, bool consultation);

// The chosen people of the chooser deleted: a president who presides a
// council, a delegate or other participant convened to one, is kept and
// the user told (named when alone); the free ones are deleted with their
// convocations and unavailabilities after the question (naming the one
// free). True when someone was deleted.
bool SupprimerChoisis(std::uint8_t section, const std::vector<std::uint32_t>& choisis);

// One change: its section, whether it adds (a kind's header row was
// activated) or replaces `Remplace`, and how many councils are selected.
struct TEdition {
  std::uint8_t Section = SectionPresident;
  bool Ajout = true;
  std::uint32_t Remplace = 0;
  std::size_t NombreConseils = 1;
};

// What one council makes of a change.
enum class TIssue : std::uint8_t { Fait, Occupe, RienARemplacer };
// The president (0: none) of the council; an added president replaces the
// one the council has.
TIssue AffecterPresidentConseil(const TEdition& e, std::uint32_t conseil, std::uint32_t president);
// A delegate or other participant (0: none) convened; other participants
// are never refused for being busy.
TIssue AffecterParticipantConseil(const TEdition& e, std::uint32_t conseil,
                                  std::uint32_t participant);
// A teacher or room (0: none) linked to the council's course every week; a
// room added to several councils replaces the first room a council has.
TIssue AffecterRessourceConseil(const TEdition& e, std::uint32_t conseil, std::uint32_t ressource);

// ---- The changes of the selected councils, as the window asks them
struct TResultat {
  bool Accepte = false;                  // the user answered yes
  std::vector<std::uint32_t> Modifies;   // the councils changed
  std::vector<std::uint32_t> Occupes;    // those that refused a busy newcomer
  std::vector<std::uint32_t> Depositionnes;  // those unplaced by the change
};
// The parent delegates of the guardians chosen in the parents' chooser
// (a base that manages its students): each guardian's delegate, made from
// the guardian when he has none yet; in the guardians' order, a guardian
// whose delegate cannot be made left out.
std::vector<std::uint32_t> DeleguesDesResponsables(const std::vector<std::uint32_t>& responsables);

// The student delegates of the students chosen (a base that manages its
// students): each student's delegate, made in his class under his name
// (surname in capitals, first names) when he has none; a student without
// a class, or whose name his class's delegates already hold, left out.
std::vector<std::uint32_t> DeleguesDesEleves(const std::vector<std::uint32_t>& eleves);

// The chosen people (a president: the first only) given to each council,
// after the question (shown while confirmations are on).
TResultat AffecterParticipantsAuxConseils(const TEdition& e, const std::vector<std::uint32_t>& conseils,
                                          const std::vector<std::uint32_t>& choisis);
// The chosen teachers or rooms, after the question (none without councils).
TResultat AffecterRessourcesAuxConseils(const TEdition& e, const std::vector<std::uint32_t>& conseils,
                                        const std::vector<std::uint32_t>& choisis);
// A row's person or room removed from every council, after the question
// (always asked).
TResultat RetirerDesConseils(std::uint8_t section, std::uint32_t participant,
                             const std::vector<std::uint32_t>& conseils);

// A teacher's or room's row made compulsory (`obligatoire`) or optional in
// every selected council. A teacher made compulsory where that puts him in
// conflict with a council he is compulsory in at the same time, or with a
// priority course, needs the council unplaced: the user is asked (with
// several councils, whether to unplace them or leave them out), the
// councils unplaced are counted to him. Not accepted when he answers no.
TResultat BasculerObligationConseils(std::uint8_t section, std::uint32_t ressource, bool obligatoire,
                                     const std::vector<std::uint32_t>& conseils);
// The conflicts that need a council unplaced when a teacher is made
// compulsory in it.
inline constexpr std::uint8_t MasqueDepositionnement = 0x04 | 0x20;

// What the councils window does around each council changed (it takes the
// council out of its rubric and puts it back) and around a whole change
// (hides its side window, keeps the councils list's selection, redraws).
struct TServices {
  std::function<void(std::uint32_t conseil)> AvantConseil;
  std::function<void(std::uint32_t conseil)> ApresConseil;
  std::function<void()> AvantModification;
  std::function<void()> ApresModification;
  // The question with two choices (the teacher made compulsory unplacing
  // the councils that need it, or only where none is needed): true for
  // yes, `depositionner` preset and given back.
  std::function<bool(const std::string& titre, const std::string& message, const std::string& question,
                     const std::string& vrai, const std::string& faux, bool& depositionner)>
      ConfirmerChoix;
};
inline TServices Services;

void Initialiser();

}  // namespace zem::WinEdCns
