/*
 * Builds and serves the rows that list the courses of the selected resources, with totals per
 * subject, per resource and per class. ConstruireLignes makes one row per course, adds the totals
 * and sorts everything by one key; LignesVisibles then maps screen rows to table rows, while
 * ChangerNiveau and BasculerLigne only change visibility. The text and picture functions read a
 * finished row, and some look its ranks up again in the store. The edits go through the course
 * summary shared with the rest of the program, not through the rows, so the table must be built
 * again to show their effect.
 */
#include "ui/resources/courses/WinAffCoursDeRessource.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "app/noyau/WinAffichage.h"
#include "framework/Format.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinAffDomaine.h"
#include "model/relations/WinCompactageCours.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinPrecision.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinModalite.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinRessource.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "ui/courses/WinAffCours.h"
#include "ui/courses/WinAffCoursModification.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/lists/WinAffRessource.h"

namespace zem::WinAffCoursDeRessource {

namespace {

namespace RCR = WinRelationCoursRessource;
using Traduction::Traduire;
using L = LigneCoursRessource;

// Format fills these in argument order: the class name comes first, then the count or the part's
// name. A translation has to keep the same markers in the same order.
const Traduction::TTexte TextesCoursDeRessource[] = {
    {"WinAffCoursDeRessourceFormatClasseEtNParties", "%s et %d parties"},
    {"WinAffCoursDeRessourceFormatClasseEtUnePartie", "%s et %s"},
    {"WinAffCoursDeRessourceFormatPartieSansSaClasse", "%s"},
    {"WinAffCoursDeRessourceFormatClasseEtSesParties", "%s et ses parties"},
    {"WinAffCoursDeRessourceFormatClasseSansSesParties", "%s sans ses parties"},
    {"WinAffCoursDeRessourcePeriodeCloturee", "Période clôturée :"},
    {"WinAffCoursDeRessourcePeriodesCloturees", "Périodes clôturées :"},
    {"WinAffCoursDeRessourcePeriodeActive", "Période active :"},
    {"WinAffCoursDeRessourceAucunCoursNaEteModifie",
     "Aucun cours n'a été modifié : leurs semaines sont dans une période clôturée."},
    {"WinAffCoursDeRessourceLaPonderationNePeutEtreDifferentPeriodeAAutre",
     "La pondération d'un cours ne peut pas être différente d'une période à l'autre."},
    {"WinAffCoursConfirmezCetteModificationSurToutesLesPeriodesDuCours",
     "Confirmez-vous cette modification sur toutes les périodes du cours ?"},
    {"WinAffCoursConfirmezCetteModificationSurToutesLesPeriodesDesCours",
     "Confirmez-vous cette modification sur toutes les périodes des cours ?"},
    {"WinAffCoursDeRessourceDesCoursNOntPasEteModifies",
     "Des cours ne seront pas modifiés car ils sont dans une période clôturée"},
    {"WinAffCoursDeRessourceConfirmezCetteModificationSurTouteSelection",
     "Confirmez-vous cette modification sur tous les cours sélectionnés ?"},
};

// The unique key of a row without its visibility (the list's order).
int Comparer(const L& a, const L& b) {
  // Ranks are compared, not record numbers, so rows follow the display order of resources and
  // subjects. A total has 0 in the ranks it does not use, which puts a resource's total ahead of
  // its subjects.
  const auto ta = std::tie(a.GenreAffiche, a.RangRessourceAffichee, a.Genre, a.RangRessource,
                           a.RangMatiere, a.RangModalite);
  const auto tb = std::tie(b.GenreAffiche, b.RangRessourceAffichee, b.Genre, b.RangRessource,
                           b.RangMatiere, b.RangModalite);
  if (ta != tb) return ta < tb ? -1 : 1;
  // Two courses of the same subject and modality with different other resources fall under
  // different subject rows. The course number comes last, so a subject row, whose number is 0,
  // precedes its courses.
  if (a.AutresRessources != b.AutresRessources)
    return a.AutresRessources < b.AutresRessources ? -1 : 1;
  if (a.Cours != b.Cours) return a.Cours < b.Cours ? -1 : 1;
  return 0;
}
// Serves both the key map and the final sort, so a change in Comparer alters which rows are merged
// as well as their order.
struct Avant {
  bool operator()(const L& a, const L& b) const { return Comparer(a, b) < 0; }
};

std::int32_t Rang(TGenreRessource genre, std::uint32_t numero) {
  return static_cast<std::int32_t>(WinRessource::RangRessource(genre, numero));
}

// Gives 0 for a null handle or a zero number, the same value that a total carries for "no subject"
// or "no modality".
std::int32_t RangDans(void* handle, std::uint32_t numero, std::uint32_t index) {
  return handle && numero ? static_cast<std::int32_t>(Xi::RangDe(handle, numero, index)) : 0;
}

// Brings a 64-bit result back to 32 bits by saturating instead of wrapping. The bounds are
// symmetrical, so the lowest 32-bit value is not produced.
std::int32_t Borner(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, -0x7FFFFFFF, 0x7FFFFFFF));
}

