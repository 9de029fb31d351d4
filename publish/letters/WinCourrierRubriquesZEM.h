#pragma once
// The merge fields of the letters and SMS: the groups a text gets from its
// kind of recipient (0 teacher, 1 guardian, 2 student), its category
// (0 replacement, 1 council, 2 other) and its mode (0 letter, 1 SMS), and
// the value of every field for the recipient being composed.
//
//   generic group always; then teachers (kind 0), guardians then students
//   unless a council letter (kind 1), students (kind 2); then the
//   replacements group (category 0) or the council group (category 1).
//
// A field's value reads the current records, which the recipient and its
// contexts made current (TDestinataire::Positionner); a missing record, a
// field without recipient or a name the group does not know give an empty
// text.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "publish/letters/WinCourrierRubriques.h"

namespace zem {

struct TDefinitionRubrique;

// A field of one of the groups below: its value by its name among the
// translated names of its group's fields.
class TRubriqueItemZEM : public TRubriqueItem {
 public:
  TRubriqueItemZEM(TRubriques& groupe, const TDefinitionRubrique* definitions, int nombre,
                   std::string nom, std::string libelle, std::string sousMenu);
  std::string Valeur() override;

 private:
  const TDefinitionRubrique* definitions_;
  int nombre_;
};

// The groups: each makes its fields, in menu order, for the set's mode and
// kind of recipient.
class TRubriquesZEM : public TRubriques {
 public:
  TRubriquesZEM(TRubriquesCourrier& conteneur, std::string titre, const TDefinitionRubrique* definitions,
                int nombre);
  TBalisesAdresse BalisesAdresse() const override;

 private:
  const TDefinitionRubrique* definitions_;
  int nombre_;
};

class TRubriquesGeneriques : public TRubriquesZEM {
 public:
  explicit TRubriquesGeneriques(TRubriquesCourrier& conteneur);
};
class TRubriquesProfesseurs : public TRubriquesZEM {
 public:
  explicit TRubriquesProfesseurs(TRubriquesCourrier& conteneur);
};
class TRubriquesResponsables : public TRubriquesZEM {
 public:
  explicit TRubriquesResponsables(TRubriquesCourrier& conteneur);
};
class TRubriquesEleves : public TRubriquesZEM {
 public:
  explicit TRubriquesEleves(TRubriquesCourrier& conteneur);
};
class TRubriquesRemplacement : public TRubriquesZEM {
 public:
  explicit TRubriquesRemplacement(TRubriquesCourrier& conteneur);
};
class TRubriquesConseil : public TRubriquesZEM {
 public:
  explicit TRubriquesConseil(TRubriquesCourrier& conteneur);
};

class TRubriquesCourrierZEM : public TRubriquesCourrier {
 public:
  TRubriquesCourrierZEM();
  // The groups rebuilt for that kind of recipient, category and mode, unless
  // the set is already configured so (then its fields stay the same objects).
  void Configurer(std::uint8_t genreDestinataire, std::uint8_t categorie, std::uint8_t mode);
  // The teachers group for 0, the guardians group for 1, the students group
  // for 2; none otherwise.
  TRubriques* GroupeDuDestinataire(std::uint8_t genre) const;
  std::uint8_t Mode() const override { return mode_; }
  std::uint8_t GenreDestinataire() const { return genre_; }

 protected:
  // A set made while there is no rule (before the spell checker took it
  // over) fills a new one with the tags of every group (kind 0, category 0,
  // mode 0), then is emptied again.
  void Initialiser() override;

 private:
  std::uint8_t mode_ = 0, genre_ = 0, categorie_ = 0;
  bool configure_ = false;
};

namespace WinCourrierRubriquesZEM {

// One course an absence makes the letter tell of: the span of its places in
// the grid's words ("15/09 de 08h00 à 10h00"), the absence's subject, the
// groups, classes and parts of classes the course gives the absent teacher
// that week (names, in that order), its first room and its number of places.
struct TRemplacementPubliposte {
  std::string Intervalle;
  std::uint32_t Matiere = 0;
  std::vector<std::string> Ressources;
  std::string Salle;
  std::int32_t Places = 0;
};
// An absence of the letter, with its lines in the order of their places.
struct TAbsencePublipostee {
  std::uint32_t Professeur = 0;
  std::int32_t PlaceDebut = 0;
  std::vector<TRemplacementPubliposte> Lignes;
};

// What the replacements field asks of the absences, which stand above the
// letters: the absences given (record numbers), sorted by their first place,
// each with the courses it hits in every week from its first place to its
// last. Absent: no absence, and the field is replaced by nothing.
struct TServices {
  std::function<std::vector<TAbsencePublipostee>(const std::vector<std::uint32_t>& absences)>
      AbsencesPublipostees;
};
inline TServices Services;

// The text of the field for those absences (see the field's value).
std::string TexteRemplacements(const std::vector<TAbsencePublipostee>& absences);

void Initialiser();
}

}  // namespace zem
