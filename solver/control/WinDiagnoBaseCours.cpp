// The calculation assistant's check of each course's start places, and the
// sets of days that a subject pair kept off two days in a row can use.

#include <algorithm>
#include <functional>
#include <utility>

#include "solver/control/WinDiagnoBase.h"

namespace zem {

// ---------------------------------------------------------------------------
// Sets of days without two days in a row.

TCombi2Jours::TCombi2Jours(const std::array<bool, 7>& joursOuvres, int nombreJours) {
  // Rang_ turns a calendar day into its rank among the open days, or -1. With days 0, 1, 3 and 4
  // open and nombreJours at 4, the ranks are 0, 1, -1, 2, 3, -1, -1.
  int k = 0;
  for (std::size_t d = 0; d < Rang_.size(); ++d) {
    // A grid day must fit a bit of the byte of a set, and the grid's own
    // count of days bounds the ranks.
    Rang_[d] = joursOuvres[d] && k < std::min(nombreJours, 8) ? k++ : -1;
  }
  // With days 0 to 4 open, the walk keeps four sets: {0,2,4}, {0,3}, {1,3} and {1,4}. The counters
  // can be sized only after it, as they run parallel to the sets.
  Parcourir(0, 0, 0);
  Compteurs_.assign(Combinaisons_.size(), 0);
}

// Walks the seven calendar days, branching on each day that may be taken. Two masks go down
// together: ensemble holds ranks, the form that is stored, and pris holds calendar days, the form
// in which neighbours are tested. Days 1 and 3 with day 2 closed have neighbouring ranks but may
// still go together.
void TCombi2Jours::Parcourir(int jour, std::uint8_t ensemble, std::uint8_t pris) {
  if (jour == 7) {
    Garder(ensemble);
    return;
  }
  const int rang = Rang_[static_cast<std::size_t>(jour)];
  if (rang < 0) {
    Parcourir(jour + 1, ensemble, pris);
    return;
  }
  const bool veillePrise = jour > 0 && (pris & (1u << (jour - 1))) != 0;
  // The week is treated as a circle: day 6 also touches day 0, which the test of the day before
  // cannot see.
  const bool lundiPris = jour == 6 && (pris & 1u) != 0;
  if (veillePrise || lundiPris) {
    Parcourir(jour + 1, ensemble, pris);
    return;
  }
  // The branch that takes the day goes first, so a larger set reaches Garder before the sets it
  // contains, and those are then dropped.
  Parcourir(jour + 1, static_cast<std::uint8_t>(ensemble | (1u << rang)),
            static_cast<std::uint8_t>(pris | (1u << jour)));
  Parcourir(jour + 1, ensemble, pris);
}

// Keeps only sets that no other kept set contains, since a smaller one could never count more than
// the larger. The empty set is refused, so with no open day the list stays empty.
void TCombi2Jours::Garder(std::uint8_t ensemble) {
  if (ensemble == 0) return;
  for (std::uint8_t& garde : Combinaisons_) {
    if ((ensemble & ~garde) == 0) return;
    if ((garde & ~ensemble) == 0) {
      garde = ensemble;
      return;
    }
  }
  Combinaisons_.push_back(ensemble);
}

// Clears the counts but leaves the sets, so one object can serve several counts in turn.
void TCombi2Jours::Vider() {
  std::fill(Compteurs_.begin(), Compteurs_.end(), 0u);
  Maximum_ = 0;
}

// Adds the quantity to every set holding this day, where jour is a rank and not a calendar day.
// With the sets {0,2,4}, {0,3}, {1,3} and {1,4}, adding 2 on day 0 and then 3 on day 2 brings the
// first set, and Maximum_, to 5. The result tells whether the maximum rose; equalling it does not
// count.
bool TCombi2Jours::Ajouter(int jour, std::uint32_t quantite) {
  if (jour < 0 || jour >= 8) return false;
  bool nouveau = false;
  for (std::size_t i = 0; i < Combinaisons_.size(); ++i) {
    if ((Combinaisons_[i] & (1u << jour)) == 0) continue;
    Compteurs_[i] += quantite;
    if (Compteurs_[i] > Maximum_) {
      Maximum_ = Compteurs_[i];
      nouveau = true;
    }
  }
  return nouveau;
}

// ---------------------------------------------------------------------------
// Courses without a place.

bool TAssistantCalcul::DansDemiJourneeNonTravaillee(int jour, std::int32_t place) const {
  const TParametresRegles& pr = Modele_.Parametres;
  if (jour < 0 || jour >= 7) return false;
  const auto d = static_cast<std::size_t>(jour);
  return (place < FM_ && pr.MatinsNonTravailles[d]) ||
         (place >= DA_ && pr.ApresMidisNonTravailles[d]);
}

namespace {

// What one start place or the whole week allows a course.
struct TEssaiCours {
  bool Echec = false;
  TRaisons Raisons = 0;
};

}  // namespace

// Looks for the first cause that leaves the course without a place in these weeks, and records at
// most one problem per call. It builds the grid of barred places, lists the possible starts, then
// runs the tests from the most general to the most combined.
void TAssistantCalcul::AnalyserCours(std::uint32_t cours, TSemaines semaines) {
  const TParametresRegles& pr = Modele_.Parametres;
  const TGeometrie& g = Modele_.Geometrie;
  const std::int32_t n = g.PlacesParSemaine;
  Semaine_ = 2;
  Semaines_ = semaines;

  // The places barred for the course or unavailable to one of its resources.
  std::fill(Grille_.begin(), Grille_.end(), std::uint8_t{0});
  // The marks pile up in one grid, first for the course and then for each resource, so a place
  // stays free only if nobody bars it. The grid has two halves of n places, read below as week A
  // and week B.
  MarquerIndisponibilites(ArticleCours, cours, semaines, Grille_);
  std::vector<std::uint32_t> classes;
  bool demiPension = false;
  std::int32_t a = 0;
  for (std::uint32_t lien : Modele_.LiensDuCours(cours)) {
    // A resource linked only in other weeks must not bar places or add its weight here.
    if ((Modele_.LienSemaines[lien] & semaines) == 0) continue;
    const std::uint8_t genre = Modele_.LienGenre[lien];
    const std::uint32_t r = Modele_.LienRessource[lien];
    std::uint8_t ga = 0;
    std::uint32_t na = 0;
    if (genre != GenreGroupe && Modele_.ProprietaireDisponibilites(genre, r, ga, na))
      MarquerIndisponibilites(ga, na, semaines, Grille_);
    if (genre == GenreClasse || genre == GenrePartieDeClasse) {
      // A part counts as its class, and a keeps the heaviest weight among these links, because the
      // limits must hold for the most loaded one.
      classes.push_back(genre == GenreClasse ? r : Modele_.ClassePartie(r));
      a = std::max(a, Modele_.LienPoids[lien]);
    }
    if (genre != GenreSalle && genre != GenreGroupe) demiPension = true;
  }

  // The start places: runs of free places as long as the course, within a day.
  const std::int32_t l = Modele_.Duree[cours];
  const std::uint8_t periode = Modele_.Periode[cours];
  std::vector<std::int32_t> departs;
  for (int j = 0; j < g.NombreJours && P_ > 0; ++j) {
    // The run restarts each day, so no start lets the course spill into the next day. With l = 2
    // and offsets 3, 4 and 5 free, the starts are 3 and 4.
    std::int32_t suite = 0;
    for (std::int32_t q = 0; q < P_; ++q) {
      const std::size_t i = static_cast<std::size_t>(j * P_ + q);
      const bool sa = Grille_[i] != 0;
      const bool sb = Grille_[static_cast<std::size_t>(n) + i] != 0;
      // A course of both weeks needs the place free in both halves, one of a single week looks at
      // its own half, and any other period is barred only when both halves are.
      const bool barree = periode == SemaineAB  ? (sa || sb)
                          : periode == SemaineA ? sa
                          : periode == SemaineB ? sb
                                                : (sa && sb);
      if (DansDemiJourneeNonTravaillee(j, q) || barree) {
        suite = 0;
        continue;
      }
      if (++suite >= l && l > 0) departs.push_back(j * P_ + q - l + 1);
    }
  }

  // RaisonsCourantes_ must be set before Signaler, which is not given the reasons. The key tells
  // which step failed: 1 when there is no start at all, 2 to 8 for the tests below.
  auto enregistrer = [&](std::uint32_t cle, TRaisons raisons) {
    RaisonsCourantes_ = raisons;
    Signaler(GenreProfesseur, cours, cle);
  };
  // Past this point there is at least one start, hence P_ > 0, and the divisions by P_ below are
  // defined.
  if (departs.empty()) {
    enregistrer(1, RaisonSeule(RaisonsDiagno::AucunePlace));
    return;
  }

  // Both reasons are raised together, since the tests do not tell one from the other.
  const TRaisons raisonsDP =
      RaisonSeule(RaisonsDiagno::DemiPension1) | RaisonSeule(RaisonsDiagno::DemiPension2);
  const TRaisons raisonsRecre = RaisonSeule(RaisonsDiagno::Recreations);
  const int jours = std::clamp(g.NombreJours, 0, 7);
  auto jourDP = [&](int j) {
    return pr.DemiPension && pr.JoursConcernesParDemiPension[static_cast<std::size_t>(j)];
  };
  bool tousDP = jours > 0, aucunDP = true;
  for (int j = 0; j < jours; ++j) {
    tousDP = tousDP && jourDP(j);
    aucunDP = aucunDP && !jourDP(j);
  }
  const bool recre0 = pr.RecreationActive[0], recre1 = pr.RecreationActive[1];
  const std::int32_t r1 = pr.PositionRecreation[0], r2 = pr.PositionRecreation[1];
  const std::int32_t lm = pr.LimitePoidsMatin, lj = pr.LimitePoidsJournee,
                     la = pr.LimitePoidsApresMidi;
  const std::int32_t h = g.PlacesParHeure;
  const std::int32_t milieu = (FM_ + DA_) / 2;

  const bool testDP = pr.DemiPension && demiPension;
  // A course of one place cannot have a break strictly inside it, hence l > 1.
  const bool testRecre =
      Modele_.AvecInterClasse[cours] != 0 && !classes.empty() && l > 1 && (recre0 || recre1);
  const bool testPoids = (lm != 0 || lj != 0 || la != 0) && a > 0;

  // On the whole week.
  auto dpSemaine = [&] {
    // Fails when every day has the pause and the course fits neither before nor after it. With P_
    // = 10 and a pause from 4 to 6, each side offers 4 places, so l = 5 fails. One day without the
    // pause is enough to pass.
    return TEssaiCours{tousDP && l > DebutPauseDP_ && P_ < l + FinPauseDP_, raisonsDP};
  };
  auto recreSemaine = [&] {
    // The course must fit whole before the first active break, after the last one, or between the
    // two. With P_ = 10 and breaks at 3 and 7 the stretches are 3, 4 and 3 places: l = 4 passes
    // and l = 5 fails.
    const bool avant = recre0 ? r1 >= l : r2 >= l;
    const bool apres = recre1 ? P_ >= r2 + l : P_ >= r1 + l;
    const bool entre = recre0 && recre1 && r2 >= r1 + l;
    return TEssaiCours{!avant && !apres && !entre, raisonsRecre};
  };
  auto poidsSemaine = [&] {
    std::int32_t mo = milieu, ap = P_ - milieu;
    if (pr.DemiPension && tousDP) {
      mo = FinPauseDP_;
      ap = P_ - DebutPauseDP_;
    } else if (pr.DemiPension && !aucunDP) {
      mo = std::min(mo, FinPauseDP_);
      ap = std::min(ap, P_ - DebutPauseDP_);
    }
    std::int32_t jour = lj;
    // Two half-day limits also bound the day by their sum: 4 and 3 with a day limit of 10, or with
    // none, give 7.
    if (lm != 0 && la != 0 && (lj == 0 || lj > lm + la)) jour = lm + la;
    bool echec = false;
    if (jour != 0) {
      // Lengths are in places and limits are scaled by places per hour, which avoids a division.
      // With a limit of 6, h = 2 and a = 2, l = 6 passes (12 against 12) and l = 7 fails (12
      // against 14).
      echec = jour * h < a * l;
    } else if ((lm != 0) != (la != 0)) {
      // With a single half-day limit, as much of the course as possible is put in the unlimited
      // half, and only the rest is weighed against the limit.
      const std::int32_t reste = std::max(0, lm != 0 ? l - ap : l - mo);
      echec = a * reste > (lm != 0 ? lm : la) * h;
    }
    return TEssaiCours{echec, RaisonsDiagno::Poids};
  };
  // At one start place.
  auto dpPlace = [&](std::int32_t place) {
    const int j = place / P_;
    const std::int32_t o = place % P_;
    // Fails when the course overlaps the pause. For a pause from 4 to 6 and l = 2, offsets 3, 4
    // and 5 fail, while 2 ends just as the pause begins and 6 starts as it ends.
    return TEssaiCours{jourDP(j) && o < FinPauseDP_ && DebutPauseDP_ < o + l, raisonsDP};
  };
  auto recrePlace = [&](std::int32_t place) {
    const std::int32_t o = place % P_;
    // The break must fall strictly inside the course; starting or ending on it is allowed. With a
    // break at 3 and l = 2, only offset 2 fails.
    const bool echec = (recre0 && o < r1 && r1 < o + l) || (recre1 && o < r2 && r2 < o + l);
    return TEssaiCours{echec, raisonsRecre};
  };
  auto poidsPlace = [&](std::int32_t place) {
    const int j = place / P_;
    const std::int32_t o = place % P_;
    const std::int32_t b1 = jourDP(j) ? DebutPauseDP_ : milieu;
    const std::int32_t b2 = jourDP(j) ? FinPauseDP_ : milieu;
    // Splits the course between the half-days; on a day with the pause, places inside it weigh on
    // neither. With both bounds at 5, l = 4 and o = 3, two places fall on each side.
    const std::int32_t matin = o < b1 ? std::min(l, b1 - o) : 0;
    const std::int32_t apresMidi = b2 < o + l ? std::min(l, o + l - b2) : 0;
    const bool echec = (lj != 0 && lj * h < a * l) || (lm != 0 && lm * h < a * matin) ||
                       (la != 0 && la * h < a * apresMidi);
    return TEssaiCours{echec, RaisonsDiagno::Poids};
  };
  // A test at the start places fails only when every start place fails.
  auto surChaquePlace = [&](bool dp, bool recre, bool poids) {
    // Reasons gather over all starts, so the result may join causes met at different places. One
    // start that passes discards them all.
    TEssaiCours e{true, RaisonSeule(RaisonsDiagno::AucunePlace)};
    for (std::int32_t place : departs) {
      bool echec = false;
      for (auto [actif, essai] : {std::pair{dp, dp ? dpPlace(place) : TEssaiCours{}},
                                  std::pair{recre, recre ? recrePlace(place) : TEssaiCours{}},
                                  std::pair{poids, poids ? poidsPlace(place) : TEssaiCours{}}}) {
        if (actif && essai.Echec) {
          echec = true;
          e.Raisons |= essai.Raisons;
        }
      }
      if (!echec) return TEssaiCours{};
    }
    return e;
  };

  // The order decides which explanation is recorded: the whole week first, then each rule alone at
  // the starts, and last the rules together. The last catches a course with two starts, one hit by
  // the pause and the other by a break, where each rule alone still leaves one.
  const std::array<std::pair<bool, std::function<TEssaiCours()>>, 7> tests{{
      {testDP, dpSemaine},
      {testRecre, recreSemaine},
      {testPoids, poidsSemaine},
      {testDP, [&] { return surChaquePlace(true, false, false); }},
      {testRecre, [&] { return surChaquePlace(false, true, false); }},
      {testPoids, [&] { return surChaquePlace(false, false, true); }},
      {testDP || testRecre || testPoids,
       [&] { return surChaquePlace(testDP, testRecre, testPoids); }},
  }};
  for (std::size_t k = 0; k < tests.size(); ++k) {
    if (!tests[k].first) continue;
    const TEssaiCours e = tests[k].second();
    if (e.Echec) {
      enregistrer(static_cast<std::uint32_t>(k + 2), e.Raisons);
      return;
    }
  }
}

// True means that this run added a problem. An interruption returns false even though problems
// recorded before it remain.
bool TAssistantCalcul::ControlerCoursSansPlace() {
  Type_ = ProblemeCoursSansPlace;
  DefinirMode(AnalyseSeule);
  const std::size_t avant = Problemes_.Nombre();
  const std::uint32_t n = Modele_.NombreCours();
  std::vector<TSemaines> periodes;
  for (std::uint32_t c = 1; c <= n; ++c) {
    if (Hote_->InterruptionDemandee()) return false;
    Hote_->AfficherJauge(static_cast<int>(static_cast<std::uint64_t>(c) * 100 / n));
    if (!Modele_.EstCours(c) || Modele_.StatutCours[c] != 0 || Modele_.Parente[c] == CoursParent)
      continue;
    // When placed courses are respected, only those that failed or are still unplaced are
    // examined.
    if (RespecterCoursPlaces && Modele_.Etat[c] != EnEchec && Modele_.Etat[c] != NonPlace) continue;
    // A course that may be split goes period by period of its calendar; any
    // other over the whole year.
    const TSemaines potentielles = SemainesCourantes_ & Modele_.DomainePotentiel[c];
    periodes.clear();
    if (Modele_.Fractionnable[c] != 0)
      Modele_.PeriodesDuCalendrier(Modele_.CalendrierCours[c], potentielles, periodes);
    // Also covers a splittable course whose calendar gives no period. A course with no potential
    // week is not analysed.
    if (periodes.empty() && potentielles != 0) periodes.push_back(potentielles);
    for (const TSemaines semaines : periodes) AnalyserCours(c, semaines);
  }
  return Problemes_.Nombre() > avant;
}

}  // namespace zem

