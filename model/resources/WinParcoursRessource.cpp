/*
 * Walks a resource and the resources its switches add, running one action per visit until an
 * action answers true. The walks of linked resources build one TParcours per call: Parcourir fixes
 * the order of the visits by genre, and Visiter turns the current record of a table into a visit
 * record for the action. Everything steers by the tables' current positions, so a record is made
 * current again by its number once another walk may have moved away from it. The last three
 * functions are ready-made actions that gather into Donnees.
 */
#include "model/resources/WinParcoursRessource.h"

#include <vector>

#include "model/UniteTable.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationPartiesDeClasse.h"
#include "model/resources/WinSalle.h"
#include "store/Traces.h"

namespace zem::WinParcoursRessource {

namespace {

using G = TGenreRessource;

// One walk: the parts already visited, the action and its data.
class TParcours {
 public:
  // The action is held by reference, so it must outlive the walk; the walk is only built inside
  // the call that received it.
  TParcours(const TActionVisite& action, void* donnees) : action_(action), donnees_(donnees) {
    Traces::InitialiserListe(parties_);
  }
  ~TParcours() { Traces::LibererListe(parties_); }
  // The destructor frees the list of parts, so a copy would free it a second time.
  TParcours(const TParcours&) = delete;
  TParcours& operator=(const TParcours&) = delete;

  // The current record of the genre's table visited.
  bool Visiter(G genre) {
    TUniteTable* u = WinRessource::UniteRessource(genre);
    const std::uint32_t numero = u ? u->NumeroCourant() : 0;
    // False here means "go on", as after an action that did not stop the walk.
    if (numero == 0) return false;
    // InsererTrie answers false for a part already in the list: its action is not run again.
    if (genre == G::PartieDeClasse && !Traces::InsererTrie(numero, parties_)) return false;
    TInfosRessourceParcourue infos = WinRessource::InfosVisite(donnees_, genre, numero);
    return action_(infos);
  }
  // A record of the genre's table made current and visited.
  bool VisiterNumero(G genre, std::uint32_t numero) {
    TUniteTable* u = WinRessource::UniteRessource(genre);
    return u && u->AllerA(numero) && Visiter(genre);
  }

  bool Parcourir(G genre, const TLiens& l) {
    TUniteTable* u = WinRessource::UniteRessource(genre);
    // The number is kept because the visits below may move the table's position.
    const std::uint32_t numero = u ? u->NumeroCourant() : 0;
    if (numero == 0) return false;
    const WinRessource::TServices& s = WinRessource::Services;
    switch (genre) {
      case G::Professeur:
        return Visiter(genre);
      case G::Groupe:
        if (Visiter(genre)) return true;
        return l.Membres &&
               WinRelationGroupeComposante::ParcourirComposantesDuGroupeCourantParGenre(
                   [&](G g) { return Visiter(g); });
      case G::Classe:
        // The groups come first, then the class, then its parts.
        if (l.Groupes && WinRelationGroupeComposante::ParcourirGroupesDeLaComposanteCourante(
                             genre, [&] { return Visiter(G::Groupe); }))
          return true;
        // Made current again by number: the parts' walk below starts from the current class.
        if (VisiterNumero(genre, numero)) return true;
        return l.Membres && s.ParcourirPartiesDeLaClasseCourante &&
               s.ParcourirPartiesDeLaClasseCourante([&] { return Visiter(G::PartieDeClasse); });
      case G::PartieDeClasse: {
        TUniteTable* classes = WinRessource::UniteRessource(G::Classe);
        if (!classes) return false;
        // Visiting the enclosing class moves the class table, which the caller did not ask for;
        // the guard covers every way out.
        TGardePosition garde(*classes);
        if (l.Groupes && WinRelationGroupeComposante::ParcourirGroupesDeLaComposanteCourante(
                             genre, [&] { return Visiter(G::Groupe); }))
          return true;
        if (l.Englobant && VisiterNumero(G::Classe, WinRessource::ClassePartieDeClasse(numero)))
          return true;
        if (VisiterNumero(genre, numero)) return true;
        return l.Membres && WinRelationPartiesDeClasse::ParcourirPartiesLieesALaPartieCourante(
                                [&] { return Visiter(G::PartieDeClasse); });
      }
      case G::Salle: {
        TGardePosition garde(WinSalle::Unite());
        return ParcourirSalle(numero, l);
      }
      default:
        return false;
    }
  }