// At least 1, because ConstruireLignes divides by it.
std::int32_t PlacesParHeure() {
  return std::max(WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParHeure, 1);
}

// The resources of a course meeting the weeks other than the row's own.
void AutresRessourcesDuCours(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                             const TypeDomaineHebdomadaire& w, L& l) {
  for (std::uint8_t g = 0; g < 5; ++g)
    RCR::ParcourirRessourcesDeGenreDuCours(
        cours, g,
        [&](TInfosRessourceParcourue& r) {
          // The row's own resource is left out: it is already named by the row.
          if (g == genre && r.Numero == ressource) return false;
          auto& liste = l.AutresRessources[g];
          // A resource can be met more than once during the walk; it is kept once so that the
          // lists can be compared.
          if (std::find(liste.begin(), liste.end(), r.Numero) == liste.end())
            liste.push_back(r.Numero);
          return false;
        },
        nullptr, false, false, false, w);
  // Sorted because Comparer and BasculerLigne compare these lists element by element: the same
  // resources met in another order would otherwise split one subject row in two.
  for (auto& liste : l.AutresRessources) std::sort(liste.begin(), liste.end());
}

// One pair of switches for every table, not one per list: whether the classes of selected parts,
// and the parts of selected classes, are listed too.
TReglages reglages;

}  // namespace

TReglages& Reglages() { return reglages; }

bool ClassesEtParties() { return WinParametreUtilisateur::ListeClassesDeployee(); }

// The button acts on the opposite kind to the one selected: parts when a class is selected,
// classes when a part is. CoursSelection is true while that kind is hidden, and the hint names
// what a click will do.
TEtatBascule EtatBascule(TGenreListe liste, const TableCoursRessource& table) {
  TEtatBascule e;
  e.Visible = liste == ListeClasses && ClassesEtParties();
  // The button stays visible without a hint when there are no built rows or no selection to act
  // on.
  if (!e.Visible || !table.Construite || table.Selection.empty()) return e;
  if (table.Genre == RCR::Classe) {
    e.CoursSelection = !reglages.AfficherParties;
    e.Bulle = reglages.AfficherParties ? "WinGrLabMasquerParties" : "WinGrLabAfficherParties";
  } else if (table.Genre == RCR::PartieDeClasse) {
    e.CoursSelection = !reglages.AfficherClasses;
    e.Bulle = reglages.AfficherClasses ? "WinGrLabMasquerClasses" : "WinGrLabAfficherClasses";
  }
  return e;
}

// Only flips the switch; the rows stay as they are until ConstruireLignes runs again, which is
// what a true result calls for. The kind is that of the first selected resource, as stored in the
// table.
bool BasculerParente(const TableCoursRessource& table) {
  if (table.Selection.empty()) return false;
  if (table.Genre == RCR::Classe) {
    reglages.AfficherParties = !reglages.AfficherParties;
    return true;
  }
  if (table.Genre == RCR::PartieDeClasse) {
    reglages.AfficherClasses = !reglages.AfficherClasses;
    return true;
  }
  return false;
}

// How far the list is unfolded, kept per list in the user's parameters: 1 shows resources, 2 adds
// subjects, 3 adds courses. For the class list, 0 shows the class rows alone.
std::int32_t Niveau(TGenreListe liste) {
  return WinParametreUtilisateur::Parametres().ModesCoursRessource[liste];
}

// Stores the level for the next build; rows already built follow only through ChangerNiveau.
void DefinirNiveau(TGenreListe liste, std::int32_t niveau) {
  WinParametreUtilisateur::Parametres().ModesCoursRessource[liste] = niveau;
}

