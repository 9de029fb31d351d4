/*
 * Works out where a course may start and which placed courses it could trade places with.
 * TRecherchePlace keeps, per covered week and day, the start positions ruled out by the end of the
 * day and by unavailabilities, and lets callers add or lift marks later. TStockPermutation holds
 * swap candidates: AnalyserPermutations gathers them, tries each swap on the live placement under
 * a TRetourPlacement, reads what still hinders it through RaisonsPlace, and keeps those whose
 * hindrances are admitted. RemplirParRaison instead fills the same stock from courses already
 * known to be responsible, without trying a move.
 */
#include "solver/control/WinPermutationCours.h"

#include <algorithm>
#include <memory>

#include "solver/control/WinCoursComplices.h"
#include "solver/control/WinDiagnostic.h"
#include "solver/placement/HoteMoteur.h"
#include "solver/placement/WinCalcu.h"
#include "solver/placement/WinContraintesCours.h"
#include "solver/placement/WinEvaluation.h"
#include "solver/placement/WinParametresEvaluation.h"
#include "solver/placement/WinPlacement.h"
#include "solver/placement/WinRechercheCousins.h"

namespace zem {

// Out-of-range sizes are clamped rather than refused, so a negative count gives an empty map.
// Semaines_ must be set before Couvrir runs, since it sizes the storage.
TRecherchePlace::TRecherchePlace(std::int32_t placesParJour, TSemaines semaines,
                                 std::int32_t nombreJours)
    : PlacesParJour_(std::clamp(placesParJour, 0, TGeometrie::MaxPlacesParJour)),
      NombreJours_(std::clamp(nombreJours, 0, JoursMaximum)),
      Semaines_(semaines & Hebdo::Annee) {
  Couvrir();
}

// Storage is dense: weeks 3, 5 and 9 take three entries, and Rangs_ gives each week its rank from
// 0 to 2. This wipes existing marks and must be run again whenever Semaines_ changes, or the ranks
// and entries no longer agree with it.
void TRecherchePlace::Couvrir() {
  Couvertes_.assign(static_cast<std::size_t>(Hebdo::Nombre(Semaines_)), TSemaineExclusions{});
  Rangs_ = {};
  std::uint8_t rang = 0;
  Hebdo::PourChaque(Semaines_, [&](int w) { Rangs_[static_cast<std::size_t>(w)] = rang++; });
}

TRecherchePlace::TRecherchePlace(const TModelePlacement& m, std::uint32_t cours,
                                 TSemaines semainesModifiables, TRaisons raisonsIgnorees)
    : TRecherchePlace(m.Geometrie.PlacesParJour, semainesModifiables, m.Geometrie.NombreJours) {
  // An unknown course leaves a map that covers no week, so Exclue answers false for it.
  if (!m.EstCours(cours)) {
    Semaines_ = 0;
    Couvrir();
    return;
  }
  Cours_ = cours;
  // A start past this position would run past the end of the day.
  TEnsemble256 fin;
  // With 10 places a day and a duration of 3, starts 8 and 9 are excluded and 7 is the last one
  // left (7, 8, 9). A course longer than the day has all its starts excluded, thanks to the lower
  // bound of 0.
  for (std::int32_t p = std::max(0, PlacesParJour_ - m.Duree[cours] + 1); p < PlacesParJour_; ++p)
    Ensemble256::Inclure(fin, p);
  Hebdo::PourChaque(Semaines_, [&](int w) {
    for (int d = 0; d < NombreJours_; ++d)
      Ensemble256::Unir(Couverte(w).Positions[static_cast<std::size_t>(d)], fin);
  });
  // Genres other than teachers and rooms share one reason, so ignoring it lifts their optional
  // unavailabilities together.
  auto optionnellesIgnorees = [&](std::uint8_t genre) {
    const int raison = genre == GenreProfesseur ? RaisonIndispoOptionnelleProfesseurs
                       : genre == GenreSalle    ? RaisonIndispoOptionnelleSalles
                                                : RaisonIndispoOptionnelleAutres;
    return (raisonsIgnorees & RaisonSeule(raison)) != 0;
  };
  // A child's Place is read as its offset from the parent's start, so its exclusions are expressed
  // as starts of the parent. Exclusions from several links or children simply add up.
  auto exclureCours = [&](std::uint32_t c) {
    const std::int32_t decalage = m.Parente[c] == CoursFils ? m.Place[c] : 0;
    const std::int32_t duree = m.Duree[c];
    for (const std::uint32_t lien : m.LiensDuCours(c)) {
      const std::uint8_t genre = m.LienGenre[lien];
      const TSemaines w = Semaines_ & m.LienSemaines[lien];
      std::uint8_t article = 0;
      std::uint32_t proprietaire = 0;
      if (genre == GenreGroupe || w == 0 ||
          !m.ProprietaireDisponibilites(genre, m.LienRessource[lien], article, proprietaire))
        continue;
      const bool souples = !optionnellesIgnorees(genre);
      for (const std::uint32_t d : m.DisponibilitesArticle(article, proprietaire)) {
        const TDisponibiliteModele& dispo = m.Disponibilites[d];
        if (dispo.GenreDisponibilite == IndisponibiliteDure ||
            (souples && dispo.GenreDisponibilite == IndisponibiliteSouple))
          ExclureIndisponibilite(dispo, w, decalage, duree);
      }
    }
    // The course's own availabilities exclude only when hard; raisonsIgnorees has no bearing here.
    for (const std::uint32_t d : m.DisponibilitesArticle(ArticleCours, c)) {
      const TDisponibiliteModele& dispo = m.Disponibilites[d];
      if (dispo.GenreDisponibilite == IndisponibiliteDure)
        ExclureIndisponibilite(dispo, Semaines_, decalage, duree);
    }
  };
  // For a parent, only the children's links and availabilities are read, each with its own
  // duration and offset. The end-of-day limit above still uses the parent's duration.
  if (m.Parente[cours] == CoursParent) {
    for (const std::uint32_t f : m.Enfants(cours)) exclureCours(f);
  } else {
    exclureCours(cours);
  }
}

void TRecherchePlace::ExclureIndisponibilite(const TDisponibiliteModele& d, TSemaines semaines,
                                             std::int32_t decalage, std::int32_t duree) {
  const TSemaines u = d.Semaines & semaines & Semaines_;
  // The test on PlacesParJour_ also protects the division and modulo below from zero.
  if (u == 0 || PlacesParJour_ == 0) return;
  // The starts that would put one of the course's places on an unavailable place.
  std::array<TEnsemble256, JoursMaximum> jours{};
  // PlaceDebut and PlaceFin are inclusive indexes over the whole week, day times PlacesParJour_
  // plus position, so one unavailability may span several days. Both ends are cut to the days
  // covered.
  const std::int32_t derniere = std::min(d.PlaceFin, PlacesParJour_ * NombreJours_ - 1);
  for (std::int32_t e = std::max(0, d.PlaceDebut); e <= derniere; ++e) {
    const std::int32_t p = e % PlacesParJour_;
    // A place before the offset cannot be reached by this course, as the start would be negative.
    if (p < decalage) continue;
    auto& jour = jours[static_cast<std::size_t>(e / PlacesParJour_)];
    // Walks back over the starts that touch place p. With p = 5, offset 1 and duration 3, starts
    // 4, 3 and 2 are excluded: start 2 occupies 3 to 5, start 4 occupies 5 to 7.
    for (std::int32_t i = 0; i < duree && p - decalage - i >= 0; ++i)
      Ensemble256::Inclure(jour, p - decalage - i);
  }
  Hebdo::PourChaque(u, [&](int w) {
    for (int j = 0; j < NombreJours_; ++j)
      Ensemble256::Unir(Couverte(w).Positions[static_cast<std::size_t>(j)],
                        jours[static_cast<std::size_t>(j)]);
  });
}

// Rangs_ also holds 0 for uncovered weeks, so a rank alone does not show that a week is covered;
// the test on Semaines_ does. Uncovered weeks share one empty, static entry.
const TRecherchePlace::TSemaineExclusions& TRecherchePlace::Semaine(int semaine) const {
  static const TSemaineExclusions aucune;
  return Hebdo::Contient(Semaines_, semaine) ? Couverte(semaine) : aucune;
}

// True as soon as one of the given weeks excludes the position, so a start is free only if it is
// free in all the covered weeks asked for.
bool TRecherchePlace::Exclue(TSemaines semaines, int jour, std::int32_t position) const {
  if (!JourValide(jour)) return false;
  bool exclue = false;
  // A week the map does not cover excludes nothing.
  Hebdo::PourChaque(semaines & Semaines_, [&](int w) {
    exclue = exclue ||
             Ensemble256::Contient(Couverte(w).Positions[static_cast<std::size_t>(jour)], position);
  });
  return exclue;
}

// The day is full only on exact equality with positions 0 to PlacesParJour_ - 1, so a stray bit
// beyond the day would defeat the test. Pass effacer as false after a pure addition, which cannot
// make a full day free again.
void TRecherchePlace::MettreAJourJourPlein(TSemaineExclusions& s, int jour, bool effacer) {
  TEnsemble256 plein;
  for (std::int32_t p = 0; p < PlacesParJour_; ++p) Ensemble256::Inclure(plein, p);
  const auto bit = static_cast<std::uint8_t>(1u << jour);
  if (s.Positions[static_cast<std::size_t>(jour)] == plein)
    s.JoursPleins |= bit;
  else if (effacer)
    s.JoursPleins &= static_cast<std::uint8_t>(~bit);
}

// With exclure false this lifts any exclusion at the position, including those set by the
// constructor. Out-of-range days and positions are silently ignored.
void TRecherchePlace::Marquer(TSemaines semaines, int jour, bool exclure, std::int32_t position) {
  if (!JourValide(jour) || position < 0 || position >= PlacesParJour_) return;
  Hebdo::PourChaque(semaines & Semaines_, [&](int w) {
    TSemaineExclusions& s = Couverte(w);
    TEnsemble256& positions = s.Positions[static_cast<std::size_t>(jour)];
    if (exclure)
      Ensemble256::Inclure(positions, position);
    else
      Ensemble256::Exclure(positions, position);
    MettreAJourJourPlein(s, jour, true);
  });
}

void TRecherchePlace::MarquerPositions(TSemaines semaines, int jour, const TEnsemble256& positions) {
  if (!JourValide(jour) || (semaines & Semaines_) == 0 || positions == TEnsemble256{}) return;
  // Positions past the end of the day are cut off first, because MettreAJourJourPlein compares
  // whole sets.
  TEnsemble256 coupees;
  for (std::int32_t p = 0; p < PlacesParJour_; ++p)
    if (Ensemble256::Contient(positions, p)) Ensemble256::Inclure(coupees, p);
  Hebdo::PourChaque(semaines & Semaines_, [&](int w) {
    TSemaineExclusions& s = Couverte(w);
    Ensemble256::Unir(s.Positions[static_cast<std::size_t>(jour)], coupees);
    MettreAJourJourPlein(s, jour, false);
  });
}

// The period that a course in period a takes when it moves to the place of one in period b. It
// changes only when neither is SemaineAB: a course in SemaineAB stays so, and one facing SemaineAB
// keeps its own period.
std::uint8_t SemaineEffective(std::uint8_t a, std::uint8_t b) {
  return a != SemaineAB && b != SemaineAB ? b : a;
}

namespace {

// Set by RaisonsPlace in exchange for certain room reasons, and read by AnalyserPermutations to
// decide which candidates need TMondeSansSalles.
constexpr int RaisonSansSesSalles = 50;

// Both ends are included: PlageDeRaisons(4, 6) holds reasons 4, 5 and 6. A range with debut above
// fin is empty.
TRaisons PlageDeRaisons(int debut, int fin) {
  TRaisons r = 0;
  for (int i = debut; i <= fin; ++i) r |= RaisonSeule(i);
  return r;
}

// Ranges a to b and c to d are closed, so one shared place is enough: 2 to 4 meets 4 to 6 but not
// 5 to 7.
bool PlagesSeRencontrent(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
  return a <= d && c <= b;
}

// The placements and options of a placement given back on leaving, however
// the scope is left.
class TRetourPlacement {
 public:
  // Options_ is copied in the initialiser list, before the body changes the option, so the
  // destructor gives back the caller's value.
  explicit TRetourPlacement(TPlacement& p)
      : P_(p), Point_(p.PointDeReprise()), Options_(p.Options) {
    p.Options.NePasDepositionnerCoursVerrouilles = false;
  }
  ~TRetourPlacement() {
    P_.RevenirA(Point_);
    P_.Options = Options_;
  }
  TRetourPlacement(const TRetourPlacement&) = delete;
  TRetourPlacement& operator=(const TRetourPlacement&) = delete;