 private:
  // The rooms and groups inside a room group, at every depth.
  bool VisiterInterieur(std::uint32_t groupe) {
    return WinSalle::ParcourirSallesDuGroupe(
        groupe, WinSalle::MembresSalles | WinSalle::MembresGroupes | WinSalle::MembresRecursif,
        [&] { return Visiter(G::Salle); });
  }

  bool ParcourirSalle(std::uint32_t salle, const TLiens& l) {
    const int nature = WinSalle::NatureSalleCourante();
    if (nature == WinSalle::NatureSimple) return Visiter(G::Salle);
    const bool multiple = (nature & WinSalle::NatureMultiple) != 0;
    if (l.ArbreDeSalles) {
      const std::uint32_t racine = WinSalle::GroupeDeSallesRacineDeLaSalle(salle);
      // A room group with no root above it is itself the top of its tree; a plain room with no
      // root falls through to the other switches.
      if (multiple || racine != 0) {
        const std::uint32_t sommet = racine != 0 ? racine : salle;
        return VisiterNumero(G::Salle, sommet) || VisiterInterieur(sommet);
      }
    }
    std::uint32_t englobant = 0;
    if (l.Englobant && (nature & WinSalle::NatureMembre)) {
      englobant = WinSalle::GroupeDeSallesDeLaSalle(salle);
      if (englobant != 0 && VisiterNumero(G::Salle, englobant)) return true;
    }
    if (l.Membres && (multiple || englobant != 0)) {
      // The interior does not hold the group itself, hence its own visit first.
      if (multiple) return VisiterNumero(G::Salle, salle) || VisiterInterieur(salle);
      // A plain room is among the rooms of its enclosing group, already visited above, so it gets
      // no visit of its own here. With Membres but not Englobant, englobant stays 0 and only the
      // room is visited.
      return VisiterInterieur(englobant);
    }
    return VisiterNumero(G::Salle, salle);
  }

  const TActionVisite& action_;
  void* donnees_;
  TListeNumeros parties_;
};

}  // namespace

bool ParcourirRessourcesLiees(TGenreRessource genre, const TActionVisite& action, void* donnees,
                              TLiens liens) {
  if (!action) return false;
  TParcours parcours(action, donnees);
  return parcours.Parcourir(genre, liens);
}

bool ParcourirRessourcesLieesDe(TGenreRessource genre, std::uint32_t numero,
                                const TActionVisite& action, void* donnees, TLiens liens) {
  TUniteTable* u = WinRessource::UniteRessource(genre);
  if (!u) return false;
  // The guard is set before AllerA, so the position comes back even when the number is no record.
  TGardePosition garde(*u);
  return u->AllerA(numero) && ParcourirRessourcesLiees(genre, action, donnees, liens);
}

bool ParcourirRessourcesDeLEleveCourant(TGenreRessource genre, const TActionVisite& action,
                                        void* donnees) {
  if (genre != G::Classe && genre != G::PartieDeClasse) return false;
  TUniteTable* u = WinRessource::UniteRessource(genre);
  if (!u || !action || !WinRessource::Services.RessourcesDeLEleveCourant) return false;
  TGardePosition garde(*u);
  for (std::uint32_t numero : WinRessource::Services.RessourcesDeLEleveCourant(genre)) {
    // A number that is no longer a record is passed over and the walk goes on.
    if (!u->AllerA(numero)) continue;
    TInfosRessourceParcourue infos = WinRessource::InfosVisite(donnees, genre, numero);
    if (action(infos)) return true;
  }
  return false;
}

bool UnirSemainesVisite(TInfosRessourceParcourue& infos) {
  *static_cast<TypeDomaineHebdomadaire*>(infos.Donnees) += infos.Semaines;
  return false;
}

bool CompterVisite(TInfosRessourceParcourue& infos) {
  ++*static_cast<std::uint32_t*>(infos.Donnees);
  return false;
}

// Donnees must be a list already initialised; a number visited twice is held once, since the
// insertion refuses a duplicate.
bool AjouterNumeroVisiteALaListe(TInfosRessourceParcourue& infos) {
  Traces::InsererTrie(infos.Numero, *static_cast<TListeNumeros*>(infos.Donnees));
  return false;
}

}  // namespace zem::WinParcoursRessource
