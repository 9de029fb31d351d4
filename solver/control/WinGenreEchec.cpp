#include "solver/control/WinGenreEchec.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "solver/control/WinPermutationCours.h"
#include "solver/placement/WinPlacement.h"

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

}  // namespace

std::int32_t TauxOccupation(const TContexteGenre& x, std::uint8_t genre, std::uint32_t ressource,
                            TSemaines semaines) {
  const TModelePlacement& m = x.Modele;
  const std::int32_t places = m.Geometrie.PlacesParSemaine;
  std::uint8_t article = 0;
  std::uint32_t proprietaire = 0;
  const bool avecDisponibilites =
      genre != GenreGroupe && m.ProprietaireDisponibilites(genre, ressource, article, proprietaire);
  const bool souples = !OptionnellesIgnorees(x, genre);
  const std::int64_t occurrences = std::max(1, m.NombreDOccurences(genre, ressource));
  std::int64_t occupees = 0;
  std::int64_t disponibles = 0;
  std::vector<std::uint8_t> indisponible(static_cast<std::size_t>(std::max(places, 0)));
  Hebdo::PourChaque(semaines & x.SemainesEvaluees, [&](int semaine) {
    std::fill(indisponible.begin(), indisponible.end(), std::uint8_t{0});
    if (avecDisponibilites)
      for (const std::uint32_t d : m.DisponibilitesArticle(article, proprietaire)) {
        const TDisponibiliteModele& dispo = m.Disponibilites[d];
        if (!Hebdo::Contient(dispo.Semaines, semaine) ||
            !(dispo.GenreDisponibilite == IndisponibiliteDure ||
              (souples && dispo.GenreDisponibilite == IndisponibiliteSouple)))
          continue;
        for (std::int32_t q = std::max(0, dispo.PlaceDebut); q <= dispo.PlaceFin && q < places; ++q)
          indisponible[static_cast<std::size_t>(q)] = 1;
      }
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
  const TSemaines w = semaines & x.SemainesEvaluees & Hebdo::Annee;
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
  if (ressourcePleine)
    genre = GenreEchecPasDePlace;
  else if (!ScannerDebutsLibres(x, c, carte, w, ScanPlage))
    genre = GenreEchecPlageTropPetite;
  else if (m.AvecInterClasse[c] != 0 && x.TesterInterclasses &&
           !ScannerDebutsLibres(x, c, carte, w, ScanInterclasse))
    genre = GenreEchecPlageAvecInterclasse;
  else if (m.Parametres.DemiPension && !ScannerDebutsLibres(x, c, carte, w, ScanDemiPension))
    genre = GenreEchecPlageAvecDP;
  if (genre != GenreEchecIndetermine) return false;
  semaines = w;
  return true;
}

}  // namespace WinGenreEchec
}  // namespace zem
