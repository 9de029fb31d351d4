#pragma once
// The lines of the print of the courses list (print number 3070100): each
// course of the panel's choice (those selected, a teaching parent with its
// children when the list shows them, each once; those the list shows; every
// teaching course of the period shown) on as many lines as it has teachers,
// classes or rooms in the printed columns (one at least), kept on one page
// unless it is longer than a page; its period slots in the week order of
// the periods of its calendar, 51 at most; the lines of the period legend
// reserved before a course that would leave no room for them and after the
// last course.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/Ensemble.h"
#include "print/framework/LignesImpression.h"
#include "ui/lists/WinColon.h"

namespace zem::WinImpRessourceCoursListe {

inline constexpr std::int32_t NumeroImpression = 3070100;
inline constexpr std::uint8_t GroupeDonnees = 3;
inline constexpr std::uint8_t GenreImpression = WinColon::GenreCours + 1;
// The period slots a line holds.
inline constexpr std::size_t NombreCasesPeriodes = 51;

// The kinds of a line: a course's first line, a blank line (a course's
// further line or the end of a page), from 1 a line of the period legend.
inline constexpr std::int32_t LigneCours = 0, LigneBlanche = -1;

struct TCasePeriode {
  std::uint32_t Couleur = 0xFFFFFF;  // 0xBBGGRR, white when the course misses it
  std::string Abreviation;
  bool Cloturee = false;
};

struct TLigneImpCours {
  std::uint32_t Compteur = 0;
  std::int32_t Genre = LigneBlanche;
  std::uint32_t Cours = 0;
  bool EstFils = false, AvecGroupe = false, AvecPartie = false, NonPlace = false;
  std::uint32_t CouleurEtat = 0;
  std::string Duree, Jour, Heure;
  std::array<TCasePeriode, NombreCasesPeriodes> Periodes;
  std::uint32_t Calendrier = 0;
  std::string TexteCalendrier;
  bool Fractionnable = false;
  std::string Frequence;
  bool FrequenceImposee = false;
  std::string NbPlacesPossibles, Repartition, Professeurs, Matiere, Classes, Effectif,
      GroupeAGenerer, Salles, Site, Discipline, Alternance, Modalite, Ponderation, Libelle,
      DateDerniereModif;
  bool AvecInterClasse = false, CoEnseignement = false;
  std::int32_t LignesSupplementaires = 0;
  std::uint8_t StatutExport = 0;
  bool AnomalieExport = false;
};
using TLignesImpCours = TLignesImpression<TLigneImpCours>;

// The period slots of a calendar: its periods in week order, the whole
// year left out, each coloured with its abbreviation where it meets the
// weeks; the number of slots filled.
std::size_t RemplirCasesPeriodes(std::uint32_t calendrier, const TypeDomaineHebdomadaire& semaines,
                                 std::array<TCasePeriode, NombreCasesPeriodes>& cases);

// What a print takes from its columns: the teachers', classes' and rooms'
// columns printed (a course takes a line per entry of each), the periods'
// (the legend's lines are reserved).
struct TColonnesImprimees {
  bool Professeurs = false, Classes = false, Salles = false, Periodes = false;
};
// The printed columns of the courses' print list kind in the current work group.
TColonnesImprimees ColonnesImprimees();

// The lines of the period legend: for the period shown, its calendar (the
// last one holding it) or, over the whole year, every calendar in record
// order; each calendar's periods in week order, 7 a line, the whole-year
// period not counted.
struct TLigneLegende {
  std::uint32_t Calendrier = 0;
  std::vector<std::uint32_t> Periodes;
};
std::vector<TLigneLegende> LignesLegende();
// Their number.
std::int32_t NombreLignesLegende();

// The courses selected in the courses list window.
std::vector<std::uint32_t> Selectionnes();
// The courses of a choice of the panel (0 all, 1 extracted, 2 selected), in
// the courses list's order.
std::vector<std::uint32_t> CoursDuChoix(std::uint8_t choix,
                                        const std::function<std::vector<std::uint32_t>()>& selection = &Selectionnes);

// The lines of that choice, pages of `lignesParPage` lines (a page of no
// line builds nothing: the print refuses it first); their number.
std::uint32_t ConstruireLignes(std::uint8_t choix, int lignesParPage, const TColonnesImprimees& colonnes,
                               TLignesImpCours& lignes,
                               const std::function<std::vector<std::uint32_t>()>& selection = &Selectionnes);

}  // namespace zem::WinImpRessourceCoursListe
