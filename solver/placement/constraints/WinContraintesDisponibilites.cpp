#include "solver/placement/constraints/WinContraintesDisponibilites.h"

#include "solver/placement/WinEvaluationRessource.h"

#include "solver/placement/WinValeursPlaces.h"

namespace zem {

using WinContraintesDisponibilites::ParJour;
using WinContraintesDisponibilites::PenaliteIndisponibiliteSouple;

namespace {

// Forbids the starts covering places premiere to derniere for the weeks.
void Interdire(TValeursPlaces& valeurs, const TContexteContraintesCours& c, TSemaines semaines,
               std::int32_t premiere, std::int32_t derniere, bool parRessource, int raison,
               const TMasqueCours* masque) {
  if (semaines == 0 || raison == 0) return;
  ParJour(c, premiere, derniere, [&](std::int32_t a, std::int32_t b) {
    valeurs.InterdireCouvrantSemaines(semaines, a, {}, true, parRessource, raison, {}, masque,
                                      c.Duree, b);
  });
}

// Adds the amount at the starts covering each place of premiere to derniere,
// place by place.
void AjouterParPlace(TValeursPlaces& valeurs, const TContexteContraintesCours& c,
                     TSemaines semaines, std::int32_t premiere, std::int32_t derniere,
                     bool parRessource, int raison, std::int32_t montant,
                     const TMasqueCours* masque) {
  if (semaines == 0) return;
  const TGeometrie& g = c.Geometrie;
  for (std::int32_t p = premiere < 0 ? 0 : premiere;
       p <= derniere && p <= g.DernierePlaceDeLaSemaine; ++p)
    valeurs.AjouterDebuts(semaines, p, parRessource, raison, montant, masque, c.Duree);
}

}  // namespace

void TContrainteIndisponibilitesEtVoeuxCours::Appliquer(TValeursPlaces& valeurs,
                                                        TSemaines semaines) {
  TContrainteCours::Appliquer(valeurs, semaines);
  const TContexteContraintesCours& c = ContexteCours();
  const TModelePlacement& m = c.Modele();
  const bool unePlace = c.EstEvaluationUnePlace();
  // A child obeys its parent's week choice, unavailabilities and wishes.
  const std::uint32_t cours = m.Parente[c.Cours] == CoursFils && m.EstCours(m.CoursPere[c.Cours])
                                  ? m.CoursPere[c.Cours]
                                  : c.Cours;
  TSemaines w = semaines;
  TSemaines f = 0;
  if ((m.ChoixSemaine[cours] & 1) == 0) f |= w & m.SemainesFrequences[1];
  if ((m.ChoixSemaine[cours] & 2) == 0) f |= w & m.SemainesFrequences[2];
  if (f != 0) {
    const int raison = c.RaisonEffective(43);
    if (unePlace)
      Interdire(valeurs, c, f, c.PlaceEvaluee, c.PlaceEvaluee, false, raison, nullptr);
    else
      Interdire(valeurs, c, f, 0, c.Geometrie.DernierePlaceDeLaSemaine, false, raison, nullptr);
  }
  w &= ~f;
  if (w == 0) return;
  const auto disponibilites = m.DisponibilitesArticle(ArticleCours, cours);
  for (std::uint8_t genre : {IndisponibiliteDure, IndisponibiliteSouple, Voeu})
    for (std::uint32_t d : disponibilites) {
      const TDisponibiliteModele& dispo = m.Disponibilites[d];
      const TSemaines r = w & dispo.Semaines;
      if (dispo.GenreDisponibilite != genre || r == 0) continue;
      if (genre == IndisponibiliteDure) {
        Interdire(valeurs, c, r, dispo.PlaceDebut, dispo.PlaceFin, false, c.RaisonEffective(42),
                  nullptr);
      } else if (genre == IndisponibiliteSouple) {
        if (c.RaisonEffective(32) == 0) {
          if (!unePlace)
            AjouterParPlace(valeurs, c, r, dispo.PlaceDebut, dispo.PlaceFin, false, 32,
                            PenaliteIndisponibiliteSouple, nullptr);
        } else {
          Interdire(valeurs, c, r, dispo.PlaceDebut, dispo.PlaceFin, false, 32, nullptr);
        }
      } else if (!unePlace) {
        AjouterParPlace(valeurs, c, r, dispo.PlaceDebut, dispo.PlaceFin, false, 1,
                        m.Parametres.Criteres[7], nullptr);
      }
    }
  // The namesakes already placed draw the course towards their places.
  const std::int32_t attrait = m.Parametres.Criteres[1] / 2;
  for (const auto& [identifiant, autre] : m.CoursDeMemeIdentifiant(m.IdentifiantCours[cours])) {
    if (autre == c.Cours || m.Etat[autre] < Impose || m.Etat[autre] > Pose) continue;
    const std::int32_t place = m.PlaceCours(autre);
    if (place >= c.Geometrie.PlacesParSemaine) continue;
    valeurs.AjouterDebuts(w, place, false, 0, attrait, nullptr, c.Duree);
  }
}

void TContrainteIndisponibilitesEtVoeuxRessource::Appliquer(TValeursPlaces& valeurs,
                                                            TSemaines semaines) {
  TContrainteCours::Appliquer(valeurs, semaines);
  const TContexteContraintesCours& c = ContexteCours();
  const TModelePlacement& m = c.Modele();
  const bool unePlace = c.EstEvaluationUnePlace();
  const int souple = c.Genre == GenreProfesseur ? 30 : c.Genre == GenreSalle ? 31 : 29;
  std::uint8_t article = ArticleProfesseur;
  std::uint32_t numero = 0;
  if (!m.ProprietaireDisponibilites(c.Genre, c.Ressource, article, numero)) return;
  const TMasqueCours* masque = c.Masque;
  // In a full evaluation the days of the resource are weighed besides: they
  // are shown its wishes and unavailabilities.
  TEvaluationRessource* jours = JeuCours().RessourceEnEvaluation();
  for (std::uint32_t d : m.DisponibilitesArticle(article, numero)) {
    const TDisponibiliteModele& dispo = m.Disponibilites[d];
    const TSemaines r = semaines & dispo.Semaines;
    if (r == 0) continue;
    if (jours != nullptr) {
      if (dispo.GenreDisponibilite == Voeu)
        jours->MarquerVoeu(dispo.PlaceDebut, dispo.PlaceFin, dispo.Semaines);
      else if (dispo.GenreDisponibilite == IndisponibiliteSouple)
        jours->MarquerIndisponibiliteSouple(dispo.PlaceDebut, dispo.PlaceFin, dispo.Semaines);
      else
        jours->MarquerIndisponibilite(dispo.PlaceDebut, dispo.PlaceFin, dispo.Semaines);
    }
    switch (dispo.GenreDisponibilite) {
      case Voeu:
        if (!unePlace)
          AjouterParPlace(valeurs, c, r, dispo.PlaceDebut, dispo.PlaceFin, true, 2,
                          m.Parametres.Criteres[6], masque);
        break;
      case IndisponibiliteSouple:
        if (c.RaisonEffective(souple) == 0) {
          if (!unePlace)
            AjouterParPlace(valeurs, c, r, dispo.PlaceDebut, dispo.PlaceFin, true, souple,
                            PenaliteIndisponibiliteSouple, masque);
        } else {
          Interdire(valeurs, c, r, dispo.PlaceDebut, dispo.PlaceFin, true, souple, masque);
        }
        break;
      default:
        Interdire(valeurs, c, r, dispo.PlaceDebut, dispo.PlaceFin, true, c.RaisonEffective(44),
                  masque);
        break;
    }
  }
  // The half-days the establishment does not work: most establishments
  // work them all, and every resource of every evaluation asks.
  const TGeometrie& g = c.Geometrie;
  const int jours7 = g.NombreJours < 7 ? g.NombreJours : 7;
  bool nonTravailles = false;
  for (int jour = 0; jour < jours7; ++jour)
    nonTravailles = nonTravailles || m.Parametres.MatinsNonTravailles[static_cast<std::size_t>(jour)] ||
                    m.Parametres.ApresMidisNonTravailles[static_cast<std::size_t>(jour)];
  if (!nonTravailles) return;
  const int raison = c.RaisonEffective(52);
  for (int jour = 0; jour < jours7; ++jour) {
    if (!c.EstJourEvalue(jour)) continue;
    const WinContraintesDisponibilites::TJourNonTravaille j =
        WinContraintesDisponibilites::JourNonTravaille(g, m.Parametres, jour);
    if (j.JourEntier) {
      for (std::int32_t x = j.PremiereMatin; x <= j.DerniereMatin; ++x)
        valeurs.InterdireSemaines(semaines, x, {}, true, true, raison);
      continue;
    }
    if (j.PremiereMatin <= j.DerniereMatin)
      Interdire(valeurs, c, semaines, j.PremiereMatin, j.DerniereMatin, true, raison, nullptr);
    if (j.PremiereApresMidi <= j.DerniereApresMidi)
      Interdire(valeurs, c, semaines, j.PremiereApresMidi, j.DerniereApresMidi, true, raison,
                nullptr);
  }
}

namespace WinContraintesDisponibilites {

TJourNonTravaille JourNonTravaille(const TGeometrie& g, const TParametresRegles& p, int jour) {
  TJourNonTravaille j;
  if (jour < 0 || jour >= 7) return j;
  const std::int32_t s = jour * g.PlacesParJour;
  const bool matin = p.MatinsNonTravailles[static_cast<std::size_t>(jour)];
  const bool apresMidi = p.ApresMidisNonTravailles[static_cast<std::size_t>(jour)];
  if (matin && apresMidi) {
    j.JourEntier = true;
    j.PremiereMatin = s;
    j.DerniereMatin = s + g.PlacesParJour - 1;
    return j;
  }
  if (matin && p.DebutDemiPension > 0) {
    j.PremiereMatin = s;
    j.DerniereMatin = s + p.DebutDemiPension - 1;
  }
  if (apresMidi && p.FinDemiPension < g.PlacesParJour) {
    j.PremiereApresMidi = s + p.FinDemiPension;
    j.DerniereApresMidi = s + g.PlacesParJour - 1;
  }
  return j;
}

bool CouvreDemiJourneeNonTravaillee(const TGeometrie& g, const TParametresRegles& p,
                                    std::int32_t place, std::int32_t duree) {
  if (g.PlacesParJour <= 0 || place < 0 || duree <= 0) return false;
  const std::int32_t derniere = place + duree - 1;
  const auto rencontre = [&](std::int32_t a, std::int32_t b) {
    return a <= b && place <= b && a <= derniere;
  };
  for (int jour = place / g.PlacesParJour; jour <= derniere / g.PlacesParJour && jour < 7; ++jour) {
    const TJourNonTravaille j = JourNonTravaille(g, p, jour);
    if (rencontre(j.PremiereMatin, j.DerniereMatin) ||
        rencontre(j.PremiereApresMidi, j.DerniereApresMidi))
      return true;
  }
  return false;
}

}  // namespace WinContraintesDisponibilites

}  // namespace zem