// Works in four steps: choose the resources, make a row per course, add the totals, sort. An empty
// selection still leaves the table marked as built, with no rows. Previous rows and their
// visibility are lost, so indices from LignesVisibles must be fetched again.
void ConstruireLignes(const std::vector<TRessourceSelectionnee>& selection, TGenreListe liste,
                      TableCoursRessource& table, const TypeDomaineHebdomadaire& semaines,
                      std::uint32_t periode) {
  table.Lignes.clear();
  table.Construite = true;
  table.Genre = selection.empty() ? 0 : selection.front().Genre;
  table.Numero = selection.empty() ? 0 : selection.front().Numero;
  table.Selection = selection;
  // Empty weeks mean the whole year, and the rest of the function uses w, not the argument.
  const TypeDomaineHebdomadaire w = semaines.Vide() ? WinDomaine::AnneeComplete : semaines;
  const std::int32_t niveau = Niveau(liste);
  // The two switches count only when the user's parameter unfolds the classes; otherwise classes
  // and parts are both taken.
  const bool avecClasses = !ClassesEtParties() || reglages.AfficherClasses;
  const bool avecParties = !ClassesEtParties() || reglages.AfficherParties;

  // The resources to list: the parts first (with their class), then the rest.
  std::vector<TRessourceSelectionnee> ressources;
  // Keeps the first occurrence only: a class selected together with one of its parts is asked for
  // twice but listed once, so its hours are not counted double.
  const auto prendre = [&](std::uint8_t genre, std::uint32_t numero) {
    for (const auto& r : ressources)
      if (r.Genre == genre && r.Numero == numero) return;
    ressources.push_back({genre, numero});
  };
  for (const auto& r : selection)
    if (r.Genre == RCR::PartieDeClasse) {
      prendre(r.Genre, r.Numero);
      const TPartieDeClasse* p = WinPartieDeClasse::Unite().Vue().Si(r.Numero);
      if (p && avecClasses) prendre(RCR::Classe, p->Classe);
    }
  for (const auto& r : selection)
    if (r.Genre != RCR::PartieDeClasse) {
      prendre(r.Genre, r.Numero);
      // The parts are added even though they were not selected; table.Selection keeps the user's
      // own choice, which the class texts count from.
      if (r.Genre == RCR::Classe && avecParties)
        WinPartieDeClasse::ParcourirPartiesDeLaClasse(r.Numero, [&] {
          prendre(RCR::PartieDeClasse, WinPartieDeClasse::Unite().NumeroCourant());
          return false;
        });
    }

  const std::int64_t parHeure = PlacesParHeure();
  // Weeks of holidays are not counted, so the yearly totals cover teaching weeks only.
  const std::int64_t semainesAnnee = WinDomaine::NombreSemainesHorsVacances(w);
  // Finds a row by its key. It stores indices, not pointers, because the vector moves its rows as
  // it grows.
  std::map<L, std::uint32_t, Avant> cles;
  TGardePosition gardeCours(WinCours::Unite());
  TGardePosition gardeLiens(RCR::Unite());
  for (const auto& r : ressources) {
    // The course numbers are gathered before any is treated: the treatment moves the current
    // course and link, which the walk itself relies on.
    std::vector<std::uint32_t> cours;
    RCR::ParcourirCoursDeRessource(
        r.Genre, r.Numero, WinCours::Enseignement,
        [&](void*) {
          const std::uint32_t n = WinCours::Unite().NumeroCourant();
          if (std::find(cours.begin(), cours.end(), n) == cours.end()) cours.push_back(n);
          return false;
        },
        nullptr, false, false, false, w);
    for (const std::uint32_t n : cours) {
      if (!WinCours::AllerAuCours(n)) continue;
      // Copied, as is the link below: the calls that follow can move the current record and change
      // what the buffer holds.
      const TCours c = *WinCours::Unite().Tampon();
      // A parent course gives no row of its own; the row of a child course leads back to it
      // through CoursPere.
      if (c.Parente == WinCours::CoursPereDeFils) continue;
      // Period 0 means no filter on the period.
      if (periode != 0 && !WinCours::PeriodeDansCalendrierCoursCourant(periode)) continue;
      if (!RCR::AllerALaRelation(r.Genre, r.Numero, n)) continue;
      const TRelationCoursRessource lien = *RCR::Unite().Tampon();
      L l;
      // A part is displayed under its class while Genre and Ressource still name the part. This is
      // what lets its hours reach the class total and its rows sort beside the class's.
      if (r.Genre == RCR::PartieDeClasse) {
        const TPartieDeClasse* p = WinPartieDeClasse::Unite().Vue().Si(r.Numero);
        l.GenreAffiche = RCR::Classe;
        l.RessourceAffichee = p ? p->Classe : 0;
        l.RangRessourceAffichee = Rang(TGenreRessource::Classe, l.RessourceAffichee);
      } else {
        l.GenreAffiche = r.Genre;
        l.RessourceAffichee = r.Numero;
        l.RangRessourceAffichee = Rang(GenreDe(r.Genre), r.Numero);
      }
      l.Genre = r.Genre;
      l.Ressource = r.Numero;
      l.RangRessource = Rang(GenreDe(r.Genre), r.Numero);
      l.Semaines = RCR::SemainesRessourceDansCours(r.Genre, r.Numero, n, w);
      // Places become seconds: with 2 places per hour, a course of 3 places gives 3 * 3600 / 2 =
      // 5400, an hour and a half. The product is made in 64 bits before it is brought back.
      l.Duree = Borner(static_cast<std::int64_t>(c.Duree) * 3600 / parHeure);
      // A course without potential weeks is spread over the weeks in which the resource takes
      // part.
      const WinRelationAlternancePeriodeCalendrier::TCoursAuProrata prorata{
          .Numerateur = WinAlternance::Unite().Valeur(c.Alternance, &TAlternance::Numerateur),
          .DomainePotentiel = c.DomainePotentiel.Vide() ? l.Semaines : c.DomainePotentiel,
          .Semaines = l.Semaines,
          .Calendrier = c.Calendrier,
          .ToutesLesSemaines = c.Periode == WinFrequence::SemaineAB};
      l.OccupationHebdo = WinRelationAlternancePeriodeCalendrier::DureeAuProrataDesSemaines(
          l.Duree, w, WinDomaine::AnneeComplete, prorata);
      // A teacher's own weighting on the link wins over the course's; 0 on the link means none is
      // set. Other kinds of resource take the course's.
      l.Ponderation = r.Genre == RCR::Professeur && lien.Ponderation != 0 ? lien.Ponderation
                                                                          : c.Ponderation;
      // The weighting is in thousandths, and a missing record counts as neutral. At 1500, a weekly
      // 7200 seconds becomes 10800.
      const std::int64_t milliemes =
          WinPonderation::Unite().Vue().Si(l.Ponderation)
              ? WinPonderation::Unite().Vue().Si(l.Ponderation)->Valeur
              : WinPonderation::ValeurNeutre;
      l.OccupationPondereeHebdo = Borner(l.OccupationHebdo * milliemes / 1000);
      // Weekly time multiplied by the teaching weeks: 7200 seconds over 36 weeks gives 259200.
      l.OccupationAnnuelle = Borner(semainesAnnee * l.OccupationHebdo);
      l.OccupationPondereeAnnuelle = Borner(semainesAnnee * l.OccupationPondereeHebdo);
      // The subject set on the link replaces the course's, unless it is zero or the default
      // subject.
      const std::uint32_t matiere =
          lien.Matiere != 0 && lien.Matiere != WinMatiere::NumeroMatiereParDefaut() ? lien.Matiere
                                                                                    : c.Matiere;
      // The row keeps the rank, not the number. TexteMatiere finds the subject again through this
      // same index, so both must name the same one, and a rank holds only while the subjects do
      // not change.
      l.RangMatiere = RangDans(WinMatiere::Unite().Handle(), matiere, WinMatiere::IndexLibelleCode);
      AutresRessourcesDuCours(n, r.Genre, r.Numero, l.Semaines.Vide() ? w : l.Semaines, l);
      // Course rows show only at the last level; the totals get their visibility further down.
      l.Visible = niveau == 3;
      l.Cours = n;
      l.EstSeance = c.Parente == WinCours::CoursFils;
      l.CoursPere = l.EstSeance ? c.CoursPere : n;
      // Only values from 2 up are a choice made on the link; 0 and 1 fall back on the course's.
      // TexteAlternance uses the same threshold.
      l.Alternance = lien.Alternance >= 2 ? lien.Alternance : c.Alternance;
      // The default modality too: a course set back to it shows its code.
      l.RangModalite = c.Modalite != 0 ? RangDans(WinModalite::Unite().Handle(), c.Modalite,
                                                  WinModalite::IndexCode)
                                       : 0;
      // The index is read before the row is added, so it is the place the row is about to take.
      // The map copies the key, which leaves the row free to be moved.
      if (cles.count(l) == 0) {
        cles.emplace(l, static_cast<std::uint32_t>(table.Lignes.size()));
        table.Lignes.push_back(std::move(l));
      }
    }
  }

  // Aggregates: per subject, per resource, per class, each found by its key.
  const bool sansDuree = WinPeriode::NombreDePeriodes() > 1 && w == WinDomaine::AnneeComplete;
  // Fixed before the totals are appended to the same vector; otherwise the loop would add totals
  // to totals.
  const std::size_t nombreCours = table.Lignes.size();
  // Adds to the total with this key, or makes it from the key itself, which already carries the
  // first course's times. It takes a copy because the caller goes on clearing fields of its own.
  const auto cumuler = [&](L cle, bool visible) {
    const auto it = cles.find(cle);
    if (it != cles.end()) {
      L& a = table.Lignes[it->second];
      const L& source = cle;
      a.OccupationHebdo += source.OccupationHebdo;
      a.OccupationPondereeHebdo += source.OccupationPondereeHebdo;
      a.OccupationAnnuelle += source.OccupationAnnuelle;
      a.OccupationPondereeAnnuelle += source.OccupationPondereeAnnuelle;
      a.Duree = sansDuree ? 0 : a.Duree + source.Duree;
      return;
    }
    cle.EstSeance = false;
    cle.Visible = visible;
    if (sansDuree) cle.Duree = 0;
    cles.emplace(cle, static_cast<std::uint32_t>(table.Lignes.size()));
    table.Lignes.push_back(std::move(cle));
  };
  // Each course feeds its totals by clearing its key step by step: subject, then resource, then
  // class. Courses of 7200 and 3600 weekly seconds in one subject give 10800 at each level.
  for (std::size_t i = 0; i < nombreCours; ++i) {
    // A copy and not a reference: adding a total can move the whole vector.
    L copie = table.Lignes[i];
    // Without a course number the key stands for the subject row. Modality and other resources
    // stay in it, so one subject can have several rows.
    copie.Cours = copie.CoursPere = 0;
    copie.Alternance = copie.Ponderation = 0;
    copie.Semaines = {};
    cumuler(copie, niveau > 1);
    // With subject, modality and other resources cleared, the key is that of the resource row.
    copie.RangMatiere = copie.RangModalite = 0;
    copie.AutresRessources = {};
    cumuler(copie, liste != ListeClasses || niveau != 0);
    if (copie.GenreAffiche == RCR::Classe) {
      // The class row is told from the row of the class as a resource by its null Ressource. Parts
      // were placed under their class above, so their hours arrive here too.
      copie.Genre = RCR::Classe;
      copie.Ressource = 0;
      copie.RangRessource = 0;
      cumuler(copie, true);
    }
  }
  // From here on the indices held in the key map no longer match the rows. BasculerLigne depends
  // on this order, since it reads a row's details from the rows that follow it.
  std::sort(table.Lignes.begin(), table.Lignes.end(), Avant());
}

