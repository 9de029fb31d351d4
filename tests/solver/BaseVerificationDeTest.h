#pragma once
// Small copies of a base for the coherence checker, built by hand: a grid,
// teachers, classes and rooms, and courses linked to them.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "solver/coherence/ModeleVerificateur.h"
#include "solver/coherence/ReglesVerificateur.h"

namespace zem::tests {

inline TRegles Rg(std::initializer_list<int> regles) {
  TRegles r = 0;
  for (const int n : regles) r |= Regles::Une(n);
  return r;
}

// A grid of days × places a day (2 places an hour), a midday window that
// splits the day in its middle, every half-day worked, no fortnight.
inline std::shared_ptr<TBaseVerification> BaseVerif(std::int32_t jours, std::int32_t placesParJour) {
  auto b = std::make_shared<TBaseVerification>();
  b->Geometrie = TGeometrie::De(jours, placesParJour / 2, placesParJour);
  b->DebutMidi = b->FinMidi = static_cast<std::uint32_t>(placesParJour / 2);
  b->Jours.assign(static_cast<std::size_t>(jours), TJourVerif{});
  b->SemainesA = b->SemainesB = 0;
  return b;
}

inline TRessourceVerif& AjouterRessource(TBaseVerification& b, std::uint8_t genre,
                                         std::uint32_t numero, std::string nom) {
  std::vector<TRessourceVerif>& liste =
      genre == GenreProfesseur ? b.Professeurs : (genre == GenreClasse ? b.Classes : b.Salles);
  TRessourceVerif r;
  r.Genre = genre;
  r.Numero = numero;
  r.Nom = std::move(nom);
  liste.push_back(std::move(r));
  return liste.back();
}

struct TRes {
  std::uint8_t Genre;
  std::uint32_t Numero;
  std::uint32_t Poids = 1;
};

// A teaching course of the duration linked to the resources over the year.
inline TCoursVerif& AjouterCoursVerif(TBaseVerification& b, std::int32_t duree,
                                      std::initializer_list<TRes> ressources,
                                      std::uint8_t periode = SemaineAB, std::uint8_t choix = 3) {
  TCoursVerif c;
  c.Numero = static_cast<std::uint32_t>(b.Cours.size()) + 1;
  c.Duree = duree;
  c.Periode = periode;
  c.ChoixSemaine = choix;
  for (const TRes& r : ressources) c.Liens.push_back({r.Genre, r.Numero, Hebdo::Annee, r.Poids});
  b.Cours.push_back(std::move(c));
  return b.Cours.back();
}

// A course of a subject for a class.
inline TCoursVerif& CoursDeMatiere(TBaseVerification& b, std::int32_t duree, std::uint32_t matiere,
                                   std::uint32_t classe = 1) {
  TCoursVerif& c = AjouterCoursVerif(b, duree, {{GenreClasse, classe}});
  c.Matiere = matiere;
  return c;
}

// A constraint between two subjects of a class, recorded both ways when
// the subjects differ, as the constraints window records it.
inline void ContrainteMatieres(TBaseVerification& b, std::uint32_t m1, std::uint32_t m2,
                               std::uint8_t genre, std::uint32_t maxHeures = 0,
                               std::uint32_t classe = 1) {
  const auto numero = [&] { return static_cast<std::uint32_t>(b.ContraintesMatieres.size()) + 1; };
  b.ContraintesMatieres.push_back({numero(), classe, m1, m2, genre, maxHeures});
  if (m1 != m2) b.ContraintesMatieres.push_back({numero(), classe, m2, m1, genre, maxHeures});
}

// Unavailable places of the week (every week).
inline void Indisponible(std::vector<TIndisponibiliteVerif>& liste,
                         std::initializer_list<std::int32_t> places, bool dure = true) {
  for (const std::int32_t p : places) liste.push_back({p, p, Hebdo::Annee, dure});
}

}  // namespace zem::tests
