/*
 * Works out how much of a resource's available places its courses fill, as a whole percentage.
 * TauxOccupationRessource settles the weeks, has HeuresCoursRessource and
 * PlacesDisponiblesRessource each fill a per-week fraction over those same weeks, then divides the
 * first by the second. Both add up places times weeks and divide by the weeks only at the end, so
 * rounding waits for the percentage. The table walks hand over each record as the table's current
 * one, which the callbacks read at once.
 */
#include "ui/lists/WinResso.h"

#include <algorithm>
#include <array>
#include <map>

#include "model/relations/WinDemiP.h"
#include "framework/Domaine.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationPartiesDeClasse.h"
#include "model/resources/WinParcoursRessource.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinRessource.h"
#include "model/resources/WinSalle.h"
#include "solver/base/ModeleDeLaBase.h"
#include "solver/modele/Semaines.h"
#include "solver/placement/WinRechercheCousins.h"
#include "store/NetBase.h"
#include "model/UniteTable.h"
#include "ui/grids/WinGrill.h"

namespace zem::WinResso {

namespace {

constexpr std::int32_t MaxInt = 2147483647;
constexpr std::uint8_t GenreClasse = 2, GenrePartie = 3, GenreSalle = 4;

int Cardinal(const TypeDomaineHebdomadaire& w) { return TMethodesDomaine::NombreSemaines(w); }

// The owner genre of the availabilities of a resource genre (teachers,
// classes, rooms); none for the others.
int GenreArticle(std::uint8_t genre) {
  // The result follows another numbering than the genres: a class goes from 2 to 1, a room from 4
  // to 2. With -1, as for a part, PlacesDisponiblesRessource reads no unavailability record.
  switch (genre) {
    case 0:
      return 0;
    case GenreClasse:
      return 1;
    case GenreSalle:
      return 2;
    default:
      return -1;
  }
}

// Products and sums are formed in 64 bits and narrowed on purpose: a
// fraction too large for 32 bits wraps as the program always did.
std::int32_t Etroit(std::int64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); }

}  // namespace

// Euclid's algorithm on unsigned values: PGCD(6, 48) passes through (48, 6) and (6, 0) and gives
// 6. Two zeros give 0, so the result must be tested before dividing by it.
std::int32_t PGCD(std::int32_t a, std::int32_t b) {
  std::uint32_t x = static_cast<std::uint32_t>(a), y = static_cast<std::uint32_t>(b);
  while (y != 0) {
    const std::uint32_t r = x % y;
    x = y;
    y = r;
  }
  return static_cast<std::int32_t>(x);
}

void SimplifierFraction(TFraction& f) {
  // The sign moves to the numerator before reducing: 3/-6 becomes -3/6, then -1/2.
  if (f.Denominateur < 0) {
    f.Numerateur = Etroit(-static_cast<std::int64_t>(f.Numerateur));
    f.Denominateur = Etroit(-static_cast<std::int64_t>(f.Denominateur));
  }
  const std::int32_t n = f.Numerateur < 0 ? Etroit(-static_cast<std::int64_t>(f.Numerateur)) : f.Numerateur;
  const std::int32_t d = PGCD(n, f.Denominateur);
  // Also keeps 0/0 from being divided by its divisor 0. 5/0 still reduces to 1/0, and 0/12 to 0/1.
  if (d > 1) {
    f.Numerateur /= d;
    f.Denominateur /= d;
  }
}

void Fraction(std::int32_t numerateur, std::int32_t denominateur, TFraction& f) {
  f = {numerateur, denominateur};
  SimplifierFraction(f);
}

void AjouterFractions(const TFraction& a, const TFraction& b, TFraction& f) {
  // The new fraction is complete before it is assigned, so f may be a or b itself. 3/4 + 1/6 gives
  // 22/24, then 11/12.
  f = {Etroit(static_cast<std::int64_t>(a.Numerateur) * b.Denominateur +
              static_cast<std::int64_t>(b.Numerateur) * a.Denominateur),
       Etroit(static_cast<std::int64_t>(a.Denominateur) * b.Denominateur)};
  SimplifierFraction(f);
}

