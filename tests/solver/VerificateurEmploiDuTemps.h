#pragma once
// An independent checker of a timetable on the engine's model, written from
// the school's rules and not from the engine: every placed course lies
// within one day; no teacher or room holds more courses at once than its
// occurrences, no class or part of a class two courses at once (a class
// counting for each of its parts); no course sits on a hard unavailability
// of its own or of one of its teachers, classes or rooms. Answers the
// faults found, each in a sentence.

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "solver/modele/ModelePlacement.h"

namespace zem::tests {

inline std::vector<std::string> VerifierEmploiDuTemps(const TModelePlacement& m,
                                                      TSemaines semaines) {
  std::vector<std::string> fautes;
  const std::int32_t ppj = m.Geometrie.PlacesParJour;
  const std::int32_t aucune = m.Geometrie.PlacesParSemaine;
  // (genre, resource, week, place) -> courses there.
  std::map<std::tuple<int, std::uint32_t, int, int>, int> presences;
  auto place = [&](std::uint32_t c) -> std::int32_t {
    if (m.Etat[c] < Impose || m.Etat[c] > Pose) return -1;
    std::int32_t p = m.Place[c];
    if (m.Parente[c] == CoursFils) {
      const std::uint32_t pere = m.CoursPere[c];
      if (m.Place[pere] < 0 || m.Place[pere] >= aucune) return -1;
      p += m.Place[pere];
    }
    return p >= 0 && p < aucune ? p : -1;
  };
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c) {
    if (!m.EstCours(c) || m.Parente[c] == CoursParent) continue;
    const std::int32_t p = place(c);
    if (p < 0) continue;
    if (p % ppj + m.Duree[c] > ppj)
      fautes.push_back("course " + std::to_string(c) + " passes the end of its day");
    for (const std::uint32_t l : m.LiensDuCours(c)) {
      const TSemaines w = m.LienSemaines[l] & m.DomaineCours[c] & semaines;
      Hebdo::PourChaque(w, [&](int s) {
        for (std::int32_t q = p; q < p + m.Duree[c]; ++q)
          ++presences[{m.LienGenre[l], m.LienRessource[l], s, q}];
      });
    }
    for (std::size_t d = 1; d < m.Disponibilites.size(); ++d) {
      const TDisponibiliteModele& x = m.Disponibilites[d];
      if (x.GenreDisponibilite != IndisponibiliteDure) continue;
      if (x.PlaceFin < p || x.PlaceDebut > p + m.Duree[c] - 1) continue;
      bool concerne = false;
      TSemaines w = 0;
      if (x.GenreArticle == ArticleCours && x.NumeroArticle == c) {
        concerne = true;
        w = m.DomaineCours[c];
      }
      for (const std::uint32_t l : m.LiensDuCours(c)) {
        const std::uint8_t g = m.LienGenre[l];
        const bool meme = (x.GenreArticle == ArticleProfesseur && g == GenreProfesseur) ||
                          (x.GenreArticle == ArticleClasse && g == GenreClasse) ||
                          (x.GenreArticle == ArticleSalle && g == GenreSalle);
        if (meme && m.LienRessource[l] == x.NumeroArticle) {
          concerne = true;
          w |= m.LienSemaines[l] & m.DomaineCours[c];
        }
      }
      if (concerne && (w & x.Semaines & semaines) != 0)
        fautes.push_back("course " + std::to_string(c) + " sits on hard unavailability " +
                         std::to_string(d));
    }
  }
  for (const auto& [cle, n] : presences) {
    const auto [genre, r, s, q] = cle;
    std::int32_t limite = 1;
    if (genre == GenreProfesseur || genre == GenreSalle)
      limite = m.NombreDOccurences(static_cast<std::uint8_t>(genre), r);
    if (genre == GenreGroupe) continue;
    if (genre == GenrePartieDeClasse) {
      const auto it = presences.find({GenreClasse, m.ClassePartie(r), s, q});
      if (it != presences.end())
        fautes.push_back("part " + std::to_string(r) + " and its class at once in week " +
                         std::to_string(s) + ", place " + std::to_string(q));
    }
    if (n > limite)
      fautes.push_back("resource " + std::to_string(genre) + "/" + std::to_string(r) + " holds " +
                       std::to_string(n) + " courses in week " + std::to_string(s) +
                       ", place " + std::to_string(q));
  }
  return fautes;
}

}  // namespace zem::tests
