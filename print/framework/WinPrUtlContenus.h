#pragma once
// What a course block of a timetable page writes, from the point of view of
// the printed resource: the resource written first, the other resources
// that follow it genre by genre, the subject, weighting, alternation, site
// and label, each of which the print can hide; and, in the actualised week,
// the block cut into runs of places that carry a mark (absent, cancelled,
// study hall, replacement, outside the school). The stores are temporary;
// nothing here writes the base.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "framework/ShortString.h"
#include "store/Traces.h"

namespace zem::WinPrUtl {

// One content of a block; several for one block when its teachers are
// written one by one.
struct TContenuBloc {
  std::int32_t Debut;  // the block's place in the week
  std::int32_t Longueur;  // its places
  std::int32_t Jour;   // its day
  // The main name's characters plus, for every other name, its length + 1.
  std::int32_t LongueurNoms;
  std::uint8_t GenrePrincipal;
  std::uint32_t RessourcePrincipale;
  std::uint32_t NumeroRenvoi;  // 0: none
  std::uint32_t Matiere, Occurrences, Ponderation, Alternance, Site, Libelle;
  std::uint32_t Couleur;
  bool PlusieursCours;  // the group holds more courses than a reference lists
  bool AfficherPrincipale;
  bool ProfesseurAvecNomGroupe;
  ShortString<255> Texte;  // written in place of the main name
  ShortString<255> Professeurs, Classes, Salles;  // names for the references
  TListeNumeros Autres[5];  // teachers, groups, classes, parts, rooms
  std::uint8_t Semaine;     // 0 week A, 1 week B, 2 every week, 3 fortnight
  std::uint8_t GenreBloc;   // the block's kind
};
// Index 1: (GenrePrincipal, RessourcePrincipale); index 2: NumeroRenvoi.
inline TContenuBloc* TableContenusBlocs = nullptr;
// The contents sent to the list of references. Index 1: (NumeroRenvoi,
// Semaine, Jour, Debut, GenrePrincipal, RessourcePrincipale).
inline TContenuBloc* TableLignesCours = nullptr;

// What the print hides, and how it writes groups.
inline bool MasquerPonderation = false, MasquerSite = false, MasquerLibelle = false,
            MasquerAlternance = false, SeulementRessourcePrincipale = false,
            MasquerProfesseurs = false, MasquerClasses = false, MasquerGroupes = false,
            MasquerSalles = false, AvecNomsDeGroupe = false, GroupesParParties = false;
// The references list a group of at most this many courses.
inline constexpr std::uint32_t MaxCoursParRenvoi = 15;

// The value of a weighting that changes nothing: 60 when durations are
// shown in hours and minutes, 1000 as decimal numbers.
std::int32_t ValeurPonderationNeutre();
// The options back to their defaults, the texts of the marks known.
void InitialiserContenus();

// The stores created empty (an existing one destroyed first) and destroyed
// with every record's lists.
void CreerContenusBlocs();
void LibererContenusBlocs();
void CreerLignesCours();
void LibererLignesCours();

// False when the print hides the genre: teachers (unless the links' group
// names are written), classes, groups and parts, rooms.
bool GenreAfficheDansBloc(std::uint8_t Genre);
// The resource written first among the course's resources by genre, from
// the printed genre; false when there is none.
bool ChoisirRessourcePrincipale(const std::vector<std::uint32_t> (&Ressources)[5],
                                std::uint8_t& Genre, std::uint32_t& Ressource);
// The contents of the current block of the day for the course.
void ConstruireContenuBloc(std::uint32_t Cours);
// The name of a resource appended to the current content's names.
void AjouterNomAuBloc(std::uint8_t Genre, std::uint32_t Ressource);
// The subject the current content writes: in the actualised week the
// subject taught in replacement where the block shows one.
std::uint32_t MatiereAffichee();
// Every content that has a reference number copied to the references.
void CopierLignesCours();
// In the actualised week, the current block of the day cut into runs of
// places of one mark.
void MarquesActualisees(std::uint32_t Cours);
// A blank and the group name of the teacher's link with the course appended
// when the course has several teacher links during the weeks shown and the
// name is not the block's text.
void NomGroupeDuLien(std::uint32_t Cours, std::uint32_t Professeur, std::string& Texte,
                     const std::string& TexteBloc);

}  // namespace zem::WinPrUtl
