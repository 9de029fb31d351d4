/*
 * Measures the holes, isolated courses and free half-days of teachers, classes and parts, and sums
 * them per genre into counters. A unit is a teacher, or a class with its parts, evaluated together
 * because a part counts what its class has not already counted. The constructor evaluates all
 * units; later changes just mark a unit, and the next read of a counter or record brings it up to
 * date. The counters move by difference, so a unit's old record must be subtracted before
 * EvaluerUnite overwrites it. The occupation arrays and the class results are scratch shared by
 * successive evaluations.
 */
#include "solver/placement/WinStati.h"

#include <algorithm>
#include <limits>

#include "solver/placement/WinPlacement.h"

namespace zem {

namespace {

// A cell of the occupation arrays keeps a course number or a count of courses in its low 24 bits,
// 0 for a free place, and the unavailability flags above them. Tests of occupation must mask the
// flags off.
constexpr std::uint32_t MasqueValeurStat = 0x00FFFFFFu;
// The largest value the low bits can hold, so it stands for several courses when cells carry
// course numbers.
constexpr std::uint32_t PlusieursCoursStat = 0x00FFFFFFu;
constexpr std::uint32_t IndispoDureStat = 0x40000000u;
constexpr std::uint32_t IndispoSoupleStat = 0x20000000u;

// A week's free stretches of a walk: the stretch under way and the
// stretches kept as holes to be, with their total length.
struct TTrousSemaine {
  std::int32_t Longueur = 0;
  std::int32_t Derniere = -1;
  std::int32_t Nombre = 0;
  std::int32_t Total = 0;
  std::array<std::int32_t, TGeometrie::MaxPlacesParJour> Longueurs{};
  // The first and last occupied places of the span (-1 when none).
  std::int32_t Premiere = -1;
  std::int32_t DerniereOccupee = -1;

