#pragma once
// The teaching team of a class or of a part of a class on paper: its
// teachers with the subjects they teach it and the hours they give it.
//
// Two working stores, one of each at a time:
// - the hours store (subject label, teacher) -> seconds a week, which the
//   list prints of classes, resources and councils read teacher by teacher
//   through the accessors below, the "current" record being the one the
//   walk stands on;
// - the list store that the team list under a class's timetable is drawn
//   from, measured when the timetable is laid out and drawn after its grid.
// Teachers are kept by their rank in the teachers' name order, so that the
// stores' orders are the printed orders. Nothing here writes the base.

#include <cstdint>
#include <functional>
#include <string>

namespace zem::WinPrLSp {

// ---- The hours store

void CreerHeuresEquipe();
void DetruireHeuresEquipe();
// The store made afresh and filled from every course of the resource and of
// the resources linked to it (a class's parts, a part's class). `Mode` 2
// counts every course; another mode counts the courses of the part asked
// only, the course of another part still giving its teachers their record
// without hours.
void RemplirHeuresEquipe(std::uint32_t Ressource, std::uint8_t Genre, std::uint32_t PartieDemandee,
                         std::uint8_t Mode);
// One course reached through the resource; a parent course is left out.
void AjouterCoursAuxHeures(std::uint32_t Cours, std::uint32_t Ressource, std::uint8_t Genre,
                           std::uint8_t Mode, std::uint32_t PartieDemandee);
// Seconds added to (subject, teacher), the record made when new.
void AjouterHeures(const std::string& Matiere, std::uint32_t Professeur, std::int32_t Secondes);

// Walks of a teacher's records whose subject is not empty, in subject
// order, each current in turn, until the action answers true (the answer).
// "Current teacher": the current record of the teachers' table.
using TActionMatiere = std::function<bool(void* Donnees)>;
bool ParcourirMatieresDuProfesseurCourant(const TActionMatiere& Action, void* Donnees);
bool ParcourirMatieresDuProfesseur(std::uint32_t Professeur, const TActionMatiere& Action,
                                   void* Donnees);
// The current record's subject and duration (hours and minutes, or decimal
// hours by the user's duration setting).
std::string LibelleMatiereCourante();
std::string DureeCourante();
// The subjects of the current teacher joined by ", ".
std::string MatieresDuProfesseurCourant();
// The sum of a teacher's durations; empty for no teacher.
std::string DureeDuProfesseurCourant();
std::string DureeDuProfesseur(std::uint32_t Professeur);
std::int32_t NombreDeMatieresDuProfesseurCourant();
std::int32_t NombreDeMatieresDuProfesseur(std::uint32_t Professeur);

// ---- The team list under a class's timetable

// Measures (Dessiner false: the y under the list, the stores built from the
// courses of the printed resource, or of the printed student's class, parts
// and their groups) or draws (0, the stores freed after) the team of the resource
// printed, at (x, y), in at most `ColonnesMax` columns over `Largeur`, by
// subject (each teacher under each subject he teaches) or by teacher (one
// line each with his total).
std::int32_t ImprimerListeEquipe(std::uint8_t Genre, std::int32_t ColonnesMax, std::int32_t y,
                                 std::int32_t x, bool ParMatiere, bool Dessiner,
                                 std::int32_t HauteurLigne, std::int32_t Largeur);
std::int32_t ListeParMatiere(std::int32_t ColonnesMax, std::int32_t y, std::int32_t x, bool Dessiner,
                             std::int32_t HauteurLigne, std::int32_t Largeur);
std::int32_t ListeParProfesseur(std::int32_t ColonnesMax, std::int32_t y, std::int32_t x,
                                bool Dessiner, std::int32_t HauteurLigne, std::int32_t Largeur);
void AjouterCoursALaListe(std::uint32_t Cours, std::uint32_t Ressource, std::uint8_t Genre);
// The columns for a label and a value width over the width: as many as fit,
// at least 1, at most `ColonnesMax`; each column's width.
struct TColonnes {
  std::int32_t Nombre = 1, Largeur = 0;
};
TColonnes CalculerColonnes(std::int32_t Largeur, std::int32_t ColonnesMax, std::int32_t LargeurLibelle,
                           std::int32_t LargeurValeur);
void DetruireListeEquipe();

// What the list stores hold, for the prints and the tests: per (subject,
// teacher rank) the class hours and the part's own hours, in minutes.
struct TLigneEquipe {
  std::string Matiere;
  std::uint32_t Rang = 0;
  std::int32_t Heures = 0, HeuresPartie = 0;
};
void ParcourirListeEquipe(bool ParMatiere, const std::function<void(const TLigneEquipe&)>& Action);

void Initialiser();

}  // namespace zem::WinPrLSp
