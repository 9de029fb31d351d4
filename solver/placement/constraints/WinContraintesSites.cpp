/*
 * Forbids starts that would make a teacher, a class or a part of a class change sites outside a
 * pause, without time for the journey, or too often in one day. EstActive gathers the evaluated
 * course's sites, which all later steps read. PrendreValeursIntermediaires then splits them by
 * week and resets a table of linked courses by place. Appliquer handles one linked course,
 * forbidding the places around it and noting it in the table. RendreValeursIntermediaires needs
 * that table filled, since it counts a whole day's changes before it judges the gaps.
 */
#include "solver/placement/constraints/WinContraintesSites.h"

#include <algorithm>

#include "solver/placement/WinMasqueCours.h"
#include "solver/placement/WinValeursPlaces.h"

namespace zem {

// Reduces a site list to one number for quick comparison: 0 for no site, -1 for several, else the
// site itself. The result is 64 bits wide so that -1 cannot equal a 32-bit site.
std::int64_t TContrainteSite::Cle(const std::vector<std::uint32_t>& sites) {
  if (sites.empty()) return 0;
  return sites.size() > 1 ? -1 : std::int64_t{sites.front()};
}

// A course without a site never differs from another. One with several sites differs from every
// course that has a site, even one with the same list, so (-1, -1) gives true.
bool TContrainteSite::SitesDifferents(std::int64_t a, std::int64_t b) {
  return a != 0 && b != 0 && (a == -1 || b == -1 || a != b);
}

// The same rule as SitesDifferents, on the lists themselves: {3} and {3} are compatible, {3} and
// {3, 5} are not, and an empty list is compatible with everything.
bool TContrainteSite::SitesIncompatibles(const std::vector<std::uint32_t>& a,
                                         const std::vector<std::uint32_t>& b) {
  return !(a.empty() || b.empty() || (a.size() == 1 && b.size() == 1 && a[0] == b[0]));
}

// Replaces the contents of sites with the course's distinct sites, sorted and without 0. Cle and
// SitesIncompatibles rely on this, since they take the list's size as the number of sites.
void TContrainteSite::SitesDuCours(std::uint32_t cours, std::vector<std::uint32_t>& sites) const {
  const TContexteContraintesCours& c = ContexteCours();
  const TModelePlacement& m = c.Modele();
  sites.clear();
  if (!m.EstCours(cours)) return;
  // The evaluated course is on the site of its context (its own, or one
  // tried for it).
  sites.push_back(cours == c.Cours ? c.Site : m.SiteCours[cours]);
  // A parent or a child is also where its rooms and their groups are; a
  // simple course where its precisions take the current resource.
  if (m.Parente[cours] != CoursSimple) {
    for (std::uint32_t lien : m.LiensDuCours(cours)) {
      if (m.LienGenre[lien] != GenreSalle) continue;
      const std::uint32_t salle = m.LienRessource[lien];
      sites.push_back(m.SiteDeSalle(salle));
      const std::uint32_t groupe = m.GroupeDeSalles(salle);
      if (groupe != 0) sites.push_back(m.SiteDeSalle(groupe));
    }
  } else {
    for (const auto& x : m.SitesDuCoursPourRessource(cours, c.Genre, c.Ressource))
      sites.push_back(x.Site);
  }
  sites.erase(std::remove(sites.begin(), sites.end(), 0u), sites.end());
  std::sort(sites.begin(), sites.end());
  sites.erase(std::unique(sites.begin(), sites.end()), sites.end());
}

bool TContrainteSite::PeutEtreActive() const {
  return ContexteCours().Modele().Parametres.ModeChangementSite != 0;
}

// Fills SitesCours_ as a side effect, and clears it first so that an inactive rule keeps no sites
// from an earlier evaluation.
bool TContrainteSite::EstActive(TSemaines semaines) const {
  SitesCours_.clear();
  if (!TContrainteIndirecteCours::EstActive(semaines)) return false;
  const TContexteContraintesCours& c = ContexteCours();
  const TModelePlacement& m = c.Modele();
  if (!TContrainteSite::PeutEtreActive() ||
      (c.Genre != GenreProfesseur && !EstClasseOuPartie(c.Genre)))
    return false;
  // A parent takes the union of its children's sites; CalculerSitesParSemaine later finds which of
  // them come first and last in each week.
  if (m.EstCours(c.Cours) && m.Parente[c.Cours] == CoursParent) {
    for (std::uint32_t fils : m.Enfants(c.Cours)) {
      SitesDuCours(fils, Tampon_);
      SitesCours_.insert(SitesCours_.end(), Tampon_.begin(), Tampon_.end());
    }
    std::sort(SitesCours_.begin(), SitesCours_.end());
    SitesCours_.erase(std::unique(SitesCours_.begin(), SitesCours_.end()), SitesCours_.end());
  } else {
    SitesDuCours(c.Cours, SitesCours_);
  }
  return !SitesCours_.empty();
}

// The table has one row per place and one column per evaluated week, by rank in the index and not
// by week number: with 3 weeks, place 4 at rank 1 is entry 13.
TContrainteSite::TLienPlace& TContrainteSite::Lien(int place, int rang) {
  return LiensParPlace_[static_cast<std::size_t>(place) *
                            static_cast<std::size_t>(ContexteCours().Index().Nombre()) +
                        static_cast<std::size_t>(rang)];
}

void TContrainteSite::CalculerSitesParSemaine(TSemaines semaines) {
  const TContexteContraintesCours& c = ContexteCours();
  const TModelePlacement& m = c.Modele();
  // The entries are cleared one by one because resize keeps the old contents of those already
  // there.
  SitesParSemaine_.resize(static_cast<std::size_t>(c.Index().Nombre()));
  for (TSitesSemaine& r : SitesParSemaine_) {
    r.Debut.clear();
    r.Fin.clear();
    r.ChangementsInternes = 0;
  }
  const bool parent = m.EstCours(c.Cours) && m.Parente[c.Cours] == CoursParent;
  c.Index().PourChaque(semaines, [&](int w, int k) {
    TSitesSemaine& r = Semaine(k);
    // Without children laid out in a mask, the course has the same sites from start to end and no
    // change inside it.
    if (!parent || c.Masque == nullptr) {
      r.Debut = SitesCours_;
      r.Fin = SitesCours_;
      return;
    }
    // The sites met offset by offset: a change between two children counts.
    std::int64_t precedente = 0;
    std::uint32_t coursPrecedent = 0;
    std::int64_t cle = 0;
    bool premiere = true;
    for (std::int32_t j = c.Masque->PremierDecalage(w); j <= c.Masque->DernierDecalage(w); ++j) {
      const std::uint32_t occupant = c.Masque->Cours(w, j);
      // A course is read once over its consecutive offsets. Otherwise one with several sites,
      // whose key is -1, would count a change against itself at each further offset.
      if (occupant != 0 && occupant == coursPrecedent) continue;
      coursPrecedent = occupant;
      cle = 0;
      if (occupant == 0) continue;
      // Several courses at one offset cannot be told apart here, so all the sites of the evaluated
      // course are taken.
      if (occupant == TMasqueCours::PlusieursCours)
        Tampon_ = SitesCours_;
      else
        SitesDuCours(occupant, Tampon_);
      cle = Cle(Tampon_);
      if (cle == 0) continue;
      // Children without a site are passed over, so the comparison is with the last child that had
      // one. Sites 1, none, 2, 1 give two changes, with Debut and Fin both {1}.
      if (!premiere && SitesDifferents(cle, precedente)) ++r.ChangementsInternes;
      if (premiere) r.Debut = Tampon_;
      premiere = false;
      r.Fin = Tampon_;
      precedente = cle;
    }
  });
}

void TContrainteSite::PrendreValeursIntermediaires(TValeursPlaces& valeurs, TSemaines semaines) {
  TContrainteIndirecteCours::PrendreValeursIntermediaires(valeurs, semaines);
  const TContexteContraintesCours& c = ContexteCours();
  CalculerSitesParSemaine(semaines);
  LiensParPlace_.assign(static_cast<std::size_t>(c.Geometrie.PlacesParSemaine) *
                            static_cast<std::size_t>(c.Index().Nombre()),
                        TLienPlace{});
}

void TContrainteSite::Appliquer(TValeursPlaces& valeurs, TSemaines semaines) {
  const TContexteContraintesCours& c = ContexteCours();
  const TModelePlacement& m = c.Modele();
  const TParametresRegles& p = m.Parametres;
  const TGeometrie& g = c.Geometrie;
  const std::uint32_t lie = CoursLie;
  const std::int32_t place = c.PlaceCours(lie);
  if (place < 0 || place >= g.PlacesParSemaine) return;
  const int jour = place / g.PlacesParJour;
  if (!c.EstJourEvalue(jour)) return;
  const std::int32_t s0 = jour * g.PlacesParJour;
  const std::int32_t s1 = s0 + g.PlacesParJour - 1;
  const std::int32_t o = place - s0;
  const std::int32_t duree = m.Duree[lie];
  DefinirPorteeViolation(s0, s1, -1, -1, PlageJour);
  // The stretch between the pause before the linked course and the first
  // pause after it.
  const bool pauses = p.ModeChangementSite == 2;
  // Offsets within the day. With 10 places and pauses at 4 and 7, a linked course of one place at
  // offset 5 gives a = 4 and b = 6. The two loops run in opposite directions so that the last
  // pause kept is the nearest one on each side, the pauses being taken in order of position.
  std::int32_t a = 0;
  std::int32_t b = g.PlacesParJour - 1;
  for (const auto& pause : p.Pauses)
    if (pause.Active && o >= pause.Position) a = pause.Position;
  for (auto it = p.Pauses.rbegin(); it != p.Pauses.rend(); ++it)
    if (it->Active && o + duree - 1 < it->Position) b = it->Position - 1;
  SitesDuCours(lie, SitesLie_);
  const bool incompatible = SitesIncompatibles(SitesLie_, SitesCours_);
  const std::int64_t cle = Cle(SitesLie_);
  // The violation names the earlier course as its master, the later one as
  // its slave.
  auto interdire = [&](int w, std::int32_t premiere, std::int32_t derniere, int raison,
                       bool coursAvant) {
    if (coursAvant)
      Violable.DefinirSuccession(c.Cours, lie);
    else
      Violable.DefinirSuccession(lie, c.Cours);
    valeurs.InterdireCouvrant(w, premiere, {}, true, true, c.RaisonEffective(raison), {}, c.Masque,
                              c.Duree, derniere);
  };
  c.Index().PourChaque(semaines, [&](int w, int k) {
    TLienPlace& lien = Lien(place, k);
    // Noted before the compatibility test, because a linked course on the same site still counts
    // in the day's sequence of sites.
    lien = {cle, false, false, duree};
    if (!incompatible) return;
    const TSitesSemaine& r = Semaine(k);
    // DiffereDebut matters when the evaluated course follows the linked one, DiffereFin when it
    // comes before.
    lien.DiffereDebut = SitesIncompatibles(SitesLie_, r.Debut);
    lien.DiffereFin = SitesIncompatibles(SitesLie_, r.Fin);
    if (!lien.DiffereDebut && !lien.DiffereFin) return;
    if (pauses) {
      if (s0 + a < place) interdire(w, s0 + a, place - 1, 37, true);
      if (place + duree <= s0 + b) interdire(w, place + duree, s0 + b, 37, false);
    }
    // The journeys to the linked course (before it) and from it (after
    // it), in places; -1 when one cannot be made.
    auto trajet = [&](std::uint32_t de, std::uint32_t vers, std::int32_t& t) {
      // An impossible journey stays so: the maximum taken below would otherwise turn -1 back into
      // a duration.
      if (t == -1) return;
      const TTrajetSiteModele* j = m.Trajet(de, vers);
      if (j == nullptr) {
        t = -1;
        return;
      }
      // The longest journey counts, in whole places rounded down: 45 minutes at 2 places an hour
      // make 1 place.
      t = std::max(t, j->DureeTrajet * g.PlacesParHeure / 60);
    };
    std::int32_t avant = 0;
    std::int32_t apres = 0;
    for (std::uint32_t x : SitesLie_) {
      for (std::uint32_t y : r.Fin)
        if (y != x) trajet(y, x, avant);
      for (std::uint32_t y : r.Debut)
        if (y != x) trajet(x, y, apres);
    }
    // For a linked course of 2 places at place 24, in a day from 20 to 29, a journey of 3 places
    // forbids 26 to 28. Nothing is needed when the evaluated course no longer fits in the day
    // after it.
    if (apres != 0 && o + duree + c.Duree <= g.PlacesParJour) {
      const std::int32_t derniere = apres == -1 ? s1 : std::min(s1, place + duree + apres - 1);
      interdire(w, place + duree, derniere, 38, false);
    }
    if (avant != 0 && o >= c.Duree) {
      const std::int32_t premiere =
          avant == -1 || place < avant ? s0 : std::max(s0, place - avant);
      interdire(w, premiere, place - 1, 38, true);
    }
  });
}

void TContrainteSite::RendreValeursIntermediaires(TValeursPlaces& valeurs, TSemaines semaines) {
  const TContexteContraintesCours& c = ContexteCours();
  const TParametresRegles& p = c.Modele().Parametres;
  const TGeometrie& g = c.Geometrie;
  const std::int32_t maximum =
      c.Genre == GenreProfesseur ? p.MaxChangementsProfesseurs : p.MaxChangementsClasses;
  const int raison = c.RaisonEffective(39);
  Ecarts_.assign(static_cast<std::size_t>(g.PlacesParJour), 0);
  auto interdire = [&](int w, std::int32_t premiere, std::int32_t derniere) {
    valeurs.InterdireCouvrant(w, premiere, {}, true, true, raison, {}, c.Masque, c.Duree,
                              derniere);
  };
  for (int jour = 0; jour < g.NombreJours; ++jour) {
    if (!c.EstJourEvalue(jour)) continue;
    const std::int32_t s0 = jour * g.PlacesParJour;
    const std::int32_t s1 = s0 + g.PlacesParJour - 1;
    c.Index().PourChaque(semaines, [&](int w, int k) {
      // The linked courses of the day in order, a course passed whole.
      auto pas = [&](std::int32_t x) {
        const TLienPlace& l = Lien(x, k);
        return l.Cle != 0 && l.Duree > 0 ? l.Duree : 1;
      };
      // Starts from the changes inside the evaluated course, which it brings wherever it is
      // placed.
      std::int32_t changements = Semaine(k).ChangementsInternes;
      std::int32_t precedent = -1;
      std::fill(Ecarts_.begin(), Ecarts_.end(), 0);
      for (std::int32_t x = s0; x <= s1; x += pas(x)) {
        const TLienPlace& l = Lien(x, k);
        if (l.Cle == 0) continue;
        const bool change = precedent >= 0 && SitesDifferents(l.Cle, Lien(precedent, k).Cle);
        if (change) ++changements;
        std::uint8_t& ecart = Ecarts_[static_cast<std::size_t>(x - s0)];
        ecart = 0;
        // The changes added by inserting the evaluated course just before this one. Between two
        // courses on site A, a course on B adds 2; between A and C it adds 1, as one change was
        // already there; before the first course it adds 1. If it shares the site of either
        // neighbour it adds none.
        if (l.DiffereFin && (precedent < 0 || Lien(precedent, k).DiffereDebut) && x > s0)
          ecart = precedent < 0 || change ? 1 : 2;
        precedent = x;
      }
      // A gap between two courses that would make one change too many.
      std::int32_t debut = s0;
      // A second pass, because the day's total must be known first. With a maximum of 1, the gap
      // between A and A is closed to B (0 + 2), and so is the one between A and C (1 + 1).
      for (std::int32_t x = s0; x <= s1; x += pas(x)) {
        const TLienPlace& l = Lien(x, k);
        if (l.Cle == 0) continue;
        const std::int32_t ecart = Ecarts_[static_cast<std::size_t>(x - s0)];
        if (debut < x && ecart != 0 && maximum < ecart + changements) interdire(w, debut, x - 1);
        debut = x + l.Duree;
      }
      // After the last course only one change can be added, so the rest of the day is closed once
      // the maximum is reached.
      if (s0 < debut && debut <= s1 && precedent >= 0 && Lien(precedent, k).DiffereDebut &&
          changements >= maximum)
        interdire(w, debut, s1);
    });
  }
  TContrainteIndirecteCours::RendreValeursIntermediaires(valeurs, semaines);
}

}  // namespace zem