// Also gives back the rows' memory. Genre and Numero keep their last values, so Construite and the
// empty selection are what tell that the table holds nothing.
void LibererLignes(TableCoursRessource& table) {
  table.Lignes.clear();
  table.Lignes.shrink_to_fit();
  table.Selection.clear();
  table.Construite = false;
}

// The position in the result is the screen row, the value is the table row: if row 1 of four is
// hidden, the result is 0, 2, 3 and screen row 1 is table row 2. To be made again after any change
// of visibility.
std::vector<std::uint32_t> LignesVisibles(const TableCoursRessource& table) {
  std::vector<std::uint32_t> v;
  for (std::size_t i = 0; i < table.Lignes.size(); ++i)
    if (table.Lignes[i].Visible) v.push_back(static_cast<std::uint32_t>(i));
  return v;
}

// Overrides whatever was unfolded by hand. Rows without a resource, the class rows, stay visible
// at every level. The level itself is not stored here.
void ChangerNiveau(TableCoursRessource& table, std::int32_t niveau) {
  for (L& l : table.Lignes)
    l.Visible = l.Ressource == 0 || (niveau == 1 && l.RangMatiere == 0) ||
                (niveau == 2 && l.Cours == 0) || niveau >= 3;
}

// Takes a table index, not a screen row. A course row has nothing under it and is ignored, as is
// an index past the end.
void BasculerLigne(TableCoursRessource& table, std::uint32_t i) {
  auto& lignes = table.Lignes;
  if (i >= lignes.size() || lignes[i].EstCours()) return;
  const L ref = lignes[i];
  const auto memeRessource = [&](const L& l) {
    return l.GenreAffiche == ref.GenreAffiche && l.RessourceAffichee == ref.RessourceAffichee &&
           l.Genre == ref.Genre && l.Ressource == ref.Ressource;
  };
  if (ref.EstClasse()) {
    const auto deLaClasse = [&](const L& l) {
      return l.GenreAffiche == RCR::Classe && l.RessourceAffichee == ref.RessourceAffichee;
    };
    // The class counts as open when the row just after it is visible.
    const bool ouverte = i + 1 < lignes.size() && deLaClasse(lignes[i + 1]) && lignes[i + 1].Visible;
    for (std::size_t k = i + 1; k < lignes.size() && deLaClasse(lignes[k]); ++k) {
      // Opening shows the resource rows only; closing hides every row of the class, so it opens
      // again folded.
      if (lignes[k].RangMatiere == 0)
        lignes[k].Visible = !ouverte;
      else if (ouverte)
        lignes[k].Visible = false;
    }
  } else if (ref.EstRessource()) {
    // The first subject row decides for all: if it is hidden they are all shown, otherwise all
    // hidden. A mix left by earlier clicks becomes uniform. Course rows are hidden on closing and
    // left alone on opening.
    bool premier = true, etat = false;
    for (std::size_t k = i + 1; k < lignes.size() && memeRessource(lignes[k]); ++k) {
      L& l = lignes[k];
      if (l.EstMatiere()) {
        if (premier) etat = !l.Visible;
        premier = false;
        l.Visible = etat;
      } else if (!etat) {
        l.Visible = false;
      }
    }
  } else {
    // A subject row's courses share its modality and other resources as well as its subject.
    // Stopping at the first difference keeps the next row of the same subject untouched.
    for (std::size_t k = i + 1; k < lignes.size() && memeRessource(lignes[k]) &&
                                lignes[k].RangMatiere == ref.RangMatiere &&
                                lignes[k].RangModalite == ref.RangModalite &&
                                lignes[k].AutresRessources == ref.AutresRessources;
         ++k)
      lignes[k].Visible = !lignes[k].Visible;
  }
}

