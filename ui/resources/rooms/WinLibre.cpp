#include "ui/resources/rooms/WinLibre.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <memory>

#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDispo.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinAffDomaine.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinMAJRessource.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinParametreEtablissementSites.h"
#include "model/relations/WinRelationSalles.h"
#include "model/relations/WinRessourceLibre.h"
#include "model/relations/WinSite.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinSalle.h"
#include "solver/base/PlacementManuelBase.h"
#include "solver/modele/Semaines.h"
#include "store/NetBase.h"
#include "store/Xi.h"
#include "ui/courses/WinAffCoursCreation.h"
#include "ui/grids/WinGrillEvaluation.h"
#include "ui/resources/rooms/WinAffSalle.h"

namespace zem::WinLibre {

namespace {

namespace C = WinCours;
namespace RCR = WinRelationCoursRessource;

constexpr std::uint8_t GenreSalle = 4;
// The flags of a cell that forbid it (the unavailabilities).
constexpr std::uint32_t Bloquants = 0x60000000;

bool Occupee(const TZemAnnuel& t, std::uint32_t semaine, std::uint32_t place) {
  return t.ValeurCellule(semaine, place) != 0 || (t.Cellule(semaine, place) & Bloquants) != 0;
}

// A group's timetable: its own unavailabilities and courses, and those of
// every room and group inside it counted with them, each course taking one
// of its rooms.
void RemplirGroupe(TZemAnnuelRessource& t, std::uint32_t groupe,
                   const TypeDomaineHebdomadaire& semaines) {
  t.CompterLesCours();
  t.AjouterRessource(GenreSalle, groupe, true, semaines, 0, false);
  TGardePosition garde(WinSalle::Unite());
  WinRelationSalles::ParcourirSallesDuGroupe(
      groupe,
      [&] {
        t.AjouterCoursRessource(GenreSalle, WinSalle::Unite().NumeroCourant(), false, semaines, 0,
                                false);
        return false;
      },
      WinRelationSalles::MembresSalles | WinRelationSalles::MembresGroupes |
          WinRelationSalles::MembresRecursif);
}

// The rooms of a group (itself or any room or group inside it) that the
// course holds in one week, at most.
std::int32_t LiensDansLeGroupe(std::uint32_t cours, std::uint32_t groupe,
                               const TypeDomaineHebdomadaire& semaines) {
  std::int64_t n = RCR::NombreMaxLiensRessourceCours(GenreSalle, groupe, cours, semaines, false);
  TGardePosition garde(WinSalle::Unite());
  WinRelationSalles::ParcourirSallesDuGroupe(
      groupe,
      [&] {
        n += RCR::NombreMaxLiensRessourceCours(GenreSalle, WinSalle::Unite().NumeroCourant(),
                                               cours, semaines, false);
        return false;
      },
      WinRelationSalles::MembresSalles | WinRelationSalles::MembresGroupes |
          WinRelationSalles::MembresRecursif);
  return static_cast<std::int32_t>(std::min<std::int64_t>(n, 100));
}

// What a search for a course adds to the walk of the rooms.
struct TContexteCours {
  std::uint32_t Cours = 0;
  TypeDomaineHebdomadaire Semaines;  // its open weeks within the displayed ones
  // Where it stands (its span [Debut, Fin]; none when not placed) and on
  // which halves of the fortnight.
  bool Place = false;
  std::int32_t Debut = 0, Fin = -1;
  bool MoitieA = true, MoitieB = true;
  // For each start place, the course itself may go there in weeks A, B;
  // for each place, only soft reasons stand against it there.
  std::vector<std::array<bool, 2>> Permis, Souple;
  // The engine's evaluation of the course, which also judges each room as
  // if the course took it (none when the engine does not evaluate the
  // course), and the weeks of each half it reads.
  std::unique_ptr<TPlacementManuel> Moteur;
  std::array<TSemaines, 2> Demis{0, 0};
};

std::int32_t PlacesParJour() {
  return std::max(WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParJour, 1);
}
std::int32_t PlacesParSemaine() {
  return std::max(WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParSemaine, 0);
}

void Evaluer(std::uint32_t salle, const TRechercheSalles& r, TResultatsSalles& res,
             const TContexteCours* cours) {
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const std::int32_t parJour = PlacesParJour(), parSemaine = PlacesParSemaine();
  if (res.A.size() < static_cast<std::size_t>(parSemaine)) res.A.resize(static_cast<std::size_t>(parSemaine));
  if (res.B.size() < static_cast<std::size_t>(parSemaine)) res.B.resize(static_cast<std::size_t>(parSemaine));
  const bool groupe = WinSalle::NombreDOccurencesSalle(salle) > 1;
  const TypeDomaineHebdomadaire& semaines = cours ? cours->Semaines : r.Semaines;
  // A room the course holds already is not offered again.
  if (cours && !groupe && RCR::RessourceDansCours(GenreSalle, salle, cours->Cours, semaines, false, true))
    return;
  // The room's own rules for the course, as the engine finds them at each
  // start place (its unavailabilities and those of its groups). How many of
  // its rooms the course would take is counted below, group by group, from
  // their timetables: the engine, asked for a room added to a course, wants
  // one free room more in a group than the course needs.
  const bool regles = cours && cours->Moteur &&
                      cours->Moteur->EvaluerRessource(cours->Cours, GenreSalle, salle,
                                                      Hebdo::DepuisDomaine(semaines));
  constexpr TRaisons occupation =
      RaisonSeule(45) | RaisonSeule(47) | RaisonSeule(48) | RaisonSeule(49);
  const TRaisons bloquantes = regles ? WinGrill::RaisonsBloquantes() & ~occupation : 0;
  const auto permiseALaSalle = [&](std::int32_t place, std::uint8_t demi) {
    return !regles || cours->Demis[demi] == 0 ||
           (cours->Moteur->RaisonsRessource(cours->Demis[demi], static_cast<int>(place)) &
            bloquantes) == 0;
  };
  TZemAnnuelRessource t;
  t.AjouterRessource(GenreSalle, salle, false, semaines, 0, false);
  // The groups whose free rooms count: the room itself when it is one, else
  // the group it lies in, then every group around that one, outwards.
  struct TGroupe {
    TZemAnnuelRessource T;
    std::int32_t N = 1;
    // The rooms of the group the course holds already (in one week).
    std::int32_t Liens = 0;
    std::array<std::int32_t, 2> Haut{0, 0}, Dispo{0, 0};
  };
  std::deque<TGroupe> groupes;
  for (std::uint32_t g = groupe ? salle : WinRelationSalles::GroupeDeSallesDeLaSalle(salle);
       g != 0 && groupes.size() < 64; g = WinRelationSalles::GroupeDeSallesDeLaSalle(g)) {
    TGroupe& e = groupes.emplace_back();
    RemplirGroupe(e.T, g, semaines);
    e.N = WinSalle::NombreDOccurencesSalle(g);
    if (cours) e.Liens = LiensDansLeGroupe(cours->Cours, g, semaines);
  }
  for (std::int32_t i = 0; i < parSemaine; ++i) {
    if (i % parJour > parJour - r.Duree) continue;
    const auto ii = static_cast<std::size_t>(i);
    bool possibleA = !cours || (cours->Permis[ii][0] && permiseALaSalle(i, 0)),
         possibleB = !cours || (cours->Permis[ii][1] && permiseALaSalle(i, 1));
    // The rooms of each group the course may take in each half: what the
    // course holds already is counted in the group's cells only where it
    // stands.
    const bool chevauche = cours && cours->Place && cours->Debut <= i + r.Duree - 1 && i <= cours->Fin;
    std::int32_t libresA = groupes.empty() ? 1 : groupes.front().N, libresB = libresA;
    for (TGroupe& e : groupes) {
      e.Haut = {0, 0};
      e.Dispo = {e.N, e.N};
      if (cours && (!chevauche || !cours->MoitieA)) e.Dispo[0] = e.N - e.Liens;
      if (cours && (!chevauche || !cours->MoitieB)) e.Dispo[1] = e.N - e.Liens;
      libresA = std::min(libresA, e.Dispo[0]);
      libresB = std::min(libresB, e.Dispo[1]);
    }
    libresA = std::max(libresA, 0);
    libresB = std::max(libresB, 0);
    for (std::int32_t j = i; j < i + r.Duree && (possibleA || possibleB); ++j)
      for (int k = 1; k <= 52 && (possibleA || possibleB); ++k) {
        if (!semaines.Contient(k)) continue;
        const bool semaineA = infos.SemainesQ1.Contient(k);
        if (semaineA ? !possibleA : !possibleB) continue;
        bool& possible = semaineA ? possibleA : possibleB;
        std::int32_t& libres = semaineA ? libresA : libresB;
        const std::size_t demi = semaineA ? 0 : 1;
        const auto p = static_cast<std::uint32_t>(j), s = static_cast<std::uint32_t>(k);
        if (!groupe && Occupee(t, s, p)) possible = false;
        for (TGroupe& e : groupes) {
          std::int32_t& h = e.Haut[demi];
          h = std::max<std::int32_t>(h, static_cast<std::int32_t>(e.T.ValeurCellule(s, p)));
          libres = std::min(libres, std::max(e.Dispo[demi] - h, 0));
          if ((e.T.Cellule(s, p) & Bloquants) != 0 || libres == 0) possible = false;
        }
      }
    const auto ajouter = [&](std::vector<std::uint32_t>& v, std::int32_t libres) {
      if (libres <= 0) return;
      for (std::int32_t c = 0; c < (groupe ? libres : 1); ++c) v.push_back(salle);
    };
    if (r.Hebdomadaire) {
      // Placed every week, the course takes the room in both halves: free
      // in both, and the group offers no more than it has in either.
      if (possibleA && possibleB) ajouter(res.A[ii], std::min(libresA, libresB));
      continue;
    }
    if (possibleA) ajouter(res.A[ii], libresA);
    if (possibleB) ajouter(res.B[ii], libresB);
  }
}

// The course's own places: where it may go in each half, its resources
// free there over its weeks (as the placement says when it is there).
TContexteCours ContexteDuCours(const TRechercheSalles& r) {
  TContexteCours c;
  c.Cours = r.Cours;
  c.Semaines = r.Semaines;
  TGardePosition garde(C::Unite());
  if (!C::AllerAuCours(r.Cours)) return c;
  const TCours cours = *C::Unite().Tampon();
  c.Place = cours.Place < C::PlaceNonPlace() && C::EstPlace(cours.Etat);
  c.Debut = cours.Place;
  c.Fin = cours.Place + cours.Duree - 1;
  c.MoitieA = cours.Periode != WinFrequence::SemaineB;
  c.MoitieB = cours.Periode != WinFrequence::SemaineA;
  const std::int32_t parJour = PlacesParJour(), parSemaine = PlacesParSemaine();
  c.Permis.assign(static_cast<std::size_t>(parSemaine), {false, false});
  c.Souple.assign(static_cast<std::size_t>(parSemaine), {false, false});
  // The engine's evaluation of the course over its weeks: a place is
  // refused in a half when a reason forbids it in some week of the half.
  c.Moteur = std::make_unique<TPlacementManuel>();
  TPlacementManuel& evaluation = *c.Moteur;
  if (evaluation.Evaluer(r.Cours, Hebdo::DepuisDomaine(c.Semaines))) {
    const C::TSemainesParType types = C::TSemainesParType::DeLaBase();
    const TRaisons bloquantes = WinGrill::RaisonsBloquantes(),
                   souples = WinGrill::RaisonsSouples();
    for (std::uint8_t demi = 0; demi < 2; ++demi) {
      const TSemaines w = Hebdo::DepuisDomaine(c.Semaines * types.DeType(demi));
      c.Demis[demi] = w;
      for (std::int32_t i = 0; i < parSemaine; ++i) {
        const TRaisons raisons = w == 0 ? 0 : evaluation.Raisons(w, static_cast<int>(i));
        const auto ii = static_cast<std::size_t>(i);
        c.Permis[ii][demi] = (raisons & bloquantes) == 0 && i % parJour <= parJour - r.Duree;
        c.Souple[ii][demi] = (raisons & souples) != 0;
      }
    }
    // A weekly course takes both halves.
    if (r.Hebdomadaire)
      for (auto& p : c.Permis) p[0] = p[1] = p[0] && p[1];
    return c;
  }
  c.Moteur.reset();
  for (std::int32_t i = 0; i < parSemaine; ++i) {
    if (i % parJour > parJour - r.Duree) continue;
    std::array<bool, 2>& p = c.Permis[static_cast<std::size_t>(i)];
    if (r.Hebdomadaire) {
      p[0] = p[1] = WinRessourceLibre::PeutPlacerCoursCourant(i, r.Duree, WinFrequence::SemaineAB,
                                                              r.Semaines);
    } else {
      p[0] = WinRessourceLibre::PeutPlacerCoursCourant(i, r.Duree, WinFrequence::SemaineA, r.Semaines);
      p[1] = WinRessourceLibre::PeutPlacerCoursCourant(i, r.Duree, WinFrequence::SemaineB, r.Semaines);
    }
  }
  return c;
}

}  // namespace

bool TResultatsSalles::PlaceSouple(std::int32_t place, std::uint8_t moitie) const {
  if (place < 0 || static_cast<std::size_t>(place) >= Souple.size() || moitie < 1 || moitie > 2)
    return false;
  return Souple[static_cast<std::size_t>(place)][moitie - 1u];
}

bool TResultatsSalles::Trouve() const {
  const auto plein = [](const std::vector<std::uint32_t>& v) { return !v.empty(); };
  return std::any_of(A.begin(), A.end(), plein) || std::any_of(B.begin(), B.end(), plein);
}

const std::vector<std::uint32_t>& TResultatsSalles::Salles(std::int32_t place,
                                                          std::uint8_t moitie) const {
  static const std::vector<std::uint32_t> aucune;
  const auto& v = moitie == 2 ? B : A;
  if (place < 0 || static_cast<std::size_t>(place) >= v.size()) return aucune;
  return v[static_cast<std::size_t>(place)];
}

void EvaluerSalle(std::uint32_t salle, const TRechercheSalles& r, TResultatsSalles& res) {
  Evaluer(salle, r, res, nullptr);
}

TResultatsSalles RechercherSallesLibres(const TRechercheSalles& r) {
  TResultatsSalles res;
  res.A.resize(static_cast<std::size_t>(PlacesParSemaine()));
  res.B.resize(res.A.size());
  if (r.Duree < 1) return res;
  std::vector<std::uint32_t> candidates;
  if (r.Source == SourceSelection) {
    candidates = r.Selection;
  } else {
    TUniteTable& u = WinSalle::Unite();
    const std::uint32_t parDefaut = u.NumeroParDefaut();
    u.Parcourir(WinSalle::IndexNom, [&] {
      const std::uint32_t n = u.NumeroCourant();
      if (n != parDefaut && (r.Source != SourceExtraites || WinAffSalle::EstExtraiteSalle(n)))
        candidates.push_back(n);
      return false;
    });
  }
  TContexteCours cours;
  if (r.Cours != 0) {
    cours = ContexteDuCours(r);
    res.Souple = cours.Souple;
    TGardePosition garde(C::Unite());
    if (C::AllerAuCours(r.Cours)) res.SiteCours = WinSite::SiteDuCoursCourant(r.Semaines);
  }
  for (std::uint32_t s : candidates) {
    if (!WinSalle::ExisteSalle(s)) continue;
    const std::int32_t capacite = WinSalle::CapaciteSalle(s);
    if (capacite != 0 && capacite < r.Capacite) continue;
    Evaluer(s, r, res, r.Cours != 0 ? &cours : nullptr);
  }
  return res;
}

TRefusCours RefusDuCours(const std::vector<std::uint32_t>& liste,
                         const TypeDomaineHebdomadaire& affichees) {
  if (liste.empty()) return TRefusCours::AucunCours;
  if (liste.size() > 1) return TRefusCours::PlusieursCours;
  TGardePosition garde(C::Unite());
  if (!C::AllerAuCours(liste.front())) return TRefusCours::AucunCours;
  const TCours c = *C::Unite().Tampon();
  const bool place = c.Place < C::PlaceNonPlace();
  if (c.StatutCours != C::Enseignement || c.Parente != C::CoursSimple ||
      (place && (c.Etat == C::EnEchec || c.Etat == C::Impose)))
    return TRefusCours::ComplexeOuPose;
  const std::uint32_t periode = WinDomaine::PeriodeSelectionnee;
  if (periode != 0 && WinPeriode::EstPeriodeCloturee(periode)) return TRefusCours::PeriodeCloturee;
  // A course that cannot be split is placed over all its weeks or not at all.
  if (!c.Fractionnable &&
      !(c.DomainePotentiel - C::SemainesPeriodesCoursCourant(affichees, false, false)).Vide())
    return TRefusCours::NonFractionnable;
  return TRefusCours::Aucun;
}

std::uint32_t CalendrierDeLaPeriode(std::uint32_t periode) {
  const std::vector<std::uint32_t> parRang = WinCalendrier::CalendriersParRang();
  if (parRang.empty()) return 0;
  if (periode != 0) {
    const std::vector<std::uint32_t> dela =
        WinRelationAlternancePeriodeCalendrier::ListerCalendriersDeLaPeriode(periode);
    for (const std::uint32_t c : parRang)
      if (std::find(dela.begin(), dela.end(), c) != dela.end()) return c;
  }
  return parRang.front();
}

const char* CleQuestionAvantPlacement(const TRechercheSalles& r,
                                      const TypeDomaineHebdomadaire& affichees) {
  if (r.Cours == 0) return nullptr;
  TGardePosition garde(C::Unite());
  if (!C::AllerAuCours(r.Cours) || !WinAffDomaine::EstCoursCourantScindable(affichees))
    return nullptr;
  return affichees == WinDomaine::AnneeComplete
             ? "FicAffRechercheSalleLibreCoursPlaceUniquementSurPeriodesNonCloturees"
             : "FicAffRechercheSalleLibreCoursPlaceUniquementSurPeriodeActive";
}

TRechercheSalles RechercheDuCours(std::uint32_t cours, const TypeDomaineHebdomadaire& affichees) {
  TRechercheSalles r;
  TGardePosition garde(C::Unite());
  if (!C::AllerAuCours(cours)) return r;
  const TCours& c = *C::Unite().Tampon();
  r.Cours = cours;
  r.Duree = std::max(c.Duree, 1);
  r.Hebdomadaire = c.Periode == WinFrequence::SemaineAB;
  r.Semaines = C::SemainesOuvertesCoursCourant() * affichees;
  return r;
}

bool SiteDifferentDuCours(std::uint32_t salle, std::uint32_t siteCours) {
  if (!WinParametreEtablissementSites::SitesEnService()) return false;
  const std::uint32_t siteSalle = WinSalle::SiteSalle(salle);
  const std::uint32_t parDefaut = WinSite::Unite().NumeroParDefaut();
  const auto propre = [parDefaut](std::uint32_t site) { return site != 0 && site != parDefaut; };
  return siteSalle != siteCours && (propre(siteSalle) || propre(siteCours));
}

std::int32_t NombreSallesDistinctes(const std::vector<std::uint32_t>& salles) {
  std::int32_t n = 0;
  // A group inside a listed group is counted through it too: its free rooms
  // are among those the outer group offers.
  for (std::uint32_t s : salles) {
    const std::uint32_t g = WinRelationSalles::GroupeDeSallesDeLaSalle(s);
    if (g == 0 || std::find(salles.begin(), salles.end(), g) == salles.end()) ++n;
  }
  return n;
}

bool PlaceCouverte(const TResultatsSalles& r, std::int32_t place, std::uint8_t moitie,
                   std::int32_t duree, std::int32_t placesParJour) {
  const std::int32_t jour = place / std::max(placesParJour, 1);
  for (std::int32_t p = place - 1; p >= place - duree + 1 && p >= 0; --p) {
    if (p / std::max(placesParJour, 1) != jour) break;
    if (!r.Salles(p, moitie).empty()) return true;
  }
  return false;
}

std::vector<int> LimiterSelection(const std::vector<std::uint32_t>& entrees,
                                  const std::vector<int>& selection, int cliquee) {
  // The group a row counts for: the group itself, else the group of its room.
  const auto groupeDe = [&](int ligne) -> std::uint32_t {
    if (ligne < 0 || static_cast<std::size_t>(ligne) >= entrees.size()) return 0;
    const std::uint32_t s = entrees[static_cast<std::size_t>(ligne)];
    return WinSalle::NombreDOccurencesSalle(s) > 1 ? s : WinRelationSalles::GroupeDeSallesDeLaSalle(s);
  };
  std::vector<int> lignes = selection;
  std::sort(lignes.begin(), lignes.end());
  std::map<std::uint32_t, std::vector<int>> parGroupe;
  for (int l : lignes)
    if (const std::uint32_t g = groupeDe(l)) parGroupe[g].push_back(l);
  std::vector<int> retirees;
  for (auto& [g, rangs] : parGroupe) {
    const auto limite = static_cast<std::size_t>(std::count(entrees.begin(), entrees.end(), g));
    std::vector<int> gardees;
    for (auto it = rangs.rbegin(); it != rangs.rend(); ++it)
      if (*it == cliquee || gardees.size() < limite) gardees.push_back(*it);
    // The clicked row made one too many: the first one kept goes.
    if (gardees.size() > limite) {
      const auto premiere = std::find_if(gardees.begin(), gardees.end(),
                                         [&](int l) { return l != cliquee; });
      if (premiere != gardees.end()) gardees.erase(premiere);
    }
    for (int l : rangs)
      if (std::find(gardees.begin(), gardees.end(), l) == gardees.end()) retirees.push_back(l);
  }
  std::vector<int> resultat;
  for (int l : lignes)
    if (std::find(retirees.begin(), retirees.end(), l) == retirees.end()) resultat.push_back(l);
  return resultat;
}

std::uint32_t PlacerOuCreerCours(const TRechercheSalles& r, const TPlacement& choix) {
  const std::int32_t parSemaine = PlacesParSemaine();
  if (choix.Place < 0 || choix.Place >= parSemaine) return 0;
  if (choix.Place % PlacesParJour() > PlacesParJour() - r.Duree) return 0;
  const std::uint8_t periode = r.Hebdomadaire ? WinFrequence::SemaineAB
                               : choix.Moitie == 2 ? WinFrequence::SemaineB
                                                   : WinFrequence::SemaineA;
  // The course to make or to complete: its subject, its rooms (a group once
  // per room chosen in it), its length and week kind.
  TSelectionCours selection;
  WinRubri::ReinitialiserSelection(selection);
  selection.Semaine = r.Hebdomadaire ? WinFrequence::SemaineAB : WinFrequence::SemaineA;
  selection.ChoixSemaine = 3;
  selection.Duree = r.Duree;
  if (r.Cours == 0)
    WinRubri::AjouterNoeud(static_cast<std::int32_t>(choix.Matiere), 0, 1,
                           WinRubri::CategorieMatiere, selection);
  for (const std::uint32_t salle : choix.Salles)
    WinRubri::AjouterNoeud(static_cast<std::int32_t>(salle), 0, 1, WinRubri::CategorieSalle,
                           selection);
  std::uint8_t etat = C::Pose;
  std::uint32_t cours = r.Cours;
  if (cours != 0) {
    if (!C::AllerAuCours(cours)) return 0;
    const TCours c = *C::Unite().Tampon();
    // A placed course leaves its place first and keeps its state.
    if (c.Place < C::PlaceNonPlace() && C::EstPlace(c.Etat)) {
      etat = c.Etat;
      C::PlacerCoursCourant(C::NonPlace, c.EstExtrait, r.Semaines, c.Periode, C::PlaceNonPlace());
    }
    C::AllerAuCours(cours);
    // The course takes the selection's length and week kind and its rooms
    // beside the links it has.
    WinAffCours::GarderLiens = true;
    WinAffCours::MettreAJourCoursDeSelection(selection, r.Semaines);
    WinAffCours::GarderLiens = false;
  } else {
    WinPonderation::Unite().AllerA(WinPonderation::NumeroPonderationParDefaut());
    if (!WinAffCours::CreerCoursDeSelection(selection, r.Semaines,
                                            CalendrierDeLaPeriode(WinDomaine::PeriodeSelectionnee)))
      return 0;
    cours = C::Unite().NumeroCourant();
  }
  // The rooms chosen show in the rooms list.
  for (const std::uint32_t salle : choix.Salles) {
    const std::uint32_t racine = WinRelationSalles::GroupeDeSallesRacineDeLaSalle(salle);
    WinAffSalle::ExtraireSalle(racine != 0 ? racine : salle, true);
  }
  if (!C::AllerAuCours(cours)) return 0;
  const TypeDomaineHebdomadaire semaines = r.Cours != 0 ? r.Semaines
                                                        : C::Unite().Tampon()->DomainePotentiel;
  C::PlacerCoursCourant(etat, true, semaines, periode, choix.Place);
  // Its resources' occupancies and computed values are stale now.
  WinMAJRessource::MarquerRessourcesDuCoursDe(cours);
  // The course becomes the course summary, which the course sheet shows.
  if (C::AllerAuCours(cours)) {
    TSelectionCours& resume = WinRubri::SelectionCourante();
    WinRubri::AjouterCoursCourantASelection(false, true, resume, semaines);
    WinRubri::SignalerFicheCours(resume, true);
  }
  return cours;
}

}  // namespace zem::WinLibre