// A zero numerator in b gives a zero denominator here, not a failure, so the caller has to test
// for it.
void DiviserFractions(const TFraction& a, const TFraction& b, TFraction& f) {
  f = {Etroit(static_cast<std::int64_t>(a.Numerateur) * b.Denominateur),
       Etroit(static_cast<std::int64_t>(a.Denominateur) * b.Numerateur)};
  SimplifierFraction(f);
}

void CompterPartiesParalleles(const std::vector<std::uint32_t>& parties,
                              std::vector<std::int32_t>& nombres) {
  const std::size_t n = parties.size();
  nombres.assign(n, 1);
  if (n == 0) return;
  std::vector<std::vector<bool>> lie(n, std::vector<bool>(n, false));
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j)
      lie[i][j] = i != j && WinRelationPartiesDeClasse::ExisteRelationPartiesDeClasse(parties[i], parties[j]);
  for (std::size_t i = 0; i < n; ++i) {
    std::vector<std::size_t> s;
    for (std::size_t j = 0; j < n; ++j)
      if (j != i && !lie[i][j]) s.push_back(j);
    std::int32_t compte = 1 + static_cast<std::int32_t>(s.size());
    // compte stays at 1 plus the size of s, so never below 1, and HeuresCoursRessource can divide
    // by it. If B, C and D are unlinked to the part but B is linked to C and D, the link counts
    // are 2, 1, 1: B goes, no link remains, and the count is 3.
    while (compte > 1) {
      std::vector<std::int32_t> liens(s.size(), 0);
      for (std::size_t a = 0; a < s.size(); ++a)
        for (std::size_t b = a + 1; b < s.size(); ++b)
          if (lie[s[a]][s[b]]) {
            ++liens[a];
            ++liens[b];
          }
      const auto plus = std::max_element(liens.begin(), liens.end());
      if (plus == liens.end() || *plus == 0) break;
      s.erase(s.begin() + (plus - liens.begin()));
      --compte;
    }
    nombres[i] = compte;
  }
}

// For a class, calls itself once for each part; the recursion ends there, since a part returns
// before that step. With no weeks the result stays 0/0.
void HeuresCoursRessource(const TypeDomaineHebdomadaire& semaines, std::uint8_t genre,
                          std::uint32_t numero, std::uint8_t drapeaux, TFraction& f) {
  std::int64_t places = 0;
  const auto compter = [&](TGenreRessource g, std::uint32_t ressource) {
    WinRelationCoursRessource::ParcourirCoursDeRessource(
        OctetDe(g), ressource, WinCours::Enseignement,
        [&](void*) {
          const TCours* c = WinCours::Unite().Vue().Si(WinCours::Unite().NumeroCourant());
          if (!c || c->Parente == 1) return false;
          if ((drapeaux & CoursPlacesSeulement) != 0 && (c->Etat < 1 || c->Etat > 3)) return false;
          // k counts the weeks shared with those looked at, and doubling it cancels the 2 in the
          // final denominator. Over 10 weeks, a course of Duree 4 valid in all of them gives
          // 80/20, so 4 places per week, with SemaineAB, and 40/20, so 2, with another Periode.
          std::int64_t k = Cardinal(c->DomainePotentiel * semaines);
          if (c->Periode == WinFrequence::SemaineAB || k == 1) k *= 2;
          places += k * c->Duree;
          return false;
        },
        nullptr, true, false, false, semaines);
  };
  if (genre == GenreSalle) {
    WinParcoursRessource::TLiens liens;
    liens.Membres = true;
    WinParcoursRessource::ParcourirRessourcesLieesDe(
        GenreDe(genre), numero,
        [&](TInfosRessourceParcourue& infos) {
          compter(infos.Genre, infos.Numero);
          return false;
        },
        nullptr, liens);
  } else {
    compter(GenreDe(genre), numero);
  }
  Fraction(Etroit(places), 2 * Cardinal(semaines), f);
  if (genre != GenreClasse) return;
  // The numbers are gathered first so that the recursive calls, which walk tables themselves, do
  // not run inside the walk over the parts.
  std::vector<std::uint32_t> parties;
  WinPartieDeClasse::ParcourirPartiesDeLaClasse(numero, [&parties] {
    parties.push_back(WinPartieDeClasse::Unite().NumeroCourant());
    return false;
  });
  // CompterPartiesParalleles settles ties by position, so sorting makes its result independent of
  // the order of the walk.
  std::sort(parties.begin(), parties.end());
  std::vector<std::int32_t> nombres;
  CompterPartiesParalleles(parties, nombres);
  for (std::size_t i = 0; i < parties.size(); ++i) {
    TFraction p;
    HeuresCoursRessource(semaines, GenrePartie, parties[i], drapeaux, p);
    // Dividing through the denominator stays exact: two parallel parts of 3 places each add 3/2 +
    // 3/2, so 3 places and not 6.
    p.Denominateur = Etroit(static_cast<std::int64_t>(p.Denominateur) * nombres[i]);
    TFraction somme;
    AjouterFractions(f, p, somme);
    f = somme;
  }
}

