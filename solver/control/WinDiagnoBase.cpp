/*
 * Works out, for a resource, the time its week offers and the time its courses ask for, hands both
 * to the tests, and keeps the problems in an ordered table. The control methods set the problem
 * type and the mode, cut the weeks into slices and run AnalyserRessource on each slice for both
 * weeks together, then for one and the other. That method fills shared members in a fixed order:
 * limits, spans, courses, unavailabilities, demand, occupation, then the tests. Plages_[0] holds
 * the spans before unavailabilities, Plages_[1] the same spans after them. Signaler records a
 * problem unless a comparable one already covers it.
 */
#include "solver/control/WinDiagnoBase.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace zem {

// Both ends are included: 2 to 4 gives the reasons 2, 3 and 4. A first above the last gives the
// empty set.
TRaisons RaisonsDiagno::Intervalle(int premiere, int derniere) {
  TRaisons r = 0;
  for (int k = premiere; k <= derniere; ++k) r |= RaisonSeule(k);
  return r;
}

// ---------------------------------------------------------------------------
// The problems.

namespace {

// Two kinds of problems compare when equal or when neither is a course's.
bool TypesComparables(std::uint8_t a, std::uint8_t b) {
  return a == b || (a != ProblemeCoursSansPlace && b != ProblemeCoursSansPlace);
}

// The value 2 stands for both weeks and so meets 0, 1 and 2, while 0 and 1 do not meet each other.
bool SemainesCompatibles(std::uint8_t a, std::uint8_t b) { return a == 2 || b == 2 || a == b; }

// Reasons that stop another problem of the resource being recorded.
bool RaisonsBloquantes(TRaisons enregistrees, TRaisons courantes) {
  // A recorded problem whose sole reason is the week's capacity blocks whatever the new reasons
  // are. With other reasons recorded, the two must have one in common.
  return enregistrees == RaisonSeule(RaisonsDiagno::CapaciteSemaine) ||
         (enregistrees & courantes) != 0;
}

}  // namespace

template <class F>
void TTableProblemes::ParcourirComparables(std::uint8_t genre, std::uint32_t numero,
                                           std::uint8_t type, F&& f) const {
  // The table is ordered by resource, then problem type, so one resource's problems lie side by
  // side. The walk for a course problem can start at that type, since it compares with no other;
  // for the other types it starts at 0 and steps over the course problems. The callback returns
  // false to stop the walk.
  const std::uint8_t debut = type == ProblemeCoursSansPlace ? ProblemeCoursSansPlace : 0;
  for (auto it = Problemes_.lower_bound(TCle{genre, numero, debut, 0, 0});
       it != Problemes_.end() && std::get<0>(it->first) == genre &&
       std::get<1>(it->first) == numero;
       ++it) {
    if (!TypesComparables(it->second.TypeProbleme, type)) continue;
    if (!f(it->second)) return;
  }
}

bool TTableProblemes::DejaSignale(std::uint8_t genre, std::uint32_t numero, std::uint32_t cle,
                                  const TCourant& c) const {
  bool signale = false;
  ParcourirComparables(genre, numero, c.TypeProbleme, [&](const TProblemeDiagno& p) {
    // Meeting the very same problem settles the question. It counts as signalled when the entry
    // covers the week kind and all the weeks: an entry for weeks 1 to 3 covers 2 and 3, but not 3
    // and 4. In that last case the caller goes on to Ajouter, which widens the entry.
    if (p.TypeProbleme == c.TypeProbleme && p.Contrainte == c.Contrainte && p.Cle == cle) {
      signale = (p.Semaine == 2 || p.Semaine == c.Semaine) && (c.Semaines & ~p.Semaines) == 0;
      return false;
    }
    if ((p.Semaines & c.Semaines) != 0 && SemainesCompatibles(p.Semaine, c.Semaine) &&
        RaisonsBloquantes(p.Raisons, c.Raisons)) {
      signale = true;
      return false;
    }
    return true;
  });
  return signale;
}

void TTableProblemes::Ajouter(std::uint8_t genre, std::uint32_t numero, std::uint32_t cle,
                              const TCourant& c) {
  const TCle clef{genre, numero, c.TypeProbleme, c.Contrainte, cle};
  bool inserer = true;
  ParcourirComparables(genre, numero, c.TypeProbleme, [&](const TProblemeDiagno& p) {
    if (p.TypeProbleme == c.TypeProbleme && p.Contrainte == c.Contrainte && p.Cle == cle) {
      // The walk hands out const entries, so the entry is fetched again to be changed; it was just
      // met under this key, so the lookup finds it. Only its week kind and weeks change, neither
      // of them part of the key, so the table's order holds. The reasons stay those of the first
      // recording.
      TProblemeDiagno& q = Problemes_.at(clef);
      // Two different week kinds merge into 2, both weeks: an entry for week 0 signalled again for
      // week 1 becomes 2.
      if (q.Semaine != c.Semaine) q.Semaine = 2;
      q.Semaines |= c.Semaines;
      inserer = false;
      return false;
    }
    // Only on weeks that meet, as when judging a problem already signalled:
    // a problem of other weeks says nothing of these.
    if ((p.Semaines & c.Semaines) != 0 && SemainesCompatibles(p.Semaine, c.Semaine) &&
        RaisonsBloquantes(p.Raisons, c.Raisons)) {
      inserer = false;
      return false;
    }
    return true;
  });
  if (!inserer) return;
  TProblemeDiagno p;
  p.Cle = cle;
  p.Contrainte = c.Contrainte;
  p.Genre = genre;
  p.Numero = numero;
  p.TypeProbleme = c.TypeProbleme;
  p.Semaine = c.Semaine;
  p.Raisons = c.Raisons;
  p.Semaines = c.Semaines;
  Problemes_.emplace(clef, p);
}

std::vector<TProblemeDiagno> TTableProblemes::DansLOrdre() const {
  std::vector<TProblemeDiagno> v;
  v.reserve(Problemes_.size());
  for (const auto& [cle, p] : Problemes_) v.push_back(p);
  // Entries equal on these four fields differ by their constraint, and the stable sort leaves them
  // in the table's order, by constraint.
  std::stable_sort(v.begin(), v.end(), [](const TProblemeDiagno& a, const TProblemeDiagno& b) {
    return std::tie(a.TypeProbleme, a.Genre, a.Cle, a.Numero) <
           std::tie(b.TypeProbleme, b.Genre, b.Cle, b.Numero);
  });
  return v;
}

std::vector<TProblemeDiagno> TTableProblemes::DuProbleme(std::uint8_t type, std::uint8_t genre,
                                                         std::uint32_t cle) const {
  std::vector<TProblemeDiagno> v;
  for (const TProblemeDiagno& p : DansLOrdre())
    if (p.TypeProbleme == type && p.Genre == genre && p.Cle == cle) v.push_back(p);
  return v;
}

