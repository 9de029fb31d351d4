#include "solver/control/WinGenreEchec.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "solver/control/WinPermutationCours.h"
#include "solver/placement/WinPlacement.h"
#include "solver/placement/WinRechercheCousins.h"
#include "solver/placement/violations/WinAssouplissement.h"
#include "solver/placement/violations/WinGestionViolationBase.h"
#include "solver/placement/violations/WinValeursPlacesAssouplies.h"

namespace zem {

std::string_view NomGenreEchec(std::uint8_t genre) {
  static constexpr std::array<std::string_view, 10> noms{
      "Indéterminé",  "DomaineCloturé",       "PasDePlace", "PlageTropPetite",
      "TropCoursMM",  "TropDuréeCoursMM",     "PlageAvecInterclasse",
      "PasDePlaceAvecPlagesLibres", "PlageAvecDP", "AucuneSolution"};
  const std::uint8_t g = genre % 128;
  return g < noms.size() ? noms[g] : std::string_view{"?"};
}

namespace WinGenreEchec {

namespace {

bool OptionnellesIgnorees(const TContexteGenre& x, std::uint8_t genre) {
  const int raison = genre == GenreProfesseur ? RaisonIndispoOptionnelleProfesseurs
                     : genre == GenreSalle    ? RaisonIndispoOptionnelleSalles
                                              : RaisonIndispoOptionnelleAutres;
  return (x.RaisonsIgnorees & RaisonSeule(raison)) != 0;
}

// The margin of the relaxation of a code for a genre of resource over the
// weeks, when relaxations apply and it is on; 0 otherwise.
std::int32_t MargeAssouplissement(const TContexteGenre& x, std::uint8_t type, std::uint8_t genre,
                                  TSemaines semaines) {
  if (x.Assouplissements == nullptr) return 0;
  const TAssouplissement* a = x.Assouplissements->Jeu().Trouver(type, genre, semaines);
  return a != nullptr && a->Actif != 0 ? std::max(a->Marge(), 0) : 0;
}

// Modes of the scan of the free starts: any range, a range no break cuts,
// a range that leaves the lunch service.
enum : int { ScanPlage = 0, ScanInterclasse = 1, ScanDemiPension = 2 };

bool ScannerDebutsLibres(const TContexteGenre& x, std::uint32_t c, const TRecherchePlace& carte,
                         TSemaines w, int mode) {
  const TModelePlacement& m = x.Modele;
  const TParametresRegles& p = m.Parametres;
  const bool pere = m.Parente[c] == CoursParent;
  if (mode != ScanPlage && pere) return true;
  const std::int32_t duree = m.Duree[c];
  std::vector<std::int32_t> recreations;
  if (mode == ScanInterclasse)
    for (std::size_t i = 0; i < p.RecreationActive.size(); ++i)
      if (p.RecreationActive[i]) recreations.push_back(p.PositionRecreation[i]);
  auto coupee = [&](std::int32_t q) {
    return std::any_of(recreations.begin(), recreations.end(),
                       [&](std::int32_t b) { return q < b && b < q + duree; });
  };
  auto accepte = [&](int jour, std::int32_t q) {
    if (coupee(q)) return false;
    if (mode == ScanDemiPension && jour < 7 &&
        p.JoursConcernesParDemiPension[static_cast<std::size_t>(jour)]) {
      const std::int32_t a = p.DebutDemiPension;
      const std::int32_t b = p.FinDemiPension - 1;
      if (q <= a && !(q + duree < b)) return false;
    }
    return true;
  };
  const TSemaines wab = w & m.DomaineDeSemaine(SemaineAB);
  const TSemaines wa = w & m.DomaineDeSemaine(SemaineA);
  const TSemaines wb = w & m.DomaineDeSemaine(SemaineB);
  auto libre = [&](TSemaines s, int jour, std::int32_t q) {
    return s != 0 && !carte.Exclue(s, jour, q);
  };
  const bool hebdo = m.Periode[c] == SemaineAB;
  const std::int32_t ppj = m.Geometrie.PlacesParJour;
  for (int jour = 0; jour < carte.NombreJours(); ++jour)
    for (std::int32_t q = 0; q < ppj; ++q) {
      const bool estLibre = hebdo ? libre(wab, jour, q) : libre(wa, jour, q) || libre(wb, jour, q);
      if (estLibre && accepte(jour, q)) return true;
    }
  if (!hebdo || pere)
    for (int jour = 0; jour < carte.NombreJours(); ++jour)
      for (std::int32_t q = 0; q < ppj; ++q)
        if (libre(wb, jour, q) && !coupee(q)) return true;
  return false;
}

// The daily room a class leaves a subject of course x, week by week: genre
// 4 when the subject may come once a day and no available day is without
// it, genre 5 when no available day has room left under its daily limit
// for the course; 0 when the course fits (in every week for a weekly
// course, in one week at least for the others). A day is available in a
// week when the course may start somewhere in it.
std::uint8_t TesterMatieres(const TContexteGenre& x, std::uint32_t cours, const TRecherchePlace& carte,
                            TSemaines w) {
  const TModelePlacement& m = x.Modele;
  const std::int32_t ppj = m.Geometrie.PlacesParJour;
  const std::int32_t pps = m.Geometrie.PlacesParSemaine;
  const TSemaines semaines = w & x.SemainesEvaluees;
  if (semaines == 0 || ppj <= 0) return GenreEchecIndetermine;
  const bool hebdo = m.Periode[cours] == SemaineAB;
  std::vector<std::uint32_t> classes;
  for (const std::uint32_t l : m.LiensDuCours(cours)) {
    if ((m.LienSemaines[l] & w) == 0) continue;
    const std::uint8_t g = m.LienGenre[l];
    if (g != GenreClasse && g != GenrePartieDeClasse) continue;
    const std::uint32_t k = g == GenreClasse ? m.LienRessource[l] : m.ClassePartie(m.LienRessource[l]);
    if (k != 0 && std::find(classes.begin(), classes.end(), k) == classes.end()) classes.push_back(k);
  }
  std::vector<std::uint32_t> matieres, autres, groupes;
  std::vector<std::pair<std::uint8_t, std::uint32_t>> ressources;
  std::vector<std::uint8_t> prises;
  for (const std::uint32_t k : classes) {
    matieres.clear();
    for (const std::uint32_t l : m.LiensDuCours(cours))
      if ((m.LienSemaines[l] & w) != 0 &&
          ((m.LienGenre[l] == GenreClasse && m.LienRessource[l] == k) ||
           (m.LienGenre[l] == GenrePartieDeClasse && m.ClassePartie(m.LienRessource[l]) == k))) {
        m.MatieresPourRessource(cours, m.LienGenre[l], m.LienRessource[l], autres, w);
        for (const std::uint32_t s : autres)
          if (std::find(matieres.begin(), matieres.end(), s) == matieres.end()) matieres.push_back(s);
      }
    // The class, its parts and the groups holding either.
    ressources.assign(1, {GenreClasse, k});
    for (const std::uint32_t p : m.PartiesDeClasse(k)) ressources.push_back({GenrePartieDeClasse, p});
    const std::size_t propres = ressources.size();
    for (std::size_t i = 0; i < propres; ++i) {
      m.GroupesDeLaComposante(ressources[i].first, ressources[i].second, groupes);
      for (const std::uint32_t g : groupes)
        if (std::find(ressources.begin(), ressources.end(), std::pair{std::uint8_t{GenreGroupe}, g}) ==
            ressources.end())
          ressources.push_back({GenreGroupe, g});
    }
    for (const std::uint32_t s : matieres) {
      if (s == 0) continue;
      std::int32_t limite = 0;
      bool unParJour = false;
      for (const TContrainteMatiereModele& r : m.ContraintesMatieresDeClasse(k)) {
        if (r.Matiere1 != s || r.Matiere2 != s) continue;
        const std::int32_t l = r.Incompatibilite == MatieresMaxJournee       ? r.MaxHeures
                               : r.Incompatibilite == MatieresMaxDemiJournee ? 2 * r.MaxHeures
                                                                             : 0;
        if (l > 0) limite = limite == 0 ? l : std::min(limite, l);
        if (r.Incompatibilite == MatieresMemeJournee) unParJour = true;
      }
      // Under relaxations, the margin of the subjects' maxima when the
      // subject is relaxed for the class.
      if (limite > 0) {
        const TGestionViolationsBase::TMatiereAssouplie* assouplie =
            x.Assouplissements != nullptr ? &x.Assouplissements->Gestion().MatiereAssouplie()
                                          : nullptr;
        if (assouplie != nullptr && *assouplie && (*assouplie)(21, k, s))
          limite += MargeAssouplissement(x, 21, GenreClasse, w);
      }
      if (limite == 0 && !unParJour) continue;
      // The places of the subject the class already holds, by week.
      prises.assign(static_cast<std::size_t>(53 * pps), 0);
      for (const auto& [g, r] : ressources)
        for (const std::uint32_t l : m.LiensDeRessource(g, r)) {
          const std::uint32_t y = m.LienCours[l];
          if (y == cours || !m.EstCours(y) || !EstEtatPlace(m.Etat[y])) continue;
          const TSemaines wy = m.DomaineCours[y] & m.LienSemaines[l] & semaines;
          if (wy == 0) continue;
          // A parent counts by its own subject: its children's places are
          // counted through their own links.
          if (m.Parente[y] == CoursParent) {
            if (m.Matiere[y] != s) continue;
          } else {
            m.MatieresPourRessource(y, g, r, autres, wy);
            if (std::find(autres.begin(), autres.end(), s) == autres.end()) continue;
          }
          const std::int32_t debut = m.PlaceCours(y);
          Hebdo::PourChaque(wy, [&](int semaine) {
            for (std::int32_t q = debut; q < debut + m.Duree[y] && q < pps; ++q)
              if (q >= 0) prises[static_cast<std::size_t>(semaine * pps + q)] = 1;
          });
        }
      bool toutes = true, une = false;
      Hebdo::PourChaque(semaines, [&](int semaine) {
        std::int32_t place = -1;
        for (int jour = 0; jour < carte.NombreJours(); ++jour) {
          bool disponible = false;
          for (std::int32_t q = 0; q < ppj && !disponible; ++q)
            disponible = !carte.Exclue(Hebdo::Seule(semaine), jour, q);
          if (!disponible) continue;
          std::int32_t n = 0;
          for (std::int32_t q = 0; q < ppj; ++q)
            n += prises[static_cast<std::size_t>(semaine * pps + jour * ppj + q)];
          place = std::max(place, limite > 0 ? limite - n : (n == 0 ? m.Duree[cours] : 0));
        }
        const bool va = place >= m.Duree[cours];
        toutes = toutes && va;
        une = une || va;
      });
      if (!(hebdo ? toutes : une)) return limite > 0 ? GenreEchecTropDureeCoursMM : GenreEchecTropCoursMM;
    }
  }
  return GenreEchecIndetermine;
}

// The places of the week where a resource is unavailable in a week (its
// optional unavailabilities counted as available when the run may place
// on them).
void MarquerIndisponibles(const TContexteGenre& x, std::uint8_t genre, std::uint32_t ressource,
                          int semaine, std::vector<std::uint8_t>& indisponible) {
  const TModelePlacement& m = x.Modele;
  std::fill(indisponible.begin(), indisponible.end(), std::uint8_t{0});
  std::uint8_t article = 0;
  std::uint32_t proprietaire = 0;
  if (genre == GenreGroupe || !m.ProprietaireDisponibilites(genre, ressource, article, proprietaire))
    return;
  const bool souples = !OptionnellesIgnorees(x, genre);
  const auto places = static_cast<std::int32_t>(indisponible.size());
  for (const std::uint32_t d : m.DisponibilitesArticle(article, proprietaire)) {
    const TDisponibiliteModele& dispo = m.Disponibilites[d];
    if (!Hebdo::Contient(dispo.Semaines, semaine) ||
        !(dispo.GenreDisponibilite == IndisponibiliteDure ||
          (souples && dispo.GenreDisponibilite == IndisponibiliteSouple)))
      continue;
    for (std::int32_t q = std::max(0, dispo.PlaceDebut); q <= dispo.PlaceFin && q < places; ++q)
      indisponible[static_cast<std::size_t>(q)] = 1;
  }
}

// Whether the guaranteed free days and half-days of the classes of course
// x leave it room: week by week, the free places of each class (its own
// courses, its parts' and its groups') are counted by part of the day
// (morning, lunch range, afternoon; a half-day the establishment does not
// work counts nothing), the guaranteed free days are taken from the days
// with the fewest free places and then the half-days from the mornings and
// afternoons with the fewest; what is left in the poorest week A and the
// poorest week B must hold the course (twice for a weekly course). Genre 7
// when it does not. Under relaxations, the margin of the relaxation of
// guaranteed free time is taken from the days and the half-days. (A class
// record holds no guaranteed free time: a class read from a base keeps
// every half-day open to the course.)
std::uint8_t TesterDemiJourneesLibres(const TContexteGenre& x, std::uint32_t cours, TSemaines w) {
  const TModelePlacement& m = x.Modele;
  const TParametresRegles& p = m.Parametres;
  const std::int32_t ppj = m.Geometrie.PlacesParJour;
  const std::int32_t pps = m.Geometrie.PlacesParSemaine;
  const int jours = m.Geometrie.NombreJours;
  const TSemaines semaines = w & x.SemainesEvaluees;
  if (semaines == 0 || ppj <= 0) return GenreEchecIndetermine;
  // The parts of the day: before the lunch range, the lunch range, after it.
  const std::int32_t debutMidi = std::clamp(p.DebutDemiPension, 0, ppj);
  const std::int32_t finMidi = std::clamp(p.FinDemiPension, debutMidi, ppj);
  auto partie = [&](std::int32_t q) { return q < debutMidi ? 0 : q < finMidi ? 1 : 2; };
  // With a lunch service, a lunch range keeps free at most what the
  // shortest service leaves of it.
  std::int32_t plafondMidi = finMidi - debutMidi;
  if (p.DemiPension) {
    std::int32_t service = -1;
    for (const auto& sv : p.ServicesDemiPension)
      if (sv.ServiceActif && sv.FinService > sv.DebutService)
        service = service < 0 ? sv.FinService - sv.DebutService
                              : std::min(service, sv.FinService - sv.DebutService);
    if (service > 0) plafondMidi = std::max(0, plafondMidi - service);
  }
  const std::int64_t besoin = std::int64_t{m.Duree[cours]} * (m.Periode[cours] == SemaineAB ? 2 : 1);
  const TSemaines semainesA = m.DomaineDeSemaine(SemaineA);
  const TSemaines semainesB = m.DomaineDeSemaine(SemaineB);
  std::vector<std::uint32_t> classes;
  for (const std::uint32_t l : m.LiensDuCours(cours)) {
    const std::uint8_t g = m.LienGenre[l];
    if ((m.LienSemaines[l] & w) == 0 || (g != GenreClasse && g != GenrePartieDeClasse)) continue;
    const std::uint32_t k = g == GenreClasse ? m.LienRessource[l] : m.ClassePartie(m.LienRessource[l]);
    if (k != 0 && std::find(classes.begin(), classes.end(), k) == classes.end())
      classes.push_back(k);
  }
  TRechercheCousins liees(m);
  std::vector<std::uint8_t> prises(static_cast<std::size_t>(std::max(pps, 0)));
  std::vector<std::uint8_t> indisponible(prises.size());
  std::vector<std::array<std::int32_t, 3>> libres(static_cast<std::size_t>(std::max(jours, 0)));
  for (const std::uint32_t k : classes) {
    const TLimitesProfesseur& limites = m.LimitesSemaine(GenreClasse, k);
    const std::int32_t marge = MargeAssouplissement(x, 12, GenreClasse, w);
    const std::int32_t j = std::max(limites.JoursLibresGarantis - marge, 0);
    const std::int32_t h =
        std::max(limites.DemiJoursLibresGarantis, 0) + 2 * std::max(limites.JoursLibresGarantis, 0) -
        marge;
    if (h <= 0) continue;
    liees.Collecter(GenreClasse, k, false);
    constexpr std::int64_t aucune = std::numeric_limits<std::int64_t>::max();
    std::int64_t minimumA = aucune, minimumB = aucune;
    Hebdo::PourChaque(semaines, [&](int semaine) {
      std::fill(prises.begin(), prises.end(), std::uint8_t{0});
      for (const std::uint8_t genre : {GenreClasse, GenrePartieDeClasse, GenreGroupe})
        for (const std::uint32_t r : liees.Collectees(genre))
          for (const std::uint32_t l : m.LiensDeRessource(genre, r)) {
            const std::uint32_t y = m.LienCours[l];
            if (y == cours || !m.EstCours(y) || m.Parente[y] == CoursParent ||
                !EstEtatPlace(m.Etat[y]) ||
                !Hebdo::Contient(m.DomaineCours[y] & m.LienSemaines[l], semaine))
              continue;
            const std::int32_t debut = m.PlaceCours(y);
            for (std::int32_t q = std::max(debut, 0); q < debut + m.Duree[y] && q < pps; ++q)
              prises[static_cast<std::size_t>(q)] = 1;
          }
      MarquerIndisponibles(x, GenreClasse, k, semaine, indisponible);
      for (int d = 0; d < jours; ++d) {
        auto& l = libres[static_cast<std::size_t>(d)];
        l = {0, 0, 0};
        for (std::int32_t q = 0; q < ppj; ++q) {
          const auto i = static_cast<std::size_t>(d * ppj + q);
          if (i < prises.size() && prises[i] == 0 && indisponible[i] == 0)
            ++l[static_cast<std::size_t>(partie(q))];
        }
        l[1] = std::min(l[1], plafondMidi);
        const bool matin = !(d < 7 && p.MatinsNonTravailles[static_cast<std::size_t>(d)]);
        const bool apresMidi = !(d < 7 && p.ApresMidisNonTravailles[static_cast<std::size_t>(d)]);
        if (!matin) l[0] = -1;
        if (!apresMidi) l[2] = -1;
      }
      // A part taken out (-1) or kept free counts nothing.
      auto valeur = [](std::int32_t v) { return std::max(v, 0); };
      for (std::int32_t n = 0; n < j; ++n) {
        int choisi = -1;
        std::int32_t moins = 0;
        for (int d = 0; d < jours; ++d) {
          const auto& l = libres[static_cast<std::size_t>(d)];
          if (l[0] < 0 || l[2] < 0) continue;
          const std::int32_t total = l[0] + valeur(l[1]) + l[2];
          if (choisi < 0 || total < moins) {
            choisi = d;
            moins = total;
          }
        }
        if (choisi < 0) break;
        libres[static_cast<std::size_t>(choisi)] = {-1, -1, -1};
      }
      for (std::int32_t n = 0; n < h - 2 * j; ++n) {
        std::size_t choisi = 0;
        int jourChoisi = -1;
        std::int32_t moins = 0;
        for (int d = 0; d < jours; ++d)
          for (const std::size_t moment : {std::size_t{0}, std::size_t{2}}) {
            const std::int32_t v = libres[static_cast<std::size_t>(d)][moment];
            if (v < 0) continue;
            if (jourChoisi < 0 || v < moins) {
              jourChoisi = d;
              choisi = moment;
              moins = v;
            }
          }
        if (jourChoisi < 0) break;
        libres[static_cast<std::size_t>(jourChoisi)][choisi] = -1;
      }
      std::int64_t reste = 0;
      for (const auto& l : libres) reste += valeur(l[0]) + valeur(l[1]) + valeur(l[2]);
      if (Hebdo::Contient(semainesA, semaine)) minimumA = std::min(minimumA, reste);
      if (Hebdo::Contient(semainesB, semaine)) minimumB = std::min(minimumB, reste);
    });
    // A kind of week that the weeks analysed do not hold asks nothing.
    const std::int64_t total =
        minimumA == aucune || minimumB == aucune ? aucune : minimumA + minimumB;
    if (total < besoin) return GenreEchecPasDePlaceAvecPlagesLibres;
  }
  return GenreEchecIndetermine;
}

}  // namespace

const TValeursPlacesAssouplies* AssouplissementsEnVigueur(const TValeursPlaces& valeurs,
                                                          bool listePlaces) {
  const auto* assouplies = dynamic_cast<const TValeursPlacesAssouplies*>(&valeurs);
  if (listePlaces || assouplies == nullptr || !assouplies->Gestion().EstActive() ||
      !assouplies->Jeu().AvecAssouplissement)
    return nullptr;
  return assouplies;
}

std::int32_t TauxOccupation(const TContexteGenre& x, std::uint8_t genre, std::uint32_t ressource,
                            TSemaines semaines) {
  const TModelePlacement& m = x.Modele;
  const std::int32_t places = m.Geometrie.PlacesParSemaine;
  const std::int64_t occurrences = std::max(1, m.NombreDOccurences(genre, ressource));
  std::int64_t occupees = 0;
  std::int64_t disponibles = 0;
  std::vector<std::uint8_t> indisponible(static_cast<std::size_t>(std::max(places, 0)));
  Hebdo::PourChaque(semaines & x.SemainesEvaluees, [&](int semaine) {
    MarquerIndisponibles(x, genre, ressource, semaine, indisponible);
    const auto libres = std::count(indisponible.begin(), indisponible.end(), std::uint8_t{0});
    disponibles += static_cast<std::int64_t>(libres) * occurrences;
    if (x.Occupation != nullptr) occupees += x.Occupation->OccupationHebdo(genre, ressource, semaine);
  });
  if (disponibles <= 0) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(
      std::min<std::int64_t>(occupees * 100 / disponibles, std::numeric_limits<std::int32_t>::max()));
}

bool AnalyserSemaines(const TContexteGenre& x, std::uint32_t c, TSemaines& semaines,
                      std::uint8_t& genre) {
  const TModelePlacement& m = x.Modele;
  genre = GenreEchecIndetermine;
  if (semaines == 0 || !m.EstCours(c)) return false;
  TSemaines w = semaines & x.SemainesEvaluees & Hebdo::Annee;
  // Closed weeks: a course that cannot be split may touch none, one that
  // can needs one open week; the weeks analysed are then the open ones.
  if (const TSemaines d = m.DomainePotentiel[c] & w; d != 0) {
    const TSemaines fermees = m.SemainesClotureesCours[c];
    if (m.Fractionnable[c] != 0 ? (d & ~fermees) == 0 : (d & fermees) != 0) {
      genre = GenreEchecDomaineCloture;
      return false;
    }
    w = d & ~fermees;
  }
  const TRecherchePlace carte(m, c, w, x.RaisonsIgnorees);
  // A full resource.
  auto pleine = [&](std::uint32_t cours) {
    for (const std::uint32_t l : m.LiensDuCours(cours)) {
      const TSemaines wr = w & m.LienSemaines[l];
      if (wr != 0 && TauxOccupation(x, m.LienGenre[l], m.LienRessource[l], wr) > 99) return true;
    }
    return false;
  };
  bool ressourcePleine = x.Occupation != nullptr && pleine(c);
  for (const std::uint32_t f : m.Enfants(c))
    if (!ressourcePleine && x.Occupation != nullptr) ressourcePleine = pleine(f);
  // The subject's daily room, of the course or of each of its children.
  auto matieres = [&] {
    std::uint8_t g = TesterMatieres(x, c, carte, w);
    for (const std::uint32_t f : m.Enfants(c))
      if (g == GenreEchecIndetermine) g = TesterMatieres(x, f, carte, w);
    return g;
  };
  // The classes' guaranteed free half-days, of the course or of each of
  // its children.
  auto demiJournees = [&] {
    std::uint8_t g = TesterDemiJourneesLibres(x, c, w);
    for (const std::uint32_t f : m.Enfants(c))
      if (g == GenreEchecIndetermine) g = TesterDemiJourneesLibres(x, f, w);
    return g;
  };
  if (ressourcePleine)
    genre = GenreEchecPasDePlace;
  else if (!ScannerDebutsLibres(x, c, carte, w, ScanPlage))
    genre = GenreEchecPlageTropPetite;
  else if (const std::uint8_t g = matieres(); g != GenreEchecIndetermine)
    genre = g;
  else if (m.AvecInterClasse[c] != 0 && x.Assouplissements == nullptr &&
           !ScannerDebutsLibres(x, c, carte, w, ScanInterclasse))
    genre = GenreEchecPlageAvecInterclasse;
  else if (const std::uint8_t libres = demiJournees(); libres != GenreEchecIndetermine)
    genre = libres;
  else if (m.Parametres.DemiPension && !ScannerDebutsLibres(x, c, carte, w, ScanDemiPension))
    genre = GenreEchecPlageAvecDP;
  if (genre != GenreEchecIndetermine) return false;
  semaines = w;
  return true;
}

}  // namespace WinGenreEchec
}  // namespace zem
