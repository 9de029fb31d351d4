#include "solver/placement/constraints/WinContraintesDemiJournees.h"

#include <algorithm>

#include "solver/placement/WinValeursPlaces.h"

namespace zem {

// What both rules gather

bool TContrainteDemiJourneesProfesseur::EstProfesseur() const {
  return ContexteCours().Genre == GenreProfesseur;
}

const TLimitesProfesseur& TContrainteDemiJourneesProfesseur::Limites() const {
  const TContexteContraintesCours& c = ContexteCours();
  return c.Modele().LimitesProfesseur(c.Ressource);
}

bool TContrainteDemiJourneesProfesseur::MatinOuvre(int jour) const {
  const TParametresRegles& p = ContexteCours().Modele().Parametres;
  return jour >= 7 || !p.MatinsNonTravailles[static_cast<std::size_t>(jour)];
}

bool TContrainteDemiJourneesProfesseur::ApresMidiOuvre(int jour) const {
  const TParametresRegles& p = ContexteCours().Modele().Parametres;
  return jour >= 7 || !p.ApresMidisNonTravailles[static_cast<std::size_t>(jour)];
}

bool TContrainteDemiJourneesProfesseur::PasseeSous(int jour, int decalage, int semaine) const {
  const TContexteContraintesCours& c = ContexteCours();
  if ((c.Drapeaux & EvaluationDiagnostic) != 0 && (c.Drapeaux & RecherchePermutation) == 0)
    return false;
  const std::span<const TSemaines> table = TableJour(jour);
  return static_cast<std::size_t>(decalage) < table.size() &&
         Hebdo::Contient(table[static_cast<std::size_t>(decalage)], semaine);
}

int TContrainteDemiJourneesProfesseur::NombreJours() const {
  return ContexteCours().Geometrie.NombreJours;
}

void TContrainteDemiJourneesProfesseur::PrendreValeursIntermediaires(TValeursPlaces& valeurs,
                                                                     TSemaines semaines) {
  TContrainteIndirecteCours::PrendreValeursIntermediaires(valeurs, semaines);
  // One entry per day of the grid, whatever its number of days.
  const auto jours = static_cast<std::size_t>(std::max(NombreJours(), 0));
  for (std::vector<TSemaines>* v : {&Matin_, &ApresMidi_, &Journee_, &MiJournee_})
    v->assign(jours, 0);
  Semaines_ = 0;
}

void TContrainteDemiJourneesProfesseur::Appliquer(TValeursPlaces&, TSemaines semaines) {
  const TContexteContraintesCours& c = ContexteCours();
  const TModelePlacement& m = c.Modele();
  const TGeometrie& g = c.Geometrie;
  const std::uint32_t lie = CoursLie;
  const std::int32_t place = c.PlaceCours(lie);
  if (place < 0 || place >= g.PlacesParSemaine || g.PlacesParJour <= 0) return;
  const auto jour = static_cast<std::size_t>(place / g.PlacesParJour);
  if (jour >= Journee_.size()) return;
  const std::int32_t debut = place % g.PlacesParJour;
  const std::int32_t fin = debut + m.Duree[lie] - 1;
  const TParametresRegles& p = m.Parametres;
  const TSemaines v = semaines & m.DomaineCours[lie];
  if (debut < p.DebutDemiPension) Matin_[jour] |= v;
  if (fin >= p.FinDemiPension) ApresMidi_[jour] |= v;
  if (fin + 1 > p.DebutDemiPension && debut < p.FinDemiPension) MiJournee_[jour] |= v;
  Journee_[jour] |= v;
  // Without a record of the link in the table of linked courses (the
  // evaluation keeps none for most of them) the day's table takes no week:
  // its place is not looked up again.
  if (c.LienCourant() >= 0) ChargerTableJour();
  Semaines_ |= v;
}

// Guaranteed free days and half-days

bool TContraintePlagesHorairesGaranties::EstActive(TSemaines semaines) const {
  if (!TContrainteIndirecteCours::EstActive(semaines) || !EstProfesseur()) return false;
  const TLimitesProfesseur& l = Limites();
  return l.JoursLibresGarantis + l.DemiJoursLibresGarantis > 0;
}

void TContraintePlagesHorairesGaranties::RendreValeursIntermediaires(TValeursPlaces& valeurs,
                                                                     TSemaines semaines) {
  const TContexteContraintesCours& c = ContexteCours();
  const TParametresRegles& p = c.Modele().Parametres;
  const TGeometrie& g = c.Geometrie;
  // The limit is the week's: every course of the teacher that week counts
  // in it, wherever it stands.
  Violable.PorteeSemaine(g);
  const TLimitesProfesseur& l = Limites();
  const int raison = c.RaisonEffective(12);
  const int jours = NombreJours();
  auto ignore = [&p](int x) {
    return x < 7 && p.JourneesAIgnorer[static_cast<std::size_t>(x)];
  };
  auto a = [](const std::vector<TSemaines>& v, int x, int w) {
    return Hebdo::Contient(v[static_cast<std::size_t>(x)], w);
  };
  // The days that may be kept free, in the order they are taken whatever
  // the week: those the establishment does not work first, then those
  // worked by half, then the others.
  Ordre_.clear();
  for (int k = 0; k <= 2; ++k)
    for (int x = 0; x < jours; ++x)
      if (!ignore(x) && (MatinOuvre(x) ? 1 : 0) + (ApresMidiOuvre(x) ? 1 : 0) == k)
        Ordre_.push_back(x);
  Libres_.resize(static_cast<std::size_t>(std::max(jours, 0)));
  Hebdo::PourChaque(raison != 0 ? semaines & Semaines_ : 0, [&](int i) {
    // Of week i: the days free so far in that order, and each day's free
    // half-days the establishment works.
    JoursLibres_.clear();
    for (const int x : Ordre_)
      if (!a(Journee_, x, i)) JoursLibres_.push_back(x);
    std::int32_t libres = 0;
    for (int x = 0; x < jours; ++x) {
      std::int32_t& demis = Libres_[static_cast<std::size_t>(x)];
      demis = (MatinOuvre(x) && !a(Matin_, x, i) ? 1 : 0) +
              (ApresMidiOuvre(x) && !a(ApresMidi_, x, i) ? 1 : 0);
      libres += demis;
    }
    for (int j = 0; j < jours; ++j) {
      if (!c.EstJourEvalue(j)) continue;
      // What the week still needs if the course goes on day j: free days
      // taken first in that order, day j aside; then free half-days on
      // the other days not taken.
      std::int32_t d = l.JoursLibresGarantis;
      std::int32_t h = l.DemiJoursLibresGarantis - libres + Libres_[static_cast<std::size_t>(j)];
      for (std::size_t e = 0; e < JoursLibres_.size() && d > 0; ++e) {
        const int x = JoursLibres_[e];
        if (x == j) continue;
        --d;
        h += Libres_[static_cast<std::size_t>(x)];
      }
      if (d <= 0 && h <= 0) continue;
      const bool matin = MatinOuvre(j) && !a(Matin_, j, i);
      const bool apresMidi = ApresMidiOuvre(j) && !a(ApresMidi_, j, i);
      const bool libre = !a(Journee_, j, i) && !ignore(j);
      if (matin || apresMidi || libre)
        for (int q = 0; q < g.PlacesParJour; ++q) {
          const std::int32_t s = j * g.PlacesParJour + q;
          if (!c.EstPlaceEvaluee(s) || PasseeSous(j, q, i)) continue;
          const bool tm = q < p.DebutDemiPension;
          const bool ta = q + c.Duree > p.FinDemiPension;
          const std::int32_t demis = h - (matin && !tm ? 1 : 0) - (apresMidi && !ta ? 1 : 0);
          if ((d > 0 && libre) || (demis > 0 && ((matin && tm) || (apresMidi && ta)))) {
            // What is missing there: a relaxation weighs it.
            Violable.DefinirExcedents({d, demis, 0, 0});
            valeurs.Interdire(i, s, {}, true, true, raison);
          }
        }
      // Even with day j kept free the week misses its guarantee: the course
      // on any start of that day takes part in a limit already passed.
      const std::int32_t dLibre = d - (libre ? 1 : 0);
      const std::int32_t hLibre = h - (matin ? 1 : 0) - (apresMidi ? 1 : 0);
      if (valeurs.RetientViolations() && (dLibre > 0 || hLibre > 0))
        for (int q = 0; q < g.PlacesParJour; ++q) {
          const std::int32_t s = j * g.PlacesParJour + q;
          if (c.EstPlaceEvaluee(s)) valeurs.NoterViolationPotentielle(Hebdo::Seule(i), s);
        }
    }
  });
  TContrainteIndirecteCours::RendreValeursIntermediaires(valeurs, semaines);
}

// Half-days worked

bool TContrainteMaxDemiJourneesTravaillees::EstActive(TSemaines semaines) const {
  if (!TContrainteIndirecteCours::EstActive(semaines) || !EstProfesseur()) return false;
  const TLimitesProfesseur& l = Limites();
  return l.TravailEnDemiJournee || l.MaxMatinsTravailles != 8 || l.MaxApresMidisTravailles != 8;
}

void TContrainteMaxDemiJourneesTravaillees::RendreValeursIntermediaires(TValeursPlaces& valeurs,
                                                                        TSemaines semaines) {
  const TContexteContraintesCours& c = ContexteCours();
  const TParametresRegles& p = c.Modele().Parametres;
  const TGeometrie& g = c.Geometrie;
  Violable.PorteeSemaine(g);
  const TLimitesProfesseur& l = Limites();
  const int raison = c.RaisonEffective(13);
  const int jours = NombreJours();
  const std::int32_t maxMatins = l.MaxMatinsTravailles;
  const std::int32_t maxApresMidis = l.MaxApresMidisTravailles;
  Hebdo::PourChaque(raison != 0 ? semaines & Semaines_ : 0, [&](int i) {
    std::int32_t matins = 0;
    std::int32_t apresMidis = 0;
    std::int32_t midis = 0;
    bool journeePleine = false;
    for (int x = 0; x < jours; ++x) {
      const bool mx = Hebdo::Contient(Matin_[static_cast<std::size_t>(x)], i);
      const bool ax = Hebdo::Contient(ApresMidi_[static_cast<std::size_t>(x)], i);
      if (mx) ++matins;
      if (ax) ++apresMidis;
      if (!mx && !ax && Hebdo::Contient(MiJournee_[static_cast<std::size_t>(x)], i)) ++midis;
      journeePleine = journeePleine || (mx && ax);
    }
    const std::int32_t total = matins + apresMidis + midis;
    if (!l.TravailEnDemiJournee && matins < maxMatins && apresMidis < maxApresMidis &&
        total < maxMatins + maxApresMidis)
      return;
    for (int j = 0; j < jours; ++j) {
      if (!c.EstJourEvalue(j)) continue;
      const auto x = static_cast<std::size_t>(j);
      const bool mj = Hebdo::Contient(Matin_[x], i);
      const bool aj = Hebdo::Contient(ApresMidi_[x], i);
      if (mj && aj) continue;
      const bool lj = Hebdo::Contient(MiJournee_[x], i);
      for (int q = 0; q < g.PlacesParJour; ++q) {
        const std::int32_t s = j * g.PlacesParJour + q;
        if (!c.EstPlaceEvaluee(s) || PasseeSous(j, q, i)) continue;
        const bool nouveauMatin = !mj && q < p.DebutDemiPension;
        const bool nouvelApresMidi = !aj && q + c.Duree > p.FinDemiPension;
        const bool nouveauMidi = !mj && !aj && !lj && !nouveauMatin && !nouvelApresMidi;
        if (!nouveauMatin && !nouvelApresMidi && !nouveauMidi) continue;
        std::int32_t excesMatins =
            nouveauMatin && matins >= maxMatins ? matins - maxMatins + 1 : 0;
        std::int32_t excesApresMidis =
            nouvelApresMidi && apresMidis >= maxApresMidis ? apresMidis - maxApresMidis + 1 : 0;
        std::int32_t journeesPleines = 0;
        if (l.TravailEnDemiJournee) {
          // Working by halves: a new half on a day whose other half is worked.
          if (nouveauMatin && aj) {
            excesMatins = excesMatins > 0 ? excesMatins + 1 : 1;
            ++journeesPleines;
          }
          if (nouvelApresMidi && mj) {
            excesApresMidis = excesApresMidis > 0 ? excesApresMidis + 1 : 1;
            ++journeesPleines;
          }
        }
        const std::int32_t excesTotal = nouveauMidi && total >= maxMatins + maxApresMidis
                                            ? total - (maxMatins + maxApresMidis) + 1
                                            : 0;
        if (excesMatins > 0 || excesApresMidis > 0 || excesTotal > 0 || journeesPleines > 0) {
          // How far the course passes the limits there: a relaxation weighs it.
          Violable.DefinirExcedents({excesMatins, excesApresMidis, excesTotal, journeesPleines});
          valeurs.Interdire(i, s, {}, true, true, raison);
        }
      }
    }
    // The week passes its limits already: wherever the course goes it takes
    // part in that violation.
    if (valeurs.RetientViolations() &&
        (matins > maxMatins || apresMidis > maxApresMidis ||
         (journeePleine && l.TravailEnDemiJournee)))
      for (int j = 0; j < jours; ++j) {
        if (!c.EstJourEvalue(j)) continue;
        for (int q = 0; q < g.PlacesParJour; ++q) {
          const std::int32_t s = j * g.PlacesParJour + q;
          if (c.EstPlaceEvaluee(s)) valeurs.NoterViolationPotentielle(Hebdo::Seule(i), s);
        }
      }
  });
  TContrainteIndirecteCours::RendreValeursIntermediaires(valeurs, semaines);
}

}  // namespace zem