int TTableProblemes::CompterRessourcesDuProbleme(std::uint8_t type, std::uint8_t genre,
                                                 std::uint32_t& cle, TRaisons& raisons,
                                                 bool toutesCles) const {
  raisons = 0;
  std::uint32_t meilleure = 0;
  bool trouvee = false;
  // The first pass finds the smallest key not below the one given, the second counts the entries
  // under it. With keys 3, 3 and 8, a start of 4 returns 1 and sets the key to 8, so a caller can
  // step on by passing the key found plus one. When nothing is found the key is left as given and
  // the reasons are 0.
  for (const auto& [k, p] : Problemes_) {
    if (p.TypeProbleme != type || p.Cle < cle) continue;
    if (!toutesCles && p.Genre != genre) continue;
    if (!trouvee || p.Cle < meilleure) meilleure = p.Cle;
    trouvee = true;
  }
  if (!trouvee) return 0;
  cle = meilleure;
  int n = 0;
  for (const auto& [k, p] : Problemes_) {
    if (p.TypeProbleme != type || p.Cle != cle) continue;
    if (!toutesCles && p.Genre != genre) continue;
    ++n;
    raisons |= p.Raisons;
  }
  return n;
}

bool TTableProblemes::ProblemeAvecAutreGenre(std::uint8_t type, std::uint8_t genre,
                                             std::uint32_t cle) const {
  return std::any_of(Problemes_.begin(), Problemes_.end(), [&](const auto& e) {
    return e.second.TypeProbleme == type && e.second.Cle == cle && e.second.Genre != genre;
  });
}

// ---------------------------------------------------------------------------
// The spans of the week.

TAssistantCalcul::TAssistantCalcul(const TModelePlacement& modele, TSemaines semainesCourantes,
                                   THoteAssistant* hote)
    : Modele_(modele), SemainesCourantes_(semainesCourantes & Hebdo::Annee), Hote_(hote) {
  if (Hote_ == nullptr) Hote_ = &HoteNul_;
  ConstruirePlages();
}

void TAssistantCalcul::ConstruirePlages() {
  const TGeometrie& g = Modele_.Geometrie;
  const TParametresRegles& pr = Modele_.Parametres;
  P_ = g.PlacesParJour;
  FM_ = pr.DebutDemiPension;
  DA_ = pr.FinDemiPension;
  // Without half-board the extended morning and afternoon meet at the middle of the lunch range:
  // for a range from 8 to 12 the middle is 10, and neither counts the other's places.
  const std::int32_t m = (FM_ + DA_) / 2;
  bool demiPension = false;
  std::int32_t hmax = m;
  std::int32_t amax = P_ - m;
  std::int32_t gmin = 0;
  FinPauseDP_ = FM_;
  DebutPauseDP_ = DA_;
  if (pr.DemiPension) {
    // Over the active services this keeps the latest start, the earliest end, the shortest length
    // and the longest afternoon left. With 20 places a day, a lunch range from 8 to 12 and
    // services 8 to 9 and 11 to 12, the morning can stretch to 11, the afternoon can take 11
    // places, and the shortest service lasts 1. The first active service replaces the starting
    // values of the pause, taken from the lunch range.
    for (const auto& s : pr.ServicesDemiPension) {
      if (!s.ServiceActif) continue;
      if (!demiPension) {
        FinPauseDP_ = s.FinService;
        DebutPauseDP_ = s.DebutService;
        gmin = s.FinService - s.DebutService;
      }
      demiPension = true;
      hmax = std::max(hmax, s.DebutService);
      amax = std::max(amax, P_ - s.FinService);
      gmin = std::min(gmin, s.FinService - s.DebutService);
      FinPauseDP_ = std::min(FinPauseDP_, s.FinService);
      DebutPauseDP_ = std::max(DebutPauseDP_, s.DebutService);
    }
  }
  // The day number indexes the per-day tables of the parameters, so it is held to seven days at
  // most; a negative count gives no span at all.
  const int jours = std::clamp(g.NombreJours, 0, 7);
  for (auto& v : Plages_)
    v.assign(static_cast<std::size_t>(jours * PlagesDiagnoParJour), TPlageDiagno{});
  JoursComplets_ = 0;
  DemiJourneesTravaillees_ = 0;
  auto& plages = Plages_[0];
  for (int j = 0; j < jours; ++j) {
    const auto d = static_cast<std::size_t>(j);
    const bool matin = !pr.MatinsNonTravailles[d];
    const bool apresMidi = !pr.ApresMidisNonTravailles[d];
    const bool jourDP = demiPension && pr.JoursConcernesParDemiPension[d];
    auto plage = [&](int rang, std::uint8_t portion, std::int32_t longueur, std::int32_t disponible,
                     bool pause, bool etendue, bool travaillee) {
      // A day's spans sit side by side, rang being the slot within the day. Portion 0 is measured
      // from the start of the day, 1 back from its end, and 2 is the whole day; the occupation and
      // the capacity both rely on this.
      TPlageDiagno& p = plages[static_cast<std::size_t>(j * PlagesDiagnoParJour + rang)];
      p.Portion = portion;
      p.Jour = j;
      p.Longueur = std::max(0, longueur);
      p.Disponible = std::max(0, disponible);
      p.AvecPause = pause;
      p.Etendue = etendue;
      p.Travaillee = travaillee;
    };
    // The lunch range stays usable when just one half-day is worked. With 20 places and a range
    // from 8 to 12, the whole day offers 20, a morning alone 12, an afternoon alone 20 - 8 = 12,
    // and a day off 0.
    const std::int32_t dispoJour = matin && apresMidi ? P_ : apresMidi ? P_ - FM_ : matin ? DA_ : 0;
    plage(DiagnoJournee, 2, P_, dispoJour, true, false, matin && apresMidi);
    const std::int32_t g0 = jourDP ? gmin : 0;
    // On a half-board day the span without a break gives up the shortest active service, the least
    // a lunch can cost.
    plage(DiagnoJourneeSansPause, 2, P_ - g0, dispoJour - g0, false, false, matin && apresMidi);
    plage(DiagnoMatin, 0, FM_, matin ? FM_ : 0, false, false, matin);
    plage(DiagnoMatinPause, 0, DA_, matin ? DA_ : apresMidi ? DA_ - FM_ : 0, true, false, matin);
    const std::int32_t lm = jourDP ? hmax : m;
    // With the afternoon alone worked, what is left of this span is its overlap with the lunch
    // range: a morning stretched to 11, with a range starting at 8, keeps places 8 to 10, so 3.
    plage(DiagnoMatinEtendu, 0, lm, matin ? lm : apresMidi ? lm - FM_ : 0, false, true, matin);
    plage(DiagnoApresMidi, 1, P_ - DA_, apresMidi ? P_ - DA_ : 0, false, false, apresMidi);
    plage(DiagnoApresMidiPause, 1, P_ - FM_,
          apresMidi ? P_ - FM_
          : matin   ? DA_ - FM_
                    : 0,
          true, false, apresMidi);
    const std::int32_t la = jourDP ? amax : P_ - m;
    // The same overlap seen from the day's end: 11 places out of 20 begin at 9, and a morning
    // worked up to 12 leaves places 9 to 11, so 12 + 11 - 20 = 3.
    plage(DiagnoApresMidiEtendu, 1, la,
          apresMidi ? la
          : matin   ? DA_ + la - P_
                    : 0,
          false, true, apresMidi);
    if (matin && apresMidi) ++JoursComplets_;
    DemiJourneesTravaillees_ += (matin ? 1 : 0) + (apresMidi ? 1 : 0);
  }
  Plages_[1] = Plages_[0];
  // The grid holds two weeks end to end: place q of week s is at s * PlacesParSemaine + q. A 1
  // marks a closed place.
  Grille_.assign(static_cast<std::size_t>(2 * std::max(0, g.PlacesParSemaine)), 0);
  GrilleCours_ = Grille_;
}