// ---- Texts

std::string TexteSecondes(std::int32_t secondes) {
  // Rounded to the nearest minute: 5429 seconds give 90, 5430 give 91.
  const std::int32_t minutes = Borner((static_cast<std::int64_t>(secondes) + 30) / 60);
  return TCustomTime::DureeEnChaine(minutes, false, !Times::Reglages().SaisieEnMinutes);
}

// Counts from the user's selection, not from the rows, so parts listed only because their class
// was selected do not count.
std::int32_t NombrePartiesSelectionnees(const TableCoursRessource& table, std::uint32_t classe) {
  std::int32_t n = 0;
  for (const auto& r : table.Selection)
    if (r.Genre == RCR::PartieDeClasse) {
      const TPartieDeClasse* p = WinPartieDeClasse::Unite().Vue().Si(r.Numero);
      if (p && p->Classe == classe) ++n;
    }
  return n;
}

// Takes screen rows, with the visible indices made from the table in its present state. The shared
// summary and the selection of list 7 are both emptied first, so a choice without any course row
// leaves them empty.
void SelectionnerCoursDesLignes(const TableCoursRessource& table,
                                const std::vector<std::uint32_t>& visibles,
                                const std::vector<int>& rangees) {
  TSelectionCours& resume = WinRubri::SelectionCourante();
  WinRubri::ReinitialiserSelection(resume);
  WinAffichage::ViderSelectionListe(7);
  TListeNumeros& selectionCours = WinAffichage::InfosListe(7).Selection;
  for (const int r : rangees) {
    // Screen rows outside the list are skipped rather than refused.
    if (r < 0 || static_cast<std::size_t>(r) >= visibles.size()) continue;
    const LigneCoursRessource& l = table.Lignes[visibles[static_cast<std::size_t>(r)]];
    if (!l.EstCours()) continue;
    // The summary receives the row's own course, possibly a session, while the list's selection
    // receives its parent; for a course that is not a session the two are the same.
    WinRubri::AjouterCoursASelection(l.Cours, false, resume, WinDomaine::SemainesSelectionnees);
    Traces::InsererTrie(l.CoursPere, selectionCours);
  }
  // The totals are computed once, after the last course has been added.
  WinRubri::CalculerOccupationsSelection(resume);
}

