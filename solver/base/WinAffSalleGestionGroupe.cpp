/*
 * Builds the lists shown for a room group (its members, the rooms that could join it, the
 * priorities of its teachers and classes) and applies the changes made to them. Occupation grids
 * give the greatest number of courses meeting at one place, from which the missing rooms are
 * counted; the search for free rooms uses the same figures, so the members are built first. A
 * change is written to the tables, then the lists it touches are rebuilt from them. The free
 * functions format names and durations and run the distribution of a group's courses over its
 * rooms.
 */
#include "solver/base/WinAffSalleGestionGroupe.h"

#include <algorithm>
#include <exception>

#include "model/UniteTable.h"
#include "model/courses/WinDispo.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinPrioriteRessourceGroupeDeSalles.h"
#include "model/relations/WinRelationSalles.h"
#include "model/resources/WinDuree.h"
#include "model/resources/WinSalle.h"
#include "solver/base/RepartiteurSallesBase.h"
#include "solver/control/WinRepartiteurSalles.h"
#include "store/Traces.h"

namespace zem {
namespace {

namespace RS = WinRelationSalles;
namespace PR = WinPrioriteRessourceGroupeDeSalles;
using TInfos = TInfosAffichageSalleGestionGroupe;

constexpr std::uint8_t GenreSalleAnnuel = 4;

// Returns a copy, so the caller may move in the table afterwards. A room that is not found gives a
// default record, which spares the callers a test.
TSalle LireSalle(std::uint32_t salle) {
  TGardePosition garde(WinSalle::Unite());
  if (!WinSalle::AllerALaSalle(salle)) return {};
  return *WinSalle::Unite().Tampon();
}

std::int32_t OccurrencesDe(std::uint32_t salle) { return LireSalle(salle).NombreDOccurences; }

// Stable, so that lines of equal order keep the sequence in which the table gave them.
void TrierParOrdre(TListeGroupeSalles& liste) {
  std::stable_sort(liste.begin(), liste.end(),
                   [](const TLigneGroupeSalles& a, const TLigneGroupeSalles& b) {
                     return a.Ordre < b.Ordre;
                   });
}

// The keys in their new sequence once the selected ones moved: each one
// place up past the unselected key above it, each one place down, or all
// of them (in their order) before the first unselected key at or after the
// target (at the end when there is none).
std::vector<std::uint32_t> Reordonner(std::vector<std::uint32_t> cles, std::vector<bool> choisies,
                                      TInfos::TDirection direction, int cible) {
  const int n = static_cast<int>(cles.size());
  if (direction == TInfos::VersLeHaut) {
    // Going from the top lets a block move as a whole: A B C D with B and C selected becomes B A C
    // D, then B C A D. A selected key already at the top stays there, and so do the selected keys
    // right behind it.
    for (int i = 1; i < n; ++i)
      if (choisies[i] && !choisies[i - 1]) {
        std::swap(cles[i], cles[i - 1]);
        // The flags travel with the keys. The elements of a vector<bool> are proxies to bits,
        // hence its own static swap.
        std::vector<bool>::swap(choisies[i], choisies[i - 1]);
      }
    return cles;
  }
  if (direction == TInfos::VersLeBas) {
    // Going from the bottom is needed here: with A and B selected in A B C, B passes C first and
    // then A does, giving C A B. From the top, A would find B selected and stay behind.
    for (int i = n - 2; i >= 0; --i)
      if (choisies[i] && !choisies[i + 1]) {
        std::swap(cles[i], cles[i + 1]);
        std::vector<bool>::swap(choisies[i], choisies[i + 1]);
      }
    return cles;
  }
  std::vector<std::uint32_t> deplacees, autres;
  std::uint32_t avant = 0;
  bool avecAvant = false;
  for (int i = 0; i < n; ++i) {
    (choisies[i] ? deplacees : autres).push_back(cles[i]);
    // The reference is a key and not an index, since indexes shift once the selected keys are
    // taken out. For A B C D with A and C selected and target index 2, C is passed over, D is the
    // reference and the result is B A C D. A negative target leaves no reference, so the keys go
    // to the end.
    if (!avecAvant && cible >= 0 && i >= cible && !choisies[i]) {
      avant = cles[i];
      avecAvant = true;
    }
  }
  auto ou = avecAvant ? std::find(autres.begin(), autres.end(), avant) : autres.end();
  autres.insert(ou, deplacees.begin(), deplacees.end());
  return autres;
}

bool Dans(const std::vector<std::uint32_t>& v, std::uint32_t x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}

}  // namespace

TInfosAffichageSalleGestionGroupe::TInfosAffichageSalleGestionGroupe(
    std::uint32_t groupe, const TypeDomaineHebdomadaire& semaines, bool coursExtraitsSeuls,
    std::uint8_t genrePrioritaire, bool sallesExtraitesSeules, bool renumeroter)
    : Groupe(groupe),
      GenrePrioritaire(genrePrioritaire),
      SallesExtraitesSeules(sallesExtraitesSeules),
      CoursExtraitsSeuls(coursExtraitsSeuls),
      Semaines(semaines) {
  // A group is itself a record of the room table, so its site, capacity and number of occurrences
  // are read like those of a room.
  const TSalle g = LireSalle(groupe);
  SiteGroupe = g.Site;
  CapaciteGroupe = g.Capacite;
  NombreDOccurencesGroupe = g.NombreDOccurences;
  SalleParDefaut = WinSalle::NumeroSalleParDefaut();
  // The order matters from here on: the grids feed the count of missing rooms, the renumbering
  // settles the ranks before they are read, and MettreAJourRessources fills the lists of teachers
  // and classes by which the priorities are filtered.
  ConstruireGrilles();
  if (renumeroter) RS::RenumeroterSallesDuGroupe(groupe);
  MettreAJourRessources();
  Reconstruire(Tout);
}

// Defaulted in this source, where TZemAnnuelRessource is a complete type, as the unique_ptr
// members need in order to destroy it.
TInfosAffichageSalleGestionGroupe::~TInfosAffichageSalleGestionGroupe() = default;

// The grids cover the whole year whatever the weeks shown; the restriction is made when
// ConstruireSallesDuGroupe reads them. The second grid, limited to extracted courses, exists while
// that filter is on and is dropped otherwise. They are snapshots, to be rebuilt after a change of
// members or filter and before the lists.
void TInfosAffichageSalleGestionGroupe::ConstruireGrilles() {
  const TypeDomaineHebdomadaire annee = WinPreference::InfosBaseCourante().SemainesAnnee;
  OccupationGroupe = std::make_unique<TZemAnnuelRessource>();
  OccupationGroupe->AjouterCoursRessource(GenreSalleAnnuel, Groupe, false, annee, 0, false);
  OccupationExtraits.reset();
  if (CoursExtraitsSeuls) {
    OccupationExtraits = std::make_unique<TZemAnnuelRessource>();
    OccupationExtraits->AjouterCoursRessource(GenreSalleAnnuel, Groupe, false, annee, 0, true);
  }
}

void TInfosAffichageSalleGestionGroupe::MettreAJourRessources() {
  TListeNumeros professeurs, classes;
  Traces::InitialiserListe(professeurs);
  Traces::InitialiserListe(classes);
  PR::MettreAJourPrioritesDuGroupe(Groupe, &professeurs, &classes, Semaines, CoursExtraitsSeuls);
  // The numbers are copied into vectors so that both temporary lists can be released at once.
  ProfesseursDuGroupe.assign(professeurs.Elements, professeurs.Elements + professeurs.Nombre);
  ClassesDuGroupe.assign(classes.Elements, classes.Elements + classes.Nombre);
  Traces::LibererListe(professeurs);
  Traces::LibererListe(classes);
}

void TInfosAffichageSalleGestionGroupe::ConstruireSallesDuGroupe() {
  TListeGroupeSalles membres;
  std::int32_t occurrences = 0;
  {
    TGardePosition garde(RS::Unite());
    RS::ParcourirRelationsDuGroupeParRang(Groupe, [&] {
      const TRelationSalles r = *RS::Unite().Tampon();
      membres.push_back({r.Salle, static_cast<std::int32_t>(r.Rang)});
      // A room with several occurrences counts as many times: members of 1 and 3 occurrences cover
      // 4 simultaneous courses, although NombreDeSalles is 2.
      occurrences += OccurrencesDe(r.Salle);
      return false;
    });
  }
  TrierParOrdre(membres);
  NombreDeSalles = static_cast<std::int32_t>(membres.size());
  OccurrencesAffectees = occurrences;

  // The greatest number of the group's courses meeting at one place, over
  // the year and over the weeks shown.
  const TZemAnnuelRessource& retenus = OccupationCoursRetenus();
  MaxOccupationAnnee = 0;
  MaxOccupation = 0;
  for (std::uint32_t semaine = 1; semaine <= 52; ++semaine)
    for (std::uint32_t p = 0; p < OccupationGroupe->Colonnes(); ++p) {
      // The year's maximum is taken from the full grid over 52 weeks; the other one uses the
      // retained courses and just the weeks shown, so the two may differ.
      MaxOccupationAnnee = std::max(
          MaxOccupationAnnee, static_cast<std::int32_t>(OccupationGroupe->ValeurCellule(semaine, p)));
      if (Semaines.Contient(static_cast<int>(semaine)))
        MaxOccupation =
            std::max(MaxOccupation, static_cast<std::int32_t>(retenus.ValeurCellule(semaine, p)));
    }
  // With 5 courses meeting at the busiest place and 3 occurrences assigned, 2 are missing. A
  // surplus of rooms gives 0, not a negative number.
  SallesManquantes = std::max(0, MaxOccupation - OccurrencesAffectees);

  SallesDuGroupe.assign(static_cast<std::size_t>(SallesManquantes), {SalleParDefaut, 0});
  SallesDuGroupe.insert(SallesDuGroupe.end(), membres.begin(), membres.end());
}

void TInfosAffichageSalleGestionGroupe::ConstruireSallesLibres() {
  std::vector<std::uint32_t> salles;
  {
    TGardePosition garde(WinSalle::Unite());
    WinSalle::ParcourirSalles(WinSalle::IndexNom, [&] {
      const TSalle& s = *WinSalle::Unite().Tampon();
      const std::uint32_t n = WinSalle::Unite().NumeroCourant();
      if (n != SalleParDefaut && (!SallesExtraitesSeules || s.EstExtraite)) salles.push_back(n);
      return false;
    });
  }
  SallesTotalementLibres.clear();
  SallesPartiellementOccupees.clear();
  std::int32_t rang = 0;
  // The order counts refused rooms as well: if the second of three rooms is refused, the others
  // keep orders 1 and 3. The sequence by name thus remains comparable between the two lists.
  for (const std::uint32_t s : salles) {
    ++rang;
    // The maxima passed here are those ConstruireSallesDuGroupe has computed, which must therefore
    // run first when the occupation has changed. Results other than 1 and 2 put the room in
    // neither list.
    const int classe =
        RS::PeutAjouterSalleAuGroupe(Groupe, s, CapaciteGroupe, SiteGroupe, NombreDOccurencesGroupe,
                                     &MaxOccupation, &MaxOccupationAnnee, false);
    if (classe == 1) SallesTotalementLibres.push_back({s, rang});
    if (classe == 2) SallesPartiellementOccupees.push_back({s, rang});
  }
}

// Shows the priorities of resources that MettreAJourRessources found for the present weeks and
// filter. Other records of the group stay in the table without a line here, and DeplacerPriorites
// has to take them into account.
void TInfosAffichageSalleGestionGroupe::ConstruirePriorites() {
  PrioritesProfesseurs.clear();
  PrioritesClasses.clear();
  TGardePosition garde(PR::Unite());
  PR::ParcourirPrioritesDuGroupe(
      Groupe,
      [&](void*) {
        const TPrioriteRessourceGroupeDeSalles& p = *PR::Unite().Tampon();
        const auto ordre = static_cast<std::int32_t>(p.Priorite);
        if (p.GenreRessource == PR::GenreProfesseur && Dans(ProfesseursDuGroupe, p.Ressource))
          PrioritesProfesseurs.push_back({p.Ressource, ordre});
        if (p.GenreRessource == PR::GenreClasse && Dans(ClassesDuGroupe, p.Ressource))
          PrioritesClasses.push_back({p.Ressource, ordre});
        return false;
      },
      nullptr);
  TrierParOrdre(PrioritesProfesseurs);
  TrierParOrdre(PrioritesClasses);
}

// Rebuilds what the event affects, members ahead of free rooms. A standard exception is turned
// into false; lists rebuilt before it keep their new content.
bool TInfosAffichageSalleGestionGroupe::Reconstruire(TEvenement evenement) {
  try {
    switch (evenement) {
      case Tout:
        ConstruireSallesDuGroupe();
        ConstruireSallesLibres();
        ConstruirePriorites();
        break;
      case FiltreSalles:
        ConstruireSallesLibres();
        break;
      case SallesAjoutees:
      case SallesRetirees:
        ConstruireSallesDuGroupe();
        ConstruireSallesLibres();
        break;
      case OrdreMembres:
        ConstruireSallesDuGroupe();
        break;
      case OrdrePriorites:
        ConstruirePriorites();
        break;
      case FiltreCours:
        ConstruireSallesDuGroupe();
        ConstruirePriorites();
        break;
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Lines are numbered from 1. A line outside the list gives 0, which callers can tell from a room
// or resource number.
std::uint32_t TInfosAffichageSalleGestionGroupe::Cle(const TListeGroupeSalles& liste, int ligne) {
  return ligne >= 1 && ligne <= static_cast<int>(liste.size())
             ? liste[static_cast<std::size_t>(ligne - 1)].Cle
             : 0;
}

// The reverse of Cle, with 0 for an absent key. The first match wins, which matters for the
// default room, as it may fill several lines.
int TInfosAffichageSalleGestionGroupe::Ligne(const TListeGroupeSalles& liste, std::uint32_t cle) {
  for (std::size_t i = 0; i < liste.size(); ++i)
    if (liste[i].Cle == cle) return static_cast<int>(i) + 1;
  return 0;
}

// Answers 1 when the occurrences would exceed those of the group, 2 when the group has a single
// one, 0 when the rooms may be added. With 3 assigned out of 4, a room of 2 occurrences makes 5
// and gives 1. The sum is kept on 64 bits so that a long selection cannot overflow it.
int TInfosAffichageSalleGestionGroupe::RefusAjout(const std::vector<std::uint32_t>& salles) const {
  std::int64_t total = OccurrencesAffectees;
  for (const std::uint32_t s : salles) total += OccurrencesDe(s);
  if (total > NombreDOccurencesGroupe) return 1;
  if (NombreDOccurencesGroupe == 1) return 2;
  return 0;
}

int TInfosAffichageSalleGestionGroupe::AjouterSalles(std::vector<std::uint32_t> salles,
                                                     int ligneCible) {
  // Ranks are given in the order of the room numbers, not in that of the selection.
  std::sort(salles.begin(), salles.end());
  std::int32_t position = NombreDeSalles + 1;
  if (ligneCible > 0 && NombreDeSalles > 0)
    position = std::max(1, ligneCible - SallesManquantes);

  // The members from that position on make room for the rooms accepted.
  std::vector<std::uint32_t> suivants;
  // Read from the list as it stood before the additions, so the new rooms are not among the
  // members to shift. Comparing the order with a position assumes ranks that run from 1 without
  // gaps.
  for (const TLigneGroupeSalles& l : SallesDuGroupe)
    if (l.Cle != SalleParDefaut && l.Ordre >= position) suivants.push_back(l.Cle);

  int refusees = 0;
  for (std::size_t i = 0; i < salles.size(); ++i) {
    const std::uint32_t s = salles[i];
    // The first room goes straight to the creation. The following ones are tested again, because a
    // room accepted earlier in this loop has already changed what the group can take.
    const bool essayee =
        i == 0 || RS::PeutAjouterSalleAuGroupe(Groupe, s, CapaciteGroupe, SiteGroupe,
                                               NombreDOccurencesGroupe, nullptr, nullptr, false) > 0;
    if (!essayee ||
        !RS::CreerRelationSalles(Groupe, s, static_cast<std::uint32_t>(position) +
                                                static_cast<std::uint32_t>(i))) {
      ++refusees;
      continue;
    }
    // A member takes the group's site, and a member group's rooms with it.
    const auto placerSurSite = [this] {
      // Works on the current room record, so the table must stand on the room concerned. It writes
      // only when the site differs, and returns false to let the walk over a group's members go
      // on.
      if (WinSalle::Unite().Tampon()->Site != SiteGroupe) WinSalle::ModifierSiteSalleCourante(SiteGroupe);
      return false;
    };
    TGardePosition garde(WinSalle::Unite());
    if (WinSalle::AllerALaSalle(s)) {
      placerSurSite();
      if (RS::EstGroupeDeSalles(s)) RS::ParcourirSallesDuGroupe(s, placerSurSite, RS::MembresSalles);
    }
  }
  const auto acceptees = static_cast<std::uint32_t>(static_cast<int>(salles.size()) - refusees);
  if (acceptees > 0) {
    TGardePosition garde(RS::Unite());
    for (const std::uint32_t m : suivants)
      if (RS::AllerALaRelationSalles(Groupe, m))
        RS::ModifierRangRelationSallesCourante(RS::Unite().Tampon()->Rang + acceptees);
  }
  // The grids come first, since Reconstruire counts the missing rooms from them.
  ConstruireGrilles();
  Reconstruire(SallesAjoutees);
  return refusees;
}

void TInfosAffichageSalleGestionGroupe::RetirerSalles(const std::vector<std::uint32_t>& salles) {
  {
    TGardePosition garde(RS::Unite());
    // The default room stands for a missing room and has no relation to delete, so a selection
    // that includes such lines is accepted.
    for (const std::uint32_t s : salles)
      if (s != SalleParDefaut && RS::AllerALaRelationSalles(Groupe, s))
        RS::SupprimerRelationSallesCourante(false);
  }
  // Renumbered before the lists are read back: the deletions leave holes in the ranks, while
  // AjouterSalles treats a line's position as a rank.
  RS::RenumeroterSallesDuGroupe(Groupe);
  ConstruireGrilles();
  Reconstruire(SallesRetirees);
}

std::vector<int> TInfosAffichageSalleGestionGroupe::DeplacerSalles(TDirection direction,
                                                                   const std::vector<int>& lignes,
                                                                   int ligneCible) {
  std::vector<std::uint32_t> cles;
  std::vector<bool> choisies;
  // Starts after the lines of missing rooms, which have no rank to change. The selection still
  // refers to lines of the full list, hence i + 1.
  for (std::size_t i = static_cast<std::size_t>(SallesManquantes); i < SallesDuGroupe.size(); ++i) {
    cles.push_back(SallesDuGroupe[i].Cle);
    choisies.push_back(std::find(lignes.begin(), lignes.end(), static_cast<int>(i) + 1) !=
                       lignes.end());
  }
  const int cible = ligneCible > 0 ? std::max(0, ligneCible - 1 - SallesManquantes) : -1;
  const std::vector<std::uint32_t> ordre = Reordonner(cles, choisies, direction, cible);
  {
    TGardePosition garde(RS::Unite());
    // Ranks start at 1, and a relation already at its rank is not written again.
    for (std::size_t k = 0; k < ordre.size(); ++k)
      if (RS::AllerALaRelationSalles(Groupe, ordre[k]) && RS::Unite().Tampon()->Rang != k + 1)
        RS::ModifierRangRelationSallesCourante(static_cast<std::uint32_t>(k + 1));
  }
  Reconstruire(OrdreMembres);
  // Reordonner worked on copies, so cles and choisies still correspond. The moved rooms are looked
  // up by key in the rebuilt list to give the selection its new lines.
  std::vector<int> nouvelles;
  for (std::size_t i = 0; i < cles.size(); ++i)
    if (choisies[i]) nouvelles.push_back(Ligne(SallesDuGroupe, cles[i]));
  std::sort(nouvelles.begin(), nouvelles.end());
  return nouvelles;
}

std::vector<int> TInfosAffichageSalleGestionGroupe::DeplacerPriorites(
    TDirection direction, const std::vector<int>& lignes, int ligneCible) {
  const TListeGroupeSalles& liste = Priorites();
  std::vector<std::uint32_t> cles;
  std::vector<bool> choisies;
  for (std::size_t i = 0; i < liste.size(); ++i) {
    cles.push_back(liste[i].Cle);
    choisies.push_back(std::find(lignes.begin(), lignes.end(), static_cast<int>(i) + 1) !=
                       lignes.end());
  }
  const std::vector<std::uint32_t> montrees =
      Reordonner(cles, choisies, direction, ligneCible > 0 ? ligneCible - 1 : -1);

  // Every record of the genre in its order; the resources shown take their
  // new places among the slots they held, the others keep theirs.
  TListeGroupeSalles toutes;
  {
    TGardePosition garde(PR::Unite());
    PR::ParcourirPrioritesDuGroupe(
        Groupe,
        [&](void*) {
          const TPrioriteRessourceGroupeDeSalles& p = *PR::Unite().Tampon();
          if (p.GenreRessource == GenrePrioritaire)
            toutes.push_back({p.Ressource, static_cast<std::int32_t>(p.Priorite)});
          return false;
        },
        nullptr);
  }
  TrierParOrdre(toutes);
  // If the table holds P1 P2 P3 P4, with P2 not shown, and P4 moves up past P3, the shown sequence
  // is P1 P4 P3 and the whole becomes P1 P2 P4 P3. P2 keeps its slot.
  std::size_t suivante = 0;
  for (TLigneGroupeSalles& l : toutes)
    if (Dans(cles, l.Cle) && suivante < montrees.size()) l.Cle = montrees[suivante++];
  {
    TGardePosition garde(PR::Unite());
    // Priorities are numbered from 0, unlike the ranks of rooms. The hidden records take part in
    // the numbering, so no two resources of the genre end up with the same priority.
    for (std::size_t k = 0; k < toutes.size(); ++k)
      if (PR::AllerALaPriorite(Groupe, GenrePrioritaire, toutes[k].Cle) &&
          PR::Unite().Tampon()->Priorite != k)
        PR::ModifierPrioriteCourante(static_cast<std::uint32_t>(k));
  }
  Reconstruire(OrdrePriorites);
  std::vector<int> nouvelles;
  for (std::size_t i = 0; i < cles.size(); ++i)
    if (choisies[i]) nouvelles.push_back(Ligne(Priorites(), cles[i]));
  std::sort(nouvelles.begin(), nouvelles.end());
  return nouvelles;
}

bool TInfosAffichageSalleGestionGroupe::PeutDeplacer(const TListeGroupeSalles& liste,
                                                     const std::vector<int>& lignes,
                                                     TDirection direction) const {
  // The member list is recognised by its address, so the object's own list must be passed; a copy
  // would let its lines of missing rooms count as movable.
  const int premiere = &liste == &SallesDuGroupe ? SallesManquantes + 1 : 1;
  const int derniere = static_cast<int>(liste.size());
  const auto choisie = [&](int l) {
    return std::find(lignes.begin(), lignes.end(), l) != lignes.end();
  };
  for (const int l : lignes) {
    if (l < premiere || l > derniere) continue;
    const int voisine = direction == VersLeHaut ? l - 1 : l + 1;
    if (voisine >= premiere && voisine <= derniere && !choisie(voisine)) return true;
  }
  return false;
}

std::vector<std::uint32_t> TInfosAffichageSalleGestionGroupe::ListePrioritaire() const {
  std::vector<std::uint32_t> r;
  for (const TLigneGroupeSalles& l : Priorites()) r.push_back(l.Cle);
  return r;
}

void TInfosAffichageSalleGestionGroupe::DefinirSallesExtraitesSeules(bool valeur) {
  SallesExtraitesSeules = valeur;
  Reconstruire(FiltreSalles);
}

// The flag is set before the two steps that read it. Both must precede the rebuilding, which takes
// the resources from one and the grids from the other.
void TInfosAffichageSalleGestionGroupe::DefinirCoursExtraitsSeuls(bool valeur) {
  CoursExtraitsSeuls = valeur;
  MettreAJourRessources();
  ConstruireGrilles();
  Reconstruire(FiltreCours);
}

namespace WinAffSalleGestionGroupe {

std::string NomDeLaSalle(std::uint32_t salle) { return LireSalle(salle).Nom.str(); }

// Adds the number of occurrences when there are several: a room named Gym with 3 occurrences reads
// "Gym (3)", with one just "Gym".
std::string NomSalle(std::uint32_t salle) {
  const TSalle s = LireSalle(salle);
  std::string nom = s.Nom.str();
  if (s.NombreDOccurences > 1) {
    nom += " (";
    nom += std::to_string(s.NombreDOccurences);
    nom += ')';
  }
  return nom;
}

std::string TexteOccupationSalle(std::uint32_t salle, const TypeDomaineHebdomadaire& semaines) {
  // The places of the week where the room holds a course in one of the weeks.
  TZemAnnuelRessource grille;
  grille.AjouterCoursRessource(GenreSalleAnnuel, salle, false, semaines, 0, false);
  std::uint32_t places = 0;
  // A place is counted once however many weeks use it: a course there in weeks 3 and 4 adds 1,
  // because the loop leaves the weeks at the first one occupied.
  for (std::uint32_t p = 0; p < grille.Colonnes(); ++p)
    for (std::uint32_t s = 1; s <= 52; ++s)
      if (semaines.Contient(static_cast<int>(s)) && grille.ValeurCellule(s, p) != 0) {
        ++places;
        break;
      }
  return WinDuree::DureeEnTexte(2 * places, false);
}

TRepartition PeutRepartir(std::uint32_t groupe, const TypeDomaineHebdomadaire& semaines,
                          bool extraits) {
  TRepartition r;
  const TSemaines w = Hebdo::DepuisDomaine(semaines);
  const std::uint8_t options = extraits ? TRepartiteurSalles::OptionExtraits : 0;
  // Asks whether a group still has courses awaiting a room in the weeks given, using a distributor
  // of its own for each question so that nothing carries over.
  const auto aDesCours = [&](std::uint32_t g) {
    TRepartiteurSalles repartiteur;
    std::vector<std::uint32_t> fixes, aAffecter;
    repartiteur.ListerLiens(g, w, options, fixes, aAffecter);
    return !aAffecter.empty();
  };
  r.Demandees = w & TRepartiteurSalles::SemainesEvaluees();
  // Refusal 1 means that the group has nothing to distribute. Refusal 2 means that the group
  // enclosing it still has courses to assign itself. Demandees is filled in either case, Englobant
  // only once the first test has passed.
  if (!aDesCours(groupe)) {
    r.Refus = 1;
    return r;
  }
  r.Englobant = RS::GroupeDeSallesDeLaSalle(groupe);
  if (r.Englobant != 0 && aDesCours(r.Englobant)) r.Refus = 2;
  return r;
}

// Tries the option sets in turn until one resolves the weeks asked for. With weeks 1-4 asked and
// 1-3 resolved, the next set is tried. The loop also ends when no solution comes back; after the
// last set, a partial solution is kept and Resolues says how far it goes.
void Repartir(TRepartiteurSalles& repartiteur, std::uint32_t groupe, bool extraits,
              TRepartition& r) {
  constexpr std::uint8_t Essais[] = {0, 2, 4, 6, 14};
  for (const std::uint8_t essai : Essais) {
    const std::uint8_t options =
        essai | (extraits ? std::uint8_t{TRepartiteurSalles::OptionExtraits} : std::uint8_t{0});
    // The previous solution is released and the weeks cleared before the new attempt, so the
    // result describes the last attempt alone.
    r.Solution.reset();
    r.Resolues = 0;
    r.Solution = repartiteur.Repartir(groupe, r.Demandees, r.Resolues, options);
    r.Reponse = r.Solution != nullptr;
    if (!r.Solution || r.Resolues == r.Demandees) break;
  }
}

std::string PeriodesCouvertes(TSemaines semaines) {
  std::string texte;
  TGardePosition garde(WinPeriode::Unite());
  WinPeriode::ParcourirPeriodes(0, [&] {
    const auto& p = *WinPeriode::Unite().Tampon();
    const TSemaines d = Hebdo::DepuisDomaine(p.DomainePeriode);
    // A period is named when all its weeks are in the set: weeks 5-8 are covered by 1-8 but not by
    // 1-7. An empty period would pass the second test, hence the first.
    if (d != 0 && (d & ~semaines) == 0) {
      if (!texte.empty()) texte += ", ";
      texte += p.Libelle.str();
    }
    return false;
  });
  return texte;
}

}  // namespace WinAffSalleGestionGroupe
}  // namespace zem
