#pragma once
// The absence summary: over the absence period, one detail row for every
// occurrence of a course an absence of one of its teachers hits (a
// co-taught course one row per run of one outcome), sorted by two chosen
// columns, with a cumul row per value of the first column, one per pair of
// values of both, and a grand total. A display mode chooses which kinds of
// rows are shown. Held by the unit in memory; the display and the print
// read the rows in display order through the same texts.
//
// Sorted with the classes as a shown level, the rows of the teachers of one
// co-taught occurrence are merged: one row for the occurrence (all its
// teachers, counted once in the cumuls) followed by one row per absent
// teacher with no duration.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/DateHeure.h"

namespace zem {

struct TLigneResumeAbsence {
  bool Visible = false;
  double DatePlace = 0;  // detail rows: day x places per day + place; date cumuls: the date
  std::uint32_t Site = 0, Cours = 0, Motif = 0;
  std::int32_t JourSemaine = 0;  // 1 Sunday .. 7
  std::uint32_t PlaceJour = 0, Duree = 0;  // places
  std::uint32_t Matiere = 0, Professeur = 0;
  std::uint16_t Mois = 0, Annee = 0;
  std::array<std::vector<std::uint32_t>, 3> Ressources;  // groups, classes, parts: name ranks
  std::int32_t CouleurMatiere = 0, Etat = 0;
  std::int32_t Cle1 = 0, Cle2 = 0;
  std::uint32_t RangProfesseur = 0;
  bool CoEnseignement = false;
};

namespace WinResumeAbsence {

// 0 every kind; 1 details; 2 both cumuls; 3 first cumuls; 4 second cumuls;
// 5 first cumuls and details; 6 second cumuls and details.
inline std::uint8_t ModeAffichage = 0;
bool Cumuls1Affiches();
bool Cumuls2Affiches();
bool DetailsAffiches();

// The sort columns ("ColMois", "ColJour", "ColDate", "ColDebutCours",
// "ColDureeCours", "ColCouleurMatiere", "ColNomProf", "ColLibelleMatiere",
// "ColNomClasse", "ColNomSite", "ColNomMotif", "ColStatutMotif",
// "ColRemplacant").
std::string& ColonneTri1();
std::string& ColonneTri2();

void CalculerResume();
// After a change of a sort column or of the mode: keys, merges and cumuls
// again, without walking the absences.
void RecalculerCles();
void MarquerLignesVisibles();

const std::vector<TLigneResumeAbsence>& Lignes();
std::vector<std::size_t> Ordre(bool toutes = false);
std::size_t NombreLignesVisibles();
void Vider();

bool EstTotal(const TLigneResumeAbsence& l);
bool EstCumul1(const TLigneResumeAbsence& l);
bool EstCumul2(const TLigneResumeAbsence& l);
// A teacher's row of a merged co-taught occurrence.
bool EstFusionnee(const TLigneResumeAbsence& l);

std::string TexteMois(const TLigneResumeAbsence& l);
std::string TexteJour(const TLigneResumeAbsence& l);
std::string TexteDate(const TLigneResumeAbsence& l);
std::string TexteDebutCours(const TLigneResumeAbsence& l);
std::string TexteDureeCours(const TLigneResumeAbsence& l);
std::string TexteProfesseur(const TLigneResumeAbsence& l);
std::string TexteMatiere(const TLigneResumeAbsence& l);
std::string TexteClasses(const TLigneResumeAbsence& l);
std::string TexteSite(const TLigneResumeAbsence& l);
std::string TexteMotif(const TLigneResumeAbsence& l);
std::string TexteRemplacant(const TLigneResumeAbsence& l);

void Initialiser();

}  // namespace WinResumeAbsence
}  // namespace zem