// ---------------------------------------------------------------------------
// Subject constraints.

namespace zem {

// Runs the analysis for the class as a whole, then once per teacher, then for all teachers
// together if there are several: two teachers make four passes, one makes two. Contrainte_ and
// Combi_ are set up by ControlerContraintesMatieres before the call.
void TAssistantCalcul::AnalyserContrainte(std::uint32_t classe, TSemaines tranche) {
  // The teachers of the class and of its parts who teach one of the two
  // subjects in the period.
  std::vector<std::uint32_t> professeurs;
  CoursDeLaRessource(GenreClasse, classe, tranche);
  for (const TCoursVu& v : Cours_) {
    if (Modele_.Parente[v.Cours] == CoursParent) continue;
    for (std::uint32_t lien : Modele_.LiensDuCours(v.Cours)) {
      if (Modele_.LienGenre[lien] != GenreProfesseur || (Modele_.LienSemaines[lien] & tranche) == 0)
        continue;
      const std::uint32_t prof = Modele_.LienRessource[lien];
      if (MatiereDeLaContrainte(v.Cours, GenreProfesseur, prof)) professeurs.push_back(prof);
    }
  }
  // A teacher is met once per matching course; without removing the repeats, a lone teacher would
  // be analysed several times and pass for a group.
  std::sort(professeurs.begin(), professeurs.end());
  professeurs.erase(std::unique(professeurs.begin(), professeurs.end()), professeurs.end());

  ProfesseursAssocies_.clear();
  DefinirMode(AnalyseContrainte);
  AnalyserTrois(GenreClasse, classe, tranche);
  for (std::uint32_t prof : professeurs) {
    DefinirMode(AnalyseContrainte, GenreProfesseur, prof);
    AnalyserTrois(GenreClasse, classe, tranche);
  }
  if (professeurs.size() > 1) {
    DefinirMode(AnalyseContrainte);
    ProfesseursAssocies_ = professeurs;
    AnalyserTrois(GenreClasse, classe, tranche);
    ProfesseursAssocies_.clear();
  }
}

// For each class and each slice of its weeks, selects the constraints worth analysing and hands
// them one by one to AnalyserContrainte. Combi_ depends on the open days, so it is built for this
// run and released at the end.
bool TAssistantCalcul::ControlerContraintesMatieres(std::span<const std::uint32_t> classes) {
  Type_ = ProblemeContrainteMatiere;
  Combi_ =
      std::make_unique<TCombi2Jours>(Modele_.Parametres.JoursOuvres, Modele_.Geometrie.NombreJours);
  const std::size_t avant = Problemes_.Nombre();
  const std::size_t n = classes.size();
  bool interrompu = false;
  std::vector<std::uint32_t> s;
  for (std::size_t i = 0; i < n && !interrompu; ++i) {
    if (Hote_->InterruptionDemandee()) {
      interrompu = true;
      break;
    }
    const std::uint32_t classe = classes[i];
    const auto contraintes = Modele_.ContraintesMatieresDeClasse(classe);
    for (TSemaines tranche : TranchesDeClasse(classe)) {
      // The subjects taught to the class in the period.
      s.clear();
      DefinirMode(AnalyseSeule);
      CoursDeLaRessource(GenreClasse, classe, tranche);
      for (const TCoursVu& v : Cours_) {
        if (Modele_.Parente[v.Cours] == CoursParent) continue;
        Modele_.MatieresPourRessource(v.Cours, v.Genre, v.Ressource, Matieres_, tranche);
        for (std::uint32_t m : Matieres_)
          if (m != 0) s.push_back(m);
      }
      // The sorted order serves both the binary search and the rank comparison below.
      std::sort(s.begin(), s.end());
      s.erase(std::unique(s.begin(), s.end()), s.end());
      // The first constraint of a subject on itself, the lowest kind first.
      auto typePropre = [&](std::uint32_t matiere) {
        int t = -1;
        for (const TContrainteMatiereModele& c : contraintes)
          if (c.Matiere1 == matiere && c.Matiere2 == matiere && (t < 0 || c.Incompatibilite < t))
            t = c.Incompatibilite;
        return t;
      };
      for (std::size_t rang = 0; rang < s.size(); ++rang) {
        for (const TContrainteMatiereModele& c : contraintes) {
          if (c.Matiere1 != s[rang]) continue;
          const int k = c.Incompatibilite;
          if (k == MatieresSuccessionInterdite || k == MatieresAucune) continue;
          // A pair given in both directions is analysed once, from its lower subject: with
          // subjects 5 and 9 taught, 5 with 9 goes on and 9 with 5 is skipped.
          const auto autre = std::lower_bound(s.begin(), s.end(), c.Matiere2);
          if (autre != s.end() && *autre == c.Matiere2 &&
              static_cast<std::size_t>(autre - s.begin()) < rang)
            continue;
          if (c.Matiere1 != c.Matiere2) {
            // A pair is analysed only when each subject has a constraint on
            // itself at least as strict, of the same family.
            bool compatible = true;
            for (std::uint32_t m : {c.Matiere1, c.Matiere2}) {
              const int t = typePropre(m);
              // For example k = 1 with t = 2 passes, as does k = 4 with t = 5, but k = 2 with t =
              // 4 is refused although t is higher. A subject without a constraint on itself, t =
              // -1, rules the pair out.
              if (t < 0 || k > t || !(t < 3 || k > 3)) compatible = false;
            }
            if (!compatible) continue;
          }
          // The pointer aims into the list held by this loop, so it is cleared as soon as the
          // analysis returns.
          Contrainte_ = &c;
          AnalyserContrainte(classe, tranche);
          Contrainte_ = nullptr;
        }
      }
    }
    Hote_->AfficherJauge(static_cast<int>((i + 1) * 100 / n));
  }
  // An interruption leaves the loop through a flag rather than a return, so this reset of the
  // shared state runs in that case too.
  DefinirMode(AnalyseSeule);
  ProfesseursAssocies_.clear();
  Combi_.reset();
  return !interrompu && Problemes_.Nombre() > avant;
}

}  // namespace zem