 private:
  TPlacement& P_;
  std::size_t Point_;
  TOptionsPlacement Options_;
};

// Another world for the swaps of the analysed course taken without its
// rooms: the model as it stands, the course's (and its children's) links to
// rooms cut, and a calculation of its own over it.
struct TMondeSansSalles {
  TModelePlacement Modele;
  TParametresEvaluation Parametres;
  THoteMoteur Hote;
  // Declared last, so it is destroyed before the model, parameters and host it was built from.
  std::unique_ptr<TCalcul> Calcul;

  TMondeSansSalles(const TModelePlacement& modele, const TParametresEvaluation& parametres,
                   std::uint32_t cours)
      : Modele(modele), Parametres(parametres) {
    auto couper = [this](std::uint32_t c) {
      for (const std::uint32_t l : Modele.LiensDuCours(c))
        if (Modele.LienGenre[l] == GenreSalle) Modele.LienCours[l] = 0;
    };
    for (const std::uint32_t f : Modele.Enfants(cours)) couper(f);
    couper(cours);
    // The order matters: links are cut, then the model is indexed again, and only then is the
    // calculation built over it.
    Modele.Indexer();
    Calcul = std::make_unique<TCalcul>(Modele, Parametres, Hote);
  }
};

}  // namespace

// Any reason outside this set drops a candidate: 20, 37 to 41 and 43 to 49 are among those that
// do.
TRaisons RaisonsAdmisesPermutation() {
  return PlageDeRaisons(4, 19) | PlageDeRaisons(21, 36) | RaisonSeule(42) |
         RaisonSeule(RaisonSansSesSalles);
}

TRaisons RaisonsPlace(const TDiagnostics& d, const TModelePlacement& m, std::uint32_t cours,
                      std::uint8_t periode, std::int32_t place, std::uint8_t genre) {
  const TSemaines w = m.DomaineDeSemaine(periode);
  TRaisons r = 0;
  if (genre == GenreSalle) {
    r = d.LireRaisons(w, place, TDiagnostics::EntreeGenerale);
  } else {
    TRaisons salles = d.RaisonsDesSalles(w, place);
    const bool avecSite = m.EstCours(cours) && m.SiteCours[cours] != 0;
    // The room reasons are replaced, not completed: 12 and 47 together become 50 alone. Reasons 37
    // to 39 are exchanged only for a course with a site; otherwise they stay and, not being
    // admitted, rule the swap out.
    if ((salles & PlageDeRaisons(47, 49)) != 0 ||
        ((salles & PlageDeRaisons(37, 39)) != 0 && avecSite))
      salles = RaisonSeule(RaisonSansSesSalles);
    r = salles | d.LireRaisons(w, place, TDiagnostics::EntreeCours) |
        d.RaisonsDesAutresRessources(w, place);
  }
  return r & ~(RaisonSeule(1) | RaisonSeule(2));
}

// The binary search relies on Enregistrements_ being sorted by Cours, which Obtenir maintains. The
// pointer may dangle after an insertion.
const TPermutationPossible* TStockPermutation::Trouver(std::uint32_t cours) const {
  const auto i = std::lower_bound(
      Enregistrements_.begin(), Enregistrements_.end(), cours,
      [](const TPermutationPossible& e, std::uint32_t c) { return e.Cours < c; });
  return i != Enregistrements_.end() && i->Cours == cours ? &*i : nullptr;
}

// Inserts at the sorted position when the course is new. The reference holds only until the next
// insertion.
TPermutationPossible& TStockPermutation::Obtenir(std::uint32_t cours) {
  const auto i = std::lower_bound(
      Enregistrements_.begin(), Enregistrements_.end(), cours,
      [](const TPermutationPossible& e, std::uint32_t c) { return e.Cours < c; });
  if (i != Enregistrements_.end() && i->Cours == cours) return *i;
  return *Enregistrements_.insert(i, TPermutationPossible{.Cours = cours});
}

bool TStockPermutation::RaisonsCoursPermutation(std::uint32_t cours, TRaisons& raisonsIci,
                                                TRaisons& raisonsLaBas) const {
  const TPermutationPossible* e = Trouver(cours);
  // An unknown course and a blocked one give the same answer, and the output arguments are left
  // untouched.
  if (e == nullptr || e->Bloque) return false;
  raisonsIci = e->RaisonsIci;
  raisonsLaBas = e->RaisonsLaBas;
  return true;
}

void TStockPermutation::RemplirParRaison(std::uint32_t cours,
                                         const TResponsablesParRaison& responsables) {
  Vider();
  const TRaisons retenues = PlageDeRaisons(4, 19) | PlageDeRaisons(21, 28) | PlageDeRaisons(33, 41);
  for (int r = 0; r < TResponsablesParRaison::NombreRaisons; ++r) {
    if ((retenues & responsables.Presentes & RaisonSeule(r)) == 0) continue;
    // A course responsible for several reasons gets a single record: one listed under 5 and 12
    // ends with both bits in RaisonsLaBas. The course itself is skipped.
    for (const std::uint32_t x : responsables.Cours[static_cast<std::size_t>(r)])
      if (x != cours) Obtenir(x).RaisonsLaBas |= RaisonSeule(r);
  }
}

// Three stages: gather candidates, test the course at each candidate's place, then test each
// candidate at the course's. Without a valid course the middle stage is skipped and periode is
// used in place of the course's own. The placement is given back on return.
void TStockPermutation::AnalyserPermutations(TCalcul& calcul, std::uint8_t genre,
                                             std::uint32_t ressource, std::uint32_t cours,
                                             TSemaines semaines, std::int32_t place,
                                             std::uint8_t periode,
                                             const TRepresentants& representants) {
  Vider();
  const TModelePlacement& m = calcul.Modele();
  TEvaluation& ev = calcul.Evaluation();
  const auto evaluees = [&](TSemaines w) {
    return representants ? representants(w) : (w & ev.Parametres().SemainesEvaluees);
  };
  const bool avecCours = m.EstCours(cours);
  const std::uint8_t k = avecCours ? m.Periode[cours] : periode;
  const TSemaines q =
      avecCours ? m.SemainesDesPeriodesRencontrees(semaines, m.CalendrierCours[cours]) : semaines;
  const std::int32_t dureeC = avecCours ? m.Duree[cours] : 0;
  const std::int32_t ppj = std::max(1, m.Geometrie.PlacesParJour);

  // The candidates: the placed simple teaching courses of the resource and
  // of the resources linked to it, groups left out.
  TRechercheCousins ressources(m);
  ressources.Collecter(genre, ressource, false);
  for (const std::uint8_t g : {GenreProfesseur, GenreClasse, GenrePartieDeClasse, GenreSalle})
    for (const std::uint32_t r : ressources.Collectees(g))
      for (const std::uint32_t lien : m.LiensDeRessource(g, r)) {
        const std::uint32_t b = m.LienCours[lien];
        // A course reached through several resources is taken once; storing it again would wipe a
        // Bloque mark set in the meantime.
        if ((m.LienSemaines[lien] & q) == 0 || !m.EstCours(b) || m.StatutCours[b] != 0 ||
            m.Parente[b] != CoursSimple || b == cours || !EstEtatPlace(m.Etat[b]) ||
            (m.DomainePotentiel[b] & q) == 0 || Trouver(b) != nullptr)
          continue;
        TPermutationPossible n{.Cours = b,
                               .Place = m.Place[b],
                               .PlaceFin = m.Place[b] + m.Duree[b] - 1,
                               .Periode = m.Periode[b]};
        if (avecCours) {
          // Two candidates that the course would meet in one swap or the
          // other cannot both be swapped with it.
          const std::int32_t debutJour = n.Place - n.Place % ppj;
          // Bounds the search to the same day: a candidate starting at or after fin can meet
          // neither n nor the course laid at n.
          const std::int32_t fin = n.Place + std::max(m.Duree[b], dureeC);
          for (TPermutationPossible& s : Enregistrements_) {
            if (s.Place < debutJour || s.Place >= fin) continue;
            // Suppose the course lasts 2 places, n occupies 9 and s occupies 10 to 11, with
            // periods that meet. At n's place the course would cover 9 to 10 and hit s, so n is
            // blocked; at s's place it would cover 10 to 11 and miss n, so s is not.
            if (PlagesSeRencontrent(s.Place, s.PlaceFin, n.Place, n.Place + dureeC - 1) &&
                (k == SemaineAB || s.Periode == SemaineAB ||
                 SemaineEffective(k, n.Periode) == s.Periode))
              n.Bloque = true;
            if (PlagesSeRencontrent(n.Place, n.PlaceFin, s.Place, s.Place + dureeC - 1) &&
                (k == SemaineAB || n.Periode == SemaineAB ||
                 SemaineEffective(k, s.Periode) == n.Periode))
              s.Bloque = true;
          }
        }
        // Blocked records are stored too, because they must still be compared with later
        // candidates; they are removed after the first test.
        Obtenir(b) = n;
      }

  const std::int32_t aucune = m.Geometrie.PlacesParSemaine;
  const bool placeValide = place >= 0 && place < aucune;
  const TRaisons admises = RaisonsAdmisesPermutation();
  // Erasing keeps the remaining records in order, so the lookups by course still work.
  const auto retirerNonAdmis = [&](auto&& garder) {
    std::erase_if(Enregistrements_, [&](const TPermutationPossible& e) { return !garder(e); });
  };
  TPlacement& p = calcul.Placement();
  const TRetourPlacement retour(p);
  const std::uint8_t etatC = avecCours ? m.Etat[cours] : std::uint8_t{NonPlace};
  // A course taken off its place loses its weeks: they are read first.
  const TSemaines domC = avecCours ? m.DomaineCours[cours] : 0;
  if (avecCours) {
    // The course at each candidate's place, the candidate gone to the
    // course's: what would still hinder the course there.
    const TSemaines we = evaluees(q);
    TDiagnostics diagnostics(aucune, we, &m);
    for (TPermutationPossible& e : Enregistrements_) {
      if (e.Bloque || we == 0) continue;
      const std::size_t point = p.PointDeReprise();
      const std::uint8_t etatB = m.Etat[e.Cours];
      const TSemaines domB = m.DomaineCours[e.Cours];
      // Both courses are lifted before the candidate is laid down, so neither stands in the way at
      // its old place. The course stays unplaced while it is evaluated, and its reasons are then
      // read at e.Place.
      p.PlacerCours(cours, NonPlace, aucune, k, domC);
      p.PlacerCours(e.Cours, NonPlace, aucune, e.Periode, domB);
      if (placeValide) p.PlacerCours(e.Cours, etatB, place, SemaineEffective(e.Periode, k), domB);
      ev.Jeu().EvaluerCours(cours, we, ModeNormal, ev.Valeurs(), 0, &diagnostics);
      e.RaisonsIci =
          RaisonsPlace(diagnostics, m, cours, SemaineEffective(k, e.Periode), e.Place, genre);
      // Each trial must start from the same placement, otherwise the moves of one candidate would
      // distort the next.
      p.RevenirA(point);
    }
    retirerNonAdmis([&](const TPermutationPossible& e) {
      return !e.Bloque && we != 0 && (e.RaisonsIci & ~admises) == 0;
    });
  }

  // Each candidate at the course's place, the course (or, when rooms alone
  // hold it back, the course without its rooms) gone to the candidate's.
  std::unique_ptr<TMondeSansSalles> sansSalles;
  for (TPermutationPossible& e : Enregistrements_) {
    const bool copie = avecCours && (e.RaisonsIci & RaisonSeule(RaisonSansSesSalles)) != 0;
    // Built once, on first need, then reused. Earlier trials have been undone by then, so the copy
    // starts from the placement found on entry.
    if (copie && !sansSalles)
      sansSalles = std::make_unique<TMondeSansSalles>(m, ev.Parametres(), cours);
    TCalcul& monde = copie ? *sansSalles->Calcul : calcul;
    const TModelePlacement& mm = monde.Modele();
    TPlacement& pm = monde.Placement();
    TEvaluation& evm = monde.Evaluation();
    // Undoes this candidate's moves at the end of the iteration, including when it leaves through
    // continue.
    const TRetourPlacement retourMonde(pm);
    const std::uint32_t b = e.Cours;
    const TSemaines domB = mm.DomaineCours[b];
    // The weeks come from the candidate's own domain here, not from q, since it is now the
    // candidate that is judged.
    const TSemaines wb =
        evaluees(mm.SemainesDesPeriodesRencontrees(domB, mm.CalendrierCours[b]));
    pm.PlacerCours(b, NonPlace, aucune, e.Periode, domB);
    if (avecCours) {
      pm.PlacerCours(cours, NonPlace, aucune, k, domC);
      pm.PlacerCours(cours, etatC, e.Place, SemaineEffective(k, e.Periode), domC);
    }
    // With no week to evaluate nothing can be shown in the swap's favour; setting all the bits
    // makes the last filter drop the candidate.
    if (wb == 0) {
      e.RaisonsLaBas = ~TRaisons{0};
      continue;
    }
    TDiagnostics diagnostics(aucune, wb, &mm);
    evm.Jeu().EvaluerCours(b, wb, ModeNormal, evm.Valeurs(), 0, &diagnostics);
    // The periods are passed the other way round from the first test: here the candidate takes up
    // the course's period.
    e.RaisonsLaBas =
        RaisonsPlace(diagnostics, mm, b, SemaineEffective(e.Periode, k), place, genre);
  }
  retirerNonAdmis([&](const TPermutationPossible& e) {
    return m.EstCours(e.Cours) && (e.RaisonsLaBas & ~admises) == 0;
  });
}

}  // namespace zem