// Empty for a row that is not a class row. The wording tells whether the parts are listed with the
// class.
std::string TexteClasseSeule(const LigneCoursRessource& l) {
  if (!l.EstClasse()) return {};
  const TClasse* k = WinClasse::Unite().Vue().Si(l.RessourceAffichee);
  const std::string nom = k ? k->Nom.str() : std::string();
  return !ClassesEtParties() || reglages.AfficherParties
             ? Format(Traduire("WinAffCoursDeRessourceFormatClasseEtSesParties"), nom)
             : Format(Traduire("WinAffCoursDeRessourceFormatClasseSansSesParties"), nom);
}

// The wording depends on how many parts of this class the user selected: two parts of "6A" give
// "6A et 2 parties", one gives the part's name, none leaves it to TexteClasseSeule.
std::string TexteClasse(const TableCoursRessource& table, const LigneCoursRessource& l) {
  if (!l.EstClasse()) return {};
  const std::int32_t c = NombrePartiesSelectionnees(table, l.RessourceAffichee);
  const TClasse* k = WinClasse::Unite().Vue().Si(l.RessourceAffichee);
  const std::string nom = k ? k->Nom.str() : std::string();
  if (c >= 2) return Format(Traduire("WinAffCoursDeRessourceFormatClasseEtNParties"), nom, c);
  if (c == 1) {
    std::string partie;
    for (const auto& r : table.Selection)
      if (r.Genre == RCR::PartieDeClasse) {
        const TPartieDeClasse* p = WinPartieDeClasse::Unite().Vue().Si(r.Numero);
        if (p && p->Classe == l.RessourceAffichee)
          partie = WinPartieDeClasse::LibellePartieDeClasse(r.Numero, 0);
      }
    // With the classes switched off, the row names the part alone.
    if (!ClassesEtParties() || reglages.AfficherClasses)
      return Format(Traduire("WinAffCoursDeRessourceFormatClasseEtUnePartie"), nom, partie);
    return Format(Traduire("WinAffCoursDeRessourceFormatPartieSansSaClasse"), partie);
  }
  return TexteClasseSeule(l);
}

// Class rows are tested first, as their Ressource is 0 and names nothing. The two blanks set a
// part in under its class.
std::string TexteRessource(const TableCoursRessource& table, const LigneCoursRessource& l) {
  if (l.EstClasse()) return TexteClasse(table, l);
  if (l.Genre == RCR::PartieDeClasse)
    return "  " + WinPartieDeClasse::LibellePartieDeClasse(l.Ressource, 0);
  return WinAffRessource::NomRessource(l.Genre, l.Ressource, 3, 0);
}

std::string TexteMatiere(const LigneCoursRessource& l) {
  if (l.RangMatiere <= 0) return {};
  void* h = WinMatiere::Unite().Handle();
  // Looking a rank up moves the current subject, so the position is guarded before the move.
  TGardePosition garde(WinMatiere::Unite());
  if (!h || !Xi::AllerAuRang(h, WinMatiere::IndexLibelleCode, static_cast<std::uint32_t>(l.RangMatiere)))
    return {};
  return WinMatiere::Unite().Tampon()->Libelle.str();
}

std::string TexteModalite(const LigneCoursRessource& l) {
  if (l.RangModalite <= 0) return {};
  void* h = WinModalite::Unite().Handle();
  TGardePosition garde(WinModalite::Unite());
  if (!h || !Xi::AllerAuRang(h, WinModalite::IndexCode, static_cast<std::uint32_t>(l.RangModalite)))
    return {};
  // The code, as the course list and the prints of these rows give it: the
  // default modality has no label, and the column is two letters wide.
  return WinModalite::Unite().Tampon()->Code.str();
}

