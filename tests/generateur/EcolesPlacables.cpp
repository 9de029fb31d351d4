#include "tests/generateur/EcolesPlacables.h"

#include <array>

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

// The first resource of 1..n free at the place, from a random one.
std::uint32_t Choisir(TAleatoire& alea, const TOccupations& o, std::uint32_t n, std::int32_t place,
                      std::int32_t duree, std::uint8_t moities) {
  const std::uint32_t depart = alea.Moins(n);
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::uint32_t r = 1 + (depart + i) % n;
    if (o.Libre(r, place, duree, moities)) return r;
  }
  return 0;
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
  auto creer = [&](std::uint32_t classe, std::int32_t place, std::int32_t duree,
                   std::uint8_t periode) {
    const std::uint8_t moities = periode == SemaineA ? 1 : periode == SemaineB ? 2 : 3;
    const std::uint32_t prof = Choisir(alea, profs, t.Professeurs, place, duree, moities);
    const std::uint32_t salle = Choisir(alea, salles, t.Salles, place, duree, moities);
    if (prof == 0 || salle == 0) return false;
    profs.Prendre(prof, place, duree, moities);
    salles.Prendre(salle, place, duree, moities);
    classes.Prendre(classe, place, duree, moities);
    const std::uint32_t c = m.AjouterCours(
        {.Duree = duree,
         .Periode = periode == SemaineAB ? std::uint8_t{SemaineAB} : std::uint8_t{SemaineQ},
         .Place = places,
         .Etat = NonPlace,
         .Matiere = 1 + alea.Moins(12)});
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
  m.Indexer();
  return e;
}

}  // namespace zem::generateur
