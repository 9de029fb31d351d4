/*
 * Builds a map, ordered by substitute, course, first place and week, of the course occurrences
 * each held substitute takes over, and answers the queries from it. A setter changes the held
 * teachers or the weeks, then AjouterOccurrencesDe walks the absences a teacher replaces, cuts
 * them week by week and looks up the courses met in the absent teacher's occupation. The queries
 * read no absence or course again, so a later change to either shows only after a rebuild. Until
 * DefinirSemaines has given weeks, no occurrence is made.
 */
#include "ui/grids/InfosCoursRemplaces.h"

#include <algorithm>

#include "model/courses/Occupation.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDispo.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinAbsence.h"
#include "model/resources/WinMatiere.h"
#include "store/NetBase.h"
#include "ui/grids/Blocs.h"

namespace zem {

namespace {

// An absence copied out of the table's buffer. Its bounds count places over seven-day weeks, days
// not worked included, unlike the places kept in the occurrences.
struct TAbsenceRemplacee {
  std::uint32_t Professeur = 0;
  std::int32_t Debut = 0, Fin = 0;  // places of the year
  std::uint32_t Matiere = 0;
};

}  // namespace

void TInfosCoursRemplaces::Vider() { occurrences_.clear(); }

void TInfosCoursRemplaces::DefinirProfesseur(std::uint32_t professeur) {
  professeurs_.assign(1, professeur);
  Reconstruire();
}

// Adds to the map without rebuilding it. A teacher already held is left alone, even if Vider has
// emptied his occurrences since: DefinirProfesseur or DefinirSemaines fills them again.
void TInfosCoursRemplaces::AjouterProfesseur(std::uint32_t professeur) {
  if (std::find(professeurs_.begin(), professeurs_.end(), professeur) != professeurs_.end()) return;
  professeurs_.push_back(professeur);
  AjouterOccurrencesDe(professeur);
}

void TInfosCoursRemplaces::DefinirSemaines(const TypeDomaineHebdomadaire& semaines) {
  semaines_ = semaines;
  Reconstruire();
}

void TInfosCoursRemplaces::Reconstruire() {
  occurrences_.clear();
  for (const std::uint32_t p : professeurs_) AjouterOccurrencesDe(p);
}

void TInfosCoursRemplaces::AjouterOccurrencesDe(std::uint32_t remplacant) {
  if (remplacant == 0 || !WinAbsence::Unite().Handle() || NetBase::BaseCourante < 0 ||
      NetBase::BaseCourante >= NetBase::NombreBases)
    return;
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  // At least 1, because the place computations below divide by it.
  const std::int32_t ppj = std::max<std::int32_t>(infos.PlacesParJour, 1);
  const std::int32_t parSemaine = 7 * ppj;
  // The walk is read first: the occupations below move the tables.
  std::vector<TAbsenceRemplacee> absences;
  WinAbsence::ParcourirAbsencesDuRemplacant(remplacant, [&] {
    const TAbsence& a = *WinAbsence::Unite().Tampon();
    absences.push_back({a.Professeur, a.PlaceDebut, a.PlaceFin, a.Matiere});
    return false;
  });
  // The place of the worked week of a place of the year; -1 on a day not
  // worked.
  const auto placeDeLaSemaine = [&](std::int32_t placeAnnee) -> std::int32_t {
    // With 10 places a day, place 165 is day 16, so index 2 of its week, and place 5 of that day;
    // if that day ranks 2 among the worked ones, the result is 2 * 10 + 5 = 25.
    const int indice = (placeAnnee / ppj) % 7;
    if (!infos.JoursOuvres[indice]) return -1;
    return WinJoursOuvres::RangDuJourOuvre(NetBase::BaseCourante, indice) * ppj + placeAnnee % ppj;
  };
  for (const TAbsenceRemplacee& absence : absences) {
    for (std::int32_t semaine = 1; semaine <= 52; ++semaine) {
      if (!semaines_.Contient(semaine)) continue;
      const bool a = infos.SemainesQ1.Contient(semaine), b = infos.SemainesQ2.Contient(semaine);
      // A week of neither kind holds no course.
      if (!a && !b) continue;
      // Weeks count from 1 and year places from 0: with 10 places a day, week 3 covers places 140
      // to 209.
      const std::int32_t debutSemaine = (semaine - 1) * parSemaine;
      const std::int32_t finSemaine = debutSemaine + parSemaine - 1;
      if (finSemaine < absence.Debut) continue;
      // The weeks increase, so no later one can meet this absence either.
      if (debutSemaine > absence.Fin) break;
      // The first and last worked places of the absence inside this week. They stay at -1 when it
      // covers only days not worked, and the week is then skipped.
      std::int32_t premiere = -1, derniere = -1;
      for (std::int32_t y = std::max(absence.Debut, debutSemaine);
           y <= std::min(absence.Fin, finSemaine); ++y)
        if (const std::int32_t p = placeDeLaSemaine(y); p >= 0) {
          if (premiere < 0) premiere = p;
          derniere = p;
        }
      if (premiere < 0) continue;
      TOccupation occupation;
      // The occupation is asked for one week at a time, so that a course found in it can be
      // recorded under that week.
      TypeDomaineHebdomadaire uneSemaine{};
      uneSemaine.Inclure(semaine);
      WinDispo::RemplirOccupationRessource(WinRelationCoursRessource::Professeur,
                                           absence.Professeur, true, uneSemaine, occupation);
      // A week found in both sets reads the A cells only.
      const std::vector<std::uint32_t>& cellules = a ? occupation.A : occupation.B;
      for (std::int32_t p = premiere;
           p <= derniere && p < static_cast<std::int32_t>(cellules.size()); ++p) {
        const std::uint32_t cours = Cellule::Valeur(cellules[static_cast<std::size_t>(p)]);
        if (cours == 0 || cours == Cellule::Conflit) continue;
        TCours c{};
        Blocs::TPlaceCours pc;
        // Kept only if it is a placed teaching course that is not the parent of split courses and
        // whose place can be read.
        if (!Blocs::CopierCours(cours, c) || c.StatutCours != WinCours::Enseignement ||
            c.Parente == WinCours::CoursPereDeFils || !WinCours::EstPlace(c.Etat) ||
            !Blocs::PlaceDuCours(cours, pc))
          continue;
        TOccurrenceRemplacee o;
        o.Cours = cours;
        // Clipped to the absence: a course on places 12 to 15 met by an absence on 14 to 20 gives
        // 14 to 15. Cells 14 and 15 both lead to this course and build the same key, which is why
        // the insertion below must tolerate a repeat.
        o.PlaceDebut = std::max(static_cast<std::int32_t>(pc.Place), premiere);
        o.PlaceFin = std::min(static_cast<std::int32_t>(pc.Place + pc.Duree - 1), derniere);
        o.Semaine = semaine;
        o.Remplacant = remplacant;
        o.Professeur = absence.Professeur;
        o.Matiere = absence.Matiere;
        // A second occurrence of the same key is the same one: kept once.
        occurrences_.emplace(TCle{remplacant, cours, o.PlaceDebut, semaine}, o);
      }
    }
  }
}

std::vector<TOccurrenceRemplacee> TInfosCoursRemplaces::OccurrencesDeLaSemaine(
    std::uint32_t remplacant, std::int32_t semaine) const {
  std::vector<TOccurrenceRemplacee> liste;
  // The lowest possible key of this substitute; his occurrences follow one another from there, so
  // the walk stops at the first one of somebody else.
  for (auto it = occurrences_.lower_bound(TCle{remplacant, 0, INT32_MIN, INT32_MIN});
       it != occurrences_.end() && it->second.Remplacant == remplacant; ++it)
    if (it->second.Semaine == semaine) liste.push_back(it->second);
  return liste;
}

void TInfosCoursRemplaces::PlagesRemplacees(std::uint32_t remplacant, std::uint32_t cours,
                                            std::int32_t& premiere, std::int32_t& derniere,
                                            TypeDomaineHebdomadaire& semaines) const {
  TypeDomaineHebdomadaire trouvees{};
  std::int32_t debut = INT32_MAX, fin = INT32_MIN;
  for (std::int32_t w = 1; w <= 52; ++w) {
    if (!semaines.Contient(w)) continue;
    // The key holds the first replaced place, so an occurrence is found only if it begins within
    // premiere..derniere; one that begins earlier and runs into the range is not.
    for (std::int32_t p = premiere; p <= derniere; ++p) {
      const auto it = occurrences_.find(TCle{remplacant, cours, p, w});
      if (it == occurrences_.end()) continue;
      trouvees.Inclure(w);
      debut = std::min(debut, it->second.PlaceDebut);
      fin = std::max(fin, it->second.PlaceFin);
    }
  }
  semaines = trouvees;
  if (trouvees.Vide()) return;
  // One range serves all the weeks found: 12 to 13 in one week and 14 to 15 in another give 12 to
  // 15 for both.
  premiere = std::max(premiere, debut);
  derniere = std::min(derniere, fin);
}

// The place must be the exact first place of the occurrence. The pointer leads into the map and
// dies with the next Vider or rebuild.
const TOccurrenceRemplacee* TInfosCoursRemplaces::PremiereOccurrence(
    std::uint32_t cours, std::uint32_t remplacant, std::int32_t premiere,
    const TypeDomaineHebdomadaire& semaines) const {
  for (std::int32_t w = 1; w <= 52; ++w) {
    if (!semaines.Contient(w)) continue;
    const auto it = occurrences_.find(TCle{remplacant, cours, premiere, w});
    if (it != occurrences_.end()) return &it->second;
  }
  return nullptr;
}

std::uint32_t TInfosCoursRemplaces::MatiereRemplacement(
    std::uint32_t cours, std::uint32_t remplacant, std::int32_t premiere,
    const TypeDomaineHebdomadaire& semaines) const {
  const TOccurrenceRemplacee* o = PremiereOccurrence(cours, remplacant, premiere, semaines);
  return o ? o->Matiere : WinMatiere::NumeroMatiereParDefaut();
}

std::uint32_t TInfosCoursRemplaces::ProfesseurRemplace(
    std::uint32_t cours, std::uint32_t remplacant, std::int32_t premiere,
    const TypeDomaineHebdomadaire& semaines) const {
  const TOccurrenceRemplacee* o = PremiereOccurrence(cours, remplacant, premiere, semaines);
  return o ? o->Professeur : 0;
}

bool TInfosCoursRemplaces::EstRemplaceALaPlace(std::uint32_t remplacant, std::uint32_t cours,
                                               std::int32_t place,
                                               const TypeDomaineHebdomadaire& semaines) const {
  // Tests the whole span of each occurrence, so a place in the middle of one counts, which a
  // search by key would miss.
  for (auto it = occurrences_.lower_bound(TCle{remplacant, cours, INT32_MIN, INT32_MIN});
       it != occurrences_.end() && std::get<0>(it->first) == remplacant &&
       std::get<1>(it->first) == cours;
       ++it) {
    const TOccurrenceRemplacee& o = it->second;
    if (semaines.Contient(o.Semaine) && o.PlaceDebut <= place && place <= o.PlaceFin) return true;
  }
  return false;
}

}  // namespace zem
