#include "tests/generateur/EcolesPlacables.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "tests/generateur/Generateur.h"

namespace zem::generateur {

TTailleEcolePlacable CollegePlacable() {
  return {.Professeurs = 25, .Classes = 12, .Salles = 22, .HeuresParClasse = 26,
          .UnSurQuinzaine = 12};
}

TTailleEcolePlacable LyceePlacable() {
  return {.Professeurs = 160, .Classes = 90, .Salles = 100, .HeuresParClasse = 28,
          .UnSurQuinzaine = 12};
}

TTailleEcolePlacable PetiteEcolePlacable() {
  return {.Professeurs = 6, .Classes = 3, .Salles = 4, .HeuresParClasse = 20,
          .UnSurQuinzaine = 8};
}

namespace {

// Which places of each half of the fortnight a resource holds in the drawn
// timetable.
class TOccupations {
 public:
  TOccupations(std::uint32_t ressources, std::int32_t places)
      : Places_(places), Pris_(2 * (ressources + 1) * static_cast<std::size_t>(places), 0) {}
  bool Libre(std::uint32_t r, std::int32_t place, std::int32_t duree, std::uint8_t moities) const {
    for (std::uint8_t h = 0; h < 2; ++h)
      if ((moities >> h & 1) != 0)
        for (std::int32_t p = place; p < place + duree; ++p)
          if (Pris_[Case(h, r, p)] != 0) return false;
    return true;
  }
  bool Pris(std::uint8_t h, std::uint32_t r, std::int32_t place) const {
    return Pris_[Case(h, r, place)] != 0;
  }
  void Prendre(std::uint32_t r, std::int32_t place, std::int32_t duree, std::uint8_t moities) {
    for (std::uint8_t h = 0; h < 2; ++h)
      if ((moities >> h & 1) != 0)
        for (std::int32_t p = place; p < place + duree; ++p) Pris_[Case(h, r, p)] = 1;
  }