void TAssistantCalcul::ReinitialiserPlages() {
  // Only the first set of spans is reset here; AnalyserRessource later copies it into the second
  // with the reduced capacities. The coefficient is the one that multiplies the demand of weekly
  // courses, which keeps the two comparable.
  for (TPlageDiagno& p : Plages_[0]) {
    p.Capacite = Coefficient() * static_cast<std::uint32_t>(p.Disponible);
    p.Occupe = 0;
  }
}

int TAssistantCalcul::DemiJourneesRestantes(int joursLibres) const {
  int w = DemiJourneesTravaillees_;
  if (joursLibres == 0) return w;
  const TParametresRegles& pr = Modele_.Parametres;
  int h = 0;
  for (int j = 0; j < static_cast<int>(Plages_[0].size()) / PlagesDiagnoParJour; ++j) {
    const auto d = static_cast<std::size_t>(j);
    if (pr.MatinsNonTravailles[d] != pr.ApresMidisNonTravailles[d]) ++h;
  }
  // Free days are taken first from the days with one worked half, which cost one half-day, then
  // from full days, which cost two. With four full days and one half day there are 9 half-days:
  // one free day leaves 8, two leave 9 + 1 - 4 = 6.
  return h < joursLibres ? w + h - 2 * joursLibres : w - joursLibres;
}

// ---------------------------------------------------------------------------
// One resource.

void TAssistantCalcul::DefinirMode(std::uint8_t mode, std::uint8_t genreAssocie,
                                   std::uint32_t ressourceAssociee) {
  Mode_ = mode;
  GenreAssocie_ = genreAssocie;
  RessourceAssociee_ = ressourceAssociee;
}

TLimitesDiagno TAssistantCalcul::LireLimites(std::uint8_t genre, std::uint32_t numero) const {
  TLimitesDiagno l;
  l.Genre = genre;
  l.Numero = numero;
  l.NombreDOccurences = Modele_.NombreDOccurences(genre, numero);
  l.Horaires = Modele_.LimitesHorairesRessource(genre, numero);
  if (genre == GenreProfesseur) l.Professeur = Modele_.LimitesProfesseur(numero);
  return l;
}

void TAssistantCalcul::CoursDeLaRessource(std::uint8_t genre, std::uint32_t numero,
                                          TSemaines semaines) {
  Cours_.clear();
  // The stamps grow with the model's courses. Raising the generation makes the old stamps stale at
  // once, so the table is not cleared between passes.
  if (VuLe_.size() < Modele_.Duree.size()) VuLe_.resize(Modele_.Duree.size(), 0);
  auto ajouter = [&](std::uint8_t g, std::uint32_t r) {
    // Each resource gets its own generation: a course is listed once per resource, yet may appear
    // under the class and again under one of its parts. CalculerDemande needs to know the part,
    // and CalculerOccupation removes the repeats itself.
    ++Generation_;
    for (std::uint32_t lien : Modele_.LiensDeRessource(g, r)) {
      if ((Modele_.LienSemaines[lien] & semaines) == 0) continue;
      const std::uint32_t c = Modele_.LienCours[lien];
      if (!Modele_.EstCours(c) || VuLe_[c] == Generation_) continue;
      VuLe_[c] = Generation_;
      Cours_.push_back({g, r, c});
    }
  };
  ajouter(genre, numero);
  if (genre == GenreClasse)
    for (std::uint32_t partie : Modele_.PartiesDeClasse(numero))
      ajouter(GenrePartieDeClasse, partie);
}

bool TAssistantCalcul::MatiereDeLaContrainte(std::uint32_t cours, std::uint8_t genre,
                                             std::uint32_t ressource) const {
  Modele_.MatieresPourRessource(cours, genre, ressource, Matieres_);
  return std::any_of(Matieres_.begin(), Matieres_.end(), [&](std::uint32_t m) {
    // Subject 0 means none, so a constraint with one subject left at 0 does not catch courses
    // without a subject. The constraint must be set here; CoursDeLaContrainte tests it before
    // calling.
    return m != 0 && (m == Contrainte_->Matiere1 || m == Contrainte_->Matiere2);
  });
}

bool TAssistantCalcul::CoursDeLaContrainte(const TCoursVu& vu) const {
  if (Contrainte_ == nullptr) return false;
  // With no teacher singled out, the subject is read for the resource through which the course was
  // found. Otherwise it must be the subject of a link to one of the teachers under analysis, whose
  // list has to be sorted for the binary search.
  if (RessourceAssociee_ == 0 && ProfesseursAssocies_.empty())
    return MatiereDeLaContrainte(vu.Cours, vu.Genre, vu.Ressource);
  for (std::uint32_t lien : Modele_.LiensDuCours(vu.Cours)) {
    if (Modele_.LienGenre[lien] != GenreProfesseur) continue;
    const std::uint32_t prof = Modele_.LienRessource[lien];
    const bool analyse =
        (GenreAssocie_ == GenreProfesseur && prof == RessourceAssociee_) ||
        std::binary_search(ProfesseursAssocies_.begin(), ProfesseursAssocies_.end(), prof);
    if (analyse && MatiereDeLaContrainte(vu.Cours, GenreProfesseur, prof)) return true;
  }
  return false;
}

