#include "tests/generateur/EcolesPlacables.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <tuple>
#include <utility>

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
  std::uint32_t Professeur;
  std::vector<std::uint32_t> Classes;
  std::uint32_t Salle, Matiere;
  std::int32_t Place, Duree;
  std::uint8_t Moities;
};

// Classes drawn together: a class alone, or a division (its group).
struct TUnite {
  std::vector<std::uint32_t> Classes;
  std::uint32_t Groupe = 0;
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
        for (const std::uint32_t k : c.Classes) journees[1][{h, c.Place / ppj, k}].push_back(c);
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
          AjouterRegleMatieres(m, {.Classe = k,
                                   .Matiere1 = *a,
                                   .Matiere2 = *b,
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
  m.Geometrie = TGeometrie::De(t.Jours, t.PlacesParJour, t.PlacesParJour);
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
  // A course of the classes (and of their group when given).
  auto creer = [&](const std::vector<std::uint32_t>& lesClasses, std::uint32_t groupe,
                   std::int32_t place, std::int32_t duree, std::uint8_t periode) {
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
    for (const std::uint32_t k : lesClasses) classes.Prendre(k, place, duree, moities);
    std::uint32_t matiere = 1 + alea.Moins(12);
    if (regles || t.UneMatiereParJour) {
      // A subject once a day in a class, as a school's import makes it a
      // rule: the first subject from the one drawn that none of the classes
      // has that day.
      const auto prise = [&](std::uint32_t x) {
        for (const std::uint32_t k : lesClasses)
          if (matieresDuJour[{k, place / ppj, moities}].count(x) != 0) return true;
        return false;
      };
      for (std::uint32_t k = 0; k < 12 && prise(matiere); ++k) matiere = 1 + matiere % 12;
      for (const std::uint32_t k : lesClasses)
        for (std::uint8_t h = 1; h <= 3; ++h)
          if ((h & moities) != 0) matieresDuJour[{k, place / ppj, h}].insert(matiere);
    }
    const std::uint32_t c = m.AjouterCours(
        {.Duree = duree,
         .Periode = periode == SemaineAB ? std::uint8_t{SemaineAB} : std::uint8_t{SemaineQ},
         .Place = places,
         .Etat = NonPlace,
         .Matiere = matiere,
         .Site = regles ? 1 + salle % 2 : 0});
    if (regles) tires.push_back({prof, lesClasses, salle, m.Matiere[c], place, duree, moities});
    m.AjouterLien(c, GenreProfesseur, prof, Hebdo::Annee);
    for (const std::uint32_t k : lesClasses) m.AjouterLien(c, GenreClasse, k, Hebdo::Annee);
    if (groupe != 0) m.AjouterLien(c, GenreGroupe, groupe, Hebdo::Annee);
    m.AjouterLien(c, GenreSalle, salle, Hebdo::Annee);
    e.PlacesTirees.push_back(place);
    e.PeriodesTirees.push_back(periode);
    return true;
  };
  // Whether the classes are all free at the place in both halves (and keep
  // a lunch service with every rule).
  auto libres = [&](const std::vector<std::uint32_t>& lesClasses, std::int32_t place,
                    std::int32_t duree) {
    for (const std::uint32_t k : lesClasses) {
      if (!classes.Libre(k, place, duree, 3)) return false;
      if (regles && !GardeUnService(classes, k, place, duree, 3, ppj)) return false;
    }
    return true;
  };
  std::vector<TUnite> unites;
  if (t.Divisions) {
    for (std::uint32_t k = 1; k <= t.Classes; k += 4) {
      TUnite u;
      u.Groupe = static_cast<std::uint32_t>(unites.size()) + 1;
      for (std::uint32_t i = k; i < k + 4 && i <= t.Classes; ++i) {
        u.Classes.push_back(i);
        m.AjouterComposanteGroupe(u.Groupe, GenreClasse, i);
      }
      unites.push_back(std::move(u));
    }
  } else {
    for (std::uint32_t k = 1; k <= t.Classes; ++k) unites.push_back({{k}, 0});
  }
  // The classes of one half of a split of a division: split 0 takes its
  // classes 1-2 and 3-4, split 1 its classes 1-3 and 2-4.
  auto moitie = [](const TUnite& u, std::uint32_t partage, std::uint32_t cote) {
    std::vector<std::uint32_t> r;
    for (std::size_t i = 0; i < u.Classes.size(); ++i)
      if ((partage == 0 ? i / 2 : i % 2) == cote) r.push_back(u.Classes[i]);
    return r;
  };
  for (const TUnite& u : unites) {
    std::uint32_t heures = 0;
    for (std::uint32_t essai = 0; heures < t.HeuresParClasse && essai < 20 * t.HeuresParClasse;
         ++essai) {
      const std::int32_t place = static_cast<std::int32_t>(alea.Moins(static_cast<std::uint32_t>(places)));
      std::int32_t duree = 1;
      if (t.UnSurDouble != 0 && alea.UnSur(t.UnSurDouble) && place % ppj < ppj - 1 &&
          heures + 2 <= t.HeuresParClasse)
        duree = 2;
      if (!libres(u.Classes, place, duree)) continue;
      // The courses at the place: the unit's, or one per half of a split.
      std::vector<TUnite> poses{u};
      if (u.Classes.size() > 1 && alea.UnSur(2)) {
        const std::uint32_t partage = alea.Moins(2);
        poses.clear();
        for (std::uint32_t cote = 0; cote < 2; ++cote) {
          TUnite p{moitie(u, partage, cote), 0};
          if (t.UnSurPartage != 0 && unites.size() > 1 && alea.UnSur(t.UnSurPartage)) {
            const TUnite& autre = unites[alea.Moins(static_cast<std::uint32_t>(unites.size()))];
            const std::vector<std::uint32_t> partagees = moitie(autre, partage, cote);
            if (&autre != &u && !partagees.empty() && libres(partagees, place, duree))
              p.Classes.insert(p.Classes.end(), partagees.begin(), partagees.end());
          }
          poses.push_back(std::move(p));
        }
      }
      const bool quinzaine = t.UnSurQuinzaine != 0 && alea.UnSur(t.UnSurQuinzaine);
      bool pose = false;
      for (const TUnite& p : poses) {
        if (quinzaine) {
          // Two fortnight courses share the place, one in each half.
          if (!creer(p.Classes, p.Groupe, place, duree, SemaineA)) continue;
          creer(p.Classes, p.Groupe, place, duree, SemaineB);
          pose = true;
        } else if (creer(p.Classes, p.Groupe, place, duree, SemaineAB)) {
          pose = true;
        }
      }
      if (pose) heures += static_cast<std::uint32_t>(duree);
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

void AjouterRegleMatieres(TModelePlacement& m, const TContrainteMatiereModele& regle) {
  m.AjouterContrainteMatiere(regle);
  if (regle.Matiere1 == regle.Matiere2 || regle.Incompatibilite == MatieresSuccessionInterdite)
    return;
  TContrainteMatiereModele symetrique = regle;
  symetrique.Numero = 0;
  std::swap(symetrique.Matiere1, symetrique.Matiere2);
  m.AjouterContrainteMatiere(symetrique);
}

TEcolePlacable EcoleEpinglee(const TEcolePlacable& ecole, const TModelePlacement& emploiDuTemps) {
  TEcolePlacable e = ecole;
  TModelePlacement& m = e.Modele;
  const std::int32_t derniere = m.Geometrie.PlacesParSemaine - 1;
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c) {
    if (!m.EstCours(c)) continue;
    const std::int32_t place = emploiDuTemps.PlaceCours(c);
    const bool pose = EstEtatPlace(emploiDuTemps.Etat[c]) && place <= derniere;
    const TSemaines semaines = pose ? emploiDuTemps.DomaineCours[c] & m.SemainesDeLAnnee : 0;
    auto indisponible = [&](std::int32_t debut, std::int32_t fin, TSemaines w) {
      if (debut <= fin && w != 0)
        m.AjouterDisponibilite({ArticleCours, c, IndisponibiliteDure, debut, fin, w});
    };
    if (semaines != 0) {
      indisponible(0, place - 1, semaines);
      indisponible(place + m.Duree[c], derniere, semaines);
    }
    indisponible(0, derniere, m.SemainesDeLAnnee & ~semaines);
  }
  m.Indexer();
  return e;
}

}  // namespace zem::generateur