 private:
  std::size_t Case(std::uint8_t h, std::uint32_t r, std::int32_t p) const {
    return (static_cast<std::size_t>(h) * (Pris_.size() / 2)) +
           static_cast<std::size_t>(r) * static_cast<std::size_t>(Places_) +
           static_cast<std::size_t>(p);
  }
  std::int32_t Places_;
  std::vector<std::uint8_t> Pris_;
};

// The first resource of 1..n free at the place (and accepted), from a
// random one.
std::uint32_t Choisir(TAleatoire& alea, const TOccupations& o, std::uint32_t n, std::int32_t place,
                      std::int32_t duree, std::uint8_t moities,
                      const std::function<bool(std::uint32_t)>& accepte = {}) {
  const std::uint32_t depart = alea.Moins(n);
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::uint32_t r = 1 + (depart + i) % n;
    if (o.Libre(r, place, duree, moities) && (!accepte || accepte(r))) return r;
  }
  return 0;
}

// The lunch services of a school with every rule: two, of one place each,
// from noon (place 4 of a day of 8).
constexpr std::array<std::int32_t, 2> PlacesServices{4, 5};

// Whether the resource keeps, on the day of the place and in every half it
// takes, one lunch service free once it holds the course there.
bool GardeUnService(const TOccupations& o, std::uint32_t r, std::int32_t place, std::int32_t duree,
                    std::uint8_t moities, std::int32_t ppj) {
  const std::int32_t jour = place - place % ppj;
  for (std::uint8_t h = 0; h < 2; ++h) {
    if ((moities >> h & 1) == 0) continue;
    bool libre = false;
    for (const std::int32_t service : PlacesServices) {
      const std::int32_t p = jour + service;
      if ((p < place || p >= place + duree) && !o.Pris(h, r, p)) libre = true;
    }
    if (!libre) return false;
  }
  return true;
}

// A course of the drawn timetable, as the rules read it.
struct TCoursTire {
  std::uint32_t Professeur, Classe, Salle, Matiere;
  std::int32_t Place, Duree;
  std::uint8_t Moities;
};

// What a resource holds in each half of the fortnight and each day of the
// drawn timetable: its courses, in place order.
using TJournees = std::map<std::tuple<std::uint8_t, int, std::uint32_t>, std::vector<TCoursTire>>;

// The rules each as the drawn timetable keeps it (see ToutesLesRegles).
void FixerRegles(TModelePlacement& m, const std::vector<TCoursTire>& tires,
                 const TTailleEcolePlacable& t) {
  const std::int32_t ppj = m.Geometrie.PlacesParJour, jours = m.Geometrie.NombreJours;
  TParametresRegles& r = m.Parametres;
  r.DemiPension = true;
  r.DebutDemiPension = PlacesServices.front();
  r.FinDemiPension = PlacesServices.back() + 1;
  r.JoursConcernesParDemiPension.fill(true);
  for (std::size_t s = 0; s < PlacesServices.size(); ++s)
    r.ServicesDemiPension[s] = {PlacesServices[s], PlacesServices[s] + 1, 0, true};

  // By genre, half, day and resource (0 teachers, 1 classes).
  std::array<TJournees, 2> journees;
  for (const TCoursTire& c : tires)
    for (std::uint8_t h = 0; h < 2; ++h)
      if ((c.Moities >> h & 1) != 0) {
        journees[0][{h, c.Place / ppj, c.Professeur}].push_back(c);
        journees[1][{h, c.Place / ppj, c.Classe}].push_back(c);
      }
  for (TJournees& j : journees)
    for (auto& [cle, cours] : j)
      std::sort(cours.begin(), cours.end(),
                [](const TCoursTire& a, const TCoursTire& b) { return a.Place < b.Place; });
  const auto du = [&](int genre, std::uint8_t h, int jour,
                      std::uint32_t ressource) -> const std::vector<TCoursTire>& {
    static const std::vector<TCoursTire> aucun;
    const auto i = journees[static_cast<std::size_t>(genre)].find({h, jour, ressource});
    return i == journees[static_cast<std::size_t>(genre)].end() ? aucun : i->second;
  };
  const auto places = [](const std::vector<TCoursTire>& cours) {
    std::int32_t n = 0;
    for (const TCoursTire& c : cours) n += c.Duree;
    return n;
  };

  // Daily maxima of a third of the teachers and classes: their busiest day.
  for (int genre = 0; genre < 2; ++genre) {
    const std::uint32_t n = genre == 0 ? t.Professeurs : t.Classes;
    for (std::uint32_t x = 1; x <= n; ++x) {
      if (x % 3 != static_cast<std::uint32_t>(genre)) continue;
      std::int32_t maximum = 0;
      for (std::uint8_t h = 0; h < 2; ++h)
        for (int d = 0; d < jours; ++d) maximum = std::max(maximum, places(du(genre, h, d, x)));
      if (maximum > 0)
        m.DefinirLimitesHoraires(genre == 0 ? GenreProfesseur : GenreClasse, x, {maximum, 0, 0});
    }
  }

  // Free days and half-days guaranteed to half the teachers: a free day
  // when every week leaves one, and up to two of the free half-days left.
  const std::int32_t dp = r.DebutDemiPension, fp = r.FinDemiPension;
  for (std::uint32_t p = 2; p <= t.Professeurs; p += 2) {
    std::int32_t joursLibres = 1, demi = 2;
    for (std::uint8_t h = 0; h < 2; ++h) {
      std::int32_t libres = 0;
      for (int d = 0; d < jours; ++d) libres += du(0, h, d, p).empty() ? 1 : 0;
      joursLibres = std::min(joursLibres, libres);
    }
    for (std::uint8_t h = 0; h < 2; ++h) {
      std::int32_t pris = joursLibres, demiLibres = 0;
      for (int d = 0; d < jours; ++d) {
        const std::vector<TCoursTire>& cours = du(0, h, d, p);
        if (cours.empty() && pris > 0) {
          --pris;
          continue;
        }
        bool matin = false, apresMidi = false;
        for (const TCoursTire& c : cours) {
          matin = matin || c.Place % ppj < dp;
          apresMidi = apresMidi || c.Place % ppj + c.Duree - 1 >= fp;
        }
        demiLibres += (matin ? 0 : 1) + (apresMidi ? 0 : 1);
      }
      demi = std::min(demi, demiLibres);
    }
    if (joursLibres + demi > 0) m.DefinirLimitesProfesseur(p, {joursLibres, demi, 8, 8, false});
  }

  // "Not on the same day" between two subjects of half the classes: the
  // first two pairs of its subjects that no day of the drawn timetable
  // holds together.
  for (std::uint32_t k = 2; k <= t.Classes; k += 2) {
    std::set<std::uint32_t> matieres;
    std::set<std::pair<std::uint32_t, std::uint32_t>> ensemble;
    for (std::uint8_t h = 0; h < 2; ++h)
      for (int d = 0; d < jours; ++d) {
        const std::vector<TCoursTire>& cours = du(1, h, d, k);
        for (const TCoursTire& a : cours) {
          matieres.insert(a.Matiere);
          for (const TCoursTire& b : cours) ensemble.insert({a.Matiere, b.Matiere});
        }
      }
    int paires = 0;
    for (auto a = matieres.begin(); a != matieres.end() && paires < 2; ++a)
      for (auto b = std::next(a); b != matieres.end() && paires < 2; ++b)
        if (ensemble.count({*a, *b}) == 0) {
          m.AjouterContrainteMatiere({.Classe = k, .Matiere1 = *a, .Matiere2 = *b,
                                      .Incompatibilite = MatieresMemeJournee});
          ++paires;
        }
  }

  // Two sites, the rooms alternating between them, a journey of no time
  // each way, and site changes limited to the most a drawn day needs.
  for (std::uint32_t s = 1; s <= t.Salles; ++s) m.DefinirSiteSalle(s, 1 + s % 2);
  r.ModeChangementSite = 1;
  m.Trajets = {{1, 2, 0}, {2, 1, 0}};
  for (int genre = 0; genre < 2; ++genre) {
    std::int32_t maximum = 0;
    for (const auto& [cle, cours] : journees[static_cast<std::size_t>(genre)]) {
      std::int32_t changements = 0;
      for (std::size_t i = 1; i < cours.size(); ++i)
        changements += (cours[i].Salle % 2 != cours[i - 1].Salle % 2) ? 1 : 0;
      maximum = std::max(maximum, changements);
    }
    (genre == 0 ? r.MaxChangementsProfesseurs : r.MaxChangementsClasses) = maximum;
  }
}

}  // namespace

