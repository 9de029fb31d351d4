/*
 * Gives each link of a room group a room by repeated passes over the priority resources, then over
 * the links without one. Chercher first lays out which links belong to the same half-day and
 * counts who holds which room at each place and week. Each pass then tries one room for a whole
 * half-day, one per unbroken block, and finally one per link, where other links may be evicted.
 * The weeks being solved are passed by reference and only shrink, so a week lost by one link is
 * lost for those handled after it. The current answer lives in the inherited substitutes, and the
 * occupation counts must follow each change made to them.
 */
#include "solver/control/WinRepartiteurSalles.h"

#include <algorithm>

namespace zem {

TSolutionRepartition::TSolutionRepartition(TDonneesRepartition donnees)
    : TSubstitutionRessources(Hebdo::Annee), Donnees_(std::move(donnees)) {
  // The links to allocate must come first: EstFixe tells the two kinds apart by index alone, and
  // NombreALier_ is read before the fixed ones are appended.
  Liens_ = Donnees_.ALier;
  NombreALier_ = Liens_.size();
  Liens_.insert(Liens_.end(), Donnees_.Fixes.begin(), Donnees_.Fixes.end());
  for (std::size_t i = 0; i < Liens_.size(); ++i) IndiceDuLien_.emplace(Liens_[i].Lien, i);
  // A link whose own room is already the group needs no substitute, because EstAAffecter also
  // counts a link that is not fixed and has no substitute as waiting for a room.
  for (std::size_t i = 0; i < NombreALier_; ++i)
    if (Liens_[i].Salle != Donnees_.Groupe)
      DefinirSubstitut(Liens_[i].Lien, Liens_[i].Semaines, Donnees_.Groupe);
}

std::uint32_t TSolutionRepartition::RessourceAssociee(std::uint32_t lien) const {
  const auto i = IndiceDuLien_.find(lien);
  return i == IndiceDuLien_.end() ? 0 : Liens_[i->second].Professeur;
}

void TSolutionRepartition::AssocierRessource(std::uint32_t lien, std::uint32_t ressource) {
  if (const auto i = IndiceDuLien_.find(lien); i != IndiceDuLien_.end())
    Liens_[i->second].Professeur = ressource;
}

// The floor of 1 matters to CalculerConflits, which calls a room full when its count reaches this
// number: with 0, an empty room would be full.
std::int32_t TSolutionRepartition::Occurrences(std::uint32_t salle) const {
  const auto i = Donnees_.Salles.find(salle);
  return i == Donnees_.Salles.end() ? 1 : std::max(1, i->second.Occurrences);
}

// The room the link holds in a week: its substitute, else its own room.
std::uint32_t TSolutionRepartition::SalleDeLaSemaine(std::size_t i, int semaine) const {
  const std::int32_t s = Substitut(L(i).Lien, Hebdo::Seule(semaine));
  return s > 0 ? static_cast<std::uint32_t>(s) : L(i).Salle;
}

// Two different week kinds other than 2 never meet, so 0 and 1 can use the same room at the same
// place, while 2 meets both.
bool TSolutionRepartition::Compatibles(std::uint8_t a, std::uint8_t b) {
  constexpr std::uint8_t ChaqueSemaine = 2;
  return a == ChaqueSemaine || b == ChaqueSemaine || a == b;
}

// Looks up without creating entries, because EvaluerSalles takes the mere presence of a link in
// Interdites_ as the sign that it has already lost a room.
TSemaines TSolutionRepartition::Interdites(std::size_t i, std::uint32_t salle) const {
  const auto l = Interdites_.find(i);
  if (l == Interdites_.end()) return 0;
  const auto s = l->second.find(salle);
  return s == l->second.end() ? 0 : s->second;
}

// A resource that is not in the list gets the size of the list as its rank, which Liberer tests
// for as "unranked".
std::size_t TSolutionRepartition::RangPrioritaire(std::uint32_t ressource) const {
  const auto& p = Donnees_.RessourcesPrioritaires;
  return static_cast<std::size_t>(std::find(p.begin(), p.end(), ressource) - p.begin());
}

// ---- Courses that should share a room

void TSolutionRepartition::AjouterLienSolidaire(std::size_t i, bool creer) {
  // Files a link either in the sorted list without priority or in the half-day record of its
  // resource. With creer false, a link joins only a half-day that already holds links, so fixed
  // links never open a record of their own.
  const TLienRepartition& l = L(i);
  if (l.Prioritaire == SansPriorite) {
    if (!std::ranges::binary_search(SansPriorite_, i))
      SansPriorite_.insert(std::ranges::upper_bound(SansPriorite_, i), i);
    return;
  }
  const std::int32_t d = Donnees_.PlacesParJour;
  if (d <= 0 || l.Place < 0) return;
  const std::int32_t q = l.Place % d;
  // One record per half-day of the grid's week, however many days it has.
  const std::size_t h = static_cast<std::size_t>(
      2 * (l.Place / d) +
      (q >= Donnees_.FinMatin && q + l.Duree >= Donnees_.DebutApresMidi ? 1 : 0));
  auto r = Solidaires_.find(l.Prioritaire);
  if (r == Solidaires_.end()) {
    if (!creer) return;
    r = Solidaires_
            .emplace(l.Prioritaire, std::vector<TDemiJournee>(static_cast<std::size_t>(
                                        2 * std::max(Donnees_.JoursParSemaine, (l.Place / d) + 1))))
            .first;
  }
  if (h >= r->second.size()) {
    if (!creer) return;
    r->second.resize(h + 1);
  }
  TDemiJournee& dj = r->second[h];
  if (dj.Liens.empty() && !creer) return;
  dj.Liens.push_back(i);
  dj.Places.resize(static_cast<std::size_t>(d), false);
  for (std::int32_t p = q; p < q + l.Duree && p < d; ++p) {
    dj.Places[static_cast<std::size_t>(p)] = true;
    // A break at position p falls just before place p, so a course starting there does not
    // straddle it. For q = 3 and length 2, a break at 4 is straddled and a break at 3 is not.
    if (p == q) continue;
    for (std::size_t k = 0; k < 2; ++k)
      if (Donnees_.RecreationActive[k] && p == Donnees_.PositionRecreation[k])
        dj.RecreationChevauchee = true;
  }
}

void TSolutionRepartition::ConstruireSolidaires(TSemaines semaines) {
  // Index order puts the links to allocate first, so the records that fixed links may join are
  // already open when their turn comes.
  for (std::size_t i = 0; i < Liens_.size(); ++i) AjouterLienSolidaire(i, !EstFixe(i));
  const std::int32_t d = Donnees_.PlacesParJour;
  for (auto& [ressource, demiJournees] : Solidaires_) {
    for (std::size_t h = 0; h < demiJournees.size(); ++h) {
      TDemiJournee& dj = demiJournees[h];
      if (dj.Liens.empty()) continue;
      const std::size_t parite = h % 2;
      // When a course runs across the break, splitting there would leave that course in neither
      // half, so the run of places is kept whole.
      const std::int32_t b = Donnees_.RecreationActive[parite] && !dj.RecreationChevauchee
                                 ? Donnees_.PositionRecreation[parite]
                                 : -1;
      // A link enters the block only if it lies wholly between the two bounds and meets the weeks
      // asked.
      auto bloc = [&](std::int32_t debut, std::int32_t fin) {
        std::vector<std::size_t> liens;
        for (const std::size_t i : dj.Liens) {
          const std::int32_t q = L(i).Place % d;
          if ((L(i).Semaines & semaines) != 0 && q >= debut && q + L(i).Duree - 1 <= fin)
            liens.push_back(i);
        }
        dj.Blocs.push_back(std::move(liens));
      };
      for (std::int32_t p = 0; p < d;) {
        if (!dj.Places[static_cast<std::size_t>(p)]) {
          ++p;
          continue;
        }
        std::int32_t fin = p;
        while (fin + 1 < d && dj.Places[static_cast<std::size_t>(fin + 1)]) ++fin;
        // With places 0 to 3 occupied and the break at 2, the blocks are 0-1 and 2-3. A break at
        // the first place of the run splits nothing.
        if (b > p && b <= fin) {
          bloc(p, b - 1);
          bloc(b, fin);
        } else {
          bloc(p, fin);
        }
        p = fin + 1;
      }
    }
  }
}

// ---- Occupation

void TSolutionRepartition::CompterOccupation(std::size_t i, TSemaines semaines, int delta,
                                             bool fixe) {
  // Reads the room from the current substitutes, so the caller has to add after setting a
  // substitute and subtract before replacing it. Places outside the week's grid are ignored.
  const TLienRepartition& l = L(i);
  const std::int32_t places = static_cast<std::int32_t>(Occupation_.size());
  Hebdo::PourChaque(semaines & l.Semaines & Hebdo::Annee, [&](int w) {
    const std::uint32_t salle = SalleDeLaSemaine(i, w);
    // A link still on the group holds no real room yet, and counting it would make the group look
    // like an occupied room.
    if (salle == Donnees_.Groupe) return;
    for (std::int32_t p = l.Place; p < l.Place + l.Duree; ++p) {
      if (p < 0 || p >= places) continue;
      // The room and every group enclosing it below the one allocated.
      std::uint32_t r = salle;
      // Sub-groups have occurrences of their own, so a room inside a sub-group adds one to both.
      // The climb stops at the allocated group, and the bound of 64 ends it if the parents form a
      // loop.
      for (int garde = 0; r != 0 && r != Donnees_.Groupe && garde < 64; ++garde) {
        Occupation_[static_cast<std::size_t>(p)][r][static_cast<std::size_t>(w)] += delta;
        if (fixe) OccupationFixe_[static_cast<std::size_t>(p)][r] |= Hebdo::Seule(w);
        const auto s = Donnees_.Salles.find(r);
        r = s == Donnees_.Salles.end() ? 0 : s->second.GroupeParent;
      }
    }
  });
  ConflitsPerimes_ = true;
}

// Starts a search with no forbidden rooms and recounts from the substitutes in place, so rooms
// given by an earlier search still count as occupied.
void TSolutionRepartition::InitialiserOccupation(TSemaines semaines) {
  Interdites_.clear();
  const std::size_t places =
      static_cast<std::size_t>(std::max(0, Donnees_.PlacesParJour * Donnees_.JoursParSemaine));
  Occupation_.assign(places, {});
  OccupationFixe_.assign(places, {});
  for (std::size_t i = 0; i < Liens_.size(); ++i) CompterOccupation(i, semaines, +1, EstFixe(i));
}

// For each link to allocate, notes the weeks in which a room is full at one or more of the link's
// places. The count includes the link itself when it already holds the room. Fixed links get no
// entry as keys, though their occupation is counted.
void TSolutionRepartition::CalculerConflits() {
  Conflits_.clear();
  for (std::size_t i = 0; i < NombreALier_; ++i) {
    const TLienRepartition& l = L(i);
    for (std::int32_t p = l.Place; p < l.Place + l.Duree; ++p) {
      if (p < 0 || p >= static_cast<std::int32_t>(Occupation_.size())) continue;
      for (const auto& [salle, compteurs] : Occupation_[static_cast<std::size_t>(p)]) {
        const std::int32_t n = Occurrences(salle);
        TSemaines pleines = 0;
        Hebdo::PourChaque(l.Semaines & Hebdo::Annee, [&, &compteurs = compteurs](int w) {
          if (compteurs[static_cast<std::size_t>(w)] >= n) pleines |= Hebdo::Seule(w);
        });
        Conflits_[salle][i] |= pleines;
      }
    }
  }
  ConflitsPerimes_ = false;
}

// ---- Evaluation and choice

void TSolutionRepartition::EvaluerSalles(std::size_t i, TSemaines w,
                                         std::vector<TValeursSalle>& valeurs) {
  // Adds one link's constraints to values that may already carry those of other links; weeks are
  // only removed from Libres and added to Bloquees, so what remains suits all the links evaluated
  // so far.
  const TLienRepartition& l = L(i);
  const std::int32_t s = Substitut(l.Lien, w);
  for (std::size_t k = 0; k < Donnees_.Candidates.size(); ++k) {
    const std::uint32_t r = Donnees_.Candidates[k];
    TValeursSalle& v = valeurs[k];
    v.Bloquees |= w & Interdites(i, r);
    // A fixed link cannot move, so a list containing one can share only the room that link already
    // has.
    if (EstFixe(i) && r != l.Salle) v.Bloquees |= w;
    v.Libres &= ~v.Bloquees;
    // A link that already holds a real room rules out the other candidates on these weeks; the
    // group as substitute, or no substitute, rules out none.
    if (s != 0 && static_cast<std::uint32_t>(s) != Donnees_.Groupe &&
        (s < 0 || static_cast<std::uint32_t>(s) != r))
      v.Libres &= ~w;
    const bool multiple = Occurrences(r) > 1;
    // The weeks fixed links hold the room at the link's places.
    TSemaines fixes = 0;
    for (std::int32_t p = l.Place; p < l.Place + l.Duree; ++p) {
      if (p < 0 || p >= static_cast<std::int32_t>(OccupationFixe_.size())) continue;
      const auto& f = OccupationFixe_[static_cast<std::size_t>(p)];
      if (const auto x = f.find(r); x != f.end()) fixes |= x->second;
    }
    const auto conflits = Conflits_.find(r);
    if (conflits == Conflits_.end()) continue;
    for (const auto& [autre, semaines] : conflits->second) {
      const TSemaines x = w & semaines;
      if (x == 0) continue;
      if (autre == i) {
        v.Libres &= ~x;
        // A single room full on weeks a fixed link holds it cannot be freed;
        // a room of several occurrences can still offer the others.
        v.Bloquees |= multiple ? (w & fixes) : (x & fixes);
      } else if (Interdites_.contains(autre)) {
        // Each week the room is also full for a link that has already been evicted counts one,
        // which steers the choice away from rooms such links are short of.
        v.Penalite += Hebdo::Nombre(x);
      }
    }
  }
  // Unless weeks are independent, a week is kept only with its twin. If 3 and 4 are twins, both
  // asked and only 3 is free, 3 is dropped too; if 4 is not asked, 3 stays. Testing against the
  // copy keeps the result independent of the order of the weeks.
  if (!Independantes_) {
    for (TValeursSalle& v : valeurs) {
      const TSemaines libres = v.Libres;
      Hebdo::PourChaque(w & libres, [&](int semaine) {
        const int t = Donnees_.Jumelles[static_cast<std::size_t>(semaine)];
        if (t != 0 && Hebdo::Contient(w, t) && !Hebdo::Contient(libres, t))
          v.Libres &= ~Hebdo::Seule(semaine);
      });
    }
  }
}

TSolutionRepartition::TChoix TSolutionRepartition::ChoisirSalle(
    const std::vector<TValeursSalle>& valeurs) const {
  // Compares in turn the most free weeks, the fewest blocked weeks, the lowest penalty and the
  // greatest proximity. Ten free weeks with none blocked beat ten free with two blocked, whatever
  // the penalty. A full tie keeps the earlier candidate, hence the priority order. Without
  // candidates the choice is room 0 with no weeks.
  TChoix choix;
  std::size_t meilleur = valeurs.size();
  for (std::size_t k = 0; k < valeurs.size(); ++k) {
    if (meilleur == valeurs.size()) {
      meilleur = k;
      continue;
    }
    const TValeursSalle& a = valeurs[k];
    const TValeursSalle& b = valeurs[meilleur];
    const int libresA = Hebdo::Nombre(a.Libres), libresB = Hebdo::Nombre(b.Libres);
    const int bloqueesA = Hebdo::Nombre(a.Bloquees), bloqueesB = Hebdo::Nombre(b.Bloquees);
    bool mieux = false;
    if (libresA != libresB) {
      mieux = libresA > libresB;
    } else if (bloqueesA != bloqueesB) {
      mieux = bloqueesA < bloqueesB;
    } else if (a.Penalite != b.Penalite) {
      mieux = a.Penalite < b.Penalite;
    } else {
      mieux = a.Proximite > b.Proximite;
    }
    if (mieux) meilleur = k;
  }
  if (meilleur < valeurs.size()) choix = {Donnees_.Candidates[meilleur], valeurs[meilleur].Libres};
  return choix;
}

TSolutionRepartition::TChoix TSolutionRepartition::EvaluerSallesListe(
    const std::vector<std::size_t>& liste, TSemaines w) {
  // Conflicts go stale with each change of occupation, so they are refreshed here before being
  // read.
  if (ConflitsPerimes_) CalculerConflits();
  std::vector<TValeursSalle> valeurs(Donnees_.Candidates.size(), TValeursSalle{0, w, 0, 0});
  for (const std::size_t i : liste)
    if (const TSemaines x = w & L(i).Semaines; x != 0) EvaluerSalles(i, x, valeurs);
  return ChoisirSalle(valeurs);
}

TSolutionRepartition::TChoix TSolutionRepartition::EvaluerSallesLien(std::size_t i, TSemaines w) {
  if (ConflitsPerimes_) CalculerConflits();
  const TLienRepartition& l = L(i);
  const TSemaines x = w & l.Semaines;
  std::vector<TValeursSalle> valeurs(Donnees_.Candidates.size(), TValeursSalle{0, x, 0, 0});
  EvaluerSalles(i, x, valeurs);
  // Near the rooms the same teacher or class already holds in the half-day.
  const auto r = Solidaires_.find(l.Prioritaire);
  if (l.Prioritaire != SansPriorite && r != Solidaires_.end()) {
    const std::int32_t d = Donnees_.PlacesParJour;
    for (const TDemiJournee& dj : r->second) {
      if (std::ranges::find(dj.Liens, i) == dj.Liens.end()) continue;
      const std::int32_t q0 = l.Place % d, d0 = l.Duree;
      for (const std::size_t j : dj.Liens) {
        if (j == i) continue;
        const TLienRepartition& l3 = L(j);
        // No substitute on these weeks means the neighbour is in its own room. A neighbour still
        // on the group, or in a week kind that never meets this link's, gives no hint.
        std::int32_t s3 = Substitut(l3.Lien, x & l3.Semaines);
        if (s3 == 0) s3 = static_cast<std::int32_t>(l3.Salle);
        if (s3 < 0 || static_cast<std::uint32_t>(s3) == Donnees_.Groupe ||
            !Compatibles(l.Periode, l3.Periode))
          continue;
        const std::int32_t q3 = l3.Place % d, d3 = l3.Duree;
        // The gap in places between the two courses, or a full day when they overlap, which
        // cancels the bonus. With d = 10, a link at 4 of length 2 and a neighbour at 1 of length 2
        // leave a gap of 1, worth 9; adjacent courses are worth 10.
        std::int32_t g = 0;
        if (q3 < q0 + d0) {
          g = q0 < q3 + d3 ? d : q0 - q3 - d3;
        } else {
          g = q3 - q0 - d0;
        }
        for (std::size_t k = 0; k < Donnees_.Candidates.size(); ++k)
          if (Donnees_.Candidates[k] == static_cast<std::uint32_t>(s3))
            valeurs[k].Proximite += d - g;
      }
      // A link is filed in a single half-day, so the other records need no look.
      break;
    }
  }
  return ChoisirSalle(valeurs);
}

// ---- Giving rooms

TSemaines TSolutionRepartition::RestreindreSemaines(std::size_t i, TSemaines w,
                                                    TSemaines possibles) const {
  // Weeks the link does not have are no obstacle and stay in the result. A missing week takes its
  // whole period with it: from weeks 1 to 6 with 4 missing and a period of 4 to 6, weeks 1 to 3
  // remain.
  if (possibles == 0) return 0;
  const TSemaines e = (w & ~possibles) & L(i).Semaines;
  if (e == 0) return w;
  const TSemaines periodes = Donnees_.Periodes ? Donnees_.Periodes(L(i), e) | e : e;
  const TSemaines resultat = w & ~periodes;
  constexpr std::uint8_t ChaqueSemaine = 2;
  // For an every-week link with independent weeks, losing everything to the periods is avoided by
  // dropping only the missing weeks. If one period covered weeks 1 to 6 and 4 were missing, 1, 2,
  // 3, 5 and 6 would remain.
  if (Independantes_ && L(i).Periode == ChaqueSemaine && resultat == 0) return w & ~e;
  return resultat;
}

void TSolutionRepartition::Attribuer(std::size_t i, std::uint32_t salle, TSemaines semaines) {
  // The substitute is set first because CompterOccupation counts the room it finds there.
  DefinirSubstitut(L(i).Lien, semaines, salle);
  CompterOccupation(i, semaines, +1, false);
}

void TSolutionRepartition::Retirer(std::size_t i, std::uint32_t salle, TSemaines semaines) {
  const TSemaines z = semaines & SemainesDuSubstitut(L(i).Lien, salle);
  // Subtracted while the substitute still names the room; once the link is back on the group,
  // CompterOccupation would skip it and the old count would stay.
  CompterOccupation(i, z, -1, false);
  DefinirSubstitut(L(i).Lien, z, Donnees_.Groupe);
  // Forbidding the room on these weeks stops the evicted link from taking it back, without which
  // two links could evict each other pass after pass.
  Interdites_[i][salle] |= z;
}

// Called when the chosen room has no free week: evicts links to make some. The weeks obtained come
// back in choix.Semaines. The returned flag is separate: false with weeks left still lets
// AffecterLien give the room, but makes the current attempt fail so that the evicted links are
// taken up again.
bool TSolutionRepartition::Liberer(std::size_t i, TSemaines w, TChoix& choix) {
  const TLienRepartition& l = L(i);
  const std::uint32_t r = choix.Salle;
  const TSemaines interdites = Interdites(i, r);
  const TSemaines x = w & l.Semaines;
  choix.Semaines = x & ~interdites;
  const bool multiple = Occurrences(r) > 1;
  const std::size_t duree = static_cast<std::size_t>(std::max(1, l.Duree));
  // Multi-occurrence room: the weeks it is full at each place of the link.
  std::vector<TSemaines> pleines(duree, 0);
  if (multiple) {
    for (std::size_t j = 0; j < duree; ++j) {
      const std::int32_t p = l.Place + static_cast<std::int32_t>(j);
      if (p < 0 || p >= static_cast<std::int32_t>(Occupation_.size())) continue;
      const auto& o = Occupation_[static_cast<std::size_t>(p)];
      const auto c = o.find(r);
      if (c == o.end()) continue;
      Hebdo::PourChaque(x & Hebdo::Annee, [&](int s) {
        if (c->second[static_cast<std::size_t>(s)] >= Occurrences(r)) pleines[j] |= Hebdo::Seule(s);
      });
    }
  }
  std::vector<std::size_t> retires;
  // The weeks each other link holds the room at each place of this one.
  std::map<std::size_t, std::vector<TSemaines>> occupants;
  for (std::size_t j = 0; j < NombreALier_; ++j) {
    if (j == i) continue;
    const TLienRepartition& l2 = L(j);
    if (l2.Place >= l.Place + l.Duree || l.Place >= l2.Place + l2.Duree) continue;
    if (!Compatibles(l.Periode, l2.Periode)) continue;
    const TSemaines y = x & l2.Semaines;
    TSemaines dans = 0;
    Hebdo::PourChaque(y & Hebdo::Annee, [&](int s) {
      if (SalleDeLaSemaine(j, s) == r) dans |= Hebdo::Seule(s);
    });
    if (dans == 0) continue;
    if (!multiple) {
      // Weeks on which this link may not have the room are left to their holder, since evicting it
      // there would gain nothing.
      if (const TSemaines z = dans & ~interdites; z != 0) {
        Retirer(j, r, z);
        retires.push_back(j);
      }
    } else {
      // Weeks by offset within this link: for a link at 10 of length 3 and another at 11 of length
      // 1, only offset 1 receives the other's weeks.
      std::vector<TSemaines> q(duree, 0);
      for (std::size_t o = 0; o < duree; ++o) {
        const std::int32_t p = l.Place + static_cast<std::int32_t>(o);
        if (p >= l2.Place && p < l2.Place + l2.Duree) q[o] = dans;
      }
      occupants.emplace(j, std::move(q));
    }
  }
  if (multiple) {
    bool fait = false;
    // One link freeing every full week, the lowest in priority first.
    for (auto o = occupants.rbegin(); o != occupants.rend() && !fait; ++o) {
      bool couvre = true;
      TSemaines z = 0;
      for (std::size_t j = 0; j < duree; ++j) {
        // One full week that this occupant does not hold at that place is enough to disqualify it
        // as the single link to evict.
        if ((pleines[j] & ~interdites & ~o->second[j]) != 0) couvre = false;
        z |= pleines[j];
      }
      z &= ~interdites;
      if (couvre && z != 0) {
        Retirer(o->first, r, z);
        retires.push_back(o->first);
        fait = true;
      }
    }
    // Else just enough links to free every full week.
    if (!fait) {
      for (auto o = occupants.rbegin(); o != occupants.rend(); ++o) {
        TSemaines z = 0;
        for (std::size_t j = 0; j < duree; ++j) z |= pleines[j] & o->second[j];
        z &= ~interdites;
        if (z == 0) continue;
        Retirer(o->first, r, z);
        retires.push_back(o->first);
        // A room at its limit needs just one occupant fewer, so a week this link gave up is no
        // longer full at that place and the next occupants are spared.
        for (std::size_t j = 0; j < duree; ++j) pleines[j] &= ~o->second[j];
      }
    }
    for (const TSemaines p : pleines) choix.Semaines &= ~p;
  }
  if (retires.empty()) choix.Semaines = 0;
  if (choix.Semaines == 0) return false;
  if (retires.empty()) return true;
  if (l.Prioritaire == SansPriorite) return false;
  const std::size_t rang = RangPrioritaire(l.Prioritaire);
  const std::size_t n = Donnees_.RessourcesPrioritaires.size();
  for (const std::size_t j : retires) {
    const std::size_t autre = RangPrioritaire(L(j).Prioritaire);
    // An evicted link ranked after this one is still to come in the pass; one of equal or better
    // rank may already have been passed, so the pass must be run again. With rank 1, evicting rank
    // 2 is accepted and evicting rank 0 is not.
    if (rang < n && autre < n && autre <= rang) return false;
  }
  return true;
}

bool TSolutionRepartition::AffecterLien(std::size_t i, TChoix& choix, TSemaines& w) {
  ++Affectations;
  // The exception leaves the search midway: the substitutes given so far stay in place.
  if (Hote != nullptr && Hote->InterruptionDemandee()) throw EInterruptionRepartition();
  bool resultat = true;
  const TSemaines x = w & L(i).Semaines;
  if (x == 0) return true;
  if (choix.Semaines == 0) {
    resultat = Liberer(i, w, choix);
    if (choix.Semaines == 0) {
      // No room can be had even by evicting, so the weeks are emptied and Chercher ends with none.
      w = 0;
      return resultat;
    }
  }
  w = RestreindreSemaines(i, w, choix.Semaines);
  if (w == 0) return false;
  // The weeks have just been narrowed for the links that follow too; this link takes the room only
  // on those of its own that remain.
  if ((x & w) != 0) Attribuer(i, choix.Salle, x & w);
  return resultat;
}

bool TSolutionRepartition::EstAAffecter(std::size_t i, TSemaines w) const {
  const TSemaines x = w & L(i).Semaines;
  if (x == 0) return false;
  const std::int32_t s = Substitut(L(i).Lien, x);
  // A negative substitute counts as nothing left to allocate.
  return (s > 0 && static_cast<std::uint32_t>(s) == Donnees_.Groupe) || (s == 0 && !EstFixe(i));
}

bool TSolutionRepartition::AffecterListe(const std::vector<std::size_t>& liste, TSemaines& w) {
  TChoix choix = EvaluerSallesListe(liste, w);
  // A dry run on a copy: the room is given only if some week survives for all the links together.
  // On failure here neither the weeks nor the substitutes have changed, so the caller can fall
  // back to smaller blocks. A choice without free weeks also stops here, so a shared room never
  // evicts anyone.
  TSemaines v = w;
  for (const std::size_t i : liste) {
    if (v == 0) break;
    if (!EstFixe(i)) v &= RestreindreSemaines(i, w, choix.Semaines);
  }
  if (v == 0) return false;
  for (const std::size_t i : liste)
    if (!EstFixe(i) && !AffecterLien(i, choix, w)) return false;
  return true;
}

bool TSolutionRepartition::AffecterChacun(const std::vector<std::size_t>& liste, TSemaines& w) {
  for (const std::size_t i : liste) {
    // Links that kept their room from an earlier pass are skipped, so a new pass mostly deals with
    // those evicted since. A failure midway keeps the rooms already given.
    if (!EstAAffecter(i, w)) continue;
    TChoix choix = EvaluerSallesLien(i, w & L(i).Semaines);
    if (!AffecterLien(i, choix, w)) return false;
  }
  return true;
}

TSemaines TSolutionRepartition::Chercher(TSemaines semaines, bool independantes) {
  TSemaines resolues = semaines;
  Independantes_ = independantes;
  // Done once per object: building again would append the same links and blocks a second time.
  if (!Prepare_) ConstruireSolidaires(semaines);
  Prepare_ = true;
  InitialiserOccupation(semaines);
  // Holds the weeks as they stood when the pass began, while resolues shrinks during it.
  TSemaines w = semaines;
  // A failed pass empties the weeks or forbids a room to a link on some
  // weeks for good: the passes come to an end. The bound only makes sure.
  const std::size_t passes = (Liens_.size() + 1) * (Donnees_.Candidates.size() + 1) * 53 + 2;
  for (std::size_t passe = 0; passe < passes; ++passe) {
    bool reussie = true;
    for (const std::uint32_t r : Donnees_.RessourcesPrioritaires) {
      const auto s = Solidaires_.find(r);
      if (s == Solidaires_.end()) continue;
      for (TDemiJournee& dj : s->second) {
        if (dj.Liens.empty() ||
            std::ranges::none_of(dj.Liens, [&](std::size_t i) { return EstAAffecter(i, w); }))
          continue;
        if (AffecterListe(dj.Liens, resolues)) continue;
        bool bloc = true;
        // Each block first tries a single room, then a room per link. The first block to fail both
        // ends the pass.
        for (const auto& b : dj.Blocs) {
          if (AffecterListe(b, resolues) || AffecterChacun(b, resolues)) continue;
          bloc = false;
          break;
        }
        if (!bloc) {
          reussie = false;
          break;
        }
      }
      if (!reussie) break;
    }
    // Links without a priority resource come last and take what the others left. The weeks are
    // returned only from a pass in which no step failed.
    if (reussie && (SansPriorite_.empty() || AffecterChacun(SansPriorite_, resolues)))
      return resolues;
    if (resolues == 0) return 0;
    w = resolues;
  }
  return 0;
}

}  // namespace zem
