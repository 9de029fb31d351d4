#include "solver/placement/constraints/WinContraintesRecreation.h"

#include <algorithm>

#include "solver/placement/WinValeursPlaces.h"

namespace zem {

// Breaks

bool TContrainteRecreation::EstActive(TSemaines semaines) const {
  if (!TContrainteCours::EstActive(semaines)) return false;
  const TContexteContraintesCours& c = ContexteCours();
  const TModelePlacement& m = c.Modele();
  return TContrainteRecreation::PeutEtreActive() && m.EstCours(c.Cours) &&
         m.AvecInterClasse[c.Cours] != 0 && EstClasseOuPartie(c.Genre);
}

bool TContrainteRecreation::PeutEtreActive() const {
  const TParametresRegles& p = ContexteCours().Modele().Parametres;
  return p.RecreationActive[0] || p.RecreationActive[1];
}

void TContrainteRecreation::Appliquer(TValeursPlaces& valeurs, TSemaines semaines) {
  TContrainteCours::Appliquer(valeurs, semaines);
  const TContexteContraintesCours& c = ContexteCours();
  const TModelePlacement& m = c.Modele();
  const TGeometrie& g = c.Geometrie;
  const TParametresRegles& p = m.Parametres;
  const int raison = c.RaisonEffective(20);
  if (raison == 0) return;
  TValeursIntermediaires* compteurs = valeurs.ValeursIntermediaires();
  compteurs->AffecterToutesPlaces(1, semaines);
  // A course (or a child at its offset in its parent) of Duree places:
  // forbidden at the starts from which it would hold the places just before
  // and just after a break.
  auto traiter = [&](std::int32_t duree, std::int32_t decalage) {
    if (duree <= 1) return;
    for (int jour = 0; jour < g.NombreJours; ++jour) {
      if (!c.EstJourEvalue(jour)) continue;
      for (std::size_t b = 0; b < 2; ++b) {
        const std::int32_t position = p.PositionRecreation[b];
        if (!p.RecreationActive[b] || position <= decalage || position >= g.PlacesParJour) continue;
        const std::int32_t s = jour * g.PlacesParJour + position - decalage - 1;
        compteurs->AppliquerDecompteSemainesCouvrant(semaines, s, {}, true, true, raison, {}, 1,
                                                     nullptr, duree - 1, s);
      }
    }
  };
  if (m.Parente[c.Cours] == CoursParent) {
    for (std::uint32_t fils : m.Enfants(c.Cours)) traiter(m.Duree[fils], m.Place[fils]);
  } else {
    traiter(m.Duree[c.Cours], 0);
  }
  valeurs.RendreValeursIntermediaires(compteurs);
}

// Grouping of the courses of the parts of a class

bool TContrainteRegroupementCoursDePartie::EstActive(TSemaines semaines) const {
  if (!TContrainteCours::EstActive(semaines)) return false;
  const TContexteContraintesCours& c = ContexteCours();
  return !c.EstEvaluationUnePlace() && c.Genre == GenrePartieDeClasse &&
         (c.Drapeaux & EvaluationComplete) != 0;
}

void TContrainteRegroupementCoursDePartie::Appliquer(TValeursPlaces& valeurs, TSemaines semaines) {
  TContrainteCours::Appliquer(valeurs, semaines);
  const TContexteContraintesCours& c = ContexteCours();
  const TModelePlacement& m = c.Modele();
  const std::uint32_t partie = c.Ressource;
  const std::uint32_t classe = m.ClassePartie(partie);
  if (classe == 0) return;
  const std::int32_t bonus = m.Parametres.Criteres[1] / 2;
  for (std::uint32_t autre : m.PartiesDeClasse(classe)) {
    // A part in relation with this one shares its students: not drawn.
    if (autre == partie ||
        std::binary_search(m.RelationsParties.begin(), m.RelationsParties.end(),
                           std::pair<std::uint32_t, std::uint32_t>{autre, partie}))
      continue;
    for (std::uint32_t l : m.LiensDeRessource(GenrePartieDeClasse, autre)) {
      const std::uint32_t cours = m.LienCours[l];
      if ((m.LienSemaines[l] & semaines) == 0 || m.Parente[cours] == CoursParent ||
          !EstCoursPlace(m, cours) || cours == c.Cours)
        continue;
      const TSemaines v = semaines & m.DomaineCours[cours] & m.LienSemaines[l];
      const std::int32_t place = c.PlaceCours(cours);
      if (v == 0 || place < 0 || place >= c.Geometrie.PlacesParSemaine) continue;
      for (std::int32_t x = place; x < place + m.Duree[cours] && x < c.Geometrie.PlacesParSemaine;
           ++x)
        valeurs.AjouterValeurSemaines(v, x, true, 0, bonus);
    }
  }
}

// Weekly balance

bool TContrainteRepartitionSemaine::EstActive(TSemaines semaines) const {
  return TContrainteCours::EstActive(semaines) &&
         (ContexteCours().Drapeaux & EvaluationComplete) != 0;
}

void TContrainteRepartitionSemaine::Appliquer(TValeursPlaces& valeurs, TSemaines semaines) {
  TContrainteCours::Appliquer(valeurs, semaines);
  // One week is the lightest of its own: it gets no bonus (a school of
  // weekly courses counts its resources' weeks for nothing, at every
  // resource of every evaluation).
  if ((semaines & (semaines - 1)) == 0) return;
  const TContexteContraintesCours& c = ContexteCours();
  const TGeometrie& g = c.Geometrie;
  // The counts are the course's alone, not the resource's: every resource
  // of one evaluation given the same weeks finds them as the first did (an
  // evaluation only reads the model and the occupancy kept with it).
  const TJeuDeContraintesCours& jeu = JeuCours();
  const bool connus = ComptesConnus_ && EvaluationComptee_ == jeu.Evaluation() &&
                      CoursCompte_ == c.Cours && SemainesComptees_ == semaines &&
                      OccupationComptee_ == jeu.OccupationClasses;
  if (!connus) {
    CompterSemaines(semaines);
    ComptesConnus_ = true;
    EvaluationComptee_ = jeu.Evaluation();
    CoursCompte_ = c.Cours;
    SemainesComptees_ = semaines;
    OccupationComptee_ = jeu.OccupationClasses;
  } else {
#ifdef ZEM_INVARIANTS
    const std::array<std::uint32_t, 53> gardes = Compteurs_;
    CompterSemaines(semaines);
    ZEM_ASSERT_MSG(gardes == Compteurs_,
                   "the weekly counts kept for the evaluated course are those it gives");
#endif
  }
  std::uint32_t minimum = 2147483647u;
  auto semaine = [](int w) { return static_cast<std::size_t>(w); };
  Hebdo::PourChaque(semaines, [&](int w) { minimum = std::min(minimum, Compteurs_[semaine(w)]); });
  const auto ppj = static_cast<std::uint32_t>(g.PlacesParJour);
  Hebdo::PourChaque(semaines, [&](int w) {
    const std::uint32_t ecart = std::min(Compteurs_[semaine(w)] - minimum, ppj);
    const std::int32_t bonus =
        g.PlacesParHeure > 0 ? static_cast<std::int32_t>(2 * ecart) / g.PlacesParHeure : 0;
    if (bonus == 0) return;
    // Without diagnostics, the week's cell found once for every place and
    // the places walked one row apart (a week outside the values' weeks has
    // none: nothing is added).
    if (valeurs.Diagnostics() == nullptr) {
      const int rang = valeurs.Index().Rang(w);
      if (rang < 0) return;
      valeurs.AjouterValeurAuRangPlaces(w, rang, 0, g.PlacesParSemaine - 1, true, 0, bonus);
      return;
    }
    for (std::int32_t x = 0; x < g.PlacesParSemaine; ++x)
      valeurs.AjouterValeurSemaines(Hebdo::Seule(w), x, true, 0, bonus);
  });
}

void TContrainteRepartitionSemaine::CompterSemaines(TSemaines semaines) {
  const TContexteContraintesCours& c = ContexteCours();
  const TModelePlacement& m = c.Modele();
  Compteurs_.fill(0);
  auto semaine = [](int w) { return static_cast<std::size_t>(w); };
  auto traiter = [&](std::uint32_t cours) {
    const auto liens = m.LiensDuCours(cours);
    for (const std::uint32_t lien : liens) {
      const std::uint8_t genre = m.LienGenre[lien];
      const std::uint32_t r = m.LienRessource[lien];
      if (!EstClasseOuPartie(genre) || (m.LienSemaines[lien] & semaines) == 0) continue;
      // A resource linked twice is counted once, at its first link.
      bool deja = false;
      for (const std::uint32_t autre : liens) {
        if (autre == lien) break;
        if (m.LienGenre[autre] == genre && m.LienRessource[autre] == r &&
            (m.LienSemaines[autre] & semaines) != 0) {
          deja = true;
          break;
        }
      }
      if (deja) continue;
      // The places the resource holds week by week, with the resources
      // linked to it: as the placement keeps them, or counted afresh.
      if (const TOccupationClasses* occupation = JeuCours().OccupationClasses)
        Hebdo::PourChaque(semaines, [&](int w) {
          Occupation_[semaine(w)] = occupation->Hebdo(genre, r, w);
        });
      else
        TOccupationClasses::Compter(m, genre, r, semaines, Occupation_, Vus_);
      const bool place = EstCoursPlace(m, cours);
      std::uint32_t max = 0;
      Hebdo::PourChaque(semaines, [&](int w) {
        auto o = static_cast<std::uint32_t>(Occupation_[semaine(w)]);
        if (place && Hebdo::Contient(m.DomaineCours[cours], w))
          o -= static_cast<std::uint32_t>(m.Duree[cours]);
        Occupation_[semaine(w)] = static_cast<std::int32_t>(o);
        max = std::max(max, o);
      });
      Hebdo::PourChaque(semaines, [&](int w) {
        Compteurs_[semaine(w)] += max - static_cast<std::uint32_t>(Occupation_[semaine(w)]);
      });
    }
  };
  if (m.Parente[c.Cours] == CoursParent) {
    for (std::uint32_t fils : m.Enfants(c.Cours)) traiter(fils);
  } else {
    traiter(c.Cours);
  }
}

}  // namespace zem