TEcolePlacable EcolePlacable(const TTailleEcolePlacable& t, std::uint64_t graine) {
  TEcolePlacable e;
  TModelePlacement& m = e.Modele;
  m.Geometrie = TGeometrie::De(5, 8, 8);
  TSemaines a = 0;
  for (int w = 1; w <= 52; w += 2) a |= Hebdo::Seule(w);
  m.SemainesFrequences = {Hebdo::Annee, a, Hebdo::Annee & ~a};
  m.Parametres.DebutDemiPension = 4;
  m.Parametres.FinDemiPension = 5;
  e.SemainesEvaluees = Hebdo::Seule(1) | Hebdo::Seule(2);
  e.PlacesTirees.push_back(0);
  e.PeriodesTirees.push_back(0);

  const std::int32_t places = m.Geometrie.PlacesParSemaine;
  const std::int32_t ppj = m.Geometrie.PlacesParJour;
  TAleatoire alea(graine);
  TOccupations profs(t.Professeurs, places), classes(t.Classes, places), salles(t.Salles, places);
  const bool regles = t.ToutesLesRegles;
  std::vector<TCoursTire> tires;
  // The subjects of each class, day and halves of the fortnight taken.
  std::map<std::tuple<std::uint32_t, std::int32_t, std::uint8_t>, std::set<std::uint32_t>>
      matieresDuJour;
  auto creer = [&](std::uint32_t classe, std::int32_t place, std::int32_t duree,
                   std::uint8_t periode) {
    const std::uint8_t moities = periode == SemaineA ? 1 : periode == SemaineB ? 2 : 3;
    const std::uint32_t prof =
        regles ? Choisir(alea, profs, t.Professeurs, place, duree, moities,
                         [&](std::uint32_t r) {
                           return GardeUnService(profs, r, place, duree, moities, ppj);
                         })
               : Choisir(alea, profs, t.Professeurs, place, duree, moities);
    const std::uint32_t salle = Choisir(alea, salles, t.Salles, place, duree, moities);
    if (prof == 0 || salle == 0) return false;
    profs.Prendre(prof, place, duree, moities);
    salles.Prendre(salle, place, duree, moities);
    classes.Prendre(classe, place, duree, moities);
    std::uint32_t matiere = 1 + alea.Moins(12);
    if (regles || t.UneMatiereParJour) {
      // A subject once a day in a class, as a school's import makes it a
      // rule: the first subject from the one drawn that the class does not
      // have that day.
      auto& jour = matieresDuJour[{classe, place / ppj, moities}];
      for (std::uint32_t k = 0; k < 12 && jour.count(matiere) != 0; ++k) matiere = 1 + matiere % 12;
      for (std::uint8_t h = 1; h <= 3; ++h)
        if ((h & moities) != 0) matieresDuJour[{classe, place / ppj, h}].insert(matiere);
    }
    const std::uint32_t c = m.AjouterCours(
        {.Duree = duree,
         .Periode = periode == SemaineAB ? std::uint8_t{SemaineAB} : std::uint8_t{SemaineQ},
         .Place = places,
         .Etat = NonPlace,
         .Matiere = matiere,
         .Site = regles ? 1 + salle % 2 : 0});
    if (regles) tires.push_back({prof, classe, salle, m.Matiere[c], place, duree, moities});
    m.AjouterLien(c, GenreProfesseur, prof, Hebdo::Annee);
    m.AjouterLien(c, GenreClasse, classe, Hebdo::Annee);
    m.AjouterLien(c, GenreSalle, salle, Hebdo::Annee);
    e.PlacesTirees.push_back(place);
    e.PeriodesTirees.push_back(periode);
    return true;
  };
  for (std::uint32_t k = 1; k <= t.Classes; ++k) {
    std::uint32_t heures = 0;
    for (std::uint32_t essai = 0; heures < t.HeuresParClasse && essai < 20 * t.HeuresParClasse;
         ++essai) {
      const std::int32_t place = static_cast<std::int32_t>(alea.Moins(static_cast<std::uint32_t>(places)));
      std::int32_t duree = 1;
      if (t.UnSurDouble != 0 && alea.UnSur(t.UnSurDouble) && place % ppj < ppj - 1 &&
          heures + 2 <= t.HeuresParClasse)
        duree = 2;
      if (!classes.Libre(k, place, duree, 3)) continue;
      if (regles && !GardeUnService(classes, k, place, duree, 3, ppj)) continue;
      if (t.UnSurQuinzaine != 0 && alea.UnSur(t.UnSurQuinzaine)) {
        // Two fortnight courses share the place, one in each half.
        if (!creer(k, place, duree, SemaineA)) continue;
        creer(k, place, duree, SemaineB);
      } else if (!creer(k, place, duree, SemaineAB)) {
        continue;
      }
      heures += static_cast<std::uint32_t>(duree);
    }
  }
  // Unavailabilities only where the drawn timetable leaves the teacher free.
  for (std::uint32_t p = 1; p <= t.Professeurs; ++p)
    for (std::uint32_t i = 0; i < t.IndisponibilitesParProfesseur; ++i) {
      const std::int32_t debut = static_cast<std::int32_t>(alea.Moins(static_cast<std::uint32_t>(places)));
      if (!profs.Libre(p, debut, 1, 3)) continue;
      std::int32_t fin = debut;
      while (fin + 1 < places && (fin + 1) % ppj != 0 && fin - debut < 2 &&
             profs.Libre(p, fin + 1, 1, 3))
        ++fin;
      profs.Prendre(p, debut, fin - debut + 1, 3);
      m.AjouterDisponibilite({ArticleProfesseur, p, IndisponibiliteDure, debut, fin, Hebdo::Annee});
    }
  if (regles) FixerRegles(m, tires, t);
  m.Indexer();
  return e;
}

}  // namespace zem::generateur
