/*
 * Collects the courses that fall on one day of a printed timetable, gathers overlapping ones into
 * groups, and turns a group into blocks with page rectangles. CollecterCoursDuJour fills the
 * course table and then the group table; with a group as current record, ConstruireBlocsDuGroupe,
 * PreparerDebordement or ConstruireBlocsPlanning makes its blocks, and CoordonneesBloc or
 * CoordonneesBlocPlanning gives the rectangle of the current block. The steps hand data on through
 * shared tables and their current records, so their order matters. A starting place is counted
 * over the week, as day times places per day plus place in the day, both from 0.
 */
#include "print/framework/WinPrUtlBlocs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "framework/Domaine.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinParcoursRessource.h"
#include "model/resources/WinRessource.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/WinPrUtlContenus.h"
#include "print/framework/WinPrUtlTitres.h"
#include "store/Comparai.h"
#include "store/NetBase.h"
#include "store/Xi.h"
#include "ui/grids/AffichagesGrilles.h"
#include "ui/grids/InfosBlocs.h"

namespace zem::WinPrUtl {

namespace {

// The places of a day of the base's grid.
std::int32_t PlacesParJour() {
  // At least 1, because the result is used as a divisor to split a place of the week into its day
  // and its place in the day.
  return std::max(WinPreference::DimensionsGrille(NetBase::BaseCourante, 0).PlacesParJour, 1);
}
std::int32_t PlacesParSemaine() { return PlacesParJour() * 7; }

template <class T>
void Detruire(T*& table) {
  // A null table is accepted, and the pointer is cleared so that later null tests see the table as
  // gone. Lists held by the records are not released here: the callers whose records own lists
  // free them first.
  if (!table) return;
  Xi::Detruire(table);
  table = nullptr;
}

// The blocks of the current group in the order of an index, numbers first:
// the passes below change records as they go.
std::vector<std::uint32_t> BlocsDansIndex(std::uint32_t index) {
  std::vector<std::uint32_t> r;
  const std::uint32_t n = Xi::NombreArticles(TableBlocsJour);
  for (std::uint32_t rang = 1; rang <= n; ++rang)
    r.push_back(Xi::NumeroAuRang(TableBlocsJour, rang, index));
  return r;
}
// Returns a copy, so a caller can change it freely; nothing reaches the table until EcrireBloc is
// called with the same number.
TBlocJour Bloc(std::uint32_t numero) {
  return *static_cast<const TBlocJour*>(Xi::Article(TableBlocsJour, numero));
}
// Moves the table to the record before overwriting its buffer, so the current block of the table
// changes. Callers that go on to read the current block must position the table again.
void EcrireBloc(std::uint32_t numero, const TBlocJour& b) {
  Xi::AllerA(TableBlocsJour, numero);
  *TableBlocsJour = b;
  Xi::Modifier(TableBlocsJour);
}

// When the print goes period by period, the course meets the weeks of the
// current period.
bool SemainesDeLaPeriodeRencontrees(const TCours& c, bool periodes) {
  // Without a period table or a current period there is nothing to compare with, and the course is
  // kept.
  if (!periodes || !TablePeriodesImprimees || Xi::NumeroCourant(TablePeriodesImprimees) == 0)
    return true;
  return !(TablePeriodesImprimees->Semaines * c.DomaineCours).Vide();
}

// The subject the course's first teacher link over the year teaches, else
// the course's own.
std::uint32_t MatiereDuPremierProfesseur(std::uint32_t cours, std::uint32_t matiereDuCours) {
  namespace R = WinRelationCoursRessource;
  for (std::uint32_t n : R::RelationsDuCours(cours, GenreProfesseur)) {
    TRelationCoursRessource r{};
    // A link whose weeks do not meet the full year is passed over, and the search goes on with the
    // next teacher link.
    if (!R::Unite().CopierArticle(n, &r) || (r.DomaineRelation * WinDomaine::AnneeComplete).Vide())
      continue;
    // The subject is read from the current link, so the table has to move to it; the guard puts
    // the former position back once the return value has been worked out.
    TGardePosition garde(R::Unite());
    return R::Unite().AllerA(n) ? R::MatiereDeLaRelationCourante() : matiereDuCours;
  }
  return matiereDuCours;
}

// For a printed room of several occurrences, the most links of the room with
// the course in one of the weeks; else 0.
std::uint32_t OccurrencesDeLaSalle(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  namespace R = WinRelationCoursRessource;
  if (GenreImprime != GenreSalle || RessourceImprimee <= 0) return 0;
  const auto salle = static_cast<std::uint32_t>(RessourceImprimee);
  // A room with a single occurrence has no count to show, and 0 stands for that.
  if (R::NombreDOccurencesRessource(GenreSalle, salle) <= 1) return 0;
  std::vector<TypeDomaineHebdomadaire> liens;
  for (std::uint32_t n : R::RelationsDuCours(cours, GenreSalle)) {
    TRelationCoursRessource r{};
    if (R::Unite().CopierArticle(n, &r) && r.Ressource == salle) liens.push_back(r.DomaineRelation);
  }
  std::uint32_t plus = 0;
  // Links are counted week by week because two links of the room may cover different weeks. With
  // one link over weeks 1 to 10 and another over 5 to 20, the result is 2 if week 7 is among the
  // weeks asked for, but 1 if they hold week 12 alone.
  for (int semaine = 1; semaine <= 52; ++semaine) {
    if (!semaines.Contient(semaine)) continue;
    const auto n = static_cast<std::uint32_t>(std::count_if(
        liens.begin(), liens.end(),
        [&](const TypeDomaineHebdomadaire& w) { return w.Contient(semaine); }));
    plus = std::max(plus, n);
  }
  return plus;
}

// The weeks of the current period of the print, else those shown.
TypeDomaineHebdomadaire SemainesDeLaPeriode() {
  if (TablePeriodesImprimees && Xi::NumeroCourant(TablePeriodesImprimees) != 0)
    return TablePeriodesImprimees->Semaines;
  return WinDomaine::SemainesSelectionnees;
}

// The first part of a class linked to the course during the weeks; 0 when
// none.
std::uint32_t PremierePartieDuCours(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  namespace R = WinRelationCoursRessource;
  for (std::uint32_t n : R::RelationsDuCours(cours, GenrePartie)) {
    TRelationCoursRessource r{};
    if (R::Unite().CopierArticle(n, &r) && !(r.DomaineRelation * semaines).Vide())
      return r.Ressource;
  }
  return 0;
}

// The first subject the course gives the printed resource during the
// weeks, else 0.
std::uint32_t MatiereDeLaRessource(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  if (GenreImprime > GenreSalle || RessourceImprimee <= 0) return 0;
  const InfosBlocs::TListesAssociees l = InfosBlocs::RessourcesAssociees(
      4, cours, GenreImprime, static_cast<std::uint32_t>(RessourceImprimee), semaines);
  return l.Matieres.empty() ? 0 : l.Matieres.front();
}

// The part of a course within its group.
bool PartieDansLeGroupe(std::uint32_t cours, const TGroupeCours& g, TCoursDuJour& partie) {
  const std::int32_t finGroupe = g.Debut + g.Longueur;
  const std::uint32_t n = Xi::NombreArticles(TableCoursDuJour);
  for (std::uint32_t rang = 1; rang <= n; ++rang) {
    const auto* c = static_cast<const TCoursDuJour*>(
        Xi::Article(TableCoursDuJour, Xi::NumeroAuRang(TableCoursDuJour, rang, 1)));
    // The places are half-open ranges, so a part that ends where the group starts does not belong
    // to it. The course number alone would not be enough: the table is keyed by start and course,
    // and the same course may stand at two starts.
    if (c->Cours == cours && c->Debut < finGroupe && g.Debut < c->Debut + c->Longueur) {
      partie = *c;
      return true;
    }
  }
  return false;
}

// The arrays of the actualised week of every block.
void LibererTableauxDesBlocs(TBlocJour* table) {
  if (!table) return;
  const std::uint32_t n = Xi::NombreArticles(table);
  for (std::uint32_t rang = 1; rang <= n; ++rang) {
    if (!Xi::AllerAuRang(table, 1, rang)) continue;
    Traces::LibererListe(table->Absents);
    Traces::LibererListe(table->Remplacements);
  }
}

// Index 2 of the blocks of a day or a planning: (Alternance, ResteFin,
// Colonne, ResteLongueur).
void DefinirIndexFinDeGroupe(TBlocJour* table) {
  TBlocJour* e = table;
  Xi::DefinirIndex(table, 2, 4, false);
  Xi::DefinirSegment(table, 2, 1, &e->Alternance, 1, Comparai::ComparaisonCaracteres);
  Xi::DefinirSegment(table, 2, 2, &e->ResteFin, 4, Comparai::ComparaisonCardinaux);
  Xi::DefinirSegment(table, 2, 3, &e->Colonne, 4, Comparai::ComparaisonCardinaux);
  Xi::DefinirSegment(table, 2, 4, &e->ResteLongueur, 4, Comparai::ComparaisonCardinaux);
}

}  // namespace

// Replaces any former table. When creation fails the pointer stays null, which the functions that
// fill or read the table test for. The index on start and then course gives RegrouperCoursDuJour
// the courses in order of start.
void CreerCoursDuJour() {
  LibererCoursDuJour();
  Xi::Creer(TableCoursDuJour, 0, static_cast<std::uint32_t>(sizeof(TCoursDuJour)), 1);
  if (!TableCoursDuJour) return;
  TCoursDuJour* e = TableCoursDuJour;
  Xi::DefinirIndex(TableCoursDuJour, 1, 2, true);
  // A segment is described by the address of its field in the table's own record buffer, so the
  // table must have been created before its indexes are defined.
  Xi::DefinirSegment(TableCoursDuJour, 1, 1, &e->Debut, 4, Comparai::ComparaisonEntiers);
  Xi::DefinirSegment(TableCoursDuJour, 1, 2, &e->Cours, 4, Comparai::ComparaisonCardinaux);
}
void LibererCoursDuJour() { Detruire(TableCoursDuJour); }

void CreerGroupesCours() {
  LibererGroupesCours();
  Xi::Creer(TableGroupesCours, 0, static_cast<std::uint32_t>(sizeof(TGroupeCours)), 1);
  if (!TableGroupesCours) return;
  TGroupeCours* e = TableGroupesCours;
  Xi::DefinirIndex(TableGroupesCours, 1, 2, false);
  Xi::DefinirSegment(TableGroupesCours, 1, 1, &e->Debut, 4, Comparai::ComparaisonEntiers);
  Xi::DefinirSegment(TableGroupesCours, 1, 2, &e->Longueur, 4, Comparai::ComparaisonEntiers);
}
// Each group owns its list of courses: the lists are released record by record while the table
// still exists, then the table itself goes.
void LibererGroupesCours() {
  if (!TableGroupesCours) return;
  const std::uint32_t n = Xi::NombreArticles(TableGroupesCours);
  for (std::uint32_t rang = 1; rang <= n; ++rang) {
    Xi::AllerAuRang(TableGroupesCours, 1, rang);
    Traces::LibererListe(TableGroupesCours->Cours);
  }
  Detruire(TableGroupesCours);
}

// Index 1 sorts by Alternance, part, start and length, and it is the order in which
// AttribuerColonnes hands out lanes: changing these segments changes the page layout, as well as
// the neighbours that MarquerHoraires compares.
void CreerBlocsJour() {
  LibererBlocsJour();
  Xi::Creer(TableBlocsJour, 0, static_cast<std::uint32_t>(sizeof(TBlocJour)), 2);
  if (!TableBlocsJour) return;
  TBlocJour* e = TableBlocsJour;
  Xi::DefinirIndex(TableBlocsJour, 1, 4, false);
  Xi::DefinirSegment(TableBlocsJour, 1, 1, &e->Alternance, 1, Comparai::ComparaisonCaracteres);
  Xi::DefinirSegment(TableBlocsJour, 1, 2, &e->Partie, 4, Comparai::ComparaisonCardinaux);
  Xi::DefinirSegment(TableBlocsJour, 1, 3, &e->Debut, 4, Comparai::ComparaisonCardinaux);
  Xi::DefinirSegment(TableBlocsJour, 1, 4, &e->Longueur, 4, Comparai::ComparaisonCardinaux);
  DefinirIndexFinDeGroupe(TableBlocsJour);
}
void LibererBlocsJour() {
  LibererTableauxDesBlocs(TableBlocsJour);
  Detruire(TableBlocsJour);
}

void CreerBlocsPlanning() {
  LibererBlocsPlanning();
  Xi::Creer(TableBlocsPlanning, 0, static_cast<std::uint32_t>(sizeof(TBlocJour)), 2);
  if (!TableBlocsPlanning) return;
  TBlocJour* e = TableBlocsPlanning;
  Xi::DefinirIndex(TableBlocsPlanning, 1, 3, false);
  Xi::DefinirSegment(TableBlocsPlanning, 1, 1, &e->Alternance, 1, Comparai::ComparaisonCaracteres);
  Xi::DefinirSegment(TableBlocsPlanning, 1, 2, &e->Debut, 4, Comparai::ComparaisonCardinaux);
  Xi::DefinirSegment(TableBlocsPlanning, 1, 3, &e->ResteLongueur, 4, Comparai::ComparaisonCardinaux);
  DefinirIndexFinDeGroupe(TableBlocsPlanning);
}
void LibererBlocsPlanning() {
  LibererTableauxDesBlocs(TableBlocsPlanning);
  Detruire(TableBlocsPlanning);
}

// Keeps the part of the course that is visible on the page, if it falls on the wanted day. Place
// counts over the week and Jour from 0, while PremierJour and DernierJour count from 1. False
// means the course is not on this day, lies outside the printed places, or could not be inserted.
bool AjouterPartieDuCours(std::uint32_t Cours, std::int32_t Place, std::int32_t Duree,
                          std::int32_t Jour) {
  if (!TableCoursDuJour || Place < 0) return false;
  const std::int32_t P = PlacesParJour();
  const std::int32_t jour = Place / P, h = Place % P;
  if (jour < PremierJour - 1 || jour > DernierJour - 1 || jour != Jour) return false;
  if (!(PremierePlace < h + Duree && h < FinPlaces)) return false;
  // Cuts the course to the printed places. With 20 places a day, a course at place 47 for 4 places
  // is on day 2 at place 7; if the page shows places 8 up to 18, the part kept is 8 to 11, stored
  // as start 48 and length 3.
  const std::int32_t debut = std::max(h, PremierePlace), fin = std::min(h + Duree, FinPlaces);
  *TableCoursDuJour = TCoursDuJour{jour * P + debut, fin - debut, Cours};
  return Xi::Inserer(TableCoursDuJour);
}

// Puts the course in the first overlapping group that does not hold it yet and widens that group
// to cover it; failing that, opens a new group. Groups that merely touch stay apart, and two
// existing groups are never merged, so the caller must add courses in order of start.
void AjouterAuGroupe(std::int32_t Debut, std::int32_t Longueur, std::uint32_t Cours) {
  if (!TableGroupesCours) return;
  const std::int32_t fin = Debut + Longueur;
  const std::uint32_t n = Xi::NombreArticles(TableGroupesCours);
  bool dejaLa = false;
  for (std::uint32_t rang = 1; rang <= n; ++rang) {
    if (!Xi::AllerAuRang(TableGroupesCours, 0, rang)) continue;
    TGroupeCours& g = *TableGroupesCours;
    if (!(g.Debut < fin && Debut < g.Debut + g.Longueur)) continue;
    std::uint32_t position = 0;
    if (Traces::ChercherTrie(Cours, g.Cours, position)) {
      dejaLa = true;  // it may overlap a later group too
      continue;
    }
    Traces::InsererTrie(Cours, g.Cours);
    // The new start is kept aside until the length has been computed from the old one. A group
    // over places 10 to 14 joined by a course over 12 to 17 becomes start 10, length 7.
    const std::int32_t debut = std::min(g.Debut, Debut);
    g.Longueur = std::max(g.Debut + g.Longueur, fin) - debut;
    g.Debut = debut;
    Xi::Modifier(TableGroupesCours);
    return;
  }
  // No new group is opened for a course already found in an overlapping one, nor for a range that
  // runs past the last place of the week.
  if (dejaLa || fin > PlacesParSemaine()) return;
  TGroupeCours g{Debut, Longueur, true, {}};
  Traces::InitialiserListe(g.Cours);
  Traces::InsererTrie(Cours, g.Cours);
  *TableGroupesCours = g;
  // Once inserted, the record owns the list and LibererGroupesCours will free it; when insertion
  // fails nobody else holds it, so it is released here.
  if (!Xi::Inserer(TableGroupesCours)) Traces::LibererListe(g.Cours);
}

void RegrouperCoursDuJour() {
  if (!TableCoursDuJour) return;
  if (!TableGroupesCours) CreerGroupesCours();
  const std::uint32_t n = Xi::NombreArticles(TableCoursDuJour);
  // Index 1 yields the courses by start, so each one either overlaps the group that ends last or
  // begins at or after its end. In another order a course could bridge two groups that already
  // exist, and they would stay separate.
  for (std::uint32_t rang = 1; rang <= n; ++rang) {
    if (!Xi::AllerAuRang(TableCoursDuJour, 1, rang)) continue;
    const TCoursDuJour c = *TableCoursDuJour;
    AjouterAuGroupe(c.Debut, c.Longueur, c.Cours);
  }
  const std::uint32_t groupes = Xi::NombreArticles(TableGroupesCours);
  // The starts of all groups are gathered before any end is examined, because the group that
  // follows another may stand at any rank.
  std::vector<std::int32_t> debuts;
  for (std::uint32_t rang = 1; rang <= groupes; ++rang)
    if (Xi::AllerAuRang(TableGroupesCours, 0, rang)) debuts.push_back(TableGroupesCours->Debut);
  const bool coupure = JourneeAvecCoupure();
  for (std::uint32_t rang = 1; rang <= groupes; ++rang) {
    if (!Xi::AllerAuRang(TableGroupesCours, 0, rang)) continue;
    const std::int32_t fin = TableGroupesCours->Debut + TableGroupesCours->Longueur;
    // An end that is also the end of the day or the start of another group takes its mark from
    // JourneeAvecCoupure; other ends keep the mark set at creation. With 20 places a day and
    // groups over 20 to 24 and 24 to 28, the first is concerned and the second keeps its mark.
    if (fin % PlacesParJour() == 0 || std::find(debuts.begin(), debuts.end(), fin) != debuts.end()) {
      TableGroupesCours->FinMarquee = coupure;
      Xi::Modifier(TableGroupesCours);
    }
  }
}

namespace {

// The planning print, whose pages keep every course of the whole year
// unless a choice of periods says otherwise.
bool ImpressionPlanning() { return TypeImpression == 3; }

bool AnneeEntiereAffichee() { return WinDomaine::SemainesSelectionnees == WinDomaine::AnneeComplete; }

// The absences work group is shown; with its option of showing only its
// planning's courses, Seulement is set.
bool GroupeTravailAbsences(bool& Seulement) {
  // Set even when the work group is not shown, so callers have to test the returned value before
  // using it. True also means that the CoursDuPlanningAbsences callback exists and may be called.
  Seulement = static_cast<bool>(Services.CoursDuPlanningAbsences);
  return Services.GroupeTravailAbsences && Services.GroupeTravailAbsences();
}

// The weeks of the printed resource's own link with the course, within the
// course's weeks; empty without such a link.
TypeDomaineHebdomadaire SemainesDuLien(std::uint32_t cours, const TypeDomaineHebdomadaire& W) {
  namespace R = WinRelationCoursRessource;
  for (std::uint32_t n : R::RelationsDuCours(cours, GenreImprime)) {
    TRelationCoursRessource r{};
    if (R::Unite().CopierArticle(n, &r) &&
        r.Ressource == static_cast<std::uint32_t>(RessourceImprimee))
      return r.DomaineRelation * W;
  }
  return {};
}

// The base's weeks of a week kind: every week, the weeks A or the weeks B.
TypeDomaineHebdomadaire SemainesDeFrequence(std::uint8_t semaine) {
  const TypeInfosBase& base = WinPreference::InfosBaseCourante();
  if (semaine == WinFrequence::SemaineA) return base.SemainesQ1;
  if (semaine == WinFrequence::SemaineB) return base.SemainesQ2;
  return base.SemainesAnnee;
}

// The period of the page being drawn: the stored period of that rank found
// again in the period table by its name and weeks; it must be a period of
// the course's calendar in which the printed resource takes part in the
// course, and lie within the course's potential weeks. The store's
// position kept.
bool PeriodeDeLaPageRetenue(std::uint32_t cours, const TCours& c) {
  if (!TablePeriodesImprimees) return false;
  // There is a single way out from here on, so the saved position is restored whatever the tests
  // give. The period is copied before it is examined, and nothing depends on the current record
  // afterwards.
  Xi::SauverPosition(TablePeriodesImprimees);
  bool retenue = false;
  if (AllerALaPeriodeImprimee(PeriodeImprimee)) {
    const TPeriodeImprimee p = *TablePeriodesImprimees;
    const bool existe = p.Periode != 0 && WinPeriode::Unite().Existe(p.Periode) &&
                        WinPeriode::DomaineDeLaPeriode(p.Periode) == p.Semaines &&
                        WinPeriode::LibellePeriode(p.Periode) == p.Libelle.str();
    retenue = existe && WinPeriode::PeriodeDansCalendrier(p.Periode, c.Calendrier) &&
              RessourceConcerneeSurPeriode(GenreImprime, cours, p.Semaines) &&
              p.Semaines.Inclus(c.DomainePotentiel);
  }
  Xi::RestaurerPosition(TablePeriodesImprimees);
  return retenue;
}

// Whether the weeks of the course (W its weeks, W' its potential weeks)
// belong on the page; the course is the current one.
bool SemainesRetenues(std::uint32_t cours, const TCours& c) {
  const TypeDomaineHebdomadaire& W = c.DomaineCours;
  const TypeDomaineHebdomadaire& Wp = c.DomainePotentiel;
  if (SemaineActualisee) return !(WinDomaine::SemainesSelectionnees * W).Vide();
  bool seulementPlanning = false;
  if (GroupeTravailAbsences(seulementPlanning)) {
    if (!seulementPlanning) return true;
    TypeDomaineHebdomadaire planning{};
    return Services.SemainesPlanningAbsences && Services.SemainesPlanningAbsences(planning) &&
           !(planning * W).Vide();
  }
  const std::uint32_t periodes = NombrePeriodesImprimees();
  if (periodes < 2 && !ImpressionPlanning()) {
    if (!TablePeriodesImprimees || Xi::NumeroCourant(TablePeriodesImprimees) == 0) return true;
    // The whole period has to fit in the potential weeks here, whereas the display of a selected
    // period further down is content with one week in common.
    return TablePeriodesImprimees->Semaines.Inclus(Wp);
  }
  if (!AnneeEntiereAffichee()) {
    const std::uint32_t affichee = WinDomaine::PeriodeSelectionnee;
    if (!WinPeriode::PeriodeDansCalendrier(affichee, c.Calendrier)) return false;
    // The stored period of the one shown, for the rank of the class's
    // calendar: the store holds no other.
    bool rencontre = false;
    if (TablePeriodesImprimees) {
      // The search moves the current period, which other functions read as the period being
      // printed; hence the save and the restore around it.
      Xi::SauverPosition(TablePeriodesImprimees);
      for (std::uint32_t rang = 1; rang <= periodes && !rencontre; ++rang)
        if (AllerALaPeriodeImprimee(static_cast<std::int32_t>(rang)) &&
            TablePeriodesImprimees->Periode == affichee)
          rencontre = !(TablePeriodesImprimees->Semaines * Wp).Vide();
      Xi::RestaurerPosition(TablePeriodesImprimees);
    }
    return rencontre;
  }
  if (ImpressionPlanning()) {
    if (AnneeEntiere && !RessourceSurAnneeComplete(GenreImprime, cours)) return false;
    return !ParPeriode || PeriodeDeLaPageRetenue(cours, c);
  }
  if (AnneeEntiere) {
    // A course of one week kind cannot cover all the weeks of the year, so it is judged by its
    // presence in every printed period; a course of both kinds must have exactly the year's weeks.
    if (c.Periode != WinFrequence::SemaineAB) {
      if (!CoursSurToutesPeriodes(static_cast<std::int32_t>(periodes))) return false;
    } else if (!(W == WinPreference::InfosBaseCourante().SemainesAnnee)) {
      return false;
    }
    const TypeDomaineHebdomadaire courante =
        TablePeriodesImprimees && Xi::NumeroCourant(TablePeriodesImprimees) != 0
            ? TablePeriodesImprimees->Semaines
            : WinDomaine::AnneeComplete;
    // If the resource takes part in the course in the current period, its own link must cover all
    // the weeks of the course's kind. A link over part of the year, in a course that itself runs
    // all year, is therefore left out of the whole-year page.
    if (RessourceConcerneeSurPeriode(GenreImprime, cours, courante))
      return SemainesDuLien(cours, W) == SemainesDeFrequence(c.Periode);
    return true;
  }
  if (ParPeriode) return PeriodeDeLaPageRetenue(cours, c);
  return true;
}

// The first day of the actualised week plus the day index falls on a
// public holiday.
bool JourFerieActualise(std::int32_t jour) {
  // Weeks count from 1 and days from 0: week 3 and day 2 give the start of the year plus 16 days.
  // The floor drops the time of day from the date. With no week selected the answer is false.
  const int semaine = TMethodesDomaine::PremiereSemaine(WinDomaine::SemainesSelectionnees);
  if (semaine <= 0) return false;
  const TDateTime date = std::floor(WinPreference::InfosBaseCourante().DateDebutAnnee) +
                         7.0 * (semaine - 1) + static_cast<double>(jour);
  return WinJourFerie::EstJourFerie(date);
}

// The resources whose courses the page of the printed resource shows: a
// student's class and parts; otherwise the resource and, for a class or a
// part, the resources the timetable grid shows with it.
std::vector<std::pair<std::uint8_t, std::uint32_t>> RessourcesDeLaPage() {
  std::vector<std::pair<std::uint8_t, std::uint32_t>> r;
  // A printed student takes precedence over the printed resource. If the student table is closed
  // or the student is not found, the list is empty and the page gets no courses from here.
  if (EleveImprime > 0) {
    TUniteTable& eleves = WinEleve::Unite();
    if (!eleves.Handle()) return r;
    TGardePosition garde(eleves);
    if (!eleves.AllerA(static_cast<std::uint32_t>(EleveImprime))) return r;
    for (const TGenreRessource genre : {TGenreRessource::Classe, TGenreRessource::PartieDeClasse})
      WinParcoursRessource::ParcourirRessourcesDeLEleveCourant(
          genre,
          [&](TInfosRessourceParcourue& v) {
            r.emplace_back(static_cast<std::uint8_t>(v.Genre), v.Numero);
            return false;
          },
          nullptr);
    return r;
  }
  if (RessourceImprimee <= 0 || GenreImprime > GenreSalle) return r;
  const auto ressource = static_cast<std::uint32_t>(RessourceImprimee);
  namespace R = WinRelationCoursRessource;
  // The actualised week has its own pair of display options, separate from those of the ordinary
  // timetable.
  const bool partiesDansClasses = SemaineActualisee ? WinGrill::AfficherPartiesDansClassesAbsences
                                                    : WinGrill::AfficherPartiesDansClasses;
  const bool classesDansParties = SemaineActualisee ? WinGrill::AfficherClassesDansPartiesAbsences
                                                    : WinGrill::AfficherClassesDansParties;
  const bool liees = (GenreImprime == GenreClasse && partiesDansClasses) ||
                     (GenreImprime == GenrePartie && classesDansParties);
  if (!liees || !R::Services.ParcourirRessourcesLiees) {
    r.emplace_back(GenreImprime, ressource);
    return r;
  }
  R::Services.ParcourirRessourcesLiees(GenreImprime, ressource, false, false,
                                       [&](std::uint8_t genre, std::uint32_t numero) {
                                         r.emplace_back(genre, numero);
                                         return false;
                                       });
  return r;
}

}  // namespace

bool AjouterCoursDuJour(std::uint32_t Cours, std::int32_t Jour) {
  TCours c{};
  if (!TableCoursDuJour || !WinCours::Unite().CopierArticle(Cours, &c) ||
      !WinCours::EstPlace(c.Etat))
    return false;
  bool seulementPlanning = false;
  // The call sets seulementPlanning before it is read, so the order of these tests matters; the
  // callback is reached only once it is known to exist.
  if (GroupeTravailAbsences(seulementPlanning) && seulementPlanning &&
      !Services.CoursDuPlanningAbsences(Cours))
    return false;
  {
    // SemainesRetenues works on the current course, so the table is moved to it for the length of
    // this block and then put back.
    TGardePosition garde(WinCours::Unite());
    if (!WinCours::AllerAuCours(Cours) || !SemainesRetenues(Cours, c)) return false;
  }
  // A father course is left out, while its children are kept and placed from its position just
  // below.
  if (c.Parente == WinCours::CoursPereDeFils) return false;
  // In an actualised week a course is kept only if its alternance is 2, the value that
  // RectangleDuBloc draws over the full row, and nothing is kept on a public holiday.
  if (SemaineActualisee && (AlternanceAImprimer(c.Periode) != 2 || JourFerieActualise(Jour)))
    return false;
  std::int32_t place = c.Place;
  // The place of a child course is relative to its father: a child at 2 whose father is at 45 is
  // printed at place 47 of the week.
  if (c.Parente == WinCours::CoursFils)
    place += WinCours::Unite().Valeur(c.CoursPere, &TCours::Place);
  return AjouterPartieDuCours(Cours, place, c.Duree, Jour);
}

// Rebuilds both tables for the day, dropping what they held. On true they are left filled for the
// caller, who has to free them; on false the course table is already gone but an empty group table
// remains.
bool CollecterCoursDuJour(std::int32_t Jour) {
  CreerCoursDuJour();
  CreerGroupesCours();
  // The period tests read the printed resource as the current record of its
  // table.
  void* table = GenreImprime <= GenreSalle
                    ? WinRessource::TableRessource(static_cast<TGenreRessource>(GenreImprime))
                    : nullptr;
  // Declared outside the test so that the printed resource stays current until the function
  // returns; inside it, the position would be restored before the courses are examined.
  std::optional<TGardePosition> garde;
  if (TUniteTable* unite = GenreImprime <= GenreSalle
                               ? WinRessource::UniteRessource(static_cast<TGenreRessource>(GenreImprime))
                               : nullptr;
      unite && unite->Handle() && RessourceImprimee > 0) {
    garde.emplace(*unite);
    unite->AllerA(static_cast<std::uint32_t>(RessourceImprimee));
  }
  // A course can be reached through several resources, such as a class and its parts, and again
  // through the actualised list; it is examined a single time.
  std::set<std::uint32_t> vus;
  const auto visiter = [&](std::uint32_t cours) {
    if (vus.insert(cours).second) AjouterCoursDuJour(cours, Jour);
  };
  const std::vector<std::pair<std::uint8_t, std::uint32_t>> ressources =
      table || EleveImprime > 0 ? RessourcesDeLaPage()
                                : std::vector<std::pair<std::uint8_t, std::uint32_t>>{};
  for (const auto& [genre, ressource] : ressources) {
    // The numbers are gathered first and examined after the walk, because AjouterCoursDuJour moves
    // the course table that the walk is reading.
    std::vector<std::uint32_t> cours;
    WinRelationCoursRessource::ParcourirCoursDeRessource(
        genre, ressource, WinCours::Enseignement,
        [&](void*) {
          cours.push_back(WinCours::Unite().NumeroCourant());
          return false;
        },
        nullptr, false, false, false, WinDomaine::SemainesSelectionnees);
    for (std::uint32_t n : cours) visiter(n);
  }
  if (SemaineActualisee && Services.CoursActualisesDuJour)
    for (const auto& [genre, ressource] : ressources)
      for (std::uint32_t n : Services.CoursActualisesDuJour(genre, ressource, Jour)) visiter(n);
  if (Xi::NombreArticles(TableCoursDuJour) == 0) {
    LibererCoursDuJour();
    return false;
  }
  RegrouperCoursDuJour();
  return true;
}

// Works on the current group. Blocks already in the table are kept and share the lanes with the
// new ones, so it has to be emptied between groups that are to be laid out separately. Columns and
// hour marks are settled at the end, once all the blocks are known.
void ConstruireBlocsDuGroupe() {
  if (!TableGroupesCours || !TableCoursDuJour) return;
  if (!TableBlocsJour) CreerBlocsJour();
  const TGroupeCours g = *TableGroupesCours;
  const std::int32_t P = PlacesParJour();
  const std::int32_t finGroupe = g.Debut + g.Longueur;
  const std::uint32_t nombre = g.Cours.Nombre;
  for (std::uint32_t i = 0; i < nombre; ++i) {
    const std::uint32_t cours = g.Cours.Valeur(i + 1);
    // The course's part on the page, which lies within its group.
    TCoursDuJour partie{};
    if (!PartieDansLeGroupe(cours, g, partie)) continue;
    TCours c{};
    const bool existe = WinCours::Unite().CopierArticle(cours, &c);
    if (existe && !SemainesDeLaPeriodeRencontrees(c, TablePeriodesImprimees != nullptr)) continue;
    const std::int32_t debut = std::max(partie.Debut, g.Debut);
    const std::int32_t fin = std::min(partie.Debut + partie.Longueur, finGroupe);
    TBlocJour b{};
    b.Cours = cours;
    b.Occurrences = OccurrencesDeLaSalle(cours, WinDomaine::SemainesSelectionnees);
    if (nombre >= 2) b.Partie = PremierePartieDuCours(cours, SemainesDeLaPeriode());
    if (!MasquerMatiere) b.Matiere = MatiereDeLaRessource(cours, SemainesDeLaPeriode());
    b.Debut = debut;
    b.Longueur = fin - debut;
    // These two serve index 2. For a group over places 40 to 47 and a part over 42 to 45, the
    // length is 3, ResteLongueur is 4 and ResteFin is 2.
    b.ResteLongueur = static_cast<std::uint32_t>(g.Longueur - b.Longueur);
    b.ResteFin = static_cast<std::uint32_t>(finGroupe - fin);
    b.Alternance = AlternanceAImprimer(existe ? c.Periode : 2);
    // Provisional values: AttribuerColonnes replaces Colonnes, Colonne and Largeur, and counts
    // columns from 1, with 0 for a block that found no room.
    b.Colonnes = nombre;
    b.Colonne = i;
    b.Largeur = 1;
    // A block that reaches the end of the group inherits the group's mark; one that stops earlier
    // is marked unless it ends with the day. MarquerHoraires may still change the result.
    b.FinMarquee = fin == finGroupe ? g.FinMarquee : fin % P != 0;
    b.DebutMarque = debut % P != 0;
    b.Genre = 1;
    b.Couleur = 0xFFFFFF;
    *TableBlocsJour = b;
    if (Xi::Inserer(TableBlocsJour) && SemaineActualisee) MarquesActualisees(cours);
  }
  AttribuerColonnes();
  MarquerHoraires();
}

// Starts from a new block table and gives every course of the current group the whole extent of
// the group on one full-width lane, so the blocks differ by their course and not by their place.
// No lanes are shared out, and the courses are not filtered by period as in
// ConstruireBlocsDuGroupe.
void PreparerDebordement() {
  if (!TableGroupesCours || !TableCoursDuJour) return;
  CreerBlocsJour();
  const TGroupeCours g = *TableGroupesCours;
  const std::int32_t P = PlacesParJour();
  for (std::uint32_t i = 1; i <= g.Cours.Nombre; ++i) {
    const std::uint32_t cours = g.Cours.Valeur(i);
    TCours c{};
    const bool existe = WinCours::Unite().CopierArticle(cours, &c);
    TBlocJour b{};
    b.Cours = cours;
    if (!MasquerMatiere) b.Matiere = MatiereDeLaRessource(cours, SemainesDeLaPeriode());
    b.Debut = g.Debut;
    b.Longueur = g.Longueur;
    b.Alternance = AlternanceAImprimer(existe ? c.Periode : 2);
    b.Colonnes = b.Colonne = b.Largeur = 1;
    b.DebutMarque = g.Debut % P != 0;
    b.FinMarquee = g.FinMarquee;
    b.Genre = 1;
    b.Couleur = 0xFFFFFF;
    *TableBlocsJour = b;
    Xi::Inserer(TableBlocsJour);
  }
}

// Gives each block the first lane free over its places, then widens it over the free lanes that
// follow. A block for which no lane is found keeps Colonne 0, and CoordonneesBloc then refuses it.
void AttribuerColonnes() {
  if (!TableBlocsJour || Xi::NombreArticles(TableBlocsJour) == 0) return;
  const std::int32_t P = PlacesParJour();
  std::array<std::array<bool, DemiPlacesMax>, ColonnesMax> grille{};
  // Whether lane k (from 1) is free over a block's half-places; a block past
  // the grid's half-places has no free lane.
  const auto libre = [&](std::int32_t k, std::int32_t c, std::int32_t n) {
    if (2 * c + 2 * n >= DemiPlacesMax) return false;
    // The two boundary half-places are not tested, though they are marked when a lane is taken, so
    // blocks that touch can share a lane. Start 3 and length 2 mark 6 to 10; a block at 5 of
    // length 1 tests 11 alone and fits in the same lane. A block of length 0 tests nothing.
    for (std::int32_t m = 2 * c + 1; m <= 2 * c + 2 * n - 1; ++m)
      if (grille[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(m)]) return false;
    return true;
  };
  std::vector<std::uint32_t> ordre = BlocsDansIndex(1);
  // Blocks whose Alternance is 1 are served after all the others; within each of the two sets the
  // order of index 1 is kept, which a plain partition would not guarantee.
  std::stable_partition(ordre.begin(), ordre.end(),
                        [](std::uint32_t n) { return Bloc(n).Alternance != 1; });
  std::uint32_t colonnes = 0;
  for (std::uint32_t numero : ordre) {
    TBlocJour b = Bloc(numero);
    const std::int32_t c = b.Debut % P, n = std::max(b.Longueur, 0);
    b.Colonne = 0;
    for (std::int32_t k = 1; k <= ColonnesMax && b.Colonne == 0; ++k) {
      if (!libre(k, c, n)) continue;
      b.Colonne = static_cast<std::uint32_t>(k);
      if (n > 0)
        for (std::int32_t m = 2 * c; m <= 2 * c + 2 * n; ++m)
          grille[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(m)] = true;
    }
    colonnes = std::max(colonnes, b.Colonne);
    EcrireBloc(numero, b);
  }
  // A second pass is needed because the widths depend on the final number of lanes and on every
  // occupied place. With 3 lanes, a block in lane 1 that finds lane 2 free and lane 3 taken gets
  // width 2. Widening is not marked in the grid: of two overlapping blocks, the left one stops at
  // the lane of the other.
  for (std::uint32_t numero : ordre) {
    TBlocJour b = Bloc(numero);
    b.Colonnes = std::max(colonnes, 1u);
    b.Largeur = 1;
    if (b.Colonne != 0) {
      const std::int32_t c = b.Debut % P, n = std::max(b.Longueur, 0);
      for (auto k = static_cast<std::int32_t>(b.Colonne) + 1;
           k <= static_cast<std::int32_t>(colonnes) && libre(k, c, n); ++k)
        ++b.Largeur;
    }
    EcrireBloc(numero, b);
  }
}

// Where several blocks share an hour, the first keeps its mark and the following ones take the
// value of JourneeAvecCoupure. Three passes treat equal starts, equal ends, and ends that meet
// another block's start. The first two compare neighbours in an index, so they depend on its sort
// order.
void MarquerHoraires() {
  if (!TableBlocsJour) return;
  const bool coupure = JourneeAvecCoupure();
  const std::vector<std::uint32_t> ordre1 = BlocsDansIndex(1), ordre2 = BlocsDansIndex(2);
  for (std::size_t i = 1; i < ordre1.size(); ++i) {
    TBlocJour b = Bloc(ordre1[i]);
    if (b.Debut != Bloc(ordre1[i - 1]).Debut) continue;
    b.DebutMarque = coupure;
    EcrireBloc(ordre1[i], b);
  }
  for (std::size_t i = 1; i < ordre2.size(); ++i) {
    TBlocJour b = Bloc(ordre2[i]);
    const TBlocJour a = Bloc(ordre2[i - 1]);
    if (b.Debut + b.Longueur != a.Debut + a.Longueur) continue;
    b.FinMarquee = coupure;
    EcrireBloc(ordre2[i], b);
  }
  for (std::uint32_t numero : ordre1) {
    TBlocJour b = Bloc(numero);
    // This search covers all the blocks, since the one that follows can stand anywhere in the
    // index. The block itself is excluded, or a block of length 0 would count as its own
    // successor.
    const bool suivi = std::any_of(ordre1.begin(), ordre1.end(), [&](std::uint32_t autre) {
      return autre != numero && Bloc(autre).Debut == b.Debut + b.Longueur;
    });
    if (!suivi) continue;
    b.FinMarquee = coupure;
    EcrireBloc(numero, b);
  }
}

std::int32_t PlacesDuJour() { return PlacesParJour(); }

// The day comes back unchanged and the second argument is not used.
std::int32_t IndiceDuJour(std::int32_t Jour, std::int32_t) { return Jour; }

namespace {

// The page rectangle of a block of the day's places Debut.. for Longueur
// places, on lane k of L over s lanes; a block alone on its row (L = 1)
// shares it with the other week's.
void RectangleDuBloc(std::int32_t Debut, std::int32_t Longueur, std::uint8_t Alternance, std::int32_t L,
               std::int32_t k, std::int32_t s, std::int32_t& x1, std::int32_t& x2,
               std::int32_t& y1, std::int32_t& y2) {
  const std::int32_t P = PlacesParJour();
  const std::int32_t jour = IndiceDuJour(Debut / P, 0);
  const std::int32_t e = Debut % P;
  // Row of the day among the printed ones, from 0. With PremierJour 1 and one unprinted day before
  // it, day 2 gives 2 - 1 - 1 + 1 = 1.
  const std::int32_t r = jour - NombreJoursNonImprimesJusqua(jour + 1) - PremierJour + 1;
  const std::int32_t n = std::min(Longueur, NombrePlaces);
  // Decides which axis carries the places. The rectangle is computed once, as a range along the
  // places and a range across them, and the two are assigned to x and y at the end.
  const bool placesEnTravers = Disposition == 1 || Disposition == 3;
  const std::int32_t pas = placesEnTravers ? LargeurCase : HauteurCase;
  const std::int32_t origine = placesEnTravers ? GaucheGrille : HautGrille;
  const std::int32_t travers = placesEnTravers ? HauteurCase : LargeurCase;
  const std::int32_t origineTravers = placesEnTravers ? HautGrille : GaucheGrille;
  const std::int32_t a1 = (e - PremierePlace) * pas + origine;
  const std::int32_t a2 = (e + n - PremierePlace) * pas + origine;
  std::int32_t b1 = (k - 1) * travers / L + r * travers + origineTravers;
  // Measured back from the far edge of the row, so the last lane ends exactly on it despite the
  // integer division. For a row of 90 from 0, with L = 3, k = 2 and s = 2, b1 is 30 and b2 is 60,
  // and the width then carries b2 to 90.
  std::int32_t b2 = (r + 1) * travers + origineTravers - (L - k) * travers / L;
  b2 = (b2 - b1) * s + b1;
  // Two weeks can share a row that has one lane: Alternance 0 takes the first half and 1 the
  // second, so a row from 0 to 90 is cut at 45. A block with 2 keeps the whole row.
  if (L == 1 && Alternance != 2) {
    const std::int32_t milieu = (b1 + b2) / 2;
    if (Alternance == 0) b2 = milieu;
    else b1 = milieu;
  }
  if (placesEnTravers) {
    x1 = a1; x2 = a2; y1 = b1; y2 = b2;
  } else {
    y1 = a1; y2 = a2; x1 = b1; x2 = b2;
  }
}

}  // namespace

// Reads the current block, which must have been through AttribuerColonnes or PreparerDebordement.
// On false the four results are left as they were.
bool CoordonneesBloc(std::int32_t& x1, std::int32_t& x2, std::int32_t& y1, std::int32_t& y2) {
  if (!TableBlocsJour || Xi::NumeroCourant(TableBlocsJour) == 0) return false;
  const TBlocJour& b = *TableBlocsJour;
  if (b.Colonne == 0) return false;
  RectangleDuBloc(b.Debut, b.Longueur, b.Alternance, static_cast<std::int32_t>(std::max(b.Colonnes, 1u)),
            static_cast<std::int32_t>(b.Colonne), static_cast<std::int32_t>(b.Largeur), x1, x2, y1,
            y2);
  return true;
}

bool CoordonneesBlocPlanning(std::int32_t& x1, std::int32_t& x2, std::int32_t& y1,
                             std::int32_t& y2) {
  if (!TableBlocsPlanning || Xi::NumeroCourant(TableBlocsPlanning) == 0) return false;
  const TBlocJour& b = *TableBlocsPlanning;
  // The whole row of the day; the halves of the weeks for a group of one
  // course.
  const std::uint8_t alternance = b.Colonnes <= 1 ? b.Alternance : std::uint8_t{2};
  // In a planning block ResteFin and ResteLongueur hold the start and length of the group, so all
  // the courses of a group get the same rectangle, whatever their own hours. Colonne counts from 0
  // here and is not used for the position.
  RectangleDuBloc(static_cast<std::int32_t>(b.ResteFin), static_cast<std::int32_t>(b.ResteLongueur),
            alternance, 1, 1, 1, x1, x2, y1, y2);
  return true;
}

// Adds the blocks of the current group to those already in the table, so several groups can be
// gathered in it. Unlike the blocks of a day, a course missing from the store is skipped and no
// lanes are shared out.
void ConstruireBlocsPlanning() {
  if (!TableGroupesCours || !TableCoursDuJour) return;
  if (!TableBlocsPlanning) CreerBlocsPlanning();
  const TGroupeCours g = *TableGroupesCours;
  const std::int32_t P = PlacesParJour();
  const bool periodes = WinPeriode::NombreDePeriodes() > 1 && TablePeriodesImprimees != nullptr;
  const std::uint32_t nombre = g.Cours.Nombre;
  for (std::uint32_t i = 0; i < nombre; ++i) {
    const std::uint32_t cours = g.Cours.Valeur(i + 1);
    TCoursDuJour partie{};
    TCours c{};
    if (!PartieDansLeGroupe(cours, g, partie) || !WinCours::Unite().CopierArticle(cours, &c) ||
        !SemainesDeLaPeriodeRencontrees(c, periodes))
      continue;
    const std::int32_t debut = std::max(partie.Debut, g.Debut);
    const std::int32_t fin = std::min(partie.Debut + partie.Longueur, g.Debut + g.Longueur);
    TBlocJour b{};
    b.Cours = cours;
    if (!MasquerMatiere) b.Matiere = MatiereDuPremierProfesseur(cours, c.Matiere);
    b.Occurrences = OccurrencesDeLaSalle(cours, WinDomaine::SemainesSelectionnees);
    b.Debut = debut;
    b.Longueur = fin - debut;
    // The group's own length and start, not remainders as in ConstruireBlocsDuGroupe: a group at
    // 24 over 6 places gives 6 and 24. CoordonneesBlocPlanning takes its rectangle from them.
    b.ResteLongueur = static_cast<std::uint32_t>(g.Longueur);
    b.ResteFin = static_cast<std::uint32_t>(g.Debut);
    b.Alternance = AlternanceAImprimer(c.Periode);
    b.Colonnes = nombre;
    b.Colonne = i;
    b.Largeur = 1;
    b.FinMarquee = fin % P != 0;
    *TableBlocsPlanning = b;
    Xi::Inserer(TableBlocsPlanning);
  }
}

// Extends a range of days, counted from 1, when the day has courses; a Premier of 0 or less means
// the range is still empty. From 0 and 0, day index 2 gives 3 and 3, then index 4 gives 3 and 5.
// The day's course and group tables are rebuilt and freed, so their earlier contents are lost.
bool JoursAvecCours(std::int32_t& Premier, std::int32_t& Dernier, std::int32_t Jour) {
  const bool avecCours = CollecterCoursDuJour(Jour);
  LibererCoursDuJour();
  LibererGroupesCours();
  if (!avecCours) return false;
  if (Premier <= 0 || Jour + 1 < Premier) Premier = Jour + 1;
  Dernier = std::max(Dernier, Jour + 1);
  return true;
}

// Extends a range of places of the day, end excluded, over all the courses of the day. The parts
// are already cut to PremierePlace and FinPlaces, so the range cannot reveal a course outside the
// places set at the time of the call. As in JoursAvecCours, both tables are freed on return.
bool PlacesAvecCours(std::int32_t& Premiere, std::int32_t& Fin, std::int32_t Jour) {
  bool avecCours = CollecterCoursDuJour(Jour);
  if (avecCours) {
    const std::int32_t P = PlacesParJour();
    const std::uint32_t n = Xi::NombreArticles(TableCoursDuJour);
    for (std::uint32_t rang = 1; rang <= n; ++rang) {
      const auto* c = static_cast<const TCoursDuJour*>(
          Xi::Article(TableCoursDuJour, Xi::NumeroAuRang(TableCoursDuJour, rang, 1)));
      const std::int32_t debut = c->Debut % P, fin = debut + c->Longueur;
      // An end not beyond the start marks an empty range, which the first course replaces rather
      // than extends; otherwise an initial 0 would remain as the smallest place.
      if (Fin <= Premiere) {
        Premiere = debut;
        Fin = fin;
      } else {
        Premiere = std::min(Premiere, debut);
        Fin = std::max(Fin, fin);
      }
    }
  }
  LibererCoursDuJour();
  LibererGroupesCours();
  return avecCours;
}

}  // namespace zem::WinPrUtl
