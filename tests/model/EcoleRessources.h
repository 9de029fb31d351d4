#pragma once
// A small school for the tests of the resource layer, made in the current
// base (a new one):
//
//   teachers   Dupont, Martin (and the default and undesignated teachers)
//   rooms      S101 (alone); the group Sciences (3) holding Labo1 and Labo2;
//              the group Batiment (6) holding Sciences and B12
//   classes    6A (28 students), 6B (25)
//   parts      6A-G1 (14), 6A-G2 (14) of 6A, partition Demi; 6A-LV1 (10) of 6A,
//              partition Langues, linked both ways to 6A-G1 and 6A-G2; 6B-G1 (12)
//              of 6B, partition Demi
//   groups     Latin (level 4) = 6A + 6B-G1; Sport (level 4) = 6A-G1 + 6A-G2
//   courses    C1: Dupont, 6A, S101; C2: Martin, Latin, Labo1;
//              C3: Dupont, 6A-G1, Sciences; C4: 6A and 6B-G1 weeks 1 to 20,
//              6B weeks 21 to 52 (periods P1 1-20 and P2 21-52)
//   student    Alice, in 6A, 6A-G1 and 6A-LV1
//
// Teachers, rooms, classes, parts and groups are records of their tables,
// with their memberships, components and linked parts; the courses are
// records of their table whose links, with the groups' levels and the
// students, the school gives to the resource layer through its services.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "model/resources/WinRessource.h"

namespace zem::tests {

class EcoleRessources {
 public:
  EcoleRessources();
  EcoleRessources(const EcoleRessources&) = delete;
  EcoleRessources& operator=(const EcoleRessources&) = delete;

  // A resource or a course of the school by its name; its genre.
  std::uint32_t operator[](const std::string& nom) const;
  TGenreRessource Genre(const std::string& nom) const;
  // The name of a resource (empty when it is none of the school's).
  std::string Nom(TGenreRessource genre, std::uint32_t numero) const;
  // The current record of a genre's table made that resource.
  bool AllerA(const std::string& nom) const;

  // The calendars of the courses and the levels of the groups, as the
  // services change them.
  std::map<std::uint32_t, std::uint32_t> Calendriers;
  std::map<std::uint32_t, std::uint32_t> Niveaux;

 private:
  struct TLien {
    TGenreRessource Genre;
    std::uint32_t Numero;
    TypeDomaineHebdomadaire Semaines;
  };
  void Ajouter(const std::string& nom, TGenreRessource genre, std::uint32_t numero);
  void Installer();

  std::map<std::string, std::pair<TGenreRessource, std::uint32_t>> noms_;
  std::map<std::uint32_t, std::vector<TLien>> liensDesCours_;
  std::map<std::pair<TGenreRessource, std::uint32_t>, std::uint32_t> eleves_;
};

}  // namespace zem::tests
