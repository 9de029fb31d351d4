#include "solver/control/WinPermutationCours.h"

#include <algorithm>

namespace zem {

TRecherchePlace::TRecherchePlace(std::int32_t placesParJour, TSemaines semaines,
                                 std::int32_t nombreJours)
    : PlacesParJour_(std::clamp(placesParJour, 0, TGeometrie::MaxPlacesParJour)),
      NombreJours_(std::clamp(nombreJours, 0, JoursMaximum)),
      Semaines_(semaines & Hebdo::Annee) {}

TRecherchePlace::TRecherchePlace(const TModelePlacement& m, std::uint32_t cours,
                                 TSemaines semainesModifiables, TRaisons raisonsIgnorees)
    : TRecherchePlace(m.Geometrie.PlacesParJour, semainesModifiables, m.Geometrie.NombreJours) {
  if (!m.EstCours(cours)) {
    Semaines_ = 0;
    return;
  }
  Cours_ = cours;
  // A start past this position would run past the end of the day.
  TEnsemble256 fin;
  for (std::int32_t p = std::max(0, PlacesParJour_ - m.Duree[cours] + 1); p < PlacesParJour_; ++p)
    Ensemble256::Inclure(fin, p);
  Hebdo::PourChaque(Semaines_, [&](int w) {
    for (int d = 0; d < NombreJours_; ++d)
      Ensemble256::Unir(Semaine_[static_cast<std::size_t>(w)].Positions[static_cast<std::size_t>(d)], fin);
  });
  auto optionnellesIgnorees = [&](std::uint8_t genre) {
    const int raison = genre == GenreProfesseur ? RaisonIndispoOptionnelleProfesseurs
                       : genre == GenreSalle    ? RaisonIndispoOptionnelleSalles
                                                : RaisonIndispoOptionnelleAutres;
    return (raisonsIgnorees & RaisonSeule(raison)) != 0;
  };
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
    for (const std::uint32_t d : m.DisponibilitesArticle(ArticleCours, c)) {
      const TDisponibiliteModele& dispo = m.Disponibilites[d];
      if (dispo.GenreDisponibilite == IndisponibiliteDure)
        ExclureIndisponibilite(dispo, Semaines_, decalage, duree);
    }
  };
  if (m.Parente[cours] == CoursParent) {
    for (const std::uint32_t f : m.Enfants(cours)) exclureCours(f);
  } else {
    exclureCours(cours);
  }
}

void TRecherchePlace::ExclureIndisponibilite(const TDisponibiliteModele& d, TSemaines semaines,
                                             std::int32_t decalage, std::int32_t duree) {
  const TSemaines u = d.Semaines & semaines & Semaines_;
  if (u == 0 || PlacesParJour_ == 0) return;
  // The starts that would put one of the course's places on an unavailable place.
  std::array<TEnsemble256, JoursMaximum> jours{};
  const std::int32_t derniere = std::min(d.PlaceFin, PlacesParJour_ * NombreJours_ - 1);
  for (std::int32_t e = std::max(0, d.PlaceDebut); e <= derniere; ++e) {
    const std::int32_t p = e % PlacesParJour_;
    if (p < decalage) continue;
    auto& jour = jours[static_cast<std::size_t>(e / PlacesParJour_)];
    for (std::int32_t i = 0; i < duree && p - decalage - i >= 0; ++i)
      Ensemble256::Inclure(jour, p - decalage - i);
  }
  Hebdo::PourChaque(u, [&](int w) {
    for (int j = 0; j < NombreJours_; ++j)
      Ensemble256::Unir(Semaine_[static_cast<std::size_t>(w)].Positions[static_cast<std::size_t>(j)],
                        jours[static_cast<std::size_t>(j)]);
  });
}

const TRecherchePlace::TSemaineExclusions& TRecherchePlace::Semaine(int semaine) const {
  return Semaine_[static_cast<std::size_t>(std::clamp(semaine, 0, 52))];
}

bool TRecherchePlace::Exclue(TSemaines semaines, int jour, std::int32_t position) const {
  if (!JourValide(jour)) return false;
  bool exclue = false;
  Hebdo::PourChaque(semaines & Hebdo::Annee, [&](int w) {
    exclue = exclue || Ensemble256::Contient(
                           Semaine_[static_cast<std::size_t>(w)].Positions[static_cast<std::size_t>(jour)],
                           position);
  });
  return exclue;
}

void TRecherchePlace::MettreAJourJourPlein(TSemaineExclusions& s, int jour, bool effacer) {
  TEnsemble256 plein;
  for (std::int32_t p = 0; p < PlacesParJour_; ++p) Ensemble256::Inclure(plein, p);
  const auto bit = static_cast<std::uint8_t>(1u << jour);
  if (s.Positions[static_cast<std::size_t>(jour)] == plein)
    s.JoursPleins |= bit;
  else if (effacer)
    s.JoursPleins &= static_cast<std::uint8_t>(~bit);
}

void TRecherchePlace::Marquer(TSemaines semaines, int jour, bool exclure, std::int32_t position) {
  if (!JourValide(jour) || position < 0 || position >= PlacesParJour_) return;
  Hebdo::PourChaque(semaines & Semaines_, [&](int w) {
    TSemaineExclusions& s = Semaine_[static_cast<std::size_t>(w)];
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
  TEnsemble256 coupees;
  for (std::int32_t p = 0; p < PlacesParJour_; ++p)
    if (Ensemble256::Contient(positions, p)) Ensemble256::Inclure(coupees, p);
  Hebdo::PourChaque(semaines & Semaines_, [&](int w) {
    TSemaineExclusions& s = Semaine_[static_cast<std::size_t>(w)];
    Ensemble256::Unir(s.Positions[static_cast<std::size_t>(jour)], coupees);
    MettreAJourJourPlein(s, jour, false);
  });
}

std::uint8_t SemaineEffective(std::uint8_t a, std::uint8_t b) {
  return a != SemaineAB && b != SemaineAB ? b : a;
}

}  // namespace zem
