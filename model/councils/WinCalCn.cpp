/*
 * Scores where each council of a session could start, then places the councils greedily, most
 * urgent first. A context prepares two value tables per council from what stays fixed during a
 * run: holidays, unavailabilities and placed teaching courses. Evaluation copies them, adds the
 * councils placed at that moment, sums the values over the council's length and stores the best
 * start and an urgency figure in the course record. The greedy pass reads those figures, places
 * one council, and the placing scores its related councils again. The current context, the
 * observer and the two working tables are shared by the whole unit, so a context must be installed
 * before the greedy pass runs.
 */
#include "model/councils/WinCalCn.h"

#include <algorithm>
#include <cmath>

#include "model/councils/WinAffSessionConseil.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinConvocationConseil.h"
#include "model/councils/WinCoursGenantSession.h"
#include "model/councils/WinIndisponibiliteParticipantConseil.h"
#include "model/councils/WinOptCn.h"
#include "model/councils/WinSessionConseil.h"
#include "framework/DateHeure.h"
#include "framework/Mathematique.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinIndisponibiliteConseil.h"
#include "model/relations/WinJourFerie.h"
#include "model/resources/WinParcoursRessource.h"
#include "store/Xi.h"

namespace zem::WinCalCn {

namespace {

namespace RCR = WinRelationCoursRessource;
namespace IP = WinIndisponibiliteParticipantConseil;

// Borrowed pointers, null outside a run: whoever installs an object here keeps ownership and must
// take it out again before destroying it.
TContexteConseils* contexte_ = nullptr;
IObservateurCalculConseils* observateur_ = nullptr;
// Working tables of one evaluation, overwritten by the next. The second one is optional, and its
// mere existence makes an evaluation also work out the values that suppose related councils could
// be moved.
std::unique_ptr<std::vector<std::int32_t>> strictes_, avecDeplacement_;

inline void Ajouter(std::int32_t& v, std::int32_t a) { TMethodesMathematique::AjouterBorne(v, a); }

const TCours& CoursDe(std::uint32_t cours) { return WinCours::Unite().Vue()[cours]; }

}  // namespace

namespace {

// The links of every kind but rooms reach a class's parts and a part's
// class.
WinParcoursRessource::TLiens LiensDe(TGenreRessource genre) {
  WinParcoursRessource::TLiens l;
  l.Membres = l.Englobant = genre != TGenreRessource::Salle;
  return l;
}

}  // namespace

std::vector<TLien> LiensDuCours(std::uint32_t cours) {
  std::vector<TLien> liens;
  TGardePosition garde(RCR::Unite());
  RCR::ParcourirRessourcesDuCours(
      cours,
      [&](TInfosRessourceParcourue& infos) {
        // The compulsory flag belongs to the link the walk currently stands on, so it is copied
        // now, while the buffer still holds that link. Returning false lets the walk go on.
        liens.push_back({infos.Genre, infos.Numero, RCR::Unite().Tampon()->RessourceObligatoire});
        return false;
      },
      nullptr, true, false, false, WinPeriode::AnneeComplete);
  return liens;
}

// The courses of a status of a resource and of the resources linked to it,
// with the flag of each link met.
void ParcourirCoursLies(const TLien& l, std::uint8_t statut,
                        const std::function<void(std::uint32_t cours, bool obligatoire)>& action) {
  WinParcoursRessource::ParcourirRessourcesLieesDe(
      l.Genre, l.Ressource,
      [&](TInfosRessourceParcourue& infos) {
        // This inner walk moves both tables once for each linked resource, hence a guard on each
        // inside the callback. The action runs once per link, so one course can come up several
        // times.
        TGardePosition gardeCours(WinCours::Unite());
        TGardePosition gardeLiens(RCR::Unite());
        RCR::ParcourirCoursDeRessource(
            static_cast<std::uint8_t>(infos.Genre), infos.Numero, statut,
            [&](void*) {
              action(WinCours::Unite().NumeroCourant(),
                     RCR::Unite().Tampon()->RessourceObligatoire);
              return false;
            },
            nullptr, false, false, false, WinPeriode::AnneeComplete);
        return false;
      },
      nullptr, LiensDe(l.Genre));
}

// ---- The context

TContexteConseils::TContexteConseils(std::uint32_t session) : Session_(session) {
  TSessionConseil s{};
  // An unknown session leaves the context empty: no councils and no places, so a later lookup by
  // course gives null.
  if (!WinSessionConseil::CopierSessionConseil(session, s)) return;
  PlacesParJour_ = std::max(s.DureeParJour, 0);
  Places_ = std::max(s.PlacesDansSession, 0);
  NbMax_ = s.NbMaxConseils;
  TGardePosition gardeSession(WinSessionConseil::Unite());
  TGardePosition gardeConseil(WinConseilDeClasse::Unite());
  TGardePosition gardeCours(WinCours::Unite());
  WinSessionConseil::AllerALaSessionConseil(session);
  for (const std::uint32_t conseil : WinConseilDeClasse::ListeConseilsDeSession(session)) {
    const std::uint32_t cours = WinConseilDeClasse::Unite().Vue()[conseil].Cours;
    const TCours* c = WinCours::Unite().Vue().Si(cours);
    if (!c || c->StatutCours != WinCours::ConseilDeClasse) continue;
    Ordre_.push_back(cours);
    TDonneesConseil& d = Conseils_[cours];
    d.Cours = cours;
    d.Conseil = conseil;
    d.Extrait = WinConseilDeClasse::Unite().Vue()[conseil].EstExtrait;
    // A length under one place counts as one, so that a council covers at least its start.
    d.Duree = std::max(c->Duree, 1);
    d.President = c->PresidentConseil;
  }
  // The holidays of the session's days, once for all its councils.
  std::vector<std::int32_t> feries(static_cast<std::size_t>(Places_), 0);
  // Day k covers the places from k times the day's places to just before the next day: with 10
  // places a day, day 2 is 20 to 29. The test on the day's places also keeps this loop from
  // running for ever on a zero.
  for (std::int32_t k = 0; PlacesParJour_ > 0 && k * PlacesParJour_ < Places_; ++k)
    if (WinJourFerie::EstJourFerie(WinSessionConseil::DateDuJourDeSession(s, k)))
      Marquer(feries, std::int64_t{k} * PlacesParJour_, std::int64_t{k + 1} * PlacesParJour_ - 1,
              ValeurImpossible);
  // A second loop is needed because preparing a council looks up the presidents and the membership
  // of all the others, which must therefore be registered first.
  for (const std::uint32_t cours : Ordre_) {
    TDonneesConseil& d = Conseils_[cours];
    d.Strictes = feries;
    d.AvecDeplacement.assign(static_cast<std::size_t>(Places_), 0);
    Preparer(cours);
  }
}

const TDonneesConseil* TContexteConseils::Donnees(std::uint32_t cours) const {
  const auto i = Conseils_.find(cours);
  return i == Conseils_.end() ? nullptr : &i->second;
}

void TContexteConseils::Marquer(std::vector<std::int32_t>& v, std::int64_t debut, std::int64_t fin,
                                std::int32_t valeur) const {
  // The range is cut to the table, so callers may pass one that starts before the session or runs
  // past its end; an empty range changes nothing. The impossible value is set outright, while
  // other values add up where constraints overlap.
  debut = std::max<std::int64_t>(debut, 0);
  fin = std::min<std::int64_t>(fin, static_cast<std::int64_t>(v.size()) - 1);
  for (std::int64_t p = debut; p <= fin; ++p) {
    if (valeur == ValeurImpossible)
      v[static_cast<std::size_t>(p)] = ValeurImpossible;
    else
      Ajouter(v[static_cast<std::size_t>(p)], valeur);
  }
}

void TContexteConseils::Preparer(std::uint32_t cours) {
  // Whatever is marked here stays as it was when the context was built; a change of teaching
  // courses or unavailabilities needs a new context. Councils are just listed, not marked, because
  // they move during a run and their places are read at each evaluation.
  TDonneesConseil& d = Conseils_[cours];
  auto marquer = [&](std::int64_t debut, std::int64_t fin, std::int32_t valeur, bool strict,
                     bool relache) {
    if (strict) Marquer(d.Strictes, debut, fin, valeur);
    if (relache) Marquer(d.AvecDeplacement, debut, fin, valeur);
  };
  // The council's own unavailabilities.
  WinIndisponibiliteConseil::ParcourirIndisponibilitesDuConseil(d.Conseil, [&] {
    const TIndisponibiliteConseil& i = *WinIndisponibiliteConseil::Unite().Tampon();
    marquer(i.PlaceDebut, i.PlaceFin, ValeurImpossible, true, true);
    return false;
  });
  // The president: his unavailabilities; his other councils count when
  // placed.
  if (d.President != 0) {
    for (const auto& [debut, fin] : IP::PlagesDuParticipant(Session_, 1, d.President))
      marquer(debut, fin, ValeurImpossible, true, true);
    for (const std::uint32_t autre : Ordre_)
      if (autre != cours && Conseils_[autre].President == d.President) d.MemePresident.push_back(autre);
  }
  const std::vector<TLien> liens = LiensDuCours(cours);
  std::map<std::uint32_t, bool> professeursObligatoires;
  for (const TLien& l : liens)
    if (l.Genre == TGenreRessource::Professeur)
      professeursObligatoires[l.Ressource] = professeursObligatoires[l.Ressource] || l.Obligatoire;
  // The participants convened: a teacher who is not compulsory only weighs.
  WinConvocationConseil::ParcourirConvocationsDuConseil(d.Conseil, [&] {
    const TConvocationConseil& v = *WinConvocationConseil::Unite().Tampon();
    // Kind 0 is a teacher, and the other kinds always block. A teacher convened without being
    // linked to the course finds no entry in the map, which gives false, so his unavailabilities
    // are a penalty and not a prohibition.
    const bool obligatoire = v.GenreConvoque != 0 || professeursObligatoires[v.RessourceConvoquee];
    for (const auto& [debut, fin] : IP::PlagesDuParticipant(Session_, v.GenreConvoque, v.RessourceConvoquee))
      marquer(debut, fin, obligatoire ? ValeurImpossible : PenaliteForte, true, true);
    return false;
  });
  // The resources of the council and what keeps them busy.
  std::map<std::uint32_t, std::pair<bool, std::vector<std::pair<std::int32_t, std::int32_t>>>> occupations;
  // The occurrences of a teaching course are worked out once per council and kept, since the same
  // course often comes back through several resources. The returned reference stays valid as the
  // map grows, because std::map does not move its elements.
  auto occurrences = [&](std::uint32_t enseignement)
      -> const std::pair<bool, std::vector<std::pair<std::int32_t, std::int32_t>>>& {
    auto i = occupations.find(enseignement);
    if (i != occupations.end()) return i->second;
    auto& o = occupations[enseignement];
    TGardePosition garde(WinCours::Unite());
    // The walk that follows works on the current course, so the table must stand on this one
    // first.
    WinCours::AllerAuCours(enseignement);
    WinCoursGenantSession::ParcourirOccurrencesDuCoursCourantDansSession(
        [&](std::int32_t place, std::int32_t duree) {
          o.second.emplace_back(place, duree);
          return false;
        });
    TGardePosition gardeGenants(WinCoursGenantSession::Unite());
    // True when the course is recorded as standing in this session's way and its flag is set;
    // having a record is not enough.
    o.first = WinCoursGenantSession::ChercherCoursGenantSession(Session_, enseignement) &&
              WinCoursGenantSession::Unite().Tampon()->EstGenant;
    return o;
  };
  for (const TLien& l : liens) {
    if (l.Genre == TGenreRessource::Professeur)
      for (const auto& [debut, fin] : IP::PlagesDuParticipant(Session_, 0, l.Ressource))
        marquer(debut, fin, l.Obligatoire ? ValeurImpossible : PenaliteForte, true, true);
    // A course met through two resources (a class and its part) counts
    // twice, as two participants would.
    std::vector<std::uint32_t> vus;
    auto parcourir = [&](std::uint8_t statut) {
      ParcourirCoursLies(l, statut, [&](std::uint32_t autre, bool) { vus.push_back(autre); });
    };
    parcourir(WinCours::Enseignement);
    parcourir(WinCours::ConseilDeClasse);
    for (const std::uint32_t autre : vus) {
      if (autre == cours) continue;
      const TCours& c = CoursDe(autre);
      if (c.Parente == WinCours::CoursPereDeFils) continue;
      if (c.StatutCours == WinCours::ConseilDeClasse) {
        // Councils of other sessions are dropped here. The compulsory flag kept is that of this
        // council's own link, not of the other's.
        if (Conseils_.count(autre)) d.ConseilsParRessources.emplace_back(autre, l.Obligatoire);
        continue;
      }
      if (!EstPlace(c.Etat)) continue;
      const auto& o = occurrences(autre);
      // Four cases: a course in the way blocks a compulsory resource and strongly penalises an
      // optional one, while a course not in the way gives the compulsory or the weak penalty. An
      // occurrence at place 14 lasting 2 marks places 14 and 15.
      const std::int32_t valeur = o.first ? (l.Obligatoire ? ValeurImpossible : PenaliteForte)
                                          : (l.Obligatoire ? PenaliteCompulsoire : PenaliteFaible);
      for (const auto& [place, duree] : o.second) marquer(place, place + duree - 1, valeur, true, true);
    }
  }
  // The related councils: same president, then those holding one of its
  // compulsory resources by a compulsory link; and those to score again
  // when it moves: same president, then those of its own resources.
  d.AReevaluer = d.MemePresident;
  {
    TGardePosition gardeSession(WinSessionConseil::Unite());
    TGardePosition gardeConseil(WinConseilDeClasse::Unite());
    // The walk starts from the current council, so both tables are positioned first; if either
    // record is not found, the list of related councils stays empty.
    if (WinSessionConseil::AllerALaSessionConseil(Session_) &&
        WinConseilDeClasse::AllerAuConseil(d.Conseil))
      WinConseilDeClasse::ParcourirConseilsLiesAuConseilCourant([&] {
        const std::uint32_t autre = WinCours::Unite().NumeroCourant();
        if (Conseils_.count(autre)) d.Lies.push_back(autre);
        return false;
      });
  }
  for (const TLien& l : liens) {
    TGardePosition gardeCours(WinCours::Unite());
    TGardePosition gardeLiens(RCR::Unite());
    RCR::ParcourirCoursDeRessource(
        static_cast<std::uint8_t>(l.Genre), l.Ressource, WinCours::ConseilDeClasse,
        [&](void*) {
          const std::uint32_t autre = WinCours::Unite().NumeroCourant();
          // The search keeps a council sharing several resources from being scored again several
          // times after one move. The council's own course can be met here too, which gets it
          // scored again when it is unplaced. Membership in the context is required, as later code
          // uses the data of these courses without a null test.
          if (Conseils_.count(autre) &&
              std::find(d.AReevaluer.begin(), d.AReevaluer.end(), autre) == d.AReevaluer.end())
            d.AReevaluer.push_back(autre);
          return false;
        },
        nullptr, false, false, false, WinPeriode::AnneeComplete);
  }
}

TContexteConseils* Contexte() { return contexte_; }
// The context is not copied or owned: it must outlive its stay here.
void DefinirContexte(TContexteConseils* contexte) { contexte_ = contexte; }
IObservateurCalculConseils* Observateur() { return observateur_; }
void DefinirObservateur(IObservateurCalculConseils* observateur) { observateur_ = observateur; }

std::vector<std::int32_t>* ValeursPlacesStrictes() { return strictes_.get(); }
std::vector<std::int32_t>* ValeursPlacesAvecDeplacement() { return avecDeplacement_.get(); }
void CreerValeursPlaces(bool avecDeplacement) {
  auto& v = avecDeplacement ? avecDeplacement_ : strictes_;
  // An existing table is kept. It gets its size at evaluation, when the council's prepared values
  // are copied into it.
  if (!v) v = std::make_unique<std::vector<std::int32_t>>();
}
void LibererValeursPlaces(bool avecDeplacement) {
  (avecDeplacement ? avecDeplacement_ : strictes_).reset();
}


// ---- Window values

void ValeursFenetre(std::vector<std::int32_t>& v, std::int32_t duree, std::int32_t p,
                    TMeilleurePlace* m) {
  // The table is rewritten in place: cell s turns from the value of one place into the sum over a
  // council starting there. This works from left to right because the cells after s still hold raw
  // values, and the raw value just overwritten is kept aside for the next step.
  const std::int32_t n = static_cast<std::int32_t>(v.size());
  const std::int32_t d = std::max(duree, 1);
  std::int32_t brutePrecedente = ValeurImpossible, fenetrePrecedente = ValeurImpossible;
  for (std::int32_t s = 0; s < n; ++s) {
    const std::int32_t brute = v[static_cast<std::size_t>(s)];
    std::int32_t w;
    // A council may not run into the next day. With 10 places a day and a length of 3, offsets 0
    // to 7 can start it and 8 and 9 cannot; a length above the day's places leaves no start at
    // all. The last test covers an incomplete last day.
    if (p <= 0 || s % p > p - d || s + d > n) {
      w = ValeurImpossible;
    } else if (s % p != 0 && brutePrecedente != ValeurImpossible) {
      // The sum slides: previous sum, less the place left, plus the place entered. For values 0,
      // -2, 0, -1 with length 2 in a day of 4, the sums are -2, -2 and -1, and the last place is
      // impossible.
      const std::int32_t fin = v[static_cast<std::size_t>(s + d - 1)];
      // The place just left was possible, so an impossible previous sum comes from a place that is
      // still inside the window.
      if (fin == ValeurImpossible || fenetrePrecedente == ValeurImpossible) {
        w = ValeurImpossible;
      } else {
        // The window less its first place: never below the sum's floor.
        const std::int64_t reste = std::int64_t{fenetrePrecedente} - brutePrecedente;
        w = fin;
        Ajouter(w, static_cast<std::int32_t>(std::clamp<std::int64_t>(
                       reste, TMethodesMathematique::MoinsInfini + 1,
                       TMethodesMathematique::PlusInfini - 1)));
      }
    } else {
      // Full sum at the start of a day, where the previous window belongs to another day, and
      // after an impossible place, whose value cannot be subtracted.
      w = 0;
      for (std::int32_t i = s; i < s + d && w != ValeurImpossible; ++i)
        Ajouter(w, v[static_cast<std::size_t>(i)]);
    }
    brutePrecedente = brute;
    fenetrePrecedente = w;
    v[static_cast<std::size_t>(s)] = w;
    if (m && w != ValeurImpossible) {
      ++m->Nombre;
      // Higher is better, and the strict comparison keeps the earliest of equal starts. An equal
      // later value can still become the second best.
      if (w > m->Valeur) {
        m->Seconde = m->Valeur;
        m->Valeur = w;
        m->Place = s;
      } else if (w > m->Seconde) {
        m->Seconde = w;
      }
    }
  }
}

std::int32_t NonUrgence(const TMeilleurePlace& m) {
  if (m.Nombre == 0) return ValeurImpossible;
  // Plain 32-bit arithmetic, wrapping as the stored figure always did.
  auto u = [](std::int64_t x) { return static_cast<std::uint32_t>(x); };
  // The lower the figure, the sooner the council is placed, and the logarithm of the number of
  // possible starts dominates. One start of value 0 gives -999999999; twenty starts with best and
  // second values 0 give (3 - 10) x 100000000 + 20, so -699999980.
  std::uint32_t r = u((std::lround(std::log(static_cast<double>(m.Nombre))) - 10)) * 100000000u;
  r -= 100000u * u(m.Valeur);
  r += u(m.Nombre);
  if (m.Nombre > 1) r += u(m.Seconde) - 100u * u(m.Valeur);
  return static_cast<std::int32_t>(r);
}

// ---- Evaluation

namespace {

void Evaluer(const TContexteConseils& ctx, std::uint32_t cours) {
  const TDonneesConseil* d = ctx.Donnees(cours);
  if (!d) return;
  // The strict table must exist before this call, since it is used without a test; the other may
  // be absent.
  std::vector<std::int32_t>& strictes = *strictes_;
  std::vector<std::int32_t>* relache = avecDeplacement_.get();
  strictes = d->Strictes;
  if (relache) *relache = d->AvecDeplacement;
  const std::int32_t n = ctx.PlacesDansSession();
  auto marquer = [&](std::vector<std::int32_t>& v, const TCours& c, std::int32_t valeur) {
    // Computed in 64 bits and cut to the session's last place, so a council that overruns cannot
    // write outside the tables.
    const std::int64_t fin = std::min<std::int64_t>(std::int64_t{c.Place} + std::max(c.Duree, 1) - 1, n - 1);
    for (std::int64_t p = std::max(c.Place, 0); p <= fin; ++p) {
      if (valeur == ValeurImpossible)
        v[static_cast<std::size_t>(p)] = ValeurImpossible;
      else
        Ajouter(v[static_cast<std::size_t>(p)], valeur);
    }
  };
  // The courses table is only read until the end: one view for the whole
  // evaluation, which the search calls hundreds of thousands of times.
  const TVueTable<TCours> vue = WinCours::Unite().Vue();
  const bool avecLies = ctx.NbMaxConseils() > 0 && relache;
  // The placed related councils, marked with this evaluation's stamp (a
  // council shares several participants with another: it comes as often).
  static std::vector<std::uint32_t> marques;
  static std::uint32_t tampon = 0;
  // A new stamp makes all earlier marks stale without clearing the table. When the counter wraps
  // to 0, old marks could match again, so they are wiped and counting restarts at 1.
  if (++tampon == 0) {
    std::fill(marques.begin(), marques.end(), 0);
    tampon = 1;
  }
  auto lier = [&](std::uint32_t autre) {
    if (autre >= marques.size()) marques.resize(std::size_t{autre} + 1, 0);
    marques[autre] = tampon;
  };
  for (const std::uint32_t autre : d->MemePresident) {
    const TCours& c = vue[autre];
    if (!EstPlace(c.Etat)) continue;
    // The relaxed table is left as it is: it supposes that this council could be moved away. The
    // same holds below for councils met through a compulsory resource.
    marquer(strictes, c, ValeurImpossible);
    if (avecLies) lier(autre);
  }
  for (const auto& [autre, obligatoire] : d->ConseilsParRessources) {
    const TCours& c = vue[autre];
    if (!EstPlace(c.Etat)) continue;
    if (obligatoire) {
      if (avecLies) lier(autre);
      marquer(strictes, c, ValeurImpossible);
    } else {
      marquer(strictes, c, PenaliteForte);
      if (relache) marquer(*relache, c, PenaliteForte);
    }
  }
  if (ctx.NbMaxConseils() > 0) {
    // Two counts of placed councils per place, to compare with the session's maximum: all the
    // others, and those that are not related to this one.
    std::vector<std::int32_t> strict(static_cast<std::size_t>(n), 0), relaxe(static_cast<std::size_t>(n), 0);
    for (const std::uint32_t autre : ctx.CoursDesConseils()) {
      if (autre == cours) continue;
      const TCours& c = vue[autre];
      if (!EstPlace(c.Etat)) continue;
      const bool lie = autre < marques.size() && marques[autre] == tampon;
      const std::int64_t fin = std::min<std::int64_t>(std::int64_t{c.Place} + std::max(c.Duree, 1) - 1, n - 1);
      for (std::int64_t p = std::max(c.Place, 0); p <= fin; ++p) {
        const auto i = static_cast<std::size_t>(p);
        ++strict[i];
        if (relache && !lie) ++relaxe[i];
        // With a maximum of 2 and two councils on a place, one of them related, the counts are 2
        // and 1: the place is closed in the strict table but stays open in the relaxed one, as
        // moving the related council would free it. Two unrelated councils close it in both.
        if (relache && relaxe[i] >= ctx.NbMaxConseils()) {
          strictes[i] = ValeurImpossible;
          (*relache)[i] = ValeurImpossible;
        } else if (strict[i] >= ctx.NbMaxConseils()) {
          strictes[i] = ValeurImpossible;
        }
      }
    }
  }
  TMeilleurePlace m;
  // The best start and the urgency come from the strict table; the relaxed one is left as window
  // sums for whoever created it.
  ValeursFenetre(strictes, d->Duree, ctx.PlacesParJour(), &m);
  if (relache) ValeursFenetre(*relache, d->Duree, ctx.PlacesParJour(), nullptr);
  TGardePosition garde(WinCours::Unite());
  if (!WinCours::AllerAuCours(cours)) return;
  TCours& c = *WinCours::Unite().Tampon();
  c.MeilleurePlace = m.Place;
  c.ValeurMeilleurePlace = m.Valeur;
  c.NonUrgence = NonUrgence(m);
  Xi::Modifier(WinCours::Unite().Handle());
}

// A context for the time of one call when no calculation runs.
class TContexteTemporaire {
 public:
  explicit TContexteTemporaire(std::uint32_t session) {
    // A running context for the same session is reused, which saves preparing all its councils
    // again. Otherwise a private one takes its place until the end of the scope.
    if (contexte_ && contexte_->Session() == session) return;
    propre_ = std::make_unique<TContexteConseils>(session);
    ancien_ = contexte_;
    contexte_ = propre_.get();
  }
  ~TContexteTemporaire() {
    // The former context is put back before the private one is freed, so the shared pointer does
    // not dangle.
    if (propre_) contexte_ = ancien_;
  }
  TContexteTemporaire(const TContexteTemporaire&) = delete;
  TContexteTemporaire& operator=(const TContexteTemporaire&) = delete;