void PlacesDisponiblesRessource(const TypeDomaineHebdomadaire& semaines, std::uint8_t genre,
                                std::uint32_t numero, std::uint8_t drapeaux, TFraction& f) {
  const std::int64_t n = Cardinal(semaines);
  std::int64_t total = n * WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParSemaine;
  std::int64_t retirees = n * WinGrill::NombrePlacesNonOuvrees(NetBase::BaseCourante);
  // The weeks each place is unavailable in.
  std::map<std::int32_t, TypeDomaineHebdomadaire> indisponibles;
  if (const int article = GenreArticle(genre); article >= 0) {
    const auto noter = [&](int genreDispo) {
      WinDisponibilite::ParcourirDisponibilitesArticleDuGenre(
          static_cast<std::uint8_t>(article), numero, genreDispo,
          [&](void*) {
            const TDisponibilite* d =
                WinDisponibilite::Unite().Vue().Si(WinDisponibilite::Unite().NumeroCourant());
            if (!d) return false;
            // Weeks are merged by place, so overlapping records count a place once per week. The
            // limit of 100000 ends the loop whatever PlaceFin holds.
            for (std::uint32_t p = d->PlaceDebut; p <= d->PlaceFin && p < 100000; ++p)
              indisponibles[static_cast<std::int32_t>(p)] += d->DomaineDisponibilite * semaines;
            return false;
          },
          nullptr, false, semaines);
    };
    noter(2);
    if ((drapeaux & SansIndisponibilitesSouples) == 0) noter(1);
  }
  // With the half-board managed, the unavailable places that fall in each
  // day's lunch window, by day and week: they already stand for lunch.
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const TParametresDemiPension& demiPension = infos.DemiPension;
  const TypeGeometrieGrille& grille = WinPreference::DimensionsGrille(NetBase::BaseCourante);
  // The clamp keeps d inside the seven rows of repas; weeks 1 to 52 index its columns directly,
  // leaving column 0 unused.
  const std::int32_t jours = std::clamp(grille.NombreJours, 0, 7);
  std::array<std::array<std::int32_t, 53>, 7> repas{};
  for (const auto& [p, w] : indisponibles) {
    total -= Cardinal(w);
    if (demiPension.DemiPension != 0 && grille.PlacesParJour > 0)
      for (std::int32_t d = 0; d < jours; ++d) {
        // Places are numbered day after day through the week. With 20 places per day and a window
        // from 8 to 12, day 1 covers places 28 to 31.
        const std::int32_t debut = d * grille.PlacesParJour;
        if (infos.JoursOuvres[d] == 0 || p < debut + demiPension.DebutDemiPension ||
            p >= debut + demiPension.FinDemiPension)
          continue;
        for (int t = 1; t <= 52; ++t)
          if (w.Contient(t)) ++repas[static_cast<std::size_t>(d)][static_cast<std::size_t>(t)];
      }
    // The place has just left total, and retirees already counts it if its half-day is closed.
    // Lowering retirees here keeps it from being taken off twice in the same weeks.
    if (WinGrill::DemiJourneeNonOuvree(p, NetBase::BaseCourante)) retirees -= Cardinal(w);
  }
  // The half-board keeps a lunch service free each day it serves: the
  // shortest service's places are not available, less those the resource
  // has unavailable in the lunch window anyway.
  if (const std::int32_t service = WinDemiP::DureeMinimaleService(); service > 0)
    for (std::int32_t d = 0; d < jours; ++d) {
      if (infos.JoursConcernesParDemiPension[d] == 0) continue;
      // With a service of 2 places, a day that already has 1 unavailable in its window loses 1
      // more that week; one that has 3 loses nothing.
      for (int t = 1; t <= 52; ++t)
        if (semaines.Contient(t) && repas[static_cast<std::size_t>(d)][static_cast<std::size_t>(t)] < service)
          total -= service - repas[static_cast<std::size_t>(d)][static_cast<std::size_t>(t)];
    }
  total -= retirees;
  if ((drapeaux & AvecPlacesCousins) != 0)
    total += static_cast<std::int64_t>(PlacesCoursCousins(semaines, genre, numero, drapeaux).size()) * n;
  Fraction(Etroit(total), Etroit(n), f);
}