  // Both ends are excluded: with courses first at 3 and last at 9, places 4 to 8 are inside. With
  // no course both bounds are -1 and no place is.
  bool Dedans(std::int32_t p) const { return Premiere < p && p < DerniereOccupee; }
  void Allonger(std::int32_t p) {
    ++Longueur;
    Derniere = p;
  }
  // Copies the stretch under way to the kept ones but does not end it; FinirEtendue must follow
  // before another stretch begins.
  void Garder() {
    Longueurs[static_cast<std::size_t>(Nombre++)] = Longueur;
    Total += Longueur;
  }
  void FinirEtendue() { Longueur = 0, Derniere = -1; }
  void Oublier() { Nombre = 0, Total = 0; }
};

// With 4 places per hour, a hole of 2 is short, 3 or 4 medium, and 5 or more long. A length of 0
// counts nothing.
void CompterTrouStat(std::int32_t l, std::int32_t ph, TStatistiqueRessource& f) {
  if (l == 0) return;
  ++f.Trous;
  if (l <= ph / 2) {
    ++f.TrousCourts;
  } else if (l <= ph) {
    ++f.TrousMoyens;
    ++f.TrousPlusDemiHeure;
  } else {
    ++f.TrousLongs;
    ++f.TrousPlusDemiHeure;
  }
  if (ph > 0) {
    // The whole hours are added as places, not as hours: with ph = 4, a hole of 6 adds 4 here and
    // 2 to the remainder.
    f.DureeTrousHeures += ph * (l / ph);
    f.DureeTrousReste += l % ph;
  } else {
    f.DureeTrousReste += l;
  }
}

void CompterTrousStat(TTrousSemaine& t, std::int32_t ph, TStatistiqueRessource& f) {
  for (std::int32_t i = 0; i < t.Nombre; ++i)
    CompterTrouStat(t.Longueurs[static_cast<std::size_t>(i)], ph, f);
  // Emptied once counted, so that the same stretches cannot be counted again at the next busy
  // place.
  t.Oublier();
}

// The span of a week kind over places s to e: its first and last occupied places.
void EtendueStat(const std::vector<std::uint32_t>& o, std::int32_t s, std::int32_t e,
                 TTrousSemaine& t) {
  // Reset first, so a range without a course gives an empty span. Unavailability flags are masked
  // off and do not widen the span.
  t.Premiere = t.DerniereOccupee = -1;
  for (std::int32_t p = s; p <= e; ++p)
    if ((o[static_cast<std::size_t>(p)] & MasqueValeurStat) != 0) {
      if (t.Premiere < 0) t.Premiere = p;
      t.DerniereOccupee = p;
    }
}

// When counting, the value is the number of courses on the place, held at the mask's maximum.
// Otherwise it is the course: 12 marked twice stays 12, then 15 turns it into PlusieursCoursStat,
// which no later course changes. The flags of the cell are kept in both cases.
void MarquerCoursStat(std::uint32_t& cellule, std::uint32_t cours, bool comptage) {
  const std::uint32_t v = cellule & MasqueValeurStat;
  std::uint32_t n = 0;
  if (comptage)
    n = std::min(v + 1, MasqueValeurStat);
  else
    n = v == 0 || v == cours ? cours : PlusieursCoursStat;
  cellule = (cellule & ~MasqueValeurStat) | n;
}

}  // namespace

// The cases must cover the numbers from 0 to StatDemiJourneesLibres that CompterUnite runs
// through. The free-day counters are no field of the record and give 0 here.
std::int32_t TStatistiqueRessource::Compteur(int k) const {
  switch (k) {
    case StatTrous: return Trous;
    case StatTrousCourts: return TrousCourts;
    case StatTrousMoyens: return TrousMoyens;
    case StatTrousLongs: return TrousLongs;
    case StatDureeTrousHeures: return DureeTrousHeures;
    case StatDureeTrousReste: return DureeTrousReste;
    case StatTrousPlusDemiHeure: return TrousPlusDemiHeure;
    case StatCoursIsoles: return CoursIsoles;
    case StatDemiJourneesLibres: return DemiJourneesLibres;
    default: return 0;
  }
}

// An empty list of teachers or classes in the parameters stands for those having links. The units
// and the week-sized arrays must exist before the closing full calculation uses them.
TStatistiques::TStatistiques(const TModelePlacement& modele, TParametresStatistiques parametres)
    : Modele_(modele), Parametres_(std::move(parametres)) {
  const TModelePlacement& m = Modele_;
  auto liee = [&](std::uint8_t genre, std::uint32_t r) { return !m.LiensDeRessource(genre, r).empty(); };
  if (Parametres_.Professeurs.empty()) {
    const std::size_t n = m.DebutLiensRessource[GenreProfesseur].size();
    for (std::uint32_t r = 1; r + 1 < n; ++r)
      if (liee(GenreProfesseur, r)) Parametres_.Professeurs.push_back(r);
  }
  if (Parametres_.Classes.empty()) {
    // A class may have links through its parts alone. Marking the numbers first brings such a
    // class in, takes a class once however many parts lead to it, and yields the classes in
    // increasing order.
    std::vector<std::uint8_t> vues;
    auto voir = [&](std::uint32_t c) {
      if (c == 0) return;
      if (c >= vues.size()) vues.resize(c + 1, 0);
      vues[c] = 1;
    };
    const std::size_t n = m.DebutLiensRessource[GenreClasse].size();
    for (std::uint32_t r = 1; r + 1 < n; ++r)
      if (liee(GenreClasse, r)) voir(r);
    const std::size_t np = m.DebutLiensRessource[GenrePartieDeClasse].size();
    for (std::uint32_t r = 1; r + 1 < np; ++r)
      if (liee(GenrePartieDeClasse, r)) voir(m.ClassePartie(r));
    for (std::uint32_t c = 1; c < vues.size(); ++c)
      if (vues[c] != 0) Parametres_.Classes.push_back(c);
  }
  for (const std::uint32_t r : Parametres_.Professeurs) AjouterUnite(GenreProfesseur, r);
  for (const std::uint32_t r : Parametres_.Classes) AjouterUnite(GenreClasse, r);
  const auto places = static_cast<std::size_t>(std::max(0, m.Geometrie.PlacesParSemaine));
  O1A_.assign(places, 0);
  O1B_.assign(places, 0);
  O2A_.assign(places, 0);
  O2B_.assign(places, 0);
  CalculerStatistiques();
}

// Adds the unit and empty records without evaluating or counting them, which the caller must do. A
// number forgotten earlier gets a new unit and new records; its old unit stays in place, still
// marked as forgotten.
std::size_t TStatistiques::AjouterUnite(std::uint8_t genre, std::uint32_t numero) {
  const std::size_t u = Unites_.size();
  Unites_.push_back({genre, numero});
  Sales_.push_back(0);
  Oubliees_.push_back(0);
  auto noter = [&](std::uint8_t g, std::uint32_t r) {
    auto& v = UniteDe_[g];
    if (r >= v.size()) v.resize(r + 1, -1);
    v[r] = static_cast<std::int32_t>(u);
    Indice(g, r) = static_cast<std::int32_t>(Fiches_.size());
    Fiches_.push_back({.Genre = g, .Ressource = r});
    CompteurJoursLibres_.push_back(-1);
  };
  // The parts point to the same unit as their class, so that they are evaluated and counted with
  // it.
  noter(genre, numero);
  if (genre == GenreClasse)
    for (const std::uint32_t p : Modele_.PartiesDeClasse(numero)) noter(GenrePartieDeClasse, p);
  return u;
}

// Rewrites its arguments: a part becomes its class, so a caller that still needs the part must
// copy it first. Gives -1 for another genre, for number 0, and for a unit unknown or forgotten.
std::int32_t TStatistiques::UniteDe(std::uint8_t& genre, std::uint32_t& ressource) const {
  if (genre == GenrePartieDeClasse) {
    genre = GenreClasse;
    ressource = Modele_.ClassePartie(ressource);
  }
  if (genre != GenreProfesseur && genre != GenreClasse) return -1;
  const auto& v = UniteDe_[genre];
  if (ressource == 0 || ressource >= v.size() || v[ressource] < 0 ||
      Oubliees_[static_cast<std::size_t>(v[ressource])] != 0)
    return -1;
  return v[ressource];
}

// Keeps the flag and the list in step: a unit is in ListeSales_ exactly when its flag is set.
// Without this, Actualiser would evaluate again a unit just done, or one forgotten whose records
// have no index left.
void TStatistiques::Nettoyer(std::size_t u) {
  if (Sales_[u] == 0) return;
  Sales_[u] = 0;
  std::erase(ListeSales_, u);
}

// Evaluates at once, without waiting for a read, the whole unit of the resource. False means a
// genre that is not counted.
bool TStatistiques::CalculerStatistiquesRessource(std::uint8_t genre, std::uint32_t ressource) {
  if (genre != GenreProfesseur && genre != GenreClasse && genre != GenrePartieDeClasse) return false;
  RecalculsIndividuels_ = true;
  const std::uint8_t genreDemande = genre;
  const std::uint32_t demandee = ressource;
  const std::int32_t unite = UniteDe(genre, ressource);
  // Reached with 0 also for a part that has no class; there is nothing to evaluate, yet the genre
  // is accepted.
  if (ressource == 0) return true;
  // A new or returning unit has no share in the counters yet, so nothing is subtracted first.
  if (unite < 0) {
    const std::size_t u = AjouterUnite(genre, ressource);
    EvaluerUnite(u);
    CompterUnite(u, 1);
    return true;
  }
  const auto u = static_cast<std::size_t>(unite);
  // A forgotten part of a counted class comes back with the class.
  if (genreDemande == GenrePartieDeClasse && Indice(genreDemande, demandee) < 0) {
    CompterUnite(u, -1);
    // The part gets a fresh record at the end of Fiches_. Its class is evaluated with it since the
    // part's figures depend on what the class leaves.
    Indice(genreDemande, demandee) = static_cast<std::int32_t>(Fiches_.size());
    Fiches_.push_back({.Genre = genreDemande, .Ressource = demandee});
    CompteurJoursLibres_.push_back(-1);
    EvaluerUnite(u);
    CompterUnite(u, 1);
    Nettoyer(u);
    return true;
  }
  // Even for a marked unit this takes out the right amount, because the record still holds the
  // figures that were last added.
  CompterUnite(u, -1);
  EvaluerUnite(u);
  CompterUnite(u, 1);
  Nettoyer(u);
  return true;
}

// Returns null for a genre that is not counted, and when no unit could be made, as for number 0.
// The pointer leads into Fiches_, which grows when units or parts are added, so it must not be
// kept across such a call.
const TStatistiqueRessource* TStatistiques::AssurerStatistiquesRessource(std::uint8_t genre,
                                                                         std::uint32_t ressource) {
  if (const TStatistiqueRessource* f = Statistique(genre, ressource)) return f;
  if (!CalculerStatistiquesRessource(genre, ressource)) return nullptr;
  return Statistique(genre, ressource);
}

// Forgetting a part drops its record alone; forgetting a class drops its parts too. False when
// there was no record to forget.
bool TStatistiques::OublierStatistiquesRessource(std::uint8_t genre, std::uint32_t ressource) {
  if (genre >= Indices_.size() || ressource >= Indices_[genre].size() ||
      Indices_[genre][ressource] < 0)
    return false;
  std::uint8_t g = genre;
  std::uint32_t r = ressource;
  const std::int32_t unite = UniteDe(g, r);
  if (unite < 0) return false;
  const auto u = static_cast<std::size_t>(unite);
  // The unit's share as it stands leaves the counters; what is left of it
  // (a class without one of its parts) comes back.
  Actualiser();
  CompterUnite(u, -1);
  // Must come after the subtraction, which finds the record through this index. For a part, the
  // addition that follows then skips it while the class and the other parts return.
  Indices_[genre][ressource] = -1;
  if (genre == GenrePartieDeClasse) {
    CompterUnite(u, 1);
    return true;
  }
  // From here UniteDe no longer finds the unit and a full calculation passes over it.
  Oubliees_[u] = 1;
  Nettoyer(u);
  if (genre == GenreClasse)
    for (const std::uint32_t p : Modele_.PartiesDeClasse(ressource))
      if (p < Indices_[GenrePartieDeClasse].size()) Indices_[GenrePartieDeClasse][p] = -1;
  return true;
}

void TStatistiques::RecalculerCompteurs() {
  CalculerStatistiques();
  RecalculsIndividuels_ = false;
}

// Reading a number beyond the table enlarges it with -1, meaning no record. A later enlargement
// invalidates the reference.
std::int32_t& TStatistiques::Indice(std::uint8_t genre, std::uint32_t numero) {
  auto& v = Indices_[genre];
  if (numero >= v.size()) v.resize(numero + 1, -1);
  return v[numero];
}

// The counters start again from zero, so units are added without a subtraction, and the pending
// marks are dropped because the units in use have just been evaluated.
void TStatistiques::CalculerStatistiques() {
  for (auto& c : Compteurs_) c.fill(0);
  for (std::size_t u = 0; u < Unites_.size(); ++u) {
    if (Oubliees_[u] != 0) continue;
    EvaluerUnite(u);
    CompterUnite(u, 1);
    Sales_[u] = 0;
  }
  ListeSales_.clear();
}

// Evaluates nothing, so it stays cheap however often a resource changes. A change to a part marks
// its whole class.
void TStatistiques::NoterChangement(std::uint8_t genre, std::uint32_t ressource) {
  if (genre == GenrePartieDeClasse) {
    genre = GenreClasse;
    ressource = Modele_.ClassePartie(ressource);
  }
  if (genre != GenreProfesseur && genre != GenreClasse) return;
  const auto& v = UniteDe_[genre];
  if (ressource >= v.size() || v[ressource] < 0) return;
  const auto u = static_cast<std::size_t>(v[ressource]);
  // The flag keeps a unit from entering the list twice, which would have it evaluated twice.
  if (Sales_[u] != 0 || Oubliees_[u] != 0) return;
  Sales_[u] = 1;
  ListeSales_.push_back(u);
}

void TStatistiques::Actualiser() {
  // In unit order, so that the result never depends on the order of the moves.
  std::sort(ListeSales_.begin(), ListeSales_.end());
  for (const std::size_t u : ListeSales_) {
    // The old record leaves, the new one is made, then enters; units without a mark keep their
    // share untouched.
    CompterUnite(u, -1);
    EvaluerUnite(u);
    CompterUnite(u, 1);
    Sales_[u] = 0;
  }
  ListeSales_.clear();
}

const TCompteursStatistiques& TStatistiques::Compteurs() {
  Actualiser();
  return Compteurs_;
}

const TStatistiqueRessource* TStatistiques::Statistique(std::uint8_t genre,
                                                        std::uint32_t ressource) {
  if (genre >= Indices_.size()) return nullptr;
  const auto& v = Indices_[genre];
  if (ressource >= v.size() || v[ressource] < 0) return nullptr;
  // Placed after the tests, so that asking for an unknown resource triggers no calculation.
  Actualiser();
  return &Fiches_[static_cast<std::size_t>(v[ressource])];
}

// Chains onto the callback already there, which still runs first. The new one holds this object's
// address, so the object must stay alive and in place as long as the placement can call it.
void TStatistiques::Suivre(TPlacement& placement) {
  auto avant = placement.InvaliderJoursRessource;
  placement.InvaliderJoursRessource = [this, avant = std::move(avant)](std::uint8_t genre,
                                                                       std::uint32_t ressource) {
    if (avant) avant(genre, ressource);
    NoterChangement(genre, ressource);
  };
}

// With sens 1 the records of the unit are added, with -1 they are removed. The removal is exact
// only while the records are those that were added.
void TStatistiques::CompterUnite(std::size_t unite, int sens) {
  const TUnite& u = Unites_[unite];
  auto compter = [&](std::uint8_t genre, std::uint32_t r) {
    // A part whose record was forgotten counts no more.
    if (Indices_[genre][r] < 0) return;
    const auto i = static_cast<std::size_t>(Indices_[genre][r]);
    const TStatistiqueRessource& f = Fiches_[i];
    for (int k = 0; k <= StatDemiJourneesLibres; ++k)
      Compteurs_[static_cast<std::size_t>(k)][genre] += sens * f.Compteur(k);
    // This counter takes one per resource, not an amount: it tells how many resources have that
    // number of free days.
    if (CompteurJoursLibres_[i] >= 0)
      Compteurs_[static_cast<std::size_t>(CompteurJoursLibres_[i])][genre] += sens;
  };
  compter(u.Genre, u.Numero);
  if (u.Genre == GenreClasse)
    for (const std::uint32_t p : Modele_.PartiesDeClasse(u.Numero)) compter(GenrePartieDeClasse, p);
}

void TStatistiques::EvaluerUnite(std::size_t unite) {
  const TUnite& u = Unites_[unite];
  if (u.Genre == GenreProfesseur) {
    EvaluerRessource(GenreProfesseur, u.Numero, 0);
    return;
  }
  // The class first: its parts read what it left.
  JoursIsolesClasse_ = 0;
  EvaluerRessource(GenreClasse, u.Numero, u.Numero);
  for (const std::uint32_t p : Modele_.PartiesDeClasse(u.Numero))
    if (Indice(GenrePartieDeClasse, p) >= 0) EvaluerRessource(GenrePartieDeClasse, p, u.Numero);
}

// Adds to the arrays without clearing them, so that calls for a class and its parts build up one
// picture. Parent and unplaced courses are left out.
void TStatistiques::RemplirOccupation(std::uint8_t genre, std::uint32_t numero, bool comptage,
                                      std::vector<std::uint32_t>& a,
                                      std::vector<std::uint32_t>& b) const {
  const TModelePlacement& m = Modele_;
  const TSemaines w = Parametres_.Semaines;
  const std::int32_t places = m.Geometrie.PlacesParSemaine;
  for (const std::uint32_t lien : m.LiensDeRessource(genre, numero)) {
    const std::uint32_t c = m.LienCours[lien];
    if (!m.EstCours(c) || m.Parente[c] == CoursParent || !EstEtatPlace(m.Etat[c])) continue;
    // A course counts when its link, its own weeks and the weeks under study have at least one
    // week in common.
    if ((m.LienSemaines[lien] & m.DomaineCours[c] & w) == 0) continue;
    const std::int32_t place = m.PlaceCours(c);
    if (place < 0 || place >= places) continue;
    // A course running past the last place of the week is cut there.
    for (std::int32_t p = place; p < place + m.Duree[c] && p < places; ++p) {
      const auto i = static_cast<std::size_t>(p);
      // A course of one week of the fortnight marks that week's array; any other period marks
      // both.
      if (m.Periode[c] != SemaineB) MarquerCoursStat(a[i], c, comptage);
      if (m.Periode[c] != SemaineA) MarquerCoursStat(b[i], c, comptage);
    }
  }
}

// Builds the record apart and stores it at the end. For a part, the class must have been evaluated
// just before, since its isolated half-days and its free half-days are read here.
void TStatistiques::EvaluerRessource(std::uint8_t genre, std::uint32_t numero,
                                     std::uint32_t classe) {
  const TModelePlacement& m = Modele_;
  ++RessourcesComptees_;
  std::fill(O1A_.begin(), O1A_.end(), 0u);
  std::fill(O1B_.begin(), O1B_.end(), 0u);
  Partie_ = genre == GenrePartieDeClasse;
  Classe_ = genre == GenreClasse;
  // The resource and those read with it: a class with its parts, a part
  // after its class.
  if (genre == GenreProfesseur) {
    // With several occurrences, more than one course may share a place, so the cells count courses
    // instead of naming one.
    RemplirOccupation(genre, numero, m.NombreDOccurences(genre, numero) > 1, O1A_, O1B_);
  } else if (Classe_) {
    RemplirOccupation(GenreClasse, numero, false, O1A_, O1B_);
    for (const std::uint32_t p : m.PartiesDeClasse(numero))
      RemplirOccupation(GenrePartieDeClasse, p, false, O1A_, O1B_);
  } else {
    RemplirOccupation(GenreClasse, classe, true, O1A_, O1B_);
    RemplirOccupation(GenrePartieDeClasse, numero, true, O1A_, O1B_);
  }
  // The unavailabilities, in the half of the fortnight whose weeks they meet.
  std::uint8_t article = 0;
  std::uint32_t proprietaire = 0;
  if (m.ProprietaireDisponibilites(genre, numero, article, proprietaire)) {
    // An empty intersection means that this half of the fortnight is not under study, and no
    // unavailability is marked in it.
    const TSemaines wa = Parametres_.Semaines & m.SemainesFrequences[1];
    const TSemaines wb = Parametres_.Semaines & m.SemainesFrequences[2];
    for (const std::uint32_t d : m.DisponibilitesArticle(article, proprietaire)) {
      const TDisponibiliteModele& dispo = m.Disponibilites[d];
      const std::uint32_t drapeau = dispo.GenreDisponibilite == IndisponibiliteDure     ? IndispoDureStat
                                    : dispo.GenreDisponibilite == IndisponibiliteSouple ? IndispoSoupleStat
                                                                                        : 0u;
      if (drapeau == 0) continue;
      // Clamped to the week at both ends, as the places index the arrays directly.
      const std::int32_t fin = std::min(dispo.PlaceFin, m.Geometrie.PlacesParSemaine - 1);
      for (std::int32_t p = std::max(0, dispo.PlaceDebut); p <= fin; ++p) {
        if ((dispo.Semaines & wa) != 0) O1A_[static_cast<std::size_t>(p)] |= drapeau;
        if ((dispo.Semaines & wb) != 0) O1B_[static_cast<std::size_t>(p)] |= drapeau;
      }
    }
  }
  // The second pair holds the courses of the parts alone. It tells a class its whole-class courses
  // from those of its parts, and a part whether any part of the class is busy.
  if (Classe_ || Partie_) {
    std::fill(O2A_.begin(), O2A_.end(), 0u);
    std::fill(O2B_.begin(), O2B_.end(), 0u);
    for (const std::uint32_t p : m.PartiesDeClasse(classe))
      RemplirOccupation(GenrePartieDeClasse, p, true, O2A_, O2B_);
  }
  TStatistiqueRessource fiche{.Genre = genre, .Ressource = numero};
  for (int d = 0; d < m.Geometrie.NombreJours; ++d) EvaluerJour(d, genre, fiche);
  std::int32_t n = DemiJourneesLibres(genre, numero);
  if (Classe_)
    DemiJourneesLibresClasse_ = n;
  else if (Partie_)
    n -= DemiJourneesLibresClasse_;
  fiche.DemiJourneesLibres += n;
  const auto i = static_cast<std::size_t>(Indice(genre, numero));
  Fiches_[i] = fiche;
  // Two half-days make a day and four days or more share the last counter: 1 gives none, 5 gives
  // two days, 11 gives five days counted as four.
  const std::int32_t jours = n / 2;
  CompteurJoursLibres_[i] = jours < 1 ? std::int8_t{-1}
                                      : static_cast<std::int8_t>(StatUnJourLibre + std::min(jours, 4) - 1);
}

void TStatistiques::EvaluerJour(int jour, std::uint8_t genre, TStatistiqueRessource& fiche) {
  const TModelePlacement& m = Modele_;
  const std::int32_t P = m.Geometrie.PlacesParJour;
  const std::int32_t ph = m.Geometrie.PlacesParHeure;
  // The day is cut into morning [D, M), midday [M, A) and afternoon [A, fin]. With 20 places a
  // day, day 2 and a lunch range from 8 to 12, D is 40, M 48, A 52 and fin 59. The clamps keep
  // these bounds in order and inside the day.
  const std::int32_t D = jour * P;
  const std::int32_t debut = std::clamp(m.Parametres.DebutDemiPension, 0, P);
  const std::int32_t M = D + debut;
  const std::int32_t A = D + std::clamp(m.Parametres.FinDemiPension, debut, P);
  const std::int32_t fin = D + P - 1;
  // A lunch range at the start of the day leaves every day without a
  // morning; the afternoon is counted all the same, on every day alike.
  const bool autourDuMidi =
      genre == GenreProfesseur ? Parametres_.TrousMiJourneeProfesseurs : Parametres_.TrousMiJourneeClasses;
  TTrousSemaine ta;
  TTrousSemaine tb;
  auto etendue = [&](std::int32_t s, std::int32_t e) {
    EtendueStat(O1A_, s, e, ta);
    EtendueStat(O1B_, s, e, tb);
  };
  struct TParcours {
    std::int32_t CoursA = 0;
    std::int32_t CoursB = 0;
    bool Differentes = false;
  };
  // Within the span, an unavailable free place counts as busy and so makes no hole. For a part, a
  // place where no part has a course is also treated as busy, since that gap belongs to the class.
  auto occupe = [&](const std::vector<std::uint32_t>& o1, const std::vector<std::uint32_t>& o2,
                    const TTrousSemaine& t, std::int32_t p) {
    const std::uint32_t c = o1[static_cast<std::size_t>(p)];
    if ((c & MasqueValeurStat) != 0) return true;
    if (!t.Dedans(p)) return false;
    return (c & (IndispoDureStat | IndispoSoupleStat)) != 0 ||
           (Partie_ && (o2[static_cast<std::size_t>(p)] & MasqueValeurStat) == 0);
  };
  // Walks both weeks together. The state adds 2 when week A is busy and 1 when week B is, so 0 is
  // free in both and 3 busy in both. Stretches are kept when a week turns busy, and settled when
  // both are.
  auto parcourir = [&](std::int32_t s, std::int32_t e) {
    TParcours r;
    ta.FinirEtendue();
    tb.FinirEtendue();
    ta.Oublier();
    tb.Oublier();
    std::uint32_t precA = 0;
    std::uint32_t precB = 0;
    int precedent = 3;
    auto etape = [&](int etat, std::int32_t p) {
      switch (etat) {
        case 0:
          ta.Allonger(p);
          tb.Allonger(p);
          break;
        case 1:
        case 2: {
          // One week free, the other busy: the busy week's stretch ends.
          TTrousSemaine& libre = etat == 1 ? ta : tb;
          TTrousSemaine& prise = etat == 1 ? tb : ta;
          const int autre = etat == 1 ? 2 : 1;
          libre.Allonger(p);
          // Tests whether the week now busy was free at the place before, by its own bit of the
          // previous state.
          const bool priseLibreAvant = etat == 1 ? (precedent & 1) == 0 : (precedent & 2) == 0;
          if (priseLibreAvant && prise.Longueur > 0 && prise.Dedans(prise.Derniere)) {
            prise.Garder();
            // The two weeks' free stretches follow each other: both count.
            if (precedent == autre) CompterTrousStat(prise, ph, fiche);
          }
          prise.FinirEtendue();
          break;
        }
        default:
          // The last place of a stretch must lie inside the span, which rejects the free places
          // before the first course and after the last.
          if (ta.Longueur > 0 && ta.Dedans(ta.Derniere)) ta.Garder();
          if (tb.Longueur > 0 && tb.Dedans(tb.Derniere)) tb.Garder();
          // The same stretch seen in both weeks counts once, from the week
          // that holds the most holes.
          if (ta.Nombre > tb.Nombre || (ta.Nombre == tb.Nombre && ta.Total >= tb.Total))
            CompterTrousStat(ta, ph, fiche);
          else
            CompterTrousStat(tb, ph, fiche);
          // The week that lost the comparison is emptied too, or its stretches would come back at
          // the next settlement.
          ta.Oublier();
          tb.Oublier();
          ta.FinirEtendue();
          tb.FinirEtendue();
          break;
      }
      precedent = etat;
    };
    for (std::int32_t p = s; p <= e; ++p) {
      const std::uint32_t va = O1A_[static_cast<std::size_t>(p)] & MasqueValeurStat;
      const std::uint32_t vb = O1B_[static_cast<std::size_t>(p)] & MasqueValeurStat;
      // A course begins where the value is not 0 and differs from the place before: 12, 12, 15
      // makes two. When cells hold counts, 1, 1, 1 makes one.
      if (va != 0 && va != precA) ++r.CoursA;
      if (vb != 0 && vb != precB) ++r.CoursB;
      // Compares busy with free, not which course is there: two different courses on the same
      // places leave the weeks alike.
      if ((va != 0) != (vb != 0)) r.Differentes = true;
      precA = va;
      precB = vb;
      const int etat = (occupe(O1A_, O2A_, ta, p) ? 2 : 0) + (occupe(O1B_, O2B_, tb, p) ? 1 : 0);
      etape(etat, p);
    }
    // A closing step taken as busy in both weeks settles a stretch that reaches the end of the
    // range.
    etape(3, e + 1);
    return r;
  };

  // With courses at 40 to 43 and from 52, and midday from 48 to 51, the span of the whole day
  // makes 44 to 47 a hole of 4. The span of the morning alone ends at 43 and gives none.
  if (autourDuMidi)
    etendue(D, fin);
  else
    etendue(D, M - 1);
  const TParcours matin = parcourir(D, M - 1);
  // Must wait until the morning has been walked, since both walks read the span from ta and tb.
  if (!autourDuMidi) etendue(A, fin);
  const TParcours apresMidi = parcourir(A, fin);
  bool midiA = false;
  bool midiB = false;
  for (std::int32_t p = M; p < A; ++p) {
    midiA = midiA || (O1A_[static_cast<std::size_t>(p)] & MasqueValeurStat) != 0;
    midiB = midiB || (O1B_[static_cast<std::size_t>(p)] & MasqueValeurStat) != 0;
  }

  // Isolated courses: a lone block shorter than two hours with an available
  // free place beside it, in a half-day of one course and no course at midday.
  auto isole = [&](const std::vector<std::uint32_t>& o1, const std::vector<std::uint32_t>& o2,
                   std::int32_t s, std::int32_t e) {
    // For a class, a place where a part also has a course does not count, which leaves the courses
    // of the whole class.
    auto prise = [&](std::int32_t p) {
      const auto i = static_cast<std::size_t>(p);
      return (o1[i] & MasqueValeurStat) != 0 && (!Classe_ || (o2[i] & MasqueValeurStat) == 0);
    };
    auto disponible = [&](std::int32_t p) {
      return (o1[static_cast<std::size_t>(p)] & (IndispoDureStat | IndispoSoupleStat)) == 0;
    };
    std::int32_t p = s;
    while (p <= e && !prise(p)) ++p;
    if (p > e) return false;
    const std::int32_t premiere = p;
    // Stops at two hours, which is enough to reject the block: with 4 places per hour, 7 qualifies
    // and 8 does not.
    std::int32_t bloc = 0;
    while (p <= e && prise(p) && bloc < 2 * ph) ++bloc, ++p;
    // The place before the block is known not to be taken, so its availability suffices. Places
    // beyond the half-day are not looked at.
    const bool place = (premiere > s && disponible(premiere - 1)) || (p <= e && !prise(p) && disponible(p));
    return place && bloc > 0 && bloc < 2 * ph;
  };
  auto verifier = [&](int octet, const std::vector<std::uint32_t>& o1,
                      const std::vector<std::uint32_t>& o2, std::int32_t s, std::int32_t e) {
    if (!isole(o1, o2, s, e)) return;
    // One byte per half-day, one bit per day: bytes 0 and 1 are morning and afternoon of week A, 2
    // and 3 those of week B. Day 2 in byte 3 gives 0x04000000.
    const std::uint32_t bit = (1u << jour) << (8 * octet);
    // An isolated course already counted for the class is not counted again for its part.
    if (Partie_ && (JoursIsolesClasse_ & bit) != 0) return;
    ++fiche.CoursIsoles;
    if (Classe_) JoursIsolesClasse_ |= bit;
  };
  auto demiJournee = [&](const TParcours& r, int octetA, std::int32_t s, std::int32_t e) {
    const bool aVerifie = r.CoursA == 1 && !midiA;
    if (aVerifie) verifier(octetA, O1A_, O2A_, s, e);
    // Week B is checked when it differs from A or when A was not checked, so a course held alike
    // in both weeks counts once.
    if (r.CoursB == 1 && !midiB && (r.Differentes || !aVerifie)) verifier(octetA + 2, O1B_, O2B_, s, e);
  };
  demiJournee(matin, 0, D, M - 1);
  demiJournee(apresMidi, 1, A, fin);
}

// Counts free half-days in three kinds, keeps for each kind the smallest number over the weeks of
// a half of the fortnight, and adds the two halves. One open day free in all weeks gives 2 per
// half, thus 4 when both are studied.
std::int32_t TStatistiques::DemiJourneesLibres(std::uint8_t genre, std::uint32_t numero) const {
  const TModelePlacement& m = Modele_;
  const TParametresRegles& r = m.Parametres;
  const TSemaines s1 = Parametres_.Semaines & m.SemainesFrequences[1];
  const TSemaines s2 = Parametres_.Semaines & m.SemainesFrequences[2];
  const TSemaines s = s1 | s2;
  // By week: the days whose morning, lunch range, afternoon hold a course.
  std::array<std::array<std::uint8_t, 3>, 53> jours{};
  const std::int32_t P = m.Geometrie.PlacesParJour;
  for (const std::uint32_t lien : m.LiensDeRessource(genre, numero)) {
    const std::uint32_t c = m.LienCours[lien];
    if (!m.EstCours(c) || m.Parente[c] == CoursParent || !EstEtatPlace(m.Etat[c])) continue;
    const TSemaines w = m.LienSemaines[lien] & m.DomaineCours[c] & s;
    const std::int32_t place = m.PlaceCours(c);
    if (w == 0 || place < 0 || place >= m.Geometrie.PlacesParSemaine) continue;
    std::array<std::uint8_t, 3> marques{};
    // A course can mark several ranges, and several days if it runs past the end of one; a single
    // place in a range is enough to occupy it.
    for (std::int32_t p = place; p < place + m.Duree[c] && p < m.Geometrie.PlacesParSemaine; ++p) {
      const int d = p / P;
      const std::int32_t q = p % P;
      if (d >= 8) continue;
      const auto bit = static_cast<std::uint8_t>(1u << d);
      if (q < r.DebutDemiPension) marques[0] |= bit;
      if (r.DebutDemiPension <= q && q < r.FinDemiPension) marques[1] |= bit;
      if (q >= r.FinDemiPension) marques[2] |= bit;
    }
    Hebdo::PourChaque(w, [&](int semaine) {
      for (std::size_t k = 0; k < 3; ++k) jours[static_cast<std::size_t>(semaine)][k] |= marques[k];
    });
  }
  std::array<std::array<std::int32_t, 3>, 53> libres{};
  Hebdo::PourChaque(s, [&](int semaine) {
    const auto& j = jours[static_cast<std::size_t>(semaine)];
    auto& a = libres[static_cast<std::size_t>(semaine)];
    for (int d = 0; d < m.Geometrie.NombreJours && d < 7; ++d) {
      const auto jd = static_cast<std::size_t>(d);
      const bool matinFerme = r.MatinsNonTravailles[jd];
      const bool apresMidiFerme = r.ApresMidisNonTravailles[jd];
      // A day closed morning and afternoon is never a free one.
      if (matinFerme && apresMidiFerme) continue;
      const auto bit = static_cast<std::uint8_t>(1u << d);
      // A day with no course, midday included, gives 1, and 1 more if both halves are worked.
      // Splitting the two lets their minimums be taken apart.
      if (((j[0] | j[1] | j[2]) & bit) == 0) {
        ++a[0];
        if (!matinFerme && !apresMidiFerme) ++a[1];
      } else if (((j[0] & bit) == 0 && !matinFerme) || ((j[2] & bit) == 0 && !apresMidiFerme)) {
        // Gives 1 at most per day, even when a course at midday alone leaves both halves free.
        ++a[2];
      }
    }
  });
  auto moitie = [&](TSemaines semaines) {
    // Without weeks the minimums would stay at the largest integer and their sum would overflow.
    if (semaines == 0) return 0;
    std::int32_t total = 0;
    for (std::size_t k = 0; k < 3; ++k) {
      std::int32_t minimum = std::numeric_limits<std::int32_t>::max();
      Hebdo::PourChaque(semaines, [&](int w) {
        minimum = std::min(minimum, libres[static_cast<std::size_t>(w)][k]);
      });
      // The minimum is taken per kind, not on the week's total: weeks with 2, 2, 1 and 1, 1, 3
      // give 1 + 1 + 1 = 3, although each totals 5.
      total += minimum;
    }
    return total;
  };
  return moitie(s1) + moitie(s2);
}

}  // namespace zem
