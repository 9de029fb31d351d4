/*
 * Keeps, for each kind of resource, a sorted list of the numbers whose computed values are stale,
 * and recomputes them on demand. Changes to courses or resources only place marks; a later call to
 * one of the MettreAJour functions removes the mark and recalculates. Marking does nothing until
 * InitialiserMarques has run, nor after LibererMarques. Initialiser connects this to the
 * professor, course and compaction units through their hooks, so that they can mark or refresh
 * without calling it directly.
 */
#include "model/relations/WinMAJRessource.h"

#include "framework/Crochets.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinCompactageCours.h"
#include "model/relations/WinRelationProfAHE.h"
#include "model/relations/WinTauxOccupation.h"
#include "model/resources/WinParcoursRessource.h"
#include "model/resources/WinProfesseur.h"
#include "store/Traces.h"
#include "store/Xi.h"

namespace zem::WinMAJRessource {

namespace {

TTableauRessources Marques{};
// While false the lists must not be touched; Liste() and MarquerTableauRessources check it for the
// others.
bool Initialisees = false;

// Null when the marks are not set up or the kind is unknown; callers take null as nothing to do.
TListeNumeros* Liste(TGenreRessource genre) {
  if (!Initialisees || !EstGenreRessource(genre)) return nullptr;
  return &Marques[static_cast<std::size_t>(genre)];
}

std::uint32_t NumeroCourant(TGenreRessource genre) {
  TUniteTable* u = WinRessource::UniteRessource(genre);
  return u ? u->NumeroCourant() : 0;
}

void Marquer(TGenreRessource genre, std::uint32_t numero) {
  // 0 means no resource and is never put in a list, so a caller may pass the current number
  // without testing it.
  if (TListeNumeros* l = Liste(genre); l && numero != 0) Traces::InsererTrie(numero, *l);
}

// Some links are followed even when liees is false: a PartieDeClasse still takes Englobant and a
// Classe still takes Membres, the other kinds neither. With liees true every kind takes both,
// except Salle, which takes Englobant alone.
WinParcoursRessource::TLiens LiensDe(TGenreRessource genre, bool liees) {
  WinParcoursRessource::TLiens l;
  l.Englobant = liees || genre == TGenreRessource::PartieDeClasse;
  l.Membres = (liees && genre != TGenreRessource::Salle) || genre == TGenreRessource::Classe;
  return l;
}

}  // namespace

bool MarquerRessource(std::uint8_t genre, std::uint32_t numero) {
  // The kind indexes the five lists: a byte naming none of them is refused
  // rather than read past them.
  const auto g = static_cast<std::uint8_t>(genre & 0x7F);
  if (g >= NombreGenresRessource) return false;
  Marquer(static_cast<TGenreRessource>(g), numero);
  return true;
}

void MarquerRessourceCourante(TGenreRessource genre) { Marquer(genre, NumeroCourant(genre)); }

bool MarquerRessourceVisitee(TInfosRessourceParcourue& infos) {
  Marquer(infos.Genre, infos.Numero);
  // False lets the walk go on to the next resource.
  return false;
}

void MarquerTableauRessources(const TTableauRessources& tableau) {
  if (!Initialisees) return;
  // Adds to the marks already there; none is removed.
  WinTableauRessources::UnionListes(tableau, Marques);
}

void MarquerRessourcesDuCours() {
  if (!Initialisees || WinCours::Unite().NumeroCourant() == 0) return;
  const TypeDomaineHebdomadaire semaines = WinCours::SemainesOuvertesCoursCourant();
  // The open weeks limit the walk below, so a course without any has no resource to mark.
  if (semaines.Vide()) return;
  WinRelationCoursRessource::ParcourirRessourcesCoursCourant(
      [](TInfosRessourceParcourue& infos) { return MarquerRessourceVisitee(infos); }, nullptr,
      false, false, false, semaines);
}

void MarquerRessourcesDuCoursDe(std::uint32_t cours) {
  // The marking works on the current course, so the unit is first placed on the one asked for.
  UniteTable::SurLArticle(WinCours::Unite(), cours, [] {
    MarquerRessourcesDuCours();
    return true;
  });
}

void MarquerRessourcesDuGenre(TGenreRessource genre) {
  TUniteTable* u = WinRessource::UniteRessource(genre);
  // Tested before the walk, which would otherwise visit a whole table to mark nothing.
  if (!u || !Liste(genre)) return;
  u->Parcourir(0, [genre] {
    MarquerRessourceCourante(genre);
    return false;
  });
}

void MarquerToutesRessources() {
  for (TGenreRessource g : GenresRessource) MarquerRessourcesDuGenre(g);
}

void MarquerRessourceCouranteEtLiees(TGenreRessource genre, bool liees) {
  if (!Liste(genre)) return;
  WinParcoursRessource::ParcourirRessourcesLiees(genre, &MarquerRessourceVisitee, nullptr,
                                                 LiensDe(genre, liees));
}

void MarquerRessourceEtLiees(TGenreRessource genre, std::uint32_t numero, bool liees) {
  if (!Liste(genre)) return;
  WinParcoursRessource::ParcourirRessourcesLieesDe(genre, numero, &MarquerRessourceVisitee,
                                                   nullptr, LiensDe(genre, liees));
}

void DemarquerRessourceCourante(TGenreRessource genre) {
  if (TListeNumeros* l = Liste(genre)) Traces::RetirerTrie(NumeroCourant(genre), *l);
}

// The resource numero must already be the current one of its unit: ActualiserRessource receives
// only the kind and works on the current record. False means that it was not marked, so repeated
// calls cost one search in the list.
bool MettreAJourRessource(TGenreRessource genre, std::uint32_t numero) {
  TListeNumeros* l = Liste(genre);
  // The mark goes first: the reads the refresh makes find the resource no
  // longer stale and start no second refresh.
  if (!l || numero == 0 || !Traces::RetirerTrie(numero, *l)) return false;
  ActualiserRessource(genre);
  return true;
}

bool MettreAJourRessourceDe(TGenreRessource genre, std::uint32_t numero) {
  TUniteTable* u = WinRessource::UniteRessource(genre);
  if (!u || !Liste(genre) || numero == 0) return false;
  // Set inside the lambda, so it stays false when the record is not reached as well as when it was
  // not stale.
  bool fait = false;
  UniteTable::SurLArticle(*u, numero, [&] {
    fait = MettreAJourRessource(genre, numero);
    return true;
  });
  return fait;
}

bool MettreAJourRessourceCourante(TGenreRessource genre) {
  return MettreAJourRessource(genre, NumeroCourant(genre));
}

bool EstMarquee(TGenreRessource genre, std::uint32_t numero) {
  const TListeNumeros* l = Liste(genre);
  std::uint32_t position = 0;
  return l && Traces::ChercherTrie(numero, *l, position);
}

std::uint32_t NombreMarquees(TGenreRessource genre) {
  const TListeNumeros* l = Liste(genre);
  return l ? l->Nombre : 0;
}

void RecalculerAHEProfesseurCourant() {
  TProfesseur* p = WinProfesseur::Unite().Tampon();
  if (!p || WinProfesseur::Unite().NumeroCourant() == 0) return;
  p->AHE = WinRelationProfAHE::DureeAHEEtablissementDuProfesseurCourant();
  p->Decharge = WinRelationProfAHE::DureeAHEAcademieDuProfesseurCourant();
  // Computed values: the store's plain update, outside the change protocol.
  Xi::Modifier(p);
}

void ActualiserRessource(TGenreRessource genre) {
  if (!EstGenreRessource(genre)) return;
  WinTauxOccupation::CalculerOccupation(genre);
  if (genre != TGenreRessource::Professeur) return;
  // This count comes from a hook that may be unset; the rest of the refresh goes on without it.
  if (Services.CompterDemiJourneesAbsenceProfesseurCourant)
    Services.CompterDemiJourneesAbsenceProfesseurCourant();
  RecalculerAHEProfesseurCourant();
}

void InitialiserMarques() {
  // Allows a second call: the old lists are released before new ones replace them, otherwise their
  // memory would be lost.
  if (Initialisees) WinTableauRessources::LibererListes(Marques);
  WinTableauRessources::InitialiserListes(Marques);
  Initialisees = true;
}

void LibererMarques() {
  if (Initialisees) WinTableauRessources::LibererListes(Marques);
  // Lowered so that later marks are ignored and a second release does nothing.
  Initialisees = false;
}

bool MarquesInitialisees() { return Initialisees; }

void Initialiser() {
  Crochets::Declarer("WinMAJRessource::Services", "zem_model", Services,
                     {
                         ZEM_CROCHET(TServices, CompterDemiJourneesAbsenceProfesseurCourant,
                                     "WinAbsen"),
                     });
  Services = TServices{};
  // Resets the flag and the lists without releasing anything, so LibererMarques must have run if
  // they were in use.
  Initialisees = false;
  Marques = TTableauRessources{};
  // The computed values that the tables below read, and the marks their
  // changes place.
  WinProfesseur::Services.MettreAJourValeursCalculees = [] {
    MettreAJourRessourceCourante(TGenreRessource::Professeur);
  };
  WinCours::ServicesFormes.MarquerRessourcesDuCours = &MarquerRessourcesDuCours;
  // This hook passes a course number instead of relying on the current course, hence the variant
  // that goes to the record first.
  WinCompactageCours::Services.MarquerRessourcesDuCours = &MarquerRessourcesDuCoursDe;
}

void Finaliser() { LibererMarques(); }

}  // namespace zem::WinMAJRessource
