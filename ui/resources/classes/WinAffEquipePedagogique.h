#pragma once
// The teaching team of a class, a part of class or another resource, as the
// teaching-team display lists it: one row per teacher who teaches it during
// a set of weeks, with the time taught (minutes a week) and whether the
// teacher is one of the class's principal teachers. A principal teacher who
// teaches none of its courses still has a row, without time.
//
// For a class the time counts its own courses, and also those of its parts
// unless the classes list shows the parts as rows of their own; a part
// counts its own courses and those of its class; any other resource its own.
// Teachers standing for the default teacher are left out. Rows are in the
// order of the teachers' names.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/Ensemble.h"

namespace zem {

struct TLigneEquipePedagogique {
  std::uint32_t Professeur = 0;
  bool Principal = false;
  std::int32_t Minutes = 0;  // a week, over the weeks of the team
  bool SansCours = false;    // a principal teacher who teaches none of its courses
};

class TInfosAffichageListeEquipePedagogique {
 public:
  enum TGenreEquipe : std::uint8_t { EquipeClasse, EquipePartie, EquipeAutre };

  // genre: the resource's genre (0 teacher, 1 group, 2 class, 3 part of
  // class, 4 room); deploye: the classes list shows parts as their own rows.
  TInfosAffichageListeEquipePedagogique(std::uint8_t genre, std::uint32_t numero, bool deploye,
                                        const TypeDomaineHebdomadaire& semaines);

  std::uint32_t NombreLignes() const { return static_cast<std::uint32_t>(lignes_.size()); }
  // The row of that rank (from 1) made current; false out of range.
  bool AllerAuRang(std::uint32_t rang);
  std::uint32_t RangCourant() const { return courant_; }
  const TLigneEquipePedagogique* LigneCourante() const { return Ligne(courant_); }
  const TLigneEquipePedagogique* Ligne(std::uint32_t rang) const;
  // The rank of a teacher's row, 0 when none.
  std::uint32_t RangDuProfesseur(std::uint32_t professeur) const;

  TGenreEquipe Genre() const { return genre_; }
  std::uint8_t GenreRessource() const { return genreRessource_; }
  std::uint32_t Ressource() const { return ressource_; }
  // The class whose principal teachers are shown: the class, the part's
  // class, else 0.
  std::uint32_t Classe() const { return classe_; }
  bool Deploye() const { return deploye_; }

 private:
  TGenreEquipe genre_ = EquipeAutre;
  std::uint8_t genreRessource_ = 0;
  std::uint32_t ressource_ = 0, classe_ = 0;
  bool deploye_ = false;
  std::uint32_t courant_ = 0;
  std::vector<TLigneEquipePedagogique> lignes_;
};

namespace WinAffEquipePedagogique {

// What the toggle did.
enum TResultatBascule : std::uint8_t { RienChange, Retire, Nomme, Refuse };

// The principal-teacher cell of a row clicked: only for a class's team, the
// row's teacher is removed when principal (the second principal teacher
// moving up when the first goes; when the teacher taught none of its courses,
// its council participations, if any, may be deleted after a question), else
// named (the councils asked first; a third nomination replaces the second).
// Only the councils of sessions that have not ended count.
// The team is not rebuilt: the caller refreshes.
TResultatBascule BasculerProfesseurPrincipal(const TInfosAffichageListeEquipePedagogique& equipe,
                                             std::uint32_t rang);

// The teacher is in the teaching team of the class (genre 2) or part of
// class (genre 3) over the whole year: he teaches one of its courses (a
// class's parts' courses counting for the class, a part's class's for the
// part), or is one of the class's principal teachers.
bool EstDansEquipe(std::uint8_t genre, std::uint32_t ressource, std::uint32_t professeur);

void Initialiser();

}  // namespace WinAffEquipePedagogique
}  // namespace zem