 private:
  std::unique_ptr<TContexteConseils> propre_;
  TContexteConseils* ancien_ = nullptr;
};

}  // namespace

void EvaluerConseil(std::uint32_t cours) {
  // This moves the councils table to the course's council, and the session is read from there; a
  // course without a council is ignored.
  if (!WinConseilDeClasse::ChercherConseilDeCours(cours)) return;
  const std::uint32_t session = WinConseilDeClasse::Unite().Vue()[WinConseilDeClasse::Unite().NumeroCourant()].Session;
  TContexteTemporaire temporaire(session);
  // The strict table is freed only if it was created here, so a caller that made it beforehand can
  // read the values after the call. The relaxed table is not created here: it takes part if the
  // caller made it.
  const bool creer = !strictes_;
  if (creer) CreerValeursPlaces(false);
  Evaluer(*contexte_, cours);
  if (creer) LibererValeursPlaces(false);
}

void EvaluerConseilCourant() {
  const std::uint32_t conseil = WinConseilDeClasse::Unite().NumeroCourant();
  if (conseil == 0) return;
  // The position is guarded because the evaluation looks the council up by its course and so moves
  // this table.
  TGardePosition garde(WinConseilDeClasse::Unite());
  EvaluerConseil(WinConseilDeClasse::Unite().Vue()[conseil].Cours);
}

void EvaluerConseilsExtraits() {
  if (!contexte_) return;
  for (const std::uint32_t cours : contexte_->CoursDesConseils())
    if (contexte_->Donnees(cours)->Extrait) EvaluerConseil(cours);
}

void PlacerConseil(std::uint32_t cours, std::uint8_t etat, std::int32_t place, bool reevaluer) {
  // Messages are handled before the course record is reached, so that nothing they do comes
  // between reading the record and writing it.
  if (observateur_) observateur_->TraiterMessages();
  TGardePosition garde(WinCours::Unite());
  if (!WinCours::AllerAuCours(cours)) return;
  TCours& c = *WinCours::Unite().Tampon();
  // Only a passage between placed and unplaced counts as a change. A council going from one placed
  // state to another does not cause its related councils to be scored again.
  const bool change = EstPlace(c.Etat) != EstPlace(etat);
  c.Etat = etat;
  c.Place = place;
  c.DerniereModif = Now();
  Xi::Modifier(WinCours::Unite().Handle());
  UniteTable::SignalerBaseModifiee();
  if (!reevaluer || !change || !contexte_) return;
  const TDonneesConseil* d = contexte_->Donnees(cours);
  if (!d) return;
  // Just the unplaced councils of the extraction are scored again; the figures of the others stay
  // as last computed.
  for (const std::uint32_t autre : d->AReevaluer)
    if (CoursDe(autre).Etat == WinCours::NonPlace && contexte_->Donnees(autre)->Extrait)
      EvaluerConseil(autre);
}

// ---- The greedy pass

void ReinitialiserConseilsSession(std::uint32_t session) {
  TGardePosition garde(WinCours::Unite());
  for (const std::uint32_t conseil : WinConseilDeClasse::ListeConseilsDeSession(session)) {
    if (!WinCours::AllerAuCours(WinConseilDeClasse::Unite().Vue()[conseil].Cours)) continue;
    TCours& c = *WinCours::Unite().Tampon();
    // A failed council competes again, while a placed one keeps its place. The reason and the
    // origin of an earlier failure are cleared whatever the state.
    if (c.Etat == WinCours::EnEchec) c.Etat = WinCours::NonPlace;
    c.RaisonEchec = 0;
    c.CoursDeposePar = 0;
    Xi::Modifier(WinCours::Unite().Handle());
  }
}

void PlacerConseilsSession() {
  if (!contexte_) return;
  // The order matters: failures must be back to unplaced before the figures are computed, and the
  // figures must be fresh before the first choice.
  ReinitialiserConseilsSession(contexte_->Session());
  EvaluerConseilsExtraits();
  if (observateur_) observateur_->DefinirEtatCalcul(1);
  // Every council course of the base that the period shows, as the index
  // of placement statuses orders them: the most urgent unplaced first.
  std::vector<std::uint32_t> candidats;
  WinCours::Unite().Parcourir(0, [&] {
    const TCours& c = *WinCours::Unite().Tampon();
    if (c.StatutCours == WinCours::ConseilDeClasse && c.DansDomaine && !c.EstExtrait)
      candidats.push_back(WinCours::Unite().NumeroCourant());
    return false;
  });
  // Each turn takes one course out of the running, by placing it, failing it or marking it
  // ignored, so the loop ends. The records are read again every turn because a placing changes the
  // figures of related councils.
  for (;;) {
    if (CalculInterrompu) {
      if (observateur_) observateur_->DefinirEtatCalcul(3);
      return;
    }
    std::uint32_t choisi = 0;
    for (const std::uint32_t cours : candidats) {
      const TCours& c = CoursDe(cours);
      if (c.Etat != WinCours::NonPlace) continue;
      if (choisi == 0) {
        choisi = cours;
        continue;
      }
      const TCours& b = CoursDe(choisi);
      // On equal urgency the lower parent value wins, then the first in index order.
      if (c.NonUrgence < b.NonUrgence || (c.NonUrgence == b.NonUrgence && c.Parente < b.Parente))
        choisi = cours;
    }
    // Reaching the ignored mark as the lowest figure means that no candidate left can be handled.
    if (choisi == 0 || CoursDe(choisi).NonUrgence == NonUrgenceIgnore) break;
    const TDonneesConseil* d = contexte_->Donnees(choisi);
    if (d && d->Extrait) {
      // A failure occupies no place, so nobody is scored again; a placing takes room from others
      // and asks for it.
      if (CoursDe(choisi).MeilleurePlace == AucunePlace)
        PlacerConseil(choisi, WinCours::EnEchec, AucunePlace, false);
      else
        PlacerConseil(choisi, WinCours::Pose, CoursDe(choisi).MeilleurePlace, true);
      if (observateur_) observateur_->RecompterConseils();
    } else {
      TGardePosition garde(WinCours::Unite());
      WinCours::AllerAuCours(choisi);
      // The candidates come from the whole base, so some belong to another session or lie outside
      // the extraction. They are set aside through their urgency and keep their unplaced state.
      WinCours::Unite().Tampon()->NonUrgence = NonUrgenceIgnore;
      Xi::Modifier(WinCours::Unite().Handle());
    }
  }
  if (observateur_) observateur_->DefinirEtatCalcul(2);
}

void CalculerConseils(std::uint32_t session, IObservateurCalculConseils* observateur) {
  TGardePosition gardeCours(WinCours::Unite());
  TGardePosition gardeConseil(WinConseilDeClasse::Unite());
  TContexteConseils contexte(session);
  // The previous context and observer are saved and put back at the end, because the new context
  // is a local of this function and disappears on return.
  TContexteConseils* ancienContexte = contexte_;
  IObservateurCalculConseils* ancienObservateur = observateur_;
  contexte_ = &contexte;
  observateur_ = observateur;
  LibererValeursPlaces(false);
  // The flag is lowered before the greedy pass, which tests it at each turn; left raised by an
  // earlier run, it would stop this one at once.
  CalculInterrompu = false;
  PlacerConseilsSession();
  WinOptCn::TraiterEchecsConseils(false);
  if (observateur_) observateur_->DefinirEtatCalcul(CalculInterrompu ? 3 : 4);
  contexte_ = ancienContexte;
  observateur_ = ancienObservateur;
}

// ---- The window's counters

void RecompterConseils(std::uint32_t session, std::uint8_t etatCalcul, TCompteursConseils& c) {
  std::array<std::int32_t, 5> autres{};
  c.Extraits = {};
  std::int32_t traites = 0;
  for (const std::uint32_t conseil : WinConseilDeClasse::ListeConseilsDeSession(session)) {
    const TConseilDeClasse& k = WinConseilDeClasse::Unite().Vue()[conseil];
    const TCours* cours = WinCours::Unite().Vue().Si(k.Cours);
    // The state is used as an index into five counters, so larger values are left out of all
    // counts, as are councils without a course.
    if (!cours || cours->Etat > 4) continue;
    ++(k.EstExtrait ? c.Extraits : autres)[cours->Etat];
    if (k.EstExtrait && cours->Etat == WinCours::EnEchec && cours->RaisonEchec != 0) ++traites;
  }
  for (std::size_t i = 0; i < 5; ++i) c.Tous[i] = autres[i] + c.Extraits[i];
  // In this state the total is left untouched, as it then holds the number of failures to treat.
  // With 5 failures of which 2 have a reason, 3 are shown as remaining and 2 as failed.
  if (etatCalcul == 2) {
    // The failures not yet treated are shown as the rest.
    const std::int32_t m = c.Extraits[0] - traites;
    c.Extraits[4] = m;
    c.Extraits[0] = traites;
    c.Tous[4] += m;
    c.Tous[0] -= m;
  } else {
    c.Total = 0;
    for (const std::int32_t n : c.Extraits) c.Total += n;
  }
  c.Reste = c.Extraits[4];
}

void CommencerTraitementEchecs(std::uint32_t session, TCompteursConseils& c) {
  // To be called before counting in state 2, which keeps this total; a count in another state
  // replaces it by the number of extracted councils.
  c.Total = WinOptCn::NombreEchecsSession(session, false);
}

std::uint32_t SessionCourante() {
  if (const std::uint32_t choisie = WinAffSessionConseil::SessionCourante()) return choisie;
  std::uint32_t session = 0;
  TGardePosition garde(WinSessionConseil::Unite());
  // Without a chosen session, the first one in end date order is taken: returning true stops the
  // walk there. With no session at all the result is 0.
  WinSessionConseil::Unite().Parcourir(WinSessionConseil::IndexDateFin, [&] {
    session = WinSessionConseil::Unite().NumeroCourant();
    return true;
  });
  return session;
}

}  // namespace zem::WinCalCn