// The names follow the order of the genres, then of the record numbers, as AutresRessourcesDuCours
// sorted them.
std::string TexteAutresRessources(const LigneCoursRessource& l) {
  std::string t;
  for (std::uint8_t g = 0; g < 5; ++g)
    for (const std::uint32_t n : l.AutresRessources[g]) {
      if (!t.empty()) t += ", ";
      t += WinAffRessource::NomRessource(g, n, 3, 2);
    }
  return t;
}

// `automatique` is set on every path: true only when the code is worked out from the course
// because no alternation of its own was found, false for a total, whose text is empty.
std::string TexteAlternance(const LigneCoursRessource& l, bool& automatique) {
  automatique = false;
  if (!l.EstCours()) return {};
  if (l.Alternance >= 2 && WinAlternance::Unite().Vue().Si(l.Alternance))
    return WinAlternance::Unite().Vue().Si(l.Alternance)->Code.str();
  automatique = true;
  const std::uint32_t a = WinCours::AlternanceAutomatiqueCours(l.Cours);
  const TAlternance* t = WinAlternance::Unite().Vue().Si(a);
  return t ? t->Code.str() : std::string();
}

// A zero duration is left blank, including the one that totals get over several periods.
std::string TexteDuree(const LigneCoursRessource& l) {
  return l.Duree == 0 ? std::string() : TexteSecondes(l.Duree);
}
std::string TexteOccupationHebdo(const LigneCoursRessource& l) {
  return TexteSecondes(l.OccupationHebdo);
}
std::string TexteOccupationAnnuelle(const LigneCoursRessource& l) {
  return TexteSecondes(l.OccupationAnnuelle);
}
std::string TexteOccupationPondereeHebdo(const LigneCoursRessource& l) {
  return TexteSecondes(l.OccupationPondereeHebdo);
}
std::string TexteOccupationPondereeAnnuelle(const LigneCoursRessource& l) {
  return TexteSecondes(l.OccupationPondereeAnnuelle);
}
// Blank on a total, which gathers courses of different weightings and holds none.
std::string TextePonderation(const LigneCoursRessource& l) {
  return l.EstCours() ? WinPonderation::TextePonderation(l.Ponderation) : std::string();
}

// ---- The pictures of a course row

TImagesLigne ImagesLigne(const LigneCoursRessource& l) {
  // Starts from no pictures, and a course that cannot be reached leaves its own at that default.
  TImagesLigne images;
  if (!l.EstCours()) return images;
  namespace K = WinAffCoursCellules;
  TGardePosition garde(WinCours::Unite());
  const K::TContexte contexte;
  // The state is read on the parent course, the modality on the row's own course, hence two moves
  // of the current course under one guard.
  if (WinCours::AllerAuCours(l.CoursPere))
    images.Etat = K::CelluleCoursCourant("ColCoursEtat", contexte).Image;
  images.Seance = l.EstSeance;
  if (WinCours::AllerAuCours(l.Cours)) {
    const K::TCellule modalite = K::CelluleCoursCourant("ColCoursMod", contexte);
    images.CoEnseignement = modalite.ImageCoin;
    images.ModaliteRouge = modalite.ImageCoin != K::TImage::Aucune && modalite.Couleur == K::Rouge;
  }
  return images;
}

std::vector<WinAffCoursCellules::TCase> BandePeriodes(const LigneCoursRessource& l, int gauche,
                                                      int haut, int droite, int bas) {
  // Totals have no single set of weeks to draw, so they give no cases.
  if (l.Duree == 0 || l.Cours == 0) return {};
  return WinAffCoursCellules::CasesPeriodes(l.Cours, gauche, haut, droite, bas, true, true,
                                            l.Semaines, &l.Semaines);
}

// ---- The edits of a course row

bool EditerCellule(const TableCoursRessource& table, std::uint32_t indice, TEdition edition) {
  // The result tells whether the edit was started, not whether anything changed: it is true even
  // when no weighting is chosen.
  if (indice >= table.Lignes.size() || !table.Lignes[indice].EstCours()) return false;
  const LigneCoursRessource& l = table.Lignes[indice];
  if (edition == TEdition::Ponderation && l.Genre != RCR::Professeur) return false;
  TSelectionCours& resume = WinRubri::SelectionCourante();
  // If the row's course is already in the summary, the edit applies to the whole summary; if not,
  // the summary is first reduced to this one course. The summary's list is read from 1.
  bool present = false;
  for (std::uint32_t i = 1; i <= resume.Cours.Nombre && !present; ++i)
    present = resume.Cours.Valeur(i) == l.Cours;
  if (!present) {
    WinRubri::ReinitialiserSelection(resume);
    WinRubri::AjouterCoursASelection(l.Cours, false, resume, WinDomaine::SemainesSelectionnees);
    WinRubri::CalculerOccupationsSelection(resume);
  }
  namespace M = WinAffCoursModification;
  switch (edition) {
    case TEdition::Modalite: M::ModifierModaliteCours(); break;
    case TEdition::Alternance: M::ModifierAlternanceCours(); break;
    case TEdition::Ponderation: {
      // 0 means that no weighting was chosen, and nothing is touched.
      const std::uint32_t p = M::ChoisirPonderation();
      if (p != 0) ModifierPonderationProfesseur(l.Ressource, p);
      break;
    }
    case TEdition::Duree: {
      // As from the course list's cell: the change drops from the summary
      // the courses it could not take; the summary is given back.
      const std::vector<std::uint32_t> avant = WinAffCours::CopierSelectionCours();
      M::ModifierDureeCours(true);
      std::vector<std::uint32_t> garder;
      // A course that no longer exists after the change cannot be selected again.
      for (const std::uint32_t c : avant)
        if (WinCours::Unite().Existe(c)) garder.push_back(c);
      WinAffCours::SelectionnerCours(garder);
      break;
    }
  }
  return true;
}

