#pragma once
// The texts of the current course, the same wherever a course is written
// (the course list, the course sheet, prints, exports): its duration, day
// and hour, possible places, discipline, teachers, groups and classes, head
// count, site, subject, number of weeks and alternation, modality,
// weighting, label, distribution mode, date of last change and group to
// generate. Every text is of the current course of COURS, which none of
// them moves; the subject, discipline, alternation, modality, weighting and
// label they write are made current in their own tables.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/DateHeure.h"
#include "framework/Ensemble.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/resources/WinMatiere.h"
#include "store/Traces.h"

namespace zem {
class TSourceMatieres;
}

namespace zem::WinAffMatiere {

// The links of a course to the resources of a genre whose weeks meet the
// weeks, read where they are stored (the link and its number), in the order
// of their resources; no table's current record moves.
template <class F>
void PourLesLiensDuCours(std::uint32_t cours, std::uint8_t genre,
                         const TypeDomaineHebdomadaire& semaines, F&& f) {
  const auto vue = WinRelationCoursRessource::Unite().Vue();
  if (!vue.Handle()) return;
  for (auto k = vue.Depuis(WinRelationCoursRessource::IndexCours,
                           [&](TRelationCoursRessource& r) {
                             r.Cours = cours;
                             r.GenreRessource = genre;
                             r.Ressource = 0;
                           });
       k.Valide() && k->Cours == cours && k->GenreRessource == genre; k.Suivant())
    if (!(k->DomaineRelation * semaines).Vide()) f(*k, k.Numero());
}

std::string TexteDureeCours();
// Of a placed course only (empty otherwise).
std::string TexteHeureCours();
std::string TexteJourCours();
// Empty for a child course.
std::string TexteNbPlacesPossiblesCours();
std::string TexteDisciplineCours(std::string_view separateur);
// The teachers linked during the weeks, into a sorted list without duplicates.
void ListeProfesseursCours(TListeNumeros& liste, const TypeDomaineHebdomadaire& semaines);
// The teachers: labels joined by ", " (or the separator), a count " (n)"
// after a teacher linked n > 1 times.
std::string TexteProfesseursCours(std::string_view separateur,
                                  const TypeDomaineHebdomadaire& semaines);
// The groups, then the classes and parts that are no component of them.
std::string TexteClassesCours(std::uint8_t& genres, std::string_view separateur,
                              const TypeDomaineHebdomadaire& semaines);
std::int32_t NombreClassesCours(std::uint8_t& genres, const TypeDomaineHebdomadaire& semaines);
std::int32_t EffectifCours(const TypeDomaineHebdomadaire& semaines);
std::string TexteEffectifCours(const TypeDomaineHebdomadaire& semaines);
// Its site, or the sites of its rooms with their rooms.
std::string TexteSiteCours(const TypeDomaineHebdomadaire& semaines);
std::string TexteMatiereCours();
std::string TexteNombreSemainesCours(const TypeDomaineHebdomadaire& semaines, bool etoile);
std::string TexteAlternanceCours(std::uint8_t mode, bool etoile,
                                 const TypeDomaineHebdomadaire& semaines);
std::string TexteModaliteCours();
std::string TextePonderationCours();
std::string TexteLibelleCours();
std::string TexteRepartitionCours();
// The date and time of the change; a change made today as the text of
// "FicCoursAjourdhui", a blank and its time.
std::string TexteDateModificationCours();
std::string TexteGroupeAGenererCours(const TypeDomaineHebdomadaire& semaines);

// The date and time as the program writes them by default: the short date,
// then a blank and the long time unless the time is exactly midnight.
std::string TexteDateHeure(TDateTime date);

// ---- The subjects list (list kind 1): its rows, the subject it designates,
// the creation of a subject from its creation row, the changes of its
// cells, the extraction, the commands on its selection, the deletion and
// the quick search.

// The rows of the subjects list (the extracted subjects in sort order).
TSourceMatieres& SourceMatieres();
// The rows brought up to date (the family shown read again).
void ActualiserSourceMatieres();

// The subject the list designates (first selected, else first extracted; 0
// when none is extracted).
inline std::uint32_t MatiereCourante = 0;
// The subject being typed in the creation row (its label, then its code).
TMatiere& MatiereEnCreation();

// The extracted flag of the current subject (of a subject): true at once
// when it already has that value; false for the default subject or a
// number that is no subject.
bool DefinirMatiereExtraite(bool valeur);
bool DefinirMatiereExtraiteDe(std::uint32_t numero, bool valeur);
// Which subjects the list shows: 0 all, 1 the selection, 2 the extracted
// ones less the selection, 3 the extracted ones and the selection.
void DefinirExtractionMatieres(std::uint8_t mode);
std::uint32_t NombreMatieresExtraites();

// The creation row: a label typed (the buffer reset first), then the code
// it proposes (the label in capitals, cut to 6), then the subject inserted
// with that code: extracted, with its rules with itself for the whole
// school and every class. False, with the message of
// "WinAffMatiereNomDejaDansListe", when the pair exists.
void CommencerCreationMatiere(std::string_view libelle);
std::string CodeProposeMatiere();
bool TerminerCreationMatiere(std::string_view code);
// A change of a subject's label or code from its cell; refused (message,
// false) on the default subject or a pair another subject has.
bool ModifierLibelleMatiere(std::uint32_t matiere, std::string_view libelle);
bool ModifierCodeMatiere(std::uint32_t matiere, std::string_view code);
// After a subject changed through the list: the courses sorted by a subject
// column are marked to be sorted, the subjects sorted again, and the list
// shows the changed subject alone selected.
void ApresModificationMatiere(std::uint32_t matiere);

// The commands on the selected subjects (of the subjects list only): the
// group size given as its absolute value, the colour; two subjects or more
// are confirmed first. False when nothing changed.
bool AppliquerEffectifParGroupeSelection(std::int32_t effectif);
bool AppliquerCouleurSelection(std::int32_t couleur);
// The subjects selected in the list, in row order.
std::vector<std::uint32_t> MatieresSelectionnees();

// Every row of the list selected.
void SelectionnerToutesMatieres();

// The deletion of the selected subjects: those with courses or course links
// are kept; those used elsewhere (formations, forecast structures and
// services, students' options) go only when a second question says so.
// The subjects kept stay selected.
void SupprimerMatieresSelectionnees();

// The row (from 1) the quick search of a typed text shows, by the sort
// criterion in use: the first subject of a code (label, or sub-family of
// the family shown) not below the text; the last row when none; 0 when no
// subject is extracted or the criterion has no search (the first selected
// row is then kept).
std::uint32_t ChercherMatiereSaisie(std::string_view texte);

// What the texts ask of parts not built yet.
struct TServices {
  // The name of the GEP group of the course's imported service (empty when
  // none). Absent: empty.
  std::function<std::string(std::uint32_t cours)> NomGroupeServiceGEPDuCours;
};
inline TServices Services;

void Initialiser();
void Finaliser();

}  // namespace zem::WinAffMatiere