bool TAssistantCalcul::CoursQualifie(const TCoursVu& vu, TSemaines semaines) const {
  const std::uint32_t cours = vu.Cours;
  // A parent is left out in every mode, so that it does not add its time to that of its children.
  if (Modele_.Parente[cours] == CoursParent) return false;
  if (Mode_ == AnalyseContrainte) return CoursDeLaContrainte(vu);
  if (Mode_ == AnalyseProfesseurClasse && RessourceAssociee_ != 0) {
    // The test is on overlap, not equality, so a course linked to a resource that overlaps the
    // associated one counts too.
    for (std::uint32_t lien : Modele_.LiensDuCours(cours))
      if (Modele_.RessourcesSeChevauchent(Modele_.LienGenre[lien], Modele_.LienRessource[lien],
                                          GenreAssocie_, RessourceAssociee_))
        return true;
    return false;
  }
  if (Mode_ == AnalyseEquipe) {
    for (std::uint32_t lien : Modele_.LiensDuCours(cours))
      if (Modele_.LienGenre[lien] == GenreProfesseur &&
          (Modele_.LienSemaines[lien] & semaines) != 0)
        return true;
    return false;
  }
  return true;
}

bool TAssistantCalcul::CompteDansLaSemaine(std::uint32_t cours) const {
  if (Semaine_ == 2 || Modele_.Periode[cours] == SemaineAB) return true;
  // Semaine_ numbers the weeks from 0 and ChoixSemaine from 1: week 0 takes the courses whose
  // choice is 1, week 1 those whose choice is 2.
  return Modele_.ChoixSemaine[cours] == (Semaine_ == 0 ? 1 : 2);
}

std::int32_t TAssistantCalcul::PoidsPourClasse(std::uint32_t cours, std::uint8_t genre,
                                               std::uint32_t ressource) const {
  // Several links to the same resource count for the heaviest one; with no link, or only negative
  // weights, the result is 0.
  std::int32_t poids = 0;
  for (std::uint32_t lien : Modele_.LiensDuCours(cours))
    if (Modele_.LienGenre[lien] == genre && Modele_.LienRessource[lien] == ressource)
      poids = std::max(poids, Modele_.LienPoids[lien]);
  return poids;
}

void TAssistantCalcul::MarquerIndisponibilites(std::uint8_t genreArticle, std::uint32_t numero,
                                               TSemaines semaines,
                                               std::vector<std::uint8_t>& grille) const {
  const std::int32_t n = Modele_.Geometrie.PlacesParSemaine;
  TSemaines a = semaines & Modele_.SemainesFrequences[1];
  TSemaines b = semaines & Modele_.SemainesFrequences[2];
  // When the weeks meet neither frequency, both halves of the grid take them whole; otherwise the
  // unavailabilities would mark nothing.
  if (a == 0 && b == 0) a = b = semaines;
  for (std::uint32_t k : Modele_.DisponibilitesArticle(genreArticle, numero)) {
    const TDisponibiliteModele& d = Modele_.Disponibilites[k];
    // A resource's optional unavailabilities close its places as its others
    // do (as for the coherence checker); a course is barred by its own only.
    const bool souple = d.GenreDisponibilite == IndisponibiliteSouple && genreArticle != ArticleCours;
    if (d.GenreDisponibilite != IndisponibiliteDure && !souple) continue;
    // The bounds are cut to the week, both included, so a range running over either end cannot
    // write into the other week's half or outside the grid. Cells are set and never cleared, so
    // successive calls add up.
    const std::int32_t debut = std::max(0, d.PlaceDebut);
    const std::int32_t fin = std::min(n - 1, d.PlaceFin);
    for (int s = 0; s < 2; ++s) {
      if ((d.Semaines & (s == 0 ? a : b)) == 0) continue;
      for (std::int32_t q = debut; q <= fin; ++q) grille[static_cast<std::size_t>(s * n + q)] = 1;
    }
  }
}

void TAssistantCalcul::CalculerIndisponibilites(std::uint8_t genre, std::uint32_t numero,
                                                TSemaines tranche) {
  std::fill(Grille_.begin(), Grille_.end(), std::uint8_t{0});
  auto propres = [&](std::uint8_t g, std::uint32_t r, std::vector<std::uint8_t>& grille) {
    std::uint8_t ga = 0;
    std::uint32_t na = 0;
    if (Modele_.ProprietaireDisponibilites(g, r, ga, na))
      MarquerIndisponibilites(ga, na, tranche, grille);
  };
  if (Mode_ == AnalyseEquipe || (Mode_ == AnalyseContrainte && !ProfesseursAssocies_.empty())) {
    // The places where the whole teaching team (or every teacher listed) is
    // unavailable.
    std::vector<std::uint32_t> equipe = ProfesseursAssocies_;
    if (Mode_ == AnalyseEquipe) {
      for (const TCoursVu& v : Cours_)
        for (std::uint32_t lien : Modele_.LiensDuCours(v.Cours))
          if (Modele_.LienGenre[lien] == GenreProfesseur &&
              (Modele_.LienSemaines[lien] & tranche) != 0)
            equipe.push_back(Modele_.LienRessource[lien]);
    }
    std::sort(equipe.begin(), equipe.end());
    equipe.erase(std::unique(equipe.begin(), equipe.end()), equipe.end());
    if (!equipe.empty()) {
      // An intersection starts from all ones: a place stays closed only if each teacher's own grid
      // closes it. A single teacher free there is enough to keep it open.
      std::fill(GrilleCours_.begin(), GrilleCours_.end(), std::uint8_t{1});
      std::vector<std::uint8_t>& une = GrilleTravail_;
      une.resize(Grille_.size());
      for (std::uint32_t prof : equipe) {
        std::fill(une.begin(), une.end(), std::uint8_t{0});
        propres(GenreProfesseur, prof, une);
        for (std::size_t i = 0; i < une.size(); ++i) GrilleCours_[i] &= une[i];
      }
      for (std::size_t i = 0; i < Grille_.size(); ++i) Grille_[i] |= GrilleCours_[i];
    }
  }
  // These closures add to the team's. The course grid and the work grid are used again below, so
  // the team's result had to be merged before this point.
  propres(genre, numero, Grille_);
  if ((Mode_ == AnalyseProfesseurClasse || Mode_ == AnalyseContrainte) && RessourceAssociee_ != 0)
    propres(GenreAssocie_, RessourceAssociee_, Grille_);
  // A place barred for every course of the resource is as good as unavailable.
  std::fill(GrilleCours_.begin(), GrilleCours_.end(), std::uint8_t{1});
  std::vector<std::uint8_t>& barrees = GrilleTravail_;
  barrees.resize(Grille_.size());
  bool aucun = true;
  for (const TCoursVu& v : Cours_) {
    if (!CoursQualifie(v, tranche)) continue;
    std::fill(barrees.begin(), barrees.end(), std::uint8_t{0});
    MarquerIndisponibilites(ArticleCours, v.Cours, tranche, barrees);
    // With a list of teachers, a course is also barred wherever one of its other resources is,
    // groups excepted.
    if (Mode_ == AnalyseContrainte && !ProfesseursAssocies_.empty())
      for (std::uint32_t lien : Modele_.LiensDuCours(v.Cours))
        if (Modele_.LienGenre[lien] != GenreGroupe && (Modele_.LienSemaines[lien] & tranche) != 0)
          propres(Modele_.LienGenre[lien], Modele_.LienRessource[lien], barrees);
    // One course with no barred place makes the intersection empty, so the grid is already final
    // and the remaining courses need not be read.
    if (std::find(barrees.begin(), barrees.end(), std::uint8_t{1}) == barrees.end()) return;
    for (std::size_t i = 0; i < barrees.size(); ++i) GrilleCours_[i] &= barrees[i];
    aucun = false;
  }
  // With no qualifying course the course grid is still all ones, and merging it would close the
  // whole week.
  if (aucun) return;
  for (std::size_t i = 0; i < Grille_.size(); ++i) Grille_[i] |= GrilleCours_[i];
}

