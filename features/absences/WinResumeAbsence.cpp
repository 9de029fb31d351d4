/*
 * Builds the rows of the absence summary, orders them under two sort columns and turns their
 * fields into text. CalculerResume gathers one detail row per absent occurrence and teacher, then
 * Cumuler copies these rows, gives them their two keys, merges co-taught occurrences where needed
 * and adds the subtotals and the total. Rows of all kinds share one type, told apart by their
 * keys, course and duration. Changing a sort column needs RecalculerCles before the rows are read
 * again. Ordre then gives the indices to display, and the text functions blank the cells that have
 * no sense for a kind of row.
 */
#include "features/absences/WinResumeAbsence.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <tuple>

#include "features/absences/WinAbsen.h"
#include "features/absences/WinAffAbsence.h"
#include "features/absences/WinAssure.h"
#include "framework/Format.h"
#include "framework/Regional.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinMotifAbsence.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinSite.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"

namespace zem::WinResumeAbsence {

namespace {

namespace W = WinAbsen;
namespace X = WinAssure;
using Traduction::Traduire;

const Traduction::TTexte TextesResume[] = {
    {"FicRsAbsPermanence", "Permanence"},
    {"FicRsAbsAnnule", "Annulé"},
    {"FicRsAbsMaintenu", "Maintenu"},
    // The column titles and the period's words, shared by the display and its print.
    {"FicRsAbsLabelDu", "du"},
    {"FicRsAbsLabelAu", "au"},
    {"FicrsabsMois", "Mois"},
    {"FicrsabsJour", "Jour"},
    {"FicrsabsDate", "Date"},
    {"FicrsabsDebutCours", "Début"},
    {"FicrsabsDureeCours", "Durée"},
    {"FicrsabsMotif", "Motif"},
    {"FicrsabsStatut", "St."},
    {"FicrsabsRemplacant", "Remplaçant"},
};

// Details keeps the rows as gathered; LignesResume is the working copy with merged rows, subtotals
// and total added. Keeping both lets the sort change without walking the absences again.
std::vector<TLigneResumeAbsence> LignesResume, Details;
std::string Tri1, Tri2;

const TypeInfosBase& Infos() { return WinPreference::InfosBaseCourante(); }
// The year's first day without its time part, so that adding a day count gives a whole date.
double PremierJour() { return std::floor(Infos().DateDebutAnnee); }
// At least 1, because it is used as a divisor.
std::int32_t Ppj() { return std::max<std::int32_t>(W::PlacesParJour(), 1); }

// Turns the field shown in a column into an integer that both groups and orders the rows. Keys
// must not be negative: -1 is kept for subtotals and the total. An unknown column gives 0, which
// puts all rows in one group.
std::int32_t Cle(const TLigneResumeAbsence& l, const std::string& colonne) {
  // The year weighs more than the month: 202312 comes before 202401, as a school year needs.
  if (colonne == "ColMois") return l.Annee * 100 + l.Mois;
  if (colonne == "ColJour") return l.JourSemaine;
  if (colonne == "ColDate")
    return static_cast<std::int32_t>(PremierJour()) + static_cast<std::int32_t>(l.DatePlace) / Ppj();
  if (colonne == "ColDebutCours") return static_cast<std::int32_t>(l.PlaceJour);
  if (colonne == "ColDureeCours") return static_cast<std::int32_t>(l.Duree);
  if (colonne == "ColCouleurMatiere") return l.CouleurMatiere;
  if (colonne == "ColNomProf") return static_cast<std::int32_t>(X::RangProfesseur(l.Professeur));
  if (colonne == "ColLibelleMatiere") return static_cast<std::int32_t>(X::RangMatiere(l.Matiere));
  if (colonne == "ColNomClasse") {
    // The first kind of resource present decides, then its first number: 12 in the first kind
    // gives 10012, in the third 30012. Rows without resources come first, with 0.
    for (std::size_t k = 0; k < 3; ++k)
      if (!l.Ressources[k].empty())
        return static_cast<std::int32_t>((k + 1) * 10000 + l.Ressources[k].front());
    return 0;
  }
  if (colonne == "ColNomSite") return static_cast<std::int32_t>(l.Site);
  if (colonne == "ColNomMotif") return static_cast<std::int32_t>(X::RangMotif(l.Motif));
  if (colonne == "ColStatutMotif") {
    TMotifAbsence m{};
    return WinMotifAbsence::Unite().CopierArticle(l.Motif, &m) ? m.StatutMotif : 0;
  }
  if (colonne == "ColRemplacant") {
    // Nothing decided and cancelled share key 0 and come first, then substitutes by rank, then
    // maintained courses (-4), then supervised study (-1).
    if (l.Etat > 0) return static_cast<std::int32_t>(X::RangProfesseur(static_cast<std::uint32_t>(l.Etat)));
    if (l.Etat == -1) return INT_MAX;
    if (l.Etat == -4) return INT_MAX - 1;
    return 0;
  }
  return 0;
}

// A subtotal comes before its rows: -1 in Cle2 puts the first level ahead, and course 0 with a
// cleared or day-start place does so for the second. The teacher's rank comes last, so a merged
// row, of rank 0, precedes its teachers' rows.
auto Cle1Ordre(const TLigneResumeAbsence& l) {
  return std::make_tuple(l.Cle1, l.Cle2, l.DatePlace, l.PlaceJour, l.Cours, l.RangProfesseur);
}

// Merging matters when a class subtotal is shown, as a course taught by two teachers would count
// twice for the class. For classes at the second level it is dropped if the shown first level
// depends on the teacher, since his colleagues may then belong to other groups.
bool MergeActif() {
  const bool classes1 = Tri1 == "ColNomClasse" && Cumuls1Affiches();
  const bool parTeacher = Tri1 == "ColNomMotif" || Tri1 == "ColStatutMotif" ||
                          Tri1 == "ColRemplacant" || Tri1 == "ColNomProf";
  const bool classes2 =
      Tri2 == "ColNomClasse" && Cumuls2Affiches() && !(Cumuls1Affiches() && parTeacher);
  return classes1 || classes2;
}

// Keys, merges of co-taught occurrences and cumuls, from the detail rows.
void Cumuler() {
  // From the detail rows as built: merges and cumuls are made again.
  LignesResume = Details;
  for (TLigneResumeAbsence& l : LignesResume) {
    l.Cle1 = Cle(l, Tri1);
    l.Cle2 = Cle(l, Tri2);
  }
  // Merged rows: one per co-taught occurrence, its teachers' rows after it.
  if (MergeActif()) {
    std::map<std::tuple<std::uint32_t, double, std::uint32_t, std::uint32_t>, std::vector<std::size_t>>
        occurrences;
    for (std::size_t i = 0; i < LignesResume.size(); ++i) {
      const TLigneResumeAbsence& l = LignesResume[i];
      // Rows join the same occurrence when course, place and duration all agree.
      if (l.CoEnseignement && l.Duree != 0)
        occurrences[{l.Cours, l.DatePlace, l.PlaceJour, l.Duree}].push_back(i);
    }
    for (const auto& [cle, rangs] : occurrences) {
      TLigneResumeAbsence fusion = LignesResume[rangs.front()];
      for (std::size_t i : rangs) {
        const TLigneResumeAbsence& l = LignesResume[i];
        fusion.Cle1 = std::min(fusion.Cle1, l.Cle1);
        fusion.Cle2 = std::min(fusion.Cle2, l.Cle2);
        if (l.RangProfesseur < LignesResume[rangs.front()].RangProfesseur) fusion.Professeur = l.Professeur;
      }
      // The teachers' rows take the merged keys, so they stay beside the merged row, and lose
      // their duration. Two teachers on a course of 4 places thus count 4 in the subtotals, not 8.
      for (std::size_t i : rangs) {
        LignesResume[i].Cle1 = fusion.Cle1;
        LignesResume[i].Cle2 = fusion.Cle2;
        LignesResume[i].Duree = 0;
      }
      fusion.RangProfesseur = 0;
      LignesResume.push_back(fusion);
    }
  }
  // Cumul rows of both levels and the total.
  std::map<std::tuple<std::int32_t, std::int32_t>, std::size_t> cumuls;
  std::uint32_t total = 0;
  bool vu = false;
  // Fixed before the loop, so the subtotals added at the end are not summed in their turn.
  const std::size_t n = LignesResume.size();
  for (std::size_t i = 0; i < n; ++i) {
    // A copy, because adding a row may move the whole vector.
    const TLigneResumeAbsence d = LignesResume[i];
    if (d.Duree == 0) continue;
    vu = true;
    for (int niveau = 1; niveau <= 2; ++niveau) {
      const std::string& colonne = niveau == 1 ? Tri1 : Tri2;
      // The subtotal starts as a copy of the first row of its group, which gives it the value to
      // show in the sort column. Course 0 marks it as a subtotal, and the place, teacher's rank
      // and resources are cleared unless the column uses them.
      TLigneResumeAbsence c = d;
      c.Cours = 0;
      if (niveau == 1) c.Cle2 = -1;
      c.Visible = niveau == 1 ? Cumuls1Affiches() : Cumuls2Affiches();
      if (colonne != "ColDebutCours") c.PlaceJour = 0;
      c.DatePlace = 0;
      // The two levels store the day differently. With 10 places a day and place 37, the second
      // level holds 30, the day's first place, while the first level holds the real date, day 3
      // added to the first day. TexteDate relies on this.
      if (colonne == "ColDate") {
        c.DatePlace = std::floor(d.DatePlace / Ppj()) * Ppj();
        if (niveau == 1) c.DatePlace = std::floor(d.DatePlace / Ppj()) + PremierJour();
      }
      if (colonne != "ColNomProf") c.RangProfesseur = 0;
      if (colonne != "ColNomClasse") c.Ressources = {};
      // The index is the position the new row is about to take. An index stays right when the
      // vector grows, where a pointer would not.
      auto [it, nouvelle] = cumuls.try_emplace({c.Cle1, c.Cle2}, LignesResume.size());
      if (nouvelle) {
        c.Duree = 0;
        LignesResume.push_back(c);
      }
      LignesResume[it->second].Duree += d.Duree;
    }
    total += d.Duree;
  }
  // The total exists only if some duration was counted, so an empty summary stays empty.
  if (vu) {
    TLigneResumeAbsence t;
    t.Visible = Cumuls1Affiches();
    t.Cle1 = t.Cle2 = -1;
    t.DatePlace = PremierJour();
    t.Duree = total;
    LignesResume.push_back(t);
  }
  MarquerLignesVisibles();
}

}  // namespace

// ModeAffichage combines three kinds of rows: 0 shows everything, 1 details alone, 2 both
// subtotals, 3 the first level alone, 4 the second alone, 5 the first with details, 6 the second
// with details.
bool Cumuls1Affiches() {
  return ModeAffichage == 0 || ModeAffichage == 2 || ModeAffichage == 3 || ModeAffichage == 5;
}
bool Cumuls2Affiches() {
  return ModeAffichage == 0 || ModeAffichage == 2 || ModeAffichage == 4 || ModeAffichage == 6;
}
bool DetailsAffiches() {
  return ModeAffichage == 0 || ModeAffichage == 1 || ModeAffichage == 5 || ModeAffichage == 6;
}

std::string& ColonneTri1() { return Tri1; }
std::string& ColonneTri2() { return Tri2; }

bool EstTotal(const TLigneResumeAbsence& l) { return l.Cle1 == -1 && l.Cle2 == -1; }
bool EstCumul1(const TLigneResumeAbsence& l) { return l.Cle2 == -1 && l.Cle1 >= 0; }
bool EstCumul2(const TLigneResumeAbsence& l) { return l.Cours == 0 && l.Cle2 >= 0; }
// True for the teachers' rows whose duration went to the merged row. The merged row itself keeps
// its duration and is recognised by a teacher's rank of 0.
bool EstFusionnee(const TLigneResumeAbsence& l) {
  return l.Cours != 0 && l.CoEnseignement && l.Duree == 0;
}

void CalculerResume() {
  LignesResume.clear();
  Details.clear();
  // Must come before any row is built or any key computed, as both read the ranks of teachers,
  // subjects and reasons.
  X::PreparerRangs();
  const double f = PremierJour();
  const std::int32_t ppj = Ppj();
  const std::uint32_t defaut = WinProfesseur::NumeroProfesseurParDefaut();
  const std::uint32_t nonDesigne = WinProfesseur::NumeroProfesseurNonDesigne();
  std::map<std::tuple<std::uint32_t, double, std::uint32_t, std::uint32_t>, bool> vues;
  for (std::uint32_t prof : X::TousLesProfesseurs()) {
    if (prof == defaut || prof == nonDesigne) continue;
    X::ParcourirOccurrencesAbsentes(prof, [&](const X::TOccurrenceAbsente& o) {
      TLigneResumeAbsence l;
      l.DatePlace = o.Place;
      l.PlaceJour = static_cast<std::uint32_t>(o.Place % ppj);
      // The first occurrence wins when one is met twice.
      if (!vues.try_emplace({o.Cours, l.DatePlace, l.PlaceJour, prof}, true).second) return;
      const TDateTime date = f + o.Place / ppj;
      l.Cours = o.Cours;
      l.Motif = o.Motif;
      l.Duree = static_cast<std::uint32_t>(o.Nombre);
      l.Matiere = o.Matiere;
      l.Professeur = prof;
      l.RangProfesseur = X::RangProfesseur(prof);
      // -3 is folded into -2: both read as cancelled.
      l.Etat = o.Etat == -3 ? -2 : o.Etat;
      l.CoEnseignement = o.CoEnseignement;
      l.JourSemaine = DayOfWeek(date);
      l.Mois = static_cast<std::uint16_t>(std::stoi(FormatDateTime("m", date)));
      l.Annee = static_cast<std::uint16_t>(std::stoi(FormatDateTime("yyyy", date)));
      TCours c{};
      // A course or subject that can't be read leaves the site or the colour at its default.
      if (WinCours::Unite().CopierArticle(o.Cours, &c)) l.Site = c.Site;
      TMatiere m{};
      if (WinMatiere::Unite().CopierArticle(o.Matiere, &m)) l.CouleurMatiere = m.CouleurMatiere;
      l.Ressources = X::RessourcesAccompagnant(o.Cours, prof, o.Semaine);
      Details.push_back(l);
    });
  }
  Cumuler();
}

void RecalculerCles() { Cumuler(); }

// Enough for a change of mode that doesn't alter merging. As MergeActif also looks at the
// subtotals shown, other changes need RecalculerCles.
void MarquerLignesVisibles() {
  for (TLigneResumeAbsence& l : LignesResume)
    l.Visible = EstTotal(l) || EstCumul1(l) ? Cumuls1Affiches()
                : EstCumul2(l)              ? Cumuls2Affiches()
                                            : DetailsAffiches();
}

const std::vector<TLigneResumeAbsence>& Lignes() { return LignesResume; }

// Returns indices into Lignes(), valid until the rows are computed again. With toutes, hidden rows
// are included but come after the visible ones, so the first NombreLignesVisibles() entries are
// those on display.
std::vector<std::size_t> Ordre(bool toutes) {
  std::vector<std::size_t> o;
  for (std::size_t i = 0; i < LignesResume.size(); ++i)
    if (toutes || LignesResume[i].Visible) o.push_back(i);
  std::stable_sort(o.begin(), o.end(), [](std::size_t a, std::size_t b) {
    const TLigneResumeAbsence &x = LignesResume[a], &y = LignesResume[b];
    if (x.Visible != y.Visible) return x.Visible;
    return Cle1Ordre(x) < Cle1Ordre(y);
  });
  return o;
}

std::size_t NombreLignesVisibles() {
  return static_cast<std::size_t>(std::count_if(LignesResume.begin(), LignesResume.end(),
                                                [](const TLigneResumeAbsence& l) { return l.Visible; }));
}

// Details must go too, or the next RecalculerCles would bring the rows back.
void Vider() {
  LignesResume.clear();
  Details.clear();
}

std::string TexteMois(const TLigneResumeAbsence& l) {
  if (EstFusionnee(l) || l.Mois < 1 || l.Mois > 12) return {};
  std::string t = Regional().NomsMoisCourts[static_cast<std::size_t>(l.Mois - 1)];
  // Two digits for the year, with the zero restored: 2009 gives 09.
  const int a = l.Annee % 100;
  if (a < 10) t += '0';
  t += std::to_string(a);
  return t;
}
std::string TexteJour(const TLigneResumeAbsence& l) {
  if (EstFusionnee(l) || l.JourSemaine < 1 || l.JourSemaine > 7) return {};
  return Regional().NomsJoursCourts[static_cast<std::size_t>(l.JourSemaine - 1)];
}
std::string TexteDate(const TLigneResumeAbsence& l) {
  // First-level subtotals and the total already hold a date; other rows hold a place, to be turned
  // into a day.
  if (l.Cle2 == -1) return FormatDateTime("dd/mm/yyyy", l.DatePlace);
  if (EstFusionnee(l)) return {};
  return FormatDateTime("dd/mm/yyyy", std::floor(l.DatePlace / Ppj()) + PremierJour());
}
std::string TexteDebutCours(const TLigneResumeAbsence& l) {
  if (EstFusionnee(l)) return {};
  return WinAffAbsence::HeureDePlace(static_cast<std::int32_t>(l.PlaceJour), false);
}
std::string TexteDureeCours(const TLigneResumeAbsence& l) {
  if (l.Duree == 0) return {};
  const std::int32_t pph = std::max<std::int32_t>(Infos().PlacesParHeure, 1);
  // Places become minutes: 3 places at 2 per hour give 90.
  return TCustomTime::DureeEnChaine(static_cast<std::int32_t>(l.Duree) * 60 / pph, false, false);
}
std::string TexteProfesseur(const TLigneResumeAbsence& l) {
  // A merged row names all the teachers of the course; the teachers' rows under it are indented.
  std::string t = EstFusionnee(l) ? "     " : "";
  if (l.Cours != 0 && l.CoEnseignement && l.RangProfesseur == 0)
    return X::TexteProfesseursDuCours(l.Cours, 0);
  if (l.Professeur == 0) return {};
  t += WinProfesseur::LibelleProfesseur(l.Professeur, 3);
  return t;
}
std::string TexteMatiere(const TLigneResumeAbsence& l) {
  TMatiere m{};
  if (EstFusionnee(l) || l.Matiere == 0 || !WinMatiere::Unite().CopierArticle(l.Matiere, &m)) return {};
  return m.Libelle.str();
}
std::string TexteClasses(const TLigneResumeAbsence& l) {
  return EstFusionnee(l) ? std::string() : X::TexteRessources(l.Ressources);
}
std::string TexteSite(const TLigneResumeAbsence& l) {
  TSite s{};
  if (EstFusionnee(l) || l.Site == 0 || !WinSite::Unite().CopierArticle(l.Site, &s)) return {};
  return s.Nom.str();
}
std::string TexteMotif(const TLigneResumeAbsence& l) {
  // The reason belongs to each teacher, so the merged row leaves it to the rows below.
  if (l.Cours != 0 && l.CoEnseignement && l.RangProfesseur == 0) return {};
  return l.Motif == 0 ? std::string() : WinMotifAbsence::LibelleMotifAbsence(l.Motif);
}
std::string TexteRemplacant(const TLigneResumeAbsence& l) {
  if (EstTotal(l) || (l.Cours != 0 && l.CoEnseignement && l.RangProfesseur == 0)) return {};
  if (l.Etat > 0) return WinProfesseur::LibelleProfesseur(static_cast<std::uint32_t>(l.Etat), 3);
  switch (l.Etat) {
    case -1:
      return Traduire("FicRsAbsPermanence");
    case -2:
    case -3:
      return Traduire("FicRsAbsAnnule");
    case -4:
      return Traduire("FicRsAbsMaintenu");
    default:
      return {};
  }
}

// Starts with days first and teachers within each day, all kinds of rows shown.
void Initialiser() {
  Traduction::AjouterTextes(TextesResume);
  Vider();
  ModeAffichage = 0;
  Tri1 = std::string(1, 'C') + "olDate";
  Tri2 = std::string(1, 'C') + "olNomProf";
}

}  // namespace zem::WinResumeAbsence