std::vector<std::int32_t> PlacesCoursCousins(const TypeDomaineHebdomadaire& semaines,
                                             std::uint8_t genre, std::uint32_t numero,
                                             std::uint8_t drapeaux) {
  std::vector<std::int32_t> places;
  // The engine's cousin search, on the base's shared model (whose course
  // numbers are the records').
  const TModelePlacement& modele = ModeleDeLaBase::ModelePartage();
  std::vector<std::uint32_t> cousins;
  TRechercheCousins recherche(modele);
  const TFiltreCousin filtre = [&modele](std::uint32_t cours, TSemaines w) {
    return WinRechercheCousins::FiltreCoursPlaceDansSemaines(modele, cours, w);
  };
  // The filter keeps only courses placed in these weeks, so that the loop below has a position to
  // start from.
  recherche.ListerCousinsDeRessource(genre, numero, Hebdo::DepuisDomaine(semaines), cousins,
                                     filtre, false, false);
  const bool souples = (drapeaux & SansIndisponibilitesSouples) == 0;
  // AllerAuCours moves the course table's current record; the guard puts it back for a caller that
  // is walking the same table.
  const TGardePosition garde(WinCours::Unite());
  for (const std::uint32_t cours : cousins) {
    if (!WinCours::AllerAuCours(cours)) continue;
    const std::int32_t debut = WinCours::PlaceCoursCourant();
    const std::int32_t duree = WinCours::DureeCours(cours);
    for (std::int32_t p = debut; p < debut + duree; ++p)
      if (WinDisponibilite::EstPlaceIndisponibleRessource(genre, numero, semaines,
                                                          static_cast<std::uint32_t>(p), souples) ||
          WinGrill::DemiJourneeNonOuvree(p, NetBase::BaseCourante))
        places.push_back(p);
  }
  std::sort(places.begin(), places.end());
  // unique drops only neighbouring repeats, hence the sort; two cousins on one place must give it
  // back once.
  places.erase(std::unique(places.begin(), places.end()), places.end());
  return places;
}

std::int32_t TauxOccupationRessource(std::uint8_t genre, std::uint32_t numero,
                                     std::uint8_t drapeaux,
                                     const TypeDomaineHebdomadaire& semaines) {
  // The holidays come off a copy, after the choice of weeks. If no week is left, the available
  // places come to 0 and the result is MaxInt.
  TypeDomaineHebdomadaire w = semaines.Vide() ? WinDomaine::SemainesSelectionnees : semaines;
  w -= WinPreference::InfosBaseCourante().SemainesFeriees;
  TFraction h, d, q;
  HeuresCoursRessource(w, genre, numero, drapeaux, h);
  PlacesDisponiblesRessource(w, genre, numero, drapeaux, d);
  // Each occurrence of a room offers the whole set of places again; a stored count below 1 is
  // taken as 1.
  if (genre == GenreSalle)
    d.Numerateur = Etroit(static_cast<std::int64_t>(d.Numerateur) *
                          std::max(WinSalle::Unite().Valeur(numero, &TSalle::NombreDOccurences), 1));
  // No place left to it (unavailable throughout, or every place of the
  // grid closed): no rate, rather than a negative one.
  if (d.Numerateur <= 0) return MaxInt;
  DiviserFractions(h, d, q);
  if (q.Denominateur == 0) return MaxInt;
  // The division truncates and nothing caps the result at 100: 18 places out of 40 reduce to 9/20
  // and give 45, while 1 out of 3 gives 33.
  return Etroit(static_cast<std::int64_t>(q.Numerateur) * 100 / q.Denominateur);
}

}  // namespace zem::WinResso