// ---- A teacher's weighting

std::int32_t ModifierPonderationProfesseur(std::uint32_t professeur, std::uint32_t ponderation) {
  // Works on the shared summary and gives the number of courses changed; 0 also stands for a
  // refusal, for a teacher absent from the summary, or for courses that are all closed.
  TSelectionCours& resume = WinRubri::SelectionCourante();
  // Only the courses the teacher teaches: another teacher's course selected
  // with them keeps its weighting.
  std::vector<std::uint32_t> cours;
  for (std::uint32_t i = 1; i <= resume.Cours.Nombre; ++i) {
    const std::uint32_t n = resume.Cours.Valeur(i);
    if (RCR::RessourceDansCours(RCR::Professeur, professeur, n, WinDomaine::AnneeComplete, false,
                                true))
      cours.push_back(n);
  }
  const std::int32_t n = static_cast<std::int32_t>(cours.size());
  if (n == 0) return 0;
  TGardePosition garde(WinCours::Unite());
  // Courses with closed weeks are set apart before any question, so the message can give their
  // number and a refusal leaves everything as it was.
  std::vector<std::uint32_t> cloturees, libres;
  for (const std::uint32_t c : cours) {
    if (!WinCours::AllerAuCours(c)) continue;
    (WinCours::SemainesClotureesCoursCourant() ? cloturees : libres).push_back(c);
  }
  const bool confirmer = WinParametreUtilisateur::Parametres().Confirmer;
  const auto demander = [&](const std::string& texte, const std::string& titre, bool toujours) {
    return VclDialogue::AfficherMessage(toujours || confirmer, texte, titre, gmConfirmation,
                                        BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes;
  };
  if (!cloturees.empty()) {
    const std::string titre = Traduire("WinAffCoursDeRessourcePeriodeCloturee");
    // Nothing can be changed. For a single course the message is requested even when the user has
    // turned confirmations off.
    if (libres.empty()) {
      VclDialogue::AfficherMessage(n == 1 || confirmer,
                                   Traduire("WinAffCoursDeRessourceAucunCoursNaEteModifie"), titre,
                                   gmInformation, TBoutonsMessage{mdbOk});
      return 0;
    }
    // The counts follow the text: 2 closed courses out of 5 add " (2/5).".
    std::string texte = Traduire("WinAffCoursDeRessourceDesCoursNOntPasEteModifies");
    texte += " (";
    texte += IntToStr(static_cast<std::int32_t>(cloturees.size()));
    texte += "/";
    texte += IntToStr(n);
    texte += ").";
    // This question also serves as the confirmation for the remaining courses. Without closed
    // courses, a single course is changed without a question.
    if (!demander(texte, titre, false)) return 0;
  } else if (n != 1 && !demander(Traduire("WinAffCoursDeRessourceConfirmezCetteModificationSurTouteSelection"),
                                 {}, false)) {
    return 0;
  }
  std::int32_t changes = 0;
  for (const std::uint32_t c : libres) {
    if (!WinCours::AllerAuCours(c)) continue;
    // With several teachers, the weighting goes on this teacher's link so that the others keep
    // theirs; otherwise it goes on the course itself.
    if (RCR::NombreRessourcesDeGenreCoursCourant(RCR::Professeur, WinDomaine::AnneeComplete) > 1) {
      TGardePosition gardeLiens(RCR::Unite());
      if (RCR::AllerALaNiemeRelationRessourceCours(RCR::Professeur, professeur, c, 1,
                                                   WinDomaine::AnneeComplete) &&
          RCR::ModifierPonderationRelationCourante(ponderation))
        ++changes;
      // The course is made current again after the work on its link, because the compaction acts
      // on the current course.
      if (WinCours::AllerAuCours(c)) WinCompactageCours::CompacterCoursCourant();
    } else if (WinCours::ModifierPonderationCoursCourant(ponderation, WinDomaine::AnneeComplete)) {
      ++changes;
    }
  }
  // Signalled once, after the last course, even when the count is 0.
  WinRubri::SignalerFicheCours(resume, true);
  return changes;
}

// Registers the texts that Traduire looks up and puts both switches back to their defaults.
void Initialiser() {
  Traduction::AjouterTextes(TextesCoursDeRessource);
  reglages = {};
}

}  // namespace zem::WinAffCoursDeRessource
