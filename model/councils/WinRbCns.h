#pragma once
// The councils rubric: for the councils selected in one session, who takes
// part in them (president, principal teacher, teachers, class, delegates,
// parents, others, room), and place by place over the session what keeps
// each of them busy: another council, a priority course in the way, an
// unavailability. The planning colours its cells and checks a drop from it;
// the councils window lists its rows. Every list that changes the selection
// of councils resets it on the session and adds the councils again.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace zem {

// The kinds of rows, in their order: president, principal teacher,
// teachers, class, student delegates, parents, others, room.
enum TGenreLigneConseil : std::uint8_t {
  LigneConseilPresident = 0,
  LigneConseilProfPrincipal = 1,
  LigneConseilProfesseurs = 2,
  LigneConseilClasse = 3,
  LigneConseilDelegues = 4,
  LigneConseilParents = 5,
  LigneConseilAutres = 6,
  LigneConseilSalle = 7,
};
inline constexpr int NombreGenresLigneConseil = 8;

// What a row's diagnostic of the tried range holds, place by place.
inline constexpr std::uint8_t DiagOccupe = 0x01, DiagOccupeVerrouille = 0x02,
                              DiagObligatoireAilleurs = 0x04, DiagIndisponible = 0x08,
                              DiagCoursPrioritaire = 0x20;
// The bits of a place's state: some selected council unavailable there,
// every one, some participant unavailable; below, the count of participants
// busy in another council.
inline constexpr std::uint32_t EtatConseilIndisponible = 1u << 30, EtatTousIndisponibles = 1u << 26,
                               EtatParticipantIndisponible = 1u << 28, EtatOccupes = 0xFFFFFF;

struct TLigneParticipant {
  std::uint32_t Participant = 0;  // 0 on a kind's header row
  std::uint8_t GenreLigne = 0;
  // The participant kind its unavailabilities are kept under (a convened
  // teacher, listed among the others, keeps the teacher's).
  std::uint8_t GenreParticipant = 0;
  std::int32_t NombreIndispensable = 0;
  std::int32_t NombreLiens = 0;
  // Per session place: the placed councils of the session there.
  std::vector<std::vector<std::uint32_t>> ConseilsParPlace;
  std::vector<bool> Indisponibilites;
  std::vector<bool> CoursPrioritaires;
  std::vector<std::uint8_t> DiagnosticPlaces;
};

struct TDonneesRubriqueConseils {
  std::int32_t DureeSelection = 0;
  std::int32_t DureeSelectionExtraite = 0;
  std::vector<std::uint32_t> ConseilsSelectionnes;  // sorted
  std::vector<TLigneParticipant> Lignes;            // by kind, each kind's header first
  std::array<std::int32_t, NombreGenresLigneConseil> DebutGenre{};
  std::array<std::int32_t, NombreGenresLigneConseil> NombreDuGenre{};
  std::uint32_t ClasseCourante = 0;
  std::uint32_t SessionRubrique = 0;
  std::int32_t NombrePlaces = 0;
  std::vector<std::uint32_t> EtatPlaces;
  // Only while exactly one council is selected.
  std::vector<std::uint8_t> DrapeauxPlaces;
  std::vector<std::int32_t> ProfesseursRouges, ProfesseursOranges;
  bool NbMaxDepasse = false;
};

namespace WinRbCns {

// A run of session places: the first and how many.
struct TPlage {
  std::int32_t Debut = 0;
  std::int32_t Nombre = 0;
};

// The one rubric of the program's selection of councils.
TDonneesRubriqueConseils& RubriqueConseils();

void ReinitialiserRubrique(TDonneesRubriqueConseils& d, std::uint32_t session);
void AjouterConseilRubrique(std::uint32_t conseil, bool recalculer, TDonneesRubriqueConseils& d);
void RetirerConseilRubrique(std::uint32_t conseil, bool recalculer, TDonneesRubriqueConseils& d);
// The current council added, the rubric first reset on its session unless
// `garder` (the councils already selected kept).
void AjouterConseilCourantRubrique(bool garder, bool recalculer, TDonneesRubriqueConseils& d);
void RecalculerRubrique(TDonneesRubriqueConseils& d);
// The diagnostic of every row over a tried range (one council selected).
void DiagnostiquerPlage(const TPlage& plage, TDonneesRubriqueConseils& d);
bool ExisteCoursPrioritaireIndispensable(const TPlage& plage, const TDonneesRubriqueConseils& d);
bool ExisteProfesseurIndispensableOccupe(const TPlage& plage, const TDonneesRubriqueConseils& d);
// The placed councils a drop of the selected council over the range would
// unplace: those of its president and room there, and those where one of
// its compulsory teachers is compulsory too; sorted.
std::vector<std::uint32_t> ConseilsEnConflit(const TPlage& plage, const TDonneesRubriqueConseils& d);
// Those councils unplaced, each told to `avant` first; the councils unplaced.
std::vector<std::uint32_t> DepositionnerConseilsEnConflit(
    const TPlage& plage, TDonneesRubriqueConseils& d,
    const std::function<void(std::uint32_t conseil)>& avant = {});

// Whether a row's participant is free at a session place. A teacher, class
// or room compulsory in the selected councils is not free where it is
// unavailable (when counted) or has a priority course; a teacher is not
// free where he is compulsory in another council. The president, the
// delegates, parents and others are not free where another council holds
// them, nor (when counted) where they are unavailable.
bool ParticipantLibreAPlace(const TLigneParticipant& l, std::int32_t place, bool compterIndisponibilite);

// The greatest length a council may take from its place, growing towards
// the end of its day (Suivant) or its start (Precedent, Aucun): 1 when not
// `active`; an unplaced council, its session's day; one already at that end
// of its day, its own length; otherwise its length and the places beyond
// it where its president, teachers, class, other participants and room are
// all free.
enum class TSens : std::uint8_t { Aucun, Suivant, Precedent };
std::int32_t LongueurMaxConseil(std::uint32_t conseil, TSens sens, bool active,
                                bool compterIndisponibilite = true);

// The row of a 1-based position within a kind's list (0 is its header).
const TLigneParticipant* LigneDeListe(std::int32_t position, std::uint8_t genre,
                                      const TDonneesRubriqueConseils& d);
// The row of a resource: a teacher's (principal teacher or teacher), the
// class's or a room's, by its resource genre (0 teacher, 2 class, another
// a room); none when the resource takes no part in the selected councils.
const TLigneParticipant* ChercherLigneRessource(std::uint8_t genre, std::uint32_t ressource,
                                                const TDonneesRubriqueConseils& d);
// The kind of a 1-based rank over all rows, and whether it is a header.
std::uint8_t GenreDeLaLigneDeRang(std::int32_t rang, bool& entete, const TDonneesRubriqueConseils& d);

// The key of each kind's heading.
const char* CleGenreLigne(std::uint8_t genre);

void Initialiser();
void Finaliser();

}  // namespace WinRbCns
}  // namespace zem
