/*
 * Keeps the state behind the planning displays: two ranges of days, a table of chosen resources,
 * and one copy of the list rows for each kind of resource list. The resource table is filled and
 * emptied through a key that pairs the resource shown with the one given. The copies are taken
 * from the list that the services report as current, and are then read by rank without touching
 * that list. Initialiser comes first, since it empties the services and creates the table;
 * Finaliser frees the table and every copy.
 */
#include "model/resources/WinAffPlanning.h"

#include <cstddef>
#include <map>

#include "framework/Crochets.h"
#include "model/relations/WinParametre.h"
#include "model/relations/WinParametresGrille.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinSalle.h"
#include "store/WinBase.h"
#include "store/Xi.h"

namespace zem::WinAffPlanning {

namespace {

using P = TRessourcePlanning;

// Both the table handle and the buffer of its current record: a record is assigned through it
// before an insertion or a search. Null when there is no table, and adding and removing then
// answer false.
P* Ressources = nullptr;

// The copies of the lists, by kind of list.
struct TCopie {
  // Owned here but not freed by a destructor, so Xi::Detruire has to run before the entry is
  // erased.
  void* Lignes = nullptr;
  // The description of the list as it was at copy time; its Lire and IndexTri are later applied to
  // the copied rows.
  TListeAffichee Liste;
};
std::map<int, TCopie> Copies;

int GenreListe() { return Services.GenreListeCourante ? Services.GenreListeCourante() : 0; }

bool EstListeDeRessources(int genre) {
  return genre == ListeProfesseurs || genre == ListeClasses || genre == ListeGroupes ||
         genre == ListeSalles;
}

TGenreRessource GenreParDefaut(int liste) {
  switch (liste) {
    case ListeClasses:
      return TGenreRessource::Classe;
    case ListeGroupes:
      return TGenreRessource::Groupe;
    case ListeSalles:
      return TGenreRessource::Salle;
    default:
      return TGenreRessource::Professeur;
  }
}

// A base with no positive day count gets six days: 5 gives days 0 to 4, 0 gives days 0 to 5.
void Jours(TJoursPlanning& jours) {
  const std::int32_t d = WinPreference::InfosBaseCourante().JoursParSemaine;
  jours.PremierJour = 0;
  jours.NombreJours = d > 0 ? d : 6;
  jours.DernierJour = jours.NombreJours - 1;
}

// Only teachers can be refused, from two occurrences on.
bool Refuse(TGenreRessource genre, std::uint32_t ressource) {
  return genre == TGenreRessource::Professeur &&
         WinRessource::NombreDOccurencesRessource(genre, ressource) >= 2;
}

}  // namespace

void InitialiserJoursPlanning() {
  Jours(JoursPlanning);
  PageJoursPlanning = 0;
}

void InitialiserJoursPlanningPole() { Jours(JoursPlanningPole); }

// Any earlier table is destroyed first, so a second call starts again from an empty one.
void CreerRessourcesPlanning() {
  DetruireRessourcesPlanning();
  Xi::Creer(Ressources, 0, sizeof(P), 1);
  if (!Ressources) return;
  Xi::DefinirIndex(Ressources, 1, 4, true);
  // The shown resource leads the key, so the given resources shown under the same one lie
  // together, ordered by rank and not by number.
  Xi::DefinirSegment(Ressources, 1, 1, &Ressources->GenreAffiche, 1,
                     Comparai::ComparaisonCaracteres);
  Xi::DefinirSegment(Ressources, 1, 2, &Ressources->RangAffiche, 4, Comparai::ComparaisonCardinaux);
  Xi::DefinirSegment(Ressources, 1, 3, &Ressources->GenreDonne, 1, Comparai::ComparaisonCaracteres);
  Xi::DefinirSegment(Ressources, 1, 4, &Ressources->RangDonne, 4, Comparai::ComparaisonCardinaux);
}

void DetruireRessourcesPlanning() {
  Xi::Detruire(Ressources);
  Ressources = nullptr;
}

TRessourcePlanning* RessourcesPlanning() { return Ressources; }

// A class part is shown under its class, and a room under its root group of rooms when it has one.
// Room 12 with root group 40 is shown as 40 and given as 12; with no root (0) it is shown as 12.
TRessourcePlanning PreparerCle(TGenreRessource genre, std::uint32_t ressource) {
  TGenreRessource affiche = genre;
  std::uint32_t affichee = ressource;
  if (genre == TGenreRessource::PartieDeClasse) {
    affiche = TGenreRessource::Classe;
    affichee = WinRessource::ClassePartieDeClasse(ressource);
  } else if (genre == TGenreRessource::Salle) {
    if (const std::uint32_t racine = WinSalle::GroupeDeSallesRacineDeLaSalle(ressource))
      affichee = racine;
  }
  P cle{};
  cle.GenreAffiche = OctetDe(affiche);
  cle.RessourceAffichee = affichee;
  cle.RangAffiche = WinRessource::RangRessource(affiche, affichee);
  cle.GenreDonne = OctetDe(genre);
  cle.RessourceDonnee = ressource;
  cle.RangDonne = WinRessource::RangRessource(genre, ressource);
  return cle;
}

bool AjouterRessourcePlanning(TGenreRessource genre, std::uint32_t ressource) {
  if (!Ressources || Refuse(genre, ressource)) return false;
  *Ressources = PreparerCle(genre, ressource);
  Xi::Inserer(Ressources);
  return Xi::Statut == Xi::StatutInsere;
}

// The key is worked out afresh, so the row is found only if the ranks and the shown resource are
// still those it was added with.
bool RetirerRessourcePlanning(TGenreRessource genre, std::uint32_t ressource) {
  if (!Ressources || Refuse(genre, ressource)) return false;
  *Ressources = PreparerCle(genre, ressource);
  Xi::Chercher(Ressources, 1);
  return Xi::Statut == Xi::StatutTrouve && Xi::Supprimer(Ressources);
}

void LibererCopieListe() {
  const auto it = Copies.find(GenreListe());
  if (it == Copies.end()) return;
  Xi::Detruire(it->second.Lignes);
  Copies.erase(it);
}

// A list that is not one of resources leaves the copies as they are. Otherwise the old copy of
// that kind goes first, even if the new list turns out to have no rows table.
void CopierListeCourante() {
  const int genre = GenreListe();
  if (!EstListeDeRessources(genre) || !Services.ListeCourante) return;
  LibererCopieListe();
  TCopie copie;
  copie.Liste = Services.ListeCourante();
  if (!copie.Liste.Lignes) return;
  Xi::Copier(static_cast<const void*>(copie.Liste.Lignes), copie.Lignes);
  // Only a copy that was really made is stored, so the readers need not test Lignes for null.
  if (copie.Lignes) Copies[genre] = std::move(copie);
}

std::uint32_t NombreLignesCopie() {
  const auto it = Copies.find(GenreListe());
  return it == Copies.end() ? 0 : Xi::NombreArticles(it->second.Lignes);
}

// The outputs are set before any test, so a false answer still leaves zeros and a usable kind. The
// rank is counted in the sort order of the copied list.
bool LigneCopie(std::uint32_t rang, std::uint32_t& element, std::uint32_t& ressource,
                TGenreRessource& genre) {
  const int liste = GenreListe();
  element = 0;
  ressource = 0;
  genre = GenreParDefaut(liste);
  if (!EstListeDeRessources(liste)) {
    genre = TGenreRessource::Professeur;
    return false;
  }
  const auto it = Copies.find(liste);
  if (it == Copies.end() || !it->second.Liste.Lire) return false;
  void* lignes = it->second.Lignes;
  // The position in the copy is put back at the end, whether or not the rank exists.
  const std::uint32_t courant = Xi::NumeroCourant(lignes);
  bool trouve = false;
  if (Xi::AllerAuRang(lignes, it->second.Liste.IndexTri, rang)) {
    const TLigneListe ligne = it->second.Liste.Lire(lignes);
    element = ligne.Element;
    ressource = ligne.Ressource;
    genre = ligne.Genre;
    trouve = true;
  }
  Xi::AllerA(lignes, courant);
  return trouve;
}

void Initialiser() {
  Crochets::Declarer("WinAffPlanning::Services", "zem_model", Services,
                     {
                         ZEM_CROCHET(TServices, GenreListeCourante, "WinCustomFicheListe"),
                         ZEM_CROCHET(TServices, ListeCourante, "WinCustomFicheListe"),
                     });
  JoursPlanning = {};
  PageJoursPlanning = 0;
  JoursPlanningPole = {};
  // Services set before this call are lost.
  Services = TServices{};
  CreerRessourcesPlanning();
  WinParametre::AjouterEtapeReinitialisation(WinParametre::TEtapeReinitialisation::JoursPlanning,
                                             "WinAffPlanning", [] {
                                               InitialiserJoursPlanning();
                                               InitialiserJoursPlanningPole();
                                             });
  // The days of the occupation planning follow those of a base just read.
  WinBase::AjouterEtape(WinBase::TMomentBase::ApresLectureTables, 0, "WinAffPlanning",
                        [](std::int32_t, bool) {
                          InitialiserJoursPlanning();
                          return true;
                        });
}

void Finaliser() {
  WinParametre::RetirerEtapeReinitialisation(WinParametre::TEtapeReinitialisation::JoursPlanning,
                                             "WinAffPlanning");
  WinBase::RetirerEtape(WinBase::TMomentBase::ApresLectureTables, "WinAffPlanning");
  // Goes through every kind, where LibererCopieListe would free only the copy of the current list.
  for (auto& [genre, copie] : Copies) Xi::Detruire(copie.Lignes);
  Copies.clear();
  DetruireRessourcesPlanning();
}

}  // namespace zem::WinAffPlanning