void TAssistantCalcul::CalculerDemande(bool pondere, TSemaines tranche) {
  Demande_ = 0;
  DureeMin_ = 0;
  CoursNonPlace_ = false;
  // The greatest weight is reset by the weighted pass alone, so an unweighted one leaves it as it
  // was.
  if (pondere) PoidsMax_ = 0;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> parties;  // (part, total)
  std::uint32_t somme = 0;
  for (const TCoursVu& v : Cours_) {
    const std::uint32_t c = v.Cours;
    if (!CoursQualifie(v, tranche) || !CompteDansLaSemaine(c)) continue;
    // LancerTests reads this flag: when placed courses are respected, the tests run only if some
    // counted course is still without a place.
    if (Modele_.Etat[c] == EnEchec || Modele_.Etat[c] == NonPlace) CoursNonPlace_ = true;
    const bool ab = Modele_.Periode[c] == SemaineAB;
    auto unites = static_cast<std::uint32_t>(std::max(0, Modele_.Duree[c]));
    // Under a subject constraint, a course is one occurrence of the subjects
    // for the kinds that count occurrences, its places up to the maximum for
    // the others.
    const int k = TypeContrainte();
    if (k >= 0 && k < 3) unites = 1;
    if (k == MatieresMaxDemiJournee || k == MatieresMaxJournee)
      unites = std::min(unites, static_cast<std::uint32_t>(std::max(0, Contrainte_->MaxHeures)));
    if (pondere) {
      const std::int32_t poids = PoidsPourClasse(c, v.Genre, v.Ressource);
      if (unites != 0) PoidsMax_ = std::max(PoidsMax_, poids);
      unites *= static_cast<std::uint32_t>(std::max(0, poids));
    }
    // The shortest duration follows the coefficient like the demand does: a weekly course of 3
    // places counts 6 under a coefficient of 2. Zero means that none has been kept yet.
    const std::int32_t duree =
        Modele_.Duree[c] * (ab ? static_cast<std::int32_t>(Coefficient()) : 1);
    if (DureeMin_ == 0 || duree < DureeMin_) DureeMin_ = duree;
    if (ab) unites *= Coefficient();
    // Hours of parts are kept apart because parts that are not linked may run at the same time;
    // adding them to the sum at once would ask for too much time.
    if (v.Genre == GenrePartieDeClasse) {
      auto it = std::find_if(parties.begin(), parties.end(),
                             [&](const auto& e) { return e.first == v.Ressource; });
      if (it == parties.end())
        parties.emplace_back(v.Ressource, unites);
      else
        it->second += unites;
    } else {
      somme += unites;
    }
  }
  Parties_.clear();
  if (!parties.empty()) {
    // Parts that cannot run at the same time (pairwise linked) add their
    // hours; the search keeps the linked set of parts that weighs most,
    // the greatest totals first, cut when the rest cannot beat the best.
    std::sort(parties.begin(), parties.end(), [](const auto& a, const auto& b) {
      return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    std::vector<std::uint32_t> suffixe(parties.size() + 1, 0);
    // suffixe[i] is the total from part i on, the most the search can still gain there: totals 6,
    // 4 and 3 give 13, 7, 3 and 0.
    for (std::size_t i = parties.size(); i-- > 0;) suffixe[i] = suffixe[i + 1] + parties[i].second;
    std::uint32_t meilleure = 0;
    std::vector<std::uint32_t> courant;
    std::function<void(std::size_t, std::uint32_t)> chercher = [&](std::size_t i, std::uint32_t s) {
      if (s > meilleure || (s == meilleure && Parties_.empty() && !courant.empty())) {
        meilleure = s;
        Parties_ = courant;
      }
      for (std::size_t k = i; k < parties.size(); ++k) {
        // Leaving the loop is enough, since the bound shrinks as k grows. With totals 6, 4 and 3,
        // the first linked to the third but not to the second, the search finds 6 + 3 = 9;
        // starting again from the second part could give 7 at most, so it stops.
        if (s + suffixe[k] <= meilleure) return;
        const std::uint32_t p = parties[k].first;
        const bool liee = std::all_of(courant.begin(), courant.end(), [&](std::uint32_t q) {
          return Modele_.RessourcesSeChevauchent(GenrePartieDeClasse, q, GenrePartieDeClasse, p);
        });
        if (!liee) continue;
        courant.push_back(p);
        chercher(k + 1, s + parties[k].second);
        courant.pop_back();
      }
    };
    chercher(0, 0);
    somme += meilleure;
  }
  Demande_ = somme;
}

void TAssistantCalcul::CalculerOccupation(bool pondere) {
  // When placed courses are not respected, the spans keep the zero occupation they were reset to.
  if (!RespecterCoursPlaces) return;
  ++Generation_;
  for (const TCoursVu& v : Cours_) {
    const std::uint32_t c = v.Cours;
    // Parts outside the set kept by CalculerDemande did not count in the demand, so their courses
    // are not counted here either. The course is not stamped as seen, and can still count through
    // the class or a part that was kept.
    if (v.Genre == GenrePartieDeClasse &&
        std::find(Parties_.begin(), Parties_.end(), v.Ressource) == Parties_.end())
      continue;
    if (VuLe_[c] == Generation_) continue;
    if (!EstEtatPlace(Modele_.Etat[c]) || !CoursQualifie(v, Semaines_)) continue;
    const bool ab = Modele_.Periode[c] == SemaineAB;
    // A placed course of one week kind counts by that kind, not by the week chosen for it as in
    // the demand.
    if (Semaine_ != 2 && !ab && Modele_.Periode[c] != Semaine_) continue;
    VuLe_[c] = Generation_;
    const std::int32_t place = Modele_.PlaceCours(c);
    if (place < 0 || place >= Modele_.Geometrie.PlacesParSemaine || P_ == 0) continue;
    const int jour = place / P_;
    if (jour >= static_cast<int>(Plages_[0].size()) / PlagesDiagnoParJour) continue;
    const std::int32_t o = place % P_;
    const std::int32_t l = Modele_.Duree[c];
    std::uint32_t facteur = 1;
    if (pondere)
      facteur = static_cast<std::uint32_t>(std::max(0, PoidsPourClasse(c, v.Genre, v.Ressource)));
    if (ab) facteur *= Coefficient();
    for (int r = 0; r < PlagesDiagnoParJour; ++r) {
      TPlageDiagno& p = Plages_[0][static_cast<std::size_t>(jour * PlagesDiagnoParJour + r)];
      // The amount is the overlap of the course with the span. With 20 places a day, a course of 3
      // places at position 11 puts 11 + 3 - 12 = 2 into an afternoon of 8 places; one of 4 at
      // position 6 puts 2 into a morning of 8.
      const std::int32_t s = p.Longueur;
      std::int32_t quantite = 0;
      if (p.Portion == 2)
        quantite = l;
      else if (p.Portion == 0 && o < s)
        quantite = std::min(l, s - o);
      else if (p.Portion == 1 && P_ - s < o + l)
        quantite = std::min(l, o + l - (P_ - s));
      // Under a kind that counts occurrences, a course weighs one in each span it touches,
      // whatever its length, to match the demand.
      if (TypeContrainte() >= 0 && TypeContrainte() < 3 && quantite > 0) quantite = 1;
      if (quantite > 0) p.Occupe += static_cast<std::uint32_t>(quantite) * facteur;
    }
  }
  for (std::size_t i = 0; i < Plages_[0].size(); ++i) Plages_[1][i].Occupe = Plages_[0][i].Occupe;
}

void TAssistantCalcul::AnalyserRessource(std::uint8_t genre, std::uint32_t numero,
                                         TSemaines tranche, std::uint8_t semaine) {
  // The week and the slice are set first because the helpers called below read them from these
  // members.
  Semaine_ = semaine;
  Semaines_ = tranche;
  Limites_ = LireLimites(genre, numero);
  if ((Mode_ == AnalyseProfesseurClasse || Mode_ == AnalyseContrainte) && RessourceAssociee_ != 0) {
    const TLimitesDiagno autre = LireLimites(GenreAssocie_, RessourceAssociee_);
    auto plusPetit = [](std::int32_t& a, std::int32_t b) {
      // Zero means no limit, so it never wins: 0 and 6 give 6, 5 and 6 give 5.
      if (b != 0 && (a == 0 || b < a)) a = b;
    };
    plusPetit(Limites_.Horaires.MaxHeuresParJour, autre.Horaires.MaxHeuresParJour);
    plusPetit(Limites_.Horaires.MaxHeuresMatin, autre.Horaires.MaxHeuresMatin);
    plusPetit(Limites_.Horaires.MaxHeuresApresMidi, autre.Horaires.MaxHeuresApresMidi);
    if (autre.Professeur.TravailEnDemiJournee) Limites_.Professeur.TravailEnDemiJournee = true;
    if (GenreAssocie_ == GenreProfesseur) {
      // The associated teacher's limits replace those read for the resource, but working by
      // half-days holds as soon as either side asks for it, so that flag is carried across the
      // assignment.
      const bool demi = Limites_.Professeur.TravailEnDemiJournee;
      Limites_.Professeur = autre.Professeur;
      Limites_.Professeur.TravailEnDemiJournee = demi;
    }
    // LancerTests looks at this kind to decide on the free-day and half-day rules, which thus also
    // run when the resource analysed is not itself a teacher.
    Limites_.Genre = GenreProfesseur;
  }
  ReinitialiserPlages();
  CoursDeLaRessource(genre, numero, tranche);
  CalculerIndisponibilites(genre, numero, tranche);

  // The spans less the places the resource cannot take.
  const TParametresRegles& pr = Modele_.Parametres;
  const std::int32_t n = Modele_.Geometrie.PlacesParSemaine;
  const int jours = static_cast<int>(Plages_[0].size()) / PlagesDiagnoParJour;
  // Week 0 reads the first half of the grid, week 1 the second, and 2 reads both.
  const int s0 = semaine == 1 ? 1 : 0;
  const int s1 = semaine == 0 ? 0 : 1;
  auto nonTravaillee = [&](int jour, std::int32_t q) {
    const auto d = static_cast<std::size_t>(jour);
    // These places were already left out of the available length when the spans were built; taking
    // them off again would count them twice.
    return (q < FM_ && pr.MatinsNonTravailles[d]) || (q >= DA_ && pr.ApresMidisNonTravailles[d]);
  };
  for (int j = 0; j < jours; ++j) {
    std::array<std::uint32_t, PlagesDiagnoParJour> capacite{};
    for (int r = 0; r < PlagesDiagnoParJour; ++r)
      capacite[static_cast<std::size_t>(r)] = Plage(0, j, r).Capacite;
    for (int s = s0; s <= s1; ++s)
      for (std::int32_t q = 0; q < P_; ++q) {
        if (nonTravaillee(j, q) || Grille_[static_cast<std::size_t>(s * n + j * P_ + q)] == 0)
          continue;
        for (int r = 0; r < PlagesDiagnoParJour; ++r) {
          const TPlageDiagno& p = Plage(0, j, r);
          const bool contient = p.Portion == 2 || (p.Portion == 0 && q < p.Longueur) ||
                                (p.Portion == 1 && q >= P_ - p.Longueur);
          auto& c = capacite[static_cast<std::size_t>(r)];
          // Each closed place costs one unit per week, and the capacity stops at 0 because it is
          // unsigned and would wrap round.
          if (contient && c > 0) --c;
        }
      }
    // The span without a break starts again from the whole day's remaining places, then loses the
    // lunch below.
    capacite[DiagnoJourneeSansPause] = capacite[DiagnoJournee];
    if (genre != GenreSalle && pr.DemiPension &&
        pr.JoursConcernesParDemiPension[static_cast<std::size_t>(j)]) {
      for (int s = s0; s <= s1; ++s) {
        bool un = false;
        std::uint32_t moins = 0;
        for (const auto& service : pr.ServicesDemiPension) {
          if (!service.ServiceActif) continue;
          // Lunch costs the service with the fewest free places, week by week: services with 3 and
          // 1 places free cost 1. A service already closed throughout costs nothing, since its
          // places are gone from the capacity.
          std::uint32_t libres = 0;
          for (std::int32_t q = std::max(0, service.DebutService);
               q < std::min(P_, service.FinService); ++q)
            if (Grille_[static_cast<std::size_t>(s * n + j * P_ + q)] == 0) ++libres;
          if (!un || libres < moins) moins = libres;
          un = true;
        }
        auto& c = capacite[DiagnoJourneeSansPause];
        c = c > moins ? c - moins : 0;
      }
    }
    for (int r = 0; r < PlagesDiagnoParJour; ++r) {
      const auto i = static_cast<std::size_t>(j * PlagesDiagnoParJour + r);
      Plages_[1][i] = Plages_[0][i];
      Plages_[1][i].Capacite = capacite[static_cast<std::size_t>(r)];
    }
  }

  // The demand comes before the occupation, which needs the parts it keeps, and before the tests,
  // which need its flag for unplaced courses.
  CalculerDemande(false, tranche);
  CalculerOccupation(false);
  LancerTests(genre, numero);
}

void TAssistantCalcul::LancerTests(std::uint8_t genre, std::uint32_t numero) {
  // When placed courses are respected and none is left to place, there is nothing to test.
  if (RespecterCoursPlaces && !CoursNonPlace_) return;
  const bool professeur = Limites_.Genre == GenreProfesseur;
  // Under a subject constraint, only the kinds that bound places take the
  // tests of maxima and weights.
  const int k = TypeContrainte();
  const bool eligible = k < 0 || k == MatieresMaxDemiJournee || k == MatieresMaxJournee;
  const bool maxima =
      (genre == GenreProfesseur || genre == GenreClasse) && eligible && Limites_.Maximum();
  const bool joursLibres = professeur && Limites_.RegleJoursLibres();
  const bool demiJournees = professeur && Limites_.RegleDemiJournee();
  // The unweighted demand is copied here; the weighted pass at the end writes over the member.
  const std::uint32_t d = Demande_;
  TesterCapaciteSemaine(genre, numero, 1, 0, d);
  TesterCapaciteSemaine(genre, numero, 2, 1, d);
  if (maxima) TesterMaximaHoraires(genre, numero, 3, 0, d);
  if (joursLibres) TesterDemiJournees(genre, numero, 4, 0, d, true, false);
  if (demiJournees) TesterDemiJournees(genre, numero, 5, 0, d, false, true);
  if (joursLibres && demiJournees) TesterDemiJournees(genre, numero, 7, 0, d, true, true);
  if (maxima) TesterMaximaHoraires(genre, numero, 8, 1, d);
  if (joursLibres || demiJournees) TesterDemiJournees(genre, numero, 10, 1, d, true, true);
  if (professeur && eligible && Limites_.Maximum() && (joursLibres || demiJournees))
    TesterMaxima(genre, numero, 11, d, false);
  const TParametresRegles& pr = Modele_.Parametres;
  if ((genre == GenreClasse || Mode_ == AnalyseContrainte) && eligible &&
      (pr.LimitePoidsMatin != 0 || pr.LimitePoidsJournee != 0 || pr.LimitePoidsApresMidi != 0)) {
    // CalculerOccupation adds to what the spans hold, so the unweighted figures must go first. The
    // second set keeps its reduced capacities and loses its occupation alone. From here the demand
    // is places times weight: 3 places of weight 2 count 6, before the coefficient.
    ReinitialiserPlages();
    for (std::size_t i = 0; i < Plages_[0].size(); ++i) Plages_[1][i].Occupe = 0;
    CalculerDemande(true, Semaines_);
    CalculerOccupation(true);
    TesterPoids(genre, numero, 6, 0, Demande_);
    TesterPoids(genre, numero, 9, 1, Demande_);
    if (Limites_.Maximum()) TesterMaxima(genre, numero, 12, Demande_, true);
  }
}

bool TAssistantCalcul::ProblemeDejaSignale(std::uint8_t genre, std::uint32_t numero,
                                           std::uint32_t cle) const {
  return Problemes_.DejaSignale(
      genre, numero, cle, {Type_, Semaine_, Semaines_, RaisonsCourantes_, NumeroContrainte()});
}

void TAssistantCalcul::Signaler(std::uint8_t genre, std::uint32_t numero, std::uint32_t cle) {
  if (ProblemeDejaSignale(genre, numero, cle)) return;
  const bool associee =
      (Mode_ == AnalyseProfesseurClasse || Mode_ == AnalyseContrainte) && RessourceAssociee_ != 0;
  // A problem already known for the associated resource is not signalled again from this side.
  // With a list of teachers this shortcut is not taken, so that the teachers listed below still
  // receive it.
  if (associee && ProfesseursAssocies_.empty() &&
      ProblemeDejaSignale(GenreAssocie_, RessourceAssociee_, cle))
    return;
  const TTableProblemes::TCourant courant{Type_, Semaine_, Semaines_, RaisonsCourantes_,
                                          NumeroContrainte()};
  Problemes_.Ajouter(genre, numero, cle, courant);
  // The problem is recorded under both resources, and the table applies its own rules to each.
  if (associee) Problemes_.Ajouter(GenreAssocie_, RessourceAssociee_, cle, courant);
  if (Mode_ == AnalyseContrainte)
    for (std::uint32_t prof : ProfesseursAssocies_)
      Problemes_.Ajouter(GenreProfesseur, prof, cle, courant);
}

// ---------------------------------------------------------------------------
// The checks.

std::vector<TSemaines> TAssistantCalcul::TranchesDeClasse(std::uint32_t classe) const {
  std::vector<TSemaines> tranches;
  const std::uint32_t calendrier = Modele_.CalendrierDeClasse(classe);
  if (calendrier == 0) {
    if (SemainesCourantes_ != 0) tranches.push_back(SemainesCourantes_);
    return tranches;
  }
  bool periode = false;
  for (const TPeriodeModele& p : Modele_.Periodes)
    if (p.Calendriers[0] == calendrier || p.Calendriers[1] == calendrier) {
      // Set even when the period falls outside the weeks displayed: such a class gets no slice,
      // and the fallback below does not apply to it.
      periode = true;
      const TSemaines t = p.Semaines & SemainesCourantes_;
      if (t != 0) tranches.push_back(t);
    }
  // A calendar whose periods the model does not hold leaves the class one
  // slice of the weeks displayed rather than none.
  if (!periode && SemainesCourantes_ != 0) tranches.push_back(SemainesCourantes_);
  return tranches;
}

void TAssistantCalcul::AnalyserTrois(std::uint8_t genre, std::uint32_t numero, TSemaines tranche) {
  // Both weeks together come first: a problem recorded for 2 covers the same one in week 0 or 1 on
  // the same weeks, which is then not signalled again.
  for (std::uint8_t semaine : {std::uint8_t{2}, std::uint8_t{0}, std::uint8_t{1}})
    AnalyserRessource(genre, numero, tranche, semaine);
}

std::vector<TSemaines> TAssistantCalcul::TranchesDeRessource(std::uint8_t genre,
                                                             std::uint32_t numero) {
  // The first week of each period of the calendars of the resource's
  // courses, and the week after its last: the weeks between two of them lie
  // in the same periods of every such calendar.
  std::vector<TSemaines> tranches;
  // Without periods but the whole year's, one slice.
  if (Modele_.Periodes.size() <= 1) {
    if (SemainesCourantes_ != 0) tranches.push_back(SemainesCourantes_);
    return tranches;
  }
  // The bounds are first weeks of slices, with 53 closing the year. Periods of weeks 1 to 20 and
  // 15 to 30 give the bounds 1, 15, 21, 31 and 53, so the slices 1 to 14, 15 to 20, 21 to 30 and
  // 31 to 52.
  std::vector<int> bornes{1, 53};
  std::vector<std::uint32_t> calendriers;
  CoursDeLaRessource(genre, numero, Hebdo::Annee);
  for (const TCoursVu& v : Cours_)
    if (Modele_.Parente[v.Cours] != CoursFils && Modele_.CalendrierCours[v.Cours] != 0)
      calendriers.push_back(Modele_.CalendrierCours[v.Cours]);
  std::sort(calendriers.begin(), calendriers.end());
  calendriers.erase(std::unique(calendriers.begin(), calendriers.end()), calendriers.end());
  std::vector<TSemaines> periodes;
  for (const std::uint32_t calendrier : calendriers) {
    Modele_.PeriodesDuCalendrier(calendrier, Hebdo::Annee, periodes);
    for (const TSemaines p : periodes) {
      bornes.push_back(Hebdo::Premiere(p));
      // The position just above the highest bit: with week 20 on bit 20, 64 - 43 = 21, the week
      // after the last.
      bornes.push_back(64 - std::countl_zero(p));
    }
  }
  std::sort(bornes.begin(), bornes.end());
  bornes.erase(std::unique(bornes.begin(), bornes.end()), bornes.end());
  for (std::size_t i = 1; i < bornes.size(); ++i) {
    // A slice runs up to the week before the next bound and is cut to the weeks displayed; one
    // left empty is dropped.
    const TSemaines t = Hebdo::Intervalle(bornes[i - 1], bornes[i] - 1) & SemainesCourantes_;
    if (t != 0) tranches.push_back(t);
  }
  return tranches;
}

void TAssistantCalcul::AnalyserToutesSemaines(std::uint8_t genre, std::uint32_t numero) {
  // A class outside its teaching team is analysed period by period of its
  // calendar; the others slice by slice of the weeks that lie in the same
  // periods of the calendars of their courses.
  const std::vector<TSemaines> tranches = genre == GenreClasse && Mode_ != AnalyseEquipe
                                              ? TranchesDeClasse(numero)
                                              : TranchesDeRessource(genre, numero);
  for (TSemaines t : tranches) AnalyserTrois(genre, numero, t);
}

bool TAssistantCalcul::ControlerOccupation(std::uint8_t genre,
                                           std::span<const std::uint32_t> ressources) {
  Type_ = ProblemeOccupation;
  DefinirMode(AnalyseSeule);
  // Groups and parts of classes are not analysed on their own; parts come in with their class.
  if (genre == GenreGroupe || genre == GenrePartieDeClasse) return false;
  // The result compares the number of entries, so a problem that merely widens an existing one
  // does not count as new.
  const std::size_t avant = Problemes_.Nombre();
  const std::size_t n = ressources.size();
  for (std::size_t i = 0; i < n; ++i) {
    // An interruption answers false, but the problems recorded so far stay in the table.
    if (Hote_->InterruptionDemandee()) return false;
    AnalyserToutesSemaines(genre, ressources[i]);
    Hote_->AfficherJauge(static_cast<int>((i + 1) * 100 / n));
  }
  return Problemes_.Nombre() > avant;
}

bool TAssistantCalcul::ControlerEquipesProfesseurs(std::span<const std::uint32_t> professeurs) {
  Type_ = ProblemeEquipeVueDesProfesseurs;
  const std::size_t avant = Problemes_.Nombre();
  const std::size_t n = professeurs.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (Hote_->InterruptionDemandee()) {
      // The mode is put back on this way out too, so that a later analysis does not inherit the
      // last class.
      DefinirMode(AnalyseSeule);
      return false;
    }
    const std::uint32_t prof = professeurs[i];
    std::vector<std::uint32_t> classes;
    for (std::uint32_t lien : Modele_.LiensDeRessource(GenreProfesseur, prof)) {
      const std::uint32_t c = Modele_.LienCours[lien];
      if (!Modele_.EstCours(c) || Modele_.Parente[c] == CoursParent) continue;
      for (std::uint32_t l : Modele_.LiensDuCours(c))
        if (Modele_.LienGenre[l] == GenreClasse) classes.push_back(Modele_.LienRessource[l]);
    }
    std::sort(classes.begin(), classes.end());
    // A class shared by several of the teacher's courses is analysed once.
    classes.erase(std::unique(classes.begin(), classes.end()), classes.end());
    for (std::uint32_t classe : classes) {
      // The class changes at each turn and the teacher stays the resource analysed, so the limits
      // and unavailabilities of both apply to the courses they share.
      DefinirMode(AnalyseProfesseurClasse, GenreClasse, classe);
      AnalyserToutesSemaines(GenreProfesseur, prof);
    }
    Hote_->AfficherJauge(static_cast<int>((i + 1) * 100 / n));
  }
  DefinirMode(AnalyseSeule);
  return Problemes_.Nombre() > avant;
}

bool TAssistantCalcul::ControlerEquipesClasses(std::span<const std::uint32_t> classes) {
  Type_ = ProblemeEquipeVueDesClasses;
  // In this mode the courses without a teacher are left out, and the places where the whole team
  // is unavailable are closed.
  DefinirMode(AnalyseEquipe);
  const std::size_t avant = Problemes_.Nombre();
  const std::size_t n = classes.size();
  bool interrompu = false;
  for (std::size_t i = 0; i < n && !interrompu; ++i) {
    if (Hote_->InterruptionDemandee()) {
      interrompu = true;
      break;
    }
    AnalyserToutesSemaines(GenreClasse, classes[i]);
    Hote_->AfficherJauge(static_cast<int>((i + 1) * 100 / n));
  }
  DefinirMode(AnalyseSeule);
  // As in the other controls, an interrupted run answers false whatever it found; the flag lets
  // the mode be restored on a single way out.
  return !interrompu && Problemes_.Nombre() > avant;
}

}  // namespace zem
